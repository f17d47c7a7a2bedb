// The data frame's components: the pages, their grids and record edits, and the error grid
// under them, each a member with its name as objectName. Captions are the Spanish defaults;
// TraducirForm and TraducirMarcoDatos translate them.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/PaginaComent.h"
#include "datos/gui/PaginaDepart.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/gui/PaginaResPref.h"
#include "datos/gui/componentes.h"

#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

using namespace componentes;

namespace {

void PistasNavegador(NavegadorDatos *n, std::initializer_list<std::pair<NavegadorDatos::Boton, const char *>> pistas)
{
    for (const auto &[b, p] : pistas) n->SetPista(b, DeCp1252(p));
}

using B = NavegadorDatos;

} // namespace

RejillaDatos *TMarcoDatos::NuevaRejilla(const char *nombre, QWidget *padre)
{
    auto *r = Nombrar(new RejillaDatos(padre), nombre);
    r->installEventFilter(this);
    r->viewport()->installEventFilter(this);
    return r;
}

void TMarcoDatos::CrearComponentes()
{
    setObjectName(QStringLiteral("MarcoDatos"));
    setWindowTitle(QStringLiteral("Datos"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    SplitErrores = Nombrar(new QSplitter(Qt::Vertical, this), "SplitErrores");
    SplitErrores->setChildrenCollapsible(true);
    raiz->addWidget(SplitErrores);

    PageControl = Nombrar(new QTabWidget(SplitErrores), "PageControl");
    PageControl->installEventFilter(this);
    gridErrores = NuevaRejilla("gridErrores", SplitErrores);
    gridErrores->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridErrores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridErrores->opciones = {false, true, false, false, false};
    gridErrores->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView { color: blue; font-weight: bold; }"));
    gridErrores->horizontalHeader()->setStretchLastSection(true);
    SplitErrores->addWidget(PageControl);
    SplitErrores->addWidget(gridErrores);
    SplitErrores->setStretchFactor(0, 1);
    SplitErrores->setStretchFactor(1, 0);

    struct Pagina {
        std::function<QWidget *()> crear;
        const char *titulo;
    };
    const Pagina paginas[] = {
        {[this] { return TabNomAsg = paginaNomAsg_ = new TPaginaNomAsg(*this, dm_); }, "Nombres de asig"},
        {[this] { return TabProfes = paginaProfes_ = new TPaginaProfes(*this, dm_); }, "Profes."},
        {[this] { return TabGrupos = paginaGrupos_ = new TPaginaRecurso(*this, dm_, TipoRecurso::Grup); }, "Grupos"},
        {[this] { return TabAulas = paginaAulas_ = new TPaginaRecurso(*this, dm_, TipoRecurso::Aula); }, "Aulas"},
        {[this] { return CrearPaginaDepart(); }, "Depart."},
        {[this] { return CrearPaginaPGA(); }, "Pr/Gr/As"},
        {[this] { return CrearPaginaAsig(); }, "Asignaturas"},
        {[this] { return CrearPaginaAsigProf(); }, "Asig. de prof."},
        {[this] { return CrearPaginaConex(); }, "Conex."},
        {[this] { return CrearPaginaResPref(); }, "Resumen de pref."},
        {[this] { return CrearPaginaComent(); }, "Coment."},
    };
    for (const Pagina &p : paginas) {
        QWidget *w = p.crear();
        PageControl->addTab(w, DeCp1252(p.titulo));
    }
    PageControl->setTabToolTip(PageControl->indexOf(TabProfes), QStringLiteral("Datos de los profesores"));
    PageControl->setTabToolTip(PageControl->indexOf(TabPGA), QStringLiteral("Cuadro de Profesores frente a grupos"));

    MBuscar = Nombrar(new QAction(QStringLiteral("Buscar"), this), "MBuscar");
    MSuprimirLinea = Nombrar(new QAction(DeCp1252("Suprimir l\xEDnea"), this), "MSuprimirLinea");
    MFiltro = Nombrar(new QAction(QStringLiteral("Filtro"), this), "MFiltro");
}

QWidget *TMarcoDatos::CrearPaginaDepart()
{
    TabDepart = paginaDepart_ = new TPaginaDepart(*this, dm_);
    DBGridAsigDepart = paginaDepart_->Rejilla();
    return TabDepart;
}

QWidget *TMarcoDatos::CrearPaginaAsig()
{
    TabAsig = Nombrar(new QWidget, "TabAsig");
    QWidget *p = TabAsig;
    auto *l = new QVBoxLayout(p);
    Draw3D8 = Nombrar(new QFrame(p), "Draw3D8");
    Draw3D8->setFrameShape(QFrame::StyledPanel);
    auto *barra = new QHBoxLayout(Draw3D8);
    LFiltro = Etiqueta("LFiltro", "Filtro-->", Draw3D8);
    barra->addWidget(LFiltro);
    const struct {
        QLabel **etiqueta;
        const char *nombreEtiqueta, *texto;
        QComboBox **combo;
        const char *nombreCombo;
    } filtros[] = {
        {&LAsigFiltro, "LAsigFiltro", "Asig:", &CBAsigFiltro, "CBAsigFiltro"},
        {&LGrupoFiltro, "LGrupoFiltro", "Grupo:", &CBGrupFiltro, "CBGrupFiltro"},
        {&LProfFiltro, "LProfFiltro", "Prof:", &CBProfFiltro, "CBProfFiltro"},
        {&LAulaFiltro, "LAulaFiltro", "Aula:", &CBAulaFiltro, "CBAulaFiltro"},
        {&LConexFiltro, "LConexFiltro", "Conex:", &CBConexFiltro, "CBConexFiltro"},
    };
    for (const auto &f : filtros) {
        *f.etiqueta = Etiqueta(f.nombreEtiqueta, f.texto, Draw3D8);
        *f.combo = Nombrar(new QComboBox(Draw3D8), f.nombreCombo);
        (*f.combo)->setEditable(true);
        barra->addWidget(*f.etiqueta);
        barra->addWidget(*f.combo);
    }
    barra->addStretch(1);
    l->addWidget(Draw3D8);
    DBGridAsig = NuevaRejilla("DBGridAsig", p);
    l->addWidget(DBGridAsig, 1);
    return TabAsig;
}

QWidget *TMarcoDatos::CrearPaginaAsigProf()
{
    TabAsigProf = Nombrar(new QWidget, "TabAsigProf");
    auto *l = new QVBoxLayout(TabAsigProf);
    DBGridAsigDeProf = NuevaRejilla("DBGridAsigDeProf", TabAsigProf);
    l->addWidget(DBGridAsigDeProf);
    return TabAsigProf;
}

QWidget *TMarcoDatos::CrearPaginaConex()
{
    TabConex = Nombrar(new QWidget, "TabConex");
    QWidget *p = TabConex;
    auto *l = new QVBoxLayout(p);
    auto *arriba = new QHBoxLayout;
    LNConexion = Etiqueta("LNConexion", "N\xBA de Conexi\xF3n:", p);
    DBTextConex = Nombrar(new EtiquetaCampo(p), "DBTextConex");
    wwDBNavigatorConex = Nombrar(new NavegadorDatos(p), "wwDBNavigatorConex");
    wwDBNavigatorConex->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente,
                                    B::Avanzar10, B::Ultimo, B::Marcar, B::VolverAMarca, B::Buscar});
    PistasNavegador(wwDBNavigatorConex, {{B::Primero, "Primera conexi\xF3n"},
                                         {B::Retroceder10, "Retroceder 10 conexiones"},
                                         {B::Anterior, "Conexi\xF3n anterior"},
                                         {B::Siguiente, "Conexi\xF3n siguiente"},
                                         {B::Avanzar10, "Avanzar 10 conexiones"},
                                         {B::Ultimo, "\xDAltima conexi\xF3n"},
                                         {B::Marcar, "Marcar conexi\xF3n actual"},
                                         {B::VolverAMarca, "Ir a conexi\xF3n marcada"},
                                         {B::Buscar, "Buscar conexi\xF3n"}});
    LFlex = Etiqueta("LFlex", "Flex", p);
    arriba->addWidget(LNConexion);
    arriba->addWidget(DBTextConex);
    arriba->addWidget(wwDBNavigatorConex);
    arriba->addWidget(LFlex);
    arriba->addStretch(1);
    l->addLayout(arriba);
    DBGridConex = NuevaRejilla("DBGridConex", p);
    l->addWidget(DBGridConex, 1);
    return TabConex;
}

QWidget *TMarcoDatos::CrearPaginaPGA()
{
    TabPGA = paginaPGA_ = new TPaginaPGA(*this, dm_);
    // The cross table's popup offers the frame's edit commands, which act on the current cell.
    MCortar0 = Nombrar(new QAction(DeCp1252("Cor&tar"), this), "MCortar0");
    MCopiar0 = Nombrar(new QAction(DeCp1252("&Copiar"), this), "MCopiar0");
    MPegar0 = Nombrar(new QAction(DeCp1252("&Pegar"), this), "MPegar0");
    MBorrar0 = Nombrar(new QAction(DeCp1252("&Borrar"), this), "MBorrar0");
    const std::pair<QAction *, const char *> atajos[] = {
        {MCortar0, "Ctrl+X"}, {MCopiar0, "Ctrl+C"}, {MPegar0, "Ctrl+V"}, {MBorrar0, "Ctrl+Del"}};
    for (const auto &[a, atajo] : atajos) {
        // The keys are the main window's menu's; the popup only shows them.
        a->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(MCortar0, &QAction::triggered, this, &TMarcoDatos::Cortar);
    connect(MCopiar0, &QAction::triggered, this, &TMarcoDatos::Copiar);
    connect(MPegar0, &QAction::triggered, this, &TMarcoDatos::Pegar);
    connect(MBorrar0, &QAction::triggered, this, &TMarcoDatos::Borrar);
    PopupMenu2 = Nombrar(new QMenu(this), "PopupMenu2");
    PopupMenu2->addActions({MCortar0, MCopiar0, MPegar0, MBorrar0});
    connect(paginaPGA_, &TPaginaPGA::MenuPedido, this, [this](const QPoint &p) { PopupMenu2->popup(p); });
    return TabPGA;
}

QWidget *TMarcoDatos::CrearPaginaResPref()
{
    TabResPref = paginaResPref_ = new TPaginaResPref(*this, dm_);
    return TabResPref;
}

QWidget *TMarcoDatos::CrearPaginaComent()
{
    TabComent = paginaComent_ = new TPaginaComent(*this);
    return TabComent;
}
