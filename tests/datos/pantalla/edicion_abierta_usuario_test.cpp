// The data frame's grids on a real display with a cell editor still open: Insert pressed there
// posts what was typed before it inserts, so no line is overwritten or lost.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace usuario;

namespace {

class EdicionAbiertaEnPantalla : public MarcoEnPantalla {
protected:
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        const int c = t.FieldByName(campo)->Index();
        for (int f = 0; f < t.RecordCount(); ++f) v.push_back(t.AsStringEnFila(f, c));
        std::sort(v.begin(), v.end());
        return v;
    }
};

} // namespace

// Names page: a name typed over the one of line 2, Insert with its editor open: the line keeps
// the typed name (in the table and in the data set), a new line is inserted, and every other
// name is still there.
TEST_F(EdicionAbiertaEnPantalla, InsertarConUnNombreAbiertoGuardaLaLineaEInserta)
{
    TMarcoDatos &m = Abrir();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
    TTabla &t = *g->Tabla();
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    const int id = std::stoi(t.AsStringEnFila(1, t.FieldByName(campo::ID)->Index()));
    const std::vector<std::string> abrevs = Columna(t, campo::ABREV);

    ClicCelda(g, 1, t.FieldByName(campo::NOMBRE)->Index());
    ASSERT_TRUE(Teclear(QStringLiteral("Nombre tecleado")));
    ASSERT_NE(g->EditorAbierto(), nullptr);
    ASSERT_TRUE(Tecla(Qt::Key_Insert));
    ASSERT_EQ(g->model()->rowCount(), filas + 1) << "no line inserted";
    EXPECT_EQ(g->EditorAbierto(), nullptr);

    const std::vector<std::string> nombres = Columna(t, campo::NOMBRE);
    EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "Nombre tecleado"), 1);
    EXPECT_STREQ(NomAsigs[id].NOMBRE, "Nombre tecleado");
    const std::vector<std::string> despues = Columna(t, campo::ABREV);
    EXPECT_TRUE(std::includes(despues.begin(), despues.end(), abrevs.begin(), abrevs.end()));
}
