// What the timetable views compute without a window: the element texts of a cell, the reassigned count and the statistics text.

#include "motor/anillos.h"
#include "prueba_soluciones.h"
#include "principal/config.h"
#include "soluciones/vista.h"

#include <string>
#include <vector>

namespace {

using namespace escuela;

class Vista : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        PonerConfigPorDefecto(2);
    }
    // The text context of the teacher view of `profe` at (dia, franja), with its day's sessions.
    TCeldaTexto Celda(int profe, int dia, int franja, bool acumular = false)
    {
        TCeldaTexto c;
        c.recursos = Profes;
        c.entidad = profe;
        c.dia = dia;
        c.franja = franja;
        c.acumularGrupos = acumular;
        // Copies this teacher's 2 * NumHoras entries for the day into the fixture buffer and pads
        // the rest of the 40 with -1; for example, with NumHoras 6, day 1 reads entries 12 to 23.
        for (int k = 0; k < 40; ++k)
            ocupacion_[k] = k < 2 * NumHoras ? Profes[profe].Ocupacion[dia * NumHoras * 2 + k] : -1;
        // The context points at the fixture's one buffer, so every context from Celda sees the
        // data of the latest call; the two contexts built together further down share it and are
        // equal only because their arguments match.
        c.ocupacionDia = ocupacion_;
        return c;
    }
    int ocupacion_[40];
};

TEST_F(Vista, TextosDeLosElementosDeUnaSesion)
{
    const int s = Puesta(MAT1A, PruebaSoluciones::Celda(1, 2));
    TCeldaTexto c = Celda(ANA, 1, 4);
    // "Pref" writes this mark back.
    c.marca = 'p';
    struct Caso {
        const char *codigo;
        std::string esperado;
    };
    const Caso casos[] = {
        {"As4", "MAT"},      {"as40", "Matem\xE1ticas"}, {"Pr4", "ANA"},  {"Pr40", "Ana Ruiz"},
        {"Gr", "1A"},        {"Tur", "M"},               {"Niv", "ESO"},  {"Cur", "1"},
        {"Gru", "A"},        {"Au4", "AU1"},             {"Au40", "Aula 1"}, {"Edif", "A"},
        {"Con", ""},         {"NAI", "25"},              {"Pref", "p"},   {"Hora", "03:00"},
        {"Dura", "[60m]"},   {"XYZ", ""},
    };
    // The code goes with each failure; an unknown code such as "XYZ" writes an empty text.
    for (const Caso &k : casos) EXPECT_EQ(TextoElemento(k.codigo, s, c), k.esperado) << k.codigo;

    // Line-0 elements write nothing on the following lines; the lower half's hour is the time
    // at which it ends.
    c.linea = 1;
    for (const char *codigo : {"Pref", "Hora", "Dura"}) EXPECT_EQ(TextoElemento(codigo, s, c), "") << codigo;
    c.linea = 0;
    // In the lower half, the slot after the top half gives the end time, "04:00" where the top
    // half gave "03:00".
    c.mitadSuperior = false;
    c.franja = 5;
    EXPECT_EQ(TextoElemento("Hora", s, c), "04:00");
}

TEST_F(Vista, UnIndiceFueraDeSuCuentaNoEscribeNada)
{
    const int s = Puesta(MAT1A, PruebaSoluciones::Celda(0, 0));
    const TCeldaTexto c = Celda(ANA, 0, 0);
    // A subject name equal to its count and a teacher past the teacher count are both out of
    // range.
    Sesiones[s].NomAsig = NumNomAsig;
    Sesiones[s].ProfeReasig = NumProfes + 5;
    EXPECT_EQ(TextoElemento("As4", s, c), "");
    EXPECT_EQ(TextoElemento("Pr4", s, c), "");
    // An index past the last session is out of range too.
    EXPECT_EQ(TextoElemento("As4", UltimaSesion + 1, c), "");
    // Puts back the two fields changed above.
    Sesiones[s].NomAsig = MAT;
    Sesiones[s].ProfeReasig = NINGUNO;
}

TEST_F(Vista, DuracionDeUnaSesionDeDosHoras)
{
    // A two-row session: each row counts its own minutes, so 60 + 60 gives 120.
    const int s = Puesta(MAT1A, PruebaSoluciones::Celda(0, 1), 2);
    EXPECT_EQ(TextoElemento("Dura", s, Celda(ANA, 0, 2)), "[120m]");
    // Shortening row 4 to 55 minutes leaves 60 + 55 = 115, so row 4 is one of the session's rows.
    std::strcpy(FilasHoras[4].Minutos, "55");
    EXPECT_EQ(TextoElemento("Dura", s, Celda(ANA, 0, 2)), "[115m]");
}

TEST_F(Vista, GruposYAlumnosAcumuladosDeUnaConexionDelMismoProfesor)
{
    NuevoGrupo("1C", "ESO", "1", "C");
    const int mat1c = NuevaLinea("MAT", "1C", "ANA", "AU1", "4", "1111");
    LineasAsig[mat1c].NALUM = 20;
    const int s = Anillo({{MAT1A}, {MAT1B}, {mat1c}});
    // Asserted so that nothing below runs on a connection that was not placed.
    ASSERT_EQ(ColocarAnillo(s, PruebaSoluciones::Celda(2, 0)), 1);
    const TCeldaTexto sola = Celda(ANA, 2, 0), junta = Celda(ANA, 2, 0, true);
    EXPECT_EQ(TextoElemento("Gru", s, sola), "A");
    EXPECT_EQ(TextoElemento("NAI", s, sola), "25");
    EXPECT_EQ(TextoElemento("Gru", s, junta), "A,B,C");
    // The joined count adds every line of the connection: 70 - 25 - 20 leaves 25 for MAT1B.
    EXPECT_EQ(TextoElemento("NAI", s, junta), "70");
    // Only teacher views join the groups.
    TCeldaTexto grupo = junta;
    grupo.recursos = Grupos;
    // The group view ignores the accumulate flag.
    EXPECT_EQ(TextoElemento("Gru", s, grupo), "A");
}

TEST_F(Vista, LaSesionConciernealaVistaPorSuRecursoEfectivo)
{
    const int s = Puesta(MAT1A, PruebaSoluciones::Celda(0, 0));
    EXPECT_TRUE(SesionDeLaVista(s, VistaProfe, Profes, ANA));
    // ANA's index read as a group does not match the session.
    EXPECT_FALSE(SesionDeLaVista(s, VistaProfe, Grupos, ANA));
    EXPECT_TRUE(SesionDeLaVista(s, VistaGrupos, Grupos, G1A));
    EXPECT_TRUE(SesionDeLaVista(s, VistaAulas, Aulas, AU1));
    Sesiones[s].ProfeReasig = LUIS;
    // Once reassigned, the session belongs to LUIS and no longer to ANA.
    EXPECT_FALSE(SesionDeLaVista(s, VistaProfes, Profes, ANA));
    EXPECT_TRUE(SesionDeLaVista(s, VistaProfes, Profes, LUIS));
    // The count goes to the teacher the session was taken from; the receiving teacher counts none.
    EXPECT_EQ(ContarReasignadas(Profes, ANA), 1);
    EXPECT_EQ(ContarReasignadas(Profes, LUIS), 0);
    Sesiones[s].ProfeReasig = NINGUNO;
}

TEST_F(Vista, TextosDeEstadisticas)
{
    // The expected texts show each of these four figures halved: 8 as 4.0, 3 as 1.5, 1 as 0.5 and
    // 12 as 6.0.
    const TEstadisticasHorario f{8, 3, 1, 12};
    struct Caso {
        int tipo;
        const TRecurso *recursos;
        int entidad;
        std::string esperado;
    };
    // The views differ in spaces, colons and line breaks, and the texts are compared byte for
    // byte.
    const Caso casos[] = {
        {VistaProfe, Profes, ANA,
         "Profesor: Ana Ruiz\nPuestas: 4.0    Sin poner: 1.5 \nHuecos: 0.5    Reasig : 2.0 \n"
         "Permanencia: 6.0 "},
        {VistaProfes, Profes, ANA,
         "Profesor: Ana Ruiz\nPuestas: 4.0    Sin poner :1.5 \nHuecos: 0.5    Reasig : 2.0 "
         "Permanencia :6.0 \n"},
        {VistaGrupos, Grupos, G1B, "Grupo: 1B\nPuestas: 4.0 \nSin poner: 1.5 \nReasig: 2.0 "},
        {VistaAula, Aulas, GIM, "Aula: GIM\nPuestas: 4.0 \nSin poner: 1.5 \nReasig: 2.0 "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TextoEstadisticas(c.tipo, c.recursos, c.entidad, f, 2), c.esperado) << c.tipo;
    // A name holding a conversion is written as it stands.
    std::strcpy(Profes[EVA].NOMBRE, "Eva %s %n");
    // The first 20 characters are the header line, "Profesor: " plus the 9-character name and its
    // line break.
    EXPECT_EQ(TextoEstadisticas(VistaProfe, Profes, EVA, {}, 0).substr(0, 20), "Profesor: Eva %s %n\n");
    // A slot that holds no entity has no figures.
    Profes[EVA].ID = NINGUNO;
    // The figures still start at offset 20, after the unchanged header, but read zero even though
    // nonzero figures are passed.
    EXPECT_EQ(TextoEstadisticas(VistaProfe, Profes, EVA, f, 0).find("Puestas: 0.0 "), 20u);
}

} // namespace
