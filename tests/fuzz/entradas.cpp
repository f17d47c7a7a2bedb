/*
 * Builds the good tables that each fuzz target starts from under the working folder, then lays
 * each fuzz input over them. The DTEMP tables are written field by field with EscribirTabla. The
 * Import tables are the program's own export of the test data set, copied under the names
 * TablasImportacion lists. The department and template tables come from the program's departments
 * export and template maker, after which rows are edited or appended. LeerTablas takes a target's
 * files as a base, and PonerEntrada restores that base before writing each input, so one run never
 * sees another's table.
 */
#include "entradas.h"

#include "fuzz_comun.h"

#include "comun/intercambio_prueba.h"

#include "datos/departamentos.h"
#include "datos/intercambiodepart.h"
#include "datos/transferencias.h"
#include "intercambio/exportacion.h"
#include "intercambio/plantillas.h"
#include "plataforma/archivos.h"
#include "plataforma/campo.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/conjunto_prueba.h"
#include "principal/tablastrabajo.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fuzz {

namespace {

using dbf::CampoEntero16;
using dbf::CampoLogico;
using dbf::CampoReal;
using dbf::CampoTexto;
using Filas = FilasTabla;

// Joins a folder relative to CarpetaTrabajo, such as "DTEMP" or "Plantillas/ESO", onto it; every
// outside table path here is built this way.
std::string Bajo(const std::string &carpeta) { return archivos::Unir(CarpetaTrabajo, carpeta); }

// Edits the first row of an existing table.
void EditarPrimera(const std::string &carpeta, const std::string &archivo, const char *campo, const std::string &valor)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(archivo);
    t.Open();
    t.First();
    // An empty table, or one that refuses Edit, is left as it is and nothing is reported.
    if (t.Eof() || !t.Edit()) return;
    t.FieldByName(campo)->SetAsString(valor);
    t.Post();
}

// Every field made here is text, in the order given; the rows handed to EscribirTabla list their
// values in that same order.
std::vector<dbf::DefCampo> Campos(std::initializer_list<std::pair<const char *, int>> texto)
{
    std::vector<dbf::DefCampo> v;
    for (const auto &[nombre, ancho] : texto) v.push_back(CampoTexto(nombre, ancho));
    return v;
}

// Appends non-text fields after the text ones with a fold over the pack. The vector is taken by
// value, so the temporary from Campos can be extended directly.
template <typename... M> std::vector<dbf::DefCampo> Con(std::vector<dbf::DefCampo> v, M... mas)
{
    (v.push_back(mas), ...);
    return v;
}

void TablasDtemp()
{
    const std::string d = Bajo("DTEMP");
    std::error_code ec;
    // Errors go into ec and are not checked; a folder that already exists is not an error.
    std::filesystem::create_directories(d, ec);
    EscribirTabla(d, "AsigNomt", Con(Campos({{"NOMBRE", 40}, {"COD", 4}, {"CODLARGO", 8}}), CampoLogico("ESTAREA")),
                  {{"Matem\xE1ticas", "MAT", "MATEM", "F"}, {"Lengua", "LEN", "LENGUA", "F"}, {"Guardia", "GUA", "GUARDIA", "T"}});
    EscribirTabla(d, "GRUPOST", Campos({{"ABREV", 4}, {"TURNO", 1}, {"NIVEL", 5}, {"CURSO", 3}, {"GRUPO", 1}, {"DESCRIP", 40}}),
                  {{"1A", "D", "ESO", "1", "A", "Primero A"}, {"1B", "D", "ESO", "1", "B", ""}});
    EscribirTabla(d, "proft", Campos({{"ABREV", 4}, {"NOMBRE", 40}, {"DEPART", 40}}),
                  {{"ANA", "Ana", "Ciencias"}, {"LUIS", "Luis", "Letras"}});
    EscribirTabla(d, "AULAT", Campos({{"ABREV", 4}, {"NOMBRE", 40}, {"EDIFICIO", 1}}), {{"AU1", "Aula 1", "A"}});
    EscribirTabla(d, "ASIGT",
                  Con(Campos({{"CASIG", 4}, {"CPROF", 4}, {"CGRUP", 4}, {"CAULA", 4}, {"CTAREA", 4}, {"SESIONES", 14}}),
                      CampoReal("HORAS")),
                  {{"MAT", "ANA", "1A", "AU1", "", "1111", "4"}, {"LEN", "LUIS", "1B", "", "", "21", "3.5"}});
    EscribirTabla(d, "DIASHORAST",
                  Con(Campos({{"TEXTODIA", 20}, {"HORADESDE", 8}, {"MINUTOS", 4}, {"TEXTOHOR", 20}}), CampoEntero16("DIA"),
                      CampoEntero16("HORA")),
                  {{"Lunes", "", "", "", "1", "0"}, {"", "8:00", "55", "Primera", "0", "1"}});
    // TIPGRUP has 2 + 3 × 20 = 62 text fields: TNCG and TNC, then ASIG1..ASIG20, CON1..CON20 and
    // DIV1..DIV20.
    std::vector<dbf::DefCampo> tipgrup = Campos({{"TNCG", 10}, {"TNC", 4}});
    for (const char *p : {"ASIG", "CON", "DIV"})
        for (int n = 1; n <= 20; ++n) tipgrup.push_back(CampoTexto(p + std::to_string(n), 4));
    // One row of 62 values, all empty except indices 0 (TNCG), 1 (TNC), 2 and 3 (ASIG1, ASIG2) and
    // 23 (2 + 20 + 1, which is CON2).
    std::vector<std::string> tipo(62);
    tipo[0] = "DESO1A", tipo[1] = "T1", tipo[2] = "MAT", tipo[3] = "LEN", tipo[23] = "R";
    EscribirTabla(d, "TIPGRUP", tipgrup, {tipo});
    EscribirTabla(d, "CONEX", Con(Campos({{"TNCCON", 10}}), CampoEntero16("NCON")), {{"T1R", "0"}, {"@", "0"}});
    EscribirTabla(d, "ASIGCURT", Con(Campos({{"NIVEL", 5}, {"CURSO", 3}, {"ASIG", 4}}), CampoReal("HORAS")),
                  {{"ESO", "1", "MAT", "4"}, {"ESO", "1", "LEN", "3.5"}});
}

// The program's own tables, as its export of them writes them from the test data set.
void TablasImport()
{
    LlenarConjuntoPrueba();
    // Called here so the working folder is the current directory and the working tables exist
    // before the Cargar calls fill them.
    Modulo();
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    // Any result that Hay reports from the export stops the run as a broken promise.
    if (ExportarCarpetaPropia().Hay()) Fallo("the program's own tables can be exported");
    const std::string exportadas = Bajo(CarpetaExport), import = Bajo("Import");
    std::error_code ec;
    std::filesystem::create_directories(import, ec);
    // Each pair maps an exported file name, found without regard to case, to the name that
    // TablasImportacion expects under Import; for example, "asig.dbf" is copied to "ASIG.DBF".
    const std::pair<const char *, const char *> copias[] = {
        {"asig.dbf", "ASIG.DBF"}, {"Nomasg.dbf", "NOMASG.DBF"}, {"grup.DBF", "GRUP.DBF"},
        {"prof.dbf", "prof.DBF"}, {"aula.DBF", "aula.DBF"}};
    for (const auto &[de, a] : copias) {
        std::string bytes;
        if (!archivos::LeerTodo(archivos::BuscarSinMayusculas(archivos::Unir(exportadas, de)), bytes) ||
            !archivos::EscribirTodo(archivos::Unir(import, a), bytes))
            Fallo("the exported tables can be copied into Import");
    }
}

} // namespace

const std::vector<TablaEntrada> &TablasImportacion()
{
    // The order is the index the first input byte picks, modulo the 14 entries. For example, a
    // first byte of 16 gives 16 % 14 = 2, which is proft.DBF.
    static const std::vector<TablaEntrada> t = {
        {"DTEMP", "AsigNomt.DBF"}, {"DTEMP", "GRUPOST.DBF"}, {"DTEMP", "proft.DBF"},   {"DTEMP", "AULAT.DBF"},
        {"DTEMP", "ASIGT.DBF"},    {"DTEMP", "DIASHORAST.DBF"}, {"DTEMP", "TIPGRUP.DBF"}, {"DTEMP", "CONEX.DBF"},
        {"DTEMP", "ASIGCURT.DBF"}, {"Import", "ASIG.DBF"},  {"Import", "NOMASG.DBF"}, {"Import", "GRUP.DBF"},
        {"Import", "prof.DBF"},    {"Import", "aula.DBF"}};
    return t;
}

const std::vector<TablaEntrada> &TablasDepart()
{
    // With two tables, the parity of the first byte decides which one the input replaces.
    static const std::vector<TablaEntrada> t = {{"Departamentos", "AsigDeProf.dbf"}, {"Departamentos", "Profe.dbf"}};
    return t;
}

const std::vector<TablaEntrada> &TablasPlantilla()
{
    static const std::vector<TablaEntrada> t = {
        {"Plantillas/ESO", "NomAsgpl.dbf"}, {"Plantillas/ESO", "NivCurPl.dbf"}, {"Plantillas/ESO", "AsigCurPl.DBF"}};
    return t;
}

TDataMod &Modulo()
{
    // The lambda runs only on the first call. It changes into the working folder before the data
    // module is made and the working tables are created. The module is never freed.
    static TDataMod *dm = [] {
        if (::chdir(CarpetaTrabajo.c_str()) != 0) Fallo("the working folder is the current directory");
        auto *m = new TDataMod;
        CrearTablasTrabajo();
        return m;
    }();
    return *dm;
}

void EscribirTablasImportacion()
{
    TablasDtemp();
    TablasImport();
}

void EscribirTablasDepart()
{
    LlenarConjuntoPrueba();
    TDataMod &dm = Modulo();
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaAsigDepart(dm.TablaAsigDepart);
    // Opens either list table if loading left it closed, before both are handed to the departments
    // export.
    for (TTabla *t : {&dm.TablaProfList, &dm.TablaNomAsgList})
        if (!t->Active()) t->Open();
    ::EscribirTablasDepart("LENGUA", dm.TablaAsigDepart, dm.TablaProfList, dm.TablaNomAsgList);
    // What the departments tool gives back: a count of groups and some week marks.
    const std::string carpeta = CarpetaDepartamentos();
    EditarPrimera(carpeta, "AsigDeProf.dbf", "NGRUPOSPRO", "1");
    // CUAD1 gets a text of 2 + 198 = 200 characters.
    EditarPrimera(carpeta, "Profe.dbf", "CUAD1", "xx" + std::string(198, '.'));
}

void EscribirTablasPlantilla()
{
    // The template maker lays the three tables out; rows are added as its window adds them.
    if (CrearPlantilla("ESO") != 1) Fallo("a template can be made");
    const std::string c = CarpetaPlantilla("ESO");
    // Each call opens the named template table anew, appends one row, sets the given fields as
    // strings and posts the row.
    const auto fila = [&](const char *archivo, const std::vector<std::pair<const char *, std::string>> &v) {
        TTabla t;
        t.SetDatabaseName(c);
        t.SetTableName(archivo);
        t.Open();
        t.Append();
        for (const auto &[campo, x] : v) t.FieldByName(campo)->SetAsString(x);
        t.Post();
    };
    fila("NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    const struct { const char *abrev, *bloque, *horas, *sesiones, *nombre; } lineas[] = {
        {"MAT", "C", "4", "1111", "Matem\xE1ticas"}, {"LEN", "C", "3\xBD", "21\xBD", "Lengua"}, {"FR", "O", "2", "11", "Franc\xE9s"}};
    // Each subject gets the same N, 1 to 3, in both AsigCurPl and NomAsgpl.
    int n = 0;
    for (const auto &l : lineas) {
        ++n;
        fila("AsigCurPl.DBF", {{"N", std::to_string(n)}, {"NIVCUR", "ESO1"}, {"ABREV", l.abrev}, {"BLOQUE", l.bloque},
                               {"NHORAS", l.horas}, {"SESIONES", l.sesiones}});
        fila("NomAsgpl.dbf", {{"N", std::to_string(n)}, {"ABREV", l.abrev}, {"ABREV8", l.abrev}, {"NOMBRE", l.nombre},
                              {"POND", "2"}, {"COLORFUENT", "0"}, {"COLORFONDO", "16777215"}, {"ESTILOFOND", "4"}});
    }
}

std::vector<std::string> LeerTrabajo(const std::vector<const char *> &tablas)
{
    std::vector<std::string> v;
    // Leer yields an empty string for a missing file, so a missing table shows up as "" rather
    // than stopping the run.
    for (const char *t : tablas) v.push_back(Leer(archivos::Unir(CarpetaTrabajo, t)));
    return v;
}

void PonerTrabajo(const std::vector<const char *> &tablas, const std::vector<std::string> &bytes)
{
    // bytes must hold at least as many entries as tablas, in the same order, since it is indexed
    // by the same i.
    for (size_t i = 0; i < tablas.size(); ++i) Escribir(archivos::Unir(CarpetaTrabajo, tablas[i]), bytes[i]);
}

int FilasTrabajo(const char *tabla)
{
    TTabla t;
    t.SetDatabaseName(CarpetaTrabajo);
    t.SetTableName(tabla);
    t.Open();
    // Opens the table by name in the working folder and returns its record count.
    return t.RecordCount();
}

std::vector<std::string> LeerTablas(const std::vector<TablaEntrada> &tablas)
{
    std::vector<std::string> v;
    for (const TablaEntrada &t : tablas) {
        std::string bytes;
        // Unlike LeerTrabajo, a missing file here stops the run, because the base must be
        // complete.
        if (!archivos::LeerTodo(archivos::Unir(Bajo(t.carpeta), t.archivo), bytes))
            Fallo("every table of the good set is there");
        v.push_back(std::move(bytes));
    }
    return v;
}

int PonerEntrada(const std::vector<TablaEntrada> &tablas, const std::vector<std::string> &base, std::string_view entrada)
{
    // Every file is restored from base first, whatever the input, so base must match tablas in
    // length and order.
    for (size_t i = 0; i < tablas.size(); ++i)
        Escribir(archivos::Unir(Bajo(tablas[i].carpeta), tablas[i].archivo), base[i]);
    // An empty input leaves exactly the base in place.
    if (entrada.empty()) return -1;
    // For TablasPlantilla, which has 3 tables, a first byte of 5 gives k = 2, which is
    // AsigCurPl.DBF. The rest of the input, possibly empty, becomes that file's whole content.
    const int k = static_cast<unsigned char>(entrada[0]) % static_cast<int>(tablas.size());
    Escribir(archivos::Unir(Bajo(tablas[static_cast<size_t>(k)].carpeta), tablas[static_cast<size_t>(k)].archivo),
             entrada.substr(1));
    return k;
}

void SemillasEntradas(const std::function<void(const std::string &, const std::string &, const std::string &)> &semilla)
{
    EscribirTablasImportacion();
    EscribirTablasDepart();
    EscribirTablasPlantilla();
    const std::pair<const char *, const std::vector<TablaEntrada> *> objetivos[] = {
        {"importacion", &TablasImportacion()}, {"depart", &TablasDepart()}, {"plantilla", &TablasPlantilla()}};
    for (const auto &[objetivo, tablas] : objetivos) {
        const std::vector<std::string> base = LeerTablas(*tablas);
        for (size_t i = 0; i < tablas->size(); ++i)
            semilla(objetivo, std::to_string(i) + "-" + (*tablas)[i].archivo, std::string(1, static_cast<char>(i)) + base[i]);
    }
}

} // namespace fuzz
