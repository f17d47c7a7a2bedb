/*
 * Shows the session lines as a cross table whose rows and columns are two of the three kinds
 * (teachers, groups, subject names), beside a scrolled detail panel for the current cell's line.
 * The TablaCruce model asks PGA for counts, headers, text and colours through callbacks, so
 * DimensionarPGA only refills PGA and resets the model. On a cell change,
 * OvcTablePGAActiveCellChanged loads the panel from LineasAsig, or from the row and column
 * abbreviations when the cell is empty. Focus filters on the detail controls call the Enter and
 * Exit handlers, whose exits write the panel back through OvcTablePGADoneEdit, creating a line in
 * an empty cell once a third entity was typed (TextoCeldaPGA). FilaPGA/ColPGA, IgnorarClicPGA and
 * LineaCopiada are shared by the mouse drag and the cut, copy, paste and delete commands, and
 * Soltar must run before the frame's widgets are destroyed.
 */
#include "datos/gui/PaginaPGA.h"

#include "datos/edicionviva.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/TablaCruce.h"
#include "datos/gui/componentes.h"
#include "datos/gui/editoresmodulo.h"
#include "datos/mensajeserror.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/teclasorden.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/gui/validadormascara.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "principal/serviciosmarco.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

// The detail controls' entry and exit: the focus coming in and going out, not to or from the
// control's own list window.
class OyenteFocoPGA : public QObject {
public:
    // Parented to the control, so it goes with it; the object name is what Soltar searches for to
    // delete every one of these filters.
    OyenteFocoPGA(QWidget *control, std::function<void()> entrar, std::function<void()> salir)
        : QObject(control), entrar_(std::move(entrar)), salir_(std::move(salir))
    {
        setObjectName(QStringLiteral("OyenteFocoPGA"));
        control->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Only focus events count; every other event passes through untouched.
        const bool dentro = evento->type() == QEvent::FocusIn, fuera = evento->type() == QEvent::FocusOut;
        if (dentro || fuera) {
            const Qt::FocusReason r = static_cast<QFocusEvent *>(evento)->reason();
            // A combo opening its list (popup reason) or the whole window gaining or losing
            // activation is not an entry or exit, so no write-back runs while the user picks from
            // a list.
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) (dentro ? entrar_ : salir_)();
        }
        // Never consumes the event, so the control still gets its focus change.
        return false;
    }

private:
    std::function<void()> entrar_, salir_;
};

// A typed '"' becomes '½' in the hours and session-pattern edits.
class OyenteComillas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Only key presses whose text CambiarComillas alters are rewritten; all others go on to
        // the edit unchanged.
        if (evento->type() != QEvent::KeyPress) return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        QString texto = tecla->text();
        if (!componentes::CambiarComillas(texto)) return false;
        // A new press with key code 0, the same modifiers and the replaced text is sent to the
        // same object, and the original press is swallowed by returning true.
        QKeyEvent otra(QEvent::KeyPress, 0, tecla->modifiers(), texto);
        QCoreApplication::sendEvent(objeto, &otra);
        return true;
    }
};

// Two overloads let the focus and change code read a plain edit and an editable combo alike; the
// combo gives its current (typed) text.
QString Texto(const QLineEdit *e) { return e->text(); }
QString Texto(const QComboBox *c) { return c->currentText(); }

// Narrows the panel's text to the byte strings the line and detail fields are filled from.
std::string Cp(const QString &s) { return ACp1252(s); }

// The font of the grids as a Qt font.
QFont FuenteDeRejilla()
{
    // The font name is a fixed char array that may fill its whole size without a terminator, so
    // strnlen bounded by the array's size never reads past it; a size of zero or less falls back
    // to 8 points.
    QFont f(DeCp1252(std::string_view(FuenteRejilla.Nombre, strnlen(FuenteRejilla.Nombre, sizeof FuenteRejilla.Nombre))));
    f.setPointSize(FuenteRejilla.Tamano > 0 ? FuenteRejilla.Tamano : 8);
    return f;
}

// A scrolled panel as wide as its contents need (and room for its scroll bar), so that no
// caption or control is cut at the side; only its height gives way.
class PanelDesplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Width is fixed by the contents while the height hint comes from the scroll area, so vertical
    // shrinking only adds the scroll bar.
    QSize minimumSizeHint() const override { return {Ancho(), QScrollArea::minimumSizeHint().height()}; }
    QSize sizeHint() const override
    {
        // The preferred height is the contents' own, so with room enough no scroll bar shows.
        return {Ancho(), widget() ? widget()->sizeHint().height() : QScrollArea::sizeHint().height()};
    }

private:
    int Ancho() const
    {
        const int contenido = widget() ? widget()->minimumSizeHint().width() : 0;
        // Example: contents needing 300 px, a 17 px scroll bar and a 1 px frame give 300 + 17 + 2
        // = 319 px.
        return contenido + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

} // namespace

// --- Components --------------------------------------------------------------------------------

TPaginaPGA::TPaginaPGA(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    setObjectName(QStringLiteral("TabPGA"));
    auto *l = new QHBoxLayout(this);
    // The table is named for lookup by object name like the other controls.
    OvcTablePGA = componentes::Nombrar(new TablaCruce(this), "OvcTablePGA");
    // The line commands' keys act on the current cell's line from the table, never from the
    // detail panel.
    RejillaDeLineas(OvcTablePGA);
    // Stretch factor 1 gives every extra pixel of width to the table; the panel keeps its hinted
    // width.
    l->addWidget(OvcTablePGA, 1);

    // The detail panel is laid out compactly (each axis on one line, the fields in two
    // columns) so that it fits the page beside the solution frame; when the page is shorter
    // still, it scrolls rather than squeezing its controls.
    auto *desplazable = componentes::Nombrar(new PanelDesplazable(this), "ScrollPanelPGA");
    // The contents follow the viewport's size; with the horizontal bar always off, the width hint
    // above is what keeps captions uncut.
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->viewport()->setAutoFillBackground(false);   // the page's own background
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *contenido = new QWidget(desplazable);
    auto *panel = new QVBoxLayout(contenido);
    panel->setContentsMargins(0, 0, 0, 0);
    l->addWidget(desplazable);
    // Each axis button carries Tag 1, 2 or 3 (teachers, groups, subjects), which the click
    // handlers turn back into a kind.
    const auto boton = [contenido](const char *nombre, const char *texto, int tag) {
        auto *b = componentes::Nombrar(new QPushButton(DeCp1252(texto), contenido), nombre);
        b->setCheckable(true);
        b->setProperty("Tag", tag);
        return b;
    };
    auto *ejesRejilla = new QGridLayout;
    panel->addLayout(ejesRejilla);
    int filaEje = 0;
    // One grid row per axis: caption in column 0, the three buttons in columns 1 to 3; a
    // QButtonGroup is exclusive by default, so one button per axis stays checked.
    const auto ejes = [&](QLabel *&etiqueta, const char *nombre, const char *texto, QButtonGroup *&grupo,
                          std::initializer_list<QPushButton *> botones) {
        etiqueta = componentes::Nombrar(new QLabel(DeCp1252(texto), contenido), nombre);
        ejesRejilla->addWidget(etiqueta, filaEje, 0);
        grupo = new QButtonGroup(this);
        int columna = 1;
        for (QPushButton *b : botones) {
            grupo->addButton(b);
            ejesRejilla->addWidget(b, filaEje, columna++);
        }
        ++filaEje;
    };
    BProfFilas = boton("BProfFilas", "Profes.", 1);
    BGrupFilas = boton("BGrupFilas", "Grupos", 2);
    BAsigFilas = boton("BAsigFilas", "Asig.", 3);
    BProfColum = boton("BProfColum", "Profes.", 1);
    BGrupColum = boton("BGrupColum", "Grupos", 2);
    BAsigColum = boton("BAsigColum", "Asig.", 3);
    ejes(LEnFilasPGA, "LEnFilasPGA", "En Filas", GrupoFilasPGA, {BProfFilas, BGrupFilas, BAsigFilas});
    ejes(LEnColumPGA, "LEnColumPGA", "En Columnas", GrupoColumPGA, {BProfColum, BGrupColum, BAsigColum});

    auto *rejilla = new QGridLayout;
    panel->addLayout(rejilla);
    // Seven fields down each of two columns: caption, control, caption, control.
    constexpr int filasCampos = 7;
    int campo = 0;
    const auto poner = [&](QWidget *control, const char *nombreEtiqueta, const char *texto) {
        // Field index to cell: with 7 rows, campo 0..6 fill columns 0-1 and 7..13 columns 2-3;
        // campo 9 lands in row 2, caption at column 2, control at column 3.
        const int fila = campo % filasCampos, columna = campo / filasCampos * 2;
        ++campo;
        rejilla->addWidget(componentes::Nombrar(new QLabel(DeCp1252(texto), contenido), nombreEtiqueta), fila, columna);
        rejilla->addWidget(control, fila, columna + 1);
    };
    const auto busqueda = [contenido](const char *nombre) {
        auto *c = componentes::Nombrar(new CombinacionBusqueda(contenido), nombre);
        // The lookup combos take at most four characters of typed text.
        c->lineEdit()->setMaxLength(4);
        return c;
    };
    // Each edit takes its field's whole width, so a line shown and left keeps its values.
    const auto edicion = [contenido](const char *nombre, int ancho, const std::string &mascara) {
        auto *e = componentes::Nombrar(new QLineEdit(contenido), nombre);
        e->setMaxLength(ancho);
        // An empty mask leaves the edit without a validator, accepting any text up to its length.
        if (!mascara.empty()) e->setValidator(new ValidadorMascara(MascaraEntrada(mascara), e));
        return e;
    };
    const auto lista = [contenido](const char *nombre, std::initializer_list<const char *> valores) {
        auto *c = componentes::Nombrar(new QComboBox(contenido), nombre);
        c->setEditable(true);
        // Typed text is never added to the list of choices; the single character allowed is what
        // gets read back.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(1);
        for (const char *v : valores) c->addItem(QString::fromLatin1(v));
        return c;
    };
    wwDBLookupComboDlgAsig2 = busqueda("wwDBLookupComboDlgAsig2");
    wwDBLookupComboDlgProf2 = busqueda("wwDBLookupComboDlgProf2");
    wwDBLookupComboDlgGrup2 = busqueda("wwDBLookupComboDlgGrup2");
    wwDBLookupComboDlgAulas2 = busqueda("wwDBLookupComboDlgAulas2");
    wwDBLookupComboDlgNomActiv2 = busqueda("wwDBLookupComboDlgNomActiv2");
    EdNAlum = edicion("EdNAlum", 6, "#[#][#][#]");
    // The length is the fixed field's size less one for its terminator, so a field of 4 bytes
    // allows 3 characters.
    EdNHoras = edicion("EdNHoras", sizeof(TLineaAsig::NHORAS) - 1, MascaraModulo("TablaAsig", campo::NHORAS));
    EdSesion = edicion("EdSesion", sizeof(TLineaAsig::SESI) - 1, {});
    EdEdificio = edicion("EdEdificio", 1, {});
    wwDBComboTipoHora2 = lista("wwDBComboTipoHora2", {" ", "G", "B"});
    EdNCon = edicion("EdNCon", 3, "#[#][#]");
    EdNConFlex = edicion("EdNConFlex", 3, "#[#][#]");
    wwDBComboBoxNivelCon2 = lista("wwDBComboBoxNivelCon2", {" ", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EdSesicon = edicion("EdSesicon", sizeof(TLineaAsig::SESICON) - 1, {});
    poner(wwDBLookupComboDlgAsig2, "LAsigPGA", "Asignatura:");
    poner(wwDBLookupComboDlgProf2, "LProfPGA", "Profesor:");
    poner(wwDBLookupComboDlgGrup2, "LGrupPGA", "Grupo:");
    poner(wwDBLookupComboDlgAulas2, "LAulaPGA", "Aula:");
    poner(wwDBLookupComboDlgNomActiv2, "LActivPGA", "Actividad");
    poner(EdNAlum, "LNAlPGA", "N\xBA Al.");
    poner(EdNHoras, "LNHorasPGA", "N\xBA Horas");
    poner(EdSesion, "LSesionesPGA", "Sesiones");
    poner(EdEdificio, "Label34", "Edif.");
    poner(wwDBComboTipoHora2, "LTipoPGA", "Tipo");
    poner(EdNCon, "LNConPGA", "N. Con.");
    poner(EdNConFlex, "LNConFlexPGA", "N ConFlex");
    poner(wwDBComboBoxNivelCon2, "LNivelConPGA", "Nivel Con");
    poner(EdSesicon, "LSesionesConPGA", "Sesiones conectadas");
    // The quote filters are parented to their edits, have no object name, and so survive Soltar.
    for (QLineEdit *e : {EdNHoras, EdSesion, EdSesicon}) e->installEventFilter(new OyenteComillas(e));

    BOtraAsig = componentes::Nombrar(new QPushButton(DeCp1252("&Otra Asig."), contenido), "BOtraAsig");
    BOtraAsig->setToolTip(DeCp1252("Editar otra asignatura de la misma celda."));
    BNuevaAsig = componentes::Nombrar(new QPushButton(DeCp1252("&Nueva Asig."), contenido), "BNuevaAsig");
    BNuevaAsig->setToolTip(DeCp1252("Editar nueva asignatura en la misma celda."));
    auto *botones = new QHBoxLayout;
    botones->addWidget(BOtraAsig);
    botones->addWidget(BNuevaAsig);
    panel->addLayout(botones);
    // The stretch keeps the fields packed at the top when the panel is taller than they need.
    panel->addStretch(1);
    desplazable->setWidget(contenido);
    // Must run last: it wires callbacks and focus filters to controls that all exist by now.
    Conectar();
}

void TPaginaPGA::Conectar()
{
    ModeloCruce *m = OvcTablePGA->Modelo();
    // Counts are asked of PGA on every query, so a refilled PGA needs only the model's reset to
    // show.
    m->NumFilas = [this] { return PGA.NumFilas(); };
    m->NumColumnas = [this] { return PGA.NumColumnas(); };
    m->TextoCelda = [this](int f, int c) { return OvcTablePGAGetCellData(f, c); };
    m->Colores = [this](int f, int c) {
        const ColoresCeldaPGA a = OvcTablePGAGetCellAttributes(f, c);
        return std::pair{ColorWindows(a.fondo), ColorWindows(a.texto)};
    };
    // The view's header positions count from 0 while PGA counts from 1: position 0 shows
    // AbrevColumna(1).
    m->Encabezado = [this](Qt::Orientation o, int pos) {
        return DeCp1252(o == Qt::Horizontal ? PGA.AbrevColumna(pos + 1) : PGA.AbrevFila(pos + 1));
    };
    OvcTablePGA->AlPulsar = [this](const QPoint &p) { OvcTablePGAMouseDown(p); };
    OvcTablePGA->AlSoltar = [this](const QPoint &p) { OvcTablePGAMouseUp(p); };
    OvcTablePGA->AlDobleClic = [this] { OvcTablePGADblClick(); };

    // Each button passes itself, so the handler reads its Tag.
    for (QPushButton *b : {BProfFilas, BGrupFilas, BAsigFilas})
        connect(b, &QPushButton::clicked, this, [this, b] { BFilasPGAClick(b); });
    for (QPushButton *b : {BProfColum, BGrupColum, BAsigColum})
        connect(b, &QPushButton::clicked, this, [this, b] { BColumPGAClick(b); });
    connect(BOtraAsig, &QPushButton::clicked, this, &TPaginaPGA::BOtraAsigClick);
    connect(BNuevaAsig, &QPushButton::clicked, this, &TPaginaPGA::BNuevaAsigClick);

    // The ten value controls write the panel back on exit; Aulas is among them, not among the
    // entity lookups.
    for (QWidget *w : std::initializer_list<QWidget *>{EdSesion, wwDBComboTipoHora2, EdNCon, wwDBLookupComboDlgAulas2,
                                                       EdNConFlex, EdNAlum, wwDBComboBoxNivelCon2, EdEdificio,
                                                       EdSesicon, EdNHoras})
        new OyenteFocoPGA(w, [this, w] { EditValoresPGAEnter(w); }, [this, w] { EditValoresPGAExit(w); });
    // The subject, teacher, group and activity lookups use the lookup exit, which also handles a
    // third entity typed in an empty cell.
    for (QWidget *w : std::initializer_list<QWidget *>{wwDBLookupComboDlgAsig2, wwDBLookupComboDlgProf2,
                                                       wwDBLookupComboDlgGrup2, wwDBLookupComboDlgNomActiv2})
        new OyenteFocoPGA(w, [this, w] { EditValoresPGAEnter(w); }, [this, w] { wwDBLookupComboDlgPGAExit(w); });

    OvcTablePGA->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request's point is in viewport coordinates and is mapped to global ones before the
    // signal goes to the frame.
    connect(OvcTablePGA, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { emit MenuPedido(OvcTablePGA->viewport()->mapToGlobal(p)); });

    // Without a data module the lookups get no lists; everything above is wired either way.
    if (!dm_) return;
    TDataMod &d = *dm_;
    const std::vector<std::string> abrevNombre = {campo::ABREV, campo::NOMBRE};
    // Subjects and activities share TablaNomAsgList; EditValoresPGAEnter changes that table's
    // filter according to which of the two gets the focus.
    wwDBLookupComboDlgAsig2->SetLista(&d.TablaNomAsgList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgNomActiv2->SetLista(&d.TablaNomAsgList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgProf2->SetLista(&d.TablaProfList, abrevNombre, campo::ABREV);
    wwDBLookupComboDlgGrup2->SetLista(
        &d.TablaGrupList, {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO}, campo::ABREV);
    wwDBLookupComboDlgAulas2->SetLista(&d.TablaAulaList, abrevNombre, campo::ABREV);
}

// The focus moves while the frame's widgets go: no exit of a detail control may run by then.
void TPaginaPGA::Soltar()
{
    // findChildren searches the whole subtree, so it finds the filters under every detail control;
    // after this no focus change reaches an Enter or Exit handler.
    for (QObject *o : findChildren<QObject *>(QStringLiteral("OyenteFocoPGA"))) delete o;
}

// --- Layout ------------------------------------------------------------------------------------

void TPaginaPGA::TabPGAShow()
{
    marco_.Activar(nullptr, nullptr, nullptr);
    marco_.Comandos().DesactivarEdicion();
    // Each show starts over with teachers against groups, whatever the user chose before, and
    // checks the matching buttons so DimensionarPGA's both-checked test passes.
    PGA.TipoFilasPGA = TipoProfPGA;
    PGA.TipoColumnasPGA = TipoGrupPGA;
    BProfFilas->setChecked(true);
    BGrupColum->setChecked(true);
    if (dm_) {
        // The item lists are read again on each show, capped at each kind's maximum.
        PGA.ItemsAsigPGA = IdsDeTabla(dm_->TablaNomAsg, MaxNomAsig);
        PGA.ItemsProfPGA = IdsDeTabla(dm_->TablaProf, MaxProfes);
        PGA.ItemsGrupPGA = IdsDeTabla(dm_->TablaGrup, MaxGrupos);
    }
    DimensionarPGA();
    // The first click on the table after the page shows only picks a cell.
    IgnorarClicPGA = 1;
}

void TPaginaPGA::TabPGAExit() {}

CombinacionBusqueda *TPaginaPGA::ComboDeTipoPGA(char tipo) const
{
    // Any kind other than teachers or groups maps to the subject combo.
    switch (tipo) {
    case TipoProfPGA: return wwDBLookupComboDlgProf2;
    case TipoGrupPGA: return wwDBLookupComboDlgGrup2;
    default: return wwDBLookupComboDlgAsig2;
    }
}

void TPaginaPGA::DimensionarPGA()
{
    // The wait cursor and the frozen updates are undone below on both branches.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OvcTablePGA->setUpdatesEnabled(false);
    // All three are enabled, then the two axis combos are disabled, leaving only the third kind's
    // combo open to typing; teachers by groups leave the subject combo enabled.
    for (QWidget *c : {wwDBLookupComboDlgProf2, wwDBLookupComboDlgGrup2, wwDBLookupComboDlgAsig2}) c->setEnabled(true);
    // With either axis unchecked nothing is rebuilt, but the current cell is still shown and the
    // panel refreshed.
    if (GrupoFilasPGA->checkedButton() && GrupoColumPGA->checkedButton()) {
        ComboDeTipoPGA(PGA.TipoColumnasPGA)->setEnabled(false);
        ComboDeTipoPGA(PGA.TipoFilasPGA)->setEnabled(false);
        LlenarPGA();
        // A third entity typed under the old layout does not carry over.
        TextoCeldaPGA.clear();
        OvcTablePGA->Modelo()->Reiniciar();
        const QFont fuente = FuenteDeRejilla();
        OvcTablePGA->setFont(fuente);
        OvcTablePGA->horizontalHeader()->setFont(fuente);
        OvcTablePGA->verticalHeader()->setFont(fuente);
        // Columns and the row header are each as wide as five letters O in the grid font.
        const int ancho = QFontMetrics(fuente).horizontalAdvance(QStringLiteral("OOOOO"));
        OvcTablePGA->horizontalHeader()->setDefaultSectionSize(ancho);
        OvcTablePGA->verticalHeader()->setFixedWidth(ancho);
        QPalette p = OvcTablePGA->palette();
        // The table's base colour is reset to the application's, the colour the cell attributes
        // are also given.
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        OvcTablePGA->setPalette(p);
        if (dm_ && !dm_->TablaAula.Active()) dm_->TablaAula.Open();
        // The current cell stays where it was when the new layout still has it.
        const auto dentro = [](int v, int n) { return n <= 0 ? 0 : std::clamp(v, 1, n); };
        FilaPGA = dentro(FilaPGA, PGA.NumFilas());
        ColPGA = dentro(ColPGA, PGA.NumColumnas());
    }
    OvcTablePGA->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    OvcTablePGA->Mostrar(FilaPGA, ColPGA);
    OvcTablePGA->viewport()->update();
    // With no current cell (0) the panel handler returns at once.
    OvcTablePGAActiveCellChanged(FilaPGA, ColPGA);
}

void TPaginaPGA::BFilasPGAClick(QAbstractButton *sender)
{
    const int tag = sender->property("Tag").toInt();
    // Tag 1 is teachers, 2 groups, anything else subjects.
    const char tipo = tag == 1 ? TipoProfPGA : tag == 2 ? TipoGrupPGA : TipoAsigPGA;
    // A kind equal to the columns' is refused and the rows keep theirs; the loop below then
    // re-checks the button of the kind actually in force. Example: columns on groups, a click on
    // Grupos in rows leaves teachers and rechecks Profes.
    if (tipo != PGA.TipoColumnasPGA) PGA.TipoFilasPGA = tipo;
    for (QAbstractButton *b : GrupoFilasPGA->buttons())
        if (b->property("Tag").toInt() == (PGA.TipoFilasPGA == TipoProfPGA ? 1 : PGA.TipoFilasPGA == TipoGrupPGA ? 2 : 3))
            b->setChecked(true);
    DimensionarPGA();
}

void TPaginaPGA::BColumPGAClick(QAbstractButton *sender)
{
    const int tag = sender->property("Tag").toInt();
    // Same rule for columns: a kind equal to the rows' is refused and the previous button is
    // checked again.
    const char tipo = tag == 1 ? TipoProfPGA : tag == 2 ? TipoGrupPGA : TipoAsigPGA;
    if (tipo != PGA.TipoFilasPGA) PGA.TipoColumnasPGA = tipo;
    for (QAbstractButton *b : GrupoColumPGA->buttons())
        if (b->property("Tag").toInt() == (PGA.TipoColumnasPGA == TipoProfPGA ? 1 : PGA.TipoColumnasPGA == TipoGrupPGA ? 2 : 3))
            b->setChecked(true);
    DimensionarPGA();
}

// --- Cells -------------------------------------------------------------------------------------

QString TPaginaPGA::OvcTablePGAGetCellData(int fila, int col)
{
    // Rows outside 1..NumFilas have no text; column 0 holds the row's abbreviation.
    if (fila < 1 || fila > PGA.NumFilas()) return {};
    if (col == 0) return DeCp1252(PGA.AbrevFila(fila));
    if (SesionDeCeldaPGA(fila, col) == NINGUNO) {
        // A typed third entity lives only until the next repaint.
        TextoCeldaPGA.clear();
        return {};
    }
    return DeCp1252(PGA.TextoCelda(fila, col));
}

ColoresCeldaPGA TPaginaPGA::OvcTablePGAGetCellAttributes(int fila, int col) const
{
    // The colours depend on the current cell as well as on the cell asked for.
    return AtributosCeldaPGA(PGA, fila, col, FilaPGA, ColPGA, ColorDeQColor(QApplication::palette().color(QPalette::Base)));
}

void TPaginaPGA::MostrarDetallePGA(const TLineaAsig *l)
{
    // No line gives a default detail, blanking every value control.
    const DetalleLineaPGA d = l ? DetalleDeLinea(*l) : DetalleLineaPGA{};
    const auto texto = [](const std::string &s) { return DeCp1252(s); };
    // The three entity combos are left alone here; OvcTablePGAActiveCellChanged sets them.
    wwDBLookupComboDlgAulas2->SetValor(d.aula);
    wwDBLookupComboDlgNomActiv2->SetValor(d.activ);
    EdNAlum->setText(texto(d.nalum));
    EdNHoras->setText(texto(d.nhoras));
    EdSesion->setText(texto(d.sesi));
    EdEdificio->setText(texto(d.edificio));
    wwDBComboTipoHora2->setEditText(texto(d.tipo));
    EdNCon->setText(texto(d.ncon));
    EdNConFlex->setText(texto(d.nconflex));
    wwDBComboBoxNivelCon2->setEditText(texto(d.nivelcon));
    EdSesicon->setText(texto(d.sesicon));
}

DetalleLineaPGA TPaginaPGA::DetallePanelPGA() const
{
    // The inverse of MostrarDetallePGA: the same nine values, without the entity combos.
    DetalleLineaPGA d;
    d.aula = wwDBLookupComboDlgAulas2->Valor();
    d.activ = wwDBLookupComboDlgNomActiv2->Valor();
    d.nalum = Cp(Texto(EdNAlum));
    d.nhoras = Cp(Texto(EdNHoras));
    d.sesi = Cp(Texto(EdSesion));
    d.edificio = Cp(Texto(EdEdificio));
    d.tipo = Cp(Texto(wwDBComboTipoHora2));
    d.ncon = Cp(Texto(EdNCon));
    d.nconflex = Cp(Texto(EdNConFlex));
    d.nivelcon = Cp(Texto(wwDBComboBoxNivelCon2));
    d.sesicon = Cp(Texto(EdSesicon));
    return d;
}

void TPaginaPGA::OvcTablePGAActiveCellChanged(int fila, int col)
{
    // Row or column 0 means no current cell: the panel keeps what it shows.
    if (fila < 1 || col < 1) return;
    const int s = SesionDeCeldaPGA(fila, col);
    const bool hay = s != NINGUNO;
    if (!hay) {
        // An empty cell blanks all three entity combos, then gives the axis combos the row's and
        // column's abbreviations when those exist, leaving the third one blank for typing.
        for (CombinacionBusqueda *c : {wwDBLookupComboDlgProf2, wwDBLookupComboDlgGrup2, wwDBLookupComboDlgAsig2})
            c->SetValor({});
        // Entidad counts from 0, so column col is looked up as col - 1.
        if (PGA.Entidad(PGA.TipoColumnasPGA, col - 1) != NINGUNO)
            ComboDeTipoPGA(PGA.TipoColumnasPGA)->SetValor(PGA.AbrevColumna(col));
        if (PGA.Entidad(PGA.TipoFilasPGA, fila - 1) != NINGUNO)
            ComboDeTipoPGA(PGA.TipoFilasPGA)->SetValor(PGA.AbrevFila(fila));
        MostrarDetallePGA(nullptr);
    } else {
        // s indexes LineasAsig directly.
        const TLineaAsig &l = LineasAsig[s];
        wwDBLookupComboDlgAsig2->SetValor(Texto(l.ASIG));
        wwDBLookupComboDlgProf2->SetValor(Texto(l.PROF));
        wwDBLookupComboDlgGrup2->SetValor(Texto(l.GRUP));
        MostrarDetallePGA(&l);
    }
    // Cell-dependent commands follow whether the cell has a line.
    marco_.Comandos().ComandosCelda(hay);
    marco_.ActualizarPref();
    // Shows the stored current cell, not the arguments.
    OvcTablePGA->Mostrar(FilaPGA, ColPGA);
    OvcTablePGA->viewport()->update();
}

// --- Detail panel ------------------------------------------------------------------------------

void TPaginaPGA::OvcTablePGADoneEdit(int fila, int col)
{
    // Writes the panel into the cell's line; an empty cell first gets a new line, but only when a
    // third entity was typed there.
    if (fila < 1 || col < 1) return;
    int s = SesionDeCeldaPGA(fila, col);
    if (s == NINGUNO) {
        if (TextoCeldaPGA.empty()) return;
        TLineaAsig nueva;
        VaciarLineaAsig(nueva);
        // The new line gets only the third kind's field, from its combo, truncated to the size of
        // ASIG less one; the axis fields are left to NuevaLineaEnCelda.
        const std::string tercero = ComboDeTipoPGA(PGA.TercerTipo())->Valor();
        char *campo = CampoDeTipo(nueva, PGA.TercerTipo());
        std::memcpy(campo, tercero.data(), std::min<std::size_t>(tercero.size(), sizeof nueva.ASIG - 1));
        const int i = NuevaLineaEnCelda(PGA, nueva, fila, col);
        // A negative index means no line was added: nothing is written and the typed text is kept.
        if (i < 0) return;
        TextoCeldaPGA.clear();
        OvcTablePGA->viewport()->update();
        s = i;
    }
    EscribirDetalle(LineasAsig[s], DetallePanelPGA());
}

namespace {

QString TextoControl(QWidget *w)
{
    // Controls that are neither edits nor combos read as empty.
    if (auto *e = qobject_cast<QLineEdit *>(w)) return Texto(e);
    if (auto *c = qobject_cast<QComboBox *>(w)) return Texto(c);
    return {};
}

} // namespace

void TPaginaPGA::EditValoresPGAEnter(QWidget *sender)
{
    // Entering a detail control makes the next click back on the table only choose a cell.
    IgnorarClicPGA = 1;
    // The text on entry is the baseline the exit compares with to decide whether the line changed.
    textoAlEntrarPGA_ = TextoControl(sender);
    if (!dm_) return;
    TTabla &nombres = dm_->TablaNomAsgList;
    // The subject combo shows all names; the activity combo filters the same table to activities,
    // with filtering turned off before the filter is set and on again after.
    if (sender == wwDBLookupComboDlgAsig2) {
        nombres.SetFiltered(false);
    } else if (sender == wwDBLookupComboDlgNomActiv2) {
        if (!nombres.Active()) nombres.Open();
        nombres.SetFiltered(false);
        nombres.SetFilter(FiltroActividades());
        nombres.SetFiltered(true);
    }
}

void TPaginaPGA::LineaCambiadaPGA()
{
    // Any change marks the sessions modified and the data unchecked.
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
}

void TPaginaPGA::EditValoresPGAExit(QWidget *sender)
{
    // The panel is written to the line before the change test, so even an unchanged control's exit
    // rewrites the line.
    OvcTablePGADoneEdit(FilaPGA, ColPGA);
    if (TextoControl(sender) != textoAlEntrarPGA_) LineaCambiadaPGA();
    // Resetting the baseline keeps a second exit with no new typing from counting as a change.
    textoAlEntrarPGA_ = TextoControl(sender);
}

// Whichever lookup is left, it is the third kind's combo that is read; the two axis combos are
// disabled.
void TPaginaPGA::wwDBLookupComboDlgPGAExit(QWidget *sender)
{
    if (TextoControl(sender) != textoAlEntrarPGA_) LineaCambiadaPGA();
    textoAlEntrarPGA_ = TextoControl(sender);
    const char tercero = PGA.TercerTipo();
    const std::string texto = ComboDeTipoPGA(tercero)->Valor();
    const int s = SesionDeCeldaPGA(FilaPGA, ColPGA);
    if (s == NINGUNO) {
        // An empty cell only remembers the text; OvcTablePGADoneEdit below turns it into a new
        // line.
        TextoCeldaPGA = texto;
    } else if (FilaPGA >= 1 && ColPGA >= 1) {
        char *campo = CampoDeTipo(LineasAsig[s], tercero);
        // The whole field is zeroed before the copy, so a shorter new value leaves no tail of the
        // old one.
        std::memset(campo, 0, sizeof LineasAsig[s].ASIG);
        std::memcpy(campo, texto.data(), std::min<std::size_t>(texto.size(), sizeof LineasAsig[s].ASIG - 1));
        // The line's indices follow the new abbreviation.
        ResolverIndicesLinea(LineasAsig[s]);
    }
    OvcTablePGADoneEdit(FilaPGA, ColPGA);
}

void TPaginaPGA::TerminarEdicionPGA()
{
    QWidget *foco = QApplication::focusWidget();
    // Walks up from the focused widget, so a combo's inner line edit counts as its combo; the
    // first match runs its exit, and with no detail control focused nothing runs.
    for (QWidget *w = foco; w; w = w->parentWidget()) {
        if (w == wwDBLookupComboDlgAsig2 || w == wwDBLookupComboDlgProf2 || w == wwDBLookupComboDlgGrup2 ||
            w == wwDBLookupComboDlgNomActiv2)
            return wwDBLookupComboDlgPGAExit(w);
        for (QWidget *c : std::initializer_list<QWidget *>{EdSesion, wwDBComboTipoHora2, EdNCon, wwDBLookupComboDlgAulas2,
                                                           EdNConFlex, EdNAlum, wwDBComboBoxNivelCon2, EdEdificio,
                                                           EdSesicon, EdNHoras})
            if (w == c) return EditValoresPGAExit(w);
    }
}

void TPaginaPGA::BOtraAsigClick() { MostrarOtraLineaPGA(FilaPGA, ColPGA); }

void TPaginaPGA::BNuevaAsigClick()
{
    // Only a cell with a line: the cell is set to show no line and the panel blanks, so typing a
    // third entity adds another line to the same cell.
    if (SesionDeCeldaPGA(FilaPGA, ColPGA) == NINGUNO) return;
    PonerCeldaPGA(NINGUNO, FilaPGA, ColPGA);
    OvcTablePGAActiveCellChanged(FilaPGA, ColPGA);
}

void TPaginaPGA::MostrarOtraLineaPGA(int fila, int col)
{
    // OtraLinea picks which line of the cell is shown next.
    PonerCeldaPGA(PGA.OtraLinea(fila, col), fila, col);
    OvcTablePGAActiveCellChanged(fila, col);
}

// --- Mouse -------------------------------------------------------------------------------------

void TPaginaPGA::OvcTablePGAMouseDown(const QPoint &punto)
{
    const auto [fila, col] = OvcTablePGA->CeldaEn(punto);
    // A press outside every cell changes nothing.
    if (fila < 0 || col < 0) return;
    // The origin is kept for a drag's release.
    FilaPGA = FilaOrigenPGA = fila;
    ColPGA = ColOrigenPGA = col;
    ArrastrandoPGA = 0;
    OvcTablePGAActiveCellChanged(FilaPGA, ColPGA);
    // The click that brings the keyboard to the table (the first after the page is shown or
    // after a detail control) chooses the cell the line keys then act on, but starts no drag.
    if (IgnorarClicPGA) return;
    // No drag so close to the right or bottom edge.
    const QWidget *v = OvcTablePGA->viewport();
    // Column col - 1 and row fila - 1 of the table are measured: a press whose point plus that
    // cell's size would pass the viewport's edge arms no drag.
    if (punto.x() + OvcTablePGA->columnWidth(col - 1) > v->width() ||
        punto.y() + OvcTablePGA->rowHeight(fila - 1) > v->height())
        return;
    // Only a cell with a line can be dragged.
    if (SesionDeCeldaPGA(fila, col) != NINGUNO) {
        ArrastrandoPGA = 1;
        OvcTablePGA->viewport()->setCursor(Qt::DragMoveCursor);
    }
}

void TPaginaPGA::OvcTablePGAMouseUp(const QPoint &punto)
{
    // Every release marks the data unchecked, even an ignored one.
    DatosSinComprobar = 1;
    if (IgnorarClicPGA) {
        // The ignored click is spent here; the next press may drag.
        IgnorarClicPGA = 0;
        return;
    }
    if (!ArrastrandoPGA) return;
    ArrastrandoPGA = 0;
    OvcTablePGA->viewport()->unsetCursor();
    const auto [fila, col] = OvcTablePGA->CeldaEn(punto);
    // Released outside every cell: the drag is dropped and the current cell stays.
    if (fila < 1 || col < 1) return;
    FilaPGA = fila;
    ColPGA = col;
    // Released on its own cell: that cell simply stays current.
    if (fila == FilaOrigenPGA && col == ColOrigenPGA) return;
    const int s = SesionDeCeldaPGA(FilaOrigenPGA, ColOrigenPGA);
    if (s == NINGUNO) return;
    // The line is copied out, freed and cleared from its origin, which then shows another of its
    // lines if it has one, before the copy is added at the target.
    LineaArrastradaPGA = LineasAsig[s];
    LiberarLineaPGA(s);
    PonerCeldaPGA(NINGUNO, FilaOrigenPGA, ColOrigenPGA);
    MostrarOtraLineaPGA(FilaOrigenPGA, ColOrigenPGA);
    if (NuevaLineaEnCelda(PGA, LineaArrastradaPGA, FilaPGA, ColPGA) < 0) return;
    TextoCeldaPGA.clear();
    OvcTablePGAActiveCellChanged(FilaPGA, ColPGA);
    DatosModificados = 1;
    LineaCambiadaPGA();
}

// --- Edit commands on the current cell's line ----------------------------------------------------

// What cut and copy share: with a current cell, the clipboard emptied and given the cell's line.
// Returns that line, NINGUNO when there is none.
int TPaginaPGA::CopiarLineaPGA()
{
    // With no current cell the clipboard is left as it was; otherwise it is zeroed, and filled
    // only if the cell has a line.
    if (FilaPGA < 1 || ColPGA < 1) return NINGUNO;
    const int i = SesionDeCeldaPGA(FilaPGA, ColPGA);
    std::memset(&LineaCopiada, 0, sizeof LineaCopiada);
    if (i != NINGUNO) LineaCopiada = LineasAsig[i];
    return i;
}

void TPaginaPGA::CortarPGA()
{
    const int i = CopiarLineaPGA();
    if (i == NINGUNO) return;
    LiberarLineaPGA(i);
    PonerCeldaPGA(NINGUNO, FilaPGA, ColPGA);
    MostrarOtraLineaPGA(FilaPGA, ColPGA);
    // Paste is enabled only when a line was actually copied.
    marco_.Comandos().PegadoPosible();
    DatosModificados = 1;
    LineaCambiadaPGA();
}

void TPaginaPGA::CopiarPGA()
{
    if (CopiarLineaPGA() != NINGUNO) marco_.Comandos().PegadoPosible();
}

void TPaginaPGA::PegarPGA()
{
    const int r = FilaPGA, c = ColPGA;
    // A zeroed clipboard has an empty ASIG, meaning nothing to paste; the clipboard is kept, so
    // one line can be pasted into several cells.
    if (LineaCopiada.ASIG[0] == '\0' || r < 1 || c < 1) return;
    if (NuevaLineaEnCelda(PGA, LineaCopiada, r, c) < 0) return;
    OvcTablePGAActiveCellChanged(r, c);
    DatosModificados = 1;
    LineaCambiadaPGA();
}

void TPaginaPGA::BorrarPGA()
{
    const int r = FilaPGA, c = ColPGA;
    if (r < 1 || c < 1) return;
    const int i = SesionDeCeldaPGA(r, c);
    // The line goes for good (a cut keeps it for Pegar): the question every grid asks before a
    // deletion, Cancel its default, and Cancel changes nothing.
    if (i != NINGUNO && CajaMensaje(wwIntl1().Navigator.ConfirmDeleteMessage, "",
                                    MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
        return;
    // The clipboard is emptied on every delete with a current cell, line or not.
    std::memset(&LineaCopiada, 0, sizeof LineaCopiada);
    if (i != NINGUNO) {
        LiberarLineaPGA(i);
        PonerCeldaPGA(NINGUNO, r, c);
        // The panel no longer shows the deleted line.
        OvcTablePGAActiveCellChanged(r, c);
        LineaCambiadaPGA();
    }
    // The data is marked modified even when the cell had no line.
    DatosModificados = 1;
}
