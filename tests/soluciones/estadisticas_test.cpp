// The figures of a timetable and the two teacher reports: the teacher summary (infoprof) and the
// teacher's free hours (profdisp).

#include "motor/anillos.h"
#include "motor/mascaras.h"
#include "prueba_soluciones.h"
#include "soluciones/estadisticas.h"

#include <string>
#include <vector>

namespace {

using namespace escuela;

class Estadisticas : public PruebaSoluciones {
protected:
    // Permanence, gaps, unplaced and placed of a slot, in half-hour cells.
    static std::vector<int> Figuras(const TRecurso *r, int i)
    {
        int p = -7, h = -7, s = -7, t = -7;
        EstadisticasHorario(r, i, p, h, s, t);
        return {p, h, s, t};
    }
};

// Classes in the first two hours and in the last hour of a six-hour day.
TEST_F(Estadisticas, PermanenciaYHuecosConYSinCorte)
{
    Puesta(MAT1A, Celda(0, 0));
    Puesta(MAT1B, Celda(0, 1));
    Puesta(MAT1A, Celda(0, 5));
    const int clase = HorasClase(2, ANA);
    const struct {
        int corte;
        int permanencia, huecos;
    } casos[] = {{0, 12, 6}, {3, 6, 0}, {6, 12, 6}, {9, 12, 6}};
    for (const auto &c : casos) {
        Cortes[0] = c.corte;
        EXPECT_EQ(Figuras(Profes, ANA), (std::vector<int>{c.permanencia, c.huecos, clase - 6, 6})) << c.corte;
    }
    Cortes[0] = 0;
    const TFilaInfoProf f = FilaInfoProf(ANA);
    EXPECT_EQ(f.NUM, ANA + 1);
    EXPECT_EQ(f.PROF, "ANA");
    EXPECT_DOUBLE_EQ(f.PUESTAS, 3.0);
    EXPECT_DOUBLE_EQ(f.PERMANEN, 6.0);
    EXPECT_DOUBLE_EQ(f.HUECOS, 3.0);
    EXPECT_DOUBLE_EQ(f.HDISPEXT, 30 - 6);
    EXPECT_DOUBLE_EQ(f.SINPONER, (clase - 6) * 0.5);
}

TEST_F(Estadisticas, UnHuecoVacioDejaLasFigurasComoEstaban)
{
    Profes[LUIS].ID = NINGUNO;
    EXPECT_EQ(Figuras(Profes, LUIS), (std::vector<int>{-7, -7, -7, -7}));
    EXPECT_EQ(Figuras(Profes, NumProfes), (std::vector<int>{-7, -7, -7, -7}));
    EXPECT_EQ(Figuras(nullptr, 0), (std::vector<int>{-7, -7, -7, -7}));
    // A group's and a room's figures use their own class time.
    EXPECT_EQ(Figuras(Grupos, G1A)[2], HorasClase(1, G1A));
    EXPECT_EQ(Figuras(Aulas, GIM)[2], HorasClase(3, GIM));
}

TEST_F(Estadisticas, UnProfesorSinClases)
{
    MinHorasProfDia = 1;
    MaxHorasProfDia = 6;
    const TFilaInfoProf f = FilaInfoProf(EVA);
    EXPECT_DOUBLE_EQ(f.PUESTAS + f.HUECOS + f.PERMANEN, 0);
    EXPECT_DOUBLE_EQ(f.HDISPEXT, NumDias * NumHoras);
    EXPECT_DOUBLE_EQ(f.SINPONER, HorasClase(2, EVA) * 0.5);
    EXPECT_EQ(f.MAXMIN, "Si / No");
    MinHorasProfDia = 0;
    EXPECT_EQ(FilaInfoProf(EVA).MAXMIN, "Si / Si");
}

// Placed cells beyond the class time (a session reassigned to a teacher) never give a negative
// unplaced figure.
TEST_F(Estadisticas, SinPonerNuncaEsNegativo)
{
    const int paz = NuevoProfe("PAZ", "Paz Sol");
    const int s = Sesion(LEN1A);
    Sesiones[s].ProfeReasig = paz;
    ASSERT_EQ(ColocarAnillo(s, Celda(0, 0)), 1);
    const TFilaInfoProf f = FilaInfoProf(paz);
    ASSERT_GT(f.PUESTAS, 0);
    EXPECT_DOUBLE_EQ(f.SINPONER, 0);
}

// The daily load and the maximum and minimum tests: a type 'G' session counts as placed but adds
// nothing to the load; a day without classes fails the minimum.
TEST_F(Estadisticas, CargaDiariaMaximoYMinimo)
{
    for (int d = 0; d < 4; ++d) Puesta(LEN1A, Celda(d, 0));
    Puesta(LEN1A, Celda(0, 1), 1, 'G');
    EXPECT_EQ(CargaDiaProfe(LUIS, 0), 2);
    EXPECT_EQ(CargaDiaProfe(LUIS, 4), 0);
    EXPECT_DOUBLE_EQ(FilaInfoProf(LUIS).PUESTAS, 5.0);
    MaxHorasProfDia = 1;
    MinHorasProfDia = 1;
    EXPECT_EQ(FilaInfoProf(LUIS).MAXMIN, "Si / No");
    MinHorasProfDia = 0;
    Puesta(LEN1A, Celda(1, 1));
    EXPECT_EQ(FilaInfoProf(LUIS).MAXMIN, "No / Si");
    MaxHorasProfDia = 6;
}

// A permanence of 7 half-hour cells: 3.5 hours, and 3 whole hours off the week outside it.
TEST_F(Estadisticas, PermanenciaDeSieteMediasHoras)
{
    UsarMediasHoras = 1;
    const int s = Anillo({{MAT1A, 7}});
    ASSERT_EQ(ColocarAnillo(s, 0), 1);
    const TFilaInfoProf f = FilaInfoProf(ANA);
    EXPECT_DOUBLE_EQ(f.PERMANEN, 3.5);
    EXPECT_DOUBLE_EQ(f.HDISPEXT, 30 - 3);
    UsarMediasHoras = 0;
}

TEST_F(Estadisticas, HorasLibresDelProfesor)
{
    UsarMediasHoras = 1;
    const int media = Anillo({{MAT1A, 1}});
    ASSERT_EQ(ColocarAnillo(media, 3), 1);       // second half of hour 2 on Monday
    Puesta(LEN1A, Celda(1, 4), 1, 'G');          // LUIS: type G still occupies the hour
    const struct {
        int profe, dia, hora;
        bool libre;
    } casos[] = {{ANA, 0, 0, true},  {ANA, 0, 1, false}, {ANA, 0, 2, true}, {LUIS, 1, 4, false},
                 {LUIS, 1, 5, true}, {ANA, 5, 0, false}, {ANA, 0, 6, false}};
    for (const auto &c : casos)
        EXPECT_EQ(HoraLibreProfe(c.profe, c.dia, c.hora), c.libre) << c.profe << " " << c.dia << " " << c.hora;
    EXPECT_EQ(CampoProfDisp(0, 0), "L1");
    EXPECT_EQ(CampoProfDisp(2, 19), "X20");
    EXPECT_EQ(CampoProfDisp(6, 8), "D9");
    UsarMediasHoras = 0;
}

} // namespace
