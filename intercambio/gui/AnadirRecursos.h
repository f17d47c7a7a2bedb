#pragma once
// The dialogs that add teachers (TFormAnadirProfes) or rooms (TFormAnadirAulas) in blocks. Both
// edit the data module's scratch table in a grid; "Añadir este bloque" appends a numbered block
// and OK writes every scratch row back into the working table (intercambio/anadirbloque.h holds
// those steps). When the new rows do not fit, OK says so and the dialog stays open. The data
// frame creates one through the add-dialog factory, shows it modally and frees it.

#include "intercambio/anadirbloque.h"

#include <QDialog>

class NavegadorDatos;
class QComboBox;
class QLabel;
class LimiteTecleo;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RejillaDatos;
class TTabla;

// What the two dialogs share: the block widgets, the grid, the navigator and the buttons.
class TFormAnadirRecursos : public QDialog {
    Q_OBJECT

public:
    ~TFormAnadirRecursos() override;
    void BAnadirBloqueClick();
    void BOKClick();

protected:
    TFormAnadirRecursos(TipoAnadir tipo, QWidget *owner);
    // The values of the block's other widgets.
    virtual ValoresBloque Valores() const;
    TTabla &Temp() const;
    // A name prefix the dialog makes itself (from the department): shown whole, however much
    // longer than the 15 characters the user may type into the box.
    void PonerNombreEmpieza(const QString &texto);
    QWidget *PanelBloque;    // the block widgets' column, for the kinds' own rows
    // The components each kind fills or hooks up itself.
    QLineEdit *EdAbrevEmpieza, *EdNombreEmpieza;
    RejillaDatos *Rejilla;
    NavegadorDatos *wwDBNavigator1;

private:
    TipoAnadir tipo_;
    LimiteTecleo *limiteNombre_;   // owned by EdNombreEmpieza
    QLabel *LExplica, *LNumero, *LAbrevEmpieza, *LNombreEmpieza;
    QSpinBox *EdNumProf;
    QPushButton *BAnadirBloque, *BOK, *BCancelar;
};

class TFormAnadirProfes : public TFormAnadirRecursos {
    Q_OBJECT

public:
    explicit TFormAnadirProfes(QWidget *owner = nullptr);
    ~TFormAnadirProfes() override;

    void DataSourceProfTempUpdateData();
    void wwDBLookupDepartProfChange();

    QLabel *LDepart;
    QComboBox *wwDBLookupDepartProf, *wwDBLookupDepartProf2;
    RejillaDatos *DBGridProfes;

protected:
    ValoresBloque Valores() const override;
};

class TFormAnadirAulas : public TFormAnadirRecursos {
    Q_OBJECT

public:
    explicit TFormAnadirAulas(QWidget *owner = nullptr);

    QLabel *LEdificio, *LMaxAlum;
    QLineEdit *EdEdificio;
    QSpinBox *EdMaxAlumAula;
    RejillaDatos *DBGridAulas;

protected:
    ValoresBloque Valores() const override;
};
