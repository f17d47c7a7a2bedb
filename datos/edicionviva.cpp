/*
 * Rewrites the engine arrays and builds texts and filter clauses for live editing, with no window
 * involved. The propagations find the subject lines (LineasAsig, below NumLineasAsig) and
 * subjects-of-teachers lines (AsigProfs, below NumAsigProf) that point at a changed record by
 * index, copy its abbreviation over their text, and report which array they touched. FuenteDatos
 * registers one link on a table and turns the table's notices into calls of the handler. Enlazar
 * drops any earlier link first, and the table's destruction notice clears the pointer so that
 * Desenlazar never touches a table that is gone.
 */
#include "datos/edicionviva.h"

#include "datos/transferencias.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "principal/campos.h"

#include <charconv>
#include <cstring>

namespace {

constexpr char Media = '\xBD';   // '½' in cp1252
// This equality is what lets PropagarRecurso check an id once against MaxProfes for any of the
// three arrays.
static_assert(MaxProfes == MaxGrupos && MaxGrupos == MaxAulas);

// Copies a 5-byte abbreviation: its four characters and the NUL.
void Copiar(char (&destino)[5], const char (&origen)[5]) { std::memcpy(destino, origen, sizeof destino); }

// Reads at most `ancho` bytes, so a field filled to its full width with no NUL still ends at its
// width.
std::string Texto(const char *campo, std::size_t ancho) { return std::string(campo, strnlen(campo, ancho)); }

// Hours as "%2.1f" writes them (one decimal is always wider than two places), with a '.' point
// whatever the locale.
std::string Horas(double horas)
{
    char b[32];
    // to_chars ignores the locale, which keeps the decimal point a '.'.
    const auto r = std::to_chars(b, b + sizeof b, horas, std::chars_format::fixed, 1);
    return std::string(b, r.ptr);
}

} // namespace

int UltimoRegistroProf = -1, UltimoRegistroGrup = -1, UltimoRegistroAula = -1;

std::string SesionesPorDefecto(const std::string &nhoras)
{
    const int u = HorasAMedias(nhoras.c_str());
    // `u` counts half hours, as the limit shows (57 is 28½ hours); zero, a negative count and
    // anything from 57 on give no split.
    if (u >= 57 || u <= 0) return {};
    if (u == 1) return std::string("0") + Media;
    if (u <= 28) {
        // One-hour sessions with the odd half last: u = 7 (3½ hours) gives "111½".
        std::string s(static_cast<std::size_t>(u / 2), '1');
        if (u % 2) s += Media;
        return s;
    }
    // Two-hour sessions with the rest after them: u = 30 (15 hours) gives seven '2's, and 30 % 4 =
    // 2 adds a '1', so "22222221".
    std::string s(static_cast<std::size_t>(u / 4), '2');
    switch (u % 4) {
    case 1: s += Media; break;
    case 2: s += '1'; break;
    case 3: s += std::string("1") + Media; break;
    default: break;
    }
    return s;
}

Propagacion PropagarNomAsg(int id)
{
    Propagacion p;
    if (id < 0 || id >= MaxNomAsig) return p;
    const char(&abrev)[5] = NomAsigs[id].ABREV;
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].IdNomAsig == id) {
            // Matched by index, not by text, so a line whose old text differs still gets the new
            // abbreviation; the flag is set even when the text was already the same.
            Copiar(LineasAsig[i].ASIG, abrev);
            p.lineas = true;
        }
    for (int i = 0; i < NumAsigProf; ++i)
        if (AsigProfs[i].IdNomAsig == id) {
            Copiar(AsigProfs[i].ASIG, abrev);
            p.asigProf = true;
        }
    return p;
}

Propagacion PropagarRecurso(TipoRecurso tipo, int id)
{
    Propagacion p;
    if (id < 0 || id >= MaxProfes) return p;   // the three arrays have one capacity
    const TRecurso *recursos = tipo == TipoRecurso::Prof ? Profes : tipo == TipoRecurso::Grup ? Grupos : Aulas;
    const char(&abrev)[5] = recursos[id].ABREV;
    for (int i = 0; i < NumLineasAsig; ++i) {
        TLineaAsig &l = LineasAsig[i];
        switch (tipo) {
        case TipoRecurso::Prof:
            if (l.IdProfe == id) Copiar(l.PROF, abrev), p.lineas = true;
            break;
        case TipoRecurso::Grup:
            if (l.IdGrupo == id) Copiar(l.GRUP, abrev), p.lineas = true;
            break;
        case TipoRecurso::Aula:
            if (l.IdAula == id) Copiar(l.AULA, abrev), p.lineas = true;
            break;
        }
    }
    // Groups and rooms appear only on subject lines, so only a teacher goes on to the PR slots.
    if (tipo != TipoRecurso::Prof) return p;
    for (int i = 0; i < NumAsigProf; ++i)
        for (int k = 0; k < 10; ++k)
            if (AsigProfs[i].IdProfes[k] == id) {
                Copiar(AsigProfs[i].PR[k], abrev);
                p.asigProf = true;
            }
    return p;
}

std::vector<std::string> ListaAsigProfesor(const std::string &abrev)
{
    std::vector<std::string> items;
    if (abrev.empty()) return items;
    for (int i = 0; i < NumAsigProf; ++i) {
        const TAsigProf &a = AsigProfs[i];
        for (int k = 0; k < 10; ++k) {
            if (Texto(a.PR[k], sizeof a.PR[k]) != abrev) continue;
            const std::string asig = Texto(a.ASIG, sizeof a.ASIG), nivel = Texto(a.NIVEL, sizeof a.NIVEL),
                              curso = Texto(a.CURSO, sizeof a.CURSO);
            // The value from HorasAsigNivelCurso is halved and then multiplied by the slot's group
            // count; a value of 6 with 2 groups gives "6.0".
            const double horas = HorasAsigNivelCurso(asig.c_str(), nivel.c_str(), curso.c_str()) * 0.5 * a.NGR[k];
            items.push_back(std::to_string(a.NGR[k]) + " grups de " + asig + " niv " + nivel + " cur " + curso + " ("
                            + Horas(horas) + " h)");
        }
    }
    return items;
}

std::string CampoProfesColumna(int columna)
{
    // Only the odd columns 5 to 23 carry teachers: (5 − 3) / 2 = 1 gives PR1, and (23 − 3) / 2 =
    // 10 gives PR10.
    if (columna < 5 || columna > 23 || columna % 2 == 0) return {};
    return campo::PR((columna - 3) / 2);
}

std::vector<CondicionFiltro> FiltroLineasDe(const char *campo, TTabla &maestra)
{
    const bool vacia = !maestra.Active() || maestra.RecordCount() == 0;
    // "####" stands for no abbreviation at all, so a closed or empty master shows no lines.
    return {{campo, vacia ? std::string("####") : maestra.FieldByName(campo::ABREV)->AsString()}};
}

std::vector<CondicionFiltro> FiltroLineasConexion(const std::string &abrev)
{
    const int n = ValorTexto(abrev);
    // A number from 1 to MaxConex − 1 whose block has a nonzero Tipo is flexible; with no block
    // array, or any other number, the filter falls back to NCON.
    const bool flexible = n > 0 && n < MaxConex && BloquesConex && BloquesConex[n].Tipo != 0;
    return {{flexible ? campo::NCONFLEX : campo::NCON, abrev}};
}

std::vector<CondicionFiltro> FiltroActividades() { return {{campo::ACTIV, "1"}}; }

std::vector<CondicionFiltro> FiltroCatalogo(const std::string &nivel, const std::string &curso)
{
    return {{campo::NIVEL, nivel}, {campo::CURSO, curso}};
}

bool ActividadUsada(int id)
{
    for (int i = 0; i < NumLineasAsig; ++i)
        if (LineasAsig[i].IdActiv == id) return true;
    return false;
}

// --- Data source --------------------------------------------------------------------------------

void FuenteDatos::Enlazar(TTabla *tabla, std::function<void(TCampo *)> alCambiar)
{
    Desenlazar();
    if (!tabla) return;
    tabla_ = tabla;
    alCambiar_ = std::move(alCambiar);
    enlace_ = tabla->AnadirEnlace([this](const TAvisoDatos &a) {
        switch (a.evento) {
        case TEventoDatos::CampoCambiado: alCambiar_(a.campo); break;
        case TEventoDatos::DatosCambiados:
        case TEventoDatos::Desplazado:
        case TEventoDatos::VistaRehecha: alCambiar_(nullptr); break;
        case TEventoDatos::Destruida:
            // The table is being destroyed, so the link is forgotten without calling QuitarEnlace
            // on it.
            tabla_ = nullptr;
            enlace_ = 0;
            break;
        default: break;
        }
    });
}

void FuenteDatos::Desenlazar()
{
    if (tabla_ && enlace_) tabla_->QuitarEnlace(enlace_);
    tabla_ = nullptr;
    enlace_ = 0;
}
