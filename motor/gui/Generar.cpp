/*
 * Builds the generation window over a TControlGenerar and keeps the two in step. The constructor
 * creates the two columns of components, wires their signals, and installs the controller's four
 * callbacks (AlRepintar, AlRefrescarCuadritos, AlContinuar, AlCerrar). It then shows everything
 * the controller holds and starts the timer if the controller asks for it. User input goes into
 * the controller's fields or click handlers, and the controller names what changed through
 * Repintar, which rewrites one label or reloads one part. Two flags guard this traffic: ocupado_
 * counts handlers inside which a run executes, and sincronizando_ marks the window's own writes so
 * their signals are not taken as user input.
 */
#include "motor/gui/Generar.h"

#include "motor/campos.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/gui/FormConfGenAv2.h"
#include "motor/gui/widgetsgen.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <initializer_list>
#include <vector>


namespace {

// The fixed size that the constructor gives the dialog; every geometry below is in absolute pixels
// inside it.
constexpr int AnchoForm = 714, AltoForm = 540;
// The overview grid lies centred in this area.
constexpr int AreaCuadritosX = 20, AreaCuadritosY = 380;
// Passed to ColorWindows to give the overview grid its background, which is also the colour of its
// empty cells.
constexpr int ColorFondoCuadritos = 14008331;
// The weight set's description box takes ArbolX and AnchoArbol too, so it lines up under the tree.
constexpr int ArbolX = 12, ArbolY = 12, AnchoArbol = 330;
constexpr int DerechaX = 372;   // left edge of the right-hand column
// The weight set's row, under the tree in advanced mode: its description as wide as the tree,
// so that a preset's description is read whole, and the navigator across the gutter.
constexpr int FilaConfGenY = 161;
// The session counters and the clocks start below that row.
constexpr int SesionesY = 192;

// Converts a caption written in code page 1252 (the \xE1 and \xF3 escapes in the literals) to a
// QString through DeCp1252.
QString T(const char *cp1252) { return DeCp1252(cp1252); }

// Each widget is created as a child of padre, so the parent deletes it, and its object name is the
// Latin-1 form of nombre.
template <class W>
W *Crear(QWidget *padre, const char *nombre, QRect geometria)
{
    auto *w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(geometria);
    return w;
}

QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto, QRect geometria)
{
    QLabel *l = Crear<QLabel>(padre, nombre, geometria);
    l->setText(T(texto));
    return l;
}

// With auto-default off, Enter in a spin box or the description box does not press whichever
// button has focus or comes first.
QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto, QRect geometria)
{
    QPushButton *b = Crear<QPushButton>(padre, nombre, geometria);
    b->setText(T(texto));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The value labels that the controller writes, with the member that holds each text.
struct TFormGenerar::EtiquetaValor {
    // Member pointers, applied with this->* in Repintar and MostrarEtiquetas, so one table serves
    // every label.
    Repintado destino;
    QLabel *TFormGenerar::*etiqueta;
};

// A new value label needs a row here, or Repintar falls through to MostrarTodo for it and
// MostrarEtiquetas never fills it.
const TFormGenerar::EtiquetaValor TFormGenerar::EtiquetasValor[] = {
    {Repintado::labMemDisp, &TFormGenerar::labMemDisp},
    {Repintado::labTotSes, &TFormGenerar::labTotSes},
    {Repintado::labActSes, &TFormGenerar::labActSes},
    {Repintado::labSinColSes, &TFormGenerar::labSinColSes},
    {Repintado::labPond, &TFormGenerar::labPond},
    {Repintado::labAlter, &TFormGenerar::labAlter},
    {Repintado::labContig, &TFormGenerar::labContig},
    {Repintado::labPrefer, &TFormGenerar::labPrefer},
    {Repintado::labProhib, &TFormGenerar::labProhib},
    {Repintado::labPot, &TFormGenerar::labPot},
    {Repintado::labTextoGen, &TFormGenerar::labTextoGen},
    {Repintado::labCombEncontradas, &TFormGenerar::labCombEncontradas},
};

// --- Creation -------------------------------------------------------------------------------------

TFormGenerar::TFormGenerar(TControlGenerar &control, QWidget *parent)
    : QDialog(parent), c_(control)
{
    // The order matters: Conectar needs the components to exist, and FormCreate shows the
    // controller's state only once the callbacks are installed.
    setObjectName(QStringLiteral("FormGenerar"));
    setWindowTitle(QStringLiteral("Generar"));
    setFixedSize(AnchoForm, AltoForm);
    CrearComponentes();
    Conectar();
    FormCreate();
}

// The callbacks capture this, so each is cleared so that the controller cannot call into a
// destroyed window.
TFormGenerar::~TFormGenerar()
{
    c_.AlRepintar = nullptr;
    c_.AlRefrescarCuadritos = nullptr;
    c_.AlCerrar = nullptr;
    c_.AlContinuar = nullptr;
}

void TFormGenerar::CrearComponentes()
{
    CrearColumnaIzquierda();
    CrearColumnaDerecha();
    // The timer is only created here; FormCreate starts it when the controller's Timer1 is set.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void TFormGenerar::CrearColumnaIzquierda()
{
    // The height of 177 holds only until MostrarArbol sets it from c_.AltoArbol.
    TreeCondiciones = Crear<QTreeWidget>(this, "TreeCondiciones", QRect(ArbolX, ArbolY, AnchoArbol, 177));
    TreeCondiciones->setHeaderHidden(true);
    TreeCondiciones->setColumnCount(1);
    TreeCondiciones->setIconSize(QSize(16, 16));

    wwDBEditConfGen = Crear<QLineEdit>(this, "wwDBEditConfGen", QRect(ArbolX, FilaConfGenY, AnchoArbol, 24));
    wwDBEditConfGen->setReadOnly(true);
    wwDBNavigatorConfGen = Crear<QWidget>(this, "wwDBNavigatorConfGen", QRect(DerechaX, FilaConfGenY, 104, 24));
    // Four 26-pixel buttons at x 0, 26, 52 and 78 fill the 104-pixel navigator exactly.
    const auto nav = [this](const char *nombre, Qt::ArrowType flecha, int x) {
        QToolButton *b = Crear<QToolButton>(wwDBNavigatorConfGen, nombre, QRect(x, 0, 26, 24));
        b->setArrowType(flecha);
        return b;
    };
    NavPrimero = nav("NavPrimero", Qt::UpArrow, 0);
    NavAnterior = nav("NavAnterior", Qt::LeftArrow, 26);
    NavSiguiente = nav("NavSiguiente", Qt::RightArrow, 52);
    NavUltimo = nav("NavUltimo", Qt::DownArrow, 78);

    LPotencia = Etiqueta(this, "LPotencia", "Potencia:", QRect(12, 198, 70, 20));
    labPot = Etiqueta(this, "labPot", "", QRect(84, 198, 40, 20));
    // The range 1 to 6 with single and page steps of 1 gives one position per tick, under the
    // caption's six digits.
    TrackBarPotencia = Crear<QSlider>(this, "TrackBarPotencia", QRect(130, 194, 200, 26));
    TrackBarPotencia->setOrientation(Qt::Horizontal);
    TrackBarPotencia->setRange(1, 6);
    TrackBarPotencia->setSingleStep(1);
    TrackBarPotencia->setPageStep(1);
    TrackBarPotencia->setTickPosition(QSlider::TicksBelow);
    TrackBarPotencia->setTickInterval(1);
    // Centred under the slider, a little wider than it and a line high: the spaces that set the
    // digits under the ticks are part of the caption.
    TrackBarPotenciaLabel1 = Etiqueta(this, "TrackBarPotenciaLabel1",
                                      "  1        2        3       4        5        6 ",
                                      QRect(120, 220, 220, 20));
    TrackBarPotenciaLabel1->setAlignment(Qt::AlignCenter);

    LTiempoLimite = Etiqueta(this, "LTiempoLimite", "Tiempo m\xE1ximo por sesi\xF3n (en minutos):",
                             QRect(12, 246, 262, 20));
    // A value of 0 means no time limit, as LSinLimite says.
    EdTiempoMaxSesion = Crear<QSpinBox>(this, "EdTiempoMaxSesion", QRect(280, 244, 62, 24));
    EdTiempoMaxSesion->setRange(0, 1000);
    LSinLimite = Etiqueta(this, "LSinLimite", "( 0 - Sin l\xEDmite de tiempo)", QRect(12, 266, 262, 18));
    LTiempoParada = Etiqueta(this, "LTiempoParada", "Tiempo de parada (en segundos):",
                             QRect(12, 292, 262, 20));
    EdTiempoParada = Crear<QSpinBox>(this, "EdTiempoParada", QRect(280, 290, 62, 24));
    EdTiempoParada->setRange(0, 1000);

    // The button takes what the check box does not need, up to the tree's right edge.
    CBGenAvanzada = Crear<QCheckBox>(this, "CBGenAvanzada", QRect(12, 324, 160, 22));
    CBGenAvanzada->setText(T("Generaci\xF3n avanzada"));
    BConfGenAv = Boton(this, "BConfGenAv", "Modificar &configuraciones", QRect(172, 322, 170, 26));
    LCombEncontradas = Etiqueta(this, "LCombEncontradas", "Combinaciones encontradas:",
                                QRect(12, 352, 184, 20));
    labCombEncontradas = Etiqueta(this, "labCombEncontradas", "", QRect(198, 352, 80, 20));

    // The grid's first geometry is the whole area; MostrarCuadritos moves and resizes it inside
    // that area from the controller's measures.
    DGCuadritos = Crear<TRejillaDibujo>(this, "DGCuadritos",
                                        QRect(AreaCuadritosX, AreaCuadritosY, 210, 141));
    DGCuadritos->Color = ColorWindows(ColorFondoCuadritos);
    DGCuadritos->DibujarCelda = [this](QPainter &p, int c, int f, const QRect &r) {
        DGCuadritosDrawCell(p, c, f, r);
    };
    // The frame is 2 pixels larger than the grid on each side (214 = 210 + 4). It is lowered so
    // the grid is drawn over it.
    auto *marco = Crear<QFrame>(this, "MarcoCuadritos",
                                QRect(AreaCuadritosX - 2, AreaCuadritosY - 2, 214, 145));
    marco->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    marco->lower();

    // A column just right of the grid, which ends at 20 + 210 = 230.
    const int x = 250;
    labPond = Etiqueta(this, "labPond", "", QRect(x, 384, 90, 16));
    labAlter = Etiqueta(this, "labAlter", "", QRect(x, 402, 90, 16));
    labContig = Etiqueta(this, "labContig", "", QRect(x, 420, 90, 16));
    labPrefer = Etiqueta(this, "labPrefer", "", QRect(x, 438, 90, 16));
    labProhib = Etiqueta(this, "labProhib", "", QRect(x, 456, 90, 16));
    // These five counters are drawn at 80% of the form's font size.
    for (QLabel *l : {labPond, labAlter, labContig, labPrefer, labProhib}) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.8);
        l->setFont(f);
    }
    LMemoriaOcupada = Etiqueta(this, "LMemoriaOcupada", "Memoria ocupada:", QRect(250, 480, 120, 18));
    labMemDisp = Etiqueta(this, "labMemDisp", "", QRect(250, 498, 110, 18));
}

void TFormGenerar::CrearColumnaDerecha()
{
    fcLabel2 = Etiqueta(this, "fcLabel2", "SELTAVIO A-9", QRect(DerechaX, 8, 330, 30));
    QFont marca = fcLabel2->font();
    marca.setPointSizeF(marca.pointSizeF() * 1.6);
    marca.setBold(true);
    marca.setItalic(true);
    fcLabel2->setFont(marca);
    fcLabel2->setAlignment(Qt::AlignCenter);

    // The banner needs auto-fill for the palette's Window colour to be painted behind the text.
    // The monospace style hint picks a fixed-pitch font when Courier New is absent.
    labTextoGen = Etiqueta(this, "labTextoGen", "", QRect(DerechaX, 44, 330, 112));
    labTextoGen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labTextoGen->setAlignment(Qt::AlignCenter);
    labTextoGen->setWordWrap(true);
    QFont banner(QStringLiteral("Courier New"));
    banner.setStyleHint(QFont::Monospace);
    banner.setPointSize(11);
    banner.setBold(true);
    labTextoGen->setFont(banner);
    labTextoGen->setAutoFillBackground(true);
    QPalette pal = labTextoGen->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    labTextoGen->setPalette(pal);

    LSesiones = Etiqueta(this, "LSesiones", "SESIONES:", QRect(DerechaX, SesionesY, 100, 20));
    QFont negrita = LSesiones->font();
    negrita.setBold(true);
    LSesiones->setFont(negrita);
    LTotal = Etiqueta(this, "LTotal", "Total:", QRect(390, SesionesY + 22, 90, 20));
    labTotSes = Etiqueta(this, "labTotSes", "", QRect(480, SesionesY + 22, 80, 20));
    LActual = Etiqueta(this, "LActual", "Actual:", QRect(390, SesionesY + 42, 90, 20));
    labActSes = Etiqueta(this, "labActSes", "", QRect(480, SesionesY + 42, 80, 20));
    LSinColocar = Etiqueta(this, "LSinColocar", "Sin colocar:", QRect(390, SesionesY + 62, 90, 20));
    labSinColSes = Etiqueta(this, "labSinColSes", "", QRect(480, SesionesY + 62, 80, 20));
    for (QLabel *l : {labTotSes, labActSes, labSinColSes}) {
        l->setFont(negrita);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The clocks hold no time of their own; each paint reads the controller's clock through these
    // lambdas, and Timer1Timer repaints them every tick.
    OvcClockTotal = Crear<TRelojGen>(this, "OvcClockTotal", QRect(402, SesionesY + 96, 110, 110));
    OvcClockSesion = Crear<TRelojGen>(this, "OvcClockSesion", QRect(562, SesionesY + 96, 110, 110));
    OvcClockTotal->Segundos = [this] { return c_.OvcClockTotal.Segundos(); };
    OvcClockSesion->Segundos = [this] { return c_.OvcClockSesion.Segundos(); };
    // The label copies its text during the call, so texto can be reused for the second caption.
    std::string texto = Traducir("STiempoTotal", "Tiempo total", BufferMensaje);
    LTiempoTotal = Etiqueta(this, "LTiempoTotal", texto.c_str(), QRect(382, SesionesY + 208, 150, 18));
    texto = Traducir("STiempoSesActual", "Tiempo sesi\xF3n actual", BufferMensaje);
    LTiempoSesActual = Etiqueta(this, "LTiempoSesActual", texto.c_str(), QRect(542, SesionesY + 208, 150, 18));
    LTiempoTotal->setAlignment(Qt::AlignCenter);
    LTiempoSesActual->setAlignment(Qt::AlignCenter);

    // "&Generar" and "&Parar" share a place, as do "S&altar Sesi\xF3n" and "&Salir": the two of a
    // place are never shown together.
    BGenerar = Boton(this, "BGenerar", "&Generar", QRect(400, 490, 130, 32));
    BParar = Boton(this, "BParar", "&Parar", QRect(400, 490, 130, 32));
    BSigSes = Boton(this, "BSigSes", "S&altar Sesi\xF3n", QRect(550, 490, 130, 32));
    BSalir = Boton(this, "BSalir", "&Salir", QRect(550, 490, 130, 32));
}

void TFormGenerar::Conectar()
{
    // The four buttons only forward to the controller; Timer1 ticks go the same way.
    connect(BGenerar, &QPushButton::clicked, this, &TFormGenerar::BGenerarClick);
    connect(BParar, &QPushButton::clicked, this, &TFormGenerar::BPararClick);
    connect(BSigSes, &QPushButton::clicked, this, &TFormGenerar::BSigSesClick);
    connect(BSalir, &QPushButton::clicked, this, &TFormGenerar::BSalirClick);
    connect(Timer1, &QTimer::timeout, this, &TFormGenerar::Timer1Timer);
    connect(CBGenAvanzada, &QCheckBox::toggled, this, &TFormGenerar::CBGenAvanzadaClick);
    connect(BConfGenAv, &QPushButton::clicked, this, &TFormGenerar::BConfGenAvClick);
    connect(TreeCondiciones, &QTreeWidget::itemChanged, this, &TFormGenerar::ItemCambiado);
    // These three write the controller's fields directly. The sincronizando_ guard keeps
    // MostrarParametros, which loads the controller's values into the widgets, from counting as
    // user input.
    connect(TrackBarPotencia, &QSlider::valueChanged, this, [this](int v) {
        if (!sincronizando_) c_.TrackBarPotencia = v;
    });
    connect(EdTiempoMaxSesion, &QSpinBox::valueChanged, this, [this](int v) {
        if (!sincronizando_) c_.EdTiempoMaxSesion = v;
    });
    connect(EdTiempoParada, &QSpinBox::valueChanged, this, [this](int v) {
        if (!sincronizando_) c_.EdTiempoParada = v;
    });
    // The captureless lambdas convert to the plain function pointer that Navegar takes.
    connect(NavPrimero, &QToolButton::clicked, this, [this] { Navegar([](TTabla &t) { t.First(); }); });
    connect(NavAnterior, &QToolButton::clicked, this, [this] { Navegar([](TTabla &t) { t.Prior(); }); });
    connect(NavSiguiente, &QToolButton::clicked, this, [this] { Navegar([](TTabla &t) { t.Next(); }); });
    connect(NavUltimo, &QToolButton::clicked, this, [this] { Navegar([](TTabla &t) { t.Last(); }); });

    c_.AlRepintar = [this](Repintado componente) { Repintar(componente); };
    c_.AlRefrescarCuadritos = [this] { RefrescarCuadritos(); };
    // The timer's continuation of a paused run comes back through the event queue: run inside the
    // tick, it would keep the timer from ticking, the clocks still, until the run stops again.
    // Pressed when it arrives only if the pause is still as the timer left it (not closed, not
    // stopped, not continued or ended by the user meanwhile).
    c_.AlContinuar = [this] {
        // A single-shot with this as context is dropped if the form is destroyed before the queue
        // reaches it.
        QTimer::singleShot(0, this, [this] {
            if (c_.Cerrado || EnEjecucion() || MarcaPausa != 0 || ParadoPorUsuario != 0 || EstadoGen != GenParar ||
                !c_.BGenerar)
                return;
            BGenerarClick();
        });
    };
    // Stopping the timer first keeps a tick from reaching the controller while exec returns.
    c_.AlCerrar = [this] {
        Timer1->stop();
        done(QDialog::Rejected);
    };
}

// The controller has run the creation (labels, tree, run state, clocks, overview rows, weight
// set); the window shows the result and starts its timer.
void TFormGenerar::FormCreate()
{
    // The labels, buttons, parameters and tree are filled before the grid is measured and placed.
    MostrarTodo();
    MostrarCuadritos();
    if (c_.Timer1) Timer1->start();
}

// The controller's close reads the parameters back and then closes the window (AlCerrar).
void TFormGenerar::FormClose()
{
    // The already-closed case calls QDialog::reject directly, because the overridden reject would
    // call FormClose again. Otherwise the controller's Cerrar ends in AlCerrar, which ends exec.
    Timer1->stop();
    if (c_.Cerrado) QDialog::reject();
    else c_.Cerrar(mrCancel);
}

// Ignoring the event keeps the window open while ocupado_ is above zero.
void TFormGenerar::closeEvent(QCloseEvent *e)
{
    if (EnEjecucion()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);   // runs reject()
}

void TFormGenerar::reject()
{
    // Escape or the window's close button: refused while a run is busy.
    if (EnEjecucion()) return;
    FormClose();
}

// --- Buttons and timer ------------------------------------------------------------------------------

void TFormGenerar::BGenerarClick()
{
    // A click that arrives while a run pumps events would start a second run inside the first.
    if (EnEjecucion()) return;
    // A counter rather than a flag, because handlers nest: a timer tick can arrive while a run
    // started here pumps events, and each handler must undo only its own increment.
    ++ocupado_;
    c_.BGenerarClick();
    --ocupado_;
}

// Stop and skip are not guarded: they have to act on the run that is executing.
void TFormGenerar::BPararClick() { c_.BPararClick(); }

void TFormGenerar::BSigSesClick() { c_.BSigSesClick(); }

void TFormGenerar::BSalirClick()
{
    // The timer stops before the controller handles the exit, so no tick reaches it meanwhile.
    if (EnEjecucion()) return;
    Timer1->stop();
    c_.BSalirClick();
}

void TFormGenerar::Timer1Timer()
{
    // A tick counts as busy because a paused run can continue inside the controller's tick. The
    // clocks are repainted after it, with the new seconds.
    ++ocupado_;
    c_.Timer1Timer();
    --ocupado_;
    OvcClockTotal->update();
    OvcClockSesion->update();
}

void TFormGenerar::CBGenAvanzadaClick()
{
    // MostrarParametros's setChecked emits toggled; the guard drops that echo.
    if (sincronizando_) return;
    c_.MarcarGenAvanzada(CBGenAvanzada->isChecked());
    // The tree and the advanced controls change with the mode, so both are shown again.
    MostrarArbol();
}

void TFormGenerar::BConfGenAvClick()
{
    // The editor opens only over an active table, and it may change the rows. The current set is
    // shown again after the controller's own handling.
    if (c_.TablaConfGen && c_.TablaConfGen->Active())
        AbrirEditorConfGenAv2(this, *c_.TablaConfGen, TraducirVentana);
    c_.BConfGenAvClick();
    MostrarConjuntoPesos();
}

void TFormGenerar::Navegar(void (*mover)(TTabla &))
{
    TTabla *t = c_.TablaConfGen;
    // Nothing moves without an open table; otherwise the redisplay also re-enables the arrows for
    // the new position.
    if (!t || !t->Active()) return;
    mover(*t);
    MostrarConjuntoPesos();
}

void TFormGenerar::RefrescarCuadritos()
{
    // A hidden grid, which MostrarCuadritos hides when its measures are zero, is not repainted.
    if (DGCuadritos->isVisible()) DGCuadritos->update();
}

// --- Showing what the controller holds ---------------------------------------------------------------

void TFormGenerar::Repintar(Repintado componente)
{
    // A value label is rewritten alone and the search stops. For example, Repintado::labPot sets
    // labPot to the controller's text for labPot. Any other value goes to the switch.
    for (const EtiquetaValor &e : EtiquetasValor)
        if (componente == e.destino) {
            (this->*e.etiqueta)->setText(DeCp1252(*c_.TextoEtiqueta(componente)));
            return;
        }
    switch (componente) {
    case Repintado::Botones: MostrarBotones(); break;
    case Repintado::TreeCondiciones: MostrarArbol(); break;
    case Repintado::CBGenAvanzada: MostrarParametros(); break;
    default: MostrarTodo(); break;
    }
}

void TFormGenerar::MostrarTodo()
{
    MostrarEtiquetas();
    MostrarBotones();
    MostrarParametros();
    MostrarArbol();
    MostrarConjuntoPesos();
}

void TFormGenerar::MostrarEtiquetas()
{
    for (const EtiquetaValor &e : EtiquetasValor)
        (this->*e.etiqueta)->setText(DeCp1252(*c_.TextoEtiqueta(e.destino)));
}

void TFormGenerar::MostrarBotones()
{
    // Each pair that shares a place is told apart only by these flags, so the controller decides
    // which of the two shows.
    BGenerar->setVisible(c_.BGenerar);
    BParar->setVisible(c_.BParar);
    BSigSes->setVisible(c_.BSigSes);
    BSalir->setVisible(c_.BSalir);
}

void TFormGenerar::MostrarParametros()
{
    // Every setter below emits a signal; the flag keeps the handlers from writing the values back
    // or calling MarcarGenAvanzada.
    sincronizando_ = true;
    TrackBarPotencia->setValue(c_.TrackBarPotencia);
    EdTiempoMaxSesion->setValue(c_.EdTiempoMaxSesion);
    EdTiempoParada->setValue(c_.EdTiempoParada);
    CBGenAvanzada->setChecked(c_.CBGenAvanzada);
    sincronizando_ = false;
}

void TFormGenerar::MostrarConjuntoPesos()
{
    TTabla *t = c_.TablaConfGen;
    // An empty or closed table gives an empty box and all four arrows disabled.
    const bool hay = t && t->Active() && !t->IsEmpty();
    wwDBEditConfGen->setText(hay ? DeCp1252(t->FieldByName(campo::DESCRIP)->AsString()) : QString());
    // Without this, a description longer than the box would show its end rather than its start.
    wwDBEditConfGen->setCursorPosition(0);
    // A description longer than the box (the strong presets') is read whole under the mouse.
    wwDBEditConfGen->setToolTip(wwDBEditConfGen->text());
    // The arrows that would not move are off, so that they are drawn greyed.
    const bool alPrincipio = !hay || t->RecNo() <= 1;
    const bool alFinal = !hay || t->RecNo() >= t->RecordCount();
    for (QToolButton *b : {NavPrimero, NavAnterior}) b->setEnabled(!alPrincipio);
    for (QToolButton *b : {NavSiguiente, NavUltimo}) b->setEnabled(!alFinal);
}

void TFormGenerar::MostrarCuadritos()
{
    // The grid sits at the area origin offset by izquierda and arriba, sized ancho by alto, and it
    // is hidden when either size is zero.
    const TMedidasCuadritos &m = c_.Cuadritos;
    DGCuadritos->RowCount = m.filas;
    DGCuadritos->ColCount = m.columnas;
    DGCuadritos->setGeometry(AreaCuadritosX + m.izquierda, AreaCuadritosY + m.arriba, m.ancho, m.alto);
    DGCuadritos->setVisible(m.ancho > 0 && m.alto > 0);
}

// --- The conditions tree -----------------------------------------------------------------------------

void TFormGenerar::MostrarArbol()
{
    // The advanced engine's controls take the room the simple tree leaves.
    for (QWidget *w : std::initializer_list<QWidget *>{BConfGenAv, LCombEncontradas, labCombEncontradas,
                                                       wwDBEditConfGen, wwDBNavigatorConfGen})
        w->setVisible(c_.ControlesAvanzados);
    // The tree's height comes from the controller, so it gives way to the advanced controls when
    // they are shown.
    TreeCondiciones->setFixedHeight(c_.AltoArbol);

    // The flag covers the whole rebuild, so itemChanged signals from setText and setCheckState are
    // ignored.
    sincronizando_ = true;
    TreeCondiciones->clear();
    // A depth-first walk with an explicit stack pairs each new item with its node. Each item is
    // appended under its parent in Hijos order, so item positions match node indices, which
    // NodoDeItem relies on.
    std::vector<std::pair<QTreeWidgetItem *, const TNodoArbol *>> pendientes;
    for (const TNodoArbol &n : c_.TreeCondiciones) {
        auto *item = new QTreeWidgetItem(TreeCondiciones);
        pendientes.emplace_back(item, &n);
    }
    while (!pendientes.empty()) {
        auto [item, nodo] = pendientes.back();
        pendientes.pop_back();
        MostrarNodo(item, *nodo);
        for (const TNodoArbol &h : nodo->Hijos) pendientes.emplace_back(new QTreeWidgetItem(item), &h);
    }
    // Expansion after every item exists, so a parent expands with its children in place.
    std::vector<QTreeWidgetItem *> items;
    // A second pass, because an item's expansion only takes effect once its children exist.
    for (int i = 0; i < TreeCondiciones->topLevelItemCount(); ++i) items.push_back(TreeCondiciones->topLevelItem(i));
    while (!items.empty()) {
        QTreeWidgetItem *it = items.back();
        items.pop_back();
        // Items that map back to no node keep their default expansion.
        if (const TNodoArbol *n = NodoDeItem(it)) it->setExpanded(n->Expandido);
        for (int i = 0; i < it->childCount(); ++i) items.push_back(it->child(i));
    }
    sincronizando_ = false;
}

void TFormGenerar::MostrarNodo(QTreeWidgetItem *item, const TNodoArbol &nodo)
{
    // The flag is saved and restored because MostrarNodo runs both inside MostrarArbol (flag set)
    // and from the check handlers (flag clear).
    const bool antes = sincronizando_;
    sincronizando_ = true;
    item->setText(0, DeCp1252(nodo.Texto));
    const auto &imagenes = ImageListGen();
    // An index outside the image list clears the icon rather than reading past the list.
    if (nodo.ImageIndex >= 0 && nodo.ImageIndex < NumImagenesGen)
        item->setIcon(0, QIcon(imagenes[nodo.ImageIndex]));
    else
        item->setIcon(0, QIcon());
    // A node without a box also has its check-state data cleared, so no box is drawn for it.
    if (nodo.TipoCasilla != CasillaNinguna) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, nodo.Marcado ? Qt::Checked : Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
    sincronizando_ = antes;
}

TNodoArbol *TFormGenerar::NodoDeItem(QTreeWidgetItem *item)
{
    // The path of positions from the top of the tree down to the item.
    std::vector<int> ruta;
    for (QTreeWidgetItem *it = item; it; it = it->parent())
        ruta.push_back(it->parent() ? it->parent()->indexOfChild(it)
                                    : TreeCondiciones->indexOfTopLevelItem(it));
    TArbolNodos *nivel = &c_.TreeCondiciones;
    TNodoArbol *nodo = nullptr;
    for (auto i = ruta.rbegin(); i != ruta.rend(); ++i) {
        if (*i < 0 || *i >= static_cast<int>(nivel->size())) return nullptr;
        nodo = &(*nivel)[*i];
        nivel = &nodo->Hijos;
    }
    return nodo;
}

void TFormGenerar::ItemCambiado(QTreeWidgetItem *item, int)
{
    if (sincronizando_) return;
    TNodoArbol *nodo = NodoDeItem(item);
    // Items with no node or no box are ignored.
    if (!nodo || nodo->TipoCasilla == CasillaNinguna) return;
    const bool marcado = item->checkState(0) == Qt::Checked;
    // Radio behaviour applies only to items with a parent; a top-level radio item is stored like a
    // check box.
    if (nodo->TipoCasilla == CasillaRadio && item->parent()) {
        // A radio item is checked by choosing it; clicking a checked one leaves it checked.
        if (marcado) TreeCondicionesToggleCheckbox(item);
        else MostrarNodo(item, *nodo);
        return;
    }
    // A plain check box stores the user's state into the node.
    nodo->Marcado = marcado;
}

void TFormGenerar::TreeCondicionesToggleCheckbox(QTreeWidgetItem *item)
{
    QTreeWidgetItem *padre = item ? item->parent() : nullptr;
    // The criterion is the parent's node; without a parent there is nothing to choose among.
    TNodoArbol *criterio = padre ? NodoDeItem(padre) : nullptr;
    if (!criterio) return;
    // The controller updates the criterion and its options by the option's index. The display is
    // then rebuilt from the nodes, bounded by both the item count and the node count.
    c_.TreeCondicionesToggleCheckbox(*criterio, padre->indexOfChild(item));
    // The criterion shows its option's image; its siblings are cleared.
    MostrarNodo(padre, *criterio);
    for (int i = 0; i < padre->childCount() && i < static_cast<int>(criterio->Hijos.size()); ++i)
        MostrarNodo(padre->child(i), criterio->Hijos[i]);
}

// --- The occupancy overview ----------------------------------------------------------------------------

void TFormGenerar::DGCuadritosDrawCell(QPainter &p, int columna, int fila, const QRect &rect)
{
    // The brush carries over between cells: a row's first cell takes the brush left by the
    // previous row's last cell. This works because cells are painted row by row, left to right,
    // from cell (0,0), where the brush is reset.
    if (columna == 0 && fila == 0) pincel_ = DGCuadritos->Color;
    // Example: with UsarMediasHoras false, column 3 reads week cell 6, so each column shows every
    // other cell.
    const int celda = UsarMediasHoras ? columna : 2 * columna;
    int s = -1;
    // FilasVista maps a row to a group index. A row, cell or group out of range, or a group
    // without Ocupacion, leaves s at -1.
    if (fila >= 0 && fila < static_cast<int>(c_.FilasVista.size()) && celda >= 0 &&
        celda < NumCeldasSemana) {
        const int g = c_.FilasVista[fila];
        if (g >= 0 && g < MaxGrupos && Grupos[g].Ocupacion) s = Grupos[g].Ocupacion[celda];
    }
    // An unoccupied cell (-1) and any session number past UltimaSesion are painted in the
    // background colour.
    if (s < 0 || s > UltimaSesion) {
        pincel_ = DGCuadritos->Color;
    } else {
        // A session without a subject name takes the colour of the cell before it.
        const int n = Sesiones[s].NomAsig;
        if (n != NINGUNO && n >= 0 && n < MaxNomAsig) pincel_ = ColorWindows(NomAsigs[n].COLORFONDO);
    }
    p.fillRect(rect, pincel_);
}

// --- Showing the dialog of a run ---------------------------------------------------------------------

void MostrarDialogoGenerar(TControlGenerar &control, QWidget *owner,
                           const std::function<void(QWidget *)> &traducir)
{
    // The form lives on the stack, so its destructor, which clears the controller's callbacks,
    // runs as soon as exec returns.
    TFormGenerar form(control, owner);
    // TraducirVentana is stored for the editor that BConfGenAvClick opens; traducir itself also
    // translates this form before it is shown.
    form.TraducirVentana = traducir;
    if (traducir) traducir(&form);
    form.exec();
}
