#include "programa/Main.h"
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
#include "plataforma/gui/activacion.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/mensajesqt.h"
#include "plataforma/gui/progresoqt.h"
#include "plataforma/gui/teclasalavista.h"
#include "plataforma/gui/teclasorden.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "principal/tomacarpeta.h"
#include "programa/FabricaMarcos.h"
#include "programa/BarraHerramientas.h"
#include "programa/ComandosArchivo.h"
#include "programa/ComandosIntercambio.h"
#include "programa/ComandosOpciones.h"
#include "programa/LineaEstado.h"
#include "programa/MainSoluciones.h"
#include "programa/MarcosPrincipal.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "programa/coloresventana.h"
#include "programa/TraducirForm.h"
#include "programa/escritorio.h"
#include "principal/historia.h"
#include "principal/oyente.h"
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

TMainForm *MainForm = nullptr;
QPointer<TMarcoDatosBase> MarcoDatos;
QPointer<TMarcoSolucBase> ListaMarcoSoluc[NumMarcosSoluc];
QPointer<TMarcoSolucBase> MarcoSoluc;
QPointer<QWidget> FormBuscar, FormPref, FormColorNomAsg, FormDistriConex, FormInfoSesion;

namespace {

constexpr int MsIntervaloOcioso = 500;

// The configuration's panel defaults are worked out from the window's and the screen's size.
void AnotarTamanos(const QWidget &v)
{
    AnchoVentanaPrincipal = v.width();
    AltoVentanaPrincipal = v.height();
    if (QScreen *p = v.screen()) AltoPantalla = p->geometry().height();
}

// At start the window still has its design size: it is shown maximised once made, so the settings
// read before then are bounded by the room its screen gives it. Its real size follows as it is
// shown.
void AnotarTamanosAlArrancar(const QWidget &v)
{
    AnotarTamanos(v);
    if (QScreen *p = v.screen()) {
        AnchoVentanaPrincipal = p->availableGeometry().width();
        AltoVentanaPrincipal = p->availableGeometry().height();
    }
}

// The start values the window's constructor sets once its parts are made; false when the engine
// arrays could not be allocated (the user has been told).
bool ValoresIniciales(TMainForm &v, const TPartesVentana &p)
{
    MarcoDatos = nullptr;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        ListaMarcoSoluc[i] = nullptr;
        v.MarcoSolucUsado[i] = 0;
    }
    MarcoSoluc = nullptr;
    FormBuscar = FormPref = FormColorNomAsg = FormDistriConex = FormInfoSesion = nullptr;

    ReservaMemoria *reserva = Instalado<ReservaMemoria>();
    if (!(reserva ? reserva->Reservar() : ReservarMemoria())) {
        // Without the engine arrays the program can do nothing: say so and end in order.
        v.AvisarMemoriaInsuf("");
        return false;
    }
    SolucModificada = 0;
    DatosModificados = 0;
    ComprobacionesActivas = 1;
    RehacerClaves = 1;
    SesionActual = -1;
    Sincronizar = 1;
    v.AsistenteGenerarActivo = 0;
    // Synchronisation is on at every start, whatever the configuration held: so are its marks.
    p.menus.MarcarSincro(true);
    p.barra.MarcarSincro(true);
    return true;
}

} // namespace

// --- Construction -------------------------------------------------------------------------------

class TMainForm::Oyentes : public Instalada<OyentePrincipal> {
public:
    explicit Oyentes(TMainForm &f) : f_(f) {}
    // The synchronisation marks, the two panels and the tool bar's font boxes follow the
    // configuration read.
    void AlLeerConfig(int) override
    {
        f_.menus_->MarcarSincro(Sincronizar != 0);
        f_.barra_->MarcarSincro(Sincronizar != 0);
        f_.paneles_->PonerGuardados();
        if (f_.opciones_) f_.opciones_->MostrarFuenteRejilla();
    }
    void AlActualizarHistoria() override { f_.menus_->ReconstruirHistoria(); }
    void AlLeerArchivoDatos() override
    {
        f_.ActualizarTitulo();
        f_.linea_->Medidor(0);
        f_.menus_->MarcarReorganizar(ReorganizarAutomat != 0);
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
    bool HayMarcoSoluc() override { return f_.marcos_->HaySoluc(); }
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
        if (!MarcoSoluc) return;
        MarcoSoluc->RefrescarMarcoSoluc();
        // A report page in front lists what the run left.
        MarcoSoluc->RefrescarInformeDelante();
    }

private:
    TMainForm &f_;
};

class TMainForm::SeguimientoFoco : public QObject {
public:
    explicit SeguimientoFoco(TMainForm &f) : f_(f)
    {
        conexion_ = QObject::connect(qApp, &QApplication::focusChanged, &f,
                                     [this](QWidget *, QWidget *ahora) { FocoCambiado(ahora); });
        qApp->installEventFilter(this);
    }
    ~SeguimientoFoco() override { QObject::disconnect(conexion_); }

protected:
    // The user's press or key in the data panel enters it when its entry waits (see FocoCambiado)
    // or when a solution frame is the one in use while the keyboard stayed here (a floating frame
    // opened from the menu takes the commands, not the keyboard): the commands then act on the
    // data page the user works in, not on a frame he has not touched since.
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (!GestoDeTrabajo(e) || (!datosEnEspera_ && !f_.barra_->EnModoSolucion())) return false;
        auto *w = qobject_cast<QWidget *>(objeto);
        if (!w || !f_.paneles_->EnDatos(w)) return false;
        EntrarEnDatos();
        return false;
    }

private:
    void FocoCambiado(QWidget *ahora)
    {
        // A menu, a tooltip or a dialog borrows the focus and gives it back: no panel is left or
        // entered by that, or opening a menu would commit the data page and re-sort its grid.
        if (!FocoDeTrabajo(ahora)) return;
        // The main window brought to the front from a floating frame (by a click on its tool bar,
        // side panel or menu bar) gives the keyboard back to the data page that had it: that is
        // not the user choosing the data frame, and the tool bar, the side panel and the menus
        // stay on the frame in use until he presses a key or the mouse in the data panel.
        const QPointer<QWidget> antes = std::exchange(ventanaDeTrabajo_, ahora->window());
        const bool devuelta = DevolverTrasDialogo(antes, ahora->window());
        const bool vuelta = devuelta || (antes && antes != ahora->window() && ahora->window() == &f_ &&
                                         antes->isVisible() && !qobject_cast<QDialog *>(antes.data()));
        const bool enDat = f_.paneles_->EnDatos(ahora);
        const bool enSol = f_.paneles_->EnSoluc(ahora);
        const bool enInfo = f_.paneles_->EnInfo(ahora);
        // The panel left hears it before the panel entered: the data frame commits its page
        // before the solution panel checks the data.
        if (datosActivos_ && !enDat) {
            datosActivos_ = nullptr;
            f_.PanelDatExit();
        }
        if (focoEnInfo_ && !enInfo) f_.PanelInfoExit();
        focoEnInfo_ = enInfo;
        if (enSol && !focoEnSol_) f_.PanelSolEnter();
        // Another window (a dialog that blocks this one, a floating frame) holds the keyboard for
        // a while and gives it back to the control it took it from: the solution panel is not
        // entered again by that. Its check would empty the error list, and with it the rows that
        // told why a run the dialog started was refused.
        if (ahora->window() == &f_) focoEnSol_ = enSol;
        // A data frame made since the focus last entered the panel is entered anew. While the
        // entry waits for the user, a dialog taking the keyboard and giving it back is no entry.
        if (enDat && datosActivos_ != MarcoDatos) {
            if (vuelta || (datosEnEspera_ && antes != ahora->window())) {
                datosEnEspera_ = true;
                if (MarcoDatos) MarcoDatos->EsperarEntrada(true);
            } else {
                EntrarEnDatos();
            }
        } else if (datosEnEspera_ && ahora->window() == &f_) {
            datosEnEspera_ = false;
            if (MarcoDatos) MarcoDatos->EsperarEntrada(false);
        }
    }

    // A dialog that blocks the windows (a placement report, the generation dialog opened from a
    // floating frame's cell menu) gives the keyboard back, when it closes, to the window the user
    // worked in before it, not to the one the window manager chose (the main window, its owner):
    // that choice is not the user's and must not make the data page the one the commands act on.
    // True when the keyboard is sent back there.
    bool DevolverTrasDialogo(QWidget *antes, QWidget *ventana)
    {
        // The dialog is often gone (a form on the stack) by the time the keyboard comes back.
        if (qobject_cast<QDialog *>(ventana)) {
            if (!std::exchange(enDialogo_, true)) antesDelDialogo_ = antes;
            return false;
        }
        const QPointer<QWidget> volver = std::exchange(antesDelDialogo_, nullptr);
        if (!std::exchange(enDialogo_, false) || !volver || volver == ventana || !volver->isVisible()) return false;
        // Once the window manager has done with the dialog's closing.
        QTimer::singleShot(0, volver, [volver] {
            if (volver && volver->isVisible()) volver->activateWindow();
        });
        return true;
    }

    void EntrarEnDatos()
    {
        const bool esperaba = std::exchange(datosEnEspera_, false);
        datosActivos_ = MarcoDatos.data();
        f_.PanelDatEnter();
        if (esperaba && MarcoDatos) MarcoDatos->EsperarEntrada(false);
    }

    TMainForm &f_;
    QMetaObject::Connection conexion_;
    // Where the user's focus last was: the data frame it activated (null once it left the data
    // panel), and whether in the solution or the side panel; the window it was in.
    QPointer<QWidget> datosActivos_;
    bool focoEnSol_ = false, focoEnInfo_ = false;
    QPointer<QWidget> ventanaDeTrabajo_;
    // The window the user worked in when a dialog that blocks took the keyboard, and whether
    // one holds it.
    QPointer<QWidget> antesDelDialogo_;
    bool enDialogo_ = false;
    // The keyboard is in the data panel, which the user has not entered yet.
    bool datosEnEspera_ = false;
};

// Hints reach ShowHint as status-tip events; the window's activation runs FormActivate, its
// close asks FormClose, and a new size is noted for the configuration's panel defaults.
class TMainForm::Eventos : public QObject {
public:
    explicit Eventos(TMainForm &f) : f_(f) { f.installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto != &f_) return false;
        switch (e->type()) {
        case QEvent::StatusTip: f_.ShowHint(static_cast<QStatusTipEvent *>(e)->tip()); return true;
        case QEvent::ActivationChange:
            if (f_.isActiveWindow()) f_.FormActivate();
            return false;
        case QEvent::Close: {
            bool cerrar = true;
            f_.FormClose(cerrar);
            if (cerrar) return false;   // the window's own handling accepts it
            e->ignore();
            return true;
        }
        case QEvent::Resize: AnotarTamanos(f_); return false;
        case QEvent::Show: f_.cierreAceptado_ = false; return false;
        default: return false;
        }
    }

private:
    TMainForm &f_;
};

TMainForm::TMainForm(QWidget *parent) : OrdenesVentana(parent)
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Seltavio"));
    resize(1220, 576);
    Colorear(this, ColorVentana);

    PrepararTemaIconos();
    // A dialog closed with a popup still up leaves the window focused on the screen but not
    // active in the program.
    new ActivacionTrasPopup(this);
    // The keys of the program's menus and commands are theirs in every editor of its windows.
    new TeclasDeOrden(this);
    // A pane a splitter closed gives up the keyboard: no key acts on what nobody sees.
    new TeclasALaVista(this);
    menus_ = std::make_unique<TMenusPrincipal>(*this);
    auto *central = new QWidget(this);
    auto *l = new QVBoxLayout(central);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    barra_ = std::make_unique<TBarraHerramientas>(*this, central);
    l->addWidget(barra_->Barra());
    paneles_ = std::make_unique<TPanelesPrincipal>(*this, central);
    l->addWidget(paneles_->Raiz(), 1);
    setCentralWidget(central);
    linea_ = std::make_unique<TLineaEstado>(*this);
    marcos_ = std::make_unique<TMarcosPrincipal>(*this, Partes(), MarcoSolucUsado);
    barra_->ConectarSoluc(*marcos_);
    archivo_ = std::make_unique<TComandosArchivo>(*this, Partes(), *marcos_);
    opciones_ = std::make_unique<TComandosOpciones>(*this, Partes(), *marcos_);
    intercambio_ = std::make_unique<TComandosIntercambio>(*this, Partes(), *marcos_);
    ventanaSoluciones_ = std::make_unique<TVentanaSoluciones>(*this, Partes());
    foco_ = std::make_unique<SeguimientoFoco>(*this);
    eventos_ = std::make_unique<Eventos>(*this);
    // What a generation run needs from the window: the dialog shown modally over it and
    // translated, the title, the save, the frames, the end-of-run beep, the incidents list and
    // the print command (the list's "&Imprimir").
    serviciosGen_ = std::make_unique<ServiciosGen>(*this);

    mensajes_ = std::make_unique<MensajesQt>(this);
    if (!Instalado<ProveedorMensajes>()) instalacionMensajes_.emplace(mensajes_.get());
    linea_->InstalarProgreso();
    dialogosSoluciones_ = std::make_unique<TDialogosSoluciones>(TEntornoDialogos{
        this, [this](QWidget *form) { TraducirForm(form); }, [this] { MSalvarestadoactualClick(); },
        [this](const std::string &texto) { linea_->Texto(DeCp1252(texto), true); }});

    FormCreate();
    iniciado_ = toma_->Tomada() && ValoresIniciales(*this, Partes());
    ventanaDatos_ = NuevaVentanaDatos(*this, Partes());
}

TMainForm::~TMainForm()
{
    // Focus moves while the frames and widgets go; by then no handler of this window may run.
    foco_.reset();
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

// --- Life of the window ---------------------------------------------------------------------------

void TMainForm::FormCreate()
{
    // Hints reach ShowHint through the status-tip events handled in event().
    std::error_code ec;
    CarpetaTrabajo = std::filesystem::current_path(ec).string();
    // Another copy working in this folder owns its tables, settings and backup: this one says so
    // and ends before it reads or writes anything there.
    toma_ = std::make_unique<TomaCarpeta>(CarpetaTrabajo);
    if (!toma_->Tomada()) {
        AvisarCarpetaOcupada();
        return;
    }
    // The fonts are kept in their stored form; each window builds its own font objects from them.
    AnotarTamanosAlArrancar(*this);
    oyentes_ = std::make_unique<Oyentes>(*this);
    LeerConfig(1);
    CargarTraduccionQt(NombreIdioma);
    ActualizarHistoria();
    paneles_->PonerAltoSol(5);
    paneles_->PonerAnchoInfo(AnchoPanelInfoInicial);
    menus_->MarcarReorganizar(ReorganizarAutomat != 0);
    opciones_->MostrarFuenteRejilla();
    CrearTablasTrabajo();
    RelojRespaldo = std::make_unique<TRelojRespaldo>();
    relojOcioso_ = new QTimer(this);
    relojOcioso_->setInterval(MsIntervaloOcioso);
    connect(relojOcioso_, &QTimer::timeout, this, &TMainForm::AplicacionOciosa);
    relojOcioso_->start();
    opciones_->AbrirIdioma();
    LeerTitulosYDias();
}

void TMainForm::AvisarCarpetaOcupada()
{
    CajaMensaje(FormatearMensaje("SCarpetaOcupada",
                                 "Otra copia del programa est\xE1 trabajando en la carpeta %s. "
                                 "Esta copia se cierra sin tocar nada en ella: use la otra copia, "
                                 "o arranque el programa en otra carpeta.",
                                 texto::Utf8ACp1252(CarpetaTrabajo)),
                TituloAtencion, MB_OK | MB_ICONSTOP);
}

void TMainForm::FormActivate()
{
    TraducirForm(this);
    LeerTitulos();
    ActualizarTitulo();
}

void TMainForm::FormClose(bool &cerrar)
{
    // The window manager may send a close request more than once for one key (Alt+F4): the
    // question answered once is not asked again while the window closes.
    if (cierreAceptado_) return;
    RutaSinExtension(RutaDatos, NombreDatos);
    // The question comes only after a change: one asked every time teaches to answer No.
    cerrar = NombreDatos.empty() || archivo_->SalvarSiModificado();
    cierreAceptado_ = cerrar;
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
    opciones_->CerrarIdioma();
}

void TMainForm::ShowHint(const QString &pista)
{
    linea_->Texto(pista);
}

void TMainForm::AplicacionOciosa()
{
    // Never from inside a long operation that pumps events: the data are half changed there.
    if (linea_->OperacionEnCurso()) return;
    if (RelojRespaldo) RespaldoAutomatico(*RelojRespaldo);
}

void TMainForm::TraducirForm(QWidget *form)
{
    TraducirFormulario(form, ArchivoIdioma());
}

TPartesVentana TMainForm::Partes() const { return {*menus_, *barra_, *linea_, *paneles_}; }

TComandosVentana TMainForm::Comandos() const { return {*marcos_, *archivo_, *opciones_, *intercambio_}; }

QObject *BuscarComponente(const TPartesVentana &p, const QString &nombre)
{
    if (QObject *o = p.menus.Componente(nombre)) return o;
    if (QObject *o = p.barra.Componente(nombre)) return o;
    if (QObject *o = p.paneles.Componente(nombre)) return o;
    return p.linea.Componente(nombre);
}

// --- Panels -----------------------------------------------------------------------------------------

void TMainForm::AjustarPaneles() { paneles_->AjustarPaneles(); }

// The layout buttons SBLayout1, SBLayout2 and SBLayout3.
void TMainForm::LayoutClick()
{
    paneles_->Disponer(barra_->BotonDisposicion(sender()), size(), barra_->AltoPaneles());
}

void TMainForm::MMarcoDatosClick() { paneles_->SoloDatos(AnchoPanelInfoInicial); }
void TMainForm::SplitHorMoved() { paneles_->AnotarAltoSol(); }
void TMainForm::SplitVertMoved() { paneles_->AnotarAnchoInfo(); }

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

// --- Title, errors, synchronisation --------------------------------------------------------------

void TMainForm::ActualizarTitulo()
{
    const std::string ruta = RutaSinExtension(RutaDatos, NombreDatos);
    setWindowTitle(QStringLiteral("Seltavio  ") + DeRuta(ruta));
}

void TMainForm::VaciarErrores()
{
    ::VaciarErrores();
}

void TMainForm::CBSincroClick()
{
    Sincronizar = Sincronizar ? 0 : 1;
    barra_->MarcarSincro(Sincronizar != 0);
    menus_->MarcarSincro(Sincronizar != 0);
    SincronizarDatosSoluc();
}

void TMainForm::MSincroClick()
{
    Sincronizar = Sincronizar ? 0 : 1;
    menus_->MarcarSincro(Sincronizar != 0);
    barra_->MarcarSincro(Sincronizar != 0);
    SincronizarDatosSoluc();
}

void TMainForm::FileExit() { close(); }

// --- Generation ---------------------------------------------------------------------------------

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

void TMainForm::MReorganizarAutomatClick()
{
    ReorganizarAutomat = menus_->ReorganizarMarcado() ? 1 : 0;
}
