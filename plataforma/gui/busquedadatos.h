#pragma once
// Lookup combos: a field of one table chosen from the rows of a list table (for instance a
// group's ABREV from the groups, shown with TURNO, NIVEL, CURSO and GRUPO). The list drops down
// as a grid of the list fields, typing completes from the value field, and the chosen row's value
// field goes into the data field. As a control (CombinacionBusqueda) or as a grid column's editor
// (DelegadoBusqueda). Neither owns the list table.

#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class ModeloTabla;

class CombinacionBusqueda : public QComboBox {
    Q_OBJECT
public:
    explicit CombinacionBusqueda(QWidget *padre = nullptr);

    // The list: its cursor (its index, range and filter give the rows and their order), the
    // fields shown (the value field first among them or not) and the field whose value is chosen.
    // The value shown stays as it was (a bound combo shows its field's); so does it when the
    // list's view changes (another filter, index or range). A list not open yet takes its
    // fields when it opens.
    void SetLista(TTabla *lista, const std::vector<std::string> &camposVisibles, const std::string &campoValor);
    // As a control over a field: it shows the field's value after every move or change of the
    // cursor, and the row chosen (or a text typed, on leaving the combo) writes its value into
    // the field. A grid's editor is not bound.
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }
    EnlaceCampo &Enlace() { return enlace_; }

    // The value (cp1252) of the row chosen or typed.
    std::string Valor() const;
    // Shows the row whose value is `valor`; the typed text when no row has it.
    void SetValor(const std::string &valor);

    // The lookup's caption. With one, the combo's button opens the list as a window under that
    // caption (a grid of the list fields) instead of dropping it down; a double click, Enter or
    // OK takes the chosen row, Cancel leaves the value as it was.
    void SetTitulo(const QString &titulo) { titulo_ = titulo; }
    QString Titulo() const { return titulo_; }
    // The list window while it is open; null otherwise.
    QDialog *VentanaLista() const { return ventana_; }
    void showPopup() override;

private:
    void AplicarCampos();
    // Puts back a value the combo lost to a change of its model (it jumps to the first row).
    void Restaurar(const QString &texto, bool todoElegido);

    ModeloTabla *modelo_ = nullptr;   // a child of the combo
    std::vector<std::string> camposVisibles_;
    std::string campoValor_;
    QString textoAntes_;           // the value while the list's view is being reset
    bool todoElegidoAntes_ = false;
    QString titulo_;
    QPointer<QDialog> ventana_;
    EnlaceCampo enlace_;
};

class DelegadoBusqueda : public DelegadoRejilla {
    Q_OBJECT
public:
    DelegadoBusqueda(RejillaDatos *rejilla, TTabla *lista, std::vector<std::string> camposVisibles,
                     std::string campoValor);

    // Called as an editor opens, so the caller can change the list table, its filter or the
    // fields for that cell.
    std::function<void(DelegadoBusqueda &, const QModelIndex &)> AlEntrar;
    TTabla *lista;
    std::vector<std::string> camposVisibles;
    std::string campoValor;
    QString titulo;   // the caption of the list window; empty: the list drops down

    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override;
};
