// Every dialog the menus open over a data set opens whole on the screen it comes up on (a
// 1600 x 1000 display): its frame inside the screen's free area and each of its buttons where
// the user can click it.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/componente.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <string>
#include <vector>

namespace {

using namespace usuario;

class DialogosEnteros : public ProgramaEnPantalla, public ::testing::WithParamInterface<const char *> {
protected:
    // The menus the user goes through to reach `entrada` in the bar shown, outermost first.
    static std::vector<QMenu *> Camino(TMainForm &v, QAction *entrada)
    {
        std::vector<QMenu *> camino;
        QMenuBar *barra = v.Partes().menus.Actual();
        QAction *a = entrada;
        while (a && !barra->actions().contains(a)) {
            QMenu *dentro = nullptr;
            for (QMenu *m : v.findChildren<QMenu *>())
                if (m->actions().contains(a)) dentro = m;
            if (!dentro) break;
            camino.insert(camino.begin(), dentro);
            a = dentro->menuAction();
        }
        return camino;
    }
    ::testing::AssertionResult Elegir(TMainForm &v, QAction *entrada)
    {
        const std::vector<QMenu *> c = Camino(v, entrada);
        QMenuBar *barra = v.Partes().menus.Actual();
        if (c.size() == 1) return ElegirEnMenus(barra, {c[0]}, entrada);
        if (c.size() == 2) return ElegirEnMenus(barra, {c[0], c[1]}, entrada);
        return ::testing::AssertionFailure() << "no menu path to " << entrada->objectName().toStdString();
    }
};

TEST_P(DialogosEnteros, SeAbreEnteroEnLaPantalla)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir(v, v.Componente<QAction>("MAbrirDatos0")));
    ASSERT_EQ(RutaDatos, ruta);
    Asentar();
    mensajes.Responder(IDYES);   // the checks before a run
    QString nombre;
    AlAbrirse dialogo([&](QWidget *w) {
        nombre = w->objectName();
        const QRect libre = w->screen()->availableGeometry();
        EXPECT_TRUE(libre.contains(w->frameGeometry()))
            << nombre.toStdString() << " at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(w) || b->window() != w || b->size().isEmpty()) continue;
            EXPECT_TRUE(libre.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                << nombre.toStdString() << ": " << b->metaObject()->className() << " "
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\" at "
                << b->mapToGlobal(QPoint(0, 0)).x() << "," << b->mapToGlobal(QPoint(0, 0)).y() << " is off the screen";
        }
        if (auto *salir = w->findChild<QAbstractButton *>(QStringLiteral("BSalir")); salir && salir->isVisible())
            salir->click();
        else if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    });
    ASSERT_TRUE(Elegir(v, v.Componente<QAction>(GetParam())));
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }))
        << GetParam() << " opened no dialog, or it stayed";
}

INSTANTIATE_TEST_SUITE_P(Menus, DialogosEnteros,
                         ::testing::Values("MParametrosGenerales", "MCopiaSeguridad", "MCambioIdioma", "MAcercaDe",
                                           "MConfigurarPlantillas", "MAsistenteGenerar", "MImprimir", "MExportar",
                                           "MPonerTodas"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

} // namespace
