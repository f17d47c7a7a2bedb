#include "motor/criterios.h"

#include "motor/busqueda.h"
#include "motor/cachebusqueda.h"
#include "motor/comprobacion_local.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/pila.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace comploc;

int HorasProfCache[MaxProfes];
int DiasSinMinimo[MaxProfes];

namespace {

struct IniciarCaches {
    IniciarCaches() { VaciarCachesProfes(); }
} iniciarCaches;

// A resource record of the member, or null.
const TRecurso *Recurso(const TRecurso *arr, int cap, int id)
{
    return arr && Concreto(id) && id < cap ? &arr[id] : nullptr;
}

// The member's effective group, teacher and room: the first concrete of the reassigned one, its
// own and the chosen one.
int IdGrupo(const TSesion &m) { return PrimeroConcreto({m.GrupoReasig, m.Grupo}); }
int IdProfe(const TSesion &m) { return PrimeroConcreto({m.ProfeReasig, m.Profe, m.ProfeElegido}); }
int IdAula(const TSesion &m) { return PrimeroConcreto({m.AulaReasig, m.Aula, m.AulaElegida}); }

int CeldaMiembro(const TSesion &m, int c) { return c + CeldasUnidad() * m.Desplazamiento; }

// --- Preferences -----------------------------------------------------------------------------

// The member's masks: the line's own codes (prohibition and preference marks only) and, for each
// resource it has, its week marks overwritten by its codes with every kind of mark. Within a sweep
// of the search they come from its cache (the data do not change there); outside one they are
// built here.
struct Mascaras {
    const TRecurso *recursos[3];
    bool especiales[3];   // the resource may have special conditions
    const char *linea;
    const char *recurso[3];
    char propiaLinea[NumCeldasSemana];
    char propiaRecurso[3][NumCeldasSemana];
};

void PrepararMascaras(const TSesion &m, const TLineaAsig *linea, Mascaras &x)
{
    const int ids[3] = {IdGrupo(m), IdProfe(m), IdAula(m)};
    x.recursos[0] = Recurso(Grupos, MaxGrupos, ids[0]);
    x.recursos[1] = Recurso(Profes, MaxProfes, ids[1]);
    x.recursos[2] = Recurso(Aulas, MaxAulas, ids[2]);
    x.linea = linea ? MascaraCondicionesLinea(m.Linea) : nullptr;
    if (!x.linea) {
        std::memset(x.propiaLinea, '.', NumCeldasSemana);
        if (linea) FundirCondiciones(x.propiaLinea, linea->Condiciones, 0);
        x.linea = x.propiaLinea;
    }
    for (int i = 0; i < 3; ++i) {
        x.recurso[i] = nullptr;
        x.especiales[i] = true;
        if (!x.recursos[i]) continue;
        const int id = ids[i];
        // A mask kept in the open sweep gives its marks and its special conditions in one lookup.
        if (MascaraRecursoVigente(i, id)) {
            const MascarasGuardadas &g = MascarasRecursoGuardadas[i];
            x.recurso[i] = g.marcas + static_cast<std::size_t>(id) * NumCeldasSemana;
            x.especiales[i] = g.especiales[id] != 0;
            continue;
        }
        x.recurso[i] = MascaraRecurso(i, id);
        x.especiales[i] = EspecialesRecurso(i, id) != 0;
        if (x.recurso[i]) continue;
        std::memcpy(x.propiaRecurso[i], x.recursos[i]->Cuadro, NumCeldasSemana);
        CondicionesAMarcas(x.propiaRecurso[i], x.recursos[i]->Condiciones, 1);
        x.recurso[i] = x.propiaRecurso[i];
    }
}

// Whether some mask holds, at cell k, a mark that `falla` refuses; the line's mask is judged by
// fallaLinea.
template <typename F, typename G>
bool AlgunaMarca(const Mascaras &x, int k, F fallaLinea, G falla)
{
    if (fallaLinea(x.linea[k])) return true;
    for (int i = 0; i < 3; ++i)
        if (x.recursos[i] && falla(x.recurso[i][k])) return true;
    return false;
}

// The special conditions of the group, teacher and room at cell k; whether any is broken.
bool EspecialesRecursos(const Mascaras &x, int k, char umbral)
{
    for (int i = 0; i < 3; ++i) {
        const TRecurso *r = x.recursos[i];
        if (r && x.especiales[i] && ComprobarCondEspeciales(r->Ocupacion, r->Condiciones, k, umbral) > 0) return true;
    }
    return false;
}

bool EspecialesSesion(const TSesion &m, const TLineaAsig *linea, int celda, char umbral)
{
    return linea && ComprobarCondEspecialesSesion(m, linea->Condiciones, celda, umbral) > 0;
}

// Only absolute prohibitions ('z') count.
int SoloProhibicionesAbsolutas(const TSesion &m, const TLineaAsig *linea, const Mascaras &x,
                               int celda, int fin)
{
    auto z = [](char v) { return v > 'x'; };
    for (int k = celda; k < fin; ++k)
        if (AlgunaMarca(x, k, z, z)) return 0;
    if (EspecialesRecursos(x, celda, 'z') || EspecialesSesion(m, linea, celda, 'z')) return 0;
    return 1;
}

// Whether the answer at a cell rests on the masks alone: no special condition of the line or of
// a resource the member has, which read the occupancies.
bool SoloMascaras(const TLineaAsig *linea, const Mascaras &x)
{
    if (linea && linea->Condiciones[0] != '\0') return false;
    for (int i = 0; i < 3; ++i)
        if (x.recursos[i] && x.especiales[i]) return false;
    return true;
}

int PreferenciasFrescas(const TSesion &m, const TLineaAsig *linea, const Mascaras &x, int celda,
                        unsigned char prefer)
{
    int fin = std::min(celda + ExtensionMiembro(m), NumCeldasSemana);
    if (!ProhibActivas || GenAvanzada) return SoloProhibicionesAbsolutas(m, linea, x, celda, fin);

    // One pass over the member's cells: a mark above 'p' in the line refuses it, and in a resource
    // one from 'p' up when preferences are kept (above 'p' otherwise); an 'o' anywhere gives 2.
    const char *recursos[3];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (x.recursos[i]) recursos[n++] = x.recurso[i];
    const char topeRecurso = prefer ? 'p' : 'p' + 1;
    int resultado = 1;
    for (int k = celda; k < fin; ++k) {
        const char l = x.linea[k];
        if (l > 'p') return 0;
        bool o = l == 'o';
        for (int i = 0; i < n; ++i) {
            const char v = recursos[i][k];
            if (v >= topeRecurso) return 0;
            o = o || v == 'o';
        }
        if (o) resultado = 2;
    }
    if (prefer) {
        if (EspecialesRecursos(x, celda, 'p') || EspecialesSesion(m, linea, celda, 'p')) return 0;
        return resultado;
    }
    for (int k = celda; k < fin; ++k)
        if (EspecialesRecursos(x, k, 'x')) return 0;
    if (EspecialesSesion(m, linea, celda, 'x')) return 0;
    return resultado;
}

// Within a sweep the masks, the lines and the members' lengths do not change: an answer that rests
// on the masks alone holds for the same member, cell, resources and preference switch until the
// sweep ends, and the search asks it again and again. Kept per member: one entry per cell and
// switch, with the sweep it was given in and the resources it was given for.
struct PreferenciaGuardada {
    std::uint32_t barrido = 0;
    std::uint32_t clave = 0;   // the three resources (10 bits each) and the answer (2 bits)
};
struct PreferenciasMiembro {
    std::vector<PreferenciaGuardada> celdas;
};
TablaBarrido<PreferenciasMiembro> preferenciasGuardadas;

constexpr std::uint32_t MascaraRecursos = (1u << 30) - 1;

// The member's resources as a key: each one's index + 1, 0 when it has none.
std::uint32_t ClaveRecursos(const TSesion &m)
{
    const auto parte = [](const TRecurso *arr, int cap, int id) {
        return Recurso(arr, cap, id) ? static_cast<std::uint32_t>(id + 1) : 0u;
    };
    static_assert(MaxGrupos < 1023 && MaxProfes < 1023 && MaxAulas < 1023);
    return parte(Grupos, MaxGrupos, IdGrupo(m)) | parte(Profes, MaxProfes, IdProfe(m)) << 10 |
           parte(Aulas, MaxAulas, IdAula(m)) << 20;
}

int Preferencias(const TSesion &m, int indice, int c, unsigned char prefer)
{
    int celda = CeldaMiembro(m, c);
    if (celda < 0) return 0;
    PreferenciaGuardada *guardada = nullptr;
    std::uint32_t clave = 0;
    if (ProhibActivas && !GenAvanzada && celda < NumCeldasSemana) {
        if (PreferenciasMiembro *e = preferenciasGuardadas.Entrada(indice, SesionesEnUso())) {
            // Sized to the cells of the week in use (grown if a later sweep asks beyond them).
            const auto i = static_cast<std::size_t>(2 * celda + (prefer ? 1 : 0));
            if (i >= e->celdas.size())
                e->celdas.resize(static_cast<std::size_t>(2 * std::max(CeldasEnUso(), celda + 1)));
            guardada = &e->celdas[i];
            clave = ClaveRecursos(m);
            if (guardada->barrido == BarridoEnCurso && (guardada->clave & MascaraRecursos) == clave) {
                const int valor = static_cast<int>(guardada->clave >> 30);
                if (VerificarCachesBusqueda) {
                    const TLineaAsig *linea = LineaAsig(m.Linea);
                    Mascaras x;
                    PrepararMascaras(m, linea, x);
                    ComprobarCache(valor == PreferenciasFrescas(m, linea, x, celda, prefer));
                }
                return valor;
            }
        }
    }
    const TLineaAsig *linea = LineaAsig(m.Linea);
    Mascaras x;
    PrepararMascaras(m, linea, x);
    const int valor = PreferenciasFrescas(m, linea, x, celda, prefer);
    if (guardada && SoloMascaras(linea, x)) *guardada = {BarridoEnCurso, clave | static_cast<std::uint32_t>(valor) << 30};
    return valor;
}

} // namespace

int ComprobarPreferencias(const TSesion &m, int c, unsigned char prefer)
{
    return Preferencias(m, IndiceDe(m), c, prefer);
}

int ComprobarPreferenciasMiembro(int k, int c, unsigned char prefer)
{
    return Preferencias(Sesiones[k], k, c, prefer);
}

// --- Contiguity --------------------------------------------------------------------------------

namespace {

bool EsCorte(int h)
{
    for (int c : Cortes)
        if (c > 0 && h == 2 * c) return true;
    return false;
}
bool InicioParte(int h) { return h == 0 || EsCorte(h); }
bool FinParte(int h) { return h == CeldasDia() - 1 || EsCorte(h + 1); }

// The gaps of one day over its parts (free cells between the first and the last occupied cell of
// each part with a class) and its occupied cells; ocupada(j) tells whether cell j of the day is.
template <typename F> void HuecosDia(F ocupada, int &huecos, int &ocupadas)
{
    int primera = 0, ultima = -1, usadas = 0;
    huecos = ocupadas = 0;
    for (int h = 0; h < CeldasDia(); ++h) {
        if (InicioParte(h)) {
            primera = CeldasDia() + 1;
            ultima = -1;
            usadas = 0;
        }
        if (ocupada(h)) {
            ++usadas;
            ++ocupadas;
            primera = std::min(primera, h);
            ultima = std::max(ultima, h);
        }
        if (FinParte(h) && ultima >= 0) huecos += ultima - primera + 1 - usadas;
    }
}

// Whether the day part holding pos has a class of the teacher outside the member's cells.
bool OtraClaseEnParte(const int *ocup, int dia, int pos, int span)
{
    int desde = pos, hasta = pos;
    while (desde > 0 && !InicioParte(desde)) --desde;
    while (hasta < CeldasDia() - 1 && !FinParte(hasta)) ++hasta;
    for (int j = desde; j <= hasta; ++j)
        if ((j < pos || j >= pos + span) && SesionEn(ocup, dia * CeldasDia() + j) >= 0)
            return true;
    return false;
}

// A member of odd length in a group is accepted only when it completes a half-filled
// hour of the group.
int CompletaMediaHora(const int *grupo, int dia, int pos, int span)
{
    int base = dia * CeldasDia();
    auto ocupada = [&](int j) { return SesionEn(grupo, base + j) >= 0; };
    auto libre = [&](int j) { return j >= 0 && j < CeldasDia() && grupo[base + j] == -1; };
    if (pos % 2 == 1 && ocupada(pos - 1) && libre(pos)) return 1;
    int fin = pos + span;
    if (fin % 2 == 1 && fin < CeldasDia() && ocupada(fin) && libre(fin - 1)) return 1;
    return 0;
}

int HorasClaseDe(int t)
{
    return HorasClaseProfes && Concreto(t) && t < NumProfes ? HorasClaseProfes[t] : 0;
}

} // namespace

int ComprobarContiguidad(const TSesion &m, int c, unsigned char contig)
{
    if (contig == 0) return 1;
    int celda = CeldaMiembro(m, c);
    int span = ExtensionMiembro(m);
    int dia = celda / CeldasDia(), pos = celda % CeldasDia();
    int profe = PrimeroConcreto({m.ProfeReasig, m.Profe,
                                 m.Profe == INDETERMINADO ? m.ProfeElegido : NINGUNO});
    const int *ocupProfe = OcupProfe(profe);
    const int *ocupGrupo = OcupGrupo(PrimeroConcreto({m.GrupoReasig, m.Grupo}));

    auto enProfe = [&](int d) {
        return [=](int j) { return SesionEn(ocupProfe, d * CeldasDia() + j) >= 0; };
    };
    auto conMiembro = [&](int d) {
        return [=](int j) {
            return (d == dia && j >= pos && j < pos + span) ||
                   SesionEn(ocupProfe, d * CeldasDia() + j) >= 0;
        };
    };

    int res = 1;
    int huecosDia, total;
    HuecosDia(enProfe(dia), huecosDia, total);
    if (total > 0) {
        if (!OtraClaseEnParte(ocupProfe, dia, pos, span)) return 0;
        int despues = 0, antes = huecosDia, totT = 0;
        for (int d = 0; d < NumDias; ++d) {
            int h, o;
            HuecosDia(conMiembro(d), h, o);
            despues += h;
            totT += o;
            if (d != dia) {
                HuecosDia(enProfe(d), h, o);
                antes += h;
            }
        }
        if (contig == ContigSinHuecos && despues > 0) return 0;
        int t = PrimeroConcreto({m.ProfeReasig, m.Profe, m.ProfeElegido});
        if ((ContigIni - contig) * 4 + despues > HorasClaseDe(t) - totT) res = 0;
        if (contig == 2 && antes > despues) res = 1;
        if (contig == 1 && antes >= despues) res = 1;
    }
    if (span % 2 == 1 && Concreto(m.Grupo) && ocupGrupo)
        res = CompletaMediaHora(ocupGrupo, dia, pos, span);
    return res;
}

// --- Fewest sessions per teacher and day -------------------------------------------------------

void VaciarCachesProfes()
{
    std::fill(HorasProfCache, HorasProfCache + MaxProfes, -1);
    std::fill(DiasSinMinimo, DiasSinMinimo + MaxProfes, -1);
}

namespace {

int ProfeCriterio(int t, const TSesion *m)
{
    if (t > -1 && t != NINGUNO) return Concreto(t) && t < MaxProfes ? t : NINGUNO;
    if (!m) return NINGUNO;
    return PrimeroConcreto({m->ProfeReasig, m->Profe,
                            m->Profe == INDETERMINADO ? m->ProfeElegido : NINGUNO});
}

// The days on which the teacher's cells not prohibited ('x' or above) are fewer than minimo.
int ContarDiasSinMinimo(const TRecurso &p, int minimo)
{
    char mascara[NumCeldasSemana];
    std::memset(mascara, '.', NumCeldasSemana);
    FundirMarcas(mascara, p.Cuadro, 0);
    FundirCondiciones(mascara, p.Condiciones, 0);
    int dias = 0;
    for (int d = 0; d < NumDias; ++d) {
        const char *dia = mascara + d * CeldasDia();
        int prohibidas = static_cast<int>(std::count_if(dia, dia + CeldasDia(),
                                                        [](char v) { return v >= 'x'; }));
        if (CeldasDia() - prohibidas < minimo) ++dias;
    }
    return dias;
}

} // namespace

int ComprobarMinSesProf(int t, const TSesion *m, int c, unsigned char nivel)
{
    if (nivel == 0) return 1;
    if (c > -1 && m) c += CeldasUnidad() * m->Desplazamiento;
    if (m && m->Posicion != 0) return 1;
    t = ProfeCriterio(t, m);
    const int *ocup = OcupProfe(t);
    if (!ocup) return 1;
    int unidad = CeldasUnidad();
    int minimo = Profes[t].MINHDIA * unidad, maximo = Profes[t].MAXHDIA * unidad;

    int carga[7] = {}, n[7] = {}, total = 0;
    for (int d = 0; d < NumDias && d < 7; ++d)
        for (int j = 0; j < CeldasDia(); j += unidad) {
            int s = SesionEn(ocup, d * CeldasDia() + j);
            if (s < 0 || Sesiones[s].TIPO == 'G') continue;
            carga[d] += Sesiones[s].Longitud;
            ++n[d];
            total += Sesiones[s].Longitud;
        }
    int diaC = c > -1 ? c / CeldasDia() : -1;
    if (diaC >= 7) return 1;
    if (m && m->TIPO != 'G' && diaC >= 0) {
        carga[diaC] += m->Longitud;
        ++n[diaC];
        total += m->Longitud;
    }

    if (diaC < 0) {
        for (int d = 0; d < NumDias && d < 7; ++d)
            if (n[d] > 1 && carga[d] > maximo) return 0;
    } else {
        if (n[diaC] > 1 && carga[diaC] > maximo) return 0;
        if (carga[diaC] <= minimo || n[diaC] <= 0) return 1;
    }

    if (HorasProfCache[t] == -1) HorasProfCache[t] = HorasClaseProf(t);
    if (DiasSinMinimo[t] == -1) DiasSinMinimo[t] = ContarDiasSinMinimo(Profes[t], minimo);
    int cargaTotal = HorasProfCache[t];
    if (cargaTotal < NumDias * minimo) return 1;
    int dias = NumDias - DiasSinMinimo[t];
    for (int d = 0; d < NumDias && d < 7; ++d)
        if (carga[d] >= minimo) --dias;
    if (dias <= 0) return 1;
    return (cargaTotal - total) / dias >= minimo ? 1 : 0;
}

// --- High weighting ----------------------------------------------------------------------------

namespace {

int PonderacionDe(int s)
{
    int a = Sesiones[s].NomAsig;
    return a >= 0 && a < MaxNomAsig ? NomAsigs[a].POND : 0;
}

// 'A': the group's sessions just before and just after the member. A heavy subject (above 3) may
// not touch a heavy one, nor a light one (below 3) a light one.
bool VecinoIncompatible(const int *ocup, int dia, int pos, int span, int w)
{
    auto choca = [&](int j) {
        int s = SesionEn(ocup, dia * CeldasDia() + j);
        if (s < 0) return false;
        int v = PonderacionDe(s);
        return (w > 3 && v > 3) || (w < 3 && v < 3);
    };
    if (pos > 0 && choca(pos - 1)) return true;
    return pos + span < CeldasDia() && choca(pos + span);
}

} // namespace

int ComprobarPonderAlta(const TSesion &m, int c, unsigned char pond)
{
    if (pond == 0) return 1;
    int g = m.Grupo;
    if (!Concreto(g) || g >= MaxGrupos || Grupos[g].ID == NINGUNO) return 1;
    if (!PonderGrupo || g >= NumGrupos || PonderGrupo[g] == 2) return 1;
    int f = PonderGrupo[g];
    int w = m.NomAsig >= 0 && m.NomAsig < MaxNomAsig ? NomAsigs[m.NomAsig].POND : 0;
    int celda = CeldaMiembro(m, c);
    int span = ExtensionMiembro(m);
    int dia = celda / CeldasDia(), pos = celda % CeldasDia();
    const int *ocup = Grupos[g].Ocupacion;

    int sumaW = 0, libres = 0;
    for (int j = 0; j < CeldasDia(); ++j) {
        int k = dia * CeldasDia() + j;
        int s = SesionEn(ocup, k);
        if (s >= 0) sumaW += PonderacionDe(s);
        if (k < NumCeldasSemana && Grupos[g].Cuadro[k] < 'x') ++libres;
    }
    if (f * libres < w * span + sumaW) return 0;

    int limite = f * 2 * NumHoras / 5;
    if (limite == 0) limite = NumHoras;
    int cd = CeldasDia();
    switch (PonderAlta) {
    case 'P':
        if ((w > 3 && pos > limite) || (w < 3 && pos < limite)) return 0;
        break;
    case 'F':
        if ((w > 3 && pos < cd - limite) || (w < 3 && pos > cd - limite)) return 0;
        break;
    case 'A':
        if (VecinoIncompatible(ocup, dia, pos, span, w)) return 0;
        break;
    default:
        break;
    }
    return 1;
}
