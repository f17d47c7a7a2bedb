/*
 * Tests the data module and the working tables it opens over the files in the current folder. The
 * fixture moves into a temporary folder, creates the module, and builds the working tables. Each
 * test then drives a table's Append, Post or Delete and checks the result in three places: the
 * table rows, the global engine arrays (Profes, NomAsigs, LineasAsig and others), and the
 * questions recorded by the scripted message boxes. The fake data frame supplies the filter texts,
 * page and caption that the new-record events read, and it counts the refreshes they request.
 */
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "intercambio/plantillas.h"
#include "motor/recursosgen.h"
#include "plataforma/archivos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// The data frame's window as the table events see it: counts the refreshes of the week-marks
// form and shows the filter texts, page and caption a test sets.
class MarcoFalso : public Instalada<ServiciosMarcoDatos>, public Instalada<TextosFiltroSesiones> {
public:
    // Incremented on each call, so a test can check that every new teacher requests exactly one
    // refresh.
    void ActualizarPref() override { ++actualizacionesPref; }
    // A filter the test never set reads as the empty string, so each test sets only the filters it
    // cares about.
    std::string TextoFiltro(FiltroSesiones c) const override
    {
        auto it = filtros.find(c);
        return it == filtros.end() ? "" : it->second;
    }
    PaginaMarco PaginaActiva() const override { return pagina; }
    std::string TituloLFlex() const override { return lflex; }

    // Keyed by filter; the new-line event reads these through TextoFiltro.
    std::map<FiltroSesiones, std::string> filtros;
    // Starts as Otra, so no page-specific defaults apply until a test picks Profes or Conex.
    PaginaMarco pagina = PaginaMarco::Otra;
    std::string lflex;
    int actualizacionesPref = 0;
};

// Each test runs in a fresh working folder with the working tables made and a data module over
// them, the engine arrays empty, a fake data frame and scripted message boxes.
class Modulo : public PruebaMotor {
protected:
    // The module is built after the move into the temporary folder and before the working tables
    // are made, so every file it opens lives in that folder.
    void SetUp() override
    {
        PruebaMotor::SetUp();
        // These are globals that outlive each test, so they are zeroed here; tests expect exactly
        // 1 after the first change.
        SesionesModificadas = 0;
        DatosSinComprobar = 0;
        anterior_ = fs::current_path();
        fs::current_path(carpeta_.Ruta());
        dm_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
    }
    void TearDown() override
    {
        // The module goes before the old folder is restored; destroying it also clears DataMod and
        // the Tablas() pointers.
        dm_.reset();
        fs::current_path(anterior_);
    }

    // Appends a row as a bulk load does (no new-record defaults).
    static void Fila(TTabla &t, std::initializer_list<std::pair<const char *, std::string>> v)
    {
        // Setting CargaMasiva makes Append skip the new-record defaults and slot reservation. The
        // row then holds only the given values, and the engine arrays are left as the test set
        // them.
        t.Open();
        DataMod->CargaMasiva = 1;
        ASSERT_TRUE(t.Append());
        for (const auto &[c, x] : v) t.FieldByName(c)->SetAsString(x);
        ASSERT_TRUE(t.Post());
        DataMod->CargaMasiva = 0;
    }

    // Scans from the first row and leaves the cursor on the first match, ready for Delete or Edit.
    // When there is no match it returns false with the cursor at the end.
    static bool Situar(TTabla &t, const char *campo, const std::string &valor)
    {
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(campo)->AsString() == valor) return true;
        return false;
    }

    CarpetaTemporal carpeta_;
    fs::path anterior_;
    std::unique_ptr<TDataMod> dm_;
    MarcoFalso marco_;
    MensajesGuionados mensajes_;
};

// Reads the whole file so that before-and-after comparisons check every byte.
std::string Contenido(const std::string &ruta)
{
    std::string s;
    archivos::LeerTodo(ruta, s);
    return s;
}

} // namespace

// --- Working tables ------------------------------------------------------------------------------

TEST_F(Modulo, CrearDosVecesDejaLasMismasTablasVaciasYNoTocaImport)
{
    // Snapshot of each working file as SetUp's first creation left it.
    std::map<std::string, std::string> primera;
    for (const auto &e : EsquemasTrabajo()) primera[e.archivo] = Contenido(carpeta_ / e.archivo);
    const std::string importAsig = carpeta_ / "Import/asig.dbf";
    const std::string importProf = carpeta_ / "Import/prof.dbf";
    ASSERT_TRUE(archivos::Existe(importProf));
    const std::string antesAsig = Contenido(importAsig), antesProf = Contenido(importProf);
    // The modification time is also checked, so rewriting Import/prof.dbf with identical bytes
    // still fails the test.
    auto fechaProf = fs::last_write_time(importProf);

    // Rows added in between are gone after the second call.
    ASSERT_NO_THROW(dm_->TablaConex.Open());
    // One row makes the working connections file differ from its snapshot, so the comparison below
    // proves the file was emptied again.
    Fila(dm_->TablaConex, {{"ABREV", "001"}});
    CrearTablasTrabajo();

    // Re-creation closes any table the module had open.
    EXPECT_FALSE(dm_->TablaConex.Active());
    for (const auto &e : EsquemasTrabajo()) {
        EXPECT_EQ(Contenido(carpeta_ / e.archivo), primera[e.archivo]) << e.archivo;
        TTabla t;
        t.SetDatabaseName(CarpetaTrabajo);
        t.SetTableName(e.archivo);
        ASSERT_NO_THROW(t.Open()) << e.archivo;
        EXPECT_EQ(t.RecordCount(), 0) << e.archivo;
        // Field and index counts must match the schema exactly, not just open without error.
        EXPECT_EQ(t.FieldCount(), static_cast<int>(e.campos.size())) << e.archivo;
        EXPECT_EQ(t.Indices().size(), e.indices.size()) << e.archivo;
    }
    EXPECT_EQ(Contenido(importAsig), antesAsig);
    EXPECT_EQ(Contenido(importProf), antesProf);
    EXPECT_EQ(fs::last_write_time(importProf), fechaProf);
    // No .mdx side file may be left next to the tables.
    for (const auto &p : fs::directory_iterator(carpeta_.Ruta()))
        EXPECT_NE(p.path().extension(), ".mdx");
}

TEST_F(Modulo, ProfdispTieneSusCamposEIndicesSeaCualSeaLaSemana)
{
    // A small week is set before re-creating; the counts checked below are fixed numbers, not
    // derived from NumDias or NumHoras.
    NumDias = 3;
    NumHoras = 4;
    CrearTablasTrabajo();
    TTabla &t = dm_->TablaProfDisp;
    // With the persistent field list empty, Open exposes every field in the file instead of only
    // those the module declares.
    t.CamposPersistentes.clear();   // every field of the file
    ASSERT_NO_THROW(t.Open());
    EXPECT_EQ(t.FieldCount(), 143);
    EXPECT_NE(t.FindField("D20"), nullptr);
    ASSERT_EQ(t.Indices().size(), 43u);
    // The last of the 43 indices must be descending.
    EXPECT_TRUE(t.Indices()[42].descendente);
}

// The folder Import starts with an empty subject-lines table in the import layout; a table the
// user puts there, in that layout or in the working layout the export writes, keeps every byte
// through every later call, rows included.
TEST_F(Modulo, ImportEmpiezaConLaDisposicionDeImportacionYNoTocaLaTablaDelUsuario)
{
    // The Import table as SetUp left it has the import layout: it has TIPOCON and lacks ID.
    const std::string import = carpeta_ / "Import";
    TTabla t;
    t.SetDatabaseName(import);
    t.SetTableName("Asig");
    ASSERT_NO_THROW(t.Open());
    EXPECT_NE(t.FindField("TIPOCON"), nullptr);
    EXPECT_EQ(t.FindField("ID"), nullptr);
    EXPECT_EQ(t.RecordCount(), 0);
    t.Close();

    // The first case keeps the Import table from SetUp; the second overwrites it with the working
    // asig.dbf before the row is added.
    const struct {
        const char *caso;
        const char *desde;   // the working table copied into Import, or null for the import layout
    } casos[] = {{"import layout", nullptr}, {"working layout, as exported", "asig.dbf"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = import + "/asig.dbf";
        if (c.desde) {
            // CopiarArchivo reports success as 1.
            ASSERT_EQ(CopiarArchivo(ruta, carpeta_ / c.desde), 1);
        }
        TTabla u;
        u.SetDatabaseName(import);
        u.SetTableName("Asig");
        // A stored row shows that rows, not just the layout, must survive re-creation.
        Fila(u, {{"ASIG", "MAT"}, {"GRUP", "1A"}});
        u.Close();
        const std::string antes = Contenido(ruta);

        // Two calls, so neither the first nor a repeated creation may rewrite the user's table.
        CrearTablasTrabajo();
        CrearTablasTrabajo();

        EXPECT_TRUE(Contenido(ruta) == antes) << "the table in Import was rewritten";
        ASSERT_NO_THROW(u.Open());
        EXPECT_EQ(u.RecordCount(), 1);
        u.Close();
    }
}

TEST_F(Modulo, ElMarcoDeDatosAlcanzaLasTablasDelModulo)
{
    // The data frame reaches the module's own members through Tablas(). Once the module is
    // destroyed, those pointers and DataMod are null.
    EXPECT_EQ(Tablas().Prof, &dm_->TablaProf);
    EXPECT_EQ(Tablas().AsigEstruct, &dm_->TablaAsigEstruct);
    EXPECT_EQ(Tablas().CargaMasiva, &dm_->CargaMasiva);
    dm_.reset();
    EXPECT_EQ(Tablas().Prof, nullptr);
    EXPECT_EQ(DataMod, nullptr);
}

TEST_F(Modulo, ElModuloAbreTodasSusTablas)
{
    // The weight sets and the templates ship with the program: made empty from their schemas.
    auto crear = [](const std::string &carpeta, const EsquemaTabla &e) {
        fs::create_directories(carpeta);
        TTabla t;
        PrepararTabla(t, carpeta, e);
        t.CreateTable();
    };
    const std::string pl = carpeta_ / "Plantillas/general";
    crear(CarpetaTrabajo, EsquemaConfGen());
    for (const EsquemaTabla &e : EsquemasPlantilla()) crear(pl, e);

    auto tablas = dm_->Tablas();
    // The module holds 38 tables, and all of them must open.
    ASSERT_EQ(tablas.size(), 38u);
    for (TTabla *t : tablas) {
        EXPECT_NO_THROW(t->Open()) << t->TableName();
        EXPECT_TRUE(t->Active()) << t->TableName();
    }
    // Labels, visibility and display widths are set by the module on its fields, so they are
    // checked after opening.
    EXPECT_EQ(dm_->TablaAsig.FieldByName("NALUM")->DisplayLabel, "N\xBA~Alum");
    EXPECT_FALSE(dm_->TablaAsig.FieldByName("PREF")->Visible);
    EXPECT_EQ(dm_->TablaProfDisp.FieldByName("J12")->DisplayWidth, 2);
    EXPECT_EQ(dm_->TablaProfDisp.FieldByName("L12")->DisplayWidth, 3);
    // Tabla finds a table by its component name.
    EXPECT_EQ(dm_->Tabla("TablaNivCurPlList"), &dm_->TablaNivCurPlList);

    // Re-creating the tables closes every one of them first.
    EXPECT_NO_THROW(CrearTablasTrabajo());
    for (TTabla *t : tablas) EXPECT_FALSE(t->Active()) << t->TableName();
}

// --- New records ---------------------------------------------------------------------------------

TEST_F(Modulo, NuevoProfesorRecibeElMayorNMasDiezYReusaElHuecoLibre)
{
    // The first teacher gets N = 0 + 10 = 10, and its abbreviation is that number as text. The
    // second teacher gets 20.
    TTabla &t = dm_->TablaProf;
    t.Open();
    ASSERT_TRUE(t.Append());
    // The insert event posts the row itself, so Append returns in browse state.
    EXPECT_EQ(t.State(), dsBrowse);   // posted by the event itself
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 10);
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "10");
    EXPECT_EQ(t.FieldByName("MAXHDIA")->AsInteger(), MaxHorasProfDia);
    EXPECT_EQ(t.FieldByName("CUAD1")->AsString(), std::string(200, '.'));
    // The new teacher is written into its array slot during Append, not later.
    EXPECT_EQ(Profes[0].ID, 0);   // stored into its slot at once
    EXPECT_EQ(Profes[0].N, 10);
    EXPECT_STREQ(Profes[0].ABREV, "10");
    EXPECT_EQ(Profes[0].MAXHDIA, MaxHorasProfDia);
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 20);
    EXPECT_EQ(Profes[1].N, 20);
    EXPECT_EQ(NumProfes, 2);
    // Two appends: one refresh each. The modified-sessions and unchecked-data values are set to 1,
    // not counted.
    EXPECT_EQ(marco_.actualizacionesPref, 2);
    EXPECT_EQ(SesionesModificadas, 1);
    EXPECT_EQ(DatosSinComprobar, 1);
    // The reserved slot is released once the row is posted.
    EXPECT_EQ(dm_->HuecoInsertado, -1);

    ASSERT_TRUE(Situar(t, "ABREV", "10"));
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(Profes[0].ID, NINGUNO);
    // Deleting a teacher that nothing uses asks no question.
    EXPECT_TRUE(mensajes_.preguntas.empty());
    // Slot 0 is free again and is reused. N is the remaining maximum, 20, plus 10, which gives 30.
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 0);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 30);
    EXPECT_EQ(t.RecordCount(), 2);
}

TEST_F(Modulo, GruposYAulasNuevosSeGuardanEnSuArray)
{
    dm_->TablaGrup.Open();
    dm_->TablaAula.Open();
    ASSERT_TRUE(dm_->TablaGrup.Append());
    ASSERT_TRUE(dm_->TablaAula.Append());
    EXPECT_EQ(Grupos[0].N, 10);
    EXPECT_EQ(std::string(Aulas[0].ABREV), "10");
    EXPECT_EQ(dm_->TablaAula.FieldByName("MAXALUM")->AsInteger(), 0);
    EXPECT_EQ(NumGrupos, 1);
    EXPECT_EQ(NumAulas, 1);
}

TEST_F(Modulo, DosNombresInsertadosAntesDeGuardarTomanHuecosDistintos)
{
    TTabla &t = dm_->TablaNomAsg;
    t.Open();
    // The first name is posted, yet NomAsigs[0] stays free. The second Append must still avoid ID
    // 0 because HuecoInsertado remembers it, so it takes ID 1 with N 2.
    ASSERT_TRUE(t.Append());
    t.FieldByName("ABREV")->SetAsString("MAT");
    ASSERT_TRUE(t.Post());
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 2);
    EXPECT_EQ(t.FieldByName("POND")->AsInteger(), 1);
    // The background colour for this row, whose N is 2, comes from ColoresConex[2].
    EXPECT_EQ(t.FieldByName("COLORFONDO")->AsString(), std::to_string(ColoresConex[2]));
    EXPECT_EQ(t.FieldByName("ESTILOFOND")->AsInteger(), 4);
    EXPECT_EQ(NomAsigs[0].ID, NINGUNO);   // stays free until the data frame stores the table
    t.Cancel();

    // The same for lines, subjects of teachers and department lines.
    for (TTabla *l : {&dm_->TablaAsig, &dm_->TablaAsigProf, &dm_->TablaAsigDepart}) {
        l->Open();
        ASSERT_TRUE(l->Append()) << l->TableName();
        l->FieldByName("ASIG")->SetAsString("MAT");
        ASSERT_TRUE(l->Post()) << l->TableName();
        ASSERT_TRUE(l->Append()) << l->TableName();
        EXPECT_EQ(l->FieldByName("ID")->AsInteger(), 1) << l->TableName();
        EXPECT_EQ(l->FieldByName("ASIG")->AsString(), ".");
        l->Cancel();
    }
}

TEST_F(Modulo, NombresLlenosDescartanLaFilaNueva)
{
    // With every name slot taken, Append is refused: no row, browse state, and no slot reserved.
    for (int i = 0; i < MaxNomAsig; ++i) NomAsigs[i].ID = i;
    TTabla &t = dm_->TablaNomAsg;
    t.Open();
    EXPECT_FALSE(t.Append());
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(dm_->HuecoInsertado, -1);
}

TEST_F(Modulo, LineaNuevaTomaLosFiltrosDeLaBarra)
{
    // Marks connection 12 as flexible, so a 12 in the connection filter goes to NCONFLEX instead
    // of NCON.
    BloquesConex[12].Tipo = 1;
    struct Caso {
        std::string conex;
        const char *ncon, *nconflex;
    } casos[] = {
        {"12", "", "12"},     // flexible connection
        {"7", "7", ""},       // plain connection
        {"abc", "", ""},      // not a number: no default, the line is still added
        {"12abc", "", ""},
        {"1000", "", ""},     // outside 1..999
        {"  ", "", ""},
    };
    TTabla &t = dm_->TablaAsig;
    t.Open();
    marco_.filtros[FiltroSesiones::Prof] = "ANA";
    // A blank group filter gives an empty GRUP, while a teacher filter is copied as is.
    marco_.filtros[FiltroSesiones::Grup] = " ";
    for (const auto &c : casos) {
        marco_.filtros[FiltroSesiones::Conex] = c.conex;
        ASSERT_TRUE(t.Append()) << c.conex;
        EXPECT_EQ(t.FieldByName("NCON")->AsString(), c.ncon) << c.conex;
        EXPECT_EQ(t.FieldByName("NCONFLEX")->AsString(), c.nconflex) << c.conex;
        EXPECT_EQ(t.FieldByName("PROF")->AsString(), "ANA");
        EXPECT_EQ(t.FieldByName("GRUP")->AsString(), "");
        t.Cancel();
    }
}

TEST_F(Modulo, LineaNuevaDeLaPaginaDeProfesoresOConexiones)
{
    Fila(dm_->TablaProf, {{"ABREV", "LUIS"}});
    Fila(dm_->TablaConex, {{"ABREV", "012"}});
    dm_->TablaProf.Open();
    dm_->TablaConex.Open();
    dm_->TablaProf.First();
    dm_->TablaConex.First();
    TTabla &t = dm_->TablaAsigEstruct;
    t.Open();
    dm_->NNuevaLinea = 7;
    // On the teachers page, PROF comes from the current teachers row.
    marco_.pagina = PaginaMarco::Profes;
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("PROF")->AsString(), "LUIS");
    // No line of the record is numbered 7: the new one goes last, as line 1.
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 1);
    t.Cancel();
    // On the connections page with the flexible caption, the current connection's abbreviation
    // goes to NCONFLEX and NCON stays empty.
    marco_.pagina = PaginaMarco::Conex;
    marco_.lflex = "Flexible";
    ASSERT_TRUE(t.Append());
    EXPECT_EQ(t.FieldByName("NCONFLEX")->AsString(), "012");
    EXPECT_EQ(t.FieldByName("NCON")->AsString(), "");
}

// A department's new line is a line to type into, as every grid's: filled with its defaults, not
// stored until something is typed, gone when it is left untouched.
TEST_F(Modulo, LineaDeDepartamentoNuevaSeGuardaSoloTecleada)
{
    Fila(dm_->TablaDepart, {{"DEP", "Ciencias"}});
    dm_->TablaDepart.Open();
    dm_->TablaDepart.First();
    TTabla &t = dm_->TablaAsigDepart;
    t.Open();
    ASSERT_TRUE(t.Append());
    // The line is filled with its defaults but not stored, so RecordCount stays 0.
    EXPECT_TRUE(t.LineaNuevaIntacta());
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.FieldByName("MARCA")->AsBoolean());
    EXPECT_EQ(t.FieldByName("DEPART")->AsString(), "Ciencias");
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 1);
    // Leaving an untouched new line discards it.
    ASSERT_TRUE(t.DejarLinea());
    EXPECT_EQ(t.RecordCount(), 0);

    ASSERT_TRUE(t.Append());
    t.FieldByName("ASIG")->SetAsString("MAT");
    // Once a field has been typed, leaving the line stores it, keeping the department default.
    ASSERT_TRUE(t.DejarLinea());
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("ASIG")->AsString(), "MAT");
    EXPECT_EQ(t.FieldByName("DEPART")->AsString(), "Ciencias");
}

TEST_F(Modulo, CargaMasivaNoDaValoresPorDefecto)
{
    // With CargaMasiva set, Append leaves the row in insert state with null fields and reserves no
    // teacher slot.
    dm_->CargaMasiva = 1;
    dm_->TablaProf.Open();
    ASSERT_TRUE(dm_->TablaProf.Append());
    EXPECT_EQ(dm_->TablaProf.State(), dsInsert);
    EXPECT_TRUE(dm_->TablaProf.FieldByName("N")->IsNull());
    EXPECT_EQ(Profes[0].ID, NINGUNO);
}

// --- Deletions -----------------------------------------------------------------------------------

TEST_F(Modulo, BorrarNombreUsadoLoQuitaDeLineasAsigProfYSesiones)
{
    // CrearEscuela fills the engine arrays with the sample school that the expectations below
    // refer to.
    escuela::CrearEscuela();
    // Session 1 is within UltimaSesion, so its reference to ING counts as a use.
    UltimaSesion = 1;
    Sesiones[1].NomAsig = escuela::ING;
    LineasAsig[2].IdActiv = escuela::ING;
    TTabla &t = dm_->TablaNomAsg;
    Fila(t, {{"ID", std::to_string(escuela::ING)}, {"ABREV", "ING"}});
    t.Open();
    ASSERT_TRUE(Situar(t, "ABREV", "ING"));
    // The scripted answer to the question that Delete asks.
    mensajes_.Responder(IDYES);
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(NomAsigs[escuela::ING].ID, NINGUNO);
    // Only a free trailing slot would lower the count; EF, the last slot, is still in use.
    EXPECT_EQ(NumNomAsig, 4);   // EF, the last slot, is still in use
    EXPECT_STREQ(LineasAsig[4].ASIG, "-");
    EXPECT_EQ(LineasAsig[4].IdNomAsig, NINGUNO);
    EXPECT_STREQ(LineasAsig[6].ASIG, "-");
    EXPECT_STREQ(LineasAsig[2].ASIG, "LEN");
    EXPECT_STREQ(LineasAsig[2].ACTIV, "-");
    EXPECT_STREQ(AsigProfs[0].ASIG, "-");
    EXPECT_EQ(Sesiones[1].NomAsig, NINGUNO);
    // One question, No the default, naming what each use loses.
    ASSERT_EQ(mensajes_.preguntas.size(), 1u);
    EXPECT_EQ(mensajes_.preguntas[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_TRUE(mensajes_.Pregunto("ING: 2 l\xEDnea(s) se quedar\xE1n sin asignatura."));
    EXPECT_TRUE(mensajes_.Pregunto("ING: 1 l\xEDnea(s) se quedar\xE1n sin actividad."));
    EXPECT_TRUE(mensajes_.Pregunto("ING: 1 l\xEDnea(s) de asignaturas de profesores lo perder\xE1n."));
    EXPECT_TRUE(mensajes_.Pregunto("ING: 1 sesi\xF3n(es) del horario lo perder\xE1n."));
    // Both tables were reloaded from the arrays.
    TTabla &lineas = dm_->TablaAsig;
    ASSERT_TRUE(lineas.Active());
    EXPECT_EQ(lineas.RecordCount(), 7);
    EXPECT_TRUE(Situar(lineas, "ID", "4"));
    EXPECT_EQ(lineas.FieldByName("ASIG")->AsString(), "-");
    ASSERT_TRUE(dm_->TablaAsigProf.Active());
    dm_->TablaAsigProf.First();
    EXPECT_EQ(dm_->TablaAsigProf.FieldByName("ASIG")->AsString(), "-");
}

TEST_F(Modulo, BorrarProfesorUsadoPreguntaYSoloConSiLoQuita)
{
    escuela::CrearEscuela();
    TTabla &t = dm_->TablaProf;
    Fila(t, {{"ID", std::to_string(escuela::LUIS)}, {"ABREV", "LUIS"}});
    t.Open();
    ASSERT_TRUE(Situar(t, "ABREV", "LUIS"));

    // Answering No cancels the deletion: Delete returns false, the row stays, and the array slot
    // keeps its ID.
    mensajes_.Responder(IDNO);
    EXPECT_FALSE(t.Delete());
    EXPECT_EQ(Profes[escuela::LUIS].ID, escuela::LUIS);
    EXPECT_EQ(t.RecordCount(), 1);
    ASSERT_EQ(mensajes_.preguntas.size(), 1u);
    EXPECT_EQ(mensajes_.preguntas[0].titulo, "Atenci\xF3n");
    // No is the default button: a key typed on without reading keeps the teacher.
    EXPECT_EQ(mensajes_.preguntas[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_TRUE(mensajes_.Pregunto("Hay asignaturas que usan este nombre"));

    mensajes_.Responder(IDYES);
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(Profes[escuela::LUIS].ID, NINGUNO);
    EXPECT_EQ(Profes[escuela::LUIS].Cuadro[0], '.');
    EXPECT_EQ(NumProfes, 3);
    for (int l : {2, 3, 6}) {
        EXPECT_STREQ(LineasAsig[l].PROF, "") << l;
        EXPECT_EQ(LineasAsig[l].IdProfe, NINGUNO) << l;
    }
    EXPECT_STREQ(LineasAsig[0].PROF, "ANA");
    EXPECT_STREQ(AsigProfs[0].PR[1], "");
    EXPECT_EQ(AsigProfs[0].IdProfes[1], NINGUNO);
    EXPECT_EQ(AsigProfs[0].IdProfes[0], escuela::EVA);
    ASSERT_TRUE(Situar(dm_->TablaAsig, "ID", "2"));
    EXPECT_EQ(dm_->TablaAsig.FieldByName("PROF")->AsString(), "");
    ASSERT_TRUE(dm_->TablaAsigProf.Active());
    dm_->TablaAsigProf.First();
    EXPECT_EQ(dm_->TablaAsigProf.FieldByName("PR2")->AsString(), "");
    EXPECT_EQ(dm_->TablaAsigProf.FieldByName("PR1")->AsString(), "EVA");
}

TEST_F(Modulo, SoloUnaReferenciaDeSesionBastaParaPreguntar)
{
    // A teacher only a session names as its previous choice; a room only the last session names.
    const int previo = escuela::NuevoProfe("PRE", "Previo");
    const int aula = escuela::NuevaAula("LAB", "Laboratorio");
    // Session 3 is UltimaSesion, so the last session is included in the check.
    UltimaSesion = 3;
    Sesiones[0].ProfeElegidoPrevio = previo;
    Sesiones[3].AulaReasig = aula;
    Fila(dm_->TablaProf, {{"ID", std::to_string(previo)}, {"ABREV", "PRE"}});
    Fila(dm_->TablaAula, {{"ID", std::to_string(aula)}, {"ABREV", "LAB"}});
    dm_->TablaProf.Open();
    dm_->TablaAula.Open();
    dm_->TablaProf.First();
    dm_->TablaAula.First();
    // One Yes per deletion: each lone session reference is enough to ask.
    mensajes_.Responder(IDYES);
    mensajes_.Responder(IDYES);
    ASSERT_TRUE(dm_->TablaProf.Delete());
    ASSERT_TRUE(dm_->TablaAula.Delete());
    EXPECT_EQ(mensajes_.preguntas.size(), 2u);
    EXPECT_EQ(Sesiones[0].ProfeElegidoPrevio, NINGUNO);
    EXPECT_EQ(Sesiones[3].AulaReasig, NINGUNO);
    // The teacher and room added here were the only ones, so both counts drop to 0.
    EXPECT_EQ(NumProfes, 0);
    EXPECT_EQ(NumAulas, 0);
}

TEST_F(Modulo, ImpedirCambiarNombresBloqueaAltasYBajasDeNombresPeroNoDeLineas)
{
    escuela::CrearEscuela();
    Fila(dm_->TablaNomAsg, {{"ID", "0"}, {"ABREV", "MAT"}});
    Fila(dm_->TablaGrup, {{"ID", "0"}, {"ABREV", "1A"}});
    Fila(dm_->TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}});
    Fila(dm_->TablaAsigProf, {{"ID", "0"}, {"ASIG", "ING"}});
    // Name tables refuse both Append and Delete without asking anything; line tables are
    // unaffected.
    ImpedirCambiarNombres = 1;
    for (TTabla *t : {&dm_->TablaNomAsg, &dm_->TablaProf, &dm_->TablaGrup, &dm_->TablaAula}) {
        t->Open();
        t->First();
        int filas = t->RecordCount();
        EXPECT_FALSE(t->Append()) << t->TableName();
        EXPECT_EQ(t->State(), dsBrowse);
        if (filas > 0) {
            EXPECT_FALSE(t->Delete()) << t->TableName();
        }
        EXPECT_EQ(t->RecordCount(), filas) << t->TableName();
    }
    EXPECT_EQ(NomAsigs[0].ID, 0);
    EXPECT_EQ(Grupos[0].ID, 0);
    EXPECT_EQ(NumProfes, 3);
    EXPECT_TRUE(mensajes_.preguntas.empty());

    for (TTabla *t : {&dm_->TablaAsig, &dm_->TablaAsigProf}) {
        t->Open();
        t->First();
        ASSERT_TRUE(t->Delete()) << t->TableName();
        // The freed line slot 0 is reused for the new line.
        ASSERT_TRUE(t->Append()) << t->TableName();
        EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 0);
        ASSERT_TRUE(t->Post());
    }
    // The posted line is not written into LineasAsig, so slot 0 stays free. The line count keeps
    // the school's 7.
    EXPECT_EQ(LineasAsig[0].ID, NINGUNO);
    EXPECT_EQ(LineasAsig[0].NCON, NINGUNO);
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(AsigProfs[0].ID, NINGUNO);
    EXPECT_EQ(AsigProfs[0].IdProfes[0], NINGUNO);
    EXPECT_EQ(NumAsigProf, 0);
}

TEST_F(Modulo, LineaBorradaNoQuedaComoActividadDelPrimerNombre)
{
    // The freed slot of a deleted line stays below NumLineasAsig until the lines are stored
    // again; it must not read as a line whose activity is the name in slot 0.
    escuela::CrearEscuela();
    Fila(dm_->TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}});
    dm_->TablaAsig.Open();
    dm_->TablaAsig.First();
    ASSERT_TRUE(dm_->TablaAsig.Delete());
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(LineasAsig[0].IdActiv, NINGUNO);

    Fila(dm_->TablaNomAsg, {{"ID", "0"}, {"N", "1"}, {"ABREV", "MAT"}, {"POND", "1"}, {"ACTIV", "0"}});
    dm_->TablaNomAsg.Open();
    dm_->TablaNomAsg.First();
    GuardarRegistroNomAsg(escuela::MAT);
    EXPECT_EQ(NomAsigs[escuela::MAT].ACTIV, 0);
}

TEST_F(Modulo, FilaConIdFueraDeRangoSeBorraSinTocarLosArrays)
{
    escuela::CrearEscuela();
    // The first row's ID 25000 lies outside the arrays, and the second row has no ID. Both are
    // deleted from the table, and the arrays keep their 7 lines.
    Fila(dm_->TablaAsig, {{"ID", "25000"}, {"ASIG", "MAT"}});
    Fila(dm_->TablaAsig, {{"ASIG", "LEN"}});
    dm_->TablaAsig.Open();
    dm_->TablaAsig.First();
    ASSERT_TRUE(dm_->TablaAsig.Delete());
    ASSERT_TRUE(dm_->TablaAsig.Delete());
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(dm_->TablaAsig.RecordCount(), 0);
}

// --- Templates -----------------------------------------------------------------------------------

TEST_F(Modulo, PlantillasRechazanCursoYAsignaturaRepetidos)
{
    const std::string pl = carpeta_ / "plantillas/ESO";
    fs::create_directories(pl);
    // The template folder is set before its files exist. Only the course and course-subject files
    // are made, so NomAsgpl.dbf is skipped.
    dm_->FijarCarpetaPlantilla(pl);
    // The courses and the subjects of each course, made empty from their schemas.
    for (const EsquemaTabla &e : EsquemasPlantilla()) {
        if (e.archivo == "NomAsgpl.dbf") continue;
        TTabla t;
        PrepararTabla(t, pl, e);
        t.CreateTable();
    }

    TTabla &cursos = dm_->TablaNivCurPl;
    cursos.Open();
    auto nuevoCurso = [&cursos](const char *nivel, const char *curso) {
        EXPECT_TRUE(cursos.Append());
        cursos.FieldByName("NIVEL")->SetAsString(nivel);
        cursos.FieldByName("CURSO")->SetAsString(curso);
        return cursos.Post();
    };
    ASSERT_TRUE(nuevoCurso("ESO", "1"));
    // NIVCUR joins level and course: "ESO" and "1" give "ESO1".
    EXPECT_EQ(cursos.FieldByName("NIVCUR")->AsString(), "ESO1");
    EXPECT_TRUE(mensajes_.preguntas.empty());
    // A repeated new course fails to post after one OK message with an exclamation icon. It leaves
    // a single row.
    EXPECT_FALSE(nuevoCurso("ESO", "1"));
    ASSERT_EQ(mensajes_.preguntas.size(), 1u);
    EXPECT_EQ(mensajes_.preguntas[0].texto, "Este curso ya existe.");
    EXPECT_EQ(mensajes_.preguntas[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(cursos.RecordCount(), 1);
    // An edited row is not checked.
    ASSERT_TRUE(nuevoCurso("ESO", "2"));
    // Editing ESO2 into a second ESO1 passes, because only inserts are checked.
    ASSERT_TRUE(cursos.Edit());
    cursos.FieldByName("CURSO")->SetAsString("1");
    EXPECT_TRUE(cursos.Post());
    EXPECT_EQ(mensajes_.preguntas.size(), 1u);

    // Subjects of a course: the same abbreviation is refused in that course only.
    TTabla &asig = dm_->TablaAsigCurPl;
    asig.Open();
    ASSERT_TRUE(Situar(cursos, "NIVCUR", "ESO1"));
    dm_->NNuevaLinea = 3;
    auto nuevaAsig = [&asig](const char *abrev) {
        EXPECT_TRUE(asig.Append());
        asig.FieldByName("ABREV")->SetAsString(abrev);
        return asig.Post();
    };
    ASSERT_TRUE(nuevaAsig("MAT"));
    EXPECT_EQ(asig.FieldByName("NIVCUR")->AsString(), "ESO1");
    EXPECT_EQ(asig.FieldByName("N")->AsInteger(), 1);   // the course held no line 3: it is line 1
    EXPECT_FALSE(nuevaAsig("MAT"));
    EXPECT_EQ(mensajes_.preguntas.back().texto, "Esta asignatura ya existe.");
    ASSERT_TRUE(Situar(cursos, "NIVCUR", "ESO2"));
    // The same abbreviation in another course is accepted.
    EXPECT_TRUE(nuevaAsig("MAT"));
}

TEST_F(Modulo, EditoresYMascarasNombranTablasYCamposDelModulo)
{
    // Every entry names a component of the module and a field its file has, so a grid over the
    // table finds the column it applies to.
    auto existe = [this](const std::string &tabla, const std::string &campo) {
        // An unknown component name fails the check. A known table whose schema lacks the field
        // also fails.
        TTabla *t = dm_->Tabla(tabla);
        if (!t) return false;
        if (const EsquemaTabla *e = BuscarEsquema(t->TableName()))
            return e->Campo(campo) != nullptr;
        return true;   // template tables: their files are not made here
    };
    for (const auto &e : EditoresColumna())
        EXPECT_TRUE(existe(e.tabla, e.campo)) << e.tabla << " " << e.campo;
    for (const auto &m : MascarasCampo())
        EXPECT_TRUE(existe(m.tabla, m.campo)) << m.tabla << " " << m.campo;
    // The expected total, 61, is written as a sum of per-group counts.
    EXPECT_EQ(EditoresColumna().size(), 2u + 2u + 14u + 11u + 14u + 3u + 5u + 1u + 9u);
    EXPECT_EQ(MascarasCampo().size(), 26u);
}

TEST_F(Modulo, UnErrorDeLaTablaEnElEventoNoDejaElHuecoPublicado)
{
    // The teachers table is closed, so the new line cannot read its teacher.
    marco_.pagina = PaginaMarco::Profes;
    dm_->TablaAsigEstruct.Open();
    // Append throws because the closed teachers table cannot be read. HuecoInsertado must still be
    // back at -1 after the exception.
    EXPECT_THROW(dm_->TablaAsigEstruct.Append(), ErrorBaseDatos);
    EXPECT_EQ(dm_->HuecoInsertado, -1);
}
