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
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cstring>
#include <ostream>
#include <set>
#include <string>

namespace {

using namespace usuario;

class AnadirProfesores : public ProgramaEnPantalla {
protected:
    // The small school of escuela.h with its frames, on the teachers page.
    TMarcoDatos *AbrirEnProfesores()
    {
        TMainForm &v = Arrancar();
        VaciarDatos();
        escuela::CrearEscuela();
        // The school's teachers have a department of their own.
        for (int i = 0; i < NumProfes; ++i) std::strcpy(Profes[i].DEPART, "LETRAS");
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
