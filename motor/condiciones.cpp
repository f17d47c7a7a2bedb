#include "motor/condiciones.h"

#include "motor/anillos.h"
#include "motor/modelo.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr char MediaHora = '\xBD';   // '½'
constexpr const char *LetrasDias = "LMXJVSD";
// Only the first 80 characters of a text form are read: the PREF field holds no more.
constexpr int LargoPref = 80;

int Valor(char c) { return static_cast<unsigned char>(c) - '0'; }

// A half-hour value written as hours: 1 "½", odd v "v div 2" + "½", even v "v div 2".
std::string MediasATexto(int v)
{
    if (v == 1) return std::string(1, MediaHora);
    if (v % 2 != 0) return std::to_string(v / 2) + MediaHora;
    return std::to_string(v / 2);
}

// The prefix of an item, or false for an entry that is not written (an empty one).
bool Prefijo(char dia, char tipo, std::string &prefijo)
{
    std::string t = tipo == 'i' ? "" : std::string(1, tipo);
    if (dia >= 'A' && dia <= 'G') prefijo = LetrasDias[dia - 'A'] + t;
    else if (dia == '@') prefijo = t;
    else if (dia >= '1' && dia <= '9') prefijo = std::string(1, dia) + tipo;
    else return false;
    return true;
}

std::string ItemCondicion(const char *e, bool primera)
{
    std::string prefijo;
    if (!Prefijo(e[0], e[1], prefijo)) return "";
    if (e[1] == 'B') return (primera ? "" : "\r\n") + prefijo + "(" + std::to_string(Valor(e[2])) + ")";
    std::string salto = primera || e[1] == 'i' ? "" : "\r\n";
    return salto + prefijo + "(" + MediasATexto(Valor(e[2])) + "," + MediasATexto(Valor(e[3])) + ")";
}

// Position of the first c in t[desde, hasta), or -1.
int Buscar(const char *t, int desde, int hasta, char c)
{
    for (int i = std::max(desde, 0); i < hasta; ++i)
        if (t[i] == c) return i;
    return -1;
}

// Day of an entry from the character at position i (none before the start of the text):
// L M X J V S D give 'A'..'G' (and are written back in upper case), with conDigitos a digit
// from 1 to NumDias stands for itself, anything else gives '@'.
char LeerDia(char *t, int i, bool conDigitos)
{
    if (i < 0) return '@';
    unsigned char c = texto::MayusculaCp1252(static_cast<unsigned char>(t[i]));
    if (conDigitos && c >= '1' && c <= '0' + NumDias) return static_cast<char>(c);
    const char *letra = c != 0 ? std::strchr(LetrasDias, c) : nullptr;
    if (!letra) return '@';
    t[i] = static_cast<char>(c);
    return static_cast<char>('A' + (letra - LetrasDias));
}

// The range of the item whose "(" is at position a: from the text after "(", to the text after
// the next comma when it comes before the next "(", else three characters after "(". Both are
// held within the day, the lower one first.
void LeerRango(const char *t, int largo, int a, char &desde, char &hasta)
{
    int d = HorasAMedias(t + a + 1);
    int coma = Buscar(t, a + 1, largo, ',');
    int parentesis = Buscar(t, a + 1, largo, '(');
    int h;
    if (coma >= 0 && (parentesis < 0 || coma < parentesis)) h = HorasAMedias(t + coma + 1);
    else h = a + 3 <= largo ? HorasAMedias(t + a + 3) : 0;
    int tope = NumHoras * 2;
    d = std::clamp(d, 0, tope);
    h = std::clamp(h, 0, tope);
    desde = static_cast<char>('0' + std::min(d, h));
    hasta = static_cast<char>('0' + std::max(d, h));
}

char LeerTipo(const char *t, int a)
{
    if (a < 1) return 0;
    char k = static_cast<char>(texto::MinusculaCp1252(static_cast<unsigned char>(t[a - 1])));
    if (k == 'b') return 'B';
    if (k == 'i') return 'I';
    return std::strchr(".pxzoad", k) && k != 0 ? k : 0;
}

} // namespace

void CondicionesATexto(const char *Codigos, char *Texto)
{
    std::memset(Texto, 0, LargoPref);
    std::string s;
    for (int i = 0; i < NumCondiciones; ++i) s += ItemCondicion(Codigos + i * 4, i == 0);
    // Malformed codes could give longer items than real ones; never write past the buffer.
    std::size_t n = std::min<std::size_t>(s.size(), TamTextoCondiciones - 1);
    std::memcpy(Texto, s.data(), n);
    Texto[n] = '\0';
}

void TextoACondiciones(char *Codigos, char *Texto)
{
    std::memset(Codigos, 0, NumCondiciones * 4);
    const int largo = static_cast<int>(std::strlen(Texto));
    const int limite = std::min(largo, LargoPref);
    int pos = 0, n = 0;
    while (pos < limite && n < NumCondiciones) {
        int a = Buscar(Texto, pos, limite, '(');
        if (a < 0) break;
        char e[4] = {'@', '@', '@', '@'};
        e[0] = LeerDia(Texto, a - 2, true);
        e[1] = LeerTipo(Texto, a);
        if (e[1] == 0) break;
        if (e[1] == 'B') {
            char c = a + 1 < largo ? Texto[a + 1] : '1';
            e[2] = std::clamp(c, '1', '7');
        } else {
            LeerRango(Texto, largo, a, e[2], e[3]);
        }
        if (e[1] != 'I') {
            std::memcpy(Codigos + 4 * n++, e, 4);
            pos = a + 1;
            continue;
        }
        int b = Buscar(Texto, a + 1, limite, '(');
        // A pair needs two entries: a first half without its second is never kept, so the
        // entries read write back to a text that reads the same.
        if (b < 0 || n + 2 > NumCondiciones) break;
        char f[4] = {LeerDia(Texto, b - 1, false), 'i', 0, 0};
        LeerRango(Texto, largo, b, f[2], f[3]);
        if (e[0] == '@' || f[0] == '@') e[0] = f[0] = '@';
        std::memcpy(Codigos + 4 * n++, e, 4);
        std::memcpy(Codigos + 4 * n++, f, 4);
        pos = b + 1;
    }
}

int HorasAMedias(const char *Texto)
{
    std::string t(Texto, strnlen(Texto, 3));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    std::size_t fin = 0;
    while (fin < t.size() && (std::isdigit(static_cast<unsigned char>(t[fin])) || t[fin] == MediaHora))
        ++fin;
    t.resize(fin);
    // A '½' counts only as the last character: "½2" reads as nothing.
    std::size_t media = t.find(MediaHora);
    if (media != std::string::npos && media + 1 < t.size()) t.resize(media);
    bool conMedia = !t.empty() && t.back() == MediaHora;
    if (conMedia) t.pop_back();
    int v = t.empty() ? 0 : std::stoi(t);
    return 2 * v + (conMedia ? 1 : 0);
}

char LongitudEnPatron(const char *Patron, int n)
{
    if (n < 0) return 0;
    for (const char *p = Patron; *p; ++p) {
        char valor;
        if (*p == '(' || *p == ')' || *p == '.') {
            valor = *p;
        } else if (std::isdigit(static_cast<unsigned char>(*p)) && p[1] == MediaHora) {
            valor = static_cast<char>(2 * (*p - '0') + 1);
            ++p;
        } else {
            valor = static_cast<char>(2 * Valor(*p));
        }
        if (n-- == 0) return valor;
    }
    return 0;
}

int DetectarMediasHoras()
{
    auto conMedia = [](const char *campo, std::size_t ancho) {
        return std::memchr(campo, MediaHora, strnlen(campo, ancho)) != nullptr;
    };
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (conMedia(l.NHORAS, sizeof l.NHORAS) || conMedia(l.SESI, sizeof l.SESI) ||
            conMedia(l.SESICON, sizeof l.SESICON))
            return 1;
    }
    if (!HaySolucion) return 0;
    const int celdasDia = NumHoras * 2;
    // With half hours in use every half-hour cell of a lesson is a member of its own: a member at
    // the second half of an hour only goes on the lesson of its line begun at the first half.
    auto continuaHora = [](int s) {
        const TSesion &m = Sesiones[s];
        if (m.Longitud != 1) return false;
        bool hallado = false;
        RecorrerAnillo(s, [&](int k) {
            const TSesion &o = Sesiones[k];
            hallado = hallado || (o.Linea == m.Linea && o.Longitud == 1 && o.Inicio == m.Inicio - 1);
        }, UltimaSesion);
        return hallado;
    };
    for (int s = 0; s <= UltimaSesion; ++s)
        if (Sesiones[s].Inicio >= 0 && Sesiones[s].Inicio % celdasDia % 2 != 0 && !continuaHora(s)) return 2;
    if (auto *o = Requerido<OperacionesSolucion>("las operaciones de la soluci\xF3n")) o->ValidarTextosLibres();
    for (int t = 0; t < MaxTextosLibres; ++t)
        if (TextosLibres[t].Inicio >= 0 && TextosLibres[t].Inicio % celdasDia % 2 != 0) return 3;
    return 0;
}
