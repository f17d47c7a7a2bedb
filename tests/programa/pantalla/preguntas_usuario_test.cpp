// The questions whose "Sí" or "Aceptar" takes work away, met on a real display as a typist meets
// them: a solved school opened from "Archivos", each question reached by the menus, tabs, buttons
// and keys a user takes to it, then Enter or Space typed on it without reading. What the question
// would take away (the placed sessions, a saved report, a group's lines) is still there.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/escuela.h"
#include "comun/fila_tabla.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/lineadepart.h"
#include "informes/gui/ConfImp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "intercambio/gui/DistriConex.h"
#include "intercambio/plantillas.h"
#include "motor/conexiones.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/archivodatos.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include <tuple>

namespace {

using namespace usuario;

// The sessions placed in the solution, by number.
std::vector<int> SesionesColocadas()
{
    std::vector<int> r;
    for (int s = 0; s <= UltimaSesion; ++s)
        if (Sesiones[s].Inicio >= 0) r.push_back(s);
    return r;
}

// The lines of group `grupo` as "slot subject teacher", in the order they are stored.
std::vector<std::string> LineasDe(const char *grupo)
{
    std::vector<std::string> r;
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].ID != NINGUNO && std::strcmp(LineasAsig[i].GRUP, grupo) == 0)
            r.push_back(std::to_string(i) + " " + LineasAsig[i].ASIG + " " + LineasAsig[i].PROF);
    return r;
}

class PreguntasQueQuitan;

// A question and the way to it. `preparar` sets up what the way needs once the school is open;
// `ir` is the user's action that starts the way; `antes` acts in each dialog the way opens before
// the question (none: the question comes at once), calling `responder` just before the action
// that brings the question; `intacto` checks that nothing was taken away.
struct Camino {
    const char *nombre;
    const char *pregunta;   // how the question begins, cp1252
    std::function<void(PreguntasQueQuitan &)> preparar;
    std::function<::testing::AssertionResult(PreguntasQueQuitan &)> ir;
    std::function<void(PreguntasQueQuitan &, const std::function<void()> &responder)> antes;
    std::function<void(PreguntasQueQuitan &)> intacto;
    std::function<void()> escuela = {};   // what the school holds beyond the tiny one, before it is saved
};

enum class Respuesta { Enter, Espacio };

class PreguntasQueQuitan : public ProgramaEnPantalla,
                           public ::testing::WithParamInterface<std::tuple<const Camino *, Respuesta>> {
public:
    // What the ways to the questions use.
    using ProgramaEnPantalla::Elegir;
    using VentanaPrueba::carpeta;
    using VentanaPrueba::dialogos;
    using VentanaPrueba::ventana;

    // The tiny school with its four sessions placed, the lines of its connection connecting their
    // sessions, which stand in the connection's cells as a numbering leaves them; saved as the
    // program saves it and opened from "Archivos" with nothing in memory.
    void AbrirEscuelaResuelta(const std::function<void()> &retocar)
    {
        Arrancar();
        escuela::CrearEscuelaColocada();
        if (retocar) retocar();
        for (const int l : {5, 6}) std::strcpy(LineasAsig[l].SESICON, "2");
        RehacerClaves = 1;
        ASSERT_EQ(AsignaClaves(), 1);
        const TBloqueConex &b = BloquesConex[escuela::ConexionEF];
        for (int s = 0; s <= UltimaSesion; ++s)
            for (int f = 0; Sesiones[s].NCON == escuela::ConexionEF && f < b.NumFilas; ++f)
                for (int c = 0; c < b.NumColumnas; ++c)
                    if (CeldaConex(escuela::ConexionEF, f, c)->Linea == Sesiones[s].Linea) {
                        Sesiones[s].Fila = static_cast<unsigned char>(f);
                        Sesiones[s].Columna = static_cast<unsigned char>(c);
                    }
        const std::string ruta = carpeta / "ESCUELA.DAT";
        ASSERT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        VaciarDatos();
        VaciarSolucion(1);
        DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
        ASSERT_TRUE(AbrirDatos(ruta));
        ASSERT_NE(MarcoDatosActual(), nullptr);
    }

    std::string informe;    // the report saved before, which a save over it would replace
    std::vector<int> colocadas;
    std::vector<std::string> lineas1A;
};

// Nothing placed is lost: the same sessions are placed, in the same week.
void SolucionIntacta(PreguntasQueQuitan &p)
{
    EXPECT_EQ(SesionesColocadas(), p.colocadas);
    EXPECT_EQ(NumDias, 5);
    EXPECT_EQ(NumHoras, 6);
}

// Clicks `boton` in the window `w` or fails the test.
void Pulsar(QWidget *w, const char *boton)
{
    auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(boton));
    ASSERT_NE(b, nullptr) << "no button " << boton << " in " << w->objectName().toStdString();
    ASSERT_TRUE(EsperarQue([b] { return Alcanzable(b); })) << boton << " cannot be clicked";
    Clic(b);
}

// The groups page's "Añadir Grupo (desde plantilla)" clicked, the lines of 1A noted first.
::testing::AssertionResult AbrirAnadirGrupo(PreguntasQueQuitan &p)
{
    TMarcoDatos *m = MarcoDatosActual();
    ClicPestana(m->PaginaDe(PaginaDatos::Grupos));
    if (m->Pagina() != PaginaDatos::Grupos) return ::testing::AssertionFailure() << "the groups page did not come";
    auto *anadir = m->findChild<QPushButton *>(QStringLiteral("BAnadirGrupo"));
    if (!Alcanzable(anadir)) return ::testing::AssertionFailure() << "no \"A\xF1" "adir grupo\" to click";
    p.lineas1A = LineasDe("1A");
    Clic(anadir);
    return ::testing::AssertionSuccess();
}

// In the add-group dialog `w`, 1A typed over the abbreviation proposed.
void TeclearGrupo1A(QWidget *w)
{
    auto *abrev = w->findChild<QLineEdit *>(QStringLiteral("EdAbrev"));
    ASSERT_NE(abrev, nullptr);
    Clic(abrev);
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Teclear(QStringLiteral("1A")));
    ASSERT_EQ(abrev->text().toStdString(), "1A");
}

const Camino Caminos[] = {
    {"NuevaSolucion",
     "La soluci\xF3n actual ser\xE1 eliminada",
     {},
     [](PreguntasQueQuitan &p) { return p.Elegir("MArchivos", "MNuevaSol"); },
     {},
     SolucionIntacta},
    {"ReemplazarInforme",
     "El archivo ",
     [](PreguntasQueQuitan &p) {
         p.informe = p.carpeta / "nombres.pdf";
         ASSERT_TRUE(archivos::EscribirTodo(p.informe, "informe guardado antes"));
         p.dialogos.ResponderArchivo(p.informe);
     },
     [](PreguntasQueQuitan &p) { return p.Elegir("MArchivos", "MImprimir"); },
     [](PreguntasQueQuitan &, const std::function<void()> &responder) {
         // The page set-up is accepted; in the preview, "Guardar" over the report saved before.
         QWidget *w = QApplication::activeModalWidget();
         if (qobject_cast<TFormConfImp *>(w)) return Pulsar(w, "BOK");
         auto *vista = qobject_cast<TVistaPreviaInforme *>(w);
         ASSERT_NE(vista, nullptr) << "no preview came";
         auto *guardar = vista->findChild<QToolBar *>()->widgetForAction(vista->AGuardar);
         ASSERT_TRUE(EsperarQue([guardar] { return Alcanzable(guardar); })) << "\"Guardar\" cannot be clicked";
         responder();
         Clic(guardar);
         ASSERT_TRUE(EsperarLoEncolado());   // what "Guardar" queued has run before the preview goes
         vista->reject();
     },
     [](PreguntasQueQuitan &p) {
         std::string leido;
         ASSERT_TRUE(archivos::LeerTodo(p.informe, leido));
         EXPECT_TRUE(leido == "informe guardado antes")
             << "the report saved before was replaced by " << leido.size() << " bytes: " << leido.substr(0, 8);
     }},
    {"QuitarSesionesFueraDeLaSemana",
     "Se han quitar\xE1n algunas sesiones",
     {},
     [](PreguntasQueQuitan &p) { return p.Elegir("MDatos", "MParametrosGenerales"); },
     [](PreguntasQueQuitan &, const std::function<void()> &responder) {
         // Two hours fewer in "Número de &horas" (Alt+H, two Down), then Enter: the dialog's OK.
         QWidget *w = QApplication::activeModalWidget();
         auto *horas = w->findChild<QSpinBox *>(QStringLiteral("EdHoras"));
         ASSERT_NE(horas, nullptr);
         ASSERT_TRUE(Tecla(Qt::Key_H, Qt::AltModifier));
         ASSERT_TRUE(horas->hasFocus()) << "Alt+H did not reach the hours";
         ASSERT_TRUE(Tecla(Qt::Key_Down));
         ASSERT_TRUE(Tecla(Qt::Key_Down));
         ASSERT_EQ(horas->value(), 4);
         responder();
         ASSERT_TRUE(Tecla(Qt::Key_Return));
     },
     SolucionIntacta},
    {"SustituirAsignaturasDelGrupo",
     "El grupo existe con otro nivel y curso",
     [](PreguntasQueQuitan &) {
         // The only template, whose only course is another level's first.
         ASSERT_EQ(CrearPlantilla("BACH"), 1);
         EscribirFila(CarpetaPlantilla("BACH"), "NivCurPl.dbf", {{"NIVCUR", "BACH1"}, {"NIVEL", "BACH"}, {"CURSO", "1"}});
     },
     AbrirAnadirGrupo,
     [](PreguntasQueQuitan &, const std::function<void()> &responder) {
         // The group 1A of ESO 1 typed as the abbreviation of a BACH 1 group, then "Crear grupo".
         QWidget *w = QApplication::activeModalWidget();
         ASSERT_NO_FATAL_FAILURE(TeclearGrupo1A(w));
         responder();
         Pulsar(w, "BCrearGrupo");
         ASSERT_TRUE(EsperarLoEncolado());   // the group made and the dialog's lists shown again
         Pulsar(w, "BSalir");
     },
     [](PreguntasQueQuitan &p) {
         ASSERT_FALSE(p.lineas1A.empty());
         EXPECT_EQ(LineasDe("1A"), p.lineas1A) << "the group's lines were replaced";
     }},
    {"ReemplazarLineasDelGrupo",
     "Estas l\xEDneas del grupo se reemplazan",
     [](PreguntasQueQuitan &) {
         // The only template, whose only course is the group 1A's own.
         ASSERT_EQ(CrearPlantilla("ESO"), 1);
         EscribirFila(CarpetaPlantilla("ESO"), "NivCurPl.dbf", {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
     },
     AbrirAnadirGrupo,
     [](PreguntasQueQuitan &, const std::function<void()> &responder) {
         // 1A typed, its first subject moved out of the group's list with "<", then "Crear grupo".
         QWidget *w = QApplication::activeModalWidget();
         ASSERT_NO_FATAL_FAILURE(TeclearGrupo1A(w));
         auto *lista = w->findChild<RejillaDatos *>(QStringLiteral("DBGridAsigGrup"));
         ASSERT_NE(lista, nullptr);
         ASSERT_TRUE(EsperarQue([lista] { return lista->model()->rowCount() == 4; }));
         ClicCelda(lista, 0, lista->Tabla()->FieldByName("ASIG")->Index());
         Pulsar(w, "SBIzq");
         ASSERT_TRUE(EsperarQue([lista] { return lista->model()->rowCount() == 3; }));
         responder();
         Pulsar(w, "BCrearGrupo");
         ASSERT_TRUE(EsperarLoEncolado());   // the group made and the dialog's lists shown again
         Pulsar(w, "BSalir");
     },
     [](PreguntasQueQuitan &p) {
         ASSERT_FALSE(p.lineas1A.empty());
         EXPECT_EQ(LineasDe("1A"), p.lineas1A) << "the group's lines were replaced";
     }},
    {"QuitarSesionesDeLaConexion",
     "Hay sesiones colocadas en esta conexi\xF3n",
     {},
     [](PreguntasQueQuitan &p) {
         TMarcoDatos *m = MarcoDatosActual();
         ClicPestana(m->PaginaDe(PaginaDatos::Conex));
         if (m->Pagina() != PaginaDatos::Conex) return ::testing::AssertionFailure() << "the connections page did not come";
         auto *distri = p.ventana->Componente<QFrame>("PanelInfo")->findChild<TFormDistriConex *>();
         if (!distri) return ::testing::AssertionFailure() << "no distribution beside the connections page";
         auto *actualizar = distri->findChild<QPushButton *>(QStringLiteral("BActDistribSes"));
         if (!Alcanzable(actualizar)) return ::testing::AssertionFailure() << "\"Actualizar\" cannot be clicked";
         Clic(actualizar);
         return ::testing::AssertionSuccess();
     },
     {},
     SolucionIntacta},
    {"QuitarTextosLibresFueraDeLaSemana",
     "Se quitar\xE1n textos libres: 1",
     [](PreguntasQueQuitan &) {
         // A free text of ANA on Friday, the day that four days leave out; no session is there.
         TTextoLibre &t = TextosLibres[0];
         t.Inicio = 4 * 6 * 2 + 2;
         t.Profe = 0;
         t.Grupo = t.Aula = NINGUNO;
         std::strcpy(t.Texto[0], "Guardia");
         NumTextosLibres = std::max(NumTextosLibres, 1);
     },
     [](PreguntasQueQuitan &p) { return p.Elegir("MDatos", "MParametrosGenerales"); },
     [](PreguntasQueQuitan &, const std::function<void()> &responder) {
         // A day fewer in "N\xFAmero de &dias" (Alt+D, Down), then Enter: the dialog's OK.
         QWidget *w = QApplication::activeModalWidget();
         auto *dias = w->findChild<QSpinBox *>(QStringLiteral("EdDias"));
         ASSERT_NE(dias, nullptr);
         ASSERT_TRUE(Tecla(Qt::Key_D, Qt::AltModifier));
         ASSERT_TRUE(dias->hasFocus()) << "Alt+D did not reach the days";
         ASSERT_TRUE(Tecla(Qt::Key_Down));
         ASSERT_EQ(dias->value(), 4);
         responder();
         ASSERT_TRUE(Tecla(Qt::Key_Return));
     },
     [](PreguntasQueQuitan &p) {
         SolucionIntacta(p);
         EXPECT_EQ(TextosLibres[0].Inicio, 4 * 6 * 2 + 2) << "the free text was taken away";
         EXPECT_STREQ(TextosLibres[0].Texto[0], "Guardia");
     }},
    {"ReemplazarLineaTecleadaDesdeDepartamento",
     "Estas l\xEDneas de asignaturas se reemplazan",
     {},
     [](PreguntasQueQuitan &) {
         // The departments page, then "Crear Asignaturas" for the department's line of EF 1A.
         TMarcoDatos *m = MarcoDatosActual();
         ClicPestana(m->PaginaDe(PaginaDatos::Depart));
         if (m->Pagina() != PaginaDatos::Depart) return ::testing::AssertionFailure() << "the departments page did not come";
         auto *crear = m->findChild<QPushButton *>(QStringLiteral("BCrearAsignaturas"));
         if (!Alcanzable(crear)) return ::testing::AssertionFailure() << "\"Crear Asignaturas\" cannot be clicked";
         Clic(crear);
         return ::testing::AssertionSuccess();
     },
     {},
     [](PreguntasQueQuitan &p) {
         SolucionIntacta(p);
         const TLineaAsig &l = LineasAsig[5];
         EXPECT_STREQ(l.ASIG, "EF");
         EXPECT_STREQ(l.AULA, "GIM") << "the line lost its room";
         EXPECT_EQ(l.NCON, escuela::ConexionEF) << "the line lost its connection";
     },
     [] {
         // EVA's department EF takes EF in ESO 1 A, the tiny school's line 5 with its room and
         // connection.
         for (int i = 0; i < NumProfes; ++i) std::strcpy(Profes[i].DEPART, "EF");
         NuevaLineaDepart({"EF", "EF", "ESO", "1", "2", "2", 1, "A"}, {{"EVA", 1, "A"}});
     }},
};

void PrintTo(const Camino *c, std::ostream *os) { *os << c->nombre; }

// Enter or Space typed on the question, as by a typist who did not see it come, keeps what the
// question would take away.
TEST_P(PreguntasQueQuitan, UnaTeclaSobreLaPreguntaNoQuitaNada)
{
    const auto &camino = std::get<0>(GetParam());
    const auto &respuesta = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(AbrirEscuelaResuelta(camino->escuela));
    if (camino->preparar) {
        ASSERT_NO_FATAL_FAILURE(camino->preparar(*this));
    }
    colocadas = SesionesColocadas();
    ASSERT_EQ(colocadas.size(), 4u);

    MensajesEnPantalla enPantalla(ventana.get());
    QStringList preguntas;
    bool esperada = !camino->antes;   // the question is due: the next message box is it
    std::vector<QPointer<QWidget>> atendidos;   // a dialog may be offered again after a box over it went
    const auto paso = [&](QWidget *w) {
        if (std::find(atendidos.begin(), atendidos.end(), w) != atendidos.end()) return;
        atendidos.emplace_back(w);
        auto *caja = qobject_cast<QMessageBox *>(w);
        if (caja && esperada) {
            preguntas << caja->text();
            if (preguntas.size() == 1) {
                ASSERT_TRUE(Tecla(respuesta == Respuesta::Enter ? Qt::Key_Return : Qt::Key_Space));
                return;
            }
            // Any question after it: noted and declined, so that the test goes on.
            QAbstractButton *no = Boton(w, QStringLiteral("No"));
            if (!no) no = Boton(w, QStringLiteral("Cancelar"));
            if (no) Clic(no);
            return;
        }
        if (!camino->antes) {
            ADD_FAILURE() << "a window came where the question was due: " << w->objectName().toStdString();
            w->close();
            return;
        }
        // A dialog on the way; the question comes while the way's last step waits in it. A step
        // that failed half-way closes its dialog, so that the failure shows.
        QPointer<QWidget> abierto(w);
        camino->antes(*this, [&] { esperada = true; });
        if (HasFailure() && abierto && abierto == QApplication::activeModalWidget())
            if (auto *d = qobject_cast<QDialog *>(abierto.data())) d->reject();
    };
    GuionDialogos guion({paso, paso, paso, paso, paso, paso, paso, paso});
    ASSERT_TRUE(camino->ir(*this));
    ASSERT_TRUE(EsperarQue([&] { return !preguntas.isEmpty() && !QApplication::activeModalWidget(); }))
        << "the question did not come, or a window stayed open";
    ASSERT_EQ(preguntas.size(), 1) << preguntas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(preguntas[0].startsWith(DeCp1252(camino->pregunta))) << preguntas[0].toStdString();
    ASSERT_TRUE(EsperarLoEncolado());   // what the answer queued has run
    camino->intacto(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Preguntas, PreguntasQueQuitan,
    ::testing::Combine(::testing::Values(&Caminos[0], &Caminos[1], &Caminos[2], &Caminos[3], &Caminos[4],
                                         &Caminos[5], &Caminos[6], &Caminos[7]),
                       ::testing::Values(Respuesta::Enter, Respuesta::Espacio)),
    [](const ::testing::TestParamInfo<std::tuple<const Camino *, Respuesta>> &i) {
        return std::string(std::get<0>(i.param)->nombre) + (std::get<1>(i.param) == Respuesta::Enter ? "_Enter" : "_Espacio");
    });

} // namespace
