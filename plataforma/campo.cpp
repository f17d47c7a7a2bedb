/*
 * Gives one field of a TTabla its typed reads and writes. Reads decode the field at its file
 * position (fisico_) in the table's current row through the dbf helpers, an empty row reading as
 * 0, false or null. Every write converts to the field's own type first, then goes through
 * Escribir, which checks the table is being edited, lets a lambda set the bytes in the table's
 * buffer_ and, outside dsSetKey, reports the field through CampoEscrito.
 */
#include "plataforma/campo.h"

#include "plataforma/almacen_tabla.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace tablas;

TFieldType TCampo::DataType() const
{
    // Numeric per EsNumero, 'L' logical, every other dBASE type handled as text.
    if (EsNumero(def_)) return ftFloat;
    if (def_.tipo == 'L') return ftBoolean;
    return ftString;
}

std::string TCampo::Titulo() const
{
    std::string t = DisplayLabel.empty() ? FieldName() : DisplayLabel;
    std::replace(t.begin(), t.end(), '~', ' ');
    return t;
}

int TCampo::Size() const { return DataType() == ftString ? def_.tamano : 0; }

int TCampo::DataSize() const
{
    switch (DataType()) {
    case ftFloat: return 8;
    case ftBoolean: return 2;
    default: return def_.tamano + 1;
    }
}

std::string TCampo::AsString() const
{
    return TextoValor(tabla_->Estructura(), fisico_, tabla_->RegistroActual());
}

double TCampo::AsFloat() const
{
    std::string_view fila = tabla_->RegistroActual();
    if (fila.empty()) return 0;
    const dbf::Estructura &e = tabla_->Estructura();
    double v = 0;
    // A numeric value LeerNumero cannot read counts as 0, not as an error.
    if (EsNumero(def_)) return dbf::LeerNumero(e, fisico_, fila, v) ? v : 0;
    if (def_.tipo == 'L') return AsBoolean() ? 1 : 0;
    std::string t = SinBlancos(dbf::LeerTexto(e, fisico_, fila));
    if (t.empty()) return 0;
    // The text is trimmed before parsing, so " 12 " gives 12 and a blank text 0; anything else
    // TextoANumero rejects throws.
    if (!TextoANumero(t, v)) throw ErrorBaseDatos("'" + t + "' no es un n\xFAmero v\xE1lido");
    return v;
}

int TCampo::AsInteger() const
{
    if (DataType() == ftString) {
        std::string t = SinBlancos(AsString());
        if (t.empty()) return 0;
        char *fin = nullptr;
        // Base 10, and the whole trimmed text must be used: "12.5" stops at the dot and throws, as
        // does a value outside int.
        long v = std::strtol(t.c_str(), &fin, 10);
        if (fin != t.c_str() + t.size() || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max())
            throw ErrorBaseDatos("'" + t + "' no es un valor entero v\xE1lido");
        return static_cast<int>(v);
    }
    // nearbyint rounds in the current rounding mode, by default to even (2.5 gives 2), and the
    // clamp turns 3e9 into INT_MAX before the cast.
    double v = std::nearbyint(AsFloat());
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

bool TCampo::AsBoolean() const
{
    std::string_view fila = tabla_->RegistroActual();
    if (fila.empty()) return false;
    const dbf::Estructura &e = tabla_->Estructura();
    if (def_.tipo == 'L') {
        bool b = false;
        return dbf::LeerLogico(e, fisico_, fila, b) && b;
    }
    if (EsNumero(def_)) return AsFloat() != 0;
    std::string t = dbf::LeerTexto(e, fisico_, fila);
    // Text is true only when its first character is T, t, Y or y.
    return !t.empty() && std::strchr("TtYy", t[0]) != nullptr;
}

bool TCampo::IsNull() const
{
    std::string_view fila = tabla_->RegistroActual();
    if (fila.empty()) return true;
    const dbf::Estructura &e = tabla_->Estructura();
    double v;
    bool b;
    if (EsNumero(def_)) return !dbf::LeerNumero(e, fisico_, fila, v);
    if (def_.tipo == 'L') return !dbf::LeerLogico(e, fisico_, fila, b);
    // Each type is null by its own test: a number or logical its reader rejects, a text that comes
    // back empty.
    return dbf::LeerTexto(e, fisico_, fila).empty();
}

void TCampo::Escribir(const std::function<bool(const dbf::Estructura &, std::string &)> &poner,
                      std::string_view mostrado)
{
    TTabla &t = *tabla_;
    if (t.estado_ != dsEdit && t.estado_ != dsInsert && t.estado_ != dsSetKey)
        throw ErrorBaseDatos("La tabla no est\xE1 en edici\xF3n: " + texto::Utf8ACp1252(t.nombre_) + "." + def_.nombre);
    // poner returns false when the value does not fit; mostrado is used only for this message.
    if (!poner(t.Estructura(), t.buffer_))
        throw ErrorBaseDatos("'" + std::string(mostrado) + "' no cabe en el campo " + def_.nombre);
    // In dsSetKey the value lands in the buffer only, and CampoEscrito is not called.
    if (t.estado_ == dsSetKey) return;
    t.CampoEscrito(this);
}

void TCampo::SetAsString(std::string_view v)
{
    int f = fisico_;
    if (EsNumero(def_)) {
        if (SinBlancos(v).empty()) return Clear();
        double x;
        if (!TextoANumero(v, x)) throw ErrorBaseDatos("'" + std::string(v) + "' no es un n\xFAmero v\xE1lido");
        return SetAsFloat(x);
    }
    if (def_.tipo == 'L') {
        std::string t = SinBlancos(v);
        if (t.empty()) return Clear();
        // Only the first character decides: "yes" sets true, "no" false, "x" throws.
        if (std::strchr("TtYy", t[0])) return SetAsBoolean(true);
        if (std::strchr("FfNn", t[0])) return SetAsBoolean(false);
        throw ErrorBaseDatos("'" + t + "' no es un valor l\xF3gico v\xE1lido");
    }
    Escribir([f, v](const dbf::Estructura &e, std::string &r) { dbf::PonerTexto(e, f, r, v); return true; }, v);
}

void TCampo::SetAsFloat(double v)
{
    // A text field stores FormatoNumero's text and a logical field true for any nonzero value, so
    // these calls end in SetAsString or SetAsBoolean.
    if (DataType() == ftString) return SetAsString(FormatoNumero(v));
    if (DataType() == ftBoolean) return SetAsBoolean(v != 0);
    int f = fisico_;
    Escribir([f, v](const dbf::Estructura &e, std::string &r) { return dbf::PonerNumero(e, f, r, v); },
             FormatoNumero(v));
}

void TCampo::SetAsInteger(int v) { SetAsFloat(v); }

void TCampo::SetAsBoolean(bool v)
{
    if (DataType() == ftString) return SetAsString(v ? "T" : "F");
    if (DataType() == ftFloat) return SetAsFloat(v ? 1 : 0);
    int f = fisico_;
    Escribir([f, v](const dbf::Estructura &e, std::string &r) { dbf::PonerLogico(e, f, r, v); return true; },
             v ? "True" : "False");
}

void TCampo::Clear()
{
    int f = fisico_;
    Escribir([f](const dbf::Estructura &e, std::string &r) { dbf::PonerNulo(e, f, r); return true; }, "");
}
