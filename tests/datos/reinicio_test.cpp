// The resets of the checks and transfers bring back exactly the state the program starts with:
// the values are taken before any test runs, then every part of that state is changed through
// the code that changes it in use, and the reset must restore it.
#include "comun/estado_arranque.h"
#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/edicionviva.h"
#include "datos/reinicio.h"
#include "tablas_datos.h"

#include <gtest/gtest.h>

namespace {

Estado Globales()
{
    return {Valor("HayErroresAsig", HayErroresAsig), Valor("NLineaAsigDepart", NLineaAsigDepart),
            Valor("UltimoRegistroProf", UltimoRegistroProf),
            Valor("UltimoRegistroGrup", UltimoRegistroGrup),
            Valor("UltimoRegistroAula", UltimoRegistroAula)};
}

const EstadoArranque &Arranque = EstadoArranque::Registrar(Globales);

class ReinicioDatos : public PruebaDatos {
protected:
    // What a data set leaves behind: faults in its session lines, an engine report written once,
    // department line numbers, the last teacher, group and room handled.
    void Ensuciar()
    {
        AnadirError("Falta el grupo", "ASIG", 3, 2);
        AvisarError("Sin sitio en la conexi\xF3n 1", "CONEX", 0, -1);
        NLineaAsigDepart[0] = 4;
        NLineaAsigDepart[MaxAsigDepart - 1] = 9;
        UltimoRegistroProf = 2, UltimoRegistroGrup = 1, UltimoRegistroAula = 0;
        ASSERT_NE(Arranque.Ahora(), Arranque.Inicial());
    }
};

TEST_F(ReinicioDatos, ReiniciarDatosDevuelveElEstadoDelArranque)
{
    Ensuciar();
    ReiniciarDatos();
    Arranque.ComprobarComoAlArrancar();
}

TEST_F(ReinicioDatos, OtroConjuntoDeDatosConservaSoloLosRegistrosDeLaEdicionViva)
{
    Ensuciar();
    ReiniciarConjuntoDatos();
    EXPECT_EQ(HayErroresAsig, 0);
    EXPECT_EQ(NLineaAsigDepart[0], 0);
    EXPECT_EQ(NLineaAsigDepart[MaxAsigDepart - 1], 0);
    // Kept for the program's whole run.
    EXPECT_EQ(UltimoRegistroProf, 2);
    EXPECT_EQ(UltimoRegistroGrup, 1);
    EXPECT_EQ(UltimoRegistroAula, 0);
}

// An engine report is written once per emptied error table; the report of the data set replaced
// must not keep the same report of the new one out of its table.
TEST_F(ReinicioDatos, TrasElReinicioUnAvisoYaEscritoSeEscribeOtraVez)
{
    const FilaError aviso{"Sin sitio en la conexi\xF3n 1", "CONEX", 0, -1};
    AvisarError(aviso.texto.c_str(), aviso.tabla.c_str(), aviso.linea, aviso.item);
    AvisarError(aviso.texto.c_str(), aviso.tabla.c_str(), aviso.linea, aviso.item);
    ASSERT_EQ(Errores(), std::vector<FilaError>{aviso});
    ReiniciarConjuntoDatos();
    AvisarError(aviso.texto.c_str(), aviso.tabla.c_str(), aviso.linea, aviso.item);
    EXPECT_EQ(Errores(), (std::vector<FilaError>{aviso, aviso}));
}

} // namespace
