#pragma once
// Colours as the program stores them (Windows values, 0x00BBGGRR) turned into QColor, and back.

#include <QColor>

inline QColor ColorWindows(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A screen colour as the program stores it.
inline int ColorDeQColor(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
