// What the pages and the data module ask of the data frame, answered from its state.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/EnlacePaginas.h"

#include "datos/gui/ComandosDatos.h"
#include "datos/gui/EdicionViva.h"
#include "datos/gui/FormasLateralesDatos.h"
#include "datos/gui/PaginaConex.h"
#include "datos/gui/PanelErrores.h"
#include "datos/gui/componentes.h"
#include "datos/renumerar.h"
#include "plataforma/gui/rejilladatos.h"
#include "principal/campos.h"

#include <QApplication>
#include <QTabWidget>

// Stores the grid, current table and master table in the frame, where the three getters below read
// them back; nothing is checked, so null pointers pass through as given.
void TEnlacePaginas::Activar(RejillaDatos *rejilla, TTabla *actual, TTabla *maestra)
{
    m_.RejillaActual = rejilla;
    m_.TablaActualMarco = actual;
    m_.TablaMaestra = maestra;
}

RejillaDatos *TEnlacePaginas::RejillaActiva() const { return m_.RejillaActual; }
TTabla *TEnlacePaginas::TablaActiva() const { return m_.TablaActualMarco; }
TTabla *TEnlacePaginas::TablaMaestraActiva() const { return m_.TablaMaestra; }
PaginaDatos TEnlacePaginas::Pagina() const { return m_.Pagina(); }
void TEnlacePaginas::SalirPagina() { m_.SalirPagina(); }
void TEnlacePaginas::Renumerar() { m_.Renumerar(); }

// The renumbering of the whole table is bracketed by the busy state, set before it and cleared
// after it.
void TEnlacePaginas::RenumerarTabla(TTabla &t)
{
    componentes::Ocupado(true);
    ::Renumerar(t);
    componentes::Ocupado(false);
}

// Dereferences comandos_, so it can only be called once the frame has created its commands.
ComandosPaginas &TEnlacePaginas::Comandos() { return *m_.comandos_; }

void TEnlacePaginas::OcultarFormasLaterales() { m_.formas_->OcultarFormasLaterales(); }

// The focus goes back to the page's grid after a stored edit. Only from within the pages: focus
// coming in from outside would enter the page control, whose entry shows the page again and
// moves the line being edited.
void TEnlacePaginas::EnfocarRejilla()
{
    QWidget *foco = QApplication::focusWidget();
    if (m_.RejillaActual && foco && m_.PageControl->isAncestorOf(foco)) m_.RejillaActual->setFocus();
}

void TEnlacePaginas::MostrarErrores() { m_.errores_->Mostrar(); }

void TEnlacePaginas::AjustarPaneles() { m_.AjustarPaneles(); }

void TEnlacePaginas::Editado() { m_.DatosEditados(); }

// Moves the grid's current cell to the field's column, keeping the row already current. With an
// empty name it takes the first visible column that isn't N; for example, with fields N, ID and
// NOMBRE and ID hidden, column 2 is chosen.
void TEnlacePaginas::IrACampo(RejillaDatos *rejilla, const std::string &campo)
{
    TTabla *t = rejilla->Tabla();
    if (!t || !t->Active()) return;
    int columna = -1;
    if (campo.empty()) {
        // The first data column: the first shown after N.
        for (int c = 0; c < t->FieldCount() && columna < 0; ++c)
            if (t->Fields(c)->FieldName() != campo::N && !rejilla->isColumnHidden(c)) columna = c;
    } else if (TCampo *f = t->FindField(campo)) {
        columna = f->Index();
    }
    // An unknown field, no visible column or no current row leaves the cell where it was.
    if (columna < 0) return;
    const int fila = rejilla->Modelo()->FilaActual();
    if (fila >= 0) rejilla->setCurrentIndex(rejilla->Modelo()->index(fila, columna));
}

// The grid and its viewport send their events to the frame's event filter, so the frame sees the
// events of both before the grid does.
RejillaDatos *TEnlacePaginas::NuevaRejilla(const char *nombre, QWidget *padre)
{
    auto *r = componentes::Nombrar(new RejillaDatos(padre), nombre);
    r->installEventFilter(&m_);
    r->viewport()->installEventFilter(&m_);
    return r;
}

void TEnlacePaginas::MostrarFormPref() { m_.MostrarFormPref(); }
// RecursosMostrados and RecursosActivos store and return the frame's RecursosActuales pointer as
// given.
void TEnlacePaginas::RecursosMostrados(TRecurso *recursos) { m_.RecursosActuales = recursos; }
TRecurso *TEnlacePaginas::RecursosActivos() const { return m_.RecursosActuales; }
TuberiaEdicion *TEnlacePaginas::Tuberia() const { return m_.edicion_->Tuberia(); }
void TEnlacePaginas::ActualizarPref() { m_.ActualizarPref(); }

// Maps the frame's page to the smaller set of pages the links report; every page other than the
// four named comes out as Otra.
PaginaMarco TEnlacePaginas::PaginaActiva() const
{
    switch (m_.Pagina()) {
    case PaginaDatos::Profes: return PaginaMarco::Profes;
    case PaginaDatos::Grupos: return PaginaMarco::Grupos;
    case PaginaDatos::Aulas: return PaginaMarco::Aulas;
    case PaginaDatos::Conex: return PaginaMarco::Conex;
    default: return PaginaMarco::Otra;
    }
}

std::string TEnlacePaginas::TituloLFlex() const { return m_.paginaConex_->TituloFlex(); }
