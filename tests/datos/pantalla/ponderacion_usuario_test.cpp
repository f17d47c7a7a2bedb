// The weighting ("Pond.", 1 to 5) typed on the names page, on a real display: a digit that would
// put it out of range is refused with the reason, as the first key on the closed cell and as a
// further key in its open box, and the weighting keeps what was typed before it.
#include "comun/gui/usuario.h"

#include "marco_en_pantalla.h"

#include <string>

using namespace usuario;

TEST_F(MarcoEnPantalla, UnaPonderacionFueraDeRangoSeRechazaDiciendoPorQue)
{
    const struct {
        const char *caso;
        const char *tecleado;   // the last key is the one refused
        const char *guardado;
    } casos[] = {{"the first key", "7", "3"}, {"a second digit", "28", "2"}, {"a nine", "9", "3"}};
    TMarcoDatos &m = Abrir();
    Pestana(m, "Nombres de asig");
    auto *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
    const int pond = Col(g, campo::POND);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.preguntas.clear();
        ClicCelda(g, 1, Col(g, campo::ABREV));
        ClicCelda(g, 1, pond);
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.tecleado)));
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << "the refused key was not told";
        EXPECT_NE(mensajes.preguntas[0].texto.find("no es un valor v\xE1lido para POND (de 1 a 5)"), std::string::npos)
            << mensajes.preguntas[0].texto;
        if (g->EditorAbierto()) {
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        ClicCelda(g, 0, Col(g, campo::ABREV));
        EXPECT_EQ(TextoCelda(g, 1, pond).toStdString(), c.guardado);
        // The weighting goes back to 3 for the next case.
        ClicCelda(g, 1, pond);
        ASSERT_TRUE(Teclear(QStringLiteral("3")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ClicCelda(g, 0, Col(g, campo::ABREV));
        ASSERT_EQ(TextoCelda(g, 1, pond).toStdString(), "3");
    }
}
