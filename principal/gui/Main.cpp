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
#include "plataforma/gui/activacion.h"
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
#include "principal/gui/BarraHerramientas.h"
#include "principal/gui/ComandosArchivo.h"
#include "principal/gui/ComandosIntercambio.h"
#include "principal/gui/ComandosOpciones.h"
#include "principal/gui/LineaEstado.h"
#include "principal/gui/MainSoluciones.h"
#include "principal/gui/MarcosPrincipal.h"
#include "principal/gui/MenusPrincipal.h"
#include "principal/gui/PanelesPrincipal.h"
#include "principal/gui/coloresventana.h"
#include "principal/gui/TraducirForm.h"
#include "principal/gui/escritorio.h"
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

QString T(const char *cp1252) { return DeCp1252(cp1252); }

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

class TMainForm::Oyentes : public Instalada<OyentePrincipal> {
public:
    explicit Oyentes(TMainForm &f) : f_(f) {}
    void AlLeerConfig(int) override { f_.AplicarConfig(); }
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
        if (MarcoSoluc) MarcoSoluc->RefrescarMarcoSoluc();
    }

private:
    TMainForm &f_;
};

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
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
    Conectar();
    // What a generation run needs from the window: the dialog shown modally over it and
    // translated, the title, the save, the frames, the end-of-run beep, the incidents list and
    // the print command (the list's "&Imprimir").
    serviciosGen_ = std::make_unique<ServiciosGen>(*this);

    mensajes_ = std::make_unique<MensajesQt>(this);
    if (!Instalado<ProveedorMensajes>()) instalacionMensajes_.emplace(mensajes_.get());
    progreso_ = linea_->NuevoProgreso();
    if (!Instalado<ProveedorProgreso>()) instalacionProgreso_.emplace(progreso_.get());
    dialogosSoluciones_ = std::make_unique<TDialogosSoluciones>(TEntornoDialogos{
        this, [this](QWidget *form) { TraducirForm(form); }, [this] { MSalvarestadoactualClick(); },
        [this](const std::string &texto) { linea_->Texto(DeCp1252(texto), true); }});

    FormCreate();
    ValoresIniciales();
    ventanaDatos_ = NuevaVentanaDatos(*this, Partes());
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

void TMainForm::Conectar()
{
    conexionFoco_ = connect(qApp, &QApplication::focusChanged, this, &TMainForm::FocoCambiado);
}

void TMainForm::FocoCambiado(QWidget *, QWidget *ahora)
{
    // A menu, a tooltip or a dialog borrows the focus and gives it back: no panel is left or
    // entered by that, or opening a menu would commit the data page and re-sort its grid.
    if (!FocoDeTrabajo(ahora)) return;
    const bool enDat = paneles_->EnDatos(ahora);
    const bool enSol = paneles_->EnSoluc(ahora);
    const bool enInfo = paneles_->EnInfo(ahora);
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
    paneles_->PonerAltoSol(5);
    paneles_->PonerAnchoInfo(5);
    menus_->MarcarReorganizar(ReorganizarAutomat != 0);
    opciones_->MostrarFuenteRejilla();
    CrearTablasTrabajo();
    RelojRespaldo = std::make_unique<TRelojRespaldo>();
    relojOcioso_ = new QTimer(this);
    relojOcioso_->setInterval(MsIntervaloOcioso);
    connect(relojOcioso_, &QTimer::timeout, this, &TMainForm::AplicacionOciosa);
    relojOcioso_->start();
    opciones_->AbrirIdioma();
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
    menus_->MarcarSincro(true);
    barra_->MarcarSincro(true);
}

void TMainForm::FormActivate()
{
    TraducirForm(this);
    LeerTitulosYDias();
    ActualizarTitulo();
}

void TMainForm::FormClose(bool &cerrar)
{
    RutaSinExtension(RutaDatos, NombreDatos);
    cerrar = NombreDatos.empty() || PreguntarSalvar();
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
    menus_->MarcarSincro(Sincronizar != 0);
    barra_->MarcarSincro(Sincronizar != 0);
    paneles_->PonerGuardados();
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

void TMainForm::PonerMenu(QMenuBar *menu) { menus_->Poner(menu); }
QMenuBar *TMainForm::MenuActual() const { return menus_->Actual(); }

TPartesVentana TMainForm::Partes() const { return {*menus_, *barra_, *linea_, *paneles_}; }

QObject *TMainForm::BuscarComponente(const QString &nombre) const
{
    if (QObject *o = menus_->Componente(nombre)) return o;
    if (QObject *o = barra_->Componente(nombre)) return o;
    if (QObject *o = paneles_->Componente(nombre)) return o;
    return linea_->Componente(nombre);
}

// --- Panels -----------------------------------------------------------------------------------------

void TMainForm::AjustarPaneles() { paneles_->AjustarPaneles(); }

// The layout buttons SBLayout1, SBLayout2 and SBLayout3.
void TMainForm::LayoutClick()
{
    paneles_->Disponer(barra_->BotonDisposicion(sender()), size(), barra_->AltoPaneles());
}

void TMainForm::MMarcoDatosClick() { paneles_->SoloDatos(width() - 700); }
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
