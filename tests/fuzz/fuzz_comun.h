#pragma once
// Pieces the fuzz targets share: a working folder of the process's own (on a memory file system
// when there is one, so that the writers' syncs cost nothing), whole-file helpers, and Exigir,
// which stops the run as a crash when a reader breaks its promise.

#include "comun/falsos.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The folder, made on first use and removed when the process ends.
const std::string &Carpeta();
std::string Ruta(const std::string &nombre);

void Escribir(const std::string &ruta, std::string_view bytes);
std::string Leer(const std::string &ruta);   // "" when missing

inline std::string_view Bytes(const std::uint8_t *datos, std::size_t n)
{
    return {reinterpret_cast<const char *>(datos), n};
}

// The program's state without its window: the engine arrays, the working folder (this folder),
// the default settings and message boxes answered by default (recorded; clear them per run).
MensajesGuionados &IniciarPrograma();

// Writes the data set in memory, reads it again and writes it again: both files must be equal.
void IdaYVuelta();

[[noreturn]] void Fallo(const char *promesa);
inline void Exigir(bool cumplida, const char *promesa)
{
    if (!cumplida) Fallo(promesa);
}

} // namespace fuzz
