/*
 * Copies rows from tables in a folder into the working tables: the subject, group, teacher and
 * room catalogues, then the subject assignments, then the day and hour names. Each row copy calls
 * CopiarFilas with two table names, a number and a lambda that fills the destination row d from
 * the source row o. Fields with no source get fixed defaults, such as empty timetables from
 * CuadroLibre. Day and hour texts are written straight into the settings arrays NombresDias and
 * FilasHoras rather than into a table.
 */
#include "intercambio/importacion.h"

#include "intercambio/campos.h"
#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace intercambio;

namespace {

void Poner(TTabla &t, const char *campo, const std::string &v) { t.FieldByName(campo)->SetAsString(v); }
void Poner(TTabla &t, const char *campo, int v) { t.FieldByName(campo)->SetAsInteger(v); }
std::string Leer(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }

// A text cut to a fixed field of the settings.
template <std::size_t N> void PonerTexto(char (&campo)[N], const std::string &v)
{
    // Zero-filling first means the copy, at most N-1 bytes, always ends in a terminator; longer
    // text is cut.
    std::memset(campo, 0, N);
    std::memcpy(campo, v.data(), std::min(v.size(), N - 1));
}

// The whole-number reading of DIA and HORA: -1 when the text is not a whole number.
int Entero(TTabla &t, const char *campo)
{
    // A text that is not a whole number makes AsInteger throw ErrorBaseDatos, which is turned into
    // -1, so callers test for < 0 or <= 0.
    try {
        return t.FieldByName(campo)->AsInteger();
    } catch (const ErrorBaseDatos &) {
        return -1;
    }
}

} // namespace

void ImportarCatalogos(const std::string &carpeta)
{
    // The lambda's third argument k picks the background colour through ColorConex; the font
    // colour is 0 and the fill style 5.
    CopiarFilas(carpeta, "AsigNomt", "Nomasg.dbf", 1, [](TTabla &o, TTabla &d, int k) {
        Poner(d, campo::NOMBRE, Leer(o, campo::NOMBRE));
        Poner(d, campo::ABREV, Leer(o, campo::COD));
        Poner(d, campo::ABREV8, Leer(o, campo::CODLARGO));
        Poner(d, campo::COLORFONDO, std::to_string(ColorConex(k)));
        Poner(d, campo::COLORFUENT, "0");
        Poner(d, campo::ESTILOFOND, 5);
        Poner(d, campo::POND, 1);
        // ESTAREA may be missing from the source table; a missing field gives ACTIV 0, the same as
        // false.
        TCampo *tarea = o.FindField(campo::ESTAREA);
        Poner(d, campo::ACTIV, tarea && tarea->AsBoolean() ? 1 : 0);
    });
    CopiarFilas(carpeta, "GRUPOST", "grup.DBF", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO})
            Poner(d, c, Leer(o, c));
        Poner(d, campo::DESCRIP, TextoSiHay(o, campo::DESCRIP));
        Poner(d, campo::MAXALUM, 0);
        Poner(d, campo::CUAD1, CuadroLibre());
        Poner(d, campo::CUAD2, CuadroLibre());
    });
    CopiarFilas(carpeta, "proft", "prof.dbf", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {campo::ABREV, campo::NOMBRE, campo::DEPART}) Poner(d, c, Leer(o, c));
        Poner(d, campo::MAXHDIA, 5);
        Poner(d, campo::MINHDIA, 2);
        Poner(d, campo::CUAD1, CuadroLibre());
        Poner(d, campo::CUAD2, CuadroLibre());
    });
    CopiarFilas(carpeta, "AULAT", "aula.DBF", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {campo::ABREV, campo::NOMBRE, campo::EDIFICIO}) Poner(d, c, Leer(o, c));
        Poner(d, campo::MAXALUM, 0);
        Poner(d, campo::CUAD1, CuadroLibre());
        Poner(d, campo::CUAD2, CuadroLibre());
    });
}

void ImportarAsigt(const std::string &carpeta)
{
    CopiarFilas(carpeta, "ASIGT", "asig.dbf", 1, [](TTabla &o, TTabla &d, int) {
        Poner(d, campo::ASIG, Leer(o, campo::CASIG));
        Poner(d, campo::PROF, Leer(o, campo::CPROF));
        Poner(d, campo::GRUP, Leer(o, campo::CGRUP));
        Poner(d, campo::AULA, Leer(o, campo::CAULA));
        Poner(d, campo::ACTIV, TextoSiHay(o, campo::CTAREA));
        Poner(d, campo::NALUM, "0");
        // Hours are truncated and raised to at least 1: 2.7 gives 2, and 0.5 or a negative value
        // gives 1.
        const double horas = std::trunc(o.FieldByName(campo::HORAS)->AsFloat());
        Poner(d, campo::NHORAS, horas < 1 ? 1 : static_cast<int>(horas));
        // Only the first 14 characters of the sessions text are kept.
        Poner(d, campo::SESI, Leer(o, campo::SESIONES).substr(0, 14));
    });
}

void ImportarDiasHoras(const std::string &carpeta)
{
    // Without a DIASHORAST table, the day and hour names are left as they are.
    if (!ExisteTabla(carpeta, "DIASHORAST")) return;
    TTabla t;
    AbrirTabla(t, carpeta, "DIASHORAST");
    // With half hours every hour row is visited (paso 1), otherwise every second one: HORA 3
    // matches p = 2 when paso is 1 and p = 4 when paso is 2, since 4/2+1 = 3.
    const int paso = UsarMediasHoras ? 1 : 2;
    // TEXTOHOR may be absent, so it is looked up once, before the loop.
    const bool hayTextoHora = t.FindField(campo::TEXTOHOR) != nullptr;
    for (t.First(); !t.Eof(); t.Next()) {
        // Each row is tried against days 1 to 7; the day whose number equals DIA takes its name
        // from TEXTODIA, unless that text is empty.
        for (int i = 1; i <= 7; ++i) {
            // An empty DIA skips this day and leaves the cursor where it is.
            if (Leer(t, campo::DIA).empty()) continue;
            // A day that is not a number hands the rest of this row's reading to the next row
            // (at the last row, to the same row).
            if (Entero(t, campo::DIA) < 0) {
                t.Next();
                if (t.Eof()) t.Last();
                continue;
            }
            if (Entero(t, campo::DIA) == i && !Leer(t, campo::TEXTODIA).empty())
                PonerTexto(NombresDias[i - 1], Leer(t, campo::TEXTODIA));
        }
        // HORA is read from whichever row the day loop left current, which may be a later row than
        // the one this pass began on.
        const int hora = Entero(t, campo::HORA);
        // p is kept below both 2*NumHoras and NumFilasHoras.
        for (int p = 0; p < 2 * NumHoras && p < NumFilasHoras; p += paso) {
            // A HORA of 0, or of -1 when it is not a number, matches no row.
            if (hora <= 0 || hora != p / paso + 1) continue;
            TFilaHora &f = FilasHoras[p];
            if (hayTextoHora && !Leer(t, campo::TEXTOHOR).empty())
                PonerTexto(f.Texto, Leer(t, campo::TEXTOHOR));
            if (!Leer(t, campo::HORADESDE).empty()) PonerTexto(f.Inicio, Leer(t, campo::HORADESDE));
            if (!Leer(t, campo::MINUTOS).empty()) PonerTexto(f.Minutos, Leer(t, campo::MINUTOS));
        }
    }
}
