#include "comun/anillos.h"
#include "comun/falsos.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/cachebusqueda.h"
#include "motor/colocacion.h"
#include "motor/combinaciones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/incidencias.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ostream>
#include <vector>

using namespace escuela;

namespace {

// A pump that stops the run at its n-th call, as the dialog's "&Parar" does from inside the
// search's message pumping.
class BombeoQueDetiene : public ProgresoGrabado {
public:
    void AtenderEventos() override
    {
        ProgresoGrabado::AtenderEventos();
        if (bombeos == pararEn) EstadoGen = GenParar;
    }
    int pararEn = -1;
};

class Colocacion : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        // The search handles events at every evaluation: a stop or a skip arrives at the pump
        // the test names.
        FijarIntervaloAtencion(0);
        CrearEscuela();
        for (TRecurso *arr : {Grupos, Profes, Aulas})
            for (int i = 0; i < 3; ++i) std::memset(arr[i].Cuadro, '.', NumCeldasSemana);
        FormGenerar = nullptr;
        EstadoGen = GenCorriendo;
        SesionEnCurso = 0;
        EsModoPoner = 1;
        PasadaRepaso = 0;
        GenAvanzada = 0;
        MemoriaBusqueda = 0;
        ModoGen = ModoGeneracion::PonerTodas;
        PonderIni = PonderFin = AlterIni = AlterFin = ContigIni = ContigFin = 0;
        PreferIni = PreferFin = MinSesProf = 0;
        ProhibActivas = 1;
        Potencia = 2;
        SembrarAzar(7);
        VaciarIncidencias();
    }
    void TearDown() override { ModoGen = ModoGeneracion::Ninguno; }

    // A one-hour session of a line as a ring of one, as the stack builds it.
    int Sesion(int linea)
    {
        int s = NuevaSesion(linea);
        Sesiones[s].NCON = LineasAsig[linea].NCON;
        Sesiones[s].NALUM = LineasAsig[linea].NALUM;
        Sesiones[s].AsigProf = LineasAsig[linea].IdProfe == INDETERMINADO ? 0 : NINGUNO;
        return s;
    }
    // A week of one day of two hours: start cells 0 and 2.
    static void SemanaDeDosHoras()
    {
        NumDias = 1;
        NumHoras = 2;
    }
    // Cells c .. c + 1 prohibited for the teacher.
    static void Prohibir(int profe, int c) { Profes[profe].Cuadro[c] = Profes[profe].Cuadro[c + 1] = 'z'; }

    // Ring a (MAT 1A, ANA) holds cell 0 and could go to cell 2; ring b (LEN 1A, LUIS) may only
    // take cell 0, so it needs a to move.
    void UnDesplazamiento()
    {
        SemanaDeDosHoras();
        a = Sesion(0);
        b = Sesion(2);
        Prohibir(LUIS, 2);
        ASSERT_EQ(ColocarAnillo(a, 0), 1);
    }
    int a = -1, b = -1;

    // The occupancy snapshot with every free cell alike: a removal leaves -2 where a reset
    // leaves -1, and both mean free.
    static std::vector<int> Libres()
    {
        std::vector<int> v = Foto();
        for (int &c : v) c = std::max(c, -1);
        return v;
    }
};

TEST_F(Colocacion, UnAnilloQueNecesitaUnDesplazamiento)
{
    UnDesplazamiento();
    const auto foto = Foto();
    Potencia = 1;   // depth 0 only: nothing may move
    EXPECT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::NoColocado);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_EQ(Foto(), foto);
    EXPECT_EQ(Sesiones[a].Inicio, 0);
    EXPECT_EQ(Sesiones[b].Inicio, LIBRE);

    EstadoGen = GenCorriendo;
    Potencia = 2;   // one level of displaced rings
    EXPECT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(EstadoGen, GenCorriendo);
    EXPECT_EQ(Sesiones[b].Inicio, 0);
    EXPECT_EQ(Sesiones[a].Inicio, 2);
    EXPECT_TRUE(ComprobarOcupacion().empty());
    EXPECT_EQ(MemoriaBusqueda, 0);   // every node array and candidate list was given back
}

// Undoing a branch puts back whole a ring the search never took out of the way, whatever an
// earlier search noted of the rings it moved: b, placed by a search that moved a, taken out and
// then undone as a displaced ring, goes back to its cell.
TEST_F(Colocacion, UnAnilloNuncaApartadoVuelveEnteroTrasOtraBusqueda)
{
    UnDesplazamiento();
    ASSERT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Colocado);
    ASSERT_EQ(Sesiones[a].Inicio, 2);
    ASSERT_EQ(Sesiones[b].Inicio, 0);
    const auto foto = Foto();
    Sesiones[b].AulaElegidaPrevia = Sesiones[b].AulaElegida;
    Sesiones[b].ProfeElegidoPrevio = Sesiones[b].ProfeElegido;
    QuitarAnillo(b);
    TNodoBusqueda desplazado[NodosPorArray];
    std::fill(std::begin(desplazado), std::end(desplazado), TNodoBusqueda{-1, -1, -1, nullptr});
    desplazado[0] = {b, 0, -1, nullptr};
    RestaurarDesplazadosRama(desplazado);
    EXPECT_EQ(Sesiones[b].Inicio, 0);
    EXPECT_EQ(Foto(), foto);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(Colocacion, UnaParadaEnCualquierPuntoDejaElHorarioComoEstaba)
{
    UnDesplazamiento();
    const auto foto = Libres();
    int evaluaciones = 0;
    {
        BombeoQueDetiene cuenta;
        ASSERT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Colocado);
        evaluaciones = cuenta.bombeos;
    }
    ASSERT_GT(evaluaciones, 1);
    // A stop met in the last evaluation, the one that finds the cell, still places the ring.
    for (int parada = 1; parada < evaluaciones; ++parada) {
        QuitarAnillo(b);
        QuitarAnillo(a);
        ASSERT_EQ(ColocarAnillo(a, 0), 1);
        ASSERT_EQ(Libres(), foto);
        EstadoGen = GenCorriendo;
        BombeoQueDetiene bombeo;
        bombeo.pararEn = parada;
        EXPECT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Abandonado) << parada;
        EXPECT_EQ(Libres(), foto) << parada;
        EXPECT_EQ(Sesiones[b].Inicio, LIBRE) << parada;
        EXPECT_TRUE(ComprobarOcupacion().empty()) << parada;
        EXPECT_EQ(MemoriaBusqueda, 0) << parada;
    }
}

TEST_F(Colocacion, UnSaltoDejaElAnilloSinColocarYLaEjecucionSeDetiene)
{
    UnDesplazamiento();
    const auto foto = Foto();
    struct Salto : ProgresoGrabado {
        void AtenderEventos() override { EstadoGen = GenSaltar; }
    } salto;
    EXPECT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::NoColocado);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_EQ(Foto(), foto);
}

TEST_F(Colocacion, NuncaVuelveALaCeldaQueDebeEvitar)
{
    SemanaDeDosHoras();
    int s = Sesion(0);
    EsModoPoner = 0;
    EXPECT_EQ(ColocarAnilloGen(s, 0), ResultadoColocacion::Colocado);
    EXPECT_EQ(Sesiones[s].Inicio, 2);
    QuitarAnillo(s);
    EXPECT_EQ(ColocarAnilloGen(s, 2), ResultadoColocacion::Colocado);
    EXPECT_EQ(Sesiones[s].Inicio, 0);
    Prohibir(ANA, 0);
    QuitarAnillo(s);
    EXPECT_EQ(ColocarAnilloGen(s, 2), ResultadoColocacion::NoColocado);
    EXPECT_EQ(EstadoGen, GenParar);
}

TEST_F(Colocacion, UnAnilloSinLineaNoTieneCandidatos)
{
    int s = NuevoAnillo({{NINGUNO}});
    std::vector<int> lista(CeldasEnUso(), 5);
    CandidatosInicio(s, lista.data());
    EXPECT_TRUE(std::all_of(lista.begin(), lista.end(), [](int c) { return c == -1; }));
}

// The days of the candidate list in the order they first appear.
std::vector<int> DiasDe(const std::vector<int> &lista)
{
    std::vector<int> dias;
    for (int c : lista) {
        if (c < 0) continue;
        int d = c / (2 * NumHoras);
        if (std::find(dias.begin(), dias.end(), d) == dias.end()) dias.push_back(d);
    }
    return dias;
}

TEST_F(Colocacion, OrdenDeLosDiasDesdeElMenosCargado)
{
    struct {
        int dias, libre;
        std::vector<int> orden;
    } casos[] = {
        {6, 1, {1, 3, 5, 2, 4, 0}},
        {5, 2, {2, 4, 1, 3, 0}},
        {5, 0, {0, 2, 4, 1, 3}},
    };
    for (const auto &k : casos) {
        NumDias = k.dias;
        int s = Sesion(0);
        // Every day but the free one holds one of ANA's hours.
        for (int d = 0; d < NumDias; ++d)
            if (d != k.libre) Profes[ANA].Ocupacion[d * 2 * NumHoras + 10] = 9999;
        EXPECT_EQ(DiaMenosCargado(s), k.libre);
        std::vector<int> lista(CeldasEnUso());
        CandidatosInicio(s, lista.data());
        EXPECT_EQ(DiasDe(lista), k.orden) << k.dias << " dias";
        VaciarOcupacion();
    }
}

// Marks a cell of the line's mask from its teacher and group marks; 'd' only turns an 'a' of an
// earlier source into 'd'.
void MarcarHora(int h, char marca)
{
    char profe = marca == 'd' ? 'a' : marca;
    Profes[ANA].Cuadro[2 * h] = Profes[ANA].Cuadro[2 * h + 1] = profe;
    if (marca == 'd') Grupos[G1A].Cuadro[2 * h] = Grupos[G1A].Cuadro[2 * h + 1] = 'd';
}

TEST_F(Colocacion, OrdenDeLasMarcasDentroDelDia)
{
    NumDias = 1;
    NumHoras = 7;
    int s = Sesion(0);
    const char marcas[] = "pdo.zda";
    for (int h = 0; h < 7; ++h) MarcarHora(h, marcas[h]);
    std::vector<int> lista(CeldasEnUso());
    CandidatosInicio(s, lista.data());
    // 'o', '.', 'a', then 'd' from the end of the day down, then 'p'; never 'z'.
    std::vector<int> esperada{4, 6, 12, 10, 2, 0};
    esperada.resize(14, -1);
    EXPECT_EQ(lista, esperada);
}

TEST_F(Colocacion, ConMediasHorasUnAnilloParEmpiezaEnHorasEnteras)
{
    NumDias = 1;
    UsarMediasHoras = 1;
    int s = Sesion(0);   // two half-hour cells
    for (int h = 3; h < 6; ++h) MarcarHora(h, 'd');
    std::vector<int> lista(CeldasEnUso());
    CandidatosInicio(s, lista.data());
    std::vector<int> usadas;
    for (int c : lista)
        if (c >= 0) usadas.push_back(c);
    ASSERT_EQ(usadas.size(), 6u);
    EXPECT_TRUE(std::all_of(usadas.begin(), usadas.end(), [](int c) { return c % 2 == 0; }));
    EXPECT_EQ(std::vector<int>(usadas.end() - 3, usadas.end()), (std::vector<int>{10, 8, 6}));
}

TEST_F(Colocacion, InicioYSubidaDeAnillosEnLaPila)
{
    // Rings in stack layout: a ring of three at 5..7 (5 -> 7, 6 -> 5, 7 -> 6), one at 8.
    UltimaSesion = 8;
    for (int i = 0; i <= 4; ++i) Sesiones[i].Siguiente = i;
    Sesiones[5].Siguiente = 7;
    Sesiones[6].Siguiente = 5;
    Sesiones[7].Siguiente = 6;
    Sesiones[8].Siguiente = 8;
    EXPECT_EQ(InicioAnillo(7), 4);
    EXPECT_EQ(InicioAnillo(6), 4);
    EXPECT_EQ(InicioAnillo(8), 7);
    EXPECT_EQ(InicioAnillo(0), -1);
    EXPECT_EQ(InicioAnillo(-1), -1);
    EXPECT_EQ(SubirAnillo(4), 5);
    EXPECT_EQ(SubirAnillo(7), 9);   // past the ring at 8; the run steps down from there
    EXPECT_EQ(SubirAnillo(-1), -1);
}

class LoteProfeIndeterminado : public Colocacion {
protected:
    // n sessions of the '*' line ING 1A above a session of another line at index 0.
    int Lote(int n)
    {
        Sesion(1);
        int top = -1;
        for (int i = 0; i < n; ++i) top = Sesion(4);
        return top;
    }
    static int Elegidos(int profe)
    {
        int n = 0;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == 4 && Sesiones[i].ProfeElegido == profe) ++n;
        return n;
    }
};

TEST_F(LoteProfeIndeterminado, UnLoteDeMasDeVeinteAnillosSeColocaEntero)
{
    LineasAsig[4].TIPO = 'B';   // several sessions of the subject a day
    for (int p : {ANA, LUIS, EVA}) Profes[p].MAXHDIA = 6;
    int top = Lote(25);
    for (int i = 1; i <= 25; ++i) Sesiones[i].TIPO = 'B';
    EXPECT_EQ(ColocarAnilloGen(top, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(EstadoGen, GenCorriendo);
    for (int i = 1; i <= 25; ++i) EXPECT_GE(Sesiones[i].Inicio, 0) << i;
    EXPECT_EQ(Elegidos(EVA), 25);
    EXPECT_EQ(AsigProfs[0].GruposDados[0], 1);
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);   // another line: not part of the batch
    EXPECT_EQ(InicioAnillo(SesionEnCurso), 0);   // the run goes on with the ring below
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(LoteProfeIndeterminado, UnLoteQueFallaSeRepiteUnaVezEnModoFinal)
{
    SemanaDeDosHoras();
    int top = Lote(2);   // sessions 1 and 2; group 1A has one free hour for them
    int fija = Sesion(2);
    ASSERT_EQ(ColocarAnillo(fija, 2), 1);
    Sesiones[fija].Marcas = MarcaFija;
    (void)top;
    top = 2;
    EXPECT_EQ(ColocarAnilloGen(top, -1), ResultadoColocacion::NoColocado);
    EXPECT_EQ(EstadoGen, GenParar);
    // The final attempt placed the first ring again and stopped on the second.
    EXPECT_EQ(Sesiones[2].Inicio, 0);
    EXPECT_EQ(Sesiones[1].Inicio, LIBRE);
    EXPECT_EQ(SesionEnCurso, 1);
    // EVA was chosen, given back by the failing ring, and chosen again.
    EXPECT_EQ(Elegidos(EVA), 2);
    EXPECT_EQ(AsigProfs[0].GruposDados[0], 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(LoteProfeIndeterminado, UnaParadaDetieneElLoteSinDarloPorColocado)
{
    LineasAsig[4].TIPO = 'B';
    int top = Lote(3);
    for (int i = 1; i <= 3; ++i) Sesiones[i].TIPO = 'B';
    struct : ProgresoGrabado {
        void AtenderEventos() override
        {
            // The stop arrives while the second ring of the batch is searched.
            if (Sesiones[3].Inicio >= 0) EstadoGen = GenParar;
        }
    } bombeo;
    EXPECT_EQ(ColocarAnilloGen(top, -1), ResultadoColocacion::Abandonado);
    // The evaluation under way when the stop came still placed the second ring; the third was
    // never tried.
    EXPECT_GE(Sesiones[3].Inicio, 0);
    EXPECT_GE(Sesiones[2].Inicio, 0);
    EXPECT_EQ(Sesiones[1].Inicio, LIBRE);
    EXPECT_EQ(EstadoGen, GenParar);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(LoteProfeIndeterminado, UnGemeloColocadoDaSuProfeALasDemasSesiones)
{
    LineasAsig[4].TIPO = 'B';
    int top = Lote(2);
    for (int i = 1; i <= 2; ++i) Sesiones[i].TIPO = 'B';
    Sesiones[2].ProfeElegido = LUIS;
    ASSERT_EQ(ColocarAnillo(2, 0), 1);
    EXPECT_EQ(ColocarAnilloGen(1, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(Sesiones[1].ProfeElegido, LUIS);
    EXPECT_GE(Sesiones[1].Inicio, 0);
    EXPECT_EQ(AsigProfs[0].GruposDados[1], 0);   // no new choice was made
    (void)top;
}

} // namespace

namespace {

class Evaluacion : public Colocacion {
protected:
    // One day of 12 hours; ring x (MAT 1A, ANA) of `horas` hours and one-hour LEN 1A rings placed
    // in each of its hours: every one of them is in its way.
    int EnElCamino(int horas)
    {
        NumDias = 1;
        NumHoras = 12;
        Profes[ANA].MAXHDIA = Profes[LUIS].MAXHDIA = 12;
        int x = Sesion(0);
        Sesiones[x].Longitud = 2 * horas;
        for (int h = 0; h < horas; ++h) {
            int s = Sesion(2);
            EXPECT_EQ(ColocarAnillo(s, 2 * h), 1);
        }
        return x;
    }
};

TEST_F(Evaluacion, DiezAnillosEnElCaminoSePuedenMoverOnceNo)
{
    int x = EnElCamino(10);
    EXPECT_EQ(EvaluarInicio(x, 0, 0, 0, 0, 0, Conflictos), 10);
    EXPECT_EQ(NumConflictos(Conflictos), 10);
    EXPECT_EQ(EvaluarInicio(x, -1, 0, 0, 0, 0, Conflictos), NoCabe);
    Sesiones[x].Linea = 0;
    Sesiones[x].Longitud = 22;
    int s = Sesion(2);
    ASSERT_EQ(ColocarAnillo(s, 20), 1);
    EXPECT_EQ(EvaluarInicio(x, 0, 0, 0, 0, 0, Conflictos), NoCabe);
}

TEST_F(Evaluacion, UnAnilloFijoEnElCaminoRechazaLaCelda)
{
    int x = EnElCamino(2);
    EXPECT_EQ(EvaluarInicio(x, 0, 0, 0, 0, 0, Conflictos), 2);
    Sesiones[x + 2].Marcas = MarcaFija;
    EXPECT_EQ(EvaluarInicio(x, 0, 0, 0, 0, 0, Conflictos), NoCabe);
    Sesiones[x + 2].Marcas = 0;
    MarcarEnCadena(x + 2);   // placed by this search already
    EXPECT_EQ(EvaluarInicio(x, 0, 0, 0, 0, 0, Conflictos), NoCabe);
}

TEST_F(Evaluacion, UnAnilloDelArbolNoSeDesplazaOtraVez)
{
    int x = EnElCamino(1);
    int y = x + 1;   // the LEN ring in x's way, at x's only cell
    std::memset(Profes[ANA].Cuadro + 2, 'z', 22);
    TNodoBusqueda *raiz = NuevosNodos();
    raiz[0] = {x, -1, -1, nullptr};
    raiz[0].Hijos = NuevosNodos();
    raiz[0].Hijos[3] = {y, 6, -1, nullptr};
    EXPECT_EQ(MemoriaBusqueda, 2 * MemoriaArrayNodos);
    EnArbol = 0;
    AnilloEnArbol(raiz, x + 5);
    EXPECT_EQ(EnArbol, 0);
    AnilloEnArbol(raiz, y);
    EXPECT_EQ(EnArbol, 1);
    AnilloEnArbol(raiz, -1);
    EXPECT_EQ(EnArbol, 1);   // never cleared here
    // A search whose tree already holds y cannot move y out of x's way.
    RaizBusqueda = raiz;
    PotenciaActual = 3;
    TNodoBusqueda *nodos = NuevosNodos();
    nodos[0] = {x, -1, -1, nullptr};
    EXPECT_EQ(Recurrir(nodos, 2, 0, 0, 0, 0), 0);
    EXPECT_EQ(Sesiones[y].Inicio, 0);
    EXPECT_EQ(Sesiones[x].Inicio, LIBRE);
    // Without it in the tree, y moves.
    raiz[0].Hijos[3].Anillo = -1;
    EXPECT_EQ(Recurrir(nodos, 2, 0, 0, 0, 0), 1);
    EXPECT_EQ(Sesiones[x].Inicio, 0);
    EXPECT_GT(Sesiones[y].Inicio, 0);
    LiberarNodos(nodos);
    LiberarNodos(raiz);
    RaizBusqueda = nullptr;
    EXPECT_EQ(MemoriaBusqueda, 0);
}

// At the last level (BastaPrimerConflicto) a ring on any member's cells refuses the cell, where the
// full evaluation lists it: MAT 1A (ANA, AU1) then ING 1B (LUIS, AU2) an hour later, and MAT 1B
// (ANA, AU2) placed on ING 1B's hour or on the hour after it.
TEST_F(Evaluacion, AlFinalUnAnilloEnLasCeldasDeCualquierMiembroRechaza)
{
    NumDias = 1;
    NumHoras = 12;
    Profes[ANA].MAXHDIA = Profes[LUIS].MAXHDIA = 12;
    const int r = NuevoAnillo({{0, 2, 0, 0}, {6, 2, 1, 0}});
    const int otro = Sesion(1);
    const struct {
        int celda;   // of MAT 1B
        int completa, basta;
    } casos[] = {{2, 1, NoCabe}, {4, 0, 0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.celda);
        ASSERT_EQ(ColocarAnillo(otro, k.celda), 1);
        for (bool verificar : {false, true}) {
            VerificarCachesBusqueda = verificar;
            FallosCachesBusqueda = 0;
            AbrirBarridoCaches();
            EXPECT_EQ(EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos), k.completa);
            BastaPrimerConflicto = true;
            EXPECT_EQ(EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos), k.basta);
            BastaPrimerConflicto = false;
            CerrarBarridoCaches();
            EXPECT_EQ(FallosCachesBusqueda, 0);
        }
        VerificarCachesBusqueda = false;
        QuitarAnillo(otro);
    }
}

TEST_F(Evaluacion, EnUnArrayUnAnilloQueFallaDetieneLosSiguientes)
{
    SemanaDeDosHoras();
    int p = Sesion(0);
    int q = Sesion(2);
    Prohibir(ANA, 0);
    Prohibir(ANA, 2);   // p has no cell at all
    TNodoBusqueda *nodos = NuevosNodos();
    nodos[0] = {p, -1, -1, nullptr};
    nodos[1] = {q, -1, -1, nullptr};
    RaizBusqueda = nodos;
    PotenciaActual = 0;
    EXPECT_EQ(Recurrir(nodos, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Sesiones[q].Inicio, LIBRE);   // never tried
    nodos[0].Anillo = -1;                   // an empty node is passed over
    EXPECT_EQ(Recurrir(nodos, 0, 0, 0, 0, 0), 1);
    EXPECT_GE(Sesiones[q].Inicio, 0);
    EXPECT_TRUE(EnCadena(q));
    LiberarNodos(nodos);
    RaizBusqueda = nullptr;
}

// The advanced engine records every way of placing the root ring and leaves the timetable as it
// was; the driver hands the ring to it when one is installed.
int puntuadas = 0;
void PuntuarPrueba(TNodoBusqueda *nodos)
{
    ++puntuadas;
    EXPECT_GE(Sesiones[nodos[0].Anillo].Inicio, 0);
}

TEST_F(Evaluacion, ElMotorAvanzadoPuntuaCadaColocacionYLaDeshace)
{
    UnDesplazamiento();
    const auto foto = Libres();
    GenAvanzada = 1;
    struct Puntuador : Instalada<MotorAvanzado> {
        int ColocarAvanzado(int, int) override { return 0; }
        void PuntuarCombinacion(TNodoBusqueda *nodos) override { PuntuarPrueba(nodos); }
    } puntuador;
    puntuadas = 0;
    TNodoBusqueda *raiz = NuevosNodos();
    raiz[0] = {b, -1, -1, nullptr};
    RaizBusqueda = raiz;
    PotenciaActual = 1;
    EXPECT_EQ(Recurrir(raiz, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(puntuadas, 1);   // b at 0 with a moved to 2
    EXPECT_EQ(Libres(), foto);
    NumCombinaciones = 200;    // full: nothing more is evaluated
    puntuadas = 0;
    EXPECT_EQ(Recurrir(raiz, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(puntuadas, 0);
    NumCombinaciones = 0;
    LiberarNodos(raiz);
    RaizBusqueda = nullptr;
    GenAvanzada = 0;
}

} // namespace

namespace {

TEST_F(Colocacion, SinMotorAvanzadoEnlazadoColocaElSimple)
{
    UnDesplazamiento();
    GenAvanzada = 1;
    EXPECT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(Sesiones[b].Inicio, 0);
    EXPECT_EQ(GenAvanzada, 1);
    GenAvanzada = 0;
}

TEST_F(Colocacion, ElMotorAvanzadoEnlazadoRecibeElAnillo)
{
    int s = Sesion(0);
    GenAvanzada = 1;
    struct Avanzado : Instalada<MotorAvanzado> {
        int pedido = -1;
        int ColocarAvanzado(int r, int evitar) override
        {
            pedido = r;
            return ColocarAnillo(r, evitar + 2);
        }
        void PuntuarCombinacion(TNodoBusqueda *) override {}
    } avanzado;
    EXPECT_EQ(ColocarAnilloGen(s, 4), ResultadoColocacion::Colocado);
    EXPECT_EQ(avanzado.pedido, s);
    EXPECT_EQ(Sesiones[s].Inicio, 6);
    GenAvanzada = 0;
}

TEST_F(Colocacion, LosBarridosSoloLimpianLoQueLaBusquedaToco)
{
    // b in another room than a: when b takes a's cell, a's room keeps -2 where a was.
    SemanaDeDosHoras();
    a = Sesion(0);
    b = Sesion(NuevaLinea("LEN", "1A", "LUIS", "AU2", "3", "111"));
    Prohibir(LUIS, 2);
    ASSERT_EQ(ColocarAnillo(a, 0), 1);
    ASSERT_EQ(ColocarAnilloGen(b, -1), ResultadoColocacion::Colocado);
    ASSERT_EQ(Sesiones[a].Inicio, 2);
    auto menosDos = [] {
        int n = 0;
        for (int c = 0; c < CeldasEnUso(); ++c) n += Aulas[AU1].Ocupacion[c] == -2;
        return n;
    };
    ASSERT_EQ(menosDos(), 2);
    LiberarCeldasAulas(false);
    EXPECT_EQ(menosDos(), 0);
    // The chain marks the search set are cleared by the short clear; one set by hand is not.
    int c = Sesion(1);
    MarcarEnCadena(a);
    Sesiones[c].Marcas |= MarcaEnCadena;
    LimpiarCadena(false);
    EXPECT_FALSE(EnCadena(a));
    EXPECT_FALSE(EnCadena(b));
    EXPECT_TRUE(EnCadena(c));
    LimpiarCadena(true);
    EXPECT_FALSE(EnCadena(c));
}

} // namespace

namespace {

TEST_F(Colocacion, LaMismaSemillaDaLosMismosCandidatos)
{
    int s = Sesion(0);
    auto candidatos = [s](std::uint32_t semilla) {
        SembrarAzar(semilla);
        std::vector<int> lista(CeldasEnUso());
        CandidatosInicio(s, lista.data());
        return lista;
    };
    const auto primera = candidatos(11);
    EXPECT_EQ(candidatos(11), primera);
    bool distinta = false;
    for (std::uint32_t semilla = 12; semilla < 20 && !distinta; ++semilla)
        distinta = candidatos(semilla) != primera;
    EXPECT_TRUE(distinta);   // the free cells of a day start at a random hour
}

} // namespace

namespace {

TEST_F(LoteProfeIndeterminado, UnAnilloYaColocadoNoSeColocaOtraVez)
{
    Lote(1);
    Sesiones[1].ProfeElegido = EVA;
    ASSERT_EQ(ColocarAnillo(1, 4), 1);
    const auto foto = Foto();
    EXPECT_EQ(ColocarAnilloGen(1, -1), ResultadoColocacion::Colocado);
    EXPECT_EQ(Sesiones[1].Inicio, 4);
    EXPECT_EQ(Sesiones[1].ProfeElegido, EVA);
    EXPECT_EQ(Foto(), foto);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

// The room-choice work tables of a run, installed while the object lives.
class TablasEleccion {
public:
    TablasEleccion() : eleccion_(MaxAulas + 5, TEleccionAula{NINGUNO, 30000, 30000}), alumnos_(MaxProfes, 0)
    {
        EleccionAulas = eleccion_.data();
        AlumnosProfAnillo = alumnos_.data();
    }
    ~TablasEleccion()
    {
        EleccionAulas = previasEleccion_;
        AlumnosProfAnillo = previosAlumnos_;
    }
    TablasEleccion(const TablasEleccion &) = delete;
    TablasEleccion &operator=(const TablasEleccion &) = delete;

private:
    TEleccionAula *previasEleccion_ = EleccionAulas;
    int *previosAlumnos_ = AlumnosProfAnillo;
    std::vector<TEleccionAula> eleccion_;
    std::vector<int> alumnos_;
};

} // namespace

// A teacher's pupils in a ring count once per session, not once per unit: a two-hour session of
// 25 pupils fits a 30-seat room of its '*' pattern.
TEST_F(Colocacion, LosAlumnosDeUnaSesionLargaCuentanUnaVez)
{
    TablasEleccion tablas;
    const int r = NuevaSesion(3, 2);   // LEN 1B, LUIS, room pattern AU*
    for (int k = r; k < r + 2; ++k) {
        Sesiones[k].NALUM = LineasAsig[3].NALUM;
        Sesiones[k].Tamano = 2;
    }
    ASSERT_EQ(LineasAsig[3].NALUM, 25);
    ASSERT_EQ(Aulas[0].MAXALUM, 30);
    EXPECT_EQ(ColocarAnilloGen(r, -1), ResultadoColocacion::Colocado);
    EXPECT_NE(Sesiones[r].Inicio, LIBRE);
    EXPECT_TRUE(EsValido(Sesiones[r].AulaElegida));
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

// A teacher's '*'-room member takes the room of his concrete-room member in the ring; with two of
// them, the room of the one met last walking the ring from its head.
TEST_F(Colocacion, ElMiembroDeAulaComodinTomaElAulaDelUltimoMiembroDelProfesor)
{
    TablasEleccion tablas;
    struct Caso {
        int segunda, tercera;   // lines 2 (LEN 1A LUIS AU1) and 6 (ING 1B LUIS AU2), in walk order
        int esperada;
    };
    for (const Caso &k : {Caso{2, 6, AU2}, Caso{6, 2, AU1}}) {
        SCOPED_TRACE(k.esperada);
        // LEN 1B (LUIS, AU*) first, then LUIS's two classes with rooms of their own, an hour apart.
        const int r = NuevoAnillo({{3, 2, 0, 0}, {k.segunda, 2, 1, 0}, {k.tercera, 2, 2, 0}});
        ASSERT_EQ(Sesiones[r].Aula, INDETERMINADO);
        EXPECT_EQ(EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos), 0);
        EXPECT_EQ(Sesiones[r].AulaElegida, k.esperada);
        EXPECT_EQ(EleccionAulas[AU1].ProfeAsignado, LUIS);
        EXPECT_EQ(EleccionAulas[AU2].ProfeAsignado, LUIS);
    }
}

// Within a sweep the sharing is worked out once per ring and given again at every evaluation: the
// room a failed evaluation took back from the '*'-room member, and the rooms every evaluation's
// reset took back from the teachers.
TEST_F(Colocacion, DentroDeUnBarridoElRepartoSeDaEnCadaEvaluacion)
{
    TablasEleccion tablas;
    const int r = NuevoAnillo({{3, 2, 0, 0}, {2, 2, 1, 0}, {6, 2, 2, 0}});
    AbrirBarridoCaches();
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        Sesiones[r].AulaElegida = NINGUNO;
        EleccionAulas[AU1].ProfeAsignado = EleccionAulas[AU2].ProfeAsignado = NINGUNO;
        EXPECT_EQ(EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos), 0);
        EXPECT_EQ(Sesiones[r].AulaElegida, AU2);
        EXPECT_EQ(EleccionAulas[AU1].ProfeAsignado, LUIS);
        EXPECT_EQ(EleccionAulas[AU2].ProfeAsignado, LUIS);
    }
    CerrarBarridoCaches();
}

namespace {

// What an evaluation of the ring below answers and leaves: its result, the members' chosen rooms
// and the teachers given AU1 and AU2.
struct Respuesta {
    int resultado, aulaIng1a, aulaIng1b, profeAu1, profeAu2;
    bool operator==(const Respuesta &) const = default;
    friend std::ostream &operator<<(std::ostream &os, const Respuesta &x)
    {
        return os << "{" << x.resultado << ", rooms " << x.aulaIng1a << " " << x.aulaIng1b << ", AU1 to "
                  << x.profeAu1 << ", AU2 to " << x.profeAu2 << "}";
    }
};

} // namespace

// The sharing kept for a sweep follows the chosen teachers: when the undoing of a displaced ring
// puts back another chosen teacher, the ring's next evaluation in the sweep answers as a fresh
// sweep does. ING 1A ('*' teacher, AU2) and ING 1B ('*' teacher, AU*) an hour later: while both
// have LUIS chosen, ING 1B shares AU2; once ING 1A has EVA back, ING 1B chooses AU1 itself.
TEST_F(Colocacion, UnProfesorElegidoPuestoDeNuevoRehaceElRepartoDelBarrido)
{
    TablasEleccion tablas;
    const int ing1b = NuevaLinea("ING", "1B", "*", "AU*", "1", "1");
    const int r = NuevoAnillo({{4, 2, 0, 0}, {ing1b, 2, 1, 0}});
    ASSERT_EQ(Sesiones[r].Profe, INDETERMINADO);
    ASSERT_EQ(Sesiones[r + 1].Aula, INDETERMINADO);
    for (int k = r; k < r + 2; ++k) Sesiones[k].ProfeElegido = LUIS;
    const auto evaluar = [&] {
        for (int k = r; k < r + 2; ++k) Sesiones[k].AulaElegida = NINGUNO;
        const int res = EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos);
        return Respuesta{res, Sesiones[r].AulaElegida, Sesiones[r + 1].AulaElegida,
                         EleccionAulas[AU1].ProfeAsignado, EleccionAulas[AU2].ProfeAsignado};
    };
    AbrirBarridoCaches();
    const Respuesta antes = evaluar();
    EXPECT_EQ(antes, (Respuesta{0, NINGUNO, AU2, NINGUNO, LUIS}));
    // The search placed the ring, took it out again and now undoes that: ING 1A gets EVA back,
    // and the ring, out once more, is evaluated again within the same sweep.
    TNodoBusqueda desplazado[NodosPorArray];
    std::fill(std::begin(desplazado), std::end(desplazado), TNodoBusqueda{-1, -1, -1, nullptr});
    desplazado[0] = {r, 0, -1, nullptr};
    for (int k = r; k < r + 2; ++k) Sesiones[k].AulaElegidaPrevia = Sesiones[k].AulaElegida;
    Sesiones[r].ProfeElegidoPrevio = EVA;
    Sesiones[r + 1].ProfeElegidoPrevio = LUIS;
    RestaurarDesplazadosRama(desplazado);
    ASSERT_EQ(Sesiones[r].Inicio, 0);
    ASSERT_EQ(Sesiones[r].ProfeElegido, EVA);
    QuitarAnillo(r);
    const Respuesta despues = evaluar();
    CerrarBarridoCaches();
    AbrirBarridoCaches();
    const Respuesta fresca = evaluar();
    CerrarBarridoCaches();
    EXPECT_EQ(fresca, (Respuesta{0, NINGUNO, AU1, LUIS, EVA}));
    EXPECT_EQ(despues, fresca);
}

// In a connection column a teacher may teach at several times of the ring: his '*' room then
// holds, at any one time, only the pupils taught at that time. LUIS teaches LEN 1B and ING 1A
// (25 pupils each): one after the other a 30-seat room of the pattern serves both; at the same
// time their pupils add up and no room of the pattern holds them.
TEST_F(Colocacion, LosAlumnosDeUnProfesorSeCuentanPorMomentoEnUnaConexion)
{
    TablasEleccion tablas;
    const int ing = NuevaLinea("ING", "1A", "LUIS", "AU*", "1", "1");
    ASSERT_EQ(LineasAsig[3].NALUM + LineasAsig[ing].NALUM, 50);
    ASSERT_EQ(Aulas[0].MAXALUM, 30);
    struct Caso {
        short desplazamiento;   // of ING 1A in the column
        ResultadoColocacion esperado;
    };
    for (const Caso &k : {Caso{1, ResultadoColocacion::Colocado}, Caso{0, ResultadoColocacion::NoColocado}}) {
        SCOPED_TRACE(k.desplazamiento);
        EstadoGen = GenCorriendo;
        const int r = NuevoAnillo({{3, 2, 0, 0}, {ing, 2, k.desplazamiento, 0}});
        for (int i = r; i < r + 2; ++i) {
            Sesiones[i].NALUM = LineasAsig[Sesiones[i].Linea].NALUM;
            Sesiones[i].Tamano = 1;
            Sesiones[i].NCON = 5;
        }
        EXPECT_EQ(ColocarAnilloGen(r, -1), k.esperado);
        if (k.esperado == ResultadoColocacion::Colocado) {
            EXPECT_TRUE(EsValido(Sesiones[r].AulaElegida));
            EXPECT_EQ(Sesiones[r + 1].AulaElegida, Sesiones[r].AulaElegida);
            EXPECT_TRUE(ComprobarOcupacion().empty());
            QuitarAnillo(r);
        } else {
            EXPECT_EQ(Sesiones[r].Inicio, LIBRE);
        }
    }
}

// A '*'-room member with every room of its pattern taken refuses the cell, unless a member checked
// before it gives it a room: LUIS's LEN 1B (AU*) chooses a free AU room and gives it to his MAT 1A
// (LAB*), whose only LAB room is taken an hour later. Walked the other way round, MAT 1A is
// refused first. A '*' teacher with none chosen met before the refusal still notes its incident.
TEST_F(Colocacion, UnAulaComodinSinSitioRechazaSalvoSiOtroMiembroLaDa)
{
    TablasEleccion tablas;
    const int lab = NuevaAula("LAB1", "Laboratorio");
    std::memset(Aulas[lab].Cuadro, '.', NumCeldasSemana);
    const int mat = NuevaLinea("MAT", "1A", "LUIS", "LAB*", "1", "1");
    const int ocupante = Sesion(NuevaLinea("EF", "1B", "EVA", "LAB1", "1", "1"));
    ASSERT_EQ(ColocarAnillo(ocupante, 2), 1);   // LAB1 taken at the second hour
    struct Caso {
        const char *nombre;
        int primera;   // the line of the member walked first (MAT 1A's is always the second hour)
        int esperado;
        int incidencias;
    };
    for (const Caso &k : {Caso{"LEN 1B primero", 3, 0, 0}, Caso{"MAT 1A primero", mat, NoCabe, 0},
                          Caso{"ING 1A de profesor sin elegir primero", 4, NoCabe, 1}}) {
        SCOPED_TRACE(k.nombre);
        const int segunda = k.primera == mat ? 3 : mat;
        const auto hora = [&](int linea) { return static_cast<short>(linea == mat ? 1 : 0); };
        const int r = NuevoAnillo({{k.primera, 2, hora(k.primera), 0}, {segunda, 2, hora(segunda), 0}});
        // Under the caches' check the walk is taken in any case and must give the same answer; so
        // within a sweep, where the ring's members and which of them share a teacher are kept.
        for (const bool enBarrido : {false, true}) {
            SCOPED_TRACE(enBarrido ? "en un barrido" : "fuera de un barrido");
            if (enBarrido) AbrirBarridoCaches();
            for (int verificar : {0, 1}) {
                VerificarCachesBusqueda = verificar != 0;
                FallosCachesBusqueda = 0;
                VaciarIncidencias();
                for (int i = r; i < r + 2; ++i) Sesiones[i].AulaElegida = NINGUNO;
                EXPECT_EQ(EvaluarInicio(r, 0, 0, 0, 0, 0, Conflictos), k.esperado);
                EXPECT_EQ(FallosCachesBusqueda, 0);
                EXPECT_EQ(FilasIncidencias().size(), static_cast<std::size_t>(k.incidencias));
            }
            if (enBarrido) CerrarBarridoCaches();
        }
        VerificarCachesBusqueda = false;
        if (k.esperado == 0) {
            EXPECT_TRUE(EsValido(Sesiones[r].AulaElegida));
            EXPECT_EQ(Sesiones[r + 1].AulaElegida, Sesiones[r].AulaElegida);
        } else {
            EXPECT_EQ(Sesiones[r].AulaElegida, NINGUNO);
            EXPECT_EQ(Sesiones[r + 1].AulaElegida, NINGUNO);
        }
    }
}

TEST_F(LoteProfeIndeterminado, LaEleccionDeProfesorCuentaSoloSiSePide)
{
    struct {
        bool contar;
        int contador;
    } casos[] = {{true, 1}, {false, 0}};
    const int top = Lote(2);
    for (const auto &k : casos) {
        AsigProfs[0].GruposDados[0] = 0;
        for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].ProfeElegido = NINGUNO;
        EXPECT_EQ(AsignarProfesIndeterminados(top, 0, k.contar), 1);
        EXPECT_EQ(Elegidos(EVA), 2) << k.contar;   // the choice is made either way
        EXPECT_EQ(AsigProfs[0].GruposDados[0], k.contador) << k.contar;
    }
}
