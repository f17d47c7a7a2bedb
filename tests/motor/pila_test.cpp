#include "comun/pila.h"
#include "motor/anillos.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/pila.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Pila : public PruebaPila {
protected:
    // Orders and stacks; 1 when both steps succeeded.
    int NumerarYApilar()
    {
        if (!Numerar()) return 0;
        return Apilar();
    }

    const TClaveLinea *Orden(int linea) const
    {
        for (int k = 0; k < NumLineasAsig; ++k)
            if (OrdenLineas[k].Linea == linea) return &OrdenLineas[k];
        return nullptr;
    }
};

// The busy cursor was set as often as it was taken back, and never taken back before it was set.
::testing::AssertionResult CursorDevuelto(const ProgresoGrabado &p)
{
    int puestos = 0;
    for (bool o : p.cursor) {
        puestos += o ? 1 : -1;
        if (puestos < 0) return ::testing::AssertionFailure() << "the cursor was taken back once too often";
    }
    if (puestos) return ::testing::AssertionFailure() << puestos << " busy cursor(s) left";
    return ::testing::AssertionSuccess();
}

// The members of the ring of i in walk order, i first.
std::vector<int> Anillo(int i)
{
    std::vector<int> v;
    RecorrerAnillo(i, [&](int k) { v.push_back(k); });
    return v;
}

} // namespace

// Lengths of five one-hour sessions, one of them 1½ hours, and the same inside parentheses.
TEST_F(Pila, DificultadExtraSegunLongitudesYParentesis)
{
    struct Caso {
        const char *sesi, *sesicon;
        int dias;
        float esperada;
    } casos[] = {
        {"11111", "", 5, 21.0f},                 // 5/5 + 2 x 2 x 5
        {"1111" "1\xBD", "", 5, 310.0f},           // (1 + 2 x 3 x 5) x 10
        {"11111", "(11111)", 5, 21.0f * 80.0f},  // p = 1 + 7 items
        {"1111" "1\xBD", "(1111" "1\xBD)", 5, 310.0f * 80.0f},
        {"2", "", 4, 0.25f + 2 * 4 * 4},         // one item of four half-hours over four days
        {"", "", 5, 0.0f},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sesi);
        PruebaPila::SetUp();
        NumDias = c.dias;
        int l = LineaConex(0, 0, "", NINGUNO);
        DarSesiones(l, c.sesi);
        std::strncpy(LineasAsig[l].SESICON, c.sesicon, sizeof LineasAsig[l].SESICON - 1);
        UsarMediasHoras = std::strchr(c.sesi, '\xBD') ? 1 : 0;
        RehacerClaves = 1;
        ASSERT_EQ(AsignaClaves(), 1);
        EXPECT_FLOAT_EQ(DificultadExtra(l), c.esperada);
    }
}

// Twelve half-hours over 10, 20 and 40 allowed cells, and over none.
TEST_F(Pila, ClaveSegunHorasSobreCeldasPermitidas)
{
    struct Caso {
        int permitidas;
        float parte;
    } casos[] = {{10, 24.0f}, {20, 6.0f}, {40, 0.6f}, {0, 240.0f}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.permitidas);
        PruebaPila::SetUp();
        int l = LineaConex(0, 0, "", NINGUNO);
        DarSesiones(l, "222");
        std::memset(Grupos[0].Cuadro, 'x', NumDias * NumHoras * 2);
        std::memset(Grupos[0].Cuadro, '.', c.permitidas);
        ASSERT_EQ(Numerar(), 1);
        const TClaveLinea *o = Orden(l);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->CeldasPermitidas, c.permitidas);
        EXPECT_NEAR(o->Clave - DificultadExtra(l), c.parte, 1e-4);
        LiberarArraysTrabajo();
    }
}

// A '*' teacher and a '*' room each add 0.5 to the key; empty slots are keyed 0; the order rises.
TEST_F(Pila, ClavesDeIndeterminadosYOrdenAscendente)
{
    int fija = LineaConex(1, 1, "", NINGUNO);
    DarSesiones(fija, "1");
    int vacia = escuela::NuevaLinea("MAT", "1A", "P4", "R4", "1", "1");
    LineasAsig[vacia].ID = NINGUNO;
    int profe = escuela::NuevaLinea("MAT", "1A", "*", "R2", "1", "1");
    int aula = escuela::NuevaLinea("MAT", "1A", "P3", "R*", "1", "1");
    LineasAsig[profe].TIPO = LineasAsig[aula].TIPO = 0;
    escuela::NuevaAsigProf("MAT", "ESO", "1", {{"P5", 1}});
    ASSERT_EQ(Numerar(), 1);
    const float base = Orden(fija)->Clave;
    EXPECT_FLOAT_EQ(Orden(profe)->Clave - base, 0.5f);
    EXPECT_FLOAT_EQ(Orden(aula)->Clave - base, 0.5f);
    EXPECT_EQ(Orden(vacia)->Clave, 0.0f);
    for (int k = 1; k < NumLineasAsig; ++k) EXPECT_LE(OrdenLineas[k - 1].Clave, OrdenLineas[k].Clave);
}

// Sessions of 2, 2 and 1 hours: rings of 2, 2 and 1 members, the first two tied in blocks.
TEST_F(Pila, SesionesLibresFormanAnillos)
{
    int l = LineaConex(2, 3, "", NINGUNO);
    DarSesiones(l, "221");
    Profes[2].Ocupacion[0] = 7;
    ASSERT_EQ(NumerarYApilar(), 1);

    EXPECT_EQ(UltimaSesion, 4);
    EXPECT_EQ(Anillo(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(Anillo(1), (std::vector<int>{1, 0}));
    EXPECT_EQ(Anillo(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(Anillo(4), (std::vector<int>{4}));
    const short tamanos[] = {2, 2, 2, 2, 1};
    for (int i = 0; i <= 4; ++i) {
        const TSesion &s = Sesiones[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Linea, l);
        EXPECT_EQ(s.Profe, 2);
        EXPECT_EQ(s.Aula, 3);
        EXPECT_EQ(s.Inicio, LIBRE);
        EXPECT_EQ(s.Longitud, 2);
        EXPECT_EQ(s.Tamano, tamanos[i]);
        EXPECT_EQ(s.Posicion, i < 4 ? i % 2 : 0);
        EXPECT_EQ(s.Columna, i);
        EXPECT_EQ(s.EDIFICIO, 'A');   // from the room
    }
    EXPECT_NE(Sesiones[0].Bloque, NINGUNO);
    EXPECT_EQ(Sesiones[1].Bloque, Sesiones[0].Bloque);
    EXPECT_NE(Sesiones[2].Bloque, Sesiones[0].Bloque);
    EXPECT_EQ(Sesiones[4].Bloque, NINGUNO);
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(Profes[2].Ocupacion[0], -1);
    EXPECT_EQ(OrdenLineas, nullptr);
}

// Two lines of one plain connection over columns 0 and 1 tied in one group: one ring of four
// members, stacked where the first of them comes in the order; the rest of a line stays free.
TEST_F(Pila, ConexionFormaUnAnilloPorGrupoDeColumnas)
{
    int a = LineaConex(0, 0, "11", 3);
    DarSesiones(a, "111");
    int b = LineaConex(1, 1, "2", 3);
    DarSesiones(b, "2");
    ASSERT_EQ(NumerarYApilar(), 1);

    // a has the lower key (fewer hours per session), so it comes first and stacks the connection.
    EXPECT_EQ(UltimaSesion, 4);
    const int primero = 0;
    EXPECT_EQ(Anillo(primero), (std::vector<int>{0, 3, 2, 1}));
    const int lineas[] = {a, b, a, b};
    const int filas[] = {0, 1, 0, 1};
    const int columnas[] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        const TSesion &s = Sesiones[primero + k];
        SCOPED_TRACE(k);
        EXPECT_EQ(s.Linea, lineas[k]);
        EXPECT_EQ(s.Fila, filas[k]);
        EXPECT_EQ(s.Columna, columnas[k]);
        EXPECT_EQ(s.NCON, 3);
        EXPECT_EQ(s.Desplazamiento + s.Posicion, columnas[k]);
    }
    const TSesion &libre = Sesiones[4];
    EXPECT_EQ(libre.Linea, a);
    EXPECT_EQ(libre.NCON, NINGUNO);
    EXPECT_EQ(libre.Siguiente, 4);
    EXPECT_EQ(AuxLineasAsig[a].Longitudes[0], '*');
    EXPECT_EQ(AuxLineasAsig[a].Longitudes[2], 2);
}

// A flexible connection whose lines have no level has no grid: its connected sessions are not
// stacked, and the error table names each line that loses them. (The data checks list such lines
// too; here they are off, as they are while frames close.)
TEST_F(Pila, ConexionSinRejillaLoAvisa)
{
    ComprobacionesActivas = 0;
    int a = LineaConex(0, 0, "1", NINGUNO, 5);
    DarSesiones(a, "11");
    int b = LineaConex(1, 1, "1", NINGUNO, 5);
    ASSERT_EQ(NumerarYApilar(), 1);
    ASSERT_EQ(BloquesConex[5].Celdas, nullptr);

    EXPECT_EQ(UltimaSesion, 0);
    EXPECT_EQ(Sesiones[0].Linea, a);
    std::vector<int> nombradas;
    for (const FilaError &f : Filas())
        if (f.texto.find("conexi\xF3n 5") != std::string::npos) {
            EXPECT_EQ(f.tabla, "ASIG");
            nombradas.push_back(f.linea);
        }
    EXPECT_EQ(nombradas.size(), 2u);
    EXPECT_NE(std::find(nombradas.begin(), nombradas.end(), a), nombradas.end());
    EXPECT_NE(std::find(nombradas.begin(), nombradas.end(), b), nombradas.end());
    EXPECT_EQ(HayErrores, 1);
}

// 5000 lines of four sessions fill the stack exactly with one-hour sessions; with two of them
// two hours long the lines need 30000 members, which the count by sessions alone misses.
TEST_F(Pila, CapacidadDeLaPila)
{
    struct Caso {
        const char *sesi;
        int resultado;
    } casos[] = {{"1111", 1}, {"2211", 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sesi);
        PruebaPila::SetUp();
        ComprobacionesActivas = 0;   // 5000 lines: the data checks are not what is measured
        VaciarSolucion(1);
        for (int i = 0; i < MaxSesiones / 4; ++i) {
            int l = escuela::NuevaLinea("MAT", "1A", "", "", "4", c.sesi);
            LineasAsig[l].TIPO = 'G';
        }
        MensajesGuionados avisos;
        ProgresoGrabado progreso;
        ASSERT_EQ(Numerar(), 1);
        EXPECT_EQ(Apilar(), c.resultado);
        EXPECT_TRUE(CursorDevuelto(progreso));
        EXPECT_EQ(progreso.textos.back(), "");
        if (c.resultado) {
            EXPECT_EQ(UltimaSesion, MaxSesiones - 1);
            EXPECT_FALSE(avisos.Pregunto("EN APILA"));
        } else {
            EXPECT_TRUE(avisos.Pregunto("MEMORIA INSUFICIENTE EN APILA"));
            EXPECT_EQ(UltimaSesion, 0);
            EXPECT_EQ(Sesiones[0].Linea, NINGUNO);
            EXPECT_EQ(Sesiones[MaxSesiones - 1].Linea, NINGUNO);
        }
        LiberarArraysTrabajo();
    }
}

// Ordering and stacking show the busy cursor while they work and leave none behind, whether
// they end well or the checks stop them: a cursor left over keeps the pointer busy and stops
// the automatic backup, which waits for the work under way to end.
TEST_F(Pila, ElCursorOcupadoSeDevuelveAlTerminar)
{
    struct Caso {
        const char *nombre;
        bool conLinea;   // without lines the checks stop the ordering
        int resultado;
    } casos[] = {{"ordered and stacked", true, 1}, {"stopped by the checks", false, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        PruebaPila::SetUp();
        if (c.conLinea) DarSesiones(LineaConex(0, 0, "", NINGUNO), "21");
        ProgresoGrabado progreso;
        EXPECT_EQ(NumerarYApilar(), c.resultado);
        EXPECT_TRUE(CursorDevuelto(progreso));
        ASSERT_FALSE(progreso.cursor.empty());
        EXPECT_TRUE(progreso.cursor.front());
        LiberarArraysTrabajo();
    }
}

// A connection column where one line has no session: the ring keeps a member for the empty
// cell, which names no line and occupies nothing but carries the connection.
TEST_F(Pila, CeldaVaciaDeConexionEsMiembroSinLinea)
{
    int a = LineaConex(0, 0, "11", 4);
    DarSesiones(a, "11");
    int b = LineaConex(1, 1, "1", 4);
    DarSesiones(b, "1");
    ASSERT_EQ(NumerarYApilar(), 1);

    EXPECT_EQ(UltimaSesion, 3);
    EXPECT_EQ(Anillo(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(Anillo(2), (std::vector<int>{2, 3}));
    const TSesion &vacio = Sesiones[3];
    EXPECT_EQ(Sesiones[2].Linea, a);
    EXPECT_EQ(vacio.Linea, NINGUNO);
    EXPECT_EQ(vacio.Grupo, NINGUNO);
    EXPECT_EQ(vacio.Profe, NINGUNO);
    EXPECT_EQ(vacio.Inicio, LIBRE);
    EXPECT_EQ(vacio.NCON, 4);
    EXPECT_EQ(vacio.Fila, 1);
    EXPECT_EQ(vacio.Columna, 1);
}
