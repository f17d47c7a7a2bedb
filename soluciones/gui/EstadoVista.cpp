/*
 * Fills the rows of the all-entities view from a table, maps grid rows to entity slots, picks one
 * of the frame's three cursors by view kind, and copies the selected cell between the shown view's
 * settings and Elegidas. LlenarFilasVista walks the table from its first record and then returns
 * to the record it started on. Controls are disabled during the walk, so widgets bound to the
 * table do not follow it.
 */
#include "soluciones/gui/EstadoVista.h"

#include "principal/campos.h"

#include <algorithm>
#include <iterator>

void TEstadoVista::LlenarFilasVista(TTabla &tabla)
{
    // FilasVista is reset to -1 first, so any entry past the new count reads as no row.
    std::fill(std::begin(FilasVista), std::end(FilasVista), -1);
    filas_.clear();
    if (tabla.Active()) {
        TBookmark marca = tabla.GetBookmark();
        tabla.DisableControls();
        tabla.First();
        TCampo *id = tabla.FindField(campo::ID);
        // The walk stops at MaxFilasVista rows, at the table's end, or at once if the table has no
        // ID field.
        while (id && !tabla.Eof() && static_cast<int>(filas_.size()) < MaxFilasVista) {
            const int v = id->AsInteger();
            // Records without a slot (1000 or more, or negative) have no row.
            if (v >= 0 && v < 1000) filas_.push_back(v);
            tabla.Next();
        }
        tabla.GotoBookmark(marca);
        tabla.FreeBookmark(marca);
        tabla.EnableControls();
    }
    NumFilasVista = static_cast<int>(filas_.size());
    std::copy(filas_.begin(), filas_.end(), FilasVista);
}

TTabla &TEstadoVista::Tabla(int tipo)
{
    // Only the teacher and group view kinds are tested; every other kind gets the rooms' cursor.
    if (tipo == VistaProfe || tipo == VistaProfes) return TablaProf;
    return tipo == VistaGrupo || tipo == VistaGrupos ? TablaGrup : TablaAula;
}

int TEstadoVista::EntidadDeFila(int fila) const
{
    if (!VistaTodos(TipoVistaActual)) return RecursoActual;
    // Rows count from 1: with filas_ {4, 9}, row 2 gives 9, while rows 0 and 3 give -1.
    if (fila < 1 || fila > static_cast<int>(filas_.size())) return -1;
    return filas_[fila - 1];
}

void TEstadoVista::TomarElegida()
{
    if (!ConfActiva) return;
    const TConfHorario &c = *ConfActiva;
    // Does nothing when no view settings are active, and the same holds for DarElegida.
    Elegida() = {c.DiaSel, c.FranjaSel, c.MitadSel, c.RecursoSel, c.SesionSel};
}

void TEstadoVista::DarElegida()
{
    if (!ConfActiva) return;
    TConfHorario &c = *ConfActiva;
    const TCeldaElegida &e = Elegida();
    c.DiaSel = e.Dia;
    c.FranjaSel = e.Franja;
    c.MitadSel = e.Mitad;
    c.RecursoSel = e.Recurso;
    c.SesionSel = e.Sesion;
}
