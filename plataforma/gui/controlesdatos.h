#pragma once
// Controls over one field of a cursor's current row. Each shows the field after every move,
// reload or change of state of the cursor; what the user types puts the row in edit and writes
// the field (a value the field cannot take is refused with a message through the message-box
// seam). Escape takes back what was typed since the user entered the control, as it does in a
// grid's cell: the field gets the value it held then (the value of the row shown, when the row
// changed under the control since), and the control shows it. They do not own the cursor; a
// cursor destroyed first leaves them empty.

#include "plataforma/entradavalores.h"
#include "plataforma/gui/memolimitado.h"
#include "plataforma/mascara.h"
#include "plataforma/tabla.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

// The binding itself, shared by the controls.
class EnlaceCampo {
public:
    explicit EnlaceCampo(std::function<void()> mostrar) : mostrar_(std::move(mostrar)) {}
    ~EnlaceCampo();
    EnlaceCampo(const EnlaceCampo &) = delete;
    EnlaceCampo &operator=(const EnlaceCampo &) = delete;

    void Enlazar(TTabla *tabla, const std::string &campo);
    TTabla *Tabla() const { return tabla_; }
    // The field, while the cursor is open and has it; else null.
    TCampo *Campo() const;
    // Writes the user's text (cp1252) through the entry, when one is set; false when the cursor
    // refused it.
    bool Escribir(const std::string &texto);
    // Where the values typed in go (not owned); null: the field is written here.
    void SetEntrada(EntradaValores *entrada) { entrada_ = entrada; }
    // True while the control is being filled from the field, so its change signals are not edits.
    bool Mostrando() const { return mostrando_; }
    void Mostrar();
    // The user entered the control: the field's value is noted (again when the row changes under
    // the control), for Escape to come back to.
    void Anotar();
    // Escape: the value noted written back when the field holds another, and the control showing
    // the field again. False when the field held the value noted already.
    bool VolverAlAnotado();

private:
    void Soltar();
    std::function<void()> mostrar_;
    TTabla *tabla_ = nullptr;
    EntradaValores *entrada_ = nullptr;
    std::string campo_;
    int enlace_ = 0;
    bool mostrando_ = false;
    bool anotado_ = false;
    std::string valorAnotado_;
};

// Whether a focus taken with `razon` is the user entering a control (not a menu or another
// window handing it back).
bool EntradaDelUsuario(Qt::FocusReason razon);
// Whether the key is Escape alone.
bool EsEscape(const QKeyEvent *evento);

// A spin edit over a number field.
class EdicionCampoEntero : public QSpinBox {
    Q_OBJECT
public:
    explicit EdicionCampoEntero(QWidget *padre = nullptr);
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }
    EnlaceCampo &Enlace() { return enlace_; }

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    EnlaceCampo enlace_;
};

// A multi-line edit over a text field: words wrap, no line break can be typed.
class EdicionCampoMemo : public MemoTexto {
    Q_OBJECT
public:
    explicit EdicionCampoMemo(QWidget *padre = nullptr);
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }
    EnlaceCampo &Enlace() { return enlace_; }

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    EnlaceCampo enlace_;
};

// A one-line edit over a field, held to the field's width and optionally to an input mask (picture
// syntax): what does not fit cannot be typed or pasted, and the field is written once the text fits the mask. Leaving the edit with
// a text that does not fit yet shows a message and puts the field's value back.
class EdicionCampoMascara : public QLineEdit {
    Q_OBJECT
public:
    explicit EdicionCampoMascara(QWidget *padre = nullptr);
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }
    // An empty mask removes it.
    void SetMascara(const std::string &mascara);
    EnlaceCampo &Enlace() { return enlace_; }

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    EnlaceCampo enlace_;
};

// A list box of fixed items (cp1252) over a field: the item equal to the field's value is
// selected, and choosing an item writes it into the field.
class ListaCampo : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCampo(QWidget *padre = nullptr);
    void SetCampo(TTabla *tabla, const std::string &campo) { enlace_.Enlazar(tabla, campo); }
    void SetElementos(const std::vector<std::string> &elementos);
    EnlaceCampo &Enlace() { return enlace_; }

private:
    EnlaceCampo enlace_;
};
