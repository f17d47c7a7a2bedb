#include "principal/gui/Main.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/MarcoDatos.h"
#include "informes/gui/ImprimirHorarios.h"
#include "informes/gui/ImprimirListas.h"
#include "intercambio/gui/Planti.h"

#include "datos/Error.h"
#include "motor/conexiones.h"
#include "motor/generacion.h"
#include "motor/gui/FormConfGenAv2.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/controlgen.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/mensajesqt.h"
#include "plataforma/gui/progresoqt.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "principal/gui/FabricaMarcos.h"
#include "principal/gui/MainSoluciones.h"
#include "principal/gui/TraducirForm.h"
#include "principal/gui/escritorio.h"
#include "principal/historia.h"
#include "principal/idiomas.h"
#include "principal/respaldo.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/tablastrabajo.h"
#include "soluciones/diario.h"
#include "soluciones/gui/DialogosSoluciones.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iterator>

namespace {

// Where the user left each floating solution frame, while the program runs.
QRect GeometriaMarcoFlotante[NumMarcosSoluc];

// A new floating frame opens beside the main window where the screen has room for it, else over
// its right half, and never over its menu and tool bar.
QRect SitioMarcoFlotante(const QMainWindow &principal, QSize tamano, int orden)
{
    const QRect ventana = principal.frameGeometry();
    const QScreen *pantalla = principal.screen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : ventana;
    const int paso = 30 * (orden - 1);
    QPoint p(ventana.right() + 1 + paso, ventana.top() + paso);
    if (p.x() + tamano.width() > libre.right()) p.setX(std::max(libre.left(), ventana.right() - tamano.width() - paso));
    // Room for the frame's own title bar, which the window manager adds above it.
    constexpr int decoracion = 40;
    const int bajoBarras = principal.geometry().top() + principal.centralWidget()->geometry().top() + decoracion;
    p.setY(std::max(p.y(), bajoBarras + paso));
    if (p.y() + tamano.height() > libre.bottom()) p.setY(std::max(libre.top(), libre.bottom() - tamano.height()));
    return QRect(p, tamano);
}

} // namespace

TMainForm *MainForm = nullptr;
QPointer<TMarcoDatosBase> MarcoDatos;
QPointer<TMarcoSolucBase> ListaMarcoSoluc[NumMarcosSoluc];
QPointer<TMarcoSolucBase> MarcoSoluc;
QPointer<QWidget> FormBuscar, FormPref, FormColorNomAsg, FormDistriConex, FormInfoSesion;

namespace {

constexpr int ColorVentana = 11310206;
constexpr int ColorBarra = 12961221;
constexpr int ColorPaneles = 14734780;
constexpr int AltoBarra = 38;
constexpr int AnchoSeparador = 6;
constexpr int MsIntervaloOcioso = 500;

QString T(const char *cp1252) { return DeCp1252(cp1252); }

void Colorear(QWidget *w, int colorWindows)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColorWindows(colorWindows));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFrame *Panel(QWidget *padre, const char *nombre, int color)
{
    auto *f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    Colorear(f, color);
    return f;
}

// A tool-bar button with a picture: the first of `iconos` (standard names) that the icon theme
// has, else Qt's `alternativo`.
QToolButton *Boton(QFrame *panel, const char *nombre, const char *pista,
                   std::initializer_list<const char *> iconos, QStyle::StandardPixmap alternativo)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoRaise(true);
    b->setFixedSize(33, 33);
    b->setIconSize(QSize(24, 24));
    b->setIcon(IconoTema(iconos, alternativo, panel->style()));
    PonerPista(b, pista);
    panel->layout()->addWidget(b);
    return b;
}

QFrame *PanelBarra(QWidget *barra, const char *nombre, int ancho)
{
    QFrame *f = Panel(barra, nombre, ColorBarra);
    f->setFrameShape(QFrame::StyledPanel);
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(1);
    if (ancho > 0) f->setFixedWidth(ancho);
    barra->layout()->addWidget(f);
    return f;
}

// The path without the extension, lower-cased; `nombre` gets the name without folder and
// extension.
std::string RutaSinExtension(const std::string &ruta, std::string &nombre)
{
    size_t barra = ruta.find_last_of("/\\:");
    size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
    size_t punto = ruta.find_last_of('.');
    size_t finNombre = (punto == std::string::npos || punto < inicioNombre) ? ruta.size() : punto;
    nombre = ruta.substr(inicioNombre, finNombre - inicioNombre);
    return texto::MinusculasUtf8(ruta.substr(0, finNombre));
}

} // namespace

// A hint "short|long": the short part is the tooltip, the long part goes to the status line.
// Without a bar both are the whole text.
void PonerPista(QObject *o, const char *pista)
{
    if (!pista) return;
    QString p = T(pista);
    QString corta = p.section(QLatin1Char('|'), 0, 0);
    QString larga = p.contains(QLatin1Char('|')) ? p.section(QLatin1Char('|'), 1, 1) : p;
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setToolTip(corta);
        a->setStatusTip(larga);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setToolTip(corta);
        w->setStatusTip(larga);
    }
}

// --- Construction -------------------------------------------------------------------------------

class TMainForm::Oyentes : public Instalada<OyenteConfig>,
                           public Instalada<OyenteHistoria>,
                           public Instalada<OyenteLectura> {
public:
    explicit Oyentes(TMainForm &f) : f_(f) {}
    void AlLeerConfig(int) override { f_.AplicarConfig(); }
    void AlActualizarHistoria() override { f_.ReconstruirMenusHistoria(); }
    void AlLeerArchivoDatos() override
    {
        f_.ActualizarTitulo();
        f_.OvcMeter1->setValue(0);
        f_.MReorganizarAutomat->setChecked(ReorganizarAutomat != 0);
    }

private:
    TMainForm &f_;
};

class TMainForm::ServiciosGen : public Instalada<ServiciosGeneracion> {
public:
    explicit ServiciosGen(TMainForm &f) : f_(f) {}
    void MostrarDialogo(TControlGenerar &control) override
    {
        MostrarDialogoGenerar(control, &f_, [this](QWidget *form) { f_.TraducirForm(form); });
    }
    void AbrirMarcoSoluc() override { f_.AbrirMarcoSoluc(); }
    bool HayMarcoSoluc() override
    {
        return std::any_of(std::begin(f_.MarcoSolucUsado), std::end(f_.MarcoSolucUsado),
                           [](int usado) { return usado != 0; });
    }
    void MostrarIncidencias() override
    {
        MostrarFormIncidencias(&f_, CarpetaTrabajo, [this](QWidget *form) { f_.TraducirForm(form); });
    }
    void ActualizarTitulo() override { f_.ActualizarTitulo(); }
    void SalvarDatos() override { f_.MSalvarDatosClick(); }
    void MostrarMarcoDatos(int modo) override { f_.MostrarMarcoDatos(modo); }
    void Pitido() override { QApplication::beep(); }
    void Imprimir() override { f_.FilePrint(); }
    void RefrescarMarcoSoluc() override
    {
        // The run replaced the solution: the move journal no longer describes it.
        Diario.Vaciar();
        if (MarcoSoluc) MarcoSoluc->RefrescarMarcoSoluc();
    }

private:
    TMainForm &f_;
};

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    MainForm = this;
    ventanaSoluciones_ = std::make_unique<TVentanaSoluciones>(*this);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Seltavio"));
    resize(1220, 576);
    Colorear(this, ColorVentana);

    PrepararTemaIconos();
    CrearMenus();
    BarraMenus = new QWidget(this);
    auto *lm = new QVBoxLayout(BarraMenus);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->setSpacing(0);
    lm->addWidget(MenuInicio);
    lm->addWidget(MenuDatos);
    setMenuWidget(BarraMenus);
    PonerMenu(MenuInicio);

    CrearPaneles();
    CrearBarraEstado();
    Conectar();
    InstalarServiciosGeneracion();

    mensajes_ = std::make_unique<MensajesQt>(this);
    if (!Instalado<ProveedorMensajes>()) instalacionMensajes_.emplace(mensajes_.get());
    progreso_ = std::make_unique<ProgresoQt>(PanelEstado0, OvcMeter1);
    if (!Instalado<ProveedorProgreso>()) instalacionProgreso_.emplace(progreso_.get());
    dialogosSoluciones_ = std::make_unique<TDialogosSoluciones>(TEntornoDialogos{
        this, [this](QWidget *form) { TraducirForm(form); }, [this] { MSalvarestadoactualClick(); },
        [this](const std::string &texto) {
            PanelEstado0->setText(DeCp1252(texto));
            PanelEstado0->repaint();
        }});

    FormCreate();
    ValoresIniciales();
    ventanaDatos_ = NuevaVentanaDatos(*this);
}

TMainForm::~TMainForm()
{
    // Focus moves while the frames and widgets go; by then no handler of this window may run.
    disconnect(conexionFoco_);
    // Frames go first, while the window is whole, so their slots are not cleared from a half-
    // destroyed window.
    for (auto &marco : ListaMarcoSoluc) {
        if (marco) disconnect(marco, nullptr, this, nullptr);
        delete marco.data();
        marco = nullptr;
    }
    delete MarcoDatos.data();
    MarcoDatos = nullptr;
    MarcoSoluc = nullptr;
    FormDestroy();
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::CrearBarraHerramientas()
{
    SpeedBarInicio = new QWidget(this);
    SpeedBarInicio->setObjectName(QStringLiteral("SpeedBarInicio"));
    SpeedBarInicio->setFixedHeight(AltoBarra);
    Colorear(SpeedBarInicio, ColorBarra);
    auto *l = new QHBoxLayout(SpeedBarInicio);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    using S = QStyle;
    PanelSBAbrir = PanelBarra(SpeedBarInicio, "PanelSBAbrir", 72);
    SpeedButton4 = Boton(PanelSBAbrir, "SpeedButton4", "Datos nuevos", {"document-new"}, S::SP_FileIcon);
    SpeedButton8 = Boton(PanelSBAbrir, "SpeedButton8", "Abrir datos", {"document-open"},
                         S::SP_DialogOpenButton);

    PanelSBGuardar = PanelBarra(SpeedBarInicio, "PanelSBGuardar", 210);
    SpeedButton3 = Boton(PanelSBGuardar, "SpeedButton3", "Salvar datos", {"document-save"},
                         S::SP_DialogSaveButton);
    SpeedButton5 = Boton(PanelSBGuardar, "SpeedButton5", "Soluci\xF3n nueva", {"appointment-new"},
                         S::SP_FileDialogNewFolder);
    SpeedButton9 = Boton(PanelSBGuardar, "SpeedButton9", "Imprimir", {"document-print"},
                         S::SP_FileDialogDetailedView);
    SBLayout1 = Boton(PanelSBGuardar, "SBLayout1", "Ver Datos y Soluci\xF3n", {"view-restore"},
                      S::SP_TitleBarNormalButton);
    SBLayout2 = Boton(PanelSBGuardar, "SBLayout2", "Ver solo Datos", {"x-office-spreadsheet"},
                      S::SP_FileDialogListView);
    SBLayout3 = Boton(PanelSBGuardar, "SBLayout3", "Ver solo Soluci\xF3n", {"x-office-calendar"},
                      S::SP_FileDialogInfoView);

    PanelSBDatos = PanelBarra(SpeedBarInicio, "PanelSBDatos", 353);
    SpeedButtonCorta = Boton(PanelSBDatos, "SpeedButtonCorta", "Cortar", {"edit-cut"},
                             S::SP_DialogDiscardButton);
    SpeedButtonCopia = Boton(PanelSBDatos, "SpeedButtonCopia", "Copiar", {"edit-copy"},
                             S::SP_FileLinkIcon);
    SpeedButtonPega = Boton(PanelSBDatos, "SpeedButtonPega", "Pegar", {"edit-paste"},
                            S::SP_DialogApplyButton);
    SpeedButtonBusca = Boton(PanelSBDatos, "SpeedButtonBusca", "Buscar|Buscar y/o reemplazar",
                             {"edit-find"}, S::SP_FileDialogContentsView);
    SpeedButtonFiltro = Boton(PanelSBDatos, "SpeedButtonFiltro", "Filtrar",
                              {"view-filter", "view-sort-ascending"}, S::SP_ArrowDown);
    CBSincro = new QCheckBox(T("Sincro"), PanelSBDatos);
    CBSincro->setObjectName(QStringLiteral("CBSincro"));
    CBSincro->setChecked(true);
    PanelSBDatos->layout()->addWidget(CBSincro);
    OvcFontComboBox = new QFontComboBox(PanelSBDatos);
    OvcFontComboBox->setObjectName(QStringLiteral("OvcFontComboBox"));
    OvcFontComboBox->setMaximumWidth(130);
    PonerPista(OvcFontComboBox, "Fuentes|Seleccionar fuente");
    PanelSBDatos->layout()->addWidget(OvcFontComboBox);
    OvcComboSizeFontBox = new QComboBox(PanelSBDatos);
    OvcComboSizeFontBox->setObjectName(QStringLiteral("OvcComboSizeFontBox"));
    OvcComboSizeFontBox->setEditable(true);
    for (const char *t : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26",
                          "28", "36", "48", "72"})
        OvcComboSizeFontBox->addItem(QString::fromLatin1(t));
    OvcComboSizeFontBox->setMaximumWidth(50);
    PonerPista(OvcComboSizeFontBox, "Tama\xF1o|Seleccionar tama\xF1o de fuente");
    PanelSBDatos->layout()->addWidget(OvcComboSizeFontBox);

    PanelSBSoluc = PanelBarra(SpeedBarInicio, "PanelSBSoluc", 0);
    SpeedButtonCopiar = Boton(PanelSBSoluc, "SpeedButtonCopiar", "Copiar sesi\xF3n|Copiar",
                              {"edit-copy"}, S::SP_FileLinkIcon);
    SpeedButtonQuitar = Boton(PanelSBSoluc, "SpeedButtonQuitar",
                              "Quitar sesi\xF3n (cortar)|Quitar(cortar)|", {"edit-cut"},
                              S::SP_DialogDiscardButton);
    SpeedButtonPoner = Boton(PanelSBSoluc, "SpeedButtonPoner", "Poner sesi\xF3n(Pegar)|Poner(Pegar)",
                             {"edit-paste"}, S::SP_DialogApplyButton);
    SpeedButtonConfCelda = Boton(PanelSBSoluc, "SpeedButtonConfCelda",
                                 "Configurar celda|Configurar celda", {"document-properties"},
                                 S::SP_FileDialogDetailedView);
    SpeedButtonEditar = Boton(PanelSBSoluc, "SpeedButtonEditar", "Editar sesi\xF3n|Editar",
                              {"document-edit", "accessories-text-editor"}, S::SP_FileDialogContentsView);
    SpeedButtonFijar = Boton(PanelSBSoluc, "SpeedButtonFijar", "Fijar sesi\xF3n|Fijar sesi\xF3n",
                             {"changes-prevent"}, S::SP_DialogYesButton);
    SpeedButtonfijartodo = Boton(PanelSBSoluc, "SpeedButtonfijartodo", "Fijar todo|Fijar todo",
                                 {"emblem-readonly"}, S::SP_DialogYesToAllButton);
    SpeedButtonFijarhorario =
        Boton(PanelSBSoluc, "SpeedButtonFijarhorario",
              "Fijar horario completo|Fijar horario completo", {"system-lock-screen"},
              S::SP_DialogSaveAllButton);
    SpeedButtonMarcar = Boton(PanelSBSoluc, "SpeedButtonMarcar", "Marcar sesi\xF3n|Marcar",
                              {"emblem-default"}, S::SP_DialogOkButton);
    SpeedButtonMarcartodo = Boton(PanelSBSoluc, "SpeedButtonMarcartodo", "Marcar todo|Marcar todo",
                                  {"edit-select-all"}, S::SP_DialogApplyButton);
    SpeedButtonPermutar = Boton(PanelSBSoluc, "SpeedButtonPermutar", "Permutar|Permutar",
                                {"media-playlist-shuffle"}, S::SP_BrowserReload);
    SpeedButtonIntercambiar = Boton(PanelSBSoluc, "SpeedButtonIntercambiar",
                                    "Intercambiar|Intercambiar", {"object-flip-horizontal"},
                                    S::SP_ArrowForward);
    SpeedButtonCopiaClip =
        Boton(PanelSBSoluc, "SpeedButtonCopiaClip",
              "Copiar|Copiar horarios en el prortapapeles de Windows", {"emblem-documents"},
              S::SP_DialogSaveButton);
    static_cast<QHBoxLayout *>(PanelSBSoluc->layout())->addStretch(1);

    PanelSBGuardar->hide();
    PanelSBDatos->hide();
    PanelSBSoluc->hide();
}

void TMainForm::CrearPaneles()
{
    auto *central = new QWidget(this);
    auto *l = new QVBoxLayout(central);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    CrearBarraHerramientas();
    SpeedBarInicio->setParent(central);
    l->addWidget(SpeedBarInicio);

    SplitVert = new QSplitter(Qt::Horizontal, central);
    SplitVert->setObjectName(QStringLiteral("SplitVert"));
    SplitVert->setHandleWidth(AnchoSeparador);
    Panel1 = Panel(SplitVert, "Panel1", ColorVentana);
    PanelInfo = Panel(SplitVert, "PanelInfo", ColorPaneles);
    PanelInfo->setLayout(new QVBoxLayout);
    PanelInfo->layout()->setContentsMargins(0, 0, 0, 0);
    SplitVert->addWidget(Panel1);
    SplitVert->addWidget(PanelInfo);
    SplitVert->setStretchFactor(0, 1);
    SplitVert->setStretchFactor(1, 0);
    l->addWidget(SplitVert, 1);

    auto *l1 = new QVBoxLayout(Panel1);
    l1->setContentsMargins(0, 0, 0, 0);
    SplitHor = new QSplitter(Qt::Vertical, Panel1);
    SplitHor->setObjectName(QStringLiteral("SplitHor"));
    SplitHor->setHandleWidth(AnchoSeparador);
    PanelDat = Panel(SplitHor, "PanelDat", ColorPaneles);
    PanelSol = Panel(SplitHor, "PanelSol", ColorPaneles);
    for (QFrame *p : {PanelDat, PanelSol}) {
        p->setLayout(new QVBoxLayout);
        p->layout()->setContentsMargins(0, 0, 0, 0);
        p->setFrameShape(QFrame::StyledPanel);
    }
    SplitHor->addWidget(PanelDat);
    SplitHor->addWidget(PanelSol);
    SplitHor->setStretchFactor(0, 1);
    SplitHor->setStretchFactor(1, 0);
    l1->addWidget(SplitHor);
    // The layout buttons and the saved heights place the splitter where they say: it would
    // otherwise keep the data panel at the minimum height of the data frame, which asks for most
    // of the window; what does not fit is clipped, as when the user drags the splitter.
    PanelDat->setMinimumSize(1, 1);
    setCentralWidget(central);
}

void TMainForm::CrearBarraEstado()
{
    StatusLine = new QStatusBar(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setSizeGripEnabled(false);
    PanelEstado0 = new QLabel(StatusLine);
    PanelEstado0->setFixedWidth(250);
    PanelEstado0->setFrameShape(QFrame::Panel);
    PanelEstado0->setFrameShadow(QFrame::Sunken);
    OvcMeter1 = new QProgressBar(StatusLine);
    OvcMeter1->setObjectName(QStringLiteral("OvcMeter1"));
    OvcMeter1->setFixedWidth(100);
    OvcMeter1->setRange(0, 100);
    OvcMeter1->setValue(0);
    OvcMeter1->setTextVisible(false);
    QPalette p = OvcMeter1->palette();
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    OvcMeter1->setPalette(p);
    PanelEstado2 = new QLabel(StatusLine);
    // At least 50 pixels, and as wide as the rest of the bar: the description of the session
    // being moved is shown whole.
    PanelEstado2->setMinimumWidth(50);
    PanelEstado2->setFrameShape(QFrame::Panel);
    PanelEstado2->setFrameShadow(QFrame::Sunken);
    QFont negrita = PanelEstado2->font();
    negrita.setBold(true);
    PanelEstado2->setFont(negrita);
    QPalette rojo = PanelEstado2->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    PanelEstado2->setPalette(rojo);
    StatusLine->addWidget(PanelEstado0);
    StatusLine->addWidget(OvcMeter1);
    StatusLine->addWidget(PanelEstado2, 1);
    setStatusBar(StatusLine);
}

void TMainForm::Conectar()
{
    auto b = [this](QToolButton *t, void (TMainForm::*h)()) { connect(t, &QToolButton::clicked, this, h); };

    b(SpeedButton4, &TMainForm::FileNew);
    b(SpeedButton8, &TMainForm::FileOpen);
    b(SpeedButton3, &TMainForm::MSalvarDatosClick);
    b(SpeedButton5, &TMainForm::NuevaSolucClick);
    b(SpeedButton9, &TMainForm::FilePrint);
    b(SBLayout1, &TMainForm::LayoutClick);
    b(SBLayout2, &TMainForm::LayoutClick);
    b(SBLayout3, &TMainForm::LayoutClick);
    b(SpeedButtonCorta, &TMainForm::EditCut);
    b(SpeedButtonCopia, &TMainForm::EditCopy);
    b(SpeedButtonPega, &TMainForm::EditPaste);
    b(SpeedButtonBusca, &TMainForm::MBuscarClick);
    b(SpeedButtonFiltro, &TMainForm::MFiltroClick);
    connect(CBSincro, &QCheckBox::clicked, this, &TMainForm::CBSincroClick);
    connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, this,
            &TMainForm::OvcFontComboBoxChange);
    connect(OvcComboSizeFontBox, &QComboBox::currentTextChanged, this,
            &TMainForm::OvcComboSizeFontBoxChange);
    b(SpeedButtonCopiar, &TMainForm::SpeedButtonCopiarClick);
    b(SpeedButtonQuitar, &TMainForm::SpeedButtonQuitarClick);
    b(SpeedButtonPoner, &TMainForm::SpeedButtonPonerClick);
    b(SpeedButtonConfCelda, &TMainForm::SpeedButtonConfCeldaClick);
    b(SpeedButtonEditar, &TMainForm::SpeedButtonEditarClick);
    b(SpeedButtonFijar, &TMainForm::SpeedButtonFijarClick);
    b(SpeedButtonfijartodo, &TMainForm::SpeedButtonfijartodoClick);
    b(SpeedButtonFijarhorario, &TMainForm::SpeedButtonFijarhorarioClick);
    b(SpeedButtonMarcar, &TMainForm::SpeedButtonMarcarClick);
    b(SpeedButtonMarcartodo, &TMainForm::SpeedButtonMarcartodoClick);
    b(SpeedButtonPermutar, &TMainForm::SpeedButtonPermutarClick);
    b(SpeedButtonIntercambiar, &TMainForm::SpeedButtonIntercambiarClick);
    b(SpeedButtonCopiaClip, &TMainForm::SpeedButtonCopiaClipClick);

    connect(SplitHor, &QSplitter::splitterMoved, this, &TMainForm::SplitHorMoved);
    connect(SplitVert, &QSplitter::splitterMoved, this, &TMainForm::SplitVertMoved);
    conexionFoco_ = connect(qApp, &QApplication::focusChanged, this, &TMainForm::FocoCambiado);
}

void TMainForm::FocoCambiado(QWidget *, QWidget *ahora)
{
    // A menu, a tooltip or a dialog borrows the focus and gives it back: no panel is left or
    // entered by that, or opening a menu would commit the data page and re-sort its grid.
    if (!FocoDeTrabajo(ahora)) return;
    const bool enDat = PanelDat->isAncestorOf(ahora);
    const bool enSol = PanelSol->isAncestorOf(ahora);
    const bool enInfo = PanelInfo->isAncestorOf(ahora);
    // The panel left hears it before the panel entered: the data frame commits its page before
    // the solution panel checks the data.
    if (datosActivos_ && !enDat) {
        datosActivos_ = nullptr;
        PanelDatExit();
    }
    if (focoEnInfo_ && !enInfo) PanelInfoExit();
    focoEnInfo_ = enInfo;
    if (enSol && !focoEnSol_) PanelSolEnter();
    focoEnSol_ = enSol;
    // A data frame made since the focus last entered the panel is entered anew.
    if (enDat && datosActivos_ != MarcoDatos) {
        datosActivos_ = MarcoDatos.data();
        PanelDatEnter();
    }
}

// --- Life of the window ---------------------------------------------------------------------------

void TMainForm::FormCreate()
{
    // Hints reach ShowHint through the status-tip events handled in event().
    std::error_code ec;
    CarpetaTrabajo = std::filesystem::current_path(ec).string();
    // The fonts are kept in their stored form; each window builds its own font objects from them.
    AnotarTamanos();
    oyentes_ = std::make_unique<Oyentes>(*this);
    LeerConfig(1);
    CargarTraduccionQt(NombreIdioma);
    ActualizarHistoria();
    PonerAltoSol(5);
    PonerAnchoInfo(5);
    MReorganizarAutomat->setChecked(ReorganizarAutomat != 0);
    MostrarFuenteRejilla();
    CrearTablasTrabajo();
    RelojRespaldo = std::make_unique<TRelojRespaldo>();
    relojOcioso_ = new QTimer(this);
    relojOcioso_->setInterval(MsIntervaloOcioso);
    connect(relojOcioso_, &QTimer::timeout, this, &TMainForm::AplicacionOciosa);
    relojOcioso_->start();
    IniIdioma = std::make_unique<ArchivoIni>(archivos::BuscarSinMayusculas(ArchivoIdioma()));
    ::IniIdioma = IniIdioma.get();
}

void TMainForm::ValoresIniciales()
{
    MarcoDatos = nullptr;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        ListaMarcoSoluc[i] = nullptr;
        MarcoSolucUsado[i] = 0;
    }
    MarcoSoluc = nullptr;
    FormBuscar = FormPref = FormColorNomAsg = FormDistriConex = FormInfoSesion = nullptr;

    ReservaMemoria *reserva = Instalado<ReservaMemoria>();
    if (!(reserva ? reserva->Reservar() : ReservarMemoria())) {
        // Without the engine arrays the program can do nothing: say so and end in order.
        AvisarMemoriaInsuf("");
        iniciado_ = false;
        return;
    }
    iniciado_ = true;
    SolucModificada = 0;
    DatosModificados = 0;
    ComprobacionesActivas = 1;
    RehacerClaves = 1;
    SesionActual = -1;
    Sincronizar = 1;
    AsistenteGenerarActivo = 0;
    // Synchronisation is on at every start, whatever the configuration held: so are its marks.
    MSincro->setChecked(true);
    CBSincro->setChecked(true);
}

void TMainForm::FormActivate()
{
    TraducirForm(this);
    LeerTitulosYDias();
    ActualizarTitulo();
}

void TMainForm::LeerTitulosYDias()
{
    Traducir("SAtencion", "Atenci\xF3n", TituloAtencion);
    Traducir("SAdvertencia", "Advertencia", TituloAdvertencia);
    Traducir("SInformacion", "Informaci\xF3n", TituloInformacion);
    LeerNombresDias();
}

void TMainForm::FormClose(bool &cerrar)
{
    RutaSinExtension(RutaDatos, NombreDatos);
    cerrar = NombreDatos.empty() || PreguntarSalvar();
}

bool TMainForm::PreguntarSalvar()
{
    GuardarComentariosSoluc();
    RutaSinExtension(RutaDatos, NombreDatos);
    // The message is cp1252 text; the name in it comes from a path.
    const std::string pregunta =
        FormatearMensaje("SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?",
                         texto::Utf8ACp1252(NombreDatos));
    switch (CajaMensaje(pregunta, TituloAdvertencia, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A save that failed or was declined counts as Cancel: nothing unsaved is lost.
        return EscribirArchivoDatos(RutaDatos.c_str()) == 1;
    case IDNO: return true;
    default: return false;
    }
}

bool TMainForm::SalvarSiModificado()
{
    GuardarComentariosSoluc();
    // A run changes the solution alone: it is as much the user's work as an edit of the data.
    if (!DatosModificados && !SolucModificada) return true;
    return PreguntarSalvar();
}

void TMainForm::FormDestroy()
{
    if (destruido_) return;
    destruido_ = true;
    RelojRespaldo.reset();
    if (relojOcioso_) relojOcioso_->stop();
    oyentes_.reset();
    serviciosGen_.reset();
    if (iniciado_) {
        EscribirConfig(1);
        LiberarMemoria();
    }
    if (::IniIdioma == IniIdioma.get()) ::IniIdioma = nullptr;
    IniIdioma.reset();
}

void TMainForm::ShowHint(const QString &pista)
{
    PanelEstado0->setText(pista);
}

void TMainForm::AplicacionOciosa()
{
    // Never from inside a long operation that pumps events: the data are half changed there.
    if (OperacionEnCurso()) return;
    if (RelojRespaldo) RespaldoAutomatico(*RelojRespaldo);
}

bool TMainForm::OperacionEnCurso() const
{
    if (Instalado<ProveedorProgreso>() == progreso_.get()) return progreso_->OperacionEnCurso();
    return QApplication::overrideCursor() != nullptr;
}

bool TMainForm::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TMainForm::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMainForm::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    AnotarTamanos();
}

// The configuration's panel defaults are worked out from the window's and the screen's size.
void TMainForm::AnotarTamanos()
{
    AnchoVentanaPrincipal = width();
    AltoVentanaPrincipal = height();
    if (QScreen *p = screen()) AltoPantalla = p->geometry().height();
}

// After a configuration file was read: the synchronisation marks and the two panels follow it.
void TMainForm::AplicarConfig()
{
    MSincro->setChecked(Sincronizar != 0);
    CBSincro->setChecked(Sincronizar != 0);
    PonerAnchoInfo(AnchoPanelInfo);
    PonerAltoSol(AltoPanelSol);
}

// Hides the ten history items, then shows one per path, newest first, in both menus. A
// "Historia" submenu without entries is disabled: popped up empty, a menu may never show again.
void TMainForm::ReconstruirMenusHistoria()
{
    for (int i = 0; i < 5; ++i) {
        MHist0[i]->setVisible(false);
        MHist[i]->setVisible(false);
    }
    const std::vector<std::string> entradas = EntradasHistoria();
    for (size_t i = 0; i < entradas.size() && i < 5; ++i) {
        // The path itself rides in the item's data: '&' in a caption is a mnemonic marker.
        const QString ruta = DeRuta(entradas[i]);
        QString titulo = ruta;
        titulo.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (QAction *a : {MHist0[i], MHist[i]}) {
            a->setText(titulo);
            a->setData(ruta);
            a->setVisible(true);
        }
    }
    for (QMenu *m : {MHistoria0, MHistoria}) m->menuAction()->setEnabled(!entradas.empty());
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    bool cerrar = true;
    FormClose(cerrar);
    if (cerrar)
        e->accept();
    else
        e->ignore();
}

std::string TMainForm::ArchivoIdioma() const
{
    return archivos::Unir(CarpetaTrabajo, std::string(NombreIdioma) + ".IDI");
}

void TMainForm::TraducirForm(QWidget *form)
{
    TraducirFormulario(form, ArchivoIdioma());
}

void TMainForm::PonerMenu(QMenuBar *menu)
{
    MenuInicio->setVisible(menu == MenuInicio);
    MenuDatos->setVisible(menu == MenuDatos);
}

QMenuBar *TMainForm::MenuActual() const
{
    return MenuDatos->isVisibleTo(BarraMenus) ? MenuDatos : MenuInicio;
}

// --- Panels -----------------------------------------------------------------------------------------

void TMainForm::PonerAltoSol(int alto)
{
    QList<int> t = SplitHor->sizes();
    int total = t.value(0) + t.value(1);
    if (total <= 0) total = std::max(SplitHor->height(), alto + 1);
    alto = std::clamp(alto, 0, total);
    SplitHor->setSizes({total - alto, alto});
}

void TMainForm::PonerAnchoInfo(int ancho)
{
    QList<int> t = SplitVert->sizes();
    int total = t.value(0) + t.value(1);
    if (total <= 0) total = std::max(SplitVert->width(), ancho + 1);
    ancho = std::clamp(ancho, 0, total);
    SplitVert->setSizes({total - ancho, ancho});
}

int TMainForm::AltoSol() const { return SplitHor->sizes().value(1); }
int TMainForm::AnchoInfo() const { return SplitVert->sizes().value(1); }

void TMainForm::AjustarPaneles()
{
    if (!MarcoDatos) return;
    if (HayErrores) {
        AltoPanelSol = 0;
        PonerAltoSol(0);
        const int alto = MarcoDatos->height();
        if (MarcoDatos->PosicionSplitErrores() > alto - 50) MarcoDatos->MoverSplitErrores(alto - 150);
    } else {
        AltoPanelSol = AltoPanelSolSinErrores;
        PonerAltoSol(AltoPanelSol);
        MarcoDatos->MoverSplitErrores(MarcoDatos->height());
    }
}

void TMainForm::LayoutClick() { Disponer(sender()); }

void TMainForm::Disponer(QObject *origen)
{
    const int barra = PanelSBAbrir->height();
    int ancho = width() - 700;
    int alto;
    if (origen == SBLayout1) {
        alto = static_cast<int>((height() - barra) * 0.5);
    } else if (origen == SBLayout3) {
        if (HayErrores) return;
        alto = height() - barra - 80;
    } else {
        alto = 0;
    }
    AnchoPanelInfo = ancho;
    AltoPanelSol = alto;
    AltoPanelSolSinErrores = alto;
    PonerAnchoInfo(ancho);
    PonerAltoSol(alto);
}

void TMainForm::MMarcoDatosClick()
{
    const int ancho = width() - 700;
    AnchoPanelInfo = ancho;
    AltoPanelSol = 0;
    AltoPanelSolSinErrores = 0;
    PonerAnchoInfo(ancho);
    PonerAltoSol(0);
}

void TMainForm::SplitHorMoved()
{
    AltoPanelSol = AltoSol();
    if (!HayErrores) AltoPanelSolSinErrores = AltoPanelSol;
}

void TMainForm::SplitVertMoved()
{
    AnchoPanelInfo = AnchoInfo();
}

void TMainForm::PanelSolEnter()
{
    if (MarcoDatos) MarcoDatos->ComprobarDatos();
}

// The focus entering and leaving the data panel is the data frame's activation.
void TMainForm::PanelDatEnter()
{
    if (MarcoDatos) MarcoDatos->FormActivate();
}

void TMainForm::PanelDatExit()
{
    if (MarcoDatos) MarcoDatos->FormDeactivate();
}

void TMainForm::PanelInfoExit() {}

// --- Frames -----------------------------------------------------------------------------------------

void TMainForm::MostrarMarcoDatos(int modoCarga)
{
    if (MarcoDatos) {
        MarcoDatos->showNormal();
        AjustarPaneles();
        MarcoDatos->raise();
        return;
    }
    PanelSBGuardar->show();
    PonerMenu(MenuDatos);
    const int errores = HayErrores;
    if (modoCarga == 0) AsignaClaves();
    Tag = modoCarga;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoDatosBase *marco = fabrica ? fabrica->CrearMarcoDatos(this) : nullptr;
    if (marco) {
        MarcarFormulario(marco);
        marco->setParent(PanelDat);
        marco->setWindowFlags(Qt::Widget);
        PanelDat->layout()->addWidget(marco);
        MarcoDatos = marco;
        AplicarFuenteRejilla();
    }
    HayErrores = errores;
    AjustarPaneles();
    if (marco) marco->show();
}

void TMainForm::AbrirMarcoSoluc()
{
    if (!MarcoDatos) MostrarMarcoDatos(0);
    MSoluciones->setEnabled(true);
    MMarcoSoluciones->setEnabled(true);
    MExportar->setEnabled(true);

    int i = 0;
    while (i < NumMarcosSoluc && MarcoSolucUsado[i]) ++i;
    if (i == NumMarcosSoluc) return;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoSolucBase *marco = fabrica ? fabrica->CrearMarcoSoluc(this) : nullptr;
    if (!marco) return;

    MarcarFormulario(marco);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    if (i == 0) {
        marco->setParent(PanelSol);
        marco->setWindowFlags(Qt::Widget);
        PanelSol->layout()->addWidget(marco);
    } else {
        // A window of the main window's own stays above it, and only above it: a tool window
        // that the window manager keeps over the main window it belongs to.
        marco->setParent(this, Qt::Tool);
        const QRect &guardada = GeometriaMarcoFlotante[i];
        marco->setGeometry(guardada.isValid() ? guardada : SitioMarcoFlotante(*this, marco->size(), i));
    }
    TraducirForm(marco);
    marco->setProperty("Tag", i);
    MarcoSolucUsado[i] = 1;
    ListaMarcoSoluc[i] = marco;
    MarcoSoluc = marco;
    connect(marco, &TMarcoSolucBase::Cerrandose, this, [this, i](TMarcoSolucBase *m) { MarcoSolucCerrado(i, m); });
    marco->RefrescarMarcoSoluc();
    marco->show();
    if (i > 0 && marco->windowHandle() && windowHandle()) marco->windowHandle()->setTransientParent(windowHandle());
}

void TMainForm::MarcoSolucCerrado(int slot, QObject *marco)
{
    if (auto *w = qobject_cast<QWidget *>(marco); w && slot > 0 && w->isWindow()) GeometriaMarcoFlotante[slot] = w->geometry();
    MarcoSolucUsado[slot] = 0;
    ListaMarcoSoluc[slot] = nullptr;
    if (!MarcoSoluc || MarcoSoluc.data() == marco) MarcoSoluc = ListaMarcoSoluc[0];
}

void TMainForm::MMarcoSolucionesClick() { AbrirMarcoSoluc(); }

void TMainForm::ActualizarTitulo()
{
    const std::string ruta = RutaSinExtension(RutaDatos, NombreDatos);
    setWindowTitle(QStringLiteral("Seltavio  ") + DeRuta(ruta));
}

void TMainForm::VaciarErrores()
{
    ::VaciarErrores();
}

void TMainForm::OcultarBuscarDatos()
{
    if (MarcoDatos) MarcoDatos->OcultarBuscar();
}

void TMainForm::SincronizarDatosSoluc()
{
    if (!Sincronizar || !MarcoDatos || !MarcoSoluc || HayErrores || !DataMod) return;
    auto *paginas = MarcoDatos->findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QWidget *pagina = paginas ? paginas->currentWidget() : nullptr;
    if (!pagina) return;
    const std::pair<const char *, TTabla *> fuentes[] = {{"TabProfes", &DataMod->TablaProf},
                                                         {"TabGrupos", &DataMod->TablaGrup},
                                                         {"TabAulas", &DataMod->TablaAula}};
    for (const auto &[nombre, tabla] : fuentes) {
        if (pagina->objectName() != QLatin1String(nombre)) continue;
        if (!tabla->Active() || tabla->IsEmpty()) return;
        MarcoSoluc->SeguirDatos(pagina->objectName(), tabla->FieldByName(campo::ABREV)->AsString());
        return;
    }
}

void TMainForm::CBSincroClick()
{
    Sincronizar = Sincronizar ? 0 : 1;
    CBSincro->setChecked(Sincronizar != 0);
    MSincro->setChecked(Sincronizar != 0);
    SincronizarDatosSoluc();
}

void TMainForm::MSincroClick()
{
    Sincronizar = Sincronizar ? 0 : 1;
    MSincro->setChecked(Sincronizar != 0);
    CBSincro->setChecked(Sincronizar != 0);
    SincronizarDatosSoluc();
}

void TMainForm::MReorganizarAutomatClick()
{
    ReorganizarAutomat = MReorganizarAutomat->isChecked() ? 1 : 0;
}

// The templates window, modal, for one showing.
void TMainForm::MConfigurarplantillas0Click()
{
    std::unique_ptr<TMarcoPlanti> f = std::make_unique<TMarcoPlanti>(this);
    MarcoPlanti = f.get();
    TraducirForm(f.get());
    f->exec();
}

// --- Commands that wait for their subsystems ---------------------------------------------------

void TMainForm::MAsistenteCombinarHorarios2Click()
{
    if (!SalvarSiModificado()) return;
    ComprobacionesActivas = 0;
    CerrarVistas();
    ComprobacionesActivas = 1;
    EjecutarCombinarHorarios();
}

void TMainForm::FilePrint()
{
    GuardarComentariosSoluc();
    // After the incident or error list the data frame shows the side form of its page again.
    const auto MostrarFormPrefDatos = [] {
        if (TMarcoDatos *m = MarcoDatosActual()) m->MostrarFormPref();
    };
    // The incidents list while its dialog is the active window; else the frame in question: the
    // data frame while its tool-bar panel shows, else the current solution frame while its panel
    // shows. With no frame (no data set) printing does nothing.
    if (FormIncidencias && (FormIncidencias->isActiveWindow() || QApplication::activeModalWidget() == FormIncidencias)) {
        ImprimirIncidencias(this);
        MostrarFormPrefDatos();
        return;
    }
    if (PanelSBDatos->isVisibleTo(this)) {
        if (!MarcoDatos) return;
        if (ErroresConFoco(MarcoDatos)) {
            ImprimirErrores(this);
            MostrarFormPrefDatos();
            return;
        }
        ImprimirPaginaDatos(MarcoDatos, this);
        return;
    }
    if (MarcoSoluc && PanelSBSoluc->isVisibleTo(this) && !ImprimirPaginaHorario(MarcoSoluc))
        ImprimirInformeSoluc(MarcoSoluc, this);
}

void TMainForm::FileExit() { close(); }

// The data frame's editing commands, only while its tool-bar panel shows.
void TMainForm::OrdenMarcoDatos(void (TMarcoDatosBase::*orden)())
{
    if (MarcoDatos && PanelSBDatos->isVisibleTo(this)) (MarcoDatos.data()->*orden)();
}

void TMainForm::EditCut() { OrdenMarcoDatos(&TMarcoDatosBase::Cortar); }
void TMainForm::EditCopy() { OrdenMarcoDatos(&TMarcoDatosBase::Copiar); }
void TMainForm::EditPaste() { OrdenMarcoDatos(&TMarcoDatosBase::Pegar); }
void TMainForm::MBorrarClick() { OrdenMarcoDatos(&TMarcoDatosBase::Borrar); }
void TMainForm::MInsertarClick() { OrdenMarcoDatos(&TMarcoDatosBase::InsertarLinea); }
void TMainForm::MSuprimirLineaClick() { OrdenMarcoDatos(&TMarcoDatosBase::SuprimirLinea); }
void TMainForm::MRecuperarLineaClick() { OrdenMarcoDatos(&TMarcoDatosBase::RecuperarLinea); }
void TMainForm::MFiltroClick() { OrdenMarcoDatos(&TMarcoDatosBase::Filtrar); }
void TMainForm::MBuscarClick() { OrdenMarcoDatos(&TMarcoDatosBase::MBuscarClick); }

// --- Generation ---------------------------------------------------------------------------------

// What a generation run needs from the main window: the dialog shown modally over it and
// translated, the title, the save, the frames, the end-of-run beep, the incidents list and the
// print command (the list's "&Imprimir").
void TMainForm::InstalarServiciosGeneracion()
{
    serviciosGen_ = std::make_unique<ServiciosGen>(*this);
}

void TMainForm::MPonerTodasClick() { LanzarGeneracion(ModoGeneracion::PonerTodas); }
void TMainForm::MPonerNoColocadasClick() { LanzarGeneracion(ModoGeneracion::PonerNoColocadas); }
void TMainForm::MPonerEditadaClick() { LanzarGeneracion(ModoGeneracion::PonerEditada); }
void TMainForm::MMoverNoCondicClick() { LanzarGeneracion(ModoGeneracion::MoverNoCondic); }
void TMainForm::MMoverMarcadasClick() { LanzarGeneracion(ModoGeneracion::MoverMarcadas); }
void TMainForm::MMoverEditadaClick() { LanzarGeneracion(ModoGeneracion::MoverEditada); }
// Rebuilds the sessions from the data, keeping the placements that still match.
void TMainForm::MReorganizarSistemaClick()
{
    SesionesActualizadas = 0;
    PrepararDesdeSolucion();
    MostrarMarcoDatos(0);
}

// Commands of the current solution frame: nothing without one.
void TMainForm::OrdenMarcoSoluc(void (TMarcoSolucBase::*orden)())
{
    if (MarcoSoluc) (MarcoSoluc.data()->*orden)();
}

void TMainForm::GuardarComentariosSoluc()
{
    for (const QPointer<TMarcoSolucBase> &m : ListaMarcoSoluc)
        if (m) m->GuardarComentariosPendientes();
}

void TMainForm::MPonerActualClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MPonerGenerarClick); }
void TMainForm::MMoverActualClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MMoverGenerarClick); }
void TMainForm::SpeedButtonQuitarClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MQuitarClick); }
void TMainForm::SpeedButtonPonerClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MPonerClick); }
void TMainForm::SpeedButtonFijarClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MFijarClick); }
void TMainForm::SpeedButtonfijartodoClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MFijartodoClick); }
void TMainForm::SpeedButtonFijarhorarioClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MFijarhorarioClick); }
void TMainForm::SpeedButtonMarcarClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MMarcarClick); }
void TMainForm::SpeedButtonMarcartodoClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MMarcartodoClick); }
void TMainForm::SpeedButtonPermutarClick() { OrdenMarcoSoluc(&TMarcoSolucBase::MPermutarClick); }
void TMainForm::SpeedButtonIntercambiarClick()
{
    OrdenMarcoSoluc(&TMarcoSolucBase::MIntercambiarClick);
}

// Editing and copying act on a session on the timetable pages, on a row on the report pages.
void TMainForm::SpeedButtonEditarClick()
{
    if (MarcoSoluc)
        OrdenMarcoSoluc(MarcoSoluc->PaginaHorario() ? &TMarcoSolucBase::MEditarClick
                                                    : &TMarcoSolucBase::MEditar2Click);
}

void TMainForm::SpeedButtonCopiarClick()
{
    if (MarcoSoluc)
        OrdenMarcoSoluc(MarcoSoluc->PaginaHorario() ? &TMarcoSolucBase::MCopiarClick
                                                    : &TMarcoSolucBase::MCopiar1Click);
}

// The new cell layout reaches the grids and the data set's own configuration file.
void TMainForm::SpeedButtonConfCeldaClick()
{
    if (!MarcoSoluc) return;
    MarcoSoluc->ConfigurarCelda();
    AplicarFuenteRejilla();
    EscribirConfig(2);
}

void TMainForm::SpeedButtonCopiaClipClick()
{
    if (!MarcoSoluc) return;
    const int vista = MarcoSoluc->TipoVista();
    if (vista >= 1 && vista <= 3)
        MarcoSoluc->CopiarHorariosClip();
    else if (vista >= 4 && vista <= 6)
        MarcoSoluc->CopiarListaHorariosClip();
}

// --- Help ---------------------------------------------------------------------------------------

namespace {
void AbrirAyuda()
{
    const std::string ruta =
        archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "seltavioa9.chm"));
    if (archivos::Existe(ruta)
        && QDesktopServices::openUrl(QUrl::fromLocalFile(DeRuta(ruta))))
        return;
    Traducir("SAyudaNoInstalada", "El archivo de ayuda no est\xE1 instalado.", BufferMensaje);
    CajaMensaje(BufferMensaje, TituloInformacion, MB_OK | MB_ICONINFORMATION);
}
} // namespace

void TMainForm::HelpContents() { AbrirAyuda(); }
void TMainForm::HelpHowToUse() { AbrirAyuda(); }
