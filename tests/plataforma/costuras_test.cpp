// The map of the seams (plataforma/costuras.h) against the program's code: every interface the
// code outside tests and benchmarks installs or reads has its row, and each row's files declare
// the interface and a class built on it.
#include "plataforma/costuras.h"

#include "comun/fuentes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Leer(const fs::path &archivo)
{
    std::ifstream f(archivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text without its line comments: a comment that names a seam is no use of it.
std::string SinComentarios(const std::string &texto)
{
    static const std::regex comentario("//[^\n]*");
    return std::regex_replace(texto, comentario, "");
}

// The folder of the tree holding the program's code that a file is in ("motor", "datos/gui").
std::string Carpeta(const fs::path &raiz, const fs::path &archivo)
{
    return fs::relative(archivo.parent_path(), raiz).generic_string();
}

// Each seam the program's code uses, with the folders that read it. The tests, the benchmarks,
// the build's folders and the seam template itself are left out.
struct Usos {
    std::map<std::string, std::set<std::string>> leidas;   // Instalado / Requerido
    std::set<std::string> instaladas;                      // Instalada / InstaladaDurante
};

Usos UsosDelPrograma()
{
    static const std::regex instala(R"(\b(?:Instalada|InstaladaDurante)\s*<\s*([A-Za-z_]\w*)\s*>)");
    static const std::regex lee(R"(\b(?:Instalado|Requerido)\s*<\s*([A-Za-z_]\w*)\s*>)");
    const fs::path raiz = RutaFuente("");
    const std::set<std::string> fuera = {"tests", "bench", "cmake", "scripts", "recursos"};
    Usos u;
    for (const fs::directory_entry &arriba : fs::directory_iterator(raiz)) {
        const std::string nombre = arriba.path().filename().string();
        if (!arriba.is_directory() || fuera.count(nombre) || nombre.rfind("build", 0) == 0 || nombre[0] == '.')
            continue;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(arriba.path())) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            if (e.path() == raiz / "plataforma" / "servicio.h") continue;
            const std::string codigo = SinComentarios(Leer(e.path()));
            for (std::sregex_iterator i(codigo.begin(), codigo.end(), instala), fin; i != fin; ++i)
                u.instaladas.insert((*i)[1]);
            for (std::sregex_iterator i(codigo.begin(), codigo.end(), lee), fin; i != fin; ++i)
                u.leidas[(*i)[1]].insert(Carpeta(raiz, e.path()));
        }
    }
    return u;
}

std::map<std::string, const CosturaDelPrograma *> Tabla()
{
    std::map<std::string, const CosturaDelPrograma *> t;
    for (const CosturaDelPrograma &c : CosturasDelPrograma) {
        EXPECT_TRUE(t.emplace(c.interfaz, &c).second) << c.interfaz << " has two rows";
    }
    return t;
}

// "a, b/gui" -> {"a", "b/gui"}
std::set<std::string> Lista(const std::string &texto)
{
    std::set<std::string> s;
    std::stringstream in(texto);
    std::string parte;
    while (std::getline(in, parte, ',')) {
        parte.erase(0, parte.find_first_not_of(' '));
        s.insert(parte);
    }
    return s;
}

TEST(Costuras, CadaCosturaDelProgramaTieneSuFilaConQuienLaLlama)
{
    const Usos u = UsosDelPrograma();
    const auto tabla = Tabla();
    // The scan finds the seams at all: a wrong root would pass everything below.
    ASSERT_GT(u.instaladas.size(), 20u);
    for (const std::string &i : u.instaladas) EXPECT_TRUE(tabla.count(i)) << i << " is installed but not in the map";
    for (const auto &[i, carpetas] : u.leidas) {
        auto fila = tabla.find(i);
        if (fila == tabla.end()) {
            ADD_FAILURE() << i << " is read but not in the map";
            continue;
        }
        // Seams read through a layer's own functions are called by every layer above them.
        if (std::string(fila->second->llama).rfind("every ", 0) == 0) continue;
        EXPECT_EQ(Lista(fila->second->llama), carpetas) << i << ": the folders whose code reads it";
    }
    for (const auto &[i, fila] : tabla) {
        EXPECT_TRUE(u.leidas.count(i)) << i << " is in the map but no code of the program reads it";
        EXPECT_EQ(u.instaladas.count(i) != 0, fila->responde[0] != '\0')
            << i << ": installed by the program exactly when the map names who answers it";
    }
}

TEST(Costuras, LosArchivosDeCadaFilaDeclaranLaInterfazYQuienResponde)
{
    for (const CosturaDelPrograma &c : CosturasDelPrograma) {
        const std::string declarada = SinComentarios(Leer(RutaFuente(c.declarada)));
        EXPECT_TRUE(std::regex_search(declarada, std::regex(std::string(R"(\bclass\s+)") + c.interfaz + R"(\s*\{)")))
            << c.interfaz << " is not declared in " << c.declarada;
        if (!c.responde[0]) continue;
        // The answering class's file, and its bases up to the opening brace name the interface.
        const std::string en = std::string(c.en).substr(0, std::string(c.en).find(' '));
        const std::string texto = SinComentarios(Leer(RutaFuente(en)));
        std::smatch m;
        const std::regex clase(std::string(R"(\b(?:class|struct)\s+)") + c.responde + R"(\b([^;{]*)\{)");
        ASSERT_TRUE(std::regex_search(texto, m, clase)) << c.responde << " is not declared in " << en;
        EXPECT_NE(m[1].str().find(c.interfaz), std::string::npos)
            << c.responde << " (" << en << ") is not built on " << c.interfaz;
    }
}

} // namespace
