#include "intercambio/gui/ComponentesAsistente.h"

#include "plataforma/gui/textoqt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

void PanelDegradado::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    QLinearGradient g(0, height(), 0, 0);
    g.setColorAt(0, QColor(0x9C, 0xB4, 0xD8));
    g.setColorAt(1, QColor(0xF0, 0xF4, 0xFA));
    p.fillRect(rect(), g);
    QFrame::paintEvent(e);
}

QPushButton *BotonAsistente(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new QPushButton(DeCp1252(texto), padre);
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
    auto *fila = new QHBoxLayout(b.Draw3Dbajo);
    fila->addWidget(b.LTitulo, 1);
    for (QPushButton *p : {b.BAnterior, b.BSiguiente, b.BAyuda, b.BCerrar}) fila->addWidget(p);
    return b;
}
