// The data frame's components: the pages, their grids and record edits, each a member with its
// name as objectName, in the error panel's splitter above its grid. Captions are the Spanish defaults;
// TraducirForm and TraducirMarcoDatos translate them.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/ComandosDatos.h"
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

#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"

#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

using namespace componentes;

namespace {

using B = NavegadorDatos;

} // namespace

void TMarcoDatos::CrearComponentes()
{
    setObjectName(QStringLiteral("MarcoDatos"));
    setWindowTitle(QStringLiteral("Datos"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    errores_ = new TPanelErrores(this, enlace_, dm_, [this](QWidget *padre) {
        PageControl = Nombrar(new QTabWidget(padre), "PageControl");
        PageControl->installEventFilter(this);
        // A click on a tab takes the keyboard to the tabs before the pages change: the page left
        // is committed and its side form writes back while it is still the page shown. Were the
        // focus left in the page, hiding it would move the focus first, and the handlers the move
        // sets off would take the new page for the current one before the old one was left (the
        // editing commands then acting on the old page's table).
        PageControl->tabBar()->setFocusPolicy(Qt::StrongFocus);
        return PageControl;
    });
    raiz->addWidget(errores_);

    struct Pagina {
        std::function<QWidget *()> crear;
        const char *titulo;
    };
    const Pagina paginas[] = {
        {[this] { return TabNomAsg = paginaNomAsg_ = new TPaginaNomAsg(enlace_, dm_); }, "Nombres de asig"},
        {[this] { return TabProfes = paginaProfes_ = new TPaginaProfes(enlace_, dm_); }, "Profes."},
        {[this] { return TabGrupos = paginaGrupos_ = new TPaginaGrupos(enlace_, dm_); }, "Grupos"},
        {[this] { return TabAulas = paginaAulas_ = new TPaginaAulas(enlace_, dm_); }, "Aulas"},
        {[this] {
             TabDepart = paginaDepart_ = new TPaginaDepart(enlace_, dm_);
             DBGridAsigDepart = paginaDepart_->Rejilla();
             return TabDepart;
         },
         "Depart."},
        {[this] {
             TabPGA = paginaPGA_ = new TPaginaPGA(enlace_, dm_);
             comandos_->CrearMenuCruce(*paginaPGA_);
             return TabPGA;
         },
         "Pr/Gr/As"},
        {[this] { return TabAsig = paginaAsig_ = new TPaginaAsig(enlace_, dm_); }, "Asignaturas"},
        {[this] { return TabAsigProf = paginaAsigProf_ = new TPaginaAsigProf(enlace_, dm_); }, "Asig. de prof."},
        {[this] { return TabConex = paginaConex_ = new TPaginaConex(enlace_, dm_); }, "Conex."},
        {[this] { return TabResPref = paginaResPref_ = new TPaginaResPref(enlace_, dm_); }, "Resumen de pref."},
        {[this] { return TabComent = paginaComent_ = new TPaginaComent(enlace_); }, "Coment."},
    };
    for (const Pagina &p : paginas) PageControl->addTab(p.crear(), DeCp1252(p.titulo));
    DBGridAsig = paginaAsig_->Rejilla();
    DBGridAsigDeProf = paginaAsigProf_->Rejilla();
    DBGridConex = paginaConex_->Rejilla();
    formas_ = new TFormasLaterales(*this, enlace_, dm_, *paginaPGA_, *paginaConex_);
    PageControl->setTabToolTip(PageControl->indexOf(TabProfes), QStringLiteral("Datos de los profesores"));
    PageControl->setTabToolTip(PageControl->indexOf(TabPGA), QStringLiteral("Cuadro de Profesores frente a grupos"));
}
