// What a new user sees of the main window: pictures on the tool bar, Qt's own dialogs in the
// program's language, and the status bar's meter empty once the work is done.

#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "motor/mascaras.h"
#include "plataforma/progreso.h"
#include "programa/ComandosOpciones.h"
#include "principal/ventana.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <cstring>
#include <vector>

TEST_F(VentanaPrueba, CadaBotonDeLaBarraTieneIcono_YConservaSuPista)
{
    TMainForm &v = Abrir();
    const QList<QToolButton *> botones = v.Componente<QWidget>("SpeedBarInicio")->findChildren<QToolButton *>();
    EXPECT_EQ(botones.size(), 26);
    for (QToolButton *b : botones) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_EQ(v.Componente<QToolButton>("SpeedButton4")->toolTip(), QStringLiteral("Datos nuevos"));
    EXPECT_EQ(v.Componente<QToolButton>("SpeedButtonCopiaClip")->toolTip(), QStringLiteral("Copiar"));
    EXPECT_EQ(v.Componente<QToolButton>("SpeedButtonCopiaClip")->statusTip(),
              QStringLiteral("Copiar horarios en el prortapapeles de Windows"));
}

// With an icon theme installed (the install script brings one), the buttons of the data-set
// commands take its pictures by their standard names.
TEST_F(VentanaPrueba, LosIconosVienenDelTemaDelEscritorio)
{
    TMainForm &v = Abrir();
    ASSERT_TRUE(QIcon::hasThemeIcon(QStringLiteral("document-open"))) << "no icon theme installed";
    struct Caso {
        QToolButton *boton;
        const char *nombre;
    } casos[] = {{v.Componente<QToolButton>("SpeedButton4"), "document-new"}, {v.Componente<QToolButton>("SpeedButton8"), "document-open"},
                 {v.Componente<QToolButton>("SpeedButton3"), "document-save"}, {v.Componente<QToolButton>("SpeedButton9"), "document-print"},
                 {v.Componente<QToolButton>("SpeedButtonCorta"), "edit-cut"},  {v.Componente<QToolButton>("SpeedButtonBusca"), "edit-find"}};
    for (const Caso &c : casos) EXPECT_EQ(c.boton->icon().name(), QString::fromLatin1(c.nombre));
}

// Qt's file dialog speaks the program's language where Qt has a translation for it, and Spanish
// otherwise.
TEST_F(VentanaPrueba, ElDialogoDeArchivosHablaElIdiomaDelPrograma)
{
    struct Caso {
        const char *idioma, *abrir, *cancelar;
    } casos[] = {
        {"Castellano", "&Abrir", "Cancelar"},
        {"Catal\xC3\xA0", "&Obre", "Cancel\xB7la"},
        {"Esperanto", "&Abrir", "Cancelar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        Abrir();
        std::strcpy(NombreIdioma, c.idioma);
        ventana->Comandos().opciones.CambiarArchivoIdioma();
        QFileDialog d(nullptr);
        d.setOption(QFileDialog::DontUseNativeDialog);
        auto *botones = d.findChild<QDialogButtonBox *>();
        ASSERT_NE(botones, nullptr);
        QPushButton *abrir = botones->button(QDialogButtonBox::Open);
        QPushButton *cancelar = botones->button(QDialogButtonBox::Cancel);
        ASSERT_TRUE(abrir && cancelar);
        EXPECT_EQ(abrir->text(), QString::fromLatin1(c.abrir));
        EXPECT_EQ(cancelar->text(), QString::fromLatin1(c.cancelar));
    }
    std::strcpy(NombreIdioma, "Castellano");
}

// A long operation that moved the meter leaves it empty when it ends; one inside another leaves
// it to the outer one.
TEST_F(VentanaPrueba, ElMedidorSeVaciaAlAcabarElTrabajo)
{
    TMainForm &v = Abrir();
    VaciarDatos();
    escuela::CrearEscuela();
    std::vector<TCuentaCelda> cuentas(NumDias * NumHoras);
    SumarMarcasPorCelda("*", "*", "*", "*", 0, cuentas.data());
    EXPECT_EQ(v.Componente<QProgressBar>("OvcMeter1")->value(), 0);

    CursorOcupado(true);
    CursorOcupado(true);
    MedidorProgreso(70);
    CursorOcupado(false);
    EXPECT_EQ(v.Componente<QProgressBar>("OvcMeter1")->value(), 70);
    CursorOcupado(false);
    EXPECT_EQ(v.Componente<QProgressBar>("OvcMeter1")->value(), 0);
    VaciarDatos();
}
