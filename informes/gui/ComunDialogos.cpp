#include "informes/gui/ComunDialogos.h"

#include "plataforma/campo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QColor>
#include <QPainter>

QStringList DepartamentosLista()
{
    QStringList r;
    if (!DataMod || !DataMod->TablaDepart.Active()) return r;
    TTabla &t = DataMod->TablaDepart;
    const TBookmark marca = t.GetBookmark();
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) r << DeCp1252(t.FieldByName(campo::DEP)->AsString());
    t.GotoBookmark(marca);
    t.EnableControls();
    return r;
}

QPixmap HojaDibujada(bool apaisada, int lado)
{
    const int largo = lado * 30 / 32, corto = lado * 22 / 32;
    const int w = apaisada ? largo : corto, h = apaisada ? corto : largo;
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    const int x = (lado - w) / 2, y = (lado - h) / 2;
    pintor.fillRect(x + 2, y + 2, w, h, QColor(0x80, 0x80, 0x80));
    pintor.fillRect(x, y, w, h, Qt::white);
    pintor.setPen(Qt::black);
    pintor.drawRect(x, y, w - 1, h - 1);
    pintor.setPen(QColor(0xA0, 0xA0, 0xA0));
    for (int l = y + 5; l < y + h - 4; l += 4) pintor.drawLine(x + 4, l, x + w - 5, l);
    return p;
}
