#include "comun/anillos.h"
#include "motor/anillos.h"
#include "motor/cachebusqueda.h"
#include "motor/criterios.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace escuela;

// The tiny school, 5 days of 6 hours (12 cells a day), with the class hours and weighting factors
// of a run. Lines: 0 MAT 1A ANA AU1, 1 MAT 1B ANA AU2, 2 LEN 1A LUIS AU1, 3 LEN 1B LUIS AU*,
// 4 ING 1A * AU2, 5 EF 1A EVA GIM, 6 ING 1B LUIS AU2.
class Criterios : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        CrearEscuela();
        horas.assign(MaxProfes, 0);
        ponder.assign(MaxGrupos, 2);
        if (!guardados) {
            previasHoras = HorasClaseProfes;
            previaPonder = PonderGrupo;
            guardados = true;
        }
        HorasClaseProfes = horas.data();
        PonderGrupo = ponder.data();
        ProhibActivas = 1;
        GenAvanzada = 0;
        ContigIni = 0;
        PonderAlta = '?';
        VaciarCachesProfes();
        for (TRecurso *arr : {Grupos, Profes, Aulas})
            for (int i = 0; i < 3; ++i) std::memset(arr[i].Cuadro, '.', NumCeldasSemana);
    }
    void TearDown() override
    {
        HorasClaseProfes = previasHoras;
        PonderGrupo = previaPonder;
        ProhibActivas = 1;
        PonderAlta = '?';
        ContigIni = 0;
        GenAvanzada = 0;
        VaciarCachesProfes();
    }
    int Colocada(int linea, int celda, int unidades = 1)
    {
        int s = NuevaSesion(linea, unidades);
        for (int u = 0; u < unidades; ++u) Sesiones[s + u].Tamano = static_cast<short>(unidades);
        EXPECT_EQ(ColocarAnillo(s, celda), 1) << "line " << linea << " at " << celda;
        return s;
    }
    static void Condiciones(char *campo, const char *codigos)
    {
        std::memset(campo, 0, 41);
        std::memcpy(campo, codigos, std::strlen(codigos));
    }

    // The run's arrays stand in for those Numerar allocates; whatever they held is put back.
    std::vector<int> horas;
    std::vector<unsigned char> ponder;
    int *previasHoras = nullptr;
    unsigned char *previaPonder = nullptr;
    bool guardados = false;
};

} // namespace

// --- Preferences -------------------------------------------------------------------------------

TEST_F(Criterios, PrefProhibicionesYPreferencias)
{
    enum Fuente { Linea, Grupo, Profe, Aula };
    struct {
        Fuente fuente;
        char marca;
        int prohib, avanzada, prefer, esperado;
    } casos[] = {
        // Only absolute prohibitions count without prohibitions or with the advanced engine.
        {Grupo, 'x', 0, 0, 1, 1}, {Grupo, 'z', 0, 0, 1, 0}, {Profe, 'x', 1, 1, 1, 1},
        {Aula, 'z', 1, 1, 1, 0},  {Linea, 'z', 0, 0, 0, 0}, {Linea, 'x', 0, 0, 1, 1},
        // Strict preferences: the line's own 'p' passes, a resource's 'p' does not.
        {Linea, 'p', 1, 0, 1, 1}, {Grupo, 'p', 1, 0, 1, 0}, {Profe, 'p', 1, 0, 1, 0},
        {Aula, 'p', 1, 0, 1, 0},  {Linea, 'x', 1, 0, 1, 0},
        // Preferences off: 'p' passes everywhere, 'x' nowhere.
        {Grupo, 'p', 1, 0, 0, 1}, {Grupo, 'x', 1, 0, 0, 0}, {Linea, 'x', 1, 0, 0, 0},
        // An 'o' mark of a resource: 2 in the simple engine, 1 otherwise.
        {Profe, 'o', 1, 0, 1, 2}, {Grupo, 'o', 1, 0, 0, 2}, {Profe, 'o', 1, 1, 1, 1},
        {Profe, 'o', 0, 0, 1, 1},
    };
    for (const auto &k : casos) {
        SetUp();
        int s = NuevaSesion(0);   // cells 14 and 15 at start cell 14
        ProhibActivas = static_cast<unsigned char>(k.prohib);
        GenAvanzada = k.avanzada;
        switch (k.fuente) {
        case Linea: Condiciones(LineasAsig[0].Condiciones, k.marca == 'p' ? "Bp23" : k.marca == 'x' ? "Bx23" : "Bz23"); break;
        case Grupo: Grupos[G1A].Cuadro[15] = k.marca; break;
        case Profe: Profes[ANA].Cuadro[15] = k.marca; break;
        case Aula: Aulas[AU1].Cuadro[15] = k.marca; break;
        }
        EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 14, k.prefer), k.esperado)
            << k.fuente << " " << k.marca << " prohib " << k.prohib << " avanzada " << k.avanzada
            << " prefer " << k.prefer;
        EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 16, k.prefer), 1) << "a cell without marks";
    }
}

TEST_F(Criterios, PrefCodigosDeLosRecursosYCondicionesEspeciales)
{
    int s = NuevaSesion(0);
    // A teacher's day entry with every kind of mark overwrites his week marks.
    Condiciones(Profes[ANA].Condiciones, "Ap02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 1), 0);
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 1);
    Condiciones(Profes[ANA].Condiciones, "Ao02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 1), 2);
    // Five days with hour 0 free: broken at cell 0, judged by its kind against the threshold.
    Condiciones(Profes[ANA].Condiciones, "5p02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 1), 0);
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 1);   // threshold 'x'
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 2, 1), 1);
    Condiciones(Profes[ANA].Condiciones, "5z02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 0);
    ProhibActivas = 0;
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 0);
    Condiciones(Profes[ANA].Condiciones, "5x02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 1);
    // The line's own special conditions, on the sessions of the line.
    ProhibActivas = 1;
    Condiciones(Profes[ANA].Condiciones, "");
    Condiciones(LineasAsig[0].Condiciones, "5p02");
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 1), 0);
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 0, 0), 1);
}

// Within a sweep an answer is kept per member and cell, for the resources it was given for: a '*'
// room member that changes its chosen room is judged by the new room, and a special condition,
// which reads the occupancies, follows the placements made in the sweep.
TEST_F(Criterios, PrefGuardadasEnUnBarrido)
{
    const bool verificar = VerificarCachesBusqueda;
    VerificarCachesBusqueda = false;
    int s = NuevaSesion(3);   // LEN 1B LUIS AU*: cells 14 and 15 at start cell 14
    Aulas[AU1].Cuadro[15] = 'x';
    AbrirBarridoCaches();
    Sesiones[s].AulaElegida = AU1;
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 14, 0), 0);
    Sesiones[s].AulaElegida = AU2;
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 14, 0), 1);
    Sesiones[s].AulaElegida = AU1;
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 14, 0), 0);
    EXPECT_EQ(ComprobarPreferencias(Sesiones[s], 16, 0), 1) << "another cell";
    CerrarBarridoCaches();

    // ANA keeps hour 0 free on four days: met while no other class of hers is at hour 0.
    Condiciones(Profes[ANA].Condiciones, "4p02");
    int t = NuevaSesion(0);
    AbrirBarridoCaches();
    EXPECT_EQ(ComprobarPreferencias(Sesiones[t], 0, 1), 1);
    Colocada(1, 12);   // MAT 1B ANA at hour 0 of day 1
    EXPECT_EQ(ComprobarPreferencias(Sesiones[t], 0, 1), 0);
    CerrarBarridoCaches();
    VerificarCachesBusqueda = verificar;
}

// --- Contiguity --------------------------------------------------------------------------------

TEST_F(Criterios, ContiguidadNiveles)
{
    struct {
        std::vector<int> clases;   // cells of ANA's one-hour classes on day 0
        int celda;
        unsigned char nivel;
        int cargaPendiente;        // half-hours of ANA still to be placed after the member
        int esperado;
    } casos[] = {
        {{0}, 2, 1, 0, 1},        // next to her class
        {{0}, 6, 1, 0, 0},        // opens a gap of two hours
        {{0}, 6, 1, 4, 1},        // ... which the load still to be placed covers
        {{0}, 6, 2, 4, 1},
        {{0}, 6, 2, 3, 0},
        {{0, 6}, 2, 2, 0, 1},     // closes part of a gap
        {{0, 6}, 8, 1, 0, 1},     // leaves the gaps as they are
        {{0, 6}, 8, 2, 0, 0},     // ... which level 2 does not take
        {{0, 6}, 10, 1, 0, 0},    // widens them
        {{}, 6, 2, 0, 1},         // no class that day
        {{0}, 2, 0, 0, 1},        // level 0: off
        {{0}, 2, 100, 0, 1},      // the check form: no gaps at all
        {{0, 6}, 2, 100, 20, 0},
    };
    for (const auto &k : casos) {
        SetUp();
        for (int c : k.clases) Colocada(1, c);   // MAT 1B ANA
        int s = NuevaSesion(0);
        horas[ANA] = static_cast<int>(k.clases.size()) * 2 + 2 + k.cargaPendiente;
        ContigIni = k.nivel > 2 ? 2 : k.nivel;   // a run tries the first level first
        EXPECT_EQ(ComprobarContiguidad(Sesiones[s], k.celda, k.nivel), k.esperado)
            << k.clases.size() << " classes, cell " << k.celda << " level " << int(k.nivel);
    }
}

TEST_F(Criterios, ContiguidadUnNivelPorDebajoDelPrimeroEsMasEstricto)
{
    Colocada(1, 0);
    int s = NuevaSesion(0);
    horas[ANA] = 2 + 2 + 4;   // a two-hour gap is within the load to be placed
    ContigIni = 1;
    EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 6, 1), 1);
    ContigIni = 2;            // level 1 lies one below the first: 4 cells more are asked
    EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 6, 1), 0);
}

TEST_F(Criterios, ContiguidadConUnCorteEntreMananaYTarde)
{
    Cortes[0] = 3;   // parts [0, 6) and [6, 12)
    Colocada(1, 0);  // ANA only in the morning of day 0
    Colocada(1, 2);
    int s = NuevaSesion(0);
    horas[ANA] = 100;
    for (unsigned char nivel : {1, 2, 100}) {
        EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 8, nivel), 0) << int(nivel);
        EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 4, nivel), 1) << int(nivel);
    }
    // Without the cut the afternoon cell lies in the same part.
    Cortes[0] = 0;
    EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 8, 1), 1);
    // The gap across the cut is no gap: a class right after it passes the check form.
    Cortes[0] = 3;
    Colocada(1, 6);
    EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 8, 100), 1);
}

TEST_F(Criterios, ContiguidadMediaHoraSoloJuntoASuMitad)
{
    UsarMediasHoras = 1;
    auto media = [&](int linea) {
        int s = NuevaSesion(linea);
        Sesiones[s].Longitud = 1;
        return s;
    };
    int puesta = media(2);   // LEN 1A, a half hour at cell 4
    ASSERT_EQ(ColocarAnillo(puesta, 4), 1);
    int s = media(0);        // MAT 1A, a half hour
    struct {
        int celda, esperado;
    } casos[] = {{5, 1}, {3, 0}, {7, 0}, {2, 0}, {6, 0}, {1, 0}, {8, 1}, {10, 0}};
    int otra = media(2);     // another at cell 9: cell 8 completes its hour from before
    ASSERT_EQ(ColocarAnillo(otra, 9), 1);
    for (const auto &k : casos)
        EXPECT_EQ(ComprobarContiguidad(Sesiones[s], k.celda, 1), k.esperado) << k.celda;
    // An even length is not held to it.
    Sesiones[s].Longitud = 2;
    EXPECT_EQ(ComprobarContiguidad(Sesiones[s], 7, 1), 1);
}

// --- Fewest sessions per teacher and day -------------------------------------------------------

TEST_F(Criterios, MinSesProf)
{
    // ANA: at least 2 hours (4 cells) and at most 5 a day; two one-hour classes on day 0.
    Colocada(1, 0);
    Colocada(1, 2);
    int s = NuevaSesion(0);
    // Her load (lines 0 and 1: 16 half-hours) is below 5 days x 4: never held to the minimum.
    EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[s], 4, 1), 1);
    EXPECT_EQ(HorasProfCache[ANA], 16);
    struct {
        int carga, celda, diasProhibidos;
        unsigned char nivel;
        int esperado;
    } casos[] = {
        {24, 4, 0, 1, 1},    // (24 - 6) div 4 days = 4: enough
        {20, 4, 0, 1, 0},    // (20 - 6) div 4 = 3: short
        {20, 4, 1, 1, 1},    // a day without room for the minimum does not count: div 3
        {20, 4, 0, 0, 1},    // level 0: off
        {20, 12, 0, 1, 1},   // a day where she stays at or below the minimum
    };
    for (const auto &k : casos) {
        VaciarCachesProfes();
        HorasProfCache[ANA] = k.carga;
        std::memset(Profes[ANA].Cuadro + 48, k.diasProhibidos ? 'x' : '.', 12);   // day 4
        EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[s], k.celda, k.nivel), k.esperado)
            << k.carga << " at " << k.celda;
        if (k.nivel && k.celda == 4) {
            EXPECT_EQ(DiasSinMinimo[ANA], k.diasProhibidos) << k.carga;
        }
    }
    // A later unit of a multi-unit session is judged on the first.
    VaciarCachesProfes();
    HorasProfCache[ANA] = 20;
    Sesiones[s].Posicion = 1;
    EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[s], 4, 1), 1);
}

TEST_F(Criterios, MinSesProfMaximoDelDiaYProfesorTalComoEsta)
{
    Profes[ANA].MAXHDIA = 2;   // 4 cells
    Colocada(1, 0);
    Colocada(1, 2);
    int s = NuevaSesion(0);
    HorasProfCache[ANA] = 100;
    EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[s], 4, 1), 0);   // a third hour on day 0
    EXPECT_EQ(ComprobarMinSesProf(ANA, nullptr, -1, 1), 1);      // as she stands: 2 hours
    Colocada(1, 6);
    EXPECT_EQ(ComprobarMinSesProf(ANA, nullptr, -1, 1), 0);
    // A session of type 'G' is not counted.
    Sesiones[s].TIPO = 'G';
    Profes[ANA].MAXHDIA = 3;
    EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[s], 8, 1), 1);
    // No teacher: nothing to judge.
    EXPECT_EQ(ComprobarMinSesProf(-1, &Sesiones[NuevaSesion(4)], 8, 1), 1);
}

// --- High weighting ----------------------------------------------------------------------------

TEST_F(Criterios, PonderAltaPrincipioYFinalDelDia)
{
    ponder[G1A] = 3;   // limit 3 x 12 div 5 = 7
    int s = NuevaSesion(0);
    for (char modo : {'P', 'F', '?'})
        for (int pond : {4, 2, 3})
            for (int pos = 0; pos < 12; ++pos) {
                PonderAlta = modo;
                NomAsigs[MAT].POND = static_cast<signed char>(pond);
                bool bien = true;
                if (modo == 'P') bien = pond == 3 || (pond > 3 ? pos <= 7 : pos >= 7);
                if (modo == 'F') bien = pond == 3 || (pond > 3 ? pos >= 5 : pos <= 5);
                EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 12 + pos, 1), bien ? 1 : 0)
                    << modo << " pond " << pond << " at " << pos;
                EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 12 + pos, 0), 1);
            }
    // A group whose mean weighting is below 2 is exempt.
    ponder[G1A] = 2;
    PonderAlta = 'P';
    NomAsigs[MAT].POND = 4;
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 12 + 10, 1), 1);
}

TEST_F(Criterios, PonderAltaDiaDemasiadoPesado)
{
    ponder[G1A] = 3;   // 3 x 12 free cells = 36
    NomAsigs[MAT].POND = 4;
    NomAsigs[LEN].POND = 4;
    int s = NuevaSesion(0);
    Colocada(2, 0, 3);   // LEN 1A, 6 cells x 4 = 24; with the member's 8: 32
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 6, 1), 1);
    std::memset(Grupos[G1A].Cuadro + 10, 'x', 2);   // 10 free cells: 30
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 6, 1), 0);
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 18, 1), 1);   // another day
}

TEST_F(Criterios, PonderAltaAlternas)
{
    ponder[G1A] = 5;
    PonderAlta = 'A';
    NomAsigs[LEN].POND = 4;
    Colocada(2, 4);   // LEN 1A, heavy, at cells 4 and 5
    int s = NuevaSesion(0);
    struct {
        int pond, celda, esperado;
    } casos[] = {
        {4, 6, 0},  {4, 2, 0},  {4, 8, 1}, {4, 0, 1},   // heavy next to heavy, before or after
        {2, 6, 1},  {2, 2, 1},  {3, 6, 1},
    };
    for (const auto &k : casos) {
        NomAsigs[MAT].POND = static_cast<signed char>(k.pond);
        EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], k.celda, 1), k.esperado) << k.pond << " at " << k.celda;
    }
    NomAsigs[LEN].POND = 1;
    NomAsigs[MAT].POND = 2;
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 6, 1), 0);   // light next to light
    EXPECT_EQ(ComprobarPonderAlta(Sesiones[s], 10, 1), 1);  // the end of the day
}
