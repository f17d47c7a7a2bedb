#pragma once
// The solution frame: one of up to ten views of the one solution in the engine arrays. Its pages
// show the timetable of one teacher, group or room, the timetables of all of them (painted cell
// by cell from the occupancy arrays by the six draw grids), the session reports and the comments.
// Each frame has its own cursors over the teachers, groups and rooms, so each shows its own
// current entity, and its own copy of the rows of its all-entities view.
//
// The frame reaches the main window only through the VentanaSoluciones seam. Ownership: every
// component is a private child widget, reached from outside by its object name only (the
// language file translates by it); the three cursors are members. The report pages with their
// grids and popups are a TPestanasInformes, the comments page a TPaginaComentarios; the frame
// keeps their handlers' names as forwarders and coordinates them with the timetable pages and the
// session-information panel. The cell commands, the drop and the cell layout dialog are filled
// in by their own files; the frame gives them CeldaActual, the selection of the view's settings
// and RefrescarMarcoSoluc.

#include "plataforma/tabla.h"
#include "principal/config.h"
#include "soluciones/gui/MarcoSolucBase.h"
#include "soluciones/vista.h"

#include <string>
#include <string_view>
#include <vector>

class EtiquetaCampo;
class NavegadorDatos;
class QAction;
class QMenu;
class QPainter;
class QTabWidget;
class RejillaDibujo;
class TFormInfoSesionBase;
class TPaginaComentarios;
class TPestanasInformes;

class TMarcoSoluc : public TMarcoSolucBase {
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
    void SeguirDatos(const QString &paginaDatos, const std::string &abrev) override;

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
    // The session of the report row shown becomes the panel's.
    void MostrarSesionDeInforme();

    // --- Timetable grids ----------------------------------------------------------------------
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

    // The rows of this frame's all-entities view (entity slots in the table's order).
    const std::vector<int> &FilasDeVista() const { return filas_; }
    // The kind of the timetable page in front (TipoDeVista), 0 when another page is.
    int TipoPagina() const;
    // The key of the report page in front (claveinforme), "" when another page is; and the key of
    // the report refilled last (InformeActual), "" before the first.
    std::string_view InformeDelante() const;
    const std::string &InformeActual() const;

    // --- Run-time members --------------------------------------------------------------------
    TRecurso *Recursos = nullptr;
    int RecursoActual = 0;
    int NumHorasVista = 1;
    TConfHorario *ConfActiva = nullptr;
    int TipoVistaActual = 1;
    int ColumnasRejilla = 0, FilasRejilla = 0;
    int AltoCabecera = 0;
    int EstadoArrastre = 0;
    // Where the drag in hand was pressed; the drop reads it.
    TOrigenArrastre OrigenArrastre;

    // The frame's own cursors over prof.dbf, grup.DBF and aula.DBF.
    TTabla TablaProf, TablaGrup, TablaAula;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class PruebaMarco;   // the tests' fixture reads RejillaActiva

    // --- Components ---------------------------------------------------------------------------
    RejillaDibujo *RejillaActiva = nullptr;   // the grid of the timetable page shown last
    QWidget *Panel1;
    QTabWidget *PageControl;
    QWidget *TabProfe, *TabGrupo, *TabAula, *TabProfes, *TabGrupos, *TabAulas;
    TPestanasInformes *informes_;
    TPaginaComentarios *TabComent;
    QWidget *Panel4, *Panel5, *Panel7, *Panel2;
    NavegadorDatos *wwDBNavigatorProf, *wwDBNavigatorGrup, *wwDBNavigatorAula;
    EtiquetaCampo *DBTAbrevProf, *DBTProf, *DBTAbrevGrup, *DBTTurno, *DBTNivel, *DBTCurso,
        *DBTGrupo, *DBTAbrevAula, *DBTAula;
    RejillaDibujo *DrawGridProf, *DrawGridGrup, *DrawGridAula, *DrawGridProfes, *DrawGridGrupos,
        *DrawGridAulas;
    QMenu *PopupMenuSol;
    QAction *MCopiar, *MQuitar, *MPoner, *MEditar, *MFijar, *MFijarTodo, *MFijarHorario, *MMarcar,
        *MMarcarTodo, *MPermutar, *MIntercambiar, *MConfigurarcelda, *MMoverGenerar,
        *MAsistenteMoverGenerar2;

    void CrearComponentes();
    void CrearPopups();
    void Conectar();
    void AbrirTablas();
    // The navigator's search dialog over the shadow list of the table.
    void BuscarEntidad(TTabla &tabla, TTabla &lista, const char *titulo,
                       const std::vector<std::string> &campos);
    // The page's table, entity array and settings index; false for the other pages.
    bool DatosPagina(QWidget *pagina, int &tipo, TTabla *&tabla, TRecurso *&recursos) const;
    void LlenarFilasVista(TTabla &tabla);
    void DataSourceEntidadDataChange(TTabla &tabla, TRecurso *recursos, QWidget *uno, QWidget *todos);
    // The entity of a grid row (all-entities views, rows from 1), or RecursoActual; -1 none.
    int EntidadDeFila(int fila) const;
    bool EntidadValida(int e) const;
    // Report pages: their signals, the show of the page in front, one refill.
    void ConectarInformes();
    void MostrarPestanaInforme();
    void RellenarPestana(std::string_view clave);
    // The comments or a report without sessions in front: no session panel.
    bool PaginaSinSesion() const;
    bool comentariosAbiertos_ = false;                // the comments tab was shown and not left
    QMetaObject::Connection focoComentarios_;         // the focus leaving the comments tab
    void EscribirEstadisticas();
    // The content of a half (or of the whole cell): free text, session lines or marks, and the
    // permutation digit.
    void PintarContenido(QPainter &canvas, const QRect &celda, int top, int franja, int texto,
                         int lineas, int dia, int fila, int entidad, bool superior);
    // Background of a half holding session `s`.
    void FondoMitad(QPainter &canvas, const QRect &r, int s, int dia, int franja, bool superior);
    const char *MarcasDe(int entidad);

    std::vector<int> filas_;       // this frame's rows of its all-entities view
    int OcupacionDia[40] = {};
    int LineasArriba = 0, LineasAbajo = 0;
    int MitadSuperior = 1;
    bool cursorArrastre_ = false;                     // the drag cursor is shown
    bool entrando_ = false;                           // PageControlEnter is running
    QMetaObject::Connection foco_;                    // the application's focus changes
    // The marks of one entity's week, kept while a repaint runs.
    const TRecurso *marcasRecursos_ = nullptr;
    int marcasEntidad_ = -1;
    char marcas_[NumCeldasSemana] = {};
    // The free texts starting in each week cell, in slot order, while a repaint runs.
    std::vector<std::vector<int>> textosCelda_;
    bool indiceTextos_ = false;
    void IndexarTextos();
    int TextoEnCelda(int dia, int franja, int entidad) const;
};
