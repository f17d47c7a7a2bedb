// Archivos > Asistentes > "Combinar horarios" over a data set opened from its file, left without
// merging at each step by each way a user has (Escape, the close box, "Cerrar"), or refused at its
// last step by a file it cannot merge: every working table holds the rows it held before, and the
// departments page lists the departments the data set has.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "comun/escuela.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/tabla.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"
#include "principal/tablastrabajo.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

// The ways a user leaves the wizard without a merge; Negativa is the wizard's own refusal, reached
// by pressing "Siguiente" on step 2 with a first timetable that holds no sessions.
enum class SalidaDeCombinar { Escape, CajaDeCierre, Cerrar, Negativa };

// One case of the parameterised suite; paso at 2 or more makes the wizard handler pick both
// timetables and go on to the hours' step before leaving.
struct CancelacionDeCombinar {
    const char *nombre;
    int paso;                 // the step the wizard is left at
    SalidaDeCombinar salida;
};

// Makes googletest print a case by its name alone.
void PrintTo(const CancelacionDeCombinar &c, std::ostream *os) { *os << c.nombre; }

// Seven cases: each of the three exits at steps 1 and 2, and the refusal at step 3.
const CancelacionDeCombinar CancelacionesDeCombinar[] = {
    {"Paso1_Escape", 1, SalidaDeCombinar::Escape},
    {"Paso1_CajaDeCierre", 1, SalidaDeCombinar::CajaDeCierre},
    {"Paso1_Cerrar", 1, SalidaDeCombinar::Cerrar},
    {"Paso2_Escape", 2, SalidaDeCombinar::Escape},
    {"Paso2_CajaDeCierre", 2, SalidaDeCombinar::CajaDeCierre},
    {"Paso2_Cerrar", 2, SalidaDeCombinar::Cerrar},
    {"Paso3_Negativa", 3, SalidaDeCombinar::Negativa},
};

// Every row of every working table, as text, by table; N2, the renumbering's hidden scratch column,
// aside.
std::map<std::string, std::vector<std::string>> FilasDeTrabajo()
{
    // Tables whose files do not exist are left out of the map, so the later comparison only checks
    // tables that existed before the wizard.
    std::map<std::string, std::vector<std::string>> r;
    for (const EsquemaTabla &e : EsquemasTrabajo()) {
        TTabla t;
        t.SetDatabaseName(CarpetaTrabajo);
        t.SetTableName(e.archivo);
        if (!t.Exists()) continue;
        t.Open();
        // Taking the entry before the loop keeps an empty table in the map, so rows appearing in
        // it later still fail the comparison.
        std::vector<std::string> &filas = r[e.archivo];
        for (t.First(); !t.Eof(); t.Next()) {
            std::string fila;
            // Each field ends in "|", so an empty field still shifts the fields after it and a
            // changed field count shows up.
            for (int c = 0; c < t.FieldCount(); ++c)
                if (t.Fields(c)->FieldName() != campo::N2) fila += t.Fields(c)->AsString() + "|";
            filas.push_back(fila);
        }
        t.Close();
    }
    return r;
}

// The departments the departments page shows, walked by its navigator.
std::vector<std::string> DepartamentosVistos(TMarcoDatos &m)
{
    // Walks the page from the first record with "Siguiente" until the label stops changing, which
    // happens when Next is pressed on the last record; 20 clicks bound the walk.
    ClicPestana(m.PaginaDe(PaginaDatos::Depart));
    auto *nav = Componente<NavegadorDatos>(m, "wwDBNavigator4");
    auto *nombre = Componente<QLabel>(m, "LDepartDepart2");
    std::vector<std::string> v;
    Clic(nav->BotonDe(NavegadorDatos::Primero));
    // Waits for the queued events so the label shows the record the click moved to.
    EXPECT_TRUE(EsperarLoEncolado());
    for (int i = 0; i < 20; ++i) {
        const std::string dep = nombre->text().trimmed().toStdString();
        if (!v.empty() && v.back() == dep) break;
        v.push_back(dep);
        Clic(nav->BotonDe(NavegadorDatos::Siguiente));
        EXPECT_TRUE(EsperarLoEncolado());
    }
    return v;
}

class CombinarCancelado : public ProgramaEnPantalla, public ::testing::WithParamInterface<CancelacionDeCombinar> {};
class CombinarHecho : public ProgramaEnPantalla {};

} // namespace

TEST_P(CombinarCancelado, DejaCadaTablaComoEstaba)
{
    const CancelacionDeCombinar &c = GetParam();
    TMainForm &v = Arrancar();
    // A and B hold the same placed school, with two teachers given the departments LETRAS and
    // CIENCIAS.
    const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT";
    VaciarDatos();
    VaciarSolucion(1);
    escuela::CrearEscuelaColocada();
    std::strcpy(Profes[0].DEPART, "LETRAS");
    std::strcpy(Profes[1].DEPART, "CIENCIAS");
    ASSERT_EQ(EscribirArchivoDatos(a.c_str()), 1);
    ASSERT_EQ(EscribirArchivoDatos(b.c_str()), 1);
    // The first timetable of a refused merge holds no sessions (one not yet generated).
    const std::string sinSesiones = carpeta / "C.DAT";
    // C.DAT is the unplaced school with UltimaSesion at 0, which is the file the merge refuses in
    // the Negativa case.
    VaciarDatos();
    VaciarSolucion(1);
    escuela::CrearEscuela();
    UltimaSesion = 0;
    ASSERT_EQ(EscribirArchivoDatos(sinSesiones.c_str()), 1);
    // The globals are emptied before A is opened, so every table is loaded from A's file.
    VaciarDatos();
    VaciarSolucion(1);
    ASSERT_TRUE(AbrirDatos(a));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    const std::vector<std::string> departamentos = DepartamentosVistos(*m);
    ASSERT_EQ(departamentos, (std::vector<std::string>{"-", "CIENCIAS", "LETRAS"}));
    ClicPestana(m->PaginaDe(PaginaDatos::Profes));
    // Snapshot of every working table and of the teacher and line counts, compared after the
    // wizard is gone.
    const auto antes = FilasDeTrabajo();
    const int profes = NumProfes, lineas = NumLineasAsig;

    // File dialogs are answered in order: first timetable, then second; only the refusal case gets
    // the sessionless C.DAT first.
    dialogos.ResponderArchivo(c.salida == SalidaDeCombinar::Negativa ? sinSesiones : a);
    dialogos.ResponderArchivo(b);
    bool dejado = false;
    AlAbrirse asistente([&](QWidget *w) {
        // The guard becomes null if closing the wizard deletes it, so the wait below never reads a
        // deleted widget.
        QPointer<QWidget> vivo(w);
        if (c.paso >= 2) {
            for (const char *boton : {"Horario 1", "Horario 2", "Siguiente"}) {
                Clic(Boton(w, QString::fromLatin1(boton)));
                ASSERT_TRUE(EsperarLoEncolado());
            }
            ASSERT_TRUE(Alcanzable(w->findChild<QLabel *>(QStringLiteral("LHorario21")))) << "not on the hours' step";
        }
        switch (c.salida) {
        case SalidaDeCombinar::Escape: ASSERT_TRUE(Tecla(Qt::Key_Escape)); break;
        case SalidaDeCombinar::CajaDeCierre: w->close(); break;
        case SalidaDeCombinar::Cerrar: Clic(Boton(w, QStringLiteral("Cerrar"))); break;
        // On the hours' step, "Siguiente" tries the merge; with C.DAT the merge is refused.
        case SalidaDeCombinar::Negativa: Clic(Boton(w, QStringLiteral("Siguiente"))); break;
        }
        // Records whether the wizard went away or hid; the assertion comes after the menu call
        // returns.
        dejado = EsperarQue([&] { return !vivo || !vivo->isVisible(); });
    });
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos"), v.Componente<QMenu>("MAsistentes2")},
                              v.Componente<QAction>("MAsistenteCombinarHorarios2")));
    ASSERT_TRUE(asistente.Respondido()) << "the wizard did not come";
    ASSERT_TRUE(dejado) << "the wizard stayed";
    ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoDatosActual(); }));
    Asentar();
    // Only the refusal case must have shown the message about missing sessions.
    if (c.salida == SalidaDeCombinar::Negativa) {
        EXPECT_TRUE(mensajes.Pregunto("no tiene sesiones")) << "the merge was not refused";
    }

    EXPECT_EQ(NumProfes, profes);
    EXPECT_EQ(NumLineasAsig, lineas);
    const auto despues = FilasDeTrabajo();
    // A table from the snapshot that has disappeared fails the case; the rows must match in order.
    for (const auto &[tabla, filas] : antes) {
        const auto d = despues.find(tabla);
        ASSERT_NE(d, despues.end()) << tabla << " is gone";
        EXPECT_EQ(d->second, filas) << "the rows of " << tabla << " changed";
    }
    // The frame is looked up again because MarcoDatosActual may now return a different frame.
    EXPECT_EQ(DepartamentosVistos(*MarcoDatosActual()), departamentos);
}

// The empty prefix and the lambda make each test's name the case's nombre.
INSTANTIATE_TEST_SUITE_P(, CombinarCancelado, ::testing::ValuesIn(CancelacionesDeCombinar),
                         [](const auto &i) { return std::string(i.param.nombre); });

// A merge that goes ahead starts the working tables anew: the departments page lists the merged
// teachers' departments, none that only the data set open before it had.
TEST_F(CombinarHecho, TraeSoloSusDepartamentos)
{
    TMainForm &v = Arrancar();
    const std::string a = carpeta / "A.DAT", b = carpeta / "B.DAT", viejo = carpeta / "VIEJO.DAT";
    VaciarDatos();
    VaciarSolucion(1);
    escuela::CrearEscuelaColocada();
    // A and B give only one teacher a department, LETRAS; VIEJO is added to a second teacher only
    // in the file opened first.
    std::strcpy(Profes[0].DEPART, "LETRAS");
    ASSERT_EQ(EscribirArchivoDatos(a.c_str()), 1);
    ASSERT_EQ(EscribirArchivoDatos(b.c_str()), 1);
    std::strcpy(Profes[1].DEPART, "VIEJO");
    ASSERT_EQ(EscribirArchivoDatos(viejo.c_str()), 1);
    VaciarDatos();
    VaciarSolucion(1);
    ASSERT_TRUE(AbrirDatos(viejo));
    ASSERT_EQ(DepartamentosVistos(*MarcoDatosActual()), (std::vector<std::string>{"-", "LETRAS", "VIEJO"}));

    dialogos.ResponderArchivo(a);
    dialogos.ResponderArchivo(b);
    AlAbrirse asistente([&](QWidget *w) {
        // The second "Siguiente" goes past the hours' step and runs the merge.
        for (const char *boton : {"Horario 1", "Horario 2", "Siguiente", "Siguiente"}) {
            Clic(Boton(w, QString::fromLatin1(boton)));
            ASSERT_TRUE(EsperarLoEncolado());
        }
    });
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos"), v.Componente<QMenu>("MAsistentes2")},
                              v.Componente<QAction>("MAsistenteCombinarHorarios2")));
    ASSERT_TRUE(asistente.Respondido()) << "the wizard did not come";
    ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoDatosActual(); }));
    Asentar();
    // The test reads the name "anonimo" as the sign that the merge went ahead.
    ASSERT_EQ(NombreDatos, "anonimo") << "the merge did not go ahead";
    // VIEJO must be gone, because the merge builds the working tables again from A and B.
    EXPECT_EQ(DepartamentosVistos(*MarcoDatosActual()), (std::vector<std::string>{"-", "LETRAS"}));
}
