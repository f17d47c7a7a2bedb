#pragma once
// Codecs of the records of the data-set file: each record of the engine store is turned into the
// bytes it has in the file (32-bit layout, little-endian, padding and pointer places zero) and
// back. The older layouts that versions before 'K' (and 'H' for free texts) used are read here too.

#include "motor/modelo.h"
#include "plataforma/binario.h"

#include <cstddef>

namespace registros {

constexpr std::size_t TamNomAsig = 76, TamNomAsigAntiguo = 72;
constexpr std::size_t TamRecurso = 440, TamRecursoAntiguo = 432;
constexpr std::size_t TamLineaAsig = 168, TamLineaAsigAntigua = 156;
constexpr std::size_t TamAsigProf = 136;
constexpr std::size_t TamAsigDepart = 500;
constexpr std::size_t TamBloqueConex = 32;
constexpr std::size_t TamCeldaConex = 24;
constexpr std::size_t TamSesion = 100;
constexpr std::size_t TamTextoLibre = 148;
constexpr std::size_t TamTextoRecurso = 308;
constexpr std::size_t TamComentario = 1200;

RegistroBinario Codificar(const TNomAsig &r);
RegistroBinario Codificar(const TRecurso &r);
RegistroBinario Codificar(const TLineaAsig &r);
RegistroBinario Codificar(const TAsigProf &r);
RegistroBinario Codificar(const TAsigDepart &r);
// An entry with the row and column counts given (the stored column count is not the grid's width).
RegistroBinario Codificar(const TBloqueConex &r, int numFilas, int numColumnas);
RegistroBinario Codificar(const TCeldaConex &r);
RegistroBinario Codificar(const TSesion &r);
RegistroBinario Codificar(const TTextoLibre &r);
RegistroBinario Codificar(const TTextoRecurso &r);

// Each decoder fills every field the layout holds; a record whose memory place holds a run-time
// pointer keeps it (the occupancy of a TRecurso) or gets null (the lists of a TBloqueConex).
void Decodificar(const RegistroBinario &b, TNomAsig &r);
void Decodificar(const RegistroBinario &b, TRecurso &r);
void Decodificar(const RegistroBinario &b, TLineaAsig &r);
void Decodificar(const RegistroBinario &b, TAsigProf &r);
void Decodificar(const RegistroBinario &b, TAsigDepart &r);
void Decodificar(const RegistroBinario &b, TBloqueConex &r);
void Decodificar(const RegistroBinario &b, TCeldaConex &r);
void Decodificar(const RegistroBinario &b, TSesion &r);
void Decodificar(const RegistroBinario &b, TTextoLibre &r);
void Decodificar(const RegistroBinario &b, TTextoRecurso &r);

// A group's name block as its parts: shift, level, course and letter each end within their width
// (a file may store them without a NUL), and the bytes after the letter are zero.
void TerminarNombreDeGrupo(TRecurso &g);

// Layouts before version 'K'. The record is emptied first, as the conversion asks.
void DecodificarAntiguo(const RegistroBinario &b, TNomAsig &r);
void DecodificarAntiguo(const RegistroBinario &b, TRecurso &r);
void DecodificarAntiguo(const RegistroBinario &b, TLineaAsig &r);

// The free text of version 'H': owners stored as abbreviations, returned in the three buffers
// (5 bytes each, NUL-ended) for the caller to look up.
void DecodificarTextoLibreH(const RegistroBinario &b, TTextoLibre &r, char profe[5],
                            char grupo[5], char aula[5]);

} // namespace registros
