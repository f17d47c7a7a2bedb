// A click on a tab of the data frame's pages, on a real display: the keys typed next go into the
// page shown, to its grid, as the user sees its current cell there.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "marco_en_pantalla.h"

#include <gtest/gtest.h>

using namespace usuario;

namespace {

class PestanasEnPantalla : public MarcoEnPantalla {};

// Each page left for the next by a click on its tab, the keyboard first in the grid of the page
// left: the grid of the page clicked takes the keys.
TEST_F(PestanasEnPantalla, LaRejillaDeLaPaginaElegidaTomaLasTeclas)
{
    const struct {
        const char *pestana, *rejilla;
    } paginas[] = {{"Asignaturas", "DBGridAsig"}, {"Profes.", "DBGridAsigProf"},
                   {"Nombres de asig", "DBGridNomAsg"}, {"Asignaturas", "DBGridAsig"}};
    TMarcoDatos &m = Abrir();
    RejillaDatos *nombres = Componente<RejillaDatos>(m, "DBGridNomAsg");
    ClicCelda(nombres, 0, Col(nombres, "NOMBRE"));
    ASSERT_TRUE(nombres->hasFocus());
    for (const auto &p : paginas) {
        SCOPED_TRACE(p.pestana);
        Pestana(m, p.pestana);
        auto *r = Componente<RejillaDatos>(m, p.rejilla);
        EXPECT_TRUE(EsperarQue([r] { return FocoEn<RejillaDatos>() == r; }, 2000))
            << "the keys go to " << (Foco() ? Foco()->metaObject()->className() : "nothing");
    }
}

} // namespace
