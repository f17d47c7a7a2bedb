// The program's data-set commands as the window looks after them, on a real display: "Importar
// Datos" closed at its first step leaves the window as at start-up, with no tool bar of a data
// set's frames left to click.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "intercambio/gui/FormasIntercambio.h"
#include "programa/BarraHerramientas.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include <string>

namespace {

using namespace usuario;

class OrdenesArchivo : public ProgramaEnPantalla {
protected:
    void SetUp() override
    {
        ProgramaEnPantalla::SetUp();
        InstalarFormasIntercambio();
    }

    // Clicks `entrada` in the menu `menu` of the window's menu bar.
    ::testing::AssertionResult Elegir(const char *menu, const char *entrada)
    {
        TMainForm &v = *ventana;
        return ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)}, v.Componente<QAction>(entrada));
    }

    // The S school written to a file and opened by Archivos > Abrir datos.
    ::testing::AssertionResult AbrirEscuela(const std::string &ruta)
    {
        if (!sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S)) return ::testing::AssertionFailure() << "not written";
        dialogos.ResponderArchivo(ruta);
        if (auto r = Elegir("MArchivos0", "MAbrirDatos0"); !r) return r;
        if (!EsperarQue([&] { return RutaDatos == ruta && MarcoDatosActual(); }))
            return ::testing::AssertionFailure() << "the data set did not open";
        Asentar();
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(OrdenesArchivo, ImportarCerradoDejaLaVentanaDeInicio)
{
    TMainForm &v = Arrancar();
    ASSERT_TRUE(AbrirEscuela(carpeta / "CURSO.DAT"));
    ASSERT_TRUE(Expuesta(v.Componente<QFrame>("PanelSBDatos")));

    AlAbrirse asistente([](QWidget *w) {
        QAbstractButton *cerrar = Boton(w, QStringLiteral("Cerrar"));
        ASSERT_NE(cerrar, nullptr) << "no Cerrar in " << w->objectName().toStdString();
        Clic(cerrar);
    });
    ASSERT_TRUE(Elegir("MArchivos", "MImportarDatos"));
    ASSERT_TRUE(EsperarQue([&] { return asistente.Respondido() && !QApplication::activeModalWidget(); }))
        << "the wizard did not come or did not close";
    Dejar(200);
    EXPECT_EQ(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
    for (const char *panel : {"PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"})
        EXPECT_FALSE(Expuesta(v.Componente<QFrame>(panel))) << panel << " is still shown";
}
