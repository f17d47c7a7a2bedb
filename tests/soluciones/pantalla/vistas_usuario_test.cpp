// The solution frame on a real display: an all-entities view keeps the entity the user clicked
// when a modal dialog comes and goes; after a session moved or cut away from the selected cell,
// no other session is painted as the selected one; the room chosen in the room dialog shows in
// the placement report.
#include "comun/gui/usuario.h"

#include "soluciones/gui/DialogosSoluciones.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/FormSelecAula.h"
#include "soluciones/gui/prueba_marco.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>

using namespace escuela;
using namespace usuario;

namespace {

class VistasEnPantalla : public PruebaMarco {};

} // namespace

TEST_F(VistasEnPantalla, LaVistaDeTodosGuardaSuEntidadTrasUnDialogo)
{
    TMarcoSoluc &m = Abrir("TabGrupos");
    ASSERT_TRUE(Mostrar(&m));
    RejillaDibujo *g = RejillaActiva(m);
    ASSERT_NE(g, nullptr);
    Clic(g->viewport(), Centro(g, 8, 2));   // Tuesday's second hour of 1B
    int dia, franja, entidad;
    ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
    ASSERT_EQ(entidad, G1B);
    ASSERT_EQ(m.RecursoActual, G1B);

    {
        auto respuesta = ResponderCon(QStringLiteral("OK"));
        QMessageBox::information(&m, QStringLiteral("Seltavio"), QStringLiteral("Informe"));
        EXPECT_TRUE(respuesta->Respondido());
    }
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(m.RecursoActual, G1B) << "the view went back to another group";
    ASSERT_TRUE(m.CeldaActual(dia, franja, entidad));
    EXPECT_EQ(entidad, G1B);
}

namespace {

// The colour painted near the top-left corner of a cell of a timetable grid (inside the border,
// off the text).
QColor ColorCelda(RejillaDibujo *g, int columna, int fila)
{
    return ColorEn(g->viewport(), g->CellRect(columna, fila).topLeft() + QPoint(2, 2));
}

} // namespace

// "Grupos" page: 1A's Monday-1 session dragged onto its Monday-2 session, the report answered
// with "Poner" (the displaced session is left out), then the moved session cut by the cell's
// menu. Each time the selected cell no longer holds the session it was chosen by; the other
// group's sessions keep the colour of an occupied cell instead of the selected session's black.
TEST_F(VistasEnPantalla, SoloLaSesionSeleccionadaSePintaComoTalTrasMoverOQuitar)
{
    const QColor ocupada(224, 224, 224);
    const int s = Puesta(MAT1A, Celda(0, 0));
    const int t = Puesta(LEN1A, Celda(0, 1));
    Puesta(MAT1B, Celda(1, 0));
    Puesta(MAT1B, Celda(1, 2));
    HaySolucion = 1;   // the editing commands of the cell's menu act on a solution
    TMarcoSoluc &m = Abrir("TabGrupos");
    TDialogosSoluciones dialogos({&m, {}, {}, {}});
    ASSERT_TRUE(Mostrar(&m));
    RejillaDibujo *g = RejillaActiva(m);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(m.FilasDeVista(), (std::vector<int>{G1A, G1B}));
    // Columns: 1 + day x hours shown + hour; rows: 1 + the group's place.
    const auto columna = [](int dia, int hora) { return 1 + dia * NumHoras + hora; };
    const auto otrasSinNegro = [&](const char *paso) {
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(ColorCelda(g, columna(1, 0), 2), ocupada) << paso;
        EXPECT_EQ(ColorCelda(g, columna(1, 2), 2), ocupada) << paso;
    };

    {
        auto respuesta = ResponderCon(QStringLiteral("&Poner"));
        Arrastrar(g->viewport(), g->CellRect(columna(0, 0), 1).center(), g->CellRect(columna(0, 1), 1).center());
        ASSERT_TRUE(respuesta->Respondido()) << "no placement report";
    }
    ASSERT_EQ(Sesiones[s].Inicio, Celda(0, 1));
    ASSERT_LT(Sesiones[t].Inicio, 0) << "the displaced session is left out";
    otrasSinNegro("after the drop");

    ClicDerecho(g->viewport(), g->CellRect(columna(0, 1), 1).center());
    QMenu *menu = nullptr;
    QElapsedTimer reloj;
    reloj.start();
    while (!(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) && reloj.elapsed() < Espera) Dejar(20);
    ASSERT_NE(menu, nullptr) << "no cell menu";
    Clic(menu, menu->actionGeometry(Componente<QAction>(m, "MQuitar")).center());
    ASSERT_LT(Sesiones[s].Inicio, 0) << "the session was not cut";
    EXPECT_EQ(ColorCelda(g, columna(0, 1), 1), QColor(Qt::white));
    otrasSinNegro("after the cut");
}

// 1B's LEN ("AU*" rooms) cut from Tuesday 1 and put back on Monday 2 by the cell's menu, where
// its room AU1 is taken: the user picks AU2 in the room dialog, and the placement report (1B has
// LEN on Monday already) names AU2 in its "Para poner" line.
TEST_F(VistasEnPantalla, ElInformeNombraElAulaElegidaEnElDialogo)
{
    Puesta(LEN1B, Celda(0, 0));
    const int s = Puesta(LEN1B, Celda(1, 0));
    Puesta(MAT1A, Celda(0, 1));   // AU1 taken on Monday 2
    Sesiones[s].AulaElegida = AU1;
    HaySolucion = 1;
    TMarcoSoluc &m = Abrir("TabGrupos");
    TDialogosSoluciones dialogos({&m, {}, {}, {}});
    ASSERT_TRUE(Mostrar(&m));
    RejillaDibujo *g = RejillaActiva(m);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(m.FilasDeVista(), (std::vector<int>{G1A, G1B}));
    const auto celda = [&](int dia, int hora) { return g->CellRect(1 + dia * NumHoras + hora, 2).center(); };
    const auto menuDeCelda = [&](QPoint p, const char *entrada) {
        ClicDerecho(g->viewport(), p);
        ASSERT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        Clic(menu, menu->actionGeometry(Componente<QAction>(m, entrada)).center());
    };

    menuDeCelda(celda(1, 0), "MQuitar");
    ASSERT_LT(Sesiones[s].Inicio, 0) << "the session was not cut";

    QStringList informe;
    std::unique_ptr<AlAbrirse> despues;
    AlAbrirse aula([&](QWidget *w) {
        auto *f = qobject_cast<TFormSelecAula *>(w);
        ASSERT_NE(f, nullptr) << "not the room dialog: " << w->objectName().toStdString();
        ASSERT_TRUE(ElegirEnLista(f->CBAula, QStringLiteral("AU2")));
        despues = std::make_unique<AlAbrirse>([&](QWidget *w2) {
            auto *r = qobject_cast<TFormInforme *>(w2);
            ASSERT_NE(r, nullptr) << "not the placement report: " << w2->objectName().toStdString();
            for (int i = 0; i < r->ListBox->count(); ++i) informe << r->ListBox->item(i)->text();
            Clic(r->BNoPoner);
        });
        Clic(f->BOK);
    });
    menuDeCelda(celda(0, 1), "MPoner");
    ASSERT_TRUE(EsperarQue([&] { return despues && despues->Respondido() && !QApplication::activeModalWidget(); }))
        << "no report came after the room dialog";
    ASSERT_FALSE(informe.isEmpty());
    EXPECT_TRUE(informe.value(0).startsWith(QStringLiteral("Para poner"))) << informe.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(informe.value(0).contains(QStringLiteral("AU2"))) << informe.value(0).toStdString();
}

// "Permutar" from a session's cell menu: the dialog is wide enough for the window manager to show
// its whole title beside whatever icon and buttons it draws in the bar (each about as wide as the
// bar is high), and "Cerrar" closes it.
TEST_F(VistasEnPantalla, ElTituloDePermutarSeLeeEntero)
{
    Puesta(MAT1A, Celda(0, 0));
    HaySolucion = 1;
    TMarcoSoluc &m = Abrir("TabGrupo");
    ASSERT_TRUE(Mostrar(&m));
    RejillaDibujo *g = RejillaActiva(m);
    ASSERT_NE(g, nullptr);
    int ancho = 0, necesario = 0;
    QString titulo;
    AlAbrirse permutar([&](QWidget *w) {
        // The window manager has framed it.
        EXPECT_TRUE(EsperarQue([w] { return w->frameGeometry() != w->geometry(); }));
        titulo = w->windowTitle();
        QFont negrita = w->font();
        negrita.setBold(true);
        const int barra = w->frameGeometry().height() - w->geometry().height();
        necesario = QFontMetrics(negrita).horizontalAdvance(titulo) + 4 * std::max(barra, 16);
        ancho = w->frameGeometry().width();
        Clic(Componente<QPushButton>(*w, "BCerrar"));
    });
    ClicDerecho(g->viewport(), g->CellRect(1, 1).center());
    ASSERT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    Clic(menu, menu->actionGeometry(Componente<QAction>(m, "MPermutar")).center());
    ASSERT_TRUE(EsperarQue([&] { return permutar.Respondido(); })) << "the dialog did not come";
    EXPECT_EQ(titulo, QStringLiteral("Permutar"));
    EXPECT_GE(ancho, necesario) << "the title \"" << titulo.toStdString() << "\" is cut";
}
