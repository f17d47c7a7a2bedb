#pragma once
// The find dialog: searches the field of the current grid column, forward or backward from the
// row after (or before) the current one, and replaces the whole field's text. It works on the
// table, the grid and the field the data frame designates (`Objetivo`); with none its buttons do
// nothing. Closing only hides it; the texts and options stay for the next showing.
//
// A replacement the field cannot take (a non-number in a number field) is refused with the
// table's message and the row is left as it was; a read-only column is never replaced.

#include <QDialog>

#include <functional>
#include <string>

class EntradaValores;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RejillaDatos;
class TTabla;

class TFormBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormBuscar(QWidget *owner = nullptr);

    // What the dialog works on: the table, its grid (may be null) and the field's name, and
    // the entry its jumps and replacements go down (null: made on the table itself).
    struct TObjetivo {
        TTabla *tabla = nullptr;
        RejillaDatos *rejilla = nullptr;
        std::string campo;
        EntradaValores *entrada = nullptr;
    };
    std::function<TObjetivo()> Objetivo;

    // 1 when the field's text (cp1252) matches the search text under the options, else 0.
    int CoincideTexto(const std::string &textoCampo, const std::string &buscado) const;
    // 1 when a row was found (the table stands on it), else 0 (on the last or first row).
    int BuscarSiguiente();

    void BBuscaClick();
    void BReemplazarClick();
    void ReemplazaTodo0Click();

    QLineEdit *TextoBuscar, *TextoReemplazar;
    QGroupBox *RBDireccion;
    QRadioButton *RBAdelante, *RBAtras;
    QCheckBox *CBPalabraCompleta, *CBMayoMin;
    QPushButton *BBusca, *BReemplazar, *BReemplazaTodo;

protected:
    void closeEvent(QCloseEvent *evento) override;   // FormClose: only hidden

private:
    TObjetivo ObjetivoActual() const;
    int BuscarSiguiente(const TObjetivo &o);
    bool Reemplazar(const TObjetivo &o);
};
