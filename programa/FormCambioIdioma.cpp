/*
 * Builds the dialog that edits the printed terms, the day names and the hour rows, all held in
 * globals. FormCreate fills the four fields and both tables from those globals, and only after
 * that are the tables' itemChanged signals connected, so each later cell edit is copied straight
 * back into its global field, cut to that field's size. Column widths follow the font and the
 * editors' length limits, and are worked out again on each font change. OK copies the four fields
 * into their globals, writes the terms and the seven day names under "Otros" in the language file,
 * then has IniIdioma reload when it exists.
 */
#include "programa/FormCambioIdioma.h"

#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "principal/config.h"
#include "principal/idiomas.h"
#include "programa/TablaTextos.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The language-file keys of the seven day names, Monday first: index d is written from
// NombresDias[d], which the day table shows in row d.
constexpr const char *ClavesDias[7] = {"SLunes",   "SMartes", "SMiercoles", "SJueves",
                                       "SViernes", "SSabado", "SDomingo"};

// The editor of a cell: its longest text and, for the hour columns, the characters it takes.
class DelegadoTexto : public QStyledItemDelegate {
public:
    // maximo caps the editor's length and is also read by AjustarColumnas to size the column; an
    // empty patron means the editor gets no validator.
    DelegadoTexto(QObject *padre, int maximo, const QString &patron = {})
        : QStyledItemDelegate(padre), maximo_(maximo), patron_(patron) {}

    int Maximo() const { return maximo_; }

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(padre);
        // The validator is parented to the editor, so it is deleted with it; the start column's
        // limit of 5 is just enough for hh:mm.
        e->setMaxLength(maximo_);
        if (!patron_.isEmpty())
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(patron_), e));
        return e;
    }

private:
    int maximo_;
    QString patron_;
};

// 20 characters fit the 21-byte term buffers that BOKClick fills, 20 plus the terminator.
QLineEdit *Edicion(QWidget *padre, const char *nombre)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setMaxLength(20);
    return e;
}

// amigo becomes the label's buddy; the two table headings pass none.
QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto, QWidget *amigo = nullptr)
{
    auto *l = new QLabel(DeCp1252(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    if (amigo) l->setBuddy(amigo);
    return l;
}

QTableWidgetItem *Celda(const char *texto, bool editable)
{
    // Read-only cells lose only the editable flag, so they can still be selected.
    auto *c = new QTableWidgetItem(DeCp1252(texto));
    if (!editable) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// Copies a cell's text into a fixed field, cut to fit.
template <std::size_t N>
void Copiar(char (&campo)[N], const QTableWidgetItem *celda, std::size_t maximo = N - 1)
{
    // snprintf's size is the smaller of the field and maximo + 1, so at most maximo characters are
    // kept: a 21-byte field with maximo 15 gets size 16 and keeps 15; at its default, maximo fills
    // the field.
    std::snprintf(campo, std::min(N, maximo + 1), "%s", ACp1252(celda->text()).c_str());
}

} // namespace

TFormCambioIdioma::TFormCambioIdioma(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCambioIdioma"));
    setWindowTitle(QStringLiteral("Cambio de idioma"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    EdHorario = Edicion(this, "EdHorario");
    EdProf = Edicion(this, "EdProf");
    EdGrup = Edicion(this, "EdGrup");
    EdAula = Edicion(this, "EdAula");
    LHorario = Etiqueta(this, "LHorario", "Horario:", EdHorario);
    LProf = Etiqueta(this, "LProf", "Profesor:", EdProf);
    LGrup = Etiqueta(this, "LGrup", "Grupo:", EdGrup);
    LAula = Etiqueta(this, "LAula", "Aula:", EdAula);
    LDias = Etiqueta(this, "LDias", "DIAS");
    LHoras = Etiqueta(this, "LHoras", "HORAS");

    // Seven day rows by two columns: the read-only number and the editable name.
    OvcTableDias = new TablaTextos(7, 2, this);
    OvcTableDias->setObjectName(QStringLiteral("OvcTableDias"));
    OvcTableDias->setHorizontalHeaderLabels({DeCp1252("N\xBA"), QStringLiteral("Texto")});
    OvcTableDias->verticalHeader()->hide();
    // Only the name column gets a delegate; the number cells are made read-only in LlenarTablas.
    OvcTableDias->setItemDelegateForColumn(1, new DelegadoTexto(this, 20));

    OvcTableHoras = new TablaTextos(NumFilasHoras, 4, this);
    OvcTableHoras->setObjectName(QStringLiteral("OvcTableHoras"));
    OvcTableHoras->setHorizontalHeaderLabels({DeCp1252("N\xBA"), QStringLiteral("Texto"),
                                              QStringLiteral("Hora (hh:mm)"),
                                              DeCp1252("Duraci\xF3n (mmm)")});
    OvcTableHoras->verticalHeader()->hide();
    OvcTableHoras->setItemDelegateForColumn(0, new DelegadoTexto(this, 3));
    OvcTableHoras->setItemDelegateForColumn(1, new DelegadoTexto(this, 15));
    // The start takes only digits with an optional colon, up to 5 characters such as 08:30; the
    // length takes up to three digits.
    OvcTableHoras->setItemDelegateForColumn(
        2, new DelegadoTexto(this, 5, QStringLiteral("[0-9]{0,2}(:[0-9]{0,2})?")));
    OvcTableHoras->setItemDelegateForColumn(3, new DelegadoTexto(this, 3, QStringLiteral("[0-9]{0,3}")));
    for (QTableWidget *t : {OvcTableDias, OvcTableHoras}) t->horizontalHeader()->setStretchLastSection(true);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);

    auto *terminos = new QGridLayout;
    int f = 0;
    // Each term's label and field share a row, f running from 0 to 3.
    for (auto [l, e] : {std::pair{LHorario, EdHorario}, {LProf, EdProf}, {LGrup, EdGrup}, {LAula, EdAula}}) {
        terminos->addWidget(l, f, 0);
        terminos->addWidget(e, f++, 1);
    }
    auto *dias = new QVBoxLayout;
    dias->addLayout(terminos);
    dias->addWidget(LDias);
    dias->addWidget(OvcTableDias);
    auto *horas = new QVBoxLayout;
    horas->addWidget(LHoras);
    horas->addWidget(OvcTableHoras);
    auto *caja = new QGridLayout(this);
    caja->addLayout(dias, 0, 0);
    caja->addLayout(horas, 0, 1);
    caja->addWidget(BOK, 1, 1, Qt::AlignRight);
    setMinimumSize(760, 520);

    // Filling runs before the connections, so the setItem calls in LlenarTablas run no handler;
    // connected earlier, each filled cell would be copied back onto the field it came from.
    FormCreate();
    connect(OvcTableDias, &QTableWidget::itemChanged, this, &TFormCambioIdioma::OvcTableDiasGetCellData);
    connect(OvcTableHoras, &QTableWidget::itemChanged, this, &TFormCambioIdioma::OvcTableHorasGetCellData);
    connect(BOK, &QPushButton::clicked, this, &TFormCambioIdioma::BOKClick);
}

void TFormCambioIdioma::FormCreate()
{
    LeerTerminosImpresos();
    EdHorario->setText(DeCp1252(TextoHorario));
    EdProf->setText(DeCp1252(TextoProfesor));
    EdGrup->setText(DeCp1252(TextoGrupo));
    EdAula->setText(DeCp1252(TextoAula));
    // The day names shown are those in use (the data set's own, an import's), not the language
    // file's: OK writes them there.
    LlenarTablas();
    // Without half hours only the whole-hour rows are listed.
    for (int r = 1; r < NumFilasHoras; r += 2) OvcTableHoras->setRowHidden(r, UsarMediasHoras == 0);
    // Run after filling, so the cell texts are measured too.
    AjustarColumnas();
}

void TFormCambioIdioma::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    // OvcTableHoras stays null until the constructor creates it, so a font change arriving earlier
    // is only passed to QDialog.
    if (evento->type() == QEvent::FontChange && OvcTableHoras) AjustarColumnas();
}

void TFormCambioIdioma::AjustarColumnas()
{
    for (QTableWidget *t : {OvcTableDias, OvcTableHoras}) {
        const QFontMetrics fm = t->fontMetrics();
        // Rows are the font's height plus 6 pixels.
        t->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
        // The text's margins in a cell and in its editor's frame.
        const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 8;
        // The wider of the average character and the digit 0 stands for one typed character.
        const int caracter = std::max(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0')));
        // The table's width starts with its frame on both sides and room for the vertical scroll
        // bar.
        int ancho = 2 * t->frameWidth() + t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t);
        for (int c = 0; c < t->columnCount(); ++c) {
            int columna = t->horizontalHeader()->sectionSizeHint(c);
            for (int f = 0; f < t->rowCount(); ++f)
                if (const QTableWidgetItem *i = t->item(f, c))
                    columna = std::max(columna, fm.horizontalAdvance(i->text()) + margen);
            if (const auto *d = dynamic_cast<const DelegadoTexto *>(t->itemDelegateForColumn(c)))
                columna = std::max(columna, d->Maximo() * caracter + margen);
            t->setColumnWidth(c, columna);
            ancho += columna;
        }
        // The sum of the columns becomes the minimum, so the layout cannot squeeze the table below
        // its columns.
        t->setMinimumWidth(ancho);
    }
}

void TFormCambioIdioma::LlenarTablas()
{
    // Row d of the day table holds the number d + 1 and NombresDias[d].
    for (int d = 0; d < 7; ++d) {
        OvcTableDias->setItem(d, 0, Celda(std::to_string(d + 1).c_str(), false));
        OvcTableDias->setItem(d, 1, Celda(NombresDias[d], true));
    }
    for (int r = 0; r < NumFilasHoras; ++r) {
        const TFilaHora &h = FilasHoras[r];
        // Row r of the hour table shows the four fields of FilasHoras[r], all editable.
        OvcTableHoras->setItem(r, 0, Celda(h.Numero, true));
        OvcTableHoras->setItem(r, 1, Celda(h.Texto, true));
        OvcTableHoras->setItem(r, 2, Celda(h.Inicio, true));
        OvcTableHoras->setItem(r, 3, Celda(h.Minutos, true));
    }
}

void TFormCambioIdioma::OvcTableDiasGetCellData(QTableWidgetItem *celda)
{
    // Only the name column maps to a global; the number column has none.
    if (celda->column() == 1) Copiar(NombresDias[celda->row()], celda);
}

void TFormCambioIdioma::OvcTableHorasGetCellData(QTableWidgetItem *celda)
{
    // The cell's row indexes FilasHoras directly, and each column is cut to its editor's length,
    // so "123456" reaching the minutes column keeps "123".
    TFilaHora &h = FilasHoras[celda->row()];
    switch (celda->column()) {
    case 0: Copiar(h.Numero, celda); break;
    case 1: Copiar(h.Texto, celda, 15); break;
    case 2: Copiar(h.Inicio, celda, 5); break;
    case 3: Copiar(h.Minutos, celda, 3); break;
    }
}

void TFormCambioIdioma::BOKClick()
{
    auto copiar = [](char (&termino)[21], const QLineEdit *e) {
        // sizeof termino is 21, so at most 20 characters are kept.
        std::snprintf(termino, sizeof termino, "%s", ACp1252(e->text()).c_str());
    };
    copiar(TextoHorario, EdHorario);
    copiar(TextoProfesor, EdProf);
    copiar(TextoGrupo, EdGrup);
    copiar(TextoAula, EdAula);
    PrepararArchivoIdioma();
    {
        // The block ends the ArchivoIni before IniIdioma reloads, so the reload comes after
        // whatever the object does on destruction.
        ArchivoIni ini(RutaArchivoIdioma(CarpetaTrabajo, NombreIdioma));
        ini.EscribirCadena("Otros", "SHorario", TextoHorario);
        ini.EscribirCadena("Otros", "SProfe", TextoProfesor);
        ini.EscribirCadena("Otros", "SGrupo", TextoGrupo);
        ini.EscribirCadena("Otros", "SAula", TextoAula);
        for (int d = 0; d < 7; ++d) ini.EscribirCadena("Otros", ClavesDias[d], NombresDias[d]);
    }
    // Without IniIdioma the file is only written.
    if (IniIdioma) IniIdioma->Recargar();
    accept();
}
