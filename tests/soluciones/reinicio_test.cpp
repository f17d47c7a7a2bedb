// The resets of the solution views bring back exactly the state the program starts with: the
// values are taken before any test runs, every part of that state is changed, then reset.
#include "motor/anillos.h"
#include "motor/combinaciones.h"
#include "motor/generacion.h"
#include "comun/estado_arranque.h"
#include "prueba_soluciones.h"
#include "soluciones/informe.h"
#include "soluciones/informessesiones.h"
#include "soluciones/intercambiar.h"
#include "soluciones/vista.h"

#include <cstring>
#include <string>

namespace {

// Collects each value the full reset must restore, each named for the failure message. It covers
// the journal, the pending put, the edited description, view rows, the report's sort key,
// proposals, the permutation list and the exchange data.
Estado Globales()
{
    Estado e = {Valor("Diario.Marca", Diario.Marca()),
                Valor("Diario.NumOperaciones", Diario.NumOperaciones()),
                Valor("Diario.Abierta", Diario.Abierta()), Valor("SesionAPoner", SesionAPoner),
                Valor("TextoAPoner.Inicio", TextoAPoner.Inicio),
                Valor("TextoAPoner.Profe", TextoAPoner.Profe),
                Valor("TextoAPoner.Grupo", TextoAPoner.Grupo),
                Valor("TextoAPoner.Aula", TextoAPoner.Aula),
                Valor("DescSesionEditada.Asig", std::string(DescSesionEditada.Asig)),
                Valor("DescSesionEditada.Posicion", std::string(DescSesionEditada.Posicion)),
                Valor("DescSesionEditada.CeldaPosicion", DescSesionEditada.CeldaPosicion),
                Valor("ColocacionBloqueada", ColocacionBloqueada),
                Valor("FilasVista", FilasVista), Valor("NumFilasVista", NumFilasVista),
                Valor("ClaveOrdenInforme", ClaveOrdenInforme),
                Valor("NumCombinaciones", NumCombinaciones),
                Valor("CombinacionActual", CombinacionActual),
                Valor("SesionesDesplazadas", SesionesDesplazadas)};
    // Each proposal contributes its move count, its first moved session and its total value.
    for (const TCombinacion &c : Combinaciones) {
        e.push_back(Valor("Combinaciones.NumMovimientos", c.NumMovimientos));
        e.push_back(Valor("Combinaciones.SesionMovida", c.Movimientos[0].SesionMovida));
        e.push_back(Valor("Combinaciones.ValTotal", c.ValTotal));
    }
    for (const TPermutar &p : ListaPermutar) {
        e.push_back(Valor("ListaPermutar.Sesion", p.Sesion));
        e.push_back(Valor("ListaPermutar.Celda", p.Celda));
    }
    const TDatosIntercambio &d = DatosIntercambio;
    // The four cells share one name; their order in the state tells them apart.
    for (int v : {d.Dia1, d.Hora1, d.Dia2, d.Hora2}) e.push_back(Valor("DatosIntercambio.celda", v));
    for (const char *t : {d.FiltroProf, d.FiltroGrupo, d.FiltroAula, d.Asig1, d.Grupo1, d.Prof1,
                          d.Asig2, d.Grupo2, d.Prof2})
        e.push_back(Valor("DatosIntercambio.texto", std::string(t)));
    return e;
}

// Built at namespace scope, so Globales is registered before any test runs.
const EstadoArranque &Arranque = EstadoArranque::Registrar(Globales);

class ReinicioSoluciones : public PruebaSoluciones {
protected:
    // What editing a timetable leaves behind, the user's last choices included.
    void Ensuciar()
    {
        const int s = Anillo({{MAT1A}});
        // A saved operation is closed, then a new one is opened, so both the count and the open
        // flag differ from startup.
        Diario.Abrir();
        Diario.GuardarSesion(s);
        Diario.Cerrar();
        Diario.Abrir();
        SesionAPoner = s;
        TextoAPoner.Inicio = 3, TextoAPoner.Profe = TextoAPoner.Grupo = TextoAPoner.Aula = 0;
        std::strcpy(DescSesionEditada.Asig, "MAT");
        std::strcpy(DescSesionEditada.Posicion, "Lunes 1");
        DescSesionEditada.CeldaPosicion = 7;
        ColocacionBloqueada = 1;
        FilasVista[0] = 2, FilasVista[1] = 1, NumFilasVista = 2;
        ClaveOrdenInforme = "TablaInfoProfPUESTAS";
        ListaPermutar[1] = TPermutar{s, 5};
        DatosIntercambio.Dia1 = 2, DatosIntercambio.Hora2 = 6;
        std::strcpy(DatosIntercambio.FiltroGrupo, "1A");
        // What a run with proposed changes and a manual placement leave.
        Combinaciones[0].Movimientos[0] = {s, 3, -1};
        Combinaciones[0].NumMovimientos = 1;
        Combinaciones[0].ValTotal = 2.5f;
        // The manual row also names s, as a manual placement leaves it.
        Combinaciones[CombManual].Movimientos[0] = {s, -1, 4};
        Combinaciones[CombManual].NumMovimientos = 1;
        NumCombinaciones = 1, CombinacionActual = CombManual;
        SesionesDesplazadas[0] = 0;
        // Guards against a dirtying that changed nothing, which would let the reset test pass
        // vacuously.
        ASSERT_NE(Arranque.Ahora(), Arranque.Inicial());
    }
};

TEST_F(ReinicioSoluciones, ReiniciarTodoSolucionesDevuelveElEstadoDelArranque)
{
    Ensuciar();
    ReiniciarTodoSoluciones();
    // Every collected value is compared with its startup value.
    Arranque.ComprobarComoAlArrancar();
}

// A data set or solution replaced forgets its journal and views; the user's last choices stay.
TEST_F(ReinicioSoluciones, ReiniciarSolucionesConservaLasEleccionesDelUsuario)
{
    Ensuciar();
    ReiniciarSoluciones();
    EXPECT_EQ(Diario.NumOperaciones(), 0u);
    EXPECT_FALSE(Diario.Abierta());
    EXPECT_EQ(SesionAPoner, -1);
    EXPECT_EQ(ColocacionBloqueada, 0);
    // The proposals name sessions of the solution replaced.
    EXPECT_EQ(NumCombinaciones, 0);
    EXPECT_EQ(CombinacionActual, 0);
    EXPECT_EQ(Combinaciones[0].NumMovimientos, 0);
    EXPECT_EQ(Combinaciones[CombManual].Movimientos[0].SesionMovida, -1);
    EXPECT_EQ(SesionesDesplazadas[0], -1);
    // The user's sort key, exchange data and view rows survive this lighter reset.
    EXPECT_EQ(ClaveOrdenInforme, "TablaInfoProfPUESTAS");
    EXPECT_EQ(DatosIntercambio.Dia1, 2);
    EXPECT_STREQ(DatosIntercambio.FiltroGrupo, "1A");
    EXPECT_EQ(NumFilasVista, 2);
    // The full reset is run so the kept choices do not leak into later tests.
    ReiniciarTodoSoluciones();
}

} // namespace
