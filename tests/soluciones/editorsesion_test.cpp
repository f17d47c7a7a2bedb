// The session editor's and panel's work on the solution: reassignment with its questions, the
// split into single units, the connection grid's size and cells, and the free texts.

#include "motor/anillos.h"
#include "motor/conexiones.h"
#include "soluciones/editorsesion.h"
#include "soluciones/prueba_soluciones.h"

#include <string>

using namespace escuela;

namespace {

// Each test builds its own sessions through the PruebaSoluciones helpers, calls one editor or
// panel function, and then checks the shared tables it changes: Sesiones, TextosLibres, the
// connection grid and the SolucModificada flag.
class EditorSesion : public PruebaSoluciones {
protected:
    // A ring of four unplaced one-hour members: S LEN 1A LUIS AU1 and M1 ING 1B LUIS AU2 in block
    // 7; M2 EF 1A EVA GIM in block 9; M3 LEN 1B LUIS AU* in block 10.
    int CuatroMiembros()
    {
        // Anillo returns the index of the first member, and the members follow it in the order
        // given, so s + k is S, M1, M2, M3 for k = 0..3.
        const int s = Anillo({{LEN1A}, {ING1B}, {EF1A}, {LEN1B}});
        // S and M1 share block 7, so a change that reaches "the block" touches just those two,
        // while M2 (block 9) and M3 (block 10) stand alone.
        const short bloques[] = {7, 7, 9, 10};
        for (int k = 0; k < 4; ++k) Sesiones[s + k].Bloque = bloques[k];
        return s;
    }
    // Only the first three texts vary between calls; the last three stay at S's own teacher, group
    // and room, so Cajas("LUIS") means "back to S's own teacher".
    static TCajasReasignacion Cajas(const char *prof = "LUIS", const char *grup = "1A", const char *aula = "AU1")
    {
        return {prof, grup, aula, "LUIS", "1A", "AU1"};
    }
};

// One row of the reassignment table: respuestas are the scripted answers, taken in order, to the
// questions the editor asks; preguntas is how many questions it must ask.
struct CasoReasignacion {
    const char *nombre;
    const char *prof, *grup, *aula;
    std::vector<int> respuestas;
    ResultadoReasignacion resultado;
    int preguntas;
    // Per member S, M1, M2, M3: the reassigned teacher, group and room afterwards.
    int profes[4], grupos[4], aulas[4];
};

// Short alias so that each row of the table fits on one line.
constexpr int N = NINGUNO;

} // namespace

TEST_F(EditorSesion, ReasignacionPorCasos)
{
    const CasoReasignacion casos[] = {
        // EVA teaches M2: one question; the teacher reaches the block only.
        {"profe del bloque", "EVA", "1A", "AU1", {IDYES}, ResultadoReasignacion::Aplicado, 1,
         {EVA, EVA, N, N}, {N, N, N, N}, {N, N, N, N}},
        // The room reaches every member with S's effective teacher (M3 is outside the block).
        {"aula del mismo profe", "LUIS", "1A", "GIM", {IDYES}, ResultadoReasignacion::Aplicado, 1,
         {N, N, N, N}, {N, N, N, N}, {GIM, GIM, N, GIM}},
        // 1B is M1's and M3's group: two questions, the second answered No stops the group.
        {"grupo parado", "LUIS", "1B", "GIM", {IDYES, IDNO}, ResultadoReasignacion::Detenido, 2,
         {N, N, N, N}, {N, N, N, N}, {N, N, N, N}},
        {"grupo aceptado", "LUIS", "1B", "AU1", {IDYES, IDYES}, ResultadoReasignacion::Aplicado, 2,
         {N, N, N, N}, {G1B, G1B, N, N}, {N, N, N, N}},
        // A text that is no abbreviation of the list changes nothing and asks nothing.
        {"desconocido", "ZZZ", "1A", "AU1", {}, ResultadoReasignacion::Aplicado, 0,
         {N, N, N, N}, {N, N, N, N}, {N, N, N, N}},
    };
    // Each case builds a fresh ring at new indices, so reassignments left by an earlier case never
    // show in this one.
    for (const CasoReasignacion &c : casos) {
        SCOPED_TRACE(c.nombre);
        UltimaSesion = -1;
        const int s = CuatroMiembros();
        // Answers the editor's questions from the case's script and records every question it
        // asks.
        MensajesGuionados mensajes({c.respuestas.begin(), c.respuestas.end()});
        EXPECT_EQ(ReasignarSesion(s, Cajas(c.prof, c.grup, c.aula)), c.resultado);
        // Counts the questions actually asked, so a case that stops early also shows that the
        // later questions were never reached.
        EXPECT_EQ(static_cast<int>(mensajes.preguntas.size()), c.preguntas);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Sesiones[s + k].ProfeReasig, c.profes[k]) << "miembro " << k;
            EXPECT_EQ(Sesiones[s + k].GrupoReasig, c.grupos[k]) << "miembro " << k;
            EXPECT_EQ(Sesiones[s + k].AulaReasig, c.aulas[k]) << "miembro " << k;
        }
    }
}

// A No to the first question must leave the earlier reassignment to ANA on both S and M1, not
// clear it. The question names EF of 1A because EVA already teaches M2.
TEST_F(EditorSesion, UnNoConservaLaReasignacionAnterior)
{
    const int s = CuatroMiembros();
    Sesiones[s].ProfeReasig = Sesiones[s + 1].ProfeReasig = ANA;
    MensajesGuionados mensajes({IDNO});
    EXPECT_EQ(ReasignarSesion(s, Cajas("EVA")), ResultadoReasignacion::Detenido);
    EXPECT_TRUE(mensajes.Pregunto("El profesor reasignado tiene EF del grupo 1A"));
    EXPECT_EQ(Sesiones[s].ProfeReasig, ANA);
    EXPECT_EQ(Sesiones[s + 1].ProfeReasig, ANA);
}

// Choosing S's own teacher clears S's reassignment only: M1 keeps ANA, and the solution still
// counts as modified.
TEST_F(EditorSesion, ElProfePropioQuitaSoloLaReasignacionDeLaSesion)
{
    const int s = CuatroMiembros();
    Sesiones[s].ProfeReasig = Sesiones[s + 1].ProfeReasig = ANA;
    SolucModificada = 0;
    EXPECT_EQ(ReasignarSesion(s, Cajas("LUIS")), ResultadoReasignacion::Aplicado);
    EXPECT_EQ(Sesiones[s].ProfeReasig, NINGUNO);
    EXPECT_EQ(Sesiones[s + 1].ProfeReasig, ANA);
    EXPECT_EQ(SolucModificada, 1);
}

// A session already placed in a cell gets no reassignment of any kind, and an index of -1 is
// refused the same way.
TEST_F(EditorSesion, UnaSesionColocadaNoSeReasigna)
{
    const int s = Puesta(LEN1A, Celda(0, 0));
    EXPECT_EQ(ReasignarSesion(s, Cajas("EVA", "1B", "GIM")), ResultadoReasignacion::NadaAplicado);
    EXPECT_EQ(Sesiones[s].ProfeReasig, NINGUNO);
    EXPECT_EQ(Sesiones[s].GrupoReasig, NINGUNO);
    EXPECT_EQ(Sesiones[s].AulaReasig, NINGUNO);
    EXPECT_EQ(ReasignarSesion(-1, Cajas()), ResultadoReasignacion::NadaAplicado);
}

// A duration that starts with a dot is emptied, and the type becomes "G" from the text " G  xyz".
// A null type text leaves both the type and a duration without a dot ("2") as they were.
TEST_F(EditorSesion, LaDescripcionTomaElTipoYPierdeLaDuracionConPunto)
{
    std::strcpy(DescSesionEditada.Duracion, ".2");
    std::strcpy(DescSesionEditada.Tipo, "T");
    const std::string tipo = " G  xyz";
    AjustarDescripcionReasignada(&tipo);
    EXPECT_STREQ(DescSesionEditada.Duracion, "");
    EXPECT_STREQ(DescSesionEditada.Tipo, "G");
    std::strcpy(DescSesionEditada.Duracion, "2");
    AjustarDescripcionReasignada(nullptr);
    EXPECT_STREQ(DescSesionEditada.Duracion, "2");
    EXPECT_STREQ(DescSesionEditada.Tipo, "G");
}

// --- Split ---------------------------------------------------------------------------------------

TEST_F(EditorSesion, DisgregarUnaSesionDeVariasHorasDejaCadaUnidadSola)
{
    // A one-hour session has nothing to split.
    const int uno = Sesion(LEN1A, 1);
    EXPECT_FALSE(PuedeDisgregar(uno));
    const int s = Puesta(MAT1A, Celda(1, 0), 3);
    ASSERT_TRUE(PuedeDisgregar(s));
    SolucModificada = 0;
    // The split is asked through s + 1, a middle member, yet it acts on the whole three-hour
    // session: every unit from s to s + 2 becomes a one-member ring with size 1, position 0 and no
    // block.
    ASSERT_TRUE(DisgregarSesion(s + 1));
    for (int k = s; k < s + 3; ++k) {
        EXPECT_EQ(Sesiones[k].Siguiente, k);
        EXPECT_EQ(Sesiones[k].Tamano, 1);
        EXPECT_EQ(Sesiones[k].Posicion, 0);
        EXPECT_EQ(Sesiones[k].Bloque, NINGUNO);
        EXPECT_EQ(Sesiones[k].Disgregada, 1);
        EXPECT_EQ(Sesiones[k].Inicio, Celda(1, k - s)) << "the units stay in their cells";
    }
    EXPECT_EQ(SolucModificada, 1);
    // After the split, s is a one-hour session, so it cannot be split again.
    EXPECT_FALSE(PuedeDisgregar(s));
}

TEST_F(EditorSesion, UnaConexionFlexibleNoSeDisgrega)
{
    const int s = Sesion(MAT1A, 2);
    // A flexible connection number on the members blocks the split, and the ring is left linked as
    // before (s still points to s + 1).
    Sesiones[s].NCONFLEX = Sesiones[s + 1].NCONFLEX = 3;
    EXPECT_FALSE(PuedeDisgregar(s));
    EXPECT_FALSE(DisgregarSesion(s));
    EXPECT_EQ(Sesiones[s].Siguiente, s + 1);
}

TEST_F(EditorSesion, DisgregarUnaConexionCierraCadaColumnaEnSuAnillo)
{
    // Connection 1: rows EF 1A and ING 1B, two columns of one two-hour block; one ring of four,
    // stored in an order other than columns, and a fifth member with no row.
    ASSERT_EQ(ReservarRejillaConex(ConexionEF, 2), 1);
    // Stored order: EF column 0, ING column 1, ING column 0, EF column 1, as the filas and
    // columnas arrays below assign them.
    const int s = Anillo({{EF1A, 2, 0, 0, 2}, {ING1B, 2, 0, 1, 2}, {ING1B, 2, 0, 0, 2}, {EF1A, 2, 0, 1, 2}});
    const unsigned char filas[] = {0, 1, 1, 0}, columnas[] = {0, 1, 0, 1};
    for (int k = 0; k < 4; ++k) {
        TSesion &m = Sesiones[s + k];
        m.NCON = ConexionEF;
        m.Bloque = 4;
        m.Fila = filas[k];
        m.Columna = columnas[k];
        // The grid cell of each member is given its line, a size of 2 and its position, so that
        // the grid agrees with the ring before the split.
        TCeldaConex *c = CeldaConex(ConexionEF, m.Fila, m.Columna);
        c->Linea = m.Linea;
        c->Tamano = 2;
        c->Posicion = m.Posicion;
    }
    // This member shares the connection but has no row or column, so the split must leave it out.
    const int suelta = Sesion(MAT1A);
    Sesiones[suelta].NCON = ConexionEF;
    Sesiones[suelta].Fila = Sesiones[suelta].Columna = SinFilaConex;
    ASSERT_EQ(ColocarAnillo(s, Celda(2, 0)), 1);
    // Each column becomes its own ring: column 0 links s and s + 2, and column 1 links s + 3 and s
    // + 1. Each grid cell's size drops to 1.
    ASSERT_TRUE(DisgregarSesion(s));
    EXPECT_EQ(Sesiones[s].Siguiente, s + 2);       // column 0: rows 0 and 1
    EXPECT_EQ(Sesiones[s + 2].Siguiente, s);
    EXPECT_EQ(Sesiones[s + 3].Siguiente, s + 1);   // column 1
    EXPECT_EQ(Sesiones[s + 1].Siguiente, s + 3);
    for (int k = 0; k < 4; ++k) {
        const TSesion &m = Sesiones[s + k];
        EXPECT_EQ(m.Tamano, 1);
        EXPECT_EQ(m.Disgregada, 1);
        EXPECT_EQ(CeldaConex(ConexionEF, m.Fila, m.Columna)->Tamano, 1);
        // RecorrerAnillo must come back to its start from every member, which holds only if each
        // new two-member ring is closed.
        EXPECT_TRUE(RecorrerAnillo(s + k, [](int) {}, UltimaSesion)) << "ring closed";
    }
    EXPECT_EQ(Sesiones[suelta].Siguiente, suelta);
    EXPECT_EQ(Sesiones[suelta].Disgregada, 0);
}

// --- Grid --------------------------------------------------------------------------------------------

TEST_F(EditorSesion, TamanoDeLaRejillaSinYConConexion)
{
    // Line 0: four hours; with half hours the units are halves.
    EXPECT_EQ(TamanoRejillaConex(MAT1A, NINGUNO).columnas, 4);
    // With no connection the grid has a single row; half hours double the four columns to 8.
    EXPECT_EQ(TamanoRejillaConex(MAT1A, NINGUNO).filas, 1);
    UsarMediasHoras = 1;
    EXPECT_EQ(TamanoRejillaConex(MAT1A, NINGUNO).columnas, 8);
    UsarMediasHoras = 0;
    ASSERT_EQ(ReservarRejillaConex(ConexionEF, 2), 1);
    // A grid reserved with 2 gives 3 rows and 1 column while no cell holds a line.
    TTamanoConex t = TamanoRejillaConex(EF1A, ConexionEF);
    EXPECT_FALSE(t.conLineas);
    EXPECT_EQ(t.columnas, 1);
    EXPECT_EQ(t.filas, 3);
    // A line placed in column 4 turns on conLineas and widens the grid to 5 columns.
    CeldaConex(ConexionEF, 1, 4)->Linea = ING1B;
    t = TamanoRejillaConex(EF1A, ConexionEF);
    EXPECT_TRUE(t.conLineas);
    EXPECT_EQ(t.columnas, 5);
}

TEST_F(EditorSesion, CeldasDeLaRejillaDeUnidades)
{
    // Every cell of a MAT line must take the subject's background colour, whether or not a session
    // fills it.
    NomAsigs[MAT].COLORFONDO = 0x0000FF;
    const int s = Sesion(MAT1A, 2);
    Sesion(LEN1A);
    const int suelta = Sesion(MAT1A);
    ASSERT_EQ(ColocarAnillo(suelta, Celda(3, 3)), 1);
    // Units of a line are counted across its sessions: the two-hour s covers units 0 and 1, so
    // unit 2 is suelta (LEN1A, another line, is skipped), and unit 3 has no session, giving -1.
    EXPECT_EQ(SesionContada(MAT1A, 2), suelta);
    EXPECT_EQ(SesionContada(MAT1A, 3), -1);
    const struct {
        int col;
        bool ensanchar, colocada;
    } casos[] = {{0, true, false}, {1, false, false}, {2, false, true}, {5, false, false}};
    for (const auto &c : casos) {
        const TPinturaConex p = PinturaCeldaConex(s, NINGUNO, c.col, 0);
        EXPECT_EQ(p.color, 0x0000FFu) << c.col;
        EXPECT_EQ(p.ensanchar, c.ensanchar) << c.col;
        EXPECT_EQ(p.colocada, c.colocada) << c.col;
    }
    // With no session (index -1), the cell is painted white.
    EXPECT_EQ(PinturaCeldaConex(-1, NINGUNO, 0, 0).color, 0xFFFFFFu);
}

// --- Free texts ----------------------------------------------------------------------------------------

TEST_F(EditorSesion, GuardarUnTextoConDuenos)
{
    Puesta(LEN1A, Celda(0, 0));
    const int celda = Celda(0, 1);
    TTextoEscrito e;
    // The first line is too long for its field and is kept to its first 25 characters, as the
    // check below shows.
    e.lineas = {"Guardia de patio con una l\xEDnea larga de m\xE1s", "B", "", "", ""};
    e.prof = "LUIS";
    SolucModificada = 0;
    // -1 asks for a new slot; the call returns the slot it used. LUIS is busy at Celda(0, 0) but
    // not at Celda(0, 1), so the save succeeds.
    const int t = GuardarTextoLibre(-1, celda, e);
    ASSERT_GE(t, 0);
    EXPECT_EQ(TextosLibres[t].Inicio, celda);
    EXPECT_EQ(TextosLibres[t].Profe, LUIS);
    EXPECT_EQ(TextosLibres[t].Grupo, NINGUNO);
    EXPECT_EQ(std::string(TextosLibres[t].Texto[0]), "Guardia de patio con una ");
    EXPECT_STREQ(TextosLibres[t].Texto[1], "B");
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(EditorSesion, DuenosDesconocidosUOcupadosNoGuardanNada)
{
    Puesta(LEN1A, Celda(0, 0));
    Texto(5, Celda(2, 2), EVA);
    // The snapshot is taken after text 5 exists, so every failing case must leave the tables
    // exactly as they are here.
    const Foto antes = Fotografiar();
    const struct {
        const char *prof, *grup, *aula, *mensaje;
    } casos[] = {
        {"ZZ", "", "", "Profesor desconocido"},
        {"", "1*", "", "Grupo desconocido"},
        {"", "", "QQ", "Aula desconocido"},
        {"LUIS", "", "", "El profesor tiene la celda ocupada"},
        {"", "1A", "", "El grupo tiene la celda ocupada"},
        {"EVA", "", "AU1", "El aula tiene la celda ocupada"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        MensajesGuionados mensajes;
        TTextoEscrito e;
        e.lineas[0] = "X";
        e.prof = c.prof;
        e.grup = c.grup;
        e.aula = c.aula;
        // Every case edits text 5 but moves it to Celda(0, 0), where LEN1A (LUIS, 1A, AU1) is
        // placed. Unknown names and owners already busy in that cell both refuse the save with -1.
        EXPECT_EQ(GuardarTextoLibre(5, Celda(0, 0), e), -1);
        // ASSERT rather than EXPECT, so that preguntas[0] below is read only when a message
        // exists.
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_TRUE(mensajes.Pregunto(c.mensaje));
        EXPECT_EQ(mensajes.preguntas[0].flags, MB_OK | MB_ICONSTOP);
        EXPECT_TRUE(Fotografiar() == antes);
    }
}

TEST_F(EditorSesion, SinDuenosElTextoSeBorraYQuitarloSoloQuitaElTexto)
{
    const int s = Puesta(LEN1A, Celda(0, 0));
    Texto(3, Celda(0, 0), LUIS);
    TTextoEscrito e;
    e.lineas[0] = "Otra";
    // A text with no teacher, group or room is erased rather than saved: slot 3 is freed and its
    // index is returned.
    EXPECT_EQ(GuardarTextoLibre(3, Celda(0, 0), e), 3);
    EXPECT_EQ(TextosLibres[3].Inicio, LIBRE);
    EXPECT_EQ(TextosLibres[3].Profe, NINGUNO);
    EXPECT_STREQ(TextosLibres[3].Texto[0], "");
    Texto(4, Celda(0, 0), LUIS);
    EXPECT_TRUE(QuitarTextoLibre(4));
    EXPECT_EQ(TextosLibres[4].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(0, 0)) << "the session beside it stays";
    // A second removal of the same slot fails, because the slot is already free.
    EXPECT_FALSE(QuitarTextoLibre(4));
}

TEST_F(EditorSesion, SinHuecoLibreElAvisoDelLimite)
{
    // Filling every slot leaves no free one for the new text.
    for (int i = 0; i < MaxTextosLibres; ++i) Texto(i, Celda(4, 5), NINGUNO, G1B);
    MensajesGuionados mensajes;
    TTextoEscrito e;
    e.prof = "ANA";
    EXPECT_EQ(GuardarTextoLibre(-1, Celda(0, 0), e), -1);
    // The refusal's message must contain the text "(3000)".
    EXPECT_TRUE(mensajes.Pregunto("(3000)"));
    // Frees every slot again before the test ends.
    for (int i = 0; i < MaxTextosLibres; ++i) TextosLibres[i].Inicio = LIBRE;
}
