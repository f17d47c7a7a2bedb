#include "bench/corrida_generacion.h"

#include "motor/arbolcondiciones.h"
#include "motor/busqueda.h"
#include "motor/campos.h"
#include "motor/colocacion.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "motor/recursosgen.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/tabla.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <set>

#include <time.h>

namespace corrida {

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde, Reloj::time_point hasta)
{
    return std::chrono::duration<double, std::milli>(hasta - desde).count();
}

// The processor time of the calling thread.
double MsCpuHilo()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Presses "&Parar" once the search has evaluated `tope` start cells, and measures the longest
// time between two pumps, the longest the window would go without handling its events.
class ContadorEvaluaciones : public ProveedorProgreso {
public:
    void TextoEstado(std::string_view) override {}
    void CursorOcupado(bool) override {}
    void Medidor(int) override {}
    void AtenderEventos() override
    {
        Anotar();
        ++bombeos;
        const bool agotado = (tope > 0 && EvaluacionesBusqueda - base >= tope) ||
                             (plazo > Reloj::duration::zero() && ultimo - inicio >= plazo);
        if (agotado && !alcanzado && alTope) {
            alcanzado = true;
            alTope();
        }
    }
    // The time since the pump before (or since the start) counts as a wait, on the wall clock and
    // in the processor time of the thread (the work itself, without the time the system gave
    // other programs).
    void Anotar()
    {
        const Reloj::time_point ahora = Reloj::now();
        const double cpu = MsCpuHilo();
        mayorEspera = std::max(mayorEspera, Ms(ultimo, ahora));
        mayorEsperaCpu = std::max(mayorEsperaCpu, cpu - ultimoCpu);
        ultimo = ahora;
        ultimoCpu = cpu;
    }
    long long bombeos = 0;
    long long base = EvaluacionesBusqueda;   // the search's count when the run began
    long long tope = 0;
    Reloj::duration plazo{};   // of the run's time, from inicio
    Reloj::time_point inicio = Reloj::now();
    bool alcanzado = false;
    std::function<void()> alTope;
    Reloj::time_point ultimo = Reloj::now();
    double ultimoCpu = MsCpuHilo();
    double mayorEspera = 0, mayorEsperaCpu = 0;
};

// Answers the pre-run checks question as set, every other question with its first button. A
// message box handles the window's events while it is up: each answer counts as a pump.
class Respuestas : public ProveedorMensajes {
public:
    Respuestas(bool comprobar, ContadorEvaluaciones &bombeo) : comprobar_(comprobar), bombeo_(bombeo) {}
    int Mostrar(std::string_view texto, std::string_view, unsigned flags) override
    {
        bombeo_.Anotar();
        char pregunta[TamBufferMensaje];
        Traducir("SHacerComprob", " \xBF HACER COMPROBACIONES ? ", pregunta);
        if (texto == pregunta) return comprobar_ ? IDYES : IDNO;
        return RespuestaPorDefecto(flags);
    }

private:
    bool comprobar_;
    ContadorEvaluaciones &bombeo_;
};

// Installs both providers for its lifetime.
class ConProveedores {
public:
    ConProveedores(ProveedorProgreso *progreso, ProveedorMensajes *mensajes)
        : progreso_(progreso), mensajes_(mensajes)
    {
    }

private:
    InstaladaDurante<ProveedorProgreso> progreso_;
    InstaladaDurante<ProveedorMensajes> mensajes_;
};

} // namespace

void PrepararCarpeta(const std::string &carpeta)
{
    EscribirArchivoNodos(carpeta + "/nodos1.tvw", ArbolCondicionesReferencia());
    EscribirArchivoNodos(carpeta + "/nodos2.tvw", ArbolCondicionesReferencia());
    TTabla t;
    PrepararTabla(t, carpeta, EsquemaConfGen());
    t.CreateTable();
    t.Open();
    t.Append();
    t.FieldByName(campo::DESCRIP)->SetAsString("M\xEDnimo de huecos y prohibiciones (100,100,0,0,0)");
    const int pesos[] = {100, 100, 0, 0, 0};
    const char *campos[] = {campo::HUECOS, campo::PROHIB, campo::PREFER, campo::ALTER, campo::PONDER};
    for (int i = 0; i < 5; ++i) t.FieldByName(campos[i])->SetAsInteger(pesos[i]);
    t.Post();
    t.Close();
}

namespace {

// The installed driver, with the time of each ring it places noted in the result.
class DriverCronometrado : public Instalada<MotorGeneracion> {
public:
    DriverCronometrado(MotorGeneracion &driver, Resultado &r) : driver_(driver), r_(r) {}
    int ColocarAnilloGen(int anillo, int evitar) override
    {
        const auto t0 = Reloj::now();
        ++r_.anillosIntentados;
        const int res = driver_.ColocarAnilloGen(anillo, evitar);
        r_.msPorAnillo.push_back(Ms(t0, Reloj::now()));
        return res;
    }
    void InformarNoColocable(int s) override { driver_.InformarNoColocable(s); }
    int InicioAnillo(int n) override { return driver_.InicioAnillo(n); }
    int Regenerar() override { return driver_.Regenerar(); }

private:
    MotorGeneracion &driver_;
    Resultado &r_;
};

} // namespace

Resultado Ejecutar(const Ajustes &ajustes)
{
    Resultado r;
    // Without a driver installed the run says so and places nothing.
    std::optional<DriverCronometrado> cronometrado;
    if (MotorGeneracion *driver = Instalado<MotorGeneracion>()) cronometrado.emplace(*driver, r);
    const auto t0 = Reloj::now();
    const std::clock_t c0 = std::clock();
    FijarSemillaGen(ajustes.semilla);
    PrepararLanzamiento(ModoDeNombre(ajustes.modo));
    {
        ContadorEvaluaciones evaluaciones;
        Respuestas respuestas(ajustes.comprobar, evaluaciones);
        TControlGenerar d;
        FormGenerar = &d;
        d.FormCreate();
        evaluaciones.tope = ajustes.maxEvaluaciones;
        evaluaciones.plazo = std::chrono::duration_cast<Reloj::duration>(
            std::chrono::duration<double>(ajustes.maxSegundos));
        evaluaciones.alTope = [&] {
            r.parada = true;
            d.BPararClick();
        };
        ConProveedores proveedores(&evaluaciones, &respuestas);   // from here on only the search pumps
        d.TrackBarPotencia = ajustes.profundidad;
        d.MarcarGenAvanzada(ajustes.avanzada);
        d.EdTiempoParada = 0;
        // A stop after a count of evaluations must fall on the same one in every build.
        const int intervalo = IntervaloAtencion();
        if (ajustes.maxEvaluaciones > 0) FijarIntervaloAtencion(0);
        evaluaciones.ultimo = evaluaciones.inicio = Reloj::now();
        evaluaciones.ultimoCpu = MsCpuHilo();
        d.BGenerarClick();
        const int tope = 2 * (UltimaSesion + 1) + 10;
        const auto fin = [&d] { return d.labTextoGen.find("F I N") != std::string::npos; };
        while (!r.parada && !d.Cerrado && !fin() && EstadoGen == GenParar && r.pausas < tope) {
            ++r.pausas;
            d.BGenerarClick();
        }
        evaluaciones.Anotar();   // from the last pump to the run's return
        FijarIntervaloAtencion(intervalo);
        r.terminada = fin();
        d.Cerrar();
        FormGenerar = nullptr;
        r.evaluaciones = EvaluacionesBusqueda - evaluaciones.base;
        r.msMayorEspera = evaluaciones.mayorEspera;
        r.msMayorEsperaCpu = evaluaciones.mayorEsperaCpu;
    }
    r.msCpu = 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    r.msPared = Ms(t0, Reloj::now());
    return r;
}

Colocacion ContarColocacion()
{
    Colocacion c;
    std::set<int> anillos, anillosPuestos;
    for (int i = 0; i <= UltimaSesion; ++i) {
        if (!LineaReal(Sesiones[i])) continue;
        ++c.sesiones;
        const int cabeza = CabezaAnillo(i);
        anillos.insert(cabeza);
        if (Sesiones[i].Inicio >= 0) {
            ++c.sesionesPuestas;
            anillosPuestos.insert(cabeza);
        }
    }
    c.anillos = static_cast<int>(anillos.size());
    c.anillosPuestos = static_cast<int>(anillosPuestos.size());
    return c;
}

std::uint64_t Huella()
{
    std::uint64_t h = 1469598103934665603ull;
    for (int i = 0; i <= UltimaSesion; ++i) {
        h ^= static_cast<std::uint32_t>(Sesiones[i].Inicio);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace corrida
