/*
 * Lists the saved states of one data set, named by carpeta_ and nombre_, one line each as
 * LineaEstado formats it. The selected line's number is read back from its own text with
 * NumeroDeLinea, so the list holds nothing but the lines. Deleting goes through the global
 * BorrarEstados for that folder and name; restoring goes through the Recuperar callback.
 */
#include "programa/FormEstados.h"

#include "plataforma/gui/textoqt.h"
#include "principal/estados.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new QPushButton(QString::fromLatin1(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

TFormEstados::TFormEstados(std::string carpeta, std::string nombre, QWidget *parent)
    : QDialog(parent), carpeta_(std::move(carpeta)), nombre_(std::move(nombre))
{
    setObjectName(QStringLiteral("FormEstados"));
    setWindowTitle(QStringLiteral("Estados anteriores"));

    LFechayhora = new QLabel(QStringLiteral("Fecha y hora de los archivos conservados"), this);
    LFechayhora->setObjectName(QStringLiteral("LFechayhora"));
    ListBoxEstados = new QListWidget(this);
    ListBoxEstados->setObjectName(QStringLiteral("ListBoxEstados"));
    ListBoxEstados->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxEstados->setFont(QFont(QStringLiteral("Monospace")));
    BRecuperar = Boton(this, "BRecuperar", "Recuperar");
    BRecuperar->setDefault(true);
    BCancelar = Boton(this, "BCancelar", "Cancelar");
    BBorrar = Boton(this, "BBorrar", "Borrar");
    BBorrartodos = Boton(this, "BBorrartodos", "Borrar todos");

    connect(BRecuperar, &QPushButton::clicked, this, &TFormEstados::BRecuperarClick);
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BBorrar, &QPushButton::clicked, this, &TFormEstados::BBorrarClick);
    connect(BBorrartodos, &QPushButton::clicked, this, &TFormEstados::BBorrartodosClick);
    // Each change of selection enables or disables the two buttons.
    connect(ListBoxEstados, &QListWidget::itemSelectionChanged, this, &TFormEstados::HabilitarBotones);

    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(LFechayhora, 0, 0);
    rejilla->addWidget(ListBoxEstados, 1, 0);
    auto *botones = new QVBoxLayout;
    for (QPushButton *b : {BRecuperar, BCancelar, BBorrar, BBorrartodos}) botones->addWidget(b);
    botones->addStretch();
    rejilla->addLayout(botones, 1, 1);

    FormCreate();
}

void TFormEstados::FormCreate()
{
    // Cleared first, so the list can be filled again.
    ListBoxEstados->clear();
    std::vector<TEstadoGuardado> estados;
    ListarEstados(carpeta_, nombre_, estados);
    for (const auto &e : estados) ListBoxEstados->addItem(DeCp1252(LineaEstado(e)));
    HabilitarBotones();
}

// "Recuperar" and "Borrar" act on the chosen state: with none chosen they are disabled, so that
// the dialog never closes as if it had restored something.
void TFormEstados::HabilitarBotones()
{
    const bool elegido = NumeroSeleccionado() > 0;
    BRecuperar->setEnabled(elegido);
    BBorrar->setEnabled(elegido);
}

int TFormEstados::NumeroSeleccionado() const
{
    const QListWidgetItem *item = ListBoxEstados->currentItem();
    // A current item can remain after the selection is cleared, so an unselected line counts as
    // none.
    if (!item || !item->isSelected()) return 0;
    return NumeroDeLinea(ACp1252(item->text()));
}

void TFormEstados::BRecuperarClick()
{
    // An OK button: the dialog closes in every case. It is enabled only while a state is chosen.
    const int n = NumeroSeleccionado();
    // An unset Recuperar is skipped, and the dialog still closes.
    if (n > 0 && Recuperar) Recuperar(n);
    accept();
}

void TFormEstados::BBorrarClick()
{
    const int n = NumeroSeleccionado();
    if (n <= 0) return;
    BorrarEstados(n);
    // Only the chosen line leaves the list, without listing again; takeItem gives up the item, so
    // it is deleted here.
    delete ListBoxEstados->takeItem(ListBoxEstados->currentRow());
    HabilitarBotones();
}

void TFormEstados::BBorrartodosClick()
{
    BorrarEstados(-1);
    ListBoxEstados->clear();
}

// The scope operator reaches the global three-argument function; unqualified, the name would find
// this member first.
void TFormEstados::BorrarEstados(int n)
{
    ::BorrarEstados(carpeta_, nombre_, n);
}
