// The navigators' move arrows on a real display, as a user reads them: at the first record the
// "previous" arrow is drawn greyed, and after one click on "next" it is drawn as plainly as
// "next" was; at the last record "next" is greyed. Every navigator of the data frame's pages and
// of the solution frame's views, the weight-set arrows of the generation dialog and of its
// weight-set editor, and the templates' courses, on a synthetic school opened through "Archivos".
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/fila_tabla.h"
#include "comun/gui/componente.h"
#include "intercambio/plantillas.h"
#include "plataforma/gui/navegadordatos.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QCheckBox>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

enum class Lugar { Datos, Solucion, Generacion, EditorPesos, Plantillas };

struct CasoNavegador {
    const char *nombre;
    Lugar lugar;
    const char *pestana;    // the page's tab, on the data or solution frame
    const char *navegador;
};

void PrintTo(const CasoNavegador &c, std::ostream *os) { *os << c.nombre; }

// How much a button's glyph stands out: over the middle of the button (off its frame), the mean
// difference of lightness (0 to 1) between each pixel and the colour most of it shows.
double Tinta(QToolButton *b)
{
    const QImage todo = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage img = todo.copy(todo.width() / 4, todo.height() / 4, todo.width() / 2, todo.height() / 2);
    QHash<QRgb, int> cuenta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++cuenta[img.pixel(x, y)];
    QRgb fondo = 0;
    int maximo = -1;
    for (auto i = cuenta.cbegin(); i != cuenta.cend(); ++i)
        if (i.value() > maximo) std::tie(fondo, maximo) = std::pair(i.key(), i.value());
    const double luzFondo = QColor(fondo).lightnessF();
    double suma = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) suma += std::abs(QColor(img.pixel(x, y)).lightnessF() - luzFondo);
    return suma / std::max(1, img.width() * img.height());
}

// A button as it is drawn with the mouse elsewhere (a hovered button is drawn raised).
double TintaSinRaton(QToolButton *b)
{
    QTest::mouseMove(b->window(), QPoint(1, b->window()->height() - 2));
    EsperarLoEncolado();   // the buttons drawn again without the hover
    return Tinta(b);
}

struct Flechas {
    QToolButton *primero, *anterior, *siguiente, *ultimo;
};

Flechas FlechasDe(NavegadorDatos *n)
{
    using N = NavegadorDatos;
    return {n->BotonDe(N::Primero), n->BotonDe(N::Anterior), n->BotonDe(N::Siguiente), n->BotonDe(N::Ultimo)};
}

struct Medida {
    double anteriorApagada = 0, anteriorEncendida = 0, siguienteApagada = 0, siguienteEncendida = 0;
    bool hecha = false;
};

// "previous" and "next" drawn at the first record, after one click on "next", and at the last
// record, reached by clicks as the user moves.
void Medir(const Flechas &f, Medida &m)
{
    ASSERT_TRUE(EsperarQue([&] { return Alcanzable(f.anterior) && Alcanzable(f.siguiente); }));
    if (f.primero->isEnabled()) Clic(f.primero);
    ASSERT_TRUE(f.siguiente->isEnabled()) << "fewer than two records";
    m.anteriorApagada = TintaSinRaton(f.anterior);
    m.siguienteEncendida = TintaSinRaton(f.siguiente);
    Clic(f.siguiente);
    EXPECT_TRUE(EsperarLoEncolado());
    m.anteriorEncendida = TintaSinRaton(f.anterior);
    Clic(f.ultimo);
    EXPECT_TRUE(EsperarLoEncolado());
    m.siguienteApagada = TintaSinRaton(f.siguiente);
    m.hecha = true;
}

class FlechasNavegador : public ProgramaEnPantalla, public ::testing::WithParamInterface<CasoNavegador> {
protected:
    void AbrirEscuela()
    {
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        ASSERT_TRUE(AbrirDatos(ruta));
    }

    void MedirEnPagina(const CasoNavegador &c, Medida &m)
    {
        QWidget *marco = c.lugar == Lugar::Solucion ? static_cast<QWidget *>(MarcoSoluc.data()) : MarcoDatosActual();
        ASSERT_NE(marco, nullptr);
        ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*marco, "PageControl"), DeCp1252(c.pestana)));
        Medir(FlechasDe(Componente<NavegadorDatos>(*marco, c.navegador)), m);
    }

    // The courses of a template with two of them, in "Configurar plantillas" of "Utilidades".
    void MedirEnPlantillas(const CasoNavegador &c, Medida &m)
    {
        ASSERT_EQ(CrearPlantilla("ESO"), 1);
        const std::string pl = CarpetaPlantilla("ESO");
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        EscribirFila(pl, "NivCurPl.dbf", {{"NIVCUR", "ESO2"}, {"NIVEL", "ESO"}, {"CURSO", "2"}});
        std::strcpy(PlantillaActual, "ESO");
        AlAbrirse plantillas([&](QWidget *w) {
            ClicPestana(Componente<QWidget>(*w, c.pestana));
            Medir(FlechasDe(Componente<NavegadorDatos>(*w, c.navegador)), m);
            Clic(Componente<QPushButton>(*w, "BSalir"));
        });
        ASSERT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(), {ventana->Componente<QMenu>("MUtilidades")},
                                  ventana->Componente<QAction>("MConfigurarPlantillas")));
        ASSERT_TRUE(EsperarQue([&] { return plantillas.Respondido() && !QApplication::activeModalWidget(); }));
    }

    // In the generation dialog ("Generar", "Poner", "Todas las sesiones", "Generación avanzada"
    // ticked): its own weight-set arrows, or those of the weight-set editor it opens.
    void MedirEnGeneracion(const CasoNavegador &c, Medida &m)
    {
        mensajes.Responder(IDYES);   // the checks before the run
        AlAbrirse dialogo([&](QWidget *w) {
            auto *avanzada = Componente<QCheckBox>(*w, "CBGenAvanzada");
            if (!avanzada->isChecked()) Clic(avanzada);
            if (c.lugar == Lugar::Generacion) {
                const auto boton = [w](const char *nombre) { return Componente<QToolButton>(*w, nombre); };
                Medir({boton("NavPrimero"), boton("NavAnterior"), boton("NavSiguiente"), boton("NavUltimo")}, m);
            } else {
                QPushButton *configurar = Componente<QPushButton>(*w, "BConfGenAv");
                ASSERT_TRUE(EsperarQue([configurar] { return Alcanzable(configurar); }));
                AlAbrirse editor([&](QWidget *e) {
                    Medir(FlechasDe(Componente<NavegadorDatos>(*e, c.navegador)), m);
                    Clic(Boton(e, QStringLiteral("OK")));
                });
                Clic(configurar);
                EXPECT_TRUE(editor.Respondido()) << "the weight-set editor did not come";
            }
            Clic(Componente<QPushButton>(*w, "BSalir"));
        });
        ASSERT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(),
                                  {ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>("MPoner")},
                                  ventana->Componente<QAction>("MPonerTodas")));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    }
};

TEST_P(FlechasNavegador, LasFlechasApagadasSeVenGrises)
{
    const CasoNavegador &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AbrirEscuela());
    Medida m;
    if (c.lugar == Lugar::Datos || c.lugar == Lugar::Solucion) MedirEnPagina(c, m);
    else if (c.lugar == Lugar::Plantillas) MedirEnPlantillas(c, m);
    else MedirEnGeneracion(c, m);
    ASSERT_TRUE(m.hecha);
    // Greyed: at most half as marked as the same arrow when it acts.
    EXPECT_LT(m.anteriorApagada, 0.5 * m.anteriorEncendida)
        << "\"previous\": " << m.anteriorApagada << " off, " << m.anteriorEncendida << " on";
    EXPECT_LT(m.siguienteApagada, 0.5 * m.siguienteEncendida)
        << "\"next\": " << m.siguienteApagada << " off, " << m.siguienteEncendida << " on";
}

INSTANTIATE_TEST_SUITE_P(
    Navegadores, FlechasNavegador,
    ::testing::Values(CasoNavegador{"Profes", Lugar::Datos, "Profes.", "wwDBNavigator1"},
                      CasoNavegador{"Grupos", Lugar::Datos, "Grupos", "wwDBNavigator2"},
                      CasoNavegador{"Aulas", Lugar::Datos, "Aulas", "wwDBNavigator3"},
                      CasoNavegador{"Conex", Lugar::Datos, "Conex.", "wwDBNavigatorConex"},
                      CasoNavegador{"Depart", Lugar::Datos, "Depart.", "wwDBNavigator4"},
                      CasoNavegador{"VistaProf", Lugar::Solucion, "Prof.", "wwDBNavigatorProf"},
                      CasoNavegador{"VistaGrupo", Lugar::Solucion, "Grupo", "wwDBNavigatorGrup"},
                      CasoNavegador{"VistaAula", Lugar::Solucion, "Aula", "wwDBNavigatorAula"},
                      CasoNavegador{"ConjuntosDePesos", Lugar::Generacion, nullptr, nullptr},
                      CasoNavegador{"EditorDePesos", Lugar::EditorPesos, nullptr, "wwDBNavigator1"},
                      CasoNavegador{"CursosDePlantilla", Lugar::Plantillas, "TabCursos", "wwDBNavigator2"}),
    [](const ::testing::TestParamInfo<CasoNavegador> &i) { return std::string(i.param.nombre); });

} // namespace
