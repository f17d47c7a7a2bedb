// The cross table's matrix and the line operations behind its editing.

#include "datos/cruce.h"

#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <algorithm>
#include <cstring>

namespace {

// Items returns this for an unknown kind, so callers always receive a valid reference.
const std::vector<int> ListaVacia;

// Copies a text into a fixed-width field, cut to fit, the rest of the field zero.
void PonerTexto(char *campo, std::size_t ancho, const std::string &t)
{
    // The whole field is zeroed, then at most ancho - 1 bytes are copied, so the last byte stays
    // zero. Example: ancho 6 and "ABCDEFG" store "ABCDE".
    std::memset(campo, 0, ancho);
    std::memcpy(campo, t.data(), std::min(t.size(), ancho - 1));
}

// The width of the subject field. Every abbreviation copy, read and comparison in this file uses
// it.
constexpr std::size_t AnchoAbrev = sizeof(TLineaAsig::ASIG);

// A null pointer gives an empty text. Otherwise at most AnchoAbrev bytes are read, so an
// unterminated field is still cut.
std::string TextoCampo(const char *campo) { return campo ? std::string(campo, strnlen(campo, AnchoAbrev)) : std::string(); }

// Gives null for an unknown kind or an index outside its array, and TextoCampo turns null into an
// empty text.
const char *AbrevDe(char tipo, int id)
{
    switch (tipo) {
    case TipoProfPGA: return id >= 0 && id < MaxProfes ? Profes[id].ABREV : nullptr;
    case TipoGrupPGA: return id >= 0 && id < MaxGrupos ? Grupos[id].ABREV : nullptr;
    case TipoAsigPGA: return id >= 0 && id < MaxNomAsig ? NomAsigs[id].ABREV : nullptr;
    default: return nullptr;
    }
}

// The line's engine index of a kind.
int IndiceDeTipo(const TLineaAsig &l, char tipo)
{
    // Any kind other than teacher or group reads the subject index.
    switch (tipo) {
    case TipoProfPGA: return l.IdProfe;
    case TipoGrupPGA: return l.IdGrupo;
    default: return l.IdNomAsig;
    }
}

bool TipoValido(char tipo) { return tipo == TipoProfPGA || tipo == TipoGrupPGA || tipo == TipoAsigPGA; }

// For each ID of a kind's array, its position in the list; -1 when not listed.
std::vector<int> Posiciones(const std::vector<int> &items, int capacidad)
{
    // When an ID is listed twice, its first position wins, and IDs outside the capacity are
    // ignored. Example: items {4, 2, 4} with capacity 6 give pos[4] = 0 and pos[2] = 1.
    std::vector<int> pos(capacidad, -1);
    for (int p = 0; p < static_cast<int>(items.size()); ++p)
        if (items[p] >= 0 && items[p] < capacidad && pos[items[p]] < 0) pos[items[p]] = p;
    return pos;
}

// Any kind that is neither subject nor teacher gets the group capacity.
int Capacidad(char tipo) { return tipo == TipoAsigPGA ? MaxNomAsig : tipo == TipoProfPGA ? MaxProfes : MaxGrupos; }

bool CampoIgual(const char *campo, const std::string &abrev)
{
    // The comparison covers at most AnchoAbrev characters, matching what TextoCampo reads.
    return std::strncmp(campo, abrev.c_str(), AnchoAbrev) == 0;
}

// Values at INDETERMINADO or above show as an empty text.
std::string TextoNumero(int v) { return v < INDETERMINADO ? std::to_string(v) : std::string(); }

} // namespace

std::vector<int> IdsDeTabla(TTabla &t, int capacidad)
{
    std::vector<int> ids;
    if (!t.Active()) return ids;
    TCampo *id = t.FieldByName(campo::ID);
    // The current row is saved so that the walk below can return to it. The table goes back to it
    // only when the bookmark is non-empty and still valid, and the bookmark is freed in either
    // case.
    TBookmark marca = t.GetBookmark();
    {
        GuardaControles controles(&t);
        for (t.First(); !t.Eof(); t.Next()) {
            const int v = id->AsInteger();
            if (v >= 0 && v < capacidad) ids.push_back(v);
        }
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
    return ids;
}

char *CampoDeTipo(TLineaAsig &l, char tipo)
{
    switch (tipo) {
    case TipoProfPGA: return l.PROF;
    case TipoGrupPGA: return l.GRUP;
    case TipoAsigPGA: return l.ASIG;
    default: return nullptr;
    }
}

// The const overload reuses the non-const one and hands back a const pointer, so callers through
// this overload cannot write the field.
const char *CampoDeTipo(const TLineaAsig &l, char tipo) { return CampoDeTipo(const_cast<TLineaAsig &>(l), tipo); }

// --- The matrix ------------------------------------------------------------------------------

const std::vector<int> &CuadroPGA::Items(char tipo) const
{
    switch (tipo) {
    case TipoProfPGA: return ItemsProfPGA;
    case TipoGrupPGA: return ItemsGrupPGA;
    case TipoAsigPGA: return ItemsAsigPGA;
    default: return ListaVacia;
    }
}

char CuadroPGA::TercerTipo() const
{
    // Gives the first kind used for neither rows nor columns. Example: teacher rows and group
    // columns show subjects in the cells.
    for (char t : {TipoProfPGA, TipoGrupPGA, TipoAsigPGA})
        if (t != TipoFilasPGA && t != TipoColumnasPGA) return t;
    return TipoAsigPGA;
}

int CuadroPGA::Entidad(char tipo, int pos) const
{
    const std::vector<int> &v = Items(tipo);
    // A position outside the list gives NINGUNO.
    return pos >= 0 && pos < static_cast<int>(v.size()) ? v[pos] : NINGUNO;
}

std::string CuadroPGA::AbrevEntidad(char tipo, int pos) const
{
    return TextoCampo(AbrevDe(tipo, Entidad(tipo, pos)));
}

void CuadroPGA::LlenarPGA()
{
    filas_ = NumFilas();
    columnas_ = NumColumnas();
    // Every cell starts empty. If either kind is invalid, the grid stays all NINGUNO.
    celdas_.assign(static_cast<std::size_t>(filas_) * columnas_, NINGUNO);
    if (!TipoValido(TipoFilasPGA) || !TipoValido(TipoColumnasPGA)) return;
    const std::vector<int> posFila = Posiciones(Items(TipoFilasPGA), Capacidad(TipoFilasPGA));
    const std::vector<int> posCol = Posiciones(Items(TipoColumnasPGA), Capacidad(TipoColumnasPGA));
    // Each line goes to the cell at its row entity's position plus 1 and its column entity's
    // position plus 1. When several lines share a pair, the highest slot overwrites the others.
    // Lines whose entities are not listed are skipped.
    for (int i = 0; i < NumLineasAsig && i < MaxLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        const int f = IndiceDeTipo(l, TipoFilasPGA), c = IndiceDeTipo(l, TipoColumnasPGA);
        if (f < 0 || f >= static_cast<int>(posFila.size()) || c < 0 || c >= static_cast<int>(posCol.size())) continue;
        if (posFila[f] < 0 || posCol[c] < 0) continue;
        PonerCeldaPGA(i, posFila[f] + 1, posCol[c] + 1);
    }
}

int CuadroPGA::SesionDeCeldaPGA(int fila, int col) const
{
    if (!TipoValido(TipoColumnasPGA)) return NINGUNO;
    if (fila < 1 || fila > filas_ || col < 1 || col > columnas_) return NINGUNO;
    // Cells are stored row by row and the coordinates are 1-based. Example: row 2, column 3 with
    // 10 columns reads index (2-1)×10 + (3-1) = 12.
    return celdas_[static_cast<std::size_t>(fila - 1) * columnas_ + (col - 1)];
}

void CuadroPGA::PonerCeldaPGA(int linea, int fila, int col)
{
    if (!TipoValido(TipoColumnasPGA)) return;
    if (fila < 1 || fila > filas_ || col < 1 || col > columnas_) return;
    celdas_[static_cast<std::size_t>(fila - 1) * columnas_ + (col - 1)] = linea;
}

std::string CuadroPGA::TextoCelda(int fila, int col) const
{
    const int s = SesionDeCeldaPGA(fila, col);
    if (s < 0 || s >= MaxLineasAsig) return {};
    // The cell shows the abbreviation of the third kind from the line stored there.
    return TextoCampo(CampoDeTipo(LineasAsig[s], TercerTipo()));
}

int CuadroPGA::LineasDelPar(int fila, int col) const
{
    const std::string f = AbrevFila(fila), c = AbrevColumna(col);
    int n = 0;
    for (int i = 0; i < NumLineasAsig && i < MaxLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.ID == NINGUNO) continue;
        // Lines are counted by comparing abbreviations, not by reading cells. This also counts
        // lines hidden behind another line of the same pair in the grid.
        if (CampoIgual(CampoDeTipo(l, TipoFilasPGA), f) && CampoIgual(CampoDeTipo(l, TipoColumnasPGA), c)) ++n;
    }
    return n;
}

int CuadroPGA::OtraLinea(int fila, int col) const
{
    const int n = NumLineasAsig;
    if (n <= 0 || !TipoValido(TipoFilasPGA) || !TipoValido(TipoColumnasPGA)) return NINGUNO;
    const int s = SesionDeCeldaPGA(fila, col);
    std::string refFila, refCol;
    // The reference pair comes from the cell's own line when there is one, otherwise from the row
    // and column headers.
    if (s != NINGUNO) {
        refFila = TextoCampo(CampoDeTipo(LineasAsig[s], TipoFilasPGA));
        refCol = TextoCampo(CampoDeTipo(LineasAsig[s], TipoColumnasPGA));
    } else {
        refFila = AbrevFila(fila);
        refCol = AbrevColumna(col);
    }
    // The search starts after the cell's slot and wraps round, so repeated calls step through
    // every line of the pair in turn.
    for (int i = s + 1; i <= s + n; ++i) {
        const int d = i % n;
        if (d == s) continue;
        const TLineaAsig &l = LineasAsig[d];
        if (l.ID == NINGUNO) continue;
        if (CampoIgual(CampoDeTipo(l, TipoFilasPGA), refFila) && CampoIgual(CampoDeTipo(l, TipoColumnasPGA), refCol))
            return d;
    }
    return NINGUNO;
}

// --- Lines -----------------------------------------------------------------------------------

int HuecoLineaLibre()
{
    // Returns the lowest free slot, or -1 when every slot is used.
    for (int i = 0; i < MaxLineasAsig; ++i)
        if (LineasAsig[i].ID == NINGUNO) return i;
    return -1;
}

void LiberarLineaPGA(int linea)
{
    // An out-of-range slot is ignored.
    if (linea >= 0 && linea < MaxLineasAsig) VaciarLineaAsig(LineasAsig[linea]);
}

int NuevaLineaEnCelda(CuadroPGA &cuadro, const TLineaAsig &modelo, int fila, int col)
{
    const int i = HuecoLineaLibre();
    if (i < 0) return -1;
    // NumLineasAsig grows to cover the new slot. Example: slot 7 with NumLineasAsig 5 makes it 8.
    // When no slot is free, the function returns -1 and changes nothing.
    if (i >= NumLineasAsig) NumLineasAsig = i + 1;
    TLineaAsig &l = LineasAsig[i];
    l = modelo;
    l.ID = i;
    if (char *c = CampoDeTipo(l, cuadro.TipoColumnasPGA)) PonerTexto(c, AnchoAbrev, cuadro.AbrevColumna(col));
    if (char *f = CampoDeTipo(l, cuadro.TipoFilasPGA)) PonerTexto(f, AnchoAbrev, cuadro.AbrevFila(fila));
    // The indexes are resolved after the row and column abbreviations have been written, so they
    // follow the cell and not the model.
    ResolverIndicesLinea(l);
    cuadro.PonerCeldaPGA(i, fila, col);
    return i;
}

ColoresCeldaPGA AtributosCeldaPGA(const CuadroPGA &cuadro, int fila, int col, int filaActual, int colActual,
                                  int ventana)
{
    ColoresCeldaPGA r{ventana, NegroPGA};
    const int l = cuadro.SesionDeCeldaPGA(fila, col);
    if (l >= 0 && l < MaxLineasAsig) {
        const TLineaAsig &linea = LineasAsig[l];
        const int a = cuadro.SesionDeCeldaPGA(filaActual, colActual);
        const bool conexion = linea.NCON >= 1 && linea.NCON <= 999;
        // The line in the current cell, and every line of its normal connection, get the
        // NegroPGA/BlancoPGA pair. Otherwise a connected line takes its block's colours, and any
        // other line takes its subject's colours. An empty cell keeps the window colour.
        if (a >= 0 && a < MaxLineasAsig && (a == l || (conexion && linea.NCON == LineasAsig[a].NCON))) {
            r = {NegroPGA, BlancoPGA};
        } else if (conexion && BloquesConex) {
            r = {BloquesConex[linea.NCON].COLORFONDO, BloquesConex[linea.NCON].COLORFUENT};
        } else {
            const int n = BuscarNomAsig(linea.ASIG, -1);
            if (n >= 0 && n < MaxNomAsig) r = {NomAsigs[n].COLORFONDO, NomAsigs[n].COLORFUENT};
        }
    }
    // On the current cell only: more than one line for the pair, or a line that exists while the
    // cell is empty, switches the colours to GrisPGA/AmarilloPGA, overriding the colours chosen
    // above.
    if (fila == filaActual && col == colActual) {
        const int n = cuadro.LineasDelPar(fila, col);
        if (n > 1 || (n == 1 && l == NINGUNO)) r = {GrisPGA, AmarilloPGA};
    }
    return r;
}

// --- The detail panel --------------------------------------------------------------------------

DetalleLineaPGA DetalleDeLinea(const TLineaAsig &l)
{
    // Numbers at INDETERMINADO or above, and zero characters, become empty texts.
    DetalleLineaPGA d;
    d.aula = Texto(l.AULA);
    d.activ = Texto(l.ACTIV);
    d.nalum = std::to_string(l.NALUM);
    d.nhoras = Texto(l.NHORAS);
    d.sesi = Texto(l.SESI);
    d.edificio = l.EDIFICIO ? std::string(1, l.EDIFICIO) : std::string();
    d.tipo = l.TIPO ? std::string(1, l.TIPO) : std::string();
    d.ncon = TextoNumero(l.NCON);
    d.nconflex = TextoNumero(l.NCONFLEX);
    d.nivelcon = TextoNumero(l.NIVELCON);
    d.sesicon = Texto(l.SESICON);
    return d;
}

void EscribirDetalle(TLineaAsig &l, const DetalleLineaPGA &d)
{
    const auto numeroONinguno = [](const std::string &t) {
        const int v = ValorTexto(t);
        // Values below 1, or at INDETERMINADO or above, are stored as NINGUNO. Example: "0" gives
        // NINGUNO.
        return static_cast<short>(v < 1 || v >= INDETERMINADO ? NINGUNO : v);
    };
    PonerTexto(l.AULA, sizeof l.AULA, d.aula);
    PonerTexto(l.ACTIV, sizeof l.ACTIV, d.activ);
    // The pupil count is stored as parsed, with no range check.
    l.NALUM = static_cast<short>(ValorTexto(d.nalum));
    PonerTexto(l.NHORAS, sizeof l.NHORAS, d.nhoras);
    PonerTexto(l.SESI, sizeof l.SESI, d.sesi);
    l.TIPO = d.tipo.empty() ? '\0' : d.tipo[0];
    l.EDIFICIO = d.edificio.empty() ? '\0' : d.edificio[0];
    l.NCON = numeroONinguno(d.ncon);
    l.NCONFLEX = numeroONinguno(d.nconflex);
    l.NIVELCON = numeroONinguno(d.nivelcon);
    PonerTexto(l.SESICON, sizeof l.SESICON, d.sesicon);
    // The indexes are resolved again after the fields change. The subject, group and teacher texts
    // are left as they were.
    ResolverIndicesLinea(l);
}
