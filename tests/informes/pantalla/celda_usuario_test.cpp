// The cell layout editor as the user drags in it: an element dragged past any edge of the sample
// cell, or left outside it when the cell is made smaller, stays in the cell where the user sees
// it (the cell would hide it, its handles alone showing), and OK stores it there.
#include "comun/gui/usuario.h"

#include "informes/gui/Celda.h"
#include "informes/gui/ControlTamano.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "principal/config.h"
#include "soluciones/vista.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace usuario;

class CeldaArrastre : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        for (int v = 0; v < NumConfHorarios; ++v) ConfVistaPorDefecto(ConfHorarios[v], v);
    }
};

// The element is whole inside the sample cell and painted there: its frame's corners show, not
// the cell's blue.
::testing::AssertionResult SeVeEnLaCelda(QWidget *celda, QLabel *e)
{
    if (!QRect(QPoint(0, 0), celda->size()).contains(e->geometry()))
        return ::testing::AssertionFailure() << "at (" << e->x() << ", " << e->y() << ") size " << e->width()
                                             << "x" << e->height() << " in a cell of " << celda->width() << "x"
                                             << celda->height();
    if (!Alcanzable(e)) return ::testing::AssertionFailure() << "not on the screen";
    for (const QPoint esquina : {e->geometry().topLeft(), e->geometry().bottomRight()})
        if (ColorEn(celda, esquina) == QColor(0x80, 0xB0, 0xFF))
            return ::testing::AssertionFailure() << "the cell's blue shows at its corner (" << esquina.x() << ", "
                                                 << esquina.y() << ")";
    return ::testing::AssertionSuccess();
}

struct CasoArrastre {
    const char *nombre;
    QPoint delta;        // of the drag
    QPoint esperada;     // where the element (40 x 16, from (4, 4)) ends in the 92 x 24 cell
};

TEST_F(CeldaArrastre, UnElementoArrastradoFueraQuedaEnLaCeldaAlBorde)
{
    const CasoArrastre casos[] = {
        {"derecha", QPoint(300, 0), QPoint(52, 4)},
        {"abajo", QPoint(0, 120), QPoint(4, 8)},
        {"arriba a la izquierda", QPoint(-150, -60), QPoint(0, 0)},
    };
    for (const CasoArrastre &c : casos) {
        SCOPED_TRACE(c.nombre);
        TConfHorario &conf = ConfHorarios[0];
        ConfVistaPorDefecto(conf, 0);
        TFormConfCelda f(conf, VistaGrupo);
        ASSERT_TRUE(Mostrar(&f));
        QWidget *celda = Componente<QWidget>(f, "PanelCelda");
        QLabel *e = f.Elementos[0];
        ASSERT_EQ(e->geometry(), QRect(4, 4, 40, 16));
        Arrastrar(e, QPoint(10, 8), QPoint(10, 8) + c.delta);
        EXPECT_EQ(e->pos(), c.esperada);
        EXPECT_TRUE(SeVeEnLaCelda(celda, e));
        Clic(Componente<QPushButton>(f, "BOK"));
        EXPECT_EQ(conf.RectElemento[0].left, c.esperada.x());
        EXPECT_EQ(conf.RectElemento[0].top, c.esperada.y());
        EXPECT_LE(conf.RectElemento[0].right, conf.AnchoCelda);
    }
}

// The sample cell made narrower by its right handle takes the element on its right in with it.
TEST_F(CeldaArrastre, UnaCeldaMasEstrechaSeLlevaDentroSusElementos)
{
    TConfHorario &conf = ConfHorarios[0];
    TFormConfCelda f(conf, VistaGrupo);
    ASSERT_TRUE(Mostrar(&f));
    QWidget *celda = Componente<QWidget>(f, "PanelCelda");
    QLabel *e = f.Elementos[1];   // (48, 4) 40 x 16
    ClicDerecho(celda, QPoint(46, 22));
    ASSERT_EQ(f.SizeControl1->Objetivo(), celda);
    QWidget *asa = f.SizeControl1->Asa(3);   // the right edge's
    // The handle follows the edge: each point is where the mouse is, seen from the handle now.
    QTest::mousePress(asa, Qt::LeftButton, {}, Centro(asa));
    QTest::mouseMove(asa, Centro(asa) + QPoint(-30, 0));
    QTest::mouseRelease(asa, Qt::LeftButton, {}, Centro(asa));
    ASSERT_EQ(celda->width(), 62);
    EXPECT_EQ(e->geometry(), QRect(22, 4, 40, 16));
    EXPECT_TRUE(SeVeEnLaCelda(celda, e));
    EXPECT_TRUE(SeVeEnLaCelda(celda, f.Elementos[0]));
}

} // namespace
