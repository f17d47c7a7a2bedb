// A splitter dragged to its end closes the pane of the sessions grid the user was typing in, on a
// real display: the keys pressed afterwards (Down, a number, Up, Enter) store nothing on lines
// nobody sees, and the keyboard goes to a control the user sees. What was typed into the open
// cell before the drag is kept.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "plataforma/gui/teclasalavista.h"
#include "principal/campos.h"

#include <QSplitter>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// Where the splitter's handle is dragged to.
enum class Extremo { Arriba, Izquierda };

struct CasoPanelCerrado {
    const char *nombre;
    const char *separador;   // the splitter's name
    bool enMarco;            // a splitter of the data frame rather than of the main window
    Extremo extremo;
    const char *tecleado;    // typed into the open cell before the drag ("" for none)
};

void PrintTo(const CasoPanelCerrado &c, std::ostream *os) { *os << c.nombre; }

class PanelCerrado : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoPanelCerrado> {
protected:
    // The column's texts on every line of the grid, one after another.
    static std::vector<std::string> TextosColumna(RejillaDatos *g, int columna)
    {
        std::vector<std::string> t;
        for (int f = 0; f < g->model()->rowCount(); ++f) t.push_back(TextoCelda(g, f, columna).trimmed().toStdString());
        return t;
    }
};

} // namespace

TEST_P(PanelCerrado, LasTeclasNoActuanSobreLineasOcultas)
{
    const CasoPanelCerrado &c = GetParam();
    Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    auto *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    const int colAlum = Columna(g, campo::NALUM);
    ClicCelda(g, 2, colAlum);
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus() && g->currentIndex().row() == 2; }));
    std::vector<std::string> esperado = TextosColumna(g, colAlum);
    if (*c.tecleado) {
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.tecleado)));
        esperado[2] = c.tecleado;
    }

    // The handle dragged to the end (points in the splitter's own coordinates).
    QSplitter *split = c.enMarco ? Componente<QSplitter>(*m, c.separador) : ventana->Componente<QSplitter>(c.separador);
    const QPoint desde = split->handle(1)->geometry().center();
    const QPoint hasta = c.extremo == Extremo::Arriba ? QPoint(desde.x(), 0) : QPoint(0, desde.y());
    Arrastrar(split, desde, hasta);
    ASSERT_TRUE(EsperarQue([&] { return split->sizes().value(0) <= 2; }))
        << "the pane before the handle is " << split->sizes().value(0) << " px";
    ASSERT_FALSE(TeclasALaVista::ALaVista(g)) << "the grid still shows a line: " << g->viewport()->visibleRegion().boundingRect().height()
                                               << " px of its view";

    for (Qt::Key k : {Qt::Key_Down, Qt::Key_5, Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_7, Qt::Key_Tab}) {
        if (k == Qt::Key_5 || k == Qt::Key_7) ASSERT_TRUE(Teclear(QString(QChar(char16_t(k)))));
        else ASSERT_TRUE(Tecla(k));
    }
    EXPECT_EQ(TextosColumna(g, colAlum), esperado) << "a key acted on the hidden grid's lines";
    QWidget *foco = Foco();
    EXPECT_TRUE(!foco || TeclasALaVista::ALaVista(foco))
        << "the keyboard is in " << foco->metaObject()->className() << " " << foco->objectName().toStdString()
        << ", out of sight";
}

INSTANTIATE_TEST_SUITE_P(
    Separadores, PanelCerrado,
    ::testing::Values(CasoPanelCerrado{"DatosSolucion", "SplitHor", false, Extremo::Arriba, ""},
                      CasoPanelCerrado{"DatosSolucionTecleando", "SplitHor", false, Extremo::Arriba, "7"},
                      CasoPanelCerrado{"ListaDeErrores", "SplitErrores", true, Extremo::Arriba, ""},
                      CasoPanelCerrado{"ListaDeErroresTecleando", "SplitErrores", true, Extremo::Arriba, "7"},
                      CasoPanelCerrado{"PanelLateral", "SplitVert", false, Extremo::Izquierda, ""}),
    [](const ::testing::TestParamInfo<CasoPanelCerrado> &i) { return std::string(i.param.nombre); });
