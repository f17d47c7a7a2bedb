// Groups created from a template, in a temporary working folder with a small template "ESO":
// course ESO1 with the lines A (common), B (optional), C (common).
#include "comun/carpeta_datos.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/intercambio_prueba.h"
#include "intercambio/anadirgrupo.h"
#include "intercambio/plantillas.h"
#include "plataforma/campo.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test starts with template ESO holding course ESO1 and a working data set that already knows
// subject A with ID 0.
class AnadirGrupo : public PruebaCarpetaDatos {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        // CrearPlantilla returns 1 when the template folder was made. The data module is then
        // pointed at it.
        ASSERT_EQ(CrearPlantilla("ESO"), 1);
        dm_->FijarCarpetaPlantilla(CarpetaPlantilla("ESO"));
        Fila("NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        // A and C are common ("C"), B is optional ("O"). Each has 3 hours and sessions "111", and
        // its template name row is "Nombre X" with ABREV8 "X8" and POND 2.
        for (const auto &[a, b] : {std::pair{"A", "C"}, {"B", "O"}, {"C", "C"}}) {
            Fila("AsigCurPl.DBF", {{"NIVCUR", "ESO1"}, {"ABREV", a}, {"BLOQUE", b}, {"NHORAS", "3"}, {"SESIONES", "111"}});
            Fila("NomAsgpl.dbf", {{"ABREV", a}, {"ABREV8", std::string(a) + "8"}, {"NOMBRE", std::string("Nombre ") + a}, {"POND", "2"}});
        }
        // The data set knows A already.
        DatosTrabajo("Nomasg.dbf", {{"N", "1"}, {"ID", "0"}, {"ABREV", "A"}, {"NOMBRE", "Propia"}});
        // Marks ID 0 of the in-memory subject names, matching the working Nomasg row with ID 0.
        NomAsigs[0].ID = 0;
        g_ = std::make_unique<GrupoDesdePlantilla>(*dm_);
    }
    void TearDown() override
    {
        // Released before the base teardown so the object is gone before the folder and data
        // module it was built on.
        g_.reset();
        PruebaCarpetaDatos::TearDown();
    }
    // Writes a row into a table of the template folder. DatosTrabajo below writes into the working
    // folder.
    void Fila(const char *tabla, const Valores &v) { EscribirFila(CarpetaPlantilla("ESO"), tabla, v); }
    void DatosTrabajo(const char *tabla, const Valores &v) { EscribirFila(carpeta_.Ruta(), tabla, v); }
    // Opens a fresh table on any folder with the given index and reads one field from first to
    // last row.
    static std::vector<std::string> Columna(const std::string &carpeta, const char *tabla, const char *indice,
                                            const char *campo)
    {
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName(tabla);
        t.SetIndexName(indice);
        t.Open();
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
        return v;
    }
    // The group's list in the order the dialog shows it.
    std::vector<std::string> Lista()
    {
        TTabla &t = g_->ListaGrupo();
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName("ASIG")->AsString());
        return v;
    }
    std::vector<std::string> Optativas()
    {
        std::vector<std::string> v;
        for (const FilaOptativa &f : g_->Optativas) v.push_back(f.abrev);
        return v;
    }
    std::vector<std::string> Trabajo(const char *tabla, const char *indice, const char *campo)
    {
        return Columna(carpeta_.Ruta(), tabla, indice, campo);
    }
    // Shows the list for a group abbreviation, with "ESO1" passed for both course arguments.
    void Mostrar(const std::string &abrev) { g_->MostrarAsignaturas(abrev, "ESO1", "ESO1"); }
    int Crear(const std::string &abrev) { return g_->CrearGrupo({"M", "A", abrev, "ESO", "1"}); }

    std::unique_ptr<GrupoDesdePlantilla> g_;
};

TEST(AbrevPropuesta, PrimerCaracterDeCadaTexto)
{
    const struct {
        // Each case gives turn, level, course and group plus the expected abbreviation: the first
        // character of each non-empty text, so "Ma", "Bach", "2", "" gives "MB2" and all empty
        // gives "".
        const char *turno, *nivel, *curso, *grupo, *abrev;
    } casos[] = {
        {"M", "ESO", "1", "A", "ME1A"},
        {"", "ESO", "1", "A", "E1A"},
        {"Ma", "Bach", "2", "", "MB2"},
        {"", "", "", "", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(GrupoDesdePlantilla::ProponerAbrev(c.turno, c.nivel, c.curso, c.grupo), c.abrev);
}

TEST_F(AnadirGrupo, UnGrupoNuevoTraeLasComunesYOfreceLasOptativas)
{
    // A new abbreviation lists the common lines A and C and offers B with its template name. An
    // empty abbreviation clears both, and creating with empty texts returns 0 and writes no group.
    Mostrar("ME1A");
    EXPECT_EQ(Lista(), (std::vector<std::string>{"A", "C"}));
    ASSERT_EQ(g_->Optativas, (std::vector<FilaOptativa>{{"B", "Nombre B"}}));
    Mostrar("");
    EXPECT_TRUE(Lista().empty());
    EXPECT_TRUE(g_->Optativas.empty());
    EXPECT_EQ(g_->CrearGrupo({"", "", "", "ESO", "1"}), 0);
    EXPECT_TRUE(Trabajo("grup.DBF", "N", "ABREV").empty());
}

TEST_F(AnadirGrupo, IdaYVueltaDejaCadaAsignaturaUnaVez)
{
    Mostrar("ME1A");
    // Moving everything right appends B after A and C. Moving everything left turns all three into
    // optionals in the same order.
    g_->MoverTodoADerecha();
    EXPECT_EQ(Lista(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(g_->Optativas.empty());
    g_->MoverTodoAIzquierda();
    EXPECT_TRUE(Lista().empty());
    EXPECT_EQ(Optativas(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(g_->Optativas[0].nombre, "Nombre A");
    // Index 1 is C, which moves back. Index 5 is past the two optionals, so nothing moves and
    // false is returned.
    EXPECT_TRUE(g_->MoverADerecha(1));
    EXPECT_FALSE(g_->MoverADerecha(5));
    EXPECT_EQ(Lista(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(Optativas(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(AnadirGrupo, CrearEscribeGrupoLineasYNombresQueFaltan)
{
    Mostrar("ME1AX");     // acts by its first four characters
    EXPECT_EQ(g_->AbrevGrupo, "ME1A");
    // Moves optional 0, B, to the list, which becomes A, C, B.
    EXPECT_TRUE(g_->MoverADerecha(0));
    ASSERT_EQ(Crear("ME1AX"), 1);
    EXPECT_EQ(Trabajo("grup.DBF", "N", "ABREV"), std::vector<std::string>{"ME1A"});
    // The new group gets ID 0, N 10 and a grid of 200 dots.
    EXPECT_EQ(Trabajo("grup.DBF", "N", "ID"), std::vector<std::string>{"0"});
    EXPECT_EQ(Trabajo("grup.DBF", "N", "N"), std::vector<std::string>{"10"});
    EXPECT_EQ(Trabajo("grup.DBF", "N", "CUAD1"), std::vector<std::string>{std::string(200, '.')});
    // One line per list entry in list order, each with the group, ids 0 to 2 and the template's
    // sessions "111".
    EXPECT_EQ(Trabajo("asig.dbf", "", "ASIG"), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(Trabajo("asig.dbf", "", "GRUP"), (std::vector<std::string>(3, "ME1A")));
    EXPECT_EQ(Trabajo("asig.dbf", "", "ID"), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Trabajo("asig.dbf", "", "SESI"), (std::vector<std::string>(3, "111")));
    // B and C come from the template, A stays the data set's own; numbered by abbreviation.
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ABREV"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "NOMBRE"), (std::vector<std::string>{"Propia", "Nombre B", "Nombre C"}));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ID"), (std::vector<std::string>{"0", "2", "1"}));
    // The second name row by N is B, whose ID is 2; it gets ColoresConex[2] and style 4.
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "COLORFONDO")[1], std::to_string(ColoresConex[2]));
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ESTILOFOND")[1], "4");
    // Bulk-load mode is left off after creating.
    EXPECT_EQ(dm_->CargaMasiva, 0);

    // The same abbreviation again replaces its lines with the list's content.
    Mostrar("ME1A");
    EXPECT_EQ(Lista(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(g_->Optativas.empty());
    // Positions the scratch list on B, the row MoverAIzquierda then moves back to the optionals.
    ASSERT_TRUE(dm_->TablaAsigTemp.FindKey({"B"}));
    EXPECT_TRUE(g_->MoverAIzquierda());
    EXPECT_EQ(Optativas(), std::vector<std::string>{"B"});
    ASSERT_EQ(Crear("ME1A"), 1);
    EXPECT_EQ(Trabajo("grup.DBF", "N", "ABREV").size(), 1u);
    // Still one group, and by the GRUP index only its A and C lines remain.
    EXPECT_EQ(Trabajo("asig.dbf", "GRUP", "ASIG"), (std::vector<std::string>{"A", "C"}));

    // Deleting the group takes its lines; the names copied stay.
    TTabla grup;
    grup.SetDatabaseName(carpeta_.Ruta());
    grup.SetTableName("grup.DBF");
    grup.Open();
    grup.First();
    // Called on the first grup row. It removes the group's lines, keeps the copied names and frees
    // reserved group 0.
    g_->AntesDeBorrarGrupo(grup);
    EXPECT_TRUE(Trabajo("asig.dbf", "", "ASIG").empty());
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ABREV").size(), 3u);
    EXPECT_FALSE(g_->GruposReservados.Reservado(0));
}

TEST_F(AnadirGrupo, GrupoDeOtroCursoPreguntaAntesDeSustituir)
{
    // ME1A already exists for BACH 2 with its own line Z, which the list shows.
    DatosTrabajo("grup.DBF", {{"N", "10"}, {"ID", "0"}, {"ABREV", "ME1A"}, {"NIVEL", "BACH"}, {"CURSO", "2"}});
    DatosTrabajo("asig.dbf", {{"N", "1"}, {"ID", "0"}, {"ASIG", "Z"}, {"GRUP", "ME1A"}});
    Mostrar("ME1A");
    EXPECT_EQ(Lista(), std::vector<std::string>{"Z"});
    // The preset answer No to the replace question makes Crear return 0 after exactly one
    // question, keeping line Z.
    mensajes_.Responder(IDNO);
    EXPECT_EQ(Crear("ME1A"), 0);
    EXPECT_EQ(mensajes_.preguntas.size(), 1u);
    EXPECT_EQ(Trabajo("asig.dbf", "", "ASIG"), std::vector<std::string>{"Z"});
}

// Only the untouched blank group goes: a real group named "10" stays with its lines.
TEST_F(AnadirGrupo, SoloSeBorraElGrupoEnBlanco)
{
    DatosTrabajo("grup.DBF", {{"N", "1"}, {"ID", "0"}, {"ABREV", "10"}, {"NIVEL", "ESO"}});
    EXPECT_FALSE(g_->BorrarGrupoEnBlanco());
    EXPECT_EQ(Trabajo("grup.DBF", "N", "ABREV").size(), 1u);
    dm_->TablaGrup.Close();
    dm_->TablaGrup.Open();
    dm_->TablaGrup.EmptyTable();
    // A group "10" with no level but with a line is kept. Once its lines are emptied, it is
    // deleted.
    DatosTrabajo("grup.DBF", {{"N", "1"}, {"ID", "0"}, {"ABREV", "10"}});
    DatosTrabajo("asig.dbf", {{"N", "1"}, {"ID", "0"}, {"ASIG", "A"}, {"GRUP", "10"}});
    EXPECT_FALSE(g_->BorrarGrupoEnBlanco());
    EXPECT_EQ(Trabajo("grup.DBF", "N", "ABREV").size(), 1u);
    dm_->TablaAsig.Open();
    dm_->TablaAsig.EmptyTable();
    EXPECT_TRUE(g_->BorrarGrupoEnBlanco());
    EXPECT_TRUE(Trabajo("grup.DBF", "N", "ABREV").empty());
}

TEST_F(AnadirGrupo, SinHuecosParaTodasLasLineasNoSeEscribeNada)
{
    // All line ids but one are taken, and the two common lines need two, so creation is refused
    // whole.
    for (int i = 0; i < MaxLineasAsig - 1; ++i) LineasAsig[i].ID = i;
    Mostrar("ME1A");
    EXPECT_EQ(Crear("ME1A"), 0);
    EXPECT_TRUE(mensajes_.Pregunto("No caben"));
    EXPECT_TRUE(Trabajo("grup.DBF", "N", "ABREV").empty());
    EXPECT_TRUE(Trabajo("asig.dbf", "", "ASIG").empty());
    // Nomasg keeps only A, and bulk-load mode is off again.
    EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ABREV").size(), 1u);
    EXPECT_EQ(dm_->CargaMasiva, 0);
    // Freeing one more id leaves two, enough for A and C.
    LineasAsig[MaxLineasAsig - 2].ID = NINGUNO;
    EXPECT_EQ(Crear("ME1A"), 1);
}

TEST_F(AnadirGrupo, UnCursoDeCientoVeinteOptativas)
{
    // 120 more optionals join B, making 121. Moving all right gives 2 commons + 121 = 123 lines.
    for (int i = 0; i < 120; ++i)
        Fila("AsigCurPl.DBF", {{"NIVCUR", "ESO1"}, {"ABREV", "O" + std::to_string(i)}, {"BLOQUE", "O"}});
    Mostrar("ME1A");
    EXPECT_EQ(g_->Optativas.size(), 121u);
    g_->MoverTodoADerecha();
    EXPECT_TRUE(g_->Optativas.empty());
    EXPECT_EQ(Lista().size(), 123u);
}

// A damaged template (a table or field missing, a value that does not read or fit) is refused
// whole before anything is written: the message names table, row and field, and the working
// tables stay as they were.
TEST_F(AnadirGrupo, UnaPlantillaDanadaNoEscribeNada)
{
    auto nomAsgpl = CamposTexto({"ABREV", "ABREV8", "NOMBRE", "POND"});
    auto asigCurPl = CamposTexto({"NIVCUR", "ABREV", "BLOQUE", "NHORAS", "SESIONES"}, 40);
    const FilasTabla nombres = {{"A", "A8", "Nombre A", "2"}, {"B", "B8", "Nombre B", "2"}, {"C", "C8", "Nombre C", "2"}};
    const FilasTabla lineas = {{"ESO1", "A", "C", "3", "111"}, {"ESO1", "C", "C", "3", "111"}};
    struct Caso {
        const char *nombre;
        const char *tabla;   // the table replaced
        std::vector<dbf::DefCampo> campos;
        FilasTabla filas;
        const char *fallo;   // table, field and row the message names
        const char *campo;
        const char *fila;
    };
    // Each case replaces one template table to break it: a missing field, a non-numeric POND in
    // row 2, or an ABREV8 or SESIONES value too long. fila is null when the message names no row.
    const Caso casos[] = {
        {"sin ABREV8", "NomAsgpl", CamposTexto({"ABREV", "NOMBRE", "POND"}),
         {{"A", "Nombre A", "2"}, {"C", "Nombre C", "2"}}, "NomAsgpl.dbf", "ABREV8", nullptr},
        {"POND no es un numero", "NomAsgpl", nomAsgpl,
         {nombres[0], {"C", "C8", "Nombre C", "dos"}}, "NomAsgpl.dbf", "POND", "fila 2"},
        {"ABREV8 no cabe", "NomAsgpl", nomAsgpl,
         {{"C", "C123456789", "Nombre C", "2"}}, "NomAsgpl.dbf", "ABREV8", "fila 1"},
        {"SESIONES no cabe", "AsigCurPl", asigCurPl,
         {lineas[0], {"ESO1", "C", "C", "3", std::string(29, '1')}}, "AsigCurPl.DBF", "SESIONES", "fila 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string plantilla = CarpetaPlantilla("ESO");
        // Both template tables are rewritten valid before the case's table is replaced, so each
        // case has exactly one defect.
        for (const char *t : {"NomAsgpl.dbf", "AsigCurPl.DBF"}) fs::remove(plantilla + "/" + t);
        EscribirTabla(plantilla, "NomAsgpl", nomAsgpl, nombres);
        EscribirTabla(plantilla, "AsigCurPl", asigCurPl, lineas);
        fs::remove(plantilla + "/" + c.tabla + ".DBF");
        EscribirTabla(plantilla, c.tabla, c.campos, c.filas);
        // Cleared so only this case's message is counted.
        mensajes_.preguntas.clear();

        Mostrar("ME1A");
        g_->MoverTodoADerecha();
        EXPECT_EQ(Crear("ME1A"), 0);
        ASSERT_EQ(mensajes_.preguntas.size(), 1u);
        const std::string &m = mensajes_.preguntas[0].texto;
        EXPECT_NE(m.find(c.fallo), std::string::npos) << m;
        EXPECT_NE(m.find(c.campo), std::string::npos) << m;
        if (c.fila) {
            EXPECT_NE(m.find(c.fila), std::string::npos) << m;
        }
        // Nothing reaches the working tables, bulk-load mode is off and group 0 stays unreserved.
        EXPECT_TRUE(Trabajo("grup.DBF", "N", "ABREV").empty());
        EXPECT_TRUE(Trabajo("asig.dbf", "", "ASIG").empty());
        EXPECT_EQ(Trabajo("Nomasg.dbf", "N", "ABREV"), std::vector<std::string>{"A"});
        EXPECT_EQ(dm_->CargaMasiva, 0);
        EXPECT_FALSE(g_->GruposReservados.Reservado(0));
    }
}

} // namespace
