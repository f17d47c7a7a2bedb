#pragma once
// An item model over a table cursor: one row per row of the cursor's view (its index order,
// range and filter), one column per field the cursor exposes. Rows are read by place, so the
// model never moves the cursor to paint; it hears the cursor's row-level notices and passes them
// on as precise insertions, removals, moves and data changes, resetting only when the whole
// view changes (opened, closed, emptied, refreshed, another index, range or filter).
//
// While the cursor inserts, the new row shows at its insertion place (FilaInsercion), read from
// the insert buffer; the row being edited shows the edit buffer.
//
// Current row both ways: FilaActualCambiada tells the grid where the cursor went; IrAFila moves
// the cursor to a row (posting a pending edit first, as any move does). The model does not own
// the cursor; a cursor destroyed first leaves the model empty.
//
// Editing: setData moves the cursor to the row, puts it in edit (or keeps the insertion) and
// hands the text to the model's entry (EntradaValores), which writes the field, or writes it
// itself when the model has none; a value the field cannot take is refused with a message through the
// message-box seam and the row stays as it was typed so far. Titles are the fields' display
// labels, a '~' breaking the line; the vertical header is the row indicator.
//
// Looked-up columns come after the fields' columns: each shows, for every row, the text a
// function gives for the row's value of a key field (a subject's name for its abbreviation), and
// is never edited.

#include "plataforma/entradavalores.h"
#include "plataforma/mascara.h"
#include "plataforma/tabla.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include <functional>

#include <map>
#include <string>
#include <vector>

class ModeloTabla : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloTabla(TTabla *tabla, QObject *padre = nullptr);
    ~ModeloTabla() override;

    TTabla *Tabla() const { return tabla_; }
    // Where the values typed in go (not owned); null: the model writes the field itself.
    void SetEntrada(EntradaValores *entrada) { entrada_ = entrada; }

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    int columnCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int rol = Qt::EditRole) override;
    // How many values setData has refused so far: a caller tells by it whether a write it caused
    // (an editor's commit) was taken.
    int Rechazos() const { return rechazos_; }

    // A looked-up column: `nombre` names it as a field would (titles, clicks), `etiqueta` is its
    // title; each row shows Buscar(the row's text of `campoClave`). Kept across reopenings.
    struct ColumnaBusqueda {
        std::string nombre, etiqueta, campoClave;
        std::function<std::string(const std::string &clave)> buscar;
    };
    void SetColumnasBusqueda(std::vector<ColumnaBusqueda> columnas);
    // The looked-up column at `columna`; null for a field's column or none.
    const ColumnaBusqueda *Busqueda(int columna) const;
    // The name of a column: its field's name, or a looked-up column's name; empty when none.
    std::string NombreDeColumna(int columna) const;

    // The text of `campoResultado` in the first row of `lista` (its current view) whose
    // `campoClave` holds `clave`, read without moving the cursor; empty when none.
    static std::string ValorBuscado(TTabla &lista, const std::string &campoClave, const std::string &clave,
                                    const std::string &campoResultado);

    // Nothing editable, or one column (by field name) not editable.
    void SetSoloLectura(bool soloLectura) { soloLectura_ = soloLectura; }
    bool SoloLectura() const { return soloLectura_; }
    void SetCampoSoloLectura(const std::string &campo, bool soloLectura);
    bool CampoSoloLectura(int columna) const;

    // An input mask (picture syntax, cp1252) on a field's column: a value written through setData
    // is brought to the mask (letter case, fixed characters) and refused with a message when it
    // does not fit. An empty mask removes it.
    void SetMascara(const std::string &campo, const std::string &mascara);
    // The mask of a column; null when it has none.
    const MascaraEntrada *Mascara(int columna) const;

    // A title of this model's own for a field's column (cp1252, '~' breaking the line), in place
    // of the field's display label; empty: the label again.
    void SetTitulo(const std::string &campo, const std::string &titulo);

    // A check-box column: checked while the field holds `marcado` (letter case and trailing
    // blanks aside); checking writes `marcado`, clearing writes `desmarcado`. The cell shows the
    // box only, and typing does not open a text editor on it.
    void SetCasilla(const std::string &campo, const std::string &marcado, const std::string &desmarcado);
    bool EsCasilla(int columna) const;

    // Font, background and alignment of a column's title, asked as the title is painted with
    // what the header would use; unset: the header's own.
    std::function<void(int columna, QFont &fuente, QColor &fondo, Qt::Alignment &alineacion)> AtributosTitulo;
    // The colour of a column's title text (invalid: the style's), asked as each title is painted.
    std::function<void(int columna, QColor &texto)> ColorTitulo;
    // What the header uses before the hook changes it.
    QFont fuenteTitulo;
    QColor fondoTitulo;

    // The row indicator of the vertical header: browse, edit and insert.
    static QString Indicador(TDataSetState estado);

    // The row of the cursor's current row (the new row while inserting); -1 when none.
    int FilaActual() const;
    // The model row of the row being inserted; -1 when the cursor is not inserting.
    int FilaNueva() const { return nueva_; }
    // The cursor's view place of a model row; -1 for the new row or out of range.
    int FilaDeVista(int fila) const;
    // Moves the cursor to `fila`; false when it could not (a refused post, a row gone). The new
    // row is where the cursor already is.
    bool IrAFila(int fila);

signals:
    void FilaActualCambiada(int fila);
    // The cursor's state changed (browse, edit, insert): for a row indicator.
    void EstadoCambiado();
    // The row kept after its post left the rows shown, the cursor having let go of it.
    void RetenidaSoltada();

private:
    void Oir(const TAvisoDatos &aviso);
    void Recontar();
    int FilaModelo(int filaVista) const;
    std::string Texto(int fila, int columna) const;
    void SeguirEstado();
    void AvisarActual(bool siempre);
    void FilaEntera(int fila);
    std::string NombreColumna(int columna) const;
    bool Escribir(const QModelIndex &indice, std::string nuevo);

    struct Casilla {
        std::string marcado, desmarcado;
    };

    TTabla *tabla_;
    EntradaValores *entrada_ = nullptr;
    int enlace_ = 0;
    int filas_ = 0;        // rows as last told to the views
    int rechazos_ = 0;
    int columnas_ = 0;
    int nueva_ = -1;       // model row of the new row while the cursor inserts
    int actual_ = -2;      // current row as last told
    bool moviendo_ = false;   // a move in progress is being shown as a reset
    bool siguiendoEstado_ = false, estadoPendiente_ = false;   // SeguirEstado running, asked again
    bool soloLectura_ = false;
    std::vector<std::string> camposSoloLectura_;
    std::map<std::string, MascaraEntrada> mascaras_;   // by field name in upper case
    std::map<std::string, Casilla> casillas_;
    std::map<std::string, std::string> titulos_;   // by field name in upper case
    std::vector<ColumnaBusqueda> busquedas_;
};
