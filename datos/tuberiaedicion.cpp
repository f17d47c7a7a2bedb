#include "datos/tuberiaedicion.h"

#include "datos/departamentos.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/serviciosmarco.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool HayFila(TTabla &t) { return t.Active() && (t.RecordCount() > 0 || t.State() == dsInsert); }

std::string Campo(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }

// Puts a line into edit for a rule; false when the line is not left in edit. The edit's own
// notice can run the cell rules again (the view following the cursor changes its current cell
// from inside the edit), and they may apply the rule and post the line before the edit returns.
bool EditarParaRegla(TTabla &t) { return t.Edit() && (t.State() == dsEdit || t.State() == dsInsert); }

void MarcarCambios()
{
    DatosModificados = 1;
    DatosSinComprobar = 1;
}

// The lines `lineas` shows, filtered on `filtro`, sorted by the page's sort field `orden` (none
// when empty), as its red title says, and renumbered.
void FiltrarLineas(TTabla &lineas, const std::vector<CondicionFiltro> &filtro, const std::string &orden)
{
    lineas.SetFiltered(false);
    lineas.SetFilter(filtro);
    lineas.SetFiltered(true);
    if (!orden.empty()) OrdenarPor(lineas, orden);
    Renumerar(lineas);
}

template <class R> int ContarHasta(const R *registros, int capacidad)
{
    int n = capacidad;
    while (n > 0 && registros[n - 1].ID == NINGUNO) --n;
    return n;
}

// Free slots, as the data module's deletes leave them.
void VaciarAsigProf(TAsigProf &a)
{
    std::memset(&a, 0, sizeof a);
    a.ID = a.IdNomAsig = NINGUNO;
    for (int &p : a.IdProfes) p = NINGUNO;
}

void VaciarNomAsig(TNomAsig &n)
{
    std::memset(&n, 0, sizeof n);
    n.ID = NINGUNO;
}

// The record in edit holds another abbreviation than the one the table holds for it.
bool AbreviaturaSinPostear(TTabla &t)
{
    if (t.State() != dsEdit) return false;
    const TCampo *abrev = t.FieldByName(campo::ABREV);
    const int fila = t.RecNo() - 1;
    return fila >= 0 && t.AsStringEnFila(fila, abrev->Index()) != abrev->AsString();
}

// The highest line number among the rows the table shows; 0 when it shows none. A line being
// inserted and typed into is not among them yet, but the move that opens the next line posts
// it: its number counts too.
int MayorNumero(TTabla &t)
{
    const int campoN = t.FieldByName(campo::N)->Index();
    int mayor = t.State() == dsInsert && t.Modified() ? t.FieldByName(campo::N)->AsInteger() : 0;
    for (int fila = 0, filas = t.RecordCount(); fila < filas; ++fila)
        mayor = std::max(mayor, std::atoi(t.AsStringEnFila(fila, campoN).c_str()));
    return mayor;
}

// What the teacher, group and room steps differ in.
struct Recurso {
    TRecurso *recursos;
    TTabla *maestra;
    const char *campo;   // the session lines' field the page filters on
    int *ultimo;
    const char *pagina;  // the data page, as the solution frame is told
};

Recurso DeTipo(TDataMod &d, TipoRecurso tipo)
{
    switch (tipo) {
    case TipoRecurso::Prof: return {Profes, &d.TablaProf, campo::PROF, &UltimoRegistroProf, "TabProfes"};
    case TipoRecurso::Grup: return {Grupos, &d.TablaGrup, campo::GRUP, &UltimoRegistroGrup, "TabGrupos"};
    case TipoRecurso::Aula: break;
    }
    return {Aulas, &d.TablaAula, campo::AULA, &UltimoRegistroAula, "TabAulas"};
}

} // namespace

// --- Entries --------------------------------------------------------------------------------------

void TuberiaEdicion::Escribir(TTabla &tabla, TCampo &campo, const std::string &valor)
{
    TTabla *const tablaAntes = tablaEscrita_;
    TCampo *const campoAntes = campoEscrito_;
    tablaEscrita_ = &tabla;
    campoEscrito_ = &campo;
    try {
        campo.SetAsString(valor);
    } catch (...) {
        tablaEscrita_ = tablaAntes;
        campoEscrito_ = campoAntes;
        throw;
    }
    tablaEscrita_ = tablaAntes;
    campoEscrito_ = campoAntes;
    Pasos(tabla, &campo);
    vista_.Editado();
}

bool TuberiaEdicion::Retener(TTabla &tabla, bool campos, const std::function<bool()> &accion,
                             const std::function<void(bool avisada)> &despues)
{
    const Retenida antes = retenida_;
    retenida_ = {&tabla, campos, false};
    const auto soltar = [&] {
        const bool avisada = retenida_.avisada;
        retenida_ = antes;
        despues(avisada);
    };
    bool hecho;
    try {
        hecho = accion();
    } catch (...) {
        soltar();
        throw;
    }
    soltar();
    return hecho;
}

bool TuberiaEdicion::RetenerYPasos(TTabla &tabla, bool campos, const std::function<bool()> &accion)
{
    return Retener(tabla, campos, accion, [&](bool avisada) {
        if (avisada) Pasos(tabla, nullptr);
    });
}

bool TuberiaEdicion::Mover(TTabla &tabla, const std::function<bool()> &mover)
{
    CompletarLineaDejada(tabla);
    const int dejada = LineaPorColocar(tabla);
    return PosteandoDejada(tabla, [&] {
        const bool movido = RetenerYPasos(tabla, false, mover);
        // The line left goes to its place once the grid's own handling of the move is over; the
        // cursor stays on the line moved to.
        if (dejada >= 0) vista_.AlTerminar([this, &tabla, dejada] { ColocarDejada(tabla, dejada); });
        return movido;
    });
}

// `accion` leaves the row being edited or added, which it posts: an edit done.
bool TuberiaEdicion::PosteandoDejada(TTabla &tabla, const std::function<bool()> &accion)
{
    const bool deja = tabla.Active() && (tabla.State() == dsInsert || tabla.Modified());
    const bool hecho = accion();
    if (deja) vista_.Editado();
    return hecho;
}

bool TuberiaEdicion::DejarLinea(TTabla &tabla)
{
    return PosteandoDejada(tabla, [&] { return RetenerYPasos(tabla, false, [&] { return DejarYColocar(tabla); }); });
}

bool TuberiaEdicion::DejarYColocar(TTabla &tabla)
{
    CompletarLineaDejada(tabla);
    const int dejada = LineaPorColocar(tabla);
    if (dejada < 0) return true;
    if ((tabla.State() == dsEdit || tabla.State() == dsInsert) && (!tabla.DejarLinea() || tabla.State() != dsBrowse))
        return false;
    ColocarDejada(tabla, dejada);
    return true;
}

bool TuberiaEdicion::Abrir(TTabla &tabla, const std::function<bool()> &abrir)
{
    return PosteandoDejada(tabla, [&] { return RetenerYPasos(tabla, true, [&] {
        // The line left (the split rule written into it) first goes to its place, and the new
        // one opens by it.
        if (!DejarYColocar(tabla)) return false;
        // A record's or a department's lines take their new line's number from the frame: a
        // line opened by a grid (Down past the last line, Tab from its last cell) is numbered
        // after the last one shown, so that it opens at the end and stays there. Inserting at a
        // line goes by InsertarLinea.
        if ((&tabla == &datos_.TablaAsigEstruct || &tabla == &datos_.TablaAsigDepart) && tabla.Active())
            datos_.NNuevaLinea = MayorNumero(tabla) + 1;
        return abrir();
    }); });
}

bool TuberiaEdicion::Quitar(TTabla &tabla, const std::function<bool()> &quitar)
{
    const bool hecho = RetenerYPasos(tabla, true, quitar);
    if (hecho) vista_.Editado();
    return hecho;
}

bool TuberiaEdicion::InsertarLinea(TTabla &t)
{
    if (!t.Active()) return false;
    TCampo *const campoN = t.FindField(campo::N);
    const int n = campoN && t.RecordCount() > 0 ? campoN->AsInteger() : 0;
    bool numerada = false;
    return Retener(
        t, true,
        [&] {
            if (!t.Insert()) return false;
            // The new-record handler may have posted the row already (it sets the N index).
            if (t.State() == dsBrowse && !t.Edit()) return false;
            if (campoN) campoN->SetAsInteger(n);
            // The line as numbered is the user's edit: stored before its post.
            numerada = true;
            Pasos(t, campoN);
            t.Post();
            t.SetIndexName(campo::N);
            return true;
        },
        [&](bool avisada) {
            if (avisada && !numerada) Pasos(t, nullptr);
            if (numerada) vista_.Editado();
        });
}

void TuberiaEdicion::Aviso(TTabla &tabla, TCampo *campo)
{
    if (campo && campo == campoEscrito_ && &tabla == tablaEscrita_) return;
    if (&tabla == retenida_.tabla && (!campo || retenida_.campos)) {
        retenida_.avisada = true;
        return;
    }
    Pasos(tabla, campo);
}

void TuberiaEdicion::Cancelar(TTabla &t, const std::function<void()> &cancelar)
{
    TDataMod &d = datos_;
    // The row as the cancel finds it: a typed one, with its slot.
    bool deshacer = false, nueva = false;
    int id = -1;
    if (t.Active() && (t.State() == dsEdit || t.State() == dsInsert) && t.Modified() && !d.CargaMasiva)
        if (const TCampo *c = t.FindField(campo::ID); c && !c->AsString().empty())
            deshacer = true, nueva = t.State() == dsInsert, id = c->AsInteger();
    RetenerYPasos(t, true, [&] {
        cancelar();
        return true;
    });
    if (!deshacer || !t.Active() || t.State() != dsBrowse) return;
    DeshacerEnArrays(t, nueva, id);
    vista_.Editado();
}

void TuberiaEdicion::DeshacerEnArrays(TTabla &t, bool nueva, int id)
{
    TDataMod &d = datos_;
    const bool lineas = &t == &d.TablaAsig || &t == &d.TablaAsigEstruct;
    if (nueva) {
        if (lineas && id < MaxLineasAsig && LineasAsig[id].ID == id) {
            VaciarLineaAsig(LineasAsig[id]);
            NumLineasAsig = ContarHasta(LineasAsig, MaxLineasAsig);
        } else if (&t == &d.TablaAsigProf && id < MaxAsigProf && AsigProfs[id].ID == id) {
            VaciarAsigProf(AsigProfs[id]);
            NumAsigProf = ContarHasta(AsigProfs, MaxAsigProf);
        } else if (&t == &d.TablaNomAsg && id < MaxNomAsig && NomAsigs[id].ID == id) {
            VaciarNomAsig(NomAsigs[id]);
            NumNomAsig = ContarHasta(NomAsigs, MaxNomAsig);
        }
        return;
    }
    if (!HayFila(t) || t.FieldByName(campo::ID)->AsInteger() != id) return;
    if (lineas) GuardarRegistroAsig(t, id);
    else if (&t == &d.TablaAsigProf) GuardarRegistroAsigProf(id);
    else if (&t == &d.TablaNomAsg) GuardarNomAsg(id);
    else if (&t == &d.TablaAsigDepart) GuardarRegistroAsigDepart(t, id);
}

void TuberiaEdicion::DataSourcesUpdateData()
{
    TDataMod &d = datos_;
    const PaginaEdicion pagina = vista_.PaginaEnEdicion();
    if (pagina.lineas && pagina.lineas->Modified()) MarcarCambios();
    if (!pagina.profes) return;
    TTabla &p = d.TablaProf;
    if (!p.Active()) return;
    std::string depart = Campo(p, campo::DEPART);
    depart.erase(0, depart.find_first_not_of(' '));
    depart.erase(depart.find_last_not_of(' ') + 1);
    if (depart.empty()) {
        depart = "-";
        if (p.State() == dsEdit || p.State() == dsInsert) Escribir(p, *p.FieldByName(campo::DEPART), depart);
        vista_.SinDepartamento();
    }
    TTabla &dep = d.TablaDepart;
    if (!dep.Active()) dep.Open();
    dep.SetIndexName(campo::DEP);
    if (dep.FindKey({depart})) return;
    dep.Append();
    dep.FieldByName(campo::DEP)->SetAsString(depart);
    dep.Post();
}

void TuberiaEdicion::DataSourceEstructUpdateData()
{
    DatosModificados = 1;
    DatosSinComprobar = 1;
}

bool TuberiaEdicion::Abierta() const { return !datos_.CargaMasiva && !datos_.EnComprobacion; }

void TuberiaEdicion::Pasos(TTabla &tabla, TCampo *campo)
{
    TDataMod &d = datos_;
    if (&tabla == &d.TablaNomAsg) PasosNomAsg(campo);
    else if (&tabla == &d.TablaProf) PasosRecurso(TipoRecurso::Prof);
    else if (&tabla == &d.TablaGrup) PasosRecurso(TipoRecurso::Grup);
    else if (&tabla == &d.TablaAula) PasosRecurso(TipoRecurso::Aula);
    else if (&tabla == &d.TablaAsig) DataSourceAsigDataChange();
    else if (&tabla == &d.TablaAsigEstruct) DataSourceAsigEstructDataChange();
    else if (&tabla == &d.TablaAsigProf) DataSourceAsigProfDataChange();
    else if (&tabla == &d.TablaConex) DataSourceConexDataChange();
}

// --- Subject names ----------------------------------------------------------------------------------

void TuberiaEdicion::PasosNomAsg(TCampo *campo)
{
    TDataMod &d = datos_;
    TTabla &t = d.TablaNomAsg;
    if (Abierta() && d.HuecoInsertado < 0) {
        if (t.Active() && t.Modified()) GuardarNomAsg(t.FieldByName(campo::ID)->AsInteger());
        vista_.NombreTratado();
    }
    ReglaActividad(campo);
}

bool TuberiaEdicion::ReglaActividad(TCampo *campo)
{
    if (!campo || campo->FieldName() != campo::ACTIV || campo->AsInteger() != 0) return false;
    if (!ActividadUsada(datos_.TablaNomAsg.FieldByName(campo::ID)->AsInteger())) return false;
    campo->SetAsInteger(1);
    CajaMensaje("Actividad usada, no se puede desactivar", TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// The name into its slot, its abbreviation carried into the lines that name it.
void TuberiaEdicion::GuardarNomAsg(int id)
{
    MarcarCambios();
    GuardarRegistroNomAsg(id);
    const Propagacion p = PropagarNomAsg(id);
    const bool departamentos = PropagarADepartamentos();
    if (p.lineas) CargarTablaAsig();
    if (p.asigProf) {
        CargarTablaAsigProf();
        AsignaClaves();
    }
    if (p.asigProf || departamentos) CargarTablaAsigDepart(datos_.TablaAsigDepart);
}

// --- Teachers, groups and rooms ---------------------------------------------------------------------

void TuberiaEdicion::PasosRecurso(TipoRecurso tipo)
{
    TDataMod &d = datos_;
    const Recurso e = DeTipo(d, tipo);
    const PaginaEdicion pagina = vista_.PaginaEnEdicion();
    // Only the page of this kind of record: another page's lines are never filtered on it.
    if (pagina.recursos != e.recursos || pagina.maestra != e.maestra) return;
    if (!Abierta() || d.HuecoInsertado >= 0) return;
    TTabla &m = *e.maestra;
    if (!m.Active()) return;
    const bool vacia = m.RecordCount() == 0 && m.State() != dsInsert;
    const int id = vacia ? -1 : m.FieldByName(campo::ID)->AsInteger();
    // A record being inserted is posted and stored by the table's own new-record handler.
    if (m.State() == dsInsert && d.HuecoInsertado != id) return;

    if (pagina.lineas) FiltrarLineas(*pagina.lineas, FiltroLineasDe(e.campo, m), pagina.orden);
    if (d.EnSincronizacion == 1) return;
    // The solution frame reads the table through a cursor of its own, which sees only posted
    // records: a new abbreviation is posted once stored, and the post's own event has that
    // frame follow the record under it, so its heading and its view show the new name at once.
    const bool renombrado = AbreviaturaSinPostear(m);
    if (Sincronizar && !vacia && !renombrado) vista_.SeguirEnSolucion(e.pagina, Campo(m, campo::ABREV));
    AsignaClaves();

    const bool cambiado = m.Modified();
    if (cambiado) GuardarRecurso(tipo, id);
    if (renombrado && m.State() == dsEdit) m.Post();
    if (cambiado || renombrado) vista_.RegistroGuardado();

    const int registro = m.RegistroFisico();
    if (registro == *e.ultimo) return;
    *e.ultimo = registro;
    vista_.OtroRegistro(tipo);
}

// The record into its slot, its abbreviation carried into the lines that name it.
void TuberiaEdicion::GuardarRecurso(TipoRecurso tipo, int id)
{
    MarcarCambios();
    if (tipo == TipoRecurso::Prof) GuardarRegistroProf(id);
    else if (tipo == TipoRecurso::Grup) GuardarRegistroGrup(id);
    else GuardarRegistroAula(id);
    const Propagacion p = PropagarRecurso(tipo, id);
    const bool departamentos = tipo == TipoRecurso::Prof && PropagarADepartamentos();
    if (p.lineas) {
        CargarTablaAsig();
        // The reload numbers the lines in slot order: the page's lines are put back in its own.
        const PaginaEdicion pagina = vista_.PaginaEnEdicion();
        if (pagina.lineas && !pagina.orden.empty()) {
            OrdenarPor(*pagina.lineas, pagina.orden);
            Renumerar(*pagina.lineas);
        }
    }
    if (p.asigProf) CargarTablaAsigProf();
    if (p.asigProf || departamentos) CargarTablaAsigDepart(datos_.TablaAsigDepart);
    if (p.lineas || p.asigProf) AsignaClaves();
}

// --- Session lines, subjects of teachers, connections --------------------------------------------

int TuberiaEdicion::LineaPorColocar(TTabla &t) const
{
    TDataMod &d = datos_;
    if ((&t != &d.TablaAsig && &t != &d.TablaAsigEstruct) || !HayFila(t) || t.LineaNuevaIntacta() || !Abierta())
        return -1;
    const TCampo *id = t.FindField(campo::ID);
    return id && !id->AsString().empty() ? id->AsInteger() : -1;
}

void TuberiaEdicion::ColocarDejada(TTabla &t, int id)
{
    if (!t.Active() || t.State() != dsBrowse || !Abierta()) return;
    const PaginaEdicion pagina = vista_.PaginaEnEdicion();
    if (pagina.lineas != &t || pagina.orden.empty()) return;
    GuardaBandera carga(&datos_.CargaMasiva, 1);
    ColocarLinea(t, pagina.orden, id);
}

// The sessions page's line, while the user is in its grid.
void TuberiaEdicion::DataSourceAsigDataChange()
{
    TTabla &t = datos_.TablaAsig;
    if (vista_.PaginaEnEdicion().rejilla == &t && Abierta()) GuardarLineaEditada(t);
}

// The line of a record page or of the connections page, while the user is in its grid.
void TuberiaEdicion::DataSourceAsigEstructDataChange()
{
    TTabla &t = datos_.TablaAsigEstruct;
    if (vista_.PaginaEnEdicion().rejilla == &t && Abierta()) GuardarLineaEditada(t);
}

// The line is stored from the table that changed, whichever is the page's current one.
void TuberiaEdicion::GuardarLineaEditada(TTabla &t)
{
    TDataMod &d = datos_;
    // A new line still being initialised by its new-record handler is not stored: dropped
    // untouched, it would leave its "." in the arrays.
    if (t.State() == dsInsert && d.HuecoInsertado >= 0) return;
    // A line being inserted into an empty table counts as a row: its edits are stored too.
    if (!HayFila(t) || !t.Modified()) return;
    MarcarCambios();
    SesionesModificadas = 1;
    GuardarRegistroAsig(t, t.FieldByName(campo::ID)->AsInteger());
    // A line being initialised by its new-record handler is not the user's edit yet.
    if (t.State() == dsEdit && d.HuecoInsertado < 0) vista_.LineaGuardada();
}

void TuberiaEdicion::DataSourceAsigProfDataChange()
{
    TDataMod &d = datos_;
    TTabla &t = d.TablaAsigProf;
    if (!Abierta() || vista_.PaginaEnEdicion().rejilla != &t || !t.Active() || !t.Modified()) return;
    MarcarCambios();
    SesionesModificadas = 1;
    GuardarRegistroAsigProf(t.FieldByName(campo::ID)->AsInteger());
    if (t.State() == dsEdit) vista_.LineaGuardada();
}

void TuberiaEdicion::DataSourceConexDataChange()
{
    TTabla &c = datos_.TablaConex;
    const PaginaEdicion pagina = vista_.PaginaEnEdicion();
    if (!pagina.rejillaConex || !c.Active() || c.RecordCount() == 0 || !pagina.lineas) return;
    TTabla &lineas = *pagina.lineas;
    lineas.SetFiltered(false);
    lineas.SetFilter(FiltroLineasConexion(Campo(c, campo::ABREV)));
    lineas.SetFiltered(true);
    vista_.Ocupado(true);
    if (!pagina.orden.empty()) OrdenarPor(lineas, pagina.orden);
    Renumerar(lineas);
    vista_.Ocupado(false);
    AsignaClaves();
    vista_.OtraConexion();
}

// --- Cell rules --------------------------------------------------------------------------------------

// A line the rules may complete: one that exists, and not a new one the user has not typed in
// yet (it keeps its placeholder until then, and is dropped if left untouched).
bool TuberiaEdicion::LineaCompletable(TTabla &t) const
{
    // While the data module's new-record handler fills the new line its values count as changes;
    // the view moving onto that line then must not complete it.
    if (datos_.HuecoInsertado >= 0) return false;
    return HayFila(t) && !t.LineaNuevaIntacta();
}

bool TuberiaEdicion::ReglaMarcador(TTabla &t)
{
    if (!LineaCompletable(t) || Campo(t, campo::ASIG) != ".") return false;
    if (!EditarParaRegla(t)) return Campo(t, campo::ASIG) != ".";   // applied from inside the edit
    Escribir(t, *t.FieldByName(campo::ASIG), "-");
    t.Post();
    return true;
}

bool TuberiaEdicion::ReglaSesiones(TTabla &t)
{
    if (!LineaCompletable(t)) return false;
    const std::string horas = Campo(t, campo::NHORAS);
    if (horas.empty() || !Campo(t, campo::SESI).empty()) return false;
    if (!EditarParaRegla(t)) return false;
    Escribir(t, *t.FieldByName(campo::SESI), SesionesPorDefecto(horas));
    t.Post();
    return true;
}

// The line about to be left gets the split rule too: the rule on the line arrived at alone left
// a line typed and left by Down (onto a new line) without a split, which its check then reports.
// The split is written into the row being edited, and the move posts it with the rest.
void TuberiaEdicion::CompletarLineaDejada(TTabla &t)
{
    TDataMod &d = datos_;
    const bool depart = &t == &d.TablaAsigDepart;
    if (d.CargaMasiva || (!depart && &t != &d.TablaAsig && &t != &d.TablaAsigEstruct)) return;
    if (!LineaCompletable(t)) return;
    const std::string horas = Campo(t, campo::NHORAS);
    if (horas.empty() || !Campo(t, campo::SESI).empty() || vista_.PaginaEnEdicion().lineas != &t) return;
    // The department lines' rules raise no store, as on a cell change.
    GuardaBandera carga(depart ? &d.CargaMasiva : nullptr, 1);
    if (!EditarParaRegla(t)) return;
    Escribir(t, *t.FieldByName(campo::SESI), SesionesPorDefecto(horas));
}

void TuberiaEdicion::CeldaCambiada(TTabla &t)
{
    TDataMod &d = datos_;
    if (d.CargaMasiva) return;
    if (&t == &d.TablaAsig) DBGridAsigCellChanged();
    else if (&t == &d.TablaAsigEstruct) DBGridAsigEstructCellChanged();
    else if (&t == &d.TablaAsigProf) DBGridAsigDeProfCellChanged();
    else if (&t == &d.TablaAsigDepart) DBGridAsigDepartCellChanged();
}

void TuberiaEdicion::DBGridAsigCellChanged()
{
    TDataMod &d = datos_;
    TTabla &t = d.TablaAsig;
    const auto actual = [this] { return vista_.PaginaEnEdicion().lineas; };
    if (actual() == &t) {
        vista_.CeldaDeLinea();
        if (ReglaMarcador(t)) return;
        ReglaSesiones(t);
    }
    if (TTabla *lineas = actual(); lineas && HayFila(*lineas))
        d.NNuevaLinea = lineas->FieldByName(campo::N)->AsInteger();
}

void TuberiaEdicion::DBGridAsigEstructCellChanged()
{
    TTabla &t = datos_.TablaAsigEstruct;
    if (vista_.PaginaEnEdicion().lineas == &t && !ReglaMarcador(t)) ReglaSesiones(t);
}

void TuberiaEdicion::DBGridAsigDeProfCellChanged()
{
    TTabla &t = datos_.TablaAsigProf;
    if (vista_.PaginaEnEdicion().lineas == &t) ReglaMarcador(t);
}

// The department lines' rules post with the stores held back, and leave a filled line in edit.
void TuberiaEdicion::DBGridAsigDepartCellChanged()
{
    TDataMod &d = datos_;
    TTabla &t = d.TablaAsigDepart;
    GuardaBandera carga(&d.CargaMasiva, 1);
    if (vista_.PaginaEnEdicion().lineas != &t) return;
    if (t.Modified()) vista_.LineaDepartCambiada();
    ReglaMarcador(t);
    if (ReglaSesiones(t)) t.Edit();
}

void TuberiaEdicion::RecursoElegido(TipoRecurso tipo)
{
    TDataMod &d = datos_;
    TTabla *t = vista_.PaginaEnEdicion().lineas;
    if ((t != &d.TablaAsig && t != &d.TablaAsigEstruct) || !HayFila(*t)) return;
    GuardaBandera carga(&d.CargaMasiva, 1);
    const Recurso e = DeTipo(d, tipo);
    int *const cuantos = tipo == TipoRecurso::Grup ? &NumGrupos : tipo == TipoRecurso::Prof ? &NumProfes : &NumAulas;
    const int valor = NumeroRecurso(e.recursos, cuantos, Campo(*t, e.campo));
    t->Edit();
    t->FieldByName(std::string(e.campo) + "N")->SetAsInteger(valor);
    t->Post();
}
