// The data frame's live editing (see EdicionViva.h): the pipeline and what feeds it, its questions
// about the page answered, and the lookups prepared for the line and column at hand.
#include "datos/gui/EdicionViva.h"

#include "datos/departamentos.h"
#include "datos/gui/FormasLateralesDatos.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/PaginaAsig.h"
#include "datos/gui/PaginaAsigProf.h"
#include "datos/gui/PaginaConex.h"
#include "datos/gui/PaginaDepart.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/componentes.h"
#include "datos/gui/editoresmodulo.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/avisorango.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QSpinBox>

#include <functional>
#include <utility>

std::unique_ptr<TTabla> TablaMatIB;

namespace {

using componentes::Protegido;

bool HayFila(TTabla &t)
{
    return t.Active() && (t.RecordCount() > 0 || t.State() == dsInsert);
}

std::string Campo(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }

// Calls `entrar` when its object takes the focus from the user (not back from a list window).
class OyenteEntrada : public QObject {
public:
    OyenteEntrada(QObject *padre, std::function<void()> entrar) : QObject(padre), entrar_(std::move(entrar)) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) entrar_();
        }
        return false;
    }

private:
    std::function<void()> entrar_;
};

// Every grid and field control under `raiz` hands what is typed to `entrada`.
void FijarEntradas(QWidget &raiz, EntradaValores *entrada)
{
    for (RejillaDatos *r : raiz.findChildren<RejillaDatos *>()) r->SetEntrada(entrada);
    for (auto *e : raiz.findChildren<EdicionCampoMascara *>()) e->Enlace().SetEntrada(entrada);
    for (auto *e : raiz.findChildren<EdicionCampoEntero *>()) e->Enlace().SetEntrada(entrada);
    for (auto *e : raiz.findChildren<EdicionCampoMemo *>()) e->Enlace().SetEntrada(entrada);
    for (auto *e : raiz.findChildren<ListaCampo *>()) e->Enlace().SetEntrada(entrada);
    for (auto *n : raiz.findChildren<NavegadorDatos *>()) n->SetEntrada(entrada);
}

} // namespace

// --- Components and links ----------------------------------------------------------------------

TEdicionViva::TEdicionViva(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, const PaginasEdicion &p)
    : QObject(&marco), marco_(marco), paginas_(paginas), dm_(dm), p_(p)
{
    setObjectName(QStringLiteral("EdicionViva"));
    if (dm_) tuberia_ = std::make_unique<TuberiaEdicion>(*dm_, static_cast<VistaEdicion &>(*this));
    // The lookup combos are lent to the grids' cells (the module names them as column editors);
    // until then they stay hidden on the frame.
    const auto combo = [&marco](const char *nombre) {
        auto *c = new CombinacionBusqueda(&marco);
        c->setObjectName(QString::fromLatin1(nombre));
        c->hide();
        return c;
    };
    wwDBLookupComboDlgNomAsg = combo("wwDBLookupComboDlgNomAsg");
    wwDBLookupComboDlgNomActiv = combo("wwDBLookupComboDlgNomActiv");
    wwDBLookupComboDlgGrupos = combo("wwDBLookupComboDlgGrupos");
    wwDBLookupComboDlgProfes = combo("wwDBLookupComboDlgProfes");
    wwDBLookupComboDlgAulas = combo("wwDBLookupComboDlgAulas");
    wwDBLookupComboDlgProfes2 = combo("wwDBLookupComboDlgProfes2");
    wwDBLookupComboDlgNomAsg2 = combo("wwDBLookupComboDlgNomAsg2");
    wwDBLookupComboDlgProfes3 = combo("wwDBLookupComboDlgProfes3");
    wwDBSpinEditPond = new QSpinBox(&marco);
    wwDBSpinEditPond->setObjectName(QStringLiteral("wwDBSpinEditPond"));
    wwDBSpinEditPond->setRange(1, 5);
    wwDBSpinEditPond->hide();
    if (RejillaDatos *nombres = p_.nomAsg.Rejilla()) new AvisoRango(*wwDBSpinEditPond, *nombres, campo::POND);
    const std::pair<CombinacionBusqueda *, std::function<void()>> entradas[] = {
        {wwDBLookupComboDlgProfes2, [this] { p_.asigProf.wwDBLookupComboDlgProfes2Enter(); }},
        {wwDBLookupComboDlgNomActiv, [this] { LookupActividadEnter(); }},
        {wwDBLookupComboDlgNomAsg, [this] { LookupNomAsgEnter(false); }},
        {wwDBLookupComboDlgNomAsg2, [this] { LookupNomAsgEnter(true); }},
        {wwDBLookupComboDlgProfes3, [this] { p_.depart.LookupProfesEnter(); }}};
    for (const auto &[c, entrar] : entradas) {
        auto *oyente = new OyenteEntrada(c, [entrar = entrar] { Protegido(entrar); });
        c->installEventFilter(oyente);
        oyentes_.emplace_back(oyente);
    }
}

TEdicionViva::~TEdicionViva()
{
    for (const QPointer<QObject> &o : oyentes_) delete o.data();
}

void TEdicionViva::Enlazar()
{
    if (!dm_) return;
    TDataMod &d = *dm_;
    const std::vector<std::string> abrevNombre = {campo::ABREV, campo::NOMBRE};
    wwDBLookupComboDlgNomAsg->SetLista(&d.TablaNomAsgList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgNomActiv->SetLista(&d.TablaNomAsgList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgNomAsg2->SetLista(&d.TablaNomAsgList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgGrupos->SetLista(
        &d.TablaGrupList, {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO}, campo::ABREV);
    wwDBLookupComboDlgProfes->SetLista(&d.TablaProfList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgProfes2->SetLista(&d.TablaProfList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgProfes3->SetLista(&d.TablaProfList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgAulas->SetLista(&d.TablaAulaList, abrevNombre, campo::ABREV);
    listaNomAsg_ = listaNomAsg2_ = &d.TablaNomAsgList;
    RejillaDatos *const asig = p_.asig.Rejilla(), *const asigProf = p_.asigProf.Rejilla(),
                        *const conex = p_.conex.Rejilla(), *const depart = p_.depart.Rejilla();
    AplicarEditoresModulo(*p_.nomAsg.Rejilla(), "TablaNomAsg");
    AplicarEditoresModulo(*asig, "TablaAsig");
    RejillaDatos *const fichas[] = {p_.profes.Rejilla(), p_.grupos.Rejilla(), p_.aulas.Rejilla()};
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], conex}) AplicarEditoresModulo(*r, "TablaAsigEstruct");
    AplicarEditoresModulo(*asigProf, "TablaAsigProf");
    AplicarEditoresModulo(*depart, "TablaAsigDepart");

    // What is typed, and the moves, new rows and deletions the controls make, go down the
    // pipeline from the controls; what else changes a table reaches it through the table's data
    // source.
    FijarEntradas(marco_, tuberia_.get());
    const std::pair<FuenteDatos *, TTabla *> fuentes[] = {
        {&DataSourceNomAsg, &d.TablaNomAsg}, {&DataSourceProf, &d.TablaProf},
        {&DataSourceGrup, &d.TablaGrup},     {&DataSourceAula, &d.TablaAula},
        {&DataSourceAsig, &d.TablaAsig},     {&DataSourceAsigEstruct, &d.TablaAsigEstruct},
        {&DataSourceAsigProf, &d.TablaAsigProf}, {&DataSourceConex, &d.TablaConex}};
    for (const auto &[fuente, tabla] : fuentes)
        fuente->Enlazar(tabla, [this, tabla = tabla](TCampo *c) { tuberia_->Aviso(*tabla, c); });
    // The update event belongs to the data sources: silent while the table's controls are off.
    for (TTabla *t : {&d.TablaNomAsg, &d.TablaProf, &d.TablaGrup, &d.TablaAula, &d.TablaAsig, &d.TablaAsigEstruct,
                      &d.TablaAsigProf})
        t->OnUpdateData = [this](TTabla &x) {
            if (!x.ControlsDisabled()) tuberia_->DataSourcesUpdateData();
        };
    d.TablaDepart.OnUpdateData = [this](TTabla &x) {
        if (!x.ControlsDisabled()) tuberia_->DataSourceEstructUpdateData();
    };

    // The cell rules run in the pipeline, on the table of the grid whose cell changed. The frame
    // is the connections' context: it lets go of them before its widgets go.
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], conex, asig, asigProf, depart})
        connect(r, &RejillaDatos::CeldaCambiada, &marco_, [this, r] {
            Protegido([&] {
                if (TTabla *t = r->Tabla()) tuberia_->CeldaCambiada(*t);
            });
        });
    // A lookup is left when its cell's editor closes: by then the value chosen is in the line.
    for (RejillaDatos *r : marco_.findChildren<RejillaDatos *>())
        connect(r->itemDelegate(), &QAbstractItemDelegate::closeEditor, &marco_, [this](QWidget *editor) {
            Protegido([&] {
                if (editor == wwDBLookupComboDlgGrupos) RecursoElegido(TipoRecurso::Grup);
                else if (editor == wwDBLookupComboDlgProfes) RecursoElegido(TipoRecurso::Prof);
                else if (editor == wwDBLookupComboDlgAulas) RecursoElegido(TipoRecurso::Aula);
            });
        });
}

void TEdicionViva::Soltar(bool frameActual)
{
    for (FuenteDatos *f : {&DataSourceNomAsg, &DataSourceProf, &DataSourceGrup, &DataSourceAula, &DataSourceAsig,
                           &DataSourceAsigEstruct, &DataSourceAsigProf, &DataSourceConex})
        f->Desenlazar();
    FijarEntradas(marco_, nullptr);
    // The update events are the frame's only while it is the current one.
    if (!dm_ || !frameActual) return;
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaNomAsg, &d.TablaProf, &d.TablaGrup, &d.TablaAula, &d.TablaAsig, &d.TablaAsigEstruct,
                      &d.TablaAsigProf, &d.TablaDepart})
        t->OnUpdateData = nullptr;
}

// --- What the frame's handlers hand on -----------------------------------------------------------

void TEdicionViva::Aviso(TTabla &t)
{
    if (tuberia_) tuberia_->Aviso(t, nullptr);
}

void TEdicionViva::ReglaActividad(TCampo *campo)
{
    if (tuberia_) tuberia_->ReglaActividad(campo);
}

void TEdicionViva::RecursoElegido(TipoRecurso tipo) { tuberia_->RecursoElegido(tipo); }

// Escape on a grid cancels its line's edit; the pipeline puts the arrays back.
void TEdicionViva::CancelarEnRejilla(RejillaDatos *rejilla)
{
    TTabla *t = rejilla->Tabla();
    if (!t || !tuberia_) return rejilla->Cancelar();
    Protegido([&] { tuberia_->Cancelar(*t, [rejilla] { rejilla->Cancelar(); }); });
}

// --- What the pipeline asks and tells ------------------------------------------------------------

PaginaEdicion TEdicionViva::PaginaEnEdicion()
{
    PaginaEdicion p{paginas_.TablaActiva(), paginas_.TablaMaestraActiva(), paginas_.RecursosActivos()};
    p.profes = paginas_.Pagina() == PaginaDatos::Profes;
    if (const std::string *orden = OrdenDePagina(paginas_.Pagina())) p.orden = *orden;
    if (RejillaDatos *r = paginas_.RejillaActiva()) {
        p.rejilla = r->Tabla();
        p.rejillaConex = r == p_.conex.Rejilla();
    }
    return p;
}

void TEdicionViva::SeguirEnSolucion(const char *pagina, const std::string &abrev)
{
    if (VentanaDatos *v = Instalado<VentanaDatos>()) v->SeguirEnSolucion(pagina, abrev);
}

void TEdicionViva::OtroRegistro(TipoRecurso tipo)
{
    if (RejillaDatos *r = paginas_.RejillaActiva()) r->clearSelection();
    paginas_.ActualizarPref();
    if (tipo == TipoRecurso::Prof) p_.profes.ListarAsignaturas();
    (tipo == TipoRecurso::Prof ? p_.profes : tipo == TipoRecurso::Grup ? p_.grupos : p_.aulas).RepintarNavegador();
}

void TEdicionViva::RegistroGuardado() { paginas_.ActualizarPref(); }

void TEdicionViva::SinDepartamento() { p_.profes.SinDepartamento(); }
// A stored record refreshes the side form the user sees; while he works in the solution (its
// session panel in the side panel) the data stored for a run or an export take nothing from it.
void TEdicionViva::NombreTratado()
{
    if (p_.formas.Mostrada(FormaLateral::ColorNomAsg)) p_.formas.MostrarFormColorNomAsg();
}
void TEdicionViva::LineaGuardada() { paginas_.EnfocarRejilla(); }

void TEdicionViva::Ocupado(bool ocupado) { componentes::Ocupado(ocupado); }

void TEdicionViva::CeldaDeLinea() { paginas_.ActualizarPref(); }
void TEdicionViva::LineaDepartCambiada() { p_.depart.CalcularTotales(); }

// Queued: a key or click is handled whole before the next one comes, and the call goes with this
// object.
void TEdicionViva::AlTerminar(std::function<void()> accion)
{
    QMetaObject::invokeMethod(this, std::move(accion), Qt::QueuedConnection);
}

void TEdicionViva::Editado() { paginas_.Editado(); }

void TEdicionViva::OtraConexion()
{
    paginas_.RejillaActiva()->clearSelection();
    if (p_.formas.Mostrada(FormaLateral::DistriConex)) p_.formas.MostrarFormDistriConex();
}

// --- Lookups -----------------------------------------------------------------------------------

void TEdicionViva::LookupActividadEnter()
{
    TTabla &l = dm_->TablaNomAsgList;
    if (!l.Active()) l.Open();
    l.SetFiltered(false);
    l.SetFilter(FiltroActividades());
    l.SetFiltered(true);
}

void TEdicionViva::LookupNomAsgEnter(bool lineaDepart)
{
    TDataMod &d = *dm_;
    CombinacionBusqueda *const combo = lineaDepart ? wwDBLookupComboDlgNomAsg2 : wwDBLookupComboDlgNomAsg;
    TTabla *&lista = lineaDepart ? listaNomAsg2_ : listaNomAsg_;
    const std::vector<std::string> abrevNombre = {campo::ABREV, campo::NOMBRE};
    const auto usar = [&](TTabla *t) {
        lista = t;
        combo->SetLista(t, abrevNombre, campo::ABREV);
    };
    TTabla &nombres = d.TablaNomAsgList;
    if (!nombres.Active()) nombres.Open();
    nombres.SetFiltered(false);
    usar(&nombres);
    if (!TablaMatIB || !TablaMatIB->Active()) return;
    TablaMatIB->SetFiltered(false);
    if (TablaMatIB->RecordCount() == 0) return;

    std::string grupo, nivel, curso;
    if (lineaDepart) {
        TTabla &t = d.TablaAsigDepart;
        if (HayFila(t)) nivel = Campo(t, campo::NIVEL), curso = Campo(t, campo::CURSO);
    } else {
        switch (paginas_.Pagina()) {
        case PaginaDatos::Grupos: grupo = ACp1252(p_.grupos.AbreviaturaEscrita()); break;
        case PaginaDatos::Profes:
        case PaginaDatos::Aulas:
        case PaginaDatos::Asig:
            if (TTabla *actual = paginas_.TablaActiva(); actual && HayFila(*actual)) grupo = Campo(*actual, campo::GRUP);
            break;
        case PaginaDatos::AsigProf:
            if (HayFila(d.TablaAsigProf))
                nivel = Campo(d.TablaAsigProf, campo::NIVEL), curso = Campo(d.TablaAsigProf, campo::CURSO);
            break;
        default: break;
        }
        if (nivel.empty() || curso.empty()) {
            TTabla &g = d.TablaGrupList;
            if (!g.Active()) g.Open();
            g.SetIndexName(campo::ABREV);
            if (g.FindKey({grupo})) nivel = Campo(g, campo::NIVEL), curso = Campo(g, campo::CURSO);
        }
    }
    if (!nivel.empty() && !curso.empty()) {
        TablaMatIB->SetFilter(FiltroCatalogo(nivel, curso));
        TablaMatIB->SetFiltered(true);
        usar(TablaMatIB.get());
    } else {
        nombres.SetFilter(FiltroActividades());
        nombres.SetFiltered(true);
    }
}
