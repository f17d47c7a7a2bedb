#include "motor/traducir.h"

#include "plataforma/ini.h"

#include <algorithm>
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
