// A run the data checks refuse, on a real display: a school solved by "Todas las sesiones", then
// one line's split typed so that its sessions no longer add up to its hours ("Total de sesiones
// diferente de nº de horas…"), then a run started from the menus, by each way a user takes to it.
// The run is refused and says why; the timetable in memory is the one the user had, so that a
// save keeps it.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/campos.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QMenu>
#include <QPushButton>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace usuario;

// The sessions placed, as (line, start cell), in session order.
std::vector<std::pair<int, int>> SesionesPuestas()
{
    std::vector<std::pair<int, int>> r;
    for (int s = 0; s <= UltimaSesion; ++s)
        if (Sesiones[s].Linea >= 0 && Sesiones[s].Linea < MaxLineasAsig && Sesiones[s].Inicio >= 0) r.emplace_back(Sesiones[s].Linea, Sesiones[s].Inicio);
    return r;
}

// A way to a run: the menus and the entry; `desdeSolucion` clicks into the solution's timetable
// first, as a user does to reach the solution's commands.
struct CaminoEjecucion {
    const char *nombre;
    const char *menu;
    const char *entrada;
    bool desdeSolucion;
};

void PrintTo(const CaminoEjecucion &c, std::ostream *os) { *os << c.nombre; }

class EjecucionRechazada : public ProgramaEnPantalla, public ::testing::WithParamInterface<CaminoEjecucion> {
protected:
    // The sessions page of the data frame in front, its grid.
    RejillaDatos *PaginaDeLineas()
    {
        TMarcoDatos *m = MarcoDatosActual();
        if (!m) return nullptr;
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        auto *g = Componente<RejillaDatos>(*m, "DBGridAsig");
        return EsperarQue([g] { return Expuesta(g) && g->model()->rowCount() > 0; }) ? g : nullptr;
    }

    // The row of the grid showing the line `asig` `grup`, or -1.
    static int FilaDe(RejillaDatos *g, const QString &asig, const QString &grup)
    {
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, Columna(g, campo::ASIG)).trimmed() == asig &&
                TextoCelda(g, f, Columna(g, campo::GRUP)).trimmed() == grup)
                return f;
        return -1;
    }

    // `texto` typed over the split of that line, which is then left by Down.
    void TeclearSesiones(const QString &asig, const QString &grup, const QString &texto)
    {
        RejillaDatos *g = PaginaDeLineas();
        ASSERT_NE(g, nullptr) << "the sessions page did not come";
        const int fila = FilaDe(g, asig, grup);
        ASSERT_GE(fila, 0) << "no line " << asig.toStdString() << " " << grup.toStdString();
        ClicCelda(g, fila, Columna(g, campo::SESI));
        ASSERT_TRUE(Teclear(texto));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_TRUE(EsperarQue([&] {
            const int f = FilaDe(g, asig, grup);
            return f >= 0 && TextoCelda(g, f, Columna(g, campo::SESI)).trimmed() == texto;
        })) << "the split typed is not shown";
    }

    // A click into the docked solution frame's timetable.
    static void ClicEnLaSolucion()
    {
        auto *marco = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_NE(marco, nullptr);
        RejillaDibujo *rejilla = EnPaginaDelante<RejillaDibujo>(*marco);
        ASSERT_NE(rejilla, nullptr);
        ASSERT_TRUE(EsperarQue([rejilla] { return Expuesta(rejilla); }));
        Clic(rejilla->viewport(), rejilla->CellRect(1, 1).center());
        ASSERT_TRUE(EsperarLoEncolado());   // what the click queued has run
    }

    // The run chosen from the menus; "Generar" clicked in its dialog, which the run closes.
    void Ejecutar(const CaminoEjecucion &c)
    {
        AlAbrirse dialogo([](QWidget *w) {
            auto *f = qobject_cast<TFormGenerar *>(w);
            if (!f) {
                ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
                w->close();
                return;
            }
            Clic(Componente<QPushButton>(*f, "BGenerar"));
        });
        ASSERT_TRUE(usuario::ElegirEnMenus(ventana->Partes().menus.Actual(),
                                           {ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>(c.menu)},
                                           ventana->Componente<QAction>(c.entrada)));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }))
            << "the run's dialog did not come or did not close";
    }
};

} // namespace

TEST_P(EjecucionRechazada, DejaElHorarioComoEstaba)
{
    const CaminoEjecucion &c = GetParam();
    Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    mensajes.Responder(IDYES);
    GenerarHastaElFin(ventana->Componente<QAction>("MPonerTodas"));
    ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoSoluc; }));
    const std::vector<std::pair<int, int>> puestas = SesionesPuestas();
    ASSERT_FALSE(puestas.empty());

    // The first line's split typed as one session of another length than its hours.
    RejillaDatos *g = PaginaDeLineas();
    ASSERT_NE(g, nullptr);
    const QString asig = TextoCelda(g, 0, Columna(g, campo::ASIG)).trimmed();
    const QString grup = TextoCelda(g, 0, Columna(g, campo::GRUP)).trimmed();
    const QString sesiones = TextoCelda(g, 0, Columna(g, campo::SESI)).trimmed();
    const QString horas = TextoCelda(g, 0, Columna(g, campo::NHORAS)).trimmed();
    ASSERT_FALSE(sesiones.isEmpty());
    ASSERT_NO_FATAL_FAILURE(TeclearSesiones(asig, grup, horas == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1")));

    if (c.desdeSolucion) ASSERT_NO_FATAL_FAILURE(ClicEnLaSolucion());
    mensajes.preguntas.clear();
    mensajes.Responder(IDNO);   // a question to save the solution first, should it come
    ASSERT_NO_FATAL_FAILURE(Ejecutar(c));
    ASSERT_TRUE(EsperarLoEncolado());   // what the refusal queued has run
    EXPECT_EQ(SesionesPuestas(), puestas) << "the refused run changed the timetable in memory";
    EXPECT_EQ(HaySolucion, 1);
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    auto *errores = Componente<RejillaDatos>(*m, "gridErrores");
    bool dicho = false;
    for (int f = 0; f < errores->model()->rowCount(); ++f)
        dicho |= TextoCelda(errores, f, 0).startsWith(QStringLiteral("Total de sesiones diferente"));
    EXPECT_TRUE(dicho) << "the error list does not say why";
}

INSTANTIATE_TEST_SUITE_P(
    , EjecucionRechazada,
    ::testing::Values(CaminoEjecucion{"TodasDesdeLosDatos", "MPoner", "MPonerTodas", false},
                      CaminoEjecucion{"TodasDesdeLaSolucion", "MPoner", "MPonerTodas", true},
                      CaminoEjecucion{"NoColocadasDesdeLosDatos", "MPoner", "MPonerNoColocadas", false},
                      CaminoEjecucion{"MoverNoCondicDesdeLosDatos", "MMover", "MMoverNoCondic", false}),
    [](const auto &i) { return std::string(i.param.nombre); });
