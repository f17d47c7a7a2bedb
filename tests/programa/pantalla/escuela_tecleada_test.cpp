// End to end on a real display, as a new user types a school in: the program's menus clicked,
// the general parameters accepted, names typed into the names grid, teachers, groups and rooms
// into their record pages after the navigator's insert, session lines typed into the sessions
// grid, the data saved and read back identical. Keys and clicks only.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QToolButton>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// The data set as text, record by record: what a save and a read must keep.
std::vector<std::string> Registros()
{
    std::vector<std::string> r;
    for (int i = 0; i < NumNomAsig; ++i) {
        const TNomAsig &n = NomAsigs[i];
        std::ostringstream s;
        s << "nombre " << n.ID << '|' << n.ABREV << '|' << n.ABREV8 << '|' << n.NOMBRE << '|' << int(n.POND) << '|'
          << n.ACTIV;
        r.push_back(s.str());
    }
    const auto recurso = [&r](const char *clase, const TRecurso &x) {
        std::ostringstream s;
        s << clase << ' ' << x.ID << '|' << x.N << '|' << x.ABREV << '|' << x.NOMBRE << '|' << x.MAXALUM << '|'
          << x.MAXHDIA << '|' << x.MINHDIA << '|' << x.NIVEL << '|' << x.CURSO << '|' << x.GRUPO << '|'
          << std::string(x.Cuadro, NumCeldasSemana);
        r.push_back(s.str());
    };
    for (int i = 0; i < NumProfes; ++i) recurso("profesor", Profes[i]);
    for (int i = 0; i < NumGrupos; ++i) recurso("grupo", Grupos[i]);
    for (int i = 0; i < NumAulas; ++i) recurso("aula", Aulas[i]);
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        std::ostringstream s;
        s << "linea " << l.ID << '|' << l.ASIG << '|' << l.GRUP << '|' << l.PROF << '|' << l.AULA << '|' << l.IdNomAsig
          << '|' << l.IdGrupo << '|' << l.IdProfe << '|' << l.IdAula << '|' << l.NHORAS << '|' << l.SESI << '|'
          << l.NCON << '|' << l.SESICON;
        r.push_back(s.str());
    }
    return r;
}

class EscuelaTecleada : public ProgramaPrueba {
protected:
    // Archivos > Salvar datos under `ruta`, then Archivos > Abrir datos of it: the records read
    // back are those saved.
    void GuardarYAbrir(TMainForm &v, const std::string &ruta)
    {
        dialogos.ResponderArchivo(ruta);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MSalvarDatos")));
        ASSERT_EQ(RutaDatos, ruta);
        const std::vector<std::string> guardados = Registros();
        dialogos.ResponderArchivo(ruta);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MAbrirDatos")));
        ASSERT_EQ(RutaDatos, ruta);
        EXPECT_EQ(Registros(), guardados);
    }

    static int Columna(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }

    // A click on a cell, then the text typed (the first key opens the cell's editor), then Tab.
    static void EnCelda(RejillaDatos *r, int fila, const char *campo, const QString &texto)
    {
        SCOPED_TRACE(std::string(campo) + " <- " + texto.toStdString());
        ClicCelda(r, fila, Columna(r, campo));
        ASSERT_EQ(r->currentIndex().row(), fila);
        ASSERT_TRUE(Teclear(texto));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }

    // A lookup cell: a click, F2 to open its list's edit (the grid selects the value it opens
    // with), the text typed over it, then Tab.
    static void EnBusqueda(RejillaDatos *r, int fila, const char *campo, const QString &texto)
    {
        SCOPED_TRACE(std::string(campo) + " <- " + texto.toStdString());
        ClicCelda(r, fila, Columna(r, campo));
        ASSERT_EQ(r->currentIndex().row(), fila);
        ASSERT_TRUE(Tecla(Qt::Key_F2));
        ASSERT_TRUE(Teclear(texto));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }

    // Tab until the grid's current cell is in the column of `campo`, as a user Tabs along a line
    // watching the screen; false when it never comes within the line.
    static bool TabHasta(RejillaDatos *r, const char *campo)
    {
        for (int i = 0; i < 12 && r->currentIndex().column() != Columna(r, campo); ++i)
            if (!Tecla(Qt::Key_Tab)) return false;
        return r->currentIndex().column() == Columna(r, campo);
    }

    // A click into a record edit, its text replaced by keys (Ctrl+A, then typing), then Tab.
    static void EnFicha(QWidget *edicion, const QString &texto)
    {
        Clic(edicion);
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(texto));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }

    // The program's window at 1400 x 850 and "Datos nuevos" chosen from its menu, the parameters
    // accepted by their OK: the new data set's frame, null (with the failure said) when none opened.
    TMarcoDatos *EmpezarDatosNuevos(TMainForm &v)
    {
        v.resize(1400, 850);
        v.move(0, 0);
        if (!Mostrar(&v)) {
            ADD_FAILURE() << "the main window did not show";
            return nullptr;
        }
        GuionDialogos parametros({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
        if (!ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                           v.Componente<QAction>("MNuevosdatos0"))) {
            ADD_FAILURE() << "Archivos > Nuevos datos could not be chosen";
            return nullptr;
        }
        EXPECT_EQ(parametros.Hechos(), 1);
        EXPECT_TRUE(Asentada(&v));
        return MarcoDatosActual();
    }

    // Two teachers, two groups and two rooms, each by the navigator's insert and the record's edits,
    // starting on the teachers page; ends on the sessions page.
    void TeclearRecursos(TMarcoDatos *m)
    {
        for (const char *p : {"P1", "P2"}) {
            Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf"), QString::fromLatin1(p));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditNombreProf"), QStringLiteral("Profesor ") + QString::fromLatin1(p));
        }
        ClicPestana(m->PaginaDe(PaginaDatos::Grupos));
        for (const char *g : {"A", "B"}) {
            Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator2")->BotonDe(NavegadorDatos::Insertar));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevGrup"), QStringLiteral("1") + QString::fromLatin1(g));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditNivelGrup"), QStringLiteral("ESO"));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditCursoGrup"), QStringLiteral("1"));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditGrupGrup"), QString::fromLatin1(g));
        }
        ClicPestana(m->PaginaDe(PaginaDatos::Aulas));
        for (const char *a : {"A1", "A2"}) {
            Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator3")->BotonDe(NavegadorDatos::Insertar));
            EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevAula"), QString::fromLatin1(a));
        }
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    }
};

TEST_F(EscuelaTecleada, SeGuardaYSeLeeIgual)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);

    // Names: the grid of a new data set has a row to type in; Down from a typed row adds one.
    RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    const char *asignaturas[][2] = {{"MAT", "Matematicas"}, {"LEN", "Lengua"}, {"ING", "Ingles"}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            ClicCelda(nombres, i - 1, Columna(nombres, "NOMBRE"));
            ASSERT_TRUE(Tecla(Qt::Key_Down));
        }
        EnCelda(nombres, i, "ABREV", QString::fromLatin1(asignaturas[i][0]));
        EnCelda(nombres, i, "NOMBRE", QString::fromLatin1(asignaturas[i][1]));
    }
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    EXPECT_EQ(NumNomAsig, 3);

    // Teachers, groups and rooms: the navigator's insert, then the record's edits.
    TeclearRecursos(m);
    EXPECT_EQ(NumProfes, 2);
    EXPECT_EQ(NumGrupos, 2);
    EXPECT_EQ(NumAulas, 2);

    // Session lines, typed cell by cell; Down on the last line opens the next.
    struct Linea {
        const char *asig, *grup, *prof, *aula, *horas;
    };
    const Linea lineas[] = {{"MAT", "1A", "P1", "A1", "4"}, {"MAT", "1B", "P1", "A2", "4"},
                            {"LEN", "1A", "P2", "A1", "3"}, {"ING", "1B", "P2", "A2", "2"}};
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (g->model()->rowCount() <= i) {
            ClicCelda(g, i - 1, Columna(g, "NHORAS"));
            ASSERT_TRUE(Tecla(Qt::Key_Down));
        }
        const Linea &l = lineas[i];
        EnBusqueda(g, i, "ASIG", QString::fromLatin1(l.asig));
        EnBusqueda(g, i, "GRUP", QString::fromLatin1(l.grup));
        EnBusqueda(g, i, "PROF", QString::fromLatin1(l.prof));
        EnBusqueda(g, i, "AULA", QString::fromLatin1(l.aula));
        EnCelda(g, i, "NHORAS", QString::fromLatin1(l.horas));
    }
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    ASSERT_EQ(NumLineasAsig, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(LineasAsig[i].ASIG, lineas[i].asig);
        EXPECT_STREQ(LineasAsig[i].GRUP, lineas[i].grup);
        EXPECT_STREQ(LineasAsig[i].PROF, lineas[i].prof);
        EXPECT_STREQ(LineasAsig[i].AULA, lineas[i].aula);
        EXPECT_STREQ(LineasAsig[i].NHORAS, lineas[i].horas);
        EXPECT_GE(LineasAsig[i].IdNomAsig, 0);
        EXPECT_GE(LineasAsig[i].IdGrupo, 0);
        EXPECT_GE(LineasAsig[i].IdProfe, 0);
        EXPECT_GE(LineasAsig[i].IdAula, 0);
    }
    EXPECT_EQ(HayErrores, 0);

    // Saved under a name through Archivos > Salvar datos, opened again: the same data.
    const std::string ruta = carpeta / "tecleada.dat";
    ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v, ruta));
}

} // namespace

namespace {

// A school typed by keys as a typist does: cells filled one after the other with Tab, every line
// left by Down (or Up) while the editor of its last cell is still open, the weightings typed in
// their spin boxes and left by Down and Up; saved, read back, and exactly what was typed is there.
TEST_F(EscuelaTecleada, DejandoLasLineasConAbajoDesdeElEditorNadaSePierde)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);

    // Names: abbreviation, long abbreviation, name, weighting (its spin box), then Down from the
    // open box to the next line. The last one is left by Up, and the line above takes another
    // weighting, left by Down.
    struct Nombre {
        const char *abrev, *abrev8, *nombre, *pond;
    };
    const Nombre nombres[] = {{"MAT", "MATES", "Matematicas", "4"}, {"LEN", "LENGUA", "Lengua", "3"},
                              {"ING", "INGLES", "Ingles", "2"}};
    RejillaDatos *gn = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(gn, 0, Columna(gn, "ABREV"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i].abrev);
        ASSERT_EQ(gn->currentIndex().row(), i);
        ASSERT_EQ(gn->currentIndex().column(), Columna(gn, "ABREV"));
        for (const char *texto : {nombres[i].abrev, nombres[i].abrev8, nombres[i].nombre}) {
            ASSERT_TRUE(Teclear(QString::fromLatin1(texto)));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        ASSERT_EQ(gn->currentIndex().column(), Columna(gn, "POND"));
        ASSERT_TRUE(Teclear(QString::fromLatin1(nombres[i].pond)));
        ASSERT_NE(FocoEn<QSpinBox>(), nullptr) << "the weighting opened no spin box";
        if (i < 2) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
            ASSERT_EQ(gn->model()->rowCount(), i + 2) << "Down opened no new line";
            ASSERT_TRUE(Tecla(Qt::Key_Home));
            ASSERT_TRUE(TabHasta(gn, "ABREV"));
        }
    }
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    ASSERT_EQ(gn->currentIndex().row(), 1);
    ASSERT_TRUE(Teclear(QStringLiteral("5")));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_EQ(gn->currentIndex().row(), 2);
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    ASSERT_EQ(NumNomAsig, 3);

    TeclearRecursos(m);

    // Session lines: each cell typed and left by Tab, the split typed in "Sesiones" and the line
    // left by Down from its open editor, which opens the next line; the last is left by Up.
    struct Linea {
        const char *asig, *grup, *prof, *aula, *horas, *sesi;
    };
    const Linea lineas[] = {{"MAT", "1A", "P1", "A1", "4", "211"}, {"MAT", "1B", "P1", "A2", "4", "22"},
                            {"LEN", "1A", "P2", "A1", "3", "111"}, {"ING", "1B", "P2", "A2", "2", "11"}};
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_GE(g->model()->rowCount(), 1);
    ClicCelda(g, 0, Columna(g, "ASIG"));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Linea &l = lineas[i];
        ASSERT_EQ(g->currentIndex().row(), i);
        ASSERT_EQ(g->currentIndex().column(), Columna(g, "ASIG"));
        for (const char *texto : {l.asig, l.grup, l.prof, l.aula}) {
            ASSERT_TRUE(Teclear(QString::fromLatin1(texto)));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        ASSERT_TRUE(TabHasta(g, "NHORAS"));
        ASSERT_TRUE(Teclear(QString::fromLatin1(l.horas)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_EQ(g->currentIndex().column(), Columna(g, "SESI"));
        ASSERT_TRUE(Teclear(QString::fromLatin1(l.sesi)));
        ASSERT_NE(g->EditorAbierto(), nullptr);
        if (i < 3) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
            ASSERT_EQ(g->model()->rowCount(), i + 2) << "Down opened no new line";
            ASSERT_TRUE(Tecla(Qt::Key_Home));
            ASSERT_TRUE(TabHasta(g, "ASIG"));
        }
    }
    // Up goes to the line above (MAT, 1B); each line left has taken its place in the page's
    // order by subject, the last one too.
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    const auto asignaturas = [g] {
        QStringList a;
        for (int f = 0; f < g->model()->rowCount(); ++f) a << TextoCelda(g, f, Columna(g, "ASIG")).trimmed();
        return a.join(QLatin1Char(' '));
    };
    EXPECT_TRUE(EsperarQue([&] { return asignaturas() == QLatin1String("ING LEN MAT MAT"); })) << asignaturas().toStdString();
    ASSERT_EQ(g->currentIndex().row(), 3);
    EXPECT_EQ(TextoCelda(g, 3, Columna(g, "GRUP")).trimmed(), QLatin1String("1B"));
    EXPECT_EQ(g->Tabla()->FieldByName("GRUP")->AsString(), "1B");
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));

    ASSERT_EQ(NumNomAsig, 3);
    const char *pesos[] = {"4", "5", "2"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV, nombres[i].abrev);
        EXPECT_STREQ(NomAsigs[i].ABREV8, nombres[i].abrev8);
        EXPECT_STREQ(NomAsigs[i].NOMBRE, nombres[i].nombre);
        EXPECT_EQ(std::to_string(int(NomAsigs[i].POND)), pesos[i]);
    }
    ASSERT_EQ(NumLineasAsig, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(LineasAsig[i].ASIG, lineas[i].asig);
        EXPECT_STREQ(LineasAsig[i].GRUP, lineas[i].grup);
        EXPECT_STREQ(LineasAsig[i].PROF, lineas[i].prof);
        EXPECT_STREQ(LineasAsig[i].AULA, lineas[i].aula);
        EXPECT_STREQ(LineasAsig[i].NHORAS, lineas[i].horas);
        EXPECT_STREQ(LineasAsig[i].SESI, lineas[i].sesi);
    }
    EXPECT_EQ(HayErrores, 0);

    const std::string ruta = carpeta / "tecleada.dat";
    ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v, ruta));
    ASSERT_EQ(NumLineasAsig, 4);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(LineasAsig[i].SESI, lineas[i].sesi) << i;
}

} // namespace

namespace {

// Archivos > Salvar datos chosen while a name is still being typed in its cell: the save holds it.
TEST_F(EscuelaTecleada, SalvarDesdeElMenuConUnaCeldaAbiertaGuardaLoTecleado)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);
    RejillaDatos *gn = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(gn, 0, Columna(gn, "ABREV"));
    for (const char *texto : {"MAT", "MATES"}) {
        ASSERT_TRUE(Teclear(QString::fromLatin1(texto)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }
    ASSERT_TRUE(Teclear(QStringLiteral("Matematicas")));
    ASSERT_NE(gn->EditorAbierto(), nullptr);

    const std::string ruta = carpeta / "abierta.dat";
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MSalvarDatos")));
    ASSERT_EQ(RutaDatos, ruta);
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MAbrirDatos")));
    ASSERT_EQ(NumNomAsig, 1);
    EXPECT_STREQ(NomAsigs[0].ABREV, "MAT");
    EXPECT_STREQ(NomAsigs[0].ABREV8, "MATES");
    EXPECT_STREQ(NomAsigs[0].NOMBRE, "Matematicas");
}

} // namespace

namespace {

// Insert pressed on the teachers page of a new data set, just after the names page was left by a
// click on the teachers' tab: the line goes to the teacher shown, and with no teacher there it
// would belong to nobody, so nothing is added. Above all no blank subject name comes into the
// names page (it failed the next generation's checks with "Sin abreviatura").
class InsertarEnProfesores : public EscuelaTecleada, public ::testing::WithParamInterface<bool> {};

TEST_P(InsertarEnProfesores, AnadeUnaLineaDelProfesorYNingunNombre)
{
    const bool conProfesor = GetParam();
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);
    if (conProfesor) {
        ClicPestana(m->PaginaDe(PaginaDatos::Profes));
        Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
        EnFicha(Componente<EdicionCampoMascara>(*m, "wwDBEditAbrevProf"), QStringLiteral("P1"));
        ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    }
    RejillaDatos *gn = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(gn, 0, Columna(gn, "ABREV"));
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    ASSERT_EQ(NumProfes, conProfesor ? 1 : 0);
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    RejillaDatos *lineas = Componente<RejillaDatos>(*m, "DBGridAsigProf");
    // One Insert, one line: never a copy of it in the sessions table.
    const int esperadas = conProfesor ? 1 : 0;
    EXPECT_EQ(lineas->model()->rowCount(), esperadas);
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    EXPECT_EQ(gn->model()->rowCount(), 1);
    EXPECT_EQ(NumNomAsig, 1);
    EXPECT_EQ(NumLineasAsig, esperadas);
    for (int i = 0; i < NumLineasAsig; ++i) EXPECT_STREQ(LineasAsig[i].PROF, "P1") << i;
    // (With no line the sessions grid shows a row to type in: counted only with the teacher's.)
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    if (conProfesor) {
        EXPECT_EQ(Componente<RejillaDatos>(*m, "DBGridAsig")->model()->rowCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EscuelaTecleada, InsertarEnProfesores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "ConProfesor" : "SinProfesores"; });

// Insert pressed in the lines grid of a teacher's, group's or room's page, after a click into
// that grid: exactly one line is added, to the record shown, and the sessions page shows exactly
// that one line.
struct PaginaConLineas {
    const char *nombre;
    PaginaDatos pagina;
    const char *navegador;
    const char *abreviatura;
    const char *rejilla;
    const char *valor;   // the record's abbreviation, as typed
    char (TLineaAsig::*campo)[5];   // the lines' field naming the record
};

class InsertarEnLineasDeRegistro : public EscuelaTecleada, public ::testing::WithParamInterface<PaginaConLineas> {};

TEST_P(InsertarEnLineasDeRegistro, AnadeExactamenteUnaLinea)
{
    const PaginaConLineas &c = GetParam();
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    Clic(Componente<NavegadorDatos>(*m, c.navegador)->BotonDe(NavegadorDatos::Insertar));
    EnFicha(Componente<EdicionCampoMascara>(*m, c.abreviatura), QString::fromLatin1(c.valor));
    RejillaDatos *lineas = Componente<RejillaDatos>(*m, c.rejilla);
    ASSERT_EQ(lineas->model()->rowCount(), 0);
    Clic(lineas->viewport());
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(lineas->model()->rowCount(), 1);
    // The line is typed into (its hours), then left by Tab as a typist does.
    if (lineas->model()->rowCount() == 1) {
        ClicCelda(lineas, 0, Columna(lineas, "NHORAS"));
        ASSERT_TRUE(Teclear(QStringLiteral("3")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }
    EXPECT_EQ(lineas->model()->rowCount(), 1);
    ASSERT_EQ(NumLineasAsig, 1);
    EXPECT_STREQ(LineasAsig[0].*c.campo, c.valor);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *sesiones = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_EQ(sesiones->model()->rowCount(), 1);
    EXPECT_EQ(TextoCelda(sesiones, 0, Columna(sesiones, "NHORAS")), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(
    EscuelaTecleada, InsertarEnLineasDeRegistro,
    ::testing::Values(
        PaginaConLineas{"Profesores", PaginaDatos::Profes, "wwDBNavigator1", "wwDBEditAbrevProf", "DBGridAsigProf", "P1",
                        &TLineaAsig::PROF},
        PaginaConLineas{"Grupos", PaginaDatos::Grupos, "wwDBNavigator2", "wwDBEditAbrevGrup", "DBGridAsigGrup", "1A",
                        &TLineaAsig::GRUP},
        PaginaConLineas{"Aulas", PaginaDatos::Aulas, "wwDBNavigator3", "wwDBEditAbrevAula", "DBGridAsigAula", "A1",
                        &TLineaAsig::AULA}),
    [](const ::testing::TestParamInfo<PaginaConLineas> &i) { return std::string(i.param.nombre); });

} // namespace

namespace {

// The pages changed by keys alone, from a grid whose cell editor is still open: Ctrl+Tab takes
// the next page and Ctrl+Shift+Tab the one before, the name being typed is kept, and the keys
// go on into the page shown.
TEST_F(EscuelaTecleada, CtrlTabCambiaDePaginaDesdeUnaCeldaAbierta)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);
    RejillaDatos *gn = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(gn, 0, Columna(gn, "ABREV"));
    ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(Teclear(QStringLiteral("Matematicas")));
    ASSERT_NE(gn->EditorAbierto(), nullptr);

    ASSERT_TRUE(Tecla(Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_EQ(m->Pagina(), PaginaDatos::Profes);
    ASSERT_EQ(NumNomAsig, 1);
    EXPECT_STREQ(NomAsigs[0].NOMBRE, "Matematicas");

    ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(m->Pagina(), PaginaDatos::NomAsg);
    EXPECT_TRUE(gn->hasFocus());
    EXPECT_EQ(TextoCelda(gn, 0, Columna(gn, "NOMBRE")), QStringLiteral("Matematicas"));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    EXPECT_EQ(gn->model()->rowCount(), 2) << "the keys did not reach the names grid";
}

} // namespace

namespace {

// A new school typed by keys alone from "Datos nuevos", into pages that hold nothing yet: no
// click after the menu and the parameters' OK. The pages are changed by Ctrl+Tab, the fields and
// cells reached by Tab and Shift+Tab, the lines opened by Down; each record page gets its first
// record from the first field typed, and the next ones from the navigator's insert button,
// reached by Shift+Tab and pressed by Space. Saved, opened again, and exactly what was typed is
// there.
class EscuelaSoloTeclas : public EscuelaTecleada {
protected:
    // Tab (or Shift+Tab) until `destino` holds the keyboard, as a user Tabs watching the screen.
    static bool TabHastaFoco(QWidget *destino, bool atras = false)
    {
        for (int i = 0; i < 30 && !destino->hasFocus(); ++i)
            if (!Tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier)) return false;
        return destino->hasFocus();
    }
    // Ctrl+Tab until page `p` shows.
    static bool CtrlTabHasta(TMarcoDatos &m, PaginaDatos p)
    {
        for (int i = 0; i < 12 && m.Pagina() != p; ++i)
            if (!Tecla(Qt::Key_Tab, Qt::ControlModifier)) return false;
        return m.Pagina() == p;
    }
    // The record page's fields typed in turn, from its abbreviation, each left by Tab: into the
    // record shown (the first of an empty page), or with `nueva` into a new one, inserted by
    // Space on the navigator's insert button, which gives the focus to the record's number.
    static void Ficha(TMarcoDatos &m, const char *navegador, const char *numero, const char *abreviatura, bool nueva,
                      std::initializer_list<const char *> textos)
    {
        auto *abrev = Componente<EdicionCampoMascara>(m, abreviatura);
        if (nueva) {
            QToolButton *insertar = Componente<NavegadorDatos>(m, navegador)->BotonDe(NavegadorDatos::Insertar);
            ASSERT_TRUE(TabHastaFoco(insertar, true)) << "Shift+Tab never reached the insert button of " << navegador;
            ASSERT_TRUE(Tecla(Qt::Key_Space));
            ASSERT_TRUE(EsperarQue([&] { return Componente<QWidget>(m, numero)->hasFocus(); }))
                << "the new record's number does not hold the keyboard";
            ASSERT_TRUE(TabHastaFoco(abrev)) << "Tab never reached " << abreviatura;
        } else {
            // The page came in by Ctrl+Tab with no record: the keys are already in its abbreviation.
            ASSERT_TRUE(EsperarQue([&] { return abrev->hasFocus(); })) << abreviatura << " does not hold the keyboard";
        }
        for (const char *t : textos) {
            ASSERT_TRUE(Teclear(QString::fromLatin1(t)));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
    }
};

TEST_F(EscuelaSoloTeclas, SeGuardaYSeLeeIgual)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);

    // Names: the keys go to the names grid; each line's abbreviation reached by Home and Tab,
    // Down from the last cell typed opens the next line.
    const char *nombres[][2] = {{"MAT", "Matematicas"}, {"LEN", "Lengua"}, {"ING", "Ingles"}, {"HIS", "Historia"},
                                {"GEO", "Geografia"},   {"FIS", "Fisica"}, {"QUI", "Quimica"}, {"BIO", "Biologia"}};
    RejillaDatos *gn = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_TRUE(EsperarQue([&] { return gn->hasFocus() || gn->isAncestorOf(Foco()); }));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(nombres[i][0]);
        ASSERT_TRUE(Tecla(Qt::Key_Home));
        ASSERT_TRUE(TabHasta(gn, "ABREV"));
        ASSERT_EQ(gn->currentIndex().row(), i);
        ASSERT_TRUE(Teclear(QString::fromLatin1(nombres[i][0])));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        ASSERT_TRUE(TabHasta(gn, "NOMBRE"));
        ASSERT_TRUE(Teclear(QString::fromLatin1(nombres[i][1])));
        if (i < 7) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
        }
    }
    ASSERT_TRUE(Tecla(Qt::Key_Tab));

    // Three teachers, two groups and two rooms, each page's first typed into the empty page.
    const char *profes[][2] = {{"GAR", "Garcia Lopez"}, {"PER", "Perez Ruiz"}, {"SAN", "Sanz Gil"}};
    const char *grupos[][5] = {{"1A", "M", "ESO", "1", "A"}, {"1B", "T", "ESO", "1", "B"}};
    const char *aulas[][2] = {{"A1", "Aula uno"}, {"A2", "Aula dos"}};
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Profes));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(profes[i][0]);
        ASSERT_NO_FATAL_FAILURE(Ficha(*m, "wwDBNavigator1", "wwDBEditNumProf", "wwDBEditAbrevProf", i > 0,
                                      {profes[i][0], profes[i][1]}));
    }
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Grupos));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(grupos[i][0]);
        const char *const *g = grupos[i];
        ASSERT_NO_FATAL_FAILURE(Ficha(*m, "wwDBNavigator2", "wwDBEditNumGrup", "wwDBEditAbrevGrup", i > 0,
                                      {g[0], g[1], g[2], g[3], g[4]}));
    }
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Aulas));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(aulas[i][0]);
        ASSERT_NO_FATAL_FAILURE(Ficha(*m, "wwDBNavigator3", "wwDBEditNumAula", "wwDBEditAbrevAula", i > 0,
                                      {aulas[i][0], aulas[i][1]}));
    }

    // Eight lines: subject, group, teacher and room typed and left by Tab, then the hours; Down
    // opens the next line, Home and Tab go back to its subject.
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(TabHastaFoco(g));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tecla(Qt::Key_Home));
        ASSERT_TRUE(TabHasta(g, "ASIG"));
        ASSERT_EQ(g->currentIndex().row(), i);
        for (const char *texto : {nombres[i][0], grupos[i % 2][0], profes[i % 3][0], aulas[i / 4][0]}) {
            ASSERT_TRUE(Teclear(QString::fromLatin1(texto)));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        ASSERT_TRUE(TabHasta(g, "NHORAS"));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        if (i < 7) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
            ASSERT_EQ(g->model()->rowCount(), i + 2) << "Down opened no new line";
        }
    }
    ASSERT_TRUE(Tecla(Qt::Key_Up));
    EXPECT_FALSE(mensajes.Pregunto("no es un")) << "something typed went into a number";

    const std::string ruta = carpeta / "teclas.dat";
    ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v, ruta));
    ASSERT_EQ(NumNomAsig, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(NomAsigs[i].ABREV, nombres[i][0]) << i;
        EXPECT_STREQ(NomAsigs[i].NOMBRE, nombres[i][1]) << i;
    }
    ASSERT_EQ(NumProfes, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(Profes[i].ABREV, profes[i][0]) << i;
        EXPECT_STREQ(Profes[i].NOMBRE, profes[i][1]) << i;
    }
    ASSERT_EQ(NumGrupos, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(grupos[i][0]);
        EXPECT_STREQ(Grupos[i].ABREV, grupos[i][0]);
        EXPECT_STREQ(Grupos[i].TURNO, grupos[i][1]);
        EXPECT_STREQ(Grupos[i].NIVEL, grupos[i][2]);
        EXPECT_STREQ(Grupos[i].CURSO, grupos[i][3]);
        EXPECT_STREQ(Grupos[i].GRUPO, grupos[i][4]);
    }
    ASSERT_EQ(NumAulas, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(Aulas[i].ABREV, aulas[i][0]) << i;
        EXPECT_STREQ(Aulas[i].NOMBRE, aulas[i][1]) << i;
    }
    ASSERT_EQ(NumLineasAsig, 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(LineasAsig[i].ASIG, nombres[i][0]);
        EXPECT_STREQ(LineasAsig[i].GRUP, grupos[i % 2][0]);
        EXPECT_STREQ(LineasAsig[i].PROF, profes[i % 3][0]);
        EXPECT_STREQ(LineasAsig[i].AULA, aulas[i / 4][0]);
        EXPECT_STREQ(LineasAsig[i].NHORAS, "2");
    }
}

} // namespace

namespace {

// A slip while typing the first room of a new school: Shift+Tab once too often lands on the
// navigator's delete button and the next words typed press it. Space there asks "\xBFBorrar
// registro actual?"; the keys typed on (here "la " of "de la ") answer it, and the room is kept.
TEST_F(EscuelaSoloTeclas, UnEspacioTecleadoNoBorraElAula)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = EmpezarDatosNuevos(v);
    ASSERT_NE(m, nullptr);
    MensajesEnPantalla enPantalla(&v);
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Aulas));
    ASSERT_NO_FATAL_FAILURE(Ficha(*m, "wwDBNavigator3", "wwDBEditNumAula", "wwDBEditAbrevAula", false, {"A1", "Aula uno"}));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ShiftModifier));

    QString pregunta;
    GuionDialogos sigueTecleando({[&](QWidget *w) {
        pregunta = static_cast<QMessageBox *>(w)->text();
        ASSERT_TRUE(Teclear(QStringLiteral("la ")));
    }});
    ASSERT_TRUE(Teclear(QStringLiteral("de ")));
    ASSERT_TRUE(EsperarQue([&] { return sigueTecleando.Terminado() && !QApplication::activeModalWidget(); }, 5000))
        << "the question did not come, or it stayed open";
    EXPECT_EQ(pregunta, QString::fromUtf8("\xC2\xBF" "Borrar registro actual?"));

    EXPECT_EQ(DataMod->TablaAula.RecordCount(), 1) << "the page lost the room";
    ASSERT_TRUE(CtrlTabHasta(*m, PaginaDatos::Asig));
    TTabla enDisco;
    enDisco.SetDatabaseName(DataMod->TablaAula.DatabaseName());
    enDisco.SetTableName("aula.DBF");
    enDisco.Open();
    EXPECT_EQ(enDisco.RecordCount(), 1) << "aula.DBF lost the room";
    ASSERT_EQ(NumAulas, 1);
    EXPECT_STREQ(Aulas[0].ABREV, "A1");
    EXPECT_STREQ(Aulas[0].NOMBRE, "Aula uno");
}

} // namespace
