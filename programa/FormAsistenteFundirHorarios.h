#pragma once
// The merge wizard "Asistente para combinar horarios": step 1 chooses the two data-set files,
// step 2 reads their hours per day and takes the start hour of each in the merged day, step 3
// merges them (principal/fusion.h) and closes. Tag is 1 after a merge, 0 otherwise.

#include "principal/fusion.h"

#include <QDialog>

#include <memory>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormAsistenteFundirHorarios : public QDialog {
    Q_OBJECT

public:
    explicit TFormAsistenteFundirHorarios(QWidget *parent = nullptr);

    int PasoActual = 1;            // the step shown, 1..3
    int HorasLeidas = 0;           // hours per day of the header read last
    int HorasHorario1 = 0, HorasHorario2 = 0;
    int ComienzoHorario1 = 0, ComienzoHorario2 = 0;
    int ComienzoCombinado = 0, FinalCombinado = 0;
    int HorariosLeidos = 0;        // headers read in step 2: 0, 1 or 2
    int Tag = 0;

    void MostrarPaso();
    void BSiguienteClick();
    void BAnteriorClick();
    void BCerrarClick();
    void BAyudaClick();
    void BHorario1Click();
    void BHorario2Click();
    void EdComChange();
    int LeerCabeceraDatos(const std::string &ruta);
    // File f (1 or 2) merged in step 3 (fusion::FusionHorarios::FundirArchivoDatos).
    int FundirArchivoDatos(const std::string &ruta, int f);

private:
    void Elegir(QLabel *destino);
    void MostrarHoras();
    void MostrarCombinado();
    void Combinar();
    std::string Ruta(int n) const;
    std::unique_ptr<fusion::FusionHorarios> fusion_;   // the merge of step 3, while it runs
    bool mostrando_ = false;   // the edits are being filled: their change is not the user's
    // --- Components (each named as its member) ------------------------------------------------
    QFrame *Draw3D1, *Draw3D2, *Draw3D3;
    QLabel *LTexto11, *LTexto12, *LHorario11, *LHorario12;
    QPushButton *BHorario1, *BHorario2;
    QLabel *LTexto21, *LTexto22, *LHorario, *LHoras, *LComienzo, *LHorarioCombinado, *LComienzo2,
        *LFinal;
    QLabel *LHorario21, *LHorario22, *LnHoras1, *LnHoras2, *LComHor, *LFinHor;
    QLineEdit *EdCom1, *EdCom2;
    QLabel *LTexto3;
    QLabel *LTitulo;
    QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;
};
