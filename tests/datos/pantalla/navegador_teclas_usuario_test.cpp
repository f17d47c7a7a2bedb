// The record pages' navigators by keys on a real display: a key typed on without reading never
// deletes a record, and a new record is started by one key from the record's fields.
//
// The delete button reached by Shift+Tab and pressed by Space asks its question (for a record
// the lines use, the one question that names what they lose); Space or Enter typed on that
// question keeps the record, as they keep a subject name the lines use on the names page.
// Ctrl+N in any field of the record starts a new one: the keys go on into it, and the record
// typed there is stored beside the others.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "marco_en_pantalla.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QKeySequence>
#include <QMessageBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace usuario;

namespace {

struct PaginaRegistro {
    const char *nombre;
    const char *pestana;
    const char *navegador;
    const char *numero;        // the record's number edit
    const char *abreviatura;   // the record's abbreviation edit
    const char *otroCampo;     // another text field of the record
    char (TRecurso::*otro)[41]; // the array's field it is stored in
    TTabla TDataMod::*tabla;
    TRecurso *(*registros)();
    int *cuantos;
};

void PrintTo(const PaginaRegistro &p, std::ostream *os) { *os << p.nombre; }

const PaginaRegistro Paginas[] = {
    {"Profes", "Profes.", "wwDBNavigator1", "wwDBEditNumProf", "wwDBEditAbrevProf", "wwDBEditNombreProf",
     &TRecurso::NOMBRE, &TDataMod::TablaProf, [] { return Profes; }, &NumProfes},
    {"Grupos", "Grupos", "wwDBNavigator2", "wwDBEditNumGrup", "wwDBEditAbrevGrup", "wwDBEditDescripGrup",
     &TRecurso::DESCRIP, &TDataMod::TablaGrup, [] { return Grupos; }, &NumGrupos},
    {"Aulas", "Aulas", "wwDBNavigator3", "wwDBEditNumAula", "wwDBEditAbrevAula", "wwDBEditNomAula",
     &TRecurso::NOMBRE, &TDataMod::TablaAula, [] { return Aulas; }, &NumAulas},
};

// The records in use in the array, in slot order: abbreviation and the other field.
std::vector<std::string> EnUso(const PaginaRegistro &p)
{
    std::vector<std::string> v;
    for (int i = 0; i < *p.cuantos; ++i)
        if (const TRecurso &r = p.registros()[i]; r.ID != NINGUNO) v.push_back(std::string(r.ABREV) + "|" + (r.*p.otro));
    return v;
}

// A question answered by the button that deletes nothing ("No", else "Cancelar").
void Negar(QWidget *pregunta)
{
    QAbstractButton *b = Boton(pregunta, QStringLiteral("No"));
    if (!b) b = Boton(pregunta, QStringLiteral("Cancelar"));
    ASSERT_NE(b, nullptr) << "the question has no No nor Cancelar";
    Clic(b);
}

// Tab (or Shift+Tab) until `destino` holds the keyboard, as a user Tabs watching the screen.
bool TabHastaFoco(QWidget *destino, bool atras)
{
    for (int i = 0; i < 30 && !destino->hasFocus(); ++i)
        if (!Tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier)) return false;
    return destino->hasFocus();
}

// --- Deleting --------------------------------------------------------------------------------

enum class Respuesta { Espacio, Enter };

const char *NombreRespuesta(Respuesta r) { return r == Respuesta::Espacio ? "Espacio" : "Enter"; }
void PrintTo(Respuesta r, std::ostream *os) { *os << NombreRespuesta(r); }

// Which question the key answers: the delete button's own, for a record no line uses (one added
// last, ZZ), or the one about the lines that use the record (the first one), which comes alone.
enum class Pregunta { Borrar, EnUso };

const char *NombrePregunta(Pregunta p) { return p == Pregunta::Borrar ? "Borrar" : "EnUso"; }
void PrintTo(Pregunta p, std::ostream *os) { *os << NombrePregunta(p); }

class BorradoConTeclas : public MarcoEnPantalla,
                         public ::testing::WithParamInterface<std::tuple<PaginaRegistro, Pregunta, Respuesta>> {};

TEST_P(BorradoConTeclas, UnaTeclaSobreLaPreguntaConservaElRegistro)
{
    const auto &p = std::get<0>(GetParam());
    const auto &pregunta = std::get<1>(GetParam());
    const auto &respuesta = std::get<2>(GetParam());
    TMarcoDatos &m = Abrir(false, [] {
        escuela::NuevoProfe("ZZ", "Sin clases");
        escuela::NuevoGrupo("ZZ", "ESO", "4", "Z");
        escuela::NuevaAula("ZZ", "Sin uso");
    });
    MensajesEnPantalla enPantalla(m.window());
    Pestana(m, p.pestana);
    auto *abrev = Componente<EdicionCampoMascara>(m, p.abreviatura);
    if (pregunta == Pregunta::Borrar) {
        Clic(Componente<NavegadorDatos>(m, p.navegador)->BotonDe(NavegadorDatos::Ultimo));
        ASSERT_EQ(abrev->text(), QStringLiteral("ZZ"));
    }
    const QString mostrado = abrev->text();
    const std::vector<std::string> antes = EnUso(p);
    const int filas = (dm.get()->*p.tabla).RecordCount();

    // The delete button reached from the record's abbreviation by Shift+Tab, pressed by Space.
    Clic(abrev);
    QToolButton *borrar = Componente<NavegadorDatos>(m, p.navegador)->BotonDe(NavegadorDatos::Borrar);
    ASSERT_TRUE(TabHastaFoco(borrar, true)) << "Shift+Tab never reached the delete button";
    QStringList preguntas;
    const auto tecla = [&, respuesta = respuesta](QWidget *w) {
        preguntas << static_cast<QMessageBox *>(w)->text();
        ASSERT_TRUE(Tecla(respuesta == Respuesta::Espacio ? Qt::Key_Space : Qt::Key_Return));
    };
    // A question beyond the one awaited is noted and answered No, so that the test goes on to
    // tell what happened.
    const auto otra = [&](QWidget *w) {
        preguntas << static_cast<QMessageBox *>(w)->text();
        Negar(w);
    };
    GuionDialogos guion({tecla, otra});
    ASSERT_TRUE(Tecla(Qt::Key_Space));
    ASSERT_TRUE(EsperarQue([&] { return guion.Hechos() >= 1 && !QApplication::activeModalWidget(); }, 5000))
        << "the question did not come, or it stayed open";

    ASSERT_EQ(preguntas.size(), 1) << preguntas.join(QLatin1Char('\n')).toStdString();
    if (pregunta == Pregunta::Borrar) {
        EXPECT_EQ(preguntas[0], QString::fromUtf8("\xC2\xBF" "Borrar registro actual?"));
    } else {
        EXPECT_TRUE(preguntas[0].startsWith(QStringLiteral("Hay asignaturas que usan"))) << preguntas[0].toStdString();
    }
    EXPECT_EQ((dm.get()->*p.tabla).RecordCount(), filas) << "the record was deleted";
    EXPECT_EQ(abrev->text(), mostrado);
    Pestana(m, "Asignaturas");
    EXPECT_EQ(EnUso(p), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Paginas, BorradoConTeclas,
    ::testing::Combine(::testing::ValuesIn(Paginas), ::testing::Values(Pregunta::Borrar, Pregunta::EnUso),
                       ::testing::Values(Respuesta::Espacio, Respuesta::Enter)),
    [](const ::testing::TestParamInfo<std::tuple<PaginaRegistro, Pregunta, Respuesta>> &i) {
        return std::string(std::get<0>(i.param).nombre) + "_" + NombrePregunta(std::get<1>(i.param)) + "_" +
               NombreRespuesta(std::get<2>(i.param));
    });

// --- A new record by one key -------------------------------------------------------------------

// The field the key is pressed in.
enum class Desde { Numero, Abreviatura, OtroCampo };

const char *NombreDesde(Desde d)
{
    return d == Desde::Numero ? "Numero" : d == Desde::Abreviatura ? "Abreviatura" : "OtroCampo";
}
void PrintTo(Desde d, std::ostream *os) { *os << NombreDesde(d); }

class RegistroNuevoConTecla : public MarcoEnPantalla,
                              public ::testing::WithParamInterface<std::tuple<PaginaRegistro, Desde>> {};

// The insert button's tip names the key; the key pressed in a field of the record shown starts an
// empty record with the keyboard on its number; Tab, the abbreviation and the other field typed,
// the page left: the new record is stored and the one shown before is as it was.
TEST_P(RegistroNuevoConTecla, EmpiezaUnRegistroDondeSeTeclea)
{
    const auto &p = std::get<0>(GetParam());
    const auto &desde = std::get<1>(GetParam());
    TMarcoDatos &m = Abrir();
    Pestana(m, p.pestana);
    auto *abrev = Componente<EdicionCampoMascara>(m, p.abreviatura);
    auto *otro = Componente<EdicionCampoMascara>(m, p.otroCampo);
    QWidget *numero = Componente<QWidget>(m, p.numero);
    const QString mostrado = abrev->text();
    const std::vector<std::string> antes = EnUso(p);
    const int filas = (dm.get()->*p.tabla).RecordCount();

    QToolButton *insertar = Componente<NavegadorDatos>(m, p.navegador)->BotonDe(NavegadorDatos::Insertar);
    // The key as the menus show theirs, in the user's language ("Control+N" in Spanish).
    const QKeySequence tecla(Qt::CTRL | Qt::Key_N);
    const QString pista = PistaEnPantalla(insertar);
    EXPECT_TRUE(pista.endsWith(QStringLiteral(" (") + tecla.toString(QKeySequence::NativeText) + QLatin1Char(')')))
        << "the insert button's tip: " << pista.toStdString();

    Clic(desde == Desde::Numero ? numero : desde == Desde::Abreviatura ? static_cast<QWidget *>(abrev) : otro);
    ASSERT_TRUE(Tecla(Qt::Key_N, Qt::ControlModifier));
    ASSERT_TRUE(EsperarQue([&] { return numero->isAncestorOf(Foco()) || numero == Foco(); }, 2000))
        << "the keyboard is not on the new record's number";
    EXPECT_EQ((dm.get()->*p.tabla).RecordCount(), filas + 1) << "no record started";
    EXPECT_NE(abrev->text(), mostrado) << "the record shown is not a new one";
    EXPECT_EQ(otro->text(), QString()) << "the record shown is not a new one";
    ASSERT_TRUE(TabHastaFoco(abrev, false));
    ASSERT_TRUE(Teclear(QStringLiteral("NUE")));
    ASSERT_TRUE(TabHastaFoco(otro, false));
    ASSERT_TRUE(Teclear(QStringLiteral("Nuevo")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    Pestana(m, "Asignaturas");

    std::vector<std::string> esperados = antes;
    esperados.emplace_back("NUE|Nuevo");
    EXPECT_EQ(EnUso(p), esperados);
}

INSTANTIATE_TEST_SUITE_P(Paginas, RegistroNuevoConTecla,
                         ::testing::Combine(::testing::ValuesIn(Paginas),
                                            ::testing::Values(Desde::Numero, Desde::Abreviatura, Desde::OtroCampo)),
                         [](const ::testing::TestParamInfo<std::tuple<PaginaRegistro, Desde>> &i) {
                             return std::string(std::get<0>(i.param).nombre) + "_" + NombreDesde(std::get<1>(i.param));
                         });

// --- A subject name in use ------------------------------------------------------------------

// The keys that take a name away: "Suprimir l\xEDnea" (Ctrl+S), and the grid's own line deletion
// (Ctrl+Delete); each asks first, with the one question about the lines that use the name.
struct Supresion {
    const char *nombre;
    QKeyCombination tecla;
    const char *pregunta;
};
const Supresion Supresiones[] = {{"CtrlS", Qt::ControlModifier | Qt::Key_S, "Hay asignaturas que usan"},
                                 {"CtrlSupr", Qt::ControlModifier | Qt::Key_Delete, "Hay asignaturas que usan"}};
void PrintTo(const Supresion &s, std::ostream *os) { *os << s.nombre; }

class SuprimirNombreConTeclas : public MarcoEnPantalla,
                                public ::testing::WithParamInterface<std::tuple<Supresion, Respuesta>> {};

// A key that takes away a subject name the lines use asks first; Space or Enter typed on that
// question keeps the name.
TEST_P(SuprimirNombreConTeclas, UnaTeclaSobreLaPreguntaConservaElNombre)
{
    const auto &supresion = std::get<0>(GetParam());
    const auto &respuesta = std::get<1>(GetParam());
    TMarcoDatos &m = Abrir();
    MensajesEnPantalla enPantalla(m.window());
    Pestana(m, "Nombres de asig");
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
    const int filas = g->model()->rowCount();
    int fila = -1;
    for (int f = 0; f < filas; ++f)
        if (TextoCelda(g, f, Col(g, campo::ABREV)) == QStringLiteral("MAT")) fila = f;
    ASSERT_GE(fila, 0);
    ClicCelda(g, fila, Col(g, campo::NOMBRE));

    QStringList preguntas;
    GuionDialogos guion({[&](QWidget *w) {
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             ASSERT_TRUE(Tecla(respuesta == Respuesta::Espacio ? Qt::Key_Space : Qt::Key_Return));
                         },
                         [&](QWidget *w) {   // any question after it: noted and answered No
                             preguntas << static_cast<QMessageBox *>(w)->text();
                             Negar(w);
                         }});
    ASSERT_TRUE(Tecla(supresion.tecla.key(), supresion.tecla.keyboardModifiers()));
    ASSERT_TRUE(EsperarQue([&] { return guion.Hechos() >= 1 && !QApplication::activeModalWidget(); }, 5000))
        << "the question did not come, or it stayed open";
    ASSERT_EQ(preguntas.size(), 1) << preguntas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(preguntas[0].startsWith(DeCp1252(supresion.pregunta))) << preguntas[0].toStdString();
    EXPECT_EQ(g->model()->rowCount(), filas) << "the name was suppressed";
    int enUso = 0;
    for (int i = 0; i < NumNomAsig; ++i) enUso += NomAsigs[i].ID != NINGUNO && std::string(NomAsigs[i].ABREV) == "MAT";
    EXPECT_EQ(enUso, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, SuprimirNombreConTeclas,
    ::testing::Combine(::testing::ValuesIn(Supresiones), ::testing::Values(Respuesta::Espacio, Respuesta::Enter)),
    [](const ::testing::TestParamInfo<std::tuple<Supresion, Respuesta>> &i) {
        return std::string(std::get<0>(i.param).nombre) + "_" + NombreRespuesta(std::get<1>(i.param));
    });

} // namespace

