#pragma once
// Ini files with the semantics of the Windows profile functions: sections and keys matched
// without regard to case, a missing key or section gives the default, a write changes the one
// line in place (or appends the key at the end of its section, or the section at the end of the
// file, or creates the file) and keeps every other line as it was. Text stays cp1252 bytes.
//
// The file is read when the object is made (and by Recargar); every write goes to disk at once.

#include "plataforma/archivos.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ArchivoIni {
public:
    explicit ArchivoIni(std::string ruta);

    const std::string &Ruta() const { return ruta_; }
    // True when the file existed (or has been written since).
    bool Existe() const { return existe_; }
    // Why the file was not read: NoExiste for a missing one. A file that is there but refused (not
    // a regular file, larger than any ini file, unreadable) reads as empty and is never written.
    archivos::Rechazo Motivo() const { return motivo_; }
    void Recargar();

    // Value of a key, trimmed, with one pair of enclosing quotes removed; the default when the
    // section or the key is missing.
    std::string LeerCadena(std::string_view seccion, std::string_view clave,
                           std::string_view porDefecto) const;
    // As the profile functions read an integer: blanks, an optional sign, then decimal digits
    // (or 0x and hex digits); a value without digits reads 0; a missing key gives the default.
    int LeerEntero(std::string_view seccion, std::string_view clave, int porDefecto) const;
    bool ExisteClave(std::string_view seccion, std::string_view clave) const;
    bool ExisteSeccion(std::string_view seccion) const;

    // Writes key=value; returns false when the file cannot be written.
    bool EscribirCadena(std::string_view seccion, std::string_view clave, std::string_view valor);
    bool EscribirEntero(std::string_view seccion, std::string_view clave, int valor);
    // Removes a key (its line); returns false when the file cannot be written.
    bool BorrarClave(std::string_view seccion, std::string_view clave);

    // Section names and the keys of a section, in file order, as written in the file.
    std::vector<std::string> Secciones() const;
    std::vector<std::string> Claves(std::string_view seccion) const;

private:
    struct Linea {
        std::string texto;     // the line as read, without its line end
        std::string seccion;   // upper-cased section it lies in ("" before the first)
        std::string clave;     // upper-cased key, "" for a line that is not key=value
    };

    void Indexar();
    bool Guardar();
    int BuscarLinea(std::string_view seccion, std::string_view clave) const;
    int BuscarSeccion(std::string_view seccion) const;

    // More than any settings or language file holds.
    static constexpr std::size_t MaxIni = std::size_t{4} << 20;

    std::string ruta_;
    bool existe_ = false;
    archivos::Rechazo motivo_ = archivos::Rechazo::NoExiste;
    std::string finLinea_ = "\r\n";
    std::vector<Linea> lineas_;
    std::unordered_map<std::string, int> indice_;   // "SECCION\x01CLAVE" -> first line
};
