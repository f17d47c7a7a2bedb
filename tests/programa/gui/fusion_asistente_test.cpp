// The merge wizard from the menu: two solved schools merged, saved and read back.
#include "comun/gui/componente.h"
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/guion_dialogos.h"
#include "motor/invariantes.h"
#include "principal/archivodatos.h"
#include "programa/FormAsistenteFundirHorarios.h"
#include "principal/registros.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// The arrays and placements, as bytes.
std::string Estado()
{
    // Estado strings the dimensions and the last session index together with the encoded records
    // into one string, so two calls compare equal only when all of these match byte for byte.
    std::string s = std::to_string(NumDias) + "x" + std::to_string(NumHoras) + "|" +
                    std::to_string(UltimaSesion) + "|";
    for (int i = 0; i < NumNomAsig; ++i) s += registros::Codificar(NomAsigs[i]).Bytes();
    // Only the first three groups, teachers and rooms are taken, each with its encoded record and
    // then the first 280 ints of its occupancy copied raw, so a difference past those entries does
    // not show here.
    for (TRecurso *arr : {Grupos, Profes, Aulas})
        for (int i = 0; i < 3; ++i) {
            s += registros::Codificar(arr[i]).Bytes();
            s.append(reinterpret_cast<const char *>(arr[i].Ocupacion), 280 * sizeof(int));
        }
    for (int i = 0; i < NumLineasAsig; ++i) s += registros::Codificar(LineasAsig[i]).Bytes();
    // Sessions run up to and including UltimaSesion, one more than that index; the index is also
    // in the header, so states with different session counts never compare equal.
    for (int k = 0; k <= UltimaSesion; ++k) s += registros::Codificar(Sesiones[k]).Bytes();
    return s;
}

class AsistenteFusion : public VentanaPrueba {
protected:
    // The school is built in the global arrays before it is written, so after the call memory
    // holds that school; the first test empties it before merging.
    std::string Guardar(const std::string &nombre)
    {
        escuela::CrearEscuelaColocada();
        const std::string ruta = carpeta / nombre;
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        return ruta;
    }
    // The wizard, once shown, chooses the two files and goes through its steps; `paso2` looks at
    // step 2 before the merge. The data folder is the test's.
    GuionDialogos Guiar(const std::string &a, const std::string &b,
                        std::function<void(TFormAsistenteFundirHorarios &)> paso2)
    {
        // The wizard's file dialogs then open in the test's folder, which ComprobarDialogos
        // expects.
        UltimaCarpetaDatos = carpeta.Ruta();
        // The answers are queued in order: the first file dialog gets `a` and the second gets `b`,
        // matching BHorario1Click then BHorario2Click below.
        dialogos.ResponderArchivo(a);
        dialogos.ResponderArchivo(b);
        return GuionDialogos({[paso2](QWidget *w) {
            auto *asistente = qobject_cast<TFormAsistenteFundirHorarios *>(w);
            // Any other window is closed so its modal loop ends and the test fails instead of
            // hanging.
            if (!asistente) {
                ADD_FAILURE() << "not the merge wizard";
                w->close();
                return;
            }
            asistente->BHorario1Click();
            asistente->BHorario2Click();
            // The first "next" reads both files' headers; when one is refused the wizard closes
            // itself, which the missing-file test relies on to skip `paso2` and the merge.
            asistente->BSiguienteClick();
            if (!asistente->isVisible()) return;   // a header was refused
            paso2(*asistente);
            // The second "next" carries out the merge.
            asistente->BSiguienteClick();
        }});
    }
    // The two file dialogs the wizard asked: in the data folder, for a data-set file.
    void ComprobarDialogos()
    {
        ASSERT_EQ(dialogos.archivos.size(), 2u);
        for (const PeticionArchivo &p : dialogos.archivos) {
            EXPECT_EQ(p.modo, PeticionArchivo::Abrir);
            EXPECT_EQ(p.carpeta, QString::fromStdString(carpeta.Ruta()));
            EXPECT_EQ(p.filtros, QStringList{QStringLiteral("Archivos Dovira (*.dat)")});
        }
    }
};

TEST_F(AsistenteFusion, DosEscuelasCombinadasSeGuardanYSeLeenIguales)
{
    TMainForm &v = Abrir();
    const std::string a = Guardar("a.dat"), b = Guardar("b.dat");
    // Memory and the four flags are cleared so the merged state comes only from the two files and
    // the flags checked later are set by the wizard.
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    GuionDialogos guion = Guiar(a, b, [](TFormAsistenteFundirHorarios &w) {
        EXPECT_EQ(Componente<QLabel>(w, "LHorario21")->text(), QStringLiteral("a.dat"));
        // Each file has 6 hours; with the second starting at hour 7 the merged day ends at 12.
        EXPECT_EQ(Componente<QLabel>(w, "LnHoras1")->text(), QStringLiteral("6"));
        EXPECT_EQ(Componente<QLineEdit>(w, "EdCom2")->text(), QStringLiteral("7"));
        EXPECT_EQ(Componente<QLabel>(w, "LFinHor")->text(), QStringLiteral("12"));
        // A start of 0 is refused and the field is reset to 7; "x" leaves ComienzoHorario2 at 7 as
        // well.
        Componente<QLineEdit>(w, "EdCom2")->setText(QStringLiteral("0"));    // refused: the start comes back
        EXPECT_EQ(Componente<QLineEdit>(w, "EdCom2")->text(), QStringLiteral("7"));
        Componente<QLineEdit>(w, "EdCom2")->setText(QStringLiteral("x"));    // no number: nothing changes
        EXPECT_EQ(w.ComienzoHorario2, 7);
        // Moving the start from 7 to 8 moves the end from 12 to 13, which NumHoras must then hold.
        Componente<QLineEdit>(w, "EdCom2")->setText(QStringLiteral("8"));
        EXPECT_EQ(Componente<QLabel>(w, "LFinHor")->text(), QStringLiteral("13"));
        EXPECT_EQ(Componente<QLabel>(w, "LComHor")->text(), QStringLiteral("1"));
    });
    v.Componente<QAction>("MAsistenteCombinarHorarios1")->trigger();
    EXPECT_EQ(guion.Hechos(), 1);
    ComprobarDialogos();
    // The streamed text is evaluated only on failure, so preguntas[0] is read only when the list
    // is not empty.
    EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas[0].texto;
    EXPECT_EQ(NumHoras, 13);
    EXPECT_EQ(NumLineasAsig, 14);
    EXPECT_EQ(HaySolucion, 1);
    EXPECT_EQ(DatosModificados, 1);
    // The merged set has no file of its own yet, so the path is named "anonimo.dat".
    EXPECT_EQ(archivos::NombreConExtension(RutaDatos), "anonimo.dat");
    EXPECT_EQ(Sesiones[4].Inicio, 26 + 14);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // Round trip: the merged state is written, memory emptied, the file read back and the state
    // compared byte for byte.
    const std::string combinado = Estado();
    ASSERT_EQ(EscribirArchivoDatos((carpeta / "junto.dat").c_str()), 1);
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
    // Set so memory looks like a loaded, solved school whose state must survive the refused merge
    // unchanged.
    DatosCargados = HaySolucion = 1;
    const std::string antes = Estado();
    bool paso2 = false;
    GuionDialogos guion = Guiar(a, carpeta / "falta.dat", [&](TFormAsistenteFundirHorarios &) { paso2 = true; });
    v.Componente<QAction>("MAsistenteCombinarHorarios1")->trigger();
    EXPECT_EQ(guion.Hechos(), 1);
    ComprobarDialogos();
    EXPECT_FALSE(paso2);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // The one message names the missing path and the reason.
    EXPECT_EQ(mensajes.preguntas[0].texto, "Imposible abrir archivo.\n" + std::string(carpeta / "falta.dat") + ": no existe.");
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(DatosModificados, 0);
}

} // namespace
