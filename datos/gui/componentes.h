#pragma once
// Small makers of the data frame's components: each named by its objectName (the language file
// finds it by that name) and captioned with its Spanish default in cp1252; and the guard of the
// handlers they call.

#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace componentes {

template <class W> W *Nombrar(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

inline QLabel *Etiqueta(const char *nombre, const char *texto, QWidget *padre)
{
    return Nombrar(new QLabel(DeCp1252(texto), padre), nombre);
}

inline QPushButton *Boton(const char *nombre, const char *texto, QWidget *padre)
{
    return Nombrar(new QPushButton(DeCp1252(texto), padre), nombre);
}

// A radio group of buttons that stay down once pressed ("Ordenar por:").
inline void Conmutables(std::initializer_list<QPushButton *> botones)
{
    for (QPushButton *b : botones) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
}

// A typed '"' becomes '\xBD' in the session edits; true when replaced.
inline bool CambiarComillas(QString &texto)
{
    if (texto != QStringLiteral("\"")) return false;
    texto = QString(QChar(0xBD));
    return true;
}

// A grid that shows the field `nombre` alone, also after its table is reopened.
inline void SoloCampo(RejillaDatos *g, std::string nombre)
{
    const auto ocultar = [g, nombre] {
        TTabla *t = g->Tabla();
        if (!t || !t->Active()) return;
        for (int c = 0; c < t->FieldCount(); ++c) g->setColumnHidden(c, t->Fields(c)->FieldName() != nombre);
    };
    QObject::connect(g->Modelo(), &QAbstractItemModel::modelReset, g, ocultar);
    ocultar();
}

// Runs a handler a widget calls: a table error is shown, never let out into the event loop.
template <typename F> void Protegido(F manejador)
{
    try {
        manejador();
    } catch (const ErrorBaseDatos &e) {
        CajaMensaje(e.what(), TituloAtencion, MB_OK | MB_ICONSTOP);
    }
}

// The grid's current column as the user counts it: the indicator column 0, the first shown
// column 1, hidden columns not counted; 0 without a current cell.
inline int ColumnaVista(const RejillaDatos *g)
{
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return 0;
    int c = 1;
    for (int k = 0; k < i.column(); ++k)
        if (!g->isColumnHidden(k)) ++c;
    return c;
}

// A navigator's buttons' hints.
inline void PistasNavegador(NavegadorDatos *n,
                            std::initializer_list<std::pair<NavegadorDatos::Boton, const char *>> pistas)
{
    for (const auto &[b, p] : pistas) n->SetPista(b, DeCp1252(p));
}

// The hourglass while the frame works (on with true, off again with false; they nest).
inline void Ocupado(bool ocupado)
{
    if (ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The IDs of the rows grid `g` shows, top to bottom, read from its rows so that its table keeps
// its row and any edit in progress; empty when the grid is not over `t` or `t` is closed. A new
// row not typed in yet has none.
inline std::vector<int> IdsMostrados(const RejillaDatos *g, TTabla &t)
{
    std::vector<int> ids;
    if (g->Tabla() != &t || !t.Active()) return ids;
    const QAbstractItemModel *m = g->model();
    const int columna = t.FieldByName("ID")->Index();
    bool numero = false;
    for (int f = 0; f < m->rowCount(); ++f) {
        const int id = m->index(f, columna).data().toString().trimmed().toInt(&numero);
        if (numero) ids.push_back(id);
    }
    return ids;
}

} // namespace componentes
