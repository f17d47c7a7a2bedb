// Writes the seed corpus of every fuzz target, made by the program's own writers:
//   generar_semillas <folder> <resources folder>
// gives <folder>/<target>/<seed> for each target (the target's name without "fuzz_").

#include "entradas.h"

#include "comun/archivo_antiguo.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/arbolcondiciones.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "plataforma/campo.h"
#include "plataforma/ini.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/conjunto_prueba.h"
#include "principal/ventana.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// salida is the absolute output folder taken from the first argument, and trabajo is a scratch
// folder inside it. main sets both before any seed is written, and Semilla and every writer below
// depend on them.
fs::path salida, trabajo;

// Reads the whole file as raw bytes through the stream buffer. A file that cannot be opened gives
// an empty string rather than an error.
std::string Leer(const fs::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Writes one seed at <salida>/<objetivo>/<nombre>. It creates the target's folder on first use and
// truncates any earlier seed of the same name. main also passes this function to
// fuzz::SemillasEntradas, so that function's seeds go to the same place.
void Semilla(const std::string &objetivo, const std::string &nombre, const std::string &bytes)
{
    fs::create_directories(salida / objetivo);
    std::ofstream f(salida / objetivo / nombre, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void DatosYConfiguracion()
{
    LlenarConjuntoPrueba();
    const std::string curso = (trabajo / "curso.dat").string();
    // RutaDatos is set before the write with no argument, because the seed is then read back from
    // that same path. The two configuration seeds are read from the working folder after this
    // write.
    RutaDatos = curso;
    EscribirArchivoDatos();
    Semilla("archivodatos", "curso.dat", Leer(curso));
    Semilla("config", "curso.CFG", Leer(trabajo / "curso.CFG"));
    Semilla("config", "SELTAVIO.CFG", Leer(trabajo / "SELTAVIO.CFG"));

    // The comment file: a head of 14 bytes, then records of 316 (kind, owner, text).
    std::string kom(14, '\0');
    const struct { char tipo; const char *abrev, *texto; } comentarios[] = {
        {'P', "ANA", "Tutora de 1\xBA A"}, {'G', "1A", "Grupo biling\xFC" "e"}, {'A', "AU1", "Planta baja"},
        {'\xFF', "", ""}};
    for (const auto &c : comentarios) {
        std::string r(316, '\0');
        r[0] = c.tipo;
        // replace(pos, n, s) with n equal to strlen(s) overwrites bytes in place, so each record
        // stays exactly 316 bytes. The owner goes at offset 1 and the text at offset 6, and the
        // rest stays zero.
        r.replace(1, std::strlen(c.abrev), c.abrev);
        r.replace(6, std::strlen(c.texto), c.texto);
        kom += r;
    }
    Semilla("kom", "curso.KOM", kom);
    // An empty comment file is a seed of its own, so the reader starts from zero bytes as well.
    Semilla("kom", "vacio.KOM", "");

    // The data and the solution are cleared before the second write, so vacio.dat holds an empty
    // data set. That file is written to an explicit path.
    VaciarDatos();
    VaciarSolucion(1);
    const std::string vacio = (trabajo / "vacio.dat").string();
    EscribirArchivoDatos(vacio.c_str());
    Semilla("archivodatos", "vacio.dat", Leer(vacio));
}

void Tablas()
{
    TTabla t;
    t.SetDatabaseName(trabajo.string());
    t.SetTableName("asig.dbf");
    t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 4), dbf::CampoTexto("NOMBRE", 40),
                   dbf::CampoEntero32("ID"), dbf::CampoReal("HORAS"), dbf::CampoLogico("MARCA")};
    // The table is created with no records and saved as a seed before any row is added, which
    // gives a header-only file.
    t.CreateTable();
    Semilla("dbf", "vacia.dbf", Leer(trabajo / "asig.dbf"));
    t.Open();
    const struct { const char *abrev, *nombre; double horas; } filas[] = {
        {"MAT", "Matem\xE1ticas", 4}, {"LEN", "Lengua", 3.5}, {"ING", "Ingl\xE9s", 2}, {"EF", "", -1.25}};
    int n = 0;
    for (const auto &f : filas) {
        t.Append();
        // N counts up from 1, ID is n*1000 and MARCA is true on even rows. For example, the second
        // row (LEN) gets N 2, ID 2000 and MARCA true. The last row has an empty name and negative
        // hours.
        t.FieldByName("N")->SetAsInteger(++n);
        t.FieldByName("ABREV")->SetAsString(f.abrev);
        t.FieldByName("NOMBRE")->SetAsString(f.nombre);
        t.FieldByName("ID")->SetAsInteger(n * 1000);
        t.FieldByName("HORAS")->SetAsFloat(f.horas);
        t.FieldByName("MARCA")->SetAsBoolean(n % 2 == 0);
        t.Post();
    }
    // The first record is flagged deleted after all four rows are posted, so the file mixes live
    // and deleted records.
    t.First();
    t.Delete();   // a record flagged deleted stays in the file
    t.Close();
    Semilla("dbf", "asig.dbf", Leer(trabajo / "asig.dbf"));
    // The tabla target gets the same two files, read back from the dbf seeds already under salida
    // because the scratch copy has since changed.
    for (const char *nombre : {"vacia.dbf", "asig.dbf"}) Semilla("tabla", nombre, Leer(salida / "dbf" / nombre));
}

void IniEIdioma(const fs::path &recursos)
{
    ArchivoIni ini((trabajo / "Seltavio.ini").string());
    // The values cover a path, a negative integer and a quoted string with inner blanks, so the
    // ini reader sees each kind.
    ini.EscribirCadena("Path", "Path", "/home/centro/horarios");
    ini.EscribirCadena("Transformadores", "CarpetaIntercambio", "DTEMP");
    ini.EscribirEntero("Transformadores", "Numero", -42);
    ini.EscribirCadena("Otros", "Comillas", "\"  con blancos  \"");
    Semilla("ini", "Seltavio.ini", Leer(trabajo / "Seltavio.ini"));

    ArchivoIni idioma((trabajo / "Prueba.IDI").string());
    // The doubled backslash writes a literal backslash followed by n, not a line break. The
    // printf-style %s and the & of the next value are also kept as written.
    idioma.EscribirCadena("Otros", "SPrueba", "Primera l\xEDnea\\nSegunda %s");
    idioma.EscribirCadena("TMainForm", "MArchivo", "&Archivo");
    Semilla("traducir", "Prueba.IDI", Leer(trabajo / "Prueba.IDI"));
    const std::string castellano = Leer(recursos / "Castellano.IDI");
    Semilla("traducir", "Castellano.IDI", castellano);
    // The shipped language file feeds both the translation target and the plain ini target.
    Semilla("ini", "Castellano.IDI", castellano);
}

void Arboles(const fs::path &recursos)
{
    // One tree is produced by the program's own writer from the reference tree, and two more are
    // copied from the resources folder.
    Semilla("arbol", "referencia.tvw", EscribirNodosArbol(ArbolCondicionesReferencia()));
    for (const char *nombre : {"nodos1.tvw", "nodos2.tvw"}) Semilla("arbol", nombre, Leer(recursos / nombre));
}

void TextosYCondiciones()
{
    Semilla("texto", "acentos", "Matem\xE1ticas, Educaci\xF3n f\xEDsica, 1\xBD hora, A\xD1O");
    Semilla("texto", "utf8", texto::Cp1252AUtf8("A\xD1O.DAT / a\xF1o.dat \x80 \x9F\xFF"));
    Semilla("texto", "mal-formado", "\xC3\x28 \xE2\x82 \xF0\x9F\x98\x80 \xC0\xAF");

    const char *entradas[] = {"A.26", "@x03@B3@", "AI24Bi68Dx02", "2p8<Gz01E.4<"};
    int n = 0;
    for (const char *e : entradas) {
        // The 41-byte buffer is zero-filled first, so the memcpy without a terminator still leaves
        // a terminated string. Every input here is far shorter than 41 bytes.
        char codigos[41] = {};
        std::memcpy(codigos, e, std::strlen(e));
        char texto[TamTextoCondiciones];
        CondicionesATexto(codigos, texto);
        // The seeds are named c1 to c4, in the order of the inputs.
        Semilla("condiciones", "c" + std::to_string(++n), texto);
    }
}

// Files of the older versions, written by the writers of the tests' older layouts, over the
// small data set of the older-version tests, which uses every block those layouts hold.
void Antiguos()
{
    // Each version letter gets one data file written over that version's own base data set.
    for (char v : {'2', '5', '8', '9', 'A', 'B', 'C', 'D', 'E', 'G'})
        Semilla("antiguos", std::string("version-") + v + ".dat", antiguo::ArchivoDatos(v, antiguo::Base(v)));
}

// Solution files of the older versions over the tiny school, each with its free-text file after
// the line that fuzz_solucion splits them at.
void SolucionesAntiguas()
{
    auto sesion = [](const char *asig, const char *grup, const char *prof, const char *aula, int inicio,
                     int siguiente) {
        antiguo::Sesion s;
        s.asig = asig, s.grup = grup, s.prof = prof, s.aula = aula;
        s.inicio = inicio, s.siguiente = siguiente;
        return s;
    };
    antiguo::TextoLibre t;
    t.inicio = 10;
    t.profe = "ANA";
    t.lineas = {"Guardia", "", "", "", "fin"};
    for (char v : {'8', '9', 'A', 'C', 'D', 'E'}) {
        std::vector<antiguo::Sesion> ss = {sesion("MAT", "1A", "ANA", "AU1", 0, 0), sesion("LEN", "1A", "LUIS", "AU1", 4, 1),
                                           sesion("EF", "1A", "EVA", "GIM", 8, 3), sesion("ING", "1B", "LUIS", "AU2", 8, 2)};
        // The EF and ING sessions share connection number 1.
        ss[2].ncon = ss[3].ncon = 1;
        // Characters are compared by code, so in this list only '8' passes. Its starts and lengths
        // are halved; for example, LEN starting at 4 becomes 2.
        if (v <= '8')
            for (auto &s : ss) s.inicio /= 2, s.longitud /= 2;
        const std::string soluc = antiguo::ArchivoSoluc(v, ss, "Notas");
        Semilla("solucion", std::string("version-") + v, soluc);
        // Each version gives two seeds: the solution alone, and the solution followed by the
        // separator line and a free-text file with one text.
        Semilla("solucion", std::string("con-textos-") + v, soluc + "\n#TEXTOS#\n" + antiguo::ArchivoTextos(v, {t}));
    }
}

// Second files of a merge: the school with its sessions placed, the file tests' data set, none.
void SegundosDeFusion()
{
    escuela::CrearEscuelaColocada();
    const std::string escuela = (trabajo / "escuela.dat").string();
    EscribirArchivoDatos(escuela.c_str());
    Semilla("fusion", "escuela.dat", Leer(escuela));
    // The other two merge seeds are read from the archivodatos seeds written earlier, not
    // rewritten.
    for (const char *nombre : {"curso.dat", "vacio.dat"}) Semilla("fusion", nombre, Leer(salida / "archivodatos" / nombre));
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly two arguments are required; otherwise usage is printed and the exit status is 2.
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <carpeta> <carpeta de recursos>\n", argv[0]);
        return 2;
    }
    salida = fs::absolute(argv[1]);
    const fs::path recursos = argv[2];
    MensajesGuionados mensajes;
    // If ReservarMemoria does not return 1, nothing is written and the exit status is 1.
    if (ReservarMemoria() != 1) return 1;
    trabajo = salida / "trabajo";
    // The scratch folder is emptied first so leftovers from an earlier run cannot end up in a
    // seed.
    fs::remove_all(trabajo);
    fs::create_directories(trabajo);
    // The working folder is set before the configuration defaults and every writer that follows.
    CarpetaTrabajo = trabajo.string();
    PonerConfigPorDefecto(1);
    DatosYConfiguracion();
    Tablas();
    IniEIdioma(recursos);
    Arboles(recursos);
    TextosYCondiciones();
    fuzz::SemillasEntradas(Semilla);
    // From here on, the process's current folder is the output folder, for the older-version and
    // merge seeds.
    fs::current_path(salida);
    Antiguos();
    SolucionesAntiguas();
    SegundosDeFusion();
    // The scratch folder is removed, so only the seed folders remain under salida.
    fs::remove_all(trabajo);
    return 0;
}
