// The main window's import command: the save question, the wizard that chooses the source, one
// of the three import routines into the working tables, and the data frame that stores them
// into the engine arrays with a new, empty solution. Member definitions of TMainForm.
#include "principal/gui/Main.h"

#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/importacion.h"
#include "intercambio/tablasintercambio.h"
#include "intercambio/transformadores.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/gui/BarraHerramientas.h"
#include "principal/gui/FormParaGen.h"
#include "principal/gui/MenusPrincipal.h"
#include "principal/gui/PanelesPrincipal.h"
#include "principal/tablastrabajo.h"

#include <QFrame>

#include <cstring>

void TMainForm::MImportarDatosClick()
{
    // A save that fails or is declined leaves the data set in memory as it is.
    if (!SalvarSiModificado()) return;
    std::strcpy(FirmaArchivo, FirmaActual);
    CerrarTodo(true);
    UltimaCarpetaDatos = LeerCarpetaDatosIni();
    RutaDatos = archivos::Unir(UltimaCarpetaDatos, "anonimo.dat");
    HayErrores = 0;
    VaciarDatos();
    OlvidarConjuntoAnterior();

    int resultado;
    {
        TFormAsistenteImportarDatos asistente(this);
        TraducirForm(&asistente);
        asistente.exec();
        resultado = asistente.Tag;
    }
    if (resultado < 0) {
        menus_->Poner(menus_->Inicio());
        return;
    }
    ImpedirCambiarNombres = 1;
    int importado = 0;
    switch (resultado) {
    case 0:
    case 3:
    case ItemImportarIes: importado = ImportardatosGestion(); break;
    case 1: importado = ImportarDatosGestionM10(); break;
    case 2: importado = ImportarDatosGrupos(); break;
    default:
        if (LeerTransformado() >= 1) {
            importado = ImportardatosGestion();
        } else {
            // The converter had nothing for us: the empty data set is left as at start-up.
            menus_->Poner(menus_->Inicio());
            CajaMensaje(TextoMensaje("SNadaImportado", "No se ha importado ning\xFAn dato."),
                        TituloInformacion, MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (importado == 1) CerrarImportacion();
}

int TMainForm::ImportardatosGestion()
{
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) return ImportacionFallida({});
    return EjecutarImportacion([&] { return ComprobarTablasGestion(carpeta); },
                               [&] {
                                   ImportarCatalogos(carpeta);
                                   ImportarAsigt(carpeta);
                                   ImportarDiasHoras(carpeta);
                               });
}

int TMainForm::ImportarDatosGrupos()
{
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) return ImportacionFallida({});
    int sinConexion = 0;
    const int r = EjecutarImportacion([&] { return ComprobarTablasGrupos(carpeta); },
                                      [&] { sinConexion = ImportarGrupos(carpeta); });
    if (r == 1 && sinConexion > 0)
        CajaMensaje(FormatearMensaje("SLineasSinConexion",
                                     "%d l\xEDneas no reciben su conexi\xF3n: el organizador de "
                                     "grupos define m\xE1s de 999 conexiones.",
                                     sinConexion),
                    TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    return r;
}

int TMainForm::ImportarDatosGestionM10()
{
    const std::string carpeta = archivos::Unir(CarpetaTrabajo, CarpetaImport);
    return EjecutarImportacion([&] { return ComprobarTablasPropias(carpeta); },
                               [&] { ImportarPropias(carpeta); });
}

int TMainForm::EjecutarImportacion(const std::function<FalloImportacion()> &comprobar,
                                   const std::function<void()> &importar)
{
    // Every table is checked before anything is emptied, so a bad table costs nothing.
    const FalloImportacion fallo = comprobar();
    if (fallo.Hay()) return ImportacionFallida(TextoFallo(fallo));

    // The preamble: an empty data set with the general parameters the user gives it.
    HayErrores = 0;
    VaciarDatos();
    VaciarSolucion(1);
    UsarMediasHoras = 0;
    EjecutarParametrosGenerales(this);
    DatosCargados = 1;
    HaySolucion = 0;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    DatosModificados = 0;
    ActualizarTitulo();
    TextoEstado(TextoMensaje("SImportando", "Importando"));
    try {
        CursorOcupadoMientras ocupado;
        importar();
    } catch (const ErrorBaseDatos &e) {
        TextoEstado("");
        return ImportacionFallida(e.what());
    }
    TextoEstado("");
    return 1;
}

int TMainForm::ImportacionFallida(const std::string &mensaje)
{
    if (!mensaje.empty()) CajaMensaje(mensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
    // Nothing half-imported is kept: the working tables and the arrays are emptied and the
    // window is left as at start-up.
    try {
        CrearTablasTrabajo();
    } catch (const ErrorBaseDatos &) {
        // The tables that could not be made are re-created by the next replacing command.
    }
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = 0;
    HaySolucion = 0;
    DatosModificados = 0;
    SolucModificada = 0;
    menus_->Poner(menus_->Inicio());
    return 0;
}

void TMainForm::CerrarImportacion()
{
    VaciarSolucion(1);
    DatosCargados = 1;
    HaySolucion = 1;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    DatosModificados = 0;
    // Mode 1: the new frame keeps the working tables as imported and stores them into the arrays.
    MostrarMarcoDatos(1);
    if (!MarcoDatos) {
        // The frame could not store the tables and has said why.
        ImportacionFallida({});
        return;
    }
    DatosModificados = 1;
    ActualizarTitulo();
    paneles_->Disponer(1, size(), barra_->AltoPaneles());
    if (MarcoDatos) MarcoDatos->setFocus();

    EsPonerTodas = 0;
    VaciarSolucion(0);
    if (Numerar() && Apilar()) {
        EsPonerTodas = 1;
        AbrirMarcoSoluc();
    }
}
