#include "soluciones/gui/PestanasInformes.h"

#include "motor/generacion.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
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
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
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
    static std::map<std::string, std::uint64_t, std::less<>> huellas;
    return huellas;
}

// Set while a report is written again behind the user's back: its row notices reach no frame.
bool Callado = false;

} // namespace

TPestanasInformes::TPestanasInformes(QTabWidget *paginas, QWidget *marco) : QObject(marco), PageControl(paginas)
{
    setObjectName(QStringLiteral("PestanasInformes"));
    CrearPaginas(paginas);
    CrearPopups(marco);
    Conectar();
}

TPestanasInformes::~TPestanasInformes() { QuitarEnlaces(); }

void TPestanasInformes::CrearPaginas(QTabWidget *paginas)
{
    TabSinColocar = Pagina(paginas, "TabSinColocar", "Sin colocar");
    DBGridSinColocar = Informe(TabSinColocar, "DBGridSinColocar");
    TabColocadas = Pagina(paginas, "TabColocadas", "Colocadas");
    DBGridColocadas = Informe(TabColocadas, "DBGridColocadas");

    TabOtros = Pagina(paginas, "TabOtros", "Otros informes");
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
    const std::pair<QAction *, void (P::*)()> acciones[] = {
        {MCopiar1, &P::CopiarFila},       {MEditar2, &P::EditarFila},   {MPonerGenerar, &P::PonerGenerar},
        {MCopiar2, &P::CopiarFila},       {MEditar1, &P::EditarFila},   {MMoverGenerar1, &P::MoverGenerar}};
    for (const auto &[accion, senal] : acciones) connect(accion, &QAction::triggered, this, senal);
    for (QAction *a : {MAsistentePonerGenerar, MAsistenteMoverGenerar})
        connect(a, &QAction::triggered, this, [this, a] { emit Asistente(a->objectName()); });

    for (RejillaDatos *g : Rejillas()) {
        QMenu *menu = g == DBGridSinColocar ? PopupMenuSinColocar : PopupMenuOtrosInformes;
        connect(g, &QWidget::customContextMenuRequested, this,
                [g, menu](const QPoint &p) { menu->popup(g->viewport()->mapToGlobal(p)); });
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
        g->ColorTitulo = [this](const QString &campo, QColor &color) { ColorTitulo(campo, color); };
        if (sesiones) connect(g, &QAbstractItemView::doubleClicked, this, [this] { emit EditarFila(); });
    }
    connect(PopupMenuSinColocar, &QMenu::aboutToShow, this, &P::PopupMenuSinColocarPopup);
    connect(PopupMenuOtrosInformes, &QMenu::aboutToShow, this, &P::PopupMenuOtrosInformesPopup);
    connect(PageControlOtros, &QTabWidget::currentChanged, this, &P::SubpaginaCambiada);
}

void TPestanasInformes::AbrirTablas()
{
    if (!DataMod) return;
    const std::pair<RejillaDatos *, TTabla *> informes[] = {
        {DBGridSinColocar, &DataMod->TablaSinColocar}, {DBGridColocadas, &DataMod->TablaColocadas},
        {DBGridFijas, &DataMod->TablaFijas},           {DBGridMarcadas, &DataMod->TablaMarcadas},
        {DBGridReasig, &DataMod->TablaReasig},         {DBGridNoProhib, &DataMod->TablaNoProhib},
        {DBGridNoPref, &DataMod->TablaNoPref},         {DBGridNoAlter, &DataMod->TablaNoAlter},
        {DBGridInfoProf, &DataMod->TablaInfoProf},     {DBGridProfDisp, &DataMod->TablaProfDisp}};
    for (const auto &[g, t] : informes) {
        g->SetTabla(t);
        if (g == DBGridInfoProf || g == DBGridProfDisp) continue;
        enlaces_.push_back({t, t->AnadirEnlace([this](const TAvisoDatos &a) {
                                if (Callado) return;
                                if (a.evento == TEventoDatos::Desplazado ||
                                    a.evento == TEventoDatos::VistaRehecha ||
                                    a.evento == TEventoDatos::DatosCambiados)
                                    emit FilaCambiada();
                            })});
    }
}

void TPestanasInformes::QuitarEnlaces()
{
    for (const auto &[t, id] : enlaces_) t->QuitarEnlace(id);
    enlaces_.clear();
}

void TPestanasInformes::PonerFuentes()
{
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
    return o != TabInfHorProf && o != TabProfDisp;
}

TTabla *TPestanasInformes::TablaDelante() const
{
    if (!DataMod) return nullptr;
    const std::string_view clave = ClaveDelante();
    if (clave.empty() || !EsInformeSesiones(clave)) return nullptr;
    return TablaDeInforme(clave);
}

int TPestanasInformes::SesionDeFila() const
{
    TTabla *t = TablaDelante();
    if (!t || !t->Active() || t->IsEmpty()) return -1;
    const TCampo *pos = t->FindField(campo::POSICION);
    const int s = pos ? pos->AsInteger() : -1;
    // A row written before the sessions were rebuilt may name one that is gone.
    return s >= 0 && s <= UltimaSesion && s < MaxSesiones ? s : -1;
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

void TPestanasInformes::Rellenar(std::string_view clave)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    actual_ = std::string(clave);
    HuellasEscritas()[std::string(clave)] = HuellaInformes();
    RellenarInforme(clave);
    Titulos();
    QApplication::restoreOverrideCursor();
}

void TPestanasInformes::Seguir()
{
    const std::string_view clave = ClaveDelante();
    TTabla *t = TablaDeInforme(clave);
    if (!t) return;
    const std::uint64_t huella = HuellaInformes();
    auto escrita = HuellasEscritas().find(clave);
    if (escrita != HuellasEscritas().end() && escrita->second == huella) return;
    HuellasEscritas()[std::string(clave)] = huella;

    Callado = true;
    const std::string orden = t->Active() ? t->IndexName() : std::string();
    int sesion = -1;
    if (t->Active() && !t->IsEmpty())
        if (const TCampo *p = t->FindField(campo::POSICION)) sesion = p->AsInteger();
    RellenarInforme(clave);
    Titulos();
    t->DisableControls();
    if (!orden.empty() && orden != campo::NUM) t->SetIndexName(orden);
    t->First();
    if (sesion >= 0 && t->FindField(campo::POSICION)) {
        while (!t->Eof() && t->FindField(campo::POSICION)->AsInteger() != sesion) t->Next();
        if (t->Eof()) t->First();
    }
    t->EnableControls();
    Callado = false;
}

void TPestanasInformes::Titulos()
{
    TitulosInformesTablas();
    for (RejillaDatos *g : Rejillas()) {
        g->AjustarColumnas();
        if (ModeloTabla *m = g->Modelo(); m && m->columnCount() > 0)
            emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
    }
}

void TPestanasInformes::RepintarActual()
{
    if (RejillaDatos *g = EsInformeSesiones(actual_) ? Rejilla(actual_) : nullptr) g->viewport()->update();
}

void TPestanasInformes::TituloPulsado(const QString &campo)
{
    if (!OrdenarInformePorTitulo(actual_, ACp1252(campo))) return;
    for (RejillaDatos *g : Rejillas()) g->horizontalHeader()->viewport()->update();
}

void TPestanasInformes::ColorTitulo(const QString &campo, QColor &color) const
{
    if (!TablaDeInforme(actual_)) return;
    color = TituloOrdenado(actual_, ACp1252(campo)) ? QColor(Qt::red) : QColor(Qt::black);
}

// --- Popups ---------------------------------------------------------------------------------------

void TPestanasInformes::PopupMenuSinColocarPopup()
{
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
