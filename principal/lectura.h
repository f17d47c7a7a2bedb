#pragma once
// The reader of data-set files of versions 'H' to 'L': the whole file is parsed and checked into
// a staging copy, and the engine store changes only once the file has been read to its end. Also
// the commit of a staged data set that it shares with the reader of the older versions.

#include "motor/modelo.h"
#include "plataforma/archivos.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lectura {

// A stop box with the title TituloAtencion.
void Avisar(const char *clave, const char *defecto);

// The message of a file refused by the opener: "Imposible abrir archivo." for one that is not
// there or cannot be read, the file and what is wrong with it for one that is no regular file or
// more than its kind holds.
void AvisarRechazo(const std::string &ruta, archivos::Rechazo motivo);

// Why a data-set file was refused, said after its path.
enum class Causa {
    NoEsConjunto,   // its first bytes are no signature of ours
    Vacio,          // no byte at all
    Corto,          // fewer bytes than its header's counts hold
    Largo,          // more bytes than its header's counts can hold
    CabeceraMal,    // a header that does not read, or values out of range
    DatosMal,       // blocks that contradict themselves or the header
};

// The cause in a few words: "est\xE1 vac\xEDo", "no es un conjunto de datos"...
std::string TextoCausa(Causa causa);

// A count over its capacity, worded: "tiene <cuenta> <nombre> y s\xF3lo caben <cabe>" (the name
// looked up under `clave`); empty when it is within it.
std::string CausaCuenta(int cuenta, int cabe, const char *clave, const char *nombre);

// The first of a header's counts over the store's capacity, worded ("tiene 99999 asignaturas y
// s\xF3lo caben 2000"); empty when none is.
std::string CausaNoCabe(int nomAsig, int lineas, int grupos, int profes, int aulas, int asigProf);

// A refused file: the message of `clave`, then "<ruta>: <causa>." on a line of its own.
void AvisarNoLeido(const std::string &ruta, const char *clave, const char *defecto,
                   const std::string &causa);
// "Archivo incompatible." with the file and the cause.
void AvisarIncompatible(const std::string &ruta, Causa causa);
// "Este archivo no cabe en la memoria." with the file and the count over the capacity.
void AvisarNoCabe(const std::string &ruta, const std::string &causa);

constexpr int NumItemsCabecera = 30;

// Header items of versions 'H' to 'L', 0-based.
enum {
    ItDias, ItHoras, ItNomAsig, ItGrupos, ItProfes, ItAulas, ItLineas, ItAsigProf, ItUltimaSesion,
    ItTextosLibres, ItCorte0, ItMaxHoras = 16, ItMinHoras, ItMediasHoras, ItMitadHora,
    ItVistaPrGrAs, ItProfIndet, ItAulaIndet, ItConexFlex, ItMacrosPref, ItImpedirNombres,
    ItAsigDepart
};

struct Cabecera {
    char firma[36] = {};
    int item[NumItemsCabecera] = {};
    std::size_t inicioBloques = 0;   // the byte after the blank that follows the last number
};

// --- What every reader stages, and its one commit into the store --------------------------------

// The header's values as the store takes them: the week, the cuts, a teacher's most and fewest
// hours a day, the options (each 0 or 1) and the counts of free texts and department lines.
struct Parametros {
    char firma[36] = {};
    int dias = 0, horas = 0, cortes[6] = {}, maxHoras = 0, minHoras = 0;
    int mediasHoras = 0, mitadHora = 0, vistaPrGrAs = 0, profIndet = 0, aulaIndet = 0;
    int conexFlex = 0, macrosPref = 0, impedirNombres = 0;
    int textosLibres = 0, asigDepart = 0;
};

// The blocks a file of every version holds, as read.
struct ConjuntoLeido {
    std::vector<TNomAsig> nomAsigs;
    std::vector<TRecurso> grupos, profes, aulas;
    std::vector<TLineaAsig> lineas;
    std::string comentDatos;   // 1200 bytes
};

// Puts a staged data set in the store, as every reader does: the data set's configuration read
// and the history updated; the store emptied; the header's values set (the day parts rebuilt, the
// hours shown kept within the day); the subject names, resources (each slot keeping its
// occupancy), subject lines and data comment copied, and every teacher in use without a
// department given "-". Then `resto` puts what the reader staged beyond these and mends what its
// version lacks; last, the state of a data set just read from RutaDatos, with or without its
// solution.
void Confirmar(const Parametros &p, const ConjuntoLeido &x, int haySolucion,
               const std::function<void()> &resto);

// A resource by its abbreviation among the first `cuenta` slots of `arr`.
int BuscarEn(TRecurso *arr, int &cuenta, const char *abrev);

// --- Staging copy of a data-set file of versions 'H' to 'L' as read -------------------------------

struct Duenos {
    char profe[5], grupo[5], aula[5];
};

struct Lectura : ConjuntoLeido {
    Cabecera cab;
    char version = 0;
    int usarMedias = 0;        // half hours in use as the grids are laid out
    int ancho = 0;             // columns of a grid in the week read
    int semana = 0;            // cells of the week in use
    std::vector<TAsigProf> asigProfs;
    std::vector<TAsigDepart> asigDeparts;
    std::vector<TBloqueConex> conex;
    std::vector<std::vector<TCeldaConex>> celdas;   // the cells as stored, row runs one after another
    std::string comentSolucion;
    std::vector<TSesion> sesiones;
    std::vector<TTextoLibre> textos;
    std::vector<Duenos> duenosH;                     // owners of the free texts of version 'H'
    bool hayTextosRecurso = false;
    std::vector<TTextoRecurso> textosRecurso;
};

enum class Decodificado { Bien, Incompatible, CabeceraMal, NoCabe, SinMemoria };

// Parses a file of version 'H' to 'L' into `x` and checks it whole (counts, sizes, references,
// rings), touching nothing in memory. NoCabe for counts over the capacities, CabeceraMal for a
// header that does not read or holds values out of range, Incompatible for blocks that do not.
Decodificado DecodificarConjunto(std::string_view contenido, Lectura &x);

// The format version of a data-set file from its signature: '2'..'L', or 0 when the signature is
// not one of ours (its first eight characters, without regard to case, or a version out of range).
char VersionDe(std::string_view contenido);

// The least and the most bytes a file of version 'H' to 'L' whose header `cabeza` begins can
// hold: its blocks for the header's counts, with no connection cells at the least and with every
// cell the connections of its week can have at the most (a file of version 'H' may end before its
// resource texts). False when the header is one the reader refuses by itself (malformed, counts
// over the capacities, a week out of range): the header alone then tells why.
bool TamanosPosibles(std::string_view cabeza, std::size_t &minimo, std::size_t &maximo);

// The text header of a data-set file: the signature token (at most 35 characters) and `n`
// decimal numbers; `inicioBloques` is the byte after the separator that follows the last number.
// False when the header is malformed or the file ends inside it.
bool LeerCabeceraTexto(std::string_view contenido, char firma[36], int *items, int n,
                       std::size_t &inicioBloques);

// Every walk along Siguiente comes back to where it started: a session that no ring leads back
// to (a damaged file) becomes a ring of one; the rings that close are kept. Every Siguiente must
// already lie inside the vector.
void CerrarAnillos(std::vector<TSesion> &sesiones);

// The options that the data in memory show in use: '*' rooms and teachers, flexible connections,
// half hours (DetectarMediasHoras), condition codes of groups, teachers or rooms. Each is only set.
void OpcionesDeLosDatos();

// Every teacher in use without a department gets "-".
void DepartamentosVacios();

// Reads a file of version 'H' to 'L' whose bytes are given into the store; RutaDatos names the
// data set, `ruta` the file read (named by a refusal). 1 read; 0 refused after its message, with
// nothing in memory changed.
int LeerFormatoActualDe(std::string_view contenido, const std::string &ruta);

// The header's counts over the capacities, worded as CausaNoCabe does.
std::string CausaNoCabe(const Cabecera &c);

} // namespace lectura
