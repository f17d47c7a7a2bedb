#include "plataforma/gui/textoqt.h"

#include <gtest/gtest.h>

TEST(TextoQt, Cp1252YQStringVanYVuelven)
{
    std::string todos;
    for (int i = 0; i < 256; ++i) todos += static_cast<char>(i);
    EXPECT_EQ(ACp1252(DeCp1252(todos)), todos);
    EXPECT_EQ(DeCp1252("\xBD"), QString(QChar(0x00BD)));
    EXPECT_EQ(DeCp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(ACp1252(QString(QChar(0x65E5))), "?");
}
