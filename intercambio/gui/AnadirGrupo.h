#pragma once
// The dialog that creates groups with their subject lines from a template: the template and a
// course are chosen, shift, letter and abbreviation typed, the optional subjects moved into the
// group's list, and "3 - Crear grupo" writes them (intercambio/anadirgrupo.h holds the steps).
// Several groups can be made in one showing; a group listed as created can be deleted with its
// lines. The data frame creates it through the add-dialog factory and stores the tables after.

#include "intercambio/anadirgrupo.h"
#include "plataforma/tabla.h"

#include <QDialog>

#include <memory>
#include <vector>

class CombinacionBusqueda;
class ComillaAMedia;
class NavegadorDatos;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class RejillaDatos;

class TFormAnadirGrupo : public QDialog {
    Q_OBJECT

public:
    explicit TFormAnadirGrupo(QWidget *owner = nullptr);
    ~TFormAnadirGrupo() override;

    void cbPlantillasChange();
    void wwDBLookupComboNivCurChange();
    void EdGrupoChange();
    void EdAbrevChange();
    void wwDBGridGruposRowChanged();
    void SBDerClick();
    void SBDerTodoClick();
    void SBIzqClick();
    void SIzqTodoClick();
    void BCrearGrupoClick();
    void TraducirColumnas();

    // The current course of the template: its NIVEL + CURSO and its key NIVCUR.
    std::string NivelCursoActual() const;
    std::string NivCurActual() const;

    TTabla TablaGrup2;      // grup.DBF in N order: the list of created groups

private:
    void MostrarAsignaturas();
    void MostrarOptativas();
    void LlenarCursos();
    void CrearEditoresCelda();

    std::vector<TTabla *> listasAbiertas_;   // list tables this dialog opened and closes

    std::unique_ptr<GrupoDesdePlantilla> grupo_;
    bool enCambioFila_ = false;

    // --- Components (each named as its member) ------------------------------------------------
    QLabel *LExplica, *Label1, *Label2, *Label3, *LPlantillaActual, *LNivelCurso, *lnivelcur, *LTurno,
        *LGrupo, *LAbrev;
    QPushButton *BSalir, *BCrearGrupo;
    QComboBox *cbPlantillas, *wwDBLookupComboNivCur;
    QLineEdit *EdTurno, *EdGrupo, *EdAbrev;
    NavegadorDatos *wwDBNavigator1, *wwDBNavigator2;
    QTableWidget *SGOptativas;
    QToolButton *SBDer, *SBDerTodo, *SBIzq, *SIzqTodo;
    RejillaDatos *DBGridAsigGrup, *wwDBGridGrupos;
    // The cell editors of a line inserted with the navigator (hidden until a cell borrows one):
    // the data set's subjects, teachers and rooms, and the session split.
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg, *wwDBLookupComboDlgProfes, *wwDBLookupComboDlgAulas;
    QLineEdit *wwDBEditSesiones;
};
