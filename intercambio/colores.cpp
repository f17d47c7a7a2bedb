/*
 * Converts display colours between the text stored in the tables, the colour dialog's list entries
 * and a sample's appearance. LeerTripleColor parses the three fields of a table's current row
 * through ColorDeTexto and bounds the style with EstiloValido. EscribirTripleColor writes the
 * three values back within one Edit/Post. AplicarTriple then shows a triple that was read on a
 * sample, keeping the parts that have no value.
 */
#include "intercambio/colores.h"

#include "plataforma/campo.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

const int ColoresLista[NumColoresLista] = {
    0xFFFFFF, 0x000000,                           // white, black
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080,       // blues, lightening
    0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,       // greens, darkening
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF,       // reds, lightening
    0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,       // cyans, lightening
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF,       // yellows, lightening
    0xFF00FF, 0xFF40FF,                           // magentas
};

std::string TextoColorLista(int i)
{
    if (i < 0 || i >= NumColoresLista) return {};
    // 16 bytes hold the longest entry: two index digits, '=', six hex digits and the terminator.
    char texto[16];
    // The value is printed as six lowercase hex digits, so index 2 gives "2=ff2020".
    std::snprintf(texto, sizeof texto, "%d=%06x", i, ColoresLista[i]);
    return texto;
}

int IndiceColorLista(int color)
{
    // A linear search that returns the first index whose value matches exactly.
    for (int i = 0; i < NumColoresLista; ++i)
        if (ColoresLista[i] == color) return i;
    return -1;
}

const TextoEstiloFondo EstilosFondo[NumEstilosFondo] = {
    {"SSolido", "S\xF3lido"},
    {"SLimpio", "Limpio"},
    {"SHorizontal", "Horizontal"},
    {"SVertical", "Vertical"},
    {"SDiagonal", "Diagonal"},
    {"SDiagonalInv", "Diagonal inversa"},
    {"SCruz", "Cruz"},
    {"SCruzDiagonal", "Cruz diagonal"},
};

int EstiloValido(int estilo) { return estilo >= 0 && estilo < NumEstilosFondo ? estilo : 0; }

std::optional<int> ColorDeTexto(const std::string &texto)
{
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return std::nullopt;
    // Only spaces are trimmed, so "  42 " becomes "42". A text of nothing but spaces was already
    // rejected above.
    const std::string t = texto.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio);
    char *fin = nullptr;
    errno = 0;
    // Base 10 only. The end pointer must reach the end of the trimmed text, so "12abc" gives
    // nothing. The int bounds matter where long is wider than int.
    const long v = std::strtol(t.c_str(), &fin, 10);
    if (fin != t.c_str() + t.size() || errno == ERANGE || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

std::string TextoDeColor(int color) { return std::to_string(color); }

TripleColor LeerTripleColor(TTabla &t)
{
    TripleColor r;
    r.fondo = ColorDeTexto(t.FieldByName(campo::COLORFONDO)->AsString());
    // The style field is a number; a text one that holds no number counts as 0 too.
    const std::optional<int> estilo = ColorDeTexto(t.FieldByName(campo::ESTILOFOND)->AsString());
    r.estilo = EstiloValido(estilo.value_or(0));
    r.fuente = ColorDeTexto(t.FieldByName(campo::COLORFUENT)->AsString());
    return r;
}

void EscribirTripleColor(TTabla &t, int fondo, int estilo, int fuente)
{
    t.Edit();
    t.FieldByName(campo::COLORFONDO)->SetAsString(TextoDeColor(fondo));
    // The style is written as an integer, while both colours are written as decimal text.
    t.FieldByName(campo::ESTILOFOND)->SetAsInteger(estilo);
    t.FieldByName(campo::COLORFUENT)->SetAsString(TextoDeColor(fuente));
    t.Post();
}

void AplicarTriple(AspectoMuestra &m, const TripleColor &t)
{
    // An empty colour leaves the sample's colour unchanged. The style is always replaced, falling
    // back to 0 when out of range.
    if (t.fondo) m.fondo = *t.fondo;
    m.estilo = EstiloValido(t.estilo);
    if (t.fuente) m.fuente = *t.fuente;
}
