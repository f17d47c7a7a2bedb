/*
 * Decides data-frame matters that need no window. Error rows map to a page and a field through
 * small per-table item lists. The comment moves between the memo's '\n' lines and a zero-filled
 * buffer of CR LF lines; for text that fits, the two conversions undo each other, apart from
 * dropped '\r' and one trailing newline. Titles get sort marks, and filter-bar texts a connection
 * number. No function keeps state.
 */
#include "datos/paginasdatos.h"

#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

struct CampoDeItem {
    int item;
    const char *campo;
};

// The field each check names by its ITEM, per table.
constexpr std::array CamposAsig{CampoDeItem{0, campo::ASIG},   CampoDeItem{1, campo::GRUP},
                                CampoDeItem{2, campo::PROF},   CampoDeItem{3, campo::AULA},
                                CampoDeItem{4, campo::NHORAS}, CampoDeItem{5, campo::SESI},
                                CampoDeItem{6, campo::TIPO},   CampoDeItem{8, campo::NCON}};
constexpr std::array CamposNomAsg{CampoDeItem{0, campo::ABREV}, CampoDeItem{2, campo::POND}};
constexpr std::array CamposAsigProf{CampoDeItem{0, campo::ASIG}, CampoDeItem{1, campo::NIVEL},
                                    CampoDeItem{2, campo::CURSO}};

// Linear search. An item the list lacks gives "", which the destination reads as the page's first
// data column: ASIG item 7 is not listed, so it names no field.
template <std::size_t N> std::string CampoDe(const std::array<CampoDeItem, N> &tabla, int item)
{
    for (const CampoDeItem &c : tabla)
        if (c.item == item) return c.campo;
    return "";
}

} // namespace

// Table names must match exactly. The record pages ignore the item. An unknown name, such as the
// blank first row's, falls to the default page Ninguna.
DestinoError DestinoDeError(std::string_view tabla, int item)
{
    if (tabla == "NOMASG") return {PaginaDatos::NomAsg, CampoDe(CamposNomAsg, item)};
    if (tabla == "ASIG") return {PaginaDatos::Asig, CampoDe(CamposAsig, item)};
    if (tabla == "ASIGPROF") return {PaginaDatos::AsigProf, CampoDe(CamposAsigProf, item)};
    if (tabla == "GRUPOS") return {PaginaDatos::Grupos, ""};
    if (tabla == "PROFES") return {PaginaDatos::Profes, ""};
    if (tabla == "AULAS") return {PaginaDatos::Aulas, ""};
    if (tabla == "DEPART") return {PaginaDatos::Depart, ""};
    return {};
}

void ComentarioDesdeTexto(std::string_view texto, char *comentario)
{
    ComentarioDesdeTexto(texto, comentario, TamComentario, MaxComentario);
}

void ComentarioDesdeTexto(std::string_view texto, char *comentario, std::size_t tamano, std::size_t maximo)
{
    // Zeroing the whole buffer first leaves it NUL-ended after any cut, since maximo stays below
    // tamano.
    std::memset(comentario, 0, tamano);
    std::string s;
    s.reserve(texto.size() + 64);
    // Every '\r' is dropped and one is put before each '\n', so "a\nb" and "a\r\nb" both store as
    // "a\r\nb".
    for (char c : texto) {
        if (c == '\r') continue;
        if (c == '\n') s += '\r';
        s += c;
    }
    // With maximo 4, "abc\r\nd" is cut to "abc\r", and the lone CR is then dropped, storing "abc".
    if (s.size() > maximo) {
        s.resize(maximo);
        if (s.back() == '\r') s.pop_back();
    }
    std::memcpy(comentario, s.data(), s.size());
}

std::string TextoDeComentario(const char *comentario) { return TextoDeComentario(comentario, TamComentario); }

std::string TextoDeComentario(const char *comentario, std::size_t tamano)
{
    const std::size_t n = strnlen(comentario, tamano);
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A CR becomes one '\n' and swallows a following LF, so "a\r\nb\r\n" reads back as "a\nb"
        // once the last newline is dropped.
        if (comentario[i] == '\r') {
            s += '\n';
            if (i + 1 < n && comentario[i + 1] == '\n') ++i;
        } else {
            s += comentario[i];
        }
    }
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string MarcaOrden(std::string_view columna, std::string_view orden)
{
    if (orden == columna) return "~(abr)";
    // Number order is the column name plus 'N': with columna "PROF", "PROFN" gives "~(num)" and
    // "PROFX" gives nothing.
    if (orden.size() == columna.size() + 1 && orden.substr(0, columna.size()) == columna
        && orden.back() == 'N')
        return "~(num)";
    return "";
}

std::string RecortadoBarra(const std::string &s)
{
    const auto ini = s.find_first_not_of(' ');
    if (ini == std::string::npos) return {};
    return s.substr(ini, s.find_last_not_of(' ') - ini + 1);
}

int ConexionDeBarra(const std::string &texto)
{
    const std::string t = RecortadoBarra(texto);
    int n = 0;
    // from_chars must consume the whole trimmed text: " 7 " gives 7, while "7a", "+7", "1000",
    // "-3" and a value too big for int all give 0.
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || error != std::errc() || fin != t.data() + t.size()) return 0;
    return n >= 1 && n <= 999 ? n : 0;
}

std::unique_ptr<TTabla> AbrirCatalogoMatIB(const std::string &carpeta)
{
    auto t = std::make_unique<TTabla>();
    t->SetDatabaseName(carpeta);
    t->SetTableName("MatIB.dbf");
    // An absent file gives null before Open. Any ErrorBaseDatos from opening, the field check, the
    // index or First also gives null, and the unique_ptr frees the table.
    if (!t->Exists()) return nullptr;
    try {
        t->Open();
        for (const char *c : {campo::ABREV, campo::NOMBRE, campo::NIVEL, campo::CURSO})
            if (!t->FindField(c)) return nullptr;
        // The index is set only after all four fields are found, leaving the table on its first
        // record under the index named by campo::ABREV.
        t->SetIndexName(campo::ABREV);
        t->First();
    } catch (const ErrorBaseDatos &) {
        return nullptr;
    }
    return t;
}
