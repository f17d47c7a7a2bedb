// The data-entry wizard over the main window and the program's data frame: each step shows one
// page of the frame in the data-only layout without menu or tool bar; Cerrar gives them back.
#include "programa/gui/ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormAsistenteEntrarDatos.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "plataforma/gui/textoqt.h"
#include "programa/FormParaGen.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Fixture for the wizard tests. AbrirConMarco starts each test from the data frame with its menu
// bar, and the two helpers read which tabs of the frame's PageControl are visible.
class AsistenteDatos : public VentanaConModulo {
protected:
    // Opens the window with the module, sets DatosCargados to 1, shows data frame 0 and makes
    // MenuDatos the current bar, which is the state that Cerrar is later checked to give back.
    TMainForm &AbrirConMarco()
    {
        TMainForm &v = AbrirConModulo();
        DatosCargados = 1;
        v.MostrarMarcoDatos(0);
        v.Partes().menus.Poner(v.Componente<QMenuBar>("MenuDatos"));
        return v;
    }
    // Collects, in tab order, the page widgets whose tabs are visible and skips hidden ones, so a
    // wizard step that shows a single page yields a one-element vector.
    static std::vector<QWidget *> PaginasVisibles(TMarcoDatos &m)
    {
        std::vector<QWidget *> v;
        QTabWidget *paginas = Componente<QTabWidget>(m, "PageControl");
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->isTabVisible(i)) v.push_back(paginas->widget(i));
        return v;
    }
    // The same, as the user reads them: the tabs' captions.
    static std::vector<std::string> TitulosVisibles(TMarcoDatos &m)
    {
        std::vector<std::string> v;
        QTabWidget *paginas = Componente<QTabWidget>(m, "PageControl");
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->isTabVisible(i)) v.push_back(paginas->tabText(i).toStdString());
        return v;
    }
};

} // namespace

// Walks the ten steps of the wizard opened from MAsistenteEntrarDatos2, checking for each its
// text, help context, single visible and current page, and that the menus and tool bar are hidden.
TEST_F(AsistenteDatos, CadaPasoMuestraSuPaginaSuTextoYSuAyuda)
{
    TMainForm &v = AbrirConMarco();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    v.Componente<QAction>("MAsistenteEntrarDatos2")->trigger();
    TFormAsistenteEntrarDatos *a = FormAsistenteEntrarDatos;
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->parentWidget(), &v);

    // One expected step: the page that must be the only visible and current one, the text LTexto
    // shows, and the HelpContext value.
    struct Paso {
        QWidget *pagina;
        const char *texto;
        int ayuda;
    };
    // Steps 1 to 10 in order; Profes, Grupos and Aulas come twice, first for the records and again
    // at steps 8 to 10 for the hours, with the same help contexts. The texts are CP1252 bytes and
    // pass through DeCp1252 before comparison.
    const Paso pasos[] = {
        {m->PaginaDe(PaginaDatos::NomAsg), "Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar.", 1032},
        {m->PaginaDe(PaginaDatos::Profes), "Complete la ficha de todos los profesores, incluyendo las preferencias.", 1033},
        {m->PaginaDe(PaginaDatos::Grupos), "Complete la ficha de todos los grupos, incluyendo las preferencias.", 1034},
        {m->PaginaDe(PaginaDatos::Aulas), "Complete la ficha de todas las aulas, incluyendo las preferencias.", 1035},
        {m->PaginaDe(PaginaDatos::Depart), "Escriba asignaturas de los departamentos. Consulte la ayuda para elegir entre las distintas "
                       "v\xED" "as posibles",
         1036},
        {m->PaginaDe(PaginaDatos::Asig), "Escriba una l\xEDnea para cada asignatura de cada grupo.", 1038},
        {m->PaginaDe(PaginaDatos::Conex), "Revise las conexiones.", 1040},
        {m->PaginaDe(PaginaDatos::Profes), "Revise las horas de todos los profesores, comprobando las sumas.", 1033},
        {m->PaginaDe(PaginaDatos::Grupos), "Revise las horas de todos los grupos, comprobando las sumas.", 1034},
        {m->PaginaDe(PaginaDatos::Aulas), "Revise las horas de todas las aulas, comprobando las sumas.", 1035},
    };
    // Anterior on step 1 stays; then forward through every step and once past the last.
    a->BAnterior->click();
    // Eleven rounds for ten steps: paso is capped at 10, so the last round checks that the
    // Siguiente click made on step 10 leaves step 10, its page and its text unchanged.
    for (int k = 0; k <= 10; ++k) {
        const int paso = std::min(k + 1, 10);
        SCOPED_TRACE(paso);
        const Paso &p = pasos[paso - 1];
        EXPECT_EQ(a->Paso, paso);
        EXPECT_EQ(a->LTexto->text(), DeCp1252(p.texto));
        EXPECT_EQ(a->HelpContext, p.ayuda);
        EXPECT_EQ(PaginasVisibles(*m), std::vector<QWidget *>{p.pagina});
        EXPECT_EQ(Componente<QTabWidget>(*m, "PageControl")->currentWidget(), p.pagina);
        // isVisibleTo(&v) judges visibility relative to the main window, so the result does not
        // depend on whether the window itself is on screen.
        EXPECT_FALSE(v.Componente<QMenuBar>("MenuInicio")->isVisibleTo(&v));
        EXPECT_FALSE(v.Componente<QMenuBar>("MenuDatos")->isVisibleTo(&v));
        EXPECT_FALSE(v.Componente<QWidget>("SpeedBarInicio")->isVisibleTo(&v));
        EXPECT_EQ(AltoPanelSol, 0) << "the data-only layout";
        a->BSiguiente->click();
    }
    EXPECT_EQ(a->Paso, 10);
}

// For four mixes of step count and options, Cerrar must restore the tab captions, the tool bar,
// MenuDatos as current and visible, and a nonzero solution panel height, and CargaMasiva must read
// 0.
TEST_F(AsistenteDatos, CerrarDevuelvePaginasBarraMenuYDisposicion)
{
    TMainForm &v = AbrirConMarco();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    // Each case overwrites these two globals, so they are saved here and written back after the
    // loop.
    const int vistaPGA = UsarVistaPrGrAs, profIndet = UsarProfIndeterminado;
    // The cross table and the undetermined teachers' page show by their options: each comes back
    // as it was before the wizard, shown or not.
    const struct {
        int pasos, vistaPGA, profIndet;
    } casos[] = {{0, 1, 1}, {4, 0, 0}, {9, 1, 0}, {1, 0, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.pasos << " steps, Pr/Gr/As " << c.vistaPGA << ", undetermined "
                                        << c.profIndet);
        UsarVistaPrGrAs = c.vistaPGA;
        UsarProfIndeterminado = c.profIndet;
        // The frame is retranslated after the options change and before antes is read, so the
        // captured tabs are the ones those options give.
        m->TraducirMarcoDatos();
        const std::vector<std::string> antes = TitulosVisibles(*m);
        // Nine tabs plus one per option turned on: {4, 0, 0} expects 9, {0, 1, 1} expects 11.
        ASSERT_EQ(antes.size(), 9u + c.vistaPGA + c.profIndet);
        v.AbrirAsistenteEntrarDatos();
        TFormAsistenteEntrarDatos *a = FormAsistenteEntrarDatos;
        for (int i = 0; i < c.pasos; ++i) a->BSiguiente->click();
        a->BCerrar->click();
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(TitulosVisibles(*m), antes);
        EXPECT_TRUE(v.Componente<QWidget>("SpeedBarInicio")->isVisibleTo(&v));
        EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuDatos"));
        EXPECT_TRUE(v.Componente<QMenuBar>("MenuDatos")->isVisibleTo(&v));
        EXPECT_GT(AltoPanelSol, 0) << "the data-and-solution layout";
        EXPECT_EQ(dm->CargaMasiva, 0);
    }
    UsarVistaPrGrAs = vistaPGA;
    UsarProfIndeterminado = profIndet;
}

// A new wizard must start at step 1 on each opening. qWaitFor keeps the event loop running until
// the QPointer reads null, which also covers a deletion done later through the event loop.
TEST_F(AsistenteDatos, CadaAperturaCreaUnAsistenteNuevo)
{
    TMainForm &v = AbrirConMarco();
    v.Componente<QAction>("MAsistenteEntrarDatos2")->trigger();
    QPointer<TFormAsistenteEntrarDatos> primero = FormAsistenteEntrarDatos;
    // Moving the first wizard to step 2 before closing makes step 1 on the next one show that it
    // is not the old instance reused.
    primero->BSiguiente->click();
    primero->BCerrar->click();
    v.Componente<QAction>("MAsistenteEntrarDatos2")->trigger();
    ASSERT_NE(FormAsistenteEntrarDatos.data(), primero.data());
    EXPECT_EQ(FormAsistenteEntrarDatos->Paso, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return primero.isNull(); })) << "the hidden one is let go";
}

// Checks where the wizard opens on the window's screen and that dragging it by LTexto, LTitulo or
// Draw3D1 moves it while keeping it within the screen's edges.
TEST_F(AsistenteDatos, ArrastradoQuedaEnLaPantallaDeLaVentana)
{
    TMainForm &v = AbrirConMarco();
    v.AbrirAsistenteEntrarDatos();
    TFormAsistenteEntrarDatos *a = FormAsistenteEntrarDatos;
    const QRect pantalla = v.screen()->geometry();
    // Placed near the bottom right corner of the screen.
    EXPECT_EQ(a->pos(), QPoint(pantalla.right() + 1 - a->width() - 10, pantalla.bottom() + 1 - 150));
    struct Caso {
        const char *nombre;
        QPoint desde, movimiento;
        QPoint final;   // -1: the position the move gives
    };
    const QPoint inicio(100, 100);
    // Inside the screen the move simply adds: (100, 100) plus (30, -40) gives (130, 60). A move
    // past an edge stops with the wizard flush against it, e.g. +5000 in x gives right + 1 -
    // width.
    const Caso casos[] = {
        {"dentro", inicio, {30, -40}, {130, 60}},
        {"pasado a la izquierda", inicio, {-500, 0}, {pantalla.left(), 100}},
        {"pasado arriba", inicio, {0, -500}, {100, pantalla.top()}},
        {"pasado a la derecha", inicio, {5000, 0}, {pantalla.right() + 1 - a->width(), 100}},
        {"pasado abajo", inicio, {0, 5000}, {100, pantalla.bottom() + 1 - a->height()}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each handle starts again from the same position, so every one of the three must drag the
        // wizard on its own.
        for (QWidget *w : {static_cast<QWidget *>(a->LTexto), static_cast<QWidget *>(a->LTitulo),
                           static_cast<QWidget *>(a->Draw3D1)}) {
            a->move(c.desde);
            // Press and release are in the pressed widget's coordinates with no move events
            // between, so the expected position follows from the release point alone.
            const QPoint en(5, 5);
            QTest::mousePress(w, Qt::LeftButton, {}, en);
            QTest::mouseRelease(w, Qt::LeftButton, {}, en + c.movimiento);
            EXPECT_EQ(a->pos(), c.final) << w->objectName().toStdString();
        }
    }
}

// With memory freed and no data frame, Siguiente still advances the text, while MenuInicio and the
// tool bar stay as they were through the step and after Cerrar.
TEST_F(AsistenteDatos, SinMarcoDeDatosSoloMuestraElTexto)
{
    LiberarMemoria();
    TMainForm &v = Abrir();
    v.AbrirAsistenteEntrarDatos();
    TFormAsistenteEntrarDatos *a = FormAsistenteEntrarDatos;
    ASSERT_NE(a, nullptr);
    a->BSiguiente->click();
    // The step 2 text, the same as with a frame.
    EXPECT_EQ(a->LTexto->text(), QStringLiteral("Complete la ficha de todos los profesores, incluyendo las preferencias."));
    EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuInicio")) << "the window is left as it is";
    EXPECT_TRUE(v.Componente<QWidget>("SpeedBarInicio")->isVisibleTo(&v));
    a->BCerrar->click();
    EXPECT_EQ(v.Partes().menus.Actual(), v.Componente<QMenuBar>("MenuInicio"));
}

// MAsistenteEntrarDatos1 first runs the general-parameters dialog, answered by a scripted BOK
// click that Hechos counts. A data frame must then exist, and the wizard opens on step 1's page
// with MenuDatos hidden.
TEST_F(AsistenteDatos, DesdeElMenuDeInicioEmpiezaUnosDatosNuevos)
{
    TMainForm &v = AbrirConModulo();
    GuionDialogos guion({[](QWidget *) { Componente<QPushButton>(*FormParaGen, "BOK")->click(); }});
    v.Componente<QAction>("MAsistenteEntrarDatos1")->trigger();
    EXPECT_EQ(guion.Hechos(), 1) << "the general parameters of the new data set";
    ASSERT_NE(MarcoDatosActual(), nullptr);
    TFormAsistenteEntrarDatos *a = FormAsistenteEntrarDatos;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PaginasVisibles(*MarcoDatosActual()), std::vector<QWidget *>{MarcoDatosActual()->PaginaDe(PaginaDatos::NomAsg)});
    EXPECT_FALSE(v.Componente<QMenuBar>("MenuDatos")->isVisibleTo(&v));
}
