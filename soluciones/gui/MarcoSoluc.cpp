#include "soluciones/gui/MarcoSoluc.h"

#include "motor/regenerar.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/teclasalavista.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/gui/CursoresVista.h"
#include "soluciones/gui/InformesMarco.h"
#include "soluciones/gui/PaginaComentarios.h"
#include "soluciones/gui/PestanasInformes.h"
#include "soluciones/gui/RejillasHorario.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/informessesiones.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using namespace piezasmarco;

VentanaSoluciones *Ventana() { return Instalado<VentanaSoluciones>(); }

// A dialog, a menu or a tooltip holds the focus for a while; coming back from one is not the
// user entering the frame again (that would reset the entity shown and clear the session panel).
bool DePaso(const QWidget *w)
{
    if (!w) return false;
    const QWidget *v = w->window();
    const Qt::WindowType tipo = v->windowType();
    return v->isModal() || tipo == Qt::Dialog || tipo == Qt::Popup || tipo == Qt::ToolTip;
}

// Frames alive: the first one opened shows a solution the move journal knows nothing of, and
// every one shows the solution a refresh reports on.
std::vector<TMarcoSoluc *> &MarcosVivos()
{
    static std::vector<TMarcoSoluc *> marcos;
    return marcos;
}

// After a refresh, once the events in hand are processed: every frame's report in front follows
// the solution as it now stands (each is written again only when the solution changed).
void SeguirInformesLuego()
{
    static bool pendiente = false;
    if (pendiente) return;
    pendiente = true;
    QTimer::singleShot(0, qApp, [] {
        pendiente = false;
        const std::vector<TMarcoSoluc *> marcos = MarcosVivos();
        for (TMarcoSoluc *m : marcos) m->SeguirInformes();
    });
}

// The comments or a report without sessions in front: no session panel.
bool PaginaSinSesion(const QTabWidget &paginas, const QWidget *comentarios, const TPestanasInformes &informes)
{
    const std::string_view clave = informes.ClaveDelante();
    return paginas.currentWidget() == comentarios || (!clave.empty() && !EsInformeSesiones(clave));
}

} // namespace

TMarcoSoluc::TMarcoSoluc(QWidget *owner) : TMarcoSolucBase(owner)
{
    MarcosVivos().push_back(this);
    setObjectName(QStringLiteral("MarcoSoluc"));
    setWindowTitle(QStringLiteral("Soluciones"));
    CrearComponentes();
    Conectar();
    FormCreate();
}

TMarcoSoluc::~TMarcoSoluc()
{
    // The widgets are destroyed after this object: what they signal from now on (the focus
    // leaving them, their pages going) must not reach the frame.
    disconnect(foco_);
    qApp->removeEventFilter(this);
    PageControl->disconnect(this);
    informes_->disconnect(this);
    TabComent->disconnect(this);
    rejillas_->disconnect(this);
    FormDestroy();
    std::erase(MarcosVivos(), this);
}

void TMarcoSoluc::CrearComponentes()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Panel1 = Nuevo<QWidget>(this, "Panel1");
    raiz->addWidget(Panel1);
    auto *l1 = new QVBoxLayout(Panel1);
    l1->setContentsMargins(0, 0, 0, 0);
    PageControl = Nuevo<QTabWidget>(Panel1, "PageControl");
    l1->addWidget(PageControl);

    cursores_ = std::make_unique<TCursoresVista>(*this, this);
    rejillas_ = std::make_unique<TRejillasHorario>(PageControl, *this, *cursores_, this);
    informes_ = new TPestanasInformes(PageControl, this);
    TabComent = new TPaginaComentarios(PageControl);
    PageControl->addTab(TabComent, DeCp1252("Comentarios"));

    PopupMenuSol = Nuevo<QMenu>(this, "PopupMenuSol");
    MCopiar = Accion(PopupMenuSol, "MCopiar", "C&opiar");
    MQuitar = Accion(PopupMenuSol, "MQuitar", "&Cortar (Quitar)");
    MPoner = Accion(PopupMenuSol, "MPoner", "&Pegar (Poner)");
    MEditar = Accion(PopupMenuSol, "MEditar", "&Editar");
    MFijar = Accion(PopupMenuSol, "MFijar", "&Fijar");
    MFijarTodo = Accion(PopupMenuSol, "MFijarTodo", "Fijar &todo");
    MFijarHorario = Accion(PopupMenuSol, "MFijarHorario", "Fijar &horario");
    MMarcar = Accion(PopupMenuSol, "MMarcar", "&Marcar");
    MMarcarTodo = Accion(PopupMenuSol, "MMarcarTodo", "Marcar t&odo");
    MPermutar = Accion(PopupMenuSol, "MPermutar", "Perm&utar");
    MIntercambiar = Accion(PopupMenuSol, "MIntercambiar", "&Intercambiar");
    MConfigurarcelda = Accion(PopupMenuSol, "MConfigurarcelda", "Conf. &celda");
    MMoverGenerar = Accion(PopupMenuSol, "MMoverGenerar", "Mover (&Generar)");
    MAsistenteMoverGenerar2 = Accion(PopupMenuSol, "MAsistenteMoverGenerar2", "&Asistente (Generar)");
}

void TMarcoSoluc::Conectar()
{
    using M = TMarcoSoluc;
    const std::pair<QAction *, void (M::*)()> acciones[] = {
        {MCopiar, &M::MCopiarClick},           {MQuitar, &M::MQuitarClick},
        {MPoner, &M::MPonerClick},             {MEditar, &M::MEditarClick},
        {MFijar, &M::MFijarClick},             {MFijarTodo, &M::MFijartodoClick},
        {MFijarHorario, &M::MFijarhorarioClick}, {MMarcar, &M::MMarcarClick},
        {MMarcarTodo, &M::MMarcartodoClick},   {MPermutar, &M::MPermutarClick},
        {MIntercambiar, &M::MIntercambiarClick}, {MConfigurarcelda, &M::MConfCeldaClick},
        {MMoverGenerar, &M::MMoverGenerarClick}, {MAsistenteMoverGenerar2, &M::MAsistenteMoverGenerarClick},
    };
    for (const auto &[accion, orden] : acciones) connect(accion, &QAction::triggered, this, orden);
    connect(PopupMenuSol, &QMenu::aboutToShow, this, &M::PopupMenuSolPopup);

    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(informes_, &TPestanasInformes::SubpaginaCambiada, this, &M::PageControlOtrosChange);

    using R = TRejillasHorario;
    connect(rejillas_.get(), &R::Refrescar, this, &M::RefrescarMarcoSoluc);
    connect(rejillas_.get(), &R::CeldaElegida, this, &M::SincronizarInfoSesion);
    connect(rejillas_.get(), &R::MenuPedido, this, [this](const QPoint &p) { PopupMenuSol->popup(p); });
    connect(rejillas_.get(), &R::DobleClic, this, &M::DrawGridDblClick);

    TablaProf.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceProfDataChange(); };
    TablaGrup.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceGrupDataChange(); };
    TablaAula.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceAulaDataChange(); };

    // The user entering or leaving the frame's pages.
    // Whether the last widget that held the focus, as this frame saw it, was in a passing window.
    auto ultimoDePaso = std::make_shared<bool>(false);
    foco_ = connect(qApp, &QApplication::focusChanged, this, [this, ultimoDePaso](QWidget *antes, QWidget *ahora) {
        const bool antesDePaso = antes ? DePaso(antes) : *ultimoDePaso;
        if (ahora) *ultimoDePaso = DePaso(ahora);
        if (antesDePaso || DePaso(ahora)) return;
        // A window coming back to the front gives its frame back the focus it had: that is not the
        // user choosing the frame (a click on the tool bar or the side panel while a floating
        // frame was in use must not turn the commands to the docked one, nor the pointer passing
        // over a floating frame turn them to it). A press or a key in the frame does that.
        if (!antes || !ahora || antes->window() != ahora->window()) return;
        const bool estaba = antes && PageControl->isAncestorOf(antes);
        const bool esta = ahora && (ahora == PageControl || PageControl->isAncestorOf(ahora));
        if (esta && !estaba && antes != PageControl) PageControlEnter();
        else if (estaba && !esta && ahora != PageControl) PageControlExit();
    });

    // A press of the mouse anywhere in the frame makes it the one the commands act on.
    qApp->installEventFilter(this);

    // The report pages' rows and commands.
    using P = TPestanasInformes;
    connect(informes_, &P::FilaCambiada, this, &M::DataSourceInformesDataChange);
    connect(informes_, &P::CopiarFila, this, &M::MCopiar1Click);
    connect(informes_, &P::EditarFila, this, &M::MEditar2Click);
    connect(informes_, &P::PonerGenerar, this, &M::MPonerGenerarClick);
    connect(informes_, &P::MoverGenerar, this, &M::MMoverGenerarClick);
    connect(informes_, &P::Asistente, this, [](const QString &item) {
        if (VentanaSoluciones *v = Ventana()) v->AsistenteGenerar(item);
    });
    // After the frame's own page change, so that the refilled row reaches the panel it set up.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { MostrarPestanaInforme(); });
    connect(informes_, &P::SubpaginaCambiada, this, [this] {
        if (informes_->EsPagina(PageControl->currentWidget())) MostrarPestanaInforme();
    });
    connect(TabComent, &TPaginaComentarios::FocoFuera, this, &M::TabComentExit);
}

// --- Life of the frame ------------------------------------------------------------------------

void TMarcoSoluc::FormCreate()
{
    cursores_->Abrir();
    informes_->AbrirTablas();
    rejillas_->Inicial();
    if (TablaProf.Active()) TablaProf.First();
    DataSourceProfDataChange();
    VaciarListaPermutar();
    // The first frame opened shows a solution read or built since the journal was last used.
    if (MarcosVivos().size() == 1) Diario.Vaciar();
    // The session copied or cut is the solution's, not a frame's: a new frame names it too, and
    // its "Pegar" puts it.
    SesionAPoner = SesionActual = -1;
    DescribirSesion(SesionEditada);
    informes_->PonerFuentes();
    TitulosInformes();
    if (VentanaSoluciones *v = Ventana()) v->TraducirForm(this);
}

void TMarcoSoluc::FormDestroy()
{
    informes_->QuitarEnlaces();
    informes_->CerrarTablas();
    cursores_->Cerrar();
}

bool TMarcoSoluc::event(QEvent *e)
{
    // A floating frame's window brought to the front by the window manager (raised, or under a
    // pointer the focus follows) is not the user choosing it: only a press or a key in it is.
    // A floating frame just opened is the current one, as its opening made it (or the first).
    if (e->type() == QEvent::Show && isWindow() && !mostrado_) {
        mostrado_ = true;
        VentanaSoluciones *v = Ventana();
        if (v && (!v->MarcoActual() || v->MarcoActual() == this)) FormActivate();
    }
    else if (e->type() == QEvent::WindowDeactivate && isWindow()) FormDeactivate();
    return TMarcoSolucBase::event(e);
}

bool TMarcoSoluc::eventFilter(QObject *objeto, QEvent *e)
{
    if (!GestoDeTrabajo(e)) return false;
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w || (w != this && !isAncestorOf(w))) return false;
    // The frame pressed or typed in becomes the current one before the press or the key acts (on
    // a cell, a tab, a row), so that the tool bar, the side panel and the menus then act on this
    // frame and this cell.
    VentanaSoluciones *v = Ventana();
    // The current frame is entered again after the data frame was in use, or when the data
    // changed since its sessions were made.
    if (!v || (v->MarcoActual() == this && v->SolucionEnUso() && SesionesActualizadas)) return false;
    const bool tecla = e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    const QPointer<QWidget> foco = QApplication::focusWidget();
    PageControlEnter();
    // The key goes on to where it was pressed, and so do the keys after it.
    if (tecla && foco && foco != QApplication::focusWidget() && v->MarcoActual() == this) foco->setFocus();
    return false;
}

void TMarcoSoluc::closeEvent(QCloseEvent *e)
{
    FormClose();
    TMarcoSolucBase::closeEvent(e);
}

void TMarcoSoluc::FormClose()
{
    // The slot is given back by the main window when the frame goes (Cerrandose).
    setAttribute(Qt::WA_DeleteOnClose);
    GuardarComentariosPendientes();
    // The session in hand stays described while another frame can put it.
    DescribirSesion(MarcosVivos().size() > 1 ? SesionEditada : -1);
}

void TMarcoSoluc::FormActivate()
{
    ActualizarSesiones();
    VentanaSoluciones *v = Ventana();
    if (v) {
        v->HacerActual(property("Tag").toInt());
        v->ModoSolucion();
    }
    EstadoArrastre = 0;
    PageControlChange();
    DescribirSesion(SesionEditada);
}

void TMarcoSoluc::FormDeactivate()
{
    update();
    if (VentanaSoluciones *v = Ventana()) v->ActualizarTitulo();
}

void TMarcoSoluc::PageControlExit() { update(); }

void TMarcoSoluc::PageControlEnter()
{
    // Re-establishing the page focuses it, which must not count as entering again.
    if (entrando_) return;
    const QScopedValueRollback<bool> guarda(entrando_, true);
    if (HayErrores) {
        if (VentanaSoluciones *v = Ventana()) v->EntrarEnDatos();
        return;
    }
    cursores_->IgualarOrden();
    FormActivate();
    if (PaginaHorario() && rejillas_->Activa()) rejillas_->Activa()->setFocus();
    informes_->RepintarActual();
}

void TMarcoSoluc::RecibirTeclado()
{
    // A report page's list is left as it is: entering it chooses the session of its row, which
    // would undo what the panel just did.
    QWidget *destino = PaginaHorario() ? rejillas_->Activa() : nullptr;
    if (!destino || !destino->isVisible() || !TeclasALaVista::ALaVista(destino)) return;
    if (destino->window() != QApplication::activeWindow()) destino->activateWindow();
    destino->setFocus(Qt::OtherFocusReason);
}

// --- Pages -------------------------------------------------------------------------------------

int TMarcoSoluc::TipoPagina() const { return rejillas_->TipoDe(PageControl->currentWidget()); }

bool TMarcoSoluc::PaginaHorario() const { return TipoPagina() != 0; }

void TMarcoSoluc::PageControlChange()
{
    PageControl->setFocus();
    VentanaSoluciones *v = Ventana();
    if (v) {
        v->OcultarBuscarDatos();
        v->ActualizarTitulo();
    }
    QWidget *pagina = PageControl->currentWidget();
    const bool horario = rejillas_->Establecer(pagina);
    // The table re-read sends its notice, which makes its record the current entity.
    if (horario) cursores_->Releer(TipoVistaActual);
    SincronizarInfoSesion(-1, -1);
    if (v) {
        v->BotonesPagina(horario, !PaginaSinSesion(*PageControl, TabComent, *informes_), pagina != TabComent);
    }
}

void TMarcoSoluc::PageControlOtrosChange()
{
    const bool conSesion = informes_->SubpaginaConSesiones();
    VentanaSoluciones *v = Ventana();
    if (!v) return;
    v->EditarCopiarVisibles(conSesion);
    if (TFormInfoSesionBase *info = v->InfoSesion(false)) info->setVisible(conSesion);
}

// --- The timetable grids and the cursors ------------------------------------------------------

void TMarcoSoluc::DataSourceProfDataChange() { rejillas_->RegistroCambiado(VistaProfe); }
void TMarcoSoluc::DataSourceGrupDataChange() { rejillas_->RegistroCambiado(VistaGrupo); }
void TMarcoSoluc::DataSourceAulaDataChange() { rejillas_->RegistroCambiado(VistaAula); }

void TMarcoSoluc::SeguirDatos(const QString &paginaDatos, const std::string &abrev)
{
    cursores_->Seguir(paginaDatos, TipoPagina(), abrev);
}

void TMarcoSoluc::DimensionarRejilla(RejillaDibujo *rejilla, TConfHorario *conf) { rejillas_->Dimensionar(rejilla, conf); }

void TMarcoSoluc::PintarCelda(QPainter &canvas, int columna, int fila, QRect rect)
{
    rejillas_->Pintor().PintarCelda(canvas, columna, fila, rect);
}

int TMarcoSoluc::PintarTextoSesion(QPainter &canvas, QRect rect, int sesion, int dia, int franja, int linea,
                                   int fila)
{
    return rejillas_->Pintor().PintarTextoSesion(canvas, rect, sesion, dia, franja, linea, fila);
}

bool TMarcoSoluc::CeldaEnRaton(RejillaDibujo *rejilla, TConfHorario *conf, int x, int y)
{
    return rejillas_->CeldaEnRaton(rejilla, conf, x, y);
}

bool TMarcoSoluc::CeldaActual(int &dia, int &franja, int &entidad) { return rejillas_->CeldaActual(dia, franja, entidad); }

void TMarcoSoluc::DrawGridDrawCell(QPainter &canvas, int columna, int fila, const QRect &rect)
{
    PintarCelda(canvas, columna, fila, rect);
}

void TMarcoSoluc::DrawGridMouseDown(Qt::MouseButton boton, const QPoint &p) { rejillas_->RatonPulsado(boton, p); }
void TMarcoSoluc::DrawGridMouseUp(Qt::MouseButton boton, const QPoint &p) { rejillas_->RatonSoltado(boton, p); }
void TMarcoSoluc::DrawGridKeyDown(QKeyEvent *evento) { rejillas_->TeclaPulsada(evento); }
void TMarcoSoluc::DrawGridKeyUp(QKeyEvent *evento) { rejillas_->TeclaSoltada(evento); }

void TMarcoSoluc::DrawGridDblClick()
{
    MEditarClick();
    rejillas_->DobleClicAtendido();
}

// --- Status text and the session-information panel -----------------------------------------

void TMarcoSoluc::RefrescarMarcoSoluc()
{
    // The other frames show the same solution: they repaint when the events are next processed.
    for (TMarcoSoluc *otro : MarcosVivos())
        if (otro->rejillas_) otro->rejillas_->Repintar();
    SeguirInformesLuego();
    TMarcoSoluc *marco = this;
    if (VentanaSoluciones *v = Ventana()) {
        marco = qobject_cast<TMarcoSoluc *>(v->MarcoAInformar());
        if (!marco) return;
    }
    marco->rejillas_->EscribirEstadisticas();
}

void TMarcoSoluc::SincronizarInfoSesion(int sesion, int texto)
{
    VentanaSoluciones *v = Ventana();
    if (v) v->OcultarFormulariosDatos();
    const bool sinPanel = PaginaSinSesion(*PageControl, TabComent, *informes_);
    TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr;
    if (sinPanel && info) {
        info->hide();
        return;
    }
    if (!sinPanel && v) {
        info = v->InfoSesion(true);
        if (info) info->show();
    }
    TextoActual = texto;
    SesionActual = sesion;
    if (info) {
        info->Recursos = Recursos;
        info->Preparar();
    }
    RefrescarMarcoSoluc();
}

void TMarcoSoluc::RefrescarInfoSesion()
{
    VentanaSoluciones *v = Ventana();
    TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr;
    if (!info || info->isHidden()) return;
    info->Recursos = Recursos;
    info->Preparar();
}

void TMarcoSoluc::MostrarSesionDeInforme()
{
    VentanaSoluciones *v = Ventana();
    if (TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr) info->PonerHoras(QString());
    TTabla *t = informes_->TablaDelante();
    if (!t || !t->Active() || t->IsEmpty()) return;
    TCampo *pos = t->FindField(campo::POSICION);
    if (pos) SincronizarInfoSesion(pos->AsInteger(), -1);
}

void TMarcoSoluc::DataSourceInformesDataChange() { MostrarSesionDeInforme(); }
void TMarcoSoluc::DBGridInformesEnter() { MostrarSesionDeInforme(); }

void TMarcoSoluc::MAsistentePonerGenerarClick()
{
    if (VentanaSoluciones *v = Ventana()) v->AsistenteGenerar(QStringLiteral("MAsistentePonerGenerar"));
}

void TMarcoSoluc::MAsistenteMoverGenerarClick()
{
    auto *emisor = qobject_cast<QAction *>(sender());
    if (VentanaSoluciones *v = Ventana())
        v->AsistenteGenerar(emisor ? emisor->objectName() : QStringLiteral("MAsistenteMoverGenerar"));
}

void TMarcoSoluc::ConfigurarCelda()
{
    if (InformesMarco *informes = Instalado<InformesMarco>()) informes->ConfigurarCelda(*this);
    if (rejillas_->Activa() && ConfActiva) DimensionarRejilla(rejillas_->Activa(), ConfActiva);
}

// --- Commands of other parts of the program ------------------------------------------------------
// The clipboard copies are installed with the cell layout editor. The cell commands are in
// MarcoSolucMover.cpp, the report rows' commands in MarcoSolucInformes.cpp.

void TMarcoSoluc::CopiarHorariosClip()
{
    if (InformesMarco *informes = Instalado<InformesMarco>()) informes->CopiarHorariosClip(*this);
}

void TMarcoSoluc::CopiarListaHorariosClip()
{
    if (InformesMarco *informes = Instalado<InformesMarco>()) informes->CopiarListaHorariosClip(*this);
}

