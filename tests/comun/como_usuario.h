#pragma once
// Runs part of a test as an ordinary user. The tests run as root here and in CI, and root writes
// where an ordinary user is refused (a read-only file, a folder without write permission), so
// those cases are tried in a forked child that first becomes the user "nobody" (65534). The
// child cannot report through the test framework: the action returns what it saw as text, and
// the test checks that text and the files the child left.

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

inline constexpr uid_t UsuarioCorriente = 65534;
inline constexpr gid_t GrupoCorriente = 65534;

struct ResultadoComoUsuario {
    bool corrio = false;   // false: no ordinary user could be had here, `motivo` says why
    std::string motivo;
    std::string salida;    // what the action returned
};

// Runs `accion` in a child process. As root the child becomes user and group 65534, with
// `grupos` as its supplementary groups; otherwise it keeps who it is (already an ordinary user).
// The child must reach and write `carpeta`, or the run counts as not had.
ResultadoComoUsuario ComoUsuarioCorriente(const std::string &carpeta, const std::function<std::string()> &accion,
                                          const std::vector<gid_t> &grupos = {});

// Hands a file or folder made by the test to the user the child runs as (nothing when the tests
// run as an ordinary user already).
void DarAlUsuarioCorriente(const std::string &ruta, gid_t grupo = GrupoCorriente);

// The names in `carpeta` that are temporaries of writes (".tmp~" in them), sorted.
std::vector<std::string> Temporales(const std::string &carpeta);
