// The generation dialog's logic without its window: creation, the tree files, the reading of the
// parameters, the weight sets and the wizard's presets, the overview's measures.

#include "generacion_comun.h"

#include "motor/arbolcondiciones.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <gtest/gtest.h>

namespace {

// Returns the node of the condition tree found under the given key; the key must be present, since
// the result is dereferenced.
TNodoArbol &Criterio(TControlGenerar &d, const char *clave) { return *BuscarCriterio(d.TreeCondiciones, clave); }

// Opens confgen.DBF in a new table object and counts its records, to see what the dialog left on
// disk after closing.
int FilasConfGen(const std::string &carpeta)
{
    TTabla t;
    t.SetDatabaseName(carpeta);
    t.SetTableName("confgen.DBF");
    t.Open();
    return t.RecordCount();
}

} // namespace

TEST_F(PruebaGeneracion, LaCreacionCargaElArbolDelModoYDejaLaEjecucionLista)
{
    // The simple engine's file lacks "Mostrar Cambios": it tells which file was loaded.
    TArbolNodos simple = ArbolCondicionesReferencia();
    // Dropping entry 5 writes a tree without "Mostrar Cambios", so the later lookup that finds
    // nothing shows this file was the one loaded.
    simple.erase(simple.begin() + 5);
    ASSERT_TRUE(EscribirArchivoNodos(*carpeta / "nodos1.tvw", simple));
    MostrarCambios = 1;
    GenAvanzada = 0;
    UltimaSesion = 41;
    SesionEditada = 7;
    TControlGenerar &d = Dialogo("PonerTodas");
    EXPECT_FALSE(d.CBGenAvanzada);
    EXPECT_FALSE(d.ControlesAvanzados);
    // The tree is 177 high without the advanced controls and 144 high with them.
    EXPECT_EQ(d.AltoArbol, 177);
    EXPECT_EQ(BuscarCriterio(d.TreeCondiciones, "Mostrar Cambios"), nullptr);
    EXPECT_EQ(MostrarCambios, 0);   // unchecking the advanced switch clears it
    EXPECT_TRUE(d.BGenerar && d.BSalir);
    EXPECT_FALSE(d.BParar || d.BSigSes);
    // Creation copies UltimaSesion into both session counters and SesionEditada into
    // CopiaSesionEditada.
    EXPECT_EQ(SesionEnCurso, 41);
    EXPECT_EQ(SesionReanudacion, 41);
    EXPECT_EQ(CopiaSesionEditada, 7);
    EXPECT_TRUE(d.Timer1);
    EXPECT_TRUE(d.TablaConfGen->Active());
    EXPECT_TRUE(mensajes.preguntas.empty());

    // Turning the advanced engine on brings back "Mostrar Cambios", unchecked.
    d.MarcarGenAvanzada(true);
    EXPECT_TRUE(d.ControlesAvanzados);
    EXPECT_EQ(d.AltoArbol, 144);
    ASSERT_NE(BuscarCriterio(d.TreeCondiciones, "Mostrar Cambios"), nullptr);
    EXPECT_EQ(OpcionMarcada(Criterio(d, "Mostrar Cambios")), 0);
}

TEST_F(PruebaGeneracion, SinArchivoDeArbolSeAvisaYSeSigueConElArbolQueHabia)
{
    // With the tree file gone, a warning names it and the dialog keeps its ten-node tree and still
    // starts its timer and clock.
    std::filesystem::remove(*carpeta / "nodos1.tvw");
    GenAvanzada = 0;
    AlterIni = 2;
    TControlGenerar &d = Dialogo("PonerTodas");
    EXPECT_TRUE(mensajes.Pregunto("nodos1.tvw"));
    EXPECT_EQ(d.TreeCondiciones.size(), 10u);
    EXPECT_EQ(OpcionMarcada(Criterio(d, "Alternancia")), 1);
    EXPECT_TRUE(d.Timer1);
    EXPECT_TRUE(d.OvcClockTotal.Corriendo());
}

TEST_F(PruebaGeneracion, LeerParametrosTomaLosControlesYElConjuntoDePesos)
{
    GenAvanzada = 0;
    TControlGenerar &d = Dialogo("PonerTodas");
    d.TrackBarPotencia = 5;
    // A negative session time limit is read as 0.
    d.EdTiempoMaxSesion = -3;
    d.EdTiempoParada = 120;
    // Checking "Mostrar Cambios" also switches on the advanced engine.
    MarcarOpcion(Criterio(d, "Mostrar Cambios"), 1);
    LeerParametrosGen(d);
    EXPECT_EQ(Potencia, 5);
    EXPECT_EQ(TiempoMaxSesion, 0);
    EXPECT_EQ(TiempoParada, 120);
    EXPECT_EQ(MostrarCambios, 1);
    EXPECT_TRUE(d.CBGenAvanzada);   // showing the changes needs the advanced engine
    EXPECT_EQ(GenAvanzada, 1);
    EXPECT_EQ(PesoHuecos, 10);
    EXPECT_EQ(PesoPonder, 10);

    PasadaRepaso = 1;
    // Deleting the only weight set leaves every weight at 0.
    d.TablaConfGen->First();
    d.TablaConfGen->Delete();
    LeerParametrosGen(d);
    EXPECT_EQ(Potencia, 1);
    EXPECT_EQ(PesoHuecos, 0);   // no weight set: every weight 0
    EXPECT_EQ(PesoAlter, 0);
}

TEST_F(PruebaGeneracion, UnPresetAnadeSuConjuntoDePesosUnaSolaVez)
{
    TControlGenerar &d = Dialogo("PonerTodas");
    bool oculto = false;
    // The callback is run by the preset, which is how oculto becomes true.
    TEleccionAsistenteGen e{PresetGen::Media2, false, [&] { oculto = true; }};
    AplicarPresetGen(d, e);
    // Applying the preset twice still adds its weight set only once.
    AplicarPresetGen(d, e);
    EXPECT_TRUE(oculto);
    EXPECT_EQ(PesoHuecos, 100);
    EXPECT_EQ(PesoProhib, 80);
    EXPECT_EQ(PesoPrefer, 50);
    EXPECT_EQ(PesoAlter, 100);
    EXPECT_EQ(PesoPonder, 50);
    EXPECT_EQ(d.TablaConfGen->FieldByName("ALTER")->AsInteger(), 100);
    EXPECT_EQ(d.TablaConfGen->FieldByName("PONDER")->AsInteger(), 50);
    EXPECT_NE(d.TablaConfGen->FieldByName("DESCRIP")->AsString().find("(100,80,50,100,50)"), std::string::npos);
    EXPECT_TRUE(d.CBGenAvanzada);
    EXPECT_EQ(d.TrackBarPotencia, 4);
    EXPECT_EQ(OpcionMarcada(Criterio(d, "M\xEDnimo de sesiones por profesor")), 1);
    // The run reads the set the table stands on.
    LeerParametrosGen(d);
    EXPECT_EQ(PesoAlter, 100);
    EXPECT_EQ(PesoPonder, 50);
    d.Cerrar();
    // Two rows: the set that was already there plus the single Media2 set.
    EXPECT_EQ(FilasConfGen(carpeta->Ruta()), 2);
}

TEST_F(PruebaGeneracion, ElPresetDePruebaApagaLosCriteriosYElMotorAvanzado)
{
    PonderIni = 1;
    AlterIni = 2;
    TControlGenerar &d = Dialogo("PonerTodas");
    // The Prueba preset unchecks the listed criteria and the advanced engine, and the values read
    // from the dialog then follow.
    AplicarPresetGen(d, {PresetGen::Prueba, true, nullptr});
    EXPECT_FALSE(d.CBGenAvanzada);
    EXPECT_EQ(d.EdTiempoMaxSesion, 1);
    EXPECT_EQ(d.EdTiempoParada, 0);
    for (const char *c : {"Ponderaci\xF3n", "Alternancia", "Contig\xFCidad", "Preferencias", "Prohibiciones"})
        EXPECT_EQ(OpcionMarcada(Criterio(d, c)), 0) << c;
    EXPECT_EQ(OpcionMarcada(Criterio(d, "Mostrar Cambios")), 1);
    LeerParametrosGen(d);
    EXPECT_EQ(PonderIni, 0);
    EXPECT_EQ(AlterIni, 0);
    EXPECT_EQ(ProhibActivas, 0);
}

TEST(MedidasCuadritos, LaRejillaSeCentraYSeCortaEnSuArea)
{
    NumDias = 5;
    NumHoras = 6;
    UsarMediasHoras = 0;
    const TMedidasCuadritos m = MedirCuadritos(40);
    // Five days of six hours give 30 columns, or 60 with half hours.
    EXPECT_EQ(m.columnas, 30);
    EXPECT_EQ(m.ancho, 90);
    EXPECT_EQ(m.alto, 120);
    EXPECT_EQ(m.izquierda, 60);
    EXPECT_EQ(m.arriba, 10);
    EXPECT_EQ(MedirCuadritos(60).alto, 141);
    EXPECT_EQ(MedirCuadritos(60).arriba, 0);
    UsarMediasHoras = 1;
    EXPECT_EQ(MedirCuadritos(1).columnas, 60);
    UsarMediasHoras = 0;
}

TEST_F(PruebaGeneracion, LasFilasDelResumenSonLosGruposDeLaTablaConIdValido)
{
    PrepararLanzamiento(ModoGeneracion::PonerTodas);
    TControlGenerar d(reloj);
    // Of the ids 1, 1000, 0 and 1200, only 1 and 0 become rows of the overview.
    d.IdsTablaGrup = [] { return std::vector<int>{1, 1000, 0, 1200}; };
    d.FormCreate();
    EXPECT_EQ(d.FilasVista, (std::vector<int>{1, 0}));
    EXPECT_EQ(d.Cuadritos.filas, 2);
}
