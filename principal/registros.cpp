/*
 * Converts each record type of a data set between its in-memory struct and a fixed-size byte
 * record, using one layout per type that names each field's byte offset. Each Codificar and
 * Decodificar pair is a thin wrapper over its layout. Records from before 'K' are read through
 * shorter layouts, and the fields those records lack are left zero or set to NINGUNO. Run-time
 * pointers are never stored, and they are cleared or kept as they were on reading.
 */
#include "principal/registros.h"

#include "plataforma/disenobinario.h"

#include <cstring>

namespace registros {

namespace {

using diseno::Bytes;
using diseno::Disposicion;
using diseno::En;

// Zeroes every byte of the struct, run-time pointers included. The old-format readers call it
// first, so fields that a shorter layout does not cover read as zero rather than whatever the
// struct held before.
template <typename T> void Vaciar(T &r)
{
    std::memset(static_cast<void *>(&r), 0, sizeof r);
}

// --- Layouts: the place of each field in the stored record -------------------------------------
// Places no field names (padding, run-time pointers, reserved ints) are written as zero.

using N = TNomAsig;
// Primeros<8> below keeps the first eight fields of this list, ID through COLORFUENT, so the order
// of this list decides what the older record holds.
constexpr auto NomAsig = Disposicion(TamNomAsig, {
    En<&N::ID>(0), En<&N::NOMBRE>(4), En<&N::ABREV>(45), En<&N::ABREV8>(50), En<&N::POND>(59),
    En<&N::COLORFONDO>(60), En<&N::ESTILOFOND>(64), En<&N::COLORFUENT>(68), En<&N::ACTIV>(72)});
// Before 'K' the record ended before ACTIV.
constexpr auto NomAsigAntiguo = NomAsig.Primeros<8>(TamNomAsigAntiguo);

// The group fields (TURNO, NIVEL, CURSO, GRUPO) share the bytes of NOMBRE. The layout before 'K'
// holds the same fields at the same places in a shorter record.
using R = TRecurso;
// Cuadro is laid as bytes starting at 146. Ocupacion is not listed, so its pointer never reaches
// the record.
constexpr auto Recurso = Disposicion(TamRecurso, {
    En<&R::ID>(0), En<&R::N>(4), En<&R::NOMBRE>(8), En<&R::ABREV>(49), En<&R::MAXHDIA>(56),
    En<&R::MINHDIA>(60), En<&R::DEPART>(64), En<&R::Condiciones>(105), Bytes<&R::Cuadro>(146)});

using L = TLineaAsig;
constexpr auto LineaAsig = Disposicion(TamLineaAsig, {
    En<&L::ID>(0), En<&L::ASIG>(4), En<&L::GRUP>(9), En<&L::PROF>(14), En<&L::AULA>(19),
    En<&L::ACTIV>(24), En<&L::IdNomAsig>(32), En<&L::IdGrupo>(36), En<&L::IdProfe>(40),
    En<&L::IdAula>(44), En<&L::IdActiv>(48), En<&L::EDIFICIO>(52), En<&L::NHORAS>(53),
    En<&L::SESI>(57), En<&L::NALUM>(86), En<&L::TIPO>(88), En<&L::NCON>(90),
    En<&L::NCONFLEX>(92), En<&L::NIVELCON>(96), En<&L::SESICON>(98), En<&L::Condiciones>(127)});
// Before 'K' a line held neither its activity nor its references.
constexpr auto LineaAsigAntigua = Disposicion(TamLineaAsigAntigua, {
    En<&L::ID>(0), En<&L::ASIG>(4), En<&L::GRUP>(9), En<&L::PROF>(14), En<&L::AULA>(19),
    En<&L::EDIFICIO>(40), En<&L::NHORAS>(41), En<&L::SESI>(45), En<&L::NALUM>(74),
    En<&L::TIPO>(76), En<&L::NCON>(78), En<&L::NCONFLEX>(80), En<&L::NIVELCON>(84),
    En<&L::SESICON>(86), En<&L::Condiciones>(115)});

using AP = TAsigProf;
constexpr auto AsigProf = Disposicion(TamAsigProf, {
    En<&AP::ID>(0), En<&AP::IdNomAsig>(4), En<&AP::ASIG>(8), En<&AP::NIVEL>(13),
    En<&AP::CURSO>(19), En<&AP::IdProfes>(24), En<&AP::PR>(64), En<&AP::NGR>(114),
    En<&AP::GruposDados>(124)});

using AD = TAsigDepart;
constexpr auto AsigDepart = Disposicion(TamAsigDepart, {
    En<&AD::ID>(0), En<&AD::MARCA>(4), En<&AD::DEPART>(5), En<&AD::IdNomAsig>(48),
    En<&AD::ASIG>(52), En<&AD::NIVEL>(57), En<&AD::CURSO>(63), En<&AD::NHORAS>(67),
    En<&AD::SESI>(71), En<&AD::TIPO>(100), En<&AD::NGRUPOS>(104), En<&AD::THORAS>(108),
    En<&AD::GRUPOS>(112), En<&AD::PROFINDET>(153), En<&AD::IdProfes>(156), En<&AD::PR>(196),
    En<&AD::NGR>(248), En<&AD::GR>(288)});

// The line list and cell pointers of an entry are run-time places, stored as zero.
using B = TBloqueConex;
// No field is listed at bytes 0 to 3, so an encoded entry holds zero there.
constexpr auto BloqueConex = Disposicion(TamBloqueConex, {
    En<&B::COLORFONDO>(4), En<&B::ESTILOFOND>(8), En<&B::COLORFUENT>(12), En<&B::Tipo>(16),
    En<&B::NumFilas>(24), En<&B::NumColumnas>(28)});

using C = TCeldaConex;
constexpr auto CeldaConex = Disposicion(TamCeldaConex, {
    En<&C::Linea>(0), En<&C::Longitud>(4), En<&C::Posicion>(6), En<&C::Tamano>(8),
    En<&C::Desplazamiento>(10), En<&C::Conexion>(12), En<&C::Bloque>(14), En<&C::Inicio>(16),
    En<&C::NumSesion>(20)});

using S = TSesion;
constexpr auto Sesion = Disposicion(TamSesion, {
    En<&S::Linea>(0), En<&S::NomAsig>(4), En<&S::Grupo>(8), En<&S::Profe>(12),
    En<&S::ProfeElegido>(16), En<&S::ProfeElegidoPrevio>(20), En<&S::Aula>(24),
    En<&S::AulaElegida>(28), En<&S::AulaElegidaPrevia>(32), En<&S::GrupoReasig>(36),
    En<&S::ProfeReasig>(40), En<&S::AulaReasig>(44), En<&S::AsigProf>(48), En<&S::Siguiente>(52),
    En<&S::Marcas>(56), En<&S::Inicio>(60), En<&S::Longitud>(64), En<&S::NALUM>(68),
    En<&S::TIPO>(72), En<&S::Desplazamiento>(74), En<&S::Posicion>(76), En<&S::Tamano>(78),
    En<&S::Bloque>(80), En<&S::EDIFICIO>(82), En<&S::NCON>(84), En<&S::NCONFLEX>(86),
    En<&S::NIVELCON>(88), En<&S::Disgregada>(90), En<&S::Fila>(91), En<&S::Columna>(92),
    En<&S::Emparejada>(96)});

using TL = TTextoLibre;
constexpr auto TextoLibre = Disposicion(TamTextoLibre, {
    En<&TL::Inicio>(0), En<&TL::Profe>(4), En<&TL::Grupo>(8), En<&TL::Aula>(12),
    En<&TL::Texto>(16)});

using TR = TTextoRecurso;
constexpr auto TextoRecurso = Disposicion(TamTextoRecurso, {
    En<&TR::Tipo>(0), En<&TR::ID>(4), En<&TR::Texto>(8)});

// Every layout is checked at compile time, so a layout that BienFormado rejects stops the build
// instead of writing bad records.
static_assert(NomAsig.BienFormado() && NomAsigAntiguo.BienFormado() && Recurso.BienFormado() &&
              LineaAsig.BienFormado() && LineaAsigAntigua.BienFormado() &&
              AsigProf.BienFormado() && AsigDepart.BienFormado() && BloqueConex.BienFormado() &&
              CeldaConex.BienFormado() && Sesion.BienFormado() && TextoLibre.BienFormado() &&
              TextoRecurso.BienFormado());
// The last field listed in Recurso ends within the older, shorter record, which is what lets
// DecodificarAntiguo read an old group, teacher or room record with the current layout.
static_assert(Recurso.campos.back().off + Recurso.campos.back().ancho <= TamRecursoAntiguo);

} // namespace

RegistroBinario Codificar(const TNomAsig &r) { return NomAsig.Codificar(r); }
RegistroBinario Codificar(const TRecurso &r) { return Recurso.Codificar(r); }
RegistroBinario Codificar(const TLineaAsig &r) { return LineaAsig.Codificar(r); }
RegistroBinario Codificar(const TAsigProf &r) { return AsigProf.Codificar(r); }
RegistroBinario Codificar(const TAsigDepart &r) { return AsigDepart.Codificar(r); }
RegistroBinario Codificar(const TCeldaConex &r) { return CeldaConex.Codificar(r); }
RegistroBinario Codificar(const TSesion &r) { return Sesion.Codificar(r); }
RegistroBinario Codificar(const TTextoLibre &r) { return TextoLibre.Codificar(r); }
RegistroBinario Codificar(const TTextoRecurso &r) { return TextoRecurso.Codificar(r); }

// Stores the row and column counts the caller passes rather than those in r, working on a copy so
// that r stays as it is.
RegistroBinario Codificar(const TBloqueConex &r, int numFilas, int numColumnas)
{
    TBloqueConex guardado = r;
    guardado.NumFilas = numFilas;
    guardado.NumColumnas = numColumnas;
    return BloqueConex.Codificar(guardado);
}

void Decodificar(const RegistroBinario &b, TNomAsig &r) { NomAsig.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TRecurso &r) { Recurso.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TLineaAsig &r) { LineaAsig.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TAsigProf &r) { AsigProf.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TAsigDepart &r) { AsigDepart.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TCeldaConex &r) { CeldaConex.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TSesion &r) { Sesion.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TTextoLibre &r) { TextoLibre.Decodificar(b, r); }
void Decodificar(const RegistroBinario &b, TTextoRecurso &r) { TextoRecurso.Decodificar(b, r); }

// The stored record carries no pointers, so both are reset to null rather than keeping whatever r
// pointed to before the read.
void Decodificar(const RegistroBinario &b, TBloqueConex &r)
{
    BloqueConex.Decodificar(b, r);
    r.Lineas = nullptr;
    r.Celdas = nullptr;
}

// Puts a terminator in the last byte of each of the four group fields, then zeroes the bytes of
// NOMBRE that lie past the end of GRUPO. Since these fields share NOMBRE's bytes, this leaves no
// leftover characters after the group name.
void TerminarNombreDeGrupo(TRecurso &g)
{
    g.TURNO[sizeof g.TURNO - 1] = '\0';
    g.NIVEL[sizeof g.NIVEL - 1] = '\0';
    g.CURSO[sizeof g.CURSO - 1] = '\0';
    g.GRUPO[sizeof g.GRUPO - 1] = '\0';
    char *finLetra = g.GRUPO + sizeof g.GRUPO;
    std::memset(finLetra, 0, static_cast<std::size_t>(g.NOMBRE + sizeof g.NOMBRE - finLetra));
}

// Fields beyond the first eight, such as ACTIV, stay zero after the Vaciar call.
void DecodificarAntiguo(const RegistroBinario &b, TNomAsig &r)
{
    Vaciar(r);
    NomAsigAntiguo.Decodificar(b, r);
}

// Ocupacion is a run-time pointer that the record does not hold, so it is saved across the zeroing
// and put back before the fields are read.
void DecodificarAntiguo(const RegistroBinario &b, TRecurso &r)
{
    int *ocupacion = r.Ocupacion;
    Vaciar(r);
    r.Ocupacion = ocupacion;
    Recurso.Decodificar(b, r);
}

// Old lines held no activity, so IdActiv is set to NINGUNO. The other references (IdNomAsig,
// IdGrupo, IdProfe, IdAula) stay zero from Vaciar.
void DecodificarAntiguo(const RegistroBinario &b, TLineaAsig &r)
{
    Vaciar(r);
    LineaAsigAntigua.Decodificar(b, r);
    r.IdActiv = NINGUNO;
}

// Reads a free text whose teacher, group and room are stored as 5-byte names, which go into the
// caller's buffers instead of into r. The start is a 16-bit value at offset 0 and the names sit at
// offsets 2, 7 and 12. The five text lines follow 26 bytes apart, so line k starts at 17 + 26k,
// and for example the last line (k = 4) starts at 121.
void DecodificarTextoLibreH(const RegistroBinario &b, TTextoLibre &r, char profe[5],
                            char grupo[5], char aula[5])
{
    Vaciar(r);
    r.Inicio = static_cast<short>(b.TomarI16(0));
    b.TomarTexto(2, profe, 5);
    b.TomarTexto(7, grupo, 5);
    b.TomarTexto(12, aula, 5);
    for (int k = 0; k < 5; ++k) b.TomarTexto(17 + 26 * k, r.Texto[k], sizeof r.Texto[k]);
}

} // namespace registros
