/*
 * Text helpers for the engine: in-place trimming of blanks, matching a name against a pattern with
 * one '*' wildcard (upper-cased first when asked), a Shell sort driven only through index
 * callbacks, stepping a k-of-n combination, and copying text into a fixed-width line.
 */
#include "motor/utiles.h"

#include "plataforma/texto.h"

#include <cstring>
#include <string>
#include <string_view>

char *QuitarBlancosDcha(char *Texto)
{
    std::size_t n = std::strlen(Texto);
    while (n > 0 && Texto[n - 1] == ' ') --n;
    Texto[n] = '\0';
    return Texto;
}

char *QuitarBlancosIzda(char *Texto)
{
    std::size_t i = 0;
    while (Texto[i] == ' ') ++i;
    if (i > 0) std::memmove(Texto, Texto + i, std::strlen(Texto + i) + 1);
    return Texto;
}

namespace {

int Coincide(std::string_view p, std::string_view n)
{
    if (p == n || p == "*") return 1;
    std::size_t ultimo = p.rfind('*');
    if (ultimo == std::string_view::npos) return 0;
    // For LAB* ultimo is 3 and LAB2 fits, since both start with LAB; a name shorter than that
    // prefix never fits.
    if (ultimo + 1 == p.size()) return n.substr(0, ultimo) == p.substr(0, ultimo) ? 1 : 0;
    if (ultimo == 0) return n.find(p.substr(1)) != std::string_view::npos ? 1 : 0;
    return 0;
}

} // namespace

int CoincideComodinExacto(std::string_view Patron, std::string_view Nombre) { return Coincide(Patron, Nombre); }

int CoincideComodin(const char *Patron, const char *Nombre, int SinMayusculas)
{
    // Matched where they lie unless case is to be ignored (the checks before a run match every
    // line against every resource).
    if (!SinMayusculas) return CoincideComodinExacto(Patron, Nombre);
    const std::string p = texto::MayusculasCp1252(Patron), n = texto::MayusculasCp1252(Nombre);
    return Coincide(p, n);
}

void OrdenarShell(int n, const std::function<int(int, int)> &Comparar,
                  const std::function<void(int, int)> &Intercambiar)
{
    for (int salto = n / 2; salto != 0; salto /= 2) {
        for (int i = 1; i <= n - salto; ++i) {
            // Gapped insertion: an item moves back by salto while the one before compares greater.
            // With n = 5 the gaps are 2 then 1.
            for (int j = i - 1; j >= 0 && Comparar(j, j + salto) > 0; j -= salto)
                Intercambiar(j, j + salto);
        }
    }
}

int SiguienteCombinacion(unsigned char *Valores, int n, int k)
{
    if (k <= 0) return 0;
    int i = 0;
    while (i < k - 1 && Valores[i + 1] == Valores[i] + 1) {
        Valores[i] = static_cast<unsigned char>(i);
        ++i;
    }
    // With n = 5 and {0,1,2}, the run 0,1 is reset to 0,1, the 2 becomes 3 and 2 is returned;
    // {0,1,3} then gives {0,2,3}.
    ++Valores[i];
    return n - Valores[i];
}

char *EscribirEnPosicion(char *Linea, const char *Texto, int Columna)
{
    char *p = Linea + Columna;
    if (*Texto == '\0') return p;
    for (;;) {
        *p = *Texto++;
        if (*Texto == '\0') return p;
        ++p;
    }
}
