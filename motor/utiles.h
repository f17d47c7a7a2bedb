#pragma once
// Small text and ordering helpers shared by the engine and the data entry: trimming, wildcard
// matching of abbreviations, the Shell sort the engine orders its work with, the step to the
// next combination, and writing a text at a column of a fixed-width line. Text is cp1252 bytes.

#include <functional>
#include <string_view>

// Remove trailing (Dcha) or leading (Izda) blanks in place; return the text.
char *QuitarBlancosDcha(char *Texto);
char *QuitarBlancosIzda(char *Texto);

// 1 when Nombre fits Patron, else 0. A pattern of a single '*' fits every name; a pattern ending
// in '*' fits the names that begin with the text before that '*' (LAB* fits LAB2); a pattern
// whose only '*' is its first character fits the names that hold the rest anywhere (*2 fits LAB2
// and A2B); any other pattern fits only an equal name. With SinMayusculas set both are compared
// upper-cased.
int CoincideComodin(const char *Patron, const char *Nombre, int SinMayusculas);
// CoincideComodin with case counted, over texts that need not end in a null.
int CoincideComodinExacto(std::string_view Patron, std::string_view Nombre);

// Sorts n items, ascending by Comparar(i, j) > 0 meaning "i goes after j", through the callbacks
// alone. The gaps are n div 2, n div 4, ... 1; the sort is not stable, and callers rely on its
// exact exchanges for the order of equal items.
void OrdenarShell(int n, const std::function<int(int, int)> &Comparar,
                  const std::function<void(int, int)> &Intercambiar);

// Advances Valores, k increasing numbers (a combination of k out of n), to the next combination:
// the first value not followed by its successor is raised by one and the values before it become
// 0, 1, 2, ... Returns n minus the raised value, so 0 once the combinations are exhausted.
int SiguienteCombinacion(unsigned char *Valores, int n, int k);

// Copies Texto (without its NUL) into Linea from Columna on; returns the address of the last
// character written (the address of Columna itself when Texto is empty).
char *EscribirEnPosicion(char *Linea, const char *Texto, int Columna);
