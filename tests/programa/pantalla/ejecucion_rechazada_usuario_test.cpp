// A run the data checks refuse, on a real display: a school solved by "Todas las sesiones", then
// one line's split typed so that its sessions no longer add up to its hours ("Total de sesiones
// diferente de nº de horas…"), then a run started from the menus, by each way a user takes to it.
// The run is refused and says why; the timetable in memory is the one the user had, so that a
// save keeps it. Once the user mends the data, by whichever way, the runs on the timetable are
// offered in the menus again, and one chosen there places the line's sessions; while the data
// are still wrong they are not offered.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladibujo.h"
#include "principal/campos.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>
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

// A school solved by "Todas las sesiones", its sessions page, and a run started from the menus.
class RechazoEnPantalla : public ProgramaEnPantalla {
protected:
    // The synthetic school opened and solved from the menus.
    void AbrirYResolver()
    {
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        ASSERT_TRUE(AbrirDatos(ruta));
        mensajes.Responder(IDYES);
        GenerarHastaElFin(ventana->Componente<QAction>("MPonerTodas"));
        ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoSoluc; }));
    }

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

    // `texto` typed over `campoLinea` of the line `asig` `grup`, the cell then left by `salida`
    // (a key, or a click on another line's cell when null).
    void TeclearEnLinea(const QString &asig, const QString &grup, const char *campoLinea, const QString &texto,
                        std::optional<Qt::Key> salida = Qt::Key_Down)
    {
        RejillaDatos *g = PaginaDeLineas();
        ASSERT_NE(g, nullptr) << "the sessions page did not come";
        const int fila = FilaDe(g, asig, grup);
        ASSERT_GE(fila, 0) << "no line " << asig.toStdString() << " " << grup.toStdString();
        ClicCelda(g, fila, Columna(g, campoLinea));
        ASSERT_TRUE(Teclear(texto));
        if (salida) {
            ASSERT_TRUE(Tecla(*salida));
        } else {
            ClicCelda(g, fila == 0 ? 1 : 0, Columna(g, campo::ASIG));
        }
        ASSERT_TRUE(EsperarQue([&] {
            const int f = FilaDe(g, asig, grup);
            return f >= 0 && TextoCelda(g, f, Columna(g, campoLinea)).trimmed() == texto;
        })) << "the value typed is not shown";
    }

    // The docked solution frame's timetable, where a click on its first cell lands; null while
    // the solution panel is closed (as it is while errors are listed).
    static RejillaDibujo *SolucionAlcanzable()
    {
        auto *marco = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        RejillaDibujo *rejilla = marco ? EnPaginaDelante<RejillaDibujo>(*marco) : nullptr;
        if (!rejilla || !Alcanzable(rejilla->viewport())) return nullptr;
        return rejilla->viewport()->visibleRegion().contains(rejilla->CellRect(1, 1).center()) ? rejilla : nullptr;
    }

    // A click into the docked solution frame's timetable.
    static void ClicEnLaSolucion()
    {
        ASSERT_TRUE(EsperarQue([] { return SolucionAlcanzable() != nullptr; })) << "the solution is not on the screen";
        RejillaDibujo *rejilla = SolucionAlcanzable();
        Clic(rejilla->viewport(), rejilla->CellRect(1, 1).center());
        ASSERT_TRUE(EsperarLoEncolado());   // what the click queued has run
    }

    void Ejecutar(const char *menu, const char *entrada) { ASSERT_TRUE(GenerarDesdeMenus(menu, entrada)); }

    // The error list says the line's sessions do not add up to its hours.
    static bool ErrorDeSesionesListado()
    {
        TMarcoDatos *m = MarcoDatosActual();
        if (!m) return false;
        auto *errores = Componente<RejillaDatos>(*m, "gridErrores");
        for (int f = 0; f < errores->model()->rowCount(); ++f)
            if (TextoCelda(errores, f, 0).startsWith(QStringLiteral("Total de sesiones diferente"))) return true;
        return false;
    }
};

class EjecucionRechazada : public RechazoEnPantalla, public ::testing::WithParamInterface<CaminoEjecucion> {};

} // namespace

TEST_P(EjecucionRechazada, DejaElHorarioComoEstaba)
{
    const CaminoEjecucion &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirYResolver());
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
    ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::SESI, horas == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1")));

    if (c.desdeSolucion) {
        ASSERT_NO_FATAL_FAILURE(ClicEnLaSolucion());
    }
    mensajes.preguntas.clear();
    mensajes.Responder(IDNO);   // a question to save the solution first, should it come
    ASSERT_NO_FATAL_FAILURE(Ejecutar(c.menu, c.entrada));
    ASSERT_TRUE(EsperarLoEncolado());   // what the refusal queued has run
    EXPECT_EQ(SesionesPuestas(), puestas) << "the refused run changed the timetable in memory";
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_TRUE(ErrorDeSesionesListado()) << "the error list does not say why";
}

INSTANTIATE_TEST_SUITE_P(
    , EjecucionRechazada,
    ::testing::Values(CaminoEjecucion{"TodasDesdeLosDatos", "MPoner", "MPonerTodas", false},
                      CaminoEjecucion{"TodasDesdeLaSolucion", "MPoner", "MPonerTodas", true},
                      CaminoEjecucion{"NoColocadasDesdeLosDatos", "MPoner", "MPonerNoColocadas", false},
                      CaminoEjecucion{"MoverNoCondicDesdeLosDatos", "MMover", "MMoverNoCondic", false}),
    [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// How the user mends (or fails to mend) the line whose split the refused run named.
enum class Arreglo {
    SesionesYAbajo,     // a right split typed, the cell left by Down
    SesionesYClic,      // ... by a click on another line
    HorasYArriba,       // the hours typed to match the split, the cell left by Up
    SuprimirLinea,      // the line suppressed by Ctrl+S
    SesionesSiguenMal,  // another wrong split typed, the cell left by Down
};

struct CasoArreglo {
    const char *nombre;
    Arreglo arreglo;
    bool desdeSolucion;   // a click into the solution's timetable before the menus
};

void PrintTo(const CasoArreglo &c, std::ostream *os) { *os << c.nombre; }

bool Arreglados(const CasoArreglo &c) { return c.arreglo != Arreglo::SesionesSiguenMal; }

class DatosArreglados : public RechazoEnPantalla, public ::testing::WithParamInterface<CasoArreglo> {
protected:
    // Whether each of the runs on the timetable is offered where the user looks for it: the
    // "Mover" entry of "Generar", and the entries of "Poner" (then both menus closed by Escape).
    std::vector<std::pair<std::string, bool>> Ofrecidas()
    {
        std::vector<std::pair<std::string, bool>> r;
        QMenuBar *barra = ventana->Partes().menus.Actual();
        auto *generar = ventana->Componente<QMenu>("MGenerar");
        auto *poner = ventana->Componente<QMenu>("MPoner");
        auto *mover = ventana->Componente<QMenu>("MMover");
        EXPECT_TRUE(AbrirMenu(barra, generar));
        r.emplace_back("MMover", mover->menuAction()->isEnabled());
        EXPECT_TRUE(AbrirMenu(generar, poner));
        for (const char *n : {"MPonerNoColocadas", "MPonerEditada", "MPonerActual"})
            r.emplace_back(n, ventana->Componente<QAction>(n)->isEnabled());
        for (QMenu *m : {poner, generar}) {
            if (m->isVisible()) QTest::keyClick(m, Qt::Key_Escape);
            EXPECT_TRUE(EsperarQue([m] { return !m->isVisible(); }));
        }
        return r;
    }

    // The line's sessions, placed or not.
    static std::vector<int> SesionesDeLinea(int linea)
    {
        std::vector<int> r;
        for (int s = 0; s <= UltimaSesion; ++s)
            if (Sesiones[s].Linea == linea) r.push_back(s);
        return r;
    }
};

// The slot of the only line of subject `asig` and group `grup`; -1 when none or several.
int LineaUnica(const QString &asig, const QString &grup)
{
    int r = -1;
    for (int i = 0; i < NumLineasAsig; ++i) {
        if (LineasAsig[i].ID == NINGUNO || QString::fromLatin1(LineasAsig[i].ASIG).trimmed() != asig ||
            QString::fromLatin1(LineasAsig[i].GRUP).trimmed() != grup)
            continue;
        if (r >= 0) return -1;
        r = i;
    }
    return r;
}

} // namespace

TEST_P(DatosArreglados, DevuelvenLasEjecucionesSobreElHorario)
{
    const CasoArreglo &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirYResolver());

    // The first line of two hours or more that is the only one of its subject and group.
    RejillaDatos *g = PaginaDeLineas();
    ASSERT_NE(g, nullptr);
    int fila = 0;
    QString asig, grup, sesiones;
    int horas = 0, linea = -1;
    for (; fila < g->model()->rowCount(); ++fila) {
        asig = TextoCelda(g, fila, Columna(g, campo::ASIG)).trimmed();
        grup = TextoCelda(g, fila, Columna(g, campo::GRUP)).trimmed();
        sesiones = TextoCelda(g, fila, Columna(g, campo::SESI)).trimmed();
        horas = TextoCelda(g, fila, Columna(g, campo::NHORAS)).trimmed().toInt();
        linea = LineaUnica(asig, grup);
        if (horas >= 2 && linea >= 0) break;
    }
    ASSERT_LT(fila, g->model()->rowCount()) << "no line to spoil";

    // One session of one hour for a line of more: the run is refused.
    ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::SESI, QStringLiteral("1")));
    mensajes.Responder(IDNO);   // a question to save the solution first, should it come
    ASSERT_NO_FATAL_FAILURE(Ejecutar("MPoner", "MPonerNoColocadas"));
    ASSERT_TRUE(ErrorDeSesionesListado()) << "the run was not refused";
    for (const auto &[nombre, ofrecida] : Ofrecidas()) EXPECT_FALSE(ofrecida) << nombre << " offered with the errors listed";

    // A split that adds up to the hours and differs from the one the timetable was made with:
    // the line's sessions are new, and the run has them to place.
    const QString unos(horas, QLatin1Char('1'));
    const QString buena = sesiones != unos ? unos : QStringLiteral("2") + QString(horas - 2, QLatin1Char('1'));
    switch (c.arreglo) {
    case Arreglo::SesionesYAbajo: ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::SESI, buena)); break;
    case Arreglo::SesionesYClic:
        ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::SESI, buena, std::nullopt));
        break;
    case Arreglo::HorasYArriba:
        ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::NHORAS, QStringLiteral("1"), Qt::Key_Up));
        break;
    case Arreglo::SuprimirLinea: {
        ClicCelda(g, FilaDe(g, asig, grup), Columna(g, campo::ASIG));
        ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
        ASSERT_TRUE(EsperarQue([&] { return FilaDe(g, asig, grup) < 0; })) << "the line was not suppressed";
        break;
    }
    case Arreglo::SesionesSiguenMal:
        ASSERT_NO_FATAL_FAILURE(TeclearEnLinea(asig, grup, campo::SESI, QString(horas + 1, QLatin1Char('1'))));
        break;
    }
    if (c.desdeSolucion) {
        ASSERT_NO_FATAL_FAILURE(ClicEnLaSolucion());
    }
    if (!Arreglados(c)) {
        EXPECT_EQ(SolucionAlcanzable(), nullptr) << "the solution panel is open with the errors listed";
    }

    for (const auto &[nombre, ofrecida] : Ofrecidas())
        EXPECT_EQ(ofrecida, Arreglados(c)) << nombre << (Arreglados(c) ? " not offered with the data mended"
                                                                          : " offered with the data still wrong");
    if (!Arreglados(c) || HasFailure()) return;

    // "Sesiones no colocadas" chosen: the run is not refused, and places the line's new sessions.
    mensajes.Responder(IDNO);
    ASSERT_NO_FATAL_FAILURE(Ejecutar("MPoner", "MPonerNoColocadas"));
    EXPECT_FALSE(ErrorDeSesionesListado()) << "the run was refused";
    EXPECT_EQ(HayErrores, 0);
    const std::vector<int> propias = SesionesDeLinea(linea);
    if (c.arreglo == Arreglo::SuprimirLinea) {
        EXPECT_TRUE(propias.empty()) << "the suppressed line still has sessions";
    } else {
        EXPECT_FALSE(propias.empty()) << "the mended line has no sessions";
        for (int s : propias) EXPECT_GE(Sesiones[s].Inicio, 0) << "a session of the mended line was not placed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DatosArreglados,
    ::testing::Values(CasoArreglo{"SesionesYAbajo", Arreglo::SesionesYAbajo, false},
                      CasoArreglo{"SesionesYClic", Arreglo::SesionesYClic, false},
                      CasoArreglo{"HorasYArriba", Arreglo::HorasYArriba, false},
                      CasoArreglo{"SuprimirLinea", Arreglo::SuprimirLinea, false},
                      CasoArreglo{"SesionesYAbajoDesdeLaSolucion", Arreglo::SesionesYAbajo, true},
                      CasoArreglo{"SesionesSiguenMal", Arreglo::SesionesSiguenMal, false}),
    [](const auto &i) { return std::string(i.param.nombre); });
