#include "soluciones/intercambiar.h"

#include "datos/transferencias.h"
#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/comprobacion_local.h"
#include "motor/generacion.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/mensajes.h"
#include "soluciones/cambiomultiple.h"
#include "soluciones/descripcion.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

TDatosIntercambio DatosIntercambio;

void PonerCampoIntercambio(char (&campo)[5], std::string_view texto)
{
    const std::size_t n = std::min(texto.size(), sizeof campo - 1);
    std::memcpy(campo, texto.data(), n);
    campo[n] = '\0';
}

namespace {

using comploc::Concreto;
using solucion::IndiceSesion;

// One ring to move: the session that stands for it, the cell it was found at, its side (1 or 2)
// and the base cell it goes to.
struct Par {
    int sesion, celda, lado, base = -1;
};

// The pairs in scan order, a ring once: by its member found first in time. Each pair gets the
// base cell its ring stands at now.
std::vector<Par> UnoPorAnillo(const std::vector<Par> &pares)
{
    std::vector<Par> unicos;
    std::vector<int> duena(static_cast<std::size_t>(UltimaSesion) + 1, -1);
    for (const Par &p : pares) {
        const int ya = duena[static_cast<std::size_t>(p.sesion)];
        if (ya >= 0) {
            Par &q = unicos[static_cast<std::size_t>(ya)];
            if (p.celda < q.celda) q = Par{p.sesion, p.celda, p.lado, q.base};
            continue;
        }
        const int indice = static_cast<int>(unicos.size());
        unicos.push_back(p);
        unicos.back().base = ::BaseAnillo(Sesiones[CabezaAnillo(p.sesion)]);
        RecorrerAnillo(p.sesion, [&](int k) { duena[static_cast<std::size_t>(k)] = indice; }, UltimaSesion);
    }
    return unicos;
}

// The lists of both sides, or false after the memory message (nothing changed).
bool Reservar(std::vector<Par> &pares, std::size_t cuenta1, std::size_t cuenta2)
{
    try {
        pares.reserve(2 * cuenta1 + 100);
    } catch (const std::bad_alloc &) {
        AvisarMemoriaInsuf("EN INTERCAMBIA 1");
        return false;
    }
    try {
        pares.reserve(pares.capacity() + 2 * cuenta2 + 100);
    } catch (const std::bad_alloc &) {
        AvisarMemoriaInsuf("EN INTERCAMBIA 2");
        return false;
    }
    return true;
}

// Takes every ring out, then puts side 1's rings and side 2's in turn; side 2 starts even after
// side 1 blocked, so that its first ring's check is still reported. `antes` runs with every ring
// out, before anything is put. The command's result (see TCambioMultiple::Terminar).
template <typename Antes> int Mover(const std::vector<Par> &pares, Antes antes)
{
    TCambioMultiple cambio;
    for (const Par &p : pares) cambio.Sacar(p.sesion);
    antes();
    for (int lado : {1, 2})
        for (const Par &p : pares) {
            if (p.lado != lado) continue;
            if (cambio.Bloqueado()) {
                if (lado == 2) cambio.Comprobar(p.sesion, p.base);
                break;
            }
            if (!cambio.Poner(p.sesion, p.base)) break;
        }
    return cambio.Terminar();
}

int Terminar(int r)
{
    if (r == 6) LanzarGeneracion(ModoGeneracion::PonerDesplazadas);
    return r;
}

// --- Bands ---------------------------------------------------------------------------------------

bool Encaja(const char *patron, const TRecurso *arr, int cap, int id)
{
    if (!Concreto(id) || id >= cap) return true;   // only a real teacher, group or room is tested
    return CoincideComodin(patron, arr[id].ABREV, 0) != 0;
}

bool PasaFiltro(const TSesion &s, const TDatosIntercambio &d)
{
    for (int p : {s.ProfeReasig, s.Profe, s.ProfeElegido})
        if (!Encaja(d.FiltroProf, Profes, MaxProfes, p)) return false;
    for (int g : {s.GrupoReasig, s.Grupo})
        if (!Encaja(d.FiltroGrupo, Grupos, MaxGrupos, g)) return false;
    for (int a : {s.AulaReasig, s.Aula, s.AulaElegida})
        if (!Encaja(d.FiltroAula, Aulas, MaxAulas, a)) return false;
    return true;
}

bool EnBanda(int dia, int franja, int diaBanda, int franjaBanda)
{
    const bool hora = franja == franjaBanda || franja == franjaBanda + 1;
    if (diaBanda >= 0 && franjaBanda >= 0) return dia == diaBanda && hora;
    if (franjaBanda >= 0) return hora;
    return diaBanda >= 0 && dia == diaBanda;
}

// The side (1, 2) a session belongs to, 0 none.
int Lado(int i, const TDatosIntercambio &d)
{
    const TSesion &s = Sesiones[i];
    if (s.Inicio < 0 || !PasaFiltro(s, d)) return 0;
    const int dia = s.Inicio / (2 * NumHoras), franja = s.Inicio % (2 * NumHoras);
    if (EnBanda(dia, franja, d.Dia1, d.Hora1)) return 1;
    if (EnBanda(dia, franja, d.Dia2, d.Hora2)) return 2;
    return 0;
}

// The target of a pair found at `celda` on one side: the other side's cell, the other hour of the
// same day, or the same slot of the other day.
int DestinoBanda(int celda, int diaOtro, int franjaOtra)
{
    const int dia = celda / (2 * NumHoras), franja = celda % (2 * NumHoras);
    if (diaOtro >= 0 && franjaOtra >= 0) return diaOtro * 2 * NumHoras + franjaOtra;
    if (franjaOtra >= 0) return dia * 2 * NumHoras + franjaOtra;
    return diaOtro * 2 * NumHoras + franja;
}

// --- Teachers ------------------------------------------------------------------------------------

// Resolves a triple through the search fields; false after the find's own message.
bool Resolver(const char *asig, const char *grup, const char *prof, int &a, int &g, int &p)
{
    TDescSesionEditada &d = DescSesionEditada;
    std::snprintf(d.Asig, sizeof d.Asig, "%s", asig);
    std::snprintf(d.Grup, sizeof d.Grup, "%s", grup);
    std::snprintf(d.Prof, sizeof d.Prof, "%s", prof);
    d.Aula[0] = '\0';
    int aula;
    return ComprobarCamposEditada(a, g, p, aula) == 0;
}

void Parar(const char *clave, const char *defecto)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
}

// The subject lines of the members, each once, take teacher p.
void CambiarLineas(const std::vector<int> &miembros, int p)
{
    std::vector<int> hechas;
    for (int m : miembros) {
        const int l = Sesiones[m].Linea;
        if (l < 0 || l >= MaxLineasAsig || std::find(hechas.begin(), hechas.end(), l) != hechas.end()) continue;
        hechas.push_back(l);
        std::snprintf(LineasAsig[l].PROF, sizeof LineasAsig[l].PROF, "%s", Profes[p].ABREV);
        LineasAsig[l].IdProfe = p;
    }
}

} // namespace

int IntercambiarBandas(TRecurso *, int)
{
    TDatosIntercambio &d = DatosIntercambio;
    if (d.Dia1 == d.Dia2 && d.Hora1 == d.Hora2) return 0;
    if (d.Dia1 >= NumDias || d.Dia2 >= NumDias || d.Hora1 >= NumHoras || d.Hora2 >= NumHoras) return 0;
    if ((d.Dia1 < 0) != (d.Dia2 < 0) || (d.Hora1 < 0) != (d.Hora2 < 0)) return 0;
    d.Hora1 *= 2;
    d.Hora2 *= 2;

    std::size_t cuenta[3] = {};
    for (int i = UltimaSesion; i >= 0;) {
        const int lado = Lado(i, d);
        ++cuenta[lado];
        i = lado ? InicioBloque(i) : i - 1;
    }
    if (cuenta[1] == 0 && cuenta[2] == 0) return 0;
    std::vector<Par> pares;
    if (!Reservar(pares, cuenta[1], cuenta[2])) return 0;
    for (int i = UltimaSesion; i >= 0;) {
        const int lado = Lado(i, d);
        if (lado) pares.push_back({i, Sesiones[i].Inicio, lado});
        i = lado ? InicioBloque(i) : i - 1;
    }
    std::vector<Par> anillos = UnoPorAnillo(pares);
    for (Par &p : anillos) {
        const int destino = p.lado == 1 ? DestinoBanda(p.celda, d.Dia2, d.Hora2)
                                        : DestinoBanda(p.celda, d.Dia1, d.Hora1);
        p.base += destino - p.celda;
    }
    return Terminar(Mover(anillos, [] {}));
}

bool DatosProfesoresCompletos()
{
    const TDatosIntercambio &d = DatosIntercambio;
    for (const char *t : {d.Asig1, d.Grupo1, d.Prof1, d.Asig2, d.Grupo2, d.Prof2})
        if (t[0] == '\0') {
            Parar("SDatosImcompl", "Datos incompletos");
            return false;
        }
    if (std::strcmp(d.Prof1, d.Prof2) == 0) {
        Parar("SMismoProf", "El profesor es el mismo.");
        return false;
    }
    return true;
}

int IntercambiarProfesores()
{
    const TDatosIntercambio &d = DatosIntercambio;
    int a1, g1, p1, a2, g2, p2;
    if (!Resolver(d.Asig1, d.Grupo1, d.Prof1, a1, g1, p1)) return 0;
    if (!Resolver(d.Asig2, d.Grupo2, d.Prof2, a2, g2, p2)) return 0;

    // Who belongs to each triple is settled before any teacher changes.
    std::vector<int> miembros[3];
    std::vector<Par> pares;
    for (int i = UltimaSesion; i >= 0; --i) {
        const TSesion &s = Sesiones[i];
        int lado = 0;
        if (Concreto(p1) && s.NomAsig == a1 && s.Grupo == g1 && s.Profe == p1) lado = 1;
        else if (Concreto(p2) && s.NomAsig == a2 && s.Grupo == g2 && s.Profe == p2) lado = 2;
        if (!lado) continue;
        miembros[lado].push_back(i);
        if (s.Inicio >= 0) pares.push_back({i, s.Inicio, lado});
    }
    if (miembros[1].empty()) {
        Parar("SPrimAsig1", "La primera asignatura, no existe o no tiene profesor fijo");
        return 0;
    }
    if (miembros[2].empty()) {
        Parar("SPrimAsig2", "La segunda asignatura, no existe o no tiene profesor fijo");
        return 0;
    }
    std::vector<Par> anillos = UnoPorAnillo(pares);
    const int r = Mover(anillos, [&] {
        for (int lado : {1, 2})
            for (int m : miembros[lado]) {
                Diario.GuardarProfe(m);
                Sesiones[m].Profe = lado == 1 ? p2 : p1;
            }
    });
    if (r != 2) {
        CambiarLineas(miembros[1], p2);
        CambiarLineas(miembros[2], p1);
        DatosModificados = 1;
        SolucModificada = 1;
        CargarTablaAsig();
    }
    return Terminar(r);
}
