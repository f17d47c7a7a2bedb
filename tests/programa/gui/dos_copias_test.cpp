#include "ventana_fixture.h"

#include "comun/otra_copia.h"
#include "plataforma/archivos.h"
#include "principal/tablastrabajo.h"
#include "principal/tomacarpeta.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Every file under a folder with its bytes: what a copy that touches nothing leaves as it was.
std::map<std::string, std::string> ContenidoCarpeta(const std::string &carpeta)
{
    std::map<std::string, std::string> contenido;
    for (const auto &e : std::filesystem::recursive_directory_iterator(carpeta)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        contenido[std::filesystem::relative(e.path(), carpeta).string()] = s.str();
    }
    return contenido;
}

} // namespace

using DosCopias = VentanaPrueba;

// The first copy worked here and left its tables with data in them; while it still runs, a second
// start in the same folder is refused with a word, and every file stays as the first copy has it.
TEST_F(DosCopias, LaSegundaEnLaMismaCarpetaLoDiceYNoTocaNada)
{
    Abrir();
    ventana.reset();
    // The first copy's data: its tables are no longer what an empty start would make.
    for (const auto &e : EsquemasTrabajo()) {
        std::ofstream f(carpeta / e.archivo, std::ios::binary | std::ios::app);
        f << "datos de la primera copia";
    }
    OtraCopia primera(carpeta.Ruta());
    ASSERT_TRUE(primera.Tiene());
    const auto antes = ContenidoCarpeta(carpeta.Ruta());
    ASSERT_GT(antes.at("asig.dbf").size(), 706u);

    Abrir();
    EXPECT_FALSE(ventana->Iniciado());
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_NE(mensajes.preguntas[0].texto.find("Otra copia del programa"), std::string::npos);
    EXPECT_NE(mensajes.preguntas[0].texto.find(carpeta.Ruta()), std::string::npos);
    ventana.reset();
    EXPECT_EQ(ContenidoCarpeta(carpeta.Ruta()), antes);
}

// A copy that died (killed, no clean-up) leaves its lock file but no hold: the next start works.
// A copy that ended in order lets the folder go as well.
TEST_F(DosCopias, UnaCopiaMuertaOTerminadaNoRetieneLaCarpeta)
{
    {
        OtraCopia muerta(carpeta.Ruta());
        ASSERT_TRUE(muerta.Tiene());
        muerta.Morir();
    }
    ASSERT_TRUE(archivos::Existe(carpeta / ArchivoToma));
    Abrir();
    EXPECT_TRUE(ventana->Iniciado());
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_TRUE(archivos::Existe(carpeta / "asig.dbf"));
    // While this copy runs nobody else gets the folder; once it ends, the next one does.
    EXPECT_FALSE(OtraCopia(carpeta.Ruta()).Tiene());
    ventana.reset();
    EXPECT_TRUE(OtraCopia(carpeta.Ruta()).Tiene());
}

// Copies in two folders do not hinder each other; and the start-up's own hold of the folder,
// taken before the main window, is not taken for another copy by that window.
TEST_F(DosCopias, DosCarpetasArrancanAmbasYLaTomaDelArranqueEsLaMisma)
{
    CarpetaTemporal otraCarpeta;
    OtraCopia enOtra(otraCarpeta.Ruta());
    ASSERT_TRUE(enOtra.Tiene());
    TomaCarpeta delArranque(carpeta.Ruta());
    ASSERT_TRUE(delArranque.Tomada());
    Abrir();
    EXPECT_TRUE(ventana->Iniciado());
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_TRUE(archivos::Existe(carpeta / "asig.dbf"));
}
