/*
 * Tests for checking free texts, fixing and marking, removal in a cell with undo, the
 * effective-resource helpers, block starts and the lookup of free texts, on the tiny school.
 * TextosLibresValidados writes texts straight into TextosLibres and checks which ones
 * ValidarTextosLibres releases: texts outside the week, and texts whose owner is used by a session
 * in the same cell. Operaciones places rings a and b and leaves c unplaced in SetUp. Its table
 * cases then call each operation on a timetable, an entity, a day and a slot, and compare the
 * flags, starts, journal and counters.
 */
#include "soluciones/operaciones.h"
#include "motor/modelo.h"

#include "comun/escuela.h"
#include "motor/anillos.h"
#include "prueba_soluciones.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TextosLibresValidados : public PruebaSoluciones {
protected:
    // Puts a free text with one line at a cell, owned by the given teacher, group and room.
    static TTextoLibre &Poner(int n, int celda, int profe, int grupo = NINGUNO, int aula = NINGUNO)
    {
        // Writes the fields straight into the global array without going through the journal, and
        // gives the text a single "Guardia" line.
        TTextoLibre &t = TextosLibres[n];
        t.Inicio = static_cast<short>(celda);
        t.Profe = profe;
        t.Grupo = grupo;
        t.Aula = aula;
        std::strcpy(t.Texto[0], "Guardia");
        return t;
    }

    static bool Liberado(const TTextoLibre &t)
    {
        // A released text has its start set to LIBRE, every owner set to NINGUNO and an empty
        // first line.
        return t.Inicio == LIBRE && t.Profe == NINGUNO && t.Grupo == NINGUNO &&
               t.Aula == NINGUNO && t.Texto[0][0] == '\0';
    }
};

} // namespace

TEST_F(TextosLibresValidados, FueraDeLaSemanaSeLiberan)
{
    TTextoLibre &ultima = Poner(0, 59, escuela::ANA);      // the last cell of 5 x 6 hours
    // With 12 slots a day for 5 days, 60 is the first cell past the week, and -2 is before it.
    TTextoLibre &fuera = Poner(1, 60, escuela::ANA);
    TTextoLibre &negativa = Poner(2, -2, escuela::ANA);
    TTextoLibre &sinUsar = Poner(3, LIBRE, escuela::ANA);  // unused: left as it is
    ValidarTextosLibres();
    EXPECT_EQ(ultima.Inicio, 59);
    EXPECT_TRUE(Liberado(fuera));
    EXPECT_TRUE(Liberado(negativa));
    EXPECT_STREQ(sinUsar.Texto[0], "Guardia");
    // Releasing any text marks the solution as modified.
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(TextosLibresValidados, AlAcortarLaSemanaSeLiberanLosQueQuedanFuera)
{
    // Cell 36 begins day index 3 and cell 48 begins day index 4. With NumDias set to 4 the week
    // ends at 48, so only the second text is released.
    TTextoLibre &jueves = Poner(0, 36, escuela::EVA);
    TTextoLibre &viernes = Poner(1, 48, escuela::EVA);
    NumDias = 4;
    ValidarTextosLibres();
    EXPECT_EQ(jueves.Inicio, 36);
    EXPECT_TRUE(Liberado(viernes));
}

TEST_F(TextosLibresValidados, UnaSesionDeSuDuenoLoLibera)
{
    Puesta(EF1A, 10);    // EVA, 1A and GIM at cells 10 and 11
    Puesta(MAT1B, 20);   // ANA, 1B and AU2
    Puesta(EF1A, 30);
    QuitarAnillo(Puesta(EF1A, 40));   // a removal leaves EVA's cell 40 free again
    TTextoLibre &deProfe = Poner(0, 10, escuela::EVA);
    TTextoLibre &deGrupo = Poner(1, 20, NINGUNO, escuela::G1B);
    TTextoLibre &deAula = Poner(2, 30, NINGUNO, NINGUNO, escuela::GIM);
    TTextoLibre &deOtro = Poner(3, 10, escuela::ANA, escuela::G1B);   // EVA's session is not theirs
    TTextoLibre &libreAntes = Poner(4, 40, escuela::EVA);
    // Cleared so the check below shows that the releases themselves set the flag.
    SolucModificada = 0;
    ValidarTextosLibres();
    EXPECT_TRUE(Liberado(deProfe));
    EXPECT_TRUE(Liberado(deGrupo));
    EXPECT_TRUE(Liberado(deAula));
    EXPECT_EQ(deOtro.Inicio, 10);
    EXPECT_EQ(libreAntes.Inicio, 40);
    EXPECT_EQ(SolucModificada, 1);
    // A single undo restores both deProfe and deAula, so the releases of one check form one
    // journal operation.
    EXPECT_EQ(Diario.DeshacerUltima(), 1);   // the releases are journaled
    EXPECT_EQ(deProfe.Inicio, 10);
    EXPECT_STREQ(deAula.Texto[0], "Guardia");
}

TEST_F(TextosLibresValidados, SinNadaQueLiberarNoMarcaLaSolucion)
{
    // Owners that no session uses at cell 5: the text is kept and the solution is not marked.
    TTextoLibre &t = Poner(0, 5, escuela::ANA, escuela::G1A, escuela::AU1);
    ValidarTextosLibres();
    EXPECT_EQ(t.Inicio, 5);
    EXPECT_STREQ(t.Texto[0], "Guardia");
    EXPECT_EQ(SolucModificada, 0);
}

TEST_F(TextosLibresValidados, DuenosQueNoSonRegistrosYLaUltimaCeldaDeLaSemanaMayor)
{
    NumDias = 7;
    NumHoras = 20;
    TTextoLibre &indeterminado = Poner(0, 7, INDETERMINADO, INDETERMINADO, INDETERMINADO);
    // NumCeldasSemana follows the new size: 7 days of 20 two-slot hours.
    TTextoLibre &tras = Poner(1, NumCeldasSemana, escuela::ANA);
    ValidarTextosLibres();
    EXPECT_EQ(indeterminado.Inicio, 7);   // no record to look at: kept
    EXPECT_TRUE(Liberado(tras));          // cell 280 lies outside the week of 280 cells
}

// --- Fix, mark and remove ---------------------------------------------------------------------

namespace {

class Operaciones : public PruebaSoluciones {
protected:
    // Ring a: MAT 1A, two hours at Monday 0-1; ring b: LEN 1A at Monday 3; c: LEN 1B unplaced.
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        a = Puesta(MAT1A, Celda(0, 0), 2);
        b = Puesta(LEN1A, Celda(0, 3));
        c = Sesion(LEN1B);
    }
    static int Marcas(int s) { return Sesiones[s].Marcas; }
    // Sets the flags of the ring's first member, and of its next member when Siguiente points
    // elsewhere; a one-member ring points Siguiente at itself.
    static void MarcasAnillo(int s, int m)
    {
        Sesiones[s].Marcas = m;
        if (Sesiones[s].Siguiente != s) Sesiones[Sesiones[s].Siguiente].Marcas = m;
    }
    int a = -1, b = -1, c = -1;
};

using OpCelda = void (*)(TRecurso *, int, int, int);

// An operation applied veces times on a member's cell of a, with the flags of a, b and c before
// and after.
struct CasoMarcas {
    const char *nombre;
    OpCelda op;
    int veces;
    int a, b, c;            // flags before (a on both members)
    int ea, eb, ec;         // flags after
};

const CasoMarcas CasosMarcas[] = {
    {"fijar una marcada la deja fija y sin marca", AlternarFija, 1, 2, 0, 0, 1, 0, 0},
    {"fijar dos veces restaura", AlternarFija, 2, 0, 0, 0, 0, 0, 0},
    {"marcar una fija la deja marcada y sin fijar", AlternarMarcada, 1, 1, 0, 0, 2, 0, 0},
    {"marcar dos veces restaura", AlternarMarcada, 2, 4, 0, 0, 4, 0, 0},
    {"fijar conserva el bit de las comprobaciones", AlternarFija, 1, 4, 0, 0, 5, 0, 0},
    {"fijar todo desde una sin fijar desfija y desmarca el horario", FijarTodo, 1, 0, 1, 1, 0, 0, 1},
    {"fijar todo desde una fija", FijarTodo, 1, 5, 2, 0, 5, 1, 0},
    {"marcar todo desde una marcada", MarcarTodo, 1, 2, 1, 1, 2, 2, 1},
    {"fijar horario no toca las no colocadas", FijarHorario, 1, 1, 2, 2, 1, 1, 2},
    {"fijar horario desde una sin fijar", FijarHorario, 1, 0, 3, 1, 0, 0, 1},
};

} // namespace

TEST_F(Operaciones, FijarYMarcarSonGemelos)
{
    for (const CasoMarcas &k : CasosMarcas) {
        // Each case writes all the flags first, so the cases do not depend on the one before.
        MarcasAnillo(a, k.a);
        Sesiones[b].Marcas = k.b;
        Sesiones[c].Marcas = k.c;
        for (int i = 0; i < k.veces; ++i) k.op(Grupos, escuela::G1A, 0, 1);   // a member's cell
        EXPECT_EQ(Marcas(a), k.ea) << k.nombre;
        EXPECT_EQ(Marcas(a + 1), k.ea) << k.nombre;
        EXPECT_EQ(Marcas(b), k.eb) << k.nombre;
        EXPECT_EQ(Marcas(c), k.ec) << k.nombre;
    }
}

TEST_F(Operaciones, UnaCeldaVaciaOFueraDeLaSemanaNoHaceNada)
{
    const Foto antes = Fotografiar();
    struct {
        TRecurso *arr;
        int slot, dia, media;
    } celdas[] = {{Grupos, escuela::G1A, 0, 4}, {Grupos, escuela::G1A, 5, 0}, {Grupos, escuela::G1A, 0, 12},
                  {Grupos, 1000, 0, 0},           {Grupos, -1, 0, 0},           {nullptr, 0, 0, 0},
                  {Profes, escuela::ANA, -1, 0}};
    for (const auto &k : celdas)
        for (OpCelda op : {AlternarFija, AlternarMarcada, FijarTodo, MarcarTodo, FijarHorario, QuitarEnCelda})
            op(k.arr, k.slot, k.dia, k.media);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
}

TEST_F(Operaciones, QuitarEnCeldaQuitaLaSesionAntesQueElTexto)
{
    MarcasAnillo(a, 1);
    TTextoLibre &t = Texto(0, Celda(0, 0), NINGUNO, escuela::G1A);
    SolucModificada = 0;
    // The first removal takes the session and clears its fixed flag on both members. The text in
    // the same cell stays.
    QuitarEnCelda(Grupos, escuela::G1A, 0, 0);
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[a + 1].Inicio, LIBRE);
    EXPECT_EQ(Marcas(a), 0);
    EXPECT_EQ(Marcas(a + 1), 0);
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(t.Inicio, Celda(0, 0));   // the text stays

    SolucModificada = 0;
    QuitarEnCelda(Grupos, escuela::G1A, 0, 0);   // now the text goes, the solution is not marked
    EXPECT_EQ(t.Inicio, LIBRE);
    EXPECT_EQ(t.Texto[0][0], '\0');
    EXPECT_EQ(SolucModificada, 0);
}

// Each of the three removals is one journal operation. Three undos return 1, a fourth on the empty
// journal returns -1, and the snapshot matches again.
TEST_F(Operaciones, DeshacerUnaQuitadaLaDevuelveEntera)
{
    MarcasAnillo(a, 2);
    Texto(0, Celda(0, 3), escuela::LUIS);
    const Foto antes = Fotografiar();
    QuitarEnCelda(Profes, escuela::ANA, 0, 1);      // a, from its second member
    QuitarEnCelda(Profes, escuela::LUIS, 0, 6);     // b
    QuitarEnCelda(Profes, escuela::LUIS, 0, 6);     // the text under it
    EXPECT_EQ(Diario.NumOperaciones(), 3u);
    EXPECT_FALSE(Fotografiar() == antes);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Diario.DeshacerUltima(), 1);
    EXPECT_EQ(Diario.DeshacerUltima(), -1);
    EXPECT_TRUE(Fotografiar() == antes);
}

namespace {

// A '*' teacher ring (ING 1A) with EVA chosen.
struct CasoContador {
    const char *nombre;
    int horas;           // members of one line in the ring
    int antes;           // EVA's counter before
    bool otraColocada;   // another session of the line keeps EVA, outside the ring
    int despues;
};

// For example, a ring of two ING 1A members lowers EVA's counter from 2 to 1, only once for the
// line. Another placed session of the line with EVA keeps the counter at 1.
const CasoContador CasosContador[] = {
    {"una sesion baja uno", 1, 1, false, 0},
    {"nunca por debajo de 0", 1, 0, false, 0},
    {"un anillo de dos miembros de una linea baja una vez", 2, 2, false, 1},
    {"otra sesion colocada de la linea con el mismo profesor lo mantiene", 1, 1, true, 1},
};

} // namespace

TEST_F(Operaciones, QuitarEnCeldaBajaElContadorDelProfesorElegidoUnaVezPorLinea)
{
    for (const CasoContador &k : CasosContador) {
        const int s = Sesion(ING1A, k.horas);
        // Every member chooses EVA, so the removal concerns her counter.
        for (int h = 0; h < k.horas; ++h) Sesiones[s + h].ProfeElegido = escuela::EVA;
        ASSERT_EQ(ColocarAnillo(s, Celda(1, 0)), 1) << k.nombre;
        int otra = -1;
        if (k.otraColocada) {
            otra = Sesion(ING1A);
            Sesiones[otra].ProfeElegido = escuela::EVA;
            ASSERT_EQ(ColocarAnillo(otra, Celda(2, 0)), 1);
        }
        AsigProfs[0].GruposDados[0] = static_cast<unsigned char>(k.antes);
        QuitarEnCelda(Profes, escuela::EVA, 1, 0);
        EXPECT_EQ(AsigProfs[0].GruposDados[0], k.despues) << k.nombre;
        // The ring was removed by QuitarEnCelda; the extra session is removed here, so the next
        // case finds Tuesday and Wednesday free.
        if (otra >= 0) QuitarAnillo(otra);
    }
}

TEST_F(Operaciones, RecursosEfectivosRespondenMenosUnoSinNinguno)
{
    TSesion s{};
    struct {
        int profe, elegido, reasig, esperado;
    } profes[] = {{1, NINGUNO, NINGUNO, 1},          {1, 2, 0, 0},
                  {INDETERMINADO, 2, NINGUNO, 2},    {INDETERMINADO, NINGUNO, NINGUNO, -1},
                  {NINGUNO, NINGUNO, NINGUNO, -1},   {NINGUNO, 2, NINGUNO, -1},
                  {INDETERMINADO, INDETERMINADO, NINGUNO, -1}};
    for (const auto &k : profes) {
        s.Profe = k.profe;
        s.ProfeElegido = k.elegido;
        s.ProfeReasig = k.reasig;
        s.Aula = k.profe;
        s.AulaElegida = k.elegido;
        s.AulaReasig = k.reasig;
        EXPECT_EQ(ProfEfectivo(s), k.esperado) << k.profe << "," << k.elegido << "," << k.reasig;
        EXPECT_EQ(AulaEfectiva(s), k.esperado);
    }
    // A group uses its reassignment when there is one, and the plain group otherwise; -1 when both
    // are NINGUNO.
    s.Grupo = NINGUNO;
    s.GrupoReasig = NINGUNO;
    EXPECT_EQ(GrupEfectivo(s), -1);
    s.Grupo = 1;
    EXPECT_EQ(GrupEfectivo(s), 1);
    s.GrupoReasig = 0;
    EXPECT_EQ(GrupEfectivo(s), 0);
}

TEST_F(Operaciones, InicioBloqueSaltaLasSesionesConectadasDeLaMismaCelda)
{
    // A ring of the connection (EF 1A and ING 1B) placed at Tuesday 0.
    const int r = Anillo({{EF1A, 4}, {ING1B, 4}});
    ASSERT_EQ(ColocarAnillo(r, Celda(1, 0)), 1);
    // Index 0 gives -1 and a negative index comes back as it is. For a session the tests expect
    // the index just before its block's first session: b - 1 alone, r - 1 for either connected
    // member in the same cell.
    EXPECT_EQ(InicioBloque(0), -1);
    EXPECT_EQ(InicioBloque(-3), -3);
    EXPECT_EQ(InicioBloque(b), b - 1);      // no connection
    EXPECT_EQ(InicioBloque(r + 1), r - 1);  // both members share the connection and the cell
    EXPECT_EQ(InicioBloque(r), r - 1);
}

TEST_F(Operaciones, TextosLibresPorCeldaYHuecoNuevo)
{
    Texto(3, Celda(0, 2), escuela::ANA, escuela::G1B);
    // A text is found through any of its owners at its own slot (C(0,2) is slot 4), but not at
    // slot 5, not for another group and not with a null timetable.
    EXPECT_EQ(BuscarTextoEnCelda(0, 4, Profes, escuela::ANA), 3);
    EXPECT_EQ(BuscarTextoEnCelda(0, 4, Grupos, escuela::G1B), 3);
    EXPECT_EQ(BuscarTextoEnCelda(0, 4, Grupos, escuela::G1A), -1);
    EXPECT_EQ(BuscarTextoEnCelda(0, 5, Profes, escuela::ANA), -1);
    EXPECT_EQ(BuscarTextoEnCelda(0, 4, nullptr, 0), -1);

    Texto(0, Celda(1, 0), escuela::ANA);
    TTextoLibre &vacio = Texto(1, Celda(1, 1), escuela::ANA, NINGUNO, NINGUNO, "");
    // Text 1 has five empty lines, so it counts as free: it is reset and returned, while text 0 is
    // in use.
    EXPECT_EQ(NuevoTextoLibre(), 1);   // five empty lines: free
    EXPECT_EQ(vacio.Inicio, LIBRE);
    EXPECT_EQ(vacio.Profe, NINGUNO);
    for (int n = 0; n < MaxTextosLibres; ++n) Texto(n, Celda(2, 0), escuela::EVA);
    // With every text placed, no new one is available, and the starts are freed again afterwards.
    EXPECT_EQ(NuevoTextoLibre(), -1);
    for (int n = 0; n < MaxTextosLibres; ++n) TextosLibres[n].Inicio = LIBRE;
}
