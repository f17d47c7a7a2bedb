#pragma once
// The data navigator: a row of buttons over one cursor (first, back 10, prior, next, forward 10,
// last, insert, delete with confirmation, bookmark and return to it, search). Which buttons show
// and their hints are set by the form; the buttons are enabled as the cursor's place allows.
// Table errors are shown through the message-box seam. It does not own the cursor.

#include "plataforma/entradavalores.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/tabla.h"

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QToolButton;

class NavegadorDatos : public QWidget {
    Q_OBJECT
public:
    enum Boton { Primero, Retroceder10, Anterior, Siguiente, Avanzar10, Ultimo, Insertar, Borrar,
                 Marcar, VolverAMarca, Buscar, NumBotones };

    explicit NavegadorDatos(QWidget *padre = nullptr);
    ~NavegadorDatos() override;

    void SetTabla(TTabla *tabla);
    TTabla *Tabla() const { return tabla_; }
    // Where the moves, insertions and deletions of the buttons, and the jumps of the search
    // dialog, go (not owned); null: the navigator makes them on the cursor itself.
    void SetEntrada(EntradaValores *entrada);

    // The buttons shown, in the fixed order above.
    void SetBotones(std::initializer_list<Boton> botones);
    void SetPista(Boton b, const QString &pista);
    QToolButton *BotonDe(Boton b) const { return botones_[static_cast<size_t>(b)]; }

    // The record's fields: while the keyboard is in one of them, TeclaRegistroNuevo() does what
    // the insert button does (nothing while that button is hidden or off), and the button's hint
    // names the key. A user starts the next record from where he types, counting no Tab stops.
    void SetCamposRegistro(const std::vector<QWidget *> &campos);
    // Where the user types a line begun by the insert button (the grid that shows the cursor):
    // it takes the keyboard then, so that the keys that follow fill the new line, not the control
    // the keyboard was in before the click. None: the keyboard stays where it was.
    void SetDestinoNuevo(QWidget *destino) { destinoNuevo_ = destino; }
    static QKeySequence TeclaRegistroNuevo();

    // The question before a delete (cp1252), asked with OK and Cancel, Cancel the default: a key
    // typed on without reading (Space, Enter) keeps the record. No question when empty.
    // It follows the navigator's question of wwIntl1() until the form sets another. Not asked
    // when the table's deletion asks its own (TTabla::BorradoConPregunta).
    std::string TextoConfirmarBorrado;
    std::string TituloConfirmarBorrado;

    // The caption of the search dialog: with one, the search button opens the grids' search
    // dialog (DialogoBuscarRejilla) on the navigator's table under it, besides signalling.
    void SetTituloBusqueda(const QString &titulo) { tituloBusqueda_ = titulo; }
    QString TituloBusqueda() const { return tituloBusqueda_; }
    // What the search dialog lists: a shadow cursor over the navigator's file (null: the table
    // itself) and the fields shown (none: every visible field).
    void SetListaBusqueda(TTabla *sombra, std::vector<CampoListado> campos)
    {
        sombraBusqueda_ = sombra;
        camposBusqueda_ = std::move(campos);
    }
    // The search dialog while it is open; null otherwise.
    DialogoBuscarRejilla *DialogoBusqueda() const;

    // What a button does; the search button signals BuscarPulsado (and opens the search dialog
    // when it has a caption).
    void Pulsar(Boton b);

signals:
    void Pulsado(NavegadorDatos::Boton b);
    void BuscarPulsado();

private:
    void Oir(const TAvisoDatos &aviso);
    void ActualizarBotones();
    void Soltar();
    void AbrirBusqueda();
    void PonerPistaInsertar();

    TTabla *tabla_ = nullptr;
    EntradaValores *entrada_ = nullptr;
    int enlace_ = 0;
    TBookmark marca_;
    std::string textoSeguido_;   // the translatable question last taken
    QString tituloBusqueda_;
    TTabla *sombraBusqueda_ = nullptr;
    std::vector<CampoListado> camposBusqueda_;
    QPointer<DialogoBuscarRejilla> dialogo_;
    QPointer<QWidget> destinoNuevo_;
    std::array<QToolButton *, NumBotones> botones_{};
    QAction *registroNuevo_;
    QString pistaInsertar_;
};
