#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

class Modelo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(ReservarMemoria(), 1); }
    static void TearDownTestSuite() { LiberarMemoria(); }
    void SetUp() override
    {
        VaciarDatos();
        VaciarSolucion(1);
    }
};

// Gives connection n a grid of the given rows and columns.
void DarRejilla(int n, int filas, int columnas)
{
    TBloqueConex &b = BloquesConex[n];
    b.NumFilas = filas;
    b.NumColumnas = columnas;
    b.Celdas = new TCeldaConex[(filas + 1) * columnas + 1]();
}

} // namespace

TEST_F(Modelo, AccesoresRechazanIndicesEnYTrasLaCapacidad)
{
    EXPECT_EQ(Sesion(MaxSesiones), nullptr);
    EXPECT_EQ(Sesion(MaxSesiones - 1), &Sesiones[MaxSesiones - 1]);
    EXPECT_EQ(LineaAsig(MaxLineasAsig), nullptr);
    EXPECT_EQ(LineaAsig(0), &LineasAsig[0]);
    EXPECT_EQ(TextoLibre(MaxTextosLibres), nullptr);
    EXPECT_NE(TextoLibre(MaxTextosLibres - 1), nullptr);
    EXPECT_EQ(AuxLineaAsig(0), nullptr);   // not allocated until the connection keys run
}

TEST_F(Modelo, CeldaConexAdmiteLaFilaExtraYNadaMas)
{
    DarRejilla(7, 3, 60);
    EXPECT_EQ(CeldaConex(7, 3, 59), &BloquesConex[7].Celdas[3 * 60 + 59]);
    EXPECT_EQ(CeldaConex(7, 4, 0), nullptr);
    EXPECT_EQ(CeldaConex(7, 0, 60), nullptr);
    EXPECT_EQ(CeldaConex(8, 0, 0), nullptr);   // no grid
    VaciarDatos();
    EXPECT_EQ(BloquesConex[7].Celdas, nullptr);
    EXPECT_EQ(CeldaConex(7, 0, 0), nullptr);
}

TEST_F(Modelo, EstadoTrasVaciarDatos)
{
    NumGrupos = 3;
    NumLineasAsig = 9;
    Profes[4].Ocupacion[10] = 17;
    Grupos[2].Cuadro[5] = 'x';
    std::strcpy(Aulas[1].NOMBRE, "Lab");
    BloquesConex[5].Lineas = new int[3]{1, 2, -1};
    BloquesConex[5].COLORFONDO = 1;
    VaciarDatos();
    EXPECT_EQ(NumGrupos, 0);
    EXPECT_EQ(NumLineasAsig, 0);
    EXPECT_EQ(Profes[4].Ocupacion[10], -1);
    EXPECT_EQ(Profes[4].ID, NINGUNO);
    EXPECT_EQ(Grupos[2].Cuadro[5], '.');
    EXPECT_EQ(Aulas[1].NOMBRE[0], 0);
    EXPECT_EQ(BloquesConex[5].Lineas, nullptr);
    EXPECT_EQ(BloquesConex[5].COLORFONDO, 0x00DF00);
    EXPECT_EQ(BloquesConex[5].ESTILOFOND, 5);
    EXPECT_EQ(BloquesConex[23].COLORFONDO, 0xFF2020);   // 23 colours, not 24: 23 wraps to 0
    EXPECT_EQ(BloquesConex[24].COLORFONDO, 0xFF4040);
    EXPECT_EQ(LineasAsig[0].ID, NINGUNO);
    EXPECT_EQ(LineasAsig[MaxLineasAsig - 1].NCON, NINGUNO);
    EXPECT_EQ(AsigProfs[0].IdProfes[9], NINGUNO);
    EXPECT_EQ(TextosRecurso[MaxGrupos + MaxProfes + MaxAulas - 1].ID, NINGUNO);
}

TEST_F(Modelo, EstadoTrasVaciarSolucion)
{
    UltimaSesion = 40;
    Sesiones[0].Linea = 3;
    Sesiones[0].Siguiente = 5;
    Sesiones[0].Inicio = 12;
    Grupos[1].Ocupacion[0] = 0;
    AsigProfs[2].GruposDados[3] = 2;
    SesionEditada = 4;
    TextosLibres[3].Inicio = 8;
    VaciarSolucion(0);
    EXPECT_EQ(UltimaSesion, 0);
    EXPECT_EQ(Sesiones[0].Linea, NINGUNO);
    EXPECT_EQ(Sesiones[0].Siguiente, 0);   // a ring of one
    EXPECT_EQ(Sesiones[0].Inicio, 0);
    EXPECT_EQ(Sesiones[0].Tamano, 1);
    EXPECT_EQ(Sesiones[0].Bloque, NINGUNO);
    EXPECT_EQ(Sesiones[0].Fila, 255);
    EXPECT_EQ(Grupos[1].Ocupacion[0], -1);
    EXPECT_EQ(AsigProfs[2].GruposDados[3], 0);
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_EQ(TextosLibres[3].Inicio, 8);   // flag 0 keeps the free texts
    VaciarSolucion(1);
    EXPECT_EQ(TextosLibres[3].Inicio, -1);
    EXPECT_EQ(TextosLibres[3].Profe, NINGUNO);
}

TEST_F(Modelo, CabezaAnilloEligeElPrimeroEnElTiempo)
{
    // Ring 0 -> 1 -> 2 -> 0; member 2 comes first, member 1 holds no line.
    int desp[3] = {2, 0, 1};
    int lin[3] = {10, NINGUNO, 11};
    for (int i = 0; i < 3; ++i) {
        Sesiones[i].Siguiente = (i + 1) % 3;
        Sesiones[i].Desplazamiento = static_cast<short>(desp[i]);
        Sesiones[i].Linea = lin[i];
    }
    EXPECT_EQ(CabezaAnillo(0), 2);
    EXPECT_EQ(CabezaAnillo(1), 2);
    // Ties keep the first one found from the starting member.
    Sesiones[0].Desplazamiento = 1;
    EXPECT_EQ(CabezaAnillo(0), 0);
    EXPECT_EQ(CabezaAnillo(2), 2);
    // No member with a real line: the index given.
    for (int i = 0; i < 3; ++i) Sesiones[i].Linea = NINGUNO;
    EXPECT_EQ(CabezaAnillo(1), 1);
}

TEST_F(Modelo, CabezaAnilloTerminaEnUnAnilloRoto)
{
    // 0 -> 1 -> 2 -> 1: the links never lead back to 0.
    for (int i = 0; i < 3; ++i) {
        Sesiones[i].Linea = 10 + i;
        Sesiones[i].Desplazamiento = static_cast<short>(3 - i);
    }
    Sesiones[0].Siguiente = 1;
    Sesiones[1].Siguiente = 2;
    Sesiones[2].Siguiente = 1;
    EXPECT_EQ(CabezaAnillo(0), 2);
    Sesiones[2].Siguiente = MaxSesiones;   // a link out of range ends the walk there
    EXPECT_EQ(CabezaAnillo(0), 2);
}

TEST(LineaReal, SoloUnIndiceDeLineasAsig)
{
    const struct {
        int linea;
        bool real;
    } casos[] = {{0, true},           {MaxLineasAsig - 1, true}, {MaxLineasAsig, false},
                 {-1, false},         {NINGUNO, false},          {INDETERMINADO, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linea);
        TSesion s{};
        s.Linea = c.linea;
        TCeldaConex celda{};
        celda.Linea = c.linea;
        EXPECT_EQ(LineaReal(c.linea), c.real);
        EXPECT_EQ(LineaReal(s), c.real);
        EXPECT_EQ(LineaReal(celda), c.real);
        s.Inicio = 4;
        EXPECT_EQ(Colocada(s), c.real);
        s.Inicio = LIBRE;
        EXPECT_FALSE(Colocada(s));
    }
}

// The columns up to the rightmost subject line of rows 0..NumFilas-1. A grid without lines uses
// none: the callers that need a column (the file, the analysis) ask for one themselves.
TEST_F(Modelo, ColumnasUsadasHastaLaUltimaLineaYCeroSinLineas)
{
    struct Caso {
        const char *nombre;
        std::vector<std::pair<int, int>> lineas;   // (row, column) cells holding line 0
        int usadas;
    };
    const Caso casos[] = {
        {"sin lineas", {}, 0},
        {"solo la fila extra", {{3, 9}}, 0},
        {"columna 0", {{0, 0}}, 1},
        {"la mas a la derecha manda", {{2, 7}, {0, 3}, {1, 12}}, 13},
        {"ultima columna", {{1, 59}}, 60},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        LiberarBloqueConex(BloquesConex[7]);
        DarRejilla(7, 3, 60);
        TBloqueConex &b = BloquesConex[7];
        for (int i = 0; i < 4 * 60 + 1; ++i) b.Celdas[i].Linea = NINGUNO;
        for (auto [fila, col] : c.lineas) CeldaConex(7, fila, col)->Linea = 0;
        EXPECT_EQ(ColumnasUsadas(b), c.usadas);
    }
    // A damaged reference is no line; an entry with counts but no cells uses nothing.
    CeldaConex(7, 0, 20)->Linea = -3;
    EXPECT_EQ(ColumnasUsadas(BloquesConex[7]), 60);
    CeldaConex(7, 1, 59)->Linea = NINGUNO;
    EXPECT_EQ(ColumnasUsadas(BloquesConex[7]), 0);
    TBloqueConex sinCeldas{};
    sinCeldas.NumFilas = 2;
    sinCeldas.NumColumnas = 60;
    EXPECT_EQ(ColumnasUsadas(sinCeldas), 0);
}

TEST_F(Modelo, RecursoEfectivoPrefiereReasignadoPropioYElegido)
{
    Profes[2].ID = 2;
    Profes[5].ID = 5;
    TSesion &s = Sesiones[0];
    s.Profe = INDETERMINADO;
    s.ProfeElegido = 5;
    EXPECT_EQ(ProfeEfectivo(s), 5);
    s.ProfeReasig = 2;
    EXPECT_EQ(ProfeEfectivo(s), 2);
    s.ProfeReasig = 7;                      // valid but not in use
    EXPECT_EQ(ProfeEfectivo(s), 5);
    s.ProfeElegido = NINGUNO;
    EXPECT_EQ(ProfeEfectivo(s), NINGUNO);
    Grupos[1].ID = 1;
    s.Grupo = 1;
    EXPECT_EQ(GrupoEfectivo(s), 1);
    s.Aula = NINGUNO;
    EXPECT_EQ(AulaEfectivaEnUso(s), NINGUNO);
}

// Every run mode is found again by the name the menus launch it by; a name of no mode, a name
// in other case or a part of a name is no mode, and only the three "Mover..." runs move.
TEST(ModosGeneracion, CadaModoSeLlamaComoLoLanzaElMenu)
{
    const struct {
        const char *nombre;
        ModoGeneracion modo;
        bool mover;
    } casos[] = {
        {"PonerTodas", ModoGeneracion::PonerTodas, false},
        {"PonerNoColocadas", ModoGeneracion::PonerNoColocadas, false},
        {"PonerEditada", ModoGeneracion::PonerEditada, false},
        {"PonerDesplazadas", ModoGeneracion::PonerDesplazadas, false},
        {"MoverNoCondic", ModoGeneracion::MoverNoCondic, true},
        {"MoverMarcadas", ModoGeneracion::MoverMarcadas, true},
        {"MoverEditada", ModoGeneracion::MoverEditada, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ModoDeNombre(c.nombre), c.modo);
        EXPECT_STREQ(NombreModo(c.modo), c.nombre);
        EXPECT_EQ(EsModoMover(c.modo), c.mover);
    }
    for (const char *otro : {"", "ponertodas", "Mover", "PonerTodasX", "Generar"})
        EXPECT_EQ(ModoDeNombre(otro), ModoGeneracion::Ninguno) << otro;
    EXPECT_STREQ(NombreModo(ModoGeneracion::Ninguno), "");
    EXPECT_FALSE(EsModoMover(ModoGeneracion::Ninguno));
}
