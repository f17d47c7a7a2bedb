// Times one regeneration after a small edit of the data. Usage: bench_regenerar [seed] (2026 by
// default). Two data sets:
//   M   the generator's M school, its stack placed ring by ring at the first cell that takes it,
//       then the room of one line changed;
//   20k 5,000 lines of four one-hour sessions (20,000 sessions, the capacity) over 1,000 groups,
//       teachers and rooms, every session placed, then the teacher of one line changed;
//   20k+ the same, then the room of every line of a quarter of the groups changed.
// Each prints the time of Regenerar, the placed sessions before and after, and the result of the
// occupancy check.

#include "bench/escuela_sintetica.h"
#include "motor/anillos.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/regenerar.h"
#include "programa/serviciosprograma.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Reloj = std::chrono::steady_clock;

double Milisegundos(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

int Colocadas()
{
    int n = 0;
    for (int i = 0; i <= UltimaSesion; ++i)
        if (Colocada(Sesiones[i])) ++n;
    return n;
}

bool Apilada()
{
    VaciarSolucion(1);
    EsPonerTodas = 0;
    RehacerClaves = 1;
    return Numerar() && Apilar();
}

// Every ring at the first whole-hour cell that takes it, as a starting solution to carry over.
void ColocarPrimeraCelda()
{
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!LineaReal(s) || s.Inicio >= 0 || s.Posicion != 0) continue;
        for (int c = 0; c < CeldasEnUso(); c += 2)
            if (ColocarAnillo(i, c)) break;
    }
}

void Medir(const char *nombre)
{
    const int antes = Colocadas();
    const auto inicio = Reloj::now();
    const int res = Regenerar();
    const double ms = Milisegundos(inicio);
    const size_t fallos = ComprobarOcupacion().size();
    std::printf("%-4s %6d sesiones  regenerar %8.1f ms (%d)  colocadas %d -> %d  ocupacion %s\n", nombre,
                UltimaSesion + 1, ms, res, antes, Colocadas(), fallos ? "CON FALLOS" : "correcta");
}

void EscuelaM(std::uint64_t semilla)
{
    sintetica::CrearEscuela(semilla, sintetica::Tamano::M);
    if (!Apilada()) {
        std::printf("M    no se pudo apilar\n");
        return;
    }
    ColocarPrimeraCelda();
    for (int l = 0; l < NumLineasAsig; ++l) {
        TLineaAsig &la = LineasAsig[l];
        if (la.ID == NINGUNO || !EsValido(la.IdAula) || NumAulas < 2) continue;
        la.IdAula = (la.IdAula + 1) % NumAulas;
        std::snprintf(la.AULA, sizeof la.AULA, "%s", Aulas[la.IdAula].ABREV);
        break;
    }
    Medir("M");
}

void Copiar(char *destino, size_t tam, const char *texto)
{
    std::memset(destino, 0, tam);
    std::strncpy(destino, texto, tam - 1);
}

// 1,000 groups, each with its own teacher and room, and five lines of four sessions per group:
// each group's 20 sessions fall in 20 distinct hours of its week. False when it cannot be stacked.
bool CrearEscuela20k()
{
    VaciarSolucion(1);
    VaciarDatos();
    NumDias = 5;
    NumHoras = 6;
    char abrev[8];
    NomAsigs[0].ID = 0;
    Copiar(NomAsigs[0].ABREV, sizeof NomAsigs[0].ABREV, "MAT");
    NumNomAsig = 1;
    for (int i = 0; i < 1000; ++i) {
        for (TRecurso *arr : {Grupos, Profes, Aulas}) {
            arr[i].ID = i;
            arr[i].N = i + 1;
            std::snprintf(abrev, sizeof abrev, "%c%d", arr == Grupos ? 'G' : arr == Profes ? 'P' : 'A', i);
            Copiar(arr[i].ABREV, sizeof arr[i].ABREV, abrev);
            Copiar(arr[i].NOMBRE, sizeof arr[i].NOMBRE, abrev);
        }
    }
    NumGrupos = NumProfes = NumAulas = 1000;
    for (int l = 0; l < 5000; ++l) {
        TLineaAsig &la = LineasAsig[l];
        const int g = l % 1000;
        la.ID = l;
        la.IdNomAsig = 0;
        la.IdGrupo = la.IdProfe = la.IdAula = g;
        Copiar(la.ASIG, sizeof la.ASIG, "MAT");
        Copiar(la.GRUP, sizeof la.GRUP, Grupos[g].ABREV);
        Copiar(la.PROF, sizeof la.PROF, Profes[g].ABREV);
        Copiar(la.AULA, sizeof la.AULA, Aulas[g].ABREV);
        Copiar(la.NHORAS, sizeof la.NHORAS, "4");
        Copiar(la.SESI, sizeof la.SESI, "1111");
        la.NALUM = 25;
        la.TIPO = 'T';
    }
    NumLineasAsig = 5000;
    ComprobacionesActivas = 0;
    if (!Apilada()) {
        std::printf("20k  no se pudo apilar\n");
        return false;
    }
    ColocarPrimeraCelda();
    return true;
}

void Escuela20k()
{
    if (!CrearEscuela20k()) return;
    // The teacher of line 0 becomes that of group 1, whose week is as full as his own: the
    // carried-over sessions clash and the later rings give way.
    Copiar(LineasAsig[0].PROF, sizeof LineasAsig[0].PROF, Profes[1].ABREV);
    LineasAsig[0].IdProfe = 1;
    Medir("20k");
}

// The same data set after a large edit: every line of the first 250 groups takes the room of the
// group after it (pass 2 carries them over, the clash removal takes out the overlaps).
void Escuela20kGranEdicion()
{
    if (!CrearEscuela20k()) return;
    for (int l = 0; l < 5000; ++l) {
        TLineaAsig &la = LineasAsig[l];
        if (la.IdGrupo >= 250) continue;
        la.IdAula = la.IdGrupo + 1;
        Copiar(la.AULA, sizeof la.AULA, Aulas[la.IdAula].ABREV);
    }
    Medir("20k+");
}

} // namespace

int main(int argc, char **argv)
{
    ServiciosPrograma servicios;
    const std::uint64_t semilla = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2026;
    if (!ReservarMemoria()) return 1;
    EscuelaM(semilla);
    Escuela20k();
    Escuela20kGranEdicion();
    LiberarArraysTrabajo();
    LiberarMemoria();
    return 0;
}
