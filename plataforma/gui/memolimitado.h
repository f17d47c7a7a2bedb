#pragma once
// A memo held to the room its text is stored in, where each line break is kept as two
// characters (CR LF): what is typed or pasted past it is not taken, so the memo never shows more
// than a save keeps.

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

// A memo of plain text that a clipboard with nothing in it (no format at all: an X display's
// clipboard nobody owns) leaves as it is. The Qt of this system reads the first format of what
// is pasted without looking whether there is one, and the program would end on Ctrl+V.
class MemoTexto : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *fuente) const override;
    void insertFromMimeData(const QMimeData *fuente) override;
};

// The characters `texto` takes once stored, its line breaks as two.
int LargoGuardado(const QString &texto);

// Holds `memo` to `maximo` stored characters: an entry that would pass it loses its end, the
// letters just before the cursor, and the undo key takes the whole entry back.
void LimitarMemo(QPlainTextEdit *memo, int maximo);
