// Help asked for wherever the program offers it: F1 in the main window and in a wizard, the
// "Ayuda" menu's entries and every wizard's "Ayuda" button. Each opens the help; without the help
// file installed each says so, naming the file it looked for.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "plataforma/texto.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace usuario;

class AyudaUsuario;

struct PeticionAyuda {
    const char *nombre;
    // Does what the user does to ask for help; false (after saying why) when it could not be done.
    std::function<::testing::AssertionResult(AyudaUsuario &)> pedir;
};

class AyudaUsuario : public ProgramaPrueba, public ::testing::WithParamInterface<PeticionAyuda> {
public:
    using ProgramaPrueba::ventana;

    // The window on the screen with the small school of escuela.h, its data frame and a solution
    // frame open.
    void AbrirEscuela()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        ASSERT_TRUE(Mostrar(&v));
        VaciarDatos();
        escuela::CrearEscuela();
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        ASSERT_TRUE(Asentada(ventana.get()));
    }

    // Opens the menus `menus` in turn from the window's menu bar and chooses `entrada`.
    ::testing::AssertionResult Elegir(std::initializer_list<const char *> menus, const char *entrada)
    {
        std::vector<QMenu *> m;
        for (const char *n : menus) m.push_back(ventana->Componente<QMenu>(n));
        QMenuBar *barra = ventana->Partes().menus.Actual();
        QAction *a = ventana->Componente<QAction>(entrada);
        return m.size() == 1 ? ElegirEnMenus(barra, {m[0]}, a) : ElegirEnMenus(barra, {m[0], m[1]}, a);
    }

    // The help asked for once more than before.
    bool AyudaPedida(std::size_t antes) const { return mensajes.preguntas.size() > antes; }

    // The modal wizard that `entrada` of `menus` opens: `en` presses there what asks for help,
    // then the wizard is closed by its "Cerrar".
    ::testing::AssertionResult EnAsistenteModal(std::initializer_list<const char *> menus, const char *entrada,
                                                const std::function<void(QWidget *)> &en)
    {
        const std::size_t antes = mensajes.preguntas.size();
        AlAbrirse asistente([&](QWidget *w) {
            en(w);
            EsperarQue([&] { return AyudaPedida(antes); });
            Clic(Boton(w, QStringLiteral("Cerrar")));
        });
        if (auto r = Elegir(menus, entrada); !r) return r;
        if (!EsperarQue([&] { return asistente.Respondido() && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the wizard did not come or did not close";
        return ::testing::AssertionSuccess();
    }

    // The "Ayuda" button of a wizard clicked.
    static void ClicAyuda(QWidget *asistente)
    {
        QAbstractButton *b = Boton(asistente, QStringLiteral("Ayuda"));
        ASSERT_NE(b, nullptr) << asistente->objectName().toStdString() << " has no Ayuda button";
        Clic(b);
    }
};

const PeticionAyuda PeticionesAyuda[] = {
    {"F1EnLaVentana", [](AyudaUsuario &) { return Tecla(Qt::Key_F1); }},
    {"MenuContenidos", [](AyudaUsuario &p) { return p.Elegir({"MAyuda"}, "MContenidos"); }},
    {"MenuComoUsar", [](AyudaUsuario &p) { return p.Elegir({"MAyuda"}, "MComoUsar"); }},
    {"AsistenteDeDatos",
     [](AyudaUsuario &p) {
         if (auto r = p.Elegir({"MArchivos", "MAsistentes2"}, "MAsistenteEntrarDatos2"); !r) return r;
         auto *tira = p.ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
         if (!tira || !QTest::qWaitForWindowExposed(tira, Espera))
             return ::testing::AssertionFailure() << "the data-entry wizard did not come";
         AyudaUsuario::ClicAyuda(tira);
         return ::testing::AssertionSuccess();
     }},
    {"AsistenteDeCombinar",
     [](AyudaUsuario &p) {
         return p.EnAsistenteModal({"MArchivos", "MAsistentes2"}, "MAsistenteCombinarHorarios2",
                                   &AyudaUsuario::ClicAyuda);
     }},
    {"F1EnElAsistenteDeCombinar",
     [](AyudaUsuario &p) {
         return p.EnAsistenteModal({"MArchivos", "MAsistentes2"}, "MAsistenteCombinarHorarios2",
                                   [](QWidget *) { ASSERT_TRUE(Tecla(Qt::Key_F1)); });
     }},
    {"AsistenteDeGenerar",
     [](AyudaUsuario &p) { return p.EnAsistenteModal({"MGenerar"}, "MAsistenteGenerar", &AyudaUsuario::ClicAyuda); }},
    {"AsistenteDeExportar",
     [](AyudaUsuario &p) { return p.EnAsistenteModal({"MSoluciones"}, "MExportar", &AyudaUsuario::ClicAyuda); }},
};

} // namespace

TEST_P(AyudaUsuario, DiceQueArchivoDeAyudaBuscaba)
{
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    mensajes.preguntas.clear();
    ASSERT_TRUE(GetParam().pedir(*this));
    ASSERT_TRUE(EsperarQue([&] { return AyudaPedida(0); })) << "nothing came of the request for help";
    EXPECT_EQ(mensajes.preguntas[0].texto, "El archivo de ayuda no est\xE1 instalado.\n" +
                                               texto::Utf8ACp1252(carpeta / "seltavioa9.chm"));
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Peticiones, AyudaUsuario, ::testing::ValuesIn(PeticionesAyuda),
                         [](const ::testing::TestParamInfo<PeticionAyuda> &i) { return std::string(i.param.nombre); });
