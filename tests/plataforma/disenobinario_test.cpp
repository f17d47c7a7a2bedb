/*
 * Checks a compile-time layout that puts chosen fields of a struct at fixed offsets of a 32-byte
 * record. Static asserts probe which layouts BienFormado accepts. One test encodes a filled struct
 * and compares it with Guardado, and the other decodes Guardado back into a struct.
 */
#include "plataforma/disenobinario.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Prueba {
    int entero;
    short corto;
    signed char peso;
    char texto[4];
    int lista[2];
    char nombres[2][3];
    char marcas[3];
    int sinGuardar;
};

using diseno::Bytes;
using diseno::Disposicion;
using diseno::En;

// Two zero bytes after `corto` and one after `nombres` that no field names.
constexpr auto Diseno = Disposicion(32, {
    En<&Prueba::entero>(0), En<&Prueba::corto>(4), En<&Prueba::peso>(8), En<&Prueba::texto>(9),
    En<&Prueba::lista>(13), En<&Prueba::nombres>(21), Bytes<&Prueba::marcas>(28)});

static_assert(Diseno.BienFormado());
// Primeros<3> passes at size 9 and fails at 8, because peso, at offset 8 and one byte wide, ends
// at 9.
static_assert(Diseno.Primeros<3>(9).BienFormado() && !Diseno.Primeros<3>(8).BienFormado());
// A field that starts inside the one before, or ends past the record, is refused.
static_assert(!Disposicion(8, {En<&Prueba::entero>(0), En<&Prueba::corto>(3)}).BienFormado());
// corto starts at 4 and is two bytes wide, so it ends at 6, past a record of 5.
static_assert(!Disposicion(5, {En<&Prueba::entero>(0), En<&Prueba::corto>(4)}).BienFormado());

// The literal is split so that \xFD is not read together with the hex digits of "abcd", and the
// length 32 is passed because the bytes hold NULs. Integers are little-endian, e.g. -2 as FE FF FF
// FF and 0x102 as 02 01 00 00, and byte 31, after marcas, is zero as well.
const std::string Guardado("\xFE\xFF\xFF\xFF" "\x34\x12" "\0\0" "\xFD" "abcd"
                           "\x01\0\0\0" "\x02\x01\0\0" "xyzuvw" "\0" "pqr" "\0",
                           32);

} // namespace

TEST(DisenoBinario, CadaCampoVaASuSitioSegunSuTipoYLoDemasACero)
{
    Prueba p{};
    p.entero = -2;
    p.corto = 0x1234;
    p.peso = -3;
    std::memcpy(p.texto, "abcd", 4);
    p.lista[0] = 1;
    p.lista[1] = 0x102;
    std::memcpy(p.nombres, "xyzuvw", 6);
    std::memcpy(p.marcas, "pqr", 3);
    p.sinGuardar = 99;
    EXPECT_EQ(Diseno.Codificar(p).Bytes(), Guardado);
}

TEST(DisenoBinario, AlLeerLosTextosTerminanYLosBytesNoYLoNoNombradoQueda)
{
    Prueba p{};
    p.sinGuardar = 99;
    Diseno.Decodificar(RegistroBinario::De(Guardado), p);
    EXPECT_EQ(p.entero, -2);
    EXPECT_EQ(p.corto, 0x1234);
    EXPECT_EQ(p.peso, -3);
    // texto was stored with all four bytes, yet it reads back with its last byte made a
    // terminator, as each row of nombres does; marcas, laid out with Bytes, keeps all three.
    EXPECT_EQ(std::string(p.texto, 4), std::string("abc\0", 4));
    EXPECT_EQ(p.lista[0], 1);
    EXPECT_EQ(p.lista[1], 0x102);
    EXPECT_EQ(std::string(p.nombres[0], 3), std::string("xy\0", 3));
    EXPECT_EQ(std::string(p.nombres[1], 3), std::string("uv\0", 3));
    EXPECT_EQ(std::string(p.marcas, 3), "pqr");
    EXPECT_EQ(p.sinGuardar, 99);
}
