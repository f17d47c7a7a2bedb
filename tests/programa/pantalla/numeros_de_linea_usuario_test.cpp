// The line numbers the user reads in the "Nº" column of a teacher's, group's or room's lines, on
// a real display: the grid shows 1..n down the page at every moment. After the grid font is
// changed, while the save dialog is open and after it is cancelled, while "Añadir profesores" or
// "Añadir grupo" is open and after it, after a look at "Resumen de pref.", after a line inserted
// on another page (that page numbered 1..n at once, the cursor on the new line), when a line is
// inserted (the first line of a record included), and at once after a line pasted (Ctrl+V), cut
// (Ctrl+X), deleted ("Borrar"), suppressed (Ctrl+S) or recovered (Ctrl+R) on the sessions page,
// the names page or a record's lines. After each path every page's grid shows 1..n too. Edits through the sessions
// page's filter bar leave asig.dbf with each line number once.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/lineadepart.h"
#include "motor/conexiones.h"
#include "principal/archivodatos.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/servicio.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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

    // Every page with grids of numbered lines, reached by its tab: each grid it shows with lines
    // reads 1..n (a department's teachers show their numbers among all teachers, and are left
    // out). The page `volver` is shown again at the end.
    void PaginasNumeradas(TMarcoDatos &m, PaginaDatos volver, const std::string &momento)
    {
        for (PaginaDatos p : {PaginaDatos::NomAsg, PaginaDatos::Profes, PaginaDatos::Grupos, PaginaDatos::Aulas,
                              PaginaDatos::Depart, PaginaDatos::Asig, PaginaDatos::AsigProf, PaginaDatos::Conex}) {
            QWidget *pagina = m.PaginaDe(p);
            ClicPestana(pagina);
            EXPECT_TRUE(EsperarQue([pagina] { return Expuesta(pagina); })) << pagina->objectName().toStdString();
            for (RejillaDatos *g : pagina->findChildren<RejillaDatos *>())
                if (Expuesta(g) && g->objectName() != QLatin1String("DBGridProfesDepart") && g->Tabla() &&
                    g->Tabla()->FindField(campo::N) && g->model()->rowCount() > 0)
                    Numerada(g, momento + ", then " + g->objectName().toStdString());
        }
        ClicPestana(m.PaginaDe(volver));
    }

    // The main window active again, as after a dialog over it has gone.
    bool VentanaActiva() { return EsperarQue([this] { return QApplication::activeWindow() == ventana.get(); }); }

    // "Archivos", then `entrada`.
    ::testing::AssertionResult Archivos(const char *entrada) { return Elegir("MArchivos", entrada); }
    // "Editar", then `entrada`.
    ::testing::AssertionResult Editar(const char *entrada) { return Elegir("MEditar", entrada); }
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

    // The synthetic school, with two lines in each department (it makes none), opened through
    // "Archivos".
    TMarcoDatos *Abrir()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(carpeta / "config"));
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        sintetica::CrearEscuela(2026, sintetica::Tamano::S);
        std::set<std::string> departamentos;
        for (int p = 0; p < NumProfes; ++p)
            if (Profes[p].DEPART[0]) departamentos.insert(Profes[p].DEPART);
        for (const std::string &d : departamentos)
            for (int i = 0; i < 2; ++i)
                NuevaLineaDepart({d.c_str(), NomAsigs[i].ABREV, "ESO", "1", "3", "111", 1, ""}, {});
        RehacerClaves = 1;
        EXPECT_TRUE(AsignaClaves());
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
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
    ASSERT_TRUE(f.VentanaActiva());
    f.Numerada(g, "after the dialog");
}

// Insert on the first line of grid `rejilla` of another page, the new line left untyped; that
// page's lines read 1..n at once.
void InsertarEnPagina(NumerosDeLinea &f, TMarcoDatos &m, PaginaDatos pagina, const char *rejilla)
{
    ClicPestana(m.PaginaDe(pagina));
    RejillaDatos *otra = Componente<RejillaDatos>(m, rejilla);
    ASSERT_TRUE(EsperarQue([otra] { return Expuesta(otra); }));
    const int filas = otra->model()->rowCount();
    ASSERT_GT(filas, 0);
    const int id = NumerosDeLinea::ColumnaDe(otra, campo::ID);
    QStringList antes;
    for (int r = 0; r < filas; ++r) antes << TextoCelda(otra, r, id);
    ClicCelda(otra, 0, 1);
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_TRUE(EsperarQue([&] { return otra->model()->rowCount() == filas + 1; })) << "no line inserted";
    f.Numerada(otra, std::string("after an Insert on ") + rejilla);
    EXPECT_FALSE(antes.contains(TextoCelda(otra, otra->currentIndex().row(), id))) << "the cursor left the new line";
}

// The line commands, each by its key on a grid's lines.
enum class OrdenLinea { Pegar, Cortar, Borrar, Suprimir, Recuperar, BorrarRegistro };

// The grid `rejilla` of page `pagina`, shown by its tab.
RejillaDatos *RejillaMostrada(TMarcoDatos &m, PaginaDatos pagina, const char *rejilla)
{
    ClicPestana(m.PaginaDe(pagina));
    RejillaDatos *g = Componente<RejillaDatos>(m, rejilla);
    EXPECT_TRUE(EsperarQue([g] { return Expuesta(g); })) << rejilla;
    return g;
}

// Ctrl+S on line 2 of grid `g` (a question whether to take a name in use away answered Si).
void SuprimirSegunda(NumerosDeLinea &f, RejillaDatos *g)
{
    const int filas = g->model()->rowCount();
    ASSERT_GT(filas, 2);
    ClicCelda(g, 1, NumerosDeLinea::ColumnaDe(g, campo::N));
    AlAbrirse siEnUso([](QWidget *d) { Clic(Boton(d, QStringLiteral("S\u00ED"))); });
    ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1 && !QApplication::activeModalWidget(); }))
        << "no line suppressed";
    f.Numerada(g, "after Ctrl+S");
}

// On grid `g`: line 2, picked by a Ctrl+click and copied by Ctrl+C, pasted by Ctrl+V on line 3;
// or line 2 so picked and cut by Ctrl+X, or taken away by "Borrar" of the "Editar" menu; or line 2 suppressed by Ctrl+S; or, after that, put back by Ctrl+R on line 2. The grid reads
// 1..n at once. Or line 2 deleted by the grid's own Ctrl+Delete, its question answered "Aceptar".
void OrdenEnLineas(NumerosDeLinea &f, RejillaDatos *g, OrdenLinea orden)
{
    const int filas = g->model()->rowCount();
    ASSERT_GT(filas, 2);
    // Clicks on the lines' numbers, which open no editor to take the keys.
    const int n = NumerosDeLinea::ColumnaDe(g, campo::N);
    switch (orden) {
    case OrdenLinea::Pegar:
        ClicCelda(g, 0, n);
        ClicCelda(g, 1, n, Qt::ControlModifier);
        ASSERT_TRUE(Tecla(Qt::Key_C, Qt::ControlModifier));
        ClicCelda(g, 2, n);
        ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no line pasted";
        f.Numerada(g, "after Ctrl+V");
        break;
    case OrdenLinea::Cortar:
    case OrdenLinea::Borrar:
        ClicCelda(g, 0, n);
        ClicCelda(g, 1, n, Qt::ControlModifier);
        if (orden == OrdenLinea::Cortar)
            ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier));
        else
            ASSERT_TRUE(f.Editar("MBorrar"));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1; })) << "no line taken away";
        f.Numerada(g, orden == OrdenLinea::Cortar ? "after Ctrl+X" : "after Borrar");
        break;
    case OrdenLinea::Suprimir: ASSERT_NO_FATAL_FAILURE(SuprimirSegunda(f, g)); break;
    case OrdenLinea::Recuperar:
        ASSERT_NO_FATAL_FAILURE(SuprimirSegunda(f, g));
        ClicCelda(g, 1, n);
        ASSERT_TRUE(Tecla(Qt::Key_R, Qt::ControlModifier));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas; })) << "no line recovered";
        f.Numerada(g, "after Ctrl+R");
        break;
    case OrdenLinea::BorrarRegistro: {
        ClicCelda(g, 1, n);
        MensajesEnPantalla enPantalla(g->window());
        // A subject name the lines use asks the one question about them instead of the grid's.
        const bool nombre = g->objectName() == QStringLiteral("DBGridNomAsg");
        auto aceptar = ResponderCon(nombre ? QStringLiteral("S\u00ED") : QStringLiteral("Aceptar"));
        ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas - 1 && !QApplication::activeModalWidget(); }))
            << "no line deleted";
        if (nombre)
            EXPECT_TRUE(aceptar->Texto().startsWith(QStringLiteral("Hay asignaturas que usan"))) << aceptar->Texto().toStdString();
        else
            EXPECT_EQ(aceptar->Texto(), QString::fromUtf8("\xC2\xBF" "Borrar registro actual?"));
        f.Numerada(g, "after Ctrl+Delete");
        break;
    }
    }
}

const CasoNumeros CaminosDeNumeros[] = {
    {"Fuente", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) {
         ASSERT_NE(g->font().pointSize(), 12);
         ASSERT_TRUE(ElegirEnLista(f.Ventana().Componente<QComboBox>("OvcComboSizeFontBox"), QStringLiteral("12")));
         ASSERT_TRUE(EsperarQue([g] { return g->font().pointSize() == 12; })) << "the grid kept its font";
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
         ASSERT_TRUE(f.VentanaActiva());
         f.Numerada(g, "after the save dialog");
     }},
    {"AnadirProfesores", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g) { ConDialogoAnadir(f, m, g, "BAnadirProfes", "BCancelar"); }},
    {"AnadirGrupo", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g) { ConDialogoAnadir(f, m, g, "BAnadirGrupo", "BSalir"); }},
    {"InsertarEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) { InsertarEnPagina(f, m, PaginaDatos::Asig, "DBGridAsig"); }},
    {"ResumenPref", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &, TMarcoDatos &m, RejillaDatos *) {
         QWidget *resumen = m.PaginaDe(PaginaDatos::ResPref);
         ClicPestana(resumen);
         ASSERT_TRUE(EsperarQue([resumen] { return Expuesta(resumen); }));
         // The summary counted for each kind of record in turn.
         auto *resumenes = Componente<QTableWidget>(m, "SGResPref");
         for (const char *b : {"BPrefAsig", "BPrefProf", "BPrefGrup", "BPrefAula"}) {
             resumenes->setRowCount(0);
             Clic(Componente<QPushButton>(m, b));
             ASSERT_TRUE(EsperarQue([resumenes] { return resumenes->rowCount() > 0; })) << b << " counted nothing";
         }
     }},
    {"InsertarEnNombres", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) { InsertarEnPagina(f, m, PaginaDatos::NomAsg, "DBGridNomAsg"); }},
    {"InsertarEnDepart", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) { InsertarEnPagina(f, m, PaginaDatos::Depart, "DBGridAsigDepart"); }},
    {"InsertarEnConex", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) { InsertarEnPagina(f, m, PaginaDatos::Conex, "DBGridConex"); }},
    {"InsertarEnAsigDeProf", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         InsertarEnPagina(f, m, PaginaDatos::AsigProf, "DBGridAsigDeProf");
     }},
    {"InsertarEnFicha", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) {
         const int filas = g->model()->rowCount();
         ClicCelda(g, 1, NumerosDeLinea::ColumnaDe(g, campo::NALUM));
         ASSERT_TRUE(Tecla(Qt::Key_Insert));
         ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no line inserted";
         f.Numerada(g, "after an Insert on the record's lines");
     }},
    {"PegarEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::Pegar);
     }},
    {"PegarEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::Pegar);
     }},
    {"CortarEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::Cortar);
     }},
    {"CortarEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::Cortar);
     }},
    {"BorrarEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::Borrar);
     }},
    {"BorrarEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::Borrar);
     }},
    {"SuprimirEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::Suprimir);
     }},
    {"SuprimirEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::Suprimir);
     }},
    {"SuprimirEnFicha", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) { OrdenEnLineas(f, g, OrdenLinea::Suprimir); }},
    {"RecuperarEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::Recuperar);
     }},
    {"RecuperarEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::Recuperar);
     }},
    {"RecuperarEnFicha", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) { OrdenEnLineas(f, g, OrdenLinea::Recuperar); }},
    {"BorrarRegistroEnSesiones", PaginaDatos::Aulas, "DBGridAsigAula", "wwDBNavigator3",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::Asig, "DBGridAsig"), OrdenLinea::BorrarRegistro);
     }},
    {"BorrarRegistroEnNombres", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBNavigator2",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *) {
         OrdenEnLineas(f, RejillaMostrada(m, PaginaDatos::NomAsg, "DBGridNomAsg"), OrdenLinea::BorrarRegistro);
     }},
    {"BorrarRegistroEnFicha", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &, RejillaDatos *g) { OrdenEnLineas(f, g, OrdenLinea::BorrarRegistro); }},
    // The navigator's delete button takes the record away (its questions answered as the test's
    // messages answer them); the next record with lines reads 1..n, and so does every page after it.
    {"NavegadorBorraFicha", PaginaDatos::Profes, "DBGridAsigProf", "wwDBNavigator1",
     [](NumerosDeLinea &f, TMarcoDatos &m, RejillaDatos *g) {
         auto *nav = Componente<NavegadorDatos>(*m.PaginaDe(PaginaDatos::Profes), "wwDBNavigator1");
         TTabla *fichas = nav->Tabla();
         ASSERT_NE(fichas, nullptr);
         const int antes = fichas->RecordCount();
         Clic(nav->BotonDe(NavegadorDatos::Borrar));
         ASSERT_TRUE(EsperarQue([&] { return fichas->RecordCount() == antes - 1 && !QApplication::activeModalWidget(); }))
             << "no record deleted";
         ASSERT_TRUE(NumerosDeLinea::RegistroConLineas(m, PaginaDatos::Profes, "wwDBNavigator1", g, 1));
         f.Numerada(g, "after the navigator's delete");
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
    // Back on the page where the path began, if it left it.
    if (!Expuesta(g)) {
        ClicPestana(m->PaginaDe(c.pagina));
        ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
        Numerada(g, "back on the page");
    }
    EXPECT_GE(comprobadas, 2) << "the path checked nothing";
    PaginasNumeradas(*m, c.pagina, std::string("after ") + c.nombre);
}

INSTANTIATE_TEST_SUITE_P(Caminos, NumerosDeFicha, ::testing::ValuesIn(CaminosDeNumeros),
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

// Edits on the sessions page while its filter bar shows one teacher's lines, then another's, then
// all: the page reads 1..n and asig.dbf holds each number once, the one the page shows.
TEST_F(NumerosDeLinea, LaBarraDeFiltroDejaCadaNumeroUnaVez)
{
    TMarcoDatos *m = Abrir();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(EsperarQue([g] { return Expuesta(g); }));
    const int lineas = g->model()->rowCount();
    auto *prof = Componente<QComboBox>(*m, "CBProfFiltro");
    ASSERT_TRUE(EsperarQue([prof] { return Expuesta(prof); })) << "no filter bar";
    ASSERT_GT(prof->count(), 3);
    for (const int elegido : {prof->count() / 2, 1, 0}) {
        const QString profesor = prof->itemText(elegido);
        ASSERT_TRUE(ElegirEnLista(prof, profesor));
        ASSERT_TRUE(EsperarQue([&] { return (g->model()->rowCount() < lineas) == !profesor.isEmpty(); }))
            << "the bar did not filter by '" << profesor.toStdString() << "'";
        Numerada(g, "filtered by '" + profesor.toStdString() + "'");
        if (profesor.isEmpty()) break;
        // The pupils of the second line shown typed in, and the line left by Up.
        ASSERT_GT(g->model()->rowCount(), 1);
        ClicCelda(g, 1, Columna(g, campo::NALUM));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        ASSERT_TRUE(Tecla(Qt::Key_Up));
        Numerada(g, "after an edit filtered by '" + profesor.toStdString() + "'");
    }
    ASSERT_EQ(g->model()->rowCount(), lineas);
    // The file as the page left it: each line's number once, and the one its row shows.
    const std::vector<std::string> ids = ::Columna(carpeta.Ruta(), "asig.dbf", campo::ID);
    const std::vector<std::string> ns = ::Columna(carpeta.Ruta(), "asig.dbf", campo::N);
    ASSERT_EQ(static_cast<int>(ns.size()), lineas);
    std::vector<int> numeros;
    for (const std::string &n : ns) numeros.push_back(std::stoi(n));
    std::sort(numeros.begin(), numeros.end());
    for (int i = 0; i < lineas; ++i)
        if (numeros[i] != i + 1) {
            ADD_FAILURE() << "asig.dbf holds the number " << numeros[i] << " where " << i + 1 << " belongs";
            break;
        }
    const int id = Columna(g, campo::ID), n = Columna(g, campo::N);
    for (int f = 0; f < lineas; ++f) {
        const auto i = std::find(ids.begin(), ids.end(), TextoCelda(g, f, id).trimmed().toStdString());
        ASSERT_NE(i, ids.end()) << "row " << f << " is not in asig.dbf";
        EXPECT_EQ(std::stoi(ns[i - ids.begin()]), TextoCelda(g, f, n).trimmed().toInt()) << "row " << f;
    }
}

} // namespace
