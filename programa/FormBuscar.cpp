/*
 * Finds and replaces text in one grid column. Each button asks the Objetivo callback for the
 * table, grid, field and entry to work on. BuscarSiguiente steps the table row by row, inside
 * MoverCursor on that entry with the controls disabled, and tests each field with CoincideTexto.
 * Reemplazar writes the whole replacement text through EscribirValor. ReemplazaTodo0Click repeats
 * search and replace on one fixed target. Closing only hides the dialog, so its texts and options
 * remain.
 */
#include "programa/FormBuscar.h"

#include "motor/traducir.h"
#include "plataforma/entradavalores.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/ventana.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString T(const char *cp1252) { return DeCp1252(cp1252); }
} // namespace

TFormBuscar::TFormBuscar(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormBuscar"));
    setWindowTitle(T("Buscar"));
    // Staying on top keeps the dialog over the grid while the user moves between them.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    auto *g = new QGridLayout(this);
    TextoBuscar = new QLineEdit(this);
    TextoBuscar->setObjectName(QStringLiteral("TextoBuscar"));
    TextoReemplazar = new QLineEdit(this);
    TextoReemplazar->setObjectName(QStringLiteral("TextoReemplazar"));
    g->addWidget(new QLabel(T("Buscar:"), this), 0, 0);
    g->addWidget(TextoBuscar, 0, 1);
    g->addWidget(new QLabel(T("Reemplazar:"), this), 1, 0);
    g->addWidget(TextoReemplazar, 1, 1);

    RBDireccion = new QGroupBox(T("Direcci\xF3n"), this);
    RBDireccion->setObjectName(QStringLiteral("RBDireccion"));
    RBDireccion->setProperty("grupoRadio", true);
    auto *dir = new QHBoxLayout(RBDireccion);
    RBAdelante = new QRadioButton(RBDireccion);
    RBAdelante->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    RBAtras = new QRadioButton(RBDireccion);
    RBAtras->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    RBAdelante->setChecked(true);
    dir->addWidget(RBAdelante);
    dir->addWidget(RBAtras);
    g->addWidget(RBDireccion, 2, 0, 1, 2);

    CBPalabraCompleta = new QCheckBox(T("Palabra completa"), this);
    CBPalabraCompleta->setObjectName(QStringLiteral("CBPalabraCompleta"));
    CBMayoMin = new QCheckBox(T("May\xFAsculas o min\xFAsculas"), this);
    CBMayoMin->setObjectName(QStringLiteral("CBMayoMin"));
    // When checked, CoincideTexto uppercases both texts before comparing, so letter case is
    // ignored by default.
    CBMayoMin->setChecked(true);
    g->addWidget(CBPalabraCompleta, 3, 0, 1, 2);
    g->addWidget(CBMayoMin, 4, 0, 1, 2);

    BBusca = new QPushButton(T("&Buscar"), this);
    BBusca->setObjectName(QStringLiteral("BBusca"));
    BReemplazar = new QPushButton(T("&Reemplazar"), this);
    BReemplazar->setObjectName(QStringLiteral("BReemplazar"));
    BReemplazaTodo = new QPushButton(T("Reemplazar &todo"), this);
    BReemplazaTodo->setObjectName(QStringLiteral("BReemplazaTodo"));
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {BBusca, BReemplazar, BReemplazaTodo}) botones->addWidget(b);
    g->addLayout(botones, 5, 0, 1, 2);
    connect(BBusca, &QPushButton::clicked, this, &TFormBuscar::BBuscaClick);
    connect(BReemplazar, &QPushButton::clicked, this, &TFormBuscar::BReemplazarClick);
    connect(BReemplazaTodo, &QPushButton::clicked, this, &TFormBuscar::ReemplazaTodo0Click);
}

int TFormBuscar::CoincideTexto(const std::string &textoCampo, const std::string &buscado) const
{
    std::string campo = textoCampo, b = buscado;
    if (CBMayoMin->isChecked()) {
        // Both texts are uppercased in cp1252, so accented letters compare in the same case too.
        campo = texto::MayusculasCp1252(campo);
        b = texto::MayusculasCp1252(b);
    }
    // With "Palabra completa" the whole field must match the search text; text found inside a
    // longer field does not count.
    if (CBPalabraCompleta->isChecked()) return texto::CompararSinMayusculas(campo, b) == 0 ? 1 : 0;
    // An empty search text never matches a part of a field.
    return !b.empty() && campo.find(b) != std::string::npos ? 1 : 0;
}

// With no Objetivo set, the target is empty. BuscarSiguiente then returns 0 and Reemplazar
// refuses.
TFormBuscar::TObjetivo TFormBuscar::ObjetivoActual() const { return Objetivo ? Objetivo() : TObjetivo{}; }

int TFormBuscar::BuscarSiguiente() { return BuscarSiguiente(ObjetivoActual()); }

int TFormBuscar::BuscarSiguiente(const TObjetivo &o)
{
    if (!o.tabla || !o.tabla->Active() || !o.tabla->FindField(o.campo)) return 0;
    TTabla &t = *o.tabla;
    const std::string buscado = ACp1252(TextoBuscar->text());
    const bool adelante = !RBAtras->isChecked();
    // The search is one jump of the user's: it goes down the entry, which runs what it sets off
    // once, at the row found.
    bool encontrado = false;
    try {
        MoverCursor(o.entrada, t, [&] {
            t.DisableControls();
            try {
                // The first step leaves the current row, so that row is never tested and pressing
                // Buscar again finds the next match. The loop ends on Eof or Bof when nothing
                // matches.
                for (adelante ? t.Next() : t.Prior(); !(adelante ? t.Eof() : t.Bof()); adelante ? t.Next() : t.Prior())
                    if (CoincideTexto(t.FieldByName(o.campo)->AsString(), buscado)) {
                        encontrado = true;
                        break;
                    }
            } catch (...) {
                // The grid's controls are turned back on before the error goes on to the outer
                // catch, so a failed search does not leave the grid frozen.
                t.EnableControls();
                throw;
            }
            t.EnableControls();
            return encontrado;
        });
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
        return 0;
    }
    return encontrado ? 1 : 0;
}

void TFormBuscar::BBuscaClick()
{
    if (BuscarSiguiente() == 0)
        CajaMensaje(TextoMensaje("SFinalLista", "Se ha llegado al final de la lista"), TituloAtencion, MB_OK);
}

// Sets the field of the current row to the whole replacement text; false when refused.
bool TFormBuscar::Reemplazar(const TObjetivo &o)
{
    if (!o.tabla || !o.tabla->Active()) return false;
    TTabla &t = *o.tabla;
    TCampo *c = t.FindField(o.campo);
    if (!c || (o.rejilla && o.rejilla->Modelo() && o.rejilla->Modelo()->CampoSoloLectura(c->Index()))) return false;
    // A row already being edited or inserted is written into directly. Only an edit begun here is
    // cancelled when the write fails.
    const bool yaEditaba = t.State() == dsEdit || t.State() == dsInsert;
    try {
        if (!yaEditaba && !t.Edit()) return false;
        EscribirValor(o.entrada, t, *c, ACp1252(TextoReemplazar->text()));
    } catch (const ErrorBaseDatos &e) {
        // The row stays as it was: an edit begun here is dropped.
        if (!yaEditaba && t.State() == dsEdit) t.Cancel();
        CajaMensaje(e.what(), TituloAtencion, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

void TFormBuscar::BReemplazarClick() { Reemplazar(ObjetivoActual()); }

// The table, grid and column are taken once: every search and replacement of the run works on
// the column the user was in when he pressed the button.
void TFormBuscar::ReemplazaTodo0Click()
{
    const TObjetivo o = ObjetivoActual();
    // Each search starts after the row just replaced, so a replacement that still contains the
    // search text is not found again. The run stops at the end of the table or at the first
    // refused replacement.
    while (BuscarSiguiente(o) == 1)
        if (!Reemplazar(o)) break;
}

void TFormBuscar::closeEvent(QCloseEvent *evento)
{
    // Ignoring the close event keeps the dialog alive for the next showing.
    hide();
    evento->ignore();
}
