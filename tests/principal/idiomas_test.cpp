/*
 * Language files are found by their .IDI extension in any letter case and listed by lowercased
 * name, and a language name finds its .IDI file, or its .INI original, whatever its case.
 */
#include "comun/carpeta_temporal.h"
#include "principal/idiomas.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Idiomas, ListaDeArchivosIdiEnMinusculas)
{
    CarpetaTemporal dir;
    for (const char *f : {"Castellano.IDI", "english.idi", "Catala.Idi", "Castellano.INI", "x.txt"})
        std::ofstream(dir / f) << "[Otros]\n";
    // The .INI and .txt files are left out, and the three .IDI names come back lowercased in
    // alphabetical order.
    EXPECT_EQ(ListaIdiomas(dir.Ruta()), (std::vector<std::string>{"castellano", "catala", "english"}));
    EXPECT_EQ(RutaArchivoIdioma(dir.Ruta(), "castellano"), dir / "Castellano.IDI");
    EXPECT_EQ(RutaIdiomaOriginal(dir.Ruta(), "CASTELLANO"), dir / "Castellano.INI");
    EXPECT_TRUE(ListaIdiomas(dir / "nada").empty());
}

TEST(Idiomas, UnIdiomaEsElNombreDeSuArchivoEnUtf8)
{
    // "Español.IDI" is offered as "español" and found again in any letter case.
    CarpetaTemporal dir;
    std::ofstream(dir / "Espa\xC3\xB1ol.IDI") << "[Otros]\r\n";
    EXPECT_EQ(ListaIdiomas(dir.Ruta()), (std::vector<std::string>{"espa\xC3\xB1ol"}));
    EXPECT_EQ(RutaArchivoIdioma(dir.Ruta(), "ESPA\xC3\x91OL"), dir / "Espa\xC3\xB1ol.IDI");
}
