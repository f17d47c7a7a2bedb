#pragma once
// dBASE file codec (.dbf): header, field descriptors and fixed-width records.
//
// Files are written as dBASE III tables without memo and without a production index (the header
// byte says so; indexes are built in memory by the table layer), code page cp1252. Field types
// written: character (C n), number (N n.d) and logical (L). Any other type found in a foreign
// file is kept as raw bytes and read as text.
//
// Reading checks every size the header declares against the file's length; a file that does not
// add up is refused with an error text and never read past its end. Records flagged deleted ('*')
// are kept in the list (their flag byte tells them apart) so that record numbers match the file.
//
// Error texts are cp1252, a path in them converted from the UTF-8 it has on disk.

#include <string>
#include <string_view>
#include <vector>

namespace dbf {

// One field as stored: name (at most 10 characters), type letter, width in bytes, decimals.
struct DefCampo {
    std::string nombre;
    char tipo = 'C';
    int tamano = 1;
    int decimales = 0;
};

// Field types of the working tables: C n, S (16-bit whole number), I (32-bit), F (fraction), L.
DefCampo CampoTexto(std::string nombre, int n);
DefCampo CampoEntero16(std::string nombre);   // N 6
DefCampo CampoEntero32(std::string nombre);   // N 11
DefCampo CampoReal(std::string nombre);       // N 19.4
DefCampo CampoLogico(std::string nombre);     // L 1

// Layout of one file: its fields with their offsets inside a record (offset 0 is the flag byte).
struct Estructura {
    std::vector<DefCampo> campos;
    std::vector<int> desplazamientos;
    int longitudCabecera = 0;
    int longitudRegistro = 1;
};

// Builds the layout of a new file; false (and the reason) when a definition is not valid.
bool CrearEstructura(const std::vector<DefCampo> &campos, Estructura &e, std::string &error);

// A whole table: layout and raw records (each longitudRegistro bytes, flag byte first).
struct Tabla {
    Estructura estructura;
    std::string cabecera;                // the header bytes as read (kept for in-place writes)
    std::vector<std::string> registros;
};

// Parses a file image. False with the reason when the image is damaged.
bool Leer(std::string_view bytes, Tabla &t, std::string &error);
// A file is opened through archivos::ArchivoRegular (what is no regular file is refused) and no
// more of it is read than its header declares, up to a bound no table of the program comes near:
// a file whose first bytes are no table's (its version byte, its first field) is refused as "no es
// una tabla dBASE" from them, whatever size they would declare.
bool LeerArchivo(const std::string &ruta, Tabla &t, std::string &error);
// The bytes of a table file, read and checked as LeerArchivo reads them (nothing after its
// records and end mark).
bool LeerImagen(const std::string &ruta, std::string &bytes, std::string &error);
// The bytes a copy of the file takes: a table (".dbf") as LeerImagen reads it, any other file
// whole when it is a regular file of at most archivos::MaxLectura bytes. False with the reason.
bool LeerParaCopiar(const std::string &ruta, std::string &bytes, std::string &error);

// File image of a table (header, records without the deleted ones, end-of-file mark).
std::string Componer(const Estructura &e, const std::vector<std::string> &registros);
// Writes it through a temporary file renamed over the target (case twins removed).
bool EscribirArchivo(const std::string &ruta, const Estructura &e,
                     const std::vector<std::string> &registros, std::string &error);

// Values inside a raw record. Text comes back without trailing blanks (or NULs); a blank
// number or logical is null.
std::string LeerTexto(const Estructura &e, int campo, std::string_view registro);
bool LeerNumero(const Estructura &e, int campo, std::string_view registro, double &valor);
bool LeerLogico(const Estructura &e, int campo, std::string_view registro, bool &valor);
// Writes a value blank-padded (text cut to the width); false when a number does not fit.
void PonerTexto(const Estructura &e, int campo, std::string &registro, std::string_view texto);
bool PonerNumero(const Estructura &e, int campo, std::string &registro, double valor);
void PonerLogico(const Estructura &e, int campo, std::string &registro, bool valor);
void PonerNulo(const Estructura &e, int campo, std::string &registro);
std::string RegistroVacio(const Estructura &e);

// In-place updates of an open file: one record rewritten, or one appended with the header count
// and the end mark updated. An append that fails (a full disk) cuts off what it wrote and puts
// back the end mark and the count, so the file is as it was before. An append reads no more of the
// file than the bytes it overwrites, and cuts off whatever lay after the old end mark (no part of
// the table), so the file is what a full write makes. The file is opened on first use, through
// archivos::ArchivoRegular (what is no regular file is refused), and closed by Cerrar.
class ArchivoAbierto {
public:
    explicit ArchivoAbierto(std::string ruta) : ruta_(std::move(ruta)) {}
    ~ArchivoAbierto() { Cerrar(); }
    ArchivoAbierto(const ArchivoAbierto &) = delete;
    ArchivoAbierto &operator=(const ArchivoAbierto &) = delete;

    bool EscribirRegistro(const Estructura &e, int numero, std::string_view registro);
    bool AnadirRegistro(const Estructura &e, int numero, std::string_view registro);
    bool Vaciar();   // syncs to disk
    void Cerrar();

private:
    bool Abrir();
    std::string ruta_;
    int fd_ = -1;
};

} // namespace dbf
