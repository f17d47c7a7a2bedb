/*
 * Fills the engine's global arrays with test records the way data entry does, and gives the engine
 * fixture its allocation and per-test reset. Each builder writes the next free slot and raises
 * that array's count. Lines and teachers' subjects look up earlier records by abbreviation, so
 * those records must be added first. CrearEscuelaColocada places sessions by hand, while the twin
 * helpers go through the engine's numbering, stacking and ring placement.
 */
#include "comun/escuela.h"

#include "motor/anillos.h"
#include "motor/busquedas.h"
#include "motor/pila.h"
#include "motor/reinicio.h"

#include <cstring>

namespace {

template <std::size_t N> void Copiar(char (&destino)[N], const char *origen)
{
    // Truncates to fit the array with its terminator; e.g. "ABCDEF" into char[5] keeps "ABCD".
    std::size_t n = strnlen(origen, N - 1);
    std::memcpy(destino, origen, n);
    destino[n] = '\0';
}

int BuscarEn(TRecurso *recursos, int &cuenta, const char *abrev)
{
    // PNumRecursos is pointed at the count of the array being searched before each lookup; SetUp
    // puts it back to null.
    PNumRecursos = &cuenta;
    return BuscarRecurso(recursos, abrev, -1);
}

TRecurso &NuevoRecurso(TRecurso *recursos, int &cuenta, const char *abrev)
{
    // ID is the slot and N the line number; e.g. the third teacher gets ID 2 and N 3.
    TRecurso &r = recursos[cuenta];
    r.ID = cuenta;
    r.N = cuenta + 1;
    Copiar(r.ABREV, abrev);
    ++cuenta;
    return r;
}

} // namespace

void PruebaMotor::SetUpTestSuite()
{
    // Allocates only while Sesiones is null, so the arrays are reserved once per program and again
    // only after being freed.
    if (!Sesiones) {
        ASSERT_EQ(ReservarMemoria(), 1);
    }
}

void PruebaMotor::SetUp()
{
    ReiniciarMotor();
    PNumRecursos = nullptr;
}

namespace escuela {

int NuevaAsignatura(const char *abrev, const char *nombre)
{
    TNomAsig &a = NomAsigs[NumNomAsig];
    a.ID = NumNomAsig;
    Copiar(a.NOMBRE, nombre);
    Copiar(a.ABREV, abrev);
    Copiar(a.ABREV8, abrev);
    a.COLORFONDO = 0xFFFFFF;
    return NumNomAsig++;
}

int NuevoGrupo(const char *abrev, const char *nivel, const char *curso, const char *grupo)
{
    TRecurso &g = NuevoRecurso(Grupos, NumGrupos, abrev);
    Copiar(g.TURNO, "M");
    Copiar(g.NIVEL, nivel);
    Copiar(g.CURSO, curso);
    Copiar(g.GRUPO, grupo);
    g.MAXALUM = 30;
    return g.ID;
}

int NuevoProfe(const char *abrev, const char *nombre)
{
    TRecurso &p = NuevoRecurso(Profes, NumProfes, abrev);
    Copiar(p.NOMBRE, nombre);
    p.MAXHDIA = MaxHorasProfDia;
    p.MINHDIA = MinHorasProfDia;
    return p.ID;
}

int NuevaAula(const char *abrev, const char *nombre, char edificio)
{
    TRecurso &a = NuevoRecurso(Aulas, NumAulas, abrev);
    Copiar(a.NOMBRE, nombre);
    a.EDIFICIO[0] = edificio;
    a.MAXALUM = 30;
    return a.ID;
}

int NuevaLinea(const char *asig, const char *grup, const char *prof, const char *aula,
               const char *horas, const char *sesi, short ncon)
{
    TLineaAsig &l = LineasAsig[NumLineasAsig];
    l.ID = NumLineasAsig;
    Copiar(l.ASIG, asig);
    Copiar(l.GRUP, grup);
    Copiar(l.PROF, prof);
    Copiar(l.AULA, aula);
    l.IdNomAsig = BuscarNomAsig(asig, -1);
    l.IdGrupo = BuscarEn(Grupos, NumGrupos, grup);
    // A teacher beginning with '*' or a room holding '*' means any and skips the lookup.
    l.IdProfe = prof[0] == '*' ? INDETERMINADO : BuscarEn(Profes, NumProfes, prof);
    l.IdAula = std::strchr(aula, '*') ? INDETERMINADO : BuscarEn(Aulas, NumAulas, aula);
    l.IdActiv = NINGUNO;
    Copiar(l.NHORAS, horas);
    Copiar(l.SESI, sesi);
    l.NALUM = 25;
    l.TIPO = 'T';
    l.NCON = ncon;
    l.NCONFLEX = NINGUNO;
    l.NIVELCON = NINGUNO;
    return NumLineasAsig++;
}

int NuevaAsigProf(const char *asig, const char *nivel, const char *curso,
                  std::initializer_list<std::pair<const char *, int>> profes)
{
    TAsigProf &a = AsigProfs[NumAsigProf];
    a.ID = NumAsigProf;
    Copiar(a.ASIG, asig);
    Copiar(a.NIVEL, nivel);
    Copiar(a.CURSO, curso);
    a.IdNomAsig = BuscarNomAsig(asig, -1);
    int i = 0;
    for (const auto &[abrev, grupos] : profes) {
        // Teachers past the tenth are dropped without notice.
        if (i == 10) break;
        Copiar(a.PR[i], abrev);
        a.IdProfes[i] = BuscarEn(Profes, NumProfes, abrev);
        a.NGR[i] = static_cast<signed char>(grupos);
        ++i;
    }
    return NumAsigProf++;
}

void CrearEscuela()
{
    NuevaAsignatura("MAT", "Matem\xE1ticas");
    NuevaAsignatura("LEN", "Lengua");
    NuevaAsignatura("ING", "Ingl\xE9s");
    NuevaAsignatura("EF", "Educaci\xF3n f\xEDsica");
    NuevoGrupo("1A", "ESO", "1", "A");
    NuevoGrupo("1B", "ESO", "1", "B");
    NuevoProfe("ANA", "Ana Ruiz");
    NuevoProfe("LUIS", "Luis Gil");
    NuevoProfe("EVA", "Eva Sanz");
    NuevaAula("AU1", "Aula 1");
    NuevaAula("AU2", "Aula 2");
    NuevaAula("GIM", "Gimnasio", 'B');
    NuevaLinea("MAT", "1A", "ANA", "AU1", "4", "211");
    NuevaLinea("MAT", "1B", "ANA", "AU2", "4", "1111");
    NuevaLinea("LEN", "1A", "LUIS", "AU1", "3", "111");
    NuevaLinea("LEN", "1B", "LUIS", "AU*", "3", "111");
    NuevaLinea("ING", "1A", "*", "AU2", "2", "11");
    NuevaLinea("EF", "1A", "EVA", "GIM", "2", "2", ConexionEF);
    NuevaLinea("ING", "1B", "LUIS", "AU2", "2", "2", ConexionEF);
    NuevaAsigProf("ING", "ESO", "1", {{"EVA", 1}, {"LUIS", 1}});
}

TSesion &SesionDeLinea(int k, int linea)
{
    TSesion &s = Sesiones[k];
    const TLineaAsig &l = LineasAsig[linea];
    s.Linea = linea;
    s.NomAsig = l.IdNomAsig;
    s.Grupo = l.IdGrupo;
    s.Profe = l.IdProfe;
    s.Aula = l.IdAula;
    return s;
}

void CrearEscuelaColocada()
{
    VaciarDatos();
    VaciarSolucion(1);
    // Cells are half hours, so a 6-hour day spans 12 cells.
    NumDias = 5;
    NumHoras = 6;
    for (int &c : Cortes) c = 0;
    NumTramos = 1;
    LimitesTramo[0] = 0;
    for (int i = 1; i < 10; ++i) LimitesTramo[i] = -1;
    CrearEscuela();
    struct Sesion {
        int linea, inicio, siguiente;
    } sesiones[] = {{0, 12, 0}, {2, 16, 1}, {5, 20, 3}, {6, 20, 2}};
    int k = 0;
    for (const Sesion &x : sesiones) {
        TSesion &s = SesionDeLinea(k, x.linea);
        s.NCON = LineasAsig[x.linea].NCON;
        s.Siguiente = x.siguiente;
        s.Longitud = 2;
        s.Inicio = x.inicio;
        // Each session writes its own index into its two cells of its group's, teacher's and
        // room's occupancy.
        for (int c = x.inicio; c < x.inicio + 2; ++c) {
            Grupos[s.Grupo].Ocupacion[c] = k;
            Profes[s.Profe].Ocupacion[c] = k;
            Aulas[s.Aula].Ocupacion[c] = k;
        }
        ++k;
    }
    // UltimaSesion is the last used index: 3 for the four sessions.
    UltimaSesion = k - 1;
    std::strcpy(ComentDatos, "Datos");
    std::strcpy(ComentSolucion, "Solucion");
}

Gemelas AnadirGemelas(const char *asig, const char *const grupos[3], const char *const profes[3],
                      const char *const aulas[3], short conexion, bool gemelasAntes)
{
    Gemelas g{};
    auto enConexion = [&](int i, const char *horas, const char *sesi, const char *sesicon) {
        const int l = NuevaLinea(asig, grupos[i], profes[i], aulas[i], horas, sesi, conexion);
        Copiar(LineasAsig[l].SESICON, sesicon);
        return l;
    };
    auto gemelas = [&] {
        g.gemela = NuevaLinea(asig, grupos[0], profes[0], aulas[0], "3", "111");
        g.segunda = enConexion(1, "1", "1", ".1");
    };
    // The order changes only which slots, and so which IDs, the lines get.
    if (gemelasAntes) gemelas();
    g.larga = NuevaLinea(asig, grupos[0], profes[0], aulas[0], "7", "21211");
    g.conex = enConexion(2, "2", "11", "11");
    g.primera = enConexion(1, "1", "1", "1");
    if (!gemelasAntes) gemelas();
    return g;
}

namespace {

// The ring of line l's `n`-th ring start in the stack, or -1.
int AnilloDeLinea(int l, int n)
{
    // Ring starts are the line's sessions at Posicion 0, taken in stack order; n counts down as
    // each one is passed.
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Sesiones[i].Linea == l && Sesiones[i].Posicion == 0 && n-- == 0) return i;
    return -1;
}

bool ColocarDesde(int s, int desde)
{
    // Steps two cells at a time, so only whole hours are tried; an s of -1 places nothing and
    // gives false.
    for (int c = desde; s >= 0 && c < CeldasEnUso(); c += 2)
        if (ColocarAnillo(s, c)) return true;
    return false;
}

} // namespace

bool ColocarGemelasEnParte(const Gemelas &g)
{
    // Flags the keys for rebuilding, then numbers and stacks; if either step fails the result is
    // false.
    RehacerClaves = 1;
    if (!Numerar() || !Apilar()) return false;
    const int celdasDia = NumHoras * 2;
    // Ring n of the long line searches from day n on; e.g. with 6 hours, ring 3 starts at cell 36.
    for (int n = 0; n < 5; ++n)
        if (!ColocarDesde(AnilloDeLinea(g.larga, n), n * celdasDia)) return false;
    // The first column's line is placed last, from cell 0; the twins' lines are never placed here.
    return ColocarDesde(AnilloDeLinea(g.primera, 0), 0);
}

} // namespace escuela
