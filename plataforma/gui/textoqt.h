#pragma once
// The one crossing between cp1252 bytes (records, tables, files) and QString (widgets, clipboard),
// and the one crossing for paths, which are the bytes the filesystem uses (UTF-8) everywhere in
// the program: a file or folder name never goes through the cp1252 pair.

#include <QString>

#include <string>
#include <string_view>

QString DeCp1252(std::string_view s);
std::string ACp1252(const QString &s);

QString DeRuta(const std::string &ruta);
std::string ARuta(const QString &ruta);
