/*
 * Tests the check behind placing a session or free text by hand. Comprobar resets the state a
 * check reads and runs ComprobarColocacionManual, which writes report lines, counts of blocking
 * problems and warnings, and a plan of moves into the manual combination row. The tests then read
 * those lines and moves and the global blocked flag. Some tests go on to show the report through a
 * scripted dialog with MostrarInforme, or to rebuild the displaced list with ExtraerDesplazadas.
 * The rest check the limits on report lines, on the moves of the manual row and on the displaced
 * list.
 */
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/condanillo.h"
#include "prueba_soluciones.h"
#include "soluciones/informe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Compares all three fields, so EXPECT_EQ can compare whole vectors of moves.
inline bool operator==(const TMovimiento &a, const TMovimiento &b)
{
    return a.SesionMovida == b.SesionMovida && a.Destino == b.Destino && a.Origen == b.Origen;
}

// Lets gtest print a move that fails a comparison as {session, destination, origin}.
inline void PrintTo(const TMovimiento &m, std::ostream *os)
{
    *os << "{" << m.SesionMovida << ", " << m.Destino << ", " << m.Origen << "}";
}

namespace {

class Informe : public PruebaSoluciones {
protected:
    // The check of putting SesionAPoner (or TextoAPoner) at celda, as PonerEnCelda runs it.
    std::vector<std::string> Comprobar(int celda)
    {
        // Keeps only the fixed and marked bits of every session, so a second Comprobar in the same
        // test starts from the marks the test set and no others.
        for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= MarcaFija | MarcaMarcada;
        // -1 marks an empty slot in the displaced list the check fills.
        for (int &d : desplazadas_) d = -1;
        informe_ = {};
        bloqueante_ = avisos_ = 0;
        // bloqueante_ and avisos_ come back as counts of blocking problems and of warnings.
        ComprobarColocacionManual(informe_, celda, bloqueante_, avisos_, desplazadas_);
        return Leidas();
    }
    std::vector<std::string> Leidas() const
    {
        std::vector<std::string> v;
        // Only the first NumLineasInforme entries hold lines.
        for (int i = 0; i < informe_.NumLineasInforme; ++i) v.emplace_back(informe_.LineasInforme[i]);
        return v;
    }
    static std::string Desc(int s)
    {
        char buf[64];
        // TextoSesion writes the fixed-width description into buf, which is 64 bytes.
        return TextoSesion(Sesiones[s], buf);
    }
    static std::vector<TMovimiento> Movimientos()
    {
        // The check writes its plan as moves into the CombManual row of Combinaciones.
        const TCombinacion &f = Combinaciones[CombManual];
        return {f.Movimientos, f.Movimientos + f.NumMovimientos};
    }

    TInformeColocacion informe_;
    int bloqueante_ = 0, avisos_ = 0;
    // Room for 40 displaced entries; Comprobar fills every one with -1 first.
    int desplazadas_[40];
};

using Lineas = std::vector<std::string>;

} // namespace

TEST_F(Informe, EnCeldasLibresSoloParaPoner)
{
    SesionAPoner = Sesion(MAT1A);
    EXPECT_EQ(Comprobar(Celda(0, 0)), (Lineas{"Para poner " + Desc(SesionAPoner) + " -> LUNES(1.0)"}));
    EXPECT_EQ(Desc(SesionAPoner), "MAT  1A   ANA  AU1  1.0  T     ");
    EXPECT_EQ(bloqueante_, 0);
    EXPECT_EQ(avisos_, 0);
    EXPECT_EQ(ColocacionBloqueada, 0);
    // A move reads {session, destination, origin}, with -1 for no cell: here the session goes from
    // nowhere to cell 0.
    EXPECT_EQ(Movimientos(), (std::vector<TMovimiento>{{SesionAPoner, 0, -1}}));
}

TEST_F(Informe, ConexionConUnaCeldaProhibidaParaElGrupoDeUnMiembro)
{
    SesionAPoner = Anillo({{EF1A, 4}, {ING1B, 4}});
    // The second member is of line ING1B, so its group's forbidden cell gives a warning but does
    // not block.
    Grupos[escuela::G1B].Cuadro[Celda(1, 1)] = 'x';
    EXPECT_EQ(Comprobar(Celda(1, 0)), (Lineas{
                                          "Para poner " + Desc(SesionAPoner) + " -> MARTES(1.0)",
                                          "Para poner " + Desc(SesionAPoner + 1) + " -> MARTES(1.0)",
                                          "Celda prohibida para el grupo 1B",
                                      }));
    EXPECT_EQ(bloqueante_, 0);
    EXPECT_EQ(avisos_, 1);
}

TEST_F(Informe, DosAnillosDesplazados)
{
    // A two-member LEN1A ring on Wednesday at hours 0 and 1, and a MAT1B ring at hour 1, both in
    // the path of the two-member MAT1A ring.
    const int len = Puesta(LEN1A, Celda(2, 0), 2);
    const int mat = Puesta(MAT1B, Celda(2, 1));
    SesionAPoner = Sesion(MAT1A, 2);
    EXPECT_EQ(Comprobar(Celda(2, 0)), (Lineas{
                                          "Para poner " + Desc(SesionAPoner) + " -> MIERCOLES(1.0)",
                                          "Es necesario desplazar: ",
                                          " - " + Desc(len),
                                          " - " + Desc(mat),
                                      }));
    EXPECT_EQ(avisos_, 1);
    EXPECT_EQ(bloqueante_, 0);
    EXPECT_EQ(Movimientos(), (std::vector<TMovimiento>{{SesionAPoner, Celda(2, 0), -1},
                                                        {len, -1, Celda(2, 0)},
                                                        {mat, -1, Celda(2, 1)}}));
    // The scripted dialog answers 2, and MostrarInforme returns that answer.
    InformeGuionado dialogo({2});
    EXPECT_EQ(MostrarInforme(informe_), 2);
    ASSERT_EQ(dialogo.mostrados.size(), 1u);
    EXPECT_TRUE(dialogo.mostrados[0].poner);
    EXPECT_TRUE(dialogo.mostrados[0].ponerDesplazadas);
    // The displaced list holds the line of each displaced ring, in move order, and ends with -1.
    EXPECT_EQ(SesionesDesplazadas[0], LEN1A);
    EXPECT_EQ(SesionesDesplazadas[1], MAT1B);
    EXPECT_EQ(SesionesDesplazadas[2], -1);
    EXPECT_EQ(CombinacionActual, CombManual);

    // A displaced ring moved again later in the row (a permutation) is no longer displaced.
    Combinaciones[CombManual].Movimientos[3] = {len + 1, Celda(4, 0), Celda(2, 0)};
    Combinaciones[CombManual].NumMovimientos = 4;
    ExtraerDesplazadas(informe_);
    EXPECT_EQ(SesionesDesplazadas[0], MAT1B);
    EXPECT_EQ(SesionesDesplazadas[1], -1);
}

TEST_F(Informe, DiezAnillosEnElCaminoEsExceso)
{
    UsarMediasHoras = 1;
    // Half-hour units let ten one-unit LEN1A rings fill ten cells in a row from Wednesday hour 0.
    for (int c = 0; c < 10; ++c) ASSERT_EQ(ColocarAnillo(Anillo({{LEN1A, 1}}), Celda(2, 0) + c), 1);
    // A ten-unit ring over them would have to displace all ten, which the check rejects as an
    // excess and blocks.
    SesionAPoner = Anillo({{MAT1A, 10}});
    EXPECT_EQ(Comprobar(Celda(2, 0)), (Lineas{
                                          "Para poner " + Desc(SesionAPoner) + " -> MIERCOLES(1.0)",
                                          "Exceso de sesiones para desplazar.",
                                      }));
    EXPECT_EQ(bloqueante_, 1);
    EXPECT_EQ(ColocacionBloqueada, 1);
    InformeGuionado dialogo({1});
    EXPECT_EQ(MostrarInforme(informe_), 2);   // "Poner" is disabled
    EXPECT_FALSE(dialogo.mostrados[0].poner);
    EXPECT_FALSE(dialogo.mostrados[0].ponerDesplazadas);
}

TEST_F(Informe, UnaSesionFijaEnElCamino)
{
    // Setting MarcaFija turns the session in the way into one that blocks instead of one that is
    // displaced.
    const int fija = Puesta(LEN1A, Celda(3, 0));
    Sesiones[fija].Marcas = MarcaFija;
    SesionAPoner = Sesion(MAT1A);
    EXPECT_EQ(Comprobar(Celda(3, 0)), (Lineas{
                                          "Para poner " + Desc(SesionAPoner) + " -> JUEVES(1.0)",
                                          "Es necesario desplazar una sesi\xF3n fija: (" + Desc(fija) + ")",
                                      }));
    EXPECT_EQ(bloqueante_, 1);
}

TEST_F(Informe, UnaSesionFijaQueEmpiezaAntesTambienBloqueaYSeNombra)
{
    // The fixed ring starts at hour 0, so a session placed at hour 1 overlaps only its second
    // member; the report names that member, fija + 1.
    const int fija = Puesta(LEN1A, Celda(3, 0), 2);
    Sesiones[fija].Marcas = Sesiones[fija + 1].Marcas = MarcaFija;
    SesionAPoner = Sesion(MAT1A);
    const Lineas l = Comprobar(Celda(3, 1));
    EXPECT_EQ(bloqueante_, 1);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "Es necesario desplazar una sesi\xF3n fija: (" + Desc(fija + 1) + ")");
}

TEST_F(Informe, TextoLibreSobreUnaSesionDeSuProfesor)
{
    const int luis = Puesta(LEN1A, Celda(0, 0));
    TextoAPoner = TTextoLibre{0, escuela::LUIS, NINGUNO, NINGUNO, {"Guardia"}};
    EXPECT_EQ(Comprobar(Celda(0, 0)), (Lineas{"Para poner texto en LUNES(1.0)", "Es necesario desplazar: ",
                                              " - " + Desc(luis)}));
    EXPECT_EQ(avisos_, 1);
    // A free text appears in the plan as session 20000, with LUIS's session moved out of cell 0.
    EXPECT_EQ(Movimientos(), (std::vector<TMovimiento>{{20000, 0, -1}, {luis, -1, 0}}));

    // Once the same session is fixed, the second check blocks rather than displacing it.
    Sesiones[luis].Marcas = MarcaFija;
    EXPECT_EQ(Comprobar(Celda(0, 0)), (Lineas{"Para poner texto en LUNES(1.0)",
                                              "Es necesario desplazar una sesi\xF3n fija: (" + Desc(luis) + ")"}));
    EXPECT_EQ(bloqueante_, 1);
}

TEST_F(Informe, TextoLibreEnUnaCeldaProhibidaYOtroTextoQueSeVa)
{
    // The forbidden cell only warns, while EVA's own text at that cell is removed.
    Profes[escuela::EVA].Cuadro[Celda(4, 0)] = 'x';
    Texto(7, Celda(4, 0), escuela::EVA, escuela::G1B);
    TextoAPoner = TTextoLibre{0, escuela::EVA, NINGUNO, NINGUNO, {"Guardia"}};
    EXPECT_EQ(Comprobar(Celda(4, 0)),
              (Lineas{"Para poner texto en VIERNES(1.0)", "Celda prohibida para el profesor  EVA",
                      "Se eliminar\xE1 un texto del prof: EVA grupo: 1B y aula: . dia: 5 hora: 1.0"}));
    EXPECT_EQ(bloqueante_, 0);
    EXPECT_EQ(avisos_, 1);
}

TEST_F(Informe, UnaSesionQueCubreUnTextoDeSuGrupo)
{
    // The two-hour MAT1A session from hour 0 covers 1A's text at hour 1, which is removed and
    // shows in the plan as a move out of Celda(0, 1).
    Texto(0, Celda(0, 1), NINGUNO, escuela::G1A);
    Texto(1, Celda(0, 1), NINGUNO, escuela::G1B);   // another group's: stays
    SesionAPoner = Sesion(MAT1A, 2);
    EXPECT_EQ(Comprobar(Celda(0, 0)),
              (Lineas{"Para poner " + Desc(SesionAPoner) + " -> LUNES(1.0)",
                      "Se eliminar\xE1 un texto del prof:  grupo: 1A y aula: . dia: 1 hora: 2.0"}));
    EXPECT_EQ(Movimientos(), (std::vector<TMovimiento>{{SesionAPoner, 0, -1}, {20000, -1, Celda(0, 1)}}));
}

TEST_F(Informe, SesionDesconocidaOYaColocada)
{
    SesionAPoner = -1;
    // Both a negative number and one past MaxSesiones count as an unknown session and block.
    EXPECT_EQ(Comprobar(0), (Lineas{"Sesi\xF3n desconocida."}));
    EXPECT_EQ(bloqueante_, 1);
    SesionAPoner = MaxSesiones + 7;
    EXPECT_EQ(Comprobar(0), (Lineas{"Sesi\xF3n desconocida."}));
    SesionAPoner = Puesta(MAT1A, 0);
    // A session that is already placed blocks wherever it is aimed.
    EXPECT_EQ(Comprobar(4), (Lineas{"Sesi\xF3n ya colocada."}));
    EXPECT_EQ(ColocacionBloqueada, 1);
}

TEST_F(Informe, CienLineasComoMuchoYCadaUnaDe99)
{
    TInformeColocacion informe;
    // A line of 150 characters is cut to 99.
    AnadirLineaInforme(informe, std::string(150, 'a'));
    EXPECT_EQ(std::string(informe.LineasInforme[0]), std::string(99, 'a'));
    // Lines after the hundredth are dropped, so the last one kept is "linea 99".
    for (int i = 1; i < 120; ++i) AnadirLineaInforme(informe, "linea " + std::to_string(i));
    EXPECT_EQ(informe.NumLineasInforme, 100);
    EXPECT_STREQ(informe.LineasInforme[99], "linea 99");
}

TEST_F(Informe, LaFilaManualNoPasaDeSusMovimientos)
{
    const int len = Puesta(LEN1A, Celda(2, 0), 2);
    Puesta(MAT1B, Celda(2, 1));
    // Only two free slots are left, and this check plans three moves: one to place and two to
    // displace.
    for (int i = 0; i < MaxMovimientos - 2; ++i) Combinaciones[CombManual].Movimientos[i] = {len, -1, 0};
    Combinaciones[CombManual].NumMovimientos = MaxMovimientos - 2;
    SesionAPoner = Sesion(MAT1A, 2);
    for (int &d : desplazadas_) d = -1;
    ComprobarColocacionManual(informe_, Celda(2, 0), bloqueante_, avisos_, desplazadas_);
    // The row stops at MaxMovimientos instead of going past the end of the array.
    EXPECT_EQ(Combinaciones[CombManual].NumMovimientos, MaxMovimientos);

    // Every move displaces a ring of its own line: the list keeps the 200 the run reads.
    for (int i = 0; i < MaxMovimientos; ++i) {
        // Each call makes a new session of line LEN1B, so each move displaces its own ring.
        const int s = Sesion(LEN1B);
        Combinaciones[CombManual].Movimientos[i] = {s, -1, 0};
    }
    ExtraerDesplazadas(informe_);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(SesionesDesplazadas[i], LEN1B);
    for (int i = 200; i < MaxSesionesDesplazadas; ++i) EXPECT_EQ(SesionesDesplazadas[i], -1);
}

TEST_F(Informe, SinInformeInstaladoNoSePone)
{
    TInformeColocacion informe;
    AnadirLineaInforme(informe, "x");
    // With no report dialog installed, MostrarInforme returns 2 and asks a question naming the
    // placement report instead of showing it.
    EXPECT_EQ(MostrarInforme(informe), 2);
    EXPECT_TRUE(mensajes_.Pregunto("el informe de colocaci\xF3n"));
}
