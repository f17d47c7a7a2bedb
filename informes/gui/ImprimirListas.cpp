/*
 * Sends the main window's print command to the list report for whatever is in front: the incidents
 * or error list, the active page of a data frame, or the report tab of a solution frame. Each
 * branch builds one list form with a Qt text measurer, a page set-up question over `owner` and the
 * configured grid font, then hands it to Previsualizar. Previsualizar translates and previews the
 * report only when the form's Tag is 1. CuadroDeMarco and RejillaQt let the cross-table and
 * summary forms read the frame's widgets by reference, through the report layer's abstract
 * interfaces.
 */
#include "informes/gui/ImprimirListas.h"

#include "datos/cruce.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/PaginaPGA.h"
#include "datos/gui/PanelErrores.h"
#include "informes/FormEstructura.h"
#include "informes/FormListas.h"
#include "informes/FormListasCuadros.h"
#include "informes/FormListasSesiones.h"
#include "informes/cabecera.h"
#include "informes/gui/ConfImp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "informes/horarios.h"
#include "informes/traducirinforme.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/traducir.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/informessesiones.h"

#include <QApplication>
#include <QTableWidget>
#include <QTabWidget>

#include <memory>

namespace {

// Wraps the set-up question as a callable that the form calls when it needs it; the lambda
// captures the `owner` pointer by value.
PreguntaConfImp Pregunta(QWidget *owner)
{
    return [owner] { return PreguntarConfImp(owner); };
}

// The font comes from the configuration's FuenteRejilla entry, and every list form in this file is
// given it.
FuenteInforme FuenteGrid() { return FuenteDeConfig(FuenteRejilla); }

// Previews the form's report when its set-up was confirmed; the form is freed by the caller.
// The cross table as the data frame holds it.
class CuadroDeMarco : public CuadroCruzado {
public:
    // Holds only a reference to the page's table, so the adapter must not outlive the TPaginaPGA
    // it was built from; each override forwards to it.
    explicit CuadroDeMarco(const CuadroPGA &c) : c_(c) {}
    char TipoFilas() const override { return c_.TipoFilasPGA; }
    char TipoColumnas() const override { return c_.TipoColumnasPGA; }
    std::vector<int> Items(char tipo) const override { return c_.Items(tipo); }
    int SesionDeCeldaPGA(int fila, int columna) const override { return c_.SesionDeCeldaPGA(fila, columna); }

private:
    const CuadroPGA &c_;
};

// The form is translated from its section (`nombre` is its name) before its report is laid out.
template <class F> void Previsualizar(F &form, std::string_view nombre, QWidget *owner)
{
    // Any Tag other than 1 returns without translating, laying out or showing anything.
    if (form.Tag != 1) return;
    TraducirInforme(form.QR, nombre);
    // The report is laid out after translation, so the translated captions are the ones measured
    // and shown.
    const ModeloInforme modelo = PrepararInforme(form.QR);
    MostrarVistaPrevia(modelo, form.VistaMaximizada, owner);
}

// The preference summary as the data frame's string grid holds it: row 0 the headings.
class RejillaQt : public RejillaResumen {
public:
    explicit RejillaQt(const QTableWidget &t) : t_(t) {}
    int ColCount() const override { return t_.columnCount(); }
    int RowCount() const override { return t_.rowCount(); }
    std::string Cells(int c, int f) const override
    {
        // QTableWidget takes (row, column), the reverse of Cells' (column, row) arguments; a cell
        // that was never filled has no item and reads as an empty string.
        const QTableWidgetItem *i = t_.item(f, c);
        return i ? ACp1252(i->text()) : std::string();
    }
    // A hidden column reports width 0 instead of its stored width.
    int ColWidths(int c) const override { return t_.isColumnHidden(c) ? 0 : t_.columnWidth(c); }

private:
    const QTableWidget &t_;
};

// The form lives on the heap and is freed when `form` leaves scope, which is after the modal
// preview has returned.
void ImprimirTabla(FuenteLista fuente, TTabla &tabla, QWidget *owner)
{
    MedidorTextoQt medidor;
    auto form = std::make_unique<TFormListas>(medidor, fuente, tabla, Pregunta(owner), FuenteGrid());
    Previsualizar(*form, "FormListas", owner);
}

} // namespace

void ImprimirIncidencias(QWidget *owner)
{
    // Without an incidents dialog there is no table to print, and nothing happens.
    if (!FormIncidencias) return;
    ImprimirTabla(FuenteLista::Incidencias, FormIncidencias->wwTableIncidencias, owner);
}

void ImprimirErrores(QWidget *owner)
{
    if (!DataMod) return;
    ImprimirTabla(FuenteLista::Errores, DataMod->TablaErrores, owner);
}

bool ErroresConFoco(TMarcoDatosBase *base)
{
    // A null frame, or one with no error panel among its children, counts as not focused.
    const auto *panel = base ? base->findChild<TPanelErrores *>() : nullptr;
    return panel && panel->ConFoco();
}

bool ImprimirPaginaDatos(TMarcoDatosBase *base, QWidget *owner)
{
    auto *marco = qobject_cast<TMarcoDatos *>(base);
    if (!marco || !DataMod) return false;
    const PaginaDatos p = marco->Pagina();
    TDataMod &d = *DataMod;
    // Maps each plain list page to its list source and table. Pages missing from this table are
    // either the special cases below or end in false.
    const std::pair<PaginaDatos, std::pair<FuenteLista, TTabla *>> tablas[] = {
        {PaginaDatos::NomAsg, {FuenteLista::NomAsig, &d.TablaNomAsg}},
        {PaginaDatos::Asig, {FuenteLista::Asig, &d.TablaAsig}},
        {PaginaDatos::AsigProf, {FuenteLista::AsigProf, &d.TablaAsigProf}},
        {PaginaDatos::Profes, {FuenteLista::Prof, &d.TablaProf}},
        {PaginaDatos::Grupos, {FuenteLista::Grup, &d.TablaGrup}},
        {PaginaDatos::Aulas, {FuenteLista::Aula, &d.TablaAula}},
    };
    // The connections form reads its own tables, which are opened only around the preview and
    // closed right after it.
    if (p == PaginaDatos::Conex) {
        MedidorTextoQt medidor;
        TFormConexPrint form(medidor, d.Database.Carpeta, Pregunta(owner));
        form.ActivarTablas();
        Previsualizar(form, "FormConexPrint", owner);
        form.DesactivarTablas();
        return true;
    }
    // The summary's string grid, found by its name on the summary page.
    const QWidget *delante = marco->PaginaDe(p);
    // Only the ResPref page is searched for the grid; every other page goes on to the cross-table
    // check.
    const auto *resumen =
        p == PaginaDatos::ResPref ? delante->findChild<const QTableWidget *>(QStringLiteral("SGResPref")) : nullptr;
    if (resumen) {
        const RejillaQt rejilla(*resumen);
        MedidorTextoQt medidor;
        TFormListasb form(medidor, rejilla, Pregunta(owner), FuenteGrid());
        Previsualizar(form, "FormListasb", owner);
        return true;
    }
    // Any page widget that is a TPaginaPGA prints as a cross table, through CuadroDeMarco.
    if (const auto *cruce = qobject_cast<const TPaginaPGA *>(delante)) {
        const CuadroDeMarco cuadro(cruce->PGA);
        MedidorTextoQt medidor;
        TFormListasc form(medidor, cuadro, Pregunta(owner), FuenteGrid());
        Previsualizar(form, "FormListasc", owner);
        return true;
    }
    // At most one entry matches the page, and the loop returns on it.
    for (const auto &[pagina, fuente] : tablas) {
        if (p != pagina) continue;
        if (pagina == PaginaDatos::Profes || pagina == PaginaDatos::Grupos || pagina == PaginaDatos::Aulas) {
            // Escape (Cancelar) leaves the print, rather than printing the list without them.
            const std::string pregunta = TextoMensaje("SIncluirListAsig", "\xBFIncluir lista de asignaturas?");
            const int respuesta = CajaMensaje(pregunta, TituloAtencion, MB_YESNOCANCEL | MB_ICONQUESTION);
            // Yes prints the structure form for this entity; No falls through to the plain list of
            // the same table.
            if (respuesta == IDCANCEL) return true;
            if (respuesta == IDYES) {
                MedidorTextoQt medidor;
                TFormEstructPr form(medidor, fuente.first, d.Database.Carpeta, Pregunta(owner));
                Previsualizar(form, "FormEstructPr", owner);
                return true;
            }
        }
        ImprimirTabla(fuente.first, *fuente.second, owner);
        return true;
    }
    return false;
}

bool ImprimirInformeSoluc(TMarcoSolucBase *base, QWidget *owner)
{
    auto *marco = qobject_cast<TMarcoSoluc *>(base);
    if (!marco) return false;
    // An empty key means the frame shows no report tab, so the command is left to other handlers.
    const std::string_view clave = marco->InformeDelante();
    if (clave.empty()) return false;
    // The list prints in the order the frame shows it (a title clicked there).
    const std::string_view impresa = EsInformeSesiones(clave) ? std::string_view(marco->InformeActual()) : clave;
    // The printed table takes the index of the table the frame shows, so rows print in the order
    // shown; if either table is inactive, the order stays as it is.
    if (TTabla *t = TablaDeInforme(impresa); t && t->Active())
        if (const TTabla *vista = marco->TablaInforme(impresa); vista && vista->Active()) t->SetIndexName(vista->IndexName());
    MedidorTextoQt medidor;
    if (EsInformeSesiones(clave)) {
        TFormListasd form(medidor, marco->InformeActual(), true, Pregunta(owner), FuenteGrid());
        Previsualizar(form, "FormListasd", owner);
        return true;
    }
    TFormListasE form(medidor, clave, Pregunta(owner), FuenteGrid());
    Previsualizar(form, "FormListasE", owner);
    return true;
    return false;
}
