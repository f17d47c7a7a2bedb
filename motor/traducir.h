#pragma once
// Message lookup. Every message text has a key and a Spanish default and is fetched, at the
// moment it is shown, from the open language file. Each lookup gives the text twice: as its
// result, whole and as written, for captions and whole strings; and as a copy in a buffer the
// caller passes, cut to fit and with every backslash-n pair turned into a blank and a line feed,
// for formatting messages (as a rule the shared BufferMensaje).

#include <cstddef>
#include <string>
#include <string_view>

class ArchivoIni;

// Size of the shared message buffers; a lookup copies at most TamBufferMensaje - 1 characters.
inline constexpr std::size_t TamBufferMensaje = 500;

// The open language file, read afresh on every lookup; null while none is open, and then every
// lookup gives its default. Not owned: whoever opens the language file points this at it and
// clears it before closing it.
extern ArchivoIni *IniIdioma;

// The shared buffer that lookups copy messages into, and the one that receives a message
// formatted with BufferMensaje as its format.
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
