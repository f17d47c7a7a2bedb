#include "plataforma/gui/mensajesqt.h"

#include "plataforma/gui/textoqt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <vector>

namespace {

struct Boton {
    int id;
    const char *texto;   // UTF-8, with the letter Alt takes after the '&'
    QMessageBox::ButtonRole papel;
};

std::vector<Boton> BotonesDe(unsigned flags)
{
    const Boton si{IDYES, "&S\xC3\xAD", QMessageBox::YesRole};
    const Boton no{IDNO, "&No", QMessageBox::NoRole};
    const Boton cancelar{IDCANCEL, "&Cancelar", QMessageBox::RejectRole};
    const Boton aceptar{IDOK, "&Aceptar", QMessageBox::AcceptRole};
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return {aceptar, cancelar};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Anular", QMessageBox::RejectRole},
                {IDRETRY, "&Reintentar", QMessageBox::AcceptRole},
                {IDIGNORE, "&Omitir", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL: return {si, no, cancelar};
    case MB_YESNO: return {si, no};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Reintentar", QMessageBox::AcceptRole}, cancelar};
    default: return {aceptar};
    }
}

QMessageBox::Icon IconoDe(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Some window of the program is shown and kept above the others (a wizard, the find dialog).
bool HayVentanaEncima()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) return true;
    return false;
}

} // namespace

QWidget *MensajesQt::Padre() const
{
    if (QWidget *m = QApplication::activeModalWidget(); m && m->isVisible()) return m;
    if (QWidget *a = QApplication::activeWindow(); a && a->isVisible()) return a;
    return padre_;
}

QMessageBox *MensajesQt::Construir(std::string_view texto, std::string_view titulo,
                                   unsigned flags) const
{
    auto *caja = new QMessageBox(IconoDe(flags), DeCp1252(titulo), DeCp1252(texto),
                                 QMessageBox::NoButton, Padre());
    // Over a window kept on top, the box must be kept on top too, or it opens under it and the
    // program looks hung: its modality blocks the window the user sees.
    if (HayVentanaEncima()) caja->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const std::vector<Boton> botones = BotonesDe(flags);
    const size_t porDefecto = (flags >> 8) & 0x0F;
    for (size_t i = 0; i < botones.size(); ++i) {
        QPushButton *b = caja->addButton(QString::fromUtf8(botones[i].texto), botones[i].papel);
        b->setProperty("idWindows", botones[i].id);
        if (i == porDefecto) caja->setDefaultButton(b);
    }
    // Escape and the window frame answer Cancel, as on Windows, where the box has a Cancel button.
    for (QAbstractButton *q : caja->buttons())
        if (q->property("idWindows").toInt() == IDCANCEL) caja->setEscapeButton(q);
    return caja;
}

int MensajesQt::Mostrar(std::string_view texto, std::string_view titulo, unsigned flags)
{
    QMessageBox *caja = Construir(texto, titulo, flags);
    caja->exec();
    QAbstractButton *pulsado = caja->clickedButton();
    int r = pulsado ? pulsado->property("idWindows").toInt() : RespuestaPorDefecto(flags);
    if (!pulsado && caja->escapeButton()) r = IDCANCEL;
    delete caja;
    return r;
}
