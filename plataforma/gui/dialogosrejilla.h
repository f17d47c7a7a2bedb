#pragma once
// The grids' search and filter dialogs over one table cursor, with the texts of wwIntl1().
//
// DialogoBuscarRejilla: the table's rows in a grid; "search by" one of the fields that an index
// starts with (the cursor takes that index while the dialog is open) and "search characters": as
// they are typed the cursor goes to the first row whose field starts with them, letter case
// aside. OK keeps the row reached; Cancel goes back to the row the dialog opened on. Either way
// the cursor gets its own index back, keeping the row. With a shadow (a second cursor over the
// same file) the dialog lists and searches the shadow instead, and only OK moves the table, to
// the row picked. It may list only some fields, in their order and under their own titles; the
// first of them that an index starts with is the one searched by at first. It opens wide enough
// for its columns and its title.
//
// DialogoFiltroRejilla: per field of the table a value matched exactly, at the start or anywhere,
// with or without regard to letter case, or a range with optional ends. The fields list shows
// all the fields or only those with a criterion, in the table's order or alphabetically. OK turns
// the criteria into the table's filter clauses (no criterion: the filter is switched off), or
// into its record filter when asked (no criterion: none); a filter that leaves no row is not
// applied, the dialog says so and stays open. It opens showing the filter in force.
//
// Neither owns the cursor.

#include "plataforma/criteriosfiltro.h"
#include "plataforma/tabla.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class EntradaValores;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class RejillaDatos;

// A field a search dialog lists, under its title (cp1252; empty: the field's label).
struct CampoListado {
    std::string campo;
    std::string titulo;
};

class DialogoBuscarRejilla : public QDialog {
    Q_OBJECT
public:
    // `sombra`: the cursor listed and searched (null, or closed: the table itself); `listados`:
    // the fields shown (none: every visible field).
    explicit DialogoBuscarRejilla(TTabla *tabla, QWidget *padre = nullptr, TTabla *sombra = nullptr,
                                  const std::vector<CampoListado> &listados = {});
    ~DialogoBuscarRejilla() override;

    // Where the jumps to a row found, and back to the starting row on Cancel, go (not owned);
    // null: the dialog moves the cursor itself.
    void SetEntrada(EntradaValores *entrada) { entrada_ = entrada; }

    // The fields offered in "search by" (cp1252 names); the first is chosen.
    std::vector<std::string> CamposBusqueda() const;
    // Chooses the field to search by; false when it is not offered.
    bool SetCampoBusqueda(const std::string &campo);
    // Goes to the first row whose field starts with `texto` (cp1252); false when none does (the
    // cursor stays).
    bool Buscar(const std::string &texto);

    void done(int resultado) override;

    QLabel *LBuscarPor;
    QComboBox *CBBuscarPor;
    QLabel *LBuscarCar;
    QLineEdit *EBuscar;
    RejillaDatos *Rejilla;
    QDialogButtonBox *Botones;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void Traducir();
    void Listar(const std::vector<CampoListado> &listados);

    TTabla *tabla_;
    TTabla *lista_;   // the cursor listed and searched: the shadow or the table
    EntradaValores *entrada_ = nullptr;
    std::string indiceOriginal_;
    TBookmark inicio_;
    std::vector<std::string> campos_;
    bool cerrado_ = false;
};

class DialogoFiltroRejilla : public QDialog {
    Q_OBJECT
public:
    // Where the criteria go: the table's filter (switched on and off with them), or its record
    // filter, which holds whatever the filter switch says.
    enum class Metodo { PorFiltro, PorFiltroRegistro };

    explicit DialogoFiltroRejilla(TTabla *tabla, QWidget *padre = nullptr, Metodo metodo = Metodo::PorFiltro);

    // One criterion per field the dialog offers, in the table's order.
    const std::vector<CriterioFiltro> &Criterios() const { return criterios_; }
    // Shows the criterion of `campo` in the editors; false when the field is not offered.
    bool ElegirCampo(const std::string &campo);
    // How a field without a criterion matches its value until the user chooses (exact at first).
    void SetCoincidenciaPorDefecto(TTipoCoincidencia tipo);
    // The summary of the criteria, one line each (cp1252); empty when there is none.
    std::string Resumen() const;

    // What OK does; false when the dialog stays open.
    bool Aplicar();

private:
    // Components, each named (objectName) as its member.
    QLabel *LCampos;
    QListWidget *ListaCampos;
    QRadioButton *RBTodos, *RBBuscados;
    QGroupBox *GBOrden;
    QRadioButton *RBAlfabetico, *RBLogico;
    QLabel *LValor;
    QLineEdit *EValor;
    QGroupBox *GBTipo;
    QRadioButton *RBExacta, *RBComienzo, *RBCualquiera;
    QCheckBox *CBMayusculas;
    QRadioButton *RBPorValor, *RBPorRango;
    QLabel *LDesde, *LHasta;
    QLineEdit *EDesde, *EHasta;
    QPushButton *BVaciarDesde, *BVaciarHasta;
    QPushButton *BResumen, *BOtraBusqueda, *BLimpiar;
    QLabel *LResumen;
    QPlainTextEdit *TextoResumen;
    QDialogButtonBox *Botones;

    void Traducir();
    void LlenarLista();
    void Mostrar();
    void Guardar();
    void VerResumen();
    int Actual() const;

    TTabla *tabla_;
    Metodo metodo_;
    std::vector<CriterioFiltro> criterios_;
    std::vector<std::string> etiquetas_;   // the fields' display labels, cp1252
    int actual_ = -1;
    bool mostrando_ = false;
    TTipoCoincidencia porDefecto_ = TTipoCoincidencia::Exacta;
};
