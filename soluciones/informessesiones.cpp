/*
 * Fills, sorts and labels the data module's report tables, one table per report key. Each key maps
 * through Informes to a table member of DataMod and to its name. The first eight keys list
 * sessions chosen by SesionEnInforme; the last two list teachers through their own row builders.
 * RellenarInforme rebuilds a table from scratch, one row per chosen session built by FilaInforme,
 * and drops a remembered title sort when it belongs to that table. The sort is kept in
 * ClaveOrdenInforme as table name plus field name, set by OrdenarInformePorTitulo and read by
 * TituloOrdenado.
 */
#include "soluciones/informessesiones.h"

#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/estadisticas.h"
#include "soluciones/evaluacion.h"
#include "soluciones/textos_soluciones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the table name followed by the field name as given; it is compared without case and
// cleared when its table is refilled.
std::string ClaveOrdenInforme;

namespace {

using namespace solucion;

// A report's key, the DataMod table it fills (as a pointer to member) and that table's name.
struct TInformeModulo {
    std::string_view clave;
    TTabla TDataMod::*tabla;
    const char *nombre;
};

// Order matters: the first NumInformesSesiones entries are the session reports, and the last two
// are the teacher reports.
constexpr TInformeModulo Informes[] = {
    {claveinforme::SinColocar, &TDataMod::TablaSinColocar, "TablaSinColocar"},
    {claveinforme::Colocadas, &TDataMod::TablaColocadas, "TablaColocadas"},
    {claveinforme::Fijas, &TDataMod::TablaFijas, "TablaFijas"},
    {claveinforme::Libres, &TDataMod::TablaReasig, "TablaReasig"},
    {claveinforme::Marcadas, &TDataMod::TablaMarcadas, "TablaMarcadas"},
    {claveinforme::NoPref, &TDataMod::TablaNoPref, "TablaNoPref"},
    {claveinforme::NoProhib, &TDataMod::TablaNoProhib, "TablaNoProhib"},
    {claveinforme::NoAlter, &TDataMod::TablaNoAlter, "TablaNoAlter"},
    {claveinforme::InfoProf, &TDataMod::TablaInfoProf, "TablaInfoProf"},
    {claveinforme::ProfDisp, &TDataMod::TablaProfDisp, "TablaProfDisp"},
};
// Counts the session reports at the head of Informes, SinColocar through NoAlter.
constexpr int NumInformesSesiones = 8;

// A linear search by key; null for an unknown key.
const TInformeModulo *Buscar(std::string_view clave)
{
    for (const TInformeModulo &i : Informes)
        if (i.clave == clave) return &i;
    return nullptr;
}

bool Puesta(const TSesion &s) { return s.Inicio >= 0; }
// Any id from 0 up to, but not including, INDETERMINADO counts as reassigned.
bool Reasignada(int id) { return id >= 0 && id < INDETERMINADO; }

bool AlternanciaRota(const TSesion &s)
{
    // Without AuxLineasAsig, or on a line that is not real, alternation is never broken.
    if (!AuxLineasAsig || !LineaReal(s)) return false;
    const int n = AuxLineasAsig[s.Linea].SesionesSemana;
    // Only lines with 2 to NumDias - 2 weekly sessions are measured: with NumDias 5, lines of 2 or
    // 3.
    if (n < 2 || n > NumDias - 2) return false;
    // The requirement drops to 1 when the count is exactly NumDias - 2: with 5 days, 3 sessions
    // need 1 and 2 sessions need 2. A measure of 0 or less is broken.
    const signed char exigencia = n == NumDias - 2 ? 1 : 2;
    return MedirAlternancia(s, s.Inicio, exigencia) <= 0;
}

// NINGUNO prints as an empty text.
std::string Numero(int n) { return n == NINGUNO ? std::string() : std::to_string(n); }

// The hours of the whole session a unit belongs to ("%1.1f"); empty when not positive.
std::string HorasSesion(const TSesion &s)
{
    const int u = CeldasUnidadSesion(s);
    // When Longitud is at most one unit's cells, the cells from this unit to the block's end are
    // counted; otherwise Longitud is used. With CeldasUnidadSesion 2, Tamano 3, Posicion 1 and a
    // short Longitud, that is (3 - 1) * 2 = 4 cells, printed as 2.0.
    const int celdas = s.Longitud <= u ? (s.Tamano - s.Posicion) * u : s.Longitud;
    if (celdas <= 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%1.1f", celdas * 0.5);
    return buf;
}

std::string DiaHora(const TSesion &s)
{
    // An unplaced session shows seven dots.
    if (!Puesta(s)) return ".......";
    const int h = NumHoras * 2;
    const int dia = s.Inicio / h;
    char buf[64];
    // The day is the start divided by the cells per day, and the hour is (start within the day +
    // 2) * 0.5: with NumHoras 6, start 15 gives day 1 and 2.5. A day of 7 or more gets no name.
    std::snprintf(buf, sizeof buf, "%s (%1.1f)", dia < 7 ? NombresDias[dia] : "", (s.Inicio % h + 2) * 0.5);
    return buf;
}

// The abbreviation of an entity, or of the one the engine chose when there is none.
std::string AbrevOElegido(const TRecurso *arr, int cap, int id, int elegido)
{
    // An id of INDETERMINADO or above stands for the engine's choice.
    return Abrev(arr, cap, id < INDETERMINADO ? id : elegido);
}

} // namespace

bool EsInformeSesiones(std::string_view clave)
{
    const TInformeModulo *i = Buscar(clave);
    // True for a known key among the first NumInformesSesiones entries.
    return i && i - Informes < NumInformesSesiones;
}

TTabla *TablaDeInforme(std::string_view clave)
{
    const TInformeModulo *i = Buscar(clave);
    // Null for an unknown key or while DataMod is null.
    return i && DataMod ? &(DataMod->*(i->tabla)) : nullptr;
}

const char *NombreTablaInforme(std::string_view clave)
{
    const TInformeModulo *i = Buscar(clave);
    return i ? i->nombre : nullptr;
}

bool SesionEnInforme(std::string_view clave, int s)
{
    if (!IndiceSesion(s)) return false;
    const TSesion &m = Sesiones[s];
    using namespace claveinforme;
    if (clave == SinColocar) return !Puesta(m);
    // SinColocar and Libres are decided before the placement check; every other session report
    // needs a placed session.
    if (clave == Libres)
        return Reasignada(m.ProfeReasig) || Reasignada(m.GrupoReasig) || Reasignada(m.AulaReasig);
    if (!Puesta(m)) return false;
    if (clave == Colocadas) return true;
    // Fijas reads bit 1 of Marcas and Marcadas reads bit 2.
    if (clave == Fijas) return m.Marcas & 1;
    if (clave == Marcadas) return m.Marcas & 2;
    if (clave == NoAlter) return AlternanciaRota(m);
    // Teacher keys and unknown keys return false.
    if (clave != NoProhib && clave != NoPref) return false;
    // One code per session, a prohibition before any other fault: at most one of the two lists.
    const int codigo = ComprobarCondicionesSesion(m, m.Inicio);
    const bool prohibida = codigo == CondProhibGrupo || codigo == CondProhibProfe ||
                           codigo == CondProhibAula || codigo == CondProhibAsig;
    const bool indeseada = codigo == CondNoDeseGrupo || codigo == CondNoDeseProfe ||
                           codigo == CondNoDeseAula || codigo == CondNoDeseAsig;
    return clave == NoProhib ? prohibida : indeseada;
}

std::vector<int> SesionesDeInforme(std::string_view clave)
{
    std::vector<int> v;
    if (!EsInformeSesiones(clave)) return v;
    // Scans in ascending index, bounded by UltimaSesion and MaxSesiones. Only the first unit of a
    // block on a real line is taken, so each block gives one row; teacher keys give an empty list.
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s) {
        const TSesion &m = Sesiones[s];
        if (!LineaReal(m) || m.Posicion > 0) continue;
        if (SesionEnInforme(clave, s)) v.push_back(s);
    }
    return v;
}

TFilaInforme FilaInforme(int s)
{
    TFilaInforme f;
    // An invalid index gives a row of empty texts.
    if (!IndiceSesion(s)) return f;
    const TSesion &m = Sesiones[s];
    if (m.NomAsig >= 0 && m.NomAsig < MaxNomAsig) f.ASIG = NomAsigs[m.NomAsig].ABREV;
    // Teacher and room fall back to the engine's choice when the id is INDETERMINADO or above; the
    // group has no fallback.
    f.PROF = AbrevOElegido(Profes, MaxProfes, m.Profe, m.ProfeElegido);
    f.PROFR = AbrevProfe(m.ProfeReasig);
    f.GRUP = AbrevGrupo(m.Grupo);
    f.GRUPR = AbrevGrupo(m.GrupoReasig);
    f.AULA = AbrevOElegido(Aulas, MaxAulas, m.Aula, m.AulaElegida);
    f.AULAR = AbrevAula(m.AulaReasig);
    f.SESION = HorasSesion(m);
    // TIPO becomes a one-character text, and stays empty when it is 0.
    if (m.TIPO) f.TIPO = std::string(1, m.TIPO);
    // The connection numbers are filled only for a real line that LineaAsig finds.
    if (const TLineaAsig *l = LineaReal(m) ? LineaAsig(m.Linea) : nullptr) {
        f.CON = Numero(l->NCON);
        f.CONFLEX = Numero(l->NCONFLEX);
        f.NIVELCON = Numero(l->NIVELCON);
    }
    f.DIAHORA = DiaHora(m);
    return f;
}

void AnadirFilaInforme(std::string_view clave, int s, int c)
{
    if (!EsInformeSesiones(clave)) return;
    TTabla *t = TablaDeInforme(clave);
    // Nothing is written for teacher keys, for a missing table or for one that is not open.
    if (!t || !t->Active()) return;
    const TFilaInforme f = FilaInforme(s);
    t->Append();
    // NUM is 1-based (c 0 gives 1) and is the index the table is refilled in; POSICION keeps the
    // session index.
    t->FieldByName(campo::NUM)->SetAsInteger(c + 1);
    t->FieldByName(campo::POSICION)->SetAsInteger(s);
    const std::pair<const char *, const std::string *> textos[] = {
        {campo::ASIG, &f.ASIG},      {campo::PROF, &f.PROF},       {campo::PROFR, &f.PROFR},
        {campo::GRUP, &f.GRUP},      {campo::GRUPR, &f.GRUPR},     {campo::AULA, &f.AULA},
        {campo::AULAR, &f.AULAR},    {campo::SESION, &f.SESION},   {campo::TIPO, &f.TIPO},
        {campo::CON, &f.CON},        {campo::CONFLEX, &f.CONFLEX}, {campo::NIVELCON, &f.NIVELCON},
        {campo::DIAHORA, &f.DIAHORA}};
    for (const auto &[campo, valor] : textos) t->FieldByName(campo)->SetAsString(*valor);
    t->Post();
}

bool RellenarInforme(std::string_view clave)
{
    TTabla *t = TablaDeInforme(clave);
    if (!t) return false;
    // Controls stay off while the table is reopened, emptied and filled, and are turned back on
    // before the final open.
    t->DisableControls();
    if (t->Active()) t->Close();
    t->Open();
    t->EmptyTable();
    t->SetIndexName(campo::NUM);
    if (EsInformeSesiones(clave)) {
        int c = 0;
        for (int s : SesionesDeInforme(clave)) AnadirFilaInforme(clave, s, c++);
    } else {
        // Teacher reports get one row per teacher slot below NumProfes whose ID is set, built by
        // the InfoProf or the ProfDisp row builder.
        for (int i = 0; i < NumProfes; ++i) {
            if (Profes[i].ID == NINGUNO) continue;
            if (clave == claveinforme::InfoProf) AnadirFilaInfoProf(*t, i);
            else AnadirFilaProfDisp(*t, i);
        }
    }
    t->Close();
    t->EnableControls();
    t->Open();
    // The rows stand in NUM order again: a title clicked on this table is no longer their order.
    const std::string nombre = NombreTablaInforme(clave);
    // The remembered sort is dropped only when it starts with this table's name and the rest names
    // a field of this table.
    if (ClaveOrdenInforme.compare(0, nombre.size(), nombre) == 0 && t->FindField(ClaveOrdenInforme.substr(nombre.size())))
        ClaveOrdenInforme.clear();
    // Returns false only when the key has no table.
    return true;
}

std::uint64_t HuellaInformes()
{
    // FNV-1a over the values, one int at a time.
    std::uint64_t h = 1469598103934665603ull;
    // Each value is folded in whole after a cast to 64 bits, so a negative value is sign-extended.
    const auto mezclar = [&h](long long v) {
        h ^= static_cast<std::uint64_t>(v);
        h *= 1099511628211ull;
    };
    // Folds in the sizes first, then each session up to UltimaSesion, then every free text's
    // start; a change to any of them changes the hash, barring collisions.
    mezclar(UltimaSesion);
    mezclar(NumDias);
    mezclar(NumHoras);
    mezclar(UsarMediasHoras);
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion &s = Sesiones[i];
        // Marcas enters only through bits 1 and 2, the ones the Fijas and Marcadas reports read.
        for (long long v : {s.Linea, s.NomAsig, s.Grupo, s.Profe, s.ProfeElegido, s.Aula, s.AulaElegida,
                            s.GrupoReasig, s.ProfeReasig, s.AulaReasig, s.Marcas & 3, s.Inicio, s.Longitud})
            mezclar(v);
        mezclar(s.TIPO);
        mezclar(s.Posicion);
        mezclar(s.Tamano);
    }
    for (int i = 0; i < MaxTextosLibres; ++i) mezclar(TextosLibres[i].Inicio);
    return h;
}

// --- Order by a title -----------------------------------------------------------------------

namespace {

// The profdisp fields without an index: days S and D, hours from 9 on.
bool CampoSinIndiceProfDisp(const std::string &campo)
{
    // Only a day letter from campo::LetrasDias followed by digits can lack an index; any other
    // name has one.
    if (campo.size() < 2 || !std::strchr(campo::LetrasDias, campo[0])) return false;
    if (!std::all_of(campo.begin() + 1, campo.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int hora = std::atoi(campo.c_str() + 1);
    // No index for day S or D at any hour, or for any day from hour 9 on: "S3" has none, and
    // neither does a day letter with 12; another day letter with 4 has one.
    return campo[0] == 'S' || campo[0] == 'D' || hora >= 9;
}

std::string Mayusculas(std::string_view s)
{
    std::string r(s);
    // Only ASCII letters are changed.
    for (char &c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

} // namespace

bool OrdenarTablaInforme(std::string_view clave, TTabla &t, const std::string &campo)
{
    // Returns false for an unknown key, a closed table or a missing field.
    if (!NombreTablaInforme(clave) || !t.Active() || !t.FindField(campo)) return false;
    // The ProfDisp check reads the upper-cased name, so the case of campo does not matter.
    if (clave == claveinforme::ProfDisp && CampoSinIndiceProfDisp(Mayusculas(campo))) return false;
    t.SetIndexName(campo);
    return true;
}

bool OrdenarInformePorTitulo(std::string_view clave, const std::string &campo)
{
    TTabla *t = TablaDeInforme(clave);
    if (!t || !OrdenarTablaInforme(clave, *t, campo)) return false;
    // Stored with the field name as given.
    ClaveOrdenInforme = std::string(NombreTablaInforme(clave)) + campo;
    return true;
}

bool TituloOrdenado(std::string_view clave, std::string_view campo)
{
    const char *nombre = NombreTablaInforme(clave);
    // Both sides are upper-cased, so a field named in another case still matches.
    return nombre && Mayusculas(std::string(nombre) + std::string(campo)) == Mayusculas(ClaveOrdenInforme);
}

// --- Titles ---------------------------------------------------------------------------------

namespace {

enum class Alcance { Sesiones, Todas, Profesores, InfoProf };

// A field's caption: one translated part, or two parts joined by union_.
struct TTitulo {
    const char *campo;
    const char *clave1, *defecto1;
    const char *union_;   // nullptr: one part
    const char *clave2, *defecto2;
    Alcance alcance;
};

// A table gets the captions whose Alcance reaches its key, and only for the fields it has.
constexpr TTitulo Titulos[] = {
    {campo::NUM, "SNum", "N\xBA", nullptr, nullptr, nullptr, Alcance::Todas},
    {campo::ASIG, "SAsig", "Asig.", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::PROF, "SProf", "Prof.", nullptr, nullptr, nullptr, Alcance::Todas},
    {campo::NOMPROF, "SNombre", "Nombre", nullptr, nullptr, nullptr, Alcance::Profesores},
    {campo::PROFR, "SProf", "Prof.", "~", "SReasig", "Reasig", Alcance::Sesiones},
    {campo::GRUP, "SGrup", "Grup.", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::GRUPR, "SGrup", "Grup.", "~", "SReasig", "Reasig", Alcance::Sesiones},
    {campo::AULA, "SAula", "Aula", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::AULAR, "SAula", "Aula", "~", "SReasig", "Reasig", Alcance::Sesiones},
    {campo::SESION, "SSesiones", "Sesiones", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::TIPO, "STipo", "Tipo", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::CON, "SConexion", "Conexi\xF3n", nullptr, nullptr, nullptr, Alcance::Sesiones},
    {campo::CONFLEX, "SConex", "Conex", "~", "SFlexible", "Flexible", Alcance::Sesiones},
    {campo::NIVELCON, "SNivel", "Nivel", "~", "SConexion", "Conexion", Alcance::Sesiones},
    {campo::DIAHORA, "SDia", "Dia", " (", "SHora", "Hora", Alcance::Sesiones},
    {campo::PUESTAS, "SPuestas", "Puestas", nullptr, nullptr, nullptr, Alcance::InfoProf},
    {campo::SINPONER, "SSinPoner", "Sin poner", nullptr, nullptr, nullptr, Alcance::InfoProf},
    {campo::HUECOS, "SHuecos", "Huecos", nullptr, nullptr, nullptr, Alcance::InfoProf},
    {campo::PERMANEN, "SPermanencia", "Permanencia", nullptr, nullptr, nullptr, Alcance::InfoProf},
    {campo::HDISPEXT, "SHDispExt", "H.Disp.Exteriores", nullptr, nullptr, nullptr, Alcance::InfoProf},
    {campo::MAXMIN, "SMinSesProf", "Cumple Max/Min.Ses.Prof", nullptr, nullptr, nullptr, Alcance::InfoProf},
};

bool Alcanza(Alcance a, std::string_view clave)
{
    const bool sesiones = EsInformeSesiones(clave);
    // Sesiones means the eight session tables, Todas every table, Profesores the two teacher
    // tables, and InfoProf only that one table.
    switch (a) {
    case Alcance::Sesiones: return sesiones;
    case Alcance::Todas: return true;
    case Alcance::Profesores: return !sesiones;
    case Alcance::InfoProf: return clave == claveinforme::InfoProf;
    }
    return false;
}

std::string Titulo(const TTitulo &t)
{
    std::string s = Traducir(t.clave1, t.defecto1, BufferMensaje);
    if (t.union_) {
        s += t.union_;
        s += Traducir(t.clave2, t.defecto2, BufferMensaje);
        // " (" also closes the bracket: "Dia", " (" and "Hora" give "Dia (Hora)".
        if (std::string_view(t.union_) == " (") s += ")";
    }
    return s;
}

} // namespace

void TitulosTablaInforme(std::string_view clave, TTabla &t)
{
    // Does nothing for an unknown key or a closed table.
    if (!NombreTablaInforme(clave) || !t.Active()) return;
    for (const TTitulo &titulo : Titulos)
        if (Alcanza(titulo.alcance, clave))
            if (TCampo *c = t.FindField(titulo.campo)) c->DisplayLabel = Titulo(titulo);
    // In session tables, CONFLEX and NIVELCON show only while UsarConexFlexibles is set.
    if (EsInformeSesiones(clave))
        for (const char *nombre : {campo::CONFLEX, campo::NIVELCON})
            if (TCampo *c = t.FindField(nombre)) c->Visible = UsarConexFlexibles != 0;
    // ProfDisp has a 7 by 20 grid of day and hour fields; only the fields within NumDias and
    // NumHoras show.
    if (clave == claveinforme::ProfDisp)
        for (int d = 0; d < 7; ++d)
            for (int k = 0; k < 20; ++k)
                if (TCampo *c = t.FindField(CampoProfDisp(d, k))) c->Visible = d < NumDias && k < NumHoras;
}

void TitulosInformesTablas()
{
    // Works in three passes: controls of every open table off, every table labelled, then controls
    // back on, so no table's controls return before all tables are labelled.
    for (const TInformeModulo &i : Informes) {
        TTabla *t = TablaDeInforme(i.clave);
        if (t && t->Active()) t->DisableControls();
    }
    for (const TInformeModulo &i : Informes)
        if (TTabla *t = TablaDeInforme(i.clave)) TitulosTablaInforme(i.clave, *t);
    for (const TInformeModulo &i : Informes) {
        TTabla *t = TablaDeInforme(i.clave);
        if (t && t->Active()) t->EnableControls();
    }
}

TTitulosBusqueda TitulosBusqueda()
{
    // The captions of the group, teacher and room lists, in the current language.
    return {Traducir("SListaGrup", "Lista de grupos", BufferMensaje),
            Traducir("SListaProf", "Lista de profesores", BufferMensaje),
            Traducir("SListaAulas", "Lista de aulas", BufferMensaje)};
}
