#include "motor/condiciones.h"
#include "motor/modelo.h"

#include "comun/escuela.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class Condiciones : public PruebaMotor {};

// The stored entries of a text, as a string of 4-character entries (the zero tail dropped).
std::string Leer(std::string texto)
{
    char codigos[41];
    std::memset(codigos, 'Z', sizeof codigos);
    TextoACondiciones(codigos, texto.data());
    EXPECT_EQ(codigos[40], 'Z') << "the NUL of the field is the caller's";
    return std::string(codigos, strnlen(codigos, 40));
}

std::string Escribir(const std::string &entradas)
{
    char codigos[41] = {};
    std::memcpy(codigos, entradas.data(), entradas.size());
    char texto[TamTextoCondiciones];
    std::memset(texto, 'Z', sizeof texto);
    CondicionesATexto(codigos, texto);
    return texto;
}

} // namespace

TEST_F(Condiciones, TextoAEntradas)
{
    struct Caso {
        const char *texto, *entradas;
    } casos[] = {
        {"L.(1,3)", "A.26"},
        {"l.(3,1)", "A.26"},                          // lower case, reversed range
        {"x(1\xBD,2)", "@x34"},                       // no day letter at the start
        {"L.(1,3)\r\nx(1\xBD,2)", "A.26@x34"},        // nor after a line break
        {"V.(2,9)", "E.4<"},                          // 9 is held at the day's end (6 hours)
        {"Dz(0,\xBD)", "Gz01"},
        {"2p(4,6)", "2p8<"},                          // a number of days
        {"6x(1,2)", "@x24"},                          // 6 is no number of days in a 5-day week
        {"B(3)", "@B3@"},
        {"MB(9)", "BB7@"},
        {"b(0)", "@B1@"},
        {"LI(1,2)M(3,4)", "AI24Bi68"},
        {"LI(1,2)M(3,4)\r\nJx(0,1)", "AI24Bi68Dx02"},  // reading goes on after the second half
        {"I(1,2)M(3,4)", "@I24@i68"},                  // one half every day: both every day
        {"LI(1,2)", ""},                               // an interval without its second half
        {"L.(1,3)\r\nMx(2,3)\r\nQ(1,2)\r\nJ.(1,2)", "A.26Bx46"},  // stops at an unknown kind
        {"Lp(2)", "Ap04"},                             // no comma: 'to' from the text after it
        {"", ""},
        {"sin par\xE9ntesis", ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(Leer(c.texto), c.entradas) << c.texto;
}

TEST_F(Condiciones, SoloSeLeenLosOchentaPrimerosCaracteres)
{
    std::string texto = "L.(1,3)\r\n" + std::string(70, ' ') + "Mx(2,3)";
    EXPECT_EQ(Leer(texto), "A.26");
    EXPECT_EQ(Leer(std::string(80, ' ') + "Mx(2,3)"), "");
}

TEST_F(Condiciones, DiezEntradasComoMucho)
{
    std::string texto;
    for (int i = 0; i < 12; ++i) texto += "x(1,2)";
    std::string entradas;
    for (int i = 0; i < 10; ++i) entradas += "@x24";
    EXPECT_EQ(Leer(texto), entradas);
}

TEST_F(Condiciones, UnIntervaloSinSitioParaSuSegundaMitadNoSeGuarda)
{
    // Nine entries leave room for one more: the pair would be cut in half, and a lone first half
    // writes back as an item that reads as nothing.
    std::string texto, entradas;
    for (int i = 0; i < 9; ++i) {
        texto += "x(1,2)";
        entradas += "@x24";
    }
    EXPECT_EQ(Leer(texto + "LI(1,2)M(3,4)"), entradas);
    EXPECT_EQ(Leer(texto.substr(6) + "LI(1,2)M(3,4)"), entradas.substr(4) + "AI24Bi68");
}

TEST_F(Condiciones, LasLetrasDeDiaQuedanEnMayusculasEnElTexto)
{
    char codigos[41];
    char texto[] = "l.(3,1)\r\nmi(1,2)j(3,4)\r\nxp(0,1)";
    TextoACondiciones(codigos, texto);
    EXPECT_STREQ(texto, "L.(3,1)\r\nMi(1,2)J(3,4)\r\nXp(0,1)");
    EXPECT_EQ(std::string(codigos, 16), "A.26BI24Di68Cp02");
}

TEST_F(Condiciones, EntradasATexto)
{
    struct Caso {
        std::string entradas;
        const char *texto;
    } casos[] = {
        {"A.26", "L.(1,3)"},
        {"@x03", "x(0,1\xBD)"},
        {"@x13", "x(\xBD,1\xBD)"},
        {"2p8<", "2p(4,6)"},
        {"@B3@", "B(3)"},
        {"AI24Bi68", "LI(1,2)M(3,4)"},
        {"A.26@x03Gz01", "L.(1,3)\r\nx(0,1\xBD)\r\nDz(0,\xBD)"},
        {std::string(4, '\0') + "A.26", "\r\nL.(1,3)"},   // the break goes by position
        {"", ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(Escribir(c.entradas), c.texto) << c.texto;
}

TEST_F(Condiciones, IdaYVueltaDeTextosYEntradas)
{
    NumDias = 7;
    NumHoras = 20;
    const char *textos[] = {"L.(1,3)", "x(\xBD,19\xBD)", "7o(0,20)", "SB(7)",
                            "VI(2,3\xBD)D(4,5)\r\nJa(1,2)", "d(3,4)\r\nXz(0,1)"};
    for (const char *t : textos) {
        std::string entradas = Leer(t);
        EXPECT_EQ(Escribir(entradas), t);
        EXPECT_EQ(Leer(Escribir(entradas)), entradas) << t;
    }
}

TEST_F(Condiciones, TextoMasLargoCabeEnElBufferYUnCodigoMalFormadoNoLoDesborda)
{
    std::string diez;
    for (int i = 0; i < 10; ++i) diez += "3pWW";   // 3p(19½,19½): 11 characters each
    EXPECT_EQ(Escribir(diez).size(), static_cast<std::size_t>(TamTextoCondiciones - 1));
    struct {
        char texto[TamTextoCondiciones];
        char guarda[16];
    } b;
    std::memset(&b, 'Z', sizeof b);
    char codigos[41];
    std::memset(codigos, '\xFF', 40);
    for (int i = 0; i < 10; ++i) codigos[i * 4] = '9';
    codigos[40] = '\0';
    CondicionesATexto(codigos, b.texto);
    EXPECT_EQ(std::strlen(b.texto), static_cast<std::size_t>(TamTextoCondiciones - 1));
    EXPECT_EQ(std::string(b.guarda, 16), std::string(16, 'Z'));
}

TEST_F(Condiciones, HorasAMedias)
{
    struct Caso {
        const char *texto;
        int medias;
    } casos[] = {
        {"2", 4},    {"1\xBD", 3},  {"\xBD", 1},    {" 3", 6},     {"10", 20},  {"", 0},
        {"3\xBDx", 7}, {"\xBD" "2", 0}, {"1\xBD" "2", 2}, {"12\xBD", 25}, {"1 2", 2},  {"3  ", 6},
        {"   ", 0},  {"x1", 0},     {"1234", 246},
    };
    for (const Caso &c : casos) EXPECT_EQ(HorasAMedias(c.texto), c.medias) << c.texto;
}

TEST_F(Condiciones, LongitudEnPatron)
{
    struct Caso {
        const char *patron;
        std::string items;
    } casos[] = {
        {"2\xBD" "1", {5, 2}},
        {"(22)1", {'(', 4, 4, ')', 2}},
        {"1.1\xBD" "1", {2, '.', 3, 2}},   // a '½' right after a digit belongs to it
        {"", {}},
    };
    for (const Caso &c : casos) {
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(LongitudEnPatron(c.patron, static_cast<int>(i)), c.items[i]) << c.patron << i;
        EXPECT_EQ(LongitudEnPatron(c.patron, static_cast<int>(c.items.size())), 0) << c.patron;
    }
}

TEST_F(Condiciones, DetectarMediasHorasEnLasLineas)
{
    escuela::CrearEscuela();
    EXPECT_EQ(DetectarMediasHoras(), 0);
    const char *campos[] = {"NHORAS", "SESI", "SESICON"};
    for (const char *campo : campos) {
        int l = escuela::NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1");
        TLineaAsig &linea = LineasAsig[l];
        if (std::strcmp(campo, "NHORAS") == 0) std::strcpy(linea.NHORAS, "1\xBD");
        if (std::strcmp(campo, "SESI") == 0) std::strcpy(linea.SESI, "1\xBD");
        if (std::strcmp(campo, "SESICON") == 0) std::strcpy(linea.SESICON, "\xBD");
        EXPECT_EQ(DetectarMediasHoras(), 1) << campo;
        linea.ID = NINGUNO;
        std::memset(linea.NHORAS, 0, sizeof linea.NHORAS);
        std::memset(linea.SESI, 0, sizeof linea.SESI);
        std::memset(linea.SESICON, 0, sizeof linea.SESICON);
    }
    EXPECT_EQ(DetectarMediasHoras(), 0);
    // A line beyond the count is not looked at.
    std::strcpy(LineasAsig[NumLineasAsig].NHORAS, "\xBD");
    EXPECT_EQ(DetectarMediasHoras(), 0);
}

// With half hours in use each half-hour of a lesson is a member of its ring: the member at the
// second half of an hour that goes on its line's member at the first half starts no lesson there,
// so the option can be turned off; a lesson that starts at the second half, or a member that goes
// on another line's, or one of another ring, still keeps it on.
TEST_F(Condiciones, DetectarMediasHorasMiraDondeEmpiezaCadaClase)
{
    const struct {
        const char *caso;
        int inicios[2], lineas[2];
        bool unAnillo;
        int esperado;
    } casos[] = {
        {"an hour from the first half", {12, 13}, {0, 0}, true, 0},
        {"an hour from the second half", {13, 14}, {0, 0}, true, 2},
        {"the second half goes on another line", {12, 13}, {0, 1}, true, 2},
        {"the second half in another ring", {12, 13}, {0, 0}, false, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        escuela::CrearEscuela();
        HaySolucion = 1;
        UsarMediasHoras = 1;
        UltimaSesion = 1;
        for (int s = 0; s < 2; ++s) {
            Sesiones[s].Inicio = c.inicios[s];
            Sesiones[s].Longitud = 1;
            Sesiones[s].Linea = c.lineas[s];
            Sesiones[s].Siguiente = c.unAnillo ? 1 - s : s;
        }
        EXPECT_EQ(DetectarMediasHoras(), c.esperado);
    }
}

TEST_F(Condiciones, DetectarMediasHorasEnLaSolucion)
{
    escuela::CrearEscuela();
    UltimaSesion = 1;
    Sesiones[0].Inicio = 12;          // the first half-hour of Tuesday
    Sesiones[1].Inicio = 13;          // the second
    Sesiones[2].Inicio = 15;          // beyond UltimaSesion
    EXPECT_EQ(DetectarMediasHoras(), 0) << "no solution in memory";
    HaySolucion = 1;
    EXPECT_EQ(DetectarMediasHoras(), 2);
    Sesiones[1].Inicio = LIBRE;
    EXPECT_EQ(DetectarMediasHoras(), 0);

    TTextoLibre &t = TextosLibres[7];
    t.Inicio = 3;
    t.Profe = escuela::EVA;
    EXPECT_EQ(DetectarMediasHoras(), 3);
    EXPECT_EQ(SolucModificada, 0);
    // A text covered by a session of its owner is dropped first.
    Profes[escuela::EVA].Ocupacion[3] = 0;
    EXPECT_EQ(DetectarMediasHoras(), 0);
    EXPECT_EQ(t.Inicio, LIBRE);
    EXPECT_EQ(SolucModificada, 1);
}
