// An unplaced session edited in the session editor, on a real display, by clicks and keys alone:
// a two-hour session cut from the one-group view, given another teacher and another room and
// split with "Disgregar" in the editor the "Editar" button opens; the data set saved and opened
// again, then a "Sesiones no colocadas" run: the change is kept by both, and "Reasignadas" and
// "Sin colocar" show the new teacher.
#include "comun/gui/usuario.h"
#include "comun/gui/en_evento.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/gui/Generar.h"
#include "motor/invariantes.h"
#include "motor/parametrosgen.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/archivodatos.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace usuario;

class SinColocarEditadaUsuario : public ProgramaPrueba {
protected:
    void TearDown() override
    {
        TiempoParada = tiempoParada_;
        ProgramaPrueba::TearDown();
    }
    ::testing::AssertionResult Elegir(std::initializer_list<QMenu *> menus, QAction *entrada)
    {
        return ElegirEnMenus(ventana->Partes().menus.Actual(), menus, entrada);
    }
    // The synthetic school with a two-hour session in every free line of two hours or more,
    // written and opened through "Archivos".
    std::string AbrirEscuelaConDobles(TMainForm &v)
    {
        sintetica::CrearEscuela(2026, sintetica::Tamano::S);
        for (int i = 0; i < NumLineasAsig; ++i) {
            TLineaAsig &l = LineasAsig[i];
            const int horas = HorasAMedias(l.NHORAS) / 2;
            if (l.NCON != NINGUNO || l.NCONFLEX != NINGUNO || horas < 2) continue;
            std::memset(l.SESI, 0, sizeof l.SESI);
            l.SESI[0] = '2';
            for (int h = 2; h < horas; ++h) l.SESI[h - 1] = '1';
        }
        RehacerClaves = 1;
        EXPECT_TRUE(AsignaClaves());
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_EQ(EscribirArchivoDatos(ruta.c_str()), 1);
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(Elegir({v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        return ruta;
    }
    // While it lives, the generation dialog is pressed on "Generar" until "F I N" and left by
    // "Salir", the incidents of a run are closed, and any other modal window goes to `otro`.
    class AtenderDialogos {
    public:
        explicit AtenderDialogos(int &finales) : finales_(finales)
        {
            QObject::connect(&reloj_, &QTimer::timeout, [this] { Mirar(); });
            reloj_.start(20);
        }
        std::function<void(QWidget *)> otro;

    private:
        void Mirar()
        {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !Expuesta(w) || ocupado_) return;
            ocupado_ = true;
            if (!EnEvento("answering a dialog", [&] { Atender(w); })) reloj_.stop();
            ocupado_ = false;
        }
        void Atender(QWidget *w)
        {
            if (auto *f = qobject_cast<TFormGenerar *>(w)) {
                if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) {
                    if (f != contado_) ++finales_;
                    contado_ = f;
                    Clic(Componente<QPushButton>(*f, "BSalir"));
                } else if (Componente<QPushButton>(*f, "BGenerar")->isVisible() &&
                           Componente<QPushButton>(*f, "BGenerar")->isEnabled()) {
                    Clic(Componente<QPushButton>(*f, "BGenerar"));
                }
            } else if (w->objectName() == QStringLiteral("FormIncidencias")) {
                w->close();
            } else if (w != atendido_) {
                atendido_ = w;
                if (otro) otro(w);
                else ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
            }
        }
        int &finales_;
        QTimer reloj_;
        QPointer<QWidget> atendido_, contado_;
        bool ocupado_ = false;
    };

    static TMarcoSoluc *Marco() { return qobject_cast<TMarcoSoluc *>(MarcoSoluc.data()); }
    // The one-group view in front by a click on its tab, and a click into its grid, which makes
    // the frame current (the sessions are rebuilt then when the data changed); its grid.
    static RejillaDibujo *UnGrupoDelante(TMarcoSoluc *m)
    {
        ClicPestana(Componente<QWidget>(*m, "TabGrupo"));
        RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
        Clic(g->viewport(), g->CellRect(1, 1).center());
        Dejar(100);
        return g;
    }
    // Where the one-entity view shows the week cell `celda`.
    static QPoint PuntoDeCelda(TMarcoSoluc *m, int celda)
    {
        const int desde = HorasVista(*m->ConfActiva).desde;
        const int col = celda / (2 * NumHoras) + 1, fila = (celda % (2 * NumHoras)) / 2 - desde + 2;
        return EnPaginaDelante<RejillaDibujo>(*m)->CellRect(col, fila).center();
    }
    // The texts the report grid on page `pagina` of "Otros informes" (or of the frame itself when
    // `otros` is false) shows under its field `campo`, one per row.
    static QStringList ColumnaDeInforme(TMarcoSoluc *m, const char *pagina, const char *rejilla, const char *campo,
                                        bool otros)
    {
        if (otros) ClicPestana(Componente<QWidget>(*m, "TabOtros"));
        ClicPestana(Componente<QWidget>(*m, pagina));
        auto *r = Componente<RejillaDatos>(*m, rejilla);
        EXPECT_TRUE(Expuesta(r));
        const int col = r->Tabla()->FieldByName(campo)->Index();
        QStringList textos;
        for (int f = 0; f < r->model()->rowCount(); ++f) textos << TextoCelda(r, f, col).trimmed();
        return textos;
    }
    // The session of line `linea` reassigned to teacher `profe`, or -1.
    static int Reasignada(int linea, int profe)
    {
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == linea && Sesiones[i].ProfeReasig == profe) return i;
        return -1;
    }

    int finales_ = 0;

private:
    int tiempoParada_ = TiempoParada;
};

TEST_F(SinColocarEditadaUsuario, ReasignadaYDisgregadaSigueTrasGuardarAbrirYGenerar)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    const std::string ruta = AbrirEscuelaConDobles(v);
    TiempoParada = 0;
    AtenderDialogos abiertos(finales_);

    mensajes.Responder(IDYES);   // the checks before the run
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MGenerar"), v.Componente<QMenu>("MPoner")},
                       v.Componente<QAction>("MPonerTodas")));
    ASSERT_TRUE(EsperarQue([this] { return finales_ == 1; })) << "the run did not end";
    Dejar(200);
    TMarcoSoluc *m = Marco();
    ASSERT_NE(m, nullptr);

    // A placed two-hour session of the group shown, of a line of its own teacher and room.
    RejillaDibujo *g = UnGrupoDelante(m);
    const int grupo = m->RecursoActual;
    int s = -1;
    for (int i = 0; i <= UltimaSesion && s < 0; ++i) {
        const TSesion &x = Sesiones[i];
        if (x.Grupo == grupo && x.Inicio >= 0 && x.Posicion == 0 && x.Tamano == 2 && x.NCON == NINGUNO &&
            x.NCONFLEX == NINGUNO && !(x.Marcas & 1) && EsValido(x.Profe) && EsValido(x.Aula))
            s = i;
    }
    ASSERT_GE(s, 0) << "no two-hour session of group " << grupo;
    const int linea = Sesiones[s].Linea, aqui = Sesiones[s].Inicio;
    const int otroProfe = Sesiones[s].Profe == 0 ? 1 : 0, otraAula = Sesiones[s].Aula == 0 ? 1 : 0;
    const QString profeTexto = DeCp1252(Profes[otroProfe].ABREV), aulaTexto = DeCp1252(Aulas[otraAula].ABREV);

    // Cut from the cell's menu.
    ClicDerecho(g->viewport(), PuntoDeCelda(m, aqui));
    ASSERT_TRUE(EsperarQue([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    Clic(menu, menu->actionGeometry(Componente<QAction>(*m, "MQuitar")).center());
    Dejar(100);
    ASSERT_LT(Sesiones[s].Inicio, 0);
    ASSERT_EQ(SesionEditada, s);

    // "Editar": the other teacher and room typed into their boxes, "Disgregar", then "Cerrar".
    bool editado = false;
    abiertos.otro = [&](QWidget *w) {
        auto *e = qobject_cast<TFormEditarSesion1 *>(w);
        ASSERT_NE(e, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(e->SesionMostrada, s);
        Clic(Componente<CombinacionBusqueda>(*e, "wwDBLookupComboDlgProfesLib")->lineEdit());
        ASSERT_TRUE(Teclear(profeTexto));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        Clic(Componente<CombinacionBusqueda>(*e, "wwDBLookupComboDlgAulasLib")->lineEdit());
        ASSERT_TRUE(Teclear(aulaTexto));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        auto *disgregar = Componente<QPushButton>(*e, "BDisgregar");
        ASSERT_TRUE(disgregar->isEnabled());
        Clic(disgregar);
        EXPECT_FALSE(disgregar->isEnabled()) << "the session is single units now";
        editado = true;
        Clic(Componente<QPushButton>(*e, "BCerrar"));
    };
    ASSERT_TRUE(Alcanzable(v.Componente<QToolButton>("SpeedButtonEditar")));
    Clic(v.Componente<QToolButton>("SpeedButtonEditar"));
    ASSERT_TRUE(EsperarQue([&] { return editado && !QApplication::activeModalWidget(); }));
    abiertos.otro = nullptr;
    ASSERT_EQ(Sesiones[s].ProfeReasig, otroProfe);
    ASSERT_EQ(Sesiones[s].AulaReasig, otraAula);
    ASSERT_EQ(Sesiones[s].Siguiente, s);

    // What the user sees of the change: the session and its teacher in "Reasignadas", the
    // teacher under "Prof. Reasig" in "Sin colocar", and the other unit of the session alone.
    const auto comprobar = [&](const char *cuando) {
        SCOPED_TRACE(cuando);
        const int r = Reasignada(linea, otroProfe);
        ASSERT_GE(r, 0) << "the reassignment was lost";
        EXPECT_EQ(Sesiones[r].AulaReasig, otraAula);
        EXPECT_EQ(Sesiones[r].Siguiente, r) << "the split was undone";
        EXPECT_EQ(Sesiones[r].Disgregada, 1);
        int unidades = 0;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == linea && Sesiones[i].Disgregada && Sesiones[i].Siguiente == i) ++unidades;
        EXPECT_GE(unidades, 2) << "both units of the split session stand alone";
        EXPECT_TRUE(ColumnaDeInforme(m, "TabLibres", "DBGridReasig", "PROFR", true).contains(profeTexto));
        if (Sesiones[r].Inicio < 0)
            EXPECT_TRUE(ColumnaDeInforme(m, "TabSinColocar", "DBGridSinColocar", "PROFR", false).contains(profeTexto));
        else
            EXPECT_EQ(Profes[otroProfe].Ocupacion[Sesiones[r].Inicio], r) << "placed under the new teacher";
        EXPECT_TRUE(ComprobarOcupacion().empty());
    };
    comprobar("edited");

    // Saved and opened again through the menus; coming back to the solution rebuilds the sessions.
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MSalvarDatos")));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MArchivos")}, v.Componente<QAction>("MAbrirDatos")));
    m = Marco();
    ASSERT_NE(m, nullptr);
    UnGrupoDelante(m);
    ASSERT_EQ(SesionesActualizadas, 1) << "the sessions were not rebuilt";
    comprobar("saved and opened again");

    // "Sesiones no colocadas" from the menus.
    mensajes.Responder(IDYES);
    ASSERT_TRUE(Elegir({v.Componente<QMenu>("MGenerar"), v.Componente<QMenu>("MPoner")},
                       v.Componente<QAction>("MPonerNoColocadas")));
    ASSERT_TRUE(EsperarQue([this] { return finales_ == 2; })) << "the run did not end";
    Dejar(200);
    m = Marco();
    ASSERT_NE(m, nullptr);
    UnGrupoDelante(m);
    comprobar("after a run");
}

} // namespace
