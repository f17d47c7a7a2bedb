#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class Mascaras : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        GenAvanzada = 0;
    }
};

// A 280-cell mark string of `relleno`.
std::string Marcas(char relleno = '.') { return std::string(NumCeldasSemana, relleno); }

// Ten condition entries from their 4-character codes, the rest zero.
std::string Codigos(std::initializer_list<const char *> entradas)
{
    std::string c(41, '\0');
    int k = 0;
    for (const char *e : entradas) std::memcpy(&c[4 * k++], e, 4);
    return c;
}

} // namespace

TEST_F(Mascaras, FundirMarcasSigueElOrdenDeLasMarcas)
{
    struct {
        char mascara, marca;
        int modo;
        char esperado;
    } casos[] = {
        // mode 0: '.', 'p', 'x', 'z' win where higher; the further marks are ignored
        {'o', 'p', 0, 'p'}, {'a', 'p', 0, 'p'}, {'d', 'p', 0, 'p'}, {'.', 'p', 0, 'p'},
        {'x', '.', 0, 'x'}, {'p', 'x', 0, 'x'}, {'z', 'x', 0, 'z'}, {'x', 'z', 0, 'z'},
        {'.', 'o', 0, '.'}, {'.', 'a', 0, '.'}, {'p', 'd', 0, 'p'},
        // mode 1: only 'a', 'd', 'o' act
        {'x', 'o', 1, 'x'}, {'p', 'a', 1, 'p'}, {'.', 'a', 1, 'a'}, {'d', 'a', 1, 'a'},
        {'a', 'd', 1, 'd'}, {'.', 'd', 1, '.'}, {'p', 'o', 1, 'o'}, {'a', 'o', 1, 'o'},
        {'z', 'o', 1, 'z'}, {'.', 'x', 1, '.'},
        // any other mode: nothing
        {'.', 'z', 2, '.'},
    };
    for (const auto &c : casos) {
        std::string mascara = Marcas(c.mascara), marcas = Marcas(c.marca);
        FundirMarcas(mascara.data(), marcas.data(), c.modo);
        EXPECT_EQ(mascara[0], c.esperado) << c.marca << " onto " << c.mascara << " mode " << c.modo;
        EXPECT_EQ(mascara[59], c.esperado);
        EXPECT_EQ(mascara[60], c.mascara) << "cells beyond the week in use are left alone";
    }
}

TEST_F(Mascaras, CondicionesAMarcasEscribeLasEntradasDeDia)
{
    std::string marcas = Marcas();
    NumDias = 3;
    auto c = Codigos({"@x02", "Bo46", "Fz02", "2p04", "@B2@", "AI02", "Bi02", "Ap12"});
    CondicionesAMarcas(marcas.data(), c.data(), 0);
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(marcas[d * 12 + 0], 'x');
        EXPECT_EQ(marcas[d * 12 + 1], d == 0 ? 'p' : 'x');   // a later entry overwrites
        EXPECT_EQ(marcas[d * 12 + 2], '.');
    }
    EXPECT_EQ(marcas[36], '.');        // day 4 is beyond NumDias
    EXPECT_EQ(marcas[12 + 4], '.');    // 'o' is not written in mode 0
    CondicionesAMarcas(marcas.data(), c.data(), 1);
    EXPECT_EQ(marcas[12 + 4], 'o');
    EXPECT_EQ(marcas[12 + 5], 'o');
    EXPECT_EQ(marcas[12 + 6], '.');
    EXPECT_EQ(marcas.substr(36), Marcas().substr(36));   // no digit, block or interval entry wrote
}

TEST_F(Mascaras, MascaraDeUnaLineaYDeSuConexion)
{
    using namespace escuela;
    int g = NuevoGrupo("1A", "ESO", "1", "A"), p = NuevoProfe("ANA", "Ana");
    int a = NuevaAula("AU1", "Aula 1"), p2 = NuevoProfe("LUIS", "Luis");
    int l = NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1");
    int otra = NuevaLinea("ART", "1A", "LUIS", "AU1", "1", "1");
    Profes[p].Cuadro[0] = 'x';
    Grupos[g].Cuadro[1] = 'p';
    std::memcpy(Aulas[a].Condiciones, "Ao24", 4);
    std::memcpy(LineasAsig[l].Condiciones, "Bz02", 4);
    Profes[p2].Cuadro[3] = 'z';

    std::string m = Marcas();
    MascaraLineaAsig(LineasAsig[l], m.data(), 0);
    EXPECT_EQ(m.substr(0, 4), "xp..");
    EXPECT_EQ(m.substr(12, 2), "zz");
    MascaraLineaAsig(LineasAsig[l], m.data(), 1);
    EXPECT_EQ(m.substr(0, 4), "xpoo");

    LineasAsig[l].NCON = LineasAsig[otra].NCON = 7;   // connected: the union of both lines
    m = Marcas();
    MascaraLineaAsig(LineasAsig[otra], m.data(), 0);
    EXPECT_EQ(m.substr(0, 4), "xp.z");
    EXPECT_EQ(m.substr(12, 2), "zz");
}

TEST_F(Mascaras, ContarCeldasPermitidas)
{
    std::string todo = Marcas();
    auto dosDias = Codigos({"2.04"});
    EXPECT_EQ(ContarCeldasPermitidas(todo.data(), nullptr), 60);
    EXPECT_EQ(ContarCeldasPermitidas(todo.data(), dosDias.data()), 52);

    std::string marcas = Marcas();
    for (int c : {0, 1, 2, 3, 12}) marcas[c] = 'z';   // five prohibited cells, all in the range
    marcas[5] = 'o';
    marcas[6] = 'a';
    marcas[7] = 'd';
    marcas[8] = 'p';
    EXPECT_EQ(ContarCeldasPermitidas(marcas.data(), nullptr), 55);
    EXPECT_EQ(ContarCeldasPermitidas(marcas.data(), dosDias.data()), 55 - 8 + 5);
    for (int d = 0; d < 5; ++d)
        for (int h = 0; h < 4; ++h) marcas[d * 12 + h] = 'x';   // more than the reserve
    EXPECT_EQ(ContarCeldasPermitidas(marcas.data(), dosDias.data()), 40 - 8 + 8);
    // The day entry (its end held at the day's end) leaves cell 0 of each day; nine days count as
    // five; of the ten reserved cells, the five prohibited half-hours 1 are given back.
    auto nueveDias = Codigos({"9.02", "@x1C"});
    EXPECT_EQ(ContarCeldasPermitidas(todo.data(), nueveDias.data()), 5 - 10 + 5);
}

TEST_F(Mascaras, SumarMarcasPorCeldaCuentaFuentesQueEncajan)
{
    ProgresoGrabado progreso;
    using namespace escuela;
    NuevoGrupo("1A", "ESO", "1", "A");
    int p = NuevoProfe("LAB1", "Lab 1"), p2 = NuevoProfe("LAB2", "Lab 2"), p3 = NuevoProfe("ANA", "Ana");
    NuevaAula("AU1", "Aula 1");
    Profes[p].Cuadro[0] = 'x';
    Profes[p2].Cuadro[0] = 'p';
    Profes[p2].Cuadro[1] = 'z';
    Profes[p3].Cuadro[0] = 'z';
    std::vector<TCuentaCelda> cuentas(NumDias * NumHoras, TCuentaCelda{9, 9, 9, 9});
    SumarMarcasPorCelda("*", "*", "LAB*", "*", 2, cuentas.data());
    EXPECT_EQ(cuentas[0].PermitidasPrimera, 1);
    EXPECT_EQ(cuentas[0].ProhibidasPrimera, 1);
    EXPECT_EQ(cuentas[0].PermitidasSegunda, 1);
    EXPECT_EQ(cuentas[0].ProhibidasSegunda, 1);
    EXPECT_EQ(cuentas[29].PermitidasSegunda, 2);
    ASSERT_EQ(progreso.textos.size(), 2u);
    EXPECT_EQ(progreso.textos[0], " - Trabajando . . .");
    EXPECT_EQ(progreso.textos[1], " ");
    EXPECT_EQ(progreso.cursor, (std::vector<bool>{true, false}));
    EXPECT_FALSE(progreso.medidor.empty());   // the meter moves...
    EXPECT_EQ(progreso.bombeos, 0);           // ...without pumping events

    // Lines: a connection is summed once, as the union of its lines' marks.
    int l1 = NuevaLinea("MAT", "1A", "LAB1", "AU1", "1", "1");
    int l2 = NuevaLinea("ART", "1A", "LAB2", "AU1", "1", "1");
    NuevaLinea("FIS", "1A", "ANA", "AU1", "1", "1");
    LineasAsig[l1].NCON = LineasAsig[l2].NCON = 4;
    std::memcpy(LineasAsig[l1].Condiciones, "Cx02", 4);
    SumarMarcasPorCelda("*", "*", "LAB*", "*", 0, cuentas.data());
    EXPECT_EQ(cuentas[0].ProhibidasPrimera, 1);   // 'x' of LAB1 over 'p' of LAB2
    EXPECT_EQ(cuentas[0].PermitidasPrimera, 0);
    EXPECT_EQ(cuentas[0].ProhibidasSegunda, 1);
    EXPECT_EQ(cuentas[2 * 6].ProhibidasPrimera, 1);   // Wednesday, from the line's own codes
    EXPECT_EQ(cuentas[1].PermitidasPrimera, 1);
    SumarMarcasPorCelda("*", "*", "*", "*", 0, cuentas.data());
    EXPECT_EQ(cuentas[0].ProhibidasPrimera, 2);   // ANA's line as well
}
