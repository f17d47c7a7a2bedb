/*
 * Builds the room-choice dialog and fills it from a TVistaSelecAula. Two bold labels take the
 * texts the view prepared, and a drop-down holds its rooms. Preparar shows or hides the choosing
 * widgets depending on whether there is any room. AulaElegida reads the drop-down's current text
 * back as cp1252.
 */
#include "soluciones/gui/FormSelecAula.h"

#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ResultadoOK = 1;
constexpr int ResultadoCancelar = 2;

// Creates a label through Componente and makes it bold when asked; the two labels that Preparar
// fills are the bold ones.
QLabel *Etiqueta(QWidget *duena, const char *nombre, const char *texto, bool negrita)
{
    auto *l = Componente<QLabel>(duena, nombre, texto);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

TFormSelecAula::TFormSelecAula(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormSelecAula"));
    setWindowTitle(DeCp1252("Seleccionar aula"));
    labAulaActual = Etiqueta(this, "labAulaActual", "", true);
    labAulasDisp = Etiqueta(this, "labAulasDisp", "", true);
    labAulasDisp->setWordWrap(true);
    LAula = Etiqueta(this, "LAula", "Aula:", false);
    LEscriba = Etiqueta(this, "LEscriba", "Escriba un aula de la lista anterior", false);
    CBAula = new QComboBox(this);
    CBAula->setObjectName(QStringLiteral("CBAula"));
    BOK = Componente<QPushButton>(this, "BOK", "OK");
    BOK->setDefault(true);
    BCancelar = Componente<QPushButton>(this, "BCancelar", "Cancelar");

    auto *v = new QVBoxLayout(this);
    v->addWidget(labAulaActual);
    v->addWidget(labAulasDisp);
    v->addWidget(LEscriba);
    auto *fila = new QHBoxLayout;
    fila->addWidget(LAula);
    fila->addWidget(CBAula, 1);
    v->addLayout(fila);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    v->addLayout(botones);
    connect(BOK, &QPushButton::clicked, this, [this] { done(ResultadoOK); });
    connect(BCancelar, &QPushButton::clicked, this, [this] { done(ResultadoCancelar); });
}

void TFormSelecAula::Preparar(const TVistaSelecAula &vista)
{
    labAulaActual->setText(DeCp1252(vista.labAulaActual));
    labAulasDisp->setText(DeCp1252(vista.labAulasDisp));
    CBAula->clear();
    for (const std::string &a : vista.aulas) CBAula->addItem(DeCp1252(a));
    // Rooms show only when the view allows them and the list is not empty. If conAulas is true but
    // there are no rooms, only "Cancelar" remains and becomes the default, so Enter cancels.
    const bool conAulas = vista.conAulas && !vista.aulas.empty();
    for (QWidget *w : {static_cast<QWidget *>(LEscriba), static_cast<QWidget *>(LAula),
                       static_cast<QWidget *>(CBAula), static_cast<QWidget *>(BOK)})
        w->setVisible(conAulas);
    // The first room is preselected, so pressing OK without choosing returns it.
    if (conAulas) CBAula->setCurrentIndex(0);
    else BCancelar->setDefault(true);
}

std::string TFormSelecAula::AulaElegida() const
{
    std::string a = ACp1252(CBAula->currentText());
    while (!a.empty() && a.back() == ' ') a.pop_back();
    return a;
}

void TFormSelecAula::reject() { done(ResultadoCancelar); }
