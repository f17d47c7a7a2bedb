/*
 * Converts between cp1252 bytes and QString one byte or code unit at a time, and between UTF-8
 * path bytes and QString; paths never go through the cp1252 pair, which loses characters.
 */
#include "plataforma/gui/textoqt.h"

#include "plataforma/texto.h"

QString DeCp1252(std::string_view s)
{
    QString r;
    r.reserve(static_cast<qsizetype>(s.size()));
    for (char c : s)
        r.append(QChar(static_cast<char16_t>(texto::CodigoUnicode(static_cast<unsigned char>(c)))));
    return r;
}

std::string ACp1252(const QString &s)
{
    std::string r;
    r.reserve(static_cast<size_t>(s.size()));
    for (QChar q : s) {
        unsigned char c;
        // A character with no cp1252 byte becomes '?', so the result never grows or shrinks
        // against the input's length.
        r += texto::ByteCp1252(q.unicode(), c) ? static_cast<char>(c) : '?';
    }
    return r;
}

QString DeRuta(const std::string &ruta)
{
    return QString::fromUtf8(ruta.data(), static_cast<qsizetype>(ruta.size()));
}

std::string ARuta(const QString &ruta)
{
    const QByteArray b = ruta.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}
