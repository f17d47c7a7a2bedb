// Files of versions 'H' to 'K', built here byte by byte from their layouts.
#include "conjunto_prueba.h"

#include "comun/archivo_antiguo.h"
#include "motor/modelo.h"
#include "principal/archivodatos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

// A record of fixed size with little-endian values at explicit offsets.
struct Reg {
    // Every byte starts at zero, so untouched bytes read back as zero values and as string
    // terminators.
    explicit Reg(std::size_t n) : b(n, '\0') {}
    Reg &I32(std::size_t o, int v)
    {
        // Byte i holds bits 8i to 8i+7, least significant first: 0x12345678 at o gives 78 56 34
        // 12. Shifting an unsigned copy keeps negative values such as -1 well defined.
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Reg &I16(std::size_t o, int v)
    {
        // Low byte first, and only the low 16 bits of v are kept.
        b[o] = static_cast<char>(v & 0xFF);
        b[o + 1] = static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Reg &U8(std::size_t o, int v)
    {
        b[o] = static_cast<char>(v);
        return *this;
    }
    Reg &Txt(std::size_t o, const char *t)
    {
        // Copies without the terminating NUL; the text ends at the zero byte already in the
        // buffer, so it must be shorter than the room left before the next written field.
        std::memcpy(&b[o], t, std::strlen(t));
        return *this;
    }
    std::string b;
};

// Builds the text header: the signature "DOVIRA-V", the version letter and ".00E ", then the 30
// items each followed by a space. For version 'H' it begins "DOVIRA-VH.00E 5 6 2 1 ", and the
// reader is expected to keep "DOVIRA-VH.00E" as the signature.
std::string Cabecera(char version, int asigDepart)
{
    // days, hours, names, groups, teachers, rooms, lines, subjects of teachers, last session,
    // free texts, six cuts, most and fewest hours, eight options, department lines, three zeros.
    const int items[30] = {5, 6, 2, 1, 2, 1, 2, 0, 1, 1, 3, 0, 0, 0, 0, 0, 5, 2,
                           0, 0, 0, 0, 0, 0, 0, 0, asigDepart, 0, 0, 0};
    std::string s = std::string("DOVIRA-V") + version + ".00E ";
    for (int v : items) s += std::to_string(v) + " ";
    return s;
}

// A subject-name record: 72 bytes up to version J, 76 from K on. The extra int at 72 is expected
// to come back as ACTIV (1 for K, 0 for H), and the value written at 60 as COLORFONDO.
std::string Nombre(bool actual, int id, const char *abrev)
{
    Reg r(actual ? 76 : 72);
    r.I32(0, id).Txt(4, abrev).Txt(45, abrev).Txt(50, abrev).U8(59, 3).I32(60, 0x00C0FFEE);
    r.I32(64, 2).I32(68, 0x000000FF);
    if (actual) r.I32(72, 1);
    return r.b;
}

// A group, teacher or room record: 432 bytes, or 440 from K on. Its 280-byte grid at 146 is dots
// with an 'x' at position 7, expected back as Cuadro[7]; an empty department at 64 is expected to
// be read back as "-".
std::string Recurso(bool actual, int id, const char *abrev, const char *depart)
{
    Reg r(actual ? 440 : 432);
    r.I32(0, id).I32(4, id + 1).Txt(8, "Nombre").Txt(49, abrev).I32(56, 30).I32(60, 1);
    r.Txt(64, depart);
    for (int c = 0; c < 280; ++c) r.U8(146 + c, '.');
    r.U8(146 + 7, 'x');
    // The test still expects a non-null Ocupacion after reading, so the reader must not keep this
    // stored value as the pointer.
    r.I32(428, static_cast<int>(0xDEADBEEF));   // the occupancy pointer as it was in memory
    return r.b;
}

// A session line in either layout. The old 156-byte one carries text at 24 where the new one has
// ints, and the fields after it sit 12 bytes earlier (EDIFICIO at 40 against 52); the test expects
// ACTIV empty and IdActiv NINGUNO from both.
std::string Linea(bool actual, int id, const char *asig, const char *prof, const char *aula)
{
    if (actual) {
        Reg r(168);
        r.I32(0, id).Txt(4, asig).Txt(9, "1A").Txt(14, prof).Txt(19, aula);
        r.I32(32, 0).I32(36, 0).I32(40, 0).I32(44, 0).I32(48, NINGUNO).U8(52, 'B');
        r.Txt(53, "3").Txt(57, "21").I16(86, 20).U8(88, 'T').I16(90, 1).I16(92, NINGUNO);
        r.I16(96, NINGUNO).Txt(98, "2").Txt(127, "Ax01");
        return r.b;
    }
    Reg r(156);
    r.I32(0, id).Txt(4, asig).Txt(9, "1A").Txt(14, prof).Txt(19, aula).Txt(24, "basura basura");
    r.U8(40, 'B').Txt(41, "3").Txt(45, "21").I16(74, 20).U8(76, 'T').I16(78, 1);
    r.I16(80, NINGUNO).I16(82, 77).I16(84, NINGUNO).Txt(86, "2").Txt(115, "Ax01");
    return r.b;
}

std::string Sesion(int linea, int inicio)
{
    Reg r(100);
    const int enteros[18] = {linea, 0, 0, 0, NINGUNO, NINGUNO, 0, NINGUNO, NINGUNO,
                             NINGUNO, NINGUNO, NINGUNO, NINGUNO, linea, 0, inicio, 2, 20};
    for (int k = 0; k < 18; ++k) r.I32(4 * k, enteros[k]);
    r.U8(72, 'T').I16(78, 1).I16(80, NINGUNO).I16(84, 1).I16(86, NINGUNO).I16(88, NINGUNO);
    return r.b;
}

// A free text: version H names group, teacher and room by abbreviation at 2, 7 and 12, with the
// text at 17; later versions store ids at 4, 8 and 12, with the text at 16. Both are expected to
// read as teacher 1, group 0 and room 0, with the second text 26 bytes after the first.
std::string TextoLibre(char version)
{
    Reg r(148);
    r.I16(0, 4);
    if (version == 'H') {
        r.Txt(2, "P2").Txt(7, "1A").Txt(12, "AU1").Txt(17, "Reuni\xF3n").Txt(17 + 26, "tarde");
    } else {
        r.I32(4, 1).I32(8, 0).I32(12, 0).Txt(16, "Reuni\xF3n").Txt(16 + 26, "tarde");
    }
    return r.b;
}

// A data set of the given version: 2 names, a group, 2 teachers (one without department), a room,
// 2 lines (one with a '*' teacher and a room pattern), connection 1, 2 sessions, a free text.
std::string ArchivoAntiguo(char version, bool textosRecurso, int asigDepart = 0)
{
    // K and later letters use the longer current records.
    const bool actual = version >= 'K';
    std::string s = Cabecera(version, asigDepart);
    // The records follow the header's counts and order: names, groups, teachers, rooms, then
    // lines.
    s += Nombre(actual, 0, "MAT") + Nombre(actual, 1, "LEN");
    s += Recurso(actual, 0, "1A", "");
    s += Recurso(actual, 0, "P1", "CIENCIAS") + Recurso(actual, 1, "P2", "");
    s += Recurso(actual, 0, "AU1", "B");
    // The second line uses the '*' teacher and the "AU*" room pattern; the test expects IdAula
    // INDETERMINADO and UsarAulaIndeterminada set.
    s += Linea(actual, 0, "MAT", "P1", "AU1") + Linea(actual, 1, "LEN", "*", "AU*");
    // 1000 connection records of 32 bytes each. Record n stores 0x00FF00 + n and 5 as its second
    // and third ints, so record 2 is expected back with COLORFONDO 0x00FF02 and ESTILOFOND 5.
    for (int n = 0; n < 1000; ++n) {
        Reg e(32);
        e.I32(0, 0x12345678).I32(4, 0x00FF00 + n).I32(8, 5);
        // Only record 1 has a grid size: 1 row, with 2 columns in K and 30 before it.
        if (n == 1) e.I32(24, 1).I32(28, actual ? 2 : 30);
        s += e.b;
    }
    if (actual)
        for (int f = 0; f <= 1; ++f)
            for (int c = 0; c <= 2; ++c) {
                Reg cel(24);
                cel.I32(0, c == 1 && f == 0 ? 0 : NINGUNO).U8(4, 2).I16(6, 0).I16(8, 1);
                cel.I16(12, NINGUNO).I16(14, NINGUNO).I32(16, -1).I32(20, -1);
                s += cel.b;
            }
    // Two 1200-byte text blocks surround the sessions; the first is expected back as ComentDatos.
    s += Reg(1200).Txt(0, "Comentario").b;
    s += Sesion(0, 2) + Sesion(1, LIBRE);
    s += Reg(1200).Txt(0, "Soluci\xF3n").b;
    s += TextoLibre(version);
    // Four 308-byte resource texts; only the first is filled. A version J file is refused without
    // this block, while H reads its resource texts from the comment file.
    if (textosRecurso) {
        s += Reg(308).U8(0, 'A').I32(4, 0).Txt(8, "Aula grande").b;
        for (int i = 1; i < 4; ++i) s += Reg(308).I32(4, NINGUNO).b;
    }
    return s;
}

// A comment file beside the data set: 14 bytes of head, then 316-byte records.
std::string ArchivoComentarios()
{
    // The 14-byte head is skipped; each 316-byte record holds the kind at 0, the abbreviation at 1
    // and the text at 6.
    std::string s(14, 'k');
    s += Reg(316).U8(0, 'P').Txt(1, "P2").Txt(6, "Jefe de estudios").b;
    // 310 bytes of text fill the record to its end with no NUL, and the test expects 299
    // characters to be kept.
    s += Reg(316).U8(0, 'G').Txt(1, "1A").Txt(6, std::string(320, 'z').substr(0, 310).c_str()).b;
    s += Reg(316).U8(0, 'X').Txt(1, "AU1").Txt(6, "no se lee").b;
    return s;
}

// Fixture supplying Ruta, Escribir and the recorded messages.
class Versiones : public PruebaArchivos {};

} // namespace

TEST_F(Versiones, VersionHSinTextosDeRecursoTomaElArchivoDeComentarios)
{
    Escribir(Ruta("viejo.dat"), ArchivoAntiguo('H', false));
    // The comment file is written as VIEJO.kom beside viejo.dat; the test expects it to be found
    // despite the different case of name and extension.
    Escribir(Ruta("VIEJO.kom"), ArchivoComentarios());
    ASSERT_EQ(LeerArchivoDatos(Ruta("viejo.dat").c_str()), 1);
    EXPECT_STREQ(FirmaArchivo, "DOVIRA-VH.00E");

    EXPECT_EQ(NumNomAsig, 2);
    EXPECT_STREQ(NomAsigs[1].ABREV8, "LEN");
    EXPECT_EQ(NomAsigs[1].COLORFONDO, 0x00C0FFEE);
    EXPECT_EQ(NomAsigs[1].ACTIV, 0);
    EXPECT_STREQ(Grupos[0].ABREV, "1A");
    EXPECT_EQ(Grupos[0].Cuadro[7], 'x');
    EXPECT_NE(Grupos[0].Ocupacion, nullptr);
    EXPECT_STREQ(Profes[0].DEPART, "CIENCIAS");
    EXPECT_STREQ(Profes[1].DEPART, "-");

    const TLineaAsig &l0 = LineasAsig[0], &l1 = LineasAsig[1];
    EXPECT_STREQ(l0.ASIG, "MAT");
    EXPECT_STREQ(l0.ACTIV, "");
    EXPECT_EQ(l0.IdActiv, NINGUNO);
    EXPECT_EQ(l0.IdNomAsig, 0);
    EXPECT_EQ(l0.IdAula, 0);
    EXPECT_EQ(l0.EDIFICIO, 'B');
    EXPECT_STREQ(l0.NHORAS, "3");
    EXPECT_STREQ(l0.SESI, "21");
    EXPECT_EQ(l0.NALUM, 20);
    EXPECT_EQ(l0.NCON, 1);
    EXPECT_EQ(l0.NCONFLEX, NINGUNO);
    EXPECT_STREQ(l0.SESICON, "2");
    EXPECT_STREQ(l0.Condiciones, "Ax01");
    // The "AU*" pattern yields no particular room.
    EXPECT_EQ(l1.IdAula, INDETERMINADO);
    EXPECT_EQ(UsarAulaIndeterminada, 1);

    EXPECT_EQ(BloquesConex[1].NumFilas, 1);
    EXPECT_EQ(BloquesConex[1].NumColumnas, 30);
    // Before K no cell grid is stored, so Celdas and Lineas stay null.
    EXPECT_EQ(BloquesConex[1].Celdas, nullptr);
    EXPECT_EQ(BloquesConex[1].Lineas, nullptr);
    EXPECT_EQ(NumAsigDepart, 0);
    EXPECT_EQ(Grupos[0].Ocupacion[2], 0);
    EXPECT_EQ(Profes[0].Ocupacion[3], 0);
    EXPECT_EQ(Aulas[0].Ocupacion[2], 0);
    EXPECT_EQ(Sesiones[1].Inicio, LIBRE);
    EXPECT_STREQ(ComentDatos, "Comentario");

    const TTextoLibre &t = TextosLibres[0];
    EXPECT_EQ(t.Inicio, 4);
    EXPECT_EQ(t.Profe, 1);
    EXPECT_EQ(t.Grupo, 0);
    EXPECT_EQ(t.Aula, 0);
    EXPECT_STREQ(t.Texto[0], "Reuni\xF3n");
    EXPECT_STREQ(t.Texto[1], "tarde");

    EXPECT_EQ(TextosRecurso[0].Tipo, 'P');
    // P2 is the teacher at index 1, so the comment file's abbreviation resolves to ID 1.
    EXPECT_EQ(TextosRecurso[0].ID, 1);
    EXPECT_STREQ(TextosRecurso[0].Texto, "Jefe de estudios");
    EXPECT_EQ(TextosRecurso[1].ID, 0);
    EXPECT_EQ(std::strlen(TextosRecurso[1].Texto), 299u);
    EXPECT_EQ(TextosRecurso[2].Tipo, 0);   // the comment file stops at an unknown kind

    // Saved in the current format, it reads back the same.
    std::string antes = InstantaneaModelo();
    ASSERT_EQ(EscribirArchivoDatos(Ruta("nuevo.dat").c_str()), 1);
    ASSERT_EQ(LeerArchivoDatos(Ruta("nuevo.dat").c_str()), 1);
    // After the round trip the column count differs, so it is set back to 30 before the snapshots
    // are compared.
    BloquesConex[1].NumColumnas = 30;   // no grid: stored without columns
    EXPECT_EQ(InstantaneaModelo(), antes);
}

TEST_F(Versiones, VersionJConSuBloqueDeTextosDeRecurso)
{
    Escribir(Ruta("j.dat"), ArchivoAntiguo('J', true));
    Escribir(Ruta("j.KOM"), ArchivoComentarios());
    ASSERT_EQ(LeerArchivoDatos(Ruta("j.dat").c_str()), 1);
    EXPECT_EQ(TextosLibres[0].Profe, 1);
    EXPECT_STREQ(TextosLibres[0].Texto[1], "tarde");
    EXPECT_EQ(TextosRecurso[0].Tipo, 'A');            // the block replaces the comment file
    EXPECT_STREQ(TextosRecurso[0].Texto, "Aula grande");
    // Unused slots are expected with ID NINGUNO and Tipo 0.
    EXPECT_EQ(TextosRecurso[1].ID, NINGUNO);
    EXPECT_EQ(TextosRecurso[1].Tipo, 0);
}

TEST_F(Versiones, VersionJSinElBloqueFinalSeRechaza)
{
    Escribir(Ruta("j.dat"), ArchivoAntiguo('J', false));
    // The missing block makes the file incompatible and leaves no data loaded.
    EXPECT_EQ(LeerArchivoDatos(Ruta("j.dat").c_str()), 0);
    EXPECT_TRUE(mensajes.Pregunto("Archivo incompatible."));
    EXPECT_EQ(DatosCargados, 0);
}

TEST_F(Versiones, VersionKLeeLasCeldasYNoTieneLineasDeDepartamento)
{
    Escribir(Ruta("k.dat"), ArchivoAntiguo('K', true, 3));
    ASSERT_EQ(LeerArchivoDatos(Ruta("k.dat").c_str()), 1);
    EXPECT_EQ(NomAsigs[0].ACTIV, 1);
    EXPECT_EQ(LineasAsig[0].IdActiv, NINGUNO);
    EXPECT_EQ(LineasAsig[0].IdAula, 0);
    EXPECT_EQ(NumAsigDepart, 3);                      // header item kept, no block read
    EXPECT_EQ(AsigDeparts[0].ID, NINGUNO);
    const TBloqueConex &b = BloquesConex[1];
    EXPECT_EQ(b.NumColumnas, 30);
    ASSERT_NE(b.Celdas, nullptr);
    EXPECT_EQ(CeldaConex(1, 0, 1)->Linea, 0);
    EXPECT_EQ(CeldaConex(1, 0, 1)->Longitud, 2);
    EXPECT_EQ(CeldaConex(1, 1, 1)->Linea, NINGUNO);
    EXPECT_EQ(CeldaConex(1, 0, 5)->Longitud, 255);    // beyond the stored columns: empty
    EXPECT_EQ(BloquesConex[2].COLORFONDO, 0x00FF02);
    EXPECT_EQ(BloquesConex[2].ESTILOFOND, 5);
}

TEST_F(Versiones, UnaVersionAnteriorAHVaAlLectorDeVersionesAntiguas)
{
    // Builds a complete version G file, older than H.
    const std::string b = antiguo::ArchivoDatos('G', antiguo::Base('G'));
    Escribir(Ruta("g.dat"), b);
    {
        // Removes the installed old-version reader for this block, so a G file is refused.
        SinCostura<LectorVersionAntigua> sinLector;
        EXPECT_EQ(LeerArchivoDatos(Ruta("g.dat").c_str()), 0);
        EXPECT_TRUE(mensajes.Pregunto("Archivo incompatible."));
    }

    // Installs a reader that records what it is given; the test expects the whole file content and
    // RutaDatos set to the file's path.
    struct LectorGrabado : Instalada<LectorVersionAntigua> {
        int LeerVersionAntigua(std::string_view contenido, const std::string &) override
        {
            leida = contenido;
            return 1;
        }
        std::string leida;
    } lector;
    EXPECT_EQ(LeerArchivoDatos(Ruta("g.dat").c_str()), 1);
    EXPECT_EQ(lector.leida, b);
    EXPECT_EQ(RutaDatos, Ruta("g.dat"));
}
