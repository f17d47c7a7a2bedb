// The sessions page's filter dialog on a school-sized data set, on a real display: a subject
// chosen by its value and accepted shows that subject's lines numbered from 1; the filter
// cleared again by "Limpiar" shows every line back in the page's order, numbered 1..n down the
// page, so that the numbers the check and its errors give are the ones the user sees.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <string>

namespace {

using namespace usuario;

class FiltroDeSesiones : public ProgramaEnPantalla {
protected:
    // Ctrl+F on the sessions grid; `paso` fills the dialog, which its "Aceptar" then closes.
    ::testing::AssertionResult Filtrar(const std::function<void(QWidget *)> &paso)
    {
        GuionDialogos guion({[paso](QWidget *d) {
            EsperarQue([d] { return Expuesta(d); });
            paso(d);
            Clic(Componente<QDialogButtonBox>(*d, "Botones")->button(QDialogButtonBox::Ok));
        }});
        if (!Tecla(Qt::Key_F, Qt::ControlModifier)) return ::testing::AssertionFailure() << "no key";
        if (!EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the filter dialog did not come or did not close";
        return Asentada(ventana.get());
    }
};

} // namespace

TEST_F(FiltroDeSesiones, AlLimpiarloLasLineasVuelvenEnElOrdenDeLaPagina)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "M.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::M));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                              v.Componente<QAction>("MAbrirDatos0")));
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    const int lineas = g->model()->rowCount();
    ASSERT_GT(lineas, 300);
    const int asig = Columna(g, "ASIG"), n = Columna(g, "N");
    // A subject from the middle of the page: its lines lie among the others.
    const QString elegida = TextoCelda(g, lineas / 2, asig);
    int suyas = 0;
    for (int f = 0; f < lineas; ++f) suyas += TextoCelda(g, f, asig) == elegida;
    ASSERT_LT(suyas, lineas / 4);

    ClicCelda(g, 0, Columna(g, "GRUP"));
    ASSERT_TRUE(Filtrar([&](QWidget *d) {
        auto *valor = Componente<QLineEdit>(*d, "EValor");
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(valor); }));
        Clic(valor);
        ASSERT_TRUE(EsperarQue([&] { return valor->hasFocus(); })) << "the value does not take the keys";
        ASSERT_TRUE(Teclear(elegida));
        ASSERT_EQ(valor->text(), elegida);

    }));
    EXPECT_TRUE(mensajes.Pregunto("Filtro activado"));
    ASSERT_EQ(g->model()->rowCount(), suyas) << "the filter shows other lines";
    for (int f = 0; f < suyas; ++f) EXPECT_EQ(TextoCelda(g, f, n).toStdString(), std::to_string(f + 1)) << "row " << f;

    ASSERT_TRUE(g->hasFocus() || g->isAncestorOf(Foco())) << "the keys left the grid";
    ASSERT_TRUE(Filtrar([&](QWidget *d) { Clic(Componente<QPushButton>(*d, "BLimpiar")); }));
    EXPECT_TRUE(mensajes.Pregunto("Filtro desactivado"));
    ASSERT_EQ(g->model()->rowCount(), lineas);
    int fuera = 0;
    for (int f = 0; f < lineas; ++f) {
        if (TextoCelda(g, f, n).toStdString() != std::to_string(f + 1) && fuera++ < 5)
            ADD_FAILURE() << "row " << f << " is numbered " << TextoCelda(g, f, n).toStdString();
        if (f > 0 && ACp1252(TextoCelda(g, f - 1, asig)) > ACp1252(TextoCelda(g, f, asig)) && fuera++ < 5)
            ADD_FAILURE() << "row " << f << " (" << TextoCelda(g, f, asig).toStdString() << ") comes after "
                          << TextoCelda(g, f - 1, asig).toStdString();
    }
    EXPECT_EQ(fuera, 0) << "lines out of the page's order";
}
