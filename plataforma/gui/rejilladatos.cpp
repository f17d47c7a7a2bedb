#include "plataforma/gui/rejilladatos.h"

#include "plataforma/entradavalores.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/gui/validadormascara.h"
#include "plataforma/gui/validadornumero.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <utility>

// --- Delegate --------------------------------------------------------------------------------

namespace {

// What a column's line edit takes as it is typed: its mask, or for a number field a number as
// wide as the field with its decimals; null when anything goes.
QValidator *ValidadorColumna(const RejillaDatos &rejilla, int columna, QObject *padre)
{
    const ModeloTabla *m = rejilla.Modelo();
    if (!m) return nullptr;
    if (const MascaraEntrada *mascara = m->Mascara(columna)) return new ValidadorMascara(*mascara, padre);
    TTabla *t = rejilla.Tabla();
    if (!t || !t->Active() || columna < 0 || columna >= t->FieldCount()) return nullptr;
    const TCampo *campo = t->Fields(columna);
    if (campo->DataType() != ftFloat) return nullptr;
    return new ValidadorNumero(campo->Definicion().tamano, campo->Definicion().decimales, padre);
}

} // namespace

DelegadoRejilla::DelegadoRejilla(RejillaDatos *rejilla) : QStyledItemDelegate(rejilla), rejilla_(rejilla) {}

// Keys an open editor would take for itself that are the grid's: Up and Down move between rows in
// every cell (a spin box or a list would step its value, and what was typed would change as the
// user leaves the line; its arrows, Alt+Down and typing still change it); Tab on the last cell of
// the last row writes the value and goes on to a new row, as Down does. Ctrl+Delete is the text's
// (it deletes a word), as in every text box; the line goes by it with no cell open.
bool DelegadoRejilla::TeclaDeLaRejilla(const QWidget *editor, const QKeyEvent *k) const
{
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return mod == Qt::NoModifier &&
               (qobject_cast<const QAbstractSpinBox *>(editor) || qobject_cast<const QComboBox *>(editor));
    case Qt::Key_Tab: return mod == Qt::NoModifier && rejilla_->opciones.altaAlBajar && rejilla_->EnCeldaExtrema(true);
    default: return false;
    }
}

bool DelegadoRejilla::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *editor = qobject_cast<QWidget *>(objeto);
    if (!editor || evento->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(objeto, evento);
    auto *k = static_cast<QKeyEvent *>(evento);
    if (TeclaDeLaRejilla(editor, k)) {
        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(rejilla_, &copia);
        return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && rejilla_->opciones.enterComoTab) {
        // A masked value not yet complete keeps the cell, as Tab does.
        if (auto *linea = qobject_cast<QLineEdit *>(editor); linea && !linea->hasAcceptableInput()) return true;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
        return true;
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

QWidget *DelegadoRejilla::createEditor(QWidget *padre, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const
{
    if (QWidget *nombrado = rejilla_->EditorNombrado(indice.column())) {
        prestados_[nombrado] = {nombrado->parentWidget(), nombrado->geometry(), nombrado->isVisibleTo(nombrado->parentWidget())};
        nombrado->setParent(padre);
        return nombrado;
    }
    QWidget *editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (auto *linea = qobject_cast<QLineEdit *>(editor))
        if (QValidator *v = ValidadorColumna(*rejilla_, indice.column(), linea)) linea->setValidator(v);
    return editor;
}

bool DelegadoRejilla::AdmiteTecla(const QModelIndex &indice, const QString &texto) const
{
    int posicion = static_cast<int>(texto.size());
    QString t = texto;
    if (QWidget *nombrado = rejilla_->EditorNombrado(indice.column())) {
        // A spin box lent to the cell: what it would make of the key replacing its value.
        auto *numero = qobject_cast<QAbstractSpinBox *>(nombrado);
        return !numero || numero->validate(t, posicion) != QValidator::Invalid;
    }
    const std::unique_ptr<QValidator> v(ValidadorColumna(*rejilla_, indice.column(), nullptr));
    return !v || v->validate(t, posicion) != QValidator::Invalid;
}

void DelegadoRejilla::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    QStyledItemDelegate::setEditorData(editor, indice);
    if (auto *c = qobject_cast<QComboBox *>(editor); c && c->lineEdit()) c->lineEdit()->selectAll();
    if (auto *n = qobject_cast<QAbstractSpinBox *>(editor)) n->selectAll();
}

void DelegadoRejilla::destroyEditor(QWidget *editor, const QModelIndex &indice) const
{
    const auto it = prestados_.find(editor);
    if (it == prestados_.end()) return QStyledItemDelegate::destroyEditor(editor, indice);
    const Prestado p = it->second;
    prestados_.erase(it);
    editor->hide();
    editor->setParent(p.padre);
    editor->setGeometry(p.geometria);
    editor->setVisible(p.padre && p.visible);
}

void DelegadoRejilla::initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opcion, indice);
    if (!rejilla_->ColoresCelda) return;
    const bool seleccionada = opcion->state & QStyle::State_Selected;
    const bool foco = opcion->state & QStyle::State_HasFocus;
    QColor fondo = seleccionada ? opcion->palette.color(QPalette::Highlight)
                                : (opcion->backgroundBrush.style() != Qt::NoBrush ? opcion->backgroundBrush.color()
                                                                                   : opcion->palette.color(QPalette::Base));
    QColor texto = opcion->palette.color(seleccionada ? QPalette::HighlightedText : QPalette::Text);
    rejilla_->ColoresCelda(indice, seleccionada, foco, fondo, texto);
    opcion->backgroundBrush = fondo;
    opcion->palette.setColor(QPalette::Highlight, fondo);
    opcion->palette.setColor(QPalette::Text, texto);
    opcion->palette.setColor(QPalette::HighlightedText, texto);
}

// --- Titles with column groups -----------------------------------------------------------------

namespace {

// The grid's column titles: with column groups, a band over each group's titles shows its name.
class CabeceraRejilla : public QHeaderView {
public:
    explicit CabeceraRejilla(RejillaDatos *rejilla) : QHeaderView(Qt::Horizontal, rejilla), rejilla_(rejilla) {}

    int AltoBanda() const { return HayGrupos() ? fontMetrics().height() + 6 : 0; }

protected:
    // Titles set in another font take the room that font needs.
    void changeEvent(QEvent *evento) override
    {
        QHeaderView::changeEvent(evento);
        if (evento->type() == QEvent::FontChange) rejilla_->AjustarAFuente();
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.rheight() += AltoBanda();
        return s;
    }

    void paintSection(QPainter *pintor, const QRect &rect, int columna) const override
    {
        const int banda = AltoBanda();
        const QString grupo = banda > 0 ? rejilla_->GrupoColumna(columna) : QString();
        if (grupo.isEmpty()) return QHeaderView::paintSection(pintor, rect, columna);
        const QRect trozo(rect.x(), rect.y(), rect.width(), banda);
        QRect todo = rejilla_->BandaGrupo(columna);
        todo.setHeight(banda);
        pintor->save();
        pintor->setClipRect(trozo);
        pintor->fillRect(trozo, palette().button());
        pintor->setPen(palette().color(QPalette::Mid));
        pintor->drawLine(trozo.bottomLeft(), trozo.bottomRight());
        if (trozo.right() == todo.right()) pintor->drawLine(trozo.topRight(), trozo.bottomRight());
        pintor->setPen(palette().color(QPalette::ButtonText));
        pintor->drawText(todo, Qt::AlignCenter, grupo);
        pintor->restore();
        QHeaderView::paintSection(pintor, rect.adjusted(0, banda, 0, 0), columna);
    }

private:
    bool HayGrupos() const { return !rejilla_->GrupoColumna(-1).isNull(); }
    RejillaDatos *rejilla_;
};

} // namespace

// --- Grid ------------------------------------------------------------------------------------

RejillaDatos::RejillaDatos(QWidget *padre) : QTableView(padre)
{
    setHorizontalHeader(new CabeceraRejilla(this));
    SeguirPreguntaBorrado(this, TextoConfirmarBorrado, textoSeguido_);
    setItemDelegate(new DelegadoRejilla(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        if (!modelo_) return;
        const std::string campo = modelo_->NombreDeColumna(columna);
        if (!campo.empty()) emit TituloPulsado(DeCp1252(campo));
    });
}

RejillaDatos::~RejillaDatos()
{
    // A grid being destroyed tells no one: its owner may be half destroyed already (a form whose
    // constructor threw), and a slot of it must not run.
    blockSignals(true);
    Abierto(nullptr);
    // Open editors are released first, so a control lent to a cell goes back to its form.
    reset();
    setModel(nullptr);
}

void RejillaDatos::SetEntrada(EntradaValores *entrada)
{
    entrada_ = entrada;
    if (modelo_) modelo_->SetEntrada(entrada);
}

void RejillaDatos::SetTabla(TTabla *tabla)
{
    setModel(nullptr);
    seleccion_.reset();
    modelo_.reset();
    if (!tabla) return;
    modelo_ = std::make_unique<ModeloTabla>(tabla);
    modelo_->SetEntrada(entrada_);
    seleccion_ = std::make_unique<TListaMarcadores>(*tabla);
    // The columns' editors first: a looked-up column rebuilds the model, which is no change of
    // rows to count below (its end would come before the reset's handler is connected).
    AplicarEditores();
    // While rows come and go the view may shift its current row itself; that is no move of the
    // cursor. The start is heard before the view's own handlers (connected before the model is
    // set), the end after them (connected after): only then do the view and its row header know
    // the rows, so that the cursor's row can be made current and scrolled into sight.
    ModeloTabla *m = modelo_.get();
    const auto antes = [this] { ++cambiando_; };
    const auto despues = [this] {
        if (cambiando_ > 0) --cambiando_;
        if (cambiando_ == 0) SeguirFilaActual(modelo_->FilaActual());
    };
    connect(m, &ModeloTabla::RetenidaSoltada, this, &RejillaDatos::LineaSoltada, Qt::QueuedConnection);
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, antes);
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, antes);
    connect(m, &QAbstractItemModel::rowsAboutToBeMoved, this, antes);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, antes);
    m->fuenteTitulo = horizontalHeader()->font();
    m->fondoTitulo = horizontalHeader()->palette().color(QPalette::Button);
    m->AtributosTitulo = [this](int columna, QFont &fuente, QColor &fondo, Qt::Alignment &alineacion) {
        const std::string campo = modelo_->NombreDeColumna(columna);
        if (AtributosTitulo && !campo.empty()) AtributosTitulo(DeCp1252(campo), fuente, fondo, alineacion);
    };
    m->ColorTitulo = [this](int columna, QColor &texto) {
        const std::string campo = modelo_->NombreDeColumna(columna);
        if (ColorTitulo && !campo.empty()) ColorTitulo(DeCp1252(campo), texto);
    };
    setModel(m);
    connect(m, &QAbstractItemModel::rowsInserted, this, despues);
    connect(m, &QAbstractItemModel::rowsRemoved, this, despues);
    connect(m, &QAbstractItemModel::rowsMoved, this, despues);
    connect(modelo_.get(), &ModeloTabla::FilaActualCambiada, this, &RejillaDatos::SeguirFilaActual);
    // A line begun (the cursor gone into insertion, by the grid's keys, a click that opens a line
    // on an empty grid, or anyone's Append or Insert) takes the typing at the start column; the
    // view is already on its row.
    insertando_ = tabla->State() == dsInsert;
    connect(m, &ModeloTabla::EstadoCambiado, this, [this] {
        const bool antes = insertando_;
        const TTabla *t = modelo_->Tabla();
        insertando_ = t && t->Active() && t->State() == dsInsert;
        const int fila = modelo_->FilaNueva();
        if (campoInicial_.empty() || antes || !insertando_ || fila < 0 || cambiando_ > 0) return;
        siguiendo_ = true;
        setCurrentIndex(modelo_->index(fila, ColumnaInicial()));
        siguiendo_ = false;
    });
    // A reset (the cursor's view rebuilt: a walk with its controls off, a filter, another index)
    // loses the view's current cell; the user's column is kept and the cell put back on the
    // cursor's row in it, so that what he types next goes where he was.
    auto columna = std::make_shared<int>(-1);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this, columna] {
        *columna = currentIndex().isValid() ? currentIndex().column() : -1;
    });
    connect(m, &QAbstractItemModel::modelReset, this, [this, despues, columna] {
        // A reopened cursor may expose other fields.
        AjustarColumnas();
        const int fila = modelo_->FilaActual();
        if (!currentIndex().isValid() && fila >= 0 && *columna >= 0 && *columna < modelo_->columnCount()) {
            siguiendo_ = true;
            setCurrentIndex(modelo_->index(fila, *columna));
            siguiendo_ = false;
        }
        despues();
    });
    AjustarColumnas();
    SeguirFilaActual(modelo_->FilaActual());
}

namespace {

// The widest character a field of the type may hold in the font: a digit or sign for numbers,
// a capital letter or digit for the rest.
int AnchoCaracter(const QFontMetrics &fm, TFieldType tipo)
{
    static const QString cifras = QStringLiteral("0123456789+-.,");
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00D10123456789");
    int r = 1;
    for (QChar c : tipo == ftFloat ? cifras : letras) r = std::max(r, fm.horizontalAdvance(c));
    return r;
}

// A code (an abbreviation, a group or a list of them) may be all capitals up to this many
// characters; a longer text is words, mostly small letters.
constexpr int CaracteresDeCodigo = 12;

// The width of `caracteres` characters of a field's text: numbers in their widest digit; a text
// in its widest capital over a code's length and in a digit's width over all of it (a name
// sized in capitals would be half as wide again as any name and push the columns after it off
// the view); a check box shows no text, only its box, in a digit's width per character.
int AnchoTexto(const QFontMetrics &fm, TFieldType tipo, int caracteres, bool casilla)
{
    caracteres = std::max(1, caracteres);
    if (tipo == ftFloat) return caracteres * AnchoCaracter(fm, tipo);
    const int cifra = fm.horizontalAdvance(QLatin1Char('0'));
    if (casilla) return caracteres * cifra;
    return std::max(caracteres * cifra, std::min(caracteres, CaracteresDeCodigo) * AnchoCaracter(fm, tipo));
}

// The width that shows `caracteres` characters of a field of `tipo`, and the title.
int AnchoColumna(const RejillaDatos &r, int columna, int caracteres, TFieldType tipo, bool casilla = false)
{
    // The cell's text margins on both sides and the grid line.
    const int margen = 2 * (r.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &r) + 1) + 2;
    const int datos = AnchoTexto(r.fontMetrics(), tipo, caracteres, casilla) + margen;
    return std::max(datos, r.horizontalHeader()->sectionSizeHint(columna));
}

} // namespace

void RejillaDatos::changeEvent(QEvent *evento)
{
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) AjustarAFuente();
}

void RejillaDatos::SetLineaALaVista(bool si)
{
    lineaALaVista_ = si;
    // The titles grow with their font after the cells' font is set: the least height follows.
    if (si) connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { updateGeometry(); });
    updateGeometry();
}

QSize RejillaDatos::minimumSizeHint() const
{
    QSize s = QTableView::minimumSizeHint();
    if (!lineaALaVista_) return s;
    int alto = 2 * frameWidth() + verticalHeader()->defaultSectionSize();
    if (horizontalHeader()->isVisible()) alto += horizontalHeader()->sizeHint().height();
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) alto += horizontalScrollBar()->sizeHint().height();
    s.setHeight(std::max(s.height(), alto));
    return s;
}

void RejillaDatos::resizeEvent(QResizeEvent *evento)
{
    QTableView::resizeEvent(evento);
    if (!lineaALaVista_) return;
    const QModelIndex actual = currentIndex();
    if (!actual.isValid()) return;
    // Only a line the user saw before the grid was made shorter: a view scrolled away from the
    // current line by the user stays where it is.
    const int menos = evento->oldSize().height() - evento->size().height();
    if (menos <= 0 || evento->oldSize().height() < 0) return;
    const QRect r = visualRect(actual);
    const bool antes = r.top() >= 0 && r.bottom() <= viewport()->height() + menos;
    if (antes && r.bottom() > viewport()->height()) scrollTo(actual);
}

void RejillaDatos::AjustarAFuente()
{
    // Rows as high as a line of the cells' font, titles in the header's font, columns as wide
    // as their widest text in them.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    if (modelo_) {
        modelo_->fuenteTitulo = horizontalHeader()->font();
        if (modelo_->columnCount() > 0) emit modelo_->headerDataChanged(Qt::Horizontal, 0, modelo_->columnCount() - 1);
    }
    AjustarColumnas();
    updateGeometries();
    if (lineaALaVista_) updateGeometry();   // the least height follows the row's
}

void RejillaDatos::AjustarColumnas()
{
    TTabla *t = Tabla();
    if (!t || !t->Active()) return;
    // Each column holds its field's whole width in the widest character it may hold, and its
    // title (every line of it).
    for (int c = 0; c < modelo_->columnCount() && c < t->FieldCount(); ++c) {
        const TCampo *f = t->Fields(c);
        const auto propia = std::find_if(columnas_.begin(), columnas_.end(), [f](const Columna &k) {
            return texto::CompararSinMayusculas(k.campo, f->FieldName()) == 0;
        });
        const bool listada = propia != columnas_.end();
        setColumnHidden(c, columnas_.empty() ? !f->Visible : !listada);
        const int ancho = listada && propia->ancho > 0 ? propia->ancho : f->DisplayWidth;
        const bool casilla = casillas_.count(texto::MayusculasCp1252(f->FieldName())) > 0;
        setColumnWidth(c, AnchoColumna(*this, c, ancho, f->DataType(), casilla));
    }
    // Looked-up columns come after the fields in the model; each is shown after its field.
    QHeaderView *cabecera = horizontalHeader();
    for (size_t k = 0; k < busquedas_.size(); ++k) {
        const int columna = t->FieldCount() + static_cast<int>(k);
        if (columna >= modelo_->columnCount()) break;
        setColumnHidden(columna, false);
        setColumnWidth(columna, AnchoColumna(*this, columna, busquedas_[k].ancho, ftString));
        const TCampo *despues = t->FindField(busquedas_[k].despuesDe);
        if (!despues) continue;
        const int desde = cabecera->visualIndex(columna);
        int hasta = cabecera->visualIndex(despues->Index()) + 1;
        if (desde < hasta) --hasta;
        if (desde != hasta) cabecera->moveSection(desde, hasta);
    }
}

void RejillaDatos::SetColumnas(std::vector<Columna> columnas)
{
    if (modelo_)
        for (const Columna &k : columnas_) modelo_->SetTitulo(k.campo, {});
    columnas_ = std::move(columnas);
    if (!modelo_) return;
    AplicarEditores();
    AjustarColumnas();
}

void RejillaDatos::SetColumnaBusqueda(ModeloTabla::ColumnaBusqueda columna, const std::string &despuesDe, int ancho)
{
    // A column of the same name is replaced (a translated title).
    const auto mismo = std::find_if(busquedas_.begin(), busquedas_.end(),
                                    [&](const Busqueda &b) { return b.columna.nombre == columna.nombre; });
    if (mismo != busquedas_.end()) *mismo = {std::move(columna), despuesDe, ancho};
    else busquedas_.push_back({std::move(columna), despuesDe, ancho});
    if (!modelo_) return;
    AplicarEditores();
    AjustarColumnas();
}

void RejillaDatos::SetMascara(const std::string &campo, const std::string &mascara)
{
    const std::string c = texto::MayusculasCp1252(campo);
    if (mascara.empty()) mascaras_.erase(c);
    else mascaras_[c] = mascara;
    if (modelo_) modelo_->SetMascara(c, mascara);
}

void RejillaDatos::SetCasilla(const std::string &campo, const std::string &marcado, const std::string &desmarcado)
{
    const std::string c = texto::MayusculasCp1252(campo);
    casillas_[c] = {marcado, desmarcado};
    if (modelo_) modelo_->SetCasilla(c, marcado, desmarcado);
}

void RejillaDatos::SetEditorNombrado(const std::string &campo, const std::string &nombre)
{
    editoresNombrados_[texto::MayusculasCp1252(campo)] = nombre;
}

void RejillaDatos::AplicarEditores()
{
    for (const auto &[campo, mascara] : mascaras_) modelo_->SetMascara(campo, mascara);
    for (const auto &[campo, c] : casillas_) modelo_->SetCasilla(campo, c.first, c.second);
    for (const Columna &k : columnas_) modelo_->SetTitulo(k.campo, k.titulo);
    std::vector<ModeloTabla::ColumnaBusqueda> columnas;
    for (const Busqueda &b : busquedas_) columnas.push_back(b.columna);
    if (!columnas.empty()) modelo_->SetColumnasBusqueda(std::move(columnas));
}

void RejillaDatos::SetGrupoColumna(const std::string &campo, const QString &grupo)
{
    const std::string c = texto::MayusculasCp1252(campo);
    if (grupo.isEmpty()) grupos_.erase(c);
    else grupos_[c] = grupo;
    horizontalHeader()->updateGeometry();
    updateGeometries();
    horizontalHeader()->viewport()->update();
}

// The group of a column; for -1, a non-null text when any group exists.
QString RejillaDatos::GrupoColumna(int columna) const
{
    if (grupos_.empty()) return {};
    if (columna == -1) return QStringLiteral("");
    TTabla *t = Tabla();
    if (!t || !t->Active() || columna < 0 || columna >= t->FieldCount()) return {};
    const auto it = grupos_.find(texto::MayusculasCp1252(t->Fields(columna)->FieldName()));
    return it == grupos_.end() ? QString() : it->second;
}

QRect RejillaDatos::BandaGrupo(int columna) const
{
    const QString grupo = GrupoColumna(columna);
    if (grupo.isEmpty() || isColumnHidden(columna)) return {};
    const QHeaderView *h = horizontalHeader();
    // Neighbours in the order shown, skipping hidden columns, while they are of the same group.
    const auto mismo = [&](int visual) {
        const int c = h->logicalIndex(visual);
        return c >= 0 && GrupoColumna(c) == grupo;
    };
    int primero = h->visualIndex(columna), ultimo = primero;
    for (int v = primero - 1; v >= 0 && (h->isSectionHidden(h->logicalIndex(v)) || mismo(v)); --v)
        if (!h->isSectionHidden(h->logicalIndex(v))) primero = v;
    for (int v = ultimo + 1; v < h->count() && (h->isSectionHidden(h->logicalIndex(v)) || mismo(v)); ++v)
        if (!h->isSectionHidden(h->logicalIndex(v))) ultimo = v;
    const int x = h->sectionViewportPosition(h->logicalIndex(primero));
    const int fin = h->sectionViewportPosition(h->logicalIndex(ultimo)) + h->sectionSize(h->logicalIndex(ultimo));
    const auto *cabecera = dynamic_cast<const CabeceraRejilla *>(h);
    return QRect(x, 0, fin - x, cabecera ? cabecera->AltoBanda() : 0);
}

QWidget *RejillaDatos::EditorNombrado(int columna) const
{
    TTabla *t = Tabla();
    if (editoresNombrados_.empty() || !t || !t->Active() || columna < 0 || columna >= t->FieldCount()) return nullptr;
    const auto it = editoresNombrados_.find(texto::MayusculasCp1252(t->Fields(columna)->FieldName()));
    if (it == editoresNombrados_.end()) return nullptr;
    const QString nombre = QString::fromStdString(it->second);
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *w = p->findChild<QWidget *>(nombre); w && w != this && !isAncestorOf(w)) return w;
    return nullptr;
}

TCampo *RejillaDatos::CampoActual() const
{
    TTabla *t = Tabla();
    const int c = currentIndex().column();
    if (!t || !t->Active() || c < 0 || c >= t->FieldCount()) return nullptr;
    return t->Fields(c);
}

// The view takes the cursor's current row, keeping its column.
void RejillaDatos::SeguirFilaActual(int fila)
{
    if (!modelo_) return;
    siguiendo_ = true;
    if (fila < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        const int columna = currentIndex().isValid() ? currentIndex().column() : ColumnaInicial();
        const QModelIndex i = modelo_->index(fila, columna);
        if (i != currentIndex()) setCurrentIndex(i);
        viewport()->update();
    }
    siguiendo_ = false;
}

int RejillaDatos::ColumnaInicial() const
{
    if (!campoInicial_.empty())
        if (const TTabla *t = Tabla(); t && t->Active())
            if (const TCampo *c = t->FindField(campoInicial_); c && !isColumnHidden(c->Index())) return c->Index();
    const QHeaderView *h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (const int c = h->logicalIndex(v); !isColumnHidden(c)) return c;
    return 0;
}

void RejillaDatos::currentChanged(const QModelIndex &actual, const QModelIndex &anterior)
{
    QTableView::currentChanged(actual, anterior);
    if (!siguiendo_ && cambiando_ == 0 && modelo_ && actual.isValid() && (!anterior.isValid() || actual.row() != anterior.row()))
        Proteger([this, fila = actual.row()] { return modelo_->IrAFila(fila); });
    emit CeldaCambiada(actual);
    if (actual.column() != anterior.column())
        if (TCampo *c = CampoActual()) emit CampoCambiado(DeCp1252(c->FieldName()));
}

// Runs a table action; a table error is shown and the view goes back to the cursor's row.
bool RejillaDatos::Proteger(const std::function<bool()> &accion)
{
    bool hecho = false;
    try {
        hecho = accion();
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
    }
    if (modelo_) SeguirFilaActual(modelo_->FilaActual());
    return hecho;
}

QWidget *RejillaDatos::EditorAbierto() const
{
    // The view releases an editor by hiding it (a reset, a row removed) as well as by closing it.
    return editor_ && editor_->isVisible() && editor_->parentWidget() == viewport() ? editor_.data() : nullptr;
}

bool RejillaDatos::TerminarEdicion()
{
    QWidget *editor = EditorAbierto();
    if (!editor) return true;
    const int rechazos = modelo_ ? modelo_->Rechazos() : 0;
    commitData(editor);
    const bool tomado = !modelo_ || modelo_->Rechazos() == rechazos;
    // Closed either way: a refused value was told and is not kept in a hidden editor; an editor
    // left open would be written again into whatever row is current when the view next moves.
    if (EditorAbierto() == editor)
        closeEditor(editor, tomado ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    return tomado;
}

bool RejillaDatos::Anadir()
{
    TerminarEdicion();
    TTabla *t = Tabla();
    return t && t->Active() && Proteger([this, t] { return AbrirFila(entrada_, *t, [t] { return t->Append(); }); });
}

bool RejillaDatos::CrecerAlFinal()
{
    // An untouched new row is already the line to type into: the grid stays on it.
    const TTabla *t = Tabla();
    return t && !t->LineaNuevaIntacta() && Anadir();
}

bool RejillaDatos::EmpezarPrimeraLinea(bool abrir)
{
    TTabla *t = Tabla();
    if (!t || !t->Active() || !modelo_ || modelo_->SoloLectura() || !opciones.altaAlBajar ||
        editTriggers() == NoEditTriggers || t->RecordCount() > 0)
        return false;
    if (t->State() != dsInsert && (!abrir || !Anadir())) return false;
    const int fila = modelo_->FilaNueva();
    if (fila < 0) return false;
    setCurrentIndex(modelo_->index(fila, ColumnaInicial()));
    return true;
}

bool RejillaDatos::Insertar()
{
    TerminarEdicion();
    TTabla *t = Tabla();
    return t && t->Active() && Proteger([this, t] { return AbrirFila(entrada_, *t, [t] { return t->Insert(); }); });
}

bool RejillaDatos::Borrar()
{
    TerminarEdicion();
    TTabla *t = Tabla();
    if (!t || !t->Active() || t->IsEmpty()) return false;
    if (!(t->BorradoConPregunta && t->BorradoConPregunta(*t)) && !ConfirmarBorrado()) return false;
    const bool borrada = Proteger([this, t] {
        // Deleted with the cursor's controls off, as the editing commands delete: the grid learns
        // of the change once it is over, and no handler of a cell left runs on a line half gone.
        t->DisableControls();
        struct Reactivar {
            TTabla *t;
            ~Reactivar() { t->EnableControls(); }
        } reactivar{t};
        return QuitarFila(entrada_, *t, [t] { return t->Delete(); });
    });
    if (borrada) emit FilaBorrada();
    return borrada;
}

bool RejillaDatos::ConfirmarBorrado() const
{
    return !opciones.confirmarBorrado ||
           CajaMensaje(TextoConfirmarBorrado, TituloConfirmarBorrado, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) == IDOK;
}

void RejillaDatos::Cancelar()
{
    TTabla *t = Tabla();
    if (t && t->Active()) Proteger([t] {
        t->Cancel();
        return true;
    });
}

bool RejillaDatos::LineaEnEdicion() const
{
    const TTabla *t = Tabla();
    return t && t->Active() && (t->State() == dsInsert || (t->State() == dsEdit && t->Modified()));
}

void RejillaDatos::keyPressEvent(QKeyEvent *evento)
{
    emit TeclaPulsada(evento);
    TTabla *t = Tabla();
    if (!t || !t->Active() || !modelo_) return QTableView::keyPressEvent(evento);
    const Qt::KeyboardModifiers mod = evento->modifiers() & ~Qt::KeypadModifier;
    // A grid nothing is typed into (a list to choose from) never grows by keys.
    const bool crece = opciones.altaAlBajar && !modelo_->SoloLectura();
    switch (evento->key()) {
    case Qt::Key_Escape:
        if (!LineaEnEdicion()) return evento->ignore();
        Cancelar();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The open editor's value goes into its row before the row is left; refused, the
        // cursor stays where the message was about.
        if (mod == Qt::NoModifier && !TerminarEdicion()) return;
        if (evento->key() == Qt::Key_Down && crece && mod == Qt::NoModifier &&
            currentIndex().row() == modelo_->rowCount() - 1) {
            CrecerAlFinal();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // A grid that grows by keys keeps them at its ends: Tab on the last cell of the last row
        // goes on to a new row as Down does (none after an untouched new row, none when the value
        // is refused), to its start column; Shift+Tab on the first cell of the first row stays.
        // Elsewhere Tab and Shift+Tab move a cell, across a line's end to the next or previous
        // line.
        if (crece && !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool adelante = evento->key() == Qt::Key_Tab && !(mod & Qt::ShiftModifier);
            if (EnCeldaExtrema(adelante)) {
                if (!TerminarEdicion() || !adelante) return;
                if (CrecerAlFinal()) setCurrentIndex(modelo_->index(currentIndex().row(), ColumnaInicial()));
                return;
            }
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (opciones.enterComoTab) {
            const QModelIndex i = moveCursor(QAbstractItemView::MoveNext, Qt::NoModifier);
            if (i.isValid()) setCurrentIndex(i);
            return;
        }
        break;
    case Qt::Key_Insert:
        if (opciones.insertar && mod == Qt::NoModifier) {
            Insertar();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (opciones.borrar && mod == Qt::ControlModifier) {
            Borrar();
            return;
        }
        break;
    case Qt::Key_Space:
        // A blank does not open a closed cell (a check box's Space still ticks it): it would
        // type over the value shown with nothing, and on a new line left alone (a key meant for
        // a question just closed) store a line with an empty subject.
        if (!(mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !EditorAbierto() &&
            currentIndex().isValid() && !modelo_->EsCasilla(currentIndex().column())) {
            evento->accept();
            return;
        }
        break;
    default:
        // Typing into a grid with no lines (and none open) begins its first line, at its start
        // column, and the key opens that cell. A blank begins none: it types nothing.
        if (!currentIndex().isValid() && !(mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            !evento->text().trimmed().isEmpty() && evento->text().front().isPrint())
            EmpezarPrimeraLinea(true);
        // A letter on a number cell does not open it: its editor would refuse the key.
        if (TeclaRechazada(evento)) {
            evento->accept();
            return;
        }
        break;
    }
    QTableView::keyPressEvent(evento);
}

bool RejillaDatos::TeclaRechazada(const QKeyEvent *evento) const
{
    const QString texto = evento->text();
    const QModelIndex i = currentIndex();
    if (texto.isEmpty() || !texto.front().isPrint() || EditorAbierto() || !i.isValid() ||
        (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        !(editTriggers() & AnyKeyPressed) || !(model()->flags(i) & Qt::ItemIsEditable))
        return false;
    const auto *delegado = qobject_cast<const DelegadoRejilla *>(itemDelegateForIndex(i));
    return delegado && !delegado->AdmiteTecla(i, texto);
}

bool RejillaDatos::EnCeldaExtrema(bool ultima) const
{
    const QModelIndex i = currentIndex();
    if (!modelo_ || !i.isValid() || i.row() != (ultima ? modelo_->rowCount() - 1 : 0)) return false;
    const QHeaderView *h = horizontalHeader();
    const int fin = ultima ? h->count() : -1;
    for (int v = h->visualIndex(i.column()) + (ultima ? 1 : -1); v != fin; v += ultima ? 1 : -1)
        if (!isColumnHidden(h->logicalIndex(v))) return false;
    return true;
}

// Tab and Enter stop at the last cell of the last row instead of going round to the first row
// (and Backtab at the first cell): what is typed next stays on the line the user is on.
QModelIndex RejillaDatos::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores)
{
    if ((accion == MoveNext && EnCeldaExtrema(true)) || (accion == MovePrevious && EnCeldaExtrema(false)))
        return currentIndex();
    QModelIndex i = QTableView::moveCursor(accion, modificadores);
    if ((accion != MoveNext && accion != MovePrevious) || !i.isValid() || !ColumnaFija(i.column())) return i;
    // Across a line's start: forward to the line's first column that takes typing, back to the
    // previous line's last cell (none before the first line).
    const QHeaderView *h = horizontalHeader();
    if (accion == MoveNext) {
        for (int v = h->visualIndex(i.column()); v < h->count(); ++v)
            if (const int c = h->logicalIndex(v); !isColumnHidden(c) && !ColumnaFija(c)) return i.siblingAtColumn(c);
        return currentIndex();
    }
    if (i.row() == 0) return currentIndex();
    for (int v = h->count() - 1; v >= 0; --v)
        if (const int c = h->logicalIndex(v); !isColumnHidden(c)) return model()->index(i.row() - 1, c);
    return currentIndex();
}

bool RejillaDatos::ColumnaFija(int columna) const
{
    if (!modelo_ || modelo_->SoloLectura() || isColumnHidden(columna)) return false;
    const QHeaderView *h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (isColumnHidden(c)) continue;
        if (c == columna) return modelo_->CampoSoloLectura(c);
        if (!modelo_->CampoSoloLectura(c)) return false;
    }
    return false;
}

// An editor left with Tab or Enter at that cell closes without opening itself again.
void RejillaDatos::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint pista)
{
    if ((pista == QAbstractItemDelegate::EditNextItem && EnCeldaExtrema(true)) ||
        (pista == QAbstractItemDelegate::EditPreviousItem && EnCeldaExtrema(false)))
        pista = QAbstractItemDelegate::NoHint;
    if (editor == editor_) Abierto(nullptr);
    QTableView::closeEditor(editor, pista);
}

bool RejillaDatos::edit(const QModelIndex &indice, EditTrigger disparo, QEvent *evento)
{
    // A click on the current cell opens its editor once the click is over (see mouseReleaseEvent),
    // on a grid whose cells open so: the view would wait for a double click first, and the keys
    // typed meanwhile would be lost. On a grid whose clicks choose lines it stays closed.
    if (disparo == SelectedClicked) {
        // The click still reaches the cell's delegate (a check box ticks), with no editor.
        if (opciones.eligeFilas || selectionBehavior() == SelectRows) return QTableView::edit(indice, NoEditTriggers, evento);
        if ((editTriggers() & SelectedClicked) && !EditorAbierto()) abrirAlSoltar_ = indice;
        return false;
    }
    const bool abierto = QTableView::edit(indice, disparo, evento);
    if (QWidget *w = abierto ? indexWidget(indice) : nullptr) {
        // The cell typed into comes into view whole: the current cell may lie out of it (the grid
        // made shorter, scrolled by its bar), and the keys would go into an editor nobody sees.
        scrollTo(indice);
        Abierto(w);
    }
    return abierto;
}

// The editor open on a cell (null: none). While one is open the application's clicks and
// shortcuts are watched.
void RejillaDatos::Abierto(QWidget *editor)
{
    if (!editor_ != !editor) {
        if (editor) qApp->installEventFilter(this);
        else qApp->removeEventFilter(this);
    }
    editor_ = editor;
}

// A click on a widget of the grid's window outside the grid and its editor, or a shortcut of
// the window (a menu's key, a command's keys): the user leaves the cell for something else. The
// editor's own windows (a lookup's list, a combo's popup) and other windows (a message about the
// value) are not leaving.
bool RejillaDatos::FueraDeLaEdicion(QObject *objeto, QEvent::Type tipo, const QWidget *editor) const
{
    const auto dentro = [](const QWidget *w, const QWidget *de) {
        for (; w; w = w->parentWidget())
            if (w == de) return true;
        return false;
    };
    if (tipo == QEvent::Shortcut) {
        const QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != window()) return false;
        const auto *w = qobject_cast<const QWidget *>(objeto);
        return !w || !dentro(w, editor);
    }
    const auto *w = qobject_cast<const QWidget *>(objeto);
    return w && w->window() == window() && !dentro(w, this) && !dentro(w, editor);
}

bool RejillaDatos::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (editor_ && !terminando_ && (tipo == QEvent::MouseButtonPress || tipo == QEvent::Shortcut)) {
        QWidget *editor = EditorAbierto();
        if (!editor) {
            Abierto(nullptr);
        } else if (FueraDeLaEdicion(objeto, tipo, editor)) {
            terminando_ = true;
            const bool tomado = TerminarEdicion();
            terminando_ = false;
            // Refused: the message was shown and the click or command does not go on.
            if (!tomado) return true;
        }
    }
    return QTableView::eventFilter(objeto, evento);
}

void RejillaDatos::keyReleaseEvent(QKeyEvent *evento)
{
    emit TeclaSoltada(evento);
    QTableView::keyReleaseEvent(evento);
}

void RejillaDatos::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) filasAlPulsar_ = modelo_ ? modelo_->rowCount() : 0;
    const QModelIndex i = indexAt(evento->position().toPoint());
    const bool yaElegida = i.isValid() && selectionModel()->isSelected(i);
    const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
    const int filas = modelo_ ? modelo_->rowCount() : 0;
    emit RatonPulsado(evento->button(), evento->modifiers(), evento->position().toPoint());
    // The press's handlers may move the cursor, and the view scrolls to keep its cell in sight;
    // the click is on the cell the user saw under the pointer.
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    // The cursor taken to the clicked line let go of a line above it that an edit had taken out
    // of the list: the clicked line moved up, and the view's own press goes to it, not to the
    // line that took its place under the pointer. The view follows it up by as many lines, so
    // that it stays under the pointer, in sight, and the next key acts on the line seen there.
    if (modelo_ && i.isValid() && modelo_->rowCount() < filas)
        if (const int f = modelo_->FilaActual(); f >= 0 && f != i.row()) {
            const int subidas = i.row() - f;
            verticalScrollBar()->setValue(y - (verticalScrollMode() == ScrollPerItem ? subidas : subidas * rowHeight(f)));
            const QPoint p = visualRect(modelo_->index(f, i.column())).center();
            QMouseEvent movido(evento->type(), p, viewport()->mapToGlobal(p), evento->button(), evento->buttons(),
                               evento->modifiers());
            QTableView::mousePressEvent(&movido);
            return;
        }
    // A handler that took the cursor to the clicked row (a row selection) made the clicked cell
    // the view's one when it was in the current column; the view would take the click for one on
    // a cell already chosen and open it. Only a click on the cell chosen before opens it.
    if (!yaElegida && i.isValid() && selectionModel()->isSelected(i))
        selectionModel()->select(i, QItemSelectionModel::Deselect);
    // The delegate takes a press on a check box (the release ticks it), and the view would leave
    // its current cell where it was: the clicked cell becomes current first, so that the keys
    // that follow (Space) go to the box the user clicked.
    if (evento->button() == Qt::LeftButton && i.isValid() && modelo_ && modelo_->EsCasilla(i.column()) &&
        i != currentIndex())
        setCurrentIndex(i);
    // A click in a grid with no lines, off the new line open in it, goes to that line's start
    // column: what the user types next is that line's.
    if (evento->button() == Qt::LeftButton && evento->modifiers() == Qt::NoModifier && !i.isValid() &&
        EmpezarPrimeraLinea(false))
        return;
    QTableView::mousePressEvent(evento);
}

// A press that let go of a line an edit had taken out of the list (or dropped a new line nothing
// was typed into) moved the lines under the pointer: the pointer moved on with the button still
// down, as a hand moves it, is no drag to the line that came under it. The line pressed stays
// the current one.
void RejillaDatos::mouseMoveEvent(QMouseEvent *evento)
{
    if ((evento->buttons() & Qt::LeftButton) && modelo_ && filasAlPulsar_ >= 0 && modelo_->rowCount() != filasAlPulsar_)
        return;
    QTableView::mouseMoveEvent(evento);
}

void RejillaDatos::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton) filasAlPulsar_ = -1;
    abrirAlSoltar_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(evento);
    // After the view's own release, which would leave the editing state behind it.
    if (const QModelIndex i = std::exchange(abrirAlSoltar_, QPersistentModelIndex()); i.isValid())
        edit(i, AllEditTriggers, evento);
}

// A menu opened over the grid (the menu bar's, the grid's own) takes the keys only while it is
// up: the grid is not left, so the commands it enables stay on for the menu to offer them.
void RejillaDatos::focusInEvent(QFocusEvent *evento)
{
    QTableView::focusInEvent(evento);
    if (evento->reason() != Qt::PopupFocusReason) emit Entrada();
}

void RejillaDatos::focusOutEvent(QFocusEvent *evento)
{
    QTableView::focusOutEvent(evento);
    if (evento->reason() != Qt::PopupFocusReason) emit Salida();
}
