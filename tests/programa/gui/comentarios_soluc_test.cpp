// The comments page of a solution frame in the main window: what is typed there reaches the
// stores before the save question, so a comment never goes without the program asking to save.

#include "ventana_fixture.h"

#include "comun/gui/componente.h"
#include "motor/modelo.h"
#include "programa/ComandosArchivo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <cstring>

namespace {

TEST_F(VentanaPrueba, UnComentarioEscritoPideSalvarAntesDePerderse)
{
    TMainForm &v = Abrir();
    marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
    v.show();
    v.AbrirMarcoSoluc();
    auto *m = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(m, nullptr);
    Componente<QTabWidget>(*m, "PageControl")->setCurrentWidget(Componente<QWidget>(*m, "TabComent"));
    Componente<QPlainTextEdit>(*m, "MemoComent")->setPlainText(QStringLiteral("Revisar los martes"));
    DatosModificados = SolucModificada = 0;
    // The menu command leaves the focus in the memo: the question comes all the same.
    mensajes.Responder(IDNO);
    EXPECT_TRUE(v.Comandos().archivo.SalvarSiModificado());
    EXPECT_TRUE(mensajes.Pregunto("ha sido modificado"));
    EXPECT_STREQ(ComentSolucion, "Revisar los martes");
    EXPECT_EQ(DatosModificados, 1);

    // Unchanged, nothing is asked.
    DatosModificados = 0;
    mensajes.preguntas.clear();
    EXPECT_TRUE(v.Comandos().archivo.SalvarSiModificado());
    EXPECT_TRUE(mensajes.preguntas.empty());
}

} // namespace
