#pragma once
// The data grid: a table view over a ModeloTabla on one cursor, edited as data-aware grids are.
// Columns come from the cursor's fields (display labels, widths in characters of the grid's
// font, hidden fields); the view's current row is the cursor's, both ways.
//
// Keys: typing edits the current row and leaving the row posts it (the cursor's move does);
// Escape cancels the row's edit or insertion; Down on the last row appends a row, dropped when
// left untouched; Enter moves to the next cell as Tab does; Insert inserts a row; Ctrl+Delete
// deletes the current row after the confirmation question. Each can be switched off in
// `opciones`. Table errors on a move or a delete are shown through the message-box seam.
//
// The grid owns its model; it does not own the cursor.

#include "plataforma/gui/modelotabla.h"

#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>

class RejillaDatos;

// The grid's editors: Enter leaves the cell as Tab does, and the grid's colour hook is applied.
class DelegadoRejilla : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoRejilla(RejillaDatos *rejilla);
    bool eventFilter(QObject *editor, QEvent *evento) override;

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override;

private:
    RejillaDatos *rejilla_;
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
    };

    explicit RejillaDatos(QWidget *padre = nullptr);
    ~RejillaDatos() override;

    // Shows the cursor (null: nothing) through a new model, and lays out its columns.
    void SetTabla(TTabla *tabla);
    TTabla *Tabla() const { return modelo_ ? modelo_->Tabla() : nullptr; }
    ModeloTabla *Modelo() const { return modelo_.get(); }

    // Widths and hidden columns from the cursor's fields; call again after reopening it.
    void AjustarColumnas();
    // The field of the current column; null when none.
    TCampo *CampoActual() const;

    Opciones opciones;
    // The question before Ctrl+Delete (cp1252), asked with OK and Cancel.
    std::string TextoConfirmarBorrado = "\xBF" "Borrar registro actual?";
    std::string TituloConfirmarBorrado;

    // Rows selected by the user's handlers (Ctrl+click and the like), as bookmarks of the cursor.
    TListaMarcadores *Seleccion() const { return seleccion_.get(); }

    // Colours of a cell: called before each cell is painted, with what the grid would use.
    std::function<void(const QModelIndex &celda, bool seleccionada, bool foco, QColor &fondo, QColor &texto)>
        ColoresCelda;

    // The actions of the keys, also for menus and tests; false when refused.
    bool Anadir();
    bool Insertar();
    bool Borrar();
    void Cancelar();

signals:
    void TituloPulsado(const QString &campo);
    void CeldaCambiada(const QModelIndex &actual);
    void CampoCambiado(const QString &campo);
    void TeclaPulsada(QKeyEvent *evento);
    void TeclaSoltada(QKeyEvent *evento);
    void RatonPulsado(Qt::MouseButton boton, Qt::KeyboardModifiers modificadores, const QPoint &punto);
    void Entrada();
    void Salida();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void currentChanged(const QModelIndex &actual, const QModelIndex &anterior) override;

private:
    void SeguirFilaActual(int fila);
    bool Proteger(const std::function<bool()> &accion);

    std::unique_ptr<ModeloTabla> modelo_;
    std::unique_ptr<TListaMarcadores> seleccion_;
    bool siguiendo_ = false;   // the view follows the cursor: no move back to it
    int cambiando_ = 0;        // rows are being inserted, removed or moved, or the model reset
};
