/*
 * Builds the import fixture's helpers on the table class. EscribirTabla creates a dBASE table and
 * appends one record per row of texts, and Columna reads one field back in file order. The
 * fixture's SetUp points CarpetaTrabajo at its own temporary folder, makes DTEMP inside it and
 * creates the working tables. TearDown puts the earlier working folder back before the engine
 * fixture's teardown runs.
 */
#include "comun/intercambio_prueba.h"

#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/tablastrabajo.h"

#include <sys/stat.h>

void EscribirTabla(const std::string &carpeta, const std::string &nombre,
                   const std::vector<dbf::DefCampo> &campos, const FilasTabla &filas)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(nombre + ".DBF");
    t.FieldDefs = campos;
    t.CreateTable();
    t.Open();
    for (const auto &fila : filas) {
        t.Append();
        // Texts past the last field are ignored, and a short row leaves its remaining fields as
        // Append left them.
        for (size_t i = 0; i < fila.size() && i < campos.size(); ++i)
            t.FieldByName(campos[i].nombre)->SetAsString(fila[i]);
        t.Post();
    }
    t.Close();
}

std::vector<dbf::DefCampo> CamposTexto(std::initializer_list<const char *> nombres, int ancho)
{
    std::vector<dbf::DefCampo> v;
    for (const char *n : nombres) v.push_back(dbf::CampoTexto(n, ancho));
    return v;
}

std::vector<std::string> Columna(const std::string &carpeta, const std::string &nombre,
                                 const char *campo)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName(nombre);
    t.Open();
    std::vector<std::string> v;
    for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
    return v;
}

void PruebaIntercambio::SetUp()
{
    PruebaMotor::SetUp();
    trabajoAnterior_ = CarpetaTrabajo;
    CarpetaTrabajo = carpeta.Ruta();
    dtemp = carpeta / "DTEMP";
    ::mkdir(dtemp.c_str(), 0700);
    CrearTablasTrabajo();
}

void PruebaIntercambio::TearDown()
{
    CarpetaTrabajo = trabajoAnterior_;
    PruebaMotor::TearDown();
}
