// The edit pipeline over the data module's real working tables, without a window: a value typed
// in runs its table's steps once (its own notice does not run them again), what else changes a
// table runs them through the data source's notice, and bulk work, checks, new-record handlers and
// the solution frame's own repositioning hold them back as before.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "datos/tuberiaedicion.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/serviciosmarco.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace escuela;

namespace {

// The frame's side, recorded. The steps of a session-lines table ask for the page once per run.
class VistaFalsa : public VistaEdicion {
public:
    PaginaEdicion PaginaEnEdicion() override
    {
        ++pasos;
        return pagina;
    }
    void SeguirEnSolucion(const char *, const std::string &abrev) override { seguidos.push_back(abrev); }
    void OtroRegistro(TipoRecurso) override { ++otrosRegistros; }
    void RegistroGuardado() override {}
    void NombreTratado() override { ++nombres; }
    void LineaGuardada() override { ++lineas; }
    void Ocupado(bool) override {}
    void OtraConexion() override { ++conexiones; }
    void SinDepartamento() override { ++sinDepartamento; }
    void CeldaDeLinea() override { ++celdas; }
    void LineaDepartCambiada() override { ++departs; }

    void Olvidar()
    {
        seguidos.clear();
        otrosRegistros = nombres = lineas = conexiones = sinDepartamento = celdas = departs = pasos = 0;
    }

    PaginaEdicion pagina;
    std::vector<std::string> seguidos;
    int otrosRegistros = 0, nombres = 0, lineas = 0, conexiones = 0, sinDepartamento = 0, celdas = 0, departs = 0,
        pasos = 0;
};

class Tuberia : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        anterior_ = fs::current_path();
        fs::current_path(carpeta_.Ruta());
        dm_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        CrearEscuela();
        for (auto cargar : {CargarTablaNomAsg, CargarTablaProf, CargarTablaGrup, CargarTablaAula, CargarTablaAsig,
                            CargarTablaAsigProf})
            cargar();
        dm_->TablaAsigEstruct.Open();
        tuberia_ = std::make_unique<TuberiaEdicion>(*dm_, vista_);
        // The data sources, as the frame links them.
        for (TTabla *t : {&dm_->TablaNomAsg, &dm_->TablaProf, &dm_->TablaAsig, &dm_->TablaAsigEstruct,
                          &dm_->TablaAsigProf}) {
            fuentes_.push_back(std::make_unique<FuenteDatos>());
            fuentes_.back()->Enlazar(t, [this, t](TCampo *c) { tuberia_->Aviso(*t, c); });
        }
        Sincronizar = 1;
        DatosModificados = 0;
    }
    void TearDown() override
    {
        fuentes_.clear();
        tuberia_.reset();
        dm_.reset();
        fs::current_path(anterior_);
    }

    // The row of slot `id`, put in edit; the notices of the move and the edit are forgotten.
    void EditarFila(TTabla &t, int id)
    {
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(campo::ID)->AsInteger() == id) break;
        ASSERT_FALSE(t.Eof()) << id;
        ASSERT_TRUE(t.Edit());
        vista_.Olvidar();
        DatosModificados = 0;
    }
    void Teclear(TTabla &t, const char *campo, const std::string &valor)
    {
        tuberia_->Escribir(t, *t.FieldByName(campo), valor);
    }

    // One field of the rows `t` shows, in its order.
    static std::vector<std::string> Textos(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        for (t.First(); !t.Eof(); t.Next()) v.push_back(t.FieldByName(campo)->AsString());
        return v;
    }

    void PaginaProfes()
    {
        vista_.pagina = {&dm_->TablaAsigEstruct, &dm_->TablaProf, Profes, &dm_->TablaAsigEstruct, false, true};
    }
    void PaginaSesiones() { vista_.pagina = {&dm_->TablaAsig, nullptr, nullptr, &dm_->TablaAsig}; }

    CarpetaTemporal carpeta_;
    fs::path anterior_;
    std::unique_ptr<TDataMod> dm_;
    VistaFalsa vista_;
    std::unique_ptr<TuberiaEdicion> tuberia_;
    std::vector<std::unique_ptr<FuenteDatos>> fuentes_;
};

// --- One run per edit ------------------------------------------------------------------------------

TEST_F(Tuberia, UnProfesorTecleadoSeGuardaYSeSigueUnaSolaVez)
{
    PaginaProfes();
    EditarFila(dm_->TablaProf, LUIS);
    Teclear(dm_->TablaProf, campo::ABREV, "LUZ");
    EXPECT_EQ(vista_.seguidos, std::vector<std::string>{"LUZ"});
    EXPECT_STREQ(Profes[LUIS].ABREV, "LUZ");
    for (int l : {2, 3, 6}) EXPECT_STREQ(LineasAsig[l].PROF, "LUZ") << l;
    EXPECT_EQ(DatosModificados, 1);
    // The page shows the teacher's lines, reloaded with the new abbreviation.
    EXPECT_EQ(Textos(dm_->TablaAsigEstruct, campo::PROF), (std::vector<std::string>{"LUZ", "LUZ", "LUZ"}));
}

TEST_F(Tuberia, CadaTablaTecleadaCorreSusPasosUnaVez)
{
    const struct {
        const char *nombre;
        TTabla *tabla;
        int id;
        const char *campo, *valor;
        const char *enArray;               // where the value is stored
        int VistaFalsa::*aviso;            // what the frame is told, once
    } casos[] = {
        {"session line", &dm_->TablaAsig, 2, campo::NHORAS, "5", LineasAsig[2].NHORAS, &VistaFalsa::lineas},
        {"subjects of teachers", &dm_->TablaAsigProf, 0, campo::NIVEL, "BACH", AsigProfs[0].NIVEL,
         &VistaFalsa::lineas},
        {"subject name", &dm_->TablaNomAsg, LEN, campo::ABREV, "LEX", NomAsigs[LEN].ABREV, &VistaFalsa::nombres}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        vista_.pagina = {c.tabla, nullptr, nullptr, c.tabla};
        EditarFila(*c.tabla, c.id);
        Teclear(*c.tabla, c.campo, c.valor);
        EXPECT_STREQ(c.enArray, c.valor);
        EXPECT_EQ(vista_.*c.aviso, 1);
        c.tabla->Post();
    }
    // The subject's new abbreviation reached the lines that name it.
    EXPECT_STREQ(LineasAsig[2].ASIG, "LEX");
}

// What the user did not type (a field written by code) still runs the steps, through the notice.
TEST_F(Tuberia, UnCampoEscritoPorCodigoCorreLosPasosPorElAviso)
{
    PaginaSesiones();
    EditarFila(dm_->TablaAsig, 1);
    dm_->TablaAsig.FieldByName(campo::NHORAS)->SetAsString("6");
    EXPECT_STREQ(LineasAsig[1].NHORAS, "6");
    EXPECT_EQ(vista_.lineas, 1);
}

// The placeholder rule writes "-" down the pipeline and posts: the line is stored once.
TEST_F(Tuberia, LaReglaDelMarcadorGuardaLaLineaUnaVez)
{
    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    EditarFila(t, 4);
    {
        GuardaBandera carga(&dm_->CargaMasiva, 1);
        t.FieldByName(campo::ASIG)->SetAsString(".");
        t.Post();
    }
    vista_.Olvidar();
    EXPECT_TRUE(tuberia_->ReglaMarcador(t));
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(campo::ASIG)->AsString(), "-");
    EXPECT_STREQ(LineasAsig[4].ASIG, "-");
    EXPECT_EQ(vista_.lineas, 1);
    EXPECT_FALSE(tuberia_->ReglaMarcador(t));
}

// A cell moved on a grid completes its line only while the grid's table is the page's current
// one and no bulk change runs; the sessions page's editor hears of the cell.
TEST_F(Tuberia, LasReglasDeCeldaSoloEnLaTablaDeLaPagina)
{
    const struct {
        const char *que;
        bool pagina, carga;
        const char *asig;
        int celdas;
    } casos[] = {{"the page's table", true, false, "-", 1},
                 {"another page's table", false, false, ".", 0},
                 {"during a bulk change", true, true, ".", 0}};
    TTabla &t = dm_->TablaAsig;
    for (const auto &c : casos) {
        vista_.pagina = {c.pagina ? &t : &dm_->TablaAsigProf, nullptr, nullptr, c.pagina ? &t : nullptr};
        EditarFila(t, 4);
        {
            GuardaBandera carga(&dm_->CargaMasiva, 1);
            t.FieldByName(campo::ASIG)->SetAsString(".");
            t.Post();
        }
        vista_.Olvidar();
        {
            GuardaBandera carga(&dm_->CargaMasiva, c.carga ? 1 : 0);
            tuberia_->CeldaCambiada(t);
        }
        EXPECT_EQ(t.FieldByName(campo::ASIG)->AsString(), c.asig) << c.que;
        EXPECT_EQ(vista_.celdas, c.celdas) << c.que;
    }
}

// A line with hours and no split takes the default split when its cell moves.
TEST_F(Tuberia, UnaLineaSinDivisionTomaLaDeSusHoras)
{
    TTabla &e = dm_->TablaAsigEstruct;
    vista_.pagina = {&e, nullptr, nullptr, &e};
    EditarFila(e, 2);
    {
        GuardaBandera carga(&dm_->CargaMasiva, 1);
        e.FieldByName(campo::NHORAS)->SetAsString("3");
        e.FieldByName(campo::SESI)->SetAsString("");
        e.Post();
    }
    tuberia_->CeldaCambiada(e);
    EXPECT_EQ(e.FieldByName(campo::SESI)->AsString(), "111");
    EXPECT_EQ(e.State(), dsBrowse);
    EXPECT_STREQ(LineasAsig[2].SESI, "111");
}

// The number of a line's group, teacher or room follows the abbreviation the line holds, and is
// posted without storing the line again.
TEST_F(Tuberia, ElNumeroDelRecursoElegidoSaleDeSuAbreviatura)
{
    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    EditarFila(t, 0);
    {
        GuardaBandera carga(&dm_->CargaMasiva, 1);
        t.FieldByName(campo::PROF)->SetAsString(Profes[2].ABREV);
        t.FieldByName(campo::PROFN)->SetAsInteger(NINGUNO);
        t.Post();
    }
    vista_.Olvidar();
    tuberia_->RecursoElegido(TipoRecurso::Prof);
    EXPECT_EQ(t.FieldByName(campo::PROFN)->AsInteger(), Profes[2].N);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(vista_.lineas, 0);
    EXPECT_EQ(dm_->CargaMasiva, 0);
    // Another page's current table is left alone.
    vista_.pagina = {&dm_->TablaAsigProf, nullptr, nullptr, &dm_->TablaAsigProf};
    t.Edit();
    t.FieldByName(campo::PROFN)->SetAsInteger(NINGUNO);
    t.Post();
    tuberia_->RecursoElegido(TipoRecurso::Prof);
    EXPECT_EQ(t.FieldByName(campo::PROFN)->AsInteger(), NINGUNO);
}

// Escape: the arrays go back to the row as it stands after the cancel; a new row gives its slot
// back.
TEST_F(Tuberia, CancelarDevuelveLosArraysComoEstaban)
{
    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    EditarFila(t, 2);
    Teclear(t, campo::NHORAS, "7");
    ASSERT_STREQ(LineasAsig[2].NHORAS, "7");
    tuberia_->Cancelar(t, [&] { t.Cancel(); });
    EXPECT_STREQ(LineasAsig[2].NHORAS, "3");
    EXPECT_EQ(t.FieldByName(campo::NHORAS)->AsString(), "3");

    const int lineas = NumLineasAsig;
    t.SetIndexName(campo::N);   // the new line is added in place, not posted by a change of order
    t.Append();
    ASSERT_EQ(t.State(), dsInsert);
    const int id = t.FieldByName(campo::ID)->AsInteger();
    Teclear(t, campo::NHORAS, "2");
    ASSERT_EQ(LineasAsig[id].ID, id);
    tuberia_->Cancelar(t, [&] { t.Cancel(); });
    EXPECT_EQ(LineasAsig[id].ID, NINGUNO);
    EXPECT_EQ(NumLineasAsig, lineas);
}

// Before a teacher is posted: no department becomes "-", and the departments table learns each
// department it lacks.
TEST_F(Tuberia, AntesDePostearElProfesorTieneUnDepartamentoRegistrado)
{
    PaginaProfes();
    TTabla &p = dm_->TablaProf;
    EditarFila(p, EVA);
    Teclear(p, campo::DEPART, "  ");
    tuberia_->DataSourcesUpdateData();
    EXPECT_EQ(p.FieldByName(campo::DEPART)->AsString(), "-");
    EXPECT_EQ(vista_.sinDepartamento, 1);
    p.Post();
    EditarFila(p, ANA);
    Teclear(p, campo::DEPART, "IDIOMAS");
    tuberia_->DataSourcesUpdateData();
    EXPECT_EQ(vista_.sinDepartamento, 0);
    p.Post();
    std::vector<std::string> departamentos = Textos(dm_->TablaDepart, campo::DEP);
    std::sort(departamentos.begin(), departamentos.end());
    EXPECT_EQ(departamentos, (std::vector<std::string>{"-", "IDIOMAS"}));
}

// A move the user makes posts the row left and lands on another: the steps run once, on the row
// landed on, however many notices the post and the move give; a bulk change still holds them.
TEST_F(Tuberia, UnMovimientoDelUsuarioCorreLosPasosUnaVez)
{
    PaginaProfes();
    TTabla &p = dm_->TablaProf;
    EditarFila(p, ANA);
    Teclear(p, campo::NOMBRE, "Ana Ruiz Gil");
    vista_.Olvidar();
    EXPECT_TRUE(tuberia_->Mover(p, [&] {
        p.Next();
        return true;
    }));
    EXPECT_EQ(p.State(), dsBrowse);
    EXPECT_STREQ(Profes[ANA].NOMBRE, "Ana Ruiz Gil");
    const std::string abrev = p.FieldByName(campo::ABREV)->AsString();
    ASSERT_NE(abrev, "ANA");
    EXPECT_EQ(vista_.seguidos, std::vector<std::string>{abrev});
    EXPECT_EQ(vista_.otrosRegistros, 1);
    // The page shows the lines of the teacher landed on.
    const std::vector<std::string> lineas = Textos(dm_->TablaAsigEstruct, campo::PROF);
    EXPECT_FALSE(lineas.empty());
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), abrev), static_cast<long>(lineas.size()));

    vista_.Olvidar();
    {
        GuardaBandera carga(&dm_->CargaMasiva, 1);
        tuberia_->Mover(p, [&] {
            p.Prior();
            return true;
        });
    }
    EXPECT_EQ(p.FieldByName(campo::ABREV)->AsString(), "ANA");
    EXPECT_TRUE(vista_.seguidos.empty());
    EXPECT_EQ(vista_.otrosRegistros, 0);
}

// A new row the user opens (a navigator's insert, Down past a grid's last row): the notices of
// the new-record handler's values, of the row left and of the new view wait, and the steps run
// once after it. A teacher the handler stores becomes the page's record: the page shows its
// lines (none), not those of the teacher left. A new line is stored nowhere until typed in.
TEST_F(Tuberia, UnaFilaAbiertaPorElUsuarioCorreLosPasosUnaVez)
{
    PaginaProfes();
    TTabla &p = dm_->TablaProf;
    EditarFila(p, ANA);
    ASSERT_FALSE(Textos(dm_->TablaAsigEstruct, campo::PROF).empty());
    vista_.Olvidar();
    EXPECT_TRUE(tuberia_->Abrir(p, [&] { return p.Insert(); }));
    const std::string nuevo = p.FieldByName(campo::ABREV)->AsString();
    ASSERT_NE(nuevo, "ANA");
    EXPECT_EQ(vista_.seguidos, std::vector<std::string>{nuevo});
    EXPECT_EQ(vista_.otrosRegistros, 1);
    EXPECT_TRUE(Textos(dm_->TablaAsigEstruct, campo::PROF).empty());

    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    t.SetIndexName(campo::N);   // the new line is added in place, not posted by a change of order
    const int lineas = NumLineasAsig;
    EditarFila(t, 2);
    Teclear(t, campo::NHORAS, "5");
    vista_.Olvidar();
    DatosModificados = 0;
    EXPECT_TRUE(tuberia_->Abrir(t, [&] { return t.Append(); }));
    // The steps run once; the page is asked once more, for the order the line left goes to.
    EXPECT_EQ(vista_.pasos, 2);
    ASSERT_EQ(t.State(), dsInsert);
    EXPECT_EQ(t.FieldByName(campo::ASIG)->AsString(), ".");
    const int id = t.FieldByName(campo::ID)->AsInteger();
    EXPECT_EQ(LineasAsig[id].ID, NINGUNO);
    EXPECT_EQ(NumLineasAsig, lineas);
    EXPECT_EQ(vista_.lineas, 0);
    // The line left kept what was typed in it; the new one is stored once typed in.
    EXPECT_STREQ(LineasAsig[2].NHORAS, "5");
    Teclear(t, campo::NHORAS, "1");
    EXPECT_EQ(LineasAsig[id].ID, id);
    EXPECT_STREQ(LineasAsig[id].ASIG, ".");
    EXPECT_EQ(NumLineasAsig, lineas + 1);
}

// The frame's insert-line command: a line numbered as the current one, posted and stored once,
// the table in N order. A full array leaves no line and stores nothing.
TEST_F(Tuberia, InsertarLineaLaNumeraYLaGuardaUnaVez)
{
    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    t.SetIndexName(campo::ID);
    EditarFila(t, 3);
    t.Cancel();
    const int n = t.FieldByName(campo::N)->AsInteger(), lineas = NumLineasAsig;
    vista_.Olvidar();
    ASSERT_TRUE(tuberia_->InsertarLinea(t));
    EXPECT_EQ(vista_.pasos, 1);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.IndexName(), campo::N);
    const int id = t.FieldByName(campo::ID)->AsInteger();
    EXPECT_EQ(t.FieldByName(campo::N)->AsInteger(), n);
    EXPECT_EQ(LineasAsig[id].ID, id);
    EXPECT_STREQ(LineasAsig[id].ASIG, ".");
    EXPECT_EQ(NumLineasAsig, lineas + 1);
    EXPECT_EQ(DatosModificados, 1);

    for (int s = 0; s < MaxLineasAsig; ++s)
        if (LineasAsig[s].ID == NINGUNO) LineasAsig[s].ID = s;
    const int filas = t.RecordCount();
    vista_.Olvidar();
    EXPECT_FALSE(tuberia_->InsertarLinea(t));
    EXPECT_EQ(t.RecordCount(), filas);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(vista_.pasos, 1);
}

// A row the user deletes: the steps run once, on the record the cursor lands on.
TEST_F(Tuberia, UnaFilaQuitadaCorreLosPasosUnaVezEnLaQueQueda)
{
    PaginaProfes();
    TTabla &p = dm_->TablaProf;
    EditarFila(p, LUIS);
    Teclear(p, campo::NOMBRE, "Luis Sanz");
    vista_.Olvidar();
    const int filas = p.RecordCount();
    EXPECT_TRUE(tuberia_->Quitar(p, [&] { return p.Delete(); }));
    EXPECT_EQ(p.RecordCount(), filas - 1);
    EXPECT_EQ(vista_.otrosRegistros, 1);
    const std::string queda = p.FieldByName(campo::ABREV)->AsString();
    ASSERT_NE(queda, "LUIS");
    EXPECT_EQ(vista_.seguidos, std::vector<std::string>{queda});
    const std::vector<std::string> lineas = Textos(dm_->TablaAsigEstruct, campo::PROF);
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), queda), static_cast<long>(lineas.size()));
}

// Escape on a new line: the cancel's notices wait, the steps run once after it, and the line's
// slot is given back.
TEST_F(Tuberia, CancelarUnaLineaNuevaCorreLosPasosUnaVez)
{
    PaginaSesiones();
    TTabla &t = dm_->TablaAsig;
    t.SetIndexName(campo::N);
    const int lineas = NumLineasAsig;
    ASSERT_TRUE(tuberia_->Abrir(t, [&] { return t.Append(); }));
    const int id = t.FieldByName(campo::ID)->AsInteger();
    Teclear(t, campo::NHORAS, "2");
    ASSERT_EQ(LineasAsig[id].ID, id);
    vista_.Olvidar();
    tuberia_->Cancelar(t, [&] { t.Cancel(); });
    EXPECT_EQ(vista_.pasos, 1);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(LineasAsig[id].ID, NINGUNO);
    EXPECT_EQ(NumLineasAsig, lineas);
}

// --- Re-entry ----------------------------------------------------------------------------------------

// Bulk work, a check and a new-record handler under way: the value is written, nothing is stored
// (a line in edit, not being inserted, is stored whatever the new-record handler does).
TEST_F(Tuberia, LasBanderasDelModuloDejanElValorSinGuardar)
{
    const struct {
        const char *nombre;
        int *bandera;
        int valor;
        bool lineaGuardada;
    } casos[] = {{"CargaMasiva", &dm_->CargaMasiva, 1, false},
                 {"EnComprobacion", &dm_->EnComprobacion, 1, false},
                 {"HuecoInsertado", &dm_->HuecoInsertado, 2, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        PaginaProfes();
        EditarFila(dm_->TablaProf, EVA);
        {
            GuardaBandera bandera(c.bandera, c.valor);
            Teclear(dm_->TablaProf, campo::ABREV, "EVO");
        }
        EXPECT_EQ(dm_->TablaProf.FieldByName(campo::ABREV)->AsString(), "EVO");
        EXPECT_STREQ(Profes[EVA].ABREV, "EVA");
        EXPECT_TRUE(vista_.seguidos.empty());
        EXPECT_EQ(DatosModificados, 0);

        PaginaSesiones();
        dm_->TablaProf.Cancel();
        EditarFila(dm_->TablaAsig, 0);
        {
            GuardaBandera bandera(c.bandera, c.valor);
            Teclear(dm_->TablaAsig, campo::NHORAS, "9");
        }
        EXPECT_STREQ(LineasAsig[0].NHORAS, c.lineaGuardada ? "9" : "4");
        EXPECT_EQ(vista_.lineas, 0);   // not the user's edit while the handler runs
        dm_->TablaAsig.Cancel();
        std::strcpy(LineasAsig[0].NHORAS, "4");
    }
}

// While the solution frame repositions itself the page's lines still follow the record (on its
// abbreviation as typed, which no line has yet), but the solution frame is not told back and the
// record is not stored.
TEST_F(Tuberia, EnSincronizacionLasLineasSiguenYNadaMas)
{
    PaginaProfes();
    EditarFila(dm_->TablaProf, ANA);
    {
        GuardaBandera sincronizando(&dm_->EnSincronizacion, 1);
        Teclear(dm_->TablaProf, campo::ABREV, "ANE");
    }
    EXPECT_TRUE(vista_.seguidos.empty());
    EXPECT_STREQ(Profes[ANA].ABREV, "ANA");
    EXPECT_TRUE(Textos(dm_->TablaAsigEstruct, campo::PROF).empty());
}

// Another page's record is never handled: the teachers' steps run on the teachers' page only.
TEST_F(Tuberia, OtraPaginaNoFiltraNiGuardaElRegistro)
{
    PaginaSesiones();
    EditarFila(dm_->TablaProf, ANA);
    Teclear(dm_->TablaProf, campo::ABREV, "ANE");
    EXPECT_TRUE(vista_.seguidos.empty());
    EXPECT_STREQ(Profes[ANA].ABREV, "ANA");
}

} // namespace
