// Every command key of the main window's menus and of the data frame pressed on a real display
// while a value is being typed, in each kind of editor a user types into: a cell of a grid opened
// by a double click or by typing, a lookup cell, a record's field, a record's spin box and the
// comment memo. A key of no meaning for text runs its command when the menu offers it (the find
// dialog comes up, the page changes) and nothing when not; the keys of the lines (Insert, Ctrl+S,
// Ctrl+R) make or take a line only from a grid's cell, never from a record's field or the memo,
// offered or not. The keys of the text (Ctrl+X, Ctrl+C,
// Ctrl+V, Ctrl+Supr) act on the text, on the part the user selected, and run no command, offered
// or not: no line comes or goes. Either way what the editor held is in it afterwards, and the
// line or record left, saved and opened again, holds it. No key wipes a value.
//
// The templates window, a dialog with grids, has keys of its own over its grids (Insert, Ctrl+S):
// they run there with a cell being typed, and the keys that no command of the window owns and
// that delete text on X11 (Ctrl+U, Ctrl+K, Ctrl+D) leave the cell's text as it was.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "bench/escuela_sintetica.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/paginasdatos.h"
#include "intercambio/gui/Planti.h"
#include "intercambio/plantillas.h"
#include "motor/modelo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/campos.h"
#include "programa/FormBuscar.h"
#include "programa/Main.h"
#include "programa/MenusPrincipal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

// Where the value is typed, and how the editor is opened.
enum class Editor {
    Celda,          // "Nombres de asig", Abrev of line 2: a click, a double click opens it
    CeldaTecleada,  // the same cell, opened by typing a new abbreviation over it
    Busqueda,       // "Asignaturas", Asig. of line 2: a click, F2, another subject typed
    Campo,          // "Profes.", the field "Nombre" retyped
    Numero,         // "Profes.", the spin box of the most hours a day retyped
    Memo,           // "Comentarios", text added to the comment
};

// What a key of the text does to it.
enum class EnTexto {
    No,            // nothing: the key is the command's
    Corta,         // the selected part goes
    Copia,         // the selected part is copied, the text stays
    Pega,          // what was copied replaces the selection
    BorraPalabra,  // the word's end after the cursor goes
};

// A key of the program: the menu item that shows it (none: the data frame's page change).
struct TeclaMenu {
    const char *nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    const char *accion;
    EnTexto texto = EnTexto::No;
};

constexpr TeclaMenu Teclas[] = {
    {"CtrlU", Qt::Key_U, Qt::ControlModifier, "MBuscar"},
    {"CtrlF", Qt::Key_F, Qt::ControlModifier, "MFiltro"},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, "MSuprimirLinea"},
    {"CtrlR", Qt::Key_R, Qt::ControlModifier, "MRecuperarLinea"},
    {"CtrlX", Qt::Key_X, Qt::ControlModifier, "MCortar", EnTexto::Corta},
    {"CtrlC", Qt::Key_C, Qt::ControlModifier, "MCopiar", EnTexto::Copia},
    {"CtrlV", Qt::Key_V, Qt::ControlModifier, "MPegar", EnTexto::Pega},
    {"CtrlSupr", Qt::Key_Delete, Qt::ControlModifier, "MBorrar", EnTexto::BorraPalabra},
    {"Insert", Qt::Key_Insert, Qt::NoModifier, "MInsertar"},
    {"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, nullptr},
    {"CtrlMayusTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, nullptr},
};

struct CasoOrden {
    Editor editor;
    const TeclaMenu *tecla;
};

const char *NombreEditor(Editor e)
{
    switch (e) {
    case Editor::Celda: return "Celda";
    case Editor::CeldaTecleada: return "CeldaTecleada";
    case Editor::Busqueda: return "Busqueda";
    case Editor::Campo: return "Campo";
    case Editor::Numero: return "Numero";
    case Editor::Memo: return "Memo";
    }
    return "";
}

std::string NombreCasoOrden(const ::testing::TestParamInfo<CasoOrden> &i)
{
    return std::string(NombreEditor(i.param.editor)) + "_" + i.param.tecla->nombre;
}

void PrintTo(const CasoOrden &c, std::ostream *os) { *os << NombreEditor(c.editor) << " + " << c.tecla->nombre; }

// Every question asked while it lives is declined (No, Cancelar): the user keeps what he has.
class Declinar : public Instalada<ProveedorMensajes> {
public:
    int Mostrar(std::string_view, std::string_view, unsigned flags) override
    {
        const unsigned botones = flags & 0x0F;
        return botones == MB_YESNO || botones == MB_YESNOCANCEL ? IDNO : IDCANCEL;
    }
};

// How many lines of the data set are of the subject `abrev`.
int LineasDeAsig(const std::string &abrev)
{
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].ID != NINGUNO && abrev == LineasAsig[i].ASIG;
    return n;
}

const TNomAsig *NombreDe(const std::string &abrev)
{
    for (int i = 0; i < NumNomAsig; ++i)
        if (NomAsigs[i].ID != NINGUNO && abrev == NomAsigs[i].ABREV) return &NomAsigs[i];
    return nullptr;
}

const TRecurso *ProfeDe(const std::string &abrev)
{
    for (int i = 0; i < NumProfes; ++i)
        if (Profes[i].ID != NINGUNO && abrev == Profes[i].ABREV) return &Profes[i];
    return nullptr;
}

// The subject lines the data set holds.
int LineasVivas()
{
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].ID != NINGUNO;
    return n;
}

// A school of size S opened, with its data frame; the user's ways into its editors.
class EscuelaEnEditores : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        v_ = &ArrancarPrograma();
        v_->resize(1400, 850);
        v_->move(0, 0);
        ASSERT_TRUE(Mostrar(v_));
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta_, 2026, sintetica::Tamano::S));
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v_->Partes().menus.Actual(), {v_->Componente<QMenu>("MArchivos0")},
                                  v_->Componente<QAction>("MAbrirDatos0")));
        ASSERT_EQ(RutaDatos, ruta_);
        ASSERT_TRUE(Asentada(v_));
        m_ = MarcoDatosActual();
        ASSERT_NE(m_, nullptr);
    }

    void Pestana(PaginaDatos p)
    {
        QTabWidget *paginas = Componente<QTabWidget>(*m_, "PageControl");
        QTabBar *barra = paginas->tabBar();
        Clic(barra, barra->tabRect(paginas->indexOf(m_->PaginaDe(p))).center());
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_EQ(m_->Pagina(), p);
    }

    RejillaDatos *Rejilla(const char *nombre) { return Componente<RejillaDatos>(*m_, nombre); }
    static int Col(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }

    // What the user reads in a cell: its open editor's text, else the cell's.
    static QString Visto(RejillaDatos *r, int fila, int columna)
    {
        QWidget *ed = r->currentIndex() == r->model()->index(fila, columna) ? r->EditorAbierto() : nullptr;
        if (auto *l = qobject_cast<QLineEdit *>(ed)) return l->text().trimmed();
        if (auto *c = qobject_cast<QComboBox *>(ed)) return c->currentText().trimmed();
        return TextoCelda(r, fila, columna).trimmed();
    }

    // "Archivos", "Salvar datos", then "Archivos", "Abrir datos" of the same file.
    void GuardarYAbrir()
    {
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v_->Partes().menus.Actual(), {v_->Componente<QMenu>("MArchivos")},
                                  v_->Componente<QAction>("MSalvarDatos")));
        dialogos.ResponderArchivo(ruta_);
        ASSERT_TRUE(ElegirEnMenus(v_->Partes().menus.Actual(), {v_->Componente<QMenu>("MArchivos")},
                                  v_->Componente<QAction>("MAbrirDatos")));
        ASSERT_EQ(RutaDatos, ruta_);
        ASSERT_TRUE(Asentada(v_));
    }

    // The key pressed where the keyboard is. Questions are declined and a dialog that comes up
    // is cancelled; what the command did shows in the result.
    struct Efecto {
        bool ofrecida = false;   // the menu offered the command when the key was pressed
        int veces = 0;           // times the command ran
        bool buscar = false;     // the find dialog came up
        bool dialogo = false;    // another dialog came up (and was cancelled)
        PaginaDatos pagina{};    // the page shown after the key
    };
    Efecto Pulsar(const TeclaMenu &t)
    {
        Efecto e;
        QAction *a = t.accion ? v_->Componente<QAction>(t.accion) : nullptr;
        if (a) {
            EXPECT_EQ(a->shortcut(), QKeySequence(t.tecla | t.mod)) << "the menu shows another key";
        }
        e.ofrecida = a && a->isEnabled();
        std::unique_ptr<QSignalSpy> corrida = a ? std::make_unique<QSignalSpy>(a, &QAction::triggered) : nullptr;
        Declinar declinar;
        AlAbrirse cancelar([&](QWidget *w) {
            e.dialogo = true;
            if (QAbstractButton *b = Boton(w, QStringLiteral("Cancelar"))) Clic(b);
            else if (auto *d = qobject_cast<QDialog *>(w)) d->reject();
        });
        EXPECT_TRUE(Tecla(t.tecla, t.mod));
        EXPECT_TRUE(EsperarLoEncolado());
        if (corrida) e.veces = static_cast<int>(corrida->count());
        // A find dialog the key opened is on screen once the window manager has shown it.
        const auto buscarALaVista = [this] {
            auto *b = ventana->findChild<TFormBuscar *>();
            return b && Expuesta(b);
        };
        if (e.veces > 0 && std::string(t.accion) == "MBuscar") EsperarQue(buscarALaVista);
        auto *buscar = ventana->findChild<TFormBuscar *>();
        e.buscar = buscarALaVista();
        if (e.buscar) buscar->close();   // as its title bar's button closes it
        e.pagina = m_->Pagina();
        return e;
    }

    // A key of the text in the box that has the keyboard, which shows `visto()`, with the grid
    // `g` it edits a cell of, if any. The last characters are selected by Shift+Left (the cursor
    // put before them by Left for Ctrl+Supr) and the key pressed: the box shows the text cut,
    // copied or its word's end deleted. Then the text is made whole by the keys of the text
    // (Ctrl+V the part cut or copied, Ctrl+Z the deletion): what was cut or copied is what comes
    // back. No command ran, offered or not, and the grid has its lines.
    void PulsarEnTexto(const TeclaMenu &t, const std::function<QString()> &visto, RejillaDatos *g)
    {
        const QString valor = visto();
        const int n = std::min<int>(2, static_cast<int>(valor.size()));
        ASSERT_GT(n, 0);
        const QString resto = valor.left(valor.size() - n), cola = valor.right(n);
        QAction *a = v_->Componente<QAction>(t.accion);
        EXPECT_EQ(a->shortcut(), QKeySequence(t.tecla | t.mod)) << "the menu shows another key";
        const bool ofrecida = a->isEnabled();
        QSignalSpy corrida(a, &QAction::triggered);
        const int filas = g ? g->model()->rowCount() : 0;
        Declinar declinar;
        ASSERT_TRUE(Tecla(Qt::Key_End));
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(Tecla(Qt::Key_Left, t.texto == EnTexto::BorraPalabra ? Qt::NoModifier : Qt::ShiftModifier));
        switch (t.texto) {
        case EnTexto::Corta:
            ASSERT_TRUE(Tecla(t.tecla, t.mod));
            EXPECT_EQ(visto().toStdString(), resto.toStdString()) << "Ctrl+X did not cut the part selected";
            ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
            break;
        case EnTexto::Copia:
            ASSERT_TRUE(Tecla(t.tecla, t.mod));
            EXPECT_EQ(visto().toStdString(), valor.toStdString()) << "Ctrl+C changed the text";
            ASSERT_TRUE(Tecla(Qt::Key_Delete));
            EXPECT_EQ(visto().toStdString(), resto.toStdString());
            ASSERT_TRUE(Tecla(Qt::Key_V, Qt::ControlModifier));
            break;
        case EnTexto::Pega:
            QGuiApplication::clipboard()->setText(cola);   // copied in another program
            ASSERT_TRUE(Tecla(Qt::Key_Delete));
            EXPECT_EQ(visto().toStdString(), resto.toStdString());
            ASSERT_TRUE(Tecla(t.tecla, t.mod));
            break;
        case EnTexto::BorraPalabra:
            ASSERT_TRUE(Tecla(t.tecla, t.mod));
            EXPECT_EQ(visto().toStdString(), resto.toStdString()) << "Ctrl+Supr did not delete the word's end";
            ASSERT_TRUE(Tecla(Qt::Key_Z, Qt::ControlModifier));
            break;
        case EnTexto::No: break;
        }
        // A command the key might run runs on the key itself; the text comes back by the time
        // the box has handled the last key.
        EsperarQue([&] { return visto() == valor; });
        EXPECT_EQ(visto().toStdString(), valor.toStdString()) << "the text is not whole again";
        EXPECT_EQ(corrida.count(), 0) << t.accion << (ofrecida ? " offered" : " not offered") << " ran";
        if (g) {
            EXPECT_EQ(g->model()->rowCount(), filas) << "a line came or went";
        }
    }

    // The key where the keyboard is, as the row says: the text's, or a command's.
    void PulsarTecla(const TeclaMenu &t, PaginaDatos pagina, const std::function<QString()> &visto, RejillaDatos *g)
    {
        if (t.texto != EnTexto::No) return PulsarEnTexto(t, visto, g);
        ComprobarOrden(t, Pulsar(t), pagina, g != nullptr);
    }

    // The command ran when the menu offered it, and only then; a command on a grid's lines
    // ("Insertar línea", "Suprimir línea", "Recuperar línea") runs by its key only from a grid's
    // cell, never from a record's field or the memo.
    static void ComprobarOrden(const TeclaMenu &t, const Efecto &e, PaginaDatos pagina, bool enRejilla)
    {
        if (!t.accion) {
            EXPECT_NE(e.pagina, pagina) << t.nombre << " did not change the page";
            return;
        }
        const std::string orden = t.accion;
        const bool deLineas = orden == "MInsertar" || orden == "MSuprimirLinea" || orden == "MRecuperarLinea";
        const bool corre = e.ofrecida && (enRejilla || !deLineas);
        EXPECT_EQ(e.veces, corre ? 1 : 0) << t.accion << (e.ofrecida ? " offered" : " not offered");
        const std::string accion = t.accion;
        if (accion == "MBuscar") {
            EXPECT_EQ(e.buscar, e.ofrecida) << "the find dialog";
        }
        if (accion == "MFiltro" && pagina == PaginaDatos::Asig) {
            EXPECT_EQ(e.dialogo, e.ofrecida) << "the filter dialog";
        }
    }

    // Back on `pagina` after a page key, by the key that goes the other way.
    void Volver(const TeclaMenu &t, PaginaDatos pagina)
    {
        if (t.accion || m_->Pagina() == pagina) return;
        const bool atras = t.tecla == Qt::Key_Tab;
        ASSERT_TRUE(Tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab,
                          atras ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier));
        ASSERT_EQ(m_->Pagina(), pagina);
    }

    // After the key: a line the command put in the deposit comes back by Ctrl+R; the empty line
    // Insert put in goes again by Ctrl+S. The grid has its `filas` lines again.
    void RecuperarSiQuitada(RejillaDatos *g, int filas)
    {
        if (g->model()->rowCount() != filas) {
            ASSERT_TRUE(Tecla(g->model()->rowCount() < filas ? Qt::Key_R : Qt::Key_S, Qt::ControlModifier));
        }
        ASSERT_EQ(g->model()->rowCount(), filas);
    }
    // The number of lines of the grid's `columna` that show `valor`.
    static int FilasCon(RejillaDatos *g, int columna, const std::string &valor)
    {
        int n = 0;
        for (int f = 0; f < g->model()->rowCount(); ++f) n += ACp1252(Visto(g, f, columna)) == valor;
        return n;
    }
    // Down from the line of the current cell, its editor open or not.
    static void Bajar(RejillaDatos *g)
    {
        if (!g->EditorAbierto()) ClicCelda(g, g->currentIndex().row(), g->currentIndex().column());
        ASSERT_TRUE(Tecla(Qt::Key_Down));
    }

    // "Nombres de asig", Abrev of line 2: opened by a double click and left as it was, or typed
    // over with a new abbreviation.
    void Celda(const CasoOrden &c)
    {
        const TeclaMenu &t = *c.tecla;
        ASSERT_NO_FATAL_FAILURE(Pestana(PaginaDatos::NomAsg));
        RejillaDatos *g = Rejilla("DBGridNomAsg");
        const int abrev = Col(g, campo::ABREV);
        const std::string antes = ACp1252(TextoCelda(g, 1, abrev).trimmed());
        const std::string valor = c.editor == Editor::Celda ? antes : "QZ9";
        ClicCelda(g, 1, abrev);
        ASSERT_EQ(g->currentIndex(), g->model()->index(1, abrev));
        if (c.editor == Editor::Celda) {
            // A click on the current cell of the names grid chooses its line; a double click opens it.
            DobleClicCelda(g, 1, abrev);
            ASSERT_TRUE(EsperarQue([g] { return g->EditorAbierto() != nullptr; })) << "the double click opened no editor";
        } else {
            ASSERT_TRUE(Teclear(QString::fromLatin1(valor.c_str())));
        }
        const int filas = g->model()->rowCount();
        ASSERT_NO_FATAL_FAILURE(PulsarTecla(t, PaginaDatos::NomAsg, [g, abrev] { return Visto(g, 1, abrev); }, g));
        ASSERT_NO_FATAL_FAILURE(Volver(t, PaginaDatos::NomAsg));
        ASSERT_NO_FATAL_FAILURE(RecuperarSiQuitada(g, filas));
        EXPECT_EQ(FilasCon(g, abrev, valor), 1) << "the grid does not show " << valor;
        ASSERT_NO_FATAL_FAILURE(Bajar(g));
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir());
        EXPECT_NE(NombreDe(valor), nullptr) << "the saved names hold no " << valor;
        EXPECT_EQ(NombreDe(""), nullptr) << "a name was stored with no abbreviation";
    }

    // "Asignaturas", Asig. of line 2: F2 opens its lookup, another subject is typed.
    void Busqueda(const CasoOrden &c)
    {
        const TeclaMenu &t = *c.tecla;
        ASSERT_NO_FATAL_FAILURE(Pestana(PaginaDatos::Asig));
        RejillaDatos *g = Rejilla("DBGridAsig");
        const int asig = Col(g, campo::ASIG);
        const std::string antes = ACp1252(TextoCelda(g, 1, asig).trimmed());
        std::string otro;
        for (int i = 0; i < NumNomAsig && otro.empty(); ++i)
            if (NomAsigs[i].ID != NINGUNO && antes != NomAsigs[i].ABREV && LineasDeAsig(NomAsigs[i].ABREV) > 0) otro = NomAsigs[i].ABREV;
        ASSERT_FALSE(otro.empty());
        const int lineasAntes = LineasDeAsig(antes), lineasOtro = LineasDeAsig(otro), filasOtro = FilasCon(g, asig, otro);
        ClicCelda(g, 1, asig);
        ASSERT_TRUE(Tecla(Qt::Key_F2));
        ASSERT_TRUE(Teclear(QString::fromLatin1(otro.c_str())));
        const int filas = g->model()->rowCount();
        ASSERT_NO_FATAL_FAILURE(PulsarTecla(t, PaginaDatos::Asig, [g, asig] { return Visto(g, 1, asig); }, g));
        ASSERT_NO_FATAL_FAILURE(Volver(t, PaginaDatos::Asig));
        ASSERT_NO_FATAL_FAILURE(RecuperarSiQuitada(g, filas));
        EXPECT_EQ(FilasCon(g, asig, otro), filasOtro + 1) << "the grid does not show " << otro << " typed";
        ASSERT_NO_FATAL_FAILURE(Bajar(g));
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir());
        EXPECT_EQ(LineasDeAsig(otro), lineasOtro + 1) << otro;
        EXPECT_EQ(LineasDeAsig(antes), lineasAntes - 1) << antes;
        EXPECT_EQ(LineasDeAsig(""), 0) << "a line was stored with no subject";
    }

    // "Profes.", the field "Nombre" or the spin box of the most hours a day, retyped (Ctrl+A,
    // then the text); the record left by the navigator's next button.
    void Ficha(const CasoOrden &c)
    {
        const TeclaMenu &t = *c.tecla;
        ASSERT_NO_FATAL_FAILURE(Pestana(PaginaDatos::Profes));
        const std::string abrev = ACp1252(Componente<QLineEdit>(*m_, "wwDBEditAbrevProf")->text().trimmed());
        const bool numero = c.editor == Editor::Numero;
        QWidget *e = Componente<QWidget>(*m_, numero ? "wwDBEditMaxHorasProf" : "wwDBEditNombreProf");
        const QString valor = numero ? QStringLiteral("4") : QStringLiteral("Nombre Tecleado");
        const auto visto = [&] {
            if (auto *n = qobject_cast<QSpinBox *>(e)) return n->cleanText();
            return static_cast<QLineEdit *>(e)->text();
        };
        Clic(e);
        ASSERT_TRUE(EsperarQue([e] { return e->hasFocus(); }));
        ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Teclear(valor));
        ASSERT_NO_FATAL_FAILURE(PulsarTecla(t, PaginaDatos::Profes, visto, nullptr));
        ASSERT_NO_FATAL_FAILURE(Volver(t, PaginaDatos::Profes));
        EXPECT_EQ(visto().toStdString(), valor.toStdString());
        Clic(Componente<NavegadorDatos>(*m_, "wwDBNavigator1")->BotonDe(NavegadorDatos::Siguiente));
        EXPECT_TRUE(EsperarLoEncolado());
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir());
        const TRecurso *p = ProfeDe(abrev);
        ASSERT_NE(p, nullptr) << "no teacher " << abrev;
        if (numero) {
            EXPECT_EQ(int(p->MAXHDIA), 4);
        } else {
            EXPECT_EQ(std::string(p->NOMBRE), "Nombre Tecleado");
        }
    }

    // "Comentarios": text typed at the end of the comment; the page left by another tab.
    void Memo(const CasoOrden &c)
    {
        const TeclaMenu &t = *c.tecla;
        ASSERT_NO_FATAL_FAILURE(Pestana(PaginaDatos::Coment));
        auto *memo = Componente<QPlainTextEdit>(*m_, "MemoComent");
        Clic(memo->viewport(), QPoint(memo->viewport()->width() - 5, memo->viewport()->height() - 5));
        ASSERT_TRUE(EsperarQue([memo] { return memo->hasFocus(); }));
        ASSERT_TRUE(Teclear(QStringLiteral(" tecleado")));
        const QString valor = memo->toPlainText();
        ASSERT_TRUE(valor.endsWith(QStringLiteral(" tecleado")));
        ASSERT_NO_FATAL_FAILURE(PulsarTecla(t, PaginaDatos::Coment, [memo] { return memo->toPlainText(); }, nullptr));
        ASSERT_NO_FATAL_FAILURE(Volver(t, PaginaDatos::Coment));
        EXPECT_EQ(memo->toPlainText().toStdString(), valor.toStdString());
        ASSERT_NO_FATAL_FAILURE(Pestana(PaginaDatos::NomAsg));
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir());
        EXPECT_EQ(TextoDeComentario(ComentDatos), ACp1252(valor));
    }

    TMainForm *v_ = nullptr;
    TMarcoDatos *m_ = nullptr;
    std::string ruta_ = carpeta / "teclas.dat";
};

class TeclasDeOrdenEnEditores : public EscuelaEnEditores, public ::testing::WithParamInterface<CasoOrden> {};

// The editor opened as the case says and its value typed, the key, the line or record left (a
// grid's line by Down, a record by the navigator's next button, the memo by another page's tab):
// the editor still shows what it held (a line the key put in the deposit comes back by Ctrl+R),
// and the data set saved and opened again holds it.
TEST_P(TeclasDeOrdenEnEditores, ElValorAbiertoSigueYSeGuarda)
{
    const CasoOrden &c = GetParam();
    switch (c.editor) {
    case Editor::Celda:
    case Editor::CeldaTecleada: return Celda(c);
    case Editor::Busqueda: return Busqueda(c);
    case Editor::Campo:
    case Editor::Numero: return Ficha(c);
    case Editor::Memo: return Memo(c);
    }
}

std::vector<CasoOrden> CasosOrden()
{
    std::vector<CasoOrden> r;
    for (Editor e : {Editor::Celda, Editor::CeldaTecleada, Editor::Busqueda, Editor::Campo, Editor::Numero, Editor::Memo})
        for (const TeclaMenu &t : Teclas) r.push_back({e, &t});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasDeOrdenEnEditores, ::testing::ValuesIn(CasosOrden()), NombreCasoOrden);

// A text box of a page, reached with lines chosen on the page: their commands are offered.
struct CajaTexto {
    const char *nombre;
    PaginaDatos pagina;
    const char *rejilla;   // the grid whose lines are chosen by Ctrl+click; none: the cross table
    const char *caja;
    const char *valor;     // typed into the box
};

constexpr CajaTexto CajasTexto[] = {
    {"FiltroAsig", PaginaDatos::Asig, "DBGridAsig", "CBAsigFiltro", "MAT"},
    {"CruceNAlum", PaginaDatos::PGA, nullptr, "EdNAlum", "25"},
    {"CruceEdificio", PaginaDatos::PGA, nullptr, "EdEdificio", "B"},
    {"GruposDescripcion", PaginaDatos::Grupos, "DBGridAsigGrup", "wwDBEditDescripGrup", "Grupo Tecleado"},
};

void PrintTo(const CajaTexto &c, std::ostream *os) { *os << c.nombre; }

class TeclasDeTextoEnCajas : public EscuelaEnEditores, public ::testing::WithParamInterface<CajaTexto> {
protected:
    // The cross table is a page of the frame when the school's option shows it: set, saved
    // and opened again.
    void SetUp() override
    {
        EscuelaEnEditores::SetUp();
        if (HasFatalFailure() || GetParam().pagina != PaginaDatos::PGA) return;
        UsarVistaPrGrAs = 1;
        ASSERT_NO_FATAL_FAILURE(GuardarYAbrir());
        m_ = MarcoDatosActual();
        ASSERT_NE(m_, nullptr);
    }
    void TearDown() override
    {
        EscuelaEnEditores::TearDown();
        UsarVistaPrGrAs = false;
    }
};

// Two lines chosen (on the cross table: a cell with a line), Ctrl+C where they are copies them;
// then, in the box, each key of the text acts on the part of the text selected and no command
// runs: the data set has its lines, the grid its rows.
TEST_P(TeclasDeTextoEnCajas, CortanCopianYPeganElTextoYNingunaLinea)
{
    const CajaTexto &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Pestana(c.pagina));
    RejillaDatos *g = c.rejilla ? Rejilla(c.rejilla) : nullptr;
    QAction *copiar = v_->Componente<QAction>("MCopiar");
    if (g) {
        const int col = Col(g, campo::N);
        ClicCelda(g, 0, col);
        ClicCelda(g, 1, col, Qt::ControlModifier);
        ClicCelda(g, 2, col, Qt::ControlModifier);
    } else {
        auto *cruce = Componente<QAbstractItemView>(*m_, "OvcTablePGA");
        QModelIndex llena;
        for (int f = 1; f < cruce->model()->rowCount() && !llena.isValid(); ++f)
            for (int k = 1; k < cruce->model()->columnCount() && !llena.isValid(); ++k)
                if (!TextoCelda(cruce, f, k).trimmed().isEmpty()) llena = cruce->model()->index(f, k);
        ASSERT_TRUE(llena.isValid()) << "no cell of the cross table shows a line";
        ClicCelda(cruce, llena.row(), llena.column());
    }
    if (copiar->isEnabled()) {
        // Where the lines are, the key is the command's.
        QSignalSpy copiada(copiar, &QAction::triggered);
        ASSERT_TRUE(Tecla(Qt::Key_C, Qt::ControlModifier));
        EXPECT_EQ(copiada.count(), 1) << "Ctrl+C on the lines did not copy them";
    }
    const int lineas = LineasVivas();
    QWidget *caja = Componente<QWidget>(*m_, c.caja);
    Clic(caja);
    ASSERT_TRUE(EsperarQue([caja] { return caja->hasFocus() || caja->isAncestorOf(QApplication::focusWidget()); }));
    ASSERT_TRUE(Tecla(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Teclear(QString::fromLatin1(c.valor)));
    const auto visto = [caja] {
        if (auto *l = qobject_cast<QLineEdit *>(caja)) return l->text();
        return static_cast<QComboBox *>(caja)->currentText();
    };
    ASSERT_EQ(visto().toStdString(), c.valor);
    for (const TeclaMenu &t : Teclas)
        if (t.texto != EnTexto::No) {
            SCOPED_TRACE(t.nombre);
            ASSERT_NO_FATAL_FAILURE(PulsarEnTexto(t, visto, g));
        }
    EXPECT_EQ(LineasVivas(), lineas) << "a key in the box took or made a line";
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasDeTextoEnCajas, ::testing::ValuesIn(CajasTexto),
                         [](const ::testing::TestParamInfo<CajaTexto> &i) { return std::string(i.param.nombre); });

// --- The templates window -----------------------------------------------------------------------

enum class EfectoPl { Inserta, Suprime, Ninguno };

// A key over the name being typed; `alPrincipio`: pressed with the cursor moved to the start by
// Home (the keys that delete from the cursor on).
struct TeclaPl {
    const char *nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    EfectoPl efecto;
    bool alPrincipio = false;
};

constexpr TeclaPl TeclasPl[] = {
    {"Insert", Qt::Key_Insert, Qt::NoModifier, EfectoPl::Inserta},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, EfectoPl::Suprime},
    {"CtrlU", Qt::Key_U, Qt::ControlModifier, EfectoPl::Ninguno},
    {"CtrlK", Qt::Key_K, Qt::ControlModifier, EfectoPl::Ninguno, true},
    {"CtrlD", Qt::Key_D, Qt::ControlModifier, EfectoPl::Ninguno, true},
};

void PrintTo(const TeclaPl &t, std::ostream *os) { *os << t.nombre; }

class TeclasEnPlantillas : public ProgramaPrueba, public ::testing::WithParamInterface<TeclaPl> {
protected:
    void TearDown() override
    {
        planti_.reset();
        std::memset(PlantillaActual, 0, sizeof PlantillaActual);
        ProgramaPrueba::TearDown();
    }

    // The names of the template "ESO": LEN, MAT and ING.
    static void Plantilla()
    {
        ASSERT_EQ(CrearPlantilla("ESO"), 1);
        TTabla t;
        t.SetDatabaseName(CarpetaPlantilla("ESO"));
        t.SetTableName("NomAsgpl.dbf");
        t.Open();
        int n = 0;
        for (const char *a : {"LEN", "MAT", "ING"}) {
            t.Append();
            t.FieldByName(campo::N)->SetAsInteger(++n);
            t.FieldByName(campo::ABREV)->SetAsString(a);
            t.FieldByName(campo::NOMBRE)->SetAsString(a);
            t.FieldByName(campo::POND)->SetAsInteger(3);
            t.Post();
        }
        std::strcpy(PlantillaActual, "ESO");
    }

    // NomAsgpl.dbf as written: the name of each abbreviation.
    static std::map<std::string, std::string> Guardados()
    {
        TTabla t;
        t.SetDatabaseName(CarpetaPlantilla("ESO"));
        t.SetTableName("NomAsgpl.dbf");
        t.Open();
        std::map<std::string, std::string> r;
        for (t.First(); !t.Eof(); t.Next())
            r[t.FieldByName(campo::ABREV)->AsString()] = t.FieldByName(campo::NOMBRE)->AsString();
        return r;
    }

    std::unique_ptr<TMarcoPlanti> planti_;
};

// The name of line 2 typed over, the key, Down: Insert gave a new line after writing the name,
// Ctrl+S took the line away, the keys no command owns left the name; the window closed by
// "Salir" wrote so.
TEST_P(TeclasEnPlantillas, LaTeclaDeLaVentanaCorreYNingunaBorraLoTecleado)
{
    const TeclaPl &t = GetParam();
    TMainForm &v = ArrancarPrograma();
    ASSERT_TRUE(Mostrar(&v));
    ASSERT_NO_FATAL_FAILURE(Plantilla());
    planti_ = std::make_unique<TMarcoPlanti>(&v);
    ASSERT_TRUE(Mostrar(planti_.get(), {1000, 600}));
    auto *g = Componente<RejillaDatos>(*planti_, "DBGridNomAsgPl");
    const int nombre = g->Tabla()->FieldByName(campo::NOMBRE)->Index();
    ClicCelda(g, 1, nombre);
    ASSERT_TRUE(Teclear(QStringLiteral("Fisica")));
    ASSERT_NE(g->EditorAbierto(), nullptr);
    const int filas = g->model()->rowCount();
    if (t.alPrincipio) {
        ASSERT_TRUE(Tecla(Qt::Key_Home));
    }
    ASSERT_TRUE(Tecla(t.tecla, t.mod));
    EXPECT_TRUE(EsperarLoEncolado());
    const int esperadas = filas + (t.efecto == EfectoPl::Inserta) - (t.efecto == EfectoPl::Suprime);
    EXPECT_EQ(g->model()->rowCount(), esperadas);
    if (t.efecto == EfectoPl::Ninguno) {
        auto *l = qobject_cast<QLineEdit *>(g->EditorAbierto());
        EXPECT_EQ((l ? l->text() : TextoCelda(g, 1, nombre)).toStdString(), "Fisica");
        ASSERT_TRUE(Tecla(Qt::Key_Down));
    }
    Clic(Componente<QPushButton>(*planti_, "BSalir"));
    EXPECT_TRUE(EsperarLoEncolado());
    const auto guardados = Guardados();
    if (t.efecto == EfectoPl::Suprime) {
        EXPECT_EQ(guardados.count("MAT"), 0u);
    } else {
        EXPECT_EQ(guardados.count("MAT") ? guardados.at("MAT") : "(none)", "Fisica");
    }
    EXPECT_EQ(guardados.at("LEN"), "LEN");
    EXPECT_EQ(guardados.at("ING"), "ING");
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasEnPlantillas, ::testing::ValuesIn(TeclasPl),
                         [](const ::testing::TestParamInfo<TeclaPl> &i) { return std::string(i.param.nombre); });

} // namespace
