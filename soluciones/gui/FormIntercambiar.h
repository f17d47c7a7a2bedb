#pragma once
// The exchange dialog ("Intercambiar"): on its page "Días y horas" two days and hours (0 for a
// whole band) and the teacher, group and room patterns of the band exchange ("&OK" answers 1);
// on its page "Profesores" two triples of subject, group and teacher for the teacher exchange
// ("&OK" answers 6). "&Cancelar", Escape and the close box answer 2. It opens on "Profesores".
// The lookups list the data module's teachers, groups, rooms and subject names; their texts are
// at most four characters. Created for one command with the frame as owner, modal.

#include "motor/modelo.h"

#include <QDialog>

#include <string>

class CombinacionBusqueda;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
struct TDatosIntercambio;

class TFormIntercambiar : public QDialog {
    Q_OBJECT

public:
    explicit TFormIntercambiar(QWidget *owner);

    // The view of the command's cell: set before the dialog is shown.
    TRecurso *Recursos = nullptr;
    int RecursoActual = 0;

    void FormActivate();
    void TabDiasHorasEnter() { TitulosListas(); }
    void TabTextoLibreEnter() { TitulosListas(); }
    // The lookup dialogs' captions in the current language.
    void TitulosListas();

    // The text of a lookup (cp1252, at most four characters).
    static std::string Texto(const CombinacionBusqueda *c);

    void reject() override;

    // The exchange the dialog holds, into the days, hours and patterns of `d` (days and hours
    // 0-based).
    void LeerDatos(TDatosIntercambio &d) const;

private:
    QTabWidget *PageControl;
    QWidget *TabDiasHoras, *TabTextoLibre;
    QLabel *LDia1, *LHora1, *Lcon, *LDia2, *LHora2, *LTexto, *LPara, *LProf1, *LGrupo1, *LAula1;
    QSpinBox *EdDia1, *EdHora1, *EdDia2, *EdHora2;
    CombinacionBusqueda *wwDBLookupComboDlgProfes, *wwDBLookupComboDlgGrupos, *wwDBLookupComboDlgAulas;
    QPushButton *BOKdh, *BCancelardh;
    QLabel *LAsignatura1, *LGrupo2, *LdeProfesor1, *Lcon2, *LAsignatura2, *LGrupo, *LdeProfesor2;
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg1, *wwDBLookupComboDlgGrupos1, *wwDBLookupComboDlgProfes1,
        *wwDBLookupComboDlgNomAsg2, *wwDBLookupComboDlgGrupos2, *wwDBLookupComboDlgProfes2;
    QPushButton *BOKProfes, *BCancelarProfes;

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool activado_ = false;
};
