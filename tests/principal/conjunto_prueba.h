#pragma once
// A small data set with every block of the data-set file in use, and helpers the file tests share:
// a snapshot of the store to tell whether a read changed it, and a fixture that points the
// program's folders at a temporary one.

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"

#include <gtest/gtest.h>

#include <string>

// Fills the store: 3 subject names, 2 groups, 3 teachers, 3 rooms, 4 subject lines (a connection
// of two, a '*' teacher, a room pattern), 1 subject of teachers, department lines with a hole,
// connection 1 with its grid and connection 2 counted but without grid, 6 sessions (a ring of
// two placed, a session placed, others not), free texts with holes, resource texts, comments.
void LlenarConjuntoPrueba();

// Every record in use, the counts, parameters, grids, occupancy and comments, as bytes.
std::string InstantaneaModelo();

// The used free texts in slot order, as bytes.
std::string TextosUsados();

// A refusal's expected text: each "%s" of `mensaje` stands for the refused file's path.
inline std::string ConRutaRechazada(std::string mensaje, const std::string &ruta)
{
    for (std::size_t p = mensaje.find("%s"); p != std::string::npos; p = mensaje.find("%s", p + ruta.size()))
        mensaje.replace(p, 2, ruta);
    return mensaje;
}

class PruebaArchivos : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::string Ruta(const std::string &nombre) const { return carpeta / nombre; }
    static std::string Leer(const std::string &ruta);
    static void Escribir(const std::string &ruta, const std::string &bytes);

    CarpetaTemporal carpeta;
    MensajesGuionados mensajes;
};
