#include "plataforma/gui/busquedadatos.h"

#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/texto.h"

#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

// --- Control ---------------------------------------------------------------------------------

CombinacionBusqueda::CombinacionBusqueda(QWidget *padre) : QComboBox(padre)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void CombinacionBusqueda::SetLista(TTabla *lista, const std::vector<std::string> &camposVisibles,
                                   const std::string &campoValor)
{
    auto *nuevo = new ModeloTabla(lista, this);
    nuevo->SetSoloLectura(true);
    auto *vista = new QTableView(this);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->verticalHeader()->hide();
    setModel(nuevo);
    setView(vista);
    delete modelo_;
    modelo_ = nuevo;
    int valor = 0;
    if (lista && lista->Active()) {
        for (int c = 0; c < lista->FieldCount(); ++c) {
            const std::string &n = lista->Fields(c)->FieldName();
            bool visible = false;
            for (const std::string &v : camposVisibles) visible = visible || texto::CompararSinMayusculas(v, n) == 0;
            vista->setColumnHidden(c, !visible);
            if (texto::CompararSinMayusculas(campoValor, n) == 0) valor = c;
        }
    }
    setModelColumn(valor);
    vista->resizeColumnsToContents();
    vista->setMinimumWidth(vista->horizontalHeader()->length() + 4);
    // Typing completes from the value field, without regard to case.
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
}

std::string CombinacionBusqueda::Valor() const { return ACp1252(currentText()); }

void CombinacionBusqueda::SetValor(const std::string &valor)
{
    const int i = findText(DeCp1252(valor), Qt::MatchFixedString);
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
    return c;
}

void DelegadoBusqueda::setEditorData(QWidget *editor, const QModelIndex &indice) const
{
    if (auto *c = qobject_cast<CombinacionBusqueda *>(editor)) c->SetValor(ACp1252(indice.data(Qt::EditRole).toString()));
}

void DelegadoBusqueda::setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const
{
    if (auto *c = qobject_cast<CombinacionBusqueda *>(editor)) modelo->setData(indice, DeCp1252(c->Valor()));
}
