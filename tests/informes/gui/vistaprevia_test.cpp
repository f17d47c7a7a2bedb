/*
 * These tests cover the report preview built from a ModeloInforme: page navigation and zoom
 * through its actions, the empty report, saving through a scripted file dialog with extension
 * handling and overwrite questions, printing through a scripted print dialog, closing on Escape,
 * and line breaks in messages taken from the language file. The fixture gives each test a
 * temporary folder, a message recorder and scripted dialogs. Answers are queued on them before the
 * action that uses them is triggered, and each trigger takes the next answer in order.
 */
#include "informes/gui/VistaPreviaInforme.h"
#include "informe_de_filas.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"
#include "comun/idioma_prueba.h"
#include "comun/gui/dialogos_guionados.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/informe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The index of the save dialog's type that writes `extension`.
int Filtro(const char *extension)
{
    // Linear search. An unknown extension records a failure and falls back to index 0, the PDF
    // entry, so the test can go on.
    for (std::size_t i = 0; i < FormatosGuardado().size(); ++i)
        if (FormatosGuardado()[i].Extension == QLatin1String(extension)) return static_cast<int>(i);
    ADD_FAILURE() << "no format ." << extension;
    return 0;
}

class VistaPrevia : public ::testing::Test {
protected:
    // Joins a name onto the temporary folder with its / operator.
    QString Ruta(const char *n) const { return QString::fromStdString(dir / n); }
    CarpetaTemporal dir;
    MensajesGuionados mensajes;
    DialogosGuionados dialogos;
};

// 100 rows make 3 pages, and the box reads "current / total". Next on the last page and Previous
// on the first leave it unchanged. Zoom-in raises the factor, and the width and page actions set
// the widget's zoom mode.
TEST_F(VistaPrevia, NavegaPorLasPaginasConSuCaja)
{
    ModeloInforme m = informe_prueba::ListaDeFilas(100);
    ASSERT_EQ(m.Paginas.size(), 3u);
    TVistaPreviaInforme v(m);
    ASSERT_NE(v.Vista, nullptr);
    EXPECT_EQ(v.Vista->pageCount(), 3);
    EXPECT_EQ(v.TextoCajaPagina(), QStringLiteral("1 / 3"));
    const std::pair<QAction *, const char *> pasos[] = {
        {v.ASiguiente, "2 / 3"}, {v.AUltima, "3 / 3"}, {v.ASiguiente, "3 / 3"},
        {v.AAnterior, "2 / 3"},  {v.APrimera, "1 / 3"}, {v.AAnterior, "1 / 3"}};
    for (const auto &[accion, caja] : pasos) {
        accion->trigger();
        EXPECT_EQ(v.TextoCajaPagina(), QString::fromLatin1(caja));
    }
    qreal zoom = v.Vista->zoomFactor();
    v.AAcercar->trigger();
    EXPECT_GT(v.Vista->zoomFactor(), zoom);
    v.AAncho->trigger();
    EXPECT_EQ(v.Vista->zoomMode(), QPrintPreviewWidget::FitToWidth);
    v.APagina->trigger();
    EXPECT_EQ(v.Vista->zoomMode(), QPrintPreviewWidget::FitInView);
}

// With no pages the preview shows a label instead of the preview widget, and both print and save
// are disabled.
TEST_F(VistaPrevia, InformeVacioNoImprimeNiGuarda)
{
    ModeloInforme m;
    TVistaPreviaInforme v(m);
    ASSERT_NE(v.Vacio, nullptr);
    EXPECT_EQ(v.Vacio->text(), QStringLiteral("No hay nada que imprimir"));
    EXPECT_FALSE(v.AImprimir->isEnabled());
    EXPECT_FALSE(v.AGuardar->isEnabled());
    EXPECT_EQ(v.Vista, nullptr);
}

// Three file answers are queued up front for the first three saves; the fourth save queues its
// own. The first save writes lista.pdf and asks nothing. After the file is overwritten with
// "viejo", No keeps it untouched and Yes replaces it with a PDF.
TEST_F(VistaPrevia, GuardarAnadeLaExtensionYPreguntaAntesDeSobrescribir)
{
    ModeloInforme m = informe_prueba::ListaDeFilas(10);
    TVistaPreviaInforme v(m);
    for (int i = 0; i < 3; ++i) dialogos.ResponderArchivo(Ruta("lista"), 0);
    v.AGuardar->trigger();
    ASSERT_EQ(dialogos.archivos.size(), 1u);
    const PeticionArchivo &p = dialogos.archivos[0];
    EXPECT_EQ(p.modo, PeticionArchivo::Salvar);
    EXPECT_EQ(p.titulo, QStringLiteral("Guardar el informe"));
    EXPECT_EQ(p.filtros.size(), static_cast<qsizetype>(FormatosGuardado().size()));
    EXPECT_EQ(p.filtros.value(0), QStringLiteral("Documento PDF (*.pdf)"));
    EXPECT_FALSE(p.confirmarSobrescribir) << "the preview asks itself, naming the file";
    EXPECT_EQ(dialogos.padres[0], &v);
    ASSERT_TRUE(QFile::exists(Ruta("lista.pdf")));
    EXPECT_TRUE(informe_prueba::Contenido(Ruta("lista.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(mensajes.preguntas.empty());

    QFile f(Ruta("lista.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    mensajes.Responder(IDNO);
    v.AGuardar->trigger();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_TRUE(mensajes.Pregunto("lista.pdf"));
    EXPECT_EQ(informe_prueba::Contenido(Ruta("lista.pdf")), QByteArray("viejo"));
    mensajes.Responder(IDYES);
    v.AGuardar->trigger();
    EXPECT_TRUE(informe_prueba::Contenido(Ruta("lista.pdf")).startsWith("%PDF"));

    // A file that cannot be written is named and nothing is left.
    dialogos.ResponderArchivo(Ruta("falta/lista.PDF"), 0);
    v.AGuardar->trigger();
    EXPECT_TRUE(mensajes.Pregunto("falta/lista.PDF"));
    EXPECT_FALSE(QFile::exists(Ruta("falta/lista.PDF")));
}

// 50 rows make two pages, so the print dialog is offered pages 1 to 2. A path that cannot be
// written gives one message naming it, and an empty answer cancels.
TEST_F(VistaPrevia, ImprimirPorElDialogoYFalloQueNombraLaImpresora)
{
    ModeloInforme m = informe_prueba::ListaDeFilas(50);
    TVistaPreviaInforme v(m);
    dialogos.ResponderImpresion(Ruta("impreso.pdf"));
    v.AImprimir->trigger();
    EXPECT_TRUE(informe_prueba::Contenido(Ruta("impreso.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(mensajes.preguntas.empty());
    // One print dialog, over the preview, offering every page.
    EXPECT_EQ(dialogos.paginas, (std::vector<DialogosGuionados::Paginas>{{1, 2}}));
    EXPECT_EQ(dialogos.padres, std::vector<QWidget *>{&v});

    dialogos.ResponderImpresion(Ruta("falta/impreso.pdf"));
    v.AImprimir->trigger();
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_TRUE(mensajes.Pregunto("falta/impreso.pdf"));

    // Cancelling the dialog prints nothing and says nothing.
    dialogos.ResponderImpresion(QString());
    v.AImprimir->trigger();
    EXPECT_EQ(mensajes.preguntas.size(), 1u);
    // Three entries show the dialog opened for each print, the cancelled one included, while the
    // message count stays at 1.
    EXPECT_EQ(dialogos.paginas.size(), 3u);
}

TEST_F(VistaPrevia, EscapeCierra)
{
    ModeloInforme m = informe_prueba::ListaDeFilas(3);
    TVistaPreviaInforme v(m);
    v.show();
    // The test waits until the window is exposed so the key event reaches a mapped window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}


// The messages the preview takes from the language file break their lines where the file writes
// a backslash and an n (the shipped file's question for several pages among them), as every
// message does: never the two characters.
TEST_F(VistaPrevia, LosMensajesDelIdiomaPartenSusLineas)
{
    // Each message uses the two characters backslash and n. Each is expected back as a space
    // followed by a line break: "No hay nada\\nque imprimir" becomes "No hay nada \nque imprimir".
    const IdiomaDePrueba idioma({{"SSobrescribir", "El archivo %s\\nya existe."},
                                 {"SSobrescribirVarios", "Los archivos\\n%s\\nya existen. \xBFReemplazarlos?"},
                                 {"SNoSeGuarda", "No se ha podido\\nguardar %s."},
                                 {"SNoSeImprime", "No se ha podido\\nimprimir en %s."},
                                 {"SNadaQueImprimir", "No hay nada\\nque imprimir"}});
    const ModeloInforme vacio;
    TVistaPreviaInforme nada(vacio);
    ASSERT_NE(nada.Vacio, nullptr);
    EXPECT_EQ(nada.Vacio->text(), QStringLiteral("No hay nada \nque imprimir"));

    const ModeloInforme m = informe_prueba::ListaDeFilas(100);
    ASSERT_EQ(m.Paginas.size(), 3u);
    TVistaPreviaInforme v(m);
    const std::string d = dir.Ruta();
    // The last message shown, after one more action of the user.
    const auto ultimo = [this] { return mensajes.preguntas.empty() ? std::string() : mensajes.preguntas.back().texto; };
    // Two rounds of a PDF answer and then a PNG answer. The first round creates lista.pdf and
    // hoja_1 to hoja_3.png, one PNG per page, and asks nothing. The second round finds those files
    // and asks, and the two queued No answers decline both overwrites.
    for (int vez = 0; vez < 2; ++vez) {
        dialogos.ResponderArchivo(Ruta("lista.pdf"), Filtro("pdf"));
        dialogos.ResponderArchivo(Ruta("hoja.png"), Filtro("png"));
    }
    mensajes.Responder(IDNO);
    mensajes.Responder(IDNO);
    for (int i = 0; i < 2; ++i) v.AGuardar->trigger();
    ASSERT_TRUE(mensajes.preguntas.empty()) << "nothing there yet";
    v.AGuardar->trigger();
    EXPECT_EQ(ultimo(), "El archivo " + d + "/lista.pdf \nya existe.");
    v.AGuardar->trigger();
    // Several files are named one per line between the message's two breaks, each break again
    // preceded by a space.
    EXPECT_EQ(ultimo(), "Los archivos \n" + d + "/hoja_1.png\n" + d + "/hoja_2.png\n" + d +
                            "/hoja_3.png \nya existen. \xBFReemplazarlos?");
    dialogos.ResponderArchivo(Ruta("falta/lista.pdf"), Filtro("pdf"));
    v.AGuardar->trigger();
    // Only the start is compared, because more text follows the last line break of this message.
    EXPECT_EQ(ultimo().rfind("No se ha podido \nguardar " + d + "/falta/lista.pdf.\n", 0), 0u) << ultimo();
    dialogos.ResponderImpresion(Ruta("falta/impreso.pdf"));
    v.AImprimir->trigger();
    EXPECT_EQ(ultimo(), "No se ha podido \nimprimir en " + d + "/falta/impreso.pdf.");
    // The four messages are two overwrite questions and two failures.
    EXPECT_EQ(mensajes.preguntas.size(), 4u);
}

// The name typed and the type chosen in the save dialog: a known extension typed chooses the
// format, whatever the type box says; otherwise the type box's format is added to the name.
struct CasoGuardar {
    // A name relative to the temporary folder.
    const char *tecleado;
    const char *tipoElegido;   // the extension of the type box's entry
    // The only file the folder may hold afterwards.
    const char *guardado;
    const char *comienzo;      // the first bytes of the file written
};

class GuardarComo : public VistaPrevia, public ::testing::WithParamInterface<CasoGuardar> {};

// A typed xlsx or pdf extension, in any case, chooses the format over the type box. A name with no
// known extension, such as "hand" or "hand.v2", gets the type box's extension appended. The check
// requires that the folder holds only the expected file.
TEST_P(GuardarComo, ElTipoLoDaLaExtensionTecleada)
{
    const CasoGuardar &c = GetParam();
    ModeloInforme m = informe_prueba::ListaDeFilas(3);
    TVistaPreviaInforme v(m);
    dialogos.ResponderArchivo(Ruta(c.tecleado), Filtro(c.tipoElegido));
    v.AGuardar->trigger();
    EXPECT_TRUE(informe_prueba::Contenido(Ruta(c.guardado)).startsWith(c.comienzo)) << c.guardado;
    EXPECT_EQ(QDir(QString::fromStdString(dir.Ruta())).entryList(QDir::Files), QStringList{QString::fromLatin1(c.guardado)});
}

INSTANTIATE_TEST_SUITE_P(VistaPrevia, GuardarComo,
                         ::testing::Values(CasoGuardar{"hand.xlsx", "pdf", "hand.xlsx", "PK"},
                                           CasoGuardar{"hand.PDF", "xlsx", "hand.PDF", "%PDF"},
                                           CasoGuardar{"hand", "xlsx", "hand.xlsx", "PK"},
                                           CasoGuardar{"hand.v2", "pdf", "hand.v2.pdf", "%PDF"}));

// The save dialog opens in the folder the last report was saved in.
TEST_F(VistaPrevia, GuardarAbreLaCarpetaDelUltimoGuardado)
{
    ModeloInforme m = informe_prueba::ListaDeFilas(3);
    TVistaPreviaInforme v(m);
    ASSERT_TRUE(QDir().mkpath(Ruta("otra")));
    dialogos.ResponderArchivo(Ruta("otra/lista"), 0);
    v.AGuardar->trigger();
    ASSERT_TRUE(QFile::exists(Ruta("otra/lista.pdf")));
    // A second, separate preview still opens its dialog in "otra", so the remembered folder
    // outlives the preview that saved there. Its empty answer cancels.
    TVistaPreviaInforme w(m);
    dialogos.ResponderArchivo(QString(), 0);
    w.AGuardar->trigger();
    ASSERT_EQ(dialogos.archivos.size(), 2u);
    // canonicalPath resolves links and dot segments, so the two spellings of the same folder
    // compare equal.
    EXPECT_EQ(QDir(dialogos.archivos[1].carpeta).canonicalPath(), QDir(Ruta("otra")).canonicalPath());
}

} // namespace
