#pragma once
// Dataset objects over dBASE tables: a TTabla names a folder (DatabaseName) and a file
// (TableName), opens it, and then is a cursor with its own current row, index, range, filter,
// state and controls-disabled count.
//
// All cursors open on one file share one in-memory store (AlmacenTabla); a post through one
// cursor is in the store, and on disk, at once. The store announces every row it adds, changes or
// deletes, and its emptying, to every cursor open on it: each keeps its view (the rows it shows,
// in its order, range and filter) in step and tells its links (grid models) which row entered,
// changed, moved or left. A cursor's current row stays where it was; when another cursor deletes
// it or moves it out of this cursor's view, the row is lost: Edit and Delete fail once (and the
// cursor goes to the row that took its place), Next and Prior count from the gap it left, and
// the dataset events are not raised for it. Indexes are not stored in files: they are defined in code (IndexDefs, or registered
// for a path with RegistrarIndices; CreateTable registers its own) and built in memory when first
// used. An IndexName that names no defined index but names a field gives an ascending index on
// that field. Key order is cp1252 byte order, case-sensitive, blank-padded; ties keep the
// physical record order.
//
// The store is read from the file when the first cursor opens it and let go when the last one
// closes; every post, append and delete is written into the file in place at once, and only the
// whole-table operations (create, empty) rewrite it, through a temporary file.
//
// Pending edits: moving, Refresh, Close, SetIndexName, SetFilter/SetFiltered, SetRange and
// FindKey post a modified edit or new row first, and drop an untouched one (what OnNewRecord sets
// does not count as a change); when that post is refused the move does not happen.
//
// Errors of use (a field that does not exist, a value that does not convert, writing a field
// outside edit mode, a damaged file) throw ErrorBaseDatos.
//
// Silent abort: an event handler that refuses an operation throws Abortar. The layer catches it
// and never lets it out; the operation is then undone and returns false:
//   - OnNewRecord: the new row is dropped (Insert/Append/Edit return false);
//   - OnUpdateData, BeforePost: the edit or insertion is cancelled and the cursor browses the row
//     it was on (Post returns false);
//   - BeforeDelete: nothing is deleted, a pending edit is cancelled (Delete returns false).
// Thrown from AfterPost, AfterScroll or OnDataChange it is ignored.
//
// Handlers may re-enter: post, move, empty or reload this and other tables. The layer re-checks
// its own state after every handler it calls.

#include "plataforma/campo.h"
#include "plataforma/dbf.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TTabla;
class AlmacenTabla;

// Thrown by an event handler to cancel the operation without a message.
struct Abortar {};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };

// Index definition. `campos` is one field name, several joined by ';', or, for an expression
// index, character fields joined by '+' ("TURNO+NIVEL+CURSO+GRUPO"): the key is the fields
// blank-padded to their widths and joined, and FindKey takes it as one value.
struct DefIndice {
    std::string nombre;
    std::string campos;
    bool expresion = false;
    bool descendente = false;
};

// Display settings of a field for grids and list prints (persistent fields).
struct DefPresentacion {
    std::string nombre;
    std::string etiqueta;     // empty: the field name
    int ancho = 0;            // display width in characters; 0: the field's width
    bool visible = true;
};

// Where a bookmark points: a record of one generation of the store (EmptyTable starts another).
struct TBookmark {
    std::uint64_t generacion = 0;
    int registro = -1;
    bool Vacio() const { return registro < 0; }
    bool operator==(const TBookmark &) const = default;
};

// A filter clause on one field; clauses are joined by AND. Trailing blanks are ignored.
//   - plain: the field equals `valor` (a number field compares as a number);
//   - `empieza`: the field's text begins with `valor`; `contiene`: holds it anywhere;
//   - `rango`: the field lies between `valor` and `hasta`, both included; an empty bound is open.
//     A number field compares as a number (a bound that is no number lets no row through, and
//     neither does an empty field); other fields in cp1252 byte order.
// With `sinMayusculas` texts compare by their cp1252 upper case (numbers are unaffected).
// Values are data, never parsed as an expression.
struct CondicionFiltro {
    CondicionFiltro() = default;
    CondicionFiltro(std::string campo_, std::string valor_, bool empieza_ = false)
        : campo(std::move(campo_)), valor(std::move(valor_)), empieza(empieza_)
    {
    }

    std::string campo;
    std::string valor;
    bool empieza = false;
    bool contiene = false;
    bool sinMayusculas = false;
    bool rango = false;
    std::string hasta;
};

// Registers the indexes of the table file at `ruta` (folder and name, found without regard to
// case) for every cursor that opens it later.
void RegistrarIndices(const std::string &ruta, const std::vector<DefIndice> &indices);

// What the links of a cursor (grid models and the like) hear, suppressed while its controls are
// disabled. A row is a place in this cursor's view, 0-based, in its order; the row-level pairs
// come around the change of the view, so that between "AntesDe..." and its partner the view still
// reads as before.
enum class TEventoDatos {
    CampoCambiado,         // a field of the edit or insert buffer was written
    DatosCambiados,        // the current row is read again: an edit began, was cancelled or posted
    EstadoCambiado,        // State() changed
    Desplazado,            // the cursor moved to another row; no data changed
    AntesDeInsertarFila,   // `fila` enters the view (another row added, or one changed into it)
    FilaInsertada,
    FilaCambiada,          // the row at `fila` changed and keeps its place
    AntesDeBorrarFila,     // the row at `fila` leaves the view (deleted, or changed out of it)
    FilaBorrada,
    AntesDeMoverFila,      // the row at `fila` changed and moves to `destino` (its place after)
    FilaMovida,
    VistaRehecha,          // the whole view changed: opened, closed, emptied, refreshed, another
                           // index, range or filter, or row changes while controls were disabled
    Destruida,             // the cursor is being destroyed: forget it
};

struct TAvisoDatos {
    TEventoDatos evento;
    TCampo *campo = nullptr;   // CampoCambiado: the field written
    int fila = -1;
    int destino = -1;
};

enum class TCambioAlmacen : int;

class TTabla {
public:
    TTabla();
    ~TTabla();
    TTabla(const TTabla &) = delete;
    TTabla &operator=(const TTabla &) = delete;

    // --- Naming, opening, closing ---------------------------------------------------------
    void SetDatabaseName(std::string carpeta);
    const std::string &DatabaseName() const { return carpeta_; }
    void SetTableName(std::string nombre);   // ".dbf" is added when the name has no extension
    const std::string &TableName() const { return nombre_; }
    std::string Ruta() const;                // the file, found without regard to case

    void Open();                // throws ErrorBaseDatos when the file is missing or damaged
    void Close();               // posts a pending edit first
    bool Active() const { return estado_ != dsInactive; }
    void SetActive(bool activa) { activa ? Open() : Close(); }
    TDataSetState State() const { return estado_; }
    bool Exists() const;

    // Fields listed here (when any) are the only ones the table exposes, in this order, with
    // these display settings; otherwise every field of the file is exposed.
    std::vector<DefPresentacion> CamposPersistentes;

    // --- Fields ----------------------------------------------------------------------------
    int FieldCount() const { return static_cast<int>(campos_.size()); }
    TCampo *Fields(int i) const;
    TCampo *FieldByName(std::string_view nombre) const;   // throws when missing
    TCampo *FindField(std::string_view nombre) const;     // null when missing
    // Definitions of the exposed fields, in their order: the structure of a copy of this table.
    std::vector<dbf::DefCampo> DefinicionesCampos() const;
    // The text of field `campo` in row `fila` (0-based, current order) without moving.
    std::string AsStringEnFila(int fila, int campo);
    // The bookmark of row `fila` of the view without moving (empty when out of range).
    TBookmark BookmarkEnFila(int fila);
    // While editing: the view's place of the row being edited; -1 otherwise or when that row has
    // left the view.
    int FilaEdicion() const;

    // --- Navigation (each move posts a pending edit, or drops an unmodified one) -------------
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distancia);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount();             // rows that pass the range and the filter
    bool IsEmpty() { return RecordCount() == 0; }
    int RecNo();                   // 1-based place of the current row; 0 when none or inserting
    void SetRecNo(int n);
    int RegistroFisico() const;    // record number in the file (0-based); -1 when none
    // While inserting: the 0-based place where the new row shows, before the view's row of that
    // place (rows added before it by other cursors push it down); -1 otherwise.
    int FilaInsercion() const;
    void Refresh();

    // --- Editing ----------------------------------------------------------------------------
    bool Edit();      // on an empty table it inserts instead
    bool Insert();    // a new row at the current place
    bool Append();    // a new row at the end
    bool Post();
    void Cancel();
    bool Delete();
    bool Modified() const { return modificado_; }
    // The one rule for the row in edit when the user goes off it, whatever the way out (another
    // row, another page or grid, a save, an export, a close): a change is posted, a new row
    // nothing was typed into is dropped (nothing typed, nothing stored) and an untouched edit
    // ends. Every move of the cursor applies it too. False when the post is refused.
    bool DejarLinea();
    // A new row nothing was typed into yet (what OnNewRecord sets does not count): the line the
    // user is about to type into. While he stays on it, it is kept as it is (no second new row
    // after it, no rule completes it); when he leaves it, DejarLinea drops it.
    bool LineaNuevaIntacta() const { return estado_ == dsInsert && !modificado_; }
    // A row leaves the view because the cursor let go of the row kept after its post (the row no
    // longer belongs there): true while its removal is announced.
    bool SoltandoRetenida() const { return soltando_; }
    void FlushBuffers();
    // When set, a row this cursor posts while its controls are on stays in its view, and
    // current, even when it no longer passes the range or the filters, until the cursor moves to
    // another row or the view is made again (another filter, range, index or master row,
    // Refresh, Close): a grid's user goes on with the line he typed in. Otherwise such a row
    // leaves the view at once and the cursor goes to the row that took its place.
    bool RetenerFilaPosteada = false;

    // --- Indexes, keys, ranges --------------------------------------------------------------
    std::vector<DefIndice> IndexDefs;   // this cursor's own definitions, added to the registry's
    void SetIndexName(const std::string &nombre);   // keeps the current row; "" is file order
    const std::string &IndexName() const { return indice_; }
    std::vector<DefIndice> Indices() const;          // every index defined for the file
    std::string IndiceQueEmpiezaPor(std::string_view campo) const;   // "" when none

    bool FindKey(const std::vector<std::string> &valores);
    void FindNearest(const std::vector<std::string> &valores);
    void SetKey();        // field writes now fill the search key
    bool GotoKey();
    void SetRange(const std::vector<std::string> &desde, const std::vector<std::string> &hasta);
    void CancelRange();

    // --- Master and detail ------------------------------------------------------------------
    // This table shows only the rows whose active index starts with the master's current values
    // of `camposMaestro` (joined by ';'). Null ends the link.
    void SetMasterSource(TTabla *maestro, const std::string &camposMaestro);
    TTabla *MasterSource() const { return maestro_; }
    // Moves to the first row that matches the master's current row. It happens by itself when
    // the master moves, except while the master's controls are disabled.
    void SeguirMaestro();

    // --- Filters ----------------------------------------------------------------------------
    void SetFilter(std::vector<CondicionFiltro> condiciones);
    const std::vector<CondicionFiltro> &Filter() const { return filtro_; }
    void SetFiltered(bool filtrada);
    bool Filtered() const { return filtrada_; }
    // A second set of clauses, in force whatever the filter switch says (the record filter a
    // grid's filter dialog keeps); empty lets every row through.
    void SetFiltroRegistro(std::vector<CondicionFiltro> condiciones);
    const std::vector<CondicionFiltro> &FiltroRegistro() const { return filtroRegistro_; }

    // --- Bookmarks ----------------------------------------------------------------------------
    TBookmark GetBookmark() const;
    bool GotoBookmark(const TBookmark &b);
    bool BookmarkValid(const TBookmark &b);
    void FreeBookmark(TBookmark &b) { b = TBookmark{}; }
    int CompareBookmarks(const TBookmark &a, const TBookmark &b);   // order in the current view
    // The order of two rows in the index `indice` of the file, whatever index this cursor is on.
    int CompareBookmarks(const std::string &indice, const TBookmark &a, const TBookmark &b);

    // --- Whole tables -----------------------------------------------------------------------
    std::vector<dbf::DefCampo> FieldDefs;
    void CreateTable();         // from FieldDefs and IndexDefs, replacing the file and its twins
    void EmptyTable();
    void DeleteTable();
    void RenameTable(const std::string &nuevoNombre);

    // --- Events and controls ------------------------------------------------------------------
    std::function<void(TTabla &)> OnNewRecord;
    std::function<void(TTabla &)> OnUpdateData;
    std::function<void(TTabla &)> BeforePost;
    std::function<void(TTabla &)> AfterPost;
    std::function<void(TTabla &)> BeforeDelete;
    // True when BeforeDelete asks the user a question of its own before the current row goes: a
    // control that asks before it deletes on the user's word (a grid's Ctrl+Delete, a navigator's
    // delete button) then leaves its own question out, so that one question comes.
    std::function<bool(TTabla &)> BorradoConPregunta;
    std::function<void(TTabla &)> AfterScroll;
    std::function<void(TTabla &, TCampo *)> OnDataChange;   // field null: a move or a reload

    void DisableControls() { ++deshabilitado_; }
    void EnableControls();
    bool ControlsDisabled() const { return deshabilitado_ > 0; }

    using TEnlace = std::function<void(const TAvisoDatos &)>;
    int AnadirEnlace(TEnlace enlace);
    void QuitarEnlace(int id);

private:
    friend class TCampo;
    friend class AlmacenTabla;
    std::string_view RegistroActual() const;
    const dbf::Estructura &Estructura() const;
    void CampoEscrito(TCampo *c);

    void CrearCampos();
    void ActivarIndice(const std::string &nombre);
    bool Sincronizar();
    void ExigirFilaViva();
    void Reconstruir();
    void Recolocar();
    void Situar(int pos);
    bool PasaFiltros(int registro) const;
    bool Pasa(int registro, const std::vector<CondicionFiltro> &condiciones, const std::vector<int> &campos) const;
    bool Visible(int registro) const;
    // Lets go of the row kept after its post (RetenerFilaPosteada): it leaves the view when it no
    // longer belongs there. With the view to be made again, it is only forgotten.
    void SoltarRetenida();
    // The view is to be made again (another index, range, filter or master row, Refresh): the
    // kept row goes with it.
    void RehacerVista();
    void CambioEnAlmacen(TCambioAlmacen cambio, int registro, const TTabla *autor);
    void AplicarCambio(int registro, bool queda, int viejo, int nuevo, const TTabla *autor);
    void Vaciada(const TTabla *autor);
    bool Reubicar();
    void Desengancharse();
    bool Alta(bool alFinal);
    std::string Clave(const std::vector<std::string> &valores, bool relleno) const;
    int BuscarClave(const std::string &clave, bool exacta);

    bool CheckBrowseMode();
    bool EjecutarAbortable(const std::function<void(TTabla &)> &h);
    void Avisar(TEventoDatos ev, TCampo *c = nullptr);
    void AvisarFila(TEventoDatos ev, int fila = -1, int destino = -1);
    void AvisarEnlaces(const TAvisoDatos &aviso);
    void Movido();
    void Notificar(const std::function<void(TTabla &)> &h);
    void VolverANavegar();

    std::string carpeta_, nombre_, indice_;
    std::shared_ptr<AlmacenTabla> almacen_;
    std::vector<std::unique_ptr<TCampo>> campos_;
    TDataSetState estado_ = dsInactive;
    bool modificado_ = false;
    bool bof_ = true, eof_ = true;

    // Current view: the visible record numbers in index order, rebuilt when the store changes.
    std::vector<int> vista_;
    std::uint64_t versionVista_ = 0;
    std::uint64_t generacionVista_ = 0;
    bool vistaValida_ = false;
    int pos_ = -1;                 // place in vista_; when the row is lost, the place of its gap
    int registro_ = -1;            // record number of the current row
    bool perdido_ = false;         // the current row left the view through another cursor
    int retenido_ = -1;            // record kept in the view after this cursor posted it
    bool soltando_ = false;        // the kept row's removal is being announced

    std::string buffer_;           // edit, insert or key buffer
    int registroEditado_ = -1;
    std::uint64_t generacionEditada_ = 0;
    int filaInsercion_ = -1;
    TDataSetState estadoPrevioClave_ = dsInactive;
    bool posteadoEnAlta_ = false;
    // The row in edit is being written into the store: the store's notices to the other cursors
    // may call back into this one, which then neither edits, posts nor opens a row (its buffer
    // is already in the store; posting it again would write the row twice).
    bool posteando_ = false;

    bool hayRango_ = false;
    std::string rangoDesde_, rangoHasta_;
    std::vector<CondicionFiltro> filtro_;
    std::vector<int> filtroCampos_;
    bool filtrada_ = false;
    std::vector<CondicionFiltro> filtroRegistro_;
    std::vector<int> filtroRegistroCampos_;

    TTabla *maestro_ = nullptr;
    std::string camposMaestro_;
    std::vector<TTabla *> detalles_;

    int deshabilitado_ = 0;
    bool pendienteAviso_ = false;
    bool pendienteVista_ = false;  // row-level notices were held back while controls were disabled
    std::map<int, TEnlace> enlaces_;
    int siguienteEnlace_ = 1;
};

// A grid's selection: bookmarks of one table.
class TListaMarcadores {
public:
    explicit TListaMarcadores(TTabla &t) : tabla_(t) {}
    void SelectRecord();                 // the current row
    void UnselectRecord();
    bool IsSelected() const;
    bool Contiene(const TBookmark &b) const;
    void Sort();                         // into the table's current order
    // Drops the bookmarks that no longer name a row the table shows (deleted, filtered out, or
    // of an earlier load of the file).
    void Depurar();
    void Clear() { lista_.clear(); }
    int Count() const { return static_cast<int>(lista_.size()); }
    const TBookmark &Item(int i) const { return lista_[static_cast<size_t>(i)]; }

private:
    TTabla &tabla_;
    std::vector<TBookmark> lista_;
};
