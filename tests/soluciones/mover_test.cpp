// Copy, cut, paste and the drop of a drag, on the tiny school.

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "comun/generador_falso.h"
#include "prueba_soluciones.h"
#include "soluciones/mover.h"
#include "soluciones/vista.h"

#include <gtest/gtest.h>

namespace {

using namespace escuela;

// Fixture for drags, copy, cut and paste. Pulsar fills origen_ the way the frame records a press,
// and Soltar hands that origin to SoltarEnCelda, so each drop needs a press first.
class Mover : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        // Both edited indices start at -1, which means nothing is edited, so the tests can see
        // whether an operation sets them or clears them.
        SesionEditada = TextoEditado = -1;
        origen_ = TOrigenArrastre{};
    }
    // A drag pressed on (dia, franja) of the entity's timetable, as the frame records it.
    void Pulsar(TRecurso *recursos, int entidad, int dia, int franja)
    {
        TOrigenArrastre &o = origen_;
        o.DiaOrigen = dia;
        o.FranjaOrigen = franja;
        o.EntidadOrigen = entidad;
        // In the second-hour test the session found is the ring's second member (s + 1). The text
        // index is -1 when the cell has no free text.
        o.SesionOrigen = SesionEnCelda(recursos, entidad, dia, franja);
        o.TextoOrigen = BuscarTextoEnCelda(dia, franja, recursos, entidad);
    }
    // The drop on (dia, franja) of the pressed entity's timetable.
    int Soltar(TRecurso *recursos, int dia, int franja)
    {
        // The drop always goes into the pressed entity's timetable, never into another one.
        return SoltarEnCelda(origen_, recursos, origen_.EntidadOrigen, dia, franja);
    }

    // Written by Pulsar and read by SoltarEnCelda. After a drop from a second member, its slot
    // holds the first member's slot (4 becomes 2).
    TOrigenArrastre origen_;

    InformeGuionado informe_;
    DescripcionGrabada descripcion_;
    GeneradorFalso runs_;
};

TEST_F(Mover, UnaSoltadaSinAvisosColocaSinInforme)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    Pulsar(Grupos, G1A, 0, 0);
    // Slot 4 is Celda's hour 2, so the session goes from C(0,0) to C(1,2) with no report and no
    // run.
    EXPECT_EQ(Soltar(Grupos, 1, 4), 1);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(1, 2));
    EXPECT_EQ(Grupos[G1A].Ocupacion[Celda(0, 0)] < 0, true);
    EXPECT_TRUE(informe_.mostrados.empty());
    EXPECT_TRUE(runs_.lanzados.empty());
    // The dropped session becomes the edited one, and the panel describes it.
    EXPECT_EQ(SesionEditada, s);
    EXPECT_NE(descripcion_.panel, "(nada)");
    // The move recorded first is the ring leaving its cell.
    const TCombinacion &c = Combinaciones[CombManual];
    ASSERT_GE(c.NumMovimientos, 1);
    EXPECT_EQ(c.Movimientos[0].SesionMovida, s);
    EXPECT_EQ(c.Movimientos[0].Destino, -1);
    // The first recorded move keeps the ring's old cell in Origen.
    EXPECT_EQ(c.Movimientos[0].Origen, Celda(0, 0));
}

TEST_F(Mover, SoltarEnSuPropiaCeldaOSinNadaNoHaceNada)
{
    Puesta(MAT1A, Celda(0, 1));
    const Foto antes = Fotografiar();
    struct Caso {
        int dia, franja;
        int pulsadaDia, pulsadaFranja;
    };
    // The same day and slot as the press, and a press on an empty cell.
    for (const Caso &c : {Caso{0, 2, 0, 2}, Caso{1, 0, 0, 0}}) {
        // In the first case press and drop are the session's own slot; in the second the press is
        // on slot 0, which holds nothing.
        Pulsar(Grupos, G1A, c.pulsadaDia, c.pulsadaFranja);
        EXPECT_EQ(Soltar(Grupos, c.dia, c.franja), 0) << c.dia << "," << c.franja;
    }
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_TRUE(informe_.mostrados.empty());
}

// A fixed '*' teacher ring whose member starts one hour after its base, with its chosen teacher
// counted: dropped where the report is answered "No poner", everything comes back.
TEST_F(Mover, UnaSoltadaRechazadaDejaTodoComoEstaba)
{
    // Placed at C(0,1), the member starts at C(0,2), as the next assertion requires.
    const int s = Anillo({{ING1A, 2, 1, 0, 1}});
    Sesiones[s].ProfeElegido = EVA;
    ASSERT_EQ(ColocarAnillo(s, Celda(0, 1)), 1);
    ASSERT_EQ(Sesiones[s].Inicio, Celda(0, 2));
    Sesiones[s].Marcas = MarcaFija;
    // EVA's counter is set to 1 so that the rejected drop can be shown to restore it.
    AsigProfs[0].GruposDados[0] = 1;
    Puesta(MAT1A, Celda(3, 4));   // where the dropped member would land
    SolucModificada = 0;
    const Foto antes = Fotografiar();

    Pulsar(Grupos, G1A, 0, 4);
    informe_.Responder(2);
    // The press is on slot 4, where the member stands; the drop is on day 3, where MAT 1A is in
    // the way. Answer 2 rejects the drop, and the call returns 2.
    EXPECT_EQ(Soltar(Grupos, 3, 6), 2);
    ASSERT_EQ(informe_.mostrados.size(), 1u);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(0, 2));
    EXPECT_EQ(Sesiones[s].Marcas & 3, MarcaFija);
    EXPECT_EQ(AsigProfs[0].GruposDados[0], 1);
    // After the rejection no session is edited and none is waiting to be placed.
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_EQ(SesionAPoner, -1);
    // The solution is still flagged as modified, even though every start is back.
    EXPECT_EQ(SolucModificada, 1);
}

TEST_F(Mover, UnaSesionArrastradaPorSuSegundaHoraLlegaConLaPrimera)
{
    const int s = Puesta(MAT1A, Celda(0, 1), 2);
    // Slot 4 falls on the second hour, so the press records the second member, s + 1.
    Pulsar(Grupos, G1A, 0, 4);
    ASSERT_EQ(origen_.SesionOrigen, s + 1);
    // The first member goes to the drop cell C(2,3) and the second member follows at C(2,4). The
    // origin is rewritten to the first member's slot, and the recorded move names s.
    EXPECT_EQ(Soltar(Grupos, 2, 6), 1);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(2, 3));
    EXPECT_EQ(Sesiones[s + 1].Inicio, Celda(2, 4));
    EXPECT_EQ(origen_.DiaOrigen, 0);
    EXPECT_EQ(origen_.FranjaOrigen, 2);
    const TMovimiento &m = Combinaciones[CombManual].Movimientos[0];
    EXPECT_EQ(m.SesionMovida, s);
    EXPECT_EQ(m.Origen, Celda(0, 1));
}

TEST_F(Mover, UnTextoLibreRechazadoVuelveASuHueco)
{
    Texto(5, Celda(0, 0), ANA);
    // ANA's fixed MAT 1B session sits at C(1,2), the cell where the text would be dropped.
    const int fija = Puesta(MAT1B, Celda(1, 2));
    Sesiones[fija].Marcas = MarcaFija;
    SolucModificada = 0;
    const Foto antes = Fotografiar();
    Pulsar(Profes, ANA, 0, 0);
    ASSERT_EQ(origen_.TextoOrigen, 5);
    // The drop of the text is refused with a report that says not to place. The text returns to
    // C(0,0), the solution is not flagged, and text 5 stays the edited one.
    EXPECT_EQ(Soltar(Profes, 1, 4), 2);
    ASSERT_EQ(informe_.mostrados.size(), 1u);
    EXPECT_FALSE(informe_.mostrados[0].poner);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_EQ(SolucModificada, 0);
    EXPECT_EQ(TextoEditado, 5);
}

TEST_F(Mover, UnTextoLibreSeMueveAOtraCelda)
{
    Texto(5, Celda(0, 0), ANA);
    Pulsar(Profes, ANA, 0, 0);
    // The text leaves C(0,0) and is found again at slot 2 of day 2 with its first line intact.
    EXPECT_EQ(Soltar(Profes, 2, 2), 1);
    EXPECT_EQ(BuscarTextoEnCelda(0, 0, Profes, ANA), -1);
    const int n = BuscarTextoEnCelda(2, 2, Profes, ANA);
    ASSERT_GE(n, 0);
    EXPECT_STREQ(TextosLibres[n].Texto[0], "Guardia");
}

TEST_F(Mover, PonerDesplazadasLanzaLaEjecucion)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    const int len = Puesta(LEN1A, Celda(2, 1));
    Pulsar(Grupos, G1A, 0, 0);
    informe_.Responder(6);
    // Slot 2 of day 2 is C(2,1), where LEN 1A stands. Answer 6 puts MAT 1A there, removes LEN 1A,
    // launches one run and lists LEN1A as displaced.
    EXPECT_EQ(Soltar(Grupos, 2, 2), 6);
    EXPECT_EQ(Sesiones[s].Inicio, Celda(2, 1));
    EXPECT_EQ(Sesiones[len].Inicio, LIBRE);
    ASSERT_EQ(runs_.lanzados.size(), 1u);
    EXPECT_EQ(runs_.lanzados[0].first, ModoGeneracion::PonerDesplazadas);
    EXPECT_EQ(SesionesDesplazadas[0], LEN1A);
}

// --- Copy, cut and paste ---------------------------------------------------------------------------

TEST_F(Mover, CopiarUnaCeldaVaciaNoDescribeNada)
{
    // Values other than -1 are set so that clearing both indices on an empty cell can be seen.
    SesionEditada = 3;
    TextoEditado = 4;
    CopiarDeCelda(Grupos, G1A, 0, 0);
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_EQ(TextoEditado, -1);
    EXPECT_EQ(descripcion_.panel, "(nada)");
}

TEST_F(Mover, CortarYPegarMueveElAnilloYOtroPegarBuscaUnaIdentica)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(MAT1A, Celda(0, 1));
    Sesiones[a].Marcas = MarcaMarcada;
    // Cutting unplaces the marked session, clears its flags and makes it the edited one.
    CortarDeCelda(Grupos, G1A, 0, 0);
    EXPECT_EQ(SesionEditada, a);
    EXPECT_EQ(Sesiones[a].Inicio, LIBRE);
    EXPECT_EQ(Sesiones[a].Marcas, 0);
    // It is pasted at slot 2 of day 3, which is C(3,1).
    EXPECT_EQ(PegarEnCelda(Grupos, G1A, 3, 2), 1);
    EXPECT_EQ(Sesiones[a].Inicio, Celda(3, 1));
    // Again: the edited session is placed and every identical one too.
    EXPECT_EQ(PegarEnCelda(Grupos, G1A, 4, 0), 0);
    EXPECT_TRUE(mensajes_.Pregunto("colocadas"));
    EXPECT_EQ(Sesiones[b].Inicio, Celda(0, 1));
}

// After "Pegar (Poner)" the status bar and the stored session's label give the session's new
// day and hour, no longer "Sin colocar".
TEST_F(Mover, TrasPegarLaDescripcionDiceDondeQuedo)
{
    Puesta(MAT1A, Celda(0, 0));
    CortarDeCelda(Grupos, G1A, 0, 0);
    ASSERT_NE(descripcion_.panel.find("Sin colocar"), std::string::npos) << descripcion_.panel;
    // Both the status panel and the stored label must drop the unplaced wording once the paste
    // succeeds.
    ASSERT_EQ(PegarEnCelda(Grupos, G1A, 3, 2), 1);
    for (const std::string *texto : {&descripcion_.panel, &descripcion_.etiqueta}) {
        EXPECT_EQ(texto->find("Sin colocar"), std::string::npos) << *texto;
        EXPECT_NE(texto->find("D\xED" "a: 4, Hora: 2"), std::string::npos) << *texto;
    }
}

TEST_F(Mover, PegarSinNadaEditadoDevuelveUno)
{
    const Foto antes = Fotografiar();
    // With nothing edited, pasting returns 1 and leaves every start unchanged.
    EXPECT_EQ(PegarEnCelda(Grupos, G1A, 0, 0), 1);
    EXPECT_TRUE(Fotografiar() == antes);
}

TEST_F(Mover, UnTextoCortadoNoSePegaYUnoCopiadoSeDuplica)
{
    Texto(5, Celda(0, 0), ANA);
    Texto(6, Celda(0, 2), ANA, NINGUNO, NINGUNO, "Reunion");
    // Cutting a text frees its cell and makes it the edited one. Pasting it afterwards returns 1
    // but puts no text in the target cell.
    CortarDeCelda(Profes, ANA, 0, 0);
    EXPECT_EQ(TextoEditado, 5);
    EXPECT_EQ(TextosLibres[5].Inicio, LIBRE);
    EXPECT_EQ(PegarEnCelda(Profes, ANA, 1, 0), 1);
    EXPECT_EQ(BuscarTextoEnCelda(1, 0, Profes, ANA), -1);

    // Slot 4 is where text 6 stands (C(0,2)). A copied text is pasted as a new index with the same
    // first line, and the original stays in place.
    CopiarDeCelda(Profes, ANA, 0, 4);
    EXPECT_EQ(TextoEditado, 6);
    EXPECT_EQ(PegarEnCelda(Profes, ANA, 1, 0), 1);
    const int n = BuscarTextoEnCelda(1, 0, Profes, ANA);
    ASSERT_GE(n, 0);
    EXPECT_NE(n, 6);
    EXPECT_STREQ(TextosLibres[n].Texto[0], "Reunion");
    EXPECT_EQ(TextosLibres[6].Inicio, Celda(0, 2));
}

} // namespace
