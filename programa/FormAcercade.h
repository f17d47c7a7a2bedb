#pragma once
// The About box: the program's name and version over a tinted background with a logo. Created,
// translated, shown modally and freed by the main window's "Acerca de..." command.

#include <QDialog>

class QLabel;
class QPushButton;

class TFormAcercade : public QDialog {
    Q_OBJECT

public:
    explicit TFormAcercade(QWidget *parent = nullptr);

    QLabel *fcImager2;                    // the logo
    QLabel *LGenerador;
    QLabel *OvcLabel1;
    QLabel *OvcLabel3;
    QPushButton *BOK;

protected:
    void paintEvent(QPaintEvent *e) override;   // the tiled background (fcImager1)
    void changeEvent(QEvent *e) override;

private:
    void AjustarATitulo();
};
