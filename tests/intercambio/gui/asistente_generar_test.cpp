// The generation wizard over the tiny school: the run mode chosen on step 1, the preset on step 2,
// the launch on step 3. The generation dialog is not shown: a stand-in of the main window's
// generation services records the dialog the run made.
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "comun/intercambio_prueba.h"
#include "intercambio/gui/FormAsistenteGenerar.h"
#include "motor/colocacion.h"
#include "motor/condanillo.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "plataforma/gui/textoqt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace escuela;

namespace {

// The window's side of a run: the dialog is "shown" by recording it.
struct ServiciosRegistrados : ServiciosGeneracionNulos {
    // Each launch increments dialogos and captures the mode name from the global ModoGen at the
    // moment the dialog is shown. The optional alMostrar hook then runs while the launch is still
    // in progress, so a test can read the dialog or the globals as the dialog sees them, not as
    // they are after the wizard returns.
    void MostrarDialogo(TControlGenerar &d) override
    {
        ++dialogos;
        modo = NombreModo(ModoGen);
        if (alMostrar) alMostrar(d);
    }
    // Answers true for every query, so every launch in these tests sees a solutions frame.
    bool HayMarcoSoluc() override { return true; }

    // Zero at the end of a test means the wizard never launched; tests that launch expect exactly
    // 1.
    int dialogos = 0;
    // Empty until the first dialog, then overwritten by each one, so it holds the last launch's
    // mode.
    std::string modo;
    // Empty by default; MostrarDialogo checks it before calling, so tests that leave it unset only
    // record the launch.
    std::function<void(TControlGenerar &)> alMostrar;
};

// The wizard counting how often the launch reads its preset.
struct AsistenteContado : TFormAsistenteGenerar {
    // Counts each read and returns the base result untouched, so the wizard behaves as the plain
    // TFormAsistenteGenerar does. A count of 1 after a launch shows the preset is read once per
    // run.
    const TEleccionAsistenteGen &PresetAsistente() override
    {
        ++presets;
        return TFormAsistenteGenerar::PresetAsistente();
    }
    int presets = 0;
};

// Each test starts from the tiny school with sessions placed. servicios and mensajes live for the
// whole test, so every wizard built in it reports to the same records.
class AsistenteGenerar : public PruebaIntercambio {
protected:
    void SetUp() override
    {
        PruebaIntercambio::SetUp();
        CrearEscuelaColocada();   // sessions 0..3 placed
    }

    // Unplaced sessions of line 1 (MAT 1B), and `marcadas` of the placed ones marked.
    void Anadir(int noColocadas, int marcadas = 0)
    {
        for (int i = 0; i < noColocadas; ++i) {
            TSesion &s = Sesiones[++UltimaSesion];
            s = Sesiones[0];
            s.Linea = 1;
            s.Grupo = G1B;
            s.Inicio = LIBRE;
            s.Siguiente = UltimaSesion;
        }
        // The OR adds the mark bit without clearing other bits. The loop marks sessions from 0
        // upward, which are all placed ones only while marcadas is at most 4.
        for (int i = 0; i < marcadas; ++i) Sesiones[i].Marcas |= 2;
    }

    // Shown as the main window shows it.
    void Mostrar(TFormAsistenteGenerar &a)
    {
        // processEvents lets events queued by show() be handled before the test reads Paso or the
        // radio buttons.
        a.show();
        QApplication::processEvents();
    }

    // Builds the expected label: the kept part converted from Windows-1252, then the added count
    // or description in parentheses. For example, "Mover las sesiones marcadas." with "3" gives
    // "Mover las sesiones marcadas. (3)".
    static QString Titulo(const char *kept, const QString &anadido)
    {
        return DeCp1252(kept) + QStringLiteral(" (") + anadido + QStringLiteral(")");
    }

    // TextoSesion writes into the zeroed 64-byte buffer, and the result is trimmed before it is
    // compared with a title.
    static QString Descripcion(int s)
    {
        char t[64] = {};
        return DeCp1252(TextoSesion(Sesiones[s], t)).trimmed();
    }

    ServiciosRegistrados servicios;
    MensajesGuionados mensajes;
};

} // namespace

TEST_F(AsistenteGenerar, SinSesionesColocadasEmpiezaEnLaPaginaDePreajustes)
{
    for (int s = 0; s <= UltimaSesion; ++s) Sesiones[s].Inicio = LIBRE;
    AsistenteContado a;
    Mostrar(a);
    EXPECT_EQ(a.Paso, 2);
    EXPECT_TRUE(Componente<QFrame>(a, "Draw3D2")->isVisible());
    EXPECT_FALSE(Componente<QFrame>(a, "Draw3D1")->isVisible());
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerTodas")->isChecked());
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPrueba")->isEnabled());
    // Anterior leaves the wizard on step 2, because step 2 is the first step it offers when
    // nothing is placed.
    Componente<QPushButton>(a, "BAnterior")->click();
    EXPECT_EQ(a.Paso, 2);
    EXPECT_TRUE(Componente<QFrame>(a, "Draw3D2")->isVisible());
    // From step 2, Siguiente is the launch: one dialog in PonerTodas mode, one preset read, and
    // the wizard hidden.
    Componente<QPushButton>(a, "BSiguiente")->click();
    EXPECT_EQ(servicios.dialogos, 1);
    EXPECT_EQ(servicios.modo, "PonerTodas");
    EXPECT_EQ(a.presets, 1);
    EXPECT_FALSE(a.isVisible());
}

TEST_F(AsistenteGenerar, LosTitulosConCuentasNoCrecenAlIrYVolver)
{
    // Seven unplaced sessions and three marked ones give the counts expected in the first two
    // titles.
    Anadir(7, 3);
    TFormAsistenteGenerar a;
    Mostrar(a);
    ASSERT_EQ(a.Paso, 1);
    // Three round trips between steps 1 and 2. A title rebuilt by appending would read "(7) (7)"
    // on the second pass.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        SCOPED_TRACE(vuelta);
        EXPECT_EQ(Componente<QRadioButton>(a, "RBPonerNoColocadas")->text(), Titulo("Poner las sesiones no colocadas.", QStringLiteral("7")));
        EXPECT_EQ(Componente<QRadioButton>(a, "RBMoverMarcadas")->text(), Titulo("Mover las sesiones marcadas.", QStringLiteral("3")));
        EXPECT_EQ(Componente<QRadioButton>(a, "RBPonerTodas")->text(), QStringLiteral("Poner todas las sesiones."));
        EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerNoColocadas")->isEnabled());
        EXPECT_TRUE(Componente<QRadioButton>(a, "RBMoverMarcadas")->isEnabled());
        Componente<QPushButton>(a, "BSiguiente")->click();
        EXPECT_EQ(a.Paso, 2);
        Componente<QPushButton>(a, "BAnterior")->click();
        EXPECT_EQ(a.Paso, 1);
    }
    EXPECT_EQ(servicios.dialogos, 0);
}

TEST_F(AsistenteGenerar, SinNoColocadasNiMarcadasEsosModosSeDesactivanSinDesmarcarse)
{
    // The base school alone has no unplaced or marked sessions, so the modes that need them are
    // disabled.
    TFormAsistenteGenerar a;
    Mostrar(a);
    ASSERT_EQ(a.Paso, 1);
    for (QRadioButton *rb : {Componente<QRadioButton>(a, "RBPonerNoColocadas"), Componente<QRadioButton>(a, "RBPonerEditada"), Componente<QRadioButton>(a, "RBPonerActual"), Componente<QRadioButton>(a, "RBMoverMarcadas"),
                             Componente<QRadioButton>(a, "RBMoverEditada"), Componente<QRadioButton>(a, "RBMoverActual")})
        EXPECT_FALSE(rb->isEnabled()) << rb->objectName().toStdString();
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerTodas")->isEnabled());
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBMoverNoCondic")->isEnabled());
    // The default mode stays checked, and is launched: the dialog reports what it cannot do.
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerNoColocadas")->isChecked());
    // The first click moves to step 2, and the second launches.
    Componente<QPushButton>(a, "BSiguiente")->click();
    Componente<QPushButton>(a, "BSiguiente")->click();
    EXPECT_EQ(servicios.modo, "PonerNoColocadas");
}

TEST_F(AsistenteGenerar, DesdeLaListaDeNoColocadasPoneLaSesionActual)
{
    Anadir(2);
    // Session 5 is the second unplaced session added above, and session 0 is placed. So the
    // current session can be put and the edited one moved.
    SesionActual = 5;
    SesionEditada = 0;
    TFormAsistenteGenerar a;
    // Tag 2 is the context whose current-session label ends in "de lista de no colocadas" and
    // which checks RBPonerActual on showing.
    a.Tag = 2;
    Mostrar(a);
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerActual")->isChecked());
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPonerActual")->isEnabled());
    EXPECT_EQ(Componente<QRadioButton>(a, "RBPonerActual")->text(), Titulo("Poner sesi\xF3n actual (de lista de no colocadas)", Descripcion(5)));
    // The edited session is placed: "Mover sesión editada." is offered with its description.
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBMoverEditada")->isEnabled());
    EXPECT_EQ(Componente<QRadioButton>(a, "RBMoverEditada")->text(), Titulo("Mover sesi\xF3n editada.", Descripcion(0)));
    EXPECT_FALSE(Componente<QRadioButton>(a, "RBPonerEditada")->isEnabled());
    // -2 matches neither a session nor -1, so an unchanged value would show the hook never ran.
    int editadaEnElDialogo = -2;
    servicios.alMostrar = [&](TControlGenerar &) { editadaEnElDialogo = SesionEditada; };
    Componente<QPushButton>(a, "BSiguiente")->click();
    Componente<QPushButton>(a, "BSiguiente")->click();
    // Putting the current session launches in PonerEditada mode. SesionEditada is already 5 while
    // the dialog is shown, and it stays 5 afterwards.
    EXPECT_EQ(servicios.modo, "PonerEditada");
    EXPECT_EQ(editadaEnElDialogo, 5);
    EXPECT_EQ(SesionEditada, 5);
}

TEST_F(AsistenteGenerar, DesdeElHorarioSinSesionActualMueveLaEditadaInexistente)
{
    SesionActual = -1;
    SesionEditada = 2;
    TFormAsistenteGenerar a;
    // Tag 3 checks RBMoverActual. The button stays disabled because there is no current session,
    // but it is launched all the same.
    a.Tag = 3;
    Mostrar(a);
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBMoverActual")->isChecked());
    EXPECT_FALSE(Componente<QRadioButton>(a, "RBMoverActual")->isEnabled());
    servicios.alMostrar = [&](TControlGenerar &d) {
        // What the dialog's "Generar" does in this mode, with the engine installed.
        TMotorColocacion motor;
        EjecutarMoverEditada(d, SesionEditada);
    };
    Componente<QPushButton>(a, "BSiguiente")->click();
    Componente<QPushButton>(a, "BSiguiente")->click();
    // The launch leaves SesionEditada at -1, the current session's value, not the 2 set above.
    // Running the move then asks the no-edited-session question.
    EXPECT_EQ(servicios.modo, "MoverEditada");
    EXPECT_EQ(SesionEditada, -1);
    EXPECT_TRUE(mensajes.Pregunto("No hay sesi\xF3n editada"));
}

TEST_F(AsistenteGenerar, LaPruebaRapidaSoloConTodasLasSesiones)
{
    // One unplaced session keeps step 1 reachable, so the mode can be chosen there.
    Anadir(1);
    TFormAsistenteGenerar a;
    Mostrar(a);
    Componente<QRadioButton>(a, "RBPonerNoColocadas")->setChecked(true);
    Componente<QPushButton>(a, "BSiguiente")->click();
    // With only the unplaced sessions to put, the quick test preset is disabled; it becomes
    // enabled once PonerTodas is chosen.
    EXPECT_FALSE(Componente<QRadioButton>(a, "RBPrueba")->isEnabled());
    Componente<QPushButton>(a, "BAnterior")->click();
    Componente<QRadioButton>(a, "RBPonerTodas")->setChecked(true);
    Componente<QPushButton>(a, "BSiguiente")->click();
    EXPECT_TRUE(Componente<QRadioButton>(a, "RBPrueba")->isEnabled());
}

TEST_F(AsistenteGenerar, CerrarNoLanzaNada)
{
    Anadir(1);
    // A fresh wizard for each pass, closed once on step 1 and once on step 2.
    for (int paso : {1, 2}) {
        SCOPED_TRACE(paso);
        SesionActual = 4;
        SesionEditada = 1;
        TFormAsistenteGenerar a;
        a.Tag = 2;
        Mostrar(a);
        if (paso == 2) Componente<QPushButton>(a, "BSiguiente")->click();
        ASSERT_EQ(a.Paso, paso);
        Componente<QPushButton>(a, "BCerrar")->click();
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(a.result(), QDialog::Rejected);
        EXPECT_EQ(servicios.dialogos, 0);
        // SesionActual 4 was not copied into SesionEditada; in these tests that copy only shows up
        // when a run is launched.
        EXPECT_EQ(SesionEditada, 1);
    }
}

TEST_F(AsistenteGenerar, ElDialogoAplicaElPreajusteUnaVezYOcultaElAsistente)
{
    // Each case picks a preset and the show-changes box, then gives the values the dialog must
    // hold when it is shown.
    struct Caso {
        const char *preset;   // the preset's radio button
        bool cambios;
        int potencia, tiempoMax;
        bool avanzada;
    };
    const Caso casos[] = {{"RBPrueba", false, 2, 1, false},
                          {"RBAlta", true, 6, 0, true}};
    for (const Caso &c : casos) {
        // A fresh counting wizard for each case, so presets counts only this case's launch.
        AsistenteContado a;
            Mostrar(a);
        Componente<QRadioButton>(a, "RBPonerTodas")->setChecked(true);
        Componente<QPushButton>(a, "BSiguiente")->click();
        Componente<QRadioButton>(a, c.preset)->setChecked(true);
        Componente<QCheckBox>(a, "CBMostrarCambios")->setChecked(c.cambios);
        // Each captured value starts at something the case does not expect, so a hook that never
        // ran fails every check.
        bool visible = true;
        int potencia = -1, tiempoMax = -1;
        bool avanzada = !c.avanzada;
        // These are read from inside the dialog's showing, so they show the preset as applied
        // before the dialog runs and whether the wizard was already hidden.
        servicios.alMostrar = [&](TControlGenerar &d) {
            visible = a.isVisible();
            potencia = d.TrackBarPotencia;
            tiempoMax = d.EdTiempoMaxSesion;
            avanzada = d.CBGenAvanzada;
        };
        Componente<QPushButton>(a, "BSiguiente")->click();
        EXPECT_EQ(a.presets, 1);
        EXPECT_FALSE(visible) << "the wizard hides while the dialog runs";
        EXPECT_EQ(potencia, c.potencia);
        EXPECT_EQ(tiempoMax, c.tiempoMax);
        EXPECT_EQ(avanzada, c.avanzada);
    }
}
