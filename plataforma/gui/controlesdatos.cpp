/*
 * Binds Qt edit controls to one field of a cursor's current row through EnlaceCampo, which
 * subscribes to the cursor's notices and runs the control's fill callback whenever the row, data
 * or state changes. Each control's change signal goes to Escribir, which puts the row in edit
 * through the entry and writes the value; mostrando_ stays raised meanwhile, so the notices this
 * causes do not refill the control. A user focus calls Anotar to note the field's value, and
 * Escape calls VolverAlAnotado to write that value back. Soltar must run before a binding goes, so
 * the cursor holds no callback into a dead object.
 */
#include "plataforma/gui/controlesdatos.h"

#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/validadormascara.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"

#include <QKeyEvent>

// --- Binding ---------------------------------------------------------------------------------

EnlaceCampo::~EnlaceCampo() { Soltar(); }

void EnlaceCampo::Soltar()
{
    // The subscription's lambda captures this, so it is removed here and in the destructor, and is
    // never called on a destroyed binding.
    if (tabla_) tabla_->QuitarEnlace(enlace_);
    tabla_ = nullptr;
    enlace_ = 0;
}

void EnlaceCampo::Enlazar(TTabla *tabla, const std::string &campo)
{
    // Rebinding drops the old subscription first; otherwise the old cursor would keep calling into
    // this binding.
    Soltar();
    tabla_ = tabla;
    campo_ = campo;
    if (tabla_)
        enlace_ = tabla_->AnadirEnlace([this](const TAvisoDatos &a) {
            switch (a.evento) {
            case TEventoDatos::Destruida:
                // The cursor is gone, so its handle is dropped without QuitarEnlace, which would
                // call into it; the note goes too, and the control is shown empty.
                tabla_ = nullptr;
                enlace_ = 0;
                anotado_ = false;
                Mostrar();
                break;
            case TEventoDatos::CampoCambiado:
                // Only another writer of this field changes what is shown.
                if (a.campo && a.campo == Campo()) Mostrar();
                break;
            case TEventoDatos::Desplazado:
            case TEventoDatos::VistaRehecha:
                // Another row under the control: what Escape comes back to is that row's value.
                if (anotado_ && !mostrando_) Anotar();
                Mostrar();
                break;
            case TEventoDatos::DatosCambiados:
            case TEventoDatos::EstadoCambiado:
            case TEventoDatos::FilaCambiada:
                Mostrar();
                break;
            default:
                break;
            }
        });
    Mostrar();
}

TCampo *EnlaceCampo::Campo() const
{
    // Looked up by name on each call, so a reopened cursor yields its new field; a closed cursor
    // yields null.
    return tabla_ && tabla_->Active() ? tabla_->FindField(campo_) : nullptr;
}

void EnlaceCampo::Mostrar()
{
    // Filling the control emits its change signals, which could reach the cursor and come back
    // here; the flag cuts that loop.
    if (mostrando_) return;
    mostrando_ = true;
    mostrar_();
    mostrando_ = false;
}

void EnlaceCampo::Anotar()
{
    const TCampo *c = Campo();
    // With no field nothing is noted, so VolverAlAnotado then does nothing.
    anotado_ = c != nullptr;
    valorAnotado_ = c ? c->AsString() : std::string();
}

bool EnlaceCampo::VolverAlAnotado()
{
    const TCampo *c = Campo();
    if (!anotado_ || !c) return false;
    // Example: noted "10", field now "12": writes "10" and returns true; field already "10":
    // nothing written, returns false.
    const bool otro = c->AsString() != valorAnotado_;
    if (otro) Escribir(valorAnotado_);
    Mostrar();
    return otro;
}

bool EntradaDelUsuario(Qt::FocusReason razon)
{
    // Popup and ActiveWindow reasons are focus handed back after a menu or another window; noting
    // then would replace the value Escape returns to.
    return razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason;
}

bool EsEscape(const QKeyEvent *evento)
{
    // The keypad flag is masked out, so Escape counts as alone whether or not it is reported as a
    // keypad key.
    return evento->key() == Qt::Key_Escape && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool EnlaceCampo::Escribir(const std::string &texto)
{
    TCampo *c = Campo();
    if (!c || mostrando_) return false;
    try {
        // An unchanged text begins no edit and still counts as accepted.
        if (c->AsString() == texto) return true;
        // The notices of the edit beginning and of the field written must not refill the control
        // being typed in with the stored value.
        mostrando_ = true;
        // The edit may open the record first, whose new-record steps may reopen the cursor.
        if (!EditarParaEscribir(entrada_, *tabla_) || !(c = Campo())) {
            // The edit was refused, or the field vanished with a reopened cursor: the control is
            // refilled from the cursor.
            mostrando_ = false;
            Mostrar();
            return false;
        }
        EscribirValor(entrada_, *tabla_, *c, texto);
        mostrando_ = false;
    } catch (const ErrorBaseDatos &e) {
        // A value the field cannot take lands here; the guard is lowered before the message and
        // the refill, or Mostrar would return at once.
        mostrando_ = false;
        MostrarMensaje(e.what());
        Mostrar();
        return false;
    }
    return true;
}

// --- Spin edit -------------------------------------------------------------------------------

EdicionCampoEntero::EdicionCampoEntero(QWidget *padre)
    : QSpinBox(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setEnabled(c != nullptr);
          // With no field the spin box shows its minimum.
          setValue(c ? c->AsInteger() : minimum());
      })
{
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        // Each value change is written at once; changes made while filling are skipped.
        if (!enlace_.Mostrando()) enlace_.Escribir(std::to_string(v));
    });
}

void EdicionCampoEntero::focusInEvent(QFocusEvent *evento)
{
    if (EntradaDelUsuario(evento->reason())) enlace_.Anotar();
    QSpinBox::focusInEvent(evento);
}

void EdicionCampoEntero::keyPressEvent(QKeyEvent *evento)
{
    // A number half typed (not a value yet) is taken back too.
    if (EsEscape(evento)) {
        const QString antes = text();
        const bool escrito = enlace_.VolverAlAnotado();
        // When nothing was written and nothing half typed was dropped, the key goes on to the spin
        // box's own handling.
        if (escrito || text() != antes) return;
    }
    QSpinBox::keyPressEvent(evento);
}

// --- Multi-line edit -------------------------------------------------------------------------

EdicionCampoMemo::EdicionCampoMemo(QWidget *padre)
    : MemoTexto(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setEnabled(c != nullptr);
          const QString t = c ? DeCp1252(c->AsString()) : QString();
          // Compared first: setting the same text would still emit textChanged and move the text
          // cursor.
          if (t != toPlainText()) setPlainText(t);
      })
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        QString t = toPlainText();
        t.replace(QChar(u'\n'), QChar(u' '));   // a pasted line break becomes a blank
        if (!enlace_.Mostrando()) enlace_.Escribir(ACp1252(t));
    });
}

void EdicionCampoMemo::focusInEvent(QFocusEvent *evento)
{
    if (EntradaDelUsuario(evento->reason())) enlace_.Anotar();
    QPlainTextEdit::focusInEvent(evento);
}

void EdicionCampoMemo::keyPressEvent(QKeyEvent *evento)
{
    // Escape is taken only when it wrote something back; otherwise it goes on, so the dialog may
    // still close on it.
    if (EsEscape(evento) && enlace_.VolverAlAnotado()) return;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Ignored, the key passes to the parent widget.
        evento->ignore();   // no line breaks: the dialog's default button may take it
        return;
    }
    QPlainTextEdit::keyPressEvent(evento);
}

// --- Edit with mask --------------------------------------------------------------------------

EdicionCampoMascara::EdicionCampoMascara(QWidget *padre)
    : QLineEdit(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setEnabled(c != nullptr);
          // A text field takes no more than it stores, typed or pasted alike.
          setMaxLength(c && c->DataType() == ftString && c->Size() > 0 ? c->Size() : 32767);
          const QString t = c ? DeCp1252(c->AsString()) : QString();
          if (t != text()) setText(t);
      })
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Only text that fits the mask is written; a partial entry stays in the edit alone.
        if (hasAcceptableInput()) enlace_.Escribir(ACp1252(t));
    });
}

void EdicionCampoMascara::SetMascara(const std::string &mascara)
{
    const QValidator *viejo = validator();
    // The new validator, parented to the edit, is set before the old one is deleted, so the edit
    // never points to a deleted one.
    setValidator(mascara.empty() ? nullptr : new ValidadorMascara(MascaraEntrada(mascara), this));
    delete viejo;
}

void EdicionCampoMascara::focusInEvent(QFocusEvent *evento)
{
    if (EntradaDelUsuario(evento->reason())) enlace_.Anotar();
    QLineEdit::focusInEvent(evento);
}

void EdicionCampoMascara::keyPressEvent(QKeyEvent *evento)
{
    // A text not handed down yet (one that does not fit its mask, an abbreviation being typed)
    // is taken back too.
    if (EsEscape(evento)) {
        const QString antes = text();
        const bool escrito = enlace_.VolverAlAnotado();
        if (escrito || text() != antes) {
            // The restored text is not the user's edit, so the modified flag is cleared.
            setModified(false);
            return;
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void EdicionCampoMascara::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    // Leaving with a text that does not fit shows a message and puts the field's value back; with
    // no field nothing is checked.
    if (hasAcceptableInput() || !enlace_.Campo()) return;
    MostrarMensaje("'" + ACp1252(text()) + "' no es un valor v\xE1lido para " + enlace_.Campo()->FieldName());
    enlace_.Mostrar();
}

// --- List box --------------------------------------------------------------------------------

ListaCampo::ListaCampo(QWidget *padre)
    : QListWidget(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setEnabled(c != nullptr);
          const std::string v = c ? c->AsString() : std::string();
          int elegido = -1;
          for (int i = 0; i < count() && elegido < 0; ++i)
              if (texto::CompararSinMayusculas(ACp1252(item(i)->text()), v) == 0) elegido = i;
          setCurrentRow(elegido);
      })
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int fila) {
        // Row -1 comes from a cleared selection and is never written.
        if (fila >= 0 && !enlace_.Mostrando()) enlace_.Escribir(ACp1252(item(fila)->text()));
    });
}

void ListaCampo::SetElementos(const std::vector<std::string> &elementos)
{
    {
        // Blocks currentRowChanged while refilling, so clearing and adding items write nothing;
        // Mostrar then selects the field's item.
        const QSignalBlocker bloqueo(this);
        clear();
        for (const std::string &e : elementos) addItem(DeCp1252(e));
    }
    enlace_.Mostrar();
}
