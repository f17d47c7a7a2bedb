#include "ventana_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Stands in for the solution frame: only a name and a label that the translation reaches.
QWidget *MarcoDePrueba(TMainForm *duena)
{
    auto *m = new QWidget(duena);
    m->setObjectName(QStringLiteral("MarcoSoluc"));
    auto *l = new QLabel(QStringLiteral("x"), m);
    l->setObjectName(QStringLiteral("LabGrupo"));
    return m;
}

void EliminarPendientes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(VentanaPrueba, DiezMarcosDeSolucion_ElUndecimoSeRechaza)
{
    TMainForm &v = Abrir();
    v.CrearMarcoSoluc = MarcoDePrueba;
    v.show();
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        v.AbrirMarcoSoluc();
        ASSERT_NE(ListaMarcoSoluc[i], nullptr) << i;
        EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[i]);
        EXPECT_EQ(v.MarcoSolucUsado[i], 1);
        EXPECT_EQ(ListaMarcoSoluc[i]->property("Tag").toInt(), i);
    }
    EXPECT_TRUE(v.MSoluciones->isEnabled());
    EXPECT_TRUE(v.MMarcoSoluciones->isEnabled());
    EXPECT_TRUE(v.MExportar->isEnabled());
    // Slot 0 is docked in the solution panel; the others float on top.
    EXPECT_EQ(ListaMarcoSoluc[0]->parentWidget(), v.PanelSol);
    EXPECT_FALSE(ListaMarcoSoluc[0]->isWindow());
    EXPECT_TRUE(ListaMarcoSoluc[3]->isWindow());
    EXPECT_TRUE(ListaMarcoSoluc[3]->windowFlags() & Qt::WindowStaysOnTopHint);

    QWidget *ultimo = MarcoSoluc;
    int hijos = v.findChildren<QWidget *>(QStringLiteral("MarcoSoluc")).size();
    v.AbrirMarcoSoluc();
    EXPECT_EQ(MarcoSoluc, ultimo);
    EXPECT_EQ(v.findChildren<QWidget *>(QStringLiteral("MarcoSoluc")).size(), hijos);
}

TEST_F(VentanaPrueba, CerrarUnMarcoLibraSuHueco_YElActualNoQuedaColgando)
{
    TMainForm &v = Abrir();
    v.CrearMarcoSoluc = MarcoDePrueba;
    v.show();
    for (int i = 0; i < 4; ++i) v.AbrirMarcoSoluc();
    QPointer<QWidget> tercero = ListaMarcoSoluc[3];
    ASSERT_EQ(MarcoSoluc, tercero);

    tercero->close();
    EliminarPendientes();
    EXPECT_TRUE(tercero.isNull());
    EXPECT_EQ(ListaMarcoSoluc[3], nullptr);
    EXPECT_EQ(v.MarcoSolucUsado[3], 0);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[0]);   // falls back to the docked frame

    // A floating frame that is not the current one leaves the current one alone.
    MarcoSoluc = ListaMarcoSoluc[2];
    ListaMarcoSoluc[1]->close();
    EliminarPendientes();
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[2]);
    EXPECT_EQ(v.MarcoSolucUsado[1], 0);

    // The next frame takes the first free slot.
    v.AbrirMarcoSoluc();
    EXPECT_NE(ListaMarcoSoluc[1], nullptr);
    EXPECT_EQ(MarcoSoluc, ListaMarcoSoluc[1]);

    ListaMarcoSoluc[0]->close();
    ListaMarcoSoluc[1]->close();
    ListaMarcoSoluc[2]->close();
    EliminarPendientes();
    EXPECT_EQ(MarcoSoluc, nullptr);
}

TEST_F(VentanaPrueba, UnMarcoNuevoSeTraduceConSuSeccion)
{
    std::ofstream(carpeta / "Castellano.IDI") << "[Soluciones]\r\nLabGrupo=Grupo\r\n";
    TMainForm &v = Abrir();
    v.CrearMarcoSoluc = MarcoDePrueba;
    v.AbrirMarcoSoluc();
    ASSERT_NE(MarcoSoluc, nullptr);
    EXPECT_EQ(MarcoSoluc->findChild<QLabel *>(QStringLiteral("LabGrupo"))->text(),
              QStringLiteral("Grupo"));
    // The main window's own translation leaves the frame's components to the frame.
    std::ofstream(carpeta / "Castellano.IDI") << "[Menu]\r\nLabGrupo=Otro\r\n";
    v.FormActivate();
    EXPECT_EQ(MarcoSoluc->findChild<QLabel *>(QStringLiteral("LabGrupo"))->text(),
              QStringLiteral("Grupo"));
}

TEST_F(VentanaPrueba, SinFabricaDeMarcosNoSeAbreNinguno)
{
    TMainForm &v = Abrir();
    v.AbrirMarcoSoluc();
    EXPECT_EQ(MarcoSoluc, nullptr);
    EXPECT_EQ(v.MarcoSolucUsado[0], 0);
}

TEST_F(VentanaPrueba, MarcoDeDatosAcopladoConMenuDeDatos_YPanelDeSolucionSegunErrores)
{
    TMainForm &v = Abrir();
    int creados = 0;
    v.CrearMarcoDatos = [&](TMainForm *duena) {
        ++creados;
        EXPECT_EQ(duena->Tag, 1);
        auto *m = new QWidget(duena);
        m->setObjectName(QStringLiteral("MarcoDatos"));
        return m;
    };
    v.resize(1220, 576);
    v.show();
    AltoPanelSolSinErrores = 150;
    HayErrores = 1;
    v.MostrarMarcoDatos(1);
    ASSERT_NE(MarcoDatos, nullptr);
    EXPECT_EQ(MarcoDatos->parentWidget(), v.PanelDat);
    EXPECT_EQ(v.MenuActual(), v.MenuDatos);
    EXPECT_TRUE(v.PanelSBGuardar->isVisibleTo(&v));
    EXPECT_EQ(HayErrores, 1);
    EXPECT_EQ(AltoPanelSol, 0);
    EXPECT_EQ(v.SplitHor->sizes().value(1), 0);

    HayErrores = 0;
    v.MostrarMarcoDatos(0);   // already there: only laid out again
    EXPECT_EQ(creados, 1);
    EXPECT_EQ(AltoPanelSol, 150);
    EXPECT_EQ(v.SplitHor->sizes().value(1), 150);
}

TEST_F(VentanaPrueba, AbrirMarcoSolucSinMarcoDeDatosLoCreaAntes)
{
    TMainForm &v = Abrir();
    std::vector<std::string> orden;
    v.CrearMarcoDatos = [&](TMainForm *duena) {
        orden.push_back("datos");
        return new QWidget(duena);
    };
    v.CrearMarcoSoluc = [&](TMainForm *duena) {
        orden.push_back("soluc");
        return MarcoDePrueba(duena);
    };
    v.AbrirMarcoSoluc();
    EXPECT_EQ(orden, (std::vector<std::string>{"datos", "soluc"}));
    EXPECT_EQ(v.Tag, 0);
}

// The window's end with the focus in its data frame: focus leaves the panels while the frames
// and the widgets go, and by then the window no longer hears focus changes (its handler would
// run on a window half destroyed); the frame globals are left null.
TEST_F(VentanaPrueba, AlDestruirseNoOyeElFoco_YDejaLosMarcosNulos)
{
    TMainForm &v = Abrir();
    v.CrearMarcoDatos = [](TMainForm *) {
        auto *m = new QWidget;
        new QLineEdit(m);
        return m;
    };
    v.CrearMarcoSoluc = MarcoDePrueba;
    v.show();
    QApplication::setActiveWindow(&v);
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    v.AbrirMarcoSoluc();
    ASSERT_TRUE(MarcoDatos && ListaMarcoSoluc[1]);
    MarcoDatos->findChild<QLineEdit *>()->setFocus();
    QCoreApplication::processEvents();

    const QObject *ventanaQueSeVa = &v;
    std::vector<std::string> oyendo;
    auto comprobar = [&](const char *quien) {
        // Disconnecting answers whether a connection from the focus signal to the window was left.
        if (QObject::disconnect(qApp, SIGNAL(focusChanged(QWidget *, QWidget *)), ventanaQueSeVa, nullptr))
            oyendo.push_back(quien);
    };
    QObject::connect(MarcoDatos, &QObject::destroyed, [&] { comprobar("MarcoDatos"); });
    QObject::connect(ListaMarcoSoluc[1], &QObject::destroyed, [&] { comprobar("MarcoSoluc 1"); });
    QObject::connect(v.PanelDat, &QObject::destroyed, [&] { comprobar("PanelDat"); });
    ventana.reset();

    EXPECT_TRUE(oyendo.empty()) << "still connected when " << oyendo.front() << " went";
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(MarcoSoluc, nullptr);
    for (const auto &m : ListaMarcoSoluc) EXPECT_EQ(m, nullptr);
}
