/*
 * A dialog that edits how one timetable cell is laid out. Its blue band is a sample of one text
 * line of the cell, holding up to MaxElementosCelda labels, each showing the sample caption of an
 * element code; the user places, moves, resizes and restyles them. All edits go to copia_, a copy
 * of the settings record passed in. CargarPanel builds the labels from that copy, and the sizing
 * overlay SizeControl1 reports selection changes and moves back through callbacks. BOKClick packs
 * the visible elements into the copy and then copies it over the caller's record; Cancel leaves
 * that record as it was.
 */
#include "informes/gui/Celda.h"
#include "principal/config.h"

#include "informes/gui/ControlTamano.h"
#include "informes/gui/Draw3D.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/vista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Every caption in this file is written with cp1252 escapes, so each one passes through this
// conversion before Qt shows it.
QString Q(const char *cp1252) { return DeCp1252(cp1252); }

// Engine fields are fixed char arrays that may be full with no terminator; strnlen stops at N, so
// a field of N characters is taken whole and nothing past the array is read.
template <std::size_t N> QString TextoCampo(const char (&c)[N]) { return DeCp1252(std::string(c, strnlen(c, N))); }

// The widest of the abbreviations in use in one engine array, in a font.
template <class R, std::size_t N>
int AnchoMayor(const QFontMetrics &fm, const R *registros, int cuenta, char (R::*campo)[N])
{
    // Starts at 0, so a null array, a zero count or an array of unused records gives width 0.
    int ancho = 0;
    // The null check sits in the loop condition, so a null array ends the loop before any record
    // is read; records whose ID is NINGUNO are skipped.
    for (int i = 0; registros && i < cuenta; ++i)
        if (registros[i].ID != NINGUNO) ancho = std::max(ancho, fm.horizontalAdvance(TextoCampo(registros[i].*campo)));
    return ancho;
}

// The widest abbreviation of this data set that an element of the code shows, in its font; 0 for
// the codes that show names, marks or numbers.
int AnchoAbreviaturas(int codigo, const QFont &fuente)
{
    // Only the codes below show abbreviations from engine tables; their widest text is measured in
    // the element's own font.
    const QFontMetrics fm(fuente);
    switch (codigo) {
    case CodAs4: return AnchoMayor(fm, NomAsigs, NumNomAsig, &TNomAsig::ABREV);
    case CodAs8: return AnchoMayor(fm, NomAsigs, NumNomAsig, &TNomAsig::ABREV8);
    case CodPr4: return AnchoMayor(fm, Profes, NumProfes, &TRecurso::ABREV);
    case CodGr: return AnchoMayor(fm, Grupos, NumGrupos, &TRecurso::ABREV);
    case CodAu4: return AnchoMayor(fm, Aulas, NumAulas, &TRecurso::ABREV);
    default: return 0;
    }
}

// Sets the object name and hands back the same pointer, so a widget is created and named in one
// expression.
template <class W> W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// The record of ConfHorarios for a kind of page: one group 0, all groups 1, one teacher 2, all
// teachers 3, one room 4, all rooms 5.
int VistaDeTipo(int tipo)
{
    // Used by the constructor when the record it is given is not one of ConfHorarios; an unknown
    // kind falls back to record 0.
    switch (tipo) {
    case VistaProfe: return 2;
    case VistaGrupo: return 0;
    case VistaAula: return 4;
    case VistaProfes: return 3;
    case VistaGrupos: return 1;
    case VistaAulas: return 5;
    default: return 0;
    }
}

bool PaginaDeProfes(int tipo) { return tipo == VistaProfe || tipo == VistaProfes; }

// The whole 5-byte slot is zeroed first and at most 4 characters are copied, so the last byte
// always stays 0 and a longer code is cut: "ABCDEF" is stored as "ABCD".
void CopiarCodigo(char (&slot)[5], const char *codigo)
{
    std::memset(slot, 0, sizeof slot);
    std::strncpy(slot, codigo, sizeof slot - 1);
}

// The whole number at the start of a size text; 0 when it does not begin with a digit.
int TamanoInicial(const QString &texto)
{
    // The clamp on every step keeps n*10+9 within int however many digits are typed. For example,
    // "14pt" gives 14, " 12 " gives 12 after trimming, and "-5" or "abc" give 0.
    int n = 0;
    for (QChar c : texto.trimmed()) {
        if (!c.isDigit()) break;
        n = std::min(n * 10 + c.digitValue(), 10000);
    }
    // The font dialogs' largest size, which the settings keep.
    return std::min(n, TamanoFuenteMaximo);
}

} // namespace

TFormConfCelda::TFormConfCelda(TConfHorario &conf, int tipoVista, QWidget *owner)
    : QDialog(owner), conf_(conf), copia_(conf), tipoVista_(tipoVista)
{
    // When the record lies inside ConfHorarios, its index there is the view whose defaults
    // BDefectoClick restores; otherwise that view is derived from the kind of page.
    const std::ptrdiff_t i = &conf - ConfHorarios;
    vista_ = i >= 0 && i < NumConfHorarios ? static_cast<int>(i) : VistaDeTipo(tipoVista);
    // The order matters: widgets must exist before Conectar wires them, and both must exist before
    // FormCreate loads the copy into them.
    CrearComponentes();
    Conectar();
    FormCreate();
}

TFormConfCelda::~TFormConfCelda() = default;

void TFormConfCelda::CrearComponentes()
{
    setObjectName(QStringLiteral("FormConfCelda"));
    // FormActivate appends the translated name of the page kind to this title on the first show.
    setWindowTitle(Q("Configuraci\xF3n de celda de"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Draw3D1 = new TDraw3D(this);

    LExplicacion = Nombrado(new QLabel(this), "LExplicacion");
    LExplicacion->setText(Q("Pulsar en los botones para seleccionar un elemento.\n"
                            "A continuaci\xF3n hacer click en la banda azul para situar el elemento.\n"
                            "Los elementos se pueden cambiar de posici\xF3n y redimensionar.\n"
                            "Se pueden usar un m\xE1ximo de 10.\n"
                            "La banda azul indica el tama\xF1o de cada l\xEDnea de una celda.\n"
                            "Tambi\xE9n se puede redimensionar."));

    fcButtonGroup1 = Nombrado(new QWidget(this), "fcButtonGroup1");
    auto *rejillaBotones = new QGridLayout(fcButtonGroup1);
    rejillaBotones->setContentsMargins(0, 0, 0, 0);
    GrupoBotones = new QButtonGroup(this);
    GrupoBotones->setExclusive(true);
    // One checkable button per element code, ten to a column: the button at index 12 goes to row 2
    // of column 1. Its id is the code number, which idClicked passes to ElegirElemento and which
    // becomes the element's tag.
    for (int k = 0; k < NumCodigosElemento; ++k) {
        const TCodigoElemento &c = CodigosElemento[k];
        auto *b = Nombrado(new QPushButton(Q(c.TituloBoton), fcButtonGroup1), c.Boton);
        b->setCheckable(true);
        GrupoBotones->addButton(b, c.Numero);
        rejillaBotones->addWidget(b, k % 10, k / 10);
        Botones[k] = b;
    }

    ScrollBox1 = Nombrado(new QScrollArea(this), "ScrollBox1");
    // The canvas the scroll area shows; CargarPanel and CrecerConTexto keep it 20 pixels larger
    // than the cell, so the whole cell can be scrolled to.
    LienzoCelda = new QWidget;
    LienzoCelda->setMinimumSize(560, 120);
    ScrollBox1->setWidget(LienzoCelda);
    ScrollBox1->setMinimumHeight(110);
    // The sample cell. Elements are its children, so their geometry is in cell coordinates, which
    // is how RectElemento stores them.
    PanelCelda = Nombrado(new QWidget(LienzoCelda), "PanelCelda");
    PanelCelda->setAutoFillBackground(true);
    QPalette azul = PanelCelda->palette();
    azul.setColor(QPalette::Window, QColor(0x80, 0xB0, 0xFF));
    PanelCelda->setPalette(azul);
    // Click focus lets PanelCeldaMouseDown give the cell focus after a placement.
    PanelCelda->setFocusPolicy(Qt::ClickFocus);
    // A cell no larger than the settings keep it when they are read again.
    PanelCelda->setMaximumSize(AnchoCeldaMaximo, AltoLineaMaximo);
    SizeControl1 = new TControlTamano(LienzoCelda);
    // Registration makes the cell, and later each element label, a target the overlay can select,
    // move and resize.
    SizeControl1->Registrar(PanelCelda);

    Panel1 = Nombrado(new QWidget(this), "Panel1");
    auto *p1 = new QGridLayout(Panel1);
    LNumLineas = Nombrado(new QLabel(Q("N\xFAmero de l\xEDneas:"), Panel1), "LNumLineas");
    SpinNLin = Nombrado(new QSpinBox(Panel1), "SpinNLin");
    // Matches the clamp FormCreate applies to the stored number of lines.
    SpinNLin->setRange(1, 10);
    LMostrar = Nombrado(new QLabel(Q("Mostrar desde hora:"), Panel1), "LMostrar");
    SpinDesde = Nombrado(new QSpinBox(Panel1), "SpinDesde");
    LHasta = Nombrado(new QLabel(Q("hasta hora:"), Panel1), "LHasta");
    SpinHasta = Nombrado(new QSpinBox(Panel1), "SpinHasta");
    // With no hours defined the range stays 1 to 1 instead of becoming empty.
    const int horas = std::max(1, NumHoras);
    SpinDesde->setRange(1, horas);
    SpinHasta->setRange(1, horas);
    p1->addWidget(LNumLineas, 0, 0);
    p1->addWidget(SpinNLin, 0, 1);
    p1->addWidget(LMostrar, 1, 0);
    p1->addWidget(SpinDesde, 1, 1);
    p1->addWidget(LHasta, 1, 2);
    p1->addWidget(SpinHasta, 1, 3);
    auto caja = [&](const char *nombre, const char *texto) {
        return Nombrado(new QCheckBox(Q(texto), Panel1), nombre);
    };
    CBLineas = caja("CBLineas", "Dibujar l\xEDneas");
    CBBorrador = caja("CBBorrador", "Borrador");
    CBColor = caja("CBColor", "Ver en color");
    CBListaProf = caja("CBListaProf", "A\xF1" "adir lista de profesores");
    CBComentarios = caja("CBComentarios", "A\xF1" "adir comentarios");
    CBUnoSolo = caja("CBUnoSolo", "Un solo horario en cada hoja");
    CBAcumularGrupos = caja("CBAcumularGrupos", "Acumular grupos en una sola l\xEDnea");
    CBRepEnCadaCelda = caja("CBRepEnCadaCelda", "Escribir en todas las celdas (en sesiones m\xFAltiples)");
    // Print options the print selection sets; carried through unchanged.
    for (QCheckBox *oculta : {CBLineas, CBBorrador, CBListaProf, CBComentarios, CBUnoSolo}) oculta->hide();
    // Rows 0 and 1 hold the spin boxes, so the visible boxes start at row 2, one per row, spanning
    // all four columns.
    int fila = 2;
    for (QCheckBox *c : {CBColor, CBAcumularGrupos, CBRepEnCadaCelda}) p1->addWidget(c, fila++, 0, 1, 4);
    BFuenteTextos = Nombrado(new QPushButton(Q("&Fuente de los dem\xE1s textos"), Panel1), "BFuenteTextos");
    p1->addWidget(BFuenteTextos, fila, 0, 1, 4);

    BFuente = Nombrado(new QPushButton(Q("&Fuente"), this), "BFuente");
    FontCombo = Nombrado(new QFontComboBox(this), "FontCombo");
    FontSizeCombo = Nombrado(new QComboBox(this), "FontSizeCombo");
    // Editable, so any size can be typed; FontSizeComboChange reads only its leading digits.
    FontSizeCombo->setEditable(true);
    for (const char *t : {"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
        FontSizeCombo->addItem(QString::fromLatin1(t));
    BBorrar = Nombrado(new QPushButton(Q("&Borrar elemento"), this), "BBorrar");
    BDefecto = Nombrado(new QPushButton(Q("&Volver a valores por defecto"), this), "BDefecto");
    BOK = Nombrado(new QPushButton(Q("&OK"), this), "BOK");
    BCancelar = Nombrado(new QPushButton(Q("&Cancelar"), this), "BCancelar");
    BOK->setDefault(true);

    auto *fuentes = new QHBoxLayout;
    fuentes->addWidget(BFuente);
    fuentes->addWidget(FontCombo, 1);
    fuentes->addWidget(FontSizeCombo);
    fuentes->addWidget(BBorrar);
    auto *botones = new QHBoxLayout;
    botones->addWidget(BDefecto);
    botones->addStretch(1);
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(LExplicacion);
    derecha->addWidget(Panel1);
    derecha->addStretch(1);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(fcButtonGroup1);
    arriba->addLayout(derecha);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(ScrollBox1);
    todo->addLayout(fuentes);
    todo->addLayout(botones);
}

void TFormConfCelda::Conectar()
{
    using F = TFormConfCelda;
    // The signal carries the button id, which is the element code number.
    connect(GrupoBotones, &QButtonGroup::idClicked, this, &F::ElegirElemento);
    connect(FontCombo, &QFontComboBox::currentFontChanged, this, &F::FontComboChange);
    connect(FontSizeCombo, &QComboBox::currentTextChanged, this, &F::FontSizeComboChange);
    connect(BFuente, &QPushButton::clicked, this, &F::BFuente0Click);
    connect(BFuenteTextos, &QPushButton::clicked, this, &F::BFuenteTextosClick);
    connect(BBorrar, &QPushButton::clicked, this, &F::BBorrarClick);
    connect(BDefecto, &QPushButton::clicked, this, &F::BDefectoClick);
    connect(BOK, &QPushButton::clicked, this, &F::BOKClick);
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // TargetChanging can refuse a new selection; TargetChanged updates the font controls for what
    // was selected.
    SizeControl1->TargetChanging = [this](QWidget *w) { return SizeControl1TargetChanging(w); };
    SizeControl1->TargetChanged = [this](QWidget *w) { SizeControl1TargetChanged(w); };
    SizeControl1->Moved = [this](QWidget *w) {
        if (w == PanelCelda) {
            // Measured before MeterElementos, which overwrites anchoPanel_ with the new width, so
            // only a widening spreads out overlapping elements.
            const bool masAncha = PanelCelda->width() > anchoPanel_;
            MeterElementos();
            if (masAncha) SepararElementos();
        } else if (const int i = IndiceElemento(w); i >= 0) RectPropio[i] = w->geometry();
    };
    // Handlers of the placing click: run before the sizing overlay's, which it installed first.
    PanelCelda->installEventFilter(this);
    // A press on the options panel ends placing mode, just as a press on the dialog background
    // does.
    Panel1->installEventFilter(this);
}

// --- Creation and activation ----------------------------------------------------------------------

void TFormConfCelda::FormCreate()
{
    // -1 means no element is waiting to be placed.
    ElementoAPoner = -1;
    // true creates the labels; later reloads (BDefectoClick) reuse them.
    CargarPanel(true);
    // Hidden here; FormActivate shows it only on teacher pages.
    CBAcumularGrupos->hide();
    // Clamped to the spin box range, so a stored 0 or 15 shows as 1 or 10.
    SpinNLin->setValue(std::clamp(copia_.NumLineas, 1, 10));
    const THorasVista horas = HorasVista(copia_);
    SpinDesde->setValue(horas.desde);
    SpinHasta->setValue(horas.hasta);
    CBLineas->setChecked(copia_.DibujarLineas);
    CBBorrador->setChecked(copia_.Borrador);
    CBColor->setChecked(copia_.VerEnColor);
    CBComentarios->setChecked(copia_.Comentarios);
    CBListaProf->setChecked(copia_.ListaProf);
    CBUnoSolo->setChecked(copia_.UnoPorHoja);
    CBAcumularGrupos->setChecked(copia_.AcumularGrupos);
    CBRepEnCadaCelda->setChecked(copia_.TodasLasCeldas);
    MostrarFuente(BFuente->font());
    // The first hour never after the last: the views read a view's hours from these two.
    connect(SpinDesde, &QSpinBox::valueChanged, this, [this](int v) {
        if (SpinHasta->value() < v) SpinHasta->setValue(v);
    });
    connect(SpinHasta, &QSpinBox::valueChanged, this, [this](int v) {
        if (SpinDesde->value() > v) SpinDesde->setValue(v);
    });
}

void TFormConfCelda::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Guarded so FormActivate runs once: a second run would append the page name to the title
    // again.
    if (!activado_) {
        activado_ = true;
        FormActivate();
    }
}

void TFormConfCelda::FormActivate()
{
    // Each page kind with the translation key and the default text of its name.
    struct Pagina {
        int tipo;
        const char *clave, *defecto;
    } paginas[] = {{VistaProfe, "SProfe", "Profesor"},  {VistaGrupo, "SGrupo", "Grupo"},
                   {VistaAula, "SAula", "Aula"},        {VistaProfes, "SProfes", "Profesores"},
                   {VistaGrupos, "SGrupos", "Grupos"},  {VistaAulas, "SAulas", "Aulas"}};
    for (const Pagina &p : paginas)
        if (p.tipo == tipoVista_) {
            char buf[TamBufferMensaje];
            setWindowTitle(windowTitle() + QStringLiteral(" ") + DeCp1252(Traducir(p.clave, p.defecto, buf)));
        }
    // Accumulating groups applies only to teacher pages, and there the teacher list box is hidden.
    CBAcumularGrupos->setVisible(PaginaDeProfes(tipoVista_));
    if (PaginaDeProfes(tipoVista_)) CBListaProf->hide();
}

// --- The sample cell --------------------------------------------------------------------------------

void TFormConfCelda::CargarPanel(bool crear)
{
    // A stored size under 10 counts as unset, so 0 wide gives the 150 by 25 default cell.
    const int ancho = copia_.AnchoCelda < 10 ? 150 : copia_.AnchoCelda;
    const int alto = copia_.AltoLinea < 10 ? 25 : copia_.AltoLinea;
    PanelCelda->setGeometry(2, 2, ancho, alto);
    LienzoCelda->setMinimumSize(std::max(560, ancho + 20), std::max(120, alto + 20));
    SizeControl1->PonerObjetivo(PanelCelda);
    BFuenteTextos->setFont(FuenteQt(copia_.FuenteTextos));
    colorTextos_ = copia_.FuenteTextos.Color;
    // Each slot is reset to tag 0, hidden and blank; a slot whose stored code matches no element
    // code stays hidden and is not written back by BOKClick.
    for (int i = 0; i < MaxElementosCelda; ++i) {
        if (crear) {
            Elementos[i] = new QLabel(PanelCelda);
            Elementos[i]->setObjectName(QStringLiteral("Elemento%1").arg(i));
            Elementos[i]->setFrameShape(QFrame::Box);
            Elementos[i]->setAutoFillBackground(true);
            SizeControl1->Registrar(Elementos[i]);
        }
        QLabel *e = Elementos[i];
        TagElemento[i] = 0;
        e->hide();
        e->clear();
        e->setFont(FuenteQt(copia_.FuenteTextos));
        const int n = NumeroCodigoExacto(TextoCodigo(copia_.CodigoElemento[i]));
        if (const TCodigoElemento *c = CodigoElementoDe(n)) {
            TagElemento[i] = n;
            e->setText(Q(c->TituloMuestra));
        }
        e->setFont(FuenteQt(copia_.FuenteElemento[i]));
        ColorElemento[i] = copia_.FuenteElemento[i].Color;
        const TRectCelda &r = copia_.RectElemento[i];
        // The stored rectangle is right/bottom exclusive, so the height is bottom minus top.
        e->setGeometry(r.left, r.top, AnchoRect(r), r.bottom - r.top);
        // The stored rectangle becomes the element's own before MeterElementos fits it into the
        // cell, so a later widening can bring it back.
        RectPropio[i] = e->geometry();
        if (TagElemento[i]) e->show();
    }
    // A box stored narrower than its caption in this font ("GRUP(" for GRUPO) grows to show it.
    for (int i = 0; i < MaxElementosCelda; ++i)
        if (!Elementos[i]->isHidden()) CrecerConTexto(i);
    // Runs after the growth pass, so elements that grew are fitted into the cell's final size.
    MeterElementos();
    SizeControl1->PonerObjetivo(nullptr);
    PanelCelda->update();
}

// Every element is kept inside the sample cell, where the prints put it: one dragged or left
// outside would be hidden by the cell, its handles alone showing where it went.
void TFormConfCelda::MeterElementos()
{
    const QRect celda(QPoint(0, 0), PanelCelda->size());
    for (int i = 0; i < MaxElementosCelda; ++i) {
        QLabel *e = Elementos[i];
        // Every label, hidden or not, has its dragging bounded by the current cell.
        SizeControl1->Limitar(e, celda);
        if (e->isHidden()) continue;
        // The own rectangle is preferred over the current geometry, so an element taken in by a
        // narrower cell returns toward where the user put it when the cell grows.
        const QRect g = RectPropio[i].isValid() ? RectPropio[i] : e->geometry();
        const TRectCelda r =
            RectEnCelda({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}, celda.width(), celda.height());
        e->setGeometry(r.left, r.top, AnchoRect(r), AltoRect(r));
    }
    // Remembered so the Moved callback can tell a widening from a narrowing.
    anchoPanel_ = celda.width();
    SizeControl1->Actualizar();
}

// Elements a narrower cell left one over another (taken in by it in this opening, or stored so
// and opened again) lie side by side again once the cell is made wider: in the order of their
// lefts, an element over one before it moves to that one's right, with the gap the default
// layouts leave, where the cell holds it whole; where it does not, it stays as it was.
void TFormConfCelda::SepararElementos()
{
    constexpr int Hueco = 4;
    std::vector<int> orden;
    for (int i = 0; i < MaxElementosCelda; ++i)
        if (!Elementos[i]->isHidden()) orden.push_back(i);
    // Stable, so elements with the same left keep their slot order.
    std::stable_sort(orden.begin(), orden.end(),
                     [this](int a, int b) { return Elementos[a]->x() < Elementos[b]->x(); });
    std::vector<int> puestos;
    for (int i : orden) {
        QRect g = Elementos[i]->geometry();
        // Repeats until g overlaps no placed element: clearing one can land it on another. Each
        // move sets its left past that element's right edge, so g only moves right and the loop
        // ends. For example, with A at 0 to 49 and B at 54 to 99, an element at 10 moves to 54,
        // then to 104.
        for (bool movido = true; movido;) {
            movido = false;
            for (int k : puestos)
                if (const QRect o = Elementos[k]->geometry(); g.intersects(o)) {
                    g.moveLeft(o.left() + o.width() + Hueco);
                    movido = true;
                }
        }
        // Applied only when it moved and still fits the cell's width; otherwise it keeps its
        // overlap.
        if (g != Elementos[i]->geometry() && g.left() + g.width() <= PanelCelda->width()) {
            Elementos[i]->setGeometry(g);
            RectPropio[i] = g;
        }
        // Placed whether or not it moved, so later elements steer clear of it.
        puestos.push_back(i);
    }
    SizeControl1->Actualizar();
}

// -1 for the cell or any widget that is not an element label.
int TFormConfCelda::IndiceElemento(const QWidget *w) const
{
    for (int i = 0; i < MaxElementosCelda; ++i)
        if (Elementos[i] == w) return i;
    return -1;
}

void TFormConfCelda::ElegirElemento(int codigo)
{
    // The first hidden slot is free; when every slot is shown, the press is cancelled and its
    // button released.
    int libre = -1;
    for (int i = 0; i < MaxElementosCelda && libre < 0; ++i)
        if (Elementos[i]->isHidden()) libre = i;
    if (libre < 0) {
        FormClick();
        return;
    }
    // Tag and caption are set now, but the label stays hidden until a press on the cell places it;
    // an unplaced label is skipped by BOKClick.
    TagElemento[libre] = codigo;
    Elementos[libre]->setText(Q(CodigoElementoDe(codigo)->TituloMuestra));
    ElementoAPoner = libre;
    // While an element waits to be placed, SizeControl1TargetChanging refuses to select the cell.
    TagPanel = 0;
    SizeControl1->PonerObjetivo(nullptr);
    setCursor(Qt::DragMoveCursor);
}

void TFormConfCelda::PanelCeldaMouseDown(QPoint p)
{
    if (ElementoAPoner < 0 || ElementoAPoner >= MaxElementosCelda) return;
    QLabel *e = Elementos[ElementoAPoner];
    // Sized to its caption and put with its top-left at the press point, in cell coordinates
    // because the press came to the cell.
    e->adjustSize();
    e->move(p);
    RectPropio[ElementoAPoner] = e->geometry();
    e->show();
    // Placed whole where the click was: the cell grows to hold it, as for a larger font.
    CrecerConTexto(ElementoAPoner);
    // Ends placing mode and lets the cell be selected again.
    FormClick();
    PanelCelda->setFocus();
}

void TFormConfCelda::SoltarBotones()
{
    // An exclusive group will not leave its checked button unchecked, so exclusivity is dropped
    // while all buttons are released.
    GrupoBotones->setExclusive(false);
    for (QPushButton *b : Botones) b->setChecked(false);
    GrupoBotones->setExclusive(true);
}

void TFormConfCelda::FormClick()
{
    ElementoAPoner = -1;
    // 1 lets the overlay select the cell again.
    TagPanel = 1;
    unsetCursor();
    SoltarBotones();
}

void TFormConfCelda::mousePressEvent(QMouseEvent *e)
{
    // A press on the dialog background also cancels a pending placement.
    QDialog::mousePressEvent(e);
    FormClick();
}

bool TFormConfCelda::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (o == PanelCelda && ElementoAPoner >= 0) {
            PanelCeldaMouseDown(m->position().toPoint());
            // Consuming the press keeps it from the cell and from the overlay, so placing does not
            // also select the cell.
            return true;
        }
        if (o == Panel1) FormClick();
    }
    return QDialog::eventFilter(o, e);
}

// --- Selection and fonts ----------------------------------------------------------------------------

bool TFormConfCelda::SizeControl1TargetChanging(QWidget *nuevo)
{
    // Clearing the selection is always allowed.
    if (!nuevo) return true;
    if (nuevo == PanelCelda) {
        if (TagPanel == 0) return false;
        // The cell has no font of its own here, so the font and delete controls are disabled when
        // it is selected.
        ControlesFuente(false);
        return true;
    }
    const int i = IndiceElemento(nuevo);
    // Only tagged element labels can be selected; any other widget is refused.
    return i >= 0 && TagElemento[i] != 0;
}

void TFormConfCelda::SizeControl1TargetChanged(QWidget *objetivo)
{
    const int i = IndiceElemento(objetivo);
    if (i >= 0 && TagElemento[i] >= 1 && TagElemento[i] <= NumCodigosElemento) {
        ControlesFuente(true);
        MostrarFuente(Elementos[i]->font());
    } else if (objetivo == PanelCelda) {
        ControlesFuente(false);
    }
}

void TFormConfCelda::ControlesFuente(bool activos)
{
    for (QWidget *w : {static_cast<QWidget *>(BFuente), static_cast<QWidget *>(FontCombo),
                       static_cast<QWidget *>(FontSizeCombo), static_cast<QWidget *>(BBorrar)})
        w->setEnabled(activos);
}

void TFormConfCelda::MostrarFuente(const QFont &f)
{
    // Blocked so that showing a font does not fire the change handlers and reapply it to the
    // element.
    const QSignalBlocker a(FontCombo), b(FontSizeCombo);
    FontCombo->setCurrentFont(f);
    FontSizeCombo->setEditText(QString::number(f.pointSize()));
}

// An element whose font no longer lets its sample caption, or the widest abbreviation it shows in
// this data set, show whole grows to hold it, and the sample cell grows with it, keeping the four
// pixels the default layouts leave around their elements: the grids and the prints lay the cell
// out from these sizes, and a box sized for a smaller font cuts every text ("AS" for ASIG, "MU0"
// for MU01). A smaller font keeps the size the user gave.
void TFormConfCelda::CrecerConTexto(int i)
{
    constexpr int Margen = 4;
    QLabel *e = Elementos[i];
    QSize texto = e->sizeHint();
    // The width needed is the larger of the caption's size hint and the widest abbreviation the
    // code shows, plus the frame on both sides.
    texto.rwidth() = std::max(texto.width(), AnchoAbreviaturas(TagElemento[i], e->font()) + 2 * e->frameWidth());
    const QRect antes = e->geometry();
    QRect g = antes;
    // Sizes only grow, and never past PosicionElementoMaxima measured from the element's own left
    // or top.
    g.setWidth(std::max(g.width(), std::min(texto.width(), PosicionElementoMaxima - g.left())));
    g.setHeight(std::max(g.height(), std::min(texto.height(), PosicionElementoMaxima - g.top())));
    e->setGeometry(g);
    RectPropio[i] = g;
    // When it now covers an element that stood to its right on the same line, the elements on its
    // right move over by what it gained, keeping their gaps.
    const int gana = g.width() - antes.width();
    // An element that began to the right of the old right edge and shares some of this element's
    // rows.
    const auto aLaDerecha = [&](const QRect &o) {
        return o.left() > antes.right() && o.top() <= g.bottom() && o.bottom() >= g.top();
    };
    // The others shift only when the growth actually reached one of them; growth into empty space
    // moves nothing.
    bool cubre = false;
    for (int k = 0; k < MaxElementosCelda; ++k)
        if (k != i && !Elementos[k]->isHidden() && aLaDerecha(Elementos[k]->geometry()) &&
            Elementos[k]->geometry().left() <= g.right())
            cubre = true;
    int derecha = g.right(), abajo = g.bottom();
    for (int k = 0; k < MaxElementosCelda; ++k) {
        QLabel *otro = Elementos[k];
        if (k == i || otro->isHidden()) continue;
        QRect o = otro->geometry();
        if (cubre && aLaDerecha(o)) {
            // Moved by the width gained, kept so its right edge stays within
            // PosicionElementoMaxima.
            o.moveLeft(std::min(o.left() + gana, PosicionElementoMaxima - o.width()));
            otro->setGeometry(o);
            RectPropio[k] = o;
        }
        derecha = std::max(derecha, o.right());
        abajo = std::max(abajo, o.bottom());
    }
    // The cell grows to one past the furthest edge plus the margin, capped, and never shrinks
    // here: a furthest right edge of 145 makes a 140-wide cell 150 wide.
    const int ancho = std::max(PanelCelda->width(), std::min(derecha + 1 + Margen, AnchoCeldaMaximo));
    const int alto = std::max(PanelCelda->height(), std::min(abajo + 1 + Margen, AltoLineaMaximo));
    if (ancho != PanelCelda->width() || alto != PanelCelda->height()) {
        PanelCelda->resize(ancho, alto);
        LienzoCelda->setMinimumSize(std::max(LienzoCelda->minimumWidth(), ancho + 20),
                                    std::max(LienzoCelda->minimumHeight(), alto + 20));
    }
    // Fits every element into the cell, whose size may have been capped.
    MeterElementos();
}

void TFormConfCelda::FontComboChange()
{
    // Font changes apply only to the selected element; when the cell or nothing is selected, they
    // are ignored.
    const int i = IndiceElemento(SizeControl1->Objetivo());
    if (i < 0 || TagElemento[i] == 0) return;
    QFont f = Elementos[i]->font();
    f.setFamily(FontCombo->currentFont().family());
    Elementos[i]->setFont(f);
    CrecerConTexto(i);
    SizeControl1->Actualizar();
}

void TFormConfCelda::FontSizeComboChange()
{
    const int i = IndiceElemento(SizeControl1->Objetivo());
    if (i < 0 || TagElemento[i] == 0) return;
    const int tamano = TamanoInicial(FontSizeCombo->currentText());
    if (tamano <= 0) return;   // a text without a size leaves the size as it was
    QFont f = Elementos[i]->font();
    f.setPointSize(tamano);
    Elementos[i]->setFont(f);
    CrecerConTexto(i);
    SizeControl1->Actualizar();
}

void TFormConfCelda::BFuente0Click()
{
    const int i = IndiceElemento(SizeControl1->Objetivo());
    if (i < 0 || TagElemento[i] == 0) return;
    bool aceptado = false;
    // aceptado stays false when the font dialog is cancelled, and then nothing changes.
    const QFont f = QFontDialog::getFont(&aceptado, Elementos[i]->font(), this);
    if (!aceptado) return;
    Elementos[i]->setFont(f);
    CrecerConTexto(i);
    MostrarFuente(f);
    SizeControl1->Actualizar();
}

void TFormConfCelda::BFuenteTextosClick()
{
    bool aceptado = false;
    const QFont f = QFontDialog::getFont(&aceptado, BFuenteTextos->font(), this);
    // Only the button's font changes; the text colour loaded from the settings is kept.
    if (aceptado) BFuenteTextos->setFont(f);
}

// --- Delete, defaults, store ------------------------------------------------------------------------

void TFormConfCelda::BBorrarClick()
{
    const int i = IndiceElemento(SizeControl1->Objetivo());
    if (i < 0) return;
    // The selection is dropped first so the handles do not stay on a hidden label.
    SizeControl1->PonerObjetivo(nullptr);
    Elementos[i]->hide();
    std::memset(copia_.CodigoElemento[i], 0, sizeof copia_.CodigoElemento[i]);
}

void TFormConfCelda::BDefectoClick()
{
    // Defaults go into the copy only; the caller's record changes only on OK.
    ConfVistaPorDefecto(copia_, vista_);
    CargarPanel(false);
}

void TFormConfCelda::BOKClick()
{
    TConfHorario &c = copia_;
    c.NumLineas = SpinNLin->value();
    c.AltoLinea = PanelCelda->height();
    c.AnchoCelda = PanelCelda->width();
    c.HoraDesde = SpinDesde->value();
    c.HoraHasta = SpinHasta->value();
    c.DibujarLineas = CBLineas->isChecked();
    c.Borrador = CBBorrador->isChecked();
    c.VerEnColor = CBColor->isChecked();
    c.Comentarios = CBComentarios->isChecked();
    c.ListaProf = CBListaProf->isChecked();
    c.TodasLasCeldas = CBRepEnCadaCelda->isChecked();
    c.UnoPorHoja = CBUnoSolo->isChecked();
    c.AcumularGrupos = CBAcumularGrupos->isChecked();
    c.FuenteTextos = FuenteCfg(BFuenteTextos->font(), colorTextos_);
    // Visible tagged elements are packed from slot 0 in slot order, so hidden slots leave no gap:
    // visible slots 0, 2 and 5 are stored as 0, 1 and 2.
    int n = 0;
    for (int i = 0; i < MaxElementosCelda; ++i) {
        QLabel *e = Elementos[i];
        if (e->isHidden() || TagElemento[i] == 0) continue;
        CopiarCodigo(c.CodigoElemento[n], CodigoElementoDe(TagElemento[i])->Codigo);
        const QRect g = e->geometry();
        // Stored as left, top and exclusive right and bottom, the form CargarPanel reads back.
        c.RectElemento[n] = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        c.FuenteElemento[n] = FuenteCfg(e->font(), ColorElemento[i]);
        ++n;
    }
    // Remaining slots get an empty code and the text font; their rectangles keep whatever they
    // held.
    for (; n < MaxElementosCelda; ++n) {
        std::memset(c.CodigoElemento[n], 0, sizeof c.CodigoElemento[n]);
        c.FuenteElemento[n] = c.FuenteTextos;
    }
    // The only place the caller's record is changed.
    conf_ = copia_;
    accept();
}

// --- The cell command of the solution frames ------------------------------------------------------

void ConfigurarCeldaMarco(TMarcoSoluc &marco)
{
    // A frame with no active settings opens nothing.
    if (!marco.ConfActiva) return;
    TFormConfCelda f(*marco.ConfActiva, marco.TipoVista(), &marco);
    // When a solutions window is installed, it translates the dialog's texts before it is shown.
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&f);
    f.exec();
}
