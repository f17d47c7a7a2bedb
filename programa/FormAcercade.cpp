#include "programa/FormAcercade.h"

#include "plataforma/gui/textoqt.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor ColorFondo(0xFD, 0xE3, 0xBD);        // 12444669 as 0x00BBGGRR

// A small timetable grid as the logo: a week of coloured cells.
QPixmap Logo()
{
    QPixmap p(96, 72);
    p.fill(Qt::transparent);
    QPainter g(&p);
    const QColor colores[] = {QColor(0x4F, 0x81, 0xBD), QColor(0xC0, 0x50, 0x4D),
                              QColor(0x9B, 0xBB, 0x59), QColor(0xF7, 0x96, 0x46)};
    for (int d = 0; d < 5; ++d)
        for (int h = 0; h < 4; ++h) {
            QRect celda(4 + d * 18, 4 + h * 16, 16, 14);
            g.fillRect(celda, (d + h) % 3 ? colores[(d * 3 + h) % 4] : QColor(Qt::white));
            g.setPen(QColor(0x40, 0x40, 0x40));
            g.drawRect(celda);
        }
    return p;
}

QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto)
{
    auto *l = new QLabel(DeCp1252(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TFormAcercade::TFormAcercade(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAcercade"));
    setWindowTitle(DeCp1252("Acerca de Seltavio A-8"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    fcImager2 = new QLabel(this);
    fcImager2->setObjectName(QStringLiteral("fcImager2"));
    fcImager2->setPixmap(Logo());
    fcImager2->setAlignment(Qt::AlignCenter);

    LGenerador = Etiqueta(this, "LGenerador", "Generador de horarios");
    QFont arial(QStringLiteral("Arial"), 16, QFont::Bold);
    LGenerador->setFont(arial);
    LGenerador->setStyleSheet(QStringLiteral("color: #8B1A1A;"));
    OvcLabel1 = Etiqueta(this, "OvcLabel1", "SELTAVIO Aurelo 9");
    OvcLabel1->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    OvcLabel3 = Etiqueta(this, "OvcLabel3", "Versi\xF3n: 9.06");

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *caja = new QVBoxLayout(this);
    caja->addWidget(fcImager2);
    caja->addWidget(LGenerador);
    caja->addWidget(OvcLabel1);
    caja->addWidget(OvcLabel3);
    caja->addSpacing(8);
    caja->addWidget(BOK, 0, Qt::AlignCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    AjustarATitulo();
}

void TFormAcercade::AjustarATitulo()
{
    // The window manager cuts a title wider than the title bar: the box is at least as wide as
    // its title in a bold face, with room for the bar's icon and buttons.
    constexpr int botonesDeLaBarra = 120;
    QFont negrita = font();
    negrita.setBold(true);
    static_cast<QBoxLayout *>(layout())->addStrut(QFontMetrics(negrita).horizontalAdvance(windowTitle()) + botonesDeLaBarra);
}

void TFormAcercade::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // A translated title asks for its own width.
    if (e->type() == QEvent::WindowTitleChange && layout()) AjustarATitulo();
}

void TFormAcercade::paintEvent(QPaintEvent *)
{
    // A soft tiled pattern on the background colour.
    QPainter g(this);
    g.fillRect(rect(), ColorFondo);
    g.setPen(ColorFondo.darker(106));
    for (int x = 0; x < width(); x += 12) g.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += 12) g.drawLine(0, y, width(), y);
}
