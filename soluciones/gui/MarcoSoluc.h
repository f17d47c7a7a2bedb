#pragma once
// The solution frame: one of up to ten views of the one solution in the engine arrays. Its pages
// show the timetable of one teacher, group or room, the timetables of all of them, the session
// reports and the comments. What the frame shows (its own cursors over the teachers, groups and
// rooms, the kind of view, the current entity, the rows of its all-entities view, the drag) is its
// view state, TEstadoVista, which it derives from; so each frame shows its own current entity.
//
// The frame reaches the main window only through the VentanaSoluciones seam. It coordinates the
// parts it is built of, each owning its widgets (private children, reached from outside by their
// object names only, which the language file translates by) and their handlers: the timetable
// pages with their grids (TRejillasHorario), the cursors' headers and search (TCursoresVista), the
// report pages (TPestanasInformes) and the comments page (TPaginaComentarios). The frame keeps the
// handlers' names as forwarders, the cell popup and the page changes, and coordinates the pages
// with the session-information panel. The cell commands, the drop and the cell layout dialog are
// filled in by their own files; the frame gives them CeldaActual, the selection of the view's
// settings and RefrescarMarcoSoluc.

#include "soluciones/gui/EstadoVista.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <memory>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QPainter;
class QTabWidget;
class RejillaDibujo;
class TCursoresVista;
class TPaginaComentarios;
class TPestanasInformes;
class TRejillasHorario;
class TTabla;

class TMarcoSoluc : public TMarcoSolucBase, public TEstadoVista {
    Q_OBJECT

public:
    explicit TMarcoSoluc(QWidget *owner = nullptr);
    ~TMarcoSoluc() override;

    // --- What the main window asks ---------------------------------------------------------
    bool PaginaHorario() const override;
    int TipoVista() const override { return TipoVistaActual; }
    void MEditarClick() override;
    void MEditar2Click() override;
    void MCopiarClick() override;
    void MCopiar1Click() override;
    void MQuitarClick() override;
    void MPonerClick() override;
    void MFijarClick() override;
    void MFijartodoClick() override;
    void MFijarhorarioClick() override;
    void MMarcarClick() override;
    void MMarcartodoClick() override;
    void MPermutarClick() override;
    void MIntercambiarClick() override;
    void ConfigurarCelda() override;
    void CopiarHorariosClip() override;
    void CopiarListaHorariosClip() override;
    void MPonerGenerarClick() override;
    void MMoverGenerarClick() override;
    void RefrescarMarcoSoluc() override;
    void RefrescarInformeDelante() override;
    // The report page in front, if any, written again when the solution changed since it was.
    void SeguirInformes();
    // The keyboard back in the frame after a command of the side panel acted on it: the timetable
    // grid in front, when the user sees it (else it stays where it is).
    void RecibirTeclado();
    void SeguirDatos(const QString &paginaDatos, const std::string &abrev) override;
    void Entrar() override { PageControlEnter(); }

    // --- Handlers ---------------------------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    void FormDeactivate();
    void FormClose();
    void PageControlChange();
    void PageControlEnter();
    void PageControlExit();
    void PageControlOtrosChange();
    void DataSourceInformesDataChange();
    void DBGridInformesEnter();
    void DrawGridDblClick();
    void MAsistentePonerGenerarClick();
    void MAsistenteMoverGenerarClick();
    void MConfCeldaClick() { ConfigurarCelda(); }

    // Shows the session-information panel for the session and free text (-1 none), or hides it
    // on the pages where it does not apply.
    void SincronizarInfoSesion(int sesion, int texto);
    // The panel, when shown, shown again after a command moved sessions: their days and hours.
    void RefrescarInfoSesion();
    // The session of the report row shown becomes the panel's.
    void MostrarSesionDeInforme();

    // --- Timetable grids (forwarded to the timetable pages, RejillasHorario.h) ------------------
    void DimensionarRejilla(RejillaDibujo *rejilla, TConfHorario *conf);
    void PintarCelda(QPainter &canvas, int columna, int fila, QRect rect);
    int PintarTextoSesion(QPainter &canvas, QRect rect, int sesion, int dia, int franja, int linea,
                          int fila);
    bool CeldaEnRaton(RejillaDibujo *rejilla, TConfHorario *conf, int x, int y);
    bool CeldaActual(int &dia, int &franja, int &entidad);
    void DrawGridDrawCell(QPainter &canvas, int columna, int fila, const QRect &rect);
    void DrawGridMouseDown(Qt::MouseButton boton, const QPoint &p);
    void DrawGridMouseUp(Qt::MouseButton boton, const QPoint &p);
    void DrawGridKeyDown(QKeyEvent *evento);
    void DrawGridKeyUp(QKeyEvent *evento);
    void DataSourceProfDataChange();
    void DataSourceGrupDataChange();
    void DataSourceAulaDataChange();

    // --- Report pages (PestanasInformes.cpp) --------------------------------------------------
    // Each tab's show: the refill of its report table from the solution in memory.
    void TabSinColocarShow();
    void TabColocadasShow();
    void TabFijasShow();
    void TabMarcadasShow();
    void TabLibresShow();
    void TabNoProhibShow();
    void TabNoPreferShow();
    void TabNoAlterShow();
    void TabInfHorProfShow();
    void TabProfDispShow();
    void TabComentShow();
    // The comments typed reach the stores (also when the tab is hidden or the frame closes).
    void TabComentExit();
    void GuardarComentariosPendientes() override;
    void PopupMenuSolPopup();
    void PopupMenuSinColocarPopup();
    void PopupMenuOtrosInformesPopup();
    void DBGridSinColocarTitleButtonClick(const QString &campo);
    void DBGridSinColocarCalcTitleAttributes(const QString &campo, QColor &color);
    void DBGridSinColocarCalcTitleImage() {}
    void TitulosInformes() override;

    // The kind of the timetable page in front (TipoDeVista), 0 when another page is.
    int TipoPagina() const;
    // The key of the report page in front (claveinforme), "" when another page is; and the key of
    // the report refilled last (InformeActual), "" before the first.
    std::string_view InformeDelante() const;
    const std::string &InformeActual() const;
    // The frame's view of report `clave`: its rows in the order this frame shows them.
    TTabla *TablaInforme(std::string_view clave) const;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class PruebaMarco;   // the tests' fixture reads the active grid

    // --- Components ---------------------------------------------------------------------------
    QWidget *Panel1;
    QTabWidget *PageControl;
    // Destroyed with the frame, before its widgets.
    std::unique_ptr<TCursoresVista> cursores_;
    std::unique_ptr<TRejillasHorario> rejillas_;
    TPestanasInformes *informes_;
    TPaginaComentarios *TabComent;
    QMenu *PopupMenuSol;
    QAction *MCopiar, *MQuitar, *MPoner, *MEditar, *MFijar, *MFijarTodo, *MFijarHorario, *MMarcar,
        *MMarcarTodo, *MPermutar, *MIntercambiar, *MConfigurarcelda, *MMoverGenerar,
        *MAsistenteMoverGenerar2;

    void CrearComponentes();
    void Conectar();
    // Report pages: the show of the page in front; a report of sessions comes back to the row of
    // `sesion` (>= 0) when it lists it.
    void MostrarPestanaInforme(int sesion = -1);

    bool entrando_ = false;                           // PageControlEnter is running
    bool mostrado_ = false;                           // the window has been shown once
    QMetaObject::Connection foco_;                    // the application's focus changes
};
