// The data frame's components: the pages, their grids and record edits, and the error grid
// under them, each a member with its name as objectName. Captions are the Spanish defaults;
// TraducirForm and TraducirMarcoDatos translate them.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/PaginaComent.h"
#include "datos/gui/PaginaDepart.h"
#include "datos/gui/PaginaPGA.h"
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

using namespace componentes;

namespace {

void PistasNavegador(NavegadorDatos *n, std::initializer_list<std::pair<NavegadorDatos::Boton, const char *>> pistas)
{
    for (const auto &[b, p] : pistas) n->SetPista(b, DeCp1252(p));
}

using B = NavegadorDatos;

// One label and its edit on a record page; a wide one takes a whole row.
struct CampoFicha {
    QLabel *etiqueta;
    QWidget *edicion;
    bool ancho = false;
};

// The record edits: narrow pairs two to a row, wide ones alone.
QGridLayout *Ficha(std::initializer_list<CampoFicha> campos)
{
    auto *g = new QGridLayout;
    int fila = 0, columna = 0;
    for (const CampoFicha &c : campos) {
        if (c.ancho && columna > 0) ++fila, columna = 0;
        g->addWidget(c.etiqueta, fila, columna);
        g->addWidget(c.edicion, fila, columna + 1, 1, c.ancho ? 3 : 1);
        columna += c.ancho ? 4 : 2;
        if (columna >= 4) ++fila, columna = 0;
    }
    return g;
}

// A record page: the navigator, the record edits beside the sort buttons (and an extra list),
// and the grid of the record's session lines below.
void MontarPaginaFicha(QWidget *p, NavegadorDatos *navegador, QGridLayout *ficha,
                       std::initializer_list<QWidget *> orden, QWidget *extra, RejillaDatos *rejilla)
{
    auto *l = new QVBoxLayout(p);
    auto *arriba = new QHBoxLayout;
    auto *botones = new QVBoxLayout;
    for (QWidget *w : orden) botones->addWidget(w);
    arriba->addLayout(ficha, 3);
    arriba->addLayout(botones, 1);
    if (extra) arriba->addWidget(extra, 2);
    l->addWidget(navegador);
    l->addLayout(arriba);
    l->addWidget(rejilla, 1);
}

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
        QWidget *(TMarcoDatos::*crear)();
        const char *titulo;
    };
    const Pagina paginas[] = {
        {&TMarcoDatos::CrearPaginaNomAsg, "Nombres de asig"},
        {&TMarcoDatos::CrearPaginaProfes, "Profes."},
        {&TMarcoDatos::CrearPaginaGrupos, "Grupos"},
        {&TMarcoDatos::CrearPaginaAulas, "Aulas"},
        {&TMarcoDatos::CrearPaginaDepart, "Depart."},
        {&TMarcoDatos::CrearPaginaPGA, "Pr/Gr/As"},
        {&TMarcoDatos::CrearPaginaAsig, "Asignaturas"},
        {&TMarcoDatos::CrearPaginaAsigProf, "Asig. de prof."},
        {&TMarcoDatos::CrearPaginaConex, "Conex."},
        {&TMarcoDatos::CrearPaginaResPref, "Resumen de pref."},
        {&TMarcoDatos::CrearPaginaComent, "Coment."},
    };
    for (const Pagina &p : paginas) {
        QWidget *w = (this->*p.crear)();
        PageControl->addTab(w, DeCp1252(p.titulo));
    }
    PageControl->setTabToolTip(PageControl->indexOf(TabProfes), QStringLiteral("Datos de los profesores"));
    PageControl->setTabToolTip(PageControl->indexOf(TabPGA), QStringLiteral("Cuadro de Profesores frente a grupos"));

    MBuscar = Nombrar(new QAction(QStringLiteral("Buscar"), this), "MBuscar");
    MSuprimirLinea = Nombrar(new QAction(DeCp1252("Suprimir l\xEDnea"), this), "MSuprimirLinea");
    MFiltro = Nombrar(new QAction(QStringLiteral("Filtro"), this), "MFiltro");
}

QWidget *TMarcoDatos::CrearPaginaNomAsg()
{
    TabNomAsg = Nombrar(new QWidget, "TabNomAsg");
    auto *l = new QVBoxLayout(TabNomAsg);
    DBGridNomAsg = NuevaRejilla("DBGridNomAsg", TabNomAsg);
    l->addWidget(DBGridNomAsg);
    return TabNomAsg;
}

QWidget *TMarcoDatos::CrearPaginaProfes()
{
    TabProfes = Nombrar(new QWidget, "TabProfes");
    QWidget *p = TabProfes;
    wwDBNavigator1 = Nombrar(new NavegadorDatos(p), "wwDBNavigator1");
    wwDBNavigator1->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                                B::Ultimo, B::Insertar, B::Borrar, B::Marcar, B::VolverAMarca, B::Buscar});
    PistasNavegador(wwDBNavigator1, {{B::Primero, "Move to first record"},
                                     {B::Retroceder10, "Move backward 10 records"},
                                     {B::Anterior, "Move to prior record"},
                                     {B::Siguiente, "Move to next record"},
                                     {B::Avanzar10, "Move forward 10 records"},
                                     {B::Ultimo, "Move to last record"},
                                     {B::Insertar, "Insert new record"},
                                     {B::Borrar, "Delete current record"},
                                     {B::Marcar, "Bookmark current record"},
                                     {B::VolverAMarca, "Go back to saved bookmark"},
                                     {B::Buscar, "Search the dataset"}});
    LNumProf = Etiqueta("LNumProf", "N\xFAmero:", p);
    LAbrevProf = Etiqueta("LAbrevProf", "Abreviatura:", p);
    LNombreProf = Etiqueta("LNombreProf", "Nombre:", p);
    LMaxHorasDiaProf = Etiqueta("LMaxHorasDiaProf", "Max. horas d\xED" "a:", p);
    LMinHorasDiaProf = Etiqueta("LMinHorasDiaProf", "Min. horas d\xED" "a:", p);
    LDeparProf = Etiqueta("LDeparProf", "Departamento:", p);
    wwDBEditNumProf = Nombrar(new EdicionCampoEntero(p), "wwDBEditNumProf");
    wwDBEditAbrevProf = Nombrar(new EdicionCampoMascara(p), "wwDBEditAbrevProf");
    wwDBEditNombreProf = Nombrar(new EdicionCampoMascara(p), "wwDBEditNombreProf");
    wwDBEditMaxHorasProf = Nombrar(new EdicionCampoEntero(p), "wwDBEditMaxHorasProf");
    wwDBEditMinHorasProf = Nombrar(new EdicionCampoEntero(p), "wwDBEditMinHorasProf");
    wwDBEditDepartProf = Nombrar(new EdicionCampoMascara(p), "wwDBEditDepartProf");
    wwDBEditNumProf->setRange(0, 99999);
    LOrdenarProf = Etiqueta("LOrdenarProf", "Ordenar por:", p);
    BNumProf = Boton("BNumProf", "N\xFAmero", p);
    BAbrevProf = Boton("BAbrevProf", "Abrev.", p);
    BNombreProf = Boton("BNombreProf", "Nombre", p);
    BDepartProf = Boton("BDepartProf", "Depart.", p);
    Conmutables({BNumProf, BAbrevProf, BNombreProf, BDepartProf});
    BAnadirProfes = Boton("BAnadirProfes", "A\xF1" "adir profesores (desde plantilla)", p);
    LBAsigProf = Nombrar(new QListWidget(p), "LBAsigProf");
    DBGridAsigProf = NuevaRejilla("DBGridAsigProf", p);
    MontarPaginaFicha(p, wwDBNavigator1,
                      Ficha({{LNumProf, wwDBEditNumProf}, {LAbrevProf, wwDBEditAbrevProf},
                             {LNombreProf, wwDBEditNombreProf, true}, {LMaxHorasDiaProf, wwDBEditMaxHorasProf},
                             {LMinHorasDiaProf, wwDBEditMinHorasProf}, {LDeparProf, wwDBEditDepartProf, true}}),
                      {LOrdenarProf, BNumProf, BAbrevProf, BNombreProf, BDepartProf, BAnadirProfes}, LBAsigProf,
                      DBGridAsigProf);
    return TabProfes;
}

QWidget *TMarcoDatos::CrearPaginaGrupos()
{
    TabGrupos = Nombrar(new QWidget, "TabGrupos");
    QWidget *p = TabGrupos;
    wwDBNavigator2 = Nombrar(new NavegadorDatos(p), "wwDBNavigator2");
    wwDBNavigator2->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                                B::Ultimo, B::Insertar, B::Borrar, B::Marcar, B::VolverAMarca, B::Buscar});
    PistasNavegador(wwDBNavigator2, {{B::Primero, "Primer grupo"},
                                     {B::Retroceder10, "Retroceder 10 grupos"},
                                     {B::Anterior, "Grupo anterior"},
                                     {B::Siguiente, "Grupo siguiente"},
                                     {B::Avanzar10, "Avanzar 10 grupos"},
                                     {B::Ultimo, "\xDAltimo grupo"},
                                     {B::Insertar, "Insertar nuevo grupo"},
                                     {B::Borrar, "Borrar grupo"},
                                     {B::Marcar, "Marcar grupo actual"},
                                     {B::VolverAMarca, "Ir a grupo marcado"},
                                     {B::Buscar, "Buscar grupo"}});
    LNumGrup = Etiqueta("LNumGrup", "N\xFAmero:", p);
    LAbrevGrup = Etiqueta("LAbrevGrup", "Abreviatura:", p);
    LTurnoGrup = Etiqueta("LTurnoGrup", "Turno:", p);
    LNivelGrup = Etiqueta("LNivelGrup", "Nivel:", p);
    LCursoGrup = Etiqueta("LCursoGrup", "Curso:", p);
    LGrupGrup = Etiqueta("LGrupGrup", "Grupo:", p);
    LNumAlumGrup = Etiqueta("LNumAlumGrup", "N\xBA de alumnos:", p);
    LDescripGrup = Etiqueta("LDescripGrup", "Descripci\xF3n:", p);
    wwDBEditNumGrup = Nombrar(new EdicionCampoEntero(p), "wwDBEditNumGrup");
    wwDBEditAbrevGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditAbrevGrup");
    wwDBEditTurnoGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditTurnoGrup");
    wwDBEditNivelGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditNivelGrup");
    wwDBEditCursoGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditCursoGrup");
    wwDBEditGrupGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditGrupGrup");
    wwDBEditNumAlumGrup = Nombrar(new EdicionCampoEntero(p), "wwDBEditNumAlumGrup");
    wwDBEditDescripGrup = Nombrar(new EdicionCampoMascara(p), "wwDBEditDescripGrup");
    wwDBEditNumGrup->setRange(0, 99999);
    wwDBEditNumAlumGrup->setRange(0, 9999);
    LOrdenarGrup = Etiqueta("LOrdenarGrup", "Ordenar por:", p);
    BNumGrup = Boton("BNumGrup", "N\xFAmero", p);
    BAbrevGrup = Boton("BAbrevGrup", "Abrev.", p);
    BGrupGrup = Boton("BGrupGrup", "Grupo", p);
    Conmutables({BNumGrup, BAbrevGrup, BGrupGrup});
    BAnadirGrupo = Boton("BAnadirGrupo", "A\xF1" "adir Grupo (desde plantilla)", p);
    DBGridAsigGrup = NuevaRejilla("DBGridAsigGrup", p);
    MontarPaginaFicha(p, wwDBNavigator2,
                      Ficha({{LNumGrup, wwDBEditNumGrup}, {LAbrevGrup, wwDBEditAbrevGrup}, {LTurnoGrup, wwDBEditTurnoGrup},
                             {LNivelGrup, wwDBEditNivelGrup}, {LCursoGrup, wwDBEditCursoGrup}, {LGrupGrup, wwDBEditGrupGrup},
                             {LNumAlumGrup, wwDBEditNumAlumGrup}, {LDescripGrup, wwDBEditDescripGrup, true}}),
                      {LOrdenarGrup, BNumGrup, BAbrevGrup, BGrupGrup, BAnadirGrupo}, nullptr, DBGridAsigGrup);
    return TabGrupos;
}

QWidget *TMarcoDatos::CrearPaginaAulas()
{
    TabAulas = Nombrar(new QWidget, "TabAulas");
    QWidget *p = TabAulas;
    wwDBNavigator3 = Nombrar(new NavegadorDatos(p), "wwDBNavigator3");
    wwDBNavigator3->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                                B::Ultimo, B::Insertar, B::Borrar, B::Marcar, B::VolverAMarca, B::Buscar});
    PistasNavegador(wwDBNavigator3, {{B::Primero, "Primer aula"},
                                     {B::Retroceder10, "Retroceder 10 aulas"},
                                     {B::Anterior, "Aula anterior"},
                                     {B::Siguiente, "Aula siguiente"},
                                     {B::Avanzar10, "Avanzar 10 aulas"},
                                     {B::Ultimo, "\xDAltima aula"},
                                     {B::Insertar, "Insertar nueva aula"},
                                     {B::Borrar, "Borrar aula"},
                                     {B::Marcar, "Marcar aula actual"},
                                     {B::VolverAMarca, "Ir a aula marcada"},
                                     {B::Buscar, "Buscar aula"}});
    LNumAula = Etiqueta("LNumAula", "N\xFAmero:", p);
    LAbrevAula = Etiqueta("LAbrevAula", "Abreviatura:", p);
    LNomAula = Etiqueta("LNomAula", "Nombre:", p);
    LMaxAulmAula = Etiqueta("LMaxAulmAula", "Max. alumnos", p);
    LEdifAula = Etiqueta("LEdifAula", "Edificio:", p);
    wwDBEditNumAula = Nombrar(new EdicionCampoEntero(p), "wwDBEditNumAula");
    wwDBEditAbrevAula = Nombrar(new EdicionCampoMascara(p), "wwDBEditAbrevAula");
    wwDBEditNomAula = Nombrar(new EdicionCampoMascara(p), "wwDBEditNomAula");
    wwDBEditMaxAlumAula = Nombrar(new EdicionCampoEntero(p), "wwDBEditMaxAlumAula");
    wwDBEditEdifAula = Nombrar(new EdicionCampoMascara(p), "wwDBEditEdifAula");
    wwDBEditNumAula->setRange(0, 99999);
    wwDBEditMaxAlumAula->setRange(0, 9999);
    LOrdenarAula = Etiqueta("LOrdenarAula", "Ordenar por:", p);
    BNumAula = Boton("BNumAula", "N\xFAmero", p);
    BNomAula = Boton("BNomAula", "Nombre", p);
    BAbrevAula = Boton("BAbrevAula", "Abrev.", p);
    BEdifAula = Boton("BEdifAula", "Edificio", p);
    Conmutables({BNumAula, BNomAula, BAbrevAula, BEdifAula});
    BAnadirAulas = Boton("BAnadirAulas", "A\xF1" "adir aulas (desde plantilla)", p);
    DBGridAsigAula = NuevaRejilla("DBGridAsigAula", p);
    MontarPaginaFicha(p, wwDBNavigator3,
                      Ficha({{LNumAula, wwDBEditNumAula}, {LAbrevAula, wwDBEditAbrevAula},
                             {LNomAula, wwDBEditNomAula, true}, {LMaxAulmAula, wwDBEditMaxAlumAula},
                             {LEdifAula, wwDBEditEdifAula}}),
                      {LOrdenarAula, BNumAula, BNomAula, BAbrevAula, BEdifAula, BAnadirAulas}, nullptr, DBGridAsigAula);
    return TabAulas;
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
