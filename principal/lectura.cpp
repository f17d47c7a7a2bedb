#include "principal/lectura.h"

#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/texto.h"
#include "principal/archivodatos.h"
#include "principal/oyente.h"
#include "principal/registros.h"
#include "principal/sesionesleidas.h"
#include "principal/tablasleidas.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace lectura {

void Avisar(const char *clave, const char *defecto)
{
    CajaMensaje(TextoMensaje(clave, defecto), TituloAtencion, MB_OK | MB_ICONSTOP);
}

void AvisarRechazo(const std::string &ruta, archivos::Rechazo motivo)
{
    if (motivo == archivos::Rechazo::NoEsArchivo || motivo == archivos::Rechazo::DemasiadoGrande)
        CajaMensaje(TextoArchivoRechazado(ruta, motivo), TituloAtencion, MB_OK | MB_ICONSTOP);
    else
        Avisar("SImposibleAbrir", "Imposible abrir archivo.");
}

std::string TextoCausa(Causa causa)
{
    switch (causa) {
    case Causa::NoEsConjunto: return TextoMensaje("SArchivoNoEsConjunto", "no es un conjunto de datos");
    case Causa::Vacio: return TextoMensaje("SArchivoVacio", "est\xE1 vac\xEDo");
    case Causa::Corto:
        return TextoMensaje("SArchivoCorto", "acaba antes de lo que dice su cabecera: le faltan datos");
    case Causa::Largo:
        return TextoMensaje("SArchivoLargo", "tiene m\xE1s bytes de los que su cabecera puede tener");
    case Causa::CabeceraMal: return TextoMensaje("SArchivoCabeceraMal", "su cabecera est\xE1 da\xF1" "ada");
    case Causa::DatosMal: return TextoMensaje("SArchivoDatosMal", "sus datos est\xE1n da\xF1" "ados");
    }
    return "";
}

std::string CausaNoCabe(int nomAsig, int lineas, int grupos, int profes, int aulas, int asigProf)
{
    const struct {
        int cuenta, cabe;
        const char *clave, *nombre;
    } cuentas[] = {
        {nomAsig, MaxNomAsig, "SCuentaAsignaturas", "asignaturas"},
        {lineas, MaxLineasAsig, "SCuentaLineas", "l\xEDneas de asignaturas"},
        {grupos, MaxGrupos, "SCuentaGrupos", "grupos"},
        {profes, MaxProfes, "SCuentaProfesores", "profesores"},
        {aulas, MaxAulas, "SCuentaAulas", "aulas"},
        {asigProf, MaxAsigProf, "SCuentaAsigProf", "asignaturas de profesores"},
    };
    for (const auto &c : cuentas)
        if (c.cuenta > c.cabe) return CausaCuenta(c.cuenta, c.cabe, c.clave, c.nombre);
    return "";
}

std::string CausaCuenta(int cuenta, int cabe, const char *clave, const char *nombre)
{
    if (cuenta <= cabe) return "";
    return FormatearMensaje("SArchivoExcede", "tiene %d %s y s\xF3lo caben %d", cuenta,
                            TextoMensaje(clave, nombre), cabe);
}

std::string CausaNoCabe(const Cabecera &c)
{
    const int *it = c.item;
    return CausaNoCabe(it[ItNomAsig], it[ItLineas], it[ItGrupos], it[ItProfes], it[ItAulas], 0);
}

void AvisarNoLeido(const std::string &ruta, const char *clave, const char *defecto,
                   const std::string &causa)
{
    CajaMensaje(TextoMensaje(clave, defecto) + "\n" + texto::Utf8ACp1252(ruta) + ": " + causa + ".",
                TituloAtencion, MB_OK | MB_ICONSTOP);
}

void AvisarIncompatible(const std::string &ruta, Causa causa)
{
    AvisarNoLeido(ruta, "SArchivNoComp", "Archivo incompatible.", TextoCausa(causa));
}

void AvisarNoCabe(const std::string &ruta, const std::string &causa)
{
    AvisarNoLeido(ruta, "SArchivNoCabe", "Este archivo no cabe en la memoria.", causa);
}

namespace {

constexpr int MaxTextosComentario = MaxGrupos + MaxProfes + MaxAulas + 2;

enum class Fallo { Ninguno, Incompatible, NoCabe };

bool EsBlanco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// --- Header ------------------------------------------------------------------------------------

// The signature token (at most 35 characters), blanks before it skipped.
bool LeerFirma(std::string_view d, std::size_t &pos, char firma[36])
{
    while (pos < d.size() && EsBlanco(d[pos])) ++pos;
    std::size_t ini = pos;
    while (pos < d.size() && !EsBlanco(d[pos])) ++pos;
    std::size_t n = pos - ini;
    if (n == 0 || n > 35) return false;
    std::memcpy(firma, d.data() + ini, n);
    firma[n] = '\0';
    return true;
}

// One decimal integer, blanks before it skipped; false without digits or outside an int.
bool LeerNumero(std::string_view d, std::size_t &pos, int &valor)
{
    while (pos < d.size() && EsBlanco(d[pos])) ++pos;
    bool negativo = false;
    if (pos < d.size() && (d[pos] == '-' || d[pos] == '+')) negativo = d[pos++] == '-';
    long long v = 0;
    std::size_t ini = pos;
    while (pos < d.size() && d[pos] >= '0' && d[pos] <= '9') {
        v = v * 10 + (d[pos++] - '0');
        if (v > 0x80000000LL) return false;
    }
    if (pos == ini) return false;
    v = negativo ? -v : v;
    if (v > 0x7FFFFFFFLL || v < -0x80000000LL) return false;
    valor = static_cast<int>(v);
    return true;
}

bool LeerCabecera(std::string_view d, Cabecera &c)
{
    return LeerCabeceraTexto(d, c.firma, c.item, NumItemsCabecera, c.inicioBloques);
}

bool FueraDe(int v, int minimo, int maximo)
{
    return v < minimo || v > maximo;
}

// The week, every count and every cut must fit the store before anything is read.
Fallo ValidarCabecera(const Cabecera &c)
{
    const int *it = c.item;
    if (it[ItNomAsig] > MaxNomAsig || it[ItLineas] > MaxLineasAsig || it[ItGrupos] > MaxGrupos ||
        it[ItProfes] > MaxProfes || it[ItAulas] > MaxAulas)
        return Fallo::NoCabe;
    bool mal = FueraDe(it[ItDias], 1, 7) || FueraDe(it[ItHoras], 1, 20) ||
               it[ItNomAsig] < 0 || it[ItLineas] < 0 || it[ItGrupos] < 0 || it[ItProfes] < 0 ||
               it[ItAulas] < 0 || FueraDe(it[ItAsigProf], 0, MaxAsigProf) ||
               FueraDe(it[ItUltimaSesion], 0, MaxSesiones - 1) ||
               FueraDe(it[ItTextosLibres], 0, MaxTextosLibres) ||
               FueraDe(it[ItAsigDepart], 0, MaxAsigDepart);
    for (int k = 0; k < 6; ++k) mal = mal || FueraDe(it[ItCorte0 + k], 0, 20);
    return mal ? Fallo::Incompatible : Fallo::Ninguno;
}

// The header's values as the store takes them.
Parametros ParametrosDe(const Cabecera &c)
{
    const int *it = c.item;
    Parametros p;
    std::memcpy(p.firma, c.firma, sizeof p.firma);
    p.dias = it[ItDias];
    p.horas = it[ItHoras];
    for (int k = 0; k < 6; ++k) p.cortes[k] = it[ItCorte0 + k];
    p.maxHoras = it[ItMaxHoras];
    p.minHoras = it[ItMinHoras];
    auto opcion = [&](int i) { return it[i] != 0 ? 1 : 0; };
    p.mediasHoras = opcion(ItMediasHoras);
    p.mitadHora = opcion(ItMitadHora);
    p.vistaPrGrAs = opcion(ItVistaPrGrAs);
    p.profIndet = opcion(ItProfIndet);
    p.aulaIndet = opcion(ItAulaIndet);
    p.conexFlex = opcion(ItConexFlex);
    p.macrosPref = opcion(ItMacrosPref);
    p.impedirNombres = opcion(ItImpedirNombres);
    p.textosLibres = it[ItTextosLibres];
    p.asigDepart = it[ItAsigDepart];
    return p;
}

template <typename T, typename F>
bool LeerBloque(LectorBinario &l, std::size_t tam, int n, std::vector<T> &v, F decodificar)
{
    v.assign(n, T{});
    RegistroBinario r(0);
    for (int i = 0; i < n; ++i) {
        if (!l.Tomar(tam, r)) return false;
        decodificar(r, v[i]);
    }
    return true;
}

template <typename T> bool LeerBloque(LectorBinario &l, std::size_t tam, int n, std::vector<T> &v)
{
    return LeerBloque(l, tam, n, v,
                      [](const RegistroBinario &r, T &x) { registros::Decodificar(r, x); });
}

template <typename T>
bool LeerBloqueVersion(LectorBinario &l, bool actual, std::size_t tam, std::size_t tamAntiguo,
                       int n, std::vector<T> &v)
{
    if (actual) return LeerBloque(l, tam, n, v);
    return LeerBloque(l, tamAntiguo, n, v, [](const RegistroBinario &r, T &x) {
        registros::DecodificarAntiguo(r, x);
    });
}

bool TieneMediaHora(const char *t, std::size_t ancho)
{
    return std::memchr(t, '\xBD', strnlen(t, ancho)) != nullptr;
}

// Half hours as the subject lines show them: a '½' in the hours or a pattern.
bool LineasConMediasHoras(const std::vector<TLineaAsig> &lineas)
{
    for (const TLineaAsig &l : lineas)
        if (TieneMediaHora(l.NHORAS, sizeof l.NHORAS) || TieneMediaHora(l.SESI, sizeof l.SESI) ||
            TieneMediaHora(l.SESICON, sizeof l.SESICON))
            return true;
    return false;
}

// The connection entries and, from version 'K', their cells. A grid wider than the week or with
// more rows than a connection can have is refused.
bool LeerConexiones(LectorBinario &l, Lectura &x)
{
    if (!LeerBloque(l, registros::TamBloqueConex, MaxConex, x.conex)) return false;
    x.celdas.assign(MaxConex, {});
    long filasTotales = 0;
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = x.conex[n];
        if (b.NumFilas < 0 || b.NumColumnas < 0) return false;
        if (x.version < 'K' || b.NumFilas == 0 || b.NumColumnas == 0) continue;
        if (b.NumFilas > MaxLineasConex || b.NumColumnas > x.ancho) return false;
        filasTotales += b.NumFilas;
        if (filasTotales > MaxLineasAsig + 10L * MaxConex) return false;
        int n_celdas = (b.NumFilas + 1) * (b.NumColumnas + 1);
        if (!LeerBloque(l, registros::TamCeldaConex, n_celdas, x.celdas[n])) return false;
    }
    return true;
}

bool LeerTextos(LectorBinario &l, Lectura &x, int n)
{
    if (x.version >= 'I') return LeerBloque(l, registros::TamTextoLibre, n, x.textos);
    x.duenosH.assign(n, Duenos{});
    x.textos.assign(n, TTextoLibre{});
    RegistroBinario r(0);
    for (int i = 0; i < n; ++i) {
        if (!l.Tomar(registros::TamTextoLibre, r)) return false;
        Duenos &d = x.duenosH[i];
        registros::DecodificarTextoLibreH(r, x.textos[i], d.profe, d.grupo, d.aula);
    }
    return true;
}

bool LeerComentario(LectorBinario &l, std::string &destino)
{
    std::string_view b;
    if (!l.Tomar(registros::TamComentario, b)) return false;
    destino.assign(b);
    return true;
}

// Every block in file order; false at the first short or malformed block.
bool LeerBloques(std::string_view contenido, Lectura &x)
{
    const int *it = x.cab.item;
    const bool actual = x.version >= 'K';
    LectorBinario l(contenido);
    l.Saltar(x.cab.inicioBloques);
    bool bien =
        LeerBloqueVersion(l, actual, registros::TamNomAsig, registros::TamNomAsigAntiguo,
                          it[ItNomAsig], x.nomAsigs) &&
        LeerBloqueVersion(l, actual, registros::TamRecurso, registros::TamRecursoAntiguo,
                          it[ItGrupos], x.grupos) &&
        LeerBloqueVersion(l, actual, registros::TamRecurso, registros::TamRecursoAntiguo,
                          it[ItProfes], x.profes) &&
        LeerBloqueVersion(l, actual, registros::TamRecurso, registros::TamRecursoAntiguo,
                          it[ItAulas], x.aulas) &&
        LeerBloqueVersion(l, actual, registros::TamLineaAsig, registros::TamLineaAsigAntigua,
                          it[ItLineas], x.lineas) &&
        LeerBloque(l, registros::TamAsigProf, it[ItAsigProf], x.asigProfs) &&
        (x.version < 'L' ||
         LeerBloque(l, registros::TamAsigDepart, it[ItAsigDepart], x.asigDeparts));
    if (!bien) return false;
    for (TRecurso &g : x.grupos) registros::TerminarNombreDeGrupo(g);

    x.usarMedias = (it[ItMediasHoras] != 0 || LineasConMediasHoras(x.lineas)) ? 1 : 0;
    x.semana = it[ItDias] * it[ItHoras] * 2;
    x.ancho = it[ItDias] * it[ItHoras] * (x.usarMedias + 1);
    bien = LeerConexiones(l, x) && LeerComentario(l, x.comentDatos) &&
           LeerBloque(l, registros::TamSesion, it[ItUltimaSesion] + 1, x.sesiones) &&
           LeerComentario(l, x.comentSolucion) && LeerTextos(l, x, it[ItTextosLibres]);
    if (!bien) return false;

    // Early files of version 'H' end before the resource texts.
    if (x.version == 'H' && l.AlFinal()) return true;
    x.hayTextosRecurso = true;
    return LeerBloque(l, registros::TamTextoRecurso, it[ItProfes] + it[ItGrupos] + it[ItAulas],
                      x.textosRecurso);
}

// --- Damaged references ------------------------------------------------------------------------

// A reference kept when it names a slot within the capacity or is a sentinel; else NINGUNO.
int Referencia(int v, int capacidad)
{
    if ((v >= 0 && v < capacidad) || v == NINGUNO || v == INDETERMINADO) return v;
    return NINGUNO;
}

template <typename E> void RefCorta(E &v, int capacidad)
{
    v = static_cast<E>(Referencia(v, capacidad));
}

// The slots in use of each array as the file counts them.
struct EnUsoLeidos {
    int nomAsigs, grupos, profes, aulas, lineas;
    explicit EnUsoLeidos(const Lectura &x)
        : nomAsigs(static_cast<int>(x.nomAsigs.size())), grupos(static_cast<int>(x.grupos.size())),
          profes(static_cast<int>(x.profes.size())), aulas(static_cast<int>(x.aulas.size())),
          lineas(static_cast<int>(x.lineas.size()))
    {
    }
};

// A reference to a subject name, group, teacher, room or subject line: a slot the file holds or
// a sentinel is kept, a negative value reads as NINGUNO, and one past the slots in use (an empty
// slot, or beyond the array) marks the file as damaged.
bool Nombra(int &v, int enUso)
{
    if ((v >= 0 && v < enUso) || v == NINGUNO || v == INDETERMINADO) return true;
    if (v >= 0) return false;
    v = NINGUNO;
    return true;
}

template <typename... R> bool NombranTodas(int enUso, R &...refs)
{
    return (Nombra(refs, enUso) && ...);
}

// Before version 'K' a line holds only its abbreviations: its subject name, group and teacher
// references are not stored, and stay as the conversion left them.
bool SanearLinea(TLineaAsig &l, const EnUsoLeidos &n, bool guardaReferencias)
{
    bool bien = NombranTodas(n.aulas, l.IdAula) && NombranTodas(n.nomAsigs, l.IdActiv);
    if (guardaReferencias)
        bien = bien && NombranTodas(n.nomAsigs, l.IdNomAsig) && NombranTodas(n.grupos, l.IdGrupo) &&
               NombranTodas(n.profes, l.IdProfe);
    RefCorta(l.NCON, MaxConex);
    RefCorta(l.NCONFLEX, MaxConex);
    RefCorta(l.NIVELCON, 10);
    return bien;
}

bool SanearSesion(TSesion &s, int k, int ultima, int semana, const EnUsoLeidos &n)
{
    const bool bien =
        NombranTodas(n.lineas, s.Linea) && NombranTodas(n.nomAsigs, s.NomAsig) &&
        NombranTodas(n.grupos, s.Grupo, s.GrupoReasig) &&
        NombranTodas(n.profes, s.Profe, s.ProfeElegido, s.ProfeElegidoPrevio, s.ProfeReasig) &&
        NombranTodas(n.aulas, s.Aula, s.AulaElegida, s.AulaElegidaPrevia, s.AulaReasig);
    s.AsigProf = Referencia(s.AsigProf, MaxAsigProf);
    if (s.Siguiente < 0 || s.Siguiente > ultima) s.Siguiente = k;
    RefCorta(s.NCON, MaxConex);
    RefCorta(s.NCONFLEX, MaxConex);
    RefCorta(s.NIVELCON, 10);
    int unidades = static_cast<unsigned char>(s.Longitud);
    if (s.Inicio < 0 || s.Inicio + unidades > semana) s.Inicio = LIBRE;
    return bien;
}

bool SanearTextoLibre(TTextoLibre &t, int semana, const EnUsoLeidos &n)
{
    if (t.Inicio < LIBRE || t.Inicio >= semana) t.Inicio = LIBRE;
    return NombranTodas(n.profes, t.Profe) && NombranTodas(n.grupos, t.Grupo) &&
           NombranTodas(n.aulas, t.Aula);
}

bool SanearCelda(TCeldaConex &c, int ultimaSesion, const EnUsoLeidos &n)
{
    RefCorta(c.Conexion, MaxConex);
    if (c.NumSesion < -1 || c.NumSesion > ultimaSesion) c.NumSesion = -1;
    return NombranTodas(n.lineas, c.Linea);
}

template <typename A> bool SanearAsignacion(A &a, const EnUsoLeidos &n)
{
    bool bien = NombranTodas(n.nomAsigs, a.IdNomAsig);
    for (int &p : a.IdProfes) bien = bien && NombranTodas(n.profes, p);
    return bien;
}

// Each record names its own slot or is free: a search by abbreviation answers the record's ID,
// which must be a slot the file holds.
template <typename T> bool EnSuHueco(const std::vector<T> &v)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].ID != static_cast<int>(i) && v[i].ID != NINGUNO) return false;
    return true;
}

// Mends what a damaged file may hold without harm (links, starts, sentinels); false when some
// record names another slot than its own, or some reference names a slot past those the file
// holds, which makes the file damaged.
bool Sanear(Lectura &x)
{
    const EnUsoLeidos n(x);
    bool bien = EnSuHueco(x.nomAsigs) && EnSuHueco(x.grupos) && EnSuHueco(x.profes) && EnSuHueco(x.aulas) &&
                EnSuHueco(x.lineas);
    for (TLineaAsig &l : x.lineas) bien = SanearLinea(l, n, x.version >= 'K') && bien;
    for (TAsigProf &a : x.asigProfs) bien = SanearAsignacion(a, n) && bien;
    for (TAsigDepart &a : x.asigDeparts) bien = SanearAsignacion(a, n) && bien;
    int ultima = x.cab.item[ItUltimaSesion];
    for (auto &celdas : x.celdas)
        for (TCeldaConex &c : celdas) bien = SanearCelda(c, ultima, n) && bien;
    for (int k = 0; k <= ultima; ++k) bien = SanearSesion(x.sesiones[k], k, ultima, x.semana, n) && bien;
    CerrarAnillos(x.sesiones);
    for (TTextoLibre &t : x.textos) bien = SanearTextoLibre(t, x.semana, n) && bien;
    return bien;
}

} // namespace

void CerrarAnillos(std::vector<TSesion> &sesiones)
{
    const int n = static_cast<int>(sesiones.size());
    std::vector<int> entradas(n, 0), sueltas;
    for (const TSesion &s : sesiones) ++entradas[s.Siguiente];
    for (int k = 0; k < n; ++k)
        if (entradas[k] == 0) sueltas.push_back(k);
    for (std::size_t i = 0; i < sueltas.size(); ++i) {
        int j = sesiones[sueltas[i]].Siguiente;
        if (--entradas[j] == 0) sueltas.push_back(j);
    }
    for (int k : sueltas) sesiones[k].Siguiente = k;
}

void DepartamentosVacios()
{
    for (int i = 0; i < NumProfes; ++i) {
        TRecurso &p = Profes[i];
        if (p.ID == NINGUNO) continue;
        const char *c = p.DEPART;
        while (*c == ' ') ++c;
        if (!*c) std::strcpy(p.DEPART, "-");
    }
}

// --- Commit ------------------------------------------------------------------------------------

namespace {

bool TieneCondiciones(const TRecurso *arr, int n)
{
    for (int i = 0; i < n; ++i)
        if (arr[i].Condiciones[0]) return true;
    return false;
}

// The options that the subject lines and resources show in use.
void OpcionesDeLasLineas(const Lectura &x)
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        l.IdAula = BuscarEn(Aulas, NumAulas, l.AULA);
        if (l.IdAula == INDETERMINADO) UsarAulaIndeterminada = 1;
        if (l.IdProfe == INDETERMINADO) UsarProfIndeterminado = 1;
        if (l.NCONFLEX < INDETERMINADO) UsarConexFlexibles = 1;
    }
    if (x.usarMedias) UsarMediasHoras = 1;
    if (TieneCondiciones(Profes, NumProfes) || TieneCondiciones(Grupos, NumGrupos) ||
        TieneCondiciones(Aulas, NumAulas))
        UsarMacrosPref = 1;
}

// Slots whose ID is neither their own number nor NINGUNO are emptied; the count is one more than
// the highest slot in use.
void CopiarAsigProfs(const std::vector<TAsigProf> &origen)
{
    for (std::size_t i = 0; i < origen.size(); ++i) AsigProfs[i] = origen[i];
    // The groups given by each '*' choice are counted again from the sessions read: taking the
    // file's counts as well would add them twice, more on every save and read.
    for (int i = 0; i < MaxAsigProf; ++i) std::memset(AsigProfs[i].GruposDados, 0, sizeof AsigProfs[i].GruposDados);
    NumAsigProf = 0;
    for (int i = 0; i < MaxAsigProf; ++i) {
        TAsigProf &a = AsigProfs[i];
        if (a.ID != i && a.ID != NINGUNO) {
            std::memset(static_cast<void *>(&a), 0, sizeof a);
            a.ID = a.IdNomAsig = NINGUNO;
            for (int &p : a.IdProfes) p = NINGUNO;
        }
        if (a.ID != NINGUNO) NumAsigProf = i + 1;
    }
}

void CopiarAsigDeparts(const std::vector<TAsigDepart> &origen)
{
    for (std::size_t i = 0; i < origen.size(); ++i) AsigDeparts[i] = origen[i];
    NumAsigDepart = 0;
    for (int i = 0; i < MaxAsigDepart; ++i)
        if (AsigDeparts[i].ID != NINGUNO) NumAsigDepart = i + 1;
}

using Rejillas = std::vector<std::unique_ptr<TCeldaConex[]>>;

// Each stored grid laid out again at the full width of the week, its other cells empty; allocated
// before anything in memory changes. False when memory runs out.
bool PrepararRejillas(const Lectura &x, Rejillas &rejillas)
{
    rejillas.resize(MaxConex);
    for (int n = 0; n < MaxConex; ++n) {
        const TBloqueConex &b = x.conex[n];
        const auto &celdas = x.celdas[n];
        if (celdas.empty()) continue;
        int porFila = b.NumColumnas + 1;
        int total = (b.NumFilas + 1) * x.ancho + 1;
        rejillas[n].reset(new (std::nothrow) TCeldaConex[total]);
        if (!rejillas[n]) return false;
        TCeldaConex *r = rejillas[n].get();
        for (int i = 0; i < total; ++i) IniciarCeldaConex(&r[i]);
        for (int f = 0; f <= b.NumFilas; ++f)
            for (int c = 0; c < porFila; ++c) r[f * x.ancho + c] = celdas[f * porFila + c];
    }
    return true;
}

void CopiarConexiones(const Lectura &x, Rejillas &rejillas)
{
    for (int n = 0; n < MaxConex; ++n) {
        TBloqueConex &b = BloquesConex[n];
        b = x.conex[n];
        if (!rejillas[n]) continue;
        b.Celdas = rejillas[n].release();
        b.NumColumnas = x.ancho;
    }
}

void CopiarTextosLibres(const Lectura &x)
{
    for (std::size_t i = 0; i < x.textos.size(); ++i) {
        TextosLibres[i] = x.textos[i];
        if (x.version != 'H') continue;
        const Duenos &d = x.duenosH[i];
        TextosLibres[i].Profe = BuscarEn(Profes, NumProfes, d.profe);
        TextosLibres[i].Grupo = BuscarEn(Grupos, NumGrupos, d.grupo);
        TextosLibres[i].Aula = BuscarEn(Aulas, NumAulas, d.aula);
    }
}

// The comment file <name>.KOM beside the data set: records of 316 bytes after 14 bytes of head,
// each a kind ('P', 'G', 'A', or 0xFF), the owner's abbreviation and its text. A file that is
// there but is no regular file or holds more records than there are slots is not read: the
// comments stay empty, and the reason comes back. A missing file is no fault.
archivos::Rechazo LeerArchivoComentarios()
{
    constexpr std::size_t Cabeza = 14, TamRegistro = 316;
    std::string contenido;
    std::string ruta = archivos::CambiarExtension(RutaDatos, ".KOM");
    archivos::Rechazo motivo = archivos::Rechazo::Ninguno;
    if (!archivos::LeerTodo(ruta, contenido, Cabeza + MaxTextosComentario * TamRegistro, &motivo))
        return motivo == archivos::Rechazo::NoExiste ? archivos::Rechazo::Ninguno : motivo;
    for (int i = 0; i < MaxTextosComentario; ++i) {
        std::size_t off = Cabeza + i * TamRegistro;
        if (off + TamRegistro > contenido.size()) break;
        const char *r = contenido.data() + off;
        char tipo = r[0];
        if (tipo != 'P' && tipo != 'G' && tipo != 'A' && tipo != '\xFF') break;
        char abrev[6] = {};
        std::memcpy(abrev, r + 1, 5);
        TTextoRecurso &t = TextosRecurso[i];
        t.Tipo = tipo;
        if (tipo == 'P') t.ID = BuscarEn(Profes, NumProfes, abrev);
        if (tipo == 'G') t.ID = BuscarEn(Grupos, NumGrupos, abrev);
        if (tipo == 'A') t.ID = BuscarEn(Aulas, NumAulas, abrev);
        std::memset(t.Texto, 0, sizeof t.Texto);
        std::size_t n = strnlen(r + 6, 299);
        std::memcpy(t.Texto, r + 6, n);
    }
    return archivos::Rechazo::Ninguno;
}

// What putting the rest in the store has to tell once the data set is open.
struct Resto {
    int sinSitio = 0;   // sessions stored as placed that had to be read as not placed
    archivos::Rechazo comentarios = archivos::Rechazo::Ninguno;   // why the .KOM was not read
};

// What a file of versions 'H' to 'L' holds beyond the blocks of every version, into the store.
Resto PonerResto(const Lectura &x, Rejillas &rejillas)
{
    Resto r;
    OpcionesDeLasLineas(x);
    CopiarAsigProfs(x.asigProfs);
    if (x.version >= 'L') CopiarAsigDeparts(x.asigDeparts);
    CopiarConexiones(x, rejillas);
    r.sinSitio = PonerSesionesLeidas(x.sesiones);
    std::memcpy(ComentSolucion, x.comentSolucion.data(), registros::TamComentario);
    CopiarTextosLibres(x);
    r.comentarios = LeerArchivoComentarios();
    for (std::size_t i = 0; i < x.textosRecurso.size(); ++i) TextosRecurso[i] = x.textosRecurso[i];
    return r;
}

enum class Resultado { Leido, Incompatible, SinMemoria };

// Reads every block into the staging copy and, when the whole file is good and the grids could be
// allocated, puts it in the store.
Resultado LeerYConfirmar(std::string_view contenido, Fallo f, Lectura &x, Resto &resto)
{
    try {
        if (f != Fallo::Ninguno || !LeerBloques(contenido, x) || !Sanear(x))
            return Resultado::Incompatible;
        Rejillas rejillas;
        if (!PrepararRejillas(x, rejillas)) return Resultado::SinMemoria;
        Confirmar(ParametrosDe(x.cab), x, 1, [&] { resto = PonerResto(x, rejillas); });
        return Resultado::Leido;
    } catch (const std::bad_alloc &) {
        return Resultado::SinMemoria;
    }
}

// --- The commit every reader shares ----------------------------------------------------------

void AplicarParametros(const Parametros &p)
{
    std::memcpy(FirmaArchivo, p.firma, sizeof FirmaArchivo);
    NumDias = p.dias;
    NumHoras = p.horas;
    for (int k = 0; k < 6; ++k) Cortes[k] = p.cortes[k];
    MaxHorasProfDia = p.maxHoras;
    MinHorasProfDia = p.minHoras;
    UsarMediasHoras = p.mediasHoras;
    SesionesMitadHora = p.mitadHora;
    UsarVistaPrGrAs = p.vistaPrGrAs;
    UsarProfIndeterminado = p.profIndet;
    UsarAulaIndeterminada = p.aulaIndet;
    UsarConexFlexibles = p.conexFlex;
    UsarMacrosPref = p.macrosPref;
    ImpedirCambiarNombres = p.impedirNombres;
    NumTextosLibres = p.textosLibres;
    NumAsigDepart = p.asigDepart;
    RehacerTramos();
}

// The records read into the first slots of an array, each slot keeping its own occupancy.
void CopiarRecursos(const std::vector<TRecurso> &origen, TRecurso *destino, int &cuenta)
{
    for (std::size_t i = 0; i < origen.size(); ++i) {
        int *ocupacion = destino[i].Ocupacion;
        destino[i] = origen[i];
        destino[i].Ocupacion = ocupacion;
    }
    cuenta = static_cast<int>(origen.size());
}

// The state of a data set just read from RutaDatos: loaded, unmodified, keys to rebuild, its name
// and folder remembered.
void DatosLeidos(int haySolucion)
{
    DatosCargados = 1;
    HaySolucion = haySolucion;
    SolucModificada = 0;
    SesionesActualizadas = 0;
    DatosModificados = 0;
    RehacerClaves = 1;
    NombreDatos = archivos::NombreConExtension(archivos::CambiarExtension(RutaDatos, ""));
    UltimaCarpetaDatos = archivos::Carpeta(RutaDatos);
}

} // namespace

void Confirmar(const Parametros &p, const ConjuntoLeido &x, int haySolucion,
               const std::function<void()> &resto)
{
    HayErrores = 0;
    const bool conConfig = LeerConfig(2);
    ActualizarHistoria();
    VaciarDatos();
    VaciarSolucion(1);
    AplicarParametros(p);
    AcotarHorasVistas(!conConfig);
    for (std::size_t i = 0; i < x.nomAsigs.size(); ++i) NomAsigs[i] = x.nomAsigs[i];
    NumNomAsig = static_cast<int>(x.nomAsigs.size());
    CopiarRecursos(x.grupos, Grupos, NumGrupos);
    CopiarRecursos(x.profes, Profes, NumProfes);
    CopiarRecursos(x.aulas, Aulas, NumAulas);
    DepartamentosVacios();
    for (std::size_t i = 0; i < x.lineas.size(); ++i) LineasAsig[i] = x.lineas[i];
    NumLineasAsig = static_cast<int>(x.lineas.size());
    std::memcpy(ComentDatos, x.comentDatos.data(), registros::TamComentario);
    resto();
    DatosLeidos(haySolucion);
}

int BuscarEn(TRecurso *arr, int &cuenta, const char *abrev)
{
    PNumRecursos = &cuenta;
    return BuscarRecurso(arr, abrev, -1);
}

void OpcionesDeLosDatos()
{
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        if (l.IdAula == INDETERMINADO) UsarAulaIndeterminada = 1;
        if (l.IdProfe == INDETERMINADO) UsarProfIndeterminado = 1;
        if (l.NCONFLEX < INDETERMINADO) UsarConexFlexibles = 1;
    }
    if (DetectarMediasHoras()) UsarMediasHoras = 1;
    if (TieneCondiciones(Profes, NumProfes) || TieneCondiciones(Grupos, NumGrupos) ||
        TieneCondiciones(Aulas, NumAulas))
        UsarMacrosPref = 1;
}

bool LeerCabeceraTexto(std::string_view contenido, char firma[36], int *items, int n,
                       std::size_t &inicioBloques)
{
    std::size_t pos = 0;
    if (!LeerFirma(contenido, pos, firma)) return false;
    for (int i = 0; i < n; ++i)
        if (!LeerNumero(contenido, pos, items[i])) return false;
    if (pos >= contenido.size()) return false;
    inicioBloques = pos + 1;
    return true;
}

bool TamanosPosibles(std::string_view cabeza, std::size_t &minimo, std::size_t &maximo)
{
    using namespace registros;
    Cabecera c;
    const char v = VersionDe(cabeza);
    if (v < 'H' || !LeerCabecera(cabeza, c) || ValidarCabecera(c) != Fallo::Ninguno) return false;
    const int *it = c.item;
    const auto n = [](int k) { return static_cast<std::size_t>(k); };
    const bool actual = v >= 'K';
    const std::size_t recursos = n(it[ItGrupos]) + n(it[ItProfes]) + n(it[ItAulas]);
    const std::size_t bloques =
        c.inicioBloques + n(it[ItNomAsig]) * (actual ? TamNomAsig : TamNomAsigAntiguo) +
        recursos * (actual ? TamRecurso : TamRecursoAntiguo) +
        n(it[ItLineas]) * (actual ? TamLineaAsig : TamLineaAsigAntigua) + n(it[ItAsigProf]) * TamAsigProf +
        (v >= 'L' ? n(it[ItAsigDepart]) * TamAsigDepart : 0) + MaxConex * TamBloqueConex + 2 * TamComentario +
        n(it[ItUltimaSesion] + 1) * TamSesion + n(it[ItTextosLibres]) * TamTextoLibre;
    const std::size_t textosRecurso = recursos * TamTextoRecurso;
    // The rows LeerConexiones lets all grids hold together, plus the extra row of each grid; a
    // row runs one cell past the widest week (half hours on).
    const std::size_t filas = n(MaxLineasAsig) + 10 * n(MaxConex) + n(MaxConex);
    const std::size_t celdas =
        actual ? filas * (n(it[ItDias]) * n(it[ItHoras]) * 2 + 1) * TamCeldaConex : 0;
    minimo = bloques + (v == 'H' ? 0 : textosRecurso);
    maximo = bloques + textosRecurso + celdas;
    return true;
}

char VersionDe(std::string_view contenido)
{
    char firma[36];
    std::size_t pos = 0;
    if (!LeerFirma(contenido, pos, firma) || std::strlen(firma) < 9) return 0;
    if (texto::CompararSinMayusculas(std::string_view(firma, 8), "DOVIRA-V") != 0) return 0;
    signed char v = static_cast<signed char>(firma[8]);
    if (v < '2' || v > VersionActual) return 0;
    return static_cast<char>(v);
}

Decodificado DecodificarConjunto(std::string_view contenido, Lectura &x)
{
    x.version = VersionDe(contenido);
    if (x.version < 'H' || !LeerCabecera(contenido, x.cab)) return Decodificado::CabeceraMal;
    Fallo f = ValidarCabecera(x.cab);
    if (f == Fallo::NoCabe) return Decodificado::NoCabe;
    if (f == Fallo::Incompatible) return Decodificado::CabeceraMal;
    try {
        if (!LeerBloques(contenido, x) || !Sanear(x)) return Decodificado::Incompatible;
    } catch (const std::bad_alloc &) {
        return Decodificado::SinMemoria;
    }
    return Decodificado::Bien;
}

int LeerFormatoActualDe(std::string_view contenido, const std::string &ruta)
{
    Lectura x;
    x.version = VersionDe(contenido);
    if (x.version < 'H' || !LeerCabecera(contenido, x.cab)) {
        AvisarIncompatible(ruta, x.version < 'H' ? Causa::NoEsConjunto : Causa::CabeceraMal);
        return 0;
    }
    Fallo f = ValidarCabecera(x.cab);
    if (f == Fallo::NoCabe) {
        AvisarNoCabe(ruta, CausaNoCabe(x.cab));
        return 0;
    }
    TextoEstado(TextoMensaje("STrabajando", " - Trabajando . . .") + ": " + texto::Utf8ACp1252(RutaDatos));
    CursorOcupado(true);
    Resto resto;
    Resultado r = LeerYConfirmar(contenido, f, x, resto);
    MedidorProgreso(0);
    TextoEstado("");
    CursorOcupado(false);
    if (r == Resultado::Incompatible)
        AvisarIncompatible(ruta, f == Fallo::Incompatible ? Causa::CabeceraMal : Causa::DatosMal);
    if (r == Resultado::SinMemoria) AvisarMemoriaInsuf("EN LEER 1");
    if (r != Resultado::Leido) return 0;
    RellenarTablaDepart(true);
    RellenarTablaTextosCelda();
    AvisarSesionesSinSitio(resto.sinSitio);
    if (resto.comentarios != archivos::Rechazo::Ninguno)
        CajaMensaje(TextoArchivoRechazado(archivos::CambiarExtension(RutaDatos, ".KOM"), resto.comentarios) +
                        "\n" + TextoMensaje("SComentariosNoLeidos", "No se han le\xED" "do sus comentarios."),
                    TituloAtencion, MB_OK | MB_ICONWARNING);
    if (OyentePrincipal *o = Instalado<OyentePrincipal>()) o->AlLeerArchivoDatos();
    return 1;
}

} // namespace lectura
