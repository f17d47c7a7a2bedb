/*
 * Reads and stores the comments page's texts over the global comment stores. LeerComentarios
 * passes every teacher, group and room comment through LeerTextoRecurso, then copies out the
 * solution's comment and the current slot's comment. GuardarComentarios converts the page's texts
 * into the stores' form and writes only what differs. BufTextoRecurso is the one buffer through
 * which every resource comment is read and written, so each slot is read right before its compare
 * and store.
 */
#include "soluciones/comentarios.h"

#include "datos/paginasdatos.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "motor/utiles.h"
#include "soluciones/vista.h"

#include <cstring>
#include <vector>

namespace {

// The resource buffer's size: the longest individual comment plus its terminator.
constexpr int TamTextoRecursoBuf = MaxComentarioRecurso + 1;

bool SlotValido(const TRecurso *recursos, int i) { return i >= 0 && i < CuentaRecursos(recursos); }

} // namespace

TComentarios LeerComentarios(const TRecurso *recursos, int actual)
{
    for (const TRecurso *arr : {Profes, Grupos, Aulas})
        for (int i = 0; i < CuentaRecursos(arr); ++i) LeerTextoRecurso(arr, i);
    TComentarios c;
    c.solucion = TextoDeComentario(ComentSolucion, TamComentario);
    // A negative or too large slot leaves the individual comment and the pattern empty.
    if (SlotValido(recursos, actual)) {
        LeerTextoRecurso(recursos, actual);
        c.individual = TextoDeComentario(BufTextoRecurso, TamTextoRecursoBuf);
        c.aplicar = recursos[actual].ABREV;
    }
    return c;
}

bool GuardarComentarios(const TRecurso *recursos, std::string_view solucion,
                        std::string_view individual, std::string_view patron)
{
    bool cambiado = false;
    std::vector<char> nuevo(TamComentario);
    ComentarioDesdeTexto(solucion, nuevo.data(), TamComentario, MaxComentarioSolucion);
    if (std::memcmp(nuevo.data(), ComentSolucion, TamComentario) != 0) {
        std::memcpy(ComentSolucion, nuevo.data(), TamComentario);
        cambiado = true;
    }

    char texto[TamTextoRecursoBuf];
    ComentarioDesdeTexto(individual, texto, sizeof texto, MaxComentarioRecurso);
    const std::string abrev(patron.substr(0, 4));
    const int n = CuentaRecursos(recursos);
    // An empty converted comment ends the loop before any slot, so no resource loses its comment.
    for (int i = 0; texto[0] && i < n; ++i) {
        if (recursos[i].ID == NINGUNO || !CoincideComodin(abrev.c_str(), recursos[i].ABREV, 0)) continue;
        // Reading the slot's comment puts it in the buffer: compare before storing over it.
        LeerTextoRecurso(recursos, i);
        // An equal text is left alone, so DatosModificados is not set for it.
        if (std::strncmp(BufTextoRecurso, texto, sizeof texto) == 0) continue;
        std::memset(BufTextoRecurso, 0, sizeof texto);
        std::memcpy(BufTextoRecurso, texto, sizeof texto);
        GuardarTextoRecurso(recursos, i);
        cambiado = true;
    }
    if (cambiado) DatosModificados = 1;
    return cambiado;
}
