// The main window's data-set commands: new, open, save, save as, the saved states, the backup
// settings and the automatic backup, and the history menus. Member definitions of TMainForm.
#include "principal/gui/Main.h"

#include "datos/reinicio.h"
#include "motor/modelo.h"
#include "motor/reinicio.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/estados.h"
#include "principal/gui/BarraHerramientas.h"
#include "principal/gui/FormEstados.h"
#include "principal/gui/FormParaGen.h"
#include "principal/gui/FormRespaldo.h"
#include "principal/gui/PanelesPrincipal.h"
#include "principal/historia.h"
#include "principal/parametros.h"
#include "principal/reinicio.h"
#include "principal/respaldo.h"
#include "principal/tablastrabajo.h"
#include "soluciones/reinicio.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdio>
#include <cstring>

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

} // namespace

// --- Shared steps of the replacing commands --------------------------------------------------------

void TMainForm::CerrarVistas()
{
    for (QPointer<QWidget> *f : {&FormPref, &FormInfoSesion, &FormColorNomAsg, &FormDistriConex}) {
        delete f->data();
        *f = nullptr;
    }
    // The data frame's close commits the page it shows before it goes.
    if (MarcoDatos) MarcoDatos->close();
    delete MarcoDatos.data();
    MarcoDatos = nullptr;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        if (MarcoSolucUsado[i]) delete ListaMarcoSoluc[i].data();
        ListaMarcoSoluc[i] = nullptr;
        MarcoSolucUsado[i] = 0;
    }
    MarcoSoluc = nullptr;
}

void TMainForm::CerrarTodo(bool crearTablas)
{
    ComprobacionesActivas = 0;
    CerrarVistas();
    ComprobacionesActivas = 1;
    if (crearTablas) CrearTablasTrabajo();
}

void TMainForm::OlvidarConjuntoAnterior()
{
    ReiniciarSoluciones();
    ReiniciarConjuntoDatos();
    ReiniciarCambiosDatos();
}

void TMainForm::AbrirLeido()
{
    OlvidarConjuntoAnterior();
    MostrarMarcoDatos(0);
    // A file older than 'H' keeps its solution in a separate file.
    if (FirmaArchivo[8] > 'G')
        AbrirMarcoSoluc();
    else
        MAbrirSolClick();
    if (!HaySolucion) NuevaSolucClick();
    ActualizarTitulo();
    if (MarcoDatos) MarcoDatos->setFocus();
}

void TMainForm::AvisarMemoriaInsuf(const char *lugar)
{
    ::AvisarMemoriaInsuf(lugar);
}

// --- New, open, save ---------------------------------------------------------------------------------

void TMainForm::FileNew()
{
    if (!SalvarSiModificado()) return;
    std::strcpy(FirmaArchivo, FirmaActual);
    CerrarTodo(true);
    UltimaCarpetaDatos = LeerCarpetaDatosIni();
    RutaDatos = archivos::Unir(UltimaCarpetaDatos, "anonimo.dat");

    VaciarDatos();
    VaciarSolucion(1);
    ReiniciarEstadoDatos();
    OlvidarConjuntoAnterior();
    // The day parts of the previous data set must not outlive it, even when the dialog is
    // cancelled.
    PonerParametrosPorDefecto();
    EjecutarParametrosGenerales(this);

    // Accepting the parameters marks the data modified: a new data set is not, yet.
    DatosCargados = 1;
    HaySolucion = 1;
    DatosModificados = 0;
    SolucModificada = 0;
    Traducir("SHabilDatos", "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre "
                            "es 'ANONIMO.DAT'", BufferMensaje);
    CajaMensaje(BufferMensaje, TituloInformacion, MB_OK | MB_ICONEXCLAMATION);

    MostrarMarcoDatos(0);
    AbrirMarcoSoluc();
    ActualizarTitulo();
    paneles_->Disponer(1, size(), barra_->AltoPaneles());
}

void TMainForm::FileOpen()
{
    if (!SalvarSiModificado()) return;
    // The working tables are emptied before the dialog: cancelling leaves the frames closed.
    CerrarTodo(true);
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
    // The chosen path becomes the data set's only when it is read: a refused file leaves the
    // data set in memory with its own name.
    if (!LeerArchivoDatos(ruta.c_str())) return;
    GuardarCarpetaDatosIni(UltimaCarpetaDatos);
    AbrirLeido();
}

void TMainForm::MSalvarDatosClick()
{
    GuardarComentariosSoluc();
    RefrescarNombreDatos();
    if (texto::CompararSinMayusculasUtf8(NombreDatos, "ANONIMO") == 0)
        MSalvarDatosComoClick();
    else
        EscribirArchivoDatos(nullptr);
}

void TMainForm::MSalvarDatosComoClick()
{
    GuardarComentariosSoluc();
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
    RutaDatos = ruta;
    UltimaCarpetaDatos = archivos::Carpeta(ruta);
    GuardarCarpetaDatosIni(UltimaCarpetaDatos);
    if (!EscribirArchivoDatos(nullptr)) {
        // Not written: the data set keeps the name it is saved under.
        RutaDatos = anterior;
        ActualizarTitulo();
        return;
    }
    ActualizarTitulo();
}

std::string TMainForm::ElegirArchivoAbrir(const std::string &carpeta, const std::string &titulo)
{
    PeticionArchivo p;
    p.carpeta = DeRuta(carpeta);
    p.filtros = {Filtro(titulo)};
    return ARuta(PreguntarArchivo(this, p).ruta);
}

std::string TMainForm::ElegirArchivoSalvar(const std::string &carpeta, const std::string &ruta,
                                           const std::string &titulo)
{
    PeticionArchivo p;
    p.modo = PeticionArchivo::Salvar;
    p.carpeta = DeRuta(carpeta);
    p.nombre = DeRuta(archivos::NombreConExtension(ruta));
    p.filtros = {Filtro(titulo)};
    p.sufijo = QStringLiteral("dat");
    return ARuta(PreguntarArchivo(this, p).ruta);
}

// --- Saved states ---------------------------------------------------------------------------------

void TMainForm::MSalvarestadoactualClick()
{
    GuardarComentariosSoluc();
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

void TMainForm::MRecuperarEstadosAnterioresClick()
{
    RefrescarNombreDatos();
    TFormEstados dialogo(archivos::Carpeta(RutaDatos), NombreDatos, this);
    dialogo.Recuperar = [this](int n) { RecuperarEstado(n); };
    TraducirForm(&dialogo);
    dialogo.exec();
}

void TMainForm::RecuperarEstado(int n)
{
    if (!SalvarSiModificado()) return;
    // The working tables are refilled when the data frame opens.
    CerrarTodo(false);
    RefrescarNombreDatos();
    const std::string estado = RutaEstado(archivos::Carpeta(RutaDatos), NombreDatos, n);
    if (!archivos::Existe(estado)) return;
    if (!LeerArchivoDatos(archivos::BuscarSinMayusculas(estado).c_str(), true)) return;
    OlvidarConjuntoAnterior();
    MostrarMarcoDatos(0);
    AbrirMarcoSoluc();
    HaySolucion = 1;
}

// --- Backup --------------------------------------------------------------------------------------

void TMainForm::MCopiaSeguridadClick()
{
    TFormRespaldo dialogo(this);
    TraducirForm(&dialogo);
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

void TMainForm::MHistClick()
{
    auto *item = qobject_cast<QAction *>(sender());
    if (!item) return;
    const std::string ruta = ARuta(item->data().toString());
    AbrirHistoria(ruta);
}

void TMainForm::AbrirHistoria(const std::string &ruta)
{
    if (ruta.empty() || !SalvarSiModificado()) return;
    CerrarTodo(true);
    if (!LeerArchivoDatos(ruta.c_str())) return;
    AbrirLeido();
}
