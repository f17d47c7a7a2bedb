/*
 * Holds the table helpers shared by the import routines and the checks that must pass before each
 * import. The helpers open a folder table, open an emptied working table, copy rows with new N and
 * ID numbers, and walk the group lines. Each check runs ComprobarTabla over the tables that exist
 * and returns the first fault as a FalloImportacion. Row counts are then compared with the engine
 * arrays they fill. ContarLineasGrupos uses the same RecorrerLineasGrupos walk as ImportarGrupos,
 * so the line limit is checked against exactly the lines that import would append.
 */
#include "intercambio/tablasintercambio.h"

#include "intercambio/campos.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/esquema.h"
#include "plataforma/tabla.h"
#include "principal/tablastrabajo.h"

#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace intercambio {

// `nombre` is given without extension; ".DBF" is appended to it.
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

// BuscarEsquema's result is dereferenced, so `archivo` must be a working table that has a schema.
// The table is made when missing and always emptied, so every import starts from no rows.
void AbrirTrabajoVacia(TTabla &t, const char *archivo)
{
    PrepararTabla(t, CarpetaTrabajo, *BuscarEsquema(archivo));
    if (!t.Exists()) t.CreateTable();
    t.EmptyTable();
    t.Open();
}

// An absent field and an empty one both give "", so callers cannot tell them apart.
std::string TextoSiHay(TTabla &t, const char *campo)
{
    TCampo *c = t.FindField(campo);
    return c ? c->AsString() : std::string();
}

// A missing source leaves the destination as it was, not even emptied. Row k of the source gets ID
// k and N pasoN*(k+1): with pasoN 10, the third row gets ID 2 and N 30. `fila` fills the other
// fields before Post.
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

// 200 dots, the free week marks.
std::string CuadroLibre() { return std::string(200, '.'); }

// For each TIPGRUP row, every GRUPOST row whose TURNO+NIVEL+CURSO+GRUPO equals TNCG is found.
// linea(n) is then called for each non-empty subject slot n from 1 to 20, while both tables stand
// on those rows for the callback to read. GRUPOST is rewound for each TIPGRUP row.
void RecorrerLineasGrupos(TTabla &tipos, TTabla &grupos, const std::function<void(int)> &linea)
{
    const auto leer = [](TTabla &t, const std::string &campo) { return t.FieldByName(campo)->AsString(); };
    std::set<std::string> usadas;
    for (tipos.First(); !tipos.Eof(); tipos.Next()) {
        const std::string tkey = leer(tipos, campo::TNCG);
        for (grupos.First(); !grupos.Eof(); grupos.Next()) {
            const std::string gkey = leer(grupos, campo::TURNO) + leer(grupos, campo::NIVEL) +
                                     leer(grupos, campo::CURSO) + leer(grupos, campo::GRUPO);
            if (gkey != tkey) continue;
            for (int n = 1; n <= 20; ++n) {
                const std::string materia = leer(tipos, campo::ASIGn(n));
                // A group, subject and DIVn already seen are skipped, whether in another slot or
                // another TIPGRUP row. For example, slots 3 and 7 both naming MAT with the same
                // DIV give one line.
                if (materia.empty() || !usadas.insert(gkey + materia + leer(tipos, campo::DIVn(n))).second) continue;
                linea(n);
            }
        }
    }
}

} // namespace intercambio

int ContarLineasGrupos(const std::string &carpeta)
{
    using namespace intercambio;
    // Without either table there are no lines: 0.
    if (!ExisteTabla(carpeta, "TIPGRUP") || !ExisteTabla(carpeta, "GRUPOST")) return 0;
    TTabla tipos, grupos;
    AbrirTabla(tipos, carpeta, "TIPGRUP");
    AbrirTabla(grupos, carpeta, "GRUPOST");
    int m = 0;
    RecorrerLineasGrupos(tipos, grupos, [&](int) { ++m; });
    return m;
}

namespace {

using namespace intercambio;
using namespace revision;

// The whole-number reading of DIA and HORA: -1 when the text is not a whole number.
int Entero(TTabla &t, const char *campo)
{
    // A conversion error of the table layer becomes -1, which lies outside both the day range 1 to
    // 7 and the hours above 0.
    try {
        return t.FieldByName(campo)->AsInteger();
    } catch (const ErrorBaseDatos &) {
        return -1;
    }
}

// A first pass checks DIA and HORA and notes whether any row names a day from 1 to 7 or an hour
// above 0. The second pass requires TEXTODIA, HORADESDE and MINUTOS only in that case. For
// example, a table whose DIA values are all 0 needs no TEXTODIA.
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

// The arrays each table's rows end in, one row per slot.
struct Capacidad {
    const char *tabla;
    int maximo;
    const char *clave, *defecto;
};

// Each array is listed under both its management table name and its own-table name with the same
// limit. Names must match exactly: "prof" and "proft" are separate entries.
constexpr Capacidad Capacidades[] = {
    {"AsigNomt", MaxNomAsig, "SCapNomAsig", "nombres de asignaturas"},
    {"NOMASG", MaxNomAsig, "SCapNomAsig", "nombres de asignaturas"},
    {"GRUPOST", MaxGrupos, "SCapGrupos", "grupos"},
    {"GRUP", MaxGrupos, "SCapGrupos", "grupos"},
    {"proft", MaxProfes, "SCapProfes", "profesores"},
    {"prof", MaxProfes, "SCapProfes", "profesores"},
    {"AULAT", MaxAulas, "SCapAulas", "aulas"},
    {"aula", MaxAulas, "SCapAulas", "aulas"},
    {"ASIGT", MaxLineasAsig, "SCapLineas", "l\xEDneas de asignaturas"},
    {"ASIG", MaxLineasAsig, "SCapLineas", "l\xEDneas de asignaturas"},
};

// Each table that exists: its fields and values, then its rows against the arrays they fill.
FalloImportacion ComprobarPresentes(const std::string &carpeta, const Lista &tablas)
{
    // Tables that are absent are skipped. Rows are counted during the field check, and capacity is
    // checked only after the fields pass.
    for (const auto &[nombre, requisitos] : tablas) {
        if (!ExisteTabla(carpeta, nombre)) continue;
        int filas = 0;
        FalloImportacion f = ComprobarTabla(carpeta, nombre, requisitos, [&](TTabla &) { ++filas; });
        if (f.Hay()) return f;
        for (const Capacidad &c : Capacidades)
            if (std::string_view(c.tabla) == nombre)
                f = ComprobarCapacidad(nombre, filas, c.maximo, TextoMensaje(c.clave, c.defecto));
        if (f.Hay()) return f;
    }
    return {};
}

// Built once and shared by the management and group checks. DESCRIP is the only entry with false.
const std::vector<Requisito> &RequisitosGrupost()
{
    static const std::vector<Requisito> r = {{campo::ABREV}, {campo::TURNO}, {campo::NIVEL},
                                             {campo::CURSO}, {campo::GRUPO}, {campo::DESCRIP, Clase::Texto, false}};
    return r;
}

// Shared by ComprobarTablasGestion and ComprobarTablasGrupos, since both imports read the
// catalogues.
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

// The order is catalogues, then ASIGT, then DIASHORAST when it exists; the first fault found is
// returned.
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

// True as soon as any one of the six management tables is in the folder.
bool HayTablasGestion(const std::string &carpeta)
{
    for (const char *t : {"AsigNomt", "GRUPOST", "proft", "AULAT", "ASIGT", "DIASHORAST"})
        if (intercambio::ExisteTabla(carpeta, t)) return true;
    return false;
}

FalloImportacion ComprobarTablasGrupos(const std::string &carpeta)
{
    FalloImportacion f = ComprobarPresentes(carpeta, Catalogos());
    // Without TIPGRUP only the catalogues are checked, since only they are then read.
    if (f.Hay() || !ExisteTabla(carpeta, "TIPGRUP")) return f;
    std::vector<Requisito> tipgrup = {{campo::TNCG}, {campo::TNC}};
    // The 60 names are kept in a static vector, so their c_str pointers stay valid while tipgrup
    // uses them.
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
    // Every field of the four tables is checked before the lines are counted, because the count
    // reads TNCG, TURNO, NIVEL, CURSO, GRUPO, ASIGn and DIVn.
    for (const auto &[nombre, requisitos] : tablas) {
        // With TIPGRUP present, every one of them is read.
        if (!ExisteTabla(carpeta, nombre))
            return Fallo(nombre, 0, "", Motivo("SImportarNoExiste", "la tabla no existe"));
        f = ComprobarTabla(carpeta, nombre, requisitos);
        if (f.Hay()) return f;
    }
    // The fault is reported against TIPGRUP, giving the line count and MaxLineasAsig.
    const int lineas = ContarLineasGrupos(carpeta);
    if (lineas > MaxLineasAsig)
        return NoCabe("TIPGRUP", FormatearMensaje("SImportarNoCabenLineas",
                                                  "da %d l\xEDneas de asignaturas y s\xF3lo caben %d", lineas,
                                                  MaxLineasAsig));
    return {};
}

// Only the tables present in `carpetaImport` are checked, so a folder holding none of them passes.
FalloImportacion ComprobarTablasPropias(const std::string &carpetaImport)
{
    const Requisito maxalum{campo::MAXALUM, Clase::Entero};
    // The fields the import gives a default may be missing from a table of an older program.
    const Requisito pref{campo::PREF}, cuad1{campo::CUAD1, Clase::Marcas, false},
        cuad2{campo::CUAD2, Clase::Marcas, false};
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
           {campo::MAXHDIA, Clase::Entero, false},
           {campo::MINHDIA, Clase::Entero, false},
           pref,
           cuad1,
           cuad2}},
         {"aula", {{campo::ABREV}, {campo::NOMBRE}, {campo::EDIFICIO}, maxalum, pref, cuad1, cuad2}}});
}
