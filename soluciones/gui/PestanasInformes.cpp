// The report pages of the solution frame: the refill of each report tab when it is shown, the
// commands on a report row (copy, edit, put and move through the generator), the enabling of the
// three popups, the order and colour of the report grids' titles, and the comments page.

#include "soluciones/gui/MarcoSoluc.h"

#include "motor/generacion.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/comentarios.h"
#include "soluciones/descripcion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/informessesiones.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

namespace ci = claveinforme;

// Holds a memo to at most `maximo` characters, as typed or pasted.
void LimitarMemo(QPlainTextEdit *memo, int maximo)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        const QString t = memo->toPlainText();
        if (t.size() <= maximo) return;
        const QSignalBlocker b(memo);
        memo->setPlainText(t.left(maximo));
        memo->moveCursor(QTextCursor::End);
    });
}

} // namespace

void TMarcoSoluc::ConectarInformes()
{
    RejillaDatos *const informes[] = {DBGridSinColocar, DBGridColocadas, DBGridFijas, DBGridMarcadas,
                                      DBGridReasig,     DBGridNoProhib,  DBGridNoPref, DBGridNoAlter,
                                      DBGridInfoProf,   DBGridProfDisp};
    for (RejillaDatos *g : informes) {
        g->setAlternatingRowColors(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Titles on two lines: a '~' in a title breaks it.
        g->horizontalHeader()->setMinimumHeight(2 * g->horizontalHeader()->fontMetrics().height() + 8);
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        connect(g, &RejillaDatos::TituloPulsado, this, &TMarcoSoluc::DBGridSinColocarTitleButtonClick);
        g->ColorTitulo = [this](const QString &campo, QColor &color) {
            DBGridSinColocarCalcTitleAttributes(campo, color);
        };
        if (g != DBGridInfoProf && g != DBGridProfDisp)
            connect(g, &QAbstractItemView::doubleClicked, this, [this] { MEditar2Click(); });
    }
    connect(PopupMenuSol, &QMenu::aboutToShow, this, &TMarcoSoluc::PopupMenuSolPopup);
    connect(PopupMenuSinColocar, &QMenu::aboutToShow, this, &TMarcoSoluc::PopupMenuSinColocarPopup);
    connect(PopupMenuOtrosInformes, &QMenu::aboutToShow, this, &TMarcoSoluc::PopupMenuOtrosInformesPopup);

    // After the frame's own page change, so that the refilled row reaches the panel it set up.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { MostrarPestanaInforme(); });
    connect(PageControlOtros, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == TabOtros) MostrarPestanaInforme();
    });

    MemoComent->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoComent->setTabChangesFocus(false);
    MemoComentIndiv->setTabChangesFocus(false);
    LimitarMemo(MemoComent, MaxComentarioSolucion);
    LimitarMemo(MemoComentIndiv, MaxComentarioRecurso + 1);
    focoComentarios_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *ahora) {
        if (antes && TabComent->isAncestorOf(antes) && !(ahora && TabComent->isAncestorOf(ahora)))
            TabComentExit();
    });
}

void TMarcoSoluc::MostrarPestanaInforme()
{
    QWidget *p = PageControl->currentWidget();
    if (comentariosAbiertos_ && p != TabComent) {
        TabComentExit();
        comentariosAbiertos_ = false;
    }
    if (p == TabSinColocar) return TabSinColocarShow();
    if (p == TabColocadas) return TabColocadasShow();
    if (p == TabComent) return TabComentShow();
    if (p != TabOtros) return;
    QWidget *o = PageControlOtros->currentWidget();
    const std::pair<QWidget *, void (TMarcoSoluc::*)()> subpaginas[] = {
        {TabFijas, &TMarcoSoluc::TabFijasShow},       {TabMarcadas, &TMarcoSoluc::TabMarcadasShow},
        {TabLibres, &TMarcoSoluc::TabLibresShow},     {TabNoProhib, &TMarcoSoluc::TabNoProhibShow},
        {TabNoPrefer, &TMarcoSoluc::TabNoPreferShow}, {TabNoAlter, &TMarcoSoluc::TabNoAlterShow},
        {TabInfHorProf, &TMarcoSoluc::TabInfHorProfShow}, {TabProfDisp, &TMarcoSoluc::TabProfDispShow}};
    for (const auto &[pagina, mostrar] : subpaginas)
        if (o == pagina) return (this->*mostrar)();
}

void TMarcoSoluc::TabSinColocarShow() { RellenarPestana(ci::SinColocar); }
void TMarcoSoluc::TabColocadasShow() { RellenarPestana(ci::Colocadas); }
void TMarcoSoluc::TabFijasShow() { RellenarPestana(ci::Fijas); }
void TMarcoSoluc::TabMarcadasShow() { RellenarPestana(ci::Marcadas); }
void TMarcoSoluc::TabLibresShow() { RellenarPestana(ci::Libres); }
void TMarcoSoluc::TabNoProhibShow() { RellenarPestana(ci::NoProhib); }
void TMarcoSoluc::TabNoPreferShow() { RellenarPestana(ci::NoPref); }
void TMarcoSoluc::TabNoAlterShow() { RellenarPestana(ci::NoAlter); }
void TMarcoSoluc::TabInfHorProfShow() { RellenarPestana(ci::InfoProf); }
void TMarcoSoluc::TabProfDispShow() { RellenarPestana(ci::ProfDisp); }

void TMarcoSoluc::RellenarPestana(std::string_view clave)
{
    const bool sesiones = EsInformeSesiones(clave);
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    if (!sesiones && v) {
        v->OcultarFormulariosDatos();
        if (TFormInfoSesionBase *info = v->InfoSesion(false)) info->hide();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    InformeActual = std::string(clave);
    RellenarInforme(clave);
    TitulosInformes();
    if (sesiones) DataSourceInformesDataChange();
    QApplication::restoreOverrideCursor();
}

void TMarcoSoluc::TitulosInformes()
{
    TitulosInformesTablas();
    for (RejillaDatos *g : {DBGridSinColocar, DBGridColocadas, DBGridFijas, DBGridMarcadas, DBGridReasig,
                            DBGridNoProhib, DBGridNoPref, DBGridNoAlter, DBGridInfoProf, DBGridProfDisp}) {
        g->AjustarColumnas();
        if (ModeloTabla *m = g->Modelo(); m && m->columnCount() > 0)
            emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
    }
}

RejillaDatos *TMarcoSoluc::RejillaDeInforme(std::string_view clave) const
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

// --- Commands on a report row -------------------------------------------------------------------

int TMarcoSoluc::SesionDeFila() const
{
    TTabla *t = TablaInforme();
    if (!t || !t->Active() || t->IsEmpty()) return -1;
    const TCampo *pos = t->FindField(campo::POSICION);
    const int s = pos ? pos->AsInteger() : -1;
    // A row written before the sessions were rebuilt may name one that is gone.
    return s >= 0 && s <= UltimaSesion && s < MaxSesiones ? s : -1;
}

void TMarcoSoluc::MCopiar1Click()
{
    const int s = SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    TextoEditado = -1;
    DescribirSesion(s);
    if (RejillaDatos *g = EsInformeSesiones(InformeActual) ? RejillaDeInforme(InformeActual) : nullptr)
        g->viewport()->update();
}

void TMarcoSoluc::MEditar2Click()
{
    const int s = SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    TextoEditado = -1;
    AbrirEditorSesion(this, s, -1, Recursos, RecursoActual, 0, 0);
    MCopiar1Click();
}

void TMarcoSoluc::MPonerGenerarClick()
{
    if (PageControl->currentWidget() != TabSinColocar) return;
    const int s = SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    DescribirSesion(s);
    LanzarGeneracion(ModoGeneracion::PonerEditada);
}

void TMarcoSoluc::MMoverGenerarClick()
{
    // A row of "Colocadas" moves its session as a row of the six other session lists does.
    QWidget *p = PageControl->currentWidget();
    int s = p == TabColocadas || (p == TabOtros && TablaInforme()) ? SesionDeFila() : -1;
    if (s < 0) {
        int dia, franja, entidad;
        if (!CeldaActual(dia, franja, entidad)) return;
        s = Recursos[entidad].Ocupacion[dia * NumHoras * 2 + franja];
        if (s < 0) s = -1;
    }
    SesionEditada = s;
    if (s < 0) return;
    DescribirSesion(s);
    LanzarGeneracion(ModoGeneracion::MoverEditada);
}

// --- Popups ---------------------------------------------------------------------------------------

namespace {

// The generating and editing items act only on a solution of data without errors.
void Habilitar(std::initializer_list<QAction *> acciones)
{
    const bool activas = HaySolucion && !HayErrores;
    for (QAction *a : acciones) a->setEnabled(activas);
}

} // namespace

void TMarcoSoluc::PopupMenuSolPopup()
{
    Habilitar({MQuitar, MPoner, MEditar, MFijar, MFijarTodo, MFijarHorario, MMarcar, MMarcarTodo, MPermutar,
               MIntercambiar, MConfigurarcelda, MMoverGenerar});
    MCopiar->setEnabled(true);
    MAsistenteMoverGenerar2->setEnabled(true);
}

void TMarcoSoluc::PopupMenuSinColocarPopup()
{
    Habilitar({MEditar2, MPonerGenerar});
    MCopiar1->setEnabled(true);
    MAsistentePonerGenerar->setEnabled(true);
}

void TMarcoSoluc::PopupMenuOtrosInformesPopup()
{
    Habilitar({MEditar1, MMoverGenerar1});
    MCopiar2->setEnabled(true);
    MAsistenteMoverGenerar->setEnabled(true);
}

// --- Titles ---------------------------------------------------------------------------------------

void TMarcoSoluc::DBGridSinColocarTitleButtonClick(const QString &campo)
{
    if (!OrdenarInformePorTitulo(InformeActual, ACp1252(campo))) return;
    for (RejillaDatos *g : {DBGridSinColocar, DBGridColocadas, DBGridFijas, DBGridMarcadas, DBGridReasig,
                            DBGridNoProhib, DBGridNoPref, DBGridNoAlter, DBGridInfoProf, DBGridProfDisp})
        g->horizontalHeader()->viewport()->update();
}

void TMarcoSoluc::DBGridSinColocarCalcTitleAttributes(const QString &campo, QColor &color)
{
    if (!TablaDeInforme(InformeActual)) return;
    color = TituloOrdenado(InformeActual, ACp1252(campo)) ? QColor(Qt::red) : QColor(Qt::black);
}

// --- Comments -------------------------------------------------------------------------------------

void TMarcoSoluc::TabComentShow()
{
    const TComentarios c = LeerComentarios(Recursos, RecursoActual);
    MemoComent->setPlainText(DeCp1252(c.solucion));
    MemoComentIndiv->setPlainText(DeCp1252(c.individual));
    EdAplicar->setText(DeCp1252(c.aplicar));
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) {
        v->OcultarFormulariosDatos();
        if (TFormInfoSesionBase *info = v->InfoSesion(false)) info->hide();
    }
    comentariosAbiertos_ = true;
}

void TMarcoSoluc::TabComentExit()
{
    if (!comentariosAbiertos_ || !ComentSolucion) return;
    GuardarComentarios(Recursos, ACp1252(MemoComent->toPlainText()), ACp1252(MemoComentIndiv->toPlainText()),
                       ACp1252(EdAplicar->text()));
}

void TMarcoSoluc::GuardarComentariosPendientes() { TabComentExit(); }
