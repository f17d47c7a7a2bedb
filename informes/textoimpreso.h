#pragma once
// The text of one line of a printed timetable cell, decided without a window: both timetable
// reports walk the ring of the session in a half-hour and ask, member by member, what the next
// line of the cell shows. The report lays the answer onto its labels and box. Texts are cp1252;
// colours are 0x00BBGGRR.

#include "motor/modelo.h"
#include "principal/config.h"
#include "soluciones/codigoscelda.h"

#include <array>
#include <string>

// Which report asks: every timetable in one grid, or one timetable per page.
enum class InformeHorarios { Todos, Uno };

constexpr int ColorBlanco = 0xFFFFFF;
constexpr int ColorNegro = 0x000000;

// What a line shows. The caller starts each cell from a fresh value (nothing shown).
struct TLineaImpresa {
    struct Caja {
        bool Visible = false;
        int Color = ColorBlanco;
        int Estilo = 0;            // fill style 0 to 7, 0 solid
    } caja;
    struct Texto {
        bool Visible = false;
        std::string Texto;
        int Color = ColorNegro;    // font colour
        bool FondoBlanco = false;  // the label's own background painted white
    };
    std::array<Texto, MaxElementosCelda> textos;  // one per layout slot
};

// The cell being filled.
struct TCeldaImpresa {
    InformeHorarios informe = InformeHorarios::Todos;
    const TRecurso *recursos = nullptr;   // Profes, Grupos or Aulas: what the report prints
    int entidad = -1;                     // the printed entity's slot
    const TConfHorario *conf = nullptr;   // the view's settings
    int dia = 0;
    int linea = 0;                        // line of the cell to fill
    int franja = 0;                       // half-hour of the day (row of FilasHoras)
    int L1 = 0;                           // first line of the cell's lower half
    // One report of one timetable only: the entity's sessions in each half-hour of the day
    // (2 x NumHoras entries), for the length of a session.
    const int *ocupacionDia = nullptr;
};

// Results of TextoCeldaImpresa.
constexpr int LineaLlena = 1;      // the line was filled with the session
constexpr int LineaDeOtro = -1;    // the session belongs to another entity; the line stays free
constexpr int LineaParar = -2;     // stop walking the ring

// Fills `linea` for `sesion` (or -1: the empty cell, its marks) in the cell described.
int TextoCeldaImpresa(int sesion, const TCeldaImpresa &c, TLineaImpresa &linea);
