#pragma once
// The colour dialog of subject names and connections, and the names page's side form that shows
// the current subject name's colours and opens the dialog for it.
//
// TFormColor edits one triple of display colours held in its three public members: a caller
// creates it, translates it, sets the caption and the members, shows it modally and, on OK, reads
// the members back; the dialog itself never writes a table.

#include "datos/gui/FormasLaterales.h"
#include "intercambio/colores.h"
#include "intercambio/gui/Muestra.h"

#include <QDialog>
#include <QPointer>

class QColorDialog;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TTabla;

class TFormColor : public QDialog {
    Q_OBJECT

public:
    explicit TFormColor(QWidget *owner = nullptr);

    // Background and text colours (Windows values) and fill style 0..7; black, black and solid
    // until the caller sets them.
    int ColorFondo = 0;
    int ColorFuente = 0;
    int EstiloFondo = 0;

    // --- Handlers ------------------------------------------------------------------------------
    // Every activation (also on coming back from the platform's colour dialog): the samples and
    // both lists' selections from the members, the style texts translated afresh.
    void FormActivate();
    void fcColorListFondoDblClick(QListWidgetItem *item);
    void fcColorListLetraDblClick(QListWidgetItem *item);
    void ComboBoxEstiloChange(int indice);
    // "Otros Colores": any background colour, through the platform's colour dialog.
    void BOtrosColoresClick();
    void FormCreate() {}

protected:
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    MuestraColor Muestra() const;
    AspectoMuestra Aspecto() const { return {ColorFondo, EstiloFondo, ColorFuente}; }

    // --- Components (each named as its member) ------------------------------------------------
    QLabel *LFondo, *LLetra, *LEstilo, *Label4;
    QListWidget *fcColorListFondo, *fcColorListLetra;
    QComboBox *ComboBoxEstilo;
    QWidget *Panel1;
    TShape *ShapeMuestra, *ShapeMuestraSolido;
    QLabel *LabelMuestra, *LabelMuestraSolido;
    QPushButton *BOK, *BCancelar, *BOtrosColores;
    QColorDialog *ColorDialog;
};

// The dialog while a side form has it open; null otherwise.
extern QPointer<TFormColor> FormColor;

// The translation of a form through the main window, when there is one.
void TraducirFormIntercambio(QWidget *form);

// Shows the dialog for the current row of `tabla` under the caption of key `clave` (default
// `defecto`): the members start from the row's values (an empty colour stays black). On OK the
// row takes the three values as decimal texts and is posted, and the sample shows them; true
// then. Cancel touches nothing.
bool EditarColoresFila(QWidget *owner, TTabla &tabla, const char *clave, const char *defecto,
                       AspectoMuestra &muestra);

class TFormColorNomAsg : public TFormColorNomAsgBase {
    Q_OBJECT

public:
    explicit TFormColorNomAsg(QWidget *owner = nullptr);

    void MostrarMuestra(TTabla &nomAsg) override;
    // The dialog for the data frame's current table (Nomasg.dbf on the names page); nothing when
    // it holds no line.
    void BColorAsigClick();

    QWidget *Panel1, *Panel2;
    TShape *ShapeMuestra, *ShapeMuestraSolido;
    QLabel *LabelMuestra, *LabelMuestraSolido;
    QPushButton *BColorAsig;

    AspectoMuestra Aspecto;   // what the sample shows

private:
    void Pintar() const;
};
