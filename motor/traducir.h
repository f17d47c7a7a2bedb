#pragma once
// Message lookup. Every message text has a key and a Spanish default and is fetched, at the
// moment it is shown, from the open language file. Each lookup gives the text twice: as its
// result, whole and as written, for captions and whole strings; and as a copy in a buffer the
// caller passes, cut to fit and with every backslash-n pair turned into a blank and a line feed,
// for messages shown whole (as a rule the shared BufferMensaje). A message with numbers or names in
// it is made by FormatearMensaje below, which never lets a translated text reach printf unchecked.

#include "plataforma/archivos.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

class ArchivoIni;

// Size of the shared message buffers; a lookup copies at most TamBufferMensaje - 1 characters.
inline constexpr std::size_t TamBufferMensaje = 500;

// The open language file, read afresh on every lookup; null while none is open, and then every
// lookup gives its default. Not owned: whoever opens the language file points this at it and
// clears it before closing it.
extern ArchivoIni *IniIdioma;

// The shared buffer that lookups copy messages into, and the one that holds a formatted message
// (a FormatearMensaje result) where a caller needs it in a shared buffer. Events pumped mid-run
// may write either; prefer the returned strings of TextoMensaje and FormatearMensaje.
extern char BufferMensaje[TamBufferMensaje];
extern char MensajeFormateado[TamBufferMensaje];

// The translated message-box titles and day names (cp1252), set when a language is loaded.
extern char TituloAtencion[50];
extern char TituloAdvertencia[50];
extern char TituloInformacion[50];
extern char NombresDias[7][21];

// Looks Clave up in section "Otros" (TraducirSeccion: in Seccion); a missing or empty value gives
// Defecto. Copies the text into Buffer, cut to min(499, Tamano - 1) characters and NUL-ended,
// turning each backslash-n pair of the copy into a blank and a line feed; returns the text whole
// and unconverted. Nothing is written to the language file.
std::string Traducir(std::string_view Clave, std::string_view Defecto, char *Buffer,
                     std::size_t Tamano);
std::string TraducirSeccion(std::string_view Seccion, std::string_view Clave,
                            std::string_view Defecto, char *Buffer, std::size_t Tamano);

// The text of Clave in section "Otros" as a lookup copies it into a buffer (cut to 499 characters,
// backslash-n pairs turned into line feeds), as the caller's own string: for a message shown
// whole, which events pumped before it is used cannot overwrite as they could BufferMensaje.
std::string TextoMensaje(std::string_view Clave, std::string_view Defecto);

// A file the program would not read, named by its path (UTF-8), and what is wrong with it:
// "<ruta>: no es un archivo.", "<ruta>: demasiado grande."... The reason is looked up under its
// own key ("SArchivoNoEsArchivo", "SArchivoDemasiadoGrande", "SArchivoNoSeLee",
// "SArchivoNoExiste").
std::string TextoArchivoRechazado(const std::string &ruta, archivos::Rechazo motivo);

// A file the program could not write, named by its path (UTF-8), and why, from the errno the write
// left: "<ruta>: sin permiso de escritura.", "<ruta>: no queda sitio en el disco."... Each cause
// has its own key ("SArchivoSinPermiso", "SArchivoSoloLectura", "SArchivoSinCarpeta",
// "SArchivoNoEsArchivo" and "SArchivoDemasiadoGrande" as for a read, "SArchivoDiscoLleno",
// "SArchivoNombreLargo", "SArchivoNoSeEscribe").
std::string TextoArchivoNoEscrito(const std::string &ruta, int error);
// The cause alone, as that words it ("sin permiso de escritura").
std::string TextoCausaEscritura(int error);

// The same with a character array, whose size is taken from its type, so that the small buffers
// (titles, day names) are never written past their end.
template <std::size_t N>
std::string Traducir(std::string_view Clave, std::string_view Defecto, char (&Buffer)[N])
{
    return Traducir(Clave, Defecto, Buffer, N);
}

template <std::size_t N>
std::string TraducirSeccion(std::string_view Seccion, std::string_view Clave,
                            std::string_view Defecto, char (&Buffer)[N])
{
    return TraducirSeccion(Seccion, Clave, Defecto, Buffer, N);
}

// --- Formatted messages --------------------------------------------------------------------------
// A message with numbers or names in it is formatted by FormatearMensaje, never by handing a
// looked-up text to printf: users edit the texts in the language editor, and a conversion that
// reads what was not passed ("%s" where "%d" was meant) is undefined behaviour. The Spanish
// default is checked against the arguments when the program is compiled; the translated text is
// checked against the default when the message is formatted.

// What one printf conversion reads from the arguments ("*" as a width or precision reads an int
// of its own).
enum class ArgumentoFormato : unsigned char {
    Int, UInt, Long, ULong, LongLong, ULongLong, Double, LongDouble, Char, Cadena, Puntero
};
// "%zu" and "%zd" read what "%lu" and "%ld" read.
static_assert(std::is_same_v<std::size_t, unsigned long>);

// Walks the arguments a printf format reads, one at a time. A format that this program never
// formats with (a '%' at the end, an unknown or wide conversion, "%n", which writes through its
// argument, a positional "%1$d", or "%%" with flags or a width) is not valid.
class LectorFormato {
public:
    constexpr explicit LectorFormato(std::string_view formato) : f_(formato) {}

    // The next argument the format reads; false at the end or on a fault (Valido() tells which).
    constexpr bool Siguiente(ArgumentoFormato &arg)
    {
        if (leidos_ == cola_ && !LeerConversion()) return false;
        arg = args_[leidos_++];
        return true;
    }
    constexpr bool Valido() const { return valido_; }

private:
    constexpr bool Es(char c) const { return p_ < f_.size() && f_[p_] == c; }
    constexpr bool Tomar(char c) { return Es(c) ? (++p_, true) : false; }
    constexpr void Digitos()
    {
        while (p_ < f_.size() && f_[p_] >= '0' && f_[p_] <= '9') ++p_;
    }
    constexpr bool Fallo() { return valido_ = false; }
    constexpr void Poner(ArgumentoFormato a) { args_[cola_++] = a; }

    // Finds the next conversion and queues what it reads: a star's int for width and precision,
    // then its own argument.
    constexpr bool LeerConversion()
    {
        leidos_ = cola_ = 0;
        while (valido_ && p_ < f_.size()) {
            if (f_[p_++] != '%') continue;
            if (Tomar('%')) continue;
            while (p_ < f_.size() && std::string_view("-+ 0#").find(f_[p_]) != std::string_view::npos) ++p_;
            if (Tomar('*')) Poner(ArgumentoFormato::Int);
            else Digitos();
            if (Es('$')) return Fallo();
            if (Tomar('.')) {
                if (Tomar('*')) Poner(ArgumentoFormato::Int);
                else Digitos();
            }
            return Tipo();
        }
        return false;
    }

    // The length modifier and the conversion letter.
    constexpr bool Tipo()
    {
        using A = ArgumentoFormato;
        enum { Ninguna, Corta, Larga, MuyLarga, Doble } largo = Ninguna;
        if (Tomar('h')) {
            Tomar('h');
            largo = Corta;
        } else if (Tomar('l')) {
            largo = Tomar('l') ? MuyLarga : Larga;
        } else if (Tomar('z')) {
            largo = Larga;
        } else if (Tomar('L')) {
            largo = Doble;
        }
        if (p_ >= f_.size()) return Fallo();
        switch (f_[p_++]) {
        case 'd': case 'i':
            if (largo == Doble) return Fallo();
            Poner(largo == Larga ? A::Long : largo == MuyLarga ? A::LongLong : A::Int);
            return true;
        case 'u': case 'o': case 'x': case 'X':
            if (largo == Doble) return Fallo();
            Poner(largo == Larga ? A::ULong : largo == MuyLarga ? A::ULongLong : A::UInt);
            return true;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (largo != Ninguna && largo != Larga && largo != Doble) return Fallo();
            Poner(largo == Doble ? A::LongDouble : A::Double);
            return true;
        case 'c': Poner(A::Char); break;
        case 's': Poner(A::Cadena); break;
        case 'p': Poner(A::Puntero); break;
        default: return Fallo();   // "%n", "%5%" and unknown conversions
        }
        return largo == Ninguna || Fallo();   // "%lc", "%ls" read wide characters
    }

    std::string_view f_;
    std::size_t p_ = 0;
    bool valido_ = true;
    ArgumentoFormato args_[3]{};
    int cola_ = 0, leidos_ = 0;
};

// Whether the translated text reads the same arguments as the default, in the same order, and
// both are valid formats. Flags, widths and precisions may differ; "%%" reads nothing.
bool FormatosCompatibles(std::string_view traducido, std::string_view defecto);

// What an argument of type T is read as. Strings (std::string, std::string_view and character
// arrays such as the records' fixed-width fields, which are read up to their first NUL or their
// width) are passed as their characters.
template <typename T> constexpr ArgumentoFormato ArgumentoDe()
{
    using A = ArgumentoFormato;
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_array_v<U>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>,
                      "no printf conversion reads this type");
        return A::Cadena;
    } else if constexpr (std::is_same_v<U, char>) return A::Char;
    else if constexpr (std::is_same_v<U, int> || std::is_same_v<U, short> || std::is_same_v<U, signed char>) return A::Int;
    else if constexpr (std::is_same_v<U, unsigned> || std::is_same_v<U, unsigned short> || std::is_same_v<U, unsigned char>) return A::UInt;
    else if constexpr (std::is_same_v<U, long>) return A::Long;
    else if constexpr (std::is_same_v<U, unsigned long>) return A::ULong;
    else if constexpr (std::is_same_v<U, long long>) return A::LongLong;
    else if constexpr (std::is_same_v<U, unsigned long long>) return A::ULongLong;
    else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, float>) return A::Double;
    else if constexpr (std::is_same_v<U, long double>) return A::LongDouble;
    else if constexpr (std::is_same_v<U, const char *> || std::is_same_v<U, char *> || std::is_same_v<U, std::string> ||
                       std::is_same_v<U, std::string_view>)
        return A::Cadena;
    else if constexpr (std::is_pointer_v<U>) return A::Puntero;
    else static_assert(!sizeof(T), "no printf conversion reads this type");
}

// Whether the format reads exactly the arguments A..., in order.
template <typename... A> constexpr bool FormatoLee(std::string_view formato)
{
    constexpr ArgumentoFormato esperados[] = {ArgumentoDe<A>()..., ArgumentoFormato::Int};
    LectorFormato lector(formato);
    ArgumentoFormato a{};
    std::size_t n = 0;
    while (lector.Siguiente(a))
        if (n >= sizeof...(A) || a != esperados[n++]) return false;
    return lector.Valido() && n == sizeof...(A);
}

// The type that stands for T where a default is checked: every argument that printf reads as an
// int is int, every string is const char *, a float is a double.
template <ArgumentoFormato> struct TipoDeArgumento;
template <> struct TipoDeArgumento<ArgumentoFormato::Int> { using tipo = int; };
template <> struct TipoDeArgumento<ArgumentoFormato::UInt> { using tipo = unsigned; };
template <> struct TipoDeArgumento<ArgumentoFormato::Long> { using tipo = long; };
template <> struct TipoDeArgumento<ArgumentoFormato::ULong> { using tipo = unsigned long; };
template <> struct TipoDeArgumento<ArgumentoFormato::LongLong> { using tipo = long long; };
template <> struct TipoDeArgumento<ArgumentoFormato::ULongLong> { using tipo = unsigned long long; };
template <> struct TipoDeArgumento<ArgumentoFormato::Double> { using tipo = double; };
template <> struct TipoDeArgumento<ArgumentoFormato::LongDouble> { using tipo = long double; };
template <> struct TipoDeArgumento<ArgumentoFormato::Char> { using tipo = char; };
template <> struct TipoDeArgumento<ArgumentoFormato::Cadena> { using tipo = const char *; };
template <> struct TipoDeArgumento<ArgumentoFormato::Puntero> { using tipo = const void *; };
template <typename T>
using TipoLeido = typename TipoDeArgumento<ArgumentoDe<std::remove_cvref_t<T>>()>::tipo;

// A message's Spanish default, checked when the program is compiled to read exactly the
// arguments A... (as TipoLeido gives them): a default that does not fails to build.
template <typename... A> class DefectoMensaje {
public:
    consteval DefectoMensaje(const char *texto) : texto_(texto)
    {
        if (!FormatoLee<A...>(texto)) throw "the default's conversions do not match the arguments";
    }
    constexpr const char *Texto() const { return texto_; }

private:
    const char *texto_;
};

// The format a message is written with: the text of Clave in section "Otros" as Traducir gives
// it into a buffer (cut, backslash-n pairs turned into line feeds), or the default, also as
// Traducir gives it, when the key is missing or its text does not read what the default reads.
std::string FormatoMensaje(std::string_view Clave, const char *Defecto);

namespace detalle_mensajes {
// Strings become a std::string that lives until the message is formatted, the rest pass as they
// are.
template <typename T> const T &Valor(const T &v) { return v; }
inline std::string Valor(std::string_view v) { return std::string(v); }
template <std::size_t N> std::string Valor(const char (&v)[N])
{
    std::size_t n = 0;
    while (n < N && v[n]) ++n;
    return std::string(v, n);
}
template <typename T> T Pasar(const T &v) { return v; }
inline const char *Pasar(const std::string &v) { return v.c_str(); }
// vsnprintf into a string of the length needed.
std::string Formatear(const char *formato, ...);
} // namespace detalle_mensajes

// The message of key Clave formatted with the arguments: the translation when it reads the same
// arguments as the default, else the default. The result is the caller's own string, so events
// pumped meanwhile cannot overwrite it as they could the shared buffers.
template <typename... A>
std::string FormatearMensaje(std::string_view Clave, DefectoMensaje<TipoLeido<A>...> Defecto,
                             const A &...args)
{
    return detalle_mensajes::Formatear(FormatoMensaje(Clave, Defecto.Texto()).c_str(),
                                       detalle_mensajes::Pasar(detalle_mensajes::Valor(args))...);
}
