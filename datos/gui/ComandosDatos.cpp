// The data frame's grid commands: title sort with renumbering, store and check; row selection
// and cell colours; cut, copy, paste, delete, insert, suppress and recover line through the line
// deposit; the Filter command (the sessions page runs its dialog); the find form.
#include "datos/gui/ComandosDatos.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/deposito.h"
#include "datos/gui/PaginaAsig.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/componentes.h"
#include "datos/paginasdatos.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "datos/tuberiaedicion.h"
#include "motor/busquedas.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/teclasalavista.h"
#include "plataforma/gui/teclasorden.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <vector>

namespace {

VentanaDatos *Ventana() { return Instalado<VentanaDatos>(); }

void Orden(OrdenVentana o, bool activa)
{
    if (VentanaDatos *v = Ventana()) v->HabilitarOrden(o, activa);
}

QAction *Accion(QObject *duena, const char *nombre, const char *texto, const char *atajo)
{
    auto *a = componentes::Nombrar(new QAction(DeCp1252(texto), duena), nombre);
    // The keys are the main window's menu's; the popup only shows them.
    if (atajo) a->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}

// The titles of the reference columns PROF, GRUP and AULA of `t`, shown in `r`, each with the
// mark of `orden` when it sorts by that column.
void TitularReferencias(RejillaDatos &r, TTabla &t, const std::string &orden)
{
    const struct {
        const char *campo, *clave, *defecto;
    } columnas[] = {{campo::PROF, "SProf", "Prof."}, {campo::GRUP, "SGrupo", "Grupo"}, {campo::AULA, "SAula", "Aula"}};
    for (const auto &c : columnas)
        if (TCampo *f = t.FindField(c.campo))
            f->DisplayLabel = Traducir(c.clave, c.defecto, BufferMensaje) + MarcaOrden(c.campo, orden);
    if (ModeloTabla *m = r.Modelo()) emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
}

} // namespace

TComandosDatos::TComandosDatos(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, std::unique_ptr<TTabla> &deposito)
    : QObject(&marco), marco_(marco), paginas_(paginas), dm_(dm), deposito_(deposito)
{
    setObjectName(QStringLiteral("ComandosDatos"));
}

// --- Components and wiring ---------------------------------------------------------------------

void TComandosDatos::CrearMenuCruce(TPaginaPGA &pga)
{
    pga_ = &pga;
    MCortar0 = Accion(&marco_, "MCortar0", "Cor&tar", "Ctrl+X");
    MCopiar0 = Accion(&marco_, "MCopiar0", "&Copiar", "Ctrl+C");
    MPegar0 = Accion(&marco_, "MPegar0", "&Pegar", "Ctrl+V");
    MBorrar0 = Accion(&marco_, "MBorrar0", "&Borrar", "Ctrl+Del");
    for (QAction *a : {MCortar0, MCopiar0, MPegar0, MBorrar0}) OrdenDeRejilla(a);
    PopupMenu2 = componentes::Nombrar(new QMenu(&marco_), "PopupMenu2");
    PopupMenu2->addActions({MCortar0, MCopiar0, MPegar0, MBorrar0});
    QObject::connect(pga_, &TPaginaPGA::MenuPedido, &marco_, [this](const QPoint &p) { PopupMenu2->popup(p); });
}

void TComandosDatos::CrearComandos()
{
    MBuscar = Accion(&marco_, "MBuscar", "B&uscar", "Ctrl+U");
    MSuprimirLinea = Accion(&marco_, "MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S");
    MFiltro = Accion(&marco_, "MFiltro", "&Filtro", "Ctrl+F");
    MCortar = Accion(&marco_, "MCortar", "Cor&tar", "Ctrl+X");
    MCopiar = Accion(&marco_, "MCopiar", "&Copiar", "Ctrl+C");
    MPegar = Accion(&marco_, "MPegar", "&Pegar", "Ctrl+V");
    MBorrar = Accion(&marco_, "MBorrar", "&Borrar", "Ctrl+Del");
    MInsertar = Accion(&marco_, "MInsertar", "&Insertar l\xEDnea", "Ins");
    MRecuperarLinea = Accion(&marco_, "MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R");
    for (QAction *a : {MCortar, MCopiar, MPegar, MBorrar, MInsertar, MSuprimirLinea, MRecuperarLinea})
        OrdenDeRejilla(a);
    N1 = componentes::Nombrar(new QAction(&marco_), "N1");
    N1->setSeparator(true);
    PopupMenu1 = componentes::Nombrar(new QMenu(&marco_), "PopupMenu1");
    PopupMenu1->addActions({MCortar, MCopiar, MPegar, MBorrar, MInsertar, MSuprimirLinea, MRecuperarLinea, N1,
                            MFiltro, MBuscar});
}

void TComandosDatos::Conectar(const Rejillas &g, TPaginaAsig &asig)
{
    asig_ = &asig;
    conex_ = g.conex;
    const std::pair<QAction *, void (TComandosDatos::*)()> acciones[] = {
        {MCortar, &TComandosDatos::Cortar},
        {MCopiar, &TComandosDatos::Copiar},
        {MPegar, &TComandosDatos::Pegar},
        {MBorrar, &TComandosDatos::Borrar},
        {MInsertar, &TComandosDatos::InsertarLinea},
        {MSuprimirLinea, &TComandosDatos::SuprimirLinea},
        {MRecuperarLinea, &TComandosDatos::RecuperarLinea},
        {MFiltro, &TComandosDatos::Filtrar},
        {MBuscar, &TComandosDatos::MBuscarClick},
        {MCortar0, &TComandosDatos::Cortar},
        {MCopiar0, &TComandosDatos::Copiar},
        {MPegar0, &TComandosDatos::Pegar},
        {MBorrar0, &TComandosDatos::Borrar},
    };
    for (const auto &[accion, orden] : acciones)
        QObject::connect(accion, &QAction::triggered, &marco_, [this, orden = orden] { (this->*orden)(); });

    const auto &fichas = g.fichas;
    RejillaDatos *const ordenables[] = {g.nombres, fichas[0], fichas[1], fichas[2], g.asig, g.asigProf, g.conex,
                                        g.asigDepart};
    for (RejillaDatos *r : ordenables) {
        // The grids whose lines the commands act on: their keys run them from there only.
        RejillaDeLineas(r);
        QObject::connect(r, &RejillaDatos::TituloPulsado, &marco_,
                         [this, r](const QString &campo) { DBGridTitleButtonClick(r, ACp1252(campo)); });
        r->ColorTitulo = [this](const QString &campo, QColor &color) { DBGridCalcTitleAttributes(ACp1252(campo), color); };
        QObject::connect(r, &RejillaDatos::CeldaCambiada, &marco_, [this] { ActualizarTituloBuscar(); });
        // A line deleted by the grid's own Ctrl+Delete, or an edited line let go once it no
        // longer belongs to the record shown, leaves the lines shown numbered 1..n, as the editing
        // commands leave them.
        const auto numerar = [this, r] {
            if (r != Rejilla()) return;
            NumerarVistas(Vistas(), false);
            r->viewport()->update();
        };
        QObject::connect(r, &RejillaDatos::FilaBorrada, &marco_, numerar);
        QObject::connect(r, &RejillaDatos::LineaSoltada, &marco_, numerar);
        r->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(r, &QWidget::customContextMenuRequested, &marco_,
                         [this, r](const QPoint &p) { PopupMenu1->popup(r->viewport()->mapToGlobal(p)); });
    }
    // The names grid selects rows as the others do, so that its names can be cut, copied and
    // deleted; it has no subject or connection column to colour.
    for (RejillaDatos *r : {g.nombres, g.asig, fichas[0], fichas[1], fichas[2], g.asigProf, g.asigDepart, g.conex}) {
        r->opciones.eligeFilas = true;
        QObject::connect(r, &RejillaDatos::RatonPulsado, &marco_,
                         [this, r](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint &p) { DBGridMouseDown(r, b, m, p); });
        QObject::connect(r, &RejillaDatos::TeclaSoltada, &marco_, [this] { DBGridKeyUp(); });
        r->ColoresCelda = [this, r](const QModelIndex &celda, bool, bool foco, QColor &fondo, QColor &texto) {
            DBGridCalcCellColors(r, celda, foco, fondo, texto);
        };
    }
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], g.conex}) {
        QObject::connect(r, &RejillaDatos::Entrada, &marco_, [this] { DBGridAsigEstructEnter(); });
        QObject::connect(r, &RejillaDatos::Salida, &marco_, [this] { DBGridAsigEstructExit(); });
    }
}

void TComandosDatos::Activar(Comando c, bool activa)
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

void TComandosDatos::FiltroPosible(bool activa) { Activar(Comando::Filtro, activa); }

void TComandosDatos::DesactivarEdicion()
{
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Pegar, Comando::BotonFiltro, Comando::Borrar,
                      Comando::Suprimir, Comando::Recuperar, Comando::Buscar})
        Activar(c, false);
}

void TComandosDatos::ComandosBusqueda()
{
    Activar(Comando::Buscar, true);
    Activar(Comando::Suprimir, true);
}

void TComandosDatos::ComandosCelda(bool hayLinea)
{
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Borrar}) Activar(c, hayLinea);
}

void TComandosDatos::PegadoPosible() { Activar(Comando::Pegar, true); }

// --- Titles and sorting ------------------------------------------------------------------------

std::string *TComandosDatos::OrdenPagina() { return OrdenDePagina(paginas_.Pagina()); }

bool TComandosDatos::TablaDeSesiones() const
{
    return dm_ && (Tabla() == &dm_->TablaAsig || Tabla() == &dm_->TablaAsigEstruct);
}

TComandosDatos::LineasVistas TComandosDatos::Vistas() const
{
    LineasVistas v;
    TTabla *t = Tabla();
    RejillaDatos *g = Rejilla();
    if (!t || !g) return v;
    v.orden = componentes::IdsMostrados(g, *t);
    TCampo *id = t->FindField(campo::ID);
    if (id && t->Active() && t->RecordCount() > 0 && !id->AsString().empty()) v.actual = id->AsInteger();
    return v;
}

void TComandosDatos::NumerarVistas(const LineasVistas &antes, bool anadidas)
{
    TTabla *t = Tabla();
    RejillaDatos *g = Rejilla();
    if (!dm_ || !t || !t->Active() || !g || g->Tabla() != t || !t->FindField(campo::N)) return;
    // Walking the rows would drop a new line left for the user to type into.
    if (t->LineaNuevaIntacta()) return;
    std::vector<int> orden;
    if (TablaDeSesiones()) {
        // Lines taken away are no longer shown, and RenumerarComo skips them; the lines added
        // are those shown now that were not before, in the order they show.
        orden = antes.orden;
        std::vector<int> nuevas;
        if (anadidas)
            for (int i : componentes::IdsMostrados(g, *t))
                if (std::find(antes.orden.begin(), antes.orden.end(), i) == antes.orden.end()) nuevas.push_back(i);
        orden.insert(std::find(orden.begin(), orden.end(), antes.actual), nuevas.begin(), nuevas.end());
    } else if (t == &dm_->TablaNomAsg || t == &dm_->TablaAsigProf || t == &dm_->TablaAsigDepart) {
        orden = componentes::IdsMostrados(g, *t);
    } else {
        return;
    }
    GuardaBandera carga(&dm_->CargaMasiva, 1);
    const TBookmark actual = t->GetBookmark();
    RenumerarComo(*t, orden);
    if (t->BookmarkValid(actual)) t->GotoBookmark(actual);
}

void TComandosDatos::DBGridTitleButtonClick(RejillaDatos *, const std::string &pulsado)
{
    std::string campo = pulsado;
    std::string *orden = OrdenPagina();
    if (campo == campo::N || !Tabla() || !Tabla()->Active() || !orden) return;
    const bool sesiones = TablaDeSesiones();
    if (sesiones && Rejilla()) paginas_.IrACampo(Rejilla(), campo::EDIFICIO);
    const std::string antes = *orden;
    if (sesiones) {
        // A second click on a reference column sorts by the entity's number instead.
        for (const char *x : {campo::PROF, campo::GRUP, campo::AULA})
            if (campo == x && antes == x) campo = std::string(x) + "N";
        if (Rejilla() && Rejilla()->Tabla()) TitularReferencias(*Rejilla(), *Rejilla()->Tabla(), campo);
    }
    componentes::Ocupado(true);
    OrdenarPor(*Tabla(), campo);
    *orden = campo;
    paginas_.Renumerar();
    VaciarErrores();
    paginas_.AjustarPaneles();
    GuardarYComprobar(*Tabla());
    componentes::Ocupado(false);
    SesionesActualizadas = 0;
    paginas_.AjustarPaneles();
}

// The page's table stored back into its array row by row in its new order, and checked.
void TComandosDatos::GuardarYComprobar(TTabla &t)
{
    TDataMod &d = *dm_;
    if (&t == &d.TablaAsig) {
        {
            GuardaControles controles(&t);
            d.TablaAsigEstruct.Close();
            NumLineasAsig = 0;
            RecorrerFilas(&t, MaxLineasAsig, [&t](int id, int) { GuardarRegistroAsig(t, id); });
        }
        d.TablaAsigEstruct.Open();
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
        GuardarFilasAsigDepart(t);
    }
}

void TComandosDatos::DBGridCalcTitleAttributes(const std::string &campo, QColor &color)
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

void TComandosDatos::ReescribirTitulosReferencias()
{
    TTabla *t = Tabla();
    if (!Rejilla() || (t != &dm_->TablaAsig && t != &dm_->TablaAsigEstruct)) return;
    std::string orden;
    switch (paginas_.Pagina()) {
    case PaginaDatos::Asig: orden = OrdenAsig; break;
    case PaginaDatos::Grupos: orden = OrdenGrup; break;
    case PaginaDatos::Profes: orden = OrdenProf; break;
    case PaginaDatos::Aulas: orden = OrdenAula; break;
    case PaginaDatos::Conex: orden = OrdenConex; break;
    default: break;
    }
    TTabla *tabla = Rejilla()->Tabla();
    if (!tabla || !tabla->Active()) return;
    TitularReferencias(*Rejilla(), *tabla, orden);
}

// --- Selection and colours -----------------------------------------------------------------------

void TComandosDatos::DBGridMouseDown(RejillaDatos *sender, Qt::MouseButton boton, Qt::KeyboardModifiers shift,
                                     const QPoint &punto)
{
    // The clicked row is the current row while the handler runs.
    const QModelIndex celda = sender->indexAt(punto);
    if (celda.isValid() && sender->Modelo() && celda.row() != sender->Modelo()->FilaActual())
        sender->Modelo()->IrAFila(celda.row());
    bool activa = false;
    TTabla *t = Tabla();
    if (t && t != &dm_->TablaAsigEstruct && Rejilla() && Rejilla()->Seleccion() && t->Active()) {
        TListaMarcadores &sel = *Rejilla()->Seleccion();
        if (boton == Qt::LeftButton) {
            if (shift & Qt::ControlModifier) {
                if (sel.IsSelected())
                    sel.UnselectRecord();
                else
                    sel.SelectRecord();
            } else if (shift & Qt::ShiftModifier) {
                TCampo *n = t->FindField(campo::N);
                const int c = n ? n->AsInteger() : 0;
                GuardaControles controles(t);
                sel.Sort();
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
        Rejilla()->viewport()->update();
    }
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Borrar}) Activar(c, activa);
}

void TComandosDatos::DBGridKeyUp()
{
    const bool activa = Rejilla() && Rejilla()->Seleccion() && Rejilla()->Seleccion()->Count() > 0;
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Borrar}) Activar(c, activa);
}

void TComandosDatos::DBGridCalcCellColors(RejillaDatos *sender, const QModelIndex &celda, bool foco, QColor &fondo,
                                          QColor &texto)
{
    TTabla *t = sender->Tabla();
    if (!t || !t->Active() || celda.column() >= t->FieldCount()) return;
    const std::string campo = t->Fields(celda.column())->FieldName();
    const bool enFoco = foco || celda == sender->currentIndex();
    if (sender == Rejilla() && Rejilla()->Seleccion() && !enFoco && campo != campo::N &&
        Rejilla()->Seleccion()->Contiene(t->BookmarkEnFila(celda.row()))) {
        fondo = QColor(0, 0, 255);
        texto = QColor(255, 255, 255);
        return;
    }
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
        if (c > 0) {
            fondo = ColorWindows(BloquesConex[c].COLORFONDO);
            texto = ColorWindows(BloquesConex[c].COLORFUENT);
        }
    }
}

// --- Cut, copy, paste, delete and the deposit ------------------------------------------------------

TTabla *TComandosDatos::Deposito()
{
    if (!deposito_) deposito_ = std::make_unique<TTabla>();
    return deposito_.get();
}

RejillaDatos *TComandosDatos::Rejilla() const { return paginas_.RejillaActiva(); }
TTabla *TComandosDatos::Tabla() const { return paginas_.TablaActiva(); }

bool TComandosDatos::LineasFueraDeVista() const
{
    // Judged on the pane of the line, not on the frame: the frame stays in sight through its
    // error list while the pages above it are dragged shut, and the keyboard given up there
    // leaves no control to judge.
    const QWidget *lineas = Rejilla();
    if (!lineas && paginas_.Pagina() == PaginaDatos::PGA) lineas = pga_;
    if (!lineas || !lineas->window()->isVisible()) return false;
    return !lineas->isVisible() || !TeclasALaVista::ALaVista(lineas);
}

void TComandosDatos::PrepararDeposito()
{
    if (!Tabla()) return;
    ::PrepararDeposito(*Deposito(), *Tabla());
}

int TComandosDatos::DepositoDistinto()
{
    if (!deposito_ || !Tabla()) return 1;
    return ::DepositoDistinto(*deposito_, *Tabla());
}

void TComandosDatos::AvisarFalloDeposito(int estado, const std::string &detalle)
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

// A command acts on the rows as the user left them: what the current grid's open cell editor
// holds is written into its row first (a refused value is told and left out).
void TComandosDatos::TerminarEdicion()
{
    if (RejillaDatos *r = Rejilla()) r->TerminarEdicion();
}

ArrayDeTabla TComandosDatos::ArrayActual()
{
    ArrayDeTabla array = Tabla() == &dm_->TablaAsigDepart ? ArrayAsigDepart(dm_->TablaAsigDepart) : ArrayDe(Tabla());
    if (Tabla() == &dm_->TablaNomAsg && array.guardar)
        array.guardar = [dm = dm_, guardar = array.guardar](int hueco) {
            guardar(hueco);
            dm->DevolverUsosNombre(hueco);
        };
    return array;
}

std::vector<int> TComandosDatos::HuecosSeleccionados()
{
    std::vector<int> huecos;
    TTabla *t = Tabla();
    TCampo *id = t ? t->FindField(campo::ID) : nullptr;
    if (!id || !Rejilla() || !Rejilla()->Seleccion()) return huecos;
    TListaMarcadores &sel = *Rejilla()->Seleccion();
    GuardaControles controles(t);
    const TBookmark volver = t->GetBookmark();
    for (int i = 0; i < sel.Count(); ++i)
        if (t->GotoBookmark(sel.Item(i)) && !id->IsNull()) huecos.push_back(id->AsInteger());
    if (t->BookmarkValid(volver)) t->GotoBookmark(volver);
    return huecos;
}

std::vector<int> TComandosDatos::HuecoActual()
{
    TTabla *t = Tabla();
    TCampo *id = t ? t->FindField(campo::ID) : nullptr;
    if (!id || id->IsNull()) return {};
    return {id->AsInteger()};
}

void TComandosDatos::Cortar()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    if (paginas_.Pagina() == PaginaDatos::PGA) return pga_->CortarPGA();
    if (!Rejilla() || !Tabla() || !Rejilla()->Seleccion()) return;
    if (Tabla()->RecordCount() == 0) {
        DesactivarEdicion();
        Activar(Comando::Pegar, false);
        return;
    }
    // One question, No the default, before names that lines use go.
    const PermisoBorrado permiso(*dm_, *Tabla(), HuecosSeleccionados());
    if (!permiso.Concedido()) return;
    // The rows leave the table down the edit pipeline, which runs what they set off once.
    const LineasVistas antes = Vistas();
    ResultadoDeposito r;
    QuitarFila(paginas_.Tuberia(), *Tabla(), [&] {
        r = CortarSeleccion(*Tabla(), *Rejilla()->Seleccion(), *Deposito());
        return r.filas > 0;
    });
    if (r.filas > 0) NumerarVistas(antes, false);
    Rejilla()->viewport()->update();
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    Activar(Comando::Pegar, true);
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Recuperar}) Activar(c, false);
    DatosModificados = 1;
}

void TComandosDatos::Copiar()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    if (paginas_.Pagina() == PaginaDatos::PGA) return pga_->CopiarPGA();
    if (!Rejilla() || !Tabla() || !Rejilla()->Seleccion()) return;
    const ResultadoDeposito r = CopiarSeleccion(*Tabla(), *Rejilla()->Seleccion(), *Deposito());
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    Activar(Comando::Pegar, true);
    Activar(Comando::Recuperar, false);
}

void TComandosDatos::Pegar()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    if (paginas_.Pagina() == PaginaDatos::PGA) return pga_->PegarPGA();
    if (!Rejilla() || !Tabla() || DepositoDistinto()) return;
    const LineasVistas antes = Vistas();
    const ResultadoDeposito r = PegarDeposito(*Tabla(), *deposito_, ArrayActual(), false);
    if (r.estado == EstadoDeposito::SinHueco) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    if (r.filas > 0) NumerarVistas(antes, true);
    Activar(Comando::Pegar, true);
    Rejilla()->viewport()->update();
    DatosModificados = 1;
    if (r.filas > 0) paginas_.Editado();
}

void TComandosDatos::Borrar()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    if (paginas_.Pagina() == PaginaDatos::PGA) return pga_->BorrarPGA();
    if (!Rejilla() || !Tabla() || !Rejilla()->Seleccion()) return;
    if (Tabla()->RecordCount() == 0) return DesactivarEdicion();
    const PermisoBorrado permiso(*dm_, *Tabla(), HuecosSeleccionados());
    if (!permiso.Concedido()) return;
    // The rows go for good (the deposit keeps none of them): the grid's own question first, as
    // Ctrl+Supr asks it on a row not chosen, unless the one about the lines was asked.
    if (!permiso.Pregunto() && Rejilla()->Seleccion()->Count() > 0 && !Rejilla()->ConfirmarBorrado()) return;
    const LineasVistas antes = Vistas();
    bool borradas = false;
    QuitarFila(paginas_.Tuberia(), *Tabla(),
               [&] { return borradas = BorrarSeleccion(*Tabla(), *Rejilla()->Seleccion()).filas > 0; });
    if (borradas) NumerarVistas(antes, false);
    Rejilla()->viewport()->update();
    for (Comando c : {Comando::Cortar, Comando::Copiar, Comando::Pegar, Comando::Recuperar}) Activar(c, false);
    DatosModificados = 1;
    if (Tabla()->RecordCount() == 0) DesactivarEdicion();
}

void TComandosDatos::InsertarLinea()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    TTabla *t = Tabla();
    if (!t || !t->Active()) return;
    // A teacher's, group's, room's or connection's line belongs to the record shown: with no
    // record there it would belong to nobody, hidden from every page but failing the checks.
    if (TTabla *maestra = paginas_.TablaMaestraActiva(); maestra && maestra->Active() && maestra->RecordCount() == 0
                                                          && maestra->State() != dsInsert)
        return;
    // The line typed in goes to its place in the page's order first, the cursor with it.
    TuberiaEdicion *tuberia = paginas_.Tuberia();
    if (!tuberia || !tuberia->DejarLinea(*t)) return;
    // The column is chosen before the row is inserted: moving the grid's cell while the new row
    // is untouched would drop it.
    if (TablaDeSesiones() && Rejilla()) paginas_.IrACampo(Rejilla(), campo::EDIFICIO);
    // The lines the grid shows and the one the new line goes above, before it comes.
    const LineasVistas antes = Vistas();
    TCampo *id = t->FindField(campo::ID);
    // The pipeline numbers the line as the current one and runs what the insertion sets off once.
    if (!tuberia->InsertarLinea(*t) || !id) return;
    // A grid of session lines shows the new line above the line it was inserted at, with that
    // line's number (1 in an empty grid); the other grids show it below that line.
    NumerarVistas(antes, true);
}

void TComandosDatos::SuprimirLinea()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    TTabla *t = Tabla();
    if (!Rejilla() || !t || !t->Active()) return;
    if (t->RecordCount() == 0) {
        DesactivarEdicion();
        Activar(Comando::Recuperar, false);
        return;
    }
    const bool sesiones = TablaDeSesiones();
    if (sesiones) paginas_.IrACampo(Rejilla(), campo::EDIFICIO);
    // Asked before the deposit is touched: No keeps the name and the deposit as they were.
    const PermisoBorrado permiso(*dm_, *t, HuecoActual());
    if (!permiso.Concedido()) return;
    // The deletion goes down the edit pipeline, which runs what it sets off once.
    const LineasVistas antes = Vistas();
    ResultadoDeposito r;
    QuitarFila(paginas_.Tuberia(), *t, [&] {
        r = SuprimirFila(*t, *Deposito());
        return r.estado == EstadoDeposito::Hecho;
    });
    if (r.estado == EstadoDeposito::DepositoFallido) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    if (r.estado != EstadoDeposito::Hecho) return;
    NumerarVistas(antes, false);
    if (Rejilla()->Seleccion()) Rejilla()->Seleccion()->Clear();
    Rejilla()->viewport()->update();
    if (Rejilla() == conex_) AsignaClaves();
    Activar(Comando::Recuperar, true);
    DatosModificados = 1;
    DatosSinComprobar = 1;
}

void TComandosDatos::RecuperarLinea()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    if (!Rejilla() || !Tabla() || DepositoDistinto()) return;
    const LineasVistas antes = Vistas();
    const ResultadoDeposito r = PegarDeposito(*Tabla(), *deposito_, ArrayActual(), true);
    if (r.estado == EstadoDeposito::SinHueco) return AvisarFalloDeposito(static_cast<int>(r.estado), r.detalle);
    if (r.filas > 0) NumerarVistas(antes, true);
    if (Rejilla() == conex_) AsignaClaves();
    Rejilla()->viewport()->update();
    DatosModificados = 1;
    DatosSinComprobar = 1;
    if (r.filas > 0) paginas_.Editado();
}

// --- The session-line grids of the record pages ----------------------------------------------------

void TComandosDatos::DBGridAsigEstructEnter()
{
    DesactivarEdicion();
    if (Tabla() && Tabla()->Active() && Tabla()->RecordCount() == 0 &&
        Tabla()->State() == dsBrowse)
        Tabla()->Edit();
    Activar(Comando::Suprimir, true);
}

void TComandosDatos::EntrarEnLineas() { DBGridAsigEstructEnter(); }

void TComandosDatos::DBGridAsigEstructExit()
{
    if (Rejilla()) {
        if (Rejilla()->Seleccion()) Rejilla()->Seleccion()->Clear();
        Rejilla()->viewport()->update();
    }
    for (Comando c : {Comando::Pegar, Comando::Cortar, Comando::Copiar, Comando::Recuperar}) Activar(c, false);
}

// --- The filter dialog of the sessions page ----------------------------------------------------------

void TComandosDatos::Filtrar()
{
    if (LineasFueraDeVista()) return;
    TerminarEdicion();
    asig_->Filtrar();
}

// --- Find ------------------------------------------------------------------------------------------

void TComandosDatos::MBuscarClick()
{
    if (LineasFueraDeVista()) return;
    if (VentanaDatos *v = Ventana()) v->MostrarFormBuscar();
    ActualizarTituloBuscar();
}

void TComandosDatos::ActualizarTituloBuscar()
{
    VentanaDatos *v = Ventana();
    QWidget *forma = v ? v->FormBuscarVisible() : nullptr;
    if (!forma) return;
    std::string titulo;
    if (Rejilla())
        if (TCampo *c = Rejilla()->CampoActual()) titulo = c->Titulo();
    forma->setWindowTitle(DeCp1252(TextoMensaje("SBuscar", "Buscar") + " " + titulo));
}
