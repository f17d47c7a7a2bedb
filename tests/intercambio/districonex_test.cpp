#include "comun/carpeta_temporal.h"
#include "comun/pila.h"
#include "intercambio/districonex.h"
#include "motor/anillos.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int X = -1;      // an empty cell in a row of line IDs
constexpr int Plana = 3;   // plain connection of the fixtures
constexpr int Flex = 4;    // flexible connection of the fixtures

class DistriConex : public PruebaPila {
protected:
    void SetUp() override
    {
        PruebaPila::SetUp();
        DatosModificados = 0;
    }

    // Rebuilds the keys, then shows connection n with level `fila` selected.
    void Mostrar(int n, int fila = 0)
    {
        RehacerClaves = 1;
        ASSERT_EQ(AsignaClaves(), 1);
        d.FilaSel = fila;
        d.MostrarConexion(n);
    }
    // The first `cols` line IDs of a row of the connection shown.
    std::vector<int> Fila(int fila, int cols)
    {
        std::vector<int> r = FilaLineas(d.ConexActual, fila);
        r.resize(static_cast<std::size_t>(cols));
        return r;
    }
    // A session of line l standing in cell (fila, columna) of its connections, placed at `inicio`.
    static void Sesion(int i, int l, short ncon, short nconflex, int fila, int columna, int inicio)
    {
        TSesion s{};
        s.Linea = l;
        s.NCON = ncon;
        s.NCONFLEX = nconflex;
        s.Fila = static_cast<unsigned char>(fila);
        s.Columna = static_cast<unsigned char>(columna);
        s.Inicio = inicio;
        s.Siguiente = i;
        Sesiones[i] = s;
        UltimaSesion = std::max(UltimaSesion, i);
    }

    TDistribucionConex d;
};

// --- Size of the grid and what its cells show -----------------------------------------------------

TEST_F(DistriConex, ConexionPlanaDeTresLineasEnCincoColumnas)
{
    for (int p = 0; p < 3; ++p) LineaConex(p, p, "11111", Plana);
    Mostrar(Plana);
    EXPECT_EQ(d.ColsUsadas, 5);
    EXPECT_EQ(d.FilasConex, 3);
    const TamanoRejillaConex t = d.Tamano();
    EXPECT_EQ(t.columnas, 6);
    EXPECT_EQ(t.filas, 5);
    EXPECT_TRUE(t.visible);
    EXPECT_FALSE(d.PulsarRaton(3, 1));   // no drag in a plain connection
    EXPECT_EQ(d.ColOrigenArrastre, -1);
    EXPECT_EQ(d.FilaSel, 1);
    // The selected row's number is not red in a plain connection.
    EXPECT_EQ(d.AspectoCelda(0, 3, 1, 3).letra, ColorBlancoConex);
}

// The engine lays one row per level that holds lines, so levels 1 and 2 make two rows; the grid
// adds the two header rows and, after the eight used columns, the column to drop into.
TEST_F(DistriConex, ConexionFlexibleDeDosNivelesHastaLaColumnaSiete)
{
    LineaConex(0, 0, "11111111", NINGUNO, Flex, 1);
    LineaConex(1, 1, "11", NINGUNO, Flex, 2);
    Mostrar(Flex, 1);
    EXPECT_EQ(d.ColsUsadas, 8);
    const TamanoRejillaConex t = d.Tamano();
    EXPECT_EQ(t.columnas, 10);
    EXPECT_EQ(t.filas, 4);
    EXPECT_EQ(d.AspectoCelda(0, 3, 1, 2).letra, ColorRojoConex);   // level shown selected
    EXPECT_EQ(d.AspectoCelda(0, 3, 1, 2).texto, "2");
    EXPECT_EQ(d.AspectoCelda(0, 2, 1, 2).letra, ColorGrisConex);
    EXPECT_EQ(d.CombNivel.size(), 2u);                             // per-level state per row
    EXPECT_EQ(d.TotalCombNivel[0], 28u);
    EXPECT_EQ(d.TotalPermNivel[1], 2u);
}

TEST_F(DistriConex, TextosDeCabecera)
{
    const struct {
        int n;
        const char *texto;
    } casos[] = {{1, "1"}, {9, "9"}, {10, "10"}, {99, "99"}, {123, "123"}};
    for (const auto &c : casos) EXPECT_EQ(TextoCabeceraConex(c.n), c.texto) << c.n;
}

TEST_F(DistriConex, CeldasConColoresDeAsignaturaSesionLargaYBarraDeGrupos)
{
    NomAsigs[0].COLORFONDO = 0x00FF00;
    NomAsigs[0].COLORFUENT = 0xFF0000;
    const int larga = LineaConex(0, 0, "21", Plana);
    LineaConex(1, 1, "111", Plana);
    Mostrar(Plana);
    ASSERT_EQ(Fila(0, 3), (std::vector<int>{larga, larga, larga}));

    const AspectoCeldaConex a = d.AspectoCelda(1, 2, 1, 2);
    EXPECT_EQ(a.fondo, 0x00FF00);
    EXPECT_EQ(a.letra, 0xFF0000);
    EXPECT_EQ(a.texto, "MAT");   // the whole abbreviation
    EXPECT_TRUE(a.ancho);                          // the two-column session goes on
    EXPECT_FALSE(d.AspectoCelda(2, 2, 1, 2).ancho);
    EXPECT_FALSE(d.AspectoCelda(3, 2, 1, 2).ancho);
    // The bar: columns 0 and 1 make group 1 (white, one bar), column 2 group 2 (black).
    EXPECT_EQ(d.AspectoCelda(1, 1, 1, 2).fondo, ColorBlancoConex);
    EXPECT_TRUE(d.AspectoCelda(1, 1, 1, 2).ancho);
    EXPECT_FALSE(d.AspectoCelda(2, 1, 1, 2).ancho);
    EXPECT_EQ(d.AspectoCelda(3, 1, 1, 2).fondo, ColorNegroConex);
    EXPECT_EQ(d.AspectoCelda(0, 1, 1, 2).fondo, ColorGrisConex);
    EXPECT_EQ(d.AspectoCelda(4, 1, 1, 2).fondo, ColorGrisConex);   // no group there
    // Headers alternate by parity; an empty cell is white with no text.
    EXPECT_EQ(d.AspectoCelda(1, 0, 1, 2).fondo, ColorGrisConex);
    EXPECT_EQ(d.AspectoCelda(2, 0, 1, 2).fondo, ColorBlancoConex);
    EXPECT_EQ(d.AspectoCelda(4, 2, 1, 2).fondo, ColorBlancoConex);
    EXPECT_EQ(d.AspectoCelda(4, 2, 1, 2).texto, "");
    // A plain grid never swaps the current cell's colours.
    EXPECT_EQ(d.AspectoCelda(1, 2, 1, 2).fondo, 0x00FF00);
}

TEST_F(DistriConex, CeldaActualDeUnaFlexibleConColoresInvertidos)
{
    NomAsigs[0].COLORFONDO = 0x00FF00;
    NomAsigs[0].COLORFUENT = 0xFF0000;
    LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    Mostrar(Flex);
    EXPECT_EQ(d.AspectoCelda(1, 2, 1, 2).fondo, 0xFF0000);
    EXPECT_EQ(d.AspectoCelda(1, 2, 1, 2).letra, 0x00FF00);
    EXPECT_EQ(d.AspectoCelda(2, 2, 1, 2).fondo, 0x00FF00);
}

TEST_F(DistriConex, FranjaYDiaHoraDeUnaCeldaColocada)
{
    const int l0 = LineaConex(0, 0, "11", Plana);
    const int l1 = LineaConex(1, 1, "11", Plana, Flex, 1);
    Mostrar(Plana);
    Sesion(0, l0, Plana, NINGUNO, 0, 1, 13);
    Sesion(1, l1, Plana, Flex, 1, 0, 4);
    d.MostrarConexion(Plana);
    EXPECT_EQ(d.TextoDiaHora(2, 2), "D\xED" "a: 2, Hora: 1.5");
    EXPECT_TRUE(d.AspectoCelda(2, 2, 1, 2).franja);
    EXPECT_EQ(d.TextoDiaHora(1, 2), "");            // not placed
    EXPECT_FALSE(d.AspectoCelda(1, 2, 1, 2).franja);
    // A session of a flexible connection seen in its plain one: no strip, no day.
    EXPECT_FALSE(d.AspectoCelda(1, 3, 1, 2).franja);
    EXPECT_EQ(d.TextoDiaHora(1, 3), "");
    EXPECT_EQ(d.TextoDiaHora(0, 2), "");            // header column
    EXPECT_EQ(d.TextoDiaHora(2, 9), "");            // no such row
}

// A level selected in a taller connection must not keep a shorter one's placed cells unmarked:
// they could be dragged away from where their sessions stand.
TEST_F(DistriConex, UnNivelElegidoFueraDeLaConexionNoDejaCeldasColocadasSinMarcar)
{
    const int l0 = LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    LineaConex(1, 1, "1", NINGUNO, Flex, 2);
    Mostrar(Flex);
    Sesion(0, l0, NINGUNO, Flex, 0, 0, 2);
    d.FilaSel = 5;
    d.MostrarConexion(Flex);
    EXPECT_EQ(d.FilaSel, 1);
    EXPECT_EQ(d.CombinacionesPreparadas, 1);
    EXPECT_TRUE(d.AspectoCelda(1, 2, 9, 9).franja);
    EXPECT_FALSE(d.PulsarRaton(2, 0));
}

TEST_F(DistriConex, SinConexionNadaActua)
{
    LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    for (int n : {NINGUNO, 0, 1000}) {
        d.MostrarConexion(n);
        EXPECT_FALSE(d.Tamano().visible);
        EXPECT_FALSE(d.Actualizar());
        EXPECT_FALSE(d.OtraCombinacion());
        EXPECT_FALSE(d.OtraCombinacionPorNivel(2));
        EXPECT_FALSE(d.Fijar(true));
        EXPECT_FALSE(d.PulsarRaton(2, 0));
        EXPECT_FALSE(d.SoltarRaton(1));
    }
    EXPECT_EQ(BloquesConex[Flex].Tipo, 1);
    EXPECT_EQ(DatosModificados, 0);
}

// --- Actualizar, Otra combinación, Fijar ----------------------------------------------------------

TEST_F(DistriConex, ActualizarConSesionesColocadasPreguntaYQuitaSoloConSi)
{
    LineaConex(0, 0, "1", Plana);
    LineaConex(1, 1, "1", Plana);
    RehacerClaves = 1;
    ASSERT_EQ(Numerar(), 1);
    ASSERT_EQ(Apilar(), 1);
    int s = 0;
    while (s <= UltimaSesion && Sesiones[s].NCON != Plana) ++s;
    ASSERT_LE(s, UltimaSesion);
    ASSERT_EQ(ColocarAnillo(s, 4), 1);
    d.MostrarConexion(Plana);
    ASSERT_TRUE(d.AspectoCelda(1, 2, 1, 2).franja);

    mensajes.Responder(IDNO);
    EXPECT_FALSE(d.Actualizar());
    EXPECT_TRUE(mensajes.Pregunto("Hay sesiones colocadas en esta conexi\xF3n"));
    EXPECT_EQ(mensajes.preguntas.back().titulo, TituloAdvertencia);
    EXPECT_EQ(Sesiones[s].Inicio, 4);
    EXPECT_EQ(DatosModificados, 0);

    mensajes.Responder(IDYES);
    int paneles = 0;
    EXPECT_TRUE(d.Actualizar([&] { ++paneles; }));
    EXPECT_EQ(paneles, 1);
    for (int i = 0; i <= UltimaSesion; ++i) EXPECT_LT(Sesiones[i].Inicio, 0) << i;
    EXPECT_FALSE(d.AspectoCelda(1, 2, 1, 2).franja);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(ConexRedistribuir, NINGUNO);
    EXPECT_EQ(d.CombinacionesPreparadas, 0);
}

// Level 1: one line in columns 0 to 2; level 2: three lines of one column each.
class DistriConexDosNiveles : public DistriConex {
protected:
    void Crear(int n)
    {
        LineaConex(0, 0, "111", NINGUNO, n, 1);
        b1 = LineaConex(1, 1, "1", NINGUNO, n, 2);
        b2 = LineaConex(2, 2, "1", NINGUNO, n, 2);
        b3 = LineaConex(3, 3, "1", NINGUNO, n, 2);
    }
    int b1 = 0, b2 = 0, b3 = 0;
};

TEST_F(DistriConexDosNiveles, OtraCombinacionHastaQueNoQuedaYLuegoLaPrimera)
{
    Crear(Flex);
    Mostrar(Flex);
    ASSERT_EQ(Fila(1, 3), (std::vector<int>{b1, b2, b3}));
    const std::vector<std::vector<int>> esperadas = {{b2, b3, b1}, {b3, b1, b2}, {b1, b2, b3}};
    for (const auto &e : esperadas) {
        DatosModificados = 0;
        EXPECT_TRUE(d.OtraCombinacion());
        EXPECT_EQ(Fila(1, 3), e);
        EXPECT_EQ(DatosModificados, 1);
    }
    DatosModificados = 0;
    EXPECT_FALSE(d.OtraCombinacion());
    EXPECT_EQ(Fila(1, 3), (std::vector<int>{b1, b2, b3}));
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_TRUE(d.OtraCombinacion());
    EXPECT_EQ(Fila(1, 3), esperadas[0]);
}

TEST_F(DistriConexDosNiveles, ActualizarVuelveALaPrimeraYLasDemasConservanLaSuya)
{
    Crear(Flex);
    const int otra = 5;
    LineaConex(4, 4, "111", NINGUNO, otra, 1);
    const int c1 = LineaConex(5, 5, "1", NINGUNO, otra, 2);
    const int c2 = LineaConex(6, 6, "1", NINGUNO, otra, 2);
    const int c3 = LineaConex(7, 7, "1", NINGUNO, otra, 2);
    Mostrar(otra);
    ASSERT_TRUE(d.OtraCombinacion());
    ASSERT_EQ(Fila(1, 3), (std::vector<int>{c2, c3, c1}));
    d.MostrarConexion(Flex);
    ASSERT_TRUE(d.OtraCombinacion());
    ASSERT_EQ(Fila(1, 3), (std::vector<int>{b2, b3, b1}));

    EXPECT_TRUE(d.Actualizar());
    EXPECT_TRUE(mensajes.preguntas.empty());   // nothing placed: no question
    EXPECT_EQ(Fila(1, 3), (std::vector<int>{b1, b2, b3}));
    EXPECT_EQ(FilaLineas(otra, 1)[0], c2);
}

TEST_F(DistriConex, FijarSoloCambiaUnaFlexible)
{
    LineaConex(0, 0, "1", Plana);
    LineaConex(1, 1, "1", NINGUNO, Flex, 1);
    Mostrar(Plana);
    EXPECT_FALSE(d.Fijar(true));
    EXPECT_EQ(BloquesConex[Plana].Tipo, 0);
    EXPECT_EQ(DatosModificados, 0);
    d.MostrarConexion(Flex);
    EXPECT_TRUE(d.Fijar(true));
    EXPECT_EQ(BloquesConex[Flex].Tipo, 2);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_FALSE(d.Fijar(true));                // already fixed
    EXPECT_TRUE(d.Fijar(false));
    EXPECT_EQ(BloquesConex[Flex].Tipo, 1);
}

// --- Otra combinación por nivel ---------------------------------------------------------------------

// The level pressed is not the one selected when the connection was shown: its history starts
// from its own arrangement.
TEST_F(DistriConexDosNiveles, CadaPulsacionDaUnaDisposicionNuncaVista)
{
    Crear(Flex);
    Mostrar(Flex, 0);
    std::set<std::vector<int>> vistas{Fila(1, 3)};
    int nuevas = 0;
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> antes = Fila(1, 3);
        DatosModificados = 0;
        if (d.OtraCombinacionPorNivel(3)) {
            EXPECT_TRUE(vistas.insert(Fila(1, 3)).second) << "press " << i;
            EXPECT_EQ(DatosModificados, 1);
            ++nuevas;
        } else {
            EXPECT_EQ(Fila(1, 3), antes) << "press " << i;
            EXPECT_EQ(DatosModificados, 0);
        }
        EXPECT_EQ(Fila(0, 3)[0], Fila(0, 3)[2]);   // the other level untouched
    }
    EXPECT_EQ(nuevas, 5);   // every other order of the three cells
    EXPECT_EQ(d.FilaSel, 1);
}

TEST_F(DistriConex, UnNivelDeCeldasIgualesSeRechaza)
{
    LineaConex(0, 0, "111", NINGUNO, Flex, 1);
    for (int i = 0; i < 3; ++i) LineaConex(1, 1, "1", NINGUNO, Flex, 2);
    Mostrar(Flex);
    const std::vector<int> antes = Fila(1, 3);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(d.OtraCombinacionPorNivel(3));
    EXPECT_EQ(Fila(1, 3), antes);
}

TEST_F(DistriConexDosNiveles, UnaColumnaColocadaNoSeMueve)
{
    Crear(Flex);
    Mostrar(Flex);
    d.Celda(0, 2)->Inicio = 7;   // the level-1 session of column 2 is placed
    for (int i = 0; i < 10; ++i) {
        d.OtraCombinacionPorNivel(3);
        EXPECT_EQ(Fila(1, 3)[2], b3) << "press " << i;
        d.Celda(0, 2)->Inicio = 7;   // a rebuild of the counters re-reads the sessions
    }
}

TEST_F(DistriConex, UnProfesorDeOtroNivelNuncaSeEncuentraEnSuColumna)
{
    for (int p : {5, 6, 7}) LineaConex(p, p, "1", NINGUNO, Flex, 1);
    for (int p : {6, 1, 2}) LineaConex(p, p, "1", NINGUNO, Flex, 2);
    Mostrar(Flex);
    auto choca = [&] {
        for (int c = 0; c < 3; ++c) {
            const int a = d.Celda(0, c)->Linea, b = d.Celda(1, c)->Linea;
            if (LineaReal(a) && LineaReal(b) && LineasAsig[a].IdProfe == LineasAsig[b].IdProfe) return true;
        }
        return false;
    };
    ASSERT_FALSE(choca());
    for (int i = 0; i < 12; ++i) {
        d.OtraCombinacionPorNivel(3);
        EXPECT_FALSE(choca()) << "press " << i;
    }
}

TEST_F(DistriConex, OtraCombinacionPorNivelEnUnaPlanaNoHaceNada)
{
    const int a = LineaConex(0, 0, "1", Plana);
    const int b = LineaConex(1, 1, "11", Plana);
    Mostrar(Plana);
    EXPECT_FALSE(d.OtraCombinacionPorNivel(2));
    EXPECT_FALSE(d.OtraCombinacionPorNivel(3));
    EXPECT_EQ(Fila(0, 2), (std::vector<int>{a, X}));
    EXPECT_EQ(Fila(1, 2), (std::vector<int>{b, b}));
}

// --- Dragging blocks ----------------------------------------------------------------------------

// Level 1: A (P0) in columns 0-1, E (P1) in 2-3. Level 2: B (P1) a two-column session in 0-1, C
// (P2) in column 2. ColsUsadas is 4.
class Arrastre : public DistriConex {
protected:
    void Crear()
    {
        a = LineaConex(0, 0, "11", NINGUNO, Flex, 1);
        e = LineaConex(1, 1, "11", NINGUNO, Flex, 1);
        b = LineaConex(1, 1, "2", NINGUNO, Flex, 2);
        c = LineaConex(2, 2, "1", NINGUNO, Flex, 2);
    }
    int a = 0, e = 0, b = 0, c = 0;
};

TEST_F(Arrastre, SoltarComoTablaDeCasos)
{
    struct Caso {
        const char *nombre;
        int pulsar;                     // connection column pressed on row 1
        int soltar;                     // connection column released on
        std::function<void(TDistribucionConex &)> antes;
        bool empieza, mueve;
        std::vector<int> fila1;         // row 1 afterwards, columns 0..5
    };
    Crear();
    const std::vector<Caso> casos = {
        {"a la columna vacia del final", 2, 4, {}, true, true, {b, b, X, X, c, X}},
        {"mas alla del final cae tras la ultima", 0, 9, {}, true, true, {X, X, c, X, b, b}},
        {"mismo profesor en otro nivel", 0, 3, {}, true, false, {b, b, c, X, X, X}},
        {"sobre una celda ocupada", 2, 0, {}, true, false, {b, b, c, X, X, X}},
        {"celda colocada", 2, 4, [](TDistribucionConex &t) { t.Celda(1, 2)->Inicio = 3; }, false,
         false, {b, b, c, X, X, X}},
        {"a su propia columna", 2, 2, {}, true, false, {b, b, c, X, X, X}},
        {"a la izquierda de las columnas", 2, -1, {}, true, false, {b, b, c, X, X, X}},
        {"una celda vacia no se arrastra", 3, 5, {}, false, false, {b, b, c, X, X, X}},
        {"desde la segunda columna de la sesion", 1, 4, {}, true, true, {X, X, c, X, b, b}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ConexRedistribuir = Flex;   // a fresh first distribution for every case
        Mostrar(Flex, 1);
        ConexRedistribuir = NINGUNO;
        ASSERT_EQ(Fila(0, 4), (std::vector<int>{a, a, e, e}));
        ASSERT_EQ(Fila(1, 4), (std::vector<int>{b, b, c, X}));
        if (k.antes) k.antes(d);
        DatosModificados = 0;
        EXPECT_EQ(d.PulsarRaton(3, k.pulsar), k.empieza);
        EXPECT_EQ(d.SoltarRaton(k.soltar), k.mueve);
        EXPECT_EQ(Fila(1, 6), k.fila1);
        EXPECT_EQ(Fila(0, 4), (std::vector<int>{a, a, e, e}));
        EXPECT_EQ(DatosModificados, k.mueve ? 1 : 0);
        EXPECT_EQ(d.ColOrigenArrastre, -1);
        EXPECT_EQ(d.CombinacionesPreparadas, 0);
    }
}

// A block that would pass the grid's last column has nowhere to go: a week of one day of four
// hours gives a grid of four columns, all used.
TEST_F(Arrastre, UnBloqueQueSaldriaDeLaRejillaNoSeMueve)
{
    NumDias = 1;
    NumHoras = 4;
    Crear();
    Mostrar(Flex, 1);
    ASSERT_EQ(BloquesConex[Flex].NumColumnas, 4);
    ASSERT_EQ(Fila(1, 4), (std::vector<int>{b, b, c, X}));
    for (int destino : {3, 4, 7}) {
        SCOPED_TRACE(destino);
        ASSERT_TRUE(d.PulsarRaton(3, 0));
        EXPECT_FALSE(d.SoltarRaton(destino));
        EXPECT_EQ(Fila(1, 4), (std::vector<int>{b, b, c, X}));
    }
    ASSERT_TRUE(d.PulsarRaton(3, 2));
    EXPECT_TRUE(d.SoltarRaton(3));   // one column still fits
    EXPECT_EQ(Fila(1, 4), (std::vector<int>{b, b, X, c}));
}

// A plain connection inside the flexible one moves as a block across its levels.
TEST_F(DistriConex, ElBloqueDeUnaConexionPlanaAnidadaCruzaLosNiveles)
{
    const int a = LineaConex(0, 0, "11", NINGUNO, Flex, 1);
    const int g1 = LineaConex(3, 3, "1", 7, Flex, 1);
    const int g2 = LineaConex(4, 4, "1", 7, Flex, 2);
    const int b = LineaConex(5, 5, "11", NINGUNO, Flex, 2);
    Mostrar(Flex, 1);
    ASSERT_EQ(Fila(0, 3), (std::vector<int>{a, a, g1}));
    ASSERT_EQ(Fila(1, 3), (std::vector<int>{b, b, g2}));
    ASSERT_TRUE(d.PulsarRaton(3, 2));
    EXPECT_EQ(d.LongArrastre, 1);
    EXPECT_TRUE(d.SoltarRaton(3));
    EXPECT_EQ(Fila(0, 4), (std::vector<int>{a, a, X, g1}));
    EXPECT_EQ(Fila(1, 4), (std::vector<int>{b, b, X, g2}));
    // With one of its cells placed the block does not start.
    d.Celda(0, 3)->Inicio = 5;
    EXPECT_FALSE(d.PulsarRaton(3, 3));
}

// A hand-made distribution is written with the data set and comes back from it, and the next
// rebuild of the keys keeps it while it still fits the lines.
TEST_F(Arrastre, LaDistribucionHechaAManoSobreviveGuardarYReabrir)
{
    Crear();
    Mostrar(Flex, 1);
    ASSERT_TRUE(d.PulsarRaton(3, 2));
    ASSERT_TRUE(d.SoltarRaton(4));
    const std::vector<int> hecha{b, b, X, X, c, X};
    ASSERT_EQ(Fila(1, 6), hecha);

    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.Ruta() + "/mano.dat";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    VaciarDatos();
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    d.MostrarConexion(Flex);
    EXPECT_EQ(Fila(1, 6), hecha);

    // A line that no longer fits the kept grid (a third session) gives a fresh distribution.
    LineasAsig[c].SESICON[1] = '1';
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    d.MostrarConexion(Flex);
    EXPECT_NE(Fila(1, 6), hecha);
}

} // namespace
