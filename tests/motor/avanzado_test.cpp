#include "comun/anillos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/motor_avanzado.h"
#include "motor/anillos.h"
#include "motor/avanzado.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/incidencias.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/utiles.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A node of a search tree as the search builds it: arrays of ten, unused entries empty.
struct Nodo {
    int Anillo = -1;
    int Origen = -1;
    int Destino = -1;
    Nodo *Hijos = nullptr;
};
using Arreglo = std::array<Nodo, NodosPorArrayCombinacion>;

class Combinacion : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        pesos_ = {PesoHuecos, PesoProhib, PesoPrefer, PesoPonder, PesoAlter, MinSesProf};
        PesoHuecos = PesoProhib = PesoPrefer = PesoPonder = PesoAlter = 0;
        MinSesProf = 0;
        LimpiarCombinaciones(0);
        for (const char *p : {"P0", "P1", "P2"}) escuela::NuevoProfe(p, p);
    }
    void TearDown() override
    {
        PesoHuecos = pesos_[0];
        PesoProhib = pesos_[1];
        PesoPrefer = pesos_[2];
        PesoPonder = pesos_[3];
        PesoAlter = pesos_[4];
        MinSesProf = static_cast<unsigned char>(pesos_[5]);
        LimpiarCombinaciones(0);
    }

    // A root array whose node 0 holds ring r, with a chain of displaced rings below it: each
    // array's node 0 made room through the next array. Returns the root.
    Nodo *Cadena(const std::vector<int> &anillos)
    {
        arreglos_.clear();
        for (size_t k = 0; k < anillos.size(); ++k) arreglos_.emplace_back();
        for (size_t k = 0; k < anillos.size(); ++k) {
            Nodo &n = arreglos_[k][0];
            n.Anillo = anillos[k];
            n.Destino = static_cast<int>(2 * k);
            n.Origen = k == 0 ? -1 : static_cast<int>(2 * k + 12);
            n.Hijos = k + 1 < anillos.size() ? arreglos_[k + 1].data() : nullptr;
        }
        return arreglos_.empty() ? nullptr : arreglos_[0].data();
    }

    static std::vector<int> Anillos(int fila)
    {
        std::vector<int> v;
        const TCombinacion &f = Combinaciones[fila];
        for (int k = 0; k < f.NumMovimientos; ++k) v.push_back(f.Movimientos[k].SesionMovida);
        return v;
    }

    std::deque<Arreglo> arreglos_;

private:
    std::array<int, 6> pesos_{};
};

// The moves come node by node, each node's children right after it: the root ring first, each
// displaced ring after the ring it made room for, the rest of an array after that subtree.
TEST_F(Combinacion, MovimientosEnOrdenDelArbol)
{
    Arreglo raiz, hijos, nietos;
    raiz[0] = {5, -1, 0, hijos.data()};
    hijos[0] = {7, 14, 2, nietos.data()};
    hijos[1] = {8, 16, 4, nullptr};
    nietos[0] = {9, 2, 24, nullptr};

    PuntuarCombinacion(raiz.data());

    ASSERT_EQ(NumCombinaciones, 1);
    EXPECT_EQ(Anillos(0), (std::vector<int>{5, 7, 9, 8}));
    const TMovimiento &m = Combinaciones[0].Movimientos[1];
    EXPECT_EQ(m.SesionMovida, 7);
    EXPECT_EQ(m.Destino, 2);
    EXPECT_EQ(m.Origen, 14);
    EXPECT_EQ(Combinaciones[0].Movimientos[4].SesionMovida, -1);
    EXPECT_EQ(Combinaciones[CombManual].NumMovimientos, 4);
}

// The same moves found twice make one row, and so do moves that begin a longer recorded row;
// any other order or cell is a new row.
TEST_F(Combinacion, CombinacionConocidaNoSeRepite)
{
    PuntuarCombinacion(Cadena({3, 4, 5}));
    PuntuarCombinacion(Cadena({3, 4, 5}));
    EXPECT_EQ(NumCombinaciones, 1);
    PuntuarCombinacion(Cadena({3, 4}));
    EXPECT_EQ(NumCombinaciones, 1);
    PuntuarCombinacion(Cadena({3, 5, 4}));
    EXPECT_EQ(NumCombinaciones, 2);
    Nodo *otra = Cadena({3, 4, 5});
    arreglos_[2][0].Destino = 30;
    PuntuarCombinacion(otra);
    EXPECT_EQ(NumCombinaciones, 3);
    EXPECT_EQ(Anillos(2), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Combinaciones[2].Movimientos[2].Destino, 30);
}

// A row holds 200 moves: a tree of 200 moves is recorded, one of 201 is not (its moves could not
// all be stored, so the row could not be applied as found), and nothing is written past the row.
TEST_F(Combinacion, MasDeDoscientosMovimientosNoSeRegistran)
{
    std::vector<int> anillos(MaxMovimientos);
    for (int k = 0; k < MaxMovimientos; ++k) anillos[k] = 1000 + k;
    PuntuarCombinacion(Cadena(anillos));
    ASSERT_EQ(NumCombinaciones, 1);
    EXPECT_EQ(Combinaciones[0].NumMovimientos, MaxMovimientos);
    EXPECT_FALSE(MovimientosDesbordados());

    anillos[0] = 5;
    anillos.push_back(7);
    PuntuarCombinacion(Cadena(anillos));
    EXPECT_TRUE(MovimientosDesbordados());
    EXPECT_EQ(NumCombinaciones, 1);
    EXPECT_EQ(Combinaciones[CombManual].NumMovimientos, MaxMovimientos);
    EXPECT_EQ(Combinaciones[1].NumMovimientos, 0);
}

// The table takes 200 rows; once full, a new combination is passed over.
TEST_F(Combinacion, TablaLlena)
{
    for (int k = 0; k < CombManual + 3; ++k) PuntuarCombinacion(Cadena({k}));
    EXPECT_EQ(NumCombinaciones, CombManual);
    EXPECT_EQ(Anillos(CombManual - 1), (std::vector<int>{CombManual - 1}));
}

// The valuation by hand. Teacher P0 teaches cells 0, 1 and 5 of Monday: 3 half-hours of gap
// (1 hour), two taken cells marked 'x' (1 hour prohibited) and three marked 'p' or above (1 hour
// undesired). P1 has 4 half-hours of gap (2 hours), P2 one (0 hours: each teacher is halved on
// his own). Weights 50, 20, 10: 50 x 3 + 20 x 1 + 10 x 1 = 180.
TEST_F(Combinacion, ValoracionCalculadaAMano)
{
    for (int c : {0, 1, 5}) Profes[0].Ocupacion[c] = 0;
    Profes[0].Cuadro[0] = Profes[0].Cuadro[1] = 'x';
    Profes[0].Cuadro[5] = 'p';
    Profes[0].Cuadro[7] = 'z';   // not taught: counts nothing
    for (int c : {12, 17}) Profes[1].Ocupacion[c] = 1;
    for (int c : {24, 26}) Profes[2].Ocupacion[c] = 2;
    PesoHuecos = 50;
    PesoProhib = 20;
    PesoPrefer = 10;

    PuntuarCombinacion(Cadena({0}));

    ASSERT_EQ(NumCombinaciones, 1);
    const TCombinacion &f = Combinaciones[0];
    EXPECT_EQ(f.ValHuecos, 3.0f);
    EXPECT_EQ(f.ValProhib, 1.0f);
    EXPECT_EQ(f.ValPrefer, 1.0f);
    EXPECT_EQ(f.ValEspeciales, 0.0f);
    EXPECT_EQ(f.ValMinSes, 0.0f);
    EXPECT_EQ(f.ValPonder, 0.0f);
    EXPECT_EQ(f.ValAlter, 0.0f);
    EXPECT_EQ(f.ValTotal, 180.0f);

    // With every weight 0 the gaps and marks cost nothing.
    PesoHuecos = PesoProhib = PesoPrefer = 0;
    PuntuarCombinacion(Cadena({1}));
    EXPECT_EQ(Combinaciones[1].ValHuecos, 3.0f);
    EXPECT_EQ(Combinaciones[1].ValTotal, 0.0f);
}

// A session the alternation does not apply to (a 'G' type) falls short of nothing: it never
// lowers the total.
TEST_F(Combinacion, AlternanciaNoAplicableNoResta)
{
    escuela::NuevaAsignatura("MAT", "Matem\xE1ticas");
    escuela::NuevoGrupo("1A", "ESO", "1", "A");
    escuela::NuevaAula("AU1", "AU1");
    const int l = escuela::NuevaLinea("MAT", "1A", "P0", "AU1", "1", "1");
    TSesion &s = Sesiones[0];
    s.Linea = l;
    s.NomAsig = LineasAsig[l].IdNomAsig;
    s.Grupo = LineasAsig[l].IdGrupo;
    s.Profe = LineasAsig[l].IdProfe;
    s.Aula = LineasAsig[l].IdAula;
    s.TIPO = 'G';
    s.Longitud = 2;
    s.Siguiente = 0;
    s.Inicio = 0;
    UltimaSesion = 0;
    PesoAlter = 5;
    PuntuarCombinacion(Cadena({0}));
    ASSERT_EQ(NumCombinaciones, 1);
    EXPECT_EQ(Combinaciones[0].ValAlter, 0.0f);
    EXPECT_EQ(Combinaciones[0].ValTotal, 0.0f);
}

// Sorting by total, lowest first; each row travels whole with its moves.
TEST_F(Combinacion, OrdenPorTotal)
{
    const float totales[] = {5, 1, 3, 7, 0};
    for (int k = 0; k < 5; ++k) {
        PuntuarCombinacion(Cadena({10 + k}));
        Combinaciones[k].ValTotal = totales[k];
        Combinaciones[k].ValHuecos = totales[k] * 2;
    }
    EXPECT_EQ(CompararCombinaciones(0, 1), 1);
    EXPECT_EQ(CompararCombinaciones(1, 0), -1);
    EXPECT_EQ(CompararCombinaciones(2, 2), 0);

    OrdenarShell(NumCombinaciones, CompararCombinaciones, IntercambiarCombinaciones);

    const int anillos[] = {14, 11, 12, 10, 13};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Anillos(k), (std::vector<int>{anillos[k]}));
        EXPECT_EQ(Combinaciones[k].ValHuecos, Combinaciones[k].ValTotal * 2);
        if (k) {
            EXPECT_LE(Combinaciones[k - 1].ValTotal, Combinaciones[k].ValTotal);
        }
    }
}

// The dialog of proposed changes is reached through its interface; with none installed nothing
// is applied.
TEST_F(Combinacion, ElegirCombinacionPorLaInterfaz)
{
    struct Dialogo : Instalada<ProveedorCambios> {
        int respuesta = 0, llamadas = 0;
        int ElegirCombinacion() override { return ++llamadas, respuesta; }
    };
    EXPECT_EQ(ElegirCombinacion(), -1);
    {
        Dialogo dialogo;
        for (int r : {3, -1, -2}) {
            dialogo.respuesta = r;
            EXPECT_EQ(ElegirCombinacion(), r);
        }
        EXPECT_EQ(dialogo.llamadas, 3);
    }
    EXPECT_EQ(Instalado<ProveedorCambios>(), nullptr);
    EXPECT_EQ(ElegirCombinacion(), -1);
}

// The engine over the search, on the tiny school: a week of one day of three hours (start cells
// 0, 2 and 4), every criterion off, nothing shown.
class MotorAvanzadoPrueba : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        escuela::CrearEscuela();
        motor_.emplace();
    }
    void TearDown() override
    {
        motor_.reset();
    }

    int Sesion(int linea)
    {
        const int s = NuevaSesion(linea);
        Sesiones[s].NCON = LineasAsig[linea].NCON;
        Sesiones[s].NALUM = LineasAsig[linea].NALUM;
        Sesiones[s].AsigProf = NINGUNO;
        return s;
    }

    // The destinations of the single-move rows, sorted.
    static std::vector<int> Destinos()
    {
        std::vector<int> v;
        for (int k = 0; k < NumCombinaciones; ++k) {
            EXPECT_EQ(Combinaciones[k].NumMovimientos, 1);
            v.push_back(Combinaciones[k].Movimientos[0].Destino);
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    // The occupancy with every free cell alike (a removal leaves -2 where a reset leaves -1).
    static std::vector<int> Libres()
    {
        std::vector<int> v = Foto();
        for (int &c : v) c = std::max(c, -1);
        return v;
    }

    struct Dialogo : Instalada<ProveedorCambios> {
        int respuesta = 0, llamadas = 0, filas = 0;
        int ElegirCombinacion() override
        {
            ++llamadas;
            filas = NumCombinaciones;
            return respuesta;
        }
    };

private:
    std::optional<MotorAvanzadoDePrueba> motor_;
};

// At depth 0 a ring that fits somewhere gives one combination per fitting cell, each a single
// move from the cell to avoid; the best is applied and the timetable stays sound.
TEST_F(MotorAvanzadoPrueba, UnaCombinacionPorCeldaQueCabe)
{
    const int a = Sesion(0);   // MAT 1A ANA AU1
    ASSERT_EQ(ColocarAvanzado(a, -1), 1);
    EXPECT_EQ(Destinos(), (std::vector<int>{0, 2, 4}));
    for (int k = 0; k < NumCombinaciones; ++k) {
        EXPECT_EQ(Combinaciones[k].Movimientos[0].SesionMovida, a);
        EXPECT_EQ(Combinaciones[k].Movimientos[0].Origen, -1);
    }
    EXPECT_EQ(Sesiones[a].Inicio, Combinaciones[0].Movimientos[0].Destino);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_EQ(MemoriaBusqueda, 0);

    // In a Mover mode the cell the ring leaves is no candidate, and every move names it.
    QuitarAnillo(a);
    ASSERT_EQ(ColocarAvanzado(a, 2), 1);
    EXPECT_EQ(Destinos(), (std::vector<int>{0, 4}));
    for (int k = 0; k < NumCombinaciones; ++k) EXPECT_EQ(Combinaciones[k].Movimientos[0].Origen, 2);
}

// The weights choose among the combinations: ANA teaches 1B in the first hour, so 1A's session
// in the third hour would leave her a one-hour gap; the second hour costs nothing and is applied.
TEST_F(MotorAvanzadoPrueba, LosPesosEligenLaMejor)
{
    const int otra = Sesion(1);   // MAT 1B ANA AU2
    ASSERT_EQ(ColocarAnillo(otra, 0), 1);
    const int a = Sesion(0);
    PesoHuecos = 50;
    ASSERT_EQ(ColocarAvanzado(a, -1), 1);
    ASSERT_EQ(NumCombinaciones, 2);
    EXPECT_EQ(Combinaciones[0].Movimientos[0].Destino, 2);
    EXPECT_EQ(Combinaciones[0].ValTotal, 0.0f);
    EXPECT_EQ(Combinaciones[1].ValHuecos, 1.0f);
    EXPECT_EQ(Combinaciones[1].ValTotal, 50.0f);
    EXPECT_EQ(Sesiones[a].Inicio, 2);
    EXPECT_EQ(Sesiones[otra].Inicio, 0);
}

// At depth 1 a ring that needs another moved gives a combination of two moves, the displaced
// ring after the ring it made room for, with the cell it left.
TEST_F(MotorAvanzadoPrueba, CombinacionConUnDesplazamiento)
{
    NumHoras = 2;
    const int a = Sesion(0);   // MAT 1A ANA
    const int b = Sesion(2);   // LEN 1A LUIS, who may not teach the second hour
    Profes[escuela::LUIS].Cuadro[2] = Profes[escuela::LUIS].Cuadro[3] = 'z';
    ASSERT_EQ(ColocarAnillo(a, 0), 1);

    EXPECT_EQ(ColocarAvanzado(b, -1), 0);   // depth 0 only
    EXPECT_EQ(NumCombinaciones, 0);
    EXPECT_EQ(Sesiones[a].Inicio, 0);

    Potencia = 2;
    ASSERT_EQ(ColocarAvanzado(b, -1), 1);
    ASSERT_EQ(NumCombinaciones, 1);
    const TCombinacion &f = Combinaciones[0];
    ASSERT_EQ(f.NumMovimientos, 2);
    EXPECT_EQ(f.Movimientos[0].SesionMovida, b);
    EXPECT_EQ(f.Movimientos[0].Destino, 0);
    EXPECT_EQ(f.Movimientos[1].SesionMovida, a);
    EXPECT_EQ(f.Movimientos[1].Destino, 2);
    EXPECT_EQ(f.Movimientos[1].Origen, 0);
    EXPECT_EQ(Sesiones[b].Inicio, 0);
    EXPECT_EQ(Sesiones[a].Inicio, 2);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_EQ(MemoriaBusqueda, 0);
}

// "Mostrar Cambios": the dialog sees the sorted rows; its answer is applied, "No Poner" leaves
// the ring out, "&Parar" stops the run, and an answer naming no row applies nothing.
TEST_F(MotorAvanzadoPrueba, ElDialogoDeCambiosDecide)
{
    const int a = Sesion(0);
    MostrarCambios = 1;
    Dialogo dialogo;
    const std::vector<int> foto = Libres();
    struct Caso {
        int respuesta, resultado, estado;
    } casos[] = {{-1, 0, GenCorriendo}, {-2, 0, GenParar}, {7, 0, GenCorriendo}, {1, 1, GenCorriendo}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.respuesta);
        EstadoGen = GenCorriendo;
        dialogo.respuesta = c.respuesta;
        EXPECT_EQ(ColocarAvanzado(a, -1), c.resultado);
        EXPECT_EQ(dialogo.filas, 3);
        EXPECT_EQ(EstadoGen, c.estado);
        if (!c.resultado) {
            EXPECT_EQ(Libres(), foto);
        }
    }
    EXPECT_EQ(dialogo.llamadas, 4);
    EXPECT_EQ(Sesiones[a].Inicio, Combinaciones[1].Movimientos[0].Destino);
}

// Inside the generation dialog: the criterion labels are emptied, the depth and the count of
// combinations shown, and the buttons left as a running run has them, or as a stopped one when
// nothing was found.
TEST_F(MotorAvanzadoPrueba, EtiquetasYBotonesDelDialogo)
{
    const int a = Sesion(0);
    TControlGenerar d;
    d.labPond = d.labAlter = d.labContig = d.labPrefer = d.labProhib = "x";
    std::vector<std::string> repintados;
    d.AlRepintar = [&](Repintado c) { repintados.emplace_back(NombreRepintado(c)); };
    FormGenerar = &d;
    Potencia = 2;
    d.Botones(false, true, true, false);

    ASSERT_EQ(ColocarAvanzado(a, -1), 1);
    EXPECT_EQ(d.labCombEncontradas, std::to_string(NumCombinaciones));
    EXPECT_EQ(d.labPot, "2");
    for (const std::string *l : {&d.labPond, &d.labAlter, &d.labContig, &d.labPrefer, &d.labProhib})
        EXPECT_EQ(*l, "");
    EXPECT_TRUE(d.BParar && d.BSigSes);
    EXPECT_FALSE(d.BGenerar || d.BSalir);
    EXPECT_NE(std::find(repintados.begin(), repintados.end(), "labCombEncontradas"), repintados.end());

    const int b = Sesion(2);   // LEN 1A LUIS, who may teach nowhere
    std::memset(Profes[escuela::LUIS].Cuadro, 'z', NumCeldasSemana);
    EXPECT_EQ(ColocarAvanzado(b, -1), 0);
    EXPECT_FALSE(d.BParar || d.BSigSes);
    EXPECT_TRUE(d.BGenerar && d.BSalir);

    // "&Parar" in the dialog of proposed changes is the dialog's own button.
    QuitarAnillo(a);
    d.Botones(false, true, true, false);
    MostrarCambios = 1;
    Dialogo dialogo;
    dialogo.respuesta = -2;
    EXPECT_EQ(ColocarAvanzado(a, -1), 0);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_EQ(ParadoPorUsuario, 1);
    EXPECT_TRUE(d.BGenerar && d.BSalir);
    FormGenerar = nullptr;
    ParadoPorUsuario = 0;
}

// "&Parar" or the skip button pressed while the sweeps run (in the search's pump), once some
// combination is recorded: the best found is still applied, and the buttons stay as the press
// left them, those of a stopped run; "&Parar" is not shown again for a run that is not going on.
TEST_F(MotorAvanzadoPrueba, UnaParadaDuranteLosBarridosDejaLosBotonesDeParado)
{
    struct Caso {
        const char *boton;
        void (TControlGenerar::*pulsar)();
        int estado;
    } casos[] = {{"Parar", &TControlGenerar::BPararClick, GenParar},
                 {"Saltar", &TControlGenerar::BSigSesClick, GenSaltar}};
    const int a = Sesion(0);
    Potencia = 2;
    FijarIntervaloAtencion(0);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.boton);
        TControlGenerar d;
        FormGenerar = &d;
        EstadoGen = GenCorriendo;
        if (Sesiones[a].Inicio >= 0) QuitarAnillo(a);
        d.Botones(false, true, true, false);
        struct Pulsacion : ProgresoGrabado {
            std::function<void()> pulsar;
            void AtenderEventos() override
            {
                if (NumCombinaciones > 0 && pulsar) std::exchange(pulsar, nullptr)();
            }
        } bombeo;
        bombeo.pulsar = [&] { (d.*c.pulsar)(); };

        EXPECT_EQ(ColocarAvanzado(a, -1), 1);
        EXPECT_FALSE(bombeo.pulsar) << "the button was never pressed";
        EXPECT_GE(Sesiones[a].Inicio, 0);
        EXPECT_EQ(EstadoGen, c.estado);
        EXPECT_TRUE(d.BGenerar && d.BSalir);
        EXPECT_FALSE(d.BParar || d.BSigSes);
        FormGenerar = nullptr;
    }
    ParadoPorUsuario = 0;
    EstadoGen = GenCorriendo;
}

// A ring with no cell at all records nothing and is not placed.
TEST_F(MotorAvanzadoPrueba, SinCeldaNoHayCombinacion)
{
    const int a = Sesion(0);
    std::memset(Profes[escuela::ANA].Cuadro, 'z', NumCeldasSemana);
    Potencia = 3;
    EXPECT_EQ(ColocarAvanzado(a, -1), 0);
    EXPECT_EQ(NumCombinaciones, 0);
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
}

} // namespace
