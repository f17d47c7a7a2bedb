#pragma once
// Reads a PDF back with poppler's command-line tools (poppler-utils), for the tests of what the
// reports save.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs a poppler tool on a file and gives its standard output.
inline QString Poppler(const char *programa, QStringList argumentos)
{
    QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(programa));
    if (ruta.isEmpty()) ADD_FAILURE() << programa << " is not installed (poppler-utils)";
    QProcess p;
    p.start(ruta, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text, in reading order.
inline QString TextoPdf(const QString &pdf) { return Poppler("pdftotext", {pdf, QStringLiteral("-")}); }
