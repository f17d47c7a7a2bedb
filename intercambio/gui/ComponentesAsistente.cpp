#include "intercambio/gui/ComponentesAsistente.h"

#include "plataforma/gui/textoqt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

void PanelDegradado::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    QLinearGradient g(0, height(), 0, 0);
    g.setColorAt(0, QColor(0x9C, 0xB4, 0xD8));
    g.setColorAt(1, QColor(0xF0, 0xF4, 0xFA));
    p.fillRect(rect(), g);
    QFrame::paintEvent(e);
}

namespace {

// A button as wide as its caption needs and no wider (the style's usual minimum would leave the
// small wizards no room for their titles); it follows its caption when it is translated.
class BotonAjustado : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override
    {
        QString t = text();
        t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return {fontMetrics().horizontalAdvance(t) + 18, AltoBotonAsistente};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QPushButton *BotonAsistente(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new BotonAjustado(DeCp1252(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

QFont NegritaAsistente()
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    return f;
}

BarraAsistente CrearBarraAsistente(QWidget *dialogo, int alto, const char *cerrar)
{
    BarraAsistente b;
    b.Draw3Dbajo = new PanelDegradado(dialogo);
    b.Draw3Dbajo->setObjectName(QStringLiteral("Draw3Dbajo"));
    b.Draw3Dbajo->setFixedHeight(alto);
    b.LTitulo = new QLabel(b.Draw3Dbajo);
    b.LTitulo->setObjectName(QStringLiteral("LTitulo"));
    b.LTitulo->setFont(NegritaAsistente());
    b.LTitulo->setStyleSheet(QStringLiteral("color: navy"));
    b.LTitulo->setAlignment(Qt::AlignCenter);
    b.BAnterior = BotonAsistente(b.Draw3Dbajo, "BAnterior", "&Anterior");
    b.BSiguiente = BotonAsistente(b.Draw3Dbajo, "BSiguiente", "&Siguiente");
    b.BAyuda = BotonAsistente(b.Draw3Dbajo, "BAyuda", "A&yuda");
    b.BCerrar = BotonAsistente(b.Draw3Dbajo, "BCerrar", cerrar);
    // The title has a row of its own over the buttons, so that neither cuts the other short
    // whatever the length of their translations.
    b.LTitulo->setWordWrap(true);
    auto *columna = new QVBoxLayout(b.Draw3Dbajo);
    columna->setContentsMargins(6, 2, 6, 2);
    columna->setSpacing(2);
    columna->addWidget(b.LTitulo, 1);
    auto *fila = new QHBoxLayout;
    fila->setSpacing(6);
    fila->addStretch(1);
    for (QPushButton *p : {b.BAnterior, b.BSiguiente, b.BAyuda, b.BCerrar}) {
        p->setFixedHeight(AltoBotonAsistente);
        fila->addWidget(p);
    }
    columna->addLayout(fila);
    return b;
}
