/*
 * The connections page lays out a header (connection number label, the current connection's ABREV,
 * a navigator, the Flex mark) above the lines' grid. EnlazarTablas binds the grid to the sessions
 * table and the navigator and header field to the connections table. TabConexShow rebuilds the
 * connections, then filters, orders and renumbers the current connection's lines. VolverALineas
 * and NumerarComo redo the filter and numbering later. Only EnlazarTablas and LineasMostradas
 * check dm_ for null; the other methods dereference it directly.
 */
#include "datos/gui/PaginaConex.h"

#include "datos/edicionviva.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/traducir.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>
#include <QLabel>

TPaginaConex::TPaginaConex(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    using namespace componentes;
    using B = NavegadorDatos;
    setObjectName(QStringLiteral("TabConex"));
    QWidget *p = this;
    auto *l = new QVBoxLayout(p);
    auto *arriba = new QHBoxLayout;
    LNConexion = Etiqueta("LNConexion", "N\xBA de Conexi\xF3n:", p);
    DBTextConex = Nombrar(new EtiquetaCampo(p), "DBTextConex");
    wwDBNavigatorConex = Nombrar(new NavegadorDatos(p), "wwDBNavigatorConex");
    wwDBNavigatorConex->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente,
                                    B::Avanzar10, B::Ultimo, B::Marcar, B::VolverAMarca, B::Buscar});
    PistasNavegador(wwDBNavigatorConex, {{B::Primero, "Primera conexi\xF3n"},
                                         {B::Retroceder10, "Retroceder 10 conexiones"},
                                         {B::Anterior, "Conexi\xF3n anterior"},
                                         {B::Siguiente, "Conexi\xF3n siguiente"},
                                         {B::Avanzar10, "Avanzar 10 conexiones"},
                                         {B::Ultimo, "\xDAltima conexi\xF3n"},
                                         {B::Marcar, "Marcar conexi\xF3n actual"},
                                         {B::VolverAMarca, "Ir a conexi\xF3n marcada"},
                                         {B::Buscar, "Buscar conexi\xF3n"}});
    // Its search button opens the search dialog over the connections.
    wwDBNavigatorConex->SetTituloBusqueda(DeCp1252("Buscar conexi\xF3n"));
    LFlex = Etiqueta("LFlex", "Flex", p);
    arriba->addWidget(LNConexion);
    arriba->addWidget(DBTextConex);
    arriba->addWidget(wwDBNavigatorConex);
    arriba->addWidget(LFlex);
    arriba->addStretch(1);
    l->addLayout(arriba);
    DBGridConex = marco_.NuevaRejilla("DBGridConex", p);
    DBGridConex->SetCampoInicial(campo::ASIG);   // a connection's line is typed from its subject
    l->addWidget(DBGridConex, 1);
    connect(DBGridConex, &RejillaDatos::CampoCambiado, this, &TPaginaConex::DBGridConexFieldChanged);
}

// The edit pipeline hears the lines' table itself: the grid's column has nothing to add.
void TPaginaConex::DBGridConexFieldChanged() {}

void TPaginaConex::EnlazarTablas()
{
    // Without a data module nothing is bound, and the grid and navigator keep whatever tables they
    // had.
    if (!dm_) return;
    TDataMod &d = *dm_;
    DBGridConex->SetTabla(&d.TablaAsigEstruct);
    wwDBNavigatorConex->SetTabla(&d.TablaConex);
    DBTextConex->SetCampo(&d.TablaConex, campo::ABREV);
}

void TPaginaConex::TabConexShow()
{
    TDataMod &d = *dm_;
    // CargaMasiva is set to 1 for the lifetime of carga, which spans the rebuild, the filtering
    // and the renumbering below, as well as the early return when there are no connections.
    GuardaBandera carga(&d.CargaMasiva, 1);
    CargarTablaConex();
    // The lines' grid is there only while there is a connection to show.
    DBGridConex->setVisible(d.TablaConex.RecordCount() > 0);
    marco_.Comandos().DesactivarEdicion();
    TTabla &e = d.TablaAsigEstruct;
    e.Open();
    if (TCampo *pref = e.FindField(campo::PREF)) pref->Visible = false;
    // The lines' table is activated even when there are no connections, with the grid the frame
    // already had active. When there is a connection it is activated again on DBGridConex after
    // filtering and renumbering.
    marco_.Activar(marco_.RejillaActiva(), &e, &d.TablaConex);
    if (d.TablaConex.RecordCount() == 0) {
        DBGridConex->setEnabled(false);
        return;
    }
    DBGridConex->setEnabled(true);
    FiltrarLineas();
    OrdenarPor(e, OrdenConex);
    marco_.Renumerar();
    marco_.Activar(DBGridConex, &e, &d.TablaConex);
    marco_.IrACampo(DBGridConex, campo::EDIFICIO);
    // The tab gave the grid the keyboard before its lines were shown: its line commands are on.
    if (DBGridConex->hasFocus()) marco_.Comandos().EntrarEnLineas();
}

void TPaginaConex::FiltrarLineas()
{
    TDataMod &d = *dm_;
    TTabla &e = d.TablaAsigEstruct;
    e.SetFiltered(false);
    // The filter is switched off before the new clause is set, so the previous connection's filter
    // never applies together with the new one. The clause comes from the current connection's
    // ABREV.
    e.SetFilter(FiltroLineasConexion(d.TablaConex.FieldByName(campo::ABREV)->AsString()));
    e.SetFiltered(true);
}

std::vector<int> TPaginaConex::LineasMostradas() const
{
    // With no data module the result is an empty list, the same as a grid showing no lines.
    return dm_ ? componentes::IdsMostrados(DBGridConex, dm_->TablaAsigEstruct) : std::vector<int>{};
}

void TPaginaConex::VolverALineas(const std::vector<int> &orden)
{
    TDataMod &d = *dm_;
    TTabla &e = d.TablaAsigEstruct;
    // Nothing changes when a table is closed or there is no connection, the same case in which
    // TabConexShow disables the grid.
    if (!d.TablaConex.Active() || d.TablaConex.RecordCount() == 0 || !e.Active()) return;
    FiltrarLineas();
    NumerarComo(orden);
    marco_.Activar(DBGridConex, &e, &d.TablaConex);
    // As after a move to another connection: a click coming back selects its cell afresh.
    DBGridConex->clearSelection();
}

void TPaginaConex::NumerarComo(const std::vector<int> &orden)
{
    TDataMod &d = *dm_;
    TTabla &e = d.TablaAsigEstruct;
    if (!e.Active()) return;
    GuardaBandera carga(&d.CargaMasiva, 1);
    // The current line is remembered by bookmark across the renumbering. If the bookmark is no
    // longer valid afterwards, the cursor stays wherever RenumerarComo left it.
    const TBookmark linea = e.GetBookmark();
    RenumerarComo(e, orden);
    if (e.BookmarkValid(linea)) e.GotoBookmark(linea);
}

void TPaginaConex::MarcarFlexible(bool flexible)
{
    if (flexible)
        LFlex->setText(DeCp1252(TextoMensaje("SFlexible", "Flexible")));
    else
        LFlex->clear();
}

// The label's text converted back to the 8-bit code page. It is empty after MarcarFlexible(false)
// has cleared it.
std::string TPaginaConex::TituloFlex() const { return ACp1252(LFlex->text()); }
