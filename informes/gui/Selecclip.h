#pragma once
// The clipboard copy of timetables: the selection dialog and the two copies started from the
// main tool bar. The text is built by informes/clip.h and reaches the clipboard as plain text
// through the one cp1252 crossing.

#include "informes/clip.h"
#include "informes/gui/ComunDialogos.h"
#include "soluciones/gui/InformesMarco.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class TDraw3D;
class TMarcoSoluc;

class TFormSelecClip : public QDialog {
    Q_OBJECT

public:
    // `tipoVista` is the kind of the frame's page (1 to 6; another value adds nothing to the
    // caption and hides the department).
    explicit TFormSelecClip(int tipoVista, QWidget *owner = nullptr);

    void FormCreate();
    void CBMarcasClick();

    // The copy selection the controls hold.
    TSeleccionClip Seleccion() const;
    // The list copy: no marks and no identifiers are offered.
    void SinMarcasNiIdentificador();

private:
    TDraw3D *Draw3D1;
    EleccionHorarios e_;
    BotonesAceptar botones_;
    QCheckBox *CBIdent, *CBDias, *CBHoras, *CBMarcas;
    QWidget *Panel1;
    QLabel *LTexto;
    int tipoVista_;
};

// The two copies from a solution frame: the dialog, then the clipboard. A cancelled dialog
// leaves the clipboard as it was; an accepted one empties it first.
void CopiarHorariosClip(TMarcoSoluc &marco);
void CopiarListaHorariosClip(TMarcoSoluc &marco);

// The text of an accepted copy onto the clipboard (emptied first; nothing more when empty).
void PonerEnPortapapeles(const std::string &textoCp1252);

// The cell layout editor and the two copies, installed into every solution frame while this
// object lives.
class TDialogosInformes : public Instalada<InformesMarco> {
public:
    void ConfigurarCelda(TMarcoSoluc &marco) override;
    void CopiarHorariosClip(TMarcoSoluc &marco) override;
    void CopiarListaHorariosClip(TMarcoSoluc &marco) override;
};
