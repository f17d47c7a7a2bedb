// A lookup cell of the sessions grid whose list opens as a window ("Lista de aulas", "Lista de
// grupos"), used on a real display by keys and clicks only, on the tiny school (comun/escuela.h):
// the row picked there, taken by OK, a double click or Enter, is the cell's value once the user
// leaves the cell, and the cell stays where it was.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"
#include "marco_en_pantalla.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace usuario;

namespace {

std::string Txt(const char *s) { return std::string(s, strnlen(s, 5)); }

class VentanaListaEnPantalla : public MarcoEnPantalla {};

enum class Toma { Aceptar, DobleClic, Enter };

// With the cell's list window open: a click on the row that shows `texto` in its first shown
// column, then the row taken as `toma` says.
::testing::AssertionResult TomarEnVentana(QWidget *ventana, const QString &texto, Toma toma)
{
    auto *v = ventana->findChild<QTableView *>();
    if (!v) return ::testing::AssertionFailure() << "the list window holds no grid";
    for (int f = 0; f < v->model()->rowCount(); ++f)
        for (int k = 0; k < v->model()->columnCount(); ++k) {
            if (v->isColumnHidden(k) || TextoCelda(v, f, k) != texto) continue;
            ClicCelda(v, f, k);
            Dejar(QApplication::doubleClickInterval() + 50);
            switch (toma) {
            case Toma::Aceptar: {
                auto *botones = ventana->findChild<QDialogButtonBox *>();
                if (!botones || !botones->button(QDialogButtonBox::Ok))
                    return ::testing::AssertionFailure() << "the list window has no OK button";
                Clic(botones->button(QDialogButtonBox::Ok));
                break;
            }
            case Toma::DobleClic: DobleClicCelda(v, f, k); break;
            case Toma::Enter:
                if (!Tecla(Qt::Key_Return)) return ::testing::AssertionFailure() << "Enter went nowhere";
                break;
            }
            EXPECT_TRUE(EsperarLoEncolado());
            return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << "the list window shows no row '" << texto.toStdString() << "'";
}

} // namespace

// A room and a group picked in their list windows, each taken in one of the three ways: the
// window closes, the cell's editor shows the pick, Tab leaves the cell for the next one of the
// line, and the line holds the pick (its number field too); no other line changes.
TEST_F(VentanaListaEnPantalla, LoElegidoEnLaVentanaDeLaListaQuedaEnLaCelda)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Asignaturas");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsig");
    struct Caso {
        const char *nombre;
        int linea;
        const char *campo, *elegido;
        Toma toma;
    } casos[] = {{"room, OK", 0, campo::AULA, "AU2", Toma::Aceptar},
                 {"room, double click", 2, campo::AULA, "GIM", Toma::DobleClic},
                 {"group, Enter", 4, campo::GRUP, "1B", Toma::Enter}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const int columna = Col(g, c.campo);
        DobleClicCelda(g, Fila(g, c.linea), columna);
        EXPECT_TRUE(EsperarLoEncolado());
        auto *combo = FocoEn<CombinacionBusqueda>();
        ASSERT_NE(combo, nullptr) << "no lookup opened in the cell";
        Clic(combo, PuntoFlecha(combo));
        QPointer<QWidget> ventana = EsperarModal();
        ASSERT_NE(ventana, nullptr) << "no list window opened";
        ASSERT_TRUE(TomarEnVentana(ventana, QString::fromLatin1(c.elegido), c.toma));
        ASSERT_TRUE(EsperarQue([&] { return !ventana || !Expuesta(ventana); })) << "the list window stayed open";
        ASSERT_NE(EsperarFocoEn<CombinacionBusqueda>(), nullptr) << "the cell's editor is gone";
        EXPECT_EQ(FocoEn<CombinacionBusqueda>()->currentText(), QString::fromLatin1(c.elegido));
        EXPECT_EQ(g->currentIndex().column(), columna) << "the grid left the cell";
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_NE(g->currentIndex().column(), Col(g, campo::N)) << "Tab went to the line number";
        const TLineaAsig &l = LineasAsig[c.linea];
        EXPECT_EQ(Txt(c.campo == std::string(campo::AULA) ? l.AULA : l.GRUP), c.elegido);
        EXPECT_EQ(TextoCelda(g, Fila(g, c.linea), columna), QString::fromLatin1(c.elegido));
    }
    ClicCelda(g, Fila(g, 1), Col(g, campo::N));
    const TLineaAsig &l0 = LineasAsig[0], &l2 = LineasAsig[2], &l4 = LineasAsig[4];
    EXPECT_EQ(l0.IdAula, escuela::AU2);
    EXPECT_EQ(l2.IdAula, escuela::GIM);
    EXPECT_EQ(l4.IdGrupo, escuela::G1B);
    const char *aulas[] = {"AU2", "AU2", "GIM", "AU*", "AU2", "GIM", "AU2"};
    const char *grupos[] = {"1A", "1B", "1A", "1B", "1B", "1A", "1B"};
    ASSERT_EQ(NumLineasAsig, 7);
    for (int i = 0; i < NumLineasAsig; ++i) {
        EXPECT_EQ(Txt(LineasAsig[i].AULA), aulas[i]) << "line " << i;
        EXPECT_EQ(Txt(LineasAsig[i].GRUP), grupos[i]) << "line " << i;
    }
}
