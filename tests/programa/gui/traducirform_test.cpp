/*
 * Tests how forms are translated from a language file written into the test's temporary folder. It
 * covers the section a form's name maps to, the main window taking only some keys of "[Menu]",
 * which widget classes get translated text, a marked frame inside a form, a suffixed second frame,
 * and the cases of no file or no name. Each test writes the file first, then opens the window or
 * calls TraducirForm on a form built by hand.
 */
#include "ventana_fixture.h"

#include "plataforma/gui/textoqt.h"
#include "programa/TraducirForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <fstream>

namespace {

// Opened in binary so the "\r\n" line ends reach the file unchanged; the stream closes when the
// function returns, before the window or TraducirForm reads the file.
void Escribir(const std::string &ruta, const std::string &contenido)
{
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

// Group boxes carry their caption as a title, not as text, hence the compile-time branch.
template <class W>
W *Hijo(QWidget *padre, const char *nombre, const char *texto)
{
    auto *w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(QString::fromLatin1(texto));
    else
        w->setText(QString::fromLatin1(texto));
    return w;
}

} // namespace

TEST(SeccionFormulario, PorLasReglasDelNombre)
{
    // Worked rules: "MainForm" maps to "Menu", a leading "Form" or "Marco" goes, a "_n" suffix
    // goes, and "Soluc" becomes "Soluciones"; "Formulario_2" gives "ulario" by those same cuts.
    const struct {
        const char *nombre, *seccion;
    } casos[] = {
        {"MainForm", "Menu"},
        {"FormBuscar", "Buscar"},
        {"MarcoDatos", "Datos"},
        {"MarcoSoluc", "Soluciones"},
        {"MarcoSoluc_1", "Soluciones"},
        {"FormMarcoX", "X"},
        {"MarcoPlanti", "Planti"},
        {"FormAcercade", "Acercade"},
        {"Formulario_2", "ulario"},
        {"Otra", "Otra"},
    };
    for (const auto &c : casos) EXPECT_EQ(SeccionFormulario(c.nombre), c.seccion) << c.nombre;
    // The 64-character name loses "Form" and the remaining 60 letters are cut to 50.
    EXPECT_EQ(SeccionFormulario("Form" + std::string(60, 'a')), std::string(50, 'a'));
}

class TraducirFormPrueba : public VentanaPrueba {};

TEST_F(TraducirFormPrueba, LaVentanaPrincipalLeeMenu_SoloTitulosDeMenuYCasilla)
{
    // The "[Otros]" key must not reach the main window, and "MSalir1" is left out so its designed
    // text stays.
    Escribir(carpeta / "castellano.idi",
             "[Menu]\r\nMainForm=Principal\r\nMArchivos0=&Ficheros\r\nMSalir=&Quit\r\n"
             "CBSincro=Sync\r\nSpeedButton4=XX\r\nMAcercaDe0=\r\n"
             "[Otros]\r\nMNuevosdatos0=no\r\n");
    TMainForm &v = Abrir();
    EXPECT_EQ(v.Componente<QMenu>("MArchivos0")->title(), QStringLiteral("&Ficheros"));
    EXPECT_EQ(v.Componente<QAction>("MSalir")->text(), QStringLiteral("&Quit"));
    EXPECT_EQ(v.Componente<QCheckBox>("CBSincro")->text(), QStringLiteral("Sync"));
    EXPECT_EQ(v.Componente<QAction>("MAcercaDe0")->text(), QString());                            // present, empty
    EXPECT_EQ(v.Componente<QAction>("MNuevosdatos0")->text(), QStringLiteral("&Nuevos datos"));   // other section
    EXPECT_EQ(v.Componente<QAction>("MSalir1")->text(), QStringLiteral("Sal&ir"));                // missing key
    EXPECT_NE(v.Componente<QToolButton>("SpeedButton4")->text(), QStringLiteral("XX"));   // speed buttons keep theirs
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Seltavio  "));   // the caption comes from the path
}

TEST_F(TraducirFormPrueba, ClasesTraducidasYNoTraducidas_YFormulariosDentro)
{
    // This file name differs only in letter case from the one in the previous test, and it is
    // still read.
    Escribir(carpeta / "Castellano.IDI",
             "[Buscar]\r\nFormBuscar=Buscar y reemplazar\r\nLabel1=Texto \xE1\r\nBOK=&Vale\r\n"
             "CB=Todo\r\nRG=Opciones\r\nGB=Caja\r\nPag=Hoja\r\nEd=editado\r\nTB=tb\r\n"
             "Dentro=no\r\nL2=no\r\nAcc=Acci\xF3n\r\n");
    TMainForm &v = Abrir();

    QDialog form;
    form.setObjectName(QStringLiteral("FormBuscar"));
    form.setWindowTitle(QStringLiteral("Buscar"));
    auto *label = Hijo<QLabel>(&form, "Label1", "L");
    auto *ok = Hijo<QPushButton>(&form, "BOK", "OK");
    auto *cb = Hijo<QCheckBox>(&form, "CB", "cb");
    auto *rg = Hijo<QGroupBox>(&form, "RG", "rg");
    // With this property the box counts as a radio group, whose title is translated; the plain
    // group box "GB" keeps its own.
    rg->setProperty("grupoRadio", true);
    auto *gb = Hijo<QGroupBox>(&form, "GB", "gb");
    auto *ed = Hijo<QLineEdit>(&form, "Ed", "ed");
    auto *tb = Hijo<QToolButton>(&form, "TB", "t");
    auto *tabs = new QTabWidget(&form);
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Pag"));
    tabs->addTab(pagina, QStringLiteral("pag"));
    auto *menu = new QMenu(&form);
    QAction *acc = menu->addAction(QStringLiteral("acc"));
    acc->setObjectName(QStringLiteral("Acc"));
    // A frame held inside the form is translated on its own, from its own section.
    auto *dentro = new QWidget(&form);
    dentro->setObjectName(QStringLiteral("Dentro"));
    // Once marked, the inner widget is a form of its own, so its label "L2" is not translated from
    // "[Buscar]".
    MarcarFormulario(dentro);
    auto *l2 = Hijo<QLabel>(dentro, "L2", "l2");

    v.TraducirForm(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Buscar y reemplazar"));
    EXPECT_EQ(label->text(), DeCp1252("Texto \xE1"));
    EXPECT_EQ(ok->text(), QStringLiteral("&Vale"));
    EXPECT_EQ(cb->text(), QStringLiteral("Todo"));
    EXPECT_EQ(rg->title(), QStringLiteral("Opciones"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Hoja"));
    EXPECT_EQ(acc->text(), DeCp1252("Acci\xF3n"));
    EXPECT_EQ(gb->title(), QStringLiteral("gb"));
    EXPECT_EQ(ed->text(), QStringLiteral("ed"));
    EXPECT_EQ(tb->text(), QStringLiteral("t"));
    EXPECT_EQ(l2->text(), QStringLiteral("l2"));
}

TEST_F(TraducirFormPrueba, SegundoMarcoLeeLaMismaSeccionPeroNoSuTitulo)
{
    Escribir(carpeta / "Castellano.IDI",
             "[Soluciones]\r\nMarcoSoluc=Soluciones\r\nLab=Grupo\r\n");
    TMainForm &v = Abrir();
    QWidget marco;
    // The suffix maps this frame to "[Soluciones]", so its label is translated, but its designed
    // title stays.
    marco.setObjectName(QStringLiteral("MarcoSoluc_1"));
    marco.setWindowTitle(QStringLiteral("disenado"));
    auto *lab = Hijo<QLabel>(&marco, "Lab", "x");
    v.TraducirForm(&marco);
    EXPECT_EQ(marco.windowTitle(), QStringLiteral("disenado"));
    EXPECT_EQ(lab->text(), QStringLiteral("Grupo"));
}

TEST_F(TraducirFormPrueba, SinArchivoDeIdiomaNadaCambia_YSinNombreTampoco)
{
    TMainForm &v = Abrir();
    QWidget form;
    auto *lab = Hijo<QLabel>(&form, "Lab", "x");
    // No language file exists yet, so nothing may change.
    v.TraducirForm(&form);
    EXPECT_EQ(lab->text(), QStringLiteral("x"));
    // The file has an empty section name, and the form has no object name; neither its label nor
    // the menus of the already opened window take the key.
    Escribir(carpeta / "Castellano.IDI", "[]\r\nLab=y\r\n");
    v.TraducirForm(&form);
    EXPECT_EQ(lab->text(), QStringLiteral("x"));
    EXPECT_EQ(v.Componente<QAction>("MSalir")->text(), QStringLiteral("Sal&ir"));
}
