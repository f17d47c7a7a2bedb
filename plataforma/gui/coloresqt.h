#pragma once
// Colours as the program stores them (Windows values, 0x00BBGGRR) turned into QColor.

#include <QColor>

inline QColor ColorWindows(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
