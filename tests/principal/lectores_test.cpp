// Every reader of the program's files meets what is not its file: a named pipe, a link to a
// device that never ends, a 3 GB file (sparse: a good beginning of its kind, then zeros), 24 MB
// of random bytes and an empty file. Each reader returns, reads no more than a few megabytes and
// takes little memory; it refuses the file (saying so, naming it, where the reader speaks) or,
// where its format allows, reads what the format holds and no more.
#include "conjunto_prueba.h"

#include "bench/medida.h"
#include "comun/archivo_antiguo.h"
#include "datos/intercambiodepart.h"
#include "motor/arbolcondiciones.h"
#include "motor/modelo.h"
#include "plataforma/dbf.h"
#include "plataforma/ini.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/solucantigua.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr long long UnosPocosMB = 4LL << 20;
constexpr long long MemoriaPermitidaKB = 64LL << 10;

// What a reader did: took the file as one of its kind (leido) or refused it, and what it said
// (its messages, or the error it gave back), "" when it said nothing.
struct Efecto {
    bool leido = false;
    std::string dicho;
};

// What a bad file must give: read or refused, and a piece of what is said ("" for silence).
struct Esperado {
    bool leido;
    const char *dicho;
};

enum Malo { Tuberia, EnlaceACero, TresGB, BytesAlAzar, Vacio, NumMalos };
const char *const NombresMalos[NumMalos] = {"tuberia", "enlace_a_dev_zero", "tres_GB", "bytes_al_azar", "vacio"};

class Lectores;
struct Lector;
void PrintTo(const Lector &l, std::ostream *os);

struct Lector {
    const char *nombre;
    const char *archivo;   // where the bad file is planted, in the test's folder
    // Sets up what the reader needs and gives a good beginning of a file of its kind.
    std::function<std::string(Lectores &)> preparar;
    std::function<Efecto(Lectores &)> leer;
    Esperado esperado[NumMalos];
};

class Lectores : public PruebaArchivos, public ::testing::WithParamInterface<std::tuple<Lector, Malo>> {
public:
    static void SetUpTestSuite()
    {
        PruebaArchivos::SetUpTestSuite();
        azar_ = new CarpetaTemporal;
        std::mt19937 g(73);
        std::string b(24 << 20, '\0');
        for (char &c : b) c = static_cast<char>(g());
        b[0] = '\x01';   // no table begins so
        std::ofstream(*azar_ / "azar", std::ios::binary) << b;
    }
    static void TearDownTestSuite()
    {
        delete azar_;
        azar_ = nullptr;
        PruebaArchivos::TearDownTestSuite();
    }

    using PruebaArchivos::Leer;
    using PruebaArchivos::Ruta;
    using PruebaArchivos::Escribir;

    // The fixture data set written to curso.dat (with its curso.CFG), the store then emptied.
    void ConjuntoEscrito()
    {
        LlenarConjuntoPrueba();
        EXPECT_EQ(EscribirArchivoDatos(Ruta("curso.dat").c_str()), 1);
        VaciarDatos();
        VaciarSolucion(1);
        DatosCargados = 0;
        mensajes.preguntas.clear();
    }

    // The file at `nombre`, removed; its bytes.
    std::string Quitar(const std::string &nombre)
    {
        const std::string b = Leer(Ruta(nombre));
        fs::remove(Ruta(nombre));
        return b;
    }

    Efecto Dicho(bool leido) const
    {
        Efecto e{leido, ""};
        for (const auto &p : mensajes.preguntas) e.dicho += p.texto + "\n";
        return e;
    }

    bool Plantar(Malo m, const std::string &ruta, const std::string &cabeza)
    {
        std::error_code ec;
        switch (m) {
        case Tuberia: return ::mkfifo(ruta.c_str(), 0600) == 0;
        case EnlaceACero: fs::create_symlink("/dev/zero", ruta, ec); return !ec;
        case TresGB:
            Escribir(ruta, cabeza);
            fs::resize_file(ruta, 3ULL << 30, ec);
            return !ec;
        case BytesAlAzar: fs::create_hard_link(*azar_ / "azar", ruta, ec); return !ec;
        case Vacio: Escribir(ruta, ""); return true;
        case NumMalos: break;
        }
        return false;
    }

private:
    static CarpetaTemporal *azar_;
};

CarpetaTemporal *Lectores::azar_ = nullptr;

void PrintTo(const Lector &l, std::ostream *os) { *os << l.nombre; }

// The most memory the process has held since the peak was last reset, in kB; -1 unknown.
long long PicoKB()
{
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stoll(linea.substr(6));
    return -1;
}

bool ReiniciarPico()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5" << std::flush;
    return static_cast<bool>(f);
}

std::string TablaPequena()
{
    dbf::Estructura e;
    std::string error;
    dbf::CrearEstructura({dbf::CampoTexto("ASIG", 5), dbf::CampoEntero16("N")}, e, error);
    std::string r = dbf::RegistroVacio(e);
    dbf::PonerTexto(e, 0, r, "MAT");
    return dbf::Componer(e, {r, r});
}

std::string ComentarioBueno()
{
    std::string r(316, '\0');
    r[0] = 'P';
    r.replace(1, 3, "PMA");
    r.replace(6, 4, "Hola");
    return std::string(14, '\0') + r;
}

// A settings file, silent in every case: a good signature is read as far as its layout goes.
const Esperado ConfigEsperado[NumMalos] = {{false, ""}, {false, ""}, {true, ""}, {false, ""}, {false, ""}};

const Lector Casos[] = {
    {"comentarios", "curso.KOM",
     [](Lectores &t) {
         t.ConjuntoEscrito();
         return ComentarioBueno();
     },
     [](Lectores &t) {
         // The data set opens whatever its comment file is.
         EXPECT_EQ(LeerArchivoDatos(t.Ruta("curso.dat").c_str()), 1);
         EXPECT_EQ(DatosCargados, 1);
         EXPECT_EQ(RutaDatos, t.Ruta("curso.dat"));
         Efecto e = t.Dicho(true);
         e.leido = e.dicho.empty();
         return e;
     },
     {{false, "curso.KOM: no es un archivo."},
      {false, "curso.KOM: no es un archivo."},
      {false, "curso.KOM: demasiado grande."},
      {false, "curso.KOM: demasiado grande."},
      {true, ""}}},
    {"config_del_conjunto", "curso.CFG",
     [](Lectores &t) {
         t.ConjuntoEscrito();
         RutaDatos = t.Ruta("curso.dat");
         EXPECT_TRUE(EscribirConfig(2));
         return t.Quitar("curso.CFG");
     },
     [](Lectores &t) { return t.Dicho(LeerConfig(2)); },
     {ConfigEsperado[0], ConfigEsperado[1], ConfigEsperado[2], ConfigEsperado[3], ConfigEsperado[4]}},
    {"config_del_programa", "SELTAVIO.CFG",
     [](Lectores &t) {
         EXPECT_TRUE(EscribirConfig(1));
         return t.Quitar("SELTAVIO.CFG");
     },
     [](Lectores &t) { return t.Dicho(LeerConfig(1)); },
     {ConfigEsperado[0], ConfigEsperado[1], ConfigEsperado[2], ConfigEsperado[3], ConfigEsperado[4]}},
    {"ini", "Seltavio.ini", [](Lectores &) { return std::string("[Path]\r\nPath=/datos/\r\n"); },
     [](Lectores &t) {
         ArchivoIni ini(t.Ruta("Seltavio.ini"));
         // A file that was not read is not replaced by a write either.
         EXPECT_EQ(ini.EscribirCadena("Path", "Path", "/otra/"), ini.Existe());
         return t.Dicho(ini.Existe());
     },
     {{false, ""}, {false, ""}, {false, ""}, {false, ""}, {true, ""}}},
    {"tabla_dBASE", "ASIGT.DBF", [](Lectores &) { return TablaPequena(); },
     [](Lectores &t) {
         dbf::Tabla tabla;
         std::string error;
         const bool leida = dbf::LeerArchivo(t.Ruta("ASIGT.DBF"), tabla, error);
         if (leida) {
             EXPECT_EQ(tabla.registros.size(), 2u);
         }
         return Efecto{leida, error};
     },
     {{false, "ASIGT.DBF: no es un archivo"},
      {false, "ASIGT.DBF: no es un archivo"},
      {true, ""},
      {false, "ASIGT.DBF: no es una tabla dBASE"},
      {false, "ASIGT.DBF: archivo demasiado corto para una tabla dBASE"}}},
    {"solucion_antigua", "viejo.R01", [](Lectores &) { return antiguo::ArchivoSoluc('G', {}); },
     [](Lectores &t) { return t.Dicho(LeerArchivoSoluc(t.Ruta("viejo.R01")) == 1); },
     {{false, "viejo.R01: no es un archivo."},
      {false, "viejo.R01: no es un archivo."},
      {false, "viejo.R01: demasiado grande."},
      {false, "viejo.R01: demasiado grande."},
      {false, "Archivo incompatible."}}},
    {"textos_de_solucion_antigua", "viejo.T01",
     [](Lectores &t) {
         t.Escribir(t.Ruta("viejo.R01"), antiguo::ArchivoSoluc('G', {antiguo::Sesion{}}));
         return antiguo::ArchivoTextos('G', {});
     },
     [](Lectores &t) { return t.Dicho(LeerArchivoSoluc(t.Ruta("viejo.R01")) == 1); },
     {{false, "viejo.T01: no es un archivo."},
      {false, "viejo.T01: no es un archivo."},
      {false, "viejo.T01: demasiado grande."},
      {false, "viejo.T01: demasiado grande."},
      {false, "Archivo incompatible."}}},
    {"arbol_de_condiciones", "nodos1.tvw",
     [](Lectores &) { return EscribirNodosArbol(ArbolCondicionesReferencia()); },
     [](Lectores &t) {
         TArbolNodos arbol;
         return t.Dicho(LeerArchivoNodos(t.Ruta("nodos1.tvw"), arbol));
     },
     {{false, ""}, {false, ""}, {false, ""}, {false, ""}, {false, ""}}},
    {"copia_de_tabla", "asig.dbf", [](Lectores &) { return TablaPequena(); },
     [](Lectores &t) {
         const bool copiada = CopiarArchivo(t.Ruta("copia.dbf"), t.Ruta("asig.dbf")) == 1;
         EXPECT_EQ(fs::exists(t.Ruta("copia.dbf")), copiada);
         // Of a table, the copy takes its header and records.
         if (copiada) {
             EXPECT_EQ(t.Leer(t.Ruta("copia.dbf")), TablaPequena());
         }
         return t.Dicho(copiada);
     },
     {{false, ""}, {false, ""}, {true, ""}, {false, ""}, {false, ""}}},
    {"copia_de_departamentos", "dep/AsigDeProf.dbf",
     [](Lectores &t) {
         fs::create_directory(t.Ruta("dep"));
         fs::create_directory(t.Ruta("copia"));
         return TablaPequena();
     },
     [](Lectores &t) {
         // What is no regular file in the folder is not among its files to copy.
         const std::string fallo = CopiarArchivosDepart(t.Ruta("dep"), t.Ruta("copia"), false);
         return Efecto{fallo.empty(), fallo};
     },
     {{true, ""}, {true, ""}, {true, ""}, {false, "asigdeprof.dbf"}, {false, "asigdeprof.dbf"}}},
};

} // namespace

TEST_P(Lectores, NoSeQuedaNiLeeMasDeLoQueSuFormatoCabe)
{
    const Lector &lector = std::get<0>(GetParam());
    const Malo malo = std::get<1>(GetParam());
    const std::string cabeza = lector.preparar(*this);
    ASSERT_FALSE(cabeza.empty());
    ASSERT_TRUE(Plantar(malo, Ruta(lector.archivo), cabeza)) << "the bad file could not be made";
    mensajes.preguntas.clear();
    const bool pico = ReiniciarPico();
    const long long memoria = PicoKB();
    const long long leidos = medida::BytesLeidos();
    ASSERT_GE(leidos, 0) << "no /proc/self/io";

    const Efecto e = lector.leer(*this);

    EXPECT_LE(medida::BytesLeidos() - leidos, UnosPocosMB) << "bytes read";
    if (pico) {
        EXPECT_LE(PicoKB() - memoria, MemoriaPermitidaKB) << "kB more memory";
    }
    const Esperado &esperado = lector.esperado[malo];
    EXPECT_EQ(e.leido, esperado.leido) << e.dicho;
    if (*esperado.dicho) {
        EXPECT_NE(e.dicho.find(esperado.dicho), std::string::npos) << e.dicho;
    } else {
        EXPECT_EQ(e.dicho, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Archivos, Lectores,
                         ::testing::Combine(::testing::ValuesIn(Casos),
                                            ::testing::Values(Tuberia, EnlaceACero, TresGB, BytesAlAzar, Vacio)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    NombresMalos[std::get<1>(info.param)];
                         });
