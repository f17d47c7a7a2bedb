// The solution frame's comments tab on a real display: what a pasted text leaves in each memo is
// what leaving the tab stores, line breaks included.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/paginasdatos.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/comentarios.h"
#include "soluciones/gui/prueba_marco.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

using namespace escuela;
using namespace usuario;

namespace {

class ComentariosEnPantalla : public PruebaMarco {
protected:
    // Pastes `texto` over all of `memo`'s text by the keys.
    static ::testing::AssertionResult PegarEn(QPlainTextEdit *memo, const QString &texto)
    {
        Clic(memo);
        if (Foco() != memo) return ::testing::AssertionFailure() << "the memo took no focus";
        QApplication::clipboard()->setText(texto);
        if (auto r = Tecla(Qt::Key_A, Qt::ControlModifier); !r) return r;
        return Tecla(Qt::Key_V, Qt::ControlModifier);
    }
};

} // namespace

// Lines pasted past each memo's room: the solution's comment and the teacher's own comment keep
// what the memos show, each line break taking two places of the room.
TEST_F(ComentariosEnPantalla, LoQueMuestraCadaComentarioEsLoQueSeGuarda)
{
    TMarcoSoluc &m = Abrir("TabProfe");
    ASSERT_TRUE(Mostrar(&m));
    ASSERT_EQ(m.RecursoActual, ANA);
    auto *paginas = Componente<QTabWidget>(m, "PageControl");
    ASSERT_TRUE(ClicPestana(paginas, QStringLiteral("Comentarios")));
    auto *solucion = Componente<QPlainTextEdit>(m, "MemoComent");
    auto *propio = Componente<QPlainTextEdit>(m, "MemoComentIndiv");
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(solucion) && Expuesta(propio); }));

    ASSERT_TRUE(PegarEn(solucion, QStringLiteral("ab\n").repeated(400)));
    ASSERT_TRUE(PegarEn(propio, QStringLiteral("c\n").repeated(150)));
    const std::string vistoSolucion = ACp1252(solucion->toPlainText());
    const std::string vistoPropio = ACp1252(propio->toPlainText());
    EXPECT_EQ(vistoSolucion.size() + std::count(vistoSolucion.begin(), vistoSolucion.end(), '\n'),
              std::size_t{MaxComentarioSolucion});
    EXPECT_GE(vistoPropio.size() + std::count(vistoPropio.begin(), vistoPropio.end(), '\n'),
              std::size_t{MaxComentarioRecurso - 1});

    ASSERT_TRUE(ClicPestana(paginas, QStringLiteral("Sin colocar")));
    EXPECT_EQ(TextoDeComentario(ComentSolucion), vistoSolucion);
    ASSERT_EQ(LeerTextoRecurso(Profes, ANA), 1);
    EXPECT_EQ(TextoDeComentario(BufTextoRecurso, MaxComentarioRecurso + 1), vistoPropio);
}
