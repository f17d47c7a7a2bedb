#pragma once
// The layout of a fixed-size binary record written once as data: the place of each field in the
// stored bytes and the member of the record that holds it. One table both encodes a record and
// decodes it, so a field's place is declared in one spot, and the compiler checks every table:
// its fields in order, none overlapping another, all inside the record.
//
// A field is stored as its member's type says: an int in 32 bits, a short in 16, a one-byte type
// in one byte, a char array as a fixed-width text (its last byte forced to NUL when read), any
// other array as its elements one after another. `Bytes` takes a char array as it lies, with no
// end forced. Places of the record that no field names are written as zero.

#include "plataforma/binario.h"

#include <array>
#include <cstddef>

namespace diseno {

// How a member type is stored: its width in the file and its codecs.
template <typename T> struct Forma;

template <> struct Forma<int> {
    static constexpr std::size_t ancho = 4;
    static void Poner(RegistroBinario &b, std::size_t off, int v) { b.PonerI32(off, v); }
    static void Tomar(const RegistroBinario &b, std::size_t off, int &v) { v = b.TomarI32(off); }
};

template <> struct Forma<short> {
    static constexpr std::size_t ancho = 2;
    static void Poner(RegistroBinario &b, std::size_t off, short v) { b.PonerI16(off, v); }
    static void Tomar(const RegistroBinario &b, std::size_t off, short &v)
    {
        v = static_cast<short>(b.TomarI16(off));
    }
};

template <typename T> struct FormaByte {
    static constexpr std::size_t ancho = 1;
    static void Poner(RegistroBinario &b, std::size_t off, T v)
    {
        b.PonerU8(off, static_cast<unsigned char>(v));
    }
    static void Tomar(const RegistroBinario &b, std::size_t off, T &v)
    {
        v = static_cast<T>(b.TomarU8(off));
    }
};
template <> struct Forma<char> : FormaByte<char> {};
template <> struct Forma<signed char> : FormaByte<signed char> {};
template <> struct Forma<unsigned char> : FormaByte<unsigned char> {};

template <std::size_t N> struct Forma<char[N]> {
    static constexpr std::size_t ancho = N;
    static void Poner(RegistroBinario &b, std::size_t off, const char (&t)[N])
    {
        b.PonerBytes(off, t, N);
    }
    static void Tomar(const RegistroBinario &b, std::size_t off, char (&t)[N])
    {
        b.TomarTexto(off, t, N);
    }
};

template <typename T, std::size_t N> struct Forma<T[N]> {
    static constexpr std::size_t ancho = N * Forma<T>::ancho;
    static void Poner(RegistroBinario &b, std::size_t off, const T (&v)[N])
    {
        for (std::size_t k = 0; k < N; ++k) Forma<T>::Poner(b, off + k * Forma<T>::ancho, v[k]);
    }
    static void Tomar(const RegistroBinario &b, std::size_t off, T (&v)[N])
    {
        for (std::size_t k = 0; k < N; ++k) Forma<T>::Tomar(b, off + k * Forma<T>::ancho, v[k]);
    }
};

// A char array stored byte for byte, not as a text: read as it lies.
template <typename T> struct FormaBytes;
template <std::size_t N> struct FormaBytes<char[N]> : Forma<char[N]> {
    static void Tomar(const RegistroBinario &b, std::size_t off, char (&t)[N])
    {
        b.TomarBytes(off, t, N);
    }
};

template <typename> struct Miembro;
template <typename R, typename T> struct Miembro<T R::*> {
    using Registro = R;
    using Tipo = T;
};
template <auto M> using RegistroDe = typename Miembro<decltype(M)>::Registro;
template <auto M> using TipoDe = typename Miembro<decltype(M)>::Tipo;

// One field: where it lies in the stored record, its width, and how it goes there and back.
template <typename R> struct Campo {
    std::size_t off;
    std::size_t ancho;
    void (*poner)(RegistroBinario &, std::size_t, const R &);
    void (*tomar)(const RegistroBinario &, std::size_t, R &);
};

// The field at `off` holding member M, stored as its type says (or as F says).
template <auto M, typename F = Forma<TipoDe<M>>> constexpr Campo<RegistroDe<M>> En(std::size_t off)
{
    using R = RegistroDe<M>;
    return {off, F::ancho, [](RegistroBinario &b, std::size_t o, const R &r) { F::Poner(b, o, r.*M); },
            [](const RegistroBinario &b, std::size_t o, R &r) { F::Tomar(b, o, r.*M); }};
}

// The char array M at `off`, stored byte for byte.
template <auto M> constexpr Campo<RegistroDe<M>> Bytes(std::size_t off)
{
    return En<M, FormaBytes<TipoDe<M>>>(off);
}

// A record's layout: its size in the file and its fields in file order.
template <typename R, std::size_t N> struct Diseno {
    std::size_t tam;
    std::array<Campo<R>, N> campos;

    RegistroBinario Codificar(const R &r) const
    {
        RegistroBinario b(tam);
        for (const Campo<R> &c : campos) c.poner(b, c.off, r);
        return b;
    }

    // Fills only the members the layout names; the others keep what they held.
    void Decodificar(const RegistroBinario &b, R &r) const
    {
        for (const Campo<R> &c : campos) c.tomar(b, c.off, r);
    }

    // The same fields in a record of another size: the layout of an older version that ended
    // before the last fields.
    template <std::size_t M> constexpr Diseno<R, M> Primeros(std::size_t otroTam) const
    {
        static_assert(M <= N);
        Diseno<R, M> d{otroTam, {}};
        for (std::size_t i = 0; i < M; ++i) d.campos[i] = campos[i];
        return d;
    }

    // Every field starts after the previous one ends, and the last ends inside the record.
    constexpr bool BienFormado() const
    {
        std::size_t fin = 0;
        for (const Campo<R> &c : campos) {
            if (c.off < fin) return false;
            fin = c.off + c.ancho;
        }
        return fin <= tam;
    }
};

// The layout of a record of `tam` bytes with the fields given, in file order.
template <typename R, std::size_t N>
constexpr Diseno<R, N> Disposicion(std::size_t tam, const Campo<R> (&campos)[N])
{
    Diseno<R, N> d{tam, {}};
    for (std::size_t i = 0; i < N; ++i) d.campos[i] = campos[i];
    return d;
}

} // namespace diseno
