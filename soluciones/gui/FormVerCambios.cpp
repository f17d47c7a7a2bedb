/*
 * Shows each teacher, group and room that the current combination touches as a small timetable, on
 * three tabbed pages. Each cell is coloured by whether it is an origin, a destination or both.
 * Actualiza rebuilds the grids from RecursosTocados(CombinacionActual), and Colocar lays them out
 * in rows that fit the page width. Each grid paints its cells through DrawGridDrawCell, which
 * picks the session, the change colour and any free text. Tag selects the mode. With 1, the
 * report's value, browsing is hidden and "Poner desplazadas" shows. Only with 2 do the browse
 * buttons step through combinations and rebuild. The answer buttons end the dialog with
 * resultado_cambios codes.
 */
#include "soluciones/gui/FormVerCambios.h"

#include "motor/combinaciones.h"
#include "motor/comprobacion_local.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "principal/config.h"
#include "soluciones/cambios.h"
#include "soluciones/operaciones.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>
#include <string>

TFormVerCambios *FormVerCambios = nullptr;

namespace {

// The height of the top panel: the gradient spans it, and the tab pages start 6 pixels below it.
constexpr int AltoPanel = 30;
const QColor Lima(0, 255, 0);
const QColor Agua(0, 255, 255);
const QColor Amarillo(255, 255, 0);

// Origin is lime, destination aqua and both yellow, the same colours as the three legend squares.
// Any other cell is white.
QColor ColorDe(ColorCambio c)
{
    switch (c) {
    case ColorCambio::Origen: return Lima;
    case ColorCambio::Destino: return Agua;
    case ColorCambio::Ambos: return Amarillo;
    case ColorCambio::Ninguno: break;
    }
    return Qt::white;
}

// A tag's thousands give the kind of resource and its remainder the slot: 2005 is Grupos, slot 5.
// Any other thousand gives null.
TRecurso *RecursosDe(int tag)
{
    switch (tag / 1000) {
    case 1: return Profes;
    case 2: return Grupos;
    case 3: return Aulas;
    }
    return nullptr;
}

// Any array other than Profes or Grupos is counted as rooms.
int CuentaDe(const TRecurso *r) { return r == Profes ? NumProfes : r == Grupos ? NumGrupos : NumAulas; }

QFrame *Muestra(QWidget *padre, const char *nombre, const QColor &color)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFixedSize(16, 16);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, color);
    f->setPalette(p);
    return f;
}

QScrollArea *Caja(QWidget *pagina, const char *nombre)
{
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(0, 0, 0, 0);
    auto *caja = new QScrollArea(pagina);
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->setWidget(new QWidget);
    // The content widget keeps the size Colocar gives it, so the scroll bars cover every grid.
    caja->setWidgetResizable(false);
    v->addWidget(caja);
    return caja;
}

} // namespace

BotonesHojeo CrearBotonesHojeo(QWidget *padre)
{
    BotonesHojeo b;
    b.BPrimera = SinDefecto(Componente<QPushButton>(padre, "BPrimera", "&Primera"));
    b.BAnterior = SinDefecto(Componente<QPushButton>(padre, "BAnterior", "&Anterior"));
    b.BSiguiente = SinDefecto(Componente<QPushButton>(padre, "BSiguiente", "&Siguiente"));
    b.BUltima = SinDefecto(Componente<QPushButton>(padre, "BUltima", "&\xDAltima"));
    return b;
}

// --- One grid -------------------------------------------------------------------------------------

TRejillaCambio::TRejillaCambio(TFormVerCambios *form, QWidget *padre) : QWidget(padre), form_(form) {}

QRect TRejillaCambio::CellRect(int col, int row) const
{
    // Column 0 has its own width, and each later column adds its width plus a 1-pixel line. With
    // ColWidth0 18 and DefaultColWidth 32, column 2 starts at 18+1+32+1 = 52; rows follow the same
    // rule.
    const int x = col == 0 ? 0 : ColWidth0 + 1 + (col - 1) * (DefaultColWidth + 1);
    const int y = row == 0 ? 0 : RowHeight0 + 1 + (row - 1) * (DefaultRowHeight + 1);
    return QRect(x, y, col == 0 ? ColWidth0 : DefaultColWidth,
                 row == 0 ? RowHeight0 : DefaultRowHeight);
}

void TRejillaCambio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The cells with their lines between them; what the grid's size leaves beyond them is blank.
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The gray fill reaches one pixel past the last cell and shows through the 1-pixel gaps as the
    // grid lines.
    const QRect ultima = CellRect(ColCount - 1, RowCount - 1);
    p.fillRect(QRect(0, 0, ultima.right() + 2, ultima.bottom() + 2), Qt::gray);
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColCount; ++c) {
            const QRect celda = CellRect(c, r);
            p.fillRect(celda, c == 0 || r == 0 ? palette().color(QPalette::Button) : Qt::white);
            // save and restore stop each cell's font and pen from carrying over to the next cell.
            p.save();
            form_->DrawGridDrawCell(this, p, c, r, celda);
            p.restore();
        }
}

// --- The form -------------------------------------------------------------------------------------

TFormVerCambios::TFormVerCambios(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormVerCambios"));
    setWindowTitle(DeCp1252("Cambios"));
    setWindowState(windowState() | Qt::WindowMaximized);

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setAutoFillBackground(true);
    QPalette pp = Panel->palette();
    QLinearGradient degradado(0, 0, 0, AltoPanel);
    degradado.setColorAt(0, QColor(0xF0, 0xF0, 0xFF));
    degradado.setColorAt(1, QColor(0xB0, 0xC4, 0xDE));
    pp.setBrush(QPalette::Window, degradado);
    Panel->setPalette(pp);
    auto *h = new QHBoxLayout(Panel);
    h->setContentsMargins(4, 2, 4, 2);
    Shape1 = Muestra(Panel, "Shape1", Agua);
    LDestino = Componente<QLabel>(Panel, "LDestino", "Destino");
    Shape2 = Muestra(Panel, "Shape2", Lima);
    LOrigen = Componente<QLabel>(Panel, "LOrigen", "Origen");
    Shape3 = Muestra(Panel, "Shape3", Amarillo);
    LOrigenyDestino = Componente<QLabel>(Panel, "LOrigenyDestino", "Origen y destino");
    LCombinaciones = Componente<QLabel>(Panel, "LCombinaciones", "Combinaciones: ");
    LNCombinaciones = Componente<QLabel>(Panel, "LNCombinaciones", "---");
    LActual = Componente<QLabel>(Panel, "LActual", "Actual: ");
    LNActual = Componente<QLabel>(Panel, "LNActual", "---");
    BPonerDesplazadas = SinDefecto(Componente<QPushButton>(Panel, "BPonerDesplazadas", "Poner desplazadas (&Generar)"));
    BPoner = SinDefecto(Componente<QPushButton>(Panel, "BPoner", "&Poner"));
    BCancel = SinDefecto(Componente<QPushButton>(Panel, "BCancel", "&No poner"));
    BAlto = SinDefecto(Componente<QPushButton>(Panel, "BAlto", "&Alto"));
    hojeo_ = CrearBotonesHojeo(Panel, this);
    for (QWidget *w : std::initializer_list<QWidget *>{
             Shape1, LDestino, Shape2, LOrigen, Shape3, LOrigenyDestino, LCombinaciones,
             LNCombinaciones, LActual, LNActual})
        h->addWidget(w);
    h->addStretch(1);
    for (QPushButton *b : {hojeo_.BPrimera, hojeo_.BAnterior, hojeo_.BSiguiente, hojeo_.BUltima,
                           BPonerDesplazadas, BPoner, BCancel, BAlto})
        h->addWidget(b);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabProfes = new QWidget;
    TabProfes->setObjectName(QStringLiteral("TabProfes"));
    TabGrupos = new QWidget;
    TabGrupos->setObjectName(QStringLiteral("TabGrupos"));
    TabAulas = new QWidget;
    TabAulas->setObjectName(QStringLiteral("TabAulas"));
    PageControl1->addTab(TabProfes, DeCp1252("Profesores"));
    PageControl1->addTab(TabGrupos, DeCp1252("Grupos"));
    PageControl1->addTab(TabAulas, DeCp1252("Aulas"));
    ScrollBoxProfes = Caja(TabProfes, "ScrollBoxProfes");
    ScrollBoxGrupos = Caja(TabGrupos, "ScrollBoxGrupos");
    ScrollBoxAulas = Caja(TabAulas, "ScrollBoxAulas");
    DrawGrid1 = new TRejillaCambio(this, ScrollBoxProfes->widget());
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->hide();
    Profesores.caja = ScrollBoxProfes;
    GruposV.caja = ScrollBoxGrupos;
    AulasV.caja = ScrollBoxAulas;
    // Tipos lists teachers, groups and rooms in the same order as the bases 1000, 2000 and 3000 in
    // Actualiza.
    Tipos[0] = &Profesores;
    Tipos[1] = &GruposV;
    Tipos[2] = &AulasV;

    connect(BPoner, &QPushButton::clicked, this, [this] { done(resultado_cambios::Poner); });
    connect(BCancel, &QPushButton::clicked, this, [this] { done(resultado_cambios::Cerrar); });
    connect(BAlto, &QPushButton::clicked, this, [this] { done(resultado_cambios::Parar); });
    connect(BPonerDesplazadas, &QPushButton::clicked, this, [this] {
        BPonerDesplazadasClick();
        done(resultado_cambios::PonerDesplazadas);
    });
    resize(1000, 700);
    FormVerCambios = this;
    // FormCreate runs last because Actualiza walks Tipos and the boxes, which must already exist.
    FormCreate();
}

TFormVerCambios::~TFormVerCambios()
{
    if (FormVerCambios == this) FormVerCambios = nullptr;
}

void TFormVerCambios::FormCreate()
{
    LNCombinaciones->setText(QString::number(NumCombinaciones));
    LNActual->setText(QStringLiteral("1"));
    Actualiza();
}

// Deletes the grids and captions that Actualiza built and empties all three lists, including ids,
// which Actualiza refills.
void TFormVerCambios::Liberar(Tipo &t)
{
    for (TRejillaCambio *g : t.rejillas) delete g;
    for (QLabel *l : t.titulos) delete l;
    t.rejillas.clear();
    t.titulos.clear();
    t.ids.clear();
}

void TFormVerCambios::Actualiza()
{
    for (Tipo *t : Tipos) {
        // The boxes stay hidden while their grids are deleted and rebuilt, and are shown again at
        // the end.
        t->caja->hide();
        Liberar(*t);
    }
    const TRecursosTocados tocados = RecursosTocados(CombinacionActual);
    Profesores.ids = tocados.profes;
    GruposV.ids = tocados.grupos;
    AulasV.ids = tocados.aulas;

    // With NumDias 5 a grid is 5*32+28 = 188 wide. With NumHoras 6 it is (12+1)*6+21 = 99 high, or
    // 99+72 = 171 with half hours, where rows grow to 24 to hold two halves.
    AnchoColumna = 32;
    AnchoRejilla = NumDias * AnchoColumna + 28;
    AltoFila = 12;
    AltoRejilla = (AltoFila + 1) * NumHoras + 21;
    if (UsarMediasHoras) {
        AltoRejilla += NumHoras * 12;
        AltoFila = 24;
    }

    const int bases[3] = {1000, 2000, 3000};
    for (int k = 0; k < 3; ++k) {
        Tipo &t = *Tipos[k];
        TRecurso *arr = RecursosDe(bases[k]);
        for (int slot : t.ids) {
            auto *grid = new TRejillaCambio(this, t.caja->widget());
            auto *titulo = new QLabel(t.caja->widget());
            PrepararRejilla(grid, titulo);
            // The tag tells DrawGridDrawCell which array and slot this grid draws.
            grid->Tag = bases[k] + slot;
            std::string texto = " ";
            // A slot past its kind's count gets a blank title. A teacher shows
            // "(abbreviation)-name", and groups and rooms show only the abbreviation.
            if (slot < CuentaDe(arr)) {
                texto += arr == Profes ? "(" + std::string(arr[slot].ABREV) + ")-" + arr[slot].NOMBRE
                                       : std::string(arr[slot].ABREV);
            }
            titulo->setText(DeCp1252(texto));
            grid->show();
            titulo->show();
            grid->update();
            t.rejillas.push_back(grid);
            t.titulos.push_back(titulo);
        }
    }
    LNCombinaciones->setText(QString::number(NumCombinaciones));
    // CombinacionActual is 0-based but is shown 1-based.
    LNActual->setText(QString::number(CombinacionActual + 1));
    for (Tipo *t : Tipos) t->caja->show();
}

void TFormVerCambios::PrepararRejilla(TRejillaCambio *grid, QLabel *caption)
{
    grid->setFixedSize(AnchoRejilla, AltoRejilla);
    grid->ColCount = NumDias + 1;
    grid->RowCount = NumHoras + 1;
    grid->DefaultColWidth = AnchoColumna;
    grid->ColWidth0 = 18;
    grid->DefaultRowHeight = AltoFila;
    grid->RowHeight0 = 16;
    caption->setFixedSize(AnchoRejilla, 16);
    caption->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    caption->setPalette(p);
    caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void TFormVerCambios::FormActivate()
{
    // This runs on every show, so Tag must be set before exec for the right buttons to appear.
    const bool informe = Tag == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{BAlto, hojeo_.BAnterior, hojeo_.BSiguiente, hojeo_.BPrimera,
                                                       hojeo_.BUltima, LCombinaciones, LNCombinaciones,
                                                       LActual, LNActual})
        w->setVisible(!informe);
    BPonerDesplazadas->setVisible(informe);
}

void TFormVerCambios::Colocar(Tipo &t, int ancho)
{
    // The number of grids per row is (ancho-20)/(AnchoRejilla+10), with at least one. A width of
    // 1000 and grids 188 wide give 980/198 = 4. Each row steps AltoRejilla+20: the caption sits at
    // +2 and its grid at +20.
    const int n = std::max(1, (ancho - 20) / (AnchoRejilla + 10));
    int filas = 0;
    for (std::size_t k = 0; k < t.rejillas.size(); ++k) {
        const int i = static_cast<int>(k) / n, j = static_cast<int>(k) % n;
        const int left = j * (AnchoRejilla + 5) + 5;
        t.rejillas[k]->move(left, i * (AltoRejilla + 20) + 20);
        t.titulos[k]->move(left, i * (AltoRejilla + 20) + 2);
        filas = i + 1;
    }
    // The content is sized to the rows used, so the scroll area reaches all of them; with no
    // grids, filas stays 0 and the height is 20.
    t.caja->widget()->resize(n * (AnchoRejilla + 5) + 5, filas * (AltoRejilla + 20) + 20);
}

void TFormVerCambios::FormResize()
{
    // The panel and tabs are placed by hand, and each resize lays out all three pages again for
    // the new width.
    Panel->setGeometry(0, 0, width(), AltoPanel + 6);
    PageControl1->setGeometry(0, AltoPanel + 6, width(), height() - AltoPanel - 6);
    for (Tipo *t : Tipos) Colocar(*t, PageControl1->width());
}

void TFormVerCambios::FormShow() { FormResize(); }

void TFormVerCambios::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
    FormShow();
}

void TFormVerCambios::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TFormVerCambios::Hojear(int paso)
{
    // Browsing acts only with Tag 2; in every other mode these buttons do nothing.
    if (Tag != 2) return;
    HojearCombinaciones(static_cast<Hojeo>(paso));
    Actualiza();
    // The layout is redone because the new combination may touch a different number of resources.
    FormResize();
}

void TFormVerCambios::BAnteriorClick() { Hojear(static_cast<int>(Hojeo::Anterior)); }
void TFormVerCambios::BSiguienteClick() { Hojear(static_cast<int>(Hojeo::Siguiente)); }
void TFormVerCambios::BPrimeraClick() { Hojear(static_cast<int>(Hojeo::Primera)); }
void TFormVerCambios::BUltimaClick() { Hojear(static_cast<int>(Hojeo::Ultima)); }
void TFormVerCambios::BPonerDesplazadasClick() {}

void TFormVerCambios::HabilitarPoner(bool desplazadas, bool poner)
{
    BPonerDesplazadas->setEnabled(desplazadas);
    BPoner->setEnabled(poner);
}

void TFormVerCambios::reject() { done(resultado_cambios::Cerrar); }

// --- Drawing --------------------------------------------------------------------------------------

void TFormVerCambios::DrawGridDrawCell(TRejillaCambio *grid, QPainter &p, int col, int row,
                                       const QRect &rect)
{
    // A grid whose tag names no resource draws only its background.
    if (grid->Tag < 1000) return;
    TRecurso *arr = RecursosDe(grid->Tag);
    const int slot = grid->Tag % 1000;
    if (!arr || slot >= CuentaDe(arr)) return;
    p.setFont(QFont(QStringLiteral("Arial"), 7));
    p.setPen(Qt::black);
    const QRect texto = rect.adjusted(3, 0, 0, 0);
    if (row == 0 && col > 0) {
        // Day headings show the first four characters of the day's name, for at most seven days.
        if (col - 1 < 7) p.drawText(texto, Qt::AlignVCenter, DeCp1252(std::string(NombresDias[col - 1]).substr(0, 4)));
        return;
    }
    if (col == 0) {
        // Each row covers two half-hour cells, so the hour column shows every other entry of
        // FilasHoras: row 3 shows FilasHoras[4].
        const int fila = 2 * (row - 1);
        if (row > 0 && fila < NumFilasHoras) p.drawText(texto, Qt::AlignVCenter, DeCp1252(FilasHoras[fila].Texto));
        return;
    }
    // Cells are numbered day by day, with 2*NumHoras half cells per day. With NumHoras 6, column 2
    // and row 3 give 1*12+4 = 16 for the upper half and 17 for the lower.
    const int arriba = (col - 1) * 2 * NumHoras + 2 * (row - 1);
    // A session placed by the change comes first. The value -2 gives no session without looking at
    // the timetable, and any other negative falls back to the resource's own occupation.
    const auto sesion = [&](int celda) {
        const int s = SesionEnCeldaCambio(arr, slot, celda);
        if (s >= 0) return s;
        if (s == -2) return -1;
        return comploc::SesionEn(arr[slot].Ocupacion, celda);
    };
    const int s1 = sesion(arriba);
    // Without half hours only the upper cell index is used, and it is drawn over the whole row.
    if (!UsarMediasHoras) {
        DibujarMedia(grid, p, rect, arriba, s1);
        return;
    }
    const QRect alta(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    const QRect baja(rect.left(), alta.bottom() + 1, rect.width(), rect.height() - alta.height());
    DibujarMedia(grid, p, alta, arriba, s1);
    const int abajo = arriba + 1;
    const int s2 = sesion(abajo);
    // If both halves hold the same session or equal rings and the lower half has no free text, the
    // lower half is only coloured, so the name appears once.
    const bool iguales = s1 == s2 || (s1 >= 0 && s2 >= 0 &&
                                      AnillosIguales(s1, s2, Sesiones[s1].Inicio, Sesiones[s2].Inicio));
    const bool texto2 = BuscarTextoEnCelda(col - 1, 2 * (row - 1) + 1, arr, slot) >= 0;
    if (iguales && !texto2) {
        p.fillRect(baja, ColorDe(ColorCeldaCambio(CombinacionActual, arr, slot, abajo)));
        return;
    }
    DibujarMedia(grid, p, baja, abajo, s2);
    p.setPen(Qt::gray);
    // The gray line between the halves is drawn only when their contents differ.
    p.drawLine(baja.topLeft(), baja.topRight());
}

void TFormVerCambios::DibujarMedia(TRejillaCambio *grid, QPainter &p, const QRect &r, int celda,
                                   int sesion)
{
    TRecurso *arr = RecursosDe(grid->Tag);
    const int slot = grid->Tag % 1000;
    p.save();
    p.fillRect(r, ColorDe(ColorCeldaCambio(CombinacionActual, arr, slot, celda)));
    p.setPen(Qt::black);
    if (celda >= 0 && celda < NumCeldasSemana) {
        // A mark above space in the resource's Cuadro goes in a 6-pixel strip on the left, and the
        // main text starts 8 pixels in.
        const char marca = arr[slot].Cuadro[celda];
        if (marca > ' ') p.drawText(QRect(r.left() + 1, r.top(), 6, r.height()), Qt::AlignVCenter,
                                    DeCp1252(std::string(1, marca)));
    }
    std::string texto;
    // A session that passes LineaReal shows its subject abbreviation. Otherwise the cell shows the
    // first text of any free text there, with day and position taken from celda: 16 with NumHoras
    // 6 gives day 1, position 4.
    if (sesion >= 0 && LineaReal(Sesiones[sesion])) {
        const int nom = Sesiones[sesion].NomAsig;
        // A subject index out of range leaves the cell without text.
        if (nom >= 0 && nom < MaxNomAsig) texto = NomAsigs[nom].ABREV;
    } else {
        const int t = BuscarTextoEnCelda(celda / (2 * NumHoras), celda % (2 * NumHoras), arr, slot);
        if (t >= 0) texto = TextosLibres[t].Texto[0];
    }
    if (!texto.empty())
        p.drawText(QRect(r.left() + 8, r.top(), r.width() - 8, r.height()), Qt::AlignVCenter,
                   DeCp1252(texto));
    p.restore();
}
