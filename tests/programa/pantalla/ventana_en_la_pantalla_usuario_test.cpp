// What the side panel shows never makes the main window larger than the screen: a session of a
// connection of seventy lines, as a large school's connections are, clicked in "Colocadas" sorted
// by subject, shows a distribution of the connection's sessions taller than any screen; the
// window keeps its size, whole in the screen's free area with its status line in sight, also
// once the user's next step lays it out again.
#include "comun/gui/usuario.h"

#include "solucion_en_pantalla.h"

#include "comun/escuela.h"
#include "motor/conexiones.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/InfoSesion.h"

#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <ostream>
#include <cstring>
#include <string>

namespace {

using namespace usuario;

// What the user does next, with the distribution in the side panel: each lays the window out
// again, which is when a minimum size it takes from its panels shows.
enum class PasoSiguiente {
    PestanaHorario,   // the one-group timetable's tab clicked
    SoloSolucion      // "Ver solo Solución" on the tool bar
};

struct CasoVentanaEnPantalla {
    const char *nombre;
    PasoSiguiente paso;
    QSize tamano;   // the window's; invalid: maximized
};

void PrintTo(const CasoVentanaEnPantalla &c, std::ostream *os) { *os << c.nombre; }

class VentanaEnPantalla : public SolucionEnPantalla, public ::testing::WithParamInterface<CasoVentanaEnPantalla> {
protected:
    static constexpr int LineasConexion = 70;
};

// The window whole in the screen's free area, its status line in it.
::testing::AssertionResult DentroDeLaPantalla(const TMainForm &v)
{
    const QRect libre = v.screen()->availableGeometry();
    const QRect marco = v.frameGeometry();
    if (!libre.contains(marco))
        return ::testing::AssertionFailure() << "the window is " << marco.width() << "x" << marco.height() << " at "
                                             << marco.x() << "," << marco.y() << " on a free area of " << libre.width()
                                             << "x" << libre.height();
    const auto *linea = v.findChild<QStatusBar *>(QStringLiteral("StatusLine"));
    const QRect estado(linea->mapToGlobal(QPoint(0, 0)), linea->size());
    if (!linea->isVisible() || !libre.contains(estado))
        return ::testing::AssertionFailure() << "the status line is at y " << estado.y() << ", off the screen";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_P(VentanaEnPantalla, ElPanelLateralNoLaAgranda)
{
    const CasoVentanaEnPantalla &c = GetParam();
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    HayErrores = 0;
    TMainForm &v = ArrancarPrograma();
    if (c.tamano.isValid()) {
        v.showNormal();
        v.resize(c.tamano);
        v.move(0, 0);
        ASSERT_TRUE(Mostrar(&v));
    } else {
        v.showMaximized();
        ASSERT_TRUE(Mostrar(&v));
        ASSERT_TRUE(EsperarQue([&] { return v.isMaximized() && v.height() > 700; })) << "the window is not maximized";
    }
    escuela::CrearEscuelaColocada();
    // Each line of the connection takes one column of its distribution.
    for (const int l : {5, 6}) std::strcpy(LineasAsig[l].SESICON, "2");
    for (int k = 0; k < LineasConexion; ++k) {
        const int l = escuela::NuevaLinea("MAT", "1B", "ANA", "AU1", "1", "1", escuela::ConexionEF);
        std::strcpy(LineasAsig[l].SESICON, "1");
    }
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    MostrarSolucionPuesta(v);
    ASSERT_TRUE(EsperarLoEncolado());
    const QSize antes = v.size();
    ASSERT_TRUE(DentroDeLaPantalla(v)) << "before the session is shown";
    auto *fijo = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(fijo, nullptr);

    ClicPestana(Componente<QWidget>(*fijo, "TabColocadas"));
    auto *lista = Componente<RejillaDatos>(*fijo, "DBGridColocadas");
    ASSERT_TRUE(EsperarQue([lista] { return Expuesta(lista) && lista->model()->rowCount() > 1; }));
    const int colAsig = lista->Tabla()->FieldByName(campo::ASIG)->Index();
    QHeaderView *titulos = lista->horizontalHeader();
    Clic(titulos->viewport(), QPoint(titulos->sectionViewportPosition(colAsig) + lista->columnWidth(colAsig) / 2,
                                     titulos->height() / 2));
    ASSERT_TRUE(EsperarQue([&] { return TextoCelda(lista, 0, colAsig).trimmed() == QStringLiteral("EF"); }))
        << "\"Colocadas\" is not sorted by subject";
    ClicCelda(lista, 0, 1);
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_TRUE(EsperarQue([&] {
        panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
        auto *d = panel ? panel->findChild<TRejillaConex *>(QStringLiteral("DGConex")) : nullptr;
        return d && d->isVisibleTo(panel) && d->RowCount() > LineasConexion;
    })) << "the side panel does not show the connection's distribution";
    ASSERT_TRUE(EsperarLoEncolado());
    ASSERT_GT(panel->findChild<TRejillaConex *>(QStringLiteral("DGConex"))->sizeHint().height(),
              v.screen()->availableGeometry().height())
        << "the distribution is not taller than the screen";
    EXPECT_TRUE(DentroDeLaPantalla(v)) << "with the distribution shown";
    if (c.paso == PasoSiguiente::PestanaHorario) ClicPestana(Componente<QWidget>(*fijo, "TabGrupo"));
    else Clic(v.Componente<QToolButton>("SBLayout3"));
    ASSERT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(DentroDeLaPantalla(v));
    EXPECT_EQ(v.size(), antes) << "the window changed its size";
}

INSTANTIATE_TEST_SUITE_P(
    SesionLarga, VentanaEnPantalla,
    ::testing::Values(CasoVentanaEnPantalla{"Pestana1024x700", PasoSiguiente::PestanaHorario, {1024, 700}},
                      CasoVentanaEnPantalla{"PestanaMaximizada", PasoSiguiente::PestanaHorario, {}},
                      CasoVentanaEnPantalla{"SoloSolucion1024x700", PasoSiguiente::SoloSolucion, {1024, 700}},
                      CasoVentanaEnPantalla{"SoloSolucionMaximizada", PasoSiguiente::SoloSolucion, {}}),
    [](const ::testing::TestParamInfo<CasoVentanaEnPantalla> &i) { return std::string(i.param.nombre); });
