// The generation wizard opened by the main window: who opened it sets its start,
// AsistenteGenerarActivo lives exactly while it is shown, and its captions keep the language
// file's texts.
#include "ventana_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "intercambio/gui/FormAsistenteGenerar.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"
#include "plataforma/ini.h"
#include "principal/idiomas.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Visto {
    int tag = -1, activo = -1;
    QString noColocadas, marcadas;
};

// One showing of the wizard, seen and closed.
GuionDialogos Cerrar(Visto &visto)
{
    return GuionDialogos({[&visto](QWidget *w) {
        auto *a = qobject_cast<TFormAsistenteGenerar *>(w);
        ASSERT_NE(a, nullptr);
        visto.tag = a->Tag;
        visto.activo = MainForm->AsistenteGenerarActivo;
        visto.noColocadas = Componente<QRadioButton>(*a, "RBPonerNoColocadas")->text();
        visto.marcadas = Componente<QRadioButton>(*a, "RBMoverMarcadas")->text();
        Componente<QPushButton>(*a, "BCerrar")->click();
    }});
}

} // namespace

TEST_F(VentanaPrueba, ElQueAbreElAsistenteDecideSuComienzo)
{
    TMainForm &v = Abrir();
    struct Caso {
        const char *emisor;
        int tag;
    };
    const Caso casos[] = {{"MAsistenteGenerar", 1},      {"MAsistentePonerGenerar", 2}, {"MAsistenteMoverGenerar", 3},
                          {"MAsistenteMoverGenerar2", 3}, {"MPonerTodas", 1},            {"", 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.emisor);
        Visto visto;
        GuionDialogos guion = Cerrar(visto);
        // The solution frames' popup items reach the window through their seam.
        Instalado<VentanaSoluciones>()->AsistenteGenerar(QString::fromLatin1(c.emisor));
        EXPECT_EQ(visto.tag, c.tag);
        EXPECT_EQ(visto.activo, 1);
        EXPECT_EQ(v.AsistenteGenerarActivo, 0);
        EXPECT_TRUE(FormAsistenteGenerar.isNull());
    }
    Visto visto;
    GuionDialogos guion = Cerrar(visto);
    v.Componente<QAction>("MAsistenteGenerar")->trigger();
    EXPECT_EQ(visto.tag, 1);
}

// The captions that step 1 completes with counts are the translated ones.
TEST_F(VentanaPrueba, LosTitulosTraducidosConservanSuTraduccion)
{
    TMainForm &v = Abrir();
    {
        ArchivoIni idioma(ArchivoIdioma());
        idioma.EscribirCadena("AsistenteGenerar", "RBPonerNoColocadas", "Place the unplaced sessions.");
        idioma.EscribirCadena("AsistenteGenerar", "RBMoverMarcadas", "Move the marked sessions.");
    }
    escuela::CrearEscuelaColocada();
    Sesiones[1].Inicio = LIBRE;
    Sesiones[0].Marcas |= 2;
    Visto visto;
    GuionDialogos guion = Cerrar(visto);
    v.Componente<QAction>("MAsistenteGenerar")->trigger();
    EXPECT_EQ(visto.noColocadas, QStringLiteral("Place the unplaced sessions. (1)"));
    EXPECT_EQ(visto.marcadas, QStringLiteral("Move the marked sessions. (1)"));
}

// Siguiente on the preset page runs the generation dialog with the wizard's preset, the wizard
// hidden meanwhile; when the dialog closes the wizard is gone.
TEST_F(VentanaPrueba, ElAsistenteLanzaElDialogoConSuPreajusteYSeOculta)
{
    TMainForm &v = Abrir();
    VaciarDatos();
    VaciarSolucion(1);
    bool asistenteVisible = true;
    int potencia = -1;
    std::string modo;
    GuionDialogos guion({[](QWidget *w) {
                             auto *a = qobject_cast<TFormAsistenteGenerar *>(w);
                             ASSERT_NE(a, nullptr);
                             ASSERT_EQ(a->Paso, 2) << "nothing placed: the preset page";
                             Componente<QRadioButton>(*a, "RBAlta")->setChecked(true);
                             Componente<QPushButton>(*a, "BSiguiente")->click();
                         },
                         [&](QWidget *w) {
                             auto *f = qobject_cast<TFormGenerar *>(w);
                             ASSERT_NE(f, nullptr);
                             asistenteVisible = FormAsistenteGenerar && FormAsistenteGenerar->isVisible();
                             potencia = f->Control().TrackBarPotencia;
                             modo = NombreModo(ModoGen);
                             QTest::mouseClick(Componente<QPushButton>(*f, "BSalir"), Qt::LeftButton);
                         }});
    v.Componente<QAction>("MAsistenteGenerar")->trigger();
    EXPECT_EQ(guion.Hechos(), 2);
    EXPECT_FALSE(asistenteVisible);
    EXPECT_EQ(potencia, 6) << "the high-power preset";
    EXPECT_EQ(modo, "PonerTodas");
    EXPECT_TRUE(FormAsistenteGenerar.isNull());
    EXPECT_EQ(v.AsistenteGenerarActivo, 0);
}
