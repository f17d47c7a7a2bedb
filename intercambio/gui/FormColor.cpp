/*
 * Builds the colour dialog and the names page's side form. TFormColor keeps three plain members:
 * background, style and text colour. A list double-click, a style choice or a colour pick changes
 * one of them and repaints the sample from all three, while each showing or activation resets the
 * lists and the style combo from them. EditarColoresFila fills those members from a table row and
 * runs the dialog modally; only on OK does it write the triple back to the row and to the caller's
 * AspectoMuestra. TFormColorNomAsg reads the current subject-name line's triple into its own
 * AspectoMuestra and opens the same dialog for the data frame's current table.
 */
#include "intercambio/gui/FormColor.h"

#include "datos/gui/VentanaDatos.h"
#include "datos/tablasdatos.h"
#include "informes/gui/ComunDialogos.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "plataforma/tabla.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFormColor> FormColor;

namespace {

// One row per entry of ColoresLista, in the same order, so a row index is an index into
// ColoresLista; each icon is a 12-pixel swatch of that colour.
QListWidget *ListaColores(QWidget *padre, const char *nombre)
{
    auto *l = Nombrado(new QListWidget(padre), nombre);
    l->setIconSize(QSize(12, 12));
    l->setUniformItemSizes(true);
    for (int i = 0; i < NumColoresLista; ++i) {
        QPixmap muestra(12, 12);
        muestra.fill(ColorWindows(ColoresLista[i]));
        // The temporary painter outlines the swatch with its default pen and is gone before the
        // pixmap is turned into an icon.
        QPainter(&muestra).drawRect(0, 0, 11, 11);
        auto *item = new QListWidgetItem(QIcon(muestra), DeCp1252(TextoColorLista(i)), l);
        item->setSizeHint(QSize(90, 16));
    }
    return l;
}

} // namespace

void TraducirFormIntercambio(QWidget *form)
{
    // Without an installed VentanaDatos the form keeps its built-in texts.
    if (VentanaDatos *v = Instalado<VentanaDatos>()) v->TraducirForm(form);
}

// --- TFormColor ---------------------------------------------------------------------------------

TFormColor::TFormColor(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormColor"));
    setWindowTitle(DeCp1252("Color de la asignatura en el horario"));
    LFondo = Componente<QLabel>(this, "LFondo", "Fondo");
    LLetra = Componente<QLabel>(this, "LLetra", "Letra");
    LEstilo = Componente<QLabel>(this, "LEstilo", "Estilo (S\xF3lo al imprimir)");
    Label4 = Componente<QLabel>(this, "Label4", "Muestra");
    fcColorListFondo = ListaColores(this, "fcColorListFondo");
    fcColorListLetra = ListaColores(this, "fcColorListLetra");
    ComboBoxEstilo = Nombrado(new QComboBox(this), "ComboBoxEstilo");
    // Spanish defaults only; FormActivate replaces them with the keyed texts on each activation.
    for (const TextoEstiloFondo &e : EstilosFondo) ComboBoxEstilo->addItem(DeCp1252(e.defecto));
    Panel1 = PanelMuestra(this, "Panel1", "ShapeMuestra", "ShapeMuestraSolido", ShapeMuestra, ShapeMuestraSolido);
    LabelMuestra = EtiquetaMuestra(ShapeMuestra, "LabelMuestra");
    LabelMuestraSolido = EtiquetaMuestra(ShapeMuestraSolido, "LabelMuestraSolido");
    BOK = SinDefecto(Componente<QPushButton>(this, "BOK", "OK"));
    BCancelar = SinDefecto(Componente<QPushButton>(this, "BCancelar", "Cancelar"));
    BOtrosColores = SinDefecto(Componente<QPushButton>(this, "BOtrosColores", "Otros Colores"));
    ColorDialog = Nombrado(new QColorDialog(this), "ColorDialog");
    // Qt's own widget dialog is used instead of the native one, so exec() and selectedColor() go
    // through this QColorDialog object.
    ColorDialog->setOption(QColorDialog::DontUseNativeDialog);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(LFondo, 0, 0);
    rejilla->addWidget(fcColorListFondo, 1, 0, 4, 1);
    rejilla->addWidget(LLetra, 0, 1);
    rejilla->addWidget(fcColorListLetra, 1, 1, 4, 1);
    rejilla->addWidget(LEstilo, 0, 2);
    rejilla->addWidget(ComboBoxEstilo, 1, 2);
    rejilla->addWidget(Label4, 2, 2);
    rejilla->addWidget(Panel1, 3, 2);
    rejilla->addWidget(BOtrosColores, 4, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    // The sample's minimum size is set before setFixedSize takes the layout's size hint, so the
    // fixed window has room for it.
    Panel1->setMinimumSize(180, 60);
    setFixedSize(sizeHint());

    connect(fcColorListFondo, &QListWidget::itemDoubleClicked, this, &TFormColor::fcColorListFondoDblClick);
    connect(fcColorListLetra, &QListWidget::itemDoubleClicked, this, &TFormColor::fcColorListLetraDblClick);
    connect(ComboBoxEstilo, &QComboBox::activated, this, &TFormColor::ComboBoxEstiloChange);
    connect(BOtrosColores, &QPushButton::clicked, this, &TFormColor::BOtrosColoresClick);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

MuestraColor TFormColor::Muestra() const
{
    return {ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido};
}

void TFormColor::FormActivate()
{
    // Setting the lists' rows and the combo's index below does not call back into the handlers:
    // the lists are wired to double-clicks and the combo to activated, which neither setCurrentRow
    // nor setCurrentIndex emits.
    Muestra().Mostrar(Aspecto());
    fcColorListFondo->setCurrentRow(IndiceColorLista(ColorFondo));
    fcColorListLetra->setCurrentRow(IndiceColorLista(ColorFuente));
    // Cleared and refilled so that a change of language shows; the index is put back from
    // EstiloFondo right after.
    ComboBoxEstilo->clear();
    for (const TextoEstiloFondo &e : EstilosFondo) ComboBoxEstilo->addItem(DeCp1252(TextoMensaje(e.clave, e.defecto)));
    ComboBoxEstilo->setCurrentIndex(EstiloFondo);
}

void TFormColor::fcColorListFondoDblClick(QListWidgetItem *item)
{
    // The row maps into ColoresLista because ListaColores filled the list in that order; any row
    // outside it changes nothing.
    const int i = fcColorListFondo->row(item);
    if (i < 0 || i >= NumColoresLista) return;
    ColorFondo = ColoresLista[i];
    Muestra().Mostrar(Aspecto());
}

void TFormColor::fcColorListLetraDblClick(QListWidgetItem *item)
{
    const int i = fcColorListLetra->row(item);
    if (i < 0 || i >= NumColoresLista) return;
    ColorFuente = ColoresLista[i];
    Muestra().Mostrar(Aspecto());
}

void TFormColor::ComboBoxEstiloChange(int indice)
{
    // An index outside 0..NumEstilosFondo-1 leaves the style as it was.
    if (indice < 0 || indice >= NumEstilosFondo) return;
    EstiloFondo = indice;
    Muestra().Mostrar(Aspecto());
}

void TFormColor::BOtrosColoresClick()
{
    // The picker opens on the current background; only an accepted pick replaces it, converted
    // back to a Windows value.
    ColorDialog->setCurrentColor(ColorWindows(ColorFondo));
    if (ColorDialog->exec() != QDialog::Accepted) return;
    ColorFondo = ColorDeQColor(ColorDialog->selectedColor());
    Muestra().Mostrar(Aspecto());
}

void TFormColor::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The first showing also runs FormActivate; changeEvent covers later reactivations.
    FormActivate();
}

void TFormColor::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    // Only gaining activation counts; losing it, for instance to the colour picker, does nothing.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool EditarColoresFila(QWidget *owner, TTabla &tabla, const char *clave, const char *defecto,
                       AspectoMuestra &muestra)
{
    // The dialog lives on the stack: FormColor points at it while exec runs, and the QPointer goes
    // null when it is destroyed on return.
    TFormColor dialogo(owner);
    FormColor = &dialogo;
    TraducirFormIntercambio(&dialogo);
    dialogo.setWindowTitle(DeCp1252(TextoMensaje(clave, defecto)));
    const TripleColor fila = LeerTripleColor(tabla);
    // An empty background or text colour in the row leaves that member at 0; the style is taken as
    // read.
    if (fila.fondo) dialogo.ColorFondo = *fila.fondo;
    dialogo.EstiloFondo = fila.estilo;
    if (fila.fuente) dialogo.ColorFuente = *fila.fuente;
    // Cancel returns false with the row and `muestra` untouched.
    if (dialogo.exec() != QDialog::Accepted) return false;
    // On OK the caller's sample state is updated first, then the row is written.
    muestra = {dialogo.ColorFondo, dialogo.EstiloFondo, dialogo.ColorFuente};
    EscribirTripleColor(tabla, dialogo.ColorFondo, dialogo.EstiloFondo, dialogo.ColorFuente);
    return true;
}

// --- TFormColorNomAsg ---------------------------------------------------------------------------

TFormColorNomAsg::TFormColorNomAsg(QWidget *owner) : TFormColorNomAsgBase(owner)
{
    setObjectName(QStringLiteral("FormColorNomAsg"));
    setWindowTitle(QStringLiteral("FormColorNomAsg"));
    Panel1 = Nombrado(new QWidget(this), "Panel1");
    Panel2 = PanelMuestra(Panel1, "Panel2", "ShapeMuestra", "ShapeMuestraSolido", ShapeMuestra, ShapeMuestraSolido);
    LabelMuestra = EtiquetaMuestra(ShapeMuestra, "LabelMuestra");
    LabelMuestraSolido = EtiquetaMuestra(ShapeMuestraSolido, "LabelMuestraSolido");
    // The solid shape, item 1 of the sample's layout, takes the extra width, while the styled
    // shape keeps its preferred width.
    static_cast<QHBoxLayout *>(Panel2->layout())->setStretch(1, 3);
    BColorAsig = Componente<QPushButton>(Panel1, "BColorAsig", "Color");
    // The sample keeps about the size of a timetable cell at the top of the side panel, its
    // button beside it, however large the panel is.
    auto *l = new QHBoxLayout(Panel1);
    l->addWidget(Panel2, 1);
    l->addWidget(BColorAsig);
    l->addStretch(0);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(Panel1);
    columna->addStretch(1);
    Panel2->setMinimumHeight(48);
    Panel2->setMaximumSize(320, 80);
    connect(BColorAsig, &QPushButton::clicked, this, &TFormColorNomAsg::BColorAsigClick);
    // Paints whatever Aspecto holds at construction, before any subject line is read.
    Pintar();
}

void TFormColorNomAsg::Pintar() const
{
    MuestraColor{ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido}.Mostrar(Aspecto);
}

void TFormColorNomAsg::MostrarMuestra(TTabla &nomAsg)
{
    // A closed or empty table leaves the previous sample in place.
    if (!nomAsg.Active() || nomAsg.RecordCount() == 0) return;
    // Aspecto takes the row's triple through AplicarTriple, and the sample repaints from it.
    AplicarTriple(Aspecto, LeerTripleColor(nomAsg));
    Pintar();
}

void TFormColorNomAsg::BColorAsigClick()
{
    // The table is whatever the installed data frame has current; with no frame, a closed table or
    // no lines, the click does nothing.
    EnlaceMarcoDatos *marco = Instalado<EnlaceMarcoDatos>();
    TTabla *t = marco ? marco->TablaActual() : nullptr;
    if (!t || !t->Active() || t->RecordCount() == 0) return;
    // Cancel leaves Aspecto and the sample as they were; on OK, EditarColoresFila has already put
    // the new triple into Aspecto.
    if (!EditarColoresFila(this, *t, "SColorAsigHor", "Color de la asignatura en el horario", Aspecto))
        return;
    // The data frame hears the line written and stores it into its subject-name record.
    Pintar();
}
