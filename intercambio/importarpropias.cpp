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
        if (o.FindField(campo::NCONFLEX)) Copiar(o, d, {campo::NCONFLEX});
        d.FieldByName(campo::NALUM)->SetAsString("0");
        d.FieldByName(campo::NHORAS)->SetAsString(Horas(*o.FieldByName(campo::NHORAS)));
        for (const char *c : {campo::SESI, campo::SESICON})
            d.FieldByName(c)->SetAsString(o.FieldByName(c)->AsString().substr(0, 14));
    });
    CopiarFilas(carpetaImport, "NOMASG", "Nomasg.dbf", 1, [](TTabla &o, TTabla &d, int k) {
        Copiar(o, d, {campo::NOMBRE, campo::ABREV, campo::ABREV8});
        d.FieldByName(campo::COLORFONDO)->SetAsString(std::to_string(ColorConex(k)));
        d.FieldByName(campo::COLORFUENT)->SetAsString("0");
        d.FieldByName(campo::ESTILOFOND)->SetAsInteger(5);
        d.FieldByName(campo::POND)->SetAsInteger(1);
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
