// The main window's panels with a school open, on a real display: the layout buttons leave the
// data frame wide enough for its pages (the departments page's teacher list shows its title),
// and the general parameters accepted bring the docked view back on the teacher it showed.
#include "comun/gui/usuario.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "datos/gui/MarcoDatosBase.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QSplitter>
#include <QToolButton>

#include <cstdlib>

namespace {

using namespace usuario;

class PanelesUsuario : public ProgramaPrueba {
protected:
    // The program started and the synthetic school of size M opened from "Archivos".
    TMainForm &AbrirEscuela()
    {
        TMainForm &v = ArrancarPrograma();
        EXPECT_TRUE(Mostrar(&v));
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::M));
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                                  v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        EXPECT_TRUE(Asentada(&v));
        return v;
    }
};

// The part of a grid's column title the user sees: the title's text fits in the visible part
// of its header section, where the header puts it (at the left, the right or the centre).
bool TituloVisto(const QTableView *v, int columna)
{
    const QHeaderView *h = v->horizontalHeader();
    const QString titulo = v->model()->headerData(columna, Qt::Horizontal).toString();
    const QVariant a = v->model()->headerData(columna, Qt::Horizontal, Qt::TextAlignmentRole);
    const Qt::Alignment alineacion = a.isValid() ? Qt::Alignment(a.toInt()) : h->defaultAlignment();
    const int ancho = h->fontMetrics().horizontalAdvance(titulo);
    const int desde = h->sectionViewportPosition(columna);
    const int seccion = h->sectionSize(columna);
    int x = desde + (seccion - ancho) / 2;
    if (alineacion & Qt::AlignLeft) x = desde + 4;   // the style's margin inside the section
    else if (alineacion & Qt::AlignRight) x = desde + seccion - 4 - ancho;
    return x >= std::max(desde, 0) && x + ancho <= std::min(desde + seccion, h->viewport()->width());
}

} // namespace

// "Ver Datos y Solución" gives the side panel the width of a fresh start while the data frame
// keeps the width its pages need; the side panel's width kept from a wider window, applied when
// the data set is opened again in a narrower one, leaves the data frame that width too.
TEST_F(PanelesUsuario, ElMarcoDeDatosConservaElAnchoQueNecesitanSusPaginas)
{
    TMainForm &v = AbrirEscuela();
    ASSERT_NE(MarcoDatos, nullptr);
    QFrame *info = v.Componente<QFrame>("PanelInfo");
    const auto verDepartamentos = [&](const char *paso) {
        ASSERT_NE(MarcoDatos, nullptr) << paso;
        EXPECT_TRUE(ClicPestana(Componente<QTabWidget>(*MarcoDatos, "PageControl"), QStringLiteral("Depart.")));
        auto *profesores = Componente<RejillaDatos>(*MarcoDatos, "DBGridProfesDepart");
        ASSERT_TRUE(Alcanzable(profesores)) << paso;
        int columna = -1;
        for (int c = 0; c < profesores->model()->columnCount() && columna < 0; ++c)
            if (!profesores->isColumnHidden(c)) columna = c;
        ASSERT_GE(columna, 0) << paso;
        const int usable = MarcoDatos->AnchoUsable();
        EXPECT_GT(usable, 200) << paso;
        EXPECT_GE(MarcoDatos->width(), usable) << paso;
        EXPECT_TRUE(TituloVisto(profesores, columna)) << paso << ": the teacher list is " << profesores->width() << " wide";
    };

    // The side panel widened by the user, then "Ver Datos y Solución": the layout of a fresh
    // start, whatever the window's width.
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(info) && info->width() > 0; }));
    const int fresco = info->width();
    QSplitter *split = v.Componente<QSplitter>("SplitVert");
    const QPoint desde = split->handle(1)->geometry().center();
    Arrastrar(split, desde, QPoint(desde.x() - 300, desde.y()));
    ASSERT_TRUE(EsperarQue([&] { return info->width() > fresco + 200; })) << "the splitter did not move";
    Clic(v.Componente<QToolButton>("SBLayout1"));   // "Ver Datos y Solución"
    EXPECT_TRUE(EsperarQue([&] { return std::abs(info->width() - fresco) <= 8; }))
        << info->width() << " wide, a fresh start gives " << fresco;
    verDepartamentos("1600 wide");

    v.resize(1100, 1000);
    EXPECT_TRUE(EsperarLoEncolado());   // laid out at the new size
    dialogos.ResponderArchivo(RutaDatos);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MAbrirDatos")));
    ASSERT_TRUE(Asentada(&v));
    verDepartamentos("opened again 1100 wide");
}

// Datos > "Parámetros generales" accepted rebuilds the frames: the docked view comes back on the
// page and the teacher or group it showed, not on the first teacher.
TEST_F(PanelesUsuario, LosParametrosGeneralesDejanLaVistaEnSuEntidad)
{
    TMainForm &v = AbrirEscuela();
    const struct {
        const char *pestana, *pagina, *navegador;
        TRecurso *recursos;
    } casos[] = {{"Prof.", "TabProfe", "wwDBNavigatorProf", Profes}, {"Grupo", "TabGrupo", "wwDBNavigatorGrup", Grupos}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina);
        auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QString::fromLatin1(c.pestana)));
        // The view moves to a later entity by its "next" button, as the user steps through them.
        QToolButton *siguiente = Componente<NavegadorDatos>(*m, c.navegador)->BotonDe(NavegadorDatos::Siguiente);
        ASSERT_TRUE(Alcanzable(siguiente));
        for (int k = 0; k < 3; ++k) {
            Clic(siguiente);
            EXPECT_TRUE(EsperarLoEncolado());
        }
        ASSERT_EQ(m->Recursos, c.recursos);
        const int entidad = m->RecursoActual;
        ASSERT_GT(entidad, 0);

        bool aceptado = false;
        AlAbrirse aceptar([&](QWidget *w) {
            QAbstractButton *ok = Boton(w, QStringLiteral("OK"));
            ASSERT_NE(ok, nullptr) << w->objectName().toStdString();
            aceptado = true;
            Clic(ok);
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MDatos")},
                                  v.Componente<QAction>("MParametrosGenerales")));
        ASSERT_TRUE(EsperarQue([&] { return aceptado && !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(Asentada(&v));
        m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Componente<QTabWidget>(*m, "PageControl")->currentWidget()->objectName().toStdString(), c.pagina);
        EXPECT_EQ(m->Recursos, c.recursos);
        EXPECT_EQ(m->RecursoActual, entidad);
    }
}
