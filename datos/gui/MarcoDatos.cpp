#include "datos/gui/MarcoDatos.h"

#include "datos/Error.h"
#include "datos/gui/ComandosDatos.h"
#include "datos/gui/TraductorDatos.h"
#include "datos/gui/FormasLateralesDatos.h"
#include "datos/gui/PaginaAsig.h"
#include "datos/gui/PaginaAsigProf.h"
#include "datos/gui/PaginaComent.h"
#include "datos/gui/PaginaConex.h"
#include "datos/gui/PaginaDepart.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/gui/PaginaResPref.h"
#include "datos/gui/PanelErrores.h"
#include "datos/gui/componentes.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/renumerar.h"
#include "datos/transferencias.h"
#include "motor/conexiones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"
#include "principal/config.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <utility>

std::string OrdenNomAsg = campo::ABREV, OrdenAsigProf = campo::ASIG, OrdenAsig = campo::ASIG, OrdenProf = campo::ASIG,
            OrdenGrup = campo::ASIG, OrdenAula = campo::ASIG, OrdenConex = campo::ASIG, OrdenDepart = campo::ASIG;

std::string *OrdenDePagina(PaginaDatos p)
{
    switch (p) {
    case PaginaDatos::NomAsg: return &OrdenNomAsg;
    case PaginaDatos::Profes: return &OrdenProf;
    case PaginaDatos::Grupos: return &OrdenGrup;
    case PaginaDatos::Aulas: return &OrdenAula;
    case PaginaDatos::Asig: return &OrdenAsig;
    case PaginaDatos::AsigProf: return &OrdenAsigProf;
    case PaginaDatos::Conex: return &OrdenConex;
    case PaginaDatos::Depart: return &OrdenDepart;
    default: return nullptr;
    }
}

namespace {

QPointer<TMarcoDatos> Actual;

VentanaDatos *Ventana() { return Instalado<VentanaDatos>(); }

// The page code of a table that the checks name, and the pages in the page control's order.
constexpr PaginaDatos OrdenPaginas[] = {PaginaDatos::NomAsg, PaginaDatos::Profes, PaginaDatos::Grupos,
                                        PaginaDatos::Aulas, PaginaDatos::Depart, PaginaDatos::PGA,
                                        PaginaDatos::Asig, PaginaDatos::AsigProf, PaginaDatos::Conex,
                                        PaginaDatos::ResPref, PaginaDatos::Coment};

void Habilitar(OrdenVentana o, bool activa)
{
    if (VentanaDatos *v = Ventana()) v->HabilitarOrden(o, activa);
}

// The record pages' lines are left as every line is (TTabla::DejarLinea): a new line nobody typed
// into is dropped, since posted, its placeholder subject would become a line of the data set.
void PostearPendiente(TTabla &t)
{
    if (t.Active()) t.DejarLinea();
}

// The first control of a page the Tab key can reach, past the navigator's buttons (a key would
// press them); null when none is shown.
QWidget *PrimerControl(QWidget *pagina)
{
    for (QWidget *w : pagina->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            !qobject_cast<NavegadorDatos *>(w->parentWidget()))
            return w;
    return nullptr;
}

bool EsEntidad(PaginaDatos p)
{
    return p == PaginaDatos::Profes || p == PaginaDatos::Grupos || p == PaginaDatos::Aulas;
}

// Mode 0: every working table is filled from the arrays.
void CargarTodas(TPaginaDepart &depart)
{
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    CargarTablaAsigProf();
    depart.Cargar();
}

} // namespace

TMarcoDatos *MarcoDatosActual() { return Actual; }

// --- Creation and destruction ----------------------------------------------------------------

TMarcoDatos::TMarcoDatos(QWidget *owner, int modo)
    : TMarcoDatosBase(owner), dm_(DataMod)
{
    comandos_ = new TComandosDatos(*this, enlace_, dm_, TablaDeposito);
    CrearComponentes();
    comandos_->CrearComandos();
    traductor_ = std::make_unique<TTraductorDatos>(
        *this, dm_,
        TTraductorDatos::Componentes{PageControl, TabPGA, TabAsigProf, paginaNomAsg_, paginaProfes_, paginaGrupos_,
                                     paginaAulas_, paginaDepart_, errores_->Rejilla()});
    edicion_ = new TEdicionViva(*this, enlace_, dm_,
                                {*paginaNomAsg_, *paginaProfes_, *paginaGrupos_, *paginaAulas_, *paginaAsig_,
                                 *paginaAsigProf_, *paginaConex_, *paginaDepart_, *formas_});
    EnlazarTablas();
    Conectar();
    comandos_->Conectar({paginaNomAsg_->Rejilla(),
                         {paginaProfes_->Rejilla(), paginaGrupos_->Rejilla(), paginaAulas_->Rejilla()},
                         DBGridAsig, DBGridAsigDeProf, DBGridConex, DBGridAsigDepart},
                        *paginaAsig_);
    // A creation that throws leaves the seams as they were: the bases that install this frame
    // uninstall it as the exception leaves the constructor.
    FormCreate(modo);
    edicion_->Enlazar();
    paginaDepart_->Escuchar();
    connect(DBGridAsigDepart, &RejillaDatos::Entrada, this, &TMarcoDatos::DBGridAsigDepartEnter);
    connect(DBGridAsigDepart, &RejillaDatos::Salida, this, &TMarcoDatos::DBGridAsigDepartExit);
    Actual = this;
}

TMarcoDatos::~TMarcoDatos()
{
    // Focus moves while the widgets go; no handler of this frame may run by then.
    disconnect(conexionFoco_);
    paginaPGA_->Soltar();
    edicion_->Soltar(Actual == this);
    paginaDepart_->Soltar();
    errores_->Soltar();
    // Nor a page's (they reach the frame through its link): the focus leaving a widget as the
    // widgets go would run them on a frame no longer there.
    QObject *const receptores[] = {this, paginaNomAsg_, paginaProfes_, paginaGrupos_, paginaAulas_, paginaDepart_,
                                   paginaPGA_, paginaAsig_, paginaAsigProf_, paginaConex_, paginaResPref_,
                                   paginaComent_};
    for (QObject *hijo : findChildren<QObject *>())
        for (QObject *receptor : receptores)
            if (receptor) disconnect(hijo, nullptr, receptor, nullptr);
    // Closing the frame's window moves the focus out of a grid after the frame is gone, whoever
    // hears it.
    for (RejillaDatos *r : findChildren<RejillaDatos *>()) {
        disconnect(r, &RejillaDatos::Entrada, nullptr, nullptr);
        disconnect(r, &RejillaDatos::Salida, nullptr, nullptr);
    }
    FormDestroy();
    // The grids let go of the tables before the frame's members go.
    for (RejillaDatos *r : findChildren<RejillaDatos *>()) r->SetTabla(nullptr);
}

void TMarcoDatos::EnlazarTablas()
{
    if (!dm_) return;
    paginaNomAsg_->EnlazarTablas();
    for (TPaginaRecurso *p : std::initializer_list<TPaginaRecurso *>{paginaProfes_, paginaGrupos_, paginaAulas_})
        p->EnlazarTablas();
    paginaAsig_->EnlazarTablas();
    paginaAsigProf_->EnlazarTablas();
    paginaConex_->EnlazarTablas();
    paginaDepart_->EnlazarTablas();
    errores_->EnlazarTabla();
}

void TMarcoDatos::Conectar()
{
    // Ctrl+Tab and Ctrl+Shift+Tab change the page from anywhere in the frame, a grid or its open
    // cell editor included: the grids take Tab and Ctrl+Tab for their cells.
    const auto pasar = [this](int paso) {
        const int n = PageControl->count();
        int i = PageControl->currentIndex();
        for (int k = 0; k < n; ++k) {
            i = (i + paso + n) % n;
            if (PageControl->isTabVisible(i) && PageControl->isTabEnabled(i)) break;
        }
        // As a click on a tab: the keyboard waits on the tabs, and then goes into the new page.
        if (i == PageControl->currentIndex()) return;
        PageControl->tabBar()->setFocus(Qt::OtherFocusReason);
        PageControl->setCurrentIndex(i);
        EnfocarPagina();
    };
    // Shift+Tab comes as Backtab, with or without the Shift, or as Tab with it, by keyboard map;
    // the several forms of one direction matching at once are no ambiguity.
    const std::pair<QList<QKeySequence>, int> direcciones[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_Backtab)},
         -1}};
    for (const auto &[teclas, paso] : direcciones) {
        auto *atajo = new QShortcut(this);
        atajo->setKeys(teclas);
        atajo->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atajo, &QShortcut::activated, this, [pasar, paso = paso] { pasar(paso); });
        connect(atajo, &QShortcut::activatedAmbiguously, this, [pasar, paso = paso] { pasar(paso); });
    }

    // A click on a tab, told apart from a change of page by the code or by the arrows on the tabs.
    const auto clicEnPestana = std::make_shared<bool>(false);
    connect(PageControl->tabBar(), &QTabBar::tabBarClicked, this,
            [this, clicEnPestana](int i) { *clicEnPestana = i != PageControl->currentIndex(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this, clicEnPestana](int) {
        const PaginaDatos nueva = Pagina();
        const PaginaDatos vieja = paginaAnterior_ < 0 ? nueva : OrdenPaginas[paginaAnterior_];
        if (nueva == vieja) return;
        // The focus waits on the tabs while the pages change, as a click on a tab gives it to
        // the page control: the control that had it may be hidden or disabled meanwhile, and
        // the focus must not wander out of the frame (into the solution panel, whose entry runs
        // the full check).
        QWidget *foco = QApplication::focusWidget();
        const bool focoEnPaginas = foco && PageControl->isAncestorOf(foco);
        if (focoEnPaginas) PageControl->tabBar()->setFocus(Qt::OtherFocusReason);
        // The commit of the page left runs while that page is still the active one.
        const int indiceNuevo = PageControl->currentIndex();
        paginaAnterior_ = static_cast<int>(std::find(std::begin(OrdenPaginas), std::end(OrdenPaginas), vieja)
                                           - std::begin(OrdenPaginas));
        {
            const QSignalBlocker b(PageControl);
            PageControl->setCurrentIndex(paginaAnterior_);
            // The marks typed in the side form go to the record of the page left.
            formas_->GuardarPref();
            if (vieja == PaginaDatos::NomAsg) paginaNomAsg_->TabNomAsgExit();
            if (vieja == PaginaDatos::PGA) paginaPGA_->TabPGAExit();
            PageControlChanging();
            PageControl->setCurrentIndex(indiceNuevo);
        }
        paginaAnterior_ = indiceNuevo;
        MostrarPaginaActual();
        PageControlChange();
        // The new page takes the focus: its grid, else its first control. After a click on its
        // tab the user types into it, wherever the page's change left the keyboard (on the frame).
        QWidget *ahora = QApplication::focusWidget();
        const bool clic = std::exchange(*clicEnPestana, false);
        if ((focoEnPaginas && ahora == PageControl->tabBar()) || (clic && (ahora == PageControl->tabBar() || ahora == this)))
            EnfocarPagina();
    });
    conexionFoco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ahora) {
        // The find dialog, a menu or a message box taking the focus does not leave the pages:
        // leaving them hides the find dialog and would re-sort the grid under it.
        if (!FocoDeTrabajo(ahora)) return;
        const bool esta = PageControl->isAncestorOf(ahora);
        if (enPageControl_ && !esta) PageControlExit();
        if (esta && !enPageControl_ && !esperaEntrada_) PageControlEnter();
    });
    connect(errores_, &TPanelErrores::SaltoPedido, this, &TMarcoDatos::gridErroresDblClick);
}

void TMarcoDatos::FormCreate(int modo)
{
    TDataMod &d = *dm_;
    d.CargaMasiva = 0;
    d.EnComprobacion = 0;
    d.EnSincronizacion = 0;
    TablaActualMarco = nullptr;
    componentes::Ocupado(true);
    struct FinCursor {
        ~FinCursor() { componentes::Ocupado(false); }
    } finCursor;
    if (VentanaDatos *v = Ventana()) v->TextoEstado(Traducir("STrabajando", " - Trabajando . . .", BufferMensaje));

    try {
        d.TablaAsigProf.Open();
        d.TablaConex.Open();
        d.TablaDepart.Open();
        DatosSinComprobar = 1;
        SesionesModificadas = 1;
        // No filter survives from an earlier frame.
        d.TablaAsig.Open();
        d.TablaAsig.SetFiltered(false);
        paginaAsig_->FijarCondicionesDialogoFiltro({});
        d.TablaAsig.SetFilter({});
        d.TablaAsig.Close();
        if (modo != 0)
            GuardarTablasImportadas(d);
        else
            CargarTodas(*paginaDepart_);
    } catch (const ErrorBaseDatos &e) {
        if (VentanaDatos *v = Ventana()) v->TextoEstado("");
        CajaMensaje(e.what(), TituloAtencion, MB_OK | MB_ICONSTOP);
        throw;
    }
    paginaComent_->Cargar();
    VaciarErrores();
    AjustarPaneles();
    if (VentanaDatos *v = Ventana()) v->TextoEstado("");

    {
        const QSignalBlocker b(PageControl);
        PageControl->setCurrentWidget(TabNomAsg);
    }
    paginaAnterior_ = 0;
    RejillaActual = paginaNomAsg_->Rejilla();
    TablaActualMarco = &d.TablaNomAsg;
    TablaMaestra = nullptr;
    if (VentanaDatos *v = Ventana()) {
        v->SoltarBuscar();
        v->AplicarFuenteRejilla();
    }
    ComprobacionesActivas = 1;
    TraducirMarcoDatos();
    if (VentanaDatos *v = Ventana()) v->ActualizarTitulo();
    TablaMatIB = AbrirCatalogoMatIB(CarpetaIntercambio());
    // The names page was made current above without its showing: it gets the showing's order
    // (the page's sort field) and, with no names, a row to type the first one in. Otherwise the
    // first page left would re-sort the names under the user's eyes.
    if (d.TablaNomAsg.Active()) {
        OrdenarPor(d.TablaNomAsg, OrdenNomAsg);
        Renumerar();
    }
    if (NumNomAsig == 0 && d.TablaNomAsg.Active() && d.TablaNomAsg.State() != dsInsert) d.TablaNomAsg.Append();
}

void TMarcoDatos::FormDestroy()
{
    if (Actual == this) Actual = nullptr;
    if (VentanaDatos *v = Ventana()) v->LiberarFormasDatos();
    formas_->LiberarFormasPropias();
    if (TablaMatIB) {
        TablaMatIB->Close();
        TablaMatIB.reset();
    }
}

// --- Activation ------------------------------------------------------------------------------

void TMarcoDatos::FormActivate()
{
    activo_ = true;
    RecursosActuales = Profes;
    if (!Traducido) {
        if (VentanaDatos *v = Ventana()) v->TraducirForm(this);
        TraducirMarcoDatos();
        Traducido = true;
    }
    if (VentanaDatos *v = Ventana()) v->ModoDatos(HaySolucion != 0);
    const PaginaDatos p = Pagina();
    if (EsEntidad(p)) {
        MostrarFormPref();
        // The page's own current table, grid and entities come back, whatever the commit of the
        // deactivation left in them.
        RejillaActual = nullptr;
        MostrarPaginaActual();
    } else if (p == PaginaDatos::Asig || p == PaginaDatos::PGA || p == PaginaDatos::Depart) {
        MostrarFormPref();
    }
    AjustarPaneles();
}

void TMarcoDatos::EsperarEntrada(bool esperar)
{
    esperaEntrada_ = esperar;
    if (!esperar && !enPageControl_ && PageControl->isAncestorOf(QApplication::focusWidget())) PageControlEnter();
}

void TMarcoDatos::FormDeactivate()
{
    activo_ = false;
    ConfirmarPagina();
    RecursosActuales = nullptr;
}

void TMarcoDatos::ConfirmarPagina()
{
    // The error list is refilled by the commit's checks, not added to: a line mended since the
    // last check leaves the list, and the page's section is not listed twice.
    const int errores = HayErrores;
    VaciarErrores();
    // The commit sorts and renumbers the page's table, which leaves it on its first row; the
    // line the user was on stays the current one, so an edit on coming back lands on it.
    TTabla *t = TablaActualMarco;
    const TBookmark linea = t && t->Active() ? t->GetBookmark() : TBookmark{};
    // A page that lists some of the session lines keeps showing them as they were, numbered
    // 1..n, rather than their places in the whole sessions table that the commit renumbered.
    const std::function<void()> numerar = NumeracionDePagina();
    SalirSinMarcar();
    if (numerar) numerar();
    if (t && t->Active() && t->BookmarkValid(linea)) t->GotoBookmark(linea);
    ErroresCambiados(errores);
}

// The one numbering of the lines a page lists out of the sessions table (a teacher's, group's or
// room's, a connection's): whatever renumbers or reads that table again (a commit while the page
// stays shown, the numbering for the checks of a run, a reload from the arrays) writes the lines'
// places in the whole table into them; they get 1..n back in the order the page showed them.
std::function<void()> TMarcoDatos::NumeracionDePagina()
{
    TPaginaRecurso *ficha = Pagina() == PaginaDatos::Profes   ? static_cast<TPaginaRecurso *>(paginaProfes_)
                            : Pagina() == PaginaDatos::Grupos ? static_cast<TPaginaRecurso *>(paginaGrupos_)
                            : Pagina() == PaginaDatos::Aulas  ? static_cast<TPaginaRecurso *>(paginaAulas_)
                                                              : nullptr;
    if (ficha) return [ficha, lineas = ficha->LineasMostradas()] { ficha->VolverALineas(lineas); };
    if (Pagina() != PaginaDatos::Conex || RejillaActual != DBGridConex) return {};
    return [this, lineas = paginaConex_->LineasMostradas()] { paginaConex_->VolverALineas(lineas); };
}

void TMarcoDatos::FormClose()
{
    VaciarErrores();
    SalirSinMarcar();
    AjustarPaneles();
}

// A page left by the user marks the data modified when the commit changed them; a commit he did
// not ask for (the frame deactivated by a dialog, closed before another data set, a save) keeps
// the mark as his edits left it, so that a command that changed nothing (a cancelled Open, an
// export) is not followed by the save question. The comment is stored by the commit itself: a
// changed one marks the data.
void TMarcoDatos::SalirSinMarcar()
{
    const int modificados = DatosModificados;
    const std::string comentario = ComentDatos ? std::string(ComentDatos, 1200) : std::string();
    SalirPagina();
    const bool otroComentario = ComentDatos && comentario != std::string(ComentDatos, 1200);
    DatosModificados = modificados || otroComentario ? 1 : 0;
}

void TMarcoDatos::PageControlEnter()
{
    enPageControl_ = true;
    if (!Traducido) {
        if (VentanaDatos *v = Ventana()) v->TraducirForm(this);
        TraducirMarcoDatos();
        Traducido = true;
    }
    if (VentanaDatos *v = Ventana()) v->ModoDatos(HaySolucion != 0 && HayErrores == 0);
    switch (Pagina()) {
    case PaginaDatos::NomAsg: formas_->MostrarFormColorNomAsg(); break;
    case PaginaDatos::Profes:
    case PaginaDatos::Grupos:
    case PaginaDatos::Aulas:
        MostrarFormPref();
        RejillaActual = nullptr;
        MostrarPaginaActual();
        break;
    case PaginaDatos::Asig:
    case PaginaDatos::Depart: MostrarFormPref(); break;
    case PaginaDatos::Conex:
        formas_->MostrarFormDistriConex();
        VolverAConexion();
        break;
    default: break;
    }
    AjustarPaneles();
}

// A commit that renumbered the whole sessions table and left it the current one (the page's
// commit outside ConfirmarPagina): the grid would show the connection's lines under their places
// in that table. The grid becomes the current one again, over the current connection's lines
// numbered 1..n.
void TMarcoDatos::VolverAConexion()
{
    TDataMod &d = *dm_;
    if (!d.TablaConex.Active() || d.TablaConex.RecordCount() == 0 || !d.TablaAsigEstruct.Active()) return;
    if (RejillaActual == DBGridConex && TablaActualMarco == &d.TablaAsigEstruct) return;
    RejillaActual = DBGridConex;
    TablaActualMarco = &d.TablaAsigEstruct;
    TablaMaestra = &d.TablaConex;
    edicion_->Aviso(d.TablaConex);
}

void TMarcoDatos::PageControlExit()
{
    enPageControl_ = false;
    OcultarBuscar();
    OlvidarSesionesSiCambiaron();
    Habilitar(OrdenVentana::VerSoloSolucion, HayErrores == 0);
}

// --- Pages -----------------------------------------------------------------------------------

PaginaDatos TMarcoDatos::Pagina() const
{
    const int i = PageControl->currentIndex();
    return i >= 0 && i < static_cast<int>(std::size(OrdenPaginas)) ? OrdenPaginas[i] : PaginaDatos::Ninguna;
}

QWidget *TMarcoDatos::PaginaDe(PaginaDatos p) const
{
    for (std::size_t i = 0; i < std::size(OrdenPaginas); ++i)
        if (OrdenPaginas[i] == p) return PageControl->widget(static_cast<int>(i));
    return nullptr;
}

void TMarcoDatos::IrAPagina(PaginaDatos p)
{
    QWidget *w = PaginaDe(p);
    if (!w) return;
    // As a click on a tab does: the keyboard waits on the tabs while the pages change.
    QWidget *foco = QApplication::focusWidget();
    if (w != PageControl->currentWidget() && foco && PageControl->isAncestorOf(foco))
        PageControl->tabBar()->setFocus(Qt::OtherFocusReason);
    PageControl->setCurrentWidget(w);
}

void TMarcoDatos::MostrarPestana(PaginaDatos p, bool visible)
{
    PageControl->setTabVisible(PageControl->indexOf(PaginaDe(p)), visible);
}

void TMarcoDatos::MostrarPaginaActual()
{
    switch (Pagina()) {
    case PaginaDatos::NomAsg: paginaNomAsg_->TabNomAsgShow(); break;
    case PaginaDatos::Profes: paginaProfes_->TabProfesShow(); break;
    case PaginaDatos::Grupos: paginaGrupos_->TabGruposShow(); break;
    case PaginaDatos::Aulas: paginaAulas_->TabAulasShow(); break;
    case PaginaDatos::Depart: paginaDepart_->TabDepartShow(); break;
    case PaginaDatos::PGA:
        RecursosActuales = nullptr;
        paginaPGA_->TabPGAShow();
        break;
    case PaginaDatos::Asig: paginaAsig_->TabAsigShow(); break;
    case PaginaDatos::AsigProf: paginaAsigProf_->TabAsigProfShow(); break;
    case PaginaDatos::Conex: paginaConex_->TabConexShow(); break;
    case PaginaDatos::ResPref: paginaResPref_->TabResPrefShow(); break;
    case PaginaDatos::Coment:
        paginaComent_->TabComentShow();
        Habilitar(OrdenVentana::Imprimir, false);
        break;
    case PaginaDatos::Ninguna: break;
    }
}

void TMarcoDatos::PageControlChanging()
{
    Habilitar(OrdenVentana::Imprimir, true);
    TDataMod &d = *dm_;
    const std::pair<TTabla *, TTabla *> gemelas[] = {{&d.TablaNomAsg, &d.TablaNomAsgList},
                                                     {&d.TablaProf, &d.TablaProfList},
                                                     {&d.TablaGrup, &d.TablaGrupList},
                                                     {&d.TablaAula, &d.TablaAulaList}};
    for (const auto &[tabla, lista] : gemelas) {
        if (tabla->Active()) tabla->FlushBuffers();
        if (lista->Active()) lista->Refresh();
    }
    OcultarBuscar();
    const int errores = HayErrores;
    VaciarErrores();
    SalirPagina();
    AjustarPaneles();
    Habilitar(OrdenVentana::VerSoloSolucion, HayErrores == 0);
    ErroresCambiados(errores);
}

// The widest of the pages' own minimum widths, with the frame's edges: the rows of buttons wrap
// and the grids scroll below it, but the lists would lose their titles.
int TMarcoDatos::AnchoUsable() const
{
    return layout() ? layout()->minimumSize().width() : PageControl->minimumSizeHint().width();
}

// The page shown takes the focus: its grid, else its first control. The main window calls it
// when it shows a data set, as a form gives the focus to its active control: the keys go to the
// page, and entering the pages shows the page's side form.
void TMarcoDatos::EnfocarPagina()
{
    QWidget *pagina = PageControl->currentWidget();
    if (!pagina) return;
    // A teachers', groups' or rooms' page with no record yet has no lines to type into: the keys
    // go to the abbreviation, where the first record begins.
    auto *recurso = qobject_cast<TPaginaRecurso *>(pagina);
    if (QWidget *abrev = recurso ? recurso->AbreviaturaSinRegistros() : nullptr) {
        abrev->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (RejillaActual && pagina->isAncestorOf(RejillaActual) && RejillaActual->isEnabled())
        RejillaActual->setFocus(Qt::OtherFocusReason);
    else if (QWidget *control = PrimerControl(pagina))
        control->setFocus(Qt::OtherFocusReason);
    else
        setFocus();
}

void TMarcoDatos::PageControlChange()
{
    if (Pagina() == PaginaDatos::AsigProf && NumNomAsig == 0) {
        IrAPagina(PaginaDatos::NomAsg);
        TabNomAsg->setFocus();
    }
    if (Pagina() == PaginaDatos::AsigProf && NumProfes == 0) {
        IrAPagina(PaginaDatos::Profes);
        TabProfes->setFocus();
    }
    AsignaClaves();
    switch (Pagina()) {
    case PaginaDatos::NomAsg: formas_->MostrarFormColorNomAsg(); break;
    case PaginaDatos::Profes:
    case PaginaDatos::Grupos:
    case PaginaDatos::Aulas:
    case PaginaDatos::PGA: MostrarFormPref(); break;
    case PaginaDatos::Conex: formas_->MostrarFormDistriConex(); break;
    default: break;
    }
    if (RecursosActuales == Profes) ListarAsigProfesor();
    if (Pagina() == PaginaDatos::NomAsg) DataSourceNomAsgDataChange();
    if (Pagina() == PaginaDatos::Conex) edicion_->Aviso(dm_->TablaConex);
    if (Pagina() == PaginaDatos::Asig) paginaAsig_->Elegida();
    comandos_->ReescribirTitulosReferencias();
    if (Pagina() != PaginaDatos::Depart && dm_->TablaProfList.Active()) dm_->TablaProfList.SetFiltered(false);
    if (VentanaDatos *v = Ventana()) {
        v->ActualizarTitulo();
        v->SincronizarDatosSoluc();
    }
    setFocus();
}

void TMarcoDatos::Renumerar()
{
    if (TablaActualMarco) enlace_.RenumerarTabla(*TablaActualMarco);
}

// --- The edit commands ---------------------------------------------------------------------------

void TMarcoDatos::Cortar() { comandos_->Cortar(); }
void TMarcoDatos::Copiar() { comandos_->Copiar(); }
void TMarcoDatos::Pegar() { comandos_->Pegar(); }
void TMarcoDatos::Borrar() { comandos_->Borrar(); }
void TMarcoDatos::InsertarLinea() { comandos_->InsertarLinea(); }
void TMarcoDatos::SuprimirLinea() { comandos_->SuprimirLinea(); }
void TMarcoDatos::RecuperarLinea() { comandos_->RecuperarLinea(); }
void TMarcoDatos::Filtrar() { comandos_->Filtrar(); }
void TMarcoDatos::MBuscarClick() { comandos_->MBuscarClick(); }
void TMarcoDatos::ActualizarTituloBuscar() { comandos_->ActualizarTituloBuscar(); }
void TMarcoDatos::PrepararDeposito() { comandos_->PrepararDeposito(); }
int TMarcoDatos::DepositoDistinto() { return comandos_->DepositoDistinto(); }
void TMarcoDatos::DesactivarEdicion() { comandos_->DesactivarEdicion(); }

void TMarcoDatos::DBGridTitleButtonClick(RejillaDatos *sender, const std::string &campo)
{
    comandos_->DBGridTitleButtonClick(sender, campo);
}
void TMarcoDatos::DBGridCalcTitleAttributes(const std::string &campo, QColor &color)
{
    comandos_->DBGridCalcTitleAttributes(campo, color);
}
void TMarcoDatos::DBGridMouseDown(RejillaDatos *sender, Qt::MouseButton boton, Qt::KeyboardModifiers shift,
                                  const QPoint &punto)
{
    comandos_->DBGridMouseDown(sender, boton, shift, punto);
}
void TMarcoDatos::DBGridKeyUp() { comandos_->DBGridKeyUp(); }
void TMarcoDatos::DBGridCalcCellColors(RejillaDatos *sender, const QModelIndex &celda, bool foco, QColor &fondo,
                                       QColor &texto)
{
    comandos_->DBGridCalcCellColors(sender, celda, foco, fondo, texto);
}
void TMarcoDatos::DBGridAsigDepartEnter() { comandos_->DBGridAsigEstructEnter(); }
void TMarcoDatos::DBGridAsigDepartExit() { comandos_->DBGridAsigEstructExit(); }

void TMarcoDatos::TraducirMarcoDatos() { traductor_->Traducir(); }

// --- The departments page's calls ---------------------------------------------------------------

void TMarcoDatos::CargarTablaAsigDepart() { paginaDepart_->Cargar(); }
void TMarcoDatos::GuardarRegistroAsigDepart(int id) { paginaDepart_->GuardarRegistro(id); }
void TMarcoDatos::CalcularTotalesDepart() { paginaDepart_->CalcularTotales(); }
void TMarcoDatos::wwDBLookupComboDlgProfes3Enter() { paginaDepart_->LookupProfesEnter(); }
std::string TMarcoDatos::DepartActual() const { return paginaDepart_->DepartActual(); }

void TMarcoDatos::OcultarBuscar()
{
    if (VentanaDatos *v = Ventana()) v->OcultarFormBuscar();
}

// --- Commit, check and store -------------------------------------------------------------------

void TMarcoDatos::SalirPaginaEntidad(const std::string &orden, bool conex)
{
    TDataMod &d = *dm_;
    PostearPendiente(d.TablaAsigEstruct);
    d.TablaAsig.Close();
    d.TablaAsig.Open();
    TablaActualMarco = &d.TablaAsig;
    OrdenarPor(d.TablaAsig, orden);
    d.TablaAsigEstruct.Close();
    Renumerar();
    d.TablaAsigEstruct.Open();
    AsignaClaves();
    if (conex) {
        CompletarAsigProf();
    } else {
        const char *tabla = Pagina() == PaginaDatos::Profes ? "Prof" : Pagina() == PaginaDatos::Grupos ? "Grup" : "Aula";
        ComprobarTabla(tabla, -1);
    }
    ComprobarAsignaturas();
}

void TMarcoDatos::SalirPagina()
{
    if (!dm_) return;
    TDataMod &d = *dm_;
    componentes::Ocupado(true);
    const int errores = HayErrores;
    // What the commit itself changes (a new order's numbers, the comment, the cross table's lines
    // reloaded) marks the data as the edits do; a page only looked at changes nothing.
    const std::string antes = ContenidoDatos();
    switch (Pagina()) {
    case PaginaDatos::NomAsg:
        TablaActualMarco = &d.TablaNomAsg;
        if (d.TablaNomAsg.Active()) {
            OrdenarPor(d.TablaNomAsg, OrdenNomAsg);
            Renumerar();
        }
        AsignaClaves();
        ComprobarNombresAsig();
        break;
    case PaginaDatos::Profes: SalirPaginaEntidad(OrdenProf, false); break;
    case PaginaDatos::Grupos: SalirPaginaEntidad(OrdenGrup, false); break;
    case PaginaDatos::Aulas: SalirPaginaEntidad(OrdenAula, false); break;
    case PaginaDatos::Conex: SalirPaginaEntidad(OrdenConex, true); break;
    case PaginaDatos::PGA:
        paginaPGA_->TerminarEdicionPGA();
        CargarTablaAsig();
        TablaActualMarco = &d.TablaAsig;
        OrdenarPor(d.TablaAsig, OrdenAsig);
        Renumerar();
        AsignaClaves();
        CompletarAsigProf();
        ComprobarAsignaturas();
        break;
    case PaginaDatos::Asig:
        // A tab click moves the focus into the new page's grid before the page left is
        // committed, and that grid's table (a teacher's, group's or room's lines over the same
        // file) became the current one. The sessions page is made current again for its commit,
        // as when it is left by keys; the new page takes its grid when it is shown.
        if (TablaActualMarco && TablaActualMarco != &d.TablaAsig) enlace_.Activar(DBGridAsig, &d.TablaAsig, nullptr);
        if (TablaActualMarco) OrdenarPor(*TablaActualMarco, OrdenAsig);
        d.TablaAsigEstruct.Close();
        Renumerar();
        d.TablaAsigEstruct.Open();
        AsignaClaves();
        CompletarAsigProf();
        ComprobarAsignaturas();
        break;
    case PaginaDatos::AsigProf:
        PostearPendiente(d.TablaAsigProf);
        TablaActualMarco = &d.TablaAsigProf;
        OrdenarPor(d.TablaAsigProf, OrdenAsigProf);
        Renumerar();
        AsignaClaves();
        ComprobarAsigProf();
        break;
    case PaginaDatos::Depart:
        if (d.TablaAsigDepart.Active()) {
            paginaDepart_->Guardar();
            TablaActualMarco = &d.TablaAsigDepart;
            OrdenarPor(d.TablaAsigDepart, OrdenDepart);
            Renumerar();
        }
        break;
    case PaginaDatos::Coment: paginaComent_->Guardar(); break;
    case PaginaDatos::ResPref:
    case PaginaDatos::Ninguna: break;
    }
    componentes::Ocupado(false);
    if (!HayErrores) {
        DatosSinComprobar = 0;
        if (ContenidoDatos() != antes) DatosModificados = 1;
    }
    if (SesionesModificadas || DatosSinComprobar) SesionesActualizadas = 0;
    SesionesModificadas = 0;
    if (HayErrores) errores_->Mostrar();
    errores_->Repintar();
    ErroresCambiados(errores);
}

int TMarcoDatos::ComprobarDatos()
{
    componentes::Ocupado(true);
    const int errores = HayErrores;
    VaciarErrores();
    int suma = 0;
    const auto sumar = [&suma] { suma += HayErrores; };
    ComprobarNombresAsig();
    sumar();
    for (const char *tabla : {"Prof", "Grup", "Aula"}) {
        ComprobarTabla(tabla, -1);
        sumar();
    }
    ComprobarAsignaturas();
    sumar();
    AsignaClaves();
    CompletarAsigProf();
    ComprobarAsigProf();
    sumar();
    if (suma != 0) {
        HayErrores = 1;
        errores_->Mostrar();
        AjustarPaneles();
    }
    // A check changes no data: the mark of modified data stays as the edits left it (the focus
    // passing to the solution panel as frames close would otherwise bring the save question
    // after a command that changed nothing).
    if (!HayErrores) DatosSinComprobar = 0;
    errores_->Repintar();
    componentes::Ocupado(false);
    ErroresCambiados(errores);
    return HayErrores;
}

// The mend of a line the checks listed shows as soon as the line is left: the list is the
// data's, and once it is empty the solution panel and the runs on the solution are back, with no
// page to leave first. A line still open waits for the move that posts it (which tells again):
// the check would post it, and Escape could no longer take it back. A page listing some of the
// lines (a teacher's, a connection's) waits for its commit: the check would number its lines as
// the whole table does while the user types their numbers. A run's dialog or another that blocks
// the window may be changing the data or its list (a run's checks fill it): nothing is checked
// then.
void TMarcoDatos::DatosEditados()
{
    if (!HayErrores || revisionPendiente_) return;
    revisionPendiente_ = true;
    QTimer::singleShot(0, this, &TMarcoDatos::RevisarErrores);
}

void TMarcoDatos::RevisarErrores()
{
    revisionPendiente_ = false;
    if (!HayErrores || !dm_ || FormGenerar || QApplication::activeModalWidget()) return;
    for (TTabla *t : dm_->Tablas())
        if (t->Active() && (t->State() == dsInsert || t->State() == dsEdit)) return;
    if (!NumeracionDePagina()) ComprobarDatos();
}

void TMarcoDatos::ErroresCambiados(int antes)
{
    if (HayErrores == antes) return;
    AjustarPaneles();
    if (VentanaDatos *v = Ventana()) v->HabilitarGeneracion(HaySolucion != 0 && HayErrores == 0);
    Habilitar(OrdenVentana::VerSoloSolucion, HayErrores == 0);
}

// A run reloads the sessions table from the data: the sessions page shown keeps the order of its
// title, numbered 1..n, and the line the user was on.
void TMarcoDatos::CargarTablaAsig()
{
    TTabla &t = dm_->TablaAsig;
    const bool pagina = Pagina() == PaginaDatos::Asig && TablaActualMarco == &t;
    const int linea = pagina && t.Active() && t.RecordCount() > 0 ? t.FieldByName(campo::ID)->AsInteger() : -1;
    ::CargarTablaAsig();
    if (!pagina || !t.Active()) return;
    OrdenarPor(t, OrdenAsig);
    Renumerar();
    IrALinea(t, linea);
}

std::string TMarcoDatos::OrdenDeSesiones()
{
    return Pagina() == PaginaDatos::Asig && TablaActualMarco == &dm_->TablaAsig ? OrdenAsig : std::string();
}

// What is typed and not yet in the data: every grid's open cell editor, then the department lines
// and the comment, which their pages store themselves (the cell rules' values of a department
// line, a default split, are stored only with the whole page): those of the page shown, or both.
void TMarcoDatos::GuardarTecleado(bool ambasPaginas)
{
    for (RejillaDatos *r : findChildren<RejillaDatos *>()) r->TerminarEdicion();
    if (ambasPaginas || Pagina() == PaginaDatos::Depart) paginaDepart_->Guardar();
    if (ambasPaginas || Pagina() == PaginaDatos::Coment) {
        // A comment typed is a change of the data set, as an edit in a grid is.
        const auto comentario = [] { return ComentDatos ? std::string(ComentDatos, 1200) : std::string(); };
        const std::string antes = comentario();
        paginaComent_->Guardar();
        if (comentario() != antes) DatosModificados = 1;
    }
}

void TMarcoDatos::TerminarEdicion()
{
    GuardarTecleado(false);
    // A file command leaves the line the user is on as moving off it does: a change is posted and
    // a new line nothing was typed into goes, from whichever grid holds it. An edit nothing was
    // typed into stays open: the pages that hold their line in edit keep it.
    if (dm_)
        for (TTabla *t : dm_->Tablas())
            if (t->Active() && (t->Modified() || t->LineaNuevaIntacta())) t->DejarLinea();
    // While errors are listed, the page is checked again: what the user mended since leaves the
    // list before the data set is written.
    if (HayErrores) ConfirmarPagina();
}

void TMarcoDatos::GuardarDatos()
{
    // What an open editor holds is part of what is stored (a generation chosen from a menu or a
    // tool button leaves the editor open).
    GuardarTecleado(true);
    componentes::Ocupado(true);
    TDataMod &d = *dm_;
    // An edit typed in a session grid of a record page and not yet posted is stored too.
    PostearPendiente(d.TablaAsigEstruct);
    PostearPendiente(d.TablaAsigProf);
    GuardarTablaNomAsg();
    GuardarTablaProf();
    GuardarTablaGrup();
    GuardarTablaAula();
    GuardarTablaAsig();
    GuardarTablaAsigProf();
    componentes::Ocupado(false);
}

// --- Error panel and jump --------------------------------------------------------------------

int TMarcoDatos::PosicionSplitErrores() const { return errores_->Posicion(); }
void TMarcoDatos::MoverSplitErrores(int posicion) { errores_->Mover(posicion); }

void TMarcoDatos::AjustarPaneles()
{
    if (VentanaDatos *v = Ventana()) {
        v->AjustarPaneles();
        return;
    }
    // A frame without a main window lays out its own error grid.
    errores_->Ajustar();
}

void TMarcoDatos::FormResize() { errores_->Ajustar(); }
void TMarcoDatos::SplitErroresResize() { errores_->AlMover(); }

void TMarcoDatos::closeEvent(QCloseEvent *evento)
{
    FormClose();
    TMarcoDatosBase::closeEvent(evento);
}

void TMarcoDatos::resizeEvent(QResizeEvent *evento)
{
    TMarcoDatosBase::resizeEvent(evento);
    if (Actual == this) FormResize();
}

void TMarcoDatos::gridErroresEnter() { errores_->Entrar(); }

void TMarcoDatos::gridErroresDblClick()
{
    const std::optional<TPanelErrores::Salto> salto = errores_->SaltoActual();
    if (!salto) {
        MostrarFormPref();
        return;
    }
    TDataMod &d = *dm_;
    const DestinoError &destino = salto->destino;
    const int linea = salto->linea;
    TTabla *posicionada = nullptr;
    RejillaDatos *rejilla = nullptr;
    switch (destino.pagina) {
    case PaginaDatos::NomAsg: posicionada = &d.TablaNomAsg; rejilla = paginaNomAsg_->Rejilla(); break;
    case PaginaDatos::Asig: posicionada = &d.TablaAsig; rejilla = DBGridAsig; break;
    case PaginaDatos::AsigProf: posicionada = &d.TablaAsigProf; rejilla = DBGridAsigDeProf; break;
    case PaginaDatos::Grupos: posicionada = &d.TablaGrup; break;
    case PaginaDatos::Profes: posicionada = &d.TablaProf; break;
    case PaginaDatos::Aulas: posicionada = &d.TablaAula; break;
    case PaginaDatos::Depart: posicionada = &d.TablaAsigDepart; rejilla = DBGridAsigDepart; break;
    default: break;
    }
    if (!posicionada) {
        MostrarFormPref();
        return;
    }
    if (destino.pagina == PaginaDatos::Asig && Pagina() != PaginaDatos::Asig) {
        // LINEA counts rows in the order of the check that wrote it: all lines, in the page's order.
        TTabla *antes = TablaActualMarco;
        d.TablaAsig.Open();
        paginaAsig_->FijarCondicionesDialogoFiltro({});
        d.TablaAsig.SetFilter({});
        d.TablaAsig.SetFiltered(false);
        TablaActualMarco = &d.TablaAsig;
        OrdenarPor(d.TablaAsig, OrdenAsig);
        Renumerar();
        TablaActualMarco = antes;
    }
    // The page is shown without committing the one left: the jump only looks.
    if (Pagina() != destino.pagina) {
        {
            const QSignalBlocker b(PageControl);
            PageControl->setCurrentWidget(PaginaDe(destino.pagina));
        }
        paginaAnterior_ = PageControl->currentIndex();
        RejillaActual = nullptr;
        MostrarPaginaActual();
    }
    if (!posicionada->Active()) posicionada->Open();
    posicionada->EnableControls();
    posicionada->First();
    if (linea > 0) posicionada->MoveBy(linea);
    if (EsEntidad(destino.pagina)) {
        // The session grid follows the record jumped to.
        RejillaActual = nullptr;
        MostrarPaginaActual();
    }
    if (rejilla) {
        enlace_.IrACampo(rejilla, destino.campo);
        rejilla->setFocus();
    }
    // The page's table may have been opened afresh, its titles with it: they say again which
    // column (by abbreviation or by number) the page is sorted on.
    comandos_->ReescribirTitulosReferencias();
    MostrarFormPref();
}

// --- Keys, navigators --------------------------------------------------------------------------

bool TMarcoDatos::wwDBEditSesionesKeyPress(QString &texto) { return componentes::CambiarComillas(texto); }

bool TMarcoDatos::eventFilter(QObject *objeto, QEvent *evento)
{
    const auto esRejillaSesiones = [this](QObject *o) {
        for (RejillaDatos *r : {paginaProfes_->Rejilla(), paginaGrupos_->Rejilla(), paginaAulas_->Rejilla(),
                                DBGridAsigDepart, DBGridAsig, DBGridConex})
            if (o == r || o == r->viewport() || (o->isWidgetType() && r->isAncestorOf(static_cast<QWidget *>(o))))
                return true;
        return false;
    };
    if (evento->type() == QEvent::ChildAdded) {
        // The editors a grid opens hear the same key rule.
        auto *hijo = static_cast<QChildEvent *>(evento)->child();
        if (hijo->isWidgetType()) hijo->installEventFilter(this);
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape
               && static_cast<QKeyEvent *>(evento)->modifiers() == Qt::NoModifier && qobject_cast<RejillaDatos *>(objeto)
               && static_cast<RejillaDatos *>(objeto)->LineaEnEdicion() && isAncestorOf(static_cast<QWidget *>(objeto))) {
        // Escape on a grid (not in a cell's editor, which closes first) cancels the line's edit;
        // with no line in edit the grid passes it on to the window.
        edicion_->CancelarEnRejilla(static_cast<RejillaDatos *>(objeto));
        return true;
    } else if (evento->type() == QEvent::KeyPress && esRejillaSesiones(objeto)) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        QString texto = tecla->text();
        if (wwDBEditSesionesKeyPress(texto)) {
            QKeyEvent otra(QEvent::KeyPress, 0, tecla->modifiers(), texto);
            QCoreApplication::sendEvent(objeto, &otra);
            return true;
        }
    }
    return TMarcoDatosBase::eventFilter(objeto, evento);
}

// --- The data side's links ---------------------------------------------------------------------

// --- Side forms ----------------------------------------------------------------------------------

void TMarcoDatos::MostrarFormPref() { formas_->MostrarFormPref(); }
void TMarcoDatos::ActualizarPref() { formas_->ActualizarPref(); }
