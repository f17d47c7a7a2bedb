// An unplaced session edited in the session editor, on a real display, by clicks and keys alone:
// a two-hour session cut from the one-group view, given another teacher and another room and
// split with "Disgregar" in the editor the "Editar" button opens; the data set saved and opened
// again, then a "Sesiones no colocadas" run: the change is kept by both, and "Reasignadas" and
// "Sin colocar" show the new teacher. Also: the teacher given to an unplaced session in the side
// panel, from its row of "Sin colocar", shows on that row at once; the room given to a placed one
// from its row of "Colocadas" is taken where it stands, or the check's report says why not.
#include "comun/gui/usuario.h"
#include "comun/gui/en_evento.h"
#include "comun/gui/componente.h"

#include "../gui/programa_fixture.h"
#include "solucion_en_pantalla.h"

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
#include "principal/campos.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/FormInforme.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/textos_soluciones.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/paginasdatos.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace usuario;

class SinColocarEditadaUsuario : public SolucionEnPantalla {
protected:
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
    // The first placed session of group `grupo` that starts its ring, neither fixed nor connected,
    // with a teacher of its own, and that `ademas` takes; or -1.
    static int PrimeraPuesta(int grupo, const std::function<bool(const TSesion &)> &ademas)
    {
        for (int i = 0; i <= UltimaSesion; ++i) {
            const TSesion &x = Sesiones[i];
            if (x.Grupo == grupo && x.Inicio >= 0 && x.Posicion == 0 && x.NCON == NINGUNO && x.NCONFLEX == NINGUNO &&
                !(x.Marcas & 1) && EsValido(x.Profe) && ademas(x))
                return i;
        }
        return -1;
    }
    // The session of line `linea` reassigned to teacher `profe`, or -1.
    static int Reasignada(int linea, int profe)
    {
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].Linea == linea && Sesiones[i].ProfeReasig == profe) return i;
        return -1;
    }
    // The program shown with the school of two-hour sessions, every session placed by "Todas"
    // from the menus, its frame on one group's view; null when the run left no frame.
    TMarcoSoluc *ColocadaEnUnGrupo(TMainForm &v)
    {
        EXPECT_TRUE(Mostrar(&v));
        AbrirEscuelaConDobles(v);
        TiempoParada = 0;
        AtenderGeneracion abiertos(finales_);
        EXPECT_TRUE(PonerDesdeMenu("MPonerTodas", 1));
        TMarcoSoluc *m = Marco();
        if (m) VistaDeUnGrupo(m);
        return m;
    }
    // The first row of "Sin colocar" from `desde`, going by `paso` (1 or -1), whose session stands
    // alone with a teacher of its own, not reassigned, outside every connection; or -1.
    static int FilaDeSesionSola(RejillaDatos *lista, int desde, int paso)
    {
        const int colPos = lista->Tabla()->FieldByName(campo::POSICION)->Index();
        for (int f = desde; f >= 0 && f < lista->model()->rowCount(); f += paso) {
            const int i = TextoCelda(lista, f, colPos).trimmed().toInt();
            const TSesion &x = Sesiones[i];
            if (x.NCON == NINGUNO && x.NCONFLEX == NINGUNO && EsValido(x.Profe) && x.ProfeReasig == NINGUNO &&
                x.Siguiente == i)
                return f;
        }
        return -1;
    }
};

TEST_F(SinColocarEditadaUsuario, ReasignadaYDisgregadaSigueTrasGuardarAbrirYGenerar)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    const std::string ruta = AbrirEscuelaConDobles(v);
    TiempoParada = 0;
    AtenderGeneracion abiertos(finales_);

    ASSERT_TRUE(PonerDesdeMenu("MPonerTodas", 1));
    TMarcoSoluc *m = Marco();
    ASSERT_NE(m, nullptr);

    // A placed two-hour session of the group shown, of a line of its own teacher and room.
    VistaDeUnGrupo(m);
    const int grupo = m->RecursoActual;
    const int s = PrimeraPuesta(grupo, [](const TSesion &x) { return x.Tamano == 2 && EsValido(x.Aula); });
    ASSERT_GE(s, 0) << "no two-hour session of group " << grupo;
    const int linea = Sesiones[s].Linea, aqui = Sesiones[s].Inicio;
    const int otroProfe = Sesiones[s].Profe == 0 ? 1 : 0, otraAula = Sesiones[s].Aula == 0 ? 1 : 0;
    const QString profeTexto = DeCp1252(Profes[otroProfe].ABREV), aulaTexto = DeCp1252(Aulas[otraAula].ABREV);

    // Cut from the cell's menu.
    ASSERT_TRUE(ElegirEnMenuDeCelda(m, aqui, Componente<QAction>(*m, "MQuitar")));
    ASSERT_TRUE(EsperarQue([&] { return Sesiones[s].Inicio < 0; })) << "the session was not cut";
    ASSERT_EQ(SesionEditada, s);

    // "Editar": the other teacher and room typed into their boxes, "Disgregar", then "Cerrar".
    bool editado = false;
    abiertos.otro = [&](QWidget *w) {
        auto *e = qobject_cast<TFormEditarSesion1 *>(w);
        ASSERT_NE(e, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(e->SesionMostrada, s);
        ASSERT_TRUE(TeclearEnBusqueda(*e, "wwDBLookupComboDlgProfesLib", profeTexto));
        ASSERT_TRUE(TeclearEnBusqueda(*e, "wwDBLookupComboDlgAulasLib", aulaTexto));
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
    VistaDeUnGrupo(m);
    ASSERT_EQ(SesionesActualizadas, 1) << "the sessions were not rebuilt";
    comprobar("saved and opened again");

    // "Sesiones no colocadas" from the menus.
    ASSERT_TRUE(PonerDesdeMenu("MPonerNoColocadas", 2));
    m = Marco();
    ASSERT_NE(m, nullptr);
    VistaDeUnGrupo(m);
    comprobar("after a run");
}

TEST_F(SinColocarEditadaUsuario, ReasignadaEnElPanelSeVeEnSuFilaAlMomento)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    TMarcoSoluc *m = ColocadaEnUnGrupo(v);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(HasFatalFailure());

    // A placed session of the group shown, of its own teacher, cut from the cell's menu.
    const int grupo = m->RecursoActual;
    int s = PrimeraPuesta(grupo, [](const TSesion &) { return true; });
    ASSERT_GE(s, 0) << "no placed session of group " << grupo;
    ASSERT_TRUE(ElegirEnMenuDeCelda(m, Sesiones[s].Inicio, Componente<QAction>(*m, "MQuitar")));
    ASSERT_TRUE(EsperarQue([&] { return Sesiones[s].Inicio < 0; })) << "the session was not cut";

    // The last row of "Sin colocar" whose session stands alone with its own teacher (the cut one
    // at least), below the first one so that the row kept is seen, clicked; the panel shows it.
    ClicPestana(Componente<QWidget>(*m, "TabSinColocar"));
    auto *lista = Componente<RejillaDatos>(*m, "DBGridSinColocar");
    ASSERT_TRUE(Expuesta(lista));
    const int colPos = lista->Tabla()->FieldByName(campo::POSICION)->Index();
    const int colProfR = lista->Tabla()->FieldByName(campo::PROFR)->Index();
    const int fila = FilaDeSesionSola(lista, lista->model()->rowCount() - 1, -1);
    ASSERT_GE(fila, 0) << "the cut session is not listed";
    s = TextoCelda(lista, fila, colPos).trimmed().toInt();
    const int otroProfe = Sesiones[s].Profe == 0 ? 1 : 0;
    const QString profeTexto = DeCp1252(Profes[otroProfe].ABREV);
    ClicCelda(lista, fila, 1);
    ASSERT_TRUE(EsperarQue([&] { return SesionActual == s && qobject_cast<TFormInfoSesion *>(FormInfoSesion.data()); }))
        << "the panel shows session " << SesionActual;
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    EXPECT_TRUE(TextoCelda(lista, fila, colProfR).trimmed().isEmpty());

    // The other teacher typed into the panel's box, then "Copiar".
    ASSERT_TRUE(TeclearEnBusqueda(*panel, "wwDBLookupComboDlgProfesLib", profeTexto));
    Clic(Componente<QPushButton>(*panel, "BCopiar"));
    ASSERT_EQ(Sesiones[s].ProfeReasig, otroProfe);

    // The list in front shows it on the session's row, the row still current, without going
    // to another page and back.
    ASSERT_TRUE(EsperarQue([&] {
        for (int f = 0; f < lista->model()->rowCount(); ++f)
            if (TextoCelda(lista, f, colPos).trimmed().toInt() == s) return TextoCelda(lista, f, colProfR).trimmed() == profeTexto;
        return false;
    })) << "the list still shows the session without its new teacher";
    EXPECT_EQ(lista->Tabla()->FieldByName(campo::POSICION)->AsInteger(), s);
    EXPECT_EQ(SesionActual, s);
}

// The panel's "Copiar" on a row down the list of "Sin colocar" (row 10, or the last when fewer):
// the row worked on stays the current one, in view, and the panel goes on describing its
// session, so that a second "Copiar" goes to it again.
TEST_F(SinColocarEditadaUsuario, CopiarEnElPanelDejaLaFilaTrabajada)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    TMarcoSoluc *m = ColocadaEnUnGrupo(v);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(HasFatalFailure());

    // Placed sessions of the group shown cut from the cells' menu, until the list is long.
    const int grupo = m->RecursoActual;
    const auto sinColocar = [] {
        int n = 0;
        for (int i = 0; i <= UltimaSesion; ++i) n += Sesiones[i].Inicio < 0 && Sesiones[i].Siguiente >= 0;
        return n;
    };
    for (int k = 0; k < 25 && sinColocar() < 22; ++k) {
        const int s = PrimeraPuesta(grupo, [](const TSesion &) { return true; });
        if (s < 0) break;
        ASSERT_TRUE(ElegirEnMenuDeCelda(m, Sesiones[s].Inicio, Componente<QAction>(*m, "MQuitar")));
        ASSERT_TRUE(EsperarQue([s] { return Sesiones[s].Inicio < 0; }));
    }

    ClicPestana(Componente<QWidget>(*m, "TabSinColocar"));
    auto *lista = Componente<RejillaDatos>(*m, "DBGridSinColocar");
    ASSERT_TRUE(Expuesta(lista));
    const int colPos = lista->Tabla()->FieldByName(campo::POSICION)->Index();
    const int colProfR = lista->Tabla()->FieldByName(campo::PROFR)->Index();
    // From row 10 on, the first whose session stands alone with its own teacher.
    const int fila = FilaDeSesionSola(lista, 9, 1);
    ASSERT_GE(fila, 9) << "the list has " << lista->model()->rowCount() << " rows";
    const int s = TextoCelda(lista, fila, colPos).trimmed().toInt();
    ClicCelda(lista, fila, 1);
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(EsperarQue([s] { return SesionActual == s; }));

    // Another teacher typed into the panel's box, then "Copiar".
    const int otroProfe = Sesiones[s].Profe == 0 ? 1 : 0;
    const QString profeTexto = DeCp1252(Profes[otroProfe].ABREV);
    ASSERT_TRUE(TeclearEnBusqueda(*panel, "wwDBLookupComboDlgProfesLib", profeTexto));
    Clic(Componente<QPushButton>(*panel, "BCopiar"));
    ASSERT_EQ(Sesiones[s].ProfeReasig, otroProfe);
    ASSERT_TRUE(EsperarQue([&] { return TextoCelda(lista, fila, colProfR).trimmed() == profeTexto; }))
        << "the row does not show the new teacher";

    // The row worked on is the current one, in view, and the panel still describes its session.
    EXPECT_EQ(lista->currentIndex().row(), fila);
    EXPECT_EQ(TextoCelda(lista, lista->currentIndex().row(), colPos).trimmed().toInt(), s);
    EXPECT_EQ(lista->Tabla()->FieldByName(campo::POSICION)->AsInteger(), s);
    const QRect celda = lista->visualRect(lista->currentIndex());
    EXPECT_TRUE(lista->viewport()->rect().contains(celda)) << "the current row is out of the view";
    EXPECT_EQ(SesionActual, s);
    EXPECT_EQ(Componente<QComboBox>(*panel, "wwDBLookupComboDlgProfesLib")->currentText(), profeTexto)
        << "the panel describes another session";
}

// A room for session s other than its own: one with no session in s's cells and no mark there
// (`ocupada` false), or one with another session in its first cell (`ocupada` true); -1 when none.
int AulaPara(int s, bool ocupada)
{
    const TSesion &x = Sesiones[s];
    for (int a = 0; a < NumAulas; ++a) {
        if (a == x.Aula || Aulas[a].ID == NINGUNO || !Aulas[a].Ocupacion) continue;
        bool libre = true;
        for (int c = x.Inicio; c < x.Inicio + x.Longitud; ++c)
            libre = libre && Aulas[a].Ocupacion[c] < 0 && Aulas[a].Cuadro[c] == '.';
        if (ocupada ? Aulas[a].Ocupacion[x.Inicio] >= 0 : libre) return a;
    }
    return -1;
}

// The side panel's "Reasignar a" on a row of "Colocadas": another room typed into its box, then
// "Copiar". A room free in the session's cells is taken where the session stands (a fixed one
// stays fixed) and the row shows it; a room taken there brings the manual-placement check's
// report, and "No poner" leaves the session as it was, in its cells under its own room.
TEST_F(SinColocarEditadaUsuario, ReasignadaEnColocadasSeAplicaODiceQueNo)
{
    const struct {
        const char *nombre;
        bool fija, ocupada;
    } casos[] = {{"free room", false, false}, {"free room, fixed session", true, false}, {"room taken", false, true}};
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    TMarcoSoluc *m = ColocadaEnUnGrupo(v);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    AtenderGeneracion abiertos(finales_);
    std::vector<int> hechas;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A placed one-unit session of the group shown, alone, of its own teacher and room.
        VistaDeUnGrupo(m);
        const int s = PrimeraPuesta(m->RecursoActual, [&](const TSesion &x) {
            const int i = static_cast<int>(&x - Sesiones);
            return x.Siguiente == i && EsValido(x.Aula) && x.AulaReasig == NINGUNO && AulaPara(i, c.ocupada) >= 0 &&
                   std::find(hechas.begin(), hechas.end(), i) == hechas.end();
        });
        ASSERT_GE(s, 0) << "no session to reassign";
        hechas.push_back(s);
        const int inicio = Sesiones[s].Inicio, propia = Sesiones[s].Aula, otra = AulaPara(s, c.ocupada);
        if (c.fija) {
            ASSERT_TRUE(ElegirEnMenuDeCelda(m, inicio, Componente<QAction>(*m, "MFijar")));
            ASSERT_TRUE(EsperarQue([&] { return (Sesiones[s].Marcas & 1) != 0; })) << "the session was not fixed";
        }

        // Its row of "Colocadas" clicked; the panel shows it.
        ClicPestana(Componente<QWidget>(*m, "TabColocadas"));
        auto *lista = Componente<RejillaDatos>(*m, "DBGridColocadas");
        ASSERT_TRUE(Expuesta(lista));
        const int colPos = lista->Tabla()->FieldByName(campo::POSICION)->Index();
        const int colAulaR = lista->Tabla()->FieldByName(campo::AULAR)->Index();
        int fila = -1;
        for (int f = 0; f < lista->model()->rowCount() && fila < 0; ++f)
            if (TextoCelda(lista, f, colPos).trimmed().toInt() == s) fila = f;
        ASSERT_GE(fila, 0) << "session " << s << " is not listed";
        ClicCelda(lista, fila, 1);
        ASSERT_TRUE(EsperarQue([&] { return SesionActual == s && qobject_cast<TFormInfoSesion *>(FormInfoSesion.data()); }))
            << "the panel shows session " << SesionActual;
        auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());

        // The other room typed into the panel's box, then "Copiar"; a report of the check is
        // answered "No poner" (the room taken) or "Poner".
        bool informe = false;
        abiertos.otro = [&](QWidget *w) {
            ASSERT_NE(qobject_cast<TFormInforme *>(w), nullptr) << w->objectName().toStdString();
            informe = true;
            Clic(Componente<QPushButton>(*w, c.ocupada ? "BNoPoner" : "BPoner"));
        };
        const QString aulaTexto = DeCp1252(Aulas[otra].ABREV);
        ASSERT_TRUE(TeclearEnBusqueda(*panel, "wwDBLookupComboDlgAulasLib", aulaTexto));
        Clic(Componente<QPushButton>(*panel, "BCopiar"));
        ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); }));
        abiertos.otro = nullptr;
        EXPECT_EQ(Sesiones[s].Inicio, inicio) << "the session left its cells";
        EXPECT_TRUE(ComprobarOcupacion().empty());
        if (c.ocupada) {
            EXPECT_TRUE(informe) << "nothing said why the room was not taken";
            EXPECT_EQ(Sesiones[s].AulaReasig, NINGUNO);
            EXPECT_EQ(Aulas[propia].Ocupacion[inicio], s) << "the session is not in its own room";
            continue;
        }
        EXPECT_EQ(Sesiones[s].AulaReasig, otra) << "the room was not taken";
        EXPECT_EQ(Aulas[otra].Ocupacion[inicio], s) << "the session is not in the new room";
        EXPECT_NE(Aulas[propia].Ocupacion[inicio], s) << "the session still holds its own room";
        EXPECT_EQ(Sesiones[s].Marcas & 1, c.fija ? 1 : 0) << "the fixed state changed";
        EXPECT_TRUE(EsperarQue([&] {
            for (int f = 0; f < lista->model()->rowCount(); ++f)
                if (TextoCelda(lista, f, colPos).trimmed().toInt() == s) return TextoCelda(lista, f, colAulaR).trimmed() == aulaTexto;
            return false;
        })) << "the row does not show the new room";
        EXPECT_EQ(Componente<QComboBox>(*panel, "wwDBLookupComboDlgAulasLib")->currentText(), aulaTexto)
            << "the panel's box does not show the room taken";
    }
}

// What comes between a session's cut and its paste.
enum class EntreCorteYPegado { EdicionDeDatos, TextoLibre, MarcoNuevo };

class SesionEnMano : public SinColocarEditadaUsuario, public ::testing::WithParamInterface<EntreCorteYPegado> {
protected:
    // A new floating frame from Soluciones > "Nueva vista", on its one-group view.
    TMarcoSoluc *NuevaVista()
    {
        QList<TMarcoSoluc *> antes;
        for (const QPointer<TMarcoSolucBase> &f : ListaMarcoSoluc)
            if (auto *x = qobject_cast<TMarcoSoluc *>(f.data())) antes << x;
        EXPECT_TRUE(Elegir({ventana->Componente<QMenu>("MSoluciones")}, ventana->Componente<QAction>("MMarcoSoluciones")));
        for (const QPointer<TMarcoSolucBase> &f : ListaMarcoSoluc)
            if (auto *x = qobject_cast<TMarcoSoluc *>(f.data()); x && !antes.contains(x)) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(x));
                x->setGeometry(QRect(860, 40, 700, 600));
                EXPECT_TRUE(EsperarQue([x] { return Expuesta(x); }));
                VistaDeUnGrupo(x);
                return x;
            }
        return nullptr;
    }
};

// A session cut from its cell's menu, then, before it is pasted back into its cell from the cell's
// menu ("Pegar (Poner)"):
// a teacher's name edited on the data frame (the sessions are rebuilt when the solution is clicked
// again), a line typed on the panel's "Texto libre" page, or a new view opened from the menu and
// the paste made there. The panel's foot ("Sesi\xF3n almacenada") names the session all along, the
// paste puts it, and the panel's session page then describes it where it went.
TEST_P(SesionEnMano, SeNombraYSePegaTrasLoQueVengaEntre)
{
    TServiciosInfoSesion panelSesion;   // the session panel's factory, as the program installs it
    TMainForm &v = ArrancarPrograma();
    TMarcoSoluc *m = ColocadaEnUnGrupo(v);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    ReorganizarAutomat = 1;
    const int grupo = m->RecursoActual;
    const int s = PrimeraPuesta(grupo, [](const TSesion &) { return true; });
    ASSERT_GE(s, 0) << "no placed session of group " << grupo;
    const int linea = Sesiones[s].Linea, inicio = Sesiones[s].Inicio;
    const std::string asig = NomAsigs[Sesiones[s].NomAsig].ABREV;
    ASSERT_TRUE(ElegirEnMenuDeCelda(m, inicio, Componente<QAction>(*m, "MQuitar")));
    ASSERT_TRUE(EsperarQue([&] { return Sesiones[s].Inicio < 0; })) << "the session was not cut";
    auto *panel = qobject_cast<TFormInfoSesion *>(FormInfoSesion.data());
    ASSERT_NE(panel, nullptr);
    auto *pie = Componente<QLabel>(*panel, "LSesEditada");
    const auto nombrada = [&] { return ACp1252(pie->text()).rfind(asig, 0) == 0; };
    ASSERT_TRUE(EsperarQue(nombrada)) << "the foot says " << ACp1252(pie->text());

    TMarcoSoluc *destino = m;
    switch (GetParam()) {
    case EntreCorteYPegado::EdicionDeDatos: {
        TMarcoDatos *datos = MarcoDatosActual();
        ASSERT_NE(datos, nullptr);
        ClicPestana(datos->PaginaDe(PaginaDatos::Profes));
        ASSERT_EQ(datos->Pagina(), PaginaDatos::Profes);
        Clic(Componente<QWidget>(*datos, "wwDBEditNombreProf"));
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(QStringLiteral("Nombre cambiado")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        const unsigned epoca = EpocaSesiones;
        VistaDeUnGrupo(m);
        ASSERT_TRUE(EsperarQue([&] { return EpocaSesiones != epoca; })) << "the sessions were not rebuilt";
        break;
    }
    case EntreCorteYPegado::TextoLibre: {
        ClicPestana(Componente<QTabWidget>(*panel, "PageControl"), QStringLiteral("Texto libre"));
        Clic(panel->Texto(0)->lineEdit());
        ASSERT_TRUE(Teclear(QStringLiteral("Excursion")));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        break;
    }
    case EntreCorteYPegado::MarcoNuevo:
        destino = NuevaVista();
        ASSERT_NE(destino, nullptr);
        break;
    }
    EXPECT_TRUE(EsperarQue(nombrada)) << "the foot says " << ACp1252(pie->text());
    ASSERT_GE(SesionEditada, 0) << "the session in hand was lost";
    EXPECT_EQ(Sesiones[SesionEditada].Linea, linea);

    // "Pegar (Poner)" from the menu of the cell the session was cut from.
    ASSERT_TRUE(ElegirEnMenuDeCelda(destino, inicio, Componente<QAction>(*destino, "MPoner")));
    ASSERT_TRUE(EsperarQue([&] {
        const int k = Grupos[grupo].Ocupacion[inicio];
        return k >= 0 && Sesiones[k].Linea == linea;
    })) << "the paste put nothing";
    const std::string dh = "D\xED" "a: " + std::to_string(solucion::DiaNum(inicio)) + ", Hora: " + solucion::Hora(inicio);
    EXPECT_TRUE(EsperarQue([&] {
        return ACp1252(Componente<QLabel>(*panel, "labNomAsg")->text()) == asig &&
               ACp1252(Componente<QLabel>(*panel, "labdh")->text()) == dh;
    })) << "the panel shows " << ACp1252(Componente<QLabel>(*panel, "labNomAsg")->text()) << " "
        << ACp1252(Componente<QLabel>(*panel, "labdh")->text()) << ", not " << asig << " " << dh;
    EXPECT_TRUE(ComprobarOcupacion().empty());
}

INSTANTIATE_TEST_SUITE_P(Entre, SesionEnMano,
                         ::testing::Values(EntreCorteYPegado::EdicionDeDatos, EntreCorteYPegado::TextoLibre,
                                           EntreCorteYPegado::MarcoNuevo),
                         [](const ::testing::TestParamInfo<EntreCorteYPegado> &i) {
                             switch (i.param) {
                             case EntreCorteYPegado::EdicionDeDatos: return "EdicionDeDatos";
                             case EntreCorteYPegado::TextoLibre: return "TextoLibre";
                             case EntreCorteYPegado::MarcoNuevo: return "MarcoNuevo";
                             }
                             return "";
                         });

} // namespace
