#include "comun/escuela.h"
#include "motor/modelo.h"
#include "principal/parametros.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Semana : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        escuela::CrearEscuela();
    }

    // Cell of day d (0-based) and hour h (1-based), whole-hour half.
    static int Celda(int d, int h, int horas) { return d * horas * 2 + (h - 1) * 2; }

    // Places session s at cell c in the occupancy of group 1A as the engine would.
    static void Poner(int s, int c, int longitud = 1)
    {
        Sesiones[s].Inicio = c;
        Sesiones[s].Longitud = longitud;
        for (int u = 0; u < longitud; ++u) Grupos[escuela::G1A].Ocupacion[c + u] = s;
        if (s > UltimaSesion) UltimaSesion = s;
    }
};

TEST(Cortes, DebenEstarAcumuladosALaIzquierda)
{
    const struct {
        int cortes[6];
        bool bien;
    } casos[] = {
        {{0, 0, 0, 0, 0, 0}, true},
        {{2, 4, 0, 0, 0, 0}, true},
        {{4, 2, 0, 0, 0, 0}, true},    // decreasing cuts are accepted as they are
        {{3, 0, 5, 0, 0, 0}, false},
        {{0, 0, 0, 0, 0, 1}, false},
    };
    for (const auto &c : casos) EXPECT_EQ(CortesAcumulados(c.cortes), c.bien);
}

TEST_F(Semana, MenosHorasQuitaLasCeldasPerdidas)
{
    NumHoras = 8;
    TRecurso &g = Grupos[escuela::G1A];
    std::memset(g.Cuadro, '.', NumCeldasSemana);
    g.Cuadro[Celda(1, 5, 8)] = 'x';           // Tuesday hour 5
    g.Cuadro[Celda(1, 7, 8)] = 'p';           // Tuesday hour 7: lost
    Poner(0, Celda(0, 7, 8));                 // Monday hour 7: unplaced
    Poner(1, Celda(2, 3, 8));                 // Wednesday hour 3: kept
    Poner(2, Celda(3, 6, 8), 2);              // two half-hour units ...
    Poner(3, Celda(3, 7, 8), 2);              // ... of a two-hour session over hours 6 and 7
    TextosLibres[0].Inicio = static_cast<short>(Celda(4, 7, 8));
    TextosLibres[1].Inicio = static_cast<short>(Celda(4, 2, 8));

    EXPECT_EQ(ContarSesionesFueraDeSemana(5, 6), 2);
    RedimensionarSemana(5, 6);

    EXPECT_EQ(NumHoras, 8) << "the caller sets the new week";
    EXPECT_EQ(g.Cuadro[Celda(1, 5, 6)], 'x');
    for (int r = 0; r < 12; ++r) EXPECT_NE(g.Cuadro[12 + r], 'p') << r;
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[1].Inicio, Celda(2, 3, 6));
    EXPECT_EQ(Sesiones[2].Inicio, Celda(3, 6, 6));
    EXPECT_EQ(Sesiones[3].Inicio, LIBRE);
    EXPECT_EQ(g.Ocupacion[Celda(2, 3, 6)], 1);
    EXPECT_EQ(g.Ocupacion[Celda(3, 6, 6)], 2);
    for (int c = 0; c < 5 * 12; ++c) EXPECT_NE(g.Ocupacion[c], 0) << "Monday hour 7 is gone";
    EXPECT_EQ(TextosLibres[0].Inicio, LIBRE);
    EXPECT_EQ(TextosLibres[1].Inicio, Celda(4, 2, 6));
}

TEST_F(Semana, MasDiasAnadeCeldasLibres)
{
    TRecurso &p = Profes[escuela::ANA];
    std::memset(p.Cuadro, 'x', NumCeldasSemana);
    Poner(0, Celda(4, 6, 6));

    EXPECT_EQ(ContarSesionesFueraDeSemana(6, 6), 0);
    RedimensionarSemana(6, 6);

    EXPECT_EQ(Sesiones[0].Inicio, Celda(4, 6, 6));
    for (int c = 5 * 12; c < 6 * 12; ++c) {
        EXPECT_EQ(p.Cuadro[c], '.') << c;
        EXPECT_EQ(p.Ocupacion[c], LIBRE) << c;
    }
    EXPECT_EQ(p.Cuadro[6 * 12], 'x') << "cells beyond the new week keep what they held";
}

TEST_F(Semana, MasHorasConservaLaHoraDeCadaMarca)
{
    TRecurso &a = Aulas[escuela::GIM];
    std::memset(a.Cuadro, '.', NumCeldasSemana);
    a.Cuadro[Celda(1, 6, 6) + 1] = 'z';       // Tuesday, second half of hour 6
    Poner(0, Celda(2, 1, 6));
    TextosLibres[0].Inicio = static_cast<short>(Celda(4, 6, 6));

    RedimensionarSemana(5, 8);

    EXPECT_EQ(a.Cuadro[Celda(1, 6, 8) + 1], 'z');
    EXPECT_EQ(a.Cuadro[Celda(1, 7, 8)], '.');
    EXPECT_EQ(a.Cuadro[Celda(1, 8, 8) + 1], '.');
    EXPECT_EQ(Sesiones[0].Inicio, Celda(2, 1, 8));
    EXPECT_EQ(Grupos[escuela::G1A].Ocupacion[Celda(2, 1, 8)], 0);
    EXPECT_EQ(Grupos[escuela::G1A].Ocupacion[Celda(2, 1, 6)], LIBRE) << "moved, not copied";
    EXPECT_EQ(TextosLibres[0].Inicio, Celda(4, 6, 8));
}

TEST_F(Semana, UnaSesionQueYaNoCabeEnSuDiaSeQuitaEntera)
{
    // An hour-long session (from a stack built before half hours were turned on) may stand at the
    // second half of an hour: when the day ends after that half, it would reach into the next day
    // (or past the week).
    NumHoras = 8;
    UsarMediasHoras = 1;
    Poner(0, Celda(1, 6, 8) + 1, 2);          // Tuesday 6:30 to 7:30
    Poner(1, Celda(4, 6, 8) + 1, 2);          // Friday, the same hour: past the week's last cell
    Poner(2, Celda(2, 6, 8), 2);              // Wednesday hour 6: fits
    Poner(3, Celda(3, 6, 8) + 1, 1);          // Thursday 6:30, half an hour: fits

    EXPECT_EQ(ContarSesionesFueraDeSemana(5, 6), 2) << "the question counts them";
    RedimensionarSemana(5, 6);

    const TRecurso &g = Grupos[escuela::G1A];
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[1].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[2].Inicio, Celda(2, 6, 6));
    EXPECT_EQ(Sesiones[3].Inicio, Celda(3, 6, 6) + 1);
    EXPECT_EQ(g.Ocupacion[Celda(1, 6, 6) + 1], LIBRE) << "no cell names an unplaced session";
    EXPECT_EQ(g.Ocupacion[Celda(4, 6, 6) + 1], LIBRE);
    EXPECT_EQ(g.Ocupacion[Celda(2, 6, 6) + 1], 2);
    EXPECT_EQ(g.Ocupacion[Celda(3, 6, 6) + 1], 3);
}

TEST_F(Semana, UnaSemanaImposibleNoCambiaNada)
{
    Poner(0, Celda(4, 6, 6));
    for (auto [dias, horas] : {std::pair{0, 6}, {8, 6}, {5, 0}, {5, 21}}) {
        RedimensionarSemana(dias, horas);
        EXPECT_EQ(Sesiones[0].Inicio, Celda(4, 6, 6));
        EXPECT_EQ(Grupos[escuela::G1A].Ocupacion[Celda(4, 6, 6)], 0);
    }
}

} // namespace
