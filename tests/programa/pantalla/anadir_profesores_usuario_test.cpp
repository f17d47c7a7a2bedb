// "Añadir profesores (desde plantilla)" on the teachers page of a small school, on a real display:
// a block of teachers added with no department takes the "-" every teacher without one has,
// which is what is saved and read back; cancelled, the dialog leaves the page on the teacher it
// showed, with that teacher's lines.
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
