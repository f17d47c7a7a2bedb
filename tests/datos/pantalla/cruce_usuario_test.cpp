// The cross-table page on a real display, used by clicks and keys only, on the tiny school
// (comun/escuela.h): teachers ANA, LUIS, EVA in rows, groups 1A, 1B in columns; lines 0 MAT 1A
// ANA, 1 MAT 1B ANA, 2 LEN 1A LUIS, 3 LEN 1B LUIS, 4 ING 1A *, 5 EF 1A EVA, 6 ING 1B LUIS.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/paginas_marco.h"
#include "datos/gui/TablaCruce.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "marco_en_pantalla.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace escuela;
using namespace usuario;

namespace {

class CruceEnPantalla : public MarcoEnPantalla {};

} // namespace

// A subject typed in an empty cell makes a line in the first free slot, with the indexes of its
// texts (a refill shows it in its cell); hours typed there before any subject make none.
TEST_F(CruceEnPantalla, UnaAsignaturaTecleadaEnCeldaVaciaCreaLaLinea)
{
    TMarcoDatos &m = Abrir(true);
    Pestana(m, "Pr/Gr/As");
    TablaCruce *t = Componente<TablaCruce>(m, "OvcTablePGA");
    ClicCelda(t, 0, 0);   // the first click only takes the focus
    Dejar(QApplication::doubleClickInterval() + 50);
    ClicCelda(t, 2, 1);   // EVA x 1B, empty
    ASSERT_EQ(TextoCelda(t, 2, 1), QString());
    SesionesModificadas = DatosSinComprobar = DatosModificados = 0;

    // Leaving the hours without a subject creates nothing.
    Clic(Componente<QLineEdit>(m, "EdNHoras"));
    ASSERT_TRUE(Teclear(QStringLiteral("3")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(NumLineasAsig, 7);
    EXPECT_EQ(SesionesModificadas, 1);

    auto *asig = Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2");
    Clic(asig->lineEdit());
    ASSERT_TRUE(Teclear(QStringLiteral("LEN")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_EQ(NumLineasAsig, 8);
    const TLineaAsig &l = LineasAsig[7];
    EXPECT_EQ(l.ID, 7);
    EXPECT_STREQ(l.ASIG, "LEN");
    EXPECT_STREQ(l.PROF, "EVA");
    EXPECT_STREQ(l.GRUP, "1B");
    EXPECT_STREQ(l.NHORAS, "3");
    EXPECT_EQ(l.IdNomAsig, LEN);
    EXPECT_EQ(l.IdProfe, EVA);
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(3, 2), 7);
    EXPECT_EQ(TextoCelda(t, 2, 1), QStringLiteral("LEN"));
    Pga(m).LlenarPGA();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(3, 2), 7);
    EXPECT_EQ(TextoCelda(t, 2, 1), QStringLiteral("LEN"));
}
