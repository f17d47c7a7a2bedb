// Data-set files of versions '2' to 'G', written here byte by byte from their layouts.
#include "conjunto_prueba.h"

#include "bench/medida.h"
#include "comun/archivo_antiguo.h"
#include "motor/modelo.h"
#include "principal/antiguos.h"
#include "principal/archivodatos.h"
#include "principal/historia.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using antiguo::Base;
using antiguo::BloqueGrupo;

// Fixture whose Leer writes the bytes that antiguo::ArchivoDatos builds for the version's layout,
// then reads them with LeerArchivoDatos and returns its result: 1 when the data set loads, 0 when
// it is rejected.
class Antiguos : public PruebaArchivos {
protected:
    int Leer(char version, const antiguo::Datos &d, const std::string &nombre = "viejo.dat")
    {
        Escribir(Ruta(nombre), antiguo::ArchivoDatos(version, d));
        return LeerArchivoDatos(Ruta(nombre).c_str());
    }
};

// --- One file per layout ---------------------------------------------------------------------

struct CasoVersion {
    // The version character, which the reader stores in byte 8 of the signature.
    char version;
    // Header byte 11. Up to version 'B', '0' here keeps subject names at 20 characters.
    char caracter11;
};

// Lets googletest print the case readably in failure output.
void PrintTo(const CasoVersion &c, std::ostream *os)
{
    *os << "version " << c.version << ", byte 11 '" << c.caracter11 << "'";
}

class PorVersion : public Antiguos, public ::testing::WithParamInterface<CasoVersion> {};

// Versions compare as characters, so digits sort below letters and a test such as v >= 'C' holds
// for 'C' to 'G' and for no digit version.
TEST_P(PorVersion, LeeCadaBloqueSegunSuDisposicion)
{
    const char v = GetParam().version;
    antiguo::Datos d = Base(v);
    d.caracter11 = GetParam().caracter11;
    // On failure, prints the first question text so the rejection reason shows.
    ASSERT_EQ(Leer(v, d), 1) << (mensajes.preguntas.empty() ? "" : mensajes.preguntas[0].texto);
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_EQ(FirmaArchivo[8], v);
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(HaySolucion, 0);
    EXPECT_EQ(RutaDatos, Ruta("viejo.dat"));
    EXPECT_EQ(NombreDatos, "viejo");

    // Subject names: 20 characters where the layout gives 21 bytes.
    const bool nombresCortos = v <= '4' || (v <= 'B' && GetParam().caracter11 == '0');
    ASSERT_EQ(NumNomAsig, 2);
    // "Matematicas aplicada" is the first 20 characters of the 27-character name.
    EXPECT_STREQ(NomAsigs[0].NOMBRE, nombresCortos ? "Matematicas aplicada" : "Matematicas aplicadas 12345");
    EXPECT_STREQ(NomAsigs[0].ABREV, "MAT");
    EXPECT_EQ(NomAsigs[1].ID, 1);
    EXPECT_STREQ(NomAsigs[0].ABREV8, v >= 'C' ? "MATEMAT" : "");
    EXPECT_EQ(NomAsigs[0].POND, v <= '4' ? 1 : 2);
    // Before 'D' no colours are stored, so subjects get the same defaults as connection blocks:
    // ColorConex of their index and a default style.
    EXPECT_EQ(NomAsigs[1].COLORFONDO, v >= 'D' ? 0x00112233 : ColorConex(1));
    EXPECT_EQ(NomAsigs[1].ESTILOFOND, v >= 'D' ? 3 : 4);
    EXPECT_EQ(NomAsigs[1].COLORFUENT, v >= 'D' ? 0x00445566 : 0);
    EXPECT_EQ(NomAsigs[1].ACTIV, 0);

    // Groups, teachers and rooms.
    ASSERT_EQ(NumGrupos, 2);
    ASSERT_EQ(NumProfes, 2);
    ASSERT_EQ(NumAulas, 1);
    EXPECT_EQ(Grupos[1].ID, 1);
    EXPECT_EQ(Grupos[1].N, v >= 'C' ? 12 : 20);
    EXPECT_EQ(Profes[0].N, v >= 'C' ? 21 : 10);
    EXPECT_STREQ(Grupos[0].ABREV, "1A");
    EXPECT_EQ(Grupos[0].MAXALUM, 30);
    // "1" is taken from the abbreviation "1A", as tested further down.
    EXPECT_STREQ(Grupos[0].NIVEL, v <= '8' ? "1" : "ESO");   // before '9' from the abbreviation
    EXPECT_STREQ(Grupos[0].CURSO, "1");
    EXPECT_STREQ(Grupos[0].GRUPO, "A");
    EXPECT_STREQ(Grupos[0].DESCRIP, v >= 'C' ? "Primero" : "");
    EXPECT_STREQ(Grupos[0].Condiciones, v >= 'A' ? "Ap24" : "");
    EXPECT_STREQ(Profes[0].ABREV, "PMAT");
    EXPECT_STREQ(Profes[0].NOMBRE, "Perez");
    EXPECT_EQ(Profes[0].MAXHDIA, 5);
    EXPECT_EQ(Profes[0].MINHDIA, 2);
    EXPECT_EQ(Profes[1].MAXHDIA, 4);
    EXPECT_STREQ(Profes[0].DEPART, v >= 'C' ? "Ciencias" : "-");
    EXPECT_STREQ(Profes[0].Condiciones, v >= 'A' ? "Ax24" : "");
    EXPECT_STREQ(Aulas[0].EDIFICIO, v >= 'C' ? "B" : "");
    EXPECT_EQ(UsarMacrosPref, v >= 'A' ? 1 : 0);

    // Marks: one per half hour from '9', before it one per hour on both halves.
    EXPECT_EQ(Profes[0].Cuadro[3], v >= '9' ? 'x' : '.');
    EXPECT_EQ(Profes[0].Cuadro[6], v >= '9' ? '.' : 'x');
    EXPECT_EQ(Profes[0].Cuadro[7], v >= '9' ? '.' : 'x');
    EXPECT_EQ(Profes[0].Cuadro[279], '.');
    EXPECT_EQ(Grupos[1].Cuadro[0], '.');

    // Subject lines, their references resolved against the data set read.
    ASSERT_EQ(NumLineasAsig, 2);
    const TLineaAsig &l = LineasAsig[0];
    EXPECT_EQ(l.ID, 0);
    EXPECT_EQ(l.IdNomAsig, 0);
    EXPECT_EQ(l.IdGrupo, 0);
    EXPECT_EQ(l.IdProfe, 0);
    EXPECT_EQ(l.IdAula, 0);
    EXPECT_EQ(l.IdActiv, NINGUNO);
    EXPECT_STREQ(l.NHORAS, "3");
    EXPECT_STREQ(l.SESI, "21");
    EXPECT_EQ(l.NALUM, 25);
    EXPECT_EQ(l.TIPO, 'T');
    EXPECT_EQ(l.NCON, 5);
    EXPECT_EQ(l.NCONFLEX, NINGUNO);
    EXPECT_EQ(l.NIVELCON, NINGUNO);
    // Version '9' numbered the days of a condition.
    EXPECT_STREQ(l.Condiciones, v == '9' ? "Ax02" : v >= '9' ? "1x02" : "");
    EXPECT_EQ(LineasAsig[1].IdAula, INDETERMINADO);
    EXPECT_EQ(UsarAulaIndeterminada, 1);
    EXPECT_EQ(UsarProfIndeterminado, 0);

    // Subjects of teachers from 'A'; a teacher the data set lacks leaves its place empty.
    if (v >= 'A') {
        ASSERT_EQ(NumAsigProf, 1);
        const TAsigProf &a = AsigProfs[0];
        EXPECT_EQ(a.ID, 0);
        EXPECT_EQ(a.IdNomAsig, 0);
        EXPECT_STREQ(a.ASIG, "MAT");
        EXPECT_STREQ(a.NIVEL, "ESO");
        EXPECT_STREQ(a.CURSO, "1");
        EXPECT_EQ(a.IdProfes[0], 0);
        EXPECT_STREQ(a.PR[0], "PMAT");
        EXPECT_EQ(a.NGR[0], 2);
        // The second teacher slot names a teacher missing from the data set, so it is left empty:
        // NINGUNO, an empty abbreviation and 0 groups.
        EXPECT_EQ(a.IdProfes[1], NINGUNO);
        EXPECT_STREQ(a.PR[1], "");
        EXPECT_EQ(a.NGR[1], 0);
    } else {
        EXPECT_EQ(NumAsigProf, 0);
    }
    // Files before version '4' carry no comment text.
    EXPECT_STREQ(ComentDatos, v >= '4' ? "Curso de prueba" : "");
    EXPECT_EQ(BloquesConex[5].COLORFONDO, v >= 'D' ? 0x00123456 : ColorConex(5));
    EXPECT_EQ(BloquesConex[5].ESTILOFOND, v >= 'D' ? 2 : 5);
    // Reading leaves no cell grid attached to a connection block.
    EXPECT_EQ(BloquesConex[5].Celdas, nullptr);
    // The file read goes into history slot 4.
    EXPECT_EQ(Historia[4], Ruta("viejo.dat"));
}

// Ten layouts, named after the version and byte 11, such as "B_1". Byte 11 is varied only where it
// changes the name width: '5' and 'B'.
INSTANTIATE_TEST_SUITE_P(Disposiciones, PorVersion,
                         ::testing::Values(CasoVersion{'3', '0'}, CasoVersion{'5', '0'},
                                           CasoVersion{'5', '1'}, CasoVersion{'8', '0'},
                                           CasoVersion{'9', '0'}, CasoVersion{'A', '0'},
                                           CasoVersion{'B', '1'}, CasoVersion{'C', '0'},
                                           CasoVersion{'D', '0'}, CasoVersion{'F', '0'}),
                         [](const auto &i) {
                             return std::string(1, i.param.version) + "_" + i.param.caracter11;
                         });

// The tools of the older versions' day could leave an end-of-file mark or a sector's padding
// after the blocks; such a file opens as before, while a file far longer than its blocks is no
// data set of its header.
TEST_F(Antiguos, UnaColaCortaTrasLosBloquesSeAceptaYUnaLargaNo)
{
    const std::string bloques = antiguo::ArchivoDatos('D', Base('D'));
    // A single end-of-file byte and 511 zero bytes of padding are both accepted without any
    // question.
    Escribir(Ruta("marca.dat"), bloques + '\x1a');
    EXPECT_EQ(LeerArchivoDatos(Ruta("marca.dat").c_str()), 1);
    Escribir(Ruta("sector.dat"), bloques + std::string(511, '\0'));
    EXPECT_EQ(LeerArchivoDatos(Ruta("sector.dat").c_str()), 1);
    EXPECT_TRUE(mensajes.preguntas.empty());

    // A megabyte of trailing zeros is rejected with one message naming the file.
    Escribir(Ruta("largo.dat"), bloques + std::string(1 << 20, '\0'));
    EXPECT_EQ(LeerArchivoDatos(Ruta("largo.dat").c_str()), 0);
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, "Archivo incompatible.\n" + Ruta("largo.dat") +
                                               ": tiene m\xE1s bytes de los que su cabecera puede tener.");
}

// An older data set is opened and read once: the bytes the version was told from are the bytes
// its reader takes, and the file is not opened again by its path.
TEST_F(Antiguos, SeLeeUnaSolaVez)
{
    antiguo::Datos d = Base('G');
    // 401 lines push the 'G' file past 20000 bytes, so a second full read would show clearly in
    // the count.
    for (int i = 0; i < 400; ++i) {
        antiguo::Linea l = d.lineas[0];
        l.ncon = 0;
        d.lineas.push_back(l);
    }
    const std::string bytes = antiguo::ArchivoDatos('G', d);
    ASSERT_GT(bytes.size(), 20000u);
    Escribir(Ruta("viejo.dat"), bytes);
    const long long antes = medida::BytesLeidos();
    ASSERT_GE(antes, 0) << "no /proc/self/io";
    EXPECT_EQ(LeerArchivoDatos(Ruta("viejo.dat").c_str()), 1);
    // Reading everything twice would cost at least twice the file size, which this 1.5× bound
    // catches.
    EXPECT_LT(medida::BytesLeidos() - antes, static_cast<long long>(bytes.size() * 3 / 2));
}

// --- The edge cases of the conversions ---------------------------------------------------------

TEST_F(Antiguos, LosGruposSinNombreLoTomanDeSuAbreviatura)
{
    struct Caso {
        // The test expects "3B" to split into level 3, year 3, group B, and "1ESA" into 1E, S and
        // A. A single character fills all three parts.
        const char *abrev, *nivel, *curso, *grupo;
    } casos[] = {{"3B", "3", "3", "B"}, {"1ESA", "1E", "S", "A"}, {"2CD", "2", "C", "D"}, {"A", "A", "A", "A"}};
    antiguo::Datos d = Base('8');
    d.grupos.clear();
    // Groups get an empty name, so every part must come from the abbreviation; lines are cleared
    // so none refer to the replaced groups.
    for (const Caso &c : casos) d.grupos.push_back({0, "", c.abrev, 0, "", "", ""});
    d.lineas.clear();
    ASSERT_EQ(Leer('8', d), 1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].abrev);
        EXPECT_STREQ(Grupos[i].NIVEL, casos[i].nivel);
        EXPECT_STREQ(Grupos[i].CURSO, casos[i].curso);
        EXPECT_STREQ(Grupos[i].GRUPO, casos[i].grupo);
        EXPECT_STREQ(Grupos[i].TURNO, "");
    }
}

TEST_F(Antiguos, CadaParteDelNombreDeUnGrupoAcabaEnSuAncho)
{
    // Every byte of the name block set: no part of it holds a NUL of its own.
    for (char v : {'A', 'C', 'G'}) {
        SCOPED_TRACE(v);
        antiguo::Datos d = Base(v);
        // The 40 bytes are 2 T, 6 N, 4 C, 2 G and 26 R. Each part keeps one byte fewer than its
        // slot, such as 5 of the 6 N's.
        d.grupos[1].nombre = "TTNNNNNNCCCCGGRRRRRRRRRRRRRRRRRRRRRRRRRR";
        ASSERT_EQ(Leer(v, d), 1);
        const TRecurso &g = Grupos[1];
        EXPECT_EQ(std::string(g.TURNO), "T");
        EXPECT_EQ(std::string(g.NIVEL), "NNNNN");
        EXPECT_EQ(std::string(g.CURSO), "CCC");
        EXPECT_EQ(std::string(g.GRUPO), "G");
        // NOMBRE from offset 14, just past the four parts, must stay all zero.
        EXPECT_EQ(std::string(g.NOMBRE + 14, 27), std::string(27, '\0'));
    }
}

TEST_F(Antiguos, LasMarcasPorHoraLlenanAmbasMediasHoras)
{
    antiguo::Datos d = Base('8');
    std::string marcas(30, '.');
    marcas[2 * 6 + 3] = 'z';   // day 2, hour 3 of a 5 x 6 week
    marcas[29] = 'p';          // the last hour of the week
    d.profes[1].marcas = marcas;
    ASSERT_EQ(Leer('8', d), 1);
    // Hour h of the file fills half-hour slots 2h and 2h + 1: mark 15 fills 30 and 31, and mark 29
    // fills 58 and 59.
    const char *c = Profes[1].Cuadro;
    EXPECT_EQ(c[30], 'z');
    EXPECT_EQ(c[31], 'z');
    EXPECT_EQ(c[29], '.');
    EXPECT_EQ(c[32], '.');
    EXPECT_EQ(c[58], 'p');
    EXPECT_EQ(c[59], 'p');
    for (int i = 60; i < 280; ++i) ASSERT_EQ(c[i], '.') << i;
}

TEST_F(Antiguos, LosCortesEmpaquetadosSeSeparan)
{
    antiguo::Datos d = Base('C');
    // The reader splits the packed value by 21: the remainder 3 goes to Cortes[0] and the quotient
    // 2 to Cortes[4].
    d.corteA = 45;       // 3 + 21 x 2
    d.corteB = 4;
    d.corte2 = 0;
    ASSERT_EQ(Leer('C', d), 1);
    EXPECT_EQ(Cortes[0], 3);
    EXPECT_EQ(Cortes[4], 2);
    EXPECT_EQ(Cortes[1], 4);
    EXPECT_EQ(Cortes[5], 0);
    EXPECT_EQ(NumTramos, 4);
    // The first span ends after hour 3, which is half-hour slot 6.
    EXPECT_EQ(LimitesTramo[1], 6);
}

TEST_F(Antiguos, UnaConexionFlexibleDeLaVersionDPasaANCONFLEX)
{
    antiguo::Datos d = Base('D');
    // In 'D', type 'F' on a line moves its connection number into NCONFLEX. NCON is left at
    // NINGUNO, and the data set turns flexible connections on.
    d.lineas[1].ncon = 7;
    d.lineas[1].tipoConex = 'F';
    d.lineas[1].nivelcon = 2;
    ASSERT_EQ(Leer('D', d), 1);
    EXPECT_EQ(LineasAsig[1].NCONFLEX, 7);
    EXPECT_EQ(LineasAsig[1].NCON, NINGUNO);
    EXPECT_EQ(LineasAsig[1].NIVELCON, 2);
    EXPECT_EQ(LineasAsig[0].NCON, 5);
    EXPECT_EQ(UsarConexFlexibles, 1);
}

TEST_F(Antiguos, LaVersion2TomaLasHorasDeLosProfesoresDeLaCabecera)
{
    antiguo::Datos d = Base('2');
    // Version '2' takes each teacher's daily hours from the header. It has no comment text.
    d.maxHoras = 6;
    d.minHoras = 1;
    ASSERT_EQ(Leer('2', d), 1);
    EXPECT_EQ(Profes[0].MAXHDIA, 6);
    EXPECT_EQ(Profes[0].MINHDIA, 1);
    EXPECT_STREQ(ComentDatos, "");
}

TEST_F(Antiguos, LosTextosOemSeConviertenAntesDeLaVersionB)
{
    for (char v : {'8', 'A', 'B'}) {
        SCOPED_TRACE(v);
        antiguo::Datos d = Base(v);
        d.nombres[1].nombre = "Espa\xA4ol";    // cp850 'ñ'
        d.grupos[1].abrev = "2\xA5";            // cp850 'Ñ'
        d.lineas[1].grup = "2\xA5";
        d.profes[1].nombre = "Mu\xA4oz";
        d.coment = "A\xA4o";
        ASSERT_EQ(Leer(v, d), 1);
        // Only versions before 'B' are converted from cp850 bytes to cp1252; 'B' keeps the bytes
        // as written.
        const bool oem = v < 'B';
        EXPECT_STREQ(NomAsigs[1].NOMBRE, oem ? "Espa\xF1ol" : "Espa\xA4ol");
        EXPECT_STREQ(Grupos[1].ABREV, oem ? "2\xD1" : "2\xA5");
        EXPECT_STREQ(Profes[1].NOMBRE, oem ? "Mu\xF1oz" : "Mu\xA4oz");
        EXPECT_STREQ(ComentDatos, oem ? "A\xF1o" : "A\xA4o");
        EXPECT_EQ(LineasAsig[1].IdGrupo, 1);   // both sides converted: the line still finds it
    }
}

TEST_F(Antiguos, GuardadoEnElFormatoActualSeLeeIgual)
{
    ASSERT_EQ(Leer('D', Base('D')), 1);
    // Round trip: a snapshot before writing in the current format must equal one after reading
    // back, and the new signature carries 'L' at byte 8.
    std::string antes = InstantaneaModelo();
    ASSERT_EQ(EscribirArchivoDatos(Ruta("nuevo.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("nuevo.dat").c_str()), 1);
    EXPECT_EQ(InstantaneaModelo(), antes);
    EXPECT_EQ(FirmaArchivo[8], 'L');
}

// --- Bad input ---------------------------------------------------------------------------------

struct CasoMalo {
    const char *nombre;
    // Builds the bytes of the bad file.
    std::string (*archivo)();
    // Expected text; ConRutaRechazada fills its %s with the path.
    const char *mensaje;
};

void PrintTo(const CasoMalo &c, std::ostream *os)
{
    *os << c.nombre;
}

std::string Completo()
{
    return antiguo::ArchivoDatos('D', Base('D'));
}

// Drops the given number of bytes from the end of a complete 'D' file, so the file ends inside a
// chosen block.
std::string Cortado(std::size_t quitar)
{
    std::string b = Completo();
    return b.substr(0, b.size() - quitar);
}

// Builds a file of version v from Base(v) after the given change.
std::string ConDatos(char v, void (*cambiar)(antiguo::Datos &))
{
    antiguo::Datos d = Base(v);
    cambiar(d);
    return antiguo::ArchivoDatos(v, d);
}

// A count over the limit is reported as too large for memory, with the limit: 1001 against 1000. A
// negative count, no days, 21 hours or a cut outside the day counts as a damaged header.
const CasoMalo casosMalos[] = {
    {"SinBloques", [] { return Completo().substr(0, 40); }, "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"SinUnByteDeLosColores", [] { return Cortado(1); }, "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"SinLosColores", [] { return Cortado(16000); }, "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"CortadoEnLasMarcas",
     [] { return Cortado(16000 + 1200 + 85 + 2 * 106 + 150); }, "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"CortadoEnLasLineas", [] { return Cortado(16000 + 1200 + 85 + 50); }, "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"SinElComentario", [] { return Cortado(16000 + 600); }, "Archivo incompatible.\n%s: acaba antes de lo que dice su cabecera: le faltan datos."},
    {"CabeceraIncompleta", [] { return std::string("DOVIRA-VD.00E 5 6 0 0 5 2 2"); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"VersionUno", [] { std::string b = Completo(); b[8] = '1'; return b; }, "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"VersionDesconocida", [] { std::string b = Completo(); b[8] = 'Z'; return b; },
     "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"FirmaAjena", [] { std::string b = Completo(); b[0] = 'X'; return b; }, "Archivo incompatible.\n%s: no es un conjunto de datos."},
    {"DemasiadosGrupos",
     [] { return ConDatos('D', [](antiguo::Datos &d) { d.grupos.resize(MaxGrupos + 1, d.grupos[1]); }); },
     "Este archivo no cabe en la memoria.\n%s: tiene 1001 grupos y s\xF3lo caben 1000."},
    {"DemasiadasAsignaturasDeProfesores",
     [] { return ConDatos('A', [](antiguo::Datos &d) { d.numAsigProf = MaxAsigProf + 1; }); },
     "Este archivo no cabe en la memoria.\n%s: tiene 1001 asignaturas de profesores y s\xF3lo caben 1000."},
    {"CuentaNegativa",
     [] { return ConDatos('A', [](antiguo::Datos &d) { d.numAsigProf = -1000; }); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"SinDias", [] { return ConDatos('C', [](antiguo::Datos &d) { d.dias = 0; }); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"VeintiunaHoras", [] { return ConDatos('C', [](antiguo::Datos &d) { d.horas = 21; }); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"CorteFueraDelDia", [] { return ConDatos('C', [](antiguo::Datos &d) { d.corteA = 21 * 21 + 3; }); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
    {"CorteNegativo", [] { return ConDatos('C', [](antiguo::Datos &d) { d.corte3 = -2; }); },
     "Archivo incompatible.\n%s: su cabecera est\xE1 da\xF1" "ada."},
};

class ArchivoMalo : public Antiguos, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(ArchivoMalo, SeRechazaSinTocarNada)
{
    // Fills a data set, path and history first, so the test can show that a rejected file leaves
    // all of them, and both flags, untouched.
    LlenarConjuntoPrueba();
    RutaDatos = Ruta("actual.dat");
    Historia[4] = RutaDatos;
    const std::string antes = InstantaneaModelo();
    DatosCargados = HaySolucion = 1;

    Escribir(Ruta("malo.dat"), GetParam().archivo());
    EXPECT_EQ(LeerArchivoDatos(Ruta("malo.dat").c_str()), 0);
    // Exactly one message per rejected file.
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_EQ(mensajes.preguntas[0].texto, ConRutaRechazada(GetParam().mensaje, Ruta("malo.dat")));
    EXPECT_EQ(InstantaneaModelo(), antes);
    EXPECT_EQ(RutaDatos, Ruta("actual.dat"));
    EXPECT_EQ(Historia[4], Ruta("actual.dat"));
    EXPECT_EQ(DatosCargados, 1);
    EXPECT_EQ(HaySolucion, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArchivoMalo, ::testing::ValuesIn(casosMalos),
                         [](const auto &i) { return std::string(i.param.nombre); });

} // namespace
