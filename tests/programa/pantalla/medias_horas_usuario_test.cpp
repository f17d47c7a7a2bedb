// Half hours turned on and off in "Parámetros generales" under a solved school, on a real display,
// with a floating solution frame on "Profes." entered while they were on: every session keeps its
// length and its cells in both frames, the session panel tells a one-hour session's length as one
// hour, and a room reassigned on it that the placement check refuses ("No poner") leaves it where
// it stood, as long as it was.
#include "comun/gui/usuario.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/conexiones.h"
#include "motor/invariantes.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/archivodatos.h"
#include "programa/Main.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace usuario;

struct CasoMediasHoras {
    const char *nombre;
    bool reorganizar;   // "Reorganizar automáticamente" left on (else turned off after the run)
};

class MediasHorasUsuario : public SolucionEnPantalla, public ::testing::WithParamInterface<CasoMediasHoras> {
protected:
    // The half-hour cells placed of each subject line, which no change of unit may alter.
    static std::map<int, int> MediasColocadas()
    {
        std::map<int, int> r;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Inicio >= 0 && Sesiones[i].Linea != NINGUNO) r[Sesiones[i].Linea] += CeldasUnidad();
        return r;
    }
    static int SesionesColocadas()
    {
        int n = 0;
        for (int i = 0; i <= UltimaSesion; ++i) n += Sesiones[i].Inicio >= 0;
        return n;
    }
    // "Datos", "Parámetros generales", "Usar medias horas" clicked to `medias`, then "OK".
    ::testing::AssertionResult MediasHoras(AtenderGeneracion &abiertos, bool medias)
    {
        bool hecho = false;
        abiertos.otro = [&](QWidget *w) {
            auto *casilla = w->findChild<QCheckBox *>(QStringLiteral("CBMediasHoras"));
            ASSERT_NE(casilla, nullptr) << "unexpected dialog " << w->objectName().toStdString();
            // On its box, at the left: the check box spans the dialog's width.
            if (casilla->isChecked() != medias) Clic(casilla, QPoint(casilla->height() / 2, casilla->height() / 2));
            ASSERT_EQ(casilla->isChecked(), medias);
            Clic(Componente<QPushButton>(*w, "BOK"));
            hecho = true;
        };
        auto r = Elegir({ventana->Componente<QMenu>("MDatos")}, ventana->Componente<QAction>("MParametrosGenerales"));
        if (!r) return r;
        if (!EsperarQue([&] { return hecho && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the parameters dialog did not come or did not close";
        abiertos.otro = nullptr;
        if (UsarMediasHoras != (medias ? 1 : 0)) return ::testing::AssertionFailure() << "half hours were not set";
        return Asentada(ventana.get());
    }
    // The floating frame (not the docked one) among the open frames.
    static TMarcoSoluc *Flotante()
    {
        for (TMarcoSoluc *f : MarcosAbiertos())
            if (f->isWindow()) return f;
        return nullptr;
    }
};

} // namespace

TEST_P(MediasHorasUsuario, CadaSesionGuardaSuDuracionYUnaReasignacionRechazadaLaDejaDondeEstaba)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    RehacerClaves = 1;
    ASSERT_TRUE(AsignaClaves());
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0")));
    ASSERT_EQ(RutaDatos, ruta);
    ASSERT_EQ(UsarMediasHoras, 0);
    TiempoParada = 0;
    AtenderGeneracion abiertos(finales_);
    ASSERT_TRUE(PonerDesdeMenu("MPonerTodas", 1));
    const std::map<int, int> antes = MediasColocadas();
    const int sesiones = SesionesColocadas();
    ASSERT_GT(sesiones, 0);
    if (!GetParam().reorganizar) {
        ASSERT_TRUE(Elegir({v.Componente<QMenu>("MGenerar")}, v.Componente<QAction>("MReorganizarAutomat")));
        ASSERT_EQ(ReorganizarAutomat, 0);
    }

    // Half hours on; a floating frame entered on "Profes."; half hours off again.
    ASSERT_TRUE(MediasHoras(abiertos, true));
    TMarcoSoluc *f = NuevoMarco(QRect(860, 40, 700, 600));
    ASSERT_NE(f, nullptr);
    ClicPestana(Componente<QWidget>(*f, "TabProfes"));
    RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*f);
    Clic(g->viewport(), g->CellRect(2, 2).center());
    ASSERT_TRUE(EsperarQue([f] { return MarcoSoluc.data() == f; }) && EsperarLoEncolado());
    EXPECT_EQ(MediasColocadas(), antes) << "half hours on changed what is placed";
    EXPECT_TRUE(ComprobarOcupacion().empty());
    ASSERT_TRUE(MediasHoras(abiertos, false));
    EXPECT_EQ(MediasColocadas(), antes) << "half hours off changed what is placed";
    EXPECT_EQ(SesionesColocadas(), sesiones);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // In the floating frame, rebuilt on "Profes.", a one-hour session of the first teacher listed
    // in the first three hours of the first day (in sight whole), alone and outside any connection, in a room that another session takes
    // at that hour too, clicked: the panel gives its length as 1.
    f = Flotante();
    ASSERT_NE(f, nullptr) << "the floating frame did not come back";
    ClicPestana(Componente<QWidget>(*f, "TabProfes"));
    g = EnPaginaDelante<RejillaDibujo>(*f);
    ASSERT_TRUE(Expuesta(g));
    int s = -1, otra = -1;
    for (int fila = 0; fila < NumFilasVista && s < 0; ++fila) {
        const int profe = FilasVista[fila];
        for (int i = 0; i <= UltimaSesion && s < 0; ++i) {
            const TSesion &x = Sesiones[i];
            if (x.Profe != profe || x.Inicio < 0 || x.Inicio >= 2 * 3 || x.Siguiente != i || x.Tamano != 1 ||
                x.NCON != NINGUNO || x.NCONFLEX != NINGUNO || !EsValido(x.Aula))
                continue;
            for (int a = 0; a < NumAulas && otra < 0; ++a)
                if (a != x.Aula && Aulas[a].ID != NINGUNO && Aulas[a].Ocupacion && Aulas[a].Ocupacion[x.Inicio] >= 0)
                    otra = a;
            if (otra >= 0) s = i;
        }
    }
    ASSERT_GE(s, 0) << "no one-hour session to reassign";
    const int inicio = Sesiones[s].Inicio, propia = Sesiones[s].Aula;
    int filaProfe = 0;
    while (filaProfe < NumFilasVista && FilasVista[filaProfe] != Sesiones[s].Profe) ++filaProfe;
    const QRect celda = g->CellRect(inicio / 2 + 1, filaProfe + 1);
    ASSERT_TRUE(g->viewport()->rect().contains(celda)) << "the session's cell is not in sight";
    ASSERT_TRUE(Pulsar(g->viewport(), celda.center() - QPoint(0, celda.height() / 4), [&] {
        return SesionActual == s && qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    })) << "the panel shows session " << SesionActual << ", not " << s;
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    const QString duracion = Componente<QLabel>(*panel, "labses")->text();
    EXPECT_TRUE(duracion.endsWith(QStringLiteral(": 1"))) << duracion.toStdString();

    // Another room taken at that hour typed into "Reasignar a", then "Copiar": the check's report
    // answered "No poner" leaves the session where it stood, as long as it was.
    bool informe = false;
    abiertos.otro = [&](QWidget *w) {
        ASSERT_NE(qobject_cast<TFormInforme *>(w), nullptr) << w->objectName().toStdString();
        informe = true;
        Clic(Componente<QPushButton>(*w, "BNoPoner"));
    };
    // The click on the side panel brings the main window to the front, as the window manager does
    // for a real click.
    panel->window()->activateWindow();
    ASSERT_TRUE(EsperarQue([panel] { return panel->window()->isActiveWindow(); }));
    ASSERT_TRUE(TeclearEnBusqueda(*panel, "wwDBLookupComboDlgAulasLib", DeCp1252(Aulas[otra].ABREV)));
    ASSERT_EQ(SesionActual, s) << "the panel left the session";
    Clic(Componente<QPushButton>(*panel, "BCopiar"));
    ASSERT_TRUE(EsperarQue([&] { return informe && !QApplication::activeModalWidget(); }))
        << "the check said nothing";
    abiertos.otro = nullptr;
    EXPECT_EQ(Sesiones[s].Inicio, inicio) << "the session left its cells";
    EXPECT_EQ(Sesiones[s].Tamano, 1) << "the session changed its length";
    EXPECT_EQ(Aulas[propia].Ocupacion[inicio], s) << "the session is not in its own room";
    EXPECT_EQ(Sesiones[s].AulaReasig, NINGUNO);
    EXPECT_EQ(MediasColocadas(), antes) << "the refusal changed what is placed";
    EXPECT_EQ(SesionesColocadas(), sesiones);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

INSTANTIATE_TEST_SUITE_P(Opcion, MediasHorasUsuario,
                         ::testing::Values(CasoMediasHoras{"ReorganizandoSola", true},
                                           CasoMediasHoras{"SinReorganizar", false}),
                         [](const auto &i) { return std::string(i.param.nombre); });
