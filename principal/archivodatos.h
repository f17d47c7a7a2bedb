#pragma once
// The data-set file: one binary file (".dat") holding a text header and the engine's record
// blocks; the same format serves the saved states and the backup file. Its writer and its readers
// (every version from 'H' on; older versions through LeerVersionAntigua), the configuration files
// and the history that reading and writing keep up to date. A successful read also adds the
// departments and free-text lines to the working tables "Depart.dbf" and "textocel.dbf".
//
// RutaDatos, NombreDatos, CarpetaTrabajo and the message-box titles are the main window's
// (principal/ventana.h).
//
// A file is read whole into a staging copy and checked before anything in memory changes: a
// refused file leaves the data set, RutaDatos, the history and the configuration as they were.
// What is not a data set is refused from its header, before the rest of it is read.
// A file is written through a temporary file renamed over the original only when every byte is
// on disk.

#include "motor/avisos.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/servicio.h"
#include "principal/config.h"
#include "principal/historia.h"
#include "principal/lectura.h"
#include "principal/ventana.h"

#include <functional>
#include <string>
#include <string_view>

constexpr char FirmaActual[] = "DOVIRA-VL.00E";   // the ninth character is the format version
constexpr char VersionActual = 'L';

extern std::string UltimaCarpetaDatos;    // folder of the last data set opened or saved

// Writes the data set in memory (null: to RutaDatos). 1 written; 0 not written, the file on disk
// as it was and every flag unchanged, after a message that names the file and the cause ("Imposible
// abrir archivo." or "Imposible escribir archivo.", then "<ruta>: sin permiso de escritura.", ...,
// as TextoArchivoNoEscrito words it). The changed-data flags are cleared only when the file
// written is RutaDatos (and not the backup): a saved state or any other copy leaves them set.
int EscribirArchivoDatos(const char *Ruta = nullptr);

// The bytes a write of the data set in memory puts into its file: two of them differ exactly when
// a save would write something else.
std::string ContenidoDatos();

// Whether a save to `ruta` would write there the very bytes the file holds: false when the file
// cannot be read. A change taken back (a value typed again as it was, an edit left by Escape)
// leaves the data set as its file has it.
bool DatosComoEnArchivo(const std::string &ruta);

// Reads a data-set file of any version (null: RutaDatos). A given path becomes RutaDatos when the
// read succeeds, except with ConservarRuta (the restore of a saved state, which reads the state
// file while the data set keeps its own path; the data set then counts as modified, since its
// own file holds something else). 1 read; 0 refused, nothing changed.
int LeerArchivoDatos(const char *Ruta = nullptr, bool ConservarRuta = false);

// How the bytes of a data-set file were read.
enum class BytesDatos { Leidos, NoAbre, Incompatible };

// A data-set file opened for reading (found without regard to case), never read beyond what a
// data set can hold. What is not a regular file (a folder, a pipe, a device; links are followed)
// is not opened, as a file that cannot be read. The first bytes, which hold the header of any
// data set, are read at once; the rest only when the file's size is one that a data set of its
// header's counts has.
class ArchivoDatosLeido {
public:
    explicit ArchivoDatosLeido(const std::string &ruta);
    // False when the file could not be opened or read.
    bool Abierto() const { return abierto_; }
    // The first bytes read.
    const std::string &Cabeza() const { return cabeza_; }
    // The format version its signature gives ('2'..'L'), 0 when it is no data set.
    char Version() const;
    // The whole file into `contenido`. Incompatible, with no more read, for a file that is no
    // data set by its signature or whose size no data set of its header's counts has. A header
    // the readers refuse by itself (counts over the capacities, a week out of range) comes back
    // alone, for them to tell why.
    BytesDatos LeerEntero(std::string &contenido);
    // Why it could not be opened or read (Ninguno when it was).
    archivos::Rechazo Motivo() const;
    // Why LeerEntero found it incompatible: empty, no data set, fewer or more bytes than its
    // header's counts hold.
    lectura::Causa Causa() const { return causa_; }

private:
    archivos::ArchivoRegular archivo_;
    std::string cabeza_;
    bool abierto_ = false;
    lectura::Causa causa_ = lectura::Causa::NoEsConjunto;
};

// The message of a read that failed, for every reader of data-set files: "Imposible abrir
// archivo." or "Archivo incompatible.", then the file and the cause ("<ruta>: no existe.",
// "<ruta>: est\xE1 vac\xEDo.").
void AvisarNoLeido(const ArchivoDatosLeido &archivo, BytesDatos r, const std::string &ruta);

// AvisarMemoriaInsuf (the "MEMORIA INSUFICIENTE " message) is the engine's (motor/avisos.h).

// The backup file: current directory + "/" + NombreRespaldo + ".DAT".
std::string RutaRespaldo();

// Rebuilds NumTramos and LimitesTramo from Cortes and NumHoras.
void RehacerTramos();

// --- Seams the reader calls (installed through plataforma/servicio.h) -------------------------

// The reader of the versions before 'H'. Without one installed, such a file is refused as
// "Archivo incompatible.".
class LectorVersionAntigua {
public:
    virtual ~LectorVersionAntigua() = default;
    // Reads a file of versions '2' to 'G' from its bytes, read whole by LeerArchivoDatos from
    // `ruta`; 1 read, 0 refused (after its own message, which names `ruta`).
    virtual int LeerVersionAntigua(std::string_view contenido, const std::string &ruta) = 0;
};

// Recovers the '*'-teacher bookkeeping of session k after it is read. Without one installed the
// reader calls RecuperarIndeterminado(k); a test installs a recorder in its place.
class RecuperacionAlLeer {
public:
    virtual ~RecuperacionAlLeer() = default;
    virtual void RecuperarIndeterminadoAlLeer(int k) = 0;
};

