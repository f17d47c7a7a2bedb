// The language-file editor and the printed-texts dialog over real language files.
#include "ventana_fixture.h"

#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "principal/config.h"
#include "programa/FormCambioIdioma.h"
#include "programa/FormCambioIdioma2.h"
#include "comun/gui/componente.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

// Binary mode keeps the "\r\n" line ends exactly as written on every platform.
void Escribir(const std::string &ruta, const std::string &contenido)
{
    std::ofstream(ruta, std::ios::binary) << contenido;
}

std::string Leer(const std::string &ruta, const char *seccion, const char *clave)
{
    // "?" tells a missing key apart from one whose value is empty.
    return ArchivoIni(ruta).LeerCadena(seccion, clave, "?");
}

class IdiomaPrueba : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        // SeccionActual is global and outlives each test; it is cleared so the editor starts with
        // no section chosen and an empty grid.
        SeccionActual.clear();
        // Castellano.IDI is the file being edited; Castellano.INI is the reference copy
        // "Recuperar" reads, which lacks MSalir; english.IDI is the second language, so the
        // language list holds two entries.
        Escribir(carpeta / "Castellano.IDI",
                 "[Menu]\r\nMAbrirDatos0=&Abrir datos...\r\nMSalir=&Salir\r\n"
                 "[Otros]\r\nSLunes=Lunes\r\n");
        Escribir(carpeta / "Castellano.INI", "[Menu]\r\nMAbrirDatos0=&Abrir datos...\r\n");
        Escribir(carpeta / "english.IDI",
                 "[Menu]\r\nMAbrirDatos0=&Open data...\r\n[Otros]\r\nSLunes=Monday\r\n"
                 "SAtencion=Warning\r\n");
    }
    void TearDown() override
    {
        // The language change test leaves the global language set to "english"; it is restored so
        // later tests start in Castellano.
        std::strcpy(NombreIdioma, "Castellano");
        VentanaPrueba::TearDown();
    }

    static void ElegirSeccion(TFormCambioIdioma2 &e, const char *seccion)
    {
        // Setting the edit text alone does not load the section's rows, so the change handler is
        // called directly.
        e.ComboBoxSecciones->setEditText(QString::fromLatin1(seccion));
        e.ComboBoxSeccionesChange();
    }
};

} // namespace

TEST_F(IdiomaPrueba, CambiarDeIdiomaEscribeAntesElArchivoAnterior)
{
    TMainForm &v = Abrir();
    TFormCambioIdioma2 editor(&v);
    EXPECT_EQ(editor.labIdioma->text(), QStringLiteral("Castellano"));
    EXPECT_EQ(editor.ComboBoxIdiomas->count(), 2);
    EXPECT_EQ(editor.ComboBoxSecciones->count(), 2);
    EXPECT_EQ(editor.ValueListEditor1->rowCount(), 0) << "no section until one is chosen";

    ElegirSeccion(editor, "Menu");
    ASSERT_EQ(editor.ValueListEditor1->rowCount(), 2);
    EXPECT_EQ(editor.ValueListEditor1->item(0, 0)->text(), QStringLiteral("MAbrirDatos0"));
    // The row is edited before the language changes, so the check below shows the old file is
    // written first.
    editor.ValueListEditor1->item(0, 1)->setText(QStringLiteral("&Abrir conjunto..."));

    editor.ComboBoxIdiomas->setCurrentIndex(editor.ComboBoxIdiomas->findText(QStringLiteral("english")));
    editor.ComboBoxIdiomasChange();

    EXPECT_EQ(Leer(carpeta / "Castellano.IDI", "Menu", "MAbrirDatos0"), "&Abrir conjunto...");
    EXPECT_EQ(Leer(carpeta / "english.IDI", "Menu", "MAbrirDatos0"), "&Open data...");
    EXPECT_STREQ(NombreIdioma, "english");
    EXPECT_EQ(editor.labIdioma->text(), QStringLiteral("english"));
    // The section is kept, but the grid stays empty until it is chosen again in the new language.
    EXPECT_EQ(SeccionActual, "Menu");
    EXPECT_EQ(editor.ValueListEditor1->rowCount(), 0);
    // Every window speaks the new language at once, lookups included.
    EXPECT_EQ(v.Componente<QAction>("MAbrirDatos0")->text(), QStringLiteral("&Open data..."));
    // Day names and message titles are reloaded from the new file's [Otros] section, not only the
    // menus.
    EXPECT_STREQ(NombresDias[0], "Monday");
    EXPECT_STREQ(TituloAtencion, "Warning");
}

TEST_F(IdiomaPrueba, RecuperarLineaYSalir)
{
    TMainForm &v = Abrir();
    TFormCambioIdioma2 editor(&v);
    ElegirSeccion(editor, "Menu");
    editor.ValueListEditor1->item(0, 1)->setText(QStringLiteral("cambiado"));
    editor.ValueListEditor1->item(1, 1)->setText(QStringLiteral("&Fin"));
    // Recuperar acts on the current row, restoring its value from the reference copy.
    editor.ValueListEditor1->setCurrentCell(0, 1);
    editor.BRecuperar->click();
    EXPECT_EQ(editor.ValueListEditor1->item(0, 1)->text(), QStringLiteral("&Abrir datos..."));
    editor.ValueListEditor1->setCurrentCell(1, 1);
    // MSalir is not in the reference copy, so its row is emptied.
    editor.BRecuperar->click();                // a key missing from the reference copy
    EXPECT_EQ(editor.ValueListEditor1->item(1, 1)->text(), QString());

    editor.ValueListEditor1->item(1, 1)->setText(QStringLiteral("&Fin"));
    // Salir writes the grid to the file and renames the menu action straight away.
    editor.BSalir->click();
    EXPECT_EQ(Leer(carpeta / "Castellano.IDI", "Menu", "MSalir"), "&Fin");
    EXPECT_EQ(v.Componente<QAction>("MSalir")->text(), QStringLiteral("&Fin"));
    EXPECT_TRUE(std::filesystem::exists(carpeta / "SELTAVIO.CFG")) << "the language is kept";
}

// A reference copy that is missing, or there but refused (a pipe, a link to a device that never
// ends, 3 GB), gives nothing back: "Recuperar l\xEDnea" says so, naming it, and the row keeps its
// text, which "Salir" then stores.
TEST_F(IdiomaPrueba, RecuperarLineaConLaCopiaRechazadaNoVaciaLaFila)
{
    namespace fs = std::filesystem;
    const struct {
        const char *nombre;
        // Each case removes the copy and then plants a refused one in its place; `motivo` is the
        // reason the message must give.
        std::function<void(const std::string &)> plantar;
        const char *motivo;
    } casos[] = {
        {"ausente", [](const std::string &) {}, "no existe"},
        {"tuberia", [](const std::string &r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); }, "no es un archivo"},
        {"enlace a /dev/zero", [](const std::string &r) { fs::create_symlink("/dev/zero", r); }, "no es un archivo"},
        {"3 GB",
         [](const std::string &r) {
             Escribir(r, "[Menu]\r\nMAbrirDatos0=&Abrir datos...\r\n");
             // 3 << 30 is 3,221,225,472 bytes, which must be refused as too large.
             fs::resize_file(r, std::uintmax_t{3} << 30);
         },
         "demasiado grande"},
    };
    TMainForm &v = Abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string copia = carpeta / "Castellano.INI";
        TFormCambioIdioma2 editor(&v);
        ElegirSeccion(editor, "Menu");
        editor.ValueListEditor1->item(0, 1)->setText(QStringLiteral("Abrir mi curso"));
        editor.ValueListEditor1->setCurrentCell(0, 1);
        // The copy is made missing or refused with the editor open: opening it and choosing a
        // section may put a copy back.
        fs::remove(copia);
        c.plantar(copia);
        // Cleared so only the message from this click is counted.
        mensajes.preguntas.clear();
        editor.BRecuperar->click();
        EXPECT_EQ(editor.ValueListEditor1->item(0, 1)->text(), QStringLiteral("Abrir mi curso"));
        ASSERT_EQ(mensajes.preguntas.size(), 1u);
        EXPECT_EQ(mensajes.preguntas[0].texto, copia + ": " + c.motivo + ".");
        // The row kept its own text, so Salir stores it rather than a blank.
        editor.BSalir->click();
        EXPECT_EQ(Leer(carpeta / "Castellano.IDI", "Menu", "MAbrirDatos0"), "Abrir mi curso");
    }
}

TEST_F(IdiomaPrueba, TextosDeImpresionSeEscribenEnElIdioma)
{
    TMainForm &v = Abrir();
    // Without half hours the half-hour rows are hidden: row 1 is hidden and row 2 is shown.
    UsarMediasHoras = 0;
    TFormCambioIdioma d(&v);
    EXPECT_EQ(Componente<QLineEdit>(d, "EdHorario")->text(), QStringLiteral("Horario"));
    EXPECT_EQ(Componente<QTableWidget>(d, "OvcTableDias")->item(0, 1)->text(), QStringLiteral("Lunes"));
    EXPECT_TRUE(Componente<QTableWidget>(d, "OvcTableHoras")->isRowHidden(1)) << "half-hour rows hidden without half hours";
    EXPECT_FALSE(Componente<QTableWidget>(d, "OvcTableHoras")->isRowHidden(2));

    // Table edits go straight to the global day and hour texts, before OK is pressed.
    Componente<QTableWidget>(d, "OvcTableDias")->item(1, 1)->setText(QStringLiteral("Mar"));
    Componente<QTableWidget>(d, "OvcTableHoras")->item(2, 2)->setText(QStringLiteral("09:15"));
    EXPECT_STREQ(NombresDias[1], "Mar") << "edited in place";
    EXPECT_STREQ(FilasHoras[2].Inicio, "09:15");
    Componente<QLineEdit>(d, "EdProf")->setText(QStringLiteral("Docente"));
    // OK writes every printed text to [Otros] of the language file, unchanged ones such as
    // SHorario included.
    Componente<QPushButton>(d, "BOK")->click();

    const std::string idioma = carpeta / "Castellano.IDI";
    EXPECT_EQ(Leer(idioma, "Otros", "SProfe"), "Docente");
    EXPECT_EQ(Leer(idioma, "Otros", "SHorario"), "Horario");
    EXPECT_EQ(Leer(idioma, "Otros", "SMartes"), "Mar");
    EXPECT_STREQ(TextoProfesor, "Docente");
}

TEST_F(IdiomaPrueba, UnaSeccionEscritaSeMuestraAlPulsarIntro)
{
    TMainForm &v = Abrir();
    TFormCambioIdioma2 editor(&v);
    // Shown so the key events typed below reach the combo's line edit.
    editor.show();
    QLineEdit *texto = editor.ComboBoxSecciones->lineEdit();
    ASSERT_NE(texto, nullptr);
    const auto escribir = [texto](const char *seccion) {
        // Selecting everything first makes the typed name replace the previous one instead of
        // being added to it.
        texto->selectAll();
        QTest::keyClicks(texto, QString::fromLatin1(seccion));
        QTest::keyClick(texto, Qt::Key_Return);
    };

    escribir("Menu");
    EXPECT_EQ(SeccionActual, "Menu");
    ASSERT_EQ(editor.ValueListEditor1->rowCount(), 2);
    editor.ValueListEditor1->item(1, 1)->setText(QStringLiteral("&Fin"));

    // A section the file lacks: the rows shown are written first, then the grid is empty.
    escribir("Nada");
    EXPECT_EQ(SeccionActual, "Nada");
    EXPECT_EQ(editor.ValueListEditor1->rowCount(), 0);
    EXPECT_EQ(Leer(carpeta / "Castellano.IDI", "Menu", "MSalir"), "&Fin");
    EXPECT_TRUE(editor.isVisible()) << "Return takes the section, it does not close the editor";
}
