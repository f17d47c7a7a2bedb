// The data frame's lookups and grids on a real display, used by keys and clicks only, on the tiny
// school (comun/escuela.h): what is typed into a lookup cell replaces its value, a lookup opened
// and left keeps the line's value, the cross table's detail panel and the preference summary
// write abbreviations (never line numbers) and leave a line as it was when nothing was changed,
// and the names and departments grids show their own columns only.
#include "comun/gui/usuario.h"

#include "comun/escuela.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/paginas_marco.h"
#include "datos/gui/TablaCruce.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/gui/ventana_fixture.h"
#include "marco_en_pantalla.h"

#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace usuario;

namespace {

std::string Txt(const char *s) { return std::string(s, strnlen(s, 40)); }

class BusquedasEnPantalla : public MarcoEnPantalla {
protected:
    // The row of the grid that shows the line of that subject and group.
    static int Fila(RejillaDatos *r, const char *asig, const char *grup)
    {
        for (int f = 0; f < r->model()->rowCount(); ++f)
            if (TextoCelda(r, f, Col(r, campo::ASIG)) == QLatin1String(asig) &&
                TextoCelda(r, f, Col(r, campo::GRUP)) == QLatin1String(grup))
                return f;
        ADD_FAILURE() << "no row " << asig << " " << grup;
        return 0;
    }
};

} // namespace

// Typing into a lookup cell replaces what it held, in a line's room and in a new line's subject.
TEST_F(BusquedasEnPantalla, LoTecleadoEnUnaCeldaDeBusquedaReemplazaSuValor)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Asignaturas");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsig");
    ClicCelda(g, Fila(g, "MAT", "1B"), Col(g, campo::AULA));   // AU2
    ASSERT_TRUE(Teclear(QStringLiteral("AU1")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(g, Fila(g, "LEN", "1A"), Col(g, campo::N));   // leaving the line posts it
    EXPECT_EQ(TextoCelda(g, Fila(g, "MAT", "1B"), Col(g, campo::AULA)), QStringLiteral("AU1"));
    EXPECT_EQ(Txt(LineasAsig[1].AULA), "AU1");

    // A new line below the last: its subject typed.
    ClicCelda(g, g->model()->rowCount() - 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(Teclear(QStringLiteral("ING")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("1B")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(g, 0, Col(g, campo::N));
    int nuevas = 0;
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (TextoCelda(g, f, Col(g, campo::GRUP)) == QStringLiteral("1B") &&
            TextoCelda(g, f, Col(g, campo::PROF)).isEmpty()) {
            ++nuevas;
            EXPECT_EQ(TextoCelda(g, f, Col(g, campo::ASIG)), QStringLiteral("ING"));
        }
    EXPECT_EQ(nuevas, 1);
    ASSERT_EQ(NumLineasAsig, 8);
    EXPECT_EQ(Txt(LineasAsig[7].ASIG), "ING");
}

// A lookup cell opened on a line's value and left without typing keeps the value, whether it
// was opened with F2 and left with Tab or opened by a click and left by a click elsewhere; on
// the sessions page and on the teachers page's lines alike.
TEST_F(BusquedasEnPantalla, UnaCeldaDeBusquedaAbiertaYDejadaConservaSuValor)
{
    TMarcoDatos &m = Abrir();
    struct Caso {
        const char *pagina;
        RejillaDatos *rejilla;
    } casos[] = {{"Asignaturas", Componente<RejillaDatos>(m, "DBGridAsig")}, {"Profes.", Componente<RejillaDatos>(m, "DBGridAsigProf")}};
    for (const Caso &caso : casos) {
        Pestana(m, caso.pagina);
        RejillaDatos *g = caso.rejilla;
        ASSERT_GT(g->model()->rowCount(), 1) << caso.pagina;
        const int ultima = g->model()->rowCount() - 1;
        for (const char *campo : {campo::ASIG, campo::AULA, campo::GRUP}) {
            const QString antes = TextoCelda(g, ultima, Col(g, campo));
            for (const bool conTeclas : {true, false}) {
                SCOPED_TRACE(std::string(caso.pagina) + " " + campo + (conTeclas ? " F2, Tab" : " clicks"));
                ClicCelda(g, ultima, Col(g, campo));
                if (conTeclas) {
                    ASSERT_TRUE(Tecla(Qt::Key_F2));
                    ASSERT_TRUE(Tecla(Qt::Key_Tab));
                } else {
                    Dejar(QApplication::doubleClickInterval() + 50);
                    DobleClicCelda(g, ultima, Col(g, campo));   // a double click opens the cell
                    EXPECT_TRUE(EsperarQue([g] { return g->EditorAbierto() != nullptr; })) << "no editor opened";
                }
                ClicCelda(g, 0, Col(g, campo::N));
                EXPECT_EQ(TextoCelda(g, ultima, Col(g, campo)), antes);
            }
        }
    }
    // Nothing of any line changed.
    const char *asig[] = {"MAT", "MAT", "LEN", "LEN", "ING", "EF", "ING"};
    const char *aula[] = {"AU1", "AU2", "AU1", "AU*", "AU2", "GIM", "AU2"};
    ASSERT_EQ(NumLineasAsig, 7);
    for (int l = 0; l < NumLineasAsig; ++l) {
        EXPECT_EQ(Txt(LineasAsig[l].ASIG), asig[l]) << "line " << l;
        EXPECT_EQ(Txt(LineasAsig[l].AULA), aula[l]) << "line " << l;
    }
}

// The cross table's detail panel shows the line's own values, a control left untouched leaves
// the line as it was, and a room picked in its list window (which lists abbreviations and
// names) writes its abbreviation without touching the subject. The preference summary's group
// lookup takes the abbreviation picked.
TEST_F(BusquedasEnPantalla, ElPanelDelCruceYElResumenEscribenAbreviaturas)
{
    TMarcoDatos &m = Abrir(true);
    Pestana(m, "Pr/Gr/As");
    ClicCelda(Componente<TablaCruce>(m, "OvcTablePGA"), 0, 0);   // the keyboard comes to the table
    Dejar(QApplication::doubleClickInterval() + 50);
    ClicCelda(Componente<TablaCruce>(m, "OvcTablePGA"), 0, 0);   // ANA x 1A: line 0, MAT in AU1, no activity
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->currentText(), QStringLiteral("MAT"));
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAulas2")->currentText(), QStringLiteral("AU1"));
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgNomActiv2")->currentText(), QString());

    Clic(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgNomActiv2"));
    Clic(Componente<QLineEdit>(m, "EdNHoras"));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_EQ(Txt(LineasAsig[0].ACTIV), "");
    EXPECT_EQ(Txt(LineasAsig[0].AULA), "AU1");
    EXPECT_EQ(Txt(LineasAsig[0].ASIG), "MAT");

    QStringList vistos;
    ASSERT_TRUE(ElegirEnVentanaLista(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAulas2"), QStringLiteral("AU2"), &vistos));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Abrev"), QStringLiteral("Nombre")}));
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAulas2")->currentText(), QStringLiteral("AU2"));
    Clic(Componente<QLineEdit>(m, "EdNHoras"));
    EXPECT_EQ(Txt(LineasAsig[0].AULA), "AU2");
    EXPECT_EQ(Txt(LineasAsig[0].ASIG), "MAT");
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->currentText(), QStringLiteral("MAT"));
    EXPECT_EQ(Txt(LineasAsig[0].ACTIV), "");

    Pestana(m, "Resumen de pref.");
    ASSERT_TRUE(ElegirEnVentanaLista(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgGrupos1"), QStringLiteral("1A")));
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgGrupos1")->currentText(), QStringLiteral("1A"));
}

// The names grid shows its six columns under their titles; the weighting is edited in a spin
// box and the activity mark is a check box toggled with the space bar.
TEST_F(BusquedasEnPantalla, LaRejillaDeNombresMuestraSusColumnasYEditores)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Nombres de asig");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
    EXPECT_EQ(TitulosVistos(g), (QStringList{QStringLiteral("N\u00BA"), QStringLiteral("Abrev"),
                                             QStringLiteral("Abrev.larga"), QStringLiteral("Nombre"),
                                             QStringLiteral("Pond."), QStringLiteral("Activ.")}));
    int mat = -1;
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (TextoCelda(g, f, Col(g, campo::ABREV)) == QStringLiteral("MAT")) mat = f;
    ASSERT_GE(mat, 0);

    const int pond = NomAsigs[escuela::MAT].POND;
    ClicCelda(g, mat, Col(g, campo::POND));
    ASSERT_TRUE(Tecla(Qt::Key_F2));
    auto *spin = FocoEn<QSpinBox>();
    ASSERT_NE(spin, nullptr) << "the weighting is edited in a spin box";
    EXPECT_TRUE(Alcanzable(spin));
    // The box's up arrow, clicked: Up and Down are the grid's, moving between lines.
    QStyleOptionSpinBox op;
    op.initFrom(spin);
    op.subControls = QStyle::SC_SpinBoxUp;
    op.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    Clic(spin, spin->style()->subControlRect(QStyle::CC_SpinBox, &op, QStyle::SC_SpinBoxUp, spin).center());
    EXPECT_EQ(spin->value(), pond + 1);
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(g, mat, Col(g, campo::ACTIV));
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    ClicCelda(g, mat == 0 ? 1 : 0, Col(g, campo::N));
    EXPECT_EQ(NomAsigs[escuela::MAT].POND, pond + 1);
    EXPECT_NE(NomAsigs[escuela::MAT].ACTIV, 0);
}

// The departments page lists the teachers in one column titled "Profesor", also after the
// teachers' list has been reopened (as an import does).
TEST_F(BusquedasEnPantalla, LosProfesoresDelDepartamentoSonUnaColumna)
{
    TMarcoDatos &m = Abrir();
    TDataMod &d = *dm;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "as opened" : "list reopened");
        if (vez == 1) {
            d.TablaProfList.Close();
            d.TablaProfList.Open();
        }
        Pestana(m, "Depart.");
        EXPECT_EQ(TitulosVistos(Componente<RejillaDatos>(m, "DBGridProfesDepart")), QStringList{QStringLiteral("Profesor")});
        Pestana(m, "Asignaturas");
    }
}

namespace {

class ResumenDePreferencias : public BusquedasEnPantalla, public ::testing::WithParamInterface<const char *> {};

} // namespace

// The preference summary of each kind shows every day's name and every cell whole.
TEST_P(ResumenDePreferencias, MuestraCadaTextoEntero)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Resumen de pref.");
    auto *resumen = Componente<QTableWidget>(m, "SGResPref");
    Clic(Boton(&m, QString::fromLatin1(GetParam())));
    ASSERT_TRUE(EsperarQue([&] { return resumen->rowCount() > 3; }));
    QStringList dias;
    for (int c = 0; c < resumen->columnCount(); ++c) dias << TextoCelda(resumen, 0, c);
    EXPECT_TRUE(dias.join(u' ').contains(QStringLiteral("Mi"))) << dias.join(u',').toStdString();
    EXPECT_EQ(TextosCortados(*resumen).join(u',').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(, ResumenDePreferencias, ::testing::Values("Asignaturas", "Profesores", "Grupos", "Aulas"));
