#include "principal/registros.h"

#include <array>
#include <cstring>

namespace registros {

namespace {

template <typename T> void Vaciar(T &r)
{
    std::memset(static_cast<void *>(&r), 0, sizeof r);
}

template <std::size_t N> void PonerTexto(RegistroBinario &b, std::size_t off, const char (&t)[N])
{
    b.PonerBytes(off, t, N);
}

template <std::size_t N> void TomarTexto(const RegistroBinario &b, std::size_t off, char (&t)[N])
{
    b.TomarTexto(off, t, N);
}

} // namespace

// --- TNomAsig: 76 bytes (72 before 'K', without ACTIV) -----------------------------------------

RegistroBinario Codificar(const TNomAsig &r)
{
    RegistroBinario b(TamNomAsig);
    b.PonerI32(0, r.ID);
    PonerTexto(b, 4, r.NOMBRE);
    PonerTexto(b, 45, r.ABREV);
    PonerTexto(b, 50, r.ABREV8);
    b.PonerU8(59, static_cast<unsigned char>(r.POND));
    b.PonerI32(60, r.COLORFONDO);
    b.PonerI32(64, r.ESTILOFOND);
    b.PonerI32(68, r.COLORFUENT);
    b.PonerI32(72, r.ACTIV);
    return b;
}

static void DecodificarNomAsigComun(const RegistroBinario &b, TNomAsig &r)
{
    r.ID = b.TomarI32(0);
    TomarTexto(b, 4, r.NOMBRE);
    TomarTexto(b, 45, r.ABREV);
    TomarTexto(b, 50, r.ABREV8);
    r.POND = static_cast<signed char>(b.TomarI8(59));
    r.COLORFONDO = b.TomarI32(60);
    r.ESTILOFOND = b.TomarI32(64);
    r.COLORFUENT = b.TomarI32(68);
}

void Decodificar(const RegistroBinario &b, TNomAsig &r)
{
    DecodificarNomAsigComun(b, r);
    r.ACTIV = b.TomarI32(72);
}

void DecodificarAntiguo(const RegistroBinario &b, TNomAsig &r)
{
    Vaciar(r);
    DecodificarNomAsigComun(b, r);
    r.ACTIV = 0;
}

// --- TRecurso: 440 bytes (432 before 'K') ------------------------------------------------------

RegistroBinario Codificar(const TRecurso &r)
{
    RegistroBinario b(TamRecurso);
    b.PonerI32(0, r.ID);
    b.PonerI32(4, r.N);
    PonerTexto(b, 8, r.NOMBRE);         // the group fields share these 41 bytes
    PonerTexto(b, 49, r.ABREV);
    b.PonerI32(56, r.MAXHDIA);
    b.PonerI32(60, r.MINHDIA);
    PonerTexto(b, 64, r.DEPART);
    PonerTexto(b, 105, r.Condiciones);
    b.PonerBytes(146, r.Cuadro, sizeof r.Cuadro);
    return b;                           // occupancy pointer place and reserved ints stay zero
}

void Decodificar(const RegistroBinario &b, TRecurso &r)
{
    r.ID = b.TomarI32(0);
    r.N = b.TomarI32(4);
    TomarTexto(b, 8, r.NOMBRE);
    TomarTexto(b, 49, r.ABREV);
    r.MAXHDIA = b.TomarI32(56);
    r.MINHDIA = b.TomarI32(60);
    TomarTexto(b, 64, r.DEPART);
    TomarTexto(b, 105, r.Condiciones);
    b.TomarBytes(146, r.Cuadro, sizeof r.Cuadro);
}

void TerminarNombreDeGrupo(TRecurso &g)
{
    g.TURNO[sizeof g.TURNO - 1] = '\0';
    g.NIVEL[sizeof g.NIVEL - 1] = '\0';
    g.CURSO[sizeof g.CURSO - 1] = '\0';
    g.GRUPO[sizeof g.GRUPO - 1] = '\0';
    char *finLetra = g.GRUPO + sizeof g.GRUPO;
    std::memset(finLetra, 0, static_cast<std::size_t>(g.NOMBRE + sizeof g.NOMBRE - finLetra));
}

void DecodificarAntiguo(const RegistroBinario &b, TRecurso &r)
{
    int *ocupacion = r.Ocupacion;
    Vaciar(r);
    r.Ocupacion = ocupacion;
    r.ID = b.TomarI32(0);
    r.N = b.TomarI32(4);
    b.TomarBytes(8, r.NOMBRE, 40);
    b.TomarBytes(49, r.ABREV, 4);
    r.MAXHDIA = b.TomarI32(56);
    r.MINHDIA = b.TomarI32(60);
    TomarTexto(b, 64, r.DEPART);
    TomarTexto(b, 105, r.Condiciones);
    b.TomarBytes(146, r.Cuadro, sizeof r.Cuadro);
}

// --- TLineaAsig: 168 bytes (156 before 'K') ----------------------------------------------------

RegistroBinario Codificar(const TLineaAsig &r)
{
    RegistroBinario b(TamLineaAsig);
    b.PonerI32(0, r.ID);
    PonerTexto(b, 4, r.ASIG);
    PonerTexto(b, 9, r.GRUP);
    PonerTexto(b, 14, r.PROF);
    PonerTexto(b, 19, r.AULA);
    PonerTexto(b, 24, r.ACTIV);
    b.PonerI32(32, r.IdNomAsig);
    b.PonerI32(36, r.IdGrupo);
    b.PonerI32(40, r.IdProfe);
    b.PonerI32(44, r.IdAula);
    b.PonerI32(48, r.IdActiv);
    b.PonerU8(52, static_cast<unsigned char>(r.EDIFICIO));
    PonerTexto(b, 53, r.NHORAS);
    PonerTexto(b, 57, r.SESI);
    b.PonerI16(86, r.NALUM);
    b.PonerU8(88, static_cast<unsigned char>(r.TIPO));
    b.PonerI16(90, r.NCON);
    b.PonerI16(92, r.NCONFLEX);
    b.PonerI16(96, r.NIVELCON);
    PonerTexto(b, 98, r.SESICON);
    PonerTexto(b, 127, r.Condiciones);
    return b;
}

void Decodificar(const RegistroBinario &b, TLineaAsig &r)
{
    r.ID = b.TomarI32(0);
    TomarTexto(b, 4, r.ASIG);
    TomarTexto(b, 9, r.GRUP);
    TomarTexto(b, 14, r.PROF);
    TomarTexto(b, 19, r.AULA);
    TomarTexto(b, 24, r.ACTIV);
    r.IdNomAsig = b.TomarI32(32);
    r.IdGrupo = b.TomarI32(36);
    r.IdProfe = b.TomarI32(40);
    r.IdAula = b.TomarI32(44);
    r.IdActiv = b.TomarI32(48);
    r.EDIFICIO = static_cast<char>(b.TomarU8(52));
    TomarTexto(b, 53, r.NHORAS);
    TomarTexto(b, 57, r.SESI);
    r.NALUM = static_cast<short>(b.TomarI16(86));
    r.TIPO = static_cast<char>(b.TomarU8(88));
    r.NCON = static_cast<short>(b.TomarI16(90));
    r.NCONFLEX = static_cast<short>(b.TomarI16(92));
    r.NIVELCON = static_cast<short>(b.TomarI16(96));
    TomarTexto(b, 98, r.SESICON);
    TomarTexto(b, 127, r.Condiciones);
}

void DecodificarAntiguo(const RegistroBinario &b, TLineaAsig &r)
{
    Vaciar(r);
    r.ID = b.TomarI32(0);
    TomarTexto(b, 4, r.ASIG);
    TomarTexto(b, 9, r.GRUP);
    TomarTexto(b, 14, r.PROF);
    TomarTexto(b, 19, r.AULA);
    r.IdActiv = NINGUNO;
    r.EDIFICIO = static_cast<char>(b.TomarU8(40));
    TomarTexto(b, 41, r.NHORAS);
    TomarTexto(b, 45, r.SESI);
    r.NALUM = static_cast<short>(b.TomarI16(74));
    r.TIPO = static_cast<char>(b.TomarU8(76));
    r.NCON = static_cast<short>(b.TomarI16(78));
    r.NCONFLEX = static_cast<short>(b.TomarI16(80));
    r.NIVELCON = static_cast<short>(b.TomarI16(84));
    TomarTexto(b, 86, r.SESICON);
    TomarTexto(b, 115, r.Condiciones);
}

// --- TAsigProf: 136 bytes ----------------------------------------------------------------------

RegistroBinario Codificar(const TAsigProf &r)
{
    RegistroBinario b(TamAsigProf);
    b.PonerI32(0, r.ID);
    b.PonerI32(4, r.IdNomAsig);
    PonerTexto(b, 8, r.ASIG);
    PonerTexto(b, 13, r.NIVEL);
    PonerTexto(b, 19, r.CURSO);
    for (int k = 0; k < 10; ++k) {
        b.PonerI32(24 + 4 * k, r.IdProfes[k]);
        PonerTexto(b, 64 + 5 * k, r.PR[k]);
        b.PonerU8(114 + k, static_cast<unsigned char>(r.NGR[k]));
        b.PonerU8(124 + k, r.GruposDados[k]);
    }
    return b;
}

void Decodificar(const RegistroBinario &b, TAsigProf &r)
{
    r.ID = b.TomarI32(0);
    r.IdNomAsig = b.TomarI32(4);
    TomarTexto(b, 8, r.ASIG);
    TomarTexto(b, 13, r.NIVEL);
    TomarTexto(b, 19, r.CURSO);
    for (int k = 0; k < 10; ++k) {
        r.IdProfes[k] = b.TomarI32(24 + 4 * k);
        TomarTexto(b, 64 + 5 * k, r.PR[k]);
        r.NGR[k] = static_cast<signed char>(b.TomarI8(114 + k));
        r.GruposDados[k] = static_cast<unsigned char>(b.TomarU8(124 + k));
    }
}

// --- TAsigDepart: 500 bytes --------------------------------------------------------------------

RegistroBinario Codificar(const TAsigDepart &r)
{
    RegistroBinario b(TamAsigDepart);
    b.PonerI32(0, r.ID);
    b.PonerU8(4, r.MARCA);
    PonerTexto(b, 5, r.DEPART);
    b.PonerI32(48, r.IdNomAsig);
    PonerTexto(b, 52, r.ASIG);
    PonerTexto(b, 57, r.NIVEL);
    PonerTexto(b, 63, r.CURSO);
    PonerTexto(b, 67, r.NHORAS);
    PonerTexto(b, 71, r.SESI);
    b.PonerU8(100, static_cast<unsigned char>(r.TIPO));
    b.PonerI32(104, r.NGRUPOS);
    b.PonerI32(108, r.THORAS);
    PonerTexto(b, 112, r.GRUPOS);
    b.PonerU8(153, r.PROFINDET);
    for (int k = 0; k < 10; ++k) {
        b.PonerI32(156 + 4 * k, r.IdProfes[k]);
        PonerTexto(b, 196 + 5 * k, r.PR[k]);
        b.PonerI32(248 + 4 * k, r.NGR[k]);
        PonerTexto(b, 288 + 21 * k, r.GR[k]);
    }
    return b;
}

void Decodificar(const RegistroBinario &b, TAsigDepart &r)
{
    r.ID = b.TomarI32(0);
    r.MARCA = static_cast<unsigned char>(b.TomarU8(4));
    TomarTexto(b, 5, r.DEPART);
    r.IdNomAsig = b.TomarI32(48);
    TomarTexto(b, 52, r.ASIG);
    TomarTexto(b, 57, r.NIVEL);
    TomarTexto(b, 63, r.CURSO);
    TomarTexto(b, 67, r.NHORAS);
    TomarTexto(b, 71, r.SESI);
    r.TIPO = static_cast<char>(b.TomarU8(100));
    r.NGRUPOS = b.TomarI32(104);
    r.THORAS = b.TomarI32(108);
    TomarTexto(b, 112, r.GRUPOS);
    r.PROFINDET = static_cast<unsigned char>(b.TomarU8(153));
    for (int k = 0; k < 10; ++k) {
        r.IdProfes[k] = b.TomarI32(156 + 4 * k);
        TomarTexto(b, 196 + 5 * k, r.PR[k]);
        r.NGR[k] = b.TomarI32(248 + 4 * k);
        TomarTexto(b, 288 + 21 * k, r.GR[k]);
    }
}

// --- TBloqueConex: 32 bytes; TCeldaConex: 24 bytes ---------------------------------------------

RegistroBinario Codificar(const TBloqueConex &r, int numFilas, int numColumnas)
{
    RegistroBinario b(TamBloqueConex);
    b.PonerI32(4, r.COLORFONDO);
    b.PonerI32(8, r.ESTILOFOND);
    b.PonerI32(12, r.COLORFUENT);
    b.PonerI32(16, r.Tipo);
    b.PonerI32(24, numFilas);
    b.PonerI32(28, numColumnas);
    return b;
}

void Decodificar(const RegistroBinario &b, TBloqueConex &r)
{
    r.Lineas = nullptr;
    r.Celdas = nullptr;
    r.COLORFONDO = b.TomarI32(4);
    r.ESTILOFOND = b.TomarI32(8);
    r.COLORFUENT = b.TomarI32(12);
    r.Tipo = b.TomarI32(16);
    r.NumFilas = b.TomarI32(24);
    r.NumColumnas = b.TomarI32(28);
}

RegistroBinario Codificar(const TCeldaConex &r)
{
    RegistroBinario b(TamCeldaConex);
    b.PonerI32(0, r.Linea);
    b.PonerU8(4, r.Longitud);
    b.PonerI16(6, r.Posicion);
    b.PonerI16(8, r.Tamano);
    b.PonerI16(10, r.Desplazamiento);
    b.PonerI16(12, r.Conexion);
    b.PonerI16(14, r.Bloque);
    b.PonerI32(16, r.Inicio);
    b.PonerI32(20, r.NumSesion);
    return b;
}

void Decodificar(const RegistroBinario &b, TCeldaConex &r)
{
    r.Linea = b.TomarI32(0);
    r.Longitud = static_cast<unsigned char>(b.TomarU8(4));
    r.Posicion = static_cast<short>(b.TomarI16(6));
    r.Tamano = static_cast<short>(b.TomarI16(8));
    r.Desplazamiento = static_cast<short>(b.TomarI16(10));
    r.Conexion = static_cast<short>(b.TomarI16(12));
    r.Bloque = static_cast<short>(b.TomarI16(14));
    r.Inicio = b.TomarI32(16);
    r.NumSesion = b.TomarI32(20);
}

// --- TSesion: 100 bytes ------------------------------------------------------------------------

namespace {

// The eighteen ints at the head of a stored session, in file order.
template <typename S> auto EnterosSesion(S &s)
{
    return std::array<decltype(&s.Linea), 18>{
        &s.Linea, &s.NomAsig, &s.Grupo, &s.Profe, &s.ProfeElegido, &s.ProfeElegidoPrevio,
        &s.Aula, &s.AulaElegida, &s.AulaElegidaPrevia, &s.GrupoReasig, &s.ProfeReasig,
        &s.AulaReasig, &s.AsigProf, &s.Siguiente, &s.Marcas, &s.Inicio, &s.Longitud, &s.NALUM};
}

} // namespace

RegistroBinario Codificar(const TSesion &r)
{
    RegistroBinario b(TamSesion);
    auto enteros = EnterosSesion(r);
    for (std::size_t k = 0; k < enteros.size(); ++k) b.PonerI32(4 * k, *enteros[k]);
    b.PonerU8(72, static_cast<unsigned char>(r.TIPO));
    b.PonerI16(74, r.Desplazamiento);
    b.PonerI16(76, r.Posicion);
    b.PonerI16(78, r.Tamano);
    b.PonerI16(80, r.Bloque);
    b.PonerU8(82, static_cast<unsigned char>(r.EDIFICIO));
    b.PonerI16(84, r.NCON);
    b.PonerI16(86, r.NCONFLEX);
    b.PonerI16(88, r.NIVELCON);
    b.PonerU8(90, r.Disgregada);
    b.PonerU8(91, r.Fila);
    b.PonerU8(92, r.Columna);
    b.PonerI32(96, r.Emparejada);
    return b;
}

void Decodificar(const RegistroBinario &b, TSesion &r)
{
    auto enteros = EnterosSesion(r);
    for (std::size_t k = 0; k < enteros.size(); ++k) *enteros[k] = b.TomarI32(4 * k);
    r.TIPO = static_cast<char>(b.TomarU8(72));
    r.Desplazamiento = static_cast<short>(b.TomarI16(74));
    r.Posicion = static_cast<short>(b.TomarI16(76));
    r.Tamano = static_cast<short>(b.TomarI16(78));
    r.Bloque = static_cast<short>(b.TomarI16(80));
    r.EDIFICIO = static_cast<char>(b.TomarU8(82));
    r.NCON = static_cast<short>(b.TomarI16(84));
    r.NCONFLEX = static_cast<short>(b.TomarI16(86));
    r.NIVELCON = static_cast<short>(b.TomarI16(88));
    r.Disgregada = static_cast<unsigned char>(b.TomarU8(90));
    r.Fila = static_cast<unsigned char>(b.TomarU8(91));
    r.Columna = static_cast<unsigned char>(b.TomarU8(92));
    r.Emparejada = b.TomarI32(96);
}

// --- TTextoLibre: 148 bytes (owners as abbreviations in version 'H') ---------------------------

RegistroBinario Codificar(const TTextoLibre &r)
{
    RegistroBinario b(TamTextoLibre);
    b.PonerI16(0, r.Inicio);
    b.PonerI32(4, r.Profe);
    b.PonerI32(8, r.Grupo);
    b.PonerI32(12, r.Aula);
    for (int k = 0; k < 5; ++k) PonerTexto(b, 16 + 26 * k, r.Texto[k]);
    return b;
}

void Decodificar(const RegistroBinario &b, TTextoLibre &r)
{
    r.Inicio = static_cast<short>(b.TomarI16(0));
    r.Profe = b.TomarI32(4);
    r.Grupo = b.TomarI32(8);
    r.Aula = b.TomarI32(12);
    for (int k = 0; k < 5; ++k) TomarTexto(b, 16 + 26 * k, r.Texto[k]);
}

void DecodificarTextoLibreH(const RegistroBinario &b, TTextoLibre &r, char profe[5],
                            char grupo[5], char aula[5])
{
    Vaciar(r);
    r.Inicio = static_cast<short>(b.TomarI16(0));
    b.TomarTexto(2, profe, 5);
    b.TomarTexto(7, grupo, 5);
    b.TomarTexto(12, aula, 5);
    for (int k = 0; k < 5; ++k) TomarTexto(b, 17 + 26 * k, r.Texto[k]);
}

// --- TTextoRecurso: 308 bytes ------------------------------------------------------------------

RegistroBinario Codificar(const TTextoRecurso &r)
{
    RegistroBinario b(TamTextoRecurso);
    b.PonerU8(0, static_cast<unsigned char>(r.Tipo));
    b.PonerI32(4, r.ID);
    PonerTexto(b, 8, r.Texto);
    return b;
}

void Decodificar(const RegistroBinario &b, TTextoRecurso &r)
{
    r.Tipo = static_cast<char>(b.TomarU8(0));
    r.ID = b.TomarI32(4);
    TomarTexto(b, 8, r.Texto);
}

} // namespace registros
