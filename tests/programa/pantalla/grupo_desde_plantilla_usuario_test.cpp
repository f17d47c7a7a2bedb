// "Añadir Grupo (desde plantilla)" over a group that exists, on a real display: the tiny school
// solved and opened from "Archivos", its line MAT 1A given an activity, the dialog opened from
// the groups page, the group's abbreviation typed, its list changed by the dialog's buttons and
// "3 - Crear grupo" clicked. Lines kept in the list come back with every field they had; before
// a line is lost or comes back with less, a question names it and what it loses, No (its default)
// keeps every line.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/escuela.h"
#include "comun/fila_tabla.h"
#include "intercambio/plantillas.h"
#include "motor/conexiones.h"
#include "principal/archivodatos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// The lines of group `grupo`, every field a user types, as text, in the order of their subjects
// (the order the dialog writes them in).
std::vector<std::string> LineasEnteras(const char *grupo)
{
    std::vector<std::string> r;
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.ID == NINGUNO || std::strcmp(l.GRUP, grupo) != 0) continue;
        r.push_back(std::string(l.ASIG) + " prof " + l.PROF + " aula " + l.AULA + " activ " + l.ACTIV + " horas " +
                    l.NHORAS + " sesi " + l.SESI + " ncon " + std::to_string(l.NCON) + " alum " +
                    std::to_string(l.NALUM));
    }
    std::sort(r.begin(), r.end());
    return r;
}

// A change of the group's list in the dialog, the answer to the question, and what must hold.
struct CambioDeLista {
    const char *nombre;
    std::function<void(QWidget &dialogo)> cambiar;
    const char *pregunta;   // what the question must name (cp1252); null: no question
    int respuesta;          // the button pressed (Enter on the question: PreguntasQueQuitan)
    bool reemplazadas;      // the group's lines then differ from before
};

// The row of the group's list showing subject `asig` clicked.
void ElegirAsigEnLista(QWidget &d, const char *asig)
{
    auto *g = d.findChild<RejillaDatos *>(QStringLiteral("DBGridAsigGrup"));
    ASSERT_NE(g, nullptr);
    const int col = g->Tabla()->FieldByName("ASIG")->Index();
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (TextoCelda(g, f, col).trimmed() == QString::fromLatin1(asig)) return ClicCelda(g, f, col);
    FAIL() << "no " << asig << " in the group's list";
}

void PulsarEnDialogo(QWidget &d, const char *boton)
{
    auto *b = d.findChild<QAbstractButton *>(QString::fromLatin1(boton));
    ASSERT_NE(b, nullptr) << boton;
    ASSERT_TRUE(EsperarQue([b] { return Alcanzable(b); })) << boton << " cannot be clicked";
    Clic(b);
}

// MAT moved out to the optional subjects and back: it comes back from the template.
void MatFueraYDentro(QWidget &d)
{
    ASSERT_NO_FATAL_FAILURE(ElegirAsigEnLista(d, "MAT"));
    ASSERT_NO_FATAL_FAILURE(PulsarEnDialogo(d, "SBIzq"));
    auto *opt = d.findChild<QTableWidget *>(QStringLiteral("SGOptativas"));
    const auto fila = opt->findItems(QStringLiteral("MAT"), Qt::MatchExactly);
    ASSERT_FALSE(fila.isEmpty()) << "MAT did not go to the optional subjects";
    ClicCelda(opt, fila.front()->row(), 0);
    ASSERT_NO_FATAL_FAILURE(PulsarEnDialogo(d, "SBDer"));
}

const CambioDeLista CambiosDeLista[] = {
    {"ComoEstaba", [](QWidget &) {}, nullptr, 0, false},
    {"UnaFueraConNo",
     [](QWidget &d) {
         ASSERT_NO_FATAL_FAILURE(ElegirAsigEnLista(d, "MAT"));
         ASSERT_NO_FATAL_FAILURE(PulsarEnDialogo(d, "SBIzq"));
     },
     "MAT 1A: se quita (profesor ANA, aula AU1, actividad LEN", IDNO, false},
    {"TodasFueraConNo", [](QWidget &d) { ASSERT_NO_FATAL_FAILURE(PulsarEnDialogo(d, "SIzqTodo")); },
     "EF 1A: se quita (profesor EVA, aula GIM", IDNO, false},
    {"FueraYDentroConSi", MatFueraYDentro, "MAT 1A: profesor ANA, aula AU1, actividad LEN", IDYES, true},
    {"FueraYDentroConNo", MatFueraYDentro, "MAT 1A: profesor ANA, aula AU1, actividad LEN", IDNO, false},
};

class GrupoDesdePlantillaUsuario : public ProgramaEnPantalla, public ::testing::WithParamInterface<CambioDeLista> {};

void PrintTo(const CambioDeLista &c, std::ostream *os) { *os << c.nombre; }

} // namespace

TEST_P(GrupoDesdePlantillaUsuario, LoQueLasLineasPierdenSePreguntaAntes)
{
    const CambioDeLista &c = GetParam();
    Arrancar();
    escuela::CrearEscuelaColocada();
    std::strcpy(LineasAsig[0].ACTIV, "LEN");   // MAT 1A's activity
    RehacerClaves = 1;
    ASSERT_EQ(AsignaClaves(), 1);
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    // The only template, whose only course is the group's own, with MAT among its subjects.
    ASSERT_EQ(CrearPlantilla("ESO"), 1);
    EscribirFila(CarpetaPlantilla("ESO"), "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    EscribirFila(CarpetaPlantilla("ESO"), "AsigCurPl.DBF",
                 {{"NIVCUR", "ESO1"}, {"ABREV", "MAT"}, {"BLOQUE", "C"}, {"NHORAS", "4"}, {"SESIONES", "1111"}});
    ASSERT_TRUE(AbrirDatos(ruta));
    const std::vector<std::string> antes = LineasEnteras("1A");
    ASSERT_EQ(antes.size(), 4u);

    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Grupos));
    auto *anadir = m->findChild<QPushButton *>(QStringLiteral("BAnadirGrupo"));
    ASSERT_TRUE(EsperarQue([anadir] { return Alcanzable(anadir); }));
    mensajes.preguntas.clear();
    if (c.respuesta) mensajes.Responder(c.respuesta);
    AlAbrirse dialogo([&c](QWidget *w) {
        auto *abrev = w->findChild<QLineEdit *>(QStringLiteral("EdAbrev"));
        ASSERT_NE(abrev, nullptr) << "unexpected dialog " << w->objectName().toStdString();
        Clic(abrev);
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));   // over the abbreviation proposed
        ASSERT_TRUE(Teclear(QStringLiteral("1A")));
        c.cambiar(*w);
        PulsarEnDialogo(*w, "BCrearGrupo");
        ASSERT_TRUE(EsperarLoEncolado());   // the group made and the dialog's lists shown again
        PulsarEnDialogo(*w, "BSalir");
    });
    Clic(anadir);
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    if (c.pregunta) {
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << "no question before the lines were replaced";
        const auto &p = mensajes.preguntas.front();
        EXPECT_NE(p.texto.find(c.pregunta), std::string::npos) << p.texto;
        EXPECT_TRUE(p.flags & MB_DEFBUTTON2) << "the default answer replaces the lines";
    } else {
        EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas.front().texto;
    }
    if (c.reemplazadas) {
        EXPECT_NE(LineasEnteras("1A"), antes) << "Yes replaced nothing";
    } else {
        EXPECT_EQ(LineasEnteras("1A"), antes) << "the group's lines lost what they held";
    }
}

INSTANTIATE_TEST_SUITE_P(, GrupoDesdePlantillaUsuario, ::testing::ValuesIn(CambiosDeLista),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {
class GrupoSinPlantillaUsuario : public ProgramaEnPantalla {};
} // namespace

// With no template made yet, "Añadir grupo" and "3 - Crear grupo" say plainly that there is no
// template and where one is made, with no table named; no group is made.
TEST_F(GrupoSinPlantillaUsuario, DiceQueNoHayPlantillas)
{
    Arrancar();
    escuela::CrearEscuelaColocada();
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    ASSERT_TRUE(ListarPlantillas().empty());
    ASSERT_TRUE(AbrirDatos(ruta));
    const int grupos = NumGrupos;

    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Grupos));
    auto *anadir = m->findChild<QPushButton *>(QStringLiteral("BAnadirGrupo"));
    ASSERT_TRUE(EsperarQue([anadir] { return Alcanzable(anadir); }));
    mensajes.preguntas.clear();
    AlAbrirse dialogo([](QWidget *w) {
        auto *abrev = w->findChild<QLineEdit *>(QStringLiteral("EdAbrev"));
        ASSERT_NE(abrev, nullptr) << "unexpected dialog " << w->objectName().toStdString();
        Clic(abrev);
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(QStringLiteral("3A")));
        PulsarEnDialogo(*w, "BCrearGrupo");
        ASSERT_TRUE(EsperarLoEncolado());
        PulsarEnDialogo(*w, "BSalir");
    });
    Clic(anadir);
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    ASSERT_FALSE(mensajes.preguntas.empty()) << "nothing was said";
    for (const auto &p : mensajes.preguntas) {
        EXPECT_EQ(p.texto.find(".dbf"), std::string::npos) << "a table is named: " << p.texto;
        EXPECT_EQ(p.texto.find("No se puede leer"), std::string::npos) << p.texto;
    }
    EXPECT_TRUE(mensajes.Pregunto("No hay ninguna plantilla")) << mensajes.preguntas.front().texto;
    EXPECT_TRUE(mensajes.Pregunto("Configurar plantillas")) << "where a template is made is not said";
    EXPECT_EQ(NumGrupos, grupos) << "a group was made";
}
