#include "motor/avanzado.h"

#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/busqueda.h"
#include "motor/cachebusqueda.h"
#include "motor/controlgen.h"
#include "motor/criterios.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/utiles.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

bool desbordado = false;

bool MismosMovimientos(const TCombinacion &a, const TCombinacion &b, int n)
{
    for (int k = 0; k < n; ++k) {
        const TMovimiento &x = a.Movimientos[k], &y = b.Movimientos[k];
        if (x.SesionMovida != y.SesionMovida || x.Destino != y.Destino || x.Origen != y.Origen) return false;
    }
    return true;
}

// Some row below n starts with exactly the moves of row m.
bool Conocida(const TCombinacion &m, int n)
{
    for (int i = 0; i < n; ++i)
        if (MismosMovimientos(Combinaciones[i], m, m.NumMovimientos)) return true;
    return false;
}

// One teacher's part of the valuation.
struct ValorProfe {
    int huecos = 0, prohibidas = 0, indeseadas = 0, especiales = 0;
    bool bajoMinimo = false;
};

// The parts of a teacher's valuation other than the gap counts.
void ValorarEspeciales(int t, ValorProfe &v)
{
    const TRecurso &p = Profes[t];
    v.especiales = ContarCondEspeciales(p.Ocupacion, p.Condiciones);
    v.bajoMinimo = MinSesProf && ComprobarMinSesProf(t, nullptr, -1, MinSesProf) == 0;
}

ValorProfe ValorarProfe(int t)
{
    ValorProfe v;
    ContarHuecos(Profes, t, v.huecos, v.prohibidas, v.indeseadas);
    ValorarEspeciales(t, v);
    return v;
}

// Within a sweep a teacher's part depends only on his occupancy (the sessions in it and the data
// do not change there): it is kept with the occupancy it was computed from, and a later
// combination that leaves that occupancy as it was reuses it.
struct ValorGuardado {
    unsigned barrido = 0;
    unsigned char minSes = 0;
    ValorProfe valor;
    int ocupacion[NumCeldasSemana];
    int huecos[7], prohibidas[7], indeseadas[7];   // the gap counts of each day
};
TablaBarrido<ValorGuardado> valoresGuardados;

ValorProfe ValorarProfeGuardado(int t)
{
    const unsigned barrido = NumeroBarrido();
    const int celdas = std::min(CeldasEnUso(), NumCeldasSemana);
    ValorGuardado *e = valoresGuardados.Entrada(t, std::min(NumProfes, MaxProfes));
    if (!e) return ValorarProfe(t);
    ValorGuardado &g = *e;
    int *copia = g.ocupacion;
    const int *ocup = Profes[t].Ocupacion;
    if (g.barrido == barrido && g.minSes == MinSesProf &&
        std::memcmp(copia, ocup, sizeof(int) * static_cast<std::size_t>(celdas)) == 0) {
        if (VerificarCachesBusqueda) {
            const ValorProfe f = ValorarProfe(t);
            ComprobarCache(f.huecos == g.valor.huecos && f.prohibidas == g.valor.prohibidas &&
                           f.indeseadas == g.valor.indeseadas && f.especiales == g.valor.especiales &&
                           f.bajoMinimo == g.valor.bajoMinimo);
        }
        return g.valor;
    }
    // The gap counts of a day depend only on the teacher's cells of that day: within the sweep, a
    // day whose cells are as they were keeps its counts.
    const bool mismoBarrido = g.barrido == barrido && g.minSes == MinSesProf;
    const int celdasDia = 2 * NumHoras;
    bool dias[7];
    for (int d = 0; d < 7; ++d)
        dias[d] = !mismoBarrido || d >= NumDias ||
                  std::memcmp(copia + d * celdasDia, ocup + d * celdasDia, sizeof(int) * static_cast<std::size_t>(celdasDia)) != 0;
    ContarHuecosPorDia(Profes, t, dias, g.huecos, g.prohibidas, g.indeseadas);
    ValorProfe v;
    for (int d = 0; d < NumDias && d < 7; ++d) {
        v.huecos += g.huecos[d];
        v.prohibidas += g.prohibidas[d];
        v.indeseadas += g.indeseadas[d];
    }
    ValorarEspeciales(t, v);
    if (VerificarCachesBusqueda) {
        const ValorProfe f = ValorarProfe(t);
        ComprobarCache(f.huecos == v.huecos && f.prohibidas == v.prohibidas && f.indeseadas == v.indeseadas);
    }
    g.barrido = barrido;
    g.minSes = MinSesProf;
    g.valor = v;
    std::memcpy(copia, ocup, sizeof(int) * static_cast<std::size_t>(celdas));
    return g.valor;
}

void ValorarProfes(TCombinacion &f)
{
    for (int t = 0; t < NumProfes; ++t) {
        if (Profes[t].ID == NINGUNO) continue;
        const ValorProfe v = ValorarProfeGuardado(t);
        // Counts are in half-hour cells; the valuation counts whole hours.
        f.ValHuecos += static_cast<float>(v.huecos / 2);
        f.ValProhib += static_cast<float>(v.prohibidas / 2);
        f.ValPrefer += static_cast<float>(v.indeseadas / 2);
        f.ValEspeciales += static_cast<float>(v.especiales);
        if (v.bajoMinimo) f.ValMinSes += 1.0f;
    }
}

void ValorarSesiones(TCombinacion &f)
{
    if (PesoPonder == 0 && PesoAlter == 0) return;
    for (int s = 0; s <= UltimaSesion; ++s) {
        const TSesion &m = Sesiones[s];
        if (m.Inicio == LIBRE) continue;
        if (PesoPonder != 0 && ComprobarPonderAlta(m, m.Inicio, PonderFin) == 0) f.ValPonder += 1.0f;
        // A shortfall of 0 (good) to 2 (bad); a session the alternation does not apply to (3)
        // falls short of nothing.
        if (PesoAlter != 0) {
            const int medida = MedirAlternancia(m, m.Inicio, 2);
            if (medida <= 2) f.ValAlter += static_cast<float>(2 - medida);
        }
    }
}

void MostrarEncontradas()
{
    EtiquetaGen(Repintado::labCombEncontradas, std::to_string(NumCombinaciones));
}

} // namespace

// --- The dialog of proposed changes --------------------------------------------------------------

int ElegirCombinacion()
{
    ProveedorCambios *p = Instalado<ProveedorCambios>();
    return p ? p->ElegirCombinacion() : -1;
}

// --- Recording -------------------------------------------------------------------------------------

void IniciarCombinacion()
{
    const int n = NumCombinaciones;
    LimpiarCombinaciones(1);
    NumCombinaciones = n;
    desbordado = false;
}

void AnadirMovimiento(int anillo, int destino, int origen)
{
    TCombinacion &m = Combinaciones[CombManual];
    if (m.NumMovimientos >= MaxMovimientos) {
        desbordado = true;
        return;
    }
    m.Movimientos[m.NumMovimientos++] = {anillo, destino, origen};
}

bool MovimientosDesbordados() { return desbordado; }

void RegistrarCombinacion()
{
    const int n = NumCombinaciones;
    const TCombinacion &m = Combinaciones[CombManual];
    // A combination whose moves did not fit in a row could not be applied as found.
    if (desbordado || n < 0 || n >= CombManual || Conocida(m, n)) return;
    TCombinacion &f = Combinaciones[n];
    f = m;
    f.ValHuecos = f.ValPrefer = f.ValProhib = f.ValEspeciales = 0.0f;
    f.ValMinSes = f.ValPonder = f.ValAlter = f.ValTotal = 0.0f;
    ValorarCombinacion(n);
    NumCombinaciones = n + 1;
    MostrarEncontradas();
}

void ValorarCombinacion(int fila)
{
    if (fila < 0 || fila >= NumFilasCombinacion) return;
    TCombinacion &f = Combinaciones[fila];
    ValorarProfes(f);
    ValorarSesiones(f);
    f.ValTotal = static_cast<float>(PesoHuecos) * f.ValHuecos + 100.0f * f.ValEspeciales + 1000.0f * f.ValMinSes +
                 static_cast<float>(PesoProhib) * f.ValProhib + static_cast<float>(PesoPrefer) * f.ValPrefer +
                 static_cast<float>(PesoPonder) * f.ValPonder + static_cast<float>(PesoAlter) * f.ValAlter;
}

// --- Sorting ---------------------------------------------------------------------------------------

int CompararCombinaciones(int i, int j)
{
    const float d = Combinaciones[j].ValTotal - Combinaciones[i].ValTotal;
    if (d == 0) return 0;
    return d > 0 ? -1 : 1;
}

void IntercambiarCombinaciones(int i, int j)
{
    const TCombinacion t = Combinaciones[i];
    Combinaciones[i] = Combinaciones[j];
    Combinaciones[j] = t;
}

// --- The engine ----------------------------------------------------------------------------------

namespace {


// Buttons of a run in progress (Parar and the skip shown) or of a stopped one (Generar and Salir).
void BotonesEnMarcha(int r, bool enMarcha)
{
    if (!FormGenerar || Sesiones[r].NCONFLEX != NINGUNO) return;
    FormGenerar->Botones(!enMarcha, enMarcha, enMarcha, !enMarcha);
}

// One sweep of the search at depth d over the ring of r, every success recorded and undone.
// False when memory for the root ran short (the run is stopped).
bool Barrer(int &r, int evitar, int d)
{
    EtiquetaGen(Repintado::labPot, std::to_string(d + 1));
    LimpiarCadena(true);
    LiberarCeldasAulas(true);
    RaizBusqueda = NuevosNodos();
    if (!RaizBusqueda) {
        AvisarMemoriaInsuf("EN COLOCA 2");
        EstadoGen = GenParar;
        SesionEnCurso = SesionAbandonada;
        return false;
    }
    r = CabezaAnillo(r);
    RaizBusqueda[0] = {r, evitar, -1, nullptr};
    PotenciaActual = static_cast<unsigned char>(d);
    Recurrir(RaizBusqueda, static_cast<unsigned char>(d), 0, 0, 0, 0);
    LiberarNodos(RaizBusqueda);
    RaizBusqueda = nullptr;
    return true;
}

} // namespace

int ColocarAvanzado(int r, int evitar)
{
    if (r < 0 || r > UltimaSesion) return 0;
    LimpiarCombinaciones(0);
    RaizBusqueda = nullptr;
    // The criteria are off: the valuation judges the whole timetable instead.
    MinSesProfActual = 0;
    AlterIni = AlterFin = 0;
    for (Repintado etiqueta : {Repintado::labPond, Repintado::labAlter, Repintado::labContig,
                               Repintado::labPrefer, Repintado::labProhib})
        EtiquetaGen(etiqueta, "");
    for (int d = 0; d < Potencia; ++d)
        if (!Barrer(r, evitar, d)) return 0;
    if (NumCombinaciones == 0) {
        BotonesEnMarcha(r, false);
        return 0;
    }
    OrdenarShell(NumCombinaciones, CompararCombinaciones, IntercambiarCombinaciones);
    int fila = 0;
    if (MostrarCambios) {
        fila = ElegirCombinacion();
        if (fila == -2) {
            if (FormGenerar) FormGenerar->BPararClick();
            else EstadoGen = GenParar;
            return 0;
        }
        // "No Poner", a closed dialog, or an answer that names no row: nothing is applied.
        if (fila < 0 || fila >= NumCombinaciones) return 0;
    }
    const int aplicada = AplicarCombinacion(fila);
    if (MostrarCambios && EstadoGen == GenParar) EstadoGen = GenPararSinInforme;
    if (!aplicada) return 0;
    // A stop or a skip pressed during the sweeps has shown the buttons of a stopped run, and the
    // run stops after this ring: only a run still going shows "&Parar" again.
    if (EstadoGen == GenCorriendo) BotonesEnMarcha(r, true);
    return 1;
}

int TMotorAvanzado::ColocarAvanzado(int r, int evitar) { return ::ColocarAvanzado(r, evitar); }

void TMotorAvanzado::PuntuarCombinacion(TNodoBusqueda *nodos) { ::PuntuarCombinacion(nodos); }
