/*
 * Computes timetable figures from each resource's Ocupacion array, in half-hour cells; day d takes
 * cells d·2·NumHoras onward. EstadisticasHorario counts placed cells, and counts gaps and span per
 * part of the day between the cuts. FilaInfoProf combines those figures with CargaDiaProfe into
 * hours by halving them. The two Anadir functions Append a row, fill it and Post it. A cell counts
 * as occupied when it holds a value of 0 or more.
 */
#include "soluciones/estadisticas.h"

#include "motor/mascaras.h"
#include "motor/traducir.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "soluciones/vista.h"

#include <algorithm>

namespace {

// The kind HorasClase takes for an array: 1 groups, 2 teachers, 3 rooms, 0 another.
unsigned char TipoRecursos(const TRecurso *r)
{
    // Matched by pointer identity, so a pointer into the middle of an array gives 0.
    if (!r) return 0;
    if (r == Grupos) return 1;
    if (r == Profes) return 2;
    if (r == Aulas) return 3;
    return 0;
}

// Whether half-hour cell j of a day starts or ends a part of the day: the day's edges and the
// hours after which a cut falls (a cut of 0 or at the day's end adds nothing).
bool CortaAntes(int j)
{
    // With NumHoras 6 and a cut at 3, cell 6 starts a new part; cuts of 0 or 6 are ignored.
    if (j == 0) return true;
    for (int c : Cortes)
        if (c > 0 && c < NumHoras && j == 2 * c) return true;
    return false;
}
// The day's last cell, or the cell just before a part starts: with a cut at 3, j = 5 ends a part.
bool CortaDespues(int j) { return j + 1 == 2 * NumHoras || CortaAntes(j + 1); }

bool SlotEnUso(const TRecurso *r, int i)
{
    // The slot also needs a non-null occupancy array.
    return r && i >= 0 && i < CuentaRecursos(r) && r[i].ID != NINGUNO && r[i].Ocupacion;
}

} // namespace

void EstadisticasHorario(const TRecurso *recursos, int i, int &permanencia, int &huecos,
                         int &sinPoner, int &puestas)
{
    if (!SlotEnUso(recursos, i)) return;
    // Zeroed only for a slot in use; an early return leaves the caller's values.
    permanencia = huecos = sinPoner = puestas = 0;
    const int *ocupacion = recursos[i].Ocupacion;
    const int celdasDia = 2 * NumHoras;
    for (int d = 0; d < NumDias; ++d) {
        // The sentinels are reset at each part's start, so a gap between two parts is never
        // counted.
        int primera = celdasDia + 1, ultima = -1, ocupadas = 0;
        for (int j = 0; j < celdasDia; ++j) {
            if (CortaAntes(j)) {
                ocupadas = 0;
                ultima = -1;
                primera = celdasDia + 1;
            }
            if (ocupacion[d * celdasDia + j] >= 0) {
                primera = std::min(primera, j);
                ultima = std::max(ultima, j);
                ++ocupadas;
                ++puestas;
            }
            if (CortaDespues(j) && ultima >= 0) {
                // Span minus occupied cells. Occupied cells 1 and 4 of a part give span 4,
                // permanence 4 and gaps 2.
                huecos += ultima - primera + 1 - ocupadas;
                permanencia += ultima - primera + 1;
            }
        }
    }
    const unsigned char tipo = TipoRecursos(recursos);
    // Class time minus the placed cells, floored at 0.
    if (tipo) sinPoner = std::max(0, HorasClase(tipo, i) - puestas);
}

int CargaDiaProfe(int i, int d)
{
    if (!SlotEnUso(Profes, i) || d < 0 || d >= NumDias) return 0;
    const int celdasDia = 2 * NumHoras;
    int carga = 0;
    for (int j = 0; j < celdasDia; ++j) {
        const int s = Profes[i].Ocupacion[d * celdasDia + j];
        // Cells holding an index beyond UltimaSesion, or a 'G' session, add no load.
        if (s >= 0 && s <= UltimaSesion && Sesiones[s].TIPO != 'G') ++carga;
    }
    return carga;
}

TFilaInfoProf FilaInfoProf(int i)
{
    TFilaInfoProf f;
    if (!SlotEnUso(Profes, i)) return f;
    const TRecurso &p = Profes[i];
    f.NUM = i + 1;
    f.PROF = p.ABREV;
    f.NOMPROF = p.NOMBRE;
    int permanencia = 0, huecos = 0, sinPoner = 0, puestas = 0;
    EstadisticasHorario(Profes, i, permanencia, huecos, sinPoner, puestas);
    // Half-hour cells become hours.
    f.PUESTAS = puestas * 0.5;
    f.SINPONER = sinPoner * 0.5;
    f.HUECOS = huecos * 0.5;
    f.PERMANEN = permanencia * 0.5;
    // Week hours minus permanence in hours, where integer division drops an odd half hour: 30 -
    // 15/2 = 23.
    f.HDISPEXT = NumDias * NumHoras - permanencia / 2;
    // The load is in cells, so the limits below are doubled.
    int mayor = 0, menor = 100;
    for (int d = 0; d < NumDias; ++d) {
        const int carga = CargaDiaProfe(i, d);
        mayor = std::max(mayor, carga);
        menor = std::min(menor, carga);
    }
    char si[TamBufferMensaje], no[TamBufferMensaje];
    Traducir("SSi", "Si", si);
    Traducir("SNo", "No", no);
    f.MAXMIN = std::string(mayor <= MaxHorasProfDia * 2 ? si : no) + " / " +
               (menor >= MinHorasProfDia * 2 ? si : no);
    return f;
}

bool HoraLibreProfe(int i, int d, int k)
{
    if (!SlotEnUso(Profes, i) || d < 0 || d >= NumDias || k < 0 || k >= NumHoras) return false;
    // Hour k covers cells 2k and 2k+1 of the day; both must be free.
    const int c = d * NumHoras * 2 + 2 * k;
    return Profes[i].Ocupacion[c] < 0 && Profes[i].Ocupacion[c + 1] < 0;
}

std::string CampoProfDisp(int d, int k)
{
    // Field hours count from 1.
    return campo::DiaHora(d, k + 1);
}

void AnadirFilaInfoProf(TTabla &tabla, int i)
{
    const TFilaInfoProf f = FilaInfoProf(i);
    tabla.Append();
    tabla.FieldByName(campo::NUM)->SetAsInteger(f.NUM);
    tabla.FieldByName(campo::PROF)->SetAsString(f.PROF);
    tabla.FieldByName(campo::NOMPROF)->SetAsString(f.NOMPROF);
    tabla.FieldByName(campo::PUESTAS)->SetAsFloat(f.PUESTAS);
    tabla.FieldByName(campo::SINPONER)->SetAsFloat(f.SINPONER);
    tabla.FieldByName(campo::HUECOS)->SetAsFloat(f.HUECOS);
    tabla.FieldByName(campo::PERMANEN)->SetAsFloat(f.PERMANEN);
    tabla.FieldByName(campo::HDISPEXT)->SetAsFloat(f.HDISPEXT);
    tabla.FieldByName(campo::MAXMIN)->SetAsString(f.MAXMIN);
    tabla.Post();
}

void AnadirFilaProfDisp(TTabla &tabla, int i)
{
    const TRecurso &p = Profes[i];
    tabla.Append();
    tabla.FieldByName(campo::NUM)->SetAsInteger(i + 1);
    tabla.FieldByName(campo::PROF)->SetAsString(p.ABREV);
    tabla.FieldByName(campo::NOMPROF)->SetAsString(p.NOMBRE);
    // At most 7 days and 20 hours are written, whatever NumDias and NumHoras hold.
    for (int d = 0; d < NumDias && d < 7; ++d)
        for (int k = 0; k < NumHoras && k < 20; ++k)
            tabla.FieldByName(CampoProfDisp(d, k))->SetAsString(HoraLibreProfe(i, d, k) ? "D" : "");
    tabla.Post();
}
