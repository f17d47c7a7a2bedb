// What the export writes into the folder Export, copied into the folder Import, comes back whole
// through the import from the program's own tables and the store of the working tables into the
// arrays that follows it.
#include "bench/escuela_sintetica.h"
#include "comun/intercambio_prueba.h"
#include "datos/transferencias.h"
#include "intercambio/exportacion.h"
#include "intercambio/importacion.h"
#include "intercambio/tablasintercambio.h"
#include "plataforma/archivos.h"
#include "principal/Modulo.h"
#include "principal/tablastrabajo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

template <std::size_t N> void Poner(char (&campo)[N], const char *texto)
{
    std::memset(campo, 0, N);
    std::strncpy(campo, texto, N - 1);
}

// The synthetic school (plain and flexible connections with levels, '*' teachers and rooms,
// condition codes, week marks, pupils, colours) with half hours in use and, besides, the lines it
// lacks: a half-hour line, a line whose pattern is longer than fourteen characters, an activity,
// lines of types 'G' and 'B' and a line in a building.
void CrearEscuelaCompleta()
{
    sintetica::CrearEscuela(2026, sintetica::Tamano::S, 10);
    UsarMediasHoras = 1;
    const int gua = escuela::NuevaAsignatura("GUA", "Guardia");
    NomAsigs[gua].ACTIV = 1;
    NomAsigs[gua].ESTILOFOND = 3;
    NomAsigs[gua].COLORFUENT = 0x0000FF;
    NomAsigs[gua].POND = 4;
    const char *grupo = Grupos[0].ABREV, *profe = Profes[0].ABREV, *aula = Aulas[0].ABREV;
    const int media = escuela::NuevaLinea(NomAsigs[0].ABREV, grupo, profe, aula, "1\xBD", "1\xBD");
    const int larga = escuela::NuevaLinea(NomAsigs[1].ABREV, grupo, profe, aula, "12",
                                          "1\xBD" "1\xBD" "1\xBD" "1\xBD" "1\xBD" "1\xBD" "1\xBD" "1\xBD");
    const int actividad = escuela::NuevaLinea(NomAsigs[2].ABREV, grupo, profe, aula, "2", "11");
    Poner(LineasAsig[actividad].ACTIV, "GUA");
    LineasAsig[actividad].IdActiv = gua;
    LineasAsig[escuela::NuevaLinea(NomAsigs[3].ABREV, grupo, profe, aula, "1", "1")].TIPO = 'G';
    LineasAsig[escuela::NuevaLinea(NomAsigs[4].ABREV, grupo, profe, aula, "1", "1")].TIPO = 'B';
    LineasAsig[media].EDIFICIO = 'B';
    LineasAsig[larga].NALUM = 17;
}

std::string Texto(const char *campo, std::size_t n) { return std::string(campo, strnlen(campo, n)); }

// Every record in use of the five arrays the tables fill, one text per record, with each field
// the tables carry.
std::vector<std::string> Registros()
{
    std::vector<std::string> r;
    const auto mas = [](std::string &s, const std::string &v) { s += v + '|'; };
    for (int i = 0; i < NumNomAsig; ++i) {
        const TNomAsig &a = NomAsigs[i];
        std::string s = "nombre ";
        for (const std::string &v : {Texto(a.ABREV, sizeof a.ABREV), Texto(a.ABREV8, sizeof a.ABREV8),
                                     Texto(a.NOMBRE, sizeof a.NOMBRE), std::to_string(a.POND), std::to_string(a.ACTIV),
                                     std::to_string(a.COLORFONDO), std::to_string(a.COLORFUENT),
                                     std::to_string(a.ESTILOFOND)})
            mas(s, v);
        r.push_back(s);
    }
    const int celdas = NumDias * NumHoras * 2;
    const auto recursos = [&](const char *clase, const TRecurso *arr, int n) {
        for (int i = 0; i < n; ++i) {
            const TRecurso &x = arr[i];
            std::string s = clase;
            for (const std::string &v :
                 {Texto(x.ABREV, sizeof x.ABREV), Texto(x.NOMBRE, sizeof x.NOMBRE), Texto(x.DEPART, sizeof x.DEPART),
                  std::to_string(x.MAXHDIA), std::to_string(x.MINHDIA), Texto(x.Condiciones, sizeof x.Condiciones),
                  std::string(x.Cuadro, celdas)})
                mas(s, v);
            r.push_back(s);
        }
    };
    recursos("grupo ", Grupos, NumGrupos);
    recursos("profe ", Profes, NumProfes);
    recursos("aula ", Aulas, NumAulas);
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        std::string s = "linea ";
        for (const std::string &v :
             {Texto(l.ASIG, sizeof l.ASIG), Texto(l.GRUP, sizeof l.GRUP), Texto(l.PROF, sizeof l.PROF),
              Texto(l.AULA, sizeof l.AULA), Texto(l.ACTIV, sizeof l.ACTIV), std::to_string(l.IdNomAsig),
              std::to_string(l.IdGrupo), std::to_string(l.IdProfe), std::to_string(l.IdAula),
              std::to_string(l.IdActiv), std::string(1, l.EDIFICIO), Texto(l.NHORAS, sizeof l.NHORAS),
              Texto(l.SESI, sizeof l.SESI), std::to_string(l.NALUM), std::string(1, l.TIPO),
              std::to_string(l.NCON), std::to_string(l.NCONFLEX), std::to_string(l.NIVELCON),
              Texto(l.SESICON, sizeof l.SESICON), Texto(l.Condiciones, sizeof l.Condiciones)})
            mas(s, v);
        r.push_back(s);
    }
    return r;
}

class IdaYVuelta : public PruebaIntercambio {
protected:
    void SetUp() override
    {
        PruebaIntercambio::SetUp();
        // The data module's database is the working folder, the current directory.
        anterior_ = fs::current_path();
        fs::current_path(carpeta.Ruta());
        modulo_ = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
    }
    void TearDown() override
    {
        modulo_.reset();
        fs::current_path(anterior_);
        PruebaIntercambio::TearDown();
    }

    // The arrays into the working tables, as the data frame fills them when it opens.
    static void CargarTablas()
    {
        CargarTablaNomAsg();
        CargarTablaProf();
        CargarTablaGrup();
        CargarTablaAula();
        CargarTablaAsig();
    }

    // Every table of Export copied into Import, as the user copies them.
    void CopiarExportAImport() const
    {
        const fs::path exportadas = carpeta / CarpetaExport, import = carpeta / CarpetaImport;
        for (const auto &e : fs::directory_iterator(exportadas))
            fs::copy_file(e.path(), import / e.path().filename(), fs::copy_options::overwrite_existing);
    }

    std::unique_ptr<TDataMod> modulo_;
    fs::path anterior_;
};

} // namespace

TEST_F(IdaYVuelta, LoExportadoSeImportaEntero)
{
    CrearEscuelaCompleta();
    CargarTablas();
    GuardarTablasImportadas(*modulo_);   // the arrays as the tables give them back
    const std::vector<std::string> antes = Registros();
    ASSERT_GT(NumLineasAsig, 100);
    ASSERT_FALSE(ExportarCarpetaPropia().Hay());
    CopiarExportAImport();
    CrearTablasTrabajo();   // as the import command does before its wizard
    const int dias = NumDias, horas = NumHoras, medias = UsarMediasHoras;
    VaciarDatos();
    NumDias = dias;
    NumHoras = horas;
    UsarMediasHoras = medias;

    const std::string import = carpeta / CarpetaImport;
    const FalloImportacion f = ComprobarTablasPropias(import);
    ASSERT_FALSE(f.Hay()) << TextoFallo(f);
    ImportarPropias(import);
    GuardarTablasImportadas(*modulo_);

    const std::vector<std::string> despues = Registros();
    ASSERT_EQ(despues.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i], antes[i]) << "record " << i;
}
