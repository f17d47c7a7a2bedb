/*
 * Merges two data-set files into the engine's store as one data set whose day holds both
 * timetables. Each file is read whole into a staging record, the pair is tested against every
 * capacity, and only then is the store emptied and rebuilt by Confirmar, Colocar and Terminar, in
 * that order. FusionHorarios keeps the first file, read and checked, in its Estado until the
 * second arrives. A Fusionador per file appends that file's records and fills its own Mapas from
 * file IDs to merged slots, so names, resources, lines and subject-teacher records must go in
 * before the sessions and free texts that are translated through those maps. Conexiones is built
 * once from both files and applied only to the second.
 */
#include "principal/fusion.h"

#include "motor/anillos.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/lectura.h"
#include "principal/tablasleidas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace fusion {

namespace {

using lectura::Lectura;

// Shows an error box under the attention title with the text TextoMensaje gives for the key and
// default.
void Avisar(const char *clave, const char *defecto)
{
    CajaMensaje(TextoMensaje(clave, defecto), TituloAtencion, MB_OK | MB_ICONERROR);
}

void AvisarIncompatible()
{
    Avisar("SArchivNoComp", "Archivo incompatible.");
}

// Why a file cannot be merged, beyond "Archivo incompatible.": the refusal names the file and,
// where it is known, what the user can do about it.
enum class Motivo { Ninguno, VersionAnterior, SinSesiones };

// The path goes through Utf8ACp1252 so it matches the code page 1252 texts of the message; Ninguno
// adds nothing after the path.
void AvisarIncompatible(const std::string &ruta, Motivo motivo)
{
    std::string texto = TextoMensaje("SArchivNoComp", "Archivo incompatible.") + " (" +
                        texto::Utf8ACp1252(ruta) + ")";
    switch (motivo) {
    case Motivo::Ninguno: break;
    case Motivo::VersionAnterior:
        texto += "\n" + TextoMensaje("SFusionVersionAnterior",
                                    "Hecho con una versi\xF3n anterior: c\xE1rguelo y s\xE1lvelo de "
                                    "nuevo con esta versi\xF3n.");
        break;
    case Motivo::SinSesiones:
        texto += "\n" + TextoMensaje("SFusionSinSesiones",
                                    "El horario 1 no tiene sesiones: elija como horario 1 uno ya "
                                    "generado.");
        break;
    }
    CajaMensaje(texto, TituloAtencion, MB_OK | MB_ICONERROR);
}

// A file of the merge opened: false after its message when it cannot be.
bool Abrir(const ArchivoDatosLeido &archivo, const std::string &ruta)
{
    // Only a file that did not open gets the NoAbre message.
    if (!archivo.Abierto()) AvisarNoLeido(archivo, BytesDatos::NoAbre, ruta);
    return archivo.Abierto();
}

// A file of the merge: read whole and checked (the staging decoder of the data-set reader), of
// version 'I' or later; the first file must hold sessions. False after its message.
bool LeerArchivo(const std::string &ruta, bool primero, Lectura &x)
{
    ArchivoDatosLeido archivo(ruta);
    if (!Abrir(archivo, ruta)) return false;
    // A data set of an older version is told as such before its blocks are read.
    if (const char v = archivo.Version(); v != 0 && v < 'I') {
        // A version of 0 skips this test and is left to the decoding below to judge.
        AvisarIncompatible(ruta, Motivo::VersionAnterior);
        return false;
    }
    std::string contenido;
    if (const BytesDatos r = archivo.LeerEntero(contenido); r != BytesDatos::Leidos) {
        AvisarNoLeido(archivo, r, ruta);
        return false;
    }
    // Every outcome other than Bien shows its own message and returns false; the store has not
    // been touched at this point.
    switch (lectura::DecodificarConjunto(contenido, x)) {
    case lectura::Decodificado::Bien: break;
    // The cause of NoCabe is taken from the header already decoded into x.cab.
    case lectura::Decodificado::NoCabe: lectura::AvisarNoCabe(ruta, lectura::CausaNoCabe(x.cab)); return false;
    case lectura::Decodificado::SinMemoria:
        AvisarMemoriaInsuf("EN COMBINAR");
        return false;
    case lectura::Decodificado::CabeceraMal:
        lectura::AvisarIncompatible(ruta, lectura::Causa::CabeceraMal);
        return false;
    case lectura::Decodificado::Incompatible:
        lectura::AvisarIncompatible(ruta, lectura::Causa::DatosMal);
        return false;
    }
    // Only the first file must have sessions: a header count of 0 refuses it, while the second
    // file may hold data alone.
    if (primero && x.cab.item[lectura::ItUltimaSesion] == 0) {
        AvisarIncompatible(ruta, Motivo::SinSesiones);
        return false;
    }
    return true;
}

// Both files together must fit every array.
bool Caben(const Lectura &a, const Lectura &b)
{
    // The store is emptied before the merge and both files are appended in full, so each kind is
    // tested against the sum of both sizes. Records that later merge by abbreviation still count
    // twice, so a pair that would fit after merging can be refused here.
    auto suma = [&](const auto &va, const auto &vb) { return va.size() + vb.size(); };
    return suma(a.nomAsigs, b.nomAsigs) <= MaxNomAsig && suma(a.grupos, b.grupos) <= MaxGrupos &&
           suma(a.profes, b.profes) <= MaxProfes && suma(a.aulas, b.aulas) <= MaxAulas &&
           suma(a.lineas, b.lineas) <= MaxLineasAsig &&
           suma(a.asigProfs, b.asigProfs) <= MaxAsigProf &&
           suma(a.asigDeparts, b.asigDeparts) <= MaxAsigDepart &&
           suma(a.sesiones, b.sesiones) <= MaxSesiones &&
           suma(a.textos, b.textos) <= MaxTextosLibres;
}

// From an ID of a file to the merged slot; NINGUNO for one the file did not carry.
class Mapa {
public:
    // Every slot starts as NINGUNO, so an ID that was never given a slot maps to NINGUNO.
    explicit Mapa(int capacidad) : slots_(capacidad, NINGUNO) {}
    void Poner(int id, int slot)
    {
        // The first slot given for an ID is kept and later ones are ignored, as are IDs outside
        // the capacity.
        if (id >= 0 && id < static_cast<int>(slots_.size()) && slots_[id] == NINGUNO)
            slots_[id] = slot;
    }
    int operator()(int id) const
    {
        // Values from INDETERMINADO upward are markers rather than IDs and pass through unchanged;
        // negative IDs and IDs past the capacity give NINGUNO.
        if (id >= INDETERMINADO) return id;
        return id >= 0 && id < static_cast<int>(slots_.size()) ? slots_[id] : NINGUNO;
    }

private:
    std::vector<int> slots_;
};

// One map per kind of record, each sized to the store's capacity; each Fusionador owns its own
// set, so the two files never share a mapping.
struct Mapas {
    Mapa nomAsig{MaxNomAsig}, grupos{MaxGrupos}, profes{MaxProfes}, aulas{MaxAulas},
        lineas{MaxLineasAsig}, asigProfs{MaxAsigProf};
};

// BuscarRecurso takes the array's count through the global PNumRecursos, so the pointer has to be
// set to this array's count before every search.
int BuscarEn(TRecurso *arr, int &cuenta, const char *abrev)
{
    PNumRecursos = &cuenta;
    return BuscarRecurso(arr, abrev, -1);
}

// Numbers outside 1 to MaxConex-1 are not connections; Conexiones passes them through unchanged.
bool EsConexion(int n)
{
    return n >= 1 && n < MaxConex;
}

// The connection numbers of the second file: each number the first file's lines use gets the
// lowest number that neither file uses, so every line and session of the second file with that
// number gets the same one.
class Conexiones {
public:
    // usadas marks every number either file uses and primero marks the first file's. A number of
    // the second file that the first does not use keeps its value; a clashing number takes the
    // lowest number still free and marks it used, so two clashes never share a number. For
    // example, if the first file uses 1 and 2 and the second uses 2 and 5, the second file's 2
    // becomes 3 and its 5 stays 5.
    Conexiones(const Lectura &a, const Lectura &b)
    {
        std::array<bool, MaxConex> usadas{};
        for (const Lectura *x : {&a, &b})
            for (const TLineaAsig &l : x->lineas)
                for (int n : {l.NCON, l.NCONFLEX})
                    if (EsConexion(n)) usadas[n] = true;
        std::array<bool, MaxConex> primero{};
        for (const TLineaAsig &l : a.lineas)
            for (int n : {l.NCON, l.NCONFLEX})
                if (EsConexion(n)) primero[n] = true;
        nueva_.fill(-1);
        for (const TLineaAsig &l : b.lineas)
            for (int n : {l.NCON, l.NCONFLEX}) {
                if (!EsConexion(n) || nueva_[n] >= 0) continue;
                // If no number is left free, the clashing number keeps its own value.
                nueva_[n] = n;
                if (!primero[n]) continue;
                for (int d = 1; d < MaxConex; ++d)
                    if (!usadas[d]) {
                        usadas[d] = true;
                        nueva_[n] = d;
                        break;
                    }
            }
    }
    // The number n of the second file becomes; NINGUNO for a number no line carried.
    short operator()(int n) const
    {
        if (!EsConexion(n)) return static_cast<short>(n);
        return static_cast<short>(nueva_[n] >= 0 ? nueva_[n] : NINGUNO);
    }

private:
    std::array<int, MaxConex> nueva_;
};

// One file merged into the store.
class Fusionador {
public:
    // desp_ is the offset in cells, two per hour, so a start hour of 3 gives 4. solapan_ holds
    // only for the second file (f 1), because only its records can match ones already in the
    // store.
    Fusionador(const Lectura &x, int f, int comienzo, bool solapan, const Conexiones &conex)
        : x_(x), f_(f), desp_(2 * (comienzo - 1)), horasArchivo_(x.cab.item[lectura::ItHoras]),
          diasArchivo_(x.cab.item[lectura::ItDias]), solapan_(solapan && f == 1), conex_(conex)
    {
    }

    // The order matters. Names and resources must be in the store before lines and subject-teacher
    // records look them up by abbreviation, and those must be mapped before the sessions go
    // through the maps. Department records are read only from files of version 'L' or later.
    void Fundir()
    {
        FundirNombres();
        Recursos(x_.grupos, Grupos, NumGrupos, m_.grupos, false);
        Recursos(x_.profes, Profes, NumProfes, m_.profes, true);
        Recursos(x_.aulas, Aulas, NumAulas, m_.aulas, false);
        FundirLineas();
        FundirAsigProfs();
        if (x_.version >= 'L') FundirAsigDeparts();
        TiposConexion();
        FundirSesiones();
        FundirTextos();
    }

private:
    // A cell of the file in the merged week, or LIBRE beyond the merged day.
    int Desplazar(int c) const
    {
        // Negative cells are unplaced.
        if (c < 0) return LIBRE;
        // The day and the cell within it are split by the file's own day length. For example, with
        // 6 hours (12 cells), desp_ 4 and a merged day of 10 hours (20 cells), cell 14 gives day 1
        // and cell 6, so it becomes 26.
        const int d = c / (2 * horasArchivo_), q = c % (2 * horasArchivo_) + desp_;
        if (d >= NumDias || q >= 2 * NumHoras) return LIBRE;
        return d * 2 * NumHoras + q;
    }

    // Each name is matched only against the names that were present before this file, so two equal
    // names within one file each get their own slot. A name with an empty abbreviation or an ID of
    // NINGUNO is skipped and stays unmapped.
    void FundirNombres()
    {
        const int antes = NumNomAsig;
        int a = 0;
        for (const TNomAsig &r : x_.nomAsigs) {
            if (!r.ABREV[0] || r.ID == NINGUNO) continue;
            int igual = -1;
            for (int s = 0; s < antes && igual < 0; ++s)
                if (std::strncmp(NomAsigs[s].ABREV, r.ABREV, sizeof r.ABREV) == 0) igual = s;
            if (igual >= 0) {
                m_.nomAsig.Poner(r.ID, igual);
                continue;
            }
            const int slot = antes + a++;
            NomAsigs[slot] = r;
            NomAsigs[slot].ID = slot;
            m_.nomAsig.Poner(r.ID, slot);
        }
        NumNomAsig += a;
    }

    // A resource of both files is the first file's; an appended one gets its marks shifted into
    // the merged day (a teacher its condition hours too).
    void Recursos(const std::vector<TRecurso> &v, TRecurso *arr, int &cuenta, Mapa &mapa,
                  bool profes)
    {
        const int antes = cuenta;
        int a = 0;
        for (const TRecurso &r : v) {
            if (!r.ABREV[0] || r.ID == NINGUNO) continue;
            int igual = -1;
            for (int s = 0; s < antes && igual < 0; ++s)
                if (std::strncmp(arr[s].ABREV, r.ABREV, sizeof r.ABREV) == 0) igual = s;
            if (igual >= 0) {
                mapa.Poner(r.ID, igual);
                continue;
            }
            const int slot = antes + a++;
            // The slot's Ocupacion pointer is saved before the whole record is copied and put back
            // afterwards, so the slot keeps its own buffer rather than the file's pointer.
            int *ocupacion = arr[slot].Ocupacion;
            arr[slot] = r;
            arr[slot].Ocupacion = ocupacion;
            arr[slot].ID = slot;
            // Cells of the merged day that the file does not cover stay '.'; the file's cells are
            // then copied to their shifted places.
            std::memset(arr[slot].Cuadro, '.', sizeof arr[slot].Cuadro);
            for (int c = 0; c < diasArchivo_ * 2 * horasArchivo_; ++c) {
                const int destino = Desplazar(c);
                if (destino != LIBRE) arr[slot].Cuadro[destino] = r.Cuadro[c];
            }
            if (profes) DesplazarCondiciones(arr[slot].Condiciones);
            mapa.Poner(r.ID, slot);
        }
        cuenta += a;
    }

    // Conditions are records of 4 bytes. Those whose first two bytes are set have bytes 2 and 3
    // moved by desp_, and the others are left as they are.
    void DesplazarCondiciones(char *cond) const
    {
        for (int k = 0; k < NumCondiciones; ++k) {
            char *c = cond + 4 * k;
            if (!c[0] || !c[1]) continue;
            c[2] = static_cast<char>(c[2] + desp_);
            c[3] = static_cast<char>(c[3] + desp_);
        }
    }

    // The four IDs of the line are found again by abbreviation in the merged store, and IdActiv
    // goes through the name map. When the files overlap, a line of the second file that is equal
    // on all four IDs to an earlier line is not added, and its ID maps to that line.
    void FundirLineas()
    {
        const int antes = NumLineasAsig;
        int a = 0;
        for (const TLineaAsig &l : x_.lineas) {
            if (!l.ASIG[0] || l.ID == NINGUNO) continue;
            TLineaAsig n = l;
            n.IdNomAsig = BuscarNomAsig(n.ASIG, -1);
            n.IdGrupo = BuscarEn(Grupos, NumGrupos, n.GRUP);
            n.IdProfe = BuscarEn(Profes, NumProfes, n.PROF);
            n.IdAula = BuscarEn(Aulas, NumAulas, n.AULA);
            n.IdActiv = m_.nomAsig(l.IdActiv);
            if (solapan_) {
                int igual = -1;
                for (int k = 0; k < antes && igual < 0; ++k) {
                    const TLineaAsig &o = LineasAsig[k];
                    if (o.IdNomAsig == n.IdNomAsig && o.IdGrupo == n.IdGrupo &&
                        o.IdProfe == n.IdProfe && o.IdAula == n.IdAula)
                        igual = k;
                }
                // Its sessions go with the equal line kept.
                if (igual >= 0) {
                    m_.lineas.Poner(l.ID, igual);
                    continue;
                }
            }
            // Connection numbers are renumbered only for the second file, the same way its
            // sessions are.
            if (f_ == 1) {
                n.NCON = conex_(n.NCON);
                n.NCONFLEX = conex_(n.NCONFLEX);
            }
            const int slot = antes + a++;
            n.ID = slot;
            LineasAsig[slot] = n;
            m_.lineas.Poner(l.ID, slot);
        }
        NumLineasAsig += a;
    }

    // Up to ten teacher abbreviations; an empty one gets NINGUNO.
    template <typename T> void Profesores(T &r) const
    {
        r.IdNomAsig = BuscarNomAsig(r.ASIG, -1);
        for (int k = 0; k < 10; ++k)
            r.IdProfes[k] = r.PR[k][0] ? BuscarEn(Profes, NumProfes, r.PR[k]) : NINGUNO;
    }

    // The first of the first antes records with the same subject ID, NIVEL and CURSO, or -1.
    template <typename T> int Igual(const T *arr, int antes, const T &r) const
    {
        for (int k = 0; k < antes; ++k)
            if (arr[k].IdNomAsig == r.IdNomAsig && std::strcmp(arr[k].NIVEL, r.NIVEL) == 0 &&
                std::strcmp(arr[k].CURSO, r.CURSO) == 0)
                return k;
        return -1;
    }

    void FundirAsigProfs()
    {
        const int antes = NumAsigProf;
        int a = 0;
        for (const TAsigProf &r : x_.asigProfs) {
            if (!r.ASIG[0] || r.ID == NINGUNO) continue;
            TAsigProf n = r;
            Profesores(n);
            const int igual = solapan_ ? Igual(AsigProfs, antes, n) : -1;
            if (igual >= 0) {
                m_.asigProfs.Poner(r.ID, igual);
                continue;
            }
            const int slot = antes + a++;
            AsigProfs[slot] = n;
            m_.asigProfs.Poner(r.ID, slot);
        }
        NumAsigProf += a;
        // IDs are renumbered over the whole array after the append, so every record's ID equals
        // its index.
        for (int i = 0; i < NumAsigProf; ++i) AsigProfs[i].ID = i;
    }

    void FundirAsigDeparts()
    {
        const int antes = NumAsigDepart;
        int a = 0;
        for (const TAsigDepart &r : x_.asigDeparts) {
            if (!r.ASIG[0] || r.ID == NINGUNO) continue;
            TAsigDepart n = r;
            Profesores(n);
            // A matching department record is simply dropped: no map is kept, because sessions do
            // not refer to these records.
            if (solapan_ && Igual(AsigDeparts, antes, n) >= 0) continue;
            AsigDeparts[antes + a++] = n;
        }
        NumAsigDepart += a;
        for (int i = 0; i < NumAsigDepart; ++i) AsigDeparts[i].ID = i;
    }

    // The kind of each connection, under its number in the merge; the grids are built again from
    // the lines.
    void TiposConexion()
    {
        for (int n = 1; n < MaxConex; ++n) {
            const TBloqueConex &b = x_.conex[n];
            if (b.Tipo == 0) continue;
            // For the second file, conex_ gives NINGUNO for a number that none of its lines
            // carried, so the type of such a number is not copied.
            const int destino = f_ == 1 ? conex_(n) : n;
            if (EsConexion(destino)) BloquesConex[destino].Tipo = b.Tipo;
        }
    }

    void FundirSesiones()
    {
        // The first file starts at 0. The second starts after the first file's sessions, so its
        // Siguiente links are moved by the same base: with 40 sessions before it, session 3 goes
        // to index 43 and a Siguiente of 5 becomes 45.
        const int base = UltimaSesion;   // the running count of the sessions merged so far
        int k = base;
        for (TSesion s : x_.sesiones) {
            s.Inicio = Desplazar(s.Inicio);
            if (f_ == 1) {
                s.NCON = conex_(s.NCON);
                s.NCONFLEX = conex_(s.NCONFLEX);
            }
            s.Siguiente += base;
            s.Linea = m_.lineas(s.Linea);
            s.NomAsig = m_.nomAsig(s.NomAsig);
            for (int *g : {&s.Grupo, &s.GrupoReasig}) *g = m_.grupos(*g);
            for (int *p : {&s.Profe, &s.ProfeReasig, &s.ProfeElegido, &s.ProfeElegidoPrevio})
                *p = m_.profes(*p);
            for (int *a : {&s.Aula, &s.AulaReasig, &s.AulaElegida, &s.AulaElegidaPrevia})
                *a = m_.aulas(*a);
            // A subject-teacher ID that has no mapping is stored as 0.
            const int asigProf = m_.asigProfs(s.AsigProf);
            s.AsigProf = asigProf == NINGUNO ? 0 : asigProf;
            // A session whose low byte of Longitud is 1 turns half hours on, whatever the headers
            // said.
            if ((s.Longitud & 0xFF) == 1) UsarMediasHoras = 1;
            Sesiones[k++] = s;
        }
        UltimaSesion = k;
    }

    void FundirTextos()
    {
        for (TTextoLibre t : x_.textos) {
            // The shifted cell is cast back to short for the text's field.
            t.Inicio = static_cast<short>(Desplazar(t.Inicio));
            t.Profe = m_.profes(t.Profe);
            t.Grupo = m_.grupos(t.Grupo);
            t.Aula = m_.aulas(t.Aula);
            TextosLibres[NumTextosLibres++] = t;
        }
    }

    const Lectura &x_;
    const int f_, desp_, horasArchivo_, diasArchivo_;
    const bool solapan_;
    const Conexiones &conex_;
    Mapas m_;
};

// The merged day and options: the hours from the two starts, the larger week, every cut of both
// files shifted to its start, the options either file uses.
void Parametros(const Lectura &a, const Lectura &b, const Horarios &h, const int horas[2])
{
    const int *ia = a.cab.item, *ib = b.cab.item;
    // NumHoras is the last hour of the merged day, at most 20, and NumDias is the larger week, at
    // most 7. Desplazar depends on both, so they must be set before any Fusionador runs.
    NumHoras = std::min(FinalCombinado(h.comienzo, horas), 20);
    NumDias = std::min(std::max(ia[lectura::ItDias], ib[lectura::ItDias]), 7);
    std::vector<int> cortes;
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 6; ++k) {
            const int c = (f == 0 ? ia : ib)[lectura::ItCorte0 + k];
            // At most six cuts are kept, the first file's first, each moved by its start hour
            // minus 1: a cut at 4 in a file that starts at hour 7 becomes 10.
            if (c > 0 && cortes.size() < 6) cortes.push_back(c + h.comienzo[f] - 1);
        }
    // RehacerTramos runs after Cortes has been filled, because it is built from the cuts.
    for (int k = 0; k < 6; ++k) Cortes[k] = k < static_cast<int>(cortes.size()) ? cortes[k] : 0;
    RehacerTramos();
    MaxHorasProfDia = std::max(ia[lectura::ItMaxHoras], ib[lectura::ItMaxHoras]);
    MinHorasProfDia = std::min(ia[lectura::ItMinHoras], ib[lectura::ItMinHoras]);
    // An option is on when either file has it above 0.
    auto opcion = [&](int item) { return ia[item] > 0 || ib[item] > 0 ? 1 : 0; };
    UsarMediasHoras = opcion(lectura::ItMediasHoras);
    SesionesMitadHora = opcion(lectura::ItMitadHora);
    UsarVistaPrGrAs = opcion(lectura::ItVistaPrGrAs);
    UsarProfIndeterminado = opcion(lectura::ItProfIndet);
    UsarAulaIndeterminada = opcion(lectura::ItAulaIndet);
    UsarConexFlexibles = opcion(lectura::ItConexFlex);
    UsarMacrosPref = opcion(lectura::ItMacrosPref);
    // This one setting is taken from the second file alone.
    ImpedirCambiarNombres = ib[lectura::ItImpedirNombres] != 0 ? 1 : 0;
}

void Comentario(char *destino, const std::string &a, const std::string &b)
{
    // Going through c_str stops each text at its first NUL. The joined text is cut to 1199
    // characters and the 1200 bytes of destino are zeroed, so the result always ends with a NUL;
    // destino must hold 1200 bytes.
    std::string t = std::string(a.c_str()) + std::string(b.c_str());
    t.resize(std::min<std::size_t>(t.size(), 1199));
    std::memset(destino, 0, 1200);
    std::memcpy(destino, t.data(), t.size());
}

// Every ring is placed at the start its head had, as the engine places a ring; a ring that would
// clash with one placed before it stays out.
void Colocar()
{
    // After Confirmar, UltimaSesion is the index of the last session, so the count is one more.
    const int total = UltimaSesion + 1;
    std::vector<int> inicio(total), cabeza(total, -1);
    for (int i = 0; i < total; ++i) {
        const TSesion &s = Sesiones[i];
        inicio[i] = s.Inicio;
        // Only placed sessions of a real line get a ring head; heads are found before the starts
        // are cleared.
        if (s.Linea < MaxLineasAsig && s.Inicio >= 0) cabeza[i] = CabezaAnillo(i);
    }
    for (int i = 0; i < total; ++i) Sesiones[i].Inicio = LIBRE;
    std::vector<char> hecho(total, 0);
    // Rings are tried from the highest index down, so the second file's rings are placed before
    // the first file's. Each head is placed once, at its start minus its offset in cells, and a
    // ring whose base would fall before 0 is left out.
    for (int i = total - 1; i >= 0; --i) {
        const int h = cabeza[i];
        if (h < 0 || hecho[h] || inicio[h] < 0) continue;
        hecho[h] = 1;
        const TSesion &c = Sesiones[h];
        const int base = inicio[h] - CeldasUnidad() * (c.Desplazamiento + c.Posicion);
        if (base >= 0) ColocarAnillo(h, base);
    }
}

// The store and the solution are emptied, and the second file's signature is taken, before
// anything is appended. Parametros comes before the merging because Desplazar uses the merged day.
void Confirmar(const Lectura &a, const Lectura &b, const Horarios &h, const int horas[2])
{
    HayErrores = 0;
    VaciarDatos();
    VaciarSolucion(1);
    std::memcpy(FirmaArchivo, b.cab.firma, sizeof FirmaArchivo);
    Parametros(a, b, h, horas);
    // The files overlap when the second starts before the first ends: with starts 1 and 5 and 6
    // hours in the first file, 5 is less than 7.
    const bool solapan = h.comienzo[1] > 0 && h.comienzo[1] < h.comienzo[0] + horas[0];
    const Conexiones conex(a, b);
    // UltimaSesion serves as the running session count during the merge, then becomes the last
    // index.
    UltimaSesion = 0;
    Fusionador(a, 0, h.comienzo[0], solapan, conex).Fundir();
    Fusionador(b, 1, h.comienzo[1], solapan, conex).Fundir();
    UltimaSesion -= 1;
    lectura::OpcionesDeLosDatos();
    lectura::DepartamentosVacios();
    Comentario(ComentDatos, a.comentDatos, b.comentDatos);
    Comentario(ComentSolucion, a.comentSolucion, b.comentSolucion);
    // Keys are rebuilt for the merged data.
    RehacerClaves = 1;
    AsignaClaves();
}

void Terminar()
{
    // The merged set counts as loaded and solved, and as unmodified.
    DatosCargados = 1;
    HaySolucion = 1;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    RehacerClaves = 1;
}

} // namespace

// Only the header is read. A version of 0 or a header that does not parse gives the plain
// incompatible message, and a version before 'I' gives the older-version message; horas is set
// only when 1 is returned.
int LeerCabeceraDatos(const std::string &ruta, int &horas)
{
    ArchivoDatosLeido archivo(ruta);
    if (!Abrir(archivo, ruta)) return 0;
    const std::string &contenido = archivo.Cabeza();
    lectura::Cabecera c;
    const char v = archivo.Version();
    if (v == 0 || !lectura::LeerCabeceraTexto(contenido, c.firma, c.item, lectura::NumItemsCabecera,
                                              c.inicioBloques)) {
        AvisarIncompatible(ruta, Motivo::Ninguno);
        return 0;
    }
    if (v < 'I') {
        AvisarIncompatible(ruta, Motivo::VersionAnterior);
        return 0;
    }
    horas = c.item[lectura::ItHoras];
    return 1;
}

int FinalCombinado(const int comienzo[2], const int horas[2])
{
    int final = 0;
    // A file with a start of 0 or less is left out. For example, starts 1 and 7 with 6 and 5 hours
    // give max(7, 12) - 1 = 11.
    for (int f = 0; f < 2; ++f)
        if (comienzo[f] > 0) final = std::max(final, comienzo[f] + horas[f]);
    return final - 1;
}

// The first file is held here, read and checked, until the second arrives. bien records which
// files were good, and lectura adds up the reading time of both calls.
struct FusionHorarios::Estado {
    Horarios h;
    TiemposFusion *tiempos = nullptr;
    std::unique_ptr<Lectura> archivo[2];
    bool bien[2] = {false, false};
    double lectura = 0;   // milliseconds spent reading both files
    std::function<void()> antesDeCambiar;
};

// Only the start hours are copied here; each path is recorded when its file is read.
FusionHorarios::FusionHorarios(const int comienzo[2], TiemposFusion *tiempos) : e_(std::make_unique<Estado>())
{
    e_->h.comienzo[0] = comienzo[0];
    e_->h.comienzo[1] = comienzo[1];
    e_->tiempos = tiempos;
}

FusionHorarios::~FusionHorarios() = default;

void FusionHorarios::AntesDeCambiar(std::function<void()> f) { e_->antesDeCambiar = std::move(f); }

int FusionHorarios::FundirArchivoDatos(const std::string &ruta, int f)
{
    using Reloj = std::chrono::steady_clock;
    auto ms = [](Reloj::time_point desde) {
        return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
    };
    // Any f other than 1 or 2 returns 0 with no message.
    if (f != 1 && f != 2) return 0;
    const int i = f - 1;
    auto paso = Reloj::now();
    e_->h.ruta[i] = ruta;
    e_->archivo[i] = std::make_unique<Lectura>();
    e_->bien[i] = LeerArchivo(ruta, f == 1, *e_->archivo[i]);
    e_->lectura += ms(paso);
    if (!e_->bien[i]) return 0;
    // The first file is only held. A good second file after a failed first also returns 1, with
    // nothing merged.
    if (f == 1 || !e_->bien[0]) return 1;

    const Lectura &a = *e_->archivo[0], &b = *e_->archivo[1];
    const Horarios &h = e_->h;
    // Both starts must be at least 1; a start below 1 gets the plain incompatible message.
    if (!Caben(a, b) || h.comienzo[0] < 1 || h.comienzo[1] < 1) {
        if (!Caben(a, b))
            lectura::AvisarNoCabe(ruta, FormatearMensaje("SFusionNoCaben",
                                                         "junto con %s, pasa de lo que cabe en la memoria",
                                                         texto::Utf8ACp1252(h.ruta[0])));
        else AvisarIncompatible();
        return 0;
    }
    TiemposFusion t;
    t.lectura = e_->lectura;
    TextoEstado(TextoMensaje("STrabajando", " - Trabajando . . .") + ": " +
                texto::Utf8ACp1252(RutaDatos));
    CursorOcupado(true);
    const int horas[2] = {a.cab.item[lectura::ItHoras], b.cab.item[lectura::ItHoras]};
    paso = Reloj::now();
    // The callback runs only after every check has passed, right before Confirmar empties the
    // store.
    if (e_->antesDeCambiar) e_->antesDeCambiar();
    Confirmar(a, b, h, horas);
    t.fusion = ms(paso);
    paso = Reloj::now();
    Colocar();
    Terminar();
    t.colocacion = ms(paso);
    // The times are copied out only when a pointer was given.
    if (e_->tiempos) *e_->tiempos = t;
    MedidorProgreso(0);
    TextoEstado("");
    CursorOcupado(false);
    RellenarTablaDepart(true);
    RellenarTablaTextosCelda();
    return 1;
}

int CombinarHorarios(const Horarios &h, TiemposFusion *tiempos)
{
    FusionHorarios fusion(h.comienzo, tiempos);
    // Both calls are always made, so the second file is read and checked even when the first
    // failed.
    const int bien1 = fusion.FundirArchivoDatos(h.ruta[0], 1);
    const int bien2 = fusion.FundirArchivoDatos(h.ruta[1], 2);
    return bien1 && bien2;
}

} // namespace fusion
