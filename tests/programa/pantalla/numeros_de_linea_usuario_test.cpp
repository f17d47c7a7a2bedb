// The line numbers the user reads in the "Nº" column of a teacher's, group's or room's lines, on
// a real display: the grid shows 1..n down the page at every moment. After the grid font is
// changed, while the save dialog is open and after it is cancelled, while "Añadir profesores" or
// "Añadir grupo" is open and after it, and when a line is inserted (the first line of a record
// included).
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/servicio.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

class NumerosDeLinea;

struct CasoNumeros {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;
    const char *navegador;
    // The path taken on the page; it calls the fixture's Numerada at each moment it checks.
    void (*camino)(NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g);
};

void PrintTo(const CasoNumeros &c, std::ostream *os) { *os << c.nombre; }

class NumerosDeLinea : public ProgramaEnPantalla {
public:
    // The grid's "Nº" cells, top to bottom, read 1..n; `momento` names the moment in failures.
    void Numerada(RejillaDatos *g, const std::string &momento)
    {
        ++comprobadas;
        const int filas = g->model()->rowCount();
        EXPECT_GT(filas, 0) << momento << ": no line shown";
        const int n = Columna(g, campo::N);
        std::string vistos;
        bool bien = true;
        for (int f = 0; f < filas; ++f) {
            const QString t = TextoCelda(g, f, n).trimmed();
            vistos += (f ? " " : "") + t.toStdString();
            bien = bien && t == QString::number(f + 1);
        }
        EXPECT_TRUE(bien) << momento << ": the lines are numbered " << vistos;
    }

    // "Archivos", then `entrada`.
    ::testing::AssertionResult Archivos(const char *entrada) { return Elegir("MArchivos", entrada); }
    TMainForm &Ventana() { return *ventana; }
    static int ColumnaDe(RejillaDatos *r, const char *campo) { return Columna(r, campo); }

    int comprobadas = 0;

protected:
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        ProgramaEnPantalla::TearDown();
    }

    // The synthetic school opened through "Archivos".
    TMarcoDatos *Abrir()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(carpeta / "config"));
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        EXPECT_TRUE(AbrirDatos(ruta));
        return MarcoDatosActual();
    }

public:
    // The next record with at least `lineas` lines, reached with the navigator's next button.
    static bool RegistroConLineas(TMarcoDatos &m, PaginaDatos pagina, const char *navegador, RejillaDatos *g,
                                  int lineas)
    {
        auto *siguiente = Componente<NavegadorDatos>(*m.PaginaDe(pagina), navegador)->BotonDe(NavegadorDatos::Siguiente);
        for (int i = 0; i < 40 && g->model()->rowCount() < lineas; ++i) Clic(siguiente);
        return g->model()->rowCount() >= lineas;
    }
};

class NumerosDeFicha : public NumerosDeLinea, public ::testing::WithParamInterface<CasoNumeros> {};

// A dialog opened by a click on the page's button `boton`, checked while it is open, then
// left by its button `salir`.
void ConDialogoAnadir(NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g, const char *boton, const char *salir)
{
    GuionDialogos guion({[&](QWidget *d) {
        EsperarQue([d] { return Expuesta(d); });
        f.Numerada(g, "with the dialog open");
        Clic(Componente<QPushButton>(*d, salir));
    }});
    Clic(Componente<QPushButton>(m, boton));
    ASSERT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
        << "the dialog did not come or did not close";
    Dejar(100);
    f.Numerada(g, "after the dialog");
}

const CasoNumeros Casos[] = {
    {"Fuente", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) {
         ASSERT_TRUE(ElegirEnLista(f.Ventana().Componente<QComboBox>("OvcComboSizeFontBox"), QStringLiteral("12")));
         Dejar(100);
         f.Numerada(g, "after the font change");
     }},
    {"DialogoSalvar", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) {
         DialogosQt escritorio;
         InstaladaDurante<DialogosComunes> conEscritorio(&escritorio);
         AlAbrirse dialogo([&](QWidget *d) {
             f.Numerada(g, "with the save dialog open");
             Clic(Boton(d, QStringLiteral("Cancelar")));
         });
         ASSERT_TRUE(f.Archivos("MSalvarDatosComo"));
         ASSERT_TRUE(dialogo.Respondido()) << "no file dialog came";
         Dejar(100);
         f.Numerada(g, "after the save dialog");
     }},
    {"AnadirProfesores", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g) { ConDialogoAnadir(f, m, g, "BAnadirProfes", "BCancelar"); }},
    {"AnadirGrupo", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g) { ConDialogoAnadir(f, m, g, "BAnadirGrupo", "BSalir"); }},
    {"InsertarEnFicha", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) {
         const int filas = g->model()->rowCount();
         ClicCelda(g, 1, NumerosDeLinea::ColumnaDe(g, campo::NALUM));
         ASSERT_TRUE(Tecla(Qt::Key_Insert));
         ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no line inserted";
         f.Numerada(g, "after an Insert on the record's lines");
     }},
};

TEST_P(NumerosDeFicha, LaPaginaMuestraUnoAN)
{
    const CasoNumeros &c = GetParam();
    TMarcoDatos *m = Abrir();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    RejillaDatos *g = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    // A record further down the page, whose lines lie far into the sessions table.
    ASSERT_TRUE(RegistroConLineas(*m, c.pagina, c.navegador, g, 1));
    Clic(Componente<NavegadorDatos>(*m->PaginaDe(c.pagina), c.navegador)->BotonDe(NavegadorDatos::Avanzar10));
    ASSERT_TRUE(RegistroConLineas(*m, c.pagina, c.navegador, g, 3)) << "no record has lines enough to tell";
    Numerada(g, "before the path");
    c.camino(*this, *m, g);
    EXPECT_GE(comprobadas, 2) << "the path checked nothing";
}

INSTANTIATE_TEST_SUITE_P(Caminos, NumerosDeFicha, ::testing::ValuesIn(Casos),
                         [](const auto &i) { return std::string(i.param.nombre); });

// A record with no line yet: the first line inserted into its grid is line 1.
TEST_F(NumerosDeLinea, LaPrimeraLineaDeUnaFichaEsLaUno)
{
    TMarcoDatos *m = Abrir();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsigProf");
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    // A new teacher, by the navigator's insert and its abbreviation typed.
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
    auto *abrev = Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf");
    Clic(abrev);
    ASSERT_TRUE(EsperarQue([abrev] { return abrev->hasFocus(); }));
    ASSERT_TRUE(Teclear(QStringLiteral("NUEVO")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(EsperarQue([g] { return g->model()->rowCount() == 0; })) << "the new teacher shows lines";
    Clic(g->viewport());
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_TRUE(EsperarQue([g] { return g->model()->rowCount() == 1; })) << "no line inserted";
    Numerada(g, "the first line inserted");
}

} // namespace
