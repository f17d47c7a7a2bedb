// Teachers and rooms added in blocks through the scratch tables, written back into the working
// tables in a temporary working folder.
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "intercambio/anadirbloque.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Uses the base fixture's data module dm_, temporary folder carpeta_ and recorded messages
// mensajes_.
class AnadirBloqueTest : public PruebaCarpetaDatos {
protected:

    // A working row written as a bulk load does, without the data module's defaults.
    void Fila(TTabla &t, int n, int id, const std::string &abrev, const std::string &nombre)
    {
        if (!t.Active()) t.Open();
        // Bulk-load mode is set only around this Append and Post, then cleared, so later appends
        // in the same test get the data module's usual treatment.
        dm_->CargaMasiva = 1;
        ASSERT_TRUE(t.Append());
        t.FieldByName("N")->SetAsInteger(n);
        t.FieldByName("ID")->SetAsInteger(id);
        t.FieldByName("ABREV")->SetAsString(abrev);
        t.FieldByName("NOMBRE")->SetAsString(nombre);
        ASSERT_TRUE(t.Post());
        dm_->CargaMasiva = 0;
    }
    // Reads a field from the first row to Eof in the table's current index order. Callers set the
    // index first when order matters.
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
        return v;
    }

};

TEST_F(AnadirBloqueTest, UnBloqueLlenaPrimeroLosNumerosLibres)
{
    struct Caso {
        std::vector<std::string> presentes;   // abbreviations in prof.dbf
        int cuenta;
        std::vector<std::string> nuevas;
    };
    // Each case lists the abbreviations already present, how many to add and which must appear.
    // For example, Pr01 and Pr03 plus two gives Pr02 and Pr04, so free numbers are filled first. A
    // count of 0 adds nothing.
    const Caso casos[] = {
        {{"Pr01", "Pr03"}, 2, {"Pr02", "Pr04"}},
        {{}, 3, {"Pr01", "Pr02", "Pr03"}},
        {{"Pr02"}, 1, {"Pr01"}},
        {{"Pr01"}, 0, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cuenta);
        // Reopening and emptying the table keeps each case from seeing the previous case's rows.
        dm_->TablaProf.Close();
        dm_->TablaProf.Open();
        dm_->TablaProf.EmptyTable();
        // Present rows get N 10, 20, ... and ID 1, 2, ...
        int n = 10;
        for (const std::string &a : c.presentes) Fila(dm_->TablaProf, n, n / 10, a, "Profe " + a), n += 10;
        PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
        // Block values: count, abbreviation prefix, name, department (the building for rooms, as
        // the room test shows) and a capacity.
        ValoresBloque v{c.cuenta, "Pr", "Profesor", "", 0};
        AnadirBloque(TipoAnadir::Profes, v, dm_->TablaProfTemp);
        std::set<std::string> esperadas(c.presentes.begin(), c.presentes.end());
        esperadas.insert(c.nuevas.begin(), c.nuevas.end());
        auto hay = Columna(dm_->TablaProfTemp, "ABREV");
        EXPECT_EQ(std::set<std::string>(hay.begin(), hay.end()), esperadas);
        // The size check catches duplicate abbreviations that the set comparison would hide.
        EXPECT_EQ(hay.size(), esperadas.size());
    }
}

TEST_F(AnadirBloqueTest, ValoresDelBloqueDeProfesoresConDepartamento)
{
    // These day limits must be copied into every new teacher's MAXHDIA and MINHDIA.
    MaxHorasProfDia = 6;
    MinHorasProfDia = 1;
    PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
    AnadirBloque(TipoAnadir::Profes, {3, "Ma", "Profesor Matem\xE1ticas", "Matem\xE1ticas", 0}, dm_->TablaProfTemp);
    TTabla &t = dm_->TablaProfTemp;
    ASSERT_EQ(t.RecordCount(), 3);
    t.First();
    // New rows number from 1 with two digits in the abbreviation and a trailing " i" in the name.
    // Both grids are 200 dots. ID stays null because ids are given only when the block is written
    // back.
    for (int i = 1; i <= 3; ++i, t.Next()) {
        EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "Ma0" + std::to_string(i));
        EXPECT_EQ(t.FieldByName("NOMBRE")->AsString(), "Profesor Matem\xE1ticas " + std::to_string(i));
        EXPECT_EQ(t.FieldByName("DEPART")->AsString(), "Matem\xE1ticas");
        EXPECT_EQ(t.FieldByName("MAXHDIA")->AsInteger(), 6);
        EXPECT_EQ(t.FieldByName("MINHDIA")->AsInteger(), 1);
        EXPECT_EQ(t.FieldByName("CUAD1")->AsString(), std::string(200, '.'));
        EXPECT_EQ(t.FieldByName("CUAD2")->AsString(), std::string(200, '.'));
        EXPECT_TRUE(t.FieldByName("ID")->IsNull());
    }
}

TEST_F(AnadirBloqueTest, AulasGuardanSoloLaPrimeraLetraDelEdificio)
{
    PrepararTablaTemp(TipoAnadir::Aulas, dm_->TablaAula, dm_->TablaAulaTemp);
    // Building "BC" is stored as "B". The capacity 30 goes to MAXALUM, and N is numbered 10, 20.
    AnadirBloque(TipoAnadir::Aulas, {2, "Au", "Aula", "BC", 30}, dm_->TablaAulaTemp);
    // EscribirTablaTemp returns 1 when the scratch rows were written into the working table.
    ASSERT_EQ(EscribirTablaTemp(TipoAnadir::Aulas, dm_->TablaAulaTemp), 1);
    TTabla &a = dm_->TablaAula;
    a.Open();
    ASSERT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(Columna(a, "EDIFICIO"), (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(Columna(a, "MAXALUM"), (std::vector<std::string>{"30", "30"}));
    EXPECT_EQ(Columna(a, "N"), (std::vector<std::string>{"10", "20"}));
}

TEST_F(AnadirBloqueTest, LaFilaEnBlancoSolaSeBorraYOtrasNo)
{
    // A wholly blank row alone in prof.dbf: preparing the scratch table deletes it from the
    // working table itself.
    Fila(dm_->TablaProf, 1, 0, "", "");
    PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
    EXPECT_EQ(dm_->TablaProf.RecordCount(), 0);     // even when the dialog is then cancelled
    EXPECT_EQ(dm_->TablaProfTemp.RecordCount(), 0);

    // A lone teacher with an abbreviation and no name is the user's: it stays.
    Fila(dm_->TablaProf, 20, 0, "Zu", "");
    PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
    EXPECT_EQ(dm_->TablaProf.RecordCount(), 1);
    EXPECT_EQ(Columna(dm_->TablaProfTemp, "ABREV"), (std::vector<std::string>{"Zu"}));

    Fila(dm_->TablaProf, 10, 1, "Ab", "Ana");
    PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
    EXPECT_EQ(dm_->TablaProf.RecordCount(), 2);
    // Sorted by N, "Ab" (N 10) comes before "Zu" (N 20).
    dm_->TablaProfTemp.SetIndexName("N");
    EXPECT_EQ(Columna(dm_->TablaProfTemp, "ABREV"), (std::vector<std::string>{"Ab", "Zu"}));
}

TEST_F(AnadirBloqueTest, AlEscribirSeSobrescribePorAbreviaturaYSeAnadenHuecosDistintos)
{
    // ID 0 is marked as taken in memory, matching the Ana row written with ID 0, so Ana keeps 0
    // and new rows take other ids.
    Profes[0].ID = 0;
    Fila(dm_->TablaProf, 10, 0, "Ana", "Ana");
    PrepararTablaTemp(TipoAnadir::Profes, dm_->TablaProf, dm_->TablaProfTemp);
    TTabla &t = dm_->TablaProfTemp;
    t.First();
    ASSERT_TRUE(t.Edit());
    t.FieldByName("NOMBRE")->SetAsString("Ana Mar\xEDn");
    ASSERT_TRUE(t.Post());
    // Two scratch rows with one new abbreviation: the second overwrites the first's row.
    for (const char *nombre : {"Primero", "Segundo"}) {
        ASSERT_TRUE(t.Append());
        t.FieldByName("ABREV")->SetAsString("Luz");
        t.FieldByName("NOMBRE")->SetAsString(nombre);
        ASSERT_TRUE(t.Post());
    }
    // 150 new "P" rows. With Ana and the one "Luz" row this makes the 152 checked below.
    AnadirBloque(TipoAnadir::Profes, {150, "P", "Profesor", "", 0}, t);
    ASSERT_EQ(EscribirTablaTemp(TipoAnadir::Profes, t), 1);
    // No question asked means all new rows fit.
    EXPECT_TRUE(mensajes_.preguntas.empty());

    TTabla p;
    p.SetDatabaseName(carpeta_.Ruta());
    p.SetTableName("prof.dbf");
    p.SetIndexName("ABREV");
    p.Open();
    ASSERT_EQ(p.RecordCount(), 152);
    ASSERT_TRUE(p.FindKey({"Ana"}));
    EXPECT_EQ(p.FieldByName("NOMBRE")->AsString(), "Ana Mar\xEDn");
    EXPECT_EQ(p.FieldByName("ID")->AsInteger(), 0);
    ASSERT_TRUE(p.FindKey({"Luz"}));
    EXPECT_EQ(p.FieldByName("NOMBRE")->AsString(), "Segundo");
    std::set<int> ids;
    for (p.First(); !p.Eof(); p.Next()) ids.insert(p.FieldByName("ID")->AsInteger());
    EXPECT_EQ(ids.size(), 152u);
    // 152 distinct ids whose greatest is 151: each new row got its own id.
    EXPECT_EQ(*ids.rbegin(), 151);
}

// The new rows are counted before anything is written: when they do not fit, a message and the
// working table as it was.
TEST_F(AnadirBloqueTest, SinHuecosParaTodasNoSeEscribeNinguna)
{
    // All room ids but the last two are taken. Only two new rooms fit, and the block below asks
    // for three.
    for (int i = 0; i < MaxAulas - 2; ++i) Aulas[i].ID = i;
    Fila(dm_->TablaAula, 10, 0, "Au01", "Aula 1");
    PrepararTablaTemp(TipoAnadir::Aulas, dm_->TablaAula, dm_->TablaAulaTemp);
    TTabla &t = dm_->TablaAulaTemp;
    t.First();
    ASSERT_TRUE(t.Edit());
    t.FieldByName("NOMBRE")->SetAsString("Cambiada");
    ASSERT_TRUE(t.Post());
    AnadirBloque(TipoAnadir::Aulas, {3, "Au", "Aula", "", 40}, t);
    EXPECT_EQ(EscribirTablaTemp(TipoAnadir::Aulas, t), 0);
    ASSERT_EQ(mensajes_.preguntas.size(), 1u);
    // The single refusal message. Nothing was written, not even the edited existing row.
    EXPECT_TRUE(mensajes_.Pregunto("No caben"));
    dm_->TablaAula.Open();
    // The edit "Cambiada" was not written, so the working table keeps "Aula 1".
    EXPECT_EQ(Columna(dm_->TablaAula, "NOMBRE"), (std::vector<std::string>{"Aula 1"}));

    // Two new rows fit exactly.
    t.Last();
    // Dropping the last scratch row leaves two new rooms, which fit: Au01 plus two gives 3 rows.
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(EscribirTablaTemp(TipoAnadir::Aulas, t), 1);
    EXPECT_EQ(dm_->TablaAula.RecordCount(), 3);
}

TEST_F(AnadirBloqueTest, DepartamentoQueFaltaSeAnadeUnaVez)
{
    TTabla &d = dm_->TablaDepart;
    d.Open();
    // A blank department is the "-" of the teachers without one, never a nameless department.
    for (const char *dep : {"Lengua", "Lengua", "", "  ", "-"}) AnadirDepartamentoSiFalta(d, dep);
    EXPECT_EQ(Columna(d, "DEP"), (std::vector<std::string>{"-", "Lengua"}));
}

} // namespace
