// "Añadir profesores (desde plantilla)" on the teachers page of a small school, on a real display:
// a block of teachers added with no department takes the "-" every teacher without one has,
// which is what is saved and read back; cancelled, the dialog leaves the page on the teacher it
// showed, with that teacher's lines. The only teacher or room of a school, its name typed away,
// stays through that dialog and the rooms' one, whatever their answer, with nothing asked.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/escuela.h"
#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace {

using namespace usuario;

class AnadirProfesores : public ProgramaEnPantalla {
protected:
    // The small school of escuela.h with its frames, on the teachers page; `retocar` changes the
    // school before the frames show it.
    TMarcoDatos *AbrirEnProfesores(const std::function<void()> &retocar = {})
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        // The school's teachers have a department of their own.
        for (int i = 0; i < NumProfes; ++i) std::strcpy(Profes[i].DEPART, "LETRAS");
        if (retocar) retocar();
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        Asentar();
        TMarcoDatos *m = MarcoDatosActual();
        if (m) ClicPestana(m->PaginaDe(PaginaDatos::Profes));
        return m;
    }

    // Clicks "Añadir profesores (desde plantilla)"; `paso` answers the dialog.
    static ::testing::AssertionResult Anadir(TMarcoDatos &m, std::function<void(QWidget *)> paso)
    {
        GuionDialogos guion({std::move(paso)});
        Clic(Componente<QPushButton>(m, "BAnadirProfes"));
        if (!EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionFailure() << "the dialog did not come or did not close";
        return Asentada(&m);
    }

    static QString AbreviaturaMostrada(TMarcoDatos &m)
    {
        return Componente<EdicionCampoMascara>(m, "wwDBEditAbrevProf")->text().trimmed();
    }
};

} // namespace

TEST_F(AnadirProfesores, SinDepartamentoTomanElGuion)
{
    TMarcoDatos *m = AbrirEnProfesores();
    ASSERT_NE(m, nullptr);
    const int antes = NumProfes;
    std::set<std::string> habia;
    for (int i = 0; i < NumProfes; ++i) habia.insert(Profes[i].ABREV);
    ASSERT_TRUE(Anadir(*m, [](QWidget *d) {
        // The department's text emptied by keys, two teachers in the block.
        auto *depart = Componente<QComboBox>(*d, "wwDBLookupDepartProf");
        Clic(depart->lineEdit());
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Tecla(Qt::Key_Backspace));
        ASSERT_TRUE(depart->currentText().isEmpty());
        Clic(Componente<QSpinBox>(*d, "EdNumProf"));
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        Clic(Componente<QPushButton>(*d, "BAnadirBloque"));
        Clic(Componente<QPushButton>(*d, "BOK"));
    }));
    ASSERT_EQ(NumProfes, antes + 2);
    // The last teacher, one of the block, shows the department it was given.
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Ultimo));
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_FALSE(habia.count(ACp1252(AbreviaturaMostrada(*m))));
    EXPECT_EQ(Componente<EdicionCampoMascara>(*m, "wwDBEditDepartProf")->text().trimmed().toStdString(), "-");
    // The departments page opens on a department with a name.
    ClicPestana(m->PaginaDe(PaginaDatos::Depart));
    EXPECT_EQ(Componente<QLabel>(*m, "LDepartDepart2")->text().trimmed().toStdString(), "-");

    const std::string ruta = carpeta / "bloque.dat";
    TMainForm &v = *ventana;
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MSalvarDatosComo")));
    ASSERT_EQ(RutaDatos, ruta);
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MAbrirDatos")));
    Asentar();
    ASSERT_EQ(NumProfes, antes + 2);
    int nuevos = 0;
    for (int i = 0; i < NumProfes; ++i) {
        if (habia.count(Profes[i].ABREV)) continue;
        SCOPED_TRACE(Profes[i].ABREV);
        ++nuevos;
        EXPECT_STREQ(Profes[i].DEPART, "-");
    }
    EXPECT_EQ(nuevos, 2);
}

TEST_F(AnadirProfesores, CancelarDejaElProfesorQueSeMostraba)
{
    TMarcoDatos *m = AbrirEnProfesores();
    ASSERT_NE(m, nullptr);
    const QString primero = AbreviaturaMostrada(*m);
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigator1")->BotonDe(NavegadorDatos::Siguiente));
    EXPECT_TRUE(EsperarLoEncolado());
    const QString mostrado = AbreviaturaMostrada(*m);
    ASSERT_NE(mostrado, primero);

    ASSERT_TRUE(Anadir(*m, [](QWidget *d) { Clic(Componente<QPushButton>(*d, "BCancelar")); }));
    EXPECT_EQ(AbreviaturaMostrada(*m).toStdString(), mostrado.toStdString());
    RejillaDatos *lineas = Componente<RejillaDatos>(*m, "DBGridAsigProf");
    ASSERT_GT(lineas->model()->rowCount(), 0);
    for (int f = 0; f < lineas->model()->rowCount(); ++f)
        EXPECT_EQ(TextoCelda(lineas, f, Columna(lineas, "PROF")).toStdString(), mostrado.toStdString()) << "row " << f;
}

namespace {

// The only teacher or room of a school, its name emptied by keys on its page, and the page's
// "Añadir … (desde plantilla)" dialog answered: the record stays, lines and all, and the button
// that adds asks nothing about taking it away.
struct UnicoSinNombre {
    const char *nombre;
    PaginaDatos pagina;
    const char *edicionNombre, *boton;
    bool enUso;            // a line names it
    const char *respuesta; // the dialog's button clicked
};

void PrintTo(const UnicoSinNombre &c, std::ostream *os) { *os << c.nombre; }

const UnicoSinNombre UnicosSinNombre[] = {
    {"ProfeEnUso_Cancelar", PaginaDatos::Profes, "wwDBEditNombreProf", "BAnadirProfes", true, "BCancelar"},
    {"ProfeEnUso_OK", PaginaDatos::Profes, "wwDBEditNombreProf", "BAnadirProfes", true, "BOK"},
    {"ProfeSinUso_Cancelar", PaginaDatos::Profes, "wwDBEditNombreProf", "BAnadirProfes", false, "BCancelar"},
    {"ProfeSinUso_OK", PaginaDatos::Profes, "wwDBEditNombreProf", "BAnadirProfes", false, "BOK"},
    {"AulaEnUso_Cancelar", PaginaDatos::Aulas, "wwDBEditNomAula", "BAnadirAulas", true, "BCancelar"},
    {"AulaSinUso_Cancelar", PaginaDatos::Aulas, "wwDBEditNomAula", "BAnadirAulas", false, "BCancelar"},
    {"AulaSinUso_OK", PaginaDatos::Aulas, "wwDBEditNomAula", "BAnadirAulas", false, "BOK"},
};

class UnicoRecursoSinNombre : public AnadirProfesores, public ::testing::WithParamInterface<UnicoSinNombre> {};

} // namespace

TEST_P(UnicoRecursoSinNombre, AnadirDesdePlantillaNoLoQuita)
{
    const UnicoSinNombre &c = GetParam();
    TMainForm &v = Arrancar();
    VaciarDatos();
    escuela::NuevaAsignatura("MAT", "Matem\xE1ticas");
    escuela::NuevoGrupo("1A", "ESO", "1", "A");
    escuela::NuevoProfe("ANA", "Ana");
    escuela::NuevaAula("AU1", "Aula uno");
    escuela::NuevaLinea("MAT", "1A", c.enUso ? "ANA" : "", c.enUso ? "AU1" : "", "2", "11");
    v.MostrarMarcoDatos(0);
    Asentar();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    const bool profe = c.pagina == PaginaDatos::Profes;
    TRecurso &r = profe ? Profes[0] : Aulas[0];
    const std::string abrev = r.ABREV;

    // The name typed away, the field left by Tab.
    auto *nombre = Componente<EdicionCampoMascara>(*m, c.edicionNombre);
    ASSERT_TRUE(EsperarQue([nombre] { return Alcanzable(nombre); }));
    Clic(nombre);
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Tecla(Qt::Key_Backspace));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ASSERT_STREQ(r.NOMBRE, "") << "the name was not taken";

    mensajes.preguntas.clear();
    GuionDialogos guion({[&c](QWidget *d) { Clic(Componente<QPushButton>(*d, c.respuesta)); }});
    Clic(Componente<QPushButton>(*m, c.boton));
    ASSERT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
        << "the dialog did not come or did not close";
    Asentar();

    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "asked: " << p.texto;
    EXPECT_EQ(profe ? NumProfes : NumAulas, 1);
    EXPECT_EQ(std::string(r.ABREV), abrev) << "the record went";
    EXPECT_EQ(std::string(profe ? LineasAsig[0].PROF : LineasAsig[0].AULA), c.enUso ? abrev : "")
        << "the line lost it";
    const char *edicionAbrev = profe ? "wwDBEditAbrevProf" : "wwDBEditAbrevAula";
    EXPECT_EQ(Componente<EdicionCampoMascara>(*m, edicionAbrev)->text().trimmed().toStdString(), abrev);
}

INSTANTIATE_TEST_SUITE_P(, UnicoRecursoSinNombre, ::testing::ValuesIn(UnicosSinNombre),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// A teacher or room typed one by one into "Añadir … (desde plantilla)": the row opened by the
// navigator's "+", by Tab on the last cell, Down on the last line or the Insert key, the
// abbreviation and the name typed into their cells, OK clicked. A row typed is a whole record; a
// row left blank is none; a name without an abbreviation is shown to the user and nothing is
// written. The dialog cancelled by Escape or its close box writes nothing.
enum class ViaDeFila { Mas, TabAlFinal, AbajoAlFinal, TeclaInsertar };
enum class Queda { Registro, Nada, Pregunta };
// How the dialog is left: OK, or cancelled by Escape (as often as the grid takes one first) or by
// its close box.
enum class SalidaDeAnadir { OK, Escape, CajaDeCierre };

struct FilaTecleada {
    const char *nombre;
    bool profes;
    ViaDeFila abrir;
    const char *abrev, *nombreTecleado;
    Queda queda;
    const char *nombreGuardado;
    SalidaDeAnadir salida = SalidaDeAnadir::OK;
};

void PrintTo(const FilaTecleada &c, std::ostream *os) { *os << c.nombre; }

const FilaTecleada FilasTecleadas[] = {
    {"Profe_Mas", true, ViaDeFila::Mas, "QQ1", "Quique", Queda::Registro, "Quique"},
    {"Profe_TabAlFinal", true, ViaDeFila::TabAlFinal, "QQ2", "Quino", Queda::Registro, "Quino"},
    {"Aula_Mas", false, ViaDeFila::Mas, "QA1", "Aula Q", Queda::Registro, "Aula Q"},
    {"Aula_TabAlFinal", false, ViaDeFila::TabAlFinal, "QA2", "Aula R", Queda::Registro, "Aula R"},
    {"Profe_SoloAbrev", true, ViaDeFila::TabAlFinal, "QQ3", "", Queda::Registro, "QQ3"},
    {"Aula_SoloAbrev", false, ViaDeFila::Mas, "QA3", "", Queda::Registro, "QA3"},
    {"Profe_Mas_EnBlanco", true, ViaDeFila::Mas, "", "", Queda::Nada, ""},
    {"Profe_TabAlFinal_EnBlanco", true, ViaDeFila::TabAlFinal, "", "", Queda::Nada, ""},
    {"Aula_Mas_EnBlanco", false, ViaDeFila::Mas, "", "", Queda::Nada, ""},
    {"Aula_TabAlFinal_EnBlanco", false, ViaDeFila::TabAlFinal, "", "", Queda::Nada, ""},
    {"Profe_SoloNombre", true, ViaDeFila::Mas, "", "Sin abreviatura", Queda::Pregunta, ""},
    {"Aula_SoloNombre", false, ViaDeFila::TabAlFinal, "", "Sin abreviatura", Queda::Pregunta, ""},
    {"Profe_AbajoAlFinal", true, ViaDeFila::AbajoAlFinal, "QQ4", "Quima", Queda::Registro, "Quima"},
    {"Aula_AbajoAlFinal_EnBlanco", false, ViaDeFila::AbajoAlFinal, "", "", Queda::Nada, ""},
    {"Profe_TeclaInsertar", true, ViaDeFila::TeclaInsertar, "QQ5", "Queta", Queda::Registro, "Queta"},
    {"Aula_TeclaInsertar_EnBlanco", false, ViaDeFila::TeclaInsertar, "", "", Queda::Nada, ""},
    {"Profe_Mas_CajaDeCierre", true, ViaDeFila::Mas, "QQ6", "Quela", Queda::Nada, "", SalidaDeAnadir::CajaDeCierre},
    {"Aula_TabAlFinal_Escape", false, ViaDeFila::TabAlFinal, "QA6", "Aula S", Queda::Nada, "", SalidaDeAnadir::Escape},
};

class TecleadosUnoAUno : public AnadirProfesores, public ::testing::WithParamInterface<FilaTecleada> {
protected:
    // The last column the grid shows.
    static int UltimaColumnaVista(RejillaDatos *g)
    {
        QHeaderView *h = g->horizontalHeader();
        for (int v = h->count() - 1; v >= 0; --v)
            if (!h->isSectionHidden(h->logicalIndex(v))) return h->logicalIndex(v);
        return -1;
    }
};

} // namespace

TEST_P(TecleadosUnoAUno, SonRegistrosEnteros)
{
    const FilaTecleada &c = GetParam();
    TMarcoDatos *m = AbrirEnProfesores();
    ASSERT_NE(m, nullptr);
    // General parameters of their own, that a typed teacher must take.
    MaxHorasProfDia = 4;
    MinHorasProfDia = 1;
    ClicPestana(m->PaginaDe(c.profes ? PaginaDatos::Profes : PaginaDatos::Aulas));
    const int antes = c.profes ? NumProfes : NumAulas;
    mensajes.preguntas.clear();

    bool seguiaAbierto = false;
    GuionDialogos guion({[&](QWidget *d) {
        RejillaDatos *g = Componente<RejillaDatos>(*d, c.profes ? "DBGridProfes" : "DBGridAulas");
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }));
        const int filas = g->model()->rowCount();
        int fila;
        if (c.abrir == ViaDeFila::Mas) {
            Clic(Componente<NavegadorDatos>(*d, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
            ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no row opened";
            fila = g->currentIndex().row();
        } else if (c.abrir == ViaDeFila::TeclaInsertar) {
            ClicCelda(g, filas - 1, Columna(g, "ABREV"));
            ASSERT_TRUE(Tecla(Qt::Key_Insert));
            ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no row opened";
            fila = g->currentIndex().row();
        } else {
            const bool tab = c.abrir == ViaDeFila::TabAlFinal;
            ClicCelda(g, filas - 1, tab ? UltimaColumnaVista(g) : Columna(g, "ABREV"));
            ASSERT_TRUE(Tecla(tab ? Qt::Key_Tab : Qt::Key_Down));
            ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == filas + 1; })) << "no row opened";
            fila = filas;
        }
        if (*c.abrev) {
            ClicCelda(g, fila, Columna(g, "ABREV"));
            ASSERT_TRUE(Teclear(QString::fromLatin1(c.abrev)));
        }
        if (*c.nombreTecleado) {
            ClicCelda(g, fila, Columna(g, "NOMBRE"));
            ASSERT_TRUE(Teclear(QString::fromLatin1(c.nombreTecleado)));
        }
        if (*c.abrev || *c.nombreTecleado) {
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        if (c.salida == SalidaDeAnadir::CajaDeCierre) return void(d->close());
        if (c.salida == SalidaDeAnadir::Escape) {
            QPointer<QWidget> vivo(d);
            for (int i = 0; i < 3 && vivo && vivo->isVisible(); ++i) ASSERT_TRUE(Tecla(Qt::Key_Escape));
            ASSERT_TRUE(!vivo || !vivo->isVisible()) << "Escape did not close the dialog";
            return;
        }
        Clic(Componente<QPushButton>(*d, "BOK"));
        if (c.queda != Queda::Pregunta) return;
        ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); })) << "nothing said";
        seguiaAbierto = Expuesta(d);
        Clic(Componente<QPushButton>(*d, "BCancelar"));
    }});
    Clic(Componente<QPushButton>(*m, c.profes ? "BAnadirProfes" : "BAnadirAulas"));
    ASSERT_TRUE(EsperarQue([&] { return guion.Terminado() && !QApplication::activeModalWidget(); }))
        << "the dialog did not come or did not close";
    Asentar();

    const int ahora = c.profes ? NumProfes : NumAulas;
    TRecurso *recursos = c.profes ? Profes : Aulas;
    for (int i = 0; i < ahora; ++i)
        if (recursos[i].ID != NINGUNO) {
            EXPECT_STRNE(recursos[i].ABREV, "") << "a record without abbreviation, slot " << i;
        }
    if (c.queda != Queda::Registro) {
        EXPECT_EQ(ahora, antes);
        if (c.queda == Queda::Pregunta) {
            EXPECT_TRUE(seguiaAbierto) << "the dialog closed on a row it could not write";
            ASSERT_EQ(mensajes.preguntas.size(), 1u);
            EXPECT_NE(mensajes.preguntas[0].texto.find("no abreviatura"), std::string::npos) << mensajes.preguntas[0].texto;
        } else {
            for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "said: " << p.texto;
        }
        return;
    }
    ASSERT_EQ(ahora, antes + 1);
    const TRecurso *r = nullptr;
    for (int i = 0; i < ahora; ++i)
        if (recursos[i].ID != NINGUNO && std::string(recursos[i].ABREV) == c.abrev) r = &recursos[i];
    ASSERT_NE(r, nullptr) << "no record " << c.abrev;
    EXPECT_EQ(std::string(r->NOMBRE), c.nombreGuardado);
    // What a record made on its own page has.
    if (c.profes) {
        EXPECT_EQ(r->MAXHDIA, 4);
        EXPECT_EQ(r->MINHDIA, 1);
        EXPECT_STREQ(r->DEPART, "-");
    } else {
        EXPECT_EQ(r->MAXALUM, 0);
    }
    const std::string semana(r->Cuadro, r->Cuadro + NumDias * NumHoras * 2);
    EXPECT_EQ(semana, std::string(NumDias * NumHoras * 2, '.'));
}

INSTANTIATE_TEST_SUITE_P(, TecleadosUnoAUno, ::testing::ValuesIn(FilasTecleadas),
                         [](const auto &i) { return std::string(i.param.nombre); });

// A new user's path: a small school whose lines name teachers not entered yet, the teachers then
// typed one by one in "Añadir profesores (desde plantilla)" (abbreviation and name, nothing
// else), and "Todas las sesiones" with the checks made: every session is placed.
TEST_F(AnadirProfesores, ProfesoresTecleadosUnoAUnoDejanColocarTodo)
{
    // The lines keep their teachers' abbreviations; the teachers are not there yet.
    TMarcoDatos *m = AbrirEnProfesores([] {
        for (int i = 0; i < NumProfes; ++i) {
            std::memset(Profes[i].ABREV, 0, sizeof Profes[i].ABREV);
            std::memset(Profes[i].NOMBRE, 0, sizeof Profes[i].NOMBRE);
            Profes[i].ID = NINGUNO;
        }
        NumProfes = 0;
        for (int l = 0; l < NumLineasAsig; ++l)
            if (LineasAsig[l].IdProfe >= 0) LineasAsig[l].IdProfe = NINGUNO;
        for (int j = 0; j < NumAsigProf; ++j)
            for (int &p : AsigProfs[j].IdProfes) p = NINGUNO;
    });
    ASSERT_NE(m, nullptr);

    ASSERT_TRUE(Anadir(*m, [](QWidget *d) {
        RejillaDatos *g = Componente<RejillaDatos>(*d, "DBGridProfes");
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g); }));
        const int abrev = Columna(g, "ABREV"), nombre = Columna(g, "NOMBRE"), ultima = Columna(g, "MINHDIA");
        const char *const profes[][2] = {{"ANA", "Ana Ruiz"}, {"LUIS", "Luis Gil"}, {"EVA", "Eva Sanz"}};
        for (int i = 0; i < 3; ++i) {
            if (i == 0) {
                Clic(Componente<NavegadorDatos>(*d, "wwDBNavigator1")->BotonDe(NavegadorDatos::Insertar));
            } else {
                ClicCelda(g, i - 1, ultima);
                ASSERT_TRUE(Tecla(Qt::Key_Tab));
            }
            ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == i + 1; })) << "no row for teacher " << i;
            ClicCelda(g, i, abrev);
            ASSERT_TRUE(Teclear(QString::fromLatin1(profes[i][0])));
            ClicCelda(g, i, nombre);
            ASSERT_TRUE(Teclear(QString::fromLatin1(profes[i][1])));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        Clic(Componente<QPushButton>(*d, "BOK"));
    }));
    ASSERT_EQ(NumProfes, 3);

    mensajes.preguntas.clear();
    mensajes.Responder(IDYES);   // the checks before the run
    ASSERT_TRUE(GenerarDesdeMenus("MPoner", "MPonerTodas"));
    int sesiones = 0, sinColocar = 0;
    for (int s = 0; s <= UltimaSesion; ++s) {
        if (Sesiones[s].Linea < 0) continue;
        ++sesiones;
        if (Sesiones[s].Inicio < 0) ++sinColocar;
    }
    EXPECT_GT(sesiones, 0);
    EXPECT_EQ(sinColocar, 0) << "of " << sesiones << " sessions";
    for (const auto &p : mensajes.preguntas)
        if (p.texto.find("No se genera") != std::string::npos) ADD_FAILURE() << "refused: " << p.texto;
}
