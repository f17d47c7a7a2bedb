// The departments page of the data frame: showing a department, totals, marking, live stores,
// "Crear Asignaturas" and the exchange buttons, and a department's load kept by a save.
#include "marco_prueba.h"

#include "comun/gui/dialogos_guionados.h"
#include "comun/lineadepart.h"

#include "datos/departamentos.h"
#include "datos/gui/PaginaDepart.h"
#include "datos/intercambiodepart.h"
#include "motor/busquedas.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/archivodatos.h"
#include "principal/serviciosmarco.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char Atencion[] = "Atenci\xF3n";

} // namespace

// ESO 1 with groups A, B and C; ANA and LUIS of "MAT", PEPE of "Mat", OLGA of "O'Neil"; the
// departments "-", "MAT", "Mat" and "O'Neil" in Depart.dbf.
class PaginaDepart : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        AsignaturasYGruposDepart();
        const std::pair<const char *, const char *> profes[] = {
            {"ANA", "MAT"}, {"LUIS", "MAT"}, {"PEPE", "Mat"}, {"OLGA", "O'Neil"}};
        for (const auto &[abrev, dep] : profes) PonerTexto(Profes[escuela::NuevoProfe(abrev, abrev)].DEPART, dep);
        destino = carpeta.Ruta() + "/destino";
        fs::create_directories(destino);
    }

    void Departamentos(std::initializer_list<const char *> deps)
    {
        TTabla &t = dm->TablaDepart;
        t.Open();
        for (const char *d : deps) {
            t.Append();
            t.FieldByName("DEP")->SetAsString(d);
            t.Post();
        }
        t.Close();
    }

    // A department line of ESO 1 in the next free slot of the array.
    static int Linea(const char *dep, const char *asig, const char *horas, int ngrupos,
                     std::initializer_list<ProfeLinea> profes, bool marca = true)
    {
        const char *sesi = horas[0] == '3' ? "111" : "1\xBD";
        return NuevaLineaDepart({dep, asig, "ESO", "1", horas, sesi, ngrupos, "", false, marca}, profes);
    }

    TMarcoDatos &MostrarDepart()
    {
        TMarcoDatos &m = Crear();
        m.IrAPagina(PaginaDatos::Depart);
        QApplication::processEvents();
        return m;
    }

    std::string Etiqueta(QLabel *l) { return ACp1252(l->text()); }

    // The next folder choices, in turn ("" cancels).
    void Carpetas(std::initializer_list<std::string> rutas)
    {
        for (const std::string &r : rutas) dialogos.ResponderCarpeta(r);
    }

    // The week marks of the fixture's teachers: ANA may not teach at hour 4 any day, LUIS would
    // rather not at the first hour and may not on Friday's last; OLGA, of another department,
    // has one mark.
    static void MarcasDeLosProfesores()
    {
        for (int d = 0; d < NumDias; ++d) {
            Profes[0].Cuadro[(d * NumHoras + 3) * 2] = 'x';
            Profes[0].Cuadro[(d * NumHoras + 3) * 2 + 1] = 'x';
            Profes[1].Cuadro[d * NumHoras * 2] = 'p';
        }
        Profes[1].Cuadro[NumDias * NumHoras * 2 - 1] = 'z';
        Profes[3].Cuadro[5] = 'x';
    }
    // The week of every teacher, in slot order.
    static std::vector<std::string> CuadrosProfes()
    {
        std::vector<std::string> v;
        for (int p = 0; p < NumProfes; ++p) v.emplace_back(Profes[p].Cuadro, sizeof Profes[p].Cuadro);
        return v;
    }

    std::string destino;
    DialogosGuionados dialogos;
};

TEST_F(PaginaDepart, AbreTrasElGuionYMuestraLosTotales)
{
    Departamentos({"-", "MAT", "Mat", "O'Neil"});
    const int s = Linea("MAT", "MAT", "1\xBD", 3, {{"ANA", 2}, {"LUIS", 1}});
    Linea("Mat", "LEN", "3", 1, {{"PEPE", 1}});
    TMarcoDatos &m = MostrarDepart();
    TTabla &t = dm->TablaAsigDepart;
    EXPECT_EQ(m.TablaActual(), &t);
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LDepartDepart2")), "MAT");
    // PEPE's "Mat" is another department.
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LNumProfDepart2")), "2");
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LTotalHorasDepart2")), "4.5");
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("THORAS")->AsFloat(), 4.5);
    EXPECT_TRUE(Componente<RejillaDatos>(m, "DBGridAsigDepart")->Modelo()->CampoSoloLectura(t.FieldByName("THORAS")->Index()));
    m.GuardarDatos();
    EXPECT_EQ(AsigDeparts[s].THORAS, 4);

    // The next department: its own lines, teachers and totals.
    dm->TablaDepart.Next();
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LDepartDepart2")), "Mat");
    EXPECT_EQ(Columna(t, "ASIG"), std::vector<std::string>{"LEN"});
    EXPECT_EQ(Columna(dm->TablaProfList, "ABREV"), std::vector<std::string>{"PEPE"});
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LTotalHorasDepart2")), "3");
}

TEST_F(PaginaDepart, SinDepartamentosLaPaginaAnadeElGuion)
{
    TMarcoDatos &m = MostrarDepart();
    EXPECT_EQ(Columna(dm->TablaDepart, "DEP"), std::vector<std::string>{"-"});
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LDepartDepart2")), "-");
    // Showing the page is no edit of the data.
    EXPECT_EQ(DatosModificados, 0);
}

TEST_F(PaginaDepart, UnApostrofoEnElDepartamentoFiltraComoCualquierOtro)
{
    Departamentos({"-", "MAT", "O'Neil"});
    Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    Linea("O'Neil", "LEN", "3", 3, {{"OLGA", 3}});
    TMarcoDatos &m = MostrarDepart();
    dm->TablaDepart.Last();
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LDepartDepart2")), "O'Neil");
    EXPECT_EQ(Columna(dm->TablaAsigDepart, "ASIG"), std::vector<std::string>{"LEN"});
    EXPECT_EQ(Etiqueta(Componente<QLabel>(m, "LNumProfDepart2")), "1");
}

TEST_F(PaginaDepart, ActivarTodasSoloTocaElDepartamentoMostrado)
{
    Departamentos({"-", "MAT", "Mat"});
    const int a = Linea("MAT", "MAT", "3", 3, {{"ANA", 3}}, false);
    const int b = Linea("MAT", "LEN", "3", 3, {{"ANA", 3}}, false);
    const int otra = Linea("Mat", "LEN", "3", 1, {{"PEPE", 1}}, false);
    TMarcoDatos &m = MostrarDepart();
    Componente<QPushButton>(m, "BMarcarDepart")->click();
    EXPECT_EQ(AsigDeparts[a].MARCA, 1);
    EXPECT_EQ(AsigDeparts[b].MARCA, 1);
    EXPECT_EQ(AsigDeparts[otra].MARCA, 0);
    EXPECT_EQ(DatosModificados, 1);
    Componente<QPushButton>(m, "BDesmarcarDepart")->click();
    EXPECT_EQ(AsigDeparts[a].MARCA, 0);
    EXPECT_EQ(AsigDeparts[otra].MARCA, 0);
}

TEST_F(PaginaDepart, CadaEdicionSeGuardaEnSuHueco)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    MostrarDepart();
    TTabla &t = dm->TablaAsigDepart;
    t.First();
    t.Edit();
    t.FieldByName("NGRUPOS")->SetAsString("2");
    EXPECT_EQ(AsigDeparts[s].NGRUPOS, 2);
    EXPECT_EQ(SesionesModificadas, 1);
    // Leaving the cell recomputes the totals.
    emit Componente<RejillaDatos>(*marco, "DBGridAsigDepart")->CeldaCambiada(QModelIndex());
    EXPECT_EQ(ACp1252(Componente<QLabel>(*marco, "LTotalHorasDepart2")->text()), "6");
    EXPECT_EQ(t.State(), dsEdit);
    t.Post();
    // A line typed as "-" is not kept by a store of the page.
    t.Edit();
    t.FieldByName("ASIG")->SetAsString("-");
    t.Post();
    marco->SalirPagina();
    EXPECT_EQ(AsigDeparts[s].ID, NINGUNO);
}

TEST_F(PaginaDepart, CrearAsignaturasLlenaLasSesionesOMuestraLosErrores)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 2}, {"LUIS", 1}});
    TMarcoDatos &m = MostrarDepart();
    Componente<QPushButton>(m, "BCrearAsignaturas")->click();
    EXPECT_EQ(NumLineasAsig, 3);
    dm->TablaAsig.Open();
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 3);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Proceso terminado");
    EXPECT_EQ(mensajes.preguntas[0].titulo, std::string(TituloInformacion));

    // A fault: the error rows, no message, nothing more created.
    TTabla &t = dm->TablaAsigDepart;
    t.First();
    t.Edit();
    t.FieldByName("NGRUPOS")->SetAsString("2");
    t.Post();
    ASSERT_EQ(AsigDeparts[s].NGRUPOS, 2);
    Componente<QPushButton>(m, "BCrearAsignaturas")->click();
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(HayErrores, 1);
    EXPECT_TRUE(Componente<RejillaDatos>(m, "gridErrores")->isEnabled());
    EXPECT_EQ(NumLineasAsig, 3);
}

// The exchange from the page: export to a folder, the tool's edit, import; the refusals.
TEST_F(PaginaDepart, ExportaEImportaDesdeUnaCarpeta)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 2}});
    TMarcoDatos &m = MostrarDepart();
    Carpetas({destino});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    EXPECT_EQ(dialogos.carpetas, std::vector<QString>{QStringLiteral("Seleccione un destino")});
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Proceso terminado");
    ASSERT_TRUE(archivos::Existe(destino + "/asigdeprof.dbf"));
    {
        TTabla t;
        t.SetDatabaseName(destino);
        t.SetTableName("asigdeprof.dbf");
        t.Open();
        t.Last();   // LUIS's row
        t.Edit();
        t.FieldByName("NGRUPOSPRO")->SetAsInteger(1);
        t.Post();
    }
    Carpetas({destino});
    Componente<QPushButton>(m, "BImportarDepart")->click();
    EXPECT_EQ(dialogos.carpetas.back(), QStringLiteral("Seleccione un origen"));
    EXPECT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
    EXPECT_STREQ(AsigDeparts[s].PR[1], "LUIS");
    EXPECT_EQ(AsigDeparts[s].NGR[1], 1);
    EXPECT_EQ(dm->TablaAsigDepart.FieldByName("NGR2")->AsString(), "1");
    // Closing now asks to save: the merge marked the data set modified.
    EXPECT_EQ(DatosModificados, 1);
}

// Exported from the page and imported back untouched: every teacher keeps his week marks, the
// prohibitions included, in the data set and in the teachers' table.
TEST_F(PaginaDepart, UnaIdaYVueltaConservaLasMarcasDeCadaProfesor)
{
    Departamentos({"MAT"});
    Linea("MAT", "MAT", "3", 3, {{"ANA", 2}, {"LUIS", 1}});
    MarcasDeLosProfesores();
    const std::vector<std::string> antes = CuadrosProfes();
    TMarcoDatos &m = MostrarDepart();
    Carpetas({destino, destino});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    Componente<QPushButton>(m, "BImportarDepart")->click();
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[1].texto, "Proceso terminado");
    EXPECT_EQ(CuadrosProfes(), antes);
    TTabla &prof = dm->TablaProf;
    for (prof.First(); !prof.Eof(); prof.Next()) {
        const int id = prof.FieldByName("ID")->AsInteger();
        EXPECT_EQ(prof.FieldByName("CUAD1")->AsString(), antes[id].substr(0, NumDias * NumHoras * 2)) << id;
    }
}

// Both folder choices cancelled: the export leaves its tables in the working folder, and the
// import reads nothing from there; it says nothing was imported, and the teachers' marks, the
// lines and the data set's state stay as they were.
TEST_F(PaginaDepart, ConLasDosCarpetasCanceladasNoSeImportaNada)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 2}, {"LUIS", 1}});
    MarcasDeLosProfesores();
    const std::vector<std::string> antes = CuadrosProfes();
    const TAsigDepart lineaAntes = AsigDeparts[s];
    TMarcoDatos &m = MostrarDepart();
    DatosModificados = 0;
    Componente<QPushButton>(m, "BExportarDepart")->click();
    Componente<QPushButton>(m, "BImportarDepart")->click();
    EXPECT_EQ(dialogos.carpetas,
              (std::vector<QString>{QStringLiteral("Seleccione un destino"), QStringLiteral("Seleccione un origen")}));
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "No se ha importado ning\xFAn dato.");
    EXPECT_EQ(mensajes.preguntas[0].titulo, TituloInformacion);
    EXPECT_EQ(CuadrosProfes(), antes);
    EXPECT_EQ(std::memcmp(&lineaAntes, &AsigDeparts[s], sizeof lineaAntes), 0);
    EXPECT_EQ(DatosModificados, 0);
}

// A damaged table in the chosen folder is refused before it replaces the working one: the
// message names it, and the working tables, the line and the flags stay as they were.
TEST_F(PaginaDepart, UnaTablaDanadaSeRechazaAntesDeCopiarla)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 2}});
    TMarcoDatos &m = MostrarDepart();
    Carpetas({destino});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    {
        TTabla t;
        t.SetDatabaseName(destino);
        t.SetTableName("asigdeprof.dbf");
        t.Open();
        t.Last();
        t.Edit();
        t.FieldByName("NGRUPOSPRO")->SetAsInteger(1);
        t.Post();
    }
    archivos::EscribirTodo(destino + "/profe.dbf", "no es una tabla");
    std::string asigDeProf, profe;
    archivos::LeerTodo(CarpetaDepartamentos() + "/AsigDeProf.dbf", asigDeProf);
    archivos::LeerTodo(CarpetaDepartamentos() + "/Profe.dbf", profe);
    const TAsigDepart antes = AsigDeparts[s];
    DatosModificados = 0;

    Carpetas({destino});
    Componente<QPushButton>(m, "BImportarDepart")->click();
    ASSERT_FALSE(mensajes.preguntas.empty());
    EXPECT_NE(mensajes.preguntas.back().texto.find("Profe.dbf"), std::string::npos) << mensajes.preguntas.back().texto;
    EXPECT_EQ(mensajes.preguntas.back().titulo, Atencion);
    std::string asigDeProfDespues, profeDespues;
    archivos::LeerTodo(CarpetaDepartamentos() + "/AsigDeProf.dbf", asigDeProfDespues);
    archivos::LeerTodo(CarpetaDepartamentos() + "/Profe.dbf", profeDespues);
    EXPECT_EQ(asigDeProfDespues, asigDeProf);
    EXPECT_EQ(profeDespues, profe);
    EXPECT_EQ(std::memcmp(&antes, &AsigDeparts[s], sizeof antes), 0);
    EXPECT_EQ(DatosModificados, 0);
}

TEST_F(PaginaDepart, NoExportaALaCarpetaDeTrabajoNiAUnaCarpetaQueNoAdmiteElArchivo)
{
    Departamentos({"MAT"});
    Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    TMarcoDatos &m = MostrarDepart();
    // The working folder named through a link, then with a trailing separator.
    fs::create_directory_symlink(CarpetaDepartamentos(), carpeta.Ruta() + "/enlace");
    Carpetas({carpeta.Ruta() + "/enlace", CarpetaDepartamentos() + "/"});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    Componente<QPushButton>(m, "BExportarDepart")->click();
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    for (const auto &p : mensajes.preguntas) {
        EXPECT_EQ(p.texto, "No se puede exportar a esta carpeta.");
        EXPECT_EQ(p.titulo, Atencion);
    }
    EXPECT_TRUE(archivos::Existe(CarpetaDepartamentos() + "/Profe.dbf"));

    fs::create_directory(destino + "/profe.dbf");
    Carpetas({destino});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    EXPECT_EQ(mensajes.preguntas.back().texto, "No se ha podido copiar el archivo profe.dbf");
    EXPECT_EQ(mensajes.preguntas.back().titulo, Atencion);

    // A cancelled choice says nothing.
    Componente<QPushButton>(m, "BExportarDepart")->click();
    EXPECT_EQ(mensajes.preguntas.size(), 3u);
}

TEST_F(PaginaDepart, SinTablasNoHayDatosParaImportar)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    MarcasDeLosProfesores();
    TMarcoDatos &m = MostrarDepart();
    // A folder without the tool's tables; then one with the tool's groups (LUIS takes one) but
    // without its teachers' table, which the working folder's (the export's) does not stand in for.
    Carpetas({destino, destino});
    Componente<QPushButton>(m, "BImportarDepart")->click();
    Componente<QPushButton>(m, "BExportarDepart")->click();
    const std::string solo = carpeta.Ruta() + "/solo";
    fs::create_directories(solo);
    fs::copy_file(destino + "/asigdeprof.dbf", solo + "/asigdeprof.dbf");
    {
        TTabla t;
        t.SetDatabaseName(solo);
        t.SetTableName("asigdeprof.dbf");
        t.Open();
        t.Last();   // LUIS's row
        t.Edit();
        t.FieldByName("NGRUPOSPRO")->SetAsInteger(1);
        t.Post();
    }
    const std::vector<std::string> marcas = CuadrosProfes();
    const TAsigDepart lineaAntes = AsigDeparts[s];
    DatosModificados = 0;
    Carpetas({solo});
    Componente<QPushButton>(m, "BImportarDepart")->click();
    ASSERT_EQ(mensajes.preguntas.size(), 3u);
    for (const auto &p : {mensajes.preguntas[0], mensajes.preguntas[2]}) {
        EXPECT_EQ(p.texto, "No hay datos para importar");
        EXPECT_EQ(p.titulo, Atencion);
    }
    EXPECT_EQ(std::memcmp(&lineaAntes, &AsigDeparts[s], sizeof lineaAntes), 0);
    EXPECT_EQ(CuadrosProfes(), marcas);
    EXPECT_EQ(DatosModificados, 0);
    // The working folder itself: merged as it is (its teacher rows match), never copied onto
    // itself.
    const std::string antes = [&] {
        std::string c;
        archivos::LeerTodo(CarpetaDepartamentos() + "/AsigDeProf.dbf", c);
        return c;
    }();
    Carpetas({CarpetaDepartamentos() + "/."});
    Componente<QPushButton>(m, "BImportarDepart")->click();
    EXPECT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
    std::string despues;
    archivos::LeerTodo(CarpetaDepartamentos() + "/AsigDeProf.dbf", despues);
    EXPECT_EQ(despues, antes);
}

// A department's load typed on the page, its subject lines created, and all of it kept by a save
// and a read of the data set.
TEST_F(PaginaDepart, LaCargaDeUnDepartamentoSeGuardaYSeLee)
{
    Departamentos({"MAT"});
    TMarcoDatos &m = MostrarDepart();
    TTabla &t = dm->TablaAsigDepart;
    ASSERT_EQ(t.State(), dsInsert);   // the empty department starts a line to type into
    const std::pair<const char *, const char *> campos[] = {
        {"ASIG", "MAT"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"NHORAS", "3"}, {"SESI", "21"},
        {"NGRUPOS", "3"}, {"PR1", "ANA"},  {"NGR1", "2"},  {"GR1", "A,C"}, {"PR2", "LUIS"}, {"NGR2", "1"}};
    for (const auto &[campo, valor] : campos) t.FieldByName(campo)->SetAsString(valor);
    t.Post();
    Componente<QPushButton>(m, "BCrearAsignaturas")->click();
    ASSERT_EQ(NumLineasAsig, 3);
    EXPECT_STREQ(LineasAsig[2].GRUP, "1B");
    EXPECT_STREQ(LineasAsig[2].PROF, "LUIS");
    m.GuardarDatos();
    const std::string ruta = carpeta.Ruta() + "/depart.dat";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    std::strcpy(AsigDeparts[0].GR[0], "x");
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
    EXPECT_EQ(NumAsigDepart, 1);
    EXPECT_STREQ(AsigDeparts[0].GR[0], "A,C");
    EXPECT_STREQ(AsigDeparts[0].DEPART, "MAT");
    EXPECT_EQ(NumLineasAsig, 3);
}

TEST_F(PaginaDepart, UnaImportacionQueNoCasaConNadaLoDice)
{
    Departamentos({"MAT", "SIN"});
    Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    TMarcoDatos &m = MostrarDepart();
    dm->TablaDepart.Last();
    ASSERT_EQ(Etiqueta(Componente<QLabel>(m, "LDepartDepart2")), "SIN");
    Carpetas({destino, destino});
    Componente<QPushButton>(m, "BExportarDepart")->click();
    Componente<QPushButton>(m, "BImportarDepart")->click();
    ASSERT_EQ(mensajes.preguntas.size(), 2u);
    EXPECT_EQ(mensajes.preguntas[1].texto, "No hay datos de este departamento.");
    EXPECT_EQ(mensajes.preguntas[1].titulo, Atencion);
    EXPECT_EQ(DatosModificados, 0);
}

// The frame's commands on the departments grid store the lines they move.
TEST_F(PaginaDepart, ElOrdenPorTituloYRecuperarLineaGuardanLasLineas)
{
    Departamentos({"MAT", "Mat"});
    const int b = Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    const int a = Linea("MAT", "LEN", "3", 3, {{"ANA", 3}});
    const int otra = Linea("Mat", "LEN", "3", 1, {{"PEPE", 1}});
    std::strcpy(AsigDeparts[b].NIVEL, "BACH");
    TMarcoDatos &m = MostrarDepart();
    TTabla &t = dm->TablaAsigDepart;
    m.DBGridTitleButtonClick(Componente<RejillaDatos>(m, "DBGridAsigDepart"), "NIVEL");
    EXPECT_EQ(OrdenDepart, "NIVEL");
    EXPECT_EQ(NLineaAsigDepart[b], 1);
    EXPECT_EQ(NLineaAsigDepart[a], 2);
    m.DBGridTitleButtonClick(Componente<RejillaDatos>(m, "DBGridAsigDepart"), "ASIG");
    EXPECT_EQ(Columna(t, "ASIG"), (std::vector<std::string>{"LEN", "MAT"}));
    EXPECT_EQ(NLineaAsigDepart[a], 1);
    EXPECT_EQ(NLineaAsigDepart[b], 2);
    EXPECT_EQ(NumAsigDepart, otra + 1);

    t.First();   // LEN, slot a
    m.SuprimirLinea();
    EXPECT_EQ(AsigDeparts[a].ID, NINGUNO);
    m.RecuperarLinea();
    EXPECT_EQ(AsigDeparts[a].ID, a);
    EXPECT_STREQ(AsigDeparts[a].ASIG, "LEN");
    OrdenDepart = "ASIG";
}

TEST_F(PaginaDepart, ElProfesorDeLaLineaEditaLaCasillaDeSuColumna)
{
    Departamentos({"MAT"});
    Linea("MAT", "MAT", "3", 3, {{"ANA", 3}});
    TMarcoDatos &m = MostrarDepart();
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    TTabla &t = dm->TablaAsigDepart;
    for (const char *campo : {"PR2", "PR10", "PR1"}) {
        r->setCurrentIndex(r->model()->index(0, t.FieldByName(campo)->Index()));
        m.wwDBLookupComboDlgProfes3Enter();
        EXPECT_EQ(Componente<TPaginaDepart>(m, "TabDepart")->CampoLookupProfes(), campo);
    }
    // Another column leaves the slot as it was.
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("GR4")->Index()));
    m.wwDBLookupComboDlgProfes3Enter();
    EXPECT_EQ(Componente<TPaginaDepart>(m, "TabDepart")->CampoLookupProfes(), "PR1");
}

// A renamed teacher or subject stays on the department lines: their texts follow the index, so
// the next store finds the teacher and the subject again.
TEST_F(PaginaDepart, RenombrarUnProfesorOUnaAsignaturaLlegaALasLineasDeDepartamento)
{
    Departamentos({"MAT"});
    const int s = Linea("MAT", "MAT", "3", 3, {{"ANA", 2}, {"LUIS", 1}});
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    p.First();
    ASSERT_EQ(p.FieldByName("ABREV")->AsString(), "ANA");
    p.Edit();
    p.FieldByName("ABREV")->SetAsString("ANNA");
    p.Post();
    EXPECT_STREQ(AsigDeparts[s].PR[0], "ANNA");
    m.IrAPagina(PaginaDatos::NomAsg);
    TTabla &n = dm->TablaNomAsg;
    for (n.First(); n.FieldByName("ABREV")->AsString() != "MAT"; n.Next()) {
    }
    n.Edit();
    n.FieldByName("ABREV")->SetAsString("MATE");
    n.Post();
    EXPECT_STREQ(AsigDeparts[s].ASIG, "MATE");
    m.GuardarDatos();
    EXPECT_EQ(AsigDeparts[s].IdProfes[0], 0);
    EXPECT_EQ(AsigDeparts[s].NGR[0], 2);
    EXPECT_EQ(AsigDeparts[s].IdNomAsig, 0);
    dm->TablaAsigDepart.First();
    EXPECT_EQ(dm->TablaAsigDepart.FieldByName("PR1")->AsString(), "ANNA");
}
