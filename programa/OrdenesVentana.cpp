// The hints of the window's menu items and tool-bar buttons.
#include "programa/OrdenesVentana.h"

#include "plataforma/gui/textoqt.h"

#include <QAction>
#include <QWidget>

void PonerPista(QObject *o, const char *pista)
{
    // A null hint leaves the tips the object already has.
    if (!pista) return;
    const QString p = DeCp1252(pista);
    const QString corta = p.section(QLatin1Char('|'), 0, 0);
    // For "Abrir|Abre un archivo" the tooltip is "Abrir" and the status tip "Abre un archivo"; any
    // part after a second '|' is dropped.
    const QString larga = p.contains(QLatin1Char('|')) ? p.section(QLatin1Char('|'), 1, 1) : p;
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setToolTip(corta);
        a->setStatusTip(larga);
    } else if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setToolTip(corta);
        w->setStatusTip(larga);
    }
}
