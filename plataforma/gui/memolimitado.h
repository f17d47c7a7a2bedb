#pragma once
// A memo held to the room its text is stored in, where each line break is kept as two
// characters (CR LF): what is typed or pasted past it is not taken, so the memo never shows more
// than a save keeps.

#include <QString>

class QPlainTextEdit;

// The characters `texto` takes once stored, its line breaks as two.
int LargoGuardado(const QString &texto);

// Holds `memo` to `maximo` stored characters: an entry that would pass it loses its end, the
// letters just before the cursor, and the undo key takes the whole entry back.
void LimitarMemo(QPlainTextEdit *memo, int maximo);
