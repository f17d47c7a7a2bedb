#include "principal/archivodatos.h"

#include "motor/conexiones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/antiguos.h"
#include "principal/lectura.h"
#include "principal/registros.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <new>

std::string UltimaCarpetaDatos;

namespace {

// --- Writing -----------------------------------------------------------------------------------

void AnadirRegistro(std::string &salida, const RegistroBinario &r)
{
    salida += r.Bytes();
}

// The lines written: those counted, and on as far as a session or a connection cell still names
// a line taken away since the timetable was last rebuilt (the rebuild drops what names it), so
// that the file holds every slot its sessions and cells name and reads back as memory stands.
int LineasAEscribir()
{
    int n = NumLineasAsig;
    const auto nombrada = [&n](int linea) {
        if (linea >= n && linea < MaxLineasAsig) n = linea + 1;
    };
    for (int k = 0; k <= UltimaSesion; ++k) nombrada(Sesiones[k].Linea);
    for (int c = 0; c < MaxConex; ++c) {
        const TBloqueConex &b = BloquesConex[c];
        if (b.Celdas && b.NumFilas > 0 && b.NumColumnas > 0)
            for (int i = 0; i < (b.NumFilas + 1) * b.NumColumnas; ++i) nombrada(b.Celdas[i].Linea);
    }
    return n;
}

std::string Cabecera(int lineas)
{
    const int items[30] = {
        NumDias, NumHoras, NumNomAsig, NumGrupos, NumProfes, NumAulas, lineas,
        NumAsigProf, UltimaSesion, NumTextosLibres, Cortes[0], Cortes[1], Cortes[2], Cortes[3],
        Cortes[4], Cortes[5], MaxHorasProfDia, MinHorasProfDia, UsarMediasHoras, SesionesMitadHora,
        UsarVistaPrGrAs, UsarProfIndeterminado, UsarAulaIndeterminada, UsarConexFlexibles,
        UsarMacrosPref, ImpedirCambiarNombres, NumAsigDepart, 0, 0, 0};
    std::string s = std::string(FirmaActual) + " ";
    for (int v : items) s += std::to_string(v) + " ";
    return s;
}

void EscribirRecursos(std::string &salida, const TRecurso *arr, int n)
{
    for (int i = 0; i < n; ++i) AnadirRegistro(salida, registros::Codificar(arr[i]));
}

bool TieneRejilla(const TBloqueConex &b)
{
    return b.NumFilas > 0 && b.NumColumnas > 0 && b.Celdas;
}

// The entries and their cells. Each grid is walked with its own width; the columns stored are
// those up to its rightmost subject line, never more than the current week holds, so the file
// reads back whatever week the grid was built for. An entry with counts but no grid is stored
// with no columns, so no reader looks for cells that were never written.
void EscribirConexiones(std::string &salida)
{
    // The cells note where their sessions are, as the distribution notes them when it shows a
    // connection: the file is then the same whether or not a connection was looked at.
    AnotarSesionesEnRejilla(NINGUNO);
    const int ancho = NumDias * NumHoras * (UsarMediasHoras + 1);
    int guardadas[MaxConex];
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        guardadas[n] = b.NumColumnas;
        if (TieneRejilla(b))   // a grid without lines still stores its first column
            guardadas[n] = std::min(std::max(1, ColumnasUsadas(b)), ancho);
        else if (b.NumFilas > 0 && b.NumColumnas > 0)
            guardadas[n] = 0;
        AnadirRegistro(salida, registros::Codificar(b, b.NumFilas, guardadas[n]));
    }
    // The run of a row goes one cell past its stored columns; when that is past the grid's own
    // row it is stored empty, so a grid narrower than the week read back lends no cell of the
    // next row to this one.
    TCeldaConex vacia;
    IniciarCeldaConex(&vacia);
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        if (!TieneRejilla(b) || guardadas[n] <= 0) continue;
        for (int f = 0; f <= b.NumFilas; ++f)
            for (int c = 0; c <= guardadas[n]; ++c) {
                const TCeldaConex &celda =
                    c < b.NumColumnas ? b.Celdas[f * b.NumColumnas + c] : vacia;
                AnadirRegistro(salida, registros::Codificar(celda));
            }
    }
}

void EscribirSesiones(std::string &salida)
{
    for (int k = 0; k <= UltimaSesion; ++k) {
        TSesion &s = Sesiones[k];
        s.Marcas = (s.Marcas & ~0xFF) | (s.Marcas & 3);
        AnadirRegistro(salida, registros::Codificar(s));
    }
}

int ContarTextosLibres()
{
    int n = 0;
    for (int i = 0; i < MaxTextosLibres; ++i)
        if (TextosLibres[i].Inicio != LIBRE) ++n;
    return n;
}

// The size of the file without its connection cells, so that the content is allocated about once.
std::size_t TamanoPrevisto()
{
    using namespace registros;
    const std::size_t recursos = static_cast<std::size_t>(std::max(0, NumGrupos + NumProfes + NumAulas));
    const auto n = [](int k) { return static_cast<std::size_t>(std::max(0, k)); };
    return 1024 + n(NumNomAsig) * TamNomAsig + recursos * (TamRecurso + TamTextoRecurso) +
           n(NumLineasAsig) * TamLineaAsig + n(NumAsigProf) * TamAsigProf +
           n(NumAsigDepart) * TamAsigDepart + MaxConex * TamBloqueConex + 2 * TamComentario +
           n(UltimaSesion + 1) * TamSesion + n(NumTextosLibres) * TamTextoLibre;
}

std::string ContenidoArchivoDatos()
{
    std::string salida;
    salida.reserve(TamanoPrevisto());
    const int lineas = LineasAEscribir();
    salida += Cabecera(lineas);
    for (int i = 0; i < NumNomAsig; ++i) AnadirRegistro(salida, registros::Codificar(NomAsigs[i]));
    EscribirRecursos(salida, Grupos, NumGrupos);
    EscribirRecursos(salida, Profes, NumProfes);
    EscribirRecursos(salida, Aulas, NumAulas);
    for (int i = 0; i < lineas; ++i)
        AnadirRegistro(salida, registros::Codificar(*LineaAsig(i)));
    for (int i = 0; i < NumAsigProf; ++i) AnadirRegistro(salida, registros::Codificar(AsigProfs[i]));
    for (int i = 0; i < NumAsigDepart; ++i)
        AnadirRegistro(salida, registros::Codificar(AsigDeparts[i]));
    EscribirConexiones(salida);
    salida.append(ComentDatos, registros::TamComentario);
    EscribirSesiones(salida);
    salida.append(ComentSolucion, registros::TamComentario);
    for (int i = 0; i < MaxTextosLibres; ++i)
        if (TextosLibres[i].Inicio != LIBRE)
            AnadirRegistro(salida, registros::Codificar(TextosLibres[i]));
    for (int i = 0; i < NumProfes + NumGrupos + NumAulas; ++i)
        AnadirRegistro(salida, registros::Codificar(TextosRecurso[i]));
    return salida;
}

// Runs a step of a write that waits for the disk (a sync can take a tenth of a second and more
// on a busy machine) on a thread of its own while the generation dialog, when one is up, is served
// on the pump's clock; the step touches only its file and what it is handed. Without the dialog
// it runs here.
template <typename Paso> bool EsperandoAlDisco(Paso paso)
{
    if (!FormGenerar) return paso();
    std::future<bool> hecho = std::async(std::launch::async, paso);
    while (hecho.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) AtenderDialogoSiToca();
    return hecho.get();
}

// Whether two paths name one file, letter case aside.
bool MismoArchivo(const std::string &a, const std::string &b)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path x = fs::absolute(a, ec).lexically_normal();
    const fs::path y = fs::absolute(b, ec).lexically_normal();
    return texto::CompararSinMayusculasUtf8(x.string(), y.string()) == 0;
}

// The file just written read back as the program opens it, without touching memory.
bool SeReleeBien(const std::string &ruta)
{
    std::string leido;
    ArchivoDatosLeido archivo(ruta);
    if (archivo.LeerEntero(leido) != BytesDatos::Leidos) return false;
    lectura::Lectura x;
    return lectura::DecodificarConjunto(leido, x) == lectura::Decodificado::Bien;
}

} // namespace

std::string ContenidoDatos() { return ContenidoArchivoDatos(); }

bool DatosComoEnArchivo(const std::string &ruta)
{
    std::string guardado;
    ArchivoDatosLeido archivo(ruta);
    if (!archivo.Abierto() || archivo.LeerEntero(guardado) != BytesDatos::Leidos) return false;
    // The count of free texts as a save takes it.
    NumTextosLibres = ContarTextosLibres();
    return ContenidoArchivoDatos() == guardado;
}

std::string RutaRespaldo()
{
    std::error_code ec;
    return archivos::Unir(std::filesystem::current_path(ec).string(),
                          std::string(NombreRespaldo) + ".DAT");
}

int EscribirArchivoDatos(const char *Ruta)
{
    std::string ruta = Ruta ? Ruta : RutaDatos;
    if (texto::MinusculasUtf8(archivos::NombreConExtension(ruta)) == "anonimo.dat" &&
        CajaMensaje(TextoMensaje("SGuardaAnonimo", "Es recomendable guardar el archivo con un "
                                                       "nombre distinto de ANONIMO. \xBFSalvar?"),
                    TituloAdvertencia, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return 0;

    TextoEstado(TextoMensaje("STrabajando", " - Trabajando . . .") + ": " +
                texto::Utf8ACp1252(ruta));
    CursorOcupado(true);
    NumTextosLibres = ContarTextosLibres();
    std::string contenido;
    bool memoria = true;
    try {
        contenido = ContenidoArchivoDatos();
    } catch (const std::bad_alloc &) {
        memoria = false;
    }
    // Written as EscribirTodo does, in its two steps, each of which waits for the disk: the end of
    // a generation run writes its backup here, with its dialog served meanwhile.
    AtenderDialogoSiToca();
    // errno is taken where each step fails, on the thread that ran it.
    bool abierto = false;
    int causa = 0;
    archivos::Temporal temporal;
    bool escrito = memoria && EsperandoAlDisco([&] {
        const bool r = temporal.Escribir(ruta, contenido, &abierto);
        causa = errno;
        return r;
    });
    // What the reader would refuse never takes the file's name: the old file stays whole.
    const bool legible = !escrito || SeReleeBien(temporal.Ruta());
    escrito = escrito && legible && EsperandoAlDisco([&] {
        const bool r = temporal.Poner(archivos::Gemelos::Conservar);
        causa = errno;
        return r;
    });
    TextoEstado("");
    CursorOcupado(false);
    if (!memoria) {
        AvisarMemoriaInsuf("EN ESCRIBIR");
        return 0;
    }
    if (!legible) {
        CajaMensaje(FormatearMensaje("SGuardadoIlegible",
                                     "Los datos en memoria no forman un archivo que se pueda volver a "
                                     "abrir: no se ha guardado nada y %s queda como estaba.",
                                     texto::Utf8ACp1252(ruta)),
                    TituloAtencion, MB_OK | MB_ICONSTOP);
        return 0;
    }
    // The file and the cause under the message, as a refused read names them.
    if (!escrito) {
        const std::string mensaje = !abierto ? TextoMensaje("SImposibleAbrir", "Imposible abrir archivo.")
                                             : TextoMensaje("SImposibleEscribir", "Imposible escribir archivo.");
        CajaMensaje(mensaje + "\n" + TextoArchivoNoEscrito(ruta, causa), TituloAtencion, MB_OK | MB_ICONSTOP);
        return 0;
    }
    // Only the data set's own file holds the edits now: a saved state or the backup is a copy,
    // and the data set still has to be saved before it is replaced.
    if (MismoArchivo(ruta, RutaDatos) && !MismoArchivo(ruta, RutaRespaldo())) {
        SolucModificada = 0;
        DatosModificados = 0;
    }
    // The history offers files to open: a data set never saved (a new one's "anonimo.dat" whose
    // backup or saved state was written) stays out of it.
    if (archivos::Existe(RutaDatos)) ActualizarHistoria();
    // The settings are read here; only the write waits on the disk beside the dialog. A data set
    // saved without its settings file opens later with the default settings: said, as the failed
    // write of the data set itself is (a backup or a saved state keeps quiet about it).
    if (const std::string rutaConfig = RutaConfig(2); !rutaConfig.empty()) {
        const std::string config = ContenidoConfig(2);
        int causaConfig = 0;
        const bool configEscrita = EsperandoAlDisco([&] {
            const bool r = EscribirContenidoConfig(rutaConfig, config, 2);
            causaConfig = errno;
            return r;
        });
        // The file and the cause under the message, as for the data set's own file.
        if (!configEscrita && MismoArchivo(ruta, RutaDatos) && !MismoArchivo(ruta, RutaRespaldo()))
            CajaMensaje(TextoMensaje("SConfigNoEscrita",
                                     "Los datos se han guardado, pero no su configuraci\xF3n.") +
                            "\n" + TextoArchivoNoEscrito(rutaConfig, causaConfig),
                        TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    }
    return 1;
}

ArchivoDatosLeido::ArchivoDatosLeido(const std::string &ruta) : archivo_(ruta)
{
    // More than any header of ours, blanks and all.
    constexpr std::size_t TamCabeza = 64 * 1024;
    abierto_ = archivo_.Abierto() && archivo_.Leer(TamCabeza, cabeza_);
}

archivos::Rechazo ArchivoDatosLeido::Motivo() const
{
    if (abierto_) return archivos::Rechazo::Ninguno;
    const archivos::Rechazo m = archivo_.Motivo();
    return m == archivos::Rechazo::Ninguno ? archivos::Rechazo::NoSeLee : m;
}

char ArchivoDatosLeido::Version() const
{
    return lectura::VersionDe(cabeza_);
}

BytesDatos ArchivoDatosLeido::LeerEntero(std::string &contenido)
{
    contenido.clear();
    if (!abierto_) return BytesDatos::NoAbre;
    const char version = Version();
    if (version == 0) {
        causa_ = archivo_.Tamano() == 0 ? lectura::Causa::Vacio : lectura::Causa::NoEsConjunto;
        return BytesDatos::Incompatible;
    }
    contenido = cabeza_;
    std::size_t minimo = 0, maximo = 0;
    const bool medida = version >= 'H' ? lectura::TamanosPosibles(contenido, minimo, maximo)
                                       : antiguos::TamanoPosible(contenido, minimo);
    // An older file is its blocks, but the tools of its day could leave a little after them (an
    // end-of-file mark, a copy padded to a sector): its reader never looked past the blocks.
    constexpr std::size_t ColaAntigua = 4096;
    if (version < 'H') maximo = minimo + ColaAntigua;
    // The readers refuse such a header by itself, with their own message.
    if (!medida) return BytesDatos::Leidos;
    causa_ = archivo_.Tamano() < minimo ? lectura::Causa::Corto : lectura::Causa::Largo;
    if (archivo_.Tamano() < minimo || archivo_.Tamano() > maximo || contenido.size() > maximo)
        return BytesDatos::Incompatible;
    // One byte more than it may hold tells a file that grew since it was opened.
    if (!archivo_.Leer(maximo + 1 - contenido.size(), contenido)) return BytesDatos::NoAbre;
    causa_ = lectura::Causa::Largo;
    return contenido.size() > maximo ? BytesDatos::Incompatible : BytesDatos::Leidos;
}

void AvisarNoLeido(const ArchivoDatosLeido &archivo, BytesDatos r, const std::string &ruta)
{
    if (r == BytesDatos::Incompatible) return lectura::AvisarIncompatible(ruta, archivo.Causa());
    if (r == BytesDatos::NoAbre)
        CajaMensaje(TextoMensaje("SImposibleAbrir", "Imposible abrir archivo.") + "\n" +
                        TextoArchivoRechazado(ruta, archivo.Motivo()),
                    TituloAtencion, MB_OK | MB_ICONSTOP);
}

int LeerArchivoDatos(const char *Ruta, bool ConservarRuta)
{
    std::string ruta = Ruta ? Ruta : RutaDatos;
    // The file is opened and read once, whatever its version; its header tells which reader
    // takes the bytes.
    ArchivoDatosLeido archivo(ruta);
    std::string contenido;
    const BytesDatos bytes = archivo.LeerEntero(contenido);
    // A file not read is named with the cause under the message.
    if (bytes != BytesDatos::Leidos) {
        AvisarNoLeido(archivo, bytes, ruta);
        return 0;
    }
    std::string anterior = RutaDatos;
    if (Ruta && !ConservarRuta) RutaDatos = Ruta;
    int leido;
    if (archivo.Version() >= 'H') {
        leido = lectura::LeerFormatoActualDe(contenido, ruta);
    } else if (LectorVersionAntigua *antigua = Instalado<LectorVersionAntigua>()) {
        leido = antigua->LeerVersionAntigua(contenido, ruta);
    } else {
        lectura::AvisarIncompatible(ruta, lectura::Causa::NoEsConjunto);
        leido = 0;
    }
    if (!leido) RutaDatos = anterior;
    // Read from another file than the one a save writes (a saved state restored): the data set
    // is not what its own file holds, so the save question weighs it as any change.
    else if (!MismoArchivo(ruta, RutaDatos)) DatosModificados = 1;
    return leido;
}

void RehacerTramos()
{
    for (int &l : LimitesTramo) l = -1;
    NumTramos = 1;
    LimitesTramo[0] = 0;
    for (int k = 0; k < 6; ++k)
        if (Cortes[k] > 0) {
            ++NumTramos;
            LimitesTramo[k + 1] = 2 * Cortes[k];
            LimitesTramo[k + 2] = 2 * NumHoras;
        }
}
