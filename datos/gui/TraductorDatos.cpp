// The data frame's own translation, step by step: captions, the navigators' searches, names grid,
// session lines and the other line grids, pages and locks by option, the grids' own texts, and
// last the grids shown again with their new titles.
#include "datos/gui/TraductorDatos.h"

#include "datos/gui/PaginaDepart.h"
#include "datos/gui/PaginaNomAsg.h"
#include "datos/gui/PaginaRecurso.h"
#include "datos/tablasdatos.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string T(const char *clave, const char *defecto) { return Traducir(clave, defecto, BufferMensaje); }

// The display settings a table keeps across reopening: its persistent fields, taken from the
// file's fields the first time one of them is changed.
DefPresentacion *Presentacion(TTabla &t, const char *campo)
{
    if (t.CamposPersistentes.empty()) {
        const bool abierta = t.Active();
        try {
            if (!abierta) t.Open();
        } catch (const ErrorBaseDatos &) {
            return nullptr;
        }
        for (int i = 0; i < t.FieldCount(); ++i) {
            const TCampo *f = t.Fields(i);
            t.CamposPersistentes.push_back({f->FieldName(), f->DisplayLabel, f->DisplayWidth, f->Visible});
        }
        if (!abierta) t.Close();
    }
    for (DefPresentacion &p : t.CamposPersistentes)
        if (p.nombre == campo) return &p;
    return nullptr;
}

void PonerEtiqueta(TTabla &t, const char *campo, const std::string &texto)
{
    if (DefPresentacion *p = Presentacion(t, campo)) p->etiqueta = texto;
    if (t.Active())
        if (TCampo *f = t.FindField(campo)) f->DisplayLabel = texto;
}

void PonerVisible(TTabla &t, const char *campo, bool visible)
{
    if (DefPresentacion *p = Presentacion(t, campo)) p->visible = visible;
    if (t.Active())
        if (TCampo *f = t.FindField(campo)) f->Visible = visible;
}

void PonerAncho(TTabla &t, const char *campo, int ancho)
{
    if (DefPresentacion *p = Presentacion(t, campo)) p->ancho = ancho;
    if (t.Active())
        if (TCampo *f = t.FindField(campo)) f->DisplayWidth = ancho;
}

struct Caption {
    const char *clave, *defecto;
    std::initializer_list<const char *> componentes;
};

} // namespace

TTraductorDatos::TTraductorDatos(QWidget &marco, TDataMod *dm, const Componentes &c)
    : marco_(marco), dm_(dm), c_(c)
{
}

void TTraductorDatos::Traducir()
{
    if (!dm_) return;
    GuardaBandera carga(&dm_->CargaMasiva, 1);
    TraducirCaptions();
    TitularBusquedas();
    const std::string num = TitularNombres();
    TitularLineas(num);
    MostrarPorOpcion();
    TraducirTextosRejilla();
    RefrescarRejillas();
}

// Captions of the lookup dialogs, on those the frame holds.
void TTraductorDatos::TraducirCaptions()
{
    const Caption captions[] = {
        {"SListaNomAsig", "Lista de nombres de asignaturas",
         {"wwDBLookupComboDlgNomAsg", "wwDBLookupComboDlgNomAsg1", "wwDBLookupComboDlgAsig2"}},
        {"SListaGrup", "Lista de grupos",
         {"wwDBLookupComboDlgGrupos", "wwDBLookupComboDlgGrupos1", "wwDBLookupComboDlgGrup2"}},
        {"SListaProf", "Lista de profesores",
         {"wwDBLookupComboDlgProfes", "wwDBLookupComboDlgProfes1", "wwDBLookupComboDlgProf2",
          "wwDBLookupComboDlgProfes3"}},
        {"SListaAulas", "Lista de aulas",
         {"wwDBLookupComboDlgAulas", "wwDBLookupComboDlgAulas1", "wwDBLookupComboDlgAulas2"}},
    };
    for (const Caption &c : captions) {
        const QString texto = DeCp1252(T(c.clave, c.defecto));
        for (const char *nombre : c.componentes)
            for (QObject *o : marco_.findChildren<QObject *>(QString::fromLatin1(nombre))) {
                o->setProperty("windowTitle", texto);
                // A lookup with a caption opens its list as a window under it.
                if (auto *busqueda = qobject_cast<CombinacionBusqueda *>(o)) busqueda->SetTitulo(texto);
            }
    }
}

// The search dialog each navigator's search button opens: its caption, the list it shows (null:
// the navigator's own table) and its fields, the abbreviation first, under the titles of the
// frame's grids (empty: the list's own label). Set on each translation, as the titles are texts.
void TTraductorDatos::TitularBusquedas()
{
    TDataMod &d = *dm_;
    const std::vector<CampoListado> abrevNombre = {{campo::ABREV, {}}, {campo::NOMBRE, {}}};
    const struct {
        const char *navegador, *clave, *defecto;
        TTabla *lista;
        std::vector<CampoListado> campos;
    } busquedas[] = {
        {"wwDBNavigator1", "SListaProf", "Lista de profesores", &d.TablaProfList, abrevNombre},
        {"wwDBNavigator2", "SListaGrup", "Lista de grupos", &d.TablaGrupList,
         {{campo::ABREV, {}},
          {campo::TURNO, "Turno"},
          {campo::NIVEL, T("SNivel", "Nivel")},
          {campo::CURSO, T("SCurso", "Curso")},
          {campo::GRUPO, T("SGrupo", "Grupo")}}},
        {"wwDBNavigator3", "SListaAulas", "Lista de aulas", &d.TablaAulaList, abrevNombre},
        {"wwDBNavigatorConex", "SConexiones", "Conexiones", nullptr, {{campo::ABREV, T("SConexion", "Conexi\xF3n")}}},
    };
    for (const auto &b : busquedas)
        if (auto *n = marco_.findChild<NavegadorDatos *>(QString::fromLatin1(b.navegador))) {
            n->SetTituloBusqueda(DeCp1252(T(b.clave, b.defecto)));
            n->SetListaBusqueda(b.lista, b.campos);
        }
}

// The names grid, and the same texts on the list tables of the lookups. Returns the number
// column's title, which the line grids share.
std::string TTraductorDatos::TitularNombres()
{
    TDataMod &d = *dm_;
    const std::string num = T("SNum", "N\xBA"), abrev = T("SAbrev", "Abrev"),
                      nombre = T("SNombre", "Nombre");
    PonerEtiqueta(d.TablaNomAsg, campo::N, num);
    PonerAncho(d.TablaNomAsg, campo::N, 4);
    PonerEtiqueta(d.TablaNomAsg, campo::ABREV, abrev);
    PonerEtiqueta(d.TablaNomAsg, campo::ABREV8, T("SAbrevLarga", "Abrev.larga"));
    PonerEtiqueta(d.TablaNomAsg, campo::NOMBRE, nombre);
    PonerEtiqueta(d.TablaNomAsg, campo::POND, T("SPond", "Pond."));
    c_.nombres->Titular(num, abrev, T("SAbrevLarga", "Abrev.larga"), nombre, T("SPond", "Pond."));
    for (TTabla *t : {&d.TablaNomAsgList, &d.TablaGrupList, &d.TablaProfList, &d.TablaAulaList})
        PonerEtiqueta(*t, campo::ABREV, abrev);
    for (TTabla *t : {&d.TablaNomAsgList, &d.TablaProfList, &d.TablaAulaList})
        PonerEtiqueta(*t, campo::NOMBRE, nombre);
    return num;
}

// The session-line columns and the other line grids' titles; `num` titles their N columns.
void TTraductorDatos::TitularLineas(const std::string &num)
{
    TDataMod &d = *dm_;
    PonerVisible(d.TablaAsig, campo::ID, false);
    PonerVisible(d.TablaAsigEstruct, campo::N, true);

    // The session-line columns, on both views of asig.dbf.
    const std::string sesiones = T("SSesiones", "Sesiones"), conex = T("SConex", "Conex"),
                      nivel = T("SNivel", "Nivel"), flex = T("SFlex", "Flex");
    const std::pair<const char *, std::string> titulosAsig[] = {
        {campo::N, num},
        {campo::ASIG, T("SAsig", "Asig.")},
        {campo::GRUP, T("SGrupo", "Grupo")},
        {campo::PROF, T("SProf", "Prof.")},
        {campo::AULA, T("SAula", "Aula")},
        {campo::EDIFICIO, T("SEdif", "Edif")},
        {campo::NALUM, T("SNalum", "N\xBA~" "Alum")},
        {campo::NHORAS, T("SNHor", "N\xBA~Hor")},
        {campo::SESI, sesiones},
        {campo::TIPO, T("STipo", "Tipo")},
        {campo::NCON, conex},
        {campo::SESICON, sesiones + "~" + T("SConexion", "Conexi\xF3n")},
        {campo::NCONFLEX, conex + "~" + flex},
        {campo::NIVELCON, nivel + "~" + T("SCon", "C") + flex},
    };
    for (const auto &[campo, titulo] : titulosAsig)
        for (TTabla *t : {&d.TablaAsig, &d.TablaAsigEstruct}) PonerEtiqueta(*t, campo, titulo);
    for (TTabla *t : {&d.TablaAsig, &d.TablaAsigEstruct}) {
        PonerVisible(*t, campo::NCONFLEX, true);
        PonerVisible(*t, campo::NIVELCON, true);
    }
    for (const char *campo : {campo::N, campo::ASIG})
        for (TTabla *t : {&d.TablaAsigProf, &d.TablaAsigDepart})
            for (const auto &[c, titulo] : titulosAsig)
                if (std::string(c) == campo) PonerEtiqueta(*t, campo, titulo);
    for (const char *campo : {campo::NHORAS, campo::SESI, campo::TIPO})
        for (const auto &[c, titulo] : titulosAsig)
            if (std::string(c) == campo) PonerEtiqueta(d.TablaAsigDepart, campo, titulo);
    PonerEtiqueta(d.TablaAsigProf, campo::NIVEL, nivel);
    PonerEtiqueta(d.TablaAsigDepart, campo::NIVEL, nivel);
    for (const char *oculto : {campo::N2, campo::ID}) {
        PonerVisible(d.TablaAsigProf, oculto, false);
        PonerVisible(d.TablaAsigDepart, oculto, false);
    }
    PonerVisible(d.TablaAsigDepart, campo::DEPART, false);

    // The rest of the subjects-of-teachers and department grids.
    const std::string curso = T("SCurso", "Curso");
    PonerEtiqueta(d.TablaAsigProf, campo::CURSO, curso);
    PonerEtiqueta(d.TablaAsigDepart, campo::CURSO, curso);
    PonerEtiqueta(d.TablaAsigDepart, campo::MARCA, T("SActiva", "Act~iva"));
    PonerEtiqueta(d.TablaAsigDepart, campo::NGRUPOS, T("SNumGrup", "Num~grupos"));
    PonerEtiqueta(d.TablaAsigDepart, campo::THORAS, "Total~horas");
    PonerEtiqueta(d.TablaAsigDepart, campo::GRUPOS, T("SGruposSepComas", "Grupos~(separados por comas)"));
    PonerEtiqueta(d.TablaAsigDepart, campo::PROFINDET, T("SProfIndet", "Prof~indet"));
    const std::string prof = T("SProf", "Prof."), grupos = T("SGrupos", "Grupos");
    for (int k = 1; k <= 10; ++k) {
        PonerEtiqueta(d.TablaAsigProf, campo::PR(k).c_str(), "Prof");
        PonerEtiqueta(d.TablaAsigProf, campo::NGR(k).c_str(), "NGr");
        PonerEtiqueta(d.TablaAsigDepart, campo::PR(k).c_str(), prof);
        PonerEtiqueta(d.TablaAsigDepart, campo::NGR(k).c_str(), "NGr");
        PonerEtiqueta(d.TablaAsigDepart, campo::GR(k).c_str(), grupos);
    }
    // The department's teachers: the one column of the list, titled for this grid (the list's
    // own label serves the lookups), also after the list is reopened.
    c_.depart->TitularProfes(T("SProfe", "Profesor"));
}

// Pages and columns by option.
void TTraductorDatos::MostrarPorOpcion()
{
    TDataMod &d = *dm_;
    c_.control->setTabVisible(c_.control->indexOf(c_.tabPGA), UsarVistaPrGrAs != 0);
    c_.control->setTabVisible(c_.control->indexOf(c_.tabAsigProf), UsarProfIndeterminado != 0);
    c_.profes->MostrarLista(UsarProfIndeterminado != 0);
    if (!UsarConexFlexibles)
        for (TTabla *t : {&d.TablaAsig, &d.TablaAsigEstruct}) {
            PonerVisible(*t, campo::NCONFLEX, false);
            PonerVisible(*t, campo::NIVELCON, false);
        }

    // Locked names: none created or deleted from the frame.
    if (ImpedirCambiarNombres) {
        c_.nombres->BloquearNombres();
        for (TPaginaRecurso *p : {static_cast<TPaginaRecurso *>(c_.profes), c_.grupos, c_.aulas})
            p->BloquearNombres();
    }
}

// The texts of the grids' own dialogs and messages. The grids and navigators follow the delete
// question, and open dialogs take the new texts when the set is connected again.
void TTraductorDatos::TraducirTextosRejilla()
{
    TwwIntl &intl = wwIntl1();
    intl.Desconectar();
    intl.SearchDialog.SearchByLabel = T("SwwBuscarPor", "Buscar &por");
    intl.SearchDialog.SearchCharLabel = T("SwwBuscarCar", "&Buscar caracteres");
    TwwIntl::TFilterDialog &f = intl.FilterDialog;
    f.FieldsLabel = T("SwwBuscarCar", "&Buscar caracteres");
    f.AllFieldsLabel = T("SwwTodos", "&Todos");
    f.SearchedFieldsLabel = T("SwwBuscados", "&Buscados");
    f.FieldOrderLabel = T("SwwOrdenCampos", "Orden de los campos");
    f.AlphabeticLabel = T("SwwAlfebetico", "&Alfab\xE9tico");
    f.LogicalLabel = T("SwwLogico", "&L\xF3gico");
    f.FieldValueLabel = T("SwwValorCampo", "&Valor del campo");
    f.SummarySearchLabel = f.SearchTypeLabel = T("SwwTipoBusqueda", "Tipo de B\xFAsqueda");
    f.MatchExactLabel = T("SwwCoincExacta", "coincidencia &Exacta");
    f.MatchStartLabel = T("SwwParcialComienzo", "&Parcial al comienzo");
    f.MatchAnyLabel = T("SwwParcial", "Parcial &cualquier lugar");
    f.CaseSensitiveLabel = T("SwwSensiMayusc", "Sensible may\xFAsculas");
    f.ByValueLabel = T("SwwPorValor", "por &Valor");
    f.ByRangeLabel = T("SwwPorRango", "por &Rango");
    f.StartingRangeLabel = T("SwwComienzoInterv", "&Comienzo del intervalo");
    f.EndingRangeLabel = T("SwwFinalInterv", "&Final del intervalo");
    f.BtnViewSummary = T("SwwVerResumen", "Ver resumen");
    f.BtnViewSummaryHint = T("SwwVerResumen", "Ver resumen");
    f.BtnNewSearch = T("SwwOtraBusqueda", "Otra b\xFAsqueda");
    f.BtnNewSearchHint = T("SwwOtraBusqueda", "Otra b\xFAsqueda");
    f.BtnClearFilterValue = T("SwwLimpiar", "Limpiar");
    f.BtnClearFilterValueHint = T("SwwLimpiar", "Limpiar");
    f.BtnClearMax = f.BtnClearMin = T("SwwVaciar", "Vaciar");
    intl.Navigator.ConfirmDeleteMessage = T("SwwBorrarRegistro", "\xBF" "Borrar registro actual?");
    intl.UserMessages.FilterDlgNoCriteria =
        T("SwwNoCriterio", "No ha seleccionado ning\xFAn criterio de b\xFAsqueda");
    intl.UserMessages.LocateNoMatches = T("SwwNoCoinciden", "No se han encontrado coincidencias");
    intl.UserMessages.LocateNoMoreMatches =
        T("SwwNoMasCoinciden", "No se han encontrado m\xE1s coincidencias");
    intl.Conectar();
}

// Every grid shows the new titles and column set.
void TTraductorDatos::RefrescarRejillas()
{
    for (RejillaDatos *r : marco_.findChildren<RejillaDatos *>()) {
        if (!r->Modelo() || r == c_.errores || c_.depart->ColumnasPropias(r)) continue;
        r->AjustarColumnas();
        emit r->Modelo()->headerDataChanged(Qt::Horizontal, 0, std::max(0, r->Modelo()->columnCount() - 1));
    }
}
