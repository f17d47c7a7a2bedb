/*
 * Checks the layouts of the working tables that EsquemasTrabajo, BuscarEsquema and
 * EsquemaImportAsig return, and the byte copy done by CopiarArchivo. The schema tests fix the
 * order of the tables and their count, and hold fields to dBase limits on names, types and widths.
 * They check that every index key names a field of its own table, and they pin each table's full
 * layout by comparing its EsquemaEnTexto text against a literal. The copy test works inside a
 * CarpetaTemporal and checks an exact copy over a longer file, failure returning 0 with nothing
 * created, and an empty source.
 */
#include "principal/tablastrabajo.h"

#include "comun/carpeta_temporal.h"
#include "comun/esquema_texto.h"
#include "plataforma/archivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Counts the fields of `e` whose type letter equals `tipo`.
int ContarCampos(const EsquemaTabla &e, char tipo)
{
    int n = 0;
    // The comparison gives a bool that adds as 0 or 1. For fields of types C, S, C and tipo 'C', n
    // ends at 2.
    for (const auto &c : e.campos) n += c.tipo == tipo;
    return n;
}

} // namespace

TEST(EsquemasTrabajo, VeintisieteTablasEnOrdenDeCreacionConLasCopiasTrasSuModelo)
{
    const auto &v = EsquemasTrabajo();
    // ASSERT rather than EXPECT because the loop below indexes the 27-entry esperados by v's
    // positions, and a longer v would read past its end.
    ASSERT_EQ(v.size(), 27u);
    const char *esperados[] = {"Nomasg.dbf", "asig.dbf", "asigtemp.dbf", "prof.dbf",
                               "proftemp.dbf", "grup.DBF", "gruptemp.dbf", "aula.DBF",
                               "aulatemp.dbf", "conex.dbf", "errores.dbf", "AsigProf.DBF",
                               "soluc.DBF", "SinColoc.DBF", "Coloc.DBF", "Fijas.DBF",
                               "Marcadas.DBF", "Reasig.DBF", "noprohib.DBF", "noprefer.DBF",
                               "noalter.DBF", "infoprof.DBF", "profdisp.DBF", "textocel.dbf",
                               "Depart.dbf", "AsigDepart.DBF", "Inciden.dbf"};
    // The streamed index names the position that differs.
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].archivo, esperados[i]) << i;

    // Each scratch copy has exactly its model's fields and indexes.
    for (size_t i : {2u, 4u, 6u, 8u}) {
        // Stops before the per-field loop so it never indexes past the model's list when the
        // counts differ.
        ASSERT_EQ(v[i].campos.size(), v[i - 1].campos.size());
        for (size_t k = 0; k < v[i].campos.size(); ++k)
            EXPECT_EQ(v[i].campos[k].nombre, v[i - 1].campos[k].nombre);
        // Only the number of indexes is compared here; their keys are covered by the layout test
        // below.
        EXPECT_EQ(v[i].indices.size(), v[i - 1].indices.size());
    }
}

TEST(EsquemasTrabajo, CamposEIndicesSonValidosParaDbase)
{
    for (const auto &e : EsquemasTrabajo()) {
        // One set per table, so a name may repeat across tables; insert(...).second is false on
        // the second use of a name within one table.
        std::set<std::string> nombres;
        for (const auto &c : e.campos) {
            // Names longer than 10 characters fail, the limit of a dBase field name.
            EXPECT_LE(c.nombre.size(), 10u) << e.archivo << " " << c.nombre;
            EXPECT_TRUE(nombres.insert(c.nombre).second) << e.archivo << " " << c.nombre;
            // The type letter must be one of C, S, I, F or L.
            EXPECT_NE(std::string("CSIFL").find(c.tipo), std::string::npos);
            if (c.tipo == 'C') {
                // Only character fields must carry a positive width; the other types' widths are
                // not checked.
                EXPECT_GT(c.tamano, 0) << e.archivo << " " << c.nombre;
            }
        }
        // Every index key is a field of the table (the pieces of an expression index too).
        for (const auto &i : e.indices) {
            // Splits the key on '+'. "TURNO+NIVEL+CURSO+GRUPO" gives four pieces; a plain key such
            // as "ABREV" finds no '+', so p is npos and the loop runs once.
            std::string resto = i.campos;
            size_t p;
            do {
                p = resto.find('+');
                // With p at npos, substr takes the whole remainder as the last piece.
                std::string parte = resto.substr(0, p);
                // ASSERT so that Campo(parte)->tipo below is never read through a null pointer.
                ASSERT_NE(e.Campo(parte), nullptr) << e.archivo << " " << i.nombre;
                // Every piece of an expression index must be a character field.
                if (i.expresion) {
                    EXPECT_EQ(e.Campo(parte)->tipo, 'C');
                }
                // Once no '+' remains, resto is emptied and the while test ends the loop.
                resto = p == std::string::npos ? "" : resto.substr(p + 1);
            } while (p != std::string::npos);
        }
    }
}

TEST(EsquemasTrabajo, ProfdispTieneSusCientoCuarentaCamposYCuarentaYTresIndices)
{
    // Lookups in these tests expect matching to ignore letter case and the extension: "PROFDISP",
    // "errores" and "InfoProf.dbf" all find their tables.
    const EsquemaTabla *e = BuscarEsquema("PROFDISP");
    ASSERT_NE(e, nullptr);
    // 143 fields: three leading ones, then seven blocks of twenty (L1..L20 at 3..22, M1 at 23, and
    // so on), the last being D20 at 3 + 7 * 20 - 1 = 142.
    ASSERT_EQ(e->campos.size(), 143u);
    EXPECT_EQ(e->campos[3].nombre, "L1");
    EXPECT_EQ(e->campos[22].nombre, "L20");
    EXPECT_EQ(e->campos[23].nombre, "M1");
    EXPECT_EQ(e->campos[142].nombre, "D20");
    // Only one of the 143 fields is of a type other than C.
    EXPECT_EQ(ContarCampos(*e, 'C'), 142);
    ASSERT_EQ(e->indices.size(), 43u);
    EXPECT_FALSE(e->indices[2].descendente);
    EXPECT_EQ(e->indices[3].nombre, "L1");
    // The first index named after an hour field is descending, while the one before it is not.
    EXPECT_TRUE(e->indices[3].descendente);
    EXPECT_EQ(e->indices[42].nombre, "V8");
    // No index name begins with 'S', although fields of that block exist.
    for (const auto &i : e->indices) EXPECT_NE(i.nombre[0], 'S');
}

TEST(EsquemasTrabajo, IndiceDeExpresionDeGruposYDescendentesDeInfoprof)
{
    const EsquemaTabla *g = BuscarEsquema("grup.dbf");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->indices.size(), 3u);
    // The third index of grup is an expression index; its campos keeps the joined field names, not
    // a single field.
    EXPECT_EQ(g->indices[2].nombre, "TNCG");
    EXPECT_TRUE(g->indices[2].expresion);
    EXPECT_EQ(g->indices[2].campos, "TURNO+NIVEL+CURSO+GRUPO");

    const EsquemaTabla *i = BuscarEsquema("InfoProf.dbf");
    ASSERT_NE(i, nullptr);
    ASSERT_EQ(i->indices.size(), 9u);
    // The first three indexes are ascending and the remaining six descending, so k >= 3 gives the
    // expected flag.
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(i->indices[k].descendente, k >= 3) << k;

    EXPECT_TRUE(BuscarEsquema("errores")->indices.empty());
    // AsigDepart has 15 leading fields (N through PROFINDET) followed by ten groups of PR, NGR and
    // GR, that is 3 * 10 = 30.
    EXPECT_EQ(BuscarEsquema("AsigDepart.dbf")->campos.size(), 15u + 30u);
    // AsigProf has six leading fields followed by ten PR and NGR pairs, 2 * 10 = 20.
    EXPECT_EQ(BuscarEsquema("asigprof.dbf")->campos.size(), 6u + 20u);
    // confgen is not a working table, so the lookup returns nullptr.
    EXPECT_EQ(BuscarEsquema("confgen.DBF"), nullptr);
}

TEST(EsquemasTrabajo, LaCopiaDeImportacionLlevaTipoconYNoLosNumerosInternos)
{
    // The import copy of asig takes TIPOCON and drops ID, leaving 15 fields and 7 indexes.
    const EsquemaTabla &e = EsquemaImportAsig();
    EXPECT_NE(e.Campo("TIPOCON"), nullptr);
    EXPECT_EQ(e.Campo("ID"), nullptr);
    EXPECT_EQ(e.campos.size(), 15u);
    EXPECT_EQ(e.indices.size(), 7u);
}

// Every working table's layout, field by field with its width, and its indexes: the files other
// programs read depend on it. The scratch copies follow their models (tested above) and profdisp's
// day and hour fields are tested on their own.
TEST(EsquemasTrabajo, CadaTablaConservaSusCamposAnchosEIndices)
{
    struct Caso {
        const char *archivo;
        const char *esquema;
    };
    // Shared by the eight report tables listed at the end of casos. In this text form each field
    // is NAME:TYPE followed by the width for C; after '|' come the index names, with
    // NAME=expression(e) for an expression index and (d) for a descending one.
    const char *informe =
        "POSICION:S NUM:S ASIG:C4 PROF:C4 PROFR:C4 GRUP:C4 GRUPR:C4 AULA:C4 AULAR:C4 SESION:C4 "
        "TIPO:C1 CON:C3 CONFLEX:C3 NIVELCON:C2 DIAHORA:C27 | POSICION NUM ASIG PROF PROFR GRUP "
        "GRUPR AULA AULAR SESION TIPO CON NIVELCON CONFLEX DIAHORA";
    const Caso casos[] = {
        {"Nomasg.dbf",
         "N:S N2:S ID:S ABREV:C4 ABREV8:C8 NOMBRE:C40 POND:S ACTIV:S COLORFUENT:C10 "
         "COLORFONDO:C10 ESTILOFOND:S | N N2 ABREV ABREV8 NOMBRE POND ACTIV"},
        {"asig.dbf",
         "N:S N2:S ID:S ASIG:C4 GRUP:C4 PROF:C4 AULA:C4 ACTIV:C4 NALUM:C4 NHORAS:C3 SESI:C28 "
         "TIPO:C1 NCON:C3 SESICON:C28 NCONFLEX:C3 NIVELCON:C2 EDIFICIO:C1 PREF:C80 PROFN:S "
         "GRUPN:S AULAN:S | N N2 ID ASIG GRUP PROF AULA ACTIV NCON NCONFLEX NIVELCON EDIFICIO "
         "PROFN GRUPN AULAN"},
        {"prof.dbf",
         "N:S ID:S NOMBRE:C40 ABREV:C4 MAXHDIA:S MINHDIA:S DEPART:C40 PREF:C80 CUAD1:C200 "
         "CUAD2:C200 | N NOMBRE ABREV DEPART"},
        {"grup.DBF",
         "N:S ID:S ABREV:C4 TURNO:C1 NIVEL:C5 CURSO:C3 GRUPO:C1 MAXALUM:S DESCRIP:C40 PREF:C80 "
         "CUAD1:C200 CUAD2:C200 | N ABREV TNCG=TURNO+NIVEL+CURSO+GRUPO(e)"},
        {"aula.DBF",
         "N:S ID:S ABREV:C4 NOMBRE:C40 MAXALUM:S EDIFICIO:C1 PREF:C80 CUAD1:C200 CUAD2:C200 | N "
         "ABREV NOMBRE EDIFICIO"},
        {"conex.dbf",
         "ABREV:C4 COLORFUENT:C10 COLORFONDO:C10 ESTILOFOND:S | ABREV"},
        {"errores.dbf",
         "TEXTO:C100 TABLA:C20 LINEA:S ITEM:S |"},
        {"AsigProf.DBF",
         "N:S N2:S ID:S ASIG:C4 NIVEL:C5 CURSO:C3 PR1:C4 NGR1:C2 PR2:C4 NGR2:C2 PR3:C4 NGR3:C2 "
         "PR4:C4 NGR4:C2 PR5:C4 NGR5:C2 PR6:C4 NGR6:C2 PR7:C4 NGR7:C2 PR8:C4 NGR8:C2 PR9:C4 "
         "NGR9:C2 PR10:C4 NGR10:C2 | N N2 ASIG NIVEL CURSO"},
        {"soluc.DBF",
         "ASIG:C4 PROF:C4 CODGRUPO:C4 TURNO:C1 NIVEL:C5 CURSO:C3 GRUPO:C1 AULA:C4 TAREA:C4 DIA:S "
         "HORA:F SESIONES:F | ASIG PROF"},
        {"infoprof.DBF",
         "NUM:S PROF:C4 NOMPROF:C40 PUESTAS:F SINPONER:F HUECOS:F PERMANEN:F HDISPEXT:F "
         "MAXMIN:C10 | NUM PROF NOMPROF PUESTAS(d) SINPONER(d) HUECOS(d) PERMANEN(d) HDISPEXT(d) "
         "MAXMIN(d)"},
        {"textocel.dbf",
         "TEXTO:C25 | TEXTO"},
        {"Depart.dbf",
         "DEP:C40 NPROFES:S THORAS:F CLAVE:C20 | DEP"},
        {"AsigDepart.DBF",
         "N:S N2:S ID:S DEPART:C40 MARCA:L ASIG:C4 NIVEL:C5 CURSO:C3 NHORAS:C3 SESI:C28 TIPO:C1 "
         "NGRUPOS:S THORAS:F GRUPOS:C40 PROFINDET:L PR1:C4 NGR1:C2 GR1:C20 PR2:C4 NGR2:C2 GR2:C20 "
         "PR3:C4 NGR3:C2 GR3:C20 PR4:C4 NGR4:C2 GR4:C20 PR5:C4 NGR5:C2 GR5:C20 PR6:C4 NGR6:C2 "
         "GR6:C20 PR7:C4 NGR7:C2 GR7:C20 PR8:C4 NGR8:C2 GR8:C20 PR9:C4 NGR9:C2 GR9:C20 PR10:C4 "
         "NGR10:C2 GR10:C20 | N N2 DEPART ASIG NIVEL CURSO"},
        {"Inciden.dbf",
         "NASIG:I TEXTO:C200 | NASIG"},
        {"SinColoc.DBF", informe}, {"Coloc.DBF", informe}, {"Fijas.DBF", informe},
        {"Marcadas.DBF", informe}, {"Reasig.DBF", informe}, {"noprohib.DBF", informe},
        {"noprefer.DBF", informe}, {"noalter.DBF", informe},
    };
    // Each file is looked up by its stored name and its layout compared as one string, so any
    // change of field, width, order or index fails with the file named.
    for (const Caso &c : casos) {
        const EsquemaTabla *e = BuscarEsquema(c.archivo);
        ASSERT_NE(e, nullptr) << c.archivo;
        EXPECT_EQ(EsquemaEnTexto(*e), c.esquema) << c.archivo;
    }
    // The import layout has no file of its own and is checked through its accessor.
    EXPECT_EQ(EsquemaEnTexto(EsquemaImportAsig()),
              "N:S ASIG:C4 GRUP:C4 PROF:C4 AULA:C4 NALUM:C4 NHORAS:C3 SESI:C28 TIPO:C1 NCON:C3 "
              "SESICON:C28 TIPOCON:C1 NIVELCON:C2 EDIFICIO:C1 PREF:C80 | N ASIG GRUP PROF AULA "
              "NCON EDIFICIO");
}

TEST(CopiarArchivo, CopiaExactaYCeroCuandoNoPuede)
{
    // CopiarArchivo takes the destination first and the source second, and returns 1 on success
    // and 0 on failure.
    CarpetaTemporal t;
    // Seven bytes including an embedded NUL, CR LF, 0x1A and 0xFF; the length argument keeps the
    // bytes after the NUL, where a C string would stop.
    std::string datos("a\0b\r\n\x1A\xFF", 7);
    ASSERT_TRUE(archivos::EscribirTodo(t / "ORIGEN.BIN", datos));
    // The destination starts longer than the source, so a copy that did not truncate would leave a
    // tail and fail the comparison.
    ASSERT_TRUE(archivos::EscribirTodo(t / "destino.bin", "contenido anterior, mas largo"));

    // The source was written as ORIGEN.BIN but is named origen.bin here, so the expected 1 relies
    // on the source being found regardless of letter case.
    EXPECT_EQ(CopiarArchivo(t / "destino.bin", t / "origen.bin"), 1);
    std::string copia;
    ASSERT_TRUE(archivos::LeerTodo(t / "destino.bin", copia));
    EXPECT_EQ(copia, datos);

    EXPECT_EQ(CopiarArchivo(t / "otro.bin", t / "no-existe.bin"), 0);
    // A missing source yields 0 and creates no destination.
    EXPECT_FALSE(archivos::Existe(t / "otro.bin"));
    // A destination in a folder that does not exist also yields 0.
    EXPECT_EQ(CopiarArchivo(t / "no/hay/carpeta.bin", t / "origen.bin"), 0);

    ASSERT_TRUE(archivos::EscribirTodo(t / "vacio.bin", ""));
    // An empty source still counts as a success and produces a zero-length file.
    EXPECT_EQ(CopiarArchivo(t / "vacio2.bin", t / "vacio.bin"), 1);
    EXPECT_EQ(std::filesystem::file_size(t / "vacio2.bin"), 0u);
}
