// A data set opened after another starts from its own state: nothing the checks or the data
// frame found in the one before carries over.
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/Error.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/combinaciones.h"
#include "principal/archivodatos.h"
#include "programa/ComandosArchivo.h"
#include "soluciones/gui/FormVerCambios.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>

#include <cstring>
#include <string>

namespace {

class OtroConjunto : public VentanaConModulo {
protected:
    // The data set `crear` builds, saved under `nombre` in the test folder; its path.
    std::string GuardarEscuela(const char *nombre, void (*crear)(), void (*cambiar)() = nullptr)
    {
        VaciarDatos();
        VaciarSolucion(1);
        crear();
        if (cambiar) cambiar();
        DatosCargados = HaySolucion = 1;
        const std::string ruta = carpeta / nombre;
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        return ruta;
    }

    // The tiny school saved as ESCUELA.DAT in the test folder and opened again (from the history
    // menu): the sessions page of the data set read.
    TMarcoDatos *AbrirEscuelaGuardada(TMainForm &v)
    {
        const std::string ruta = GuardarEscuela("ESCUELA.DAT", escuela::CrearEscuela);
        // What the check of the session lines of the data set in memory found.
        HayErroresAsig = 1;
        v.Comandos().archivo.AbrirHistoria(ruta);
        TMarcoDatos *m = MarcoDatosActual();
        if (m) m->IrAPagina(PaginaDatos::Asig);
        QApplication::processEvents();
        return m;
    }
};

// The filter of the sessions page is refused while the lines have faults; a data set whose lines
// were never checked has none found, so its filter bar and command are there.
TEST_F(OtroConjunto, LosFallosDeLineasDelAnteriorNoQuitanElFiltro)
{
    TMainForm &v = AbrirConModulo();
    TMarcoDatos *m = AbrirEscuelaGuardada(v);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(HayErroresAsig, 0);
    EXPECT_TRUE(Componente<QFrame>(*m, "Draw3D8")->isVisible());
    EXPECT_TRUE(Componente<QAction>(*m, "MFiltro")->isEnabled());
}

// What the changes view shows: the captions of its grids, teachers, groups and rooms.
QStringList GrillasDeLaVista(TMainForm &v)
{
    TFormVerCambios vista(&v);
    vista.Tag = 2;   // as the dialog of proposed changes opens it
    vista.show();
    QApplication::processEvents();
    QStringList titulos;
    for (auto *t : {&vista.Profesores, &vista.GruposV, &vista.AulasV})
        for (QLabel *l : t->titulos) titulos << l->text().trimmed();
    titulos << QStringLiteral("combinaciones: ") + Componente<QLabel>(vista, "LNCombinaciones")->text();
    return titulos;
}

// A run over one data set leaves its proposed changes; the changes view opened over the data set
// read next shows none of them.
TEST_F(OtroConjunto, LasPropuestasDelAnteriorNoSeVenEnElSiguiente)
{
    TMainForm &v = AbrirConModulo();
    // B: the tiny school with its teacher LUIS called LUZ; A: the tiny school, read from its file.
    const std::string b = GuardarEscuela("OTRO.DAT", escuela::CrearEscuelaColocada,
                                         [] { std::strcpy(Profes[escuela::LUIS].ABREV, "LUZ"); });
    const std::string a = GuardarEscuela("ESCUELA.DAT", escuela::CrearEscuelaColocada);
    v.Comandos().archivo.AbrirHistoria(a);
    ASSERT_EQ(RutaDatos, a);

    // The run's proposal over A: LEN 1A (LUIS) taken out of its cell.
    int s = 0;
    while (s <= UltimaSesion && Sesiones[s].Linea != 2) ++s;
    ASSERT_LE(s, UltimaSesion);
    Combinaciones[0].Movimientos[0] = {s, -1, Sesiones[s].Inicio};
    Combinaciones[0].NumMovimientos = 1;
    NumCombinaciones = 1;
    CombinacionActual = 0;
    const QStringList enA = GrillasDeLaVista(v);
    ASSERT_TRUE(enA.filter(QStringLiteral("(LUIS)")).size() == 1) << enA.join(u'|').toStdString();

    v.Comandos().archivo.AbrirHistoria(b);
    ASSERT_EQ(RutaDatos, b);
    EXPECT_EQ(GrillasDeLaVista(v), QStringList{QStringLiteral("combinaciones: 0")});
}

} // namespace
