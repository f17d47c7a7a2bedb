/*
 * Encodes little-endian integers and floats at explicit offsets of a zero-filled byte block, and
 * walks a file's bytes as a run of such blocks. Every multi-byte accessor goes through PonerU8 or
 * TomarU8, so std::string::at checks each byte and an offset past the block throws
 * std::out_of_range.
 */
#include "plataforma/binario.h"

#include <cstring>

RegistroBinario RegistroBinario::De(std::string_view bytes)
{
    RegistroBinario r(bytes.size());
    std::memcpy(r.bytes_.data(), bytes.data(), bytes.size());
    return r;
}

void RegistroBinario::PonerU8(std::size_t off, unsigned v)
{
    bytes_.at(off) = static_cast<char>(v & 0xFF);
}

void RegistroBinario::PonerI16(std::size_t off, int v)
{
    // Going through uint32_t writes a negative value in two's complement: -2 becomes 0xFFFFFFFE,
    // stored as the bytes FE FF.
    auto u = static_cast<std::uint32_t>(v);
    PonerU8(off, u & 0xFF);
    PonerU8(off + 1, (u >> 8) & 0xFF);
}

void RegistroBinario::PonerI32(std::size_t off, std::int32_t v)
{
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) PonerU8(off + i, (u >> (8 * i)) & 0xFF);
}

void RegistroBinario::PonerF32(std::size_t off, float v)
{
    std::uint32_t u;
    // The float's bit pattern is copied out and stored as an int32, so it takes the same byte
    // order as the integers; TomarF32 undoes it.
    std::memcpy(&u, &v, 4);
    PonerI32(off, static_cast<std::int32_t>(u));
}

void RegistroBinario::PonerF64(std::size_t off, double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) PonerU8(off + i, (u >> (8 * i)) & 0xFF);
}

void RegistroBinario::PonerBytes(std::size_t off, const void *origen, std::size_t ancho)
{
    if (off + ancho > bytes_.size()) bytes_.at(off + ancho - 1);   // throws: a codec fault
    std::memcpy(bytes_.data() + off, origen, ancho);
}

unsigned RegistroBinario::TomarU8(std::size_t off) const
{
    return static_cast<unsigned char>(bytes_.at(off));
}

int RegistroBinario::TomarI8(std::size_t off) const
{
    return static_cast<signed char>(bytes_.at(off));
}

int RegistroBinario::TomarI16(std::size_t off) const
{
    auto u = static_cast<std::uint16_t>(TomarU8(off) | (TomarU8(off + 1) << 8));
    // The two bytes are joined unsigned and then reinterpreted as int16_t, which sign-extends: FE
    // FF gives 0xFFFE, then -2.
    return static_cast<std::int16_t>(u);
}

std::int32_t RegistroBinario::TomarI32(std::size_t off) const
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(TomarU8(off + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

float RegistroBinario::TomarF32(std::size_t off) const
{
    auto u = static_cast<std::uint32_t>(TomarI32(off));
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double RegistroBinario::TomarF64(std::size_t off) const
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(TomarU8(off + i)) << (8 * i);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

void RegistroBinario::TomarBytes(std::size_t off, void *destino, std::size_t ancho) const
{
    if (off + ancho > bytes_.size()) bytes_.at(off + ancho - 1);
    std::memcpy(destino, bytes_.data() + off, ancho);
}

void RegistroBinario::TomarTexto(std::size_t off, char *destino, std::size_t ancho) const
{
    TomarBytes(off, destino, ancho);
    // With ancho zero nothing is copied and no byte is written.
    if (ancho) destino[ancho - 1] = '\0';
}

bool LectorBinario::Tomar(std::size_t n, std::string_view &bloque)
{
    // Comparing the remaining count with n, rather than pos_ + n with the size, cannot overflow
    // because pos_ never passes the size; on failure pos_ and bloque stay as they were, and corto_
    // makes every later call fail.
    if (corto_ || datos_.size() - pos_ < n) {
        corto_ = true;
        return false;
    }
    bloque = datos_.substr(pos_, n);
    pos_ += n;
    return true;
}

bool LectorBinario::Tomar(std::size_t n, RegistroBinario &registro)
{
    std::string_view b;
    if (!Tomar(n, b)) return false;
    registro = RegistroBinario::De(b);
    return true;
}

bool LectorBinario::Saltar(std::size_t n)
{
    std::string_view b;
    return Tomar(n, b);
}
