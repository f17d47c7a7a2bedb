// The window tests' own way to open a menu or press a button right after a start, on a real
// display: a click undone as the window manager's late activation undoes it (the menu just opened
// closes again, the press goes nowhere, nothing is left open) is made again, and the choice is
// made once; what the user could not choose is refused without a click.
#include "comun/gui/usuario.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace usuario;

enum class ClicDeshecho { Menu, Submenu, Boton };

struct CasoClicDeshecho {
    const char *nombre;
    ClicDeshecho que;
    int deshechos;   // the first clicks undone
};

void PrintTo(const CasoClicDeshecho &c, std::ostream *o) { *o << c.nombre; }

// Closes a menu at once the first `n` times it opens.
void CerrarAlAbrirse(QMenu *m, int n)
{
    auto *veces = new int(0);
    QObject::connect(m, &QMenu::aboutToShow, m, [m, veces, n] {
        if (++*veces <= n) QTimer::singleShot(0, m, [m] { m->close(); });
    });
    QObject::connect(m, &QObject::destroyed, [veces] { delete veces; });
}

// Eats the first `n` presses on a widget.
class PulsacionesPerdidas : public QObject {
public:
    PulsacionesPerdidas(QWidget *w, int n) : n_(n) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (n_ <= 0) return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            --n_;
            return true;
        }
        return e->type() == QEvent::MouseButtonPress;
    }

private:
    int n_;
};

class VentanaConMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        archivos = ventana.menuBar()->addMenu(QStringLiteral("&Archivos"));
        archivos->setObjectName(QStringLiteral("MArchivos"));
        abrir = archivos->addAction(QStringLiteral("&Abrir"));
        abrir->setObjectName(QStringLiteral("MAbrir"));
        historia = archivos->addMenu(QStringLiteral("&Historia"));
        historia->setObjectName(QStringLiteral("MHistoria"));
        ultimo = historia->addAction(QStringLiteral("&Ultimo"));
        ultimo->setObjectName(QStringLiteral("MUltimo"));
        boton = new QPushButton(QStringLiteral("&Generar"), &ventana);
        boton->setObjectName(QStringLiteral("BGenerar"));
        ventana.setCentralWidget(boton);
        for (QAction *a : {abrir, ultimo}) QObject::connect(a, &QAction::triggered, [this] { ++elegidas; });
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsados; });
    }

    QMainWindow ventana;
    QMenu *archivos = nullptr, *historia = nullptr;
    QAction *abrir = nullptr, *ultimo = nullptr;
    QPushButton *boton = nullptr;
    int elegidas = 0, pulsados = 0;
};

class ClicTomado : public VentanaConMenus, public ::testing::WithParamInterface<CasoClicDeshecho> {};

TEST_P(ClicTomado, LaOrdenSeDaUnaVezAunqueSeDeshagaElPrimerClic)
{
    const CasoClicDeshecho &c = GetParam();
    ASSERT_TRUE(Mostrar(&ventana, {500, 300}));
    switch (c.que) {
    case ClicDeshecho::Menu:
        CerrarAlAbrirse(archivos, c.deshechos);
        EXPECT_TRUE(ElegirEnMenus(ventana.menuBar(), {archivos}, abrir));
        EXPECT_EQ(elegidas, 1);
        break;
    case ClicDeshecho::Submenu:
        CerrarAlAbrirse(historia, c.deshechos);
        EXPECT_TRUE(ElegirEnMenus(ventana.menuBar(), {archivos, historia}, ultimo));
        EXPECT_EQ(elegidas, 1);
        break;
    case ClicDeshecho::Boton: {
        PulsacionesPerdidas perdidas(boton, c.deshechos);
        EXPECT_TRUE(Pulsar(boton));
        EXPECT_EQ(pulsados, 1);
        break;
    }
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu was left open";
}

INSTANTIATE_TEST_SUITE_P(Deshechos, ClicTomado,
                         ::testing::Values(CasoClicDeshecho{"MenuTomadoALaPrimera", ClicDeshecho::Menu, 0},
                                           CasoClicDeshecho{"MenuCerradoUnaVez", ClicDeshecho::Menu, 1},
                                           CasoClicDeshecho{"MenuCerradoDosVeces", ClicDeshecho::Menu, 2},
                                           CasoClicDeshecho{"SubmenuCerradoUnaVez", ClicDeshecho::Submenu, 1},
                                           CasoClicDeshecho{"BotonTomadoALaPrimera", ClicDeshecho::Boton, 0},
                                           CasoClicDeshecho{"BotonPerdidoUnaVez", ClicDeshecho::Boton, 1}),
                         [](const ::testing::TestParamInfo<CasoClicDeshecho> &i) { return i.param.nombre; });

// An entry the user cannot choose (disabled) or a disabled button is refused at once, with no
// click made again and again until the bound.
TEST_F(VentanaConMenus, LoQueNoSePuedeElegirSeRechazaSinReintentar)
{
    ASSERT_TRUE(Mostrar(&ventana, {500, 300}));
    abrir->setEnabled(false);
    boton->setEnabled(false);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(ElegirEnMenus(ventana.menuBar(), {archivos}, abrir));
    EXPECT_FALSE(Pulsar(boton));
    EXPECT_LT(t.elapsed(), Espera / 2);
    EXPECT_EQ(elegidas + pulsados, 0);
    if (auto *p = QApplication::activePopupWidget()) p->close();
}

} // namespace
