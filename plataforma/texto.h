#pragma once
// Text in records, tables and files is bytes in the Windows ANSI code page (cp1252). These
// helpers are the only crossing between those bytes and UTF-8; the five bytes that cp1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same number, so every
// byte survives a round trip.

#include <string>
#include <string_view>

namespace texto {

// Unicode code point of a cp1252 byte.
char32_t CodigoUnicode(unsigned char c);

// cp1252 byte of a code point; returns false when cp1252 has no byte for it.
bool ByteCp1252(char32_t u, unsigned char &c);

// cp1252 bytes -> UTF-8.
std::string Cp1252AUtf8(std::string_view s);

// UTF-8 -> cp1252 bytes; a character cp1252 cannot hold, or a malformed sequence, becomes '?'.
std::string Utf8ACp1252(std::string_view s);

// The OEM code page of files written by older releases is cp850. Each cp850 byte becomes the
// cp1252 byte of the same character; the box-drawing and shading characters, which cp1252 lacks,
// become the ASCII look-alike '+', '-', '|' or '#', and the few others their nearest letter.
unsigned char Cp850ACp1252(unsigned char c);
// Converts a fixed-width text in place, up to its first NUL or `ancho` bytes.
void Cp850ACp1252EnSitio(char *texto, size_t ancho);

// Upper and lower case of one cp1252 byte, accented letters included (á->Á, ñ->Ñ, ü->Ü, ÿ->Ÿ).
unsigned char MayusculaCp1252(unsigned char c);
unsigned char MinusculaCp1252(unsigned char c);

// Upper and lower case of a cp1252 string.
std::string MayusculasCp1252(std::string_view s);
std::string MinusculasCp1252(std::string_view s);

// Compares two cp1252 strings without regard to letter case (<0, 0, >0), by their upper case.
int CompararSinMayusculas(std::string_view a, std::string_view b);

// Paths (file and folder names) are the bytes the filesystem uses: UTF-8. Their letter case
// follows cp1252's for every character cp1252 holds (a..z, á->Á, ñ->Ñ, ...); other characters
// stay as they are, and so do bytes that are not well-formed UTF-8.
std::string MayusculasUtf8(std::string_view s);
std::string MinusculasUtf8(std::string_view s);

// Compares two UTF-8 paths character by character without regard to letter case (<0, 0, >0);
// ASCII compares exactly as CompararSinMayusculas does. A byte that is not well-formed UTF-8
// (a name written in cp1252 by an older system) is folded as a cp1252 byte and never equals a
// character.
int CompararSinMayusculasUtf8(std::string_view a, std::string_view b);

// The longest start of s of at most n bytes that does not split a UTF-8 character: what a fixed
// byte field keeps of a path.
std::string_view CortarUtf8(std::string_view s, size_t n);

} // namespace texto
