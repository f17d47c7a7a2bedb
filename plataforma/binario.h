#pragma once
// Little-endian byte codecs for the binary files of the program. A record is built or taken apart
// as a fixed-size block with explicit offsets (`RegistroBinario`, zero-filled, so padding and
// places that meant nothing in memory are written as zero); a file is read as a run of such blocks
// (`LectorBinario`, which notices a short read instead of leaving the rest as it was).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A fixed-size block of bytes with little-endian accessors at explicit offsets.
class RegistroBinario {
public:
    explicit RegistroBinario(std::size_t tamano) : bytes_(tamano, '\0') {}
    // A block holding a copy of bytes (for taking a stored record apart).
    static RegistroBinario De(std::string_view bytes);

    std::size_t Tamano() const { return bytes_.size(); }
    const std::string &Bytes() const { return bytes_; }

    void PonerU8(std::size_t off, unsigned v);
    void PonerI16(std::size_t off, int v);       // low 16 bits
    void PonerI32(std::size_t off, std::int32_t v);
    void PonerF32(std::size_t off, float v);
    void PonerF64(std::size_t off, double v);
    // Copies exactly `ancho` bytes of a fixed-width text field as it lies in memory.
    void PonerBytes(std::size_t off, const void *origen, std::size_t ancho);

    unsigned TomarU8(std::size_t off) const;
    int TomarI8(std::size_t off) const;
    int TomarI16(std::size_t off) const;          // sign-extended
    std::int32_t TomarI32(std::size_t off) const;
    float TomarF32(std::size_t off) const;
    double TomarF64(std::size_t off) const;
    void TomarBytes(std::size_t off, void *destino, std::size_t ancho) const;
    // A fixed-width text: copies `ancho` bytes and forces the last one to NUL, so a damaged file
    // never leaves a text without its end.
    void TomarTexto(std::size_t off, char *destino, std::size_t ancho) const;

private:
    std::string bytes_;
};

// Sequential reader over the bytes of a whole file. Once a read runs past the end every later
// read fails too, and `Corto` tells so.
class LectorBinario {
public:
    explicit LectorBinario(std::string_view datos) : datos_(datos) {}

    // The next n bytes; false (and the reader marked short) when fewer remain.
    bool Tomar(std::size_t n, std::string_view &bloque);
    bool Tomar(std::size_t n, RegistroBinario &registro);
    bool Saltar(std::size_t n);

    std::size_t Posicion() const { return pos_; }
    std::size_t Quedan() const { return corto_ ? 0 : datos_.size() - pos_; }
    bool Corto() const { return corto_; }
    bool AlFinal() const { return !corto_ && pos_ == datos_.size(); }

private:
    std::string_view datos_;
    std::size_t pos_ = 0;
    bool corto_ = false;
};
