/*
 * Defines the engine's global store: the record arrays, their counts, the general parameters with
 * their starting values, and the helpers that allocate, free and empty them. ReservarMemoria
 * allocates every array at once or none, then leaves an empty data set and an empty solution.
 * VaciarDatos resets the data records to sentinel IDs. VaciarSolucion resets sessions, occupancy
 * grids and optionally free texts, and bumps EpocaSesiones. The accessors, the effective-resource
 * lookups and CabezaAnillo only read the arrays, which must already be allocated.
 */
#include "motor/modelo.h"

#include "motor/anillos.h"
#include "motor/cachebusqueda.h"
#include "motor/reinicio.h"

#include <cstring>
#include <new>

// Every pointer stays null until ReservarMemoria; LiberarMemoria nulls them again, so a null
// pointer means "not allocated".
TNomAsig *NomAsigs = nullptr;
TRecurso *Grupos = nullptr;
TRecurso *Profes = nullptr;
TRecurso *Aulas = nullptr;
TLineaAsig *LineasAsig = nullptr;
TAuxLineaAsig *AuxLineasAsig = nullptr;
TAsigProf *AsigProfs = nullptr;
TAsigDepart *AsigDeparts = nullptr;
TSesion *Sesiones = nullptr;
TTextoLibre *TextosLibres = nullptr;
TBloqueConex *BloquesConex = nullptr;
TBloqueConex *BloquesConexPrevios = nullptr;
TTextoRecurso *TextosRecurso = nullptr;
char *ComentDatos = nullptr;
char *ComentSolucion = nullptr;
char *BufTextoRecurso = nullptr;

// VaciarDatos zeroes these counts together with the records they count.
int NumNomAsig = 0, NumGrupos = 0, NumProfes = 0, NumAulas = 0, NumLineasAsig = 0;
int NumAsigProf = 0, NumAsigDepart = 0;
int UltimaSesion = 0;
int NumTextosLibres = 0;

int ColoresConex[NumColoresConex];

int NumDias = 5, NumHoras = 6;
int Cortes[6] = {0, 0, 0, 0, 0, 0};
int MaxHorasProfDia = 5, MinHorasProfDia = 2;
int UsarMediasHoras = 0, UsarVistaPrGrAs = 0, UsarProfIndeterminado = 0, UsarAulaIndeterminada = 0;
int UsarConexFlexibles = 0, UsarMacrosPref = 0, ImpedirCambiarNombres = 0;
int SesionesMitadHora = 0;
int NumTramos = 1;
int LimitesTramo[10] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};

char FirmaArchivo[36] = "DOVIRA-VL.00E";
int PesoHuecos = 50, PesoProhib = 20, PesoPrefer = 10, PesoPonder = 5, PesoAlter = 50;
int FilaNomAsig[MaxNomAsig];
int FilaProf[MaxProfes];
int FilaGrup[MaxGrupos];
int FilaAula[MaxAulas];
int FilaAsigProf[MaxAsigProf];

int SesionActual = -1, SesionEditada = -1, TextoActual = -1, TextoEditado = -1;
int DatosModificados = 0, SolucModificada = 0, DatosCargados = 0, HaySolucion = 0;
unsigned EpocaSesiones = 0;
int SesionesActualizadas = 0, HayErrores = 0, ComprobacionesActivas = 1;
int ReorganizarAutomat = 0, Sincronizar = 1;
unsigned char RehacerClaves = 1;
unsigned char EsPonerTodas = 1;
ModoGeneracion ModoGen = ModoGeneracion::Ninguno;

namespace {

struct NombreDeModo {
    ModoGeneracion modo;
    const char *nombre;
};
// Both lookups below scan this table linearly. Ninguno has no entry, so it maps to "" and any
// unknown name maps back to Ninguno.
constexpr NombreDeModo NombresModos[] = {
    {ModoGeneracion::PonerTodas, "PonerTodas"},       {ModoGeneracion::PonerNoColocadas, "PonerNoColocadas"},
    {ModoGeneracion::PonerEditada, "PonerEditada"},   {ModoGeneracion::PonerDesplazadas, "PonerDesplazadas"},
    {ModoGeneracion::MoverNoCondic, "MoverNoCondic"}, {ModoGeneracion::MoverMarcadas, "MoverMarcadas"},
    {ModoGeneracion::MoverEditada, "MoverEditada"},
};

} // namespace

const char *NombreModo(ModoGeneracion modo)
{
    for (const NombreDeModo &n : NombresModos)
        if (n.modo == modo) return n.nombre;
    return "";
}

ModoGeneracion ModoDeNombre(std::string_view nombre)
{
    for (const NombreDeModo &n : NombresModos)
        if (nombre == n.nombre) return n.modo;
    return ModoGeneracion::Ninguno;
}

bool EsModoMover(ModoGeneracion modo)
{
    return modo == ModoGeneracion::MoverNoCondic || modo == ModoGeneracion::MoverMarcadas ||
           modo == ModoGeneracion::MoverEditada;
}

namespace {

// Exactly NumColoresConex entries; VaciarDatos copies them into ColoresConex, which ColorConex
// then reads.
constexpr int ColoresConexPorDefecto[NumColoresConex] = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080,
    0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF,
    0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF,
    0xFF00FF, 0xFF40FF, 0xFF80FF,
};

// VaciarDatos resets only the first MaxGrupos + MaxProfes + MaxAulas entries; the two extra keep
// the zeroes Reservar wrote.
constexpr int NumTextosRecurso = MaxGrupos + MaxProfes + MaxAulas + 2;

// Returns null instead of throwing when allocation fails. Otherwise every byte of the n records is
// zeroed, so callers start from all-zero fields.
template <typename T> T *Reservar(int n)
{
    T *p = new (std::nothrow) T[n];
    if (p) std::memset(static_cast<void *>(p), 0, sizeof(T) * n);
    return p;
}

// Nulls the caller's pointer after delete[]; a repeated call deletes null, which does nothing.
template <typename T> void Liberar(T *&p)
{
    delete[] p;
    p = nullptr;
}

// Allocates a resource array with a 280-cell occupancy for every slot.
bool ReservarRecursos(TRecurso *&arr, int cap)
{
    // On a failure part-way through, the array and the grids already made stay allocated. The
    // remaining slots hold null grids from Reservar's zeroing, so LiberarRecursos over the full
    // capacity still frees exactly what exists.
    arr = Reservar<TRecurso>(cap);
    if (!arr) return false;
    for (int i = 0; i < cap; ++i) {
        arr[i].Ocupacion = Reservar<int>(NumCeldasSemana);
        if (!arr[i].Ocupacion) return false;
    }
    return true;
}

void LiberarRecursos(TRecurso *&arr, int cap)
{
    if (!arr) return;
    for (int i = 0; i < cap; ++i) Liberar(arr[i].Ocupacion);
    Liberar(arr);
}

// Empties each slot while keeping its occupancy buffer: ID becomes NINGUNO, every Cuadro mark
// becomes '.', and every occupancy cell becomes -1 (free).
void VaciarRecursos(TRecurso *arr, int cap)
{
    if (!arr) return;
    for (int i = 0; i < cap; ++i) {
        TRecurso &r = arr[i];
        int *ocup = r.Ocupacion;
        // The memset would wipe Ocupacion too, so the pointer is saved first and put back after.
        std::memset(static_cast<void *>(&r), 0, sizeof r);
        r.Ocupacion = ocup;
        r.ID = NINGUNO;
        std::memset(r.Cuadro, '.', sizeof r.Cuadro);
        if (ocup)
            for (int c = 0; c < NumCeldasSemana; ++c) ocup[c] = -1;
    }
}

// Clears placements only; names, limits and marks of the resources are left as they are.
void VaciarOcupaciones(TRecurso *arr, int cap)
{
    if (!arr) return;
    for (int i = 0; i < cap; ++i)
        if (arr[i].Ocupacion)
            for (int c = 0; c < NumCeldasSemana; ++c) arr[i].Ocupacion[c] = -1;
}

// A slot of a resource array that is valid and in use.
bool EnUso(const TRecurso *arr, int cap, int id)
{
    // EsValido rejects negatives and both sentinels before indexing. For example, INDETERMINADO
    // (29998) fails there, and id 1500 with cap 1000 fails the bound.
    return EsValido(id) && id < cap && arr && arr[id].ID != NINGUNO;
}

} // namespace

// Wraps around the palette: n = 25 takes entry 25 % 23 = 2.
int ColorConex(int n)
{
    return ColoresConex[n % NumColoresConex];
}

// These accessors also return null while their array is unallocated. AuxLineasAsig, for instance,
// is not allocated by ReservarMemoria.
TLineaAsig *LineaAsig(int i) { return LineasAsig && i < MaxLineasAsig ? &LineasAsig[i] : nullptr; }
TSesion *Sesion(int i) { return Sesiones && i < MaxSesiones ? &Sesiones[i] : nullptr; }
TAuxLineaAsig *AuxLineaAsig(int i)
{
    return AuxLineasAsig && i < MaxLineasAsig ? &AuxLineasAsig[i] : nullptr;
}
TTextoLibre *TextoLibre(int i)
{
    return TextosLibres && i < MaxTextosLibres ? &TextosLibres[i] : nullptr;
}

// fila may equal NumFilas (the extra row), while columna must be below NumColumnas. With NumFilas
// 2 and NumColumnas 3, cell (2, 1) is index 2*3+1 = 7.
TCeldaConex *CeldaConex(int n, int fila, int columna)
{
    TBloqueConex &b = BloquesConex[n];
    if (!b.Celdas || fila > b.NumFilas || columna >= b.NumColumnas) return nullptr;
    return &b.Celdas[fila * b.NumColumnas + columna];
}

namespace {

// Walks the ring and keeps the real-line member with the smallest Desplazamiento + Posicion; on a
// tie the first one visited wins. Members (3,0), (0,1), (0,0) give sums 3, 1, 0, so the third is
// chosen. If no member has a real line, i itself is returned.
int CabezaAnilloFresca(int i)
{
    int mejor = i;
    int minimo = 1000;
    RecorrerAnillo(i, [&](int k) {
        const TSesion &s = Sesiones[k];
        if (!LineaReal(s)) return;
        const int suma = s.Desplazamiento + s.Posicion;
        if (suma < minimo) {
            minimo = suma;
            mejor = k;
        }
    });
    return mejor;
}

} // namespace

int CabezaAnillo(int i)
{
    // Within a sweep of the search the rings do not change: each head is computed once.
    if (BarridoCachesAbierto() && i >= 0 && i < MaxSesiones) return CabezaAnilloGuardada(i, CabezaAnilloFresca);
    return CabezaAnilloFresca(i);
}

// Each row's scan starts at the best column found so far, so the result is the maximum over rows.
// For example, a line at column 1 in row 0 gives 2; row 1 then scans from column 2, and a line at
// column 4 gives 5.
int ColumnasUsadas(const TBloqueConex &b)
{
    if (!b.Celdas) return 0;
    int usadas = 0;
    for (int fila = 0; fila < b.NumFilas; ++fila)
        for (int col = usadas; col < b.NumColumnas; ++col)
            if (LineaReal(b.Celdas[fila * b.NumColumnas + col])) usadas = col + 1;
    return usadas;
}

int GrupoEfectivo(const TSesion &s)
{
    // The reassigned group wins even when the session's own group is valid. Groups have no
    // chosen-one fallback.
    if (EnUso(Grupos, MaxGrupos, s.GrupoReasig)) return s.GrupoReasig;
    if (EnUso(Grupos, MaxGrupos, s.Grupo)) return s.Grupo;
    return NINGUNO;
}

int ProfeEfectivo(const TSesion &s)
{
    if (EnUso(Profes, MaxProfes, s.ProfeReasig)) return s.ProfeReasig;
    if (EnUso(Profes, MaxProfes, s.Profe)) return s.Profe;
    if (EnUso(Profes, MaxProfes, s.ProfeElegido)) return s.ProfeElegido;
    return NINGUNO;
}

int AulaEfectivaEnUso(const TSesion &s)
{
    if (EnUso(Aulas, MaxAulas, s.AulaReasig)) return s.AulaReasig;
    if (EnUso(Aulas, MaxAulas, s.Aula)) return s.Aula;
    if (EnUso(Aulas, MaxAulas, s.AulaElegida)) return s.AulaElegida;
    return NINGUNO;
}

// The && chain stops at the first failed allocation. Pointers it never reached are still null from
// the LiberarMemoria call above, so the cleanup below frees only what was allocated. AuxLineasAsig
// is not reserved here.
int ReservarMemoria()
{
    // A second reservation releases the first rather than losing it.
    LiberarMemoria();

    bool bien = (LineasAsig = Reservar<TLineaAsig>(MaxLineasAsig + RegistrosExtra)) &&
                (Sesiones = Reservar<TSesion>(MaxSesiones + RegistrosExtra)) &&
                (AsigProfs = Reservar<TAsigProf>(MaxAsigProf + RegistrosExtra)) &&
                (AsigDeparts = Reservar<TAsigDepart>(MaxAsigDepart + RegistrosExtra)) &&
                (NomAsigs = Reservar<TNomAsig>(MaxNomAsig + RegistrosExtra)) &&
                ReservarRecursos(Profes, MaxProfes) && ReservarRecursos(Grupos, MaxGrupos) &&
                ReservarRecursos(Aulas, MaxAulas) &&
                (TextosLibres = Reservar<TTextoLibre>(MaxTextosLibres)) &&
                (ComentSolucion = Reservar<char>(1200)) && (ComentDatos = Reservar<char>(1200)) &&
                (BufTextoRecurso = Reservar<char>(300)) &&
                (BloquesConex = Reservar<TBloqueConex>(MaxConex)) &&
                (BloquesConexPrevios = Reservar<TBloqueConex>(MaxConex)) &&
                (TextosRecurso = Reservar<TTextoRecurso>(NumTextosRecurso));
    if (!bien) {
        LiberarMemoria();
        return 0;
    }
    ReiniciarParametrosGenerales();
    // An empty data set with an empty solution: every session and free text marked unused, so
    // that the store is one the data-set file can hold from the start.
    VaciarDatos();
    VaciarSolucion(1);
    return 1;
}

// Each release nulls its pointer, so this can run after a partial ReservarMemoria or twice in a
// row.
void LiberarMemoria()
{
    Liberar(LineasAsig);
    Liberar(Sesiones);
    Liberar(AsigProfs);
    Liberar(AsigDeparts);
    Liberar(NomAsigs);
    LiberarRecursos(Profes, MaxProfes);
    LiberarRecursos(Grupos, MaxGrupos);
    LiberarRecursos(Aulas, MaxAulas);
    Liberar(TextosLibres);
    Liberar(ComentSolucion);
    Liberar(ComentDatos);
    Liberar(BufTextoRecurso);
    Liberar(TextosRecurso);
    // The grids and line lists inside each connection entry must be freed before the entry arrays
    // themselves, or they could no longer be reached. The null checks cover entry arrays that were
    // never allocated.
    for (int n = 0; n < MaxConex; ++n) {
        if (BloquesConex) LiberarBloqueConex(BloquesConex[n]);
        if (BloquesConexPrevios) LiberarBloqueConex(BloquesConexPrevios[n]);
    }
    Liberar(BloquesConex);
    Liberar(BloquesConexPrevios);
    Liberar(AuxLineasAsig);
}

// Both pointers end up null, which lets VaciarDatos zero the entry afterwards without losing
// memory.
void LiberarBloqueConex(TBloqueConex &b)
{
    Liberar(b.Lineas);
    Liberar(b.Celdas);
}

// Requires the arrays to be allocated, since it indexes them without null checks. Sessions and
// occupancy grids are left untouched; emptying the solution is VaciarSolucion's job.
void VaciarDatos()
{
    for (int i = 0; i < MaxNomAsig; ++i) {
        std::memset(static_cast<void *>(&NomAsigs[i]), 0, sizeof(TNomAsig));
        NomAsigs[i].ID = NINGUNO;
    }
    VaciarRecursos(Profes, MaxProfes);
    VaciarRecursos(Grupos, MaxGrupos);
    VaciarRecursos(Aulas, MaxAulas);
    for (int i = 0; i < MaxAsigProf; ++i) {
        TAsigProf &a = AsigProfs[i];
        std::memset(static_cast<void *>(&a), 0, sizeof a);
        a.ID = a.IdNomAsig = NINGUNO;
        for (int &p : a.IdProfes) p = NINGUNO;
    }
    for (int i = 0; i < MaxAsigDepart; ++i) {
        TAsigDepart &a = AsigDeparts[i];
        std::memset(static_cast<void *>(&a), 0, sizeof a);
        a.ID = a.IdNomAsig = NINGUNO;
        for (int &p : a.IdProfes) p = NINGUNO;
    }
    for (int i = 0; i < MaxLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        std::memset(static_cast<void *>(&l), 0, sizeof l);
        l.ID = l.IdNomAsig = l.IdGrupo = l.IdProfe = l.IdAula = l.IdActiv = NINGUNO;
        l.NCON = l.NCONFLEX = l.NIVELCON = NINGUNO;
    }
    std::memset(ComentDatos, 0, 1200);
    std::memset(ComentSolucion, 0, 1200);
    for (int i = 0; i < MaxGrupos + MaxProfes + MaxAulas; ++i) {
        std::memset(static_cast<void *>(&TextosRecurso[i]), 0, sizeof(TTextoRecurso));
        TextosRecurso[i].ID = NINGUNO;
    }
    for (int i = 0; i < NumColoresConex; ++i) ColoresConex[i] = ColoresConexPorDefecto[i];
    // Each connection entry's previous grid is freed, then the entry restarts with palette colour
    // ColorConex(n), so entry 30 gets entry 7 of the palette, with fill style 5.
    for (int n = 0; n < MaxConex; ++n) {
        LiberarBloqueConex(BloquesConex[n]);
        LiberarBloqueConex(BloquesConexPrevios[n]);
        std::memset(static_cast<void *>(&BloquesConex[n]), 0, sizeof(TBloqueConex));
        BloquesConex[n].COLORFONDO = ColorConex(n);
        BloquesConex[n].ESTILOFOND = 5;
        BloquesConex[n].COLORFUENT = 0;
    }
    NumTextosLibres = NumAulas = NumProfes = NumGrupos = 0;
    NumAsigProf = NumLineasAsig = NumNomAsig = NumAsigDepart = 0;
}

// The epoch is bumped first, so any session index kept elsewhere is seen as stale. Free texts are
// cleared only when vaciarTextos is exactly 1; a value of 0 or 2 keeps them.
void VaciarSolucion(int vaciarTextos)
{
    ++EpocaSesiones;
    VaciarOcupaciones(Profes, MaxProfes);
    VaciarOcupaciones(Grupos, MaxGrupos);
    VaciarOcupaciones(Aulas, MaxAulas);
    for (int i = 0; i < MaxSesiones; ++i) {
        TSesion &s = Sesiones[i];
        std::memset(static_cast<void *>(&s), 0, sizeof s);
        s.Linea = s.NomAsig = s.Grupo = s.Profe = s.ProfeElegido = s.ProfeElegidoPrevio = NINGUNO;
        s.Aula = s.AulaElegida = s.AulaElegidaPrevia = NINGUNO;
        s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
        s.NCON = s.NCONFLEX = s.NIVELCON = NINGUNO;
        // 255 is the largest value an unsigned char holds.
        s.Fila = s.Columna = 255;
        s.Posicion = 0;
        s.Tamano = 1;
        s.Bloque = NINGUNO;
    }
    UltimaSesion = 0;
    for (int i = 0; i < MaxAsigProf; ++i)
        std::memset(AsigProfs[i].GruposDados, 0, sizeof AsigProfs[i].GruposDados);
    if (vaciarTextos == 1) {
        for (int i = 0; i < MaxTextosLibres; ++i) {
            TTextoLibre &t = TextosLibres[i];
            std::memset(static_cast<void *>(&t), 0, sizeof t);
            t.Profe = t.Grupo = t.Aula = NINGUNO;
            t.Inicio = -1;
        }
    }
    // Does nothing while AuxLineasAsig is unallocated.
    VaciarAuxLineasAsig();
    SesionActual = SesionEditada = TextoActual = TextoEditado = -1;
}

void VaciarAuxLineasAsig()
{
    if (AuxLineasAsig)
        std::memset(static_cast<void *>(AuxLineasAsig), 0, sizeof(TAuxLineaAsig) * MaxLineasAsig);
}

// State of the connection analysis. The functions in this file keep only their initial values and
// never change them.
signed char LineasPorConex[MaxConex];
int ConexRedistribuir = NINGUNO;
int ContadorBloques = -1;
int EstadoAnalisisConex[10];
int ColumnasMovibles[NumCeldasSemana];
