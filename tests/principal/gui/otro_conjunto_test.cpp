// A data set opened after another starts from its own state: nothing the checks or the data
// frame found in the one before carries over.
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "datos/Error.h"
#include "datos/gui/MarcoDatos.h"
#include "principal/archivodatos.h"

#include <QApplication>
#include <QFrame>

#include <string>

namespace {

class OtroConjunto : public VentanaConModulo {
protected:
    // The tiny school saved as ESCUELA.DAT in the test folder and opened again (from the history
    // menu): the sessions page of the data set read.
    TMarcoDatos *AbrirEscuelaGuardada(TMainForm &v)
    {
        VaciarDatos();
        VaciarSolucion(1);
        escuela::CrearEscuela();
        DatosCargados = HaySolucion = 1;
        const std::string ruta = carpeta / "ESCUELA.DAT";
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        // What the check of the session lines of the data set in memory found.
        HayErroresAsig = 1;
        v.AbrirHistoria(ruta);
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
    EXPECT_TRUE(m->Draw3D8->isVisible());
    EXPECT_TRUE(m->MFiltro->isEnabled());
}

} // namespace
