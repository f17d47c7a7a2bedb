/*
 * These tests check how a session or a free text is scored for a start cell. The score packs
 * problem flags times 256 plus the number of rings in the way, and the rings met are written to a
 * list whose extra last slot must stay untouched. Room choice for sessions whose room is given by
 * a pattern goes through a scripted selector (SelecAulaGuionada), which can be removed to show the
 * refusal when none is installed. A table of cell marks and line codes fixes which condition
 * result wins when several apply.
 */
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "prueba_soluciones.h"
#include "soluciones/evaluacion.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// lista_ and aulas_ persist across the calls in one test, so Evaluar refills the list with -1 each
// time.
class Evaluacion : public PruebaSoluciones {
protected:
    // The result of evaluating the first member of ring s at inicio, with a fresh list.
    int Evaluar(int s, int inicio)
    {
        for (int &d : lista_) d = -1;
        return EvaluarCeldaSesion(Sesiones[s], inicio, lista_);
    }
    // One slot more than MaxConflictos: it stays -1 (or a set guard value) unless something writes
    // past the end.
    int lista_[MaxConflictos + 1];
    // Built at construction so every test has a room selector unless it calls reset().
    std::optional<SelecAulaGuionada> aulas_{std::in_place};
};

// One scoring case: preparar fills the timetable, then returns the ring to score and its start
// cell.
struct CasoEvaluacion {
    const char *nombre;
    // Builds the timetable and answers the ring to evaluate and its start cell.
    std::function<std::pair<int, int>(Evaluacion &)> preparar;
    int esperado;
};

// Packs flags above the ring count, e.g. F(0, 2) = 2 and F(1, 3) = 259.
int F(int flags, int anillos = 0) { return flags * 256 + anillos; }

} // namespace

// The cases need the fixture's builders: they run inside a test body.
TEST_F(Evaluacion, CasosDeUnaCelda)
{
    // Shorthand for Celda inside the table.
    auto C = [](int d, int h) { return Celda(d, h); };
    const CasoEvaluacion casos[] = {
        {"una hora a la ultima hora del dia cabe",
         [&](Evaluacion &) { return std::pair{Sesion(MAT1A), C(0, 5)}; }, 0},
        {"en la ultima media hora sin medias horas se sale del dia",
         [&](Evaluacion &) { return std::pair{Sesion(MAT1A), C(0, 5) + 1}; }, F(ProblemaNoCabe)},
        {"una sesion fija del profesor: 1024 mas lo hallado antes, sin anillos",
         [&](Evaluacion &) {
             // The fixed MAT1B where the new session goes adds the fixed flag and is not counted
             // among the rings.
             Puesta(MAT1A, C(0, 0));
             Sesiones[Puesta(MAT1B, C(0, 3))].Marcas = MarcaFija;
             return std::pair{Sesion(MAT1A), C(0, 3)};
         },
         F(ProblemaYaExiste | ProblemaFija)},
        {"dos anillos en el camino, uno de ellos en dos celdas",
         [&](Evaluacion &) {
             // LEN1A fills hours 0 and 1 of day 2, and MAT1B is at hour 1. A two-hour MAT1A at
             // hour 0 meets LEN twice and MAT1B once, yet the count is 2 rings: one ring in two
             // cells counts once.
             Puesta(LEN1A, C(2, 0), 2);
             Puesta(MAT1B, C(2, 1));
             return std::pair{Sesion(MAT1A, 2), C(2, 0)};
         },
         F(0, 2)},
        {"tipo B junto a otra B de la misma asignatura: sin aviso",
         [&](Evaluacion &) {
             Puesta(MAT1A, C(3, 0), 1, 'B');
             return std::pair{Sesion(MAT1A, 1, 'B'), C(3, 2)};
         },
         0},
        {"tipo T junto a una B de la misma asignatura: ya existe",
         [&](Evaluacion &) {
             Puesta(MAT1A, C(3, 0), 1, 'B');
             return std::pair{Sesion(MAT1A), C(3, 2)};
         },
         F(ProblemaYaExiste)},
        {"tipo G nunca da ya existe",
         [&](Evaluacion &) {
             Puesta(MAT1A, C(3, 0));
             return std::pair{Sesion(MAT1A, 1, 'G'), C(3, 2)};
         },
         0},
        {"cortes a las 3 y las 5: dos horas desde la media 5 cruzan el corte",
         [&](Evaluacion &) {
             // Cuts at hours 3 and 5 of each day; the start is the half-hour offset 5 of day 1.
             Cortes[0] = 3;
             Cortes[1] = 5;
             return std::pair{Sesion(MAT1A, 2), C(1, 0) + 5};
         },
         F(ProblemaCorte)},
        {"cortes a las 3 y las 5: una sesion mas larga que cada parte no avisa",
         [&](Evaluacion &) {
             Cortes[0] = 3;
             Cortes[1] = 5;
             // Four hours are longer than each part between the cuts, so no cut warning is given.
             return std::pair{Sesion(MAT1A, 4), C(1, 0)};
         },
         0},
        {"horas del dia: 3 + 2 - 1 no pasa de 4",
         [&](Evaluacion &) {
             // ANA's limit is 4 hours a day, with three MAT1B already placed on day 4 at hours 0
             // to 2.
             Profes[escuela::ANA].MAXHDIA = 4;
             for (int h : {0, 1, 2}) Puesta(MAT1B, C(4, h));
             // At hour 2 the new session overlaps one of the three, which would be moved: one
             // ring, and 3 + 2 - 1 = 4 stays within the limit.
             return std::pair{Sesion(MAT1A, 2), C(4, 2)};
         },
         F(0, 1)},
        {"horas del dia: 3 + 2 sin desplazar pasa de 4",
         [&](Evaluacion &) {
             Profes[escuela::ANA].MAXHDIA = 4;
             for (int h : {0, 1, 2}) Puesta(MAT1B, C(4, h));
             // At hour 3 nothing overlaps, so 3 + 2 = 5 exceeds 4.
             return std::pair{Sesion(MAT1A, 2), C(4, 3)};
         },
         F(ProblemaHorasProf)},
        {"horas del dia: tipo G no cuenta",
         [&](Evaluacion &) {
             Profes[escuela::ANA].MAXHDIA = 4;
             for (int h : {0, 1, 2}) Puesta(MAT1B, C(4, h));
             return std::pair{Sesion(MAT1A, 2, 'G'), C(4, 3)};
         },
         0},
        {"aula por patron con la elegida libre: sin dialogo",
         [&](Evaluacion &) {
             const int s = Sesion(LEN1B);
             // The chosen room AU1 is free at that cell, so no dialog opens.
             Sesiones[s].AulaElegida = escuela::AU1;
             return std::pair{s, C(1, 0)};
         },
         0},
    };
    for (const CasoEvaluacion &k : casos) {
        // The cases share one test body, so each one resets the fixture around itself; preparar
        // runs after SetUp and builds on fresh state.
        SetUp();
        const auto [s, inicio] = k.preparar(*this);
        EXPECT_EQ(Evaluar(s, inicio), k.esperado) << k.nombre;
        // None of these cases may open the room dialog or write into the guard slot.
        EXPECT_TRUE(aulas_->dialogos.empty()) << k.nombre;
        EXPECT_EQ(lista_[MaxConflictos], -1) << k.nombre;
        TearDown();
    }
}

TEST_F(Evaluacion, AulaPorPatronSinNingunaLibreSoloOfreceCancelar)
{
    // EVA's MAT 2A in AU2 and MAT1A in AU1 at the same cell leave no pattern room free for LEN.
    escuela::NuevoGrupo("2A", "ESO", "2", "A");
    const int mat2a = escuela::NuevaLinea("MAT", "2A", "EVA", "AU2", "1", "1");
    Puesta(MAT1A, Celda(1, 0));
    Puesta(mat2a, Celda(1, 0));
    const int s = Sesion(LEN1B);
    EXPECT_EQ(Evaluar(s, Celda(1, 0)), F(ProblemaNoCabe));
    ASSERT_EQ(aulas_->dialogos.size(), 1u);
    const TVistaSelecAula &d = aulas_->dialogos[0];
    EXPECT_EQ(d.labAulaActual, "La asignatura LEN no tiene aula:\n");
    EXPECT_EQ(d.labAulasDisp, "A esa hora, no hay aula disponible para la asignatura LEN");
    EXPECT_FALSE(d.conAulas);
    EXPECT_TRUE(d.aulas.empty());
    // With no room to offer, the dialog can only cancel, the cell is refused, and the chosen room
    // stays NINGUNO.
    EXPECT_EQ(Sesiones[s].AulaElegida, NINGUNO);
}

TEST_F(Evaluacion, AulaPorPatronOcupadaOfreceLasLibresYTomaLaElegida)
{
    Puesta(MAT1A, Celda(1, 0));   // AU1
    const int s = Sesion(LEN1B);
    Sesiones[s].AulaElegida = escuela::AU1;
    // The scripted answer carries a trailing blank, and the chosen room still becomes AU2.
    aulas_->respuesta = "AU2 ";
    EXPECT_EQ(Evaluar(s, Celda(1, 0)), 0);
    ASSERT_EQ(aulas_->dialogos.size(), 1u);
    EXPECT_EQ(aulas_->dialogos[0].labAulaActual, "El aula AU1 est\xE1 ocupada.");
    EXPECT_EQ(aulas_->dialogos[0].labAulasDisp, "Puede intentar poner LEN en una de las siguientes:\nAU2, ");
    EXPECT_EQ(aulas_->dialogos[0].aulas, std::vector<std::string>{"AU2"});
    EXPECT_EQ(Sesiones[s].AulaElegida, escuela::AU2);

    // An empty answer acts as Cancel.
    aulas_->respuesta = "";   // Cancel keeps the room and refuses the cell
    Sesiones[s].AulaElegida = escuela::AU1;
    EXPECT_EQ(Evaluar(s, Celda(1, 0)), F(ProblemaNoCabe));
    EXPECT_EQ(Sesiones[s].AulaElegida, escuela::AU1);
}

TEST_F(Evaluacion, SinSeleccionDeAulaInstaladaSeNiegaYLoDice)
{
    aulas_.reset();
    const int s = Sesion(LEN1B);
    EXPECT_EQ(Evaluar(s, Celda(1, 0)), F(ProblemaNoCabe));
    // Without a selector the cell is refused, and a message naming the room selection is shown
    // through the fixture's recorder.
    EXPECT_TRUE(mensajes_.Pregunto("la selecci\xF3n de aula"));
}

TEST_F(Evaluacion, LaListaLlenaNoSeEscribeMasAlla)
{
    // Twenty rings listed already (of other cells), then a ring in the way.
    for (int &d : lista_) d = -1;
    for (int i = 0; i < MaxConflictos; ++i) lista_[i] = Sesion(MAT1B);
    // Guard value in the extra slot: the list is already full with MaxConflictos rings before the
    // evaluation.
    lista_[MaxConflictos] = 12345;
    Puesta(LEN1A, Celda(2, 0));
    const int s = Sesion(MAT1A);
    // The ring in the way is not added beyond the end, and the count comes out as MaxConflictos.
    EXPECT_EQ(EvaluarCeldaSesion(Sesiones[s], Celda(2, 0), lista_), F(0, MaxConflictos));
    EXPECT_EQ(lista_[MaxConflictos], 12345);
}

TEST_F(Evaluacion, ElProfesorIndeterminadoSeEligeSinContar)
{
    const int s = Sesion(ING1A);
    // ING1A has no fixed teacher: scoring picks EVA for the session but adds nothing to
    // GruposDados.
    EXPECT_EQ(Evaluar(s, Celda(0, 0)), 0);
    EXPECT_EQ(Sesiones[s].ProfeElegido, escuela::EVA);
    EXPECT_EQ(AsigProfs[0].GruposDados[0], 0);
    // The choice is journaled, so undoing to 0 reverts one entry and clears ProfeElegido.
    EXPECT_EQ(Diario.DeshacerHasta(0), 1);   // the choice is in the journal
    EXPECT_EQ(Sesiones[s].ProfeElegido, NINGUNO);
}

TEST_F(Evaluacion, TextoLibre)
{
    const int luis = Puesta(LEN1A, Celda(0, 0));
    // No guard slot here: each case meets at most one ring.
    int lista[MaxConflictos];
    struct {
        int profe, grupo, aula;
        bool fija;
        int esperado;
    } casos[] = {
        {NINGUNO, NINGUNO, NINGUNO, false, 0},
        {escuela::LUIS, NINGUNO, NINGUNO, false, 1},
        {NINGUNO, escuela::G1A, escuela::AU1, false, 1},   // one ring, met twice
        {escuela::LUIS, NINGUNO, NINGUNO, true, 1024},
        {escuela::ANA, escuela::G1B, escuela::GIM, true, 0},
    };
    for (const auto &k : casos) {
        // EvaluarCeldaTexto and ComprobarCondicionesTexto read the text from TextoAPoner, so each
        // case sets it first.
        TextoAPoner = TTextoLibre{static_cast<short>(Celda(0, 0)), k.profe, k.grupo, k.aula, {"Guardia"}};
        // The same LUIS ring turns fixed or not by case: fixed gives 1024 with no ring counted,
        // unless the text's owners miss it entirely (ANA, 1B, GIM give 0).
        Sesiones[luis].Marcas = k.fija ? MarcaFija : 0;
        for (int &d : lista) d = -1;
        EXPECT_EQ(EvaluarCeldaTexto(Celda(0, 0), lista), k.esperado) << k.profe << k.grupo;
        EXPECT_EQ(ComprobarCondicionesTexto(Celda(0, 0)), 1);
    }
    Sesiones[luis].Marcas = 0;
}

namespace {

// One condition case: the mark character put in cell 0 of group 1A, teacher ANA and room AU1, plus
// the line's own codes.
struct CasoCondicion {
    const char *nombre;
    char grupo, profe, aula;     // the mark of each at the cell ('.' none)
    const char *condLinea;       // the line's own condition codes
    int esperado;
};

// Any prohibition, whether from a resource or from the line, is reported before any not-desired
// mark. By the third row, the group's prohibition is the one returned when the teacher and room
// cells hold 'x' too.
const CasoCondicion CasosCondicion[] = {
    {"nada roto", '.', '.', '.', "", 1},
    {"prohibida para el profesor y no deseada para el grupo", 'p', 'x', '.', "", CondProhibProfe},
    {"prohibida para el grupo", 'z', 'x', 'x', "", CondProhibGrupo},
    {"prohibida para el aula", 'p', 'p', 'x', "", CondProhibAula},
    {"prohibida por la linea antes que no deseada por el grupo", 'p', '.', '.', "Ax02", CondProhibAsig},
    {"no deseada para el grupo", 'p', 'p', 'p', "", CondNoDeseGrupo},
    {"no deseada para el profesor", 'o', 'p', 'a', "", CondNoDeseProfe},
    {"no deseada para el aula", 'd', '.', 'p', "", CondNoDeseAula},
    {"no deseada solo por la linea", '.', '.', '.', "Ap02", CondNoDeseAsig},
};

} // namespace

TEST_F(Evaluacion, PrecedenciaDeLasCondiciones)
{
    const int s = Sesion(MAT1A);
    for (const CasoCondicion &k : CasosCondicion) {
        // Clears the marks of the first three entries of every resource over the whole week, so a
        // mark left by the previous case cannot leak into this one.
        for (TRecurso *arr : {Grupos, Profes, Aulas})
            for (int id = 0; id < 3; ++id) std::memset(arr[id].Cuadro, '.', NumCeldasSemana);
        Grupos[escuela::G1A].Cuadro[0] = k.grupo;
        Profes[escuela::ANA].Cuadro[0] = k.profe;
        Aulas[escuela::AU1].Cuadro[0] = k.aula;
        // Zeroed before the copy so that a shorter code does not inherit the tail of a longer one.
        std::memset(LineasAsig[MAT1A].Condiciones, 0, sizeof LineasAsig[MAT1A].Condiciones);
        std::strcpy(LineasAsig[MAT1A].Condiciones, k.condLinea);
        EXPECT_EQ(ComprobarCondicionesSesion(Sesiones[s], 0), k.esperado) << k.nombre;
    }
    // A resource's condition codes count as its marks.
    std::strcpy(Grupos[escuela::G1A].Condiciones, "Ax24");
    // With the group's code "Ax24", cell (0, 1) is prohibited for the group while cell (1, 1)
    // passes.
    EXPECT_EQ(ComprobarCondicionesSesion(Sesiones[s], Celda(0, 1)), CondProhibGrupo);
    EXPECT_EQ(ComprobarCondicionesSesion(Sesiones[s], Celda(1, 1)), 1);
}
