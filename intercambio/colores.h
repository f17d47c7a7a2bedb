#pragma once
// Display colours of subject names and connections: a background colour, a text colour and a
// fill style. Colours are Windows values (0x00BBGGRR, red in the low byte), kept in the tables as
// decimal texts (COLORFONDO, COLORFUENT; an empty text means no value); the fill style is a number
// 0 to 7 in ESTILOFOND. They become screen colours only where they are painted.
//
// Texts that reach these fields from imported tables or template files are not always numbers:
// a colour text that is not a whole number counts as empty, a style outside 0..7 as 0.

#include <optional>
#include <string>

class TTabla;

// --- The 24 colours of the colour dialog's lists --------------------------------------------------
constexpr int NumColoresLista = 24;
extern const int ColoresLista[NumColoresLista];
// The list entry's text: its index, '=' and the value as six hex digits ("2=ff2020").
std::string TextoColorLista(int i);
// The entry showing `color`; -1 when it is none of the 24.
int IndiceColorLista(int color);

// --- Fill styles ------------------------------------------------------------------------------------
constexpr int NumEstilosFondo = 8;
struct TextoEstiloFondo {
    const char *clave;     // message key
    const char *defecto;   // Spanish default
};
// Solid, clear, horizontal, vertical, forward diagonal, backward diagonal, cross, diagonal cross.
extern const TextoEstiloFondo EstilosFondo[NumEstilosFondo];
// The style itself when in 0..7, else 0 (solid).
int EstiloValido(int estilo);

// --- Stored values --------------------------------------------------------------------------------
// A stored colour text: its value, or nothing for an empty text or one that is not a whole
// number in range (blanks around it are allowed).
std::optional<int> ColorDeTexto(const std::string &texto);
// A colour as stored: its decimal digits.
std::string TextoDeColor(int color);

// The three values of a table's current row; an empty colour is nothing.
struct TripleColor {
    std::optional<int> fondo;
    int estilo = 0;
    std::optional<int> fuente;
};
TripleColor LeerTripleColor(TTabla &t);
// Puts the current row in edit mode, writes the three values as decimal texts and posts it.
void EscribirTripleColor(TTabla &t, int fondo, int estilo, int fuente);

// --- Samples ----------------------------------------------------------------------------------------
// What a colour sample shows: the fill colour of both shapes, the style of the styled one (the
// other is always solid) and the text colour of both labels.
struct AspectoMuestra {
    int fondo = 0xFFFFFF;
    int estilo = 4;
    int fuente = 0;
};
// Shows a stored triple on a sample: an empty colour leaves that part as it was; the style
// always applies.
void AplicarTriple(AspectoMuestra &m, const TripleColor &t);
