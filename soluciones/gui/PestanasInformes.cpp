/*
 * Builds the frame's report pages and popups and gives each grid its own cursor over the report
 * table of the data module. It keeps every live frame in a static list, so that writing a report
 * reaches all of them. The constructor creates the pages, then the popups, then the connections,
 * and registers the frame. AbrirTablas makes and opens the cursors and links notices from the
 * session reports. Escribir is the one path that rewrites a table: it stills every frame's cursor,
 * records the solution's digest under the key, refills the table, reopens the cursors and restores
 * each frame's row. Rellenar and Seguir both call it and then refresh the titles in every frame.
 */
#include "soluciones/gui/PestanasInformes.h"

#include "motor/generacion.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/informessesiones.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <map>

namespace {

namespace ci = claveinforme;

using namespace piezasmarco;

RejillaDatos *Informe(QWidget *pagina, const char *nombre)
{
    auto *g = Nuevo<RejillaDatos>(pagina, nombre);
    g->opciones = RejillaDatos::Opciones{false, true, false, false, false};
    // No trigger opens an editor, and the context menu is left to the handler that Conectar
    // connects.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // Relies on the page already having a layout.
    pagina->layout()->addWidget(g);
    return g;
}

// The generating and editing items act only on a solution of data without errors.
void Habilitar(std::initializer_list<QAction *> acciones)
{
    const bool activas = HaySolucion && !HayErrores;
    for (QAction *a : acciones) a->setEnabled(activas);
}

// The solution's digest when each report table was last written, by key; the tables are shared
// by every frame, so one refill serves all the frames that show it.
std::map<std::string, std::uint64_t, std::less<>> &HuellasEscritas()
{
    // A function-local static exists on first use, whatever the order of static initialization.
    // std::less<> lets find take a string_view without building a string.
    static std::map<std::string, std::uint64_t, std::less<>> huellas;
    return huellas;
}

// Set while a report is written again: its row notices reach no frame (the frame that asked for
// the writing shows its row's session itself).
bool Callado = false;

// The report pages of every frame alive: a report written by one frame is seen by all.
std::vector<TPestanasInformes *> &Vivas()
{
    static std::vector<TPestanasInformes *> vivas;
    return vivas;
}

// The session of a report view's current row; -1 when it has none.
int SesionDe(TTabla &t)
{
    // An inactive or empty view, or one without the POSICION field, has no session.
    if (!t.Active() || t.IsEmpty()) return -1;
    const TCampo *p = t.FindField(campo::POSICION);
    return p ? p->AsInteger() : -1;
}

// The row of session s made current again (the first row when it is gone), the grid told once.
void VolverA(TTabla &t, int s)
{
    // Nothing is done for -1, for a closed view, or for a row already on s.
    if (s < 0 || !t.Active() || SesionDe(t) == s) return;
    t.DisableControls();
    t.First();
    while (!t.Eof() && t.FieldByName(campo::POSICION)->AsInteger() != s) t.Next();
    // When the scan runs off the end, s is not listed and the first row becomes current; for
    // example, s = 7 in rows holding 3, 5 and 9 leaves the row of 3 current.
    if (t.Eof()) t.First();
    t.EnableControls();
}

} // namespace

TPestanasInformes::TPestanasInformes(QTabWidget *paginas, QWidget *marco) : QObject(marco), PageControl(paginas)
{
    setObjectName(QStringLiteral("PestanasInformes"));
    CrearPaginas(paginas);
    CrearPopups(marco);
    Conectar();
    // The frame registers last, once its pages and connections exist, so an Escribir from another
    // frame finds it complete.
    Vivas().push_back(this);
}

TPestanasInformes::~TPestanasInformes()
{
    // The frame leaves Vivas first, so no Escribir reaches its views while they go. The links are
    // then removed while vistas_ still owns the tables.
    std::erase(Vivas(), this);
    QuitarEnlaces();
}

void TPestanasInformes::CrearPaginas(QTabWidget *paginas)
{
    TabSinColocar = Pagina(paginas, "TabSinColocar", "Sin colocar");
    DBGridSinColocar = Informe(TabSinColocar, "DBGridSinColocar");
    TabColocadas = Pagina(paginas, "TabColocadas", "Colocadas");
    DBGridColocadas = Informe(TabColocadas, "DBGridColocadas");

    TabOtros = Pagina(paginas, "TabOtros", "Otros informes");
    // The sub-pages go into a nested tab widget, whose current page ClaveDelante and
    // SubpaginaConSesiones read.
    PageControlOtros = Nuevo<QTabWidget>(TabOtros, "PageControlOtros");
    TabOtros->layout()->addWidget(PageControlOtros);
    TabFijas = Pagina(PageControlOtros, "TabFijas", "Fijas");
    DBGridFijas = Informe(TabFijas, "DBGridFijas");
    TabMarcadas = Pagina(PageControlOtros, "TabMarcadas", "Marcadas");
    DBGridMarcadas = Informe(TabMarcadas, "DBGridMarcadas");
    TabLibres = Pagina(PageControlOtros, "TabLibres", "Reasignadas");
    DBGridReasig = Informe(TabLibres, "DBGridReasig");
    TabNoProhib = Pagina(PageControlOtros, "TabNoProhib", "No cumplen prohib.");
    DBGridNoProhib = Informe(TabNoProhib, "DBGridNoProhib");
    TabNoPrefer = Pagina(PageControlOtros, "TabNoPrefer", "No cumplen prefer.");
    DBGridNoPref = Informe(TabNoPrefer, "DBGridNoPref");
    TabNoAlter = Pagina(PageControlOtros, "TabNoAlter", "No cumplen alter.");
    DBGridNoAlter = Informe(TabNoAlter, "DBGridNoAlter");
    TabInfHorProf = Pagina(PageControlOtros, "TabInfHorProf", "Info. prof");
    DBGridInfoProf = Informe(TabInfHorProf, "DBGridInfoProf");
    TabProfDisp = Pagina(PageControlOtros, "TabProfDisp", "Prof. disp");
    DBGridProfDisp = Informe(TabProfDisp, "DBGridProfDisp");
}

void TPestanasInformes::CrearPopups(QWidget *marco)
{
    PopupMenuSinColocar = Nuevo<QMenu>(marco, "PopupMenuSinColocar");
    MCopiar1 = Accion(PopupMenuSinColocar, "MCopiar1", "&Copiar");
    MEditar2 = Accion(PopupMenuSinColocar, "MEditar2", "&Editar");
    MPonerGenerar = Accion(PopupMenuSinColocar, "MPonerGenerar", "&Poner (Generar)");
    MAsistentePonerGenerar = Accion(PopupMenuSinColocar, "MAsistentePonerGenerar", "&Asistente (Generar)");

    PopupMenuOtrosInformes = Nuevo<QMenu>(marco, "PopupMenuOtrosInformes");
    MCopiar2 = Accion(PopupMenuOtrosInformes, "MCopiar2", "&Copiar");
    MEditar1 = Accion(PopupMenuOtrosInformes, "MEditar1", "&Editar");
    MMoverGenerar1 = Accion(PopupMenuOtrosInformes, "MMoverGenerar1", "&Mover (Generar)");
    MAsistenteMoverGenerar = Accion(PopupMenuOtrosInformes, "MAsistenteMoverGenerar", "&Asistente (Generar)");
}

std::vector<RejillaDatos *> TPestanasInformes::Rejillas() const
{
    return {DBGridSinColocar, DBGridColocadas, DBGridFijas,    DBGridMarcadas, DBGridReasig,
            DBGridNoProhib,   DBGridNoPref,    DBGridNoAlter,  DBGridInfoProf, DBGridProfDisp};
}

void TPestanasInformes::Conectar()
{
    using P = TPestanasInformes;
    // The copy and edit items of both popups reach the same signals. The two wizard items are
    // connected apart because they pass their object name.
    const std::pair<QAction *, void (P::*)()> acciones[] = {
        {MCopiar1, &P::CopiarFila},       {MEditar2, &P::EditarFila},   {MPonerGenerar, &P::PonerGenerar},
        {MCopiar2, &P::CopiarFila},       {MEditar1, &P::EditarFila},   {MMoverGenerar1, &P::MoverGenerar}};
    for (const auto &[accion, senal] : acciones) connect(accion, &QAction::triggered, this, senal);
    for (QAction *a : {MAsistentePonerGenerar, MAsistenteMoverGenerar})
        connect(a, &QAction::triggered, this, [this, a] { emit Asistente(a->objectName()); });

    for (RejillaDatos *g : Rejillas()) {
        // Only the unplaced grid has its own popup; the other nine grids share one.
        QMenu *menu = g == DBGridSinColocar ? PopupMenuSinColocar : PopupMenuOtrosInformes;
        connect(g, &QWidget::customContextMenuRequested, this,
                [g, menu](const QPoint &p) { menu->popup(g->viewport()->mapToGlobal(p)); });
        // The two teacher reports list no sessions, so they neither signal a changed row nor edit
        // on a double click.
        const bool sesiones = g != DBGridInfoProf && g != DBGridProfDisp;
        if (sesiones) connect(g, &RejillaDatos::Entrada, this, &P::FilaCambiada);
        g->setAlternatingRowColors(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Titles on two lines: a '~' in a title breaks it.
        g->horizontalHeader()->setMinimumHeight(2 * g->horizontalHeader()->fontMetrics().height() + 8);
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        connect(g, &RejillaDatos::TituloPulsado, this, &P::TituloPulsado);
        // Each grid's titles tell the order of the rows it shows.
        g->ColorTitulo = [this, g](const QString &campo, QColor &color) {
            for (const TVistaInforme &v : vistas_)
                if (v.rejilla == g) ColorTituloDe(&v, campo, color);
        };
        if (sesiones) connect(g, &QAbstractItemView::doubleClicked, this, [this] { emit EditarFila(); });
    }
    connect(PopupMenuSinColocar, &QMenu::aboutToShow, this, &P::PopupMenuSinColocarPopup);
    connect(PopupMenuOtrosInformes, &QMenu::aboutToShow, this, &P::PopupMenuOtrosInformesPopup);
    connect(PageControlOtros, &QTabWidget::currentChanged, this, &P::SubpaginaCambiada);
}

void TPestanasInformes::AbrirTablas()
{
    // Runs once: with no data module, or with the views already made, nothing happens, so a second
    // call adds no duplicate views or links.
    if (!DataMod || !vistas_.empty()) return;
    const std::pair<RejillaDatos *, std::string_view> informes[] = {
        {DBGridSinColocar, ci::SinColocar}, {DBGridColocadas, ci::Colocadas}, {DBGridFijas, ci::Fijas},
        {DBGridMarcadas, ci::Marcadas},     {DBGridReasig, ci::Libres},       {DBGridNoProhib, ci::NoProhib},
        {DBGridNoPref, ci::NoPref},         {DBGridNoAlter, ci::NoAlter},     {DBGridInfoProf, ci::InfoProf},
        {DBGridProfDisp, ci::ProfDisp}};
    for (const auto &[g, clave] : informes) {
        const TTabla *modulo = TablaDeInforme(clave);
        // The new cursor copies the database, name, fields and indexes of the module's table.
        // Starting on the NUM index puts its rows in Nº order.
        auto t = std::make_unique<TTabla>();
        t->SetDatabaseName(modulo->DatabaseName());
        t->SetTableName(modulo->TableName());
        t->CamposPersistentes = modulo->CamposPersistentes;
        t->IndexDefs = modulo->IndexDefs;
        t->SetIndexName(campo::NUM);
        vistas_.push_back({clave, g, std::move(t), {}});
    }
    // Every view gets its grid even when its table failed to open. Only session reports get a
    // notice link, and its id is kept so QuitarEnlaces can remove it.
    for (TVistaInforme &v : vistas_) {
        AbrirVista(v);
        v.rejilla->SetTabla(v.tabla.get());
        if (!EsInformeSesiones(v.clave)) continue;
        enlaces_.push_back({v.tabla.get(), v.tabla->AnadirEnlace([this](const TAvisoDatos &a) {
                                // Notices are dropped during Escribir; otherwise a scroll, a
                                // rebuilt view or changed data signals FilaCambiada.
                                if (Callado) return;
                                if (a.evento == TEventoDatos::Desplazado ||
                                    a.evento == TEventoDatos::VistaRehecha ||
                                    a.evento == TEventoDatos::DatosCambiados)
                                    emit FilaCambiada();
                            })});
    }
}

void TPestanasInformes::AbrirVista(TVistaInforme &v)
{
    // A view that is already open keeps its titles; they are not set again here.
    if (v.tabla->Active()) return;
    try {
        v.tabla->Open();
    } catch (const ErrorBaseDatos &) {
        // A report table not made yet: the view opens after the first writing.
        return;
    }
    TitulosTablaInforme(v.clave, *v.tabla);
}

void TPestanasInformes::QuitarEnlaces()
{
    // Each link is removed from the cursor it was added to, using the id AnadirEnlace returned.
    for (const auto &[t, id] : enlaces_) t->QuitarEnlace(id);
    enlaces_.clear();
}

void TPestanasInformes::CerrarTablas()
{
    for (TVistaInforme &v : vistas_)
        if (v.tabla->Active()) v.tabla->Close();
}

void TPestanasInformes::PonerFuentes()
{
    // Only the eight session grids take the grid font; the two teacher grids keep theirs.
    for (RejillaDatos *g : {DBGridSinColocar, DBGridColocadas, DBGridReasig, DBGridMarcadas, DBGridFijas,
                            DBGridNoAlter, DBGridNoProhib, DBGridNoPref}) {
        g->setFont(FuenteQt(FuenteRejilla));
        g->horizontalHeader()->setFont(FuenteQt(FuenteRejilla));
    }
}

// --- What is in front ----------------------------------------------------------------------------

std::string_view TPestanasInformes::ClaveDelante() const
{
    QWidget *p = PageControl->currentWidget();
    if (p == TabSinColocar) return ci::SinColocar;
    if (p == TabColocadas) return ci::Colocadas;
    // Any other page of the frame gives an empty key.
    if (p != TabOtros) return {};
    QWidget *o = PageControlOtros->currentWidget();
    const std::pair<QWidget *, std::string_view> subpaginas[] = {
        {TabFijas, ci::Fijas},       {TabMarcadas, ci::Marcadas}, {TabLibres, ci::Libres},
        {TabNoProhib, ci::NoProhib}, {TabNoPrefer, ci::NoPref},   {TabNoAlter, ci::NoAlter},
        {TabInfHorProf, ci::InfoProf}, {TabProfDisp, ci::ProfDisp}};
    for (const auto &[pagina, clave] : subpaginas)
        if (o == pagina) return clave;
    return {};
}

bool TPestanasInformes::EsPagina(const QWidget *pagina) const
{
    return pagina == TabSinColocar || pagina == TabColocadas || pagina == TabOtros;
}

bool TPestanasInformes::SubpaginaConSesiones() const
{
    QWidget *o = PageControlOtros->currentWidget();
    // Also true when "Otros informes" is not in front, since only the nested tab widget is read.
    return o != TabInfHorProf && o != TabProfDisp;
}

TTabla *TPestanasInformes::TablaDelante() const
{
    const std::string_view clave = ClaveDelante();
    // The teacher reports give null too, through EsInformeSesiones.
    return EsInformeSesiones(clave) ? Tabla(clave) : nullptr;
}

TTabla *TPestanasInformes::Tabla(std::string_view clave) const
{
    const TVistaInforme *v = Vista(clave);
    return v ? v->tabla.get() : nullptr;
}

TPestanasInformes::TVistaInforme *TPestanasInformes::Vista(std::string_view clave)
{
    for (TVistaInforme &v : vistas_)
        if (v.clave == clave) return &v;
    return nullptr;
}

const TPestanasInformes::TVistaInforme *TPestanasInformes::Vista(std::string_view clave) const
{
    // The search changes nothing, so the const overload shares the non-const one.
    return const_cast<TPestanasInformes *>(this)->Vista(clave);
}

int TPestanasInformes::SesionDeFila() const
{
    TTabla *t = TablaDelante();
    // For example, a row naming session 40 when UltimaSesion is 35 gives -1.
    const int s = t ? SesionDe(*t) : -1;
    // A row written before the sessions were rebuilt may name one that is gone.
    return s >= 0 && s <= UltimaSesion && s < MaxSesiones ? s : -1;
}

void TPestanasInformes::VolverAFila(int sesion)
{
    if (TTabla *t = TablaDelante()) VolverA(*t, sesion);
}

RejillaDatos *TPestanasInformes::Rejilla(std::string_view clave) const
{
    const std::pair<std::string_view, RejillaDatos *> rejillas[] = {
        {ci::SinColocar, DBGridSinColocar}, {ci::Colocadas, DBGridColocadas}, {ci::Fijas, DBGridFijas},
        {ci::Libres, DBGridReasig},         {ci::Marcadas, DBGridMarcadas},   {ci::NoPref, DBGridNoPref},
        {ci::NoProhib, DBGridNoProhib},     {ci::NoAlter, DBGridNoAlter},     {ci::InfoProf, DBGridInfoProf},
        {ci::ProfDisp, DBGridProfDisp}};
    for (const auto &[k, g] : rejillas)
        if (k == clave) return g;
    return nullptr;
}

// --- Refills and titles ---------------------------------------------------------------------------

void TPestanasInformes::Escribir(std::string_view clave, const TPestanasInformes *quien)
{
    // Each other frame's view, with the session its row stood on before the refill.
    struct Fila {
        TPestanasInformes *informes;
        TTabla *tabla;
        int sesion;
    };
    std::vector<Fila> filas;
    for (TPestanasInformes *p : Vivas())
        if (TVistaInforme *v = p->Vista(clave)) {
            // Every frame's cursor is stilled, the asking frame's included, but its row is not
            // restored: Rellenar moves it to the first row.
            if (p != quien) filas.push_back({p, v->tabla.get(), SesionDe(*v->tabla)});
            v->tabla->DisableControls();
        }
    // The previous value is kept and restored, so a nested Escribir cannot unsilence an outer one.
    const bool callado = Callado;
    Callado = true;
    // The digest is recorded under the key; Seguir compares against it to skip an unchanged
    // report.
    HuellasEscritas()[std::string(clave)] = HuellaInformes();
    RellenarInforme(clave);
    for (TPestanasInformes *p : Vivas())
        if (TVistaInforme *v = p->Vista(clave)) {
            // A view whose table did not exist before opens here, after the first writing.
            p->AbrirVista(*v);
            v->tabla->EnableControls();
        }
    // Rows are restored after every cursor is re-enabled and while notices are still silenced, so
    // the moves signal no FilaCambiada.
    for (const Fila &f : filas) VolverA(*f.tabla, f.sesion);
    Callado = callado;
}

void TPestanasInformes::Rellenar(std::string_view clave)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    actual_ = std::string(clave);
    Escribir(clave, this);
    // Only the asking frame's order is reset; the other frames keep theirs.
    if (TVistaInforme *v = Vista(clave); v && v->tabla->Active()) {
        // The rows stand in Nº order again in this frame: no title is red until the next click.
        v->orden.clear();
        v->tabla->DisableControls();
        v->tabla->SetIndexName(campo::NUM);
        v->tabla->First();
        v->tabla->EnableControls();
    }
    Titulos();
    QApplication::restoreOverrideCursor();
}

void TPestanasInformes::Seguir()
{
    const std::string_view clave = ClaveDelante();
    if (!Vista(clave)) return;
    auto escrita = HuellasEscritas().find(clave);
    // A report already written from the current solution is skipped, while a key never written is
    // always written.
    if (escrita != HuellasEscritas().end() && escrita->second == HuellaInformes()) return;
    // Passing nullptr as quien keeps this frame's row as well, unlike Rellenar.
    Escribir(clave, nullptr);
    Titulos();
}

void TPestanasInformes::Titulos()
{
    TitulosInformesTablas();
    for (TPestanasInformes *p : Vivas()) p->TitulosPropios();
}

void TPestanasInformes::TitulosPropios()
{
    for (TVistaInforme &v : vistas_) TitulosTablaInforme(v.clave, *v.tabla);
    for (RejillaDatos *g : Rejillas()) {
        g->AjustarColumnas();
        // Emitting headerDataChanged over every column makes the views fetch the titles again.
        // This is skipped without a model or columns, where the range would be empty.
        if (ModeloTabla *m = g->Modelo(); m && m->columnCount() > 0)
            emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
    }
}

void TPestanasInformes::RepintarActual()
{
    // Only a session report's grid is repainted; a teacher report or an empty actual_ finds no
    // grid.
    if (RejillaDatos *g = EsInformeSesiones(actual_) ? Rejilla(actual_) : nullptr) g->viewport()->update();
}

void TPestanasInformes::TituloPulsado(const QString &campo)
{
    TVistaInforme *v = Vista(actual_);
    const std::string f = ACp1252(campo);
    // A click on any grid sorts the report refilled last, whichever grid was clicked. Nothing
    // changes without that view, or when OrdenarTablaInforme refuses.
    if (!v || !OrdenarTablaInforme(actual_, *v->tabla, f)) return;
    v->orden = f;
    // Every grid's header is repainted so that the title colours follow the new order.
    for (RejillaDatos *g : Rejillas()) g->horizontalHeader()->viewport()->update();
}

void TPestanasInformes::ColorTitulo(const QString &campo, QColor &color) const
{
    ColorTituloDe(Vista(actual_), campo, color);
}

void TPestanasInformes::ColorTituloDe(const TVistaInforme *v, const QString &campo, QColor &color) const
{
    if (!v) return;
    // Names are compared without regard to case; with no order, every title is black.
    const bool ordenada = !v->orden.empty() && texto::CompararSinMayusculas(v->orden, ACp1252(campo)) == 0;
    color = ordenada ? QColor(Qt::red) : QColor(Qt::black);
}

// --- Popups ---------------------------------------------------------------------------------------

void TPestanasInformes::PopupMenuSinColocarPopup()
{
    // Edit and generate follow the state of the solution, while copy and the wizard are always
    // enabled.
    Habilitar({MEditar2, MPonerGenerar});
    MCopiar1->setEnabled(true);
    MAsistentePonerGenerar->setEnabled(true);
}

void TPestanasInformes::PopupMenuOtrosInformesPopup()
{
    Habilitar({MEditar1, MMoverGenerar1});
    MCopiar2->setEnabled(true);
    MAsistenteMoverGenerar->setEnabled(true);
}
