// A line inserted into a grid sorted by a clicked title, on a real display: on the sessions page
// and on a teacher's, group's or room's lines, the grid is sorted by its "Asig" title, a line is
// inserted at the second line, a subject that sorts after the others is typed into it, and the
// line is left by Down, by Enter or Tab past its last cell (the line stays under the cursor while
// they go along it), by a click on another line or by a second Insert (the new line opens by the
// one left, in its place). The grid then reads in the order its red title claims, numbered 1..n
// down the page; the line typed in stands where that order puts it; and the highlighted cell is
// on the table's current line, the one the user went to, so that the next key lands on the line
// the user sees.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/modelo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/campos.h"

#include <QHeaderView>

#include <ostream>
#include <string>

namespace {

using namespace usuario;

// How the new line is left.
enum class SalidaNueva { Abajo, Intro, Tab, Clic, Insertar };

struct CasoInsertada {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
    const char *navegador;   // null on the sessions page
    SalidaNueva salida;
};

void PrintTo(const CasoInsertada &c, std::ostream *os) { *os << c.nombre; }

class InsertadaEnSuOrden : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoInsertada> {
protected:
    // The synthetic school opened through "Archivos", the case's page shown by its tab with a
    // record of five lines at least; its grid.
    RejillaDatos *Abrir(const CasoInsertada &c)
    {
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        EXPECT_TRUE(AbrirDatos(ruta));
        TMarcoDatos *m = MarcoDatosActual();
        if (!m) return nullptr;
        ClicPestana(m->PaginaDe(c.pagina));
        auto *g = Componente<RejillaDatos>(*m, c.rejilla);
        if (!EsperarQue([g] { return Expuesta(g); })) return nullptr;
        if (c.navegador) {
            auto *siguiente = Componente<NavegadorDatos>(*m->PaginaDe(c.pagina), c.navegador)->BotonDe(NavegadorDatos::Siguiente);
            for (int i = 0; i < 40 && g->model()->rowCount() < 5; ++i) Clic(siguiente);
        }
        return g->model()->rowCount() >= 5 ? g : nullptr;
    }

    // A click on the title of `campo`.
    static void ClicTitulo(RejillaDatos *g, const char *campo)
    {
        QHeaderView *h = g->horizontalHeader();
        const int c = Columna(g, campo);
        Clic(h->viewport(), {h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2});
    }

    // The subject abbreviation that sorts last among the subject names.
    static QString UltimaAsignatura()
    {
        QString ultima;
        for (int i = 0; i < NumNomAsig; ++i) {
            const QString a = DeCp1252(NomAsigs[i].ABREV).trimmed();
            if (a.size() > 1 && a > ultima) ultima = a;
        }
        return ultima;
    }

    static QString Texto(RejillaDatos *g, int fila, const char *campo) { return TextoCelda(g, fila, Columna(g, campo)).trimmed(); }

    // The row showing the line `id`; -1 when none.
    static int FilaDe(RejillaDatos *g, const QString &id)
    {
        for (int f = 0; f < g->model()->rowCount(); ++f)
            if (Texto(g, f, campo::ID) == id) return f;
        return -1;
    }

    // The grid reads in subject order and 1..n down the page; a new line nothing was typed into
    // yet (`abierta`, the one the user is about to type into) stands where it was put.
    static void EnSuOrden(RejillaDatos *g, int abierta, const std::string &momento)
    {
        QString anterior, asignaturas;
        bool ordenada = true, numerada = true;
        for (int f = 0; f < g->model()->rowCount(); ++f) {
            numerada = numerada && Texto(g, f, campo::N) == QString::number(f + 1);
            if (f == abierta) continue;
            const QString a = Texto(g, f, campo::ASIG);
            asignaturas += a + QLatin1Char(' ');
            ordenada = ordenada && anterior <= a;
            anterior = a;
        }
        EXPECT_TRUE(ordenada) << momento << ": the subjects read " << asignaturas.toStdString();
        EXPECT_TRUE(numerada) << momento << ": the lines are not numbered 1..n";
    }
};

TEST_P(InsertadaEnSuOrden, LaLineaDejadaVaASuSitio)
{
    const CasoInsertada &c = GetParam();
    RejillaDatos *g = Abrir(c);
    ASSERT_NE(g, nullptr) << "no grid with lines enough to tell";
    TTabla *t = g->Tabla();
    const QString ultima = UltimaAsignatura();
    ASSERT_FALSE(ultima.isEmpty());

    // Sorted by a click on the subject's title.
    ClicTitulo(g, campo::ASIG);
    ASSERT_TRUE(EsperarQue([g] { return Texto(g, 0, campo::N) == QLatin1String("1"); }));
    EnSuOrden(g, -1, "sorted by subject");
    ASSERT_NE(Texto(g, 2, campo::ASIG), ultima) << "the third line already has the last subject";

    // Insert at the second line, the last subject typed into the new line.
    const int filas = g->model()->rowCount();
    ClicCelda(g, 1, Columna(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no line inserted";
    ASSERT_EQ(g->currentIndex().row(), 1);
    const QString nueva = Texto(g, 1, campo::ID);
    const QString debajo = Texto(g, 2, campo::ID);
    const QString primera = Texto(g, 0, campo::ID);
    ASSERT_EQ(g->currentIndex().column(), Columna(g, campo::ASIG));
    ASSERT_TRUE(Teclear(ultima));

    // The line left; the line the user goes to.
    QString destino = debajo;
    int abierta = -1;
    switch (c.salida) {
    case SalidaNueva::Abajo: ASSERT_TRUE(Tecla(Qt::Key_Down)); break;
    case SalidaNueva::Intro:
    case SalidaNueva::Tab: {
        // Along the line, cell by cell: the line stays where it is typed in, under the cursor,
        // until the key goes past its last cell to the next line.
        const Qt::Key tecla = c.salida == SalidaNueva::Tab ? Qt::Key_Tab : Qt::Key_Return;
        const auto enLaNueva = [&] { return QString::fromStdString(t->FieldByName(campo::ID)->AsString()).trimmed() == nueva; };
        for (int i = 0; i < 40 && enLaNueva(); ++i) {
            const int columna = g->currentIndex().column();
            ASSERT_EQ(g->currentIndex().row(), 1) << "the line typed in moved at cell " << columna;
            ASSERT_EQ(Texto(g, 1, campo::ID), nueva) << "the line typed in left the cursor at cell " << columna;
            ASSERT_TRUE(Tecla(tecla));
        }
        ASSERT_FALSE(enLaNueva()) << "the key never went past the line's last cell";
        break;
    }
    case SalidaNueva::Clic:
        ClicCelda(g, 0, Columna(g, campo::NALUM));
        destino = primera;
        break;
    case SalidaNueva::Insertar:
        ASSERT_TRUE(Tecla(Qt::Key_Insert));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 2; })) << "no second line inserted";
        abierta = g->currentIndex().row();
        destino = Texto(g, abierta, campo::ID);
        ASSERT_NE(destino, nueva);
        break;
    }
    ASSERT_TRUE(EsperarQue([&] { return Texto(g, FilaDe(g, nueva), campo::ASIG) == ultima; })) << "the subject typed is not shown";
    EnSuOrden(g, abierta, "after the new line was left");
    const int fila = FilaDe(g, nueva);
    if (c.salida == SalidaNueva::Insertar)
        EXPECT_EQ(fila, abierta + 1) << "the second new line is not by the line left";
    else
        EXPECT_TRUE(fila + 1 == g->model()->rowCount() || Texto(g, fila + 1, campo::ASIG) != ultima)
            << "the new line stands at row " << fila << ", above lines of the same subject";

    // The highlighted cell is on the current line, the one the user went to, in view.
    const int actual = g->currentIndex().row();
    ASSERT_GE(actual, 0);
    EXPECT_EQ(Texto(g, actual, campo::ID), destino) << "the highlighted cell is on another line";
    EXPECT_EQ(QString::fromStdString(t->FieldByName(campo::ID)->AsString()).trimmed(), destino)
        << "the current line (the row marker's) is not the line gone to";
    const QRect celda = g->visualRect(g->currentIndex());
    EXPECT_TRUE(celda.isValid() && g->viewport()->rect().contains(celda)) << "the current line is out of view";
}

const CasoInsertada CasosInsertada[] = {
    {"SesionesAbajo", PaginaDatos::Asig, "DBGridAsig", nullptr, SalidaNueva::Abajo},
    {"SesionesIntro", PaginaDatos::Asig, "DBGridAsig", nullptr, SalidaNueva::Intro},
    {"SesionesTab", PaginaDatos::Asig, "DBGridAsig", nullptr, SalidaNueva::Tab},
    {"SesionesClic", PaginaDatos::Asig, "DBGridAsig", nullptr, SalidaNueva::Clic},
    {"SesionesInsertar", PaginaDatos::Asig, "DBGridAsig", nullptr, SalidaNueva::Insertar},
    {"ProfesAbajo", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", SalidaNueva::Abajo},
    {"ProfesIntro", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", SalidaNueva::Intro},
    {"ProfesTab", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", SalidaNueva::Tab},
    {"ProfesClic", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", SalidaNueva::Clic},
    {"ProfesInsertar", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1", SalidaNueva::Insertar},
    {"GruposAbajo", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", SalidaNueva::Abajo},
    {"GruposIntro", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", SalidaNueva::Intro},
    {"GruposTab", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", SalidaNueva::Tab},
    {"GruposClic", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", SalidaNueva::Clic},
    {"GruposInsertar", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2", SalidaNueva::Insertar},
    {"AulasAbajo", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", SalidaNueva::Abajo},
    {"AulasIntro", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", SalidaNueva::Intro},
    {"AulasTab", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", SalidaNueva::Tab},
    {"AulasClic", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", SalidaNueva::Clic},
    {"AulasInsertar", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3", SalidaNueva::Insertar},
};

INSTANTIATE_TEST_SUITE_P(Salidas, InsertadaEnSuOrden, ::testing::ValuesIn(CasosInsertada),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
