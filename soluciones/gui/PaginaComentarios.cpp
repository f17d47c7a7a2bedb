/*
 * Builds the comments page as a scroll area holding two captions, two memos and an edit, and moves
 * the two comments and the apply-to text between those fields and the stores. Mostrar fills the
 * fields and marks the page open. Guardar writes them back only while the page is open and
 * ComentSolucion is set. Dejar writes and then closes the page, so a later Guardar writes nothing
 * until the next Mostrar. A connection to the application's focus changes turns the focus leaving
 * the page into FocoFuera.
 */
#include "soluciones/gui/PaginaComentarios.h"

#include "motor/modelo.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/comentarios.h"
#include "soluciones/gui/piezasmarco.h"

#include "plataforma/gui/memolimitado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using piezasmarco::Nuevo;

} // namespace

TPaginaComentarios::TPaginaComentarios(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("TabComent"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    ScrollBox1 = Nuevo<QScrollArea>(this, "ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    l->addWidget(ScrollBox1);
    auto *caja = new QWidget;
    auto *lc = new QVBoxLayout(caja);
    LComentSoluc = Nuevo<QLabel>(caja, "LComentSoluc");
    LComentSoluc->setText(DeCp1252("Comentarios privados a toda la soluci\xF3n"));
    MemoComent = Nuevo<MemoTexto>(caja, "MemoComent");
    LComentHor = Nuevo<QLabel>(caja, "LComentHor");
    LComentHor->setText(DeCp1252("Comentarios individuales a un horario (pueden aparecer al imprimir)"));
    LAplicar = Nuevo<QLabel>(caja, "LAplicar");
    LAplicar->setText(DeCp1252("Aplicar a:"));
    MemoComentIndiv = Nuevo<MemoTexto>(caja, "MemoComentIndiv");
    EdAplicar = Nuevo<QLineEdit>(caja, "EdAplicar");
    // The list, not the creation order, sets the order from top to bottom, so the apply-to caption
    // and its edit stand between the timetable caption and the individual memo.
    for (QWidget *w : std::initializer_list<QWidget *>{LComentSoluc, MemoComent, LComentHor, LAplicar,
                                                       EdAplicar, MemoComentIndiv})
        lc->addWidget(w);
    ScrollBox1->setWidget(caja);

    MemoComent->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoComent->setTabChangesFocus(false);
    MemoComentIndiv->setTabChangesFocus(false);
    // Each memo gets its own maximum, since the solution's comment and the individual comment have
    // different limits.
    LimitarMemo(MemoComent, MaxComentarioSolucion);
    LimitarMemo(MemoComentIndiv, MaxComentarioRecurso);
    foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *ahora) {
        // Only a move from inside the page to outside it signals: moving between the page's own
        // fields does not, nor does focus arriving from outside. A null `ahora` counts as outside.
        if (antes && isAncestorOf(antes) && !(ahora && isAncestorOf(ahora))) emit FocoFuera();
    });
}

// The page's children go after this object: their focus leaving must not reach the frame.
TPaginaComentarios::~TPaginaComentarios() { disconnect(foco_); }

void TPaginaComentarios::Mostrar(const TRecurso *recursos, int recurso)
{
    const TComentarios c = LeerComentarios(recursos, recurso);
    MemoComent->setPlainText(DeCp1252(c.solucion));
    MemoComentIndiv->setPlainText(DeCp1252(c.individual));
    EdAplicar->setText(DeCp1252(c.aplicar));
    abierta_ = true;
}

void TPaginaComentarios::Guardar(TRecurso *recursos)
{
    // Nothing is written before a Mostrar, so fields never read from the stores cannot overwrite
    // them.
    if (!abierta_ || !ComentSolucion) return;
    GuardarComentarios(recursos, ACp1252(MemoComent->toPlainText()), ACp1252(MemoComentIndiv->toPlainText()),
                       ACp1252(EdAplicar->text()));
}

void TPaginaComentarios::Dejar(TRecurso *recursos)
{
    if (!abierta_) return;
    // Guardar runs before abierta_ is cleared, because it writes nothing once the page is closed.
    Guardar(recursos);
    abierta_ = false;
}
