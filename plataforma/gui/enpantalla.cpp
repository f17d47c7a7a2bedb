#include "plataforma/gui/enpantalla.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The room the window manager's frame takes before a window is first mapped: a title bar above
// and a thin border around.
constexpr int TituloSupuesto = 30;
constexpr int BordeSupuesto = 4;

} // namespace

void CaberEnPantalla(QWidget &ventana)
{
    const QScreen *pantalla = ventana.screen();
    if (!pantalla || !ventana.isWindow()) return;
    const QRect libre = pantalla->availableGeometry();
    const QRect dentro = ventana.geometry();
    QRect marco = ventana.frameGeometry();
    if (marco == dentro) marco = dentro.adjusted(-BordeSupuesto, -TituloSupuesto, BordeSupuesto, BordeSupuesto);
    const int extraAncho = marco.width() - dentro.width(), extraAlto = marco.height() - dentro.height();
    const QSize cabe(libre.width() - extraAncho, libre.height() - extraAlto);
    if (dentro.width() > cabe.width() || dentro.height() > cabe.height()) {
        ventana.resize(dentro.size().boundedTo(cabe).expandedTo(ventana.minimumSize()));
        marco.setSize(ventana.size() + QSize(extraAncho, extraAlto));
    }
    const int x = std::clamp(marco.x(), libre.left(), std::max(libre.left(), libre.right() + 1 - marco.width()));
    const int y = std::clamp(marco.y(), libre.top(), std::max(libre.top(), libre.bottom() + 1 - marco.height()));
    // A window's position is its frame's.
    if (x != marco.x() || y != marco.y()) ventana.move(x, y);
}
