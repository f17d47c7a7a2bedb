#include "motor/busqueda.h"

#include "motor/modelo.h"

int Conflictos[MaxConflictos] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

bool IndiceSesion(int i) { return i >= 0 && i < MaxSesiones; }

bool LineaReal(const TSesion &m) { return m.Linea >= 0 && m.Linea < MaxLineasAsig; }

// Calls f(index) for every member of the ring of s; stops on a link out of range or after
// MaxSesiones steps, so a broken ring cannot hang the walk.
template <typename F> void RecorrerAnillo(int s, F f)
{
    if (!IndiceSesion(s)) return;
    int k = s;
    for (int pasos = 0; pasos < MaxSesiones; ++pasos) {
        f(k);
        k = Sesiones[k].Siguiente;
        if (k == s || !IndiceSesion(k)) return;
    }
}

// Whether some member of the ring of s satisfies f.
template <typename F> bool AlgunMiembro(int s, F f)
{
    bool hay = false;
    RecorrerAnillo(s, [&](int k) { hay = hay || f(k); });
    return hay;
}

} // namespace

int ExtensionMiembro(const TSesion &m)
{
    int unidad = 2 - UsarMediasHoras;
    return m.Longitud > unidad ? m.Longitud : (m.Tamano - m.Posicion) * unidad;
}

int AnadirConflicto(int *lista, int s)
{
    if (!IndiceSesion(s)) return 0;
    int cabeza = CabezaAnillo(s);
    bool listado = AlgunMiembro(cabeza, [&](int k) {
        for (int i = 0; i < ConflictosVistos; ++i)
            if (lista[i] == k) return true;
        return false;
    });
    if (listado) return 0;
    for (int i = 0; i < MaxConflictos; ++i)
        if (lista[i] == -1) {
            lista[i] = cabeza;
            return 1;
        }
    return 0;
}

int NumConflictos(const int *lista)
{
    int n = 0;
    while (n < MaxConflictos && lista[n] != -1) ++n;
    return n;
}

void MarcarEnCadena(int s)
{
    RecorrerAnillo(s, [](int k) {
        if (LineaReal(Sesiones[k])) Sesiones[k].Marcas |= MarcaEnCadena;
    });
}

void DesmarcarEnCadena(int s)
{
    RecorrerAnillo(s, [](int k) {
        if (LineaReal(Sesiones[k])) Sesiones[k].Marcas &= MarcaFija | MarcaMarcada;
    });
}

bool EnCadena(int s) { return IndiceSesion(s) && (Sesiones[s].Marcas & MarcaEnCadena) != 0; }

int AnillosGemelos(int a, int b)
{
    if (a < 0 || b < 0) return 0;
    if (a == b) return 1;
    if (!IndiceSesion(a) || !IndiceSesion(b)) return 0;
    bool falta = AlgunMiembro(a, [&](int p) {
        return !AlgunMiembro(b, [&](int q) {
            return Sesiones[q].Linea == Sesiones[p].Linea &&
                   Sesiones[q].Longitud == Sesiones[p].Longitud;
        });
    });
    return falta ? 0 : 1;
}
