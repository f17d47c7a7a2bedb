#include "comun/pila.h"
#include "motor/comprobaciones.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "plataforma/mensajes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Comprobaciones : public PruebaPila {
protected:
    // Marks every cell in use of a week 'x' but the first `libres` of day 0 onwards.
    static void DejarLibres(TRecurso &r, int libres)
    {
        std::memset(r.Cuadro, 'x', NumDias * NumHoras * 2);
        std::memset(r.Cuadro, '.', libres);
    }
};

const char *const Errores = "ERRORES:";
const char *const Advertencias = "ADVERTENCIAS";

} // namespace

TEST_F(Comprobaciones, SinNombresDeAsignaturaNoListaNada)
{
    VaciarDatos();
    HayErrores = 1;
    EXPECT_EQ(Numerar(), 0);
    EXPECT_EQ(HayErrores, 0);
    EXPECT_TRUE(Filas().empty());
    EXPECT_EQ(HorasClaseGrupos, nullptr);   // everything Numerar allocated is freed
    EXPECT_EQ(OrdenLineas, nullptr);
}

TEST_F(Comprobaciones, SinLineasLoDiceYBloquea)
{
    EXPECT_EQ(Numerar(), 0);
    EXPECT_EQ(Filas(), (std::vector<FilaError>{{Errores, "", -1},
                                               {"No hay asignaturas para colocar.", "", -1}}));
    EXPECT_EQ(HayErrores, 1);
}

// Outside a full run no question is asked and no warning listed, whatever the data.
TEST_F(Comprobaciones, FueraDeLaRunCompletaNoHayAdvertencias)
{
    int l = LineaConex(0, 0, "", NINGUNO);
    DarSesiones(l, "222111");
    DejarLibres(Grupos[0], 4);
    EXPECT_EQ(Numerar(), 1);
    EXPECT_TRUE(mensajes.preguntas.empty());
    const std::vector<std::string> textos = Textos();
    EXPECT_EQ(textos.front(), Errores);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), Advertencias), 0);
    EXPECT_TRUE(FilasConLinea().empty());
    EXPECT_EQ(HorasClaseGrupos[0], HorasClase(1, 0));
    EXPECT_GT(HorasClaseGrupos[0], 0);
}

// A group, its teacher and its room with ten hours of class; the group's marks leave 16 usable
// cells (day 0 and two hours of day 1).
TEST_F(Comprobaciones, GrupoSobrecargadoBloqueaLaRun)
{
    EsPonerTodas = 1;
    int l = LineaConex(0, 0, "", NINGUNO);
    DarSesiones(l, "22222");
    DejarLibres(Grupos[0], 16);
    mensajes.Responder(IDYES);

    EXPECT_EQ(Numerar(), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[0].texto, " \xBF HACER COMPROBACIONES ? ");
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    const std::vector<FilaError> esperadas = {
        {"N\xBA de huecos menor que n\xBA de horas de clase en grupo:  1A", "GRUPOS", 0},
        {"N\xBA de huecos insuficiente para asig. n\xBA  1", "ASIG", 0},
        {"N\xBA de dias libres insuf. para las sesiones de asig n\xBA  1", "ASIG", 0},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo  1A", "GRUPOS", 0},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en prof.  P0", "PROFES", 0},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en aula  R0", "AULAS", 0},
    };
    EXPECT_EQ(FilasConLinea(), esperadas);
    const std::vector<std::string> textos = Textos();
    EXPECT_EQ(textos.front(), Errores);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), Advertencias), 1);
    EXPECT_EQ(HayErrores, 1);
    // Nothing is listed under the errors: the refusal says that these warnings are what stops the
    // run, and which they are.
    std::string dicho = "No se genera: lo impiden las advertencias de estas filas (res\xFA" "elvalas, o conteste No a "
                        "la pregunta de hacer comprobaciones):";
    for (const FilaError &f : esperadas) dicho += "\n" + f.texto;
    EXPECT_EQ(mensajes.preguntas[1].texto, dicho);
}

// Many warnings: ten are named, and how many more there are.
TEST_F(Comprobaciones, LaNegativaNombraDiezAdvertenciasYCuentaLasDemas)
{
    EsPonerTodas = 1;
    for (int i = 0; i < 12; ++i) DarSesiones(LineaConex(0, 0, "", NINGUNO), "22222");
    DejarLibres(Grupos[0], 16);
    mensajes.Responder(IDYES);
    EXPECT_EQ(Numerar(), 0);
    const std::vector<FilaError> filas = FilasConLinea();
    ASSERT_GT(filas.size(), 10u);
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    std::string nombradas;
    for (std::size_t i = 0; i < 10; ++i) nombradas += "\n" + filas[i].texto;
    EXPECT_TRUE(mensajes.preguntas[1].texto.ends_with(nombradas + "\ny " + std::to_string(filas.size() - 10) +
                                                      " l\xEDneas m\xE1s"))
        << mensajes.preguntas[1].texto;
}

// The same data pass when the user declines the further checks.
TEST_F(Comprobaciones, SinComprobacionesLaRunSigue)
{
    EsPonerTodas = 1;
    int l = LineaConex(0, 0, "", NINGUNO);
    DarSesiones(l, "22222");
    DejarLibres(Grupos[0], 16);
    mensajes.Responder(IDNO);
    EXPECT_EQ(Numerar(), 1);
    const std::vector<std::string> textos = Textos();
    EXPECT_EQ(std::count(textos.begin(), textos.end(), Advertencias), 0);
    EXPECT_TRUE(FilasConLinea().empty());
    EXPECT_EQ(HayErrores, 0);
}

// A line of type 'G' is not held to free days, but a three-hour session still needs a day with
// three free hours in a row. The teacher's only free cells: day 0, two hours, a prohibited
// half-hour, two and a half hours.
TEST_F(Comprobaciones, DiasLibresYSesionQueNoCabe)
{
    const std::string noCabe = "No cabe la sesi\xF3n de 3.0 horas de la asig. n\xBA 1";
    const std::string dias = "N\xBA de dias libres insuf. para las sesiones de asig n\xBA  1";
    struct Caso {
        char tipo;
        std::vector<std::string> esperadas;
    } casos[] = {{'G', {noCabe}}, {0, {dias, noCabe}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        PruebaPila::SetUp();
        EsPonerTodas = 1;
        int l = LineaConex(0, 0, "", NINGUNO);
        DarSesiones(l, "31");
        LineasAsig[l].TIPO = c.tipo;
        DejarLibres(Profes[0], 10);
        Profes[0].Cuadro[4] = 'x';
        mensajes.Responder(IDYES);

        EXPECT_EQ(Numerar(), 0);
        std::vector<std::string> deLinea;
        for (const FilaError &f : FilasConLinea())
            if (f.tabla == "ASIG") {
                deLinea.push_back(f.texto);
                EXPECT_EQ(f.linea, 0);
            }
        EXPECT_EQ(deLinea, c.esperadas);
        LiberarArraysTrabajo();
    }
}

// A teacher who only takes groups of a '*' line has class hours but no line of his own: the
// permitted-time check passes him over.
TEST_F(Comprobaciones, ProfesorSinLineasNoSeMide)
{
    EsPonerTodas = 1;
    int l = escuela::NuevaLinea("MAT", "1A", "*", "R2", "1", "1");
    LineasAsig[l].TIPO = 0;
    escuela::NuevaAsigProf("MAT", "ESO", "1", {{"P1", 1}});
    mensajes.Responder(IDYES);
    EXPECT_EQ(Numerar(), 1);
    ASSERT_NE(HorasClaseProfes, nullptr);
    EXPECT_GT(HorasClaseProfes[1], 0);
    const std::vector<std::string> textos = Textos();
    EXPECT_EQ(std::count(textos.begin(), textos.end(), Advertencias), 1);
    EXPECT_TRUE(FilasConLinea().empty());
}

// The allowed cells of each line and the lines of each connection are gathered for the keys.
TEST_F(Comprobaciones, CifrasParaLasClaves)
{
    int a = LineaConex(0, 0, "1", 7);
    int b = LineaConex(1, 1, "1", 7);
    DejarLibres(Profes[1], 20);
    ASSERT_EQ(Numerar(), 1);
    EXPECT_EQ(NumLineasConex(7), 2.0f);
    EXPECT_EQ(NumLineasConex(8), 0.0f);
    for (int k = 0; k < NumLineasAsig; ++k) {
        // A connected line's mask joins the marks of every line of its connection.
        EXPECT_EQ(OrdenLineas[k].CeldasPermitidas, 20);
        EXPECT_TRUE(OrdenLineas[k].Linea == a || OrdenLineas[k].Linea == b);
    }
}

// With the sessions table open its rows are numbered in the order it shows, and the warnings
// point at the row the user sees: line 0 is the table's second row.
TEST_F(Comprobaciones, LasFilasSiguenLaTablaDeSesiones)
{
    EsPonerTodas = 1;
    int sobrecargada = LineaConex(0, 0, "", NINGUNO);
    DarSesiones(sobrecargada, "22222");
    DejarLibres(Profes[0], 16);
    for (int p = 1; p <= 2; ++p) DarSesiones(LineaConex(p, p, "", NINGUNO), "1");
    InstalarTablaAsig({2, 0, 1});
    mensajes.Responder(IDYES);

    EXPECT_EQ(Numerar(), 0);
    EXPECT_EQ(ColumnaAsig("N"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ColumnaAsig("N2"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ColumnaAsig("ID"), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(AuxLineasAsig[2].FilaTabla, 1);
    EXPECT_EQ(AuxLineasAsig[0].FilaTabla, 2);
    EXPECT_EQ(AuxLineasAsig[1].FilaTabla, 3);
    std::vector<FilaError> deLinea;
    for (const FilaError &f : FilasConLinea())
        if (f.tabla == "ASIG") deLinea.push_back(f);
    EXPECT_EQ(deLinea, (std::vector<FilaError>{
                           {"N\xBA de huecos insuficiente para asig. n\xBA  2", "ASIG", 1},
                           {"N\xBA de dias libres insuf. para las sesiones de asig n\xBA  2", "ASIG", 1},
                       }));
}

// A line of a flexible connection that finds no column of the grid loses its connected sessions:
// the error table names it once per check pass, and the run goes on as it would without the
// notice, whatever the run mode and whether the sessions table is open. Level 1 takes teacher P0
// in columns 0 to 14 and room R0 in columns 15 to 29; the level 2 line of P0 and R0 fits nowhere.
TEST_F(Comprobaciones, LineaFlexibleSinSitioSeAvisaUnaVezSinDetenerLaRun)
{
    const int flex = 4;
    escuela::NuevoGrupo("1B", "ESO", "1", "B");
    auto linea = [&](int profe, int aula, const char *sesicon, const char *grupo, short nivel) {
        int l = LineaConex(profe, aula, sesicon, NINGUNO, flex, nivel);
        DarSesiones(l, sesicon);
        std::strcpy(LineasAsig[l].GRUP, grupo);
        if (std::strlen(sesicon) > 5) LineasAsig[l].TIPO = 'B';   // not held to one a day
        return l;
    };
    linea(0, -1, "11111111111111", "1A", 1);
    linea(0, -1, "1", "1A", 1);
    linea(1, 0, "11111111111111", "1B", 1);
    linea(1, 0, "1", "1B", 1);
    linea(0, 0, "1", "1A", 2);
    const std::string aviso = "Sesiones conectadas sin sitio en conexi\xF3n flexible 4";
    struct Caso {
        int ponerTodas;
        bool tablaAbierta;
    } casos[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "full run " << c.ponerTodas << ", table " << c.tablaAbierta);
        EsPonerTodas = c.ponerTodas;
        if (c.tablaAbierta) InstalarTablaAsig({0, 1, 2, 3, 4});
        mensajes.Responder(IDYES);
        RehacerClaves = 1;
        EXPECT_EQ(Numerar(), 1);
        EXPECT_EQ(HayErrores, 0);
        int avisos = 0;
        for (const FilaError &f : Filas())
            if (f.texto.rfind(aviso, 0) == 0) {
                ++avisos;
                EXPECT_EQ(f.tabla, "ASIG");
            } else {
                EXPECT_LT(f.linea, 0) << f.texto;
            }
        EXPECT_EQ(avisos, 1);
        LiberarArraysTrabajo();
    }
}

// A teacher's most hours a day bound his class time: a session longer than his day, or more hours
// than his free days hold at that rate, names him before the run and stops it; his 'G' lines are
// not held to it. Teacher P0 has one line; P1 and P2 have none.
TEST_F(Comprobaciones, ElMaximoDiarioDelProfesorQueNoDaParaSusClasesLoNombra)
{
    const std::string nombrado = "M\xE1ximo de horas por d\xED" "a insuficiente para las clases del prof.  P0";
    struct Caso {
        const char *nombre;
        int maxhdia;
        const char *sesiones;
        int libres;     // free cells of the teacher from day 0 on; 0: the whole week
        char tipo;
        bool avisa;
    } casos[] = {
        {"sin horas al dia", 0, "11", 0, 0, true},
        {"sesion mas larga que el dia", 1, "2", 0, 0, true},
        {"justo en la semana", 2, "22222", 0, 0, false},
        {"una hora mas que la semana", 2, "222221", 0, 'B', true},
        {"dos dias libres", 2, "221", 2 * NumHoras * 2, 'B', true},
        {"dos dias libres que bastan", 2, "22", 2 * NumHoras * 2, 'B', false},
        {"linea G sin horas al dia", 0, "11", 0, 'G', false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        PruebaPila::SetUp();
        EsPonerTodas = 1;
        const int l = LineaConex(0, 0, "", NINGUNO);
        DarSesiones(l, c.sesiones);
        LineasAsig[l].TIPO = c.tipo;
        Profes[0].MAXHDIA = c.maxhdia;
        Profes[0].MINHDIA = 0;
        if (c.libres) DejarLibres(Profes[0], c.libres);
        mensajes.Responder(IDYES);

        const int sigue = Numerar();
        std::vector<FilaError> deProfes;
        for (const FilaError &f : FilasConLinea())
            if (f.texto.rfind("M\xE1ximo de horas", 0) == 0) deProfes.push_back(f);
        if (c.avisa) {
            EXPECT_EQ(sigue, 0);
            EXPECT_EQ(deProfes, (std::vector<FilaError>{{nombrado, "PROFES", 0}}));
            ASSERT_EQ(mensajes.preguntas.size(), 2u);
            EXPECT_NE(mensajes.preguntas[1].texto.find(nombrado), std::string::npos) << mensajes.preguntas[1].texto;
        } else {
            EXPECT_TRUE(deProfes.empty());
        }
        LiberarArraysTrabajo();
    }
}
