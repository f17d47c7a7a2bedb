/*
 * Writes the bytes of old-format data, solution and free-text files from plain descriptions. Reg
 * is a zero-filled record of fixed size that takes little-endian numbers and texts at explicit
 * byte offsets. Each record writer picks its size and offsets by comparing the version character,
 * so the order runs '2' to '9' and then 'A' to 'G'. ArchivoDatos joins a text header, the subject
 * names, the groups, teachers and rooms with their marks, the lines, the subject-teacher rows, the
 * comment and the connection colours, in that order. Base gives the shared small data set.
 */
#include "comun/archivo_antiguo.h"

#include <cstring>
#include <stdexcept>

namespace antiguo {

namespace {

// A record of fixed size with little-endian values at explicit offsets; a text longer than its
// place is a fault of the test.
struct Reg {
    // Zero fill means every byte a writer skips, including the gap after each text field, reads as
    // 0.
    explicit Reg(std::size_t n) : b(n, '\0') {}
    Reg &I32(std::size_t o, int v)
    {
        // at() throws std::out_of_range for an offset past the record, so a wrong offset fails the
        // test instead of writing out of bounds. For example, 0x01020304 is written as 04 03 02
        // 01, and -1 as FF FF FF FF.
        for (int i = 0; i < 4; ++i) b.at(o + i) = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Reg &I16(std::size_t o, int v)
    {
        // Only the low 16 bits are kept; 5+256*2 = 517 is written as 05 02.
        b.at(o) = static_cast<char>(v & 0xFF);
        b.at(o + 1) = static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Reg &U8(std::size_t o, int v)
    {
        b.at(o) = static_cast<char>(v);
        return *this;
    }
    Reg &Txt(std::size_t o, const std::string &t, std::size_t ancho)
    {
        // A shorter text leaves the rest of its field zero, and no terminator is written beyond
        // the field.
        if (t.size() > ancho) throw std::logic_error("texto largo: " + t);
        std::memcpy(&b.at(o), t.data(), t.size());
        return *this;
    }
    std::string b;
};

std::string Firma(char version, char caracter11)
{
    // For example, version 'C' with caracter11 '0' gives "DOVIRA-VC.00E".
    return std::string("DOVIRA-V") + version + "." + caracter11 + "0E";
}

std::string Cabecera(char version, const Datos &d)
{
    // The explicit count lets a test write a header that disagrees with the rows that follow it.
    const int asigProf = d.numAsigProf.value_or(static_cast<int>(d.asigProfs.size()));
    const int items[15] = {d.dias, d.horas, d.corteA, d.corteB, d.maxHoras, d.minHoras,
                           static_cast<int>(d.nombres.size()), static_cast<int>(d.grupos.size()),
                           static_cast<int>(d.profes.size()), static_cast<int>(d.aulas.size()),
                           static_cast<int>(d.lineas.size()), d.corte2, d.corte3, d.mediasHoras,
                           asigProf};
    std::string s = Firma(version, d.caracter11);
    // The fifteen numbers are written as decimal text, each after a space, and the header ends
    // with one more space.
    for (int v : items) s += " " + std::to_string(v);
    return s + " ";
}

std::string Nombre(char v, char caracter11, const NomAsig &n)
{
    // The 21-byte layouts hold the first 20 characters of a longer name.
    const std::string corto = n.nombre.substr(0, 20);
    // Record sizes grow with the version: 26 bytes, then 27 with the weight, then 47 with a
    // 40-character name, then 56 with the 8-character abbreviation, and 68 from 'D', which adds
    // three 32-bit colours.
    if (v <= '4') return Reg(26).Txt(0, corto, 20).Txt(21, n.abrev, 4).b;
    if (v <= 'B' && caracter11 == '0')
        return Reg(27).Txt(0, corto, 20).Txt(21, n.abrev, 4).U8(26, n.pond).b;
    if (v <= 'B') return Reg(47).Txt(0, n.nombre, 40).Txt(41, n.abrev, 4).U8(46, n.pond).b;
    Reg r(v == 'C' ? 56 : 68);
    r.Txt(0, n.nombre, 40).Txt(41, n.abrev, 4).Txt(46, n.abrev8, 8).U8(55, n.pond);
    if (v >= 'D') r.I32(56, n.colores[0]).I32(60, n.colores[1]).I32(64, n.colores[2]);
    return r.b;
}

std::string Recurso1(char v, const Recurso &x, bool grupo)
{
    if (v <= '9')
        return Reg(37).Txt(0, x.nombre, 20).Txt(21, x.abrev, 4).I16(26, x.maxMin).b;
    // This branch covers only 'A' (98 bytes) and 'B' (100 bytes), because earlier versions
    // returned above.
    if (v <= 'B')
        return Reg(v == 'A' ? 98 : 100)
            .Txt(0, x.nombre, 40)
            .Txt(41, x.abrev, 4)
            .I16(46, x.maxMin)
            .Txt(49, x.condiciones, 40)
            .b;
    Reg r(144);
    r.I16(0, x.n).Txt(2, x.nombre, 40).Txt(43, x.abrev, 4).I16(48, x.maxMin);
    // The conditions field is 40 bytes for groups and 4 for teachers and rooms.
    r.Txt(50, x.texto, 40).Txt(92, x.condiciones, grupo ? 40 : 4);
    return r.b;
}

void Recursos(std::string &s, char v, const std::vector<Recurso> &rs, bool grupo, int celdas)
{
    // All fixed records of one kind come first, then each entity's marks in the same order, padded
    // with '.' or cut to `celdas`.
    for (const Recurso &x : rs) s += Recurso1(v, x, grupo);
    for (const Recurso &x : rs) {
        std::string m = x.marcas;
        m.resize(celdas, '.');
        s += m;
    }
}

std::string Linea1(char v, const Linea &l)
{
    // Line records take 42 bytes up to '8', 100 for '9' and 'A', 102 for 'B' and 'C', 106 for 'D'
    // and 136 after that.
    std::size_t tam = v <= '8' ? 42 : v <= 'A' ? 100 : v <= 'C' ? 102 : v == 'D' ? 106 : 136;
    Reg r(tam);
    r.Txt(0, l.asig, 4).Txt(5, l.grup, 4).Txt(10, l.prof, 4).Txt(15, l.aula, 4);
    if (v <= '8') {
        // Before '9' the hour count is one byte, so nhoras must parse as a number; std::stoi
        // throws on any other text.
        r.U8(20, std::stoi(l.nhoras)).Txt(21, l.sesi, 7).I16(29, l.nalum).U8(31, l.tipo);
        r.I16(32, l.ncon).Txt(34, l.sesicon, 7);
    } else if (v <= 'A') {
        r.Txt(20, l.nhoras, 3).Txt(24, l.sesi, 14).I16(39, l.nalum).U8(41, l.tipo);
        r.I16(42, l.ncon).Txt(44, l.sesicon, 14).Txt(59, l.condiciones, 40);
    } else if (v == 'B') {
        r.Txt(20, l.nhoras, 3).Txt(24, l.sesi, 14).I16(40, l.nalum).U8(42, l.tipo);
        r.I16(44, l.ncon).Txt(46, l.sesicon, 14).Txt(61, l.condiciones, 40);
    } else if (v == 'C') {
        r.Txt(21, l.nhoras, 3).Txt(25, l.sesi, 14).I16(40, l.nalum).U8(42, l.tipo);
        r.I16(44, l.ncon).Txt(46, l.sesicon, 14).Txt(61, l.condiciones, 40);
    } else if (v == 'D') {
        r.Txt(21, l.nhoras, 3).Txt(25, l.sesi, 14).I16(40, l.nalum).U8(42, l.tipo);
        r.I16(44, l.ncon).U8(46, l.tipoConex).I16(48, l.nivelcon).Txt(50, l.sesicon, 14);
        r.Txt(65, l.condiciones, 40);
    } else {
        r.U8(20, 'B').Txt(21, l.nhoras, 3).Txt(25, l.sesi, 28).I16(54, l.nalum).U8(56, l.tipo);
        r.I16(58, l.ncon).I16(60, l.nconflex).I16(64, l.nivelcon).Txt(66, l.sesicon, 28);
        r.Txt(95, l.condiciones, 40);
    }
    return r.b;
}

std::string AsigProf1(const AsigProf &a)
{
    Reg r(85);
    r.Txt(0, a.asig, 4).Txt(5, a.nivel, 5).Txt(11, a.curso, 3);
    // Each of the ten slots writes a 1 at 75+k, even an empty slot. Slot 2, for example, puts its
    // teacher at 25, its group count at 67 and its 1 at 77.
    for (int k = 0; k < 10; ++k) r.Txt(15 + 5 * k, a.pr[k], 4).U8(65 + k, a.ngr[k]).U8(75 + k, 1);
    return r.b;
}

} // namespace

std::string ArchivoDatos(char v, const Datos &d)
{
    std::string s = Cabecera(v, d);
    for (const NomAsig &n : d.nombres) s += Nombre(v, d.caracter11, n);
    // Default data give 5*6 = 30 cells, doubled to 60 from '9', where marks are stored per half
    // hour.
    const int celdas = d.dias * d.horas * (v >= '9' ? 2 : 1);
    Recursos(s, v, d.grupos, true, celdas);
    Recursos(s, v, d.profes, false, celdas);
    Recursos(s, v, d.aulas, false, celdas);
    for (const Linea &l : d.lineas) s += Linea1(v, l);
    if (v >= 'A')
        for (const AsigProf &a : d.asigProfs) s += AsigProf1(a);
    // From '4' a 1200-byte comment block follows. From 'D', 1000 colour records of 16 bytes
    // follow, with the first 4 bytes zero and an all-zero record for any number without colours.
    if (v >= '4') s += Reg(1200).Txt(0, d.coment, 1199).b;
    if (v >= 'D')
        for (int n = 0; n < 1000; ++n) {
            Reg r(16);
            auto c = d.coloresConex.find(n);
            if (c != d.coloresConex.end())
                r.I32(4, c->second[0]).I32(8, c->second[1]).I32(12, c->second[2]);
            s += r.b;
        }
    return s;
}

std::string ArchivoSoluc(char v, const std::vector<Sesion> &sesiones, const std::string &coment)
{
    // The header count is one less than the number of sessions: three sessions give "2", and an
    // empty list gives "-1".
    std::string s = Firma(v, '0') + "  " + std::to_string(static_cast<int>(sesiones.size()) - 1) + " ";
    for (const Sesion &x : sesiones) {
        if (v <= '8') {
            Reg r(33);
            r.Txt(0, x.asig, 4).Txt(5, x.grup, 4).Txt(10, x.prof, 4).Txt(15, x.aula, 4);
            r.Txt(20, x.aulaElegida, 4).I16(25, x.siguiente).U8(27, x.marcas).U8(28, x.inicio);
            r.U8(29, x.longitud).I16(30, x.nalum).U8(32, x.tipo);
            s += r.b;
        } else if (v == '9') {
            Reg r(34);
            r.Txt(0, x.asig, 4).Txt(5, x.grup, 4).Txt(10, x.prof, 4).Txt(15, x.aula, 4);
            r.Txt(20, x.aulaElegida, 4).I16(25, x.siguiente).U8(27, x.marcas).I16(28, x.inicio);
            r.U8(30, x.longitud).I16(31, x.nalum).U8(33, x.tipo);
            s += r.b;
        } else if (v == 'A') {
            Reg r(39);
            r.Txt(0, x.asig, 4).Txt(5, x.grup, 4).Txt(10, x.prof, 4).Txt(15, x.profElegido, 4);
            r.Txt(20, x.aula, 4).Txt(25, x.aulaElegida, 4).I16(30, x.siguiente).U8(32, x.marcas);
            r.I16(33, x.inicio).U8(35, x.longitud).I16(36, x.nalum).U8(38, x.tipo);
            s += r.b;
        } else if (v <= 'C') {
            Reg r(48);
            r.Txt(0, x.asig, 4).Txt(5, x.grup, 4).Txt(10, x.prof, 4).Txt(15, x.profElegido, 4);
            r.Txt(20, x.aula, 4).Txt(25, x.aulaElegida, 4).I16(30, x.siguiente).U8(33, x.marcas);
            r.I16(34, x.inicio).U8(36, x.longitud).I16(37, x.nalum).U8(39, x.tipo);
            r.I16(40, x.ncon).I16(42, x.posicion).I16(44, x.bloque);
            s += r.b;
        } else {
            Reg r(v == 'D' ? 68 : 78);
            r.Txt(0, x.asig, 4).Txt(5, x.grup, 4).Txt(10, x.prof, 4).Txt(15, x.profElegido, 4);
            r.Txt(20, x.aula, 4).Txt(25, x.aulaElegida, 4).Txt(30, x.grupReasig, 4);
            r.Txt(35, x.profReasig, 4).Txt(40, x.aulaReasig, 4);
            // The marks byte sits at 49 in 'D' and at 48 in later versions.
            r.I16(46, x.siguiente).U8(v == 'D' ? 49 : 48, x.marcas).I16(50, x.inicio).U8(52, x.longitud);
            if (v == 'D') {
                r.I16(53, x.nalum).U8(56, x.tipo).I16(58, x.ncon).I16(60, x.posicion);
                r.I16(62, x.bloque).U8(65, x.tipoConex).I16(66, x.nivelcon);
            } else {
                r.I16(54, x.nalum).U8(56, x.tipo).I16(58, x.ncon).I16(60, x.desplazamiento);
                r.I16(62, x.posicion).I16(64, x.tamano).I16(66, x.bloque).I16(70, x.nivelcon);
                r.I16(72, x.nconflex).U8(74, x.disgregada).U8(75, x.fila).U8(76, x.columna);
            }
            s += r.b;
        }
    }
    return s + Reg(1200).Txt(0, coment, 1199).b;
}

std::string ArchivoTextos(char v, const std::vector<TextoLibre> &textos)
{
    // Unlike the solution header, this count is the number of texts itself.
    std::string s = Firma(v, '0') + " " + std::to_string(textos.size()) + " ";
    for (const TextoLibre &t : textos) {
        // The record's fields start after a one-byte start up to '8' and after two bytes in 'A'.
        // Every other version, '9' included, stores the start as a 16-bit value at 0 in a 148-byte
        // record.
        std::size_t base = v <= '8' ? 1 : v == 'A' ? 2 : 0;
        Reg r(v <= '8' ? 146 : v == 'A' ? 147 : 148);
        if (base == 0) {
            r.I16(0, t.inicio).Txt(2, t.profe, 4).Txt(7, t.grupo, 4).Txt(12, t.aula, 4);
            for (int k = 0; k < 5; ++k) r.Txt(17 + 26 * k, t.lineas[k], 25);
        } else {
            // The start in one byte, or two of which only the low one counts.
            r.U8(0, t.inicio < 0 ? 255 : t.inicio);
            if (base == 2) r.U8(1, 0x7F);
            r.Txt(base, t.profe, 4).Txt(base + 5, t.grupo, 4).Txt(base + 10, t.aula, 4);
            for (int k = 0; k < 5; ++k) r.Txt(base + 15 + 26 * k, t.lineas[k], 25);
        }
        s += r.b;
    }
    return s;
}

std::string BloqueGrupo(const std::string &nivel, const std::string &curso, const std::string &grupo)
{
    std::string b(14, '\0');
    // For example, ("ESO", "1", "A") gives zeros at 0-1, "ESO" at 2-4, "1" at 8, "A" at 12 and a
    // zero at 13.
    b.replace(2, nivel.size(), nivel);
    b.replace(8, curso.size(), curso);
    b.replace(12, grupo.size(), grupo);
    return b;
}

Datos Base(char version)
{
    Datos d;
    d.nombres = {{"Matematicas aplicadas 12345", "MAT", "MATEMAT"}, {"Lengua", "LEN", "LENGUA"}};
    // 30 and 60 match the default 5 days by 6 hours, counted in hours before '9' and in half hours
    // from it.
    std::string marcas(version >= '9' ? 60 : 30, '.');
    marcas[3] = 'x';
    std::string nombre1A = version == '9' ? std::string("1A\0\0\0\0ESO", 9) : BloqueGrupo("ESO", "1", "A");
    d.grupos = {{11, nombre1A, "1A", 30, "Primero", "Ap24", marcas},
                {12, BloqueGrupo("BTO", "2", "B"), "2B", 28, "", "", ""}};
    // 5+256*2 packs a most of 5 and a fewest of 2 into the one short.
    d.profes = {{21, "Perez", "PMAT", 5 + 256 * 2, "Ciencias", "Ax24", marcas},
                {22, "Gil", "PLEN", 4 + 256 * 1, "Letras", "", ""}};
    d.aulas = {{31, "Aula uno", "A1", 40, "B", "", ""}};
    Linea l0;
    l0.asig = "MAT", l0.grup = "1A", l0.prof = "PMAT", l0.aula = "A1", l0.nhoras = "3";
    l0.sesi = "21";
    l0.ncon = 5;
    l0.condiciones = "1x02";
    Linea l1;
    l1.asig = "LEN", l1.grup = "2B", l1.prof = "PLEN", l1.aula = "A*";
    d.lineas = {l0, l1};
    AsigProf a;
    a.asig = "MAT", a.nivel = "ESO", a.curso = "1";
    a.pr[0] = "PMAT";
    a.ngr[0] = 2;
    a.pr[1] = "NADIE";
    // Cutting the name to 4 characters lets it fit the 4-byte teacher field, where Txt would throw
    // on the longer text.
    a.pr[1].resize(4);
    a.ngr[1] = 1;
    d.asigProfs = {a};
    d.coment = "Curso de prueba";
    // Number 5 is the connection that line l0 uses through its ncon.
    d.coloresConex[5] = {0x00123456, 2, 0x00654321};
    return d;
}

} // namespace antiguo
