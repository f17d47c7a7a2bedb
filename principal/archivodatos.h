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
// A file is written through a temporary file renamed over the original only when every byte is
// on disk.

#include "motor/avisos.h"
#include "motor/modelo.h"
#include "plataforma/servicio.h"
#include "principal/config.h"
#include "principal/historia.h"
#include "principal/ventana.h"

#include <functional>
#include <string>

constexpr char FirmaActual[] = "DOVIRA-VL.00E";   // the ninth character is the format version
constexpr char VersionActual = 'L';

extern std::string UltimaCarpetaDatos;    // folder of the last data set opened or saved

// Writes the data set in memory (null: to RutaDatos). 1 written; 0 not written, the file on disk
// as it was and every flag unchanged. The changed-data flags are cleared only when the file
// written is RutaDatos (and not the backup): a saved state or any other copy leaves them set.
int EscribirArchivoDatos(const char *Ruta = nullptr);

// Reads a data-set file of any version (null: RutaDatos). A given path becomes RutaDatos when the
// read succeeds, except with ConservarRuta (the restore of a saved state, which reads the state
// file while the data set keeps its own path). 1 read; 0 refused, nothing changed.
int LeerArchivoDatos(const char *Ruta = nullptr, bool ConservarRuta = false);

// The reader of versions 'H' to 'L', called by LeerArchivoDatos with RutaDatos naming the data
// set the file becomes.
int LeerFormatoActual(const char *Ruta);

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
    // Reads a file of versions '2' to 'G' (its path); 1 read, 0 refused (after its own message).
    virtual int LeerVersionAntigua(const std::string &ruta) = 0;
};

// Recovers the '*'-teacher bookkeeping of session k after it is read. Without one installed the
// reader calls RecuperarIndeterminado(k); a test installs a recorder in its place.
class RecuperacionAlLeer {
public:
    virtual ~RecuperacionAlLeer() = default;
    virtual void RecuperarIndeterminadoAlLeer(int k) = 0;
};

