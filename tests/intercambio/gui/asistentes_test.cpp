// The import and export wizards with a real converter program (the project's fake converter)
// looked up in a converters folder under the names of the systems.
#include "comun/falsos.h"
#include "comun/intercambio_prueba.h"
#include "intercambio/gui/FormAsistenteExportar.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/transformadores.h"
#include "plataforma/archivos.h"
#include "plataforma/ini.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Each test gets a converters folder under carpeta, holding a link for each converter name, plus
// an ini entry naming that folder and a short polling interval. The converter's behaviour is set
// through control.ini in dtemp, and its inputs are read back from recibido.ini.
class Asistentes : public PruebaIntercambio {
protected:
    void SetUp() override
    {
        PruebaIntercambio::SetUp();
        transformadores = carpeta / "transformadores";
        fs::create_directory(transformadores);
        // Systems with no converter name get no link.
        for (int i = 0; i < NumSistemasImportar; ++i)
            if (const char *n = SistemasImportar[i].transformador) Instalar(n);
        ArchivoIni(carpeta / "Seltavio.ini").EscribirCadena("Transformadores", "CarpetaTransformadores", "transformadores");
        // Ten milliseconds between the wizard's looks keeps waits short. Tests that check a wait
        // continues sleep for ten of these intervals.
        TAsistenteTransformador::IntervaloSondeo = 10;
    }
    void TearDown() override
    {
        // A converter still waiting for its release goes with the wizard; release it anyway.
        Soltar();
        PruebaIntercambio::TearDown();
    }

    void Instalar(const char *nombre)
    {
        // Every name links to the same program, so the Programa path it records tells which name
        // was launched.
        fs::create_symlink(TRANSFORMADOR_FALSO, fs::path(transformadores) / nombre);
    }
    // Writes the converter's instructions. The tests use "informar" to have it report, "nada" to
    // have it report nothing, and esperar 1 to hold it until Soltar writes SIGUE.
    void Control(const std::string &accion, int esperar = 0, int resultado = 1)
    {
        ArchivoIni c(archivos::Unir(dtemp, "control.ini"));
        c.EscribirCadena("Control", "Accion", accion);
        c.EscribirEntero("Control", "Esperar", esperar);
        c.EscribirEntero("Control", "Resultado", resultado);
    }
    // Creating SIGUE releases a converter held by Control with esperar 1.
    void Soltar() { std::ofstream(archivos::Unir(dtemp, "SIGUE")) << "1"; }
    std::string Recibido(const char *clave) const
    {
        // Returns an empty string when the converter never wrote the file or the key.
        return ArchivoIni(archivos::Unir(dtemp, "recibido.ini")).LeerCadena("Recibido", clave, "");
    }
    // recibido.ini appears once the converter has started. Tests delete it between cases so an
    // earlier run does not count.
    bool ConvertidorArrancado() const { return archivos::Existe(archivos::Unir(dtemp, "recibido.ini")); }
    void CrearMatIB()
    {
        // The import test checks these two files under the other letter case.
        std::ofstream(archivos::Unir(dtemp, "matib.dbf")) << "x";
        std::ofstream(archivos::Unir(dtemp, "MATIB.MDX")) << "x";
    }
    // Runs the wizard shown (not modal, so the test drives it) until it closes.
    static bool Terminar(TAsistenteTransformador &a) { return QTest::qWaitFor([&] { return !a.isVisible(); }, 20000); }

    std::string transformadores;
    MensajesGuionados mensajes;
};

} // namespace

TEST_F(Asistentes, CadaElementoDelAsistenteDeImportacion)
{
    struct Caso {
        int item;
        bool borraMatIB, arranca;
    };
    // Item 0 neither deletes the two files nor starts a converter. Items 1 to 3 delete them
    // without starting one, and the other items listed do both.
    const Caso casos[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, false},
                          {4, true, true},   {6, true, true},  {9, true, true},  {14, true, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        // Removed first so ConvertidorArrancado reflects only this case's run.
        archivos::Borrar(archivos::Unir(dtemp, "recibido.ini"));
        // Recreated for each case, since an earlier case may have deleted them.
        CrearMatIB();
        Control("informar");
        TFormAsistenteImportarDatos a;
        a.show();
        a.SetItemIndex(c.item);
        a.BSiguiente->click();
        ASSERT_TRUE(Terminar(a));
        EXPECT_EQ(a.Tag, c.item);
        // Tag holds the chosen item, while result stays Rejected even after a converter has
        // reported.
        EXPECT_EQ(a.result(), QDialog::Rejected);
        EXPECT_EQ(archivos::Existe(archivos::Unir(dtemp, "MATIB.DBF")), !c.borraMatIB);
        EXPECT_EQ(archivos::Existe(archivos::Unir(dtemp, "matib.mdx")), !c.borraMatIB);
        EXPECT_EQ(ConvertidorArrancado(), c.arranca);
        if (c.arranca) {
            // The converter started must be the link for this item's system, and its report leaves
            // the flag at 1.
            EXPECT_EQ(Recibido("Programa"), fs::path(transformadores) / SistemasImportar[c.item].transformador);
            EXPECT_EQ(LeerTransformado(), 1);
        }
        EXPECT_TRUE(mensajes.preguntas.empty());
    }
}

TEST_F(Asistentes, RutaArgumentosCarpetaYEntornoRecibidos)
{
    struct Caso {
        bool importar;
        int item;
        const char *verbo;
        bool carpetaPropia;
    };
    // Import items send "exportar" and export items send "importar". carpetaPropia tells whether
    // the converter must receive the converters folder or carpeta.
    const Caso casos[] = {{true, 4, "exportar", false}, {true, 6, "exportar", true},
                          {false, 3, "importar", false}, {false, 5, "importar", true}, {false, 13, "importar", false}};
    // One name more than the links made in SetUp.
    Instalar("TransDoviraEduca");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        Control("informar");
        std::unique_ptr<TAsistenteTransformador> a;
        if (c.importar) a = std::make_unique<TFormAsistenteImportarDatos>();
        else a = std::make_unique<TFormAsistenteExportar>();
        a->show();
        a->SetItemIndex(c.item);
        char ventana[32];
        // The second argument must equal the verb, a bar, and the wizard's window id printed with
        // %p. The id is taken before the click.
        std::snprintf(ventana, sizeof ventana, "%p", reinterpret_cast<void *>(a->winId()));
        a->BSiguiente->click();
        ASSERT_TRUE(Terminar(*a));
        // The item indexes the import table or the export table, depending on which wizard ran.
        const TSistemaGestion &s = (c.importar ? SistemasImportar : SistemasExportar)[c.item];
        EXPECT_EQ(Recibido("Programa"), fs::path(transformadores) / s.transformador);
        EXPECT_EQ(Recibido("Argumentos"), std::string(c.verbo) + "|" + ventana);
        // fs::equivalent compares the folders themselves, so relative, absolute or linked
        // spellings of the same folder all pass.
        EXPECT_TRUE(fs::equivalent(Recibido("Carpeta"), c.carpetaPropia ? transformadores : carpeta.Ruta()));
        EXPECT_TRUE(fs::equivalent(Recibido("DTEMP"), dtemp));
        EXPECT_TRUE(fs::equivalent(Recibido("INI"), carpeta / "Seltavio.ini"));
    }
}

TEST_F(Asistentes, CerrarDuranteLaEsperaYEnLaPrimeraPagina)
{
    struct Caso {
        int item;
        bool enEspera;
        int tag;
    };
    // Closed before its converter finished, IES 2000 included: nothing is to be imported.
    const Caso casos[] = {{6, true, -1}, {4, true, -1}, {11, true, -1}, {6, false, -1}, {0, false, -1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        // Every converter here is held until released, so the close happens while it still waits.
        Control("informar", 1);
        TFormAsistenteImportarDatos a;
        a.show();
        a.SetItemIndex(c.item);
        if (c.enEspera) {
            a.BSiguiente->click();
            // The close is only tested once the converter has written recibido.ini, so it really
            // was running when closed.
            ASSERT_TRUE(a.Esperando());
            ASSERT_TRUE(QTest::qWaitFor([&] { return ConvertidorArrancado(); }, 20000));
        }
        a.BCerrar->click();
        EXPECT_FALSE(a.isVisible());
        // Tag is -1 after closing, whether the wizard was waiting or still on the first page.
        EXPECT_EQ(a.Tag, c.tag);
        EXPECT_TRUE(a.AsistenteCerrado);
        EXPECT_FALSE(a.ProcesoTransformador);
        EXPECT_FALSE(a.Esperando());
        // The converter was terminated: it never reports. One still running would within five of
        // its 10 ms steps.
        Soltar();
        QTest::qWait(50);
        EXPECT_EQ(LeerTransformado(), 0);
        // SIGUE and recibido.ini are removed so the next case's converter is held again and its
        // start is seen afresh.
        archivos::Borrar(archivos::Unir(dtemp, "SIGUE"));
        archivos::Borrar(archivos::Unir(dtemp, "recibido.ini"));
    }
}

TEST_F(Asistentes, EscapeEsCerrarEnLosDos)
{
    TFormAsistenteImportarDatos i;
    i.show();
    // Escape closes both wizards. The import one ends with Tag -1, and the export one with
    // AsistenteCerrado set.
    QTest::keyClick(&i, Qt::Key_Escape);
    EXPECT_FALSE(i.isVisible());
    EXPECT_EQ(i.Tag, -1);
    TFormAsistenteExportar e;
    e.show();
    QTest::keyClick(&e, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(e.AsistenteCerrado);
}

TEST_F(Asistentes, ExportarSinElementoEsperaACerrar)
{
    TFormAsistenteExportar a;
    a.show();
    // Nothing is selected: the export wizard starts with ItemIndex -1.
    EXPECT_EQ(a.ItemIndex(), -1);
    // Siguiente with no item starts a wait yet launches no converter. Only BCerrar ends that wait,
    // and it shows no message.
    a.BSiguiente->click();
    EXPECT_TRUE(a.Esperando());
    QTest::qWait(10 * TAsistenteTransformador::IntervaloSondeo);   // ten looks of the wizard: it keeps waiting
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(ConvertidorArrancado());
    EXPECT_FALSE(a.ProcesoTransformador);
    a.BCerrar->click();
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(mensajes.preguntas.empty());
}

TEST_F(Asistentes, UnaBanderaAntiguaNoTerminaUnaEsperaNueva)
{
    // A flag of 3 is left before the wizard exists; construction resets it, as checked next.
    EscribirTransformado(3);
    TFormAsistenteImportarDatos a;
    EXPECT_EQ(LeerTransformado(), 0);   // page 1 writes 0 when the wizard is made
    a.show();
    a.SetItemIndex(4);
    // The converter is held, so the wait is still running when the stale value is checked.
    Control("informar", 1);
    // A value left after page 1 was shown (by a converter ended too late) does not count either.
    EscribirTransformado(2);
    a.BSiguiente->click();
    QTest::qWait(10 * TAsistenteTransformador::IntervaloSondeo);   // ten looks of the wizard: the old flag is not taken
    EXPECT_TRUE(a.Esperando());
    Soltar();
    ASSERT_TRUE(Terminar(a));
    // Only the converter's own report, after Soltar, ends the wait: Tag becomes the item and the
    // flag becomes 1.
    EXPECT_EQ(a.Tag, 4);
    EXPECT_EQ(LeerTransformado(), 1);
}

TEST_F(Asistentes, AnteriorDuranteLaEsperaTerminaElConvertidorYVuelveALaPrimeraPagina)
{
    Control("informar", 1);
    TFormAsistenteImportarDatos a;
    a.show();
    a.SetItemIndex(5);
    a.BSiguiente->click();
    // Anterior is pressed only after the converter has started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ConvertidorArrancado(); }, 20000));
    // The click is handled while the wait runs.
    a.BAnterior->click();
    EXPECT_EQ(a.Paso, 1);
    EXPECT_FALSE(a.Esperando());
    EXPECT_FALSE(a.ProcesoTransformador);
    EXPECT_TRUE(a.isVisible());
    // Back on page 1, BSiguiente is offered again and BAnterior is hidden.
    EXPECT_TRUE(a.BSiguiente->isVisibleTo(&a));
    EXPECT_FALSE(a.BAnterior->isVisibleTo(&a));
    // Siguiente again: one converter and one wait, which its report ends.
    archivos::Borrar(archivos::Unir(dtemp, "recibido.ini"));
    Control("informar");
    a.BSiguiente->click();
    EXPECT_TRUE(a.Esperando());
    ASSERT_TRUE(Terminar(a));
    // Tag 5 is the item chosen at the start, kept through the return to page 1.
    EXPECT_EQ(a.Tag, 5);
    EXPECT_EQ(LeerTransformado(), 1);
}

TEST_F(Asistentes, ConvertidorAusenteNoArrancadoOSinInformeVuelveALaPrimeraPagina)
{
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        const char *enMensaje;
    };
    // The link item 7 looks for, as the messages checked below name it. Each case removes and
    // reinstalls it before its own preparation.
    const std::string saga = fs::path(transformadores) / "TransDoviraSaga";
    const Caso casos[] = {
        {"ausente", [&] { fs::remove(saga); }, "TransDoviraSaga"},
        {"no arranca", [&] {
             fs::remove(saga);
             std::ofstream(saga) << "no es un programa\n";
             fs::permissions(saga, fs::perms::owner_all);
         }, "TransDoviraSaga"},
        {"sin informe", [&] { Control("nada"); }, "TransDoviraSaga"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(saga);
        Instalar("TransDoviraSaga");
        Control("informar");
        c.preparar();
        // Cleared so preguntas[0] is this case's message.
        mensajes.preguntas.clear();
        TFormAsistenteImportarDatos a;
        a.show();
        a.SetItemIndex(7);
        a.BSiguiente->click();
        // The message may arrive only after the wizard stops waiting for a report, so the test
        // polls for it for up to 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mensajes.preguntas.empty(); }, 20000));
        EXPECT_NE(mensajes.preguntas[0].texto.find(c.enMensaje), std::string::npos) << mensajes.preguntas[0].texto;
        EXPECT_EQ(a.Paso, 1);
        EXPECT_FALSE(a.Esperando());
        EXPECT_TRUE(a.isVisible());
        // No case leaves a report flag behind, and closing afterwards gives Tag -1.
        EXPECT_EQ(LeerTransformado(), 0);
        a.BCerrar->click();
        EXPECT_EQ(a.Tag, -1);
    }
}

TEST_F(Asistentes, UnSenueloEnElPathNuncaSeArranca)
{
    CarpetaTemporal senuelo;
    const std::string marca = senuelo / "arrancado";
    const std::string programa = senuelo / "TransDoviraSauce";
    // A script that would leave the marker file if it were ever run.
    std::ofstream(programa) << "#!/bin/sh\ntouch '" << marca << "'\n";
    fs::permissions(programa, fs::perms::owner_all);
    // Removing the link leaves the program earlier on PATH as the only one with that name.
    fs::remove(fs::path(transformadores) / "TransDoviraSauce");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The decoy folder goes first in PATH. The original value, or empty when unset, is restored
    // right after the click.
    setenv("PATH", (senuelo.Ruta() + ":" + path).c_str(), 1);
    TFormAsistenteImportarDatos a;
    a.show();
    a.SetItemIndex(8);
    a.BSiguiente->click();
    setenv("PATH", path.c_str(), 1);
    // The checks run without waiting, so the refusal and its message must happen within the click.
    // No marker means the decoy never ran.
    EXPECT_FALSE(archivos::Existe(marca));
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_NE(mensajes.preguntas[0].texto.find("TransDoviraSauce"), std::string::npos);
    EXPECT_EQ(a.Paso, 1);
}

// The exchange folder is made writable by everyone. The wizard must refuse with one message naming
// that folder, start no converter and stay on page 1.
TEST_F(Asistentes, UnaCarpetaDeIntercambioQueOtrosPuedenEscribirSeRechaza)
{
    ::chmod(dtemp.c_str(), 0777);
    Control("informar");
    TFormAsistenteImportarDatos a;
    a.show();
    a.SetItemIndex(4);
    a.BSiguiente->click();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_NE(mensajes.preguntas[0].texto.find(dtemp), std::string::npos) << mensajes.preguntas[0].texto;
    EXPECT_FALSE(ConvertidorArrancado());
    EXPECT_EQ(a.Paso, 1);
    EXPECT_TRUE(a.isVisible());
}
