/*
 * Checks outside tables before an import writes anything. ComprobarTabla opens the table and
 * resolves each requirement's field once. A missing required field, or a field too narrow for
 * connection numbers, is a whole-table fault. It then walks the rows, testing every read value
 * with ComprobarValor and returning at the first refusal. ComprobarCapacidad and NoCabe report
 * tables with more rows than fit. TextoFallo turns any fault into the user's message.
 */
#include "principal/revisiontablas.h"

#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <cmath>
#include <limits>

namespace revision {

namespace {

// The largest whole part that three characters hold.
constexpr int MaxHoras = 999;

// The reason a value is refused, "" when it is good.
std::string ComprobarValor(const TCampo &c, const Requisito &r)
{
    // A value that does not convert throws ErrorBaseDatos from the field's reader; the catch below
    // turns that into "not a number" for every class.
    try {
        switch (r.clase) {
        case Clase::Texto:
            // The width counts the bytes of the string as read; 0 sets no limit.
            if (r.ancho > 0 && c.AsString().size() > static_cast<size_t>(r.ancho))
                return FormatearMensaje("SImportarTextoLargo", "el texto tiene m\xE1s de %d caracteres", r.ancho);
            return {};
        case Clase::Horas:
        case Clase::HorasCurso: {
            const double h = c.AsFloat();
            // Only the whole part is tested, so 999.9 passes and 1000 fails; plain Horas may be
            // negative, HorasCurso not.
            if (!std::isfinite(h) || std::trunc(h) > MaxHoras || (r.clase == Clase::HorasCurso && h < 0))
                return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
            return {};
        }
        case Clase::HorasPropias: {
            const std::string t = c.AsString();
            // A text ending in the half sign may have at most two digits before it: "12" plus the
            // half passes, while "123" or "1a" plus the half fail.
            if (c.DataType() == ftString && !t.empty() && t.back() == '\xBD') {
                const std::string entero = t.substr(0, t.size() - 1);
                if (entero.size() > 2 || entero.find_first_not_of("0123456789") != std::string::npos)
                    return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
                return {};
            }
            // Any other value, including a text without the half sign, must convert as a number.
            const double h = c.AsFloat();
            if (!std::isfinite(h) || std::trunc(h) > MaxHoras)
                return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
            return {};
        }
        case Clase::Entero: {
            const int v = c.AsInteger();
            // The range of a signed 16-bit field, -32768 to 32767.
            if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
                return Motivo("SImportarEnteroFuera", "el n\xFAmero no cabe en el campo");
            return {};
        }
        case Clase::Marcas:
            // Each character must be one of the listed marks; an empty value passes.
            if (c.AsString().find_first_not_of(".pxzoad") != std::string::npos)
                return Motivo("SImportarMarcas", "s\xF3lo puede tener las marcas . p x z o a d");
            return {};
        // Only its field's capacity matters, and CabeConexion checks that once per table.
        case Clase::NumeroConex: return {};
        }
    } catch (const ErrorBaseDatos &) {
        return Motivo("SImportarNoNumero", "no es un n\xFAmero");
    }
    // Reached only for a class that the switch does not list.
    return {};
}

// A field the import writes connection numbers into must hold three digits.
bool CabeConexion(const TCampo &c)
{
    const dbf::DefCampo &d = c.Definicion();
    // A text field needs a width of at least three characters.
    if (c.DataType() == ftString) return c.Size() >= 3;
    // A numeric dBase field keeps its width less the decimals and their point for the whole part:
    // N 5,2 leaves 2, too few, while N 4,0 leaves 4.
    if (d.tipo == 'N' || d.tipo == 'F') return d.tamano - (d.decimales ? d.decimales + 1 : 0) >= 3;
    // Any other field passes only when it reads as floating point.
    return c.DataType() == ftFloat;
}

bool LeeValores(const Requisito &r)
{
    // NumeroConex and an unbounded Texto have nothing to test per row, so they are left out of the
    // row loop.
    return r.clase != Clase::NumeroConex && (r.clase != Clase::Texto || r.ancho > 0);
}

} // namespace

std::string Motivo(const char *clave, const char *defecto) { return TextoMensaje(clave, defecto); }

FalloImportacion Fallo(const char *tabla, int fila, const std::string &campo, std::string motivo)
{
    return {tabla, fila, campo, std::move(motivo)};
}

FalloImportacion ComprobarTabla(const std::string &carpeta, const char *nombre,
                                const std::vector<Requisito> &requisitos,
                                const std::function<void(TTabla &)> &porFila)
{
    TTabla t;
    try {
        t.SetDatabaseName(carpeta);
        t.SetTableName(nombre);
        t.Open();
    } catch (const ErrorBaseDatos &e) {
        // An open failure is a whole-table fault with the database error's text as the reason.
        return Fallo(nombre, 0, "", e.what());
    }
    std::vector<std::pair<const TCampo *, const Requisito *>> aComprobar;
    for (const Requisito &r : requisitos) {
        const TCampo *c = t.FindField(r.campo);
        if (!c) {
            if (r.obligatorio)
                return Fallo(nombre, 0, r.campo, Motivo("SImportarFaltaCampo", "falta el campo"));
            continue;
        }
        if (r.clase == Clase::NumeroConex && !CabeConexion(*c))
            return Fallo(nombre, 0, r.campo,
                         Motivo("SImportarCampoConex", "no puede guardar n\xFAmeros de conexi\xF3n de tres cifras"));
        // The pairs point into t's fields and into requisitos, so both must outlive the row loop.
        if (LeeValores(r)) aComprobar.push_back({c, &r});
    }
    int fila = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        // Rows count from 1, so that fila 0 stays free for whole-table faults.
        ++fila;
        for (const auto &[c, r] : aComprobar) {
            std::string motivo = ComprobarValor(*c, *r);
            if (!motivo.empty()) return Fallo(nombre, fila, c->FieldName(), std::move(motivo));
        }
        // porFila sees the table on this row only after every tested value of the row passed.
        if (porFila) porFila(t);
    }
    // An empty result: Hay() is false.
    return {};
}

FalloImportacion NoCabe(const char *tabla, std::string motivo)
{
    FalloImportacion f{tabla, 0, "", std::move(motivo)};
    // noCabe selects the "table too large" message in TextoFallo.
    f.noCabe = true;
    return f;
}

FalloImportacion ComprobarCapacidad(const char *tabla, int filas, int capacidad, const std::string &que)
{
    // With 120 rows and a capacity of 100 this is a fault; 100 rows fit.
    if (filas <= capacidad) return {};
    return NoCabe(tabla, FormatearMensaje("SImportarNoCaben", "tiene %d filas y s\xF3lo caben %d %s", filas,
                                          capacidad, que));
}

} // namespace revision

std::string TextoFallo(const FalloImportacion &f)
{
    // The table name goes from UTF-8 to cp1252 so it matches the reason and the message.
    const std::string tabla = texto::Utf8ACp1252(f.tabla);
    // The message is chosen in this order: noCabe, then a whole-table fault with no field, then a
    // field fault at row 0, then a row's value.
    if (f.noCabe)
        return FormatearMensaje("SImportarTablaGrande", "Tabla %s: %s. No se ha importado nada.", tabla, f.motivo);
    if (f.fila == 0 && f.campo.empty())
        return FormatearMensaje("SImportarTablaMal", "No se puede leer la tabla %s: %s. No se ha importado nada.",
                                tabla, f.motivo);
    if (f.fila == 0)
        return FormatearMensaje("SImportarCampoMal", "Tabla %s, campo %s: %s. No se ha importado nada.",
                                tabla, f.campo, f.motivo);
    return FormatearMensaje("SImportarValorMal", "Tabla %s, fila %d, campo %s: %s. No se ha importado nada.",
                            tabla, f.fila, f.campo, f.motivo);
}
