// The report pages of every solution frame follow an edit made in another frame, on a real
// display: with "Sin colocar" in front of one floating frame and "No cumplen prohib." in front of
// another, a session cut from the docked frame's cell menu shows up in the first and leaves the
// second, without a change of tab. The order a click on a column title gives a report belongs to
// its frame and lasts while its rows stand so: its title is red until a refill puts the rows
// back in Nº order, another frame showing the same report leaves it be, and "Imprimir" lists the
// rows in the order of the frame it prints from.
#include "comun/gui/usuario.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/poppler.h"
#include "informes/gui/VistaPreviaInforme.h"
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
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace usuario;

class InformesOtrosMarcos : public SolucionEnPantalla {
protected:
    // The texts a report grid shows under field `campo`, one per row.
    static QStringList Columna(RejillaDatos *r, const char *campo)
    {
        QStringList textos;
        if (!r->Tabla() || !r->Tabla()->FindField(campo)) return textos;
        const int col = r->Tabla()->FieldByName(campo)->Index();
        for (int f = 0; f < r->model()->rowCount(); ++f) textos << TextoCelda(r, f, col).trimmed();
        return textos;
    }

    // The report pages, each with the title clicked and, where the school below gives it rows,
    // the texts of that column in Nº order and in the order of the title.
    struct CasoOrden {
        const char *pagina, *subpagina, *rejilla, *campo;
        QStringList enOrdenN, ordenadas;
    };
    static std::vector<CasoOrden> CasosOrden()
    {
        const QStringList matLen{QStringLiteral("MAT"), QStringLiteral("LEN")};
        const QStringList lenMat{QStringLiteral("LEN"), QStringLiteral("MAT")};
        const QStringList profes{QStringLiteral("ANA"), QStringLiteral("LUIS"), QStringLiteral("EVA")};
        const QStringList profesOrdenados{QStringLiteral("ANA"), QStringLiteral("EVA"), QStringLiteral("LUIS")};
        return {
            {"TabSinColocar", nullptr, "DBGridSinColocar", "ASIG", matLen, lenMat},
            {"TabColocadas", nullptr, "DBGridColocadas", "ASIG",
             {QStringLiteral("MAT"), QStringLiteral("LEN"), QStringLiteral("EF"), QStringLiteral("ING")},
             {QStringLiteral("EF"), QStringLiteral("ING"), QStringLiteral("LEN"), QStringLiteral("MAT")}},
            {"TabOtros", "TabFijas", "DBGridFijas", "ASIG", matLen, lenMat},
            {"TabOtros", "TabMarcadas", "DBGridMarcadas", "ASIG", matLen, lenMat},
            {"TabOtros", "TabLibres", "DBGridReasig", "ASIG", matLen, lenMat},
            {"TabOtros", "TabNoProhib", "DBGridNoProhib", "ASIG", {QStringLiteral("MAT"), QStringLiteral("EF")},
             {QStringLiteral("EF"), QStringLiteral("MAT")}},
            {"TabOtros", "TabNoPrefer", "DBGridNoPref", "ASIG", {QStringLiteral("LEN"), QStringLiteral("ING")},
             {QStringLiteral("ING"), QStringLiteral("LEN")}},
            {"TabOtros", "TabNoAlter", "DBGridNoAlter", "ASIG", {}, {}},
            {"TabOtros", "TabInfHorProf", "DBGridInfoProf", "PROF", profes, profesOrdenados},
            {"TabOtros", "TabProfDisp", "DBGridProfDisp", "PROF", profes, profesOrdenados},
        };
    }
    // The tiny school with its four sessions placed on Tuesday (MAT 1A, LEN 1A, EF 1A, ING 1B)
    // and two more left unplaced (MAT 1B, LEN 1B), so that every report but the alternations'
    // lists two rows or more in an order a title changes: MAT and LEN fixed, marked and
    // reassigned, MAT and EF in cells prohibited to their group, LEN and ING in cells their
    // group would rather not have.
    static void EscuelaDeInformes()
    {
        escuela::CrearEscuelaColocada();
        for (const auto &[k, linea] : {std::pair{4, 1}, std::pair{5, 3}}) {
            TSesion &s = escuela::SesionDeLinea(k, linea);
            s.Inicio = -1;
            s.Longitud = 2;
            s.Siguiente = k;
        }
        UltimaSesion = 5;
        for (int s : {0, 1}) {
            Sesiones[s].Marcas = 3;
            Sesiones[s].ProfeReasig = escuela::EVA;
        }
        for (const auto &[grupo, celda, marca] : {std::tuple{escuela::G1A, 12, 'x'}, std::tuple{escuela::G1A, 20, 'x'},
                                                  std::tuple{escuela::G1A, 16, 'p'}, std::tuple{escuela::G1B, 20, 'p'}})
            Grupos[grupo].Cuadro[celda] = Grupos[grupo].Cuadro[celda + 1] = marca;
    }
    // The report page of a case brought in front of frame `m` by clicks on its tabs (which
    // refills it); its grid.
    static RejillaDatos *MostrarInforme(TMarcoSoluc &m, const CasoOrden &c)
    {
        ClicPestana(Componente<QWidget>(m, c.pagina));
        if (c.subpagina) {
            // A tab the narrow bar has scrolled away is brought in by the bar's arrow.
            auto *otros = Componente<QTabWidget>(m, "PageControlOtros");
            QTabBar *barra = otros->tabBar();
            const int i = otros->indexOf(Componente<QWidget>(m, c.subpagina));
            for (int vez = 0; vez < 10 && !barra->rect().contains(barra->tabRect(i)); ++vez)
                for (QToolButton *flecha : barra->findChildren<QToolButton *>())
                    if (flecha->isVisible() && flecha->arrowType() == (barra->tabRect(i).left() < 0 ? Qt::LeftArrow : Qt::RightArrow))
                        Clic(flecha);
            ClicPestana(Componente<QWidget>(m, c.subpagina));
        }
        auto *g = Componente<RejillaDatos>(m, c.rejilla);
        EXPECT_TRUE(EsperarQue([&] { return Expuesta(g) && g->Tabla() && g->Tabla()->Active(); }));
        return g;
    }
    // A click on the middle of the title of `campo`.
    static void ClicTitulo(RejillaDatos *g, const char *campo)
    {
        QHeaderView *h = g->horizontalHeader();
        const int c = g->Tabla()->FieldByName(campo)->Index();
        Clic(h->viewport(), {h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2});
    }
    // The report in front of the frame last clicked printed from the tool bar's "Imprimir": the
    // page set-up taken as it comes, the preview saved as `pdf` by its save button; the PDF's
    // lines holding one of `textos` as a word, as those words, in the order of the pages.
    QStringList Imprimir(const QString &pdf, const QStringList &textos)
    {
        GuionDialogos guion({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BOK")); },
                             [&](QWidget *w) {
                                 auto *p = qobject_cast<TVistaPreviaInforme *>(w);
                                 ASSERT_NE(p, nullptr);
                                 dialogos.ResponderArchivo(pdf, 0);   // PDF
                                 for (QToolButton *b : p->findChildren<QToolButton *>())
                                     if (b->defaultAction() == p->AGuardar) Clic(b);
                                 QTest::keyClick(p, Qt::Key_Escape);
                             }});
        Clic(ventana->Componente<QToolButton>("SpeedButton9"));
        EXPECT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(QFile::exists(pdf));
        QStringList vistos;
        for (const QString &linea : TextoPdf(pdf).split(QLatin1Char('\n')))
            for (const QString &palabra : linea.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (textos.contains(palabra)) vistos << palabra;
        return vistos;
    }
    // Whether the title of `campo` is painted in red, as the user sees it.
    static bool TituloEnRojo(RejillaDatos *g, const char *campo)
    {
        QHeaderView *h = g->horizontalHeader();
        const int c = g->Tabla()->FieldByName(campo)->Index();
        const QImage img = h->viewport()->grab().toImage();
        const qreal r = img.devicePixelRatio();
        const QRect titulo(qRound(h->sectionViewportPosition(c) * r), 0, qRound(h->sectionSize(c) * r), img.height());
        for (int y = titulo.top(); y <= titulo.bottom(); ++y)
            for (int x = std::max(0, titulo.left()); x <= titulo.right() && x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.red() > 150 && p.green() < 90 && p.blue() < 90) return true;
            }
        return false;
    }
    // The program at the top left, 840 x 850, with the school of the report cases and its
    // solution shown; its docked frame (null when it did not come).
    TMarcoSoluc *AbrirInformes()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(840, 850);
        v.move(0, 0);
        if (!Mostrar(&v)) return nullptr;
        EscuelaDeInformes();
        MostrarSolucionPuesta(v);
        return qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    }
};

TEST_F(InformesOtrosMarcos, UnaRecargaEnOrdenNQuitaElRojoDelTitulo)
{
    QPointer<TMarcoSoluc> fijo = AbrirInformes();
    ASSERT_NE(fijo, nullptr);
    for (const CasoOrden &c : CasosOrden()) {
        SCOPED_TRACE(c.rejilla);
        RejillaDatos *g = MostrarInforme(*fijo, c);
        ASSERT_EQ(Columna(g, c.campo), c.enOrdenN);
        ClicTitulo(g, c.campo);
        EXPECT_TRUE(EsperarQue([&] { return TituloEnRojo(g, c.campo); })) << "the title clicked is not red";
        EXPECT_EQ(Columna(g, c.campo), c.ordenadas);

        // Shown again, the report is written again in Nº order: no title is red.
        ClicPestana(Componente<QWidget>(*fijo, "TabProfe"));
        MostrarInforme(*fijo, c);
        EXPECT_TRUE(EsperarQue([&] { return Columna(g, c.campo) == c.enOrdenN; }))
            << "the rows read " << Columna(g, c.campo).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EsperarQue([&] { return !TituloEnRojo(g, c.campo); })) << "the title is still red";
    }
}

TEST_F(InformesOtrosMarcos, CadaMarcoGuardaElOrdenDeSusInformes)
{
    QPointer<TMarcoSoluc> fijo = AbrirInformes();
    ASSERT_NE(fijo, nullptr);
    QPointer<TMarcoSoluc> otro = NuevoMarco(QRect(860, 40, 700, 600));
    ASSERT_NE(otro, nullptr);
    for (const CasoOrden &c : CasosOrden()) {
        SCOPED_TRACE(c.rejilla);
        RejillaDatos *ordenada = MostrarInforme(*fijo, c);
        ClicTitulo(ordenada, c.campo);
        ASSERT_TRUE(EsperarQue([&] { return TituloEnRojo(ordenada, c.campo); })) << "the title clicked is not red";
        ASSERT_EQ(Columna(ordenada, c.campo), c.ordenadas);

        // The same report opened in the other frame: there in Nº order, and here as it was.
        RejillaDatos *nueva = MostrarInforme(*otro, c);
        EXPECT_TRUE(EsperarQue([&] { return Columna(nueva, c.campo) == c.enOrdenN; }))
            << "the other frame reads " << Columna(nueva, c.campo).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(TituloEnRojo(nueva, c.campo));
        EXPECT_TRUE(Expuesta(ordenada));
        EXPECT_EQ(Columna(ordenada, c.campo), c.ordenadas);
        EXPECT_TRUE(TituloEnRojo(ordenada, c.campo)) << "the sorted frame lost its red title";
    }
}

// "Imprimir" lists a report in the order the frame last clicked shows it.
TEST_F(InformesOtrosMarcos, CadaMarcoImprimeSuInformeEnSuOrden)
{
    QPointer<TMarcoSoluc> fijo = AbrirInformes();
    ASSERT_NE(fijo, nullptr);
    QPointer<TMarcoSoluc> otro = NuevoMarco(QRect(860, 40, 700, 600));
    ASSERT_NE(otro, nullptr);
    const CasoOrden colocadas = CasosOrden()[1];
    RejillaDatos *ordenada = MostrarInforme(*fijo, colocadas);
    ClicTitulo(ordenada, colocadas.campo);
    ASSERT_EQ(Columna(ordenada, colocadas.campo), colocadas.ordenadas);
    RejillaDatos *enOrdenN = MostrarInforme(*otro, colocadas);
    ASSERT_EQ(Columna(enOrdenN, colocadas.campo), colocadas.enOrdenN);

    CarpetaTemporal carpeta;
    ClicCelda(ordenada, 0, 1);
    EXPECT_EQ(Imprimir(QString::fromStdString(carpeta / "ordenada.pdf"), colocadas.ordenadas), colocadas.ordenadas);
    ClicCelda(enOrdenN, 0, 1);
    EXPECT_EQ(Imprimir(QString::fromStdString(carpeta / "en_orden_n.pdf"), colocadas.enOrdenN), colocadas.enOrdenN);
}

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
