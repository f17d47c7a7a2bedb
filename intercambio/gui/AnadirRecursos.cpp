/*
 * Builds the dialogs that add teachers or rooms in blocks. The base constructor lays out the block
 * form, the grid, the navigator and OK/Cancel, and each kind's constructor then adds its own form
 * rows, prepares the data module's scratch table for its kind and binds the grid and navigator to
 * it. Valores gathers the form into a ValoresBloque, and each kind adds its own fields; the block
 * button passes that and the scratch table to AnadirBloque, and OK passes the table to
 * EscribirTablaTemp. Hooks set on the shared scratch table in the constructors are cleared again
 * in the destructors.
 */
#include "intercambio/gui/AnadirRecursos.h"

#include "motor/traducir.h"
#include "intercambio/gui/Nombrados.h"
#include "plataforma/campo.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

// The typing limit of a text box that the dialog may also fill itself: typing never makes the
// text longer than `limite` characters, but a longer text the dialog put there (which is not
// validated; Permitir says its length) stays whole and may be edited, not lengthened.
class LimiteTecleo : public QValidator {
public:
    LimiteTecleo(int limite, QObject *duena) : QValidator(duena), limite_(limite) {}
    void Permitir(qsizetype largo) { largo_ = largo; }
    // Example with limite_ 15 after Permitir(20): typing a 21st character is refused. Deleting
    // down to 18 is accepted and records 18, so the text may then grow back only to 18, and at
    // most to 15 once it is that short.
    State validate(QString &texto, int &) const override
    {
        if (texto.size() > std::max<qsizetype>(limite_, largo_)) return Invalid;
        // Recording the accepted length lets the ceiling shrink as the user deletes, down to
        // limite_.
        largo_ = texto.size();
        return Acceptable;
    }

private:
    int limite_;
    // Mutable because validate is const but must remember each accepted length.
    mutable qsizetype largo_ = 0;   // the length of the text as it stands
};

namespace {

// Any kind other than Profes gets the room scratch table.
TTabla &TablaTemp(TipoAnadir tipo) { return tipo == TipoAnadir::Profes ? DataMod->TablaProfTemp : DataMod->TablaAulaTemp; }

// The departments of Depart.dbf, in DEP order.
QStringList Departamentos()
{
    QStringList v;
    TTabla &d = DataMod->TablaDepart;
    // The department table is opened if needed and left open afterwards.
    if (!d.Active()) d.Open();
    // Walks every record from the first, converting each DEP value from cp1252; an empty table
    // gives an empty list.
    for (d.First(); !d.Eof(); d.Next()) v << DeCp1252(d.FieldByName(campo::DEP)->AsString());
    return v;
}

} // namespace

TFormAnadirRecursos::TFormAnadirRecursos(TipoAnadir tipo, QWidget *owner) : QDialog(owner), tipo_(tipo)
{
    const bool profes = tipo == TipoAnadir::Profes;
    setObjectName(QString::fromLatin1(profes ? "FormAnadirProfes" : "FormAnadirAulas"));
    setWindowTitle(DeCp1252(profes ? "A\xF1" "adir profesores" : "A\xF1" "adir aulas"));
    PonerContextoAyuda(this, profes ? 4005 : 4001);
    LExplica = Componente<QLabel>(this, "LExplica",
                        profes ? "Se pueden a\xF1" "adir bloques de profesores utilizando el esquema de la izquierda o "
                                 "escribir los profesores uno a uno."
                               : "Se pueden a\xF1" "adir bloques de aulas utilizando el esquema de la izquierda o "
                                 "escribir las aulas una a una.");
    LExplica->setWordWrap(true);

    PanelBloque = new QWidget(this);
    auto *formulario = new QFormLayout(PanelBloque);
    LNumero = Componente<QLabel>(PanelBloque, "LNumProf", profes ? "N\xFAmero de profesores:" : "N\xFAmero de aulas:");
    EdNumProf = Nombrado(new QSpinBox(PanelBloque), "EdNumProf");
    // One to ninety-nine resources per block, five by default.
    EdNumProf->setRange(1, 99);
    EdNumProf->setValue(5);
    LAbrevEmpieza = Componente<QLabel>(PanelBloque, "LAbrevEmpieza", "Abreviatura empieza con:");
    EdAbrevEmpieza = Nombrado(new QLineEdit(PanelBloque), "EdAbrevEmpieza");
    // The abbreviation prefix is at most two characters, typed or set.
    EdAbrevEmpieza->setMaxLength(2);
    EdAbrevEmpieza->setText(QString::fromLatin1(profes ? "Pr" : "Au"));
    LNombreEmpieza = Componente<QLabel>(PanelBloque, "LNombreEmpieza", "Nombre empieza con:");
    EdNombreEmpieza = Nombrado(new QLineEdit(PanelBloque), "EdNombreEmpieza");
    // The validator is parented to the box, so it is deleted with it. It must exist before
    // PonerNombreEmpieza below, which calls it.
    limiteNombre_ = new LimiteTecleo(15, EdNombreEmpieza);
    EdNombreEmpieza->setValidator(limiteNombre_);
    PonerNombreEmpieza(DeCp1252(profes ? TextoTraducido("SProfe", "Profesor") : TextoTraducido("SAula", "Aula")));
    formulario->addRow(LNumero, EdNumProf);
    formulario->addRow(LAbrevEmpieza, EdAbrevEmpieza);
    formulario->addRow(LNombreEmpieza, EdNombreEmpieza);
    BAnadirBloque = Nombrado(new QPushButton(DeCp1252("A\xF1" "adir este bloque"), PanelBloque), "BAnadirBloque");

    Rejilla = new RejillaDatos(this);
    Rejilla->setObjectName(QString::fromLatin1(profes ? "DBGridProfes" : "DBGridAulas"));
    wwDBNavigator1 = Nombrado(new NavegadorDatos(this), "wwDBNavigator1");
    using N = NavegadorDatos;
    wwDBNavigator1->SetBotones({N::Primero, N::Anterior, N::Siguiente, N::Ultimo, N::Insertar, N::Borrar});
    wwDBNavigator1->SetDestinoNuevo(Rejilla);
    BOK = Nombrado(new QPushButton(QString::fromLatin1("&OK"), this), "BOK");
    BCancelar = Nombrado(new QPushButton(QString::fromLatin1("&Cancelar"), this), "BCancelar");

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(PanelBloque);
    izquierda->addWidget(BAnadirBloque);
    izquierda->addStretch();
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(wwDBNavigator1);
    derecha->addWidget(Rejilla, 1);
    auto *centro = new QHBoxLayout;
    centro->addLayout(izquierda);
    centro->addLayout(derecha, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(LExplica);
    todo->addLayout(centro, 1);
    todo->addLayout(botones);
    resize(900, 520);

    connect(BAnadirBloque, &QPushButton::clicked, this, &TFormAnadirRecursos::BAnadirBloqueClick);
    connect(BOK, &QPushButton::clicked, this, &TFormAnadirRecursos::BOKClick);
    // Cancel closes without writing anything from the scratch table.
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A row the user opens in the grid is a whole record from the start, as on its own page.
    Temp().OnNewRecord = [tipo](TTabla &t) { ValoresFilaNueva(tipo, t); };
}

// Removes the hook the constructor put on the scratch table, which belongs to the data module and
// stays after the dialog.
TFormAnadirRecursos::~TFormAnadirRecursos() { Temp().OnNewRecord = nullptr; }

TTabla &TFormAnadirRecursos::Temp() const { return TablaTemp(tipo_); }

void TFormAnadirRecursos::PonerNombreEmpieza(const QString &texto)
{
    // The length is registered before the text is set, so editing that longer text is measured
    // against it rather than against the 15-character limit.
    limiteNombre_->Permitir(texto.size());
    EdNombreEmpieza->setText(texto);
}

// Fills the count and both prefixes, converted to cp1252; departEdificio and maxAlum are left to
// the kinds' overrides.
ValoresBloque TFormAnadirRecursos::Valores() const
{
    ValoresBloque v;
    v.cuenta = EdNumProf->value();
    v.prefijoAbrev = ACp1252(EdAbrevEmpieza->text());
    v.prefijoNombre = ACp1252(EdNombreEmpieza->text());
    return v;
}

// Valores is virtual, so the block also carries the kind's own fields.
void TFormAnadirRecursos::BAnadirBloqueClick() { AnadirBloque(tipo_, Valores(), Temp()); }

// The rows are written only when all of them fit; otherwise the message has been shown and the
// dialog stays open with the scratch rows as they are.
void TFormAnadirRecursos::BOKClick()
{
    if (EscribirTablaTemp(tipo_, Temp())) accept();
}

// --- Teachers ------------------------------------------------------------------------------------

TFormAnadirProfes::TFormAnadirProfes(QWidget *owner) : TFormAnadirRecursos(TipoAnadir::Profes, owner)
{
    // DBGridProfes is the base class's grid under this kind's name.
    DBGridProfes = Rejilla;
    // Relies on the base constructor having given PanelBloque a QFormLayout.
    auto *formulario = static_cast<QFormLayout *>(PanelBloque->layout());
    LDepart = Componente<QLabel>(PanelBloque, "LDepart", "Departamento:");
    wwDBLookupDepartProf = Nombrado(new QComboBox(PanelBloque), "wwDBLookupDepartProf");
    // A hidden copy parented to the dialog, found by its object name as the grid's editor for the
    // DEPART column.
    wwDBLookupDepartProf2 = Nombrado(new QComboBox(this), "wwDBLookupDepartProf2");
    for (QComboBox *c : {wwDBLookupDepartProf, wwDBLookupDepartProf2}) {
        c->setEditable(true);
        c->addItems(Departamentos());
        // Each box starts with no department selected, so the block's default prefixes stand.
        c->setCurrentIndex(-1);
    }
    wwDBLookupDepartProf2->hide();
    formulario->addRow(LDepart, wwDBLookupDepartProf);

    TTabla &temp = Temp();
    // The table is prepared before its hooks are set and before the grid and navigator are bound
    // to it.
    PrepararTablaTemp(TipoAnadir::Profes, DataMod->TablaProf, temp);
    // The hook captures this, so the destructor clears it before the dialog is gone.
    temp.OnUpdateData = [this](TTabla &) { DataSourceProfTempUpdateData(); };
    DBGridProfes->SetEditorNombrado(campo::DEPART, "wwDBLookupDepartProf2");
    // The five columns of a teacher the user types; the slot ID is the program's.
    DBGridProfes->SetColumnas({{campo::ABREV, "", 6},
                               {campo::NOMBRE, "", 40},
                               {campo::DEPART, "", 40},
                               {campo::MAXHDIA, "", 8},
                               {campo::MINHDIA, "", 8}});
    DBGridProfes->SetTabla(&temp);
    wwDBNavigator1->SetTabla(&temp);
    // Connected only after the boxes are filled, so filling them does not overwrite the default
    // prefixes.
    connect(wwDBLookupDepartProf, &QComboBox::currentTextChanged, this, &TFormAnadirProfes::wwDBLookupDepartProfChange);
}

TFormAnadirProfes::~TFormAnadirProfes() { Temp().OnUpdateData = nullptr; }

// On each data update, makes sure the department typed in the block's box is in the department
// table, opening that table if it is closed.
void TFormAnadirProfes::DataSourceProfTempUpdateData()
{
    TTabla &d = DataMod->TablaDepart;
    if (!d.Active()) d.Open();
    AnadirDepartamentoSiFalta(d, ACp1252(wwDBLookupDepartProf->currentText()));
}

// Example: department "CIENCIAS NATURALES" gives abbreviation prefix "CI" and name prefix
// "Profesor CIENCIAS NATURALES" (with the untranslated word). That is 27 characters, shown whole
// through PonerNombreEmpieza. An empty department empties the abbreviation prefix.
void TFormAnadirProfes::wwDBLookupDepartProfChange()
{
    const QString dep = wwDBLookupDepartProf->currentText();
    EdAbrevEmpieza->setText(dep.left(2));
    PonerNombreEmpieza(DeCp1252(TextoTraducido("SProfe", "Profesor")) + QLatin1Char(' ') + dep);
}

ValoresBloque TFormAnadirProfes::Valores() const
{
    // The department text goes in departEdificio, the field rooms use for their building.
    ValoresBloque v = TFormAnadirRecursos::Valores();
    v.departEdificio = ACp1252(wwDBLookupDepartProf->currentText());
    return v;
}

// --- Rooms ---------------------------------------------------------------------------------------

TFormAnadirAulas::TFormAnadirAulas(QWidget *owner) : TFormAnadirRecursos(TipoAnadir::Aulas, owner)
{
    DBGridAulas = Rejilla;
    auto *formulario = static_cast<QFormLayout *>(PanelBloque->layout());
    LEdificio = Componente<QLabel>(PanelBloque, "LEdificio", "Edificio:");
    EdEdificio = Nombrado(new QLineEdit(PanelBloque), "EdEdificio");
    EdEdificio->setMaxLength(2);
    LMaxAlum = Componente<QLabel>(PanelBloque, "LMaxAlumAula", "M\xE1ximo de alumnos por aula: ");
    EdMaxAlumAula = Nombrado(new QSpinBox(PanelBloque), "EdMaxAlumAula");
    // From zero to five hundred students per room, forty by default.
    EdMaxAlumAula->setRange(0, 500);
    EdMaxAlumAula->setValue(40);
    formulario->addRow(LEdificio, EdEdificio);
    formulario->addRow(LMaxAlum, EdMaxAlumAula);

    TTabla &temp = Temp();
    PrepararTablaTemp(TipoAnadir::Aulas, DataMod->TablaAula, temp);
    // Sets the translated column title of each of the four fields the table has; a field that is
    // not found is skipped.
    for (const auto &[nombre, clave, defecto] : {std::tuple{campo::ABREV, "SAbrev", "Abrev"},
                                                  std::tuple{campo::NOMBRE, "SNombre", "Nombre"},
                                                  std::tuple{campo::MAXALUM, "SNalum", "N\xBA~Alum"},
                                                  std::tuple{campo::EDIFICIO, "SEdif", "Edif"}})
        if (TCampo *c = temp.FindField(nombre)) c->DisplayLabel = TextoTraducido(clave, defecto);
    DBGridAulas->SetTabla(&temp);
    wwDBNavigator1->SetTabla(&temp);
}

ValoresBloque TFormAnadirAulas::Valores() const
{
    ValoresBloque v = TFormAnadirRecursos::Valores();
    // The building, at most two characters, and the room's student limit complete the block.
    v.departEdificio = ACp1252(EdEdificio->text());
    v.maxAlum = EdMaxAlumAula->value();
    return v;
}
