#pragma once
// What the main window asks of the data frame it docks in its data panel: the editing commands of
// the Editar menu and the data tool bar, the data checks, and hiding the find dialog. The data
// frame derives from this class; the main window and its global `MarcoDatos` hold the frame by
// this type, never as a bare widget.

#include <QWidget>

class TMarcoDatosBase : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~TMarcoDatosBase() override;

    // The editing commands, on the grid of the active page.
    virtual void Cortar() = 0;
    virtual void Copiar() = 0;
    virtual void Pegar() = 0;
    virtual void Borrar() = 0;
    virtual void InsertarLinea() = 0;
    virtual void SuprimirLinea() = 0;
    virtual void RecuperarLinea() = 0;
    virtual void Filtrar() = 0;
    virtual void MBuscarClick() = 0;
    // Runs every data check; the errors found show in the frame's error grid. Returns HayErrores.
    virtual int ComprobarDatos() = 0;
    // Hides the find dialog when it is shown.
    virtual void OcultarBuscar() = 0;
    // What is being typed in the frame goes into the data before the data set is written (a menu
    // or a tool button leaves it where it is): a grid's open cell into its line, the comment or
    // the department lines of the page shown into the data set.
    virtual void TerminarEdicion() {}

    // The narrowest width at which every page shows its controls and the titles of its lists;
    // the main window's side panel never takes the frame below it.
    virtual int AnchoUsable() const { return 0; }

    // Gives the keyboard to the page shown.
    virtual void EnfocarPagina() { setFocus(); }

    // The focus entered or left the frame.
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    // While `esperar` holds, the keyboard arriving at the pages does not enter them (it came back
    // with the window, not by the user's choice); once it ends, pages holding the keyboard are
    // entered.
    virtual void EsperarEntrada(bool esperar) {}

    // The error splitter: the height of the pages above the error grid, in pixels from the
    // frame's top; at the frame's height the error grid is hidden.
    virtual int PosicionSplitErrores() const { return height(); }
    virtual void MoverSplitErrores(int posicion) {}

    // The user enters the frame's pages (from the solution panel while the data have errors):
    // the page shown is committed and checked again.
    virtual void PageControlEnter(QObject *sender) {}
};
