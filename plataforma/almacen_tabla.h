#pragma once
// The in-memory store that every cursor open on one dBASE file shares: the file's layout, its raw
// records (deleted ones kept, so that record numbers match the file), the indexes built so far
// and the open file for in-place writes. Every change goes to disk before it is in memory, and
// once in memory it is announced to every cursor open on the store. Only the table layer uses
// this header.

#include "plataforma/archivos.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AlmacenTabla;

// A change of the store as the cursors open on it hear it, once it is on disk and in memory.
enum class TCambioAlmacen : int { Insertada, Cambiada, Borrada, Vaciada };

namespace tablas {

std::string MayusculasAscii(std::string_view s);
bool IgualesSinMayusculas(std::string_view a, std::string_view b);
std::string SinBlancos(std::string_view s);
// Registry key of a file: absolute folder as written, file name in upper case.
std::string ClaveRuta(const std::string &ruta);
std::map<std::string, std::vector<DefIndice>> &RegistroIndices();
std::uint64_t NuevaGeneracion();
// Order-preserving bytes of a number, so that numeric keys compare as bytes.
void AnadirClaveNumero(std::string &clave, double v);
bool TextoANumero(std::string_view texto, double &v);
inline bool EsNumero(const dbf::DefCampo &d) { return d.tipo == 'N' || d.tipo == 'F'; }
std::string FormatoNumero(double v);
int BuscarCampoFisico(const dbf::Estructura &e, std::string_view nombre);
// A value as text: numbers as "%.15g", logicals as "True"/"False", null as "".
std::string TextoValor(const dbf::Estructura &e, int campo, std::string_view fila);
// Pieces of a list joined by `sep`, trimmed, empty ones left out.
std::vector<std::string> Partir(const std::string &s, char sep);

// The live store of a file, if some cursor holds it open.
std::shared_ptr<AlmacenTabla> AlmacenVivo(const std::string &ruta);
// The live store, or a new one read from the file (throws ErrorBaseDatos when it cannot be read).
std::shared_ptr<AlmacenTabla> ObtenerAlmacen(const std::string &ruta);

} // namespace tablas

// One index built over the store: the key of every record and the live records in key order.
struct OrdenIndice {
    DefIndice def;
    std::vector<int> campos;     // physical fields of the key
    bool desc = false;
    std::vector<std::string> claves;
    std::vector<int> orden;

    // Compares a record key with a search key over the search key's length, in index order.
    int Cmp(const std::string &k, const std::string &s) const
    {
        int c = k.compare(0, s.size(), s);
        c = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return desc ? -c : c;
    }
    bool Antes(int a, int b) const
    {
        int c = claves[static_cast<size_t>(a)].compare(claves[static_cast<size_t>(b)]);
        if (desc) c = -c;
        return c != 0 ? c < 0 : a < b;
    }
};

class AlmacenTabla {
public:
    AlmacenTabla(std::string ruta, std::string clave, dbf::Tabla &&t)
        : ruta(std::move(ruta)), clave(std::move(clave)), est(std::move(t.estructura)),
          filas(std::move(t.registros)), generacion(tablas::NuevaGeneracion()), archivo_(this->ruta) {}

    std::string ruta, clave;
    dbf::Estructura est;
    std::vector<std::string> filas;
    std::uint64_t version = 1;
    std::uint64_t generacion;
    std::vector<DefIndice> indices;
    // The cursors open on the store, in the order they opened; each hears every change.
    std::vector<TTabla *> cursores;

    bool Borrado(int r) const { return filas[static_cast<size_t>(r)][0] == '*'; }

    std::string ClaveDe(const OrdenIndice &o, std::string_view fila) const
    {
        std::string k;
        for (int c : o.campos) {
            const dbf::DefCampo &d = est.campos[static_cast<size_t>(c)];
            if (tablas::EsNumero(d)) {
                double v = 0;
                if (!dbf::LeerNumero(est, c, fila, v)) v = 0;
                tablas::AnadirClaveNumero(k, v);
            } else {
                k.append(fila.substr(static_cast<size_t>(est.desplazamientos[static_cast<size_t>(c)]),
                                     static_cast<size_t>(d.tamano)));
            }
        }
        return k;
    }

    OrdenIndice &Orden(const std::string &nombre)
    {
        std::string n = tablas::MayusculasAscii(nombre);
        auto it = ordenes_.find(n);
        if (it != ordenes_.end()) return it->second;
        OrdenIndice o;
        o.def = Definicion(nombre);
        o.desc = o.def.descendente;
        for (const std::string &c : tablas::Partir(o.def.campos, o.def.expresion ? '+' : ';')) {
            int f = tablas::BuscarCampoFisico(est, c);
            if (f < 0 || (o.def.expresion && est.campos[static_cast<size_t>(f)].tipo != 'C'))
                throw ErrorBaseDatos("Campo de \xEDndice no v\xE1lido: " + c + " (" + texto::Utf8ACp1252(ruta) + ")");
            o.campos.push_back(f);
        }
        o.claves.reserve(filas.size());
        for (const std::string &f : filas) o.claves.push_back(ClaveDe(o, f));
        for (size_t r = 0; r < filas.size(); ++r)
            if (!Borrado(static_cast<int>(r))) o.orden.push_back(static_cast<int>(r));
        std::sort(o.orden.begin(), o.orden.end(), [&o](int a, int b) { return o.Antes(a, b); });
        return ordenes_.emplace(n, std::move(o)).first->second;
    }

    // A write of the file that failed: the file and the cause (from errno) to the caller.
    [[noreturn]] void NoSeEscribe() const
    {
        const char *causa = archivos::TextoFalloEscritura(archivos::CausaEscritura(errno));
        throw ErrorBaseDatos("No se puede escribir " + texto::Utf8ACp1252(ruta) + ": " + causa);
    }

    // The changes: `autor` is the cursor that makes it (null for none), which places its own
    // current row afterwards.
    int Anadir(const std::string &fila, const TTabla *autor)
    {
        int r = static_cast<int>(filas.size());
        if (!archivo_.AnadirRegistro(est, r, fila)) NoSeEscribe();
        filas.push_back(fila);
        for (auto &[n, o] : ordenes_) {
            o.claves.push_back(ClaveDe(o, fila));
            Insertar(o, r);
        }
        ++version;
        Anunciar(TCambioAlmacen::Insertada, r, autor);
        return r;
    }

    void Cambiar(int r, const std::string &fila, const TTabla *autor)
    {
        if (!archivo_.EscribirRegistro(est, r, fila)) NoSeEscribe();
        for (auto &[n, o] : ordenes_) {
            Quitar(o, r);
            o.claves[static_cast<size_t>(r)] = ClaveDe(o, fila);
            Insertar(o, r);
        }
        filas[static_cast<size_t>(r)] = fila;
        ++version;
        Anunciar(TCambioAlmacen::Cambiada, r, autor);
    }

    void Borrar(int r, const TTabla *autor)
    {
        std::string fila = filas[static_cast<size_t>(r)];
        fila[0] = '*';
        if (!archivo_.EscribirRegistro(est, r, fila)) NoSeEscribe();
        for (auto &[n, o] : ordenes_) Quitar(o, r);
        filas[static_cast<size_t>(r)] = fila;
        ++version;
        Anunciar(TCambioAlmacen::Borrada, r, autor);
    }

    void Vaciar(const TTabla *autor)
    {
        archivo_.Cerrar();
        std::string error;
        if (!dbf::EscribirArchivo(ruta, est, {}, error)) throw ErrorBaseDatos(error);
        filas.clear();
        for (auto &[n, o] : ordenes_) {
            o.claves.clear();
            o.orden.clear();
        }
        generacion = tablas::NuevaGeneracion();
        ++version;
        Anunciar(TCambioAlmacen::Vaciada, -1, autor);
    }

    void Vaciar_buffers() { archivo_.Vaciar(); }

private:
    // Tells every cursor open on the store; a cursor that a handler closes meanwhile is skipped.
    void Anunciar(TCambioAlmacen cambio, int registro, const TTabla *autor);

    DefIndice Definicion(const std::string &nombre) const
    {
        if (nombre.empty()) return DefIndice{};
        for (const DefIndice &d : indices)
            if (tablas::MayusculasAscii(d.nombre) == tablas::MayusculasAscii(nombre)) return d;
        if (tablas::BuscarCampoFisico(est, nombre) >= 0) return DefIndice{nombre, nombre, false, false};
        throw ErrorBaseDatos("\xCDndice no encontrado: " + nombre + " (" + texto::Utf8ACp1252(ruta) + ")");
    }
    static void Insertar(OrdenIndice &o, int r)
    {
        auto it = std::lower_bound(o.orden.begin(), o.orden.end(), r,
                                   [&o](int a, int b) { return o.Antes(a, b); });
        o.orden.insert(it, r);
    }
    static void Quitar(OrdenIndice &o, int r)
    {
        auto it = std::lower_bound(o.orden.begin(), o.orden.end(), r,
                                   [&o](int a, int b) { return o.Antes(a, b); });
        if (it != o.orden.end() && *it == r) o.orden.erase(it);
    }

    std::map<std::string, OrdenIndice> ordenes_;
    dbf::ArchivoAbierto archivo_;
};
