// Every field of a record page typed on a real display, as a user fills a record in: a click into
// the field (or a department line's cell), its text replaced by keys, the field left by Tab,
// Shift+Tab, Enter, a click on the next field, a click on another page's tab or Ctrl+Tab; on an
// empty table (the first record is made by the first field written) and on one with records (the
// current record is changed). The data set is then saved from the menu and opened again (the
// templates window closed by its button), and every value typed is read back. No message may
// come up on the way.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "bench/escuela_sintetica.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "programa/FormParaGen.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"
#include "datos/paginasdatos.h"
#include "intercambio/plantillas.h"
#include "plataforma/archivos.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace usuario;

enum class Salida { Tab, ShiftTab, Enter, ClicCampo, ClicPestana, CtrlTab };
enum class Tabla { Vacia, ConRegistros };

// A record edit of a page: its component and what is typed into it; with `campo`, the component
// is a grid and the field its column on the grid's first line (`busqueda`: a lookup, opened by F2).
struct CampoFicha {
    const char *edicion;
    const char *texto;
    const char *campo = nullptr;
    bool busqueda = false;
};

// A page with record edits: the page (Ninguna: the courses page of the templates window), its
// edits in the order they are typed, what the saved data holds for each, read from the record
// whose first field was typed, and the ways its fields are left (a memo takes Enter as a line
// break, and has no other field to click).
struct PaginaFicha {
    const char *nombre;
    PaginaDatos pagina;
    std::vector<CampoFicha> campos;
    std::vector<std::string> (*leer)(const std::string &primero);
    std::vector<Salida> salidas;
};

constexpr Salida TodasLasSalidas[] = {Salida::Tab,       Salida::ShiftTab,    Salida::Enter,
                                      Salida::ClicCampo, Salida::ClicPestana, Salida::CtrlTab};

// The record of `abrev` in `r` (the first `n`), its fields as the page shows them; empty when
// there is none.
const TRecurso *Buscar(const TRecurso *r, int n, const std::string &abrev)
{
    for (int i = 0; i < n; ++i)
        if (r[i].ID != NINGUNO && abrev == r[i].ABREV) return &r[i];
    return nullptr;
}

std::vector<std::string> LeerProfe(const std::string &abrev)
{
    const TRecurso *p = Buscar(Profes, NumProfes, abrev);
    if (!p) return {};
    return {p->ABREV, p->NOMBRE, std::to_string(p->MAXHDIA), std::to_string(p->MINHDIA), p->DEPART,
            std::to_string(p->N)};
}

std::vector<std::string> LeerGrupo(const std::string &abrev)
{
    const TRecurso *g = Buscar(Grupos, NumGrupos, abrev);
    if (!g) return {};
    return {g->ABREV, g->TURNO, g->NIVEL, g->CURSO, g->GRUPO, std::to_string(g->MAXALUM), g->DESCRIP,
            std::to_string(g->N)};
}

std::vector<std::string> LeerAula(const std::string &abrev)
{
    const TRecurso *a = Buscar(Aulas, NumAulas, abrev);
    if (!a) return {};
    return {a->ABREV, a->NOMBRE, std::to_string(a->MAXALUM), a->EDIFICIO, std::to_string(a->N)};
}

std::vector<std::string> LeerLineaDepart(const std::string &asig)
{
    for (int i = 0; i < NumAsigDepart; ++i) {
        const TAsigDepart &a = AsigDeparts[i];
        if (a.ID != NINGUNO && asig == a.ASIG) return {a.ASIG, a.NIVEL, a.CURSO, a.NHORAS, a.SESI};
    }
    return {};
}

std::vector<std::string> LeerComentario(const std::string &) { return {TextoDeComentario(ComentDatos)}; }

// The course typed, as NivCurPl.dbf holds it: its level and course; empty when the table holds
// another number of courses than one.
std::vector<std::string> LeerCurso(const std::string &)
{
    TTabla t;
    t.SetDatabaseName(CarpetaPlantilla("ESO"));
    t.SetTableName("NivCurPl.dbf");
    t.Open();
    if (t.RecordCount() != 1) return {};
    t.First();
    return {t.FieldByName(campo::NIVEL)->AsString(), t.FieldByName(campo::CURSO)->AsString()};
}

const PaginaFicha Profes_{"Profes",
                          PaginaDatos::Profes,
                          {{"wwDBEditAbrevProf", "GAR"},
                           {"wwDBEditNombreProf", "Garcia Lopez"},
                           {"wwDBEditMaxHorasProf", "5"},
                           {"wwDBEditMinHorasProf", "2"},
                           {"wwDBEditDepartProf", "Ciencias"},
                           {"wwDBEditNumProf", "777"}},
                          LeerProfe,
                          {std::begin(TodasLasSalidas), std::end(TodasLasSalidas)}};
const PaginaFicha Grupos_{"Grupos",
                          PaginaDatos::Grupos,
                          {{"wwDBEditAbrevGrup", "2C"},
                           {"wwDBEditTurnoGrup", "M"},
                           {"wwDBEditNivelGrup", "ESO"},
                           {"wwDBEditCursoGrup", "2"},
                           {"wwDBEditGrupGrup", "C"},
                           {"wwDBEditNumAlumGrup", "28"},
                           {"wwDBEditDescripGrup", "Segundo C"},
                           {"wwDBEditNumGrup", "777"}},
                          LeerGrupo,
                          {std::begin(TodasLasSalidas), std::end(TodasLasSalidas)}};
const PaginaFicha Aulas_{"Aulas",
                         PaginaDatos::Aulas,
                         {{"wwDBEditAbrevAula", "LAB"},
                          {"wwDBEditNomAula", "Laboratorio"},
                          {"wwDBEditMaxAlumAula", "24"},
                          {"wwDBEditEdifAula", "B"},
                          {"wwDBEditNumAula", "777"}},
                         LeerAula,
                         {std::begin(TodasLasSalidas), std::end(TodasLasSalidas)}};
// The departments page: a line of the department shown, typed into its grid (the page opens one
// on an empty table); the subject is a name of the data set. The split typed is the one the cell
// rule gives 3 hours when the hours are left: the grid shows it before it is typed.
const PaginaFicha Depart_{"Depart",
                          PaginaDatos::Depart,
                          {{"DBGridAsigDepart", "MAT", "ASIG", true},
                           {"DBGridAsigDepart", "ESO", "NIVEL"},
                           {"DBGridAsigDepart", "1", "CURSO"},
                           {"DBGridAsigDepart", "3", "NHORAS"},
                           {"DBGridAsigDepart", "111", "SESI"}},
                          LeerLineaDepart,
                          {std::begin(TodasLasSalidas), std::end(TodasLasSalidas)}};
const PaginaFicha Coment_{"Coment",
                          PaginaDatos::Coment,
                          {{"MemoComent", "Comentario tecleado"}},
                          LeerComentario,
                          {Salida::Tab, Salida::ShiftTab, Salida::ClicPestana, Salida::CtrlTab}};
const PaginaFicha Cursos_{"Plantilla", PaginaDatos::Ninguna, {{"EditNivel", "ESO"}, {"EditCurso", "3"}}, LeerCurso,
                          {std::begin(TodasLasSalidas), std::end(TodasLasSalidas)}};

struct CasoFicha {
    const PaginaFicha *pagina;
    Tabla tabla;
    Salida salida;
};

const char *NombreSalida(Salida s)
{
    switch (s) {
    case Salida::Tab: return "Tab";
    case Salida::ShiftTab: return "ShiftTab";
    case Salida::Enter: return "Enter";
    case Salida::ClicCampo: return "ClicCampo";
    case Salida::ClicPestana: return "ClicPestana";
    case Salida::CtrlTab: return "CtrlTab";
    }
    return "";
}

void PrintTo(const CasoFicha &c, std::ostream *os)
{
    *os << c.pagina->nombre << (c.tabla == Tabla::Vacia ? " vacia " : " con registros ") << NombreSalida(c.salida);
}

class Fichas : public ProgramaPrueba {
protected:

    // The program's window with a new data set ("Archivos", "Nuevos datos", the parameters taken
    // by their OK) or with a school of some records opened from "Archivos", "Abrir datos".
    TMarcoDatos *Empezar(TMainForm &v, Tabla tabla)
    {
        v.resize(1400, 850);
        v.move(0, 0);
        if (!Mostrar(&v)) {
            ADD_FAILURE() << "the main window did not show";
            return nullptr;
        }
        QMenuBar *barra = v.Partes().menus.Actual();
        if (tabla == Tabla::Vacia) {
            GuionDialogos parametros({[](QWidget *) { Clic(Componente<QPushButton>(*FormParaGen, "BOK")); }});
            if (!ElegirEnMenus(barra, {v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MNuevosdatos0"))) {
                ADD_FAILURE() << "Archivos > Nuevos datos could not be chosen";
                return nullptr;
            }
            EXPECT_TRUE(EsperarQue([&] { return parametros.Terminado() && !QApplication::activeModalWidget(); }));
        } else {
            if (!sintetica::EscribirEscuela(ruta_, 2026, sintetica::Tamano::S)) {
                ADD_FAILURE() << "no school written";
                return nullptr;
            }
            dialogos.ResponderArchivo(ruta_);
            if (!ElegirEnMenus(barra, {v.Componente<QMenu>("MArchivos0")}, v.Componente<QAction>("MAbrirDatos0"))) {
                ADD_FAILURE() << "Archivos > Abrir datos could not be chosen";
                return nullptr;
            }
            EXPECT_EQ(RutaDatos, ruta_);
        }
        EXPECT_TRUE(Asentada(&v));
        return MarcoDatosActual();
    }

    // The template "ESO" for the templates window: empty, or holding one course.
    static void PrepararPlantilla(Tabla tabla)
    {
        std::filesystem::create_directories(CarpetaPlantilla("ESO"));
        CompletarPlantilla("ESO");
        if (tabla == Tabla::Vacia) return;
        TTabla t;
        t.SetDatabaseName(CarpetaPlantilla("ESO"));
        t.SetTableName("NivCurPl.dbf");
        t.Open();
        t.Append();
        t.FieldByName(campo::NIVEL)->SetAsString("BACH");
        t.FieldByName(campo::CURSO)->SetAsString("1");
        t.FieldByName(campo::NIVCUR)->SetAsString("BACH1");
        t.Post();
    }

    // The field left as the case says, on page `pagina` of `paginas`; `siguiente` is the field
    // typed next, `otra` another page.
    static void Salir(QTabWidget *paginas, QWidget *pagina, QWidget *otra, Salida s,
                      const std::function<void()> &clicSiguiente)
    {
        switch (s) {
        case Salida::Tab: ASSERT_TRUE(Tecla(Qt::Key_Tab)); break;
        case Salida::ShiftTab: ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ShiftModifier)); break;
        case Salida::Enter: ASSERT_TRUE(Tecla(Qt::Key_Return)); break;
        case Salida::ClicCampo: clicSiguiente(); break;
        case Salida::ClicPestana:
            ClicPestana(otra);
            ASSERT_EQ(paginas->currentWidget(), otra);
            ClicPestana(pagina);
            break;
        case Salida::CtrlTab:
            ASSERT_TRUE(Tecla(Qt::Key_Tab, Qt::ControlModifier));
            ASSERT_NE(paginas->currentWidget(), pagina) << "Ctrl+Tab did not change the page";
            ASSERT_TRUE(Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier));
            break;
        }
        ASSERT_EQ(paginas->currentWidget(), pagina);
    }

    // Every field of the page typed: a click into it, Ctrl+A, the text, then left; what the page
    // shows is then what was typed.
    static void TeclearCampos(QWidget &raiz, QTabWidget *paginas, QWidget *pagina, QWidget *otra,
                              const PaginaFicha &p, Salida salida)
    {
        std::vector<QWidget *> ediciones;
        for (const CampoFicha &f : p.campos) ediciones.push_back(Componente<QWidget>(raiz, f.edicion));
        // A click into field `i`: into its edit, or on its cell of the grid's first line. A cell
        // that is the current one already is typed into without a click.
        const auto clic = [&](size_t i) {
            auto *r = qobject_cast<RejillaDatos *>(ediciones[i]);
            if (!r) return Clic(ediciones[i]);
            const int columna = r->Tabla()->FieldByName(p.campos[i].campo)->Index();
            if (r->hasFocus() && r->currentIndex() == r->model()->index(0, columna)) return;
            ClicCelda(r, 0, columna);
        };
        for (size_t i = 0; i < p.campos.size(); ++i) {
            const CampoFicha &f = p.campos[i];
            SCOPED_TRACE(std::string(f.edicion) + (f.campo ? std::string(".") + f.campo : std::string()));
            clic(i);
            ASSERT_TRUE(EsperarQue([&] { return ediciones[i]->hasFocus() || ediciones[i]->isAncestorOf(Foco()); }))
                << "the click gave the field no focus";
            // A grid's cell is typed over; a lookup's edit opens on its value selected.
            if (!f.campo) {
                ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
            } else if (f.busqueda) {
                ASSERT_TRUE(Tecla(Qt::Key_F2));
            }
            ASSERT_TRUE(Teclear(QString::fromLatin1(f.texto)));
            ASSERT_NO_FATAL_FAILURE(Salir(paginas, pagina, otra, salida, [&] { clic((i + 1) % ediciones.size()); }));
        }
        for (size_t i = 0; i < p.campos.size(); ++i) {
            QString visto;
            if (auto *r = qobject_cast<RejillaDatos *>(ediciones[i]))
                visto = TextoCelda(r, 0, r->Tabla()->FieldByName(p.campos[i].campo)->Index());
            else if (auto *e = qobject_cast<QLineEdit *>(ediciones[i])) visto = e->text();
            else if (auto *n = qobject_cast<QSpinBox *>(ediciones[i])) visto = n->cleanText();
            else if (auto *t = qobject_cast<QPlainTextEdit *>(ediciones[i])) visto = t->toPlainText();
            EXPECT_EQ(visto.toStdString(), p.campos[i].texto)
                << p.campos[i].edicion << ' ' << (p.campos[i].campo ? p.campos[i].campo : "");
        }
    }

    // The templates window from "Utilidades", "Configurar plantillas", on its courses page (its
    // tab clicked): `accion` on it, then closed by "Salir".
    void EnCursosDePlantilla(TMainForm &v, const std::function<void(QWidget *)> &accion)
    {
        bool cerrada = false;
        AlAbrirse plantillas([&](QWidget *w) {
            ClicPestana(Componente<QWidget>(*w, "TabCursos"));
            accion(w);
            Clic(Componente<QPushButton>(*w, "BSalir"));
            cerrada = true;
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MUtilidades")},
                                  v.Componente<QAction>("MConfigurarPlantillas")));
        ASSERT_TRUE(EsperarQue([&] { return cerrada && !QApplication::activeModalWidget(); }));
    }

    // "Archivos", "Salvar datos" (under `ruta_` when it asks), then "Archivos", "Abrir datos" of it.
    void GuardarYAbrir(TMainForm &v)
    {
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MSalvarDatos")));
        ASSERT_EQ(RutaDatos, ruta_);
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MAbrirDatos")));
        ASSERT_EQ(RutaDatos, ruta_);
        ASSERT_TRUE(Asentada(&v));
    }

    std::string ruta_ = carpeta / "fichas.dat";
};

class FichasTecleadas : public Fichas, public ::testing::WithParamInterface<CasoFicha> {};

TEST_P(FichasTecleadas, LoTecleadoSeGuardaYSeLeeIgual)
{
    const CasoFicha &c = GetParam();
    const PaginaFicha &p = *c.pagina;
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = Empezar(v, c.tabla);
    ASSERT_NE(m, nullptr);
    const size_t mensajesAntes = mensajes.preguntas.size();

    if (p.pagina == PaginaDatos::Ninguna) {
        // The templates window, from "Utilidades", "Configurar plantillas"; closed by "Salir".
        PrepararPlantilla(c.tabla);
        ASSERT_NO_FATAL_FAILURE(EnCursosDePlantilla(v, [&](QWidget *w) {
            auto *paginas = Componente<QTabWidget>(*w, "PageControl1");
            QWidget *cursos = Componente<QWidget>(*w, "TabCursos");
            ASSERT_EQ(paginas->currentWidget(), cursos);
            ASSERT_NO_FATAL_FAILURE(TeclearCampos(*w, paginas, cursos, Componente<QWidget>(*w, "TabNomAsg"), p, c.salida));
        }));
    } else {
        auto *paginas = Componente<QTabWidget>(*m, "PageControl");
        if (p.pagina == PaginaDatos::Depart && c.tabla == Tabla::Vacia) {
            // The subject of the line, typed first into the new data set's names grid.
            RejillaDatos *nombres = Componente<RejillaDatos>(*m, "DBGridNomAsg");
            ClicCelda(nombres, 0, nombres->Tabla()->FieldByName(campo::ABREV)->Index());
            ASSERT_TRUE(Teclear(QStringLiteral("MAT")));
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
        }
        ClicPestana(m->PaginaDe(p.pagina));
        ASSERT_EQ(m->Pagina(), p.pagina);
        ASSERT_NO_FATAL_FAILURE(
            TeclearCampos(*m, paginas, m->PaginaDe(p.pagina), m->PaginaDe(PaginaDatos::NomAsg), p, c.salida));
    }
    for (size_t i = mensajesAntes; i < mensajes.preguntas.size(); ++i)
        ADD_FAILURE() << "a message came up: " << DeCp1252(mensajes.preguntas[i].texto).toStdString();
    if (p.pagina != PaginaDatos::Ninguna) {
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v));
    }

    const std::vector<std::string> leidos = p.leer(p.campos[0].texto);
    ASSERT_EQ(leidos.size(), p.campos.size()) << "no record " << p.campos[0].texto << " was saved";
    for (size_t i = 0; i < p.campos.size(); ++i) EXPECT_EQ(leidos[i], p.campos[i].texto) << p.campos[i].edicion;
}

// The generation dialog opened from the menu and left by "Salir" stores every page first; the
// comment of a data set whose comments page was never shown stays as it was read.
TEST_F(Fichas, GenerarSinVerLosComentariosLosConserva)
{
    TMainForm &v = ArrancarPrograma();
    ASSERT_NE(Empezar(v, Tabla::ConRegistros), nullptr);
    const std::string comentario = TextoDeComentario(ComentDatos);
    ASSERT_FALSE(comentario.empty());
    mensajes.Responder(IDYES);   // the checks before the run
    AlAbrirse dialogo([](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(QStringLiteral("BSalir"))) Clic(b);
        else ADD_FAILURE() << "no generation dialog: " << w->objectName().toStdString();
    });
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(),
                              {v.Componente<QMenu>("MGenerar"), v.Componente<QMenu>("MPoner")},
                              v.Componente<QAction>("MPonerTodas")));
    ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(TextoDeComentario(ComentDatos), comentario);
    ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v));
    EXPECT_EQ(TextoDeComentario(ComentDatos), comentario);
}

// Every way of leaving on the empty tables, where the first record is made; on the tables with
// records one key that moves within the page, one click within it and one key that leaves it.
std::vector<CasoFicha> Casos()
{
    std::vector<CasoFicha> casos;
    for (const PaginaFicha *p : {&Profes_, &Grupos_, &Aulas_, &Depart_, &Coment_, &Cursos_}) {
        for (Salida s : p->salidas) casos.push_back({p, Tabla::Vacia, s});
        for (Salida s : p->salidas)
            if (s == Salida::ShiftTab || s == Salida::ClicCampo || s == Salida::CtrlTab)
                casos.push_back({p, Tabla::ConRegistros, s});
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Paginas, FichasTecleadas, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoFicha> &i) {
                             return std::string(i.param.pagina->nombre) +
                                    (i.param.tabla == Tabla::Vacia ? "Vacia" : "ConRegistros") +
                                    NombreSalida(i.param.salida);
                         });

// What a record edit shows: its text, a number's digits.
QString Mostrado(QWidget *e)
{
    if (auto *l = qobject_cast<QLineEdit *>(e)) return l->text();
    if (auto *n = qobject_cast<QSpinBox *>(e)) return n->cleanText();
    return {};
}

class EscapeEnFicha : public Fichas, public ::testing::WithParamInterface<const PaginaFicha *> {
protected:
    // Every field of the page, on its first record: a click into it, its text replaced by keys,
    // then Escape: the field shows again what it showed, and the window stays. Then Tab.
    static void TeclearYEscape(QWidget &raiz, const PaginaFicha &p)
    {
        for (const CampoFicha &f : p.campos) {
            SCOPED_TRACE(f.edicion);
            QWidget *e = Componente<QWidget>(raiz, f.edicion);
            Clic(e);
            ASSERT_TRUE(EsperarQue([&] { return e->hasFocus(); })) << "the click gave the field no focus";
            const QString antes = Mostrado(e);
            ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
            const QString tecleado = QString::fromLatin1(f.texto) == antes ? QStringLiteral("9") : QString::fromLatin1(f.texto);
            ASSERT_TRUE(Teclear(tecleado));
            ASSERT_EQ(Mostrado(e), tecleado);
            ASSERT_TRUE(Tecla(Qt::Key_Escape));
            EXPECT_EQ(Mostrado(e).toStdString(), antes.toStdString()) << "Escape did not take the typing back";
            EXPECT_TRUE(Expuesta(e)) << "Escape went on to the window";
            ASSERT_TRUE(Tecla(Qt::Key_Tab));
            EXPECT_EQ(Mostrado(e).toStdString(), antes.toStdString()) << "the typing came back on leaving";
        }
    }
};

// Escape in a record's field takes back what was typed since the field was entered, as it does
// in a grid's cell, on every field of the teachers', groups' and rooms' pages and of the
// templates window's courses: the data saved and opened again (the template's table read) hold
// the record as it was.
TEST_P(EscapeEnFicha, DevuelveLoQueHabiaAlEntrar)
{
    const PaginaFicha &p = *GetParam();
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = Empezar(v, Tabla::ConRegistros);
    ASSERT_NE(m, nullptr);
    const size_t mensajesAntes = mensajes.preguntas.size();
    std::vector<std::string> antes;
    if (p.pagina == PaginaDatos::Ninguna) {
        PrepararPlantilla(Tabla::ConRegistros);
        antes = p.leer("");
        ASSERT_NO_FATAL_FAILURE(EnCursosDePlantilla(v, [&](QWidget *w) { TeclearYEscape(*w, p); }));
    } else {
        ClicPestana(m->PaginaDe(p.pagina));
        ASSERT_EQ(m->Pagina(), p.pagina);
        const std::string abrev = ACp1252(Mostrado(Componente<QWidget>(*m, p.campos[0].edicion)));
        antes = p.leer(abrev);
        ASSERT_NO_FATAL_FAILURE(TeclearYEscape(*m, p));
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir(v));
        EXPECT_EQ(p.leer(abrev), antes) << "the record saved is not the one there was";
    }
    if (p.pagina == PaginaDatos::Ninguna) {
        EXPECT_EQ(p.leer(""), antes) << "the template's course changed";
    }
    for (size_t i = mensajesAntes; i < mensajes.preguntas.size(); ++i)
        ADD_FAILURE() << "a message came up: " << DeCp1252(mensajes.preguntas[i].texto).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paginas, EscapeEnFicha, ::testing::Values(&Profes_, &Grupos_, &Aulas_, &Cursos_),
                         [](const ::testing::TestParamInfo<const PaginaFicha *> &i) {
                             return std::string(i.param->nombre);
                         });

} // namespace

namespace {

// The commands that leave the open data set, each asking to save what changed.
enum class Abandono { Salir, AbrirDatos };

class ComentarioAlDejar : public Fichas, public ::testing::WithParamInterface<Abandono> {};

// A comment typed on the comments page changes the data set: leaving it by "Archivos", "Salir"
// or "Abrir datos" asks to save, and "Sí" writes the comment into the file.
TEST_P(ComentarioAlDejar, LaPreguntaDeSalvarVieneYElComentarioSeGuarda)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = Empezar(v, Tabla::ConRegistros);
    ASSERT_NE(m, nullptr);
    // Saved first: nothing else is left to save.
    dialogos.ResponderArchivo(ruta_);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MSalvarDatos")));
    ClicPestana(m->PaginaDe(PaginaDatos::Coment));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Coment);
    Clic(Componente<QWidget>(*m, "MemoComent"));
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Teclear(QStringLiteral("Comentario tecleado")));
    mensajes.preguntas.clear();
    mensajes.Responder(IDYES);
    if (GetParam() == Abandono::Salir) {
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MSalir1")));
    } else {
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                                  v.Componente<QAction>("MAbrirDatos")));
    }
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_FALSE(mensajes.preguntas.empty()) << "no question came";
    EXPECT_NE(mensajes.preguntas[0].texto.find("ha sido modificado"), std::string::npos) << mensajes.preguntas[0].texto;
    ComentarioDesdeTexto("", ComentDatos);
    ASSERT_EQ(LeerArchivoDatos(ruta_.c_str()), 1);
    EXPECT_EQ(TextoDeComentario(ComentDatos), "Comentario tecleado") << "the comment saved";
}

INSTANTIATE_TEST_SUITE_P(Ordenes, ComentarioAlDejar, ::testing::Values(Abandono::Salir, Abandono::AbrirDatos),
                         [](const ::testing::TestParamInfo<Abandono> &i) {
                             return std::string(i.param == Abandono::Salir ? "Salir" : "AbrirDatos");
                         });

} // namespace

namespace {

// A text pasted into the data set's comment and the text that the memo then shows.
struct ComentarioPegado {
    const char *nombre;
    QString pegado;
    QString visto;
};

class ComentarioLargo : public Fichas, public ::testing::WithParamInterface<ComentarioPegado> {};

// A comment pasted past the room the data set keeps for it shows only what is kept: the file
// saved then reads back the very text the memo showed, line breaks included.
TEST_P(ComentarioLargo, LoQueMuestraElComentarioEsLoQueSeGuarda)
{
    TMainForm &v = ArrancarPrograma();
    TMarcoDatos *m = Empezar(v, Tabla::ConRegistros);
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(PaginaDatos::Coment));
    ASSERT_EQ(m->Pagina(), PaginaDatos::Coment);
    auto *memo = Componente<QPlainTextEdit>(*m, "MemoComent");
    Clic(memo);
    ASSERT_EQ(Foco(), memo);
    QApplication::clipboard()->setText(GetParam().pegado);
    const QString antes = memo->toPlainText();
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(memo->toPlainText().toStdString(), GetParam().visto.toStdString());
    // One undo takes the whole paste back, and the paste comes again the same.
    ASSERT_TRUE(Tecla(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(memo->toPlainText(), antes);
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(memo->toPlainText().toStdString(), GetParam().visto.toStdString());

    dialogos.ResponderArchivo(ruta_);
    ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos")},
                              v.Componente<QAction>("MSalvarDatos")));
    ComentarioDesdeTexto("", ComentDatos);
    ASSERT_EQ(LeerArchivoDatos(ruta_.c_str()), 1);
    EXPECT_EQ(TextoDeComentario(ComentDatos), ACp1252(memo->toPlainText())) << "the comment saved";
}

std::vector<ComentarioPegado> ComentariosPegados()
{
    const QString lineas = QStringLiteral("ab\n").repeated(400);
    return {
        {"UnaLinea", QString(MaxComentario + 10, QLatin1Char('x')), QString(MaxComentario, QLatin1Char('x'))},
        // Each line break is kept as two characters.
        {"VariasLineas", lineas, lineas.left(MaxComentario / 4 * 3 + 2)},
    };
}

INSTANTIATE_TEST_SUITE_P(Pegados, ComentarioLargo, ::testing::ValuesIn(ComentariosPegados()),
                         [](const ::testing::TestParamInfo<ComentarioPegado> &i) { return std::string(i.param.nombre); });

} // namespace
