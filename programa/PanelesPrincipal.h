#pragma once
// The main window's panels: PanelInfo on the right (the side forms of the data frame and the
// session information dock there) beside the splitter SplitVert, and Panel1 holding PanelDat
// (the data frame), the splitter SplitHor and PanelSol (solution-frame slot 0). The panel sizes
// follow the layout commands, the splitters and the data's errors, and are kept in
// AnchoPanelInfo, AltoPanelSol and AltoPanelSolSinErrores.

#include <QString>

class QFrame;
class QObject;
class QSize;
class QSplitter;
class QWidget;
class OrdenesVentana;

class TPanelesPrincipal {
public:
    // Builds the panels into `padre`; the splitters' moves reach `ventana`'s handlers.
    TPanelesPrincipal(OrdenesVentana &ventana, QWidget *padre);

    QWidget *Raiz() const;

    void PonerAltoSol(int alto);
    void PonerAnchoInfo(int ancho);
    // Both panels as the configuration holds them.
    void PonerGuardados();
    // A layout button: 1 data and solution halves, 2 data alone, 3 solution alone (not while the
    // data have errors), for a window of size `ventana` with a tool bar `altoBarra` high.
    void Disponer(int boton, QSize ventana, int altoBarra);
    // The same heights, the side panel kept as wide as it is ("Datos nuevos", an import, the
    // data-entry wizard: the frames as a fresh start has them).
    void DisponerConLateral(int boton, QSize ventana, int altoBarra);
    // The data alone, the side panel `ancho` wide.
    void SoloDatos(int ancho);
    // The solution panel closed while the data have errors, back at its height otherwise; the
    // data frame's error list follows.
    void AjustarPaneles();
    // The splitters were moved by the user: the sizes are kept.
    void AnotarAltoSol();
    void AnotarAnchoInfo();

    // The frames and forms docked in the panels.
    void AlojarDatos(QWidget *marco);
    void AlojarSoluc(QWidget *marco);
    void AlojarInfo(QWidget *forma);
    QWidget *Lateral() const;
    // Whether the widget lies in the data, solution or side panel.
    bool EnDatos(const QWidget *w) const;
    bool EnSoluc(const QWidget *w) const;
    bool EnInfo(const QWidget *w) const;

    QObject *Componente(const QString &nombre) const;

private:
    void DisponerAltos(int boton, QSize ventana, int altoBarra);
    int AltoSol() const;
    int AnchoInfo() const;

    QSplitter *SplitVert, *SplitHor;
    QFrame *Panel1, *PanelDat, *PanelSol, *PanelInfo;
};
