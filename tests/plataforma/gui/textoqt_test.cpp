/*
 * Checks the text conversions between std::string and QString: cp1252 text maps byte for byte in
 * both directions, while paths cross as UTF-8, so a name that cp1252 cannot hold still comes back
 * unchanged.
 */
#include "plataforma/gui/textoqt.h"

#include <gtest/gtest.h>

TEST(TextoQt, Cp1252YQStringVanYVuelven)
{
    std::string todos;
    // Every byte value from 0 to 255, so the round trip covers the whole code page.
    for (int i = 0; i < 256; ++i) todos += static_cast<char>(i);
    EXPECT_EQ(ACp1252(DeCp1252(todos)), todos);
    EXPECT_EQ(DeCp1252("\xBD"), QString(QChar(0x00BD)));
    EXPECT_EQ(DeCp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(ACp1252(QString(QChar(0x65E5))), "?");
}

TEST(TextoQt, LasRutasCruzanComoUtf8)
{
    const std::string ruta = "/datos/Horarios \xC3\xA1/a\xC3\xB1o.dat";   // "Horarios á/año.dat"
    const QString q = DeRuta(ruta);
    EXPECT_EQ(q, QStringLiteral("/datos/Horarios ") + QChar(0xE1) + QStringLiteral("/a") +
                     QChar(0xF1) + QStringLiteral("o.dat"));
    EXPECT_EQ(ARuta(q), ruta);
    EXPECT_NE(ACp1252(q), ruta) << "cp1252 would open another file";
    // A name cp1252 cannot hold survives too.
    const QString japones = QString(QChar(0x65E5)) + QStringLiteral(".dat");
    EXPECT_EQ(DeRuta(ARuta(japones)), japones);
}
