// The exchange with the departments tool, headless: the four tables written, the copies, the
// tool's edits merged back, the folder comparison.
#include "depart_prueba.h"

#include "comun/intercambio_prueba.h"

#include "datos/intercambiodepart.h"
#include "datos/transferencias.h"
#include "plataforma/archivos.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Archivos(const std::string &carpeta)
{
    std::vector<std::string> v;
    for (const auto &e : fs::directory_iterator(carpeta)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

std::string Contenido(const std::string &ruta)
{
    std::string c;
    archivos::LeerTodo(ruta, c);
    return c;
}

} // namespace

// Department MAT with two teachers (EVA moves to LEN) and three marked lines, one of them of a
// subject without a name, and an unmarked one.
class IntercambioDepart : public PruebaDepart {
protected:
    void SetUp() override
    {
        PruebaDepart::SetUp();
        anterior_ = CarpetaTrabajo;
        CarpetaTrabajo = carpeta.Ruta();
        PonerTexto(Profes[escuela::EVA].DEPART, "LEN");
        mat = Linea("MAT", "MAT", "ESO", "1", "1\xBD", "1\xBD", 3, "", {{"ANA", 2, ""}, {"LUIS", 1, ""}});
        len = Linea("MAT", "LEN", "ESO", "1", "2", "2", 2, "A,B", {{"ANA", 2, ""}});
        Linea("MAT", "XYZ", "BACH", "1", "3", "111", 1, "", {{"LUIS", 1, ""}});
        Linea("MAT", "MAT", "BACH", "1", "3", "111", 1, "", {{"LUIS", 1, ""}}, false, false);
        Linea("LEN", "LEN", "BACH", "1", "3", "111", 1, "", {{"EVA", 1, ""}});
        CargarTablaNomAsg();
        CargarTablaProf();
        CargarTablaAsigDepart(asigDepart);
        asigDepart.SetFilter({CondicionFiltro("DEPART", "MAT")});
        asigDepart.SetFiltered(true);
        destino = carpeta.Ruta() + "/destino";
        fs::create_directories(destino);
    }
    void TearDown() override
    {
        CarpetaTrabajo = anterior_;
        PruebaDepart::TearDown();
    }

    void Exportar()
    {
        EscribirTablasDepart("MAT", asigDepart, profList, nomAsgList);
        ASSERT_EQ(CopiarArchivosDepart(CarpetaDepartamentos(), destino, false), "");
    }

    // Opens a table the departments tool left in the destination folder.
    void Abrir(TTabla &t, const char *nombre)
    {
        t.SetDatabaseName(destino);
        t.SetTableName(nombre);
        t.Open();
    }

    int mat = -1, len = -1;
    std::string destino;

private:
    std::string anterior_;
};

TEST_F(IntercambioDepart, ExportaLasLineasMarcadasYLosProfesoresUnoAUno)
{
    const TFilaHora primera = FilasHoras[0], ultima = FilasHoras[38];
    std::strcpy(FilasHoras[0].Texto, "8:00");
    std::strcpy(FilasHoras[38].Texto, "Hora 20");
    Profes[escuela::ANA].Cuadro[7] = 'x';
    Exportar();
    FilasHoras[0] = primera;
    FilasHoras[38] = ultima;
    EXPECT_EQ(Archivos(destino), (std::vector<std::string>{"asigdepart.dbf", "asigdeprof.dbf", "depart.dbf", "profe.dbf"}));

    TTabla dep, asig, asigDeProf, profe;
    Abrir(dep, "depart.dbf");
    ASSERT_EQ(dep.RecordCount(), 1);
    EXPECT_EQ(dep.FieldByName("DEPART")->AsString(), "MAT");
    EXPECT_EQ(dep.FieldByName("NDIAS")->AsInteger(), 5);
    EXPECT_EQ(dep.FieldByName("NHORAS")->AsInteger(), 6);
    EXPECT_EQ(dep.FieldByName("USARMH")->AsInteger(), 0);
    EXPECT_EQ(dep.FieldByName("HORA1")->AsString(), "8:00");
    // Hours beyond the day's are written too.
    EXPECT_EQ(dep.FieldByName("HORA20")->AsString(), "Hora 20");

    Abrir(asig, "asigdepart.dbf");
    EXPECT_EQ(Columna(asig, "ASIGTEXT"),
              (std::vector<std::string>{"Matem\xE1ticas (ESO - 1 )", "Lengua (ESO - 1 )", "XYZ (BACH - 1 )"}));
    asig.First();
    EXPECT_EQ(asig.FieldByName("NHORAS")->AsFloat(), 1.5);
    EXPECT_EQ(asig.FieldByName("THORAS")->AsFloat(), 4.5);
    EXPECT_EQ(asig.FieldByName("NGRUPOSUSA")->AsInteger(), 0);

    Abrir(asigDeProf, "asigdeprof.dbf");
    EXPECT_EQ(Columna(asigDeProf, "PROF"), (std::vector<std::string>{"ANA", "ANA", "ANA", "LUIS", "LUIS", "LUIS"}));
    EXPECT_EQ(Columna(asigDeProf, "ASIG"), (std::vector<std::string>{"MAT", "LEN", "XYZ", "MAT", "LEN", "XYZ"}));
    EXPECT_EQ(Columna(asigDeProf, "NGRUPOSPRO"), std::vector<std::string>(6, "0"));

    Abrir(profe, "profe.dbf");
    EXPECT_EQ(Columna(profe, "ABREV"), (std::vector<std::string>{"ANA", "LUIS"}));
    profe.First();
    // The teacher's week marks as the data set holds them: the 60 cells of the week in use.
    EXPECT_EQ(profe.FieldByName("CUAD1")->AsString(), std::string(7, '.') + "x" + std::string(52, '.'));
    EXPECT_EQ(profe.FieldByName("CUAD2")->AsString(), "");
    EXPECT_EQ(profe.FieldByName("DEPART")->AsString(), "MAT");
    // The lines' table keeps its place and filter.
    EXPECT_TRUE(asigDepart.Filtered());
}

// Rows of the department that are no line (a new line's "-" left by the user, ".", an empty
// subject), marked as a new line is, go out neither as lines nor as rows of its teachers.
TEST_F(IntercambioDepart, SoloSeExportanLineasConAsignatura)
{
    for (const char *asig : {"-", ".", ""})
        Anadir(asigDepart, {{"DEPART", "MAT"}, {"ASIG", asig}, {"NIVEL", ""}, {"CURSO", ""}, {"MARCA", "T"}});
    Exportar();
    TTabla asig, asigDeProf;
    Abrir(asig, "asigdepart.dbf");
    EXPECT_EQ(Columna(asig, "ASIG"), (std::vector<std::string>{"MAT", "LEN", "XYZ"}));
    Abrir(asigDeProf, "asigdeprof.dbf");
    EXPECT_EQ(Columna(asigDeProf, "ASIG"), (std::vector<std::string>{"MAT", "LEN", "XYZ", "MAT", "LEN", "XYZ"}));
}

TEST_F(IntercambioDepart, LasEdicionesDeLaHerramientaVuelvenALasLineasYALosProfesores)
{
    Exportar();
    {
        TTabla t;
        Abrir(t, "asigdeprof.dbf");
        // LUIS takes 2 groups of MAT (already his slot 2); EVA, a newcomer, 1 of MAT; ANA's LEN
        // count 0 changes nothing; a count out of range is skipped.
        for (t.First(); !t.Eof(); t.Next()) {
            const std::string prof = t.FieldByName("PROF")->AsString(), asig = t.FieldByName("ASIG")->AsString();
            if (prof == "LUIS" && asig == "MAT") t.Edit(), t.FieldByName("NGRUPOSPRO")->SetAsInteger(2), t.Post();
            if (prof == "LUIS" && asig == "LEN") t.Edit(), t.FieldByName("NGRUPOSPRO")->SetAsInteger(150), t.Post();
        }
        Anadir(t, {{"PROF", "EVA"}, {"ASIG", "MAT"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"NGRUPOSPRO", "1"}});
        TTabla p;
        Abrir(p, "profe.dbf");
        p.First();
        p.Edit();
        p.FieldByName("CUAD1")->SetAsString("xx" + std::string(198, '.'));
        p.Post();
        p.Next();
        p.Edit();
        p.FieldByName("CUAD1")->SetAsString("q" + std::string(199, '.'));   // not a mark: left out and named
        p.Post();
    }
    ASSERT_EQ(CopiarArchivosDepart(destino, CarpetaDepartamentos(), true), "");
    const std::string cuadroLuis(Profes[escuela::LUIS].Cuadro, 10);

    EXPECT_EQ(FundirGruposDepart("MAT", asigDepart), 2);
    std::vector<MarcaNoTomada> noTomadas;
    EXPECT_EQ(FundirMarcasDepart("MAT", &noTomadas), 2);

    EXPECT_EQ(AsigDeparts[mat].NGR[1], 2);
    EXPECT_STREQ(AsigDeparts[mat].PR[2], "EVA");
    EXPECT_EQ(AsigDeparts[mat].NGR[2], 1);
    EXPECT_EQ(AsigDeparts[mat].IdProfes[2], escuela::EVA);
    EXPECT_EQ(AsigDeparts[len].NGR[0], 2);
    EXPECT_STREQ(AsigDeparts[len].PR[1], "");
    // The marks are in the teacher array at once: a save keeps them.
    EXPECT_EQ(std::string(Profes[escuela::ANA].Cuadro, 3), "xx.");
    // LUIS's cell that holds no mark keeps his own, and is named; the rest of his marks are taken.
    EXPECT_EQ(std::string(Profes[escuela::LUIS].Cuadro, 10), cuadroLuis.substr(0, 1) + std::string(9, '.'));
    ASSERT_EQ(noTomadas.size(), 1u);
    EXPECT_EQ(noTomadas[0].profe, "LUIS");
    EXPECT_EQ(noTomadas[0].celda, 0);
    EXPECT_EQ(noTomadas[0].marca, 'q');
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(DatosSinComprobar, 1);
    EXPECT_EQ(cargaMasiva, 0);
}

// The department's folder exported and imported back untouched leaves every teacher's week
// marks as they were, on the default week (the marks all in CUAD1) and on the longest one
// (cells 200 and on in CUAD2).
TEST_F(IntercambioDepart, UnaIdaYVueltaSinCambiosConservaLasMarcas)
{
    const struct {
        int dias, horas;
    } semanas[] = {{5, 6}, {7, 20}};
    for (const auto &s : semanas) {
        SCOPED_TRACE(std::to_string(s.dias) + " x " + std::to_string(s.horas));
        NumDias = s.dias;
        NumHoras = s.horas;
        const int celdas = NumDias * NumHoras * 2;
        for (int p = 0; p < NumProfes; ++p) std::memset(Profes[p].Cuadro, '.', sizeof Profes[p].Cuadro);
        // ANA may not teach at hour 4 all week; LUIS carries every other mark, the last cell
        // prohibited; EVA, of another department now, has a mark of her own.
        for (int d = 0; d < NumDias; ++d) {
            Profes[escuela::ANA].Cuadro[(d * NumHoras + 3) * 2] = 'x';
            Profes[escuela::ANA].Cuadro[(d * NumHoras + 3) * 2 + 1] = 'x';
        }
        const char otras[] = "pzoad";
        for (int i = 0; otras[i]; ++i) Profes[escuela::LUIS].Cuadro[i * 11] = otras[i];
        Profes[escuela::LUIS].Cuadro[celdas - 1] = 'x';
        Profes[escuela::EVA].Cuadro[2] = 'z';
        CargarTablaProf();
        std::vector<std::string> antes;
        for (int p = 0; p < NumProfes; ++p) antes.emplace_back(Profes[p].Cuadro, sizeof Profes[p].Cuadro);

        Exportar();
        ASSERT_EQ(CopiarArchivosDepart(destino, CarpetaDepartamentos(), true), "");
        int cuenta = 0;
        ASSERT_FALSE(FundirTablasDepart("MAT", asigDepart, cuenta).Hay());
        EXPECT_EQ(cuenta, 2);   // ANA's and LUIS's rows
        for (int p = 0; p < NumProfes; ++p)
            EXPECT_EQ(std::string(Profes[p].Cuadro, sizeof Profes[p].Cuadro), antes[p]) << Profes[p].ABREV;
    }
}

TEST_F(IntercambioDepart, UnaImportacionSinCoincidenciasNoCambiaNada)
{
    Exportar();
    EXPECT_EQ(FundirGruposDepart("LEN", asigDepart), 0);
    EXPECT_EQ(FundirMarcasDepart("LEN"), 0);
    EXPECT_EQ(FundirGruposDepart("MAT", asigDepart), 0);   // every count is 0
    EXPECT_EQ(DatosModificados, 0);
}

TEST_F(IntercambioDepart, UnArchivoDelMismoNombreSeReemplazaYUnFalloDejaElDestinoComoEstaba)
{
    EscribirTablasDepart("MAT", asigDepart, profList, nomAsgList);
    archivos::EscribirTodo(destino + "/DEPART.DBF", "viejo");
    ASSERT_EQ(CopiarArchivosDepart(CarpetaDepartamentos(), destino, false), "");
    EXPECT_EQ(Archivos(destino), (std::vector<std::string>{"asigdepart.dbf", "asigdeprof.dbf", "depart.dbf", "profe.dbf"}));

    // A destination that cannot take profe.dbf (a folder of that name) stops the copy there;
    // the file copied after it in a good run keeps its old content.
    fs::remove(destino + "/profe.dbf");
    fs::create_directory(destino + "/profe.dbf");
    archivos::EscribirTodo(destino + "/asigdepart.dbf", "viejo");
    EXPECT_EQ(CopiarArchivosDepart(CarpetaDepartamentos(), destino, false), "profe.dbf");
    EXPECT_EQ(Contenido(destino + "/asigdepart.dbf"), "viejo");
    EXPECT_TRUE(fs::is_directory(destino + "/profe.dbf"));
}

// What an export would replace in a folder: each file there under a name of the working folder
// in any letter case, named as it is there; other files, and a folder in a table's place, are
// no question.
TEST_F(IntercambioDepart, LosArchivosQueUnaExportacionReemplazaria)
{
    EscribirTablasDepart("MAT", asigDepart, profList, nomAsgList);
    EXPECT_EQ(ArchivosReemplazadosDepart(CarpetaDepartamentos(), destino), std::vector<std::string>{});
    archivos::EscribirTodo(destino + "/PROFE.DBF", "x");
    archivos::EscribirTodo(destino + "/asigdeprof.dbf", "x");
    archivos::EscribirTodo(destino + "/notas.txt", "x");
    fs::create_directory(destino + "/depart.dbf");
    EXPECT_EQ(ArchivosReemplazadosDepart(CarpetaDepartamentos(), destino),
              (std::vector<std::string>{destino + "/PROFE.DBF", destino + "/asigdeprof.dbf"}));
}

TEST_F(IntercambioDepart, LaImportacionSoloCopiaTablasEIndices)
{
    Exportar();
    archivos::EscribirTodo(destino + "/NOTAS.TXT", "x");
    archivos::EscribirTodo(destino + "/PROFE.MDX", "x");
    const std::string otra = carpeta.Ruta() + "/otra";
    fs::create_directories(otra);
    ASSERT_EQ(CopiarArchivosDepart(destino, otra, true), "");
    EXPECT_EQ(Archivos(otra), (std::vector<std::string>{"asigdepart.dbf", "asigdeprof.dbf", "depart.dbf", "profe.dbf",
                                                        "profe.mdx"}));
}

TEST_F(IntercambioDepart, HayDatosSoloConLasTablasDeLaHerramienta)
{
    EXPECT_FALSE(HayTablasDepart(destino, false));
    archivos::EscribirTodo(destino + "/ASIGDEPROF.DBF", "x");
    EXPECT_TRUE(HayTablasDepart(destino, false));
    EXPECT_FALSE(HayTablasDepart(destino, true));
    archivos::EscribirTodo(destino + "/profe.dbf", "x");
    EXPECT_TRUE(HayTablasDepart(destino, true));
}

TEST_F(IntercambioDepart, LaMismaCarpetaEnOtraForma)
{
    const std::string dep = CarpetaDepartamentos();
    fs::create_directories(dep);
    fs::create_directory_symlink(dep, carpeta.Ruta() + "/enlace");
    const struct {
        std::string otra;
        bool misma;
    } casos[] = {
        {dep, true},
        {dep + "/", true},
        {dep + "//", true},
        {carpeta.Ruta() + "/destino/../Departamentos", true},
        {carpeta.Ruta() + "/./Departamentos", true},
        {carpeta.Ruta() + "/enlace", true},
        {carpeta.Ruta() + "/enlace/", true},
        {destino, false},
        {carpeta.Ruta() + "/departamentos", false},   // another folder on a case-sensitive disk
        {carpeta.Ruta() + "/no-existe", false},
    };
    for (const auto &c : casos) EXPECT_EQ(MismaCarpeta(c.otra, dep), c.misma) << c.otra;
}

// The tool's tables are checked whole before anything is merged: a damaged Profe.dbf, a count
// that is not a number after a good row, a teacher too long for a teacher slot. The fault names
// table, row and field, both in the chosen folder (before the copy) and in the working one, and
// the lines, the teachers and the flags stay as they were.
TEST_F(IntercambioDepart, UnaTablaDanadaNoFundeNada)
{
    auto campos = CamposTexto({"PROF", "ASIG", "NIVEL", "CURSO", "NGRUPOSPRO"}, 10);
    struct Caso {
        const char *nombre;
        std::function<void()> danar;
        const char *tabla, *campo;
        int fila;
    };
    const Caso casos[] = {
        {"Profe.dbf danada", [&] { archivos::EscribirTodo(destino + "/profe.dbf", "no es una tabla"); },
         "Profe.dbf", "", 0},
        {"cuenta que no es un numero",
         [&] {
             fs::remove(destino + "/asigdeprof.dbf");
             EscribirTabla(destino, "asigdeprof", campos,
                           {{"LUIS", "MAT", "ESO", "1", "2"}, {"ANA", "LEN", "ESO", "1", "dos"}});
         },
         "AsigDeProf.dbf", "NGRUPOSPRO", 2},
        {"profesor demasiado largo",
         [&] {
             fs::remove(destino + "/asigdeprof.dbf");
             EscribirTabla(destino, "asigdeprof", campos, {{"LUISA", "MAT", "ESO", "1", "2"}});
         },
         "AsigDeProf.dbf", "PROF", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Exportar();
        // A good edit beside the damage: LUIS takes 2 groups of MAT, ANA gets marks.
        {
            TTabla t;
            Abrir(t, "asigdeprof.dbf");
            for (t.First(); !t.Eof(); t.Next())
                if (t.FieldByName("PROF")->AsString() == "LUIS") t.Edit(), t.FieldByName("NGRUPOSPRO")->SetAsInteger(2), t.Post();
            TTabla p;
            Abrir(p, "profe.dbf");
            p.First();
            p.Edit();
            p.FieldByName("CUAD1")->SetAsString(std::string(200, 'x'));
            p.Post();
        }
        c.danar();
        const TAsigDepart lineaAntes = AsigDeparts[mat];
        const std::string cuadroAntes(Profes[escuela::ANA].Cuadro, 200);

        FalloImportacion f = ComprobarTablasDepart(destino);
        EXPECT_EQ(f.tabla, c.tabla);
        EXPECT_EQ(f.campo, c.campo);
        EXPECT_EQ(f.fila, c.fila);
        // The damaged tables put in the working folder as they are (the import's own copy
        // refuses a file that is no table), for the merge to meet them there.
        for (const fs::directory_entry &e : fs::directory_iterator(destino)) {
            std::string bytes;
            ASSERT_TRUE(archivos::LeerTodo(e.path().string(), bytes));
            ASSERT_TRUE(archivos::EscribirTodo(archivos::Unir(CarpetaDepartamentos(), e.path().filename().string()), bytes));
        }
        int cuenta = -1;
        f = FundirTablasDepart("MAT", asigDepart, cuenta);
        EXPECT_EQ(f.tabla, c.tabla);
        EXPECT_EQ(f.fila, c.fila);
        const std::string m = TextoFallo(f);
        EXPECT_NE(m.find(c.tabla), std::string::npos) << m;
        EXPECT_NE(m.find(c.campo), std::string::npos) << m;
        EXPECT_EQ(cuenta, 0);

        EXPECT_EQ(std::memcmp(&lineaAntes, &AsigDeparts[mat], sizeof lineaAntes), 0);
        EXPECT_EQ(std::string(Profes[escuela::ANA].Cuadro, 200), cuadroAntes);
        std::string ngr2;
        for (asigDepart.First(); !asigDepart.Eof(); asigDepart.Next())
            if (asigDepart.FieldByName("ID")->AsInteger() == mat) ngr2 = asigDepart.FieldByName("NGR2")->AsString();
        EXPECT_EQ(ngr2, "1");
        EXPECT_EQ(DatosModificados, 0);
        EXPECT_EQ(DatosSinComprobar, 0);
        EXPECT_EQ(cargaMasiva, 0);
    }
}
