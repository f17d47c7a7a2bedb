#pragma once
// The main window's status line, StatusLine: panel 0 for the hints and the progress texts of long
// operations, the percentage meter OvcMeter1, and panel 2 for the description of the session or
// free text that the last cell command took.

#include <QString>

#include <memory>

class QLabel;
class QMainWindow;
class QObject;
class QProgressBar;
class QStatusBar;
class ProgresoQt;

class TLineaEstado {
public:
    // Builds the line and sets it as the window's status bar.
    explicit TLineaEstado(QMainWindow &ventana);

    // Panel 0 shows `texto`; repainted at once when `yaMismo` (in the middle of a long operation).
    void Texto(const QString &texto, bool yaMismo = false);
    // Panel 2, repainted at once.
    void Texto2(const QString &texto);
    void Medidor(int porcentaje);
    // The progress of long operations, shown in panel 0 and the meter.
    std::unique_ptr<ProgresoQt> NuevoProgreso() const;

    QObject *Componente(const QString &nombre) const;

private:
    QStatusBar *StatusLine;
    QLabel *PanelEstado0, *PanelEstado2;
    QProgressBar *OvcMeter1;
};
