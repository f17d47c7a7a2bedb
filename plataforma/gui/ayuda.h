#pragma once
// Help contexts: the topic of the help file that a window, a page or a control is about. F1
// pressed in any window asks the installed help to show the context of the focused widget, or
// of its nearest parent that has one (0 when none has).

#include "plataforma/servicio.h"

#include <QObject>

class QWidget;

// What shows the help file (the main window); F1 does nothing while none is installed.
class AyudaPrograma {
public:
    virtual ~AyudaPrograma() = default;
    virtual void MostrarAyuda(int contexto) = 0;
};

void PonerContextoAyuda(QWidget *w, int contexto);
// The context of `w` or of its nearest parent that has one; 0 when none.
int ContextoAyuda(const QWidget *w);

// Asks the installed help for the context of `w`, as F1 pressed there does (a window's "Ayuda"
// button); nothing while none is installed.
void PedirAyuda(const QWidget *w);

// Hears F1 in every window while it lives and asks the installed help for the focused widget's
// context.
class TeclaAyuda : public QObject {
public:
    TeclaAyuda();
    ~TeclaAyuda() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
