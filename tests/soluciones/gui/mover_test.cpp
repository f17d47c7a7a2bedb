// Moving sessions by hand in a solution frame: the drop of a drag made with the mouse, the cell
// commands of the popup, the permutation dialog and the exchange dialog.

#include "prueba_marco.h"

#include "comun/gui/guion_dialogos.h"
#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/gui/FormIntercambiar.h"
#include "soluciones/gui/FormPermutar.h"
#include "soluciones/intercambiar.h"
#include "comun/generador_falso.h"
#include "comun/gui/componente.h"
#include "comun/gui/encolado.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <string>

namespace {

using namespace escuela;

// Casts the widget handed to a dialog script to the form the test expects, recording a non-fatal
// failure when the cast gives null; the null pointer is still returned to the caller.
template <class T> T *Como(QWidget *w)
{
    auto *f = qobject_cast<T *>(w);
    EXPECT_NE(f, nullptr);
    return f;
}

class MoverMarco : public PruebaMarco {
protected:
    // A press at one point and a release at another, with no mouse moves between them, so the drop
    // is decided only by where the button is released.
    static void Arrastrar(RejillaDibujo *g, QPoint desde, QPoint hasta)
    {
        QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, desde);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, hasta);
    }
    // The frame on the single group page, showing 1A.
    TMarcoSoluc &Grupo()
    {
        // Opens the frame on the group page; the two expectations check that it starts on the
        // groups resource, on group 1A.
        TMarcoSoluc &m = Abrir("TabGrupo");
        EXPECT_EQ(m.Recursos, Grupos);
        EXPECT_EQ(m.RecursoActual, G1A);
        return m;
    }

    // Collects what the frame shows as a report; a drop that succeeds must leave it empty.
    InformeGuionado informe_;
    GeneradorFalso runs_;
};

TEST_F(MoverMarco, UnaSesionSeArrastraConElRaton)
{
    // Cell (0,0) of the session is painted at grid column 1, row 1, since column 0 holds the hours
    // and row 0 the header.
    const int s = Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    // Dropping on grid column 3, row 2 gives day 3-1=2 and hour 2-1=1, the Celda(2,1) checked
    // below.
    Arrastrar(g, Centro(g, 1, 1), Centro(g, 3, 2));
    EXPECT_EQ(Sesiones[s].Inicio, Celda(2, 1));
    EXPECT_EQ(g->Col(), 3);
    EXPECT_EQ(g->Row(), 2);
    // After the release the drag state is back at 0 and the override cursor set during the drag
    // has been removed.
    EXPECT_EQ(m.EstadoArrastre, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(informe_.mostrados.empty());
    // The moved session is painted at its new cell.
    EXPECT_NE(ColorEn(g, Centro(g, 3, 2)), QColor(Qt::white));
    EXPECT_EQ(ColorEn(g, Centro(g, 1, 1)), QColor(Qt::white));
}

TEST_F(MoverMarco, UnaSesionArrastradaPorSuSegundaHora)
{
    // A two-hour ring: s and s+1 are its consecutive members, on grid rows 2 and 3 of column 1.
    const int s = Puesta(MAT1A, Celda(0, 1), 2);
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    // Grabbed at row 3, the second hour, and released at column 4, row 4.
    Arrastrar(g, Centro(g, 1, 3), Centro(g, 4, 4));
    // The ring's start lands at the drop cell itself, Celda(3,3), not one hour earlier for the
    // grabbed second hour, and the second member follows at Celda(3,4).
    EXPECT_EQ(Sesiones[s].Inicio, Celda(3, 3));
    EXPECT_EQ(Sesiones[s + 1].Inicio, Celda(3, 4));
}

TEST_F(MoverMarco, SoltarDondeNoSeDebeNoHaceNada)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    // Snapshot of the whole state, so each case below can check that nothing at all changed.
    const Foto antes = Fotografiar();
    struct Caso {
        const char *nombre;
        QPoint hasta;
    };
    // Rectangle of the bottom-right cell; the third case releases 40 pixels beyond its corner,
    // outside every cell.
    const QRect ultima = g->CellRect(g->ColCount() - 1, g->RowCount() - 1);
    for (const Caso &c : {Caso{"la misma celda", Centro(g, 1, 1) + QPoint(3, 2)},
                          Caso{"fuera de la rejilla", QPoint(-20, -20)},
                          Caso{"mas alla de la ultima celda", ultima.bottomRight() + QPoint(40, 40)},
                          Caso{"la cabecera", Centro(g, 3, 0)}, Caso{"la columna de horas", Centro(g, 0, 3)}}) {
        // Each case starts with the origin cell as the current cell again, since an earlier case
        // may have moved it.
        g->SetCelda(1, 1);
        Arrastrar(g, Centro(g, 1, 1), c.hasta);
        EXPECT_TRUE(Fotografiar() == antes) << c.nombre;
        EXPECT_EQ(m.EstadoArrastre, 0) << c.nombre;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.nombre;
    }
    // The release that follows a double click (which leaves the drag state at -1) drops nothing
    // either, though the press before it recorded an origin.
    QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, Centro(g, 1, 1));
    // Set by hand between press and release, to give the state a double click leaves behind.
    m.EstadoArrastre = -1;
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, Centro(g, 4, 4));
    // The release resets the state to 0 even though it drops nothing.
    EXPECT_EQ(m.EstadoArrastre, 0);
    EXPECT_TRUE(Fotografiar() == antes);
    EXPECT_TRUE(informe_.mostrados.empty());
}

TEST_F(MoverMarco, UnTextoLibreSeArrastraASuEntidad)
{
    // Free text 3 at day 1, hour 2, for group 1A and no teacher, so it appears on the 1A grid at
    // column 2, row 3.
    Texto(3, Celda(1, 2), NINGUNO, G1A);
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    Arrastrar(g, Centro(g, 2, 3), Centro(g, 5, 6));
    // The lookup takes the day and a half-hour slot: the drop at column 5, row 6 is day 4, hour 5,
    // slot 10.
    const int n = BuscarTextoEnCelda(4, 10, Grupos, G1A);
    ASSERT_GE(n, 0);
    EXPECT_STREQ(TextosLibres[n].Texto[0], "Guardia");
    // The old place, day 1, hour 2, is slot 4, and holds no text any more.
    EXPECT_EQ(BuscarTextoEnCelda(1, 4, Grupos, G1A), -1);
}

// --- The popup's cell commands ---------------------------------------------------------------------

TEST_F(MoverMarco, LasOrdenesDeCeldaActuanSobreLaCeldaActual)
{
    const int s = Puesta(MAT1A, Celda(0, 0));
    const int t = Puesta(LEN1A, Celda(0, 1));
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    // Grid column 1, row 1 is Celda(0,0), which is where s is; t lies at row 2.
    g->SetCelda(1, 1);
    Componente<QAction>(m, "MFijar")->trigger();
    // The low two bits of Marcas hold the fixed and marked states.
    EXPECT_EQ(Sesiones[s].Marcas & 3, MarcaFija);
    // The fixed cell takes the same colour as in the painting tests for a fixed session.
    EXPECT_EQ(ColorEn(g, Centro(g, 1, 1)), QColor(146, 139, 167));
    Componente<QAction>(m, "MMarcar")->trigger();
    EXPECT_EQ(Sesiones[s].Marcas & 3, MarcaMarcada);
    // Marking all also reaches t, which is in another cell.
    Componente<QAction>(m, "MMarcarTodo")->trigger();
    EXPECT_EQ(Sesiones[t].Marcas & 3, MarcaMarcada);
    // Every ring takes the fixed state of the cell's ring (not fixed): all marks go too.
    Componente<QAction>(m, "MFijarTodo")->trigger();
    EXPECT_EQ(Sesiones[t].Marcas & 3, 0);
    // The cell's ring is made fixed again first; fixing the timetable then leaves t fixed too.
    Componente<QAction>(m, "MFijar")->trigger();
    Componente<QAction>(m, "MFijarHorario")->trigger();
    EXPECT_EQ(Sesiones[t].Marcas & 3, MarcaFija);

    // Cut, then paste on another cell; the fixed flag is gone with the cut.
    Componente<QAction>(m, "MQuitar")->trigger();
    // Cutting frees the session and keeps it as the edited session, ready to be pasted.
    EXPECT_EQ(Sesiones[s].Inicio, LIBRE);
    EXPECT_EQ(SesionEditada, s);
    // Column 2, row 5 is day 1, hour 4, the Celda(1,4) checked after the paste.
    g->SetCelda(2, 5);
    Componente<QAction>(m, "MPoner")->trigger();
    EXPECT_EQ(Sesiones[s].Inicio, Celda(1, 4));
    EXPECT_EQ(Sesiones[s].Marcas & 3, 0);
    // Copy on an empty cell empties what is edited; fixing there does nothing.
    g->SetCelda(5, 6);
    Componente<QAction>(m, "MCopiar")->trigger();
    // Copying from an empty cell leaves no edited session, -1.
    EXPECT_EQ(SesionEditada, -1);
    const Foto antes = Fotografiar();
    Componente<QAction>(m, "MFijar")->trigger();
    EXPECT_TRUE(Fotografiar() == antes);
}

TEST_F(MoverMarco, SinCeldaValidaLasOrdenesNoHacenNada)
{
    Puesta(MAT1A, Celda(0, 0));
    // The comments page has no timetable grid, so none of these commands has a cell to act on.
    TMarcoSoluc &m = Abrir("TabComent");
    const Foto antes = Fotografiar();
    // Each command is triggered once on that page, and the single snapshot below checks them all
    // together.
    for (QAction *a : {Componente<QAction>(m, "MFijar"), Componente<QAction>(m, "MMarcar"), Componente<QAction>(m, "MQuitar"), Componente<QAction>(m, "MPoner"), Componente<QAction>(m, "MPermutar"), Componente<QAction>(m, "MIntercambiar")}) a->trigger();
    EXPECT_TRUE(Fotografiar() == antes);
}

// --- Permutation -----------------------------------------------------------------------------------

void Pulsar(QWidget *w, const char *boton) { Como<TFormPermutar>(w)->findChild<QPushButton *>(QString::fromLatin1(boton))->click(); }

TEST_F(MoverMarco, ElDialogoDePermutarMarcaPermutaYLimpia)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(LEN1A, Celda(3, 2));
    TMarcoSoluc &m = Grupo();
    RejillaDibujo *g = RejillaActiva(m);
    {
        // The script answers the next modal dialog, and Hechos counts how many dialogs it has
        // answered.
        GuionDialogos guion({[](QWidget *w) {
            auto *f = Como<TFormPermutar>(w);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Permutar"));
            EXPECT_FALSE(f->BMarcar->icon().isNull());
            f->BMarcar->click();
        }});
        g->SetCelda(1, 1);
        Componente<QAction>(m, "MPermutar")->trigger();
        EXPECT_EQ(guion.Hechos(), 1);
    }
    // The first marking fills slot 1 of the list with the session and its cell.
    EXPECT_EQ(ListaPermutar[1].Sesion, a);
    EXPECT_EQ(ListaPermutar[1].Celda, Celda(0, 0));
    // "Limpiar" empties the list; "Cerrar" does nothing.
    for (const char *boton : {"BLimpiar", "BCerrar"}) {
        GuionDialogos guion({[boton](QWidget *w) { Pulsar(w, boton); }});
        Componente<QAction>(m, "MPermutar")->trigger();
    }
    EXPECT_EQ(ListaPermutar[1].Sesion, -1);
    // Marks (1,1), which is a at Celda(0,0), into slot 1, and then (4,3), which is b at
    // Celda(3,2), into slot 2.
    for (auto [col, fila] : {std::pair{1, 1}, std::pair{4, 3}}) {
        GuionDialogos guion({[](QWidget *w) { Pulsar(w, "BMarcar"); }});
        g->SetCelda(col, fila);
        Componente<QAction>(m, "MPermutar")->trigger();
    }
    EXPECT_EQ(ListaPermutar[2].Sesion, b);
    {
        // Permuting swaps the cells of the marked sessions and then empties the list, as the three
        // checks after this block show.
        GuionDialogos guion({[](QWidget *w) { Pulsar(w, "BPermutar"); }});
        Componente<QAction>(m, "MPermutar")->trigger();
    }
    EXPECT_EQ(Sesiones[a].Inicio, Celda(3, 2));
    EXPECT_EQ(Sesiones[b].Inicio, Celda(0, 0));
    EXPECT_EQ(ListaPermutar[1].Sesion, -1);
}

TEST_F(MoverMarco, PermutarEnUnaCeldaVaciaSinCamposNoAbreElDialogo)
{
    TMarcoSoluc &m = Grupo();
    // A session description with every field zeroed: no session on the cell and nothing to
    // describe.
    std::memset(&DescSesionEditada, 0, sizeof DescSesionEditada);
    GuionDialogos guion({[](QWidget *w) { Pulsar(w, "BMarcar"); }});
    RejillaActiva(m)->SetCelda(2, 2);
    Componente<QAction>(m, "MPermutar")->trigger();
    ASSERT_TRUE(EsperarLoEncolado());   // a dialog left for later would be up by now
    EXPECT_EQ(guion.Hechos(), 0);
    // Nothing was marked, because the dialog never opened.
    EXPECT_EQ(ListaPermutar[1].Sesion, -1);
}

// --- Exchanges -------------------------------------------------------------------------------------

TEST_F(MoverMarco, ElDialogoDeIntercambiarCambiaBandas)
{
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int otro = Puesta(ING1B, Celda(2, 3));   // another group: not in the band
    TMarcoSoluc &m = Grupo();
    RejillaActiva(m)->SetCelda(1, 1);
    GuionDialogos guion({[](QWidget *w) {
        auto *f = Como<TFormIntercambiar>(w);
        // The dialog opens on the free-text page; the script then moves to the days and hours page
        // before confirming.
        EXPECT_EQ(Componente<QTabWidget>(*f, "PageControl")->currentWidget(), Componente<QWidget>(*f, "TabTextoLibre"));
        EXPECT_EQ(Componente<QSpinBox>(*f, "EdDia1")->maximum(), NumDias);
        // The group filter starts with the frame's current group, and the teacher filter starts
        // with "*".
        EXPECT_EQ(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgGrupos")->currentText(), QStringLiteral("1A"));
        EXPECT_EQ(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes")->currentText(), QStringLiteral("*"));
        EXPECT_FALSE(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes1")->Titulo().isEmpty());
        Componente<QTabWidget>(*f, "PageControl")->setCurrentWidget(Componente<QWidget>(*f, "TabDiasHoras"));
        // Day and hour spins count from 1: day 1, hour 1 is Celda(0,0), where a is; day 3, hour 4
        // is Celda(2,3).
        Componente<QSpinBox>(*f, "EdDia1")->setValue(1);
        Componente<QSpinBox>(*f, "EdHora1")->setValue(1);
        Componente<QSpinBox>(*f, "EdDia2")->setValue(3);
        Componente<QSpinBox>(*f, "EdHora2")->setValue(4);
        Componente<QPushButton>(*f, "BOKdh")->click();
    }});
    Componente<QAction>(m, "MIntercambiar")->trigger();
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(Sesiones[a].Inicio, Celda(2, 3));
    // a moves onto the same cell as the other group's session, which was not exchanged.
    EXPECT_EQ(Sesiones[otro].Inicio, Celda(2, 3));
    EXPECT_STREQ(DatosIntercambio.FiltroGrupo, "1A");
    EXPECT_EQ(DatosIntercambio.Hora2, 6);   // doubled into a half-hour slot
}

// The teacher exchange typed in the dialog; the sessions table is refilled from the lines, so
// the data frame's next store keeps the new teachers.
TEST_F(MoverMarco, ElDialogoDeIntercambiarCambiaProfesoresYLaTablaDeSesiones)
{
    // Loads the subject table that gets refilled after the exchange.
    CargarTablaAsig();
    const int a = Puesta(MAT1A, Celda(0, 0));
    const int b = Puesta(MAT1B, Celda(1, 0));
    TMarcoSoluc &m = Grupo();
    RejillaActiva(m)->SetCelda(1, 1);
    const auto teclear = [](CombinacionBusqueda *c, const char *t) {
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), QString::fromLatin1(t));
    };
    GuionDialogos guion({[&](QWidget *w) {
        auto *f = Como<TFormIntercambiar>(w);
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgNomAsg1"), "MAT");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgGrupos1"), "1A");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes1"), "ANAXYZ");   // cut to four: "ANAX"
        // The teacher box keeps only four characters of what is typed.
        EXPECT_EQ(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes1")->lineEdit()->text(), QStringLiteral("ANAX"));
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes1"), "ANA");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgNomAsg2"), "MAT");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgGrupos2"), "1B");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes2"), "EVA");
        Componente<QPushButton>(*f, "BOKProfes")->click();
    }});
    // EVA does not teach MAT 1B: the second triple has no session.
    Componente<QAction>(m, "MIntercambiar")->trigger();
    // The frame asked about the second subject, and a keeps its teacher.
    EXPECT_TRUE(mensajes_.Pregunto("La segunda asignatura"));
    EXPECT_EQ(Sesiones[a].Profe, ANA);

    EXPECT_EQ(LineasAsig[MAT1B].IdProfe, ANA);
    // The teacher data are changed first, then the ring is taken off and put back with the new
    // teacher, so its occupancy matches; ColocarAnillo returning 1 means it was placed.
    std::strcpy(LineasAsig[MAT1B].PROF, "EVA");   // EVA takes MAT 1B in the data...
    LineasAsig[MAT1B].IdProfe = EVA;
    QuitarAnillo(b);
    Sesiones[b].Profe = EVA;                       // ...and in its session
    ASSERT_EQ(ColocarAnillo(b, Celda(1, 0)), 1);
    GuionDialogos otra({[&](QWidget *w) {
        auto *f = Como<TFormIntercambiar>(w);
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgNomAsg1"), "MAT");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgGrupos1"), "1A");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes1"), "ANA");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgNomAsg2"), "MAT");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgGrupos2"), "1B");
        teclear(Componente<CombinacionBusqueda>(*f, "wwDBLookupComboDlgProfes2"), "EVA");
        Componente<QPushButton>(*f, "BOKProfes")->click();
    }});
    Componente<QAction>(m, "MIntercambiar")->trigger();
    // The two sessions swap teachers, and the data are flagged as modified.
    EXPECT_EQ(Sesiones[a].Profe, EVA);
    EXPECT_EQ(Sesiones[b].Profe, ANA);
    EXPECT_EQ(DatosModificados, 1);
    TTabla &t = DataMod->TablaAsig;
    ASSERT_TRUE(t.Active());
    int vistas = 0;
    // Walks every table row and checks only the two MAT rows: 1A now has EVA and 1B has ANA.
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string asig = t.FieldByName("ASIG")->AsString(), grup = t.FieldByName("GRUP")->AsString();
        if (asig != "MAT") continue;
        EXPECT_EQ(t.FieldByName("PROF")->AsString(), grup == "1A" ? "EVA" : "ANA") << grup;
        ++vistas;
    }
    EXPECT_EQ(vistas, 2);
}

TEST_F(MoverMarco, CancelarElIntercambioNoCambiaNada)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Grupo();
    RejillaActiva(m)->SetCelda(1, 1);
    const Foto antes = Fotografiar();
    // One cancel button for each page of the dialog, each on its own opening.
    for (const char *boton : {"BCancelarProfes", "BCancelardh"}) {
        GuionDialogos guion({[boton](QWidget *w) {
            auto *f = Como<TFormIntercambiar>(w);
            Componente<QSpinBox>(*f, "EdDia1")->setValue(1);
            Componente<QSpinBox>(*f, "EdDia2")->setValue(2);
            // The spins change before cancelling, to show that cancelling still keeps the values
            // typed.
            f->findChild<QPushButton *>(QString::fromLatin1(boton))->click();
        }});
        Componente<QAction>(m, "MIntercambiar")->trigger();
        EXPECT_EQ(guion.Hechos(), 1);
    }
    // Neither cancel moved anything.
    EXPECT_TRUE(Fotografiar() == antes);
    // The day spin set to 2 is stored counting from 0, as 1.
    EXPECT_EQ(DatosIntercambio.Dia2, 1);   // the dialog's values are kept whatever closed it
}

} // namespace
