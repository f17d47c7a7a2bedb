// The departments page typed into on a real display, by keys and clicks only, on the tiny school
// (comun/escuela.h) with two lines of the department "-": after an edit that is stored, the keys
// go on into the cell the user moved to (by Enter, Tab or a click), never into the line number.
#include "comun/gui/usuario.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/lineadepart.h"
#include "datos/gui/MarcoDatos.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/rejilladatos.h"
#include "programa/MenusPrincipal.h"
#include "principal/campos.h"
#include "principal/tablasleidas.h"
#include "marco_en_pantalla.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

using namespace usuario;

namespace {

std::string Txt(const char *s, size_t n) { return std::string(s, strnlen(s, n)); }

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> Contenidos(const std::string &carpeta)
{
    std::map<std::string, std::string> m;
    for (const auto &e : std::filesystem::directory_iterator(carpeta)) {
        std::string c;
        archivos::LeerTodo(e.path().string(), c);
        m[e.path().filename().string()] = c;
    }
    return m;
}

// Ends the test run as failed when the program hangs in a loop of its own (a loop that no timer
// of the event loop can break): the steps between its making and its end must come back.
class GuardaCuelgue {
public:
    explicit GuardaCuelgue(const char *que)
        : hilo_([this, que] {
              std::unique_lock l(m_);
              if (!cv_.wait_for(l, std::chrono::minutes(2), [this] { return fin_; })) {
                  std::fprintf(stderr, "FAILED: the program hung: %s\n", que);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~GuardaCuelgue()
    {
        {
            std::lock_guard l(m_);
            fin_ = true;
        }
        cv_.notify_one();
        hilo_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::thread hilo_;
};

class DepartamentosEnPantalla : public MarcoEnPantalla {
protected:
    // Two lines of the department "-" in the arrays, loaded by the frame when it is made;
    // `retocar` changes the school before.
    TMarcoDatos &AbrirConLineas(std::initializer_list<std::pair<const char *, const char *>> lineas = {{"MAT", "4"},
                                                                                                      {"ING", "3"}},
                                const std::function<void()> &retocar = {})
    {
        TMainForm &v = AbrirConModulo();
        UsarProfIndeterminado = 1;
        escuela::CrearEscuela();
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
        if (retocar) retocar();
        LineasDepartamento(lineas);
        v.MostrarMarcoDatos(0);
        EXPECT_TRUE(Mostrar(&v, {1500, 950}));
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        EXPECT_NE(m, nullptr);
        Pestana(*m, "Depart.");
        return *m;
    }
};

} // namespace

// A subject typed into a line and left by Enter, by Tab or by a click on another cell of the
// line: the level (or the course clicked) typed next lands in that cell and is stored, the line
// numbers stay, and no number error comes.
TEST_F(DepartamentosEnPantalla, TrasUnaEdicionGuardadaLoTecleadoVaALaCeldaElegida)
{
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    ASSERT_EQ(g->model()->rowCount(), 2);
    enum class Salida { Enter, Tab, Clic };
    struct Caso {
        const char *nombre;
        Salida salida;
        int id;
        const char *asig, *campo, *valor;
    } casos[] = {{"Enter", Salida::Enter, 0, "LEN", campo::NIVEL, "BACH"},
                 {"Tab", Salida::Tab, 1, "EF", campo::NIVEL, "FP"},
                 {"a click on the course", Salida::Clic, 0, "ING", campo::CURSO, "2"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nAntes = TextoCelda(g, Fila(g, c.id), Col(g, campo::N));
        ClicCelda(g, Fila(g, c.id), Col(g, campo::ASIG));
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.asig)));
        switch (c.salida) {
        case Salida::Enter: ASSERT_TRUE(Tecla(Qt::Key_Return)); break;
        case Salida::Tab: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
        case Salida::Clic: ClicCelda(g, Fila(g, c.id), Col(g, c.campo)); break;
        }
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(Txt(AsigDeparts[c.id].ASIG, 5), c.asig) << "the subject typed was not stored";
        EXPECT_EQ(g->currentIndex().column(), Col(g, c.campo)) << "the grid left the cell the user moved to";
        ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor)));
        ASSERT_TRUE(Tecla(Qt::Key_Tab));
        EXPECT_TRUE(EsperarLoEncolado());
        const TAsigDepart &a = AsigDeparts[c.id];
        EXPECT_EQ(c.campo == std::string(campo::NIVEL) ? Txt(a.NIVEL, 6) : Txt(a.CURSO, 4), c.valor);
        EXPECT_EQ(TextoCelda(g, Fila(g, c.id), Col(g, c.campo)), QString::fromLatin1(c.valor));
        EXPECT_EQ(TextoCelda(g, Fila(g, c.id), Col(g, campo::N)), nAntes) << "the line number was typed over";
        EXPECT_EQ(Txt(a.ASIG, 5), c.asig);
    }
    EXPECT_EQ(NumAsigDepart, 2);
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
}

// Down on the last line makes a new line; left untouched by Escape, it goes as in every grid and is
// no line of the department: "Exportar hacia DoviraDep" writes only the two lines there were.
TEST_F(DepartamentosEnPantalla, UnaLineaNuevaDejadaSinAsignaturaNoSeExporta)
{
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    ASSERT_EQ(g->model()->rowCount(), 2);
    ClicCelda(g, 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 3; })) << "Down on the last line made no line";
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(Tecla(Qt::Key_Escape));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 2; })) << "Escape left the untouched new line";

    const std::string destino = carpeta / "destino";
    ASSERT_TRUE(std::filesystem::create_directories(destino));
    dialogos.ResponderCarpeta(destino);
    Clic(Componente<QPushButton>(m, "BExportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
    EXPECT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
    TTabla t;
    t.SetDatabaseName(destino);
    t.SetTableName("asigdepart.dbf");
    t.Open();
    std::vector<std::string> exportadas;
    for (t.First(); !t.Eof(); t.Next()) exportadas.push_back(t.FieldByName(campo::ASIG)->AsString());
    EXPECT_EQ(exportadas, (std::vector<std::string>{"ING", "MAT"}));
}

// Insert (the key, or "Editar", "Insertar línea") on the first, a middle or the last of three
// lines opens a new line below it, and the subject and hours typed into it are stored with the
// three lines there were.
TEST_F(DepartamentosEnPantalla, InsertarEnCualquierLineaGuardaLaLineaNueva)
{
    struct Caso {
        const char *nombre;
        int fila;
        bool menu;
    } casos[] = {{"the first line, by key", 0, false}, {"the first line, by the menu", 0, true},
                 {"a middle line", 1, false}, {"the last line", 2, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        GuardaCuelgue guarda(c.nombre);
        TMarcoDatos &m = AbrirConLineas({{"MAT", "4"}, {"ING", "3"}, {"LEN", "2"}});
        RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
        ASSERT_EQ(g->model()->rowCount(), 3);
        const std::vector<QString> antes = {TextoCelda(g, 0, Col(g, campo::ASIG)), TextoCelda(g, 1, Col(g, campo::ASIG)),
                                            TextoCelda(g, 2, Col(g, campo::ASIG))};
        ClicCelda(g, c.fila, Col(g, campo::ASIG));
        TMainForm &v = *ventana;
        if (c.menu)
            ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MEditar")},
                                      v.Componente<QAction>("MInsertar")));
        else ASSERT_TRUE(Tecla(Qt::Key_Insert));
        ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 4; })) << "no line inserted";
        EXPECT_EQ(g->currentIndex().row(), c.fila + 1) << "the new line is not the one below";
        ASSERT_EQ(g->currentIndex().column(), Col(g, campo::ASIG));
        ASSERT_TRUE(Teclear(QStringLiteral("EF")));
        ASSERT_TRUE(TabHasta(g, campo::NHORAS));
        ASSERT_TRUE(Teclear(QStringLiteral("2")));
        ASSERT_TRUE(Tecla(Qt::Key_Return));
        ClicCelda(g, c.fila == 0 ? 2 : 0, Col(g, campo::ASIG));
        EXPECT_TRUE(EsperarLoEncolado());

        std::vector<QString> esperadas = antes;
        esperadas.insert(esperadas.begin() + c.fila + 1, QStringLiteral("EF"));
        for (int f = 0; f < 4; ++f) EXPECT_EQ(TextoCelda(g, f, Col(g, campo::ASIG)), esperadas[f]) << "line " << f;
        std::vector<std::string> leidas;
        for (int i = 0; i < NumAsigDepart; ++i)
            if (AsigDeparts[i].ID != NINGUNO) leidas.push_back(Txt(AsigDeparts[i].ASIG, 5) + " " + Txt(AsigDeparts[i].NHORAS, 6));
        std::sort(leidas.begin(), leidas.end());
        EXPECT_EQ(leidas, (std::vector<std::string>{"EF 2", "ING 3", "LEN 2", "MAT 4"})) << "the lines stored";
        for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
        mensajes.preguntas.clear();
    }
}

// The departments tool's week marks of a teacher typed in upper case and with characters that
// are no mark: "Importar desde DoviraDep" takes each upper-case mark as its lower-case mark, keeps
// the teacher's own mark in every cell it cannot take and names those cells, by teacher, day and
// hour, before "Proceso terminado"; another teacher's marks are taken whole.
TEST_F(DepartamentosEnPantalla, LasMarcasEnMayusculasSeTomanYLasDemasSeNombran)
{
    // ANA's own marks where the tool's fail.
    TMarcoDatos &m = AbrirConLineas({{"MAT", "4"}, {"ING", "3"}}, [] { std::memset(Profes[escuela::ANA].Cuadro + 7, 'z', 3); });
    const std::string carpetaTool = carpeta / "herramienta";
    ASSERT_TRUE(std::filesystem::create_directories(carpetaTool));
    dialogos.ResponderCarpeta(carpetaTool);
    Clic(Componente<QPushButton>(m, "BExportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
    ASSERT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
    mensajes.preguntas.clear();
    // The tool: ANA's marks with upper-case marks and three characters that are none, LUIS's
    // in lower case.
    const struct {
        const char *profe, *marcas, *esperadas;
    } profes[] = {{"ANA", "PXZOAD.?1q", "pxzoad.zzz"}, {"LUIS", "xp.oad", "xp.oad"}};
    {
        TTabla t;
        t.SetDatabaseName(carpetaTool);
        t.SetTableName("profe.dbf");
        t.Open();
        for (const auto &p : profes) {
            bool hallado = false;
            for (t.First(); !t.Eof() && !hallado; t.Next())
                hallado = t.FieldByName(campo::ABREV)->AsString() == p.profe;
            if (!hallado) {
                t.Append();
                t.FieldByName(campo::ABREV)->SetAsString(p.profe);
                t.FieldByName(campo::DEPART)->SetAsString("-");
            } else {
                t.Prior();
                t.Edit();
            }
            t.FieldByName(campo::CUAD1)->SetAsString(p.marcas);
            t.Post();
        }
    }
    dialogos.ResponderCarpeta(carpetaTool);
    Clic(Componente<QPushButton>(m, "BImportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty() && mensajes.preguntas.back().texto == "Proceso terminado"; }))
        << (mensajes.preguntas.empty() ? std::string("nothing said") : mensajes.preguntas.back().texto);
    for (const auto &p : profes) {
        SCOPED_TRACE(p.profe);
        const int id = std::string(p.profe) == "ANA" ? escuela::ANA : escuela::LUIS;
        EXPECT_EQ(std::string(Profes[id].Cuadro, std::strlen(p.esperadas)), p.esperadas);
    }
    ASSERT_EQ(mensajes.preguntas.size(), 2u) << "the marks not taken were not named";
    const std::string &nombradas = mensajes.preguntas[0].texto;
    for (const char *celda : {"ANA (D\xED" "a: 1, Hora: 4.5): '?'", "ANA (D\xED" "a: 1, Hora: 5.0): '1'",
                              "ANA (D\xED" "a: 1, Hora: 5.5): 'q'"})
        EXPECT_NE(nombradas.find(celda), std::string::npos) << celda << " not named in: " << nombradas;
    EXPECT_EQ(nombradas.find("LUIS"), std::string::npos) << nombradas;
}

// A count of groups typed into a line's cell, the cell still open, then "Importar desde
// DoviraDep": the line's "Total horas" and the page's "Total horas" count it once the import ends.
TEST_F(DepartamentosEnPantalla, LosTotalesCuentanLoTecleadoAlImportar)
{
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    const std::string carpetaTool = carpeta / "herramienta";
    ASSERT_TRUE(std::filesystem::create_directories(carpetaTool));
    dialogos.ResponderCarpeta(carpetaTool);
    Clic(Componente<QPushButton>(m, "BExportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
    mensajes.preguntas.clear();
    auto *total = Componente<QLabel>(m, "LTotalHorasDepart2");
    ASSERT_EQ(total->text(), QStringLiteral("7"));
    // MAT, 4 hours: 3 groups typed, the cell left open.
    ClicCelda(g, Fila(g, 0), Col(g, campo::NGRUPOS));
    ASSERT_TRUE(Teclear(QStringLiteral("3")));
    dialogos.ResponderCarpeta(carpetaTool);
    Clic(Componente<QPushButton>(m, "BImportarDepart"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
    EXPECT_EQ(AsigDeparts[0].NGRUPOS, 3) << "the count typed was not stored";
    EXPECT_EQ(TextoCelda(g, Fila(g, 0), Col(g, campo::THORAS)).toDouble(), 12.0) << "the line's total";
    EXPECT_EQ(total->text(), QStringLiteral("15")) << "the page's total";
}

// A second "Exportar hacia DoviraDep" into the folder that holds the tool's files asks before it
// replaces them, naming each; No is the default: Enter, or a click on "No", keeps every file byte
// for byte (the count of groups the tool wrote there with it), and "S\xED" replaces them.
TEST_F(DepartamentosEnPantalla, UnaSegundaExportacionPreguntaAntesDeReemplazarLosArchivos)
{
    const struct {
        const char *nombre, *boton;   // UTF-8; no button: Enter
        bool reemplaza;
    } casos[] = {{"Enter", nullptr, false}, {"No", "No", false}, {"Si", "S\xC3\xAD", true}};
    TMarcoDatos &m = AbrirConLineas();
    QPushButton *exportar = Componente<QPushButton>(m, "BExportarDepart");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string destino = carpeta / (std::string("destino-") + c.nombre);
        ASSERT_TRUE(std::filesystem::create_directories(destino));
        dialogos.ResponderCarpeta(destino);
        Clic(exportar);
        ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); }));
        ASSERT_EQ(mensajes.preguntas.back().texto, "Proceso terminado");
        mensajes.preguntas.clear();
        {
            // The tool: two groups of the first line are given out.
            TTabla t;
            t.SetDatabaseName(destino);
            t.SetTableName("asigdepart.dbf");
            t.Open();
            t.First();
            t.Edit();
            t.FieldByName("NGRUPOSUSA")->SetAsInteger(2);
            t.Post();
        }
        const std::map<std::string, std::string> antes = Contenidos(destino);

        MensajesEnPantalla cajas(ventana.get());
        QString pregunta;
        std::deque<std::function<void(QWidget *)>> pasos{[&](QWidget *d) {
            if (auto *caja = qobject_cast<QMessageBox *>(d)) pregunta = caja->text();
            if (!c.boton) {
                ASSERT_TRUE(Tecla(Qt::Key_Return));
                return;
            }
            QAbstractButton *b = Boton(d, QString::fromUtf8(c.boton));
            ASSERT_NE(b, nullptr) << "no button " << c.boton;
            Clic(b);
        }};
        if (c.reemplaza)
            pasos.push_back([](QWidget *d) {
                QAbstractButton *b = Boton(d, QStringLiteral("Aceptar"));
                ASSERT_NE(b, nullptr);
                Clic(b);
            });
        const int numPasos = static_cast<int>(pasos.size());
        // A box beyond those awaited is a failure, closed so that the export ends.
        pasos.push_back([](QWidget *d) {
            const auto *caja = qobject_cast<QMessageBox *>(d);
            ADD_FAILURE() << "a box not awaited: " << (caja ? caja->text().toStdString() : "");
            if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
        });
        GuionDialogos guion(std::move(pasos));
        dialogos.ResponderCarpeta(destino);
        Clic(exportar);
        ASSERT_TRUE(EsperarQue([&] { return guion.Hechos() >= numPasos && !QApplication::activeModalWidget(); }))
            << "the export asked nothing, or its box stayed open";
        EXPECT_EQ(guion.Hechos(), numPasos);
        for (const auto &[nombre, bytes] : antes)
            EXPECT_TRUE(pregunta.contains(QString::fromStdString(nombre))) << nombre << " not named in: "
                                                                           << pregunta.toStdString();
        TTabla t;
        t.SetDatabaseName(destino);
        t.SetTableName("asigdepart.dbf");
        t.Open();
        t.First();
        EXPECT_EQ(t.FieldByName("NGRUPOSUSA")->AsInteger(), c.reemplaza ? 0 : 2);
        const std::map<std::string, std::string> despues = Contenidos(destino);
        EXPECT_EQ(despues.size(), antes.size());
        if (!c.reemplaza)
            for (const auto &[nombre, bytes] : antes) {
                const auto d = despues.find(nombre);
                EXPECT_TRUE(d != despues.end() && d->second == bytes) << nombre << " changed";
            }
    }
}

namespace {

// How the user leaves a new department line typed after the last one.
enum class SalidaLineaNueva { Arriba, Abajo, Enter, Tab, ClicEnOtra, Insertar };

struct CasoTotalLineaNueva {
    const char *nombre;
    SalidaLineaNueva salida;
};

class TotalConLineaNueva : public DepartamentosEnPantalla,
                           public ::testing::WithParamInterface<CasoTotalLineaNueva> {};

} // namespace

// A new line after the two lines (MAT 4, ING 3: "Total horas" 7), EF of 2 hours for 2 groups,
// left by each way a user leaves a line: the page's "Total horas" counts its 4 hours at once.
TEST_P(TotalConLineaNueva, ElTotalLaCuentaAlDejarla)
{
    const CasoTotalLineaNueva &c = GetParam();
    TMarcoDatos &m = AbrirConLineas();
    RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridAsigDepart");
    auto *total = Componente<QLabel>(m, "LTotalHorasDepart2");
    ASSERT_EQ(g->model()->rowCount(), 2);
    ASSERT_EQ(total->text(), QStringLiteral("7"));
    ClicCelda(g, 1, Col(g, campo::ASIG));
    ASSERT_TRUE(Tecla(Qt::Key_Down));
    ASSERT_TRUE(EsperarQue([&] { return g->model()->rowCount() == 3; })) << "Down on the last line made no line";
    ASSERT_TRUE(Teclear(QStringLiteral("EF")));
    ASSERT_TRUE(TabHasta(g, campo::NHORAS));
    ASSERT_TRUE(Teclear(QStringLiteral("2")));
    ASSERT_TRUE(TabHasta(g, campo::NGRUPOS));
    ASSERT_TRUE(Teclear(QStringLiteral("2")));
    switch (c.salida) {
    case SalidaLineaNueva::Arriba: ASSERT_TRUE(Tecla(Qt::Key_Up)); break;
    case SalidaLineaNueva::Abajo: ASSERT_TRUE(Tecla(Qt::Key_Down)); break;
    case SalidaLineaNueva::Enter: ASSERT_TRUE(Tecla(Qt::Key_Return)); break;
    case SalidaLineaNueva::Tab: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
    case SalidaLineaNueva::ClicEnOtra: ClicCelda(g, 0, Col(g, campo::ASIG)); break;
    case SalidaLineaNueva::Insertar: ASSERT_TRUE(Tecla(Qt::Key_Insert)); break;
    }
    EXPECT_TRUE(EsperarLoEncolado());
    EXPECT_EQ(total->text().toStdString(), "11") << "the page's total does not count the new line";
    int fila = -1;
    for (int f = 0; f < g->model()->rowCount(); ++f)
        if (TextoCelda(g, f, Col(g, campo::ASIG)).trimmed() == QStringLiteral("EF")) fila = f;
    ASSERT_GE(fila, 0) << "the new line is gone";
    // With a new line open below it (Insert, Down at the last line), its own total waits.
    if (c.salida != SalidaLineaNueva::Insertar && c.salida != SalidaLineaNueva::Abajo)
        EXPECT_EQ(TextoCelda(g, fila, Col(g, campo::THORAS)).toDouble(), 4.0) << "the line's total";
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
}

INSTANTIATE_TEST_SUITE_P(Salidas, TotalConLineaNueva,
                         ::testing::Values(CasoTotalLineaNueva{"Arriba", SalidaLineaNueva::Arriba},
                                           CasoTotalLineaNueva{"Abajo", SalidaLineaNueva::Abajo},
                                           CasoTotalLineaNueva{"Enter", SalidaLineaNueva::Enter},
                                           CasoTotalLineaNueva{"Tab", SalidaLineaNueva::Tab},
                                           CasoTotalLineaNueva{"ClicEnOtra", SalidaLineaNueva::ClicEnOtra},
                                           CasoTotalLineaNueva{"Insertar", SalidaLineaNueva::Insertar}),
                         [](const auto &i) { return std::string(i.param.nombre); });

namespace {

// The tiny school's line 0 (MAT 1A, teacher ANA) with room `aula` and no pupils, and the department MAT's line
// of MAT in ESO 1 taken by teacher `profe` for group A, whose "Crear Asignaturas" replaces it.
struct CasoReemplazoDeProfesor {
    const char *nombre;
    const char *aula;
    const char *profe;
    std::vector<const char *> nombra;   // what the question names; empty: no question comes
};

class ReemplazoDeProfesor : public DepartamentosEnPantalla,
                            public ::testing::WithParamInterface<CasoReemplazoDeProfesor> {};

} // namespace

// "Crear Asignaturas" over a line of another teacher asks first and names the teacher the line
// loses, as it names its room; No (the default) keeps the line as it was. With the same teacher
// and nothing else to lose the line is written without a question.
TEST_P(ReemplazoDeProfesor, LaPreguntaNombraAlProfesorQuePierde)
{
    const CasoReemplazoDeProfesor &c = GetParam();
    TMainForm &v = AbrirConModulo();
    escuela::CrearEscuela();
    TLineaAsig &l = LineasAsig[0];
    ASSERT_STREQ(l.PROF, "ANA");
    std::strcpy(l.AULA, c.aula);
    if (!*c.aula) l.IdAula = NINGUNO;
    l.NALUM = 0;
    for (int i = 0; i < NumProfes; ++i) std::strcpy(Profes[i].DEPART, "MAT");
    NuevaLineaDepart({"MAT", "MAT", "ESO", "1", "4", "211", 1, "A"}, {{c.profe, 1, "A"}});
    RellenarTablaDepart(true);
    v.MostrarMarcoDatos(0);
    ASSERT_TRUE(Mostrar(&v, {1500, 950}));
    auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
    ASSERT_NE(m, nullptr);
    Pestana(*m, "Depart.");
    ASSERT_EQ(Componente<QLabel>(*m, "LDepartDepart2")->text(), QStringLiteral("MAT"));
    mensajes.preguntas.clear();
    mensajes.Responder(IDNO);
    Clic(Componente<QPushButton>(*m, "BCrearAsignaturas"));
    ASSERT_TRUE(EsperarQue([&] { return !mensajes.preguntas.empty(); })) << "nothing was said";
    ASSERT_TRUE(EsperarLoEncolado());
    const std::string pregunta = mensajes.preguntas.front().texto;
    if (c.nombra.empty()) {
        EXPECT_FALSE(mensajes.Pregunto("se reemplazan")) << pregunta;
        EXPECT_STREQ(LineasAsig[0].PROF, c.profe) << "the line was not written";
        return;
    }
    ASSERT_NE(pregunta.find("se reemplazan"), std::string::npos) << "no question before the line is replaced: "
                                                                 << pregunta;
    for (const char *parte : c.nombra) EXPECT_NE(pregunta.find(parte), std::string::npos) << parte << " in: " << pregunta;
    EXPECT_STREQ(LineasAsig[0].PROF, "ANA") << "No did not keep the line";
    EXPECT_STREQ(LineasAsig[0].AULA, c.aula);
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, ReemplazoDeProfesor,
    ::testing::Values(CasoReemplazoDeProfesor{"SoloElProfesor", "", "LUIS", {"MAT 1A", "profesor ANA"}},
                      CasoReemplazoDeProfesor{"ProfesorYAula", "AU1", "LUIS", {"MAT 1A", "aula AU1", "profesor ANA"}},
                      CasoReemplazoDeProfesor{"ElMismoProfesor", "", "ANA", {}}),
    [](const auto &i) { return std::string(i.param.nombre); });
