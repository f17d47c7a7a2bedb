// The node stream of the condition trees and the bridges between the tree and the parameters.

#include "comun/escuela.h"
#include "motor/arbolcondiciones.h"
#include "motor/parametrosgen.h"
#include "motor/reinicio.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Appends v as four bytes, low byte first, so 0x01020304 gives 04 03 02 01 and -1 gives four 0xFF
// bytes.
void I32(std::string &s, std::int32_t v)
{
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// The option "Si" of a criterion as the node stream stores it.
std::string BytesOpcionSi()
{
    std::string b;
    for (std::int32_t v : {41, 1, 1, 1, -1}) I32(b, v);
    b += std::string("\x02\x00\x00\x00\x00\x00", 6);
    for (std::int32_t v : {0, 2, 0, 0}) I32(b, v);
    b += "\x02" "Si" "Si";
    return b;
}

// The in-memory node that BytesOpcionSi encodes; the two must change together, or the byte-by-byte
// test fails in both directions.
TNodoArbol OpcionSi()
{
    TNodoArbol n;
    n.Texto = "Si";
    n.Datos1 = "Si";
    n.ImageIndex = n.SelectedIndex = 1;
    n.StateIndex = 1;
    n.OverlayIndex = -1;
    n.TipoCasilla = CasillaRadio;
    return n;
}

// Prepends the stream's int32 node count, so every record starts 4 bytes into the result.
std::string ConCuenta(std::int32_t n, const std::string &nodos)
{
    std::string b;
    I32(b, n);
    return b + nodos;
}

// Compares field by field and recurses into the children; the ASSERT on the child count returns
// from this call before the loop could index past the shorter list.
void ExpectIguales(const TNodoArbol &a, const TNodoArbol &b)
{
    EXPECT_EQ(a.Texto, b.Texto);
    EXPECT_EQ(a.ImageIndex, b.ImageIndex);
    EXPECT_EQ(a.SelectedIndex, b.SelectedIndex);
    EXPECT_EQ(a.StateIndex, b.StateIndex);
    EXPECT_EQ(a.OverlayIndex, b.OverlayIndex);
    EXPECT_EQ(a.TipoCasilla, b.TipoCasilla);
    EXPECT_EQ(a.Marcado, b.Marcado);
    EXPECT_EQ(a.Atenuado, b.Atenuado);
    EXPECT_EQ(a.Expandido, b.Expandido);
    EXPECT_EQ(a.Dato, b.Dato);
    EXPECT_EQ(a.Datos1, b.Datos1);
    EXPECT_EQ(a.Datos2, b.Datos2);
    ASSERT_EQ(a.Hijos.size(), b.Hijos.size());
    for (std::size_t i = 0; i < a.Hijos.size(); ++i) ExpectIguales(a.Hijos[i], b.Hijos[i]);
}

} // namespace

// Checks the writer against fixed bytes and the reader against the fixed node, so a matching
// change to both directions still fails.
TEST(ArbolNodos, LaOpcionSiSeEscribeYSeLeeByteAByte)
{
    EXPECT_EQ(EscribirNodosArbol({OpcionSi()}), ConCuenta(1, BytesOpcionSi()));
    TArbolNodos leido;
    ASSERT_TRUE(LeerNodosArbol(ConCuenta(1, BytesOpcionSi()), leido));
    ASSERT_EQ(leido.size(), 1u);
    ExpectIguales(leido[0], OpcionSi());
}

TEST(ArbolNodos, ElArbolDeReferenciaVaYVuelve)
{
    // The reference tree is taken as built, and the sizes pin its shape before the round trip
    // hides any change in it.
    const TArbolNodos ref = ArbolCondicionesReferencia();
    ASSERT_EQ(ref.size(), 10u);
    EXPECT_EQ(ref[1].Hijos.size(), 4u);
    EXPECT_EQ(ref[1].Hijos[3].ImageIndex, 7);
    TArbolNodos leido;
    ASSERT_TRUE(LeerNodosArbol(EscribirNodosArbol(ref), leido));
    ASSERT_EQ(leido.size(), ref.size());
    for (std::size_t i = 0; i < ref.size(); ++i) ExpectIguales(leido[i], ref[i]);
}

TEST(ArbolNodos, ElTipoDeCasillaDecideElEstadoYSeSaltaElSobrante)
{
    // A record that says it is longer than its text (surplus bytes to skip), with state index 7
    // stored and no check box: the state read is -1.
    std::string b;
    // In BytesOpcionSi the size 41 is 39 plus the two-letter text, so 44 here leaves the three
    // bytes "XYZ" after "Ab" that the reader must skip before Datos1.
    for (std::int32_t v : {39 + 2 + 3, 5, 6, 7, -1}) I32(b, v);
    b += std::string("\x00\x03\x01\x00\x00\x00", 6);   // no check box, checked and grayed, expanded
    for (std::int32_t v : {42, 1, 0, 0}) I32(b, v);
    b += "\x02" "Ab" "XYZ" "k";
    TArbolNodos a;
    ASSERT_TRUE(LeerNodosArbol(ConCuenta(1, b), a));
    EXPECT_EQ(a[0].Texto, "Ab");
    EXPECT_EQ(a[0].StateIndex, -1);
    EXPECT_TRUE(a[0].Marcado);
    EXPECT_TRUE(a[0].Atenuado);
    EXPECT_TRUE(a[0].Expandido);
    EXPECT_EQ(a[0].Dato, 42);
    EXPECT_EQ(a[0].Datos1, "k");
}

TEST(ArbolNodos, UnFlujoDanadoNoTocaElArbol)
{
    const std::string bueno = ConCuenta(1, BytesOpcionSi());
    std::string hijosNegativos = bueno;
    // Within the record, 5 int32 (20 bytes), the 6 flag bytes and 3 more int32 (12 bytes) put this
    // last int32 at offset 38.
    hijosNegativos[4 + 38] = '\xFF';   // child count -1 ... (low byte of an int32 0 -> 255)
    hijosNegativos[4 + 39] = '\xFF';
    hijosNegativos[4 + 40] = '\xFF';
    hijosNegativos[4 + 41] = '\xFF';
    const std::string casos[] = {
        bueno.substr(0, bueno.size() - 1),   // short
        bueno + "x",                         // bytes left over
        ConCuenta(-1, ""),                   // negative count
        ConCuenta(1000000, BytesOpcionSi()), // more nodes than bytes
        hijosNegativos,
        ConCuenta(1, std::string("\x05\x00\x00\x00", 4) + BytesOpcionSi().substr(4)),   // size below 39
    };
    for (const std::string &c : casos) {
        // Filled with a known node beforehand, so a reader that cleared or half-filled the tree
        // before failing is caught.
        TArbolNodos a = {OpcionSi()};
        EXPECT_FALSE(LeerNodosArbol(c, a));
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Texto, "Si");
    }
}

class ArbolCondiciones : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        arbol = ArbolCondicionesReferencia();
        // Contiguity "Si" reads as 2 and 0 in this mode but gives ContigFin 1 under MoverMarcadas,
        // so the tests fix the mode.
        ModoGen = ModoGeneracion::PonerTodas;
    }
    // The tests change generation parameters; the next suite may not reset them itself.
    void TearDown() override { ReiniciarMotor(); }
    // The key must name a criterion of arbol; the result of BuscarCriterio is dereferenced
    // unchecked.
    TNodoArbol &C(const char *clave) { return *BuscarCriterio(arbol, clave); }
    TArbolNodos arbol;
};

TEST_F(ArbolCondiciones, ElArbolMuestraLosNivelesDeLosParametros)
{
    struct Caso {
        int alterIni, alterFin, opcionAlter, imagenAlter;
        int contigIni, contigFin, opcionContig;
    };
    // Each row sets the Alternancia and Contigüidad levels, then gives the option expected to be
    // marked (-1 for none) and the icon Alternancia must show.
    const Caso casos[] = {
        {2, 0, 1, 1, 2, 1, 1},   // a Mover run's contiguity "Si" shows "Si"
        {3, 3, 3, 7, 2, 2, 2},
        {3, 0, 0, 0, 0, 0, 0},   // levels no option gives: option 0 of Alternancia
        {2, 2, 2, 2, 1, 1, -1},  // ... and nothing under Contigüidad
    };
    for (const Caso &c : casos) {
        // Rebuilt each case, so a case starts from the unmarked reference tree and not from the
        // marks the previous case left.
        arbol = ArbolCondicionesReferencia();
        AlterIni = c.alterIni, AlterFin = c.alterFin, ContigIni = c.contigIni, ContigFin = c.contigFin;
        RellenarArbolCondiciones(arbol);
        EXPECT_EQ(OpcionMarcada(C("alternancia")), c.opcionAlter);
        EXPECT_EQ(C("Alternancia").ImageIndex, c.imagenAlter);
        EXPECT_EQ(C("Alternancia").SelectedIndex, c.imagenAlter);
        EXPECT_EQ(OpcionMarcada(C("Contig\xFCidad")), c.opcionContig);
    }
}

TEST_F(ArbolCondiciones, LeerDevuelveLoQueRellenarMuestra)
{
    PonderIni = 1, PonderFin = 1, AlterIni = 2, AlterFin = 2, PreferIni = 1, PreferFin = 0;
    PonderAlta = 'F', MinSesProf = 1, ProhibActivas = 0;
    RellenarArbolCondiciones(arbol);
    // Every parameter is overwritten with a different value, so the checks below pass only if
    // LeerCriteriosArbol restores each one from the tree.
    PonderIni = PonderFin = AlterIni = AlterFin = PreferIni = 0;
    PonderAlta = '?', MinSesProf = 0, ProhibActivas = 1;
    LeerCriteriosArbol(arbol);
    EXPECT_EQ(PonderIni, 1);
    EXPECT_EQ(PonderFin, 1);
    EXPECT_EQ(AlterIni, 2);
    EXPECT_EQ(AlterFin, 2);
    EXPECT_EQ(PreferIni, 1);
    EXPECT_EQ(PreferFin, 0);
    EXPECT_EQ(PonderAlta, 'F');
    EXPECT_EQ(MinSesProf, 1);
    EXPECT_EQ(ProhibActivas, 0);
}

TEST_F(ArbolCondiciones, LaContiguidadSiDependeDelModo)
{
    MarcarOpcion(C("Contig\xFCidad"), 1);
    LeerCriteriosArbol(arbol);
    EXPECT_EQ(ContigIni, 2);
    EXPECT_EQ(ContigFin, 0);
    ModoGen = ModoGeneracion::MoverMarcadas;
    LeerCriteriosArbol(arbol);
    EXPECT_EQ(ContigFin, 1);
}

TEST_F(ArbolCondiciones, SinMediasHorasLaMitadDeHoraEsNo)
{
    // Option 1 is marked, yet the result depends on UsarMediasHoras: with it off the read yields 0
    // and marks option 0 back in the tree.
    MarcarOpcion(C("Sesiones en mitad de una hora"), 1);
    UsarMediasHoras = 1;
    LeerCriteriosArbol(arbol);
    EXPECT_EQ(SesionesMitadHora, 1);
    UsarMediasHoras = 0;
    LeerCriteriosArbol(arbol);
    EXPECT_EQ(SesionesMitadHora, 0);
    EXPECT_EQ(OpcionMarcada(C("Sesiones en mitad de una hora")), 0);
}

TEST_F(ArbolCondiciones, UnCriterioQueFaltaONoTieneOpcionDejaSusParametros)
{
    // The first reference criterion is Ponderación, as the final lookup confirms.
    arbol.erase(arbol.begin());   // no "Ponderación"
    PonderIni = 1, PonderFin = 1, AlterIni = 3, AlterFin = 3;
    // With nothing marked and Ponderación gone, the read must leave PonderIni and AlterIni as set.
    LeerCriteriosArbol(arbol);    // nothing checked anywhere
    EXPECT_EQ(PonderIni, 1);
    EXPECT_EQ(AlterIni, 3);
    RellenarArbolCondiciones(arbol);   // passes over the missing one
    EXPECT_EQ(BuscarCriterio(arbol, "Ponderaci\xF3n"), nullptr);
}

TEST_F(ArbolCondiciones, MarcarUnaOpcionDesmarcaLasDemas)
{
    TNodoArbol &a = C("Asig. con ponderaci\xF3n alta");
    MarcarOpcion(a, 1);
    // Options act as radio buttons: marking 3 clears 1, and an index past the last option returns
    // false.
    MarcarOpcion(a, 3);
    EXPECT_EQ(OpcionMarcada(a), 3);
    EXPECT_FALSE(a.Hijos[1].Marcado);
    EXPECT_EQ(a.ImageIndex, 6);
    EXPECT_FALSE(MarcarOpcion(a, 4));
}
