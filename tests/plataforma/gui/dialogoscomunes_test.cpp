// The common dialogs: Qt's, as the program shows them, driven like a user would; and the seam that
// puts a scripted set in their place.
#include "plataforma/gui/dialogoscomunes.h"

#include "comun/carpeta_temporal.h"
#include "comun/gui/dialogos_guionados.h"
#include "comun/gui/guion_dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// One step of a script: the modal dialog shown, which must be a T; a dialog of another kind is
// closed so that the test goes on.
template <class T> std::function<void(QWidget *)> Paso(std::function<void(T &)> f)
{
    // f is captured by value, so the step outlives the caller's std::function; qobject_cast yields
    // null for any widget that is not a T, which sends it to the failure branch.
    return [f](QWidget *w) {
        auto *d = qobject_cast<T *>(w);
        if (!d) {
            ADD_FAILURE() << "another dialog: " << w->metaObject()->className();
            w->close();
            return;
        }
        f(*d);
    };
}

// Closes a dialog with OK as a user's press would (QFileDialog keeps accept() protected).
void Aceptar(QDialog &d) { d.accept(); }

// Builds the expected answer as a QString from the folder joined with the name; for example, the
// case that types "informe" expects En(carpeta, "informe.txt").
QString En(const CarpetaTemporal &c, const char *nombre) { return QString::fromStdString(c / nombre); }

struct CasoArchivo {
    const char *nombre;
    PeticionArchivo::Modo modo;
    const char *propuesto;   // the name the request proposes
    int filtroElegido;       // the filter the user picks
    const char *escrito;     // the name the user types; null cancels
    const char *esperado;    // the path answered, in the folder; "" when cancelled
};

// Lets gtest print a case by its nombre rather than as raw bytes of the struct.
void PrintTo(const CasoArchivo &c, std::ostream *os) { *os << c.nombre; }

class ArchivoQt : public ::testing::TestWithParam<CasoArchivo> {};

// Filter index 1 picks "Texto (*.txt)" from p.filtros. The cancel case still holds 1, so the check
// that a cancel answers filter 0 means something.
const CasoArchivo CasosArchivo[] = {
    {"AbrirUnoQueExiste", PeticionArchivo::Abrir, "", 0, "curso.dat", "curso.dat"},
    {"SalvarConElSegundoFiltroYSufijo", PeticionArchivo::Salvar, "curso.dat", 1, "informe", "informe.txt"},
    {"SalvarConExtensionPropia", PeticionArchivo::Salvar, "curso.dat", 0, "otro.csv", "otro.csv"},
    {"Cancelar", PeticionArchivo::Salvar, "curso.dat", 1, nullptr, ""},
};

// Each instance is named from nombre, so every nombre must be a valid identifier and unique in
// CasosArchivo.
INSTANTIATE_TEST_SUITE_P(DialogosQt, ArchivoQt, ::testing::ValuesIn(CasosArchivo),
                         [](const auto &i) { return std::string(i.param.nombre); });

// The dialog starts where the request says, with its caption, filters, proposed name and mode,
// and answers the path and the filter the user left.
TEST_P(ArchivoQt, MuestraLaPeticionYDevuelveLaEleccion)
{
    const CasoArchivo &c = GetParam();
    CarpetaTemporal carpeta;
    // The temporary stream is written and closed by the end of the statement, so curso.dat exists
    // before the open case asks for an existing file.
    std::ofstream(carpeta / "curso.dat") << "x";
    PeticionArchivo p;
    p.modo = c.modo;
    p.titulo = QStringLiteral("Elegir");
    p.carpeta = QString::fromStdString(carpeta.Ruta());
    p.nombre = QString::fromUtf8(c.propuesto);
    p.filtros = {QStringLiteral("Datos (*.dat)"), QStringLiteral("Texto (*.txt)")};
    // Only saving has a default suffix. For the open case, defaultSuffix() must come back as an
    // empty QString.
    p.sufijo = c.modo == PeticionArchivo::Salvar ? QStringLiteral("txt") : QString();
    // With confirmation off, the step expects DontConfirmOverwrite to be set exactly when saving.
    p.confirmarSobrescribir = false;

    GuionDialogos guion({Paso<QFileDialog>([&](QFileDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Elegir"));
        // Both sides go through absolutePath, so different spellings of the same folder compare
        // equal.
        EXPECT_EQ(QDir(d.directory()).absolutePath(), QDir(p.carpeta).absolutePath());
        EXPECT_EQ(d.nameFilters(), p.filtros);
        EXPECT_EQ(d.defaultSuffix(), p.sufijo);
        const bool salvar = c.modo == PeticionArchivo::Salvar;
        EXPECT_EQ(d.acceptMode(), salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_EQ(d.testOption(QFileDialog::DontConfirmOverwrite), salvar);
        auto *nombre = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nombre, nullptr);
        EXPECT_EQ(nombre->text(), p.nombre) << "the proposed name";
        // A null escrito is the cancel case: reject() ends the dialog, and the answer expected is
        // an empty path with filter 0.
        if (!c.escrito) {
            d.reject();
            return;
        }
        d.selectNameFilter(p.filtros[c.filtroElegido]);
        nombre->setText(QString::fromUtf8(c.escrito));
        Aceptar(d);
        // If the typed name is refused, accept() can leave the dialog shown; it is then reported
        // and rejected so the modal call returns.
        if (d.isVisible()) {
            ADD_FAILURE() << "the dialog refused " << c.escrito;
            d.reject();
        }
    })});
    // The step runs while Archivo shows the dialog, and the call returns only once the step has
    // accepted or rejected it.
    const ArchivoElegido r = DialogosQt().Archivo(nullptr, p);
    // Hechos counts the steps run, so 1 shows that exactly one dialog came up.
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(r.ruta, *c.esperado ? En(carpeta, c.esperado) : QString());
    // A cancelled dialog answers filter 0 whatever filtroElegido holds.
    EXPECT_EQ(r.filtro, c.escrito ? c.filtroElegido : 0);
}

TEST(DialogosQt, CarpetaDevuelveLaElegidaYNadaAlCancelar)
{
    CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "destino");
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        GuionDialogos guion({Paso<QFileDialog>([&](QFileDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleccione un destino"));
            EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
            if (!aceptar) {
                d.reject();
                return;
            }
            auto *nombre = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr);
            // The full path is typed, so the answer can be compared exactly with En(carpeta,
            // "destino").
            nombre->setText(En(carpeta, "destino"));
            Aceptar(d);
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog refused the folder";
                d.reject();
            }
        })});
        const QString r = DialogosQt().Carpeta(nullptr, QStringLiteral("Seleccione un destino"));
        EXPECT_EQ(guion.Hechos(), 1);
        EXPECT_EQ(r, aceptar ? En(carpeta, "destino") : QString());
    }
}

TEST(DialogosQt, ImpresoraOfreceLasPaginasYDiceSiSeAcepto)
{
    for (const bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        QPrinter impresora;
        int desde = -1, hasta = -1;
        GuionDialogos guion({Paso<QPrintDialog>([&](QPrintDialog &d) {
            // The page range is read while the dialog is shown; if the step never ran, the
            // starting -1 values would fail the checks below.
            desde = d.minPage();
            hasta = d.maxPage();
            if (aceptar) d.accept();
            else d.reject();
        })});
        // Impresora answers true only for an accepted dialog; 1 and 7 must reach the dialog as its
        // minimum and maximum page.
        EXPECT_EQ(DialogosQt().Impresora(nullptr, impresora, 1, 7), aceptar);
        EXPECT_EQ(guion.Hechos(), 1);
        EXPECT_EQ(desde, 1);
        EXPECT_EQ(hasta, 7);
    }
}

TEST(DialogosQt, TextoDevuelveLoEscritoYNadaAlCancelar)
{
    const struct {
        bool aceptar;
        // The optional tells a cancel (nullopt) apart from accepted text.
        std::optional<QString> esperado;
    } casos[] = {{true, QStringLiteral("ESO")}, {false, std::nullopt}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.aceptar);
        GuionDialogos guion({Paso<QInputDialog>([&](QInputDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Nombre"));
            EXPECT_EQ(d.labelText(), QStringLiteral("Plantilla"));
            // The text is set in both passes, so the cancel pass shows that text typed before a
            // reject is dropped.
            d.setTextValue(QStringLiteral("ESO"));
            if (c.aceptar) d.accept();
            else d.reject();
        })});
        EXPECT_EQ(DialogosQt().Texto(nullptr, QStringLiteral("Nombre"), QStringLiteral("Plantilla")), c.esperado);
        EXPECT_EQ(guion.Hechos(), 1);
    }
}

// While scripted dialogs are installed they answer every question and no window shows; without
// them (gone, or the seam emptied) Qt's dialogs come back.
TEST(DialogosComunes, LosInstaladosResponden_SinEllosLosDeQt)
{
    // Qt's dialogs get two input-dialog steps, one accepted with "de Qt" and one rejected; they
    // may run only while the scripted set is not answering.
    GuionDialogos qt({Paso<QInputDialog>([](QInputDialog &d) {
                          d.setTextValue(QStringLiteral("de Qt"));
                          d.accept();
                      }),
                      Paso<QInputDialog>([](QInputDialog &d) { d.reject(); })});
    {
        DialogosGuionados guion;
        guion.ResponderArchivo(std::string("/tmp/a.dat"), 1);
        guion.ResponderTexto(QStringLiteral("guion"));
        guion.ResponderCarpeta(std::string("/tmp/destino"));
        PeticionArchivo p;
        p.titulo = QStringLiteral("Abrir");
        QWidget padre;
        // The first call passes &padre, so padres.at(0) can be checked against it.
        const ArchivoElegido a = PreguntarArchivo(&padre, p);
        EXPECT_EQ(a.ruta, QStringLiteral("/tmp/a.dat"));
        EXPECT_EQ(a.filtro, 1);
        EXPECT_EQ(PreguntarTexto(nullptr, QStringLiteral("T"), QString()), QStringLiteral("guion"));
        EXPECT_EQ(PreguntarCarpeta(nullptr, QStringLiteral("C")), QStringLiteral("/tmp/destino"));
        // The only queued folder answer went to the call before; this one finds none, answers as
        // cancelled, and is still recorded, which makes two entries in carpetas.
        EXPECT_EQ(PreguntarCarpeta(nullptr, QStringLiteral("C")), QString()) << "no answer left: cancelled";
        QPrinter impresora;
        // No printer answer was queued, yet the request's range {1, 3} is still recorded in
        // paginas.
        EXPECT_FALSE(PreguntarImpresora(nullptr, impresora, 1, 3)) << "no answer left: cancelled";
        EXPECT_EQ(PreguntarArchivo(nullptr, p).ruta, QString()) << "no answer left: cancelled";
        ASSERT_EQ(guion.archivos.size(), 2u);
        EXPECT_EQ(guion.archivos[0].titulo, QStringLiteral("Abrir"));
        EXPECT_EQ(guion.paginas, (std::vector<DialogosGuionados::Paginas>{{1, 3}}));
        EXPECT_EQ(guion.textos, std::vector<QString>{QStringLiteral("T")});
        EXPECT_EQ(guion.carpetas, std::vector<QString>(2, QStringLiteral("C")));
        EXPECT_EQ(guion.padres.at(0), &padre);
        EXPECT_EQ(qt.Hechos(), 0);

        // While sin lives the seam is empty, so this question reaches qt's first step and guion
        // records nothing more.
        SinCostura<DialogosComunes> sin;
        EXPECT_EQ(PreguntarTexto(nullptr, QStringLiteral("T"), QString()), QStringLiteral("de Qt"));
        EXPECT_EQ(guion.textos.size(), 1u);
    }
    // Once guion's scope has ended, Qt's dialogs answer again; qt's second step rejects, so the
    // answer is nullopt.
    EXPECT_EQ(PreguntarTexto(nullptr, QStringLiteral("T"), QString()), std::nullopt);
    EXPECT_EQ(qt.Hechos(), 2);
}

} // namespace
