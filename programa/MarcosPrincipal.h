#pragma once
// The frames the main window holds: the one data frame docked in PanelDat and the ten solution-
// frame slots (slot 0 docked in PanelSol, slots 1 to 9 floating above the window), which frame is
// current, and the commands the window routes to them: editing, the cell commands of the
// timetable, printing, the grid font and the synchronisation of the solution with the data.

#include "datos/gui/MarcoDatosBase.h"
#include "programa/BarraHerramientas.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QPointer>
#include <QRect>

#include <vector>

class QObject;

class TMarcosPrincipal : public OrdenesSolucion {
public:
    // `usados` is the window's MarcoSolucUsado: entry i is 1 while slot i holds a frame.
    TMarcosPrincipal(VentanaPrincipal &ventana, const TPartesVentana &partes, int (&usados)[NumMarcosSoluc]);

    // The data frame shown (made in load mode `modoCarga` when there is none), its panels laid out.
    void MostrarDatos(int modoCarga);
    // A new solution frame in the first free slot; the data frame first when there is none.
    void AbrirSoluc();
    bool HaySoluc() const;
    // `marco` became the current solution frame: the frame before it is made current again when
    // it closes.
    void Usado(TMarcoSolucBase *marco);
    // The side forms, the data frame and every solution frame closed and freed, their globals
    // cleared. Callers switch the data checks off around it.
    void CerrarVistas();
    // Every solution frame closed, the data checks off meanwhile.
    void CerrarSoluciones();
    // Every frame closed, the data checks off meanwhile; the working tables made anew when asked.
    void CerrarTodo(bool crearTablas);
    // What the solution frames' comments pages hold reaches the stores.
    void GuardarComentarios();
    // The solution as a solution frame shows it once entered, for what writes it out: every page
    // of the data frame stored into the data and, when the data changed since the sessions were
    // built, the data checked as entering the solution panel checks them and, with "Reorganizar
    // automáticamente" on, the sessions rebuilt from them. False when the checks or the rebuild
    // found errors (the error grid shows them), whatever that option.
    bool SolucionAlDia();

    // A command of the data frame, only while its tool-bar panel shows; of the current solution
    // frame. Nothing without the frame.
    void OrdenDatos(void (TMarcoDatosBase::*orden)());
    void OrdenSoluc(void (TMarcoSolucBase::*orden)()) override;
    // Editing and copying: a session on the timetable pages, a row on the report pages.
    void EditarSoluc();
    void CopiarSoluc();
    // The cell layout, which reaches the grids and the data set's configuration file.
    void ConfigurarCelda() override;
    // The timetables, or the list of timetables, to the clipboard.
    void CopiarClip() override;
    // The print command: the incidents list, the error list, the data page or the solution page
    // as the window shows them.
    void Imprimir();
    // The current solution frame follows the teacher, group or room the data page shows.
    void SincronizarSoluc();
    // The grids of the frames take FuenteRejilla.
    void AplicarFuente();
    void OcultarBuscarDatos();

private:
    void SolucCerrado(int slot, QObject *marco);

    VentanaPrincipal &v_;
    TPartesVentana p_;
    int (&usados_)[NumMarcosSoluc];
    std::vector<QPointer<TMarcoSolucBase>> orden_;   // the frames made current, the last at the end
    QRect sitios_[NumMarcosSoluc];   // where the user left each floating frame, while the window lives
};
