#include "motor/anillos.h"
#include "motor/combinaciones.h"
#include "prueba_soluciones.h"
#include "soluciones/cambios.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace escuela;

class Cambios : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        std::strcpy(NombresDias[0], "LUNES");
        std::strcpy(NombresDias[1], "MARTES");
        CombinacionActual = 0;
    }
    // Appends a move to row fila and counts it.
    static void Mover(int fila, int sesion, int destino, int origen)
    {
        TCombinacion &c = Combinaciones[fila];
        c.Movimientos[c.NumMovimientos++] = {sesion, destino, origen};
        if (fila < CombManual) NumCombinaciones = std::max(NumCombinaciones, fila + 1);
    }
};

// One grid row per member that starts its block, with the resources shown, the length, the type,
// the connection and the day and hour of both ends.
TEST_F(Cambios, FilasDeLaRejilla)
{
    const int mat = Sesion(MAT1A, 2);                       // two members, one block of 2 hours
    const int ef = Anillo({{EF1A, 4}, {ING1B, 4}}, 'B');    // a connection ring of two
    Mover(0, mat, Celda(1, 0), Celda(0, 2));
    Mover(0, ef, Celda(0, 4), -1);
    const std::vector<TFilaCambios> filas = FilasCambios(0);
    ASSERT_EQ(filas.size(), 3u);
    const TFilaCambios esperadas[] = {
        {"  1", "MAT", "1A", "ANA", "AU1", "2.0", "T", "", "LUNES(3.0)", "MARTES(1.0)"},
        {"  2", "EF", "1A", "EVA", "GIM", "2.0", "B", "1", "", "LUNES(5.0)"},
        {"  3", "ING", "1B", "LUIS", "AU2", "2.0", "B", "1", "", "LUNES(5.0)"},
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(filas[i], esperadas[i]) << "fila " << i;
    (void)ef;
}

// What is passed over: free-text moves, sessions and cells outside their ranges, and everything
// after a move of session -1 or past the move count.
TEST_F(Cambios, MovimientosQueNoSeMuestran)
{
    const int s = Sesion(LEN1A);
    struct Caso {
        const char *nombre;
        TMovimiento mov;
        bool mostrado;
    } casos[] = {
        {"valido", {s, Celda(0, 1), -1}, true},
        {"texto libre", {20000, Celda(0, 1), -1}, false},
        {"sesion negativa", {-5, Celda(0, 1), -1}, false},
        {"sesion tras la ultima", {s + 1, Celda(0, 1), -1}, false},
        {"destino fuera de la semana", {s, NumDias * NumHoras * 2, -1}, false},
        {"origen negativo raro", {s, Celda(0, 1), -7}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        LimpiarCombinaciones(0);
        Combinaciones[0].Movimientos[0] = c.mov;
        Combinaciones[0].NumMovimientos = 1;
        NumCombinaciones = 1;
        EXPECT_EQ(FilasCambios(0).size(), c.mostrado ? 1u : 0u);
        EXPECT_EQ(RecursosTocados(0).profes.size(), c.mostrado ? 1u : 0u);
    }
    LimpiarCombinaciones(0);
    Mover(0, -1, -1, -1);
    Mover(0, s, Celda(0, 1), -1);
    EXPECT_TRUE(FilasCambios(0).empty()) << "a move of session -1 ends the row";
    Combinaciones[1].Movimientos[0] = {s, Celda(0, 1), -1};
    Combinaciones[1].NumMovimientos = 0;
    EXPECT_TRUE(FilasCambios(1).empty()) << "only the counted moves are read";
    Combinaciones[1].NumMovimientos = 5000;
    EXPECT_EQ(FilasCambios(1).size(), 1u) << "a count past the row is cut to the row";
    EXPECT_TRUE(FilasCambios(-1).empty());
    EXPECT_TRUE(FilasCambios(NumFilasCombinacion).empty());
}

// The valuation labels; the gaps per teacher read 0.00 without teachers.
TEST_F(Cambios, Valoracion)
{
    TCombinacion &c = Combinaciones[0];
    c.ValTotal = 12.25f;
    c.ValHuecos = 3.0f;
    c.ValProhib = 1.0f;
    c.ValPrefer = 2.5f;
    c.ValPonder = 4.0f;
    c.ValAlter = 0.5f;
    TValoracionCambios v = ValoracionCambios(0);
    EXPECT_EQ(v.valor, "12.2");
    EXPECT_EQ(v.huecos, "3.0");
    EXPECT_EQ(v.media, "1.00");   // three teachers
    EXPECT_EQ(v.xp, "1.0");
    EXPECT_EQ(v.pp, "2.5");
    EXPECT_EQ(v.ponder, "4.0");
    EXPECT_EQ(v.alter, "0.5");
    NumProfes = 0;
    EXPECT_EQ(ValoracionCambios(0).media, "0.00");
}

// The browse never leaves 0 .. NumCombinaciones - 1, and stays at 0 with no proposal.
TEST_F(Cambios, HojeoDentroDeLasPropuestas)
{
    struct Caso {
        int num, desde;
        Hojeo paso;
        int hasta;
    } casos[] = {
        {3, 0, Hojeo::Siguiente, 1}, {3, 1, Hojeo::Siguiente, 2}, {3, 2, Hojeo::Siguiente, 2},
        {3, 0, Hojeo::Anterior, 0},  {3, 2, Hojeo::Anterior, 1},  {3, 1, Hojeo::Primera, 0},
        {3, 0, Hojeo::Ultima, 2},    {0, 0, Hojeo::Siguiente, 0}, {0, 0, Hojeo::Ultima, 0},
        {3, 200, Hojeo::Anterior, 1},  // from the manual row, back inside the proposals
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.num << " " << c.desde << " " << static_cast<int>(c.paso));
        NumCombinaciones = c.num;
        CombinacionActual = c.desde;
        HojearCombinaciones(c.paso);
        EXPECT_EQ(CombinacionActual, c.hasta);
    }
}

// The answer the run receives for each way the dialog closes.
TEST_F(Cambios, RespuestaSegunElResultado)
{
    CombinacionActual = 1;
    const std::pair<int, int> casos[] = {{1, 1}, {7, -1}, {2, -1}, {3, -2}, {0, -1}, {8, -1}, {5, -1}};
    for (auto [modal, respuesta] : casos) EXPECT_EQ(RespuestaCambios(modal), respuesta) << modal;
}

// The touched teachers, groups and rooms: effective resources, slot order, each once.
TEST_F(Cambios, RecursosTocadosEnOrden)
{
    const int ing = Sesion(ING1B);     // LUIS 1B AU2
    const int mat = Sesion(MAT1A);     // ANA 1A AU1
    const int len = Sesion(LEN1A);     // LUIS 1A AU1
    Sesiones[len].AulaReasig = GIM;
    Mover(0, ing, Celda(0, 0), -1);
    Mover(0, mat, Celda(0, 1), -1);
    Mover(0, len, Celda(0, 2), -1);
    const TRecursosTocados t = RecursosTocados(0);
    EXPECT_EQ(t.profes, (std::vector<int>{ANA, LUIS}));
    EXPECT_EQ(t.grupos, (std::vector<int>{G1A, G1B}));
    EXPECT_EQ(t.aulas, (std::vector<int>{AU1, AU2, GIM}));
}

// SesionEnCeldaCambio on a hand-made row: a session leaving one cell for another, and a second
// arriving where the first leaves. The colours follow.
TEST_F(Cambios, SesionYColorEnCadaCelda)
{
    const int a = Puesta(LEN1A, Celda(0, 0));          // LUIS
    const int b = Puesta(ING1B, Celda(0, 3));          // LUIS
    Mover(0, a, Celda(0, 2), Celda(0, 0));
    Mover(0, b, Celda(0, 0), Celda(0, 3));
    struct Caso {
        int celda, sesion;
        ColorCambio color;
    } casos[] = {
        {Celda(0, 0), b, ColorCambio::Ambos},
        {Celda(0, 2), a, ColorCambio::Destino},
        {Celda(0, 3), -2, ColorCambio::Origen},
        {Celda(0, 1), -1, ColorCambio::Ninguno},
        {Celda(1, 0), -1, ColorCambio::Ninguno},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.celda);
        EXPECT_EQ(SesionEnCeldaCambio(Profes, LUIS, c.celda), c.sesion);
        EXPECT_EQ(ColorCeldaCambio(0, Profes, LUIS, c.celda), c.color);
    }
    // Other entities are not concerned; neither is another row.
    EXPECT_EQ(SesionEnCeldaCambio(Profes, ANA, Celda(0, 0)), -1);
    EXPECT_EQ(SesionEnCeldaCambio(Grupos, G1B, Celda(0, 0)), b);
    EXPECT_EQ(SesionEnCeldaCambio(Grupos, G1A, Celda(0, 0)), -2);
    CombinacionActual = 1;
    EXPECT_EQ(SesionEnCeldaCambio(Profes, LUIS, Celda(0, 0)), -1);
}

// A moved block covers every cell of it: a two-hour session of two members, and a member whose own
// length is two hours.
TEST_F(Cambios, UnBloqueCubreTodasSusCeldas)
{
    const int dos = Sesion(MAT1A, 2);
    const int largo = Anillo({{LEN1A, 4}});
    Mover(0, dos, Celda(1, 0), -1);
    Mover(0, largo, Celda(1, 3), -1);
    for (int h : {0, 1, 3, 4}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(ColorCeldaCambio(0, Grupos, G1A, Celda(1, h)), ColorCambio::Destino);
        EXPECT_GE(SesionEnCeldaCambio(Grupos, G1A, Celda(1, h)), 0);
    }
    EXPECT_EQ(ColorCeldaCambio(0, Grupos, G1A, Celda(1, 2)), ColorCambio::Ninguno);
    EXPECT_EQ(ColorCeldaCambio(0, Grupos, G1A, Celda(1, 5)), ColorCambio::Ninguno);
}

// Saving while a move is half done: the action sees the solution before the move, and the move
// then goes on with its journal intact (undoing it still brings the ring back).
TEST_F(Cambios, SolucionAnteriorDuranteUnaOperacion)
{
    const int s = Puesta(MAT1A, Celda(0, 1));
    Diario.Vaciar();
    const Foto antes = Fotografiar();
    Foto vista;
    {
        TOperacionManual op;
        Diario.QuitarAnillo(s);
        Diario.ColocarAnillo(s, Celda(1, 2));
        Diario.QuitarAnillo(s);
        const Foto enMedio = Fotografiar();
        int inicioVisto = -99;
        Diario.ConSolucionAnterior([&] {
            vista = Fotografiar();
            inicioVisto = Sesiones[s].Inicio;
        });
        EXPECT_EQ(inicioVisto, Celda(0, 1));
        EXPECT_TRUE(Fotografiar() == enMedio);
        EXPECT_EQ(Sesiones[s].Inicio, LIBRE);
        Diario.ColocarAnillo(s, Celda(2, 0));
    }
    EXPECT_TRUE(vista == antes);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(2, 0));
    EXPECT_EQ(Diario.DeshacerUltima(), 1);
    EXPECT_TRUE(Fotografiar() == antes);
    // Without an open operation the action sees the solution as it is.
    int visto = -99;
    Diario.ConSolucionAnterior([&] { visto = Sesiones[s].Inicio; });
    EXPECT_EQ(visto, Celda(0, 1));
}

} // namespace
