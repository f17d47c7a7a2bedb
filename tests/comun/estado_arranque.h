#pragma once
// The values a subsystem's globals hold when the program starts, for the tests of its resets.
// A test program lists the globals in a function returning Estado and registers it with
// EstadoArranque::Registrar from a global's initialiser; the values are taken once, before the
// first test runs and after every static initialiser of the program, so globals whose
// initialisation runs code (texts) are taken with their start values too.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Each global as its name and its value written out.
using Estado = std::vector<std::pair<std::string, std::string>>;

template <class T>
std::pair<std::string, std::string> Valor(const char *nombre, const T &v)
{
    std::ostringstream s;
    s << v;
    return {nombre, s.str()};
}

// A whole array as one entry.
template <class T, std::size_t N>
std::pair<std::string, std::string> Valor(const char *nombre, const T (&v)[N])
{
    std::ostringstream s;
    for (const T &x : v) s << x << ' ';
    return {nombre, s.str()};
}

class EstadoArranque : public ::testing::Environment {
public:
    using Lista = Estado (*)();

    static const EstadoArranque &Registrar(Lista lista)
    {
        auto *e = new EstadoArranque(lista);
        ::testing::AddGlobalTestEnvironment(e);   // gtest owns it
        return *e;
    }

    void SetUp() override { inicial_ = lista_(); }

    const Estado &Inicial() const { return inicial_; }
    Estado Ahora() const { return lista_(); }

    // Every global as it was at start, named in the failure when not.
    void ComprobarComoAlArrancar() const
    {
        const Estado ahora = Ahora();
        ASSERT_EQ(ahora.size(), inicial_.size());
        for (std::size_t i = 0; i < ahora.size(); ++i)
            EXPECT_EQ(ahora[i].second, inicial_[i].second) << ahora[i].first;
    }

private:
    explicit EstadoArranque(Lista lista) : lista_(lista) {}

    Lista lista_;
    Estado inicial_;
};
