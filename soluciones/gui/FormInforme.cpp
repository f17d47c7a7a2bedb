/*
 * Builds the report dialog from a TVistaInforme and answers with a result code. The view's lines
 * fill the list, and its poner and ponerDesplazadas flags enable the answer buttons; both are
 * reapplied each time the dialog is shown or becomes the active window. Each answer button ends
 * the modal loop with its code. "Ver cambios" opens a TFormVerCambios over this dialog, tagged as
 * opened from the report, and hands on that view's result unchanged. The global FormInforme points
 * at the live instance from construction until destruction.
 */
#include "soluciones/gui/FormInforme.h"

#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/cambios.h"
#include "soluciones/diario.h"
#include "soluciones/gui/FormVerCambios.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormInforme *FormInforme = nullptr;

namespace {
constexpr int ResultadoPoner = 1;
constexpr int ResultadoNoPoner = 2;
constexpr int ResultadoDesplazadas = 6;
// The Tag value the changes view reads as opened from the report: with it the view hides its
// browse buttons and counters and shows "Poner desplazadas".
constexpr int InformeAbreVista = 1;
} // namespace

TFormInforme::TFormInforme(QWidget *owner, TVistaInforme vista, std::function<void()> salvarEstado,
                           std::function<void(QWidget *)> traducir)
    : QDialog(owner), vista_(std::move(vista)), salvarEstado_(std::move(salvarEstado)),
      traducir_(std::move(traducir))
{
    setObjectName(QStringLiteral("FormInforme"));
    setWindowTitle(DeCp1252("Informe"));
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    BPoner = SinDefecto(Componente<QPushButton>(this, "BPoner", "&Poner"));
    BNoPoner = SinDefecto(Componente<QPushButton>(this, "BNoPoner", "&No poner"));
    BVerCambios = SinDefecto(Componente<QPushButton>(this, "BVerCambios", "&Ver cambios"));
    BPonerDesplazadas = SinDefecto(Componente<QPushButton>(this, "BPonerDesplazadas", "Poner desplazadas (&Generar)"));
    BSalvarEstado = SinDefecto(Componente<QPushButton>(this, "BSalvarEstado", "Salvar &estado actual"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(ListBox, 1);
    auto *h = new QHBoxLayout;
    for (QPushButton *b : {BPoner, BNoPoner, BVerCambios, BPonerDesplazadas, BSalvarEstado})
        h->addWidget(b);
    v->addLayout(h);
    connect(BPoner, &QPushButton::clicked, this, [this] { done(ResultadoPoner); });
    connect(BNoPoner, &QPushButton::clicked, this, [this] { done(ResultadoNoPoner); });
    connect(BVerCambios, &QPushButton::clicked, this, &TFormInforme::BVerCambiosClick);
    connect(BSalvarEstado, &QPushButton::clicked, this, &TFormInforme::BSalvarEstadoClick);
    connect(BPonerDesplazadas, &QPushButton::clicked, this, [this] {
        BPonerDesplazadasClick();
        done(ResultadoDesplazadas);
    });
    resize(640, 360);
    FormInforme = this;
}

TFormInforme::~TFormInforme()
{
    // The pointer is cleared only if it still names this instance, so destroying an older dialog
    // cannot clear a newer one.
    if (FormInforme == this) FormInforme = nullptr;
}

void TFormInforme::FormActivate()
{
    // Clearing first keeps repeated activations from appending the lines again.
    ListBox->clear();
    for (const std::string &l : vista_.lineas) ListBox->addItem(DeCp1252(l));
    BPoner->setEnabled(vista_.poner);
    // "Ver cambios" follows "Poner" because the view it opens can itself answer "Poner".
    BVerCambios->setEnabled(vista_.poner);
    BPonerDesplazadas->setEnabled(vista_.ponerDesplazadas);
}

void TFormInforme::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TFormInforme::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The dialog also refreshes when the user comes back to it from another window, not only when
    // it is first shown.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TFormInforme::BVerCambiosClick()
{
    TFormVerCambios vista(this);
    if (traducir_) traducir_(&vista);
    vista.Tag = InformeAbreVista;
    // The view offers no answer the report would refuse.
    vista.HabilitarPoner(BPonerDesplazadas->isEnabled(), BPoner->isEnabled());
    // Whatever code the view returns becomes the report's own result, so the caller sees one
    // answer from either dialog.
    done(vista.exec());
}

void TFormInforme::BSalvarEstadoClick()
{
    // The moved rings are out of the timetable while the report is shown: the state saved is
    // the solution the user sees, the one before the move.
    if (salvarEstado_) Diario.ConSolucionAnterior(salvarEstado_);
}

void TFormInforme::BPonerDesplazadasClick() {}

// Escape and the close box give "No poner" (2) instead of QDialog's 0.
void TFormInforme::reject() { done(ResultadoNoPoner); }
