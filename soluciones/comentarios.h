#pragma once
// The comments page of the solution frames, without a window: the private comment on the whole
// solution (ComentSolucion) and the individual comments of groups, teachers and rooms
// (TextosRecurso), which the user writes once and applies to every timetable of the view's kind
// whose abbreviation fits a pattern. Texts are cp1252 with lines split by '\n', as a memo holds
// them; the stores keep CR LF.

#include <string>
#include <string_view>

struct TRecurso;

// The most the stores keep: the solution's comment and one individual comment (its buffer holds
// 300 bytes with the terminating NUL).
inline constexpr int MaxComentarioSolucion = 1190;
inline constexpr int MaxComentarioRecurso = 299;

// What the page shows when it opens.
struct TComentarios {
    std::string solucion;     // the solution's comment
    std::string individual;   // the comment of the view's current timetable ("" none)
    std::string aplicar;      // that timetable's abbreviation, the pattern offered
};

// Reads the comments for the page. Every teacher, group and room comment is read once on the
// way, which drops duplicate records of a resource, so the store is tidied at every opening.
// `recursos` is the array of the timetable view shown last (Grupos, Profes or Aulas) and
// `actual` its current slot.
TComentarios LeerComentarios(const TRecurso *recursos, int actual);

// Stores the page's texts: the solution's comment (cut to MaxComentarioSolucion), and the
// individual comment (cut to MaxComentarioRecurso) for every slot of `recursos` whose
// abbreviation fits the pattern's first four characters (CoincideComodin, case counts: "1*"
// begins with 1, "*B" holds B, "*" every one). An empty individual comment stores nothing, so
// the resources keep theirs. When a stored text changes, DatosModificados is set so that the
// program asks to save; answers whether anything changed.
bool GuardarComentarios(const TRecurso *recursos, std::string_view solucion,
                        std::string_view individual, std::string_view patron);
