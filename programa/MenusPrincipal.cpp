// The main window's two menu bars, built from one table of items: an item both bars hold is one
// row with its two names, its caption, hint, short cut and command written once.
#include "programa/MenusPrincipal.h"

#include "plataforma/gui/teclasorden.h"
#include "plataforma/gui/textoqt.h"
#include "programa/OrdenesVentana.h"
#include "principal/historia.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// An item's place in one bar: its member (named as the member, which is also its objectName, so
// that TraducirForm finds it) or, for a separator, only whether the bar has it.
struct Miembro {
    // Member name as written in the table row; the loop turns it into the created object's
    // objectName.
    const char *nombre = nullptr;
    // Pointer to the TMenusPrincipal member that receives the created QAction; it is set only for
    // Elemento rows.
    QAction *TMenusPrincipal::*accion = nullptr;
    // Pointer to the TMenusPrincipal member that receives the created QMenu; it is set only for
    // Submenu rows.
    QMenu *TMenusPrincipal::*menu = nullptr;
    // False means the row is skipped for this bar, so a row can exist in only one of the two bars.
    bool hay = false;
};
// Builds an item entry whose action is stored through `accion` once the loop creates it.
constexpr Miembro Accion(const char *nombre, QAction *TMenusPrincipal::*accion)
{
    return {nombre, accion, nullptr, true};
}
// Builds a submenu entry whose menu is stored through `menu` once the loop creates it.
constexpr Miembro Menu(const char *nombre, QMenu *TMenusPrincipal::*menu)
{
    return {nombre, nullptr, menu, true};
}
// Present but nameless, for Separador and FinSubmenu rows, which create no member.
constexpr Miembro Hay{nullptr, nullptr, nullptr, true};
// Absent: `hay` is false, so the row does nothing in that bar.
constexpr Miembro NoHay{};

enum class Clase { Elemento, Submenu, FinSubmenu, Separador };

// One row per item, in the order the bars show them. A submenu row opens a submenu that the next
// FinSubmenu row of the same bars closes.
struct FilaMenu {
    // Selects which case of the build loop's switch handles the row.
    Clase clase;
    Miembro inicio, datos;                      // the item in MenuInicio and in MenuDatos
    // Each caption passes through DeCp1252 before reaching Qt.
    const char *titulo = nullptr;               // cp1252
    // The hint goes to PonerPista for items and for a submenu's own action.
    const char *pista = nullptr;
    // A key sequence in Qt's text form such as "Ctrl+X"; null means no shortcut.
    const char *atajo = nullptr;
    // The command connected to the item's triggered signal in both bars unless ordenInicio
    // overrides it for MenuInicio.
    void (OrdenesVentana::*orden)() = nullptr;
    const char *tituloInicio = nullptr;         // MenuInicio's caption where it differs
    // For example, "Entrada de datos" runs MAsistenteEntrarDatos1Click from MenuInicio and
    // MAsistenteEntrarDatos2Click from MenuDatos.
    void (OrdenesVentana::*ordenInicio)() = nullptr; // MenuInicio's command where it differs
};

using T = OrdenesVentana;
// One-letter aliases keep each table row short enough to read as a line.
constexpr Clase E = Clase::Elemento, S = Clase::Submenu, F = Clase::FinSubmenu,
                Sep = Clase::Separador;

QMenuBar *NuevaBarra(QWidget *padre, const char *nombre)
{
    auto *barra = new QMenuBar(padre);
    barra->setObjectName(QString::fromLatin1(nombre));
    // Qt is told not to use the platform's global menu bar, so both bars stay inside BarraMenus,
    // where Poner can show or hide them.
    barra->setNativeMenuBar(false);
    return barra;
}

} // namespace

TMenusPrincipal::TMenusPrincipal(OrdenesVentana &ventana)
{
    // Both bars go into one plain widget because a QMainWindow takes a single menu widget, not two
    // bars.
    BarraMenus = new QWidget(&ventana);
    MenuInicio = NuevaBarra(BarraMenus, "MenuInicio");
    MenuDatos = NuevaBarra(BarraMenus, "MenuDatos");
    auto *lm = new QVBoxLayout(BarraMenus);
    // With no margins or spacing, the visible bar looks like an ordinary menu bar.
    lm->setContentsMargins(0, 0, 0, 0);
    lm->setSpacing(0);
    lm->addWidget(MenuInicio);
    lm->addWidget(MenuDatos);
    // Construir runs after both bars exist because its stacks of open menus start from MenuInicio
    // and MenuDatos.
    Construir(ventana);
    ventana.setMenuWidget(BarraMenus);
    // The window starts with only MenuInicio showing.
    Poner(MenuInicio);
}

void TMenusPrincipal::Construir(OrdenesVentana &ventana)
{
#define ACCION(m) Accion(#m, &TMenusPrincipal::m)
#define MENU(m) Menu(#m, &TMenusPrincipal::m)
    // Static, so the table is built once and outlives every call.
    static const FilaMenu FilasMenu[] = {
        {S, MENU(MArchivos0), MENU(MArchivos), "&Archivos"},
        {E, ACCION(MNuevosdatos0), ACCION(MNuevosDatos), "&Nuevos datos",
         "Habilita espacio para un nuevo horario.", nullptr, &T::FileNew},
        {E, ACCION(MAbrirDatos0), ACCION(MAbrirDatos), "&Abrir datos...",
         "Carga un archivo de datos existente.", nullptr, &T::FileOpen},
        {S, MENU(MHistoria0), MENU(MHistoria), "Historia"},
        {F, Hay, Hay},
        {E, NoHay, ACCION(MSalvarDatos), "&Salvar datos", "Salva datos actuales.", nullptr,
         &T::MSalvarDatosClick},
        {E, NoHay, ACCION(MSalvarDatosComo), "Salvar datos &como...",
         "Salva datos actuales en otro archivo.", nullptr, &T::MSalvarDatosComoClick},
        {S, MENU(MAsistentes1), NoHay, "Asistentes"},
        {S, NoHay, MENU(MAsistentes2), "Asistentes"},
        {E, ACCION(MAsistenteEntrarDatos1), ACCION(MAsistenteEntrarDatos2), "Entrada de datos",
         nullptr, nullptr, &T::MAsistenteEntrarDatos2Click, nullptr,
         &T::MAsistenteEntrarDatos1Click},
        {E, ACCION(MAsistenteCombinarHorarios1), ACCION(MAsistenteCombinarHorarios2),
         "Combinar horarios", nullptr, nullptr, &T::MAsistenteCombinarHorarios2Click, nullptr,
         &T::EjecutarCombinarHorarios},
        {F, Hay, Hay},
        {Sep, NoHay, Hay},
        {E, NoHay, ACCION(MNuevaSol), "N&ueva Soluci\xF3n", "Habilita espacio para una nueva soluci\xF3n.",
         nullptr, &T::NuevaSolucClick},
        {Sep, NoHay, Hay},
        {E, NoHay, ACCION(MSalvarestadoactual), "Salvar &estado actual", nullptr, nullptr,
         &T::MSalvarestadoactualClick},
        {E, NoHay, ACCION(MRecuperarEstadosAnteriores), "Recuperar es&tados anteriores", nullptr,
         nullptr, &T::MRecuperarEstadosAnterioresClick},
        {Sep, Hay, Hay},
        {E, ACCION(MImprimir0), ACCION(MImprimir), "&Imprimir", "Imprime contenido de ventana actual.",
         nullptr, &T::FilePrint},
        {Sep, Hay, Hay},
        {E, ACCION(MImportarDatos0), ACCION(MImportarDatos), "Importar Datos", nullptr, nullptr,
         &T::MImportarDatosClick},
        {Sep, Hay, Hay},
        {E, ACCION(MSalir), ACCION(MSalir1), "Sal&ir", "Salir del programa", nullptr, &T::FileExit},
        {F, Hay, Hay},

        {S, NoHay, MENU(MEditar), "&Editar"},
        {E, NoHay, ACCION(MCortar), "Cor&tar", "Cortar", "Ctrl+X", &T::EditCut},
        {E, NoHay, ACCION(MCopiar), "&Copiar", "Copiar", "Ctrl+C", &T::EditCopy},
        {E, NoHay, ACCION(MPegar), "&Pegar", "Pegar", "Ctrl+V", &T::EditPaste},
        {E, NoHay, ACCION(MBorrar), "&Borrar", "Borrar", "Ctrl+Del", &T::MBorrarClick},
        {E, NoHay, ACCION(MInsertar), "&Inserta l\xEDnea", "Insertar l\xEDnea", "Ins",
         &T::MInsertarClick},
        {E, NoHay, ACCION(MSuprimirLinea), "&Suprimir l\xEDnea", "Suprimir l\xEDnea", "Ctrl+S",
         &T::MSuprimirLineaClick},
        {E, NoHay, ACCION(MRecuperarLinea), "&Recuperar l\xEDnea", nullptr, "Ctrl+R",
         &T::MRecuperarLineaClick},
        {E, NoHay, ACCION(MFiltro), "&Filtro", "Fitrar asignaturas", "Ctrl+F", &T::MFiltroClick},
        {E, NoHay, ACCION(MBuscar), "B&uscar", "Buscar y/o reemplazar", "Ctrl+U", &T::MBuscarClick},
        {F, NoHay, Hay},

        {S, NoHay, MENU(MDatos), "&Datos"},
        {E, NoHay, ACCION(MParametrosGenerales), "&Par\xE1metros generales",
         "Par\xE1metros generales del horario", nullptr, &T::MParametrosGeneralesClick},
        {E, NoHay, ACCION(MMarcoDatos), "&Datos", "Marco de datos", nullptr, &T::MMarcoDatosClick},
        {F, NoHay, Hay},

        {S, NoHay, MENU(MGenerar), "&Generar"},
        {E, NoHay, ACCION(MAsistenteGenerar), "Asistente", nullptr, nullptr, &T::MAsistenteGenerarClick},
        {S, NoHay, MENU(MPoner), "&Poner", "Poner sesiones no colocadas"},
        {E, NoHay, ACCION(MPonerTodas), "&Todas las sesiones",
         "Construye una soluci\xF3n desde el principio", nullptr, &T::MPonerTodasClick},
        {E, NoHay, ACCION(MPonerNoColocadas), "Sesiones &no colocadas",
         "Construye soluci\xF3n respetando sesiones colocadas", nullptr, &T::MPonerNoColocadasClick},
        {E, NoHay, ACCION(MPonerEditada), "Sesi\xF3n &editada", "Coloca la sesi\xF3n editada", nullptr,
         &T::MPonerEditadaClick},
        {E, NoHay, ACCION(MPonerActual), "Sesi\xF3n &actual (de lista de no colocadas)",
         "Pone la sesi\xF3n actual de la lista de no colocadas", nullptr, &T::MPonerActualClick},
        {F, NoHay, Hay},
        {S, NoHay, MENU(MMover), "&Mover", "Mover sesiones ya colocadas"},
        {E, NoHay, ACCION(MMoverNoCondic), "Sesiones que no cumplen las &condiciones",
         "Mueve sesiones que no cumplen condiciones", nullptr, &T::MMoverNoCondicClick},
        {E, NoHay, ACCION(MMoverMarcadas), "Sesiones &marcadas", "Mueve las sesiones marcadas", nullptr,
         &T::MMoverMarcadasClick},
        {E, NoHay, ACCION(MMoverEditada), "Sesi\xF3n &editada", "Mueve la sesi\xF3n editada", nullptr,
         &T::MMoverEditadaClick},
        {E, NoHay, ACCION(MMoverActual), "Sesi\xF3n &actual", "Mueve sesi\xF3n actual", nullptr,
         &T::MMoverActualClick},
        {F, NoHay, Hay},
        {E, NoHay, ACCION(MReorganizarSistema), "&Reorganizar sistema",
         "Reconstruye la soluci\xF3n sin incompatibilidades", nullptr, &T::MReorganizarSistemaClick},
        {E, NoHay, ACCION(MReorganizarAutomat), "&Reorganizar autom\xE1ticamente", nullptr, nullptr,
         &T::MReorganizarAutomatClick},
        {F, NoHay, Hay},

        {S, NoHay, MENU(MSoluciones), "&Soluciones"},
        {E, NoHay, ACCION(MMarcoSoluciones), "Nuevo marco de &Soluciones", "Marco de soluciones",
         nullptr, &T::AbrirMarcoSoluc},
        {E, NoHay, ACCION(MSincro), "Sincronizar Datos y Soluciones", "Sincronizar datos y soluciones",
         nullptr, &T::MSincroClick},
        {Sep, NoHay, Hay},
        {E, NoHay, ACCION(MExportar), "&Exportar", "Exporta datos y soluciones a archivos dbase",
         nullptr, &T::MExportarClick},
        {F, NoHay, Hay},

        {S, MENU(MUtilidades0), MENU(MUtilidades), "&Utilidades"},
        {E, ACCION(MFuente0), ACCION(MFuente), "&Fuente", "Cambia fuentes de letra", nullptr,
         &T::MFuenteClick},
        {E, ACCION(MCopiaSeguridad0), ACCION(MCopiaSeguridad), "&Copia de Seguridad", nullptr, nullptr,
         &T::MCopiaSeguridadClick, "Copia de &Seguridad"},
        {E, ACCION(MCambioIdioma0), ACCION(MCambioIdioma), "Cambio de &idioma", nullptr, nullptr,
         &T::MCambioIdiomaClick},
        {E, ACCION(MCambioTextosImpHorarios0), ACCION(MCambioTextosImpHorarios),
         "Cambio de textos en impresi\xF3n de &horarios", nullptr, nullptr,
         &T::MCambioTextosImpHorariosClick},
        {E, ACCION(MConfigurarplantillas0), ACCION(MConfigurarPlantillas), "Configurar &plantillas",
         nullptr, nullptr, &T::MConfigurarplantillas0Click, "&Configurar plantillas"},
        {F, Hay, Hay},

        {S, MENU(MAyuda0), MENU(MAyuda), "A&yuda"},
        {E, ACCION(MContenidos0), ACCION(MContenidos), "&Contenidos", "Ventana de contenidos de la ayuda",
         nullptr, &T::HelpContents},
        {E, ACCION(MComoUsarAyuda0), ACCION(MComoUsar), "&Como usar la ayuda",
         "Como usar la ayuda del sistema", nullptr, &T::HelpHowToUse, "Como usar la ayuda"},
        {Sep, Hay, Hay},
        {E, ACCION(MAcercaDe0), ACCION(MAcercaDe), "&Acerca de...", "Informaci\xF3n acerca del programa",
         nullptr, &T::HelpAbout},
        {F, Hay, Hay},
    };
#undef ACCION
#undef MENU

    // Where the next item of each bar goes: the bar, then the submenus open in it.
    std::vector<QWidget *> abiertos[2] = {{MenuInicio}, {MenuDatos}};
    // Each row is applied to bar 0 (MenuInicio) and then bar 1 (MenuDatos), each with its own
    // stack of open menus. Trace: the "Asistentes" row with MAsistentes1 pushes only onto bar 0's
    // stack, the next row pushes MAsistentes2 only onto bar 1's, and the single {F, Hay, Hay} row
    // then pops both.
    for (const FilaMenu &f : FilasMenu) {
        for (int barra = 0; barra < 2; ++barra) {
            const Miembro &m = barra == 0 ? f.inicio : f.datos;
            if (!m.hay) continue;
            QWidget *padre = abiertos[barra].back();
            // Null when the innermost open parent is the bar itself, so Separador and Elemento
            // rows must sit inside an open submenu of that bar.
            auto *menuPadre = qobject_cast<QMenu *>(padre);
            // For example, MCopiaSeguridad0 gets "Copia de &Seguridad" while MCopiaSeguridad gets
            // "Copia de &Seguridad" with the mnemonic on C.
            const char *titulo = barra == 0 && f.tituloInicio ? f.tituloInicio : f.titulo;
            switch (f.clase) {
            case Clase::Submenu: {
                auto *menu = new QMenu(DeCp1252(titulo), padre);
                // The objectName equals the member name, which is what Componente and TraducirForm
                // look up.
                menu->setObjectName(QString::fromLatin1(m.nombre));
                if (menuPadre)
                    menuPadre->addMenu(menu);
                else
                    static_cast<QMenuBar *>(padre)->addMenu(menu);
                PonerPista(menu->menuAction(), f.pista);
                // Stores the new menu in the member the row names, such as MHistoria, which later
                // code fills.
                this->*m.menu = menu;
                // Later rows land in this submenu until a FinSubmenu row for this bar pops it.
                abiertos[barra].push_back(menu);
                break;
            }
            // For MHistoria this pops right away, leaving the submenu empty so the history loop
            // below can fill it.
            case Clase::FinSubmenu: abiertos[barra].pop_back(); break;
            case Clase::Separador: menuPadre->addSeparator(); break;
            case Clase::Elemento: {
                QAction *a = menuPadre->addAction(DeCp1252(titulo));
                a->setObjectName(QString::fromLatin1(m.nombre));
                PonerPista(a, f.pista);
                if (f.atajo) a->setShortcut(QKeySequence(QString::fromLatin1(f.atajo)));
                // Both bars' actions call the same OrdenesVentana object; only the member function
                // differs when ordenInicio is set.
                QObject::connect(a, &QAction::triggered, &ventana,
                                 barra == 0 && f.ordenInicio ? f.ordenInicio : f.orden);
                // Stores the action so the enable, check and visibility methods below can reach it
                // by name.
                this->*m.accion = a;
                break;
            }
            }
        }
    }

    // The commands on lines by their keys from a grid of lines only: in a record's field, the
    // week marks or a summary they would take or make a line the user does not see there.
    for (QAction *a : {MCortar, MCopiar, MPegar, MBorrar, MInsertar, MSuprimirLinea, MRecuperarLinea})
        OrdenDeRejilla(a);

    // The history items, captions "1" to "5" until the history fills them.
    for (int i = 0; i < 5; ++i) {
        // Captions "1" to "5" serve only until ReconstruirHistoria replaces them with paths.
        const QString n = QString::number(i + 1);
        MHist0[i] = MHistoria0->addAction(n);
        // The names run from "MHist01" to "MHist05" and from "MHist1" to "MHist5", so Componente
        // can find each one.
        MHist0[i]->setObjectName(QStringLiteral("MHist0") + n);
        MHist[i] = MHistoria->addAction(n);
        MHist[i]->setObjectName(QStringLiteral("MHist") + n);
        // All ten history actions share MHistClick, and ReconstruirHistoria puts each one's path
        // in its data.
        for (QAction *a : {MHist0[i], MHist[i]}) {
            a->setVisible(false);
            QObject::connect(a, &QAction::triggered, &ventana, &OrdenesVentana::MHistClick);
        }
    }

    // Checkable and left unchecked; MarcarReorganizar and ReorganizarMarcado read and write this
    // state.
    MReorganizarAutomat->setCheckable(true);
    // The Soluciones menu, its new-frame item and Exportar stay disabled until HabilitarSoluciones
    // runs.
    MSoluciones->setEnabled(false);
    MMarcoSoluciones->setEnabled(false);
    // Synchronisation starts checked; MarcarSincro changes it.
    MSincro->setCheckable(true);
    MSincro->setChecked(true);
    MExportar->setEnabled(false);
}

void TMenusPrincipal::Poner(QMenuBar *menu)
{
    // Remembered so that Ocultar can later restore the chosen bar.
    puesto_ = menu;
    // At most one bar is visible, and none while ocultas_ is set.
    MenuInicio->setVisible(!ocultas_ && menu == MenuInicio);
    MenuDatos->setVisible(!ocultas_ && menu == MenuDatos);
}

void TMenusPrincipal::Ocultar(bool ocultas)
{
    ocultas_ = ocultas;
    // Reapplies the last chosen bar under the new hidden state.
    Poner(puesto_);
}

QMenuBar *TMenusPrincipal::Actual() const
{
    // isVisibleTo asks relative to BarraMenus, so the answer holds even while the window is not
    // shown. While Ocultar hides both bars, the answer is MenuInicio whatever puesto_ holds.
    return MenuDatos->isVisibleTo(BarraMenus) ? MenuDatos : MenuInicio;
}

void TMenusPrincipal::ModoDatos(bool generacion)
{
    Poner(MenuDatos);
    // The Editar menu appears in data mode, and generation follows the argument.
    MEditar->menuAction()->setVisible(true);
    HabilitarGeneracion(generacion);
}

void TMenusPrincipal::ModoSolucion()
{
    Poner(MenuDatos);
    // Solution mode hides Editar and always enables the generation commands.
    MEditar->menuAction()->setVisible(false);
    HabilitarGeneracion(true);
}

// The generation commands that need a solution the user works on.
void TMenusPrincipal::HabilitarGeneracion(bool generacion)
{
    // Disabling MMover's menu action blocks its whole submenu, MMoverActual included. MPonerTodas
    // and the Asistente item stay enabled either way.
    for (QAction *a : {MMover->menuAction(), MPonerNoColocadas, MPonerEditada, MMoverNoCondic,
                       MMoverMarcadas, MMoverEditada, MReorganizarSistema, MPonerActual})
        a->setEnabled(generacion);
}

void TMenusPrincipal::HabilitarOrden(OrdenVentana orden, bool activa)
{
    switch (orden) {
    case OrdenVentana::Buscar: MBuscar->setEnabled(activa); break;
    case OrdenVentana::SuprimirLinea: MSuprimirLinea->setEnabled(activa); break;
    case OrdenVentana::Filtro: MFiltro->setEnabled(activa); break;
    // A selection change toggles Cortar, Copiar and Borrar together.
    case OrdenVentana::Seleccion:
        for (QAction *a : {MCortar, MCopiar, MBorrar}) a->setEnabled(activa);
        break;
    case OrdenVentana::Imprimir: MImprimir->setEnabled(activa); break;
    case OrdenVentana::Cortar: MCortar->setEnabled(activa); break;
    case OrdenVentana::Copiar: MCopiar->setEnabled(activa); break;
    case OrdenVentana::Pegar: MPegar->setEnabled(activa); break;
    case OrdenVentana::Borrar: MBorrar->setEnabled(activa); break;
    case OrdenVentana::RecuperarLinea: MRecuperarLinea->setEnabled(activa); break;
    // These commands have no menu item here, so they change nothing.
    case OrdenVentana::VerSoloSolucion:
    case OrdenVentana::BotonFiltro: break;
    }
}

// Only MenuDatos' print item changes; MImprimir0 in MenuInicio stays as it is.
void TMenusPrincipal::HabilitarImprimir(bool activa) { MImprimir->setEnabled(activa); }

// This is the only code here that enables these three items after Construir disables them.
void TMenusPrincipal::HabilitarSoluciones()
{
    MSoluciones->setEnabled(true);
    MMarcoSoluciones->setEnabled(true);
    MExportar->setEnabled(true);
}

void TMenusPrincipal::MarcarSincro(bool marcado) { MSincro->setChecked(marcado); }
void TMenusPrincipal::MarcarReorganizar(bool marcado) { MReorganizarAutomat->setChecked(marcado); }
// Reads the check state the user toggles, which SolucionAlDia's rebuild option follows.
bool TMenusPrincipal::ReorganizarMarcado() const { return MReorganizarAutomat->isChecked(); }

// Hides the ten history items, then shows one per path, newest first, in both menus. A
// "Historia" submenu without entries is disabled: popped up empty, a menu may never show again.
void TMenusPrincipal::ReconstruirHistoria()
{
    for (int i = 0; i < 5; ++i) {
        MHist0[i]->setVisible(false);
        MHist[i]->setVisible(false);
    }
    // At most five entries are shown, one pair of actions per entry.
    const std::vector<std::string> entradas = EntradasHistoria();
    for (size_t i = 0; i < entradas.size() && i < 5; ++i) {
        // The path itself rides in the item's data: '&' in a caption is a mnemonic marker.
        const QString ruta = DeRuta(entradas[i]);
        QString titulo = ruta;
        // For example, a path "a&b" becomes the caption "a&&b", which displays as "a&b".
        titulo.replace(QLatin1Char('&'), QStringLiteral("&&"));
        for (QAction *a : {MHist0[i], MHist[i]}) {
            a->setText(titulo);
            a->setData(ruta);
            a->setVisible(true);
        }
    }
    // Both Historia submenus are enabled exactly when at least one entry exists.
    for (QMenu *m : {MHistoria0, MHistoria}) m->menuAction()->setEnabled(!entradas.empty());
}

QObject *TMenusPrincipal::Componente(const QString &nombre) const
{
    // The container is matched by its own name first, because findChild searches only its
    // descendants.
    if (BarraMenus->objectName() == nombre) return BarraMenus;
    // The search is recursive, so it reaches both bars, their submenus and every action by the
    // objectName set above; it returns null when no object has that name.
    return BarraMenus->findChild<QObject *>(nombre);
}
