// A random walk of a user over the whole program on a real display. The program starts on a
// synthetic school, solved by a run or with an error listed, and takes steps drawn from a seed:
// menu entries and tool-bar buttons that are enabled, keys, clicks on the cells and tabs in
// sight, splitters dragged to an end and back, Alt+Tab, a floating frame. Every dialog that comes
// is answered at random: one of its buttons, Escape or its close box. After each step: the
// keyboard is in a control the user sees, or nowhere, and never on a tool-bar or side-panel
// button; a step whose questions were all turned down changed no record; no record went and no
// field was emptied unless the user said yes, typed it in a cell in sight, or the next "Pegar" or
// "Recuperar línea" gives it back; no dialog is left open, no step runs past the bound; the
// window stays within the screen.
//
// A failure prints the seed and the steps, replays them in new runs of this program and cuts
// them down to the few that matter, which it prints as a row for the replay table below.
//
//   SELTAVIO_PASEO_SEMILLA=n   the walk of that seed alone (even seeds on the solved school,
//                              odd ones on the school with an error listed)
//   SELTAVIO_PASEO_N=n         steps per walk (40 by default)
//   SELTAVIO_PASEO_PASOS=file  the replay of a file: its first line "resuelta" or "errores",
//                              then one step a line
//   SELTAVIO_PASEO_RECORTES=n  at most n replays to cut a failure down (40; 0 cuts nothing)
//
// scripts/paseo-aleatorio runs random seeds for as long as asked.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "plataforma/almacen_tabla.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/teclasalavista.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "programa/BarraHerramientas.h"
#include "programa/PanelesPrincipal.h"
#include "programa/VentanaPrincipal.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace paseo {

using namespace usuario;

enum class Base { Resuelta, Errores };

const char *NombreBase(Base b) { return b == Base::Resuelta ? "resuelta" : "errores"; }

int EnteroDelEntorno(const char *nombre, int porDefecto)
{
    bool bien = false;
    const int v = qEnvironmentVariable(nombre).toInt(&bien);
    return bien && v >= 0 ? v : porDefecto;
}

// --- Steps as text ---------------------------------------------------------------------------
//
// A step is one line: the action, then the answers given to the dialogs it brought, in order,
// each after " | ". The action names what it acts on by its name, so that a replay, and a replay
// with steps left out, finds it again (or skips the step when it is not there):
//   menu MGenerar/MPoner/MPonerTodas      an entry chosen through the menus
//   barra SpeedButton3                    a tool-bar button clicked
//   lateral BotonPoner#0                  a button of the side panel clicked
//   tecla Ctrl+Supr                       a key where the keyboard is
//   celda DBGridAsig#0 3 5                a click on the cell of row 3, column 5 of a grid
//   punto RejillaGrupo#1 120 40           a click at that point of a drawn timetable
//   pestana PageControl#0 2               a click on the third tab of a tab bar
//   separador SplitHor#0 inicio           a splitter's first handle dragged to the start, the
//                                         end ("fin") or back to where it was ("vuelta")
// "#k" counts the widgets of that name in sight, in the order of their place on the screen.
// The answers: a button's caption, "Escape" or "cerrar" (the close box).

struct Paso {
    std::string accion;
    std::vector<std::string> respuestas;
};

std::string Texto(const Paso &p)
{
    std::string t = p.accion;
    for (const std::string &r : p.respuestas) t += " | " + r;
    return t;
}

Paso LeerPaso(const std::string &linea)
{
    Paso p;
    std::size_t desde = 0;
    for (bool primero = true;; primero = false) {
        const std::size_t hasta = linea.find(" | ", desde);
        std::string trozo = linea.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
        (primero ? p.accion : p.respuestas.emplace_back()) = trozo;
        if (hasta == std::string::npos) break;
        desde = hasta + 3;
    }
    if (p.respuestas.size() == 1 && p.respuestas[0].empty()) p.respuestas.clear();
    return p;
}

std::vector<std::string> Palabras(const std::string &s)
{
    std::istringstream e(s);
    std::vector<std::string> r;
    for (std::string w; e >> w;) r.push_back(w);
    return r;
}

bool Negativa(const std::string &r)
{
    return r == "Escape" || r == "cerrar" || r == "Cancelar" || r == "No" || r == "Salir" || r == "Cerrar";
}

// --- The keys of the catalogue ----------------------------------------------------------------

struct TeclaCatalogo {
    const char *nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
};

const TeclaCatalogo kTeclas[] = {
    {"Izquierda", Qt::Key_Left, {}},       {"Derecha", Qt::Key_Right, {}},      {"Arriba", Qt::Key_Up, {}},
    {"Abajo", Qt::Key_Down, {}},           {"Tab", Qt::Key_Tab, {}},            {"Mayus+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Intro", Qt::Key_Return, {}},         {"Espacio", Qt::Key_Space, {}},      {"Escape", Qt::Key_Escape, {}},
    {"Insert", Qt::Key_Insert, {}},        {"Supr", Qt::Key_Delete, {}},        {"Ctrl+Supr", Qt::Key_Delete, Qt::ControlModifier},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier}, {"Ctrl+R", Qt::Key_R, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier}, {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Alt+Tab", Qt::Key_Tab, Qt::AltModifier},
};

const TeclaCatalogo *BuscarTecla(const std::string &nombre)
{
    for (const TeclaCatalogo &t : kTeclas)
        if (nombre == t.nombre) return &t;
    return nullptr;
}

// Commands that put another data set in place of the one open, chosen by the user for that: the
// records of the one before go without a question when it has no changes.
bool ReemplazaLosDatos(const std::string &accion)
{
    for (const char *n : {"MNuevosDatos", "MNuevosdatos0", "SpeedButton4", "MImportarDatos", "MImportarDatos0",
                          "MAsistenteEntrarDatos1", "MAsistenteCombinarHorarios1",
                          "MAsistenteCombinarHorarios2", "MRecuperarEstadosAnteriores"})
        if (accion.find(std::string("/") + n) != std::string::npos || accion.find(std::string(" ") + n + "#") != std::string::npos)
            return true;
    return false;
}

// --- The records of the data set ----------------------------------------------------------------

// Each table's records by their place in the file, a deleted one as nullopt; each record as the
// texts of its fields.
using Registro = std::vector<std::string>;
struct Huella {
    std::map<std::string, std::vector<std::optional<Registro>>> tablas;
};

// The connections are not among them: their page's list (TablaConex) is built afresh from the
// lines each time the page shows. The connections themselves are printed from what the data set
// keeps of them.
const char *const kTablasDatos[] = {"TablaAsig", "TablaNomAsg", "TablaGrup", "TablaProf",
                                    "TablaAula", "TablaAsigProf", "TablaDepart"};

// The fields the program numbers by itself (a line's number and order, a record's ID, the numbers
// of the teacher, group and room a line names): it renumbers them as lines are sorted and the run
// prepares; they hold nothing the user typed.
bool Numeracion(const std::string &campo)
{
    for (const char *n : {"N", "N2", "ID", "PROFN", "GRUPN", "AULAN"})
        if (campo == n) return true;
    return false;
}

Huella TomarHuella()
{
    Huella h;
    if (!DataMod) return h;
    for (const char *nombre : kTablasDatos) {
        TTabla *t = DataMod->Tabla(nombre);
        if (!t || !t->Active()) continue;
        auto almacen = tablas::AlmacenVivo(t->Ruta());
        if (!almacen) continue;
        auto &filas = h.tablas[nombre];
        for (std::size_t r = 0; r < almacen->filas.size(); ++r) {
            if (almacen->Borrado(static_cast<int>(r))) {
                filas.emplace_back();
                continue;
            }
            Registro reg;
            for (int k = 0; k < static_cast<int>(almacen->est.campos.size()); ++k) {
                const std::string &campo = almacen->est.campos[static_cast<std::size_t>(k)].nombre;
                if (Numeracion(campo)) continue;
                std::string texto = tablas::SinBlancos(tablas::TextoValor(almacen->est, k, almacen->filas[r]));
                // A grid of preferences with every cell free ('.') is written as dots (a new
                // record's) or, for the cells past those in use, as nothing: the same marks.
                if ((campo == campo::CUAD1 || campo == campo::CUAD2) && texto.find_first_not_of('.') == std::string::npos)
                    texto.clear();
                // The number of pupils is read as a number and written, when the lines are
                // stored, as nothing for none: "0" typed is the same line.
                if (campo == campo::NALUM && texto == "0") texto.clear();
                reg.push_back(std::move(texto));
            }
            // The departments' page lists the teachers with none under "-", added as it shows.
            if (std::strcmp(nombre, "TablaDepart") == 0 && !reg.empty() && reg[0] == "-") continue;
            filas.emplace_back(std::move(reg));
        }
    }
    if (BloquesConex) {
        // Each connection in use by its number, its colours and its kind.
        auto &filas = h.tablas["Conexiones"];
        for (int n = 1; n < MaxConex; ++n) {
            const TBloqueConex &b = BloquesConex[n];
            if (!b.Lineas) continue;
            filas.emplace_back(Registro{std::to_string(n), std::to_string(b.COLORFONDO), std::to_string(b.ESTILOFOND),
                                        std::to_string(b.COLORFUENT), std::to_string(b.Tipo)});
        }
    }
    return h;
}

std::multiset<Registro> Vivos(const std::vector<std::optional<Registro>> &filas)
{
    std::multiset<Registro> r;
    for (const auto &f : filas)
        if (f) r.insert(*f);
    return r;
}

std::string Unir(const Registro &r)
{
    std::string t;
    for (const std::string &c : r) t += (t.empty() ? "" : "|") + c;
    return t;
}

// What went between two prints: a record that went, or a field emptied; "" when none.
std::string Perdido(const Huella &antes, const Huella &despues)
{
    for (const auto &[tabla, filas] : antes.tablas) {
        auto d = despues.tablas.find(tabla);
        if (d == despues.tablas.end()) continue;   // another data set (its own checks judge it)
        const std::multiset<Registro> vivosAntes = Vivos(filas), vivosDespues = Vivos(d->second);
        if (vivosDespues.size() < vivosAntes.size()) {
            std::vector<Registro> idos;
            std::set_difference(vivosAntes.begin(), vivosAntes.end(), vivosDespues.begin(), vivosDespues.end(),
                                std::back_inserter(idos));
            return tabla + ": " + std::to_string(vivosAntes.size() - vivosDespues.size()) + " record(s) went" +
                   (idos.empty() ? std::string() : " ([" + Unir(idos.front()) + "])");
        }
        if (d->second.size() < filas.size()) continue;   // packed: places changed, counts judged
        for (std::size_t r = 0; r < filas.size(); ++r) {
            if (!filas[r] || !d->second[r]) continue;
            const Registro &a = *filas[r], &b = *d->second[r];
            for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
                if (!a[k].empty() && b[k].empty())
                    return tabla + ": field " + std::to_string(k) + " of [" + Unir(a) + "] emptied";
        }
    }
    return {};
}

// The same records in both prints: a table stored again may hold them at other places (a line
// given back by "Recuperar línea" where a deleted one was), which changes none of them.
bool MismosRegistros(const Huella &antes, const Huella &despues)
{
    if (antes.tablas.size() != despues.tablas.size()) return false;
    for (const auto &[tabla, filas] : antes.tablas) {
        auto d = despues.tablas.find(tabla);
        if (d == despues.tablas.end() || Vivos(filas) != Vivos(d->second)) return false;
    }
    return true;
}

// The first change between two prints, as text.
std::string Diferencia(const Huella &antes, const Huella &despues)
{
    for (const auto &[tabla, filas] : despues.tablas) {
        auto a = antes.tablas.find(tabla);
        if (a == antes.tablas.end()) return tabla + " came";
        if (Vivos(a->second) == Vivos(filas)) continue;
        for (std::size_t r = 0; r < std::max(filas.size(), a->second.size()); ++r) {
            const auto *x = r < a->second.size() ? &a->second[r] : nullptr;
            const auto *y = r < filas.size() ? &filas[r] : nullptr;
            if (x && y && *x == *y) continue;
            const auto texto = [](const std::optional<Registro> *f) { return !f ? std::string("(none)") : !*f ? std::string("(deleted)") : Unir(**f); };
            return tabla + " record " + std::to_string(r) + ": [" + texto(x) + "] became [" + texto(y) + "]";
        }
    }
    return "a table went";
}

// Some table has a row being edited or inserted: leaving it posts what the user typed before.
bool EdicionPendiente()
{
    if (!DataMod) return false;
    // Any cursor: a page may edit a data table through a cursor of its own.
    for (TTabla *t : DataMod->Tablas())
        if (t->Active() && (t->State() == dsEdit || t->State() == dsInsert)) return true;
    return false;
}

// --- The walk ---------------------------------------------------------------------------------

struct Fallo {
    char regla = 0;   // 'a' to 'e', as the file's header lists the checks
    std::string porque;
};

class Paseo {
public:
    Paseo(TMainForm &v, std::mt19937_64 *azar) : v_(v), azar_(azar)
    {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Atender(); });
        reloj_.start(30);
    }

    // Takes a step: `p` when replaying (its answers given in turn), else one drawn at random.
    // The step as taken goes to `hecho` (empty action: nothing to do, skipped).
    std::optional<Fallo> Dar(const Paso *p, Paso &hecho)
    {
        hecho = Paso{};
        guion_ = p ? p->respuestas : std::vector<std::string>{};
        respuestas_ = &hecho.respuestas;
        fallo_.reset();
        const Huella antes = TomarHuella();
        // What was typed and not yet stored: a row in edit, a cell's editor, a field typed into
        // (a new record's abbreviation), the marks typed in a side form's grid (stored into the
        // record as the form is left).
        const auto *campo = qobject_cast<QLineEdit *>(Foco());
        const bool pendiente = EdicionPendiente() || EditorAbierto() || (campo && campo->isModified()) ||
                               (Foco() && v_.Partes().paneles.EnInfo(Foco()));
        const bool enTablaAntes = EnTablaDeLineas();
        QWidget *foco = Foco();
        const bool focoALaVista = foco && Alcanzable(foco) && TeclasALaVista::ALaVista(foco);
        inicio_.start();
        enPaso_ = true;
        if (p) hecho.accion = p->accion;
        // A kind drawn with nothing in sight is drawn again.
        for (int vez = 0; !p && hecho.accion.empty() && vez < 20; ++vez) hecho.accion = Sortear();
        try {
            if (!hecho.accion.empty() && !Hacer(hecho.accion)) hecho.accion = "# " + hecho.accion;
        } catch (const std::exception &e) {
            // Thrown out of the program's handler of the click or key: the program would end.
            enPaso_ = false;
            respuestas_ = nullptr;
            return Fallo{'d', std::string("the step threw: ") + e.what()};
        }
        // What the step queued has run and every dialog it brought is answered.
        const bool cerrado = EsperarQue([] { return EsperarLoEncolado() && !DialogoAbierto(); }, 2 * Espera);
        enPaso_ = false;
        respuestas_ = nullptr;
        if (fallo_) return fallo_;
        if (!cerrado) return Fallo{'d', "a dialog was left open: " + NombreDe(DialogoAbiertoW())};
        if (QApplication::activePopupWidget()) {
            // A menu left open by a button's arrow: the user closes it.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            EsperarLoEncolado();
        }
        // The window manager gives the window back its activation after the last dialog: what
        // the program queues as the window comes active (the keyboard given up by a control out
        // of sight) runs before the checks.
        EsperarQue([] { return QApplication::activeWindow() != nullptr; }, 2000);
        EsperarLoEncolado();

        if (auto f = Foco(); f && qobject_cast<QAbstractButton *>(f) && DentroDe(v_.Partes().barra.Barra(), f))
            return Fallo{'a', "the keyboard is on the tool bar's " + NombreDe(f)};
        if (auto f = Foco(); f && qobject_cast<QAbstractButton *>(f) && v_.Partes().paneles.EnInfo(f))
            return Fallo{'a', "the keyboard is on the side panel's " + NombreDe(f)};
        if (auto f = Foco(); f && !(Alcanzable(f) && TeclasALaVista::ALaVista(f)))
            return Fallo{'a', "the keyboard is in " + NombreDe(f) + ", out of sight"};

        const Huella despues = TomarHuella();
        bool afirmado = false, contestado = !hecho.respuestas.empty();
        for (const std::string &r : hecho.respuestas) afirmado = afirmado || !Negativa(r);
        // The page of lines laid out as a table stores what was done on it as it is left: a
        // deletion the user said yes to there is judged then.
        const bool dichoEnTabla = enTablaAntes && dichoEnTabla_;
        dichoEnTabla_ = EnTablaDeLineas() && (dichoEnTabla || (enTablaAntes && afirmado));
        afirmado = afirmado || dichoEnTabla;
        // A new data set chosen stays new when its parameters are turned down, and "No" to
        // saving the one before lets it go: the command was the user's choice.
        // Leaving that page stores what was typed and done on it before.
        const bool dejadaLaTabla = enTablaAntes && !EnTablaDeLineas();
        if (contestado && !afirmado && !pendiente && !dejadaLaTabla && !ReemplazaLosDatos(hecho.accion) &&
            !MismosRegistros(antes, despues))
            return Fallo{'b', "the questions were turned down, yet records changed: " + Diferencia(antes, despues)};
        const bool tecleado = hecho.accion.rfind("tecla ", 0) == 0 && focoALaVista;
        // The find dialog's "Reemplazar" sets the current row's field to the replacement (an
        // empty one too, on a row that does not match) and leaves the row in edit: the step that
        // stores it stores what the user chose.
        const bool reemplazado = std::exchange(reemplazado_, false) && pendiente;
        for (const std::string &r : hecho.respuestas)
            if (r.rfind("Reemplazar", 0) == 0) reemplazado_ = EdicionPendiente();
        if (const std::string perdido = Perdido(antes, despues);
            !perdido.empty() && !afirmado && !ReemplazaLosDatos(hecho.accion)) {
            const bool soloCampo = perdido.find("emptied") != std::string::npos;
            if (!(soloCampo && (tecleado || reemplazado))) {
                // The next "Pegar" (after a cut) or "Recuperar línea" must give it back.
                Paso devolver{PegarDe(hecho.accion).value_or("menu MEditar/MRecuperarLinea"), {}};
                Paso devuelto;
                if (auto f = Dar(&devolver, devuelto)) return f;
                extra_ = devuelto;
                // With an edit pending before the step, the line came back with what was typed
                // into it (posted as the line was left): its count is judged, else the records.
                const std::string tabla = perdido.substr(0, perdido.find(':'));
                const auto vuelto = Vivos(TomarHuella().tablas[tabla]), eran = Vivos(antes.tablas.at(tabla));
                if (pendiente ? vuelto.size() != eran.size() : vuelto != eran)
                    return Fallo{'c', perdido + ", and \"" + devolver.accion + "\" did not give it back"};
            }
        }
        if (const auto pegar = PegarDe(hecho.accion); pegar && enTablaAntes && EnTablaDeLineas() && !extra_) {
            // The page of lines laid out as a table keeps what is done on it to itself until it
            // is left: a line cut there leaves the records only then, where its "Pegar" no longer
            // reaches. Its "Pegar" is taken at once instead; a line it does not give back is
            // missed as the page is left.
            Paso devolver{*pegar, {}};
            Paso devuelto;
            if (auto f = Dar(&devolver, devuelto)) return f;
            extra_ = devuelto;
        }
        const QRect pantalla = v_.screen()->availableGeometry();
        if (!pantalla.contains(v_.frameGeometry()))
            return Fallo{'e', "the window lies at " + Rect(v_.frameGeometry()) + " on a screen of " + Rect(pantalla)};
        return std::nullopt;
    }

    // A step the checks added after the last one (the "Pegar" or "Recuperar línea" tried).
    std::optional<Paso> TomarExtra()
    {
        auto e = std::move(extra_);
        extra_.reset();
        return e;
    }

private:
    // The step that gives back what the step `accion` cut: "Pegar", or beside a side form's
    // "Cortar" its own "Pegar"; none when `accion` cuts nothing.
    static std::optional<std::string> PegarDe(const std::string &accion)
    {
        if (accion.rfind("lateral BCortar#", 0) == 0) return "lateral BPegar#" + accion.substr(std::strlen("lateral BCortar#"));
        if (accion == "tecla Ctrl+X" || accion.find("Cort") != std::string::npos) return std::string("menu MEditar/MPegar");
        return std::nullopt;
    }
    // The data frame in sight shows its lines as a table of teachers by groups.
    static bool EnTablaDeLineas()
    {
        TMarcoDatos *m = MarcoDatosActual();
        return m && m->Pagina() == PaginaDatos::PGA && Alcanzable(m->PaginaDe(PaginaDatos::PGA));
    }
    static std::string Rect(QRect r)
    {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
               std::to_string(r.y());
    }
    static std::string NombreDe(const QWidget *w)
    {
        if (!w) return "(none)";
        return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
    }
    static bool EditorAbierto()
    {
        QWidget *f = Foco();
        for (QWidget *w = f ? f->parentWidget() : nullptr; w; w = w->parentWidget())
            if (qobject_cast<QAbstractItemView *>(w)) return true;
        return false;
    }

    // The windows the user works in: the main window and the floating frames, in sight.
    std::vector<QWidget *> Ventanas() const
    {
        std::vector<QWidget *> r{&v_};
        for (const auto &m : ListaMarcoSoluc)
            if (m && m->isWindow() && Expuesta(m)) r.push_back(m.data());
        return r;
    }
    // The dialog in front (modal or not), if any: a window in sight that is neither the main
    // window nor a floating frame (a wizard the program shows beside the window too).
    static QWidget *DialogoAbiertoW()
    {
        if (QWidget *m = QApplication::activeModalWidget(); m && m->isVisible()) return m;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || qobject_cast<TMainForm *>(w) || qobject_cast<TMarcoSolucBase *>(w)) continue;
            const Qt::WindowType tipo = w->windowType();
            if (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool || tipo == Qt::Sheet) return w;
        }
        return nullptr;
    }
    static bool DialogoAbierto() { return DialogoAbiertoW() != nullptr; }

    // Widgets of type T in sight in the windows the user works in, named "name#k" (k counting
    // those of the name in the order of their place on the screen).
    template <class T> std::vector<std::pair<std::string, T *>> EnVista(const std::function<bool(T *)> &vale) const
    {
        std::vector<T *> todos;
        for (QWidget *v : Ventanas())
            for (T *w : v->findChildren<T *>())
                if (!w->objectName().isEmpty() && Alcanzable(w) && vale(w)) todos.push_back(w);
        std::stable_sort(todos.begin(), todos.end(), [](T *a, T *b) {
            const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
            return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
        });
        std::map<QString, int> cuenta;
        std::vector<std::pair<std::string, T *>> r;
        for (T *w : todos)
            r.emplace_back(w->objectName().toStdString() + "#" + std::to_string(cuenta[w->objectName()]++), w);
        return r;
    }
    template <class T> T *Buscar(const std::string &nombre, const std::function<bool(T *)> &vale = [](T *) { return true; }) const
    {
        for (auto &[n, w] : EnVista<T>(vale))
            if (n == nombre) return w;
        return nullptr;
    }

    // The entries of the menu bar in use that can be chosen, as "MMenu/MSub/MEntry".
    std::vector<std::string> Entradas() const
    {
        std::vector<std::string> r;
        QMenuBar *barra = v_.Partes().menus.Actual();
        if (!barra || !barra->isVisible()) return r;
        std::function<void(QMenu *, const std::string &, int)> recorrer = [&](QMenu *m, const std::string &camino, int nivel) {
            for (QAction *a : m->actions()) {
                if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || (a->objectName().isEmpty() && !a->menu())) continue;
                if (a->menu()) {
                    if (nivel < 2 && !a->menu()->objectName().isEmpty())
                        recorrer(a->menu(), camino + "/" + a->menu()->objectName().toStdString(), nivel + 1);
                    continue;
                }
                const QString n = a->objectName();
                if (n.startsWith(QStringLiteral("MSalir")) || n.startsWith(QStringLiteral("MHist"))) continue;
                r.push_back(camino + "/" + n.toStdString());
            }
        };
        for (QAction *a : barra->actions())
            if (a->menu() && a->isVisible() && a->isEnabled() && !a->menu()->objectName().isEmpty())
                recorrer(a->menu(), a->menu()->objectName().toStdString(), 1);
        return r;
    }

    template <class C> const auto &Uno(const C &c) { return c[std::uniform_int_distribution<std::size_t>(0, std::size(c) - 1)(*azar_)]; }
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(*azar_); }

    // A step drawn from the catalogue, named as a replay finds it; "" when the kind drawn has
    // nothing in sight.
    std::string Sortear()
    {
        const int tipo = Entre(0, 99);
        if (tipo < 14) {
            const auto e = Entradas();
            return e.empty() ? std::string() : "menu " + Uno(e);
        }
        if (tipo < 16) {
            const auto e = Entradas();
            for (const std::string &n : e)
                if (n.find("MMarcoSoluciones") != std::string::npos) return "menu " + n;
            return {};
        }
        if (tipo < 24) {
            const auto b = EnVista<QToolButton>([this](QToolButton *b) { return b->isEnabled() && DentroDe(v_.Partes().barra.Barra(), b); });
            return b.empty() ? std::string() : "barra " + Uno(b).first;
        }
        if (tipo < 28) {
            const auto b = EnVista<QAbstractButton>([this](QAbstractButton *b) { return b->isEnabled() && v_.Partes().paneles.EnInfo(b); });
            return b.empty() ? std::string() : "lateral " + Uno(b).first;
        }
        if (tipo < 58) {
            const int k = Entre(0, 2);
            if (k == 0) return "tecla " + std::string(1, static_cast<char>('0' + Entre(0, 9)));
            if (k == 1) return "tecla " + std::string(1, static_cast<char>('A' + Entre(0, 25)));
            return "tecla " + std::string(Uno(kTeclas).nombre);
        }
        if (tipo < 78) {
            const auto vistas = EnVista<QAbstractScrollArea>([](QAbstractScrollArea *a) {
                return (qobject_cast<QAbstractItemView *>(a) || qobject_cast<RejillaDibujo *>(a)) && Alcanzable(a->viewport());
            });
            if (vistas.empty()) return {};
            const auto &[nombre, area] = Uno(vistas);
            const QRect r = area->viewport()->visibleRegion().boundingRect();
            if (r.isEmpty()) return {};
            const QPoint p(Entre(r.left(), r.right()), Entre(r.top(), r.bottom()));
            if (auto *iv = qobject_cast<QAbstractItemView *>(area)) {
                const QModelIndex i = iv->indexAt(p);
                if (!i.isValid()) return {};
                return "celda " + nombre + " " + std::to_string(i.row()) + " " + std::to_string(i.column());
            }
            return "punto " + nombre + " " + std::to_string(p.x()) + " " + std::to_string(p.y());
        }
        if (tipo < 86) {
            const auto barras = EnVista<QTabBar>([](QTabBar *b) { return b->count() > 1 && b->isEnabled(); });
            if (barras.empty()) return {};
            const auto &[nombre, b] = Uno(barras);
            const int i = Entre(0, b->count() - 1);
            return b->isTabVisible(i) && b->isTabEnabled(i) ? "pestana " + nombre + " " + std::to_string(i) : std::string();
        }
        if (tipo < 97) {
            const auto s = EnVista<QSplitter>([](QSplitter *s) { return s->count() > 1; });
            if (s.empty()) return {};
            const char *fin[] = {"inicio", "fin", "vuelta"};
            return "separador " + Uno(s).first + " " + fin[Entre(0, 2)];
        }
        return "tecla Alt+Tab";
    }

    // Does the step; false when what it names is not there (the step is skipped).
    bool Hacer(const std::string &accion)
    {
        const std::vector<std::string> w = Palabras(accion);
        if (w.size() < 2) return false;
        if (w[0] == "menu") {
            std::vector<QMenu *> menus;
            std::istringstream e(w[1]);
            std::vector<std::string> partes;
            for (std::string n; std::getline(e, n, '/');) partes.push_back(n);
            if (partes.size() < 2 || partes.size() > 3) return false;
            for (std::size_t i = 0; i + 1 < partes.size(); ++i) menus.push_back(v_.Componente<QMenu>(QString::fromStdString(partes[i])));
            QAction *a = v_.Componente<QAction>(QString::fromStdString(partes.back()));
            QMenuBar *barra = v_.Partes().menus.Actual();
            if (!a || !barra || !a->isEnabled() || std::count(menus.begin(), menus.end(), nullptr)) return false;
            // The window the user works in is the one he chooses from: a click on its bar.
            return menus.size() == 1 ? static_cast<bool>(ElegirEnMenus(barra, {menus[0]}, a))
                                     : static_cast<bool>(ElegirEnMenus(barra, {menus[0], menus[1]}, a));
        }
        if (w[0] == "barra" || w[0] == "lateral") {
            auto *b = Buscar<QAbstractButton>(w[1], [](QAbstractButton *b) { return b->isEnabled(); });
            if (!b) return false;
            return static_cast<bool>(Pulsar(b));
        }
        if (w[0] == "tecla") {
            if (w[1].size() == 1) return static_cast<bool>(Teclear(QString::fromStdString(w[1])));
            const TeclaCatalogo *t = BuscarTecla(w[1]);
            return t && static_cast<bool>(usuario::Tecla(t->tecla, t->mod));
        }
        if ((w[0] == "celda" || w[0] == "punto") && w.size() == 4) {
            auto *a = Buscar<QAbstractScrollArea>(w[1]);
            if (!a || !Alcanzable(a->viewport())) return false;
            QPoint p(std::atoi(w[2].c_str()), std::atoi(w[3].c_str()));
            if (w[0] == "celda") {
                auto *iv = qobject_cast<QAbstractItemView *>(a);
                if (!iv || !iv->model()) return false;
                const QModelIndex i = iv->model()->index(p.x(), p.y(), iv->rootIndex());
                if (!i.isValid()) return false;
                p = iv->visualRect(i).center();
            }
            if (!a->viewport()->visibleRegion().contains(p)) return false;
            return static_cast<bool>(Pulsar(a->viewport(), p));
        }
        if (w[0] == "pestana" && w.size() == 3) {
            auto *b = Buscar<QTabBar>(w[1]);
            const int i = std::atoi(w[2].c_str());
            if (!b || i >= b->count() || !b->isTabVisible(i) || !b->isTabEnabled(i)) return false;
            return static_cast<bool>(Pulsar(b, b->tabRect(i).center()));
        }
        if (w[0] == "separador" && w.size() == 3) {
            auto *s = Buscar<QSplitter>(w[1]);
            if (!s || s->count() < 2) return false;
            const QPoint desde = s->handle(1)->geometry().center();
            const bool hor = s->orientation() == Qt::Horizontal;
            QPoint hasta = desde;
            if (w[2] == "inicio") {
                if (!sitios_.count(w[1])) sitios_[w[1]] = desde;
                (hor ? hasta.rx() : hasta.ry()) = 0;
            } else if (w[2] == "fin") {
                if (!sitios_.count(w[1])) sitios_[w[1]] = desde;
                (hor ? hasta.rx() : hasta.ry()) = hor ? s->width() - 1 : s->height() - 1;
            } else {
                auto i = sitios_.find(w[1]);
                if (i == sitios_.end()) return false;
                hasta = i->second;
                sitios_.erase(i);
            }
            if (!TomaEntrada(s)) return false;
            Arrastrar(s, desde, hasta);
            return true;
        }
        return false;
    }

    // Answers the dialog in front: the next answer of the replay, else one drawn at random
    // among its buttons, Escape and its close box.
    void Atender()
    {
        if (!enPaso_) return;
        if (inicio_.elapsed() > 3 * Espera) {
            if (!fallo_) fallo_ = Fallo{'d', "the step ran past " + std::to_string(3 * Espera / 1000) + " s"};
            if (QWidget *m = DialogoAbiertoW()) m->close();
            return;
        }
        QWidget *m = DialogoAbiertoW();
        // A dialog being answered (the click on its button brought another, answered meanwhile)
        // is not answered twice at once.
        if (!m || !Expuesta(m) || std::count(atendiendo_.begin(), atendiendo_.end(), m)) return;
        EnEvento("answering a dialog", [&] {
            if (respuestas_ && respuestas_->size() > 40) {
                if (!fallo_) fallo_ = Fallo{'d', "forty answers and the dialogs keep coming"};
                m->close();
                return;
            }
            std::vector<std::string> botones;
            std::map<std::string, QAbstractButton *> porTexto;
            for (QAbstractButton *b : m->findChildren<QAbstractButton *>())
                if (qobject_cast<QPushButton *>(b) && Alcanzable(b) && b->isEnabled() && !SinAcelerador(b->text()).isEmpty()) {
                    const std::string t = SinAcelerador(b->text()).toStdString();
                    if (porTexto.emplace(t, b).second) botones.push_back(t);
                }
            std::string r;
            if (azar_ && guion_.empty()) {
                const int i = Entre(0, static_cast<int>(botones.size()) + 1);
                r = i < static_cast<int>(botones.size()) ? botones[static_cast<std::size_t>(i)]
                                                          : (i == static_cast<int>(botones.size()) ? "Escape" : "cerrar");
            } else if (!guion_.empty()) {
                r = guion_.front();
                guion_.erase(guion_.begin());
            } else {
                r = porTexto.count("Cancelar") ? "Cancelar" : "Escape";
            }
            if (respuestas_) respuestas_->push_back(r);
            std::printf("    answer to %s: %s\n", m->objectName().toStdString().c_str(), r.c_str());
            std::fflush(stdout);
            // The answer is given from a timer of its own: a dialog it brings in turn runs its
            // loop there, and this timer, free again, answers that one too.
            QPointer<QWidget> dialogo(m);
            QPointer<QAbstractButton> boton(porTexto.count(r) ? porTexto[r] : nullptr);
            atendiendo_.push_back(m);
            QTimer::singleShot(0, &reloj_, [this, dialogo, boton, r, m] {
                EnEvento("answering a dialog", [&] {
                    if (!dialogo) return;
                    if (boton) {
                        Clic(boton);
                    } else if (r == "cerrar") {
                        dialogo->close();
                    } else {
                        QWidget *f = dialogo->focusWidget() ? dialogo->focusWidget() : dialogo.data();
                        QTest::keyClick(f, Qt::Key_Escape);
                    }
                });
                atendiendo_.erase(std::find(atendiendo_.begin(), atendiendo_.end(), m));
            });
        });
    }

    TMainForm &v_;
    std::mt19937_64 *azar_;
    QTimer reloj_;
    QElapsedTimer inicio_;
    bool enPaso_ = false;
    std::vector<QWidget *> atendiendo_;
    std::vector<std::string> guion_;
    std::vector<std::string> *respuestas_ = nullptr;
    std::optional<Fallo> fallo_;
    std::optional<Paso> extra_;
    bool dichoEnTabla_ = false;   // a question answered yes on the lines' table page, not yet left
    bool reemplazado_ = false;    // a row left in edit by the find dialog's "Reemplazar", not yet stored
    std::map<std::string, QPoint> sitios_;
};

// --- The fixture -------------------------------------------------------------------------------

struct Recorrido {
    std::vector<Paso> pasos;      // as taken, up to the failing one
    std::optional<Fallo> fallo;
};

class PaseoEnPantalla : public ProgramaEnPantalla {
protected:
    // The synthetic school opened from the menus, then solved by a run, or with a line's hours
    // typed off its sessions and left, which lists the error.
    void Preparar(Base base)
    {
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        ASSERT_TRUE(AbrirDatos(ruta));
        if (base == Base::Resuelta) {
            mensajes.Responder(IDYES);
            GenerarHastaElFin(ventana->Componente<QAction>("MPonerTodas"));
            ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget() && MarcoSoluc; }));
        } else {
            TMarcoDatos *m = MarcoDatosActual();
            ASSERT_NE(m, nullptr);
            ClicPestana(m->PaginaDe(PaginaDatos::Asig));
            auto *g = Componente<RejillaDatos>(*m, "DBGridAsig");
            ASSERT_TRUE(EsperarQue([g] { return Expuesta(g) && g->model()->rowCount() > 1; }));
            // The first line's split typed as one session of another length than its hours.
            const QString horas = TextoCelda(g, 0, Columna(g, campo::NHORAS)).trimmed();
            ClicCelda(g, 0, Columna(g, campo::SESI));
            ASSERT_TRUE(Teclear(horas == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1")));
            ASSERT_TRUE(usuario::Tecla(Qt::Key_Down));
            // A run asked for: its checks refuse it and list the error.
            QTimer reloj;
            QObject::connect(&reloj, &QTimer::timeout, [] {
                auto *f = qobject_cast<TFormGenerar *>(QApplication::activeModalWidget());
                if (!f || !Expuesta(f)) return;
                if (auto *b = Componente<QPushButton>(*f, "BGenerar"); b->isVisible() && b->isEnabled()) Clic(b);
            });
            reloj.start(30);
            mensajes.Responder(IDYES);
            ASSERT_TRUE(ElegirEnMenus(ventana->Partes().menus.Actual(),
                                      {ventana->Componente<QMenu>("MGenerar"), ventana->Componente<QMenu>("MPoner")},
                                      ventana->Componente<QAction>("MPonerTodas")));
            ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget(); }));
            reloj.stop();
            auto *errores = Componente<RejillaDatos>(*m, "gridErrores");
            ASSERT_TRUE(EsperarQue([errores] { return Alcanzable(errores) && errores->model()->rowCount() > 0; }))
                << "the error list did not open";
        }
        Asentar();
        enPantalla_ = std::make_unique<MensajesEnPantalla>(ventana.get());
    }

    // The walk: `pasos` in turn when given, else `n` steps drawn from `semilla`.
    Recorrido Andar(Base base, std::optional<std::uint64_t> semilla, const std::vector<Paso> &pasos, int n)
    {
        Recorrido r;
        Preparar(base);
        if (::testing::Test::HasFatalFailure()) return r;
        std::mt19937_64 azar(semilla.value_or(0));
        Paseo paseo(*ventana, semilla ? &azar : nullptr);
        const int total = semilla ? n : static_cast<int>(pasos.size());
        for (int i = 0; i < total; ++i) {
            Paso hecho;
            std::optional<Fallo> f = paseo.Dar(semilla ? nullptr : &pasos[static_cast<std::size_t>(i)], hecho);
            if (!hecho.accion.empty() && hecho.accion[0] != '#') r.pasos.push_back(hecho);
            std::printf("  step %d: %s\n", i + 1, hecho.accion.empty() ? "(nothing in sight)" : Texto(hecho).c_str());
            std::fflush(stdout);
            if (auto e = paseo.TomarExtra()) {
                r.pasos.push_back(*e);
                std::printf("  checked by: %s\n", Texto(*e).c_str());
            }
            if (f) {
                r.fallo = f;
                break;
            }
        }
        std::fflush(stdout);
        return r;
    }

    // Whether a new run of this program replaying `pasos` fails by the same rule.
    bool FallaIgual(Base base, const std::vector<Paso> &pasos, char regla)
    {
        const QString archivo = QString::fromStdString(carpeta / ("recorte" + std::to_string(++recortes_) + ".txt"));
        {
            std::ofstream f(archivo.toStdString());
            f << NombreBase(base) << "\n";
            for (const Paso &p : pasos) f << Texto(p) << "\n";
        }
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("SELTAVIO_PASEO_PASOS"), archivo);
        entorno.insert(QStringLiteral("SELTAVIO_PASEO_RECORTES"), QStringLiteral("0"));
        hijo.setProcessEnvironment(entorno);
        hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Repeticiones/PaseoRepetido.*")});
        if (!hijo.waitForFinished(600000)) {
            hijo.kill();
            hijo.waitForFinished();
            return false;
        }
        const QByteArray salida = hijo.readAllStandardOutput();
        return salida.contains(QByteArray("walk failed by rule (") + regla + ")");
    }

    // Cuts the failing steps down (delta debugging over complements and chunks) to those that
    // still fail by the same rule, with at most `maximo` replays.
    std::vector<Paso> Recortar(Base base, std::vector<Paso> pasos, char regla, int maximo)
    {
        int replays = 0;
        std::size_t n = 2;
        while (pasos.size() >= 2 && replays < maximo) {
            const std::size_t trozo = (pasos.size() + n - 1) / n;
            bool menos = false;
            for (std::size_t k = 0; k < n && replays < maximo; ++k) {
                std::vector<Paso> resto;
                for (std::size_t i = 0; i < pasos.size(); ++i)
                    if (i / trozo != k) resto.push_back(pasos[i]);
                if (resto.empty() || resto.size() == pasos.size()) continue;
                ++replays;
                if (FallaIgual(base, resto, regla)) {
                    pasos = resto;
                    n = std::max<std::size_t>(n - 1, 2);
                    menos = true;
                    break;
                }
            }
            if (menos) continue;
            if (n >= pasos.size()) break;
            n = std::min(n * 2, pasos.size());
        }
        return pasos;
    }

    // The walk's failure reported: the seed, the steps, and the replay cut down.
    void Informar(Base base, std::optional<std::uint64_t> semilla, const Recorrido &r)
    {
        if (!r.fallo) return;
        std::ostringstream t;
        t << "walk failed by rule (" << r.fallo->regla << "): " << r.fallo->porque << "\n";
        if (semilla) t << "seed " << *semilla << " (SELTAVIO_PASEO_SEMILLA=" << *semilla << ")\n";
        t << "on the school " << NombreBase(base) << ", steps:\n";
        for (const Paso &p : r.pasos) t << "  " << Texto(p) << "\n";
        std::printf("%s", t.str().c_str());
        std::fflush(stdout);
        const int maximo = EnteroDelEntorno("SELTAVIO_PASEO_RECORTES", 40);
        if (maximo > 0 && r.pasos.size() > 1) {
            // The program's own windows go, so that the replays have the screen to themselves.
            for (QWidget *w : QApplication::topLevelWidgets()) w->hide();
            const std::vector<Paso> corto = Recortar(base, r.pasos, r.fallo->regla, maximo);
            t << "cut down to " << corto.size() << " step(s); as a row of the replay table:\n  {\"Nombre\", Base::"
              << (base == Base::Resuelta ? "Resuelta" : "Errores") << ", {";
            for (std::size_t i = 0; i < corto.size(); ++i) t << (i ? ", " : "") << "\"" << Texto(corto[i]) << "\"";
            t << "}},\n";
        }
        ADD_FAILURE() << t.str();
    }

    void TearDown() override
    {
        enPantalla_.reset();
        ProgramaEnPantalla::TearDown();
    }

private:
    std::unique_ptr<MensajesEnPantalla> enPantalla_;
    int recortes_ = 0;
};

// --- Seeds ------------------------------------------------------------------------------------

std::vector<std::uint64_t> Semillas()
{
    if (const int s = EnteroDelEntorno("SELTAVIO_PASEO_SEMILLA", -1); s >= 0) return {static_cast<std::uint64_t>(s)};
    if (!qEnvironmentVariableIsEmpty("SELTAVIO_PASEO_PASOS")) return {};
    return {102, 112, 114, 225};
}

class PaseoSemilla : public PaseoEnPantalla, public ::testing::WithParamInterface<std::uint64_t> {};

} // namespace paseo

using paseo::PaseoSemilla;
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PaseoSemilla);

TEST_P(PaseoSemilla, NingunaReglaSeRompe)
{
    using namespace paseo;
    const std::uint64_t semilla = GetParam();
    const Base base = semilla % 2 == 0 ? Base::Resuelta : Base::Errores;
    const Recorrido r = Andar(base, semilla, {}, EnteroDelEntorno("SELTAVIO_PASEO_N", 40));
    Informar(base, semilla, r);
}

INSTANTIATE_TEST_SUITE_P(Semillas, PaseoSemilla, ::testing::ValuesIn(paseo::Semillas()),
                         [](const ::testing::TestParamInfo<std::uint64_t> &i) { return "S" + std::to_string(i.param); });

namespace paseo {

// The walks found before, as fixed steps: each a fault mended, which must not come back.
struct Repeticion {
    const char *nombre;
    Base base;
    std::vector<const char *> pasos;
};

void PrintTo(const Repeticion &r, std::ostream *os) { *os << r.nombre; }

std::vector<Repeticion> Repeticiones()
{
    if (const QString archivo = qEnvironmentVariable("SELTAVIO_PASEO_PASOS"); !archivo.isEmpty()) {
        // The steps of a file, kept alive for the run's length.
        static std::vector<std::string> lineas;
        std::ifstream f(archivo.toStdString());
        std::string base;
        std::getline(f, base);
        for (std::string l; std::getline(f, l);)
            if (!l.empty()) lineas.push_back(l);
        Repeticion r{"Archivo", base == "errores" ? Base::Errores : Base::Resuelta, {}};
        for (const std::string &l : lineas) r.pasos.push_back(l.c_str());
        return {r};
    }
    return {
        // The pane holding the keyboard dragged shut: the keyboard leaves it at once.
        {"LateralCierraLosDatos", Base::Resuelta, {"separador SplitVert#0 inicio"}},
        {"ListaDeErroresCierraLasLineas", Base::Errores, {"separador SplitErrores#0 inicio"}},
        // Shift+Tab from nowhere goes to a control in sight, not to the closed pane's timetable.
        {"MayusTabConLosPanelesCerrados", Base::Resuelta, {"separador SplitVert#0 inicio", "tecla Mayus+Tab"}},
        // The data frame brought in front closes the solution's pane, where the keyboard was.
        {"MarcoDeDatosTrasElHorario", Base::Resuelta, {"punto DrawGridProf#0 729 293", "menu MDatos/MMarcoDatos"}},
        // With the pane of the data frame's lines shut, the keyboard comes back to no control in
        // it: as the window comes active again after a dialog, after a side-panel command, when a
        // tab shows its page's grid there, when a command gives the frame the keyboard.
        {"AyudaCerradaConLasLineasCerradas", Base::Resuelta,
         {"pestana qt_tabwidget_tabbar#0 10", "separador SplitHor#0 inicio", "menu MAyuda/MContenidos | Escape"}},
        {"ColorDelLateralConLosDatosCerrados", Base::Resuelta,
         {"tecla Ctrl+S | Sí", "separador SplitHor#0 inicio", "punto DrawGridProf#0 19 559", "lateral BColorAsig#0 | cerrar"}},
        {"PestanaConLasLineasCerradas", Base::Resuelta,
         {"barra SBLayout3#0", "separador SplitErrores#0 inicio", "pestana qt_tabwidget_tabbar#0 0", "separador SplitVert#0 inicio",
          "menu MSoluciones/MExportar | cerrar", "pestana qt_tabwidget_tabbar#0 6"}},
        {"BuscarConLosDatosCerrados", Base::Errores,
         {"menu MSoluciones/MMarcoSoluciones", "separador SplitVert#0 inicio", "punto DrawGridProf#0 329 182", "menu MEditar/MBuscar"}},
        // A key typed into a grid whose current cell the window's new layout left below its
        // view: the cell comes into view with its editor.
        {"TecleadaEnLaCeldaFueraDeLaVista", Base::Errores,
         {"menu MArchivos/MAsistentes2/MAsistenteEntrarDatos2 | Ayuda | cerrar | Cerrar", "celda DBGridNomAsg#0 12 4",
          "menu MSoluciones/MMarcoSoluciones", "tecla 1", "barra SBLayout1#0", "tecla 3"}},
        // The wizard passes over the departments' page, which lists the teachers with no
        // department under "-" as it shows.
        {"AsistenteTrasImportarCancelado", Base::Errores,
         {"menu MDatos/MParametrosGenerales | OK", "menu MArchivos/MImportarDatos | cerrar",
          "menu MArchivos/MAsistentes2/MAsistenteEntrarDatos2 | Cerrar"}},
        // A run's checks store the lines while the subjects' page shows: its side form's colour
        // is the subject's still, not asked of the lines.
        {"ColorDeAsignaturaTrasGenerar", Base::Resuelta,
         {"separador SplitVert#0 inicio", "menu MAyuda/MAcercaDe | OK", "menu MGenerar/MMover/MMoverEditada | Salir",
          "lateral BColorAsig#0"}},
        // A line deleted and given back by "Recuperar línea", then a run turned down: the run's
        // checks store the lines again in another order of places.
        {"LineaRecuperadaYGenerarCancelado", Base::Errores,
         {"menu MEditar/MSuprimirLinea", "menu MGenerar/MPoner/MPonerTodas | Escape"}},
        // Marks typed into the side form's grid of preferences, stored as a dialog takes the
        // keyboard from the form, the dialog turned down.
        {"PreferenciaTecleadaAntesDeUnDialogo", Base::Errores,
         {"pestana qt_tabwidget_tabbar#0 3", "celda gridPref#0 2 2", "tecla Z", "menu MUtilidades/MCambioTextosImpHorarios | cerrar"}},
        // Ctrl+V in the data's comments with nothing copied: the program goes on.
        {"PegarEnElComentarioSinNadaCopiado", Base::Resuelta, {"pestana qt_tabwidget_tabbar#0 10", "tecla Ctrl+V"}},
        // The first room's abbreviation typed in a new data set, stored as a dialog comes.
        {"AbreviaturaTecleadaAntesDeUnDialogo", Base::Errores,
         {"barra SpeedButton5#0 | Sí | No", "barra SpeedButton4#0 | Escape | Escape", "pestana qt_tabwidget_tabbar#0 3",
          "tecla E", "menu MArchivos/MAbrirDatos | Escape"}},
        // A run turned down after a replace emptied a line's group: the run's checks renumber the
        // resources the lines name, which the user never typed.
        {"RecursosRenumeradosAlGenerar", Base::Errores,
         {"tecla Alt+Tab", "barra SpeedButtonBusca#0 | Reemplazar todo | Reemplazar | Reemplazar todo | cerrar",
          "celda gridErrores#0 6 0", "menu MDatos/MParametrosGenerales | cerrar", "menu MGenerar/MPoner/MPonerNoColocadas | cerrar"}},
        // The preferences of a line cut by the side form's "Cortar": its "Pegar" gives them back.
        {"PreferenciasCortadasEnElLateral", Base::Errores, {"celda DBGridAsig#0 18 5", "lateral BCortar#0"}},
        // The data-entry wizard opened and closed: it passes over the pages, whose lists are
        // built as each shows, and changes no record.
        {"AsistenteDeDatosCerrado", Base::Resuelta, {"menu MArchivos/MAsistentes2/MAsistenteEntrarDatos2 | cerrar"}},
        {"AsistenteDeDatosCerradoConErrores", Base::Errores, {"menu MArchivos/MAsistentes2/MAsistenteEntrarDatos2 | Cerrar"}},
        // A replace that empties a subject's abbreviation: as the find dialog closes, the window
        // shows the data frame with the error over the solution's pane, where the keyboard was;
        // the keyboard is given up as the window comes active again.
        {"BuscarCerradoConLaSolucionCerrada", Base::Resuelta,
         {"punto DrawGridProf#0 831 252", "separador SplitErrores#0 fin",
          "barra SpeedButtonBusca#0 | Reemplazar todo | Reemplazar | Buscar | Escape | Buscar | Aceptar | Reemplazar | Reemplazar todo | Escape"}},
        // A line cut on the page that lays the lines out as a table, which keeps it until the
        // page is left: its "Pegar" there gives it back.
        {"LineaCortadaEnLaTablaDeLineas", Base::Resuelta,
         {"pestana qt_tabwidget_tabbar#0 4", "pestana qt_tabwidget_tabbar#1 0", "menu MDatos/MMarcoDatos",
          "menu MAyuda/MAcercaDe | cerrar", "tecla Derecha", "barra SpeedButtonCorta#0", "pestana qt_tabwidget_tabbar#0 9"}},
        // A line deleted there with a yes to the question: it leaves the records as the page is left.
        {"LineaBorradaEnLaTablaDeLineas", Base::Resuelta,
         {"pestana qt_tabwidget_tabbar#0 4", "pestana qt_tabwidget_tabbar#1 0", "menu MDatos/MMarcoDatos",
          "menu MAyuda/MAcercaDe | cerrar", "tecla Derecha", "menu MEditar/MBorrar | Aceptar", "pestana qt_tabwidget_tabbar#0 9"}},
        // The side form's "Cortar" on a new group, whose grid of preferences came with every cell
        // free: stored, the cells past those in use are written as nothing.
        {"PreferenciasLibresCortadas", Base::Errores,
         {"barra SpeedButton4#0 | No | cerrar | Aceptar", "pestana qt_tabwidget_tabbar#0 2", "tecla 1",
          "separador SplitVert#0 inicio", "lateral BCortar#0"}},
        // "Reemplazar" with both boxes empty empties the current field (the whole field is
        // replaced, on a row that does not match too); the row is stored by the next step.
        {"ReemplazoVacioGuardadoAlInsertar", Base::Errores,
         {"barra SpeedButtonBusca#0 | Reemplazar | cerrar", "menu MEditar/MInsertar"}},
        {"ReemplazoVacioTrasSuprimir", Base::Errores,
         {"menu MEditar/MSuprimirLinea", "barra SpeedButtonBusca#0 | Reemplazar | cerrar", "menu MEditar/MRecuperarLinea"}},
        // "0" typed as a line's number of pupils, the line deleted (and given back by the
        // checks), then "Poner todas" turned down: the lines stored for the run write none as
        // nothing.
        {"AlumnosCeroYGenerarCancelado", Base::Errores,
         {"celda DBGridAsig#0 24 7", "tecla 0", "menu MEditar/MSuprimirLinea", "menu MGenerar/MPoner/MPonerTodas | Escape"}},
    };
}

class PaseoRepetido : public PaseoEnPantalla, public ::testing::WithParamInterface<Repeticion> {};

} // namespace paseo

using paseo::PaseoRepetido;

TEST_P(PaseoRepetido, NingunaReglaSeRompe)
{
    using namespace paseo;
    const Repeticion &c = GetParam();
    std::vector<Paso> pasos;
    for (const char *p : c.pasos) pasos.push_back(LeerPaso(p));
    const Recorrido r = Andar(c.base, std::nullopt, pasos, 0);
    Informar(c.base, std::nullopt, r);
}

INSTANTIATE_TEST_SUITE_P(Repeticiones, PaseoRepetido, ::testing::ValuesIn(paseo::Repeticiones()),
                         [](const ::testing::TestParamInfo<paseo::Repeticion> &i) { return std::string(i.param.nombre); });
