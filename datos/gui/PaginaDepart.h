#pragma once
// The departments page of the data frame: the lines of one department at a time, their totals,
// the marking buttons, "Crear Asignaturas" and the exchange with the departments tool. The work
// on tables and arrays is done by datos/departamentos.* and datos/intercambiodepart.*; the page
// binds it to its widgets and messages. Every edit of a line is stored into its slot at once,
// and leaving the page stores them all.

#include "datos/edicionviva.h"

#include <QWidget>

#include <string>

class MarcoPaginas;
class NavegadorDatos;
class QFrame;
class QLabel;
class QPushButton;
class RejillaDatos;
class TDataMod;

class TPaginaDepart : public QWidget {
    Q_OBJECT

public:
    TPaginaDepart(MarcoPaginas &marco, TDataMod *dm);
    ~TPaginaDepart() override;

    // The page's tables put into its grids and navigator.
    void EnlazarTablas();
    // Their notices heard, once the frame's tables are loaded; Soltar lets them go.
    void Escuchar();
    void Soltar();
    // OnShow: the first department that is not "-", its lines filtered, renumbered and totalled.
    void TabDepartShow();
    // The lines' table filled from the arrays, and stored back into them.
    void Cargar();
    void Guardar();
    void GuardarRegistro(int id);
    void CalcularTotales();
    // DEP of the current row of Depart.dbf; empty when there is none.
    std::string DepartActual() const;
    // The teacher lookup entered: which of PR1..PR10 it edits, from the grid's current column.
    void LookupProfesEnter();
    const std::string &CampoLookupProfes() const { return campoLookupProfes_; }
    // The lines' grid, which the frame's commands work on.
    RejillaDatos *Rejilla() const { return DBGridAsigDepart; }
    // The department's teachers: the one column of the list, titled for this grid (the list's
    // own label serves the lookups), also after the list is reopened. The frame's retitling of
    // the grids passes over that grid.
    void TitularProfes(const std::string &titulo);
    bool ColumnasPropias(const RejillaDatos *r) const { return r == DBGridProfesDepart; }

private:
    void DataSourceDepartDataChange();
    void DataSourceAsigDepartDataChange();
    void TotalesTrasGuardar();
    void FiltrarDepart(const std::string &dep);
    void MarcarDepart(bool marca);
    void BMarcarDepartClick();
    void BDesmarcarDepartClick();
    void BCrearAsignaturasClick();
    void BExportarDepartClick();
    void BImportarDepartClick();
    std::string ElegirCarpetaDepart(const char *clave, const char *defecto);

    MarcoPaginas &marco_;
    TDataMod *dm_;
    FuenteDatos DataSourceDepart, DataSourceAsigDepart;
    // The field PR1..PR10 the teacher lookup of the lines' grid edits.
    std::string campoLookupProfes_ = "PR1";
    bool totalesEnCola_ = false;   // a count of the totals is queued

    QFrame *Draw3D7;
    NavegadorDatos *wwDBNavigator4;
    QLabel *LDepartDepart, *LNumProfDepart, *LTotalHorasDepart, *LDepartDepart2, *LNumProfDepart2,
        *LTotalHorasDepart2;
    QPushButton *BCrearAsignaturas, *BExportarDepart, *BImportarDepart, *BMarcarDepart, *BDesmarcarDepart;
    RejillaDatos *DBGridAsigDepart, *DBGridProfesDepart;
};
