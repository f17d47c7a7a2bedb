#pragma once
// The data frame's cross-table page "Pr/Gr/As": the session lines as a matrix of teachers,
// groups or subject names against one of the other two kinds, the detail panel that edits the
// current cell's line or creates one in an empty cell, "Otra Asig." and "Nueva Asig.", the drag
// of a line to another cell, and the edit commands on the current cell's line through the
// one-line clipboard LineaCopiada. Everything writes LineasAsig; leaving the page reloads the
// sessions table from it (the frame's commit).

#include "datos/cruce.h"
#include "motor/modelo.h"

#include <QString>
#include <QWidget>

#include <string>

class CombinacionBusqueda;
class MarcoPaginas;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TablaCruce;
class TDataMod;

class TPaginaPGA : public QWidget {
    Q_OBJECT

public:
    TPaginaPGA(MarcoPaginas &marco, TDataMod *dm);

    // OnShow: teachers in rows, groups in columns, the items of the three kinds read anew.
    void TabPGAShow();
    // The page left: nothing to commit, every edit reached its line as it was made.
    void TabPGAExit();
    // The focus moves while the frame's widgets go: no exit of a detail control may run by then.
    void Soltar();

    void DimensionarPGA();
    void LlenarPGA() { PGA.LlenarPGA(); }
    int SesionDeCeldaPGA(int fila, int col) const { return PGA.SesionDeCeldaPGA(fila, col); }
    void PonerCeldaPGA(int linea, int fila, int col) { PGA.PonerCeldaPGA(linea, fila, col); }
    // The line of the current cell; NINGUNO when none.
    int LineaActual() const { return SesionDeCeldaPGA(FilaPGA, ColPGA); }
    void OvcTablePGAActiveCellChanged(int fila, int col);
    void OvcTablePGADoneEdit(int fila, int col);
    // A detail control entered and left: its edit reaches the current cell's line.
    void EditValoresPGAEnter(QWidget *sender);
    void EditValoresPGAExit(QWidget *sender);
    void wwDBLookupComboDlgPGAExit(QWidget *sender);
    // The edit commands on the current cell's line.
    void CortarPGA();
    void CopiarPGA();
    void PegarPGA();
    void BorrarPGA();
    // The detail control that has the focus is left first (its edit reaches the line).
    void TerminarEdicionPGA();

    CuadroPGA PGA;
    // The current cell (from 1; 0 none), set by the mouse and by a rebuilt layout.
    int FilaPGA = 0, ColPGA = 0;
    // The third entity typed in an empty cell, until the next repaint.
    std::string TextoCeldaPGA;
    // IgnorarClicPGA: the next press on the table chooses its cell but arms no drag.
    int IgnorarClicPGA = 0, ArrastrandoPGA = 0, FilaOrigenPGA = 0, ColOrigenPGA = 0;
    TLineaAsig LineaArrastradaPGA{}, LineaCopiada{};

signals:
    // The grid's context menu asked for at `global` (the frame's edit commands).
    void MenuPedido(const QPoint &global);

private:
    QString OvcTablePGAGetCellData(int fila, int col);
    ColoresCeldaPGA OvcTablePGAGetCellAttributes(int fila, int col) const;
    void BFilasPGAClick(QAbstractButton *sender);
    void BColumPGAClick(QAbstractButton *sender);
    void OvcTablePGADblClick() {}
    void BOtraAsigClick();
    void BNuevaAsigClick();
    void MostrarOtraLineaPGA(int fila, int col);
    void OvcTablePGAMouseDown(const QPoint &punto);
    void OvcTablePGAMouseUp(const QPoint &punto);
    CombinacionBusqueda *ComboDeTipoPGA(char tipo) const;
    DetalleLineaPGA DetallePanelPGA() const;
    void MostrarDetallePGA(const TLineaAsig *linea);
    void LineaCambiadaPGA();
    int CopiarLineaPGA();
    void Conectar();

    MarcoPaginas &marco_;
    TDataMod *dm_;
    QString textoAlEntrarPGA_;

    TablaCruce *OvcTablePGA;
    QLabel *LEnFilasPGA, *LEnColumPGA;
    QPushButton *BProfFilas, *BGrupFilas, *BAsigFilas, *BProfColum, *BGrupColum, *BAsigColum, *BOtraAsig,
        *BNuevaAsig;
    QButtonGroup *GrupoFilasPGA, *GrupoColumPGA;
    CombinacionBusqueda *wwDBLookupComboDlgAsig2, *wwDBLookupComboDlgProf2, *wwDBLookupComboDlgGrup2,
        *wwDBLookupComboDlgAulas2, *wwDBLookupComboDlgNomActiv2;
    QLineEdit *EdNAlum, *EdNHoras, *EdSesion, *EdEdificio, *EdNCon, *EdNConFlex, *EdSesicon;
    QComboBox *wwDBComboTipoHora2, *wwDBComboBoxNivelCon2;
};
