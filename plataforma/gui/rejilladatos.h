#pragma once
// The data grid: a table view over a ModeloTabla on one cursor, edited as data-aware grids are.
// Columns come from the cursor's fields (display labels, widths in characters of the grid's
// font, hidden fields); the view's current row is the cursor's, both ways.
//
// Keys: typing edits the current row and leaving the row posts it (the cursor's move does);
// Escape cancels the row's edit or insertion; Down on the last row appends a row, dropped when
// left untouched; Tab on the last cell of the last row does the same and goes to the new row's
// start column (SetCampoInicial), and Shift+Tab on the first cell of the first row stays (a grid
// that appends no rows, or whose model is read-only, appends none and lets them take the focus
// on); Enter moves to the next cell as Tab does, stopping at the last cell of the last row (never
// going round to the first row); Insert inserts a row; Ctrl+Delete deletes the current row after
// the confirmation question, from an open cell editor too. Each can be switched off in `opciones`.
// Up and Down move between rows in every cell, a spin box's or a list's included (its arrows
// and typing change its value). Whatever leaves an open cell editor first writes what it holds
// into the row: a key of the grid, the grid's actions, and the form's commands through
// TerminarEdicion.
// Table errors on a move or a delete are shown through the message-box seam.
//
// The grid owns its model; it does not own the cursor.

#include "plataforma/gui/modelotabla.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QEvent>
#include <QTableView>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RejillaDatos;

// The grid's editors: Enter leaves the cell as Tab does, and the grid's colour hook is applied.
// A column with an input mask edits through a line edit that refuses what does not fit, and a
// number field's through one that takes only a number as wide as the field, with its decimals;
// a key refused so does not open the cell either. A column with a named editor borrows that
// control from the form (see RejillaDatos::SetEditorNombrado).
class DelegadoRejilla : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoRejilla(RejillaDatos *rejilla);
    bool eventFilter(QObject *editor, QEvent *evento) override;
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &indice) const override;
    // The value opened in an editable combo or a spin box is selected whole, as in a line
    // edit: typing replaces it.
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    // Whether the cell's editor takes `texto` as the first key typed on the cell: a number cell
    // (a number field, a mask, a spin box) refuses a letter, and the cell then does not open.
    bool AdmiteTecla(const QModelIndex &indice, const QString &texto) const;

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override;
    RejillaDatos *Rejilla() const { return rejilla_; }
    // A key pressed in an open editor that the grid handles instead (it is passed on to it).
    bool TeclaDeLaRejilla(const QWidget *editor, const QKeyEvent *k) const;

private:
    // A named control lent to a cell, and where it goes back when the cell is left.
    struct Prestado {
        QPointer<QWidget> padre;
        QRect geometria;
        bool visible;
    };
    RejillaDatos *rejilla_;
    mutable std::map<QWidget *, Prestado> prestados_;
};

class RejillaDatos : public QTableView {
    Q_OBJECT
public:
    struct Opciones {
        bool altaAlBajar = true;    // Down on the last row appends a row
        bool enterComoTab = true;
        bool insertar = true;       // the Insert key
        bool borrar = true;         // Ctrl+Delete
        bool confirmarBorrado = true;
        // Clicks choose whole lines (Ctrl+click, Shift+click, for the commands that act on the
        // lines chosen): a click on the current cell chooses, it never opens the cell, whose
        // editor would then take the commands' keys. A grid that selects rows does the same.
        bool eligeFilas = false;
    };

    explicit RejillaDatos(QWidget *padre = nullptr);
    ~RejillaDatos() override;
    using QTableView::edit;

    // Shows the cursor (null: nothing) through a new model, and lays out its columns.
    void SetTabla(TTabla *tabla);
    TTabla *Tabla() const { return modelo_ ? modelo_->Tabla() : nullptr; }
    ModeloTabla *Modelo() const { return modelo_.get(); }
    // Where the values typed in go (ModeloTabla::SetEntrada), kept across SetTabla; the grid's
    // own new rows and deletions go there too.
    void SetEntrada(EntradaValores *entrada);
    EntradaValores *EntradaDeValores() const { return entrada_; }

    // Widths and hidden columns from the cursor's fields (or from the grid's own column list);
    // call again after reopening it.
    void AjustarColumnas();
    // Row heights, title font and column widths laid out again for the fonts of the cells and
    // the titles; done by itself whenever either font changes.
    void AjustarAFuente();
    // The grid's own column list, as a form lists a grid's columns: only these fields are shown,
    // each under its title (cp1252) and at its width in characters when given, else under the
    // field's label and width. Holds across SetTabla and reopenings; an empty list shows the
    // cursor's visible fields.
    struct Columna {
        std::string campo;
        std::string titulo;
        int ancho = 0;
    };
    void SetColumnas(std::vector<Columna> columnas);
    // The field of the current column; null when none.
    TCampo *CampoActual() const;
    // The field whose column a line's typing starts in (a page's first column to fill): the
    // grid opens on it, and a line begun (Down or Tab at the end, Insert, anyone's Append or
    // Insert on the cursor) lands on it, whatever column the user was in. Empty: the first shown
    // column, and a new line keeps the user's column.
    void SetCampoInicial(const std::string &campo) { campoInicial_ = campo; }
    // A grid that shares its height with other boxes: it asks for its titles and one whole line
    // as its least height, and a grid made shorter scrolls to the current line the user saw, so
    // that the line a key acts on stays one the user sees.
    void SetLineaALaVista(bool si);
    QSize minimumSizeHint() const override;

    // Column editors by field name; each holds across SetTabla.
    // An input mask (picture syntax, cp1252): typing is held to it and a value that does not fit
    // is refused. An empty mask removes it.
    void SetMascara(const std::string &campo, const std::string &mascara);
    // A check box: checked while the field holds `marcado`; Space or a click toggles it.
    void SetCasilla(const std::string &campo, const std::string &marcado, const std::string &desmarcado);
    // A named control of the form that shows the grid (found by object name among the children
    // of the grid's parents, nearest first, when a cell of the column is edited): it is placed
    // over the cell while it is edited and goes back, hidden or as it was, when the cell is
    // left. Its value is read and written through its user property (a spin box's value, a
    // combo's text, a line edit's text). A name no control has leaves the default editor.
    void SetEditorNombrado(const std::string &campo, const std::string &nombre);
    // The named control for a column; null when none or not found.
    QWidget *EditorNombrado(int columna) const;
    // A looked-up column (ModeloTabla::ColumnaBusqueda), `ancho` characters wide, shown right
    // after the column of the field `despuesDe`. Its title click and title hooks name it by its
    // `nombre`; a column of that name already set is replaced.
    void SetColumnaBusqueda(ModeloTabla::ColumnaBusqueda columna, const std::string &despuesDe, int ancho);

    Opciones opciones;
    // The question before Ctrl+Delete (cp1252), asked with OK and Cancel. It follows the
    // navigator's question of wwIntl1() until the form sets another. Not asked when the table's
    // deletion asks its own (TTabla::BorradoConPregunta).
    std::string TextoConfirmarBorrado;
    std::string TituloConfirmarBorrado;
    // That question (Cancel the default), asked when the options ask for it: true to go on with
    // the deletion. Asked also before the rows chosen in the grid are deleted by a command.
    bool ConfirmarBorrado() const;

    // Rows selected by the user's handlers (Ctrl+click and the like), as bookmarks of the cursor.
    TListaMarcadores *Seleccion() const { return seleccion_.get(); }

    // Colours of a cell: called before each cell is painted, with what the grid would use.
    std::function<void(const QModelIndex &celda, bool seleccionada, bool foco, QColor &fondo, QColor &texto)>
        ColoresCelda;
    // Font, background and alignment of a column's title (field name), called as each title is
    // painted with what the grid would use.
    std::function<void(const QString &campo, QFont &fuente, QColor &fondo, Qt::Alignment &alineacion)>
        AtributosTitulo;
    // The colour of a column's title text (field name), called as each title is painted; left
    // invalid, the style's colour.
    std::function<void(const QString &campo, QColor &texto)> ColorTitulo;

    // Column groups: a band over the titles of the group's columns (next to each other) shows
    // the group's name; the other titles take the band's height too. An empty name removes the
    // field from its group.
    void SetGrupoColumna(const std::string &campo, const QString &grupo);
    QString GrupoColumna(int columna) const;
    // The band of a column's group in header coordinates (empty when the column has no group):
    // it spans every shown column of the group next to it.
    QRect BandaGrupo(int columna) const;

    // Writes what the open cell editor holds into its row and closes the editor; false when the
    // value was refused (the message is shown and the editor closes without it). Without an open
    // editor, true. Commands of a form that act on the grid's table call it first, so that what
    // was typed is never left behind in an editor while the row moves.
    bool TerminarEdicion();
    // The open cell editor; null when none.
    QWidget *EditorAbierto() const;

    // The actions of the keys, also for menus and tests; false when refused. Each writes the
    // open editor's value first.
    bool Anadir();
    bool Insertar();
    bool Borrar();
    void Cancelar();
    // The grid's line is new or holds a change: Escape has something to cancel. Without it
    // Escape goes on to the window (a dialog, a wizard) as it does from any other control.
    bool LineaEnEdicion() const;

    // The current cell is the last (first) shown cell of the last (first) row.
    bool EnCeldaExtrema(bool ultima) const;

signals:
    void TituloPulsado(const QString &campo);
    void CeldaCambiada(const QModelIndex &actual);
    void CampoCambiado(const QString &campo);
    void TeclaPulsada(QKeyEvent *evento);
    void TeclaSoltada(QKeyEvent *evento);
    // The grid's own deletion (Ctrl+Delete, Borrar) took its current row away.
    void FilaBorrada();
    // The line kept in the grid after an edit moved it out of the lines shown has gone, the user
    // having moved off it; heard once the move is over.
    void LineaSoltada();
    void RatonPulsado(Qt::MouseButton boton, Qt::KeyboardModifiers modificadores, const QPoint &punto);
    void Entrada();
    void Salida();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void currentChanged(const QModelIndex &actual, const QModelIndex &anterior) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint pista) override;
    bool edit(const QModelIndex &indice, EditTrigger disparo, QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    // While a cell editor is open the grid watches the application's clicks and shortcuts: one
    // elsewhere in the grid's window (a tool button, a menu, a side form) writes the editor's value
    // into its row first, as leaving the cell by a key does.
    void Abierto(QWidget *editor);
    bool FueraDeLaEdicion(QObject *objeto, QEvent::Type tipo, const QWidget *editor) const;
    void SeguirFilaActual(int fila);
    bool Proteger(const std::function<bool()> &accion);
    // Down or Tab past the last row: the row is posted and a new one appended, unless it is a
    // new row nothing was typed into; false when no row was added.
    bool CrecerAlFinal();
    // On a grid with no lines: the new line open in it (begun when `abrir` and none is open) is
    // made current at its start column; false when there is none, or the grid takes no lines
    // from the user.
    bool EmpezarPrimeraLinea(bool abrir);

    void AplicarEditores();
    // The column the grid opens on and a new line starts at: the start field's when set and
    // shown, else the first shown column.
    int ColumnaInicial() const;
    // The shown columns before the first one that takes typing (a line number the grid keeps
    // itself): Tab and Shift+Tab do not stop on them.
    bool ColumnaFija(int columna) const;
    // A printable key that would open the current cell and that its editor refuses.
    bool TeclaRechazada(const QKeyEvent *evento) const;

    std::unique_ptr<ModeloTabla> modelo_;
    EntradaValores *entrada_ = nullptr;
    std::map<std::string, std::string> mascaras_;              // by field name in upper case
    std::map<std::string, std::pair<std::string, std::string>> casillas_;
    std::map<std::string, std::string> editoresNombrados_;
    std::map<std::string, QString> grupos_;
    std::vector<Columna> columnas_;
    std::string campoInicial_;
    bool lineaALaVista_ = false;
    struct Busqueda {
        ModeloTabla::ColumnaBusqueda columna;
        std::string despuesDe;
        int ancho;
    };
    std::vector<Busqueda> busquedas_;
    std::unique_ptr<TListaMarcadores> seleccion_;
    std::string textoSeguido_;   // the translatable question last taken
    bool siguiendo_ = false;   // the view follows the cursor: no move back to it
    bool insertando_ = false;  // the cursor was inserting a line when last told
    QPointer<QWidget> editor_;             // the editor open on a cell
    QPersistentModelIndex abrirAlSoltar_;  // the cell a click opens once released
    int filasAlPulsar_ = -1;   // the rows shown when the left button went down; -1 when it is up
    bool terminando_ = false;  // the watch is writing the editor's value
    int cambiando_ = 0;        // rows are being inserted, removed or moved, or the model reset
};
