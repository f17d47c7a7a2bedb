#include "motor/traducir.h"

#include "plataforma/ini.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

ArchivoIni *IniIdioma = nullptr;
char BufferMensaje[TamBufferMensaje];
char MensajeFormateado[TamBufferMensaje];

char TituloAtencion[50] = "Atenci\xF3n";
char TituloAdvertencia[50] = "Advertencia";
char TituloInformacion[50] = "Informaci\xF3n";
char NombresDias[7][21] = {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES", "SABADO",
                           "DOMINGO"};

namespace {

// Copies the text into the buffer, cut to fit, and turns each backslash-n pair of the copy into a
// blank and a line feed, so the copy keeps the length of the text.
void CopiarAlBuffer(const std::string &texto, char *buffer, std::size_t tamano)
{
    if (!buffer || tamano == 0) return;
    std::size_t n = std::min({texto.size(), TamBufferMensaje - 1, tamano - 1});
    std::memcpy(buffer, texto.data(), n);
    buffer[n] = '\0';
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (buffer[i] == '\\' && buffer[i + 1] == 'n') {
            buffer[i] = ' ';
            buffer[i + 1] = '\n';
            ++i;
        }
    }
}

} // namespace

std::string TraducirSeccion(std::string_view Seccion, std::string_view Clave,
                            std::string_view Defecto, char *Buffer, std::size_t Tamano)
{
    std::string texto;
    if (IniIdioma) texto = IniIdioma->LeerCadena(Seccion, Clave, "");
    if (texto.empty()) texto = Defecto;
    CopiarAlBuffer(texto, Buffer, Tamano);
    return texto;
}

std::string Traducir(std::string_view Clave, std::string_view Defecto, char *Buffer,
                     std::size_t Tamano)
{
    return TraducirSeccion("Otros", Clave, Defecto, Buffer, Tamano);
}

std::string TextoMensaje(std::string_view Clave, std::string_view Defecto)
{
    char buffer[TamBufferMensaje];
    Traducir(Clave, Defecto, buffer);
    return buffer;
}

std::string TextoArchivoRechazado(const std::string &ruta, archivos::Rechazo motivo)
{
    const char *clave = "";
    switch (motivo) {
    case archivos::Rechazo::Ninguno: return "";
    case archivos::Rechazo::NoExiste: clave = "SArchivoNoExiste"; break;
    case archivos::Rechazo::NoEsArchivo: clave = "SArchivoNoEsArchivo"; break;
    case archivos::Rechazo::DemasiadoGrande: clave = "SArchivoDemasiadoGrande"; break;
    case archivos::Rechazo::NoSeLee: clave = "SArchivoNoSeLee"; break;
    }
    return texto::Utf8ACp1252(ruta) + ": " + TextoMensaje(clave, archivos::TextoRechazo(motivo)) + ".";
}

std::string TextoArchivoNoEscrito(const std::string &ruta, int error)
{
    return texto::Utf8ACp1252(ruta) + ": " + TextoCausaEscritura(error) + ".";
}

std::string TextoCausaEscritura(int error)
{
    using archivos::FalloEscritura;
    const FalloEscritura causa = archivos::CausaEscritura(error);
    const char *clave = "SArchivoNoSeEscribe";
    switch (causa) {
    case FalloEscritura::SinPermiso: clave = "SArchivoSinPermiso"; break;
    case FalloEscritura::SoloLectura: clave = "SArchivoSoloLectura"; break;
    case FalloEscritura::SinCarpeta: clave = "SArchivoSinCarpeta"; break;
    case FalloEscritura::NoEsArchivo: clave = "SArchivoNoEsArchivo"; break;
    case FalloEscritura::DiscoLleno: clave = "SArchivoDiscoLleno"; break;
    case FalloEscritura::NombreLargo: clave = "SArchivoNombreLargo"; break;
    case FalloEscritura::DemasiadoGrande: clave = "SArchivoDemasiadoGrande"; break;
    case FalloEscritura::Otro: break;
    }
    return TextoMensaje(clave, archivos::TextoFalloEscritura(causa));
}

namespace {

// The widths and precisions a translation may write beyond its default's: enough to align
// columns, never a message of more than a line of text per conversion (a translated width of
// 999999999 would build a text of a gigabyte).
constexpr long MaxAnchoTraducido = 99;

// The largest width and the largest precision written as numbers in a format's conversions (a
// star's come from the arguments and do not count), each kept up to a bound past any message's.
void MayoresAnchos(std::string_view f, long &ancho, long &precision)
{
    ancho = precision = 0;
    auto numero = [&f](std::size_t &p) {
        long n = 0;
        for (; p < f.size() && f[p] >= '0' && f[p] <= '9'; ++p) n = std::min(n * 10 + (f[p] - '0'), 1000000L);
        return n;
    };
    for (std::size_t p = 0; p < f.size(); ++p) {
        if (f[p] != '%') continue;
        if (++p < f.size() && f[p] == '%') continue;
        while (p < f.size() && std::string_view("-+ 0#").find(f[p]) != std::string_view::npos) ++p;
        ancho = std::max(ancho, numero(p));
        if (p < f.size() && f[p] == '.') precision = std::max(precision, numero(++p));
    }
}

} // namespace

// Besides reading the same arguments, a translation writes widths and precisions of two digits
// at most, or up to the largest its default writes.
bool FormatosCompatibles(std::string_view traducido, std::string_view defecto)
{
    LectorFormato t(traducido), d(defecto);
    ArgumentoFormato a{}, b{};
    for (;;) {
        const bool hayT = t.Siguiente(a), hayD = d.Siguiente(b);
        if (hayT != hayD) return false;
        if (!hayT) break;
        if (a != b) return false;
    }
    if (!t.Valido() || !d.Valido()) return false;
    long anchoT, precisionT, anchoD, precisionD;
    MayoresAnchos(traducido, anchoT, precisionT);
    MayoresAnchos(defecto, anchoD, precisionD);
    return anchoT <= std::max(anchoD, MaxAnchoTraducido) && precisionT <= std::max(precisionD, MaxAnchoTraducido);
}

std::string FormatoMensaje(std::string_view Clave, const char *Defecto)
{
    char buffer[TamBufferMensaje];
    Traducir(Clave, Defecto, buffer);
    if (FormatosCompatibles(buffer, Defecto)) return buffer;
    CopiarAlBuffer(Defecto, buffer, sizeof buffer);
    // A default too long for the buffer could be cut inside a conversion.
    return FormatosCompatibles(buffer, Defecto) ? std::string(buffer) : std::string(Defecto);
}

namespace detalle_mensajes {

std::string Formatear(const char *formato, ...)
{
    va_list args, copia;
    va_start(args, formato);
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, args);
    va_end(args);
    std::string texto;
    if (n > 0) {
        texto.resize(static_cast<std::size_t>(n));
        std::vsnprintf(texto.data(), texto.size() + 1, formato, copia);
    }
    va_end(copia);
    return texto;
}

} // namespace detalle_mensajes
