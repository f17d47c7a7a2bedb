// The main window's tool bar: its four panels of buttons and what shows them.
#include "programa/BarraHerramientas.h"
#include "principal/config.h"

#include "plataforma/gui/foco.h"
#include "plataforma/gui/textoqt.h"
#include "programa/OrdenesVentana.h"
#include "programa/coloresventana.h"
#include "programa/escritorio.h"
#include "soluciones/gui/MarcoSolucBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace {

// The bar's fixed height; it has to hold the panels' 33-pixel buttons plus each panel's 1-pixel
// top and bottom margins and its frame.
constexpr int AltoBarra = 38;
constexpr int AnchoCajaFuente = 130;   // the font box's width when the name shown needs less

// The captions in this file are written as cp1252 bytes; T turns one into the QString that Qt
// widgets take.
QString T(const char *cp1252) { return DeCp1252(cp1252); }

// A tool-bar button with a picture: the first of `iconos` (standard names) that the icon theme
// has, else Qt's `alternativo`.
QToolButton *Boton(QFrame *panel, const char *nombre, const char *pista,
                   std::initializer_list<const char *> iconos, QStyle::StandardPixmap alternativo)
{
    // The panel is the button's Qt parent, so the panel deletes it; the object name is what
    // Componente searches for.
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoRaise(true);
    b->setFixedSize(33, 33);
    b->setIconSize(QSize(24, 24));
    b->setIcon(IconoTema(iconos, alternativo, panel->style()));
    PonerPista(b, pista);
    // Buttons go into the panel's layout in call order, so the order of the Boton calls in
    // Construir is the left-to-right order on screen.
    panel->layout()->addWidget(b);
    return b;
}

QFrame *PanelBarra(QWidget *barra, const char *nombre, int ancho)
{
    // Each panel is a coloured frame whose row of controls sits 2 pixels from its sides and 1 from
    // top and bottom, with 1 pixel between controls.
    QFrame *f = PanelColoreado(barra, nombre, ColorBarra);
    f->setFrameShape(QFrame::StyledPanel);
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(1);
    // The width named is the least: the panel widens when the desktop's fonts make its controls
    // need more, so that no caption in it is cut.
    if (ancho > 0) {
        f->setMinimumWidth(ancho);
        f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    // Panels are added to the bar's layout in creation order, so Construir's order sets their
    // order on the bar.
    barra->layout()->addWidget(f);
    return f;
}

} // namespace

TBarraHerramientas::TBarraHerramientas(OrdenesVentana &ventana, QWidget *padre)
{
    // Construir must run before Conectar, which connects the widgets Construir creates;
    // ConectarSoluc is a separate later call.
    SpeedBarInicio = new QWidget(padre);
    Construir();
    Conectar(ventana);
}

void TBarraHerramientas::Construir()
{
    // The bar's own name is checked first by Componente, before its children.
    SpeedBarInicio->setObjectName(QStringLiteral("SpeedBarInicio"));
    SpeedBarInicio->setFixedHeight(AltoBarra);
    Colorear(SpeedBarInicio, ColorBarra);
    // No margins and no spacing, so the panels sit edge to edge across the bar.
    auto *l = new QHBoxLayout(SpeedBarInicio);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    using S = QStyle;
    // 72 fits two 33-pixel buttons with 1 pixel between them and 2 at each side: 33 + 1 + 33 + 2 +
    // 2 = 71.
    PanelSBAbrir = PanelBarra(SpeedBarInicio, "PanelSBAbrir", 72);
    SpeedButton4 = Boton(PanelSBAbrir, "SpeedButton4", "Datos nuevos", {"document-new"}, S::SP_FileIcon);
    SpeedButton8 = Boton(PanelSBAbrir, "SpeedButton8", "Abrir datos", {"document-open"},
                         S::SP_DialogOpenButton);

    // Six buttons take 6 × 33 + 5 + 4 = 207 pixels, within the 210 given.
    PanelSBGuardar = PanelBarra(SpeedBarInicio, "PanelSBGuardar", 210);
    SpeedButton3 = Boton(PanelSBGuardar, "SpeedButton3", "Salvar datos", {"document-save"},
                         S::SP_DialogSaveButton);
    SpeedButton5 = Boton(PanelSBGuardar, "SpeedButton5", "Soluci\xF3n nueva", {"appointment-new"},
                         S::SP_FileDialogNewFolder);
    SpeedButton9 = Boton(PanelSBGuardar, "SpeedButton9", "Imprimir", {"document-print"},
                         S::SP_FileDialogDetailedView);
    SBLayout1 = Boton(PanelSBGuardar, "SBLayout1", "Ver Datos y Soluci\xF3n", {"view-restore"},
                      S::SP_TitleBarNormalButton);
    SBLayout2 = Boton(PanelSBGuardar, "SBLayout2", "Ver solo Datos", {"x-office-spreadsheet"},
                      S::SP_FileDialogListView);
    SBLayout3 = Boton(PanelSBGuardar, "SBLayout3", "Ver solo Soluci\xF3n", {"x-office-calendar"},
                      S::SP_FileDialogInfoView);

    PanelSBDatos = PanelBarra(SpeedBarInicio, "PanelSBDatos", 353);
    SpeedButtonCorta = Boton(PanelSBDatos, "SpeedButtonCorta", "Cortar", {"edit-cut"},
                             S::SP_DialogDiscardButton);
    SpeedButtonCopia = Boton(PanelSBDatos, "SpeedButtonCopia", "Copiar", {"edit-copy"},
                             S::SP_FileLinkIcon);
    SpeedButtonPega = Boton(PanelSBDatos, "SpeedButtonPega", "Pegar", {"edit-paste"},
                            S::SP_DialogApplyButton);
    SpeedButtonBusca = Boton(PanelSBDatos, "SpeedButtonBusca", "Buscar|Buscar y/o reemplazar",
                             {"edit-find"}, S::SP_FileDialogContentsView);
    SpeedButtonFiltro = Boton(PanelSBDatos, "SpeedButtonFiltro", "Filtrar",
                              {"view-filter", "view-sort-ascending"}, S::SP_ArrowDown);
    // Starts checked; MarcarSincro changes it later without running the window's click handler.
    CBSincro = new QCheckBox(T("Sincro"), PanelSBDatos);
    CBSincro->setObjectName(QStringLiteral("CBSincro"));
    CBSincro->setChecked(true);
    PanelSBDatos->layout()->addWidget(CBSincro);
    OvcFontComboBox = new QFontComboBox(PanelSBDatos);
    OvcFontComboBox->setObjectName(QStringLiteral("OvcFontComboBox"));
    // This is only the starting width: AjustarCajaFuente replaces it whenever the font shown
    // changes.
    OvcFontComboBox->setFixedWidth(AnchoCajaFuente);
    PonerPista(OvcFontComboBox, "Fuentes|Seleccionar fuente");
    PanelSBDatos->layout()->addWidget(OvcFontComboBox);
    OvcComboSizeFontBox = new QComboBox(PanelSBDatos);
    OvcComboSizeFontBox->setObjectName(QStringLiteral("OvcComboSizeFontBox"));
    // Editable, so a size missing from the list can be typed; TamanoElegido reads the text, not
    // the index.
    OvcComboSizeFontBox->setEditable(true);
    for (const char *t : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26",
                          "28", "36", "48", "72"})
        OvcComboSizeFontBox->addItem(QString::fromLatin1(t));
    // Keeps the size box narrow; the two-digit sizes fit in this width.
    OvcComboSizeFontBox->setMaximumWidth(50);
    PonerPista(OvcComboSizeFontBox, "Tama\xF1o|Seleccionar tama\xF1o de fuente");
    PanelSBDatos->layout()->addWidget(OvcComboSizeFontBox);

    PanelSBSoluc = PanelBarra(SpeedBarInicio, "PanelSBSoluc", 0);
    SpeedButtonCopiar = Boton(PanelSBSoluc, "SpeedButtonCopiar", "Copiar sesi\xF3n|Copiar",
                              {"edit-copy"}, S::SP_FileLinkIcon);
    SpeedButtonQuitar = Boton(PanelSBSoluc, "SpeedButtonQuitar",
                              "Quitar sesi\xF3n (cortar)|Quitar(cortar)|", {"edit-cut"},
                              S::SP_DialogDiscardButton);
    SpeedButtonPoner = Boton(PanelSBSoluc, "SpeedButtonPoner", "Poner sesi\xF3n(Pegar)|Poner(Pegar)",
                             {"edit-paste"}, S::SP_DialogApplyButton);
    SpeedButtonConfCelda = Boton(PanelSBSoluc, "SpeedButtonConfCelda",
                                 "Configurar celda|Configurar celda", {"document-properties"},
                                 S::SP_FileDialogDetailedView);
    SpeedButtonEditar = Boton(PanelSBSoluc, "SpeedButtonEditar", "Editar sesi\xF3n|Editar",
                              {"document-edit", "accessories-text-editor"}, S::SP_FileDialogContentsView);
    SpeedButtonFijar = Boton(PanelSBSoluc, "SpeedButtonFijar", "Fijar sesi\xF3n|Fijar sesi\xF3n",
                             {"changes-prevent"}, S::SP_DialogYesButton);
    SpeedButtonfijartodo = Boton(PanelSBSoluc, "SpeedButtonfijartodo", "Fijar todo|Fijar todo",
                                 {"emblem-readonly"}, S::SP_DialogYesToAllButton);
    SpeedButtonFijarhorario =
        Boton(PanelSBSoluc, "SpeedButtonFijarhorario",
              "Fijar horario completo|Fijar horario completo", {"system-lock-screen"},
              S::SP_DialogSaveAllButton);
    SpeedButtonMarcar = Boton(PanelSBSoluc, "SpeedButtonMarcar", "Marcar sesi\xF3n|Marcar",
                              {"emblem-default"}, S::SP_DialogOkButton);
    SpeedButtonMarcartodo = Boton(PanelSBSoluc, "SpeedButtonMarcartodo", "Marcar todo|Marcar todo",
                                  {"edit-select-all"}, S::SP_DialogApplyButton);
    SpeedButtonPermutar = Boton(PanelSBSoluc, "SpeedButtonPermutar", "Permutar|Permutar",
                                {"media-playlist-shuffle"}, S::SP_BrowserReload);
    SpeedButtonIntercambiar = Boton(PanelSBSoluc, "SpeedButtonIntercambiar",
                                    "Intercambiar|Intercambiar", {"object-flip-horizontal"},
                                    S::SP_ArrowForward);
    SpeedButtonCopiaClip =
        Boton(PanelSBSoluc, "SpeedButtonCopiaClip",
              "Copiar|Copiar horarios en el prortapapeles de Windows", {"emblem-documents"},
              S::SP_DialogSaveButton);
    // The stretch keeps the buttons packed at the panel's left while the panel widens to fill the
    // bar.
    static_cast<QHBoxLayout *>(PanelSBSoluc->layout())->addStretch(1);

    // The bar's buttons and its check box never hold the keyboard; the font boxes, which take
    // typing, do.
    BotonesSinTeclado(SpeedBarInicio);
    CBSincro->setFocusPolicy(Qt::NoFocus);

    // At start only PanelSBAbrir shows; ModoInicio hides the other three.
    ModoInicio();
}

void TBarraHerramientas::Conectar(OrdenesVentana &ventana)
{
    // The window is the connection's context object, so Qt drops each connection when the window
    // is destroyed.
    auto b = [&ventana](QToolButton *t, void (OrdenesVentana::*h)()) {
        QObject::connect(t, &QToolButton::clicked, &ventana, h);
    };

    b(SpeedButton4, &OrdenesVentana::FileNew);
    b(SpeedButton8, &OrdenesVentana::FileOpen);
    b(SpeedButton3, &OrdenesVentana::MSalvarDatosClick);
    b(SpeedButton5, &OrdenesVentana::NuevaSolucClick);
    b(SpeedButton9, &OrdenesVentana::FilePrint);
    // All three layout buttons run the same handler; BotonDisposicion maps the sender to 1, 2 or 3
    // so one handler can tell them apart.
    b(SBLayout1, &OrdenesVentana::LayoutClick);
    b(SBLayout2, &OrdenesVentana::LayoutClick);
    b(SBLayout3, &OrdenesVentana::LayoutClick);
    b(SpeedButtonCorta, &OrdenesVentana::EditCut);
    b(SpeedButtonCopia, &OrdenesVentana::EditCopy);
    b(SpeedButtonPega, &OrdenesVentana::EditPaste);
    b(SpeedButtonBusca, &OrdenesVentana::MBuscarClick);
    b(SpeedButtonFiltro, &OrdenesVentana::MFiltroClick);
    QObject::connect(CBSincro, &QCheckBox::clicked, &ventana, &OrdenesVentana::CBSincroClick);
    // Qt calls slots in the order they were connected, so the window's handler runs before the box
    // is widened by the lambda below.
    QObject::connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, &ventana,
                     &OrdenesVentana::OvcFontComboBoxChange);
    // Connected with the bar as context, so the lambda, which uses this, is dropped along with the
    // bar's widget.
    QObject::connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, SpeedBarInicio,
                     [this] { AjustarCajaFuente(); });
    QObject::connect(OvcComboSizeFontBox, &QComboBox::currentTextChanged, &ventana,
                     &OrdenesVentana::OvcComboSizeFontBoxChange);
    // These two solution-panel buttons run window commands directly; the rest of that panel is
    // connected only by ConectarSoluc.
    b(SpeedButtonCopiar, &OrdenesVentana::SpeedButtonCopiarClick);
    b(SpeedButtonEditar, &OrdenesVentana::SpeedButtonEditarClick);
}

// The timetable commands of the solution panel go to the current solution frame.
void TBarraHerramientas::ConectarSoluc(OrdenesSolucion &marcos)
{
    // marcos is captured by reference and must outlive the buttons; the frame method is chosen
    // here, but OrdenSoluc is asked for it only when the button is clicked.
    const auto orden = [this, &marcos](QToolButton *b, void (TMarcoSolucBase::*o)()) {
        QObject::connect(b, &QToolButton::clicked, SpeedBarInicio, [&marcos, o] { marcos.OrdenSoluc(o); });
    };
    orden(SpeedButtonQuitar, &TMarcoSolucBase::MQuitarClick);
    orden(SpeedButtonPoner, &TMarcoSolucBase::MPonerClick);
    orden(SpeedButtonFijar, &TMarcoSolucBase::MFijarClick);
    orden(SpeedButtonfijartodo, &TMarcoSolucBase::MFijartodoClick);
    orden(SpeedButtonFijarhorario, &TMarcoSolucBase::MFijarhorarioClick);
    orden(SpeedButtonMarcar, &TMarcoSolucBase::MMarcarClick);
    orden(SpeedButtonMarcartodo, &TMarcoSolucBase::MMarcartodoClick);
    orden(SpeedButtonPermutar, &TMarcoSolucBase::MPermutarClick);
    orden(SpeedButtonIntercambiar, &TMarcoSolucBase::MIntercambiarClick);
    // Cell layout and clipboard copy are not frame member commands, so they call OrdenesSolucion
    // directly.
    QObject::connect(SpeedButtonConfCelda, &QToolButton::clicked, SpeedBarInicio, [&marcos] { marcos.ConfigurarCelda(); });
    QObject::connect(SpeedButtonCopiaClip, &QToolButton::clicked, SpeedBarInicio, [&marcos] { marcos.CopiarClip(); });
}

// PanelSBAbrir is never hidden here, so its height is always laid out and stands for every panel's
// height.
int TBarraHerramientas::AltoPaneles() const { return PanelSBAbrir->height(); }

// A plain pointer comparison: any other object, or null, gives 0.
int TBarraHerramientas::BotonDisposicion(const QObject *origen) const
{
    if (origen == SBLayout1) return 1;
    if (origen == SBLayout2) return 2;
    if (origen == SBLayout3) return 3;
    return 0;
}

void TBarraHerramientas::ModoDatos()
{
    PanelSBGuardar->show();
    // The solution's buttons go first: both sets at once are wider than a small window, which
    // would grow past the screen's edge to hold them and stay so.
    PanelSBSoluc->hide();
    PanelSBDatos->show();
}

// Hiding the data panel before showing the solution one keeps both sets from being shown at once,
// for the same reason as in ModoDatos.
void TBarraHerramientas::ModoSolucion()
{
    PanelSBGuardar->show();
    PanelSBDatos->hide();
    PanelSBSoluc->show();
}

// isHidden reflects only an explicit hide, so this holds even before the window is shown, unlike
// SolucionActiva.
bool TBarraHerramientas::EnModoSolucion() const { return !PanelSBSoluc->isHidden(); }

void TBarraHerramientas::MostrarGuardar() { PanelSBGuardar->show(); }

// PanelSBAbrir is left shown: new and open stay available with no data set.
void TBarraHerramientas::ModoInicio()
{
    PanelSBGuardar->hide();
    PanelSBDatos->hide();
    PanelSBSoluc->hide();
}

// isVisibleTo ignores whether the window itself is shown; it checks the panel and every widget up
// to the window.
bool TBarraHerramientas::DatosActivos() const { return PanelSBDatos->isVisibleTo(SpeedBarInicio->window()); }
bool TBarraHerramientas::SolucionActiva() const { return PanelSBSoluc->isVisibleTo(SpeedBarInicio->window()); }

void TBarraHerramientas::HabilitarOrden(OrdenVentana orden, bool activa)
{
    // Filtro and BotonFiltro share one button, and Seleccion sets both cut and copy; the last
    // three commands have no button on this bar and change nothing.
    switch (orden) {
    case OrdenVentana::Buscar: SpeedButtonBusca->setEnabled(activa); break;
    case OrdenVentana::Filtro:
    case OrdenVentana::BotonFiltro: SpeedButtonFiltro->setEnabled(activa); break;
    case OrdenVentana::Seleccion:
        SpeedButtonCorta->setEnabled(activa);
        SpeedButtonCopia->setEnabled(activa);
        break;
    case OrdenVentana::Imprimir:
        SpeedButton9->setEnabled(activa);
        // The font boxes are shown or hidden with printing rather than enabled, so they leave the
        // panel when printing is off.
        OvcFontComboBox->setVisible(activa);
        OvcComboSizeFontBox->setVisible(activa);
        break;
    case OrdenVentana::VerSoloSolucion: SBLayout3->setEnabled(activa); break;
    case OrdenVentana::Cortar: SpeedButtonCorta->setEnabled(activa); break;
    case OrdenVentana::Copiar: SpeedButtonCopia->setEnabled(activa); break;
    case OrdenVentana::Pegar: SpeedButtonPega->setEnabled(activa); break;
    case OrdenVentana::SuprimirLinea:
    case OrdenVentana::Borrar:
    case OrdenVentana::RecuperarLinea: break;
    }
}

void TBarraHerramientas::BotonesPagina(bool horario, bool editarCopiar, bool imprimir)
{
    // These are the timetable commands; copy and edit go through EditarCopiarVisibles, and
    // printing lives in PanelSBGuardar.
    for (QToolButton *b : {SpeedButtonQuitar, SpeedButtonPoner, SpeedButtonFijar, SpeedButtonfijartodo,
                           SpeedButtonFijarhorario, SpeedButtonMarcar, SpeedButtonMarcartodo,
                           SpeedButtonPermutar, SpeedButtonIntercambiar, SpeedButtonConfCelda,
                           SpeedButtonCopiaClip})
        b->setVisible(horario);
    EditarCopiarVisibles(editarCopiar);
    // Printing is disabled, not hidden, so PanelSBGuardar's buttons keep their places.
    SpeedButton9->setEnabled(imprimir);
}

void TBarraHerramientas::EditarCopiarVisibles(bool visibles)
{
    SpeedButtonEditar->setVisible(visibles);
    SpeedButtonCopiar->setVisible(visibles);
}

void TBarraHerramientas::SoltarBuscar() { SpeedButtonBusca->setChecked(false); }
// setChecked does not emit clicked, so CBSincroClick does not run from here.
void TBarraHerramientas::MarcarSincro(bool marcado) { CBSincro->setChecked(marcado); }

void TBarraHerramientas::MostrarFuente(const QFont &fuente, int tamano)
{
    // Both boxes stay silent until the end of this method, so showing a font does not run the
    // window's change handlers; the widening lambda is blocked too, hence the direct call below.
    const QSignalBlocker b1(OvcFontComboBox), b2(OvcComboSizeFontBox);
    OvcFontComboBox->setCurrentFont(fuente);
    // The size goes in as text, so a size missing from the list is still shown.
    OvcComboSizeFontBox->setEditText(QString::number(tamano));
    AjustarCajaFuente();
}

// The font box as wide as the name it shows needs (a name wider than the box would show only
// its end), and never narrower than its usual width.
void TBarraHerramientas::AjustarCajaFuente()
{
    QComboBox *c = OvcFontComboBox;
    // initFrom copies the box's font, palette, state and direction into the option that the style
    // measures from.
    QStyleOptionComboBox op;
    op.initFrom(c);
    // Measured as an editable combo, as a QFontComboBox is, so the style counts a line-edit frame
    // and not a plain label.
    op.editable = true;
    op.currentText = c->currentText();
    const QFontMetrics fm(c->lineEdit()->font());
    // The line edit keeps 2 pixels each side of its text and one for the cursor.
    const QSize texto(fm.horizontalAdvance(c->currentText()) + 5, fm.height());
    // The style adds its frame and arrow to the text size. For example, an advance of 95 gives a
    // text width of 100; if the style returns 125, the box stays at 130, and if it returns 150,
    // the box becomes 150.
    const int ancho = c->style()->sizeFromContents(QStyle::CT_ComboBox, &op, texto, c).width();
    c->setFixedWidth(std::max(ancho, AnchoCajaFuente));
}

// Only the family is returned; style and size of the font are not.
QString TBarraHerramientas::FuenteElegida() const { return OvcFontComboBox->currentFont().family(); }
// The text is trimmed, and toInt gives 0 for anything that is not a whole number, so empty or
// typed words give 0; larger sizes are cut to TamanoFuenteMaximo.
int TBarraHerramientas::TamanoElegido() const
{
    // The font dialog's largest size, which the settings keep.
    return std::min(OvcComboSizeFontBox->currentText().trimmed().toInt(), TamanoFuenteMaximo);
}

// findChild searches every descendant, not just direct children, and returns the first match or
// null when no component has that name.
QObject *TBarraHerramientas::Componente(const QString &nombre) const
{
    if (SpeedBarInicio->objectName() == nombre) return SpeedBarInicio;
    return SpeedBarInicio->findChild<QObject *>(nombre);
}
