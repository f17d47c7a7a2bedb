#pragma once
// The program on a real display as a user finds it: its window whole on the screen at the top
// left, settled and active before the first click, and its data frame's pages reached by their
// tabs. Include comun/gui/usuario.h first (before any QTest header).

#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "programa/Main.h"

#include <QTabBar>
#include <QTabWidget>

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
    void Asentar()
    {
        usuario::Dejar(300);
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get(), usuario::Espera));
    }

    // The column of a field in a data grid.
    static int Columna(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }
};
