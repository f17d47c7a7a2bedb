// The data-set file of the small test data set, kept in the tree as it was written: writing the
// data set gives exactly its bytes, and so does reading the file and writing it again. Writer and
// reader checked against each other alone would not see a field moved to another place in both;
// checked against stored bytes they do.
#include "conjunto_prueba.h"

#include "comun/fuentes.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Written by LlenarConjuntoPrueba and EscribirArchivoDatos. A change of the format made on
// purpose writes it again (the bytes the first test writes).
const std::string Fijo = "tests/principal/fijos/conjunto.dat";

// Where two byte strings first differ, as text for the failure message; empty when equal.
std::string Diferencia(const std::string &hecho, const std::string &esperado)
{
    if (hecho == esperado) return "";
    std::size_t i = 0;
    while (i < hecho.size() && i < esperado.size() && hecho[i] == esperado[i]) ++i;
    return "first difference at byte " + std::to_string(i) + " of " + std::to_string(hecho.size()) +
           " written, " + std::to_string(esperado.size()) + " stored";
}

class ArchivoFijo : public PruebaArchivos {
protected:
    std::string fijo = Leer(RutaFuente(Fijo));
};

} // namespace

TEST_F(ArchivoFijo, EscribirElConjuntoDaLosBytesGuardados)
{
    ASSERT_GT(fijo.size(), 30000u);
    LlenarConjuntoPrueba();
    ASSERT_EQ(EscribirArchivoDatos(Ruta("curso.dat").c_str()), 1);
    EXPECT_EQ(Diferencia(Leer(Ruta("curso.dat")), fijo), "");
}

TEST_F(ArchivoFijo, LeerYEscribirElArchivoGuardadoDaSusMismosBytes)
{
    Escribir(Ruta("curso.dat"), fijo);
    ASSERT_EQ(LeerArchivoDatos(Ruta("curso.dat").c_str()), 1);
    ASSERT_EQ(EscribirArchivoDatos(Ruta("otra.dat").c_str()), 1);
    EXPECT_EQ(Diferencia(Leer(Ruta("otra.dat")), fijo), "");
    EXPECT_TRUE(mensajes.preguntas.empty());
}
