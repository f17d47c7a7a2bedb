#pragma once
// A group and its subject lines created from a template, without the window: the state of the
// add-group dialog (the group's subject list in asigtemp.dbf, the optional subjects beside it, the
// slots handed out in this showing) and its steps. TFormAnadirGrupo maps its widgets onto it.
//
// It writes the working tables grup.DBF, asig.dbf and Nomasg.dbf (never the engine arrays, which
// it only reads for free slots) and reads the template tables of the data module's template
// folder. Errors of the table layer (ErrorBaseDatos) pass through.

#include "intercambio/huecos.h"

#include <string>
#include <vector>

class TDataMod;
class TTabla;

// One row of the optional list: abbreviation and name.
struct FilaOptativa {
    std::string abrev, nombre;
    bool operator==(const FilaOptativa &) const = default;
};

// What the dialog's edits and the chosen course give to a new group.
struct DatosGrupo {
    std::string turno, grupo, abrev, nivel, curso;
};

class GrupoDesdePlantilla {
public:
    explicit GrupoDesdePlantilla(TDataMod &dm);

    // The abbreviation proposed from the first character of each text (an empty one gives none).
    static std::string ProponerAbrev(const std::string &turno, const std::string &nivel,
                                     const std::string &curso, const std::string &grupo);

    // When grup.DBF holds only the untouched blank group (ABREV "10", no shift, level, course or
    // letter, no subject line naming it), that group is deleted. True when it was.
    bool BorrarGrupoEnBlanco();

    // Both lists emptied.
    void VaciarListas();
    // The lists for the abbreviation `abrev` (its first four characters) and the course
    // `nivCur` (NIVEL + CURSO): a group that exists shows its lines and, as optional, the
    // course's template subjects it lacks; a new one the course's common subjects in its list and
    // the others as optional. `nivCurCombo` is the course's key NIVCUR in the template.
    void MostrarAsignaturas(const std::string &abrev, const std::string &nivCur, const std::string &nivCurCombo);

    // The moves. Right: the optional row `fila` into the group (false when the row is empty or
    // the template lacks that subject in the course). Left: the group list's current line back
    // into the optional list (false when it has no subject). "All" moves every row that can go.
    bool MoverADerecha(size_t fila);
    void MoverTodoADerecha();
    bool MoverAIzquierda();
    void MoverTodoAIzquierda();

    // Creates the group (or replaces the lines of the group with that abbreviation) with one
    // subject line per line of the list, copying into Nomasg.dbf the template's subject names the
    // data set lacks. An empty abbreviation does nothing; a group of another level and course is
    // replaced only when the user agrees; when the group, lines or names do not fit in the engine's
    // slots, a message and nothing written. 1 when written, 0 otherwise.
    int CrearGrupo(const DatosGrupo &g);

    // Before a group listed as created is deleted (`grup` is positioned on it): when it has
    // subject lines, one question, No the default, names how many go with it (No keeps all,
    // throwing Abortar); then its slot is given back and its subject lines are deleted; subject
    // names copied for it stay.
    void AntesDeBorrarGrupo(TTabla &grup);
    // The subject lines (asig.dbf) that deleting the group `grup` is positioned on would delete.
    int LineasAlBorrar(TTabla &grup) const;

    TTabla &ListaGrupo() const;     // asigtemp.dbf: the group's subject list
    std::vector<FilaOptativa> Optativas;
    std::string AbrevGrupo, NivCurGrupo;
    ReservaHuecos GruposReservados, LineasReservadas, NomAsigsReservados;

private:
    void CargarPlantillaGrupo(const std::string &nivCurCombo);
    void CargarGrupoExistente();
    std::string NombrePlantilla(const std::string &abrev) const;
    void BorrarLineasDe(const std::string &abrev);
    int LineasConHueco(const std::string &abrev) const;

    TDataMod &dm_;
};
