// The data frame over the data module's working tables in a temporary folder, alone or docked in
// the main window; questions go through the scripted message seam.
#include "marco_prueba.h"
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/idioma_prueba.h"
#include "comun/pagina_datos.h"
#include "datos/Error.h"
#include "datos/gui/MarcoDatos.h"
#include "tabla_danada.h"
#include "ventana_datos_falsa.h"
#include "datos/transferencias.h"
#include "motor/generacion.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace escuela;

namespace {

// Frame fixture plus a reader of the error table's findings.
class Marco : public PruebaMarco {
protected:
    // The TABLA field of each error row, in table order, repeats kept.
    std::vector<std::string> TablasConError()
    {
        std::vector<std::string> v;
        TTabla &e = dm->TablaErrores;
        for (int i = 0; i < e.RecordCount(); ++i)
            v.push_back(e.AsStringEnFila(i, e.FieldByName("TABLA")->Index()));
        return v;
    }
};

// --- Creation -----------------------------------------------------------------------------------

TEST_F(Marco, ConDatosVaciosCargaTablasVaciasEnLaPaginaDeNombres)
{
    // Mode 0 over empty arrays.
    TMarcoDatos &m = Crear(0);
    const char *paginas[] = {"TabNomAsg", "TabProfes", "TabGrupos", "TabAulas", "TabDepart", "TabPGA",
                             "TabAsig", "TabAsigProf", "TabConex", "TabResPref", "TabComent"};
    QTabWidget *control = Componente<QTabWidget>(m, "PageControl");
    ASSERT_EQ(control->count(), 11);
    // The eleven pages in this exact tab order.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(control->widget(i)->objectName(), QString::fromLatin1(paginas[i]));
    EXPECT_EQ(m.Pagina(), PaginaDatos::NomAsg);
    EXPECT_EQ(Componente<QLabel>(m, "LMaxHorasDiaProf")->text(), QString::fromUtf8("Max. horas d\u00EDa:"));
    EXPECT_EQ(m.RejillaActiva(), Componente<RejillaDatos>(m, "DBGridNomAsg"));
    EXPECT_EQ(m.TablaActual(), &dm->TablaNomAsg);
    EXPECT_EQ(m.TablaMaestra, nullptr);
    // Creation leaves the data unchecked, the sessions marked changed and checks on.
    EXPECT_EQ(DatosSinComprobar, 1);
    EXPECT_EQ(SesionesModificadas, 1);
    EXPECT_EQ(ComprobacionesActivas, 1);
    for (TTabla *t : {&dm->TablaNomAsg, &dm->TablaProf, &dm->TablaGrup, &dm->TablaAula, &dm->TablaAsig})
        EXPECT_EQ(t->RecordCount(), 0) << t->TableName();
    // The error table holds its one blank row, not yet written.
    EXPECT_EQ(dm->TablaErrores.RecordCount(), 0);
    // The blank row is an insert not yet posted, which is why the count reads 0.
    EXPECT_EQ(dm->TablaErrores.State(), dsInsert);
    // The frame installs itself as the frame link and is the current frame.
    EXPECT_EQ(Instalado<EnlaceMarcoDatos>(), &m);
    EXPECT_EQ(MarcoDatosActual(), &m);
}

TEST_F(Marco, LasRejillasMuestranLasTablasCargadasDeLosArrays)
{
    // The arrays are filled before the frame, so its load fills the tables from them.
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    const struct {
        RejillaDatos *rejilla;
        TTabla *tabla;
    } enlaces[] = {{Componente<RejillaDatos>(m, "DBGridNomAsg"), &dm->TablaNomAsg}, {Componente<RejillaDatos>(m, "DBGridAsig"), &dm->TablaAsig},
                   {Componente<RejillaDatos>(m, "DBGridAsigProf"), &dm->TablaAsigEstruct}, {Componente<RejillaDatos>(m, "DBGridAsigGrup"), &dm->TablaAsigEstruct},
                   {Componente<RejillaDatos>(m, "DBGridAsigAula"), &dm->TablaAsigEstruct}, {Componente<RejillaDatos>(m, "DBGridConex"), &dm->TablaAsigEstruct},
                   {Componente<RejillaDatos>(m, "DBGridAsigDeProf"), &dm->TablaAsigProf}, {Componente<RejillaDatos>(m, "gridErrores"), &dm->TablaErrores}};
    for (const auto &e : enlaces) EXPECT_EQ(e.rejilla->Tabla(), e.tabla) << e.rejilla->objectName().toStdString();
    EXPECT_EQ(dm->TablaNomAsg.RecordCount(), 4);
    EXPECT_EQ(dm->TablaProf.RecordCount(), 3);
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7);
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridNomAsg")->model()->rowCount(), 4);
    // Loaded in array order, then sorted by abbreviation for the names page, current from the
    // start, as its showing does.
    EXPECT_EQ(Columna(dm->TablaNomAsg, "ABREV"), (std::vector<std::string>{"EF", "ING", "LEN", "MAT"}));
}

TEST_F(Marco, CadaPaginaMuestraEnterosSusTitulosYTextos)
{
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    // Widened so each page has room for its texts before they are checked.
    m.resize(1200, 700);
    QTabWidget *control = Componente<QTabWidget>(m, "PageControl");
    QTabBar *pestanas = control->tabBar();
    for (int i = 0; i < control->count(); ++i) {
        if (!pestanas->isTabVisible(i)) continue;   // a tab the user cannot reach
        // Each tab is reached by a mouse click, the way a user changes page.
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(i).center());
        QApplication::processEvents();
        ASSERT_EQ(control->currentIndex(), i) << "the click on the tab " << pestanas->tabText(i).toStdString();
        for (RejillaDatos *g : control->widget(i)->findChildren<RejillaDatos *>()) {
            // Grids without a table, or with a closed one, show no texts to check.
            if (!g->Tabla() || !g->Tabla()->Active()) continue;
            SCOPED_TRACE(g->objectName().toStdString());
            EXPECT_TRUE(TextosCortados(*g).isEmpty()) << TextosCortados(*g).join(u',').toStdString();
        }
    }
}

TEST_F(Marco, TablasImportadasSeGuardanDosVecesSinComprobar)
{
    // Imported rows: a name used only as the activity of a line, with ACTIV 0 in its row, and a
    // teacher whose week holds a mark no check would leave.
    CrearEscuela();
    std::strcpy(LineasAsig[0].ACTIV, "EF");
    Profes[ANA].Cuadro[0] = 'Z';
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    dm->TablaNomAsg.First();
    while (dm->TablaNomAsg.FieldByName("ABREV")->AsString() != "EF") dm->TablaNomAsg.Next();
    // EF's row gets ACTIV 0, disagreeing with the lines that use it.
    dm->TablaNomAsg.Edit();
    dm->TablaNomAsg.FieldByName("ACTIV")->SetAsInteger(0);
    dm->TablaNomAsg.Post();
    // Tables closed and arrays emptied, so whatever Crear(1) holds can only come from the stored
    // tables.
    for (TTabla *t : {&dm->TablaNomAsg, &dm->TablaProf, &dm->TablaGrup, &dm->TablaAula, &dm->TablaAsig}) t->Close();
    VaciarDatos();

    Crear(1);
    EXPECT_EQ(NumLineasAsig, 7);
    // ACTIV is 1 despite the stored 0: the names are stored again after the lines.
    EXPECT_EQ(NomAsigs[EF].ACTIV, 1) << "the names' second store sees the lines";
    EXPECT_EQ(LineasAsig[0].IdActiv, EF);
    EXPECT_EQ(Profes[ANA].Cuadro[0], 'Z') << "no check ran during the stores";
    EXPECT_EQ(ComprobacionesActivas, 1);
}

TEST_F(Marco, UnaTablaImportadaDanadaNoDejaMarcoNiComprobacionesApagadas)
{
    // A teachers table lacking its fields is written into the working folder.
    CrearProfesSinCampos(carpeta.Ruta());
    // Creation in mode 1 throws; the checks after it show it left checks on, nothing installed,
    // and a stop-icon question shown.
    EXPECT_THROW(Crear(1), ErrorBaseDatos);
    EXPECT_EQ(ComprobacionesActivas, 1);
    EXPECT_EQ(Instalado<EnlaceMarcoDatos>(), nullptr);
    EXPECT_EQ(MarcoDatosActual(), nullptr);
    EXPECT_EQ(Instalado<ServiciosMarcoDatos>(), nullptr);
    ASSERT_FALSE(mensajes.preguntas.empty());
    EXPECT_NE(mensajes.preguntas.back().flags & MB_ICONSTOP, 0u);
}

TEST_F(Marco, CatalogoDanadoOIncompletoCuentaComoAusente)
{
    const std::string dtemp = carpeta / "DTEMP";
    fs::create_directory(dtemp);
    // Writes MatIB.dbf into DTEMP with the given fields.
    const auto crear = [&](std::vector<dbf::DefCampo> campos) {
        TTabla t;
        t.SetDatabaseName(dtemp);
        t.SetTableName("MatIB.dbf");
        t.FieldDefs = std::move(campos);
        t.CreateTable();
    };
    // Without NIVEL the catalogue is not taken.
    crear({{"ABREV", 'C', 4}, {"NOMBRE", 'C', 40}, {"CURSO", 'C', 3}});
    Crear(0);
    EXPECT_EQ(TablaMatIB, nullptr);
    marco.reset();

    // Overwritten with four bytes that are no table at all.
    std::ofstream(dtemp + "/MatIB.dbf", std::ios::binary | std::ios::trunc) << "roto";
    Crear(0);
    EXPECT_EQ(TablaMatIB, nullptr);
    marco.reset();

    // With all four fields it loads, and the frame's reset frees it.
    crear({{"ABREV", 'C', 4}, {"NOMBRE", 'C', 40}, {"NIVEL", 'C', 5}, {"CURSO", 'C', 3}});
    Crear(0);
    EXPECT_NE(TablaMatIB, nullptr);
    marco.reset();
    EXPECT_EQ(TablaMatIB, nullptr) << "freed with the frame";
}

// --- Page commit ----------------------------------------------------------------------------------

struct CasoSalida {
    PaginaDatos pagina;
    const char *tablaActual;   // the data module's table the commit leaves current
};

// Gives the parameterised runs readable names in gtest's output.
void PrintTo(const CasoSalida &c, std::ostream *os)
{
    PrintTo(c.pagina, os);
    *os << " leaves " << c.tablaActual;
}

class SalidaDePagina : public Marco, public ::testing::WithParamInterface<CasoSalida> {};

// Without findings the commit clears the flags; left again with nothing changed since, the page
// leaves the data unmarked: only a change brings the save question.
TEST_P(SalidaDePagina, SinFallosLimpiaLasBanderasYSinCambiosNoMarcaLosDatos)
{
    // The clean school lets the commit find nothing.
    EscuelaLimpia();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(GetParam().pagina);
    ASSERT_EQ(m.Pagina(), GetParam().pagina);
    // Flags set by hand so the commit is seen clearing them.
    DatosModificados = 0;
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
    SesionesActualizadas = 1;
    VaciarErrores();
    m.SalirPagina();
    EXPECT_EQ(HayErrores, 0) << TablasConError().size();
    EXPECT_EQ(DatosSinComprobar, 0);
    EXPECT_EQ(SesionesModificadas, 0);
    EXPECT_EQ(SesionesActualizadas, 0) << "the sessions were changed";
    ASSERT_NE(m.TablaActual(), nullptr);
    EXPECT_EQ(m.TablaActual(), dm->Tabla(GetParam().tablaActual));
    // The committed table is numbered 1..n in the page's order.
    std::vector<std::string> n = Columna(*m.TablaActual(), "N");
    for (std::size_t i = 0; i < n.size(); ++i) EXPECT_EQ(n[i], std::to_string(i + 1));
    // A second leave with no change in between must not mark the data.
    DatosModificados = 0;
    m.SalirPagina();
    EXPECT_EQ(DatosModificados, 0) << "a page only looked at marked the data";
}

INSTANTIATE_TEST_SUITE_P(Paginas, SalidaDePagina,
                         ::testing::Values(CasoSalida{PaginaDatos::NomAsg, "TablaNomAsg"},
                                           CasoSalida{PaginaDatos::Profes, "TablaAsig"},
                                           CasoSalida{PaginaDatos::Grupos, "TablaAsig"},
                                           CasoSalida{PaginaDatos::Aulas, "TablaAsig"},
                                           CasoSalida{PaginaDatos::Asig, "TablaAsig"},
                                           CasoSalida{PaginaDatos::AsigProf, "TablaAsigProf"},
                                           CasoSalida{PaginaDatos::Conex, "TablaAsig"}));

TEST_F(Marco, LaPaginaDeNombresSoloDejaSusHallazgosYLaComprobacionTodos)
{
    EscuelaLimpia();
    TMarcoDatos &m = Crear(0);
    // One fault on the names page, another on the teachers page.
    NomAsigs[MAT].POND = 9;                  // names: weight out of range
    std::strcpy(Profes[EVA].ABREV, "ANA");   // teachers: a repeated abbreviation
    // Leaving the names page commits it, and its check reports only names findings.
    m.IrAPagina(PaginaDatos::Profes);        // leaving the names page commits it
    EXPECT_EQ(m.Pagina(), PaginaDatos::Profes);
    for (const std::string &t : TablasConError()) EXPECT_EQ(t, "NOMASG");
    EXPECT_EQ(HayErrores, 1);
    // Those findings leave the data unmarked.
    EXPECT_EQ(DatosModificados, 0);

    const std::vector<std::string> antes = TablasConError();
    // The full check returns 1 and adds the teachers' findings to the names'.
    EXPECT_EQ(m.ComprobarDatos(), 1);
    const std::vector<std::string> todas = TablasConError();
    EXPECT_GT(todas.size(), antes.size());
    EXPECT_NE(std::find(todas.begin(), todas.end(), "PROFES"), todas.end());
    EXPECT_NE(std::find(todas.begin(), todas.end(), "NOMASG"), todas.end());
}

struct CasoComprobacion {
    const char *nombre;
    void (*estropear)();
};

void PrintTo(const CasoComprobacion &c, std::ostream *os)
{
    *os << c.nombre;
}

class SumaDeComprobaciones : public Marco, public ::testing::WithParamInterface<CasoComprobacion> {};

TEST_P(SumaDeComprobaciones, UnFalloEnCualquierTablaAbreElPanelDeErrores)
{
    EscuelaLimpia();
    TMarcoDatos &m = Crear(0);
    EXPECT_EQ(m.ComprobarDatos(), 0) << "the school is clean";
    // QList::value gives 0 when the splitter has no second pane, so this also holds if the error
    // pane is absent.
    EXPECT_EQ(Componente<QSplitter>(m, "SplitErrores")->sizes().value(1), 0) << "the error grid is closed";
    // One table is spoiled after the clean check, so any finding must come from it.
    GetParam().estropear();
    EXPECT_EQ(m.ComprobarDatos(), 1);
    EXPECT_EQ(HayErrores, 1);
    // A finding opens the error pane wider than 50 pixels and enables its grid.
    EXPECT_GT(Componente<QSplitter>(m, "SplitErrores")->sizes().value(1), 50) << "the error grid shows";
    EXPECT_TRUE(Componente<RejillaDatos>(m, "gridErrores")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, SumaDeComprobaciones,
    ::testing::Values(CasoComprobacion{"Nombres", [] { NomAsigs[LEN].POND = 9; }},
                      CasoComprobacion{"Profesores", [] { std::strcpy(Profes[LUIS].ABREV, "ANA"); }},
                      CasoComprobacion{"Grupos", [] { std::strcpy(Grupos[G1B].ABREV, "1A"); }},
                      CasoComprobacion{"Aulas", [] { std::strcpy(Aulas[GIM].ABREV, "AU1"); }},
                      CasoComprobacion{"Lineas", [] { LineasAsig[2].IdGrupo = NINGUNO; std::strcpy(LineasAsig[2].GRUP, "ZZ"); }}),
    [](const auto &i) { return std::string(i.param.nombre); });

TEST_F(Marco, ElComentarioSeCortaEn1190AlSalirDeSuPagina)
{
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Coment);
    // 1500 characters typed, 310 beyond the cut.
    Componente<QPlainTextEdit>(m, "MemoComent")->setPlainText(QString(1500, QChar(u'a')));
    m.IrAPagina(PaginaDatos::NomAsg);
    // Leaving the page keeps the first 1190 and zeroes slots 1190..1199.
    EXPECT_EQ(std::string(ComentDatos, 1190), std::string(1190, 'a'));
    for (int i = 1190; i < 1200; ++i) ASSERT_EQ(ComentDatos[i], '\0') << i;
}

TEST_F(Marco, LaPaginaDeAsignaturasDeProfesoresRedirigeSinNombresOSinProfesores)
{
    // With neither names nor teachers, the page sends the user to names, then to teachers once
    // names exist, and opens only when both do.
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::AsigProf);
    EXPECT_EQ(m.Pagina(), PaginaDatos::NomAsg) << "no subject names";
    NuevaAsignatura("MAT", "Matematicas");
    m.IrAPagina(PaginaDatos::AsigProf);
    EXPECT_EQ(m.Pagina(), PaginaDatos::Profes) << "names but no teachers";
    NuevoProfe("ANA", "Ana");
    m.IrAPagina(PaginaDatos::AsigProf);
    EXPECT_EQ(m.Pagina(), PaginaDatos::AsigProf);
}

// --- The error jump ------------------------------------------------------------------------------

struct CasoSalto {
    const char *tabla;
    int linea, item;
    PaginaDatos pagina;
    const char *tablaPosicionada;
    int fila;              // 1-based row of the positioned table
    const char *columna;   // field of the selected column; "" when none is checked
};

void PrintTo(const CasoSalto &c, std::ostream *os)
{
    *os << c.tabla << " line " << c.linea << " item " << c.item << " -> ";
    PrintTo(c.pagina, os);
    *os << " " << c.tablaPosicionada << " row " << c.fila << " " << c.columna;
}

class SaltoDeError : public Marco, public ::testing::WithParamInterface<CasoSalto> {};

TEST_P(SaltoDeError, LlevaALaPaginaFilaYColumna)
{
    const CasoSalto &c = GetParam();
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Coment);
    VaciarErrores();
    // A header row comes first, as the checks write it, then the finding itself.
    AnadirError("cabecera", c.tabla, -1, -1);
    AnadirError("fallo", c.tabla, c.linea, c.item);
    TTabla &e = dm->TablaErrores;
    // The finding, the last row, is made current before the double click.
    e.Last();
    // The double-click handler is called directly.
    m.gridErroresDblClick();
    EXPECT_EQ(m.Pagina(), c.pagina);
    TTabla *t = dm->Tabla(c.tablaPosicionada);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->RecNo(), c.fila);
    // Column checked only when the case names one.
    if (*c.columna) {
        ASSERT_NE(m.RejillaActiva(), nullptr);
        ASSERT_NE(m.RejillaActiva()->CampoActual(), nullptr);
        EXPECT_EQ(m.RejillaActiva()->CampoActual()->FieldName(), c.columna);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Filas, SaltoDeError,
    ::testing::Values(CasoSalto{"ASIG", 2, 3, PaginaDatos::Asig, "TablaAsig", 3, "AULA"},
                      CasoSalto{"ASIG", 0, 5, PaginaDatos::Asig, "TablaAsig", 1, "SESI"},
                      CasoSalto{"ASIG", 4, 7, PaginaDatos::Asig, "TablaAsig", 5, "ASIG"},
                      CasoSalto{"NOMASG", 1, 0, PaginaDatos::NomAsg, "TablaNomAsg", 2, "ABREV"},
                      CasoSalto{"NOMASG", 3, 2, PaginaDatos::NomAsg, "TablaNomAsg", 4, "POND"},
                      CasoSalto{"ASIGPROF", 0, 2, PaginaDatos::AsigProf, "TablaAsigProf", 1, "CURSO"},
                      CasoSalto{"PROFES", 2, -1, PaginaDatos::Profes, "TablaProf", 3, ""},
                      CasoSalto{"AULAS", 1, -1, PaginaDatos::Aulas, "TablaAula", 2, ""},
                      CasoSalto{"GRUPOS", -1, -1, PaginaDatos::Grupos, "TablaGrup", 1, ""}));

TEST_F(Marco, ElSaltoDesdeLaFilaEnBlancoNoCambiaDePagina)
{
    // After VaciarErrores only the blank row is there, so the jump lands on it and the page must
    // not change.
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Aulas);
    VaciarErrores();
    m.gridErroresDblClick();
    EXPECT_EQ(m.Pagina(), PaginaDatos::Aulas);
}

TEST_F(Marco, ElSaltoALaCabeceraDeGruposMuestraSuPrimeraFilaYSusLineas)
{
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    // The groups table rests on its last row, so the jump is seen moving it to row 1.
    dm->TablaGrup.Last();
    VaciarErrores();
    AnadirError("EN GRUPOS:", "GRUPOS", -1, -1);
    dm->TablaErrores.First();
    m.gridErroresDblClick();
    EXPECT_EQ(m.Pagina(), PaginaDatos::Grupos);
    EXPECT_EQ(dm->TablaGrup.RecNo(), 1);
    // The header jump leaves the group's lines grid active, with only 1A's lines in it.
    EXPECT_EQ(m.RejillaActiva(), Componente<RejillaDatos>(m, "DBGridAsigGrup"));
    for (const std::string &g : Columna(dm->TablaAsigEstruct, "GRUP")) EXPECT_EQ(g, "1A");
}

// --- Activation after a commit ---------------------------------------------------------------

struct CasoEntidad {
    PaginaDatos pagina;
    const char *maestra;
    int linea;             // slot of a line the page's first entity owns
};

void PrintTo(const CasoEntidad &c, std::ostream *os)
{
    PrintTo(c.pagina, os);
    *os << " " << c.maestra << " line " << c.linea;
}

class VueltaAlMarco : public Marco, public ::testing::WithParamInterface<CasoEntidad> {};

TEST_P(VueltaAlMarco, LaPaginaRecuperaSuTablaYSoloCambiaLaLineaEditada)
{
    const CasoEntidad &c = GetParam();
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(c.pagina);
    // An activate/deactivate pair runs the commit while the page stays shown.
    m.FormActivate();
    m.FormDeactivate();
    // The page stays shown: the commit gives it back its own lines, numbered 1..n.
    EXPECT_EQ(m.TablaActual(), &dm->TablaAsigEstruct) << "the commit leaves the page without its own lines";
    // The lines must come back numbered 1..n in order.
    const std::vector<std::string> numeros = Columna(dm->TablaAsigEstruct, "N");
    ASSERT_FALSE(numeros.empty());
    for (std::size_t i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(std::stoi(numeros[i]), static_cast<int>(i) + 1) << "the page's line " << i;
    // Activating again restores the page's table, its master table and the matching resource
    // array.
    m.FormActivate();
    EXPECT_EQ(m.TablaActual(), &dm->TablaAsigEstruct);
    EXPECT_EQ(m.TablaMaestra, dm->Tabla(c.maestra));
    EXPECT_EQ(m.RejillaActiva()->Tabla(), &dm->TablaAsigEstruct);
    EXPECT_TRUE(m.RecursosActuales == Profes || m.RecursosActuales == Grupos);

    // The sessions table rests elsewhere; an edit of the page's line is stored into its slot alone.
    dm->TablaAsig.Last();
    // Copy of every line before the edit, to compare slot by slot.
    std::vector<TLineaAsig> antes(LineasAsig, LineasAsig + NumLineasAsig);
    TTabla &e = dm->TablaAsigEstruct;
    e.First();
    while (!e.Eof() && e.FieldByName("ID")->AsInteger() != c.linea) e.Next();
    ASSERT_FALSE(e.Eof());
    e.Edit();
    e.FieldByName("NHORAS")->SetAsString("9");
    e.Post();
    // Stores that one line from the table into its array slot.
    GuardarRegistroAsig(c.linea);
    EXPECT_STREQ(LineasAsig[c.linea].NHORAS, "9");
    // Every other slot must match the copy exactly.
    for (int l = 0; l < NumLineasAsig; ++l) {
        if (l == c.linea) continue;
        const TLineaAsig &a = antes[static_cast<std::size_t>(l)], &d = LineasAsig[l];
        EXPECT_EQ(a.ID, d.ID) << l;
        EXPECT_STREQ(a.ASIG, d.ASIG) << l;
        EXPECT_STREQ(a.GRUP, d.GRUP) << l;
        EXPECT_STREQ(a.PROF, d.PROF) << l;
        EXPECT_STREQ(a.NHORAS, d.NHORAS) << l;
        EXPECT_STREQ(a.SESI, d.SESI) << l;
    }
    // The edited slot keeps its subject and group; only NHORAS changes.
    EXPECT_STREQ(LineasAsig[c.linea].ASIG, antes[static_cast<std::size_t>(c.linea)].ASIG);
    EXPECT_STREQ(LineasAsig[c.linea].GRUP, antes[static_cast<std::size_t>(c.linea)].GRUP);
}

INSTANTIATE_TEST_SUITE_P(Paginas, VueltaAlMarco,
                         ::testing::Values(CasoEntidad{PaginaDatos::Profes, "TablaProf", 0},
                                           CasoEntidad{PaginaDatos::Grupos, "TablaGrup", 0}));

// --- Keys ----------------------------------------------------------------------------------------

TEST_F(Marco, UnaComillaDobleEscritaEnLaRejillaDeSesionesEntraComoMedio)
{
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Asig);
    RejillaDatos *r = Componente<RejillaDatos>(m, "DBGridAsig");
    TTabla &t = dm->TablaAsig;
    const int columna = t.FieldByName("NHORAS")->Index();
    // Row 0's NHORAS cell, edited through the grid's own editor.
    const QModelIndex celda = r->model()->index(0, columna);
    r->setCurrentIndex(celda);
    r->edit(celda);
    auto *editor = r->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // Selected so the typed keys replace the old value.
    editor->selectAll();
    QTest::keyClick(editor, '1');
    QTest::keyClick(editor, '"');
    // The double quote typed after 1 enters as the half sign.
    EXPECT_EQ(editor->text(), DeCp1252("1\xBD"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Flushed so the stored row, not the edit buffer, is read.
    t.FlushBuffers();
    EXPECT_EQ(t.AsStringEnFila(0, columna), "1\xBD");
}

// --- Store before a run --------------------------------------------------------------------------

TEST_F(Marco, LaGeneracionGuardaUnaEdicionSinPostear)
{
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    p.First();
    const int id = p.FieldByName("ID")->AsInteger();
    // An edit left open, not posted.
    p.Edit();
    p.FieldByName("NOMBRE")->SetAsString("Otra");
    ASSERT_EQ(p.State(), dsEdit);
    Componente<QPlainTextEdit>(m, "MemoComent")->setPlainText(QStringLiteral("nota"));
    // The run must post the open edit and take the comment box's text before generating.
    LanzarGeneracion(ModoGeneracion::PonerTodas);
    EXPECT_STREQ(Profes[id].NOMBRE, "Otra");
    EXPECT_STREQ(ComentDatos, "nota");
    // The sessions table is loaded again after the run.
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 7) << "the sessions table reloaded";
}

TEST_F(Marco, SinMarcoLaGeneracionNoTieneQueGuardar)
{
    TMarcoDatos &m = Crear(0);
    // While it exists the frame is the installed generation data; once gone there is none, so a
    // run has nothing to store.
    EXPECT_EQ(Instalado<DatosGeneracion>(), &m);
    marco.reset();
    EXPECT_EQ(Instalado<DatosGeneracion>(), nullptr);
}

// The frame let go of while one of its widgets holds the keyboard: the focus leaves it as the
// widgets go, and no handler of the frame's pages may reach the frame then. Leaving the sessions
// grid greys the window's filter command; leaving a filter box with a text typed and not yet
// confirmed applies the filter (the page is committed, the lines filtered and renumbered).
TEST_F(Marco, AlIrseConElFocoEnUnaPaginaNingunManejadorLlegaAlMarcoDeshecho)
{
    class VentanaAnotada : public VentanaDatosFalsa {
    public:
        // Counts calls arriving while the frame is being destroyed: once TMarcoDatos's own
        // destructor has run, qobject_cast to it fails on the remaining base, so only such late
        // calls count.
        void HabilitarOrden(OrdenVentana, bool) override
        {
            if (marco && !qobject_cast<TMarcoDatos *>(marco)) ++trasElMarco;
        }
        QObject *marco = nullptr;
        int trasElMarco = 0;
    };
    const struct {
        const char *donde;
        // Gives the keyboard to a widget of the sessions page as a user does, and returns it.
        std::function<QWidget *(TMarcoDatos &)> enfocar;
    } casos[] = {
        {"a cell of the sessions grid",
         [](TMarcoDatos &m) -> QWidget * {
             // Clicking a cell gives the grid the keyboard.
             auto *r = Componente<RejillaDatos>(m, "DBGridAsig");
             QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(r->model()->index(0, 2)).center());
             return r;
         }},
        {"a filter box with a teacher typed",
         [](TMarcoDatos &m) -> QWidget * {
             // The teacher is typed into the combo's line edit without Return, so the filter is
             // not confirmed.
             QLineEdit *e = Componente<QComboBox>(m, "CBProfFiltro")->lineEdit();
             QTest::mouseClick(e, Qt::LeftButton);
             QTest::keyClicks(e, QStringLiteral("LUIS"));
             return e;
         }},
    };
    EscuelaLimpia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.donde);
        // A fresh window and frame for each case.
        VentanaAnotada ventana;
        TMarcoDatos &m = Crear(0);
        ventana.marco = &m;
        m.IrAPagina(PaginaDatos::Asig);
        // The frame is made the active window so the clicks give it focus.
        QApplication::setActiveWindow(&m);
        ASSERT_TRUE(c.enfocar(m)->hasFocus());
        ASSERT_FALSE(dm->TablaAsig.Filtered());
        // The frame is destroyed with the keyboard still inside one of its pages.
        marco.reset();
        // Cleared before the window goes, so later calls are not counted against a dead frame.
        ventana.marco = nullptr;
        EXPECT_EQ(ventana.trasElMarco, 0);
        // The sessions table must not be left filtered once the frame is gone.
        EXPECT_FALSE(dm->TablaAsig.Filtered());
    }
}

// A line's ten teachers each show their two columns under one band named by the teacher's number.
TEST_F(Marco, LasColumnasDeCadaProfesorVanBajoSuBanda)
{
    CrearEscuela();
    TMarcoDatos &m = Crear(0);
    TTabla &t = dm->TablaAsigProf;
    ASSERT_TRUE(t.Active());
    // Column index of a field of TablaAsigProf.
    const auto columna = [&t](const char *campo) { return t.FieldByName(campo)->Index(); };
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridAsigDeProf")->GrupoColumna(columna("PR1")), QStringLiteral("1"));
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridAsigDeProf")->GrupoColumna(columna("NGR1")), QStringLiteral("1"));
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridAsigDeProf")->GrupoColumna(columna("NGR10")), QStringLiteral("10"));
    EXPECT_TRUE(Componente<RejillaDatos>(m, "DBGridAsigDeProf")->GrupoColumna(columna("ASIG")).isEmpty());
    // PR3 and NGR3 share one band rectangle, distinct from PR4's.
    const QRect banda = Componente<RejillaDatos>(m, "DBGridAsigDeProf")->BandaGrupo(columna("PR3"));
    EXPECT_EQ(banda, Componente<RejillaDatos>(m, "DBGridAsigDeProf")->BandaGrupo(columna("NGR3")));
    EXPECT_NE(banda, Componente<RejillaDatos>(m, "DBGridAsigDeProf")->BandaGrupo(columna("PR4")));
}

// The grids' dialogs and messages take their texts from the language file when the frame is
// translated; a key the file lacks keeps its default, and the grids follow the delete question.
TEST_F(Marco, LosTextosDeLosDialogosDeLasRejillasSeTraducen)
{
    // Five keys supplied, in Cp1252 bytes; the clear-filter-value key is left out.
    IdiomaDePrueba idioma({{"SwwBuscarPor", "Buscar p&or"},
                           {"SwwTipoBusqueda", "Clase de b\xFAsqueda"},
                           {"SwwVaciar", "Borrar"},
                           {"SwwBorrarRegistro", "\xBFQuitar la fila?"},
                           {"SwwNoMasCoinciden", "Ninguna m\xE1s"}});
    int avisos = 0;
    QObject receptor;
    // Connected before the frame is made, so a change signalled during creation is counted.
    QObject::connect(&wwIntl1(), &TwwIntl::TextosCambiados, &receptor, [&avisos] { ++avisos; });
    TMarcoDatos &m = Crear(0);
    const TwwIntl &t = wwIntl1();
    // One key can fill more than one text: SwwTipoBusqueda fills both search labels, SwwVaciar
    // both clear buttons.
    EXPECT_EQ(t.SearchDialog.SearchByLabel, "Buscar p&or");
    EXPECT_EQ(t.FilterDialog.SummarySearchLabel, "Clase de b\xFAsqueda");
    EXPECT_EQ(t.FilterDialog.SearchTypeLabel, "Clase de b\xFAsqueda");
    EXPECT_EQ(t.FilterDialog.BtnClearMax, "Borrar");
    EXPECT_EQ(t.FilterDialog.BtnClearMin, "Borrar");
    EXPECT_EQ(t.UserMessages.LocateNoMoreMatches, "Ninguna m\xE1s");
    // A key the file lacks keeps its default text.
    EXPECT_EQ(t.FilterDialog.BtnClearFilterValue, "Limpiar");
    EXPECT_EQ(t.Navigator.ConfirmDeleteMessage, "\xBFQuitar la fila?");
    // The grid takes the translated delete question too.
    EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridNomAsg")->TextoConfirmarBorrado, "\xBFQuitar la fila?");
    EXPECT_TRUE(t.Conectado());
    EXPECT_GE(avisos, 1);
}

} // namespace

// The sessions page of a data set without lines opens on a new line that the page's ordering
// drops untouched: nothing of it may stay in the arrays (a line "." a save would write).
TEST_F(Marco, LaLineaNuevaDeLaPaginaDeSesionesVaciaNoQuedaEnLosArrays)
{
    TMarcoDatos &m = Crear(0);
    m.IrAPagina(PaginaDatos::Asig);
    ASSERT_EQ(m.Pagina(), PaginaDatos::Asig);
    // No rows, no lines in the arrays, and slot 0 still empty.
    EXPECT_EQ(dm->TablaAsig.RecordCount(), 0);
    EXPECT_EQ(NumLineasAsig, 0);
    EXPECT_EQ(LineasAsig[0].ID, NINGUNO);
}

// "Conex." shows the grid of a connection's lines only while there is a connection to step
// through: without one the grid is not there at all, not merely greyed.
TEST_F(Marco, LaRejillaDeConexionesSoloEstaConConexiones)
{
    for (const bool conConexiones : {true, false}) {
        SCOPED_TRACE(conConexiones ? "with connections" : "without connections");
        // The previous frame goes before the arrays are changed under it.
        marco.reset();
        if (conConexiones) EscuelaLimpia();
        else VaciarDatos();
        TMarcoDatos &m = Crear(0);
        QTabWidget *control = Componente<QTabWidget>(m, "PageControl");
        QTabBar *pestanas = control->tabBar();
        // Reached by clicking the connections page's tab.
        QTest::mouseClick(pestanas, Qt::LeftButton, {},
                          pestanas->tabRect(control->indexOf(m.PaginaDe(PaginaDatos::Conex))).center());
        QApplication::processEvents();
        ASSERT_EQ(control->currentWidget(), m.PaginaDe(PaginaDatos::Conex));
        EXPECT_EQ(dm->TablaConex.RecordCount() > 0, conConexiones);
        // Without connections the grid is hidden, not just disabled; with them it is shown and
        // enabled.
        EXPECT_EQ(Componente<RejillaDatos>(m, "DBGridConex")->isHidden(), !conConexiones);
        if (conConexiones) {
            EXPECT_TRUE(Componente<RejillaDatos>(m, "DBGridConex")->isEnabled());
        }
    }
}
