// A new data set made from the menu on a real display, as a user starts one: the data frame is
// the active one at once (its menu and tool bar shown, the solution's tool bar hidden) and the
// keys go to its names grid without a click: a name typed, and Down adds the next row. Names
// typed at once start at the abbreviation, on the first line and on each new one.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/FormColor.h"
#include "plataforma/gui/rejilladatos.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "principal/campos.h"
#include "principal/Modulo.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include <string>

namespace {

using namespace usuario;

class DatosNuevosUsuario : public ProgramaEnPantalla {
protected:
    // The program on the screen and "Datos nuevos" chosen from its menu, the parameters dialog
    // answered by its button (the message that follows is scripted); the data frame it shows.
    TMarcoDatos *EmpezarDatosNuevos()
    {
        TMainForm &v = Arrancar();
        GuionDialogos dialogos({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
        EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                                  v.Componente<QAction>("MNuevosdatos0")));
        EXPECT_TRUE(EsperarQue([&] { return dialogos.Terminado() && !QApplication::activeModalWidget(); }))
            << "the parameters dialog was not answered";
        EXPECT_TRUE(EsperarQue([&] { return QApplication::activeWindow() == &v; })) << "the window is not active";
        EXPECT_TRUE(EsperarLoEncolado());
        return MarcoDatosActual();
    }
};

// The parameters dialog of "Datos nuevos", moved by the user, given cuts not accumulated to the
// left and OK: after the message it is shown again where the user had put it, not centred anew.
TEST_F(DatosNuevosUsuario, LosParametrosSeMuestranOtraVezDondeEstaban)
{
    TMainForm &v = Arrancar();
    QPoint puesto, otraVez;
    GuionDialogos dialogos({[&](QWidget *d) {
                                // Where the user drags it by its title bar (the window manager's move),
                                // once the window manager has framed and placed it.
                                ASSERT_TRUE(Enmarcada(d));
                                puesto = d->pos() + QPoint(-150, 90);
                                d->windowHandle()->setFramePosition(puesto);
                                ASSERT_TRUE(EsperarQue([&] { return d->pos() == puesto; }))
                                    << "the dialog is at " << d->pos().x() << "," << d->pos().y();
                                auto *corte = Componente<QSpinBox>(*d, "EdCorte2");
                                Clic(corte);
                                ASSERT_TRUE(Tecla(Qt::Key_End));
                                ASSERT_TRUE(Tecla(Qt::Key_Backspace));
                                ASSERT_TRUE(Teclear(QStringLiteral("3")));
                                Clic(Componente<QPushButton>(*d, "BOK"));
                            },
                            [&](QWidget *d) {
                                ASSERT_TRUE(Enmarcada(d));
                                otraVez = d->pos();
                                Clic(Componente<QPushButton>(*d, "BCancelar"));
                            }});
    EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                              v.Componente<QAction>("MNuevosdatos0")));
    ASSERT_TRUE(EsperarQue([&] { return dialogos.Terminado() && !QApplication::activeModalWidget(); }))
        << "the parameters dialog did not come again";
    EXPECT_TRUE(mensajes.Pregunto("Los cortes deben estar acumulados a la izquierda"));
    EXPECT_EQ(otraVez, puesto) << "shown again at " << otraVez.x() << "," << otraVez.y() << ", left at " << puesto.x()
                               << "," << puesto.y();
}

TEST_F(DatosNuevosUsuario, ElMarcoDeDatosEsElActivoYTomaLasTeclas)
{
    TMarcoDatos *m = EmpezarDatosNuevos();
    ASSERT_NE(m, nullptr);
    TMainForm &v = *ventana;
    ASSERT_EQ(m->Pagina(), PaginaDatos::NomAsg);

    // The data frame's menu and tool bar.
    QMenuBar *barra = v.Partes().menus.Actual();
    QAction *editar = v.Componente<QMenu>("MEditar")->menuAction();
    EXPECT_TRUE(barra->actions().contains(editar) && editar->isVisible()) << "no Editar menu";
    EXPECT_TRUE(v.Componente<QFrame>("PanelSBDatos")->isVisible()) << "the data tool bar is hidden";
    EXPECT_FALSE(v.Componente<QFrame>("PanelSBSoluc")->isVisible()) << "the solution tool bar shows";

    // A name typed without a click.
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    EXPECT_TRUE(g->isAncestorOf(Foco()) || Foco() == g)
        << "the keys go to " << (Foco() ? Foco()->metaObject()->className() : "nothing");
    // The first key goes to the abbreviation; Enter after the name opens the weighting, which
    // Escape leaves as it is; Down on the typed row adds the next one.
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("Matematicas")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_EQ(g->model()->rowCount(), 2) << "Down added no row";
    ASSERT_EQ(NumNomAsig, 1);
    EXPECT_STREQ(NomAsigs[0].ABREV, "MAT");
    EXPECT_STREQ(NomAsigs[0].NOMBRE, "Matematicas");
    EXPECT_FALSE(mensajes.Pregunto("no es un")) << "something typed went into a number";
}

// "Datos nuevos" leaves the frames as opening a data set does: the side panel holds the names
// page's colour form at its own width, the data frame takes the rest of the window and shows
// every page's tab whole, none behind the tab bar's scroll arrows.
TEST_F(DatosNuevosUsuario, ElMarcoDeDatosTieneElAnchoDeLaVentana)
{
    TMarcoDatos *m = EmpezarDatosNuevos();
    ASSERT_NE(m, nullptr);
    TMainForm &v = *ventana;
    auto *lateral = v.Componente<QFrame>("PanelInfo");
    // The splitter lays the frames out after the page shows: wait for it as a user would look.
    TFormColorNomAsg *color = nullptr;
    EXPECT_TRUE(usuario::EsperarQue([&] {
        color = lateral->findChild<TFormColorNomAsg *>();
        return color && usuario::Expuesta(color) && m->width() + lateral->width() > v.width() * 9 / 10;
    })) << "no colour form beside the names page, or the frames leave the window's width unused";
    ASSERT_NE(color, nullptr);
    EXPECT_LE(lateral->width(), color->minimumSizeHint().width() + 2 * lateral->frameWidth() + 10)
        << "the side panel is " << lateral->width() << " px for a colour form of "
        << color->minimumSizeHint().width() << "; the data frame " << m->width() << " of " << v.width();
    QTabBar *pestanas = m->findChild<QTabWidget *>()->tabBar();
    for (int i = 0; i < pestanas->count(); ++i)
        if (pestanas->isTabVisible(i)) {
            EXPECT_TRUE(pestanas->rect().contains(pestanas->tabRect(i)))
                << "the tab \"" << pestanas->tabText(i).toStdString() << "\" is out of sight";
        }
}

// "Datos nuevos", then names typed at once: the first key goes to the abbreviation, Tab on to
// the long one and the name, Down to the next line, which starts at the abbreviation again.
// Nothing goes into a number, and no key is lost to a message. Home goes to the line number,
// which then refuses a letter without opening.
TEST_F(DatosNuevosUsuario, LosNombresDeDatosNuevosSeTecleanDesdeLaAbreviatura)
{
    TMarcoDatos *m = EmpezarDatosNuevos();
    ASSERT_NE(m, nullptr);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_TRUE(g->isAncestorOf(Foco()) || Foco() == g);

    // Each line left by Down, or by Tab on along the weighting and "Activ." past the line's end.
    const struct {
        const char *abrev, *larga, *nombre;
        bool porTab;
    } nombres[] = {{"EF", "EdFisica", "Educacion fisica", false},
                   {"MAT", "Matemat", "Matematicas", true},
                   {"LEN", "Lengua", "Lengua", false}};
    const int abrev = Columna(g, campo::ABREV);
    for (const auto &n : nombres) {
        SCOPED_TRACE(n.abrev);
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.abrev)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.larga)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(Teclear(QString::fromLatin1(n.nombre)));
        for (int i = 0; i < (n.porTab ? 3 : 0); ++i) ASSERT_TRUE(Tecla(Qt::Key_Tab));
        if (!n.porTab) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
        }
        EXPECT_EQ(g->currentIndex().column(), abrev) << "the new line starts elsewhere";
    }
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    ASSERT_TRUE(Tecla(Qt::Key_Home));
    ASSERT_TRUE(Teclear(QStringLiteral("x")));
    EXPECT_EQ(g->EditorAbierto(), nullptr) << "a letter opened the line number";

    ASSERT_EQ(NumNomAsig, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV, nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV8, nombres[i].larga);
        EXPECT_STREQ(NomAsigs[i].NOMBRE, nombres[i].nombre);
    }
    EXPECT_FALSE(mensajes.Pregunto("no es un")) << "something typed went into a number";
}

} // namespace
