#include "comun/anillos.h"
#include "motor/anillos.h"
#include "motor/invariantes.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace escuela;

namespace {

TCeldaConex Celda(int linea, unsigned char longitud)
{
    return {linea, longitud, -1, -1, 0, NINGUNO, NINGUNO, -1, -1};
}

std::string CodigosMedida(std::initializer_list<const char *> entradas)
{
    std::string c(41, '\0');
    int k = 0;
    for (const char *e : entradas) std::memcpy(&c[4 * k++], e, 4);
    return c;
}

// An occupancy with the given cells taken (by session 0).
std::vector<int> Ocupacion(std::initializer_list<int> tomadas)
{
    std::vector<int> o(NumCeldasSemana, -1);
    for (int c : tomadas) o[c] = 0;
    return o;
}

// Day parts with cuts after the given hours, as the general parameters keep them.
void PonerCortes(std::initializer_list<int> horas)
{
    for (int &c : Cortes) c = 0;
    for (int &l : LimitesTramo) l = -1;
    LimitesTramo[0] = 0;
    int k = 0;
    for (int h : horas) {
        Cortes[k] = h;
        LimitesTramo[++k] = h * 2;
    }
    NumTramos = k + 1;
    if (k > 0) LimitesTramo[k + 1] = NumHoras * 2;
}

class Medidas : public PruebaAnillos {
protected:
    void SetUp() override
    {
        PruebaAnillos::SetUp();
        GenAvanzada = 0;
        CrearEscuela();
    }

    // The connection of EF 1A and ING 1B as its grid: column 0, two rows, two cells each.
    void RejillaConexion()
    {
        std::strcpy(LineasAsig[5].SESICON, "2");
        std::strcpy(LineasAsig[6].SESICON, "2");
        TBloqueConex &b = BloquesConex[ConexionEF];
        b.NumFilas = 2;
        b.NumColumnas = NumDias * NumHoras * 2;
        b.Celdas = new TCeldaConex[(b.NumFilas + 1) * b.NumColumnas + 1];
        for (int i = 0; i < (b.NumFilas + 1) * b.NumColumnas + 1; ++i) b.Celdas[i] = Celda(NINGUNO, 255);
        b.Celdas[0] = Celda(5, 4);
        b.Celdas[b.NumColumnas] = Celda(6, 4);
    }
};

} // namespace

TEST_F(Medidas, HorasDeClase)
{
    RejillaConexion();
    struct {
        unsigned char tipo;
        int id, esperado;
    } casos[] = {
        {1, G1A, 8 + 6 + 4 + 4}, {1, G1B, 8 + 6 + 4},
        {2, ANA, 16},            {2, EVA, 4 + 4},      // EVA: EF, and one group of '*' ING
        {2, LUIS, 6 + 6 + 4 + 4},
        {3, AU2, 8 + 4 + 4},     {3, GIM, 4},          {4, G1A, 0},
    };
    for (const auto &c : casos) EXPECT_EQ(HorasClase(c.tipo, c.id), c.esperado) << int(c.tipo) << " " << c.id;
    EXPECT_EQ(HorasAsigNivelCurso("ING", "ESO", "1"), 4.0);
    EXPECT_EQ(HorasAsigNivelCurso("ING", "ESO", "2"), 0.0);

    // A second line of 1A in the connection: the connection still counts once, column by column.
    int otra = NuevaLinea("MAT", "1A", "ANA", "AU1", "1", "1", ConexionEF);
    std::strcpy(LineasAsig[otra].SESICON, "1");
    BloquesConex[ConexionEF].Celdas[1] = Celda(otra, 2);
    EXPECT_EQ(HorasClaseGrupo(G1A), 8 + 6 + 4 + 4 + 2);
    // Sessions of a connected line outside its connection count as plain hours.
    std::strcpy(LineasAsig[otra].SESI, "11");
    std::strcpy(LineasAsig[otra].NHORAS, "2");
    EXPECT_EQ(HorasClaseGrupo(G1A), 8 + 6 + 4 + 4 + 2 + 2);
    NuevaLinea("LEN", "1B", "LUIS", "AU1", "1\xBD", "1\xBD");
    EXPECT_EQ(HorasClaseGrupo(G1B), 8 + 6 + 4 + 3);
}

TEST_F(Medidas, PonderacionDeUnGrupo)
{
    NomAsigs[MAT].POND = 2;
    NomAsigs[LEN].POND = 1;
    NomAsigs[EF].POND = 3;
    NuevaLinea("MAT", "1A", "EVA", "GIM", "2", "2", ConexionEF);   // the connection counts once
    // 1A: MAT 2 x 8 + LEN 1 x 6 + ING 0 + EF 3 x 4 = 34
    EXPECT_EQ(PonderacionGrupo(G1A, 10), 4);
    EXPECT_EQ(PonderacionGrupo(G1A, 34), 2);
    EXPECT_EQ(PonderacionGrupo(G1A, 0), 1);
    EXPECT_EQ(PonderacionGrupo(G1A, -3), 1);
}

TEST_F(Medidas, HuecosProhibidasEIndeseadas)
{
    int *o = Profes[ANA].Ocupacion;
    for (int c : {0, 1, 4, 5, 12, 23}) o[c] = 0;   // Monday 0-1 and 4-5; Tuesday first and last
    Profes[ANA].Cuadro[4] = 'p';
    Profes[ANA].Cuadro[5] = 'x';
    Profes[ANA].Cuadro[1] = 'x';
    std::memcpy(Profes[ANA].Condiciones, "Az01A.12", 8);   // day entries overwrite the marks
    struct {
        std::initializer_list<int> cortes;
        int huecos;
    } casos[] = {{{}, 2 + 10}, {{2}, 0}, {{4}, 2}, {{2, 3}, 0}};
    for (const auto &c : casos) {
        PonerCortes(c.cortes);
        int huecos = -1, prohibidas = -1, indeseadas = -1;
        ContarHuecos(Profes, ANA, huecos, prohibidas, indeseadas);
        EXPECT_EQ(huecos, c.huecos) << c.cortes.size();
        EXPECT_EQ(prohibidas, 2);   // cells 0 ('z') and 5 ('x'); cell 1 was made '.'
        EXPECT_EQ(indeseadas, 3);   // and cell 4 ('p')
    }
}

TEST_F(Medidas, Alternancia)
{
    if (!AuxLineasAsig) AuxLineasAsig = new TAuxLineaAsig[MaxLineasAsig + 5]();
    int lun = NuevaSesion(0), mar = NuevaSesion(0), jue = NuevaSesion(0), s = NuevaSesion(0);
    int len = NuevaSesion(2);   // another subject of 1A
    const int miercoles = 24;
    auto medir = [&](signed char nivel) { return int(MedirAlternancia(Sesiones[s], miercoles, nivel)); };
    AuxLineasAsig[0].SesionesSemana = 2;

    ASSERT_EQ(ColocarAnillo(len, 12), 1);   // Tuesday, but not the subject
    EXPECT_EQ(medir(1), 1);
    EXPECT_EQ(medir(2), 3);
    EXPECT_EQ(medir(0), 3);
    GenAvanzada = 1;
    EXPECT_EQ(medir(1), 2);
    GenAvanzada = 0;

    ASSERT_EQ(ColocarAnillo(mar, 14), 1);   // P1
    EXPECT_EQ(medir(1), 1);
    EXPECT_EQ(medir(2), 0);
    GenAvanzada = 1;
    EXPECT_EQ(medir(1), 1);
    GenAvanzada = 0;

    ASSERT_EQ(ColocarAnillo(jue, 36), 1);   // P1 and N1
    EXPECT_EQ(medir(1), 0);
    GenAvanzada = 1;
    EXPECT_EQ(medir(2), 0);
    GenAvanzada = 0;
    QuitarAnillo(mar);
    ASSERT_EQ(ColocarAnillo(lun, 0), 1);    // P2 and N1 only
    EXPECT_EQ(medir(1), 1);
    EXPECT_TRUE(ComprobarOcupacion().empty());

    // Where alternation does not apply.
    struct {
        int dias, semana;
        char tipo;
    } noAplica[] = {{5, 1, 'T'}, {2, 2, 'T'}, {3, 3, 'T'}, {5, 4, 'T'}, {5, 2, 'G'}};
    for (const auto &c : noAplica) {
        NumDias = c.dias;
        AuxLineasAsig[0].SesionesSemana = c.semana;
        Sesiones[s].TIPO = c.tipo;
        EXPECT_EQ(MedirAlternancia(Sesiones[s], 0, 1), 3) << c.dias << " " << c.semana << c.tipo;
    }
}

TEST_F(Medidas, AlternanciaConDosSesionesMenosQueDias)
{
    if (!AuxLineasAsig) AuxLineasAsig = new TAuxLineaAsig[MaxLineasAsig + 5]();
    AuxLineasAsig[0].SesionesSemana = 3;   // NumDias - 2
    int primera = NuevaSesion(0), s = NuevaSesion(0);
    // Nothing placed yet: only Monday is good for the first session, at level 2.
    EXPECT_EQ(MedirAlternancia(Sesiones[s], 12, 2), 0);
    EXPECT_EQ(MedirAlternancia(Sesiones[s], 0, 2), 3);
    EXPECT_EQ(MedirAlternancia(Sesiones[s], 12, 1), 1);   // level 1 does not look
    GenAvanzada = 1;
    ASSERT_EQ(ColocarAnillo(primera, 0), 1);
    EXPECT_EQ(MedirAlternancia(Sesiones[s], 12, 1), 0);   // one placed, advanced: a later day is bad
    EXPECT_EQ(MedirAlternancia(Sesiones[s], 0, 1), 2);
}

TEST_F(Medidas, CondicionesEspecialesDeUnRecurso)
{
    PonerCortes({3});   // two parts a day: half-hours 0-5 and 6-11
    auto bloque = CodigosMedida({"@B2@"});
    auto o = Ocupacion({1});
    EXPECT_EQ(ComprobarCondEspeciales(o.data(), bloque.data(), 2, 'z'), 1);
    EXPECT_EQ(ComprobarCondEspeciales(o.data(), bloque.data(), 8, 'z'), 2);
    EXPECT_EQ(ComprobarCondEspeciales(o.data(), CodigosMedida({"BB2@"}).data(), 8, 'z'), 0);   // Tuesday only
    EXPECT_EQ(ComprobarCondEspeciales(o.data(), CodigosMedida({"@B9@"}).data(), 8, 'z'), 1);   // lowered to 1
    EXPECT_EQ(ComprobarCondEspeciales(o.data(), CodigosMedida({"@B9@"}).data(), 14, 'z'), 0);

    auto dias = CodigosMedida({"2p04"});
    auto o2 = Ocupacion({1, 13, 25, 37});   // only Friday keeps half-hours 0-3 free
    EXPECT_EQ(ComprobarCondEspeciales(o2.data(), dias.data(), 52, 'p'), 1);
    EXPECT_EQ(ComprobarCondEspeciales(o2.data(), dias.data(), 48, 'p'), 2);
    EXPECT_EQ(ComprobarCondEspeciales(o2.data(), dias.data(), 48, 'z'), 0);   // 'p' below 'z'
    EXPECT_EQ(ComprobarCondEspeciales(o2.data(), CodigosMedida({"2z04"}).data(), 48, 'z'), 2);

    auto intervalo = CodigosMedida({"AI02", "Bi02"});   // Monday or Tuesday keeps half-hours 0-1 free
    auto o3 = Ocupacion({12});
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), intervalo.data(), 0, 'z'), 2);
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), intervalo.data(), 4, 'z'), 0);
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), intervalo.data(), 24, 'z'), 0);   // Wednesday
    auto diario = CodigosMedida({"@I02", "@i46"});
    auto o4 = Ocupacion({4});
    EXPECT_EQ(ComprobarCondEspeciales(o4.data(), diario.data(), 0, 'z'), 2);
    EXPECT_EQ(ComprobarCondEspeciales(o4.data(), diario.data(), 12, 'z'), 0);

    // The first broken entry gives the result.
    auto varias = CodigosMedida({"@x02", "AI02", "Bi02", "@B2@"});
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), varias.data(), 0, 'z'), 2);
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), varias.data(), 8, 'z'), 1);
    EXPECT_EQ(ComprobarCondEspeciales(o3.data(), "", 0, 'z'), 0);
}

// Codes without number-of-days entries, interval pairs or blocks break no special condition: the
// member check skips them on that answer, so it must not miss any kind nor count marks.
TEST_F(Medidas, HayCondicionesEspecialesSoloConDiasIntervalosOBloques)
{
    struct Caso {
        std::string codigos;
        bool hay;
    } casos[] = {
        {"", false},
        {CodigosMedida({"@x02", "Ap46"}), false},            // marks only
        {CodigosMedida({"AI02"}), false},                    // an interval start without its end
        {CodigosMedida({"@x02", "2p04"}), true},             // number of days, second entry
        {CodigosMedida({"Ap46", "AI02", "Bi02"}), true},     // interval pair
        {CodigosMedida({"@x02", "Ap46", "Bx13", "@B2@"}), true},
        {CodigosMedida({"@x02", "Ap46", "Bx13", "Cx13", "Dx13", "Ex13", "Ap02", "Bp02", "Cp02", "@B2@"}), true},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(HayCondEspeciales(c.codigos.c_str()), c.hay) << c.codigos;
        // When there are none, no occupancy or cell breaks one.
        if (!c.hay) {
            for (int celda : {0, 8, 30})
                EXPECT_EQ(ComprobarCondEspeciales(Ocupacion({1, 2, 9}).data(), c.codigos.c_str(), celda, 'p'), 0);
        }
    }
}

TEST_F(Medidas, UnDiaSinCortesEsUnaSolaParteEntera)
{
    auto libre = Ocupacion({});
    EXPECT_EQ(ComprobarCondEspeciales(libre.data(), CodigosMedida({"@B1@"}).data(), 30, 'z'), 1);
    EXPECT_EQ(ComprobarCondEspeciales(libre.data(), CodigosMedida({"@B3@"}).data(), 30, 'z'), 0);
    auto o = Ocupacion({3});
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"@B1@"}).data()), 1);
    EXPECT_EQ(ContarCondEspeciales(libre.data(), CodigosMedida({"@B1@"}).data()), 0);
}

TEST_F(Medidas, CuentaDeCondicionesEspeciales)
{
    auto o = Ocupacion({1, 13, 25, 37, 49});
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"@x02", "Ap12"}).data()), 0);
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"2p04"}).data()), 2);
    EXPECT_EQ(ContarCondEspeciales(Ocupacion({}).data(), CodigosMedida({"2p04"}).data()), 0);   // 2 - 5
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"@I02", "@i46"}).data()), 5);
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"AI02", "Bi46"}).data()), 1);
    PonerCortes({3});
    // Monday has a taken part: 2 - 1; the other six slots 2 - 2.
    EXPECT_EQ(ContarCondEspeciales(Ocupacion({0}).data(), CodigosMedida({"AB2@"}).data()), 1);
    EXPECT_EQ(ContarCondEspeciales(o.data(), CodigosMedida({"@B2@", "2p04"}).data()), 5 + 2);
}

TEST_F(Medidas, CondicionesEspecialesDeUnaLinea)
{
    int mat = NuevaSesion(0), otra = NuevaSesion(2), s = NuevaSesion(0);   // 1A: MAT, LEN, MAT
    auto intervalo = CodigosMedida({"AI02", "Bi02"});
    ASSERT_EQ(ColocarAnillo(otra, 12), 1);   // Tuesday, another line: does not count
    EXPECT_EQ(ComprobarCondEspecialesSesion(Sesiones[s], intervalo.data(), 0, 'z'), 0);
    QuitarAnillo(otra);
    ASSERT_EQ(ColocarAnillo(mat, 12), 1);
    EXPECT_EQ(ComprobarCondEspecialesSesion(Sesiones[s], intervalo.data(), 0, 'z'), 2);
    EXPECT_EQ(ComprobarCondEspecialesSesion(Sesiones[s], "", 0, 'z'), 0);
    TSesion nadie = Sesiones[s];
    nadie.Grupo = nadie.Profe = nadie.Aula = NINGUNO;
    EXPECT_EQ(ComprobarCondEspecialesSesion(nadie, intervalo.data(), 0, 'z'), 0);
    EXPECT_TRUE(ComprobarOcupacion().empty());
}
