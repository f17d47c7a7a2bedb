// An error found on the sessions page, seen as the user sees it: the page is left by a click on
// another tab, the error grid names the line by the number the sessions page shows for it, and a
// double click on the error goes back to that very line.
#include "comun/gui/usuario.h"

#include "marco_en_pantalla.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"

#include <QApplication>
#include <QLabel>

#include <string>

using namespace usuario;

namespace {

class ErroresEnPantalla : public MarcoEnPantalla {
protected:
    static int Columna(RejillaDatos *g, const char *campo) { return g->Tabla()->FieldByName(campo)->Index(); }

    // The row of the sessions grid with that subject and group, or -1.
    static int Fila(RejillaDatos *g, const QString &asig, const QString &grupo)
    {
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (TextoCelda(g, f, Columna(g, campo::ASIG)) == asig && TextoCelda(g, f, Columna(g, campo::GRUP)) == grupo)
                return f;
        return -1;
    }

    // The text of the label of that name that is on screen.
    static QString EtiquetaVista(const char *nombre)
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *l = qobject_cast<QLabel *>(w); l && l->objectName() == QLatin1String(nombre) && l->isVisible())
                return l->text();
        return {};
    }

    // The first cell of the error grid whose text starts with `inicio`.
    static bool CeldaDeError(RejillaDatos *e, const QString &inicio, int &fila, int &columna)
    {
        for (fila = 0; fila < e->model()->rowCount(); ++fila)
            for (columna = 0; columna < e->model()->columnCount(); ++columna)
                if (TextoCelda(e, fila, columna).startsWith(inicio)) return true;
        return false;
    }
};

} // namespace

// LEN 1A is given a teacher nobody has; the teachers page is opened by its tab. The teacher shown
// first there (ANA) has lines of her own, which must not be renumbered in place of the sessions.
TEST_F(ErroresEnPantalla, ElErrorDeUnaLineaNombraSuNumeroYLlevaAElla)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Asignaturas");
    auto *g = Componente<RejillaDatos>(m, "DBGridAsig");
    const int fila = Fila(g, QStringLiteral("LEN"), QStringLiteral("1A"));
    ASSERT_GE(fila, 0);
    const QString numero = TextoCelda(g, fila, Columna(g, campo::N));
    ASSERT_FALSE(numero.isEmpty());

    ClicCelda(g, fila, Columna(g, campo::PROF));
    ASSERT_TRUE(Teclear(QStringLiteral("ZZZ")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_TRUE(EsperarLoEncolado());
    Pestana(m, "Profes.");
    // The teachers page works on its own teacher: the week-marks form beside it names them.
    const QString profesor = Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf")->text().trimmed();
    ASSERT_FALSE(profesor.isEmpty());
    EXPECT_TRUE(EtiquetaVista("stNombre").startsWith(profesor + QStringLiteral(" >> ")))
        << EtiquetaVista("stNombre").toStdString();
    // Their lines are numbered down their own grid, not by the sessions page.
    auto *lineas = Componente<RejillaDatos>(m, "DBGridAsigProf");
    ASSERT_GT(lineas->model()->rowCount(), 0);
    for (int f = 0; f < lineas->model()->rowCount(); ++f)
        EXPECT_EQ(TextoCelda(lineas, f, Columna(lineas, campo::N)).toStdString(), std::to_string(f + 1)) << "row " << f;

    auto *e = Componente<RejillaDatos>(m, "gridErrores");
    int fe = -1, ce = -1;
    ASSERT_TRUE(CeldaDeError(e, QStringLiteral("Profesor desconocido"), fe, ce));
    EXPECT_EQ(TextoCelda(e, fe, ce).toStdString(), (QString::fromUtf8("Profesor desconocido en l\u00EDnea n\u00BA ") + numero).toStdString());

    DobleClicCelda(e, fe, ce);
    EXPECT_TRUE(EsperarLoEncolado());
    const int actual = g->currentIndex().row();
    ASSERT_GE(actual, 0);
    EXPECT_TRUE(g->isVisible()) << "the sessions page is shown";
    EXPECT_EQ(TextoCelda(g, actual, Columna(g, campo::PROF)).toStdString(), "ZZZ");
    EXPECT_EQ(TextoCelda(g, actual, Columna(g, campo::N)).toStdString(), numero.toStdString());
    // Every line still shows its own number, 1..n down the page.
    for (int f = 0; f < g->model()->rowCount(); ++f)
        EXPECT_EQ(TextoCelda(g, f, Columna(g, campo::N)).toStdString(), std::to_string(f + 1)) << "row " << f;
}

// The sessions grid sorted by teacher number (two clicks on the teacher's title): a double click
// on an error of a line, from another page, brings the grid back still titled by that order.
TEST_F(ErroresEnPantalla, ElSaltoAUnErrorConservaElTituloDelOrden)
{
    TMarcoDatos &m = Abrir();
    Pestana(m, "Asignaturas");
    auto *g = Componente<RejillaDatos>(m, "DBGridAsig");
    const int fila = Fila(g, QStringLiteral("LEN"), QStringLiteral("1A"));
    ASSERT_GE(fila, 0);
    ClicCelda(g, fila, Columna(g, campo::PROF));
    ASSERT_TRUE(Teclear(QStringLiteral("ZZZ")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    EXPECT_TRUE(EsperarLoEncolado());

    QHeaderView *titulos = g->horizontalHeader();
    const int prof = Columna(g, campo::PROF);
    for (int i = 0; i < 2; ++i) {
        Clic(titulos->viewport(),
             {titulos->sectionViewportPosition(prof) + titulos->sectionSize(prof) / 2, titulos->height() / 2});
        Dejar(QApplication::doubleClickInterval() + 50);
    }
    const QString porNumero = QStringLiteral("Prof.~(num)");
    ASSERT_TRUE(TitulosVistos(g).contains(porNumero)) << TitulosVistos(g).join(QLatin1Char('|')).toStdString();

    Pestana(m, "Profes.");
    auto *e = Componente<RejillaDatos>(m, "gridErrores");
    int fe = -1, ce = -1;
    ASSERT_TRUE(CeldaDeError(e, QStringLiteral("Profesor desconocido"), fe, ce));
    DobleClicCelda(e, fe, ce);
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_TRUE(Expuesta(g)) << "the sessions page is not shown";
    EXPECT_TRUE(TitulosVistos(g).contains(porNumero)) << TitulosVistos(g).join(QLatin1Char('|')).toStdString();
    const int actual = g->currentIndex().row();
    ASSERT_GE(actual, 0);
    EXPECT_EQ(TextoCelda(g, actual, prof).toStdString(), "ZZZ");
}
