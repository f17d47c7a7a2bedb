// The templates folder: listing, names, creation of a template in a temporary working folder.
#include "comun/carpeta_temporal.h"
#include "comun/esquema_texto.h"
#include "comun/falsos.h"
#include "intercambio/plantillas.h"
#include "plataforma/archivos.h"
#include "plataforma/tabla.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets this fixture's own temporary folder as CarpetaTrabajo and an empty
// PlantillaActual. TearDown puts the old working folder back, so no test sees another's templates.
class Plantillas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is saved before the swap because CarpetaTrabajo is global; without
        // restoring it, later tests would work in a folder that is gone.
        anterior_ = CarpetaTrabajo;
        CarpetaTrabajo = carpeta_.Ruta();
        // Zeroing PlantillaActual makes PlantillaInicial start each test with no current template.
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
    }
    void TearDown() override { CarpetaTrabajo = anterior_; }
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // any later read.
    static void Escribir(const std::string &ruta, const std::string &texto) { std::ofstream(ruta) << texto; }
    static std::string Leer(const std::string &ruta)
    {
        std::string s;
        archivos::LeerTodo(ruta, s);
        return s;
    }

    CarpetaTemporal carpeta_;
    std::string anterior_;
    // Collects the messages the code under test shows; tests count its preguntas or search them
    // with Pregunto.
    MensajesGuionados mensajes_;
};

TEST_F(Plantillas, ListaSoloCarpetasRealesOrdenadas)
{
    EXPECT_TRUE(ListarPlantillas().empty());     // no templates folder at all
    const std::string pl = carpeta_ / "Plantillas";
    // .oculta is a real folder, but its leading dot keeps it out of the expected list.
    for (const char *d : {"Primaria", "ESO", ".oculta", "Bachillerato"}) fs::create_directories(pl + "/" + d);
    Escribir(pl + "/NomAsgpl.dbf", "x");
    // A loose file and a symlink to a folder sit beside the real folders; the list must leave both
    // out and come back sorted, not in creation order.
    fs::create_directory_symlink(pl + "/ESO", pl + "/Enlace");
    EXPECT_EQ(ListarPlantillas(), (std::vector<std::string>{"Bachillerato", "ESO", "Primaria"}));
}

TEST_F(Plantillas, CarpetaConOtraCapitalizacionSeUsa)
{
    // Only a lowercase plantillas folder exists, and it must be the one found and listed.
    fs::create_directories(carpeta_ / "plantillas/ESO");
    EXPECT_EQ(CarpetaPlantillas(), carpeta_ / "plantillas");
    EXPECT_EQ(ListarPlantillas(), std::vector<std::string>{"ESO"});
}

TEST_F(Plantillas, NombresValidosYRechazados)
{
    // The limit is 40 characters: 40 pass and 41 fail. Empty names, dot names, leading dots,
    // either slash and control characters are refused, while a non-ASCII byte is accepted.
    const struct {
        std::string nombre;
        bool valido;
    } casos[] = {
        {"ESO", true},
        {"Primaria 2026", true},
        {"Educaci\xF3n", true},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {".oculta", false},
        {"a/b", false},
        {"a\\b", false},
        {"../fuera", false},
        {"tab\tulador", false},
        {"linea\n", false},
    };
    // Each failure prints the name that caused it.
    for (const auto &c : casos) EXPECT_EQ(NombrePlantillaValido(c.nombre), c.valido) << c.nombre;
}

TEST_F(Plantillas, LaInicialEsLaActualSiEstaListadaSiNoLaPrimera)
{
    const std::vector<std::string> lista{"Bach", "ESO"};
    // With PlantillaActual empty, the first listed name is chosen.
    EXPECT_EQ(PlantillaInicial(lista), "Bach");
    std::strcpy(PlantillaActual, "ESO");
    EXPECT_EQ(PlantillaInicial(lista), "ESO");
    std::strcpy(PlantillaActual, "Borrada");
    // A current name missing from the list falls back to the first, and PlantillaActual itself
    // stays unchanged.
    EXPECT_EQ(PlantillaInicial(lista), "Bach");
    EXPECT_STREQ(PlantillaActual, "Borrada");
    std::strcpy(PlantillaActual, "../ESO");     // a bad name read from a configuration file
    // Even when it is listed, an invalid current name is passed over. An empty list gives an empty
    // string.
    EXPECT_EQ(PlantillaInicial({"Bach", "../ESO"}), "Bach");
    EXPECT_EQ(PlantillaInicial({}), "");
}

TEST_F(Plantillas, CrearCopiaSoloModelosQueFaltanYCreaVaciasLasDemas)
{
    // The parent folder holds the model files. ESO's own Extra.dbf must survive, the missing index
    // is copied, the .txt file is not, and the three template tables are created.
    const std::string pl = carpeta_ / "Plantillas";
    fs::create_directories(pl + "/ESO");
    Escribir(pl + "/Extra.dbf", "modelo");
    Escribir(pl + "/EXTRA.MDX", "indice");
    Escribir(pl + "/leeme.txt", "no");
    Escribir(pl + "/ESO/Extra.dbf", "propia");
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    EXPECT_EQ(Leer(pl + "/ESO/Extra.dbf"), "propia");
    EXPECT_EQ(Leer(pl + "/ESO/EXTRA.MDX"), "indice");
    EXPECT_FALSE(fs::exists(pl + "/ESO/leeme.txt"));
    // Opening each table with TTabla and finding no records shows that a real empty table was
    // written, not just a file.
    for (const char *t : {"NomAsgpl.dbf", "NivCurPl.dbf", "AsigCurPl.DBF"}) {
        TTabla tabla;
        tabla.SetDatabaseName(pl + "/ESO");
        tabla.SetTableName(t);
        ASSERT_NO_THROW(tabla.Open()) << t;
        EXPECT_EQ(tabla.RecordCount(), 0);
    }
    EXPECT_TRUE(mensajes_.preguntas.empty());
}

TEST_F(Plantillas, NombreMaloAvisaYNoCreaNada)
{
    for (const char *nombre : {"", "..", "a/b"}) {
        // Each bad name returns 0 and adds one message, giving three. Neither Plantillas nor a
        // folder "a" from "a/b" may appear.
        EXPECT_EQ(CrearPlantilla(nombre), 0);
    }
    EXPECT_EQ(mensajes_.preguntas.size(), 3u);
    EXPECT_FALSE(fs::exists(carpeta_ / "Plantillas"));
    EXPECT_FALSE(fs::exists(carpeta_ / "a"));
}

TEST_F(Plantillas, CarpetaImposibleAvisaYNoCreaNada)
{
    // A regular file named Plantillas blocks the folder, so creation fails with a warning.
    Escribir(carpeta_ / "Plantillas", "un archivo, no una carpeta");
    EXPECT_EQ(CrearPlantilla("ESO"), 0);
    EXPECT_TRUE(mensajes_.Pregunto("No se puede crear"));
}

} // namespace

// The three template tables' layouts, field by field with widths, and their indexes: a template
// made by one version of the program is opened by another.
TEST(EsquemasPlantilla, CadaTablaConservaSusCamposAnchosEIndices)
{
    // Before " | " each text lists the fields with their widths, and after it the indexes, in the
    // order EsquemasPlantilla gives the tables.
    const std::pair<const char *, const char *> casos[] = {
        {"NomAsgpl.dbf",
         "N:S ABREV:C4 ABREV8:C8 NOMBRE:C40 POND:S COLORFUENT:C10 COLORFONDO:C10 ESTILOFOND:S | "
         "NOMBRE ABREV8 ABREV N"},
        {"NivCurPl.dbf", "NIVCUR:C8 NIVEL:C5 CURSO:C3 | NIVCUR"},
        {"AsigCurPl.DBF", "N:I NIVCUR:C8 ABREV:C4 BLOQUE:C1 NHORAS:C3 SESIONES:C28 | NIVCUR ABREV"},
    };
    const std::vector<EsquemaTabla> &esquemas = EsquemasPlantilla();
    // Checking the count first stops the loop from reading past casos when a table is added or
    // removed.
    ASSERT_EQ(esquemas.size(), std::size(casos));
    for (size_t i = 0; i < esquemas.size(); ++i) {
        EXPECT_EQ(esquemas[i].archivo, casos[i].first);
        EXPECT_EQ(EsquemaEnTexto(esquemas[i]), casos[i].second) << casos[i].first;
    }
}
