#pragma once
// The selection dialog of the timetable prints: the page settings of the view (read from and
// stored into its layout record on OK), the paper table, and which timetables are printed.

#include "informes/gui/ComunDialogos.h"
#include "informes/papeles.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TDraw3D;

class TFormSelecImprimir : public QDialog {
    Q_OBJECT

public:
    // `tipoVista` is the kind of the frame's page (1 to 6); `conf` the view's record, read at
    // once and written by a successful OK only.
    TFormSelecImprimir(int tipoVista, TConfHorario *conf, QWidget *owner = nullptr);

    void FormCreate();
    void CBTamPapelChange();
    // Checks every page field, then stores; false (nothing stored, the dialog open, a message
    // naming the field and the focus on it) when a field is not acceptable.
    bool BOKClick();

    // The print selection the controls hold (meaningful after a successful OK).
    TSeleccionImpresion Seleccion() const;

    int OrientacionElegida() const;

private:
    TDraw3D *Draw3D1;
    EleccionHorarios e_;
    BotonesAceptar botones_;
    QCheckBox *CBLineas, *CBComentarios, *CBListaProf, *CBUnoSolo, *CBBorrador, *CBColor, *CBAjustarCeldas;
    QGroupBox *GBPapel, *GBMargenes, *RGOrienta;
    QButtonGroup *BotonesOrienta;
    QLabel *LTamPapel, *LAncho, *LAlto, *LColumnas, *LMargenSup, *LMargenIzq, *LMargenInf, *LMargenDer;
    QComboBox *CBTamPapel;
    QLineEdit *EditAncho, *EditAlto, *EditColumnas, *EditMargenSup, *EditMargenIzq, *EditMargenInf,
        *EditMargenDer;
    int tipoVista_;
    TConfHorario *conf_;
    TAjustesPapel leidos_;
};

// The page on which the print selection is shown: the kinds of view whose department filter is
// offered (one teacher, all teachers).
bool VistaConDepartamento(int tipoVista);
