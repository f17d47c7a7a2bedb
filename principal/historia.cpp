/*
 * Keeps the six-slot Historia. ActualizarHistoria enters RutaDatos when it differs from slot 4,
 * tells an installed listener, records the folder and writes the configuration.
 * OrdenarHistoriaLeida tidies the slots read from the file, and EntradasHistoria lists the
 * non-empty slots newest first.
 */
#include "principal/historia.h"

#include "plataforma/archivos.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/oyente.h"

std::string Historia[NumHistoria];

namespace {

bool MismaRuta(const std::string &a, const std::string &b)
{
    return texto::CompararSinMayusculasUtf8(a, b) == 0;
}

// Moves the current path into the previous ones (slots 0..3, newest in slot 3) and puts RutaDatos
// in slot 4.
void EntrarRuta()
{
    // A previous slot holding the new path is emptied, so that path ends up only in slot 4.
    for (int i = 0; i < 4; ++i)
        if (MismaRuta(Historia[i], RutaDatos)) Historia[i].clear();
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (!Historia[i].empty() && MismaRuta(Historia[i], Historia[j])) Historia[j].clear();
    std::vector<std::string> previas;
    for (int i = 0; i < 5; ++i)
        if (!Historia[i].empty()) previas.push_back(Historia[i]);
    // With five distinct paths kept, the oldest one (slot 0's) is dropped; two kept paths go to
    // slots 2 and 3.
    if (previas.size() > 4) previas.erase(previas.begin());
    for (int i = 0; i < 4; ++i) Historia[i].clear();
    int primera = 4 - static_cast<int>(previas.size());
    for (std::size_t k = 0; k < previas.size(); ++k) Historia[primera + k] = previas[k];
    Historia[4] = RutaDatos;
}

} // namespace

void ActualizarHistoria()
{
    if (!RutaDatos.empty() && !MismaRuta(RutaDatos, Historia[4])) EntrarRuta();
    if (OyentePrincipal *o = Instalado<OyentePrincipal>()) o->AlActualizarHistoria();
    UltimaCarpetaDatos = RutaDatos.empty() ? "" : archivos::Carpeta(RutaDatos);
    EscribirConfig(1);
}

void OrdenarHistoriaLeida()
{
    for (int k = 0; k < 5; ++k)
        if (MismaRuta(Historia[k], Historia[5])) Historia[k].clear();
    // Each slot takes the next slot's path when that one is not empty, so the current set moves
    // from slot 5 to slot 4.
    for (int k = 0; k < 5; ++k)
        if (!Historia[k + 1].empty()) Historia[k] = Historia[k + 1];
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (i != j && !Historia[j].empty() && Historia[j] == Historia[i]) Historia[j].clear();
    Historia[5].clear();
}

std::vector<std::string> EntradasHistoria()
{
    std::vector<std::string> entradas;
    for (int k = 4; k >= 0; --k)
        if (!Historia[k].empty()) entradas.push_back(Historia[k]);
    return entradas;
}
