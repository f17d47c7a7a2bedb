#include "intercambio/gui/FormAsistenteEntrarDatos.h"

#include "datos/gui/MarcoDatos.h"
#include "intercambio/gui/Nombrados.h"
#include "intercambio/gui/ComponentesAsistente.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

QPointer<TFormAsistenteEntrarDatos> FormAsistenteEntrarDatos;

namespace {

constexpr int Ancho = 507, Alto = 58;

struct PasoDatos {
    const char *clave, *texto;
    PaginaDatos pagina;
    int ayuda;
};

const PasoDatos Pasos[TFormAsistenteEntrarDatos::NumPasos] = {
    {"LTextoNomAsg", "Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar.",
     PaginaDatos::NomAsg, 1032},
    {"LTextoProfes", "Complete la ficha de todos los profesores, incluyendo las preferencias.",
     PaginaDatos::Profes, 1033},
    {"LTextoGrupos", "Complete la ficha de todos los grupos, incluyendo las preferencias.", PaginaDatos::Grupos, 1034},
    {"LTextoAulas", "Complete la ficha de todas las aulas, incluyendo las preferencias.", PaginaDatos::Aulas, 1035},
    {"LTextoDepart",
     "Escriba asignaturas de los departamentos. Consulte la ayuda para elegir entre las distintas v\xED" "as posibles",
     PaginaDatos::Depart, 1036},
    {"LTextoAsig", "Escriba una l\xEDnea para cada asignatura de cada grupo.", PaginaDatos::Asig, 1038},
    {"LTextoConex", "Revise las conexiones.", PaginaDatos::Conex, 1040},
    {"LTextoProfes2", "Revise las horas de todos los profesores, comprobando las sumas.", PaginaDatos::Profes, 1033},
    {"LTextoGrupos2", "Revise las horas de todos los grupos, comprobando las sumas.", PaginaDatos::Grupos, 1034},
    {"LTextoAulas2", "Revise las horas de todas las aulas, comprobando las sumas.", PaginaDatos::Aulas, 1035},
};

// The eleven pages of the data frame, in their order.
constexpr PaginaDatos Paginas[] = {PaginaDatos::NomAsg, PaginaDatos::Profes,   PaginaDatos::Grupos,
                                   PaginaDatos::Aulas,  PaginaDatos::Depart,   PaginaDatos::PGA,
                                   PaginaDatos::Asig,   PaginaDatos::AsigProf, PaginaDatos::Conex,
                                   PaginaDatos::ResPref, PaginaDatos::Coment};

// The data frame's pages shown or hidden with the data module's bulk-load flag up, so that its
// handlers of new and changed rows stand aside meanwhile. Shown again, the cross table and the
// undetermined teachers' page come back only under their options, as the frame shows them.
void VerPaginas(TMarcoDatos &m, bool visibles)
{
    if (DataMod) DataMod->CargaMasiva = 1;
    for (PaginaDatos p : Paginas) {
        bool ver = visibles;
        if (p == PaginaDatos::PGA) ver = ver && UsarVistaPrGrAs != 0;
        if (p == PaginaDatos::AsigProf) ver = ver && UsarProfIndeterminado != 0;
        m.MostrarPestana(p, ver);
    }
    if (DataMod) DataMod->CargaMasiva = 0;
}

} // namespace

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(QWidget *owner, std::unique_ptr<VentanaEntrarDatos> ventana)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ventana_(std::move(ventana))
{
    setObjectName(QStringLiteral("FormAsistenteEntrarDatos"));
    setWindowTitle(QStringLiteral("Asistente para entrada de datos"));
    setFixedSize(Ancho, Alto);

    Draw3D1 = Nombrado(new PanelDegradado(this), "Draw3D1");
    Draw3D1->setGeometry(0, 0, Ancho, Alto);
    LTexto = Nombrado(new QLabel(Draw3D1), "LTexto");
    LTexto->setFont(NegritaAsistente());
    LTexto->setStyleSheet(QStringLiteral("color: maroon"));
    LTexto->setWordWrap(true);
    LTexto->setFixedHeight(33);
    LTitulo = Nombrado(new QLabel(QStringLiteral("Asistente para entrada de datos"), Draw3D1), "LTitulo");
    BAnterior = BotonAsistente(Draw3D1, "BAnterior", "&Anterior");
    BSiguiente = BotonAsistente(Draw3D1, "BSiguiente", "&Siguiente");
    BAyuda = BotonAsistente(Draw3D1, "BAyuda", "A&yuda");
    BCerrar = BotonAsistente(Draw3D1, "BCerrar", "&Cerrar");
    // The step text over the title and the buttons, which take the width their captions need and
    // leave the rest to the title.
    auto *columna = new QVBoxLayout(Draw3D1);
    columna->setContentsMargins(4, 0, 3, 2);
    columna->setSpacing(1);
    columna->addWidget(LTexto);
    auto *fila = new QHBoxLayout;
    fila->setSpacing(4);
    fila->addWidget(LTitulo, 1);
    for (QPushButton *b : {BAnterior, BSiguiente, BAyuda, BCerrar}) fila->addWidget(b);
    columna->addLayout(fila);
    for (QWidget *w : {static_cast<QWidget *>(Draw3D1), static_cast<QWidget *>(LTexto),
                       static_cast<QWidget *>(LTitulo)})
        w->installEventFilter(this);
    // The strip leaves the keys to the main window, where the user works on the data: an Escape
    // that nothing there takes (a grid cancelling its line, an editor closing) closes it. Its
    // buttons take no keyboard, and it comes up without taking the activation from the window.
    if (owner) owner->installEventFilter(this);
    BotonesSinTeclado(this);
    setAttribute(Qt::WA_ShowWithoutActivating);

    connect(BSiguiente, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BSiguienteClick);
    connect(BAnterior, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BAnteriorClick);
    connect(BAyuda, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BAyudaClick);
    connect(BCerrar, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BCerrarClick);

    // Near the bottom right corner of the main window's screen.
    const QRect pantalla = (owner ? owner->screen() : screen())->geometry();
    move(pantalla.x() + pantalla.width() - Ancho - 10, pantalla.y() + pantalla.height() - 150);
    OcultarPaginasDatos();
    MostrarPaso();
}

TFormAsistenteEntrarDatos::~TFormAsistenteEntrarDatos() = default;

void TFormAsistenteEntrarDatos::BSiguienteClick()
{
    if (Paso >= NumPasos) return;
    ++Paso;
    MostrarPaso();
}

void TFormAsistenteEntrarDatos::BAnteriorClick()
{
    if (Paso <= 1) return;
    --Paso;
    MostrarPaso();
}

void TFormAsistenteEntrarDatos::BCerrarClick()
{
    ventana_->ActualizarTitulo();
    MostrarPaginasDatos();
    hide();
}

void TFormAsistenteEntrarDatos::OcultarPaginasDatos()
{
    TMarcoDatos *m = MarcoDatosActual();
    if (!m) return;
    VerPaginas(*m, false);
    ventana_->VerSoloDatos();
}

void TFormAsistenteEntrarDatos::MostrarPaginasDatos()
{
    TMarcoDatos *m = MarcoDatosActual();
    if (!m) return;
    VerPaginas(*m, true);
    ventana_->VerDatosYSolucion();
}

void TFormAsistenteEntrarDatos::MostrarPaso()
{
    OcultarPaginasDatos();
    if (Paso < 1 || Paso > NumPasos) return;
    const PasoDatos &p = Pasos[Paso - 1];
    char buffer[TamBufferMensaje];
    LTexto->setText(DeCp1252(TraducirSeccion("AsistenteEntrarDatos", p.clave, p.texto, buffer)));
    if (TMarcoDatos *m = MarcoDatosActual()) {
        m->MostrarPestana(p.pagina, true);
        m->IrAPagina(p.pagina);
        // The step's data are typed into the page: the keyboard goes to the line or field the
        // page draws as current, in the main window, whether the step came by a click here or
        // the strip just opened.
        m->EnfocarPagina();
        if (QWidget *w = m->window(); w != QApplication::activeWindow() && isVisible()) w->activateWindow();
    }
    HelpContext = p.ayuda;
}

void TFormAsistenteEntrarDatos::Draw3D1MouseDown(const QPoint &punto) { pulsado_ = punto; }

void TFormAsistenteEntrarDatos::Draw3D1MouseUp(const QPoint &punto)
{
    QPoint destino = pos() + (punto - pulsado_);
    // The wizard stays whole on the main window's screen.
    const QRect pantalla = (parentWidget() ? parentWidget()->screen() : screen())->geometry();
    destino.setX(std::max(destino.x(), pantalla.left()));
    destino.setY(std::max(destino.y(), pantalla.top()));
    if (destino.x() + width() > pantalla.x() + pantalla.width()) destino.setX(pantalla.x() + pantalla.width() - width());
    if (destino.y() + height() > pantalla.y() + pantalla.height())
        destino.setY(pantalla.y() + pantalla.height() - height());
    move(destino);
}

bool TFormAsistenteEntrarDatos::eventFilter(QObject *o, QEvent *e)
{
    if (o == parent()) {
        if (e->type() == QEvent::KeyPress && isVisible()) {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Escape && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                BCerrar->click();
                return true;
            }
        }
        return QWidget::eventFilter(o, e);
    }
    // A label passes the mouse on to the panel under it: each press and release is taken once.
    const auto punto = [e] { return static_cast<QMouseEvent *>(e)->globalPosition().toPoint(); };
    if (e->type() == QEvent::MouseButtonPress && !arrastrando_) {
        arrastrando_ = true;
        Draw3D1MouseDown(punto());
    } else if (e->type() == QEvent::MouseButtonRelease && arrastrando_) {
        arrastrando_ = false;
        Draw3D1MouseUp(punto());
    }
    return QWidget::eventFilter(o, e);
}

void TFormAsistenteEntrarDatos::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        BCerrar->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormAsistenteEntrarDatos::BAyudaClick()
{
    PedirAyuda(this);
}
