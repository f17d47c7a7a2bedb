// The solution views from end to end, driven as a user would: a synthetic school opened with the
// main window's Open and generated with the dialog; in the all-groups view a session dragged onto
// the cell of another session of its group, the placement report answered with "Poner
// desplazadas (&Generar)" and the run that puts the displaced session again; the panel on the
// moved session; a session cut, given another teacher in the editor opened by "Editar" and put
// back, the teachers' view following; then saved and opened again.
#include "ventana_fixture.h"
#include "solucion_guardada.h"

#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"
#include "comun/semilla_gen_fija.h"
#include "bench/escuela_sintetica.h"
#include "motor/colocacion.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"
#include "motor/invariantes.h"
#include "motor/parametrosgen.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/textos_soluciones.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class VistasSolucion : public VentanaPrueba {
protected:
    void TearDown() override
    {
        ventana.reset();
        dm_.reset();
        TiempoParada = tiempoParada_;
        VentanaPrueba::TearDown();
    }
    // The program's window with its data frame and real solution frames, large enough that every
    // cell of the all-groups view is on screen.
    TMainForm &AbrirPrograma()
    {
        TMainForm &v = Abrir();
        dm_ = std::make_unique<TDataMod>();
        marcos.Datos = [](TMainForm *duena) { return NuevoMarcoDatos(duena, duena->Tag); };
        marcos.Soluc = [](TMainForm *duena) -> TMarcoSolucBase * { return new TMarcoSoluc(duena); };
        v.resize(4800, 1600);
        v.show();
        return v;
    }
    void AbrirArchivo(TMainForm &v)
    {
        DialogosGuionados dialogo;
        dialogo.ResponderArchivo(ruta_);
        v.FileOpen();
        EXPECT_EQ(dialogo.archivos.size(), 1u);
    }
    // Runs `orden` while every modal dialog is answered: the generation dialog pressed on
    // "&Generar" until "F I N" and left; any other goes to `dialogo`.
    void ConDialogos(const std::function<void()> &orden, const std::function<void(QWidget *)> &dialogo = {})
    {
        QWidget *atendido = nullptr;
        QTimer paso;
        paso.setInterval(5);
        QObject::connect(&paso, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto *f = qobject_cast<TFormGenerar *>(w)) {
                const bool hecho = EnEvento("answering the generation dialog", [&] {
                    if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) {
                        ++finales_;
                        QTest::mouseClick(Componente<QPushButton>(*f, "BSalir"), Qt::LeftButton);
                    } else if (Componente<QPushButton>(*f, "BGenerar")->isVisible() && Componente<QPushButton>(*f, "BGenerar")->isEnabled()) {
                        QTest::mouseClick(Componente<QPushButton>(*f, "BGenerar"), Qt::LeftButton);
                    }
                });
                if (!hecho) paso.stop();
            } else if (w != atendido) {
                atendido = w;
                // The incidents of a run, when it records any, are only looked at.
                if (w->objectName() == QStringLiteral("FormIncidencias")) QTimer::singleShot(0, w, [w] { w->close(); });
                else if (dialogo) QTimer::singleShot(0, w, [w, &dialogo] { EnEvento("answering a dialog", [&] { dialogo(w); }); });
                else ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
            }
        });
        paso.start();
        orden();
    }
    static TMarcoSoluc *Marco() { return qobject_cast<TMarcoSoluc *>(MarcoSoluc.data()); }
    // The grid cell (column, row) of the view shown that stands for `celda` of `entidad`.
    static bool Casilla(TMarcoSoluc *m, int entidad, int celda, int &col, int &fila)
    {
        RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
        for (int r = 1; r < g->RowCount(); ++r)
            for (int c = 1; c < g->ColCount(); ++c) {
                g->SetCelda(c, r);
                int dia, franja, e;
                if (m->CeldaActual(dia, franja, e) && e == entidad && dia * 2 * NumHoras + franja == celda) {
                    col = c;
                    fila = r;
                    return true;
                }
            }
        return false;
    }
    // The cell as drawn, made the current cell first so that it is scrolled into view (a row
    // below the visible ones would be grabbed as blank, the same before and after).
    static QImage ImagenEn(RejillaDibujo *g, int col, int fila)
    {
        g->SetCelda(col, fila);
        QApplication::processEvents();
        return g->viewport()->grab(g->CellRect(col, fila)).toImage();
    }
    static void Pagina(TMarcoSoluc *m, QWidget *pagina)
    {
        Componente<QTabWidget>(*m, "PageControl")->setCurrentWidget(pagina);
        QApplication::processEvents();
    }
    // Two placed sessions of one line on different days, each alone in its ring, one unit long,
    // neither fixed nor connected, in the line's own room (or none; not one chosen from a
    // pattern, which may differ between the two), both in hours the view shows: the first dropped
    // on the second's cell displaces only the second, which can go where the first was. Their
    // grid cells too.
    static bool ParDeUnaLinea(TMarcoSoluc *m, int &s, int &t, int &c0, int &f0, int &c1, int &f1)
    {
        const auto sola = [](int i) {
            const TSesion &x = Sesiones[i];
            return x.Linea >= 0 && x.Linea < MaxLineasAsig && x.Inicio >= 0 && x.Siguiente == i && x.Tamano == 1 &&
                   !(x.Marcas & 1) && (x.NCON == 0 || x.NCON == NINGUNO) &&
                   (x.Aula == NINGUNO || (x.Aula >= 0 && x.Aula < MaxAulas)) &&
                   (x.NCONFLEX == 0 || x.NCONFLEX == NINGUNO) && x.Grupo >= 0 && x.Grupo < MaxGrupos &&
                   x.Profe >= 0 && x.Profe < MaxProfes;
        };
        for (s = 0; s <= UltimaSesion; ++s)
            for (t = s + 1; sola(s) && t <= UltimaSesion; ++t)
                if (sola(t) && Sesiones[t].Linea == Sesiones[s].Linea &&
                    solucion::DiaNum(Sesiones[t].Inicio) != solucion::DiaNum(Sesiones[s].Inicio) &&
                    Casilla(m, Sesiones[s].Grupo, Sesiones[s].Inicio, c0, f0) &&
                    Casilla(m, Sesiones[t].Grupo, Sesiones[t].Inicio, c1, f1))
                    return true;
        return false;
    }

    std::string ruta_;
    std::unique_ptr<TDataMod> dm_;
    int finales_ = 0;

private:
    int tiempoParada_ = TiempoParada;
    SemillaGenFija semilla_;   // every run gives the same timetable: the pair picked is the same
};

TEST_F(VistasSolucion, GenerarMoverEditarYGuardar)
{
    TServiciosInfoSesion panelSesion;
    TMainForm &v = AbrirPrograma();
    ruta_ = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta_, 2026, sintetica::Tamano::S));
    AbrirArchivo(v);
    ASSERT_TRUE(InstalarRecursosGen(ARuta(QCoreApplication::applicationDirPath()), carpeta.Ruta()));
    TMotorColocacion motor;
    TiempoParada = 0;

    // Generated with the dialog, to its end.
    mensajes.Responder(IDYES);   // the checks before the run
    ConDialogos([&] { v.Componente<QAction>("MPonerTodas")->trigger(); });
    ASSERT_EQ(finales_, 1);
    ASSERT_EQ(ContarNoColocadas(), 0);
    TMarcoSoluc *m = Marco();
    ASSERT_NE(m, nullptr);
    m->FormActivate();

    // In the all-groups view, s is dragged onto t's cell: t has to make way.
    Pagina(m, Componente<QWidget>(*m, "TabGrupos"));
    int s, t, c0, f0, c1, f1;
    ASSERT_TRUE(ParDeUnaLinea(m, s, t, c0, f0, c1, f1));
    int hasta = Sesiones[t].Inicio;
    RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
    // The press and the release go to cells whose places were read beforehand: the grid must not
    // scroll sideways between them, so every column is on screen (the last one once was not).
    ASSERT_EQ(g->horizontalScrollBar()->maximum(), 0);
    ASSERT_TRUE(g->viewport()->rect().contains(g->CellRect(c0, f0).center()));
    ASSERT_TRUE(g->viewport()->rect().contains(g->CellRect(c1, f1).center()));
    QStringList informe;
    ConDialogos(
        [&] {
            QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(c0, f0).center());
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(c1, f1).center());
        },
        [&](QWidget *w) {
            auto *f = qobject_cast<TFormInforme *>(w);
            ASSERT_NE(f, nullptr);
            for (int i = 0; i < f->ListBox->count(); ++i) informe << f->ListBox->item(i)->text();
            f->BPonerDesplazadas->click();
        });
    const int desplazar = informe.indexOf(QStringLiteral("Es necesario desplazar: "));
    ASSERT_GE(desplazar, 0) << informe.join(QLatin1Char('|')).toStdString();
    ASSERT_LT(desplazar + 1, informe.size());
    EXPECT_TRUE(informe[desplazar + 1].startsWith(QStringLiteral(" - ")));
    // The report names the cell the session was dropped on.
    const std::string destino = std::string(" -> ") + NombresDias[hasta / (2 * NumHoras)] + "(" + solucion::Hora(hasta) + ")";
    EXPECT_TRUE(ACp1252(informe.value(0)).find(destino) != std::string::npos) << informe.value(0).toStdString();
    EXPECT_EQ(finales_, 2) << "the run that puts the displaced sessions";
    EXPECT_GE(Sesiones[t].Inicio, 0);
    EXPECT_EQ(ContarNoColocadas(), 0);
    // The run places every unplaced ring of the displaced line and may move the dropped session
    // to do so (the engine's choices vary from run to run): the rest follows it where it is.
    ASSERT_GE(Sesiones[s].Inicio, 0);
    hasta = Sesiones[s].Inicio;
    ASSERT_TRUE(Casilla(m, Sesiones[s].Grupo, hasta, c1, f1));

    // The panel on the moved session shows its new day and hour.
    g->SetCelda(c1, f1);
    m->DrawGridKeyUp(nullptr);
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SesionActual, s);
    const std::string dh = "D\xED" "a: " + std::to_string(solucion::DiaNum(hasta)) + ", Hora: " + solucion::Hora(hasta);
    EXPECT_EQ(ACp1252(Componente<QLabel>(*panel, "labdh")->text()), dh);

    // s is cut, given a free teacher in the editor that "Editar" opens on the empty cell, and put
    // back there: the teachers' view shows it under that teacher and no longer under its own.
    const int propio = Sesiones[s].Profe;
    int otro = -1;
    for (int p = 0; p < NumProfes && otro < 0; ++p)
        if (p != propio && Profes[p].ID != NINGUNO && Profes[p].Ocupacion[hasta] < 0 && Profes[p].Cuadro[hasta] == '.')
            otro = p;
    ASSERT_GE(otro, 0);
    Pagina(m, Componente<QWidget>(*m, "TabProfes"));
    int cp, fp, co, fo;
    ASSERT_TRUE(Casilla(m, propio, hasta, cp, fp));
    ASSERT_TRUE(Casilla(m, otro, hasta, co, fo));
    const QImage propioAntes = ImagenEn(EnPaginaDelante<RejillaDibujo>(*m), cp, fp), otroAntes = ImagenEn(EnPaginaDelante<RejillaDibujo>(*m), co, fo);
    Pagina(m, Componente<QWidget>(*m, "TabGrupos"));
    g->SetCelda(c1, f1);
    m->MQuitarClick();
    ASSERT_LT(Sesiones[s].Inicio, 0);
    ASSERT_EQ(SesionEditada, s);
    ConDialogos([&] { v.SpeedButtonEditarClick(); },
                [&](QWidget *w) {
                    auto *e = qobject_cast<TFormEditarSesion1 *>(w);
                    ASSERT_NE(e, nullptr);
                    EXPECT_EQ(e->SesionMostrada, s);
                    PonerCaja(Componente<CombinacionBusqueda>(*e, "wwDBLookupComboDlgProfesLib"), Profes[otro].ABREV);
                    Componente<QPushButton>(*e, "BCerrar")->click();
                });
    ASSERT_EQ(Sesiones[s].ProfeReasig, otro);
    g->SetCelda(c1, f1);
    ConDialogos([&] { m->MPonerClick(); },
                [](QWidget *w) {
                    // Conditions the new teacher breaks are reported; the session is put anyway.
                    auto *f = qobject_cast<TFormInforme *>(w);
                    ASSERT_NE(f, nullptr);
                    if (f->BPoner->isEnabled()) return f->BPoner->click();
                    ADD_FAILURE() << "the put was blocked";
                    f->BNoPoner->click();
                });
    ASSERT_EQ(Sesiones[s].Inicio, hasta);
    EXPECT_EQ(Profes[otro].Ocupacion[hasta], s);
    EXPECT_LT(Profes[propio].Ocupacion[hasta], 0);
    Pagina(m, Componente<QWidget>(*m, "TabProfes"));
    EXPECT_NE(ImagenEn(EnPaginaDelante<RejillaDibujo>(*m), co, fo), otroAntes) << "the new teacher's cell is painted";
    EXPECT_NE(ImagenEn(EnPaginaDelante<RejillaDibujo>(*m), cp, fp), propioAntes) << "the own teacher's cell is cleared";
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // Saved and opened again: every start cell, flag and chosen resource as saved.
    const std::vector<EstadoSesion> guardada = EstadoSolucion();
    v.MSalvarDatosClick();
    EXPECT_EQ(SolucModificada, 0);
    AbrirArchivo(v);
    EXPECT_TRUE(EstadoSolucion() == guardada);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

} // namespace
