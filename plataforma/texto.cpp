/*
 * Converts text between cp1252, UTF-8 and cp850, folds cp1252 letter case, and compares texts
 * without regard to case. Every conversion passes through a Unicode code point. CodigoUnicode and
 * ByteCp1252 take a cp1252 byte to a code point and back, and AnadirUtf8 and CaracterUtf8 encode
 * and decode UTF-8. The UTF-8 case functions decode each character and fold the ones cp1252 can
 * hold through their cp1252 byte. Bytes that do not decode are copied, replaced by '?', or kept
 * apart, depending on the function. The functions share no state; the tables are constants.
 */
#include "plataforma/texto.h"

namespace texto {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their C1 control.
constexpr char32_t Tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks one to four bytes by the range of u and does not check u, so callers must pass a valid
// code point; the callers here pass values from CodigoUnicode.
void AnadirUtf8(std::string &r, char32_t u)
{
    if (u < 0x80) {
        r += static_cast<char>(u);
    } else if (u < 0x800) {
        r += static_cast<char>(0xC0 | (u >> 6));
        r += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        r += static_cast<char>(0xE0 | (u >> 12));
        r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (u >> 18));
        r += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// One well-formed UTF-8 character (shortest form, no surrogate, at most U+10FFFF) at s[i]: its
// code point and length. False when the byte at s[i] does not start one.
bool CaracterUtf8(std::string_view s, size_t i, char32_t &u, size_t &largo)
{
    // The caller must ensure i < s.size(). The lead byte's mask keeps its payload bits and fixes
    // how many continuation bytes must follow.
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int extra;
    if (b < 0x80) { u = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { u = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { u = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { u = b & 0x07; extra = 3; }
    else return false;
    // For example, a lone 0xC3 as the last byte gives i + 1 == size, so the call returns false
    // without reading past the end.
    if (i + static_cast<size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return false;
        u = (u << 6) | (cb & 0x3F);
    }
    static constexpr char32_t Minimo[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects over-long forms (a value that a shorter sequence could hold), values past U+10FFFF
    // and surrogates.
    if (u < Minimo[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
    largo = static_cast<size_t>(extra) + 1;
    return true;
}

// One piece of a path for the case-blind comparison: a character with cp1252's letter case
// folded to upper, or a stray byte (folded as cp1252) kept apart from every character.
struct PiezaRuta {
    char32_t clave;
    size_t largo;
};

// A stray byte's key is placed beyond U+10FFFF, so it never equals a character. A stray 0xE9 folds
// to 0xC9 and gets key 0x110000+0xC9, while a well-formed "é" decodes to 0xE9, folds to byte 0xC9
// and gets key 0xC9.
PiezaRuta SiguientePieza(std::string_view s, size_t i)
{
    char32_t u;
    size_t largo;
    if (!CaracterUtf8(s, i, u, largo)) {
        const unsigned char b = MayusculaCp1252(static_cast<unsigned char>(s[i]));
        return {static_cast<char32_t>(0x110000 + b), 1};
    }
    unsigned char c;
    if (ByteCp1252(u, c)) u = CodigoUnicode(MayusculaCp1252(c));
    return {u, largo};
}

// s with cp1252's case mapping `cambio` applied to every well-formed UTF-8 character it holds.
std::string CambiarCajaUtf8(std::string_view s, unsigned char (*cambio)(unsigned char))
{
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t u;
        size_t largo = 0;
        unsigned char c;
        if (CaracterUtf8(s, i, u, largo) && ByteCp1252(u, c)) {
            AnadirUtf8(r, CodigoUnicode(cambio(c)));
        } else {
            // When decoding fails, CaracterUtf8 leaves largo at 0, so one byte is copied and the
            // loop advances by one. A character that cp1252 lacks has largo set and is copied
            // whole, unchanged.
            if (largo == 0) largo = 1;
            r.append(s.substr(i, largo));
        }
        i += largo;
    }
    return r;
}

} // namespace

// Outside 0x80..0x9F every byte is its own code point, so only that block needs the table.
char32_t CodigoUnicode(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return Tabla80[c - 0x80];
    return c;
}

// This is the inverse of CodigoUnicode: it takes a direct range check first, then a linear search
// of the 32 table entries. It returns false for a code point in neither, such as U+0100.
bool ByteCp1252(char32_t u, unsigned char &c)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        c = static_cast<unsigned char>(u);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (Tabla80[i] == u) {
            c = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Cp1252AUtf8(std::string_view s)
{
    std::string r;
    // Each cp1252 byte becomes one to three UTF-8 bytes; the reserve is only a first guess.
    r.reserve(s.size() + s.size() / 4);
    for (char ch : s)
        AnadirUtf8(r, CodigoUnicode(static_cast<unsigned char>(ch)));
    return r;
}

// Each byte that starts no sequence, and each broken sequence, gives one '?', and decoding resumes
// at the next byte; a well-formed character that cp1252 lacks also gives one '?'. For example, C3
// A9 decodes to 0xE9, which ByteCp1252 keeps as byte 0xE9.
std::string Utf8ACp1252(std::string_view s)
{
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t u;
        int extra;
        if (b < 0x80) { u = b; extra = 0; }
        else if ((b & 0xE0) == 0xC0) { u = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { u = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { u = b & 0x07; extra = 3; }
        else { r += '?'; ++i; continue; }
        bool bien = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) { bien = false; break; }
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) { bien = false; break; }
            u = (u << 6) | (cb & 0x3F);
        }
        if (!bien) { r += '?'; ++i; continue; }
        i += extra + 1;
        // The shortest form only: an over-long one would pass a NUL or a '/' in disguise.
        static constexpr char32_t Minimo[4] = {0, 0x80, 0x800, 0x10000};
        // Here i has already moved past the sequence, so a whole over-long sequence yields a
        // single '?'.
        if (u < Minimo[extra]) { r += '?'; continue; }
        unsigned char c;
        r += ByteCp1252(u, c) ? static_cast<char>(c) : '?';
    }
    return r;
}

unsigned char MayusculaCp1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;   // š œ ž
    if (c == 0xFF) return 0x9F;                               // ÿ -> Ÿ
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;   // à..þ except ÷
    return c;
}

// This is the exact inverse of MayusculaCp1252: each byte that function changes is mapped back
// here, and 0xD7 is left alone just as 0xF7 is there.
unsigned char MinusculaCp1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
    if (c == 0x9F) return 0xFF;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// Works byte by byte, so it suits cp1252 text only; UTF-8 text goes through MayusculasUtf8.
std::string MayusculasCp1252(std::string_view s)
{
    std::string r(s);
    for (char &ch : r) ch = static_cast<char>(MayusculaCp1252(static_cast<unsigned char>(ch)));
    return r;
}

std::string MinusculasCp1252(std::string_view s)
{
    std::string r(s);
    for (char &ch : r) ch = static_cast<char>(MinusculaCp1252(static_cast<unsigned char>(ch)));
    return r;
}

// Compares the folded bytes as unsigned values, and when one string is a prefix of the other, the
// shorter comes first. For example, "abc" against "ABD" reaches C < D and returns -1.
int CompararSinMayusculas(std::string_view a, std::string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = MayusculaCp1252(static_cast<unsigned char>(a[i]));
        unsigned char y = MayusculaCp1252(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}


std::string MayusculasUtf8(std::string_view s) { return CambiarCajaUtf8(s, MayusculaCp1252); }

std::string MinusculasUtf8(std::string_view s) { return CambiarCajaUtf8(s, MinusculaCp1252); }

// Compares folded code points, not cp1252 bytes, so stray bytes sort after every character. The
// side that runs out first is the lesser.
int CompararSinMayusculasUtf8(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const PiezaRuta x = SiguientePieza(a, i), y = SiguientePieza(b, j);
        if (x.clave != y.clave) return x.clave < y.clave ? -1 : 1;
        i += x.largo;
        j += y.largo;
    }
    if (i == a.size() && j == b.size()) return 0;
    return i == a.size() ? -1 : 1;
}

// Counts in bytes, so the result is at most n bytes long. For example, "añ" (61 C3 B1) with n = 2
// finds B1 to be a continuation byte, steps back to C3 and returns "a".
std::string_view CortarUtf8(std::string_view s, size_t n)
{
    if (s.size() <= n) return s;
    // The first byte left out must not continue a character begun before it (a UTF-8
    // character has at most three continuation bytes).
    size_t corte = n;
    while (corte > 0 && n - corte < 3 && (static_cast<unsigned char>(s[corte]) & 0xC0) == 0x80)
        --corte;
    // If the byte is still a continuation byte after three steps back, no character spans the cut,
    // so the cut stays at n.
    if ((static_cast<unsigned char>(s[corte]) & 0xC0) == 0x80) corte = n;
    return s.substr(0, corte);
}

} // namespace texto

namespace texto {

namespace {

// cp850 bytes 0x80..0xFF as Unicode code points.
constexpr char16_t TablaCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The look-alike of a character cp1252 lacks.
unsigned char Parecido(char16_t u)
{
    // Called only for characters cp1252 lacks. The listed code points get a look-alike of their
    // own, the rest of 0x2500..0x257F gets '+', and anything else gets '#'.
    switch (u) {
    case 0x2502: case 0x2551: return '|';
    case 0x2500: case 0x2550: return '-';
    case 0x0131: return 'i';
    case 0x2017: return '_';
    }
    if (u >= 0x2500 && u < 0x2580) return '+';
    return '#';   // shades, blocks and the square
}

} // namespace

// ASCII is unchanged. Any other byte takes its code point from the table, which is kept as its
// cp1252 byte when cp1252 has one and otherwise replaced by the look-alike.
unsigned char Cp850ACp1252(unsigned char c)
{
    if (c < 0x80) return c;
    char16_t u = TablaCp850[c - 0x80];
    unsigned char b;
    return ByteCp1252(u, b) ? b : Parecido(u);
}

// Converts in place and stops at the first NUL or after ancho bytes, whichever comes first, so a
// fixed-width field with no NUL is bounded by ancho.
void Cp850ACp1252EnSitio(char *texto, size_t ancho)
{
    for (size_t i = 0; i < ancho && texto[i]; ++i)
        texto[i] = static_cast<char>(Cp850ACp1252(static_cast<unsigned char>(texto[i])));
}

} // namespace texto
