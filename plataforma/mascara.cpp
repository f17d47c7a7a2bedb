/*
 * Compiles a picture mask into an automaton whose states either consume one character or make free
 * moves. Each mask item becomes an entry and exit state pair. Sequences chain these pairs,
 * brackets fan out to alternatives, and an open count loops back to its entry. Validar tracks the
 * set of live states one character at a time, closing over free moves and adjusting letter case.
 * It then appends characters the mask fixes. A parse error is thrown as MascaraRota and caught in
 * the constructor, leaving an invalid mask that accepts any text.
 */
#include "plataforma/mascara.h"

#include "plataforma/texto.h"

namespace {

struct MascaraRota {};

// Caps the count after '*'; it also bounds the fill loop in Validar.
constexpr int RepeticionMaxima = 255;

bool EsDigito(unsigned char c) { return c >= '0' && c <= '9'; }

// Letters of cp1252: ASCII, the accented ones of the upper half and the few in 0x8A..0x9F.
bool EsLetra(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // Takes every byte from 0xC0 to 0xFF except 0xD7 and 0xF7.
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F ||
           c == 0xAA || c == 0xB5 || c == 0xBA;
}

char Mayuscula(char c) { return texto::MayusculasCp1252(std::string_view(&c, 1))[0]; }

} // namespace

MascaraEntrada::MascaraEntrada(std::string_view mascara) : mascara_(mascara)
{
    try {
        size_t i = 0;
        // At top level there is no closer, so ',' is a plain literal while a stray ']' or '}'
        // throws.
        const Fragmento f = Secuencia(mascara_, i, 0);
        inicio_ = f.entrada;
        final_ = f.salida;
        valida_ = true;
    } catch (const MascaraRota &) {
        // No automaton is kept for a broken mask; Validar returns before using it.
        estados_.clear();
        valida_ = false;
    }
}

int MascaraEntrada::Nuevo()
{
    // States are referred to by index because estados_ reallocates as it grows.
    estados_.emplace_back();
    return static_cast<int>(estados_.size()) - 1;
}

void MascaraEntrada::Unir(int de, int a) { estados_[static_cast<size_t>(de)].libres.push_back(a); }

// Items up to the end, or inside brackets up to ',' or the closing bracket (left unread).
MascaraEntrada::Fragmento MascaraEntrada::Secuencia(std::string_view m, size_t &i, char cierre)
{
    // An empty sequence, as in "[]" or between two commas, is one state that is both entry and
    // exit.
    const int entrada = Nuevo();
    int actual = entrada;
    while (i < m.size()) {
        if (cierre != 0 && (m[i] == ',' || m[i] == cierre)) break;
        const Fragmento f = Elemento(m, i);
        Unir(actual, f.entrada);
        actual = f.salida;
    }
    return {entrada, actual};
}

MascaraEntrada::Fragmento MascaraEntrada::Elemento(std::string_view m, size_t &i)
{
    const char c = m[i++];
    Clase clase = Clase::Literal;
    char literal = 0;
    switch (c) {
    case '#': clase = Clase::Digito; break;
    case '?': clase = Clase::Letra; break;
    case '&': clase = Clase::LetraMayuscula; break;
    case '@': clase = Clase::Cualquiera; break;
    case '!': clase = Clase::CualquieraMayuscula; break;
    case ';':
        // A trailing ';' with nothing to escape breaks the mask.
        if (i >= m.size()) throw MascaraRota{};
        literal = m[i++];
        break;
    case '[': return Alternativas(m, i, ']', true);
    case '{': return Alternativas(m, i, '}', false);
    case ']':
    case '}': throw MascaraRota{};
    case '*': {
        int n = -1;
        while (i < m.size() && EsDigito(static_cast<unsigned char>(m[i]))) {
            // n stays -1 when no digits follow. For "*12#" n goes 1 then 12; "*256" throws on the
            // 6.
            n = (n < 0 ? 0 : n * 10) + (m[i++] - '0');
            if (n > RepeticionMaxima) throw MascaraRota{};
        }
        // A count with no item after it breaks the mask.
        if (i >= m.size()) throw MascaraRota{};
        const size_t inicio = i;
        const int entrada = Nuevo();
        int actual = entrada;
        if (n < 0) {
            // Any number of times: a loop back to the entry.
            const Fragmento f = Elemento(m, i);
            const int salida = Nuevo();
            Unir(entrada, f.entrada);
            Unir(entrada, salida);
            Unir(f.salida, entrada);
            return {entrada, salida};
        }
        size_t fin = inicio;
        if (n == 0) {
            Elemento(m, fin);   // read past it; it adds states nothing reaches
        }
        // The item is re-parsed from the same position on each pass because a fragment's states
        // cannot be reused. "*3#" chains three digit pairs, and fin ends past the item.
        for (int k = 0; k < n; ++k) {
            fin = inicio;
            const Fragmento f = Elemento(m, fin);
            Unir(actual, f.entrada);
            actual = f.salida;
        }
        i = fin;
        return {entrada, actual};
    }
    default: literal = c; break;
    }
    const int e = Nuevo();
    const int s = Nuevo();
    estados_[static_cast<size_t>(e)].clase = clase;
    estados_[static_cast<size_t>(e)].literal = literal;
    estados_[static_cast<size_t>(e)].siguiente = s;
    return {e, s};
}

MascaraEntrada::Fragmento MascaraEntrada::Alternativas(std::string_view m, size_t &i, char cierre, bool opcional)
{
    const int entrada = Nuevo();
    const int salida = Nuevo();
    for (;;) {
        const Fragmento f = Secuencia(m, i, cierre);
        Unir(entrada, f.entrada);
        Unir(f.salida, salida);
        // Reaching the end of the mask inside brackets breaks the mask.
        if (i >= m.size()) throw MascaraRota{};
        if (m[i++] == cierre) break;   // else a ',' and another alternative
    }
    // Only [..] gets a free move from entry to exit, which skips every alternative.
    if (opcional) Unir(entrada, salida);
    return {entrada, salida};
}

void MascaraEntrada::Cierre(std::vector<int> &estados) const
{
    // Appends to the list while walking it. visto stops duplicates and the cycles made by "*"
    // loops. Consuming moves are not followed.
    std::vector<bool> visto(estados_.size(), false);
    for (int e : estados) visto[static_cast<size_t>(e)] = true;
    for (size_t k = 0; k < estados.size(); ++k)
        for (int s : estados_[static_cast<size_t>(estados[k])].libres)
            if (!visto[static_cast<size_t>(s)]) {
                visto[static_cast<size_t>(s)] = true;
                estados.push_back(s);
            }
}

bool MascaraEntrada::Consume(const Estado_ &e, unsigned char c) const
{
    switch (e.clase) {
    case Clase::Digito: return EsDigito(c);
    case Clase::Letra:
    case Clase::LetraMayuscula: return EsLetra(c);
    case Clase::Cualquiera:
    case Clase::CualquieraMayuscula: return true;
    case Clase::Literal: return static_cast<unsigned char>(e.literal) == c;
    // Junction states only carry free moves.
    case Clase::Ninguna: return false;
    }
    return false;
}

// The states after consuming `c`. The character takes the mask's case where a place that takes
// it asks for upper case, and a letter typed in the other case than a fixed letter becomes it.
std::vector<int> MascaraEntrada::Avanzar(const std::vector<int> &estados, unsigned char &c) const
{
    // First pass decides how c is rewritten; second pass matches the rewritten c. Example: mask
    // "ab" with 'A' typed: nothing consumes 'A', literal 'a' matches ignoring case, so c becomes
    // 'a'. If any state that consumes c is & or !, c is upper-cased.
    bool alguno = false, mayuscula = false;
    int literalSinCaso = -1;
    for (int e : estados) {
        const Estado_ &s = estados_[static_cast<size_t>(e)];
        if (Consume(s, c)) {
            alguno = true;
            mayuscula = mayuscula || s.clase == Clase::LetraMayuscula || s.clase == Clase::CualquieraMayuscula;
        } else if (s.clase == Clase::Literal && EsLetra(c) && Mayuscula(s.literal) == Mayuscula(static_cast<char>(c))) {
            literalSinCaso = static_cast<unsigned char>(s.literal);
        }
    }
    if (!alguno && literalSinCaso >= 0) c = static_cast<unsigned char>(literalSinCaso);
    else if (mayuscula) c = static_cast<unsigned char>(Mayuscula(static_cast<char>(c)));
    std::vector<int> siguientes;
    for (int e : estados) {
        const Estado_ &s = estados_[static_cast<size_t>(e)];
        if (Consume(s, c)) siguientes.push_back(s.siguiente);
    }
    Cierre(siguientes);
    return siguientes;
}

MascaraEntrada::Estado MascaraEntrada::Validar(std::string &texto) const
{
    // An empty text and an invalid mask both pass without matching.
    if (!valida_ || texto.empty()) return Estado::Aceptable;
    std::vector<int> estados{inicio_};
    Cierre(estados);
    for (char &ch : texto) {
        unsigned char c = static_cast<unsigned char>(ch);
        estados = Avanzar(estados, c);
        // The text is returned rewritten up to the first character that fits nowhere.
        if (estados.empty()) return Estado::Invalido;
        ch = static_cast<char>(c);
    }
    const auto completo = [&] {
        for (int e : estados)
            if (e == final_) return true;
        return false;
    };
    // Fill in what only the mask decides: one fixed character that must come next.
    for (size_t vuelta = 0; vuelta <= mascara_.size() * RepeticionMaxima && !completo(); ++vuelta) {
        int fijo = -1;
        bool unico = true;
        for (int e : estados) {
            const Estado_ &s = estados_[static_cast<size_t>(e)];
            if (s.clase == Clase::Ninguna) continue;
            // A class state means the user must choose, which marks the place as not fixed.
            const int c = s.clase == Clase::Literal ? static_cast<unsigned char>(s.literal) : -2;
            if (c == -2 || (fijo >= 0 && fijo != c)) unico = false;
            fijo = c;
        }
        // fijo stays negative when only junction states are live.
        if (!unico || fijo < 0) break;
        unsigned char c = static_cast<unsigned char>(fijo);
        estados = Avanzar(estados, c);
        texto.push_back(static_cast<char>(c));
    }
    return completo() ? Estado::Aceptable : Estado::Intermedio;
}

bool MascaraEntrada::Acepta(std::string_view texto) const
{
    std::string copia(texto);
    // Fails when Validar had to rewrite or extend the text: mask "&&" turns "ab" into "AB", so
    // "ab" is not accepted.
    return Validar(copia) == Estado::Aceptable && copia == texto;
}
