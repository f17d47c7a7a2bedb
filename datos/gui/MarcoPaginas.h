#pragma once
// What a page of the data frame asks of the frame that holds it. The frame keeps what the pages
// share: the grid and tables the commands work on, the commands (whose state the pages set
// through ComandosPaginas), the side panel and the error grid. A page shown makes its grid and
// tables the current ones through Activar, and reaches the rest through these calls alone.

#include "datos/paginasdatos.h"

#include <string>

class QWidget;
class RejillaDatos;
class TTabla;
class TuberiaEdicion;
struct TRecurso;

// The page sort fields, kept for the program run.
extern std::string OrdenNomAsg, OrdenAsigProf, OrdenAsig, OrdenProf, OrdenGrup, OrdenAula,
    OrdenConex, OrdenDepart;
// The sort field of page `p`; null for a page without one.
std::string *OrdenDePagina(PaginaDatos p);

// The state of the frame's edit commands, as a page sets it when it is shown or its grid or cell
// changes.
class ComandosPaginas {
public:
    // The editing commands off until a grid is entered.
    virtual void DesactivarEdicion() = 0;
    // Find and suppress-line on, for a page whose grid lists rows to find and suppress.
    virtual void ComandosBusqueda() = 0;
    // The filter command (the frame's item and the main window's).
    virtual void FiltroPosible(bool activa) = 0;
    // The edit commands a cell of the cross table offers: cut, copy and delete while the cell
    // holds a line; paste once a line is in the clipboard.
    virtual void ComandosCelda(bool hayLinea) = 0;
    virtual void PegadoPosible() = 0;
    // The commands of a grid of a record's lines that holds the keyboard, as entering it gives
    // them: a page shown after its tab gave the grid the keyboard turned them off.
    virtual void EntrarEnLineas() = 0;

protected:
    ~ComandosPaginas() = default;
};

class MarcoPaginas {
public:
    // The page shown edits `actual` in `rejilla` (null: no grid), under the current record of
    // `maestra` (null: none).
    virtual void Activar(RejillaDatos *rejilla, TTabla *actual, TTabla *maestra) = 0;
    virtual RejillaDatos *RejillaActiva() const = 0;
    virtual TTabla *TablaActiva() const = 0;
    virtual TTabla *TablaMaestraActiva() const = 0;
    virtual PaginaDatos Pagina() const = 0;
    // The commit of the page shown (sort, renumber, keys, checks), as leaving it runs it.
    virtual void SalirPagina() = 0;
    // Rewrites N of the current table in its current order.
    virtual void Renumerar() = 0;
    // Rewrites N of `t` in its current order, whichever table is the current one.
    virtual void RenumerarTabla(TTabla &t) = 0;
    // The frame's edit commands.
    virtual ComandosPaginas &Comandos() = 0;
    virtual void OcultarFormasLaterales() = 0;
    // The focus back to the current grid after a stored edit, when it is within the pages.
    virtual void EnfocarRejilla() = 0;
    // The week-marks editor shows the record or line now current.
    virtual void ActualizarPref() = 0;
    // The error grid shown after a check that wrote errors.
    virtual void MostrarErrores() = 0;
    virtual void AjustarPaneles() = 0;
    // An edit of the user's that may have changed the data is done (a value typed, a line posted,
    // added, pasted or deleted, an edit cancelled).
    virtual void Editado() = 0;
    // Moves the current grid's cell to `campo` in the current row.
    virtual void IrACampo(RejillaDatos *rejilla, const std::string &campo) = 0;
    // A data grid of a page, its keys and mouse watched by the frame.
    virtual RejillaDatos *NuevaRejilla(const char *nombre, QWidget *padre) = 0;
    // The week-marks editor in the side panel, the other side forms hidden.
    virtual void MostrarFormPref() = 0;
    // The records a record page shows (teachers, groups or rooms), which the week marks follow.
    virtual void RecursosMostrados(TRecurso *recursos) = 0;
    virtual TRecurso *RecursosActivos() const = 0;
    // The edit pipeline the user's edits of the frame's tables go down; null without a data
    // module.
    virtual TuberiaEdicion *Tuberia() const = 0;

protected:
    ~MarcoPaginas() = default;
};
