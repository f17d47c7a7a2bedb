// The sessions page as the user left it, on a real display: sorted by the title he clicked
// ("Prof", red), numbered 1..n down the page, on the line he clicked. After a "Todas las sesiones" run, after a
// later "Sesiones no colocadas" run (its regeneration renumbers the lines for its checks) and
// after the data set is saved and opened again, the page still reads in that order, numbered
// 1..n, and the line he was on is the current one.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "programa/Main.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include <string>

namespace {

using namespace usuario;

class OrdenSesionesUsuario : public SolucionEnPantalla {
protected:
    // The synthetic school written and opened through "Archivos"; its path.
    std::string AbrirEscuela(TMainForm &v)
    {
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(Elegir({v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        return ruta;
    }

    // The sessions page brought in front by its tab; its grid.
    static RejillaDatos *PaginaSesiones()
    {
        TMarcoDatos *m = MarcoDatosActual();
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        auto *g = Componente<RejillaDatos>(*m, "DBGridAsig");
        EXPECT_TRUE(EsperarQue([g] { return Expuesta(g) && g->model()->rowCount() > 0; }));
        return g;
    }

    static int Col(RejillaDatos *g, const char *campo) { return g->Tabla()->FieldByName(campo)->Index(); }

    // What the row shows of its line: subject, group, teacher, room, hours and split.
    static std::string Linea(RejillaDatos *g, int fila)
    {
        std::string s;
        for (const char *c : {campo::ASIG, campo::GRUP, campo::PROF, campo::AULA, campo::NHORAS, campo::SESI})
            s += TextoCelda(g, fila, Col(g, c)).trimmed().toStdString() + "|";
        return s;
    }

    // The page reads sorted by `campo` and numbered 1..n down the grid.
    static void EnSuOrden(RejillaDatos *g, const char *campo, const std::string &momento)
    {
        const int filas = g->model()->rowCount();
        ASSERT_GT(filas, 20) << momento;
        std::string anterior, numeros;
        bool numerada = true, ordenada = true;
        for (int f = 0; f < filas; ++f) {
            const QString n = TextoCelda(g, f, Col(g, campo::N)).trimmed();
            if (f < 12) numeros += n.toStdString() + " ";
            numerada = numerada && n == QString::number(f + 1);
            const std::string texto = TextoCelda(g, f, Col(g, campo)).trimmed().toStdString();
            ordenada = ordenada && anterior <= texto;
            anterior = texto;
        }
        EXPECT_TRUE(numerada) << momento << ": the lines read " << numeros << "...";
        EXPECT_TRUE(ordenada) << momento << ": the lines are not in the order of " << campo;
    }

    // The current row of the grid is the line the user clicked, `fila` of the page.
    static void EnSuLinea(RejillaDatos *g, int fila, const std::string &linea, const std::string &momento)
    {
        EXPECT_EQ(g->currentIndex().row(), fila) << momento;
        EXPECT_EQ(Linea(g, g->currentIndex().row()), linea) << momento;
        EXPECT_EQ(TextoCelda(g, fila, Col(g, campo::N)).trimmed().toStdString(), std::to_string(fila + 1)) << momento;
    }
};

TEST_F(OrdenSesionesUsuario, LaPaginaDeSesionesGuardaSuOrdenYSuLineaTrasGenerarYReabrir)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    const std::string ruta = AbrirEscuela(v);
    TiempoParada = 0;
    AtenderGeneracion abiertos(finales_);

    RejillaDatos *g = PaginaSesiones();
    ASSERT_NE(g, nullptr);
    EnSuOrden(g, campo::ASIG, "opened");
    // The title "Prof" clicked: the page sorts by teacher.
    QHeaderView *titulos = g->horizontalHeader();
    const int prof = Col(g, campo::PROF);
    Clic(titulos->viewport(), {titulos->sectionViewportPosition(prof) + titulos->sectionSize(prof) / 2, titulos->height() / 2});
    ASSERT_TRUE(EsperarQue([g] { return TextoCelda(g, 0, Col(g, campo::PROF)).trimmed() <= TextoCelda(g, 1, Col(g, campo::PROF)).trimmed() &&
                                        TextoCelda(g, 1, Col(g, campo::PROF)).trimmed() <= TextoCelda(g, 2, Col(g, campo::PROF)).trimmed(); }));
    EnSuOrden(g, campo::PROF, "sorted by teacher");
    const int fila = 30;
    ClicCelda(g, fila, Col(g, campo::GRUP));
    const std::string linea = Linea(g, fila);
    EnSuLinea(g, fila, linea, "clicked");

    int finales = 0;
    for (const char *entrada : {"MPonerTodas", "MPonerNoColocadas"}) {
        ASSERT_TRUE(PonerDesdeMenu(entrada, ++finales)) << entrada;
        g = Componente<RejillaDatos>(*MarcoDatosActual(), "DBGridAsig");
        ASSERT_TRUE(Expuesta(g)) << "the sessions page left the front after " << entrada;
        EnSuOrden(g, campo::PROF, std::string("after ") + entrada);
        EnSuLinea(g, fila, linea, std::string("after ") + entrada);
    }

    // Saved, then opened again through "Archivos".
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MSalvarDatos")));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MAbrirDatos")));
    ASSERT_EQ(RutaDatos, ruta);
    ASSERT_TRUE(Asentada(ventana.get()));
    g = PaginaSesiones();
    ASSERT_NE(g, nullptr);
    EnSuOrden(g, campo::PROF, "opened again");
}

} // namespace
