// Live editing of the data frame over the tiny school (tests/comun/escuela.h): edits stored as
// they are typed, renames carried into the lines, the session grid following its record, the cell
// rules, the lookups and the add buttons. Questions go through the scripted message seam.
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "comun/pagina_datos.h"
#include "datos/Error.h"
#include "datos/edicionviva.h"
#include "datos/gui/DialogosAnadir.h"
#include "datos/gui/MarcoDatos.h"
#include "paginas_marco.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/reinicio.h"
#include "ventana_datos_falsa.h"
#include "datos/transferencias.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/archivodatos.h"
#include "principal/reinicio.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace escuela;

namespace {

// Fixture for every live-editing case. Each case starts from reset main and data-frame state, a
// working folder inside its own temporary folder, a fresh data module with the work tables, and
// the school loaded into the arrays. The frame is only built when a case calls Crear. TearDown
// destroys the frame before the data module, the reverse of their creation, then restores the
// previous folder and sets both global switches back to 0.
class Viva : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        // Both resets run before the data module exists, so no state left by an earlier case
        // reaches the tables built below.
        ReiniciarPrincipal();
        ReiniciarMarcoDatos();
        // Set to 1 for every case here and back to 0 in TearDown.
        UsarProfIndeterminado = 1;
        // With 0 the frame asks no solution frame to follow its records;
        // ElMarcoDeSolucionSigueAlGrupoSoloConSincronizar turns it on itself.
        Sincronizar = 0;
        // The previous folder is saved first so TearDown can return to it; every relative path
        // used afterwards resolves inside the temporary folder.
        anterior_ = fs::current_path();
        fs::current_path(carpeta.Ruta());
        // The data module must exist before the work tables are created and the school is loaded,
        // because both fill tables it holds.
        dm = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        CrearEscuela();
    }
    void TearDown() override
    {
        marco.reset();
        dm.reset();
        fs::current_path(anterior_);
        UsarProfIndeterminado = 0;
        Sincronizar = 0;
    }

    // Builds the frame with no parent, sizes and shows it, then processes pending events so any
    // work done on show has finished before the case acts. The page is only changed when it
    // differs from NomAsg, which the cases treat as the page the frame opens on. The frame stays
    // owned by the fixture, so the returned reference is valid until TearDown or the next Crear.
    TMarcoDatos &Crear(PaginaDatos pagina = PaginaDatos::NomAsg)
    {
        marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        marco->resize(900, 700);
        marco->show();
        QApplication::processEvents();
        if (pagina != PaginaDatos::NomAsg) marco->IrAPagina(pagina);
        return *marco;
    }

    // The values of one field of a table, row by row in its current order.
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        // One string per row, 0 to RecordCount-1, read by field index; an empty table gives an
        // empty vector.
        for (int i = 0; i < t.RecordCount(); ++i) v.push_back(t.AsStringEnFila(i, t.FieldByName(campo)->Index()));
        return v;
    }
    // Moves a table to the row whose `campo` is `valor`.
    static void Ir(TTabla &t, const char *campo, const std::string &valor)
    {
        // Linear scan from the first row that stops on the first match and leaves the cursor
        // there. If nothing matches, FAIL records a fatal failure and returns from this helper
        // only, with the cursor past the last row; the calling case goes on.
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(campo)->AsString() == valor) return;
        FAIL() << campo << " " << valor << " not found";
    }
    // A field typed into the current row, as a record edit or a grid cell writes it.
    static void Escribir(TTabla &t, const char *campo, const std::string &valor)
    {
        // The table is left in edit state with no Post, so any array change asserted after this
        // call was made by the field-change handlers alone.
        t.Edit();
        t.FieldByName(campo)->SetAsString(valor);
    }
    // Zeroes the three global change flags, so the next expectations see only what the following
    // edit raised.
    void ResetBanderas()
    {
        DatosModificados = 0;
        DatosSinComprobar = 0;
        SesionesModificadas = 0;
    }

    CarpetaTemporal carpeta;
    // Every question shown during a case is recorded here, in order, in preguntas; the cases read
    // each one's texto.
    MensajesGuionados mensajes;
    std::unique_ptr<TDataMod> dm;
    // Null until Crear runs; reset first in TearDown.
    std::unique_ptr<TMarcoDatos> marco;

private:
    // Working folder at SetUp time, restored in TearDown.
    fs::path anterior_;
};

// --- Teachers, groups and rooms ------------------------------------------------------------------

TEST_F(Viva, ElNombreDeUnProfesorConLineasRecargaLasSesionesSinTocarSusAbreviaturas)
{
    Crear(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    // A mark in the array that only a reload of asig.dbf brings into the table.
    std::strcpy(LineasAsig[0].NHORAS, "7");
    // ANA is edited only in her name, a field no line and no slot copies.
    Ir(p, "ABREV", "ANA");
    ResetBanderas();
    Escribir(p, "NOMBRE", "Ana Mar\xED" "a");
    EXPECT_STREQ(Profes[ANA].NOMBRE, "Ana Mar\xED" "a");
    // A name change marks the data as modified and unchecked but leaves the session flag at 0.
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(DatosSinComprobar, 1);
    EXPECT_EQ(SesionesModificadas, 0);
    // Ordering by ID makes row i of the sessions table line i of LineasAsig, so Columna's indices
    // match the array's.
    dm->TablaAsig.SetIndexName("ID");
    // The 7 put only into the array shows up in the table, so the table of lines was reloaded from
    // the array.
    EXPECT_EQ(Columna(dm->TablaAsig, "NHORAS")[0], "7");
    EXPECT_EQ(Columna(dm->TablaAsig, "PROF"), (std::vector<std::string>{"ANA", "ANA", "LUIS", "LUIS", "*", "EVA", "LUIS"}));

    // A teacher no line and no slot refers to is only stored.
    p.Post();
    // PEP is added and the teacher table rebuilt; the page is then left and entered again before
    // the edit.
    NuevoProfe("PEP", "Pep");
    CargarTablaProf();
    marco->IrAPagina(PaginaDatos::Grupos);
    marco->IrAPagina(PaginaDatos::Profes);
    std::strcpy(LineasAsig[1].NHORAS, "8");
    Ir(p, "ABREV", "PEP");
    Escribir(p, "NOMBRE", "Pepe");
    // PEP took slot 3, after the school's three teachers.
    EXPECT_STREQ(Profes[3].NOMBRE, "Pepe");
    dm->TablaAsig.SetIndexName("ID");
    EXPECT_EQ(Columna(dm->TablaAsig, "NHORAS")[1], "4");
}

TEST_F(Viva, RenombrarUnProfesorLlegaALineasYCasillasPorSuIndice)
{
    // A slot holding LUIS's text under another index keeps it.
    std::strcpy(AsigProfs[0].PR[2], "LUIS");
    // Slot 2 carries LUIS's text but ANA's index, so a rename that went by text instead of by
    // index would wrongly rewrite it.
    AsigProfs[0].IdProfes[2] = ANA;
    Crear(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    Ir(p, "ABREV", "LUIS");
    Escribir(p, "ABREV", "LUZ");
    for (int l : {2, 3, 6}) EXPECT_STREQ(LineasAsig[l].PROF, "LUZ") << l;
    // Slot 1 pointed at LUIS by index and now holds the new text.
    EXPECT_STREQ(AsigProfs[0].PR[1], "LUZ");
    EXPECT_STREQ(AsigProfs[0].PR[2], "LUIS");
    dm->TablaAsig.SetIndexName("ID");
    EXPECT_EQ(Columna(dm->TablaAsig, "PROF"), (std::vector<std::string>{"ANA", "ANA", "LUZ", "LUZ", "*", "EVA", "LUZ"}));
    // The subjects-of-teachers table shows the renamed slot 1 in its PR2 column.
    EXPECT_EQ(Columna(dm->TablaAsigProf, "PR2"), std::vector<std::string>{"LUZ"});
    // The page's grid follows the new abbreviation, renumbered by the next event.
    EXPECT_EQ(Columna(dm->TablaAsigEstruct, "PROF"), (std::vector<std::string>{"LUZ", "LUZ", "LUZ"}));
    p.Post();
    EXPECT_EQ(Columna(dm->TablaAsigEstruct, "N"), (std::vector<std::string>{"1", "2", "3"}));
}

// One rename case: the page to open, which table of the data module holds the record, the old and
// new abbreviation, the line field that copies it, the line indices expected to carry the new
// text, and whether the subjects-of-teachers table must be reloaded.
struct CasoRenombre {
    PaginaDatos pagina;
    TTabla TDataMod::*maestra;
    const char *viejo, *nuevo, *campoLinea;
    std::vector<int> lineas;
    bool recargaAsigProf;
};

// gtest calls this to name the case in output: the page, then old -> new.
void PrintTo(const CasoRenombre &c, std::ostream *os)
{
    PrintTo(c.pagina, os);
    *os << " " << c.viejo << " -> " << c.nuevo;
}

class Renombre : public Viva, public ::testing::WithParamInterface<CasoRenombre> {};

TEST_P(Renombre, ReescribeLasLineasYSoloUnProfesorRecargaLasAsignaturasDeProfesores)
{
    const CasoRenombre &c = GetParam();
    Crear(c.pagina);
    // The member pointer picks the record's table out of the data module.
    TTabla &m = (*dm).*c.maestra;
    Ir(m, "ABREV", c.viejo);
    // A mark in the array that only a reload of AsigProf.DBF brings in.
    AsigProfs[0].NGR[0] = 5;
    Escribir(m, "ABREV", c.nuevo);
    for (int l : c.lineas) {
        const TLineaAsig &li = LineasAsig[l];
        // The first letter of campoLinea chooses the array field: P for PROF, G for GRUP, anything
        // else AULA.
        const char *texto = c.campoLinea[0] == 'P' ? li.PROF : c.campoLinea[0] == 'G' ? li.GRUP : li.AULA;
        EXPECT_STREQ(texto, c.nuevo) << l;
    }
    // NGR1 showing the 5 put only into the array means the table was reloaded; that has to match
    // the case's flag, true only for the teacher.
    EXPECT_EQ(Columna(dm->TablaAsigProf, "NGR1")[0] == "5", c.recargaAsigProf);
    // The page's grid, filtered on the renamed record, holds exactly as many rows as the case
    // lists lines.
    EXPECT_EQ(Columna(dm->TablaAsigEstruct, c.campoLinea).size(), c.lineas.size());
}

INSTANTIATE_TEST_SUITE_P(
    Entidades, Renombre,
    ::testing::Values(CasoRenombre{PaginaDatos::Grupos, &TDataMod::TablaGrup, "1B", "2B", "GRUP", {1, 3, 6}, false},
                      CasoRenombre{PaginaDatos::Aulas, &TDataMod::TablaAula, "AU2", "A2", "AULA", {1, 4, 6}, false},
                      CasoRenombre{PaginaDatos::Profes, &TDataMod::TablaProf, "EVA", "EVI", "PROF", {5}, true}));

TEST_F(Viva, RenombrarUnNombreDejaLasActividadesComoEstaban)
{
    LineasAsig[0].IdActiv = ING;
    std::strcpy(LineasAsig[0].ACTIV, "ING");
    Crear();
    TTabla &n = dm->TablaNomAsg;
    Ir(n, "ABREV", "ING");
    Escribir(n, "ABREV", "INGL");
    EXPECT_STREQ(LineasAsig[4].ASIG, "INGL");
    // The activity text stays ING even though it names the same record.
    EXPECT_STREQ(LineasAsig[0].ACTIV, "ING");
    EXPECT_STREQ(AsigProfs[0].ASIG, "INGL");
    dm->TablaAsig.SetIndexName("ID");
    EXPECT_EQ(Columna(dm->TablaAsig, "ACTIV")[0], "ING");
    EXPECT_EQ(Columna(dm->TablaAsig, "ASIG")[6], "INGL");
    EXPECT_EQ(Columna(dm->TablaAsigProf, "ASIG"), std::vector<std::string>{"INGL"});
}

TEST_F(Viva, SinProfesoresLaRejillaDeLaPaginaNoMuestraNada)
{
    // Every used slot is marked free with NINGUNO before the count is zeroed.
    for (int i = 0; i < NumProfes; ++i) Profes[i].ID = NINGUNO;
    NumProfes = 0;
    Crear(PaginaDatos::Profes);
    // Called directly because, with no rows, no record move raises it.
    marco->DataSourceProfDataChange();
    // The grid is filtered on a single condition holding ####, and it shows no rows.
    ASSERT_EQ(dm->TablaAsigEstruct.Filter().size(), 1u);
    EXPECT_EQ(dm->TablaAsigEstruct.Filter()[0].valor, "####");
    EXPECT_EQ(dm->TablaAsigEstruct.RecordCount(), 0);
}

TEST_F(Viva, UnaAbreviaturaConComillaFiltraExactamenteSusLineas)
{
    // LUIS's abbreviation and the text of his three lines carry a single quote.
    std::strcpy(Profes[LUIS].ABREV, "O'N");
    for (int l : {2, 3, 6}) std::strcpy(LineasAsig[l].PROF, "O'N");
    Crear(PaginaDatos::Profes);
    Ir(dm->TablaProf, "ABREV", "O'N");
    EXPECT_EQ(Columna(dm->TablaAsigEstruct, "PROF"), (std::vector<std::string>{"O'N", "O'N", "O'N"}));
    // The renamed quoted abbreviation is carried both into the lines and into the grid's filter.
    Escribir(dm->TablaProf, "ABREV", "O'M");
    EXPECT_EQ(Columna(dm->TablaAsigEstruct, "PROF"), (std::vector<std::string>{"O'M", "O'M", "O'M"}));
}

TEST_F(Viva, UnProfesorNuevoSeFiltraYRefrescaAlPrimerMovimiento)
{
    Crear(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    // Counts resets of the teacher's list model, the list's refresh.
    QSignalSpy refrescos(Componente<QListWidget>(*marco, "LBAsigProf")->model(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(p.Append());
    // The new-record handler stored the teacher in a free slot; nothing was filtered meanwhile.
    EXPECT_EQ(dm->HuecoInsertado, -1);
    Escribir(p, "ABREV", "NUE");
    p.Post();
    // The new teacher took slot 3, after the school's three.
    EXPECT_STREQ(Profes[3].ABREV, "NUE");
    // The grid filters on the new abbreviation, which no line has yet.
    EXPECT_EQ(dm->TablaAsigEstruct.Filter()[0].valor, "NUE");
    EXPECT_EQ(dm->TablaAsigEstruct.RecordCount(), 0);
    EXPECT_GE(refrescos.count(), 1);
}

// The insert button of a record page's navigator: the new record is the page's record at once,
// and the page's lines grid shows its lines (none), not those of the record left.
TEST_F(Viva, ElInsertarDelNavegadorMuestraLasLineasDelRegistroNuevo)
{
    // Each case names a record page, its navigator, its lines grid, a record with lines, and the
    // page's table.
    const struct {
        PaginaDatos pagina;
        const char *navegador, *rejilla, *abrev;
        TTabla TDataMod::*tabla;
    } casos[] = {{PaginaDatos::Profes, "wwDBNavigator1", "DBGridAsigProf", "ANA", &TDataMod::TablaProf},
                 {PaginaDatos::Grupos, "wwDBNavigator2", "DBGridAsigGrup", "1A", &TDataMod::TablaGrup}};
    // One frame serves both cases; each case switches to its own page.
    Crear(PaginaDatos::Profes);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.navegador);
        marco->IrAPagina(c.pagina);
        TTabla &t = (*dm).*c.tabla;
        Ir(t, "ABREV", c.abrev);
        RejillaDatos *lineas = Componente<RejillaDatos>(*marco, c.rejilla);
        // The record left must have lines, or a grid empty after the insert would prove nothing.
        ASSERT_GT(lineas->model()->rowCount(), 0);
        // Clicks the navigator's insert button in its centre, as a user would.
        QToolButton *insertar = Componente<NavegadorDatos>(*marco, c.navegador)->BotonDe(NavegadorDatos::Insertar);
        QTest::mouseClick(insertar, Qt::LeftButton, {}, insertar->rect().center());
        QApplication::processEvents();
        // The current record is no longer the one left; ASSERT stops this case if the insert did
        // not move it.
        ASSERT_NE(t.FieldByName("ABREV")->AsString(), c.abrev);
        EXPECT_EQ(lineas->model()->rowCount(), 0);
        // The grid's filter value is the new record's abbreviation.
        EXPECT_EQ(t.FieldByName("ABREV")->AsString(), dm->TablaAsigEstruct.Filter()[0].valor);
    }
}

TEST_F(Viva, SoloUnMovimientoRefrescaLaListaDelProfesor)
{
    // Slot 0 gets one group, which is the 1 at the start of the expected list text.
    AsigProfs[0].NGR[0] = 1;
    Crear(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    // FindKey below searches the ABREV index.
    p.SetIndexName("ABREV");
    ASSERT_TRUE(p.FindKey({"ANA"}));
    QListWidget *lista = Componente<QListWidget>(*marco, "LBAsigProf");
    QSignalSpy refrescos(lista->model(), &QAbstractItemModel::modelReset);
    // Two field changes and a Post, all on ANA.
    Escribir(p, "NOMBRE", "A");
    p.FieldByName("NOMBRE")->SetAsString("An");
    p.Post();
    EXPECT_EQ(refrescos.count(), 0) << "field changes on the same teacher";
    // Moving to EVA refreshes the list exactly once.
    ASSERT_TRUE(p.FindKey({"EVA"}));
    EXPECT_EQ(refrescos.count(), 1);
    // The frame keeps the physical record it last listed.
    EXPECT_EQ(UltimoRegistroProf, p.RegistroFisico());
    // EVA's one slot: 1 group of ING in ESO 1, whose '*' line has 2 hours.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("1 grups de ING niv ESO cur 1 (2.0 h)"));
    // A teacher in two slots of one line is listed twice; ANA in none has an empty list.
    AsigProfs[0].IdProfes[2] = EVA;
    std::strcpy(AsigProfs[0].PR[2], "EVA");
    // No record moved, so the listing is called directly.
    marco->ListarAsigProfesor();
    EXPECT_EQ(lista->count(), 2);
    ASSERT_TRUE(p.FindKey({"ANA"}));
    // Moving to ANA, who holds no slot, empties the list.
    EXPECT_EQ(lista->count(), 0);
    // Coming back to the page lists its teacher again.
    ASSERT_TRUE(p.FindKey({"EVA"}));
    marco->IrAPagina(PaginaDatos::Grupos);
    // The list is emptied by hand while away, so its two items afterwards can only come from
    // entering the page.
    lista->clear();
    marco->IrAPagina(PaginaDatos::Profes);
    EXPECT_EQ(lista->count(), 2);
}

// The main window as the frame sees it, recording who the solution frame is asked to follow.
class VentanaFalsa : public VentanaDatosFalsa {
public:
    // Each request is stored as the page name, a space and the abbreviation.
    void SeguirEnSolucion(const char *pagina, const std::string &abrev) override
    {
        seguidos.push_back(std::string(pagina) + " " + abrev);
    }
    std::vector<std::string> seguidos;
};

TEST_F(Viva, ElMarcoDeSolucionSigueAlGrupoSoloConSincronizar)
{
    VentanaFalsa ventana;
    Crear(PaginaDatos::Grupos);
    TTabla &g = dm->TablaGrup;
    Ir(g, "ABREV", "1A");
    // Moves before Sincronizar is set are discarded.
    ventana.seguidos.clear();
    Ir(g, "ABREV", "1B");
    // With Sincronizar at 0 a record move asks for nothing.
    EXPECT_TRUE(ventana.seguidos.empty());
    Sincronizar = 1;
    Ir(g, "ABREV", "1A");
    ASSERT_FALSE(ventana.seguidos.empty());
    // The request names the groups page and the group moved to.
    EXPECT_EQ(ventana.seguidos.back(), "TabGrupos 1A");
    // While the solution frame positions itself, nothing else follows.
    ventana.seguidos.clear();
    // EnSincronizacion is set only around one move and cleared before the expectation.
    dm->EnSincronizacion = 1;
    Ir(g, "ABREV", "1B");
    dm->EnSincronizacion = 0;
    EXPECT_TRUE(ventana.seguidos.empty());
}

TEST_F(Viva, UnProfesorSinDepartamentoTomaGuionYSuFila)
{
    Crear(PaginaDatos::Profes);
    TTabla &p = dm->TablaProf;
    TTabla &dep = dm->TablaDepart;
    // Department rows before any edit.
    const int filas = dep.RecordCount();
    Ir(p, "ABREV", "ANA");
    // The department is emptied and the name also changed before the Post.
    Escribir(p, "DEPART", "");
    p.FieldByName("NOMBRE")->SetAsString("Ana B");
    ASSERT_TRUE(p.Post());
    // An empty department is stored as -, in the table and in the page's edit.
    EXPECT_EQ(p.FieldByName("DEPART")->AsString(), "-");
    EXPECT_EQ(Componente<EdicionCampoMascara>(*marco, "wwDBEditDepartProf")->text(), QStringLiteral("-"));
    // Storing - added one department row.
    EXPECT_EQ(dep.RecordCount(), filas + 1);
    dep.SetIndexName("DEP");
    EXPECT_TRUE(dep.FindKey({"-"}));
    // An existing department adds no row; a new one does.
    Escribir(p, "DEPART", "-");
    p.Post();
    EXPECT_EQ(dep.RecordCount(), filas + 1);
    // A value with spaces around it is found afterwards as Ciencias, and adds one row.
    Escribir(p, "DEPART", " Ciencias ");
    p.Post();
    EXPECT_EQ(dep.RecordCount(), filas + 2);
    EXPECT_TRUE(dep.FindKey({"Ciencias"}));
}

TEST_F(Viva, LasConexionesListanSusLineasPorNconONconflex)
{
    // Connection 1 (lines 5, 6) plain; connection 2 flexible on lines 0 and 1.
    for (int l : {0, 1}) LineasAsig[l].NCONFLEX = 2, LineasAsig[l].NIVELCON = 1;
    // Called after the lines are set and before block 2 is marked.
    AsignaClaves();
    BloquesConex[2].Tipo = 1;
    Crear(PaginaDatos::Conex);
    TTabla &c = dm->TablaConex;
    ASSERT_GE(c.RecordCount(), 1);
    const struct {
        const char *abrev;
        const char *campo;
        std::vector<std::string> ids;
    } casos[] = {{"001", "NCON", {"5", "6"}}, {"002", "NCONFLEX", {"0", "1"}}};
    for (const auto &caso : casos) {
        c.SetIndexName("ABREV");
        // A connection missing from the table is appended, which also makes it the current record.
        if (!c.FindKey({caso.abrev})) {
            c.Append();
            c.FieldByName("ABREV")->SetAsString(caso.abrev);
            c.Post();
        }
        // The grid carries exactly one condition, on NCON for a plain connection and on NCONFLEX
        // for a flexible one.
        ASSERT_EQ(dm->TablaAsigEstruct.Filter().size(), 1u) << caso.abrev;
        EXPECT_EQ(dm->TablaAsigEstruct.Filter()[0].campo, caso.campo);
        std::vector<std::string> ids = Columna(dm->TablaAsigEstruct, "ID");
        // Sorted because only which lines the grid shows is checked, not their order.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, caso.ids) << caso.abrev;
    }
}

// --- Session lines ------------------------------------------------------------------------------

TEST_F(Viva, UnaLineaSeGuardaDeLaTablaQueAvisaAunqueLaActualSeaOtra)
{
    Crear(PaginaDatos::Profes);
    Ir(dm->TablaProf, "ABREV", "LUIS");
    TTabla &e = dm->TablaAsigEstruct;
    Ir(e, "ID", "2");
    // The sessions table rests on another line and is made the frame's current one.
    dm->TablaAsig.Open();
    dm->TablaAsig.Last();
    // The frame's current table is now the sessions table, not the grid that is edited next.
    marco->FijarTablaActual(&dm->TablaAsig);
    ResetBanderas();
    Escribir(e, "NHORAS", "5");
    EXPECT_STREQ(LineasAsig[2].NHORAS, "5");
    EXPECT_STREQ(LineasAsig[2].ASIG, "LEN");
    EXPECT_STREQ(LineasAsig[6].NHORAS, "2");
    // Session edits raise both the session flag and the data flag.
    EXPECT_EQ(SesionesModificadas, 1);
    EXPECT_EQ(DatosModificados, 1);
}

TEST_F(Viva, UnaEdicionEnLaRejillaDeSesionesLlegaAlArraySinPostear)
{
    Crear(PaginaDatos::Asig);
    TTabla &t = dm->TablaAsig;
    Ir(t, "ID", "3");
    // The array already holds 21 while the table is still in edit state.
    Escribir(t, "SESI", "21");
    EXPECT_STREQ(LineasAsig[3].SESI, "21");
    EXPECT_EQ(t.State(), dsEdit);
    // The pending edit is dropped so the table is not left in edit state.
    t.Cancel();
}

TEST_F(Viva, ElFocoVuelveALaRejillaTrasGuardarUnaLineaEnEdicion)
{
    Crear(PaginaDatos::Profes);
    // The window is activated so focus can move; some platforms give none, and the case is skipped
    // there.
    QApplication::setActiveWindow(marco.get());
    marco->activateWindow();
    auto *nombre = Componente<EdicionCampoMascara>(*marco, "wwDBEditNombreProf");
    nombre->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != nombre) GTEST_SKIP() << "no focus on this platform";
    TTabla &e = dm->TablaAsigEstruct;
    e.First();
    // Editing a line in the grid while the name edit has focus moves focus to the grid.
    Escribir(e, "NALUM", "20");
    EXPECT_EQ(QApplication::focusWidget(), Componente<RejillaDatos>(*marco, "DBGridAsigProf"));
    // A line being inserted leaves the focus where it is.
    e.Post();
    nombre->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), nombre);
    // Appending a line leaves focus on the name edit.
    e.Append();
    EXPECT_EQ(QApplication::focusWidget(), nombre);
    e.Cancel();
}

TEST_F(Viva, UnaEdicionSeVeEnLasOtrasPaginasYSeGuardaSinSalirDeLaPagina)
{
    Crear(PaginaDatos::Grupos);
    Ir(dm->TablaGrup, "ABREV", "1A");
    TTabla &e = dm->TablaAsigEstruct;
    Ir(e, "ID", "2");
    Escribir(e, "SESI", "12");
    e.Post();
    // The sessions page's table reads the same rows.
    dm->TablaAsig.Open();
    dm->TablaAsig.SetIndexName("ID");
    EXPECT_EQ(Columna(dm->TablaAsig, "SESI")[2], "12");
    // The data file goes in the temporary folder.
    const std::string ruta = carpeta / "guardado.dat";
    // Writing and reading each return 1 on success.
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    // The array is overwritten so only a read of the file can bring 12 back.
    std::strcpy(LineasAsig[2].SESI, "x");
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str()), 1);
    EXPECT_STREQ(LineasAsig[2].SESI, "12");
}

// --- Cell rules --------------------------------------------------------------------------------

struct CasoRegla {
    PaginaDatos pagina;
    // The values typed for subject, hours and sessions, in that order.
    const char *asig, *nhoras, *sesi;
    // The subject and session strings expected after the cursor leaves the cell.
    const char *asigTras, *sesiTras;
};

// Each string is quoted, so an empty value still shows in the case name.
void PrintTo(const CasoRegla &c, std::ostream *os)
{
    PrintTo(c.pagina, os);
    *os << " " << ::testing::PrintToString(std::string(c.asig)) << " " << ::testing::PrintToString(std::string(c.nhoras)) << " " << ::testing::PrintToString(std::string(c.sesi));
}

class Reglas : public Viva, public ::testing::WithParamInterface<CasoRegla> {};

TEST_P(Reglas, ElCambioDeCeldaCompletaLaLinea)
{
    const CasoRegla &c = GetParam();
    Crear(c.pagina);
    // The page's table and its active grid; every page the cases use must have both.
    TTabla *t = marco->TablaActual();
    ASSERT_NE(t, nullptr);
    RejillaDatos *r = marco->RejillaActiva();
    // The cursor is put on EDIFICIO, then moved to the column before it, so the rules see a cell
    // change.
    const int columna = t->FieldByName("EDIFICIO")->Index();
    {
        // CargaMasiva is 1 only within this block, so the typed values are posted without the live
        // stores, as in the other cases that set it; the array keeps its old line.
        GuardaBandera carga(&dm->CargaMasiva, 1);
        r->setCurrentIndex(r->model()->index(0, columna));
        t->First();
        t->Edit();
        t->FieldByName("ASIG")->SetAsString(c.asig);
        t->FieldByName("NHORAS")->SetAsString(c.nhoras);
        t->FieldByName("SESI")->SetAsString(c.sesi);
        t->Post();
    }
    // The first row's line index and a copy of its slot as they stand before the rules run.
    const int id = t->FieldByName("ID")->AsInteger();
    const TLineaAsig antes = LineasAsig[id];
    // Moving one column left is the cell change that runs the rules.
    r->setCurrentIndex(r->model()->index(0, columna - 1));
    EXPECT_EQ(t->FieldByName("ASIG")->AsString(), c.asigTras);
    EXPECT_EQ(t->FieldByName("SESI")->AsString(), c.sesiTras);
    EXPECT_EQ(t->State(), dsBrowse);
    // A line a rule changed was posted and stored into its slot; one left alone was not.
    const bool cambio = std::string(c.asig) == "." || (*c.nhoras && !*c.sesi);
    EXPECT_STREQ(LineasAsig[id].SESI, cambio ? c.sesiTras : antes.SESI);
    EXPECT_STREQ(LineasAsig[id].ASIG, cambio ? c.asigTras : antes.ASIG);
}

// Worked values: 3 hours and no sessions give 111 and 4 give 1111, one session per digit. 15 gives
// 22222221: seven 2s and a 1 sum to 15. Sessions already typed, 21, are kept. The placeholder .
// becomes - and leaves sessions empty.
INSTANTIATE_TEST_SUITE_P(
    Rejillas, Reglas,
    ::testing::Values(CasoRegla{PaginaDatos::Asig, ".", "3", "", "-", ""},   // the placeholder ends the rules
                      CasoRegla{PaginaDatos::Asig, "MAT", "3", "", "MAT", "111"},
                      CasoRegla{PaginaDatos::Asig, "MAT", "2\xBD", "", "MAT", "11\xBD"},
                      CasoRegla{PaginaDatos::Asig, "MAT", "15", "", "MAT", "22222221"},
                      CasoRegla{PaginaDatos::Asig, "MAT", "28\xBD", "", "MAT", ""},
                      CasoRegla{PaginaDatos::Asig, "MAT", "3", "21", "MAT", "21"},
                      CasoRegla{PaginaDatos::Profes, ".", "3", "", "-", ""},
                      CasoRegla{PaginaDatos::Grupos, "MAT", "\xBD", "", "MAT", "0\xBD"},
                      CasoRegla{PaginaDatos::Aulas, "LEN", "4", "", "LEN", "1111"}));

TEST_F(Viva, NNuevaLineaSigueLaLineaSalvoTrasElMarcador)
{
    Crear(PaginaDatos::Asig);
    TTabla &t = dm->TablaAsig;
    RejillaDatos *r = Componente<RejillaDatos>(*marco, "DBGridAsig");
    const int columna = t.FieldByName("EDIFICIO")->Index();
    // Cell on row 2, so NNuevaLinea is 3, the row plus one.
    r->setCurrentIndex(r->model()->index(2, columna));
    EXPECT_EQ(dm->NNuevaLinea, 3);
    {
        GuardaBandera carga(&dm->CargaMasiva, 1);
        // The placeholder is typed into row 2 with the live stores held back.
        t.Edit();
        t.FieldByName("ASIG")->SetAsString(".");
        t.Post();
    }
    r->setCurrentIndex(r->model()->index(2, columna - 1));
    EXPECT_EQ(t.FieldByName("ASIG")->AsString(), "-");
    // Replacing the placeholder with - on leaving the cell does not move NNuevaLinea.
    EXPECT_EQ(dm->NNuevaLinea, 3);
    r->setCurrentIndex(r->model()->index(4, columna));
    // Moving to row 4 sets it to 5.
    EXPECT_EQ(dm->NNuevaLinea, 5);
}

TEST_F(Viva, LaRejillaDeAsignaturasDeProfesoresSoloCambiaElMarcador)
{
    Crear(PaginaDatos::AsigProf);
    TTabla &t = dm->TablaAsigProf;
    ASSERT_EQ(marco->TablaActual(), &t);
    {
        GuardaBandera carga(&dm->CargaMasiva, 1);
        t.First();
        t.Edit();
        t.FieldByName("ASIG")->SetAsString(".");
        t.Post();
    }
    // The grid's cell-change signal is emitted by hand with an empty index; the placeholder
    // becomes - and the line is posted.
    emit Componente<RejillaDatos>(*marco, "DBGridAsigDeProf")->CeldaCambiada(QModelIndex());
    EXPECT_EQ(t.FieldByName("ASIG")->AsString(), "-");
    EXPECT_EQ(t.State(), dsBrowse);
}

TEST_F(Viva, LaRejillaDeDepartamentosRellenaLaDivisionYDejaLaLineaEnEdicion)
{
    // Taken before Crear; the data module already exists.
    TTabla &t = dm->TablaAsigDepart;
    Crear(PaginaDatos::Depart);
    // The page shows the lines of its department: the line is typed under it.
    t.Cancel();
    {
        GuardaBandera carga(&dm->CargaMasiva, 1);
        t.Append();
        // The line belongs to the page's department, so the page's filter keeps it visible.
        t.FieldByName("DEPART")->SetAsString(marco->DepartActual());
        t.FieldByName("ASIG")->SetAsString(".");
        t.FieldByName("NHORAS")->SetAsString("3");
        t.Post();
    }
    ASSERT_EQ(marco->TablaActual(), &t);
    emit Componente<RejillaDatos>(*marco, "DBGridAsigDepart")->CeldaCambiada(QModelIndex());
    EXPECT_EQ(t.FieldByName("ASIG")->AsString(), "-");
    // 3 hours fill sessions as 111.
    EXPECT_EQ(t.FieldByName("SESI")->AsString(), "111");
    // Unlike the subjects-of-teachers grid, this grid leaves the line in edit state.
    EXPECT_EQ(t.State(), dsEdit);
    // CargaMasiva is back to 0 once the guard's block ends.
    EXPECT_EQ(dm->CargaMasiva, 0);
    t.Cancel();
}

// --- Lookups -------------------------------------------------------------------------------------

TEST_F(Viva, ElLookupDeGruposPrestadoALaCeldaEscribeGrupnAlSalir)
{
    Crear(PaginaDatos::Asig);
    RejillaDatos *r = Componente<RejillaDatos>(*marco, "DBGridAsig");
    TTabla &t = dm->TablaAsig;
    // Cell of the GRUP column on the first row; edit opens its editor.
    const QModelIndex celda = r->model()->index(0, t.FieldByName("GRUP")->Index());
    r->setCurrentIndex(celda);
    r->edit(celda);
    QApplication::processEvents();
    CombinacionBusqueda *c = Componente<CombinacionBusqueda>(*marco, "wwDBLookupComboDlgGrupos");
    // The frame's own group lookup serves as the cell's editor, placed inside the grid's viewport.
    ASSERT_EQ(c->parentWidget(), r->viewport()) << "the named lookup is lent to the cell";
    EXPECT_EQ(c->Titulo(), QStringLiteral("Lista de grupos"));
    // Commit and close are emitted as the delegate would when the user leaves the cell.
    c->setEditText(QStringLiteral("1B"));
    emit r->itemDelegate()->commitData(c);
    emit r->itemDelegate()->closeEditor(c, QAbstractItemDelegate::NoHint);
    QApplication::processEvents();
    EXPECT_EQ(t.FieldByName("GRUP")->AsString(), "1B");
    // Group 1B is number 2.
    EXPECT_EQ(t.FieldByName("GRUPN")->AsInteger(), 2);
}

TEST_F(Viva, ElProfesorDeAsignaturasDeProfesoresEditaLaCasillaDeSuColumna)
{
    Crear(PaginaDatos::AsigProf);
    RejillaDatos *r = Componente<RejillaDatos>(*marco, "DBGridAsigDeProf");
    TTabla &t = dm->TablaAsigProf;
    // For each teacher column, entering the lookup makes it edit that column's field.
    for (const char *campo : {"PR3", "PR10", "PR1"}) {
        r->setCurrentIndex(r->model()->index(0, t.FieldByName(campo)->Index()));
        // The handler reads the grid's current column.
        AsigProf(*marco).wwDBLookupComboDlgProfes2Enter();
        EXPECT_EQ(AsigProf(*marco).CampoLookupProfes(), campo);
    }
    // Another column leaves the slot as it was.
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("NGR4")->Index()));
    AsigProf(*marco).wwDBLookupComboDlgProfes2Enter();
    // A column that is no teacher slot leaves the field set last, PR1.
    EXPECT_EQ(AsigProf(*marco).CampoLookupProfes(), "PR1");
}

TEST_F(Viva, ElNumeroDelGrupoSaleDelTextoDeLaLinea)
{
    Crear(PaginaDatos::Asig);
    TTabla &t = dm->TablaAsig;
    Ir(t, "ID", "0");
    // The lookup table rests on 1A while the line's group is typed by hand as 1B.
    dm->TablaGrupList.Open();
    dm->TablaGrupList.SetIndexName("ABREV");
    ASSERT_TRUE(dm->TablaGrupList.FindKey({"1A"}));
    // The line's group is typed as 1B while the lookup table rests on 1A.
    Escribir(t, "GRUP", "1B");
    t.Post();
    marco->wwDBLookupComboDlgGruposExit();
    // The number comes from the line's text, 1B is 2, not from where the lookup table rests.
    EXPECT_EQ(t.FieldByName("GRUPN")->AsInteger(), 2);
    // Each case types a value, posts it, runs that lookup's exit handler and expects the number
    // field: unknown 9Z and AU* give NINGUNO, EVA and GIM give 3.
    const struct {
        const char *campo, *valor, *numero;
        void (TMarcoDatos::*salida)();
        int esperado;
    } casos[] = {{"GRUP", "9Z", "GRUPN", &TMarcoDatos::wwDBLookupComboDlgGruposExit, NINGUNO},
                 {"PROF", "EVA", "PROFN", &TMarcoDatos::wwDBLookupComboDlgProfesExit, 3},
                 {"AULA", "AU*", "AULAN", &TMarcoDatos::wwDBLookupComboDlgAulasExit, NINGUNO},
                 {"AULA", "GIM", "AULAN", &TMarcoDatos::wwDBLookupComboDlgAulasExit, 3}};
    for (const auto &c : casos) {
        Escribir(t, c.campo, c.valor);
        t.Post();
        (marco.get()->*c.salida)();
        EXPECT_EQ(t.FieldByName(c.numero)->AsInteger(), c.esperado) << c.valor;
    }
}

TEST_F(Viva, QuitarLaMarcaDeActividadDeUnNombreUsadoLaDevuelveConUnMensaje)
{
    LineasAsig[0].IdActiv = EF;
    std::strcpy(LineasAsig[0].ACTIV, "EF");
    LineasAsig[1].IdActiv = EF;
    NomAsigs[EF].ACTIV = 1;
    NomAsigs[LEN].ACTIV = 1;
    Crear();
    TTabla &n = dm->TablaNomAsg;
    Ir(n, "ABREV", "EF");
    // Unchecking EF, which lines use, puts the mark back to 1 and shows one question.
    Escribir(n, "ACTIV", "0");
    EXPECT_EQ(n.FieldByName("ACTIV")->AsInteger(), 1);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Actividad usada, no se puede desactivar");
    n.Post();
    Ir(n, "ABREV", "LEN");
    // LEN is no line's activity, so unchecking it is accepted with no new question and reaches
    // NomAsigs once posted.
    Escribir(n, "ACTIV", "0");
    EXPECT_EQ(n.FieldByName("ACTIV")->AsInteger(), 0);
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
    n.Post();
    EXPECT_EQ(NomAsigs[LEN].ACTIV, 0);
}

// The subject catalogue beside the data: MAT and LEN for ESO 1, FIS for ESO 2.
class Catalogo : public Viva {
protected:
    // Creates DTEMP/MatIB.dbf in the temporary folder with four character fields and three
    // subjects, then closes it.
    void SetUp() override
    {
        Viva::SetUp();
        const std::string dtemp = carpeta / "DTEMP";
        fs::create_directory(dtemp);
        TTabla m;
        m.SetDatabaseName(dtemp);
        m.SetTableName("MatIB.dbf");
        m.FieldDefs = {{"ABREV", 'C', 4}, {"NOMBRE", 'C', 40}, {"NIVEL", 'C', 5}, {"CURSO", 'C', 3}};
        m.CreateTable();
        m.Open();
        for (const auto &f : {std::vector<std::string>{"MAT", "Mates", "ESO", "1"}, {"LEN", "Lengua", "ESO", "1"},
                              {"FIS", "F\xEDsica", "ESO", "2"}}) {
            m.Append();
            for (int i = 0; i < 4; ++i) m.Fields(i)->SetAsString(f[static_cast<std::size_t>(i)]);
            m.Post();
        }
        m.Close();
        // EF is marked as an activity, so the activities list holds one name.
        NomAsigs[EF].ACTIV = 1;
    }
    // Abbreviations a lookup list offers, in its current order.
    std::vector<std::string> Ofrecidos(TTabla *lista) { return Columna(*lista, "ABREV"); }
};

TEST_F(Catalogo, LaAsignaturaOfreceElCatalogoDelNivelYCursoDeLaLinea)
{
    Crear(PaginaDatos::Asig);
    ASSERT_NE(TablaMatIB, nullptr);
    TTabla &t = dm->TablaAsig;
    Ir(t, "ID", "0");   // group 1A: ESO 1
    // Entering the subject lookup chooses its list from the current line's group, and through it
    // the level and course.
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Edicion(*marco).ListaNomAsg(false), TablaMatIB.get());
    EXPECT_EQ(Ofrecidos(TablaMatIB.get()), (std::vector<std::string>{"LEN", "MAT"}));
    // A group not in grup.DBF: only activities.
    Escribir(t, "GRUP", "9Z");
    t.Post();
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Edicion(*marco).ListaNomAsg(false), &dm->TablaNomAsgList);
    EXPECT_EQ(Ofrecidos(&dm->TablaNomAsgList), std::vector<std::string>{"EF"});
    // The subjects-of-teachers page takes its line's own level and course.
    marco->IrAPagina(PaginaDatos::AsigProf);
    TTabla &a = dm->TablaAsigProf;
    // The subjects-of-teachers line is set to course 2, which offers FIS alone.
    Escribir(a, "CURSO", "2");
    a.Post();
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Ofrecidos(TablaMatIB.get()), std::vector<std::string>{"FIS"});
    // The connections page takes no group: only activities.
    marco->IrAPagina(PaginaDatos::Conex);
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Edicion(*marco).ListaNomAsg(false), &dm->TablaNomAsgList);
    EXPECT_EQ(Ofrecidos(&dm->TablaNomAsgList), std::vector<std::string>{"EF"});
    // An empty catalogue offers every name again.
    TablaMatIB->SetFiltered(false);
    TablaMatIB->First();
    while (!TablaMatIB->IsEmpty()) TablaMatIB->Delete();
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Edicion(*marco).ListaNomAsg(false), &dm->TablaNomAsgList);
    // All four of the school's names are offered.
    EXPECT_EQ(Ofrecidos(&dm->TablaNomAsgList).size(), 4u);
}

TEST_F(Viva, ElLookupDeActividadesSoloOfreceActividades)
{
    NomAsigs[EF].ACTIV = 1;
    Crear(PaginaDatos::Asig);
    // The activities lookup filters the names list down to EF.
    marco->wwDBLookupComboDlgNomActivEnter();
    EXPECT_EQ(Columna(dm->TablaNomAsgList, "ABREV"), std::vector<std::string>{"EF"});
    // Without a catalogue the subject lookup lifts the filter and offers every name.
    marco->wwDBLookupComboDlgNomAsgEnter();
    EXPECT_EQ(Columna(dm->TablaNomAsgList, "ABREV").size(), 4u);
}

// --- Add from templates --------------------------------------------------------------------------

// A dialog that runs a script instead of waiting for the user, and answers Cancel.
class DialogoGuionado : public QDialog {
public:
    // Runs its script inside exec, with no event loop, and always returns Rejected, as a Cancel
    // would.
    DialogoGuionado(QWidget *padre, std::function<void()> guion) : QDialog(padre), guion_(std::move(guion)) {}
    int exec() override
    {
        guion_();
        return Rejected;
    }

private:
    std::function<void()> guion_;
};

class FabricaGuionada : public Instalada<FabricaDialogosAnadir> {
public:
    // Records which dialog was asked for, then hands back a scripted dialog built under the given
    // owner.
    QDialog *CrearDialogoAnadir(DialogoAnadir cual, QWidget *owner) override
    {
        pedidos.push_back(cual);
        return new DialogoGuionado(owner, guion);
    }
    std::function<void()> guion;
    std::vector<DialogoAnadir> pedidos;
};

TEST_F(Viva, SinFabricaLosBotonesDeAnadirEstanDesactivados)
{
    Crear(PaginaDatos::Profes);
    // Without a factory installed, none of the three add buttons can be pressed.
    for (const char *boton : {"BAnadirProfes", "BAnadirAulas", "BAnadirGrupo"})
        EXPECT_FALSE(Componente<QPushButton>(*marco, boton)->isEnabled()) << boton;
}

TEST_F(Viva, AnadirProfesoresGuardaAntesYDespuesYAulasSoloDespues)
{
    FabricaGuionada fabrica;
    VentanaFalsa ventana;
    Crear(PaginaDatos::Profes);
    ResetBanderas();
    // A row changed behind the live stores: only a whole store brings it into the array.
    const auto cambiarSinGuardar = [&](TTabla &t, const char *abrev, const char *nombre) {
        GuardaBandera carga(&dm->CargaMasiva, 1);
        Ir(t, "ABREV", abrev);
        Escribir(t, "NOMBRE", nombre);
        t.Post();
    };
    cambiarSinGuardar(dm->TablaProf, "EVA", "Eva antes");
    std::string visto;
    // The dialog records what the array held when it opened, then changes the table again behind
    // the stores.
    fabrica.guion = [&] {
        visto = Profes[EVA].NOMBRE;
        cambiarSinGuardar(dm->TablaProf, "EVA", "Eva en el dialogo");
    };
    ventana.traducidas = 0;
    Componente<QPushButton>(*marco, "BAnadirProfes")->click();
    // The array already held the first change when the dialog opened, so the data were stored
    // before it.
    EXPECT_EQ(visto, "Eva antes");
    // The change made inside the dialog reached the array, so the data were stored after it too.
    EXPECT_STREQ(Profes[EVA].NOMBRE, "Eva en el dialogo");
    // All three flags are raised, each to 1.
    EXPECT_EQ(DatosModificados + SesionesModificadas + DatosSinComprobar, 3);
    // The fake window's traducidas count goes to 1.
    EXPECT_EQ(ventana.traducidas, 1);

    dm->TablaAula.Open();
    cambiarSinGuardar(dm->TablaAula, "GIM", "Gimnasio antes");
    fabrica.guion = [&] { visto = Aulas[GIM].NOMBRE; };
    Componente<QPushButton>(*marco, "BAnadirAulas")->click();
    // For rooms, the change made before the click had not reached the array when the dialog
    // opened; it did after.
    EXPECT_NE(visto, "Gimnasio antes");
    EXPECT_STREQ(Aulas[GIM].NOMBRE, "Gimnasio antes");
    // The factory was asked for the teachers dialog, then the rooms dialog.
    EXPECT_EQ(fabrica.pedidos, (std::vector<DialogoAnadir>{DialogoAnadir::Profes, DialogoAnadir::Aulas}));
}

TEST_F(Viva, AnadirUnGrupoGuardaNombresLineasYGruposEnEseOrden)
{
    FabricaGuionada fabrica;
    Crear(PaginaDatos::Grupos);
    // The dialog copies a name and a line of it from a template, with the stores held back.
    fabrica.guion = [&] {
        GuardaBandera carga(&dm->CargaMasiva, 1);
        TTabla &n = dm->TablaNomAsg;
        n.Open();
        n.Append();
        n.FieldByName("ABREV")->SetAsString("FIL");
        n.FieldByName("NOMBRE")->SetAsString("Filosof\xED" "a");
        // The new name and the new line take the next free indices.
        n.FieldByName("ID")->SetAsInteger(NumNomAsig);
        n.Post();
        TTabla &a = dm->TablaAsig;
        a.Open();
        a.Append();
        a.FieldByName("ASIG")->SetAsString("FIL");
        a.FieldByName("GRUP")->SetAsString("1A");
        a.FieldByName("NHORAS")->SetAsString("3");
        a.FieldByName("ID")->SetAsInteger(NumLineasAsig);
        a.Post();
    };
    // Counts before the click, to check one name and one line were added.
    const int nombres = NumNomAsig, lineas = NumLineasAsig;
    Componente<QPushButton>(*marco, "BAnadirGrupo")->click();
    ASSERT_EQ(NumNomAsig, nombres + 1);
    ASSERT_EQ(NumLineasAsig, lineas + 1);
    // The line found its subject: the names were stored before the lines.
    EXPECT_EQ(LineasAsig[lineas].IdNomAsig, nombres);
    // The sessions table ends up ordered on the N index.
    EXPECT_EQ(dm->TablaAsig.IndexName(), "N");
    EXPECT_EQ(SesionesModificadas, 1);
}

} // namespace

namespace {

// Lines typed one after another at the end of the sessions grid, as a user does: Down on the
// last row appends one, its cells are typed through the grid's editors. The rules that run as
// the cursor moves never report a table error.
TEST_F(Viva, LineasTecleadasAlFinalNoMuestranErrores)
{
    Crear(PaginaDatos::Asig);
    RejillaDatos *r = Componente<RejillaDatos>(*marco, "DBGridAsig");
    TTabla &t = dm->TablaAsig;
    const int lineas = NumLineasAsig;
    // Moves to the field's column on the current row, opens its editor, types the text and leaves
    // with Tab.
    const auto teclear = [&](const char *campo, const char *texto) {
        r->setCurrentIndex(r->model()->index(r->currentIndex().row(), t.FieldByName(campo)->Index()));
        r->edit(r->currentIndex());
        QApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        // The focused widget must be an editor inside the grid, or the keys would go elsewhere.
        ASSERT_TRUE(editor && r->isAncestorOf(editor)) << campo;
        QTest::keyClicks(editor, QString::fromLatin1(texto));
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
    };
    r->activateWindow();
    r->setFocus();
    for (const char *asig : {"MAT", "LEN", "ING"}) {
        const int filas = r->model()->rowCount();
        // Down on the last row appends a row, so the grid grows by one.
        r->setCurrentIndex(r->model()->index(filas - 1, t.FieldByName("ASIG")->Index()));
        QTest::keyClick(r, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(r->model()->rowCount(), filas + 1);
        teclear("ASIG", asig);
        teclear("NHORAS", "2");
    }
    // Moving back to the first row makes the rules run on the last line typed.
    r->setCurrentIndex(r->model()->index(0, t.FieldByName("ASIG")->Index()));
    QApplication::processEvents();
    std::vector<std::string> mostrados;
    for (const MensajesGuionados::Pregunta &p : mensajes.preguntas) mostrados.push_back(p.texto);
    // No question or error was shown at any step.
    EXPECT_EQ(mostrados, std::vector<std::string>{});
    // All three lines reached the array.
    EXPECT_EQ(NumLineasAsig, lineas + 3);
}

} // namespace
