/*
 * Builds the fixture for the data tests. The data module is reset first, then each working table
 * is created empty in the temporary folder from the layout found for its file name. One TTabla is
 * opened per role, with the list roles on the ABREV index, and pointers to them and to the two
 * flag counters go to EstablecerTablasDatos. TearDown uninstalls that set before it releases the
 * frame links, puts ComprobacionesActivas back to 1 and closes every table. Errores, Columna and
 * Anadir read a table row by row or add posted rows.
 */
#include "tablas_datos.h"

#include "datos/Error.h"
#include "datos/reinicio.h"
#include "principal/tablastrabajo.h"

#include <ostream>

namespace {

// The working tables the transfers and checks use, made with the data module's own layouts.
const char *const Archivos[] = {"Nomasg.dbf", "prof.dbf",     "grup.DBF",  "aula.DBF",
                                "asig.dbf",   "AsigProf.DBF", "conex.dbf", "errores.dbf"};

// Creates one table file from its layout. A name with no layout fails the test with that name, but
// ASSERT_NE returns only from this helper, so SetUp goes on to the next file.
void Crear(const std::string &carpeta, const char *archivo)
{
    const EsquemaTabla *e = BuscarEsquema(archivo);
    ASSERT_NE(e, nullptr) << archivo;
    // The local table exists only to write the empty file; SetUp reopens the file through the
    // fixture's members.
    TTabla t;
    PrepararTabla(t, carpeta, *e);
    t.CreateTable();
}

void Abrir(TTabla &t, const std::string &carpeta, const char *archivo, const char *indice = "")
{
    t.SetDatabaseName(carpeta);
    t.SetTableName(archivo);
    t.SetIndexName(indice);
    t.Open();
}

} // namespace

void PrintTo(const FilaError &f, std::ostream *os)
{
    *os << "{\"" << f.texto << "\", " << f.tabla << ", " << f.linea << ", " << f.item << "}";
}

void PruebaDatos::SetUp()
{
    PruebaMotor::SetUp();
    ReiniciarDatos();
    for (const char *archivo : Archivos) Crear(carpeta.Ruta(), archivo);
    const std::string &c = carpeta.Ruta();
    Abrir(nomAsg, c, "Nomasg.dbf");
    // The same file is opened a second time, on the ABREV index, so the list role has its own
    // cursor and order apart from the plain one.
    Abrir(nomAsgList, c, "Nomasg.dbf", "ABREV");
    Abrir(prof, c, "prof.dbf");
    Abrir(profList, c, "prof.dbf", "ABREV");
    Abrir(grup, c, "grup.DBF");
    Abrir(grupList, c, "grup.DBF", "ABREV");
    Abrir(aula, c, "aula.DBF");
    Abrir(aulaList, c, "aula.DBF", "ABREV");
    Abrir(asig, c, "asig.dbf");
    // Two unindexed cursors on asig.dbf let a test filter and move asigEstruct without disturbing
    // asig.
    Abrir(asigEstruct, c, "asig.dbf");
    Abrir(asigProf, c, "AsigProf.DBF");
    Abrir(conex, c, "conex.dbf");
    Abrir(errores, c, "errores.dbf");
    TablasDatos t;
    t.NomAsg = &nomAsg;
    t.NomAsgList = &nomAsgList;
    t.Prof = &prof;
    t.ProfList = &profList;
    t.Grup = &grup;
    t.GrupList = &grupList;
    t.Aula = &aula;
    t.AulaList = &aulaList;
    t.Asig = &asig;
    t.AsigEstruct = &asigEstruct;
    t.AsigProf = &asigProf;
    t.Conex = &conex;
    t.Errores = &errores;
    // The module gets the addresses of the fixture's counters, so tests can read cargaMasiva and
    // enComprobacion directly to see what the code left in them.
    t.CargaMasiva = &cargaMasiva;
    t.EnComprobacion = &enComprobacion;
    EstablecerTablasDatos(t);
}

void PruebaDatos::TearDown()
{
    // The empty set goes in first, so the module no longer holds pointers to tables that are
    // closed below.
    EstablecerTablasDatos({});
    enlace_.reset();
    filtro_.reset();
    // Put back so that a test that switched the checks off does not carry that into the next test.
    ComprobacionesActivas = 1;
    for (TTabla *t : {&nomAsg, &nomAsgList, &prof, &profList, &grup, &grupList, &aula, &aulaList, &asig,
                      &asigEstruct, &asigProf, &conex, &errores})
        t->Close();
}

std::vector<FilaError> PruebaDatos::Errores()
{
    std::vector<FilaError> r;
    // Walks from First to Eof, so afterwards the error table's cursor sits past its last row.
    for (errores.First(); !errores.Eof(); errores.Next())
        r.push_back({errores.FieldByName("TEXTO")->AsString(), errores.FieldByName("TABLA")->AsString(),
                     errores.FieldByName("LINEA")->AsInteger(), errores.FieldByName("ITEM")->AsInteger()});
    return r;
}

std::vector<std::string> PruebaDatos::Columna(TTabla &t, const char *campo)
{
    std::vector<std::string> r;
    // Moves the table's own cursor and leaves it at Eof; a filter or index on the table decides
    // which rows and in what order.
    for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(campo)->AsString());
    return r;
}

void PruebaDatos::Anadir(TTabla &t, const std::vector<std::pair<const char *, std::string>> &campos)
{
    // A failed Append or Post ends only this helper; the test goes on and its later checks fail
    // instead.
    ASSERT_TRUE(t.Append());
    for (const auto &[campo, valor] : campos) t.FieldByName(campo)->SetAsString(valor);
    ASSERT_TRUE(t.Post());
}
