#include "datos/gui/FormasLateralesDatos.h"

#include "datos/gui/FormPref.h"
#include "datos/gui/FormasLaterales.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/PaginaConex.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/preferencias.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/campo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QApplication>
#include <QLayout>

namespace {

VentanaDatos *Ventana() { return Instalado<VentanaDatos>(); }

constexpr int NumFormasLaterales = 4;

} // namespace

TFormasLaterales::TFormasLaterales(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, const TPaginaPGA &pga,
                                   TPaginaConex &conex)
    : QObject(&marco), marco_(marco), paginas_(paginas), dm_(dm), pga_(pga), conex_(conex)
{
    setObjectName(QStringLiteral("FormasLaterales"));
}

TFormasLaterales::~TFormasLaterales() { LiberarFormasPropias(); }

// --- Where the side forms are kept and docked --------------------------------------------------

QPointer<QWidget> *TFormasLaterales::GlobalFormaLateral(FormaLateral cual) const
{
    if (VentanaDatos *v = Ventana())
        if (QPointer<QWidget> *g = v->FormaLateralGlobal(cual)) return g;
    return &formasPropias_[static_cast<int>(cual)];
}

QWidget *TFormasLaterales::FormaLateralActual(FormaLateral cual) const { return GlobalFormaLateral(cual)->data(); }

// Where the side forms are docked: the main window's side panel; without one (a frame alone)
// the frame itself, so that no window of their own takes the activation from the frame's.
QWidget *TFormasLaterales::PanelFormasLaterales()
{
    if (VentanaDatos *v = Ventana())
        if (QWidget *panel = v->PanelLateral()) return panel;
    return &marco_;
}

// Docking: parent the side panel, fill it, no border, shown.
void TFormasLaterales::AcoplarFormaLateral(FormaLateral cual, QWidget *forma)
{
    *GlobalFormaLateral(cual) = forma;
    QWidget *panel = PanelFormasLaterales();
    if (forma->parentWidget() != panel || forma->isWindow()) {
        forma->setParent(panel);
        forma->setWindowFlags(Qt::Widget);
    }
    // A form made with the panel as its parent is in the panel but not yet in its layout, which
    // is what makes it fill the panel.
    if (panel != &marco_ && panel->layout() && panel->layout()->indexOf(forma) < 0) panel->layout()->addWidget(forma);
    if (panel == &marco_) forma->raise();
    forma->show();
}

void TFormasLaterales::OcultarFormaLateral(FormaLateral cual)
{
    if (QWidget *f = FormaLateralActual(cual)) f->hide();
}

void TFormasLaterales::OcultarFormasLaterales()
{
    for (int i = 0; i < NumFormasLaterales; ++i) OcultarFormaLateral(static_cast<FormaLateral>(i));
}

void TFormasLaterales::LiberarFormasPropias()
{
    // The week-marks editor no longer writes into this frame's tables.
    if (auto *pref = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref))) pref->SoltarDestino(this);
    for (QPointer<QWidget> &f : formasPropias_) {
        delete f.data();
        f = nullptr;
    }
}

// --- The three showing routines ----------------------------------------------------------------

void TFormasLaterales::MostrarFormPref()
{
    OcultarFormaLateral(FormaLateral::DistriConex);
    OcultarFormaLateral(FormaLateral::ColorNomAsg);
    OcultarFormaLateral(FormaLateral::InfoSesion);
    switch (paginas_.Pagina()) {
    case PaginaDatos::Profes:
    case PaginaDatos::Grupos:
    case PaginaDatos::Aulas:
    case PaginaDatos::Asig:
    case PaginaDatos::PGA: break;
    default: OcultarFormaLateral(FormaLateral::Pref); return;
    }
    auto *forma = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref));
    if (!forma) forma = new TFormPref(PanelFormasLaterales());
    // What the user marks goes to the record page's table, or to the sessions table on its page.
    forma->FijarDestino(this, [this] {
        DestinoPref d;
        d.maestra = paginas_.TablaMaestraActiva();
        if (paginas_.Pagina() == PaginaDatos::Asig && dm_ && paginas_.TablaActiva() == &dm_->TablaAsig)
            d.sesiones = &dm_->TablaAsig;
        return d;
    });
    AcoplarFormaLateral(FormaLateral::Pref, forma);
    if (VentanaDatos *v = Ventana()) v->TraducirForm(forma);
    forma->show();
    ActualizarPref();
}

void TFormasLaterales::GuardarPref()
{
    auto *forma = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref));
    if (forma && forma->isVisible() && forma->isAncestorOf(QApplication::focusWidget())) forma->FormDeactivate();
}

void TFormasLaterales::MostrarFormColorNomAsg()
{
    OcultarFormaLateral(FormaLateral::Pref);
    OcultarFormaLateral(FormaLateral::DistriConex);
    OcultarFormaLateral(FormaLateral::InfoSesion);
    if (paginas_.Pagina() != PaginaDatos::NomAsg) {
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

bool TFormasLaterales::Mostrada(FormaLateral cual) const
{
    const QWidget *forma = FormaLateralActual(cual);
    return forma && forma->isVisible();
}

void TFormasLaterales::MostrarFormDistriConex()
{
    if (paginas_.Pagina() != PaginaDatos::Conex) {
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
    conex_.MarcarFlexible(false);
    TTabla &conex = dm_->TablaConex;
    if (!conex.Active() || conex.IsEmpty()) return;
    const std::string abrev = conex.FieldByName(campo::ABREV)->AsString();
    if (abrev.empty()) return;
    const int n = ValorTexto(abrev);
    if (n >= 1 && n < MaxConex && BloquesConex[n].Tipo != 0) conex_.MarcarFlexible(true);
    forma->MostrarFila(conex);
}

// --- The week-marks editor's record ------------------------------------------------------------

void TFormasLaterales::ActualizarPref()
{
    if (!dm_ || dm_->CargaMasiva || dm_->EnComprobacion) return;
    auto *forma = qobject_cast<TFormPref *>(FormaLateralActual(FormaLateral::Pref));
    if (!forma || forma->isHidden()) return;
    CargarPrefActual(*forma);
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

void TFormasLaterales::CargarPrefActual(TFormPref &forma)
{
    OrigenPref o;
    o.pagina = paginas_.Pagina();
    o.actual = paginas_.TablaActiva();
    o.columna = o.pagina == PaginaDatos::Asig ? ColumnaSesiones(paginas_.RejillaActiva()) : 0;
    o.lineaPGA = o.pagina == PaginaDatos::PGA ? pga_.LineaActual() : NINGUNO;
    o.grupList = &dm_->TablaGrupList;
    o.profList = &dm_->TablaProfList;
    o.aulaList = &dm_->TablaAulaList;
    o.depart = &dm_->TablaDepart;
    // The sessions page's master becomes the list table of the grid's column.
    TTabla *maestra = paginas_.TablaMaestraActiva();
    CargarPref(forma.Estado, o, maestra);
    paginas_.Activar(paginas_.RejillaActiva(), paginas_.TablaActiva(), maestra);
}
