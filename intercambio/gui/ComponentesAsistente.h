#pragma once
// What the wizards are built from: the gradient panel (light at the top, darker towards the
// bottom, taking the mouse like any panel), their push buttons, their bold texts, and the bottom
// bar with the title and the four navigation buttons.

#include <QFont>
#include <QFrame>

class QLabel;
class QPushButton;

class PanelDegradado : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// A push button named `nombre` with the cp1252 caption `texto`, never the default button.
QPushButton *BotonAsistente(QWidget *padre, const char *nombre, const char *texto);
// The bold font of the wizards' texts and titles.
QFont NegritaAsistente();

// The height of the wizards' buttons: their caption whole in a bar of the wizards' sizes.
inline constexpr int AltoBotonAsistente = 22;

// The bottom bar: the panel "Draw3Dbajo", `alto` pixels high, holding the centred bold title
// "LTitulo" over the buttons "BAnterior", "BSiguiente", "BAyuda" and "BCerrar" (caption `cerrar`).
struct BarraAsistente {
    QFrame *Draw3Dbajo;
    QLabel *LTitulo;
    QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;
};
BarraAsistente CrearBarraAsistente(QWidget *dialogo, int alto, const char *cerrar);
