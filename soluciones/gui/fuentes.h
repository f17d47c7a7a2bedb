#pragma once
// The one conversion between a stored font (TFuenteCfg: colour, face name in cp1252, size in
// points) and a Qt font. Qt fonts carry no colour: the stored colour goes beside them.

#include "plataforma/gui/textoqt.h"
#include "principal/config.h"

#include <QFont>

#include <algorithm>
#include <cstring>

// A stored size of 0 or less reads as 8 points.
inline QFont FuenteQt(const TFuenteCfg &f)
{
    QFont q(DeCp1252(std::string_view(f.Nombre, strnlen(f.Nombre, sizeof f.Nombre))));
    q.setPointSize(f.Tamano > 0 ? f.Tamano : 8);
    return q;
}

// The stored form of a Qt font with the colour given; a face name too long for its field is cut.
inline TFuenteCfg FuenteCfg(const QFont &q, int color)
{
    TFuenteCfg f;
    f.Color = color;
    const std::string nombre = ACp1252(q.family());
    std::memset(f.Nombre, 0, sizeof f.Nombre);
    std::memcpy(f.Nombre, nombre.data(), std::min(nombre.size(), sizeof f.Nombre - 1));
    f.Tamano = q.pointSize() > 0 ? q.pointSize() : static_cast<int>(q.pointSizeF() + 0.5);
    return f;
}
