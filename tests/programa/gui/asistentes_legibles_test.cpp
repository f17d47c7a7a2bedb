// The three small wizards at their own sizes, in Spanish and in a translation longer than the
// Spanish: every caption reads whole, inside the wizard, and none lies over another.
#include "comun/gui/componente.h"
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/textos_enteros.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormAsistenteEntrarDatos.h"
#include "intercambio/gui/FormAsistenteGenerar.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "programa/TraducirForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fstream>

namespace {

// A translation of the three wizards' captions, each a good deal longer than the Spanish.
const char *const Traduccion =
    "[AsistenteGenerar]\r\n"
    "LTitulo=Assistant for the generation of the timetables\r\n"
    "BAnterior=&Previous step\r\nBSiguiente=&Next step\r\nBAyuda=&Help\r\nBCerrar=&Close window\r\n"
    "RBPonerTodas=Place every one of the sessions of the data set.\r\n"
    "RBPonerActual=Place the current session (from the list of the sessions not placed)\r\n"
    "RBMoverNoCondic=Move the sessions that do not meet all of their conditions.\r\n"
    "RBPrueba=Make a quick generation to look for incompatibilities in the data.\r\n"
    "CBMostrarCambios=Show the changes made by the generation.\r\n"
    "[AsistenteEntrarDatos]\r\n"
    "LTitulo=Assistant for the entry of data\r\n"
    "BAnterior=&Previous\r\nBSiguiente=&Next\r\nBAyuda=&Help\r\nBCerrar=&Close\r\n"
    "[AsistenteFundirHorarios]\r\n"
    "LTitulo=Assistant for the combination of two timetables\r\n"
    "BAnterior=&Previous step\r\nBSiguiente=&Next step\r\nBAyuda=&Help\r\nBCerrar=&Close window\r\n"
    "LTexto11=Choose the two timetables that you want to combine into one\r\n"
    "LTexto12=The timetables must have been made with Seltavio A6 or later versions. Timetables "
    "made with an earlier version can be loaded and saved again with this version.\r\n"
    "BHorario1=&Timetable &1\r\nBHorario2=&Timetable &2\r\n"
    "LTexto21=Check or change the starting hours. Keep in mind that the hours beyond number 20 "
    "will be lost and cannot be recovered.\r\n"
    "LHorario=Timetable\r\nLHoras=Hours per day\r\nLComienzo=Starting hour\r\n"
    "LHorarioCombinado=Combined timetable\r\nLComienzo2=Starting hour\r\nLFinal=Last hour\r\n"
    "LTexto22=When the two timetables share connection numbers, those of the second timetable "
    "will be given new numbers.\r\n";

class AsistentesLegibles : public VentanaConModulo {
protected:
    // The wizard's faults as laid out now, after the pending layout requests.
    static std::vector<std::string> Faltas(QWidget &w)
    {
        // Showing the wizard, changing its page or translating it leaves layout requests pending;
        // processing events first makes textos_enteros measure the geometry as it will be drawn,
        // not a stale one.
        QApplication::processEvents();
        return textos_enteros::Faltas(&w);
    }
    // Both languages in turn: Spanish first, then the longer translation applied to the wizard
    // `crear` makes.
    void EnAmbasLenguas(const std::function<QWidget &()> &crear, const std::function<void(QWidget &)> &mirar)
    {
        // The translation is written in binary mode, so its \r\n line ends reach the file exactly
        // as the constant spells them; the same Largo.IDI serves both tests that translate.
        const std::string idioma = carpeta / "Largo.IDI";
        std::ofstream(idioma, std::ios::binary) << Traduccion;
        // Spanish comes first, then the translation; crear runs once per pass, so each language is
        // checked on the wizard that pass makes.
        for (const bool traducido : {false, true}) {
            SCOPED_TRACE(traducido ? "longer translation" : "Spanish");
            QWidget &w = crear();
            // The translation is applied after the wizard is made and before mirar shows or
            // measures it, so the Spanish pass never sees translated captions.
            if (traducido) TraducirFormulario(&w, idioma);
            mirar(w);
        }
    }
};

TEST_F(AsistentesLegibles, AsistenteParaGenerar)
{
    TMainForm &v = AbrirConModulo();
    // A placed school makes the generation wizard start on the modes page, which the Draw3D1 check
    // below relies on.
    escuela::CrearEscuelaColocada();
    std::unique_ptr<TFormAsistenteGenerar> a;
    EnAmbasLenguas(
        [&]() -> QWidget & {
            // Assigning the new wizard destroys the one from the Spanish pass, so only one wizard
            // exists at a time.
            a = std::make_unique<TFormAsistenteGenerar>(&v);
            return *a;
        },
        [&](QWidget &w) {
            w.show();
            // The same size is expected in both languages: the longer captions have to fit without
            // the wizard growing.
            EXPECT_EQ(w.size(), QSize(507, 247));
            ASSERT_TRUE(Componente<QFrame>(*a, "Draw3D1")->isVisible()) << "the modes' page comes first with sessions placed";
            for (const std::string &f : Faltas(w)) ADD_FAILURE() << "modes: " << f;
            // Siguiente moves to the presets page; its visibility is asserted before its faults
            // are gathered, so they belong to that page.
            QTest::mouseClick(Componente<QPushButton>(*a, "BSiguiente"), Qt::LeftButton);
            ASSERT_TRUE(Componente<QFrame>(*a, "Draw3D2")->isVisible());
            for (const std::string &f : Faltas(w)) ADD_FAILURE() << "presets: " << f;
            // Closing here leaves nothing open when the next pass creates a wizard again.
            Componente<QPushButton>(*a, "BCerrar")->click();
        });
}

TEST_F(AsistentesLegibles, AsistenteParaEntrarDatos)
{
    TMainForm &v = AbrirConModulo();
    DatosCargados = 1;
    v.MostrarMarcoDatos(0);
    EnAmbasLenguas(
        [&]() -> QWidget & {
            // The menu action is what makes the wizard; the form is then read through
            // FormAsistenteEntrarDatos, the pointer the action is expected to set.
            v.Componente<QAction>("MAsistenteEntrarDatos2")->trigger();
            return *FormAsistenteEntrarDatos;
        },
        [&](QWidget &w) {
            EXPECT_EQ(w.size(), QSize(507, 58));
            TFormAsistenteEntrarDatos &a = *FormAsistenteEntrarDatos;
            // Every step's text, on its own, in the same form.
            for (int paso = 1; paso <= TFormAsistenteEntrarDatos::NumPasos; ++paso) {
                for (const std::string &f : Faltas(w)) ADD_FAILURE() << "step " << paso << ": " << f;
                QTest::mouseClick(a.BSiguiente, Qt::LeftButton);
            }
            a.BCerrar->click();
        });
}

TEST_F(AsistentesLegibles, AsistenteParaCombinarHorarios)
{
    TMainForm &v = AbrirConModulo();
    escuela::CrearEscuelaColocada();
    const std::string a = carpeta / "primero_con_nombre_largo.dat", b = carpeta / "segundo.dat";
    ASSERT_EQ(EscribirArchivoDatos(a.c_str()), 1);
    // Both files are written from the placed school and must succeed (return 1) before the wizard
    // can load them.
    ASSERT_EQ(EscribirArchivoDatos(b.c_str()), 1);
    std::unique_ptr<TFormAsistenteFundirHorarios> f;
    EnAmbasLenguas(
        [&]() -> QWidget & {
            f = std::make_unique<TFormAsistenteFundirHorarios>(&v);
            return *f;
        },
        [&](QWidget &w) {
            w.show();
            EXPECT_EQ(w.size(), QSize(507, 244));
            // The dialogs open in the test folder, and the two queued file answers are used in
            // order, the first by BHorario1 and the second by BHorario2.
            UltimaCarpetaDatos = carpeta.Ruta();
            dialogos.ResponderArchivo(a);
            dialogos.ResponderArchivo(b);
            QTest::mouseClick(Componente<QPushButton>(*f, "BHorario1"), Qt::LeftButton);
            QTest::mouseClick(Componente<QPushButton>(*f, "BHorario2"), Qt::LeftButton);
            // Step 1 is measured only after both timetables are chosen, so any caption filled from
            // the loaded files is measured as well.
            for (const std::string &x : Faltas(w)) ADD_FAILURE() << "step 1: " << x;
            QTest::mouseClick(Componente<QPushButton>(*f, "BSiguiente"), Qt::LeftButton);
            ASSERT_TRUE(Componente<QFrame>(*f, "Draw3D2")->isVisible());
            for (const std::string &x : Faltas(w)) ADD_FAILURE() << "step 2: " << x;
            Componente<QPushButton>(*f, "BCerrar")->click();
        });
}

} // namespace
