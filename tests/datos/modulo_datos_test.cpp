// The transfers and checks over the real working tables of the data module, as the program runs
// them: the tables made by CrearTablasTrabajo in a fresh working folder, the data module's events
// live.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "datos/Error.h"
#include "datos/transferencias.h"
#include "motor/avisos.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace escuela;

namespace {

// Returns the raw bytes of the first n records of an array, so whole arrays can be compared byte
// by byte before and after a round trip; with a 40-byte T and n of 3 it holds 120 bytes.
template <typename T> std::vector<unsigned char> Copia(const T *registros, int n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(registros);
    return {p, p + sizeof(T) * n};
}

// Each test runs with a temporary folder as the current directory, a live data module, the working
// tables and a sample school, which SetUp then adjusts; TearDown undoes this in reverse order.
class ModuloDatos : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        ComprobacionesActivas = 1;
        anterior_ = fs::current_path();
        // The path changes before CrearTablasTrabajo so that the working tables are made in the
        // fresh folder.
        fs::current_path(carpeta_.Ruta());
        dm_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        CrearEscuela();
        for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].TIPO = '\0';
        std::strcpy(LineasAsig[5].SESICON, "2");
        std::strcpy(LineasAsig[6].SESICON, "2");
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
        AsigProfs[0].NGR[1] = 0;
    }
    void TearDown() override
    {
        // The data module is destroyed while the temporary folder is still current, and only then
        // is the previous path restored.
        dm_.reset();
        fs::current_path(anterior_);
    }

    CarpetaTemporal carpeta_;
    fs::path anterior_;
    std::unique_ptr<TDataMod> dm_;
};

// Loads every array into its table, snapshots the arrays, runs all the checks, then saves each
// table back and expects every array to come back byte for byte.
TEST_F(ModuloDatos, ArraysThroughTheWorkingTablesAndBack)
{
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    CargarTablaAsigProf();
    EXPECT_EQ(DataMod->CargaMasiva, 0);
    // The school's lines become seven rows of the subject table.
    EXPECT_EQ(DataMod->TablaAsig.RecordCount(), 7);
    const auto nombres = Copia(NomAsigs, MaxNomAsig);
    const auto profes = Copia(Profes, MaxProfes), grupos = Copia(Grupos, MaxGrupos),
               aulas = Copia(Aulas, MaxAulas);
    const auto lineas = Copia(LineasAsig, MaxLineasAsig);
    const auto asigProfs = Copia(AsigProfs, MaxAsigProf);

    // The error table is emptied first, so the six rows that remain are only the section headers
    // written by these checks, with no error rows among them.
    VaciarErrores();
    ComprobarNombresAsig();
    ComprobarTabla("Grup", -1);
    ComprobarTabla("Prof", -1);
    ComprobarTabla("Aula", -1);
    ComprobarAsignaturas();
    CompletarAsigProf();
    ComprobarAsigProf();
    EXPECT_EQ(HayErrores, 0);
    EXPECT_EQ(DataMod->TablaErrores.RecordCount(), 6) << "the six section headers";
    EXPECT_EQ(DataMod->EnComprobacion, 0);

    GuardarTablaProf();
    GuardarTablaGrup();
    GuardarTablaAula();
    GuardarTablaAsig();
    GuardarTablaAsigProf();
    GuardarTablaNomAsg();
    // Each array is compared up to its Max size, so unused slots past the loaded records must also
    // come back unchanged.
    EXPECT_EQ(Copia(NomAsigs, MaxNomAsig), nombres);
    EXPECT_EQ(Copia(Profes, MaxProfes), profes);
    EXPECT_EQ(Copia(Grupos, MaxGrupos), grupos);
    EXPECT_EQ(Copia(Aulas, MaxAulas), aulas);
    EXPECT_EQ(Copia(LineasAsig, MaxLineasAsig), lineas);
    EXPECT_EQ(Copia(AsigProfs, MaxAsigProf), asigProfs);
}

TEST_F(ModuloDatos, EngineReportsLandInTheErrorTable)
{
    VaciarErrores();
    AvisarErrorDatos("Sin sitio en la conexi\xF3n 1", "ASIG", 5, -1);
    TTabla &t = DataMod->TablaErrores;
    t.First();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName("TEXTO")->AsString(), "Sin sitio en la conexi\xF3n 1");
    EXPECT_EQ(t.FieldByName("LINEA")->AsInteger(), 5);
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(HayErroresAsig, 1);
}

} // namespace
