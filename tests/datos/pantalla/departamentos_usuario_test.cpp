// The departments page typed into on a real display, by keys and clicks only, on the tiny school
// (comun/escuela.h) with two lines of the department "-": after an edit that is stored, the keys
// go on into the cell the user moved to (by Enter, Tab or a click), never into the line number.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"
#include "marco_en_pantalla.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace usuario;

namespace {

std::string Txt(const char *s, size_t n) { return std::string(s, strnlen(s, n)); }

class DepartamentosEnPantalla : public MarcoEnPantalla {
protected:
    // Two lines of the department "-" in the arrays, loaded by the frame when it is made.
    TMarcoDatos &AbrirConLineas()
    {
        TMainForm &v = AbrirConModulo();
        UsarProfIndeterminado = 1;
        escuela::CrearEscuela();
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
        LineasDepartamento({{"MAT", "4"}, {"ING", "3"}});
        v.MostrarMarcoDatos(0);
        EXPECT_TRUE(Mostrar(&v, {1500, 950}));
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        EXPECT_NE(m, nullptr);
        Pestana(*m, "Depart.");
        return *m;
    }
};

} // namespace

// A subject typed into a line and left by Enter, by Tab or by a click on another cell of the
// line: the level (or the course clicked) typed next lands in that cell and is stored, the line
// numbers stay, and no number error comes.
TEST_F(DepartamentosEnPantalla, TrasUnaEdicionGuardadaLoTecleadoVaALaCeldaElegida)
{
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    ASSERT_EQ(g->model()->rowCount(), 2);
    enum class Salida { Enter, Tab, Clic };
    struct Caso {
        const char *nombre;
        Salida salida;
        int id;
        const char *asig, *campo, *valor;
    } casos[] = {{"Enter", Salida::Enter, 0, "LEN", campo::NIVEL, "BACH"},
                 {"Tab", Salida::Tab, 1, "EF", campo::NIVEL, "FP"},
                 {"a click on the course", Salida::Clic, 0, "ING", campo::CURSO, "2"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nAntes = TextoCelda(g, Fila(g, c.id), Col(g, campo::N));
        ClicCelda(g, Fila(g, c.id), Col(g, campo::ASIG));
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.asig)));
        switch (c.salida) {
        case Salida::Enter: ASSERT_TRUE(Tecla(Qt::Key_Return)); break;
        case Salida::Tab: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
        case Salida::Clic: ClicCelda(g, Fila(g, c.id), Col(g, c.campo)); break;
        }
        Dejar(50);
        EXPECT_EQ(Txt(AsigDeparts[c.id].ASIG, 5), c.asig) << "the subject typed was not stored";
        EXPECT_EQ(g->currentIndex().column(), Col(g, c.campo)) << "the grid left the cell the user moved to";
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        Dejar(50);
        const TAsigDepart &a = AsigDeparts[c.id];
        EXPECT_EQ(c.campo == std::string(campo::NIVEL) ? Txt(a.NIVEL, 6) : Txt(a.CURSO, 4), c.valor);
        EXPECT_EQ(TextoCelda(g, Fila(g, c.id), Col(g, c.campo)), QString::fromLatin1(c.valor));
        EXPECT_EQ(TextoCelda(g, Fila(g, c.id), Col(g, campo::N)), nAntes) << "the line number was typed over";
        EXPECT_EQ(Txt(a.ASIG, 5), c.asig);
    }
    EXPECT_EQ(NumAsigDepart, 2);
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
}

// Down on the last line makes a new line, "-" until a subject is typed in it; left so by Escape,
// it is no line of the department: "Exportar hacia DoviraDep" writes only the two lines there
// were.
TEST_F(DepartamentosEnPantalla, UnaLineaNuevaDejadaSinAsignaturaNoSeExporta)
{
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    ASSERT_EQ(g->model()->rowCount(), 2);
    ClicCelda(g, 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 3; })) << "Down on the last line made no line";
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    Dejar(100);
    ASSERT_EQ(g->model()->rowCount(), 3) << "Escape took the new line away";
    EXPECT_EQ(TextoCelda(g, 2, Col(g, campo::ASIG)), QStringLiteral("-"));

    const std::string destino = carpeta / "destino";
    ASSERT_TRUE(std::filesystem::create_directories(destino));
    dialogos.ResponderCarpeta(destino);
    Clic(Componente<QPushButton>(m, "BExportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
    EXPECT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
    TTabla t;
    t.SetDatabaseName(destino);
    t.SetTableName("asigdepart.dbf");
    t.Open();
    std::vector<std::string> exportadas;
    for (t.First(); !t.Eof(); t.Next()) exportadas.push_back(t.FieldByName(campo::ASIG)->AsString());
    EXPECT_EQ(exportadas, (std::vector<std::string>{"ING", "MAT"}));
}
