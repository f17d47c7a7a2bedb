#include "soluciones/operaciones.h"

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/comprobacion_local.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "principal/ventana.h"
#include "soluciones/costuras.h"
#include "soluciones/diario.h"
#include "soluciones/informe.h"
#include "soluciones/textos_soluciones.h"

#include <cstring>
#include <vector>

TTextoLibre TextoAPoner = {LIBRE, NINGUNO, NINGUNO, NINGUNO, {}};

namespace {

using solucion::IndiceSesion;

int Capacidad(const TRecurso *recursos)
{
    if (recursos && recursos == Grupos) return MaxGrupos;
    if (recursos && recursos == Profes) return MaxProfes;
    if (recursos && recursos == Aulas) return MaxAulas;
    return 0;
}

// The week cell of (dia, media), or -1 outside the week in use.
int CeldaDe(int dia, int media)
{
    if (dia < 0 || dia >= NumDias || media < 0 || media >= 2 * NumHoras) return -1;
    return dia * NumHoras * 2 + media;
}

// Sets the flags of every member of the ring of s to f(flags), through the journal.
template <typename F> void CambiarMarcasAnillo(int s, F f)
{
    RecorrerAnillo(s, [&](int k) {
        const int nuevas = f(Sesiones[k].Marcas);
        if (nuevas == Sesiones[k].Marcas) return;
        Diario.GuardarSesion(k);
        Sesiones[k].Marcas = nuevas;
    });
}

// FijarTodo and MarcarTodo: every ring of the timetable takes bit `bit` of the ring in the cell
// and loses the other of the two flags; the scratch bit is kept.
void DarATodo(TRecurso *recursos, int slot, int dia, int media, int bit)
{
    const int s = SesionEnCelda(recursos, slot, dia, media);
    if (s < 0) return;
    TOperacionManual op;
    const int valor = Sesiones[s].Marcas & bit;
    std::vector<char> visto(static_cast<std::size_t>(UltimaSesion) + 1, 0);
    const int celdas = NumDias * NumHoras * 2;
    for (int c = 0; c < celdas; ++c) {
        const int k = recursos[slot].Ocupacion[c];
        if (!IndiceSesion(k) || visto[static_cast<std::size_t>(k)]) continue;
        RecorrerAnillo(k, [&](int m) {
            if (m <= UltimaSesion) visto[static_cast<std::size_t>(m)] = 1;
        });
        CambiarMarcasAnillo(k, [&](int m) { return (m & MarcaEnCadena) | valor; });
    }
}

// The subject of teachers record of a session, or null.
TAsigProf *AsigProfDe(const TSesion &s)
{
    return s.AsigProf >= 0 && s.AsigProf < MaxAsigProf ? &AsigProfs[s.AsigProf] : nullptr;
}

// Whether some placed session of line `linea` outside the ring of s has teacher t chosen.
bool OtraColocadaConProfe(int s, int linea, int t)
{
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &o = Sesiones[i];
        if (o.Linea == linea && o.ProfeElegido == t && o.Inicio >= 0 && !MismoAnillo(i, s))
            return true;
    }
    return false;
}

// Moves the counter of the teacher chosen for session i by delta (+1 or -1), through the
// journal, unless another placed session of its line outside its ring keeps that teacher.
void MoverContador(int i, int delta)
{
    if (!IndiceSesion(i)) return;
    const TSesion &s = Sesiones[i];
    if (s.Profe < INDETERMINADO || !comploc::Concreto(s.ProfeElegido)) return;
    if (OtraColocadaConProfe(i, s.Linea, s.ProfeElegido)) return;
    TAsigProf *ap = AsigProfDe(s);
    if (!ap) return;
    for (int j = 0; j < 10; ++j) {
        if (ap->IdProfes[j] != s.ProfeElegido) continue;
        const int nuevo = ap->GruposDados[j] + delta;
        if (nuevo < 0 || nuevo > 255) return;
        Diario.GuardarContador(s.AsigProf, j);
        ap->GruposDados[j] = static_cast<unsigned char>(nuevo);
        return;
    }
}

// The counters of a ring just put or taken out: once per subject line and chosen teacher.
void MoverContadoresAnillo(int s, int delta)
{
    std::vector<std::pair<int, int>> hechos;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &m = Sesiones[k];
        const std::pair<int, int> clave{m.Linea, m.ProfeElegido};
        for (const auto &h : hechos)
            if (h == clave) return;
        hechos.push_back(clave);
        MoverContador(k, delta);
    });
}

// AlternarFija and AlternarMarcada: the other of the two flags is toggled off first, so a ring
// is never left fixed and marked.
void Alternar(TRecurso *recursos, int slot, int dia, int media, int bit)
{
    const int s = SesionEnCelda(recursos, slot, dia, media);
    if (s < 0) return;
    TOperacionManual op;
    const int otro = bit == MarcaFija ? MarcaMarcada : MarcaFija;
    if (Sesiones[s].Marcas & otro) Alternar(recursos, slot, dia, media, otro);
    CambiarMarcasAnillo(s, [bit](int m) { return m ^ bit; });
}

// For PonerEnCelda: the first unplaced session identical to the placed s (same line, or
// same connection when s is connected), or -1.
int IdenticaSinColocar(int s)
{
    const TSesion &e = Sesiones[s];
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &o = Sesiones[i];
        if (o.Inicio >= 0 || !LineaReal(o)) continue;
        if (e.NCON == NINGUNO ? o.Linea == e.Linea : o.NCON == e.NCON) return i;
    }
    return -1;
}

void Mensaje(const char *clave, const char *defecto, unsigned icono)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | icono);
}

bool LineasVacias(const TTextoLibre &t)
{
    for (const auto &l : t.Texto)
        if (l[0] != '\0') return false;
    return true;
}

void LiberarSlot(TTextoLibre &t)
{
    std::memset(&t, 0, sizeof t);
    t.Profe = t.Grupo = t.Aula = NINGUNO;
    t.Inicio = LIBRE;
}

bool EsDuenoReal(int id) { return comploc::Concreto(id); }

// The free texts at celda that the report announced as going (an owner shared with `puesto`, the
// text being put); `nuevo` is the slot just put.
void QuitarTextosAnunciados(const TTextoLibre &puesto, int celda, int nuevo)
{
    for (int n = 0; n < MaxTextosLibres; ++n) {
        TTextoLibre &t = TextosLibres[n];
        if (n == nuevo || t.Inicio != celda) continue;
        const bool comparte = (EsDuenoReal(t.Profe) && t.Profe == puesto.Profe) ||
                              (EsDuenoReal(t.Grupo) && t.Grupo == puesto.Grupo) ||
                              (EsDuenoReal(t.Aula) && t.Aula == puesto.Aula);
        if (!comparte) continue;
        Diario.GuardarTexto(n);
        LiberarSlot(t);
    }
}

// For PonerEnCelda: a copy of `texto` at celda, owned by the view's entity. false when no slot
// is free.
bool PonerTexto(const TTextoLibre &texto, int celda, TRecurso *recursos, int slot)
{
    const int n = NuevoTextoLibre();
    if (n < 0) return false;
    TTextoLibre &t = TextosLibres[n];
    t = texto;
    t.Inicio = static_cast<short>(celda);
    t.Profe = t.Grupo = t.Aula = NINGUNO;
    const int id = slot >= 0 && slot < Capacidad(recursos) ? recursos[slot].ID : NINGUNO;
    if (recursos == Profes) t.Profe = id;
    else if (recursos == Grupos) t.Grupo = id;
    else if (recursos == Aulas) t.Aula = id;
    if ((t.Profe == NINGUNO && t.Grupo == NINGUNO && t.Aula == NINGUNO) || LineasVacias(t)) {
        LiberarSlot(t);
        return true;
    }
    QuitarTextosAnunciados(texto, celda, n);
    SolucModificada = 1;
    return true;
}

// For PonerEnCelda: the check and its report. The report's answer, 2 when blocked.
int Comprobar(int celda, int *desplazadas)
{
    Traducir("STrabajando", " - Trabajando . . .", BufferMensaje);
    TextoEstado(BufferMensaje);
    CursorOcupado(true);
    for (int i = 0; i < 40; ++i) desplazadas[i] = -1;
    TInformeColocacion informe;
    for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= MarcaFija | MarcaMarcada;
    int bloqueante = 0, avisos = 0;
    ComprobarColocacionManual(informe, celda, bloqueante, avisos, desplazadas);
    if (bloqueante) {
        Traducir("SImposibleColocar", "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!", BufferMensaje);
        AnadirLineaInforme(informe, BufferMensaje);
    }
    const int resultado = bloqueante || avisos ? MostrarInforme(informe) : 1;
    TextoEstado("");
    CursorOcupado(false);
    if (bloqueante || (resultado != 1 && resultado != 6)) return 2;
    return resultado;
}

} // namespace

int SesionEnCelda(const TRecurso *recursos, int slot, int dia, int media)
{
    const int celda = CeldaDe(dia, media);
    if (celda < 0 || slot < 0 || slot >= Capacidad(recursos) || !recursos[slot].Ocupacion) return -1;
    const int s = recursos[slot].Ocupacion[celda];
    return IndiceSesion(s) ? s : -1;
}

// --- Fix and mark ----------------------------------------------------------------------------------

void AlternarFija(TRecurso *recursos, int slot, int dia, int media)
{
    Alternar(recursos, slot, dia, media, MarcaFija);
}

void AlternarMarcada(TRecurso *recursos, int slot, int dia, int media)
{
    Alternar(recursos, slot, dia, media, MarcaMarcada);
}

void FijarTodo(TRecurso *recursos, int slot, int dia, int media)
{
    DarATodo(recursos, slot, dia, media, MarcaFija);
}

void MarcarTodo(TRecurso *recursos, int slot, int dia, int media)
{
    DarATodo(recursos, slot, dia, media, MarcaMarcada);
}

void FijarHorario(TRecurso *recursos, int slot, int dia, int media)
{
    const int s = SesionEnCelda(recursos, slot, dia, media);
    if (s < 0) return;
    TOperacionManual op;
    const int fijo = Sesiones[s].Marcas & MarcaFija;
    for (int i = 0; i <= UltimaSesion; ++i) {
        TSesion &m = Sesiones[i];
        const int nuevas = (m.Marcas & MarcaEnCadena) | fijo;
        if (m.Inicio < 0 || m.Marcas == nuevas) continue;
        Diario.GuardarSesion(i);
        m.Marcas = nuevas;
    }
}

// --- Remove ----------------------------------------------------------------------------------------

void QuitarEnCelda(TRecurso *recursos, int slot, int dia, int media)
{
    TOperacionManual op;
    const int s = SesionEnCelda(recursos, slot, dia, media);
    if (s >= 0) {
        QuitarAnilloDeSesion(s);
        return;
    }
    const int celda = CeldaDe(dia, media);
    if (celda < 0) return;
    const int t = BuscarTextoEnCelda(dia, media, recursos, slot);
    if (t < 0) return;
    Diario.GuardarTexto(t);
    std::memset(&TextosLibres[t], 0, sizeof TextosLibres[t]);
    TextosLibres[t].Inicio = LIBRE;
}

void QuitarAnilloDeSesion(int s)
{
    if (!IndiceSesion(s) || Sesiones[s].Inicio < 0) return;
    TOperacionManual op;
    SolucModificada = 1;
    Diario.QuitarAnillo(s);
    CambiarMarcasAnillo(s, [](int) { return 0; });
    MoverContadoresAnillo(s, -1);
}

void SumarGrupoProfElegido(int i)
{
    TOperacionManual op;
    MoverContador(i, +1);
}

void RestarGrupoProfElegido(int i)
{
    TOperacionManual op;
    MoverContador(i, -1);
}

// --- Put -------------------------------------------------------------------------------------------

int PonerEnCelda(TRecurso *recursos, int slot, int dia, int media)
{
    if (SesionAPoner < 0 && TextoAPoner.Inicio < 0) return 1;
    if (IndiceSesion(SesionAPoner) && Sesiones[SesionAPoner].Inicio >= 0) {
        const int identica = IdenticaSinColocar(SesionAPoner);
        if (identica < 0) {
            Mensaje("STodasColoc",
                    "Todas las sesiones id\xE9nticas a la editada\n o de la misma conexi\xF3n est\xE1n "
                    "colocadas",
                    MB_ICONEXCLAMATION);
            return 0;
        }
        SesionAPoner = identica;
    }
    const int celda = CeldaDe(dia, media);
    if (celda < 0) return 2;   // no cell of the week: nothing can go there
    const bool texto = SesionAPoner < 0;
    // A free text needs the view's entity to own it.
    if (texto && (!recursos || (recursos != Profes && recursos != Grupos && recursos != Aulas))) {
        AvisarCosturaAusente("la vista de la soluci\xF3n");
        return 2;
    }

    TOperacionManual op;
    const std::size_t marca = Diario.Marca();
    int desplazadas[40];
    const int resultado = Comprobar(celda, desplazadas);
    if (resultado == 2) {
        Diario.DeshacerHasta(marca);   // the chosen teachers and rooms the check gave
        return 2;
    }
    for (int i = 0; i < MaxConflictos; ++i)
        if (desplazadas[i] >= 0) Diario.QuitarAnillo(desplazadas[i]);
    if (!texto) {
        if (Diario.ColocarAnillo(SesionAPoner, celda) != 1) {
            Diario.DeshacerHasta(marca);
            Mensaje("SImposibleColocar", "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!", MB_ICONSTOP);
            return 2;
        }
        MoverContadoresAnillo(SesionAPoner, +1);
        SolucModificada = 1;
    } else if (!PonerTexto(TextoAPoner, celda, recursos, slot)) {
        Diario.DeshacerHasta(marca);
        const std::string texto = FormatearMensaje(
            "SLimTextLib", "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)",
            MaxTextosLibres);
        CajaMensaje(texto, TituloAtencion, MB_OK | MB_ICONSTOP);
        return 2;
    }
    return resultado;
}

// --- Free texts ------------------------------------------------------------------------------------

int BuscarTextoEnCelda(int dia, int media, const TRecurso *recursos, int slot)
{
    const int celda = dia * NumHoras * 2 + media;
    if (slot < 0 || slot >= Capacidad(recursos)) return -1;
    const int id = recursos[slot].ID;
    for (int n = 0; n < MaxTextosLibres; ++n) {
        const TTextoLibre &t = TextosLibres[n];
        if (t.Inicio != celda) continue;
        const int dueno = recursos == Profes ? t.Profe : recursos == Grupos ? t.Grupo : t.Aula;
        if (dueno == id) return n;
    }
    return -1;
}

int NuevoTextoLibre()
{
    for (int n = 0; n < MaxTextosLibres; ++n) {
        TTextoLibre &t = TextosLibres[n];
        if (t.Inicio != LIBRE && !LineasVacias(t)) continue;
        Diario.GuardarTexto(n);
        LiberarSlot(t);
        return n;
    }
    return -1;
}

namespace {

// Whether the owner (a slot of Recursos, or a sentinel) has a session in the cell. Only real
// slots are looked at: an owner beyond the array has no occupancy to read.
bool OcupadoPor(const TRecurso *recursos, int capacidad, int dueno, int celda)
{
    return dueno >= 0 && dueno < capacidad && recursos[dueno].Ocupacion &&
           recursos[dueno].Ocupacion[celda] >= 0;
}

void Liberar(int n)
{
    Diario.GuardarTexto(n);
    LiberarSlot(TextosLibres[n]);
    SolucModificada = 1;
}

} // namespace

void ValidarTextosLibres()
{
    TOperacionManual op;
    const int celdas = NumDias * NumHoras * 2;
    for (int i = 0; i < MaxTextosLibres; ++i) {
        const TTextoLibre &t = TextosLibres[i];
        if (t.Inicio == LIBRE) continue;
        if (t.Inicio < LIBRE || t.Inicio >= celdas) {
            Liberar(i);
            continue;
        }
        if (OcupadoPor(Profes, MaxProfes, t.Profe, t.Inicio) ||
            OcupadoPor(Grupos, MaxGrupos, t.Grupo, t.Inicio) ||
            OcupadoPor(Aulas, MaxAulas, t.Aula, t.Inicio))
            Liberar(i);
    }
}

// --- Other functions -------------------------------------------------------------------------------

int InicioBloque(int n)
{
    if (n < 0) return n;
    if (!IndiceSesion(n)) return n - 1;
    const TLineaAsig *linea = LineaReal(Sesiones[n]) ? &LineasAsig[Sesiones[n].Linea] : nullptr;
    const int ncon = linea ? linea->NCON : NINGUNO;
    if (ncon == NINGUNO) return n - 1;
    int i = n - 1;
    while (i >= 0) {
        const TSesion &s = Sesiones[i];
        const int otra = LineaReal(s) ? LineasAsig[s.Linea].NCON : NINGUNO;
        if (otra != ncon || s.Inicio != Sesiones[n].Inicio) break;
        --i;
    }
    return i;
}

namespace {
int Primero(std::initializer_list<int> refs)
{
    const int r = comploc::PrimeroConcreto(refs);
    return r == NINGUNO ? -1 : r;
}
} // namespace

int ProfEfectivo(const TSesion &s)
{
    const int elegido = s.Profe == INDETERMINADO ? s.ProfeElegido : NINGUNO;
    return Primero({s.ProfeReasig, s.Profe, elegido});
}

int GrupEfectivo(const TSesion &s) { return Primero({s.GrupoReasig, s.Grupo}); }

int AulaEfectiva(const TSesion &s)
{
    const int elegida = s.Aula == INDETERMINADO ? s.AulaElegida : NINGUNO;
    return Primero({s.AulaReasig, s.Aula, elegida});
}
