// The data frame's side forms (the week-marks editor, the names' colours, the connections
// distribution) docked in the main window's side panel, and which record the week-marks editor
// shows.
#include "datos/gui/MarcoDatos.h"

#include "datos/gui/FormPref.h"
#include "datos/gui/FormasLaterales.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/preferencias.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

VentanaDatos *Ventana() { return Instalado<VentanaDatos>(); }

constexpr int NumFormasLaterales = 4;

} // namespace

// --- Where the side forms are kept and docked --------------------------------------------------

QPointer<QWidget> *TMarcoDatos::GlobalFormaLateral(FormaLateral cual) const
{
    if (VentanaDatos *v = Ventana())
        if (QPointer<QWidget> *g = v->FormaLateralGlobal(cual)) return g;
    return &formasPropias_[static_cast<int>(cual)];
}

QWidget *TMarcoDatos::FormaLateralActual(FormaLateral cual) const { return GlobalFormaLateral(cual)->data(); }

// Where the side forms are docked: the main window's side panel; without one (a frame alone)
// the frame itself, so that no window of their own takes the activation from the frame's.
QWidget *TMarcoDatos::PanelFormasLaterales()
{
    if (VentanaDatos *v = Ventana())
        if (QWidget *panel = v->PanelLateral()) return panel;
    return this;
}

// Docking: parent the side panel, fill it, no border, shown.
void TMarcoDatos::AcoplarFormaLateral(FormaLateral cual, QWidget *forma)
{
    *GlobalFormaLateral(cual) = forma;
    QWidget *panel = PanelFormasLaterales();
    if (forma->parentWidget() != panel || forma->isWindow()) {
        forma->setParent(panel);
        forma->setWindowFlags(Qt::Widget);
    }
    // A form made with the panel as its parent is in the panel but not yet in its layout, which
    // is what makes it fill the panel.
    if (panel != this && panel->layout() && panel->layout()->indexOf(forma) < 0) panel->layout()->addWidget(forma);
    if (panel == this) forma->raise();
    forma->show();
}

void TMarcoDatos::OcultarFormaLateral(FormaLateral cual)
{
    if (QWidget *f = FormaLateralActual(cual)) f->hide();
}

void TMarcoDatos::OcultarFormasLaterales()
{
    for (int i = 0; i < NumFormasLaterales; ++i) OcultarFormaLateral(static_cast<FormaLateral>(i));
}

void TMarcoDatos::LiberarFormasPropias()
{
    for (QPointer<QWidget> &f : formasPropias_) {
        delete f.data();
        f = nullptr;
    }
}

// --- The three showing routines ----------------------------------------------------------------

void TMarcoDatos::MostrarFormPref()
{
    OcultarFormaLateral(FormaLateral::DistriConex);
    OcultarFormaLateral(FormaLateral::ColorNomAsg);
    OcultarFormaLateral(FormaLateral::InfoSesion);
    switch (Pagina()) {
    case PaginaDatos::Profes:
    case PaginaDatos::Grupos:
    case PaginaDatos::Aulas:
    case PaginaDatos::Asig:
    case PaginaDatos::PGA: break;
    default: OcultarFormaLateral(FormaLateral::Pref); return;
    }
    QWidget *forma = FormaLateralActual(FormaLateral::Pref);
    if (!forma) forma = new TFormPref(PanelFormasLaterales());
    AcoplarFormaLateral(FormaLateral::Pref, forma);
    if (VentanaDatos *v = Ventana()) v->TraducirForm(forma);
    forma->show();
    ActualizarPref();
}

void TMarcoDatos::MostrarFormColorNomAsg()
{
    OcultarFormaLateral(FormaLateral::Pref);
    OcultarFormaLateral(FormaLateral::DistriConex);
    OcultarFormaLateral(FormaLateral::InfoSesion);
    if (Pagina() != PaginaDatos::NomAsg) {
        OcultarFormaLateral(FormaLateral::ColorNomAsg);
        return;
    }
    auto *forma = dynamic_cast<TFormColorNomAsgBase *>(FormaLateralActual(FormaLateral::ColorNomAsg));
    if (!forma) {
        FabricaFormasLaterales *fabrica = Instalado<FabricaFormasLaterales>();
        if (!fabrica) return;
        forma = fabrica->CrearFormColorNomAsg(PanelFormasLaterales());
        if (!forma) return;
    }
    AcoplarFormaLateral(FormaLateral::ColorNomAsg, forma);
    forma->MostrarMuestra(dm_->TablaNomAsg);
}

void TMarcoDatos::MostrarFormDistriConex()
{
    if (Pagina() != PaginaDatos::Conex) {
        OcultarFormaLateral(FormaLateral::DistriConex);
        return;
    }
    OcultarFormaLateral(FormaLateral::Pref);
    OcultarFormaLateral(FormaLateral::ColorNomAsg);
    OcultarFormaLateral(FormaLateral::InfoSesion);
    auto *forma = dynamic_cast<TFormDistriConexBase *>(FormaLateralActual(FormaLateral::DistriConex));
    if (!forma) {
        FabricaFormasLaterales *fabrica = Instalado<FabricaFormasLaterales>();
        if (!fabrica) return;
        forma = fabrica->CrearFormDistriConex(PanelFormasLaterales());
        if (!forma) return;
    }
    if (VentanaDatos *v = Ventana()) v->TraducirForm(forma);
    AcoplarFormaLateral(FormaLateral::DistriConex, forma);
    LFlex->clear();
    TTabla &conex = dm_->TablaConex;
    if (!conex.Active() || conex.IsEmpty()) return;
    const std::string abrev = conex.FieldByName(campo::ABREV)->AsString();
    if (abrev.empty()) return;
    const int n = ValorTexto(abrev);
    if (n >= 1 && n < MaxConex && BloquesConex[n].Tipo != 0)
        LFlex->setText(DeCp1252(TextoMensaje("SFlexible", "Flexible")));
    forma->MostrarFila(conex);
}

// --- The week-marks editor's record ------------------------------------------------------------

void TMarcoDatos::ActualizarPref()
{
    if (!dm_ || dm_->CargaMasiva || dm_->EnComprobacion) return;
    auto *forma = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref));
    if (!forma || forma->isHidden()) return;
    CargarPrefActual();
    forma->MostrarPref();
}

namespace {

// The sessions grid's column as the editor reads it: the row indicator 0, N 1, ASIG 2, GRUP 3,
// PROF 4, AULA 5; any other field counts as a column of the line itself.
int ColumnaSesiones(RejillaDatos *rejilla)
{
    if (!rejilla || !rejilla->Tabla()) return 0;
    const QModelIndex i = rejilla->currentIndex();
    if (!i.isValid() || i.column() >= rejilla->Tabla()->FieldCount()) return 0;
    const std::string campo = rejilla->Tabla()->Fields(i.column())->FieldName();
    if (campo == campo::N) return 1;
    if (campo == campo::GRUP) return 3;
    if (campo == campo::PROF) return 4;
    if (campo == campo::AULA) return 5;
    return 2;
}

} // namespace

void TMarcoDatos::CargarPrefActual()
{
    auto *forma = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref));
    if (!forma || !dm_) return;
    OrigenPref o;
    o.pagina = Pagina();
    o.actual = TablaActualMarco;
    o.columna = o.pagina == PaginaDatos::Asig ? ColumnaSesiones(RejillaActual) : 0;
    o.lineaPGA = o.pagina == PaginaDatos::PGA ? paginaPGA_->LineaActual() : NINGUNO;
    o.grupList = &dm_->TablaGrupList;
    o.profList = &dm_->TablaProfList;
    o.aulaList = &dm_->TablaAulaList;
    o.depart = &dm_->TablaDepart;
    CargarPref(forma->Estado, o, TablaMaestra);
}
