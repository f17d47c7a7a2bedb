// The import from the program's own tables in the folder Import.
#include "intercambio/importacion.h"

#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "plataforma/tabla.h"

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
    Copiar(o, d, {"PREF", "CUAD1", "CUAD2"});
    for (const char *c : {"CUAD1", "CUAD2"})
        if (d.FieldByName(c)->AsString().empty()) d.FieldByName(c)->SetAsString(CuadroLibre());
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
        Copiar(o, d, {"ASIG", "PROF", "GRUP", "AULA", "TIPO", "NCON", "EDIFICIO", "PREF"});
        if (o.FindField("NCONFLEX")) Copiar(o, d, {"NCONFLEX"});
        d.FieldByName("NALUM")->SetAsString("0");
        d.FieldByName("NHORAS")->SetAsString(Horas(*o.FieldByName("NHORAS")));
        for (const char *c : {"SESI", "SESICON"})
            d.FieldByName(c)->SetAsString(o.FieldByName(c)->AsString().substr(0, 14));
    });
    CopiarFilas(carpetaImport, "NOMASG", "Nomasg.dbf", 1, [](TTabla &o, TTabla &d, int k) {
        Copiar(o, d, {"NOMBRE", "ABREV", "ABREV8"});
        d.FieldByName("COLORFONDO")->SetAsString(std::to_string(ColorConex(k)));
        d.FieldByName("COLORFUENT")->SetAsString("0");
        d.FieldByName("ESTILOFOND")->SetAsInteger(5);
        d.FieldByName("POND")->SetAsInteger(1);
    });
    CopiarFilas(carpetaImport, "GRUP", "grup.DBF", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"});
        d.FieldByName("MAXALUM")->SetAsInteger(o.FieldByName("MAXALUM")->AsInteger());
        if (o.FindField("DESCRIP")) Copiar(o, d, {"DESCRIP"});
        CopiarMarcas(o, d);
    });
    CopiarFilas(carpetaImport, "prof", "prof.dbf", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {"ABREV", "NOMBRE", "DEPART"});
        CopiarEntero(o, d, "MAXHDIA", 5);
        CopiarEntero(o, d, "MINHDIA", 2);
        CopiarMarcas(o, d);
    });
    CopiarFilas(carpetaImport, "aula", "aula.DBF", 10, [](TTabla &o, TTabla &d, int) {
        Copiar(o, d, {"ABREV", "NOMBRE", "EDIFICIO"});
        d.FieldByName("MAXALUM")->SetAsInteger(o.FieldByName("MAXALUM")->AsInteger());
        CopiarMarcas(o, d);
    });
}
