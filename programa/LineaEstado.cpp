// The main window's status line.
#include "programa/LineaEstado.h"

#include "plataforma/gui/progresoqt.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QProgressBar>
#include <QStatusBar>

TLineaEstado::TLineaEstado(QMainWindow &ventana)
{
    StatusLine = new QStatusBar(&ventana);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setSizeGripEnabled(false);
    PanelEstado0 = new QLabel(StatusLine);
    // A fixed width, so hints of any length never resize the meter or panel 2.
    PanelEstado0->setFixedWidth(250);
    PanelEstado0->setFrameShape(QFrame::Panel);
    PanelEstado0->setFrameShadow(QFrame::Sunken);
    OvcMeter1 = new QProgressBar(StatusLine);
    OvcMeter1->setObjectName(QStringLiteral("OvcMeter1"));
    OvcMeter1->setFixedWidth(100);
    OvcMeter1->setRange(0, 100);
    OvcMeter1->setValue(0);
    OvcMeter1->setTextVisible(false);
    QPalette p = OvcMeter1->palette();
    // Highlight is the filled part of the bar: a dark blue instead of the style's colour.
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    OvcMeter1->setPalette(p);
    PanelEstado2 = new QLabel(StatusLine);
    // At least 50 pixels, and as wide as the rest of the bar: the description of the session
    // being moved is shown whole.
    PanelEstado2->setMinimumWidth(50);
    PanelEstado2->setFrameShape(QFrame::Panel);
    PanelEstado2->setFrameShadow(QFrame::Sunken);
    QFont negrita = PanelEstado2->font();
    negrita.setBold(true);
    PanelEstado2->setFont(negrita);
    QPalette rojo = PanelEstado2->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    PanelEstado2->setPalette(rojo);
    StatusLine->addWidget(PanelEstado0);
    StatusLine->addWidget(OvcMeter1);
    // Stretch 1 gives panel 2 all the width left over by the fixed panel 0 and meter.
    StatusLine->addWidget(PanelEstado2, 1);
    ventana.setStatusBar(StatusLine);
}

void TLineaEstado::Texto(const QString &texto, bool yaMismo)
{
    PanelEstado0->setText(texto);
    // repaint paints at once, inside a long operation that does not return to the event loop;
    // without it the text would wait for the next event cycle.
    if (yaMismo) PanelEstado0->repaint();
}

void TLineaEstado::Texto2(const QString &texto)
{
    PanelEstado2->setText(texto);
    PanelEstado2->repaint();
}

void TLineaEstado::Medidor(int porcentaje) { OvcMeter1->setValue(porcentaje); }

TLineaEstado::~TLineaEstado() = default;

void TLineaEstado::InstalarProgreso()
{
    // The provider is installed only when none is yet; otherwise the object is made but not used,
    // and OperacionEnCurso falls back to the cursor.
    progreso_ = std::make_unique<ProgresoQt>(PanelEstado0, OvcMeter1);
    if (!Instalado<ProveedorProgreso>()) instalacion_.emplace(progreso_.get());
}

bool TLineaEstado::OperacionEnCurso() const
{
    // Asks the line's own progress only when it is the installed provider; e.g. under a test's
    // fake, only the busy cursor decides.
    if (progreso_ && Instalado<ProveedorProgreso>() == progreso_.get()) return progreso_->OperacionEnCurso();
    return QApplication::overrideCursor() != nullptr;
}

QObject *TLineaEstado::Componente(const QString &nombre) const
{
    // The two text panels bear no object name: a named label would be a caption for the
    // language file.
    if (nombre == QLatin1String("PanelEstado0")) return PanelEstado0;
    if (nombre == QLatin1String("PanelEstado2")) return PanelEstado2;
    if (StatusLine->objectName() == nombre) return StatusLine;
    // findChild searches all descendants, so the meter is found by its name; null when no child
    // bears it.
    return StatusLine->findChild<QObject *>(nombre);
}
