// The main window's data-set commands.
#include "programa/ComandosArchivo.h"

#include "datos/reinicio.h"
#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/reinicio.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/estados.h"
#include "programa/BarraHerramientas.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "programa/FormEstados.h"
#include "programa/FormParaGen.h"
#include "programa/FormRespaldo.h"
#include "programa/MarcosPrincipal.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "principal/historia.h"
#include "principal/lectura.h"
#include "principal/parametros.h"
#include "principal/reinicio.h"
#include "principal/respaldo.h"
#include "principal/solucantigua.h"
#include "principal/tablasleidas.h"
#include "principal/tablastrabajo.h"
#include "soluciones/reinicio.h"

#include <QLineEdit>
#include <QSpinBox>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// NombreDatos from RutaDatos: the name without folder and extension.
void RefrescarNombreDatos()
{
    NombreDatos = archivos::NombreConExtension(archivos::CambiarExtension(RutaDatos, ""));
}

bool EsDat(const std::string &ruta)
{
    return texto::CompararSinMayusculas(archivos::Extension(ruta), ".DAT") == 0;
}

// Qt's filter for a cp1252 caption: "caption (*.dat *.DAT)".
QString Filtro(const std::string &titulo)
{
    return DeCp1252(titulo) + QStringLiteral(" (*.dat *.DAT)");
}


void Parar(const char *clave, const char *defecto)
{
    CajaMensaje(TextoMensaje(clave, defecto), TituloAtencion, MB_OK | MB_ICONSTOP);
}

} // namespace

// The path without the extension, lower-cased; `nombre` gets the name without folder and
// extension.
std::string RutaSinExtension(const std::string &ruta, std::string &nombre)
{
    size_t barra = ruta.find_last_of("/\\:");
    size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
    size_t punto = ruta.find_last_of('.');
    size_t finNombre = (punto == std::string::npos || punto < inicioNombre) ? ruta.size() : punto;
    nombre = ruta.substr(inicioNombre, finNombre - inicioNombre);
    return ruta.substr(0, finNombre);
}

TComandosArchivo::TComandosArchivo(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos)
    : v_(ventana), p_(partes), m_(marcos)
{
}

// --- Shared steps of the replacing commands --------------------------------------------------------


void OlvidarConjuntoAnterior()
{
    ReiniciarSoluciones();
    ReiniciarConjuntoDatos();
    ReiniciarCambiosDatos();
}

void TComandosArchivo::AbrirLeido()
{
    OlvidarConjuntoAnterior();
    v_.MostrarMarcoDatos(0);
    // A file older than 'H' keeps its solution in a separate file.
    if (FirmaArchivo[8] > 'G')
        v_.AbrirMarcoSoluc();
    else
        MAbrirSolClick();
    if (!HaySolucion) NuevaSolucClick();
    v_.ActualizarTitulo();
    if (MarcoDatos) MarcoDatos->EnfocarPagina();
}

void TComandosArchivo::VolverAlConjunto(bool tablasNuevas)
{
    if (!DatosCargados) return;
    if (tablasNuevas) {
        RellenarTablaDepart(true);
        RellenarTablaTextosCelda();
    }
    v_.MostrarMarcoDatos(0);
    if (HaySolucion) v_.AbrirMarcoSoluc();
    v_.ActualizarTitulo();
    if (MarcoDatos) MarcoDatos->EnfocarPagina();
}

// --- New, open, save ---------------------------------------------------------------------------------

void TComandosArchivo::FileNew()
{
    if (!SalvarSiModificado()) return;
    std::strcpy(FirmaArchivo, FirmaActual);
    m_.CerrarTodo(true);
    UltimaCarpetaDatos = LeerCarpetaDatosIni();
    RutaDatos = archivos::Unir(UltimaCarpetaDatos, "anonimo.dat");

    VaciarDatos();
    VaciarSolucion(1);
    ReiniciarEstadoDatos();
    OlvidarConjuntoAnterior();
    // The day parts of the previous data set must not outlive it, even when the dialog is
    // cancelled.
    PonerParametrosPorDefecto();
    EjecutarParametrosGenerales(v_);

    // Accepting the parameters marks the data modified: a new data set is not, yet.
    DatosCargados = 1;
    HaySolucion = 1;
    DatosModificados = 0;
    SolucModificada = 0;
    Traducir("SHabilDatos", "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre "
                            "es 'ANONIMO.DAT'", BufferMensaje);
    CajaMensaje(BufferMensaje, TituloInformacion, MB_OK | MB_ICONEXCLAMATION);

    v_.MostrarMarcoDatos(0);
    v_.AbrirMarcoSoluc();
    v_.ActualizarTitulo();
    p_.paneles.DisponerConLateral(1, v_.Ventana().size(), p_.barra.AltoPaneles());
    // The data frame is the one to type into: its page takes the keys, which makes it active.
    if (MarcoDatos) MarcoDatos->EnfocarPagina();
}

void TComandosArchivo::FileOpen()
{
    if (!SalvarSiModificado()) return;
    // The frames stay while the file is chosen: a cancel leaves the open data set shown.
    UltimaCarpetaDatos = LeerCarpetaDatosIni();
    const std::string titulo = Traducir("SArchiDatos", "Archivos de datos de Dovira", BufferMensaje);
    const std::string ruta = ElegirArchivoAbrir(UltimaCarpetaDatos, titulo);
    if (ruta.empty()) return;
    UltimaCarpetaDatos = archivos::Carpeta(ruta);
    if (!EsDat(ruta)) {
        Traducir("SExtension", "La extensi\xF3n debe ser ", BufferMensaje);
        CajaMensaje(std::string(BufferMensaje) + " 'DAT'", TituloAtencion, MB_OK | MB_ICONSTOP);
        return;
    }
    m_.CerrarTodo(true);
    // The chosen path becomes the data set's only when it is read: a refused file leaves the
    // data set in memory with its own name, shown again.
    if (!LeerArchivoDatos(ruta.c_str())) return VolverAlConjunto(true);
    GuardarCarpetaDatosIni(UltimaCarpetaDatos);
    AbrirLeido();
}

void TComandosArchivo::MSalvarDatosClick()
{
    m_.GuardarComentarios();
    RefrescarNombreDatos();
    if (texto::CompararSinMayusculasUtf8(NombreDatos, "ANONIMO") == 0)
        MSalvarDatosComoClick();
    else
        EscribirArchivoDatos(nullptr);
}

void TComandosArchivo::MSalvarDatosComoClick()
{
    m_.GuardarComentarios();
    RefrescarNombreDatos();
    // The caption is cp1252 text; the name in it comes from a path.
    const std::string titulo = Traducir("SArchiDatos", "Archivos de datos de Dovira ", BufferMensaje) +
                               " (" + texto::Utf8ACp1252(NombreDatos) + ".dat)";
    std::string ruta = ElegirArchivoSalvar(UltimaCarpetaDatos, RutaDatos, titulo);
    if (ruta.empty()) return;
    if (!EsDat(ruta)) ruta = archivos::CambiarExtension(ruta, ".DAT");

    // The comment file (.KOM) of the old name stays where it is: an older data set of that name
    // may still need it.
    const std::string anterior = RutaDatos;
    const std::string carpetaAnterior = UltimaCarpetaDatos;
    RutaDatos = ruta;
    UltimaCarpetaDatos = archivos::Carpeta(ruta);
    if (!EscribirArchivoDatos(nullptr)) {
        // Not written: the data set keeps the name it is saved under, and the next dialog starts
        // where this one did, not in a folder that took nothing.
        RutaDatos = anterior;
        UltimaCarpetaDatos = carpetaAnterior;
        v_.ActualizarTitulo();
        return;
    }
    GuardarCarpetaDatosIni(UltimaCarpetaDatos);
    v_.ActualizarTitulo();
}

std::string TComandosArchivo::ElegirArchivoAbrir(const std::string &carpeta, const std::string &titulo)
{
    PeticionArchivo p;
    p.carpeta = DeRuta(carpeta);
    p.filtros = {Filtro(titulo)};
    return ARuta(PreguntarArchivo(&v_.Ventana(), p).ruta);
}

std::string TComandosArchivo::ElegirArchivoSalvar(const std::string &carpeta, const std::string &ruta,
                                           const std::string &titulo)
{
    PeticionArchivo p;
    p.modo = PeticionArchivo::Salvar;
    p.carpeta = DeRuta(carpeta);
    p.nombre = DeRuta(archivos::NombreConExtension(ruta));
    p.filtros = {Filtro(titulo)};
    p.sufijo = QStringLiteral("dat");
    return ARuta(PreguntarArchivo(&v_.Ventana(), p).ruta);
}

// --- Saved states ---------------------------------------------------------------------------------

void TComandosArchivo::MSalvarestadoactualClick()
{
    m_.GuardarComentarios();
    RefrescarNombreDatos();
    const std::string carpeta = archivos::Carpeta(RutaDatos);
    const int n = SiguienteEstado(carpeta, NombreDatos);
    if (n < 0) return;
    if (n == 0) {
        Traducir("SLimiteEstados", "Se ha alcanzado el limite de estados \\nDeben ser borrados "
                                   "algunos de los existentes", BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EscribirArchivoDatos(RutaEstado(carpeta, NombreDatos, n).c_str());
}

void TComandosArchivo::MRecuperarEstadosAnterioresClick()
{
    RefrescarNombreDatos();
    TFormEstados dialogo(archivos::Carpeta(RutaDatos), NombreDatos, &v_.Ventana());
    dialogo.Recuperar = [this](int n) { RecuperarEstado(n); };
    v_.TraducirForm(&dialogo);
    dialogo.exec();
}

void TComandosArchivo::RecuperarEstado(int n)
{
    RefrescarNombreDatos();
    const std::string estado = RutaEstado(archivos::Carpeta(RutaDatos), NombreDatos, n);
    // A state removed since the list was made: said, and the open data set stays as it is.
    if (!archivos::Existe(estado)) {
        CajaMensaje(TextoArchivoRechazado(estado, archivos::Rechazo::NoExiste), TituloAtencion, MB_OK | MB_ICONSTOP);
        return;
    }
    if (!SalvarSiModificado()) return;
    // The working tables are refilled when the data frame opens.
    m_.CerrarTodo(false);
    if (!LeerArchivoDatos(archivos::BuscarSinMayusculas(estado).c_str(), true)) return VolverAlConjunto(false);
    OlvidarConjuntoAnterior();
    v_.MostrarMarcoDatos(0);
    v_.AbrirMarcoSoluc();
    HaySolucion = 1;
    // As after opening: the data page takes the keys and shows its side form.
    if (MarcoDatos) MarcoDatos->EnfocarPagina();
}

// --- Backup --------------------------------------------------------------------------------------

void TComandosArchivo::MCopiaSeguridadClick()
{
    TFormRespaldo dialogo(&v_.Ventana());
    v_.TraducirForm(&dialogo);
    dialogo.SpinIntervalo->setValue(static_cast<int>(MinutosRespaldo));
    dialogo.EdArchivo->setText(DeRuta(NombreRespaldo));
    while (dialogo.exec() == QDialog::Accepted) {
        // A file name, kept in a field of 255 bytes: cut whole characters only.
        const std::string nombre(texto::CortarUtf8(ARuta(dialogo.EdArchivo->text()), 255));
        if (!NombreRespaldoValido(nombre)) {
            // The backup lies in the working folder: a name with a folder part would put it
            // anywhere the name says.
            Traducir("SNombreRespaldo", "El nombre de la copia de seguridad no puede contener "
                                        "carpetas.", BufferMensaje);
            CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        MinutosRespaldo = dialogo.SpinIntervalo->value();
        std::snprintf(NombreRespaldo, sizeof NombreRespaldo, "%s", nombre.c_str());
        break;
    }
}

// --- History ----------------------------------------------------------------------------------

void TComandosArchivo::AbrirHistoria(const std::string &ruta)
{
    if (ruta.empty() || !SalvarSiModificado()) return;
    m_.CerrarTodo(true);
    if (!LeerArchivoDatos(ruta.c_str())) return VolverAlConjunto(true);
    AbrirLeido();
}

bool TComandosArchivo::AbrirContenido(const std::string &ruta, const std::string &contenido)
{
    m_.CerrarTodo(true);
    const std::string anterior = RutaDatos;
    RutaDatos = ruta;
    if (!lectura::LeerFormatoActualDe(contenido, ruta)) {
        RutaDatos = anterior;
        return false;
    }
    AbrirLeido();
    return true;
}

void TComandosArchivo::MAbrirSolClick()
{
    m_.CerrarSoluciones();
    // The caption names the data set's pattern once; the dialog matches it in the data set's
    // own spelling and in upper and lower case, on a file system that tells case apart.
    const QString datos = DeRuta(NombreDatos);
    QStringList patrones;
    for (const QString &nombre : {datos, datos.toUpper(), datos.toLower()})
        for (const char *ext : {".R?\?", ".r?\?"})
            if (!patrones.contains(nombre + QLatin1String(ext))) patrones << nombre + QLatin1String(ext);
    PeticionArchivo p;
    p.carpeta = DeRuta(UltimaCarpetaDatos);
    p.filtros = {DeCp1252(TextoMensaje("SArchiSoluc", "Archivos de soluciones de Dovira")) +
                 QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')')};
    const std::string ruta = ARuta(PreguntarArchivo(&v_.Ventana(), p).ruta);
    if (ruta.empty()) return;
    // The name is compared without regard to case; the file is opened as chosen.
    const std::string nombre = archivos::NombreConExtension(archivos::CambiarExtension(ruta, ""));
    if (texto::CompararSinMayusculasUtf8(nombre, NombreDatos) != 0) {
        Parar("SIgualNombre", "El nombre del fichero 'soluci\xF3n', debe ser el mismo que el del "
                              "fichero 'datos'.");
        return;
    }
    const std::string ext = archivos::Extension(ruta);
    if (ext.size() < 2 || (ext[1] != 'R' && ext[1] != 'r')) {
        Parar("SPriLetraR", "La primera letra de la extensi\xF3n debe ser 'R'");
        return;
    }
    if (LeerArchivoSoluc(ruta) != 1) return;
    ReiniciarSoluciones();
    v_.ActualizarTitulo();
    v_.AbrirMarcoSoluc();
}

void TComandosArchivo::NuevaSolucClick()
{
    m_.GuardarComentarios();
    if (HayQueSalvar()) {
        NombreDatos = archivos::NombreConExtension(archivos::CambiarExtension(RutaDatos, ""));
        const std::string pregunta = FormatearMensaje(
            "SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?",
            texto::Utf8ACp1252(NombreDatos));
        // A save that fails or is declined ends the command: nothing unsaved is lost.
        if (CajaMensaje(pregunta, TituloAdvertencia, MB_YESNO | MB_ICONQUESTION) == IDYES &&
            EscribirArchivoDatos(RutaDatos.c_str()) != 1)
            return;
    }
    // No is the default: a key typed on without reading keeps the solution.
    if (CajaMensaje(TextoMensaje("SSolucEliminada",
                                 "La soluci\xF3n actual ser\xE1 eliminada. \xBF"
                                 "Continuar?"),
                    TituloAdvertencia, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_.CerrarSoluciones();
    VaciarSolucion(1);
    ReiniciarSoluciones();
    EsPonerTodas = 0;
    if (!Numerar()) {
        v_.MostrarMarcoDatos(0);
        return;
    }
    if (!Apilar()) return;
    EsPonerTodas = 1;
    HaySolucion = 1;
    SesionesActualizadas = 0;
    SolucModificada = 0;
    RehacerClaves = 1;
    v_.ActualizarTitulo();
    v_.AbrirMarcoSoluc();
}

void TComandosArchivo::EjecutarCombinarHorarios()
{
    // The working tables are made anew by the merge itself, once both files are in.
    int tag = 0;
    {
        TFormAsistenteFundirHorarios asistente(&v_.Ventana());
        v_.TraducirForm(&asistente);
        asistente.exec();
        tag = asistente.Tag;
    }
    if (tag == 0) {
        // A refused merge changed nothing: the data set in memory, if any, is shown again, with the
        // keyboard in its data frame as after opening it.
        if (DatosCargados) {
            v_.MostrarMarcoDatos(0);
            if (HaySolucion) v_.AbrirMarcoSoluc();
            if (MarcoDatos) MarcoDatos->EnfocarPagina();
        }
        return;
    }
    OlvidarConjuntoAnterior();
    DatosCargados = HaySolucion = SolucModificada = DatosModificados = 1;
    RehacerClaves = 1;
    SesionesActualizadas = 0;
    for (TConfHorario &c : ConfHorarios) {
        c.NumLineas = 1;
        c.HoraDesde = 1;
        c.HoraHasta = NumHoras;
    }
    if (UltimaCarpetaDatos.empty()) {
        std::error_code ec;
        UltimaCarpetaDatos = std::filesystem::current_path(ec).string();
    }
    RutaDatos = archivos::Unir(UltimaCarpetaDatos, "anonimo.dat");
    NombreDatos = "anonimo";
    v_.MostrarMarcoDatos(0);
    v_.AbrirMarcoSoluc();
    v_.ActualizarTitulo();
    if (MarcoDatos) MarcoDatos->EnfocarPagina();
    p_.menus.MarcarReorganizar(ReorganizarAutomat != 0);
}

bool TComandosArchivo::PreguntarSalvar()
{
    m_.GuardarComentarios();
    RutaSinExtension(RutaDatos, NombreDatos);
    // The message is cp1252 text; the name in it comes from a path.
    const std::string pregunta =
        FormatearMensaje("SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?",
                         texto::Utf8ACp1252(NombreDatos));
    switch (CajaMensaje(pregunta, TituloAdvertencia, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A save that failed or was declined counts as Cancel: nothing unsaved is lost.
        return EscribirArchivoDatos(RutaDatos.c_str()) == 1;
    case IDNO: return true;
    default: return false;
    }
}

bool TComandosArchivo::HayQueSalvar() const
{
    // A run changes the solution alone: it is as much the user's work as an edit of the data.
    if (!DatosModificados && !SolucModificada) return false;
    // Changes taken back leave nothing a save would write differently.
    return !DatosComoEnArchivo(RutaDatos);
}

bool TComandosArchivo::SalvarSiModificado()
{
    m_.GuardarComentarios();
    return !HayQueSalvar() || PreguntarSalvar();
}

void TComandosArchivo::MAsistenteCombinarHorarios2Click()
{
    if (!SalvarSiModificado()) return;
    ComprobacionesActivas = 0;
    m_.CerrarVistas();
    ComprobacionesActivas = 1;
    EjecutarCombinarHorarios();
}
