// The "Archivos" side of the program on a real display, by clicks and keys: the busy cursor and
// the automatic backup around a regeneration, the saved states restored from their dialog and
// the history of data sets; a data set opened and used on its connections page; a saved
// timetable opened, looked at on every tab and saved again; an exported school imported back; a
// placed line taken away and the data set saved at once.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "comun/escuela.h"
#include "comun/gui/columnas_legibles.h"
#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/intercambio_prueba.h"
#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/AsistenteTransformador.h"
#include "intercambio/gui/DistriConex.h"
#include "motor/modelo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/archivos.h"
#include "principal/archivodatos.h"
#include "principal/lectura.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "programa/FormEstados.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "principal/respaldo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>


#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace usuario;
namespace fs = std::filesystem;

class ArchivosUsuario : public ProgramaPrueba {
protected:
    void TearDown() override
    {
        MinutosRespaldo = minutos_;
        ProgramaPrueba::TearDown();
    }

    TMainForm &Arrancar()
    {
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v));
        return v;
    }

    ::testing::AssertionResult Elegir(std::initializer_list<QMenu *> menus, QAction *entrada)
    {
        return ElegirEnMenus(ventana->Partes().menus.Actual(), menus, entrada);
    }

    // The data-set file `ruta` opened through "Archivos", "Abrir datos...".
    // From the start menu bar; with a data set open, from the data menu bar ("MArchivos",
    // "MAbrirDatos").
    ::testing::AssertionResult AbrirDatos(const fs::path &ruta, const char *menu = "MArchivos0",
                                          const char *entrada = "MAbrirDatos0")
    {
        dialogos.ResponderArchivo(ruta.string());
        auto r = Elegir({ventana->Componente<QMenu>(menu)}, ventana->Componente<QAction>(entrada));
        if (!r) return r;
        if (RutaDatos != ruta.string())
            return ::testing::AssertionFailure() << "the data set open is " << RutaDatos;
        return Asentada(ventana.get());
    }

    // The focus taken out of the data frame `m` by a click on the tool bar's font box, which
    // Escape closes again.
    ::testing::AssertionResult SalirPorLaCajaDeFuente(const QWidget &m)
    {
        auto *fuente = ventana->findChild<QWidget *>(QStringLiteral("OvcFontComboBox"));
        if (!fuente) return ::testing::AssertionFailure() << "no font box";
        Clic(fuente);
        if (!EsperarQue([&] { return !m.isAncestorOf(QApplication::focusWidget()); }))
            return ::testing::AssertionFailure() << "the focus stayed in the data frame";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return ::testing::AssertionSuccess();
    }

    // The backup clock turned by hand: the user waits that many seconds.
    void RelojDeRespaldoAMano()
    {
        ahora_ = ventana->RelojRespaldo->UltimoRespaldo;
        ventana->RelojRespaldo->Ahora = [this] { return ahora_; };
    }
    // Time passes beyond the backup interval; true when the program, left idle, wrote the backup.
    bool PasaElIntervaloYSeRespalda()
    {
        const fs::path respaldo = carpeta / (std::string(NombreRespaldo) + ".DAT");
        std::error_code ec;
        fs::remove(respaldo, ec);
        ahora_ += static_cast<std::int64_t>(MinutosRespaldo * 60) + 2;
        return EsperarQue([&] { return fs::exists(respaldo); });
    }

    // The entries the user reads in "Archivos", "Historia", opened by clicks and closed by
    // Escape.
    QStringList HistoriaVista()
    {
        QMenuBar *barra = ventana->Partes().menus.Actual();
        auto *archivos = ventana->Componente<QMenu>("MArchivos");
        auto *historia = ventana->Componente<QMenu>("MHistoria");
        if (!AbrirMenu(barra, archivos)) return {QStringLiteral("(Archivos did not open)")};
        if (!AbrirMenu(archivos, historia)) return {QStringLiteral("(Historia did not open)")};
        QStringList vistas;
        for (QAction *a : historia->actions())
            if (a->isVisible()) vistas << SinAcelerador(a->text());
        // Escape goes to the open menu, which holds the keyboard: the submenu first.
        QTest::keyClick(historia, Qt::Key_Escape);
        QTest::keyClick(archivos, Qt::Key_Escape);
        if (!EsperarQue([&] { return !Expuesta(archivos); })) vistas << QStringLiteral("(Archivos stayed open)");
        return vistas;
    }

    std::int64_t ahora_ = 0;

private:
    double minutos_ = MinutosRespaldo;
};

// A click into the solution timetable after the data changed rebuilds the sessions under the
// busy cursor; once done no busy cursor is left, and the program left idle writes the backup
// at every interval, before and after.
TEST_F(ArchivosUsuario, TrasRegenerarNoQuedaElCursorOcupadoYElRespaldoSigue)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    MinutosRespaldo = 1;
    RelojDeRespaldoAMano();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a busy cursor is left after opening";
    EXPECT_TRUE(PasaElIntervaloYSeRespalda()) << "no backup after opening";

    auto *m = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
    ASSERT_NE(m, nullptr);
    SesionesActualizadas = 0;   // as after any edit of the data
    RejillaDibujo *g = EnPaginaDelante<RejillaDibujo>(*m);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(Alcanzable(g));
    Clic(g->viewport(), g->CellRect(1, 1).center());
    ASSERT_TRUE(EsperarQue([] { return SesionesActualizadas == 1; })) << "the click rebuilt no sessions";
    EXPECT_TRUE(EsperarLoEncolado());

    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a busy cursor is left after the regeneration";
    EXPECT_TRUE(PasaElIntervaloYSeRespalda()) << "no backup after the regeneration";
    EXPECT_TRUE(PasaElIntervaloYSeRespalda()) << "no second backup after the regeneration";
}

// "Recuperar estados anteriores": "Recuperar" pressed before a state is chosen neither closes
// the dialog nor restores anything; the state clicked in the list is then restored.
TEST_F(ArchivosUsuario, RecuperarUnEstadoEsperaAQueSeElija)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(carpeta / "CURSO.K01", 2027, sintetica::Tamano::S));
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));
    const std::string propio = LineasEnTexto();

    bool visto = false;
    AlAbrirse dialogo([&](QWidget *w) {
        QPointer<QWidget> d(w);
        auto *lista = qobject_cast<TFormEstados *>(w) ? w->findChild<QListWidget *>(QStringLiteral("ListBoxEstados")) : nullptr;
        ASSERT_NE(lista, nullptr) << "unexpected dialog " << w->objectName().toStdString();
        ASSERT_EQ(lista->count(), 1);
        Clic(Boton(w, QStringLiteral("Recuperar")));
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_TRUE(d && Expuesta(d)) << "\"Recuperar\" closed the dialog with no state chosen";
        EXPECT_EQ(LineasEnTexto(), propio);
        ClicCelda(lista, 0, 0);
        Clic(Boton(w, QStringLiteral("Recuperar")));
        visto = true;
    });
    ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")},
                       ventana->Componente<QAction>("MRecuperarEstadosAnteriores")));
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(visto);
    ASSERT_TRUE(Asentada(ventana.get()));
    EXPECT_NE(LineasEnTexto(), propio) << "the state chosen was not restored";
    EXPECT_EQ(RutaDatos, ruta.string());
}

// A new data set is never saved: the backup written meanwhile and a saved state of it leave
// its name ("anonimo.dat") out of the history, which keeps the file opened before.
TEST_F(ArchivosUsuario, LaHistoriaNoNombraUnConjuntoNuevoNuncaGuardado)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    ASSERT_TRUE(AbrirDatos(ruta));

    GuionDialogos parametros({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
    ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")}, ventana->Componente<QAction>("MNuevosDatos")));
    ASSERT_EQ(parametros.Hechos(), 1);
    ASSERT_TRUE(Asentada(ventana.get()));
    ASSERT_EQ(NombreDatos, "anonimo");
    MinutosRespaldo = 1;
    RelojDeRespaldoAMano();
    ASSERT_TRUE(PasaElIntervaloYSeRespalda());
    ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")},
                       ventana->Componente<QAction>("MSalvarestadoactual")));

    const QStringList vistas = HistoriaVista();
    EXPECT_EQ(vistas.join(QLatin1Char('|')).toStdString(), ruta.string());
}

// A small data set as saved after the half hours were turned on with a timetable in memory: its
// sessions still one record per hour, one of them moved to the second half of an hour. Two lines
// with a line condition (no lessons on Tuesday's first hours): MAT 2ESA three hours, placed on
// Monday at hour 1 and on Tuesday at hour 1 and a half, the third unplaced; FIS 4C one
// two-hour session on Wednesday at hour 1.
bool EscribirSolucionConCondicion(const fs::path &ruta)
{
    VaciarDatos();
    VaciarSolucion(1);
    NumDias = 5;
    NumHoras = 6;
    UsarMediasHoras = 1;
    escuela::NuevaAsignatura("MAT", "Matem\xE1ticas");
    escuela::NuevaAsignatura("FIS", "F\xEDsica");
    escuela::NuevoGrupo("2ESA", "ESO", "2", "A");
    escuela::NuevoGrupo("4C", "ESO", "4", "C");
    escuela::NuevoProfe("NUN", "Nu\xF1" "ez");
    escuela::NuevaAula("AU", "Aula \xFAnica");
    const int lineas[] = {escuela::NuevaLinea("MAT", "2ESA", "NUN", "AU", "3", "111"),
                          escuela::NuevaLinea("FIS", "4C", "NUN", "AU", "2", "2")};
    for (int l : lineas) {
        std::strcpy(LineasAsig[l].Condiciones, "Bx04");
        LineasAsig[l].TIPO = '\0';
    }
    for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 1;
    const struct {
        int linea, inicio, longitud;
    } sesiones[] = {{0, 0, 2}, {0, 13, 2}, {0, LIBRE, 2}, {1, 24, 4}};
    int k = 0;
    for (const auto &x : sesiones) {
        TSesion &s = escuela::SesionDeLinea(k, x.linea);
        s.Siguiente = k;
        s.Tamano = 1;
        s.Longitud = static_cast<short>(x.longitud);
        s.Inicio = x.inicio;
        ++k;
    }
    UltimaSesion = k - 1;
    return EscribirArchivoDatos(ruta.string().c_str()) == 1;
}

// The cells each line's placed sessions cover, line by line.
std::map<int, std::set<int>> CeldasColocadas()
{
    std::map<int, std::set<int>> celdas;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (!Colocada(s)) continue;
        for (int c = s.Inicio; c < s.Inicio + s.Longitud; ++c) celdas[s.Linea].insert(c);
    }
    return celdas;
}

// Every tab of the data frame, then every tab of the solution frame (the other reports' tabs
// too), each clicked where the user clicks it.
void RecorrerPestanas(TMarcoDatos &datos, TMarcoSoluc &soluc)
{
    const auto recorrer = [](QTabWidget *paginas) {
        for (int i = 0; i < paginas->count(); ++i) {
            Clic(paginas->tabBar(), paginas->tabBar()->tabRect(i).center());
            EXPECT_TRUE(EsperarLoEncolado());
        }
    };
    recorrer(Componente<QTabWidget>(datos, "PageControl"));
    QTabWidget *paginas = Componente<QTabWidget>(soluc, "PageControl");
    for (int i = 0; i < paginas->count(); ++i) {
        Clic(paginas->tabBar(), paginas->tabBar()->tabRect(i).center());
        EXPECT_TRUE(EsperarLoEncolado());
        if (paginas->widget(i)->objectName() == QStringLiteral("TabOtros"))
            recorrer(Componente<QTabWidget>(soluc, "PageControlOtros"));
    }
}

// Opened, every tab visited, saved and opened again: the timetable keeps every placement it was
// saved with, nothing is reported taken out and the timetable does not count as changed.
TEST_F(ArchivosUsuario, AbrirRecorrerPestanasYGuardarConservaLaSolucion)
{
    Arrancar();
    const fs::path ruta = carpeta / "CONDICION.DAT";
    ASSERT_TRUE(EscribirSolucionConCondicion(ruta));
    const std::map<int, std::set<int>> guardadas = {{0, {0, 1, 13, 14}}, {1, {24, 25, 26, 27}}};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta == 0 ? "first opening" : "after the save");
        ASSERT_TRUE(AbrirDatos(ruta, vuelta == 0 ? "MArchivos0" : "MArchivos", vuelta == 0 ? "MAbrirDatos0" : "MAbrirDatos"));
        ASSERT_EQ(CeldasColocadas(), guardadas);
        TMarcoDatos *datos = MarcoDatosActual();
        auto *soluc = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_TRUE(datos && soluc);
        RecorrerPestanas(*datos, *soluc);
        EXPECT_TRUE(SesionesActualizadas) << "no tab rebuilt the sessions";
        EXPECT_EQ(CeldasColocadas(), guardadas);
        EXPECT_FALSE(mensajes.Pregunto("Se han quitado"));
        EXPECT_EQ(SolucModificada, 0) << "the timetable counts as changed";
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")}, ventana->Componente<QAction>("MSalvarDatos")));
    }
}

// The synthetic S school and, in groups, teachers and rooms of their own, twin lines (the same
// subject, group, teacher and room: split "21211" and "111"; in a connection, one session in the
// first column and one in the second), as a run stopped part way leaves them: the "21211" line
// and the connection's first column placed, the twins and the rest unplaced.
bool EscribirEscuelaGemelas(const fs::path &ruta)
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S);
    const char *const grupos[] = {"GEA", "GEB", "GEC"}, *const profes[] = {"GE0", "GE1", "GE2"},
                      *const aulas[] = {"AE0", "AE1", "AE2"};
    const std::string nivel = Grupos[0].NIVEL, curso = Grupos[0].CURSO;
    for (int i = 0; i < 3; ++i) {
        escuela::NuevoGrupo(grupos[i], nivel.c_str(), curso.c_str(), grupos[i] + 2);
        std::strcpy(Profes[escuela::NuevoProfe(profes[i], profes[i])].DEPART, Profes[0].DEPART);
        escuela::NuevaAula(aulas[i], aulas[i]);
    }
    const escuela::Gemelas g = escuela::AnadirGemelas(NomAsigs[0].ABREV, grupos, profes, aulas, 990, false);
    ComprobacionesActivas = 0;
    const bool puestas = escuela::ColocarGemelasEnParte(g);
    ComprobacionesActivas = 1;
    HaySolucion = 1;
    const bool escrito = puestas && EscribirArchivoDatos(ruta.string().c_str()) == 1;
    SolucModificada = 0;   // the school is only written, never the program's data set
    return escrito;
}

std::string BytesDeArchivo(const fs::path &ruta)
{
    std::string bytes;
    return archivos::LeerTodo(ruta.string(), bytes) ? bytes : std::string("(not read)");
}

// A data set with twin lines saved after a partial run is opened in every way the user has and
// saved at once; then every page of the data and every tab of the solution is looked at ("Sin
// colocar" among them) and it is saved again: nothing is said to have been taken out, each line
// keeps the cells it was saved with, the timetable does not count as changed, and the second save
// writes the bytes of the first. The ways in: "Abrir datos"; "Historia" after another data set; a
// saved state restored ("Recuperar estados anteriores"); the backup, written while the data set
// was open, opened with "Abrir datos".
TEST_F(ArchivosUsuario, AbrirYMirarNoCambiaNada)
{
    Arrancar();
    const fs::path ruta = carpeta / "GEMELAS.DAT", otro = carpeta / "OTRO.DAT";
    const fs::path respaldo = carpeta / (std::string(NombreRespaldo) + ".DAT");
    ASSERT_TRUE(EscribirEscuelaGemelas(ruta));
    const std::map<int, std::set<int>> puestas = CeldasColocadas();
    ASSERT_TRUE(sintetica::EscribirEscuela(otro.string(), 2027, sintetica::Tamano::S));
    fs::copy_file(ruta, carpeta / "GEMELAS.K01");
    auto abrirDesdeHistoria = [&]() -> ::testing::AssertionResult {
        if (auto r = AbrirDatos(otro, "MArchivos", "MAbrirDatos"); !r) return r;
        auto *archivos = ventana->Componente<QMenu>("MArchivos");
        auto *historia = ventana->Componente<QMenu>("MHistoria");
        QMenuBar *barra = ventana->Partes().menus.Actual();
        Clic(barra, barra->actionGeometry(archivos->menuAction()).center());
        if (!EsperarQue([&] { return Expuesta(archivos); })) return ::testing::AssertionFailure() << "no Archivos";
        Clic(archivos, archivos->actionGeometry(historia->menuAction()).center());
        if (!EsperarQue([&] { return Expuesta(historia); })) return ::testing::AssertionFailure() << "no Historia";
        for (QAction *a : historia->actions())
            if (a->isVisible() && SinAcelerador(a->text()).toStdString() == ruta.string()) {
                Clic(historia, historia->actionGeometry(a).center());
                if (EsperarQue([&] { return RutaDatos == ruta.string() && !Expuesta(archivos); }))
                    return ::testing::AssertionSuccess();
                return ::testing::AssertionFailure() << "the data set open is " << RutaDatos;
            }
        return ::testing::AssertionFailure() << "no entry " << ruta.string() << " in Historia";
    };
    auto recuperarEstado = [&]() -> ::testing::AssertionResult {
        AlAbrirse dialogo([&](QWidget *w) {
            auto *lista = w->findChild<QListWidget *>(QStringLiteral("ListBoxEstados"));
            ASSERT_NE(lista, nullptr) << "unexpected dialog " << w->objectName().toStdString();
            ClicCelda(lista, 0, 0);
            Clic(Boton(w, QStringLiteral("Recuperar")));
        });
        if (auto r = Elegir({ventana->Componente<QMenu>("MArchivos")},
                            ventana->Componente<QAction>("MRecuperarEstadosAnteriores"));
            !r)
            return r;
        if (EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no state restored";
    };
    auto abrirRespaldo = [&]() -> ::testing::AssertionResult {
        MinutosRespaldo = 1;
        RelojDeRespaldoAMano();
        if (!PasaElIntervaloYSeRespalda()) return ::testing::AssertionFailure() << "no backup written";
        return AbrirDatos(respaldo, "MArchivos", "MAbrirDatos");
    };
    const struct {
        const char *camino;
        std::function<::testing::AssertionResult()> abrir;
        const fs::path &archivo;   // the file a save writes
    } caminos[] = {
        {"Abrir datos", [&] { return AbrirDatos(ruta); }, ruta},
        {"Historia", abrirDesdeHistoria, ruta},
        {"a saved state", recuperarEstado, ruta},
        {"the backup", abrirRespaldo, respaldo},
    };
    // The file is written by the time the entry's click returns.
    auto salvar = [&] {
        EXPECT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")}, ventana->Componente<QAction>("MSalvarDatos")));
    };
    for (const auto &c : caminos) {
        SCOPED_TRACE(c.camino);
        mensajes.preguntas.clear();
        ASSERT_TRUE(c.abrir());
        ASSERT_TRUE(Asentada(ventana.get()));
        salvar();
        const std::string abierto = BytesDeArchivo(c.archivo);
        TMarcoDatos *datos = MarcoDatosActual();
        auto *soluc = qobject_cast<TMarcoSoluc *>(MarcoSoluc.data());
        ASSERT_TRUE(datos && soluc);
        RecorrerPestanas(*datos, *soluc);
        EXPECT_FALSE(mensajes.Pregunto("Se han quitado"));
        EXPECT_EQ(CeldasColocadas(), puestas);
        EXPECT_EQ(SolucModificada, 0) << "the timetable counts as changed";
        salvar();
        EXPECT_TRUE(BytesDeArchivo(c.archivo) == abierto) << "looking changed the file saved";
    }
}

// The wizard's system `item` chosen by a click on its circle, then "Siguiente".
void ElegirEnAsistente(QWidget *w, int item)
{
    auto *a = qobject_cast<TAsistenteTransformador *>(w);
    ASSERT_NE(a, nullptr) << w->objectName().toStdString();
    const QList<QRadioButton *> sistemas = a->RadioGroup1->findChildren<QRadioButton *>();
    ASSERT_GT(sistemas.size(), item);
    Clic(sistemas[item], QPoint(8, sistemas[item]->height() / 2));
    ASSERT_EQ(a->ItemIndex(), item);
    Clic(a->BSiguiente);
}

// "Soluciones", "Exportar" on an opened school; its tables copied from Export into Import; then
// "Archivos", "Importar Datos", "Archivos de intercambio Seltavio (año 2001 y anteriores)": the
// school comes back whole and the table in Import keeps its bytes. A subject-lines table without
// a field the import needs is refused by the table's and the field's names, nothing is imported,
// the open school comes back, and the table stays as the user left it.
TEST_F(ArchivosUsuario, LoExportadoSeImportaDesdeImportSinTocarLaTabla)
{
    const struct {
        const char *caso;
        bool sinNcon;   // Import's subject lines rewritten without NCON
    } casos[] = {{"as exported", false}, {"without a field", true}};
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.preguntas.clear();
        ASSERT_TRUE(AbrirDatos(ruta, RutaDatos.empty() ? "MArchivos0" : "MArchivos",
                               RutaDatos.empty() ? "MAbrirDatos0" : "MAbrirDatos"));
        const std::string lineas = LineasEnTexto();
        const int cuantas = NumLineasAsig, nombres = NumNomAsig, grupos = NumGrupos, profes = NumProfes, aulas = NumAulas;
        ASSERT_GT(NumLineasAsig, 50);

        GuionDialogos exportar({[](QWidget *w) { Clic(Componente<QPushButton>(*w, "BCerrar")); }});
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MSoluciones")}, ventana->Componente<QAction>("MExportar")));
        ASSERT_TRUE(EsperarQue([&] { return exportar.Terminado() && !QApplication::activeModalWidget(); }));
        const fs::path import = carpeta / "Import", asig = import / "asig.dbf";
        for (const auto &e : fs::directory_iterator(carpeta / "Export"))
            fs::copy_file(e.path(), import / e.path().filename(), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(fs::exists(asig));
        if (c.sinNcon)
            EscribirTabla(import.string(), "asig",
                          CamposTexto({"ASIG", "GRUP", "PROF", "AULA", "TIPO", "EDIFICIO", "PREF", "NHORAS", "SESI", "SESICON"}),
                          {{"MAT", "1A", "MA01", "A01", "", "", "", "1", "1", ""}});
        std::string antes;
        ASSERT_TRUE(archivos::LeerTodo(asig.string(), antes));

        GuionDialogos importar({[](QWidget *w) { ElegirEnAsistente(w, 1); },
                                [](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")}, ventana->Componente<QAction>("MImportarDatos")));
        ASSERT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(Asentada(ventana.get()));

        std::string despues;
        ASSERT_TRUE(archivos::LeerTodo(asig.string(), despues));
        EXPECT_TRUE(despues == antes) << "the table in Import was rewritten";
        EXPECT_FALSE(mensajes.Pregunto("No hay asignaturas para colocar"));
        EXPECT_EQ(mensajes.Pregunto("Tabla ASIG, campo NCON"), c.sinNcon);
        EXPECT_EQ(NumLineasAsig, cuantas);
        EXPECT_TRUE(LineasEnTexto() == lineas) << "the subject lines differ";
        EXPECT_EQ(NumNomAsig, nombres);
        EXPECT_EQ(NumGrupos, grupos);
        EXPECT_EQ(NumProfes, profes);
        EXPECT_EQ(NumAulas, aulas);
        EXPECT_EQ(archivos::NombreConExtension(RutaDatos), c.sinNcon ? "CURSO.DAT" : "anonimo.dat");
    }
}

// The texts shown down the column of field `campo` of `g` ("1,2,3").
std::string ColumnaRejilla(RejillaDatos *g, const char *campo)
{
    const int n = g->Tabla()->FieldByName(campo)->Index();
    QStringList s;
    for (int f = 0; f < g->model()->rowCount(); ++f) s << TextoCelda(g, f, n).trimmed();
    return s.join(QLatin1Char(',')).toStdString();
}

std::string NumerosRejilla(RejillaDatos *g) { return ColumnaRejilla(g, "N"); }

// The connections page numbers the lines of the connection shown 1, 2, 3... Leaving the data
// panel (a click on the font box of the tool bar) commits the page, which renumbers the whole
// sessions table; coming back into the grid by a click shows the same lines numbered 1..n
// again, not their places in the sessions table.
TEST_F(ArchivosUsuario, LasLineasDeLaConexionSeNumeranDeNuevoAlVolver)
{
    Arrancar();
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::M));
    ASSERT_TRUE(AbrirDatos(ruta));
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Conex));
    auto *g = Componente<RejillaDatos>(*m, "DBGridConex");
    ASSERT_TRUE(Expuesta(g));
    // The second connection: its lines are not the first lines of the sessions table.
    Clic(Componente<NavegadorDatos>(*m, "wwDBNavigatorConex")->BotonDe(NavegadorDatos::Siguiente));
    EXPECT_TRUE(EsperarLoEncolado());
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    QStringList esperados;
    for (int i = 1; i <= filas; ++i) esperados << QString::number(i);
    ASSERT_EQ(NumerosRejilla(g), esperados.join(QLatin1Char(',')).toStdString());
    // The same lines come back; the commit may have sorted them by the page's sort field.
    const auto ordenadas = [](std::string t) {
        QStringList l = QString::fromStdString(t).split(QLatin1Char(','));
        l.sort();
        return l.join(QLatin1Char(',')).toStdString();
    };
    const std::string asignaturas = ordenadas(ColumnaRejilla(g, "ASIG"));

    ASSERT_TRUE(SalirPorLaCajaDeFuente(*m));
    EXPECT_TRUE(EsperarLoEncolado());
    Clic(g->viewport(), g->visualRect(g->model()->index(0, g->Tabla()->FieldByName("ASIG")->Index())).center());
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_EQ(Foco(), g);

    EXPECT_EQ(NumerosRejilla(g), esperados.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(ordenadas(ColumnaRejilla(g, "ASIG")), asignaturas);
}

} // namespace

// The program's own settings draw the grids at 12; a data set whose settings say 8 is opened:
// the grids take 8 and the tool bar's size box says 8.
TEST_F(ArchivosUsuario, LaCajaDeTamanoDiceElTamanoDeLosDatosAbiertos)
{
    PonerConfigPorDefecto(1);
    FuenteRejilla.Tamano = 12;
    ASSERT_TRUE(EscribirConfig(1));
    Arrancar();
    auto *caja = ventana->Componente<QComboBox>("OvcComboSizeFontBox");
    ASSERT_EQ(caja->currentText(), QStringLiteral("12"));
    const fs::path ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::S));
    RutaDatos = ruta.string();
    FuenteRejilla.Tamano = 8;
    ASSERT_TRUE(EscribirConfig(2));
    RutaDatos.clear();
    FuenteRejilla.Tamano = 12;
    ASSERT_TRUE(AbrirDatos(ruta));
    EXPECT_EQ(FuenteRejilla.Tamano, 8);
    EXPECT_TRUE(EsperarQue([&] { return Expuesta(caja); }));
    EXPECT_EQ(caja->currentText(), QStringLiteral("8"));
}

namespace {

// --- The connections page while the focus is outside the data panel -----------------------------

// How the focus leaves the data panel: a click on "Otra combinación" of the distribution beside
// the page, on the tool bar's font box (closed again by Escape), or in the solution panel, whose
// frame then rebuilds the sessions and numbers the whole sessions table for its checks.
enum class Salida { OtraCombinacion, CajaFuente, Solucion };

// Then, without coming back into the page, the navigator (whose buttons take no focus) may move
// to another connection.
struct CasoConexFuera {
    const char *nombre;
    Salida salida;
    std::optional<NavegadorDatos::Boton> mover;
};

// The M school open on its connections page, with the distribution beside it.
class ConexionesEscuelaM : public ArchivosUsuario {
protected:
    NavegadorDatos *Navegador(TMarcoDatos &m) { return Componente<NavegadorDatos>(m, "wwDBNavigatorConex"); }
    std::string Titulo(TMarcoDatos &m) { return Componente<QLabel>(m, "DBTextConex")->text().trimmed().toStdString(); }
    TFormDistriConex *Distribucion() { return ventana->Componente<QFrame>("PanelInfo")->findChild<TFormDistriConex *>(); }

    // The school opened from the menu, its connections page shown by a click on its tab and the
    // navigator's "next" clicked until the title reads `conexion`. Null on a failure.
    TMarcoDatos *AbrirEnConexion(const char *conexion)
    {
        Arrancar();
        const fs::path ruta = carpeta / "CURSO.DAT";
        if (!sintetica::EscribirEscuela(ruta.string(), 2026, sintetica::Tamano::M) || !AbrirDatos(ruta)) return nullptr;
        TMarcoDatos *m = MarcoDatosActual();
        if (!m) return nullptr;
        ClicPestana(m->PaginaDe(PaginaDatos::Conex));
        if (!Expuesta(Componente<RejillaDatos>(*m, "DBGridConex"))) return nullptr;
        for (int i = 0; i < 40 && Titulo(*m) != conexion; ++i) Clic(Navegador(*m)->BotonDe(NavegadorDatos::Siguiente));
        return Titulo(*m) == conexion ? m : nullptr;
    }
};

class ConexionFuera : public ConexionesEscuelaM, public ::testing::WithParamInterface<CasoConexFuera> {
protected:

    // The connection each line of the grid belongs to (its flexible one when it has one).
    std::string ConexionesRejilla(RejillaDatos *g)
    {
        const std::string planas = ColumnaRejilla(g, campo::NCON), flexibles = ColumnaRejilla(g, campo::NCONFLEX);
        QStringList p = QString::fromStdString(planas).split(QLatin1Char(',')),
                    f = QString::fromStdString(flexibles).split(QLatin1Char(','));
        QStringList r;
        for (int i = 0; i < p.size() && i < f.size(); ++i) r << (f[i].isEmpty() ? p[i] : f[i]);
        r.removeDuplicates();
        return r.join(QLatin1Char(',')).toStdString();
    }

    // The Nº texts of the grid that its column cuts.
    QStringList NumerosCortados(RejillaDatos *g)
    {
        const int c = g->Tabla()->FieldByName(campo::N)->Index();
        QStringList r;
        for (const QString &t : TextosCortados(*g))
            if (t.startsWith(QString::number(c) + QLatin1Char(':'))) r << t;
        return r;
    }
};

// The page shows the current connection's lines numbered 1..n, each number whole in the Nº
// column, however the focus left the data panel: the commit of the frame's deactivation
// renumbers the whole sessions table, and must neither leave those numbers on the page nor
// reorder its lines; a move of the navigator afterwards shows the lines of the connection it
// moved to, under its title.
TEST_P(ConexionFuera, LaPaginaSigueEnLaConexionNumeradaDeUnoEnAdelante)
{
    const CasoConexFuera &c = GetParam();
    // The flexible connection 029, the last one: its lines are far apart in the sessions table.
    TMarcoDatos *m = AbrirEnConexion("029");
    ASSERT_NE(m, nullptr);
    auto *g = Componente<RejillaDatos>(*m, "DBGridConex");
    ASSERT_FALSE(Componente<QLabel>(*m, "LFlex")->text().isEmpty()) << "029 is not flexible";
    Clic(g->viewport(), g->visualRect(g->model()->index(0, g->Tabla()->FieldByName(campo::ASIG)->Index())).center());
    ASSERT_TRUE(EsperarQue([&] { return Foco() == g; }));
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 2);
    QStringList uno;
    for (int i = 1; i <= filas; ++i) uno << QString::number(i);
    ASSERT_EQ(NumerosRejilla(g), uno.join(QLatin1Char(',')).toStdString());
    const std::string asignaturas = ColumnaRejilla(g, campo::ASIG), niveles = ColumnaRejilla(g, campo::NIVELCON);

    if (c.salida == Salida::OtraCombinacion) {
        TFormDistriConex *distri = Distribucion();
        ASSERT_NE(distri, nullptr);
        auto *otra = Componente<QPushButton>(*distri, "BOtra");
        ASSERT_TRUE(Alcanzable(otra));
        Clic(otra);
    } else if (c.salida == Salida::CajaFuente) {
        ASSERT_TRUE(SalirPorLaCajaDeFuente(*m));
    } else {
        auto *solucion = ventana->Componente<QFrame>("PanelSol");
        ASSERT_TRUE(Expuesta(solucion));
        Clic(solucion);
    }
    EXPECT_TRUE(EsperarLoEncolado());
    // A side panel button takes no keyboard: it stays on the lines; the other ways leave them.
    if (c.salida == Salida::OtraCombinacion) ASSERT_EQ(Foco(), g) << "the button took the keyboard";
    else ASSERT_FALSE(m->isAncestorOf(QApplication::focusWidget()));
    if (!c.mover) {
        EXPECT_EQ(NumerosRejilla(g), uno.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(ColumnaRejilla(g, campo::ASIG), asignaturas) << "the lines were reordered";
        EXPECT_EQ(ColumnaRejilla(g, campo::NIVELCON), niveles);
    } else {
        Clic(Navegador(*m)->BotonDe(*c.mover));
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_NE(Titulo(*m), "029");
        EXPECT_EQ(ConexionesRejilla(g), Titulo(*m)) << "the lines shown are not those of the title's connection";
        QStringList otros;
        for (int i = 1; i <= g->model()->rowCount(); ++i) otros << QString::number(i);
        EXPECT_EQ(NumerosRejilla(g), otros.join(QLatin1Char(',')).toStdString());
    }
    EXPECT_TRUE(NumerosCortados(g).isEmpty()) << NumerosCortados(g).join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, ConexionFuera,
    ::testing::Values(CasoConexFuera{"OtraCombinacion", Salida::OtraCombinacion, std::nullopt},
                      CasoConexFuera{"OtraCombinacionYAnterior", Salida::OtraCombinacion, NavegadorDatos::Anterior},
                      CasoConexFuera{"CajaFuente", Salida::CajaFuente, std::nullopt},
                      CasoConexFuera{"CajaFuenteYRetroceder10", Salida::CajaFuente, NavegadorDatos::Retroceder10},
                      CasoConexFuera{"CajaFuenteYPrimera", Salida::CajaFuente, NavegadorDatos::Primero},
                      CasoConexFuera{"Solucion", Salida::Solucion, std::nullopt}),
    [](const ::testing::TestParamInfo<CasoConexFuera> &i) { return std::string(i.param.nombre); });

// The distribution beside the page shows each subject's whole abbreviation and each row and
// column number whole, inside its cell, in a plain and in a flexible connection.
class DistribucionLegible : public ConexionesEscuelaM, public ::testing::WithParamInterface<const char *> {};

TEST_P(DistribucionLegible, CadaTextoEnteroEnSuCelda)
{
    TMarcoDatos *m = AbrirEnConexion(GetParam());
    ASSERT_NE(m, nullptr);
    TFormDistriConex *distri = Distribucion();
    ASSERT_NE(distri, nullptr);
    auto *rejilla = Componente<RejillaDibujo>(*distri, "DGConex");
    ASSERT_TRUE(Expuesta(rejilla));
    const TDistribucionConex &d = distri->Distribucion;
    const QFontMetrics fm(rejilla->font());
    int conAsignatura = 0;
    for (int c = 0; c < rejilla->ColCount(); ++c)
        for (int r = 0; r < rejilla->RowCount(); ++r) {
            if (r == 1) continue;   // the bar of column groups holds no text
            std::string esperado;
            if (r == 0 && c > 0) esperado = std::to_string(c);
            else if (c == 0 && r > 1) esperado = std::to_string(r - 1);
            else if (const TCeldaConex *x = c > 0 && r > 1 ? d.Celda(r - 2, c - 1) : nullptr; x && x->Linea != NINGUNO) {
                const TNomAsig &a = NomAsigs[LineasAsig[x->Linea].IdNomAsig];
                esperado = std::string(a.ABREV, strnlen(a.ABREV, sizeof a.ABREV));
                ++conAsignatura;
            }
            const std::string visto = d.AspectoCelda(c, r, -1, -1).texto;
            EXPECT_EQ(QString::fromStdString(visto).trimmed().toStdString(), esperado) << "cell " << c << "," << r;
            if (visto.empty()) continue;
            EXPECT_LE(fm.horizontalAdvance(DeCp1252(visto)) + 2, rejilla->ColWidth(c)) << visto << " in column " << c;
            EXPECT_LE(fm.height(), rejilla->RowHeight(r)) << visto << " in row " << r;
        }
    EXPECT_GE(conAsignatura, 4);
}

INSTANTIATE_TEST_SUITE_P(Conexiones, DistribucionLegible, ::testing::Values("001", "029"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string("C") + i.param; });


// A line of the connection given another connection's number on the page, then the focus taken
// out of the data panel: the line leaves the page and the lines that stay are numbered 1..n
// again, with no gap where it stood.
TEST_F(ConexionesEscuelaM, UnaLineaLlevadaAOtraConexionNoDejaHuecoEnLosNumeros)
{
    TMarcoDatos *m = AbrirEnConexion("002");
    ASSERT_NE(m, nullptr);
    auto *g = Componente<RejillaDatos>(*m, "DBGridConex");
    const int filas = g->model()->rowCount();
    ASSERT_GE(filas, 3);
    QStringList ids = QString::fromStdString(ColumnaRejilla(g, campo::ID)).split(QLatin1Char(','));
    Clic(g->viewport(), g->visualRect(g->model()->index(1, g->Tabla()->FieldByName(campo::NCON)->Index())).center());
    ASSERT_TRUE(EsperarQue([&] { return Foco() == g || g->isAncestorOf(Foco()); }));
    QTest::keyClick(Foco(), Qt::Key_F2);
    QTest::keyClick(Foco(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Foco(), QStringLiteral("005"));
    QTest::keyClick(Foco(), Qt::Key_Return);
    ASSERT_TRUE(EsperarQue([&] { return ColumnaRejilla(g, campo::NCON).find("005") != std::string::npos; }));

    ASSERT_TRUE(SalirPorLaCajaDeFuente(*m));
    EXPECT_TRUE(EsperarLoEncolado());
    ids.removeAt(1);
    EXPECT_EQ(ColumnaRejilla(g, campo::ID), ids.join(QLatin1Char(',')).toStdString());
    QStringList uno;
    for (int i = 1; i < filas; ++i) uno << QString::number(i);
    EXPECT_EQ(NumerosRejilla(g), uno.join(QLatin1Char(',')).toStdString());
}

// The tiny school with its sessions placed, saved and opened; then the line in the last slot
// (ING 1B, placed in connection 1) taken away on the sessions page by a way the user has, and
// "Salvar datos" clicked at once, with the timetable not yet rebuilt: the file is written, and
// reads back without that line.
enum class ViaDeQuitarLinea { CtrlSupr, MenuBorrar, CtrlX, CtrlS };

struct QuitarUltimaLinea {
    const char *nombre;
    ViaDeQuitarLinea via;
};

void PrintTo(const QuitarUltimaLinea &c, std::ostream *os) { *os << c.nombre; }

const QuitarUltimaLinea QuitarUltimasLineas[] = {
    {"CtrlSupr", ViaDeQuitarLinea::CtrlSupr},
    {"MenuBorrar", ViaDeQuitarLinea::MenuBorrar},
    {"CtrlX", ViaDeQuitarLinea::CtrlX},
    {"CtrlS", ViaDeQuitarLinea::CtrlS},
};

class GuardarSinLaLinea : public ArchivosUsuario, public ::testing::WithParamInterface<QuitarUltimaLinea> {};

TEST_P(GuardarSinLaLinea, SeGuardaYSeLeeSinElla)
{
    const QuitarUltimaLinea &c = GetParam();
    Arrancar();
    escuela::CrearEscuelaColocada();
    const int ultima = NumLineasAsig - 1;
    const fs::path ruta = carpeta / "COLOCADA.DAT";
    ASSERT_EQ(EscribirArchivoDatos(ruta.string().c_str()), 1);
    VaciarDatos();
    VaciarSolucion(1);
    DatosCargados = HaySolucion = DatosModificados = SolucModificada = 0;
    ASSERT_TRUE(AbrirDatos(ruta));
    const std::string antes = BytesDeArchivo(ruta);

    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }));
    const int id = g->Tabla()->FieldByName(campo::ID)->Index(), n = g->Tabla()->FieldByName(campo::N)->Index();
    int fila = -1;
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (g->Tabla()->AsStringEnFila(f, id) == std::to_string(ultima)) fila = f;
    ASSERT_GE(fila, 0) << "no row for line " << ultima;
    const bool elegir = c.via == ViaDeQuitarLinea::MenuBorrar || c.via == ViaDeQuitarLinea::CtrlX;
    ClicCelda(g, fila, n, elegir ? Qt::ControlModifier : Qt::NoModifier);
    ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
    mensajes.preguntas.clear();   // the grid's question is answered with its first button
    switch (c.via) {
    case ViaDeQuitarLinea::CtrlSupr: ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier)); break;
    case ViaDeQuitarLinea::MenuBorrar:
        ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MEditar")}, ventana->Componente<QAction>("MBorrar")));
        break;
    case ViaDeQuitarLinea::CtrlX: ASSERT_TRUE(Tecla(Qt::Key_X, Qt::ControlModifier)); break;
    case ViaDeQuitarLinea::CtrlS: ASSERT_TRUE(Tecla(Qt::Key_S, Qt::ControlModifier)); break;
    }
    ASSERT_TRUE(EsperarQue([&] { return LineasAsig[ultima].ID == NINGUNO; })) << "the line stayed";

    ASSERT_TRUE(Elegir({ventana->Componente<QMenu>("MArchivos")}, ventana->Componente<QAction>("MSalvarDatos")));
    for (const auto &p : mensajes.preguntas) EXPECT_EQ(p.texto.find("no forman"), std::string::npos) << p.texto;
    EXPECT_NE(BytesDeArchivo(ruta), antes) << "nothing was saved";
    EXPECT_EQ(DatosModificados, 0) << "the data set still counts as unsaved";

    lectura::Lectura leida;
    std::string bytes = BytesDeArchivo(ruta);
    ASSERT_EQ(lectura::DecodificarConjunto(bytes, leida), lectura::Decodificado::Bien) << "the file does not read back";
    int lineas = 0;
    for (const TLineaAsig &l : leida.lineas) lineas += l.ID != NINGUNO;
    EXPECT_EQ(lineas, ultima);
}

INSTANTIATE_TEST_SUITE_P(, GuardarSinLaLinea, ::testing::ValuesIn(QuitarUltimasLineas),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
