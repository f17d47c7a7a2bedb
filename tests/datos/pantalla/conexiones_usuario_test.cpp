// The connections page's navigator on a real display: its search button opens the search
// dialog over the connections, and the connection picked there is the one the page shows.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace usuario;

namespace {

class ConexionesEnPantalla : public MarcoEnPantalla {};

// MAT 1A joins connection 2, typed into its "Conex" cell on the sessions page. On the
// connections page, showing connection 001, the navigator's search button opens "Conexiones";
// 002 typed there and OK: the page shows connection 002 and its line.
TEST_F(ConexionesEnPantalla, LaBusquedaDelNavegadorLlevaALaConexionElegida)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Asignaturas");
    RejillaDatos *s = Componente<RejillaDatos>(m, "DBGridAsig");
    int fila = -1;
    for (int f = 0; f < s->model()->rowCount(); ++f)
        if (TextoCelda(s, f, Col(s, campo::ASIG)) == QStringLiteral("MAT") &&
            TextoCelda(s, f, Col(s, campo::GRUP)) == QStringLiteral("1A"))
            fila = f;
    ASSERT_GE(fila, 0);
    ClicCelda(s, fila, Col(s, campo::NCON));
    ASSERT_TRUE(Teclear(QStringLiteral("2")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));

    Pestana(m, "Conex.");
    auto *numero = Componente<QLabel>(m, "DBTextConex");
    ASSERT_EQ(numero->text().trimmed(), QStringLiteral("001"));
    QToolButton *buscar = Componente<NavegadorDatos>(m, "wwDBNavigatorConex")->BotonDe(NavegadorDatos::Buscar);
    ASSERT_TRUE(Alcanzable(buscar));
    ASSERT_TRUE(buscar->isEnabled());

    QString titulo;
    AlAbrirse dialogo([&](QWidget *d) {
        titulo = d->windowTitle();
        auto *texto = d->findChild<QLineEdit *>();
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(Foco(), texto);
        ASSERT_TRUE(Teclear(QStringLiteral("002")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
    });
    Clic(buscar);
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }, 5000))
        << "no search dialog came";
    EXPECT_EQ(titulo, QStringLiteral("Conexiones"));
    EXPECT_EQ(numero->text().trimmed(), QStringLiteral("002"));
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridConex");
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(TextoCelda(g, 0, Col(g, campo::ASIG)), QStringLiteral("MAT"));
    EXPECT_EQ(TextoCelda(g, 0, Col(g, campo::GRUP)), QStringLiteral("1A"));
}

} // namespace
