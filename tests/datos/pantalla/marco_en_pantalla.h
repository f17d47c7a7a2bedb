#pragma once
// The main window with the program's data frame on the tiny school (comun/escuela.h), shown on a
// real display, and the click on a page's tab, for the data frame's display tests.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/gui/ventana_fixture.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class MarcoEnPantalla : public VentanaConModulo {
protected:
    void TearDown() override
    {
        VentanaConModulo::TearDown();
        UsarVistaPrGrAs = 0;
        UsarProfIndeterminado = 0;
    }

    // The column of a grid that shows field `campo`.
    static int Col(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }
    // Tab until the current cell is in the column of `campo`, within the line, as a user Tabs
    // along a line watching the screen; false when it never comes.
    static bool TabHasta(RejillaDatos *g, const char *campo)
    {
        const int fila = g->currentIndex().row();
        for (int i = 0; i < 20 && g->currentIndex().column() != Col(g, campo); ++i)
            if (!usuario::Tecla(Qt::Key_Tab) || g->currentIndex().row() != fila) return false;
        return g->currentIndex().column() == Col(g, campo);
    }
    // The row of a grid that shows the line of the array slot `id`.
    static int Fila(RejillaDatos *r, int id)
    {
        TTabla &t = *r->Tabla();
        for (int f = 0; f < r->model()->rowCount(); ++f)
            if (t.AsStringEnFila(f, Col(r, campo::ID)) == std::to_string(id)) return f;
        ADD_FAILURE() << "no row for the line " << id;
        return 0;
    }

    // Lines of the department "-", level ESO course 1, in the arrays (slots 0, 1, ...: subject and
    // hours), loaded by the frame when it is made.
    static void LineasDepartamento(std::initializer_list<std::pair<const char *, const char *>> lineas)
    {
        int id = 0;
        for (const auto &[asig, horas] : lineas) {
            TAsigDepart &a = AsigDeparts[id];
            std::memset(&a, 0, sizeof a);
            a.ID = id++;
            a.MARCA = 1;
            std::strcpy(a.DEPART, "-");
            a.IdNomAsig = NINGUNO;
            std::strcpy(a.ASIG, asig);
            std::strcpy(a.NIVEL, "ESO");
            std::strcpy(a.CURSO, "1");
            std::strcpy(a.NHORAS, horas);
            a.NGRUPOS = 1;
            for (int j = 0; j < 10; ++j) a.IdProfes[j] = NINGUNO;
        }
        NumAsigDepart = id;
    }

    // With the cross-table page when `cruce`; `retocar` changes the school before it is shown.
    TMarcoDatos &Abrir(bool cruce = false, const std::function<void()> &retocar = {})
    {
        TMainForm &v = AbrirConModulo();
        UsarProfIndeterminado = 1;
        UsarVistaPrGrAs = cruce;
        escuela::CrearEscuela();
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;   // weightings in their range
        if (retocar) retocar();
        v.MostrarMarcoDatos(0);
        EXPECT_TRUE(usuario::Mostrar(&v, {1500, 950}));
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        EXPECT_NE(m, nullptr);
        return *m;
    }

    // Clicks the frame's tab that reads `titulo` (cp1252).
    static void Pestana(TMarcoDatos &m, const char *titulo)
    {
        EXPECT_TRUE(usuario::ClicPestana(Componente<QTabWidget>(m, "PageControl"), DeCp1252(titulo)));
    }
};
