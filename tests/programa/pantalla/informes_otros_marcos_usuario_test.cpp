// The report pages of every solution frame follow an edit made in another frame, on a real
// display: with "Sin colocar" in front of one floating frame and "No cumplen prohib." in front of
// another, a session cut from the docked frame's cell menu shows up in the first and leaves the
// second, without a change of tab.
#include "comun/gui/usuario.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

#include "comun/escuela.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/codigoscelda.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

using namespace usuario;

class InformesOtrosMarcos : public SolucionEnPantalla {
protected:
    // A new floating frame from Soluciones > "Nueva vista", set at `donde` beside the main window.
    TMarcoSoluc *NuevoMarco(QRect donde)
    {
        const auto antes = MarcosAbiertos();
        EXPECT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>("MSoluciones")},
                                  ventana->Componente<QAction>("MMarcoSoluciones")));
        TMarcoSoluc *nuevo = nullptr;
        for (TMarcoSoluc *f : MarcosAbiertos())
            if (!antes.contains(f)) nuevo = f;
        if (!nuevo) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(nuevo));
        nuevo->setGeometry(donde);
        EXPECT_TRUE(EsperarQue([&] { return Expuesta(nuevo) && nuevo->size() == donde.size(); }))
            << "the new frame is " << nuevo->width() << "x" << nuevo->height();
        return nuevo;
    }
    static QList<TMarcoSoluc *> MarcosAbiertos()
    {
        QList<TMarcoSoluc *> r;
        for (int i = 0; i < 10; ++i)
            if (auto *f = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[i].data())) r << f;
        return r;
    }
    // The texts a report grid shows under field `campo`, one per row.
    static QStringList Columna(RejillaDatos *r, const char *campo)
    {
        QStringList textos;
        if (!r->Tabla() || !r->Tabla()->FindField(campo)) return textos;
        const int col = r->Tabla()->FieldByName(campo)->Index();
        for (int f = 0; f < r->model()->rowCount(); ++f) textos << TextoCelda(r, f, col).trimmed();
        return textos;
    }
};

TEST_F(InformesOtrosMarcos, UnaSesionCortadaEnElMarcoFijoSeVeEnLosInformesDeLosFlotantes)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    HayErrores = 0;
    TMainForm &v = ArrancarPrograma();
    v.resize(840, 850);
    v.move(0, 0);
    ASSERT_TRUE(Mostrar(&v));
    escuela::CrearEscuelaColocada();   // MAT 1A, session 0, on Tuesday's first hour
    // Tuesday's first hour is prohibited for 1A: MAT stands under "No cumplen prohib.".
    Grupos[escuela::G1A].Cuadro[12] = Grupos[escuela::G1A].Cuadro[13] = 'x';
    MostrarSolucionPuesta(v);
    QPointer<TMarcoSoluc> fijo = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(fijo, nullptr);

    QPointer<TMarcoSoluc> uno = NuevoMarco(QRect(860, 40, 700, 420));
    QPointer<TMarcoSoluc> dos = NuevoMarco(QRect(860, 540, 700, 420));
    ASSERT_NE(uno, nullptr);
    ASSERT_NE(dos, nullptr);
    ClicPestana(Componente<QWidget>(*uno, "TabSinColocar"));
    auto *sinColocar = Componente<RejillaDatos>(*uno, "DBGridSinColocar");
    ClicPestana(Componente<QWidget>(*dos, "TabOtros"));
    ClicPestana(Componente<QWidget>(*dos, "TabNoProhib"));
    auto *noProhib = Componente<RejillaDatos>(*dos, "DBGridNoProhib");
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(sinColocar) && Expuesta(noProhib); }));
    ASSERT_EQ(Columna(sinColocar, "ASIG"), QStringList());
    ASSERT_EQ(Columna(noProhib, "ASIG"), QStringList{QStringLiteral("MAT")});

    // In the docked frame's one-group view, MAT cut from its cell's menu.
    VistaDeUnGrupo(fijo);
    ASSERT_EQ(fijo->RecursoActual, escuela::G1A);
    const int martes = 2 * NumHoras;   // Tuesday's first hour
    ASSERT_TRUE(ElegirEnMenuDeCelda(fijo, martes, Componente<QAction>(*fijo, "MQuitar")));
    ASSERT_TRUE(EsperarQue([] { return Sesiones[0].Inicio < 0; })) << "MAT was not cut";

    // Both floating frames show it as it now is, their tabs untouched.
    EXPECT_TRUE(EsperarQue([&] { return Columna(sinColocar, "ASIG") == QStringList{QStringLiteral("MAT")}; }))
        << "\"Sin colocar\" reads: " << Columna(sinColocar, "ASIG").join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Columna(sinColocar, "DIAHORA"), QStringList{QStringLiteral(".......")});
    EXPECT_TRUE(EsperarQue([&] { return Columna(noProhib, "ASIG").isEmpty(); }))
        << "\"No cumplen prohib.\" reads: " << Columna(noProhib, "ASIG").join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Expuesta(sinColocar));
    EXPECT_TRUE(Expuesta(noProhib));
}

} // namespace
