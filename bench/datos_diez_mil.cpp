/*
 * Fills the engine's arrays with a fixed data set, with no random draws. It empties them, fills
 * the subjects, groups, teachers and rooms, then writes 10,000 lines that name them both by index
 * and by abbreviation.
 */
#include "datos_diez_mil.h"

#include "motor/modelo.h"

#include <cstring>
#include <string>

namespace {

// Zero-fills the field, then copies at most N-1 characters, so a longer text is cut and the field
// still ends in a zero.
template <std::size_t N> void Poner(char (&campo)[N], const std::string &t)
{
    std::memset(campo, 0, N);
    std::strncpy(campo, t.c_str(), N - 1);
}

void Recurso(TRecurso *r, int i, const std::string &abrev)
{
    r[i].ID = i;
    r[i].N = i + 1;
    Poner(r[i].ABREV, abrev);
    std::memset(r[i].Cuadro, '.', sizeof r[i].Cuadro);
}

} // namespace

// 40 subjects, 200 groups, 400 teachers, 200 rooms and 10,000 lines of two hours.
void LlenarDiezMilLineas()
{
    VaciarDatos();
    for (int a = 0; a < 40; ++a) {
        NomAsigs[a].ID = a;
        Poner(NomAsigs[a].ABREV, "A" + std::to_string(a));
        Poner(NomAsigs[a].NOMBRE, "Asignatura " + std::to_string(a));
        NomAsigs[a].POND = 3;
    }
    NumNomAsig = 40;
    for (int g = 0; g < 200; ++g) Recurso(Grupos, g, "G" + std::to_string(g));
    for (int p = 0; p < 400; ++p) Recurso(Profes, p, "P" + std::to_string(p));
    for (int r = 0; r < 200; ++r) Recurso(Aulas, r, "R" + std::to_string(r));
    NumGrupos = 200;
    NumProfes = 400;
    NumAulas = 200;
    for (int l = 0; l < 10000; ++l) {
        TLineaAsig &x = LineasAsig[l];
        x.ID = l;
        const int a = (l * 7) % 40, g = l % 200, p = (l * 13) % 400, r = (l * 3) % 200;
        // Copies abbreviations from the records filled above, so those loops must run first.
        Poner(x.ASIG, NomAsigs[a].ABREV);
        Poner(x.GRUP, Grupos[g].ABREV);
        Poner(x.PROF, Profes[p].ABREV);
        Poner(x.AULA, Aulas[r].ABREV);
        x.IdNomAsig = a, x.IdGrupo = g, x.IdProfe = p, x.IdAula = r, x.IdActiv = NINGUNO;
        Poner(x.NHORAS, "2");
        Poner(x.SESI, "11");
        x.NCON = x.NCONFLEX = x.NIVELCON = NINGUNO;
    }
    NumLineasAsig = 10000;
}

