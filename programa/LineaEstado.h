#pragma once
// The main window's status line, StatusLine: panel 0 for the hints and the progress texts of long
// operations, the percentage meter OvcMeter1, and panel 2 for the description of the session or
// free text that the last cell command took.

#include "plataforma/servicio.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QMainWindow;
class QObject;
class QProgressBar;
class QStatusBar;
class ProgresoQt;
class ProveedorProgreso;

class TLineaEstado {
public:
    // Builds the line and sets it as the window's status bar.
    explicit TLineaEstado(QMainWindow &ventana);
    ~TLineaEstado();

    // Panel 0 shows `texto`; repainted at once when `yaMismo` (in the middle of a long operation).
    void Texto(const QString &texto, bool yaMismo = false);
    // Panel 2, repainted at once.
    void Texto2(const QString &texto);
    void Medidor(int porcentaje);
    // The progress of long operations, shown in panel 0 and the meter, installed while the line
    // lives unless another is installed already (a test's fake stays).
    void InstalarProgreso();
    // True while a long operation shows the busy cursor or pumps events: as the line's progress
    // saw it when it is the one installed, else by the busy cursor alone.
    bool OperacionEnCurso() const;

    QObject *Componente(const QString &nombre) const;

private:
    QStatusBar *StatusLine;
    QLabel *PanelEstado0, *PanelEstado2;
    QProgressBar *OvcMeter1;
    std::unique_ptr<ProgresoQt> progreso_;
    std::optional<InstaladaDurante<ProveedorProgreso>> instalacion_;
};
