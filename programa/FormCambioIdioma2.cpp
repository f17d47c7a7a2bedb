/*
 * Runs the language-file editor over two globals, RutaIdioma and SeccionActual, which its methods
 * read and change. FormCreate points RutaIdioma at the current language's file and fills the
 * section and language lists. Picking a section or a language first goes through GuardarYAplicar,
 * which writes the rows shown into the section they came from before anything is replaced. The
 * table holds one row per key, the key read-only. BRecuperarClick takes the selected key's text
 * from the reference copy of the file, and BSalirClick saves and writes the configuration before
 * closing.
 */
#include "programa/FormCambioIdioma2.h"

#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "programa/VentanaPrincipal.h"
#include "principal/idiomas.h"
#include "programa/TablaTextos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>

std::string RutaIdioma;
std::string SeccionActual;

namespace {

QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto)
{
    auto *l = new QLabel(DeCp1252(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new QPushButton(DeCp1252(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

// The parent is the main window's widget, or none without a window; ventana_ is kept for
// translating and applying changes.
TFormCambioIdioma2::TFormCambioIdioma2(VentanaPrincipal *ventana)
    : QDialog(ventana ? &ventana->Ventana() : nullptr), ventana_(ventana)
{
    setObjectName(QStringLiteral("FormCambioIdioma2"));
    setWindowTitle(QStringLiteral("Cambio de idioma"));

    LIdiomaActual = Etiqueta(this, "LIdiomaActual", "Idioma actual: ");
    labIdioma = Etiqueta(this, "labIdioma", "");
    LCambiarIdioma = Etiqueta(this, "LCambiarIdioma",
                              "Para cambiar a otro idioma, despliege la siguiente lista:");
    LSeccion = Etiqueta(this, "LSeccion",
                        "Seleccione la seccion (pantalla) cuyos textos quiere cambiar:");
    ComboBoxIdiomas = new QComboBox(this);
    ComboBoxIdiomas->setObjectName(QStringLiteral("ComboBoxIdiomas"));
    ComboBoxSecciones = new QComboBox(this);
    ComboBoxSecciones->setObjectName(QStringLiteral("ComboBoxSecciones"));
    ComboBoxSecciones->setEditable(true);
    ComboBoxSecciones->setInsertPolicy(QComboBox::NoInsert);
    BSalir = Boton(this, "BSalir", "&Salir");
    BRecuperar = Boton(this, "BRecuperar", "&Recuperar l\xEDnea");
    // No default button: Return takes a typed section or a cell's text, it does not leave.
    BSalir->setAutoDefault(false);
    BRecuperar->setAutoDefault(false);

    // The table starts with no rows; ComboBoxSeccionesChange inserts one per key.
    ValueListEditor1 = new TablaTextos(0, 2, this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setColumnWidth(0, AnchoElemento);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    TitulosRejilla();

    auto *rejilla = new QGridLayout(this);
    auto *idioma = new QHBoxLayout;
    idioma->addWidget(LIdiomaActual);
    idioma->addWidget(labIdioma);
    idioma->addStretch();
    rejilla->addLayout(idioma, 0, 0, 1, 2);
    rejilla->addWidget(LCambiarIdioma, 1, 0);
    rejilla->addWidget(ComboBoxIdiomas, 2, 0);
    rejilla->addWidget(LSeccion, 1, 1);
    rejilla->addWidget(ComboBoxSecciones, 2, 1);
    rejilla->addWidget(ValueListEditor1, 3, 0, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addWidget(BRecuperar);
    botones->addStretch();
    botones->addWidget(BSalir);
    rejilla->addLayout(botones, 4, 0, 1, 2);

    FormCreate();
    // Only the user's choices run the handlers, not the filling above.
    connect(ComboBoxIdiomas, &QComboBox::activated, this, &TFormCambioIdioma2::ComboBoxIdiomasChange);
    connect(ComboBoxSecciones, &QComboBox::textActivated, this,
            &TFormCambioIdioma2::ComboBoxSeccionesChange);
    // A typed section name is taken with Return; the list itself does not take typed names in.
    connect(ComboBoxSecciones->lineEdit(), &QLineEdit::returnPressed, this,
            &TFormCambioIdioma2::ComboBoxSeccionesChange);
    connect(BSalir, &QPushButton::clicked, this, &TFormCambioIdioma2::BSalirClick);
    connect(BRecuperar, &QPushButton::clicked, this, &TFormCambioIdioma2::BRecuperarClick);
}

void TFormCambioIdioma2::TitulosRejilla()
{
    char buffer[TamBufferMensaje];
    // One buffer serves both titles because a braced list is evaluated left to right, each text
    // becoming a QString before the next Traducir writes the buffer.
    ValueListEditor1->setHorizontalHeaderLabels(
        {DeCp1252(Traducir("SElemento", "Elemento", buffer)), DeCp1252(Traducir("STexto", "Texto", buffer))});
}

void TFormCambioIdioma2::LlenarSecciones()
{
    // clear() empties the edit text, so it is saved first and put back after: a typed name stays
    // in the box while the list is rebuilt from the file's sections.
    const QString texto = ComboBoxSecciones->currentText();
    ComboBoxSecciones->clear();
    for (const std::string &s : ArchivoIni(RutaIdioma).Secciones()) ComboBoxSecciones->addItem(DeCp1252(s));
    ComboBoxSecciones->setEditText(texto);
}

void TFormCambioIdioma2::FormCreate()
{
    // RutaIdioma is set anew at each opening while SeccionActual keeps the last section; the table
    // is still empty, so the first GuardarYAplicar writes no row.
    RutaIdioma = RutaArchivoIdioma(CarpetaTrabajo, NombreIdioma);
    LlenarSecciones();
    // The box opens blank, even though LlenarSecciones put the old text back.
    ComboBoxSecciones->setEditText(QString());
    ComboBoxIdiomas->clear();
    // A language is the name of its file.
    for (const std::string &i : ListaIdiomas(CarpetaTrabajo)) ComboBoxIdiomas->addItem(DeRuta(i));
    labIdioma->setText(DeRuta(NombreIdioma));
    // MatchFixedString compares without regard to case; a name missing from the list gives -1, and
    // no language is selected.
    ComboBoxIdiomas->setCurrentIndex(
        ComboBoxIdiomas->findText(DeRuta(NombreIdioma), Qt::MatchFixedString));
}

void TFormCambioIdioma2::GuardarYAplicar()
{
    PrepararArchivoIdioma();
    // Worked out again after PrepararArchivoIdioma, for the language NombreIdioma names now.
    RutaIdioma = RutaArchivoIdioma(CarpetaTrabajo, NombreIdioma);
    {
        ArchivoIni ini(RutaIdioma);
        for (int f = 0; f < ValueListEditor1->rowCount(); ++f) {
            const QTableWidgetItem *clave = ValueListEditor1->item(f, 0);
            const QTableWidgetItem *valor = ValueListEditor1->item(f, 1);
            // Rows with no key are skipped; a missing text cell is written as an empty string.
            if (!clave || clave->text().isEmpty()) continue;
            ini.EscribirCadena(SeccionActual, ACp1252(clave->text()),
                               valor ? ACp1252(valor->text()) : std::string());
        }
    }
    // Once the ArchivoIni is gone, the window translates this dialog, the grid titles are read
    // again in case their keys were just edited, and the window applies the language everywhere
    // else.
    if (ventana_) ventana_->TraducirForm(this);
    TitulosRejilla();
    if (ventana_) ventana_->AplicarIdioma();
}

void TFormCambioIdioma2::ComboBoxSeccionesChange()
{
    // Saving comes first, while SeccionActual still names the old section, so the rows go back
    // where they were read from; done after the change, they would land in the new section.
    GuardarYAplicar();
    ValueListEditor1->setRowCount(0);
    SeccionActual = ACp1252(ComboBoxSecciones->currentText());
    const ArchivoIni ini(RutaIdioma);
    for (const std::string &clave : ini.Claves(SeccionActual)) {
        const int f = ValueListEditor1->rowCount();
        ValueListEditor1->insertRow(f);
        auto *celdaClave = new QTableWidgetItem(DeCp1252(clave));
        celdaClave->setFlags(celdaClave->flags() & ~Qt::ItemIsEditable);
        ValueListEditor1->setItem(f, 0, celdaClave);
        // A key's text is read with an empty default.
        ValueListEditor1->setItem(f, 1, new QTableWidgetItem(DeCp1252(ini.LeerCadena(SeccionActual, clave, ""))));
    }
    AnchoElementos();
}

// The keys of the section read whole: their column as wide as the longest (every row measured),
// never narrower than its usual width.
void TFormCambioIdioma2::AnchoElementos()
{
    ValueListEditor1->horizontalHeader()->setResizeContentsPrecision(-1);
    ValueListEditor1->resizeColumnToContents(0);
    // Keys needing 120 pixels leave the column at 160; keys needing 230 widen it to 230.
    ValueListEditor1->setColumnWidth(0, std::max(AnchoElemento, ValueListEditor1->columnWidth(0)));
}

void TFormCambioIdioma2::ComboBoxIdiomasChange()
{
    // The rows are saved into the old language's file before the name changes.
    GuardarYAplicar();
    ValueListEditor1->setRowCount(0);
    // texto::CortarUtf8 cuts the name to one byte less than NombreIdioma, leaving room for the
    // terminator.
    const std::string idioma(texto::CortarUtf8(ARuta(ComboBoxIdiomas->currentText()),
                                               sizeof NombreIdioma - 1));
    std::snprintf(NombreIdioma, sizeof NombreIdioma, "%s", idioma.c_str());
    labIdioma->setText(DeRuta(NombreIdioma));
    RutaIdioma = RutaArchivoIdioma(CarpetaTrabajo, NombreIdioma);
    // The main window switches to the new language's file before the sections are read from it.
    if (ventana_) ventana_->CambiarArchivoIdioma();
    LlenarSecciones();
    // The table is empty now, so this writes no row; it only translates the dialog and the windows
    // into the new language.
    GuardarYAplicar();
}

void TFormCambioIdioma2::BRecuperarClick()
{
    const int f = ValueListEditor1->currentRow();
    const QTableWidgetItem *clave = f >= 0 ? ValueListEditor1->item(f, 0) : nullptr;
    // Nothing happens without a current row that holds a key.
    if (!clave) return;
    const ArchivoIni original(RutaIdiomaOriginal(CarpetaTrabajo, NombreIdioma));
    // A reference copy that is missing or refused (a pipe, a device, far too large) has no text
    // to give back: said, and the row keeps its own, so "Salir" cannot store an empty caption.
    if (const archivos::Rechazo motivo = original.Motivo(); motivo != archivos::Rechazo::Ninguno) {
        CajaMensaje(TextoArchivoRechazado(original.Ruta(), motivo), TituloAtencion, MB_OK | MB_ICONWARNING);
        return;
    }
    // The key's text in SeccionActual of the reference file replaces the text cell; a key the file
    // lacks empties it.
    const std::string texto = original.LeerCadena(SeccionActual, ACp1252(clave->text()), "");
    ValueListEditor1->setItem(f, 1, new QTableWidgetItem(DeCp1252(texto)));
}

void TFormCambioIdioma2::BSalirClick()
{
    {
        // The busy cursor lasts until the block ends, so it is gone before accept.
        CursorOcupadoMientras ocupado;
        GuardarYAplicar();
        EscribirConfig(1);
        // The configuration is written with 1 always and with 2 only while DatosCargados is set.
        if (DatosCargados) EscribirConfig(2);
    }
    accept();
}
