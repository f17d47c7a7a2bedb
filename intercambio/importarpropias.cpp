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

void CopiarEntero(TTabla &o, TTabla &d, const char *campo, int siCero)
{
    const int v = o.FieldByName(campo)->AsInteger();
    d.FieldByName(campo)->SetAsInteger(v == 0 ? siCero : v);
}

// The week marks and the condition macro; an empty CUAD field gets free marks.
void CopiarMarcas(TTabla &o, TTabla &d)
{
    Copiar(o, d, {campo::PREF, campo::CUAD1, campo::CUAD2});
    for (const char *c : {campo::CUAD1, campo::CUAD2})
        if (d.FieldByName(c)->AsString().empty()) d.FieldByName(c)->SetAsString(CuadroLibre());
}

// A value the source gives: the field present and not blank. The tables the export writes carry
// every field of the working tables; older ones lack some, which then take a new record's value.
bool Dado(TTabla &o, const char *campo)
{
    TCampo *c = o.FindField(campo);
    return c && c->AsString().find_first_not_of(' ') != std::string::npos;
}

void CopiarODefecto(TTabla &o, TTabla &d, const char *campo, const std::string &defecto)
{
    d.FieldByName(campo)->SetAsString(Dado(o, campo) ? o.FieldByName(campo)->AsString() : defecto);
}

// NHORAS: whole hours, at least 1; hours written with a half ('\xBD') are kept as written.
std::string Horas(TCampo &c)
{
    const std::string t = c.AsString();
    if (c.DataType() == ftString && !t.empty() && t.back() == '\xBD') return t;
    const double h = std::trunc(c.AsFloat());
    return std::to_string(h < 1 ? 1 : static_cast<int>(h));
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
        d.FieldByName(campo::NHORAS)->SetAsString(Horas(*o.FieldByName(campo::NHORAS)));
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
