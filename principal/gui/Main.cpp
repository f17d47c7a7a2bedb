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
#include "principal/gui/BarraHerramientas.h"
#include "principal/gui/LineaEstado.h"
#include "principal/gui/MainSoluciones.h"
#include "principal/gui/MenusPrincipal.h"
#include "principal/gui/PanelesPrincipal.h"
#include "principal/gui/coloresventana.h"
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

constexpr int MsIntervaloOcioso = 500;

QString T(const char *cp1252) { return DeCp1252(cp1252); }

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
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Seltavio"));
    resize(1220, 576);
    Colorear(this, ColorVentana);

    PrepararTemaIconos();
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
    ventanaSoluciones_ = std::make_unique<TVentanaSoluciones>(*this, Partes());
    Conectar();
    InstalarServiciosGeneracion();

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
    menus_->MarcarSincro(true);
    barra_->MarcarSincro(true);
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

void TMainForm::LayoutClick() { Disponer(sender()); }

void TMainForm::Disponer(QObject *origen)
{
    paneles_->Disponer(barra_->BotonDisposicion(origen), size(), barra_->AltoPaneles());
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

// --- Frames -----------------------------------------------------------------------------------------

void TMainForm::MostrarMarcoDatos(int modoCarga)
{
    if (MarcoDatos) {
        MarcoDatos->showNormal();
        AjustarPaneles();
        MarcoDatos->raise();
        return;
    }
    barra_->MostrarGuardar();
    menus_->Poner(menus_->Datos());
    const int errores = HayErrores;
    if (modoCarga == 0) AsignaClaves();
    Tag = modoCarga;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoDatosBase *marco = fabrica ? fabrica->CrearMarcoDatos(this) : nullptr;
    if (marco) {
        MarcarFormulario(marco);
        paneles_->AlojarDatos(marco);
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
    menus_->HabilitarSoluciones();

    int i = 0;
    while (i < NumMarcosSoluc && MarcoSolucUsado[i]) ++i;
    if (i == NumMarcosSoluc) return;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoSolucBase *marco = fabrica ? fabrica->CrearMarcoSoluc(this) : nullptr;
    if (!marco) return;

    MarcarFormulario(marco);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    if (i == 0) {
        paneles_->AlojarSoluc(marco);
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

void TMainForm::MReorganizarAutomatClick()
{
    ReorganizarAutomat = menus_->ReorganizarMarcado() ? 1 : 0;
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
    if (barra_->DatosActivos()) {
        if (!MarcoDatos) return;
        if (ErroresConFoco(MarcoDatos)) {
            ImprimirErrores(this);
            MostrarFormPrefDatos();
            return;
        }
        ImprimirPaginaDatos(MarcoDatos, this);
        return;
    }
    if (MarcoSoluc && barra_->SolucionActiva() && !ImprimirPaginaHorario(MarcoSoluc))
        ImprimirInformeSoluc(MarcoSoluc, this);
}

void TMainForm::FileExit() { close(); }

// The data frame's editing commands, only while its tool-bar panel shows.
void TMainForm::OrdenMarcoDatos(void (TMarcoDatosBase::*orden)())
{
    if (MarcoDatos && barra_->DatosActivos()) (MarcoDatos.data()->*orden)();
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
