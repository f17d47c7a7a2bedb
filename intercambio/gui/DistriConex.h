#pragma once
// The connections distribution side form: the grid of the connection on the data frame's
// connections page, painted cell by cell, with the commands that rearrange it (Actualizar, the
// engine's other distributions, exchanges by level, dragged blocks, Fijar) and the connection's
// colours. The rearranging lives in intercambio/districonex (TDistribucionConex, one state for
// the program since there is one form); this window paints it and routes keys and mouse to it.

#include "datos/gui/FormasLaterales.h"
#include "intercambio/districonex.h"
#include "intercambio/gui/Muestra.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;
class RejillaDibujo;

class TFormDistriConex : public TFormDistriConexBase {
    Q_OBJECT

public:
    explicit TFormDistriConex(QWidget *owner = nullptr);

    void MostrarFila(TTabla &conex) override;
    void MostrarConexion(int n);
    void ActualizarDiaHora();

    // --- Handlers ------------------------------------------------------------------------------
    void BActDistribSesClick();
    void BOtraClick();
    void BOtra2Click();
    void CBFijarConexClick();
    void BColorConexClick();
    void DGConexDrawCell(QPainter &p, int col, int fila, const QRect &rect);
    void DGConexKeyDown();
    void DGConexKeyUp();
    void DGConexClick();
    void DGConexDblClick() {}
    void DGConexMouseDown(Qt::MouseButton boton, const QPoint &punto);
    void DGConexMouseUp(Qt::MouseButton boton, const QPoint &punto);

    // The connection column under a viewport x: -1 left of the connection columns, a column past
    // the grid's last one to the right of them.
    int ColumnaEn(int x) const;

    TDistribucionConex Distribucion;   // the form's state and steps
    AspectoMuestra AspectoConex;       // what the colour sample shows

private:
    void AplicarTamano();
    void Repintar();
    void PintarMuestra() const;

    // --- Components (each named as its member) ------------------------------------------------
    QWidget *Draw3D8, *Panel3;
    QPushButton *BColorConex, *BActDistribSes, *BOtra, *BOtra2;
    TShape *ShapeMuestraConex, *ShapeMuestraSolidoConex;
    QLabel *LMuestraConex, *LMuestraSolidoConex, *LDistribucion, *LDiaHora;
    QCheckBox *CBFijarConex;
    RejillaDibujo *DGConex;
};
