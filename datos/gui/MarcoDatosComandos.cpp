// The data frame's grid commands: title sort with renumbering, store and check; row selection
// and cell colours; cut, copy, paste, delete, insert, suppress and recover line through the line
// deposit; the Filter command (the sessions page runs its dialog); the find form. Each
// command's state is its popup item and the main window's item and button, set together.
#include "datos/gui/MarcoDatos.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/deposito.h"
#include "datos/gui/PaginaAsig.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/paginasdatos.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/renumerar.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

namespace {

// The data window installed for the frame, or null while none is installed; every caller checks
// for null before using it.
VentanaDatos *Ventana() { return Instalado<VentanaDatos>(); }

// Enables or disables the main window's own item and button for one command. It does nothing while
// no data window is installed, so the popup item can change state on its own.
void Orden(OrdenVentana o, bool activa)
{
    if (VentanaDatos *v = Ventana()) v->HabilitarOrden(o, activa);
}

// Builds one popup action owned by `duena`. Its text goes through DeCp1252 and its object name
// stays Latin-1. A null `atajo` leaves the action without a key.
QAction *Accion(QObject *duena, const char *nombre, const char *texto, const char *atajo)
{
    auto *a = new QAction(DeCp1252(texto), duena);
    a->setObjectName(QString::fromLatin1(nombre));
    // The keys are the main window's menu's; the popup only shows them.
    if (atajo) a->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
    // With a widget context, the key triggers the action only while a widget holding it has the
    // focus, so the popup shows the key without claiming it across the window.
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}

} // namespace

// --- Components and wiring ---------------------------------------------------------------------

void TMarcoDatos::CrearComandos()
{
    // Six items are built here with their keys; the separator N1 splits the line commands from
    // Filter and Find.
    MCortar = Accion(this, "MCortar", "Cor&tar", "Ctrl+X");
    MCopiar = Accion(this, "MCopiar", "&Copiar", "Ctrl+C");
    MPegar = Accion(this, "MPegar", "&Pegar", "Ctrl+V");
    MBorrar = Accion(this, "MBorrar", "&Borrar", "Ctrl+Del");
    MInsertar = Accion(this, "MInsertar", "&Insertar l\xEDnea", "Ins");
    MRecuperarLinea = Accion(this, "MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R");
    N1 = new QAction(this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setSeparator(true);
    // MSuprimirLinea, MFiltro and MBuscar must exist before this runs: they are dereferenced and
    // only given their text, key and widget shortcut context here.
    MSuprimirLinea->setText(DeCp1252("&Suprimir l\xEDnea"));
    MSuprimirLinea->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    MFiltro->setText(QStringLiteral("&Filtro"));
    MFiltro->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    MBuscar->setText(QStringLiteral("B&uscar"));
    MBuscar->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    for (QAction *a : {MSuprimirLinea, MFiltro, MBuscar}) a->setShortcutContext(Qt::WidgetShortcut);
    // One popup serves every sortable grid; the order of addActions is the order the user sees.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({MCortar, MCopiar, MPegar, MBorrar, MInsertar, MSuprimirLinea, MRecuperarLinea, N1,
                            MFiltro, MBuscar});
}

void TMarcoDatos::ConectarComandos()
{
    // Each popup item triggers the frame method of the same command.
    connect(MCortar, &QAction::triggered, this, &TMarcoDatos::Cortar);
    connect(MCopiar, &QAction::triggered, this, &TMarcoDatos::Copiar);
    connect(MPegar, &QAction::triggered, this, &TMarcoDatos::Pegar);
    connect(MBorrar, &QAction::triggered, this, &TMarcoDatos::Borrar);
    connect(MInsertar, &QAction::triggered, this, &TMarcoDatos::InsertarLinea);
    connect(MSuprimirLinea, &QAction::triggered, this, &TMarcoDatos::SuprimirLinea);
    connect(MRecuperarLinea, &QAction::triggered, this, &TMarcoDatos::RecuperarLinea);
    connect(MFiltro, &QAction::triggered, this, &TMarcoDatos::Filtrar);
    connect(MBuscar, &QAction::triggered, this, &TMarcoDatos::MBuscarClick);

    // The pages and their grids must exist before this runs: each Rejilla() result is connected
    // without a null check. `fichas` are the teacher, group and room record grids.
    RejillaDatos *const fichas[] = {paginaProfes_->Rejilla(), paginaGrupos_->Rejilla(), paginaAulas_->Rejilla()};
    // Eight grids whose titles sort. A title click sorts, the title colour marks the sort column,
    // a change of cell retitles the find form, and a right click opens the shared popup.
    RejillaDatos *const ordenables[] = {paginaNomAsg_->Rejilla(), fichas[0], fichas[1], fichas[2],
                                        DBGridAsig, DBGridAsigDeProf, DBGridConex, DBGridAsigDepart};
    for (RejillaDatos *r : ordenables) {
        connect(r, &RejillaDatos::TituloPulsado, this,
                [this, r](const QString &campo) { DBGridTitleButtonClick(r, ACp1252(campo)); });
        r->ColorTitulo = [this](const QString &campo, QColor &color) { DBGridCalcTitleAttributes(ACp1252(campo), color); };
        connect(r, &RejillaDatos::CeldaCambiada, this, &TMarcoDatos::ActualizarTituloBuscar);
        r->setContextMenuPolicy(Qt::CustomContextMenu);
        // The click point comes in viewport coordinates, so it is mapped from the viewport, not
        // the grid, to place the popup under the mouse.
        connect(r, &QWidget::customContextMenuRequested, this,
                [this, r](const QPoint &p) { PopupMenu1->popup(r->viewport()->mapToGlobal(p)); });
    }
    // The names grid has no selection and keeps the grid's own colours.
    for (RejillaDatos *r : {DBGridAsig, fichas[0], fichas[1], fichas[2], DBGridAsigDeProf, DBGridAsigDepart, DBGridConex}) {
        // The grid is captured in each lambda so the handler knows which grid sent the click and
        // can map the point on it.
        connect(r, &RejillaDatos::RatonPulsado, this,
                [this, r](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint &p) { DBGridMouseDown(r, b, m, p); });
        connect(r, &RejillaDatos::TeclaSoltada, this, &TMarcoDatos::DBGridKeyUp);
        // The second argument is ignored; the selection colour comes from the frame's bookmark
        // list in DBGridCalcCellColors.
        r->ColoresCelda = [this, r](const QModelIndex &celda, bool, bool foco, QColor &fondo, QColor &texto) {
            DBGridCalcCellColors(r, celda, foco, fondo, texto);
        };
    }
    // These four grids turn Suppress on when entered and clear their selection when left.
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], DBGridConex}) {
        connect(r, &RejillaDatos::Entrada, this, &TMarcoDatos::DBGridAsigEstructEnter);
        connect(r, &RejillaDatos::Salida, this, &TMarcoDatos::DBGridAsigEstructExit);
    }

}

// BotonFiltro is the one command with no popup item, so only the window's button follows it.
// Filtro and BotonFiltro are separate commands: setting one leaves the other as it was.
void TMarcoDatos::Activar(Comando c, bool activa)
{
    switch (c) {
    case Comando::Cortar: MCortar->setEnabled(activa); Orden(OrdenVentana::Cortar, activa); break;
    case Comando::Copiar: MCopiar->setEnabled(activa); Orden(OrdenVentana::Copiar, activa); break;
    case Comando::Pegar: MPegar->setEnabled(activa); Orden(OrdenVentana::Pegar, activa); break;
    case Comando::Borrar: MBorrar->setEnabled(activa); Orden(OrdenVentana::Borrar, activa); break;
    case Comando::Suprimir: MSuprimirLinea->setEnabled(activa); Orden(OrdenVentana::SuprimirLinea, activa); break;
    case Comando::Recuperar: MRecuperarLinea->setEnabled(activa); Orden(OrdenVentana::RecuperarLinea, activa); break;
    case Comando::Buscar: MBuscar->setEnabled(activa); Orden(OrdenVentana::Buscar, activa); break;
    case Comando::BotonFiltro: Orden(OrdenVentana::BotonFiltro, activa); break;
    case Comando::Filtro: MFiltro->setEnabled(activa); Orden(OrdenVentana::Filtro, activa); break;
    }
}

// Sets the Filter item and the window's Filter order, not the filter button.
void TMarcoDatos::FiltroPosible(bool activa) { Activar(Comando::Filtro, activa); }

// Turns eight commands off, BotonFiltro among them; the Filter item and Insert line are left as
// they were.
void TMarcoDatos::DesactivarEdicion()
{
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Pegar, Comando::BotonFiltro, Comando::Borrar,
                      Comando::Suprimir, Comando::Recuperar, Comando::Buscar})
        Activar(c, false);
}

// --- Titles and sorting ------------------------------------------------------------------------

std::string *TMarcoDatos::OrdenPagina()
{
    // Gives the sort field kept for the page shown, so a title click can both read and rewrite it.
    // Any other page gives null, and then title clicks and title colours do nothing.
    switch (Pagina()) {
    case PaginaDatos::NomAsg: return &OrdenNomAsg;
    case PaginaDatos::Profes: return &OrdenProf;
    case PaginaDatos::Grupos: return &OrdenGrup;
    case PaginaDatos::Aulas: return &OrdenAula;
    case PaginaDatos::Asig: return &OrdenAsig;
    case PaginaDatos::AsigProf: return &OrdenAsigProf;
    case PaginaDatos::Conex: return &OrdenConex;
    case PaginaDatos::Depart: return &OrdenDepart;
    default: return nullptr;
    }
}

// True for either of the two session tables, the only ones with the reference-column sorting and
// the move to EDIFICIO; a null dm_ gives false.
bool TMarcoDatos::TablaDeSesiones() const
{
    return dm_ && (TablaActualMarco == &dm_->TablaAsig || TablaActualMarco == &dm_->TablaAsigEstruct);
}

void TMarcoDatos::DBGridTitleButtonClick(RejillaDatos *, const std::string &pulsado)
{
    std::string campo = pulsado;
    std::string *orden = OrdenPagina();
    // N is never taken as a sort column. A closed table or a page with no kept order also stops
    // here.
    if (campo == campo::N || !TablaActualMarco || !TablaActualMarco->Active() || !orden) return;
    const bool sesiones = TablaDeSesiones();
    // The session grids' cell is put on EDIFICIO first, as InsertarLinea and SuprimirLinea also do
    // before they change rows.
    if (sesiones && RejillaActual) IrACampo(RejillaActual, campo::EDIFICIO);
    // The previous order decides the second-click case. Example: with the order PROF, a click on
    // PROF sorts by PROF+"N"; the next click finds PROF+"N" kept, matches no rule and sorts by
    // PROF again, so clicks toggle.
    const std::string antes = *orden;
    if (sesiones) {
        // A second click on a reference column sorts by the entity's number instead.
        for (const char *x : {campo::PROF, campo::GRUP, campo::AULA})
            if (campo == x && antes == x) campo = std::string(x) + "N";
        // The three reference titles are rebuilt from their translated names plus MarcaOrden's
        // mark for the new field. headerDataChanged over every column makes the view repaint all
        // titles at once.
        if (RejillaActual && RejillaActual->Tabla()) {
            const struct {
                const char *campo, *clave, *defecto;
            } columnas[] = {
                {campo::PROF, "SProf", "Prof."}, {campo::GRUP, "SGrupo", "Grupo"}, {campo::AULA, "SAula", "Aula"}};
            TTabla *t = RejillaActual->Tabla();
            for (const auto &c : columnas)
                if (TCampo *f = t->FindField(c.campo))
                    f->DisplayLabel = Traducir(c.clave, c.defecto, BufferMensaje) + MarcaOrden(c.campo, campo);
            if (ModeloTabla *m = RejillaActual->Modelo())
                emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
        }
    }
    // Runs under the hourglass in this order: OrdenarPor reorders, the new field is kept for the
    // title colours, Renumerar rewrites N in that order, the old error list is emptied, and
    // GuardarYComprobar stores the rows and lists what its checks find.
    Cursor(true);
    OrdenarPor(*TablaActualMarco, campo);
    *orden = campo;
    Renumerar();
    VaciarErrores();
    AjustarPaneles();
    GuardarYComprobar(*TablaActualMarco);
    Cursor(false);
    // AjustarPaneles runs a second time so the panels follow the errors the check has just found.
    SesionesActualizadas = 0;
    AjustarPaneles();
}

// The page's table stored back into its array row by row in its new order, and checked.
void TMarcoDatos::GuardarYComprobar(TTabla &t)
{
    // Each table has its own store: the array's counter is zeroed and RecorrerFilas refills it one
    // row at a time, with the array's maximum passed on. A table matching no branch is left
    // unstored.
    TDataMod &d = *dm_;
    if (&t == &d.TablaAsig) {
        {
            // Both session tables store into the session lines (NumLineasAsig restarts at 0 for
            // either). The one not being walked is closed during the store and opened only after
            // the guard's block ends.
            GuardaControles controles(&t);
            d.TablaAsigEstruct.Close();
            NumLineasAsig = 0;
            RecorrerFilas(&t, MaxLineasAsig, [&t](int id, int) { GuardarRegistroAsig(t, id); });
        }
        d.TablaAsigEstruct.Open();
        // The row the user was on is bookmarked around the check and returned to only when the
        // bookmark is still valid.
        TBookmark volver = t.GetBookmark();
        ComprobarAsignaturas();
        if (t.BookmarkValid(volver)) t.GotoBookmark(volver);
        if (t.Filtered()) Activar(Comando::Filtro, false);
    } else if (&t == &d.TablaAsigEstruct) {
        {
            GuardaControles controles(&t);
            d.TablaAsig.Close();
            NumLineasAsig = 0;
            RecorrerFilas(&t, MaxLineasAsig, [&t](int id, int) { GuardarRegistroAsig(t, id); });
        }
        d.TablaAsig.Open();
        ComprobarAsignaturas();
        // The session-line table ends on its first row, not on a bookmarked one.
        t.First();
    } else if (&t == &d.TablaNomAsg) {
        NumNomAsig = 0;
        RecorrerFilas(&t, MaxNomAsig, [](int id, int) { GuardarRegistroNomAsg(id); });
        TBookmark volver = t.GetBookmark();
        ComprobarNombresAsig();
        if (t.BookmarkValid(volver)) t.GotoBookmark(volver);
    } else if (&t == &d.TablaAsigProf) {
        NumAsigProf = 0;
        RecorrerFilas(&t, MaxAsigProf, [](int id, int) { GuardarRegistroAsigProf(id); });
        TBookmark volver = t.GetBookmark();
        ComprobarAsigProf();
        if (t.BookmarkValid(volver)) t.GotoBookmark(volver);
    } else if (&t == &d.TablaAsigDepart) {
        // The department lines go through their own row store, and no check runs here.
        GuardarFilasAsigDepart(t);
    }
}

// Red marks the sort column's title. On the session tables a reference column is red for both its
// name and its number sort: with the order PROF+"N", the PROF title is red. Other titles match the
// kept order regardless of letter case.
void TMarcoDatos::DBGridCalcTitleAttributes(const std::string &campo, QColor &color)
{
    const std::string *orden = OrdenPagina();
    if (!orden) return;
    bool rojo;
    if (TablaDeSesiones() && (campo == campo::PROF || campo == campo::GRUP || campo == campo::AULA))
        rojo = *orden == campo || *orden == campo + "N";
    else
        rojo = texto::CompararSinMayusculas(campo, *orden) == 0;
    color = rojo ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

// --- Selection and colours -----------------------------------------------------------------------

void TMarcoDatos::DBGridMouseDown(RejillaDatos *sender, Qt::MouseButton boton, Qt::KeyboardModifiers shift,
                                  const QPoint &punto)
{
    // The clicked row is the current row while the handler runs.
    const QModelIndex celda = sender->indexAt(punto);
    // IrAFila runs only when the clicked row differs, so a click on the current row leaves the
    // cursor untouched.
    if (celda.isValid() && sender->Modelo() && celda.row() != sender->Modelo()->FilaActual())
        sender->Modelo()->IrAFila(celda.row());
    bool activa = false;
    TTabla *t = TablaActualMarco;
    // Selection needs an open table other than TablaAsigEstruct and a grid with a bookmark list;
    // otherwise `activa` stays false and the three commands turn off.
    if (t && t != &dm_->TablaAsigEstruct && RejillaActual && RejillaActual->Seleccion() && t->Active()) {
        TListaMarcadores &sel = *RejillaActual->Seleccion();
        // Ctrl toggles the clicked row, Shift extends, and a plain click clears. Other buttons
        // leave the selection as it is, but still decide the commands.
        if (boton == Qt::LeftButton) {
            if (shift & Qt::ControlModifier) {
                if (sel.IsSelected())
                    sel.UnselectRecord();
                else
                    sel.SelectRecord();
            } else if (shift & Qt::ShiftModifier) {
                // Shift extends toward the clicked row using N as its position, with c as its N.
                // Example: rows 3 and 4 selected, Shift-click on 7: the first bookmark has N 3 ≤
                // 7, so rows 3 to 7 are selected. A click on 1 fails that test and walks back from
                // 4 to 1.
                TCampo *n = t->FindField(campo::N);
                const int c = n ? n->AsInteger() : 0;
                GuardaControles controles(t);
                sel.Sort();
                // With no N field or an empty selection, neither branch runs and nothing is added.
                if (n && sel.Count() > 0 && t->GotoBookmark(sel.Item(0)) && n->AsInteger() <= c) {
                    for (; !t->Eof(); t->Next()) {
                        sel.SelectRecord();
                        if (n->AsInteger() >= c) break;
                    }
                } else if (n && sel.Count() > 0 && t->GotoBookmark(sel.Item(sel.Count() - 1)) && n->AsInteger() >= c) {
                    for (; !t->Bof(); t->Prior()) {
                        sel.SelectRecord();
                        if (n->AsInteger() <= c) break;
                    }
                }
            } else if (sel.Count() > 0) {
                sel.Clear();
            }
        }
        activa = sel.Count() > 0;
        // Repainted also when emptied, so that no row stays painted as selected.
        RejillaActual->viewport()->update();
    }
    // Cut, Copy and Delete follow whether any row is selected after the click.
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Borrar}) Activar(c, activa);
}

void TMarcoDatos::DBGridKeyUp()
{
    // Only the commands are brought in line with the selection count; no row changes here.
    const bool activa = RejillaActual && RejillaActual->Seleccion() && RejillaActual->Seleccion()->Count() > 0;
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Borrar}) Activar(c, activa);
}

void TMarcoDatos::DBGridCalcCellColors(RejillaDatos *sender, const QModelIndex &celda, bool foco, QColor &fondo,
                                       QColor &texto)
{
    TTabla *t = sender->Tabla();
    // A closed table, or a column with no field behind it, keeps the grid's colours.
    if (!t || !t->Active() || celda.column() >= t->FieldCount()) return;
    const std::string campo = t->Fields(celda.column())->FieldName();
    const bool enFoco = foco || celda == sender->currentIndex();
    // Selected rows paint white on blue, except in the focused or current cell and in the N
    // column.
    if (sender == RejillaActual && RejillaActual->Seleccion() && !enFoco && campo != campo::N &&
        RejillaActual->Seleccion()->Contiene(t->BookmarkEnFila(celda.row()))) {
        fondo = QColor(0, 0, 255);
        texto = QColor(255, 255, 255);
        return;
    }
    // A subject cell takes the colours of its abbreviation in NomAsigs; when BuscarNomAsig gives
    // no index in range, the grid's colours stay.
    if (campo == campo::ASIG) {
        const std::string abrev = t->AsStringEnFila(celda.row(), celda.column());
        const int i = BuscarNomAsig(abrev.c_str(), -1);
        if (i >= 0 && i < MaxNomAsig) {
            fondo = ColorWindows(NomAsigs[i].COLORFONDO);
            texto = ColorWindows(NomAsigs[i].COLORFUENT);
        }
    } else if (campo == campo::NCON || campo == campo::NCONFLEX) {
        // Only a connection number in 1..999 has colours of its own.
        const int c = ConexionDeBarra(t->AsStringEnFila(celda.row(), celda.column()));
        // A result of 0 or less keeps the grid's colours; otherwise c indexes BloquesConex
        // directly.
        if (c > 0) {
            fondo = ColorWindows(BloquesConex[c].COLORFONDO);
            texto = ColorWindows(BloquesConex[c].COLORFUENT);
        }
    }
}

// --- Cut, copy, paste, delete and the deposit ------------------------------------------------------

void TMarcoDatos::PrepararDeposito()
{
    // Without a current table nothing happens. Otherwise the deposit table is created on first
    // need and prepared against the current table.
    if (!TablaActualMarco) return;
    if (!TablaDeposito) TablaDeposito = std::make_unique<TTabla>();
    ::PrepararDeposito(*TablaDeposito, *TablaActualMarco);
}

int TMarcoDatos::DepositoDistinto()
{
    // A missing deposit or current table counts as different (1), which makes Paste and Recover
    // return at once.
    if (!TablaDeposito || !TablaActualMarco) return 1;
    return ::DepositoDistinto(*TablaDeposito, *TablaActualMarco);
}

// Only the no-room and failed-write outcomes are reported; any other state returns with no
// message. A failed write's detail, when given, goes on its own line.
void TMarcoDatos::AvisarFalloDeposito(int estado, const std::string &detalle)
{
    std::string texto;
    switch (static_cast<EstadoDeposito>(estado)) {
    case EstadoDeposito::SinHueco:
        texto = TextoMensaje("SDepositoSinHueco",
                             "No quedan huecos libres en la tabla para las l\xEDneas del dep\xF3sito. No se ha pegado nada.");
        break;
    case EstadoDeposito::DepositoFallido:
        texto = TextoMensaje("SDepositoNoEscrito",
                             "No se pudo escribir en el dep\xF3sito (Deposito.dbf). No se ha borrado nada.");
        if (!detalle.empty()) texto += "\n" + detalle;
        break;
    default: return;
    }
    CajaMensaje(texto, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

void TMarcoDatos::Cortar()
{
    // The PGA page has its own cut. Elsewhere a grid with a bookmark list is needed, and an empty
    // table just turns the editing commands off.
    if (Pagina() == PaginaDatos::PGA) return paginaPGA_->CortarPGA();
    if (!RejillaActual || !TablaActualMarco || !RejillaActual->Seleccion()) return;
    if (TablaActualMarco->RecordCount() == 0) {
        DesactivarEdicion();
        Activar(Comando::Pegar, false);
        return;
    }
    if (!TablaDeposito) TablaDeposito = std::make_unique<TTabla>();
    const ResultadoDeposito r = CortarSeleccion(*TablaActualMarco, *RejillaActual->Seleccion(), *TablaDeposito);
    RejillaActual->viewport()->update();
    // The grid is repainted before the outcome is checked. On a failed deposit write, the commands
    // and the modified mark stay as they were.
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    // After a cut Paste turns on, Cut, Copy and Recover turn off, and the data are marked
    // modified.
    Activar(Comando::Pegar, true);
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Recuperar}) Activar(c, false);
    DatosModificados = 1;
}

void TMarcoDatos::Copiar()
{
    if (Pagina() == PaginaDatos::PGA) return paginaPGA_->CopiarPGA();
    if (!RejillaActual || !TablaActualMarco || !RejillaActual->Seleccion()) return;
    if (!TablaDeposito) TablaDeposito = std::make_unique<TTabla>();
    // Copy leaves the table unchanged, so the data are not marked modified; only Paste and Recover
    // change state.
    const ResultadoDeposito r = CopiarSeleccion(*TablaActualMarco, *RejillaActual->Seleccion(), *TablaDeposito);
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    Activar(Comando::Pegar, true);
    Activar(Comando::Recuperar, false);
}

void TMarcoDatos::Pegar()
{
    if (Pagina() == PaginaDatos::PGA) return paginaPGA_->PegarPGA();
    // Paste needs a deposit that matches the current table; a mismatch returns with no message.
    // The department lines get their array from ArrayAsigDepart, every other table from ArrayDe.
    if (!RejillaActual || !TablaActualMarco || DepositoDistinto()) return;
    const ArrayDeTabla array =
        TablaActualMarco == &dm_->TablaAsigDepart ? ArrayAsigDepart(dm_->TablaAsigDepart) : ArrayDe(TablaActualMarco);
    // The last argument is false here and true in RecuperarLinea; that flag is the only difference
    // between the two calls.
    const ResultadoDeposito r = PegarDeposito(*TablaActualMarco, *TablaDeposito, array, false);
    if (r.estado == EstadoDeposito::SinHueco) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    Activar(Comando::Pegar, true);
    RejillaActual->viewport()->update();
    DatosModificados = 1;
}

void TMarcoDatos::Borrar()
{
    // Delete takes no deposit, unlike Cut. Afterwards Paste and Recover turn off with Cut and
    // Copy, and emptying the table turns the commands off.
    if (Pagina() == PaginaDatos::PGA) return paginaPGA_->BorrarPGA();
    if (!RejillaActual || !TablaActualMarco || !RejillaActual->Seleccion()) return;
    if (TablaActualMarco->RecordCount() == 0) return DesactivarEdicion();
    BorrarSeleccion(*TablaActualMarco, *RejillaActual->Seleccion());
    RejillaActual->viewport()->update();
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Pegar, Comando::Recuperar}) Activar(c, false);
    DatosModificados = 1;
    if (TablaActualMarco->RecordCount() == 0) DesactivarEdicion();
}

void TMarcoDatos::InsertarLinea()
{
    TTabla *t = TablaActualMarco;
    if (!t || !t->Active()) return;
    TCampo *campoN = t->FindField(campo::N);
    // The new row takes the N of the row the cursor was on, or 0 in an empty table or one without
    // N. Example: cursor on N 5, so the new row also gets N 5.
    const int n = campoN && t->RecordCount() > 0 ? campoN->AsInteger() : 0;
    // The column is chosen before the row is inserted: moving the grid's cell while the new row
    // is untouched would drop it.
    if (TablaDeSesiones() && RejillaActual) IrACampo(RejillaActual, campo::EDIFICIO);
    // A refused Insert, or a failed Edit of a row the handler already posted, returns with nothing
    // set.
    if (!t->Insert()) return;
    // The new-record handler may have posted the row already (it sets the N index).
    if (t->State() == dsBrowse && !t->Edit()) return;
    if (campoN) campoN->SetAsInteger(n);
    t->Post();
    // The N index is set after the post, so the new row's place follows its number.
    t->SetIndexName(campo::N);
}

void TMarcoDatos::SuprimirLinea()
{
    TTabla *t = TablaActualMarco;
    if (!RejillaActual || !t || !t->Active()) return;
    if (t->RecordCount() == 0) {
        DesactivarEdicion();
        Activar(Comando::Recuperar, false);
        return;
    }
    const bool sesiones = TablaDeSesiones();
    if (sesiones) IrACampo(RejillaActual, campo::EDIFICIO);
    // When a subject name is still in use, the user is asked first, and any answer but Yes keeps
    // the row.
    if (t == &dm_->TablaNomAsg) {
        const int id = t->FieldByName(campo::ID)->AsInteger();
        if (NombreAsigEnUso(id) &&
            CajaMensaje(TextoMensaje("SAsigUsada", "Hay asignaturas que usan este nombre. Si lo borra, ser\xE1 eliminado "
                                                   "de ellas. Puede cambiar la abreviatura. \xBF" "Borrar?"),
                        "Atenci\xF3n", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    if (!TablaDeposito) TablaDeposito = std::make_unique<TTabla>();
    // The suppressed row goes into the deposit through SuprimirFila. A failed write is reported;
    // any other outcome but Hecho returns with nothing changed.
    const ResultadoDeposito r = SuprimirFila(*t, *TablaDeposito);
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    if (r.estado != EstadoDeposito::Hecho) return;
    if (RejillaActual->Seleccion()) RejillaActual->Seleccion()->Clear();
    RejillaActual->viewport()->update();
    // On the connections grid, AsignaClaves runs after a row is suppressed, as it does after one
    // is recovered.
    if (RejillaActual == DBGridConex) AsignaClaves();
    Activar(Comando::Recuperar, true);
    DatosModificados = 1;
    // Suppress and Recover also set DatosSinComprobar; Cut, Paste and Delete set only
    // DatosModificados.
    DatosSinComprobar = 1;
}

void TMarcoDatos::RecuperarLinea()
{
    if (!RejillaActual || !TablaActualMarco || DepositoDistinto()) return;
    const ArrayDeTabla array =
        TablaActualMarco == &dm_->TablaAsigDepart ? ArrayAsigDepart(dm_->TablaAsigDepart) : ArrayDe(TablaActualMarco);
    // Like Paste, this needs a matching deposit and reports only a lack of room.
    const ResultadoDeposito r = PegarDeposito(*TablaActualMarco, *TablaDeposito, array, true);
    if (r.estado == EstadoDeposito::SinHueco) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    if (RejillaActual == DBGridConex) AsignaClaves();
    RejillaActual->viewport()->update();
    DatosModificados = 1;
    DatosSinComprobar = 1;
}

// --- The session-line grids of the record pages ----------------------------------------------------

void TMarcoDatos::DBGridAsigEstructEnter()
{
    // Entering turns every editing command off, then Suppress on. An empty table in browse state
    // is put into Edit first.
    DesactivarEdicion();
    if (TablaActualMarco && TablaActualMarco->Active() && TablaActualMarco->RecordCount() == 0 &&
        TablaActualMarco->State() == dsBrowse)
        TablaActualMarco->Edit();
    Activar(Comando::Suprimir, true);
}

void TMarcoDatos::DBGridAsigEstructExit()
{
    // Leaving clears and repaints the active grid's selection and turns off the commands that use
    // it or the deposit; Suppress keeps its state.
    if (RejillaActual) {
        if (RejillaActual->Seleccion()) RejillaActual->Seleccion()->Clear();
        RejillaActual->viewport()->update();
    }
    for (Comando c : {Comando::Pegar, Comando::Cortar, Comando::Copiar, Comando::Recuperar}) Activar(c, false);
}

// --- The filter dialog of the sessions page ----------------------------------------------------------

void TMarcoDatos::Filtrar() { paginaAsig_->Filtrar(); }

// --- Find ------------------------------------------------------------------------------------------

void TMarcoDatos::MBuscarClick()
{
    // Shows the find form, then titles it after the grid's current column.
    if (VentanaDatos *v = Ventana()) v->MostrarFormBuscar();
    ActualizarTituloBuscar();
}

void TMarcoDatos::ActualizarTituloBuscar()
{
    // Nothing happens while the find form is hidden. The title takes the current field's display
    // label, or its field name when the label is empty; with no active grid or field, only the
    // word itself is shown.
    VentanaDatos *v = Ventana();
    QWidget *forma = v ? v->FormBuscarVisible() : nullptr;
    if (!forma) return;
    std::string titulo;
    if (RejillaActual)
        if (TCampo *c = RejillaActual->CampoActual()) titulo = c->DisplayLabel.empty() ? c->FieldName() : c->DisplayLabel;
    forma->setWindowTitle(DeCp1252(TextoMensaje("SBuscar", "Buscar") + " " + titulo));
}
