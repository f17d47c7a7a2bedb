#pragma once
// The timetable pages of a solution frame: "Prof.", "Grupo", "Aula" (one teacher, group or room,
// with the cursors' header) and "Profes.", "Grupos", "Aulas" (all of them), each with its draw
// grid. The object builds the pages into the frame's page control, before the pages to come, and
// owns them (through the page control), their grids and handlers: the grid's geometry from the
// view settings, the painting (TPintorHorario), the cell under the mouse or at the grid's current
// position, the selection that follows the mouse and the keys, the drag and its drop, and the
// statistics of the entity shown. It reads and sets the frame's view state. What concerns the
// rest of the frame (its refresh, the session panel, the cell popup, the double click) it signals.

#include "soluciones/gui/PintorHorario.h"

#include <QObject>
#include <QPoint>

class QKeyEvent;
class QTabWidget;
class QWidget;
class RejillaDibujo;
class TCursoresVista;
struct TConfHorario;
struct TEstadoVista;

class TRejillasHorario : public QObject {
    Q_OBJECT

public:
    // The six pages at the end of `paginas`, the single-entity ones with the header of `cursores`;
    // `marco` is the frame whose visibility decides whether a page may take the focus.
    TRejillasHorario(QTabWidget *paginas, TEstadoVista &vista, TCursoresVista &cursores, QWidget *marco);
    ~TRejillasHorario() override;

    // The kind of view (TipoDeVista) of `pagina`; 0 when it is no timetable page.
    int TipoDe(const QWidget *pagina) const;
    // The grid of the timetable page shown last; null before the first.
    RejillaDibujo *Activa() const { return activa_; }
    TPintorHorario &Pintor() { return pintor_; }

    // The frame's first view: the three single-entity grids sized, the one-teacher page in front
    // (without its page-change notice) and its kind, settings and grid made the view's.
    void Inicial();
    // `pagina`'s view established: kind, settings and grid, and for an all-entities page its rows
    // and entity array, which then takes the focus; the grid sized. False, with nothing changed,
    // for a page that is no timetable page.
    bool Establecer(QWidget *pagina);
    // The table of kind `tipo` moved to another record: its entity becomes the current one, the
    // frame refreshes, and unless the data module is following the data frame, the kind's page in
    // front takes the focus. Nothing while a timetable page of another kind is in front.
    void RegistroCambiado(int tipo);

    // The grid's font, counts and sizes from the settings (ColumnasRejilla, FilasRejilla,
    // AltoCabecera and NumHorasVista with them).
    void Dimensionar(RejillaDibujo *rejilla, TConfHorario *conf);
    // The cell under (x, y) of `rejilla` selected in `conf`; false for a cell not wholly visible
    // or without an entity.
    bool CeldaEnRaton(RejillaDibujo *rejilla, TConfHorario *conf, int x, int y);
    // The cell at the active grid's current position while a timetable page is in front.
    bool CeldaActual(int &dia, int &franja, int &entidad) const;
    // The active grid repainted now, with the statistics of the entity shown in the session
    // panel; nothing unless a timetable page is in front.
    void EscribirEstadisticas();
    // The active grid repainted when the events are next processed.
    void Repintar();

    // The grids' mouse and keys: a press selects the cell and starts a drag, the release drops
    // it, the arrows move half an hour with half hours, any key's release selects the cell.
    void RatonPulsado(Qt::MouseButton boton, const QPoint &p);
    void RatonSoltado(Qt::MouseButton boton, const QPoint &p);
    void TeclaPulsada(QKeyEvent *evento);
    void TeclaSoltada(QKeyEvent *evento);
    // After the frame handled a double click: the drag cursor goes and the next press starts
    // nothing.
    void DobleClicAtendido();

signals:
    // The frame's refresh (RefrescarMarcoSoluc).
    void Refrescar();
    // The session and free text (-1 none) of the cell selected, for the session panel.
    void CeldaElegida(int sesion, int texto);
    // The cell popup asked for at a point of the screen.
    void MenuPedido(const QPoint &global);
    // A double click on a grid.
    void DobleClic();

private:
    struct Vista {
        QWidget *pagina;
        RejillaDibujo *rejilla;
    };
    void CrearPaginas(QTabWidget *paginas, TCursoresVista &cursores);
    const Vista *VistaDe(const QWidget *pagina) const;
    void SoltarCursor();

    TEstadoVista &vista_;
    QWidget *marco_;
    QTabWidget *PageControl;
    Vista vistas_[7] = {};   // by TipoDeVista, from 1
    RejillaDibujo *activa_ = nullptr;
    TPintorHorario pintor_;
    bool cursorArrastre_ = false;   // the drag cursor is shown
};
