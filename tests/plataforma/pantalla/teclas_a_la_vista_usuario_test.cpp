// Which controls take keys on a real display: a scroll area is judged by what its viewport shows,
// with or without a frame of its own, so Tab stops on one the user sees and the arrows scroll it;
// one squeezed to nothing is passed over and takes no key.
#include "comun/gui/usuario.h"

#include "plataforma/gui/teclasalavista.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using namespace usuario;

struct CasoAreaALaVista {
    const char *nombre;
    QFrame::Shape marco;
    int alto;        // the scroll area's height
    bool aLaVista;   // Tab stops on it and Down scrolls it
};

void PrintTo(const CasoAreaALaVista &c, std::ostream *o) { *o << c.nombre; }

class AreaALaVista : public ::testing::TestWithParam<CasoAreaALaVista> {};

} // namespace

// A line edit, then a focusable scroll area over a tall picture, then a second line edit: Tab from
// the first edit.
TEST_P(AreaALaVista, TabParaEnElAreaQueSeVeYLasFlechasLaMueven)
{
    const CasoAreaALaVista &c = GetParam();
    TeclasALaVista teclas(nullptr);
    auto ventana = std::make_unique<QWidget>();
    ventana->resize(320, 400);
    auto *v = new QVBoxLayout(ventana.get());
    auto *antes = new QLineEdit(ventana.get());
    auto *area = new QScrollArea(ventana.get());
    auto *despues = new QLineEdit(ventana.get());
    area->setFrameShape(c.marco);
    area->setFocusPolicy(Qt::StrongFocus);
    auto *dibujo = new QLabel(QStringLiteral("distribution"));
    dibujo->setMinimumSize(200, 1200);
    area->setWidget(dibujo);
    area->setFixedHeight(c.alto);
    v->addWidget(antes);
    v->addWidget(area);
    v->addWidget(despues);
    v->addStretch(1);
    ASSERT_TRUE(Mostrar(ventana.get()));
    Clic(antes);
    ASSERT_TRUE(EsperarQue([&] { return antes->hasFocus(); }));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(EsperarLoEncolado());
    if (!c.aLaVista) {
        EXPECT_FALSE(TeclasALaVista::ALaVista(area));
        EXPECT_TRUE(despues->hasFocus()) << "Tab did not pass over the area squeezed shut";
        return;
    }
    EXPECT_TRUE(TeclasALaVista::ALaVista(area));
    ASSERT_TRUE(area->hasFocus()) << "Tab passed over the area the user sees";
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarLoEncolado());
    EXPECT_TRUE(area->hasFocus()) << "the area gave up the keyboard";
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "Down did not scroll the area";
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaALaVista,
                         ::testing::Values(CasoAreaALaVista{"SinMarco", QFrame::NoFrame, 150, true},
                                           CasoAreaALaVista{"ConMarco", QFrame::Box, 150, true},
                                           CasoAreaALaVista{"SinMarcoCerrada", QFrame::NoFrame, 0, false}),
                         [](const ::testing::TestParamInfo<CasoAreaALaVista> &i) { return std::string(i.param.nombre); });
