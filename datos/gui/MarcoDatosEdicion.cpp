// Live editing of the data frame: its edit pipeline (datos/tuberiaedicion.h) stores each edit into
// the engine arrays as it is typed and carries renames into the records that refer to the record
// renamed; the record pages' session grid follows its record, and so does the solution frame. The
// frame hands the pipeline what its controls type and what its data sources hear, and answers its
// questions about the page; the cell rules complete the line under the cursor; the lookups are
// prepared for the line and column at hand.
#include "datos/gui/MarcoDatos.h"

#include "datos/departamentos.h"
#include "datos/edicionviva.h"
#include "datos/gui/FormasLateralesDatos.h"
#include "datos/gui/PaginaAsigProf.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/componentes.h"
#include "datos/gui/editoresmodulo.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
}

} // namespace

// --- Components and links ----------------------------------------------------------------------

void TMarcoDatos::CrearEdicionViva()
{
    if (dm_) tuberia_ = std::make_unique<TuberiaEdicion>(*dm_, static_cast<VistaEdicion &>(*this));
    // The lookup combos are lent to the grids' cells (the module names them as column editors);
    // until then they stay hidden on the frame.
    const auto combo = [this](const char *nombre) {
        auto *c = new CombinacionBusqueda(this);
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
    wwDBSpinEditPond = new QSpinBox(this);
    wwDBSpinEditPond->setObjectName(QStringLiteral("wwDBSpinEditPond"));
    wwDBSpinEditPond->setRange(1, 5);
    wwDBSpinEditPond->hide();
    const std::pair<CombinacionBusqueda *, std::function<void()>> entradas[] = {
        {wwDBLookupComboDlgProfes2, [this] { paginaAsigProf_->LookupProfesEnter(); }},
        {wwDBLookupComboDlgNomActiv, [this] { wwDBLookupComboDlgNomActivEnter(); }},
        {wwDBLookupComboDlgNomAsg, [this] { wwDBLookupComboDlgNomAsgEnter(); }},
        {wwDBLookupComboDlgNomAsg2, [this] { wwDBLookupComboDlgNomAsg2Enter(); }},
        {wwDBLookupComboDlgProfes3, [this] { wwDBLookupComboDlgProfes3Enter(); }}};
    for (const auto &[c, entrar] : entradas)
        c->installEventFilter(new OyenteEntrada(c, [entrar = entrar] { Protegido(entrar); }));
}

void TMarcoDatos::EnlazarEdicionViva()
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
    ListaLookupNomAsg = ListaLookupNomAsg2 = &d.TablaNomAsgList;
    AplicarEditoresModulo(*paginaNomAsg_->Rejilla(), "TablaNomAsg");
    AplicarEditoresModulo(*DBGridAsig, "TablaAsig");
    RejillaDatos *const fichas[] = {paginaProfes_->Rejilla(), paginaGrupos_->Rejilla(), paginaAulas_->Rejilla()};
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], DBGridConex})
        AplicarEditoresModulo(*r, "TablaAsigEstruct");
    AplicarEditoresModulo(*DBGridAsigDeProf, "TablaAsigProf");
    AplicarEditoresModulo(*DBGridAsigDepart, "TablaAsigDepart");

    // What is typed goes down the pipeline from the controls; what else changes a table reaches
    // it through the table's data source.
    FijarEntradas(*this, tuberia_.get());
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
            if (!x.ControlsDisabled()) tuberia_->AntesDePostear();
        };
    d.TablaDepart.OnUpdateData = [](TTabla &x) {
        if (x.ControlsDisabled()) return;
        DatosModificados = 1;
        DatosSinComprobar = 1;
    };

    // The cell rules run in the pipeline, on the table of the grid whose cell changed.
    for (RejillaDatos *r : {fichas[0], fichas[1], fichas[2], DBGridConex, DBGridAsig, DBGridAsigDeProf, DBGridAsigDepart})
        connect(r, &RejillaDatos::CeldaCambiada, this, [this, r] {
            Protegido([&] {
                if (TTabla *t = r->Tabla()) tuberia_->CeldaCambiada(*t);
            });
        });
    // A lookup is left when its cell's editor closes: by then the value chosen is in the line.
    for (RejillaDatos *r : findChildren<RejillaDatos *>())
        connect(r->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget *editor) {
            Protegido([&] {
                if (editor == wwDBLookupComboDlgGrupos) wwDBLookupComboDlgGruposExit();
                else if (editor == wwDBLookupComboDlgProfes) wwDBLookupComboDlgProfesExit();
                else if (editor == wwDBLookupComboDlgAulas) wwDBLookupComboDlgAulasExit();
            });
        });
}

void TMarcoDatos::SoltarEdicionViva()
{
    for (FuenteDatos *f : {&DataSourceNomAsg, &DataSourceProf, &DataSourceGrup, &DataSourceAula, &DataSourceAsig,
                           &DataSourceAsigEstruct, &DataSourceAsigProf, &DataSourceConex})
        f->Desenlazar();
    FijarEntradas(*this, nullptr);
    // The update events are the frame's only while it is the current one.
    if (!dm_ || MarcoDatosActual() != this) return;
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaNomAsg, &d.TablaProf, &d.TablaGrup, &d.TablaAula, &d.TablaAsig, &d.TablaAsigEstruct,
                      &d.TablaAsigProf, &d.TablaDepart})
        t->OnUpdateData = nullptr;
}

// --- Subject names -----------------------------------------------------------------------------

void TMarcoDatos::DataSourceNomAsgDataChange() { if (tuberia_) tuberia_->Aviso(dm_->TablaNomAsg, nullptr); }
void TMarcoDatos::DBGridNomAsgFieldChanged(TCampo *campo) { if (tuberia_) tuberia_->ReglaActividad(campo); }

// --- Teachers, groups and rooms ----------------------------------------------------------------

void TMarcoDatos::DataSourceProfDataChange() { if (tuberia_) tuberia_->Aviso(dm_->TablaProf, nullptr); }
void TMarcoDatos::DataSourceGrupDataChange() { if (tuberia_) tuberia_->Aviso(dm_->TablaGrup, nullptr); }
void TMarcoDatos::DataSourceAulaDataChange() { if (tuberia_) tuberia_->Aviso(dm_->TablaAula, nullptr); }

// --- What the pipeline asks and tells ------------------------------------------------------------

PaginaEdicion TMarcoDatos::PaginaEnEdicion()
{
    PaginaEdicion p{TablaActualMarco, TablaMaestra, RecursosActuales};
    p.profes = Pagina() == PaginaDatos::Profes;
    if (RejillaActual) {
        p.rejilla = RejillaActual->Tabla();
        p.rejillaConex = RejillaActual == DBGridConex;
    }
    return p;
}

void TMarcoDatos::SeguirEnSolucion(const char *pagina, const std::string &abrev)
{
    if (VentanaDatos *v = Instalado<VentanaDatos>()) v->SeguirEnSolucion(pagina, abrev);
}

void TMarcoDatos::OtroRegistro(TipoRecurso tipo)
{
    if (RejillaActual) RejillaActual->clearSelection();
    ActualizarPref();
    if (tipo == TipoRecurso::Prof) ListarAsigProfesor();
    (tipo == TipoRecurso::Prof ? paginaProfes_ : tipo == TipoRecurso::Grup ? paginaGrupos_ : paginaAulas_)
        ->RepintarNavegador();
}

void TMarcoDatos::SinDepartamento() { paginaProfes_->SinDepartamento(); }
void TMarcoDatos::NombreTratado() { formas_->MostrarFormColorNomAsg(); }
void TMarcoDatos::LineaGuardada() { EnfocarRejilla(); }
void TMarcoDatos::Ocupado(bool ocupado) { Cursor(ocupado); }

void TMarcoDatos::CeldaDeLinea() { ActualizarPref(); }
void TMarcoDatos::LineaDepartCambiada() { CalcularTotalesDepart(); }

void TMarcoDatos::OtraConexion()
{
    RejillaActual->clearSelection();
    formas_->MostrarFormDistriConex();
}

// --- Cancelled edits ---------------------------------------------------------------------------

// Escape on a grid cancels its line's edit; the pipeline puts the arrays back.
void TMarcoDatos::CancelarEnRejilla(RejillaDatos *rejilla)
{
    TTabla *t = rejilla->Tabla();
    if (!t || !tuberia_) return rejilla->Cancelar();
    Protegido([&] { tuberia_->Cancelar(*t, [rejilla] { rejilla->Cancelar(); }); });
}

void TMarcoDatos::ListarAsigProfesor() { paginaProfes_->ListarAsignaturas(); }

// --- Session lines and subjects of teachers ------------------------------------------------------


// The focus goes back to the page's grid after a stored edit. Only from within the pages: focus
// coming in from outside would enter the page control, whose entry shows the page again and
// moves the line being edited.
void TMarcoDatos::EnfocarRejilla()
{
    QWidget *foco = QApplication::focusWidget();
    if (RejillaActual && foco && PageControl->isAncestorOf(foco)) RejillaActual->setFocus();
}


// --- Lookups -----------------------------------------------------------------------------------

void TMarcoDatos::wwDBLookupComboDlgGruposExit() { tuberia_->RecursoElegido(TipoRecurso::Grup); }
void TMarcoDatos::wwDBLookupComboDlgProfesExit() { tuberia_->RecursoElegido(TipoRecurso::Prof); }
void TMarcoDatos::wwDBLookupComboDlgAulasExit() { tuberia_->RecursoElegido(TipoRecurso::Aula); }

void TMarcoDatos::wwDBLookupComboDlgNomActivEnter()
{
    TTabla &l = dm_->TablaNomAsgList;
    if (!l.Active()) l.Open();
    l.SetFiltered(false);
    l.SetFilter(FiltroActividades());
    l.SetFiltered(true);
}

void TMarcoDatos::wwDBLookupComboDlgNomAsgEnter() { LookupNomAsgEnter(wwDBLookupComboDlgNomAsg, false); }
void TMarcoDatos::wwDBLookupComboDlgNomAsg2Enter() { LookupNomAsgEnter(wwDBLookupComboDlgNomAsg2, true); }

void TMarcoDatos::LookupNomAsgEnter(CombinacionBusqueda *combo, bool lineaDepart)
{
    TDataMod &d = *dm_;
    TTabla *&lista = lineaDepart ? ListaLookupNomAsg2 : ListaLookupNomAsg;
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
        switch (Pagina()) {
        case PaginaDatos::Grupos: grupo = ACp1252(paginaGrupos_->AbreviaturaEscrita()); break;
        case PaginaDatos::Profes:
        case PaginaDatos::Aulas:
        case PaginaDatos::Asig:
            if (TablaActualMarco && HayFila(*TablaActualMarco)) grupo = Campo(*TablaActualMarco, campo::GRUP);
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
