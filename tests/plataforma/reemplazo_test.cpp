// A write replaces its file and keeps what the file was: the file a link points to, its
// permissions and owners, a refusal where the user may not write it; and no temporary left by a
// write that was cut short is ever in the way.

#include "plataforma/archivos.h"

#include "comun/carpeta_temporal.h"
#include "comun/como_usuario.h"
#include "comun/escritor_hijo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

std::string Leer(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void EscribirArchivo(const std::string &ruta, const std::string &bytes)
{
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

struct stat EstadoDe(const std::string &ruta)
{
    struct stat st {};
    EXPECT_EQ(::stat(ruta.c_str(), &st), 0) << ruta;
    return st;
}

mode_t Modo(const std::string &ruta)
{
    return EstadoDe(ruta).st_mode & 07777;
}

} // namespace

TEST(Reemplazo, UnEnlaceSeQuedaYSeEscribeElArchivoAlQueApunta)
{
    CarpetaTemporal dir;
    fs::create_directory(dir / "datos");
    fs::create_directory(dir / "enlaces");
    struct Caso {
        const char *nombre;
        std::string enlace, archivo;
        std::vector<std::pair<std::string, std::string>> enlaces;   // name, what it points to
    };
    const Caso casos[] = {
        {"absolute", dir / "enlaces/a.dat", dir / "datos/a.dat", {{dir / "enlaces/a.dat", dir / "datos/a.dat"}}},
        {"relative", dir / "enlaces/b.dat", dir / "datos/b.dat", {{dir / "enlaces/b.dat", "../datos/b.dat"}}},
        {"a chain", dir / "enlaces/c.dat", dir / "datos/c.dat",
         {{dir / "enlaces/c.dat", "c2.dat"}, {dir / "enlaces/c2.dat", "../datos/c.dat"}}},
        // The file is the link's case twin: writing under the link's name must not take it for
        // a stale twin and remove it.
        {"to its case twin", dir / "datos/curso.dat", dir / "datos/CURSO.DAT", {{dir / "datos/curso.dat", "CURSO.DAT"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EscribirArchivo(c.archivo, "viejo");
        ASSERT_EQ(::chmod(c.archivo.c_str(), 0640), 0);
        for (const auto &[nombre, destino] : c.enlaces) fs::create_symlink(destino, nombre);
        bool abierto = false;
        ASSERT_TRUE(archivos::EscribirTodo(c.enlace, "nuevo", &abierto));
        EXPECT_TRUE(abierto);
        for (const auto &[nombre, destino] : c.enlaces) {
            EXPECT_TRUE(fs::is_symlink(nombre)) << nombre;
            EXPECT_EQ(fs::read_symlink(nombre).string(), destino);
        }
        EXPECT_EQ(Leer(c.archivo), "nuevo");
        EXPECT_EQ(Modo(c.archivo), 0640u);
        EXPECT_EQ(archivos::BuscarSinMayusculas(c.archivo), c.archivo);
    }
    // Each temporary was made beside the file it replaced, and none is left anywhere.
    EXPECT_TRUE(Temporales(dir / "datos").empty());
    EXPECT_TRUE(Temporales(dir / "enlaces").empty());

    // A link that goes round is refused as opening it would be, and stays.
    fs::create_symlink("vuelta2.dat", dir / "enlaces/vuelta1.dat");
    fs::create_symlink("vuelta1.dat", dir / "enlaces/vuelta2.dat");
    bool abierto = true;
    EXPECT_FALSE(archivos::EscribirTodo(dir / "enlaces/vuelta1.dat", "nuevo", &abierto));
    EXPECT_FALSE(abierto);
    EXPECT_TRUE(fs::is_symlink(dir / "enlaces/vuelta1.dat"));
}

TEST(Reemplazo, ElArchivoNuevoTieneLosPermisosYDuenosDelViejo)
{
    CarpetaTemporal dir;
    for (const mode_t modo : {0600u, 0640u, 0604u, 0755u}) {
        SCOPED_TRACE(modo);
        const std::string ruta = dir / ("m" + std::to_string(modo) + ".dat");
        EscribirArchivo(ruta, "viejo");
        ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
        ASSERT_TRUE(archivos::EscribirTodo(ruta, "nuevo"));
        EXPECT_EQ(Leer(ruta), "nuevo");
        EXPECT_EQ(Modo(ruta), modo);
    }
    // A file that was not there gets what the umask allows, as a file opened for writing would.
    const mode_t antes = ::umask(027);
    const bool nuevo = archivos::EscribirTodo(dir / "nuevo.cfg", "x");
    ::umask(antes);
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(Modo(dir / "nuevo.cfg"), 0640u);

    // Root writing another user's file leaves it that user's.
    if (::geteuid() == 0) {
        const std::string ruta = dir / "ajeno.dat";
        EscribirArchivo(ruta, "viejo");
        ASSERT_EQ(::chown(ruta.c_str(), UsuarioCorriente, GrupoCorriente), 0);
        ASSERT_EQ(::chmod(ruta.c_str(), 0600), 0);
        ASSERT_TRUE(archivos::EscribirTodo(ruta, "nuevo"));
        const struct stat st = EstadoDe(ruta);
        EXPECT_EQ(st.st_uid, UsuarioCorriente);
        EXPECT_EQ(st.st_gid, GrupoCorriente);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

// As an ordinary user: a read-only file and a folder without write permission are refused as
// opening the file for writing would be, and change nothing; a private file stays private, and a
// file of a group the user belongs to keeps its group.
TEST(Reemplazo, ComoUsuarioCorrienteSeRespetanLosPermisos)
{
    // A group other than the user's own that the user belongs to: as root the child is given
    // one; otherwise one of the process's supplementary groups, when it has one.
    gid_t otroGrupo = 100;
    bool hayOtroGrupo = true;
    if (::geteuid() != 0) {
        hayOtroGrupo = false;
        std::vector<gid_t> g(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        const int n = ::getgroups(static_cast<int>(g.size()), g.data());
        for (int i = 0; i < n; ++i)
            if (g[static_cast<std::size_t>(i)] != ::getegid()) {
                otroGrupo = g[static_cast<std::size_t>(i)];
                hayOtroGrupo = true;
            }
    }
    struct Caso {
        const char *nombre;
        mode_t modoArchivo, modoCarpeta;
        bool delGrupo;
        bool escrito;
    };
    const Caso casos[] = {
        {"read-only file", 0444, 0755, false, false},
        {"folder without write permission", 0644, 0555, false, false},
        {"private file", 0600, 0755, false, true},
        {"file of another group of the user", 0660, 0755, true, true},
    };
    CarpetaTemporal dir;
    ASSERT_EQ(::chmod(dir.Ruta().c_str(), 0755), 0);
    int corridos = 0;
    std::string motivo;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.delGrupo && !hayOtroGrupo) {
            motivo = "the process belongs to no second group";
            continue;
        }
        const std::string carpeta = dir / ("c" + std::to_string(&c - casos));
        fs::create_directory(carpeta);
        const std::string ruta = carpeta + "/curso.dat";
        EscribirArchivo(ruta, "viejo");
        DarAlUsuarioCorriente(ruta, c.delGrupo ? otroGrupo : GrupoCorriente);
        DarAlUsuarioCorriente(carpeta);
        if (c.delGrupo && ::geteuid() != 0) {
            ASSERT_EQ(::chown(ruta.c_str(), static_cast<uid_t>(-1), otroGrupo), 0);
        }
        ASSERT_EQ(::chmod(ruta.c_str(), c.modoArchivo), 0);
        ASSERT_EQ(::chmod(carpeta.c_str(), 0755), 0);
        const struct stat antes = EstadoDe(ruta);
        // The folder's permission comes last: the child must still be able to reach it.
        const ResultadoComoUsuario r = ComoUsuarioCorriente(
            carpeta,
            [&] {
                ::chmod(carpeta.c_str(), c.modoCarpeta);
                bool abierto = true;
                const bool escrito = archivos::EscribirTodo(ruta, "nuevo", &abierto);
                return std::to_string(escrito) + " " + std::to_string(abierto);
            },
            c.delGrupo && ::geteuid() == 0 ? std::vector<gid_t>{otroGrupo} : std::vector<gid_t>{});
        ::chmod(carpeta.c_str(), 0755);
        if (!r.corrio) {
            motivo = r.motivo;
            continue;
        }
        ++corridos;
        EXPECT_EQ(r.salida, c.escrito ? "1 1" : "0 0") << "written, opened";
        EXPECT_EQ(Leer(ruta), c.escrito ? "nuevo" : "viejo");
        const struct stat despues = EstadoDe(ruta);
        EXPECT_EQ(despues.st_mode & 07777, c.modoArchivo);
        EXPECT_EQ(despues.st_gid, antes.st_gid);
        EXPECT_EQ(despues.st_uid, antes.st_uid);
        if (!c.escrito) {
            EXPECT_EQ(despues.st_ino, antes.st_ino) << "the very same file";
        }
        EXPECT_TRUE(Temporales(carpeta).empty());
    }
    if (corridos < static_cast<int>(std::size(casos)))
        GTEST_SKIP() << (std::size(casos) - static_cast<std::size_t>(corridos))
                     << " case(s) not tried as an ordinary user: " << motivo;
}

TEST(Reemplazo, LosTemporalesDejadosNoEstorbanYSeQuitanCuandoNadieLosTiene)
{
    CarpetaTemporal dir;
    const std::string ruta = dir / "curso.dat";
    ASSERT_TRUE(archivos::EscribirTodo(ruta, "viejo"));
    // A hundred temporaries under the names earlier writes gave, one with a random part, one a
    // running write holds, a link under such a name, another file's temporary and a file of the
    // user whose name merely begins alike.
    for (int n = 0; n < 100; ++n) EscribirArchivo(ruta + ".tmp~" + (n ? std::to_string(n) : ""), "copia");
    EscribirArchivo(ruta + ".tmp~Ab3dE6gH", "copia");
    EscribirArchivo(ruta + ".tmp~EnCurso1", "escribiendo");
    const int enCurso = ::open((ruta + ".tmp~EnCurso1").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(enCurso, 0);
    ASSERT_EQ(::flock(enCurso, LOCK_EX), 0);
    EscribirArchivo(dir / "victima", "intacta");
    fs::create_symlink(dir / "victima", ruta + ".tmp~Enlace12");
    EscribirArchivo(dir / "otro.dat.tmp~", "ajeno");
    EscribirArchivo(ruta + ".tmp~notas.txt", "del usuario");

    ASSERT_TRUE(archivos::EscribirTodo(ruta, "nuevo"));
    EXPECT_EQ(Leer(ruta), "nuevo");
    EXPECT_EQ(Temporales(dir.Ruta()),
              (V{"curso.dat.tmp~EnCurso1", "curso.dat.tmp~Enlace12", "curso.dat.tmp~notas.txt", "otro.dat.tmp~"}));
    EXPECT_EQ(Leer(ruta + ".tmp~EnCurso1"), "escribiendo");
    EXPECT_EQ(Leer(dir / "victima"), "intacta");

    // Once its writer has gone, the next write removes it too.
    ::close(enCurso);
    ASSERT_TRUE(archivos::EscribirTodo(ruta, "otra vez"));
    EXPECT_EQ(Temporales(dir.Ruta()), (V{"curso.dat.tmp~Enlace12", "curso.dat.tmp~notas.txt", "otro.dat.tmp~"}));
    EXPECT_EQ(Leer(ruta), "otra vez");
}

// A writer killed at random moments of its writes: the file is always one whole version, and
// the next write leaves no temporary of the file behind.
TEST(Reemplazo, UnaEscrituraMatadaDejaElArchivoEnteroYLaSiguienteQuitaSusTemporales)
{
    CarpetaTemporal dir;
    const std::string ruta = dir / "curso.dat";
    const std::string a(4 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_TRUE(archivos::EscribirTodo(ruta, a));
    std::mt19937 azar(63);
    int conTemporales = 0, rondas = 0;
    for (; rondas < 200 && conTemporales < 5; ++rondas) {
        const std::vector<std::string> antes = Temporales(dir.Ruta());
        const pid_t hijo = EscritorHijo([&](int i) { archivos::EscribirTodo(ruta, i % 2 ? a : b); });
        ASSERT_GE(hijo, 0);
        // Every other round the kill comes as soon as a write of the child is under way.
        if (rondas % 2)
            EsperarTemporalNuevo(dir.Ruta(), antes, 2000);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(1000 + azar() % 30000));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        const std::string s = Leer(ruta);
        ASSERT_TRUE(s == a || s == b) << "round " << rondas << ": a file of " << s.size() << " bytes";
        if (!Temporales(dir.Ruta()).empty()) ++conTemporales;
    }
    EXPECT_GT(conTemporales, 0) << "no kill in " << rondas << " came while a temporary existed";
    ASSERT_TRUE(archivos::EscribirTodo(ruta, b));
    EXPECT_EQ(Leer(ruta), b);
    EXPECT_TRUE(Temporales(dir.Ruta()).empty());
}
