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
    ClicCelda(t, 0, 0);   // the keyboard comes to the table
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

// The line keys act on the cell the user clicked last, also when that click brought the keyboard
// back to the table from a detail box (each box the user can enter; the teacher and group boxes
// are fixed by the rows and columns), or was the first after the page was shown: MAT of ANA x 1A
// chosen, a box of the panel entered (or none), then a click on LUIS x 1A (LEN) and the key.
TEST_F(CruceEnPantalla, LaTeclaDeLineaActuaEnLaCeldaPulsada)
{
    enum class Orden { Cortar, Borrar, CopiarYPegar };
    const struct {
        const char *caja;   // the box entered before the click; none: the page just shown
        Orden orden;
    } casos[] = {
        {nullptr, Orden::Cortar},
        {"EdNAlum", Orden::Cortar},
        {"wwDBLookupComboDlgAulas2", Orden::Borrar},
        {"wwDBComboTipoHora2", Orden::CopiarYPegar},
        {"wwDBLookupComboDlgAsig2", Orden::Cortar},
        {"wwDBLookupComboDlgNomActiv2", Orden::Cortar},
        {"EdNHoras", Orden::Borrar},
        {"EdSesion", Orden::CopiarYPegar},
        {"EdEdificio", Orden::Cortar},
        {"EdNCon", Orden::Borrar},
        {"EdNConFlex", Orden::CopiarYPegar},
        {"wwDBComboBoxNivelCon2", Orden::Cortar},
        {"EdSesicon", Orden::Borrar},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caja ? c.caja : "the page just shown");
        TMarcoDatos &m = Abrir(true);
        Pestana(m, "Pr/Gr/As");
        TablaCruce *t = Componente<TablaCruce>(m, "OvcTablePGA");
        ASSERT_EQ(TextoCelda(t, 0, 0), QStringLiteral("MAT"));
        ASSERT_EQ(TextoCelda(t, 1, 0), QStringLiteral("LEN"));
        ASSERT_EQ(TextoCelda(t, 2, 1), QString());
        if (c.caja) {
            ClicCelda(t, 0, 0);
            Dejar(QApplication::doubleClickInterval() + 50);
            ClicCelda(t, 0, 0);
            QWidget *caja = Componente<QWidget>(m, c.caja);
            Clic(caja);
            ASSERT_TRUE(EsperarQue([caja] { return caja->hasFocus() || caja->isAncestorOf(QApplication::focusWidget()); }));
        }
        ClicCelda(t, 1, 0);
        ASSERT_TRUE(t->hasFocus());
        switch (c.orden) {
        case Orden::Cortar: ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier)); break;
        case Orden::Borrar: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); break;
        case Orden::CopiarYPegar:
            ASSERT_TRUE(Tecla(Qt::Key_C, Qt::ControlModifier));
            ClicCelda(t, 2, 1);   // EVA x 1B, empty
            ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
            EXPECT_EQ(TextoCelda(t, 2, 1), QStringLiteral("LEN")) << "another line was copied";
            break;
        }
        EXPECT_EQ(TextoCelda(t, 0, 0), QStringLiteral("MAT")) << "ANA x 1A lost its line";
        EXPECT_EQ(LineasAsig[0].ID, 0);
        if (c.orden != Orden::CopiarYPegar) {
            EXPECT_EQ(TextoCelda(t, 1, 0), QString()) << "LUIS x 1A kept its line";
            EXPECT_EQ(LineasAsig[2].ID, NINGUNO);
        }
    }
}
