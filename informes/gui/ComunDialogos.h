#pragma once
// Small helpers the report dialogs share.

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// A widget with its object name, as the translation of the form looks it up.
template <class W> W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

// The departments of the data module's departments table, for the department look-up list.
QStringList DepartamentosLista();

// A small drawn sheet, upright or lying, `lado` pixels square at most, for the orientation
// choices of the print dialogs.
QPixmap HojaDibujada(bool apaisada, int lado = 32);

// The OK (default) and Cancelar buttons of the selection dialogs, made after their own controls.
struct BotonesAceptar {
    QPushButton *BOK = nullptr, *BCancelar = nullptr;
    void Crear(QDialog *dialogo);
};

// What both timetable selection dialogs (the print's and the clipboard copy's) offer first: only
// the timetable shown, a range of timetable numbers, a list of abbreviations and a department.
// Every control is a child of the dialog named as the language file names it.
struct EleccionHorarios {
    QCheckBox *CBHorActual = nullptr;
    QLabel *LDesde = nullptr, *Lhasta = nullptr, *LAbrev = nullptr, *LDepart = nullptr;
    QLineEdit *EdDesde = nullptr, *EdHasta = nullptr, *EdAbrevHorarios = nullptr;
    QComboBox *EdDepart = nullptr;

    // The choice's controls, made in this order under `dialogo` (which sets their tab order):
    // `textoActual` the caption of CBHorActual (cp1252), `nombreAbrev` the name of the list's label.
    void Crear(QDialog *dialogo, const char *textoActual, const char *nombreAbrev);
    // The dialog's column: the choice, then what `medio` adds (the dialog's own controls), then
    // the buttons on the right.
    QVBoxLayout *Colocar(QDialog *dialogo, const std::function<void(QVBoxLayout &)> &medio,
                         const BotonesAceptar &botones) const;
};

// The dialog's caption followed by what the view of kind `tipoVista` (1 to 6) lists; another
// kind leaves it as it is.
void TituloSeleccion(QDialog &dialogo, int tipoVista);
