/*
 * Matches the module's editor and mask lists against a table name, applying each match to a grid
 * or returning the first mask found.
 */
#include "datos/gui/editoresmodulo.h"

#include "plataforma/texto.h"
#include "principal/camposmodulo.h"

void AplicarEditoresModulo(RejillaDatos &rejilla, std::string_view tabla)
{
    for (const EditorColumna &e : EditoresColumna()) {
        if (e.tabla != tabla) continue;
        if (e.editor.empty()) rejilla.SetCasilla(e.campo, e.marcado, e.desmarcado);
        else rejilla.SetEditorNombrado(e.campo, e.editor);
    }
    for (const MascaraCampo &m : MascarasCampo())
        if (m.tabla == tabla) rejilla.SetMascara(m.campo, m.mascara);
}

std::string MascaraModulo(std::string_view tabla, std::string_view campo)
{
    // Table names are compared exactly and field names without regard to letter case; the first
    // match wins.
    for (const MascaraCampo &m : MascarasCampo())
        if (m.tabla == tabla && texto::CompararSinMayusculas(m.campo, campo) == 0) return m.mascara;
    return {};
}
