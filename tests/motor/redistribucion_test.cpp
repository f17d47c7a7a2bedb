#include "comun/pila.h"
#include "motor/anillos.h"
#include "motor/colocacion.h"
#include "motor/conexiones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/parametrosgen.h"
#include "motor/modelo.h"
#include "motor/pila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Flex = 4;

// A flexible connection of two levels stacked for a run: level 1 holds line a in three columns,
// level 2 lines b1, b2, b3 one column each. Each column is one ring of two members.
class Redistribucion : public PruebaPila {
protected:
    void SetUp() override
    {
        PruebaPila::SetUp();
        ComprobacionesActivas = 0;
        a = LineaConex(0, 0, "111", NINGUNO, Flex, 1);
        b1 = LineaConex(1, 1, "1", NINGUNO, Flex, 2);
        b2 = LineaConex(2, 2, "1", NINGUNO, Flex, 2);
        b3 = LineaConex(3, 3, "1", NINGUNO, Flex, 2);
        ASSERT_EQ(Numerar(), 1);
        ASSERT_EQ(Apilar(), 1);
        ModoGen = ModoGeneracion::PonerTodas;
        std::fill(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), 0);
    }
    void TearDown() override
    {
        ModoGen = ModoGeneracion::Ninguno;
        PruebaPila::TearDown();
    }
    // The lines of the ring holding s, in index order.
    static std::multiset<int> Lineas(int s)
    {
        std::multiset<int> v;
        RecorrerAnillo(s, [&](int k) { v.insert(Sesiones[k].Linea); });
        return v;
    }
    int a = 0, b1 = 0, b2 = 0, b3 = 0;
};

} // namespace

TEST_F(Redistribucion, OtraDistribucionCambiaElAnilloYConservaLosAnillos)
{
    ASSERT_EQ(UltimaSesion, 5);
    ASSERT_EQ(Lineas(5), (std::multiset<int>{a, b3}));
    EXPECT_EQ(RedistribuirConexFlex(5), 1);
    // The second level turned one column: each column is still one ring of a and one b line.
    EXPECT_EQ(Lineas(1), (std::multiset<int>{a, b2}));
    EXPECT_EQ(Lineas(3), (std::multiset<int>{a, b3}));
    EXPECT_EQ(Lineas(5), (std::multiset<int>{a, b1}));
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(Sesiones[i].Columna, i / 2) << i;
        EXPECT_EQ(Sesiones[i].Fila, i % 2) << i;
        EXPECT_EQ(Sesiones[i].Siguiente, i % 2 ? i - 1 : i + 1) << i;
        EXPECT_EQ(Sesiones[i].NCONFLEX, Flex);
    }
    // Two more arrangements, then every one has been visited.
    EXPECT_EQ(RedistribuirConexFlex(5), 1);
    EXPECT_EQ(Lineas(5), (std::multiset<int>{a, b2}));
    EXPECT_EQ(RedistribuirConexFlex(5), 1);
    EXPECT_EQ(RedistribuirConexFlex(5), 0);
}

TEST_F(Redistribucion, CasosQueNoSeRedistribuyen)
{
    const std::multiset<int> antes = Lineas(5);
    ModoGen = ModoGeneracion::PonerNoColocadas;
    EXPECT_EQ(RedistribuirConexFlex(5), 0);
    ModoGen = ModoGeneracion::PonerTodas;
    BloquesConex[Flex].Tipo = 2;   // kept by the user
    EXPECT_EQ(RedistribuirConexFlex(5), 0);
    BloquesConex[Flex].Tipo = 1;
    Sesiones[2].Bloque = 7;        // a multi-unit session among them
    EXPECT_EQ(RedistribuirConexFlex(5), 0);
    Sesiones[2].Bloque = NINGUNO;
    Sesiones[5].NCONFLEX = NINGUNO;
    EXPECT_EQ(RedistribuirConexFlex(5), 0);
    EXPECT_EQ(Lineas(5), antes);
}

TEST_F(Redistribucion, UnAnilloQueNoCabeSePruebaEnOtraDistribucion)
{
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 10; ++i) std::memset(arr[i].Cuadro, '.', NumCeldasSemana);
    std::memset(Profes[LineasAsig[b3].IdProfe].Cuadro, 'z', NumCeldasSemana);   // b3 fits nowhere
    FormGenerar = nullptr;
    EstadoGen = GenCorriendo;
    EsModoPoner = 1;
    PasadaRepaso = 0;
    GenAvanzada = 0;
    PonderIni = PonderFin = AlterIni = AlterFin = ContigIni = ContigFin = 0;
    PreferIni = PreferFin = MinSesProf = 0;
    Potencia = 1;
    EXPECT_EQ(ColocarAnilloGen(5, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(EstadoGen, GenCorriendo);
    EXPECT_EQ(Lineas(5), (std::multiset<int>{a, b1}));
    EXPECT_GE(Sesiones[5].Inicio, 0);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    // In another mode the connection keeps its distribution and the ring stays out.
    QuitarAnillo(5);
    ModoGen = ModoGeneracion::PonerNoColocadas;
    std::memset(Profes[LineasAsig[b1].IdProfe].Cuadro, 'z', NumCeldasSemana);
    EXPECT_EQ(ColocarAnilloGen(5, -1), ResultadoColocacion::NoColocado);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_EQ(Lineas(5), (std::multiset<int>{a, b1}));
}
