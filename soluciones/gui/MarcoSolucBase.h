#pragma once
// What the main window asks of a solution frame, docked in its solution panel (slot 0) or
// floating (slots 1 to 9): the commands of the solution tool bar and of the Generar menu's
// "actual" items, and a refresh after it is opened. The solution frame derives from this class;
// the main window and its globals `ListaMarcoSoluc` and `MarcoSoluc` hold frames by this type,
// never as bare widgets.

#include <QWidget>

#include <string>

class TMarcoSolucBase : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~TMarcoSolucBase() override;

signals:
    // Sent by the destructor while the object is still a frame, so a listener may compare or
    // cast pointers to it (QObject::destroyed comes when only the QObject part is left).
    void Cerrandose(TMarcoSolucBase *marco);

public:

    // True while the active page shows timetables (one or all teachers, groups or rooms); the
    // report pages answer false.
    virtual bool PaginaHorario() const = 0;
    // What the frame shows: 1 to 3 one teacher, group or room; 4 to 6 all of them; else 0.
    virtual int TipoVista() const = 0;

    // Commands on the session or row in hand; the "2" and "1" forms act on a report page's row.
    virtual void MEditarClick() = 0;
    virtual void MEditar2Click() = 0;
    virtual void MCopiarClick() = 0;
    virtual void MCopiar1Click() = 0;
    virtual void MQuitarClick() = 0;
    virtual void MPonerClick() = 0;
    virtual void MFijarClick() = 0;
    virtual void MFijartodoClick() = 0;
    virtual void MFijarhorarioClick() = 0;
    virtual void MMarcarClick() = 0;
    virtual void MMarcartodoClick() = 0;
    virtual void MPermutarClick() = 0;
    virtual void MIntercambiarClick() = 0;
    // The cell layout dialog of the frame's timetables.
    virtual void ConfigurarCelda() = 0;
    // The timetable shown, or every timetable of its kind, to the clipboard.
    virtual void CopiarHorariosClip() = 0;
    virtual void CopiarListaHorariosClip() = 0;
    // The generation of the session current in the list of unplaced sessions, and its move.
    virtual void MPonerGenerarClick() = 0;
    virtual void MMoverGenerarClick() = 0;
    // Shows the solution in memory again.
    virtual void RefrescarMarcoSoluc() = 0;
    // The report page in front, if one is, listed again from the solution in memory (after a
    // generation run).
    virtual void RefrescarInformeDelante() {}
    // The data frame's page (its object name) and current abbreviation: a frame showing one
    // teacher, group or room of that kind moves to it.
    virtual void SeguirDatos(const QString &paginaDatos, const std::string &abrev) {}
    // The translated titles of the report pages' columns again (after the language changed).
    virtual void TitulosInformes() {}
    // What the comments page holds reaches the stores: before a save, a print or the end.
    virtual void GuardarComentariosPendientes() {}
    // The frame entered as a click on it enters it: it is the current one, the window shows the
    // solution's commands and the side panel speaks of it.
    virtual void Entrar() {}
};
