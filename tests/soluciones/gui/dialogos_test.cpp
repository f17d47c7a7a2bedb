// The placement report, the room choice and the dialogs of proposed changes, driven through their
// buttons on the tiny school.
#include "comun/carpeta_temporal.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/motor_avanzado.h"
#include "motor/anillos.h"
#include "motor/avanzado.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "plataforma/gui/textoqt.h"
#include "principal/archivodatos.h"
#include "soluciones/evaluacion.h"
#include "soluciones/gui/DialogosSoluciones.h"
#include "soluciones/gui/FormCambios.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/FormSelecAula.h"
#include "soluciones/gui/FormVerCambios.h"
#include "soluciones/informe.h"
#include "soluciones/prueba_soluciones.h"

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace escuela;

// Casts the widget a script step receives to the form the step expects. On a mismatch it records a
// non-fatal failure naming the shown widget (or "none" for null) and returns nullptr, so the test
// goes on to its next check.
template <class F> F *ComoDialogo(QWidget *w)
{
    auto *f = qobject_cast<F *>(w);
    EXPECT_NE(f, nullptr) << "another dialog is shown: " << (w ? w->objectName().toStdString() : "none");
    return f;
}

class Dialogos : public PruebaSoluciones {
protected:
    void SetUp() override
    {
        PruebaSoluciones::SetUp();
        // The browse test expects grid destinations that read "LUNES(2.0)" and "MIERCOLES(2.0)",
        // so the names of the first three days are set here before any dialog is built.
        std::strcpy(NombresDias[0], "LUNES");
        std::strcpy(NombresDias[1], "MARTES");
        std::strcpy(NombresDias[2], "MIERCOLES");
        // Each test starts with whole-hour rows, combination 0 current and placement not locked,
        // whatever an earlier test left behind.
        UsarMediasHoras = 0;
        CombinacionActual = 0;
        ColocacionBloqueada = 0;
    }
    void TearDown() override
    {
        // AltoDeLasFilas switches half hours on, so the flag goes back to 0 before the base
        // fixture tears the school down.
        UsarMediasHoras = 0;
        PruebaSoluciones::TearDown();
    }

    // The check of putting SesionAPoner at celda, and its report shown through the dialog.
    int Informar(int celda)
    {
        // Only the fixed and marked bits survive on every session, so marks left by an earlier
        // check cannot change this one.
        for (int i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= MarcaFija | MarcaMarcada;
        int desplazadas[20];
        // All 20 slots for displaced sessions start at -1 before the check fills some of them.
        for (int &d : desplazadas) d = -1;
        // The report is emptied so that its lines afterwards are exactly the ones this check
        // wrote; the first test compares them with what the list shows.
        informe_ = {};
        int bloqueante = 0, avisos = 0;
        LimpiarCombinaciones(1);
        ComprobarColocacionManual(informe_, celda, bloqueante, avisos, desplazadas);
        // Returns the dialog's answer, as RespuestasDelInforme pins it: 1 for "Poner", 2 for "No
        // poner" or Escape, 6 for "Poner desplazadas".
        return MostrarInforme(informe_);
    }

    // Three proposals of one move each for a session of LEN 1A.
    int TresPropuestas()
    {
        // The same unplaced LEN 1A session is moved in all three proposals. Proposal k sends it to
        // Celda(k, 1) with -1 in the third field, and gets ValTotal k. The destinations therefore
        // differ by day, e.g. k = 0 reads "LUNES(2.0)" and k = 2 reads "MIERCOLES(2.0)".
        const int s = Sesion(LEN1A);
        for (int k = 0; k < 3; ++k) {
            Combinaciones[k].Movimientos[0] = {s, Celda(k, 1), -1};
            Combinaciones[k].NumMovimientos = 1;
            Combinaciones[k].ValTotal = static_cast<float>(k);
        }
        NumCombinaciones = 3;
        return s;
    }

    // Counts each pixel strictly inside r, skipping the border row and column where grid lines are
    // drawn, and returns the most frequent colour. A tie goes to whichever the hash visits first,
    // and an interior with no pixels gives the colour of rgb 0.
    static QColor ColorMayoritario(const QImage &img, const QRect &r)
    {
        QHash<QRgb, int> cuenta;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x) ++cuenta[img.pixel(x, y)];
        QRgb mejor = 0;
        int n = -1;
        for (auto it = cuenta.begin(); it != cuenta.end(); ++it)
            if (it.value() > n) n = it.value(), mejor = it.key();
        return QColor(mejor);
    }

    // Looks through the teacher, group and room panels, in that order, for the grid whose Tag
    // matches. It returns nullptr when none does. The tests ask for a teacher's grid as 1000 + the
    // teacher.
    static TRejillaCambio *Rejilla(TFormVerCambios &v, int tag)
    {
        for (auto *t : {&v.Profesores, &v.GruposV, &v.AulasV})
            for (TRejillaCambio *g : t->rejillas)
                if (g->Tag == tag) return g;
        return nullptr;
    }

    // guardados_ counts calls to the save callback. The dialogs call salvar_ through a lambda
    // rather than a copy, so a test may replace salvar_ after construction and the new action
    // still runs, as ElEstadoGuardadoEsElDeAntesDelMovimiento does.
    int guardados_ = 0;
    std::function<void()> salvar_ = [this] { ++guardados_; };
    TDialogosSoluciones dialogos_{{nullptr, {}, [this] { salvar_(); }, {}}};
    // Holds the report of the last Informar call so a test can compare its lines with the dialog's
    // list.
    TInformeColocacion informe_;
};

// --- The placement report -------------------------------------------------------------------------

// The list holds the check's lines; the buttons follow a blocking line and the displaced sessions.
TEST_F(Dialogos, ElInformeMuestraLasLineasYHabilitaLosBotones)
{
    struct Caso {
        const char *nombre;
        bool fija, ocupada;
        bool poner, desplazadas;
    } casos[] = {
        {"libre", false, false, true, false},
        {"desplaza una sesion", false, true, true, true},
        {"una sesion fija en medio", true, true, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case rebuilds the school with the base teardown and this fixture's SetUp, so the
        // session placed by an earlier case does not stay in the cell.
        PruebaSoluciones::TearDown();
        SetUp();
        if (c.ocupada) {
            // ING 1B taken first makes Celda(0, 0) busy for the same teacher, so putting LEN 1A
            // there displaces it unless it is fixed.
            const int otra = Puesta(ING1B, Celda(0, 0));   // LUIS
            if (c.fija) Sesiones[otra].Marcas |= MarcaFija;
        }
        SesionAPoner = Sesion(LEN1A);                      // LUIS
        std::vector<std::string> vistas;
        bool poner = false, ver = false, desplazadas = false;
        // The single script step copies every line of the list and the enabled state of three
        // buttons. It then answers "No poner", which is why Informar must return 2.
        GuionDialogos guion({[&](QWidget *w) {
            auto *f = ComoDialogo<TFormInforme>(w);
            for (int i = 0; i < f->ListBox->count(); ++i)
                vistas.push_back(ACp1252(f->ListBox->item(i)->text()));
            poner = Componente<QPushButton>(*f, "BPoner")->isEnabled();
            ver = Componente<QPushButton>(*f, "BVerCambios")->isEnabled();
            desplazadas = f->BPonerDesplazadas->isEnabled();
            Componente<QPushButton>(*f, "BNoPoner")->click();
        }});
        EXPECT_EQ(Informar(Celda(0, 0)), 2);
        ASSERT_EQ(guion.Hechos(), 1);
        std::vector<std::string> lineas(informe_.LineasInforme,
                                        informe_.LineasInforme + informe_.NumLineasInforme);
        EXPECT_EQ(vistas, lineas);
        EXPECT_FALSE(vistas.empty());
        EXPECT_EQ(poner, c.poner);
        // "Ver cambios" is enabled exactly when "Poner" is, so both are checked against the same
        // expectation.
        EXPECT_EQ(ver, c.poner);
        EXPECT_EQ(desplazadas, c.desplazadas);
    }
}

// Each button's answer reaches the caller; Escape answers "No poner".
TEST_F(Dialogos, RespuestasDelInforme)
{
    // An occupied, non-fixed cell is the case where "Poner desplazadas" is enabled, so all three
    // buttons can be pressed here.
    Puesta(ING1B, Celda(0, 0));
    SesionAPoner = Sesion(LEN1A);
    const std::pair<const char *, int> casos[] = {
        {"BPoner", 1}, {"BNoPoner", 2}, {"BPonerDesplazadas", 6}, {"", 2}};
    for (auto [boton, respuesta] : casos) {
        SCOPED_TRACE(boton);
        GuionDialogos guion({[b = std::string(boton)](QWidget *w) {
            auto *f = ComoDialogo<TFormInforme>(w);
            // An empty button name stands for Escape: reject() must give the same 2 as "No poner".
            if (b.empty()) f->reject();
            else f->findChild<QPushButton *>(QString::fromStdString(b))->click();
        }});
        EXPECT_EQ(Informar(Celda(0, 0)), respuesta);
    }
}

// "Ver cambios" opens the view without the browse; the view's answer closes the report.
TEST_F(Dialogos, VerCambiosDesdeElInforme)
{
    const int otra = Puesta(ING1B, Celda(0, 0));
    SesionAPoner = Sesion(LEN1A);
    for (auto [boton, respuesta] : {std::pair{"BPoner", 1}, std::pair{"BPonerDesplazadas", 6},
                                    std::pair{"BCancel", 2}}) {
        SCOPED_TRACE(boton);
        bool visto = false;
        // Two steps: the report opens the view, then the view's own button closes both. The answer
        // the view gives becomes Informar's result.
        GuionDialogos guion({[](QWidget *w) { ComoDialogo<TFormInforme>(w)->BVerCambios->click(); },
                             [&, b = QString::fromLatin1(boton)](QWidget *w) {
                                 auto *v = ComoDialogo<TFormVerCambios>(w);
                                 // Tag 1 is the view opened from the report. There the browse
                                 // buttons and counters are hidden and only "Poner desplazadas"
                                 // remains among the extra actions.
                                 EXPECT_EQ(v->Tag, 1);
                                 for (QWidget *x : std::initializer_list<QWidget *>{
                                          Componente<QPushButton>(*v, "BAlto"), Componente<QPushButton>(*v, "BAnterior"), Componente<QPushButton>(*v, "BSiguiente"), Componente<QPushButton>(*v, "BPrimera"),
                                          Componente<QPushButton>(*v, "BUltima"), Componente<QLabel>(*v, "LCombinaciones"), Componente<QLabel>(*v, "LActual")})
                                     EXPECT_FALSE(x->isVisible()) << x->objectName().toStdString();
                                 EXPECT_TRUE(Componente<QPushButton>(*v, "BPonerDesplazadas")->isVisible());
                                 // The manual row: LUIS, groups 1A and 1B, rooms AU1 and AU2.
                                 EXPECT_EQ(v->Profesores.ids, std::vector<int>{LUIS});
                                 EXPECT_EQ(v->GruposV.ids, (std::vector<int>{G1A, G1B}));
                                 visto = true;
                                 v->findChild<QPushButton *>(b)->click();
                             }});
        EXPECT_EQ(Informar(Celda(0, 0)), respuesta);
        EXPECT_TRUE(visto);
        // After the view closes, the current combination is left at CombManual, the manual
        // proposal the view showed.
        EXPECT_EQ(CombinacionActual, CombManual);
    }
    (void)otra;
}

// Saving the state while a ring is out for a move writes the solution before the move; the move
// goes on (the ring is still out afterwards).
TEST_F(Dialogos, ElEstadoGuardadoEsElDeAntesDelMovimiento)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "estado.dat";
    const int s = Puesta(LEN1A, Celda(1, 2));
    // The save button now writes the whole data file. It must succeed (1) while the ring of s is
    // still out.
    salvar_ = [&] { EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1); };
    {
        TOperacionManual op;
        // Taking the ring out leaves s unplaced, as a drag does before the drop is checked.
        Diario.QuitarAnillo(s);                 // taken out, as a drag does
        SesionAPoner = s;
        // Occupying the target cell makes the check produce a report, which opens the dialog the
        // script drives.
        Puesta(ING1B, Celda(0, 0));
        GuionDialogos guion({[](QWidget *w) {
            auto *f = ComoDialogo<TFormInforme>(w);
            Componente<QPushButton>(*f, "BSalvarEstado")->click();
            // Saving must not close the report; the test still answers "No poner" afterwards.
            EXPECT_TRUE(f->isVisible()) << "the report stays open";
            Componente<QPushButton>(*f, "BNoPoner")->click();
        }});
        EXPECT_EQ(Informar(Celda(0, 0)), 2);
        // Inside the manual operation the session is still out of the timetable after the report
        // closes.
        EXPECT_EQ(Sesiones[s].Inicio, LIBRE);
    }
    // No session is pending before the file is read back.
    SesionAPoner = -1;
    ASSERT_EQ(LeerArchivoDatos(ruta.c_str(), true), 1);
    // The file holds s at its cell before the move, proving the save wrote the state from before
    // the ring was taken out.
    EXPECT_EQ(Sesiones[s].Inicio, Celda(1, 2));
    EXPECT_EQ(Sesiones[s].Linea, LEN1A);
}

// --- The room choice ------------------------------------------------------------------------------

// Only the free rooms of the pattern are offered; OK gives the room, Cancel refuses (flag 2), and
// with no room free only "Cancelar" shows.
TEST_F(Dialogos, EleccionDeAula)
{
    struct Caso {
        const char *nombre;
        bool ocuparAu2, aceptar;
        std::vector<std::string> ofrecidas;
        int aula;
        bool noCabe;
    } casos[] = {
        {"acepta", false, true, {"AU2"}, AU2, false},
        {"cancela", false, false, {"AU2"}, NINGUNO, true},
        {"ninguna libre", true, false, {}, NINGUNO, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        PruebaSoluciones::TearDown();
        SetUp();
        // MAT 1A placed at the cell takes AU1, leaving AU2 as the only room of the pattern still
        // free.
        Puesta(MAT1A, Celda(0, 0));                          // AU1 taken
        if (c.ocuparAu2) {                                   // AU2 taken (by EVA)
            const int otra = Sesion(MAT1B);
            // Giving the MAT 1B session EVA avoids a teacher clash, so it can be placed at the
            // same cell and take AU2.
            Sesiones[otra].Profe = EVA;
            EXPECT_EQ(ColocarAnillo(otra, Celda(0, 0)), 1);
        }
        // LEN 1B asks for a room matching "AU*", so only AU1 and AU2 can ever be offered.
        const int s = Sesion(LEN1B);                         // room "AU*"
        std::vector<std::string> ofrecidas;
        bool ok = false, cancelar = false;
        GuionDialogos guion({[&](QWidget *w) {
            auto *f = ComoDialogo<TFormSelecAula>(w);
            for (int i = 0; i < f->CBAula->count(); ++i) ofrecidas.push_back(ACp1252(f->CBAula->itemText(i)));
            ok = f->BOK->isVisible();
            cancelar = f->BCancelar->isVisible();
            (c.aceptar ? f->BOK : f->BCancelar)->click();
        }});
        int desplazadas[20];
        for (int &d : desplazadas) d = -1;
        // Evaluating the cell for LEN 1B opens the room choice, because its room must be picked
        // among the free ones.
        const int r = EvaluarCeldaSesion(Sesiones[s], Celda(0, 0), desplazadas);
        EXPECT_EQ(guion.Hechos(), 1);
        EXPECT_EQ(ofrecidas, c.ofrecidas);
        EXPECT_EQ(ok, !c.ofrecidas.empty());
        EXPECT_TRUE(cancelar);
        EXPECT_EQ(Sesiones[s].AulaElegida, c.aula);
        // A refused choice or no free room sets bit 2 of the result's second byte, e.g. r = 0x200
        // gives (r >> 8 & 2) == 2.
        EXPECT_EQ((r >> 8 & 2) != 0, c.noCabe);
    }
}

// --- The proposed changes -------------------------------------------------------------------------

// ElegirCombinacion answers as the dialog closes; saving keeps it open for the choice.
TEST_F(Dialogos, ElegirCombinacionResponde)
{
    TresPropuestas();
    using Paso = std::function<void(TFormCambios *)>;
    struct Caso {
        const char *nombre;
        Paso paso;
        int respuesta, guardados;
    } casos[] = {
        {"Poner en la segunda", [](TFormCambios *f) { Componente<QPushButton>(*f, "BSiguiente")->click(); Componente<QPushButton>(*f, "BPoner")->click(); }, 1, 0},
        {"No Poner", [](TFormCambios *f) { Componente<QPushButton>(*f, "BNoPoner")->click(); }, -1, 0},
        {"Parar", [](TFormCambios *f) { Componente<QPushButton>(*f, "BAlto")->click(); }, -2, 0},
        {"cerrar", [](TFormCambios *f) { f->reject(); }, -1, 0},
        {"guardar y Poner", [](TFormCambios *f) {
             Componente<QPushButton>(*f, "BUltima")->click();
             Componente<QPushButton>(*f, "BSalvarEstado")->click();
             EXPECT_TRUE(f->isVisible());
             Componente<QPushButton>(*f, "BPoner")->click();
         }, 2, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The save count is reset per case, so each case is checked against its own saves.
        guardados_ = 0;
        GuionDialogos guion({[&](QWidget *w) { c.paso(ComoDialogo<TFormCambios>(w)); }});
        EXPECT_EQ(ElegirCombinacion(), c.respuesta);
        EXPECT_EQ(guardados_, c.guardados);
    }
}

// The grid and the labels follow the browse, which stays within the three proposals.
TEST_F(Dialogos, HojeoDeLasPropuestas)
{
    TresPropuestas();
    std::vector<QString> actuales, destinos;
    GuionDialogos guion({[&](QWidget *w) {
        auto *f = ComoDialogo<TFormCambios>(w);
        EXPECT_EQ(Componente<QLabel>(*f, "LCombinaciones")->text(), QStringLiteral("Combinaciones: 3"));
        EXPECT_EQ(Componente<QTableWidget>(*f, "StringGridCambios")->horizontalHeaderItem(9)->text(), QStringLiteral("Destino"));
        const auto anotar = [&] {
            actuales.push_back(Componente<QLabel>(*f, "LActual")->text());
            destinos.push_back(Componente<QTableWidget>(*f, "StringGridCambios")->item(0, 9)->text());
        };
        anotar();
        // The browse is clamped at both ends. "Anterior" on the first stays at 1, three
        // "Siguiente" clicks reach 3 and the third stays there, then "Primera" goes to 1 and
        // "Ultima" to 3. That gives the seven labels expected below.
        for (QPushButton *b : {Componente<QPushButton>(*f, "BAnterior"), Componente<QPushButton>(*f, "BSiguiente"), Componente<QPushButton>(*f, "BSiguiente"), Componente<QPushButton>(*f, "BSiguiente"), Componente<QPushButton>(*f, "BPrimera"), Componente<QPushButton>(*f, "BUltima")}) {
            b->click();
            anotar();
        }
        Componente<QPushButton>(*f, "BNoPoner")->click();
    }});
    ElegirCombinacion();
    const std::vector<QString> esperados = {
        QStringLiteral("Actual: 1"), QStringLiteral("Actual: 1"), QStringLiteral("Actual: 2"),
        QStringLiteral("Actual: 3"), QStringLiteral("Actual: 3"), QStringLiteral("Actual: 1"),
        QStringLiteral("Actual: 3")};
    EXPECT_EQ(actuales, esperados);
    EXPECT_EQ(destinos.front(), QStringLiteral("LUNES(2.0)"));
    // Entry 3 was noted after two "Siguiente" clicks, so it shows the third proposal's destination
    // on the third day.
    EXPECT_EQ(destinos[3], QStringLiteral("MIERCOLES(2.0)"));
}

// Every proposal's rows and the column titles read whole in the grid of "Cambios".
TEST_F(Dialogos, LasColumnasDeLosCambiosSeLeenEnteras)
{
    TresPropuestas();
    QStringList cortados;
    GuionDialogos guion({[&](QWidget *w) {
        auto *f = ComoDialogo<TFormCambios>(w);
        auto *rejilla = Componente<QTableWidget>(*f, "StringGridCambios");
        // TextosCortados lists every title or cell text that does not fit its column. It is
        // collected for the first proposal and for the two reached with "Siguiente".
        cortados << TextosCortados(*rejilla);
        for (int k = 0; k < 2; ++k) {
            Componente<QPushButton>(*f, "BSiguiente")->click();
            cortados << TextosCortados(*rejilla);
        }
        Componente<QPushButton>(*f, "BNoPoner")->click();
    }});
    ElegirCombinacion();
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u',').toStdString();
}

// The changes view opened from the dialog browses the proposals; "No poner" there returns to the
// dialog, "Poner" there closes both with the row shown in the view.
TEST_F(Dialogos, VistaDeCambiosDesdeElDialogo)
{
    TresPropuestas();
    struct Caso {
        const char *nombre;
        bool ponerEnVista;
        int respuesta;
    } casos[] = {{"vuelve al dialogo", false, 2}, {"pone desde la vista", true, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QString visto;
        // The third step runs only in the first case, where the view hands control back to the
        // dialog.
        GuionDialogos guion({
            [](QWidget *w) { Componente<QPushButton>(*ComoDialogo<TFormCambios>(w), "BVerCambios")->click(); },
            [&](QWidget *w) {
                auto *v = ComoDialogo<TFormVerCambios>(w);
                EXPECT_FALSE(Componente<QPushButton>(*v, "BPonerDesplazadas")->isVisible());
                EXPECT_TRUE(Componente<QPushButton>(*v, "BSiguiente")->isVisible());
                Componente<QPushButton>(*v, "BSiguiente")->click();
                // One "Siguiente" in the view shows the second proposal, so its counter reads "2"
                // in both cases.
                visto = Componente<QLabel>(*v, "LNActual")->text();
                (c.ponerEnVista ? Componente<QPushButton>(*v, "BPoner") : Componente<QPushButton>(*v, "BCancel"))->click();
            },
            // Back in the dialog (only when the view returned to it): one step on, and put.
            [&](QWidget *w) {
                auto *f = ComoDialogo<TFormCambios>(w);
                Componente<QPushButton>(*f, "BSiguiente")->click();
                Componente<QPushButton>(*f, "BPoner")->click();
            }});
        EXPECT_EQ(ElegirCombinacion(), c.respuesta);
        EXPECT_EQ(visto, QStringLiteral("2"));
    }
}

// Lime where a move leaves, aqua where one arrives, yellow where both happen.
TEST_F(Dialogos, ColoresDeLasCeldas)
{
    const int a = Puesta(LEN1A, Celda(0, 0));
    const int b = Puesta(ING1B, Celda(0, 3));
    // a leaves hour 0 for hour 2 while b leaves hour 3 for hour 0. Hour 0 therefore sees both a
    // departure and an arrival, which is the yellow case.
    Combinaciones[0].Movimientos[0] = {a, Celda(0, 2), Celda(0, 0)};
    Combinaciones[0].Movimientos[1] = {b, Celda(0, 0), Celda(0, 3)};
    Combinaciones[0].NumMovimientos = 2;
    NumCombinaciones = 1;
    TFormVerCambios v(nullptr);
    // Tag 2 is the view as opened from the changes dialog. It is shown so that the grids are laid
    // out before they are grabbed.
    v.Tag = 2;
    v.show();
    // LEN 1A and ING 1B both belong to LUIS, so all four cells appear in his grid.
    TRejillaCambio *g = Rejilla(v, 1000 + LUIS);
    ASSERT_NE(g, nullptr);
    const QImage img = g->grab().toImage();
    const struct {
        int hora;
        QColor color;
    } casos[] = {{0, QColor(255, 255, 0)}, {2, QColor(0, 255, 255)}, {3, QColor(0, 255, 0)},
                 {1, QColor(Qt::white)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hora);
        // Column 1 is the first day and rows are offset by one header row, so hour h is read at
        // row h + 1.
        EXPECT_EQ(ColorMayoritario(img, g->CellRect(1, c.hora + 1)), c.color);
    }
}

// At most 100 grids of a kind.
TEST_F(Dialogos, CientoVeinteProfesoresDibujanCienRejillas)
{
    TCombinacion &c = Combinaciones[0];
    for (int k = 0; k < 120; ++k) {
        char abrev[5];
        std::snprintf(abrev, sizeof abrev, "P%03d", k);
        const int p = NuevoProfe(abrev, abrev);
        const int s = Sesion(LEN1A);
        Sesiones[s].Profe = p;
        // Each of the 120 sessions gets its own new teacher and one move, so the view would need
        // 120 teacher grids without its cap.
        c.Movimientos[c.NumMovimientos++] = {s, Celda(k % 5, 1), -1};
    }
    NumCombinaciones = 1;
    TFormVerCambios v(nullptr);
    v.Tag = 2;
    EXPECT_EQ(v.Profesores.rejillas.size(), 100u);
    // The scroll area also holds one hidden template grid, hence 101 children against 100 listed
    // grids.
    EXPECT_EQ(Componente<QScrollArea>(v, "ScrollBoxProfes")->widget()->findChildren<TRejillaCambio *>().size(), 101) << "and the template";
    // Every session is of line LEN 1A, so a single group grid and a single room grid cover them
    // all.
    EXPECT_EQ(v.GruposV.rejillas.size(), 1u);
    EXPECT_EQ(v.AulasV.rejillas.size(), 1u);
}

// Rows of 12 pixels, or of 24 with half hours (each hour row split in two).
TEST_F(Dialogos, AltoDeLasFilas)
{
    const int s = Sesion(LEN1A);
    Combinaciones[0].Movimientos[0] = {s, Celda(0, 1), -1};
    Combinaciones[0].NumMovimientos = 1;
    NumCombinaciones = 1;
    // With whole hours the grid is 13 * 6 + 21 = 99 pixels high. Half hours add 6 * 12 = 72 more,
    // giving 171, as each hour row doubles from 12 to 24 pixels.
    for (auto [medias, fila, alto] : {std::tuple{0, 12, 13 * 6 + 21}, std::tuple{1, 24, 13 * 6 + 21 + 6 * 12}}) {
        SCOPED_TRACE(medias);
        UsarMediasHoras = medias;
        TFormVerCambios v(nullptr);
        TRejillaCambio *g = Rejilla(v, 1000 + LUIS);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->DefaultRowHeight, fila);
        EXPECT_EQ(g->height(), alto);
        EXPECT_EQ(g->width(), NumDias * 32 + 28);
        // The last cell must end inside the grid, so no row is clipped at either height.
        EXPECT_LE(g->CellRect(NumDias, NumHoras).bottom(), g->height());
    }
}

// --- The advanced engine ----------------------------------------------------------------------------

// A run of the advanced engine with "Mostrar Cambios" applies the proposal the user chose.
TEST_F(Dialogos, ElMotorAvanzadoAplicaLaPropuestaElegida)
{
    MotorAvanzadoDePrueba motor;
    // With "Mostrar Cambios" on, the advanced engine asks the user to pick among its proposals
    // instead of applying one itself.
    MostrarCambios = 1;
    const int a = Sesion(MAT1A);
    int filas = 0;
    GuionDialogos guion({[&](QWidget *w) {
        auto *f = ComoDialogo<TFormCambios>(w);
        // The number of proposals is read while the dialog is open; the engine has produced three
        // by then.
        filas = NumCombinaciones;
        Componente<QPushButton>(*f, "BSiguiente")->click();
        Componente<QPushButton>(*f, "BPoner")->click();
    }});
    EXPECT_EQ(ColocarAvanzado(a, -1), 1);
    EXPECT_EQ(filas, 3);
    // The user stepped once and pressed "Poner", so the session ends where the second proposal's
    // first move sends it.
    EXPECT_EQ(Sesiones[a].Inicio, Combinaciones[1].Movimientos[0].Destino);
    // After the move no cell is double-booked.
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

} // namespace
