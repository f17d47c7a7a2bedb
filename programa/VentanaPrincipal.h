#pragma once
// What the main window's parts (its frames, its command groups and its answer to the solution
// frames) ask of the window itself. The window (Main.h) implements it and hands itself to each
// part it makes; a part holds it for the window's life and never includes Main.h, so the window
// stands above its parts and nothing points back up to it.
//
// Here too are the frames and side forms the window holds, which its parts and the frames reach
// through their globals.

#include "datos/gui/MarcoDatosBase.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QMainWindow>
#include <QPointer>

class QWidget;
class TBarraHerramientas;
class TComandosArchivo;
class TComandosIntercambio;
class TComandosOpciones;
class TLineaEstado;
class TMarcosPrincipal;
class TMenusPrincipal;
class TPanelesPrincipal;

constexpr int NumMarcosSoluc = 10;

// The window's parts, which its answers to the frames and the wizards work on.
struct TPartesVentana {
    TMenusPrincipal &menus;
    TBarraHerramientas &barra;
    TLineaEstado &linea;
    TPanelesPrincipal &paneles;
};
// The frames the window holds and the commands it routes: the data sets, the options, import
// and export.
struct TComandosVentana {
    TMarcosPrincipal &marcos;
    TComandosArchivo &archivo;
    TComandosOpciones &opciones;
    TComandosIntercambio &intercambio;
};

// The data frame, the solution-frame slots and the current solution frame (null when none).
extern QPointer<TMarcoDatosBase> MarcoDatos;
extern QPointer<TMarcoSolucBase> ListaMarcoSoluc[NumMarcosSoluc];
extern QPointer<TMarcoSolucBase> MarcoSoluc;
// Side forms and dialogs kept between uses (null until first created).
extern QPointer<QWidget> FormBuscar, FormPref, FormColorNomAsg, FormDistriConex, FormInfoSesion;

class VentanaPrincipal {
public:
    virtual ~VentanaPrincipal() = default;

    // The window's services to its parts (each is the window's command of the same name).
    virtual void ActualizarTitulo() = 0;
    virtual void MostrarMarcoDatos(int modoCarga) = 0;
    virtual void AbrirMarcoSoluc() = 0;
    virtual void OcultarBuscarDatos() = 0;
    virtual void TraducirForm(QWidget *form) = 0;
    // After the language file changed: the window and its frames translated again. The file the
    // lookups read opened again on the language NombreIdioma names.
    virtual void AplicarIdioma() = 0;
    virtual void CambiarArchivoIdioma() = 0;
    // The generation wizard, opened by the command named `emisor`.
    virtual void AbrirAsistenteGenerar(const QString &emisor) = 0;
    virtual TComandosVentana Comandos() const = 0;
    // The window as a widget: the owner of its frames and dialogs.
    virtual QMainWindow &Ventana() = 0;

    // Entry i is 1 while solution-frame slot i holds a frame.
    int MarcoSolucUsado[NumMarcosSoluc] = {};
    int Tag = 0;   // load mode handed to a new data frame
};
