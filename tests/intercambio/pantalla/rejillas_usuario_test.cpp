// The grids of the templates window and of the bulk addition of teachers on a real display,
// used by keys and clicks: Enter on the last column never sends the next typing to line 1, and
// the teachers' grid shows the five columns a user types.
#include "comun/gui/componente.h"
#include "comun/gui/usuario.h"

#include "comun/carpeta_datos.h"
#include "intercambio/gui/AnadirRecursos.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/plantillas.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/config.h"

#include <QHeaderView>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace usuario;

namespace {

class RejillasEnPantalla : public PruebaCarpetaDatos {
protected:
    void TearDown() override
    {
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        PruebaCarpetaDatos::TearDown();
    }
    static int Col(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        for (int f = 0; f < t.RecordCount(); ++f) v.push_back(t.AsStringEnFila(f, t.FieldByName(campo)->Index()));
        return v;
    }
};

using V = std::vector<std::string>;

} // namespace

// Enter on the weighting, the names grid's last column, of the last line (the cell left as it
// is, or edited in its spin box) stays on that line: what is typed next never lands on line 1.
TEST_F(RejillasEnPantalla, EnterEnLaUltimaColumnaDeLaPlantillaNoVuelveALaPrimeraLinea)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    const std::string pl = CarpetaPlantilla("ESO");
    EscribirFila(pl, "NomAsgpl.dbf", {{"N", "1"}, {"ABREV", "MAT"}, {"NOMBRE", "Matematicas"}, {"POND", "2"}});
    EscribirFila(pl, "NomAsgpl.dbf", {{"N", "2"}, {"ABREV", "LEN"}, {"NOMBRE", "Lengua"}, {"POND", "3"}});
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    RejillaDatos *g = Componente<RejillaDatos>(v, "DBGridNomAsgPl");
    TTabla &t = dm_->TablaNomAsgPl;
    ASSERT_EQ(g->model()->rowCount(), 2);
    const QModelIndex pond = g->model()->index(1, Col(g, "POND"));

    ClicCelda(g, 1, Col(g, "POND"));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    EXPECT_EQ(g->currentIndex(), pond);
    ASSERT_TRUE(Teclear(QStringLiteral("5")));   // opens the spin box over the value
    ASSERT_NE(FocoEn<QSpinBox>(), nullptr);
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    EXPECT_EQ(g->currentIndex(), pond);
    ASSERT_TRUE(Teclear(QStringLiteral("4")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ClicCelda(g, 0, Col(g, "NOMBRE"));   // leaving the line posts it

    EXPECT_EQ(Columna(t, "N"), (V{"1", "2"}));
    EXPECT_EQ(Columna(t, "ABREV"), (V{"MAT", "LEN"}));
    EXPECT_EQ(Columna(t, "POND"), (V{"2", "4"}));
}

// A line inserted with Insert in an empty template's names grid (clicked into, as a user does)
// is typed from its abbreviation: the line number stays in its fixed first column, the typing
// lands in "Abrev", and no complaint about a number comes.
TEST_F(RejillasEnPantalla, UnaLineaInsertadaEnLaPlantillaSeTecleaDesdeSuAbreviatura)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    RejillaDatos *g = Componente<RejillaDatos>(v, "DBGridNomAsgPl");
    ASSERT_EQ(g->model()->rowCount(), 0);
    Clic(g->viewport(), QPoint(40, 40));
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(g->model()->rowCount(), 1) << "no line inserted";
    for (const char *texto : {"MAT", "MATEM", "Matematicas"}) {
        ASSERT_TRUE(Teclear(QString::fromLatin1(texto)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
    }
    ClicCelda(g, 0, Col(g, "NOMBRE"));
    EXPECT_FALSE(mensajes_.Pregunto("no es un n")) << mensajes_.preguntas.front().texto;
    EXPECT_EQ(TextoCelda(g, 0, Col(g, "ABREV")).toStdString(), "MAT");
    EXPECT_EQ(TextoCelda(g, 0, Col(g, "ABREV8")).toStdString(), "MATEM");
    EXPECT_EQ(TextoCelda(g, 0, Col(g, "NOMBRE")).toStdString(), "Matematicas");
}

// Insert pressed while a cell of the names grid is being edited posts that edit, then inserts a
// line before it: the line edited keeps its values and what is typed next goes into the new line.
TEST_F(RejillasEnPantalla, InsertarConUnaCeldaAbiertaGuardaLaLineaEInserta)
{
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    const std::string pl = CarpetaPlantilla("ESO");
    EscribirFila(pl, "NomAsgpl.dbf", {{"N", "1"}, {"ABREV", "LEN"}, {"NOMBRE", "Lengua"}, {"POND", "1"}});
    EscribirFila(pl, "NomAsgpl.dbf", {{"N", "2"}, {"ABREV", "MAT"}, {"NOMBRE", "Matematicas"}, {"POND", "2"}});
    std::strcpy(PlantillaActual, "ESO");
    TMarcoPlanti v;
    ASSERT_TRUE(Mostrar(&v, {1000, 600}));
    RejillaDatos *g = Componente<RejillaDatos>(v, "DBGridNomAsgPl");
    TTabla &t = dm_->TablaNomAsgPl;
    ASSERT_EQ(g->model()->rowCount(), 2);

    ClicCelda(g, 1, Col(g, "ABREV8"));
    ASSERT_TRUE(Teclear(QStringLiteral("MATES")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));   // the next cell, "Nombre", opens for editing
    ASSERT_NE(g->EditorAbierto(), nullptr);
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(g->model()->rowCount(), 3) << "no line inserted";
    // The new line starts at its abbreviation, the first column typed on this grid.
    ASSERT_TRUE(Teclear(QStringLiteral("FIS")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(Teclear(QStringLiteral("FISI")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(Teclear(QStringLiteral("Fisica")));
    ASSERT_TRUE(Tecla(Qt::Key_Return));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ClicCelda(g, 0, Col(g, "NOMBRE"));

    // The new line shares MAT's number until the next renumbering: the lines in any order.
    V lineas;
    const V abrev = Columna(t, "ABREV"), abrev8 = Columna(t, "ABREV8"), nombre = Columna(t, "NOMBRE"),
            pond = Columna(t, "POND");
    for (size_t i = 0; i < abrev.size(); ++i) lineas.push_back(abrev[i] + "|" + abrev8[i] + "|" + nombre[i] + "|" + pond[i]);
    std::sort(lineas.begin(), lineas.end());
    EXPECT_EQ(lineas, (V{"FIS|FISI|Fisica|1", "LEN||Lengua|1", "MAT|MATES|Matematicas|2"}));
}

// The bulk addition of teachers shows five columns, none for the slot ID.
TEST_F(RejillasEnPantalla, LaRejillaDeAnadirProfesoresTieneCincoColumnas)
{
    TFormAnadirProfes d;
    ASSERT_TRUE(Mostrar(&d));
    EXPECT_EQ(TitulosVistos(d.DBGridProfes),
              (QStringList{QStringLiteral("Abrev."), QStringLiteral("Nombre"), QStringLiteral("Departamento"),
                           QStringLiteral("Max~Horas D\u00EDa"), QStringLiteral("Min~Horas D\u00EDa")}));
}
