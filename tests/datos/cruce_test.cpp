// The cross table's matrix and line operations on the tiny school (see comun/escuela.h):
// teachers ANA, LUIS, EVA; groups 1A, 1B; subjects MAT, LEN, ING, EF.
#include "comun/escuela.h"

#include "datos/cruce.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace escuela;

class Cruce : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        CrearEscuela();
        c.ItemsProfPGA = {ANA, LUIS, EVA};
        c.ItemsGrupPGA = {G1A, G1B};
        c.ItemsAsigPGA = {MAT, LEN, ING, EF};
    }
    void Ejes(char filas, char columnas)
    {
        c.TipoFilasPGA = filas;
        c.TipoColumnasPGA = columnas;
        c.LlenarPGA();
    }
    CuadroPGA c;
};

// Each layout shows the third entity of the line in the cell of the other two.
TEST_F(Cruce, CadaDisposicionMuestraLaTerceraEntidad)
{
    struct Caso {
        char filas, columnas;
        int fila, col;
        const char *texto;
    };
    const Caso casos[] = {
        {'P', 'G', 1, 1, "MAT"},   // ANA x 1A: line 0
        {'P', 'G', 2, 2, "ING"},   // LUIS x 1B: lines 3 and 6, the higher slot shows
        {'P', 'G', 3, 2, ""},      // EVA x 1B: none
        {'G', 'P', 1, 3, "EF"},    // 1A x EVA
        {'P', 'A', 1, 1, "1B"},    // ANA x MAT: lines 0 and 1
        {'A', 'P', 3, 2, "1B"},    // ING x LUIS
        {'G', 'A', 1, 3, "*"},     // 1A x ING: the '*' teacher's line shows here
        {'A', 'G', 3, 1, "*"},
    };
    for (const Caso &k : casos) {
        Ejes(k.filas, k.columnas);
        EXPECT_EQ(c.TextoCelda(k.fila, k.col), k.texto) << k.filas << k.columnas << " " << k.fila << "," << k.col;
    }
}

TEST_F(Cruce, UnaLineaDeProfesorIndeterminadoNoApareceConProfesoresEnUnEje)
{
    for (const auto &[f, col] : {std::pair{'P', 'G'}, std::pair{'A', 'P'}}) {
        Ejes(f, col);
        for (int r = 1; r <= c.NumFilas(); ++r)
            for (int k = 1; k <= c.NumColumnas(); ++k) EXPECT_NE(c.SesionDeCeldaPGA(r, k), 4);
    }
    Ejes('G', 'A');
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 3), 4);
}

TEST_F(Cruce, SinProfesoresEnColumnasNoHayCeldas)
{
    c.ItemsProfPGA.clear();
    Ejes('G', 'P');
    EXPECT_EQ(c.NumColumnas(), 0);
    EXPECT_EQ(c.NumFilas(), 2);
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 1), NINGUNO);
    c.PonerCeldaPGA(0, 1, 1);
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 1), NINGUNO);
}

// "Otra Asig." cycles the lines of a pair in slot order; a single line alternates with the empty
// cell; the current cell with more lines than it shows is grey with yellow text.
TEST_F(Cruce, OtraLineaRecorreLasLineasDelPar)
{
    Ejes('P', 'G');
    EXPECT_EQ(c.LineasDelPar(2, 2), 2);
    EXPECT_EQ(c.SesionDeCeldaPGA(2, 2), 6);
    EXPECT_EQ(c.OtraLinea(2, 2), 3);
    c.PonerCeldaPGA(3, 2, 2);
    EXPECT_EQ(c.OtraLinea(2, 2), 6);
    const ColoresCeldaPGA gris = AtributosCeldaPGA(c, 2, 2, 2, 2, BlancoPGA);
    EXPECT_EQ(gris.fondo, GrisPGA);
    EXPECT_EQ(gris.texto, AmarilloPGA);

    EXPECT_EQ(c.LineasDelPar(1, 1), 1);
    EXPECT_EQ(c.OtraLinea(1, 1), NINGUNO);
    c.PonerCeldaPGA(NINGUNO, 1, 1);
    EXPECT_EQ(c.OtraLinea(1, 1), 0);
    // The empty current cell of a pair with a line is grey too; with the line shown it is not.
    EXPECT_EQ(AtributosCeldaPGA(c, 1, 1, 1, 1, BlancoPGA).fondo, GrisPGA);
    c.PonerCeldaPGA(0, 1, 1);
    EXPECT_EQ(AtributosCeldaPGA(c, 1, 1, 1, 1, BlancoPGA).fondo, NegroPGA);
}

TEST_F(Cruce, LaConexionDeLaLineaActualDestacaYLasDemasTomanSusColores)
{
    NomAsigs[MAT].COLORFONDO = 0x0000FF;
    NomAsigs[MAT].COLORFUENT = 0x00FF00;
    BloquesConex[ConexionEF].COLORFONDO = 0x123456;
    BloquesConex[ConexionEF].COLORFUENT = 0x654321;
    Ejes('P', 'G');
    // Current cell EVA x 1A (line 5, connection 1): LUIS x 1B shows line 6 of the same connection.
    const ColoresCeldaPGA mismo = AtributosCeldaPGA(c, 2, 2, 3, 1, BlancoPGA);
    EXPECT_EQ(mismo.fondo, NegroPGA);
    EXPECT_EQ(mismo.texto, BlancoPGA);
    // Current cell ANA x 1A (MAT): the connection's cells take the connection's colours...
    const ColoresCeldaPGA conex = AtributosCeldaPGA(c, 3, 1, 1, 1, BlancoPGA);
    EXPECT_EQ(conex.fondo, 0x123456);
    EXPECT_EQ(conex.texto, 0x654321);
    // ...a MAT line elsewhere the subject's, an empty cell the window's.
    const ColoresCeldaPGA mat = AtributosCeldaPGA(c, 1, 2, 2, 1, 0xEEEEEE);
    EXPECT_EQ(mat.fondo, 0x0000FF);
    EXPECT_EQ(mat.texto, 0x00FF00);
    const ColoresCeldaPGA vacia = AtributosCeldaPGA(c, 3, 2, 1, 1, 0xEEEEEE);
    EXPECT_EQ(vacia.fondo, 0xEEEEEE);
    EXPECT_EQ(vacia.texto, NegroPGA);
}

// A layout of 300 x 300 entities: every cell is stored and read back, nothing outside it.
TEST_F(Cruce, UnaDisposicionDe300Por300CabeEntera)
{
    VaciarDatos();
    char abrev[8];
    for (int i = 0; i < 300; ++i) {
        std::snprintf(abrev, sizeof abrev, "P%d", i);
        NuevoProfe(abrev, abrev);
        std::snprintf(abrev, sizeof abrev, "G%d", i);
        NuevoGrupo(abrev, "ESO", "1", "A");
    }
    NuevaAsignatura("MAT", "Matem\xE1ticas");
    const int ultima = NuevaLinea("MAT", "G299", "P299", "", "2", "11");
    const int primera = NuevaLinea("MAT", "G0", "P0", "", "2", "11");
    c.ItemsProfPGA.clear();
    c.ItemsGrupPGA.clear();
    for (int i = 0; i < 300; ++i) {
        c.ItemsProfPGA.push_back(i);
        c.ItemsGrupPGA.push_back(i);
    }
    Ejes('P', 'G');
    EXPECT_EQ(c.SesionDeCeldaPGA(300, 300), ultima);
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 1), primera);
    c.PonerCeldaPGA(7, 300, 1);
    EXPECT_EQ(c.SesionDeCeldaPGA(300, 1), 7);
    // Outside the matrix: read as empty, never written (no neighbour changes).
    for (const auto &[f, col] : {std::pair{301, 1}, std::pair{1, 301}, std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 2}}) {
        c.PonerCeldaPGA(9, f, col);
        EXPECT_EQ(c.SesionDeCeldaPGA(f, col), NINGUNO) << f << "," << col;
    }
    EXPECT_EQ(c.SesionDeCeldaPGA(300, 300), ultima);
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 2), NINGUNO);
}

// Subject names of slots 1000 and above are listed and shown.
TEST_F(Cruce, NombresDeAsignaturaDeHuecoAltoSeMuestran)
{
    TNomAsig &alta = NomAsigs[1500];
    alta = NomAsigs[MAT];
    alta.ID = 1500;
    std::strcpy(alta.ABREV, "ALT");
    NumNomAsig = 1501;
    const int l = NuevaLinea("ALT", "1B", "EVA", "", "1", "1");
    ASSERT_EQ(LineasAsig[l].IdNomAsig, 1500);
    c.ItemsAsigPGA.push_back(1500);
    Ejes('P', 'A');
    EXPECT_EQ(c.SesionDeCeldaPGA(3, 5), l);
    EXPECT_EQ(c.AbrevColumna(5), "ALT");
}

// A line put into a cell takes the cell's entities and the indexes they name, so the next fill
// shows it there and not where it came from.
TEST_F(Cruce, UnaLineaNuevaEnCeldaResuelveSusIndices)
{
    Ejes('P', 'G');
    TLineaAsig copia = LineasAsig[0];   // MAT 1A ANA
    LiberarLineaPGA(0);
    c.PonerCeldaPGA(NINGUNO, 1, 1);
    const int i = NuevaLineaEnCelda(c, copia, 3, 2);   // EVA x 1B
    ASSERT_EQ(i, 0);
    const TLineaAsig &l = LineasAsig[i];
    EXPECT_STREQ(l.PROF, "EVA");
    EXPECT_STREQ(l.GRUP, "1B");
    EXPECT_STREQ(l.ASIG, "MAT");
    EXPECT_EQ(l.IdProfe, EVA);
    EXPECT_EQ(l.IdGrupo, G1B);
    EXPECT_EQ(l.IdNomAsig, MAT);
    EXPECT_EQ(l.ID, 0);
    c.LlenarPGA();
    EXPECT_EQ(c.SesionDeCeldaPGA(3, 2), 0);
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 1), NINGUNO);

    // A typed line (a blank line with its third entity) gets every index of its texts.
    TLineaAsig tecleada;
    VaciarLineaAsig(tecleada);
    std::strcpy(tecleada.ASIG, "LEN");
    const int j = NuevaLineaEnCelda(c, tecleada, 1, 2);   // ANA x 1B
    ASSERT_EQ(j, NumLineasAsig - 1);
    EXPECT_EQ(LineasAsig[j].IdNomAsig, LEN);
    EXPECT_EQ(LineasAsig[j].IdProfe, ANA);
    c.LlenarPGA();
    EXPECT_EQ(c.SesionDeCeldaPGA(1, 2), j);
}

TEST_F(Cruce, SinHuecoLibreNoSeCreaNada)
{
    Ejes('P', 'G');
    for (int i = NumLineasAsig; i < MaxLineasAsig; ++i) LineasAsig[i].ID = i;
    const int antes = NumLineasAsig;
    TLineaAsig l = LineasAsig[0];
    EXPECT_EQ(NuevaLineaEnCelda(c, l, 3, 2), -1);
    EXPECT_EQ(c.SesionDeCeldaPGA(3, 2), NINGUNO);
    EXPECT_EQ(NumLineasAsig, antes);
}

// The detail panel's texts of a line written back give the same bytes, for values the whole
// width of their fields.
TEST_F(Cruce, ElDetalleDeUnaLineaVuelveSinCambios)
{
    TLineaAsig &l = LineasAsig[0];
    std::strcpy(l.SESI, "1111111111111111111111111111");   // 28 characters
    std::strcpy(l.SESICON, "(11)(11)(11)(11)(11)(11)(11)");
    std::strcpy(l.NHORAS, "14\xBD");
    std::strcpy(l.ACTIV, "EF");
    l.NALUM = 1234;
    l.NCON = 999;
    l.NCONFLEX = 12;
    l.NIVELCON = 9;
    l.TIPO = 'G';
    l.EDIFICIO = 'B';
    ResolverIndicesLinea(l);
    TLineaAsig antes;
    std::memcpy(&antes, &l, sizeof l);
    EscribirDetalle(l, DetalleDeLinea(l));
    EXPECT_EQ(std::memcmp(&antes, &l, sizeof l), 0);
    EXPECT_EQ(DetalleDeLinea(l).sesi.size(), 28u);
}

TEST_F(Cruce, NumerosDeConexionDelDetalle)
{
    const std::pair<const char *, int> casos[] = {{"", NINGUNO}, {"0", NINGUNO}, {"7", 7}, {"999", 999}, {"x", NINGUNO}};
    for (const auto &[texto, valor] : casos) {
        TLineaAsig l = LineasAsig[0];
        DetalleLineaPGA d = DetalleDeLinea(l);
        d.ncon = d.nconflex = texto;
        EscribirDetalle(l, d);
        EXPECT_EQ(l.NCON, valor) << texto;
        EXPECT_EQ(l.NCONFLEX, valor) << texto;
    }
    TLineaAsig l = LineasAsig[0];
    EXPECT_EQ(DetalleDeLinea(l).ncon, "");
    EXPECT_EQ(DetalleDeLinea(l).nivelcon, "");
}

// Writing the panel's room resolves the room's index (a pattern is any room).
TEST_F(Cruce, ElAulaDelDetalleResuelveSuIndice)
{
    TLineaAsig &l = LineasAsig[0];
    DetalleLineaPGA d = DetalleDeLinea(l);
    d.aula = "GIM";
    EscribirDetalle(l, d);
    EXPECT_EQ(l.IdAula, GIM);
    d.aula = "AU*";
    EscribirDetalle(l, d);
    EXPECT_EQ(l.IdAula, INDETERMINADO);
}

} // namespace
