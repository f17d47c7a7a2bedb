// A "Poner" run only adds: a lesson placed when the run starts is placed when it ends, in every
// Poner mode and with both engines. The case that tries it is a connection ring left part placed
// (as a regeneration leaves one whose line joined it: the others kept, the newcomer out), standing
// in the way of the ring the run places, in a week of one hour where neither can go elsewhere.
// Then the synthetic small school, placed whole, each kind of connection edit made, and a
// "Sesiones no colocadas" run: what its regeneration kept placed stays placed.

#include "generacion_comun.h"

#include "bench/escuela_sintetica.h"
#include "motor/conexiones.h"
#include "motor/regenerar.h"

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/generacion.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace escuela;

struct CasoPonerSinQuitar {
    const char *modo;
    bool avanzada;
    bool cabeElRecienLlegado;   // the unplaced member of the part placed ring fits at its cell
};

void PrintTo(const CasoPonerSinQuitar &c, std::ostream *os)
{
    *os << c.modo << (c.avanzada ? " avanzada" : " simple") << (c.cabeElRecienLlegado ? " cabe" : " no cabe");
}

class PonerSinQuitar : public PruebaGeneracion, public ::testing::WithParamInterface<CasoPonerSinQuitar> {
protected:
    void SetUp() override
    {
        PruebaGeneracion::SetUp();
        UsarMotorReal();
        NumDias = 1;
    }

    // Session k as a one-hour unit of line `linea`, alone in its ring unless linked after.
    static TSesion &Unidad(int k, int linea)
    {
        TSesion &s = SesionDeLinea(k, linea);
        s.TIPO = LineasAsig[linea].TIPO;
        s.Longitud = 2;
        s.Posicion = s.Desplazamiento = 0;
        s.Tamano = 1;
        s.Bloque = NINGUNO;
        s.Inicio = LIBRE;
        s.Siguiente = k;
        return s;
    }

    // A day of one hour where nothing fits (cabe false), of six where everything does:
    // 0: LEN 1B (LUIS), fixed at the first hour when nothing is to fit, else unplaced and out of
    //    the runs' way (it is fixed).
    // 1, 2: the ring of connection 1, EF 1A (EVA) placed at the first hour and ING 1B (LUIS) not.
    // 3: MAT 1A (ANA), unplaced; the first hour is taken by EF 1A of the same group.
    void Pila(bool cabe)
    {
        NumHoras = cabe ? 6 : 1;
        UltimaSesion = 3;
        Unidad(0, 3).Marcas = MarcaFija;
        if (!cabe) ASSERT_EQ(ColocarAnillo(0, 0), 1);
        Unidad(1, 5).NCON = ConexionEF;
        Unidad(2, 6).NCON = ConexionEF;
        Sesiones[1].Siguiente = 2;
        Sesiones[2].Siguiente = 1;
        ASSERT_EQ(ColocarMiembro(Sesiones[1], 1, 0), 1);
        Unidad(3, 0);
        ASSERT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
    }

    // The mode from its dialog, "&Generar" pressed, and pressed again after every pause.
    void Ejecutar(const CasoPonerSinQuitar &c)
    {
        HaySolucion = 1;
        SesionEditada = 3;
        SesionesDesplazadas[0] = 0;   // MAT 1A's line
        TControlGenerar &d = Dialogo(c.modo);
        d.EdTiempoParada = 0;
        d.MarcarGenAvanzada(c.avanzada);
        if (std::string(c.modo) == "PonerTodas") {
            // The walk on the stack as it stands (the preparation would build a new one).
            SesionEnCurso = UltimaSesion;
            EjecutarPonerTodas(d);
        } else {
            d.BGenerarClick();
        }
        for (int i = 0; i < 20 && !Terminada() && !ParadoPorUsuario; ++i) Esperar(1);
    }
};

TEST_P(PonerSinQuitar, LoColocadoSigueColocado)
{
    const CasoPonerSinQuitar c = GetParam();
    Pila(c.cabeElRecienLlegado);
    ASSERT_FALSE(HasFatalFailure());

    Ejecutar(c);

    EXPECT_EQ(Sesiones[1].Inicio, 0) << "EF 1A, placed before the run, was taken out or moved";
    EXPECT_EQ(Grupos[G1A].Ocupacion[0], 1);
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
    if (!c.cabeElRecienLlegado) {
        EXPECT_EQ(Sesiones[0].Inicio, 0);
        EXPECT_EQ(Sesiones[2].Inicio, LIBRE) << "ING 1B has no free hour";
        EXPECT_EQ(Sesiones[3].Inicio, LIBRE) << "MAT 1A has no hour of its own";
        return;
    }
    EXPECT_GT(Sesiones[3].Inicio, 0) << "MAT 1A has five free hours";
    // The modes that walk every unplaced ring complete the part placed one where it stands.
    const bool recorre = std::string(c.modo) == "PonerNoColocadas" || std::string(c.modo) == "PonerTodas";
    EXPECT_EQ(Sesiones[2].Inicio, recorre ? 0 : LIBRE);
}

INSTANTIATE_TEST_SUITE_P(
    ModosYMotores, PonerSinQuitar,
    ::testing::Values(CasoPonerSinQuitar{"PonerNoColocadas", false, false}, CasoPonerSinQuitar{"PonerNoColocadas", true, false},
                      CasoPonerSinQuitar{"PonerTodas", false, false}, CasoPonerSinQuitar{"PonerTodas", true, false},
                      CasoPonerSinQuitar{"PonerEditada", false, false}, CasoPonerSinQuitar{"PonerEditada", true, false},
                      CasoPonerSinQuitar{"PonerDesplazadas", false, false},
                      CasoPonerSinQuitar{"PonerDesplazadas", true, false},
                      CasoPonerSinQuitar{"PonerNoColocadas", false, true}, CasoPonerSinQuitar{"PonerNoColocadas", true, true},
                      CasoPonerSinQuitar{"PonerTodas", false, true}, CasoPonerSinQuitar{"PonerTodas", true, true},
                      CasoPonerSinQuitar{"PonerEditada", false, true}, CasoPonerSinQuitar{"PonerDesplazadas", true, true}),
    [](const ::testing::TestParamInfo<CasoPonerSinQuitar> &i) {
        return std::string(i.param.modo) + (i.param.avanzada ? "Avanzada" : "Simple") +
               (i.param.cabeElRecienLlegado ? "Cabe" : "NoCabe");
    });

// --- Each kind of connection edit, then a run -----------------------------------------------------

// The engine's driver and regeneration, noting the cells the sessions hold once the regeneration
// of the run's preparation is done.
class MotorConRegeneracion : public TMotorColocacion {
public:
    int Regenerar() override
    {
        const int r = ::Regenerar();
        tras.clear();
        for (int i = 0; i <= UltimaSesion; ++i) tras.push_back(Sesiones[i].Inicio);
        return r;
    }
    std::vector<int> tras;
};

struct EdicionConexion {
    const char *nombre;
    bool flexible;   // of the school's flexible connections, else of its plain ones
    // Edits the lines of connection n; `libre` is a line outside every connection.
    std::function<void(int n, int libre)> editar;
};

void PrintTo(const EdicionConexion &e, std::ostream *os) { *os << e.nombre; }

bool EnConexion(const TLineaAsig &l, int n, bool flexible) { return (flexible ? l.NCONFLEX : l.NCON) == n; }

// The line of connection n with the highest slot.
int UltimaLineaDe(int n, bool flexible)
{
    int ultima = -1;
    for (int l = 0; l < NumLineasAsig; ++l)
        if (LineasAsig[l].ID != NINGUNO && EnConexion(LineasAsig[l], n, flexible)) ultima = l;
    return ultima;
}

// The line of flexible connection n at level 4 (the middle of the school's flexible connections),
// else its last.
int LineaDeEnMedio(int n)
{
    for (int l = 0; l < NumLineasAsig; ++l)
        if (LineasAsig[l].ID != NINGUNO && LineasAsig[l].NCONFLEX == n && LineasAsig[l].NIVELCON == 4) return l;
    return UltimaLineaDe(n, true);
}

void Dejar(int l)
{
    TLineaAsig &la = LineasAsig[l];
    la.NCON = la.NCONFLEX = la.NIVELCON = NINGUNO;
    std::memset(la.SESICON, 0, sizeof la.SESICON);
}

// Line `libre` joins connection n with the pattern of its other lines (and a level of its own).
void Unir(int libre, int n, bool flexible)
{
    const TLineaAsig &otra = LineasAsig[UltimaLineaDe(n, flexible)];
    TLineaAsig &la = LineasAsig[libre];
    std::memcpy(la.NHORAS, otra.NHORAS, sizeof la.NHORAS);
    std::memcpy(la.SESI, otra.SESI, sizeof la.SESI);
    std::memcpy(la.SESICON, otra.SESICON, sizeof la.SESICON);
    if (flexible) {
        short nivel = 0;
        for (int l = 0; l < NumLineasAsig; ++l)
            if (LineasAsig[l].ID != NINGUNO && LineasAsig[l].NCONFLEX == n) nivel = std::max(nivel, LineasAsig[l].NIVELCON);
        la.NCONFLEX = static_cast<short>(n);
        la.NIVELCON = static_cast<short>(nivel + 1);
    } else {
        la.NCON = static_cast<short>(n);
    }
}

// Connection n takes the number 900 + n.
void Renumerar(int n, bool flexible)
{
    for (int l = 0; l < NumLineasAsig; ++l)
        if (LineasAsig[l].ID != NINGUNO && EnConexion(LineasAsig[l], n, flexible))
            (flexible ? LineasAsig[l].NCONFLEX : LineasAsig[l].NCON) = static_cast<short>(900 + n);
}

class PonerTrasEditarConexion : public PruebaGeneracion, public ::testing::WithParamInterface<EdicionConexion> {
protected:
    // A run of `modo` from its dialog at depth 2, pressed on after every pause, to its end.
    void Ejecutar(const char *modo)
    {
        TControlGenerar &d = Dialogo(modo);
        d.EdTiempoParada = 0;
        d.TrackBarPotencia = 2;
        reloj.t += 1;   // a pause is marked by the run's time, 0 when none
        d.BGenerarClick();
        for (int s = 0; s < 3600 && !Terminada(); ++s) Esperar(1);
    }
};

TEST_P(PonerTrasEditarConexion, LoQueLaRegeneracionConservaSigueColocado)
{
    const EdicionConexion e = GetParam();
    MotorConRegeneracion motor;
    FijarSemillaGen(2026);
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    Ejecutar("PonerTodas");
    ASSERT_TRUE(Terminada());

    // Every connection of the kind edited, a line outside every connection for each.
    std::set<int> conexiones;
    std::vector<int> libres;
    for (int l = 0; l < NumLineasAsig; ++l) {
        const TLineaAsig &la = LineasAsig[l];
        if (la.ID == NINGUNO) continue;
        const int c = e.flexible ? la.NCONFLEX : la.NCON;
        if (c != NINGUNO) conexiones.insert(c);
        if (la.NCON == NINGUNO && la.NCONFLEX == NINGUNO) libres.push_back(l);
    }
    ASSERT_FALSE(conexiones.empty());
    ASSERT_GE(libres.size(), conexiones.size());
    std::size_t k = 0;
    for (int n : conexiones) e.editar(n, libres[k++]);
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);

    Ejecutar("PonerNoColocadas");
    ASSERT_TRUE(Terminada());
    ASSERT_EQ(static_cast<int>(motor.tras.size()), UltimaSesion + 1) << "the run's regeneration";
    int conservadas = 0;
    for (int i = 0; i <= UltimaSesion; ++i) {
        if (motor.tras[i] < 0) continue;
        ++conservadas;
        EXPECT_GE(Sesiones[i].Inicio, 0) << "session " << i << " of line " << Sesiones[i].Linea
                                         << ", placed when the run began, was taken out";
    }
    EXPECT_GT(conservadas, UltimaSesion / 2);
    EXPECT_EQ(ComprobarOcupacion(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ediciones, PonerTrasEditarConexion,
    ::testing::Values(
        EdicionConexion{"FlexibleDejaUnaLinea", true, [](int n, int) { Dejar(LineaDeEnMedio(n)); }},
        EdicionConexion{"FlexibleGanaUnaLinea", true, [](int n, int libre) { Unir(libre, n, true); }},
        EdicionConexion{"FlexibleRenumerada", true, [](int n, int) { Renumerar(n, true); }},
        EdicionConexion{"FlexibleCambiaDeNivel", true,
                        [](int n, int) { LineasAsig[LineaDeEnMedio(n)].NIVELCON = 9; }},
        EdicionConexion{"PlanaDejaUnaLinea", false, [](int n, int) { Dejar(UltimaLineaDe(n, false)); }},
        EdicionConexion{"PlanaGanaUnaLinea", false, [](int n, int libre) { Unir(libre, n, false); }},
        EdicionConexion{"PlanaRenumerada", false, [](int n, int) { Renumerar(n, false); }},
        EdicionConexion{"DeFlexibleAPlana", true,
                        [](int n, int) {
                            const int l = LineaDeEnMedio(n);
                            LineasAsig[l].NCONFLEX = LineasAsig[l].NIVELCON = NINGUNO;
                            LineasAsig[l].NCON = static_cast<short>(900 + n);
                        }}),
    [](const ::testing::TestParamInfo<EdicionConexion> &i) { return std::string(i.param.nombre); });

} // namespace
