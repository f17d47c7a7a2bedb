#pragma once
// The data frame's edit pipeline: what an edit of a working table sets off, run once from one
// entry. A value the user types is handed down by its control (EntradaValores): the pipeline
// writes it into the field and runs the table's steps straight after. A move, a new row or a
// deletion the user makes in a grid or with a navigator, the frame's insert-line and
// suppress-line commands, the find dialog's jump and Escape on a grid are handed down the same
// way: the pipeline makes the change with the table's notices held, and runs the table's steps
// once after it. Whatever else changes a table (a move or post made by code, a reload, a filter,
// a field written by code) reaches the pipeline from the frame's data sources (Aviso) and runs the
// same steps; the notices of a field the pipeline is writing itself, and of a change it is
// making, are not run again: the notices then only feed the views.
//
// The steps, by table:
//   - subject names: the name stored into its slot, its abbreviation carried into the lines and
//     subjects of teachers that name it; an activity in use cannot be unmarked;
//   - teachers, groups, rooms (on their own page only): the page's session lines filtered on the
//     record and renumbered; unless the solution frame is repositioning itself, the solution frame
//     follows the record, the connection keys are assigned again and an edited record is stored
//     and carried into the records that name it; another record tells the frame;
//   - session lines (both tables) and subjects of teachers, while the user is in their grid: an
//     edited line stored into its slot;
//   - connections, while the user is in their grid: the lines filtered on the connection,
//     renumbered, the keys assigned again.
// A typed session line is thus stored at once (PasosLinea: GuardarRegistroAsig into its slot of
// LineasAsig), but checked only when its page is left: the frame's commit of the page
// (TMarcoDatos::SalirPagina, datos/gui/MarcoDatos.cpp) sorts and renumbers the page's table and
// runs ComprobarAsignaturas, which checks every line with ComprobarLineaAsig (datos/
// comprobarasig.cpp); a subject of teachers likewise with ComprobarLineaAsigProf. The commit runs
// on a change of page (PageControlChanging), when the frame is deactivated or closed, and when the
// sessions page's filter changes; a sort by a column title of the sessions grid checks too
// (TComandosDatos::GuardarYComprobar). Until then the error panel shows the last check's findings;
// while it lists errors, though, the frame checks the data again after each edit the pipeline
// tells it of (VistaEdicion::Editado), once the line is left (TMarcoDatos::DatosEditados).
//
// Before a row is posted the teacher's department is completed and registered.
// The cell rules complete the line under the cursor of the page's current table: a placeholder
// subject "." becomes "-", a line with hours and no split gets the default split; each posts the
// line. A session or department line the user leaves by a move (Down, Up, a click on another
// line, a new line opened) gets the split rule too, written before the move posts it. A group,
// teacher or room chosen in a line's lookup sets the line's number field.
//
// Nothing runs while the data module loads or changes tables in bulk (CargaMasiva) or checks them
// (EnComprobacion), nor while its new-record handler fills a new row (HuecoInsertado): a row opened
// by code is held back by that flag, one opened by the user by the pipeline's own hold.

#include "datos/edicionviva.h"
#include "plataforma/entradavalores.h"

#include <functional>
#include <string>

class TDataMod;
struct TRecurso;

// The frame's page as an edit finds it.
struct PaginaEdicion {
    TTabla *lineas = nullptr;       // the page's current table (its session lines on a record page)
    TTabla *maestra = nullptr;      // the record page's own table: teachers, groups or rooms
    TRecurso *recursos = nullptr;   // the engine array of that record page
    TTabla *rejilla = nullptr;      // the table of the grid the user is in; null when none
    bool rejillaConex = false;      // that grid is the connections page's
    bool profes = false;            // the teachers page is shown
    std::string orden;              // the sort field of the page's lines; empty when none
};

// What the pipeline asks of the frame above it and tells it: one interface, upwards.
class VistaEdicion {
public:
    virtual ~VistaEdicion() = default;
    virtual PaginaEdicion PaginaEnEdicion() = 0;
    // The solution frame follows record `abrev` of the data page named `pagina`.
    virtual void SeguirEnSolucion(const char *pagina, const std::string &abrev) = 0;
    // Another teacher, group or room is the page's current record.
    virtual void OtroRegistro(TipoRecurso tipo) = 0;
    // A change of the page's record was stored, its abbreviation or any other field (the
    // week-marks editor, which finds the record by its abbreviation and heads its figures with
    // its name, reads it again).
    virtual void RegistroGuardado() = 0;
    // A subject name was handled (its colours are shown).
    virtual void NombreTratado() = 0;
    // A line the user is editing was stored (the focus goes back to the page's grid).
    virtual void LineaGuardada() = 0;
    // The lines of another connection are shown; `ocupado` brackets their renumbering.
    virtual void Ocupado(bool ocupado) = 0;
    virtual void OtraConexion() = 0;
    // The teacher being posted had no department and takes "-".
    virtual void SinDepartamento() = 0;
    // The cell of the sessions page's grid moved (the week-marks editor follows the line).
    virtual void CeldaDeLinea() = 0;
    // A line of the departments page was changed (its totals are shown again).
    virtual void LineaDepartCambiada() = 0;
    // Runs `accion` once the user's key or click under way is over (at once by default): the
    // rows of a grid are not rebuilt under the grid's own handling of a move.
    virtual void AlTerminar(std::function<void()> accion) { accion(); }
    // An edit of the user's is done and may have changed the data: a value typed, a row posted
    // by a move or a new row, a row deleted, a line inserted, an edit cancelled.
    virtual void Editado() {}
};

class TuberiaEdicion : public EntradaValores {
public:
    TuberiaEdicion(TDataMod &datos, VistaEdicion &vista) : datos_(datos), vista_(vista) {}

    // A value typed in: written, and its table's steps run once.
    void Escribir(TTabla &tabla, TCampo &campo, const std::string &valor) override;
    // The edit of `tabla`'s row cancelled by `cancelar` (Escape on a grid), with the table's
    // notices held and its steps run once after the cancel. What was typed reached the arrays as
    // it was typed, so they are put back: the row is stored again as it stands after the cancel,
    // and a new row that was stored and is now dropped gives its slot back.
    void Cancelar(TTabla &tabla, const std::function<void()> &cancelar);
    // A move the user makes on `tabla` (a grid's row, a navigator's button, the find dialog's
    // jump), which posts the row left: its notices with no field (the post, the move, the new
    // view) wait while it runs, and the table's steps run once after it when any came.
    bool Mover(TTabla &tabla, const std::function<bool()> &mover) override;
    // A new row the user opens on `tabla` (a grid's Insert key or Down past its last row, a
    // navigator's button), which posts the row left: every notice of `tabla` waits while it runs,
    // those of the values the new-record handler gives the row included, and the table's steps
    // run once after it. A new line left as its handler made it is stored nowhere (its
    // placeholder never reaches the arrays); a teacher, group or room the handler stored becomes
    // the page's record.
    bool Abrir(TTabla &tabla, const std::function<bool()> &abrir) override;
    // A row the user deletes on `tabla` (Ctrl+Delete on a grid, a navigator's button, the frame's
    // suppress-line command): its notices wait while it runs, and the table's steps run once
    // after it, on the row the cursor lands on.
    bool Quitar(TTabla &tabla, const std::function<bool()> &quitar) override;
    // The frame's insert-line command on `tabla`: a new line numbered as the current one (0 on
    // an empty table), posted, and the table put in N order. Its notices wait as for Abrir; the
    // steps run once, on the numbered line before its post, which stores it. False when no line
    // was inserted.
    bool InsertarLinea(TTabla &tabla);
    // The line of `tabla` the user leaves where he stands (a new line opened next to it): posted,
    // and a session line put in its place in the page's order, the cursor with it. False when the
    // post is refused.
    bool DejarLinea(TTabla &tabla);
    // A notice of `tabla` (`campo`: the field written; null for any other change).
    void Aviso(TTabla &tabla, TCampo *campo);

    // The current cell of a grid on `t` moved or its value changed: the cell rules of `t`, while
    // it is the page's current table and no bulk change runs. The sessions table also keeps the
    // number of the page's current line for the next new line.
    void CeldaCambiada(TTabla &t);
    // A group, teacher or room chosen (or typed) in a lookup of the page's current line: the
    // line's number field of that kind set from its abbreviation and posted, with the stores held
    // back.
    void RecursoElegido(TipoRecurso tipo);

    // A row about to be posted by the user (its table's update event): the data are marked
    // changed; on the teachers page a teacher with no department takes "-", and a department the
    // departments table lacks is added to it.
    void DataSourcesUpdateData();
    // A department about to be posted by the user: the data are marked changed.
    void DataSourceEstructUpdateData();

    // False while nothing may run: a bulk load or change, a check.
    bool Abierta() const;
    // The subject name `id` stored into its slot and carried into what names it.
    void GuardarNomAsg(int id);
    // An activity some line uses stays one: `campo` of the names table, just written, put back
    // to 1 with a message; false when it was left alone.
    bool ReglaActividad(TCampo *campo);
    // The placeholder rule on `t`; true when it applied.
    bool ReglaMarcador(TTabla &t);
    // The split rule on `t`; true when it applied.
    bool ReglaSesiones(TTabla &t);

private:
    // Runs `accion` with the notices of `tabla` held: those with no field, and with `campos` those
    // of a field too. `despues` runs once after it, returned or thrown, told whether any came.
    bool Retener(TTabla &tabla, bool campos, const std::function<bool()> &accion,
                 const std::function<void(bool avisada)> &despues);
    // `accion` held, and the table's steps once after it when any notice came.
    bool RetenerYPasos(TTabla &tabla, bool campos, const std::function<bool()> &accion);
    // `accion`, a move or a new row, which posts the row being edited or added; the view is told
    // the edit is done when there was such a row.
    bool PosteandoDejada(TTabla &tabla, const std::function<bool()> &accion);
    void Pasos(TTabla &tabla, TCampo *campo);
    void PasosNomAsg(TCampo *campo);
    void PasosRecurso(TipoRecurso tipo);
    void DataSourceAsigDataChange();
    void DataSourceAsigEstructDataChange();
    void GuardarLineaEditada(TTabla &t);
    void DataSourceAsigProfDataChange();
    void DataSourceConexDataChange();
    // The cell rules of each grid's table.
    void DBGridAsigCellChanged();
    void DBGridAsigEstructCellChanged();
    void DBGridAsigDeProfCellChanged();
    void DBGridAsigDepartCellChanged();
    void GuardarRecurso(TipoRecurso tipo, int id);
    // The page's session line the user is on in `t`: its ID; -1 when none, or a new line nothing
    // was typed into. Once he leaves it, posted, it goes to its place in the page's order
    // (ColocarDejada), so that the lines read as the page's red title says.
    int LineaPorColocar(TTabla &t) const;
    void ColocarDejada(TTabla &t, int id);
    // DejarLinea, its notices held by the caller.
    bool DejarYColocar(TTabla &t);
    // The arrays as the cancelled row `id` of `t` stands now: stored again, or its slot freed
    // when it was a new row (`nueva`).
    void DeshacerEnArrays(TTabla &t, bool nueva, int id);
    bool LineaCompletable(TTabla &t) const;
    // The split rule on the current line of `t` before the user's move leaves it, unposted.
    void CompletarLineaDejada(TTabla &t);

    TDataMod &datos_;
    VistaEdicion &vista_;
    // The field the entry is writing, whose own notice is not run again.
    TTabla *tablaEscrita_ = nullptr;
    TCampo *campoEscrito_ = nullptr;
    // The table an entry is changing, whose notices wait for the change's end (those of a field
    // too when `campos`), and whether any came.
    struct Retenida {
        TTabla *tabla = nullptr;
        bool campos = false;
        bool avisada = false;
    };
    Retenida retenida_;
};
