#include "principal/tablastrabajo.h"

#include "comun/carpeta_temporal.h"
#include "plataforma/archivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

int ContarCampos(const EsquemaTabla &e, char tipo)
{
    int n = 0;
    for (const auto &c : e.campos) n += c.tipo == tipo;
    return n;
}

} // namespace

TEST(EsquemasTrabajo, VeintisieteTablasEnOrdenDeCreacionConLasCopiasTrasSuModelo)
{
    const auto &v = EsquemasTrabajo();
    ASSERT_EQ(v.size(), 27u);
    const char *esperados[] = {"Nomasg.dbf", "asig.dbf", "asigtemp.dbf", "prof.dbf",
                               "proftemp.dbf", "grup.DBF", "gruptemp.dbf", "aula.DBF",
                               "aulatemp.dbf", "conex.dbf", "errores.dbf", "AsigProf.DBF",
                               "soluc.DBF", "SinColoc.DBF", "Coloc.DBF", "Fijas.DBF",
                               "Marcadas.DBF", "Reasig.DBF", "noprohib.DBF", "noprefer.DBF",
                               "noalter.DBF", "infoprof.DBF", "profdisp.DBF", "textocel.dbf",
                               "Depart.dbf", "AsigDepart.DBF", "Inciden.dbf"};
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].archivo, esperados[i]) << i;

    // Each scratch copy has exactly its model's fields and indexes.
    for (size_t i : {2u, 4u, 6u, 8u}) {
        ASSERT_EQ(v[i].campos.size(), v[i - 1].campos.size());
        for (size_t k = 0; k < v[i].campos.size(); ++k)
            EXPECT_EQ(v[i].campos[k].nombre, v[i - 1].campos[k].nombre);
        EXPECT_EQ(v[i].indices.size(), v[i - 1].indices.size());
    }
}

TEST(EsquemasTrabajo, CamposEIndicesSonValidosParaDbase)
{
    for (const auto &e : EsquemasTrabajo()) {
        std::set<std::string> nombres;
        for (const auto &c : e.campos) {
            EXPECT_LE(c.nombre.size(), 10u) << e.archivo << " " << c.nombre;
            EXPECT_TRUE(nombres.insert(c.nombre).second) << e.archivo << " " << c.nombre;
            EXPECT_NE(std::string("CSIFL").find(c.tipo), std::string::npos);
            if (c.tipo == 'C') {
                EXPECT_GT(c.tamano, 0) << e.archivo << " " << c.nombre;
            }
        }
        // Every index key is a field of the table (the pieces of an expression index too).
        for (const auto &i : e.indices) {
            std::string resto = i.campos;
            size_t p;
            do {
                p = resto.find('+');
                std::string parte = resto.substr(0, p);
                ASSERT_NE(e.Campo(parte), nullptr) << e.archivo << " " << i.nombre;
                if (i.expresion) {
                    EXPECT_EQ(e.Campo(parte)->tipo, 'C');
                }
                resto = p == std::string::npos ? "" : resto.substr(p + 1);
            } while (p != std::string::npos);
        }
    }
}

TEST(EsquemasTrabajo, ProfdispTieneSusCientoCuarentaCamposYCuarentaYTresIndices)
{
    const EsquemaTabla *e = BuscarEsquema("PROFDISP");
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->campos.size(), 143u);
    EXPECT_EQ(e->campos[3].nombre, "L1");
    EXPECT_EQ(e->campos[22].nombre, "L20");
    EXPECT_EQ(e->campos[23].nombre, "M1");
    EXPECT_EQ(e->campos[142].nombre, "D20");
    EXPECT_EQ(ContarCampos(*e, 'C'), 142);
    ASSERT_EQ(e->indices.size(), 43u);
    EXPECT_FALSE(e->indices[2].descendente);
    EXPECT_EQ(e->indices[3].nombre, "L1");
    EXPECT_TRUE(e->indices[3].descendente);
    EXPECT_EQ(e->indices[42].nombre, "V8");
    for (const auto &i : e->indices) EXPECT_NE(i.nombre[0], 'S');
}

TEST(EsquemasTrabajo, IndiceDeExpresionDeGruposYDescendentesDeInfoprof)
{
    const EsquemaTabla *g = BuscarEsquema("grup.dbf");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->indices.size(), 3u);
    EXPECT_EQ(g->indices[2].nombre, "TNCG");
    EXPECT_TRUE(g->indices[2].expresion);
    EXPECT_EQ(g->indices[2].campos, "TURNO+NIVEL+CURSO+GRUPO");

    const EsquemaTabla *i = BuscarEsquema("InfoProf.dbf");
    ASSERT_NE(i, nullptr);
    ASSERT_EQ(i->indices.size(), 9u);
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(i->indices[k].descendente, k >= 3) << k;

    EXPECT_TRUE(BuscarEsquema("errores")->indices.empty());
    EXPECT_EQ(BuscarEsquema("AsigDepart.dbf")->campos.size(), 15u + 30u);
    EXPECT_EQ(BuscarEsquema("asigprof.dbf")->campos.size(), 6u + 20u);
    EXPECT_EQ(BuscarEsquema("confgen.DBF"), nullptr);
}

TEST(EsquemasTrabajo, LaCopiaDeImportacionLlevaTipoconYNoLosNumerosInternos)
{
    const EsquemaTabla &e = EsquemaImportAsig();
    EXPECT_NE(e.Campo("TIPOCON"), nullptr);
    EXPECT_EQ(e.Campo("ID"), nullptr);
    EXPECT_EQ(e.campos.size(), 15u);
    EXPECT_EQ(e.indices.size(), 7u);
}

TEST(CopiarArchivo, CopiaExactaYCeroCuandoNoPuede)
{
    CarpetaTemporal t;
    std::string datos("a\0b\r\n\x1A\xFF", 7);
    ASSERT_TRUE(archivos::EscribirTodo(t / "ORIGEN.BIN", datos));
    ASSERT_TRUE(archivos::EscribirTodo(t / "destino.bin", "contenido anterior, mas largo"));

    EXPECT_EQ(CopiarArchivo(t / "destino.bin", t / "origen.bin"), 1);
    std::string copia;
    ASSERT_TRUE(archivos::LeerTodo(t / "destino.bin", copia));
    EXPECT_EQ(copia, datos);

    EXPECT_EQ(CopiarArchivo(t / "otro.bin", t / "no-existe.bin"), 0);
    EXPECT_FALSE(archivos::Existe(t / "otro.bin"));
    EXPECT_EQ(CopiarArchivo(t / "no/hay/carpeta.bin", t / "origen.bin"), 0);

    ASSERT_TRUE(archivos::EscribirTodo(t / "vacio.bin", ""));
    EXPECT_EQ(CopiarArchivo(t / "vacio2.bin", t / "vacio.bin"), 1);
    EXPECT_EQ(std::filesystem::file_size(t / "vacio2.bin"), 0u);
}
