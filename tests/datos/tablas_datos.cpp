#include "tablas_datos.h"

#include "datos/Error.h"

#include <ostream>

namespace {

using dbf::CampoEntero16;
using dbf::CampoTexto;

struct Esquema {
    const char *archivo;
    std::vector<dbf::DefCampo> campos;
};

std::vector<Esquema> Esquemas()
{
    std::vector<dbf::DefCampo> asigProf = {CampoEntero16("N"), CampoEntero16("N2"), CampoEntero16("ID"),
                                           CampoTexto("ASIG", 4), CampoTexto("NIVEL", 5),
                                           CampoTexto("CURSO", 3)};
    for (int c = 1; c <= 10; ++c) {
        asigProf.push_back(CampoTexto("PR" + std::to_string(c), 4));
        asigProf.push_back(CampoTexto("NGR" + std::to_string(c), 2));
    }
    return {
        {"Nomasg.dbf",
         {CampoEntero16("N"), CampoEntero16("N2"), CampoEntero16("ID"), CampoTexto("ABREV", 4),
          CampoTexto("ABREV8", 8), CampoTexto("NOMBRE", 40), CampoEntero16("POND"),
          CampoEntero16("ACTIV"), CampoTexto("COLORFUENT", 10), CampoTexto("COLORFONDO", 10),
          CampoEntero16("ESTILOFOND")}},
        {"prof.dbf",
         {CampoEntero16("N"), CampoEntero16("ID"), CampoTexto("NOMBRE", 40), CampoTexto("ABREV", 4),
          CampoEntero16("MAXHDIA"), CampoEntero16("MINHDIA"), CampoTexto("DEPART", 40),
          CampoTexto("PREF", 80), CampoTexto("CUAD1", 200), CampoTexto("CUAD2", 200)}},
        {"grup.DBF",
         {CampoEntero16("N"), CampoEntero16("ID"), CampoTexto("ABREV", 4), CampoTexto("TURNO", 1),
          CampoTexto("NIVEL", 5), CampoTexto("CURSO", 3), CampoTexto("GRUPO", 1),
          CampoEntero16("MAXALUM"), CampoTexto("DESCRIP", 40), CampoTexto("PREF", 80),
          CampoTexto("CUAD1", 200), CampoTexto("CUAD2", 200)}},
        {"aula.DBF",
         {CampoEntero16("N"), CampoEntero16("ID"), CampoTexto("ABREV", 4), CampoTexto("NOMBRE", 40),
          CampoEntero16("MAXALUM"), CampoTexto("EDIFICIO", 1), CampoTexto("PREF", 80),
          CampoTexto("CUAD1", 200), CampoTexto("CUAD2", 200)}},
        {"asig.dbf",
         {CampoEntero16("N"), CampoEntero16("N2"), CampoEntero16("ID"), CampoTexto("ASIG", 4),
          CampoTexto("GRUP", 4), CampoTexto("PROF", 4), CampoTexto("AULA", 4), CampoTexto("ACTIV", 4),
          CampoTexto("NALUM", 4), CampoTexto("NHORAS", 3), CampoTexto("SESI", 28), CampoTexto("TIPO", 1),
          CampoTexto("NCON", 3), CampoTexto("SESICON", 28), CampoTexto("NCONFLEX", 3),
          CampoTexto("NIVELCON", 2), CampoTexto("EDIFICIO", 1), CampoTexto("PREF", 80),
          CampoEntero16("PROFN"), CampoEntero16("GRUPN"), CampoEntero16("AULAN")}},
        {"AsigProf.DBF", asigProf},
        {"conex.dbf",
         {CampoTexto("ABREV", 4), CampoTexto("COLORFUENT", 10), CampoTexto("COLORFONDO", 10),
          CampoEntero16("ESTILOFOND")}},
        {"errores.dbf",
         {CampoTexto("TEXTO", 100), CampoTexto("TABLA", 20), dbf::CampoEntero16("LINEA"),
          dbf::CampoEntero16("ITEM")}},
    };
}

void Crear(const std::string &carpeta, const Esquema &e)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(e.archivo);
    t.FieldDefs = e.campos;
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
    ComprobacionesActivas = 1;
    HayErroresAsig = 0;
    for (const Esquema &e : Esquemas()) Crear(carpeta.Ruta(), e);
    const std::string &c = carpeta.Ruta();
    Abrir(nomAsg, c, "Nomasg.dbf");
    Abrir(nomAsgList, c, "Nomasg.dbf", "ABREV");
    Abrir(prof, c, "prof.dbf");
    Abrir(profList, c, "prof.dbf", "ABREV");
    Abrir(grup, c, "grup.DBF");
    Abrir(grupList, c, "grup.DBF", "ABREV");
    Abrir(aula, c, "aula.DBF");
    Abrir(aulaList, c, "aula.DBF", "ABREV");
    Abrir(asig, c, "asig.dbf");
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
    t.CargaMasiva = &cargaMasiva;
    t.EnComprobacion = &enComprobacion;
    EstablecerTablasDatos(t);
}

void PruebaDatos::TearDown()
{
    EstablecerTablasDatos({});
    EstablecerEnlaceMarco(nullptr);
    ComprobacionesActivas = 1;
    for (TTabla *t : {&nomAsg, &nomAsgList, &prof, &profList, &grup, &grupList, &aula, &aulaList, &asig,
                      &asigEstruct, &asigProf, &conex, &errores})
        t->Close();
}

std::vector<FilaError> PruebaDatos::Errores()
{
    std::vector<FilaError> r;
    for (errores.First(); !errores.Eof(); errores.Next())
        r.push_back({errores.FieldByName("TEXTO")->AsString(), errores.FieldByName("TABLA")->AsString(),
                     errores.FieldByName("LINEA")->AsInteger(), errores.FieldByName("ITEM")->AsInteger()});
    return r;
}

std::vector<std::string> PruebaDatos::Columna(TTabla &t, const char *campo)
{
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(campo)->AsString());
    return r;
}

void PruebaDatos::Anadir(TTabla &t, const std::vector<std::pair<const char *, std::string>> &campos)
{
    ASSERT_TRUE(t.Append());
    for (const auto &[campo, valor] : campos) t.FieldByName(campo)->SetAsString(valor);
    ASSERT_TRUE(t.Post());
}
