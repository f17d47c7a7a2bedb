#pragma once
// Files of the source tree that tests read (the shipped language file, scripts), by their path
// from the tree's root. Tests run in folders of their own, so a path relative to the current
// directory or to __FILE__ (relative when the compiler cache rewrites it) would not find them.

#include <string>

// The absolute path of `relativa` under the source tree's root.
std::string RutaFuente(const std::string &relativa);
