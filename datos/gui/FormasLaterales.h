#pragma once
// Two side forms beside the data frame's pages, as the frame sees them: the colour sample of the
// current subject name (names page) and the connections distribution (connections page). Their
// windows belong to the exchange layer above, which installs their factory at start-up
// (Instalada<FabricaFormasLaterales>); while none is installed the frame has nothing to show
// there. The frame (through the main window's globals) owns what the factory returns.

#include "plataforma/servicio.h"

#include <QWidget>

class TTabla;

class TFormColorNomAsgBase : public QWidget {
public:
    using QWidget::QWidget;

    // The sample shows the colours and fill style of the table's current line (Nomasg.dbf): an
    // empty colour leaves that part as it was.
    virtual void MostrarMuestra(TTabla &nomAsg) = 0;
};

class TFormDistriConexBase : public QWidget {
public:
    using QWidget::QWidget;

    // The connection of the current row of conex.dbf: nothing when its ABREV is empty (the form
    // keeps what it showed); otherwise the form's top panel shown (its level buttons only for a
    // flexible connection), its colour samples set from the row, that connection shown and the
    // grid repainted.
    virtual void MostrarFila(TTabla &conex) = 0;
};

class FabricaFormasLaterales {
public:
    virtual ~FabricaFormasLaterales() = default;
    // A new form with `owner` as its parent, owned by the caller; null when it cannot be made.
    virtual TFormColorNomAsgBase *CrearFormColorNomAsg(QWidget *owner) = 0;
    virtual TFormDistriConexBase *CrearFormDistriConex(QWidget *owner) = 0;
};
