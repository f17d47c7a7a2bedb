#include "plataforma/dbf.h"
#include "plataforma/tabla.h"

#include "bench/medida.h"
#include "comun/carpeta_temporal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

namespace {

dbf::Estructura EstructuraDePrueba()
{
    dbf::Estructura e;
    std::string error;
    EXPECT_TRUE(dbf::CrearEstructura({dbf::CampoEntero16("N"), dbf::CampoTexto("ABREV", 4),
                                      dbf::CampoEntero32("ID"), dbf::CampoReal("HORA"),
                                      dbf::CampoLogico("MARCA"), dbf::CampoTexto("NOMBRE", 40)},
                                     e, error))
        << error;
    return e;
}

std::string Registro(const dbf::Estructura &e, int n, const char *abrev, int id, double hora, bool marca,
                     const char *nombre)
{
    std::string r = dbf::RegistroVacio(e);
    EXPECT_TRUE(dbf::PonerNumero(e, 0, r, n));
    dbf::PonerTexto(e, 1, r, abrev);
    EXPECT_TRUE(dbf::PonerNumero(e, 2, r, id));
    EXPECT_TRUE(dbf::PonerNumero(e, 3, r, hora));
    dbf::PonerLogico(e, 4, r, marca);
    dbf::PonerTexto(e, 5, r, nombre);
    return r;
}

} // namespace

TEST(Dbf, IdaYVueltaDeCadaTipoDeCampo)
{
    dbf::Estructura e = EstructuraDePrueba();
    std::vector<std::string> regs = {
        Registro(e, -32768, "MAT", 2147483647, 1.5, true, "Matem\xE1ticas \xBD"),
        Registro(e, 32767, "ABCDEFG", -2147483647, -0.25, false, ""),
        dbf::RegistroVacio(e),
    };
    dbf::Tabla t;
    std::string error;
    ASSERT_TRUE(dbf::Leer(dbf::Componer(e, regs), t, error)) << error;
    ASSERT_EQ(t.registros.size(), 3u);
    ASSERT_EQ(t.estructura.campos.size(), 6u);
    EXPECT_EQ(t.estructura.campos[3].tipo, 'N');
    EXPECT_EQ(t.estructura.campos[3].decimales, 4);

    double v;
    bool b;
    const std::string &r0 = t.registros[0];
    ASSERT_TRUE(dbf::LeerNumero(t.estructura, 0, r0, v));
    EXPECT_EQ(v, -32768);
    EXPECT_EQ(dbf::LeerTexto(t.estructura, 1, r0), "MAT");
    ASSERT_TRUE(dbf::LeerNumero(t.estructura, 2, r0, v));
    EXPECT_EQ(v, 2147483647);
    ASSERT_TRUE(dbf::LeerNumero(t.estructura, 3, r0, v));
    EXPECT_EQ(v, 1.5);
    ASSERT_TRUE(dbf::LeerLogico(t.estructura, 4, r0, b));
    EXPECT_TRUE(b);
    EXPECT_EQ(dbf::LeerTexto(t.estructura, 5, r0), "Matem\xE1ticas \xBD");

    const std::string &r1 = t.registros[1];
    EXPECT_EQ(dbf::LeerTexto(t.estructura, 1, r1), "ABCD");   // cut to the width
    ASSERT_TRUE(dbf::LeerNumero(t.estructura, 3, r1, v));
    EXPECT_EQ(v, -0.25);
    ASSERT_TRUE(dbf::LeerLogico(t.estructura, 4, r1, b));
    EXPECT_FALSE(b);

    const std::string &r2 = t.registros[2];   // blank numbers and logicals are null
    EXPECT_FALSE(dbf::LeerNumero(t.estructura, 0, r2, v));
    EXPECT_FALSE(dbf::LeerLogico(t.estructura, 4, r2, b));
    EXPECT_EQ(dbf::LeerTexto(t.estructura, 5, r2), "");

    std::string r = dbf::RegistroVacio(e);
    EXPECT_FALSE(dbf::PonerNumero(e, 0, r, 1234567));   // does not fit N 6
}

TEST(Dbf, CabeceraSinIndiceDeProduccionYEnCp1252)
{
    dbf::Estructura e = EstructuraDePrueba();
    std::string s = dbf::Componer(e, {Registro(e, 1, "A", 0, 0, false, "")});
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x03);
    EXPECT_EQ(s[28], 0);                                   // no .mdx
    EXPECT_EQ(static_cast<unsigned char>(s[29]), 0x57);   // Windows ANSI
    EXPECT_EQ(static_cast<unsigned char>(s.back()), 0x1A);
    EXPECT_EQ(s.size(), static_cast<size_t>(e.longitudCabecera + e.longitudRegistro + 1));
}

TEST(Dbf, DefinicionesNoValidasRechazadas)
{
    dbf::Estructura e;
    std::string error;
    EXPECT_FALSE(dbf::CrearEstructura({dbf::CampoTexto("NOMBREMUYLARGO", 4)}, e, error));
    EXPECT_FALSE(dbf::CrearEstructura({dbf::CampoTexto("A", 300)}, e, error));
    EXPECT_FALSE(dbf::CrearEstructura({{"X", 'M', 10, 0}}, e, error));
    EXPECT_FALSE(dbf::CrearEstructura({}, e, error));
    EXPECT_FALSE(error.empty());
}

// Damaged images: every one is refused with a reason and never read past its end.
TEST(Dbf, ArchivosDanadosRechazados)
{
    dbf::Estructura e = EstructuraDePrueba();
    const std::string bueno = dbf::Componer(e, {Registro(e, 1, "A", 0, 0, false, ""),
                                                Registro(e, 2, "B", 0, 0, false, "")});
    auto con = [&](size_t pos, std::initializer_list<unsigned char> bytes) {
        std::string s = bueno;
        for (unsigned char b : bytes) s[pos++] = static_cast<char>(b);
        return s;
    };
    const size_t finCabecera = static_cast<size_t>(e.longitudCabecera) - 1;
    struct Caso {
        const char *nombre;
        std::string imagen;
    } casos[] = {
        {"vac\xEDo", ""},
        {"demasiado corto", bueno.substr(0, 20)},
        {"cortado en el \xFAltimo registro", bueno.substr(0, bueno.size() - 10)},
        {"m\xE1s registros declarados", con(4, {3, 0, 0, 0})},
        {"cuenta enorme", con(4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"cabecera m\xE1s larga que el archivo", con(8, {0xFF, 0xFF})},
        {"cabecera sin terminador", con(finCabecera, {'X'})},
        {"registro m\xE1s corto que sus campos", con(10, {10, 0})},
        {"longitud de registro cero", con(10, {0, 0})},
        {"campo de longitud cero", con(32 + 16, {0})},
        {"sin campos", con(32, {0x0D})},
    };
    for (const Caso &c : casos) {
        dbf::Tabla t;
        std::string error;
        EXPECT_FALSE(dbf::Leer(c.imagen, t, error)) << c.nombre;
        EXPECT_FALSE(error.empty()) << c.nombre;
    }
    dbf::Tabla t;
    std::string error;
    EXPECT_TRUE(dbf::Leer(bueno, t, error)) << error;
    EXPECT_TRUE(dbf::Leer(bueno.substr(0, bueno.size() - 1), t, error)) << "sin marca de fin";
}

// A foreign number field wider than any written here takes a value over its whole width.
TEST(Dbf, NumeroEnCampoAnchoAjeno)
{
    dbf::Estructura e;
    std::string error;
    ASSERT_TRUE(dbf::CrearEstructura({dbf::CampoTexto("CUENTA", 120)}, e, error)) << error;
    std::string s = dbf::Componer(e, {dbf::RegistroVacio(e)});
    s[32 + 11] = 'N';
    s[32 + 17] = 2;
    dbf::Tabla t;
    ASSERT_TRUE(dbf::Leer(s, t, error)) << error;
    std::string r = t.registros[0];
    ASSERT_TRUE(dbf::PonerNumero(t.estructura, 0, r, 12.5));
    EXPECT_EQ(r, " " + std::string(115, ' ') + "12.50");
    double v = 0;
    ASSERT_TRUE(dbf::LeerNumero(t.estructura, 0, r, v));
    EXPECT_EQ(v, 12.5);
}

// Numbers are written and read with a decimal point whatever the C locale says (the GUI library
// switches it to the user's, where the separator may be a comma).
TEST(Dbf, NumerosConPuntoEnCualquierLocale)
{
    CarpetaTemporal dir;
    const std::string orden = "localedef -i es_ES -f UTF-8 '" + dir.Ruta() + "/es_ES.UTF-8' >/dev/null 2>&1";
    if (std::system(orden.c_str()) != 0) GTEST_SKIP() << "no se puede generar el locale es_ES";
    // Put back LOCPATH and the numeric locale however the test ends.
    struct Restaurar {
        const char *v = std::getenv("LOCPATH");
        std::string locpath = v ? v : "";
        bool habia = v != nullptr;
        std::string numerico = std::setlocale(LC_NUMERIC, nullptr);
        ~Restaurar()
        {
            std::setlocale(LC_NUMERIC, numerico.c_str());
            if (habia) setenv("LOCPATH", locpath.c_str(), 1);
            else unsetenv("LOCPATH");
        }
    } restaurar;
    setenv("LOCPATH", dir.Ruta().c_str(), 1);
    if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) GTEST_SKIP() << "el locale es_ES no se activa";

    dbf::Estructura e = EstructuraDePrueba();
    std::string r = dbf::RegistroVacio(e);
    EXPECT_TRUE(dbf::PonerNumero(e, 3, r, 1.5));
    EXPECT_EQ(r.substr(static_cast<size_t>(e.desplazamientos[3]), 19), "             1.5000");
    double v = 0;
    EXPECT_TRUE(dbf::LeerNumero(e, 3, r, v));
    EXPECT_EQ(v, 1.5);

    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("reales");
    t.FieldDefs = {dbf::CampoReal("HORA")};
    t.CreateTable();
    t.Open();
    ASSERT_TRUE(t.Append());
    t.FieldByName("HORA")->SetAsString("2,25");
    EXPECT_EQ(t.FieldByName("HORA")->AsString(), "2.25");
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.FieldByName("HORA")->AsFloat(), 2.25);
}

// A foreign file: longer header after the terminator, a date field and a deleted record.
TEST(Dbf, ArchivoAjenoLeidoConSusBorrados)
{
    CarpetaTemporal dir;
    std::string s(32, '\0');
    s[0] = 0x30;
    auto campo = [&](const char *nombre, char tipo, int largo) {
        std::string d(32, '\0');
        std::copy(nombre, nombre + std::strlen(nombre), d.begin());
        d[11] = tipo;
        d[16] = static_cast<char>(largo);
        s += d;
    };
    campo("ABREV", 'C', 4);
    campo("FECHA", 'D', 8);
    s += '\x0D';
    s += std::string(263, '\0');   // back link area
    size_t cabecera = s.size();
    s[8] = static_cast<char>(cabecera & 0xFF);
    s[9] = static_cast<char>(cabecera >> 8);
    s[10] = 13;
    s[4] = 3;
    s += " MAT 20240131*BORR20240101 FIS 20231212";
    std::ofstream(dir / "MATIB.DBF", std::ios::binary) << s;

    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("MatIB.dbf");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2);
    std::vector<std::string> vistos;
    for (t.First(); !t.Eof(); t.Next())
        vistos.push_back(t.FieldByName("abrev")->AsString() + "/" + t.FieldByName("FECHA")->AsString());
    EXPECT_EQ(vistos, (std::vector<std::string>{"MAT/20240131", "FIS/20231212"}));
    t.SetIndexName("ABREV");   // a field name serves as an ascending index
    t.First();
    EXPECT_EQ(t.FieldByName("ABREV")->AsString(), "FIS");
}

TEST(Dbf, TablaDanadaNoSeAbre)
{
    CarpetaTemporal dir;
    dbf::Estructura e = EstructuraDePrueba();
    std::string s = dbf::Componer(e, {Registro(e, 1, "A", 0, 0, false, "")});
    s[4] = 50;
    std::ofstream(dir / "mal.dbf", std::ios::binary) << s;
    TTabla t;
    t.SetDatabaseName(dir.Ruta());
    t.SetTableName("MAL");
    EXPECT_THROW(t.Open(), ErrorBaseDatos);
    EXPECT_FALSE(t.Active());
}

// A table is read whichever dBASE program wrote it: the first byte, its version (dBASE III, IV
// and V with or without memo, FoxBASE, FoxPro, Visual FoxPro, Visual Objects, Clipper), does not
// change the header and field descriptors this layer reads.
TEST(Dbf, CadaVersionDelFormatoSeLee)
{
    CarpetaTemporal dir;
    dbf::Estructura e = EstructuraDePrueba();
    const std::string bueno = dbf::Componer(e, {Registro(e, 1, "A", 7, 0, false, "Uno")});
    for (unsigned char version : {0x02, 0x03, 0x04, 0x05, 0x07, 0x43, 0x63, 0x7B, 0x83, 0x87, 0x8B, 0x8E, 0xCB,
                                  0xE5, 0xF5, 0xFB}) {
        std::string s = bueno;
        s[0] = static_cast<char>(version);
        const std::string ruta = dir / "ajena.dbf";
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << s;
        dbf::Tabla t;
        std::string error;
        EXPECT_TRUE(dbf::LeerArchivo(ruta, t, error)) << std::hex << int{version} << ": " << error;
        EXPECT_EQ(t.registros.size(), 1u) << std::hex << int{version};
    }
}

// What this layer writes, an independent dBASE reader reads with the same rows.
TEST(Dbf, LectorIndependienteVeLasMismasFilas)
{
    const char *python = "/usr/bin/python3";
    if (!std::filesystem::exists(python)) GTEST_SKIP() << "python3 no est\xE1 instalado";
    CarpetaTemporal dir;
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("Soluc.DBF");
        t.FieldDefs = {dbf::CampoTexto("ASIG", 4), dbf::CampoEntero16("DIA"), dbf::CampoReal("HORA"),
                       dbf::CampoEntero32("NASIG"), dbf::CampoLogico("MARCA")};
        t.CreateTable();
        t.Open();
        ASSERT_TRUE(t.Append());
        t.FieldByName("ASIG")->SetAsString("Fr\xE9\xBD");
        t.FieldByName("DIA")->SetAsInteger(-3);
        t.FieldByName("HORA")->SetAsFloat(2.5);
        t.FieldByName("NASIG")->SetAsInteger(123456789);
        t.FieldByName("MARCA")->SetAsBoolean(true);
        ASSERT_TRUE(t.Post());
        ASSERT_TRUE(t.Append());
        t.FieldByName("ASIG")->SetAsString("X");
        ASSERT_TRUE(t.Post());
        ASSERT_TRUE(t.Append());
        t.FieldByName("ASIG")->SetAsString("BORR");
        ASSERT_TRUE(t.Post());
        ASSERT_TRUE(t.Delete());
        t.Close();
    }
    const std::string salida = dir / "salida.txt";
    const std::string guion = dir / "leer.py";
    std::ofstream(guion) << "import sys, dbfread\n"
                            "t = dbfread.DBF(sys.argv[1], encoding='cp1252')\n"
                            "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                            "    f.write(' '.join('%s:%s:%d:%d' % (c.name, c.type, c.length, c.decimal_count)"
                            " for c in t.fields) + '\\n')\n"
                            "    for r in t:\n"
                            "        f.write(repr(list(r.values())) + '\\n')\n";
    std::string orden = std::string(python) + " '" + guion + "' '" + dir / "Soluc.DBF" + "' '" + salida + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    std::ifstream f(salida);
    std::string cabecera, fila1, fila2, resto;
    std::getline(f, cabecera);
    std::getline(f, fila1);
    std::getline(f, fila2);
    std::getline(f, resto);
    EXPECT_EQ(cabecera, "ASIG:C:4:0 DIA:N:6:0 HORA:N:19:4 NASIG:N:11:0 MARCA:L:1:0");
    EXPECT_EQ(fila1, "['Fr\xC3\xA9\xC2\xBD', -3, 2.5, 123456789, True]");
    EXPECT_EQ(fila2, "['X', None, None, None, None]");
    EXPECT_EQ(resto, "");   // the deleted row is not there
}

// Whatever lies past a table's end mark (a foreign program's slack, a 1 GB tail) is no part of
// the table: an append reads no more of the file than the bytes it overwrites, and cuts the tail
// off, so the file is what a full write of the table makes.
TEST(Dbf, UnaAltaNoLeeLaColaYLaCorta)
{
    CarpetaTemporal dir;
    const dbf::Estructura e = EstructuraDePrueba();
    const std::string ruta = dir / "cola.dbf";
    const std::string uno = Registro(e, 1, "A", 1, 0, false, "Uno");
    const std::string dos = Registro(e, 2, "B", 2, 0, false, "Dos");
    std::string error;
    ASSERT_TRUE(dbf::EscribirArchivo(ruta, e, {uno}, error)) << error;
    constexpr std::uintmax_t Cola = std::uintmax_t{256} << 20;   // sparse: no disk taken
    std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) + Cola);

    const long long antes = medida::BytesLeidos();
    ASSERT_GE(antes, 0) << "no /proc/self/io";
    {
        dbf::ArchivoAbierto archivo(ruta);
        ASSERT_TRUE(archivo.AnadirRegistro(e, 1, dos));
    }
    EXPECT_LT(medida::BytesLeidos() - antes, 1LL << 20) << "bytes read by one append";
    std::ifstream leido(ruta, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(leido)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(bytes.substr(4) == dbf::Componer(e, {uno, dos}).substr(4)) << "the file is the table whole, "
                                                                                 "its tail cut off ("
                                                                              << bytes.size() << " bytes)";
}

// The file an append opens is a regular file: a table whose name now leads to a device or a pipe
// is not written to (a write to /dev/zero would pass for done).
TEST(Dbf, UnaAltaNoSeEscribeEnLoQueNoEsArchivo)
{
    CarpetaTemporal dir;
    const dbf::Estructura e = EstructuraDePrueba();
    const std::string r = Registro(e, 1, "A", 1, 0, false, "Uno");
    std::filesystem::create_symlink("/dev/zero", dir / "cero.dbf");
    ASSERT_EQ(::mkfifo((dir / "tubo.dbf").c_str(), 0600), 0);
    for (const char *nombre : {"cero.dbf", "tubo.dbf"}) {
        dbf::ArchivoAbierto archivo(dir / nombre);
        EXPECT_FALSE(archivo.AnadirRegistro(e, 0, r)) << nombre;
        EXPECT_FALSE(archivo.EscribirRegistro(e, 0, r)) << nombre;
    }
}

// Random bytes that happen to begin as a table does are no table: refused as such, not as a
// table too large (what they would declare is no size they hold).
TEST(Dbf, BytesAlAzarNoSonUnaTablaDemasiadoGrande)
{
    CarpetaTemporal dir;
    std::mt19937 azar(1979);
    for (unsigned char version : {0x03, 0x30, 0x83, 0xF5}) {
        for (int vez = 0; vez < 8; ++vez) {
            std::string b(64 << 10, '\0');
            for (char &c : b) c = static_cast<char>(azar());
            b[0] = static_cast<char>(version);
            const std::string ruta = dir / "azar.dbf";
            std::ofstream(ruta, std::ios::binary | std::ios::trunc) << b;
            dbf::Tabla t;
            std::string error;
            EXPECT_FALSE(dbf::LeerArchivo(ruta, t, error));
            EXPECT_NE(error.find("no es una tabla dBASE"), std::string::npos) << error;
        }
    }

    // A real table cut short is still told as such.
    const dbf::Estructura e = EstructuraDePrueba();
    std::string s = dbf::Componer(e, {Registro(e, 1, "A", 0, 0, false, ""), Registro(e, 2, "B", 0, 0, false, "")});
    s[4] = 50;
    std::ofstream(dir / "corta.dbf", std::ios::binary) << s;
    dbf::Tabla t;
    std::string error;
    EXPECT_FALSE(dbf::LeerArchivo(dir / "corta.dbf", t, error));
    EXPECT_NE(error.find("m\xE1s corto"), std::string::npos) << error;
}

// A table that cannot be written names the file and the cause.
TEST(Dbf, UnaTablaQueNoSeEscribeDiceLaCausa)
{
    CarpetaTemporal dir;
    const dbf::Estructura e = EstructuraDePrueba();
    std::filesystem::create_directory(dir / "carpeta.dbf");
    const struct {
        std::string ruta;
        const char *causa;
    } casos[] = {
        {dir / "carpeta.dbf", "no es un archivo"},
        {dir / "no/existe.dbf", "su carpeta no existe"},
    };
    for (const auto &c : casos) {
        std::string error;
        EXPECT_FALSE(dbf::EscribirArchivo(c.ruta, e, {}, error));
        EXPECT_EQ(error, "no se puede escribir " + c.ruta + ": " + c.causa);
    }
}
