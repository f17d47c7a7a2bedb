// "Añadir grupo" on a real display: a group that lines use, deleted by the navigator over the
// groups, asks one question that names how many lines go with it. Enter on it (No is its
// default) keeps the group and its lines; "Sí" deletes both, and another group's line stays.
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/usuario.h"

#include "comun/carpeta_datos.h"
#include "intercambio/gui/AnadirGrupo.h"
#include "intercambio/plantillas.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/config.h"
#include "principal/campos.h"

#include <QApplication>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace usuario;

namespace {

class BorrarGrupoEnAnadirGrupo : public PruebaCarpetaDatos, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PruebaCarpetaDatos::SetUp();
        // A template "ESO" with the one course ESO 1 must exist and be current before the dialog
        // opens; CrearPlantilla has to return 1 or the test stops here.
        ASSERT_EQ(CrearPlantilla("ESO"), 1);
        EscribirFila(CarpetaPlantilla("ESO"), "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
        std::strcpy(PlantillaActual, "ESO");
    }
    void TearDown() override
    {
        // Clears the current template's name so the next test starts with none chosen.
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }

    // The rows of the working table `tabla` whose `campo` holds `valor`.
    int Filas(const char *tabla, const char *campo, const std::string &valor)
    {
        // Opens the table anew from the data folder, so the count is of the rows stored, not of
        // those the dialog shows.
        TTabla t;
        t.SetDatabaseName(carpeta_.Ruta());
        t.SetTableName(tabla);
        t.Open();
        int n = 0;
        // Each matching row adds 1 through the bool's conversion to int; the three asig rows with
        // GRUP 1A give 3.
        for (t.First(); !t.Eof(); t.Next()) n += t.FieldByName(campo)->AsString() == valor;
        return n;
    }
};

TEST_P(BorrarGrupoEnAnadirGrupo, UnaPreguntaQueNombraSusLineas)
{
    const bool si = GetParam();
    const std::string datos = carpeta_.Ruta();
    // Two groups, 1A and 1B, share a course; 1A gets three subject lines and 1B one, so deleting
    // 1A must leave 1B's line in place.
    EscribirFila(datos, "grup.DBF", {{"N", "1"}, {"ID", "0"}, {"ABREV", "1A"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}});
    EscribirFila(datos, "grup.DBF", {{"N", "2"}, {"ID", "1"}, {"ABREV", "1B"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "B"}});
    for (int i = 0; i < 3; ++i)
        EscribirFila(datos, "asig.dbf", {{"N", std::to_string(i + 1)}, {"ID", std::to_string(i)}, {"ASIG", "MAT"}, {"GRUP", "1A"}});
    EscribirFila(datos, "asig.dbf", {{"N", "4"}, {"ID", "3"}, {"ASIG", "MAT"}, {"GRUP", "1B"}});

    TFormAnadirGrupo d;
    MensajesEnPantalla enPantalla(&d);
    ASSERT_TRUE(Mostrar(&d));
    auto *grupos = Componente<RejillaDatos>(d, "wwDBGridGrupos");
    // Every cell is searched for 1A, so neither its row nor its column is assumed; fila stays -1
    // when no cell holds it.
    int fila = -1;
    for (int f = 0; f < grupos->model()->rowCount(); ++f)
        for (int c = 0; c < grupos->model()->columnCount(); ++c)
            if (TextoCelda(grupos, f, c) == QStringLiteral("1A")) fila = f;
    ASSERT_GE(fila, 0) << "the groups' list does not show 1A";
    ClicCelda(grupos, fila, 0);

    QStringList preguntas;
    // The first handler answers the deletion question; the second records any later dialog and
    // answers No, so an unexpected second question shows up in the count instead of blocking the
    // test.
    GuionDialogos guion({[&](QWidget *w) {
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             if (!si) {
                                 // Enter takes the question's default button, which must be No for
                                 // the group to stay.
                                 ASSERT_TRUE(Tecla(Qt::Key_Return));
                             } else if (QAbstractButton *b = Boton(w, QStringLiteral("S\u00ED"))) {
                                 Clic(b);
                             } else {   // a question of another kind: noted above, taken as yes
                                 Clic(Boton(w, QStringLiteral("Aceptar")));
                             }
                         },
                         [&](QWidget *w) {   // any question after it: noted and answered No
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             QAbstractButton *no = Boton(w, QStringLiteral("No"));
                             Clic(no ? no : Boton(w, QStringLiteral("Cancelar")));
                         }});
    // The delete button opens the question modally, so the script above has to be in place before
    // this click.
    Clic(Componente<NavegadorDatos>(d, "wwDBNavigator2")->BotonDe(NavegadorDatos::Borrar));
    // Waits until at least one dialog has been handled and none is still modal, which holds after
    // either answer.
    ASSERT_TRUE(EsperarQue([&] { return guion.Hechos() >= 1 && !QApplication::activeModalWidget(); }))
        << "the question did not come, or it stayed open";

    // Exactly one question: a second one fails here, with every text noted printed.
    ASSERT_EQ(preguntas.size(), 1) << preguntas.join(QLatin1Char('\n')).toStdString();
    // The count expected in the text is 3, the lines written for 1A.
    EXPECT_TRUE(preguntas[0].contains(DeCp1252("1A: se borrar\xE1n con el grupo sus 3 l\xEDnea(s) de asignaturas.")))
        << preguntas[0].toStdString();
    // With "Sí", group 1A and its three lines are gone; with Enter, 1 group row and 3 lines
    // remain.
    EXPECT_EQ(Filas("grup.DBF", campo::ABREV, "1A"), si ? 0 : 1);
    EXPECT_EQ(Filas("asig.dbf", campo::GRUP, "1A"), si ? 0 : 3);
    EXPECT_EQ(Filas("asig.dbf", campo::GRUP, "1B"), 1);
}

// Names the two cases "Enter" and "Si" after the parameter.
INSTANTIATE_TEST_SUITE_P(, BorrarGrupoEnAnadirGrupo, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return std::string(i.param ? "Si" : "Enter"); });

} // namespace
