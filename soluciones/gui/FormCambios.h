#pragma once
// The dialog of proposed changes ("Cambios"): the moves of the combination CombinacionActual,
// one grid row per moved session, with its valuation; the browse over the proposals; "&Poner"
// (1), "&No Poner" (7), "&Parar" (3), "&Ver cambios" (the changes view, whose answer other than
// "&No poner" closes this dialog with it) and "Salvar &estado actual" (saves, stays open).
// Escape and the close box answer 2. Created for one use by ElegirCombinacion, modal.

#include "soluciones/gui/FormVerCambios.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

class TFormCambios : public QDialog {
    Q_OBJECT

public:
    TFormCambios(QWidget *owner, std::function<void()> salvarEstado,
                 std::function<void(QWidget *)> traducir);
    ~TFormCambios() override;

    // After translation: keeps the captions of LCombinaciones and LActual, writes the column
    // titles and the number of proposals.
    void Iniciar();

    void BVerCambiosClick();
    void BSalvarEstadoClick();
    void BAnteriorClick();
    void BSiguienteClick();
    void BPrimeraClick();
    void BUltimaClick();

    void reject() override;

    // The translated captions of LCombinaciones and LActual.
    QString TextoCombinaciones, TextoActual;
    // The next grid row to fill.
    int FilaSiguiente = 1;

private:
    friend void LlenarRejillaCambios(TFormCambios &form);

    QTableWidget *StringGridCambios;
    QLabel *LValoracion, *labValor, *LHuecos, *labHuecosp, *LMedia, *labHuecospm, *LOtras,
        *label4, *labxp, *label5, *labpp, *LAlternas, *labAlter, *LPonderacion, *labPonder,
        *LTotal, *LCombinaciones, *LActual;
    BotonesHojeo hojeo_;
    QPushButton *BPoner, *BNoPoner, *BAlto, *BVerCambios, *BSalvarEstado;

    std::function<void()> salvarEstado_;
    std::function<void(QWidget *)> traducir_;
};

extern TFormCambios *FormCambios;

// Fills the grid and the labels of the dialog from row CombinacionActual. The grid shows every
// row of the combination (it grows and scrolls).
void LlenarRejillaCambios(TFormCambios &form);
