#pragma once
// The sizing overlay of the cell layout editor: the user picks one of the registered widgets (the
// sample cell or a sample element) with either mouse button, drags it with the left button to
// move it, and drags one of its eight handles to resize it. Positions and sizes snap to a grid of
// two pixels; a widget never gets smaller than 5 x 5 pixels. The handles are children of the
// canvas given, drawn above everything on it.

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class TControlTamano : public QObject {
    Q_OBJECT

public:
    explicit TControlTamano(QWidget *lienzo);
    ~TControlTamano() override;

    static constexpr int Rejilla = 2;
    static constexpr int Minimo = 5;

    // Asked before a widget becomes the target (null: the target is being cleared); false keeps
    // the current one.
    std::function<bool(QWidget *)> TargetChanging;
    // Told after the target changed.
    std::function<void(QWidget *)> TargetChanged;
    // Told after the target was moved or resized by the user.
    std::function<void(QWidget *)> Moved;

    // Mouse presses on the widget select it (when TargetChanging allows).
    void Registrar(QWidget *w);
    // Moving and resizing keep the widget inside `zona` (in its parent's coordinates); resizing
    // keeps it within its own maximum size as well.
    void Limitar(QWidget *w, QRect zona) { zonas_.insert(w, zona); }
    QWidget *Objetivo() const { return objetivo_; }
    // Makes the widget the target (null clears it), through TargetChanging and TargetChanged.
    void PonerObjetivo(QWidget *w);
    // Puts the handles around the target again (after its size changed by other means).
    void Actualizar();

    // Resizes the target by dragging handle `asa` (0 top-left, then clockwise) by `delta`.
    void Redimensionar(int asa, QRect inicial, QPoint delta);
    // The handle's widget, for tests.
    QWidget *Asa(int i) const { return asas_[i]; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    static int Ajustar(int v) { return (v + (v >= 0 ? 1 : -1)) / Rejilla * Rejilla; }
    QPoint DentroDeZona(QWidget *w, QPoint p) const;
    QHash<QWidget *, QRect> zonas_;
    QPointer<QWidget> lienzo_;
    QPointer<QWidget> objetivo_;
    std::array<QWidget *, 8> asas_{};
    bool moviendo_ = false;
    QPoint inicioRaton_;
    QPoint inicioPos_;
};
