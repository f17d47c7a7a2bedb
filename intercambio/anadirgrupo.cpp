/*
 * Builds or rebuilds a group's subject lines from a template and writes the group, its lines and
 * any new subject names into the working tables. MostrarAsignaturas loads the list (TablaAsigTemp)
 * and the offered subjects (Optativas): for a new group they come from the template's lines of a
 * level and course, and for an existing group from its lines in asig.dbf. The Mover methods shift
 * entries between the two. CrearGrupo then checks the template, asks before losses, counts the
 * engine slots and writes. The three reservations taken at construction are shared by every call:
 * Tomar takes slots, and BorrarLineasDe and AntesDeBorrarGrupo give them back.
 */
#include "intercambio/anadirgrupo.h"

#include "intercambio/plantillas.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A cursor of our own over a table of the working folder or the template folder.
void Abrir(TTabla &t, const std::string &carpeta, const char *archivo, const char *indice)
{
    t.SetDatabaseName(carpeta);
    t.SetTableName(archivo);
    t.SetIndexName(indice);
    t.Open();
}

std::string Texto(TTabla &t, const char *campo) { return t.FieldByName(campo)->AsString(); }
void Poner(TTabla &t, const char *campo, const std::string &v) { t.FieldByName(campo)->SetAsString(v); }

// The fields a subject line carries from the group's list into asig.dbf and back: all it holds
// but its number, slot, subject and group, so that a group's lines written again lose nothing;
// each with the word that names it when a replacement would lose it.
struct CampoLinea {
    // campo is the field name, clave the message key of the word that names it, defecto that word
    // when the key is not translated.
    const char *campo, *clave, *defecto;
};
// LoQuePierde names the lost fields in the order of this table.
const CampoLinea CamposLinea[] = {
    {campo::PROF, "SPierdeProfesor", "profesor"},
    {campo::AULA, "SPierdeAula", "aula"},
    {campo::ACTIV, "SPierdeActividad", "actividad"},
    {campo::NALUM, "SPierdeAlumnos", "alumnos"},
    {campo::NHORAS, "SPierdeHoras", "horas"},
    {campo::SESI, "SPierdeSesiones", "sesiones"},
    {campo::TIPO, "SPierdeTipo", "tipo de hora"},
    {campo::NCON, "SPierdeConexion", "conexi\xF3n"},
    {campo::SESICON, "SPierdeSesiCon", "sesiones conectadas"},
    {campo::NCONFLEX, "SPierdeConexFlex", "conexi\xF3n flexible"},
    {campo::NIVELCON, "SPierdeNivelCon", "nivel de conexi\xF3n"},
    {campo::EDIFICIO, "SPierdeEdificio", "edificio"},
    {campo::PREF, "SPierdeCondiciones", "condiciones"},
};

void CopiarLinea(TTabla &de, TTabla &a)
{
    // Copies every field as text; N, ASIG, GRUP and ID are not among them.
    for (const CampoLinea &c : CamposLinea) Poner(a, c.campo, Texto(de, c.campo));
}

// A line as read: its number, subject and every field it carries.
using Linea = std::map<std::string, std::string>;

Linea LeerLinea(TTabla &t)
{
    // Every key read later through at() is set here, so those lookups always find their key.
    Linea l{{campo::N, Texto(t, campo::N)}, {campo::ASIG, Texto(t, campo::ASIG)}};
    for (const CampoLinea &c : CamposLinea) l[c.campo] = Texto(t, c.campo);
    return l;
}

// What line `antes` holds that `despues` (none: the line goes) would not: "aula AU1, horas 4".
std::string LoQuePierde(const Linea &antes, const Linea *despues)
{
    std::string r;
    for (const CampoLinea &c : CamposLinea) {
        const std::string &v = antes.at(c.campo);
        // An empty field loses nothing. With a successor, only a field whose value differs is
        // lost. Example: old aula AU1, horas 4 against new aula AU1, horas 3 gives "horas 4".
        if (v.empty() || (despues && despues->at(c.campo) == v)) continue;
        if (!r.empty()) r += ", ";
        r += TextoMensaje(c.clave, c.defecto) + " " + v;
    }
    // A removed line that held nothing is not reported; one that held something reads "se quita
    // (aula AU1, horas 4)".
    if (despues || r.empty()) return r;
    return TextoMensaje("SLineaQuitada", "se quita") + " (" + r + ")";
}

// Each line of group `abrev` that the lines of `lista` would replace with less, named with what
// it loses ("MAT 1A: aula AU1"). A line is replaced by the list's copy of it (same number), else
// by a list line of its subject added since.
std::vector<std::string> LineasQuePierden(const std::string &carpeta, const std::string &abrev, TTabla &lista)
{
    std::vector<Linea> nuevas;
    for (lista.First(); !lista.Eof(); lista.Next()) nuevas.push_back(LeerLinea(lista));
    std::vector<bool> tomada(nuevas.size());
    const auto sucesora = [&](const Linea &v) -> const Linea * {
        // Each old line first looks for a list line with its number, then for one with its
        // subject. A list line serves at most one old line, and an empty key matches nothing. So
        // with two old MAT lines and one list MAT line, the second old line counts as removed.
        for (const bool porNumero : {true, false})
            for (std::size_t i = 0; i < nuevas.size(); ++i) {
                const char *clave = porNumero ? campo::N : campo::ASIG;
                if (tomada[i] || v.at(clave).empty() || nuevas[i].at(clave) != v.at(clave)) continue;
                tomada[i] = true;
                return &nuevas[i];
            }
        return nullptr;
    };
    TTabla asig;
    Abrir(asig, carpeta, "asig.dbf", campo::GRUP);
    // On the GRUP index the range keeps only the lines of this group.
    asig.SetRange({abrev}, {abrev});
    std::vector<std::string> r;
    for (asig.First(); !asig.Eof(); asig.Next()) {
        const Linea v = LeerLinea(asig);
        const std::string perdido = LoQuePierde(v, sucesora(v));
        if (!perdido.empty()) r.push_back(v.at(campo::ASIG) + " " + abrev + ": " + perdido);
    }
    return r;
}

// Asks before the group's lines are replaced by lines that hold less, naming each such line and
// what it loses; No (the default) keeps them. True when nothing is lost or the user said Yes.
bool ConfirmarReemplazo(const std::string &carpeta, const std::string &abrev, TTabla &lista)
{
    constexpr std::size_t MaxNombradas = 15;
    const std::vector<std::string> pierden = LineasQuePierden(carpeta, abrev, lista);
    if (pierden.empty()) return true;
    std::string texto = TextoMensaje("SReemplazarLineasGrupo",
                                     "Estas l\xEDneas del grupo se reemplazan y pierden lo que tienen:") +
                        "\n";
    // At most 15 lines are named. For 20 lines, the box shows 15 and then "y 5 líneas más".
    for (std::size_t i = 0; i < pierden.size() && i < MaxNombradas; ++i) texto += pierden[i] + "\n";
    if (pierden.size() > MaxNombradas)
        texto += FormatearMensaje("SYOtrasLineas", "y %d l\xEDneas m\xE1s", static_cast<int>(pierden.size() - MaxNombradas)) +
                 "\n";
    texto += TextoMensaje("SReemplazarlas", "\xBFReemplazarlas?");
    return CajaMensaje(texto, TituloAtencion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// CargaMasiva for the length of one creation, cleared however it ends.
class GuardaCargaMasiva {
public:
    // The destructor sets 0 on every way out, including Abortar and errors of the table layer.
    explicit GuardaCargaMasiva(TDataMod &dm) : dm_(dm) { dm_.CargaMasiva = 1; }
    ~GuardaCargaMasiva() { dm_.CargaMasiva = 0; }

private:
    TDataMod &dm_;
};

} // namespace

// The reservations are built once here, and each later Tomar or Soltar on this object counts
// against them.
GrupoDesdePlantilla::GrupoDesdePlantilla(TDataMod &dm)
    : GruposReservados(ReservaDe(Grupos, MaxGrupos)), LineasReservadas(ReservaLineasAsig()),
      NomAsigsReservados(ReservaDe(NomAsigs, MaxNomAsig)), dm_(dm)
{
}

TTabla &GrupoDesdePlantilla::ListaGrupo() const
{
    // The scratch table holds the group's list and is opened on first use.
    TTabla &t = dm_.TablaAsigTemp;
    if (!t.Active()) t.Open();
    return t;
}

std::string GrupoDesdePlantilla::ProponerAbrev(const std::string &turno, const std::string &nivel,
                                               const std::string &curso, const std::string &grupo)
{
    // One first character from each non-empty part: turno "M", nivel "E", curso "2", grupo "A"
    // give "ME2A"; CrearGrupo keeps at most 4 characters.
    std::string a;
    for (const std::string *s : {&turno, &nivel, &curso, &grupo})
        if (!s->empty()) a += s->front();
    return a;
}

bool GrupoDesdePlantilla::BorrarGrupoEnBlanco()
{
    TTabla &grup = dm_.TablaGrup;
    if (!grup.Active()) grup.Open();
    if (grup.RecordCount() != 1) return false;
    grup.First();
    // Only a lone group with abbreviation "10" and empty turno, nivel, curso and grupo is a
    // candidate; it goes only when asig.dbf has no line naming it.
    if (Texto(grup, campo::ABREV) != "10") return false;
    for (const char *c : {campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO})
        if (!Texto(grup, c).empty()) return false;
    TTabla asig;
    Abrir(asig, dm_.Database.Carpeta, "asig.dbf", campo::GRUP);
    const bool conLineas = asig.FindKey({"10"});
    asig.Close();
    return !conLineas && grup.Delete();
}

void GrupoDesdePlantilla::VaciarListas()
{
    TTabla &t = ListaGrupo();
    // Controls are detached while the table is emptied and re-indexed on N, so a bound grid is not
    // refreshed row by row.
    t.DisableControls();
    t.EmptyTable();
    if (!t.Active()) t.Open();
    t.SetIndexName(campo::N);
    t.EnableControls();
    Optativas.clear();
}

std::string GrupoDesdePlantilla::NombrePlantilla(const std::string &abrev) const
{
    // A template that lacks the table or the field names nothing.
    try {
        TTabla nombres;
        Abrir(nombres, dm_.DatabasePlanti.Carpeta, "NomAsgpl.dbf", campo::ABREV);
        const TCampo *nombre = nombres.FindField(campo::NOMBRE);
        // An abbreviation missing from the template also names nothing.
        return nombre && nombres.FindKey({abrev}) ? nombre->AsString() : std::string();
    } catch (const ErrorBaseDatos &) {
        return {};
    }
}

void GrupoDesdePlantilla::MostrarAsignaturas(const std::string &abrev, const std::string &nivCur,
                                             const std::string &nivCurCombo)
{
    VaciarListas();
    // Truncated to 4 characters as CrearGrupo does, so the group shown is the one that will be
    // written.
    AbrevGrupo = abrev.substr(0, 4);
    NivCurGrupo = nivCur;
    // A damaged template offers nothing; the creation says why.
    if (AbrevGrupo.empty() || ComprobarPlantilla(dm_.DatabasePlanti.Carpeta).Hay()) return;
    TTabla grup;
    Abrir(grup, dm_.Database.Carpeta, "grup.DBF", campo::ABREV);
    const bool existe = grup.FindKey({AbrevGrupo});
    grup.Close();
    // An existing group keeps its own level and course (nivCur). The combo's value is used only
    // for a new group.
    if (existe) CargarGrupoExistente();
    else CargarPlantillaGrupo(nivCurCombo);
    ListaGrupo().First();
}

void GrupoDesdePlantilla::CargarPlantillaGrupo(const std::string &nivCurCombo)
{
    TTabla lineas;
    Abrir(lineas, dm_.DatabasePlanti.Carpeta, "AsigCurPl.DBF", "");
    lineas.SetFilter({{campo::NIVCUR, nivCurCombo}});
    lineas.SetFiltered(true);
    TTabla &lista = ListaGrupo();
    for (lineas.First(); !lineas.Eof(); lineas.Next()) {
        const std::string abrev = Texto(lineas, campo::ABREV);
        // Template lines of block "C" go straight to the list with their hours and sessions; every
        // other line is only offered.
        if (Texto(lineas, campo::BLOQUE) == "C") {
            lista.Append();
            Poner(lista, campo::ASIG, abrev);
            Poner(lista, campo::GRUP, AbrevGrupo);
            Poner(lista, campo::NHORAS, Texto(lineas, campo::NHORAS));
            Poner(lista, campo::SESI, Texto(lineas, campo::SESIONES));
            lista.Post();
        } else {
            Optativas.push_back({abrev, NombrePlantilla(abrev)});
        }
    }
}

void GrupoDesdePlantilla::CargarGrupoExistente()
{
    TTabla asig;
    Abrir(asig, dm_.Database.Carpeta, "asig.dbf", campo::GRUP);
    asig.SetRange({AbrevGrupo}, {AbrevGrupo});
    TTabla &lista = ListaGrupo();
    std::set<std::string> tiene;
    for (asig.First(); !asig.Eof(); asig.Next()) {
        lista.Append();
        // The list copy keeps the line's N, so LineasQuePierden can match it to the line it
        // replaces.
        for (const char *c : {campo::N, campo::ASIG, campo::GRUP}) Poner(lista, c, Texto(asig, c));
        CopiarLinea(asig, lista);
        lista.Post();
        tiene.insert(Texto(asig, campo::ASIG));
    }
    // From here the list is ordered by subject.
    lista.SetIndexName(campo::ASIG);
    TTabla lineas;
    Abrir(lineas, dm_.DatabasePlanti.Carpeta, "AsigCurPl.DBF", "");
    lineas.SetFilter({{campo::NIVCUR, NivCurGrupo}});
    lineas.SetFiltered(true);
    for (lineas.First(); !lineas.Eof(); lineas.Next()) {
        const std::string abrev = Texto(lineas, campo::ABREV);
        // A template subject the group already has is not offered, however many template lines it
        // has.
        if (!tiene.count(abrev)) Optativas.push_back({abrev, NombrePlantilla(abrev)});
    }
}

bool GrupoDesdePlantilla::MoverADerecha(size_t fila)
{
    // Fails for a row beyond Optativas, an empty abbreviation, or a subject the template lacks for
    // NivCurGrupo.
    if (fila >= Optativas.size() || Optativas[fila].abrev.empty()) return false;
    TTabla lineas;
    Abrir(lineas, dm_.DatabasePlanti.Carpeta, "AsigCurPl.DBF", campo::ABREV);
    lineas.SetFilter({{campo::NIVCUR, NivCurGrupo}});
    lineas.SetFiltered(true);
    if (!lineas.FindKey({Optativas[fila].abrev})) return false;
    TTabla &lista = ListaGrupo();
    lista.Append();
    Poner(lista, campo::ASIG, Optativas[fila].abrev);
    Poner(lista, campo::NHORAS, Texto(lineas, campo::NHORAS));
    Poner(lista, campo::SESI, Texto(lineas, campo::SESIONES));
    lista.Post();
    // Erasing shifts the later entries down one place, which MoverTodoADerecha relies on.
    Optativas.erase(Optativas.begin() + static_cast<std::ptrdiff_t>(fila));
    return true;
}

void GrupoDesdePlantilla::MoverTodoADerecha()
{
    // The index advances only on failure. With [A,B,C] where B fails: A moves, B stays, C moves,
    // leaving [B].
    for (size_t i = 0; i < Optativas.size();)
        if (!MoverADerecha(i)) ++i;
}

bool GrupoDesdePlantilla::MoverAIzquierda()
{
    TTabla &lista = ListaGrupo();
    // The list's current row is the one moved; an empty list or one with no current row moves
    // nothing.
    if (lista.IsEmpty() || lista.Eof() && lista.Bof()) return false;
    const std::string abrev = Texto(lista, campo::ASIG);
    if (abrev.empty()) return false;
    std::string nombre = NombrePlantilla(abrev);
    // A subject unknown to the template takes its name from the working Nomasg.dbf, or stays
    // unnamed.
    if (nombre.empty()) {
        TTabla datos;
        Abrir(datos, dm_.Database.Carpeta, "Nomasg.dbf", campo::ABREV);
        if (datos.FindKey({abrev})) nombre = Texto(datos, campo::NOMBRE);
    }
    Optativas.push_back({abrev, nombre});
    // Delete leaves the cursor on a following row, which MoverTodoAIzquierda moves next without
    // stepping.
    lista.Delete();
    return true;
}

void GrupoDesdePlantilla::MoverTodoAIzquierda()
{
    TTabla &lista = ListaGrupo();
    lista.First();
    while (!lista.Eof())
        if (!MoverAIzquierda()) lista.Next();
}

int GrupoDesdePlantilla::LineasConHueco(const std::string &abrev) const
{
    TTabla asig;
    Abrir(asig, dm_.Database.Carpeta, "asig.dbf", campo::GRUP);
    asig.SetRange({abrev}, {abrev});
    int n = 0;
    for (asig.First(); !asig.Eof(); asig.Next()) {
        TCampo *id = asig.FieldByName(campo::ID);
        const TLineaAsig *l = id->IsNull() ? nullptr : LineaAsig(id->AsInteger());
        // Counts the group's lines whose ID gives an engine line that is in use or reserved: the
        // slots the group's deletion would hand back.
        if (l && (l->ID != NINGUNO || LineasReservadas.Reservado(id->AsInteger()))) ++n;
    }
    return n;
}

void GrupoDesdePlantilla::BorrarLineasDe(const std::string &abrev)
{
    TTabla &asig = dm_.TablaAsig;
    if (!asig.Active()) asig.Open();
    const std::string indice = asig.IndexName();
    asig.SetIndexName(campo::GRUP);
    // Each pass searches again from the index, because Delete moves the cursor. A failed Delete
    // ends the loop rather than finding the same row forever.
    while (asig.FindKey({abrev})) {
        TCampo *id = asig.FieldByName(campo::ID);
        const int hueco = id->IsNull() ? -1 : id->AsInteger();
        if (!asig.Delete()) break;
        LineasReservadas.Soltar(hueco);
    }
    // The data module's table gets back the index it had.
    asig.SetIndexName(indice);
}

int GrupoDesdePlantilla::CrearGrupo(const DatosGrupo &g)
{
    // The abbreviation is truncated to 4 characters, as in MostrarAsignaturas.
    const std::string abrev = g.abrev.substr(0, 4);
    if (abrev.empty()) return 0;
    // Without any template there is nothing to make the group from: said as the user knows it,
    // with where a template is made, and no table named.
    if (ListarPlantillas().empty()) {
        CajaMensaje(TextoMensaje("SNoHayPlantillas",
                                 "No hay ninguna plantilla. Cree una en Utilidades, Configurar plantillas, "
                                 "para crear grupos desde ella."),
                    TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The template is checked whole before anything is asked or written.
    const FalloImportacion fallo = ComprobarPlantilla(dm_.DatabasePlanti.Carpeta);
    if (fallo.Hay()) {
        CajaMensaje(FormatearMensaje("SPlantillaMal", "La plantilla no se puede usar. %s", TextoFallo(fallo)),
                    TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    TTabla grup, nombres, plantilla;
    Abrir(grup, dm_.Database.Carpeta, "grup.DBF", campo::ABREV);
    Abrir(nombres, dm_.Database.Carpeta, "Nomasg.dbf", campo::ABREV);
    Abrir(plantilla, dm_.DatabasePlanti.Carpeta, "NomAsgpl.dbf", campo::ABREV);
    const bool existe = grup.FindKey({abrev});
    // The level and course are compared joined: "ESO"+"2" against the form's values.
    if (existe && Texto(grup, campo::NIVEL) + Texto(grup, campo::CURSO) != g.nivel + g.curso) {
        Traducir("SGrupoOtroCurso", "El grupo existe con otro nivel y curso. \xBFSustituir sus asignaturas?",
                 BufferMensaje);
        // No is the default: a key typed on without reading keeps the group's lines.
        if (CajaMensaje(BufferMensaje, TituloAdvertencia, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return 0;
    }
    // Reached only when the level and course match or the user said Yes; losses are asked about
    // separately.
    if (existe && !ConfirmarReemplazo(dm_.Database.Carpeta, abrev, ListaGrupo())) return 0;

    // Everything is counted before anything is written.
    TTabla &lista = ListaGrupo();
    std::set<std::string> nombresNuevos;
    int lineas = 0;
    // lineas counts every list row; a subject is counted as a new name only when Nomasg.dbf lacks
    // it and the template has it, and the set counts a repeated subject once.
    for (lista.First(); !lista.Eof(); lista.Next(), ++lineas) {
        const std::string a = Texto(lista, campo::ASIG);
        if (!nombres.FindKey({a}) && plantilla.FindKey({a})) nombresNuevos.insert(a);
    }
    // A new group needs one group slot. Lines may also use the slots the existing group's lines
    // free. Example: 3 free slots and 5 old lines with slots allow 8 lines.
    const bool caben = (existe || GruposReservados.Caben(1)) &&
                       lineas <= LineasReservadas.Libres() + (existe ? LineasConHueco(abrev) : 0) &&
                       NomAsigsReservados.Caben(static_cast<int>(nombresNuevos.size()));
    if (!caben) {
        Traducir("SNoCabeGrupo", "No caben el grupo, sus l\xEDneas o sus asignaturas. No se ha creado.",
                 BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    GuardaCargaMasiva carga(dm_);
    if (existe) {
        BorrarLineasDe(abrev);
    } else {
        const int filas = grup.RecordCount();
        grup.Append();
        // The new group goes after the others, N = 10 × (rows + 1): 7 groups give 80.
        grup.FieldByName(campo::N)->SetAsInteger(10 * (filas + 1));
        grup.FieldByName(campo::ID)->SetAsInteger(GruposReservados.Tomar());
        Poner(grup, campo::ABREV, abrev);
        Poner(grup, campo::TURNO, g.turno);
        Poner(grup, campo::NIVEL, g.nivel);
        Poner(grup, campo::CURSO, g.curso);
        Poner(grup, campo::GRUPO, g.grupo);
        Poner(grup, campo::CUAD1, std::string(200, '.'));
        Poner(grup, campo::CUAD2, std::string(200, '.'));
        grup.Post();
    }
    TTabla asig;
    // No index, so RecordCount + 1 numbers each new line after every existing one.
    Abrir(asig, dm_.Database.Carpeta, "asig.dbf", "");
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const std::string a = Texto(lista, campo::ASIG);
        const int filas = asig.RecordCount();
        asig.Append();
        asig.FieldByName(campo::N)->SetAsInteger(filas + 1);
        asig.FieldByName(campo::ID)->SetAsInteger(LineasReservadas.Tomar());
        Poner(asig, campo::ASIG, a);
        Poner(asig, campo::GRUP, abrev);
        CopiarLinea(lista, asig);
        asig.Post();
        // FindKey on the template also positions it on the row whose ABREV8, NOMBRE and POND are
        // copied below.
        if (nombres.FindKey({a}) || !plantilla.FindKey({a})) continue;
        const int n = NomAsigsReservados.Tomar();
        const int filasNombres = nombres.RecordCount();
        nombres.Append();
        nombres.FieldByName(campo::N)->SetAsInteger(filasNombres + 1);
        nombres.FieldByName(campo::ID)->SetAsInteger(n);
        Poner(nombres, campo::ABREV, a);
        for (const char *c : {campo::ABREV8, campo::NOMBRE, campo::POND})
            Poner(nombres, c, Texto(plantilla, c));
        nombres.FieldByName(campo::COLORFONDO)
            ->SetAsString(std::to_string(ColoresConex[n % NumColoresConex]));
        nombres.FieldByName(campo::ESTILOFOND)->SetAsInteger(4);
        nombres.FieldByName(campo::COLORFUENT)->SetAsString("0");
        nombres.Post();
    }
    // The names page then lists the subject names in the order of their abbreviations.
    int n = 0;
    // nombres is on the ABREV index, so N is renumbered 1, 2, … in abbreviation order.
    for (nombres.First(); !nombres.Eof(); nombres.Next()) {
        nombres.Edit();
        nombres.FieldByName(campo::N)->SetAsInteger(++n);
        nombres.Post();
    }
    return 1;
}

int GrupoDesdePlantilla::LineasAlBorrar(TTabla &grup) const
{
    const std::string abrev = Texto(grup, campo::ABREV);
    if (abrev.empty()) return 0;
    TTabla asig;
    Abrir(asig, dm_.Database.Carpeta, "asig.dbf", campo::GRUP);
    asig.SetRange({abrev}, {abrev});
    // The count is that of the range, i.e. the group's lines in asig.dbf.
    return asig.RecordCount();
}

void GrupoDesdePlantilla::AntesDeBorrarGrupo(TTabla &grup)
{
    const std::string abrev = Texto(grup, campo::ABREV);
    if (abrev.empty()) return;
    // With lines to delete, No (the default) throws Abortar, so neither the group's slot nor its
    // lines are touched.
    if (const int n = LineasAlBorrar(grup);
        n > 0 && CajaMensaje(FormatearMensaje("SBorrarGrupoLineas",
                                              "%s: se borrar\xE1n con el grupo sus %d l\xEDnea(s) de asignaturas. "
                                              "\xBF" "Borrar?",
                                              abrev, n),
                             TituloAtencion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        throw Abortar{};
    TCampo *id = grup.FieldByName(campo::ID);
    // The group's engine slot is handed back to the reservation before its lines are deleted.
    if (!id->IsNull()) GruposReservados.Soltar(id->AsInteger());
    GuardaCargaMasiva carga(dm_);
    BorrarLineasDe(abrev);
}
