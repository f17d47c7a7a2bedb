// Week marks typed in the week-marks editor docked beside the teachers page, on a real display:
// however the user leaves the editor, by a click on another page's tab or elsewhere in the
// frame, the marks typed are the teacher's.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/FormPref.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/preferencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "marco_en_pantalla.h"

#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace usuario;

namespace {

class MarcasEnPantalla : public MarcoEnPantalla {};

// An hour of Ana's Monday marked 'x' on the editor's grid, then the editor left in each way a
// user leaves it: her week holds the mark, and back on her page the editor shows it.
TEST_F(MarcasEnPantalla, LaMarcaTecleadaSeQuedaAlDejarElEditor)
{
    struct Caso {
        const char *como;
        std::function<void(TMarcoDatos &)> dejar;
    };
    const Caso casos[] = {
        {"a click on another page's tab", [](TMarcoDatos &m) { Pestana(m, "Grupos"); }},
        {"a click on the teacher's name", [](TMarcoDatos &m) {
             Clic(Componente<EdicionCampoMascara>(m, "wwDBEditNombreProf"));
         }},
    };
    TMarcoDatos &m = Abrir();
    int hora = 0;   // each way marks an hour of its own
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.como);
        Pestana(m, "Profes.");
        ASSERT_EQ(Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf")->text().trimmed(), QStringLiteral("ANA"));
        auto *pref = qobject_cast<TFormPref *>(FormPref.data());
        ASSERT_NE(pref, nullptr);
        ASSERT_TRUE(EsperarQue([pref] { return Expuesta(pref); }));
        auto *rejilla = Componente<QTableView>(*pref, "gridPref");
        const int celda = CeldaPref(hora, 0);
        ASSERT_EQ(Profes[escuela::ANA].Cuadro[celda], '.');

        ClicCelda(rejilla, hora, 0);
        ASSERT_TRUE(rejilla->hasFocus());
        ASSERT_TRUE(Teclear(QStringLiteral("x")));
        ASSERT_EQ(rejilla->model()->index(hora, 0).data().toString(), QStringLiteral("x"));
        c.dejar(m);
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(Profes[escuela::ANA].Cuadro[celda], 'x');

        Pestana(m, "Profes.");
        ASSERT_EQ(Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf")->text().trimmed(), QStringLiteral("ANA"));
        pref = qobject_cast<TFormPref *>(FormPref.data());
        ASSERT_NE(pref, nullptr);
        rejilla = Componente<QTableView>(*pref, "gridPref");
        EXPECT_EQ(rejilla->model()->index(hora, 0).data().toString(), QStringLiteral("x"));
        ++hora;
    }
}

// A teacher added with the navigator's "+" is first abbreviated by its number; the user types
// GAR over it and leaves the box with Tab. The editor beside the page heads its figures with
// GAR at once, not with the number.
TEST_F(MarcasEnPantalla, ElEditorTomaLaAbreviaturaTecleadaDeUnProfesorNuevo)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Profes.");
    auto *abrev = Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf");
    Clic(Componente<NavegadorDatos>(m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
    EXPECT_TRUE(EsperarLoEncolado());
    const QString numero = abrev->text().trimmed();
    ASSERT_FALSE(numero.isEmpty());
    ASSERT_NE(numero, QStringLiteral("EVA"));
    auto *pref = qobject_cast<TFormPref *>(FormPref.data());
    ASSERT_NE(pref, nullptr);
    ASSERT_TRUE(EsperarQue([pref] { return Expuesta(pref); }));
    auto *nombre = Componente<QLabel>(*pref, "stNombre");
    ASSERT_TRUE(nombre->text().startsWith(numero + QStringLiteral(" >>"))) << nombre->text().toStdString();

    Clic(abrev);
    ASSERT_EQ(Foco(), abrev);
    ASSERT_TRUE(Tecla(Qt::Key_End));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backspace));
    ASSERT_TRUE(Teclear(QStringLiteral("GAR")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_EQ(abrev->text().trimmed(), QStringLiteral("GAR"));
    EXPECT_TRUE(nombre->text().startsWith(QStringLiteral("GAR >>"))) << nombre->text().toStdString();
    EXPECT_TRUE(pref->windowTitle().endsWith(QStringLiteral(": GAR"))) << pref->windowTitle().toStdString();
}

// What the editor beside a record page heads its figures with follows the record's fields as they
// are stored: a name typed over (or a group's turn, level, course and letter) and left with Tab
// shows at once, not only after a move to another record and back.
TEST_F(MarcasEnPantalla, ElEditorTomaLosCamposTecleadosDelRegistro)
{
    struct Caso {
        const char *pagina, *abrev, *caja, *texto, *titulo;
    };
    const Caso casos[] = {
        {"Profes.", "wwDBEditAbrevProf", "wwDBEditNombreProf", "Ana Gil", "ANA >> Ana Gil"},
        {"Grupos", "wwDBEditAbrevGrup", "wwDBEditNivelGrup", "BACH", "1A >> M BACH "},
        {"Grupos", "wwDBEditAbrevGrup", "wwDBEditTurnoGrup", "T", "1A >> T BACH "},
        {"Aulas", "wwDBEditAbrevAula", "wwDBEditNomAula", "Sala nueva", " >> Sala nueva"},
    };
    TMarcoDatos &m = Abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.caja);
        Pestana(m, c.pagina);
        auto *pref = qobject_cast<TFormPref *>(FormPref.data());
        ASSERT_NE(pref, nullptr);
        ASSERT_TRUE(EsperarQue([pref] { return Expuesta(pref); }));
        auto *nombre = Componente<QLabel>(*pref, "stNombre");
        const QString abrev = Componente<EdicionCampoMascara>(m, c.abrev)->text().trimmed();
        ASSERT_TRUE(nombre->text().startsWith(abrev + QStringLiteral(" >> "))) << nombre->text().toStdString();

        auto *caja = Componente<EdicionCampoMascara>(m, c.caja);
        Clic(caja);
        ASSERT_EQ(Foco(), caja);
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(QString::fromUtf8(c.texto)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_EQ(caja->text().trimmed(), QString::fromUtf8(c.texto));
        EXPECT_TRUE(nombre->text().contains(QString::fromUtf8(c.titulo))) << nombre->text().toStdString();
        EXPECT_TRUE(nombre->text().startsWith(abrev + QStringLiteral(" >> "))) << nombre->text().toStdString();
    }
}

} // namespace
