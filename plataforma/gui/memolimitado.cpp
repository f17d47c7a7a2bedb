#include "plataforma/gui/memolimitado.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>

namespace {

bool SinNada(const QMimeData *fuente) { return !fuente || fuente->formats().isEmpty(); }

} // namespace

bool MemoTexto::canInsertFromMimeData(const QMimeData *fuente) const
{
    return !SinNada(fuente) && QPlainTextEdit::canInsertFromMimeData(fuente);
}

void MemoTexto::insertFromMimeData(const QMimeData *fuente)
{
    if (!SinNada(fuente)) QPlainTextEdit::insertFromMimeData(fuente);
}

int LargoGuardado(const QString &texto) { return static_cast<int>(texto.size() + texto.count(QChar(u'\n'))); }

void LimitarMemo(QPlainTextEdit *memo, int maximo)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        const QString t = memo->toPlainText();
        int sobra = LargoGuardado(t) - maximo;
        if (sobra <= 0) return;
        // The letters just entered stand before the cursor; with too few there (a text set
        // whole), the end goes.
        QTextCursor c = memo->textCursor();
        c.clearSelection();
        int fin = c.position();
        if (LargoGuardado(t.left(fin)) < sobra) {
            fin = static_cast<int>(t.size());
            c.movePosition(QTextCursor::End);
        }
        int inicio = fin;
        while (inicio > 0 && sobra > 0) sobra -= t[--inicio] == QChar(u'\n') ? 2 : 1;
        c.setPosition(inicio, QTextCursor::KeepAnchor);
        // One edit block with the entry's own, so that a single undo takes back what was typed.
        c.joinPreviousEditBlock();
        c.removeSelectedText();
        c.endEditBlock();
        memo->setTextCursor(c);
    });
}
