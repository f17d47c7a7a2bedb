// "Soluciones", "Exportar" on a real display writes the solution the data set holds at that
// moment: right after the data set is opened, and right after a subject line is typed, the
// tables in Export and in the interchange folder hold as many sessions as once the solution
// frame's "Sin colocar" page has been visited.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "motor/modelo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

namespace {

using namespace usuario;
namespace fs = std::filesystem;

class ExportarAlDia : public ProgramaEnPantalla {
protected:
    // "Soluciones", "Exportar", its wizard closed by "Cerrar"; the rows of the two solution
    // tables written, which must agree.
    int Exportar()
    {
        GuionDialogos asistente({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
        EXPECT_TRUE(Elegir("MSoluciones", "MExportar"));
        EXPECT_TRUE(EsperarQue([&] { return asistente.Terminado() && !QApplication::activeModalWidget(); }))
            << "the export wizard did not come or did not close";
        Asentar();
        const int propia = static_cast<int>(::Columna(carpeta / "Export", "Soluc.dbf", "ASIG").size());
        const int intercambio = static_cast<int>(::Columna(carpeta / "DTEMP", "SOLUC.DBF", "ASIG").size());
        EXPECT_EQ(propia, intercambio) << "Export and the interchange folder hold different solutions";
        return propia;
    }

    // "Soluciones", "Exportar" refused: its message said, and no wizard shown.
    void ExportacionRechazada()
    {
        mensajes.preguntas.clear();
        GuionDialogos asistente({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
        EXPECT_TRUE(Elegir("MSoluciones", "MExportar"));
        Asentar();
        EXPECT_TRUE(mensajes.Pregunto("no se ha exportado nada"));
        EXPECT_FALSE(asistente.Terminado()) << "the export wizard came";
    }

    // The rows of subject `asig` among the rows of the interchange solution table.
    int FilasDe(const std::string &asig)
    {
        int n = 0;
        for (const std::string &a : ::Columna(carpeta / "DTEMP", "SOLUC.DBF", "ASIG"))
            n += a.substr(0, a.find_last_not_of(' ') + 1) == asig;
        return n;
    }

    // A subject other than the first line's.
    static std::string OtraAsignatura()
    {
        for (int i = 0; i < NumNomAsig; ++i)
            if (std::string(NomAsigs[i].ABREV) != LineasAsig[0].ASIG) return NomAsigs[i].ABREV;
        return {};
    }

    // A new line of subject `asig` for the first line's group, teacher and room, of `horas` hours
    // split as `sesiones`: typed into the sessions grid after its last line, and left by Up.
    void TeclearLinea(const std::string &asig, const char *horas, const char *sesiones)
    {
        ASSERT_FALSE(asig.empty());
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        ClicPestana(m->PaginaDe(PaginaDatos::Asig));
        ASSERT_EQ(m->Pagina(), PaginaDatos::Asig);
        RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
        const int lineas = g->model()->rowCount();
        ASSERT_EQ(lineas, NumLineasAsig);
        const TLineaAsig primera = LineasAsig[0];
        ClicCelda(g, lineas - 1, Columna(g, "ASIG"));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_EQ(g->model()->rowCount(), lineas + 1) << "no new line";
        ASSERT_EQ(g->currentIndex().row(), lineas);
        for (const auto &[campo, valor] : {std::pair<const char *, std::string>{"ASIG", asig},
                                           {"GRUP", primera.GRUP},
                                           {"PROF", primera.PROF},
                                           {"AULA", primera.AULA},
                                           {"NHORAS", horas},
                                           {"SESI", sesiones}}) {
            SCOPED_TRACE(campo);
            ASSERT_TRUE(TabHasta(g, campo));
            ASSERT_TRUE(Teclear(QString::fromLatin1(valor.c_str())));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
            ASSERT_EQ(TextoCelda(g, lineas, Columna(g, campo)).trimmed(), QString::fromLatin1(valor.c_str()));
        }
        ASSERT_TRUE(Tecla(Qt::Key_Up));
        ASSERT_TRUE(EsperarQue([&] { return NumLineasAsig == lineas + 1; })) << "the typed line was not taken";
    }

    // Tab pressed in the grid until field `campo` is the current cell, on the same line.
    static bool TabHasta(RejillaDatos *r, const char *campo)
    {
        const int fila = r->currentIndex().row();
        for (int i = 0; i < 30 && r->currentIndex().column() != Columna(r, campo); ++i)
            if (!Tecla(Qt::Key_Tab) || r->currentIndex().row() != fila) return false;
        return r->currentIndex().column() == Columna(r, campo);
    }

    // A click on the solution frame's "Sin colocar" tab and on the first row it lists, as a user
    // looks at what is left.
    void VisitarSinColocar()
    {
        auto *m = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
        ASSERT_NE(m, nullptr) << "no solution frame";
        ClicPestana(Componente<QWidget>(*m, "TabSinColocar"));
        auto *r = Componente<RejillaDatos>(*m, "DBGridSinColocar");
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(r) && r->model()->rowCount() > 0; })) << "nothing left to place";
        ClicCelda(r, 0, 0);
        Asentar();
    }
};

} // namespace

TEST_F(ExportarAlDia, ExportaLasSesionesAlAbrirYTrasTeclearUnaLinea)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta.string()));

    const int alAbrir = Exportar();
    VisitarSinColocar();
    const int trasVisita = Exportar();
    ASSERT_GT(trasVisita, 0);
    EXPECT_EQ(alAbrir, trasVisita) << "the export right after opening lacks sessions";

    const std::string asig = OtraAsignatura();
    const int antes = FilasDe(asig);
    ASSERT_NO_FATAL_FAILURE(TeclearLinea(asig, "2", "11"));

    const int trasTeclear = Exportar();
    EXPECT_EQ(FilasDe(asig), antes + 2) << "the typed line's sessions are not exported";
    VisitarSinColocar();
    EXPECT_EQ(trasTeclear, Exportar()) << "the export after a typed line differs from the solution";
    EXPECT_EQ(trasTeclear, trasVisita + 2);
}

// A line whose split does not add up to its hours: the export writes nothing and says why.
TEST_F(ExportarAlDia, ConDatosErroneosNoExportaYLoDice)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta.string()));
    ASSERT_NO_FATAL_FAILURE(TeclearLinea(OtraAsignatura(), "2", "111"));
    ExportacionRechazada();
    EXPECT_FALSE(fs::exists(fs::path(carpeta / "Export") / "Soluc.dbf"));
    EXPECT_FALSE(fs::exists(fs::path(carpeta / "DTEMP") / "SOLUC.DBF"));
}

namespace {

// The bytes of a file, empty when there is none.
std::string BytesExportados(const fs::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct CasoExportarConErrores {
    const char *nombre;
    bool reorganizar;   // "Reorganizar automáticamente" left on (else turned off before the typing)
};

class ExportarConErrores : public ExportarAlDia, public ::testing::WithParamInterface<CasoExportarConErrores> {};

} // namespace

// A line typed with a split that does not add up to its hours after a first export: the second
// export refuses with its message whether the sessions follow the data by themselves or not, and
// the tables the first one wrote stay as they were, byte for byte.
TEST_P(ExportarConErrores, NoExportaNadaYLoDice)
{
    const CasoExportarConErrores &caso = GetParam();
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta.string()));
    ASSERT_GT(Exportar(), 0);
    const fs::path exportadas = carpeta / "Export", intercambio = carpeta / "DTEMP";
    const fs::path tablas[] = {exportadas / "asig.dbf", exportadas / "Soluc.dbf", intercambio / "SOLUC.DBF"};
    std::vector<std::string> antes;
    for (const fs::path &t : tablas) {
        antes.push_back(BytesExportados(t));
        ASSERT_FALSE(antes.back().empty()) << t << " was not written";
    }
    auto *opcion = ventana->Componente<QAction>("MReorganizarAutomat");
    ASSERT_TRUE(opcion->isChecked());
    if (!caso.reorganizar) {
        ASSERT_TRUE(Elegir("MGenerar", "MReorganizarAutomat"));
        ASSERT_FALSE(opcion->isChecked());
        ASSERT_EQ(ReorganizarAutomat, 0);
    }
    ASSERT_NO_FATAL_FAILURE(TeclearLinea(OtraAsignatura(), "2", "111"));
    ExportacionRechazada();
    for (std::size_t i = 0; i < std::size(tablas); ++i)
        EXPECT_TRUE(BytesExportados(tablas[i]) == antes[i]) << tablas[i] << " was written again";
}

INSTANTIATE_TEST_SUITE_P(Opcion, ExportarConErrores,
                         ::testing::Values(CasoExportarConErrores{"ReorganizandoSola", true},
                                           CasoExportarConErrores{"SinReorganizar", false}),
                         [](const auto &i) { return std::string(i.param.nombre); });
