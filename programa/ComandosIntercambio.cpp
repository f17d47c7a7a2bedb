// The main window's import and export commands.
#include "programa/ComandosIntercambio.h"

#include "intercambio/exportacion.h"
#include "intercambio/gui/FormAsistenteExportar.h"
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
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/parametros.h"
#include "programa/BarraHerramientas.h"
#include "programa/ComandosArchivo.h"
#include "programa/FormParaGen.h"
#include "programa/MarcosPrincipal.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "principal/tablastrabajo.h"

#include <cstring>
#include <utility>

namespace {

// The solution table component is left bound to the last table written.
void EnlazarTablaSoluc(const std::string &carpeta)
{
    if (!DataMod) return;
    DataMod->TablaSoluc.Close();
    DataMod->TablaSoluc.SetDatabaseName(carpeta);
    DataMod->TablaSoluc.SetTableName("Soluc.dbf");
}

int FalloExportar(const FalloExportacion &f)
{
    CajaMensaje(TextoFallo(f), TituloAtencion, MB_OK | MB_ICONSTOP);
    return 0;
}

} // namespace

TComandosIntercambio::TComandosIntercambio(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos)
    : v_(ventana), p_(partes), m_(marcos)
{
}

void TComandosIntercambio::MImportarDatosClick()
{
    // A save that fails or is declined leaves the data set in memory as it is.
    if (!v_.Comandos().archivo.SalvarSiModificado()) return;
    // Nothing of the data set open is touched before there is something to import: a wizard
    // closed before a converter finished, a converter with nothing for us, a refused table or
    // folder and cancelled general parameters leave it as it was.
    reemplazado_ = false;
    int resultado;
    {
        TFormAsistenteImportarDatos asistente(&v_.Ventana());
        v_.TraducirForm(&asistente);
        asistente.exec();
        resultado = asistente.Tag;
    }
    if (resultado < 0) return;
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
            CajaMensaje(TextoMensaje("SNadaImportado", "No se ha importado ning\xFAn dato."),
                        TituloInformacion, MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    // Imported or given back by now: the copy of the data set replaced is not kept.
    contenidoAnterior_.clear();
    anterior_.clear();
    if (importado == 1) CerrarImportacion();
}

void TComandosIntercambio::ReemplazarConjunto()
{
    // The data set open is kept as a save would write it, so that an import that brings nothing
    // gives it back as it was: the user may have answered No to the save question, and a new
    // data set never saved has no file at all.
    anterior_ = DatosCargados ? RutaDatos : std::string();
    contenidoAnterior_ = DatosCargados ? ContenidoDatos() : std::string();
    datosModificadosAnterior_ = DatosModificados;
    solucModificadaAnterior_ = SolucModificada;
    std::strcpy(FirmaArchivo, FirmaActual);
    m_.CerrarTodo(true);
    UltimaCarpetaDatos = LeerCarpetaDatosIni();
    RutaDatos = archivos::Unir(UltimaCarpetaDatos, "anonimo.dat");
    HayErrores = 0;
    // The sessions and free texts go with the data they belong to: nothing of the set replaced
    // stays behind the new one, nor behind an import that brings nothing.
    VaciarDatos();
    VaciarSolucion(1);
    OlvidarConjuntoAnterior();
    reemplazado_ = true;
}

int TComandosIntercambio::ImportardatosGestion()
{
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) return ImportacionFallida({});
    // A folder without any of the tables would give an empty data set that looks imported.
    if (!HayTablasGestion(carpeta))
        return ImportacionFallida(FormatearMensaje("SImportarSinTablas",
                                                   "No hay ninguna tabla de intercambio (AsigNomt, GRUPOST, "
                                                   "proft, AULAT, ASIGT, DIASHORAST) en %s. No se ha "
                                                   "importado nada.",
                                                   texto::Utf8ACp1252(carpeta)));
    return EjecutarImportacion([&] { return ComprobarTablasGestion(carpeta); },
                               [&] {
                                   ImportarCatalogos(carpeta);
                                   ImportarAsigt(carpeta);
                                   ImportarDiasHoras(carpeta);
                               });
}

int TComandosIntercambio::ImportarDatosGrupos()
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

int TComandosIntercambio::ImportarDatosGestionM10()
{
    const std::string carpeta = archivos::Unir(CarpetaTrabajo, CarpetaImport);
    return EjecutarImportacion([&] { return ComprobarTablasPropias(carpeta); },
                               [&] { ImportarPropias(carpeta); });
}

int TComandosIntercambio::EjecutarImportacion(const std::function<FalloImportacion()> &comprobar,
                                   const std::function<void()> &importar)
{
    // Every table is checked before anything is emptied, so a bad table costs nothing.
    const FalloImportacion fallo = comprobar();
    if (fallo.Hay()) return ImportacionFallida(TextoFallo(fallo));

    // The preamble: an empty data set with the general parameters the user gives it. Cancelled
    // parameters import nothing.
    ReemplazarConjunto();
    ImpedirCambiarNombres = 1;
    HayErrores = 0;
    VaciarDatos();
    VaciarSolucion(1);
    UsarMediasHoras = 0;
    if (EjecutarParametrosGenerales(v_) != ParaGenAceptado) return ImportacionFallida({});
    DatosCargados = 1;
    HaySolucion = 0;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    DatosModificados = 0;
    v_.ActualizarTitulo();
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

int TComandosIntercambio::ImportacionFallida(const std::string &mensaje)
{
    if (!mensaje.empty()) CajaMensaje(mensaje, TituloAtencion, MB_OK | MB_ICONSTOP);
    // Refused before anything was emptied: the data set open stays as it is.
    if (!std::exchange(reemplazado_, false)) return 0;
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
    VentanaDeInicio();
    // Nothing was imported: the data set that was open comes back as it was, with its frames and
    // its unsaved changes still to be saved.
    if (!contenidoAnterior_.empty()) {
        const std::string ruta = std::exchange(anterior_, std::string());
        const std::string contenido = std::exchange(contenidoAnterior_, std::string());
        if (v_.Comandos().archivo.AbrirContenido(ruta, contenido)) {
            DatosModificados = datosModificadosAnterior_;
            SolucModificada = solucModificadaAnterior_;
            v_.ActualizarTitulo();
        } else if (archivos::Existe(ruta)) {
            // Bytes that do not read back: the data set's own file, as last saved.
            v_.Comandos().archivo.AbrirHistoria(ruta);
        }
    }
    return 0;
}

void TComandosIntercambio::VentanaDeInicio()
{
    p_.menus.Poner(p_.menus.Inicio());
    p_.barra.ModoInicio();
}

void TComandosIntercambio::CerrarImportacion()
{
    VaciarSolucion(1);
    DatosCargados = 1;
    HaySolucion = 1;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    DatosModificados = 0;
    // Mode 1: the new frame keeps the working tables as imported and stores them into the arrays.
    v_.MostrarMarcoDatos(1);
    if (!MarcoDatos) {
        // The frame could not store the tables and has said why.
        ImportacionFallida({});
        return;
    }
    DatosModificados = 1;
    v_.ActualizarTitulo();
    p_.paneles.DisponerConLateral(1, v_.Ventana().size(), p_.barra.AltoPaneles());
    if (MarcoDatos) MarcoDatos->EnfocarPagina();

    EsPonerTodas = 0;
    VaciarSolucion(0);
    if (Numerar() && Apilar()) {
        EsPonerTodas = 1;
        v_.AbrirMarcoSoluc();
    }
}

void TComandosIntercambio::MExportarClick()
{
    // A step that fails has told the user; no converter runs on tables left stale or half written.
    if (Exportar() != 1 || Exportar2() != 1) return;
    TFormAsistenteExportar asistente(&v_.Ventana());
    v_.TraducirForm(&asistente);
    asistente.exec();
}

// The sessions that go out are those of the data as they stand: with data that have errors
// there are none to write. The line the user is on is left first as for a save (SolucionAlDia
// through the data frame's TerminarEdicion), so what goes out is what he sees.
bool TComandosIntercambio::SolucionParaExportar()
{
    if (m_.SolucionAlDia()) return true;
    CajaMensaje(TextoMensaje("SExportarConErrores",
                             "Los datos tienen errores: no se ha exportado nada. Corr\xEDjalos y "
                             "exporte de nuevo."),
                TituloAtencion, MB_OK | MB_ICONSTOP);
    return false;
}

int TComandosIntercambio::Exportar()
{
    if (!SolucionParaExportar()) return 0;
    FalloExportacion f;
    {
        CursorOcupadoMientras ocupado;
        f = ExportarCarpetaPropia();
    }
    EnlazarTablaSoluc(archivos::Unir(CarpetaTrabajo, CarpetaExport));
    return f.Hay() ? FalloExportar(f) : 1;
}

int TComandosIntercambio::Exportar2()
{
    if (!SolucionParaExportar()) return 0;
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) return 0;
    FalloExportacion f;
    {
        CursorOcupadoMientras ocupado;
        f = ExportarIntercambio(carpeta);
    }
    EnlazarTablaSoluc(carpeta);
    return f.Hay() ? FalloExportar(f) : 1;
}
