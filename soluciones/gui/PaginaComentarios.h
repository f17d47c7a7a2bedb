#pragma once
// The comments page of a solution frame ("Comentarios", object name TabComent): the private
// comment of the whole solution, and the individual comment of the timetable shown with the
// entities it applies to. The page owns its labels, memos and edit (children of its scroll box).
// It reads the stores when it is shown (Mostrar) and writes them when the user leaves it, or
// when the frame asks before a save, a print or its end (Guardar); it never writes what it did
// not read first.

#include <QWidget>

struct TRecurso;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

class TPaginaComentarios : public QWidget {
    Q_OBJECT

public:
    explicit TPaginaComentarios(QWidget *padre);
    ~TPaginaComentarios() override;

    // The fields from the stores, for entity `recurso` of `recursos`; the page is then open.
    void Mostrar(const TRecurso *recursos, int recurso);
    // While the page is open, what its fields hold reaches the stores of `recursos`.
    void Guardar(TRecurso *recursos);
    // Another page came to the front: what the fields hold is written, and the page is closed.
    void Dejar(TRecurso *recursos);

signals:
    // The focus went from a widget of the page to one outside it.
    void FocoFuera();

private:
    QScrollArea *ScrollBox1;
    QLabel *LComentSoluc, *LComentHor, *LAplicar;
    QPlainTextEdit *MemoComent, *MemoComentIndiv;
    QLineEdit *EdAplicar;
    bool abierta_ = false;              // shown and not left since
    QMetaObject::Connection foco_;      // the application's focus changes
};
