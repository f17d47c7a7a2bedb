#include "plataforma/gui/busquedadatos.h"

#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/texto.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <QLineEdit>
#include <QTableView>

// --- Control ---------------------------------------------------------------------------------

CombinacionBusqueda::CombinacionBusqueda(QWidget *padre)
    : QComboBox(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setEnabled(c != nullptr);
          SetValor(c ? c->AsString() : std::string());
      })
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    const auto escribir = [this] {
        if (enlace_.Tabla() && !enlace_.Mostrando()) enlace_.Escribir(Valor());
    };
    connect(this, &QComboBox::activated, this, escribir);
    connect(lineEdit(), &QLineEdit::editingFinished, this, escribir);
}

namespace {

// The whole text of the combo's edit is selected: what is typed next replaces it.
bool TodoElegido(const QComboBox *c)
{
    const QLineEdit *e = c->lineEdit();
    return e && !e->text().isEmpty() && e->selectedText() == e->text();
}

} // namespace

void CombinacionBusqueda::SetLista(TTabla *lista, const std::vector<std::string> &camposVisibles,
                                   const std::string &campoValor)
{
    // A new model puts the combo on its first row: the value shown is kept instead.
    const QString texto = currentText();
    const bool todo = TodoElegido(this);
    camposVisibles_ = camposVisibles;
    campoValor_ = campoValor;
    auto *nuevo = new ModeloTabla(lista, this);
    nuevo->SetSoloLectura(true);
    auto *vista = new QTableView(this);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->verticalHeader()->hide();
    // The combo deletes the model it replaces, its own child.
    setModel(nuevo);
    setView(vista);
    modelo_ = nuevo;
    // A reset of the list (opened, filtered, reindexed) also puts the combo on its first row, and
    // a row added to an empty list (the first free-text line typed) would show in every empty box
    // over the list.
    const auto guardar = [this] {
        textoAntes_ = currentText();
        todoElegidoAntes_ = TodoElegido(this);
    };
    connect(nuevo, &QAbstractItemModel::modelAboutToBeReset, this, guardar);
    connect(nuevo, &QAbstractItemModel::rowsAboutToBeInserted, this, guardar);
    connect(nuevo, &QAbstractItemModel::rowsAboutToBeRemoved, this, guardar);
    connect(nuevo, &QAbstractItemModel::modelReset, this, [this] {
        AplicarCampos();
        Restaurar(textoAntes_, todoElegidoAntes_);
    });
    const auto trasFilas = [this] {
        if (currentText() == textoAntes_ && (!textoAntes_.isEmpty() || currentIndex() < 0)) return;
        Restaurar(textoAntes_, todoElegidoAntes_);
    };
    connect(nuevo, &QAbstractItemModel::rowsInserted, this, trasFilas);
    connect(nuevo, &QAbstractItemModel::rowsRemoved, this, trasFilas);
    AplicarCampos();
    // Typing completes from the value field, without regard to case.
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    Restaurar(texto, todo);
}

// The fields shown and the value field, by name; nothing until the list is open.
void CombinacionBusqueda::AplicarCampos()
{
    auto *vista = qobject_cast<QTableView *>(view());
    TTabla *lista = modelo_ ? modelo_->Tabla() : nullptr;
    if (!vista || !lista || !lista->Active()) return;
    int valor = 0;
    for (int c = 0; c < lista->FieldCount(); ++c) {
        const std::string &n = lista->Fields(c)->FieldName();
        bool visible = false;
        for (const std::string &v : camposVisibles_) visible = visible || texto::CompararSinMayusculas(v, n) == 0;
        vista->setColumnHidden(c, !visible);
        if (texto::CompararSinMayusculas(campoValor_, n) == 0) valor = c;
    }
    if (modelColumn() != valor) setModelColumn(valor);
    vista->resizeColumnsToContents();
    vista->setMinimumWidth(vista->horizontalHeader()->length() + 4);
}

void CombinacionBusqueda::Restaurar(const QString &texto, bool todoElegido)
{
    if (enlace_.Tabla()) enlace_.Mostrar();
    else SetValor(ACp1252(texto));
    if (todoElegido && lineEdit()) lineEdit()->selectAll();
}

void CombinacionBusqueda::showPopup()
{
    if (titulo_.isEmpty() || !modelo_) return QComboBox::showPopup();
    if (ventana_) return ventana_->raise();
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(titulo_);
    auto *rejilla = new QTableView(d);
    rejilla->setModel(modelo_);
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->verticalHeader()->hide();
    // The same columns as the drop-down list.
    if (const auto *lista = qobject_cast<const QTableView *>(view()))
        for (int c = 0; c < modelo_->columnCount(); ++c) rejilla->setColumnHidden(c, lista->isColumnHidden(c));
    rejilla->resizeColumnsToContents();
    if (currentIndex() >= 0) rejilla->setCurrentIndex(modelo_->index(currentIndex(), modelColumn()));
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    auto *capas = new QVBoxLayout(d);
    capas->addWidget(rejilla, 1);
    capas->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, d, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, d, &QDialog::reject);
    connect(rejilla, &QAbstractItemView::doubleClicked, d, &QDialog::accept);
    connect(d, &QDialog::accepted, this, [this, rejilla] {
        const int fila = rejilla->currentIndex().row();
        if (fila < 0) return;
        setCurrentIndex(fila);
        emit activated(fila);
    });
    // Wide enough for the list's columns and for its title: a window manager draws the title in
    // a bold face beside an icon and three buttons about as wide as the title bar is high.
    QFont negrita = d->font();
    negrita.setBold(true);
    const QFontMetrics letra(negrita);
    const int titulo = letra.horizontalAdvance(titulo_) + 6 * (letra.height() + 6);
    d->resize(std::max({300, rejilla->horizontalHeader()->length() + 40, titulo}), 300);
    ventana_ = d;
    d->open();
}

std::string CombinacionBusqueda::Valor() const { return ACp1252(currentText()); }

void CombinacionBusqueda::SetValor(const std::string &valor)
{
    // Nothing chosen is no row, not a row that happens to be empty (a line being added).
    const int i = valor.empty() ? -1 : findText(DeCp1252(valor), Qt::MatchFixedString);
    setCurrentIndex(i);
    if (i < 0) setEditText(DeCp1252(valor));
}

// --- Grid column -----------------------------------------------------------------------------

DelegadoBusqueda::DelegadoBusqueda(RejillaDatos *rejilla, TTabla *lista_, std::vector<std::string> camposVisibles_,
                                   std::string campoValor_)
    : DelegadoRejilla(rejilla), lista(lista_), camposVisibles(std::move(camposVisibles_)),
      campoValor(std::move(campoValor_))
{
}

QWidget *DelegadoBusqueda::createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &indice) const
{
    if (AlEntrar) AlEntrar(const_cast<DelegadoBusqueda &>(*this), indice);
    auto *c = new CombinacionBusqueda(padre);
    c->SetLista(lista, camposVisibles, campoValor);
    c->SetTitulo(titulo);
    return c;
}

void DelegadoBusqueda::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    auto *c = qobject_cast<CombinacionBusqueda *>(editor);
    if (!c) return;
    c->SetValor(ACp1252(indice.data(Qt::EditRole).toString()));
    // As in a cell's line edit, typing replaces the value opened.
    c->lineEdit()->selectAll();
}

void DelegadoBusqueda::setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const
{
    if (auto *c = qobject_cast<CombinacionBusqueda *>(editor)) modelo->setData(indice, DeCp1252(c->Valor()));
}
