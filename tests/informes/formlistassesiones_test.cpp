// The prints of the solution frame's report tabs: the session reports' fourteen columns over the
// table the tab filled last, and the teacher tables' columns cut to the week in use.

#include "informes/FormListasSesiones.h"

#include "comun/carpeta_datos.h"
#include "comun/medidor_fijo.h"
#include "motor/modelo.h"
#include "soluciones/informessesiones.h"

#include <gtest/gtest.h>

namespace {

// Returns a callback that answers the print-setup question with acceptance and two zero values, so
// each form here is built as if the user had confirmed.
PreguntaConfImp AceptarSesiones()
{
    return [] { return RespuestaConfImp{true, 0, 0}; };
}

// With the fixed measurer each character at this size counts 6 pixels wide, so a column of n
// characters prints n times 6 pixels wide.
FuenteInforme RejillaSesiones()
{
    FuenteInforme f;
    f.Size = 9;   // "O" is 6 by 13 in the fixed measure
    return f;
}

class ListasSesiones : public PruebaCarpetaDatos {
protected:
    void TearDown() override
    {
        // Some tests change the week's size globals; setting them back to five days by six hours
        // keeps each later test on that week.
        NumDias = 5;
        NumHoras = 6;
        PruebaCarpetaDatos::TearDown();
    }

    // Appends rows of (field, text) to a report table of the data module, opened.
    static void Filas(TTabla &t, const std::vector<Valores> &filas)
    {
        // Opens only a closed table, so a test may pass a table it has already opened.
        if (!t.Active()) t.Open();
        for (const Valores &v : filas) {
            t.Append();
            for (const auto &[c, x] : v) t.FieldByName(c)->SetAsString(x);
            t.Post();
        }
        // Leaves the cursor on the first record, where a report reading the table starts unless
        // the test moves it.
        t.First();
    }

    // The texts of one detail printable, page after page.
    static std::vector<std::string> Columna(const ModeloInforme &m, const std::string &nombre)
    {
        // Takes the first line of every element with that printable name on every page, so a
        // detail printable gives one entry per printed row.
        std::vector<std::string> r;
        for (const PaginaInforme &p : m.Paginas)
            for (const ElementoPagina &e : p.Elementos)
                if (e.NombreImprimible == nombre) r.push_back(e.Lineas.at(0));
        return r;
    }

    MedidorFijo medidor_;
};

TEST_F(ListasSesiones, CadaInformeImprimeSuTablaConSuTitulo)
{
    struct Caso {
        std::string_view clave;
        // A pointer to a member of the data module, so each case names its table and the loop
        // reaches it through the fixture's module.
        TTabla TDataMod::*tabla;
        const char *titulo;
    };
    const Caso casos[] = {
        {claveinforme::SinColocar, &TDataMod::TablaSinColocar, "Sesiones sin colocar"},
        {claveinforme::Colocadas, &TDataMod::TablaColocadas, "Sesiones colocadas"},
        {claveinforme::Libres, &TDataMod::TablaReasig, "Sesiones reasignadas"},
        {claveinforme::Marcadas, &TDataMod::TablaMarcadas, "Sesiones marcadas"},
        {claveinforme::Fijas, &TDataMod::TablaFijas, "Sesiones fijadas"},
        {claveinforme::NoPref, &TDataMod::TablaNoPref, "Sesiones que no cumplen preferencias"},
        {claveinforme::NoProhib, &TDataMod::TablaNoProhib, "Sesiones que no cumplen prohibiciones"},
        {claveinforme::NoAlter, &TDataMod::TablaNoAlter, "Sesiones que no cumplen alternancia"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.clave));
        TTabla &t = (*dm_).*(c.tabla);
        t.Open();
        // The true argument says the solutions frame is present; with false the form builds
        // nothing, as a later test shows.
        TFormListasd f(medidor_, c.clave, true, AceptarSesiones(), RejillaSesiones());
        EXPECT_EQ(f.Tabla, &t);
        EXPECT_EQ(f.Tag, 1);
        EXPECT_EQ(f.LabelTitulo->Caption, c.titulo);
        // While the form lives, its table's controls are disabled.
        EXPECT_TRUE(t.ControlsDisabled());
    }
    // Every form has been destroyed by now, so this checks that each one enabled its table's
    // controls again on the way out.
    for (const Caso &c : casos) EXPECT_FALSE(((*dm_).*(c.tabla)).ControlsDisabled());
}

TEST_F(ListasSesiones, LosCatorceTitulosYLosReasignadosEnDosLineas)
{
    dm_->TablaReasig.Open();
    TFormListasd f(medidor_, claveinforme::Libres, true, AceptarSesiones(), RejillaSesiones());
    std::vector<std::string> titulos;
    for (const TEtiquetaInforme *t : f.Titulos) titulos.push_back(t->Caption);
    const std::vector<std::string> esperados = {"N\xBA",     "Asig.",       "Prof.",  "Prof.\nReasig", "Grup.",
                                                "Grup.\nReasig", "Aula",     "Aula\nReasig", "Sesiones", "Tipo",
                                                "Conexi\xF3n", "ConFlex",   "Nivel",  "Dia (Hora)"};
    EXPECT_EQ(titulos, esperados);
    EXPECT_EQ(f.Titulos[3]->Name, "QRLabel4");
    EXPECT_EQ(f.Textos[13]->DataField, "DIAHORA");
    // "Sesiones" and "Conexi\xF3n" need 4 pixels more than their design room each at this
    // measure: the day and hour's title moves from its design place, 610, by as much.
    EXPECT_EQ(f.Titulos[13]->Left, 618);
    EXPECT_EQ(f.Textos[12]->Width, 28);
}

TEST_F(ListasSesiones, ConUnaFuenteGrandeLosTitulosNoSePisan)
{
    Filas(dm_->TablaColocadas, {{{"ASIG", "MAT"}}});
    FuenteInforme grande = RejillaSesiones();
    grande.Size = 16;
    TFormListasd f(medidor_, claveinforme::Colocadas, true, AceptarSesiones(), grande);
    const ModeloInforme m = f.QR.Preparar();
    ASSERT_EQ(m.Paginas.size(), 1u);
    std::vector<const ElementoPagina *> titulos;
    for (const ElementoPagina &e : m.Paginas[0].Elementos)
        if (e.NombreImprimible.rfind("QRLabel", 0) == 0 && e.NombreImprimible != "QRLabel7") titulos.push_back(&e);
    ASSERT_EQ(titulos.size(), static_cast<std::size_t>(TFormListasd::Columnas));
    // The titles that do not fit across the page go on further lines: on each line they follow
    // one another apart, and none passes the page's edge.
    const int fin = f.QR.Page.AnchoBanda() + static_cast<int>(MmAPixeles(f.QR.Page.LeftMargin) + 0.5);
    int lineas = 1;
    // Neighbouring titles are compared in order: a greater Y means the next one starts a further
    // line and is counted; otherwise both share a line and the first must end strictly before the
    // next begins.
    for (std::size_t i = 0; i + 1 < titulos.size(); ++i) {
        if (titulos[i + 1]->Y > titulos[i]->Y) {
            ++lineas;
            continue;
        }
        EXPECT_EQ(titulos[i + 1]->Y, titulos[i]->Y) << titulos[i + 1]->Lineas.at(0);
        EXPECT_LT(titulos[i]->X + titulos[i]->Ancho, titulos[i + 1]->X) << titulos[i]->Lineas.at(0);
    }
    EXPECT_GT(lineas, 1);
    for (const ElementoPagina *t : titulos) EXPECT_LE(t->X + t->Ancho, fin) << t->Lineas.at(0);
    // The two-line titles stay inside the header, above the first row.
    const ElementoPagina *fila = nullptr;
    for (const ElementoPagina &e : m.Paginas[0].Elementos)
        if (e.NombreImprimible == "QRDBText2") fila = &e;
    ASSERT_NE(fila, nullptr);
    for (const ElementoPagina *t : titulos) EXPECT_LE(t->Y + t->Alto, fila->Y) << t->Lineas.at(0);
}

TEST_F(ListasSesiones, SinMarcoDeSolucionesOConOtraClaveNoSeConstruyeNada)
{
    dm_->TablaSinColocar.Open();
    TFormListasd sin(medidor_, claveinforme::SinColocar, false, AceptarSesiones(), RejillaSesiones());
    // Without the solutions frame the form keeps Tag at 0, takes no table and leaves the table's
    // controls as they were.
    EXPECT_EQ(sin.Tag, 0);
    EXPECT_EQ(sin.Tabla, nullptr);
    EXPECT_FALSE(dm_->TablaSinColocar.ControlsDisabled());
    // InfoProf is a teacher-table key, so this form builds none of its titles either.
    TFormListasd otra(medidor_, claveinforme::InfoProf, true, AceptarSesiones(), RejillaSesiones());
    EXPECT_EQ(otra.Tag, 0);
    EXPECT_EQ(otra.Titulos[0], nullptr);
}

TEST_F(ListasSesiones, ImprimeEnElOrdenDeLaPestanaYElDiaYHoraEntero)
{
    const std::string diaHora = "Mi\xE9rcoles largu\xEDsimo (10.5)";   // 27 characters
    ASSERT_EQ(diaHora.size(), 27u);
    TTabla &t = dm_->TablaReasig;
    Filas(t, {{{"NUM", "1"}, {"ASIG", "MAT"}, {"DIAHORA", diaHora}},
              {{"NUM", "2"}, {"ASIG", "ING"}, {"DIAHORA", "Lunes (1)"}},
              {{"NUM", "3"}, {"ASIG", "FIS"}, {"DIAHORA", "Martes (2)"}}});
    // The ASIG index orders the rows FIS, ING, MAT, unlike their append order, so the printed
    // order shows that the form follows the table's current index.
    t.SetIndexName("ASIG");   // as a click on the title sorts it
    TFormListasd f(medidor_, claveinforme::Libres, true, AceptarSesiones(), RejillaSesiones());
    const ModeloInforme m = f.QR.Preparar();
    EXPECT_EQ(Columna(m, "QRDBText2"), (std::vector<std::string>{"FIS", "ING", "MAT"}));
    const std::vector<std::string> dias = Columna(m, "QRDBText14");
    // MAT sorts last, so its long day-and-hour text prints last.
    EXPECT_EQ(dias.back(), diaHora);
    for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
        if (e.NombreImprimible == "QRDBText14") {
            // One line at least as wide as the measured text: the day and hour are neither wrapped
            // nor cut.
            EXPECT_EQ(e.Lineas.size(), 1u);
            EXPECT_GE(e.Ancho, medidor_.Ancho(e.Fuente, e.Lineas[0]));
        }
}

TEST_F(ListasSesiones, DisponibilidadConTreintaColumnasEnUnaSemanaDeCincoPorSeis)
{
    NumDias = 5;
    NumHoras = 6;
    dm_->TablaProfDisp.Open();
    TFormListasE f(medidor_, claveinforme::ProfDisp, AceptarSesiones(), RejillaSesiones());
    EXPECT_EQ(f.LabelTitulo->Caption, "Disponibilidad de horas de profesores");
    // Three leading columns (number, code, name) plus one per day and hour: 3 + 5 times 6 = 33.
    ASSERT_EQ(f.TitulosColumnas.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(f.TitulosColumnas.begin(), f.TitulosColumnas.begin() + 4),
              (std::vector<std::string>{"NUM", "PROF", "Nombre", "L1"}));
    EXPECT_EQ(f.TitulosColumnas.back(), "V6");
    EXPECT_EQ(f.Anchos[2], 20);   // the name, 40 wide in the table, prints 20 wide
    for (std::size_t i = 3; i < f.Anchos.size(); ++i) EXPECT_EQ(f.Anchos[i], 2);

    NumDias = 7;
    NumHoras = 20;
    TFormListasE todo(medidor_, claveinforme::ProfDisp, AceptarSesiones(), RejillaSesiones());
    // With seven days of twenty hours: 3 + 7 times 20 = 143.
    EXPECT_EQ(todo.TitulosColumnas.size(), 143u);
}

TEST_F(ListasSesiones, DiaHoraDentroDeLaSemana)
{
    struct Caso {
        const char *campo;
        int dias, horas;
        bool dentro;
    };
    // Each code is a day letter then an hour; the cases put X within three days, J past three, S
    // within six and D only within seven, while hour 0, an hour past the count, an unknown letter
    // and the empty text are all outside.
    const Caso casos[] = {{"L1", 1, 1, true},  {"M1", 1, 6, false}, {"X3", 3, 3, true}, {"J4", 3, 6, false},
                          {"V7", 5, 6, false}, {"S1", 6, 1, true},  {"D20", 7, 20, true}, {"D20", 6, 20, false},
                          {"L0", 5, 6, false}, {"Q1", 7, 20, false}, {"", 7, 20, false}};
    for (const Caso &c : casos) EXPECT_EQ(DiaHoraEnSemana(c.campo, c.dias, c.horas), c.dentro) << c.campo;
}

TEST_F(ListasSesiones, InformeDeProfesoresCortaElNombreYVuelveASuFila)
{
    TTabla &t = dm_->TablaInfoProf;
    const std::string largo = "Un nombre de profesor de mas de veinte";
    Filas(t, {{{"NUM", "1"}, {"PROF", "AAA"}, {"NOMPROF", largo}},
              {{"NUM", "2"}, {"PROF", "BBB"}, {"NOMPROF", "Corto"}}});
    // The cursor sits on BBB when the form is built.
    t.Last();
    {
        TFormListasE f(medidor_, claveinforme::InfoProf, AceptarSesiones(), RejillaSesiones());
        EXPECT_EQ(f.LabelTitulo->Caption, "Informe de horarios de profesores");
        EXPECT_EQ(f.Anchos, (std::vector<int>{5, 6, 20, 7, 7, 7, 7, 7, 7}));
        const ModeloInforme m = f.QR.Preparar();
        for (const ElementoPagina &e : m.Paginas.at(0).Elementos)
            if (e.NombreImprimible == "NOMPROF" && e.Lineas.at(0) == largo) {
                // A name longer than twenty characters prints 20 characters of 6 pixels, 120 wide.
                EXPECT_EQ(e.Ancho, 20 * 6);
            }
        // Moves the cursor while the form still lives; leaving the block destroys the form, which
        // must put the cursor back on BBB.
        t.First();
    }
    EXPECT_EQ(t.FieldByName("PROF")->AsString(), "BBB");
    EXPECT_FALSE(t.ControlsDisabled());
}

} // namespace
