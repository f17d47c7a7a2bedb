/*
 * Builds the navigator's row of tool buttons over one cursor and keeps their enabled state in step
 * with it. The constructor makes one button per entry of Botones, in the order of the Boton enum,
 * and sends each click to Pulsar. SetTabla registers a listener on the cursor whose notices reach
 * Oir and then ActualizarBotones; Soltar removes it again before another cursor is taken and on
 * destruction. Pulsar emits Pulsado, runs the button's action through the entry helpers
 * (MoverCursor, AbrirFila, QuitarFila), shows any ErrorBaseDatos as a message and refreshes the
 * buttons. The search button keeps at most one search dialog, held by a guarded pointer that reads
 * null once the dialog is gone.
 */
#include "plataforma/gui/navegadordatos.h"

#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/mensajes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {

// Botones is indexed by Boton value, so its entries must stay in the enum's order; a new button
// needs both an enum value before NumBotones and an entry here.
struct DefBoton {
    const char *icono;                  // the desktop theme's name
    QStyle::StandardPixmap reserva;     // Qt's own when the theme has none
    const char *texto;
    const char *pista;
};

// Standard hints of the pack's navigator; forms give their own.
const DefBoton Botones[] = {
    {"go-first", QStyle::SP_MediaSkipBackward, "|<", "Ir a primer registro"},
    {"media-seek-backward", QStyle::SP_MediaSeekBackward, "<<", "Retroceder 10 registros"},
    {"go-previous", QStyle::SP_ArrowLeft, "<", "Ir al registro anterior"},
    {"go-next", QStyle::SP_ArrowRight, ">", "Ir a siguiente registro"},
    {"media-seek-forward", QStyle::SP_MediaSeekForward, ">>", "Avanzar 10 registros"},
    {"go-last", QStyle::SP_MediaSkipForward, ">|", "Ir a \xFAltimo registro"},
    {"list-add", QStyle::SP_FileDialogNewFolder, "+", "Insertar registro nuevo"},
    {"list-remove", QStyle::SP_TrashIcon, "-", "Borrar registro actual"},
    {"bookmark-new", QStyle::SP_DialogSaveButton, "M", "Marcar registro actual"},
    {"go-jump", QStyle::SP_DialogApplyButton, "V", "Volver al registro marcado"},
    {"edit-find", QStyle::SP_FileDialogContentsView, "?", "Buscar"},
};

// A button's glyph that is drawn faint and grey while the button is off. The style's own
// disabled glyph barely differs from the theme's light grey arrows, so that a button that does
// nothing (the "previous" arrow at the first record) looked like one that acts.
class IconoApagable : public QIconEngine {
public:
    explicit IconoApagable(QIcon base) : base_(std::move(base)) {}

    QPixmap pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        // Every mode but Disabled is passed straight to the base icon.
        if (modo != QIcon::Disabled) return base_.pixmap(tamano, modo, estado);
        // The Normal glyph is the source, converted to ARGB32 so that each scan line can be
        // rewritten in place as an array of QRgb.
        QImage gris = base_.pixmap(tamano, QIcon::Normal, estado).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < gris.height(); ++y) {
            auto *fila = reinterpret_cast<QRgb *>(gris.scanLine(y));
            for (int x = 0; x < gris.width(); ++x) {
                const int g = qGray(fila[x]);
                // Each pixel becomes its own grey level with its alpha cut to 30 per cent; an
                // opaque pixel (alpha 255) gets 255 * 30 / 100 = 76.
                fila[x] = qRgba(g, g, g, qAlpha(fila[x]) * OpacidadApagado / 100);
            }
        }
        return QPixmap::fromImage(gris);
    }
    void paint(QPainter *pintor, const QRect &rect, QIcon::Mode modo, QIcon::State estado) override
    {
        // Painting goes through pixmap, so the faint look also holds where the icon is painted
        // rather than asked for as a pixmap.
        pintor->drawPixmap(rect, pixmap(rect.size(), modo, estado));
    }
    QSize actualSize(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return base_.actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return base_.availableSizes(); }
    // A copy wraps the same base, so a copied QIcon keeps the faint disabled glyph.
    QIconEngine *clone() const override { return new IconoApagable(base_); }

private:
    static constexpr int OpacidadApagado = 30;   // per cent of the glyph's own
    QIcon base_;
};

} // namespace

NavegadorDatos::NavegadorDatos(QWidget *padre) : QWidget(padre)
{
    // Ties TextoConfirmarBorrado to the translatable delete question; textoSeguido_ keeps the
    // question last taken, so a text the form sets is not replaced.
    SeguirPreguntaBorrado(this, TextoConfirmarBorrado, textoSeguido_);
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(1);
    for (int i = 0; i < NumBotones; ++i) {
        const DefBoton &d = Botones[i];
        auto *b = new QToolButton(this);
        QIcon icono = QIcon::fromTheme(DeCp1252(d.icono));
        b->setIcon(QIcon(new IconoApagable(icono.isNull() ? style()->standardIcon(d.reserva) : icono)));
        b->setText(DeCp1252(d.texto));
        b->setToolTip(DeCp1252(d.pista));
        b->setAutoRaise(true);
        // Reached by Tab and pressed by Space like any button, so that a record can be added
        // without the mouse; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        fila->addWidget(b);
        // Stored at the same index as its Botones entry, which is how BotonDe finds a button by
        // its Boton value.
        botones_[static_cast<size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { Pulsar(static_cast<Boton>(i)); });
    }
    fila->addStretch();
    // The hint is kept without the key, so that PonerPistaInsertar can add the key's text afresh
    // each time instead of appending it again.
    pistaInsertar_ = BotonDe(Insertar)->toolTip();
    registroNuevo_ = new QAction(this);
    registroNuevo_->setShortcut(TeclaRegistroNuevo());
    // The key acts only while the keyboard is in a widget the action was added to, or in one of
    // its children; until SetCamposRegistro adds it, it sits on no widget and does nothing.
    registroNuevo_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(registroNuevo_, &QAction::triggered, this, [this] {
        QToolButton *b = BotonDe(Insertar);
        // Does what the button would do, and nothing while the form hides it or while it is
        // disabled because no cursor is open.
        if (!b->isHidden() && b->isEnabled()) Pulsar(Insertar);
    });
    // With no cursor yet, every button starts disabled.
    ActualizarBotones();
}

QKeySequence NavegadorDatos::TeclaRegistroNuevo() { return QKeySequence(Qt::CTRL | Qt::Key_N); }

void NavegadorDatos::SetCamposRegistro(const std::vector<QWidget *> &campos)
{
    for (QWidget *c : campos) c->addAction(registroNuevo_);
    PonerPistaInsertar();
}

void NavegadorDatos::PonerPistaInsertar()
{
    QString pista = pistaInsertar_;
    // The key is named only once the action sits on at least one widget, giving a hint such as
    // "Insertar registro nuevo (Ctrl+N)" in the platform's own key notation.
    if (!registroNuevo_->associatedObjects().isEmpty())
        pista += QStringLiteral(" (") + TeclaRegistroNuevo().toString(QKeySequence::NativeText) + QLatin1Char(')');
    BotonDe(Insertar)->setToolTip(pista);
}

NavegadorDatos::~NavegadorDatos() { Soltar(); }

void NavegadorDatos::Soltar()
{
    // After a Destruida notice tabla_ is already null, so a destroyed cursor is never asked to
    // drop the listener.
    if (tabla_) tabla_->QuitarEnlace(enlace_);
    tabla_ = nullptr;
    enlace_ = 0;
}

void NavegadorDatos::SetTabla(TTabla *tabla)
{
    Soltar();
    tabla_ = tabla;
    // A bookmark belongs to the cursor it was taken on, so it is cleared with every change of
    // cursor.
    marca_ = {};
    if (tabla_) enlace_ = tabla_->AnadirEnlace([this](const TAvisoDatos &a) { Oir(a); });
    ActualizarBotones();
}

void NavegadorDatos::SetBotones(std::initializer_list<Boton> botones)
{
    // Everything is hidden first and only the listed buttons are shown again; their places in the
    // row stay fixed whatever order the list has.
    for (QToolButton *b : botones_) b->hide();
    for (Boton b : botones) BotonDe(b)->show();
}

void NavegadorDatos::SetEntrada(EntradaValores *entrada)
{
    entrada_ = entrada;
    // An open search dialog is handed the new entry too, so its jumps follow the same path as the
    // buttons.
    if (dialogo_) dialogo_->SetEntrada(entrada);
}

void NavegadorDatos::SetPista(Boton b, const QString &pista)
{
    BotonDe(b)->setToolTip(pista);
    // Only the insert hint is remembered, because only that hint is rebuilt with the key added.
    if (b != Insertar) return;
    pistaInsertar_ = pista;
    PonerPistaInsertar();
}

void NavegadorDatos::Oir(const TAvisoDatos &a)
{
    // The cursor is gone: it is forgotten without calling QuitarEnlace, and the refresh below then
    // disables every button.
    if (a.evento == TEventoDatos::Destruida) {
        tabla_ = nullptr;
        enlace_ = 0;
    }
    // Notices sent before a row is inserted, removed or moved, and field changes, leave the
    // buttons as they are; every other notice refreshes them.
    if (a.evento == TEventoDatos::AntesDeInsertarFila || a.evento == TEventoDatos::AntesDeBorrarFila ||
        a.evento == TEventoDatos::AntesDeMoverFila || a.evento == TEventoDatos::CampoCambiado)
        return;
    ActualizarBotones();
}

void NavegadorDatos::ActualizarBotones()
{
    const bool activa = tabla_ && tabla_->Active();
    const bool vacia = !activa || tabla_->IsEmpty();
    // While inserting, the new row counts as neither first nor last, so both directions stay on;
    // in browse at row 1 of 5 the three back buttons go off, at row 5 of 5 the three forward ones.
    const bool alPrincipio = vacia || (tabla_->State() != dsInsert && tabla_->RecNo() <= 1);
    const bool alFinal = vacia || (tabla_->State() != dsInsert && tabla_->RecNo() >= tabla_->RecordCount());
    for (Boton b : {Primero, Retroceder10, Anterior}) BotonDe(b)->setEnabled(!alPrincipio);
    for (Boton b : {Siguiente, Avanzar10, Ultimo}) BotonDe(b)->setEnabled(!alFinal);
    BotonDe(Insertar)->setEnabled(activa);
    BotonDe(Borrar)->setEnabled(!vacia);
    BotonDe(Marcar)->setEnabled(!vacia);
    BotonDe(VolverAMarca)->setEnabled(activa && !marca_.Vacio());
    BotonDe(Buscar)->setEnabled(!vacia);
}

void NavegadorDatos::Pulsar(Boton b)
{
    // Emitted before any check, so a form hears every press, even one made with no cursor open.
    emit Pulsado(b);
    if (!tabla_ || !tabla_->Active()) return;
    TTabla &t = *tabla_;
    // The moves, the new row and the deletion go through the entry, which runs what they set off
    // once.
    const auto mover = [&](const std::function<void()> &m) {
        MoverCursor(entrada_, t, [&] {
            m();
            return true;
        });
    };
    try {
        switch (b) {
        case Primero: mover([&] { t.First(); }); break;
        case Retroceder10: mover([&] { t.MoveBy(-10); }); break;
        case Anterior: mover([&] { t.Prior(); }); break;
        case Siguiente: mover([&] { t.Next(); }); break;
        case Avanzar10: mover([&] { t.MoveBy(10); }); break;
        case Ultimo: mover([&] { t.Last(); }); break;
        case Insertar:
            // The keyboard moves to the target only when the new row was opened and the target is
            // visible and enabled; the guarded pointer reads null once the target is destroyed.
            if (AbrirFila(entrada_, t, [&] { return t.Insert(); }) && destinoNuevo_ && destinoNuevo_->isVisible() &&
                destinoNuevo_->isEnabled())
                destinoNuevo_->setFocus(Qt::OtherFocusReason);
            break;
        case Borrar:
            if (t.IsEmpty()) break;
            // Asked only with a question set and when the table's own deletion question is absent
            // or returns false; any answer other than OK keeps the record.
            if (!TextoConfirmarBorrado.empty() && !(t.BorradoConPregunta && t.BorradoConPregunta(t)) &&
                CajaMensaje(TextoConfirmarBorrado, TituloConfirmarBorrado,
                            MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
                break;
            QuitarFila(entrada_, t, [&] { return t.Delete(); });
            break;
        // Only stores the bookmark; the refresh at the end enables the return button.
        case Marcar: marca_ = t.GetBookmark(); break;
        case VolverAMarca: mover([&] { t.GotoBookmark(marca_); }); break;
        case Buscar:
            emit BuscarPulsado();
            AbrirBusqueda();
            break;
        // NumBotones is a count, not a button: it does nothing here.
        case NumBotones: break;
        }
    } catch (const ErrorBaseDatos &e) {
        // The message is shown and the press then ends like any other, refreshing the buttons
        // below.
        MostrarMensaje(e.what());
    }
    // Run after every press, errors included, so the buttons match wherever the cursor was left.
    ActualizarBotones();
}

void NavegadorDatos::AbrirBusqueda()
{
    // With no caption the search button only signals.
    if (tituloBusqueda_.isEmpty() || !tabla_ || !tabla_->Active()) return;
    // A second press brings the open dialog forward instead of making another.
    if (dialogo_) return dialogo_->raise();
    dialogo_ = new DialogoBuscarRejilla(tabla_, this, sombraBusqueda_, camposBusqueda_);
    dialogo_->SetEntrada(entrada_);
    // The dialog deletes itself on close; dialogo_ then reads null and the next press builds a new
    // one.
    dialogo_->setAttribute(Qt::WA_DeleteOnClose);
    dialogo_->setWindowTitle(tituloBusqueda_);
    // It only looks for a row of the work under it: the focus it takes is borrowed, so the form
    // stays active and follows the rows reached as moves of its own.
    PrestarFoco(dialogo_);
    dialogo_->open();
}

DialogoBuscarRejilla *NavegadorDatos::DialogoBusqueda() const { return dialogo_; }
