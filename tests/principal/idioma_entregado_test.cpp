// The Spanish language file the program ships: readable, with the defaults the code uses.
#include "comun/fuentes.h"
#include "motor/traducir.h"
#include "plataforma/ini.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string Archivo = RutaFuente("recursos/Castellano.IDI");

TEST(IdiomaEntregado, LosTextosSonLosDelPrograma)
{
    ArchivoIni ini(Archivo);
    ASSERT_TRUE(ini.Existe());
    const struct {
        const char *seccion, *clave, *texto;
    } casos[] = {
        {"Otros", "SMemoriaInsuf", "MEMORIA INSUFICIENTE "},         // the blank survives
        {"Otros", "STrabajando", " - Trabajando . . ."},
        {"Otros", "SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?"},
        {"Otros", "SAtencion", "Atenci\xF3n"},
        {"Otros", "SMiercoles", "Miercoles"},
        // Keys of every form the code passes to the lookup: two capitals, a capitalised tail, the
        // grid pack's dialogs, all capitals.
        {"Otros", "SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s"},
        {"Otros", "SNHor", "N\xBA~Hor"},
        {"Otros", "SHDispExt", "H.Disp.Exteriores"},
        {"Otros", "SwwBuscarPor", "Buscar &por"},
        {"Otros", "SwwNoCriterio", "No ha seleccionado ning\xFAn criterio de b\xFAsqueda"},
        {"Otros", "SADVERTENCIAS", "ADVERTENCIAS"},
        {"Menu", "MParametrosGenerales", "&Par\xE1metros generales"},
        {"ParaGen", "CBMediasHoras", "Usar medias horas"},
        {"Acercade", "OvcLabel3", "Versi\xF3n: 9.06"},
        {"CambioIdioma2", "LIdiomaActual", "Idioma actual: "},
    };
    for (const auto &c : casos) EXPECT_EQ(ini.LeerCadena(c.seccion, c.clave, "?"), c.texto) << c.clave;
    // The history items take the data sets' paths: the file must not give them captions.
    EXPECT_FALSE(ini.ExisteClave("Menu", "MHist1"));
    EXPECT_FALSE(ini.ExisteClave("CambioIdioma2", "labIdioma"));
}

// The prints' report forms read sections of their own: the form's caption (the preview's title)
// and every label printed with the caption it is designed with. Labels filled as the report
// prints (titles, header text, page numbers, data) have no key.
TEST(IdiomaEntregado, LasImpresionesTienenSusSecciones)
{
    ArchivoIni ini(Archivo);
    const struct {
        const char *seccion;
        std::vector<std::pair<std::string, std::string>> claves;   // in file order
    } casos[] = {
        {"ConexPrint",
         {{"QRLabel7", "Seltavio A9"}, {"QRLabel18", "NALUM"}, {"QRLabel19", "N\xBAH"}, {"QRLabel21", "TIPO"}}},
        {"EstructPr",
         {{"QRLabel7", "Seltavio A9"},
          {"QRLabel18", "NALUM"},
          {"QRLabel19", "N\xBAH"},
          {"QRLabel21", "TIPO"},
          {"QRLabel22", "NCon"}}},
        {"Horario", {{"FormHorario", "Horarios"}, {"LabSeltavio", "Seltavio A9"}}},
        {"Horarios", {{"FormHorarios", "Horarios"}, {"QRLabel7", "Seltavio A9"}}},
        {"Listas", {{"QRLabel7", "Seltavio A9"}}},
        {"ListasE", {{"QRLabel7", "Seltavio A9"}}},
        {"Listasb", {{"QRLabel7", "Seltavio A9"}}},
        {"Listasc", {{"QRLabel7", "Seltavio A9"}}},
        {"Listasd", {{"QRLabel7", "Seltavio A9"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.seccion);
        std::vector<std::pair<std::string, std::string>> leidas;
        for (const std::string &clave : ini.Claves(c.seccion))
            leidas.emplace_back(clave, ini.LeerCadena(c.seccion, clave, "?"));
        EXPECT_EQ(leidas, c.claves);
    }
    // Set as the report prints: the list's title, the connection's heading.
    EXPECT_FALSE(ini.ExisteClave("Horarios", "LabTitulo"));
    EXPECT_FALSE(ini.ExisteClave("Listas", "LabelTitulo"));
    EXPECT_FALSE(ini.ExisteClave("ConexPrint", "QRLabel2"));
}

TEST(IdiomaEntregado, UnMensajeConSaltoDeLinea)
{
    ArchivoIni ini(Archivo);
    ArchivoIni *anterior = IniIdioma;
    IniIdioma = &ini;
    char buffer[TamBufferMensaje];
    Traducir("SSesEnMedio", "-", buffer);
    IniIdioma = anterior;
    EXPECT_STREQ(buffer, "Se han encontrado sesiones puestas en medias horas. \n No se puede cambiar "
                         "esta opci\xF3n.");
}

// What scripts/idioma-claves prints with the arguments given; false in `salida`'s place when it
// cannot be run.
bool SalidaDeIdiomaClaves(const std::string &argumentos, std::string &salida)
{
    const std::string script = RutaFuente("scripts/idioma-claves");
    FILE *p = popen(("/usr/bin/python3 '" + script + "' " + argumentos).c_str(), "r");
    if (!p) return false;
    char linea[512];
    while (std::fgets(linea, sizeof linea, p)) salida += linea;
    return pclose(p) == 0;
}

// Every message key of the code is in the shipped file (scripts/idioma-claves lists the missing
// ones and can add them).
TEST(IdiomaEntregado, TieneTodasLasClavesDelCodigo)
{
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
    std::string salida;
    EXPECT_TRUE(SalidaDeIdiomaClaves("", salida));
    EXPECT_EQ(salida, "") << "keys missing from recursos/Castellano.IDI";
}

// Every shipped text with a placeholder is shown filled: it reads what the code's default reads
// (the code fills those), and no default with a placeholder is fetched to be shown whole.
TEST(IdiomaEntregado, LosTextosConMarcadorSeMuestranRellenos)
{
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is not installed";
    std::string salida;
    EXPECT_TRUE(SalidaDeIdiomaClaves("--formatos", salida));
    EXPECT_EQ(salida, "") << "texts shown with a placeholder unfilled";
}

} // namespace
