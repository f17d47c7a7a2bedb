#pragma once
// The dialog "Parámetros generales": days and hours of the week, the cuts of the day, the most
// and fewest hours per teacher and day, and seven options. FormCreate fills it from the globals
// once; OK validates and applies through AceptarParametrosGenerales, which may turn the result
// into cancelled or show again. Callers show it again, with the values typed, while it ends with
// ParaGenRepetir.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class VentanaPrincipal;

class TFormParaGen : public QDialog {
    Q_OBJECT

public:
    explicit TFormParaGen(QWidget *parent = nullptr);

private:
    QLabel *LDias, *LHoras, *LCortes, *LMaxHoras, *LMinHoras;
    QSpinBox *EdDias;
    QSpinBox *EdHoras;
    QSpinBox *EdCorte[6];                 // EdCorte1 .. EdCorte6
    QSpinBox *EdMaxHoras;
    QSpinBox *EdMinHoras;
    QGroupBox *PanelFacil;                // "DOVIRA facil"
    QCheckBox *CBMediasHoras, *CBPrGrAs, *CBProfIndet, *CBAulaIndet, *CBConexFlex, *CBMacrosPref,
        *CBNoNuevosNomasgProfGrupAula;
    QPushButton *BOK;
    QPushButton *BCancelar;

public slots:
    void FormCreate();
    void BOKClick();

protected:
    void reject() override;               // closed by its frame: cancelled

private:
    void Disponer();
};

// The global instance while the dialog is open; null otherwise.
extern TFormParaGen *FormParaGen;

// Creates the dialog over the main window, translates it, shows it until it ends with something
// other than show again, frees it; returns the final result (ParaGenAceptado, ParaGenCancelado).
int EjecutarParametrosGenerales(VentanaPrincipal &ventana);
