/*
 * TTabla is a cursor over a store (AlmacenTabla) that it shares with the other cursors on the same
 * path. It keeps a view: the store's record numbers in the active index's order, limited by a key
 * range and by filters, plus a current position in that view. The store reports each change to its
 * cursors through CambioEnAlmacen, which patches the view in place and tells the links row by row;
 * Sincronizar rebuilds the whole view when this cursor marked it stale or fell behind. Editing
 * works on a buffer: Edit copies the row, Insert and Append start from a blank record, and Post
 * hands the buffer to the store. Notices reach OnDataChange, the links and detail tables, and are
 * held back while controls are disabled; TListaMarcadores keeps bookmarks of chosen rows.
 */
#include "plataforma/tabla.h"

#include "plataforma/almacen_tabla.h"
#include "plataforma/archivos.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

using namespace tablas;

namespace {

OrdenIndice *OrdenDe(AlmacenTabla &a, const std::string &indice) { return &a.Orden(indice); }

// The file's field of each clause; a clause on a field the file lacks is refused.
std::vector<int> CamposDeFiltro(const dbf::Estructura &est, const std::vector<CondicionFiltro> &condiciones)
{
    // The result runs parallel to the conditions: entry i is the physical field of clause i, which
    // Pasa relies on when it walks both lists by the same index.
    std::vector<int> campos;
    for (const CondicionFiltro &c : condiciones) {
        int f = BuscarCampoFisico(est, c.campo);
        if (f < 0) throw ErrorBaseDatos("Campo de filtro no encontrado: " + c.campo);
        campos.push_back(f);
    }
    return campos;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The cursor
// ---------------------------------------------------------------------------------------------

TTabla::TTabla() = default;

// The cursor tells its links it is going, cuts its ties to master and details, and leaves the
// store last, so no store change reaches a half-destroyed object.
TTabla::~TTabla()
{
    // Notices are enabled again whatever the DisableControls count, so the Destruida notice does
    // reach the links.
    deshabilitado_ = 0;
    AvisarEnlaces({TEventoDatos::Destruida});
    enlaces_.clear();
    // Leaving the master's detail list means the master never calls SeguirMaestro on this object
    // again.
    SetMasterSource(nullptr, "");
    // Details are left without a master; their back-pointer is cleared so that they never touch
    // this object's list later.
    for (TTabla *d : detalles_) d->maestro_ = nullptr;
    // Destruction drops a pending edit rather than running handlers on a dying object.
    estado_ = Active() ? dsBrowse : dsInactive;
    Desengancharse();
}

// Leaves the store: it no longer announces its changes to this cursor.
void TTabla::Desengancharse()
{
    if (!almacen_) return;
    auto &c = almacen_->cursores;
    // Erase-remove drops every entry of this cursor from the store's list.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // Releasing the shared pointer lets the store go once nothing else holds it.
    almacen_.reset();
}

void TTabla::SetDatabaseName(std::string carpeta)
{
    // Folder and name make up Ruta, the path by which an open cursor found its store, so they
    // cannot change while it is open.
    if (Active()) throw ErrorBaseDatos("No se puede cambiar la carpeta de una tabla abierta");
    carpeta_ = std::move(carpeta);
}

void TTabla::SetTableName(std::string nombre)
{
    if (Active()) throw ErrorBaseDatos("No se puede cambiar el nombre de una tabla abierta");
    nombre_ = std::move(nombre);
}

std::string TTabla::Ruta() const
{
    // A name with no extension gets .dbf, so CLIENTES becomes CLIENTES.dbf; the joined path then
    // goes through archivos::BuscarSinMayusculas.
    std::string n = nombre_;
    if (archivos::Extension(n).empty()) n += ".dbf";
    return archivos::BuscarSinMayusculas(archivos::Unir(carpeta_, n));
}

bool TTabla::Exists() const { return archivos::Existe(Ruta()); }

const dbf::Estructura &TTabla::Estructura() const
{
    // A static empty structure lets a closed cursor return a reference that outlives the call.
    static const dbf::Estructura vacia;
    return almacen_ ? almacen_->est : vacia;
}

std::string_view TTabla::RegistroActual() const
{
    // While editing, inserting or entering a key, the fields read the buffer rather than the
    // stored row.
    if (estado_ == dsEdit || estado_ == dsInsert || estado_ == dsSetKey) return buffer_;
    // A closed cursor, no current row or a record number beyond the store gives an empty view.
    if (!almacen_ || registro_ < 0 || registro_ >= static_cast<int>(almacen_->filas.size())) return {};
    return almacen_->filas[static_cast<size_t>(registro_)];
}

void TTabla::CrearCampos()
{
    const dbf::Estructura &e = almacen_->est;
    // Persistent definitions choose, order and label the fields; without them every physical field
    // appears in file order under its own name.
    std::vector<DefPresentacion> lista = CamposPersistentes;
    if (lista.empty())
        for (const dbf::DefCampo &d : e.campos) lista.push_back({d.nombre, "", 0, true});
    // Field objects of the same name survive a reopen, so pointers kept by callers stay valid.
    std::vector<std::unique_ptr<TCampo>> nuevos;
    for (const DefPresentacion &p : lista) {
        int f = BuscarCampoFisico(e, p.nombre);
        // A persistent field that the file lacks makes the open fail; Open resets the store when
        // this throws.
        if (f < 0) throw ErrorBaseDatos("Campo no encontrado: " + p.nombre + " (" + texto::Utf8ACp1252(almacen_->ruta) + ")");
        const dbf::DefCampo &d = e.campos[static_cast<size_t>(f)];
        // The null check skips entries already moved out by an earlier definition of the same
        // name, so a second such definition gets a fresh object.
        auto viejo = std::find_if(campos_.begin(), campos_.end(), [&d](const std::unique_ptr<TCampo> &c) {
            return c && IgualesSinMayusculas(c->FieldName(), d.nombre);
        });
        std::unique_ptr<TCampo> c = viejo != campos_.end() ? std::move(*viejo)
                                                           : std::unique_ptr<TCampo>(new TCampo(this, f, 0, d));
        c->fisico_ = f;
        // indice_ is the field's place in this cursor's list and fisico_ its column in the file;
        // the two differ when persistent fields reorder or omit columns.
        c->indice_ = static_cast<int>(nuevos.size());
        c->def_ = d;
        c->DisplayLabel = p.etiqueta.empty() ? d.nombre : p.etiqueta;
        // The width falls back to the field's width in the file when the definition gives none (0
        // or less).
        c->DisplayWidth = p.ancho > 0 ? p.ancho : d.tamano;
        c->Visible = p.visible;
        nuevos.push_back(std::move(c));
    }
    campos_ = std::move(nuevos);
}

void TTabla::Open()
{
    if (Active()) return;
    // The store for this path is shared with the other cursors that have it open, which are listed
    // in a->cursores.
    auto a = ObtenerAlmacen(Ruta());
    // This cursor's index definitions are added to the store by name, with ASCII case ignored; a
    // name the store already has keeps the store's definition.
    for (const DefIndice &d : IndexDefs) {
        auto it = std::find_if(a->indices.begin(), a->indices.end(), [&d](const DefIndice &x) {
            return MayusculasAscii(x.nombre) == MayusculasAscii(d.nombre);
        });
        if (it == a->indices.end()) a->indices.push_back(d);
    }
    // almacen_ is set before the fields, index and filters are built because they read it; any
    // failure resets it, so the cursor stays closed.
    almacen_ = a;
    try {
        CrearCampos();
        ActivarIndice(indice_);
        filtroCampos_ = CamposDeFiltro(a->est, filtro_);
        filtroRegistroCampos_ = CamposDeFiltro(a->est, filtroRegistro_);
    } catch (...) {
        almacen_.reset();
        throw;
    }
    // The cursor registers only after everything has succeeded, so a failed open never receives
    // store changes.
    a->cursores.push_back(this);
    estado_ = dsBrowse;
    modificado_ = false;
    registro_ = -1;
    perdido_ = false;
    hayRango_ = false;
    // The view is only marked stale here; Sincronizar builds it, and the first row, if any,
    // becomes current.
    RehacerVista();
    Sincronizar();
    Situar(vista_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = vista_.empty();
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
    // A detail takes its range from its master, and SeguirMaestro moves it to the first row and
    // sends its own notices.
    if (maestro_) {
        SeguirMaestro();
        return;
    }
    Avisar(TEventoDatos::DatosCambiados, nullptr);
    // AfterScroll runs only when there is a row to be on.
    if (!vista_.empty()) Notificar(AfterScroll);
}

void TTabla::Close()
{
    if (!Active()) return;
    // A pending edit is posted or dropped first; a handler run by the post may close the table,
    // which leaves nothing more to do.
    CheckBrowseMode();
    if (!Active()) return;
    estado_ = dsInactive;
    Desengancharse();
    vista_.clear();
    // The view is already invalid when RehacerVista runs, so the kept row is forgotten without a
    // per-row notice.
    RehacerVista();
    registro_ = pos_ = -1;
    perdido_ = false;
    bof_ = eof_ = true;
    hayRango_ = false;
    buffer_.clear();
    // The links hear one VistaRehecha for the emptied view, then the change of state.
    AvisarFila(TEventoDatos::VistaRehecha);
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
}

TCampo *TTabla::Fields(int i) const
{
    if (i < 0 || i >= FieldCount()) throw ErrorBaseDatos("N\xFAmero de campo fuera de rango");
    return campos_[static_cast<size_t>(i)].get();
}

TCampo *TTabla::FindField(std::string_view nombre) const
{
    // Names compare without regard to case, and the first match wins.
    for (const auto &c : campos_)
        if (IgualesSinMayusculas(c->FieldName(), nombre)) return c.get();
    return nullptr;
}

TCampo *TTabla::FieldByName(std::string_view nombre) const
{
    TCampo *c = FindField(nombre);
    if (!c) throw ErrorBaseDatos("Campo no encontrado: " + std::string(nombre) + " (" + texto::Utf8ACp1252(nombre_) + ")");
    return c;
}

std::vector<dbf::DefCampo> TTabla::DefinicionesCampos() const
{
    std::vector<dbf::DefCampo> r;
    for (const auto &c : campos_) r.push_back(c->Definicion());
    return r;
}

// Reads any row of the view by its 0-based position without moving the cursor; campo is an index
// into this cursor's fields, not into the file.
std::string TTabla::AsStringEnFila(int fila, int campo)
{
    if (!Active() || campo < 0 || campo >= FieldCount()) return "";
    // Sincronizar comes first so the view positions agree with the store.
    Sincronizar();
    if (fila < 0 || fila >= static_cast<int>(vista_.size())) return "";
    return TextoValor(almacen_->est, campos_[static_cast<size_t>(campo)]->fisico_,
                      almacen_->filas[static_cast<size_t>(vista_[static_cast<size_t>(fila)])]);
}

TBookmark TTabla::BookmarkEnFila(int fila)
{
    if (!Active()) return {};
    Sincronizar();
    if (fila < 0 || fila >= static_cast<int>(vista_.size())) return {};
    // A bookmark pairs the store's generation with the physical record, so it stops being valid
    // once the generation changes (see BookmarkValid).
    return {almacen_->generacion, vista_[static_cast<size_t>(fila)]};
}

int TTabla::FilaEdicion() const
{
    // The result is the view position of the row being edited, or -1 when not editing, when the
    // row was lost, or when the current row is no longer the edited record.
    if (estado_ != dsEdit || perdido_ || pos_ < 0 || pos_ >= static_cast<int>(vista_.size()) ||
        vista_[static_cast<size_t>(pos_)] != registroEditado_)
        return -1;
    return pos_;
}

// --- View ------------------------------------------------------------------------------------

void TTabla::ActivarIndice(const std::string &nombre)
{
    OrdenDe(*almacen_, nombre);   // throws when the index is unknown
    indice_ = nombre;
    // The view is only marked stale; the next Sincronizar rebuilds it in the new order.
    RehacerVista();
}

namespace {

// Trailing blanks are padding in dbf character fields, so the comparisons below ignore them.
std::string_view SinBlancosFinales(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A number field within [desde, hasta]; empty bounds are open.
bool NumeroEnRango(const dbf::Estructura &e, int f, std::string_view fila, const CondicionFiltro &c)
{
    double x, desde, hasta;
    // An empty or unreadable number passes only a range with both bounds open.
    if (!dbf::LeerNumero(e, f, fila, x)) return SinBlancos(c.valor).empty() && SinBlancos(c.hasta).empty();
    // A bound that is not a number rejects every row, so a lower bound of "12a" keeps nothing.
    if (!SinBlancos(c.valor).empty() && (!TextoANumero(c.valor, desde) || x < desde)) return false;
    if (!SinBlancos(c.hasta).empty() && (!TextoANumero(c.hasta, hasta) || x > hasta)) return false;
    return true;
}

bool CumpleCondicion(const dbf::Estructura &e, int f, std::string_view fila, const CondicionFiltro &c)
{
    const dbf::DefCampo &d = e.campos[static_cast<size_t>(f)];
    const bool numero = EsNumero(d);
    // Number fields compare by value, both for a range and for plain equality; a starts-with or
    // contains clause falls through to a text comparison.
    if (numero && c.rango) return NumeroEnRango(e, f, fila, c);
    if (numero && !c.empieza && !c.contiene) {
        double x, y;
        bool nx = dbf::LeerNumero(e, f, fila, x), ny = TextoANumero(c.valor, y);
        // Both sides must read as numbers or both must fail: 5 matches "5.00", and a blank field
        // matches a blank or non-numeric value.
        return nx == ny && (!nx || x == y);
    }
    // Values lose their trailing blanks, and for a case-insensitive clause they are upper-cased in
    // cp1252 before the comparison.
    const auto forma = [&c](std::string_view t) {
        return c.sinMayusculas ? texto::MayusculasCp1252(SinBlancosFinales(t)) : std::string(SinBlancosFinales(t));
    };
    const std::string v = forma(TextoValor(e, f, fila));
    const std::string q = forma(c.valor);
    if (c.rango) {
        const std::string h = forma(c.hasta);
        // Range bounds compare as byte strings and an empty bound is open, so a range from "B" to
        // "" keeps everything from B on.
        return (q.empty() || v >= q) && (h.empty() || v <= h);
    }
    if (c.contiene) return v.find(q) != std::string::npos;
    // compare(0, q.size(), q) is a prefix test; an empty value matches every row.
    if (c.empieza) return v.compare(0, q.size(), q) == 0;
    return v == q;
}

} // namespace

bool TTabla::PasaFiltros(int r) const
{
    // filtro_ counts only while filtrada_ is set, but filtroRegistro_ always counts.
    return (!filtrada_ || Pasa(r, filtro_, filtroCampos_)) && Pasa(r, filtroRegistro_, filtroRegistroCampos_);
}

bool TTabla::Pasa(int r, const std::vector<CondicionFiltro> &condiciones, const std::vector<int> &campos) const
{
    const AlmacenTabla &a = *almacen_;
    std::string_view fila = a.filas[static_cast<size_t>(r)];
    // Every condition must hold, and an empty list passes every row.
    for (size_t i = 0; i < condiciones.size(); ++i)
        if (!CumpleCondicion(a.est, campos[i], fila, condiciones[i])) return false;
    return true;
}

void TTabla::Reconstruir()
{
    AlmacenTabla &a = *almacen_;
    const OrdenIndice &o = *OrdenDe(a, indice_);
    // The index order lists records by key, so a range is a contiguous slice found by binary
    // search.
    auto ini = o.orden.begin(), fin = o.orden.end();
    if (hayRango_) {
        // lower_bound finds the first record whose key is not below rangoDesde_, and upper_bound
        // the first whose key is above rangoHasta_; the comparators ignore their value argument.
        ini = std::lower_bound(o.orden.begin(), o.orden.end(), 0, [&](int r, int) {
            return o.Cmp(o.claves[static_cast<size_t>(r)], rangoDesde_) < 0;
        });
        fin = std::upper_bound(ini, o.orden.end(), 0, [&](int, int r) {
            return o.Cmp(o.claves[static_cast<size_t>(r)], rangoHasta_) > 0;
        });
    }
    vista_.clear();
    // Filters are checked row by row inside the slice, so the view keeps the index order.
    for (auto it = ini; it != fin; ++it)
        if (PasaFiltros(*it)) vista_.push_back(*it);
    // A row kept after its post stays while it is the current one.
    if (retenido_ >= 0 && (retenido_ != registro_ || a.Borrado(retenido_))) retenido_ = -1;
    if (retenido_ >= 0) {
        // The kept row goes back in at its index place, so the view stays sorted for the binary
        // searches elsewhere.
        auto it = std::lower_bound(vista_.begin(), vista_.end(), retenido_, [&o](int x, int y) { return o.Antes(x, y); });
        if (it == vista_.end() || *it != retenido_) vista_.insert(it, retenido_);
    }
    // Recording version and generation marks the view as caught up, so CambioEnAlmacen can then
    // patch it one change at a time.
    versionVista_ = a.version;
    generacionVista_ = a.generacion;
    vistaValida_ = true;
    Recolocar();
}

// Back to the current record, or to the one that took its place in the view; a lost row is
// given up for that one.
void TTabla::Recolocar()
{
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    int pos = vista_.empty() ? -1 : 0;
    if (registro_ >= 0 && registro_ < static_cast<int>(almacen_->filas.size()) && !vista_.empty()) {
        int r = registro_;
        // lower_bound finds the current record, or the row after it in key order when it is gone;
        // when it would sort after every row, the last row is taken.
        auto it = std::lower_bound(vista_.begin(), vista_.end(), r, [&o](int x, int y) { return o.Antes(x, y); });
        pos = static_cast<int>(it - vista_.begin());
        if (pos >= static_cast<int>(vista_.size())) pos = static_cast<int>(vista_.size()) - 1;
    }
    // Situar clears perdido_, which is how a lost row is given up here.
    Situar(pos);
}

// Every change of the store reaches the view at once (CambioEnAlmacen); a view is rebuilt here
// when this cursor changed what it shows (index, range, filter, reopening, Refresh), and the
// links hear it as a whole.
bool TTabla::Sincronizar()
{
    if (!almacen_) return false;
    // A rebuild happens when the view was marked stale or when the store has versions this cursor
    // never patched in.
    if (!vistaValida_ || versionVista_ != almacen_->version) {
        Reconstruir();
        AvisarFila(TEventoDatos::VistaRehecha);
    }
    return true;
}

// The current row, when another cursor has deleted it, emptied the table or moved the row out of
// this view, is gone: the cursor moves on to the row that took its place and the operation fails
// rather than fall on it.
void TTabla::ExigirFilaViva()
{
    Sincronizar();
    if (!perdido_) return;
    Recolocar();
    throw ErrorBaseDatos("El registro ya no existe: " + texto::Utf8ACp1252(nombre_));
}

void TTabla::Situar(int pos)
{
    pos_ = pos;
    // pos must be -1 or a valid index into the view; registro_ mirrors the record at that place.
    registro_ = pos >= 0 ? vista_[static_cast<size_t>(pos)] : -1;
    perdido_ = false;
    // bof_ and eof_ are forced here only for an empty position; callers set them otherwise.
    if (pos < 0) bof_ = eof_ = true;
    // The cursor left the row kept after its post: the row goes when it no longer belongs.
    if (retenido_ >= 0 && registro_ != retenido_) SoltarRetenida();
}

void TTabla::RehacerVista()
{
    // Invalidating first makes SoltarRetenida only forget the kept row, without row notices, since
    // the whole view is about to be rebuilt.
    vistaValida_ = false;
    SoltarRetenida();
}

void TTabla::SoltarRetenida()
{
    const int r = retenido_;
    retenido_ = -1;
    // retenido_ is cleared before Visible is called, so the kept-row exception no longer applies;
    // the row stays when it belongs to the view by range and filters alone.
    if (r < 0 || !vistaValida_ || Visible(r)) return;
    const auto it = std::find(vista_.begin(), vista_.end(), r);
    if (it == vista_.end()) return;
    const int viejo = static_cast<int>(it - vista_.begin());
    AvisarFila(TEventoDatos::AntesDeBorrarFila, viejo);
    vista_.erase(it);
    // Positions after the removed row move up by one.
    if (pos_ > viejo) --pos_;
    if (estado_ == dsInsert && filaInsercion_ > viejo) --filaInsercion_;
    soltando_ = true;
    AvisarFila(TEventoDatos::FilaBorrada, viejo);
    soltando_ = false;
}

// --- Changes of the store --------------------------------------------------------------------

void TTabla::CambioEnAlmacen(TCambioAlmacen cambio, int r, const TTabla *autor)
{
    if (!Active()) return;
    // Emptying the table resets the view wholesale.
    if (cambio == TCambioAlmacen::Vaciada) return Vaciada(autor);
    // Patching needs the view to be exactly one version behind; any other gap, such as a view at 4
    // and a store at 6, means changes were missed.
    if (!vistaValida_ || versionVista_ + 1 != almacen_->version) {
        // The view had not caught up with the store: rebuild it whole.
        vistaValida_ = false;
        Sincronizar();
        return;
    }
    // A kept row deleted leaves the view below as any other: there is nothing left to let go.
    if (cambio == TCambioAlmacen::Borrada && r == retenido_) retenido_ = -1;
    if (autor == this && posteando_ && cambio != TCambioAlmacen::Borrada && RetenerFilaPosteada && deshabilitado_ == 0) {
        // This cursor's own post, watched through its links: the row stays in the view.
        if (retenido_ >= 0 && retenido_ != r) SoltarRetenida();
        retenido_ = r;
    }
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    const auto antes = [&o](int x, int y) { return o.Antes(x, y); };
    int viejo = -1;
    // An insertion has no old place. Otherwise the current position is tried first; a delete is
    // found by key, and a change is found by a linear scan, because the record's key may have
    // changed.
    if (cambio != TCambioAlmacen::Insertada) {
        if (pos_ >= 0 && pos_ < static_cast<int>(vista_.size()) && vista_[static_cast<size_t>(pos_)] == r) {
            viejo = pos_;
        } else if (cambio == TCambioAlmacen::Borrada) {
            // A deleted record keeps its key: the view finds it by it.
            auto it = std::lower_bound(vista_.begin(), vista_.end(), r, antes);
            if (it != vista_.end() && *it == r) viejo = static_cast<int>(it - vista_.begin());
        } else {
            auto it = std::find(vista_.begin(), vista_.end(), r);
            if (it != vista_.end()) viejo = static_cast<int>(it - vista_.begin());
        }
    }
    // This says whether the row belongs after the change; a deleted row never does.
    const bool queda = cambio != TCambioAlmacen::Borrada && Visible(r);
    int nuevo = -1;
    if (queda) {
        // Its place among the other rows (those before and after its old place are in order).
        auto ini = vista_.begin();
        if (viejo < 0) {
            nuevo = static_cast<int>(std::lower_bound(ini, vista_.end(), r, antes) - ini);
        } else {
            // The view without r is still sorted. If r does not go before its old place, the part
            // after is searched and one is taken off for the gap its removal leaves: in [a,r,b,c]
            // with r now between b and c, the search gives 3, so nuevo is 2.
            auto a = std::lower_bound(ini, ini + viejo, r, antes);
            nuevo = a != ini + viejo ? static_cast<int>(a - ini)
                                     : static_cast<int>(std::lower_bound(ini + viejo + 1, vista_.end(), r, antes) - ini) - 1;
        }
    }
    // The version is taken before AplicarCambio, so the handlers reached by its notices see a view
    // that is up to date.
    versionVista_ = almacen_->version;
    AplicarCambio(r, queda, viejo, nuevo, autor);
}

// Moves record r from place `viejo` to place `nuevo` of the view (-1: not there), telling the
// links before and after.
void TTabla::AplicarCambio(int r, bool queda, int viejo, int nuevo, const TTabla *autor)
{
    const auto pos = [](int p) { return std::vector<int>::difference_type(p); };
    TEventoDatos despues;
    // A row that was not in the view and does not belong to it concerns no link.
    if (viejo < 0 && !queda) return;
    if (viejo < 0) {
        AvisarFila(TEventoDatos::AntesDeInsertarFila, nuevo);
        vista_.insert(vista_.begin() + pos(nuevo), r);
        despues = TEventoDatos::FilaInsertada;
    } else if (!queda) {
        AvisarFila(TEventoDatos::AntesDeBorrarFila, viejo);
        vista_.erase(vista_.begin() + pos(viejo));
        despues = TEventoDatos::FilaBorrada;
    } else if (viejo == nuevo) {
        despues = TEventoDatos::FilaCambiada;
    } else {
        // The row is erased and then inserted at nuevo, which was worked out for the view without
        // r.
        AvisarFila(TEventoDatos::AntesDeMoverFila, viejo, nuevo);
        vista_.erase(vista_.begin() + pos(viejo));
        vista_.insert(vista_.begin() + pos(nuevo), r);
        despues = TEventoDatos::FilaMovida;
    }
    if (estado_ == dsInsert && filaInsercion_ >= 0) {
        // The new row keeps its place among the others: rows before it push it down.
        if (viejo >= 0 && viejo < filaInsercion_) --filaInsercion_;
        if (queda && nuevo <= filaInsercion_) ++filaInsercion_;
    }
    // The cursor making the change places itself afterwards.
    const bool tomada = autor != this && Reubicar();
    // The notice names the old place, or the new one for an insertion; a move names both.
    AvisarFila(despues, viejo < 0 ? nuevo : viejo, despues == TEventoDatos::FilaMovida ? nuevo : -1);
    if (tomada) AvisarFila(TEventoDatos::Desplazado);
}

// Finds the current row again after another cursor changed the view; it is lost when no longer
// there, and its place is then the gap it left. True when the cursor had no row and took one.
bool TTabla::Reubicar()
{
    if (registro_ < 0) {
        // A cursor on an empty view takes the first row that comes.
        if (perdido_ || vista_.empty()) return false;
        pos_ = 0;
        registro_ = vista_[0];
        return true;
    }
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    auto it = std::lower_bound(vista_.begin(), vista_.end(), registro_,
                               [&o](int x, int y) { return o.Antes(x, y); });
    pos_ = static_cast<int>(it - vista_.begin());
    // pos_ is where the record is, or where it would be; when it is absent the cursor is lost and
    // pos_ marks the gap, which MoveBy counts from.
    perdido_ = it == vista_.end() || *it != registro_;
    if (vista_.empty()) bof_ = eof_ = true;
    return false;
}

void TTabla::Vaciada(const TTabla *autor)
{
    // Another cursor's emptying loses this cursor's row; the cursor that emptied the table needs
    // no such mark.
    if (autor != this && registro_ >= 0) perdido_ = true;
    RehacerVista();
    vista_.clear();
    versionVista_ = almacen_->version;
    generacionVista_ = almacen_->generacion;
    vistaValida_ = true;
    registro_ = pos_ = -1;
    bof_ = eof_ = true;
    // A pending insertion carries on as the only row, at place 0.
    if (estado_ == dsInsert) filaInsercion_ = 0;
    AvisarFila(TEventoDatos::VistaRehecha);
}

// --- Events ----------------------------------------------------------------------------------

void TTabla::Notificar(const std::function<void(TTabla &)> &h)
{
    // A handler stops by throwing Abortar, which is swallowed here; any other exception
    // propagates.
    if (!h) return;
    try {
        h(*this);
    } catch (const Abortar &) {
    }
}

bool TTabla::EjecutarAbortable(const std::function<void(TTabla &)> &h)
{
    // The result is true with no handler or when it runs through, and false when it throws
    // Abortar; other exceptions propagate.
    if (!h) return true;
    try {
        h(*this);
    } catch (const Abortar &) {
        return false;
    }
    return true;
}

// A notice about this cursor's current row or state: OnDataChange (for a field write, a move or
// a reload of the row), the links, and the detail tables that follow the current row.
void TTabla::Avisar(TEventoDatos ev, TCampo *c)
{
    // While controls are disabled only a flag is kept; EnableControls later replays one state
    // notice and one data notice.
    if (deshabilitado_ > 0) {
        pendienteAviso_ = true;
        return;
    }
    // OnDataChange gets every notice except a change of state, together with the field for field
    // writes.
    if (ev != TEventoDatos::EstadoCambiado && OnDataChange) {
        try {
            OnDataChange(*this, c);
        } catch (const Abortar &) {
        }
    }
    AvisarEnlaces({ev, c});
    if (ev == TEventoDatos::DatosCambiados || ev == TEventoDatos::Desplazado) {
        // The list is copied because a detail's SeguirMaestro may change it, and each detail is
        // checked to still be in the list before it is called.
        std::vector<TTabla *> detalles = detalles_;
        for (TTabla *d : detalles)
            if (std::find(detalles_.begin(), detalles_.end(), d) != detalles_.end()) d->SeguirMaestro();
    }
}

// A notice about the rows of the view, for the links only; held back while controls are
// disabled and then given as one VistaRehecha.
void TTabla::AvisarFila(TEventoDatos ev, int fila, int destino)
{
    if (deshabilitado_ > 0) {
        pendienteVista_ = true;
        return;
    }
    AvisarEnlaces({ev, nullptr, fila, destino});
}

void TTabla::AvisarEnlaces(const TAvisoDatos &aviso)
{
    // Ids are collected first and each one is looked up again, so a link removed during an earlier
    // link's notice is skipped instead of called.
    std::vector<int> ids;
    for (const auto &[id, e] : enlaces_) ids.push_back(id);
    for (int id : ids) {
        auto it = enlaces_.find(id);
        if (it == enlaces_.end()) continue;
        // The callable is copied so it lives through its own call even if it erases its own map
        // entry.
        TEnlace e = it->second;
        try {
            e(aviso);
        } catch (const Abortar &) {
        }
    }
}

void TTabla::Movido()
{
    Avisar(TEventoDatos::Desplazado, nullptr);
    // AfterScroll runs only if the handlers of the Desplazado notice left the table open.
    if (Active()) Notificar(AfterScroll);
}

void TTabla::CampoEscrito(TCampo *c)
{
    // The flag is set on every write, so leaving the row posts it (see DejarLinea).
    modificado_ = true;
    Avisar(TEventoDatos::CampoCambiado, c);
}

void TTabla::EnableControls()
{
    // Calls nest, and notices resume only when the count gets back to 0.
    if (deshabilitado_ > 0) --deshabilitado_;
    if (deshabilitado_ == 0 && pendienteVista_) {
        pendienteVista_ = false;
        // The held row notices become one VistaRehecha, since their positions no longer match the
        // view.
        AvisarEnlaces({TEventoDatos::VistaRehecha});
    }
    if (deshabilitado_ == 0 && pendienteAviso_) {
        pendienteAviso_ = false;
        Avisar(TEventoDatos::EstadoCambiado, nullptr);
        Avisar(TEventoDatos::DatosCambiados, nullptr);
    }
}

int TTabla::AnadirEnlace(TEnlace enlace)
{
    // Each call takes the next id from the counter.
    int id = siguienteEnlace_++;
    enlaces_[id] = std::move(enlace);
    return id;
}

void TTabla::QuitarEnlace(int id) { enlaces_.erase(id); }

// --- Navigation ------------------------------------------------------------------------------

namespace {
void ExigirActiva(const TTabla &t)
{
    if (!t.Active()) throw ErrorBaseDatos("La tabla no est\xE1 abierta: " + texto::Utf8ACp1252(t.TableName()));
}
} // namespace

bool TTabla::CheckBrowseMode()
{
    // A key being entered is abandoned, and the state goes back to what it was before SetKey.
    if (estado_ == dsSetKey) {
        estado_ = estadoPrevioClave_;
        buffer_.clear();
    }
    return DejarLinea();
}

bool TTabla::DejarLinea()
{
    if (estado_ != dsEdit && estado_ != dsInsert) return true;
    // A changed row is posted and the result is the post's; an untouched row is cancelled, so an
    // insertion holding only defaults leaves nothing behind.
    if (modificado_) return Post();
    Cancel();
    return true;
}

void TTabla::First()
{
    ExigirActiva(*this);
    // Each move first leaves the current edit; if the post fails or a handler closes the table,
    // the move is not made.
    if (!CheckBrowseMode() || !Active()) return;
    Sincronizar();
    Situar(vista_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = vista_.empty();
    Movido();
}

void TTabla::Last()
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    Sincronizar();
    Situar(static_cast<int>(vista_.size()) - 1);
    eof_ = true;
    bof_ = vista_.empty();
    Movido();
}

int TTabla::MoveBy(int distancia)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return 0;
    Sincronizar();
    int n = static_cast<int>(vista_.size());
    // Nothing moves on an empty view, with a zero distance, or when pushing further past an edge
    // already reached; the result is then 0.
    if (n == 0 || distancia == 0 || (distancia > 0 && eof_) || (distancia < 0 && bof_)) {
        if (n == 0) bof_ = eof_ = true;
        return 0;
    }
    int origen = pos_;
    if (perdido_) {
        // The current row left the view (another cursor deleted or changed it): count from the
        // gap it left, so the row that followed it is the next one, not skipped.
        int hueco = std::max(pos_, 0);
        // With the lost row's gap at 4, MoveBy(1) starts from 3 and lands on 4, the row that
        // followed it, while MoveBy(-1) starts from 4 and lands on 3.
        origen = distancia > 0 ? hueco - 1 : hueco;
    }
    int destino = origen + distancia;
    bof_ = eof_ = false;
    // A move past either end stops at the last or first row and sets the matching flag; the result
    // is the distance actually moved, so from position 8 of 10, MoveBy(5) returns 1.
    if (destino >= n) {
        destino = n - 1;
        eof_ = true;
    } else if (destino < 0) {
        destino = 0;
        bof_ = true;
    }
    int movido = destino - origen;
    Situar(destino);
    Movido();
    return movido;
}

int TTabla::RecordCount()
{
    if (!Active()) return 0;
    Sincronizar();
    return static_cast<int>(vista_.size());
}

int TTabla::RecNo()
{
    // The result is the 1-based position in the view; it is 0 while inserting or on an empty view.
    if (!Active() || estado_ == dsInsert) return 0;
    Sincronizar();
    if (vista_.empty()) return 0;
    // A lost row counts as the row that took its place.
    return std::clamp(pos_, 0, static_cast<int>(vista_.size()) - 1) + 1;
}

void TTabla::SetRecNo(int n)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    Sincronizar();
    if (vista_.empty()) return;
    // The number is clamped: 0 goes to the first row, and 99 in a view of 10 goes to the last.
    Situar(std::clamp(n, 1, static_cast<int>(vista_.size())) - 1);
    bof_ = eof_ = false;
    Movido();
}

int TTabla::RegistroFisico() const { return Active() ? registro_ : -1; }

int TTabla::FilaInsercion() const { return estado_ == dsInsert ? filaInsercion_ : -1; }

void TTabla::Refresh()
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    // A rebuild is forced even when the store's version has not changed.
    RehacerVista();
    Sincronizar();
    if (!vista_.empty()) bof_ = eof_ = false;
    Avisar(TEventoDatos::DatosCambiados, nullptr);
}

// --- Editing ---------------------------------------------------------------------------------

bool TTabla::Edit()
{
    ExigirActiva(*this);
    // Edit is refused during this cursor's own post, so a handler called from the post cannot
    // start an edit of the row being written.
    if (posteando_) return false;
    if (estado_ == dsEdit || estado_ == dsInsert) return true;
    CheckBrowseMode();
    // A row deleted or moved away by another cursor makes Edit throw after stepping to the row
    // that took its place.
    ExigirFilaViva();
    Sincronizar();
    // On an empty view, Edit starts an insertion.
    if (vista_.empty()) return Insert();
    if (registro_ < 0) return false;
    // The buffer is a copy of the stored row; the store changes only at Post.
    buffer_ = almacen_->filas[static_cast<size_t>(registro_)];
    registroEditado_ = registro_;
    // The generation is kept so that Post refuses the edit if the store's generation changes in
    // the meantime.
    generacionEditada_ = almacen_->generacion;
    estado_ = dsEdit;
    modificado_ = false;
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
    Avisar(TEventoDatos::DatosCambiados, nullptr);
    return true;
}

bool TTabla::Insert() { return Alta(false); }

bool TTabla::Append() { return Alta(true); }

bool TTabla::Alta(bool alFinal)
{
    ExigirActiva(*this);
    if (posteando_) return false;
    if (!CheckBrowseMode() || !Active()) return false;
    Sincronizar();
    // Insert takes the current place (0 with no row) and Append takes the end; AplicarCambio keeps
    // filaInsercion_ in step with later changes.
    filaInsercion_ = alFinal ? static_cast<int>(vista_.size()) : std::max(pos_, 0);
    buffer_ = dbf::RegistroVacio(almacen_->est);
    registroEditado_ = -1;
    estado_ = dsInsert;
    modificado_ = false;
    // posteadoEnAlta_ records a post made during the insertion, so Alta can report success even
    // when the state has already gone back to browsing.
    posteadoEnAlta_ = false;
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
    bool seguir;
    try {
        seguir = EjecutarAbortable(OnNewRecord);
    } catch (...) {
        // Any other failure of the handler also leaves no new row behind.
        if (Active() && estado_ == dsInsert) Cancel();
        throw;
    }
    if (!Active()) return false;
    // An aborted OnNewRecord cancels the insertion if it is still pending.
    if (!seguir) {
        if (estado_ == dsInsert) Cancel();
        return false;
    }
    // What the handler set is the new row's defaults, not a change: moving away drops it.
    modificado_ = false;
    if (estado_ == dsInsert) {
        Avisar(TEventoDatos::DatosCambiados, nullptr);
        Notificar(AfterScroll);
        // The result is true while still inserting, or when the row was posted by the handlers run
        // here.
        return Active() && (estado_ == dsInsert || posteadoEnAlta_);
    }
    return posteadoEnAlta_;
}

void TTabla::VolverANavegar()
{
    estado_ = dsBrowse;
    modificado_ = false;
    buffer_.clear();
    registroEditado_ = -1;
    filaInsercion_ = -1;
}

void TTabla::Cancel()
{
    // Cancelling a key entry goes back to the earlier state quietly, with no notices.
    if (estado_ == dsSetKey) {
        estado_ = estadoPrevioClave_;
        buffer_.clear();
        return;
    }
    if (estado_ != dsEdit && estado_ != dsInsert) return;
    VolverANavegar();
    // Sincronizar catches up with changes made while editing before the links hear of the return
    // to browsing.
    Sincronizar();
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
    Avisar(TEventoDatos::DatosCambiados, nullptr);
}

bool TTabla::Post()
{
    ExigirActiva(*this);
    // A key entry has nothing to store, so posting it just cancels it.
    if (estado_ == dsSetKey) {
        Cancel();
        return true;
    }
    if (estado_ != dsEdit && estado_ != dsInsert) return true;
    if (posteando_) return false;
    // OnUpdateData and BeforePost run on the buffer; if either closes the table or changes its
    // state, the post is given up without cancelling.
    const TDataSetState st = estado_;
    bool seguir = EjecutarAbortable(OnUpdateData);
    if (seguir && Active() && estado_ == st) seguir = EjecutarAbortable(BeforePost);
    if (!Active() || estado_ != st) return false;
    // An abort from either handler cancels the edit and returns false.
    if (!seguir) {
        Cancel();
        return false;
    }
    // Holding the store keeps it alive even if a notice during the write closes this cursor.
    std::shared_ptr<AlmacenTabla> a = almacen_;
    Sincronizar();
    int r;
    // posteando_ marks this cursor's own write, which CambioEnAlmacen reads and which makes Edit
    // and Insert refuse meanwhile; the guard clears it however the block is left.
    posteando_ = true;
    struct FinEscritura {
        bool &b;
        ~FinEscritura() { b = false; }
    } finEscritura{posteando_};
    if (st == dsInsert) {
        try {
            r = a->Anadir(buffer_, this);
        } catch (const ErrorBaseDatos &) {
            // The file and the store are as before the append: the cursor browses the row it
            // was on, the refused row left in its buffer, and the caller hears why.
            posteando_ = false;
            std::string rechazada = std::move(buffer_);
            Cancel();
            buffer_ = std::move(rechazada);
            throw;
        }
    } else {
        r = registroEditado_;
        // The edited record must still exist, undeleted and from the same generation; otherwise
        // the buffer belongs to a record that is gone.
        if (r < 0 || r >= static_cast<int>(a->filas.size()) || a->Borrado(r) || generacionEditada_ != a->generacion)
            throw ErrorBaseDatos("El registro editado ya no existe: " + texto::Utf8ACp1252(nombre_));
        a->Cambiar(r, buffer_, this);
    }
    posteando_ = false;
    if (!Active()) return false;
    // The posted row is the current one, or the row that took its place when it left the view.
    registro_ = r;
    VolverANavegar();
    Recolocar();
    if (!vista_.empty()) bof_ = eof_ = false;
    if (st == dsInsert) posteadoEnAlta_ = true;
    Avisar(TEventoDatos::EstadoCambiado, nullptr);
    Avisar(TEventoDatos::DatosCambiados, nullptr);
    // AfterPost runs only if the notices left the table open.
    if (Active()) Notificar(AfterPost);
    return true;
}

bool TTabla::Visible(int r) const
{
    const AlmacenTabla &a = *almacen_;
    // Deleted rows never show, and the kept row always does, whatever the range and filters.
    if (a.Borrado(r)) return false;
    if (r == retenido_) return true;
    if (hayRango_) {
        const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
        const std::string &k = o.claves[static_cast<size_t>(r)];
        // The range includes both bounds, compared by the index's own comparison.
        if (o.Cmp(k, rangoDesde_) < 0 || o.Cmp(k, rangoHasta_) > 0) return false;
    }
    return PasaFiltros(r);
}

bool TTabla::Delete()
{
    ExigirActiva(*this);
    // Deleting during an insertion just drops the row that was never stored.
    if (estado_ == dsInsert) {
        Cancel();
        return true;
    }
    if (estado_ == dsSetKey) CheckBrowseMode();
    ExigirFilaViva();
    Sincronizar();
    if (registro_ < 0 || vista_.empty()) return false;
    bool seguir = EjecutarAbortable(BeforeDelete);
    if (!Active()) return false;
    if (!seguir) {
        // An aborted BeforeDelete also cancels an edit in progress.
        if (estado_ == dsEdit) Cancel();
        return false;
    }
    const bool editando = estado_ == dsEdit;
    // A pending edit is dropped without posting, since the row goes anyway.
    if (editando) VolverANavegar();
    if (perdido_) {
        // The handler deleted the row, or moved it out of the view, through another cursor.
        if (editando) Avisar(TEventoDatos::EstadoCambiado, nullptr);
        ExigirFilaViva();
    }
    if (registro_ < 0) return false;
    std::shared_ptr<AlmacenTabla> a = almacen_;
    // The position is taken before the delete; afterwards the cursor lands on the row that moved
    // into that place, so deleting the last of 5 rows (position 4) leaves it at 3.
    const int quitado = pos_;
    a->Borrar(registro_, this);
    if (!Active()) return false;
    Situar(std::min(quitado, static_cast<int>(vista_.size()) - 1));
    if (!vista_.empty()) bof_ = eof_ = false;
    if (editando) Avisar(TEventoDatos::EstadoCambiado, nullptr);
    Movido();
    return true;
}

void TTabla::FlushBuffers()
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    // The pending edit is settled before the store flushes.
    almacen_->Vaciar_buffers();
}

// --- Indexes, keys, ranges -------------------------------------------------------------------

void TTabla::SetIndexName(const std::string &nombre)
{
    // While the table is closed only the name is kept; Open activates it, and fails then if the
    // name is unknown.
    if (!Active()) {
        indice_ = nombre;
        return;
    }
    // A pending edit is posted (or an untouched new row dropped) even when the index does not
    // change.
    if (!CheckBrowseMode() || !Active()) return;
    if (MayusculasAscii(nombre) == MayusculasAscii(indice_)) return;
    ActivarIndice(nombre);
    // A range is keyed by the old index, so it is dropped; a detail builds its range again in the
    // new index from its master.
    hayRango_ = false;
    if (maestro_) {
        SeguirMaestro();
        return;
    }
    Sincronizar();
    Avisar(TEventoDatos::DatosCambiados, nullptr);
}

std::vector<DefIndice> TTabla::Indices() const
{
    // An open cursor returns the store's list. A closed one returns the definitions registered for
    // its path plus its own, skipping names already there with ASCII case ignored.
    if (almacen_) return almacen_->indices;
    auto it = RegistroIndices().find(ClaveRuta(Ruta()));
    std::vector<DefIndice> r = it == RegistroIndices().end() ? std::vector<DefIndice>{} : it->second;
    for (const DefIndice &d : IndexDefs)
        if (std::none_of(r.begin(), r.end(), [&d](const DefIndice &x) {
                return MayusculasAscii(x.nombre) == MayusculasAscii(d.nombre);
            }))
            r.push_back(d);
    return r;
}

std::string TTabla::IndiceQueEmpiezaPor(std::string_view campo) const
{
    std::string c = MayusculasAscii(campo);
    for (const DefIndice &d : Indices()) {
        // Expression indexes join their fields with '+' and field indexes list them with ';', so
        // 'NOMBRE+CIUDAD' and 'NOMBRE;CIUDAD' both match campo NOMBRE; the first match in list
        // order wins.
        std::vector<std::string> p = Partir(d.campos, d.expresion ? '+' : ';');
        if (!p.empty() && MayusculasAscii(p[0]) == c) return d.nombre;
    }
    return "";
}

// Search key from texts, one per key field (one in all for an expression index). Text values
// are blank-padded to the field width unless `relleno` is false for the last one (nearest
// search by prefix).
std::string TTabla::Clave(const std::vector<std::string> &valores, bool relleno) const
{
    const AlmacenTabla &a = *almacen_;
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    std::string k;
    // An expression index takes the first value whole, cut to the sum of its fields' widths, so
    // fields of 10 and 20 give a key of 30 characters.
    if (o.def.expresion) {
        int ancho = 0;
        for (int c : o.campos) ancho += a.est.campos[static_cast<size_t>(c)].tamano;
        if (valores.empty()) return k;
        k = valores[0].substr(0, static_cast<size_t>(ancho));
        if (relleno) k.resize(static_cast<size_t>(ancho), ' ');
        return k;
    }
    // Fewer values than key fields build a partial key, and extra values are ignored.
    for (size_t i = 0; i < valores.size() && i < o.campos.size(); ++i) {
        const dbf::DefCampo &d = a.est.campos[static_cast<size_t>(o.campos[i])];
        bool ultimo = i + 1 == valores.size() || i + 1 == o.campos.size();
        if (EsNumero(d)) {
            double v = 0;
            // A blank number counts as 0, and text that is not a number is refused.
            if (!SinBlancos(valores[i]).empty() && !TextoANumero(valores[i], v))
                throw ErrorBaseDatos("'" + valores[i] + "' no es un n\xFAmero v\xE1lido");
            AnadirClaveNumero(k, v);
        } else if (d.tipo == 'L') {
            std::string t = SinBlancos(valores[i]);
            // In a logical field a blank stays blank, T, t, Y and y become 'T', and anything else
            // becomes 'F'.
            k += t.empty() ? ' ' : (std::strchr("TtYy", t[0]) ? 'T' : 'F');
        } else {
            std::string t = valores[i].substr(0, static_cast<size_t>(d.tamano));
            // Every text part except the last is padded to its width so that later parts start
            // where the stored key has them; a 5-wide field holding "ANA" becomes "ANA  ".
            if (relleno || !ultimo) t.resize(static_cast<size_t>(d.tamano), ' ');
            k += t;
        }
    }
    return k;
}

int TTabla::BuscarClave(const std::string &clave, bool exacta)
{
    Sincronizar();
    if (vista_.empty()) return -1;
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    // This is a binary search over the view, which is in index order, for the first row whose key
    // is not below the search key.
    auto it = std::lower_bound(vista_.begin(), vista_.end(), 0, [&](int r, int) {
        return o.Cmp(o.claves[static_cast<size_t>(r)], clave) < 0;
    });
    if (exacta) {
        // An exact search needs that row's key to compare equal; otherwise the result is -1.
        if (it == vista_.end() || o.Cmp(o.claves[static_cast<size_t>(*it)], clave) != 0) return -1;
        return static_cast<int>(it - vista_.begin());
    }
    // A nearest search that runs past the end takes the last row.
    if (it == vista_.end()) --it;
    return static_cast<int>(it - vista_.begin());
}

bool TTabla::FindKey(const std::vector<std::string> &valores)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return false;
    // The key is padded, so only a full match is found.
    int pos = BuscarClave(Clave(valores, true), true);
    if (pos < 0) return false;
    Situar(pos);
    bof_ = eof_ = false;
    Movido();
    return true;
}

void TTabla::FindNearest(const std::vector<std::string> &valores)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    // The last text value is left unpadded, so the search finds the first row at or after the
    // partial key in the index's comparison.
    int pos = BuscarClave(Clave(valores, false), false);
    if (pos < 0) return;
    Situar(pos);
    bof_ = eof_ = false;
    Movido();
}

void TTabla::SetKey()
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    estadoPrevioClave_ = estado_;
    // RegistroActual returns this blank buffer while the state is dsSetKey, and GotoKey reads the
    // key from it.
    buffer_ = dbf::RegistroVacio(almacen_->est);
    estado_ = dsSetKey;
}

bool TTabla::GotoKey()
{
    if (estado_ != dsSetKey) return false;
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    // The key is built from the buffer in the store's own way, and the state is restored before
    // the search, so a failed search leaves the cursor browsing.
    std::string clave = almacen_->ClaveDe(o, buffer_);
    estado_ = estadoPrevioClave_;
    buffer_.clear();
    int pos = BuscarClave(clave, true);
    if (pos < 0) return false;
    Situar(pos);
    bof_ = eof_ = false;
    Movido();
    return true;
}

void TTabla::SetRange(const std::vector<std::string> &desde, const std::vector<std::string> &hasta)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    rangoDesde_ = Clave(desde, true);
    rangoHasta_ = Clave(hasta, true);
    hayRango_ = true;
    // The view is only marked stale; First rebuilds it and moves to the first row in the range.
    RehacerVista();
    First();
}

void TTabla::CancelRange()
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active()) return;
    hayRango_ = false;
    RehacerVista();
    Sincronizar();
    Avisar(TEventoDatos::DatosCambiados, nullptr);
}

// --- Master and detail -----------------------------------------------------------------------

void TTabla::SetMasterSource(TTabla *maestro, const std::string &camposMaestro)
{
    // The old master's list is left first, so a change of master never leaves this cursor in two
    // lists.
    if (maestro_) {
        auto &d = maestro_->detalles_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    maestro_ = maestro;
    camposMaestro_ = camposMaestro;
    if (maestro_) {
        maestro_->detalles_.push_back(this);
        SeguirMaestro();
    } else if (Active()) {
        hayRango_ = false;
        RehacerVista();
        Sincronizar();
    }
}

void TTabla::SeguirMaestro()
{
    if (!Active() || !maestro_) return;
    std::vector<std::string> valores;
    // The master field names, separated by ';', give the key values in order; a closed master or a
    // missing field contributes an empty value.
    for (const std::string &c : Partir(camposMaestro_, ';')) {
        TCampo *f = maestro_->Active() ? maestro_->FindField(c) : nullptr;
        valores.push_back(f ? f->AsString() : "");
    }
    if (!CheckBrowseMode() || !Active()) return;
    // Equal bounds restrict the detail to rows whose key equals the master's values.
    rangoDesde_ = rangoHasta_ = Clave(valores, true);
    hayRango_ = true;
    RehacerVista();
    First();
}

// --- Filters ---------------------------------------------------------------------------------

void TTabla::SetFilter(std::vector<CondicionFiltro> condiciones)
{
    if (Active()) {
        if (!CheckBrowseMode() || !Active()) return;
        // Fields are resolved first, so a bad clause throws before the filter changes.
        filtroCampos_ = CamposDeFiltro(almacen_->est, condiciones);
    }
    filtro_ = std::move(condiciones);
    // A filter stored while Filtered is off takes effect when SetFiltered turns it on.
    if (Active() && filtrada_) {
        RehacerVista();
        First();
    }
}

void TTabla::SetFiltroRegistro(std::vector<CondicionFiltro> condiciones)
{
    if (Active()) {
        if (!CheckBrowseMode() || !Active()) return;
        filtroRegistroCampos_ = CamposDeFiltro(almacen_->est, condiciones);
    }
    // The rebuild is skipped only when the filter was empty and stays empty.
    const bool cambia = !filtroRegistro_.empty() || !condiciones.empty();
    filtroRegistro_ = std::move(condiciones);
    if (Active() && cambia) {
        RehacerVista();
        First();
    }
}

void TTabla::SetFiltered(bool filtrada)
{
    if (filtrada == filtrada_) return;
    if (Active() && (!CheckBrowseMode() || !Active())) return;
    filtrada_ = filtrada;
    if (Active()) {
        RehacerVista();
        First();
    }
}

// --- Bookmarks -------------------------------------------------------------------------------

TBookmark TTabla::GetBookmark() const
{
    if (!Active() || registro_ < 0) return {};
    return {almacen_->generacion, registro_};
}

bool TTabla::BookmarkValid(const TBookmark &b)
{
    // A bookmark is valid only for the same generation and for a record that exists, is not
    // deleted, and would show in the view.
    if (!Active() || b.Vacio() || b.generacion != almacen_->generacion ||
        b.registro >= static_cast<int>(almacen_->filas.size()) || almacen_->Borrado(b.registro))
        return false;
    Sincronizar();
    return Visible(b.registro);
}

bool TTabla::GotoBookmark(const TBookmark &b)
{
    ExigirActiva(*this);
    if (!CheckBrowseMode() || !Active() || !BookmarkValid(b)) return false;
    const OrdenIndice &o = *OrdenDe(*almacen_, indice_);
    auto it = std::lower_bound(vista_.begin(), vista_.end(), b.registro,
                               [&o](int x, int y) { return o.Antes(x, y); });
    // The binary search over the view in index order confirms the record's place before moving
    // there.
    if (it == vista_.end() || *it != b.registro) return false;
    Situar(static_cast<int>(it - vista_.begin()));
    bof_ = eof_ = false;
    Movido();
    return true;
}

int TTabla::CompareBookmarks(const TBookmark &a, const TBookmark &b) { return CompareBookmarks(indice_, a, b); }

int TTabla::CompareBookmarks(const std::string &indice, const TBookmark &a, const TBookmark &b)
{
    // The result is also 0 for empty or out-of-range bookmarks, so such pairs sort as equal.
    if (!Active() || a.Vacio() || b.Vacio()) return 0;
    int n = static_cast<int>(almacen_->filas.size());
    if (a.registro >= n || b.registro >= n) return 0;
    const OrdenIndice &o = *OrdenDe(*almacen_, indice);
    if (o.Antes(a.registro, b.registro)) return -1;
    if (o.Antes(b.registro, a.registro)) return 1;
    return 0;
}

// --- Whole tables ----------------------------------------------------------------------------

void TTabla::CreateTable()
{
    std::string n = nombre_;
    if (archivos::Extension(n).empty()) n += ".dbf";
    std::string ruta = archivos::Unir(carpeta_, n);
    if (Active() || AlmacenVivo(archivos::BuscarSinMayusculas(ruta)))
        throw ErrorBaseDatos("La tabla est\xE1 en uso: " + texto::Utf8ACp1252(ruta));
    dbf::Estructura e;
    std::string error;
    if (!dbf::CrearEstructura(FieldDefs, e, error)) throw ErrorBaseDatos(error + " (" + texto::Utf8ACp1252(ruta) + ")");
    // Index fields must exist, and those of an expression index must also be character fields,
    // since Clave cuts its key from text.
    for (const DefIndice &d : IndexDefs)
        for (const std::string &c : Partir(d.campos, d.expresion ? '+' : ';')) {
            int f = BuscarCampoFisico(e, c);
            if (f < 0 || (d.expresion && e.campos[static_cast<size_t>(f)].tipo != 'C'))
                throw ErrorBaseDatos("Campo de \xEDndice no v\xE1lido: " + c + " (" + texto::Utf8ACp1252(ruta) + ")");
        }
    // The file is written with no records, and the index definitions are registered under its path
    // for later opens (see Indices).
    if (!dbf::EscribirArchivo(ruta, e, {}, error)) throw ErrorBaseDatos(error);
    RegistrarIndices(ruta, IndexDefs);
}

void TTabla::EmptyTable()
{
    if (Active()) {
        if (!CheckBrowseMode() || !Active()) return;
        // Holding the store makes it outlive a notice that closes this cursor.
        std::shared_ptr<AlmacenTabla> a = almacen_;
        a->Vaciar(this);
        if (Active()) Avisar(TEventoDatos::DatosCambiados, nullptr);
        return;
    }
    std::string ruta = Ruta();
    // When a store for the path is open elsewhere, it is emptied in memory with no author, so its
    // cursors hear of it.
    if (auto a = AlmacenVivo(ruta)) {
        a->Vaciar(nullptr);
        return;
    }
    dbf::Tabla t;
    std::string error;
    // Otherwise the file is rewritten with its own structure and no records.
    if (!dbf::LeerArchivo(ruta, t, error) || !dbf::EscribirArchivo(ruta, t.estructura, {}, error))
        throw ErrorBaseDatos(error);
}

void TTabla::DeleteTable()
{
    std::string ruta = Ruta();
    if (Active() || AlmacenVivo(ruta)) throw ErrorBaseDatos("La tabla est\xE1 en uso: " + texto::Utf8ACp1252(ruta));
    if (!archivos::Borrar(ruta)) throw ErrorBaseDatos("No se puede borrar " + texto::Utf8ACp1252(ruta));
}

void TTabla::RenameTable(const std::string &nuevoNombre)
{
    std::string ruta = Ruta();
    if (Active() || AlmacenVivo(ruta)) throw ErrorBaseDatos("La tabla est\xE1 en uso: " + texto::Utf8ACp1252(ruta));
    std::string n = nuevoNombre;
    // A name without an extension keeps the old file's extension, or gets .dbf.
    if (archivos::Extension(n).empty()) n += archivos::Extension(ruta).empty() ? ".dbf" : archivos::Extension(ruta);
    std::string destino = archivos::Unir(carpeta_, n);
    if (ClaveRuta(destino) != ClaveRuta(ruta) && AlmacenVivo(archivos::BuscarSinMayusculas(destino)))
        throw ErrorBaseDatos("La tabla est\xE1 en uso: " + texto::Utf8ACp1252(destino));
    std::error_code ec;
    if (!fs::exists(ruta, ec)) throw ErrorBaseDatos("No existe la tabla " + texto::Utf8ACp1252(ruta));
    // An existing destination file is removed first, except when ClaveRuta gives both paths the
    // same key.
    if (ClaveRuta(destino) != ClaveRuta(ruta)) archivos::Borrar(destino);
    fs::rename(ruta, destino, ec);
    if (ec) throw ErrorBaseDatos("No se puede renombrar " + texto::Utf8ACp1252(ruta));
    // The registered index definitions move to the new path's key.
    auto it = RegistroIndices().find(ClaveRuta(ruta));
    if (it != RegistroIndices().end()) {
        std::vector<DefIndice> defs = it->second;
        RegistroIndices().erase(it);
        RegistroIndices()[ClaveRuta(destino)] = defs;
    }
    nombre_ = nuevoNombre;
}

// ---------------------------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------------------------

void TListaMarcadores::SelectRecord()
{
    TBookmark b = tabla_.GetBookmark();
    // Each bookmark is added once, and no current record adds nothing.
    if (!b.Vacio() && !IsSelected()) lista_.push_back(b);
}

void TListaMarcadores::UnselectRecord()
{
    TBookmark b = tabla_.GetBookmark();
    // Removes every copy of the current record's bookmark.
    lista_.erase(std::remove(lista_.begin(), lista_.end(), b), lista_.end());
}

bool TListaMarcadores::IsSelected() const { return Contiene(tabla_.GetBookmark()); }

bool TListaMarcadores::Contiene(const TBookmark &b) const
{
    return !b.Vacio() && std::find(lista_.begin(), lista_.end(), b) != lista_.end();
}

void TListaMarcadores::Sort()
{
    // The sort follows the cursor's current index, and bookmarks that compare equal keep their
    // order.
    std::stable_sort(lista_.begin(), lista_.end(),
                     [this](const TBookmark &a, const TBookmark &b) { return tabla_.CompareBookmarks(a, b) < 0; });
}

void TListaMarcadores::Depurar()
{
    // Drops bookmarks that are no longer valid or no longer in the view.
    lista_.erase(std::remove_if(lista_.begin(), lista_.end(), [this](const TBookmark &b) { return !tabla_.BookmarkValid(b); }),
                 lista_.end());
}
