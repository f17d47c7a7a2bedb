/*
 * Tests the automatic backup. RespaldoAutomatico is driven through a TRelojRespaldo whose clock is
 * the lambda returning `ahora`, so each test moves time by hand. A copy named RESPALDO.DAT appears
 * in the temporary folder only when a data set is loaded and the interval has passed. Backup names
 * read from a data set's configuration are kept inside that folder. A write that fails is reported
 * with the file and the cause. SetUp makes the temporary folder the working folder, and TearDown
 * puts the old one back.
 */
#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/respaldo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

class Respaldo : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        anterior_ = std::filesystem::current_path();
        // Relative backup names are resolved against this folder, so Escrito() finds the copy
        // there; TearDown has to restore the previous folder or later tests would run inside a
        // removed directory.
        std::filesystem::current_path(dir.Ruta());
        CarpetaTrabajo = dir.Ruta();
        RutaDatos = dir / "CURSO.DAT";
        std::strcpy(NombreRespaldo, "RESPALDO");
        // One minute: the test below shows a copy is written only once more than 60 seconds have
        // passed since the last one.
        MinutosRespaldo = 1;
        escuela::CrearEscuela();
    }
    void TearDown() override { std::filesystem::current_path(anterior_); }

    bool Escrito() const { return std::filesystem::exists(dir / "RESPALDO.DAT"); }

    CarpetaTemporal dir;
    MensajesGuionados mensajes;
    // Starts well above zero, so `ahora - 60` stays positive and still fits the int32
    // UltimoRespaldo.
    std::int64_t ahora = 1'000'000;

private:
    std::filesystem::path anterior_;
};

TEST_F(Respaldo, SoloConDatosYPasadoElIntervalo)
{
    TRelojRespaldo reloj([this] { return ahora; });
    DatosCargados = 0;
    ahora += 61;
    RespaldoAutomatico(reloj);
    EXPECT_FALSE(Escrito()) << "no data set loaded";

    DatosCargados = 1;
    RespaldoAutomatico(reloj);
    EXPECT_FALSE(Escrito()) << "at most once per second";

    // Worked numbers: ahora is 1'000'061 here, so UltimoRespaldo becomes 1'000'002 and ahora
    // 1'000'062, a gap of 60; the next step makes the gap 61, and the copy is written.
    reloj.UltimoRespaldo = static_cast<std::int32_t>(ahora - 60);
    ahora += 1;
    reloj.UltimoRespaldo += 1;                // exactly 60 s: not yet
    RespaldoAutomatico(reloj);
    EXPECT_FALSE(Escrito());

    DatosModificados = 1;
    SolucModificada = 1;
    ahora += 1;
    RespaldoAutomatico(reloj);
    EXPECT_TRUE(Escrito());
    EXPECT_EQ(reloj.UltimoRespaldo, ahora);
    EXPECT_EQ(DatosModificados, 1) << "the backup leaves the save question to come";
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(RutaDatos, dir / "CURSO.DAT");
}

TEST_F(Respaldo, UnNombreConCarpetaLeidoDeUnaConfiguracionNoSacaLaCopiaDeLaCarpeta)
{
    // The data set's own configuration file travels with the data set: a backup name with a
    // folder part in it must not send the backup over some other file.
    std::filesystem::create_directory(dir / "otra");
    for (const char *nombre : {"../fuera", "otra/dentro", "/tmp/seltavio_fuera"}) {
        std::snprintf(NombreRespaldo, sizeof NombreRespaldo, "%s", nombre);
        // Each bad name is written to the configuration; resetting to RESPALDO before the read
        // means a refused name leaves the good one in place.
        EscribirConfig(2);
        std::strcpy(NombreRespaldo, "RESPALDO");
        LeerConfig(2);
        EXPECT_STREQ(NombreRespaldo, "RESPALDO") << nombre;
    }
    TRelojRespaldo reloj([this] { return ahora; });
    DatosCargados = 1;
    ahora += 61;
    RespaldoAutomatico(reloj);
    EXPECT_TRUE(Escrito());
    // The "../fuera" case would have landed in the temporary folder's parent.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.Ruta()).parent_path() / "fuera.DAT"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/seltavio_fuera.DAT"));
}

TEST(NombreRespaldo, SinCarpeta)
{
    // A space is allowed; an empty name, the dot names, and any slash or backslash are refused.
    EXPECT_TRUE(NombreRespaldoValido("RESPALDO"));
    EXPECT_TRUE(NombreRespaldoValido("copia 2"));
    for (const char *n : {"", ".", "..", "../x", "/tmp/x", "a\\b"})
        EXPECT_FALSE(NombreRespaldoValido(n)) << n;
}

} // namespace

// A backup that cannot be written (a folder named RESPALDO.DAT) is said with the file and the
// cause, as a refused read is, and the flags stay for the save question.
TEST_F(Respaldo, UnRespaldoQueNoSeEscribeNombraElArchivoYLaCausa)
{
    // A folder under the backup's file name makes the write fail.
    std::filesystem::create_directory(dir / "RESPALDO.DAT");
    TRelojRespaldo reloj([this] { return ahora; });
    DatosCargados = DatosModificados = SolucModificada = 1;
    ahora += 61;
    RespaldoAutomatico(reloj);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo.\n" + (dir / "RESPALDO.DAT") + ": no es un archivo.");
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SolucModificada, 1);
}
