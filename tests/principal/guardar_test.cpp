// A save of the data set keeps the file what it was: a read-only data set or one in a folder
// without write permission is refused with a message and left as it was, a private one stays
// private, one opened through a link is written where the link points; and a save killed at any
// moment leaves a whole file, whose next save leaves no temporary behind.

#include "conjunto_prueba.h"

#include "comun/como_usuario.h"
#include "comun/escritor_hijo.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"
#include "principal/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Guardar : public PruebaArchivos {
protected:
    // The names in `dir`, sorted.
    static std::vector<std::string> Nombres(const std::string &dir)
    {
        std::vector<std::string> r;
        for (const auto &e : fs::directory_iterator(dir)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }

    static mode_t Modo(const std::string &ruta)
    {
        struct stat st {};
        EXPECT_EQ(::stat(ruta.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
};

} // namespace

TEST_F(Guardar, ComoUsuarioCorrienteSeRespetanLosPermisosDelConjunto)
{
    struct Caso {
        const char *nombre;
        mode_t modoArchivo, modoCarpeta;
        bool escrito;
    };
    const Caso casos[] = {
        {"read-only data set", 0444, 0755, false},
        {"folder without write permission", 0644, 0555, false},
        {"private data set", 0600, 0755, true},
    };
    LlenarConjuntoPrueba();
    ASSERT_EQ(::chmod(carpeta.Ruta().c_str(), 0755), 0);
    int corridos = 0;
    std::string motivo;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string dir = Ruta("c" + std::to_string(&c - casos));
        fs::create_directory(dir);
        const std::string ruta = dir + "/curso.dat";
        Escribir(ruta, "ORIGINAL");
        DarAlUsuarioCorriente(ruta);
        DarAlUsuarioCorriente(dir);
        ASSERT_EQ(::chmod(ruta.c_str(), c.modoArchivo), 0);
        ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
        const std::vector<std::string> antes = Nombres(dir);
        // The child reports the result, the messages shown and the modified flags.
        const ResultadoComoUsuario r = ComoUsuarioCorriente(dir, [&] {
            ::chmod(dir.c_str(), c.modoCarpeta);
            CarpetaTrabajo = dir;
            RutaDatos = ruta;
            DatosModificados = SolucModificada = 1;
            mensajes.preguntas.clear();
            std::string s = std::to_string(EscribirArchivoDatos()) + ";";
            for (const auto &p : mensajes.preguntas) s += p.texto + ";";
            return s + std::to_string(DatosModificados) + std::to_string(SolucModificada);
        });
        ::chmod(dir.c_str(), 0755);
        if (!r.corrio) {
            motivo = r.motivo;
            continue;
        }
        ++corridos;
        if (c.escrito) {
            EXPECT_EQ(r.salida, "1;00");
            EXPECT_TRUE(Leer(ruta) != "ORIGINAL");
            EXPECT_EQ(Modo(ruta), c.modoArchivo);
            EXPECT_TRUE(Temporales(dir).empty());
        } else {
            // Nothing else changes: no configuration file or history written, flags kept.
            EXPECT_EQ(r.salida, "0;Imposible abrir archivo.\n" + ruta + ": sin permiso de escritura.;11");
            EXPECT_EQ(Leer(ruta), "ORIGINAL");
            EXPECT_EQ(Modo(ruta), c.modoArchivo);
            EXPECT_EQ(Nombres(dir), antes);
        }
    }
    if (corridos < static_cast<int>(std::size(casos)))
        GTEST_SKIP() << (std::size(casos) - static_cast<std::size_t>(corridos))
                     << " case(s) not tried as an ordinary user: " << motivo;
}

TEST_F(Guardar, UnConjuntoAbiertoPorUnEnlaceSeEscribeDondeApunta)
{
    LlenarConjuntoPrueba();
    fs::create_directory(Ruta("datos"));
    Escribir(Ruta("datos/curso.dat"), "ORIGINAL");
    ASSERT_EQ(::chmod(Ruta("datos/curso.dat").c_str(), 0640), 0);
    fs::create_symlink("datos/curso.dat", Ruta("curso.dat"));
    RutaDatos = Ruta("curso.dat");
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_TRUE(fs::is_symlink(Ruta("curso.dat")));
    EXPECT_EQ(Modo(Ruta("datos/curso.dat")), 0640u);
    EXPECT_TRUE(Temporales(carpeta.Ruta()).empty());
    EXPECT_TRUE(Temporales(Ruta("datos")).empty());
    // The file pointed to holds the data set as a save to a plain file writes it.
    ASSERT_EQ(EscribirArchivoDatos(Ruta("plano.dat").c_str()), 1);
    EXPECT_TRUE(Leer(Ruta("datos/curso.dat")) == Leer(Ruta("plano.dat")));
}

// A save killed at random moments, over and over: the data set's file is always one of the two
// versions whole, and the next save leaves no temporary of its files (the data set, its
// configuration file, the program's configuration file) behind.
TEST_F(Guardar, UnGuardadoMatadoDejaElArchivoEnteroYElSiguienteNoDejaTemporales)
{
    LlenarConjuntoPrueba();
    RutaDatos = Ruta("curso.dat");
    NomAsigs[0].NOMBRE[0] = 'A';
    ASSERT_EQ(EscribirArchivoDatos(Ruta("a.bin").c_str()), 1);
    NomAsigs[0].NOMBRE[0] = 'B';
    ASSERT_EQ(EscribirArchivoDatos(Ruta("b.bin").c_str()), 1);
    const std::string a = Leer(Ruta("a.bin")), b = Leer(Ruta("b.bin"));
    ASSERT_NE(a, b);
    ASSERT_EQ(EscribirArchivoDatos(), 1);

    std::mt19937 azar(63);
    int conTemporales = 0, rondas = 0;
    for (; rondas < 300 && conTemporales < 5; ++rondas) {
        const std::vector<std::string> antes = Temporales(carpeta.Ruta());
        const pid_t hijo = EscritorHijo([](int i) {
            NomAsigs[0].NOMBRE[0] = i % 2 ? 'A' : 'B';
            EscribirArchivoDatos();
        });
        ASSERT_GE(hijo, 0);
        // Every other round the kill comes as soon as a write of the child is under way.
        if (rondas % 2)
            EsperarTemporalNuevo(carpeta.Ruta(), antes, 2000);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(500 + azar() % 20000));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        const std::string s = Leer(RutaDatos);
        ASSERT_TRUE(s == a || s == b) << "round " << rondas << ": a file of " << s.size() << " bytes";
        if (!Temporales(carpeta.Ruta()).empty()) ++conTemporales;
    }
    EXPECT_GT(conTemporales, 0) << "no kill in " << rondas << " came while a temporary existed";
    mensajes.preguntas.clear();
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_TRUE(Temporales(carpeta.Ruta()).empty());
    ASSERT_EQ(LeerArchivoDatos(RutaDatos.c_str()), 1);
}

// A data set in memory that the reader would refuse (what an emptied import leaves: no names,
// groups, teachers, rooms or lines, but the sessions of the set before; a line naming a teacher
// past those held) is never saved: the file on disk stays as it was, no temporary is left, the
// user is told, and the data set still counts as unsaved.
TEST_F(Guardar, LoQueElLectorRechazariaNoSeGuarda)
{
    struct Caso {
        const char *nombre;
        void (*estropear)();
    };
    const Caso casos[] = {
        {"sessions left from an emptied set", [] { VaciarDatos(); }},
        {"a line naming a teacher past those held", [] { LineasAsig[0].IdProfe = NumProfes + 2; }},
        {"a free text naming a group past those held",
         [] {
             for (int i = 0; i < MaxTextosLibres; ++i)
                 if (TextosLibres[i].Inicio != LIBRE) TextosLibres[i].Grupo = NumGrupos + 5;
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        VaciarDatos();
        VaciarSolucion(1);
        LlenarConjuntoPrueba();
        RutaDatos = Ruta("curso.dat");
        ASSERT_EQ(EscribirArchivoDatos(), 1);
        const std::string guardado = Leer(RutaDatos);
        c.estropear();
        DatosModificados = 1;
        mensajes.preguntas.clear();
        EXPECT_EQ(EscribirArchivoDatos(), 0);
        EXPECT_TRUE(Leer(RutaDatos) == guardado) << "the saved file was replaced";
        EXPECT_TRUE(Temporales(carpeta.Ruta()).empty());
        EXPECT_TRUE(mensajes.Pregunto("no se ha guardado nada")) << "the user is not told";
        EXPECT_EQ(DatosModificados, 1);
    }
}
