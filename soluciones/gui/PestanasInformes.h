#pragma once
// The report pages of a solution frame: "Sin colocar", "Colocadas" and "Otros informes" with its
// eight sub-pages, each a read-only grid over its report table of the data module, and the popups
// of their rows. The object builds its pages into the frame's page control, after the pages
// already there, and owns them (through the page control), their grids, menus and handlers: the
// refill of a report, the order and colour of its titles, the enabling of the popups. What acts
// on the solution or on the frame's other pages (a row's commands, the row shown, the sub-page
// changed) it signals; the frame decides.
//
// The report tables are the data module's, written by whichever frame shows a report; each
// frame's grids look at them through cursors of their own, so that the order a title click gives
// and the row chosen belong to the frame: another frame writing the same report leaves them be.

#include <QObject>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QColor;
class QMenu;
class QTabWidget;
class QWidget;
class RejillaDatos;
class TTabla;

class TPestanasInformes : public QObject {
    Q_OBJECT

public:
    // The three pages at the end of `paginas`; the popups are children of `marco`.
    TPestanasInformes(QTabWidget *paginas, QWidget *marco);
    ~TPestanasInformes() override;

    // Each grid on the frame's own cursor of its report table, and the notices of the eight
    // session reports' cursors linked to FilaCambiada; QuitarEnlaces undoes the links and
    // CerrarTablas closes the cursors.
    void AbrirTablas();
    void QuitarEnlaces();
    void CerrarTablas();
    // The grid font (FuenteRejilla) on the session reports' grids and titles.
    void PonerFuentes();

    // The key of the report page in front (claveinforme); "" when the frame shows another page.
    std::string_view ClaveDelante() const;
    // Whether `pagina` (a page of the frame's page control) is one of the report pages.
    bool EsPagina(const QWidget *pagina) const;
    // Whether the sub-page in front of "Otros informes" lists sessions (every one but "Info.
    // prof" and "Prof. disp").
    bool SubpaginaConSesiones() const;
    // The report refilled last, by key; "" before the first.
    const std::string &Actual() const { return actual_; }
    // The frame's view of the session report in front, null when the page in front is no
    // session report.
    TTabla *TablaDelante() const;
    // The frame's view of report `clave` (its order and row as this frame shows them); null for
    // a key of no report.
    TTabla *Tabla(std::string_view clave) const;
    // The session of the selected row of the session report in front; -1 none, or one that is
    // gone since the row was written.
    int SesionDeFila() const;
    // The row of session `sesion` made current in the session report in front (its first row
    // when the session is not listed); nothing for -1.
    void VolverAFila(int sesion);

    // The refill of report `clave` from the solution in memory, with its titles.
    void Rellenar(std::string_view clave);
    // The report in front written again when the solution changed since it was last written
    // (an edit in this or another frame), quietly: every frame's order and row's session kept,
    // and no notice of a changed row to the frames (the session panel stays on what the user
    // edits).
    void Seguir();
    // The titles and widths of every grid again (after a refill or a change of language).
    void Titulos();
    // The grid of the report refilled last repainted, when it lists sessions.
    void RepintarActual();
    // A click on a title: the report refilled last sorted by that column when it can be.
    void TituloPulsado(const QString &campo);
    // A title's colour in the report refilled last: red for the column whose title was clicked
    // while the rows stand in its order (until a refill puts them back in Nº order), else black.
    void ColorTitulo(const QString &campo, QColor &color) const;
    // The popups' items enabled as the solution allows, just before a popup shows.
    void PopupMenuSinColocarPopup();
    void PopupMenuOtrosInformesPopup();

signals:
    // The row shown by a session report changed, or its grid was entered.
    void FilaCambiada();
    // The sub-page in front of "Otros informes" changed.
    void SubpaginaCambiada();
    // The row commands of the popups (and a double click, which edits).
    void CopiarFila();
    void EditarFila();
    void PonerGenerar();
    void MoverGenerar();
    // The generation wizard, with the object name of the item that asked.
    void Asistente(const QString &item);

private:
    // The frame's view of one report.
    struct TVistaInforme {
        std::string_view clave;
        RejillaDatos *rejilla;
        std::unique_ptr<TTabla> tabla;
        std::string orden;   // the field whose title was clicked; "" while in Nº order
    };
    TVistaInforme *Vista(std::string_view clave);
    const TVistaInforme *Vista(std::string_view clave) const;
    void AbrirVista(TVistaInforme &v);
    void ColorTituloDe(const TVistaInforme *v, const QString &campo, QColor &color) const;
    void TitulosPropios();
    // Report `clave` written again into its table, every frame's view of it still meanwhile;
    // each keeps its order and, but for `quien`'s, the row of the session it stood on.
    static void Escribir(std::string_view clave, const TPestanasInformes *quien);

    void CrearPaginas(QTabWidget *paginas);
    void CrearPopups(QWidget *marco);
    void Conectar();
    RejillaDatos *Rejilla(std::string_view clave) const;
    std::vector<RejillaDatos *> Rejillas() const;

    QTabWidget *PageControl;
    QWidget *TabSinColocar, *TabColocadas, *TabOtros;
    QTabWidget *PageControlOtros;
    QWidget *TabFijas, *TabMarcadas, *TabLibres, *TabNoProhib, *TabNoPrefer, *TabNoAlter, *TabInfHorProf,
        *TabProfDisp;
    RejillaDatos *DBGridSinColocar, *DBGridColocadas, *DBGridFijas, *DBGridMarcadas, *DBGridReasig,
        *DBGridNoProhib, *DBGridNoPref, *DBGridNoAlter, *DBGridInfoProf, *DBGridProfDisp;
    QMenu *PopupMenuSinColocar, *PopupMenuOtrosInformes;
    QAction *MCopiar1, *MEditar2, *MPonerGenerar, *MAsistentePonerGenerar;
    QAction *MCopiar2, *MEditar1, *MMoverGenerar1, *MAsistenteMoverGenerar;

    std::string actual_;                               // InformeActual
    std::vector<TVistaInforme> vistas_;                // the ten reports, as this frame sees them
    std::vector<std::pair<TTabla *, int>> enlaces_;    // links to the frame's views
};
