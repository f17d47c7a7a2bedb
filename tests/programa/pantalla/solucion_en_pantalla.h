#pragma once
// The solution frame on a real display, reached as a user reaches it: runs started from the
// "Generar" menu and their dialogs answered by their buttons, the one-group view brought in front
// by its tab, and the points of its week cells. Include comun/gui/usuario.h first (before any
// QTest header).

#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <initializer_list>

// The sessions placed in memory (a school built by the test) taken as the solution and shown in
// the solution frame, settled. The data checks are left off: a tiny school is not clean for them,
// and their findings would keep the focus out of the solution frame.
inline void MostrarSolucionPuesta(TMainForm &v)
{
    HaySolucion = 1;
    v.MostrarMarcoDatos(0);
    v.AbrirMarcoSoluc();
    ReorganizarAutomat = 0;   // the sessions placed are the solution
    ComprobacionesActivas = 0;
    HayErrores = 0;
    SesionesActualizadas = 1;
    EXPECT_TRUE(usuario::Asentada(&v));
}

class SolucionEnPantalla : public ProgramaPrueba {
protected:
    void TearDown() override
    {
        TiempoParada = tiempoParada_;
        ProgramaPrueba::TearDown();
    }
    // Opens a menu of the window's menu bar by a click on its title, each submenu by a click on
    // its entry, then clicks the last entry.
    ::testing::AssertionResult Elegir(std::initializer_list<QMenu *> menus, QAction *entrada)
    {
        return usuario::ElegirEnMenus(ventana->Partes().menus.Actual(), menus, entrada);
    }
    // "Generar", "Poner" and `entrada` chosen from the menus with the checks before the run
    // answered "Sí"; waits until `final` runs have ended (an AtenderGeneracion must live).
    ::testing::AssertionResult PonerDesdeMenu(const char *entrada, int final)
    {
        mensajes.Responder(IDYES);
        auto r = Elegir({ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>("MPoner")},
                        ventana->Componente<QAction>(entrada));
        if (!r) return r;
        if (!usuario::EsperarQue([&] { return finales_ == final && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the run did not end";
        return usuario::Asentada(ventana.get());
    }

    // While it lives, the generation dialog is pressed on "Generar" until "F I N" and left by
    // "Salir", the incidents of a run are closed, and any other modal window goes to `otro`
    // once.
    class AtenderGeneracion {
    public:
        explicit AtenderGeneracion(int &finales) : finales_(finales)
        {
            QObject::connect(&reloj_, &QTimer::timeout, [this] { Mirar(); });
            reloj_.start(20);
        }
        std::function<void(QWidget *)> otro;

    private:
        void Mirar()
        {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !usuario::Expuesta(w) || ocupado_) return;
            ocupado_ = true;
            if (!EnEvento("answering a dialog", [&] { Atender(w); })) reloj_.stop();
            ocupado_ = false;
        }
        void Atender(QWidget *w)
        {
            using usuario::Clic;
            if (auto *f = qobject_cast<TFormGenerar *>(w)) {
                if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) {
                    if (f != contado_) ++finales_;
                    contado_ = f;
                    Clic(Componente<QPushButton>(*f, "BSalir"));
                } else if (Componente<QPushButton>(*f, "BGenerar")->isVisible() &&
                           Componente<QPushButton>(*f, "BGenerar")->isEnabled()) {
                    Clic(Componente<QPushButton>(*f, "BGenerar"));
                }
            } else if (w->objectName() == QStringLiteral("FormIncidencias")) {
                w->close();
            } else if (w != atendido_) {
                atendido_ = w;
                if (otro) otro(w);
                else ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
            }
        }
        int &finales_;
        QTimer reloj_;
        QPointer<QWidget> atendido_, contado_;
        bool ocupado_ = false;
    };

    static TMarcoSoluc *Marco() { return qobject_cast<TMarcoSoluc *>(MarcoSoluc.data()); }
    // A new floating frame from Soluciones > "Nuevo marco de Soluciones", set at `donde` and on
    // the screen at that size.
    TMarcoSoluc *NuevoMarco(QRect donde)
    {
        const QList<TMarcoSoluc *> antes = MarcosAbiertos();
        EXPECT_TRUE(Elegir({ventana->Componente<QMenu>("MSoluciones")}, ventana->Componente<QAction>("MMarcoSoluciones")));
        TMarcoSoluc *nuevo = nullptr;
        for (TMarcoSoluc *f : MarcosAbiertos())
            if (!antes.contains(f)) nuevo = f;
        if (!nuevo) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(nuevo, usuario::Espera));
        nuevo->setGeometry(donde);
        EXPECT_TRUE(usuario::EsperarQue([&] { return usuario::Expuesta(nuevo) && nuevo->size() == donde.size(); }))
            << "the new frame is " << nuevo->width() << "x" << nuevo->height();
        return nuevo;
    }
    static QList<TMarcoSoluc *> MarcosAbiertos()
    {
        QList<TMarcoSoluc *> r;
        for (const auto &m : ListaMarcoSoluc)
            if (auto *f = qobject_cast<TMarcoSoluc *>(m.data())) r << f;
        return r;
    }
    // The one-group view brought in front by a click on its tab, and a first click into its grid,
    // which makes the frame current (the sessions are rebuilt then when the data changed); its
    // grid.
    static RejillaDibujo *VistaDeUnGrupo(TMarcoSoluc *m)
    {
        usuario::ClicPestana(Componente<QWidget>(*m, "TabGrupo"));
        RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
        usuario::Clic(g->viewport(), g->CellRect(1, 1).center());
        EXPECT_TRUE(usuario::EsperarQue([m] { return MarcoSoluc.data() == m; }) && usuario::EsperarLoEncolado())
            << "the frame clicked is not the current one";
        return g;
    }
    // The column (day) and row (hour) where the one-entity view of `m` shows the week cell
    // `celda`, as x and y.
    static QPoint CeldaVista(TMarcoSoluc *m, int celda)
    {
        const int desde = HorasVista(*m->ConfActiva).desde;
        return {celda / (2 * NumHoras) + 1, (celda % (2 * NumHoras)) / 2 - desde + 2};
    }
    // Where the one-entity view shows the week cell `celda`.
    static QPoint PuntoDeCelda(TMarcoSoluc *m, int celda)
    {
        const QPoint c = CeldaVista(m, celda);
        return EnPaginaDelante<RejillaDibujo>(*m)->CellRect(c.x(), c.y()).center();
    }

    // A right click on the week cell `celda` of the one-entity view in front, then a click on
    // `entrada` in the menu that opens.
    static ::testing::AssertionResult ElegirEnMenuDeCelda(TMarcoSoluc *m, int celda, QAction *entrada)
    {
        RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
        usuario::ClicDerecho(g->viewport(), PuntoDeCelda(m, celda));
        if (!usuario::EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
            return ::testing::AssertionFailure() << "the cell's menu did not open";
        return ElegirEnMenuAbierto(qobject_cast<QMenu *>(QApplication::activePopupWidget()), entrada);
    }
    // A click on `entrada` in the open `menu`, checked to have chosen it.
    static ::testing::AssertionResult ElegirEnMenuAbierto(QMenu *menu, QAction *entrada)
    {
        const QRect r = menu && entrada ? menu->actionGeometry(entrada) : QRect();
        if (r.isEmpty() || !entrada->isVisible() || !entrada->isEnabled())
            return ::testing::AssertionFailure() << "the open menu has no entry to choose";
        bool elegida = false;
        const QMetaObject::Connection c = QObject::connect(entrada, &QAction::triggered, [&elegida] { elegida = true; });
        usuario::Clic(menu, r.center());
        QObject::disconnect(c);
        if (!elegida) return ::testing::AssertionFailure() << "the entry " << entrada->objectName().toStdString() << " was not chosen";
        return ::testing::AssertionSuccess();
    }

    // A click into the search box `caja` of `donde` (the session editor, the session panel),
    // `texto` typed, and Tab to leave it.
    static ::testing::AssertionResult TeclearEnBusqueda(const QWidget &donde, const char *caja, const QString &texto)
    {
        usuario::Clic(Componente<CombinacionBusqueda>(donde, caja)->lineEdit());
        if (auto r = usuario::Teclear(texto); !r) return r;
        return usuario::Tecla(Qt::Key_Tab);
    }

    int finales_ = 0;   // the runs ended so far, counted by an AtenderGeneracion

private:
    int tiempoParada_ = TiempoParada;
};
