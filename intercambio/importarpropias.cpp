// The import from the program's own tables in the folder Import.
#include "intercambio/importacion.h"

#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <cmath>
#include <initializer_list>

using namespace intercambio;

namespace {

void Copiar(TTabla &o, TTabla &d, std::initializer_list<const char *> campos)
{
    for (const char *c : campos) d.FieldByName(c)->SetAsString(o.FieldByName(c)->AsString());
}

// A value the source gives: the field present and not blank. The tables the export writes carry
// every field of the working tables; older ones lack some, which then take a new record's value.
// A value given is kept as it is, 0 included: only a missing one takes the default.
bool Dado(TTabla &o, const char *campo)
{
    TCampo *c = o.FindField(campo);
    return c && c->AsString().find_first_not_of(' ') != std::string::npos;
}

// A whole number as the source gives it, or the default when it gives none.
void CopiarEntero(TTabla &o, TTabla &d, const char *campo, int defecto)
{
    d.FieldByName(campo)->SetAsInteger(Dado(o, campo) ? o.FieldByName(campo)->AsInteger() : defecto);
}

// The week marks and the condition macro; CUAD fields the source does not give get free marks.
void CopiarMarcas(TTabla &o, TTabla &d)
{
    Copiar(o, d, {campo::PREF});
    for (const char *c : {campo::CUAD1, campo::CUAD2})
        d.FieldByName(c)->SetAsString(Dado(o, c) ? o.FieldByName(c)->AsString() : CuadroLibre());
}

void CopiarODefecto(TTabla &o, TTabla &d, const char *campo, const std::string &defecto)
{
    d.FieldByName(campo)->SetAsString(Dado(o, campo) ? o.FieldByName(campo)->AsString() : defecto);
}

// NHORAS: whole hours as given (a line of 0 hours stays so, for the checks to report), 1 when
// the source gives none; hours written with a half ('\xBD') are kept as written.
std::string Horas(TTabla &o)
{
    if (!Dado(o, campo::NHORAS)) return "1";
    TCampo &c = *o.FieldByName(campo::NHORAS);
    const std::string t = c.AsString();
    if (c.DataType() == ftString && t.back() == '\xBD') return t;
    return std::to_string(static_cast<int>(std::trunc(c.AsFloat())));
}

} // namespace

void ImportarPropias(const std::string &carpetaImport)
{
    CopiarFilas(carpetaImport, "ASIG", "asig.dbf", 1, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d,
               {campo::ASIG, campo::PROF, campo::GRUP, campo::AULA, campo::TIPO, campo::NCON,
                campo::EDIFICIO, campo::PREF});
        for (const char *c : {campo::NCONFLEX, campo::ACTIV, campo::NIVELCON})
            if (o.FindField(c)) Copiar(o, d, {c});
        CopiarODefecto(o, d, campo::NALUM, "0");
        d.FieldByName(campo::NHORAS)->SetAsString(Horas(o));
        // The patterns whole, as wide as the working fields hold them.
        Copiar(o, d, {campo::SESI, campo::SESICON});
    });
    CopiarFilas(carpetaImport, "NOMASG", "Nomasg.dbf", 1, [](TTabla &o, TTabla &d, int k) {
        Copiar(o, d, {campo::NOMBRE, campo::ABREV, campo::ABREV8});
        CopiarODefecto(o, d, campo::COLORFONDO, std::to_string(ColorConex(k)));
        CopiarODefecto(o, d, campo::COLORFUENT, "0");
        CopiarODefecto(o, d, campo::ESTILOFOND, "5");
        CopiarODefecto(o, d, campo::POND, "1");
        if (o.FindField(campo::ACTIV)) Copiar(o, d, {campo::ACTIV});
    });
    CopiarFilas(carpetaImport, "GRUP", "grup.DBF", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
        d.FieldByName(campo::MAXALUM)->SetAsInteger(o.FieldByName(campo::MAXALUM)->AsInteger());
        if (o.FindField(campo::DESCRIP)) Copiar(o, d, {campo::DESCRIP});
        CopiarMarcas(o, d);
    });
    CopiarFilas(carpetaImport, "prof", "prof.dbf", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {campo::ABREV, campo::NOMBRE, campo::DEPART});
        CopiarEntero(o, d, campo::MAXHDIA, 5);
        CopiarEntero(o, d, campo::MINHDIA, 2);
        CopiarMarcas(o, d);
    });
    CopiarFilas(carpetaImport, "aula", "aula.DBF", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {campo::ABREV, campo::NOMBRE, campo::EDIFICIO});
        d.FieldByName(campo::MAXALUM)->SetAsInteger(o.FieldByName(campo::MAXALUM)->AsInteger());
        CopiarMarcas(o, d);
    });
}
