#pragma once
// The data frame's live editing: the edit pipeline (datos/tuberiaedicion.h) that stores each edit
// into the engine arrays as it is typed and carries renames into the records that refer to the
// record renamed, and what feeds it: the controls hand it what is typed and the moves, new rows
// and deletions they make, the data sources what else changes a table, the grids their cell moves
// and the lookups the record chosen. It answers the pipeline's questions about the page from the
// frame's pages (MarcoPaginas) and tells the pages what the pipeline tells. It also owns the
// lookups lent to the grids' cells as their editors, prepared for the line and column at hand
// when they take the focus.
//
// One per frame, a child of the frame's widget ("EdicionViva"); its lookups and spin box are the
// frame's children too, under the objectNames the language file and the data module name.

#include "datos/edicionviva.h"
#include "datos/tuberiaedicion.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class CombinacionBusqueda;
class MarcoPaginas;
class QSpinBox;
class QWidget;
class RejillaDatos;
class TDataMod;
class TFormasLaterales;
class TPaginaAsig;
class TPaginaAsigProf;
class TPaginaConex;
class TPaginaDepart;
class TPaginaNomAsg;
class TPaginaProfes;
class TPaginaRecurso;

// The optional subject catalogue (MatIB.dbf), open while a frame lives; null when absent. The
// subject lookups offer its subjects of the line's level and course.
extern std::unique_ptr<TTabla> TablaMatIB;

// The frame's pages the live editing reaches.
struct PaginasEdicion {
    TPaginaNomAsg &nomAsg;
    TPaginaProfes &profes;
    TPaginaRecurso &grupos, &aulas;
    TPaginaAsig &asig;
    TPaginaAsigProf &asigProf;
    TPaginaConex &conex;
    TPaginaDepart &depart;
    TFormasLaterales &formas;
};

class TEdicionViva : public QObject, private VistaEdicion {
    Q_OBJECT

public:
    // Makes the lookups and the weighting's spin box on `marco`, hidden until a grid's cell
    // lends them, and the pipeline over `dm` (none without a data module).
    TEdicionViva(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, const PaginasEdicion &p);
    ~TEdicionViva() override;

    // The lookups' lists, the grids' column editors, and the controls, data sources, update
    // events, cell moves and lookups handing their edits to the pipeline.
    void Enlazar();
    // The controls and data sources let go of the pipeline; the tables' update events too when
    // `frameActual` (they are the current frame's only).
    void Soltar(bool frameActual);

    // The pipeline; null without a data module.
    TuberiaEdicion *Tuberia() const { return tuberia_.get(); }
    // A change of `t` other than a field written (a move, a post, another view).
    void Aviso(TTabla &t);
    // The activity rule on a field of the names table just written.
    void ReglaActividad(TCampo *campo);
    // A group, teacher or room chosen in a lookup of the page's current line.
    void RecursoElegido(TipoRecurso tipo);
    // The activity lookup offers the names marked as activities.
    void LookupActividadEnter();
    // A subject lookup offers the catalogue's subjects of the line's level and course when there
    // is a catalogue and the line has them, else the activities; `lineaDepart`: the departments
    // page's lookup, on its line, else the one of the page shown.
    void LookupNomAsgEnter(bool lineaDepart);
    // The table the subject lookup (`lineaDepart`: the departments page's) offers since its last
    // entry.
    TTabla *ListaNomAsg(bool lineaDepart) const { return lineaDepart ? listaNomAsg2_ : listaNomAsg_; }
    // Escape on a grid cancels its line's edit; the pipeline puts the arrays back.
    void CancelarEnRejilla(RejillaDatos *rejilla);

private:
    // VistaEdicion: the pipeline's questions and news.
    PaginaEdicion PaginaEnEdicion() override;
    void SeguirEnSolucion(const char *pagina, const std::string &abrev) override;
    void OtroRegistro(TipoRecurso tipo) override;
    void RegistroGuardado() override;
    void NombreTratado() override;
    void LineaGuardada() override;
    void Ocupado(bool ocupado) override;
    void OtraConexion() override;
    void SinDepartamento() override;
    void CeldaDeLinea() override;
    void LineaDepartCambiada() override;
    void AlTerminar(std::function<void()> accion) override;
    void Editado() override;

    QWidget &marco_;
    MarcoPaginas &paginas_;
    TDataMod *dm_;
    PaginasEdicion p_;
    std::unique_ptr<TuberiaEdicion> tuberia_;
    FuenteDatos DataSourceNomAsg, DataSourceProf, DataSourceGrup, DataSourceAula, DataSourceAsig,
        DataSourceAsigEstruct, DataSourceAsigProf, DataSourceConex;
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg, *wwDBLookupComboDlgNomActiv, *wwDBLookupComboDlgGrupos,
        *wwDBLookupComboDlgProfes, *wwDBLookupComboDlgAulas, *wwDBLookupComboDlgProfes2,
        *wwDBLookupComboDlgNomAsg2, *wwDBLookupComboDlgProfes3;
    // The weighting's spin box of the names grid's POND cells (1 to 5).
    QSpinBox *wwDBSpinEditPond;
    // What hears the lookups take the focus; they go with this object (or with their lookup,
    // which a grid's cell may have taken).
    std::vector<QPointer<QObject>> oyentes_;
    TTabla *listaNomAsg_ = nullptr, *listaNomAsg2_ = nullptr;
};
