#include "intercambio/tablasintercambio.h"

#include "intercambio/campos.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/esquema.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/tablastrabajo.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace intercambio {

bool ExisteTabla(const std::string &carpeta, const char *nombre)
{
    return archivos::Existe(archivos::Unir(carpeta, std::string(nombre) + ".DBF"));
}

void AbrirTabla(TTabla &t, const std::string &carpeta, const char *nombre)
{
    t.SetDatabaseName(carpeta);
    t.SetTableName(nombre);
    t.Open();
}

void AbrirTrabajoVacia(TTabla &t, const char *archivo)
{
    PrepararTabla(t, CarpetaTrabajo, *BuscarEsquema(archivo));
    if (!t.Exists()) t.CreateTable();
    t.EmptyTable();
    t.Open();
}

std::string TextoSiHay(TTabla &t, const char *campo)
{
    TCampo *c = t.FindField(campo);
    return c ? c->AsString() : std::string();
}

void CopiarFilas(const std::string &carpeta, const char *origen, const char *destino, int pasoN,
                 const std::function<void(TTabla &, TTabla &, int)> &fila)
{
    if (!ExisteTabla(carpeta, origen)) return;
    TTabla o, d;
    AbrirTabla(o, carpeta, origen);
    AbrirTrabajoVacia(d, destino);
    int k = 0;
    for (o.First(); !o.Eof(); o.Next(), ++k) {
        d.Append();
        d.FieldByName(campo::N)->SetAsInteger(pasoN * (k + 1));
        d.FieldByName(campo::ID)->SetAsInteger(k);
        fila(o, d, k);
        d.Post();
    }
}

std::string CuadroLibre() { return std::string(200, '.'); }

} // namespace intercambio

namespace {

using namespace intercambio;

// How the import reads a field, and so what the check asks of its values.
enum class Clase {
    Texto,         // any value reads as text
    Horas,         // a number whose whole part fits the three characters of NHORAS
    HorasCurso,    // the same, 0 or above: it is written as it stands
    HorasPropias,  // a number or whole hours followed by a half, '\xBD', fitting NHORAS
    Entero,        // a whole number for a 16-bit field
    Marcas,        // week marks
    NumeroConex,   // a field the import writes connection numbers up to 999 into
};

struct Requisito {
    const char *campo;
    Clase clase = Clase::Texto;
    bool obligatorio = true;
};

constexpr int MaxHoras = 999;

std::string Motivo(const char *clave, const char *defecto)
{
    return TextoMensaje(clave, defecto);
}

// The reason a value is refused, "" when it is good.
std::string ComprobarValor(const TCampo &c, Clase clase)
{
    try {
        switch (clase) {
        case Clase::Texto: return {};
        case Clase::Horas:
        case Clase::HorasCurso: {
            const double h = c.AsFloat();
            if (!std::isfinite(h) || std::trunc(h) > MaxHoras || (clase == Clase::HorasCurso && h < 0))
                return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
            return {};
        }
        case Clase::HorasPropias: {
            const std::string t = c.AsString();
            if (c.DataType() == ftString && !t.empty() && t.back() == '\xBD') {
                const std::string entero = t.substr(0, t.size() - 1);
                if (entero.size() > 2 || entero.find_first_not_of("0123456789") != std::string::npos)
                    return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
                return {};
            }
            const double h = c.AsFloat();
            if (!std::isfinite(h) || std::trunc(h) > MaxHoras)
                return Motivo("SImportarHorasFuera", "las horas deben estar entre 0 y 999");
            return {};
        }
        case Clase::Entero: {
            const int v = c.AsInteger();
            if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
                return Motivo("SImportarEnteroFuera", "el n\xFAmero no cabe en el campo");
            return {};
        }
        case Clase::Marcas:
            if (c.AsString().find_first_not_of(".pxzoad") != std::string::npos)
                return Motivo("SImportarMarcas", "s\xF3lo puede tener las marcas . p x z o a d");
            return {};
        case Clase::NumeroConex: return {};
        }
    } catch (const ErrorBaseDatos &) {
        return Motivo("SImportarNoNumero", "no es un n\xFAmero");
    }
    return {};
}

// A field the import writes connection numbers into must hold three digits.
bool CabeConexion(const TCampo &c)
{
    const dbf::DefCampo &d = c.Definicion();
    if (c.DataType() == ftString) return c.Size() >= 3;
    if (d.tipo == 'N' || d.tipo == 'F') return d.tamano - (d.decimales ? d.decimales + 1 : 0) >= 3;
    return c.DataType() == ftFloat;
}

FalloImportacion Fallo(const char *tabla, int fila, const std::string &campo, std::string motivo)
{
    return {tabla, fila, campo, std::move(motivo)};
}

// Checks one table: the required fields, then every value row by row. `porFila`, when given,
// sees every row after its values passed.
FalloImportacion ComprobarTabla(const std::string &carpeta, const char *nombre,
                                const std::vector<Requisito> &requisitos,
                                const std::function<void(TTabla &)> &porFila = {})
{
    TTabla t;
    try {
        AbrirTabla(t, carpeta, nombre);
    } catch (const ErrorBaseDatos &e) {
        return Fallo(nombre, 0, "", e.what());
    }
    std::vector<std::pair<const TCampo *, Clase>> aComprobar;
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
        if (r.clase != Clase::Texto && r.clase != Clase::NumeroConex) aComprobar.push_back({c, r.clase});
    }
    int fila = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        ++fila;
        for (const auto &[c, clase] : aComprobar) {
            std::string motivo = ComprobarValor(*c, clase);
            if (!motivo.empty()) return Fallo(nombre, fila, c->FieldName(), std::move(motivo));
        }
        if (porFila) porFila(t);
    }
    return {};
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

FalloImportacion ComprobarDiasHoras(const std::string &carpeta)
{
    bool diaValido = false, horaValida = false;
    FalloImportacion f = ComprobarTabla(carpeta, "DIASHORAST", {{campo::DIA}, {campo::HORA}}, [&](TTabla &t) {
        const int d = Entero(t, campo::DIA);
        diaValido = diaValido || (d >= 1 && d <= 7);
        horaValida = horaValida || Entero(t, campo::HORA) > 0;
    });
    if (f.Hay()) return f;
    // The texts of a day or an hour are read only when some row names one.
    std::vector<Requisito> condicionales;
    if (diaValido) condicionales.push_back({campo::TEXTODIA});
    if (horaValida) condicionales.insert(condicionales.end(), {{campo::HORADESDE}, {campo::MINUTOS}});
    return ComprobarTabla(carpeta, "DIASHORAST", condicionales);
}

using Lista = std::vector<std::pair<const char *, std::vector<Requisito>>>;

FalloImportacion ComprobarPresentes(const std::string &carpeta, const Lista &tablas)
{
    for (const auto &[nombre, requisitos] : tablas) {
        if (!ExisteTabla(carpeta, nombre)) continue;
        FalloImportacion f = ComprobarTabla(carpeta, nombre, requisitos);
        if (f.Hay()) return f;
    }
    return {};
}

const std::vector<Requisito> &RequisitosGrupost()
{
    static const std::vector<Requisito> r = {{campo::ABREV}, {campo::TURNO}, {campo::NIVEL},
                                             {campo::CURSO}, {campo::GRUPO}, {campo::DESCRIP, Clase::Texto, false}};
    return r;
}

const Lista &Catalogos()
{
    static const Lista l = {
        {"AsigNomt", {{campo::NOMBRE}, {campo::COD}, {campo::CODLARGO}, {campo::ESTAREA, Clase::Texto, false}}},
        {"GRUPOST", RequisitosGrupost()},
        {"proft", {{campo::ABREV}, {campo::NOMBRE}, {campo::DEPART}}},
        {"AULAT", {{campo::ABREV}, {campo::NOMBRE}, {campo::EDIFICIO}}},
    };
    return l;
}

} // namespace

std::string TextoFallo(const FalloImportacion &f)
{
    const std::string tabla = texto::Utf8ACp1252(f.tabla);
    if (f.fila == 0 && f.campo.empty())
        return FormatearMensaje("SImportarTablaMal", "No se puede leer la tabla %s: %s. No se ha importado nada.",
                                tabla, f.motivo);
    if (f.fila == 0)
        return FormatearMensaje("SImportarCampoMal", "Tabla %s, campo %s: %s. No se ha importado nada.",
                                tabla, f.campo, f.motivo);
    return FormatearMensaje("SImportarValorMal", "Tabla %s, fila %d, campo %s: %s. No se ha importado nada.",
                            tabla, f.fila, f.campo, f.motivo);
}

FalloImportacion ComprobarTablasGestion(const std::string &carpeta)
{
    FalloImportacion f = ComprobarPresentes(carpeta, Catalogos());
    if (f.Hay()) return f;
    f = ComprobarPresentes(carpeta, {{"ASIGT",
                                      {{campo::CASIG}, {campo::CPROF}, {campo::CGRUP}, {campo::CAULA},
                                       {campo::CTAREA, Clase::Texto, false}, {campo::HORAS, Clase::Horas},
                                       {campo::SESIONES}}}});
    if (f.Hay()) return f;
    return ExisteTabla(carpeta, "DIASHORAST") ? ComprobarDiasHoras(carpeta) : FalloImportacion{};
}

FalloImportacion ComprobarTablasGrupos(const std::string &carpeta)
{
    FalloImportacion f = ComprobarPresentes(carpeta, Catalogos());
    if (f.Hay() || !ExisteTabla(carpeta, "TIPGRUP")) return f;
    std::vector<Requisito> tipgrup = {{campo::TNCG}, {campo::TNC}};
    static const std::vector<std::string> nombres = [] {
        std::vector<std::string> v;
        for (auto nombre : {campo::ASIGn, campo::CONn, campo::DIVn})
            for (int n = 1; n <= 20; ++n) v.push_back(nombre(n));
        return v;
    }();
    for (const std::string &n : nombres) tipgrup.push_back({n.c_str()});
    const Lista tablas = {
        {"TIPGRUP", tipgrup},
        {"CONEX", {{campo::TNCCON}, {campo::NCON, Clase::NumeroConex}}},
        {"GRUPOST", RequisitosGrupost()},
        {"ASIGCURT", {{campo::NIVEL}, {campo::CURSO}, {campo::ASIG}, {campo::HORAS, Clase::HorasCurso}}},
    };
    for (const auto &[nombre, requisitos] : tablas) {
        // With TIPGRUP present, every one of them is read.
        if (!ExisteTabla(carpeta, nombre))
            return Fallo(nombre, 0, "", Motivo("SImportarNoExiste", "la tabla no existe"));
        f = ComprobarTabla(carpeta, nombre, requisitos);
        if (f.Hay()) return f;
    }
    return {};
}

FalloImportacion ComprobarTablasPropias(const std::string &carpetaImport)
{
    const Requisito maxalum{campo::MAXALUM, Clase::Entero};
    const Requisito pref{campo::PREF}, cuad1{campo::CUAD1, Clase::Marcas}, cuad2{campo::CUAD2, Clase::Marcas};
    return ComprobarPresentes(
        carpetaImport,
        {{"ASIG",
          {{campo::ASIG},
           {campo::PROF},
           {campo::GRUP},
           {campo::AULA},
           {campo::TIPO},
           {campo::NCON},
           {campo::EDIFICIO},
           pref,
           {campo::NCONFLEX, Clase::Texto, false},
           {campo::NHORAS, Clase::HorasPropias},
           {campo::SESI},
           {campo::SESICON}}},
         {"NOMASG", {{campo::NOMBRE}, {campo::ABREV}, {campo::ABREV8}}},
         {"GRUP",
          {{campo::ABREV},
           {campo::TURNO},
           {campo::NIVEL},
           {campo::CURSO},
           {campo::GRUPO},
           maxalum,
           pref,
           cuad1,
           cuad2,
           {campo::DESCRIP, Clase::Texto, false}}},
         {"prof",
          {{campo::ABREV},
           {campo::NOMBRE},
           {campo::DEPART},
           {campo::MAXHDIA, Clase::Entero},
           {campo::MINHDIA, Clase::Entero},
           pref,
           cuad1,
           cuad2}},
         {"aula", {{campo::ABREV}, {campo::NOMBRE}, {campo::EDIFICIO}, maxalum, pref, cuad1, cuad2}}});
}
