/*
 * Reads data files of the versions before 'H' into the engine arrays. The version and the text
 * header are read first, and the header's counts and ranges are checked. The blocks are then read
 * in their fixed order into a staging Lectura: subject names, then groups, teachers and rooms
 * (each class's records followed by each record's week marks), then lines, teachers' subjects from
 * 'A', the comment from '4' and connection colours from 'D'. Per-version layouts give each field's
 * offset. lectura::Confirmar commits the staged set, with PonerResto filling in what the version
 * lacks; TamanoPosible predicts the file size from the header alone.
 */
#include "principal/antiguos.h"

#include "motor/avisos.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/lectura.h"
#include "principal/oyente.h"
#include "principal/registros.h"
#include "principal/tablasleidas.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace antiguos {

namespace {

// Marks an offset the version does not store, so each decoder tests against No before reading that
// field.
constexpr std::size_t No = static_cast<std::size_t>(-1);   // a field the layout does not hold

// Header items, 0-based.
enum {
    // The order is the order of the header's numbers and indexes Lectura::item; NumItems is their
    // count.
    ItDias, ItHoras, ItCorteA, ItCorteB, ItMaxHoras, ItMinHoras, ItNomAsig, ItGrupos, ItProfes,
    ItAulas, ItLineas, ItCorte2, ItCorte3, ItMediasHoras, ItAsigProf, NumItems
};

// NoCabe means a count exceeds an engine array's maximum; Incompatible means a value is out of
// range.
enum class Fallo { Ninguno, Incompatible, NoCabe };

// --- Record layouts --------------------------------------------------------------------------
// Offsets of each field in a stored record; No where the version does not store it.

struct DisenoNomAsig {
    std::size_t tam, anchoNombre, abrev, abrev8, pond, colores;
};

// Versions compare as characters, so '2'..'9' come before 'A'..'G'. `caracter11` is the
// signature's eleventh byte: up to 'B', a '0' there means the 21-byte name and 27-byte record.
// Example: 'C' gives 56 bytes, with ABREV8 at 46 and the weight at 55 and no colours.
DisenoNomAsig DisenoNomAsigDe(char v, char caracter11)
{
    if (v <= '4') return {26, 21, 21, No, No, No};
    if (v <= 'B' && caracter11 == '0') return {27, 21, 21, No, 26, No};
    if (v <= 'B') return {47, 41, 41, No, 46, No};
    if (v == 'C') return {56, 41, 41, 46, 55, No};
    return {68, 41, 41, 46, 55, 56};
}

struct DisenoRecurso {
    std::size_t tam, n, nombre, anchoNombre, abrev, maxMin, texto, condiciones;
};

// Only 'C' and later store the line number N (at 0, name at 2) and a department text (at 50) in a
// 144-byte record.
DisenoRecurso DisenoRecursoDe(char v)
{
    if (v <= '9') return {37, No, 0, 20, 21, 26, No, No};
    if (v == 'A') return {98, No, 0, 40, 41, 46, No, 49};
    if (v == 'B') return {100, No, 0, 40, 41, 46, No, 49};
    return {144, 0, 2, 40, 43, 48, 50, 92};
}

struct DisenoLinea {
    std::size_t tam, nhoras, anchoNhoras, sesi, anchoSesi, nalum, tipo, ncon, tipoConex, nconflex,
        nivelcon, sesicon, anchoSesicon, condiciones;
};

// 'D' adds the connection type byte at 46 and the level at 48; later versions drop the type byte,
// add the flexible connection at 60 and widen both session texts to 29 bytes.
DisenoLinea DisenoLineaDe(char v)
{
    if (v <= '8') return {42, 20, 1, 21, 8, 29, 31, 32, No, No, No, 34, 8, No};
    if (v <= 'A') return {100, 20, 4, 24, 15, 39, 41, 42, No, No, No, 44, 15, 59};
    if (v == 'B') return {102, 20, 4, 24, 15, 40, 42, 44, No, No, No, 46, 15, 61};
    if (v == 'C') return {102, 21, 4, 25, 15, 40, 42, 44, No, No, No, 46, 15, 61};
    if (v == 'D') return {106, 21, 4, 25, 15, 40, 42, 44, 46, No, 48, 50, 15, 65};
    return {136, 21, 4, 25, 29, 54, 56, 58, No, 60, 64, 66, 29, 95};
}

// Fixed sizes of a teachers' subject record, a connection colour entry and the data comment.
constexpr std::size_t TamAsigProfAntigua = 85;
constexpr std::size_t TamColorConex = 16;
constexpr std::size_t TamComentario = 1200;

// --- Staging copy ------------------------------------------------------------------------------

// A subject of teachers as stored: its names are looked up once the arrays are in place.
struct AsigProfLeida {
    char ASIG[5] = {}, NIVEL[6] = {}, CURSO[4] = {};
    char PR[10][5] = {};
    signed char NGR[10] = {};
};

// Staging copy of one file; nothing reaches the engine arrays until the commit.
struct Lectura : lectura::ConjuntoLeido {
    char firma[36] = {};
    char version = 0;
    int item[NumItems] = {};
    std::size_t inicioBloques = 0;
    // Six cuts: 0 and 4 unpacked from CorteA, 1 and 5 from CorteB, 2 and 3 taken as stored.
    int cortes[6] = {};
    std::vector<AsigProfLeida> asigProfs;
    // Left empty below version 'D', so PonerResto changes no connection colours then.
    std::vector<std::array<int, 3>> colores;   // background, fill style, font colour per number
};

bool FueraDe(int v, int minimo, int maximo)
{
    return v < minimo || v > maximo;
}

// The two cuts packed in one number: low + 21 x high.
bool SepararCortes(int v, int &bajo, int &alto)
{
    // The largest packed value is 440 (20 + 21 x 20). Example: 107 gives bajo 2, alto 5.
    if (FueraDe(v, 0, 20 * 21 + 20)) return false;
    bajo = v % 21;
    alto = v / 21;
    return bajo <= 20 && alto <= 20;
}

// Capacity is checked before ranges, so a file that both overflows and is malformed reports
// NoCabe. The teachers' subject count is only counted from 'A'. The cuts are written even when the
// header is rejected.
Fallo ValidarCabecera(Lectura &x)
{
    const int *it = x.item;
    const int asigProf = x.version >= 'A' ? it[ItAsigProf] : 0;
    if (it[ItNomAsig] > MaxNomAsig || it[ItLineas] > MaxLineasAsig || it[ItGrupos] > MaxGrupos ||
        it[ItProfes] > MaxProfes || it[ItAulas] > MaxAulas || asigProf > MaxAsigProf)
        return Fallo::NoCabe;
    bool mal = FueraDe(it[ItDias], 1, 7) || FueraDe(it[ItHoras], 1, 20) || it[ItNomAsig] < 0 ||
               it[ItGrupos] < 0 || it[ItProfes] < 0 || it[ItAulas] < 0 || it[ItLineas] < 0 ||
               asigProf < 0 || FueraDe(it[ItCorte2], 0, 20) || FueraDe(it[ItCorte3], 0, 20);
    mal = mal || !SepararCortes(it[ItCorteA], x.cortes[0], x.cortes[4]) ||
          !SepararCortes(it[ItCorteB], x.cortes[1], x.cortes[5]);
    x.cortes[2] = it[ItCorte2];
    x.cortes[3] = it[ItCorte3];
    return mal ? Fallo::Incompatible : Fallo::Ninguno;
}

// --- Blocks --------------------------------------------------------------------------------

// A text of `ancho` stored bytes into a field of `campo` bytes: at most campo - 1 characters, and
// always ended.
void Texto(const RegistroBinario &r, std::size_t off, std::size_t ancho, char *campo,
           std::size_t tamCampo)
{
    // Zero-filling first is what guarantees the terminator. Example: 41 stored bytes into a
    // 41-byte field copies 40.
    std::memset(campo, 0, tamCampo);
    std::size_t n = ancho < tamCampo ? ancho : tamCampo - 1;
    r.TomarBytes(off, campo, n);
}

template <std::size_t N> void Texto(const RegistroBinario &r, std::size_t off, std::size_t ancho,
                                    char (&campo)[N])
{
    Texto(r, off, ancho, campo, N);
}

// Resizes `v` to `n` default records before reading. It stops with false at the first record that
// the input no longer holds, leaving the rest default.
template <typename T, typename F>
bool LeerBloque(LectorBinario &l, std::size_t tam, int n, std::vector<T> &v, F decodificar)
{
    v.assign(n, T{});
    RegistroBinario r(0);
    for (int i = 0; i < n; ++i) {
        if (!l.Tomar(tam, r)) return false;
        decodificar(r, v[i], i);
    }
    return true;
}

void DecodificarNomAsig(const RegistroBinario &r, TNomAsig &a, int slot, const DisenoNomAsig &d)
{
    std::memset(static_cast<void *>(&a), 0, sizeof a);
    a.ID = slot;
    Texto(r, 0, d.anchoNombre, a.NOMBRE);
    Texto(r, d.abrev, 5, a.ABREV);
    if (d.abrev8 != No) Texto(r, d.abrev8, 9, a.ABREV8);
    // A weight of 1 when the layout stores none.
    a.POND = static_cast<signed char>(d.pond != No ? r.TomarI8(d.pond) : 1);
    if (d.colores != No) {
        a.COLORFONDO = r.TomarI32(d.colores);
        a.ESTILOFOND = r.TomarI32(d.colores + 4);
        a.COLORFUENT = r.TomarI32(d.colores + 8);
    } else {
        // Without stored colours, the background comes from ColorConex for the slot, with fill
        // style 4 and font colour 0.
        a.COLORFONDO = ColorConex(slot);
        a.ESTILOFOND = 4;
        a.COLORFUENT = 0;
    }
}

enum class Clase { Grupo, Profe, Aula };

void DecodificarRecurso(const RegistroBinario &r, TRecurso &x, int slot, const DisenoRecurso &d,
                        Clase clase)
{
    std::memset(static_cast<void *>(&x), 0, sizeof x);
    x.ID = slot;
    if (d.n != No) x.N = r.TomarI16(d.n);
    Texto(r, d.nombre, d.anchoNombre, x.NOMBRE);
    Texto(r, d.abrev, 4, x.ABREV);
    // The low byte (as the signed remainder) is the most, the quotient the fewest.
    int corto = r.TomarI16(d.maxMin);
    // Example: a stored 774 (3 x 256 + 6) gives at most 6 hours a day and at least 3.
    x.MAXHDIA = corto % 256;
    x.MINHDIA = corto / 256;
    // The department text is 4 bytes for rooms and 41 for groups and teachers.
    if (d.texto != No) Texto(r, d.texto, clase == Clase::Aula ? 4 : 41, x.DEPART);
    if (d.condiciones != No) {
        // From version 'C' teachers and rooms keep a single condition entry.
        bool una = d.n != No && clase != Clase::Grupo;
        Texto(r, d.condiciones, una ? 4 : 41, x.Condiciones);
    }
}

// Group names of the older versions: '2' to '8' store none, '9' the course with the group letter
// at 0 and the level at 6.
void NombreDeGrupo(TRecurso &g, char version)
{
    if (version <= '8') {
        std::memset(g.NOMBRE, 0, sizeof g.NOMBRE);
    } else if (version == '9') {
        char curso[7] = {}, nivel[15] = {};
        // Example for '9': a course "2B" gives CURSO "2" and group letter 'B'.
        std::memcpy(curso, g.NOMBRE, 6);
        std::memcpy(nivel, g.NOMBRE + 6, 14);
        std::memset(g.NOMBRE, 0, sizeof g.NOMBRE);
        std::size_t n = std::strlen(curso);
        std::snprintf(g.NIVEL, sizeof g.NIVEL, "%s", nivel);
        if (n > 0) {
            std::snprintf(g.CURSO, sizeof g.CURSO, "%.*s", static_cast<int>(n - 1), curso);
            g.GRUPO[0] = curso[n - 1];
        }
    }
    // The abbreviation is used only when no level, course or group letter was set above.
    if (g.NIVEL[0] || g.CURSO[0] || g.GRUPO[0]) return;
    // Without them, level, course and group letter come from the abbreviation.
    std::size_t l = strnlen(g.ABREV, sizeof g.ABREV);
    if (l == 0) return;
    // Example: "1BA" gives level "1", course 'B', group 'A'. "ES2A" (four characters) gives level
    // "ES". "1A" gives course '1', since positions below 0 fall back to the first character.
    g.NIVEL[0] = g.ABREV[0];
    if (l == 4) g.NIVEL[1] = g.ABREV[1];
    g.CURSO[0] = g.ABREV[l <= 2 ? 0 : l - 2];
    g.GRUPO[0] = g.ABREV[l - 1];
}

// The week marks of one resource: from version '9' one byte per half-hour cell, before it one per
// hour laid on both half-hour cells.
bool LeerMarcas(LectorBinario &l, TRecurso &x, const Lectura &lec)
{
    const int dias = lec.item[ItDias], horas = lec.item[ItHoras];
    // Cells beyond days x hours x 2 stay '.', unmarked.
    std::memset(x.Cuadro, '.', sizeof x.Cuadro);
    std::string_view b;
    if (lec.version >= '9') {
        if (!l.Tomar(static_cast<std::size_t>(dias) * horas * 2, b)) return false;
        std::memcpy(x.Cuadro, b.data(), b.size());
        return true;
    }
    if (!l.Tomar(static_cast<std::size_t>(dias) * horas, b)) return false;
    for (int d = 0; d < dias; ++d)
        for (int h = 0; h < horas; ++h) {
            // Example with 6 hours: day 1, hour 2 copies byte 8 into half-hour cells 16 and 17.
            int celda = d * horas * 2 + 2 * h;
            x.Cuadro[celda] = x.Cuadro[celda + 1] = b[d * horas + h];
        }
    return true;
}

bool LeerRecursos(LectorBinario &l, Lectura &x, int n, Clase clase, std::vector<TRecurso> &v)
{
    const DisenoRecurso d = DisenoRecursoDe(x.version);
    bool bien = LeerBloque(l, d.tam, n, v, [&](const RegistroBinario &r, TRecurso &rec, int i) {
        DecodificarRecurso(r, rec, i, d, clase);
    });
    if (!bien) return false;
    for (TRecurso &rec : v) {
        if (clase == Clase::Grupo) {
            // A group's name fields are rebuilt before its week marks are read.
            NombreDeGrupo(rec, x.version);
            registros::TerminarNombreDeGrupo(rec);
        }
        // Version '2' stores no per-teacher limits, so the header's hours-per-day maximum and
        // minimum apply to every teacher.
        if (clase == Clase::Profe && x.version == '2') {
            rec.MAXHDIA = x.item[ItMaxHoras];
            rec.MINHDIA = x.item[ItMinHoras];
        }
        // A class's marks come after all of its records, one mark set per record in slot order.
        if (!LeerMarcas(l, rec, x)) return false;
    }
    return true;
}

// A connection number 1..999 (a level 1..9), else none.
short Conexion(int v, int maximo)
{
    // Example: 0 or 1000 with maximum 999 gives NINGUNO.
    return static_cast<short>(v >= 1 && v <= maximo ? v : NINGUNO);
}

void DecodificarLinea(const RegistroBinario &r, TLineaAsig &l, int slot, const DisenoLinea &d,
                      char version)
{
    std::memset(static_cast<void *>(&l), 0, sizeof l);
    l.ID = slot;
    Texto(r, 0, 5, l.ASIG);
    Texto(r, 5, 5, l.GRUP);
    Texto(r, 10, 5, l.PROF);
    Texto(r, 15, 5, l.AULA);
    // The references stay unresolved until ResolverLineas runs during the commit, when every array
    // is in place.
    l.IdNomAsig = l.IdGrupo = l.IdProfe = l.IdAula = l.IdActiv = NINGUNO;
    // A one-byte width stores the count as a number, which is written out as decimal text.
    if (d.anchoNhoras == 1)
        std::snprintf(l.NHORAS, sizeof l.NHORAS, "%u", r.TomarU8(d.nhoras));
    else
        Texto(r, d.nhoras, d.anchoNhoras, l.NHORAS);
    Texto(r, d.sesi, d.anchoSesi, l.SESI);
    l.NALUM = static_cast<short>(r.TomarI16(d.nalum));
    l.TIPO = static_cast<char>(r.TomarU8(d.tipo));
    l.NCON = Conexion(r.TomarI16(d.ncon), MaxConex - 1);
    l.NCONFLEX = d.nconflex != No ? Conexion(r.TomarI16(d.nconflex), MaxConex - 1) : NINGUNO;
    l.NIVELCON = d.nivelcon != No ? Conexion(r.TomarI16(d.nivelcon), 9) : NINGUNO;
    // Type 'F' means the stored connection is flexible, so it moves to NCONFLEX and NCON is
    // cleared.
    if (d.tipoConex != No && r.TomarU8(d.tipoConex) == 'F') {
        l.NCONFLEX = l.NCON;
        l.NCON = NINGUNO;
    }
    Texto(r, d.sesicon, d.anchoSesicon, l.SESICON);
    if (d.condiciones != No) Texto(r, d.condiciones, 41, l.Condiciones);
    // Version '9' numbered the days of a condition '1'..'9'; they are letters now.
    if (version == '9')
        for (int k = 0; k < NumCondiciones; ++k) {
            // Each condition takes 4 characters with the day first. Example: '3' becomes 'C'.
            char &dia = l.Condiciones[4 * k];
            if (dia >= '1' && dia <= '9') dia = static_cast<char>('A' + (dia - '1'));
        }
}

void DecodificarAsigProf(const RegistroBinario &r, AsigProfLeida &a)
{
    Texto(r, 0, 5, a.ASIG);
    Texto(r, 5, 6, a.NIVEL);
    Texto(r, 11, 4, a.CURSO);
    for (int k = 0; k < 10; ++k) {
        Texto(r, 15 + 5 * k, 5, a.PR[k]);
        // The ten group counts follow the ten teacher abbreviations, starting at byte 65.
        a.NGR[k] = static_cast<signed char>(r.TomarI8(65 + k));
    }
}

bool LeerBloques(std::string_view contenido, Lectura &x)
{
    const int *it = x.item;
    LectorBinario l(contenido);
    // The blocks start right after the text header.
    l.Saltar(x.inicioBloques);
    const DisenoNomAsig dn = DisenoNomAsigDe(x.version, x.firma[10]);
    bool bien = LeerBloque(l, dn.tam, it[ItNomAsig], x.nomAsigs,
                           [&](const RegistroBinario &r, TNomAsig &a, int i) {
                               DecodificarNomAsig(r, a, i, dn);
                           }) &&
                LeerRecursos(l, x, it[ItGrupos], Clase::Grupo, x.grupos) &&
                LeerRecursos(l, x, it[ItProfes], Clase::Profe, x.profes) &&
                LeerRecursos(l, x, it[ItAulas], Clase::Aula, x.aulas);
    if (!bien) return false;
    const DisenoLinea dl = DisenoLineaDe(x.version);
    bien = LeerBloque(l, dl.tam, it[ItLineas], x.lineas,
                      [&](const RegistroBinario &r, TLineaAsig &lin, int i) {
                          DecodificarLinea(r, lin, i, dl, x.version);
                      });
    // Only versions from 'A' store a teachers' subjects block.
    if (bien && x.version >= 'A')
        bien = LeerBloque(l, TamAsigProfAntigua, it[ItAsigProf], x.asigProfs,
                          [](const RegistroBinario &r, AsigProfLeida &a, int) {
                              DecodificarAsigProf(r, a);
                          });
    if (!bien) return false;
    // Without a stored comment it is 1200 zeros. A read one has its last byte forced to zero so it
    // is always ended.
    x.comentDatos.assign(TamComentario, '\0');
    if (x.version >= '4') {
        std::string_view b;
        if (!l.Tomar(TamComentario, b)) return false;
        x.comentDatos.assign(b);
        x.comentDatos.back() = '\0';
    }
    // There is one colour entry per connection number; the entry's first 4 bytes are skipped.
    if (x.version >= 'D')
        return LeerBloque(l, TamColorConex, MaxConex, x.colores,
                          [](const RegistroBinario &r, std::array<int, 3> &c, int) {
                              c = {r.TomarI32(4), r.TomarI32(8), r.TomarI32(12)};
                          });
    return true;
}

// --- Commit ------------------------------------------------------------------------------------

using lectura::BuscarEn;

// The header's values as the store takes them: the older versions had none of the later options.
lectura::Parametros ParametrosDe(const Lectura &x)
{
    const int *it = x.item;
    lectura::Parametros p;
    std::memcpy(p.firma, x.firma, sizeof p.firma);
    p.dias = it[ItDias];
    p.horas = it[ItHoras];
    for (int k = 0; k < 6; ++k) p.cortes[k] = x.cortes[k];
    p.maxHoras = it[ItMaxHoras];
    p.minHoras = it[ItMinHoras];
    // Any non-zero stored value becomes 1.
    p.mediasHoras = it[ItMediasHoras] != 0 ? 1 : 0;
    return p;
}

// Line numbers for records of versions that stored none.
void Numerar(TRecurso *arr, int n)
{
    // Example: three records get 10, 20 and 30.
    for (int i = 0; i < n; ++i) arr[i].N = 10 * (i + 1);
}

void ResolverLineas()
{
    // The stored abbreviations are matched against the committed arrays. A name not found leaves
    // the look-up's result in the line.
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        l.IdNomAsig = BuscarNomAsig(l.ASIG, -1);
        l.IdGrupo = BuscarEn(Grupos, NumGrupos, l.GRUP);
        l.IdProfe = BuscarEn(Profes, NumProfes, l.PROF);
        l.IdAula = BuscarEn(Aulas, NumAulas, l.AULA);
    }
}

// Each row takes the subject and the teachers that the data set holds; a teacher it lacks leaves
// the place empty. The groups given by each '*' choice are counted again from the sessions of
// the solution read, so the stored counts are not taken.
void CopiarAsigProfs(const std::vector<AsigProfLeida> &origen)
{
    for (std::size_t i = 0; i < origen.size(); ++i) {
        const AsigProfLeida &o = origen[i];
        TAsigProf &a = AsigProfs[i];
        std::memset(static_cast<void *>(&a), 0, sizeof a);
        a.IdNomAsig = NINGUNO;
        for (int &p : a.IdProfes) p = NINGUNO;
        int nombre = BuscarNomAsig(o.ASIG, -1);
        // When the subject name is not found, ASIG stays empty and IdNomAsig stays NINGUNO.
        if (nombre != NINGUNO) {
            std::memcpy(a.ASIG, NomAsigs[nombre].ABREV, sizeof a.ASIG);
            a.IdNomAsig = NomAsigs[nombre].ID;
        }
        a.ID = static_cast<int>(i);
        std::memcpy(a.NIVEL, o.NIVEL, sizeof a.NIVEL);
        std::memcpy(a.CURSO, o.CURSO, sizeof a.CURSO);
        for (int k = 0; k < 10; ++k) {
            if (!o.PR[k][0]) continue;
            int p = BuscarEn(Profes, NumProfes, o.PR[k]);
            // A teacher not found leaves its place empty, with a zero group count.
            if (p < 0 || p >= NumProfes) continue;
            std::memcpy(a.PR[k], Profes[p].ABREV, sizeof a.PR[k]);
            a.IdProfes[k] = Profes[p].ID;
            a.NGR[k] = o.NGR[k];
        }
    }
    // The count is set last, after every row has been filled.
    NumAsigProf = static_cast<int>(origen.size());
}

// What an older file holds beyond the blocks of every version, into the store, and what its
// version lacks made up.
void PonerResto(const Lectura &x)
{
    for (std::size_t n = 0; n < x.colores.size(); ++n) {
        BloquesConex[n].COLORFONDO = x.colores[n][0];
        BloquesConex[n].ESTILOFOND = x.colores[n][1];
        BloquesConex[n].COLORFUENT = x.colores[n][2];
    }
    // The texts are converted before the look-ups, which compare them with each other.
    if (x.version < 'B') ConvertirOemAnsi();
    // Versions before 'C' store no line numbers N.
    if (x.version < 'C') {
        Numerar(Grupos, NumGrupos);
        Numerar(Profes, NumProfes);
        Numerar(Aulas, NumAulas);
    }
    // This must follow the conversion above, because look-ups compare converted texts.
    ResolverLineas();
    CopiarAsigProfs(x.asigProfs);
    lectura::OpcionesDeLosDatos();
}

enum class Resultado { Leido, Incompatible, SinMemoria };

// A short or broken block gives Incompatible; running out of memory during the read or the commit
// gives SinMemoria.
Resultado LeerYConfirmar(std::string_view contenido, Lectura &x)
{
    try {
        if (!LeerBloques(contenido, x)) return Resultado::Incompatible;
        lectura::Confirmar(ParametrosDe(x), x, 0, [&] { PonerResto(x); });
        return Resultado::Leido;
    } catch (const std::bad_alloc &) {
        return Resultado::SinMemoria;
    }
}

// For groups, the name parts are converted but NOMBRE is not; for teachers and rooms, NOMBRE is
// converted.
void ConvertirRecursos(TRecurso *arr, int n, bool grupos)
{
    for (int i = 0; i < n; ++i) {
        TRecurso &r = arr[i];
        texto::Cp850ACp1252EnSitio(r.ABREV, sizeof r.ABREV);
        if (grupos) {
            texto::Cp850ACp1252EnSitio(r.TURNO, sizeof r.TURNO);
            texto::Cp850ACp1252EnSitio(r.NIVEL, sizeof r.NIVEL);
            texto::Cp850ACp1252EnSitio(r.CURSO, sizeof r.CURSO);
            texto::Cp850ACp1252EnSitio(r.GRUPO, sizeof r.GRUPO);
        } else {
            texto::Cp850ACp1252EnSitio(r.NOMBRE, sizeof r.NOMBRE);
        }
        texto::Cp850ACp1252EnSitio(r.Condiciones, sizeof r.Condiciones);
    }
}

} // namespace

// Returns 1 when the file was read and committed, and 0 after reporting why it was not.
int LeerVersionAntiguaDe(std::string_view contenido, const std::string &ruta)
{
    using lectura::Causa;
    Lectura x;
    x.version = lectura::VersionDe(contenido);
    // A version of 0 means the content was not recognised; 'H' and later are outside this reader.
    if (x.version == 0 || x.version >= 'H') {
        lectura::AvisarIncompatible(ruta, Causa::NoEsConjunto);
        return 0;
    }
    if (!lectura::LeerCabeceraTexto(contenido, x.firma, x.item, NumItems, x.inicioBloques)) {
        lectura::AvisarIncompatible(ruta, Causa::CabeceraMal);
        return 0;
    }
    Fallo f = ValidarCabecera(x);
    if (f == Fallo::NoCabe) {
        const int *it = x.item;
        lectura::AvisarNoCabe(ruta, lectura::CausaNoCabe(it[ItNomAsig], it[ItLineas], it[ItGrupos], it[ItProfes],
                                                         it[ItAulas], x.version >= 'A' ? it[ItAsigProf] : 0));
        return 0;
    }
    if (f == Fallo::Incompatible) {
        lectura::AvisarIncompatible(ruta, Causa::CabeceraMal);
        return 0;
    }
    // The status text and busy cursor are cleared whatever the result, before any warning is
    // shown.
    TextoEstado(TextoMensaje("STrabajando", " - Trabajando . . .") + ": " +
                texto::Utf8ACp1252(RutaDatos));
    CursorOcupado(true);
    Resultado r = LeerYConfirmar(contenido, x);
    TextoEstado("");
    CursorOcupado(false);
    if (r == Resultado::Incompatible) lectura::AvisarIncompatible(ruta, Causa::DatosMal);
    if (r == Resultado::SinMemoria) AvisarMemoriaInsuf("EN LEER 1");
    if (r != Resultado::Leido) return 0;
    // The department table is refilled and the main listener notified only after a successful
    // commit.
    RellenarTablaDepart(true);
    if (OyentePrincipal *o = Instalado<OyentePrincipal>()) o->AlLeerArchivoDatos();
    return 1;
}

// Computes the size a file should have from its header alone, without reading any blocks. Returns
// false when the version or header is unreadable or fails validation.
bool TamanoPosible(std::string_view cabeza, std::size_t &tamano)
{
    Lectura x;
    x.version = lectura::VersionDe(cabeza);
    if (x.version == 0 || x.version >= 'H' ||
        !lectura::LeerCabeceraTexto(cabeza, x.firma, x.item, NumItems, x.inicioBloques) ||
        ValidarCabecera(x) != Fallo::Ninguno)
        return false;
    const int *it = x.item;
    const auto n = [](int k) { return static_cast<std::size_t>(k); };
    const char v = x.version;
    // Example: 5 days of 6 hours give 60 mark bytes per resource from '9', and 30 before it.
    const std::size_t marcas = n(it[ItDias]) * n(it[ItHoras]) * (v >= '9' ? 2 : 1);
    tamano = x.inicioBloques + n(it[ItNomAsig]) * DisenoNomAsigDe(v, x.firma[10]).tam +
             (n(it[ItGrupos]) + n(it[ItProfes]) + n(it[ItAulas])) * (DisenoRecursoDe(v).tam + marcas) +
             n(it[ItLineas]) * DisenoLineaDe(v).tam + (v >= 'A' ? n(it[ItAsigProf]) * TamAsigProfAntigua : 0) +
             (v >= '4' ? TamComentario : 0) + (v >= 'D' ? MaxConex * TamColorConex : 0);
    return true;
}

} // namespace antiguos

// Delegates to the namespace's reader.
int TLectorVersionAntigua::LeerVersionAntigua(std::string_view contenido, const std::string &ruta)
{
    return antiguos::LeerVersionAntiguaDe(contenido, ruta);
}

// Converts every text of the engine arrays in place from code page 850 to 1252; PonerResto calls
// it for versions before 'B'.
void ConvertirOemAnsi()
{
    for (int i = 0; i < NumNomAsig; ++i) {
        texto::Cp850ACp1252EnSitio(NomAsigs[i].ABREV, sizeof NomAsigs[i].ABREV);
        texto::Cp850ACp1252EnSitio(NomAsigs[i].NOMBRE, sizeof NomAsigs[i].NOMBRE);
    }
    antiguos::ConvertirRecursos(Grupos, NumGrupos, true);
    antiguos::ConvertirRecursos(Profes, NumProfes, false);
    antiguos::ConvertirRecursos(Aulas, NumAulas, false);
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        // The four line references are 5 bytes each.
        for (char *t : {l.ASIG, l.GRUP, l.PROF, l.AULA}) texto::Cp850ACp1252EnSitio(t, 5);
        texto::Cp850ACp1252EnSitio(l.Condiciones, sizeof l.Condiciones);
    }
    texto::Cp850ACp1252EnSitio(ComentDatos, 1200);
}
