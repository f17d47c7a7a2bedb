/*
 * Shows the generation incidents as a read-only list. The constructor opens the incidents table in
 * the given folder, ordered by the NASIG index, and shows only its TEXTO field as one wide
 * "Advertencias" column. Editing, inserting and deleting are all turned off. FormIncidencias
 * points to the dialog while it exists, and "&Imprimir" hands printing to the main window's print
 * command. MostrarFormIncidencias creates the dialog on the stack, translates it when asked and
 * shows it modally.
 */
#include "motor/gui/FormIncidencias.h"

#include "motor/campos.h"
#include "motor/generacion.h"
#include "motor/incidencias.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormIncidencias *FormIncidencias = nullptr;

namespace {
// Turned into the grid's alternate-row background through ColorWindows.
constexpr int ColorFilasAlternas = 8840957;
constexpr int AnchoTexto = 200;   // characters
} // namespace

TFormIncidencias::TFormIncidencias(QWidget *owner, const std::string &carpeta) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormIncidencias"));
    setWindowTitle(DeCp1252("Incidencias en la generaci\xF3n"));
    auto *v = new QVBoxLayout(this);

    LDurante = new QLabel(DeCp1252("Durante la generaci\xF3n se han producido algunas incidencias"), this);
    LDurante->setObjectName(QStringLiteral("LDurante"));
    QFont negrita = LDurante->font();
    negrita.setBold(true);
    LDurante->setFont(negrita);
    QPalette p = LDurante->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));   // navy
    LDurante->setPalette(p);

    BImprimir = new QPushButton(DeCp1252("&Imprimir"), this);
    BImprimir->setObjectName(QStringLiteral("BImprimir"));
    BCerrar = new QPushButton(DeCp1252("&Cerrar"), this);
    BCerrar->setObjectName(QStringLiteral("BCerrar"));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(LDurante, 1);
    arriba->addWidget(BImprimir);
    arriba->addWidget(BCerrar);
    v->addLayout(arriba);
    connect(BImprimir, &QPushButton::clicked, this, &TFormIncidencias::BImprimirClick);
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::close);

    // Folder, file, index and fields are all set before Open.
    wwTableIncidencias.SetDatabaseName(carpeta);
    wwTableIncidencias.SetTableName(EsquemaIncidencias().archivo);
    wwTableIncidencias.SetIndexName(campo::NASIG);
    // Only the listed persistent field is shown.
    wwTableIncidencias.CamposPersistentes = {{campo::TEXTO, "Advertencias", AnchoTexto, true}};
    wwTableIncidencias.Open();

    wwDBGrid1 = new RejillaDatos(this);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetTabla(&wwTableIncidencias);
    // Editing is shut at three levels: the model is read-only, the grid's own add, insert and
    // delete options are off, and the view has no edit triggers.
    wwDBGrid1->Modelo()->SetSoloLectura(true);
    wwDBGrid1->opciones.altaAlBajar = false;
    wwDBGrid1->opciones.insertar = false;
    wwDBGrid1->opciones.borrar = false;
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setWordWrap(true);
    wwDBGrid1->setAlternatingRowColors(true);
    QPalette pg = wwDBGrid1->palette();
    pg.setColor(QPalette::AlternateBase, ColorWindows(ColorFilasAlternas));
    wwDBGrid1->setPalette(pg);
    v->addWidget(wwDBGrid1, 1);
    resize(720, 400);
    FormIncidencias = this;
}

TFormIncidencias::~TFormIncidencias()
{
    // The pointer is cleared only while it still names this dialog.
    if (FormIncidencias == this) FormIncidencias = nullptr;
    wwDBGrid1->SetTabla(nullptr);   // the grid, a child, goes after the table
}

void TFormIncidencias::BImprimirClick()
{
    // The print command finds this list open (FormIncidencias) and prints it.
    if (ServiciosGeneracion *sv = Instalado<ServiciosGeneracion>()) sv->Imprimir();
}

void MostrarFormIncidencias(QWidget *owner, const std::string &carpeta, const std::function<void(QWidget *)> &traducir)
{
    // On the stack, so the destructor unbinds the grid and clears the global once the modal loop
    // ends.
    TFormIncidencias form(owner, carpeta);
    if (traducir) traducir(&form);
    form.exec();
}
