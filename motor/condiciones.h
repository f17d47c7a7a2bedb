#pragma once
// Condition codes and hour texts. A condition (TCondicion) is 4 characters: day, kind, from, to.
//   day:  'A'..'G' one day (Monday..Sunday), '@' every day, '1'..'9' a number of days;
//   kind: a mark '.', 'p', 'x', 'z', 'o', 'a', 'd'; 'B' block; 'I' then 'i' an interval pair;
//   from, to: '0' + half-hour of the day; the range covers from .. to - 1.
// A block entry holds day, 'B', count '1'..'7', '@'. Ten entries stand one after another in a
// 41-character Condiciones field; unused entries are zero bytes.
//
// The text form (the PREF field) has one item per entry, "L.(1,3)" or "B(3)", separated by
// CR LF, the second half of an interval written straight after the first. Hours are written with
// '½' (byte 0xBD) for a half hour.

#include "plataforma/servicio.h"

typedef char TCondicion[4];

// Size a CondicionesATexto buffer must have: ten items of at most 11 characters, nine line
// breaks and the NUL.
inline constexpr int TamTextoCondiciones = 129;

// The operations on the solution that the engine asks for (soluciones/ implements and installs
// them; while they are missing the engine says so and goes on without them).
class OperacionesSolucion {
public:
    virtual ~OperacionesSolucion() = default;
    // Releases every free text that starts outside the week in use or in a cell where its owner
    // has a session.
    virtual void ValidarTextosLibres() = 0;
};

// Writes the text form of the ten entries of Codigos into Texto (TamTextoCondiciones bytes).
void CondicionesATexto(const char *Codigos, char *Texto);

// Parses a text form into ten entries (Codigos: 41 bytes). Reads items whose "(" lies in the first
// 80 characters; stops at the first item of an unknown kind, keeping what it read, and at an
// interval pair that lacks its second half or has no room for it. Writes the
// upper-case form of every day letter it reads back into Texto.
void TextoACondiciones(char *Codigos, char *Texto);

// Half-hour units of an hour text: "2" 4, "1\xBD" 3, "\xBD" 1, " 3" 6, "" 0. Reads at most three
// characters.
int HorasAMedias(const char *Texto);

// Item n (0-based) of a session split pattern: '(' ')' '.' as they stand, else a length in
// half-hour units ("2\xBD" is one item worth 5); 0 past the end.
char LongitudEnPatron(const char *Patron, int n);

// Whether the data in memory use half hours: 1 when a line's hours or patterns hold '½'; else,
// with a solution in memory, 2 when a session starts at an odd half-hour of its day (a half-hour
// member that goes on the member of its line and ring at the hour's first half starts nothing), or (after
// validating the free texts) 3 when a used free text does; else 0.
int DetectarMediasHoras();
