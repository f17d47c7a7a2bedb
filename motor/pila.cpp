/*
 * Turns the subject lines into the session stack in two calls that must run in order. Numerar
 * allocates the run arrays and zeroes them, then lets HacerComprobaciones fill them. It then
 * weights each group, keys every line by DificultadExtra, its loads and its hours over its allowed
 * cells, and sorts OrdenLineas ascending. Apilar counts the members first, then Apilador walks the
 * same order writing Sesiones: each connection grid once, as one ring per column group, and each
 * free session as one ring of unit-length members. Apilar then consumes OrdenLineas and clears
 * every occupancy, so every member starts unplaced.
 */
#include "motor/pila.h"

#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/comprobaciones.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/progreso.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

TEleccionAula *EleccionAulas = nullptr;
int *AlumnosProfAnillo = nullptr;
int *HorasClaseProfes = nullptr;
int *HorasClaseGrupos = nullptr;
int *HorasClaseAulas = nullptr;
unsigned char *PonderGrupo = nullptr;
TClaveLinea *OrdenLineas = nullptr;
float *CargaGrupos = nullptr;
float *CargaProfes = nullptr;
float *CargaAulas = nullptr;
float *CargaConex = nullptr;

namespace {

constexpr int MaxItems = 14;

// Frees the old array, then takes a zeroed one with nothrow; n of 0 or less still gets one
// element, so success always leaves a non-null pointer and failure leaves null.
template <typename T> bool Reservar(T *&p, int n)
{
    delete[] p;
    p = new (std::nothrow) T[n > 0 ? n : 1]();
    return p != nullptr;
}

template <typename T> void Liberar(T *&p)
{
    delete[] p;
    p = nullptr;
}

// The steps' text in the status panel. The busy cursor is not set here: Numerar and Apilar each
// hold it for their whole run with a guard, so every path out of them takes it back once.
void MostrarOrganizando(const char *paso)
{
    TextoEstado(Traducir("SOrganizando", "-Un momento... organizando", BufferMensaje) + paso);
}

void TerminarEstado() { TextoEstado(""); }

// --- Numerar ----------------------------------------------------------------------------------

void LiberarCargas()
{
    Liberar(CargaGrupos);
    Liberar(CargaProfes);
    Liberar(CargaAulas);
    Liberar(CargaConex);
}

// The six arrays that serve the run, in the order of their out-of-memory tags 6..11.
bool ReservarArraysRun()
{
    // All six old arrays go before the first new one is taken, so the previous run's memory is not
    // held alongside the new.
    Liberar(EleccionAulas);
    Liberar(AlumnosProfAnillo);
    Liberar(HorasClaseProfes);
    Liberar(HorasClaseGrupos);
    Liberar(HorasClaseAulas);
    Liberar(PonderGrupo);
    // The chain stops at the first failed allocation; its tag, shown by AvisarMemoriaInsuf, names
    // which array it was.
    const char *fallo = nullptr;
    if (!Reservar(EleccionAulas, NumAulas + 5))
        fallo = "EN NUMERAR 6";
    else if (!Reservar(AlumnosProfAnillo, NumProfes))
        fallo = "EN NUMERAR 7";
    else if (!Reservar(HorasClaseProfes, NumProfes))
        fallo = "EN NUMERAR 8";
    else if (!Reservar(HorasClaseGrupos, NumGrupos))
        fallo = "EN NUMERAR 9";
    else if (!Reservar(HorasClaseAulas, NumAulas))
        fallo = "EN NUMERAR 10";
    else if (!Reservar(PonderGrupo, NumGrupos))
        fallo = "EN NUMERAR 11";
    if (!fallo) return true;
    AvisarMemoriaInsuf(fallo);
    return false;
}

// The loads, the connection sizes and the line order, tags 1..5.
bool ReservarArraysNumerar()
{
    const char *fallo = nullptr;
    if (!Reservar(CargaGrupos, NumGrupos + 5))
        fallo = "EN NUMERAR 1";
    else if (!Reservar(CargaProfes, NumProfes + 5))
        fallo = "EN NUMERAR 2";
    else if (!Reservar(CargaAulas, NumAulas + 5))
        fallo = "EN NUMERAR 3";
    else if (!Reservar(CargaConex, MaxConex))
        fallo = "EN NUMERAR 4";
    else if (!Reservar(OrdenLineas, NumLineasAsig + 5))
        fallo = "EN NUMERAR 5";
    if (!fallo) return true;
    AvisarMemoriaInsuf(fallo);
    LiberarCargas();
    Liberar(OrdenLineas);
    return false;
}

// Zeroes what the checks fill (fresh arrays are zero already; this keeps the step explicit).
void PonerACero()
{
    for (int g = 0; g < NumGrupos; ++g) {
        HorasClaseGrupos[g] = PonderGrupo[g] = 0;
        CargaGrupos[g] = 0;
    }
    for (int p = 0; p < NumProfes; ++p) {
        HorasClaseProfes[p] = AlumnosProfAnillo[p] = 0;
        CargaProfes[p] = 0;
    }
    for (int a = 0; a < NumAulas; ++a) {
        HorasClaseAulas[a] = 0;
        CargaAulas[a] = 0;
        EleccionAulas[a] = {};
    }
    for (int n = 0; n < MaxConex; ++n) CargaConex[n] = 0;
    for (int i = 0; i < NumLineasAsig; ++i) OrdenLineas[i] = {};
    for (int i = 0; i < NumAsigProf; ++i)
        std::memset(AsigProfs[i].GruposDados, 0, sizeof AsigProfs[i].GruposDados);
}

// Only an id below num whose slot holds a resource gives a load; anything else reads as no load.
bool EnUsoRecurso(const TRecurso *arr, int num, int id)
{
    return EsValido(id) && id < num && arr[id].ID != NINGUNO;
}

float CargaGrupo(const TLineaAsig &l)
{
    if (!l.GRUP[0]) return 0;
    return EnUsoRecurso(Grupos, NumGrupos, l.IdGrupo) ? CargaGrupos[l.IdGrupo] : 0.0f;
}

float CargaProfe(const TLineaAsig &l)
{
    float t = 0;
    // A '*' or empty teacher reads no load; the INDETERMINADO test comes last, so such a line
    // always weighs 0.5 whatever was read.
    if (l.PROF[0] && l.PROF[0] != '*' && EnUsoRecurso(Profes, NumProfes, l.IdProfe))
        t = CargaProfes[l.IdProfe];
    if (l.IdProfe == INDETERMINADO) t = 0.5f;
    return t;
}

float CargaAula(const TLineaAsig &l)
{
    float a = 0;
    // A '*' anywhere in the room field, searched only within the field's size, means no load from
    // the array; INDETERMINADO again overrides with 0.5.
    if (l.AULA[0] && !std::memchr(l.AULA, '*', strnlen(l.AULA, sizeof l.AULA)) &&
        EnUsoRecurso(Aulas, NumAulas, l.IdAula))
        a = CargaAulas[l.IdAula];
    if (l.IdAula == INDETERMINADO) a = 0.5f;
    return a;
}

bool ConexFijada(short n) { return n >= 0 && n < MaxConex; }

// The part of the key that the line's hours over its allowed cells give, plus its connections.
float ClaveHoras(const TLineaAsig &l, const TClaveLinea &orden)
{
    // Zero allowed cells count as one, so the division below never divides by zero.
    float c = orden.CeldasPermitidas == 0 ? 1.0f : static_cast<float>(orden.CeldasPermitidas);
    float h = static_cast<float>(HorasAMedias(l.NHORAS));
    float q = h / c;
    // Three bands of hours over cells: with c 10, h 12 gives q 1.2 and a key of 24, h 6 gives 0.6
    // and 6, h 2 gives 0.2 and 0.4, so lines that fill their cells jump ahead.
    float clave = q >= 1.0f ? q * 20.0f : q >= 0.5f ? q * 10.0f : q * 2.0f;
    if (ConexFijada(l.NCON)) clave += CargaConex[l.NCON];
    if (ConexFijada(l.NCONFLEX)) clave += 2.0f * CargaConex[l.NCONFLEX];
    return clave;
}

void CalcularClaves()
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        TClaveLinea &o = OrdenLineas[i];
        if (l.ID == NINGUNO) {   // an empty slot gets no members; its key stays 0
            o.Clave = 0;
            continue;
        }
        o.Clave =
            DificultadExtra(i) + CargaGrupo(l) + CargaProfe(l) + CargaAula(l) + ClaveHoras(l, o);
    }
}

// --- Apilar -----------------------------------------------------------------------------------

bool EsLongitud(char x) { return x > 0 && x != '(' && x != ')' && x != '.' && x != '*'; }

// The connection a line is stacked with: its flexible one, else its plain one, else -1.
int ConexionDe(const TLineaAsig &l)
{
    if (ConexFijada(l.NCONFLEX)) return l.NCONFLEX;
    if (ConexFijada(l.NCON)) return l.NCON;
    return -1;
}

bool TieneRejilla(int n) { return BloquesConex[n].Celdas && BloquesConex[n].NumFilas > 0; }

bool ColumnaConLinea(int n, int j)
{
    for (int r = 0; r < BloquesConex[n].NumFilas; ++r)
        if (LineaReal(*CeldaConex(n, r, j))) return true;
    return false;
}

// One past the last column of the group that starts at column j.
int FinGrupo(int n, int j)
{
    const TBloqueConex &b = BloquesConex[n];
    // The extra cell below the last row (row NumFilas) carries the column's group tag in its
    // Longitud; neighbouring columns with the same tag form one ring, so tags 2,2,1 give
    // FinGrupo(n,0) = 2.
    const unsigned char grupo = CeldaConex(n, b.NumFilas, j)->Longitud;
    int e = j + 1;
    while (e < b.NumColumnas && CeldaConex(n, b.NumFilas, e)->Longitud == grupo) ++e;
    return e;
}

// Marks with '*' the free lengths of a line that its connection takes: for each length in turn,
// the first equal connected item not yet taken.
void TomarSesionesConex(TAuxLineaAsig &a)
{
    // With Longitudes 2,2,1 and LongitudesConex 2,1, the first 2 takes the connected 2 and the 1
    // takes the 1, all four becoming '*', leaving one free session of 2.
    for (int k = 0; k < MaxItems && a.Longitudes[k]; ++k) {
        if (!EsLongitud(a.Longitudes[k])) continue;
        for (int c = 0; c < MaxItems && a.LongitudesConex[c]; ++c)
            if (a.LongitudesConex[c] == a.Longitudes[k]) {
                a.Longitudes[k] = a.LongitudesConex[c] = '*';
                break;
            }
    }
}

// Ceiling division by the unit u, which must be positive: 5 cells with u 2 give 3 members.
int MiembrosDeSesion(int x, int u) { return (x + u - 1) / u; }

// Exact count of the members the stack will hold, walking the order as the building does but
// writing nothing.
long ContarMiembros()
{
    bool apilada[MaxConex] = {};
    const int u = CeldasUnidad();
    long total = 0;
    for (int k = 0; k < NumLineasAsig; ++k) {
        const int L = OrdenLineas[k].Linea;
        if (L < 0 || L >= MaxLineasAsig || LineasAsig[L].ID == NINGUNO) continue;
        const int c = ConexionDe(LineasAsig[L]);
        if (c >= 0 && !apilada[c]) {
            apilada[c] = true;
            if (TieneRejilla(c))
                for (int j = 0; j < BloquesConex[c].NumColumnas;) {
                    if (!ColumnaConLinea(c, j)) {
                        ++j;
                        continue;
                    }
                    const int e = FinGrupo(c, j);
                    total += static_cast<long>(BloquesConex[c].NumFilas) * (e - j);
                    j = e;
                }
        }
        // Works on a copy so AuxLineasAsig keeps its lengths unmarked for Construir, which must
        // repeat these same skips and takings or the precount and the build disagree.
        TAuxLineaAsig copia = AuxLineasAsig[L];
        if (c >= 0) TomarSesionesConex(copia);
        for (int i = 0; i < MaxItems && copia.Longitudes[i]; ++i)
            if (EsLongitud(copia.Longitudes[i])) total += MiembrosDeSesion(copia.Longitudes[i], u);
    }
    return total;
}

void AvisarConexSinRejilla(int conexion, int linea)
{
    const int r = AuxLineasAsig[linea].FilaTabla - 1;
    const std::string texto =
        FormatearMensaje("SConexSinRejilla",
                         "La conexi\xF3n %d no tiene rejilla: no se colocan las sesiones conectadas "
                         "de la asig. n\xBA %d",
                         conexion, r + 1);
    AnadirErrorDatos(texto.c_str(), "ASIG", r, -1);
}

// Writes Sesiones from index 0 upward; cuenta_ is the next free record and apilada_ keeps each
// grid to one stacking.
class Apilador {
public:
    // Builds every ring; false when a member would go beyond the capacity.
    bool Construir()
    {
        for (int k = 0; k < NumLineasAsig; ++k) {
            const int L = OrdenLineas[k].Linea;
            if (L < 0 || L >= MaxLineasAsig || LineasAsig[L].ID == NINGUNO) continue;
            const int c = ConexionDe(LineasAsig[L]);
            // The grid is stacked at the first line that reaches its connection; the connection's
            // later lines only give up their connected lengths.
            if (c >= 0 && !apilada_[c]) {
                apilada_[c] = true;
                if (TieneRejilla(c) && !ApilarRejilla(c, L)) return false;
            }
            // Runs for every line of a connection, the first included, and writes the '*' marks
            // into AuxLineasAsig itself.
            if (c >= 0) TomarConexionadas(L, c);
            if (!ApilarLibres(L)) return false;
        }
        return true;
    }

    int Cuenta() const { return cuenta_; }

private:
    bool apilada_[MaxConex] = {};
    int cuenta_ = 0;
    int ultimaLinea_ = NINGUNO;   // line of the connection member created last

    void TomarConexionadas(int L, int c)
    {
        TAuxLineaAsig &a = AuxLineasAsig[L];
        bool tenia = false;
        for (int i = 0; i < MaxItems && a.LongitudesConex[i]; ++i)
            tenia |= EsLongitud(a.LongitudesConex[i]);
        TomarSesionesConex(a);
        // Without a grid the matched lengths are marked taken yet no ring holds them, so they are
        // lost and reported.
        if (tenia && !TieneRejilla(c)) AvisarConexSinRejilla(c, L);
    }

    bool ApilarRejilla(int c, int L)
    {
        // Set to L first, so an empty cell met before any real one copies its connection numbers
        // from a valid line.
        ultimaLinea_ = L;
        const TBloqueConex &b = BloquesConex[c];
        for (int j = 0; j < b.NumColumnas;) {
            if (!ColumnaConLinea(c, j)) {
                ++j;
                continue;
            }
            const int e = FinGrupo(c, j);
            // One member per row of each column of the group, empty cells included: 3 rows by 2
            // columns give R 6.
            const int R = b.NumFilas * (e - j);
            if (cuenta_ + R > MaxSesiones) return false;
            const int primero = cuenta_;
            for (int jj = j; jj < e; ++jj)
                for (int r = 0; r < b.NumFilas; ++r) {
                    TSesion &s = Sesiones[cuenta_];
                    const TCeldaConex &celda = *CeldaConex(c, r, jj);
                    if (LineaReal(celda))
                        MiembroDeCelda(s, celda);
                    else
                        MiembroVacio(s);
                    s.Fila = static_cast<unsigned char>(r);
                    s.Columna = static_cast<unsigned char>(jj);
                    // Links the group into a ring: the first member points to the last, every
                    // other to the one before; R 3 from 10 gives 10→12, 11→10, 12→11.
                    s.Siguiente = cuenta_ == primero ? primero + R - 1 : cuenta_ - 1;
                    ++cuenta_;
                }
            j = e;
        }
        return true;
    }

    static void CopiarDeLinea(TSesion &s, int linea)
    {
        const TLineaAsig &l = LineasAsig[linea];
        s.Linea = linea;
        s.NomAsig = l.IdNomAsig;
        s.Grupo = l.IdGrupo;
        s.Profe = l.IdProfe;
        s.Aula = l.IdAula;
        s.ProfeElegido = s.ProfeElegidoPrevio = s.AulaElegida = s.AulaElegidaPrevia = NINGUNO;
        s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
        s.AsigProf = AuxLineasAsig[linea].AsigProf;
        s.Marcas = 0;
        s.Inicio = LIBRE;
        s.NALUM = l.NALUM;
        s.TIPO = l.TIPO;
        s.EDIFICIO = l.EDIFICIO;
        if (s.EDIFICIO == 0 && EsValido(l.IdAula) && l.IdAula < MaxAulas)
            s.EDIFICIO = Aulas[l.IdAula].EDIFICIO[0];
        s.Disgregada = 0;
    }

    void MiembroDeCelda(TSesion &s, const TCeldaConex &celda)
    {
        const TLineaAsig &l = LineasAsig[celda.Linea];
        CopiarDeLinea(s, celda.Linea);
        s.Longitud = celda.Longitud;
        s.NCON = l.NCON;
        s.NCONFLEX = l.NCONFLEX;
        s.NIVELCON = l.NIVELCON;
        s.Desplazamiento = celda.Desplazamiento;
        s.Posicion = celda.Posicion;
        s.Tamano = celda.Tamano;
        s.Bloque = celda.Bloque;
        ultimaLinea_ = celda.Linea;
    }

    // A member that holds the place of an empty cell; it occupies nothing.
    void MiembroVacio(TSesion &s)
    {
        // Fields not written here keep what the record held; the connection numbers come from the
        // last real line written, or from L when the ring opens with an empty cell.
        s.Linea = s.NomAsig = s.Grupo = s.Profe = s.ProfeElegido = s.ProfeElegidoPrevio = NINGUNO;
        s.Aula = s.AulaElegida = s.AulaElegidaPrevia = NINGUNO;
        s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
        s.Inicio = LIBRE;
        s.NCON = LineasAsig[ultimaLinea_].NCON;
        s.NCONFLEX = LineasAsig[ultimaLinea_].NCONFLEX;
    }

    bool ApilarLibres(int L)
    {
        const TAuxLineaAsig &a = AuxLineasAsig[L];
        const int u = CeldasUnidad();
        int columna = 0;
        for (int i = 0; i < MaxItems && a.Longitudes[i]; ++i) {
            const int x = a.Longitudes[i];
            if (!EsLongitud(a.Longitudes[i])) continue;
            // Every member is one unit long: x 3 with u 1 gives 3 members of Posicion 0..2 and
            // Tamano 3, sharing one new Bloque since x exceeds u.
            const int R = MiembrosDeSesion(x, u);
            if (cuenta_ + R > MaxSesiones) return false;
            // The block counter moves only once the capacity check has passed, and only for
            // sessions longer than one unit; shorter ones get Bloque NINGUNO.
            if (x > u) ++ContadorBloques;
            const int primero = cuenta_;
            for (int p = 0; p < R; ++p) {
                TSesion &s = Sesiones[cuenta_];
                CopiarDeLinea(s, L);
                s.Siguiente = p == 0 ? primero + R - 1 : cuenta_ - 1;
                s.Longitud = u;
                s.Desplazamiento = 0;
                s.Posicion = static_cast<short>(p);
                s.Tamano = static_cast<short>(R);
                s.Bloque = static_cast<short>(x > u ? ContadorBloques : NINGUNO);
                s.NCON = s.NCONFLEX = s.NIVELCON = NINGUNO;
                s.Fila = 0;
                s.Columna = static_cast<unsigned char>(columna++);
                ++cuenta_;
            }
        }
        return true;
    }
};

void AvisarApilaLlena()
{
    AvisarMemoriaInsuf("EN APILA");
    TerminarEstado();
}

} // namespace

// --- Public -----------------------------------------------------------------------------------

void LiberarArraysTrabajo()
{
    Liberar(EleccionAulas);
    Liberar(AlumnosProfAnillo);
    Liberar(HorasClaseProfes);
    Liberar(HorasClaseGrupos);
    Liberar(HorasClaseAulas);
    Liberar(PonderGrupo);
    LiberarCargas();
    Liberar(OrdenLineas);
}

int Numerar()
{
    // Keys are rebuilt before anything is allocated; a failure there leaves the arrays of the
    // previous run in place.
    if (!AsignaClaves()) return 0;
    CursorOcupadoMientras ocupado;
    MostrarOrganizando(" 1");
    if (!ReservarArraysRun() || !ReservarArraysNumerar()) {
        TerminarEstado();
        return 0;
    }
    // Zeroing must come before HacerComprobaciones, which fills these arrays; the group weights
    // and keys below read what it filled.
    PonerACero();
    if (!HacerComprobaciones()) {
        LiberarArraysTrabajo();
        TerminarEstado();
        return 0;
    }
    MostrarOrganizando(" 2");
    for (int g = 0; g < NumGrupos; ++g)
        PonderGrupo[g] = static_cast<unsigned char>(PonderacionGrupo(g, HorasClaseGrupos[g]));
    CalcularClaves();
    OrdenarShell(NumLineasAsig, CompararClaves, IntercambiarClaves);
    LiberarCargas();
    return 1;
}

int CompararClaves(int a, int b)
{
    // Negative when a's key is lower: a 3.0 and b 5.5 give d 2.5 and -1, so the sort is ascending
    // and the hardest lines end up on top of the stack.
    float d = OrdenLineas[b].Clave - OrdenLineas[a].Clave;
    if (d == 0) return 0;
    return d > 0 ? -1 : 1;
}

void IntercambiarClaves(int a, int b)
{
    TClaveLinea t = OrdenLineas[a];
    OrdenLineas[a] = OrdenLineas[b];
    OrdenLineas[b] = t;
}

float DificultadExtra(int linea)
{
    if (!AuxLineasAsig || linea < 0 || linea >= MaxLineasAsig) return 0;
    const TAuxLineaAsig &a = AuxLineasAsig[linea];
    int n = 0;
    while (n < MaxItems && a.Longitudes[n]) ++n;
    // With lengths 2,2,1 and NumDias 5: n 3 gives 0.6, the largest of the first seven lengths, 2,
    // adds 20 for 20.6, and the odd 1 multiplies by 10 for 206.
    float e = static_cast<float>(n) / static_cast<float>(NumDias);
    int m = 0;
    for (int i = 0; i < 7 && i < n; ++i)
        if (a.Longitudes[i] > m) m = a.Longitudes[i];
    e += static_cast<float>(2 * m * NumDias);
    for (int i = 0; i < MaxItems; ++i)
        if (a.Longitudes[i] % 2 != 0) {
            e *= 10.0f;
            break;
        }
    int p = 0;
    // A '(' sets p to 2 and every later entry up to and including ')' adds one: '(',2,2,')' give p
    // 5, so 206 becomes 206 × 5 × 10 = 10300.
    for (int i = 0; i < MaxItems; ++i) {
        const char x = a.LongitudesConex[i];
        if (x == '(') ++p;
        if (p > 0) ++p;
        if (x == ')') break;
    }
    if (p > 0) e = e * static_cast<float>(p) * 10.0f;
    return e;
}

int Apilar()
{
    if (!OrdenLineas || !AuxLineasAsig) return 0;
    CursorOcupadoMientras ocupado;
    MostrarOrganizando(" 3");
    // The whole stack is counted before anything is written, so a refusal leaves Sesiones as it
    // was; the building checks the capacity again at every ring.
    if (ContarMiembros() > MaxSesiones) {
        AvisarApilaLlena();
        return 0;
    }
    Apilador apilador;
    if (!apilador.Construir()) {
        AvisarApilaLlena();
        return 0;
    }
    UltimaSesion = apilador.Cuenta() - 1;
    ++EpocaSesiones;
    // The order is consumed here; a second Apilar without a new Numerar returns 0 at once.
    Liberar(OrdenLineas);
    VaciarOcupacion();
    HaySolucion = 1;
    TerminarEstado();
    return 1;
}

void VaciarOcupacion()
{
    const int celdas = CeldasEnUso();
    // Only the first CeldasEnUso cells are reset to -1, and only for slots below num whose ID is
    // below the capacity and that have an occupancy array.
    auto vaciar = [celdas](TRecurso *arr, int num, int cap) {
        for (int i = 0; i < num; ++i)
            if (arr[i].ID < cap && arr[i].Ocupacion)
                for (int c = 0; c < celdas; ++c) arr[i].Ocupacion[c] = -1;
    };
    vaciar(Profes, NumProfes, MaxProfes);
    vaciar(Grupos, NumGrupos, MaxGrupos);
    vaciar(Aulas, NumAulas, MaxAulas);
}
