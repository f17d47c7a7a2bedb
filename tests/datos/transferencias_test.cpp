// The transfers between the working tables and the engine arrays: round trips, the conversions of
// each field, the sentinels, and the flags put back on every way out.

#include "tablas_datos.h"

#include "datos/Error.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace escuela;

namespace {

// Adds the school from CrearEscuela on top of the data fixture, so each test starts with filled
// engine arrays and the empty tables already installed.
class TransferenciasTest : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        CrearEscuela();
    }

    // Moves the cursor to the row whose ID is `id`.
    static void IrA(TTabla &t, int id)
    {
        // Linear scan by ID. When no row matches, FAIL() returns from IrA only and leaves the
        // cursor at Eof, so later field reads in the test fail as well.
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("ID")->AsInteger() == id) return;
        FAIL() << "no row with ID " << id;
    }
    static std::string Campo(TTabla &t, const char *c) { return t.FieldByName(c)->AsString(); }
};

// Fills the whole week of a resource with a repeating mix of marks.
void MarcasVariadas(TRecurso &r)
{
    static const char marcas[] = ".pxzoad";
    // Picks the mark with index (c*5 + c/7) % 7. Cell 0 gives '.', cell 1 gives index 5 'a', and
    // cell 7 gives (35+1)%7 = 1 'p'. The c/7 term shifts the run every seven cells so that
    // neighbouring days differ.
    for (int c = 0; c < NumCeldasSemana; ++c) r.Cuadro[c] = marcas[(c * 5 + c / 7) % 7];
}

TEST_F(TransferenciasTest, TeachersRoundTripInAFullWeek)
{
    NumDias = 7;
    NumHoras = 20;
    MarcasVariadas(Profes[LUIS]);
    std::memcpy(Profes[LUIS].Condiciones, "Ax02Bp13", 8);
    std::strcpy(Profes[LUIS].DEPART, "Lenguas");
    const TRecurso antes = Profes[LUIS];
    CargarTablaProf();
    IrA(prof, LUIS);
    // The table splits the week in two: CUAD1 holds the first 200 cells and CUAD2 the next 80.
    EXPECT_EQ(Campo(prof, "CUAD1"), std::string(antes.Cuadro, 200));
    EXPECT_EQ(Campo(prof, "CUAD2"), std::string(antes.Cuadro + 200, 80));
    const std::string pref = Campo(prof, "PREF");
    // The marks and conditions are wiped so that GuardarTablaProf has to rebuild them from the
    // table rows alone.
    std::memset(Profes[LUIS].Cuadro, '.', NumCeldasSemana);
    std::memset(Profes[LUIS].Condiciones, 0, sizeof Profes[LUIS].Condiciones);
    GuardarTablaProf();
    const TRecurso &despues = Profes[LUIS];
    EXPECT_EQ(std::string(despues.Cuadro, NumCeldasSemana), std::string(antes.Cuadro, NumCeldasSemana));
    EXPECT_EQ(std::memcmp(despues.Condiciones, antes.Condiciones, sizeof antes.Condiciones), 0);
    EXPECT_STREQ(despues.NOMBRE, "Luis Gil");
    EXPECT_STREQ(despues.DEPART, "Lenguas");
    EXPECT_EQ(despues.MAXHDIA, antes.MAXHDIA);
    // Ocupacion was not wiped, and no table field is set for it, so the store must leave it alone.
    EXPECT_EQ(despues.Ocupacion, antes.Ocupacion) << "the occupancy survives a store";
    EXPECT_EQ(NumProfes, 3);
    // And back into the table unchanged.
    CargarTablaProf();
    IrA(prof, LUIS);
    EXPECT_EQ(Campo(prof, "CUAD1") + Campo(prof, "CUAD2"), std::string(antes.Cuadro, NumCeldasSemana));
    // The PREF text built from the restored record must match the first load.
    EXPECT_EQ(Campo(prof, "PREF"), pref);
    // The flag raised during loading and storing is back at 0.
    EXPECT_EQ(cargaMasiva, 0);
}

TEST_F(TransferenciasTest, SmallWeekTouchesOnlyItsCells)
{
    // With the school's own days and hours only 60 cells are in use, so CUAD1 carries 60 marks and
    // CUAD2 stays empty.
    MarcasVariadas(Grupos[G1B]);
    CargarTablaGrup();
    IrA(grup, G1B);
    EXPECT_EQ(Campo(grup, "CUAD1").size(), 60u);
    EXPECT_EQ(Campo(grup, "CUAD2"), "");
    // Cells past the 60 in use are set to 'q'; the store must not overwrite them (280 - 60 = 220
    // cells).
    std::memset(Grupos[G1B].Cuadro + 60, 'q', NumCeldasSemana - 60);
    GuardarTablaGrup();
    EXPECT_EQ(std::string(Grupos[G1B].Cuadro + 60, 220), std::string(220, 'q'));
    EXPECT_STREQ(Grupos[G1B].NIVEL, "ESO");
    EXPECT_STREQ(Grupos[G1B].GRUPO, "B");
    EXPECT_STREQ(Grupos[G1B].TURNO, "M");
}

TEST_F(TransferenciasTest, ShortMarksTextLeavesTheRestOfTheWeekFree)
{
    CargarTablaAula();
    IrA(aula, GIM);
    ASSERT_TRUE(aula.Edit());
    // A 10-character text in a 60-cell week: cells 0–9 take 'x', cells 10–59 become free '.', and
    // cells 60 onward keep the 'z' set below.
    aula.FieldByName("CUAD1")->SetAsString("xxxxxxxxxx");
    ASSERT_TRUE(aula.Post());
    std::memset(Aulas[GIM].Cuadro, 'z', NumCeldasSemana);
    GuardarRegistroAula(GIM);
    const std::string cuadro(Aulas[GIM].Cuadro, NumCeldasSemana);
    EXPECT_EQ(cuadro.substr(0, 10), std::string(10, 'x'));
    EXPECT_EQ(cuadro.substr(10, 50), std::string(50, '.'));
    EXPECT_EQ(cuadro.substr(60), std::string(220, 'z'));
    EXPECT_EQ(Aulas[GIM].EDIFICIO[0], 'B');
}

TEST_F(TransferenciasTest, StoresSkipRowsBeyondTheCapacityAndEmptyGroupTables)
{
    CargarTablaProf();
    // Row ID 1000 is beyond the array, so both the whole store and the single-record store skip it
    // and NumProfes stays 3.
    Anadir(prof, {{"N", "4"}, {"ID", "1000"}, {"ABREV", "XX"}});
    GuardarTablaProf();
    EXPECT_EQ(NumProfes, 3);
    GuardarRegistroProf(1000);   // nothing happens
    grup.EmptyTable();
    // HayErrores is raised before VaciarErrores, so an empty error table afterwards shows that
    // storing an empty group table writes no error row.
    HayErrores = 1;
    VaciarErrores();
    GuardarTablaGrup();
    EXPECT_EQ(NumGrupos, 2) << "an empty group table stores nothing";
    EXPECT_TRUE(Errores().empty());
}

TEST_F(TransferenciasTest, SubjectNamesBoundTheirColoursAndFollowActivities)
{
    // On load, a white background (16777215) is replaced by the subject's connection colour, and a
    // font colour above 16777215 becomes 0.
    NomAsigs[MAT].COLORFONDO = 16777215;
    NomAsigs[LEN].ESTILOFOND = 9;
    NomAsigs[ING].COLORFUENT = 16777216;
    NomAsigs[LEN].ID = NINGUNO;   // a hole: rows are numbered without it
    CargarTablaNomAsg();
    // LEN is a hole, so N numbers only the three remaining rows and skips it.
    EXPECT_EQ(Columna(nomAsg, "N"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(FilaNomAsig[ING], 3) << "array position + 1";
    EXPECT_EQ(NomAsigs[MAT].COLORFONDO, ColorConex(MAT));
    EXPECT_EQ(NomAsigs[ING].COLORFUENT, 0);
    IrA(nomAsg, MAT);
    EXPECT_EQ(Campo(nomAsg, "COLORFONDO"), std::to_string(ColorConex(MAT)));

    // EF is the activity of a line: stored with ACTIV 1. Its background is made white again.
    LineasAsig[0].IdActiv = EF;
    IrA(nomAsg, EF);
    ASSERT_TRUE(nomAsg.Edit());
    nomAsg.FieldByName("COLORFONDO")->SetAsString("16777215");
    nomAsg.FieldByName("ESTILOFOND")->SetAsInteger(9);
    nomAsg.FieldByName("COLORFUENT")->SetAsString("");
    ASSERT_TRUE(nomAsg.Post());
    NomAsigs[EF].COLORFUENT = 255;
    GuardarTablaNomAsg();
    EXPECT_EQ(NomAsigs[EF].ACTIV, 1);
    EXPECT_EQ(NomAsigs[EF].COLORFONDO, ColorConex(EF));
    EXPECT_EQ(NomAsigs[EF].ESTILOFOND, 0);
    EXPECT_EQ(NomAsigs[EF].COLORFUENT, 255) << "an empty colour text leaves the colour as it was";
    EXPECT_EQ(NomAsigs[LEN].ID, NINGUNO);
    // The hole stays in the array and is counted, so the count stays 4.
    EXPECT_EQ(NumNomAsig, 4);
}

TEST_F(TransferenciasTest, ConnectionNumberTexts)
{
    // Connection numbers show as three digits with leading zeros, and 0 or NINGUNO show as an
    // empty text. Levels show only as a single digit, so 12 gives an empty text.
    EXPECT_EQ(TextoConexion(5), "005");
    EXPECT_EQ(TextoConexion(999), "999");
    EXPECT_EQ(TextoConexion(0), "");
    EXPECT_EQ(TextoConexion(NINGUNO), "");
    EXPECT_EQ(TextoNivelConexion(3), "3");
    EXPECT_EQ(TextoNivelConexion(12), "");
    // Only texts from 1 to 999 give a connection; "0", "1000" and an empty text give NINGUNO.
    EXPECT_EQ(ConexionDeTexto("5"), 5);
    EXPECT_EQ(ConexionDeTexto("0"), NINGUNO);
    EXPECT_EQ(ConexionDeTexto("1000"), NINGUNO);
    EXPECT_EQ(ConexionDeTexto(""), NINGUNO);
    EXPECT_EQ(NivelDeTexto("12"), NINGUNO);
    EXPECT_EQ(NivelDeTexto("9"), 9);
    // A leading space and trailing non-digits are skipped: " 12a" reads as 12.
    EXPECT_EQ(ValorTexto(" 12a"), 12);
}

// One session line typed into the table and stored: the array and the row afterwards.
struct CasoLinea {
    // Names the case in the test list.
    const char *nombre;
    std::vector<std::pair<const char *, std::string>> campos;
    // The IDs and connection values expected in LineasAsig[0] after the store.
    int idGrupo, idProfe, idAula;
    short ncon, nconflex, nivelcon;
    std::string nconTabla;        // NCON as the row shows it after the store
    int profN, grupN, aulaN;      // after a reload
};

// A case shows as its name in the test list and in failures.
void PrintTo(const CasoLinea &c, std::ostream *os) { *os << c.nombre; }

class LineaTest : public TransferenciasTest, public ::testing::WithParamInterface<CasoLinea> {};

TEST_P(LineaTest, StoresAndReloads)
{
    const CasoLinea &c = GetParam();
    CargarTablaAsig();
    IrA(asig, 0);
    ASSERT_TRUE(asig.Edit());
    // Only the case's fields are typed; the rest of row 0 keeps what CrearEscuela stored.
    for (const auto &[campo, valor] : c.campos) asig.FieldByName(campo)->SetAsString(valor);
    // The store reads the row while it is still in edit, before Post.
    GuardarRegistroAsig(asig, 0);
    ASSERT_TRUE(asig.Post());
    const TLineaAsig &l = LineasAsig[0];
    EXPECT_EQ(l.IdGrupo, c.idGrupo);
    EXPECT_EQ(l.IdProfe, c.idProfe);
    EXPECT_EQ(l.IdAula, c.idAula);
    EXPECT_EQ(l.NCON, c.ncon);
    EXPECT_EQ(l.NCONFLEX, c.nconflex);
    EXPECT_EQ(l.NIVELCON, c.nivelcon);
    IrA(asig, 0);
    // Only a valid connection is retyped on the row: "5" becomes "005", while "0" and "-5" stay as
    // typed even though the array holds NINGUNO.
    EXPECT_EQ(Campo(asig, "NCON"), c.nconTabla);
    EXPECT_EQ(cargaMasiva, 0);
    CargarTablaAsig();
    IrA(asig, 0);
    // After a reload, NCON and NIVELCON are rebuilt from the array, so invalid texts turn empty.
    EXPECT_EQ(Campo(asig, "NCON"), TextoConexion(c.ncon));
    EXPECT_EQ(Campo(asig, "NIVELCON"), TextoNivelConexion(c.nivelcon));
    EXPECT_EQ(asig.FieldByName("PROFN")->AsInteger(), c.profN);
    EXPECT_EQ(asig.FieldByName("GRUPN")->AsInteger(), c.grupN);
    EXPECT_EQ(asig.FieldByName("AULAN")->AsInteger(), c.aulaN);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaTest,
    ::testing::Values(
        CasoLinea{"tal_cual", {}, G1A, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "", 1, 1, 1},
        CasoLinea{"conexion_5", {{"NCON", "5"}}, G1A, ANA, AU1, 5, NINGUNO, NINGUNO, "005", 1, 1, 1},
        CasoLinea{"conexion_0", {{"NCON", "0"}}, G1A, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "0", 1, 1, 1},
        CasoLinea{"conexion_negativa", {{"NCON", "-5"}}, G1A, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "-5", 1, 1, 1},
        CasoLinea{"flexible_nivel", {{"NCONFLEX", "7"}, {"NIVELCON", "3"}}, G1A, ANA, AU1, NINGUNO, 7, 3, "", 1, 1, 1},
        CasoLinea{"nivel_12", {{"NIVELCON", "12"}}, G1A, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "", 1, 1, 1},
        CasoLinea{"profesor_asterisco", {{"PROF", "*"}}, G1A, INDETERMINADO, AU1, NINGUNO, NINGUNO, NINGUNO, "",
                  INDETERMINADO, 1, 1},
        CasoLinea{"profesor_asterisco_ab", {{"PROF", "*AB"}}, G1A, INDETERMINADO, AU1, NINGUNO, NINGUNO, NINGUNO,
                  "", INDETERMINADO, 1, 1},
        CasoLinea{"profesor_patron", {{"PROF", "AN*"}}, G1A, NINGUNO, AU1, NINGUNO, NINGUNO, NINGUNO, "",
                  NINGUNO, 1, 1},
        CasoLinea{"aula_patron", {{"AULA", "L*"}}, G1A, ANA, INDETERMINADO, NINGUNO, NINGUNO, NINGUNO, "", 1, 1,
                  INDETERMINADO},
        CasoLinea{"grupo_desconocido", {{"GRUP", "9Z"}}, NINGUNO, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "", 1,
                  NINGUNO, 1},
        CasoLinea{"grupo_patron", {{"GRUP", "1*"}}, NINGUNO, ANA, AU1, NINGUNO, NINGUNO, NINGUNO, "", 1,
                  NINGUNO, 1},
        CasoLinea{"segundo_grupo", {{"GRUP", "1B"}, {"PROF", "EVA"}, {"AULA", "GIM"}}, G1B, EVA, GIM, NINGUNO,
                  NINGUNO, NINGUNO, "", 3, 2, 3}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TransferenciasTest, SessionLineFieldsRoundTrip)
{
    TLineaAsig &l = LineasAsig[2];
    // NALUM 0 shows as an empty field, and NCON 12 shows as "012".
    l.NALUM = 0;
    l.TIPO = 'G';
    l.EDIFICIO = 'B';
    l.NCON = 12;
    std::strcpy(l.SESICON, "1(1)");
    std::strcpy(l.ACTIV, "EF");
    l.IdActiv = EF;
    std::memcpy(l.Condiciones, "Ax02", 4);
    // With the hole at slot 4, the seven slots give six rows numbered 1 to 6.
    LineasAsig[4].ID = NINGUNO;   // a hole
    const TLineaAsig antes = l;
    CargarTablaAsig();
    EXPECT_EQ(Columna(asig, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    IrA(asig, 2);
    EXPECT_EQ(Campo(asig, "NALUM"), "");
    EXPECT_EQ(Campo(asig, "NCON"), "012");
    // The whole line is zeroed, so the store must rebuild every byte that memcmp compares.
    std::memset(&l, 0, sizeof l);
    GuardarTablaAsig();
    EXPECT_EQ(std::memcmp(&l, &antes, sizeof l), 0);
    EXPECT_EQ(NumLineasAsig, 7);
    // The hole keeps its count slot, and its ID and NCON remain NINGUNO.
    EXPECT_EQ(LineasAsig[4].ID, NINGUNO);
    EXPECT_EQ(LineasAsig[4].NCON, NINGUNO);
}

TEST_F(TransferenciasTest, WholeStoreKeepsTheFiltersAndTheCurrentRow)
{
    InstalarMarco();
    CargarTablaAsig();
    marco.actual = &asig;
    // Twenty-five conditions are put in the dialog, but only the first twenty come back after the
    // store.
    for (int i = 0; i < 25; ++i) marco.dialogo.push_back({"ASIG", "C" + std::to_string(i)});
    const auto dialogo = marco.dialogo;
    asig.SetFilter({{"PROF", "LUIS"}});
    asig.SetFiltered(true);
    IrA(asig, 3);
    GuardarTablaAsig();
    // The filter dialog's conditions come back, the first twenty of them, in their order.
    ASSERT_EQ(marco.dialogo.size(), 20u);
    EXPECT_EQ(marco.dialogo.front().valor, dialogo.front().valor);
    EXPECT_EQ(marco.dialogo.back().valor, dialogo[19].valor);
    // The filter bar is rebuilt once and the panels laid out once per whole store.
    EXPECT_EQ(marco.barra, 1);
    EXPECT_EQ(marco.paneles, 1);
    EXPECT_TRUE(asig.Filtered());
    EXPECT_EQ(asig.FieldByName("ID")->AsInteger(), 3);
    EXPECT_EQ(NumLineasAsig, 7) << "the filter did not hide rows from the store";
    EXPECT_EQ(marco.actual, &asig);
}

TEST_F(TransferenciasTest, SingleLineStoreReadsTheFramesCurrentTable)
{
    InstalarMarco();
    CargarTablaAsig();
    asigEstruct.SetFilter({{"PROF", "LUIS"}});
    asigEstruct.SetFiltered(true);
    marco.actual = &asigEstruct;   // the teachers page shows LUIS's lines
    IrA(asigEstruct, 3);
    ASSERT_TRUE(asigEstruct.Edit());
    asigEstruct.FieldByName("AULA")->SetAsString("GIM");
    ASSERT_TRUE(asigEstruct.Post());
    // The one-argument store reads the row from the frame's current table, asigEstruct, not from
    // asig.
    GuardarRegistroAsig(3);
    EXPECT_EQ(LineasAsig[3].IdAula, GIM);
    EXPECT_STREQ(LineasAsig[3].PROF, "LUIS");
}

TEST_F(TransferenciasTest, CompletarAsigProfAddsOneLinePerSubjectLevelAndCourse)
{
    NuevoGrupo("2A", "ESO", "2", "A");
    NuevoGrupo("1C", "ESO", "1", "C");
    // The array is emptied first, so every line counted afterwards was added by CompletarAsigProf.
    NumAsigProf = 0;
    AsigProfs[0].ID = NINGUNO;
    // MAT lines in 1A and 1C share level ESO and course 1, so they give one entry between them; 2A
    // gives a second.
    NuevaLinea("MAT", "1A", "*", "AU1", "2", "11");
    NuevaLinea("MAT", "1C", "*", "AU1", "2", "11");
    NuevaLinea("MAT", "2A", "*", "AU1", "2", "11");
    NuevaLinea("MAT", "9Z", "*", "AU1", "2", "11");   // unknown group: nothing
    CompletarAsigProf();
    // ING ESO 1 (line 4), MAT ESO 1, MAT ESO 2.
    ASSERT_EQ(NumAsigProf, 3);
    EXPECT_STREQ(AsigProfs[0].ASIG, "ING");
    EXPECT_STREQ(AsigProfs[1].ASIG, "MAT");
    EXPECT_STREQ(AsigProfs[1].CURSO, "1");
    EXPECT_STREQ(AsigProfs[2].CURSO, "2");
    EXPECT_EQ(AsigProfs[2].IdNomAsig, MAT);
    // The new entry's ID is its slot, and it starts with no teacher.
    EXPECT_EQ(AsigProfs[2].ID, 2);
    EXPECT_EQ(AsigProfs[2].IdProfes[0], NINGUNO);
    // A second run finds every combination already present and adds nothing.
    CompletarAsigProf();
    EXPECT_EQ(NumAsigProf, 3);
}

TEST_F(TransferenciasTest, SubjectsOfTeachersStore)
{
    CargarTablaAsigProf();
    // From the school: one row, with LUIS as its second teacher and no group count beside the
    // third.
    EXPECT_EQ(Columna(asigProf, "PR2"), (std::vector<std::string>{"LUIS"}));
    EXPECT_EQ(Columna(asigProf, "NGR3"), (std::vector<std::string>{""}));
    IrA(asigProf, 0);
    ASSERT_TRUE(asigProf.Edit());
    asigProf.FieldByName("NGR3")->SetAsString("2");   // beside an empty PR3
    asigProf.FieldByName("PR4")->SetAsString("ZZ");
    asigProf.FieldByName("NGR4")->SetAsString("2");   // beside an unknown teacher
    asigProf.FieldByName("PR5")->SetAsString("L*");   // a teacher only by pattern
    asigProf.FieldByName("NGR5")->SetAsString("3");
    ASSERT_TRUE(asigProf.Post());
    Anadir(asigProf, {{"N", "2"}, {"ID", "1"}, {"ASIG", "."}});
    GuardarTablaAsigProf();
    const TAsigProf &a = AsigProfs[0];
    EXPECT_EQ(NumAsigProf, 1) << "a row whose subject is '.' is not stored";
    EXPECT_EQ(a.IdProfes[0], EVA);
    EXPECT_EQ(a.NGR[0], 1);
    // A group count beside an empty teacher is stored as 0, as is a count beside an unknown
    // teacher.
    EXPECT_EQ(a.NGR[2], 0);
    EXPECT_EQ(a.IdProfes[3], NINGUNO);
    EXPECT_EQ(a.NGR[3], 0);
    EXPECT_EQ(a.IdProfes[4], NINGUNO) << "a pattern names no one teacher";
    // A pattern keeps its text and its group count, though it resolves to no teacher.
    EXPECT_EQ(a.NGR[4], 3);
    EXPECT_STREQ(a.PR[4], "L*");
    // The subject's abbreviation is resolved to its NomAsigs slot.
    EXPECT_EQ(a.IdNomAsig, ING);
}

TEST_F(TransferenciasTest, ConnectionsTableBoundsTheBlocks)
{
    // Line lists as the connection keys allocate them; the next emptying of the data frees them.
    BloquesConex[7].Lineas = new int[3]{5, 6, -1};
    BloquesConex[7].COLORFONDO = 16777215;
    BloquesConex[7].COLORFUENT = 16777215;
    BloquesConex[7].ESTILOFOND = 9;
    BloquesConex[3].Lineas = new int[3]{5, 6, -1};
    BloquesConex[3].COLORFONDO = -5;
    CargarTablaConex();
    // Only blocks with a line list become rows, named by their number in three digits and listed
    // in index order.
    EXPECT_EQ(Columna(conex, "ABREV"), (std::vector<std::string>{"003", "007"}));
    // On block 7, the white background becomes the block's connection colour, and the white font
    // and style 9 become 0.
    EXPECT_EQ(BloquesConex[7].COLORFONDO, ColorConex(7));
    EXPECT_EQ(BloquesConex[7].COLORFUENT, 0);
    EXPECT_EQ(BloquesConex[7].ESTILOFOND, 0);
    // A negative background is left as it is.
    EXPECT_EQ(Columna(conex, "COLORFONDO"), (std::vector<std::string>{"-5", std::to_string(ColorConex(7))}));
}

TEST_F(TransferenciasTest, FlagsAndControlsComeBackWhenALoadFails)
{
    TablasDatos t = Tablas();
    // Pointing the teacher role at the group table makes the load fail on a missing field.
    t.Prof = &grup;   // a table without the teachers' fields
    t.ProfList = nullptr;
    EstablecerTablasDatos(t);
    // Even after the throw, the bulk-load counter is back at 0 and the table's controls are
    // enabled again.
    EXPECT_THROW(CargarTablaProf(), ErrorBaseDatos);
    EXPECT_EQ(cargaMasiva, 0);
    EXPECT_FALSE(grup.ControlsDisabled());
    enComprobacion = 0;
    t.AsigProf = &grup;
    EstablecerTablasDatos(t);
    EXPECT_THROW(GuardarTablaAsigProf(), ErrorBaseDatos);
    EXPECT_FALSE(grup.ControlsDisabled());
    t.Errores = &grup;   // an error table without the error fields
    EstablecerTablasDatos(t);
    // The check throws on the error table, yet it restores enComprobacion and re-enables the
    // table's controls.
    EXPECT_THROW(ComprobarNombresAsig(), ErrorBaseDatos);
    EXPECT_EQ(enComprobacion, 0);
    EXPECT_FALSE(grup.ControlsDisabled());
}

} // namespace
