// The check of the session lines: one fault of each kind on the tiny school, compared as exact
// error rows, and the flags and the frame's filter reset that follow it.

#include "tablas_datos.h"

#include "datos/Error.h"
#include "datos/transferencias.h"
#include "motor/conexiones.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>

using namespace escuela;

namespace {

// The tiny school, made clean for the check: no type, and connected sessions on the lines of
// connection 1. Flexible connection 7 has room for 30 hours.
void EscuelaLimpia()
{
    CrearEscuela();
    for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].TIPO = '\0';
    std::strcpy(LineasAsig[5].SESICON, "2");
    std::strcpy(LineasAsig[6].SESICON, "2");
    // Gives the flexible levels room, so no case gets a level-total fault unless it lowers this,
    // as horas_de_nivel does.
    BloquesConex[7].NumColumnas = 30;
}

TLineaAsig &L(int i) { return LineasAsig[i]; }
// No bound on the copy: each text a case writes must fit the field it goes into.
void Texto(char *campo, const char *t) { std::strcpy(campo, t); }

struct Caso {
    const char *nombre;
    std::function<void()> preparar;
    std::vector<FilaError> filas;   // after the header
};

// A case shows as its name in the test list and in failures.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nombre; }

FilaError En1(const char *texto, int item) { return {texto, "ASIG", 0, item}; }

const std::vector<Caso> &Casos()
{
    // Built once, so ValuesIn and the name generator read the same vector.
    static const std::vector<Caso> casos = {
        {"ninguno", [] {}, {}},
        {"asignatura", [] { Texto(L(0).ASIG, "XX"); }, {En1("Asignatura desconocida en l\xEDnea n\xBA 1", 0)}},
        {"actividad_sin_marca", [] { Texto(L(0).ACTIV, "LEN"); },
         {En1("Actividad desconocida en l\xEDnea n\xBA 1", 0)}},
        {"actividad_marcada", [] { Texto(L(0).ACTIV, "LEN"); NomAsigs[LEN].ACTIV = 1; }, {}},
        {"grupo", [] { Texto(L(0).GRUP, "9Z"); }, {En1("Grupo desconocido en l\xEDnea n\xBA 1", 1)}},
        {"profesor", [] { Texto(L(0).PROF, "ZZ"); }, {En1("Profesor desconocido en l\xEDnea n\xBA 1", 2)}},
        {"profesor_patron", [] { Texto(L(0).PROF, "A*"); },
         {En1("Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA 1", 2)}},
        {"profesor_sin_grupo", [] { Texto(L(0).PROF, "*"); Texto(L(0).GRUP, ""); },
         {En1("Profesor indeterminado y sin grupo en l\xEDnea n\xBA 1", 2)}},
        {"grupo_patron", [] { Texto(L(0).GRUP, "1*"); },
         {En1("Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA 1", 2)}},
        {"aula", [] { Texto(L(0).AULA, "XX"); }, {En1("Aula desconocida en l\xEDnea n\xBA 1", 3)}},
        {"horas", [] { Texto(L(0).NHORAS, "31"); },
         {En1("N\xBA de horas incorrecto en l\xEDnea n\xBA 1", 4),
          En1("Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", 5)}},
        {"media_bien", [] { Texto(L(0).NHORAS, "1\xBD"); Texto(L(0).SESI, "1\xBD"); }, {}},
        {"media_total", [] { Texto(L(0).NHORAS, "1\xBD"); Texto(L(0).SESI, "2"); },
         {En1("Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", 5)}},
        {"media_delante", [] { Texto(L(0).NHORAS, "1\xBD"); Texto(L(0).SESI, "\xBD" "1"); },
         {En1("En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)", 4)}},
        {"quince_sesiones", [] { Texto(L(0).NHORAS, "15"); Texto(L(0).SESI, "111111111111111"); },
         {En1("Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA 1", 5)}},
        {"catorce_sesiones", [] { Texto(L(0).NHORAS, "14"); Texto(L(0).SESI, "11111111111111"); }, {}},
        {"tipo", [] { L(0).TIPO = 'X'; L(1).TIPO = 'G'; L(2).TIPO = 'B'; },
         {En1("Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA 1", 6)}},
        {"conexion_0", [] { L(0).NCON = 0; Texto(L(0).SESICON, "2"); },
         {En1("N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", 8)}},
        {"conexion_1000", [] { L(0).NCON = 1000; Texto(L(0).SESICON, "2"); },
         {En1("N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", 8)}},
        {"conexion_999", [] { L(0).NCON = 999; Texto(L(0).SESICON, "2"); }, {}},
        {"nivel_10", [] { L(0).NIVELCON = 10; },
         {En1("Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>9) en l\xEDnea n\xBA 1", 8),
          En1("Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA 1", 8)}},
        {"flexible_sin_nivel", [] { L(0).NCONFLEX = 7; Texto(L(0).SESICON, "2"); },
         {En1("N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA 1", 8)}},
        {"puntos_en_flexible",
         [] {
             // A valid flexible line with level 1 and two sessions of 2. The dot in the connected
             // sessions is its only fault.
             L(0).NCONFLEX = 7;
             L(0).NIVELCON = 1;
             Texto(L(0).SESI, "22");
             Texto(L(0).SESICON, "2.2");
         },
         {En1("No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA 1", 8)}},
        {"horas_de_nivel",
         [] {
             // The connected "21" makes 3 hours on level 1, but the block is cut to 2 columns, so
             // the level is overfull.
             L(0).NCONFLEX = 7;
             L(0).NIVELCON = 1;
             Texto(L(0).SESICON, "21");
             BloquesConex[7].NumColumnas = 2;
         },
         {En1("Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 7 en l\xEDnea n\xBA 1", 8)}},
        {"profesor_indeterminado_flexible",
         [] {
             L(4).NCONFLEX = 7;
             L(4).NIVELCON = 1;
             Texto(L(4).SESICON, "11");
         },
         {{"Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA 5", "ASIG", 4, 8}}},
        {"mismo_nivel",
         [] {
             for (int i : {0, 1}) {
                 L(i).NCON = 5;
                 L(i).NCONFLEX = 7;
                 L(i).NIVELCON = 2;
                 Texto(L(i).SESICON, "1");
             }
         },
         {En1("Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 7 en l\xEDnea n\xBA 1", 8),
          En1("Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 7 en l\xEDnea n\xBA 1", 8),
          {"Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 7 en l\xEDnea n\xBA 2", "ASIG", 1, 8},
          {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 7 en l\xEDnea n\xBA 2", "ASIG", 1, 8}}},
        {"sesiones_distintas",
         [] {
             // The levels differ, 1 and 2, but one session is connected against two, so each line
             // gets the same-sessions fault.
             for (int i : {0, 1}) {
                 L(i).NCON = 5;
                 L(i).NCONFLEX = 7;
                 L(i).NIVELCON = static_cast<short>(i + 1);
             }
             Texto(L(0).SESICON, "1");
             Texto(L(1).SESICON, "11");
         },
         {En1("Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea n\xBA 1", 8),
          {"Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea n\xBA 2", "ASIG", 1, 8}}},
        {"normal_dentro_y_fuera",
         [] {
             L(0).NCON = 1;   // line 0 joins connection 1 of lines 5 and 6, inside flexible 7
             L(0).NCONFLEX = 7;
             L(0).NIVELCON = 1;
             Texto(L(0).SESICON, "2");
         },
         {En1("Conex. normal 1 usada dentro y fuera de conex. flexible 7. L\xEDnea n\xBA 1", 8),
          En1("Conex. normal 1 usada dentro y fuera de conex. flexible 7. L\xEDnea n\xBA 1", 8)}},
        {"flexible_usada_como_normal",
         [] {
             L(0).NCONFLEX = 1;
             L(0).NIVELCON = 1;
             Texto(L(0).SESICON, "2");
             BloquesConex[1].NumColumnas = 30;
         },
         {En1("Conexi\xF3n 1 usada como conexi\xF3n normal y como conexi\xF3n flexible en l\xEDnea n\xBA 1", 8)}},
        {"conexion_sin_sesiones", [] { L(0).NCON = 5; },
         {En1("Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA 1", 8)}},
        {"sesiones_sin_conexion", [] { Texto(L(0).SESICON, "2"); },
         {En1("Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA 1", 8)}},
        {"total_conectado_profesor_indeterminado",
         [] {
             // One connected session on the '*' line does not match its hours. The fault comes
             // with 5 as its last value, not 8.
             L(4).NCON = 5;
             Texto(L(4).SESICON, "1");
         },
         {{"Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). L\xEDnea n\xBA 5", "ASIG", 4, 5}}},
        {"sesiones_que_encajan", [] { L(0).NCON = 5; Texto(L(0).SESICON, "12"); }, {}},
        {"sesion_repetida", [] { L(0).NCON = 5; Texto(L(0).SESICON, "22"); },
         {En1("Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 8)}},
        {"media_con_digito",
         [] {
             // Sessions 1½ and 2 make 3½, matching NHORAS, and connecting the whole session 1
             // passes.
             Texto(L(0).SESI, "1\xBD" "2");
             Texto(L(0).NHORAS, "3\xBD");
             L(0).NCON = 5;
             Texto(L(0).SESICON, "1");
         },
         {}},
        {"solo_puntos", [] { L(0).NCON = 5; Texto(L(0).SESICON, "..."); },
         {En1("Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", 8)}},
        {"profesor_no_definido", [] { Texto(L(4).ASIG, "MAT"); },
         {{"Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA 5", "ASIG", 4, 8}}},
        {"falta_parentesis", [] { L(0).NCON = 5; Texto(L(0).SESICON, "(2"); },
         {En1("Falta cierre de par\xE9ntesis en l\xEDnea n\xBA 1", 2)}},
        {"parentesis_vacio", [] { L(0).NCON = 5; Texto(L(0).SESICON, "2()"); },
         {En1("Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA 1", 2)}},
    };
    return casos;
}

// Each case starts from the clean school, with the frame installed and the error list empty.
class ComprobarAsignaturasTest : public PruebaDatos, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        EscuelaLimpia();
        InstalarMarco();
        VaciarErrores();
    }
};

TEST_P(ComprobarAsignaturasTest, RowsOfOneFault)
{
    // The edit goes into the arrays, the load copies them into the sessions table, and only then
    // the check runs. Editing after the load would test stale rows.
    GetParam().preparar();
    CargarTablaAsig();
    ComprobarAsignaturas();
    // Every run starts with the section header row, with -1 in both numbers, followed by the
    // case's rows.
    std::vector<FilaError> esperado = {{"EN ASIGNATURAS", "ASIG", -1, -1}};
    esperado.insert(esperado.end(), GetParam().filas.begin(), GetParam().filas.end());
    EXPECT_EQ(Errores(), esperado);
    const bool fallos = !GetParam().filas.empty();
    EXPECT_EQ(HayErroresAsig, fallos ? 1 : 0);
    EXPECT_EQ(HayErrores, fallos ? 1 : 0);
    // The frame gets exactly one warning call per check, true only when rows were expected.
    EXPECT_EQ(marco.avisos, std::vector<bool>{fallos});
    EXPECT_EQ(enComprobacion, 0);
}

// Each case's nombre becomes its test name, so each name must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Faltas, ComprobarAsignaturasTest, ::testing::ValuesIn(Casos()),
                         [](const auto &info) { return std::string(info.param.nombre); });

class ComprobarLineasTest : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        EscuelaLimpia();
        VaciarErrores();
    }
};

TEST_F(ComprobarLineasTest, LineNumbersFollowTheSessionsTableOrder)
{
    CargarTablaAsig();
    asig.SetIndexName("ASIG");   // EF, ING, ING, LEN, LEN, MAT, MAT
    Texto(L(0).ASIG, "MAT ");    // trailing blank: removed by the check
    Texto(L(1).AULA, "XX");
    ComprobarAsignaturas();
    EXPECT_STREQ(L(0).ASIG, "MAT");
    EXPECT_EQ(Errores().back(), (FilaError{"Aula desconocida en l\xEDnea n\xBA 7", "ASIG", 6, 3}));

    // The same through the work records of the connection keys.
    ASSERT_EQ(AsignaClaves(), 1);
    // With the work records present, the check reads line numbers from their FilaTabla, which
    // holds 7 for slot 1.
    ASSERT_NE(AuxLineasAsig, nullptr);
    VaciarErrores();
    ComprobarAsignaturas();
    EXPECT_EQ(AuxLineasAsig[1].FilaTabla, 7);
    EXPECT_EQ(Errores().back(), (FilaError{"Aula desconocida en l\xEDnea n\xBA 7", "ASIG", 6, 3}));
}

// The sessions table loaded from the arrays with a slot left empty by a deleted line: each line's
// work record holds the number the table shows for it (the engine's own reports name the lines by
// it), not its slot's place.
TEST_F(ComprobarLineasTest, LoadedLinesKeepTheNumbersTheTableShowsPastAnEmptySlot)
{
    ASSERT_EQ(AsignaClaves(), 1);
    ASSERT_NE(AuxLineasAsig, nullptr);
    // Slot 2 is emptied before the load, so later slots no longer match their row position. Each
    // row's N must still equal its slot's FilaTabla.
    LineasAsig[2].ID = NINGUNO;
    CargarTablaAsig();
    int filas = 0;
    for (asig.First(); !asig.Eof(); asig.Next(), ++filas) {
        const int id = asig.FieldByName("ID")->AsInteger();
        ASSERT_TRUE(id >= 0 && id < MaxLineasAsig);
        EXPECT_EQ(AuxLineasAsig[id].FilaTabla, asig.FieldByName("N")->AsInteger()) << "the line in slot " << id;
    }
    EXPECT_EQ(filas, NumLineasAsig - 1);
}

TEST_F(ComprobarLineasTest, RecountsTheLinesAndTurnsHalfHoursOn)
{
    // The count is inflated to 50 with slot 6 empty. The check recounts it back to 6, for slots 0
    // to 5.
    LineasAsig[6].ID = NINGUNO;
    NumLineasAsig = 50;
    // One 1½-hour line with one 1½ session is enough to turn UsarMediasHoras on.
    Texto(L(2).NHORAS, "1\xBD");
    Texto(L(2).SESI, "1\xBD");
    CargarTablaAsig();
    ComprobarAsignaturas();
    EXPECT_EQ(NumLineasAsig, 6);
    EXPECT_EQ(UsarMediasHoras, 1);
}

TEST_F(ComprobarLineasTest, HalfHoursChangeTheLevelTotalOfLaterLines)
{
    // Level 1 of flexible connection 7, 5 columns: the first line connects 3 half hours, the
    // second 5. Half hours are turned on by the first line's check, so the second line's total is
    // 8 half hours (with whole hours it would be 4 hours and pass).
    BloquesConex[7].NumColumnas = 5;
    for (int i : {0, 1}) {
        L(i).NCONFLEX = 7;
        L(i).NIVELCON = 1;
        Texto(L(i).NHORAS, "4");
        Texto(L(i).SESI, "1\xBD" "1\xBD" "1");
    }
    Texto(L(0).SESICON, "1\xBD");
    Texto(L(1).SESICON, "1\xBD" "1");
    CargarTablaAsig();
    ComprobarAsignaturas();
    EXPECT_EQ(Errores().back(),
              (FilaError{"Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 7 en l\xEDnea n\xBA 2",
                         "ASIG", 1, 8}));
    EXPECT_EQ(UsarMediasHoras, 1);
}

TEST_F(ComprobarLineasTest, WithoutFrameOrTablesTheCheckStillRuns)
{
    // With no tables the check works from the arrays alone. The unknown group still raises the
    // flags, but no row can be written.
    EstablecerTablasDatos({});
    Texto(L(3).GRUP, "9Z");
    ComprobarAsignaturas();
    EXPECT_EQ(HayErroresAsig, 1);
    EXPECT_TRUE(Errores().empty()) << "no error table installed";
}

} // namespace
