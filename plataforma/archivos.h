#pragma once
// File helpers shared by every reader and writer. Names the program gives to files are found
// without regard to letter case (the same table is spelled "grup.DBF" and "grup.dbf"), and a file
// written replaces any twin whose name differs only in case. Paths are the bytes the filesystem
// uses (UTF-8), and letter case is folded for accented letters too ("AÑO.DAT" is "año.dat").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The working folder: the current directory at start-up.
extern std::string CarpetaTrabajo;

namespace archivos {

// The existing file whose name matches the last component of `ruta` without regard to case, in
// the folder `ruta` names (itself matched as given). When the exact name exists, or nothing
// matches, `ruta` comes back unchanged.
std::string BuscarSinMayusculas(const std::string &ruta);

bool Existe(const std::string &ruta);   // case-insensitive, as above

// Why a file was not read.
enum class Rechazo {
    Ninguno,
    NoExiste,          // nothing by that name
    NoEsArchivo,       // a folder, a pipe, a device, a socket (a link to one too)
    DemasiadoGrande,   // more bytes than its format can hold
    NoSeLee,           // no permission, or a read error
};

// What is wrong with the file, in a few Spanish words (cp1252): "no es un archivo",
// "demasiado grande"...; empty for Ninguno.
const char *TextoRechazo(Rechazo motivo);

// Why a file was not written, from the errno the failed write left.
enum class FalloEscritura {
    SinPermiso,    // the file, or its folder, may not be written by this user
    SoloLectura,   // a read-only disk
    SinCarpeta,    // its folder does not exist
    NoEsArchivo,   // a folder (or a device, a pipe) in its place
    DiscoLleno,    // no room left on the disk
    NombreLargo,   // a name longer than the folder takes (the temporary's, a little longer)
    DemasiadoGrande,   // larger than a file may grow here
    Otro,          // any other error
};
FalloEscritura CausaEscritura(int error);

// What went wrong, in a few Spanish words (cp1252), as TextoRechazo says it for a read.
const char *TextoFalloEscritura(FalloEscritura causa);

// More than any file the program reads holds; a reader with a format of its own gives its own.
constexpr std::size_t MaxLectura = std::size_t{256} << 20;

// A regular file open for reading (found as Existe finds it, links followed). What is not a
// regular file (a folder, a pipe, a device, a socket) is not opened: opening a pipe waits for a
// writer, and a device may never end. It is opened without waiting, and its type is looked at
// before opening and again on what was opened. Every reader of the program opens its files
// through this class, and reads no more of one than its format can hold. A writer that updates a
// file in place (a table's records) opens it here too, for reading and writing.
class ArchivoRegular {
public:
    enum class Acceso { Lectura, LecturaEscritura };
    explicit ArchivoRegular(const std::string &ruta, Acceso acceso = Acceso::Lectura);
    ~ArchivoRegular();
    ArchivoRegular(const ArchivoRegular &) = delete;
    ArchivoRegular &operator=(const ArchivoRegular &) = delete;

    bool Abierto() const { return fd_ >= 0; }
    // Why it was not opened (Ninguno when it was).
    Rechazo Motivo() const { return motivo_; }
    // Its size when it was opened.
    std::size_t Tamano() const { return tamano_; }
    // Appends at most `n` more bytes to `destino`, fewer at the end of the file; false on a
    // read error.
    bool Leer(std::size_t n, std::string &destino);
    // The open descriptor, handed over to the caller, who closes it; -1 when it was not opened.
    int Soltar();

private:
    int fd_ = -1;
    std::size_t tamano_ = 0;
    Rechazo motivo_ = Rechazo::Ninguno;
};

// The whole file (through ArchivoRegular) when it holds at most `maximo` bytes; false, with the
// reason in `motivo` when given, when it is refused or cannot be read. A file that grows past
// `maximo` while it is read is refused too, with no more than `maximo` + 1 bytes read. On
// failure `contenido` is left as it was.
bool LeerTodo(const std::string &ruta, std::string &contenido, std::size_t maximo = MaxLectura,
              Rechazo *motivo = nullptr);

// What a write does with the files beside it whose names differ only in letter case: the
// program's own files (tables, settings) are one file however spelled, and their twins are
// removed; a file the user names (a data set, an export) is the exact name only, and a twin is
// another user's file, left alone.
enum class Gemelos { Quitar, Conservar };

// Writes the whole file through a temporary beside it, renamed over the target only once every
// byte is on disk, so a failed write leaves the old file whole. What the file was is kept: a
// link is followed and the file it points to is replaced (the link stays), the new file takes
// the old one's permission bits (and its owner and group where the process may set them), and
// a file the process may not write is refused, as opening it for writing would be. False when
// the file cannot be written; `abierto`, when given, tells whether the file could be opened for
// writing at all (a read-only file, a folder in its place, a folder that does not exist or takes
// no files) or the writing itself failed.
bool EscribirTodo(const std::string &ruta, std::string_view contenido, bool *abierto = nullptr,
                  Gemelos gemelos = Gemelos::Quitar);

// The two steps of EscribirTodo, for a writer of several files that must all be written before
// any takes its name. The temporary is always a new file (never a link or a file that was
// there, so nothing but the target is written), with a random part in its name, and it is
// locked while it lives: a temporary of the same file left by a write that was cut short, which
// no running program holds, is removed by the next write of that file.
class Temporal {
public:
    Temporal() = default;
    ~Temporal();   // removes a temporary that did not take its name
    Temporal(Temporal &&otro) noexcept;
    Temporal &operator=(Temporal &&otro) noexcept;
    Temporal(const Temporal &) = delete;
    Temporal &operator=(const Temporal &) = delete;

    // Writes a new temporary beside the file `ruta` names and syncs it; on failure nothing is
    // left. `abierto` as for EscribirTodo.
    bool Escribir(const std::string &ruta, std::string_view contenido, bool *abierto = nullptr);
    // Renames the temporary onto its file; on failure the temporary is removed and the file is
    // as it was.
    bool Poner(Gemelos gemelos);

    const std::string &Ruta() const { return ruta_; }   // the temporary's own name

private:
    void Soltar();

    std::string ruta_;      // the temporary
    std::string destino_;   // the file it replaces, links followed
    std::string nombre_;    // the name it was written under, whose case twins may go
    int fd_ = -1;           // open and locked while the temporary lives
};

// Writes several files all or none: each goes to a temporary first, and they take their names
// only once every one is written, so a refused write leaves every file as it was and nothing
// new. On failure `fallido`, when given, is the index of the file that could not be written,
// and errno tells why.
bool EscribirJuntos(const std::vector<std::string> &rutas, const std::vector<std::string_view> &contenidos,
                    Gemelos gemelos, std::size_t *fallido = nullptr);

// Removes the file and its case twins; true when none is left.
bool Borrar(const std::string &ruta);

// Path pieces, as the Windows run-time splits them (both '/' and '\\' separate folders).
std::string Carpeta(const std::string &ruta);            // with no trailing separator
std::string NombreConExtension(const std::string &ruta);
std::string Extension(const std::string &ruta);          // with its dot, "" when none
std::string CambiarExtension(const std::string &ruta, const std::string &ext);  // ext with dot
std::string Unir(const std::string &carpeta, const std::string &nombre);

} // namespace archivos
