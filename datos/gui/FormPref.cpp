/*
 * Shows and edits one record's preference marks as a fixed grid of hours by day columns, with an
 * optional free-text macro box and cut, copy and paste buttons. ModeloPref reads the marks from
 * the form's Estado; every keystroke, macro edit and button goes through the Pref helpers on that
 * same Estado, then the form refreshes the model, title and count. Edits reach the data only when
 * focus leaves the grid, the macro box or the whole form, or when a button is clicked. Where they
 * are written comes from the callback set by FijarDestino, which only the same owner can clear.
 */
#include "datos/gui/FormPref.h"

#include "datos/gui/VentanaDatos.h"
#include "plataforma/gui/memolimitado.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <QTextCursor>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Columns past NumDias * 2 return no data in ModeloPref::data, so each day has two columns;
// AjustarRejilla hides the ones ColumnaPrefVisible rejects.
constexpr int ColumnasRejilla = 14;
constexpr int AnchoCelda = 16, AltoCelda = 16, AnchoCabeceraFilas = 24;
constexpr int MaxTextoMacro = 80;
constexpr const char *TitulosColumnas[ColumnasRejilla] = {"L", "u", "M", "a", "M", "i", "J",
                                                         "u", "V", "i", "S", "a", "D", "o"};

struct ColoresMarca {
    QColor fondo, texto;
};

// Each mark character gets its own background and text colour; any other character, including a
// blank, is black on silver.
ColoresMarca ColoresDeMarca(char marca)
{
    const QColor plata(192, 192, 192), negro(Qt::black), blanco(Qt::white);
    switch (marca) {
    case 'p': return {QColor(128, 128, 128), blanco};
    case 'x': return {QColor(255, 0, 0), blanco};
    case 'z': return {QColor(128, 0, 128), blanco};
    case 'a': return {QColor(255, 255, 0), negro};
    case 'd': return {QColor(0, 255, 255), negro};
    case 'o': return {QColor(0, 0, 128), blanco};
    default: return {plata, negro};
    }
}

// True when `w` is `contenedor` itself or any widget under it; a null `w`, such as no focus
// widget, gives false.
bool Dentro(const QWidget *w, const QWidget *contenedor)
{
    for (; w; w = w->parentWidget())
        if (w == contenedor) return true;
    return false;
}

// A layout that fills w, with a margin all round.
template <class Caja> Caja *Disponer(QWidget *w, int margen)
{
    // A layout built with the widget as its parent is installed as that widget's layout.
    auto *c = new Caja(w);
    c->setContentsMargins(margen, margen, margen, margen);
    return c;
}

template <class W> W *Nombrado(W *w, const char *nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

} // namespace

// --- The grid's model ----------------------------------------------------------------------------

int ModeloPref::rowCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : NumHoras; }
int ModeloPref::columnCount(const QModelIndex &padre) const { return padre.isValid() ? 0 : ColumnasRejilla; }

QVariant ModeloPref::data(const QModelIndex &indice, int rol) const
{
    // Guards against indexes past the marks' range as well as invalid ones, so a column index of
    // NumDias * 2 or more never reaches CeldaPref.
    if (!indice.isValid() || indice.row() >= NumHoras || indice.column() >= NumDias * 2) return {};
    const char marca = e_.MarcasVistas[CeldaPref(indice.row(), indice.column())];
    switch (rol) {
    case Qt::DisplayRole: return QString(QChar::fromLatin1(marca));
    case Qt::BackgroundRole: return QBrush(ColoresDeMarca(marca).fondo);
    case Qt::ForegroundRole: return QBrush(ColoresDeMarca(marca).texto);
    case Qt::TextAlignmentRole: return Qt::AlignCenter;
    default: return {};
    }
}

QVariant ModeloPref::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol == Qt::BackgroundRole) return QBrush(QColor(192, 192, 192));
    if (rol == Qt::ForegroundRole) return QBrush(QColor(Qt::black));
    if (rol != Qt::DisplayRole) return {};
    if (orientacion == Qt::Horizontal)
        return seccion >= 0 && seccion < ColumnasRejilla ? QString::fromLatin1(TitulosColumnas[seccion]) : QString();
    // Rows are numbered from 1, so the first hour's header reads "1".
    return QString::number(seccion + 1);
}

void ModeloPref::Refrescar()
{
    // One signal over the whole grid repaints every cell after the marks in Estado change in
    // place.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnasRejilla - 1));
}

void ModeloPref::Redimensionar()
{
    // An empty reset makes the view ask rowCount and columnCount again, for example after NumHoras
    // changes.
    beginResetModel();
    endResetModel();
}

// --- The form ------------------------------------------------------------------------------------

TFormPref::TFormPref(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FormPref"));
    setWindowTitle(QStringLiteral("Preferencias"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    resize(203, 527);

    auto *l = Disponer<QVBoxLayout>(this, 2);
    Panel1 = Nombrado(new QFrame(this), "Panel1");
    auto *l1 = Disponer<QVBoxLayout>(Panel1, 0);
    Draw3D1 = Nombrado(new QFrame(Panel1), "Draw3D1");
    auto *ld = Disponer<QVBoxLayout>(Draw3D1, 2);
    stNombre = Nombrado(new QLabel(Draw3D1), "stNombre");
    stNombre->setWordWrap(true);
    ld->addWidget(stNombre);
    l1->addWidget(Draw3D1);
    Panel2 = Nombrado(new QFrame(Panel1), "Panel2");
    auto *l2 = Disponer<QVBoxLayout>(Panel2, 0);
    fcButtonGroup1 = Nombrado(new QFrame(Panel2), "fcButtonGroup1");
    auto *lb = Disponer<QHBoxLayout>(fcButtonGroup1, 0);
    BCortar = Nombrado(new QPushButton(QStringLiteral("Cortar"), fcButtonGroup1), "BCortar");
    BCopiar = Nombrado(new QPushButton(QStringLiteral("Copiar"), fcButtonGroup1), "BCopiar");
    BPegar = Nombrado(new QPushButton(QStringLiteral("Pegar"), fcButtonGroup1), "BPegar");
    for (QPushButton *b : {BCortar, BCopiar, BPegar}) {
        lb->addWidget(b);
        // A click on a button takes the focus into the form; leaving from there leaves the form.
        b->installEventFilter(this);
    }
    l2->addWidget(fcButtonGroup1);
    Draw3DMacroPref = Nombrado(new QFrame(Panel2), "Draw3DMacroPref");
    auto *lm = Disponer<QVBoxLayout>(Draw3DMacroPref, 0);
    EditPref = Nombrado(new MemoTexto(Draw3DMacroPref), "EditPref");
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setBold(true);
    EditPref->setFont(courier);
    EditPref->setFixedHeight(72);
    lm->addWidget(EditPref);
    l2->addWidget(Draw3DMacroPref);
    l1->addWidget(Panel2);
    l->addWidget(Panel1);

    gridPref = Nombrado(new QTableView(this), "gridPref");
    // The model holds a reference to Estado, so it always shows the form's current marks without
    // copying them.
    Modelo = new ModeloPref(Estado, gridPref);
    gridPref->setModel(Modelo);
    gridPref->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridPref->setSelectionMode(QAbstractItemView::NoSelection);
    gridPref->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridPref->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridPref->setTabKeyNavigation(true);
    for (QHeaderView *h : {gridPref->horizontalHeader(), gridPref->verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setMinimumSectionSize(0);
        h->setHighlightSections(false);
    }
    gridPref->horizontalHeader()->setDefaultSectionSize(AnchoCelda);
    gridPref->verticalHeader()->setDefaultSectionSize(AltoCelda);
    gridPref->verticalHeader()->setFixedWidth(AnchoCabeceraFilas);
    gridPref->horizontalHeader()->setFixedHeight(AltoCelda);
    // The grid's keys are handled in eventFilter rather than by the view, so that typing changes
    // marks through TeclearPref.
    gridPref->installEventFilter(this);
    EditPref->installEventFilter(this);
    l->addWidget(gridPref, 0, Qt::AlignLeft);

    stRecuento = Nombrado(new QLabel(this), "stRecuento");
    l->addWidget(stRecuento);
    l->addStretch(1);

    connect(BCortar, &QPushButton::clicked, this, &TFormPref::BCortarClick);
    connect(BCopiar, &QPushButton::clicked, this, &TFormPref::BCopiarClick);
    connect(BPegar, &QPushButton::clicked, this, &TFormPref::BPegarClick);
    connect(EditPref, &QPlainTextEdit::textChanged, this, [this] {
        // The box takes at most 80 characters; a longer text shown (a line's ten codes) stays whole.
        const QString t = EditPref->toPlainText();
        // If the shown text was 95 characters, up to 95 are kept; if it was 30, the limit is 80.
        const int limite = std::max(MaxTextoMacro, largoMostrado_);
        // setPlainText below emits textChanged again; mostrando_ stops that call from cutting the
        // text a second time.
        if (mostrando_ || t.size() <= limite) return;
        mostrando_ = true;
        EditPref->setPlainText(t.left(limite));
        EditPref->moveCursor(QTextCursor::End);
        mostrando_ = false;
    });

    // With type 0, EditPrefExit writes nothing until a record is loaded.
    Estado.TipoPref = 0;
    if (VentanaDatos *v = Instalado<VentanaDatos>()) v->TraducirForm(this);
    // The title is saved after translation, so MostrarPref adds each record's suffix to the
    // translated title.
    TituloPref = windowTitle();
    // FormCreate.
    AjustarRejilla();
    BPegar->setEnabled(false);
}

void TFormPref::AjustarRejilla()
{
    Modelo->Redimensionar();
    int ancho = gridPref->verticalHeader()->width();
    for (int c = 0; c < ColumnasRejilla; ++c) {
        const bool visible = ColumnaPrefVisible(c);
        gridPref->setColumnHidden(c, !visible);
        if (visible) ancho += gridPref->columnWidth(c);
    }
    // Width is the row header plus the visible columns plus 5; with all 14 visible, that is 24 +
    // 14 × 16 + 5 = 253. Height uses the header height, which equals AltoCelda, for each of the
    // NumHoras rows and the header row.
    gridPref->setFixedSize(ancho + 5, gridPref->horizontalHeader()->height() * (NumHoras + 1) + 5);
}

void TFormPref::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    FormActivate();
}

// The macro box shows only while UsarMacrosPref is nonzero; this is checked again each time the
// form is shown.
void TFormPref::FormActivate() { Draw3DMacroPref->setVisible(UsarMacrosPref != 0); }

void TFormPref::FormDeactivate()
{
    // The macro is written before the grid's marks, and MostrarPref reloads the view in between.
    EditPrefExit();
    gridPrefExit();
}

DestinoPref TFormPref::Destino() const
{
    DestinoPref d;
    // With no destination set, or after SoltarDestino, the write-backs get a default DestinoPref.
    if (destino_) d = destino_();
    if (DataMod) d.cargaMasiva = &DataMod->CargaMasiva;
    return d;
}

void TFormPref::FijarDestino(const QObject *dueno, std::function<DestinoPref()> destino)
{
    duenoDestino_ = dueno;
    destino_ = std::move(destino);
}

void TFormPref::SoltarDestino(const QObject *dueno)
{
    // Only the owner that set the destination can clear it, so an owner leaving late does not drop
    // a newer owner's callback.
    if (duenoDestino_ != dueno) return;
    duenoDestino_ = nullptr;
    destino_ = nullptr;
}

// --- Showing ---------------------------------------------------------------------------------------

void TFormPref::MostrarPref()
{
    // PrepararVistaPref fills Estado's marks and text and returns the title suffix.
    const std::string sufijo = PrepararVistaPref(Estado);
    mostrando_ = true;
    EditPref->setPlainText(DeCp1252(Estado.TextoPref));
    // The length shown is recorded so that the 80-character limit never cuts text that came from
    // the record.
    largoMostrado_ = static_cast<int>(EditPref->toPlainText().size());
    mostrando_ = false;
    setWindowTitle(TituloPref + QStringLiteral(": ") + DeCp1252(sufijo));
    MostrarRecuento();
    Modelo->Refrescar();
    gridPref->viewport()->update();
}

void TFormPref::MostrarRecuento()
{
    const RecuentoPref r = RecuentoDePref(Estado);
    stNombre->setText(DeCp1252(r.nombre));
    stRecuento->setText(DeCp1252(r.recuento));
}

// --- Typing ----------------------------------------------------------------------------------------

bool TFormPref::OvcTCFieldKeyPress(char tecla)
{
    QModelIndex i = gridPref->currentIndex();
    // Keys on a hidden column, or with no current cell, return false, so the key goes on to the
    // view.
    if (!i.isValid() || i.row() >= NumHoras || !ColumnaPrefVisible(i.column())) return false;
    int hora = i.row(), columna = i.column();
    // TeclearPref may move `hora` and `columna`; only when it asks to advance does the current
    // cell go to the next visible one.
    const bool avanzar = TeclearPref(Estado, tecla, hora, columna);
    if (avanzar) {
        SiguienteCeldaPref(hora, columna);
        gridPref->setCurrentIndex(Modelo->index(hora, columna));
    }
    Modelo->Refrescar();
    MostrarRecuento();
    return true;
}

bool TFormPref::EditPrefKeyPress(QString &texto)
{
    // Only a double quote is changed; the caller inserts the replacement itself and swallows the
    // original key.
    if (texto != QStringLiteral("\"")) return false;
    texto = QString(QChar(0xBD));
    return true;
}

bool TFormPref::eventFilter(QObject *objeto, QEvent *evento)
{
    // The exits run as the focus leaves, before the widget that takes it reacts (a page of the
    // data frame reloads the editor when it is entered). Leaving the form runs both.
    if (evento->type() == QEvent::FocusOut && objeto->isWidgetType() && Dentro(static_cast<QWidget *>(objeto), this)) {
        // Whatever takes the focus from the form writes the marks shown, before the frame
        // reloads the form for its record.
        const bool fuera = !Dentro(QApplication::focusWidget(), this);
        if (fuera) FormDeactivate();
        else if (objeto == gridPref) gridPrefExit();
        else if (objeto == EditPref) EditPrefExit();
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (objeto == gridPref) {
            // Enter is passed as a carriage return, so TeclearPref handles it like a typed
            // character.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return OvcTCFieldKeyPress('\r');
            const QString t = k->text();
            // Only printable ASCII without Ctrl reaches the marks; arrows, Tab and shortcuts keep
            // their usual behaviour in the view.
            if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() < 0x7F && !(k->modifiers() & Qt::ControlModifier))
                return OvcTCFieldKeyPress(static_cast<char>(t[0].unicode()));
        } else if (objeto == EditPref) {
            QString t = k->text();
            if (EditPrefKeyPress(t)) {
                EditPref->insertPlainText(t);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// --- Write-backs -------------------------------------------------------------------------------------

void TFormPref::EditPrefExit()
{
    if (Estado.TipoPref == 0) return;
    // After the macro is written, MostrarPref reloads it, so the box shows the text as Estado has
    // stored it.
    GuardarMacroPref(Estado, ACp1252(EditPref->toPlainText()), Destino());
    MostrarPref();
}

void TFormPref::gridPrefExit() { GuardarCuadroPref(Estado, Destino()); }

// --- Clipboard -------------------------------------------------------------------------------------

void TFormPref::BCopiarClick()
{
    CopiarPref(Estado);
    // Paste is enabled only once something has been copied or cut; it starts disabled in the
    // constructor.
    BPegar->setEnabled(true);
}

// The buttons take no keyboard, so no leaving of the form follows them: the marks they change
// are written at once, as leaving the form writes them.
void TFormPref::BCortarClick()
{
    CortarPref(Estado, Destino());
    BPegar->setEnabled(true);
    MostrarPref();
    // FormDeactivate runs both write-backs here because clicking a button does not move focus out
    // of the form.
    FormDeactivate();
}

void TFormPref::BPegarClick()
{
    PegarPref(Estado, Destino());
    MostrarPref();
    FormDeactivate();
}
