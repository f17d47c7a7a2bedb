// What one line of a printed timetable cell shows, code by code, over one small solution: a '*'
// teacher with a chosen one, a reassigned group, a connection ring seen from both its groups,
// three groups of one teacher in one ring, a placed two-hour session, and a marked empty cell.

#include "informes/textoimpreso.h"

#include "motor/anillos.h"
#include "soluciones/prueba_soluciones.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using escuela::ANA;
using escuela::EVA;
using escuela::G1A;
using escuela::G1B;
using escuela::LUIS;

// The sessions of the fixture.
enum Sesion {
    // Each name picks a session index in s_ through the enum value; NumSesionesPrueba at the end
    // sizes that array.
    SMat,        // MAT 1A ANA AU1
    SIngElegido, // ING 1A '*' with EVA chosen
    SReasig,     // LEN 1A LUIS, group reassigned to 1B
    SConexEF,    // connection 1: EF 1A EVA ...
    SConexING,   //              ... ING 1B LUIS
    SAcum,       // LEN 1A, 1B, 1C, all LUIS, in one ring
    SPuesta,     // MAT 1A ANA, two hours placed on Monday from the third hour ...
    SPuesta2,    //   ... its second hour
    SVacia,      // no session
    NumSesionesPrueba
};

// One expected visible text slot of the printed line. Colour defaults to black and the white
// background to off, so most cases name only the slot and its text.
struct Ranura {
    int slot;
    std::string texto;
    int color = ColorNegro;
    bool fondoBlanco = false;
};

struct Caso {
    const char *nombre;
    Sesion sesion;
    char vista;                     // 'G' groups, 'P' teachers
    int entidad;
    std::vector<const char *> codigos;
    // The line of the cell being printed. The cases use 0, 1 and L1, because hour, duration and
    // preference texts change with the line.
    int linea = 0;
    int L1 = 2;
    InformeHorarios informe = InformeHorarios::Todos;
    int franja = 4;                 // Monday, the third hour's first half
    int esperado = LineaLlena;
    std::vector<Ranura> textos;     // every other slot stays hidden
    // Whether the cell's box must be visible. Colour and style are checked only when it is.
    bool caja = true;
    int colorCaja = 0x00FF00, estiloCaja = 2;   // MAT's colours unless said
    // Copied into conf.AcumularGrupos, conf.Borrador and UsarMediasHoras before the call, in that
    // order of the trailing initialisers.
    unsigned char acumular = 0, borrador = 0, medias = 0;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nombre; }

// MAT's background and font colours, set in SetUp. Every other subject keeps a white background
// and a black font.
constexpr int Verde = 0x00FF00, Rojo = 0x0000FF;

class TextoImpreso : public PruebaSoluciones, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        // Adds a third group 1C, with a LEN line taught by LUIS, so the ring SAcum has three
        // groups of one teacher. The assert pins 1C at index 2, right after 1A and 1B.
        const int g1c = escuela::NuevoGrupo("1C", "ESO", "1", "C");
        const int len1c = escuela::NuevaLinea("LEN", "1C", "LUIS", "AU1", "3", "111");
        ASSERT_EQ(g1c, 2);
        // Distinct student counts make the NAI sums traceable: the three accumulated LEN groups
        // give 10 + 12 + 15 = 37, and 1A alone gives 10.
        LineasAsig[LEN1A].NALUM = 10;
        LineasAsig[LEN1B].NALUM = 12;
        LineasAsig[len1c].NALUM = 15;
        for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].EDIFICIO = 0;
        // Every subject gets a white background, style 0 and a black font, so only MAT differs.
        // Non-MAT cases therefore expect box ColorBlanco, style 0 and black text.
        for (int a = 0; a < NumNomAsig; ++a) {
            NomAsigs[a].COLORFONDO = ColorBlanco;
            NomAsigs[a].ESTILOFOND = 0;
            NomAsigs[a].COLORFUENT = ColorNegro;
        }
        TNomAsig &mat = NomAsigs[escuela::MAT];
        mat.COLORFONDO = Verde;
        mat.ESTILOFOND = 2;
        mat.COLORFUENT = Rojo;
        // Each hour row gets the start "hNN" and 10 + row minutes, so expected texts reveal the
        // rows used. "h04" is row 4 and "[14m]" is row 4's minutes; "[29m]" equals 14 + 15 and
        // "[30m]" equals 14 + 16.
        for (int f = 0; f < NumFilasHoras; ++f) {
            std::snprintf(FilasHoras[f].Inicio, sizeof FilasHoras[f].Inicio, "h%02d", f);
            std::snprintf(FilasHoras[f].Minutos, sizeof FilasHoras[f].Minutos, "%d", 10 + f);
        }
        // Marks franja 4 of Tuesday (day 1) in 1A's grid with 'p'. The index is day * NumHoras * 2
        // + franja, as for ocupacionDia below. SVacia cases print that day.
        Grupos[G1A].Cuadro[1 * NumHoras * 2 + 4] = 'p';

        s_[SMat] = Sesion(MAT1A);
        s_[SIngElegido] = Sesion(ING1A);
        Sesiones[s_[SIngElegido]].ProfeElegido = EVA;
        s_[SReasig] = Sesion(LEN1A);
        Sesiones[s_[SReasig]].GrupoReasig = G1B;
        s_[SConexEF] = Anillo({{EF1A}, {ING1B}});
        // The test takes the ring's ING 1B member as the session right after the EF 1A one.
        s_[SConexING] = s_[SConexEF] + 1;
        s_[SAcum] = Anillo({{LEN1A}, {LEN1B}, {len1c}});
        // Two hours of MAT 1A placed on Monday, third hour. SPuesta2 is the following index, the
        // session's second hour.
        s_[SPuesta] = Puesta(MAT1A, Celda(0, 2), 2);
        s_[SPuesta2] = s_[SPuesta] + 1;
        // -1 is the "no session" index the SVacia cases pass to TextoCeldaImpresa.
        s_[SVacia] = -1;
    }

    // Indexed by Sesion. SetUp fills every entry before any test reads it.
    int s_[NumSesionesPrueba] = {};
};

TEST_P(TextoImpreso, CadaCodigoEscribeLoSuyo)
{
    const Caso &k = GetParam();
    UsarMediasHoras = k.medias;
    TConfHorario conf{};
    ConfHorarioPorDefecto(conf);
    // Clears every element code, so the slots beyond the case's codes have nothing to print and
    // must stay hidden. Codes are then copied in slot order.
    for (auto &c : conf.CodigoElemento) std::memset(c, 0, sizeof c);
    for (std::size_t i = 0; i < k.codigos.size(); ++i) std::strcpy(conf.CodigoElemento[i], k.codigos[i]);
    conf.AcumularGrupos = k.acumular;
    conf.Borrador = k.borrador;
    // Colour output is on, so font colours such as Rojo reach the slots unless Borrador overrides
    // them.
    conf.VerEnColor = 1;

    TCeldaImpresa c;
    c.informe = k.informe;
    c.recursos = k.vista == 'P' ? Profes : Grupos;
    c.entidad = k.entidad;
    c.conf = &conf;
    c.dia = k.sesion == SVacia ? 1 : 0;   // the marked empty cell is Tuesday's
    c.franja = k.franja;
    c.linea = k.linea;
    c.L1 = k.L1;
    // Points at the entity's occupation for the chosen day. Each day spans NumHoras * 2 half-hour
    // franjas, hence the offset.
    c.ocupacionDia = &c.recursos[k.entidad].Ocupacion[c.dia * NumHoras * 2];

    TLineaImpresa out;
    // The return value tells the caller how the line went: LineaLlena, LineaDeOtro or LineaParar,
    // as each case expects.
    EXPECT_EQ(TextoCeldaImpresa(s_[k.sesion], c, out), k.esperado);
    EXPECT_EQ(out.caja.Visible, k.caja);
    if (k.caja) {
        EXPECT_EQ(out.caja.Color, k.colorCaja);
        EXPECT_EQ(out.caja.Estilo, k.estiloCaja);
    }
    // Tracks the slots a case names. Every other slot is then required to be hidden.
    std::vector<bool> esperada(MaxElementosCelda, false);
    for (const Ranura &r : k.textos) {
        esperada[r.slot] = true;
        const auto &t = out.textos[r.slot];
        EXPECT_TRUE(t.Visible) << "slot " << r.slot;
        EXPECT_EQ(t.Texto, r.texto) << "slot " << r.slot;
        EXPECT_EQ(t.Color, r.color) << "slot " << r.slot;
        EXPECT_EQ(t.FondoBlanco, r.fondoBlanco) << "slot " << r.slot;
    }
    for (int i = 0; i < MaxElementosCelda; ++i)
        if (!esperada[i]) {
            EXPECT_FALSE(out.textos[i].Visible) << "slot " << i;
        }
}

const Caso Casos[] = {
    {"UnPuntoNoEscribeNiSeColorea", SMat, 'G', G1A, {".", "As4", "x"}, 0, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{1, "MAT", Rojo}}},
    {"CodigosSinMayusculas", SMat, 'G', G1A, {"as4", "PR4", "au4", "gR", "as40"}, 0, 2,
     InformeHorarios::Todos, 4, LineaLlena,
     {{0, "MAT", Rojo}, {1, "ANA", Rojo}, {2, "AU1", Rojo}, {3, "1A", Rojo}, {4, "Matem\xE1ticas", Rojo}}},
    {"CodigoDesconocidoQuedaVacio", SMat, 'G', G1A, {"As5"}, 0, 2, InformeHorarios::Todos, 4, LineaLlena,
     {{0, "", Rojo}}},
    {"ProfesorElegidoDelAsterisco", SIngElegido, 'P', EVA, {"Pr4", "Pr40", "Gr"}, 0, 2,
     InformeHorarios::Todos, 4, LineaLlena, {{0, "EVA"}, {1, "Eva Sanz"}, {2, "1A"}}, true, ColorBlanco, 0},
    {"AsteriscoNoEsDeOtroProfesor", SIngElegido, 'P', LUIS, {"Pr4"}, 0, 2, InformeHorarios::Todos, 4,
     LineaDeOtro, {}, false},
    {"GrupoReasignadoEnElNuevo", SReasig, 'G', G1B, {"Gr", "Gru", "Tur", "Niv", "Cur"}, 0, 2,
     InformeHorarios::Todos, 4, LineaLlena, {{0, "1B"}, {1, "B"}, {2, "M"}, {3, "ESO"}, {4, "1"}}, true,
     ColorBlanco, 0},
    {"GrupoReasignadoNoEnElSuyo", SReasig, 'G', G1A, {"Gr"}, 0, 2, InformeHorarios::Todos, 4, LineaDeOtro,
     {}, false},
    {"ConexionDesde1AMiembroPropio", SConexEF, 'G', G1A, {"As4", "Con", "Edif"}, 0, 2,
     InformeHorarios::Todos, 4, LineaLlena, {{0, "EF"}, {1, "1"}, {2, "B"}}, true, ColorBlanco, 0},
    {"ConexionDesde1AMiembroAjeno", SConexING, 'G', G1A, {"As4"}, 0, 2, InformeHorarios::Todos, 4,
     LineaDeOtro, {}, false},
    {"ConexionDesde1BMiembroPropio", SConexING, 'G', G1B, {"As4", "Au4"}, 0, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{0, "ING"}, {1, "AU2"}}, true, ColorBlanco, 0},
    {"ConexionDesde1BMiembroAjeno", SConexEF, 'G', G1B, {"As4"}, 0, 2, InformeHorarios::Todos, 4,
     LineaDeOtro, {}, false},
    {"SinConexionConVacio", SMat, 'G', G1A, {"Con", "NAI"}, 0, 2, InformeHorarios::Todos, 4, LineaLlena,
     {{0, "", Rojo}, {1, "25", Rojo}}},
    {"GruposAcumuladosEnLaLinea0", SAcum, 'P', LUIS, {"Gru", "NAI", "Gr"}, 0, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{0, "A,B,C"}, {1, "37"}, {2, "1A"}}, true, ColorBlanco, 0, 1},
    {"GruposAcumuladosSinMasLineas", SAcum, 'P', LUIS, {"Gru", "NAI"}, 1, 2, InformeHorarios::Todos, 4,
     LineaParar, {}, false, 0, 0, 1},
    {"SinAcumularSoloSuGrupo", SAcum, 'P', LUIS, {"Gru", "NAI"}, 0, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{0, "A"}, {1, "10"}}, true, ColorBlanco, 0},
    {"HoraYDuracionEnLaLinea0", SPuesta, 'G', G1A, {"Hora", "Dura"}, 0, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{0, "h04", Rojo}, {1, "[14m]", Rojo}}},
    {"HoraYDuracionEnL1", SPuesta, 'G', G1A, {"Hora", "Dura"}, 2, 2, InformeHorarios::Todos, 4, LineaLlena,
     {{0, "h05", Rojo}, {1, "[14m]", Rojo}}},
    {"HoraYDuracionEnOtraLinea", SPuesta, 'G', G1A, {"Hora", "Dura", "Pref"}, 1, 2, InformeHorarios::Todos, 4,
     LineaLlena, {{0, "", Rojo}, {1, "", Rojo}, {2, "", Rojo}}},
    {"DuracionConMediasHoras", SPuesta, 'G', G1A, {"Dura"}, 0, 2, InformeHorarios::Todos, 4, LineaLlena,
     {{0, "[29m]", Rojo}}, true, Verde, 2, 0, 0, 1},
    {"DuracionDeUnHorarioEsLaSesion", SPuesta, 'G', G1A, {"Dura", "Hora"}, 0, 9, InformeHorarios::Uno, 4,
     LineaLlena, {{0, "[30m]", Rojo}, {1, "h04", Rojo}}},
    {"DuracionDesdeLaSegundaHora", SPuesta2, 'G', G1A, {"Dura"}, 0, 9, InformeHorarios::Uno, 6, LineaLlena,
     {{0, "[16m]", Rojo}}},
    {"PreferenciaDeCeldaVaciaEnNegro", SVacia, 'G', G1A, {"Pref", "As4"}, 0, 2, InformeHorarios::Todos, 4,
     LineaParar, {{0, "p", ColorNegro, true}}, true, ColorBlanco, 0},
    {"PreferenciaVaciaEnL1", SVacia, 'G', G1A, {"Pref"}, 2, 2, InformeHorarios::Todos, 4, LineaParar,
     {{0, "p", ColorNegro, true}}, false},
    {"PreferenciaVaciaEnUnHorario", SVacia, 'G', G1A, {"As4", "pref"}, 1, 9, InformeHorarios::Uno, 4,
     LineaParar, {}, true, ColorBlanco, 0},
    {"PreferenciaVaciaLinea0DeUnHorario", SVacia, 'G', G1A, {"As4", "pref"}, 0, 9, InformeHorarios::Uno, 4,
     LineaParar, {{1, "p"}}, true, ColorBlanco, 0},
    {"BorradorEnUnHorarioBlancoYNegro", SMat, 'G', G1A, {"As4"}, 0, 9, InformeHorarios::Uno, 4, LineaLlena,
     {{0, "MAT"}}, true, ColorBlanco, 0, 0, 1},
    {"BorradorEnTodosTextoNegro", SMat, 'G', G1A, {"As4"}, 0, 2, InformeHorarios::Todos, 4, LineaLlena,
     {{0, "MAT"}}, true, Verde, 2, 0, 1},
};

// Uses each case's nombre as the gtest instance name, so names must stay unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Codigos, TextoImpreso, ::testing::ValuesIn(Casos),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
