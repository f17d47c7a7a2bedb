#pragma once
// The session editor "Editar": a modal dialog over one session or one free text of the solution.
// Its page "Sesión" describes SesionEditada, lists the subject lines that make it (the line, or
// every line of its connection), draws its units or its connection's columns, reassigns the
// teacher, group and room of an unplaced session, splits it into single units, steps to the next
// like session and finds one through TFormBuscarSesion. Its page "Texto libre" edits the lines
// and owners of the free text at the cell it was opened from, offering textocel.dbf.
//
// It works on the engine's records and the data module's tables; what it changes stays changed
// however it closes. Every component is a child widget named as the language file names it.

#include "motor/modelo.h"

#include <QDialog>

#include <functional>
#include <optional>

class CombinacionBusqueda;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QComboBox;
class RejillaDatos;
class TRejillaConex;
class TPaginaTextoLibre;

// Opens the editor over `owner` on session `sesion` and free text `texto` (-1 none), from the
// view's entity (recursos, recurso) at cell (dia, media); a report row passes 0 and 0 for the
// cell. SesionEditada and TextoEditado take the two first; the editor is shown modally and freed.
void AbrirEditorSesion(QWidget *owner, int sesion, int texto, TRecurso *recursos, int recurso,
                       int dia, int media);

class TFormEditarSesion1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditarSesion1(QWidget *owner = nullptr);
    ~TFormEditarSesion1() override;

    // Set by the opener.
    TRecurso *Recursos = nullptr;
    int RecursoActual = 0;
    int Dia = 0, MediaHora = 0;
    int SesionMostrada = -1;

    void FormActivate();
    void CargarSesion();
    void MostrarSesion();
    void MostrarTexto();
    void AplicarReasignacion();
    void TitulosColumnas();

    void BCerrarClick();
    void BOtraSesionClick();
    void BOtraAsigClick();
    void BLimpiarClick();
    void BDisgregarClick();
    void BAyudaClick();
    void BOKTextosClick();
    void wwDBLookupComboDlgTextoExit(CombinacionBusqueda *caja);
    void DataSourceAsigEditSesDataChange();
    void DGConexDrawCell(QPainter &canvas, int col, int fila, const QRect &rect);
    void DBGridAsigCalcCellColors(const QModelIndex &celda, QColor &fondo, QColor &texto);
    void TabSesionEnter() {}

private:
    // --- Components ---------------------------------------------------------------------------
    QTabWidget *PageControl;
    QWidget *TabSesion, *TabTextoLibre;
    QLabel *LAsig, *labNomAsg, *LProf, *labProf, *labProfVar, *LGrupo, *labGrup, *LAula, *labAula,
        *labAulaVar, *LSesion, *labSesion, *LTipo, *labTipo, *LReasignar, *labses, *labdh,
        *LDistribucion;
    QWidget *Panel1;
    CombinacionBusqueda *wwDBLookupComboDlgProfesLib, *wwDBLookupComboDlgGruposLib,
        *wwDBLookupComboDlgAulasLib;
    RejillaDatos *DBGridAsig;
    QPushButton *BOtraSesion, *BLimpiar, *BBuscaSesion, *BCerrar, *BDisgregar, *BAyuda;
    TRejillaConex *DGConex;
    CombinacionBusqueda *wwDBLookupComboDlgTexto1, *wwDBLookupComboDlgTexto2, *wwDBLookupComboDlgTexto3,
        *wwDBLookupComboDlgTexto4, *wwDBLookupComboDlgTexto5;
    CombinacionBusqueda *wwDBLookupComboDlgProfesTexto, *wwDBLookupComboDlgGruposTexto,
        *wwDBLookupComboDlgAulasTexto;
    QPushButton *BOKTextos, *BCancelarTextos;

public:
    CombinacionBusqueda *Texto(int k) const;

protected:
    // FormActivate runs when the editor is first shown, and again each time it becomes the active
    // window after another form of the program was active over it (the find dialog); a message
    // box or a window of another program does not count.
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void CrearPaginaSesion();
    void CrearPaginaTexto();
    TPaginaTextoLibre *texto_;   // the page "Texto libre"
    bool cargado_ = false;
    bool otraFormaActiva_ = false;   // a form of the program took the activation from the editor
};

// Set while CargarSesion positions the list of lines: a move of the list then does nothing.
extern bool CargandoSesion;
// The connection the editor's or the panel's grid shows; NINGUNO when none.
extern int ConexMostrada;

// The find dialog "Buscar sesion": the caller reads its boxes after OK (modal result 1).
class TFormBuscarSesion : public QDialog {
    Q_OBJECT
public:
    explicit TFormBuscarSesion(QWidget *owner = nullptr);

private:
    friend void DescripcionDeBuscarSesion(const TFormBuscarSesion &f);

    QLabel *LBuscar, *LAsig, *LProf, *LGrup, *LAula, *LSesion, *LTipo;
    CombinacionBusqueda *wwDBLookupComboDlgNomAsg, *wwDBLookupComboDlgProfes, *wwDBLookupComboDlgGrupos,
        *wwDBLookupComboDlgAulas;
    QLineEdit *EdSesion;
    QComboBox *wwDBComboBoxTipo;
    QPushButton *BOK, *BCancelar;
};

// Copies the find dialog's boxes into the description (each cut to 4 characters and stripped).
void DescripcionDeBuscarSesion(const TFormBuscarSesion &f);

// The find dialog "Buscar sesion" over `owner`, as the session editor and the session panel use
// it: its boxes copied into the description, `reasignar` run (the caller's reassignment of the
// session shown), and the description looked for from `mostrada`, which is 0 when it was below 0.
// Nothing when the dialog is cancelled or the description names no subject, group, teacher or
// room; otherwise the session found, -1 when none (the search has told the user).
std::optional<int> BuscarSesionReasignando(QWidget *owner, int &mostrada,
                                           const std::function<void()> &reasignar);
