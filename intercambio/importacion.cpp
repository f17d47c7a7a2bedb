#include "intercambio/importacion.h"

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
    std::memset(campo, 0, N);
    std::memcpy(campo, v.data(), std::min(v.size(), N - 1));
}

// The whole-number reading of DIA and HORA: -1 when the text is not a whole number.
int Entero(TTabla &t, const char *campo)
{
    try {
        return t.FieldByName(campo)->AsInteger();
    } catch (const ErrorBaseDatos &) {
        return -1;
    }
}

} // namespace

void ImportarCatalogos(const std::string &carpeta)
{
    CopiarFilas(carpeta, "AsigNomt", "Nomasg.dbf", 1, [](TTabla &o, TTabla &d, int k) {
        Poner(d, "NOMBRE", Leer(o, "NOMBRE"));
        Poner(d, "ABREV", Leer(o, "COD"));
        Poner(d, "ABREV8", Leer(o, "CODLARGO"));
        Poner(d, "COLORFONDO", std::to_string(ColorConex(k)));
        Poner(d, "COLORFUENT", "0");
        Poner(d, "ESTILOFOND", 5);
        Poner(d, "POND", 1);
        TCampo *tarea = o.FindField("ESTAREA");
        Poner(d, "ACTIV", tarea && tarea->AsBoolean() ? 1 : 0);
    });
    CopiarFilas(carpeta, "GRUPOST", "grup.DBF", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"}) Poner(d, c, Leer(o, c));
        Poner(d, "DESCRIP", TextoSiHay(o, "DESCRIP"));
        Poner(d, "MAXALUM", 0);
        Poner(d, "CUAD1", CuadroLibre());
        Poner(d, "CUAD2", CuadroLibre());
    });
    CopiarFilas(carpeta, "proft", "prof.dbf", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {"ABREV", "NOMBRE", "DEPART"}) Poner(d, c, Leer(o, c));
        Poner(d, "MAXHDIA", 5);
        Poner(d, "MINHDIA", 2);
        Poner(d, "CUAD1", CuadroLibre());
        Poner(d, "CUAD2", CuadroLibre());
    });
    CopiarFilas(carpeta, "AULAT", "aula.DBF", 10, [](TTabla &o, TTabla &d, int) {
        for (const char *c : {"ABREV", "NOMBRE", "EDIFICIO"}) Poner(d, c, Leer(o, c));
        Poner(d, "MAXALUM", 0);
        Poner(d, "CUAD1", CuadroLibre());
        Poner(d, "CUAD2", CuadroLibre());
    });
}

void ImportarAsigt(const std::string &carpeta)
{
    CopiarFilas(carpeta, "ASIGT", "asig.dbf", 1, [](TTabla &o, TTabla &d, int) {
        Poner(d, "ASIG", Leer(o, "CASIG"));
        Poner(d, "PROF", Leer(o, "CPROF"));
        Poner(d, "GRUP", Leer(o, "CGRUP"));
        Poner(d, "AULA", Leer(o, "CAULA"));
        Poner(d, "ACTIV", TextoSiHay(o, "CTAREA"));
        Poner(d, "NALUM", "0");
        const double horas = std::trunc(o.FieldByName("HORAS")->AsFloat());
        Poner(d, "NHORAS", horas < 1 ? 1 : static_cast<int>(horas));
        Poner(d, "SESI", Leer(o, "SESIONES").substr(0, 14));
    });
}

void ImportarDiasHoras(const std::string &carpeta)
{
    if (!ExisteTabla(carpeta, "DIASHORAST")) return;
    TTabla t;
    AbrirTabla(t, carpeta, "DIASHORAST");
    const int paso = UsarMediasHoras ? 1 : 2;
    const bool hayTextoHora = t.FindField("TEXTOHOR") != nullptr;
    for (t.First(); !t.Eof(); t.Next()) {
        for (int i = 1; i <= 7; ++i) {
            if (Leer(t, "DIA").empty()) continue;
            // A day that is not a number hands the rest of this row's reading to the next row
            // (at the last row, to the same row).
            if (Entero(t, "DIA") < 0) {
                t.Next();
                if (t.Eof()) t.Last();
                continue;
            }
            if (Entero(t, "DIA") == i && !Leer(t, "TEXTODIA").empty())
                PonerTexto(NombresDias[i - 1], Leer(t, "TEXTODIA"));
        }
        const int hora = Entero(t, "HORA");
        for (int p = 0; p < 2 * NumHoras && p < NumFilasHoras; p += paso) {
            if (hora <= 0 || hora != p / paso + 1) continue;
            TFilaHora &f = FilasHoras[p];
            if (hayTextoHora && !Leer(t, "TEXTOHOR").empty()) PonerTexto(f.Texto, Leer(t, "TEXTOHOR"));
            if (!Leer(t, "HORADESDE").empty()) PonerTexto(f.Inicio, Leer(t, "HORADESDE"));
            if (!Leer(t, "MINUTOS").empty()) PonerTexto(f.Minutos, Leer(t, "MINUTOS"));
        }
    }
}
