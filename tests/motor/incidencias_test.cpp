/*
 * Tests the incident list: each line number keeps only its first note, with the text cut to 200
 * characters, and VaciarIncidencias empties the list. Written to the inciden.DBF table, each line
 * appears once however often the list is written, and the table read by its NASIG index gives them
 * in line order.
 */
#include "motor/incidencias.h"

#include "comun/carpeta_temporal.h"
#include "plataforma/tabla.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

#include <string>

TEST(Incidencias, UnaPorLineaYRunYTextoDeDoscientosComoMucho)
{
    VaciarIncidencias();
    EXPECT_EQ(AnotarIncidencia(7, "primera"), 1);
    EXPECT_EQ(AnotarIncidencia(3, std::string(250, 'x')), 1);
    EXPECT_EQ(AnotarIncidencia(7, "segunda"), 0);
    const auto &filas = FilasIncidencias();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].NASIG, 7);
    EXPECT_EQ(filas[0].TEXTO, "primera");
    EXPECT_EQ(filas[1].NASIG, 3);
    EXPECT_EQ(filas[1].TEXTO.size(), 200u);

    VaciarIncidencias();   // a new run starts with no rows
    EXPECT_TRUE(FilasIncidencias().empty());
    EXPECT_EQ(AnotarIncidencia(7, "otra vez"), 1);
    VaciarIncidencias();
}

TEST(Incidencias, SeEscribenEnLaTablaUnaVezPorLineaEnOrdenDeLinea)
{
    // The working tables as the program makes them, the incidents table among them.
    CarpetaTemporal dir;
    // CrearTablasTrabajo builds in CarpetaTrabajo, so that folder points at the temporary one only
    // for the call and is then restored.
    std::string anterior = CarpetaTrabajo;
    CarpetaTrabajo = dir.Ruta();
    CrearTablasTrabajo();
    CarpetaTrabajo = anterior;
    VaciarIncidencias();
    AnotarIncidencia(9, "Compruebe si el profesor de la asignatura ING  1A        AU2  1.0  T      es correcto.");
    // A byte outside ASCII must come back from the table unchanged.
    AnotarIncidencia(2, std::string("Atenci\xF3n"));
    EscribirIncidencias(dir.Ruta());
    EscribirIncidencias(dir.Ruta());   // a line already listed is not listed again

    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("inciden.DBF");
    t.SetIndexName("NASIG");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName("NASIG")->AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("TEXTO")->AsString(), "Atenci\xF3n");
    t.Next();
    EXPECT_EQ(t.FieldByName("NASIG")->AsInteger(), 9);
    EXPECT_EQ(t.FieldByName("TEXTO")->AsString(),
              "Compruebe si el profesor de la asignatura ING  1A        AU2  1.0  T      es correcto.");
    t.Close();
    // The list is shared by every test, so it is emptied before leaving.
    VaciarIncidencias();
}
