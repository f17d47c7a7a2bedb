/*
 * Converts the conditions tree between its node-stream bytes and TNodoArbol values, builds the
 * reference tree, and moves each criterion's checked option between the tree and the generation
 * parameters. The reader walks the stream depth first through LeerNodo and LeerHijos, bounding
 * every size, count and nesting level before it allocates or recurses; the writer emits the same
 * layout in the same order. The Criterios table drives both bridges: RellenarArbolCondiciones
 * translates texts and checks the option that OpcionDeParametros derives, and LeerCriteriosArbol
 * hands each checked option to ParametrosDeOpcion. Each option written by ParametrosDeOpcion maps
 * back to the same option in OpcionDeParametros.
 */
#include "motor/arbolcondiciones.h"

#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/binario.h"
#include "plataforma/texto.h"

#include <algorithm>
#include <array>

namespace {

constexpr int TamFijoNodo = 39;          // record bytes before the text's characters
// The longest text is 255 characters, because its length is stored in one byte.
constexpr int TamMaxNodo = 294;          // 39 + the longest text
constexpr int ProfundidadMaxima = 64;    // deeper nesting is a damaged file, not a tree

// --- Reader --------------------------------------------------------------------------------------

bool LeerNodo(LectorBinario &lector, TNodoArbol &nodo, int profundidad);

bool LeerHijos(LectorBinario &lector, int cuantos, std::vector<TNodoArbol> &hijos, int profundidad)
{
    // Every node takes at least 4 + 39 bytes: a count beyond that is damage, not a reason to
    // reserve memory.
    if (cuantos < 0 || static_cast<std::size_t>(cuantos) > lector.Quedan() / (4 + TamFijoNodo))
        return false;
    // Top-level nodes are at depth 1, so their children are at depth 2, and so on. A node at depth
    // 65 fails here even when it has no children, which limits the tree to 64 levels.
    if (profundidad > ProfundidadMaxima) return false;
    // Resizing only after both checks keeps a damaged count from allocating; a failed child leaves
    // a partly read vector that the caller discards.
    hijos.resize(static_cast<std::size_t>(cuantos));
    for (TNodoArbol &h : hijos)
        if (!LeerNodo(lector, h, profundidad + 1)) return false;
    return true;
}

bool LeerNodo(LectorBinario &lector, TNodoArbol &nodo, int profundidad)
{
    RegistroBinario tam(4);
    if (!lector.Tomar(4, tam)) return false;
    const std::int32_t s = tam.TomarI32(0);
    if (s < TamFijoNodo) return false;
    // Only the fixed part and the longest text are kept in r; for example, s = 300 keeps 294
    // bytes, and the rest is skipped below.
    const int leidos = std::min<std::int32_t>(s, TamMaxNodo);
    RegistroBinario r(static_cast<std::size_t>(leidos));
    if (!lector.Tomar(static_cast<std::size_t>(leidos), r)) return false;
    const int n = static_cast<int>(r.TomarU8(38));
    // The length byte at offset 38 must fit within the bytes taken, otherwise the record is
    // damaged.
    if (TamFijoNodo + n > leidos) return false;
    // With s = 300 and n = 10, 294 bytes were taken and Saltar passes the other 6; with s = 60 and
    // n = 10, all 60 were taken, the 11 after the text stay unused in r, and Saltar is asked for
    // none.
    if (s > TamFijoNodo + n && !lector.Saltar(static_cast<std::size_t>(s - leidos))) return false;

    // Fields in the order the tree view sets them: the check-box type then decides the state.
    std::string texto(static_cast<std::size_t>(n), '\0');
    r.TomarBytes(39, texto.data(), static_cast<std::size_t>(n));
    nodo.Texto = std::move(texto);
    // Offsets in r start after the size field, so each is 4 less than the offset the writer uses.
    nodo.ImageIndex = r.TomarI32(0);
    nodo.SelectedIndex = r.TomarI32(4);
    nodo.StateIndex = r.TomarI32(8);
    nodo.OverlayIndex = r.TomarI32(12);
    nodo.Dato = r.TomarI32(22);
    nodo.TipoCasilla = static_cast<int>(r.TomarU8(16));
    nodo.StateIndex = nodo.TipoCasilla != CasillaNinguna ? 1 : -1;
    const unsigned flags = r.TomarU8(17);
    nodo.Marcado = (flags & 1u) != 0;
    nodo.Atenuado = (flags & 2u) != 0;

    const std::int32_t l1 = r.TomarI32(26), l2 = r.TomarI32(30), hijos = r.TomarI32(34);
    // Negative lengths are refused before the cast to size_t would make them huge; the two data
    // strings follow the record and come before the children.
    if (l1 < 0 || l2 < 0) return false;
    std::string_view d1, d2;
    if (!lector.Tomar(static_cast<std::size_t>(l1), d1) || !lector.Tomar(static_cast<std::size_t>(l2), d2))
        return false;
    nodo.Datos1.assign(d1);
    nodo.Datos2.assign(d2);
    // The child count goes through LeerHijos, which refuses a negative count or one that the
    // remaining bytes cannot hold.
    if (!LeerHijos(lector, hijos, nodo.Hijos, profundidad)) return false;
    nodo.Expandido = r.TomarU8(18) != 0;
    return true;
}

// --- Writer --------------------------------------------------------------------------------------

void EscribirNodo(std::string &salida, const TNodoArbol &nodo)
{
    // The text's length is stored in one byte, so at most 255 characters are written; Datos1 and
    // Datos2 go out whole.
    const std::size_t n = std::min<std::size_t>(nodo.Texto.size(), 255);
    RegistroBinario r(4 + TamFijoNodo + n);
    // The size excludes its own 4 bytes, which matches what LeerNodo expects: a 10-character text
    // gives 49.
    r.PonerI32(0, static_cast<std::int32_t>(TamFijoNodo + n));
    r.PonerI32(4, nodo.ImageIndex);
    r.PonerI32(8, nodo.SelectedIndex);
    r.PonerI32(12, nodo.StateIndex);
    r.PonerI32(16, nodo.OverlayIndex);
    r.PonerU8(20, static_cast<unsigned>(nodo.TipoCasilla));
    r.PonerU8(21, (nodo.Marcado ? 1u : 0u) | (nodo.Atenuado ? 2u : 0u));
    r.PonerU8(22, nodo.Expandido ? 1u : 0u);
    r.PonerI32(26, nodo.Dato);
    r.PonerI32(30, static_cast<std::int32_t>(nodo.Datos1.size()));
    r.PonerI32(34, static_cast<std::int32_t>(nodo.Datos2.size()));
    r.PonerI32(38, static_cast<std::int32_t>(nodo.Hijos.size()));
    r.PonerU8(42, static_cast<unsigned>(n));
    r.PonerBytes(43, nodo.Texto.data(), n);
    salida += r.Bytes();
    salida += nodo.Datos1;
    salida += nodo.Datos2;
    for (const TNodoArbol &h : nodo.Hijos) EscribirNodo(salida, h);
}

// --- Reference tree and criteria -------------------------------------------------------------

struct Opcion {
    const char *texto;
    int imagen;
};

// Datos1 keeps the untranslated text, so BuscarEn still finds the node by key after its Texto has
// been translated.
TNodoArbol Nodo(const char *texto, int imagen, int seleccion, int tipo)
{
    TNodoArbol n;
    n.Texto = texto;
    n.Datos1 = texto;
    n.ImageIndex = imagen;
    n.SelectedIndex = seleccion;
    n.TipoCasilla = tipo;
    n.StateIndex = tipo != CasillaNinguna ? 1 : -1;
    return n;
}

// A criterion node has no check box and starts expanded; each option becomes a radio child whose
// image and selected image are both the option's image.
TNodoArbol Criterio(const char *texto, int imagen, int seleccion, std::initializer_list<Opcion> opciones)
{
    TNodoArbol c = Nodo(texto, imagen, seleccion, CasillaNinguna);
    c.Expandido = true;
    for (const Opcion &o : opciones) c.Hijos.push_back(Nodo(o.texto, o.imagen, o.imagen, CasillaRadio));
    return c;
}

// These texts are the criterion keys: they are stored in Datos1, matched by BuscarCriterio and
// passed to Traducir as the default text.
const char CPonder[] = "Ponderaci\xF3n";
const char CAlter[] = "Alternancia";
const char CContig[] = "Contig\xFCidad";
const char CPrefer[] = "Preferencias";
const char CProhib[] = "Prohibiciones";
const char CMostrar[] = "Mostrar Cambios";
const char CPondAlta[] = "Asig. con ponderaci\xF3n alta";
const char CMitadHora[] = "Sesiones en mitad de una hora";
const char CEdificio[] = "Cambio de edificio solo en cortes";
const char CMinSes[] = "M\xEDnimo de sesiones por profesor";

// How a criterion's option texts are translated.
enum class TraduccionOpciones { NoSiObl, Ninguna, PonderAlta };

struct DefCriterio {
    const char *clave;
    const char *claveTexto;
    TraduccionOpciones opciones;
};

// Each row pairs a criterion key with the translation key of its title and the rule for its option
// texts.
const DefCriterio Criterios[] = {
    {CPonder, "SGenParPonder", TraduccionOpciones::NoSiObl},
    {CAlter, "SGenParAltern", TraduccionOpciones::Ninguna},
    {CContig, "SGenParContig", TraduccionOpciones::NoSiObl},
    {CPrefer, "SGenParPrefer", TraduccionOpciones::NoSiObl},
    {CProhib, "SGenParProhib", TraduccionOpciones::NoSiObl},
    {CMostrar, "SGenParMostrCamb", TraduccionOpciones::NoSiObl},
    {CPondAlta, "SGenParAsigPondeAlta", TraduccionOpciones::PonderAlta},
    {CMitadHora, "SGenParSesionMitadHora", TraduccionOpciones::NoSiObl},
    {CEdificio, "SGenParCambioEdifCortes", TraduccionOpciones::NoSiObl},
    {CMinSes, "SGenMinSesProf", TraduccionOpciones::NoSiObl},
};

std::string Traducido(const char *clave, const char *defecto)
{
    char buffer[TamBufferMensaje];
    return Traducir(clave, defecto, buffer);
}

// Option texts are replaced by position, and positions the criterion lacks are skipped, so a
// two-option criterion under NoSiObl gets only positions 0 and 1. PonderAlta leaves position 0
// unchanged, and Ninguna sets no range, so its options keep their texts.
void TraducirOpciones(TNodoArbol &c, TraduccionOpciones como)
{
    struct ClaveOpcion {
        int posicion;
        const char *clave, *defecto;
    };
    static const ClaveOpcion NoSiObl[] = {{0, "SNo", "No"}, {1, "SSi", "Si"}, {2, "SObl", "Obligatoria"}};
    static const ClaveOpcion PondAlta[] = {
        {1, "SPrincipio", "Principio"}, {2, "SFinal", "Final"}, {3, "SAlternas", "Alternas"}};
    const ClaveOpcion *desde = nullptr, *hasta = nullptr;
    if (como == TraduccionOpciones::NoSiObl) desde = std::begin(NoSiObl), hasta = std::end(NoSiObl);
    if (como == TraduccionOpciones::PonderAlta) desde = std::begin(PondAlta), hasta = std::end(PondAlta);
    for (; desde != hasta; ++desde)
        if (static_cast<std::size_t>(desde->posicion) < c.Hijos.size())
            c.Hijos[static_cast<std::size_t>(desde->posicion)].Texto = Traducido(desde->clave, desde->defecto);
}

// Recognizes only the pairs that ParametrosDeOpcion writes for options 1 to 3; any other pair,
// (0,0) included, reads as option 0.
int OpcionAlternancia()
{
    if (AlterIni == 2 && AlterFin == 0) return 1;
    if (AlterIni == 2 && AlterFin == 2) return 2;
    if (AlterIni == 3 && AlterFin == 3) return 3;
    return 0;
}

// An unrecognized pair gives -1, so MarcarOpcion refuses it and the tree keeps its previous check.
// A fin of 1 and a fin of 0 both count as option 1.
int OpcionContiguidad()
{
    if (ContigIni == 0 && ContigFin == 0) return 0;
    if (ContigIni == 2 && (ContigFin == 0 || ContigFin == 1)) return 1;
    if (ContigIni == 2 && ContigFin == 2) return 2;
    return -1;
}

// Any value other than 'P', 'F' or 'A' maps to option 0.
int OpcionPonderAlta()
{
    switch (PonderAlta) {
    case 'P': return 1;
    case 'F': return 2;
    case 'A': return 3;
    default: return 0;
    }
}

// The option of each criterion that the parameters give, -1 for none.
int OpcionDeParametros(const char *clave)
{
    const std::string_view c = clave;
    // The two flags add up to the option: ini 1 with fin 0 gives 1, and both set gives 2.
    if (c == CPonder) return PonderIni + PonderFin;
    if (c == CAlter) return OpcionAlternancia();
    if (c == CContig) return OpcionContiguidad();
    if (c == CPrefer) return PreferIni + PreferFin;
    // Values are returned as stored; a value beyond the criterion's options makes MarcarOpcion
    // fail and leaves the tree's check unchanged.
    if (c == CProhib) return ProhibActivas;
    if (c == CMostrar) return MostrarCambios;
    if (c == CPondAlta) return OpcionPonderAlta();
    if (c == CMitadHora) return SesionesMitadHora;
    if (c == CEdificio) return CambioEdifCortes;
    if (c == CMinSes) return MinSesProf;
    return -1;
}

// Sets the parameters of one criterion from its checked option.
void ParametrosDeOpcion(const char *clave, int o)
{
    const std::string_view c = clave;
    const auto par = [](unsigned char &ini, unsigned char &fin, int i, int f) {
        ini = static_cast<unsigned char>(i);
        fin = static_cast<unsigned char>(f);
    };
    // Only the upper bound of o is tested, since the caller passes only checked positions, which
    // are never negative. For example, o = 1 gives ini 1 and fin 0.
    if (c == CPonder && o <= 2) par(PonderIni, PonderFin, o >= 1, o == 2);
    if (c == CAlter && o <= 3) {
        static const int ini[] = {0, 2, 2, 3}, fin[] = {0, 0, 2, 3};
        par(AlterIni, AlterFin, ini[o], fin[o]);
    }
    if (c == CContig && o <= 2) {
        const bool mover = EsModoMover(ModoGen);
        static const int ini[] = {0, 2, 2};
        // Option 1 writes fin 1 in move mode and fin 0 otherwise, so the same checked option sets
        // different parameters depending on ModoGen.
        const int fin[] = {0, mover ? 1 : 0, 2};
        par(ContigIni, ContigFin, ini[o], fin[o]);
    }
    if (c == CPrefer && o <= 2) par(PreferIni, PreferFin, o >= 1, o == 2);
    if (c == CProhib && o <= 1) ProhibActivas = static_cast<unsigned char>(o);
    if (c == CMostrar && o <= 1) MostrarCambios = static_cast<unsigned char>(o);
    // Index 0 writes '?', which OpcionPonderAlta maps back to option 0.
    if (c == CPondAlta && o <= 3) PonderAlta = "?PFA"[o];
    if (c == CMitadHora && o <= 1) SesionesMitadHora = o;
    if (c == CEdificio && o <= 1) CambioEdifCortes = static_cast<unsigned char>(o);
    if (c == CMinSes && o <= 1) MinSesProf = static_cast<unsigned char>(o);
}

TNodoArbol *BuscarEn(std::vector<TNodoArbol> &nodos, std::string_view clave)
{
    for (TNodoArbol &n : nodos) {
        // A node is tested before its children, and its children before its later siblings, so a
        // duplicate key deeper in an earlier branch is found first.
        if (texto::CompararSinMayusculas(n.Datos1, clave) == 0) return &n;
        if (TNodoArbol *h = BuscarEn(n.Hijos, clave)) return h;
    }
    return nullptr;
}

void Contraer(std::vector<TNodoArbol> &nodos)
{
    for (TNodoArbol &n : nodos) {
        n.Expandido = false;
        Contraer(n.Hijos);
    }
}

} // namespace

bool LeerNodosArbol(std::string_view bytes, TArbolNodos &arbol)
{
    LectorBinario lector(bytes);
    RegistroBinario cuenta(4);
    if (!lector.Tomar(4, cuenta)) return false;
    TArbolNodos leido;
    // Leftover bytes after the last node also fail the read; reading into leido is what leaves
    // arbol unchanged when any step fails.
    if (!LeerHijos(lector, cuenta.TomarI32(0), leido, 0) || !lector.AlFinal()) return false;
    arbol = std::move(leido);
    return true;
}

std::string EscribirNodosArbol(const TArbolNodos &arbol)
{
    RegistroBinario cuenta(4);
    cuenta.PonerI32(0, static_cast<std::int32_t>(arbol.size()));
    std::string salida = cuenta.Bytes();
    for (const TNodoArbol &n : arbol) EscribirNodo(salida, n);
    return salida;
}

bool LeerArchivoNodos(const std::string &ruta, TArbolNodos &arbol)
{
    std::string bytes;
    return archivos::LeerTodo(ruta, bytes, MaxArchivoNodos) && LeerNodosArbol(bytes, arbol);
}

bool EscribirArchivoNodos(const std::string &ruta, const TArbolNodos &arbol)
{
    return archivos::EscribirTodo(ruta, EscribirNodosArbol(arbol));
}

TArbolNodos ArbolCondicionesReferencia()
{
    const Opcion No{"No", 0}, Si{"Si", 1}, Obl{"Obligatoria", 2};
    // Prohibiciones starts with image 1 and the high-weighting criterion with image 3; the others
    // start at 0 until MarcarOpcion copies an option's image.
    return {
        Criterio(CPonder, 0, 0, {No, Si, Obl}),
        Criterio(CAlter, 0, 0, {No, Si, Obl, {"Absoluta", 7}}),
        Criterio(CContig, 0, 0, {No, Si, Obl}),
        Criterio(CPrefer, 0, 0, {No, Si, Obl}),
        Criterio(CProhib, 1, 0, {No, Si}),
        Criterio(CMostrar, 0, 0, {No, Si}),
        Criterio(CPondAlta, 3, 3, {{"?", 3}, {"Principio", 4}, {"Final", 5}, {"Alternas", 6}}),
        Criterio(CMitadHora, 0, 0, {No, Si}),
        Criterio(CEdificio, 0, 0, {No, Si}),
        Criterio(CMinSes, 0, 0, {No, Si}),
    };
}

TNodoArbol *BuscarCriterio(TArbolNodos &arbol, std::string_view clave)
{
    return BuscarEn(arbol, clave);
}

bool MarcarOpcion(TNodoArbol &criterio, int opcion)
{
    if (opcion < 0 || static_cast<std::size_t>(opcion) >= criterio.Hijos.size()) return false;
    TNodoArbol &elegida = criterio.Hijos[static_cast<std::size_t>(opcion)];
    // Only radio siblings are cleared; checking a non-radio option adds a check without touching
    // the others.
    if (elegida.TipoCasilla == CasillaRadio)
        for (TNodoArbol &h : criterio.Hijos)
            if (h.TipoCasilla == CasillaRadio) h.Marcado = false;
    elegida.Marcado = true;
    // Checking option 2 of a No/Si/Obligatoria criterion, whose image is 2, gives the criterion
    // image 2 and selected image 2.
    criterio.ImageIndex = elegida.ImageIndex;
    criterio.SelectedIndex = elegida.ImageIndex;
    return true;
}

int OpcionMarcada(const TNodoArbol &criterio)
{
    for (std::size_t i = 0; i < criterio.Hijos.size(); ++i)
        if (criterio.Hijos[i].Marcado) return static_cast<int>(i);
    return -1;
}

void ContraerArbol(TArbolNodos &arbol)
{
    Contraer(arbol);
}

void RellenarArbolCondiciones(TArbolNodos &arbol)
{
    for (const DefCriterio &d : Criterios) {
        TNodoArbol *c = BuscarCriterio(arbol, d.clave);
        if (!c) continue;
        c->Texto = Traducido(d.claveTexto, d.clave);
        TraducirOpciones(*c, d.opciones);
        // When the parameters give -1 or a position the node lacks, MarcarOpcion refuses it and
        // the previously checked option stays.
        MarcarOpcion(*c, OpcionDeParametros(d.clave));
    }
}

void LeerCriteriosArbol(TArbolNodos &arbol)
{
    for (const DefCriterio &d : Criterios) {
        TNodoArbol *c = BuscarCriterio(arbol, d.clave);
        const int o = c ? OpcionMarcada(*c) : -1;
        if (o >= 0) ParametrosDeOpcion(d.clave, o);
    }
    // This runs after the loop so that it overrides whatever the tree gave, and it checks option 0
    // so the tree shows the forced value.
    if (!UsarMediasHoras) {
        SesionesMitadHora = 0;
        if (TNodoArbol *c = BuscarCriterio(arbol, CMitadHora)) MarcarOpcion(*c, 0);
    }
}
