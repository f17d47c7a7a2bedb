/*
 * A dialog that shows proposed combinations of changes one at a time: a grid of change rows, the
 * valuation figures of the current combination, page buttons to step through them, and buttons
 * that close it with Poner, NoPoner or Parar. Iniciar must run after construction and before the
 * first fill, because it stores the labels' design texts as prefixes that LlenarRejillaCambios
 * appends numbers to. Each page button calls HojearCombinaciones, then refills from
 * CombinacionActual. FormCambios points to the live dialog.
 */
#include "soluciones/gui/FormCambios.h"

#include "motor/combinaciones.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/cambios.h"
#include "soluciones/gui/FormVerCambios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormCambios *FormCambios = nullptr;

namespace {

constexpr int FilasVisibles = 19;
// Design widths of the ColumnasCambios columns, used as their first widths and as the minimum
// after each fit.
constexpr int AnchosColumnas[ColumnasCambios] = {30, 38, 39, 40, 39, 29, 26, 31, 92, 87};
// The Tag given to the view of changes when it is opened from this dialog.
constexpr int CambiosAbreVista = 2;

// Each column as wide as its title and texts need in the grid's font, never narrower than its
// design width.
void AjustarColumnas(QTableWidget &g)
{
    for (int c = 0; c < ColumnasCambios; ++c) {
        // Fitting to the contents can make a column narrower than its design width, and the max
        // puts that width back.
        g.resizeColumnToContents(c);
        g.setColumnWidth(c, std::max(g.columnWidth(c), AnchosColumnas[c]));
    }
}

} // namespace

TFormCambios::TFormCambios(QWidget *owner, std::function<void()> salvarEstado,
                           std::function<void(QWidget *)> traducir)
    : QDialog(owner), salvarEstado_(std::move(salvarEstado)), traducir_(std::move(traducir))
{
    setObjectName(QStringLiteral("FormCambios"));
    setWindowTitle(DeCp1252("Cambios"));
    // The grid starts with FilasVisibles empty rows, and LlenarRejillaCambios adds rows when a
    // combination has more.
    StringGridCambios = new QTableWidget(FilasVisibles, ColumnasCambios, this);
    StringGridCambios->setObjectName(QStringLiteral("StringGridCambios"));
    StringGridCambios->verticalHeader()->hide();
    StringGridCambios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridCambios->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int c = 0; c < ColumnasCambios; ++c) StringGridCambios->setColumnWidth(c, AnchosColumnas[c]);

    LValoracion = Componente<QLabel>(this, "LValoracion", "Valoraci\xF3n ");
    labValor = Componente<QLabel>(this, "labValor", "");
    LHuecos = Componente<QLabel>(this, "LHuecos", "Huecos en Profesores\n");
    labHuecosp = Componente<QLabel>(this, "labHuecosp", "");
    LMedia = Componente<QLabel>(this, "LMedia", "Media");
    labHuecospm = Componente<QLabel>(this, "labHuecospm", "");
    LOtras = Componente<QLabel>(this, "LOtras", "Otras condiciones no respetadas");
    label4 = Componente<QLabel>(this, "label4", "'x'");
    labxp = Componente<QLabel>(this, "labxp", "");
    label5 = Componente<QLabel>(this, "label5", "'p'");
    labpp = Componente<QLabel>(this, "labpp", "");
    LAlternas = Componente<QLabel>(this, "LAlternas", "Alternas:");
    labAlter = Componente<QLabel>(this, "labAlter", "");
    LPonderacion = Componente<QLabel>(this, "LPonderacion", "Ponderaci\xF3n:");
    labPonder = Componente<QLabel>(this, "labPonder", "");
    LTotal = Componente<QLabel>(this, "LTotal", "Total");
    LCombinaciones = Componente<QLabel>(this, "LCombinaciones", "Combinaciones: ");
    LActual = Componente<QLabel>(this, "LActual", "Actual: ");
    hojeo_ = CrearBotonesHojeo(this, this);
    BPoner = SinDefecto(Componente<QPushButton>(this, "BPoner", "&Poner"));
    BNoPoner = SinDefecto(Componente<QPushButton>(this, "BNoPoner", "&No Poner"));
    BAlto = SinDefecto(Componente<QPushButton>(this, "BAlto", "&Parar"));
    BVerCambios = SinDefecto(Componente<QPushButton>(this, "BVerCambios", "&Ver cambios"));
    BSalvarEstado = SinDefecto(Componente<QPushButton>(this, "BSalvarEstado", "Salvar &estado actual"));

    auto *valores = new QGridLayout;
    // Each title is paired with its value label on one row of the grid. LTotal and LOtras have no
    // value, so they fill only column 0.
    const std::pair<QLabel *, QLabel *> pares[] = {
        {LTotal, nullptr},       {LValoracion, labValor}, {LHuecos, labHuecosp},
        {LMedia, labHuecospm},   {LOtras, nullptr},       {label4, labxp},
        {label5, labpp},         {LAlternas, labAlter},   {LPonderacion, labPonder}};
    int f = 0;
    for (auto [titulo, valor] : pares) {
        valores->addWidget(titulo, f, 0);
        if (valor) valores->addWidget(valor, f, 1);
        ++f;
    }
    // A stretch row after the last pair keeps the labels packed at the top beside the grid.
    valores->setRowStretch(f, 1);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(StringGridCambios, 1);
    arriba->addLayout(valores);
    auto *hojeo = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LCombinaciones, LActual})
        hojeo->addWidget(w);
    hojeo->addStretch(1);
    for (QPushButton *b : {hojeo_.BPrimera, hojeo_.BAnterior, hojeo_.BSiguiente, hojeo_.BUltima}) hojeo->addWidget(b);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {BPoner, BNoPoner, BAlto, BVerCambios, BSalvarEstado}) botones->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(arriba, 1);
    v->addLayout(hojeo);
    v->addLayout(botones);

    // The caller reads these result codes from exec to learn which proposal the user chose.
    connect(BPoner, &QPushButton::clicked, this, [this] { done(resultado_cambios::Poner); });
    connect(BNoPoner, &QPushButton::clicked, this, [this] { done(resultado_cambios::NoPoner); });
    connect(BAlto, &QPushButton::clicked, this, [this] { done(resultado_cambios::Parar); });
    connect(BVerCambios, &QPushButton::clicked, this, &TFormCambios::BVerCambiosClick);
    connect(BSalvarEstado, &QPushButton::clicked, this, &TFormCambios::BSalvarEstadoClick);
    resize(760, 440);
    FormCambios = this;
}

TFormCambios::~TFormCambios()
{
    // The global is cleared only while it still points here, so a dialog registered later keeps
    // its entry.
    if (FormCambios == this) FormCambios = nullptr;
}

void TFormCambios::Iniciar()
{
    // These prefixes must be read while the labels still hold their design texts. A second call
    // would take the numbered text as the prefix.
    TextoCombinaciones = LCombinaciones->text();
    TextoActual = LActual->text();
    LCombinaciones->setText(TextoCombinaciones + QString::number(NumCombinaciones));
    QStringList titulos;
    for (const std::string &t : TitulosCambios()) titulos << DeCp1252(t);
    StringGridCambios->setHorizontalHeaderLabels(titulos);
    AjustarColumnas(*StringGridCambios);
    // FilaSiguiente is the 1-based grid row to be written next.
    FilaSiguiente = 1;
}

void LlenarRejillaCambios(TFormCambios &form)
{
    QTableWidget *g = form.StringGridCambios;
    // clearContents removes the items but keeps the row count, so rows left over from a longer
    // combination stay blank.
    g->clearContents();
    // CombinacionActual counts from 0 and the label shows it from 1, so index 0 reads as the
    // prefix followed by 1.
    const int r = CombinacionActual;
    form.LActual->setText(form.TextoActual + QString::number(r + 1));
    const TValoracionCambios v = ValoracionCambios(r);
    form.labHuecosp->setText(DeCp1252(v.huecos));
    form.labHuecospm->setText(DeCp1252(v.media));
    form.labxp->setText(DeCp1252(v.xp));
    form.labpp->setText(DeCp1252(v.pp));
    form.labPonder->setText(DeCp1252(v.ponder));
    form.labAlter->setText(DeCp1252(v.alter));
    form.labValor->setText(DeCp1252(v.valor));
    const std::vector<TFilaCambios> filas = FilasCambios(r);
    // Never fewer than FilasVisibles rows: 25 changes give 25 rows, while 5 give 19, of which 14
    // stay empty.
    g->setRowCount(std::max(FilasVisibles, static_cast<int>(filas.size())));
    form.FilaSiguiente = 1;
    for (const TFilaCambios &fila : filas) {
        // FilaSiguiente counts from 1 and grid rows from 0, so the first change goes to grid row
        // 0.
        const int y = form.FilaSiguiente - 1;
        for (int c = 0; c < ColumnasCambios; ++c)
            g->setItem(y, c, new QTableWidgetItem(DeCp1252(fila[c])));
        ++form.FilaSiguiente;
    }
    AjustarColumnas(*g);
    g->viewport()->update();
}

void TFormCambios::BVerCambiosClick()
{
    TFormVerCambios vista(this);
    if (traducir_) traducir_(&vista);
    vista.Tag = CambiosAbreVista;
    // The view runs modally over this dialog, after traducir_ has been applied to it.
    const int r = vista.exec();
    // Any result other than Cerrar closes this dialog with the same code, so choosing Poner in the
    // view acts as Poner here.
    if (r != resultado_cambios::Cerrar) done(r);
}

void TFormCambios::BSalvarEstadoClick()
{
    // Saving keeps the dialog open: the user then chooses a proposal.
    if (salvarEstado_) salvarEstado_();
}

// Each page button moves CombinacionActual first, then refills the grid and labels from the new
// position.
void TFormCambios::BAnteriorClick()
{
    HojearCombinaciones(Hojeo::Anterior);
    LlenarRejillaCambios(*this);
}
void TFormCambios::BSiguienteClick()
{
    HojearCombinaciones(Hojeo::Siguiente);
    LlenarRejillaCambios(*this);
}
void TFormCambios::BPrimeraClick()
{
    HojearCombinaciones(Hojeo::Primera);
    LlenarRejillaCambios(*this);
}
void TFormCambios::BUltimaClick()
{
    HojearCombinaciones(Hojeo::Ultima);
    LlenarRejillaCambios(*this);
}

// Escape or closing the window returns Cerrar instead of the dialog's usual rejected code.
void TFormCambios::reject() { done(resultado_cambios::Cerrar); }
