#pragma once
// The one crossing between cp1252 bytes (records, tables, files) and QString (widgets, clipboard).

#include <QString>

#include <string>
#include <string_view>

QString DeCp1252(std::string_view s);
std::string ACp1252(const QString &s);
