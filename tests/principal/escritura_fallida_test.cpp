// The writers on a disk that fills up or turns read-only under them: a data-set save, a
// configuration save and a table append each report the failure, leave the file they would
// replace or extend byte for byte as it was, and leave no temporary file behind.

#include "conjunto_prueba.h"

#include "comun/disco_pequeno.h"
#include "comun/idioma_prueba.h"
#include "plataforma/campo.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

enum class Falla { DiscoLleno, SoloLectura };

struct CasoFalla {
    const char *nombre;
    Falla falla;
};

void PrintTo(const CasoFalla &c, std::ostream *os)
{
    *os << c.nombre;
}

// A small disk of its own, filled or turned read-only by the test.
class DiscoQueFalla : public PruebaArchivos {
protected:
    void SetUp() override
    {
        PruebaArchivos::SetUp();
        if (!disco.Montado())
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN): "
                            "the writers are not tried on a full or read-only disk";
    }

    // The names in the small disk's folder other than the filler.
    std::vector<std::string> Nombres() const
    {
        std::vector<std::string> r;
        for (const auto &e : std::filesystem::directory_iterator(disco.Ruta()))
            if (e.path().filename() != "relleno") r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }

    DiscoPequeno disco{256};
};

class EscrituraFallida : public DiscoQueFalla, public ::testing::WithParamInterface<CasoFalla> {
protected:
    // Brings the fault about once the originals are in place.
    void Fallar()
    {
        if (GetParam().falla == Falla::DiscoLleno) {
            ASSERT_TRUE(disco.Llenar());
        } else {
            ASSERT_TRUE(disco.SoloLectura());
        }
    }
};

// A table whose record is wider than a memory page, so an append on a full disk always needs a
// new page and stops part way through the record.
std::vector<dbf::DefCampo> CamposAnchos()
{
    std::vector<dbf::DefCampo> c;
    for (int i = 0; i < 20; ++i) c.push_back(dbf::CampoTexto("T" + std::to_string(i), 250));
    c.push_back(dbf::CampoEntero32("N"));
    return c;
}

} // namespace

TEST_P(EscrituraFallida, ElConjuntoDeDatosSeQuedaComoEstaba)
{
    LlenarConjuntoPrueba();
    RutaDatos = disco / "curso.dat";
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    const std::string original = Leer(disco / "curso.dat");
    const std::vector<std::string> antes = Nombres();
    mensajes.preguntas.clear();

    DatosModificados = SolucModificada = 1;
    NomAsigs[0].NOMBRE[0] = 'Z';   // something new to write
    Fallar();
    EXPECT_EQ(EscribirArchivoDatos(), 0);
    EXPECT_TRUE(Leer(disco / "curso.dat") == original);
    EXPECT_EQ(Nombres(), antes) << "no temporary file is left";
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SolucModificada, 1);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, GetParam().falla == Falla::DiscoLleno
                                              ? "Imposible escribir archivo.\n" + (disco / "curso.dat") +
                                                    ": no queda sitio en el disco."
                                              : "Imposible abrir archivo.\n" + (disco / "curso.dat") +
                                                    ": el disco es de s\xF3lo lectura.");
}

TEST_P(EscrituraFallida, LaConfiguracionSeQuedaComoEstaba)
{
    RutaDatos = disco / "curso.dat";
    ASSERT_TRUE(EscribirConfig(2));
    const std::string original = Leer(disco / "curso.CFG");
    ASSERT_EQ(original.size(), static_cast<std::size_t>(TamConfigDatos));
    const std::vector<std::string> antes = Nombres();

    MinutosRespaldo = 99;   // something new to write
    Fallar();
    EXPECT_FALSE(EscribirConfig(2));
    EXPECT_TRUE(Leer(disco / "curso.CFG") == original);
    EXPECT_EQ(Nombres(), antes) << "no temporary file is left";
}

TEST_P(EscrituraFallida, UnaAltaEnUnaTablaSeDeshaceEnElArchivo)
{
    TTabla t;
    t.SetDatabaseName(disco.Ruta());
    t.SetTableName("ancha.dbf");
    t.FieldDefs = CamposAnchos();
    t.CreateTable();
    t.Open();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t.Append());
        t.FieldByName("N")->SetAsInteger(i + 1);
        ASSERT_TRUE(t.Post());
    }
    // Closed while the fault comes (a file open for writing keeps a file system from turning
    // read-only), then opened again on the failing disk.
    t.Close();
    const std::string original = Leer(disco / "ancha.dbf");
    const std::vector<std::string> antes = Nombres();

    Fallar();
    t.Open();
    t.Last();
    ASSERT_TRUE(t.Append());
    t.FieldByName("T0")->SetAsString("se pierde");
    t.FieldByName("N")->SetAsInteger(3);
    // The failure reaches the caller, naming the file and the cause.
    try {
        t.Post();
        ADD_FAILURE() << "no failure told";
    } catch (const ErrorBaseDatos &e) {
        EXPECT_EQ(std::string(e.what()), "No se puede escribir " + (disco / "ancha.dbf") + ": " +
                                             (GetParam().falla == Falla::DiscoLleno ? "no queda sitio en el disco"
                                                                                   : "el disco es de s\xF3lo lectura"));
    }
    EXPECT_TRUE(Leer(disco / "ancha.dbf") == original) << "no part of the record, the end mark kept";
    EXPECT_EQ(Nombres(), antes);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("N")->AsInteger(), 2) << "back on the row it was on";

    // Closing does not try the refused row again, and the file reads as before.
    EXPECT_NO_THROW(t.Close());
    dbf::Tabla leida;
    std::string error;
    ASSERT_TRUE(dbf::LeerArchivo(disco / "ancha.dbf", leida, error)) << error;
    EXPECT_EQ(leida.registros.size(), 2u);

    if (GetParam().falla == Falla::DiscoLleno) {
        // With room again the same table takes the row.
        disco.Vaciar();
        t.Open();
        ASSERT_TRUE(t.Append());
        t.FieldByName("N")->SetAsInteger(3);
        ASSERT_TRUE(t.Post());
        t.Close();
        ASSERT_TRUE(dbf::LeerArchivo(disco / "ancha.dbf", leida, error)) << error;
        EXPECT_EQ(leida.registros.size(), 3u);
    }
}

// A save under a new name onto a disk with room for the data set but not for its settings file:
// the data set is written, and the settings file that is missing beside it is said with the
// cause, as a user of the shipped language file reads it. (A read-only disk takes neither, the
// case above.)
TEST_F(DiscoQueFalla, ElConjuntoCabeSuConfiguracionNo)
{
    IdiomaEntregadoAbierto idioma;
    LlenarConjuntoPrueba();
    RutaDatos = disco / "curso.dat";
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    // The disk full; then exactly the room of curso.dat freed again for its copy.
    ASSERT_TRUE(disco.Llenar());
    std::filesystem::remove(disco / "curso.dat");
    mensajes.preguntas.clear();

    DatosModificados = 1;
    RutaDatos = disco / "otro.dat";
    EXPECT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_TRUE(std::filesystem::exists(disco / "otro.dat"));
    EXPECT_FALSE(std::filesystem::exists(disco / "otro.CFG"));
    EXPECT_EQ(DatosModificados, 0) << "the data set itself is saved";
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Los datos se han guardado, pero no su configuraci\xF3n.\n" +
                                               (disco / "otro.CFG") + ": no queda sitio en el disco.");
}

INSTANTIATE_TEST_SUITE_P(Fallas, EscrituraFallida,
                         ::testing::Values(CasoFalla{"DiscoLleno", Falla::DiscoLleno},
                                           CasoFalla{"SoloLectura", Falla::SoloLectura}),
                         [](const auto &info) { return std::string(info.param.nombre); });
