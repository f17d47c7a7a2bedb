// The cell layout editor as the user drags in it: an element dragged past any edge of the sample
// cell, or left outside it when the cell is made smaller, stays in the cell where the user sees
// it (the cell would hide it, its handles alone showing), and OK stores it there. Every sample
// element reads its whole caption, as the editor opens and at every size its list offers.
#include "comun/gui/usuario.h"

#include "informes/gui/Celda.h"
#include "informes/gui/ControlTamano.h"
#include "plataforma/gui/textoqt.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "principal/config.h"
#include "soluciones/vista.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <vector>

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

// The sample cell made narrower than its elements by its right handle, then as wide as before:
// each element is back where it was, as wide as it was, its caption whole ("GRUPO", not "GRUP("
// over its neighbour), and OK stores it so.
TEST_F(CeldaArrastre, UnaCeldaEstrechadaYEnsanchadaDevuelveSusElementos)
{
    TConfHorario &conf = ConfHorarios[0];
    TFormConfCelda f(conf, VistaGrupo);
    ASSERT_TRUE(Mostrar(&f));
    QWidget *celda = Componente<QWidget>(f, "PanelCelda");
    std::vector<QRect> antes;
    for (QLabel *e : f.Elementos) antes.push_back(e->isHidden() ? QRect() : e->geometry());
    const int ancho = celda->width();
    ClicDerecho(celda, QPoint(ancho - 2, celda->height() - 2));
    ASSERT_EQ(f.SizeControl1->Objetivo(), celda);
    const auto arrastrarBorde = [&](int dx) {
        QWidget *asa = f.SizeControl1->Asa(3);   // the right edge's
        // The handle follows the edge: each point is where the mouse is, seen from the handle now.
        QTest::mousePress(asa, Qt::LeftButton, {}, Centro(asa));
        QTest::mouseMove(asa, Centro(asa) + QPoint(dx, 0));
        QTest::mouseRelease(asa, Qt::LeftButton, {}, Centro(asa));
    };
    arrastrarBorde(30 - ancho);
    ASSERT_EQ(celda->width(), 30);
    // Taken in: inside the narrow cell (one over the other, as the user made them).
    for (QLabel *e : f.Elementos)
        if (!e->isHidden()) EXPECT_TRUE(QRect(QPoint(0, 0), celda->size()).contains(e->geometry())) << e->text().toStdString();
    arrastrarBorde(ancho - 30);
    ASSERT_EQ(celda->width(), ancho);
    for (std::size_t i = 0; i < f.Elementos.size(); ++i) {
        QLabel *e = f.Elementos[i];
        if (e->isHidden()) continue;
        SCOPED_TRACE(e->text().toStdString());
        EXPECT_EQ(e->geometry(), antes[i]);
        EXPECT_GE(e->width(), e->sizeHint().width()) << "its caption is cut";
    }
    Clic(Componente<QPushButton>(f, "BOK"));
    for (std::size_t i = 0; i < antes.size(); ++i)
        if (antes[i].isValid()) EXPECT_EQ(conf.RectElemento[i].right - conf.RectElemento[i].left, antes[i].width());
}

// The record of ConfHorarios each kind of page edits.
constexpr int RegistroDeVista[7] = {0, 2, 0, 4, 3, 1, 5};

// The element reads its whole sample caption: the caption of its code, and a box as large as the
// caption needs in the element's font, inside the sample cell.
::testing::AssertionResult MuestraEntera(QWidget *celda, QLabel *e, int codigo)
{
    const QString titulo = DeCp1252(CodigoElementoDe(codigo)->TituloMuestra);
    if (e->text() != titulo)
        return ::testing::AssertionFailure() << "the element reads '" << e->text().toStdString() << "'";
    const QSize necesita = e->sizeHint();
    if (e->width() < necesita.width() || e->height() < necesita.height())
        return ::testing::AssertionFailure() << "'" << titulo.toStdString() << "' in " << e->font().pointSize()
                                             << " pt needs " << necesita.width() << "x" << necesita.height()
                                             << " and has " << e->width() << "x" << e->height();
    if (!QRect(QPoint(0, 0), celda->size()).contains(e->geometry()))
        return ::testing::AssertionFailure() << "'" << titulo.toStdString() << "' stands out of the cell";
    return ::testing::AssertionSuccess();
}

// The layouts each view starts with, and one stored with boxes narrower than their captions.
TEST_F(CeldaArrastre, CadaMuestraSeLeeEnteraAlAbrirElEditor)
{
    const struct {
        const char *nombre;
        int tipoVista;
        bool estrecha;
    } casos[] = {
        {"un grupo", VistaGrupo, false},   {"todos los grupos", VistaGrupos, false},
        {"un profesor", VistaProfe, false}, {"todos los profesores", VistaProfes, false},
        {"un aula", VistaAula, false},     {"todas las aulas", VistaAulas, false},
        {"cajas de 20 pixeles", VistaAula, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        TConfHorario &conf = ConfHorarios[RegistroDeVista[c.tipoVista]];
        ConfVistaPorDefecto(conf, RegistroDeVista[c.tipoVista]);
        if (c.estrecha)
            for (int i = 0; i < 3; ++i) conf.RectElemento[i] = {4 + 24 * i, 4, 24 + 24 * i, 20};
        TFormConfCelda f(conf, c.tipoVista);
        ASSERT_TRUE(Mostrar(&f));
        QWidget *celda = Componente<QWidget>(f, "PanelCelda");
        int vistos = 0;
        for (int i = 0; i < MaxElementosCelda; ++i) {
            if (f.Elementos[i]->isHidden()) continue;
            ++vistos;
            EXPECT_TRUE(MuestraEntera(celda, f.Elementos[i], f.TagElemento[i])) << "element " << i;
        }
        EXPECT_GE(vistos, 2);
    }
}

// Each of the twenty elements placed by its button into an empty cell, then given each size the
// size list offers.
TEST_F(CeldaArrastre, CadaMuestraSeLeeEnteraEnCadaTamanoOfrecido)
{
    TConfHorario &conf = ConfHorarios[0];
    for (int codigo = 1; codigo <= NumCodigosElemento; ++codigo) {
        SCOPED_TRACE(CodigoElementoDe(codigo)->Codigo);
        ConfVistaPorDefecto(conf, 0);
        for (auto &slot : conf.CodigoElemento) std::strcpy(slot, ".");
        TFormConfCelda f(conf, VistaGrupo);
        ASSERT_TRUE(Mostrar(&f));
        QWidget *celda = Componente<QWidget>(f, "PanelCelda");
        Clic(f.Botones[codigo - 1]);
        Clic(celda, QPoint(4, 4));
        QLabel *e = f.Elementos[0];
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(e); }));
        EXPECT_TRUE(MuestraEntera(celda, e, codigo)) << "as placed";
        Clic(e, QPoint(3, 3));
        ASSERT_EQ(f.SizeControl1->Objetivo(), e);
        auto *tamanos = Componente<QComboBox>(f, "FontSizeCombo");
        for (int k = 0; k < tamanos->count(); ++k) {
            const QString tamano = tamanos->itemText(k);
            ASSERT_TRUE(ElegirEnLista(tamanos, tamano));
            ASSERT_EQ(e->font().pointSize(), tamano.toInt());
            EXPECT_TRUE(MuestraEntera(celda, e, codigo)) << "at " << tamano.toStdString();
        }
    }
}

// The two boxes overlap.
bool Solapan(const QRect &a, const QRect &b) { return a.intersects(b); }

// Drags a handle of the sample cell (3 the right edge's, 4 the bottom right corner's; the top
// corner's lies above the canvas, out of reach), chosen by a right click, by `dx`.
void ArrastrarBordeCelda(TFormConfCelda &f, QWidget *celda, int dx, int indice = 3)
{
    ClicDerecho(celda, QPoint(celda->width() - 2, celda->height() - 2));
    ASSERT_EQ(f.SizeControl1->Objetivo(), celda);
    QWidget *asa = f.SizeControl1->Asa(indice);
    // The handle follows the edge: each point is where the mouse is, seen from the handle now.
    QTest::mousePress(asa, Qt::LeftButton, {}, Centro(asa));
    QTest::mouseMove(asa, Centro(asa) + QPoint(dx, 0));
    QTest::mouseRelease(asa, Qt::LeftButton, {}, Centro(asa));
}

// A cell made narrow and stored so (its elements one over the other), then widened in a new
// opening of the editor: the widened cell lays its elements side by side again, each caption
// whole and none over another, and OK stores them so. Every view's default layout, widened by
// the right edge's handle and by the bottom right corner's; the widening left by Cancelar or
// Escape stores nothing.
TEST_F(CeldaArrastre, UnaCeldaEstrechaEnsanchadaOtraVezNoDejaElementosEncima)
{
    const struct {
        const char *nombre;
        int tipoVista, asa;
        const char *salida;   // "BOK", "BCancelar" or "Escape"
    } casos[] = {{"un grupo", VistaGrupo, 3, "BOK"},
                 {"un profesor", VistaProfe, 3, "BOK"},
                 {"un aula", VistaAula, 3, "BOK"},
                 {"todos los grupos", VistaGrupos, 3, "BOK"},
                 {"todos los profesores", VistaProfes, 3, "BOK"},
                 {"todas las aulas", VistaAulas, 3, "BOK"},
                 {"un profesor, esquina de abajo", VistaProfe, 4, "BOK"},
                 {"un aula, esquina de abajo", VistaAula, 4, "BOK"},
                 {"un profesor, cancelado", VistaProfe, 3, "BCancelar"},
                 {"un aula, con Escape", VistaAula, 3, "Escape"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        TConfHorario &conf = ConfHorarios[RegistroDeVista[c.tipoVista]];
        ConfVistaPorDefecto(conf, RegistroDeVista[c.tipoVista]);
        const int ancho = conf.AnchoCelda;
        {
            TFormConfCelda f(conf, c.tipoVista);
            ASSERT_TRUE(Mostrar(&f));
            QWidget *celda = Componente<QWidget>(f, "PanelCelda");
            ArrastrarBordeCelda(f, celda, 30 - celda->width());
            ASSERT_EQ(celda->width(), 30);
            Clic(Componente<QPushButton>(f, "BOK"));
        }
        ASSERT_EQ(conf.AnchoCelda, 30);
        const TConfHorario estrecha = conf;
        TFormConfCelda f(conf, c.tipoVista);
        ASSERT_TRUE(Mostrar(&f));
        QWidget *celda = Componente<QWidget>(f, "PanelCelda");
        ArrastrarBordeCelda(f, celda, ancho - celda->width(), c.asa);
        ASSERT_EQ(celda->width(), ancho);
        std::vector<std::size_t> vistos;
        for (std::size_t i = 0; i < f.Elementos.size(); ++i)
            if (!f.Elementos[i]->isHidden()) vistos.push_back(i);
        ASSERT_GE(vistos.size(), 2u);
        for (std::size_t i : vistos) {
            QLabel *e = f.Elementos[i];
            EXPECT_TRUE(MuestraEntera(celda, e, f.TagElemento[i]));
            for (std::size_t k : vistos) {
                if (k > i) {
                    EXPECT_FALSE(Solapan(e->geometry(), f.Elementos[k]->geometry()))
                        << f.Elementos[k]->text().toStdString() << " over " << e->text().toStdString();
                }
            }
        }
        if (std::string(c.salida) == "Escape") {
            ASSERT_TRUE(Tecla(Qt::Key_Escape));
        } else {
            Clic(Componente<QPushButton>(f, c.salida));
        }
        ASSERT_TRUE(EsperarQue([&] { return !f.isVisible(); }));
        if (std::string(c.salida) != "BOK") {
            EXPECT_EQ(conf.AnchoCelda, estrecha.AnchoCelda);
            for (int i = 0; i < MaxElementosCelda; ++i) {
                const TRectCelda &a = conf.RectElemento[i], &b = estrecha.RectElemento[i];
                EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
                    << "the cancelled widening stored slot " << i;
            }
            continue;
        }
        for (int i = 0; i < MaxElementosCelda; ++i)
            for (int k = i + 1; k < MaxElementosCelda; ++k) {
                if (!SlotEnUso(conf.CodigoElemento[i]) || !SlotEnUso(conf.CodigoElemento[k])) continue;
                const TRectCelda &a = conf.RectElemento[i], &b = conf.RectElemento[k];
                EXPECT_FALSE(Solapan(QRect(a.left, a.top, AnchoRect(a), AltoRect(a)),
                                     QRect(b.left, b.top, AnchoRect(b), AltoRect(b))))
                    << "stored slots " << i << " and " << k;
            }
    }
}

} // namespace
