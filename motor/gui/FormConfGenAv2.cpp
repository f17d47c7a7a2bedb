/*
 * Builds the weight-set editor: a navigator, a memo for the description and five integer boxes for
 * the weights, laid out in a grid and then bound to fields of the table it is given. The
 * constructor creates every widget and sets the global FormConfGenAv2. It then calls
 * SituarEnPesosEnUso if the table is open, and only after that binds the navigator and the
 * editors. Every way of closing reaches PostearPendiente, so a row left in edit or insert is
 * posted. The dialog's minimum width follows its title and is recomputed whenever the title
 * changes.
 */
#include "motor/gui/FormConfGenAv2.h"

#include "motor/controlgen.h"
#include "motor/campos.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TFormConfGenAv2 *FormConfGenAv2 = nullptr;

namespace {

// Every literal here is written with escaped single bytes such as \xF3 and goes through DeCp1252
// before it reaches Qt.
QString T(const char *cp1252) { return DeCp1252(cp1252); }

// The label is parented to padre, which owns and frees it; `nombre` becomes its object name.
QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto)
{
    auto *l = new QLabel(T(texto), padre);
    l->setObjectName(T(nombre));
    return l;
}

} // namespace

TFormConfGenAv2::TFormConfGenAv2(QWidget *owner, TTabla &tablaConfGen) : QDialog(owner), tabla_(tablaConfGen)
{
    setObjectName(QStringLiteral("FormConfGenAv2"));
    setWindowTitle(T("Configurar generaci\xF3n avanzada"));
    auto *g = new QGridLayout(this);

    wwDBNavigator1 = new NavegadorDatos(this);
    wwDBNavigator1->setObjectName(QStringLiteral("wwDBNavigator1"));
    // None of these six buttons posts or cancels, so storing an edit is left to PostearPendiente
    // when the dialog closes.
    wwDBNavigator1->SetBotones({NavegadorDatos::Primero, NavegadorDatos::Anterior, NavegadorDatos::Siguiente,
                                NavegadorDatos::Ultimo, NavegadorDatos::Insertar, NavegadorDatos::Borrar});
    const std::pair<NavegadorDatos::Boton, const char *> pistas[] = {
        {NavegadorDatos::Primero, "Ir a primer registro"},
        {NavegadorDatos::Anterior, "Ir al registro anterior"},
        {NavegadorDatos::Siguiente, "Ir a siguiente registro"},
        {NavegadorDatos::Ultimo, "Ir a \xFAltimo registro"},
        {NavegadorDatos::Insertar, "Insertar registro nuevo"},
        {NavegadorDatos::Borrar, "Borrar registro actual"},
    };
    for (const auto &[b, pista] : pistas) wwDBNavigator1->SetPista(b, T(pista));
    g->addWidget(wwDBNavigator1, 0, 0, 1, 2);

    LDescripcion = Etiqueta(this, "LDescripcion", "Descripci\xF3n:");
    wwDBEdit1 = new EdicionCampoMemo(this);
    wwDBEdit1->setObjectName(QStringLiteral("wwDBEdit1"));
    // Caps the memo at three text lines plus 12 px; with a 15 px font height it is at most 57 px
    // tall.
    wwDBEdit1->setMaximumHeight(3 * fontMetrics().height() + 12);
    g->addWidget(LDescripcion, 1, 0, 1, 2);
    g->addWidget(wwDBEdit1, 2, 0, 1, 2);

    LPeso = Etiqueta(this, "LPeso",
                     "Peso espec\xED" "fico de las horas que incumplen las condiciones Se usa para elegir la "
                     "mejor de las combinaciones encontradas");
    LPeso->setWordWrap(true);
    g->addWidget(LPeso, 3, 0, 1, 2);

    // The references are to the member pointers themselves, so assigning through them in the loop
    // fills wwDBSpinEdit1..5 and LHuecos..LPonder; the same array later binds each box to its
    // field.
    struct Peso {
        QLabel *&etiqueta;
        const char *nombreEtiqueta, *texto;
        EdicionCampoEntero *&spin;
        const char *nombreSpin, *campo;
    };
    const Peso pesos[] = {
        {LHuecos, "LHuecos", "Huecos:", wwDBSpinEdit1, "wwDBSpinEdit1", campo::HUECOS},
        {LProhib, "LProhib", "Prohibiciones:", wwDBSpinEdit2, "wwDBSpinEdit2", campo::PROHIB},
        {LPrefer, "LPrefer", "Preferencias:", wwDBSpinEdit3, "wwDBSpinEdit3", campo::PREFER},
        {LAlter, "LAlter", "Alternancia", wwDBSpinEdit4, "wwDBSpinEdit4", campo::ALTER},
        {LPonder, "LPonder", "Ponderaci\xF3n", wwDBSpinEdit5, "wwDBSpinEdit5", campo::PONDER},
    };
    // Rows 0 to 3 hold the navigator, the description label, the memo and the weight heading, so
    // the five weights fill rows 4 to 8 and OK goes on row 9.
    int fila = 4;
    for (const Peso &p : pesos) {
        p.etiqueta = Etiqueta(this, p.nombreEtiqueta, p.texto);
        p.spin = new EdicionCampoEntero(this);
        p.spin->setObjectName(T(p.nombreSpin));
        p.spin->setRange(0, 100);
        p.spin->setSingleStep(1);
        g->addWidget(p.etiqueta, fila, 0);
        g->addWidget(p.spin, fila++, 1);
    }

    BOK = new QPushButton(T("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    g->addWidget(BOK, fila, 1, Qt::AlignRight);
    connect(BOK, &QPushButton::clicked, this, &TFormConfGenAv2::BOKClick);

    // Runs after setWindowTitle, so the width is measured on the real title.
    AjustarATitulo();

    FormConfGenAv2 = this;
    // The cursor is positioned only when the table is open, and before any control is bound to it.
    if (tabla_.Active()) SituarEnPesosEnUso(tabla_);
    wwDBNavigator1->SetTabla(&tabla_);
    wwDBEdit1->SetCampo(&tabla_, campo::DESCRIP);
    for (const Peso &p : pesos) p.spin->SetCampo(&tabla_, p.campo);
    wwDBNavigator1->SetCamposRegistro({wwDBEdit1, wwDBSpinEdit1, wwDBSpinEdit2, wwDBSpinEdit3, wwDBSpinEdit4, wwDBSpinEdit5});
}

void TFormConfGenAv2::AjustarATitulo()
{
    // The window manager cuts a title wider than the title bar: the editor is at least as wide as
    // its title in a bold face, with room for the bar's icon and buttons.
    constexpr int botonesDeLaBarra = 120;
    QFont negrita = font();
    negrita.setBold(true);
    // A bold title 200 px wide gives a minimum width of 320 px.
    setMinimumWidth(QFontMetrics(negrita).horizontalAdvance(windowTitle()) + botonesDeLaBarra);
}

void TFormConfGenAv2::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // A translated title asks for its own width.
    if (e->type() == QEvent::WindowTitleChange) AjustarATitulo();
}

TFormConfGenAv2::~TFormConfGenAv2()
{
    // The pointer is cleared only while it still names this editor.
    if (FormConfGenAv2 == this) FormConfGenAv2 = nullptr;
}

void TFormConfGenAv2::PostearPendiente()
{
    // With the table closed or not in edit or insert, there is nothing to post.
    if (!tabla_.Active() || (tabla_.State() != dsEdit && tabla_.State() != dsInsert)) return;
    // A weight never typed into (a new set's) shows its box's 0: the row stores what is shown.
    for (EdicionCampoEntero *spin : {wwDBSpinEdit1, wwDBSpinEdit2, wwDBSpinEdit3, wwDBSpinEdit4, wwDBSpinEdit5})
        if (TCampo *c = spin->Enlace().Campo(); c && c->IsNull()) c->SetAsInteger(spin->value());
    // A failed post is only reported; the close that called this still goes ahead.
    try {
        tabla_.Post();
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
    }
}

void TFormConfGenAv2::BOKClick()
{
    // accept() ends in done(), so PostearPendiente runs a second time there and returns early
    // unless the row is still in edit or insert.
    PostearPendiente();
    accept();
}

// Whatever closes the dialog (the close box, Escape) stores what it shows.
void TFormConfGenAv2::done(int resultado)
{
    PostearPendiente();
    QDialog::done(resultado);
}

void AbrirEditorConfGenAv2(QWidget *owner, TTabla &tabla, const std::function<void(QWidget *)> &traducir)
{
    // The editor lives on the stack, so its destructor clears FormConfGenAv2 once exec returns.
    TFormConfGenAv2 form(owner, tabla);
    if (traducir) traducir(&form);
    form.exec();
}
