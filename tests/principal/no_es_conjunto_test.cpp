// What is not a data set, opened as one, is refused from what its first bytes and its size tell:
// a named pipe and a device are not opened, a large file of other bytes or a data set with far
// more bytes than its header's counts hold is not read whole; each is refused with its message,
// the file and the cause, leaving the data set in memory, its path, the history and every file as
// they were.
#include "conjunto_prueba.h"

#include "bench/medida.h"
#include "comun/idioma_prueba.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/historia.h"
#include "principal/ventana.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// More than any header, far less than any of the files below.
constexpr long long PocosMBLeidos = 4LL << 20;

struct CasoNoConjunto {
    const char *nombre;
    // Makes the file to open at `ruta`, given the bytes of a good data set.
    std::function<bool(const std::string &ruta, const std::string &bueno)> crear;
    const char *mensaje;
    const char *causa;   // said with the file under the message
};

bool Disperso(const std::string &ruta, const std::string &inicio, std::uintmax_t tamano)
{
    { std::ofstream(ruta, std::ios::binary) << inicio; }
    std::error_code ec;
    fs::resize_file(ruta, tamano, ec);
    return !ec;
}

// The data set `b` with the header's number `n` (1-based: 1 the days, 3 the subject names) set to
// `valor`; the file keeps the size the old header's counts gave it.
bool ConNumero(const std::string &ruta, std::string b, int n, const std::string &valor)
{
    std::size_t ini = b.find(' ');
    for (int k = 1; k < n && ini != std::string::npos; ++k) ini = b.find(' ', ini + 1);
    const std::size_t fin = ini == std::string::npos ? ini : b.find(' ', ini + 1);
    if (fin == std::string::npos) return false;
    b.replace(ini + 1, fin - ini - 1, valor);
    return Disperso(ruta, b, b.size());
}

// Bytes of no format, the same on every run.
std::string AlAzar(std::size_t n)
{
    std::string r(n, '\0');
    unsigned x = 2463534242u;
    for (char &c : r) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = static_cast<char>(x);
    }
    return r;
}

const CasoNoConjunto CasosNoConjunto[] = {
    {"tuberia con nombre",
     [](const std::string &r, const std::string &) { return ::mkfifo(r.c_str(), 0600) == 0; },
     "Imposible abrir archivo.", "no es un archivo"},
    {"enlace a dev zero",
     [](const std::string &r, const std::string &) {
         std::error_code ec;
         fs::create_symlink("/dev/zero", r, ec);
         return !ec;
     },
     "Imposible abrir archivo.", "no es un archivo"},
    {"vacio", [](const std::string &r, const std::string &) { return Disperso(r, "", 0); },
     "Archivo incompatible.", "est\xE1 vac\xEDo"},
    {"bytes al azar", [](const std::string &r, const std::string &) { return Disperso(r, AlAzar(5000), 5000); },
     "Archivo incompatible.", "no es un conjunto de datos"},
    {"tres GB de otros bytes",
     [](const std::string &r, const std::string &) { return Disperso(r, "PK\x03\x04 otra cosa", 3ULL << 30); },
     "Archivo incompatible.", "no es un conjunto de datos"},
    {"conjunto con 150 MB de mas",
     [](const std::string &r, const std::string &b) { return Disperso(r, b, b.size() + (150ULL << 20)); },
     "Archivo incompatible.", "tiene m\xE1s bytes de los que su cabecera puede tener"},
    {"conjunto cortado",
     [](const std::string &r, const std::string &b) { return Disperso(r, b.substr(0, b.size() / 2), b.size() / 2); },
     "Archivo incompatible.", "acaba antes de lo que dice su cabecera: le faltan datos"},
    {"cabecera con mas sesiones que el archivo",
     // Header item 9 (the last session) from 5 to 19999: two megabytes of sessions missing.
     [](const std::string &r, const std::string &b) { return ConNumero(r, b, 9, "19999"); },
     "Archivo incompatible.", "acaba antes de lo que dice su cabecera: le faltan datos"},
    {"cabecera sin dias", [](const std::string &r, const std::string &b) { return ConNumero(r, b, 1, "0"); },
     "Archivo incompatible.", "su cabecera est\xE1 da\xF1" "ada"},
    {"cabecera con 99999 asignaturas",
     [](const std::string &r, const std::string &b) { return ConNumero(r, b, 3, "99999"); },
     "Este archivo no cabe en la memoria.", "tiene 99999 asignaturas y s\xF3lo caben 2000"},
    {"cabecera con 1001 grupos", [](const std::string &r, const std::string &b) { return ConNumero(r, b, 4, "1001"); },
     "Este archivo no cabe en la memoria.", "tiene 1001 grupos y s\xF3lo caben 1000"},
};

void PrintTo(const CasoNoConjunto &c, std::ostream *os) { *os << c.nombre; }

class NoEsConjunto : public PruebaArchivos, public ::testing::WithParamInterface<CasoNoConjunto> {
protected:
    // The fixture data set written to `nombre` and read; its bytes.
    std::string Abierto(const std::string &nombre)
    {
        LlenarConjuntoPrueba();
        EXPECT_EQ(EscribirArchivoDatos(Ruta(nombre).c_str()), 1);
        EXPECT_EQ(LeerArchivoDatos(Ruta(nombre).c_str()), 1);
        mensajes.preguntas.clear();
        return Leer(Ruta(nombre));
    }
};

} // namespace

TEST_P(NoEsConjunto, SeRechazaSinLeerloYNoCambiaNada)
{
    const std::string bueno = Abierto("curso.dat");
    const std::string ruta = Ruta("x.dat");
    ASSERT_TRUE(GetParam().crear(ruta, bueno)) << "the file to open could not be made";
    const std::string antes = InstantaneaModelo();
    const std::array<std::string, NumHistoria> historia = [] {
        std::array<std::string, NumHistoria> h;
        std::copy(std::begin(Historia), std::end(Historia), h.begin());
        return h;
    }();
    const std::string cfg = Leer(Ruta("curso.CFG"));

    // As a user of the shipped language file reads the refusal.
    IdiomaEntregadoAbierto idioma;
    const long long leidos = medida::BytesLeidos();
    EXPECT_EQ(LeerArchivoDatos(ruta.c_str()), 0);
    const long long despues = medida::BytesLeidos();
    ASSERT_GE(leidos, 0) << "no /proc/self/io";
    EXPECT_LE(despues - leidos, PocosMBLeidos) << "bytes read to refuse it";

    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, std::string(GetParam().mensaje) + "\n" + ruta + ": " + GetParam().causa + ".");
    EXPECT_EQ(InstantaneaModelo(), antes);
    EXPECT_EQ(RutaDatos, Ruta("curso.dat"));
    EXPECT_TRUE(std::equal(historia.begin(), historia.end(), std::begin(Historia)));
    EXPECT_EQ(Leer(Ruta("curso.dat")), bueno);
    EXPECT_EQ(Leer(Ruta("curso.CFG")), cfg);
    EXPECT_EQ(DatosCargados, 1);
}

INSTANTIATE_TEST_SUITE_P(Archivos, NoEsConjunto, ::testing::ValuesIn(CasosNoConjunto), [](const auto &info) {
    std::string n = info.param.nombre;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

// A data set still opens whole, also through a link, and with a few bytes after its blocks as
// before; what it holds is what was written.
TEST_F(NoEsConjunto, UnConjuntoSeAbreTambienPorUnEnlace)
{
    const std::string bueno = Abierto("curso.dat");
    const std::string escrito = InstantaneaModelo();
    std::error_code ec;
    fs::create_symlink(Ruta("curso.dat"), Ruta("enlace.dat"), ec);
    ASSERT_FALSE(ec);
    Escribir(Ruta("cola.dat"), bueno + std::string(100, '\0'));
    for (const char *nombre : {"curso.dat", "enlace.dat", "cola.dat"}) {
        SCOPED_TRACE(nombre);
        VaciarDatos();
        EXPECT_EQ(LeerArchivoDatos(Ruta(nombre).c_str()), 1);
        EXPECT_TRUE(mensajes.preguntas.empty());
        EXPECT_EQ(RutaDatos, Ruta(nombre));
        EXPECT_EQ(InstantaneaModelo(), escrito);
    }
}
