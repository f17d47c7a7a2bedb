// The main window on a real display: the layout buttons give the panels the sizes they name,
// whatever the data frame asks for, and the status bar shows a moved session's description whole.
#include "comun/gui/usuario.h"

#include "programa/MenusPrincipal.h"
#include "programa/gui/marcos_falsos.h"
#include "programa/gui/ventana_fixture.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

using namespace usuario;

TEST_F(VentanaPrueba, LosBotonesDeDisposicionDanSuTamanoALosPaneles)
{
    TMainForm &v = Abrir();
    v.Componente<QFrame>("PanelSBGuardar")->show();
    // A frame in the data panel that asks for much of the window, as the data frame does.
    auto *marco = new QWidget;
    marco->setMinimumSize(600, 600);
    v.Componente<QFrame>("PanelDat")->layout()->addWidget(marco);
    ASSERT_TRUE(Mostrar(&v, {1600, 1000}));
    const int barra = v.Componente<QFrame>("PanelSBAbrir")->height();

    Clic(v.Componente<QToolButton>("SBLayout3"));   // "Ver solo Solución"
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_NEAR(v.Componente<QFrame>("PanelSol")->height(), v.height() - barra - 80, 12);

    Clic(v.Componente<QToolButton>("SBLayout1"));   // "Ver Datos y Solución"
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_NEAR(v.Componente<QFrame>("PanelSol")->height(), (v.height() - barra) / 2, 12);
}

// The layout buttons and "Datos > Datos" give the side panel the width of a fresh start, as wide
// as its side form needs, whatever the window's width and the width the user dragged it to.
TEST_F(VentanaPrueba, LosBotonesDeDisposicionDanSuAnchoAlPanelLateral)
{
    TMainForm &v = Abrir();
    v.Componente<QFrame>("PanelSBGuardar")->show();
    v.Partes().menus.Poner(v.Componente<QMenuBar>("MenuDatos"));   // as when a data set is open
    // A data frame that asks for most of the window's width, as the departments page does.
    auto *marco = new QWidget;
    marco->setMinimumSize(1400, 600);
    v.Componente<QFrame>("PanelDat")->layout()->addWidget(marco);
    auto *forma = new QWidget;
    forma->setObjectName(QStringLiteral("FormaLateral"));
    forma->setMinimumSize(350, 300);
    v.Componente<QFrame>("PanelInfo")->layout()->addWidget(forma);
    ASSERT_TRUE(Mostrar(&v, {1600, 1000}));
    QFrame *info = v.Componente<QFrame>("PanelInfo");
    const int fresco = forma->minimumWidth() + 2 * info->frameWidth();
    const auto comoAlArrancar = [&] { return info->width() <= fresco + 8 && TamanoUsable(forma); };

    // Before each command the user drags the splitter to the left, widening the side panel
    // (points in the splitter's own coordinates: the handle moves with the mouse).
    QSplitter *split = v.Componente<QSplitter>("SplitVert");
    const auto ensanchar = [&] {
        const QPoint desde = split->handle(1)->geometry().center();
        Arrastrar(split, desde, QPoint(500, desde.y()));
        return EsperarQue([&] { return info->width() > fresco + 300; });
    };
    for (const char *boton : {"SBLayout1", "SBLayout3", "SBLayout2"}) {
        auto *b = v.Componente<QToolButton>(boton);
        ASSERT_TRUE(ensanchar()) << "the splitter did not move";
        Clic(b);
        EXPECT_TRUE(EsperarQue(comoAlArrancar)) << b->objectName().toStdString() << ": the side panel is "
                                                << info->width() << " px for a form of " << forma->minimumWidth();
    }
    ASSERT_TRUE(ensanchar()) << "the splitter did not move";
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MDatos")}, v.Componente<QAction>("MMarcoDatos")));
    EXPECT_TRUE(EsperarQue(comoAlArrancar)) << "Datos > Datos: the side panel is " << info->width() << " px";

    // A narrow window: the side panel keeps the form's own width.
    v.resize(900, 800);
    EXPECT_TRUE(EsperarLoEncolado());   // laid out at the new size
    Clic(v.Componente<QToolButton>("SBLayout1"));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(TamanoUsable(forma));
}

TEST_F(VentanaPrueba, LaBarraDeEstadoMuestraEnteraLaDescripcionDeLaSesion)
{
    TMainForm &v = Abrir();
    ASSERT_TRUE(Mostrar(&v, {1600, 1000}));
    const QString descripcion = QStringLiteral("Asig: MAT  Prof: LUIS  Grupo: 2A  Aula: A12  Lunes 1");
    // Written as the solution frame writes it while a session is moved: through the window's seam.
    VentanaSoluciones *ventanaSoluciones = Instalado<VentanaSoluciones>();
    ASSERT_NE(ventanaSoluciones, nullptr);
    ventanaSoluciones->PanelEstado2(descripcion);
    EXPECT_TRUE(EsperarLoEncolado());
    const int necesario = QFontMetrics(v.Componente<QLabel>("PanelEstado2")->font()).horizontalAdvance(descripcion);
    EXPECT_GE(v.Componente<QLabel>("PanelEstado2")->contentsRect().width(), necesario);
    EXPECT_TRUE(Alcanzable(v.Componente<QLabel>("PanelEstado2")));
}

namespace {

// The colour the screen shows at a global point: whichever window is on top there.
QColor ColorDePantalla(QPoint global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

// A second solution frame floats above the main window, not over its menu and tool bar, stays
// above it when the main window is clicked, and opens again where the user left it.
TEST_F(VentanaPrueba, UnMarcoFlotanteQuedaSobreLaVentanaYRecuerdaSuSitio)
{
    marcos.Soluc = [](TMainForm *d) -> TMarcoSolucBase * {
        auto *m = new MarcoSolucFalso(d);
        m->resize(500, 400);
        m->setAutoFillBackground(true);
        QPalette p = m->palette();
        p.setColor(QPalette::Window, QColor(255, 0, 255));
        m->setPalette(p);
        return m;
    };
    TMainForm &v = Abrir();
    ASSERT_TRUE(Mostrar(&v, {1000, 700}));
    v.AbrirMarcoSoluc();   // the first frame goes inside the window
    v.AbrirMarcoSoluc();
    QPointer<TMarcoSolucBase> f = ListaMarcoSoluc[1];
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f, Espera));
    EXPECT_TRUE(f->isWindow());
    const QRect barras(v.mapToGlobal(QPoint(0, 0)), QSize(v.width(), v.centralWidget()->geometry().top()));
    EXPECT_FALSE(f->frameGeometry().intersects(barras)) << "over the menu and tool bar";

    // Moved over the main window and the main window clicked: the frame is still on top.
    const QPoint sitio = v.mapToGlobal(QPoint(200, 200));
    f->move(sitio);
    ASSERT_TRUE(EsperarQue([&] { return ColorDePantalla(f->mapToGlobal(f->rect().center())) == QColor(255, 0, 255); }))
        << "the frame is not shown where it was moved";
    Clic(v.centralWidget(), v.centralWidget()->mapFromGlobal(v.mapToGlobal(QPoint(900, 650))));
    // The window manager restacks a moment after a window asks to come to the front: a frame put
    // behind would show so within this interval.
    Dejar(300);
    EXPECT_EQ(ColorDePantalla(f->mapToGlobal(f->rect().center())), QColor(255, 0, 255)) << "the frame fell behind";

    const QPoint dejado = f->pos();
    f->close();
    ASSERT_TRUE(EsperarQue([&] { return f.isNull(); })) << "the frame did not close";
    ASSERT_TRUE(f.isNull());
    v.AbrirMarcoSoluc();
    TMarcoSolucBase *otra = ListaMarcoSoluc[1];
    ASSERT_NE(otra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(otra, Espera));
    EXPECT_LE((otra->pos() - dejado).manhattanLength(), 2);
}
