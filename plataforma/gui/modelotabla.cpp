/*
 * Shows a TTabla as a Qt table model. There is one column per field, followed by the lookup
 * columns set by SetColumnasBusqueda. There is one row per record, plus the new row at
 * FilaInsercion while the cursor is inserting. filas_, columnas_ and nueva_ cache these counts,
 * and FilaModelo and FilaDeVista translate between the table's record rows and the model's rows
 * across the new row. The table's notices reach Oir through the link made in the constructor, and
 * Oir turns them into Qt's row signals, resets and refreshes. Edits go from setData through
 * Escribir, which first moves the table's cursor with IrAFila.
 */
#include "plataforma/gui/modelotabla.h"

#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"

#include <algorithm>

namespace {

// Trims trailing spaces only, so a stored "S  " compares equal to "S".
std::string_view SinBlancosFinales(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

} // namespace

ModeloTabla::ModeloTabla(TTabla *tabla, QObject *padre) : QAbstractTableModel(padre), tabla_(tabla)
{
    // With no table, no link is made and the counts keep their initial values.
    if (!tabla_) return;
    Recontar();
    actual_ = FilaActual();
    // The callback holds this; the destructor removes the link, unless Destruida has already
    // cleared tabla_.
    enlace_ = tabla_->AnadirEnlace([this](const TAvisoDatos &a) { Oir(a); });
}

ModeloTabla::~ModeloTabla()
{
    if (tabla_) tabla_->QuitarEnlace(enlace_);
}

// Emits nothing, so callers wrap it in a model reset. Example: 10 records, 3 fields, 1 lookup,
// inserting at 4 gives 4 columns, 11 rows and nueva_ 4.
void ModeloTabla::Recontar()
{
    const bool activa = tabla_ && tabla_->Active();
    columnas_ = activa ? tabla_->FieldCount() + static_cast<int>(busquedas_.size()) : 0;
    nueva_ = activa && tabla_->State() == dsInsert ? tabla_->FilaInsercion() : -1;
    filas_ = activa ? tabla_->RecordCount() + (nueva_ >= 0 ? 1 : 0) : 0;
}

int ModeloTabla::rowCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : filas_; }

int ModeloTabla::columnCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : columnas_; }

// Table row to model row: with nueva_ 4, table row 4 is model row 5, and rows 0 to 3 stay the
// same.
int ModeloTabla::FilaModelo(int filaVista) const
{
    return nueva_ >= 0 && filaVista >= nueva_ ? filaVista + 1 : filaVista;
}

int ModeloTabla::FilaDeVista(int fila) const
{
    // The new row has no record in the table, so it maps to -1, as does any row out of range. With
    // nueva_ 4, model row 5 maps back to table row 4.
    if (fila < 0 || fila >= filas_ || fila == nueva_) return -1;
    return nueva_ >= 0 && fila > nueva_ ? fila - 1 : fila;
}

std::string ModeloTabla::Texto(int fila, int columna) const
{
    if (!tabla_ || !tabla_->Active() || columna >= tabla_->FieldCount()) return {};
    // The new row's values exist only in the field buffer while the insert lasts.
    if (fila == nueva_) return tabla_->State() == dsInsert ? tabla_->Fields(columna)->AsString() : std::string();
    const int vista = FilaDeVista(fila);
    // The row being edited shows what is typed, not yet what is stored.
    if (vista >= 0 && vista == tabla_->FilaEdicion()) return tabla_->Fields(columna)->AsString();
    return tabla_->AsStringEnFila(vista, columna);
}

QVariant ModeloTabla::data(const QModelIndex &indice, int rol) const
{
    if (!tabla_ || !indice.isValid() || indice.row() >= filas_ || indice.column() >= columnas_ || !tabla_->Active())
        return {};
    // A lookup column shows only text. Its key is this row's value of campoClave, and buscar turns
    // that key into the text shown.
    if (const ColumnaBusqueda *b = Busqueda(indice.column())) {
        if (rol == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        if (rol != Qt::DisplayRole || !b->buscar) return {};
        const TCampo *clave = tabla_->FindField(b->campoClave);
        return clave ? DeCp1252(b->buscar(Texto(indice.row(), clave->Index()))) : QVariant();
    }
    if (indice.column() >= tabla_->FieldCount()) return {};
    // A checkbox column has no display text. It is checked when the value equals the column's
    // marcado text, ignoring case and trailing spaces: with marcado "S", a stored "s " is Checked.
    if (EsCasilla(indice.column())) {
        if (rol != Qt::CheckStateRole) return rol == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QVariant();
        const Casilla &c = casillas_.at(NombreColumna(indice.column()));
        const bool marcado = texto::CompararSinMayusculas(SinBlancosFinales(Texto(indice.row(), indice.column())),
                                                          SinBlancosFinales(c.marcado)) == 0;
        return marcado ? Qt::Checked : Qt::Unchecked;
    }
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return DeCp1252(Texto(indice.row(), indice.column()));
    case Qt::TextAlignmentRole:
        return tabla_->Fields(indice.column())->DataType() == ftFloat
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString ModeloTabla::Indicador(TDataSetState estado)
{
    switch (estado) {
    case dsEdit: return QStringLiteral("I");
    case dsInsert: return QStringLiteral("*");
    default: return QString(QChar(0x25B6));   // a small right-pointing triangle
    }
}

QVariant ModeloTabla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // AtributosTitulo starts from fuenteTitulo, fondoTitulo and centring and may change any of
    // them. A background equal to the default is not returned, so the header's own style paints
    // it.
    if (orientacion == Qt::Horizontal && AtributosTitulo && tabla_ && tabla_->Active() && seccion >= 0 &&
        seccion < columnas_ && (rol == Qt::FontRole || rol == Qt::BackgroundRole || rol == Qt::TextAlignmentRole)) {
        QFont fuente = fuenteTitulo;
        QColor fondo = fondoTitulo;
        Qt::Alignment alineacion = Qt::AlignCenter;
        AtributosTitulo(seccion, fuente, fondo, alineacion);
        if (rol == Qt::FontRole) return fuente;
        if (rol == Qt::BackgroundRole) return fondo.isValid() && fondo != fondoTitulo ? QVariant(fondo) : QVariant();
        return QVariant(alineacion);
    }
    if (orientacion == Qt::Horizontal && rol == Qt::ForegroundRole && ColorTitulo && tabla_ && tabla_->Active() &&
        seccion >= 0 && seccion < columnas_) {
        QColor texto;
        ColorTitulo(seccion, texto);
        return texto.isValid() ? QVariant(texto) : QVariant();
    }
    if (rol != Qt::DisplayRole || !tabla_ || !tabla_->Active()) return QAbstractTableModel::headerData(seccion, orientacion, rol);
    // Only the current row's header shows the state mark from Indicador.
    if (orientacion == Qt::Vertical)
        return seccion == FilaActual() ? Indicador(tabla_->State()) : QString();
    if (seccion < 0 || seccion >= columnas_) return {};
    const ColumnaBusqueda *b = Busqueda(seccion);
    if (!b && seccion >= tabla_->FieldCount()) return {};
    // A '~' in a label breaks the title's line.
    const auto propio = b ? titulos_.end() : titulos_.find(NombreColumna(seccion));
    QString t = DeCp1252(b ? b->etiqueta : propio != titulos_.end() ? propio->second : tabla_->Fields(seccion)->DisplayLabel);
    t.replace(QChar(u'~'), QChar(u'\n'));
    return t;
}

void ModeloTabla::SetCampoSoloLectura(const std::string &campo, bool soloLectura)
{
    // Names are kept upper case so that matching ignores case, and a name already present is not
    // added again.
    const std::string c = texto::MayusculasCp1252(campo);
    auto it = std::find(camposSoloLectura_.begin(), camposSoloLectura_.end(), c);
    if (soloLectura && it == camposSoloLectura_.end()) camposSoloLectura_.push_back(c);
    if (!soloLectura && it != camposSoloLectura_.end()) camposSoloLectura_.erase(it);
}

bool ModeloTabla::CampoSoloLectura(int columna) const
{
    // soloLectura_ locks every column. A column with no field name, such as a lookup column, is
    // always read-only.
    if (soloLectura_) return true;
    const std::string c = NombreColumna(columna);
    return c.empty() || std::find(camposSoloLectura_.begin(), camposSoloLectura_.end(), c) != camposSoloLectura_.end();
}

void ModeloTabla::SetColumnasBusqueda(std::vector<ColumnaBusqueda> columnas)
{
    // A change in the number of columns needs a reset, because columnCount changes. An equal
    // number only needs the refresh signals.
    if (columnas.size() == busquedas_.size()) {
        // The same columns with other titles or functions: no reset, the view keeps its place.
        busquedas_ = std::move(columnas);
        if (columnas_ > 0 && !busquedas_.empty()) {
            // Lookup columns are the last ones: with 5 columns and 2 lookups, they are 3 and 4.
            const int primera = columnas_ - static_cast<int>(busquedas_.size());
            emit headerDataChanged(Qt::Horizontal, primera, columnas_ - 1);
            if (filas_ > 0) emit dataChanged(index(0, primera), index(filas_ - 1, columnas_ - 1));
        }
        return;
    }
    beginResetModel();
    busquedas_ = std::move(columnas);
    Recontar();
    endResetModel();
}

const ModeloTabla::ColumnaBusqueda *ModeloTabla::Busqueda(int columna) const
{
    // Field columns are never lookups. Lookup k sits at column FieldCount()+k.
    if (!tabla_ || !tabla_->Active() || columna < tabla_->FieldCount()) return nullptr;
    const auto k = static_cast<size_t>(columna - tabla_->FieldCount());
    return k < busquedas_.size() ? &busquedas_[k] : nullptr;
}

std::string ModeloTabla::NombreDeColumna(int columna) const
{
    if (const ColumnaBusqueda *b = Busqueda(columna)) return b->nombre;
    if (!tabla_ || !tabla_->Active() || columna < 0 || columna >= tabla_->FieldCount()) return {};
    return tabla_->Fields(columna)->FieldName();
}

std::string ModeloTabla::ValorBuscado(TTabla &lista, const std::string &campoClave, const std::string &clave,
                                      const std::string &campoResultado)
{
    if (!lista.Active()) return {};
    const TCampo *c = lista.FindField(campoClave);
    const TCampo *r = lista.FindField(campoResultado);
    if (!c || !r) return {};
    // An empty key never matches. Otherwise this returns the first row whose key, without trailing
    // spaces, equals the key exactly, case included.
    const std::string_view buscada = SinBlancosFinales(clave);
    if (buscada.empty()) return {};
    const int filas = lista.RecordCount();
    for (int f = 0; f < filas; ++f)
        if (SinBlancosFinales(lista.AsStringEnFila(f, c->Index())) == buscada) return lista.AsStringEnFila(f, r->Index());
    return {};
}

// The column's field name in upper case; empty when there is no such column.
std::string ModeloTabla::NombreColumna(int columna) const
{
    if (!tabla_ || !tabla_->Active() || columna < 0 || columna >= tabla_->FieldCount()) return {};
    return texto::MayusculasCp1252(tabla_->Fields(columna)->FieldName());
}

void ModeloTabla::SetMascara(const std::string &campo, const std::string &mascara)
{
    const std::string c = texto::MayusculasCp1252(campo);
    // An empty mask removes the field's mask.
    if (mascara.empty()) mascaras_.erase(c);
    else mascaras_.insert_or_assign(c, MascaraEntrada(mascara));
}

const MascaraEntrada *ModeloTabla::Mascara(int columna) const
{
    const auto it = mascaras_.find(NombreColumna(columna));
    return it == mascaras_.end() ? nullptr : &it->second;
}

void ModeloTabla::SetTitulo(const std::string &campo, const std::string &titulo)
{
    const std::string c = texto::MayusculasCp1252(campo);
    // An empty title brings back the field's DisplayLabel. Every horizontal header is refreshed,
    // because the model does not keep which column the name belongs to.
    if (titulo.empty()) titulos_.erase(c);
    else titulos_[c] = titulo;
    if (columnas_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
}

void ModeloTabla::SetCasilla(const std::string &campo, const std::string &marcado, const std::string &desmarcado)
{
    // Replaces any pair already set for the field and emits no signal, so cells already shown are
    // only repainted when a view asks again.
    casillas_.insert_or_assign(texto::MayusculasCp1252(campo), Casilla{marcado, desmarcado});
}

bool ModeloTabla::EsCasilla(int columna) const
{
    return !casillas_.empty() && casillas_.count(NombreColumna(columna)) > 0;
}

Qt::ItemFlags ModeloTabla::flags(const QModelIndex &indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Read-only cells can still be selected. Checkbox columns are checked and unchecked, never
    // edited as text.
    if (CampoSoloLectura(indice.column())) return f;
    return f | (EsCasilla(indice.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool ModeloTabla::setData(const QModelIndex &indice, const QVariant &valor, int rol)
{
    if (!indice.isValid() || indice.row() >= filas_ || CampoSoloLectura(indice.column())) return false;
    if (EsCasilla(indice.column())) {
        if (rol != Qt::CheckStateRole) return false;
        const Casilla &c = casillas_.at(NombreColumna(indice.column()));
        // The click writes the column's marcado or desmarcado text.
        return Escribir(indice, valor.toInt() == Qt::Checked ? c.marcado : c.desmarcado);
    }
    if (rol != Qt::EditRole) return false;
    std::string nuevo = ACp1252(valor.toString());
    if (const MascaraEntrada *m = Mascara(indice.column());
        m && m->Validar(nuevo) != MascaraEntrada::Estado::Aceptable) {
        // A value its mask does not accept is shown to the user and counted in rechazos_, and the
        // field keeps its value.
        MostrarMensaje("'" + nuevo + "' no es un valor v\xE1lido para " + tabla_->Fields(indice.column())->FieldName());
        ++rechazos_;
        return false;
    }
    const bool escrito = Escribir(indice, std::move(nuevo));
    if (!escrito) ++rechazos_;
    return escrito;
}

// Puts the row in edit (or keeps its insertion) and writes the field; a table error is shown.
bool ModeloTabla::Escribir(const QModelIndex &indice, std::string nuevo)
{
    try {
        // Moving to the row may post the row that was being edited, and that post can be refused.
        if (!IrAFila(indice.row())) return false;
        if (!EditarParaEscribir(entrada_, *tabla_)) return false;
        TCampo *campo = tabla_->Fields(indice.column());
        // An unchanged value is reported as written but is not written, so no change notice
        // follows.
        if (campo->AsString() == nuevo) return true;
        EscribirValor(entrada_, *tabla_, *campo, nuevo);
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
        return false;
    }
    return true;
}

int ModeloTabla::FilaActual() const
{
    if (!tabla_ || !tabla_->Active()) return -1;
    // While inserting, the new row is current. RecNo counts from 1: RecNo 5 with no new row is
    // model row 4.
    if (nueva_ >= 0) return nueva_;
    const int n = tabla_->RecNo();
    return n > 0 ? FilaModelo(n - 1) : -1;
}

bool ModeloTabla::IrAFila(int fila)
{
    if (!tabla_ || !tabla_->Active() || fila < 0 || fila >= filas_) return false;
    // The current row needs no move, and so it cannot trigger a post.
    if (fila == FilaActual()) return true;
    const TBookmark b = tabla_->BookmarkEnFila(FilaDeVista(fila));
    // MoverCursor may refuse the move. An empty bookmark counts as not moved.
    const bool movido = !b.Vacio() && MoverCursor(entrada_, *tabla_, [&] { return tabla_->GotoBookmark(b); });
    // When the cursor stayed (a post refused), the view is told where it still is.
    AvisarActual(!movido);
    return movido;
}

void ModeloTabla::AvisarActual(bool siempre)
{
    // siempre emits the signals even when the row has not changed, so a view that moved its
    // selection is sent back.
    const int f = FilaActual();
    if (!siempre && f == actual_) return;
    const int antes = actual_;
    actual_ = f;
    // The row indicator moves with the current row.
    for (int h : {antes, f})
        if (h >= 0 && h < filas_) emit headerDataChanged(Qt::Vertical, h, h);
    emit FilaActualCambiada(f);
}

void ModeloTabla::FilaEntera(int fila)
{
    if (fila < 0 || fila >= filas_ || columnas_ == 0) return;
    emit dataChanged(index(fila, 0), index(fila, columnas_ - 1));
}

// The new row of an insertion comes and goes with the cursor's state.
void ModeloTabla::SeguirEstado()
{
    // A view answering the removal or insertion below may change the cursor's state (a cell
    // rule puts the row it lands on into edit): that call only asks for another round, so the
    // new row is never removed or added twice.
    if (siguiendoEstado_) {
        // The outer loop runs again; the nested call changes no rows itself.
        estadoPendiente_ = true;
        return;
    }
    siguiendoEstado_ = true;
    do {
        estadoPendiente_ = false;
        const int deseada = tabla_ && tabla_->Active() && tabla_->State() == dsInsert ? tabla_->FilaInsercion() : -1;
        // continue in a do-while goes straight to the condition, which ends the loop unless a
        // nested call asked for another round.
        if (deseada == nueva_) continue;
        if (nueva_ >= 0) {
            beginRemoveRows(QModelIndex(), nueva_, nueva_);
            nueva_ = -1;
            --filas_;
            endRemoveRows();
        }
        // deseada may equal filas_, which adds the new row after the last one.
        if (deseada >= 0 && deseada <= filas_) {
            beginInsertRows(QModelIndex(), deseada, deseada);
            nueva_ = deseada;
            ++filas_;
            endInsertRows();
        }
    } while (estadoPendiente_);
    siguiendoEstado_ = false;
}

void ModeloTabla::Oir(const TAvisoDatos &a)
{
    switch (a.evento) {
    case TEventoDatos::CampoCambiado:
        // Only the current row changes through its fields. Lookup columns whose key is this field,
        // compared ignoring case, are refreshed with it.
        if (const int f = FilaActual(); f >= 0 && a.campo && a.campo->Index() < columnas_) {
            const QModelIndex i = index(f, a.campo->Index());
            emit dataChanged(i, i);
            // A looked-up column follows its key.
            for (size_t k = 0; k < busquedas_.size(); ++k)
                if (texto::CompararSinMayusculas(busquedas_[k].campoClave, a.campo->FieldName()) == 0) {
                    const QModelIndex j = index(f, tabla_->FieldCount() + static_cast<int>(k));
                    emit dataChanged(j, j);
                }
        }
        break;
    case TEventoDatos::DatosCambiados:
        SeguirEstado();
        FilaEntera(FilaActual());
        AvisarActual(false);
        break;
    case TEventoDatos::EstadoCambiado:
        SeguirEstado();
        emit EstadoCambiado();
        if (const int f = FilaActual(); f >= 0 && f < filas_) emit headerDataChanged(Qt::Vertical, f, f);
        AvisarActual(false);
        break;
    case TEventoDatos::Desplazado:
        AvisarActual(false);
        break;
    // Example with nueva_ 4: a table row added at 4 becomes model row 4 and pushes the new row to
    // 5; one added at 6 becomes model row 7.
    case TEventoDatos::AntesDeInsertarFila: {
        // A row added where the new row stands goes above it.
        const int f = nueva_ >= 0 && a.fila > nueva_ ? a.fila + 1 : a.fila;
        // The table must follow with FilaInsertada for the same row, which ends this insertion.
        beginInsertRows(QModelIndex(), f, f);
        break;
    }
    case TEventoDatos::FilaInsertada:
        // A row added at or above the new row pushes the new row down; below it, the new row stays
        // where it is.
        if (nueva_ >= 0 && a.fila <= nueva_) ++nueva_;
        ++filas_;
        endInsertRows();
        break;
    case TEventoDatos::AntesDeBorrarFila: {
        // The new row is never the row removed. A row at or past it is one lower in the model.
        const int f = FilaModelo(a.fila);
        beginRemoveRows(QModelIndex(), f, f);
        break;
    }
    case TEventoDatos::FilaBorrada:
        if (nueva_ >= 0 && a.fila < nueva_) --nueva_;
        --filas_;
        // Ends the removal begun at AntesDeBorrarFila.
        endRemoveRows();
        if (tabla_->SoltandoRetenida()) emit RetenidaSoltada();
        break;
    case TEventoDatos::FilaCambiada:
        FilaEntera(FilaModelo(a.fila));
        break;
    case TEventoDatos::AntesDeMoverFila:
        if (nueva_ >= 0) {
            // Beside a new row the move is shown as a reset: rare, and simpler to keep right.
            moviendo_ = true;
            beginResetModel();
        } else {
            // Qt names the destination by the row it goes before, counted before the move.
            const int antesDe = a.destino > a.fila ? a.destino + 1 : a.destino;
            beginMoveRows(QModelIndex(), a.fila, a.fila, QModelIndex(), antesDe);
        }
        break;
    case TEventoDatos::FilaMovida:
        // Ends the reset begun at AntesDeMoverFila and recounts the rows, since the new row may
        // have moved.
        if (moviendo_) {
            moviendo_ = false;
            Recontar();
            endResetModel();
            AvisarActual(true);
        } else {
            endMoveRows();
            FilaEntera(a.destino);
        }
        break;
    case TEventoDatos::VistaRehecha:
        // The whole table changed, so the counts are rebuilt and the current row is announced
        // again.
        beginResetModel();
        Recontar();
        endResetModel();
        AvisarActual(true);
        break;
    case TEventoDatos::Destruida:
        beginResetModel();
        // Clearing tabla_ keeps the destructor from unlinking from a table that no longer exists.
        // Recontar then leaves the model with no rows or columns.
        tabla_ = nullptr;
        Recontar();
        endResetModel();
        AvisarActual(true);
        break;
    }
}
