#pragma once
// The program on a real display as a user finds it: its window whole on the screen at the top
// left, settled and active before the first click, and its data frame's pages reached by their
// tabs. Include comun/gui/usuario.h first (before any QTest header).

#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/gui/Generar.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

class ProgramaEnPantalla : public ProgramaPrueba {
protected:
    // The program's window at 1400 x 850, whole on the screen wherever the window manager put
    // the one before, without the errors of a data set read before.
    TMainForm &Arrancar()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(usuario::Mostrar(&v));
        return v;
    }

    // The window laid out and active again after its frames came, as before a user's first
    // click.
    void Asentar() { EXPECT_TRUE(usuario::Asentada(ventana.get())); }

    // A menu of the bar in use opened by a click on its title, then its entry clicked.
    ::testing::AssertionResult Elegir(const char *menu, const char *entrada)
    {
        return usuario::ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>(menu)},
                                      ventana->Componente<QAction>(entrada));
    }

    // "Archivos", "Abrir datos..." from the start menu with the file dialog answered, and the
    // window settled on the data set.
    ::testing::AssertionResult AbrirDatos(const std::string &ruta)
    {
        dialogos.ResponderArchivo(ruta);
        auto r = Elegir("MArchivos0", "MAbrirDatos0");
        if (!r) return r;
        if (RutaDatos != ruta) return ::testing::AssertionFailure() << "the data set open is " << RutaDatos;
        Asentar();
        return ::testing::AssertionSuccess();
    }

    // The run chosen from "Generar" and its menu `menu`: in its dialog "Generar" is clicked whenever
    // it waits, "Salir" once it shows the end ("F I N"); a list of incidents that comes is closed.
    // Succeeds once the dialog came and is gone (at its end, or closed by the run itself, refused).
    ::testing::AssertionResult GenerarDesdeMenus(const char *menu, const char *entrada)
    {
        QTimer reloj;
        bool visto = false;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !usuario::Expuesta(w)) return;
            if (w->objectName() == QStringLiteral("FormIncidencias")) return void(w->close());
            auto *f = qobject_cast<TFormGenerar *>(w);
            if (!f) return;
            visto = true;
            if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N")))
                usuario::Clic(Componente<QPushButton>(*f, "BSalir"));
            else if (auto *b = Componente<QPushButton>(*f, "BGenerar"); b->isVisible() && b->isEnabled())
                usuario::Clic(b);
        });
        reloj.start(30);
        auto r = usuario::ElegirEnMenus(ventana->Partes().menus.Actual(),
                                        {ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>(menu)},
                                        ventana->Componente<QAction>(entrada));
        if (!r) return r;
        if (!usuario::EsperarQue([&] { return visto && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the run's dialog did not come or did not close";
        return ::testing::AssertionSuccess();
    }

    // The column of a field in a data grid.
    static int Columna(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }
};
