// The side panel on a real display: after a run, "Salvar datos como", a saved state restored, a
// data set from "Historia" or the data-entry wizard it is as wide as after a fresh start, its
// colour sample as small, and the next start opens so too; panel sizes out of range in a data
// set's own settings give frames as a fresh start has them; a small window shows the sessions;
// the panel sizes the user dragged come back after the program ends and starts again.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "intercambio/gui/FormColor.h"
#include "plataforma/archivos.h"
#include "principal/config.h"
#include "principal/respaldo.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;
namespace fs = std::filesystem;

class PanelLateralUsuario : public ProgramaEnPantalla {
protected:
    // What the user sees of the side panel: its width, and that of the colour sample beside the
    // names page, once the pages with the week marks beside them were seen.
    struct Lateral {
        int ancho = -1, muestra = -1;
        QStringList pestanas;   // the data frame's tabs shown
    };

    Lateral Medir()
    {
        Lateral r;
        TMarcoDatos *m = MarcoDatosActual();
        if (!m) return r;
        auto *paginas = Componente<QTabWidget>(*m, "PageControl");
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->isTabVisible(i)) r.pestanas << paginas->tabText(i);
        for (PaginaDatos p : {PaginaDatos::Profes, PaginaDatos::Grupos, PaginaDatos::Aulas}) {
            ClicPestana(m->PaginaDe(p));
            EXPECT_TRUE(EsperarQue([&] { return Expuesta(m->PaginaDe(p)); })) << "a page did not come to the front";
        }
        ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
        ClicCelda(nombres, 0, nombres->Tabla()->FieldByName("NOMBRE")->Index());
        QFrame *info = ventana->Componente<QFrame>("PanelInfo");
        const auto muestra = [info]() -> QWidget * {
            auto *color = info->findChild<TFormColorNomAsg *>();
            return color ? color->findChild<QWidget *>(QStringLiteral("Panel2")) : nullptr;
        };
        EXPECT_TRUE(EsperarQue([&] { return Expuesta(muestra()); })) << "no colour sample beside the names page";
        r.ancho = info->width();
        if (QWidget *w = muestra()) r.muestra = w->width();
        return r;
    }

    // The program started anew in the test's folder (the settings of the one before written as it
    // ended) with `ruta` opened.
    Lateral ArrancarYAbrir(const fs::path &ruta)
    {
        ventana.reset();
        Arrancar();
        if (tamano.isValid()) {
            ventana->resize(tamano);
            EXPECT_TRUE(EsperarQue([&] { return ventana->size() == tamano; }))
                << "the window is " << ventana->width() << "x" << ventana->height();
        }
        // The data set opened from "Archivos" as the user does (ElegirEnMenus clicks again when
        // the window manager's late activation undoes the first click after the start).
        EXPECT_TRUE(AbrirDatos(ruta.string()));
        return Medir();
    }

    QSize tamano;   // the window's size at each start; none: the size a start gives it

    // The data-entry wizard opened from "Archivos", "Asistentes", and taken one step on.
    QWidget *AbrirAsistente()
    {
        EXPECT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(),
                                  {ventana->Componente<QMenu>("MArchivos"), ventana->Componente<QMenu>("MAsistentes2")},
                                  ventana->Componente<QAction>("MAsistenteEntrarDatos2")));
        auto *tira = ventana->findChild<QWidget *>(QStringLiteral("FormAsistenteEntrarDatos"));
        if (!tira || !QTest::qWaitForWindowExposed(tira)) return nullptr;
        auto *paso = tira->findChild<QLabel *>(QStringLiteral("LTexto"));
        if (!paso) return nullptr;
        const QString primero = paso->text();
        Clic(Boton(tira, QStringLiteral("Siguiente")));
        EXPECT_TRUE(EsperarQue([&] { return paso->text() != primero; })) << "the wizard stayed on its first step";
        return tira;
    }

    // "Archivos", `entrada` from the data menu.
    ::testing::AssertionResult Archivos(const char *entrada) { return Elegir("MArchivos", entrada); }

    // The rows the user sees whole in a grid.
    static int FilasVistas(RejillaDatos *g)
    {
        int vistas = 0;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QRect f = g->visualRect(g->model()->index(r, 1));
            if (f.top() >= 0 && f.bottom() <= g->viewport()->height()) ++vistas;
        }
        return vistas;
    }
};

::testing::AssertionResult IgualQueUnArranque(const char *paso, const auto &visto, const auto &fresco)
{
    if (visto.ancho < 0 || visto.muestra < 0) return ::testing::AssertionFailure() << paso << ": no side panel or sample";
    if (visto.pestanas != fresco.pestanas)
        return ::testing::AssertionFailure() << paso << ": the tabs shown are \"" << visto.pestanas.join(u' ').toStdString()
                                             << "\"; after a fresh start \"" << fresco.pestanas.join(u' ').toStdString()
                                             << "\"";
    if (std::abs(visto.ancho - fresco.ancho) <= 2 && std::abs(visto.muestra - fresco.muestra) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << paso << ": the side panel is " << visto.ancho << " px, its sample "
                                         << visto.muestra << " px; after a fresh start " << fresco.ancho << " and "
                                         << fresco.muestra;
}

} // namespace

// Each path from a fresh start with the school open: the side panel and its colour sample as
// they were, and so again when the program is started anew and the school opened.
TEST_F(PanelLateralUsuario, TrasCadaCaminoElPanelLateralEsElDeUnArranque)
{
    struct Caso {
        const char *camino;
        std::function<void(const fs::path &escuela)> recorrer;
    };
    const Caso casos[] = {
        {"a run",
         [this](const fs::path &) {
             mensajes.Responder(IDYES);
             GenerarHastaElFin(ventana->Componente<QAction>("MPonerTodas"));
         }},
        {"Salvar datos como",
         [this](const fs::path &escuela) {
             dialogos.ResponderArchivo((escuela.parent_path() / "OTRO.DAT").string());
             ASSERT_TRUE(Archivos("MSalvarDatosComo"));
             ASSERT_TRUE(EsperarQue([] { return fs::exists(fs::path(RutaDatos)); }));
         }},
        {"a saved state restored",
         [this](const fs::path &) {
             ASSERT_TRUE(Archivos("MSalvarestadoactual"));
             AlAbrirse estados([](QWidget *w) {
                 auto *lista = w->findChild<QListWidget *>(QStringLiteral("ListBoxEstados"));
                 ASSERT_NE(lista, nullptr);
                 ASSERT_GE(lista->count(), 1);
                 ClicCelda(lista, 0, 0);
                 Clic(Boton(w, QStringLiteral("Recuperar")));
             });
             ASSERT_TRUE(Archivos("MRecuperarEstadosAnteriores"));
             ASSERT_TRUE(EsperarQue([&] { return estados.Respondido() && !QApplication::activeModalWidget(); }));
             Asentar();
         }},
        {"Historia",
         [this](const fs::path &escuela) {
             const fs::path otra = escuela.parent_path() / "OTRA.DAT";
             ASSERT_TRUE(sintetica::EscribirEscuela(otra.string(), 2027, sintetica::Tamano::S));
             dialogos.ResponderArchivo(otra.string());
             ASSERT_TRUE(Archivos("MAbrirDatos"));
             Asentar();
             auto *historia = ventana->Componente<QMenu>("MHistoria");
             QAction *primera = nullptr;
             for (QAction *a : historia->actions())
                 if (a->isVisible() && SinAcelerador(a->text()).compare(QString::fromStdString(escuela.string()),
                                                                        Qt::CaseInsensitive) == 0)
                     primera = a;
             ASSERT_NE(primera, nullptr) << "the school is not in the history";
             ASSERT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(),
                                       {ventana->Componente<QMenu>("MArchivos"), historia}, primera));
             Asentar();
             ASSERT_EQ(fs::path(RutaDatos), escuela);
         }},
        {"the data-entry wizard",
         [this](const fs::path &) {
             QWidget *tira = AbrirAsistente();
             ASSERT_NE(tira, nullptr) << "the data-entry wizard did not open";
             Clic(Boton(tira, QStringLiteral("Cerrar")));
             ASSERT_TRUE(EsperarQue([&] { return !Expuesta(tira); }));
             Asentar();
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.camino);
        // Each path from a folder as a first start finds it: no settings, no saved states.
        const auto limpiar = [this] {
            ventana.reset();
            for (const auto &e : fs::directory_iterator(carpeta.Ruta())) {
                const std::string ext = e.path().extension().string();
                if (ext == ".CFG" || ext == ".ini" || (ext.size() == 4 && ext[1] == 'K')) fs::remove(e.path());
            }
        };
        limpiar();
        Arrancar();   // the school is built in the program's arrays
        const fs::path escuela = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
        limpiar();
        const Lateral fresco = ArrancarYAbrir(escuela);
        ASSERT_GT(fresco.muestra, 0);

        c.recorrer(escuela);
        const fs::path abierto = RutaDatos;   // "Salvar datos como" named another
        EXPECT_TRUE(IgualQueUnArranque("after the path", Medir(), fresco));
        mensajes.Responder(IDNO);   // the question on leaving, should one come
        EXPECT_TRUE(IgualQueUnArranque("after a restart", ArrancarYAbrir(abierto), fresco));
    }
}

// A side panel's width out of range in the school's own settings (none, or wider than any
// window) opens the school with the side panel of a fresh start.
TEST_F(PanelLateralUsuario, UnAnchoFueraDeRangoAbreElPanelDeUnArranque)
{
    Arrancar();
    const fs::path escuela = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    ventana.reset();
    fs::remove(archivos::CambiarExtension(escuela.string(), ".CFG"));
    const Lateral fresco = ArrancarYAbrir(escuela);
    ASSERT_GT(fresco.muestra, 0);
    for (const int ancho : {30000, 0}) {
        SCOPED_TRACE("a stored width of " + std::to_string(ancho));
        // The school's settings as the program writes them, with the width out of range.
        ventana.reset();
        const int antes = AnchoPanelInfo;
        RutaDatos = escuela.string();
        AnchoPanelInfo = ancho;
        ASSERT_TRUE(EscribirConfig(2));
        AnchoPanelInfo = antes;
        RutaDatos.clear();
        EXPECT_TRUE(IgualQueUnArranque("opened", ArrancarYAbrir(escuela), fresco));
    }
}

// A window of 1024 x 700: the sessions page shows its lines, on a first start as after the
// school's own settings were written by a save and read again.
TEST_F(PanelLateralUsuario, UnaVentanaPequenaMuestraLasSesiones)
{
    for (const char *paso : {"first opened", "opened again after a save"}) {
        SCOPED_TRACE(paso);
        const fs::path escuela = carpeta / "CURSO.DAT";
        if (!ventana) {
            Arrancar();
            ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
            ventana.reset();
            fs::remove(archivos::CambiarExtension(escuela.string(), ".CFG"));
            fs::remove(carpeta / "SELTAVIO.CFG");
        } else {
            ASSERT_TRUE(Archivos("MSalvarDatos"));
            ventana.reset();
        }
        Arrancar();
        ventana->resize(1024, 700);
        ASSERT_TRUE(EsperarQue([&] { return ventana->height() <= 700; }));
        ASSERT_TRUE(AbrirDatos(escuela.string()));
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 3; }))
            << g->model()->rowCount() << " rows";
        EXPECT_TRUE(EsperarQue([&] { return FilasVistas(g) >= 3; }))
            << "the sessions grid is " << g->viewport()->height() << " px high, the window " << ventana->height();
    }
}

// A window made 1024 x 700 with the school open, on each page the user had: the sessions page
// shows its lines, as in a window opened so, and the frames keep the share each had.
TEST_F(PanelLateralUsuario, UnaVentanaQueSeAchicaMuestraLasSesiones)
{
    Arrancar();
    const fs::path escuela = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(escuela.string()));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    auto *split = ventana->Componente<QSplitter>("SplitHor");
    const QList<int> antes = split->sizes();
    ASSERT_GT(antes.value(0), 0);
    ASSERT_GT(antes.value(1), 0);
    const int anchoAntes = split->width();
    ventana->resize(1024, 700);
    ASSERT_TRUE(EsperarQue([&] { return ventana->height() <= 700 && split->width() < anchoAntes; }));
    // The sessions page chosen in the small window: changing pages lays the panels out again.
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 3; }))
        << g->model()->rowCount() << " rows";
    EXPECT_TRUE(EsperarQue([&] { return FilasVistas(g) >= 3; }))
        << "the sessions grid is " << g->viewport()->height() << " px high, the window " << ventana->height();
    const double parteAntes = double(antes[0]) / (antes[0] + antes[1]);
    const auto parte = [split] {
        const QList<int> t = split->sizes();
        return double(t[0]) / (t[0] + t[1]);
    };
    EXPECT_TRUE(EsperarQue([&] { return std::abs(parte() - parteAntes) <= 0.05; }));
    const QList<int> despues = split->sizes();
    const double parteDespues = parte();
    EXPECT_NEAR(parteDespues, parteAntes, 0.05) << "the data frame had " << antes[0] << " of " << antes[0] + antes[1]
                                                << " px, now " << despues[0] << " of " << despues[0] + despues[1];

    // "Ver solo Datos" closes the solution panel: a window made larger leaves it closed.
    Clic(ventana->Componente<QWidget>("SBLayout2"));
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(1) == 0; }));
    const int anchoCerrado = split->width();
    ventana->resize(1200, 900);
    // Once the splitter has the larger width, its solution panel is still closed.
    ASSERT_TRUE(EsperarQue([&] { return ventana->height() > 700 && split->width() > anchoCerrado; }));
    EXPECT_EQ(split->sizes().value(1), 0);
}

// Each page of both frames, then "Salvar datos" or a layout button, in a window of 1600 x 1000
// and of 1024 x 700: the side panel is as after a fresh start (the session form beside the
// solution's lists, or the window's width, never stays in it), and so again when the program is
// started anew and the school opened.
struct CaminoLateral {
    const char *nombre;
    const char *boton;   // the layout button; none for "Salvar datos"
    int ancho, alto;     // the main window's
};

void PrintTo(const CaminoLateral &c, std::ostream *os) { *os << c.nombre << " " << c.ancho << "x" << c.alto; }

class PanelLateralDesdeCadaPagina : public PanelLateralUsuario,
                                    public ::testing::WithParamInterface<CaminoLateral> {};

TEST_P(PanelLateralDesdeCadaPagina, ElPanelLateralEsElDeUnArranque)
{
    const CaminoLateral &c = GetParam();
    tamano = QSize(c.ancho, c.alto);
    Arrancar();
    const fs::path escuela = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    const auto limpiar = [this] {
        ventana.reset();
        for (const auto &e : fs::directory_iterator(carpeta.Ruta()))
            if (e.path().extension().string() == ".CFG") fs::remove(e.path());
    };
    limpiar();
    const Lateral fresco = ArrancarYAbrir(escuela);
    ASSERT_GT(fresco.muestra, 0);
    // The tabs of the data frame and of the docked solution frame, each by its frame and index.
    struct Pestana {
        bool soluc;
        int indice;
        QString texto;
    };
    std::vector<Pestana> pestanas;
    const auto paginasDe = [](bool soluc) -> QTabWidget * {
        QWidget *marco = soluc ? static_cast<QWidget *>(ListaMarcoSoluc[0].data()) : MarcoDatosActual();
        return marco ? Componente<QTabWidget>(*marco, "PageControl") : nullptr;
    };
    for (const bool soluc : {false, true}) {
        QTabWidget *p = paginasDe(soluc);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < p->count(); ++i)
            if (p->isTabVisible(i)) pestanas.push_back({soluc, i, p->tabText(i)});
    }
    for (const Pestana &pestana : pestanas) {
        SCOPED_TRACE("from tab " + pestana.texto.toStdString());
        // Each step from the start of the one before, which opened the school as it was saved.
        QTabWidget *p = paginasDe(pestana.soluc);
        ASSERT_NE(p, nullptr);
        ClicPestana(p->widget(pestana.indice));
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(p->widget(pestana.indice)); }));
        Asentar();
        if (c.boton)
            Clic(ventana->Componente<QWidget>(c.boton));
        else
            ASSERT_TRUE(Archivos("MSalvarDatos"));
        Asentar();
        // "Ver solo Solución" leaves the data frame a strip too low for its sample: the width it
        // left is seen after the restart.
        if (std::strcmp(c.nombre, "Ver solo Soluci\u00f3n") != 0) {
            EXPECT_TRUE(IgualQueUnArranque("after the step", Medir(), fresco));
        }
        ASSERT_TRUE(Archivos("MSalvarDatos"));
        EXPECT_TRUE(IgualQueUnArranque("after a restart", ArrancarYAbrir(escuela), fresco));
    }
    limpiar();
}

INSTANTIATE_TEST_SUITE_P(
    Caminos, PanelLateralDesdeCadaPagina,
    ::testing::Values(CaminoLateral{"Salvar datos", nullptr, 1600, 1000},
                      CaminoLateral{"Salvar datos", nullptr, 1024, 700},
                      CaminoLateral{"Ver Datos y Soluci\u00f3n", "SBLayout1", 1600, 1000},
                      CaminoLateral{"Ver Datos y Soluci\u00f3n", "SBLayout1", 1024, 700},
                      CaminoLateral{"Ver solo Datos", "SBLayout2", 1600, 1000},
                      CaminoLateral{"Ver solo Datos", "SBLayout2", 1024, 700},
                      CaminoLateral{"Ver solo Soluci\u00f3n", "SBLayout3", 1600, 1000},
                      CaminoLateral{"Ver solo Soluci\u00f3n", "SBLayout3", 1024, 700}),
    [](const ::testing::TestParamInfo<CaminoLateral> &i) {
        return std::string(i.param.boton ? i.param.boton : "MSalvarDatos") + "_" + std::to_string(i.param.ancho);
    });

// The side panel the user dragged to 696 px and the solution panel to 250 px, then the program
// ended and started again and the school opened (it has no settings of its own, or those the
// backup wrote while the data-entry wizard showed the data alone, or it was left with an error
// that closed the solution panel): both come back as the user left them, in a window shown as the program shows it (maximised) and in one at the test
// window's size; in a window of 1024 x 700 the data frame keeps the room its pages need.
struct CasoAnchoArrastrado {
    const char *nombre;
    bool maximizada;       // the window after the restart: maximised, else at `ancho` x `alto`
    int ancho, alto;       // 0: the size Arrancar gives
    bool respaldo;         // the backup written while the data-entry wizard is open, before the end
    bool errores;          // an unknown teacher typed into a line, the errors closing the solution panel at the end
};

void PrintTo(const CasoAnchoArrastrado &c, std::ostream *os) { *os << c.nombre; }

class AnchoArrastradoTrasArrancar : public PanelLateralUsuario,
                                    public ::testing::WithParamInterface<CasoAnchoArrastrado> {
protected:
    // The backup interval passed while the program stands idle: true once it wrote the backup.
    bool PasaElIntervaloDeRespaldo()
    {
        const fs::path respaldo = carpeta / (std::string(NombreRespaldo) + ".DAT");
        std::error_code ec;
        fs::remove(respaldo, ec);
        const std::int64_t ahora = ventana->RelojRespaldo->UltimoRespaldo + static_cast<std::int64_t>(MinutosRespaldo * 60) + 2;
        ventana->RelojRespaldo->Ahora = [ahora] { return ahora; };
        return EsperarQue([&] { return fs::exists(respaldo); });
    }
};

TEST_P(AnchoArrastradoTrasArrancar, ElPanelLateralVuelveComoLoDejoElUsuario)
{
    const CasoAnchoArrastrado &c = GetParam();
    constexpr int Arrastrado = 696, AltoArrastrado = 250;
    Arrancar();
    const fs::path escuela = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(escuela.string(), 2026, sintetica::Tamano::S));
    ventana.reset();
    for (const auto &e : fs::directory_iterator(carpeta.Ruta()))
        if (e.path().extension().string() == ".CFG") fs::remove(e.path());
    ASSERT_GT(ArrancarYAbrir(escuela).muestra, 0);

    // The user drags the splitter until the side panel is 696 px wide.
    QSplitter *split = ventana->Componente<QSplitter>("SplitVert");
    QFrame *info = ventana->Componente<QFrame>("PanelInfo");
    const QPoint desde = split->handle(1)->geometry().center();
    Arrastrar(split, desde, QPoint(desde.x() - (Arrastrado - info->width()), desde.y()));
    ASSERT_TRUE(EsperarQue([&] { return info->width() == Arrastrado; })) << "the side panel is " << info->width() << " px";
    // And the solution panel's splitter until that panel is 250 px high.
    QSplitter *hor = ventana->Componente<QSplitter>("SplitHor");
    QFrame *sol = ventana->Componente<QFrame>("PanelSol");
    const QPoint arriba = hor->handle(1)->geometry().center();
    Arrastrar(hor, arriba, QPoint(arriba.x(), arriba.y() + sol->height() - AltoArrastrado));
    ASSERT_TRUE(EsperarQue([&] { return sol->height() == AltoArrastrado; })) << "the solution panel is " << sol->height() << " px";
    if (c.respaldo) {
        ASSERT_NE(AbrirAsistente(), nullptr) << "the data-entry wizard did not open";
        ASSERT_TRUE(PasaElIntervaloDeRespaldo()) << "no backup was written";
    }
    if (c.errores) {
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
        ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
        ClicCelda(g, 0, Columna(g, "PROF"));
        ASSERT_TRUE(Teclear(QStringLiteral("ZZZ")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
        ASSERT_TRUE(EsperarQue([&] { return sol->height() == 0; })) << "the error left the solution panel " << sol->height() << " px";
    }
    mensajes.Responder(IDNO);   // the question on leaving, should one come
    ventana.reset();

    // Started again as the program starts, shown at its size, and the school opened.
    Arrancar();
    if (c.maximizada) {
        ASSERT_TRUE(Maximizar(ventana.get()));
    } else if (c.ancho) {
        ventana->resize(c.ancho, c.alto);
        ASSERT_TRUE(EsperarQue([&] { return ventana->width() == c.ancho; })) << "the window is " << ventana->width();
    }
    Asentar();
    ASSERT_TRUE(AbrirDatos(escuela.string()));
    const Lateral visto = Medir();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    if (c.ancho && c.ancho < 1400) {
        EXPECT_GE(m->width(), m->AnchoUsable()) << "the side panel is " << visto.ancho << " px in a window of "
                                                << ventana->width();
    } else {
        EXPECT_EQ(visto.ancho, Arrastrado) << "the window is " << ventana->width() << " px wide";
    }
    EXPECT_EQ(ventana->Componente<QFrame>("PanelSol")->height(), AltoArrastrado);
}

INSTANTIATE_TEST_SUITE_P(
    Arranques, AnchoArrastradoTrasArrancar,
    ::testing::Values(CasoAnchoArrastrado{"Maximizada", true, 0, 0, false, false},
                      CasoAnchoArrastrado{"Tamano1400", false, 0, 0, false, false},
                      CasoAnchoArrastrado{"Pequena1024", false, 1024, 700, false, false},
                      CasoAnchoArrastrado{"RespaldoConAsistenteMaximizada", true, 0, 0, true, false},
                      CasoAnchoArrastrado{"RespaldoConAsistente", false, 0, 0, true, false},
                      CasoAnchoArrastrado{"ErroresAlTerminar", false, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<CasoAnchoArrastrado> &i) { return std::string(i.param.nombre); });
