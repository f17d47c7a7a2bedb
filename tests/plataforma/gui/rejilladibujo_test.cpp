// The draw grid: cells and the mouse, the fixed headers while scrolling, the keys that move the
// current cell, and resizing by dragging a header border.

#include "plataforma/gui/rejilladibujo.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// A 20 x 30 grid of 50 x 20 cells (headers 40 x 18) in a 400 x 300 widget.
class Rejilla : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetColCount(20);
        g.SetRowCount(30);
        for (int c = 0; c < 20; ++c) g.SetColWidth(c, c ? 50 : 40);
        for (int r = 0; r < 30; ++r) g.SetRowHeight(r, r ? 20 : 18);
        g.resize(400, 300);
        g.show();
        g.DibujarCelda = [this](QPainter &, int c, int r, const QRect &) { pintadas.insert({c, r}); };
    }
    RejillaDibujo g;
    std::set<std::pair<int, int>> pintadas;
};

TEST_F(Rejilla, LaCeldaBajoUnPuntoYSuRectangulo)
{
    struct Caso {
        QPoint p;
        int col, fila;
    };
    const Caso casos[] = {
        {{5, 5}, 0, 0}, {{45, 5}, 1, 0}, {{45, 25}, 1, 1}, {{40, 18}, 0, 0},   // the grid line belongs to the cell before
        {{41, 19}, 1, 1}, {{92, 40}, 2, 2},
    };
    for (const Caso &c : casos) {
        int col, fila;
        ASSERT_TRUE(g.MouseToCell(c.p, col, fila)) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(col, c.col) << c.p.x();
        EXPECT_EQ(fila, c.fila) << c.p.y();
        EXPECT_TRUE(g.CellRect(col, fila).adjusted(0, 0, 1, 1).contains(c.p));
    }
    EXPECT_EQ(g.CellRect(2, 3), QRect(92, 61, 50, 20));
    int col, fila;
    EXPECT_FALSE(g.MouseToCell({-1, 5}, col, fila));
    EXPECT_EQ(col, -1);
}

TEST_F(Rejilla, LasCabecerasQuedanAlDesplazar)
{
    g.SetCelda(15, 25);
    EXPECT_GT(g.LeftCol(), 1);
    EXPECT_GT(g.TopRow(), 1);
    // The current cell is in view, the headers still at the top and left edges.
    EXPECT_FALSE(g.CellRect(15, 25).isEmpty());
    EXPECT_EQ(g.CellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_EQ(g.CellRect(0, 25).left(), 0);
    EXPECT_EQ(g.CellRect(15, 0).top(), 0);
    EXPECT_TRUE(g.CellRect(1, 1).isEmpty());
    g.viewport()->grab();
    EXPECT_TRUE(pintadas.count({0, 0}));
    EXPECT_TRUE(pintadas.count({15, 25}));
    EXPECT_FALSE(pintadas.count({1, 1}));
}

TEST_F(Rejilla, LasTeclasMuevenLaCeldaActual)
{
    struct Caso {
        int col, fila;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        int colEsperada, filaEsperada;
    };
    const Caso casos[] = {
        {2, 2, Qt::Key_Up, Qt::NoModifier, 2, 1},     {2, 1, Qt::Key_Up, Qt::NoModifier, 2, 1},
        {2, 2, Qt::Key_Left, Qt::NoModifier, 1, 2},   {1, 2, Qt::Key_Left, Qt::NoModifier, 1, 2},
        {19, 2, Qt::Key_Right, Qt::NoModifier, 19, 2}, {2, 29, Qt::Key_Down, Qt::NoModifier, 2, 29},
        {19, 2, Qt::Key_Tab, Qt::NoModifier, 1, 3},   {1, 3, Qt::Key_Backtab, Qt::NoModifier, 19, 2},
        {5, 5, Qt::Key_Home, Qt::NoModifier, 1, 5},   {5, 5, Qt::Key_End, Qt::NoModifier, 19, 5},
        {5, 5, Qt::Key_End, Qt::ControlModifier, 5, 29},
    };
    for (const Caso &c : casos) {
        g.SetCelda(c.col, c.fila);
        QTest::keyClick(&g, c.tecla, c.mod);
        EXPECT_EQ(g.Col(), c.colEsperada) << c.col << "," << c.fila << " " << c.tecla;
        EXPECT_EQ(g.Row(), c.filaEsperada) << c.col << "," << c.fila << " " << c.tecla;
    }
    // Page Down moves by the rows a page shows whole.
    g.SetCelda(5, 5);
    const int porPagina = (g.viewport()->height() - 19) / 21;
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.Row(), 5 + porPagina);
    // A key handler may keep the cell where it is.
    QObject::connect(&g, &RejillaDibujo::TeclaPulsada, &g, [this](QKeyEvent *) { g.OmitirMovimiento(); });
    g.SetCelda(3, 3);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 3);
}

TEST_F(Rejilla, PulsarEligeLaCeldaYArrastrarUnBordeCambiaSuTamano)
{
    QTest::mousePress(g.viewport(), Qt::LeftButton, Qt::NoModifier, {120, 50});
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, Qt::NoModifier, {120, 50});
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 2);
    // Column 1 ends at x = 90: drag its border in the header row to x = 120.
    QTest::mousePress(g.viewport(), Qt::LeftButton, Qt::NoModifier, {91, 8});
    QTest::mouseMove(g.viewport(), {121, 8});
    QMouseEvent mover(QEvent::MouseMove, QPointF(121, 8), g.viewport()->mapToGlobal(QPointF(121, 8)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &mover);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, Qt::NoModifier, {121, 8});
    EXPECT_EQ(g.ColWidth(1), 80);
    // Row 1 ends at y = 38: drag its border in the header column.
    QTest::mousePress(g.viewport(), Qt::LeftButton, Qt::NoModifier, {10, 39});
    QMouseEvent bajar(QEvent::MouseMove, QPointF(10, 59), g.viewport()->mapToGlobal(QPointF(10, 59)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &bajar);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, Qt::NoModifier, {10, 59});
    EXPECT_EQ(g.RowHeight(1), 40);
    // Resizing never moved the current cell.
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 2);
}

} // namespace
