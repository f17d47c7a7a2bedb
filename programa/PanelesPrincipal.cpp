// The main window's panels and their sizes.
#include "programa/PanelesPrincipal.h"

#include "datos/gui/MarcoDatosBase.h"
#include "motor/modelo.h"
#include "plataforma/gui/foco.h"
#include "programa/OrdenesVentana.h"
#include "programa/VentanaPrincipal.h"
#include "programa/coloresventana.h"
#include "principal/config.h"
#include "principal/ventana.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QResizeEvent>
#include <QSize>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int AnchoSeparador = 6;

// The side panel laid out again when the form docked in it changes: as wide as the user left it,
// or as wide as a form that needs more while that form is shown. The width kept is the user's
// alone: a side form never makes it wider for the forms that follow, the next data set or the
// next start. The buttons of every form docked there take no keyboard focus: a command of the
// panel acts on a frame, and the keyboard stays with the frame.
class SeguirFormaInfo : public QObject {
public:
    SeguirFormaInfo(QFrame *info, TPanelesPrincipal &paneles) : QObject(info), info_(info), paneles_(paneles) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == info_ && e->type() == QEvent::LayoutRequest) BotonesSinTeclado(info_);
        if (o == info_ && e->type() == QEvent::LayoutRequest && info_->isVisible()) {
            const int pedido = info_->minimumSizeHint().width();
            if (pedido != pedido_) {
                pedido_ = pedido;
                paneles_.PonerAnchoInfo(AnchoPanelInfo);
            }
        }
        return false;
    }

private:
    QFrame *info_;
    TPanelesPrincipal &paneles_;
    int pedido_ = -1;   // the width the forms shown asked for when the panel was last laid out
};

// The solution panel's height kept as the user sees it while a data frame is shown: a window
// made smaller or larger shares the change between the two panels, and what the layouts and
// the page changes lay out again is that share, not the height the panel had before.
class SeguirAltoSol : public QObject {
public:
    SeguirAltoSol(QFrame *sol, QFrame *datos, TPanelesPrincipal &paneles)
        : QObject(sol), sol_(sol), datos_(datos), paneles_(paneles)
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The solution panel is the splitter's second: when its height changes, the data panel
        // already has its new height. A change of width alone (the side panel laid out) leaves
        // the height kept as it is, which a layout may just have set.
        if (o == sol_ && e->type() == QEvent::Resize && datos_->isVisible() &&
            static_cast<QResizeEvent *>(e)->oldSize().height() != sol_->height() &&
            datos_->findChild<const TMarcoDatosBase *>(QString(), Qt::FindDirectChildrenOnly))
            paneles_.AnotarAltoSol();
        return false;
    }

private:
    QFrame *sol_, *datos_;
    TPanelesPrincipal &paneles_;
};
} // namespace

TPanelesPrincipal::TPanelesPrincipal(OrdenesVentana &ventana, QWidget *padre)
{
    SplitVert = new QSplitter(Qt::Horizontal, padre);
    SplitVert->setObjectName(QStringLiteral("SplitVert"));
    SplitVert->setHandleWidth(AnchoSeparador);
    Panel1 = PanelColoreado(SplitVert, "Panel1", ColorVentana);
    PanelInfo = PanelColoreado(SplitVert, "PanelInfo", ColorPaneles);
    PanelInfo->setLayout(new QVBoxLayout);
    PanelInfo->layout()->setContentsMargins(0, 0, 0, 0);
    SplitVert->addWidget(Panel1);
    SplitVert->addWidget(PanelInfo);
    SplitVert->setStretchFactor(0, 1);
    SplitVert->setStretchFactor(1, 0);

    auto *l1 = new QVBoxLayout(Panel1);
    l1->setContentsMargins(0, 0, 0, 0);
    SplitHor = new QSplitter(Qt::Vertical, Panel1);
    SplitHor->setObjectName(QStringLiteral("SplitHor"));
    SplitHor->setHandleWidth(AnchoSeparador);
    PanelDat = PanelColoreado(SplitHor, "PanelDat", ColorPaneles);
    PanelSol = PanelColoreado(SplitHor, "PanelSol", ColorPaneles);
    for (QFrame *p : {PanelDat, PanelSol}) {
        p->setLayout(new QVBoxLayout);
        p->layout()->setContentsMargins(0, 0, 0, 0);
        p->setFrameShape(QFrame::StyledPanel);
    }
    SplitHor->addWidget(PanelDat);
    SplitHor->addWidget(PanelSol);
    // A window made smaller or larger keeps each panel's share of the height, so that a
    // solution panel kept at its height does not leave the data frame without lines; a panel
    // closed by a layout (height 0) stays closed.
    SplitHor->setStretchFactor(0, 1);
    SplitHor->setStretchFactor(1, 1);
    l1->addWidget(SplitHor);
    // The layout buttons and the saved heights place the splitter where they say: it would
    // otherwise keep the data panel at the minimum height of the data frame, which asks for most
    // of the window; what does not fit is clipped, as when the user drags the splitter.
    PanelDat->setMinimumSize(1, 1);
    PanelInfo->installEventFilter(new SeguirFormaInfo(PanelInfo, *this));
    PanelSol->installEventFilter(new SeguirAltoSol(PanelSol, PanelDat, *this));

    QObject::connect(SplitHor, &QSplitter::splitterMoved, &ventana, &OrdenesVentana::SplitHorMoved);
    QObject::connect(SplitVert, &QSplitter::splitterMoved, &ventana, &OrdenesVentana::SplitVertMoved);
}

void TPanelesPrincipal::PonerAltoSol(int alto)
{
    QList<int> t = SplitHor->sizes();
    int total = t.value(0) + t.value(1);
    if (total <= 0) total = std::max(SplitHor->height(), alto + 1);
    alto = std::clamp(alto, 0, total);
    SplitHor->setSizes({total - alto, alto});
}

void TPanelesPrincipal::PonerAnchoInfo(int ancho)
{
    QList<int> t = SplitVert->sizes();
    int total = t.value(0) + t.value(1);
    if (total <= 0) total = std::max(SplitVert->width(), ancho + 1);
    // The side panel takes what it is given, but never the width the data frame needs.
    if (const auto *marco = PanelDat->findChild<const TMarcoDatosBase *>(QString(), Qt::FindDirectChildrenOnly))
        ancho = std::min(ancho, total - marco->AnchoUsable() - 2 * PanelDat->frameWidth());
    ancho = std::clamp(ancho, 0, total);
    // The splitter would keep a width below the side form shown as the panel's own: it keeps the
    // width asked, and shows the panel as wide as its form needs only while that form is there,
    // so that a narrower form (the colour sample after the week marks) narrows it again.
    const int minimo = PanelInfo->minimumWidth();
    PanelInfo->setMinimumWidth(1);
    SplitVert->setSizes({total - ancho, ancho});
    PanelInfo->setMinimumWidth(minimo);
}

int TPanelesPrincipal::AltoSol() const { return SplitHor->sizes().value(1); }
int TPanelesPrincipal::AnchoInfo() const { return SplitVert->sizes().value(1); }

QWidget *TPanelesPrincipal::Raiz() const { return SplitVert; }

void TPanelesPrincipal::PonerGuardados()
{
    PonerAnchoInfo(AnchoPanelInfo);
    PonerAltoSol(AltoPanelSol);
}

void TPanelesPrincipal::Disponer(int boton, QSize ventana, int altoBarra)
{
    // The side panel as a fresh start has it: the window's width (which may be a whole screen)
    // is no measure of what its forms need.
    AnchoPanelInfo = AnchoPanelInfoInicial;
    DisponerAltos(boton, ventana, altoBarra);
}

void TPanelesPrincipal::DisponerConLateral(int boton, QSize ventana, int altoBarra)
{
    DisponerAltos(boton, ventana, altoBarra);
}

void TPanelesPrincipal::DisponerAltos(int boton, QSize ventana, int altoBarra)
{
    int alto;
    if (boton == 1) {
        alto = static_cast<int>((ventana.height() - altoBarra) * 0.5);
    } else if (boton == 3) {
        if (HayErrores) return;
        alto = ventana.height() - altoBarra - 80;
    } else {
        alto = 0;
    }
    AltoPanelSol = alto;
    AltoPanelSolSinErrores = alto;
    PonerGuardados();
}

void TPanelesPrincipal::SoloDatos(int ancho)
{
    AnchoPanelInfo = ancho;
    AltoPanelSol = 0;
    AltoPanelSolSinErrores = 0;
    PonerGuardados();
}

void TPanelesPrincipal::AjustarPaneles()
{
    if (!MarcoDatos) return;
    if (HayErrores) {
        AltoPanelSol = 0;
        PonerAltoSol(0);
        const int alto = MarcoDatos->height();
        if (MarcoDatos->PosicionSplitErrores() > alto - 50) MarcoDatos->MoverSplitErrores(alto - 150);
    } else {
        AltoPanelSol = AltoPanelSolSinErrores;
        PonerAltoSol(AltoPanelSol);
        MarcoDatos->MoverSplitErrores(MarcoDatos->height());
    }
}

void TPanelesPrincipal::AnotarAltoSol()
{
    AltoPanelSol = AltoSol();
    if (!HayErrores) AltoPanelSolSinErrores = AltoPanelSol;
}

void TPanelesPrincipal::AnotarAnchoInfo() { AnchoPanelInfo = AnchoInfo(); }

namespace {
void Alojar(QFrame *panel, QWidget *w)
{
    w->setParent(panel);
    w->setWindowFlags(Qt::Widget);
    if (panel->layout()) panel->layout()->addWidget(w);
}
} // namespace

void TPanelesPrincipal::AlojarDatos(QWidget *marco)
{
    Alojar(PanelDat, marco);
    // A side panel laid out before the frame came (a data set opened) makes room for it.
    const QList<int> t = SplitVert->sizes();
    if (t.value(0) + t.value(1) > 0) PonerAnchoInfo(AnchoInfo());
    // A solution panel's height kept from a taller window or screen leaves the data frame half of
    // this one at the least, as "Ver Datos y Solución" does: its pages show their lines.
    const int total = SplitHor->height() - SplitHor->handleWidth();
    if (total > 0) {
        AltoPanelSol = std::min(AltoPanelSol, total / 2);
        AltoPanelSolSinErrores = std::min(AltoPanelSolSinErrores, total / 2);
    }
}
void TPanelesPrincipal::AlojarSoluc(QWidget *marco) { Alojar(PanelSol, marco); }
void TPanelesPrincipal::AlojarInfo(QWidget *forma) { Alojar(PanelInfo, forma); }
QWidget *TPanelesPrincipal::Lateral() const { return PanelInfo; }

bool TPanelesPrincipal::EnDatos(const QWidget *w) const { return PanelDat->isAncestorOf(w); }
bool TPanelesPrincipal::EnSoluc(const QWidget *w) const { return PanelSol->isAncestorOf(w); }
bool TPanelesPrincipal::EnInfo(const QWidget *w) const { return PanelInfo->isAncestorOf(w); }

QObject *TPanelesPrincipal::Componente(const QString &nombre) const
{
    for (QWidget *w : std::initializer_list<QWidget *>{SplitVert, SplitHor, Panel1, PanelDat, PanelSol, PanelInfo})
        if (w->objectName() == nombre) return w;
    return nullptr;
}
