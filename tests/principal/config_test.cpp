/*
 * Tests how the program settings file (SELTAVIO.CFG, kind 1) and a data set's settings file (named
 * after the data file with .CFG, kind 2) are written and read back. Each test changes the global
 * settings, writes with EscribirConfig, and sometimes edits bytes at fixed offsets in the layout.
 * It then reads with LeerConfig and checks the globals. A damaged data-set file is deleted and
 * leaves the settings as they were. A damaged program file is deleted after the defaults are put
 * in place. The history tests follow ActualizarHistoria and EntradasHistoria, and show that each
 * read of the program file drops the oldest slot.
 */
#include "conjunto_prueba.h"

#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/historia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

namespace {

// Fixture over PruebaArchivos, whose SetUp points CarpetaTrabajo at the test's folder and restores
// every default, so each test starts from the same settings.
class Config : public PruebaArchivos {
protected:
    void SetUp() override
    {
        PruebaArchivos::SetUp();
        // EscribirConfig(2) and LeerConfig(2) name their file after RutaDatos: curso.dat gives
        // curso.CFG.
        RutaDatos = Ruta("curso.dat");
    }

    // Settings that differ from every default.
    void CambiarAjustes()
    {
        // Every value below differs from its default. A field that a round trip lost would
        // therefore read back changed.
        TConfHorario &c = ConfHorarios[3];
        c.NumLineas = 3;
        std::strcpy(c.CodigoElemento[5], "Au");
        c.RectElemento[5] = {1, 2, 3, 4};
        c.HoraDesde = 2;
        c.HoraHasta = 5;
        c.Borrador = 1;
        c.IndicePapel = 9;
        c.Orientacion = 1;
        c.AnchoPapel = 250.5f;
        c.MargenDer = 7.25f;
        c.SesionSel = 42;
        // Slot 9 is the last of the ten element fonts that later loops walk.
        c.FuenteElemento[9] = TFuenteCfg{0x00112233, "DejaVu Sans", 11};
        c.FuenteTextos = TFuenteCfg{0x00445566, "Liberation Serif", 14};
        FuenteRejilla = TFuenteCfg{0x00010203, "Liberation Sans", 9};
        std::strcpy(NombreRespaldo, "copia");
        MinutosRespaldo = 15.5;
        NumDias = 6;
        NumHoras = 8;
        Cortes[1] = 4;
        MaxHorasProfDia = 6;
        MinHorasProfDia = 1;
        UltimaCarpetaDatos = "/datos/curso";
        std::strcpy(TextoAula, "SALA");
        std::strcpy(NombreIdioma, "Catalan");
        std::strcpy(PlantillaActual, "ESO");
        std::strcpy(NombresDias[6], "DOM");
        std::strcpy(FilasHoras[3].Inicio, "09:15");
        std::strcpy(FilasHoras[3].Minutos, "45");
        ReorganizarAutomat = 0;
        AnchoPanelInfo = 250;
        AltoPanelSol = 300;
        PosSplitCursosPl = 600;
        PesoAlter = 7;
        Sincronizar = 0;
    }

    // Writes SELTAVIO.CFG, changes byte `off` onwards with `cambio`, and reads it again.
    std::string ArchivoPrograma()
    {
        // Returns the bytes just written. Byte-editing tests change a copy and write it back with
        // Escribir before LeerConfig(1).
        EscribirConfig(1);
        return Leer(Ruta("SELTAVIO.CFG"));
    }
};

// Stores v little-endian: -3 becomes FD FF FF FF. The caller must leave off + 4 within the string,
// since operator[] is unchecked.
void EscribirI32(std::string &b, std::size_t off, int v)
{
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
}

// Copies the machine's own eight bytes of the double, as the settings code stores it.
void PonerF64(std::string &b, std::size_t off, double v)
{
    std::memcpy(&b[off], &v, 8);
}

} // namespace

TEST_F(Config, LosDosArchivosTienenSuTamano)
{
    EscribirConfig(1);
    EscribirConfig(2);
    // Each kind has its own fixed size, whatever the settings hold.
    EXPECT_EQ(TamanoArchivo(Ruta("SELTAVIO.CFG")), 14258);
    EXPECT_EQ(TamanoArchivo(Ruta("curso.CFG")), 12698);
    std::string b = Leer(Ruta("curso.CFG"));
    // The signature is 13 characters and a NUL. A data-set file must start with it to be read at
    // all.
    EXPECT_EQ(b.substr(0, 14), std::string("DOVIRA-VL.00E\0", 14));
}

TEST_F(Config, IdaYVueltaDejaCadaAjuste)
{
    CambiarAjustes();
    std::string primero = ArchivoPrograma();
    // Resetting in between means every checked value after LeerConfig can only have come from the
    // file. The TextoAula check proves the reset happened.
    PonerConfigPorDefecto(1);
    EXPECT_STREQ(TextoAula, "AULA");
    LeerConfig(1);
    const TConfHorario &c = ConfHorarios[3];
    EXPECT_EQ(c.NumLineas, 3);
    EXPECT_STREQ(c.CodigoElemento[5], "Au");
    EXPECT_EQ(c.RectElemento[5].bottom, 4);
    EXPECT_EQ(c.HoraHasta, 5);
    EXPECT_FLOAT_EQ(c.AnchoPapel, 250.5f);
    EXPECT_EQ(c.SesionSel, 42);
    EXPECT_STREQ(c.FuenteElemento[9].Nombre, "DejaVu Sans");
    EXPECT_EQ(c.FuenteElemento[9].Color, 0x00112233);
    EXPECT_EQ(c.FuenteTextos.Tamano, 14);
    // A pointer, not a stored value: after reading, view 3 points at the teachers array.
    EXPECT_EQ(c.Recursos, &Profes);
    EXPECT_STREQ(FuenteRejilla.Nombre, "Liberation Sans");
    EXPECT_STREQ(NombreRespaldo, "copia");
    EXPECT_DOUBLE_EQ(MinutosRespaldo, 15.5);
    EXPECT_EQ(NumHoras, 8);
    EXPECT_EQ(Cortes[1], 4);
    EXPECT_EQ(UltimaCarpetaDatos, "/datos/curso");
    EXPECT_STREQ(NombreIdioma, "Catalan");
    EXPECT_STREQ(NombresDias[6], "DOM");
    EXPECT_STREQ(FilasHoras[3].Inicio, "09:15");
    EXPECT_STREQ(FilasHoras[3].Minutos, "45");
    EXPECT_STREQ(FilasHoras[3].Numero, "2\xBD");
    EXPECT_EQ(ReorganizarAutomat, 0);
    EXPECT_EQ(AltoPanelSol, 300);
    // Reading the solution panel height also sets the height kept for the case without errors.
    EXPECT_EQ(AltoPanelSolSinErrores, 300);
    EXPECT_EQ(PesoAlter, 7);
    EXPECT_EQ(Sincronizar, 0);
    // Writing again gives the same bytes, so no stored field was altered by the round trip.
    EXPECT_EQ(ArchivoPrograma(), primero);
}

TEST_F(Config, ElDelConjuntoNoCambiaIdiomaCarpetaNiHistoria)
{
    CambiarAjustes();
    EscribirConfig(2);
    // These belong to the program file. Changing them after writing the data-set file shows which
    // of them LeerConfig(2) overwrites.
    std::strcpy(NombreIdioma, "Castellano");
    std::strcpy(TextoAula, "AULA");
    UltimaCarpetaDatos = "/otra";
    Historia[4] = "/otra/x.dat";
    RutaDatos = Ruta("CURSO.dat");   // the file is found whatever the case of its name
    LeerConfig(2);
    EXPECT_STREQ(TextoAula, "SALA");
    EXPECT_STREQ(NombreIdioma, "Castellano");
    EXPECT_EQ(UltimaCarpetaDatos, "/otra");
    EXPECT_EQ(Historia[4], "/otra/x.dat");
}

// Without a data-set file, LeerConfig(2) leaves every setting alone, whereas LeerConfig(1) without
// its file restores the defaults.
TEST_F(Config, SinArchivoDelConjuntoNadaCambia)
{
    std::strcpy(TextoAula, "SALA");
    LeerConfig(2);
    EXPECT_STREQ(TextoAula, "SALA");
    LeerConfig(1);   // no SELTAVIO.CFG: the defaults
    EXPECT_STREQ(TextoAula, "AULA");
}

TEST_F(Config, CortoOAntiguoSeBorraYQuedanLosAjustes)
{
    CambiarAjustes();
    EscribirConfig(2);
    std::string b = Leer(Ruta("curso.CFG"));
    struct Caso {
        std::string bytes;
        bool borrado;
    };
    std::string antiguo = b;
    antiguo[8] = 'K';
    // Cut to 11999 bytes is deleted, and so is a changed signature byte. Cut to 12000 bytes is
    // kept and read, so 12000 is the shortest accepted length.
    const Caso casos[] = {{b.substr(0, 11999), true}, {antiguo, true}, {b.substr(0, 12000), false}};
    for (const Caso &c : casos) {
        Escribir(Ruta("curso.CFG"), c.bytes);
        std::strcpy(TextoGrupo, "CLASE");
        // Set before each read, so afterwards they show whether LeerConfig wrote anything.
        FuenteRejilla = TFuenteCfg{1, "Otra", 20};
        LeerConfig(2);
        EXPECT_EQ(std::filesystem::exists(Ruta("curso.CFG")), !c.borrado);
        if (c.borrado) {
            EXPECT_STREQ(TextoGrupo, "CLASE");            // nothing changed
            EXPECT_STREQ(FuenteRejilla.Nombre, "Otra");
        } else {
            EXPECT_STREQ(TextoGrupo, "GRUPO");            // read from the file
            EXPECT_STREQ(NombresDias[6], "DOM");
            EXPECT_STREQ(FuenteRejilla.Nombre, "Arial");  // beyond its end: the default
            // PesoAlter lies at 12694, past the 12000 bytes kept, so it takes its default.
            EXPECT_EQ(PesoAlter, 50);
        }
    }
}

TEST_F(Config, ValoresFueraDeRangoSeAcotan)
{
    std::string b = ArchivoPrograma();
    // Views follow a 20-byte header and take 1664 bytes each, so view 1 starts at 1684. Within a
    // view, NumLineas sits at 0, HoraDesde at 224, HoraHasta at 228 and IndicePapel at 248.
    const std::size_t vista1 = 20 + 1664;
    EscribirI32(b, vista1 + 0, 0);          // NumLineas
    EscribirI32(b, vista1 + 224, -3);       // HoraDesde
    EscribirI32(b, vista1 + 228, 50);       // HoraHasta
    EscribirI32(b, vista1 + 248, 99);       // IndicePapel
    std::memset(&b[10369], 'H', 21);     // TextoHorario without its NUL
    std::memset(&b[10004], 0, 256);      // empty NombreRespaldo
    // AnchoPanelInfo is 16 bits wide, so both bytes are cleared.
    b[12676] = 0;                        // AnchoPanelInfo 0
    b[12677] = 0;
    b[10268 + 2] = 30;                   // NumHoras 30
    struct Caso {
        double minutos, esperado;
    };
    // MinutosRespaldo is kept within 1 to 100: 0.5 reads as 1, 250000 as 100, and NaN as 1.
    const Caso casos[] = {{0.5, 1.0}, {250000.0, 100.0}, {100.0, 100.0},
                          {std::numeric_limits<double>::quiet_NaN(), 1.0}, {37.0, 37.0}};
    // Each pass rewrites the same edited buffer, so the checks after the loop see the values from
    // the last read.
    for (const Caso &c : casos) {
        PonerF64(b, 10260, c.minutos);
        Escribir(Ruta("SELTAVIO.CFG"), b);
        LeerConfig(1);
        EXPECT_DOUBLE_EQ(MinutosRespaldo, c.esperado);
    }
    const TConfHorario &v = ConfHorarios[1];
    // NumLineas 0 reads as 1, HoraDesde -3 as 1, HoraHasta 50 as 20 and IndicePapel 99 as 7.
    // TextoHorario is cut to 20 characters, and an empty NombreRespaldo is replaced by its default
    // name.
    EXPECT_EQ(v.NumLineas, 1);
    EXPECT_EQ(v.HoraDesde, 1);
    EXPECT_EQ(v.HoraHasta, 20);
    EXPECT_EQ(v.IndicePapel, 7);
    EXPECT_EQ(std::strlen(TextoHorario), 20u);
    EXPECT_STREQ(NombreRespaldo, "RESPALDO");
    EXPECT_EQ(AnchoPanelInfo, AnchoPanelInfoInicial) << "a width of 0 gives a fresh start's";
    EXPECT_EQ(NumHoras, 20);
}

// Each value a settings file holds, stored past the range its dialog accepts, reads back as the
// nearest bound of that range (a cell widened to 1154 px comes back 1000 px wide, as wide as the
// cell editor lets it be, not 92); a value with no nearest bound (not a number, a colour, a face
// name, the selected cell), or one further off than the range is wide, as its default. Stored at
// the edge of the range, it reads back as stored.
// (A 16-bit value goes into the low 16 bits of its setting, so none of them reads below 0.)
TEST_F(Config, CadaValorFueraDeSuRangoVaAlLimiteMasCercano)
{
    enum Tipo { I32, I16, F32, U8 };
    struct Caso {
        const char *nombre;
        std::size_t off;
        Tipo tipo;
        // malo is the out-of-range value stored, leido is what it must read back as, and bueno is
        // an in-range value that must read back unchanged.
        double malo, leido, bueno;
        std::function<double()> valor;
    };
    // v0 and v4 are views 0 and 4, fuente is the text font at 432 within a view, and rejilla is
    // the grid font at 12562. A font record holds its colour at 0, its name at 4 and its size at
    // 104.
    constexpr std::size_t v0 = 20, v4 = 20 + 4 * 1664, fuente = v0 + 432, rejilla = 12562;
    const TConfHorario &g = ConfHorarios[0];
    const TConfHorario &a = ConfHorarios[4];
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {"text lines", v0 + 0, I32, 11, 10, 1, [&] { return g.NumLineas; }},
        {"row height", v0 + 4, I32, 250, 200, 200, [&] { return g.AltoLinea; }},
        {"row height 0", v0 + 4, I32, 0, 5, 5, [&] { return g.AltoLinea; }},
        {"cell width", v0 + 8, I32, -92, 5, 2000, [&] { return g.AnchoCelda; }},
        {"cell widened past the editor", v0 + 8, I32, 2154, 2000, 1999, [&] { return g.AnchoCelda; }},
        {"room cell width", v4 + 8, I32, 2001, 2000, 5, [&] { return a.AnchoCelda; }},
        {"element left", v0 + 64, I32, 2200, 2000, -2000, [&] { return g.RectElemento[0].left; }},
        {"element right before left", v0 + 72, I32, 3, 4, 44, [&] { return g.RectElemento[0].right; }},
        {"colour flag", v0 + 234, U8, 2, 1, 0, [&] { return g.VerEnColor; }},
        {"paper", v0 + 248, I32, 50, NumPapeles - 1, 0, [&] { return g.IndicePapel; }},
        {"orientation", v0 + 252, I32, 2, 1, 1, [&] { return g.Orientacion; }},
        {"paper width", v0 + 256, F32, 3000, 2378, 2378, [&] { return g.AnchoPapel; }},
        {"paper width below 0", v0 + 256, F32, -3, 210, 0.5, [&] { return g.AnchoPapel; }},
        {"paper height", v0 + 260, F32, nan, 297, 100, [&] { return g.AltoPapel; }},
        {"columns", v0 + 264, I32, 0, 1, 3, [&] { return g.Columnas; }},
        {"top margin", v0 + 268, F32, 500, 296, 280, [&] { return g.MargenSup; }},
        {"left margin", v0 + 272, F32, -1, 0, 0, [&] { return g.MargenIzq; }},
        {"selected half", v0 + 244, I32, 5, 0, 1, [&] { return g.MitadSel; }},
        {"selected day", v0 + 372, I32, 9, 0, 6, [&] { return g.DiaSel; }},
        {"selected row", v0 + 376, I32, 99, 0, 39, [&] { return g.FranjaSel; }},
        {"selected session", v0 + 380, I32, -500, -11, 19999, [&] { return g.SesionSel; }},
        {"text font size", fuente + 104, I32, 600, 512, 512, [&] { return g.FuenteTextos.Tamano; }},
        {"text font colour", fuente, I32, 0x7F00FF00, 0, 0x00FFFFFF, [&] { return g.FuenteTextos.Color; }},
        {"grid font size", rejilla + 104, I32, -4, 1, 1, [&] { return FuenteRejilla.Tamano; }},
        {"grid font name", rejilla + 4, U8, 7, 'A', 'X', [&] { return FuenteRejilla.Nombre[0]; }},
        {"days", 10268 + 0, I16, 9, 7, 1, [] { return NumDias; }},
        {"hours", 10268 + 2, I16, 30, 20, 20, [] { return NumHoras; }},
        {"most hours a day", 10268 + 16, I16, 25, 20, 20, [] { return MaxHorasProfDia; }},
        {"fewest hours a day", 10268 + 18, I16, 21, 20, 0, [] { return MinHorasProfDia; }},
        {"automatic reorganisation", 12674, I16, 2, 1, 0, [] { return ReorganizarAutomat; }},
        {"templates splitter", 12682, I16, 0, 1, 200, [] { return PosSplitNomAsgPl; }},
        // The panels inside the window (1000 x 740 here) but leaving the data frame less than its
        // room: the side panel at the width less 700, the solution panel at the height less the
        // tool bar and 80.
        {"side panel", 12676, I16, 900, 300, 300, [] { return AnchoPanelInfo; }},
        {"solution panel", 12678, I16, 700, 622, 622, [] { return AltoPanelSol; }},
        {"gaps weight", 12686, I16, 150, 100, 100, [] { return PesoHuecos; }},
        {"alternatives weight", 12694, I16, 101, 100, 0, [] { return PesoAlter; }},
        {"synchronise", 12696, U8, 2, 1, 0, [] { return Sincronizar; }},
        // Far past the range (further than it is wide): no setting anybody made, the default.
        {"row height far off", v0 + 4, I32, 100000, 24, 200, [&] { return g.AltoLinea; }},
        {"cell width far off", v0 + 8, I32, 2000000000, 92, 2000, [&] { return g.AnchoCelda; }},
        {"text font size far off", fuente + 104, I32, 2000000000, 8, 512, [&] { return g.FuenteTextos.Tamano; }},
        {"colour flag far off", v0 + 234, U8, 7, 1, 0, [&] { return g.VerEnColor; }},
        {"paper far off", v0 + 248, I32, 99, 7, 0, [&] { return g.IndicePapel; }},
        {"gaps weight far off", 12686, I16, 500, 50, 100, [] { return PesoHuecos; }},
    };
    // Each case patches a fresh copy of the same file, so it sees only its own change.
    const std::string original = ArchivoPrograma();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Out-of-range value first, then the in-range one, which must survive as stored.
        for (const bool bueno : {false, true}) {
            const double v = bueno ? c.bueno : c.malo;
            std::string b = original;
            switch (c.tipo) {
            case I32: EscribirI32(b, c.off, static_cast<int>(v)); break;
            // Low byte first: 900 is stored as 0x84, 0x03.
            case I16: b[c.off] = static_cast<char>(static_cast<int>(v) & 0xFF), b[c.off + 1] = static_cast<char>((static_cast<int>(v) >> 8) & 0xFF); break;
            // The value is narrowed to float and its four bytes copied as the machine holds them.
            case F32: { const float f = static_cast<float>(v); std::memcpy(&b[c.off], &f, 4); } break;
            case U8: b[c.off] = static_cast<char>(v); break;
            }
            Escribir(Ruta("SELTAVIO.CFG"), b);
            // ASSERT stops the case if the edited file is rejected outright instead of corrected.
            ASSERT_TRUE(LeerConfig(1));
            EXPECT_EQ(c.valor(), bueno ? c.bueno : c.leido) << "stored " << v;
        }
    }
}

// A data set's settings file with random bytes behind a good signature gives settings the program
// can show: every view's cell fits a screen and its fonts are of sizes the font dialog offers.
TEST_F(Config, BytesAlAzarTrasLaFirmaDanAjustesUsables)
{
    // A fixed seed makes any failing pass repeat exactly.
    std::mt19937 azar(73);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // TamConfigDatos bytes of noise, with the signature then written over the start. The file
        // passes the signature check and every field comes from random bytes.
        std::string b(TamConfigDatos, '\0');
        for (char &c : b) c = static_cast<char>(azar());
        std::memcpy(b.data(), "DOVIRA-VL.00E", 14);
        Escribir(Ruta("curso.CFG"), b);
        ASSERT_TRUE(LeerConfig(2));
        for (const TConfHorario &c : ConfHorarios) {
            // Text lines times row height is bounded, so a whole cell fits in 2000 px.
            EXPECT_LE(c.NumLineas * c.AltoLinea, 2000);
            EXPECT_GE(c.AltoLinea, 5);
            EXPECT_GE(c.AnchoCelda, 5);
            EXPECT_LE(c.AnchoCelda, AnchoCeldaMaximo);
            for (const TFuenteCfg *f = c.FuenteElemento; f != c.FuenteElemento + 10; ++f) {
                EXPECT_GE(f->Tamano, 1);
                EXPECT_LE(f->Tamano, 512);
            }
            EXPECT_LE(c.FuenteTextos.Tamano, 512);
            // Only the low 24 bits of a colour may be set.
            EXPECT_EQ(c.FuenteTextos.Color & ~0xFFFFFF, 0);
        }
        EXPECT_GE(FuenteRejilla.Tamano, 1);
        EXPECT_LE(FuenteRejilla.Tamano, 512);
        EXPECT_TRUE(Sincronizar == 0 || Sincronizar == 1);
        EXPECT_LE(PesoHuecos, 100);
    }
}

TEST_F(Config, LaHistoriaLeidaSeDesplazaUnPuesto)
{
    const char *rutas[5] = {"/a.dat", "/b.dat", "/c.dat", "/d.dat", "/e.dat"};
    for (int k = 0; k < 5; ++k) Historia[k] = rutas[k];
    EscribirConfig(1);
    // History is stored oldest first, /a.dat in slot 0. Reading moves each entry down one slot and
    // drops /a.dat, leaving the last slot free. EntradasHistoria lists newest first and skips
    // empty slots.
    LeerConfig(1);
    EXPECT_EQ(Historia[0], "/b.dat");
    EXPECT_EQ(Historia[3], "/e.dat");
    EXPECT_EQ(Historia[4], "");
    EXPECT_EQ(EntradasHistoria(), (std::vector<std::string>{"/e.dat", "/d.dat", "/c.dat", "/b.dat"}));
}

TEST_F(Config, LaHistoriaGuardaCadaRutaUnaVezYLaMasRecientePrimero)
{
    auto abrir = [](const std::string &ruta) {
        RutaDatos = ruta;
        ActualizarHistoria();
    };
    // Six paths into five slots: A, the oldest, falls out.
    for (const char *r : {"/d/A.dat", "/d/B.dat", "/d/C.dat", "/d/D.dat", "/d/E.dat", "/d/F.dat"})
        abrir(r);
    using V = std::vector<std::string>;
    EXPECT_EQ(EntradasHistoria(), (V{"/d/F.dat", "/d/E.dat", "/d/D.dat", "/d/C.dat", "/d/B.dat"}));
    abrir("/d/c.DAT");   // the same data set, spelt otherwise: kept as given
    EXPECT_EQ(EntradasHistoria(), (V{"/d/c.DAT", "/d/F.dat", "/d/E.dat", "/d/D.dat", "/d/B.dat"}));
    // Opening a data file also records its folder.
    EXPECT_EQ(UltimaCarpetaDatos, "/d");

    // The reread drops the oldest entry, B, as in the test above.
    PonerConfigPorDefecto(1);   // a restart
    LeerConfig(1);
    EXPECT_EQ(EntradasHistoria(), (V{"/d/c.DAT", "/d/F.dat", "/d/E.dat", "/d/D.dat"}));
    abrir("/d/X.dat");
    EXPECT_EQ(EntradasHistoria(), (V{"/d/X.dat", "/d/c.DAT", "/d/F.dat", "/d/E.dat", "/d/D.dat"}));

    // With no data path the history is left as it was, but the last folder is cleared.
    RutaDatos.clear();
    ActualizarHistoria();
    EXPECT_EQ(UltimaCarpetaDatos, "");
    EXPECT_EQ(EntradasHistoria().size(), 5u);
}

TEST_F(Config, UnIdiomaConPartesDeCarpetaNoSeToma)
{
    // Each name is written as given. On reading, a name with a folder part, or an empty one, gives
    // Castellano.
    for (const char *nombre : {"../x", "..\\x", "/etc/passwd", "sub/Catalan", ""}) {
        SCOPED_TRACE(nombre);
        std::strcpy(NombreIdioma, nombre);
        ASSERT_TRUE(EscribirConfig(1));
        std::strcpy(NombreIdioma, "Catalan");
        LeerConfig(1);
        EXPECT_STREQ(NombreIdioma, "Castellano");
    }
    // A plain name is taken as written.
    std::strcpy(NombreIdioma, "Catalan");
    ASSERT_TRUE(EscribirConfig(1));
    LeerConfig(1);
    EXPECT_STREQ(NombreIdioma, "Catalan");
}

TEST_F(Config, UnoMaloSeBorraSinTocarElDeOtroConjunto)
{
    // CURSO.DAT and curso.dat are two data sets: the damaged settings of one take nothing of
    // the other's with them.
    RutaDatos = Ruta("CURSO.DAT");
    ASSERT_TRUE(EscribirConfig(2));
    const std::string otro = Leer(Ruta("CURSO.CFG"));
    ASSERT_EQ(otro.size(), 12698u);
    // Five bytes is far below the shortest accepted length, so this file is deleted on reading.
    Escribir(Ruta("curso.CFG"), "corto");
    RutaDatos = Ruta("curso.dat");
    LeerConfig(2);
    EXPECT_FALSE(std::filesystem::exists(Ruta("curso.CFG")));
    // The other data set's file is unchanged byte for byte.
    EXPECT_EQ(Leer(Ruta("CURSO.CFG")), otro);
}

TEST_F(Config, CarpetaDeDatosEnElIni)
{
    // With no ini file, the data folder is the working folder.
    EXPECT_EQ(LeerCarpetaDatosIni(), CarpetaTrabajo);
    GuardarCarpetaDatosIni("/datos/2026");
    EXPECT_EQ(LeerCarpetaDatosIni(), "/datos/2026");
    EXPECT_TRUE(std::filesystem::exists(Ruta("Seltavio.ini")));
}

TEST_F(Config, VistasPorDefecto)
{
    // Spot checks of each view's defaults and of the first, second and fortieth hour rows.
    PonerConfigPorDefecto(1);
    EXPECT_STREQ(ConfHorarios[0].CodigoElemento[2], ".");
    EXPECT_EQ(ConfHorarios[1].RectElemento[0].right, 42);
    EXPECT_STREQ(ConfHorarios[2].CodigoElemento[1], ".");
    EXPECT_EQ(ConfHorarios[3].RectElemento[2].left, 48);
    EXPECT_EQ(ConfHorarios[4].AnchoCelda, 136);
    EXPECT_EQ(ConfHorarios[5].RectElemento[2].right, 132);
    EXPECT_EQ(ConfHorarios[0].SesionSel, -11);
    EXPECT_EQ(ConfHorarios[0].HoraHasta, 6);
    EXPECT_STREQ(FilasHoras[0].Inicio, "01:00");
    EXPECT_STREQ(FilasHoras[1].Texto, "1\xBD");
    EXPECT_STREQ(FilasHoras[39].Minutos, "30");
}

TEST_F(Config, ElDelProgramaMaloSeBorraTrasPonerLosValoresPorDefecto)
{
    CambiarAjustes();
    std::string b = ArchivoPrograma();
    // Changing byte 0 spoils the signature.
    b[0] = 'X';
    Escribir(Ruta("SELTAVIO.CFG"), b);
    LeerConfig(1);
    EXPECT_FALSE(std::filesystem::exists(Ruta("SELTAVIO.CFG")));
    EXPECT_STREQ(TextoAula, "AULA");
    EXPECT_STREQ(NombreIdioma, "Castellano");

    // A folder that does not exist: EscribirConfig writes nothing and creates no folder.
    CarpetaTrabajo = Ruta("no_existe");
    EscribirConfig(1);   // silently not written
    EXPECT_FALSE(std::filesystem::exists(Ruta("no_existe")));
}

TEST_F(Config, LasRutasSeGuardanEnUtf8YSeCortanPorCaracteresEnteros)
{
    // "/datos/Horarios áñ/año.dat", and a folder that fills the 80-byte field with a "ñ"
    // straddling its end.
    const std::string conAcentos = "/datos/Horarios \xC3\xA1\xC3\xB1/a\xC3\xB1o.dat";
    // "/" plus 78 x's is 79 bytes, and the two-byte ñ would end at 81. Only 79 bytes and a NUL fit
    // in 80, so the ñ is left out whole.
    const std::string larga = "/" + std::string(78, 'x') + "\xC3\xB1";
    RutaDatos = conAcentos;
    ActualizarHistoria();
    UltimaCarpetaDatos = larga;
    const std::string bytes = ArchivoPrograma();
    // Paths are stored as their raw UTF-8 bytes.
    EXPECT_NE(bytes.find(conAcentos), std::string::npos) << "the UTF-8 bytes as they are";

    PonerConfigPorDefecto(1);
    LeerConfig(1);
    EXPECT_EQ(EntradasHistoria(), (std::vector<std::string>{conAcentos}));
    EXPECT_EQ(UltimaCarpetaDatos, larga.substr(0, 79)) << "the ñ that does not fit is left out whole";
}

// A path longer than a history slot holds is never kept cut (a path of no file, refused when
// chosen): it is left out of the file, and the paths that fit stay in their order.
TEST_F(Config, UnaRutaQueNoCabeEnLaHistoriaSeDejaFuera)
{
    const std::string corta = "/datos/curso.dat";
    // "/" and ".dat" plus TamRutaHistoria - 6 j's gives TamRutaHistoria - 1 bytes, the longest
    // path that fits with its NUL.
    const std::string justa = "/" + std::string(TamRutaHistoria - 6, 'j') + ".dat";   // 259 bytes
    const std::string larga = "/" + std::string(300, 'l') + "/curso.dat";
    ASSERT_EQ(justa.size(), std::size_t(TamRutaHistoria - 1));
    for (const std::string &r : {corta, larga, justa}) {
        RutaDatos = r;
        ActualizarHistoria();
    }
    // In memory the history keeps all three, newest first. Only the written file leaves the long
    // one out.
    ASSERT_EQ(EntradasHistoria(), (std::vector<std::string>{justa, larga, corta})) << "whole while the program runs";

    PonerConfigPorDefecto(1);
    LeerConfig(1);
    EXPECT_EQ(EntradasHistoria(), (std::vector<std::string>{justa, corta}));
}
