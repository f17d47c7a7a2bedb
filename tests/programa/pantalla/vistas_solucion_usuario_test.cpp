// The solution views from end to end on a real display, by clicks and keys alone: a synthetic
// school opened and generated through the menus; in the one-group view a session dragged onto
// another session of its line, the placement report answered with "Poner desplazadas (&Generar)"
// and the run that puts the displaced session again; the panel on the moved session; the session
// cut from the cell's menu, given another teacher in the editor the "Editar" button opens, put
// back from the cell's menu; saved and opened again.
#include "comun/gui/usuario.h"
#include "comun/gui/en_evento.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "../gui/solucion_guardada.h"
#include "solucion_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "motor/gui/Generar.h"
#include "motor/invariantes.h"
#include "motor/parametrosgen.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/textos_soluciones.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace usuario;

class VistasSolucionUsuario : public SolucionEnPantalla {
protected:
    // Two placed sessions of the group shown, of one line, on different days, each alone in its
    // ring, one unit long, neither fixed nor connected, in the line's own room (or none; not one
    // chosen from a pattern, which may differ between the two): the first dropped on the second's
    // cell displaces only the second, which can go where the first was.
    static bool ParDeUnaLinea(int grupo, int &s, int &t)
    {
        const auto sola = [grupo](int i) {
            const TSesion &x = Sesiones[i];
            return x.Grupo == grupo && x.Linea >= 0 && x.Linea < MaxLineasAsig && x.Inicio >= 0 &&
                   x.Siguiente == i && x.Tamano == 1 && !(x.Marcas & 1) && (x.NCON == 0 || x.NCON == NINGUNO) &&
                   (x.Aula == NINGUNO || (x.Aula >= 0 && x.Aula < MaxAulas)) &&
                   (x.NCONFLEX == 0 || x.NCONFLEX == NINGUNO) && x.Profe >= 0 && x.Profe < MaxProfes;
        };
        for (s = 0; s <= UltimaSesion; ++s)
            for (t = s + 1; sola(s) && t <= UltimaSesion; ++t)
                if (sola(t) && Sesiones[t].Linea == Sesiones[s].Linea &&
                    solucion::DiaNum(Sesiones[t].Inicio) != solucion::DiaNum(Sesiones[s].Inicio))
                    return true;
        return false;
    }

    // The program at the top left, 1400x850, with the little placed school (MAT 1A, session 0,
    // on Tuesday's first hour) and its solution shown; `m` its frame, on the one-group view whose
    // grid is returned (null when something failed on the way).
    RejillaDibujo *EscuelaColocadaEnPantalla(TMarcoSoluc *&m)
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        if (!Mostrar(&v)) return nullptr;
        escuela::CrearEscuelaColocada();
        MostrarSolucionPuesta(v);
        m = Marco();
        return m && !HasFatalFailure() ? VistaDeUnGrupo(m) : nullptr;
    }

};

TEST_F(VistasSolucionUsuario, GenerarMoverEditarYGuardarConTeclasYClics)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0")));
    ASSERT_EQ(RutaDatos, ruta);
    TiempoParada = 0;
    AtenderGeneracion abiertos(finales_);

    // Generated from the menu, to its end.
    ASSERT_TRUE(PonerDesdeMenu("MPonerTodas", 1));
    ASSERT_EQ(ContarNoColocadas(), 0);
    TMarcoSoluc *m = Marco();
    ASSERT_NE(m, nullptr);

    // The one-group view: s dragged onto t's cell; t has to make way.
    RejillaDibujo *g = VistaDeUnGrupo(m);
    const int grupo = m->RecursoActual;
    int s, t;
    ASSERT_TRUE(ParDeUnaLinea(grupo, s, t)) << "group " << grupo;
    const int desde = Sesiones[s].Inicio, hasta = Sesiones[t].Inicio, linea = Sesiones[s].Linea;
    QStringList informe;
    abiertos.otro = [&](QWidget *w) {
        auto *f = qobject_cast<TFormInforme *>(w);
        ASSERT_NE(f, nullptr) << w->objectName().toStdString();
        for (int i = 0; i < f->ListBox->count(); ++i) informe << f->ListBox->item(i)->text();
        Clic(f->BPonerDesplazadas);
    };
    Arrastrar(g->viewport(), PuntoDeCelda(m, desde), PuntoDeCelda(m, hasta));
    ASSERT_TRUE(EsperarQue([this] { return finales_ == 2; })) << "no run put the displaced session";
    ASSERT_TRUE(Asentada(ventana.get()));
    const int desplazar = informe.indexOf(QStringLiteral("Es necesario desplazar: "));
    ASSERT_GE(desplazar, 0) << informe.join(QLatin1Char('|')).toStdString();
    const std::string destino = std::string(" -> ") + NombresDias[hasta / (2 * NumHoras)] + "(" + solucion::Hora(hasta) + ")";
    EXPECT_TRUE(ACp1252(informe.value(0)).find(destino) != std::string::npos) << informe.value(0).toStdString();
    EXPECT_GE(Sesiones[t].Inicio, 0);
    EXPECT_EQ(ContarNoColocadas(), 0);
    // The run may move the dropped session to place the displaced one, and coming back to the
    // frame may rebuild the sessions: one of the line's sessions is followed from here on.
    Clic(g->viewport(), g->CellRect(1, 1).center());
    EXPECT_TRUE(EsperarLoEncolado());
    s = -1;
    for (int i = 0; i <= UltimaSesion && s < 0; ++i)
        if (Sesiones[i].Linea == linea && Sesiones[i].Grupo == grupo && Sesiones[i].Inicio >= 0) s = i;
    ASSERT_GE(s, 0);
    const int aqui = Sesiones[s].Inicio;
    ASSERT_EQ(Grupos[grupo].Ocupacion[aqui], s);

    // A click on the moved session: the panel shows its new day and hour.
    Clic(g->viewport(), PuntoDeCelda(m, aqui));
    EXPECT_TRUE(EsperarLoEncolado());
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SesionActual, s);
    const std::string dh = "D\xED" "a: " + std::to_string(solucion::DiaNum(aqui)) + ", Hora: " + solucion::Hora(aqui);
    EXPECT_EQ(ACp1252(Componente<QLabel>(*panel, "labdh")->text()), dh);

    // s cut from the cell's menu.
    const int propio = Sesiones[s].Profe;
    int otro = -1;
    for (int p = 0; p < NumProfes && otro < 0; ++p)
        if (p != propio && Profes[p].ID != NINGUNO && Profes[p].Ocupacion[aqui] < 0 && Profes[p].Cuadro[aqui] == '.')
            otro = p;
    ASSERT_GE(otro, 0);
    const auto menuDeCelda = [&](QAction *entrada) {
        ASSERT_TRUE(ElegirEnMenuDeCelda(m, aqui, entrada));
        EXPECT_TRUE(EsperarLoEncolado());
    };
    menuDeCelda(Componente<QAction>(*m, "MQuitar"));
    ASSERT_LT(Sesiones[s].Inicio, 0);
    ASSERT_EQ(SesionEditada, s);

    // "Editar": the free teacher typed into the editor's teacher box, then "Cerrar".
    bool editado = false;
    abiertos.otro = [&](QWidget *w) {
        auto *e = qobject_cast<TFormEditarSesion1 *>(w);
        ASSERT_NE(e, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(e->SesionMostrada, s);
        ASSERT_TRUE(TeclearEnBusqueda(*e, "wwDBLookupComboDlgProfesLib", DeCp1252(Profes[otro].ABREV)));
        editado = true;
        Clic(Componente<QPushButton>(*e, "BCerrar"));
    };
    ASSERT_TRUE(Alcanzable(v.Componente<QToolButton>("SpeedButtonEditar")));
    Clic(v.Componente<QToolButton>("SpeedButtonEditar"));
    ASSERT_TRUE(EsperarQue([&] { return editado && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(Sesiones[s].ProfeReasig, otro);

    // Put back from the cell's menu; conditions the new teacher breaks, when there are any, are
    // reported, and the session is put anyway.
    abiertos.otro = [&](QWidget *w) {
        auto *f = qobject_cast<TFormInforme *>(w);
        ASSERT_NE(f, nullptr) << w->objectName().toStdString();
        ASSERT_TRUE(f->BPoner->isEnabled()) << "the put was blocked";
        Clic(f->BPoner);
    };
    menuDeCelda(Componente<QAction>(*m, "MPoner"));
    ASSERT_TRUE(EsperarQue([&] { return Sesiones[s].Inicio == aqui; }));
    EXPECT_EQ(Profes[otro].Ocupacion[aqui], s);
    EXPECT_LT(Profes[propio].Ocupacion[aqui], 0);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // Saved and opened again through the menus: every start cell, flag and chosen resource.
    const std::vector<EstadoSesion> guardada = EstadoSolucion();
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MSalvarDatos")));
    EXPECT_EQ(SolucModificada, 0);
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MAbrirDatos")));
    EXPECT_TRUE(EstadoSolucion() == guardada);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

} // namespace

namespace {

// A session dragged to a free cell of the one-group view: the session panel, which showed the
// cell the drag started on, shows the session's new day and hour once it is dropped.
TEST_F(VistasSolucionUsuario, TrasSoltarElPanelMuestraLaNuevaCelda)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMarcoSoluc *m = nullptr;
    RejillaDibujo *g = EscuelaColocadaEnPantalla(m);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(m->RecursoActual, escuela::G1A);
    const int desde = Sesiones[0].Inicio, hasta = 3 * 2 * NumHoras + 2;   // Thursday's second hour
    ASSERT_EQ(desde, 12);
    ASSERT_LT(Grupos[escuela::G1A].Ocupacion[hasta], 0);
    const auto diaHora = [](int celda) {
        return "D\xED" "a: " + std::to_string(solucion::DiaNum(celda)) + ", Hora: " + solucion::Hora(celda);
    };

    int finales = 0;
    AtenderGeneracion abiertos(finales);
    abiertos.otro = [](QWidget *w) {   // a report on the drop, when one comes, is accepted
        if (auto *f = qobject_cast<TFormInforme *>(w)) Clic(f->BPoner);
    };
    Arrastrar(g->viewport(), PuntoDeCelda(m, desde), PuntoDeCelda(m, hasta));
    ASSERT_TRUE(EsperarQue([&] { return Sesiones[0].Inicio == hasta; })) << "the session was not moved";
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Expuesta(panel));
    EXPECT_EQ(ACp1252(Componente<QLabel>(*panel, "labNomAsg")->text()), "MAT");
    EXPECT_EQ(ACp1252(Componente<QLabel>(*panel, "labdh")->text()), diaHora(hasta)) << "the panel still shows " << diaHora(desde);
}

} // namespace

namespace {

// A session cut from its cell's menu, then put in another cell from that cell's menu: after each,
// the session panel shows where the session is now, "Sin colocar" while it is in hand.
TEST_F(VistasSolucionUsuario, TrasCortarYPonerElPanelMuestraDondeEsta)
{
    TServiciosInfoSesion panelSesion;
    TMarcoSoluc *m = nullptr;
    RejillaDibujo *g = EscuelaColocadaEnPantalla(m);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(m->RecursoActual, escuela::G1A);
    const int martes = Sesiones[0].Inicio, jueves = 3 * 2 * NumHoras + 2;   // Thursday's second hour
    ASSERT_EQ(martes, 12);
    Clic(g->viewport(), PuntoDeCelda(m, martes));
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    auto *labdh = Componente<QLabel>(*panel, "labdh");
    const auto diaHora = [](int celda) {
        return "D\xED" "a: " + std::to_string(solucion::DiaNum(celda)) + ", Hora: " + solucion::Hora(celda);
    };
    ASSERT_TRUE(EsperarQue([&] { return ACp1252(labdh->text()) == diaHora(martes); }));

    const struct {
        const char *entrada;
        int celda;         // the cell whose menu is opened
        int inicio;        // where the session is then
        std::string dh;    // what the panel says
    } pasos[] = {{"MQuitar", martes, -1, "Sin colocar"}, {"MPoner", jueves, jueves, diaHora(jueves)}};
    for (const auto &p : pasos) {
        SCOPED_TRACE(p.entrada);
        ASSERT_TRUE(ElegirEnMenuDeCelda(m, p.celda, Componente<QAction>(*m, p.entrada)));
        ASSERT_TRUE(EsperarQue([&] { return Sesiones[0].Inicio == p.inicio; }));
        EXPECT_TRUE(EsperarQue([&] { return ACp1252(labdh->text()) == p.dh; }))
            << "the panel says " << ACp1252(labdh->text());
        EXPECT_EQ(ACp1252(Componente<QLabel>(*panel, "labNomAsg")->text()), "MAT");
    }
}

} // namespace
