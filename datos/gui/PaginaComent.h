#pragma once
// The comments page of the data frame: the data set's private comment, shown from its buffer
// when the page is shown and stored back into it when the page is left or the data are saved.

#include <QWidget>

class MarcoPaginas;
class QLabel;
class QPlainTextEdit;

class TPaginaComent : public QWidget {
    Q_OBJECT

public:
    explicit TPaginaComent(MarcoPaginas &marco);

    // OnShow: no table current, the comment buffer's text in the memo.
    void TabComentShow();
    // The comment buffer's text into the memo: on the frame's creation, so that the memo holds
    // the data set's comment whether or not the page has been shown (every store of the frame
    // writes the memo back), and on each showing.
    void Cargar();
    // The memo's text into the comment buffer.
    void Guardar();

private:
    MarcoPaginas &marco_;
    QLabel *LComentarios;
    QPlainTextEdit *MemoComent;
};
