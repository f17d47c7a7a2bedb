#pragma once
// A row of controls that goes on in a second line (and more) when its place is narrower than the
// row: each control keeps the width its caption needs instead of being squeezed until its
// caption is cut. Controls are laid left to right at their size hints, top-aligned in each line.

#include <QLayout>
#include <QList>

class FilaFluida : public QLayout {
public:
    explicit FilaFluida(QWidget *padre = nullptr, int espacio = 6);
    ~FilaFluida() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int indice) const override;
    QLayoutItem *takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int ancho) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &r) override;

private:
    // Lays the items within `r` (only measures when `medir`); the height used.
    int Disponer(const QRect &r, bool medir) const;

    QList<QLayoutItem *> items_;
    int espacio_;
};
