// The free-text lines of the session editor typed by a user on a real display: each line box
// keeps what was typed into it and nothing else, also when the line typed is the first one of
// the predefined lines' table.
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"

#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/prueba_marco.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

using namespace escuela;
using namespace usuario;

namespace {

class TextosLibresEnPantalla : public PruebaMarco {
protected:
    void TearDown() override
    {
        editor_.reset();
        PruebaMarco::TearDown();
    }

    std::unique_ptr<TFormEditarSesion1> editor_;
};

} // namespace

TEST_F(TextosLibresEnPantalla, CadaLineaGuardaSoloLoQueSeEscribioEnElla)
{
    TTabla &textos = DataMod->TablaTextosCelda;
    if (!textos.Active()) textos.Open();
    textos.EmptyTable();   // a data set without predefined lines yet
    ASSERT_EQ(textos.RecordCount(), 0);

    // An empty cell of EVA's view, Tuesday, slot 4.
    SesionEditada = -1;
    TextoEditado = -1;
    editor_ = std::make_unique<TFormEditarSesion1>();
    editor_->Recursos = Profes;
    editor_->RecursoActual = EVA;
    editor_->Dia = 2;
    editor_->MediaHora = 4;
    ASSERT_TRUE(Mostrar(editor_.get()));
    TFormEditarSesion1 &e = *editor_;
    const int t = TextoEditado;
    ASSERT_GE(t, 0);
    CombinacionBusqueda *cajas[] = {Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto1"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto2"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto3"),
                                    Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto4"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto5")};

    Clic(cajas[0]->lineEdit());
    ASSERT_TRUE(Teclear(QStringLiteral("Reunion equipo")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(textos.RecordCount(), 1) << "the line typed joins the predefined lines";
    for (int k = 1; k < 5; ++k) EXPECT_EQ(cajas[k]->currentText(), QString()) << "box " << k + 1;

    Clic(cajas[1]->lineEdit());
    ASSERT_TRUE(Teclear(QStringLiteral("docente")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(cajas[0]->currentText(), QStringLiteral("Reunion equipo"));
    for (int k = 2; k < 5; ++k) EXPECT_EQ(cajas[k]->currentText(), QString()) << "box " << k + 1;

    QAbstractButton *ok = Boton(&e, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    Clic(ok);
    EXPECT_STREQ(TextosLibres[t].Texto[0], "Reunion equipo");
    EXPECT_STREQ(TextosLibres[t].Texto[1], "docente");
    for (int k = 2; k < 5; ++k) EXPECT_STREQ(TextosLibres[t].Texto[k], "") << "line " << k + 1;
}

namespace {

// Whether the user empties the group box before clicking OK.
class TextoConSesionEnMano : public TextosLibresEnPantalla, public ::testing::WithParamInterface<bool> {};

} // namespace

// With a session cut and in hand, "Editar" from the menu of an empty cell of 1A (Monday 4) opens the editor on
// that session; the user goes to "Texto libre", types a line and clicks OK. The text is stored on
// the view's own group in that cell; when the user has emptied the group box first, a message says
// why nothing was stored, and nothing is.
TEST_P(TextoConSesionEnMano, SeGuardaEnLaVistaOSeDicePorQueNo)
{
    const bool vaciarGrupo = GetParam();
    {
        const int s = Puesta(MAT1A, Celda(0, 0));
        HaySolucion = 1;
        SesionEditada = -1;
        TextoEditado = -1;
        TMarcoSoluc &m = Abrir("TabGrupos");
        ASSERT_TRUE(Mostrar(&m));
        RejillaDibujo *g = RejillaActiva(m);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(m.FilasDeVista(), (std::vector<int>{G1A, G1B}));
        const auto celda = [&](int dia, int hora) { return g->CellRect(1 + dia * NumHoras + hora, 1).center(); };
        const auto menuDeCelda = [&](QPoint p, const char *entrada) {
            ClicDerecho(g->viewport(), p);
            ASSERT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            Clic(menu, menu->actionGeometry(Componente<QAction>(m, entrada)).center());
        };
        menuDeCelda(celda(0, 0), "MQuitar");
        ASSERT_LT(Sesiones[s].Inicio, 0) << "the session was not cut";

        MensajesEnPantalla enPantalla(&m);
        QString aviso;
        std::unique_ptr<AlAbrirse> despues;
        AlAbrirse editor([&](QWidget *w) {
            auto *e = qobject_cast<TFormEditarSesion1 *>(w);
            ASSERT_NE(e, nullptr) << "not the session editor: " << w->objectName().toStdString();
            ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*e, "PageControl"), QStringLiteral("Texto libre")));
            if (vaciarGrupo) {
                auto *grupo = Componente<CombinacionBusqueda>(*e, "wwDBLookupComboDlgGruposTexto");
                Clic(grupo->lineEdit());
                ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
                ASSERT_TRUE(Tecla(Qt::Key_Delete));
                ASSERT_EQ(grupo->currentText(), QString());
            }
            Clic(Componente<CombinacionBusqueda>(*e, "wwDBLookupComboDlgTexto1")->lineEdit());
            ASSERT_TRUE(Teclear(QStringLiteral("Guardia patio")));
            if (vaciarGrupo)
                despues = std::make_unique<AlAbrirse>([&](QWidget *caja) {
                    if (auto *b = qobject_cast<QMessageBox *>(caja)) aviso = b->text();
                    ASSERT_TRUE(Tecla(Qt::Key_Return));
                }, e);
            QAbstractButton *ok = Boton(e, QStringLiteral("OK"));
            ASSERT_NE(ok, nullptr);
            Clic(ok);
        });
        Clic(g->viewport(), celda(0, 3));
        menuDeCelda(celda(0, 3), "MEditar");
        ASSERT_TRUE(EsperarQue([&] { return editor.Respondido() && !QApplication::activeModalWidget(); }))
            << "the editor did not come or did not close";

        std::vector<std::string> guardados;
        for (int i = 0; i < MaxTextosLibres; ++i)
            if (const TTextoLibre &t = TextosLibres[i]; t.Inicio >= 0)
                guardados.push_back(std::to_string(t.Inicio) + " " + std::to_string(t.Grupo) + " " + t.Texto[0]);
        if (vaciarGrupo) {
            EXPECT_TRUE(guardados.empty());
            EXPECT_TRUE(aviso.contains(QStringLiteral("no se ha guardado"), Qt::CaseInsensitive))
                << "nothing said: " << aviso.toStdString();
        } else {
            EXPECT_EQ(guardados, (std::vector<std::string>{std::to_string(Celda(0, 3)) + " " + std::to_string(G1A) +
                                                           " Guardia patio"}))
                << "the text typed was not stored on 1A";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dueno, TextoConSesionEnMano, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "GrupoVaciado" : "GrupoDeLaVista"; });
