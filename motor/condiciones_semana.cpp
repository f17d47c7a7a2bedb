// The special conditions of a resource or a line: number of days, intervals and blocks (declared
// in mascaras.h).
#include "motor/condiciones_locales.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"

using condloc::Entrada;

namespace {

// Which cells of an occupancy count as taken: any held cell, or (linea >= 0) only those held by a
// member of that line.
struct Tomadas {
    const int *ocup;
    int linea;

    bool operator()(int c) const
    {
        int v = ocup[c];
        if (v < 0) return false;
        if (linea < 0) return true;
        return v < MaxSesiones && Sesiones[v].Linea == linea;
    }
};

int CeldasDia() { return NumHoras * 2; }

// True when half-hours [desde, hasta) of day d hold a taken cell.
bool RangoTomado(const Tomadas &t, int d, int desde, int hasta)
{
    if (d < 0 || d >= 7) return false;
    for (int h = desde < 0 ? 0 : desde; h < hasta && h < CeldasDia(); ++h)
        if (t(d * CeldasDia() + h)) return true;
    return false;
}

bool RangoContiene(int d, int desde, int hasta, int celda)
{
    int h = celda - d * CeldasDia();
    return h >= 0 && h < CeldasDia() && h >= desde && h < hasta;
}

// End of day part p in half-hours. With no cut the part after the last limit is unset (-1); the
// last part then runs to the day's end, so the single part of a day without cuts is the whole day.
int FinTramo(int p)
{
    int fin = p + 1 < 10 ? LimitesTramo[p + 1] : -1;
    return fin < 0 ? CeldasDia() : fin;
}

// Block count lowered as the conditions demand when it exceeds the day parts.
int CuentaBloque(const Entrada &e)
{
    return e.cuenta > NumTramos ? NumTramos - 1 : e.cuenta;
}

// The parts of day d that hold a taken cell and (celda >= 0) those that contain celda.
int TramosOcupados(const Tomadas &t, int d, int celda)
{
    int ocupados = 0;
    for (int p = 0; p < NumTramos && p < 10; ++p) {
        int desde = LimitesTramo[p], hasta = FinTramo(p);
        if (desde < 0) continue;
        if (RangoTomado(t, d, desde, hasta) || (celda >= 0 && RangoContiene(d, desde, hasta, celda)))
            ++ocupados;
    }
    return ocupados;
}

// Days in use whose range is free (and does not contain celda, when celda >= 0).
int DiasLibres(const Tomadas &t, const Entrada &e, int celda)
{
    int libres = 0;
    for (int d = 0; d < NumDias; ++d)
        if (!RangoTomado(t, d, e.desde, e.hasta) &&
            !(celda >= 0 && RangoContiene(d, e.desde, e.hasta, celda)))
            ++libres;
    return libres;
}

bool EsIntervalo(const char *codigos, int k)
{
    return k + 1 < NumCondiciones && codigos[4 * k + 1] == 'I' && codigos[4 * (k + 1) + 1] == 'i';
}

// The interval pair at entry k: 2 when neither range stays free, else 0.
int IntervaloRoto(const Tomadas &t, const Entrada &a, const Entrada &b, int celda)
{
    int dia = celda / CeldasDia();
    int d1 = dia, d2 = dia;
    if (a.dia != '@' && b.dia != '@') {
        d1 = a.dia - 'A';
        d2 = b.dia - 'A';
        if (dia != d1 && dia != d2) return 0;
    }
    int libres = 0;
    if (!RangoTomado(t, d1, a.desde, a.hasta) && !RangoContiene(d1, a.desde, a.hasta, celda)) ++libres;
    if (!RangoTomado(t, d2, b.desde, b.hasta) && !RangoContiene(d2, b.desde, b.hasta, celda)) ++libres;
    return libres == 0 ? 2 : 0;
}

int BloqueRoto(const Tomadas &t, const Entrada &e, int celda)
{
    int dia = celda / CeldasDia();
    if (e.dia != '@' && e.dia - 'A' != dia) return 0;
    int c = CuentaBloque(e);
    int libres = NumTramos - TramosOcupados(t, dia, celda);
    return libres < c ? c - libres : 0;
}

int Comprobar(const Tomadas &t, const char *codigos, int celda, char umbral)
{
    for (int k = 0; k < NumCondiciones; ++k) {
        Entrada e = condloc::LeerEntrada(codigos, k);
        int falta = 0;
        if (condloc::EntradaDias(e)) {
            if (static_cast<signed char>(e.tipo) < static_cast<signed char>(umbral)) continue;
            int n = e.dia - '0', libres = DiasLibres(t, e, celda);
            falta = libres < n ? n - libres : 0;
        } else if (EsIntervalo(codigos, k)) {
            falta = IntervaloRoto(t, e, condloc::LeerEntrada(codigos, k + 1), celda);
            ++k;
        } else if (e.tipo == 'B') {
            falta = BloqueRoto(t, e, celda);
        }
        if (falta > 0) return falta;
    }
    return 0;
}

// The occupancy that governs a line's own conditions, in the order of the session's fields; the
// chosen teacher or room only stands for an indeterminate one.
const int *OcupacionDeSesion(const TSesion &s)
{
    auto ocup = [](TRecurso *arr, int cap, int id) -> const int * {
        return id < cap ? arr[id].Ocupacion : nullptr;
    };
    if (EsValido(s.GrupoReasig)) return ocup(Grupos, MaxGrupos, s.GrupoReasig);
    if (EsValido(s.Grupo)) return ocup(Grupos, MaxGrupos, s.Grupo);
    if (EsValido(s.ProfeReasig)) return ocup(Profes, MaxProfes, s.ProfeReasig);
    if (EsValido(s.Profe)) return ocup(Profes, MaxProfes, s.Profe);
    if (s.Profe == INDETERMINADO && EsValido(s.ProfeElegido))
        return ocup(Profes, MaxProfes, s.ProfeElegido);
    if (EsValido(s.AulaReasig)) return ocup(Aulas, MaxAulas, s.AulaReasig);
    if (EsValido(s.Aula)) return ocup(Aulas, MaxAulas, s.Aula);
    if (s.Aula == INDETERMINADO && EsValido(s.AulaElegida))
        return ocup(Aulas, MaxAulas, s.AulaElegida);
    return nullptr;
}

int ContarIntervalo(const Tomadas &t, const Entrada &a, const Entrada &b)
{
    if (a.dia == '@' || b.dia == '@') {
        int total = 0;
        for (int d = 0; d < NumDias; ++d)
            total += RangoTomado(t, d, a.desde, a.hasta) + RangoTomado(t, d, b.desde, b.hasta);
        return total;
    }
    return RangoTomado(t, a.dia - 'A', a.desde, a.hasta) + RangoTomado(t, b.dia - 'A', b.desde, b.hasta);
}

// Over the seven day slots, count minus the free parts; only the examined days lose parts.
int ContarBloque(const Tomadas &t, const Entrada &e)
{
    int c = CuentaBloque(e), total = 0;
    for (int d = 0; d < 7; ++d) {
        bool examinado = e.dia == '@' ? d < NumDias : e.dia - 'A' == d;
        int libres = NumTramos - (examinado ? TramosOcupados(t, d, -1) : 0);
        total += c - libres;
    }
    return total;
}

} // namespace

int ComprobarCondEspeciales(const int *ocup, const char *codigos, int celda, char umbral)
{
    if (condloc::Vacias(codigos)) return 0;
    return Comprobar(Tomadas{ocup, -1}, codigos, celda, umbral);
}

bool HayCondEspeciales(const char *codigos)
{
    if (condloc::Vacias(codigos)) return false;
    for (int k = 0; k < NumCondiciones; ++k) {
        Entrada e = condloc::LeerEntrada(codigos, k);
        if (condloc::EntradaDias(e) || EsIntervalo(codigos, k) || e.tipo == 'B') return true;
    }
    return false;
}

int ComprobarCondEspecialesSesion(const TSesion &s, const char *codigos, int celda, char umbral)
{
    if (condloc::Vacias(codigos)) return 0;
    const int *ocup = OcupacionDeSesion(s);
    if (!ocup) return 0;
    return Comprobar(Tomadas{ocup, s.Linea}, codigos, celda, umbral);
}

int ContarCondEspeciales(const int *ocup, const char *codigos)
{
    if (condloc::Vacias(codigos)) return 0;
    Tomadas t{ocup, -1};
    int total = 0;
    for (int k = 0; k < NumCondiciones; ++k) {
        Entrada e = condloc::LeerEntrada(codigos, k);
        if (condloc::EntradaDias(e)) {
            total += (e.dia - '0') - DiasLibres(t, e, -1);
        } else if (EsIntervalo(codigos, k)) {
            total += ContarIntervalo(t, e, condloc::LeerEntrada(codigos, k + 1));
            ++k;
        } else if (e.tipo == 'B') {
            total += ContarBloque(t, e);
        }
    }
    return total < 0 ? 0 : total;
}
