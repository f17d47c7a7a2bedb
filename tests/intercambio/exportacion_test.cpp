// The export of the data set and its timetable: the solution rows, the folder Export and the
// interchange tables, on the tiny school with sessions placed by hand.
#include "comun/intercambio_prueba.h"
#include "intercambio/exportacion.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

using namespace escuela;
using V = std::vector<std::string>;

namespace {

class Exportacion : public PruebaIntercambio {
protected:
    void SetUp() override
    {
        PruebaIntercambio::SetUp();
        // Two days of six hours give twelve cells a day, two per hour, even with half hours off:
        // cell 12 is the first of day 2 in the cases below.
        NumDias = 2;
        NumHoras = 6;
        UsarMediasHoras = 0;
        CrearEscuela();
        // Starting from no sessions lets each test add only its own, so the export sees exactly
        // those.
        UltimaSesion = -1;
    }

    // Session k of line `linea` with the line's own subject, group, teacher and room.
    TSesion &NuevaSesion(int linea, int inicio = LIBRE, int longitud = 2)
    {
        // Each new session takes the next free index and points Siguiente at that same index.
        const int k = ++UltimaSesion;
        TSesion &s = SesionDeLinea(k, linea);
        // Clearing every chosen and reassigned value makes the line's own teacher, group and room
        // apply unless a case sets one.
        s.ProfeElegido = s.AulaElegida = NINGUNO;
        s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
        s.Siguiente = k;
        s.Inicio = inicio;
        s.Longitud = longitud;
        return s;
    }

    // A working table row with these fields.
    void FilaTrabajo(const char *tabla, std::initializer_list<std::pair<const char *, const char *>> campos)
    {
        // Opens an existing table of the working folder, appends one row and sets each named field
        // from text.
        TTabla t;
        t.SetDatabaseName(CarpetaTrabajo);
        t.SetTableName(tabla);
        t.Open();
        t.Append();
        for (const auto &[c, v] : campos) t.FieldByName(c)->SetAsString(v);
        t.Post();
    }

    // Rows of FilasHoras go by half hour: hour h of the day uses row 2(h-1), so with half hours
    // off only the even rows are read.
    static void PonerFilaHora(int p, const char *texto, const char *inicio, const char *minutos)
    {
        std::strcpy(FilasHoras[p].Texto, texto);
        std::strcpy(FilasHoras[p].Inicio, inicio);
        std::strcpy(FilasHoras[p].Minutos, minutos);
    }
};

// All fields are text; TEXTOHOR is added only when asked, to test a DiasHorast without it.
std::vector<dbf::DefCampo> CamposDiasHoras(bool conTextoHora)
{
    auto c = CamposTexto({"DIA", "HORA", "DIHO", "TEXTODIA", "HORADESDE", "HORAHASTA", "MINUTOS"});
    if (conTextoHora) c.push_back(dbf::CampoTexto("TEXTOHOR", 20));
    return c;
}

} // namespace

// Day and hour come from the cell: day = 1 + cell / 12 and hour = 1 + (cell % 12) / 2. Cell 5
// gives day 1, hour 3.5 and cell 13 gives day 2, hour 1.5. SESIONES is length / 2, so 4 cells give
// 2; an unplaced session gives day 0, hour 0.
TEST_F(Exportacion, FilasDeLasSesiones)
{
    struct Caso {
        const char *nombre;
        int linea, inicio, longitud;
        int elegido, reasig, grupoReasig;   // teacher chosen for '*', reassigned teacher and group
        const char *prof, *grupo;
        int dia;
        double hora, sesiones;
    };
    const Caso casos[] = {
        {"sin colocar", 0, LIBRE, 2, NINGUNO, NINGUNO, NINGUNO, "ANA", "1A", 0, 0, 1},
        {"segunda mitad de la tercera hora", 0, 5, 2, NINGUNO, NINGUNO, NINGUNO, "ANA", "1A", 1, 3.5, 1},
        {"dos horas", 2, 0, 4, NINGUNO, NINGUNO, NINGUNO, "LUIS", "1A", 1, 1, 2},
        {"media hora", 2, 1, 1, NINGUNO, NINGUNO, NINGUNO, "LUIS", "1A", 1, 1.5, 0.5},
        {"celda 12, primera del dia 2", 1, 12, 2, NINGUNO, NINGUNO, NINGUNO, "ANA", "1B", 2, 1, 1},
        {"celda 13", 1, 13, 2, NINGUNO, NINGUNO, NINGUNO, "ANA", "1B", 2, 1.5, 1},
        {"profesor elegido para uno indeterminado", 4, 0, 2, EVA, NINGUNO, NINGUNO, "EVA", "1A", 1, 1, 1},
        {"el reasignado gana al elegido", 4, 0, 2, EVA, LUIS, NINGUNO, "LUIS", "1A", 1, 1, 1},
        {"sin profesor real", 4, 0, 2, NINGUNO, NINGUNO, NINGUNO, "", "1A", 1, 1, 1},
        {"grupo reasignado", 0, 0, 2, NINGUNO, NINGUNO, G1B, "ANA", "1B", 1, 1, 1},
    };
    // Resetting the session count per case keeps FilasSoluc to the one session the case builds.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        UltimaSesion = -1;
        TSesion &s = NuevaSesion(c.linea, c.inicio, c.longitud);
        s.ProfeElegido = c.elegido;
        s.ProfeReasig = c.reasig;
        s.GrupoReasig = c.grupoReasig;
        const std::vector<FilaSoluc> filas = FilasSoluc();
        ASSERT_EQ(filas.size(), 1u);
        const FilaSoluc &f = filas[0];
        EXPECT_EQ(f.ASIG, LineasAsig[c.linea].ASIG);
        EXPECT_EQ(f.PROF, c.prof);
        EXPECT_EQ(f.CODGRUPO, c.grupo);
        // The group code splits into course and group: "1A" gives CURSO "1" and GRUPO "A".
        EXPECT_EQ(f.CURSO, "1");
        EXPECT_EQ(f.GRUPO, std::string(c.grupo).substr(1));
        EXPECT_EQ(f.AULA, LineasAsig[c.linea].AULA);
        EXPECT_EQ(f.DIA, c.dia);
        EXPECT_DOUBLE_EQ(f.HORA, c.hora);
        EXPECT_DOUBLE_EQ(f.SESIONES, c.sesiones);
    }
}

// A connection cell with no line gives no row, but an unplaced session still does, and rows keep
// session order.
TEST_F(Exportacion, LasCeldasVaciasDeConexionNoSeExportan)
{
    NuevaSesion(0, 0);
    TSesion &vacia = NuevaSesion(1, 0);
    vacia.Linea = NINGUNO;
    NuevaSesion(2, LIBRE);
    const std::vector<FilaSoluc> filas = FilasSoluc();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].ASIG, "MAT");
    EXPECT_EQ(filas[1].ASIG, "LEN");
}

// HoraHasta writes the end time only when both inputs are valid. 23:30 plus 60 wraps to 0:30,
// seconds are dropped, "45,5" counts as 45 and spaces are trimmed. A start of 0:00, hour 24,
// minute 60 or a start without minutes writes nothing.
TEST_F(Exportacion, HoraDeFin)
{
    struct Caso {
        const char *desde, *minutos;
        bool escrita;
        const char *hasta;
    };
    const Caso casos[] = {
        {"8:00", "60", true, "9:00"},   {"08:30", "45", true, "9:15"},   {"23:30", "60", true, "0:30"},
        {"8:00:30", "30", true, "8:30"}, {"8:00", "45,5", true, "8:45"}, {"12:00", " 90 ", true, "13:30"},
        {"0:00", "60", false, ""},       {"00:00", "60", false, ""},     {"ocho", "60", false, ""},
        {"", "60", false, ""},           {"24:00", "60", false, ""},     {"8:60", "60", false, ""},
        {"8", "60", false, ""},          {"8:00", "abc", false, ""},     {"8:00", "", false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " + " + c.minutos);
        // The marker text shows whether HoraHasta wrote anything.
        std::string hasta = "sin tocar";
        EXPECT_EQ(HoraHasta(c.desde, c.minutos, hasta), c.escrita);
        EXPECT_EQ(hasta, c.escrita ? c.hasta : "sin tocar");
    }
    // HoraDosCifras pads the hour to two digits and gives empty text for a time not split by a
    // colon.
    EXPECT_EQ(HoraDosCifras("8:00"), "08:00");
    EXPECT_EQ(HoraDosCifras("0:00"), "00:00");
    EXPECT_EQ(HoraDosCifras("8.00"), "");
}

// The export copies the working tables into the Export subfolder and writes its own solution table
// there. The placed session at cell 5 gives day 1, hour 3.5, and the unplaced one gives 0 and 0.
// errores.dbf is not among the copies.
TEST_F(Exportacion, CarpetaExportConCopiasYSesiones)
{
    FilaTrabajo("Nomasg.dbf", {{"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}});
    NuevaSesion(0, 5);
    NuevaSesion(2, LIBRE);
    ASSERT_FALSE(ExportarCarpetaPropia().Hay());
    const std::string exp = archivos::Unir(CarpetaTrabajo, CarpetaExport);
    for (const char *t : {"Nomasg.dbf", "prof.dbf", "grup.DBF", "aula.DBF", "asig.dbf", "soluc.dbf"})
        EXPECT_TRUE(archivos::Existe(archivos::Unir(exp, t))) << t;
    EXPECT_FALSE(archivos::Existe(archivos::Unir(exp, "errores.dbf")));
    EXPECT_EQ(Columna(exp, "Nomasg.dbf", "ABREV"), (V{"MAT"}));
    EXPECT_EQ(Columna(exp, "Soluc.dbf", "ASIG"), (V{"MAT", "LEN"}));
    EXPECT_EQ(Columna(exp, "Soluc.dbf", "HORA"), (V{"3.5", "0"}));
    EXPECT_EQ(Columna(exp, "Soluc.dbf", "DIA"), (V{"1", "0"}));
    EXPECT_EQ(Columna(exp, "Soluc.dbf", "TAREA"), (V{"", ""}));
    // The working solution table is not touched.
    EXPECT_TRUE(Columna(CarpetaTrabajo, "soluc.DBF", "ASIG").empty());
}

// No index file lies beside a table the export writes: one left by another program (in the
// working folder, in Export or in the interchange folder) would describe other rows.
TEST_F(Exportacion, NingunIndiceViejoQuedaJuntoALasTablasEscritas)
{
    const std::string exp = archivos::Unir(CarpetaTrabajo, CarpetaExport);
    std::filesystem::create_directories(exp);
    EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}), {});
    FilaTrabajo("Nomasg.dbf", {{"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}});
    NuevaSesion(0, 5);
    const std::string viejos[] = {archivos::Unir(CarpetaTrabajo, "ASIG.MDX"), archivos::Unir(exp, "soluc.mdx"),
                                  archivos::Unir(exp, "Prof.MDX"),           archivos::Unir(dtemp, "SOLUC.MDX"),
                                  archivos::Unir(dtemp, "AsigNomt.MDX")};
    // Every stale index gets some content so that its removal, not its absence, is what the checks
    // below see.
    for (const std::string &v : viejos) std::ofstream(v) << "indice de otro programa";
    ASSERT_FALSE(ExportarCarpetaPropia().Hay());
    ASSERT_FALSE(ExportarIntercambio(dtemp).Hay());
    // Both the folder export and the interchange export ran, so the stale indexes of Export and of
    // the interchange folder are all gone.
    for (const char *t : {"asig.mdx", "soluc.mdx", "prof.mdx"})
        EXPECT_FALSE(archivos::Existe(archivos::Unir(exp, t))) << t;
    for (const char *t : {"SOLUC.MDX", "AsigNomt.MDX"}) EXPECT_FALSE(archivos::Existe(archivos::Unir(dtemp, t))) << t;
    // Every table written says it has no index file (header byte 28).
    for (const std::string &t : {archivos::Unir(exp, "Soluc.dbf"), archivos::Unir(exp, "prof.dbf"),
                                 archivos::Unir(dtemp, "SOLUC.DBF"),
                                 archivos::BuscarSinMayusculas(archivos::Unir(dtemp, "AsigNomt.DBF"))}) {
        std::string bytes;
        ASSERT_TRUE(archivos::LeerTodo(t, bytes)) << t;
        ASSERT_GT(bytes.size(), 28u);
        EXPECT_EQ(bytes[28], 0) << t;
    }
    // The working folder's own files are left as they are.
    EXPECT_TRUE(archivos::Existe(archivos::Unir(CarpetaTrabajo, "ASIG.MDX")));
}

// A folder Export that cannot be made, or a copy that cannot be written, stops the export and
// names what failed.
TEST_F(Exportacion, UnaCarpetaExportQueNoSePuedeCrearDetieneLaExportacion)
{
    // A plain file named Export blocks the folder; the failure carries that path, and its text
    // names it.
    std::ofstream(archivos::Unir(CarpetaTrabajo, "Export")) << "un archivo";
    const FalloExportacion f = ExportarCarpetaPropia();
    ASSERT_TRUE(f.Hay());
    EXPECT_EQ(f.archivo, archivos::Unir(CarpetaTrabajo, "Export"));
    EXPECT_NE(TextoFallo(f).find("Export"), std::string::npos);
}

TEST_F(Exportacion, UnaCopiaQueNoSePuedeEscribirDetieneLaExportacion)
{
    const std::string exp = archivos::Unir(CarpetaTrabajo, CarpetaExport);
    // A directory standing where the copy of asig.dbf goes makes that copy fail, and the failure
    // names that file.
    std::filesystem::create_directories(archivos::Unir(exp, "asig.dbf"));   // a folder in its place
    const FalloExportacion f = ExportarCarpetaPropia();
    ASSERT_TRUE(f.Hay());
    EXPECT_EQ(archivos::NombreConExtension(f.archivo), "asig.dbf");
}

// A refused export leaves nothing new: with a folder where "Soluc.dbf" goes, no copy of a
// working table, no solution table and no temporary appears in Export, and an older export's
// files are as they were.
TEST_F(Exportacion, UnaExportacionRechazadaNoDejaNadaNuevo)
{
    const std::string exp = archivos::Unir(CarpetaTrabajo, CarpetaExport);
    std::filesystem::create_directories(archivos::Unir(exp, "Soluc.dbf/dentro"));
    std::ofstream(archivos::Unir(exp, "prof.dbf")) << "export anterior";
    FilaTrabajo("Nomasg.dbf", {{"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}});
    NuevaSesion(0, 5);
    // Lists every entry under Export by its relative path, sorted, so two listings compare
    // regardless of iteration order.
    const auto listado = [&] {
        std::vector<std::string> r;
        for (const auto &e : std::filesystem::recursive_directory_iterator(exp))
            r.push_back(std::filesystem::relative(e.path(), exp).string());
        std::sort(r.begin(), r.end());
        return r;
    };
    const std::vector<std::string> antes = listado();
    const FalloExportacion f = ExportarCarpetaPropia();
    ASSERT_TRUE(f.Hay());
    EXPECT_EQ(archivos::NombreConExtension(f.archivo), "Soluc.dbf");
    // The failure keeps its cause apart from the path, so its message does not repeat the file
    // name.
    EXPECT_EQ(f.motivo, "no es un archivo") << "the cause, not the file again";
    EXPECT_EQ(listado(), antes);
    std::string s;
    ASSERT_TRUE(archivos::LeerTodo(archivos::Unir(exp, "prof.dbf"), s));
    EXPECT_EQ(s, "export anterior");
}

TEST_F(Exportacion, CatalogosCompletadosSinDuplicarYSolucReescrita)
{
    EscribirTabla(dtemp, "AsigNomt", CamposTexto({"NOMBRE", "COD", "CODLARGO"}), {{"Matem\xE1ticas", "MAT", "MATES"}});
    EscribirTabla(dtemp, "proft", CamposTexto({"ABREV", "NOMBRE", "DEPART"}), {});
    // SOLUC with a row of another export, which goes.
    EscribirTabla(dtemp, "SOLUC", CamposTexto({"ASIG"}), {{"VIEJ"}});
    FilaTrabajo("Nomasg.dbf", {{"ABREV", "MAT"}, {"NOMBRE", "Otra"}, {"ABREV8", "OTRA"}});
    FilaTrabajo("Nomasg.dbf", {{"ABREV", "LEN"}, {"NOMBRE", "Lengua"}, {"ABREV8", "LENGUA"}});
    FilaTrabajo("prof.dbf", {{"ABREV", "ANA"}, {"NOMBRE", "Ana"}, {"DEPART", "Ciencias"}});
    FilaTrabajo("grup.DBF", {{"ABREV", "1A"}});
    NuevaSesion(0, 0);
    NuevaSesion(4, 2).ProfeElegido = EVA;
    // The second pass shows that a repeated export adds no duplicate catalogue rows and rewrites
    // SOLUC to the same two rows.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_FALSE(ExportarIntercambio(dtemp).Hay());
        EXPECT_EQ(Columna(dtemp, "AsigNomt", "COD"), (V{"MAT", "LEN"}));
        EXPECT_EQ(Columna(dtemp, "AsigNomt", "NOMBRE"), (V{"Matem\xE1ticas", "Lengua"}));
        EXPECT_EQ(Columna(dtemp, "AsigNomt", "CODLARGO"), (V{"MATES", "LENGUA"}));
        EXPECT_EQ(Columna(dtemp, "proft", "DEPART"), (V{"Ciencias"}));
        EXPECT_EQ(Columna(dtemp, "SOLUC", "ASIG"), (V{"MAT", "ING"}));
        EXPECT_EQ(Columna(dtemp, "SOLUC", "PROF"), (V{"ANA", "EVA"}));
        EXPECT_EQ(Columna(dtemp, "SOLUC", "HORA"), (V{"1", "2"}));
    }
    // Only the tables the converter left are written: GRUPOST and AULAT are not made.
    EXPECT_FALSE(archivos::Existe(archivos::Unir(dtemp, "GRUPOST.DBF")));
    EXPECT_FALSE(archivos::Existe(archivos::Unir(dtemp, "AULAT.DBF")));
}

TEST_F(Exportacion, SolucLlevaLaTareaDeLaLinea)
{
    // The line's ACTIV text is what SOLUC carries as TAREA.
    std::strcpy(LineasAsig[0].ACTIV, "GUA");
    NuevaSesion(0, 0);
    ASSERT_FALSE(ExportarIntercambio(dtemp).Hay());
    EXPECT_EQ(Columna(dtemp, "SOLUC", "TAREA"), (V{"GUA"}));
}

TEST_F(Exportacion, UnCatalogoSinSuCampoDetieneLaExportacion)
{
    // A GRUPOST holding only ABREV and NIVEL makes the export fail on that table, and no SOLUC is
    // written after it.
    EscribirTabla(dtemp, "GRUPOST", CamposTexto({"ABREV", "NIVEL"}), {});
    FilaTrabajo("grup.DBF", {{"ABREV", "1A"}});
    const FalloExportacion f = ExportarIntercambio(dtemp);
    ASSERT_TRUE(f.Hay());
    EXPECT_EQ(archivos::NombreConExtension(f.archivo), "GRUPOST.DBF");
    EXPECT_FALSE(archivos::Existe(archivos::Unir(dtemp, "SOLUC.DBF"))) << "nothing after the failed table";
}

// Existing rows match on DIA and HORA and are updated, while the day-2 row beyond NumDias is left
// as it was. Row 1 gets 08:00 to 09:00 and keeps its DIHO "XX". Row 2 has minutes that are no
// number, and row 3 starts at 00:00, so both keep their old HORAHASTA while their start and
// minutes are still written.
TEST_F(Exportacion, DiasHorasActualizadasOAnadidas)
{
    NumDias = 1;
    NumHoras = 3;
    std::strcpy(NombresDias[0], "Lunes");
    PonerFilaHora(0, "Primera", "8:00", "60");
    PonerFilaHora(2, "Segunda", "9:00", "abc");   // minutes that are no number
    PonerFilaHora(4, "Tercera", "00:00", "60");
    EscribirTabla(dtemp, "DiasHorast", CamposDiasHoras(true),
                  {{"1", "1", "XX", "", "", "vieja", ""}, {"1", "2", "", "", "", "vieja", ""},
                   {"1", "3", "", "", "", "vieja", ""}, {"2", "1", "21", "Martes", "", "", ""}});
    ASSERT_FALSE(ExportarIntercambio(dtemp).Hay());
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "DIA"), (V{"1", "1", "1", "2"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "DIHO"), (V{"XX", "", "", "21"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "TEXTODIA"), (V{"Lunes", "Lunes", "Lunes", "Martes"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "TEXTOHOR"), (V{"Primera", "Segunda", "Tercera", ""}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORADESDE"), (V{"08:00", "09:00", "00:00", ""}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORAHASTA"), (V{"09:00", "vieja", "vieja", ""}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "MINUTOS"), (V{"60", "abc", "60", ""}));
}

// With half hours on, two hours make four rows, and each missing one is added with HORA 1 to 4 and
// DIHO built as day then hour, "11" to "14". Added rows keep the start text as given, with no
// padding. An unusable start or minutes leaves HORAHASTA empty; 9:30 plus 30 gives 10:00.
TEST_F(Exportacion, DiasHorasAnadeLasFilasQueFaltan)
{
    NumDias = 1;
    NumHoras = 2;
    UsarMediasHoras = 1;
    std::strcpy(NombresDias[0], "Lunes");
    PonerFilaHora(0, "Primera", "8:00", "60");
    PonerFilaHora(1, "", "8:30", "x");
    PonerFilaHora(2, "Segunda", "no", "60");
    PonerFilaHora(3, "", "9:30", "30");
    // No TEXTOHOR: added rows do not write it anyway.
    EscribirTabla(dtemp, "DiasHorast", CamposDiasHoras(false), {});
    ASSERT_FALSE(ExportarIntercambio(dtemp).Hay());
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORA"), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "DIHO"), (V{"11", "12", "13", "14"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "TEXTODIA"), (V{"Lunes", "Lunes", "Lunes", "Lunes"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORADESDE"), (V{"8:00", "8:30", "no", "9:30"}));
    EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORAHASTA"), (V{"9:00", "", "", "10:00"}));
}

// A DiasHorast that an import read and left in the interchange folder may hold only the fields
// the import reads, or fewer: the export adds the fields it writes, keeps every row and value
// the table had, and exports again as often as asked.
TEST_F(Exportacion, DiasHorasSinLosCamposDeLaExportacionLosRecibe)
{
    const struct {
        const char *caso;
        std::vector<dbf::DefCampo> campos;
        std::vector<std::string> fila;   // day 1, hour 1
    } casos[] = {
        {"the fields the import reads", CamposTexto({"DIA", "HORA", "TEXTODIA", "TEXTOHOR", "HORADESDE", "MINUTOS"}),
         {"1", "1", "LUNES-X", "Primera", "8:00", "60"}},
        {"day and hour only", CamposTexto({"DIA", "HORA"}), {"1", "1"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Removing the table makes each case start from exactly its own fields and its one row.
        archivos::Borrar(archivos::Unir(dtemp, "DiasHorast.DBF"));
        NumDias = 1;
        NumHoras = 2;
        std::strcpy(NombresDias[0], "Lunes");
        PonerFilaHora(0, "Primera", "8:00", "60");
        PonerFilaHora(2, "Segunda", "9:00", "30");
        EscribirTabla(dtemp, "DiasHorast", c.campos, {c.fila});
        // Exporting twice shows the fields added on the first pass are found on the second without
        // failing. The hour-2 row added on the first pass is then updated like an existing one,
        // which is consistent with its two-digit times.
        for (int vez = 0; vez < 2; ++vez) {
            const FalloExportacion f = ExportarIntercambio(dtemp);
            ASSERT_FALSE(f.Hay()) << TextoFallo(f);
        }
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "DIA"), (V{"1", "1"}));
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORA"), (V{"1", "2"}));
        // The kept row for hour 1 has no DIHO, and only the added row for hour 2 gets one.
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "DIHO"), (V{"", "12"}));
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "TEXTODIA"), (V{"Lunes", "Lunes"}));
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORADESDE"), (V{"08:00", "09:00"}));
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "HORAHASTA"), (V{"09:00", "09:30"}));
        EXPECT_EQ(Columna(dtemp, "DiasHorast", "MINUTOS"), (V{"60", "30"}));
    }
}
