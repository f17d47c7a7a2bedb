#pragma once
// What the data frame decides without a window: its pages, where a row of the error table leads,
// the comment buffer's text, the order marks of the reference columns' titles and the optional
// subject catalogue.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TTabla;

// The pages of the data frame, in their order.
enum class PaginaDatos { NomAsg, Profes, Grupos, Aulas, Depart, PGA, Asig, AsigProf, Conex,
                         ResPref, Coment, Ninguna };

// Where a row of the error table leads: the page and the field whose column is selected ("" for
// the first data column of the page's grid); page Ninguna for a row of no known table (the blank
// first row). The record pages (groups, teachers, rooms) select no column.
struct DestinoError {
    PaginaDatos pagina = PaginaDatos::Ninguna;
    std::string campo;
    bool operator==(const DestinoError &) const = default;
};
DestinoError DestinoDeError(std::string_view tabla, int item);

// Size of the data set's comment buffer and the most of it a comment fills.
inline constexpr int TamComentario = 1200;
inline constexpr int MaxComentario = 1190;

// The comment memo's text (cp1252, lines split by '\n') into the buffer: every byte zero, then
// the text with its line breaks as CR LF, cut to its first MaxComentario characters (a cut
// between CR and LF drops the CR).
void ComentarioDesdeTexto(std::string_view texto, char *comentario);
// The same into any buffer of `tamano` bytes, cut to its first `maximo` characters (below tamano).
void ComentarioDesdeTexto(std::string_view texto, char *comentario, std::size_t tamano, std::size_t maximo);
// The buffer's text as the memo shows it: lines split by '\n', without an empty last line.
std::string TextoDeComentario(const char *comentario);
std::string TextoDeComentario(const char *comentario, std::size_t tamano);

// The mark a reference column's title (PROF, GRUP, AULA) carries for the page's sort field:
// "~(abr)" when the page sorts by that column's abbreviation, "~(num)" when by its number field
// (PROFN, GRUPN, AULAN), else nothing.
std::string MarcaOrden(std::string_view columna, std::string_view orden);

// The text of a filter-bar box without blanks at either end.
std::string RecortadoBarra(const std::string &s);
// The connection number of a bar text: its whole value when the trimmed text is a number in
// 1..999; 0 otherwise (no clause).
int ConexionDeBarra(const std::string &texto);

// The subject catalogue MatIB.dbf of the interchange folder, opened on its index ABREV; null when
// the file is absent, cannot be read, or lacks one of the fields ABREV, NOMBRE, NIVEL and CURSO
// that the subject lookups read.
std::unique_ptr<TTabla> AbrirCatalogoMatIB(const std::string &carpeta);
