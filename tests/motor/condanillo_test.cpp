#include "comun/anillos.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/cachebusqueda.h"
#include "motor/condanillo.h"
#include "motor/incidencias.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace escuela;

// The tiny school, 5 days of 6 hours (12 cells a day), with the room-choice work tables of a run.
// Lines: 0 MAT 1A ANA AU1, 1 MAT 1B ANA AU2, 2 LEN 1A LUIS AU1, 3 LEN 1B LUIS AU*, 4 ING 1A * AU2,
// 5 EF 1A EVA GIM (connection 1), 6 ING 1B LUIS AU2 (connection 1).
class CondAnillo : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        CrearEscuela();
        eleccion.assign(MaxAulas + 5, TEleccionAula{NINGUNO, 30000, 30000});
        alumnos.assign(MaxProfes, 0);
        previasEleccion = EleccionAulas;
        previosAlumnos = AlumnosProfAnillo;
        EleccionAulas = eleccion.data();
        AlumnosProfAnillo = alumnos.data();
        std::fill(std::begin(lista), std::end(lista), -1);
        VaciarIncidencias();
        CambioEdifCortes = 1;
    }
    void TearDown() override
    {
        EleccionAulas = previasEleccion;
        AlumnosProfAnillo = previosAlumnos;
        VaciarIncidencias();
    }
    // A session of `unidades` one-hour units of a line, as one ring sized as the stack sizes it.
    int Sesion(int linea, int unidades = 1)
    {
        int s = NuevaSesion(linea, unidades);
        for (int u = 0; u < unidades; ++u) Sesiones[s + u].Tamano = static_cast<short>(unidades);
        return s;
    }
    int Colocada(int linea, int celda, int unidades = 1)
    {
        int s = Sesion(linea, unidades);
        EXPECT_EQ(ColocarAnillo(s, celda), 1) << "line " << linea << " at " << celda;
        return s;
    }
    int Comprobar(int s, int c, unsigned char prefer = 1)
    {
        return ComprobarCondicionesAnillo(Sesiones[s], c, lista, prefer);
    }
    void Limpiar() { std::fill(std::begin(lista), std::end(lista), -1); }

    // The run's arrays stand in for those Numerar allocates; whatever they held is put back.
    std::vector<TEleccionAula> eleccion;
    std::vector<int> alumnos;
    TEleccionAula *previasEleccion = nullptr;
    int *previosAlumnos = nullptr;
    int lista[MaxConflictos];
};

} // namespace

TEST_F(CondAnillo, CeldaLibreYAnillosMovibles)
{
    int s = Sesion(0);
    EXPECT_EQ(Comprobar(s, 0), 0);
    int grupo = Colocada(2, 2);   // LEN 1A: the same group
    int profe = Colocada(1, 4);   // MAT 1B: the same teacher
    int aula = Colocada(3, 6);    // LEN 1B in no room: not in the way
    Sesiones[aula].AulaElegida = AU1;
    QuitarAnillo(aula);
    ASSERT_EQ(ColocarAnillo(aula, 6), 1);   // now in AU1
    EXPECT_EQ(Comprobar(s, 2), 1);
    EXPECT_EQ(lista[0], grupo);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 4), 1);
    EXPECT_EQ(lista[0], profe);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 6), 1);
    EXPECT_EQ(lista[0], aula);
    // The list is shared by the members of one evaluation: the count includes earlier entries.
    EXPECT_EQ(Comprobar(s, 2), 2);
}

TEST_F(CondAnillo, GemeloEnLaCeldaAunqueSeaMovible)
{
    Colocada(2, 0);
    int s = Sesion(2);
    EXPECT_EQ(Comprobar(s, 0), ResGemeloEnCelda);
    // Another unit position of a twin is no twin at that cell: the ring is listed instead.
    int largo = Colocada(0, 24, 2);   // MAT 1A, units at 24 and 26
    int otro = Sesion(0, 2);
    EXPECT_EQ(Comprobar(otro + 1, 24), ResGemeloEnCelda);   // its unit 1 meets unit 1 at 26
    Limpiar();
    Sesiones[largo + 1].Posicion = 0;
    Sesiones[largo].Posicion = 1;
    EXPECT_EQ(Comprobar(otro + 1, 24), 1);
    EXPECT_EQ(NumConflictos(lista), 1);
}

TEST_F(CondAnillo, FueraDelDia)
{
    int dos = Sesion(0, 2);   // span 4 from its first unit
    EXPECT_EQ(Comprobar(dos, 8), 0);
    EXPECT_EQ(Comprobar(dos, 10), ResFueraDeDia);   // 10 + 4 > 12
    EXPECT_EQ(Comprobar(dos + 1, 10), ResFueraDeDia);   // unit 1 lands on the next day
    EXPECT_EQ(Comprobar(dos + 1, 8), 0);
}

TEST_F(CondAnillo, UnaUnidadIntermediaSeCompruebaDesdeSuCeldaHastaElFinDeLaSesion)
{
    int tres = Sesion(0, 3);          // from the ring's cell 0: units at 0, 2 and 4
    int antes = Colocada(2, 0);       // LEN 1A before the middle unit
    Sesiones[antes].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(tres + 1, 0), 0);
    int despues = Colocada(2, 4);     // LEN 1A at the last unit's cells
    Sesiones[despues].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(tres + 1, 0), ResInamovible);
}

TEST_F(CondAnillo, Cortes)
{
    NumHoras = 12;   // 24 cells a day
    int dos = Sesion(0, 2);
    int largo = Sesion(2);
    Sesiones[largo].Longitud = 14;   // longer than every part
    Profes[LUIS].MAXHDIA = 12;
    struct {
        int cortes[6];
        int sesion, celda, esperado;
    } casos[] = {
        {{6, 10}, dos, 10, ResFueraDeDia},   // crosses cell 12
        {{6, 10}, dos, 12, 0},               // starts at the cut
        {{6, 10}, dos, 8, 0},                // ends at the cut
        {{6, 10}, dos, 18, ResFueraDeDia},   // crosses cell 20
        {{6, 10}, largo, 2, 0},              // longer than every part: not held to the cuts
        {{0, 8}, dos, 14, 0},                // not filled from the left: no parts
        {{0, 0}, dos, 10, 0},
    };
    for (const auto &k : casos) {
        std::copy(k.cortes, k.cortes + 6, Cortes);
        Limpiar();
        EXPECT_EQ(Comprobar(k.sesion, k.celda), k.esperado)
            << k.cortes[0] << "," << k.cortes[1] << " at " << k.celda;
    }
}

TEST_F(CondAnillo, AnilloFijoOEnCadena)
{
    int s = Sesion(0);
    for (int marca : {MarcaFija, MarcaEnCadena}) {
        int otro = Colocada(2, 0);   // the group's cell
        Sesiones[otro].Marcas = marca;
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0), ResInamovible) << marca;
        QuitarAnillo(otro);
        int profe = Colocada(1, 0);   // the teacher's cell
        Sesiones[profe].Marcas = marca;
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0), ResInamovible) << marca;
        QuitarAnillo(profe);
    }
}

// A ring met again (the same session in the group and the room, cell after cell) is looked for only
// among the first ten entries: listed there, it is not listed again; listed beyond them, it is
// listed at every meeting until the list is full.
TEST_F(CondAnillo, UnAnilloYaListadoSoloSeBuscaEnLasDiezPrimerasEntradas)
{
    int s = Sesion(0);            // MAT 1A ANA AU1
    int puesta = Colocada(2, 0);  // LEN 1A LUIS AU1: group and room, cells 0 and 1
    std::vector<int> otros;
    for (int i = 0; i < MaxConflictos; ++i) otros.push_back(Sesion(1));
    struct {
        int antes, total, veces;
    } casos[] = {{0, 1, 1}, {9, 10, 1}, {10, 14, 4}, {18, 20, 2}, {MaxConflictos, MaxConflictos, 0}};
    for (const auto &k : casos) {
        Limpiar();
        std::copy(otros.begin(), otros.begin() + k.antes, lista);
        EXPECT_EQ(Comprobar(s, 0), k.total) << k.antes;
        EXPECT_EQ(std::count(std::begin(lista), std::end(lista), puesta), k.veces) << k.antes;
    }
}

// At the last level (BastaPrimerConflicto) any ring on the member's cells refuses it, a twin as
// much as a movable ring, and nothing is listed.
TEST_F(CondAnillo, BastaPrimerConflictoRechazaConCualquierAnilloEnSusCeldas)
{
    int s = Sesion(0);   // MAT 1A ANA AU1
    struct {
        int linea;   // of the session placed at cell 0; -1 none
        int sinBasta, conBasta;
    } casos[] = {{-1, 0, 0}, {2, 1, ResInamovible}, {1, 1, ResInamovible}, {0, ResGemeloEnCelda, ResInamovible}};
    for (const auto &k : casos) {
        int puesta = k.linea < 0 ? -1 : Colocada(k.linea, 0);
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0), k.sinBasta) << k.linea;
        Limpiar();
        BastaPrimerConflicto = true;
        EXPECT_EQ(Comprobar(s, 0), k.conBasta) << k.linea;
        BastaPrimerConflicto = false;
        EXPECT_EQ(NumConflictos(lista), 0) << k.linea;
        if (puesta >= 0) QuitarAnillo(puesta);
    }
}

TEST_F(CondAnillo, UnaSesionDeLaAsignaturaPorGrupoYDia)
{
    int puesta = Colocada(0, 6);     // MAT 1A on day 0, hour 3
    int s = Sesion(0);
    EXPECT_EQ(Comprobar(s, 0), 1);   // same day, other cell: the ring is listed
    EXPECT_EQ(lista[0], puesta);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 12), 0);   // another day
    Sesiones[puesta].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(s, 0), ResInamovible);
    Sesiones[puesta].Marcas = 0;

    struct {
        char tipoPuesta, tipoNueva;
        int esperado;
    } casos[] = {{'G', 'G', 0}, {'G', 'T', 1}, {'T', 'G', 1}, {'B', 'T', 1}, {'T', 'B', 0}};
    for (const auto &k : casos) {
        Sesiones[puesta].TIPO = k.tipoPuesta;
        Sesiones[s].TIPO = k.tipoNueva;
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0), k.esperado) << k.tipoPuesta << k.tipoNueva;
    }
}

// Within a sweep the scans of a day (a session of the subject, the teacher's class cells) are kept
// between evaluations: a placement on another day leaves the answer, one on that day changes it.
TEST_F(CondAnillo, LasExploracionesDelDiaSiguenASusCeldasEnUnBarrido)
{
    const bool verificar = VerificarCachesBusqueda;
    VerificarCachesBusqueda = false;
    Profes[ANA].MAXHDIA = 2;
    int s = Sesion(0);   // MAT 1A ANA
    AbrirBarridoCaches();
    EXPECT_EQ(Comprobar(s, 0), 0);
    Colocada(2, 12);   // LEN 1A on day 1: day 0 as it was
    Limpiar();
    EXPECT_EQ(Comprobar(s, 0), 0);
    int puesta = Colocada(0, 6);   // MAT 1A on day 0
    Limpiar();
    EXPECT_EQ(Comprobar(s, 0), 1);
    EXPECT_EQ(lista[0], puesta);
    QuitarAnillo(puesta);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 0), 0);
    Colocada(1, 2);   // MAT 1B ANA: four cells of day 0
    Colocada(1, 8);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 0), ResMaxHorasDia);
    CerrarBarridoCaches();
    VerificarCachesBusqueda = verificar;
}

TEST_F(CondAnillo, MaximoDiarioDelProfesorConLasCeldasQueSeLiberan)
{
    Profes[ANA].MAXHDIA = 2;
    int a = Colocada(1, 0);   // MAT 1B ANA: 2 cells
    Colocada(1, 4);           // 2 more on day 0
    int s = Sesion(0);
    EXPECT_EQ(Comprobar(s, 8), ResMaxHorasDia);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 12), 0);   // another day
    Limpiar();
    // At cell 0 the session there is moved away, and its cells no longer count.
    EXPECT_EQ(Comprobar(s, 0), 1);
    EXPECT_EQ(lista[0], a);
    // Sessions of type 'G' neither count nor are counted.
    Limpiar();
    Sesiones[s].TIPO = 'G';
    EXPECT_EQ(Comprobar(s, 8), 0);
    Sesiones[s].TIPO = 'T';
    Sesiones[a].TIPO = 'G';
    Limpiar();
    EXPECT_EQ(Comprobar(s, 8), 0);
}

TEST_F(CondAnillo, ProfesorIndeterminadoSinElegirAnotaUnaIncidenciaPorLinea)
{
    int s = NuevoAnillo({{4}, {4}});   // two members of the '*' teacher line in one ring
    Sesiones[s].Tamano = Sesiones[s + 1].Tamano = 1;
    Sesiones[s + 1].Desplazamiento = 1;
    EXPECT_EQ(Comprobar(s, 0), ResSinProfeElegido);
    EXPECT_EQ(Comprobar(s + 1, 0), ResSinProfeElegido);
    ASSERT_EQ(FilasIncidencias().size(), 1u);
    EXPECT_EQ(FilasIncidencias()[0].NASIG, 4);
    char texto[41];
    EXPECT_EQ(FilasIncidencias()[0].TEXTO, std::string("Compruebe si el profesor de la asignatura ") +
                                               TextoSesion(Sesiones[s], texto) + " es correcto.");
    Sesiones[s].ProfeElegido = EVA;
    EXPECT_EQ(Comprobar(s, 0), 0);
}

TEST_F(CondAnillo, SinRecursosPropiosSeCompruebaTodoMenosElGemelo)
{
    // Every resource of the member replaced by a reassigned one.
    int s = Sesion(0);
    Sesiones[s].GrupoReasig = G1B;
    Sesiones[s].ProfeReasig = LUIS;
    Sesiones[s].AulaReasig = AU2;
    int fija = Colocada(6, 0);   // ING 1B LUIS AU2
    Sesiones[fija].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(s, 0), ResInamovible);
    Sesiones[fija].Marcas = 0;
    Limpiar();
    EXPECT_EQ(Comprobar(s, 0), 1);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 10), 0);
    int dos = Sesion(0, 2);
    Sesiones[dos].GrupoReasig = G1B;
    Sesiones[dos].ProfeReasig = LUIS;
    Sesiones[dos].AulaReasig = AU2;
    EXPECT_EQ(Comprobar(dos, 10), ResFueraDeDia);
    // A member of a line with no group, teacher or room is still held to the day.
    int vacia = NuevaLinea("MAT", "", "", "", "2", "2");
    int v = Sesion(vacia, 2);
    EXPECT_EQ(Comprobar(v, 10), ResFueraDeDia);
}

TEST_F(CondAnillo, EdificiosSoloCambianEnLosCortes)
{
    Cortes[0] = 3;   // parts [0, 6) and [6, 12)
    LineasAsig[0].EDIFICIO = 'A';
    int otra = Colocada(1, 0);   // MAT 1B ANA in building B
    QuitarAnillo(otra);
    Sesiones[otra].EDIFICIO = 'B';
    ASSERT_EQ(ColocarAnillo(otra, 0), 1);
    int s = Sesion(0);
    EXPECT_EQ(Comprobar(s, 4), 1);   // same part: the other building's session is listed
    EXPECT_EQ(lista[0], otra);
    Limpiar();
    EXPECT_EQ(Comprobar(s, 6), 0);   // the next part
    Sesiones[otra].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(s, 4), ResInamovible);
    CambioEdifCortes = 0;
    EXPECT_EQ(Comprobar(s, 4), 0);
    CambioEdifCortes = 1;
    Cortes[1] = 0;
    Cortes[0] = 0;
    Cortes[2] = 4;   // not filled from the left: no building rule
    EXPECT_EQ(Comprobar(s, 4), 0);
}

// --- Room choice for a '*' room ----------------------------------------------------------------

namespace {

class EleccionDeAula : public CondAnillo {
protected:
    void SetUp() override
    {
        CondAnillo::SetUp();
        au3 = NuevaAula("AU3", "Aula 3");
        alumnos[LUIS] = 25;
        s = Sesion(3);   // LEN 1B LUIS AU*
    }
    // Frees every room cell.
    static void LimpiarAulas()
    {
        for (int i = 0; i < NumAulas; ++i) std::fill(Aulas[i].Ocupacion, Aulas[i].Ocupacion + NumCeldasSemana, -1);
    }
    int au3, s;
};

} // namespace

TEST_F(EleccionDeAula, GanaLaMenorHolguraSinEmpeorarElUso)
{
    struct {
        int maxalum[3];     // of AU1, AU2, AU3
        int usoCeldas[3];   // cells each of them already holds
        int esperada;
    } casos[] = {
        {{30, 28, 40}, {0, 0, 0}, AU2},   // holguras 5, 3, 15
        {{30, 30, 30}, {0, 0, 0}, au3},   // all equal: the last wins
        {{30, 28, 40}, {0, 4, 0}, AU1},   // AU2 is tighter but more used
        {{30, 20, 40}, {0, 0, 0}, AU1},   // AU2 too small: a negative holgura never wins
        {{0, 28, 40}, {0, 0, 0}, AU2},    // no capacity given: unknown, 29999
        {{20, 20, 20}, {0, 0, 0}, -1},    // none big enough
    };
    for (const auto &k : casos) {
        LimpiarAulas();
        int aulas[3] = {AU1, AU2, au3};
        for (int i = 0; i < 3; ++i) {
            Aulas[aulas[i]].MAXALUM = k.maxalum[i];
            for (int c = 0; c < k.usoCeldas[i]; ++c) Aulas[aulas[i]].Ocupacion[40 + c] = 0;
        }
        Sesiones[s].AulaElegida = NINGUNO;
        for (auto &e : eleccion) e.ProfeAsignado = NINGUNO;
        Limpiar();
        int r = Comprobar(s, 0);
        if (k.esperada < 0) {
            EXPECT_EQ(r, ResSinAula);
            EXPECT_EQ(Sesiones[s].AulaElegida, NINGUNO);
            continue;
        }
        EXPECT_EQ(r, 0);
        EXPECT_EQ(Sesiones[s].AulaElegida, k.esperada) << k.maxalum[0] << k.maxalum[1];
        EXPECT_EQ(eleccion[k.esperada].ProfeAsignado, LUIS);
    }
}

TEST_F(EleccionDeAula, SoloAulasLibresDelPatronNoTomadasEnElAnillo)
{
    struct Caso {
        const char *nombre;
        void (*preparar)(EleccionDeAula &);
        unsigned char prefer;
        int esperada;
    } casos[] = {
        {"ocupada", [](EleccionDeAula &) { Aulas[AU2].Ocupacion[0] = 5; Aulas[AU1].MAXALUM = 40; }, 1, AU1},
        {"liberada en la busqueda", [](EleccionDeAula &) { Aulas[AU2].Ocupacion[1] = -2; Aulas[AU1].MAXALUM = 40; }, 1, AU1},
        {"no desea", [](EleccionDeAula &) { Aulas[AU2].Cuadro[1] = 'p'; Aulas[AU1].MAXALUM = 40; }, 1, AU1},
        {"no desea sin preferencias", [](EleccionDeAula &) { Aulas[AU2].Cuadro[1] = 'p'; Aulas[AU1].MAXALUM = 40; }, 0, AU2},
        {"prohibida", [](EleccionDeAula &) { Aulas[AU2].Cuadro[0] = 'x'; Aulas[AU1].MAXALUM = 40; }, 0, AU1},
        {"tomada por otro profesor", [](EleccionDeAula &) { EleccionAulas[AU2].ProfeAsignado = ANA; Aulas[AU1].MAXALUM = 40; }, 1, AU1},
        {"fuera del patron", [](EleccionDeAula &) { Aulas[AU1].MAXALUM = 40; Aulas[GIM].MAXALUM = 25; }, 1, AU2},
    };
    for (const Caso &k : casos) {
        LimpiarAulas();
        for (int i = 0; i < NumAulas; ++i) {
            Aulas[i].MAXALUM = 30;
            std::fill(Aulas[i].Cuadro, Aulas[i].Cuadro + NumCeldasSemana, '.');
        }
        Aulas[AU2].MAXALUM = 28;
        Aulas[au3].MAXALUM = 50;
        for (auto &e : eleccion) e.ProfeAsignado = NINGUNO;
        Sesiones[s].AulaElegida = NINGUNO;
        k.preparar(*this);
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0, k.prefer), 0) << k.nombre;
        EXPECT_EQ(Sesiones[s].AulaElegida, k.esperada) << k.nombre;
    }
}

TEST_F(EleccionDeAula, UnAulaConcretaDelAnilloNoSeElige)
{
    // A ring of a concrete-room member in AU2 and the '*' room member.
    int r = NuevoAnillo({{3}, {6}});
    Sesiones[r].Tamano = Sesiones[r + 1].Tamano = 1;
    Aulas[AU2].MAXALUM = 28;   // would win
    Aulas[au3].MAXALUM = 40;
    EXPECT_EQ(Comprobar(r, 0), 0);
    EXPECT_EQ(Sesiones[r].AulaElegida, AU1);
}

TEST_F(EleccionDeAula, ElAulaVaATodosLosMiembrosDelMismoProfesor)
{
    int r = NuevoAnillo({{3}, {3}, {6}});
    for (int i = 0; i < 3; ++i) Sesiones[r + i].Tamano = 1;
    Sesiones[r + 1].Desplazamiento = 1;
    Sesiones[r + 2].Profe = EVA;
    Sesiones[r + 2].Aula = INDETERMINADO;
    Aulas[AU1].MAXALUM = 26;
    EXPECT_EQ(Comprobar(r, 0), 0);
    EXPECT_EQ(Sesiones[r].AulaElegida, AU1);
    EXPECT_EQ(Sesiones[r + 1].AulaElegida, AU1);
    EXPECT_EQ(Sesiones[r + 2].AulaElegida, NINGUNO);
}

TEST_F(EleccionDeAula, LaSegundaSesionDeLaLineaPrefiereElAulaYaElegida)
{
    Aulas[AU2].MAXALUM = 28;   // the tighter room
    Aulas[AU1].MAXALUM = 30;
    int primera = Sesion(3);
    Sesiones[primera].AulaElegida = AU1;
    ASSERT_EQ(ColocarAnillo(primera, 12), 1);
    EXPECT_EQ(ContarUsoAulas(Sesiones[s]), 1);
    EXPECT_EQ(eleccion[AU1].Uso, 0);
    EXPECT_EQ(Comprobar(s, 0), 0);
    EXPECT_EQ(Sesiones[s].AulaElegida, AU1);
}

// Within a sweep the rooms that fit a line's pattern are kept: the choice is the one made outside a
// sweep, every kept answer matches a fresh one, and the next sweep reads the rooms again.
TEST_F(EleccionDeAula, LasAulasDelPatronSeGuardanSoloDuranteElBarrido)
{
    const bool verificar = VerificarCachesBusqueda;
    VerificarCachesBusqueda = true;
    FallosCachesBusqueda = 0;
    Aulas[AU1].MAXALUM = 30;   // holguras 5, 3, 15 for LUIS's 25 pupils
    Aulas[AU2].MAXALUM = 28;
    Aulas[au3].MAXALUM = 40;
    const auto elegir = [&] {
        Sesiones[s].AulaElegida = NINGUNO;
        for (auto &e : eleccion) e.ProfeAsignado = NINGUNO;
        Limpiar();
        EXPECT_EQ(Comprobar(s, 0), 0);
        return Sesiones[s].AulaElegida;
    };
    EXPECT_EQ(elegir(), AU2);
    AbrirBarridoCaches();
    EXPECT_EQ(elegir(), AU2);
    EXPECT_EQ(elegir(), AU2);
    CerrarBarridoCaches();
    std::memcpy(Aulas[AU2].ABREV, "BX2", 4);   // no longer fits "AU*"
    AbrirBarridoCaches();
    EXPECT_EQ(elegir(), AU1);
    CerrarBarridoCaches();
    EXPECT_EQ(FallosCachesBusqueda, 0);
    VerificarCachesBusqueda = verificar;
}

// The search's check refuses a member that must choose a '*' room while every room of its pattern
// is taken at its cells before the other steps, so its code may differ from the full check's; a
// member with a room free goes through every step alike, and a '*' teacher without a chosen one
// still notes its incident.
TEST_F(EleccionDeAula, LaBusquedaRechazaAntesSoloSinAulaLibre)
{
    const int luis = Colocada(2, 0);   // LEN 1A LUIS AU1: LUIS and AU1 taken at the member's cells
    const struct {
        const char *nombre;
        bool fijo;       // LUIS's ring at the cells is fixed
        bool au3Libre;   // the last room of the pattern is free there
        int completa, busqueda;
    } casos[] = {
        {"sin aula libre, anillo fijo", true, false, ResInamovible, ResSinAula},
        {"sin aula libre, anillo movible", false, false, ResSinAula, ResSinAula},
        {"un aula libre, anillo fijo", true, true, ResInamovible, ResInamovible},
        {"un aula libre, anillo movible", false, true, 1, 1},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        Sesiones[luis].Marcas = k.fijo ? MarcaFija : 0;
        Aulas[AU2].Ocupacion[0] = Aulas[AU2].Ocupacion[1] = luis;
        Aulas[au3].Ocupacion[0] = Aulas[au3].Ocupacion[1] = k.au3Libre ? -1 : luis;
        const auto comprobar = [&](bool busqueda) {
            Sesiones[s].AulaElegida = NINGUNO;
            for (auto &e : eleccion) e.ProfeAsignado = NINGUNO;
            Limpiar();
            return busqueda ? ComprobarCondicionesMiembro(s, 0, lista, 1) : Comprobar(s, 0);
        };
        EXPECT_EQ(comprobar(false), k.completa);
        EXPECT_EQ(comprobar(true), k.busqueda);
        EXPECT_EQ(Sesiones[s].AulaElegida, k.busqueda == 1 ? au3 : NINGUNO);
    }
    // Neither teacher nor room chosen yet: the incident comes before the room.
    const int linea = NuevaLinea("ING", "1B", "*", "AU*", "1", "1");
    const int sinProfe = Sesion(linea);
    Aulas[au3].Ocupacion[0] = Aulas[au3].Ocupacion[1] = luis;
    EXPECT_EQ(ComprobarCondicionesMiembro(sinProfe, 0, lista, 1), ResSinProfeElegido);
    ASSERT_EQ(FilasIncidencias().size(), 1u);
    EXPECT_EQ(FilasIncidencias()[0].NASIG, linea);
}

TEST_F(EleccionDeAula, ContarUsoAulas)
{
    for (auto &e : eleccion) e.Uso = 30000;
    EXPECT_EQ(ContarUsoAulas(Sesiones[Sesion(0)]), 0);   // a concrete room: nothing done
    EXPECT_EQ(eleccion[AU1].Uso, 30000);
    Colocada(2, 0);   // AU1: 2 cells
    Colocada(0, 14);  // AU1: 2 more
    Colocada(1, 4);   // AU2: 2 cells
    Colocada(5, 8);   // GIM: outside the pattern
    EXPECT_EQ(ContarUsoAulas(Sesiones[s]), 1);
    EXPECT_EQ(eleccion[AU1].Uso, 4);
    EXPECT_EQ(eleccion[AU2].Uso, 2);
    EXPECT_EQ(eleccion[au3].Uso, 0);
    EXPECT_EQ(eleccion[GIM].Uso, 30000);
}

// --- The one-line description ------------------------------------------------------------------

TEST_F(CondAnillo, TextoSesion)
{
    char texto[41];
    int s = Sesion(0, 2);
    EXPECT_STREQ(TextoSesion(Sesiones[s], texto), "MAT  1A   ANA  AU1  2.0  T     ");
    Sesiones[s].GrupoReasig = G1B;
    Sesiones[s].Profe = INDETERMINADO;
    Sesiones[s].ProfeElegido = EVA;
    Sesiones[s].Aula = INDETERMINADO;
    Sesiones[s].AulaElegida = GIM;
    Sesiones[s].NCON = 12;
    Sesiones[s].TIPO = '\0';
    EXPECT_STREQ(TextoSesion(Sesiones[s + 1], texto), "MAT  1A   ANA  AU1  1.0  T     ");
    EXPECT_STREQ(TextoSesion(Sesiones[s], texto), "MAT  1B   EVA  GIM  2.0     12 ");
    Sesiones[s].NCONFLEX = 7;
    UsarMediasHoras = 1;
    Sesiones[s].Longitud = 3;
    EXPECT_STREQ(TextoSesion(Sesiones[s], texto), "MAT  1B   EVA  GIM  3.0     7  ");
    Sesiones[s].Linea = NINGUNO;
    EXPECT_STREQ(TextoSesion(Sesiones[s], texto), "");
}
