// The main window's solution commands: the legacy solution file of a data set older than 'H',
// the new, empty solution and the merge of two solved data sets. Member definitions of TMainForm.
#include "principal/gui/Main.h"

#include "motor/modelo.h"
#include "motor/pila.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/gui/FormAsistenteFundirHorarios.h"
#include "principal/gui/MenusPrincipal.h"
#include "principal/tablastrabajo.h"
#include "principal/solucantigua.h"
#include "soluciones/reinicio.h"


#include <filesystem>

namespace {

// Closes and frees every solution frame in use; the data checks are off meanwhile.
void CerrarMarcosSoluc(int (&usados)[NumMarcosSoluc])
{
    ComprobacionesActivas = 0;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        if (usados[i]) delete ListaMarcoSoluc[i].data();
        ListaMarcoSoluc[i] = nullptr;
        usados[i] = 0;
    }
    MarcoSoluc = nullptr;
    ComprobacionesActivas = 1;
}

void Parar(const char *clave, const char *defecto)
{
    CajaMensaje(TextoMensaje(clave, defecto), TituloAtencion, MB_OK | MB_ICONSTOP);
}

} // namespace

void TMainForm::MAbrirSolClick()
{
    CerrarMarcosSoluc(MarcoSolucUsado);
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
    const std::string ruta = ARuta(PreguntarArchivo(this, p).ruta);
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
    ActualizarTitulo();
    AbrirMarcoSoluc();
}

void TMainForm::NuevaSolucClick()
{
    GuardarComentariosSoluc();
    if (DatosModificados || SolucModificada) {
        NombreDatos = archivos::NombreConExtension(archivos::CambiarExtension(RutaDatos, ""));
        const std::string pregunta = FormatearMensaje(
            "SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?",
            texto::Utf8ACp1252(NombreDatos));
        // A save that fails or is declined ends the command: nothing unsaved is lost.
        if (CajaMensaje(pregunta, TituloAdvertencia, MB_YESNO | MB_ICONQUESTION) == IDYES &&
            EscribirArchivoDatos(RutaDatos.c_str()) != 1)
            return;
    }
    if (CajaMensaje(TextoMensaje("SSolucEliminada",
                                 "La soluci\xF3n actual ser\xE1 eliminada. \xBF"
                                 "Continuar?"),
                    TituloAdvertencia, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CerrarMarcosSoluc(MarcoSolucUsado);
    VaciarSolucion(1);
    ReiniciarSoluciones();
    EsPonerTodas = 0;
    if (!Numerar()) {
        MostrarMarcoDatos(0);
        return;
    }
    if (!Apilar()) return;
    EsPonerTodas = 1;
    HaySolucion = 1;
    SesionesActualizadas = 0;
    SolucModificada = 0;
    RehacerClaves = 1;
    ActualizarTitulo();
    AbrirMarcoSoluc();
}

void TMainForm::EjecutarCombinarHorarios()
{
    CrearTablasTrabajo();
    int tag = 0;
    {
        TFormAsistenteFundirHorarios asistente(this);
        TraducirForm(&asistente);
        asistente.exec();
        tag = asistente.Tag;
    }
    if (tag == 0) {
        // A refused merge changed nothing: the data set in memory, if any, is shown again.
        if (DatosCargados) {
            MostrarMarcoDatos(0);
            if (HaySolucion) AbrirMarcoSoluc();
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
    MostrarMarcoDatos(0);
    AbrirMarcoSoluc();
    ActualizarTitulo();
    if (MarcoDatos) MarcoDatos->setFocus();
    menus_->MarcarReorganizar(ReorganizarAutomat != 0);
}
