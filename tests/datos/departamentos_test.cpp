// Department lines: transfers, totals, group lists and "Crear Asignaturas", headless.
#include "depart_prueba.h"

#include "comun/falsos.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "motor/reinicio.h"
#include "plataforma/mensajes.h"
#include "principal/serviciosmarco.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

// --- Group lists ----------------------------------------------------------------------------------

TEST_F(PruebaDepart, LasListasDeGruposLeenItemsEntreComas)
{
    using namespace escuela;
    // Slots the fixture's ESO 1 groups A, B and C are expected to take, because they are created
    // first.
    const int A = 0, B = 1, C = 2;
    // Each case gives the text, the groups found in text order, and the counts of items, of items
    // naming no group and of repeated items. "A,A" lists A once but still counts two items and one
    // repeat.
    const struct {
        const char *texto;
        std::vector<int> grupos;
        int items, desconocidos, repetidos;
    } casos[] = {
        {"A,B,C", {A, B, C}, 3, 0, 0},
        {"C,A", {C, A}, 2, 0, 0},
        {"A, B", {A, B}, 2, 0, 0},      // the blank after the comma is no letter
        {"A,BC", {A}, 2, 1, 0},         // BC names no group
        {"A,B,", {A, B}, 2, 0, 0},      // a trailing comma adds no item
        {" , ,", {}, 0, 0, 0},
        {"", {}, 0, 0, 0},
        {"A,A", {A}, 2, 0, 1},
        {"X", {}, 1, 1, 0},
        {"a", {}, 1, 1, 0},             // letters are compared as written
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // Looks the items up only among the groups of level ESO, course 1, so the same letters
        // under another course count as unknown.
        const ListaGruposDepart l = BuscarGruposDepart("ESO", "1", c.texto);
        EXPECT_EQ(l.grupos, c.grupos);
        EXPECT_EQ(l.items, c.items);
        EXPECT_EQ(l.desconocidos, c.desconocidos);
        EXPECT_EQ(l.repetidos, c.repetidos);
    }
    // Another course has none of them.
    EXPECT_EQ(BuscarGruposDepart("ESO", "2", "A").desconocidos, 1);
}

// Uses no fixture because the mapping needs no data. Only every third column from 13 holds
// teachers: PR n sits at 13 + 3(n-1), so PR10 is 13 + 27 = 40. Columns 14 and 15, and those before
// 13 or after 40, name no field.
TEST(ColumnasDepart, LasColumnasDeProfesoresSonPr1APr10)
{
    const std::pair<int, const char *> casos[] = {{13, "PR1"}, {16, "PR2"}, {40, "PR10"}, {12, ""},
                                                  {14, ""},    {15, ""},    {41, ""},     {43, ""}};
    for (const auto &[columna, campo] : casos) EXPECT_EQ(CampoProfesColumnaDepart(columna), campo) << columna;
}

// --- Transfers and totals -------------------------------------------------------------------------

TEST_F(PruebaDepart, CargaYGuardaLasLineasIdaYVuelta)
{
    // Three teachers: ANA is known, with 2 groups; AN* is a pattern, with 1 group; NADIE names no
    // teacher and declares 4 groups.
    const int s = Linea("MAT", "MAT", "ESO", "1", "1\xBD", "1\xBD", 3, "A,B,C", {{"ANA", 2, "A,B"}, {"AN*", 1, "C"}, {"NADIE", 4, "A"}});
    // TIPO and THORAS are set in the array after the line is built, so loading must carry them
    // into the table.
    AsigDeparts[s].TIPO = 'G';
    AsigDeparts[s].THORAS = 4;
    CargarTablaAsigDepart(asigDepart);
    ASSERT_EQ(asigDepart.RecordCount(), 1);
    // NGR1 holds ANA's group count. NGR4 belongs to an unused fourth teacher and shows 0.
    EXPECT_EQ(asigDepart.FieldByName("NGR1")->AsString(), "2");
    EXPECT_EQ(asigDepart.FieldByName("NGR4")->AsString(), "0");
    EXPECT_EQ(asigDepart.FieldByName("TIPO")->AsString(), "G");
    // Loading must leave the bulk-load flag cleared.
    EXPECT_EQ(cargaMasiva, 0);

    // Saving reads the table back into the array, so the checks below test the round trip.
    GuardarTablaAsigDepart(asigDepart);
    const TAsigDepart &a = AsigDeparts[s];
    EXPECT_EQ(a.ID, s);
    EXPECT_STREQ(a.NHORAS, "1\xBD");
    EXPECT_EQ(a.TIPO, 'G');
    // 0 is MAT, the first subject the fixture creates; 0 in IdProfes is ANA.
    EXPECT_EQ(a.IdNomAsig, 0);
    EXPECT_EQ(a.IdProfes[0], 0);
    EXPECT_EQ(a.NGR[0], 2);
    // A pattern keeps its groups but names no teacher; an unknown teacher keeps neither.
    EXPECT_EQ(a.IdProfes[1], NINGUNO);
    EXPECT_EQ(a.NGR[1], 1);
    EXPECT_STREQ(a.GR[1], "C");
    EXPECT_EQ(a.IdProfes[2], NINGUNO);
    EXPECT_EQ(a.NGR[2], 0);
    EXPECT_STREQ(a.GR[2], "");
    // The count reaches the last used slot, so it is one more than the slot.
    EXPECT_EQ(NumAsigDepart, s + 1);
}

// Each of the three subject texts marks a line as having no subject. The line is dropped on save
// and does not come back on the next load.
TEST_F(PruebaDepart, LasLineasSinAsignaturaNoSeGuardanYNoVuelven)
{
    for (const char *asig : {"-", ".", ""}) {
        SCOPED_TRACE(asig);
        Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {});
        const int borrar = Linea("MAT", "LEN", "ESO", "1", "3", "111", 3, "", {});
        CargarTablaAsigDepart(asigDepart);
        // The table's key "N" numbers lines from 1, so the record of slot borrar is found as
        // borrar + 1.
        ASSERT_TRUE(asigDepart.FindKey({std::to_string(borrar + 1)}));
        asigDepart.Edit();
        asigDepart.FieldByName("ASIG")->SetAsString(asig);
        asigDepart.Post();
        GuardarTablaAsigDepart(asigDepart);
        EXPECT_EQ(AsigDeparts[borrar].ID, NINGUNO);
        CargarTablaAsigDepart(asigDepart);
        EXPECT_EQ(Columna(asigDepart, "ASIG"), std::vector<std::string>{"MAT"});
        // Clears the array so that each pass builds its two lines in slots 0 and 1 again.
        for (int i = 0; i < MaxAsigDepart; ++i) AsigDeparts[i].ID = NINGUNO;
        NumAsigDepart = 0;
    }
}

// A filter on department MAT hides the LEN line. Saving every line must still keep it, then put
// the filter back so the page shows one record again.
TEST_F(PruebaDepart, GuardarTodasLevantaElFiltroYLoRepone)
{
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {});
    const int otra = Linea("LEN", "LEN", "ESO", "1", "3", "111", 3, "", {});
    CargarTablaAsigDepart(asigDepart);
    asigDepart.SetFilter({CondicionFiltro("DEPART", "MAT")});
    asigDepart.SetFiltered(true);
    GuardarTablaAsigDepart(asigDepart);
    EXPECT_EQ(AsigDeparts[otra].ID, otra);
    EXPECT_TRUE(asigDepart.Filtered());
    EXPECT_EQ(asigDepart.RecordCount(), 1);
}

// A title sort stores the lines the page shows: the other departments' lines in later slots
// stay within NumAsigDepart (counting from 0 again would leave them out of the data-set file).
TEST_F(PruebaDepart, GuardarLasFilasMostradasConservaLosOtrosDepartamentos)
{
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {});
    const int otra = Linea("LEN", "LEN", "ESO", "1", "3", "111", 3, "", {});
    CargarTablaAsigDepart(asigDepart);
    asigDepart.SetFilter({CondicionFiltro("DEPART", "MAT")});
    asigDepart.SetFiltered(true);
    // Saves only the rows the filter shows. NumAsigDepart must still cover the LEN line in the
    // later slot, or the data-set file would leave it out.
    GuardarFilasAsigDepart(asigDepart);
    EXPECT_EQ(NumAsigDepart, otra + 1);
    EXPECT_EQ(AsigDeparts[otra].ID, otra);
}

TEST_F(PruebaDepart, LosTotalesSumanMediasHorasYSeGuardanEnteros)
{
    const int s = Linea("MAT", "MAT", "ESO", "1", "1\xBD", "1\xBD", 3, "", {});
    Linea("MAT", "LEN", "ESO", "1", "2", "2", 2, "", {});
    CargarTablaAsigDepart(asigDepart);
    // The total is 4.5 for the first line with its 3 groups plus 4 for 2 hours over 2 groups,
    // which gives 8.5.
    EXPECT_EQ(TextoTotalHoras(CalcularHorasDepart(asigDepart)), "8.5");
    asigDepart.First();
    EXPECT_EQ(asigDepart.FieldByName("THORAS")->AsFloat(), 4.5);
    GuardarTablaAsigDepart(asigDepart);
    // THORAS is stored as an integer, so 4.5 becomes 4.
    EXPECT_EQ(AsigDeparts[s].THORAS, 4);
    // The next showing computes 4.5 again from the hours.
    CargarTablaAsigDepart(asigDepart);
    // Reloading shows the stored 4 until the hours are computed again.
    EXPECT_EQ(asigDepart.FieldByName("THORAS")->AsFloat(), 4.0);
    CalcularHorasDepart(asigDepart);
    asigDepart.First();
    EXPECT_EQ(asigDepart.FieldByName("THORAS")->AsFloat(), 4.5);
    // A whole total is written without decimals.
    EXPECT_EQ(TextoTotalHoras(12.0f), "12");
}

TEST_F(PruebaDepart, ElNumeroDeProfesoresDistingueMayusculas)
{
    // The counts depend on the teacher table being loaded first.
    CargarTablaProf();
    // Department names are compared case by case: "MAT" has ANA, LUIS and EVA, while PEPE's "Mat"
    // is counted apart.
    EXPECT_EQ(ProfesDeDepartamento("MAT"), 3);
    EXPECT_EQ(ProfesDeDepartamento("Mat"), 1);
    EXPECT_EQ(ProfesDeDepartamento("LEN"), 0);
}

// --- Crear Asignaturas ------------------------------------------------------------------------------

namespace {

// Heading row that is always written. The closing row below follows it only when there are errors.
const std::string Cabecera = "EN DEPARTAMENTOS";
const std::string Fin = "Hay errores. No se han creado las asignaturas.";

// One case of subject creation for the MAT department, with its expected errors and resulting
// lines.
struct CasoCrear {
    const char *nombre;
    std::function<void()> preparar;        // the department lines (line 1 is slot 0)
    std::vector<std::pair<std::string, int>> errores;   // text and item, all on line 1
    std::vector<std::string> lineas;       // the subject lines afterwards when no error
};

// Lets gtest print a case by its name instead of the bytes of the struct.
void PrintTo(const CasoCrear &c, std::ostream *os) { *os << c.nombre; }


} // namespace

class CrearDepart : public PruebaDepart, public ::testing::WithParamInterface<CasoCrear> {
public:
    // Builds a MAT line of department MAT. Its defaults are 3 hours, sessions "111" and ESO 1, and
    // cases change only what they test.
    static void L(const char *grupos, int ngrupos, std::initializer_list<ProfeLinea> profes, const char *horas = "3",
                  const char *sesi = "111", const char *nivel = "ESO", const char *curso = "1")
    {
        Linea("MAT", "MAT", nivel, curso, horas, sesi, ngrupos, grupos, profes);
    }
};

TEST_P(CrearDepart, CreaLasLineasOSoloEscribeLosErrores)
{
    const CasoCrear &c = GetParam();
    // Runs inside the test, so the lines are built on the school that SetUp made.
    c.preparar();
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
    std::vector<FilaError> esperadas;
    if (!c.errores.empty()) {
        esperadas.push_back({Cabecera, "DEPART", -1, -1});
        for (const auto &[texto, item] : c.errores) esperadas.push_back({texto, "DEPART", 0, item});
        esperadas.push_back({Fin, "DEPART", -1, -1});
    } else {
        esperadas.push_back({Cabecera, "DEPART", -1, -1});
    }
    EXPECT_EQ(Errores(), esperadas);
    EXPECT_EQ(r.errores, !c.errores.empty());
    EXPECT_EQ(Lineas(), c.lineas);
    // The check must end with the in-check flag cleared, whether or not there were errors.
    EXPECT_EQ(enComprobacion, 0);
    // New lines mark the data set modified; nothing created leaves it alone.
    EXPECT_EQ(DatosModificados, c.lineas.empty() ? 0 : 1);
    EXPECT_EQ(SesionesModificadas, c.lineas.empty() ? 0 : 1);
}

const std::string TextoNumGrupos = "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA 1";
const std::string NoExiste = "Grupo no existe en l\xEDnea n\xBA 1";
const std::string NoExisteProf = "Grupo no existe en un profesor en l\xEDnea n\xBA 1";
const std::string Repetido = "Grupo repetido en l\xEDnea n\xBA 1";
const std::string Suma = "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA 1";

// The test names come from nombre. In the first case an empty group list means all the course's
// groups: ANA takes A and B, and LUIS, declared with 1 group and none named, gets the remaining C.
INSTANTIATE_TEST_SUITE_P(
    Casos, CrearDepart,
    ::testing::Values(
        CasoCrear{"GruposDelCursoRepartidos",
                  [] { CrearDepart::L("", 3, {{"ANA", 2, "A,B"}, {"LUIS", 1, ""}}); },
                  {},
                  {"MAT 1A ANA", "MAT 1B ANA", "MAT 1C LUIS"}},
        CasoCrear{"DosGruposNombradosYTresDeclarados",
                  [] { CrearDepart::L("A,C", 3, {{"ANA", 2, "A,B"}, {"LUIS", 1, ""}}); },
                  {{TextoNumGrupos, 7}},
                  {}},
        CasoCrear{"NivelDesconocido", [] { CrearDepart::L("", 3, {{"ANA", 3, ""}}, "3", "111", "FP"); },
                  {{"Nivel desconocido en l\xEDnea n\xBA 1", 1}}, {}},
        CasoCrear{"CursoDesconocido", [] { CrearDepart::L("", 3, {{"ANA", 3, ""}}, "3", "111", "ESO", "2"); },
                  {{"Curso desconocido en l\xEDnea n\xBA 1", 2}}, {}},
        CasoCrear{"DosHorasYMediaEnUnaSesion",
                  [] { CrearDepart::L("B", 1, {{"EVA", 1, ""}}, "2\xBD", "2\xBD"); },
                  {},
                  {"MAT 1B EVA"}},
        CasoCrear{"MediaHoraAlPrincipio", [] { CrearDepart::L("B", 1, {{"EVA", 1, ""}}, "2\xBD", "\xBD" "2"); },
                  {{"En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)", 6}}, {}},
        CasoCrear{"BlancoTrasLaComa", [] { CrearDepart::L("A, B", 2, {{"ANA", 2, ""}}); }, {},
                  {"MAT 1A ANA", "MAT 1B ANA"}},
        CasoCrear{"DosLetrasJuntas", [] { CrearDepart::L("A,BC", 2, {{"ANA", 1, ""}}); }, {{NoExiste, 8}}, {}},
        CasoCrear{"ComaFinal", [] { CrearDepart::L("A,B,", 2, {{"ANA", 1, "B"}, {"LUIS", 1, ""}}); }, {},
                  {"MAT 1B ANA", "MAT 1A LUIS"}},
        CasoCrear{"GrupoRepetidoEnDosProfesores",
                  [] { CrearDepart::L("", 3, {{"ANA", 1, "A"}, {"LUIS", 1, "A"}, {"EVA", 1, ""}}); },
                  {{Repetido, 9}},
                  {}},
        CasoCrear{"GrupoRepetidoEnLaLinea", [] { CrearDepart::L("A,A", 2, {{"ANA", 1, ""}}); }, {{Repetido, 8}}, {}},
        CasoCrear{"GrupoDeProfesorFueraDeLaLinea",
                  [] { CrearDepart::L("A,B", 2, {{"ANA", 1, "C"}, {"LUIS", 1, ""}}); },
                  {{NoExisteProf, 9}},
                  {}},
        CasoCrear{"GrupoDeProfesorInexistente",
                  [] { CrearDepart::L("", 3, {{"ANA", 2, "A,X"}, {"LUIS", 1, ""}}); },
                  {{NoExisteProf, 9}},
                  {}},
        CasoCrear{"CuentaDeUnProfesorDistinta",
                  [] { CrearDepart::L("", 3, {{"ANA", 1, "A,B"}, {"LUIS", 2, ""}}); },
                  {{"N\xBA de grupos err\xF3neo en un profesor en l\xEDnea n\xBA 1", 10}},
                  {}},
        CasoCrear{"SinProfesores", [] { CrearDepart::L("", 3, {}); }, {{Suma, 10}}, {}},
        CasoCrear{"HorasYTipo",
                  [] {
                      // Hours "0" with empty sessions give the hours error at item 5. Setting TIPO
                      // afterwards adds the type error at item 7, so both errors are reported in
                      // one run.
                      CrearDepart::L("", 3, {{"ANA", 3, ""}}, "0", "");
                      AsigDeparts[0].TIPO = 'X';
                  },
                  {{"N\xBA de horas incorrecto en l\xEDnea n\xBA 1", 5},
                   {"Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA 1", 7}},
                  {}},
        CasoCrear{"TotalDeSesiones", [] { CrearDepart::L("", 3, {{"ANA", 3, ""}}, "3", "11"); },
                  {{"Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", 6}}, {}},
        CasoCrear{"GrupoSinLetra", [] { CrearDepart::L("", 1, {{"PEPE", 1, ""}}, "3", "111", "BACH", "1"); }, {},
                  {"MAT BA1 PEPE"}},
        CasoCrear{"OtrosDepartamentosYDesmarcadasNoCuentan",
                  [] {
                      // Only this line should produce lines. Each of the three below would fail
                      // with level FP and group Z if it were checked.
                      CrearDepart::L("", 3, {{"ANA", 3, ""}});
                      PruebaDepart::Linea("LEN", "LEN", "FP", "1", "0", "", 9, "Z", {});
                      // Same department, but not marked.
                      PruebaDepart::Linea("MAT", "LEN", "FP", "1", "0", "", 9, "Z", {}, false, false);
                      // "Mat" is another department because names are compared case by case.
                      PruebaDepart::Linea("Mat", "LEN", "FP", "1", "0", "", 9, "Z", {});
                  },
                  {},
                  {"MAT 1A ANA", "MAT 1B ANA", "MAT 1C ANA"}}),
    [](const ::testing::TestParamInfo<CasoCrear> &i) { return std::string(i.param.nombre); });

// An undetermined teacher gives every created line the teacher "*" and INDETERMINADO. The real
// teachers and their counts go into one subject-of-teachers record instead.
TEST_F(PruebaDepart, ProfesorIndeterminadoDaAsteriscoYAsignaturaDeProfesores)
{
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {{"ANA", 2, ""}, {"LUIS", 1, ""}}, true);
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
    EXPECT_FALSE(r.errores);
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT 1A *", "MAT 1B *", "MAT 1C *"}));
    EXPECT_EQ(LineasAsig[0].IdProfe, INDETERMINADO);
    ASSERT_EQ(NumAsigProf, 1);
    const TAsigProf &p = AsigProfs[0];
    EXPECT_STREQ(p.ASIG, "MAT");
    EXPECT_STREQ(p.NIVEL, "ESO");
    EXPECT_STREQ(p.PR[1], "LUIS");
    EXPECT_EQ(p.IdProfes[1], 1);
    EXPECT_EQ(p.NGR[0], 2);
    EXPECT_EQ(p.NGR[1], 1);
    EXPECT_EQ(p.IdProfes[2], NINGUNO);
}

// A second run replaces the lines of the same subject and group (an existing line loses its room
// once the user says Yes) and rewrites the teachers of the subject of teachers; it adds nothing.
TEST_F(PruebaDepart, UnaSegundaVueltaReemplaza)
{
    // An existing MAT 1B line with a room: replacing it loses the room, so the scripted Yes
    // answers the question.
    escuela::NuevaAula("AU1", "Aula 1");
    escuela::NuevaLinea("MAT", "1B", "EVA", "AU1", "4", "22");
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {{"ANA", 2, ""}, {"LUIS", 1, ""}}, true);
    MensajesGuionados mensajes({IDYES});
    ASSERT_FALSE(CrearAsignaturasDepart("MAT").errores);
    EXPECT_TRUE(mensajes.Pregunto("MAT 1B: aula AU1"));
    const int lineas = NumLineasAsig;
    // The replaced line stays in slot 0, so 1B comes before the new 1A and 1C.
    EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT 1B *", "MAT 1A *", "MAT 1C *"}));
    EXPECT_EQ(LineasAsig[0].IdAula, NINGUNO);
    // Swapping the teachers' counts checks that the second run rewrites the subject-of-teachers
    // record in place.
    AsigDeparts[0].NGR[0] = 1;
    AsigDeparts[0].NGR[1] = 2;
    ASSERT_FALSE(CrearAsignaturasDepart("MAT").errores);
    EXPECT_EQ(NumLineasAsig, lineas);
    EXPECT_EQ(NumAsigProf, 1);
    EXPECT_EQ(AsigProfs[0].NGR[1], 2);
}

// A line the department's would replace that holds what the new line lacks (a room, a connection,
// pupils, another teacher) is not replaced without a question naming it and what it loses; No, the default, keeps
// every line and creates nothing; Yes replaces. A line that loses nothing is replaced unasked.
TEST_F(PruebaDepart, ReemplazarLoTecleadoEnUnaLineaSePregunta)
{
    // Each case changes the existing MAT 1B EVA line so that replacing it would lose something, or
    // nothing.
    const struct {
        const char *nombre;
        std::function<void(TLineaAsig &)> retocar;
        const char *pierde;   // the line and what it loses, as the question names them; "" for no question
    } casos[] = {
        {"a room", [](TLineaAsig &l) { PonerTexto(l.AULA, "AU1"); }, "MAT 1B: aula AU1"},
        {"a connection", [](TLineaAsig &l) { l.NCON = 321; }, "MAT 1B: conexi\xF3n 321"},
        {"a room and a connection",
         [](TLineaAsig &l) {
             PonerTexto(l.AULA, "AU1");
             l.NCON = 321;
         },
         "MAT 1B: aula AU1, conexi\xF3n 321"},
        {"pupils", [](TLineaAsig &l) { l.NALUM = 25; }, "MAT 1B: alumnos 25"},
        {"another teacher", [](TLineaAsig &) {}, "MAT 1B: profesor EVA"},
        {"nothing beyond the department's",
         [](TLineaAsig &l) {
             // The department's own teacher with his index, so nothing would be lost.
             PonerTexto(l.PROF, "ANA");   // the department line's own teacher
             l.IdProfe = 0;
         },
         ""},
    };
    // Each case runs with No and then with Yes. The school is rebuilt for each pass because a Yes
    // replaces the line.
    for (const auto &c : casos)
        for (const int respuesta : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(c.nombre) + (respuesta == IDYES ? ", Yes" : ", No"));
            ReiniciarMotor();
            AsignaturasYGruposDepart();
            escuela::NuevaAula("AU1", "Aula 1");
            for (const char *p : {"ANA", "LUIS", "EVA"}) PonerTexto(Profes[escuela::NuevoProfe(p, p)].DEPART, "MAT");
            const int s = escuela::NuevaLinea("MAT", "1B", "EVA", "", "4", "22");
            TLineaAsig &l = LineasAsig[s];
            // Clears room and pupils so that only what retocar adds can be lost.
            l.IdAula = NINGUNO;
            l.NALUM = 0;
            c.retocar(l);
            // A copy to compare against after No.
            const TLineaAsig antes = l;
            Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {{"ANA", 3, ""}});
            // Cleared so the No pass can check that nothing marks the data modified.
            DatosModificados = 0;

            MensajesGuionados mensajes({respuesta});
            const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
            EXPECT_FALSE(r.errores);
            // With nothing to lose there is no question, and the answer does not matter, so one
            // pass is enough.
            if (!*c.pierde) {
                EXPECT_TRUE(mensajes.preguntas.empty());
                EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT 1B ANA", "MAT 1A ANA", "MAT 1C ANA"}));
                break;
            }
            ASSERT_EQ(mensajes.preguntas.size(), 1u) << "no question before the line was replaced";
            const auto &p = mensajes.preguntas[0];
            EXPECT_NE(p.texto.find(c.pierde), std::string::npos) << p.texto;
            // A Yes/No question whose second button, No, is the default.
            EXPECT_EQ(p.flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
            if (respuesta == IDNO) {
                EXPECT_EQ(std::memcmp(&l, &antes, sizeof l), 0) << "the line was replaced after No";
                EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT 1B EVA"})) << "lines were created after No";
                EXPECT_EQ(r.lineas, 0);
                EXPECT_EQ(DatosModificados, 0);
            } else {
                EXPECT_EQ(Lineas(), (std::vector<std::string>{"MAT 1B ANA", "MAT 1A ANA", "MAT 1C ANA"}));
                // Yes drops what the old line held: its room and its connection.
                EXPECT_STREQ(l.AULA, "");
                EXPECT_EQ(l.NCON, NINGUNO);
                EXPECT_EQ(r.lineas, 3);
            }
        }
}

// Lines that do not fit are an error: nothing is created (the full array dropped them silently).
TEST_F(PruebaDepart, SinHuecosNoSeCreaNada)
{
    // Every slot but the last is marked used, with no subject, so none of them is replaced. One
    // free slot for three new lines leaves 2 missing.
    for (int s = 0; s < MaxLineasAsig - 1; ++s) {
        LineasAsig[s].ID = s;
        LineasAsig[s].IdNomAsig = NINGUNO;
    }
    NumLineasAsig = MaxLineasAsig - 1;
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {{"ANA", 3, ""}});
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
    EXPECT_TRUE(r.errores);
    EXPECT_EQ(Errores(), (std::vector<FilaError>{{Cabecera, "DEPART", -1, -1},
                                                 {"Faltan 2 huecos libres para las nuevas asignaturas", "DEPART", -1, -1},
                                                 {Fin, "DEPART", -1, -1}}));
    // The one free slot stays unused, because nothing is created when any slot is missing.
    EXPECT_EQ(LineasAsig[MaxLineasAsig - 1].ID, NINGUNO);
    EXPECT_EQ(HayErrores, 1);
}

TEST_F(PruebaDepart, SinHuecosDeAsignaturasDeProfesoresNoSeCreaNada)
{
    // Every subject-of-teachers slot is in use, while the undetermined-teacher line needs one.
    for (int s = 0; s < MaxAsigProf; ++s) {
        AsigProfs[s].ID = s;
        AsigProfs[s].IdNomAsig = NINGUNO;
    }
    NumAsigProf = MaxAsigProf;
    Linea("MAT", "MAT", "ESO", "1", "3", "111", 3, "", {{"ANA", 3, ""}}, true);
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
    EXPECT_TRUE(r.errores);
    // Row 0 is the heading, so the missing-slot row comes second.
    EXPECT_EQ(Errores().at(1),
              (FilaError{"Faltan 1 huecos libres para las nuevas asignaturas de profesores", "DEPART", -1, -1}));
    // The subject lines are not created either.
    EXPECT_TRUE(Lineas().empty());
}

// No department lines at all: nothing is created and the data set is not marked modified.
TEST_F(PruebaDepart, SinLineasMarcadasNoHayNadaQueCrear)
{
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart("MAT");
    EXPECT_FALSE(r.errores);
    EXPECT_EQ(r.lineas, 0);
    EXPECT_EQ(DatosModificados, 0);
}
