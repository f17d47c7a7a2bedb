/*
 * Checks the fixed-size byte record's little-endian setters and getters, and the bounded reader's
 * handling of short reads.
 */
#include "plataforma/binario.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Binario, ValoresEnOrdenLittleEndianYRellenoACero)
{
    RegistroBinario r(24);
    r.PonerI32(0, -2);
    r.PonerI16(4, 0x1234);
    r.PonerU8(6, 0xBD);
    r.PonerF32(8, 1.5f);
    r.PonerF64(12, -0.25);
    EXPECT_EQ(r.Bytes().substr(0, 8), std::string("\xFE\xFF\xFF\xFF\x34\x12\xBD\0", 8));
    // Bytes 20 to 23 lie past the last value written, the F64 at 12 to 19, so they keep the
    // record's zero fill.
    EXPECT_EQ(r.Bytes().substr(20, 4), std::string(4, '\0'));
    EXPECT_EQ(r.TomarI32(0), -2);
    EXPECT_EQ(r.TomarI16(4), 0x1234);
    // 0xBD is 189, which read signed gives 189 - 256 = -67.
    EXPECT_EQ(r.TomarI8(6), -67);
    EXPECT_EQ(r.TomarU8(6), 0xBDu);
    EXPECT_FLOAT_EQ(r.TomarF32(8), 1.5f);
    EXPECT_DOUBLE_EQ(r.TomarF64(12), -0.25);
    r.PonerI16(4, -1);
    EXPECT_EQ(r.TomarI16(4), -1);
}

TEST(Binario, UnTextoSinFinLoRecibeAlLeer)
{
    RegistroBinario r = RegistroBinario::De("ABCDEFGH");
    char t[5];
    r.TomarTexto(2, t, sizeof t);
    EXPECT_STREQ(t, "CDEF");
}

TEST(Binario, UnaLecturaCortaSeNotaYSigueCorta)
{
    LectorBinario l(std::string_view("0123456789", 10));
    std::string_view b;
    EXPECT_TRUE(l.Tomar(4, b));
    EXPECT_EQ(b, "0123");
    EXPECT_FALSE(l.Tomar(7, b));
    EXPECT_TRUE(l.Corto());
    // Once the reader is short, even a one-byte read is refused, though bytes remain.
    EXPECT_FALSE(l.Tomar(1, b));
    LectorBinario m(std::string_view("01", 2));
    EXPECT_TRUE(m.Saltar(2));
    EXPECT_TRUE(m.AlFinal());
}
