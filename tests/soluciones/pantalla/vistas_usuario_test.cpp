// The solution frame on a real display: an all-entities view keeps the entity the user clicked
// when a modal dialog comes and goes.
#include "comun/gui/usuario.h"

#include "soluciones/gui/prueba_marco.h"

#include <QMessageBox>

using namespace escuela;
using namespace usuario;

namespace {

class VistasEnPantalla : public PruebaMarco {};

} // namespace

TEST_F(VistasEnPantalla, LaVistaDeTodosGuardaSuEntidadTrasUnDialogo)
{
    TMarcoSoluc &m = Abrir(&TMarcoSoluc::TabGrupos);
    ASSERT_TRUE(Mostrar(&m));
    RejillaDibujo *g = m.RejillaActiva;
    ASSERT_NE(g, nullptr);
    Clic(g->viewport(), Centro(g, 8, 2));   // Tuesday's second hour of 1B
    int dia, franja, entidad;
    ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
    ASSERT_EQ(entidad, G1B);
    ASSERT_EQ(m.RecursoActual, G1B);

    {
        auto respuesta = ResponderCon(QStringLiteral("OK"));
        QMessageBox::information(&m, QStringLiteral("Seltavio"), QStringLiteral("Informe"));
        EXPECT_TRUE(respuesta->Respondido());
    }
    Dejar(200);
    EXPECT_EQ(m.RecursoActual, G1B) << "the view went back to another group";
    ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
    EXPECT_EQ(entidad, G1B);
}
