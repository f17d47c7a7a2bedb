#pragma once
// The main window's import and export commands. The import: the save question, the wizard that
// chooses the source, one of the three import routines into the working tables, and the data
// frame that stores them into the engine arrays with a new, empty solution. The export: the
// folder Export, the interchange tables, then the wizard that runs the chosen converter.

#include "programa/VentanaPrincipal.h"

#include <functional>
#include <string>

struct FalloImportacion;
class TMarcosPrincipal;

class TComandosIntercambio {
public:
    TComandosIntercambio(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos);

    void MImportarDatosClick();
    // The three import routines: each checks the tables it reads, empties the data set, asks
    // for the general parameters and fills the working tables. 1 when imported; 0 when a table
    // or the folder was refused (after telling the user) or the parameters were cancelled: the
    // data set open stays as it was when nothing had been emptied yet; once emptied, the one
    // that was open is opened again as it was in memory, or the working tables are left empty
    // with the start menu when there was none.
    int ImportardatosGestion();
    int ImportarDatosGrupos();
    int ImportarDatosGestionM10();

    void MExportarClick();
    // The folder Export and the interchange tables, with the solution of the data as they stand
    // (rebuilt first when the data changed since): 1 when written; 0 when the data have errors or
    // a file could not be written, after telling the user.
    int Exportar();
    int Exportar2();

private:
    bool SolucionParaExportar();
    int EjecutarImportacion(const std::function<FalloImportacion()> &comprobar,
                            const std::function<void()> &importar);
    // The data set open closed and emptied for the one imported.
    void ReemplazarConjunto();
    int ImportacionFallida(const std::string &mensaje);
    void CerrarImportacion();
    // The window as at start-up, with no data set: the start menu and no tool bar of the frames.
    void VentanaDeInicio();

    VentanaPrincipal &v_;
    TPartesVentana p_;
    TMarcosPrincipal &m_;
    // The data set the import replaces, as a save would write it (edits the user declined to
    // save included), with its path and whether it held unsaved changes: an import that imports
    // nothing opens it again as it was. Empty when no data set was open.
    std::string anterior_;
    std::string contenidoAnterior_;
    int datosModificadosAnterior_ = 0;
    int solucModificadaAnterior_ = 0;
    // The data set open was closed and emptied by the import under way.
    bool reemplazado_ = false;
};
