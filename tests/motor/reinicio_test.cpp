// The engine's resets bring back exactly the state the program starts with: the values below are
// taken before any test runs (the engine's globals are constant-initialised), then every part
// of that state is changed and ReiniciarMotor must restore it.
#include "comun/escuela.h"
#include "motor/combinaciones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/regenerar.h"
#include "motor/reinicio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

// Every reset global as one comparable list of numbers.
std::vector<long> Estado()
{
    std::vector<long> v = {NumDias, NumHoras, MaxHorasProfDia, MinHorasProfDia, UsarMediasHoras,
                           UsarVistaPrGrAs, UsarProfIndeterminado, UsarAulaIndeterminada,
                           UsarConexFlexibles, UsarMacrosPref, ImpedirCambiarNombres,
                           SesionesMitadHora, NumTramos, DatosModificados, SolucModificada,
                           DatosCargados, HaySolucion, SesionesActualizadas, HayErrores,
                           ComprobacionesActivas, RehacerClaves, SesionActual, SesionEditada,
                           TextoActual, TextoEditado, PesoHuecos, PesoProhib, PesoPrefer,
                           PesoPonder, PesoAlter, ContigIni, ContigFin, ProhibActivas, PonderAlta,
                           CambioEdifCortes, Potencia, PonderIni, PonderFin, AlterIni, AlterFin,
                           PreferIni, PreferFin, MostrarCambios, MinSesProf, TiempoMaxSesion,
                           TiempoParada, GenAvanzada, EstadoGen, SesionEnCurso, SesionReanudacion,
                           AnilloIntentado, CopiaSesionEditada, DesdeSolucion, PasadaRepaso,
                           ParadoPorUsuario, IncidenciaAnotada, EsModoPoner, MemoriaBusqueda,
                           EsPonerTodas, static_cast<long>(ModoGen), SesionAPoner,
                           NumCombinaciones, CombinacionActual,
                           FormGenerar == nullptr ? 0L : 1L};
    v.insert(v.end(), std::begin(Cortes), std::end(Cortes));
    v.insert(v.end(), std::begin(LimitesTramo), std::end(LimitesTramo));
    return v;
}

const std::vector<long> EstadoInicial = Estado();

// The run's next random draws, as the search takes them.
std::vector<int> Tiradas()
{
    std::vector<int> t;
    for (int i = 0; i < 8; ++i) t.push_back(Azar(1000));
    return t;
}

// Taken before any test runs, from the generator as the program starts with it.
const std::vector<int> TiradasIniciales = Tiradas();

class Reinicio : public PruebaMotor {};

} // namespace

TEST_F(Reinicio, ReiniciarMotorDevuelveElEstadoDelArranque)
{
    // Each line changes one part of the state a data set, a run or a test leaves behind.
    NumDias = 6, NumHoras = 9, Cortes[0] = 3, Cortes[1] = 6, MaxHorasProfDia = 7;
    MinHorasProfDia = 1, UsarMediasHoras = UsarVistaPrGrAs = UsarProfIndeterminado = 1;
    UsarAulaIndeterminada = UsarConexFlexibles = UsarMacrosPref = ImpedirCambiarNombres = 1;
    SesionesMitadHora = 4, NumTramos = 3, LimitesTramo[1] = 6, LimitesTramo[2] = 12;
    DatosModificados = SolucModificada = DatosCargados = HaySolucion = 1;
    SesionesActualizadas = HayErrores = 1, ComprobacionesActivas = 0, RehacerClaves = 0;
    SesionActual = SesionEditada = TextoActual = TextoEditado = 7;
    PesoHuecos = PesoProhib = PesoPrefer = PesoPonder = PesoAlter = 1;
    ContigIni = ContigFin = 2, ProhibActivas = 0, PonderAlta = 'S', CambioEdifCortes = 0;
    Potencia = 4, PonderIni = PonderFin = AlterIni = AlterFin = PreferIni = PreferFin = 3;
    MostrarCambios = 1, MinSesProf = 2, TiempoMaxSesion = 9, TiempoParada = 1, GenAvanzada = 1;
    EstadoGen = GenParar, SesionEnCurso = SesionReanudacion = AnilloIntentado = 5;
    CopiaSesionEditada = 5, DesdeSolucion = 1, PasadaRepaso = ParadoPorUsuario = 1;
    IncidenciaAnotada = 1, EsModoPoner = 0, MemoriaBusqueda = 1, EsPonerTodas = 0;
    ModoGen = ModoGeneracion::MoverEditada, SesionAPoner = 8, SesionesDesplazadas[0] = 2;
    NumCombinaciones = 4, CombinacionActual = 2;
    SembrarAzar(12345);   // a run's seed: a search after it draws other cells
    ASSERT_NE(Estado(), EstadoInicial);

    ReiniciarMotor();
    EXPECT_EQ(Tiradas(), TiradasIniciales) << "the run's random draws go on from the last run";
    const std::vector<long> ahora = Estado();
    ASSERT_EQ(ahora.size(), EstadoInicial.size());
    for (std::size_t i = 0; i < ahora.size(); ++i)
        EXPECT_EQ(ahora[i], EstadoInicial[i]) << "value " << i << " of the list";
    // Filled at start-up by code, so not part of the values taken before the tests.
    EXPECT_TRUE(std::all_of(std::begin(SesionesDesplazadas), std::end(SesionesDesplazadas),
                            [](int l) { return l == -1; }));
}
