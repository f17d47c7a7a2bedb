// The merge wizard from the menu: two solved schools merged, saved and read back.
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "motor/invariantes.h"
#include "principal/archivodatos.h"
#include "principal/gui/FormAsistenteFundirHorarios.h"
#include "principal/registros.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <deque>

namespace {

// The arrays and placements, as bytes.
std::string Estado()
{
    // The grid size and last session index lead the string, so two states whose counts differ
    // never compare equal.
    std::string s = std::to_string(NumDias) + "x" + std::to_string(NumHoras) + "|" +
                    std::to_string(UltimaSesion) + "|";
    for (int i = 0; i < NumNomAsig; ++i) s += registros::Codificar(NomAsigs[i]).Bytes();
    // Only the first three entries of each resource array are taken, whatever the counts hold.
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 3; ++i) {
            s += registros::Codificar(arr[i]).Bytes();
            // The occupancy table goes in as raw bytes, 280 ints per resource, so any change in
            // placements shows up.
            s.append(reinterpret_cast<const char *>(arr[i].Ocupacion), 280 * sizeof(int));
        }
    for (int i = 0; i < NumLineasAsig; ++i) s += registros::Codificar(LineasAsig[i]).Bytes();
    // Sessions run from 0 to UltimaSesion inclusive, hence the <=.
    for (int k = 0; k <= UltimaSesion; ++k) s += registros::Codificar(Sesiones[k]).Bytes();
    return s;
}

class AsistenteFusion : public VentanaPrueba {
protected:
    std::string Guardar(const std::string &nombre)
    {
        // Each call rebuilds the same placed school, so two calls give two identical files under
        // different names.
        escuela::CrearEscuelaColocada();
        const std::string ruta = carpeta / nombre;
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        return ruta;
    }
    // The wizard, once shown, chooses the two files and goes through its steps; `paso2` looks at
    // step 2 before the merge.
    void Guiar(TMainForm &v, std::deque<std::string> rutas,
               std::function<void(TFormAsistenteFundirHorarios &)> paso2)
    {
        // The lambda owns its copy of the deque and pops from it, so the first file request gets
        // the first path and the second gets the next.
        v.ElegirArchivoFusion = [rutas](const std::string &) mutable {
            std::string r = rutas.front();
            rutas.pop_front();
            return r;
        };
        v.AlAbrirAsistenteFusion = [paso2](TFormAsistenteFundirHorarios &a) {
            // Deferred with a zero timer so the steps run once the wizard is shown and its event
            // loop turns, not inside the call that opens it.
            QTimer::singleShot(0, &a, [&a, paso2] {
                a.BHorario1Click();
                a.BHorario2Click();
                a.BSiguienteClick();
                // When a file cannot be opened the wizard closes itself, so `paso2` and the final
                // step are skipped.
                if (!a.isVisible()) return;   // a header was refused
                paso2(a);
                a.BSiguienteClick();
            });
        };
    }
};

TEST_F(AsistenteFusion, DosEscuelasCombinadasSeGuardanYSeLeenIguales)
{
    TMainForm &v = Abrir();
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat");
    // Memory and flags are emptied so the merged result can only come from the two files.
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    Guiar(v, {a, b}, [](TFormAsistenteFundirHorarios &w) {
        EXPECT_EQ(w.LHorario21->text(), QStringLiteral("a.dat"));
        EXPECT_EQ(w.LnHoras1->text(), QStringLiteral("6"));
        EXPECT_EQ(w.EdCom2->text(), QStringLiteral("7"));
        // The second timetable's end follows its start and six hours: 7 + 6 - 1 = 12, and after
        // the start moves to 8, 8 + 6 - 1 = 13.
        EXPECT_EQ(w.LFinHor->text(), QStringLiteral("12"));
        w.EdCom2->setText(QStringLiteral("0"));    // refused: the start comes back
        EXPECT_EQ(w.EdCom2->text(), QStringLiteral("7"));
        w.EdCom2->setText(QStringLiteral("x"));    // no number: nothing changes
        EXPECT_EQ(w.ComienzoHorario2, 7);
        w.EdCom2->setText(QStringLiteral("8"));
        EXPECT_EQ(w.LFinHor->text(), QStringLiteral("13"));
        EXPECT_EQ(w.LComHor->text(), QStringLiteral("1"));
    });
    // The checks below rely on the wizard having finished when the action returns.
    v.MAsistenteCombinarHorarios1->trigger();
    EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas[0].texto;
    // The merged grid has the 13 hours shown as the end in step 2.
    EXPECT_EQ(NumHoras, 13);
    EXPECT_EQ(NumLineasAsig, 14);
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(DatosModificados, 1);
    // The merged data set has no file of its own yet.
    EXPECT_EQ(archivos::NombreConExtension(RutaDatos), "anonimo.dat");
    EXPECT_EQ(Sesiones[4].Inicio, 26 + 14);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // The snapshot is taken before writing so the round trip compares against the merged state
    // itself.
    const std::string combinado = Estado();
    ASSERT_EQ(EscribirArchivoDatos((carpeta / "junto.dat").c_str()), 1);
    // Emptying memory between write and read makes everything compared come from the file.
    VaciarSolucion(1);
    VaciarDatos();
    ASSERT_EQ(LeerArchivoDatos((carpeta / "junto.dat").c_str()), 1);
    EXPECT_EQ(Estado(), combinado);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

TEST_F(AsistenteFusion, UnArchivoQueFaltaCierraElAsistenteSinCambiarNada)
{
    TMainForm &v = Abrir();
    const std::string a = Guardar("a.dat");
    // Flags are set so the test can see that a failed merge leaves them and the state as they
    // were.
    DatosCargados = HaySolucion = 1;
    const std::string antes = Estado();
    bool paso2 = false;
    // The second path is never created, so opening it fails before step 2.
    Guiar(v, {a, carpeta / "falta.dat"}, [&](TFormAsistenteFundirHorarios &) { paso2 = true; });
    v.MAsistenteCombinarHorarios1->trigger();
    EXPECT_FALSE(paso2);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo. (" + std::string(carpeta / "falta.dat") + ")");
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(DatosModificados, 0);
}

} // namespace
