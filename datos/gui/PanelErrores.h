#pragma once
// The error grid under the data frame's pages and the splitter that holds both (objectName
// "SplitErrores", the grid "gridErrores"). The panel keeps the grid on the error table, opens it
// while the data have errors and closes it while they have none, disables it when entered with
// no error to show, and tells its frame when a row is double-clicked: the jump to the row's cell
// is the frame's, as it moves between the pages.

#include "datos/paginasdatos.h"

#include <QSplitter>

#include <functional>
#include <optional>

class MarcoPaginas;
class RejillaDatos;
class TDataMod;

class TPanelErrores : public QSplitter {
    Q_OBJECT

public:
    // Where the current row of the error table leads, and the line it names (0: the first).
    struct Salto {
        DestinoError destino;
        int linea = 0;
    };

    // `crearPaginas` makes the page control in the splitter before the grid, so that the pages
    // come first in the tab order; the grid is made by the frame, which watches its keys.
    TPanelErrores(QWidget *marco, MarcoPaginas &paginas, TDataMod *dm,
                  const std::function<QWidget *(QWidget *padre)> &crearPaginas);

    // The grid on the error table, showing TEXTO alone.
    void EnlazarTabla();
    // The frame's handlers no longer run (the frame is going).
    void Soltar();

    // The splitter position: the height given to the pages.
    int Posicion() const;
    void Mover(int posicion);
    // The grid opened (to 150 pixels) while the data have errors, closed while they have none.
    void Ajustar();
    // A splitter moved by the user: the grid opens again while the data have errors.
    void AlMover();
    // Entering the grid disables it while it has no error to show.
    void Entrar();
    // The grid enabled (after a check that wrote errors) and repainted.
    void Mostrar();
    void Repintar();
    bool ConFoco() const;
    RejillaDatos *Rejilla() const { return gridErrores; }
    // The current row's destination; none while the error table is closed or on a new row.
    std::optional<Salto> SaltoActual() const;

signals:
    // A row double-clicked.
    void SaltoPedido();

private:
    int AltoMarco() const;

    TDataMod *dm_;
    RejillaDatos *gridErrores;
};
