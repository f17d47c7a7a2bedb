#pragma once
// The session-information panel, docked in the main window's side panel while a solution frame
// is in use. It follows the current cell and report row of the frame: its page "Sesión" shows the
// current session (SesionActual) with its names, connections, position and reassignment boxes
// and the grid of its units or connection, from which another session can be picked; its page
// "Texto libre" shows and edits the current free text (TextoActual). Its buttons copy, cut, put
// and clear the edited session and text (SesionEditada, TextoEditado), whose description shows at
// its foot.
//
// It shares its work with the session editor (soluciones/editorsesion.h, ComponentesSesion.h).
// A placed session changes teacher, group or room only with its ring taken out, reassigned and
// put through the manual-placement check: "&Poner" puts it at the current cell, and the other
// ways of applying the boxes (Copiar, the grid's double click, Buscar) put it back at its own
// cells; it goes back where it stood with its former resources when that put is refused.
//
// The main window owns the one panel (made by the factory TServiciosInfoSesion installs) and frees it
// with the views; the current frame is reached through VentanaSoluciones.

#include "soluciones/costuras.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <functional>

class CombinacionBusqueda;
class QLabel;
class QPushButton;
class QTabWidget;
class TMarcoSoluc;
class TPaginaTextoLibre;
class TRejillaConex;

class TFormInfoSesion : public TFormInfoSesionBase {
    Q_OBJECT
public:
    explicit TFormInfoSesion(QWidget *owner = nullptr);
    ~TFormInfoSesion() override;

    int SesionMostrada = -1;

    void TitulosListas() override;
    void Preparar() override;
    void PonerHoras(const QString &texto) override;

    void MostrarSesion();
    void MostrarTexto();
    void AplicarReasignacion();
    void GuardarTextos();

    void BLimpiarClick();
    void BBuscaSesionClick();
    void BDisgregarClick();
    void BCopiarClick();
    void BQuitarClick();
    void BPonerClick();
    void BCopiarTextoClick();
    void BQuitarTextoClick();
    void BPonerTextoClick();
    void BLimpiarTextoClick();
    void BEditarClick();
    void DGConexDrawCell(QPainter &canvas, int col, int fila, const QRect &rect);
    void DGConexSelectCell(int col, int fila);
    void DGConexDblClick();
    void wwDBLookupComboDlgLibChange();
    void DBLookupComboDlgTextoExit(int linea);
    void DBLookupComboDlgTextoDropDown();
    void TabSesionEnter() { MostrarSesion(); }
    void TabTextoLibreEnter() { MostrarTexto(); }

protected:
    // Tab and Shift+Tab go round the panel's own controls. Its buttons take no keyboard, so Tab
    // from its last box would otherwise leave for a frame, whose entry describes another session
    // and drops what was typed into the boxes.
    bool focusNextPrevChild(bool next) override;

private:
    friend class TServiciosInfoSesion;   // shows the edited session's description in LSesEditada

    // --- Components ---------------------------------------------------------------------------
    QWidget *Panel1, *Panel2, *Draw3D1;
    QLabel *labHoras;
    QTabWidget *PageControl;
    QWidget *TabSesion, *TabTextoLibre;
    QLabel *LAsig, *labNomAsg, *LProf, *labProf, *LGrupo, *labGrup, *LAula, *labAula, *LConex, *labConex,
        *LConFlex, *labConexFlex, *labProfVar, *labAulaVar, *LReasignar, *labses, *labdh, *LDistribucion;
    CombinacionBusqueda *wwDBLookupComboDlgProfesLib, *wwDBLookupComboDlgGruposLib, *wwDBLookupComboDlgAulasLib;
    QPushButton *BLimpiar, *BBuscaSesion, *BDisgregar, *BCopiar, *BQuitar, *BPoner;
    TRejillaConex *DGConex;
    CombinacionBusqueda *DBLookupComboDlgTexto1, *DBLookupComboDlgTexto2, *DBLookupComboDlgTexto3,
        *DBLookupComboDlgTexto4, *DBLookupComboDlgTexto5;
    CombinacionBusqueda *wwDBLookupComboDlgProfesTexto, *wwDBLookupComboDlgGruposTexto, *wwDBLookupComboDlgAulasTexto;
    QPushButton *BCopiarTexto, *BQuitarTexto, *BPonerTexto, *BLimpiarTexto;
    QLabel *LTitSesEditada, *LSesEditada;
    QPushButton *BEditar;

public:
    CombinacionBusqueda *Texto(int k) const;

private:
    void CrearPaginaSesion();
    void CrearPaginaTexto();
    TPaginaTextoLibre *texto_;   // the page "Texto libre"
    void IrAPagina(QWidget *pagina);
    // The foot ("Sesión almacenada") and status panel 2 name what "&Poner" and the paste put:
    // the session in hand, else the free text in hand, else nothing.
    void DescribirAlmacenada();
    // The boxes applied to the unplaced session s (ReasignarSesion).
    void Reasignar(int s);
    // Takes the placed ring of session s out and runs `poner` (which gives it other resources
    // and puts it); when the ring ends out of the timetable, it goes back where it stood under
    // the resources it had. True when it stands placed after `poner`.
    bool SacarYPoner(int s, const std::function<void()> &poner);
    // The boxes applied to the placed session s where it stands: its ring leaves the timetable,
    // takes them, and is put back at its cells through the manual-placement check (whose report
    // says what stops it), keeping its fixed or marked state; refused, or with boxes that change
    // nothing, it stands as it was. True when it was reassigned.
    bool ReasignarColocada(int s);
    // The current frame when it is a solution frame; null otherwise.
    TMarcoSoluc *Marco() const;
    int CeldaPanel() const;
};

// Installs, while it lives, the panel's factory and the showing of the edited session's
// description in status panel 2 and the panel's LSesEditada.
class TServiciosInfoSesion : public Instalada<DescripcionEditada>, public Instalada<FabricaInfoSesion> {
public:
    TFormInfoSesionBase *CrearInfoSesion(QWidget *owner) override;
    void PanelEstado2(const std::string &texto) override;
    void EtiquetaSesEditada(const std::string &texto) override;
};
