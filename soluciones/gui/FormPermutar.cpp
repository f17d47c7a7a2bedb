#include "soluciones/gui/FormPermutar.h"

#include "plataforma/gui/componentes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int ResultadoMarcar = 6, ResultadoPermutar = 1, ResultadoLimpiar = 7, ResultadoCerrar = 2;
} // namespace

TFormPermutar::TFormPermutar(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormPermutar"));
    setWindowTitle(QStringLiteral("Permutar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QStyle *estilo = QApplication::style();
    const auto boton = [&](const char *nombre, const char *texto, QStyle::StandardPixmap icono, int r) {
        auto *b = SinDefecto(Componente<QPushButton>(this, nombre, texto));
        b->setIcon(estilo->standardIcon(icono));
        connect(b, &QPushButton::clicked, this, [this, r] { done(r); });
        return b;
    };
    BMarcar = boton("BMarcar", "&Marcar", QStyle::SP_DialogApplyButton, ResultadoMarcar);
    BPermutar = boton("BPermutar", "&Permutar", QStyle::SP_BrowserReload, ResultadoPermutar);
    BLimpiar = boton("BLimpiar", "&Limpiar", QStyle::SP_DialogResetButton, ResultadoLimpiar);
    BCerrar = boton("BCerrar", "&Cerrar", QStyle::SP_DialogCloseButton, ResultadoCerrar);
    auto *v = new QVBoxLayout(this);
    for (QPushButton *b : {BMarcar, BPermutar, BLimpiar, BCerrar}) v->addWidget(b);
}

void TFormPermutar::reject() { done(ResultadoCerrar); }

void TFormPermutar::showEvent(QShowEvent *evento)
{
    // A window manager may draw its icon and buttons in the title bar whatever the dialog asks
    // for: the dialog is as wide as its (translated) title in a bold face beside an icon and
    // three buttons about as wide as the bar is high, so that "Permutar" reads whole.
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics letra(negrita);
    setMinimumWidth(letra.horizontalAdvance(windowTitle()) + 6 * (letra.height() + 6));
    QDialog::showEvent(evento);
}
