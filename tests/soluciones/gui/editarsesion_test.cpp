// The session editor offscreen: its opening cases, the reassignment boxes, the free-text page, the
// list of lines, the unit grid's colours, the find dialog and the frame's command "Editar".

#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/editorsesion.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/prueba_marco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace escuela;

namespace {

// Fixture for the session editor over the frame's school. The name and subject tables are loaded
// because the editor's boxes and line list read them.
class EditarSesion : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        CargarTablaNomAsg();
        CargarTablaAsig();
    }
    void TearDown() override
    {
        // The editor is destroyed before the frame's teardown, while the data it shows still
        // exists.
        editor_.reset();
        PruebaMarco::TearDown();
    }
    TFormEditarSesion1 &Abrir(int sesion, int texto, TRecurso *recursos = nullptr, int recurso = 0, int dia = 0,
                              int media = 0)
    {
        // SesionEditada and TextoEditado are what the editor opens on, with -1 meaning none.
        // Showing it and processing events lets its opening code run before a test reads the
        // widgets.
        SesionEditada = sesion;
        TextoEditado = texto;
        editor_ = std::make_unique<TFormEditarSesion1>();
        editor_->Recursos = recursos;
        editor_->RecursoActual = recurso;
        editor_->Dia = dia;
        editor_->MediaHora = media;
        editor_->show();
        QApplication::processEvents();
        return *editor_;
    }
    static std::string Txt(const QLabel *l) { return ACp1252(l->text()); }
    // Counts the rows of the editor's line list, which holds one row per line of the shown
    // session.
    static int Lineas() { return DataMod->TablaAsigEditSes.RecordCount(); }

    std::unique_ptr<TFormEditarSesion1> editor_;
};

} // namespace

TEST_F(EditarSesion, SinSesionNiTextoAbreUnTextoNuevo)
{
    // With no session and no text, the editor opens the free-text page. It reserves a new
    // free-text slot in TextoEditado, and the line list and labels stay empty.
    TFormEditarSesion1 &e = Abrir(-1, -1);
    EXPECT_EQ(Componente<QTabWidget>(e, "PageControl")->currentWidget(), Componente<QWidget>(e, "TabTextoLibre"));
    EXPECT_GE(TextoEditado, 0) << "a new free-text slot";
    EXPECT_EQ(Lineas(), 0);
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labNomAsg")), "");
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labProf")), "");
}

TEST_F(EditarSesion, UnTextoAbreSuPaginaConLaEntidadDeLaVista)
{
    const int s = Sesion(LEN1A);
    // Slot 7 belongs to EVA and group 1A, but the view passed to the editor is LUIS's. The teacher
    // box must follow the view, not the slot's stored owner.
    Texto(7, Celda(1, 1), EVA, G1A).Texto[1][0] = 'Z';
    TFormEditarSesion1 &e = Abrir(s, 7, Profes, LUIS, 1, 2);
    EXPECT_EQ(Componente<QTabWidget>(e, "PageControl")->currentWidget(), Componente<QWidget>(e, "TabTextoLibre"));
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto1")), "Guardia");
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto2")), "Z");
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesTexto")), "LUIS") << "the view's teacher";
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgGruposTexto")), "1A");
}

TEST_F(EditarSesion, UnaSesionSinColocarMuestraSusLineasYCajasActivas)
{
    const int s = Sesion(MAT1A, 2);
    // The reassignment is set on both s and s + 1 so the box shows EVA. The box stays enabled
    // because the session is not placed.
    Sesiones[s].ProfeReasig = Sesiones[s + 1].ProfeReasig = EVA;
    TFormEditarSesion1 &e = Abrir(s, -1);
    EXPECT_EQ(Componente<QTabWidget>(e, "PageControl")->currentWidget(), Componente<QWidget>(e, "TabSesion"));
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labNomAsg")), "MAT");
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labGrup")), "1A");
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib")), "EVA");
    EXPECT_TRUE(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib")->isEnabled());
    EXPECT_TRUE(Componente<QPushButton>(e, "BDisgregar")->isEnabled());
    EXPECT_EQ(Lineas(), 1);
    EXPECT_EQ(DataMod->TablaAsigEditSes.FieldByName("ID")->AsInteger(), MAT1A);
    EXPECT_FALSE(CargandoSesion);
}

TEST_F(EditarSesion, LaListaDeLineasMuestraEnterosSusTitulosYTextos)
{
    TFormEditarSesion1 &e = Abrir(Sesion(MAT1A), -1);
    ASSERT_TRUE(Componente<RejillaDatos>(e, "DBGridAsig")->Tabla() && Componente<RejillaDatos>(e, "DBGridAsig")->Tabla()->Active());
    EXPECT_TRUE(TextosCortados(*Componente<RejillaDatos>(e, "DBGridAsig")).isEmpty()) << TextosCortados(*Componente<RejillaDatos>(e, "DBGridAsig")).join(u',').toStdString();
}

// A placed session cannot be reassigned. A teacher forced into the disabled box is ignored on
// close, while the edited type " B " is kept trimmed to "B" and the dialog ends with result 2.
TEST_F(EditarSesion, UnaSesionColocadaNoSeReasignaPeroReescribeElTipo)
{
    const int s = Puesta(LEN1A, Celda(0, 0));
    TFormEditarSesion1 &e = Abrir(s, -1);
    for (QWidget *w : {Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgGruposLib"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgAulasLib")})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(Componente<QPushButton>(e, "BDisgregar")->isEnabled()) << "one unit";
    PonerCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib"), "EVA");
    Componente<QLabel>(e, "labTipo")->setText(QStringLiteral(" B "));
    Componente<QPushButton>(e, "BCerrar")->click();
    EXPECT_EQ(Sesiones[s].ProfeReasig, NINGUNO);
    EXPECT_STREQ(DescSesionEditada.Tipo, "B");
    EXPECT_EQ(e.result(), 2);
}

TEST_F(EditarSesion, ElProfePropioEnLaCajaQuitaLaReasignacion)
{
    const int s = Sesion(LEN1A);
    Sesiones[s].ProfeReasig = EVA;
    TFormEditarSesion1 &e = Abrir(s, -1);
    // Choosing the session's own teacher means no reassignment, so the stored EVA is cleared to
    // NINGUNO.
    PonerCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib"), "LUIS");
    Componente<QPushButton>(e, "BCerrar")->click();
    EXPECT_EQ(Sesiones[s].ProfeReasig, NINGUNO);
}

TEST_F(EditarSesion, LaCajaSoloAceptaAbreviaturasDeSuLista)
{
    TFormEditarSesion1 &e = Abrir(Sesion(LEN1A), -1);
    CombinacionBusqueda *c = Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgAulasLib");
    const struct {
        const char *escrito, *queda;
    } casos[] = {{"GIM", "GIM"}, {"XYZ", ""}, {"", ""}};
    for (const auto &k : casos) {
        c->setEditText(QString::fromLatin1(k.escrito));
        emit c->lineEdit()->editingFinished();
        EXPECT_EQ(TextoCaja(c), k.queda) << k.escrito;
    }
}

TEST_F(EditarSesion, OKSinDuenosBorraElTexto)
{
    Texto(2, Celda(0, 3), ANA);
    // The text slot opens at the view of group 1A, day 0, half 6, so the group box is filled on
    // opening and must be emptied too.
    TFormEditarSesion1 &e = Abrir(-1, 2, Grupos, G1A, 0, 6);
    // The view's group fills its box on opening: empty the three owners.
    for (CombinacionBusqueda *c : {Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesTexto"), Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgGruposTexto"),
                                   Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgAulasTexto")})
        PonerCaja(c, "");
    Componente<QPushButton>(e, "BOKTextos")->click();
    // With no teacher, group or room left, OK frees the slot entirely: no cell, no teacher, and an
    // empty first text.
    EXPECT_EQ(TextosLibres[2].Inicio, LIBRE);
    EXPECT_EQ(TextosLibres[2].Profe, NINGUNO);
    EXPECT_STREQ(TextosLibres[2].Texto[0], "");
    EXPECT_EQ(e.result(), QDialog::Accepted);
}

TEST_F(EditarSesion, OKGuardaElTextoEnLaCeldaDeLaVista)
{
    TFormEditarSesion1 &e = Abrir(-1, -1, Profes, EVA, 2, 4);
    const int t = TextoEditado;
    PonerCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto1"), "Reuni\xF3n");
    Componente<QPushButton>(e, "BOKTextos")->click();
    // The cell of a new text comes from the view's day and half hour. Each day spans NumHoras * 2
    // halves, so day 2, half 4 gives 2 * NumHoras * 2 + 4.
    EXPECT_EQ(TextosLibres[t].Inicio, 2 * NumHoras * 2 + 4);
    EXPECT_EQ(TextosLibres[t].Profe, EVA);
    EXPECT_STREQ(TextosLibres[t].Texto[0], "Reuni\xF3n");
}

TEST_F(EditarSesion, UnaLineaEscritaEntraUnaVezEnLosTextos)
{
    TFormEditarSesion1 &e = Abrir(-1, -1);
    TTabla &t = DataMod->TablaTextosCelda;
    const int antes = t.RecordCount();
    // The same line is entered twice, yet the table of texts gains it only once. The empty fourth
    // box then adds nothing, so the count rises by exactly one.
    for (int vez = 0; vez < 2; ++vez) {
        Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto3")->setEditText(DeCp1252("Tutor\xED" "a con familias y alumnado"));
        e.wwDBLookupComboDlgTextoExit(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto3"));
    }
    Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto4")->setEditText(QString());
    e.wwDBLookupComboDlgTextoExit(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgTexto4"));
    EXPECT_EQ(t.RecordCount(), antes + 1);
    // The line is found by its first 25 characters, which is how the table keeps it.
    ASSERT_TRUE(t.FindKey({"Tutor\xED" "a con familias y al"}));
}

TEST_F(EditarSesion, SinConexionesFlexiblesSusColumnasNoSeVen)
{
    for (int flex : {0, 1}) {
        SCOPED_TRACE(flex);
        UsarConexFlexibles = flex;
        TFormEditarSesion1 &e = Abrir(Sesion(MAT1B), -1);
        TTabla &t = DataMod->TablaAsigEditSes;
        for (const char *campo : {"NCONFLEX", "NIVELCON"}) {
            int col = -1;
            for (int c = 0; c < t.FieldCount(); ++c)
                if (t.Fields(c)->FieldName() == campo) col = c;
            ASSERT_GE(col, 0);
            // With flexible connections off, both columns are hidden and lose their titles; with
            // them on, both show.
            EXPECT_EQ(Componente<RejillaDatos>(e, "DBGridAsig")->isColumnHidden(col), flex == 0) << campo;
            EXPECT_EQ(t.Fields(col)->DisplayLabel.empty(), flex == 0) << campo;
        }
        // The editor is rebuilt per flag because the columns are set when it opens.
        editor_.reset();
    }
    // The global flag is restored so later tests see flexible connections off.
    UsarConexFlexibles = 0;
}

TEST_F(EditarSesion, LaRejillaPintaLasUnidadesEnElColorDeLaAsignatura)
{
    // Subject MAT's background is set to pure green so every unit's pixels can be compared against
    // one colour.
    NomAsigs[MAT].COLORFONDO = 0x00FF00;   // green
    const int s = Sesion(MAT1A, 2);
    Sesion(MAT1A);
    TFormEditarSesion1 &e = Abrir(s, -1);
    // The line's units fill four columns of a single row, whether or not each unit has a session
    // yet.
    ASSERT_EQ(Componente<TRejillaConex>(e, "DGConex")->ColCount(), 4);
    ASSERT_EQ(Componente<TRejillaConex>(e, "DGConex")->RowCount(), 1);
    const QImage img = Componente<TRejillaConex>(e, "DGConex")->grab().toImage();
    // Every unit of the line, with a session or not yet, in the subject's colour.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(img.pixelColor(Componente<TRejillaConex>(e, "DGConex")->CellRect(c, 0).center()), QColor(0, 255, 0)) << c;
    // The two units of one session join over the grid line between them.
    const QRect r = Componente<TRejillaConex>(e, "DGConex")->CellRect(0, 0);
    // The pixel just right of cell 0 lies on the grid line to cell 1, part of the same session, so
    // it is green. The line after cell 1 starts another session and keeps its own colour.
    EXPECT_EQ(img.pixelColor(r.right() + 1, r.center().y()), QColor(0, 255, 0));
    const QRect r2 = Componente<TRejillaConex>(e, "DGConex")->CellRect(1, 0);
    EXPECT_NE(img.pixelColor(r2.right() + 1, r2.center().y()), QColor(0, 255, 0));
}

TEST_F(EditarSesion, ElDialogoDeBusquedaLlevaALaSesionSiguienteDelAnillo)
{
    Sesion(LEN1A);
    const int s = Sesion(MAT1B, 2);
    TFormEditarSesion1 &e = Abrir(-1, -1);
    // One answer of the find dialog: `llenar` fills its boxes, then `boton` is pressed.
    using Boton = const char *;   // the button's name
    // Builds a one-step script for the find dialog: it fills the boxes and presses the named
    // button. If another dialog shows, the step fails and closes it so the test is not left
    // waiting.
    auto responder = [](Boton boton, std::function<void(TFormBuscarSesion &)> llenar) {
        return GuionDialogos({[boton, llenar](QWidget *w) {
            auto *f = qobject_cast<TFormBuscarSesion *>(w);
            if (!f) {
                ADD_FAILURE() << "not the find dialog";
                w->close();
                return;
            }
            llenar(*f);
            Componente<QPushButton>(*f, boton)->click();
        }});
    };
    {
        GuionDialogos guion = responder("BOK", [](TFormBuscarSesion &f) {
            PonerCaja(Componente<CombinacionBusqueda>(f, "wwDBLookupComboDlgNomAsg"), "MAT");
            PonerCaja(Componente<CombinacionBusqueda>(f, "wwDBLookupComboDlgGrupos"), "1B");
        });
        Componente<QPushButton>(e, "BBuscaSesion")->click();
        EXPECT_EQ(guion.Hechos(), 1);
    }
    // The find for MAT 1B lands on the found session's next ring member, and the editor shows that
    // one.
    EXPECT_EQ(SesionEditada, s + 1) << "the found session's next member";
    EXPECT_EQ(e.SesionMostrada, s + 1);
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labNomAsg")), "MAT");
    // Cancel, even over filled boxes, or OK on four empty boxes, changes nothing.
    const struct {
        const char *nombre;
        Boton boton;
        const char *asig;
    } casos[] = {{"cancel", "BCancelar", "LEN"}, {"empty OK", "BOK", ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionDialogos guion =
            responder(c.boton, [&c](TFormBuscarSesion &f) { PonerCaja(Componente<CombinacionBusqueda>(f, "wwDBLookupComboDlgNomAsg"), c.asig); });
        Componente<QPushButton>(e, "BBuscaSesion")->click();
        EXPECT_EQ(guion.Hechos(), 1);
        EXPECT_EQ(SesionEditada, s + 1);
    }
}

// A find that matches nothing tells so, and the editor still steps to the next member of the
// ring of the session it shows.
TEST_F(EditarSesion, SinHallazgoLaBusquedaPasaAlSiguienteDelAnilloMostrado)
{
    Sesion(LEN1A);
    const int s = Sesion(MAT1B, 2);
    TFormEditarSesion1 &e = Abrir(s, -1);
    GuionDialogos guion({[](QWidget *w) {
        auto *f = qobject_cast<TFormBuscarSesion *>(w);
        ASSERT_NE(f, nullptr);
        PonerCaja(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgNomAsg"), "EF");   // EF has no session
        Componente<QPushButton>(*f, "BOK")->click();
    }});
    Componente<QPushButton>(e, "BBuscaSesion")->click();
    EXPECT_EQ(guion.Hechos(), 1);
    // The find reports that nothing matched through a question to the user, then the editor still
    // moves on in the ring of the session it shows.
    EXPECT_FALSE(mensajes_.preguntas.empty()) << "the search tells it found nothing";
    EXPECT_EQ(SesionEditada, Sesiones[s].Siguiente);
    EXPECT_EQ(e.SesionMostrada, Sesiones[s].Siguiente);
}

// Coming back to the editor from another form of the program loads its session again, as its
// first showing does; here the find dialog is cancelled over a session edited meanwhile.
TEST_F(EditarSesion, AlVolverDeOtraFormaSeCargaLaSesionDeNuevo)
{
    const int l = Sesion(LEN1A);
    const int s = Sesion(MAT1B, 2);
    TFormEditarSesion1 &e = Abrir(l, -1);
    // The editor must be the active window first, so that the find dialog takes the activation and
    // handing it back counts as a return.
    e.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(e.isActiveWindow());
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labNomAsg")), "LEN");
    GuionDialogos guion({[s](QWidget *w) {
        auto *f = qobject_cast<TFormBuscarSesion *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isActiveWindow());
        // The session is changed from inside the dialog, standing for an edit made in another form
        // while the editor was inactive.
        SesionEditada = s;
        Componente<QPushButton>(*f, "BCancelar")->click();
    }});
    Componente<QPushButton>(e, "BBuscaSesion")->click();
    EXPECT_EQ(guion.Hechos(), 1);
    // The desktop gives the activation back to the editor once the dialog is gone; offscreen
    // there is no window manager to do it.
    e.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(e.isActiveWindow());
    // Reactivation reloaded the editor from SesionEditada, so it now shows the MAT 1B session set
    // during the dialog.
    EXPECT_EQ(e.SesionMostrada, s);
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labNomAsg")), "MAT");
}

TEST_F(EditarSesion, OtraSesionPasaALaSiguienteIgual)
{
    const int a = Sesion(LEN1A);
    const int b = Sesion(LEN1A);
    TFormEditarSesion1 &e = Abrir(a, -1);
    // "Otra sesion" steps from a to b, the other session of the same line.
    Componente<QPushButton>(e, "BOtraSesion")->click();
    EXPECT_EQ(SesionEditada, b);
    EXPECT_EQ(e.SesionMostrada, b);
}

// The help button asks the program's help, when one is installed, for the editor's topic.
TEST_F(EditarSesion, AyudaAbreLaAyudaDelPrograma)
{
    TFormEditarSesion1 &e = Abrir(Sesion(LEN1A), -1);
    // The counting help does not exist yet at this click, so this click must do nothing.
    Componente<QPushButton>(e, "BAyuda")->click();   // none installed: nothing happens
    struct AyudaContada : Instalada<AyudaPrograma> {
        void MostrarAyuda(int contexto) override { contextos.push_back(contexto); }
        std::vector<int> contextos;
    } ayuda;
    Componente<QPushButton>(e, "BAyuda")->click();
    // Only the second click reaches the counting help, once, with the editor's own context.
    EXPECT_EQ(ayuda.contextos, std::vector<int>{ContextoAyuda(&e)});
}

TEST_F(EditarSesion, LimpiarNoMuestraSesion)
{
    TFormEditarSesion1 &e = Abrir(Sesion(LEN1A), -1);
    // Clearing leaves no session shown: the teacher box and the session label are empty, and both
    // grids are hidden.
    Componente<QPushButton>(e, "BLimpiar")->click();
    EXPECT_EQ(e.SesionMostrada, -1);
    EXPECT_EQ(TextoCaja(Componente<CombinacionBusqueda>(e, "wwDBLookupComboDlgProfesLib")), "");
    EXPECT_FALSE(Componente<RejillaDatos>(e, "DBGridAsig")->isVisible());
    EXPECT_FALSE(Componente<TRejillaConex>(e, "DGConex")->isVisible());
    EXPECT_EQ(Txt(Componente<QLabel>(e, "labses")), "");
}

// --- The frame's command -----------------------------------------------------------------------

TEST_F(EditarSesion, EditarEnUnaCeldaAbreElEditorSobreLoQueHay)
{
    const int puesta = Puesta(LEN1A, Celda(0, 0));
    const int libre = Sesion(MAT1A);
    TMarcoSoluc &m = PruebaMarco::Abrir("TabGrupo");
    const struct {
        int hora;
        int editada;     // SesionEditada before the command
        int sesion;      // what the editor shows
    } casos[] = {{0, -1, puesta}, {2, libre, libre}, {2, puesta, -1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hora);
        // Row hour + 1 of column 1 selects that hour on the first day, rows being offset by the
        // header.
        RejillaActiva(m)->SetCelda(1, c.hora + 1);
        SesionEditada = c.editada;
        int vista = -2;
        bool rejillaActiva = true;
        GuionDialogos guion({[&](QWidget *w) {
            auto *e = qobject_cast<TFormEditarSesion1 *>(w);
            ASSERT_NE(e, nullptr);
            vista = e->SesionMostrada;
            rejillaActiva = RejillaActiva(m)->isEnabled();
            e->reject();
        }});
        // The command runs the editor modally. The script records what it shows and whether the
        // grid is disabled, then rejects it.
        m.MEditarClick();
        EXPECT_EQ(guion.Hechos(), 1);
        EXPECT_EQ(vista, c.sesion);
        EXPECT_FALSE(rejillaActiva) << "the grid takes nothing while the editor is open";
        // Once the editor closes, the grid accepts input again.
        EXPECT_TRUE(RejillaActiva(m)->isEnabled());
    }
}
