#include "principal/solucantigua.h"

#include "motor/anillos.h"
#include "motor/avisos.h"
#include "motor/busquedas.h"
#include "motor/conexiones.h"
#include "motor/traducir.h"
#include "motor/utiles.h"
#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/lectura.h"
#include "principal/sesionesleidas.h"
#include "principal/tablasleidas.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::size_t No = static_cast<std::size_t>(-1);   // a field the layout does not hold
constexpr std::size_t TamComentario = 1200;

// The abbreviations of a session, in the order of the full record.
enum { AbAsig, AbGrup, AbProf, AbProfElegido, AbAula, AbAulaElegida, AbGrupReasig,
       AbProfReasig, AbAulaReasig, NumAbrevs };

struct DisenoSesion {
    std::size_t tam;
    std::size_t abrev[NumAbrevs];
    std::size_t siguiente, marcas, inicio, longitud, nalum, tipo, ncon, desplazamiento, posicion,
        tamano, bloque, tipoConex, nivelcon, nconflex, disgregada, fila, columna;
    bool enHoras;   // start and length in hours, the start in one byte
};

DisenoSesion DisenoSesionDe(char v)
{
    if (v <= '8')
        return {33, {0, 5, 10, No, 15, 20, No, No, No}, 25, 27, 28, 29, 30, 32,
                No, No, No, No, No, No, No, No, No, No, No, true};
    if (v == '9')
        return {34, {0, 5, 10, No, 15, 20, No, No, No}, 25, 27, 28, 30, 31, 33,
                No, No, No, No, No, No, No, No, No, No, No, false};
    if (v == 'A')
        return {39, {0, 5, 10, 15, 20, 25, No, No, No}, 30, 32, 33, 35, 36, 38,
                No, No, No, No, No, No, No, No, No, No, No, false};
    if (v <= 'C')
        return {48, {0, 5, 10, 15, 20, 25, No, No, No}, 30, 33, 34, 36, 37, 39,
                40, No, 42, No, 44, No, No, No, No, No, No, false};
    if (v == 'D')
        return {68, {0, 5, 10, 15, 20, 25, 30, 35, 40}, 46, 49, 50, 52, 53, 56,
                58, No, 60, No, 62, 65, 66, No, No, No, No, false};
    return {78, {0, 5, 10, 15, 20, 25, 30, 35, 40}, 46, 48, 50, 52, 54, 56,
            58, 60, 62, 64, 66, No, 70, 72, 74, 75, 76, false};
}

short Corto(const RegistroBinario &r, std::size_t off, short siNo)
{
    return off == No ? siNo : static_cast<short>(r.TomarI16(off));
}

int Byte(const RegistroBinario &r, std::size_t off)
{
    return off == No ? 0 : static_cast<int>(r.TomarU8(off));
}

// A connection number 1..999 (a level 1..9), else none.
short Conexion(short v, int maximo)
{
    return static_cast<short>(v >= 1 && v <= maximo ? v : NINGUNO);
}

int BuscarEn(TRecurso *arr, int &cuenta, char *abrev)
{
    QuitarBlancosDcha(abrev);
    if (!abrev[0]) return NINGUNO;
    PNumRecursos = &cuenta;
    return BuscarRecurso(arr, abrev, -1);
}

void VaciarSesion(TSesion &s)
{
    std::memset(static_cast<void *>(&s), 0, sizeof s);
    s.NCON = s.NCONFLEX = s.NIVELCON = s.Bloque = NINGUNO;
    s.Tamano = 1;
}

// --- Staging copy ------------------------------------------------------------------------------

// Why a file was refused: a header that does not read, records missing, more sessions than fit.
enum class Fallo { Ninguno, CabeceraMal, Corto, NoCabe };

struct Lectura {
    char firma[36] = {};
    std::vector<TSesion> sesiones;
    std::string comentSolucion;
    bool hayTextos = false;
    std::vector<TTextoLibre> textos;
};

// The header of either file: the signature and one count; the version from the signature, 0 for
// a file that is not one of ours.
bool LeerCabecera(std::string_view d, char firma[36], int &cuenta, std::size_t &inicio,
                  char &version)
{
    version = lectura::VersionDe(d);
    return version != 0 && lectura::LeerCabeceraTexto(d, firma, &cuenta, 1, inicio);
}

Fallo LeerSesiones(std::string_view d, Lectura &x)
{
    int ultima = 0;
    std::size_t inicio = 0;
    char v = 0;
    if (!LeerCabecera(d, x.firma, ultima, inicio, v) || v < '4' || ultima < 0)
        return Fallo::CabeceraMal;
    if (ultima + 1 > MaxSesiones) return Fallo::NoCabe;
    LectorBinario l(d);
    l.Saltar(inicio);
    x.sesiones.assign(ultima + 1, TSesion{});
    for (int i = 0; i <= ultima; ++i) {
        TSesion &s = x.sesiones[i];
        if (!LeerSesionSoluc(l, v, s)) return Fallo::Corto;
        // A link outside the file closes the ring on the session.
        if (s.Siguiente < 0 || s.Siguiente > ultima) s.Siguiente = i;
    }
    lectura::CerrarAnillos(x.sesiones);
    std::string_view c;
    if (!l.Tomar(TamComentario, c)) return Fallo::Corto;
    x.comentSolucion.assign(c);
    x.comentSolucion.back() = '\0';
    if (v < 'B') texto::Cp850ACp1252EnSitio(x.comentSolucion.data(), TamComentario);
    return Fallo::Ninguno;
}

// One free text by the version of its file; false when the file ends first.
bool LeerTextoLibre(LectorBinario &l, char v, TTextoLibre &t, int semana)
{
    const std::size_t base = v <= '8' ? 1 : v == 'A' ? 2 : 0;
    RegistroBinario r(0);
    if (!l.Tomar(base == 0 ? 148 : 145 + base, r)) return false;
    std::memset(static_cast<void *>(&t), 0, sizeof t);
    int inicio;
    char dueno[3][5];
    if (base == 0) {
        inicio = r.TomarI16(0);
        for (int k = 0; k < 3; ++k) r.TomarTexto(2 + 5 * k, dueno[k], 5);
    } else {
        // A start of 255 is no start; of a two-byte start only the low byte counts.
        inicio = static_cast<int>(r.TomarU8(0));
        if (inicio == 255) inicio = LIBRE;
        for (int k = 0; k < 3; ++k) r.TomarTexto(base + 5 * k, dueno[k], 5);
    }
    const std::size_t lineas = base == 0 ? 17 : base + 15;
    for (int k = 0; k < 5; ++k) {
        r.TomarTexto(lineas + 26 * k, t.Texto[k], 26);
        if (v < 'B') texto::Cp850ACp1252EnSitio(t.Texto[k], 26);
    }
    t.Inicio = static_cast<short>(inicio >= 0 && inicio < semana ? inicio : LIBRE);
    t.Profe = BuscarEn(Profes, NumProfes, dueno[0]);
    t.Grupo = BuscarEn(Grupos, NumGrupos, dueno[1]);
    t.Aula = BuscarEn(Aulas, NumAulas, dueno[2]);
    return true;
}

Fallo LeerTextos(std::string_view d, Lectura &x)
{
    int n = 0;
    std::size_t inicio = 0;
    char v = 0;
    if (!LeerCabecera(d, x.firma, n, inicio, v) || n < 0) return Fallo::CabeceraMal;
    LectorBinario l(d);
    l.Saltar(inicio);
    // At most the capacity is taken; the rest of the file is not read.
    x.textos.assign(std::min(n, MaxTextosLibres), TTextoLibre{});
    const int semana = NumDias * NumHoras * 2;
    for (TTextoLibre &t : x.textos)
        if (!LeerTextoLibre(l, v, t, semana)) return Fallo::Corto;
    x.hayTextos = true;
    return Fallo::Ninguno;
}

// --- Commit ------------------------------------------------------------------------------------

// Returns how many sessions stored as placed were read as not placed.
int Confirmar(const Lectura &x)
{
    VaciarSolucion(1);
    AsignaClaves();
    const int sinSitio = PonerSesionesLeidas(x.sesiones);
    std::memcpy(ComentSolucion, x.comentSolucion.data(), TamComentario);
    if (x.hayTextos) {
        NumTextosLibres = static_cast<int>(x.textos.size());
        for (std::size_t i = 0; i < x.textos.size(); ++i) TextosLibres[i] = x.textos[i];
    }
    std::memcpy(FirmaArchivo, x.firma, sizeof FirmaArchivo);
    HaySolucion = 1;
    SesionesActualizadas = 0;
    SolucModificada = 0;
    RehacerClaves = 1;
    return sinSitio;
}

// The refusal of the file `ruta` whose bytes are `bytes`, with the cause.
void AvisarFallo(Fallo f, const std::string &ruta, const std::string &bytes)
{
    using lectura::Causa;
    if (f == Fallo::NoCabe) {
        int ultima = 0;
        std::size_t inicio = 0;
        char firma[36], v = 0;
        LeerCabecera(bytes, firma, ultima, inicio, v);
        lectura::AvisarNoCabe(ruta, lectura::CausaCuenta(ultima + 1, MaxSesiones, "SCuentaSesiones", "sesiones"));
    } else if (f != Fallo::Ninguno) {
        lectura::AvisarIncompatible(ruta, bytes.empty()               ? Causa::Vacio
                                          : f == Fallo::CabeceraMal ? Causa::CabeceraMal
                                                                    : Causa::Corto);
    }
}

// The most a file of its kind holds: the text header (within the first bytes a data set's header
// takes), the records at their longest and, as with the data sets of those versions, a little left
// after them by the tools of their day.
constexpr std::size_t CabezaYCola = 64 * 1024 + 4096;
constexpr std::size_t MaxArchivoSoluc = CabezaYCola + std::size_t{MaxSesiones} * 78 + TamComentario;
constexpr std::size_t MaxArchivoTextos = CabezaYCola + std::size_t{MaxTextosLibres} * 148;

// The bytes of a file of an older version, no more than its kind holds; false after its message.
bool LeerBytes(const std::string &ruta, std::size_t maximo, std::string &bytes)
{
    archivos::Rechazo motivo = archivos::Rechazo::Ninguno;
    if (archivos::LeerTodo(ruta, bytes, maximo, &motivo)) return true;
    lectura::AvisarRechazo(ruta, motivo);
    return false;
}

} // namespace

bool LeerSesionSoluc(LectorBinario &archivo, char v, TSesion &s)
{
    const DisenoSesion d = DisenoSesionDe(v);
    RegistroBinario r(0);
    if (!archivo.Tomar(d.tam, r)) return false;
    VaciarSesion(s);
    char ab[NumAbrevs][5] = {};
    for (int k = 0; k < NumAbrevs; ++k)
        if (d.abrev[k] != No) r.TomarTexto(d.abrev[k], ab[k], 5);
    if (v < 'B')
        for (int k = 0; k <= AbAulaElegida; ++k) texto::Cp850ACp1252EnSitio(ab[k], 5);

    s.Siguiente = r.TomarI16(d.siguiente);
    s.Marcas = static_cast<int>(r.TomarU8(d.marcas));
    if (d.enHoras) {
        int inicio = static_cast<int>(r.TomarU8(d.inicio));
        s.Inicio = inicio == 255 ? LIBRE : 2 * inicio;
        s.Longitud = 2 * static_cast<int>(r.TomarU8(d.longitud));
    } else {
        s.Inicio = r.TomarI16(d.inicio);
        s.Longitud = static_cast<int>(r.TomarU8(d.longitud));
    }
    s.NALUM = r.TomarI16(d.nalum);
    s.TIPO = static_cast<char>(r.TomarU8(d.tipo));
    s.NCON = Conexion(Corto(r, d.ncon, NINGUNO), MaxConex - 1);
    s.Desplazamiento = Corto(r, d.desplazamiento, 0);
    s.Posicion = Corto(r, d.posicion, 0);
    s.Tamano = Corto(r, d.tamano, 1);
    s.Bloque = Corto(r, d.bloque, NINGUNO);
    s.NIVELCON = Conexion(Corto(r, d.nivelcon, NINGUNO), 9);
    s.NCONFLEX = Conexion(Corto(r, d.nconflex, NINGUNO), MaxConex - 1);
    s.Disgregada = static_cast<unsigned char>(Byte(r, d.disgregada));
    s.Fila = static_cast<unsigned char>(Byte(r, d.fila));
    s.Columna = static_cast<unsigned char>(Byte(r, d.columna));

    s.Linea = v > 'A' ? BuscarLineaAsigConex(ab[AbAsig], ab[AbGrup], ab[AbProf], s.NCON)
                      : BuscarLineaAsig(ab[AbAsig], ab[AbGrup], ab[AbProf]);
    s.NomAsig = BuscarNomAsig(ab[AbAsig], -1);
    s.Grupo = BuscarEn(Grupos, NumGrupos, ab[AbGrup]);
    s.GrupoReasig = BuscarEn(Grupos, NumGrupos, ab[AbGrupReasig]);
    s.Profe = BuscarEn(Profes, NumProfes, ab[AbProf]);
    s.ProfeReasig = BuscarEn(Profes, NumProfes, ab[AbProfReasig]);
    s.ProfeElegido = s.ProfeElegidoPrevio = BuscarEn(Profes, NumProfes, ab[AbProfElegido]);
    s.Aula = BuscarEn(Aulas, NumAulas, ab[AbAula]);
    s.AulaReasig = BuscarEn(Aulas, NumAulas, ab[AbAulaReasig]);
    s.AulaElegida = s.AulaElegidaPrevia = BuscarEn(Aulas, NumAulas, ab[AbAulaElegida]);

    if (v < 'B') s.NCON = s.Linea >= 0 && s.Linea < NumLineasAsig ? LineasAsig[s.Linea].NCON : NINGUNO;
    if (d.tipoConex != No && r.TomarU8(d.tipoConex) == 'F') {
        s.NCONFLEX = s.NCON;
        s.NCON = NINGUNO;
    }
    return true;
}

std::string RutaTextosSoluc(const std::string &rutaSoluc)
{
    std::string ext = archivos::Extension(rutaSoluc);
    if (ext.size() < 2) return {};
    ext[1] = (ext[1] == 'S' || ext[1] == 's') ? 'L' : 'T';
    return archivos::BuscarSinMayusculas(archivos::CambiarExtension(rutaSoluc, ext));
}

int LeerArchivoSoluc(const std::string &ruta)
{
    // Both files are read, or refused, before anything else is done.
    std::string contenido, textos;
    const std::string rutaTextos = RutaTextosSoluc(ruta);
    const bool hayTextos = !rutaTextos.empty() && archivos::Existe(rutaTextos);
    if (!LeerBytes(ruta, MaxArchivoSoluc, contenido) ||
        (hayTextos && !LeerBytes(rutaTextos, MaxArchivoTextos, textos)))
        return 0;
    TextoEstado(TextoMensaje("STrabajando", " - Trabajando . . .") + ": " +
                texto::Utf8ACp1252(ruta));
    CursorOcupado(true);
    Lectura x;
    Fallo f;
    bool memoria = true;
    bool enTextos = false;   // the refused file is the texts'
    try {
        f = LeerSesiones(contenido, x);
        if (f == Fallo::Ninguno && hayTextos) {
            f = LeerTextos(textos, x);
            enTextos = true;
        }
    } catch (const std::bad_alloc &) {
        memoria = false;
    }
    int sinSitio = 0;
    if (memoria && f == Fallo::Ninguno) sinSitio = Confirmar(x);
    MedidorProgreso(0);
    TextoEstado("");
    CursorOcupado(false);
    if (!memoria) {
        AvisarMemoriaInsuf("EN LEER SOLUCION");
        return 0;
    }
    if (f != Fallo::Ninguno) {
        AvisarFallo(f, enTextos ? rutaTextos : ruta, enTextos ? textos : contenido);
        return 0;
    }
    RellenarTablaTextosCelda();
    AvisarSesionesSinSitio(sinSitio);
    return 1;
}
