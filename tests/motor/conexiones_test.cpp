/*
 * Checks how AsignaClaves builds plain connection blocks (Tipo 0): each line with a connection
 * number gets a row, and its SESICON pattern is laid column by column into cells carrying
 * position, size, length, connection and a shared block id for multi-unit sessions. Alongside the
 * grid it covers the per-line work records in AuxLineasAsig, the keeping of a distribution the
 * user rearranged, the 100-line limit with its message, and cell initialisation. The Intercambiar
 * helper mimics a user's cell move, and Reconstruir forces the next rebuild; without it
 * AsignaClaves changes nothing.
 */
#include "comun/conexiones.h"
#include "comun/falsos.h"
#include "comun/idioma_prueba.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Only gives the PruebaConex fixture this file's test name.
class Conexiones : public PruebaConex {};

constexpr int Vacia = -1;   // an empty cell in an expected row

// Swaps two cells of one row, as the distribution grid does when the user moves a cell.
void Intercambiar(int n, int fila, int c1, int c2)
{
    // Swaps the whole cells, not only their lines.
    std::swap(*CeldaConex(n, fila, c1), *CeldaConex(n, fila, c2));
    // Recomputes the column groups from the new cell order, as the grid does after a move.
    AgruparColumnasConex(n);
}

int Reconstruir()
{
    // With RehacerClaves at 0, AsignaClaves returns 1 but leaves every table and record untouched
    // (see SinRehacerClavesNadaCambia).
    RehacerClaves = 1;
    return AsignaClaves();
}

// Same as Primeras in the flexible tests: cuts a copy to n entries, padding it with zeros if it is
// shorter.
std::vector<int> PrimerasDe(std::vector<int> v, std::size_t n)
{
    v.resize(n);
    return v;
}

} // namespace

TEST_F(Conexiones, RejillaPlanaDeDosLineas)
{
    // "11" gives A two one-unit sessions in columns 0 and 1, and "2" gives B one two-unit session
    // spanning both columns.
    int a = LineaConex(0, 0, "11", 3);
    int b = LineaConex(1, 1, "2", 3);
    // Records the progress texts and cursor changes made during the rebuild.
    ProgresoGrabado progreso;
    ASSERT_EQ(AsignaClaves(), 1);

    const TBloqueConex &bl = BloquesConex[3];
    EXPECT_EQ(bl.Tipo, 0);
    EXPECT_EQ(bl.NumFilas, 2);
    EXPECT_EQ(bl.NumColumnas, 30);
    EXPECT_EQ(PrimerasDe(FilaLineas(3, 0), 3), (std::vector<int>{a, a, Vacia}));
    EXPECT_EQ(PrimerasDe(FilaLineas(3, 1), 3), (std::vector<int>{b, b, Vacia}));
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(C(3, 0, c).Tamano, 1);
        EXPECT_EQ(C(3, 0, c).Bloque, NINGUNO);
        EXPECT_EQ(C(3, 0, c).Longitud, 2);
        EXPECT_EQ(C(3, 0, c).Conexion, 3);
        EXPECT_EQ(C(3, 1, c).Posicion, c);
        EXPECT_EQ(C(3, 1, c).Tamano, 2);
    }
    // Only the cells of B's two-unit session share a Bloque id; A's single sessions get none.
    EXPECT_NE(C(3, 1, 0).Bloque, NINGUNO);
    EXPECT_EQ(C(3, 1, 0).Bloque, C(3, 1, 1).Bloque);
    // Columns 0 and 1 form one group; A's second session lies one unit into it.
    EXPECT_EQ(PrimerasDe(GruposColumnas(3), 3), (std::vector<int>{1, 1, 255}));
    EXPECT_EQ(C(3, 0, 1).Desplazamiento + C(3, 0, 1).Posicion, 1);
    EXPECT_EQ(C(3, 1, 1).Desplazamiento + C(3, 1, 1).Posicion, 1);

    // The rebuild shows a working text with a busy cursor, then clears the text and restores the
    // cursor.
    EXPECT_EQ(progreso.textos, (std::vector<std::string>{" - Trabajando . . .", ""}));
    EXPECT_EQ(progreso.cursor, (std::vector<bool>{true, false}));
}

TEST_F(Conexiones, PuntosYParentesisEnLasSesionesConectadas)
{
    struct Caso {
        const char *sesicon;
        std::vector<int> ocupadas;     // 1 line, 0 empty, 2 gap marker
        std::vector<int> posiciones;
        std::vector<int> tamanos;
        std::vector<int> grupos;
    };
    // In a plain grid a '.' leaves an empty column: for "1.1", column 1 has no group (255) and
    // column 2 starts group 3. Inside parentheses, "(1.1)" puts a gap marker in column 1 and keeps
    // columns 0 and 1 in group 1.
    const std::vector<Caso> casos = {
        {"1.1", {1, 0, 1, 0}, {0, -1, 0, -1}, {1, -1, 1, -1}, {1, 255, 3, 255}},
        {"(1.1)", {1, 2, 1, 0}, {0, -1, 0, -1}, {1, -1, 1, -1}, {1, 1, 2, 255}},
        {"(11)", {1, 1, 0, 0}, {0, 1, -1, -1}, {2, 2, -1, -1}, {1, 1, 255, 255}},
        // A longer session inside parentheses stays one block of the whole group's size.
        {"(21)", {1, 1, 1, 0}, {0, 1, 2, -1}, {3, 3, 3, -1}, {1, 1, 1, 255}},
        {"2", {1, 1, 0, 0}, {0, 1, -1, -1}, {2, 2, -1, -1}, {1, 1, 255, 255}},
    };
    // Each pattern gets its own connection number, 10 + i.
    for (std::size_t i = 0; i < casos.size(); ++i) LineaConex(0, 0, casos[i].sesicon, 10 + i);
    ASSERT_EQ(AsignaClaves(), 1);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso &k = casos[i];
        const int n = 10 + static_cast<int>(i);
        SCOPED_TRACE(k.sesicon);
        for (int c = 0; c < 4; ++c) {
            const TCeldaConex &celda = C(n, 0, c);
            // Tells an empty cell whose Longitud is 1 (a gap marker, 2) apart from a plain empty
            // cell (0).
            int ocupada = celda.Linea != NINGUNO ? 1 : celda.Longitud == 1 ? 2 : 0;
            EXPECT_EQ(ocupada, k.ocupadas[c]) << "column " << c;
            EXPECT_EQ(celda.Posicion, k.posiciones[c]) << "column " << c;
            EXPECT_EQ(celda.Tamano, k.tamanos[c]) << "column " << c;
        }
        EXPECT_EQ(PrimerasDe(GruposColumnas(n), 4), k.grupos);
    }
}

TEST_F(Conexiones, LaUltimaColumnaDeLaRejillaRecibeSuGrupo)
{
    // One day of three hours gives a grid of only three columns, so column 2 is also the last one.
    NumDias = 1;
    NumHoras = 3;
    LineaConex(0, 0, "111", 3);
    LineaConex(0, 0, "12", 4);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(GruposColumnas(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GruposColumnas(4), (std::vector<int>{1, 2, 2}));
    // The two-unit session of "12" lies in columns 1 and 2, so column 2 is one unit into its
    // group.
    EXPECT_EQ(C(4, 0, 2).Desplazamiento + C(4, 0, 2).Posicion, 1);
}

TEST_F(Conexiones, PatronesLargosSeCortanACatorceSesiones)
{
    // Has no connection; only its work record is checked.
    LineaConex(0, 0, "111111111111111111", NINGUNO);   // 18 sessions
    LineaConex(1, 1, "1", NINGUNO);
    LiberarAuxLineasAsig();   // an earlier test's records, if any, are not lost
    AuxLineasAsig = new TAuxLineaAsig[MaxLineasAsig + RegistrosExtra]();
    // Set before the rebuild to show that a line's table row survives it.
    AuxLineasAsig[1].FilaTabla = 77;
    ASSERT_EQ(AsignaClaves(), 1);
    const TAuxLineaAsig &a = AuxLineasAsig[0];
    EXPECT_EQ(a.NumSesiones, 14);
    EXPECT_EQ(a.NumSesionesConex, 14);
    // Sessions past the fourteenth are not kept: entry 13 is the last one filled and entry 14
    // stays at 0.
    EXPECT_EQ(a.Longitudes[13], 2);
    EXPECT_EQ(a.Longitudes[14], 0);
    EXPECT_EQ(a.LongitudesConex[14], 0);
    EXPECT_EQ(AuxLineasAsig[1].FilaTabla, 77);
    EXPECT_EQ(AuxLineasAsig[1].NumSesiones, 1);
}

TEST_F(Conexiones, IdsTrabajoYSesionesPorSemana)
{
    escuela::NuevaAsigProf("MAT", "ESO", "1", {{"P1", 1}});
    int x = LineaConex(0, 0, "11", 3);
    int y = LineaConex(1, 1, "11", 3);
    // SESI now lists three sessions while SESICON still connects two, so y has one session outside
    // the connection.
    std::strcpy(LineasAsig[y].SESI, "111");
    int z = LineaConex(2, 2, "", NINGUNO);
    std::strcpy(LineasAsig[z].SESI, "1");
    int w = escuela::NuevaLinea("MAT", "1A", "*", "R3", "1", "1");
    // Stale ids: the rebuild looks up teacher and room again and overwrites them.
    LineasAsig[x].IdProfe = 999;   // stale: the rebuild looks it up again
    LineasAsig[w].IdAula = 999;
    ASSERT_EQ(AsignaClaves(), 1);

    EXPECT_EQ(LineasAsig[x].IdProfe, 0);
    EXPECT_EQ(LineasAsig[w].IdAula, 3);
    // The "*" teacher becomes INDETERMINADO.
    EXPECT_EQ(LineasAsig[w].IdProfe, INDETERMINADO);
    EXPECT_EQ(AuxLineasAsig[w].AsigProf, 0);
    EXPECT_EQ(AuxLineasAsig[x].AsigProf, NINGUNO);
    EXPECT_EQ(AuxLineasAsig[y].NumSesiones, 3);
    EXPECT_EQ(AuxLineasAsig[y].NumSesionesConex, 2);
    // Connected sessions count once per column: 2 shared + the one unconnected of y.
    EXPECT_EQ(AuxLineasAsig[x].SesionesSemana, 3);
    EXPECT_EQ(AuxLineasAsig[y].SesionesSemana, 3);
    EXPECT_EQ(AuxLineasAsig[z].SesionesSemana, 2 + 3 + 1 + 1);   // every line of MAT in 1A
}

TEST_F(Conexiones, LineaEnConexionPlanaYFlexible)
{
    // l belongs both to plain connection 7 and to flexible connection 3, and is listed in both
    // blocks.
    int l = LineaConex(0, 0, "1", 7, 3, 1);
    int m = LineaConex(1, 1, "1", NINGUNO, 3, 2);
    ASSERT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(BloquesConex[7].Tipo, 0);
    EXPECT_EQ(BloquesConex[3].Tipo, 1);
    EXPECT_EQ(BloquesConex[7].Lineas[0], l);
    EXPECT_EQ(BloquesConex[7].Lineas[1], -1);
    EXPECT_EQ(BloquesConex[3].Lineas[0], l);
    EXPECT_EQ(BloquesConex[3].Lineas[1], m);
    EXPECT_EQ(BloquesConex[3].Lineas[2], -1);
    EXPECT_EQ(BloquesConex[3].NumFilas, 2);

    // A Tipo of 2 survives a forced rebuild, so a distribution the user fixed is not redone.
    BloquesConex[3].Tipo = 2;   // distribution fixed by the user
    ASSERT_EQ(Reconstruir(), 1);
    EXPECT_EQ(BloquesConex[3].Tipo, 2);
}

TEST_F(Conexiones, SinRehacerClavesNadaCambia)
{
    int a = LineaConex(0, 0, "11", 3);
    LineasAsig[a].IdProfe = 999;
    LiberarAuxLineasAsig();
    // With RehacerClaves off, AsignaClaves returns 1 while leaving the stale teacher id, the
    // missing grid and the freed work records as they were.
    RehacerClaves = 0;
    EXPECT_EQ(AsignaClaves(), 1);
    EXPECT_EQ(LineasAsig[a].IdProfe, 999);
    EXPECT_EQ(BloquesConex[3].Celdas, nullptr);
    EXPECT_EQ(AuxLineasAsig, nullptr);
}

TEST_F(Conexiones, ConservaLaDistribucionDelUsuario)
{
    int a = LineaConex(0, 0, "11", 3);
    int b = LineaConex(1, 1, "11", 3);
    int c = LineaConex(2, 2, "11", 4);
    int d = LineaConex(3, 3, "11", 4);
    LineaConex(5, 5, "11", NINGUNO, 6, 1);
    // f shares teacher 5 with the level-1 line, so it is laid after it, in columns 2 and 3.
    int f = LineaConex(5, 6, "11", NINGUNO, 6, 2);   // same teacher: laid after the first
    ASSERT_EQ(AsignaClaves(), 1);
    ASSERT_EQ(PrimerasDe(FilaLineas(6, 1), 5), (std::vector<int>{Vacia, Vacia, f, f, Vacia}));
    // Moves the second session of b, and in the next line of d, from column 1 to column 4.
    Intercambiar(3, 1, 1, 4);
    Intercambiar(4, 1, 1, 4);
    Intercambiar(6, 1, 0, 2);   // one teacher twice in column 0: not kept

    ASSERT_EQ(Reconstruir(), 1);
    // The user's moves in blocks 3 and 4 are kept, while the move in block 6 is undone because it
    // would put teacher 5 twice in column 0.
    EXPECT_EQ(PrimerasDe(FilaLineas(3, 1), 5), (std::vector<int>{b, Vacia, Vacia, Vacia, b}));
    EXPECT_EQ(PrimerasDe(FilaLineas(4, 1), 5), (std::vector<int>{d, Vacia, Vacia, Vacia, d}));
    EXPECT_EQ(PrimerasDe(FilaLineas(6, 1), 5), (std::vector<int>{Vacia, Vacia, f, f, Vacia}));
    EXPECT_EQ(PrimerasDe(GruposColumnas(3), 5), (std::vector<int>{1, 2, 255, 255, 5}));

    // ConexRedistribuir selects block 3 alone for a fresh layout; block 4 keeps the user's order.
    ConexRedistribuir = 3;
    ASSERT_EQ(Reconstruir(), 1);
    ConexRedistribuir = NINGUNO;
    EXPECT_EQ(PrimerasDe(FilaLineas(3, 1), 5), (std::vector<int>{b, b, Vacia, Vacia, Vacia}));
    EXPECT_EQ(PrimerasDe(FilaLineas(4, 1), 5), (std::vector<int>{d, Vacia, Vacia, Vacia, d}));

    // Once a row's pattern changes, the saved layout no longer matches, so block 4 is laid out
    // from scratch.
    std::strcpy(LineasAsig[c].SESICON, "111");   // the rows no longer hold the same cells
    ASSERT_EQ(Reconstruir(), 1);
    EXPECT_EQ(PrimerasDe(FilaLineas(4, 0), 5), (std::vector<int>{c, c, c, Vacia, Vacia}));
    EXPECT_EQ(PrimerasDe(FilaLineas(4, 1), 5), (std::vector<int>{d, d, Vacia, Vacia, Vacia}));
    (void)a;
}

TEST_F(Conexiones, LaLinea101DeUnaConexionDetieneLaReconstruccion)
{
    LineaConex(0, 0, "11", 3);
    LineaConex(1, 1, "11", 3);
    ASSERT_EQ(AsignaClaves(), 1);
    // 101 lines in connection 5, one more than the limit of 100.
    for (int i = 0; i < 101; ++i) LineaConex(i % 10, -1, "1", 5);

    MensajesGuionados mensajes;
    ProgresoGrabado progreso;
    // The rebuild fails, shows a stop message and leaves the cursor restored.
    EXPECT_EQ(Reconstruir(), 0);
    EXPECT_EQ(progreso.cursor, (std::vector<bool>{true, false}));   // not left busy
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto,
              "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n 5");
    EXPECT_EQ(mensajes.preguntas[0].titulo, "Atenci\xF3n");
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_OK | MB_ICONSTOP));
    // The work records are zeroed, while block 3 keeps the layout of the last successful rebuild
    // and block 5 gets no line list.
    EXPECT_EQ(AuxLineasAsig[0].NumSesionesConex, 0);   // work records zeroed
    EXPECT_EQ(BloquesConex[3].NumFilas, 2);             // table as the last rebuild left it
    EXPECT_EQ(BloquesConex[5].Lineas, nullptr);

    // Taking one line out of the connection leaves exactly 100, which is accepted with no further
    // message.
    LineasAsig[NumLineasAsig - 1].NCON = NINGUNO;   // exactly 100 lines
    EXPECT_EQ(Reconstruir(), 1);
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(BloquesConex[5].NumFilas, 100);
}

// A language file edited by hand must not make the report read a number as a text.
TEST_F(Conexiones, UnaTraduccionConCuatroCadenasNoRompeElAvisoDeLaLinea101)
{
    // The translation asks for four strings; the expected message is the built-in text, so this
    // format is not the one used.
    IdiomaDePrueba idioma({{"SDemasAsigConect", "%s %s %s %s"}});
    for (int i = 0; i < 101; ++i) LineaConex(i % 10, -1, "1", 5);

    MensajesGuionados mensajes;
    ProgresoGrabado progreso;
    EXPECT_EQ(Reconstruir(), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto,
              "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n 5");
}

TEST_F(Conexiones, IniciarCeldaYColores)
{
    // Every field of the cell is reset to its empty marker, whatever it held before.
    TCeldaConex celda{};
    IniciarCeldaConex(&celda);
    EXPECT_EQ(celda.Linea, NINGUNO);
    EXPECT_EQ(celda.Longitud, 255);
    EXPECT_EQ(celda.Posicion, -1);
    EXPECT_EQ(celda.Tamano, -1);
    EXPECT_EQ(celda.Desplazamiento, 0);
    EXPECT_EQ(celda.Conexion, NINGUNO);
    EXPECT_EQ(celda.Bloque, NINGUNO);
    EXPECT_EQ(celda.Inicio, -1);
    EXPECT_EQ(celda.NumSesion, -1);
    // Colour index 23 repeats index 0.
    EXPECT_EQ(ColorConex(23), ColorConex(0));
    EXPECT_EQ(ColorConex(24), 0xFF4040);
}
