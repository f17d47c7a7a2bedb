#pragma once
// The templates window: lists the templates, edits the current one in two pages (its subject
// names; its courses with their subjects), switches templates and creates new ones. The main
// window creates it (global MarcoPlanti), shows it modally and frees it. Its tables are the data
// module's template tables; closing the window closes them.

#include "intercambio/colores.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

class CombinacionBusqueda;
class ComillaAMedia;
class EdicionCampoMascara;
class NavegadorDatos;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class RejillaDatos;
class TShape;
class TTabla;
struct TBookmark;
class TTabla;

// The template table the window's commands act on, and the sort key of the last title click
// (table component name + field name); both kept for the run of the program.
extern TTabla *TablaPlActual;
extern std::string OrdenPlanti;
// The splitter positions of the two pages are PosSplitNomAsgPl and PosSplitCursosPl of the
// configuration (principal/config.h): read on creation, written as the user moves them.

class TMarcoPlanti : public QDialog {
    Q_OBJECT

public:
    explicit TMarcoPlanti(QWidget *owner = nullptr);
    ~TMarcoPlanti() override;

    void FormCreate();
    void FormDestroy();
    void cbPlantillasChange();
    void BCrearPlantillaClick();
    // A page shown: its grid's column titles translated; the courses page is entered too.
    void TabNomAsgShow();
    void TabCursosShow();
    void TabNomAsgEnter();
    void TabCursosEnter();
    void DatSourceNivCurPlDataChange();
    void DBGridPlTitleButtonClick(const QString &campo);
    void DBGridPlCellChanged();
    void MInsertarClick();
    void MSuprimirLineaClick();
    void DBGridAsigCurPlEnter();
    void DataSourceNomAsgPlDataChange();
    void BColorAsigClick();
    // Numbers the lines of TablaPlActual 1..n in their present order. `nueva`: a line just stored
    // that shares its number with other lines goes before them (`antes`, opened by Insert at
    // their place) or after them (appended below), where the user typed it.
    void RenumerarTabla(const TBookmark *nueva = nullptr, bool antes = false);
    void InsertarLinea();
    void SuprimirLinea();
    void TraducirColumnas();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void AbrirPlantilla(const std::string &nombre);
    void FiltrarCurso();
    void Usables(bool hay);
    void CrearEditoresCelda();
    void ColumnasRejillas();
    RejillaDatos *RejillaDe(TTabla *t) const;
    void TerminarEdicion();
    void EscucharLineas(bool escuchar);
    void LineaGuardada(TTabla &t);

    AspectoMuestra aspecto_;
    int enlaceCursos_ = -1;
    int enlacesLineas_[2] = {-1, -1};   // on TablaNomAsgPl and TablaAsigCurPl
    bool insertadaAntes_ = false;       // the next new line is opened by Insert, not appended
    bool nuevaAntes_ = false;           // the line being typed was opened by Insert
    bool renumerando_ = false;
    bool abierta_ = false;

    // --- Components (each named as its member) ------------------------------------------------
    QLabel *LPlantillaActual;
    QComboBox *cbPlantillas;
    QPushButton *BCrearPlantilla, *BSalir, *BColorAsig;
    QTabWidget *PageControl1;
    QWidget *TabNomAsg, *TabCursos;
    QSplitter *SplitNomAsgPl, *SplitCursosPl;
    RejillaDatos *DBGridNomAsgPl, *DBGridAsigCurPl;
    QLabel *LNivelGrup, *LCursoGrup, *LabelMuestra, *LabelMuestraSolido;
    EdicionCampoMascara *EditNivel, *EditCurso;
    NavegadorDatos *wwDBNavigator2;
    TShape *ShapeMuestra, *ShapeMuestraSolido;
    QMenu *PopupMenu1;
    QAction *MInsertar, *MSuprimirLinea;
    // The cell editors the grids borrow (hidden until a cell of their column is edited): the
    // weighting, the subject chosen from the template's names, common or optional, the split.
    QSpinBox *wwDBSpinEditPond;
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg;
    QComboBox *wwDBComboTipoHora;
    QLineEdit *wwDBEditSesiones;
};

extern QPointer<TMarcoPlanti> MarcoPlanti;
