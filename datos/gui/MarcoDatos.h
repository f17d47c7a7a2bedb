#pragma once
// The data-entry frame: every table of the data set on its own page, the working tables and the
// engine arrays kept in step, the commit of a page when the user leaves it, the full data check
// into the error grid under the pages, the jump from an error row to its cell, and the full store
// before a generation run. One instance at a time, held by the main window in `MarcoDatos`;
// `MarcoDatosActual()` gives it typed.
//
// Creation runs FormCreate in one of two modes, read from the owner's load mode: 0 fills every
// working table from the engine arrays, 1 stores tables that already hold imported rows into
// them. A creation that fails (a damaged table) tells the user, leaves the check flags as they
// were and throws ErrorBaseDatos, so that no half-built frame is shown.
//
// Activation: the focus entering the frame stands for FormActivate, entering and leaving the page
// control for PageControlEnter and PageControlExit; the main window's focus moves drive them.
// While it lives the frame is the data side's link (EnlaceMarcoDatos) and supplies the generation
// run's GuardarDatos and CargarTablaAsig (DatosGeneracion); its TEnlacePaginas answers its pages
// (MarcoPaginas) and the data module (ServiciosMarcoDatos); its sessions page is the link to the
// sessions' filters.
//
// Widgets are owned by the frame through Qt's parent chain; the tables are the data module's.

#include "datos/cruce.h"
#include "datos/edicionviva.h"
#include "datos/gui/EdicionViva.h"
#include "datos/gui/EnlacePaginas.h"
#include "datos/gui/MarcoDatosBase.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/paginasdatos.h"
#include "datos/tablasdatos.h"
#include "datos/tuberiaedicion.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "plataforma/servicio.h"
#include "principal/serviciosmarco.h"

#include <QColor>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CombinacionBusqueda;
class TComandosDatos;
class TTraductorDatos;
class NavegadorDatos;
class TFormasLaterales;
class TPaginaAsig;
class TPaginaAsigProf;
class TPaginaComent;
class TPaginaConex;
class TPaginaDepart;
class TPaginaNomAsg;
class TPaginaAulas;
class TPaginaGrupos;
class TPaginaProfes;
class TPaginaRecurso;
class TPaginaPGA;
class TPaginaResPref;
class TPanelErrores;
class RejillaDatos;
class TDataMod;
class TablaCruce;
struct TRecurso;
class TTabla;
class QLabel;
class QSpinBox;
class QTabWidget;

class TMarcoDatos : public TMarcoDatosBase,
                    public Instalada<EnlaceMarcoDatos>,
                    public Instalada<DatosGeneracion> {
    Q_OBJECT

public:
    // Runs FormCreate in the load mode `modo`; throws ErrorBaseDatos when a table cannot be
    // read, after telling the user.
    TMarcoDatos(QWidget *owner, int modo);
    ~TMarcoDatos() override;

    // --- What the main window calls ------------------------------------------------------------
    int ComprobarDatos() override;
    int AnchoUsable() const override;
    void OcultarBuscar() override;
    void GuardarDatos() override;
    void TerminarEdicion() override;
    // The sessions table refilled from the arrays (after the store of a generation run).
    void CargarTablaAsig() override;
    // The commit of the page shown (sort, renumber, keys, checks), as leaving it runs it.
    void SalirPagina();
    // The commit of the page shown while it stays shown: the error list holds what its checks
    // find now, and the line the user was on stays the current one.
    void ConfirmarPagina();
    // The commit of the page shown, leaving the data's modified mark as the user's edits left it.
    void SalirSinMarcar();
    void EnfocarPagina() override;
    int PosicionSplitErrores() const override;
    void MoverSplitErrores(int posicion) override;

    // The editing commands on the current grid and the line deposit, run by TComandosDatos.
    void Cortar() override;
    void Copiar() override;
    void Pegar() override;
    void Borrar() override;
    void InsertarLinea() override;
    void SuprimirLinea() override;
    void RecuperarLinea() override;
    void Filtrar() override;
    void MBuscarClick() override;
    void ActualizarTituloBuscar();
    void PrepararDeposito();
    int DepositoDistinto();

    // --- Published handlers ------------------------------------------------------------------
    void FormActivate() override;
    void FormDeactivate() override;
    void EsperarEntrada(bool esperar) override;
    void FormClose();
    void FormResize();
    void SplitErroresResize();
    void PageControlEnter();
    // The solution frame hands the focus back to the pages while the data have errors.
    void PageControlEnter(QObject *) override { PageControlEnter(); }
    void PageControlExit();
    void PageControlChanging();
    void PageControlChange();
    void gridErroresDblClick();
    void gridErroresEnter();
    // A typed '"' becomes '½' in the session grids; true when replaced.
    static bool wwDBEditSesionesKeyPress(QString &texto);

    // Titles, sorting, selection and cell colours of the data grids, run by TComandosDatos.
    void DBGridTitleButtonClick(RejillaDatos *sender, const std::string &campo);
    void DBGridCalcTitleAttributes(const std::string &campo, QColor &color);
    void DBGridMouseDown(RejillaDatos *sender, Qt::MouseButton boton, Qt::KeyboardModifiers shift, const QPoint &punto);
    void DBGridKeyUp();
    void DBGridCalcCellColors(RejillaDatos *sender, const QModelIndex &celda, bool foco, QColor &fondo, QColor &texto);
    // The departments grid entered and left: handled as the record pages' line grids.
    void DBGridAsigDepartEnter();
    void DBGridAsigDepartExit();

    void TraducirMarcoDatos();
    // Rewrites N of the current table in its current order (hourglass meanwhile).
    void Renumerar();
    void DesactivarEdicion();

    // --- Side forms (TFormasLaterales) ---------------------------------------------------------
    // The page shown shows its side form in the main window's side panel and hides the others.
    void MostrarFormPref();
    // The week-marks editor shows the record or line now current.
    void ActualizarPref();

    // --- The frame's current members ---------------------------------------------------------
    // The grid the editing commands work on; null when none.
    RejillaDatos *RejillaActiva() const { return RejillaActual; }
    TTabla *TablaActualMarco = nullptr;
    TTabla *TablaMaestra = nullptr;
    TRecurso *RecursosActuales = nullptr;
    bool Traducido = false;

    PaginaDatos Pagina() const;
    QWidget *PaginaDe(PaginaDatos p) const;
    // Shows a page as the user's choice of it would (commit of the page left, OnShow, change).
    void IrAPagina(PaginaDatos p);
    // The page's tab shown or hidden in the page control.
    void MostrarPestana(PaginaDatos p, bool visible);

    // --- EnlaceMarcoDatos ----------------------------------------------------------------------
    TTabla *TablaActual() override { return TablaActualMarco; }
    void FijarTablaActual(TTabla *t) override { TablaActualMarco = t; }
    void AjustarPaneles() override;
    std::function<void()> NumeracionDePagina() override;
    std::string OrdenDeSesiones() override;

    // --- Components ----------------------------------------------------------------------------
    // The line deposit over Deposito.dbf; null until the first cut, copy or suppress.
    std::unique_ptr<TTabla> TablaDeposito;

    // --- Live editing (MarcoDatosEdicion.cpp) ---------------------------------------------------
    // Every edit reaches the engine arrays as it is typed; renames are carried into the records
    // that refer to the record renamed; the session grid of a record page follows its record.
    // The frame's live editing (TEdicionViva) runs all of it; the handlers below hand it on.
    void DataSourceNomAsgDataChange();
    void DataSourceProfDataChange();
    void DataSourceGrupDataChange();
    void DataSourceAulaDataChange();
    void ListarAsigProfesor();
    // Lookups.
    void wwDBLookupComboDlgGruposExit();
    void wwDBLookupComboDlgProfesExit();
    void wwDBLookupComboDlgAulasExit();
    void wwDBLookupComboDlgNomActivEnter();
    void wwDBLookupComboDlgNomAsgEnter();
    void wwDBLookupComboDlgNomAsg2Enter();
    void DBGridNomAsgFieldChanged(TCampo *campo);

    // --- Departments page (PaginaDepart.cpp) -----------------------------------------------------
    // The calls the rest of the frame makes on the page.
    void CargarTablaAsigDepart();
    void GuardarRegistroAsigDepart(int id);
    void CalcularTotalesDepart();
    void wwDBLookupComboDlgProfes3Enter();
    std::string DepartActual() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    friend class TEnlacePaginas;

    void CrearComponentes();
    void Conectar();
    void EnlazarTablas();

    void FormCreate(int modo);
    void FormDestroy();
    void MostrarPaginaActual();
    void SalirPaginaEntidad(const std::string &orden, bool conex);
    void GuardarTecleado(bool ambasPaginas);
    // Back into the connections page after a commit: its grid over the current connection again.
    void VolverAConexion();
    // An edit of the user's is done (TEnlacePaginas::Editado): while errors are listed, the data
    // are checked again once the event loop is free (RevisarErrores).
    void DatosEditados();
    void RevisarErrores();
    // After a check: when HayErrores is no longer `antes`, the panels and the commands HayErrores
    // decides follow it.
    void ErroresCambiados(int antes);

    // What the pages and the data module ask of the frame; installed for the data module.
    TEnlacePaginas enlace_{*this};
    // The names page and the record pages of teachers, groups and rooms.
    RejillaDatos *RejillaActual = nullptr;
    // The edit commands, their items and the grids' and cross table's popup menus.
    TComandosDatos *comandos_;
    // The frame's own translation.
    std::unique_ptr<TTraductorDatos> traductor_;
    // The error grid under the page control, in a splitter with it.
    TPanelErrores *errores_;
    QTabWidget *PageControl;
    QWidget *TabNomAsg, *TabProfes, *TabGrupos, *TabAulas, *TabDepart, *TabPGA, *TabAsig,
        *TabAsigProf, *TabConex, *TabResPref, *TabComent;
    TPaginaNomAsg *paginaNomAsg_ = nullptr;
    TPaginaProfes *paginaProfes_ = nullptr;
    TPaginaGrupos *paginaGrupos_ = nullptr;
    TPaginaAulas *paginaAulas_ = nullptr;
    TPaginaDepart *paginaDepart_;
    TPaginaResPref *paginaResPref_;
    TPaginaPGA *paginaPGA_;
    TPaginaComent *paginaComent_;
    TPaginaAsig *paginaAsig_;
    TPaginaAsigProf *paginaAsigProf_;
    TPaginaConex *paginaConex_;
    TFormasLaterales *formas_;
    // The lines' grids of the sessions, subjects-of-teachers and connections pages, which the
    // frame's commands work on.
    RejillaDatos *DBGridAsig, *DBGridAsigDeProf, *DBGridConex;
    // The departments page's lines grid, which the frame's commands work on.
    RejillaDatos *DBGridAsigDepart;

    TDataMod *dm_;
    // The live editing: the edit pipeline and the lookups lent to the grids' cells.
    TEdicionViva *edicion_;
    int paginaAnterior_ = -1;
    bool activo_ = false;
    bool enPageControl_ = false;
    bool esperaEntrada_ = false;   // see EsperarEntrada
    bool revisionPendiente_ = false;   // see DatosEditados
    QMetaObject::Connection conexionFoco_;
};

// The data frame, when the one the main window shows is this class; null otherwise.
TMarcoDatos *MarcoDatosActual();
