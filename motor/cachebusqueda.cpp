#include "motor/cachebusqueda.h"

#include "motor/anillos.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

bool VerificarCachesBusqueda = false;
RespuestaBarrido *IdentidadesGuardadas = nullptr, *CabezasGuardadas = nullptr;
int TamRespuestasGuardadas = 0;
MascarasGuardadas MascarasRecursoGuardadas[3];
long long FallosCachesBusqueda = 0;
unsigned long long EpocaOcupaciones = 0;
unsigned BarridoEnCurso = 0;

namespace {

// Entries carry the number of the sweep that filled them: opening a sweep forgets them all at once.
std::uint32_t barrido = 0;
bool abierto = false;

using Entrada = RespuestaBarrido;
std::vector<Entrada> identidades, cabezas;

// Masks of NumCeldasSemana marks, one slot per line or resource. The slots are sized to the lines
// or resources in use when a sweep opens (and only grow then), so a mask stays where it is while
// the sweep runs.
struct Mascaras {
    std::vector<std::uint32_t> barridos;
    std::vector<char> marcas;
    std::vector<char> especiales;   // resources: HayCondEspeciales of the codes, with the mask
    // Null for a slot beyond those in use when the sweep opened.
    char *Slot(int i, bool &nueva)
    {
        if (i >= static_cast<int>(barridos.size())) return nullptr;
        nueva = barridos[i] != barrido;
        barridos[i] = barrido;
        return marcas.data() + static_cast<std::size_t>(i) * NumCeldasSemana;
    }
    void Dimensionar(int enUso)
    {
        const std::size_t n = static_cast<std::size_t>(std::min(enUso, capacidad));
        if (n <= barridos.size()) return;
        barridos.resize(n, 0);
        marcas.resize(n * NumCeldasSemana, 0);
        especiales.resize(n, 0);
    }
    int capacidad;
};
Mascaras mascarasLinea{{}, {}, {}, MaxLineasAsig};
Mascaras mascarasRecurso[3] = {{{}, {}, {}, MaxGrupos}, {{}, {}, {}, MaxProfes}, {{}, {}, {}, MaxAulas}};

bool Indice(int s) { return s >= 0 && s < MaxSesiones; }

// The sessions by line, laid out line after line: those of line l are
// sesionesLinea[inicioLinea[l] .. inicioLinea[l + 1]). Built once per sweep.
std::vector<int> inicioLinea, sesionesLinea;
std::uint32_t barridoLineas = 0;

void IndexarSesionesPorLinea()
{
    const int lineas = std::clamp(NumLineasAsig, 0, MaxLineasAsig);
    const int sesiones = SesionesEnUso();
    inicioLinea.assign(static_cast<std::size_t>(lineas) + 1, 0);
    const auto linea = [lineas](int s) {
        const int l = Sesiones[s].Linea;
        return l >= 0 && l < lineas ? l : -1;
    };
    for (int s = 0; s < sesiones; ++s)
        if (const int l = linea(s); l >= 0) ++inicioLinea[static_cast<std::size_t>(l) + 1];
    for (int l = 0; l < lineas; ++l) inicioLinea[l + 1] += inicioLinea[l];
    sesionesLinea.resize(static_cast<std::size_t>(inicioLinea[lineas]));
    std::vector<int> siguiente(inicioLinea.begin(), inicioLinea.end() - 1);
    for (int s = 0; s < sesiones; ++s)
        if (const int l = linea(s); l >= 0) sesionesLinea[static_cast<std::size_t>(siguiente[l]++)] = s;
    barridoLineas = barrido;
}

// The lowest index met walking the ring from s; the walk stops on a link out of range or after
// MaxSesiones steps.
int IdentidadFresca(int s)
{
    int menor = s;
    RecorrerAnillo(s, [&](int k) { menor = std::min(menor, k); });
    return menor;
}

void MascaraLineaFresca(int linea, char *m)
{
    std::memset(m, '.', NumCeldasSemana);
    FundirCondiciones(m, LineasAsig[linea].Condiciones, 0);
}

const TRecurso *Recursos(int tipo) { return tipo == 0 ? Grupos : tipo == 1 ? Profes : Aulas; }

void MascaraRecursoFresca(int tipo, int id, char *m)
{
    const TRecurso &r = Recursos(tipo)[id];
    std::memcpy(m, r.Cuadro, NumCeldasSemana);
    CondicionesAMarcas(m, r.Condiciones, 1);
}

} // namespace

void AbrirBarridoCaches()
{
    // Sized to what is in use: the tables only grow, and only here.
    if (static_cast<int>(identidades.size()) < SesionesEnUso()) {
        identidades.resize(static_cast<std::size_t>(SesionesEnUso()));
        cabezas.resize(static_cast<std::size_t>(SesionesEnUso()));
        IdentidadesGuardadas = identidades.data();
        CabezasGuardadas = cabezas.data();
        TamRespuestasGuardadas = static_cast<int>(identidades.size());
    }
    mascarasLinea.Dimensionar(NumLineasAsig);
    mascarasRecurso[0].Dimensionar(NumGrupos);
    mascarasRecurso[1].Dimensionar(NumProfes);
    mascarasRecurso[2].Dimensionar(NumAulas);
    for (int tipo = 0; tipo < 3; ++tipo) {
        const Mascaras &m = mascarasRecurso[tipo];
        MascarasRecursoGuardadas[tipo] = {m.barridos.data(), m.marcas.data(), m.especiales.data(),
                                          static_cast<int>(m.barridos.size())};
    }
    ++barrido;
    if (barrido == 0) {   // wrapped: no entry may look current
        for (auto *v : {&identidades, &cabezas})
            for (Entrada &e : *v) e.barrido = 0;
        barridoLineas = 0;
        for (Mascaras *m : {&mascarasLinea, &mascarasRecurso[0], &mascarasRecurso[1], &mascarasRecurso[2]})
            std::fill(m->barridos.begin(), m->barridos.end(), 0);
        barrido = 1;
    }
    abierto = true;
    BarridoEnCurso = barrido;
    OcupacionesCambiadas();
}

void CerrarBarridoCaches()
{
    abierto = false;
    BarridoEnCurso = 0;
    OcupacionesCambiadas();
}


int IdentidadAnilloCalculada(int s)
{
    if (!abierto || !Indice(s)) return -1;
    const int tam = static_cast<int>(identidades.size());
    if (s >= tam) return IdentidadFresca(s);
    Entrada &e = identidades[s];
    if (e.barrido == barrido) {
        if (VerificarCachesBusqueda) ComprobarCache(e.valor == IdentidadFresca(s));
        return e.valor;
    }
    const int id = IdentidadFresca(s);
    // Every member of a closed ring shares it: note them all in one walk. A chain that does not
    // come back to s (a broken link) notes s alone.
    if (RecorrerAnillo(s, [](int) {}))
        RecorrerAnillo(s, [&](int k) {
            if (k < tam) identidades[k] = {barrido, id};
        });
    identidades[s] = {barrido, id};
    return id;
}

int CabezaAnilloCalculada(int s, int (*fresca)(int))
{
    if (s >= static_cast<int>(cabezas.size())) return fresca(s);
    Entrada &e = cabezas[s];
    if (e.barrido != barrido) e = {barrido, fresca(s)};
    else if (VerificarCachesBusqueda) ComprobarCache(e.valor == fresca(s));
    return e.valor;
}

const int *SesionesDeLinea(int linea, int &n)
{
    n = 0;
    if (!abierto) return nullptr;
    if (barridoLineas != barrido) IndexarSesionesPorLinea();
    if (linea < 0 || linea + 1 >= static_cast<int>(inicioLinea.size())) return nullptr;
    n = inicioLinea[linea + 1] - inicioLinea[linea];
    return sesionesLinea.data() + inicioLinea[linea];
}

const char *MascaraCondicionesLinea(int linea)
{
    if (!abierto || linea < 0 || linea >= MaxLineasAsig) return nullptr;
    bool nueva;
    char *m = mascarasLinea.Slot(linea, nueva);
    if (!m) return nullptr;
    if (nueva) {
        MascaraLineaFresca(linea, m);
    } else if (VerificarCachesBusqueda) {
        char fresca[NumCeldasSemana];
        MascaraLineaFresca(linea, fresca);
        ComprobarCache(std::memcmp(fresca, m, NumCeldasSemana) == 0);
    }
    return m;
}

const char *MascaraRecursoCalculada(int tipo, int id)
{
    if (!abierto || tipo < 0 || tipo > 2 || id < 0 || id >= mascarasRecurso[tipo].capacidad) return nullptr;
    bool nueva;
    Mascaras &tabla = mascarasRecurso[tipo];
    char *m = tabla.Slot(id, nueva);
    if (!m) return nullptr;
    const char *codigos = Recursos(tipo)[id].Condiciones;
    if (nueva) {
        MascaraRecursoFresca(tipo, id, m);
        tabla.especiales[id] = HayCondEspeciales(codigos) ? 1 : 0;
    } else if (VerificarCachesBusqueda) {
        char fresca[NumCeldasSemana];
        MascaraRecursoFresca(tipo, id, fresca);
        ComprobarCache(std::memcmp(fresca, m, NumCeldasSemana) == 0);
        ComprobarCache(tabla.especiales[id] == (HayCondEspeciales(codigos) ? 1 : 0));
    }
    return m;
}

int EspecialesRecursoCalculada(int tipo, int id)
{
    if (!abierto || tipo < 0 || tipo > 2 || id < 0) return -1;
    const Mascaras &tabla = mascarasRecurso[tipo];
    if (id >= static_cast<int>(tabla.barridos.size()) || tabla.barridos[id] != barrido) return -1;
    return tabla.especiales[id];
}
