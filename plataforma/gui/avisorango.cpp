// A digit refused by a number's spin box is told (see avisorango.h).
#include "plataforma/gui/avisorango.h"

#include "plataforma/campo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <utility>

AvisoRango::AvisoRango(QSpinBox &caja, RejillaDatos &rejilla, std::string campo)
    : QObject(&caja), caja_(caja), rejilla_(rejilla), campo_(std::move(campo))
{
    // The box's line edit holds the keyboard while it is open.
    caja_.installEventFilter(this);
    // Filtering the box alone would miss keys, since they reach its line edit.
    if (QLineEdit *linea = caja_.findChild<QLineEdit *>()) linea->installEventFilter(this);
    // Needed so the first key on the closed cell of the field can be checked.
    rejilla_.installEventFilter(this);
}

QString AvisoRango::TextoConTecla(const QString &tecla) const
{
    const QLineEdit *linea = caja_.findChild<QLineEdit *>();
    if (!linea) return tecla;
    QString texto = linea->text();
    // For example, text "12" with the cursor at 1 and key "5" gives "152"; with all of "12"
    // selected it gives "5".
    int posicion = linea->cursorPosition();
    if (linea->hasSelectedText()) {
        posicion = linea->selectionStart();
        texto.remove(posicion, static_cast<int>(linea->selectedText().size()));
    }
    return texto.insert(posicion, tecla);
}

bool AvisoRango::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const auto *k = static_cast<QKeyEvent *>(evento);
    const QString tecla = k->text();
    // Only a single digit passes; Shift is allowed, but Ctrl, Alt or Meta leave the key to its
    // usual handling.
    if (tecla.size() != 1 || !tecla.front().isDigit() ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QString texto;
    if (objeto != &rejilla_) {
        texto = TextoConTecla(tecla);
    } else {
        // A key on the grid's closed cell of the field replaces the value it opens with.
        const TCampo *c = rejilla_.CampoActual();
        // An open editor gets its own keys through the box's filter, and only this field's cell is
        // checked.
        if (rejilla_.EditorAbierto() || !c || c->FieldName() != campo_) return false;
        texto = tecla;
    }
    // The position is at the end of the candidate text, as the spin box's validate takes it.
    int posicion = static_cast<int>(texto.size());
    // Intermediate or Acceptable text is the box's own business; only Invalid is refused.
    if (static_cast<const QAbstractSpinBox &>(caja_).validate(texto, posicion) != QValidator::Invalid) return false;
    MostrarMensaje("'" + ACp1252(texto) + "' no es un valor v\xE1lido para " + campo_ + " (de " +
                   std::to_string(caja_.minimum()) + " a " + std::to_string(caja_.maximum()) + ")");
    // The key is consumed, so neither the box nor the grid takes the digit.
    return true;
}
