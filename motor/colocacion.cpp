#include "motor/colocacion.h"

#include "motor/analisisconex.h"
#include "motor/anillos.h"
#include "motor/avanzado.h"
#include "motor/avisos.h"
#include "motor/busqueda.h"
#include "motor/condanillo.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/regenerar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IndiceValido(int i) { return i >= 0 && i <= UltimaSesion && i < MaxSesiones; }

bool Concreto(int ref) { return ref >= 0 && ref < INDETERMINADO; }

// The members of the ring of s among the sessions in use.
template <typename F> void Miembros(int s, F f)
{
    RecorrerAnillo(s, [&](int k) { f(Sesiones[k]); }, UltimaSesion);
}

template <typename F> bool AlgunMiembroReal(int s, F f)
{
    bool hay = false;
    Miembros(s, [&](TSesion &m) { hay = hay || (LineaReal(m) && f(m)); });
    return hay;
}

// The ring last handed to the driver when it did not end unplaceable (placed, or abandoned): a
// stop that the run meets after it shows no banner for it.
int anilloSinAviso = -1;


void PararReloj()
{
    if (FormGenerar) FormGenerar->OvcClockSesion.Stop();
}

// The end of ColocarAnilloGen for the ring r it was handed.
ResultadoColocacion Terminar(int r, ResultadoColocacion res)
{
    anilloSinAviso = res == ResultadoColocacion::NoColocado ? -1 : r;
    PararReloj();
    return res;
}

// The search ended without a cell because of the run state: a stop (or a stop without report)
// abandons the ring, as does memory running out; a skip leaves it unplaced.
bool BusquedaAbandonada()
{
    return SesionEnCurso <= SesionAbandonada || EstadoGen == GenParar ||
           EstadoGen == GenPararSinInforme;
}

// --- ColocarSimple's steps ---

void MostrarNiveles(int d, unsigned char pond, unsigned char alter, unsigned char contig,
                    unsigned char prefer)
{
    auto sn = [](bool si) { return std::string(si ? "S" : "N"); };
    EtiquetaGen(Repintado::labPot, std::to_string(d + 1));
    EtiquetaGen(Repintado::labPond, sn(pond != 0));
    EtiquetaGen(Repintado::labAlter, sn(alter != 0));
    EtiquetaGen(Repintado::labContig, sn(contig != 0));
    EtiquetaGen(Repintado::labPrefer, sn(prefer != 0));
    EtiquetaGen(Repintado::labProhib, sn(ProhibActivas != 0));
}

enum class Barrido { Colocado, Fallido, Abandonado };

// One sweep of the search at depth d. primero: the first sweep of this ring, which clears every
// session and room; later sweeps clear only what the sweeps before them touched.
Barrido BarrerProfundidad(int r, int evitar, int d, unsigned char pond, unsigned char alter,
                         unsigned char contig, unsigned char prefer, bool primero)
{
    MostrarNiveles(d, pond, alter, contig, prefer);
    LimpiarCadena(primero);
    LiberarCeldasAulas(primero);
    TNodoBusqueda *raiz = NuevosNodos();
    if (!raiz) {
        AvisarMemoriaInsuf("EN COLOCA 2");
        EstadoGen = GenSaltar;
        SesionEnCurso = SesionAbandonada;
        return Barrido::Abandonado;
    }
    raiz[0] = {CabezaAnillo(r), evitar, -1, nullptr};
    PotenciaActual = static_cast<unsigned char>(d);
    RaizBusqueda = raiz;
    int ok = Recurrir(raiz, static_cast<unsigned char>(d), pond, alter, contig, prefer);
    LiberarNodos(raiz);
    RaizBusqueda = nullptr;
    if (ok == 1) return Barrido::Colocado;
    if (EstadoGen != GenCorriendo && BusquedaAbandonada()) return Barrido::Abandonado;
    return Barrido::Fallido;
}

// --- ColocarAnilloGen's steps ---

// A ring already in the timetable (handed over twice, or met again after a redistribution) is
// never placed a second time, nor are its chosen teachers forgotten.
bool YaColocado(int r) { return Sesiones[CabezaAnillo(r)].Inicio >= 0; }

// Some real members of the ring hold a cell and others do not: a regeneration keeps the members
// whose cells still fit and leaves out a newcomer (a line that joined the connection) that has
// no room beside them.
bool ParteColocado(int r)
{
    return AlgunMiembroReal(r, [](const TSesion &m) { return m.Inicio >= 0; }) &&
           AlgunMiembroReal(r, [](const TSesion &m) { return m.Inicio < 0; });
}

// A Poner run only adds: a ring part placed is completed where its placed members stand, or left
// as it is and reported as a ring that found no place.
ResultadoColocacion CompletarEnSuSitio(int r)
{
    int base = -1;
    Miembros(r, [&base](TSesion &m) {
        if (base < 0 && LineaReal(m) && m.Inicio >= 0) base = BaseAnillo(m);
    });
    if (ColocarAnillo(r, base)) {
        RefrescarCuadritos();
        return ResultadoColocacion::Colocado;
    }
    EstadoGen = GenParar;
    return ResultadoColocacion::NoColocado;
}

// A member of a '*' teacher still needs one chosen.
bool NecesitaProfe(int r)
{
    return AlgunMiembroReal(r, [](const TSesion &m) {
        return m.Profe == INDETERMINADO && m.ProfeElegido == NINGUNO && !Concreto(m.ProfeReasig);
    });
}

// The first placed twin of the ring, or -1.
int GemeloColocado(int r)
{
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].Inicio >= 0 && LineaReal(Sesiones[i]) && AnillosGemelos(r, i)) return i;
    return -1;
}

// Every unplaced session of a line whose twin chose a teacher takes that teacher.
void CopiarProfesDelGemelo(int gemelo)
{
    Miembros(gemelo, [](TSesion &q) {
        if (!LineaReal(q) || q.Profe != INDETERMINADO || !Concreto(q.ProfeElegido)) return;
        for (int i = 0; i <= UltimaSesion; ++i) {
            TSesion &o = Sesiones[i];
            if (&o != &q && o.Linea == q.Linea && o.Inicio < 0) o.ProfeElegido = q.ProfeElegido;
        }
    });
}

TAsigProf *AsigProfDe(const TSesion &m)
{
    return m.AsigProf >= 0 && m.AsigProf < MaxAsigProf && m.AsigProf < NumAsigProf &&
                   AsigProfs[m.AsigProf].ID != NINGUNO
               ? &AsigProfs[m.AsigProf]
               : nullptr;
}

// Each member of the failing ring gives back one group of its chosen teacher.
void DevolverGrupos(int r)
{
    Miembros(r, [](TSesion &m) {
        TAsigProf *ap = LineaReal(m) && m.Profe == INDETERMINADO ? AsigProfDe(m) : nullptr;
        if (!ap) return;
        for (int j = 0; j < 10; ++j)
            if (ap->IdProfes[j] == m.ProfeElegido && ap->GruposDados[j] > 0) {
                --ap->GruposDados[j];
                return;
            }
    });
}

// Whether ring r, met walking down from a batch of line linea0 started at r0, continues it.
bool SigueLote(int r, int r0, int linea0)
{
    if (r < 0) return false;
    if (Sesiones[r].NCONFLEX == NINGUNO)
        return r > 0 && AlgunMiembroReal(r, [&](const TSesion &m) { return m.Linea == linea0; });
    return AnillosGemelos(r, r0) == 1;
}

// The next ring of the batch below r: a ring of the line that is already placed (fixed, or kept),
// wholly or in part, is passed over, never placed a second time: a failed attempt takes the
// batch's rings out again.
int SiguienteDelLote(int r, int r0, int linea0)
{
    r = InicioAnillo(r);
    while (SigueLote(r, r0, linea0) && AlgunMiembroReal(r, [](const TSesion &m) { return m.Inicio >= 0; }))
        r = InicioAnillo(r);
    return r;
}

// A batch of a '*' teacher line: the rings placed so far, from the top ring r0 down.
struct Lote {
    int r0, linea0;
    std::vector<int> anillos;
};

// One attempt at the batch from its top ring: each ring in turn while the rings below belong to
// the line. Colocado leaves SesionEnCurso at the bottom of the batch; otherwise r is the ring
// that did not go in.
ResultadoColocacion IntentarLote(Lote &lote, int evitar, int &r)
{
    lote.anillos.clear();
    r = lote.r0;
    for (;;) {
        TextoProgresoGen(r);
        ResultadoColocacion res = ColocarConMotor(r, evitar);
        if (res != ResultadoColocacion::Colocado) return res;
        lote.anillos.push_back(r);
        r = SiguienteDelLote(r, lote.r0, lote.linea0);
        if (!SigueLote(r, lote.r0, lote.linea0)) {
            SesionEnCurso = SubirAnillo(r);
            return res;
        }
    }
}

// Places every ring of a '*' teacher line as one batch (any number of rings): an ordinary
// attempt, and after its failure one final attempt with the teachers of the attempt that placed
// most rings. r is left at the ring that did not go in; otraVez asks for it to be tried afresh
// after its flexible connection was redistributed.
ResultadoColocacion ColocarLote(int &r, int evitar, bool &otraVez)
{
    otraVez = false;
    Lote lote{r, Sesiones[r].Linea, {}};
    bool final = false;
    int mejorIntento = 0, mejorN = 0;
    for (int intento = 0;;) {
        if (AsignarProfesIndeterminados(lote.r0, intento) == 0 && !final) {
            final = true;
            intento = mejorIntento;
            continue;
        }
        ResultadoColocacion res = IntentarLote(lote, evitar, r);
        if (res != ResultadoColocacion::NoColocado) return res;
        if (final) {
            if (EstadoGen == GenCorriendo && RedistribuirConexFlex(r) == 1) {
                otraVez = true;
                return res;
            }
            EstadoGen = GenParar;
            SesionEnCurso = r;
            return res;
        }
        if (mejorN < static_cast<int>(lote.anillos.size())) {
            mejorN = static_cast<int>(lote.anillos.size());
            mejorIntento = intento;
        }
        DevolverGrupos(r);
        for (int k : lote.anillos) QuitarAnillo(k);
        RefrescarCuadritos();
        ++intento;
    }
}

// One ring alone; a flexible connection that will not take it is redistributed and tried again.
ResultadoColocacion ColocarSolo(int r, int evitar, bool &otraVez)
{
    ResultadoColocacion res = ColocarConMotor(r, evitar);
    otraVez = false;
    if (res != ResultadoColocacion::NoColocado) return res;
    if (EstadoGen == GenCorriendo && RedistribuirConexFlex(r) == 1) {
        otraVez = true;
        return res;
    }
    EstadoGen = GenParar;
    return res;
}

// --- AsignarProfesIndeterminados' steps ---

// The sessions the teacher choice of r concerns: its line's, or every line of its connection's.
std::vector<int> SesionesAfectadas(int r)
{
    std::vector<int> v;
    const TSesion &s = Sesiones[r];
    const TLineaAsig *linea = LineaAsig(s.Linea);
    int ncon = linea ? linea->NCON : NINGUNO;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &o = Sesiones[i];
        if (o.Linea == NINGUNO) continue;
        if (ncon == NINGUNO ? o.Linea == s.Linea : o.NCON == ncon) v.push_back(i);
    }
    return v;
}

// Whether teacher t would meet himself in i's ring: the walk over the other members ends, without
// a clash, at the first member that has i's concrete room.
bool ChocaEnAnillo(int i, int t)
{
    const TSesion &s = Sesiones[i];
    bool choca = false;
    RecorrerAnillo(i, [&](int k) {
        if (k == i) return true;
        const TSesion &m = Sesiones[k];
        if (Concreto(m.Aula) && m.Aula == s.Aula) return false;
        for (int p : {m.Profe, m.ProfeReasig, m.ProfeElegido})
            if (Concreto(p) && p == t) choca = true;
        return !choca;
    }, UltimaSesion);
    return choca;
}

void ElegirProfe(int i, bool contar)
{
    TSesion &s = Sesiones[i];
    TAsigProf *ap = AsigProfDe(s);
    if (!ap) return;
    for (int j = 0; j < 10; ++j) {
        int t = ap->IdProfes[j];
        if (t == NINGUNO || ChocaEnAnillo(i, t) || ap->GruposDados[j] >= ap->NGR[j]) continue;
        if (contar) ++ap->GruposDados[j];
        for (int k = 0; k <= UltimaSesion; ++k)
            if (Sesiones[k].Linea == s.Linea) Sesiones[k].ProfeElegido = t;
        return;
    }
}

// --- RedistribuirConexFlex's steps ---

// Writes the sessions of connection n into its grid cells; false when a multi-unit session is
// among them. primero and cuenta: the lowest index and the number of sessions.
bool SesionesAlGrid(int n, int &primero, int &cuenta)
{
    primero = -1;
    cuenta = 0;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (s.NCONFLEX != n) continue;
        ++cuenta;
        if (primero < 0) primero = i;
        TCeldaConex *c = CeldaConex(n, s.Fila, s.Columna);
        if (!c) continue;
        c->Linea = s.Linea;
        c->Longitud = static_cast<unsigned char>(s.Longitud);
        c->Posicion = s.Posicion;
        c->Tamano = s.Tamano;
        c->Desplazamiento = s.Desplazamiento;
        c->Bloque = s.Bloque;
        if (s.Bloque != NINGUNO) return false;
        c->Inicio = s.Inicio;
        c->NumSesion = i;
    }
    return primero >= 0;
}

// Rewrites the connection's sessions column by column from the grid, each column one ring.
void ReescribirDesdeGrid(int n, int primero, const std::vector<TSesion> &copia)
{
    const TBloqueConex &b = BloquesConex[n];
    const int usadas = ColumnasUsadas(b);
    int idx = primero;
    const int fin = primero + static_cast<int>(copia.size());
    for (int col = 0; col < usadas; ++col) {
        const int arriba = idx + b.NumFilas - 1;
        for (int fila = 0; fila < b.NumFilas && idx < fin; ++fila, ++idx) {
            const TCeldaConex *c = CeldaConex(n, fila, col);
            int origen = c ? c->NumSesion - primero : -1;
            if (origen < 0 || origen >= static_cast<int>(copia.size())) continue;
            TSesion &s = Sesiones[idx];
            s = copia[origen];
            s.Fila = static_cast<unsigned char>(fila);
            s.Columna = static_cast<unsigned char>(col);
            s.Siguiente = fila == 0 ? std::min(arriba, fin - 1) : idx - 1;
        }
    }
}

bool MismoAnilloEnR(int r, int filas, const std::vector<TSesion> &antes, int primero)
{
    for (int k = 0; k < filas; ++k) {
        int i = r - k;
        int a = i - primero;
        if (i < 0 || a < 0 || a >= static_cast<int>(antes.size())) return true;
        if (Sesiones[i].Linea != antes[a].Linea || Sesiones[i].Posicion != antes[a].Posicion)
            return false;
    }
    return true;
}

} // namespace

ResultadoColocacion ColocarSimple(int r, int evitar)
{
    bool primero = true;
    for (int pond = PonderIni; pond >= PonderFin; --pond)
        for (int alter = AlterIni; alter >= AlterFin; --alter)
            for (int contig = ContigIni; contig >= ContigFin; --contig)
                for (int prefer = PreferIni; prefer >= PreferFin; --prefer)
                    for (int min = MinSesProf; min >= 0; --min) {
                        MinSesProfActual = static_cast<unsigned char>(min);
                        for (int d = 0; d < Potencia; ++d) {
                            Barrido b = BarrerProfundidad(
                                r, evitar, d, static_cast<unsigned char>(pond),
                                static_cast<unsigned char>(alter), static_cast<unsigned char>(contig),
                                static_cast<unsigned char>(prefer), primero);
                            primero = false;
                            if (b == Barrido::Colocado) return ResultadoColocacion::Colocado;
                            if (b == Barrido::Abandonado) return ResultadoColocacion::Abandonado;
                            // A skip ends the ring's search: no cell.
                            if (EstadoGen != GenCorriendo) return ResultadoColocacion::NoColocado;
                        }
                    }
    return ResultadoColocacion::NoColocado;
}

ResultadoColocacion ColocarConMotor(int r, int evitar)
{
    if (GenAvanzada == 0) return ColocarSimple(r, evitar);
    if (MotorAvanzado *a = Instalado<MotorAvanzado>()) {
        if (a->ColocarAvanzado(r, evitar) == 1) return ResultadoColocacion::Colocado;
        return EstadoGen != GenCorriendo && BusquedaAbandonada() ? ResultadoColocacion::Abandonado
                                                                 : ResultadoColocacion::NoColocado;
    }
    // No advanced engine linked: the simple one places the ring, as a simple one (the search
    // records instead of placing while the switch is on).
    GenAvanzada = 0;
    ResultadoColocacion res = ColocarSimple(r, evitar);
    GenAvanzada = 1;
    return res;
}

ResultadoColocacion ColocarAnilloGen(int r, int evitar)
{
    anilloSinAviso = -1;
    if (!IndiceValido(r)) return ResultadoColocacion::NoColocado;
    if (EsModoPoner && ParteColocado(r)) return Terminar(r, CompletarEnSuSitio(r));
    if (EsModoPoner && YaColocado(r)) return ResultadoColocacion::Colocado;
    if (FormGenerar) {
        FormGenerar->OvcClockSesion.Start();
        LeerParametrosGen(*FormGenerar);
    }
    Miembros(r, [](TSesion &m) {
        if (!LineaReal(m)) return;
        m.AulaElegida = NINGUNO;
        if (EsModoPoner) m.ProfeElegido = NINGUNO;
    });
    if (!EsModoPoner) {
        ResultadoColocacion res = ColocarConMotor(r, evitar);
        if (res == ResultadoColocacion::NoColocado) EstadoGen = GenParar;
        return Terminar(r, res);
    }
    std::fill(std::begin(EstadoAnalisisConex), std::end(EstadoAnalisisConex), 0);
    const int pedido = r;
    for (;;) {
        if (YaColocado(r)) return Terminar(pedido, ResultadoColocacion::Colocado);
        if (FormGenerar) FormGenerar->Botones(false, true, true, false);
        bool otraVez = false;
        ResultadoColocacion res;
        if (!NecesitaProfe(r)) {
            res = ColocarSolo(r, evitar, otraVez);
        } else if (int gemelo = GemeloColocado(r); gemelo >= 0) {
            CopiarProfesDelGemelo(gemelo);
            res = ColocarSolo(r, evitar, otraVez);
        } else {
            res = ColocarLote(r, evitar, otraVez);
        }
        if (!otraVez) return Terminar(pedido, res);
    }
}

void InformarNoColocable(int s)
{
    if (s < 0 || PasadaRepaso != 0) return;
    if (anilloSinAviso >= 0 && (s == anilloSinAviso || MismoAnillo(s, anilloSinAviso))) return;
    if (FormGenerar) MarcaPausa = FormGenerar->OvcClockTotal.Segundos();
    std::string texto = EsModoPoner ? TextoMensaje("SNoPuedoColoc", "*\n* NO PUEDO COLOCAR *\n* ")
                                    : TextoMensaje("SNoPuedoMover", "*\n* NO PUEDO MOVER *\n* ");
    char descripcion[64];
    texto += " ";
    texto += IndiceValido(s) ? TextoSesion(Sesiones[s], descripcion) : "";
    texto += " *\n*";
    EtiquetaGen(Repintado::labTextoGen, texto);
    if (FormGenerar) FormGenerar->Botones(true, false, false, true);
}

int AsignarProfesIndeterminados(int r, int intento, bool contar)
{
    if (!IndiceValido(r)) return 0;
    if (intento != 0) return 0;
    const std::vector<int> afectadas = SesionesAfectadas(r);
    for (int i : afectadas) {
        TSesion &s = Sesiones[i];
        if (s.Inicio >= 0 || (s.NCONFLEX != NINGUNO && !AnillosGemelos(i, r))) continue;
        if (s.Aula == INDETERMINADO) s.AulaElegida = NINGUNO;
        if (s.Profe == INDETERMINADO) s.ProfeElegido = NINGUNO;
    }
    for (int i : afectadas) {
        const TSesion &s = Sesiones[i];
        if (s.Profe == INDETERMINADO && !Concreto(s.ProfeElegido)) ElegirProfe(i, contar);
    }
    return 1;
}

int RedistribuirConexFlex(int r)
{
    if (ModoGen != ModoGeneracion::PonerTodas || !IndiceValido(r)) return 0;
    const int n = Sesiones[r].NCONFLEX;
    if (n == NINGUNO || n <= 0 || n >= MaxConex || BloquesConex[n].Tipo == 2 ||
        !BloquesConex[n].Celdas)
        return 0;
    int primero, cuenta;
    if (!SesionesAlGrid(n, primero, cuenta)) return 0;
    const int filas = BloquesConex[n].NumFilas;
    for (int intento = 0; intento < 6; ++intento) {
        if (AnalizarConex(n) == 0) return 0;
        std::vector<TSesion> copia(Sesiones + primero, Sesiones + primero + cuenta);
        ReescribirDesdeGrid(n, primero, copia);
        if (!MismoAnilloEnR(r, filas, copia, primero)) return 1;
    }
    return 0;
}

int InicioAnillo(int n)
{
    if (n < 0) return n;
    while (IndiceValido(n) && n > 0 && Sesiones[n].Siguiente < n) --n;
    return n - 1;
}

int SubirAnillo(int n)
{
    if (n < 0) return n;
    while (IndiceValido(n) && Sesiones[n].Siguiente == n - 1) ++n;
    return n + 1;
}

int TMotorColocacion::ColocarAnilloGen(int r, int evitar)
{
    return ::ColocarAnilloGen(r, evitar) == ResultadoColocacion::Colocado ? 1 : 0;
}

void TMotorColocacion::InformarNoColocable(int s) { ::InformarNoColocable(s); }

int TMotorColocacion::InicioAnillo(int n) { return ::InicioAnillo(n); }

int TMotorColocacion::Regenerar() { return ::Regenerar(); }
