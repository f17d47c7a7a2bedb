// The data-set commands of the main window, driven as a user would: message boxes answered by
// script, the parameters and states dialogs by their widgets, the file dialogs by hooks.
#include "ventana_fixture.h"
#include "comun/gui/componente.h"

#include "marcos_falsos.h"

#include "bench/escuela_sintetica.h"
#include "datos/Error.h"
#include "comun/escuela.h"
#include "comun/gui/en_evento.h"
#include "comun/semilla_gen_fija.h"
#include "comun/gui/guion_dialogos.h"
#include "motor/colocacion.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"
#include "motor/parametrosgen.h"
#include "motor/recursosgen.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "programa/FormEstados.h"
#include "programa/FormParaGen.h"
#include "programa/FormRespaldo.h"
#include "programa/MenusPrincipal.h"
#include "principal/respaldo.h"
#include "soluciones/costuras.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "motor/regenerar.h"
#include "motor/avanzado.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

// Factory given to marcos.Soluc so that the window builds a MarcoSolucFalso, named like the real
// solution frame, whenever it opens one.
TMarcoSolucBase *MarcoDePrueba(TMainForm *duena)
{
    auto *m = new MarcoSolucFalso(duena);
    m->setObjectName(QStringLiteral("MarcoSoluc"));
    return m;
}

// The data set in memory, enough of it to tell two apart.
struct Instantanea {
    int grupos, profes, aulas, asignaturas, lineas, dias, horas;
    std::string profe1, linea3;
    bool operator==(const Instantanea &) const = default;
};

// Reads Profes[1] and LineasAsig[3] without checking counts, so the data set must hold at least
// two teachers and four lines.
Instantanea Tomar()
{
    return {NumGrupos, NumProfes, NumAulas, NumNomAsig, NumLineasAsig, NumDias, NumHoras,
            Profes[1].NOMBRE, std::string(LineasAsig[3].ASIG) + LineasAsig[3].AULA + LineasAsig[3].SESI};
}

class ArchivoPrueba : public VentanaPrueba {
protected:
    // Clears data and solution, builds the school from escuela, and marks data loaded and a
    // solution present so the commands that need them run.
    TMainForm &AbrirConEscuela()
    {
        TMainForm &v = Abrir();
        VaciarDatos();
        VaciarSolucion(1);
        escuela::CrearEscuela();
        DatosCargados = HaySolucion = 1;
        return v;
    }
    // Saves the data set in memory as `nombre` in the test folder through save as.
    void SalvarComo(TMainForm &v, const std::string &nombre)
    {
        // Answers the next file dialog with carpeta / nombre; the check afterwards expects exactly
        // one dialog request.
        DialogosGuionados dialogo;
        dialogo.ResponderArchivo(carpeta / nombre);
        v.MSalvarDatosComoClick();
        EXPECT_EQ(dialogo.archivos.size(), 1u);
    }
    // Opens `ruta` through the open command's dialog.
    void AbrirArchivo(TMainForm &v, const std::string &ruta)
    {
        // Answers the open dialog with ruta, so FileOpen reads that file without a real dialog.
        DialogosGuionados dialogo;
        dialogo.ResponderArchivo(ruta);
        v.FileOpen();
        EXPECT_EQ(dialogo.archivos.size(), 1u);
    }
};

} // namespace

TEST_F(ArchivoPrueba, NuevoEsAnonimoYLosParametrosVuelvenConCortesMalos)
{
    TMainForm &v = Abrir();
    // Solution frames built from here on are fakes.
    marcos.Soluc = MarcoDePrueba;
    v.AbrirMarcoSoluc();
    v.AbrirMarcoSoluc();
    // QPointer turns null once the frame is deleted, which the test checks after FileNew.
    QPointer<TMarcoSolucBase> viejo = ListaMarcoSoluc[1];

    int vistos = 0;
    // Each function answers one modal dialog, in the order they appear. The first sets cuts 1 and
    // 3 but leaves cut 2 empty, which must be refused.
    GuionDialogos guion({[&](QWidget *) {
                             ++vistos;
                             Componente<QSpinBox>(*FormParaGen, "EdHoras")->setValue(7);
                             Componente<QSpinBox>(*FormParaGen, "EdCorte1")->setValue(3);
                             Componente<QSpinBox>(*FormParaGen, "EdCorte3")->setValue(5);
                             Componente<QPushButton>(*FormParaGen, "BOK")->click();
                         },
                         [&](QWidget *) {
                             ++vistos;
                             // The refused values come back into the dialog for a second try.
                             EXPECT_EQ(Componente<QSpinBox>(*FormParaGen, "EdCorte3")->value(), 5) << "values kept";
                             EXPECT_EQ(Componente<QSpinBox>(*FormParaGen, "EdHoras")->value(), 7);
                             // Clearing cut 3 leaves a single cut at 3, which is accepted.
                             Componente<QSpinBox>(*FormParaGen, "EdCorte3")->setValue(0);
                             Componente<QPushButton>(*FormParaGen, "BOK")->click();
                         }});
    v.FileNew();

    EXPECT_EQ(vistos, 2);
    EXPECT_TRUE(mensajes.Pregunto("Los cortes deben estar acumulados a la izquierda"));
    EXPECT_TRUE(mensajes.Pregunto("Su nombre es 'ANONIMO.DAT'"));
    // The new data set is named anonimo.dat in CarpetaTrabajo, although the message shows
    // ANONIMO.DAT.
    EXPECT_EQ(RutaDatos, archivos::Unir(CarpetaTrabajo, "anonimo.dat"));
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("/anonimo")));
    EXPECT_EQ(NumHoras, 7);
    EXPECT_EQ(Cortes[0], 3);
    // One cut after hour 3 of 7 gives two parts, hours 1-3 and 4-7.
    EXPECT_EQ(NumTramos, 2);
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_TRUE(viejo.isNull()) << "the frames of the old data set are closed";
    EXPECT_EQ(v.MarcoSolucUsado[1], 0);
    EXPECT_NE(MarcoSoluc, nullptr) << "a new solution frame";
}

TEST_F(ArchivoPrueba, SalvarAnonimoPideNombre)
{
    TMainForm &v = AbrirConEscuela();
    RutaDatos = carpeta / "anonimo.dat";
    v.MSalvarDatosClick();   // the save dialog is cancelled
    // The fixture's dialogs record the request and cancel it.
    ASSERT_EQ(dialogos.archivos.size(), 1u);
    const PeticionArchivo &p = dialogos.archivos[0];
    EXPECT_EQ(p.modo, PeticionArchivo::Salvar);
    EXPECT_EQ(p.nombre, QStringLiteral("anonimo.dat"));
    // The filter shows the current name beside the extensions.
    EXPECT_EQ(p.filtros, QStringList{QStringLiteral("Archivos de datos de Dovira  (anonimo.dat) (*.dat *.DAT)")});
    EXPECT_EQ(p.sufijo, QStringLiteral("dat"));
    EXPECT_EQ(dialogos.padres[0], &v);
    EXPECT_TRUE(mensajes.preguntas.empty());
    // A cancelled save writes nothing.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "anonimo.dat"));
}

TEST_F(ArchivoPrueba, SalvarComoYReabrirDaLosMismosDatos_UnArchivoRechazadoNoCambiaNada)
{
    TMainForm &v = AbrirConEscuela();
    RutaDatos = carpeta / "anonimo.dat";
    // A comment file beside the old name, which must survive the rename.
    std::ofstream(carpeta / "anonimo.KOM") << "comentarios";
    DatosModificados = 1;
    // "ESCUELA" without extension is saved as ESCUELA.DAT.
    SalvarComo(v, "ESCUELA");
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(RutaDatos, ruta);
    EXPECT_EQ(DatosModificados, 0);
    EXPECT_TRUE(std::filesystem::exists(carpeta / "anonimo.KOM")) << "the old comment file stays";
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("/ESCUELA")));

    const Instantanea escrita = Tomar();
    // Emptied first, so equal snapshots after opening prove the file was read.
    VaciarDatos();
    AbrirArchivo(v, ruta);
    EXPECT_EQ(Tomar(), escrita);
    EXPECT_EQ(RutaDatos, ruta);

    // A file without a valid header must leave both the data and the name untouched.
    std::ofstream(carpeta / "MALO.DAT") << "NO ES UN ARCHIVO DE DATOS";
    AbrirArchivo(v, carpeta / "MALO.DAT");
    EXPECT_TRUE(mensajes.Pregunto("Archivo incompatible."));
    EXPECT_EQ(Tomar(), escrita);
    EXPECT_EQ(RutaDatos, ruta) << "a refused file does not become the data set's name";

    mensajes.preguntas.clear();
    // A wrong extension is refused with its own message before anything is read.
    AbrirArchivo(v, carpeta / "ESCUELA.txt");
    EXPECT_TRUE(mensajes.Pregunto("La extensi\xF3n debe ser"));
    EXPECT_EQ(RutaDatos, ruta);
}

// The move journal, the session to put and the described session belong to the solution in
// memory, the faults found in the session lines and the data frame's change flags to the data:
// a data set read or begun in its place must not let an undo replay moves of the old one, nor
// start with the old one's faults.
TEST_F(ArchivoPrueba, OtroConjuntoDeDatosOlvidaLosMovimientosDelAnterior)
{
    TMainForm &v = AbrirConEscuela();
    SalvarComo(v, "ESCUELA");
    const std::string ruta = carpeta / "ESCUELA.DAT";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    // K01 and K02 copies give the states dialog something to recover.
    for (int n : {1, 2}) std::filesystem::copy_file(ruta, carpeta / ("ESCUELA.K0" + std::to_string(n)));
    // Gives every piece of per-solution and per-data state a value other than the one a fresh data
    // set has, including one journal operation.
    const auto ensuciar = [] {
        Diario.Abrir();
        Diario.GuardarTexto(0);
        Diario.Cerrar();
        SesionAPoner = 3;
        DescSesionEditada.CeldaPosicion = 5;
        HayErroresAsig = 1;
        DatosSinComprobar = 0;
        SesionesModificadas = 1;
    };
    const auto comprobar = [](const char *orden) {
        EXPECT_EQ(Diario.NumOperaciones(), 0u) << orden;
        EXPECT_EQ(SesionAPoner, -1) << orden;
        EXPECT_EQ(DescSesionEditada.CeldaPosicion, -1) << orden;
        EXPECT_EQ(HayErroresAsig, 0) << orden;
        EXPECT_EQ(DatosSinComprobar, 1) << orden;
        EXPECT_EQ(SesionesModificadas, 0) << orden;
    };

    ensuciar();
    // Proves ensuciar recorded an operation, so a zero afterwards means the journal was cleared.
    ASSERT_EQ(Diario.NumOperaciones(), 1u);
    AbrirArchivo(v, ruta);
    comprobar("open");

    ensuciar();
    {
        GuionDialogos guion({[&](QWidget *w) {
            auto *estados = qobject_cast<TFormEstados *>(w);
            ASSERT_NE(estados, nullptr);
            // Row 0 is the first state in the list.
            estados->ListBoxEstados->setCurrentRow(0);
            estados->BRecuperar->click();
        }});
        v.MRecuperarEstadosAnterioresClick();
        EXPECT_EQ(guion.Hechos(), 1);
    }
    comprobar("saved state");

    ensuciar();
    // Even with cancelled parameters the new command begins a new data set, so the old state must
    // still go.
    GuionDialogos guion({[&](QWidget *) { Componente<QPushButton>(*FormParaGen, "BCancelar")->click(); }});
    v.FileNew();
    comprobar("new");
}

TEST_F(ArchivoPrueba, SalvarConCambiosPreguntaAntesDeAbrir_CancelarNoCierraNada)
{
    TMainForm &v = AbrirConEscuela();
    RutaDatos = carpeta / "CURSO.DAT";
    DatosModificados = 1;
    // Cancel at the save question stops the open before its dialog.
    mensajes.Responder(IDCANCEL);
    v.FileOpen();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // The question names the data set without folder or extension.
    EXPECT_EQ(mensajes.preguntas[0].texto, "Archivo actual (CURSO) ha sido modificado. \xBFSalvar?");
    EXPECT_EQ(mensajes.preguntas[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(dialogos.archivos.empty());

    // Yes saves to CURSO.DAT, which did not exist yet, and then shows the open dialog.
    mensajes.Responder(IDYES);
    v.FileOpen();
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.DAT")) << "Yes saves first";
    EXPECT_EQ(dialogos.archivos.size(), 1u);
}

TEST_F(ArchivoPrueba, EstadosSiguienteNumeroYRecuperarConservaElNombre)
{
    TMainForm &v = AbrirConEscuela();
    SalvarComo(v, "CURSO.DAT");
    // With K01, K02 and K04 present, the next state number is the first free one, 03, not 05.
    for (const char *n : {"CURSO.K01", "CURSO.K02", "CURSO.K04"})
        std::filesystem::copy_file(carpeta / "CURSO.DAT", carpeta / n);

    const Instantanea guardada = Tomar();
    DatosModificados = SolucModificada = 1;
    v.MSalvarestadoactualClick();
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.K03"));
    EXPECT_EQ(RutaDatos, carpeta / "CURSO.DAT");
    EXPECT_EQ(DatosModificados, 1) << "the data set's own file has not got the edits";
    EXPECT_EQ(SolucModificada, 1);

    // A new teacher changes the snapshot, so recovery must bring back the saved one.
    escuela::NuevoProfe("NEO", "Nuevo");
    DatosModificados = 1;
    // No to saving the current changes before recovering.
    mensajes.Responder(IDNO);
    GuionDialogos guion({[&](QWidget *w) {
        auto *estados = qobject_cast<TFormEstados *>(w);
        ASSERT_NE(estados, nullptr);
        // The four states K01 to K04.
        EXPECT_EQ(estados->ListBoxEstados->count(), 4);
        for (int i = 0; i < estados->ListBoxEstados->count(); ++i)
            if (estados->ListBoxEstados->item(i)->text().startsWith(QStringLiteral("03")))
                estados->ListBoxEstados->setCurrentRow(i);
        estados->BRecuperar->click();
    }});
    v.MRecuperarEstadosAnterioresClick();

    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_TRUE(mensajes.Pregunto("Archivo actual (CURSO) ha sido modificado."));
    EXPECT_EQ(Tomar(), guardada);
    EXPECT_EQ(RutaDatos, carpeta / "CURSO.DAT");
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("/CURSO")));
    EXPECT_EQ(HaySolucion, 1);
}

TEST_F(ArchivoPrueba, ElRespaldoAutomaticoNoBorraLasMarcasDeCambios)
{
    TMainForm &v = AbrirConEscuela();
    RutaDatos = carpeta / "CURSO.DAT";
    // The backup clock is replaced, so time advances only through `ahora`.
    std::int64_t ahora = v.RelojRespaldo->UltimoRespaldo;
    v.RelojRespaldo->Ahora = [&] { return ahora; };
    // Two minutes, that is 120 seconds.
    MinutosRespaldo = 2;
    DatosModificados = SolucModificada = 1;

    // Exactly 120 seconds is not enough; only at 121 is the backup written, so the interval must
    // be strictly exceeded.
    ahora += 120;
    v.AplicacionOciosa();
    EXPECT_FALSE(std::filesystem::exists(carpeta / "RESPALDO.DAT"));
    ahora += 1;
    v.AplicacionOciosa();
    // The backup goes to RESPALDO.DAT in the data set's folder, apart from CURSO.DAT.
    EXPECT_TRUE(std::filesystem::exists(carpeta / "RESPALDO.DAT"));
    // The backup leaves the change flags and the data set's name as they were.
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SolucModificada, 1);
    EXPECT_EQ(RutaDatos, carpeta / "CURSO.DAT");
}

TEST_F(ArchivoPrueba, MenosHorasEnLosParametrosQuitanLasSesionesDeFuera)
{
    TMainForm &v = AbrirConEscuela();
    marcos.Soluc = MarcoDePrueba;
    RutaDatos = carpeta / "CURSO.DAT";
    Sesiones[0].Inicio = 10;                  // Monday, hour 6
    Sesiones[0].Longitud = 2;
    Sesiones[1].Inicio = 14;                  // Tuesday, hour 2
    Sesiones[1].Longitud = 2;
    UltimaSesion = 1;
    RehacerClaves = 0;

    // OK answers the warning about sessions outside the shorter day.
    mensajes.Responder(IDOK);
    GuionDialogos guion({[&](QWidget *) {
        Componente<QSpinBox>(*FormParaGen, "EdHoras")->setValue(5);
        Componente<QPushButton>(*FormParaGen, "BOK")->click();
    }});
    v.MParametrosGeneralesClick();

    EXPECT_TRUE(mensajes.Pregunto("algunas sesiones"));
    EXPECT_EQ(NumHoras, 5);
    // The session lying in the hours cut away is freed.
    EXPECT_EQ(Sesiones[0].Inicio, LIBRE);
    // The other session's cell index is recomputed for five hours a day: 14 becomes 12.
    EXPECT_EQ(Sesiones[1].Inicio, 12);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_NE(MarcoSoluc, nullptr) << "the frames are opened again";
}

TEST_F(ArchivoPrueba, LaHistoriaOfreceLoAbiertoYAbreAlPulsar)
{
    TMainForm &v = AbrirConEscuela();
    SalvarComo(v, "A.DAT");
    SalvarComo(v, "B.DAT");
    auto igual = [](const QString &a, const std::string &b) {
        // Compares paths as cp1252 text, ignoring letter case.
        return texto::CompararSinMayusculas(ACp1252(a), b) == 0;
    };
    // The most recent save comes first in the history.
    EXPECT_TRUE(igual(v.Componente<QAction>("MHist1")->data().toString(), carpeta / "B.DAT"));
    EXPECT_TRUE(igual(v.Componente<QAction>("MHist1")->text(), carpeta / "B.DAT"));
    EXPECT_TRUE(igual(v.Componente<QAction>("MHist02")->data().toString(), carpeta / "A.DAT"));
    // Two saves give two entries, so the third item is hidden.
    EXPECT_FALSE(v.Componente<QAction>("MHist3")->isVisible());

    // The second entry is A; opening it moves it to the top, making B the second.
    v.Componente<QAction>("MHist2")->trigger();
    EXPECT_EQ(texto::MinusculasCp1252(RutaDatos), texto::MinusculasCp1252(carpeta / "A.DAT"));

    // The history keeps B after it is deleted, so opening it must fail with the path and cause.
    std::filesystem::remove(carpeta / "B.DAT");
    mensajes.preguntas.clear();
    v.Componente<QAction>("MHist2")->trigger();
    EXPECT_TRUE(mensajes.Pregunto("Imposible abrir archivo.\n" + (carpeta / "B.DAT") + ": no existe."))
        << "the file and the cause are not named";
}

TEST_F(ArchivoPrueba, CopiaDeSeguridadRechazaUnNombreConCarpeta)
{
    TMainForm &v = Abrir();
    std::strcpy(NombreRespaldo, "RESPALDO");
    MinutosRespaldo = 10;
    // The first answer puts a folder into the name and changes the interval to 3; the dialog comes
    // back, and the second answer only fixes the name.
    GuionDialogos guion({[&](QWidget *w) {
                             auto *d = qobject_cast<TFormRespaldo *>(w);
                             ASSERT_NE(d, nullptr);
                             EXPECT_EQ(d->EdArchivo->text(), QStringLiteral("RESPALDO"));
                             EXPECT_EQ(d->SpinIntervalo->value(), 10);
                             d->EdArchivo->setText(QStringLiteral("../fuera"));
                             d->SpinIntervalo->setValue(3);
                             d->BOK->click();
                         },
                         [&](QWidget *w) {
                             auto *d = qobject_cast<TFormRespaldo *>(w);
                             d->EdArchivo->setText(QStringLiteral("COPIA"));
                             d->BOK->click();
                         }});
    v.MCopiaSeguridadClick();
    EXPECT_EQ(guion.Hechos(), 2);
    EXPECT_TRUE(mensajes.Pregunto("no puede contener carpetas"));
    EXPECT_STREQ(NombreRespaldo, "COPIA");
    // The interval entered before the refusal is kept.
    EXPECT_EQ(MinutosRespaldo, 3.0);
    // Restores the globals changed here for the tests that follow.
    std::strcpy(NombreRespaldo, "RESPALDO");
    MinutosRespaldo = 10;
}

TEST_F(ArchivoPrueba, NuevoConParametrosCanceladosTomaLosDeOmision)
{
    TMainForm &v = AbrirConEscuela();
    NumDias = 6;
    NumHoras = 8;
    Cortes[0] = 3;
    UsarConexFlexibles = 1;
    // Recomputes the parts from Cortes: one cut at 3 gives two.
    RehacerTramos();
    ASSERT_EQ(NumTramos, 2);
    GuionDialogos guion({[&](QWidget *) { Componente<QPushButton>(*FormParaGen, "BCancelar")->click(); }});
    v.FileNew();
    EXPECT_EQ(guion.Hechos(), 1);
    // Cancelling the parameters of a new data set gives the defaults: 5 days, 6 hours, no cuts and
    // no flexible connections.
    EXPECT_EQ(NumDias, 5);
    EXPECT_EQ(NumHoras, 6);
    EXPECT_EQ(Cortes[0], 0);
    EXPECT_EQ(UsarConexFlexibles, 0);
    EXPECT_EQ(NumTramos, 1) << "no day parts of the previous data set";
    EXPECT_EQ(NumGrupos, 0);
    EXPECT_EQ(DatosCargados, 1);
}

TEST_F(ArchivoPrueba, SalvarComoFallidoConservaElNombre)
{
    TMainForm &v = AbrirConEscuela();
    RutaDatos = carpeta / "CURSO.DAT";
    // A successful save first, so the test folder becomes the one the dialogs start in.
    SalvarComo(v, "CURSO.DAT");
    DatosModificados = 1;
    // A folder that does not exist makes the save fail.
    SalvarComo(v, "no-existe/OTRO.DAT");
    EXPECT_TRUE(mensajes.Pregunto("Imposible"));
    EXPECT_EQ(RutaDatos, carpeta / "CURSO.DAT");
    EXPECT_EQ(NombreDatos, "CURSO");
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral("/CURSO")));
    // The folder that took nothing is not where the next save or open starts.
    DialogosGuionados dialogo;
    v.MSalvarDatosComoClick();
    // Cleared so FileOpen goes straight to its dialog without a save question.
    DatosModificados = 0;
    v.FileOpen();
    ASSERT_EQ(dialogo.archivos.size(), 2u);
    for (const PeticionArchivo &p : dialogo.archivos)
        EXPECT_EQ(QDir(p.carpeta).canonicalPath(), QDir(QString::fromStdString(carpeta.Ruta())).canonicalPath())
            << (p.modo == PeticionArchivo::Salvar ? "save as" : "open");
}

// A data set in a folder "Horarios áñ" named "año.dat" (UTF-8 on disk), saved and opened through
// Qt's own file dialogs, then found again from the history when only "AÑO.DAT" is on disk.
TEST_F(ArchivoPrueba, NombresConAcentosPorLosDialogosYLaHistoria)
{
    TMainForm &v = AbrirConEscuela();
    // Removes the hook so Qt's real file dialog appears.
    SinCostura<DialogosComunes> qt;
    // The folder and file names are written in UTF-8 bytes, as stored on disk.
    const std::string carpetaDatos = carpeta / "Horarios \xC3\xA1\xC3\xB1";
    const std::string ruta = carpetaDatos + "/a\xC3\xB1o.dat";
    std::filesystem::create_directory(carpetaDatos);
    RutaDatos = carpeta / "anonimo.dat";
    UltimaCarpetaDatos = carpetaDatos;
    // What the user sees: the folder and the name, independently of the path helpers.
    const QString carpetaVista = QString::fromStdString(carpeta.Ruta()) +
                                 DeCp1252("/Horarios \xE1\xF1");
    const QString nombreVisto = DeCp1252("a\xF1o.dat");
    auto elegir = [&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(QDir(d->directory()).absolutePath(), carpetaVista) << "starts in the data folder";
        // Typed as a user would: selectFile() leaves a focused name field untouched.
        auto *nombre = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nombre, nullptr);
        nombre->setText(carpetaVista + QLatin1Char('/') + nombreVisto);
        static_cast<QDialog *>(d)->accept();   // QFileDialog keeps its override protected
        // A dialog still shown after accept() means it refused the typed name.
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog refused " << nombre->text().toStdString();
            d->reject();
        }
    };

    GuionDialogos salvar({elegir});
    v.MSalvarDatosComoClick();
    ASSERT_EQ(salvar.Hechos(), 1);
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(RutaDatos, ruta);
    // NombreDatos keeps the name without extension, in the UTF-8 spelling of the disk.
    EXPECT_EQ(NombreDatos, "a\xC3\xB1o");
    EXPECT_TRUE(v.windowTitle().endsWith(DeCp1252("/Horarios \xE1\xF1/a\xF1o"))) << v.windowTitle().toStdString();
    // The folder is also written to the ini file as the last data folder.
    EXPECT_EQ(LeerCarpetaDatosIni(), carpetaDatos);

    const Instantanea escrita = Tomar();
    VaciarDatos();
    RutaDatos = carpeta / "anonimo.dat";
    GuionDialogos abrir({elegir});
    v.FileOpen();
    ASSERT_EQ(abrir.Hechos(), 1);
    EXPECT_EQ(Tomar(), escrita);
    EXPECT_EQ(RutaDatos, ruta);

    // The history keeps the path as it is on disk, in the menus and in SELTAVIO.CFG.
    EXPECT_EQ(v.Componente<QAction>("MHist1")->data().toString(), carpetaVista + QLatin1Char('/') + nombreVisto);
    EXPECT_EQ(v.Componente<QAction>("MHist01")->text(), carpetaVista + QLatin1Char('/') + nombreVisto);
    // Resets the configuration and reads it back from disk, so the history entry checked comes
    // from the file.
    PonerConfigPorDefecto(1);
    LeerConfig(1);
    EXPECT_EQ(EntradasHistoria().at(0), ruta);

    // Another data set, then back to "año" from the history, renamed meanwhile to "AÑO.DAT": the
    // save question names it in its own (cp1252) text.
    SalvarComo(v, "OTRO.DAT");
    // On disk only the uppercase name remains, while the history keeps "año.dat"; the test expects
    // the open still to succeed and RutaDatos to stay as the history spells it.
    std::filesystem::rename(ruta, carpetaDatos + "/A\xC3\x91O.DAT");
    VaciarDatos();
    DatosModificados = 1;
    mensajes.preguntas.clear();
    // No to saving OTRO's changes before the history opens "año".
    mensajes.Responder(IDNO);
    ASSERT_TRUE(v.Componente<QAction>("MHist2")->isVisible());
    v.Componente<QAction>("MHist2")->trigger();
    ASSERT_FALSE(mensajes.preguntas.empty());
    EXPECT_EQ(mensajes.preguntas[0].texto, "Archivo actual (OTRO) ha sido modificado. \xBFSalvar?");
    EXPECT_FALSE(mensajes.Pregunto("Imposible abrir archivo."));
    EXPECT_EQ(Tomar(), escrita);
    EXPECT_EQ(RutaDatos, ruta);

    DatosModificados = 1;
    mensajes.preguntas.clear();
    mensajes.Responder(IDCANCEL);
    v.close();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    // On close the name in the question is written with the cp1252 byte for ñ.
    EXPECT_EQ(mensajes.preguntas[0].texto, "Archivo actual (a\xF1o) ha sido modificado. \xBFSalvar?");
}

namespace {

// A synthetic school written as CURSO.DAT and opened after OTRO.DAT (a copy), so that OTRO is
// the history's second entry; then "&Todas las sesiones" run from the Generar menu to its end with
// the engine's placement driver, and the dialog left: the solution alone is marked changed, as
// after a user's run.
class TrasGenerarPrueba : public ArchivoPrueba {
protected:
    // Writes the synthetic school with seed 2026 as CURSO.DAT and a copy as OTRO.DAT. It opens
    // OTRO and then CURSO, so CURSO leads the history and OTRO sits second, then runs a full
    // generation and records the file bytes and the placements.
    TMainForm &AbrirYGenerar()
    {
        TMainForm &v = Abrir();
        ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        otro = carpeta / "OTRO.DAT";
        std::filesystem::copy_file(ruta, otro, std::filesystem::copy_options::overwrite_existing);
        AbrirArchivo(v, otro);
        AbrirArchivo(v, ruta);
        // The generation resources go into the test folder.
        EXPECT_TRUE(InstalarRecursosGen(ARuta(QCoreApplication::applicationDirPath()), carpeta.Ruta()));
        TMotorColocacion motor;
        // The original value is restored in TearDown.
        TiempoParada = 0;
        bool fin = false;
        // Every 5 ms the timer checks the active modal dialog: it presses BGenerar while that
        // button is visible and BSalir once the label shows "F I N".
        QTimer paso;
        paso.setInterval(5);
        QObject::connect(&paso, &QTimer::timeout, [&] {
            const bool hecho = EnEvento("answering the generation dialog", [&] {
                auto *f = qobject_cast<TFormGenerar *>(QApplication::activeModalWidget());
                if (!f) return;
                if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) {
                    fin = true;
                    paso.stop();
                    QTest::mouseClick(Componente<QPushButton>(*f, "BSalir"), Qt::LeftButton);
                } else if (Componente<QPushButton>(*f, "BGenerar")->isVisible()) {
                    QTest::mouseClick(Componente<QPushButton>(*f, "BGenerar"), Qt::LeftButton);
                }
            });
            // EnEvento returns false when the handler failed, so the timer stops instead of firing
            // again.
            if (!hecho) paso.stop();
        });
        paso.start();
        mensajes.Responder(IDYES);   // the checks before the run
        // Runs modally; only the timer above drives the dialog to its end.
        v.Componente<QAction>("MPonerTodas")->trigger();
        EXPECT_TRUE(fin);
        EXPECT_EQ(ContarNoColocadas(), 0);
        EXPECT_EQ(SolucModificada, 1);
        EXPECT_EQ(DatosModificados, 0);
        // The file bytes and placements after the run, for comparison in each case.
        archivos::LeerTodo(ruta, antes);
        solucion = Colocaciones();
        // Cleared so each case counts only its own questions.
        mensajes.preguntas.clear();
        return v;
    }
    void TearDown() override
    {
        TiempoParada = tiempoParada_;
        ArchivoPrueba::TearDown();
    }
    static std::vector<int> Colocaciones()
    {
        std::vector<int> c;
        for (int s = 0; s <= UltimaSesion; ++s) c.push_back(Sesiones[s].Inicio);
        return c;
    }

    std::string ruta, otro, antes;
    std::vector<int> solucion;

private:
    // Captured when the fixture is constructed, before AbrirYGenerar sets TiempoParada to 0.
    int tiempoParada_ = TiempoParada;
    SemillaGenFija semilla_;   // every run places every session the same way
};

// The window installs the solution dialogs: "Salvar estado actual" of the placement report runs
// the window's save-state command and leaves the report open; the engine's dialog of proposed
// changes is the window's too.
TEST_F(ArchivoPrueba, LosDialogosDeLaSolucionSonDeLaVentana)
{
    TMainForm &v = AbrirConEscuela();
    SalvarComo(v, "CURSO.DAT");
    // The window installs both solution dialogs.
    EXPECT_NE(Instalado<ProveedorCambios>(), nullptr);
    InformeColocacion *informe = Instalado<InformeColocacion>();
    ASSERT_NE(informe, nullptr);
    bool abierto = false;
    GuionDialogos guion({[&](QWidget *w) {
        auto *b = w->findChild<QPushButton *>(QStringLiteral("BSalvarEstado"));
        ASSERT_NE(b, nullptr);
        b->click();
        // The report must still be open after saving the state.
        abierto = w->isVisible();
        w->findChild<QPushButton *>(QStringLiteral("BNoPoner"))->click();
    }});
    TVistaInforme vista;
    vista.lineas = {"Para poner"};
    EXPECT_EQ(informe->Mostrar(vista), 2);
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_TRUE(abierto);
    // The save-state command wrote the first state file beside CURSO.DAT.
    EXPECT_TRUE(std::filesystem::exists(carpeta / "CURSO.K01"));
}

} // namespace

// Every command that replaces the data set asks after a run; Yes writes the run into the file,
// No goes on without writing, Cancel leaves the data set, its file and its marks as they were.
TEST_F(TrasGenerarPrueba, NuevoAbrirEHistoriaPreguntanTrasUnaGeneracion)
{
    enum Orden { Nuevo, Abrir, Historia };
    struct Caso {
        Orden orden;
        int respuesta;
    } casos[] = {
        {Nuevo, IDYES},    {Nuevo, IDNO},    {Nuevo, IDCANCEL},
        {Abrir, IDYES},    {Abrir, IDNO},    {Abrir, IDCANCEL},
        {Historia, IDYES}, {Historia, IDNO}, {Historia, IDCANCEL},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("orden " + std::to_string(c.orden) + ", respuesta " + std::to_string(c.respuesta));
        // Each case starts from a fresh generation.
        TMainForm &v = AbrirYGenerar();
        mensajes.Responder(c.respuesta);
        int pasos = 0;   // the command's own dialog shown (or, for the history, its file read)
        if (c.orden == Nuevo) {
            GuionDialogos guion({[&](QWidget *) {
                ++pasos;
                Componente<QPushButton>(*FormParaGen, "BCancelar")->click();
            }});
            v.FileNew();
        } else if (c.orden == Abrir) {
            DialogosGuionados abrir;
            abrir.ResponderArchivo(otro);
            v.FileOpen();
            pasos = static_cast<int>(abrir.archivos.size());
        } else {
            ASSERT_TRUE(v.Componente<QAction>("MHist2")->isVisible());
            v.Componente<QAction>("MHist2")->trigger();
            // Counts as a step only if the history's second entry, OTRO, became the data set.
            pasos = RutaDatos == otro;
        }
        // When the new command goes on, it shows one more question after the save question.
        ASSERT_EQ(mensajes.preguntas.size(), c.orden == Nuevo && c.respuesta != IDCANCEL ? 2u : 1u);
        EXPECT_EQ(mensajes.preguntas[0].texto, "Archivo actual (CURSO) ha sido modificado. \xBFSalvar?");
        std::string despues;
        archivos::LeerTodo(ruta, despues);
        // Cancel must leave the file's bytes, the placements, the change mark and the name as
        // after the run.
        if (c.respuesta == IDCANCEL) {
            EXPECT_EQ(pasos, 0);
            EXPECT_EQ(despues, antes);
            EXPECT_EQ(Colocaciones(), solucion);
            EXPECT_EQ(SolucModificada, 1);
            EXPECT_EQ(RutaDatos, ruta);
            continue;
        }
        EXPECT_EQ(pasos, 1) << "the command went on";
        if (c.respuesta == IDNO) {
            EXPECT_EQ(despues, antes) << "No writes nothing";
        } else {
            EXPECT_NE(despues, antes) << "Yes writes the run";
            // Clears the solution and reads the file again; the placements must match those of the
            // run.
            VaciarSolucion(1);
            ASSERT_TRUE(LeerArchivoDatos(ruta.c_str()));
            EXPECT_EQ(Colocaciones(), solucion);
        }
    }
}

// Opened once while it had no entry, "Historia" shows its entries once it has them, in both
// menus; empty, it is there but disabled.
TEST_F(ArchivoPrueba, LaHistoriaVaciaSeDesactivaYLuegoMuestraSusEntradas)
{
    TMainForm &v = AbrirConEscuela();
    v.show();
    QApplication::setActiveWindow(&v);
    // Places the menus on the bar and highlights the history item inside Archivos. It presses
    // Right to open the submenu, reports whether it became visible, then hides both menus.
    auto abrir = [&](QMenuBar *barra, QMenu *archivos, QMenu *historia) {
        v.Partes().menus.Poner(barra);
        barra->setActiveAction(archivos->menuAction());
        archivos->setActiveAction(historia->menuAction());
        QTest::keyClick(archivos, Qt::Key_Right);
        QCoreApplication::processEvents();
        const bool vista = historia->isVisible();
        historia->hide();
        archivos->hide();
        QCoreApplication::processEvents();
        return vista;
    };
    struct Menus {
        QMenuBar *barra;
        QMenu *archivos, *historia;
    } menus[] = {{v.Componente<QMenuBar>("MenuInicio"), v.Componente<QMenu>("MArchivos0"), v.Componente<QMenu>("MHistoria0")}, {v.Componente<QMenuBar>("MenuDatos"), v.Componente<QMenu>("MArchivos"), v.Componente<QMenu>("MHistoria")}};
    for (const Menus &m : menus) {
        EXPECT_FALSE(m.historia->menuAction()->isEnabled());
        // Disabled, the history does not open on Right.
        EXPECT_FALSE(abrir(m.barra, m.archivos, m.historia)) << "an empty history does not open";
    }
    SalvarComo(v, "A.DAT");
    for (const Menus &m : menus) {
        EXPECT_TRUE(m.historia->menuAction()->isEnabled());
        EXPECT_TRUE(m.historia->menuAction()->isVisible());
        EXPECT_TRUE(abrir(m.barra, m.archivos, m.historia)) << m.historia->objectName().toStdString();
        int visibles = 0;
        // One save gives one visible entry.
        for (QAction *a : m.historia->actions()) visibles += a->isVisible();
        EXPECT_EQ(visibles, 1);
    }
}

// A file the program reads beside a data set or at start that is a named pipe: the command that
// reads it answers, says which file is wrong where the file is one the user meets, and the data
// set open stays open.
TEST_F(ArchivoPrueba, UnaTuberiaEnLugarDeUnArchivoNoDetieneElPrograma)
{
    const std::string ruta = carpeta / "ESCUELA.DAT";
    // v is a pointer taken by reference because the start-up case replaces the window. When not
    // answered, the open dialog is cancelled.
    auto abrirDatos = [&](TMainForm *&v, bool responder) {
        DialogosGuionados dialogo;   // cancelled unless answered
        if (responder) dialogo.ResponderArchivo(ruta);
        v->Componente<QAction>("MAbrirDatos0")->trigger();
        EXPECT_EQ(dialogo.archivos.size(), 1u) << "the file dialog comes up";
    };
    struct Caso {
        const char *nombre;
        const char *archivo;                        // planted as a named pipe
        std::function<void(TMainForm *&)> usar;     // the command that reads it
        const char *mensaje;                        // "" for none
        bool conservaConjunto;                      // the data set open stays (not a new start)
    };
    const Caso casos[] = {
        {"comentarios al abrir", "ESCUELA.KOM", [&](TMainForm *&v) { abrirDatos(v, true); },
         "ESCUELA.KOM: no es un archivo.", true},
        {"ini al abrir datos", "Seltavio.ini", [&](TMainForm *&v) { abrirDatos(v, false); }, "", true},
        {"idioma al empezar", "Castellano.IDI", [&](TMainForm *&v) { v = &Abrir(); },
         "Castellano.IDI: no es un archivo.", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TMainForm *v = &AbrirConEscuela();
        SalvarComo(*v, "ESCUELA");
        const Instantanea escrita = Tomar();
        // Removed first, since mkfifo fails if the path already exists.
        std::filesystem::remove(carpeta / c.archivo);
        // Opening a named pipe for reading waits for a writer, and none ever comes.
        ASSERT_EQ(::mkfifo((carpeta / c.archivo).c_str(), 0600), 0);
        mensajes.preguntas.clear();
        c.usar(v);
        // An empty mensaje means no message is expected.
        if (*c.mensaje) {
            EXPECT_TRUE(mensajes.Pregunto(c.mensaje)) << (mensajes.preguntas.empty() ? "" : mensajes.preguntas[0].texto);
        } else {
            EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas[0].texto;
        }
        // The start-up case builds a new window, so only the other cases compare the data set.
        if (c.conservaConjunto) {
            EXPECT_EQ(Tomar(), escrita);
            EXPECT_EQ(RutaDatos, ruta);
        }
        // Removed so the next case finds no pipe.
        std::filesystem::remove(carpeta / c.archivo);
    }
}
