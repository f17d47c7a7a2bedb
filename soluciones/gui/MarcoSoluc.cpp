#include "soluciones/gui/MarcoSoluc.h"

#include "motor/regenerar.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/estadisticas.h"
#include "soluciones/gui/InformesMarco.h"
#include "soluciones/gui/PaginaComentarios.h"
#include "soluciones/gui/PestanasInformes.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/informessesiones.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstring>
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

// Whether the last widget that held the focus in the program was in such a window (the window
// itself may be gone by the time the frame is activated again).
bool &UltimoFocoDePaso()
{
    static bool dePaso = false;
    return dePaso;
}

// Frames alive: the first one opened shows a solution the move journal knows nothing of, and
// every one shows the solution a refresh reports on.
std::vector<TMarcoSoluc *> &MarcosVivos()
{
    static std::vector<TMarcoSoluc *> marcos;
    return marcos;
}

QString Q(const char *cp1252) { return DeCp1252(cp1252); }

// The nine hints of a navigator: first, back ten, prior, next, forward ten, last, mark, go to the
// mark, search.
void PistasNavegador(NavegadorDatos *n, const std::array<const char *, 9> &pistas)
{
    using B = NavegadorDatos;
    n->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10, B::Ultimo,
                   B::Marcar, B::VolverAMarca, B::Buscar});
    const B::Boton botones[] = {B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                         B::Ultimo, B::Marcar, B::VolverAMarca, B::Buscar};
    for (int i = 0; i < 9; ++i) n->SetPista(botones[i], Q(pistas[i]));
}

void AbrirSiCerrada(TTabla &t)
{
    if (t.Active()) return;
    try {
        t.Open();
    } catch (const ErrorBaseDatos &) {
        // A working table that does not exist yet leaves its view empty.
    }
}

} // namespace

TMarcoSoluc::TMarcoSoluc(QWidget *owner) : TMarcoSolucBase(owner)
{
    MarcosVivos().push_back(this);
    setObjectName(QStringLiteral("MarcoSoluc"));
    setWindowTitle(QStringLiteral("Soluciones"));
    CrearComponentes();
    CrearPopups();
    Conectar();
    FormCreate();
}

TMarcoSoluc::~TMarcoSoluc()
{
    // The widgets are destroyed after this object: what they signal from now on (the focus
    // leaving them, their pages going) must not reach the frame.
    disconnect(foco_);
    disconnect(focoComentarios_);
    PageControl->disconnect(this);
    informes_->disconnect(this);
    TabComent->disconnect(this);
    for (RejillaDibujo *g : {DrawGridProf, DrawGridGrup, DrawGridAula, DrawGridProfes, DrawGridGrupos,
                             DrawGridAulas}) {
        g->disconnect(this);
        g->DibujarCelda = nullptr;
        g->AntesDePintar = g->DespuesDePintar = nullptr;
    }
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

    auto rejilla = [this](QWidget *pagina, const char *nombre) {
        auto *g = Nuevo<RejillaDibujo>(pagina, nombre);
        g->setContextMenuPolicy(Qt::PreventContextMenu);
        pagina->layout()->addWidget(g);
        return g;
    };
    auto cabecera = [](QWidget *pagina, const char *nombre) {
        auto *p = Nuevo<QWidget>(pagina, nombre);
        auto *l = new QHBoxLayout(p);
        l->setContentsMargins(2, 2, 2, 2);
        pagina->layout()->addWidget(p);
        return p;
    };
    auto texto = [](QWidget *panel, const char *nombre, TTabla *t, const char *campo) {
        auto *e = Nuevo<EtiquetaCampo>(panel, nombre);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        e->setFont(f);
        QPalette pal = e->palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        e->setPalette(pal);
        e->SetCampo(t, campo);
        panel->layout()->addWidget(e);
        return e;
    };
    auto navegador = [](QWidget *panel, const char *nombre, TTabla *t) {
        auto *n = Nuevo<NavegadorDatos>(panel, nombre);
        n->SetTabla(t);
        panel->layout()->addWidget(n);
        return n;
    };

    TabProfe = Pagina(PageControl, "TabProfe", "Prof.");
    Panel4 = cabecera(TabProfe, "Panel4");
    wwDBNavigatorProf = navegador(Panel4, "wwDBNavigatorProf", &TablaProf);
    DBTAbrevProf = texto(Panel4, "DBTAbrevProf", &TablaProf, campo::ABREV);
    DBTProf = texto(Panel4, "DBTProf", &TablaProf, campo::NOMBRE);
    static_cast<QHBoxLayout *>(Panel4->layout())->addStretch(1);
    DrawGridProf = rejilla(TabProfe, "DrawGridProf");

    TabGrupo = Pagina(PageControl, "TabGrupo", "Grupo");
    Panel5 = cabecera(TabGrupo, "Panel5");
    wwDBNavigatorGrup = navegador(Panel5, "wwDBNavigatorGrup", &TablaGrup);
    Panel7 = Nuevo<QWidget>(Panel5, "Panel7");
    Panel7->setLayout(new QHBoxLayout);
    Panel7->layout()->setContentsMargins(0, 0, 0, 0);
    Panel5->layout()->addWidget(Panel7);
    DBTAbrevGrup = texto(Panel7, "DBTAbrevGrup", &TablaGrup, campo::ABREV);
    DBTTurno = texto(Panel7, "DBTTurno", &TablaGrup, campo::TURNO);
    DBTNivel = texto(Panel7, "DBTNivel", &TablaGrup, campo::NIVEL);
    DBTCurso = texto(Panel7, "DBTCurso", &TablaGrup, campo::CURSO);
    DBTGrupo = texto(Panel7, "DBTGrupo", &TablaGrup, campo::GRUPO);
    static_cast<QHBoxLayout *>(Panel5->layout())->addStretch(1);
    DrawGridGrup = rejilla(TabGrupo, "DrawGridGrup");

    TabAula = Pagina(PageControl, "TabAula", "Aula");
    Panel2 = cabecera(TabAula, "Panel2");
    wwDBNavigatorAula = navegador(Panel2, "wwDBNavigatorAula", &TablaAula);
    DBTAbrevAula = texto(Panel2, "DBTAbrevAula", &TablaAula, campo::ABREV);
    DBTAula = texto(Panel2, "DBTAula", &TablaAula, campo::NOMBRE);
    static_cast<QHBoxLayout *>(Panel2->layout())->addStretch(1);
    DrawGridAula = rejilla(TabAula, "DrawGridAula");

    TabProfes = Pagina(PageControl, "TabProfes", "Profes.");
    DrawGridProfes = rejilla(TabProfes, "DrawGridProfes");
    TabGrupos = Pagina(PageControl, "TabGrupos", "Grupos");
    DrawGridGrupos = rejilla(TabGrupos, "DrawGridGrupos");
    TabAulas = Pagina(PageControl, "TabAulas", "Aulas");
    DrawGridAulas = rejilla(TabAulas, "DrawGridAulas");

    informes_ = new TPestanasInformes(PageControl, this);
    TabComent = new TPaginaComentarios(PageControl);
    PageControl->addTab(TabComent, Q("Comentarios"));

    PistasNavegador(wwDBNavigatorProf,
                    {"Primer profesor", "Retroceder 10 profesores", "Profesor anterior",
                     "Profesor siguiente", "Avanzar 10 profesores", "\xDAltimo profesor",
                     "Marcar profesor", "Ir a profesor marcado", "Buscar profesor"});
    PistasNavegador(wwDBNavigatorGrup,
                    {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupos siguiente",
                     "Avanzar 10 grupos", "\xDAltimo grupo", "Marcar grupo",
                     "Ir a grupo marcado", "Buscar grupo"});
    PistasNavegador(wwDBNavigatorAula,
                    {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente",
                     "Avanzar 10 aulas", "\xDAlatima aula", "Marcar aula", "Ir a aula marcada",
                     "Buscar aula"});
}

void TMarcoSoluc::CrearPopups()
{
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

    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(informes_, &TPestanasInformes::SubpaginaCambiada, this, &M::PageControlOtrosChange);

    for (RejillaDibujo *g : {DrawGridProf, DrawGridGrup, DrawGridAula, DrawGridProfes, DrawGridGrupos,
                             DrawGridAulas}) {
        g->DibujarCelda = [this](QPainter &p, int c, int r, const QRect &rect) { DrawGridDrawCell(p, c, r, rect); };
        g->AntesDePintar = [this] {
            marcasEntidad_ = -1;
            IndexarTextos();
        };
        g->DespuesDePintar = [this] { indiceTextos_ = false; };
        connect(g, &RejillaDibujo::RatonPulsado, this, &M::DrawGridMouseDown);
        connect(g, &RejillaDibujo::RatonSoltado, this, &M::DrawGridMouseUp);
        connect(g, &RejillaDibujo::TeclaPulsada, this, &M::DrawGridKeyDown);
        connect(g, &RejillaDibujo::TeclaSoltada, this, &M::DrawGridKeyUp);
        connect(g, &RejillaDibujo::DobleClic, this, &M::DrawGridDblClick);
    }


    TablaProf.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceProfDataChange(); };
    TablaGrup.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceGrupDataChange(); };
    TablaAula.OnDataChange = [this](TTabla &, TCampo *c) { if (!c) DataSourceAulaDataChange(); };

    connect(wwDBNavigatorProf, &NavegadorDatos::BuscarPulsado, this, [this] {
        if (DataMod)
            BuscarEntidad(TablaProf, DataMod->TablaProfList, TitulosBusqueda().profes.c_str(),
                          {campo::ABREV, campo::NOMBRE});
    });
    connect(wwDBNavigatorGrup, &NavegadorDatos::BuscarPulsado, this, [this] {
        if (DataMod)
            BuscarEntidad(TablaGrup, DataMod->TablaGrupList, TitulosBusqueda().grupos.c_str(),
                          {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
    });
    connect(wwDBNavigatorAula, &NavegadorDatos::BuscarPulsado, this, [this] {
        if (DataMod)
            BuscarEntidad(TablaAula, DataMod->TablaAulaList, TitulosBusqueda().aulas.c_str(),
                          {campo::ABREV, campo::NOMBRE});
    });

    // The user entering or leaving the frame's pages.
    // Whether the last widget that held the focus, as this frame saw it, was in a passing window.
    auto ultimoDePaso = std::make_shared<bool>(false);
    foco_ = connect(qApp, &QApplication::focusChanged, this, [this, ultimoDePaso](QWidget *antes, QWidget *ahora) {
        const bool antesDePaso = antes ? DePaso(antes) : *ultimoDePaso;
        if (ahora) *ultimoDePaso = UltimoFocoDePaso() = DePaso(ahora);
        if (antesDePaso || DePaso(ahora)) return;
        const bool estaba = antes && PageControl->isAncestorOf(antes);
        const bool esta = ahora && (ahora == PageControl || PageControl->isAncestorOf(ahora));
        if (esta && !estaba && antes != PageControl) PageControlEnter();
        else if (estaba && !esta && ahora != PageControl) PageControlExit();
    });
    ConectarInformes();
}

// --- Life of the frame ------------------------------------------------------------------------

void TMarcoSoluc::AbrirTablas()
{
    if (!DataMod) return;
    const std::string &carpeta = DataMod->Database.Carpeta;
    const std::pair<TTabla *, const char *> propias[] = {
        {&TablaProf, "prof.dbf"}, {&TablaGrup, "grup.DBF"}, {&TablaAula, "aula.DBF"}};
    for (const auto &[t, nombre] : propias) {
        t->SetDatabaseName(carpeta);
        t->SetTableName(nombre);
        AbrirSiCerrada(*t);
    }
    for (TTabla *t : {&DataMod->TablaProfList, &DataMod->TablaGrupList, &DataMod->TablaAulaList,
                      &DataMod->TablaTextosCelda})
        AbrirSiCerrada(*t);
    informes_->AbrirTablas();
}

void TMarcoSoluc::FormCreate()
{
    RejillaActiva = nullptr;
    AbrirTablas();
    DimensionarRejilla(DrawGridGrup, &ConfHorarios[0]);
    DimensionarRejilla(DrawGridAula, &ConfHorarios[4]);
    DimensionarRejilla(DrawGridProf, &ConfHorarios[2]);
    {
        const QSignalBlocker b(PageControl);
        PageControl->setCurrentWidget(TabProfe);
    }
    TipoVistaActual = VistaProfe;
    ConfActiva = &ConfHorarios[2];
    RejillaActiva = DrawGridProf;
    if (TablaProf.Active()) TablaProf.First();
    DataSourceProfDataChange();
    VaciarListaPermutar();
    // The first frame opened shows a solution read or built since the journal was last used.
    if (MarcosVivos().size() == 1) Diario.Vaciar();
    SesionAPoner = SesionActual = SesionEditada = -1;
    DescribirSesion(-1);
    informes_->PonerFuentes();
    TitulosInformes();
    if (VentanaSoluciones *v = Ventana()) v->TraducirForm(this);
}

void TMarcoSoluc::FormDestroy()
{
    informes_->QuitarEnlaces();
    for (TTabla *t : {&TablaProf, &TablaGrup, &TablaAula}) {
        t->OnDataChange = nullptr;
        if (t->Active()) t->Close();
    }
}

bool TMarcoSoluc::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && isWindow()) {
        if (!UltimoFocoDePaso()) FormActivate();
    }
    else if (e->type() == QEvent::WindowDeactivate && isWindow()) FormDeactivate();
    return TMarcoSolucBase::event(e);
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
    DescribirSesion(-1);
}

void TMarcoSoluc::FormActivate()
{
    if (ReorganizarAutomat && !SesionesActualizadas) {
        Regenerar();
        // The sessions were rebuilt: what the journal and the permutation list name is gone.
        Diario.Vaciar();
        VaciarListaPermutar();
    }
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
    if (DataMod) {
        const std::pair<TTabla *, TTabla *> pares[] = {{&DataMod->TablaProf, &TablaProf},
                                                       {&DataMod->TablaGrup, &TablaGrup},
                                                       {&DataMod->TablaAula, &TablaAula}};
        for (const auto &[datos, propia] : pares) {
            if (datos->Active()) {
                datos->FlushBuffers();
                if (propia->Active() && propia->IndexName() != datos->IndexName())
                    propia->SetIndexName(datos->IndexName());
            }
        }
    }
    FormActivate();
    if (PaginaHorario() && RejillaActiva) RejillaActiva->setFocus();
    informes_->RepintarActual();
}

// --- Pages -------------------------------------------------------------------------------------

bool TMarcoSoluc::DatosPagina(QWidget *pagina, int &tipo, TTabla *&tabla, TRecurso *&recursos) const
{
    const struct {
        QWidget *pagina;
        int tipo;
        TTabla *tabla;
        TRecurso *recursos;
    } vistas[] = {{TabProfe, VistaProfe, const_cast<TTabla *>(&TablaProf), Profes},
                  {TabGrupo, VistaGrupo, const_cast<TTabla *>(&TablaGrup), Grupos},
                  {TabAula, VistaAula, const_cast<TTabla *>(&TablaAula), Aulas},
                  {TabProfes, VistaProfes, const_cast<TTabla *>(&TablaProf), Profes},
                  {TabGrupos, VistaGrupos, const_cast<TTabla *>(&TablaGrup), Grupos},
                  {TabAulas, VistaAulas, const_cast<TTabla *>(&TablaAula), Aulas}};
    for (const auto &v : vistas) {
        if (v.pagina != pagina) continue;
        tipo = v.tipo;
        tabla = v.tabla;
        recursos = v.recursos;
        return true;
    }
    return false;
}

int TMarcoSoluc::TipoPagina() const
{
    int tipo;
    TTabla *t;
    TRecurso *r;
    return DatosPagina(PageControl->currentWidget(), tipo, t, r) ? tipo : 0;
}

bool TMarcoSoluc::PaginaHorario() const
{
    int tipo;
    TTabla *t;
    TRecurso *r;
    return DatosPagina(PageControl->currentWidget(), tipo, t, r);
}

namespace {
// Index of the view settings of each kind of view.
constexpr int ConfDeVista[] = {0, 2, 0, 4, 3, 1, 5};
}

void TMarcoSoluc::LlenarFilasVista(TTabla &tabla)
{
    std::fill(std::begin(FilasVista), std::end(FilasVista), -1);
    filas_.clear();
    if (tabla.Active()) {
        TBookmark marca = tabla.GetBookmark();
        tabla.DisableControls();
        tabla.First();
        TCampo *id = tabla.FindField(campo::ID);
        while (id && !tabla.Eof() && static_cast<int>(filas_.size()) < MaxFilasVista) {
            const int v = id->AsInteger();
            // Records without a slot (1000 or more, or negative) have no row.
            if (v >= 0 && v < 1000) filas_.push_back(v);
            tabla.Next();
        }
        tabla.GotoBookmark(marca);
        tabla.FreeBookmark(marca);
        tabla.EnableControls();
    }
    NumFilasVista = static_cast<int>(filas_.size());
    std::copy(filas_.begin(), filas_.end(), FilasVista);
}

void TMarcoSoluc::PageControlChange()
{
    PageControl->setFocus();
    VentanaSoluciones *v = Ventana();
    if (v) {
        v->OcultarBuscarDatos();
        v->ActualizarTitulo();
    }
    QWidget *pagina = PageControl->currentWidget();
    int tipo;
    TTabla *tabla = nullptr;
    TRecurso *recursos;
    const bool horario = DatosPagina(pagina, tipo, tabla, recursos);
    if (horario) {
        RejillaDibujo *const rejillas[] = {nullptr, DrawGridProf, DrawGridGrup, DrawGridAula,
                                           DrawGridProfes, DrawGridGrupos, DrawGridAulas};
        if (VistaTodos(tipo)) {
            LlenarFilasVista(*tabla);
            Recursos = recursos;
            if (RecursoActual >= CuentaRecursos(Recursos)) RecursoActual = 0;
        }
        TipoVistaActual = tipo;
        ConfActiva = &ConfHorarios[ConfDeVista[tipo]];
        RejillaActiva = rejillas[tipo];
        DimensionarRejilla(RejillaActiva, ConfActiva);
        if (VistaTodos(tipo)) pagina->setFocus();
        if (tabla->Active()) tabla->Refresh();
        else if (tabla == &TablaProf) DataSourceProfDataChange();
        else if (tabla == &TablaGrup) DataSourceGrupDataChange();
        else DataSourceAulaDataChange();
    }
    SincronizarInfoSesion(-1, -1);
    if (v) {
        v->BotonesPagina(horario, !PaginaSinSesion(), pagina != TabComent);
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

// --- Following the entity tables ------------------------------------------------------------

void TMarcoSoluc::DataSourceEntidadDataChange(TTabla &tabla, TRecurso *recursos, QWidget *uno,
                                              QWidget *todos)
{
    if (!recursos) return;
    const std::string abrev =
        tabla.Active() && !tabla.IsEmpty() ? tabla.FieldByName(campo::ABREV)->AsString() : std::string();
    Recursos = recursos;
    RecursoActual = 0;
    const int n = CuentaRecursos(recursos);
    for (int i = 0; i < n; ++i) {
        if (abrev == recursos[i].ABREV) {
            RecursoActual = i;
            break;
        }
    }
    RefrescarMarcoSoluc();
    if (DataMod && DataMod->EnSincronizacion == 1) return;
    QWidget *pagina = PageControl->currentWidget();
    if (RejillaActiva && (pagina == uno || pagina == todos) && isVisible()) pagina->setFocus();
}

void TMarcoSoluc::DataSourceProfDataChange() { DataSourceEntidadDataChange(TablaProf, Profes, TabProfe, TabProfes); }
void TMarcoSoluc::DataSourceGrupDataChange() { DataSourceEntidadDataChange(TablaGrup, Grupos, TabGrupo, TabGrupos); }
void TMarcoSoluc::DataSourceAulaDataChange() { DataSourceEntidadDataChange(TablaAula, Aulas, TabAula, TabAulas); }

void TMarcoSoluc::SeguirDatos(const QString &paginaDatos, const std::string &abrev)
{
    const struct {
        const char *datos;
        QWidget *propia;
        TTabla *tabla;
    } pares[] = {{"TabProfes", TabProfe, &TablaProf}, {"TabGrupos", TabGrupo, &TablaGrup},
                 {"TabAulas", TabAula, &TablaAula}};
    for (const auto &p : pares) {
        if (paginaDatos != QLatin1String(p.datos) || PageControl->currentWidget() != p.propia) continue;
        if (!p.tabla->Active()) return;
        if (DataMod) DataMod->EnSincronizacion = 1;
        p.tabla->SetIndexName(campo::ABREV);
        p.tabla->FindKey({abrev});
        if (DataMod) DataMod->EnSincronizacion = 0;
        return;
    }
}

// --- Status text and the session-information panel -----------------------------------------

void TMarcoSoluc::RefrescarMarcoSoluc()
{
    // The other frames show the same solution: they repaint when the events are next processed.
    for (TMarcoSoluc *otro : MarcosVivos())
        if (otro->RejillaActiva) otro->RejillaActiva->viewport()->update();
    TMarcoSoluc *marco = this;
    if (VentanaSoluciones *v = Ventana()) {
        marco = qobject_cast<TMarcoSoluc *>(v->MarcoAInformar());
        if (!marco) return;
    }
    marco->EscribirEstadisticas();
}

void TMarcoSoluc::EscribirEstadisticas()
{
    int tipo;
    TTabla *t;
    TRecurso *r;
    if (!DatosPagina(PageControl->currentWidget(), tipo, t, r)) return;
    const int n = CuentaRecursos(Recursos);
    if (!VistaTodos(TipoVistaActual) && n <= 0) return;
    if (RejillaActiva) RejillaActiva->viewport()->repaint();
    VentanaSoluciones *v = Ventana();
    TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr;
    if (!info) return;
    const bool existe = RecursoActual >= 0 && RecursoActual < n;
    TEstadisticasHorario f;
    if (existe) {
        if (EstadisticasHorarios *calculo = Instalado<EstadisticasHorarios>())
            f = calculo->EstadisticasHorario(Recursos, RecursoActual);
        else
            EstadisticasHorario(Recursos, RecursoActual, f.permanencia, f.huecos, f.sinPoner, f.puestas);
    }
    const int reasig = existe ? ContarReasignadas(Recursos, RecursoActual) : 0;
    info->PonerHoras(DeCp1252(TextoEstadisticas(TipoVistaActual, Recursos, RecursoActual, f, reasig)));
}

void TMarcoSoluc::SincronizarInfoSesion(int sesion, int texto)
{
    VentanaSoluciones *v = Ventana();
    if (v) v->OcultarFormulariosDatos();
    const bool sinPanel = PaginaSinSesion();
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

bool TMarcoSoluc::PaginaSinSesion() const
{
    const std::string_view clave = informes_->ClaveDelante();
    return PageControl->currentWidget() == TabComent || (!clave.empty() && !EsInformeSesiones(clave));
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

void TMarcoSoluc::DrawGridDblClick()
{
    MEditarClick();
    if (cursorArrastre_) {
        QApplication::restoreOverrideCursor();
        cursorArrastre_ = false;
    }
    EstadoArrastre = -1;
}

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
    if (RejillaActiva && ConfActiva) DimensionarRejilla(RejillaActiva, ConfActiva);
}

// --- The navigators' search ---------------------------------------------------------------------

void TMarcoSoluc::BuscarEntidad(TTabla &tabla, TTabla &lista, const char *titulo,
                                const std::vector<std::string> &campos)
{
    if (!tabla.Active() || !lista.Active()) return;
    QDialog d(this);
    d.setObjectName(QStringLiteral("wwSearchDialog"));
    d.setWindowTitle(Q(titulo));
    auto *l = new QVBoxLayout(&d);
    auto *busca = new QLineEdit(&d);
    auto *rejilla = new RejillaDatos(&d);
    rejilla->opciones = RejillaDatos::Opciones{false, false, false, false, false};
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->SetTabla(&lista);
    for (int c = 0; c < lista.FieldCount(); ++c) {
        const std::string nombre = lista.Fields(c)->FieldName();
        rejilla->setColumnHidden(c, std::find(campos.begin(), campos.end(), nombre) == campos.end());
    }
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(busca);
    l->addWidget(rejilla);
    l->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(rejilla, &QAbstractItemView::doubleClicked, &d, &QDialog::accept);
    // Typing goes to the first listed row whose abbreviation starts with the text.
    connect(busca, &QLineEdit::textEdited, &d, [&lista](const QString &t) {
        const std::string buscado = ACp1252(t);
        lista.First();
        while (!lista.Eof() && lista.FieldByName(campo::ABREV)->AsString().compare(0, buscado.size(), buscado) != 0)
            lista.Next();
        if (lista.Eof()) lista.First();
    });
    if (d.exec() != QDialog::Accepted || lista.IsEmpty()) return;
    const std::string abrev = lista.FieldByName(campo::ABREV)->AsString();
    TBookmark antes = tabla.GetBookmark();
    tabla.DisableControls();
    tabla.First();
    while (!tabla.Eof() && tabla.FieldByName(campo::ABREV)->AsString() != abrev) tabla.Next();
    if (tabla.Eof()) tabla.GotoBookmark(antes);
    tabla.EnableControls();
}

// --- Commands of other parts of the program ------------------------------------------------------
// The clipboard copies are installed with the cell layout editor. The cell commands are in
// MarcoSolucMover.cpp, the report rows' commands in PestanasInformes.cpp.

void TMarcoSoluc::CopiarHorariosClip()
{
    if (InformesMarco *informes = Instalado<InformesMarco>()) informes->CopiarHorariosClip(*this);
}

void TMarcoSoluc::CopiarListaHorariosClip()
{
    if (InformesMarco *informes = Instalado<InformesMarco>()) informes->CopiarListaHorariosClip(*this);
}

