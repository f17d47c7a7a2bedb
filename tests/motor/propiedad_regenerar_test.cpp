// The regeneration's property over generated schools and random data edits
// (propiedad_regenerar.h): a fixed set of seeds, a table of edit lists replayed, the harness's own
// checks, and the long random search that scripts/propiedad-regenerar runs.

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "carpeta_de_corrida.h"
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/fuentes.h"
#include "motor/anillos.h"
#include "motor/colocacion.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"
#include "propiedad_regenerar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A working folder as a run needs it (the current directory too), the real placement driver and a
// data module with its working tables for the reports.
class PropiedadRegenerar : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        carpeta_.emplace();
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        motor_.emplace();
    }
    void TearDown() override
    {
        motor_.reset();
        modulo_.reset();
        carpeta_.reset();
    }

    // Runs the list; on a failure prints it, cut down, and fails.
    static propiedad::Resultado Comprobar(const std::string &escuela, const std::vector<propiedad::Edicion> &ediciones)
    {
        const propiedad::Resultado r = propiedad::Recorrer(escuela, ediciones);
        if (r.bien) return r;
        propiedad::Resultado reducido;
        const std::vector<propiedad::Edicion> menor = propiedad::Reducir(escuela, ediciones, reducido);
        ADD_FAILURE() << propiedad::Informe(escuela, ediciones, r) << "reducida a:\n"
                      << propiedad::Informe(escuela, menor, reducido);
        return r;
    }

    std::optional<CarpetaDeCorrida> carpeta_;

private:
    std::unique_ptr<TDataMod> modulo_;
    std::optional<TMotorColocacion> motor_;
};

// The kinds of edit the fixed seeds draw from: the whole catalogue.
const std::vector<std::string> TiposFijos = propiedad::Catalogo();

// Seeds of the random search run in CI: S and M schools with their edits. Most edits find what
// they act on and are regenerated after, so the rule is tried, not passed by doing nothing.
TEST_F(PropiedadRegenerar, SemillasFijas)
{
    int ediciones = 0, regeneradas = 0;
    for (std::uint64_t semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const propiedad::CasoSorteado c = propiedad::CasoDeSemilla(semilla, TiposFijos);
        SCOPED_TRACE("semilla " + std::to_string(semilla));
        const propiedad::Resultado r = Comprobar(c.escuela, c.ediciones);
        EXPECT_GT(r.colocadas, 200);
        ediciones += static_cast<int>(c.ediciones.size());
        regeneradas += r.regeneradas;
    }
    EXPECT_GE(regeneradas * 4, ediciones * 3) << regeneradas << " of " << ediciones;
}

// The placement driver's regeneration, as a run from the solution calls it, quietly taking out the
// first placed lesson once the school has a line more than it was made with (a twin line added):
// the property sees it after the edit that adds the line, and cuts the list down to that edit.
class RegeneracionQueQuita : public TMotorColocacion {
public:
    explicit RegeneracionQueQuita(int lineas) : lineas_(lineas) {}
    int Regenerar() override
    {
        const int r = TMotorColocacion::Regenerar();
        if (NumLineasAsig > lineas_)
            for (int i = 0; i <= UltimaSesion; ++i)
                if (Colocada(Sesiones[i])) {
                    QuitarAnillo(i);
                    break;
                }
        return r;
    }

private:
    int lineas_;
};

TEST_F(PropiedadRegenerar, UnFalloSembradoSeVeYSeReduce)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    RegeneracionQueQuita fallo(NumLineasAsig);
    std::vector<propiedad::Edicion> v;
    ASSERT_TRUE(propiedad::Leer("alumnos:1:2 horas:2:1 alumnos:3:4 gemela:4:5 alumnos:5:6", v));
    const propiedad::Resultado r = propiedad::Recorrer("S:2026", v);
    EXPECT_FALSE(r.bien);
    EXPECT_EQ(r.paso, 3);
    EXPECT_NE(r.regla, 'x') << r.fallo;
    propiedad::Resultado reducido;
    const std::vector<propiedad::Edicion> menor = propiedad::Reducir("S:2026", v, reducido);
    EXPECT_EQ(propiedad::Texto(menor), "gemela:4:5");
    EXPECT_FALSE(reducido.bien);
    EXPECT_EQ(reducido.regla, r.regla);
}

// The data set the file tests keep, with edits of every kind.
TEST_F(PropiedadRegenerar, ConjuntoFijo)
{
    Comprobar(RutaFuente("tests/principal/fijos/conjunto.dat"), propiedad::Sortear(7, 10, TiposFijos));
}

// Edit lists that once broke the rule, replayed.
TEST_F(PropiedadRegenerar, TablaDeRepeticion)
{
    const struct {
        const char *caso, *escuela, *ediciones;
    } casos[] = {
        {"half hours, then an hour more a day", "S:2026", "mediashoras:0:0 horasdia:0:0"},
        {"a flexible connection made plain, a line leaves it", "M:2026", "flex_a_plana:0:0 conex_sale:0:1"},
        // Connection 29 of the M school is flexible, levels 1 to 7; FRA B2C is its top line.
        {"the top line of a flexible connection leaves", "M:2026", "flex_sale:1:1"},
        {"level 4 leaves, then the top line", "M:2026", "flex_sale:1:2 flex_sale:1:1"},
        {"the top line moved to level 9, then it leaves", "M:2026", "flex_nivel:1:25 flex_sale:1:1"},
        {"group 1C's lines entered again unchanged", "M:2026", "anadirgrupo:2:0"},
        {"group 1C's lines entered again, one left out", "M:2026", "anadirgrupo:2:1"},
        {"group 1C's lines entered again, one with an hour more", "M:2026", "anadirgrupo:2:3"},
        {"pupil counts edited, then saved and opened", "M:2026", "alumnos:0:0 alumnos:7:3"},
        {"a line of five sessions split 2+2+1", "S:2026", "horas:0:0 sesiones:0:3"},
        {"half hours on, then a line leaves a connection: its hour of two units is one lesson", "S:1",
         "mediashoras:90665:86848 conex_sale:23776:65563"},
        // TEC 1B's two lessons, split "2" now, went to the unplaced sessions of another line of
        // the same subject and teacher: TEC 1B has lost them all the same.
        {"a line's lessons carried to another line are lost to it", "S:301", "sesiones:77181:62428"},
        // A run leaves the room it chose on a session it could not place; opened and looked at,
        // the school lost it, and the file saved again differed.
        {"an unplaced session's chosen room survives a save and a look", "S:401",
         "profe:93564:8639 profe:57714:66577"},
        // GEH 2A split "21": its lesson left over went to TEC 2A, of the same group, where the
        // teacher of TEC 2A teaches MAT 1B, and MAT 1B gave way.
        {"a lesson carried to another line pushes out one that kept its place", "S:202", "sesiones:18650:70299"},
        // LEN 2C joins flexible connection 6 at level 4 and finds one of its two columns taken:
        // that ring keeps the other lines' lesson with LEN 2C out of it. Turned to half hours,
        // the ring still holds the cells of the lines placed in it.
        {"a line joins a flexible connection, then half hours are turned on", "S:975968530001",
         "flex_entra:23570:17512 mediashoras:61745:81855"},
        // ALE 3B moves to level 3 beside FRA 3A and is placed in columns of its own; FRA 3A
        // leaves, and ALE 3B takes its columns with the lines of levels 1 and 2, whose cells
        // differ from its own: the level's layout is new, and one of the two gives way.
        {"a line moves to a level another holds, then that other leaves", "S:975968530019",
         "flex_nivel:80264:12373 flex_sale:97916:43868"},
        // MAT 4B joins flexible connection 10 at level 6, in the columns after INF 4B's at level
        // 4; INF 4B moves down to level 2 behind another line, and MAT 4B's columns move on by
        // three: its lessons follow it there.
        {"a line's columns move on when a line of its group changes level", "S:976068530039",
         "anadirgrupo:65179:2725 flex_entra:50663:94909 flex_nivel:14901:50387"},
        // LEN 4A joins flexible connection 10 at level 1, ahead of the line there, whose columns
        // move on: the passes carried a column's cells to the ring of the one before it, and LEN
        // 4A stayed there while the other members took their own cells back. "Poner" later put
        // that ring together and took a lesson of LEN 4A out.
        {"a line joins a flexible connection ahead of a line of its level", "S:976068530054",
         "conex_sale:33836:98525 flex_entra:36801:89733 flex_nivel:43696:28652"},
        // MUS 1A joins flexible connection 6 at level 1, the first row, where its cells are not
        // free: the rings it heads are placed but for it. Turned to half hours, they keep the
        // cells of the other lines.
        {"a line heading a flexible ring stays out of it, then half hours are turned on", "S:124832766008",
         "flex_entra:68624:42065 mediashoras:42709:82015"},
        // EF 1A joins flexible connection 6 at level 1 and shares a teacher with ALE 3B at level 2:
        // FRA 3A and ALE 3B move to columns of their own. EF 1A leaves, and they come back to the
        // columns of levels 3 and 4, whose lessons are elsewhere: one of the two gives way.
        {"a line joins and leaves, the lines it pushed on come back", "S:102658014028",
         "flex_entra:27844:25683 flex_sale:65110:84204"},
        // Group 1A entered again without BIO 1A, whose lessons went to the unplaced sessions of
        // TEC 1A, which shares only the group: they are lost to BIO 1A all the same.
        {"a line left out of its group, its lessons carried to another line", "S:124932766040",
         "anadirgrupo:94530:25177"},
        {"a line left out of its group, its lessons carried to another group's line", "S:102758014033",
         "anadirgrupo:99559:69641"},
        // ING 1B ("*") has its first session unplaced after its room changed and the others
        // placed: its teacher gives one group more, as the file opened again counts.
        {"a '*' line whose first session is unplaced counts its group", "S:102658014035", "aula:17087:24900"},
        {"a group entered again, then a teacher changed", "S:124832766026",
         "anadirgrupo:82477:69165 profe:78595:75364"},
        // A twin of GEH 4B (one hour) is added; group 4B's lines are entered again without it:
        // GEH 4B, in a new slot, keeps its three lessons and the twin's goes.
        {"a twin line left out when its group is entered again", "S:2026", "gemela:50963:87008 anadirgrupo:509:96961"},
        // The checks warn of a narrow hour of group B2D and refuse the run: it runs without them.
        {"a school the checks refuse", "M:855352848015", "flex_entra:72600:54064"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<propiedad::Edicion> ediciones;
        ASSERT_TRUE(propiedad::Leer(c.ediciones, ediciones));
        Comprobar(c.escuela, ediciones);
    }
}

// The text of an edit list reads back as the same list; a text of no list does not read.
TEST(PropiedadRegenerarTexto, IdaYVuelta)
{
    const std::vector<propiedad::Edicion> v = propiedad::Sortear(11, 40);
    std::vector<propiedad::Edicion> leidas;
    ASSERT_TRUE(propiedad::Leer(propiedad::Texto(v), leidas));
    ASSERT_EQ(leidas.size(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(leidas[i].tipo, v[i].tipo);
        EXPECT_EQ(leidas[i].a, v[i].a);
        EXPECT_EQ(leidas[i].b, v[i].b);
    }
    for (const char *malo : {"profe", "profe:1", "nada:1:2", "profe:x:2"})
        EXPECT_FALSE(propiedad::Leer(malo, leidas)) << malo;
}

// Random seeds for as long as SELTAVIO_PROPIEDAD_SEGUNDOS says (scripts/propiedad-regenerar),
// from SELTAVIO_PROPIEDAD_SEMILLA on (else a random start), with the kinds of edit of
// SELTAVIO_PROPIEDAD_TIPOS (else all): every failing seed is printed with its edits, cut down.
TEST_F(PropiedadRegenerar, SemillasAlAzar)
{
    const char *segundos = std::getenv("SELTAVIO_PROPIEDAD_SEGUNDOS");
    if (!segundos) GTEST_SKIP() << "SELTAVIO_PROPIEDAD_SEGUNDOS not set";
    const char *desde = std::getenv("SELTAVIO_PROPIEDAD_SEMILLA");
    std::uint64_t semilla = desde ? std::strtoull(desde, nullptr, 10) : std::random_device{}() * 1000ull;
    std::vector<std::string> tipos;   // SELTAVIO_PROPIEDAD_TIPOS: kinds separated by commas
    if (const char *t = std::getenv("SELTAVIO_PROPIEDAD_TIPOS")) {
        std::string resto = t;
        for (std::size_t p; !resto.empty(); resto = p == std::string::npos ? "" : resto.substr(p + 1)) {
            p = resto.find(',');
            tipos.push_back(resto.substr(0, p));
        }
    }
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(segundos));
    int casos = 0, fallos = 0;
    while (std::chrono::steady_clock::now() < fin) {
        const propiedad::CasoSorteado c = propiedad::CasoDeSemilla(semilla, tipos);
        const propiedad::Resultado r = propiedad::Recorrer(c.escuela, c.ediciones);
        ++casos;
        if (!r.bien) {
            ++fallos;
            propiedad::Resultado reducido;
            const std::vector<propiedad::Edicion> menor = propiedad::Reducir(c.escuela, c.ediciones, reducido);
            std::printf("FALLO semilla %llu\n%sreducida a:\n%s\n", static_cast<unsigned long long>(semilla),
                        propiedad::Informe(c.escuela, c.ediciones, r).c_str(),
                        propiedad::Informe(c.escuela, menor, reducido).c_str());
            std::fflush(stdout);
        }
        ++semilla;
    }
    std::printf("%d semillas, %d con fallo\n", casos, fallos);
    EXPECT_EQ(fallos, 0);
}

// One list replayed: SELTAVIO_PROPIEDAD_ESCUELA and SELTAVIO_PROPIEDAD_EDICIONES, as a failure
// prints them.
TEST_F(PropiedadRegenerar, Repetir)
{
    const char *escuela = std::getenv("SELTAVIO_PROPIEDAD_ESCUELA");
    const char *texto = std::getenv("SELTAVIO_PROPIEDAD_EDICIONES");
    if (!escuela || !texto) GTEST_SKIP() << "SELTAVIO_PROPIEDAD_ESCUELA or SELTAVIO_PROPIEDAD_EDICIONES not set";
    std::vector<propiedad::Edicion> ediciones;
    ASSERT_TRUE(propiedad::Leer(texto, ediciones));
    const propiedad::Resultado r = propiedad::Recorrer(escuela, ediciones);
    std::printf("%s", propiedad::Informe(escuela, ediciones, r).c_str());
    if (r.bien) std::printf("%s", r.diario.c_str());
    EXPECT_TRUE(r.bien);
}

} // namespace
