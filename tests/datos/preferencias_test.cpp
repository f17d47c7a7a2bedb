// The week-marks editor without its window, over the tiny school's working tables: which record
// it shows, the grid's columns and keys, the macro's cells, the write-backs (CUAD1/CUAD2, PREF,
// the engine records), the clipboard, the totals, and the preference summary.
#include "tablas_datos.h"

#include "datos/preferencias.h"
#include "datos/transferencias.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "plataforma/campo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace escuela;

// A condition text of one entry: day index d (0 Monday), kind, half hours [desde, hasta).
std::string Macro(int d, char tipo, int desde, int hasta)
{
    char codigos[41] = {};
    codigos[0] = static_cast<char>('A' + d);
    codigos[1] = tipo;
    codigos[2] = static_cast<char>('0' + desde);
    codigos[3] = static_cast<char>('0' + hasta);
    char texto[TamTextoCondiciones];
    // The converted text is cut at its first NUL when it becomes the returned string, so it
    // carries only the written entries.
    CondicionesATexto(codigos, texto);
    return texto;
}

// All 41 bytes are copied, NULs included, so a comparison covers every entry and not just the text
// before the first empty one.
std::string Condiciones(const char *codigos) { return std::string(codigos, 41); }

// Each test starts from the tiny school with its working tables loaded, the sessions table ordered
// by N, and the sessions table as the frame's current table.
class Preferencias : public PruebaDatos {
protected:
    void SetUp() override
    {
        PruebaDatos::SetUp();
        CrearEscuela();
        CargarTablaNomAsg();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        CargarTablaAsig();
        // With the N order, record number l + 1 is line l, which EnLinea relies on.
        asig.SetIndexName("N");
        InstalarMarco();
        marco.actual = &asig;
    }

    // The editor loaded from a page, as the frame loads it.
    void Cargar(PaginaDatos p, TTabla *actual, TTabla *&maestra, int columna = 0, int lineaPGA = NINGUNO)
    {
        // The origin bundles what the frame would pass: page, current table, grid column,
        // cross-table line and the list tables. CargarPref may repoint maestra (a group column
        // turns it to grupList), and PrepararVistaPref must follow it to build the marks shown.
        OrigenPref o;
        o.pagina = p;
        o.actual = actual;
        o.columna = columna;
        o.lineaPGA = lineaPGA;
        o.grupList = &grupList;
        o.profList = &profList;
        o.aulaList = &aulaList;
        o.depart = &depart;
        CargarPref(e, o, maestra);
        PrepararVistaPref(e);
    }
    // The teachers page resting on the teacher of slot id.
    void EnProfesor(int id)
    {
        prof.SetIndexName("N");
        // Slot id is looked up by N = id + 1.
        ASSERT_TRUE(prof.FindKey({std::to_string(id + 1)}));
        maestra = &prof;
        Cargar(PaginaDatos::Profes, &prof, maestra);
    }
    // The sessions page resting on line l (rows in N order are the lines in slot order).
    void EnLinea(int l, int columna)
    {
        asig.SetIndexName("N");
        asig.SetRecNo(l + 1);
        // The sessions page has no master of its own; CargarPref picks one from the column.
        maestra = nullptr;
        Cargar(PaginaDatos::Asig, &asig, maestra, columna);
    }
    // The write target is the master in use, the optional sessions table, and the flag the writers
    // read.
    DestinoPref Destino(TTabla *sesiones = nullptr) { return {maestra, sesiones, &cargaMasiva}; }
    std::string Cuadro() const { return std::string(e.CuadroPref, NumCeldasSemana); }

    // The editor state is kept across the helper calls of one test, so each load replaces what the
    // previous one showed.
    TEstadoPref e;
    TTabla *maestra = nullptr;
    // An empty table that stands for the departments page's master.
    TTabla depart;
};

// --- Columns and keys ----------------------------------------------------------------------------

TEST_F(Preferencias, ColumnasVisiblesPorSemana)
{
    struct Caso {
        int dias, medias;
        std::vector<int> visibles;
    };
    const Caso casos[] = {
        {5, 0, {0, 2, 4, 6, 8}},
        {5, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {7, 0, {0, 2, 4, 6, 8, 10, 12}},
        {1, 1, {0, 1}},
    };
    // Each day takes two grid columns: the even one for the hour or its first half, and the odd
    // one for the second half, visible only with half hours. Columns -1 and those past 2 × days
    // never show. For example, 5 days without half hours gives 0, 2, 4, 6, 8.
    for (const Caso &c : casos) {
        NumDias = c.dias;
        UsarMediasHoras = c.medias;
        std::vector<int> v;
        for (int col = -1; col <= 14; ++col)
            if (ColumnaPrefVisible(col)) v.push_back(col);
        EXPECT_EQ(v, c.visibles) << c.dias << " dias, medias " << c.medias;
    }
}

TEST_F(Preferencias, CeldaDeCadaColumna)
{
    // With 6 hours the cell is (col / 2) × 12 + hour × 2 + col % 2. For example, (5, 9) gives 4 ×
    // 12 + 10 + 1 = 59.
    NumHoras = 6;
    EXPECT_EQ(CeldaPref(0, 0), 0);
    EXPECT_EQ(CeldaPref(0, 1), 1);
    EXPECT_EQ(CeldaPref(2, 0), 4);
    EXPECT_EQ(CeldaPref(0, 2), 12);
    EXPECT_EQ(CeldaPref(5, 9), 4 * 12 + 10 + 1);
}

TEST_F(Preferencias, ElCursorAvanzaPorLasColumnasVisibles)
{
    struct Caso {
        int medias, hora, columna, horaTras, columnaTras;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 2}, {0, 0, 8, 1, 0}, {1, 0, 0, 0, 1}, {1, 0, 9, 1, 0},
        {0, 5, 8, 5, 8},   // the grid's last cell: nowhere to go
    };
    // The cursor moves to the next visible column and wraps to column 0 of the next hour. On the
    // last cell it stays.
    for (const Caso &c : casos) {
        UsarMediasHoras = c.medias;
        int h = c.hora, col = c.columna;
        SiguienteCeldaPref(h, col);
        EXPECT_EQ(h, c.horaTras) << c.hora << "," << c.columna;
        EXPECT_EQ(col, c.columnaTras) << c.hora << "," << c.columna;
    }
}

TEST_F(Preferencias, EspacioRecorreLasSieteMarcas)
{
    EnProfesor(ANA);
    std::string vistas;
    // Space steps through the seven marks and wraps back to '.'. It returns false, unlike the mark
    // keys.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(TeclearPref(e, ' ', 0, 0));
        vistas += e.MarcasVistas[0];
    }
    EXPECT_EQ(vistas, "pxzado.");
    // The flag ends at 1 after seven changes, not 7.
    EXPECT_EQ(DatosModificados, 1);
}

TEST_F(Preferencias, TeclasQueSeVuelvenMarcas)
{
    // Upper case is lowered, and keys that are not marks, digits included, become '.'. All of them
    // return true.
    const std::pair<char, char> casos[] = {{'x', 'x'}, {'X', 'x'}, {'q', '.'}, {'O', 'o'}, {'p', 'p'}, {'1', '.'}};
    for (const auto &[tecla, marca] : casos) {
        EnProfesor(ANA);
        EXPECT_TRUE(TeclearPref(e, tecla, 1, 2)) << tecla;
        EXPECT_EQ(e.MarcasVistas[CeldaPref(1, 2)], marca) << tecla;
        EXPECT_EQ(e.CuadroPref[CeldaPref(1, 2)], marca) << tecla;
    }
}

// Without half hours, the even column writes both halves of the hour, cells c and c + 1. With half
// hours, the odd column 5 writes only the second half.
TEST_F(Preferencias, SinMediasHorasUnaMarcaLlenaLaHoraEntera)
{
    EnProfesor(ANA);
    TeclearPref(e, 'x', 2, 4);
    const int c = CeldaPref(2, 4);
    EXPECT_EQ(e.CuadroPref[c], 'x');
    EXPECT_EQ(e.CuadroPref[c + 1], 'x');

    UsarMediasHoras = 1;
    EnProfesor(ANA);
    TeclearPref(e, 'z', 2, 5);
    EXPECT_EQ(e.CuadroPref[c], '.');
    EXPECT_EQ(e.CuadroPref[c + 1], 'z');
}

// ANA's own square gets a 'p' at day 2, hour 0, and her macro marks half hours 2 to 5 of Monday
// with 'x', so the first twelve marks shown mix both.
TEST_F(Preferencias, LasCeldasDelMacroNoSeCambianDesdeLaRejilla)
{
    // Monday, half hours 2 to 5 (hours 2 and 3) prohibited by the macro.
    Profes[ANA].Cuadro[CeldaPref(4, 0)] = 'p';
    // The tables are reloaded so the changed square reaches the teacher rows before the macro is
    // written to key 1.
    CargarTablaProf();
    prof.SetIndexName("N");
    prof.FindKey({"1"});
    prof.Edit();
    prof.FieldByName("PREF")->SetAsString(Macro(0, 'x', 2, 6));
    prof.Post();
    EnProfesor(ANA);
    EXPECT_EQ(e.MacroMezclada, 1);
    EXPECT_EQ(std::string(e.MarcasVistas, 12), "..xxxx..p...");
    // A key on a macro cell leaves the 'x' shown and the square's '.' untouched. A cell outside
    // the macro takes the key in both.
    TeclearPref(e, '.', 1, 0);
    EXPECT_EQ(e.MarcasVistas[CeldaPref(1, 0)], 'x');
    EXPECT_EQ(e.CuadroPref[CeldaPref(1, 0)], '.');
    TeclearPref(e, 'o', 0, 0);
    EXPECT_EQ(e.MarcasVistas[0], 'o');
    EXPECT_EQ(e.CuadroPref[0], 'o');
}

// A session line shows the teacher's mask: the 'x' in ANA's square shows at cell 0, and the keys
// change nothing.
TEST_F(Preferencias, UnaLineaMuestraSuMascaraYNoSeEdita)
{
    Profes[ANA].Cuadro[0] = 'x';
    EnLinea(0, 2);
    ASSERT_EQ(e.TipoPref, 's');
    EXPECT_EQ(e.MacroMezclada, 0);
    EXPECT_EQ(e.MarcasVistas[0], 'x');
    TeclearPref(e, '.', 0, 0);
    TeclearPref(e, 'z', 0, 2);
    EXPECT_EQ(e.MarcasVistas[0], 'x');
    EXPECT_EQ(e.MarcasVistas[CeldaPref(0, 2)], '.');
    const RecuentoPref r = RecuentoDePref(e);
    // The totals count half hours: 8 half hours appear as Tot:4.0.
    EXPECT_EQ(r.tot, 8);
    EXPECT_EQ(r.real, 8);
    EXPECT_EQ(r.nombre, "MAT >> Matem\xE1ticas");
    EXPECT_EQ(r.recuento, "Tot:4.0 Real:4.0 Disp:29.5 ");
}

// --- Which record is shown -----------------------------------------------------------------------

TEST_F(Preferencias, QueRegistroSeMuestraPorPaginaYColumna)
{
    // Line 7 has no group; line 8 a group no record has.
    NuevaLinea("LEN", "", "EVA", "AU1", "1", "1");
    // The two added lines make case 7 (no group) and case 8 (a group with no record).
    NuevaLinea("LEN", "3C", "EVA", "AU1", "1", "1");
    CargarTablaAsig();
    struct Caso {
        const char *que;
        int linea, columna;
        char tipo;
        const char *abrev;
    };
    // The column decides the record: group 'g', teacher 'p', room 'a', and the other columns the
    // line itself. A '*' teacher or a room pattern falls back to the line, and an unknown group
    // shows nothing.
    const Caso casos[] = {
        {"subject column", 0, 2, 's', "MAT"},
        {"N column", 0, 1, 's', "MAT"},
        {"group column", 0, 3, 'g', "1A"},
        {"teacher column", 1, 4, 'p', "ANA"},
        {"room column", 1, 5, 'a', "AU2"},
        {"'*' teacher", 4, 4, 's', "ING"},
        {"room pattern", 3, 5, 's', "LEN"},
        {"empty group", 7, 3, 's', "LEN"},
        {"unknown group", 8, 3, 0, ""},
        {"hours column", 2, 9, 's', "LEN"},
    };
    for (const Caso &c : casos) {
        EnLinea(c.linea, c.columna);
        EXPECT_EQ(e.TipoPref, c.tipo) << c.que;
        EXPECT_STREQ(e.AbrevPref, c.abrev) << c.que;
        if (c.tipo == 's') {
            EXPECT_EQ(e.LineaPref, LineaAsig(c.linea)) << c.que;
        }
        if (c.tipo == 'g') {
            EXPECT_EQ(maestra, &grupList) << c.que;
        }
    }
}

TEST_F(Preferencias, PaginasDeRecursosCruceYDepartamentos)
{
    EnProfesor(LUIS);
    EXPECT_EQ(e.TipoPref, 'p');
    EXPECT_STREQ(e.AbrevPref, "LUIS");
    EXPECT_EQ(e.IdPref, LUIS);

    grup.SetIndexName("N");
    grup.Last();
    maestra = &grup;
    Cargar(PaginaDatos::Grupos, &grup, maestra);
    EXPECT_EQ(e.TipoPref, 'g');
    EXPECT_STREQ(e.AbrevPref, "1B");

    // The cross table: a cell's line, or nothing.
    std::memcpy(LineasAsig[2].Condiciones, "Ax24", 4);
    maestra = nullptr;
    // On the cross table, the line comes from lineaPGA. The codes "Ax24" read back as the text of
    // Macro(0, 'x', 2, 4).
    Cargar(PaginaDatos::PGA, nullptr, maestra, 0, 2);
    EXPECT_EQ(e.TipoPref, 's');
    EXPECT_EQ(e.LineaPref, LineaAsig(2));
    EXPECT_EQ(std::string(e.TextoPref), Macro(0, 'x', 2, 4));
    Cargar(PaginaDatos::PGA, nullptr, maestra, 0, NINGUNO);
    EXPECT_EQ(e.TipoPref, 0);

    // The departments page leaves the editor as it was.
    EnProfesor(ANA);
    // Loading the departments page keeps ANA's state from the load before.
    maestra = &depart;
    Cargar(PaginaDatos::Depart, nullptr, maestra);
    EXPECT_EQ(e.TipoPref, 'p');
    EXPECT_STREQ(e.AbrevPref, "ANA");
}

TEST_F(Preferencias, SinProfesoresNoSeMuestraNiSeEscribeNada)
{
    prof.EmptyTable();
    maestra = &prof;
    // With no teacher rows nothing is shown, and both writers do nothing: no row appears and the
    // data stays unmarked.
    Cargar(PaginaDatos::Profes, &prof, maestra);
    EXPECT_EQ(e.TipoPref, 0);
    EXPECT_EQ(std::string(e.MarcasVistas, 60), std::string(60, '.'));
    GuardarCuadroPref(e, Destino());
    GuardarMacroPref(e, "L.(1,3)", Destino());
    EXPECT_EQ(prof.RecordCount(), 0);
    EXPECT_EQ(DatosModificados, 0);
}

// --- Write-backs ----------------------------------------------------------------------------------

TEST_F(Preferencias, Cuad1YCuad2SegunLaSemana)
{
    struct Caso {
        int dias, horas, medias;
        std::size_t largo1, largo2;
    };
    // 7 days × 20 hours × 2 = 280 cells split as 200 in CUAD1 and 80 in CUAD2. 5 × 6 × 2 = 60
    // cells fit in CUAD1, leaving CUAD2 empty.
    const Caso casos[] = {{7, 20, 1, 200, 80}, {5, 6, 0, 60, 0}};
    for (const Caso &c : casos) {
        NumDias = c.dias;
        NumHoras = c.horas;
        UsarMediasHoras = c.medias;
        CargarTablaProf();
        EnProfesor(EVA);
        // The last cell, 279 or 59, must land as the last character of whichever field holds the
        // tail.
        const int ultima = c.dias * c.horas * 2 - 1;
        e.CuadroPref[ultima] = 'z';
        GuardarCuadroPref(e, Destino());
        const std::string cuad1 = prof.FieldByName("CUAD1")->AsString(), cuad2 = prof.FieldByName("CUAD2")->AsString();
        EXPECT_EQ(cuad1.size(), c.largo1) << c.dias << "x" << c.horas;
        EXPECT_EQ(cuad2.size(), c.largo2) << c.dias << "x" << c.horas;
        EXPECT_EQ((cuad2.empty() ? cuad1 : cuad2).back(), 'z');
        EXPECT_EQ(Profes[EVA].Cuadro[ultima], 'z');
        EXPECT_EQ(DatosModificados, 1);
        DatosModificados = 0;
    }
}

TEST_F(Preferencias, ElMacroSeGuardaEnFormaCanonica)
{
    EnProfesor(LUIS);
    const std::string canonico = Macro(1, 'p', 0, 4);
    // Lower-case day letter and an unknown entry after it.
    std::string tecleado = canonico;
    tecleado[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(tecleado[0])));
    tecleado += "\r\nQQ(9)";
    // The writer returns the canonical text: the day letter goes back to upper case and the
    // unknown "QQ(9)" entry is dropped. That same text goes to PREF and, as codes, to the record.
    EXPECT_EQ(GuardarMacroPref(e, tecleado, Destino()), canonico);
    EXPECT_EQ(prof.FieldByName("PREF")->AsString(), canonico);
    EXPECT_EQ(std::memcmp(Profes[LUIS].Condiciones, "Bp04", 4), 0);
    EXPECT_EQ(DatosModificados, 1);
    // A single macro write leaves cargaMasiva at 0.
    EXPECT_EQ(cargaMasiva, 0);
}

TEST_F(Preferencias, SalirDelMacroSinCambiarloNoMarcaLosDatos)
{
    EnProfesor(LUIS);
    GuardarMacroPref(e, Macro(1, 'p', 0, 4), Destino());
    DatosModificados = 0;
    EnProfesor(LUIS);
    // Writing back the unchanged text and square does not mark the data as changed.
    GuardarMacroPref(e, e.TextoPref, Destino());
    GuardarCuadroPref(e, Destino());
    EXPECT_EQ(DatosModificados, 0);
}

// A repeated abbreviation: the marks and the macro go to the record edited, not to the first
// record of that abbreviation.
TEST_F(Preferencias, AbreviaturaRepetidaEscribeEnSuPropioHueco)
{
    // The second ANA gets its own slot. The writes follow IdPref, so Macro(2, 'z', 0, 2) puts 'C'
    // (A + 2) in that slot, and the first ANA stays empty.
    const int otra = NuevoProfe("ANA", "Ana Segunda");
    CargarTablaProf();
    EnProfesor(otra);
    ASSERT_EQ(e.IdPref, otra);
    TeclearPref(e, 'x', 0, 0);
    GuardarCuadroPref(e, Destino());
    GuardarMacroPref(e, Macro(2, 'z', 0, 2), Destino());
    EXPECT_EQ(Profes[otra].Cuadro[0], 'x');
    EXPECT_EQ(Profes[otra].Condiciones[0], 'C');
    EXPECT_EQ(Profes[ANA].Cuadro[0], '.');
    EXPECT_EQ(Profes[ANA].Condiciones[0], '\0');
    EXPECT_EQ(RecuentoDePref(e).nombre, "ANA >> Ana Segunda");
}

// The marks of the record shown never go to another table (a page left meanwhile) nor to another
// row of the same table (the cursor moved meanwhile).
TEST_F(Preferencias, SoloSeEscribeEnLaFilaMostrada)
{
    EnProfesor(ANA);
    TeclearPref(e, 'x', 0, 0);
    GuardarMacroPref(e, Macro(0, 'z', 4, 6), Destino());
    DatosModificados = 0;
    // After this, the cursor moves to LUIS, so the shown row is no longer the current one, and
    // then the master is repointed to conex. None of the writes that follow may land, and the 'x'
    // typed at cell 0 is never written.
    e.TextoPref[0] = '\0';
    prof.Next();
    ASSERT_EQ(prof.FieldByName("ABREV")->AsString(), "LUIS");
    GuardarCuadroPref(e, Destino());
    maestra = &conex;
    GuardarCuadroPref(e, Destino());
    GuardarMacroPref(e, "", Destino());
    EXPECT_EQ(Profes[LUIS].Cuadro[0], '.');
    EXPECT_EQ(Profes[ANA].Cuadro[0], '.');
    EXPECT_EQ(prof.FieldByName("CUAD1")->AsString().substr(0, 1), ".");
    EXPECT_EQ(Profes[ANA].Condiciones[0], 'A');
    EXPECT_EQ(DatosModificados, 0);
}

// Two lines alike but for the room: the row shown and written is the current row's own line.
TEST_F(Preferencias, LineasIgualesMuestranYEscribenLaDeLaFila)
{
    const int gemela = NuevaLinea("MAT", "1A", "ANA", "AU2", "4", "211");
    CargarTablaAsig();
    asig.SetIndexName("N");
    EnLinea(gemela, 2);
    ASSERT_EQ(e.LineaPref, LineaAsig(gemela));
    const std::string macro = Macro(0, 'x', 0, 2);
    GuardarMacroPref(e, macro, Destino(&asig));
    EXPECT_EQ(asig.FieldByName("ID")->AsInteger(), gemela);
    EXPECT_EQ(asig.FieldByName("PREF")->AsString(), macro);
    EXPECT_EQ(LineasAsig[gemela].Condiciones[0], 'A');
    EXPECT_EQ(LineasAsig[0].Condiciones[0], '\0');
    EXPECT_EQ(DatosModificados, 1);
}

TEST_F(Preferencias, UnaLineaNuevaSinHuecoNoSeMuestra)
{
    // An appended row not yet posted has no slot, so nothing is shown. Cancel drops the row.
    asig.Append();
    asig.FieldByName("ASIG")->SetAsString("MAT");
    maestra = nullptr;
    Cargar(PaginaDatos::Asig, &asig, maestra, 2);
    EXPECT_EQ(e.TipoPref, 0);
    asig.Cancel();
}

// --- Clipboard ------------------------------------------------------------------------------------

TEST_F(Preferencias, CopiarEnUnProfesorYPegarEnOtro)
{
    EnProfesor(ANA);
    TeclearPref(e, 'z', 3, 2);
    GuardarCuadroPref(e, Destino());
    GuardarMacroPref(e, Macro(4, 'x', 0, 2), Destino());
    CopiarPref(e);
    EXPECT_TRUE(e.HayCopia);
    EnProfesor(EVA);
    // Pasting changes only the editor. The macro write and then the square write carry it to EVA's
    // record.
    PegarPref(e, Destino());
    // Only the editor changed so far; the exits write.
    EXPECT_EQ(Profes[EVA].Cuadro[CeldaPref(3, 2)], '.');
    EXPECT_EQ(e.CuadroPref[CeldaPref(3, 2)], 'z');
    GuardarMacroPref(e, e.TextoPref, Destino());
    GuardarCuadroPref(e, Destino());
    EXPECT_EQ(Profes[EVA].Cuadro[CeldaPref(3, 2)], 'z');
    EXPECT_EQ(Condiciones(Profes[EVA].Condiciones), Condiciones(Profes[ANA].Condiciones));
    EXPECT_EQ(prof.FieldByName("ABREV")->AsString(), "EVA");
    EXPECT_EQ(prof.FieldByName("PREF")->AsString(), Macro(4, 'x', 0, 2));
}

TEST_F(Preferencias, CortarUnaLineaVaciaSuMacroAlMomento)
{
    std::memcpy(LineasAsig[2].Condiciones, "Ax02", 4);
    CargarTablaAsig();
    asig.SetIndexName("N");
    EnLinea(2, 2);
    ASSERT_FALSE(std::string(e.TextoPref).empty());
    // Cutting a line empties its conditions and PREF at once, keeping the text in TextoCopiado.
    CortarPref(e, Destino(&asig));
    EXPECT_EQ(LineasAsig[2].Condiciones[0], '\0');
    EXPECT_EQ(asig.FieldByName("PREF")->AsString(), "");
    EXPECT_EQ(std::string(e.TextoCopiado), Macro(0, 'x', 0, 2));
}

// --- Totals --------------------------------------------------------------------------------------

TEST_F(Preferencias, RecuentoDeUnProfesorConAsignaturasDeProfesores)
{
    // LUIS: lines 2, 3 and 6 (3 + 3 + 2 hours) and one group of the '*' line ING ESO 1 (2 hours).
    EnProfesor(LUIS);
    const RecuentoPref r = RecuentoDePref(e);
    EXPECT_EQ(r.nombre, "LUIS >> Luis Gil");
    // (3 + 3 + 2) hours = 16 half hours, plus 2 hours = 4 half hours from ING, gives 20 half
    // hours, shown as Tot:10.0.
    EXPECT_EQ(r.tot, 16 + 4);
    EXPECT_EQ(r.disp, 60);
    EXPECT_EQ(r.recuento.substr(0, 9), "Tot:10.0 ");
}

// --- The summary ---------------------------------------------------------------------------------

TEST_F(Preferencias, DisposicionDelResumen)
{
    struct Caso {
        int dias, horas, medias, columnas, filas;
        const char *fila1col2;
    };
    // There is one label column plus two per day, and three heading rows plus one per hour. So 5 ×
    // 6 gives 11 × 9, and 7 × 20 gives 15 × 23.
    const Caso casos[] = {{5, 6, 0, 11, 9, ""}, {7, 20, 1, 15, 23, "2\xAA/2"}};
    for (const Caso &c : casos) {
        NumDias = c.dias;
        NumHoras = c.horas;
        UsarMediasHoras = c.medias;
        const ResumenPref r = CalcularResumenPref(2, "*", "*", "*", "*");
        EXPECT_EQ(r.columnas, c.columnas);
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(r.Celda(1, 0), "Hora");
        EXPECT_EQ(r.Celda(1, 2), c.fila1col2);
        EXPECT_EQ(r.Celda(2, 1), ".p/xz");
        EXPECT_EQ(r.Celda(3, 0), " 1");
        // Without half hours, every even column (the second halves) gets zero width.
        for (int col = 1; col < r.columnas; ++col) EXPECT_EQ(r.anchoCero[col], !c.medias && col % 2 == 0) << col;
    }
}

TEST_F(Preferencias, ResumenCuentaLosGruposDeCadaCelda)
{
    // Only G1B marks the two halves of hour 1 on day 0, so those cells count 1/1, while hour 2,
    // marked by no group, counts 2/0.
    Grupos[G1B].Cuadro[0] = 'x';
    Grupos[G1B].Cuadro[1] = 'x';
    // The spaces around '*' do not stop the pattern from fitting both groups.
    const ResumenPref r = CalcularResumenPref(2, "*", "  *  ", "*", "*");
    EXPECT_EQ(r.Celda(3, 1), "1/1");
    EXPECT_EQ(r.Celda(3, 2), "1/1");
    EXPECT_EQ(r.Celda(4, 1), "2/0");
    // An empty pattern fits only an empty abbreviation.
    const ResumenPref vacio = CalcularResumenPref(2, "*", "", "*", "*");
    EXPECT_EQ(vacio.Celda(4, 1), "0/0");
}

} // namespace
