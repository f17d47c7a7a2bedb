#include "comun/anillos.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Busqueda : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        escuela::CrearEscuela();
        std::fill(std::begin(lista), std::end(lista), -1);
    }
    // A session of `unidades` one-hour units as one ring, sized as the stack sizes it.
    int Sesion(int linea, int unidades = 1)
    {
        int s = NuevaSesion(linea, unidades);
        for (int u = 0; u < unidades; ++u) Sesiones[s + u].Tamano = static_cast<short>(unidades);
        return s;
    }
    int lista[MaxConflictos];
};

} // namespace

TEST_F(Busqueda, UnAnilloSeListaUnaVezPorSuCabeza)
{
    int s = Sesion(0, 3);   // members s, s + 1, s + 2; the head is the member with Posicion 0
    int otra = Sesion(2);
    EXPECT_EQ(AnadirConflicto(lista, s + 2), 1);
    EXPECT_EQ(lista[0], s);
    EXPECT_EQ(AnadirConflicto(lista, s + 1), 0);   // same ring through another member
    EXPECT_EQ(AnadirConflicto(lista, otra), 1);
    EXPECT_EQ(lista[1], otra);
    EXPECT_EQ(lista[2], -1);
    EXPECT_EQ(NumConflictos(lista), 2);
}

TEST_F(Busqueda, SoloLasDiezPrimerasEntradasEvitanLaRepeticionYVeinteLlenanLaLista)
{
    int anillos[22];
    for (int &a : anillos) a = Sesion(0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(AnadirConflicto(lista, anillos[i]), 1);
    EXPECT_EQ(AnadirConflicto(lista, anillos[3]), 0);
    EXPECT_EQ(AnadirConflicto(lista, anillos[10]), 1);
    // Entry 10 lies beyond the ten looked at: the ring is stored a second time.
    EXPECT_EQ(AnadirConflicto(lista, anillos[10]), 1);
    EXPECT_EQ(lista[11], anillos[10]);
    for (int i = 12; i < 20; ++i) ASSERT_EQ(AnadirConflicto(lista, anillos[i]), 1);
    EXPECT_EQ(NumConflictos(lista), 20);
    EXPECT_EQ(AnadirConflicto(lista, anillos[21]), 0);
    EXPECT_EQ(NumConflictos(lista), 20);
}

TEST_F(Busqueda, LaMarcaDeCadenaVaEnCadaMiembroRealYSeQuitaSinTocarLasDemas)
{
    int s = NuevoAnillo({{5}, {NINGUNO}, {6}});
    Sesiones[s].Marcas = MarcaFija;
    Sesiones[s + 2].Marcas = MarcaMarcada;
    MarcarEnCadena(s + 1);
    EXPECT_TRUE(EnCadena(s));
    EXPECT_FALSE(EnCadena(s + 1));   // an empty connection cell is no real member
    EXPECT_TRUE(EnCadena(s + 2));
    EXPECT_EQ(Sesiones[s].Marcas, MarcaFija | MarcaEnCadena);
    DesmarcarEnCadena(s + 2);
    EXPECT_EQ(Sesiones[s].Marcas, MarcaFija);
    EXPECT_EQ(Sesiones[s + 2].Marcas, MarcaMarcada);
    EXPECT_FALSE(EnCadena(-1));
}

TEST_F(Busqueda, AnillosGemelos)
{
    int a = Sesion(1, 2);           // line 1, two units
    int b = Sesion(1, 2);           // its twin
    int c = Sesion(1);              // one unit of the same line
    int d = Sesion(2, 2);           // another line
    int e = NuevoAnillo({{1}, {1}, {2}});   // holds a's members and one more
    struct {
        int a, b, esperado;
    } casos[] = {
        {a, a, 1}, {a, b + 1, 1}, {a, c, 1},   // every member of a has a match in c
        {c, a, 1}, {a, d, 0},     {d, a, 0},   {e, a, 0}, {a, e, 1},
        {-1, a, 0}, {a, -1, 0},   {-1, -1, 0},
    };
    for (const auto &k : casos) EXPECT_EQ(AnillosGemelos(k.a, k.b), k.esperado) << k.a << "," << k.b;
    Sesiones[c].Longitud = 1;
    EXPECT_EQ(AnillosGemelos(a, c), 0);
}

TEST_F(Busqueda, ExtensionDeUnMiembro)
{
    int s = Sesion(0, 3);
    EXPECT_EQ(ExtensionMiembro(Sesiones[s]), 6);       // the whole session from its first unit
    EXPECT_EQ(ExtensionMiembro(Sesiones[s + 2]), 2);   // from the last unit to the end
    Sesiones[s].Longitud = 5;                          // longer than a unit: its own length
    EXPECT_EQ(ExtensionMiembro(Sesiones[s]), 5);
    UsarMediasHoras = 1;
    Sesiones[s + 1].Longitud = 1;
    EXPECT_EQ(ExtensionMiembro(Sesiones[s + 1]), 2);   // two half-hour units left
}
