/*
 * Writes a department's data into four dBASE tables in the working departments folder, copies such
 * folders, and merges the tool's tables back into the data set. The export reads the marked lines
 * once, then recreates each table and fills it: one row per marked line, one per teacher of the
 * department, and one per teacher and line. The import first requires AsigDeProf.dbf and Profe.dbf
 * to exist and pass their field requirements, and only then merges group counts into the lines and
 * week marks into the teachers table. The walks over live tables turn their controls off and go
 * back to the row they were on.
 */
#include "datos/intercambiodepart.h"

#include "datos/campos.h"
#include "datos/departamentos.h"
#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transfercomun.h"
#include "datos/transferencias.h"
#include "motor/anillos.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/dbf.h"
#include "plataforma/esquema.h"
#include "principal/config.h"
#include "principal/serviciosmarco.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace transfer;

// Depart.dbf holds HORA1 to HORA20, which EscribirDepart fills from the even entries of
// FilasHoras.
constexpr int NumHorasIntercambio = 20;
// The width of CUAD1 and CUAD2, and also the cell where CUAD2's marks start: CUAD1 covers cells 0
// to 199, CUAD2 cells 200 onward.
constexpr int AnchoCuadro = 200;
constexpr int AnchoProfesor = 4;   // a teacher's abbreviation, as PR1..PR10 hold it

// Field makers for the schemas: a 'C' field carries its width, 'S' and 'F' fields carry none.
CampoTrabajo C(const char *nombre, int n) { return {nombre, 'C', n}; }
CampoTrabajo S(const char *nombre) { return {nombre, 'S', 0}; }
CampoTrabajo F(const char *nombre) { return {nombre, 'F', 0}; }
// An index named after the one field it keys on.
IndiceTrabajo Indice(const char *campo) { return {campo, campo, false, false}; }

EsquemaTabla EsquemaDepart()
{
    // The department row's own fields come first, then HORA1..HORA20 of 20 characters each.
    EsquemaTabla e{"Depart.dbf", {C(campo::DEPART, 40), S(campo::NDIAS), S(campo::NHORAS), S(campo::USARMH)}, {}};
    for (int n = 1; n <= NumHorasIntercambio; ++n) e.campos.push_back(C(campo::HORAn(n).c_str(), 20));
    return e;
}

EsquemaTabla EsquemaProfe()
{
    return {"Profe.dbf",
            {C(campo::NOMBRE, 40), C(campo::ABREV, 4), F(campo::THORAS), C(campo::DEPART, 40),
             C(campo::CUAD1, AnchoCuadro), C(campo::CUAD2, AnchoCuadro)},
            {Indice(campo::NOMBRE), Indice(campo::ABREV)}};
}

EsquemaTabla EsquemaAsigDepart()
{
    return {"asigdepart.dbf",
            {C(campo::ASIG, 4), C(campo::ASIGTEXT, 100), C(campo::NIVEL, 5), C(campo::CURSO, 3), S(campo::NGRUPOS),
             F(campo::NHORAS), S(campo::NGRUPOSUSADOS), F(campo::THORAS)},
            {Indice(campo::ASIGTEXT)}};
}

EsquemaTabla EsquemaAsigDeProf()
{
    return {"AsigDeProf.dbf",
            {C(campo::PROF, 4), C(campo::ASIG, 4), C(campo::ASIGTEXT, 100), C(campo::NIVEL, 5), C(campo::CURSO, 3),
             S(campo::NGRUPOSPROF), F(campo::THORASPROF)},
            {Indice(campo::PROF), Indice(campo::ASIGTEXT)}};
}

// Deletes the table's files (data and index) and creates it empty, open.
void Recrear(TTabla &t, const EsquemaTabla &e)
{
    const std::string carpeta = CarpetaDepartamentos();
    const std::string ruta = archivos::Unir(carpeta, e.archivo);
    // Both files are removed before creation, so CreateTable starts without the old table or its
    // index.
    archivos::Borrar(ruta);
    archivos::Borrar(archivos::CambiarExtension(ruta, ".mdx"));
    PrepararTabla(t, carpeta, e);
    t.CreateTable();
    t.Open();
}

// Opens a table the tool left in the working departments folder as it is, without recreating it.
void AbrirIntercambio(TTabla &t, const EsquemaTabla &e)
{
    t.SetDatabaseName(CarpetaDepartamentos());
    t.SetTableName(e.archivo);
    t.Open();
}

// The subject's name followed by its level and course; the abbreviation when it names no subject.
std::string TextoAsignatura(TTabla &nombres, const std::string &asig, const std::string &nivel,
                            const std::string &curso)
{
    std::string nombre = asig;
    if (nombres.Active()) {
        // The caller's index is put back after the lookup, so its order and its later FindKey
        // calls are unchanged.
        const std::string indice = nombres.IndexName();
        nombres.SetIndexName(campo::ABREV);
        if (nombres.FindKey({asig})) nombre = Leer(nombres, campo::NOMBRE);
        nombres.SetIndexName(indice);
    }
    // A subject named "Lengua" with level "ESO" and course "1" gives "Lengua (ESO - 1 )"; with the
    // table closed or no row of that ABREV, the abbreviation takes the name's place.
    return nombre + " (" + nivel + " - " + curso + " )";
}

// Walks a table from its first row with its controls off and comes back to the row it was on.
template <typename F> void Recorrer(TTabla &t, F fila)
{
    // The bookmark is taken before the walk moves the cursor; the callback returns false to stop
    // early.
    TBookmark marca = t.GetBookmark();
    {
        GuardaControles controles(&t);
        for (t.First(); !t.Eof(); t.Next())
            if (!fila()) break;
        // The row is restored while the controls are still off; the bookmark is freed only after
        // the guard's scope ends.
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
}

struct LineaMarcada {
    std::string asig, texto, nivel, curso;
    int grupos;
    double horas;
};

// Read once before any table is written, and reused both for asigdepart.dbf and for every
// teacher's AsigDeProf rows.
std::vector<LineaMarcada> LineasMarcadas(TTabla &asigDepart, TTabla &nombres)
{
    std::vector<LineaMarcada> v;
    Recorrer(asigDepart, [&] {
        // A row without a subject (a new line left as "-") is no line of the department.
        if (!asigDepart.FieldByName(campo::MARCA)->AsBoolean() || !EsAsigDeLinea(Leer(asigDepart, campo::ASIG)))
            return true;
        // NHORAS passes through HorasAMedias and is halved; THORAS is later the groups times these
        // hours, so 3 groups of 2.5 hours give 7.5.
        LineaMarcada l{
            Leer(asigDepart, campo::ASIG),          {},
            Leer(asigDepart, campo::NIVEL),         Leer(asigDepart, campo::CURSO),
            LeerEntero(asigDepart, campo::NGRUPOS), HorasAMedias(Leer(asigDepart, campo::NHORAS).c_str()) * 0.5};
        // Looked up per line through TextoAsignatura, which moves nomAsgList's index and puts it
        // back.
        l.texto = TextoAsignatura(nombres, l.asig, l.nivel, l.curso);
        v.push_back(std::move(l));
        return true;
    });
    return v;
}

void EscribirDepart(const std::string &dep)
{
    TTabla t;
    Recrear(t, EsquemaDepart());
    t.Append();
    Escribir(t, campo::DEPART, dep);
    Escribir(t, campo::NDIAS, NumDias);
    Escribir(t, campo::NHORAS, NumHoras);
    Escribir(t, campo::USARMH, UsarMediasHoras ? 1 : 0);
    // HORAn comes from FilasHoras[2 * (n - 1)]: HORA1 from entry 0, HORA2 from entry 2, up to
    // HORA20 from entry 38.
    for (int n = 0; n < NumHorasIntercambio; ++n)
        Escribir(t, campo::HORAn(n + 1).c_str(), Texto(FilasHoras[2 * n].Texto));
    t.Post();
    t.Close();
}

// The tool's marks of one text (CUAD1 from cell 0, CUAD2 from cell `desde`) as the teacher takes
// them: a mark in upper case is its lower-case mark; any other character leaves the teacher's own
// mark (`propias`, '.' past its end) and is noted, with the cell, when the cell is in use.
std::string MarcasTomadas(std::string marcas, const std::string &propias, int desde, const std::string &profe,
                          std::vector<MarcaNoTomada> *noTomadas)
{
    // Marks past 200 characters are dropped; a shorter text keeps its length, so the result can be
    // shorter than `propias`.
    marcas.resize(std::min<std::size_t>(marcas.size(), AnchoCuadro));
    for (std::size_t k = 0; k < marcas.size(); ++k) {
        const char c = marcas[k];
        // Only ASCII upper case is folded: 'P' becomes 'p', 'X' becomes 'x'.
        const char m = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        // The '\0' test is needed because strchr would otherwise match the string's terminator and
        // keep a NUL as a mark.
        if (m != '\0' && std::strchr(".pxzoad", m)) {
            marcas[k] = m;
            continue;
        }
        // With propias "..x", an unknown character at k = 2 becomes 'x' and one at k = 5 becomes
        // '.'; in CUAD2 (desde 200) the second is noted as cell 205 when the week uses that many
        // cells.
        marcas[k] = k < propias.size() ? propias[k] : '.';
        const int celda = desde + static_cast<int>(k);
        if (noTomadas && celda < CeldasEnUso()) noTomadas->push_back({profe, celda, c});
    }
    return marcas;
}

// ASCII-only lower-casing, used for the file names the copies test and write.
std::string Minusculas(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// True when `s` ends with `fin`; an empty `fin` always matches.
bool TerminaEn(const std::string &s, const char *fin)
{
    const std::string f = fin;
    return s.size() >= f.size() && s.compare(s.size() - f.size(), f.size(), f) == 0;
}

} // namespace

std::string CarpetaDepartamentos() { return archivos::Unir(CarpetaTrabajo, "Departamentos"); }

bool MismaCarpeta(const std::string &a, const std::string &b)
{
    // Two existing folders are the same when the filesystem says so (links, "..", separators and
    // a second mount of one folder included); otherwise their resolved paths are compared.
    std::error_code e1, e2;
    if (fs::equivalent(a, b, e1)) return true;
    // Reached also when a path does not exist, as equivalent then fails; weakly_canonical resolves
    // the part of each path that exists.
    const fs::path ca = fs::weakly_canonical(a, e1), cb = fs::weakly_canonical(b, e2);
    if (e1 || e2) return false;
    // Appending an empty element gives both a trailing separator, so "a/b" and "a/b/" compare
    // equal.
    return (ca / "").lexically_normal() == (cb / "").lexically_normal();
}

void EscribirTablasDepart(const std::string &dep, TTabla &asigDepart, TTabla &profList, TTabla &nomAsgList)
{
    std::error_code e;
    // The error code is not checked here; a folder that could not be made surfaces when the tables
    // are recreated.
    fs::create_directories(CarpetaDepartamentos(), e);
    const std::vector<LineaMarcada> lineas = LineasMarcadas(asigDepart, nomAsgList);

    EscribirDepart(dep);
    TTabla profe, asig, asigDeProf;
    Recrear(profe, EsquemaProfe());
    Recrear(asig, EsquemaAsigDepart());
    Recrear(asigDeProf, EsquemaAsigDeProf());
    // One asigdepart.dbf row per marked line, with no groups used yet and total hours of groups
    // times hours.
    for (const LineaMarcada &l : lineas) {
        asig.Append();
        Escribir(asig, campo::ASIG, l.asig);
        Escribir(asig, campo::ASIGTEXT, l.texto);
        Escribir(asig, campo::NIVEL, l.nivel);
        Escribir(asig, campo::CURSO, l.curso);
        Escribir(asig, campo::NGRUPOS, l.grupos);
        asig.FieldByName(campo::NHORAS)->SetAsFloat(l.horas);
        Escribir(asig, campo::NGRUPOSUSADOS, 0);
        asig.FieldByName(campo::THORAS)->SetAsFloat(l.grupos * l.horas);
        asig.Post();
    }
    asig.Close();

    // The department's teachers: the page's teachers list, filtered to the department.
    const std::vector<CondicionFiltro> filtro = profList.Filter();
    const bool filtrada = profList.Filtered();
    // The saved filter and its on/off state are put back after the walk; the filter is switched
    // off while it changes.
    profList.SetFiltered(false);
    profList.SetFilter({CondicionFiltro(campo::DEPART, dep)});
    profList.SetFiltered(true);
    Recorrer(profList, [&] {
        // The filter ignores trailing blanks; the department must be the same text.
        if (Leer(profList, campo::DEPART) != dep) return true;
        const std::string abrev = Leer(profList, campo::ABREV);
        profe.Append();
        Escribir(profe, campo::NOMBRE, Leer(profList, campo::NOMBRE));
        Escribir(profe, campo::ABREV, abrev);
        profe.FieldByName(campo::THORAS)->SetAsFloat(0);
        Escribir(profe, campo::DEPART, dep);
        // The teacher's week marks as the data set holds them: an import of the folder unchanged
        // gives them back as they were.
        const int id = LeerEntero(profList, campo::ID);
        // The array slot is used only when it exists and holds this very ID; otherwise the table's
        // own CUAD texts are written.
        const bool enArray = id >= 0 && id < NumProfes && Profes[id].ID == id;
        Escribir(profe, campo::CUAD1, enArray ? TextoCuad1(Profes[id].Cuadro) : Leer(profList, campo::CUAD1));
        Escribir(profe, campo::CUAD2, enArray ? TextoCuad2(Profes[id].Cuadro) : Leer(profList, campo::CUAD2));
        profe.Post();
        // Each teacher gets a row for every marked line, with zero groups and hours for the tool
        // to fill: 3 teachers and 4 lines give 12 rows.
        for (const LineaMarcada &l : lineas) {
            asigDeProf.Append();
            Escribir(asigDeProf, campo::PROF, abrev);
            Escribir(asigDeProf, campo::ASIG, l.asig);
            Escribir(asigDeProf, campo::ASIGTEXT, l.texto);
            Escribir(asigDeProf, campo::NIVEL, l.nivel);
            Escribir(asigDeProf, campo::CURSO, l.curso);
            Escribir(asigDeProf, campo::NGRUPOSPROF, 0);
            asigDeProf.FieldByName(campo::THORASPROF)->SetAsFloat(0);
            asigDeProf.Post();
        }
        return true;
    });
    profList.SetFiltered(false);
    profList.SetFilter(filtro);
    profList.SetFiltered(filtrada);
    profe.Close();
    asigDeProf.Close();
}

std::string CopiarArchivosDepart(const std::string &origen, const std::string &destino, bool soloTablas)
{
    std::error_code e;
    std::vector<fs::path> archivos;
    // Only regular files are copied; subfolders are not entered.
    for (const fs::directory_entry &d : fs::directory_iterator(origen, e))
        if (d.is_regular_file(e)) archivos.push_back(d.path());
    // A folder that cannot be listed is reported by returning its own path where a file name would
    // be.
    if (e) return origen;
    // Sorted so the copies run, and a failure is met, in the same order each time.
    std::sort(archivos.begin(), archivos.end());
    for (const fs::path &p : archivos) {
        // The lower-case name serves both for the extension test and as the target name, so
        // "PROFE.DBF" is written as "profe.dbf".
        const std::string nombre = Minusculas(p.filename().string());
        if (soloTablas && !TerminaEn(nombre, ".dbf") && !TerminaEn(nombre, ".mdx")) continue;
        std::string contenido, error;
        // The first file that cannot be read or written stops the copy; the files before it stay
        // copied.
        if (!dbf::LeerParaCopiar(p.string(), contenido, error) ||
            !archivos::EscribirTodo(archivos::Unir(destino, nombre), contenido))
            return nombre;
    }
    return {};
}

std::vector<std::string> ArchivosReemplazadosDepart(const std::string &origen, const std::string &destino)
{
    std::error_code e;
    std::vector<std::string> v;
    for (const fs::directory_entry &d : fs::directory_iterator(origen, e)) {
        if (!d.is_regular_file(e)) continue;
        // The copy writes the lower-case name and removes its case twins: whatever matches it.
        // A folder in the way is not replaced: the copy refuses it and says so.
        const std::string ruta =
            archivos::BuscarSinMayusculas(archivos::Unir(destino, Minusculas(d.path().filename().string())));
        std::error_code ee;
        if (fs::exists(ruta, ee) && !fs::is_directory(ruta, ee)) v.push_back(ruta);
    }
    std::sort(v.begin(), v.end());
    return v;
}

FalloImportacion ComprobarTablasDepart(const std::string &carpeta)
{
    using revision::Clase;
    using revision::Requisito;
    // AsigDeProf.dbf is checked before Profe.dbf and the first fault found is returned; PROF is
    // limited to AnchoProfesor characters because the merge writes it into a teacher slot.
    const std::pair<EsquemaTabla, std::vector<Requisito>> tablas[] = {
        {EsquemaAsigDeProf(),
         {{campo::PROF, Clase::Texto, true, AnchoProfesor},
          {campo::ASIG},
          {campo::NIVEL},
          {campo::CURSO},
          {campo::NGRUPOSPROF, Clase::Entero}}},
        {EsquemaProfe(), {{campo::ABREV}, {campo::DEPART}, {campo::CUAD1}, {campo::CUAD2}}},
    };
    for (const auto &[esquema, requisitos] : tablas) {
        // A table absent from the folder is skipped here; FundirTablasDepart requires both before
        // it calls this.
        if (!archivos::Existe(archivos::Unir(carpeta, esquema.archivo))) continue;
        FalloImportacion f = revision::ComprobarTabla(carpeta, esquema.archivo.c_str(), requisitos);
        if (f.Hay()) return f;
    }
    return {};
}

FalloImportacion FundirTablasDepart(const std::string &dep, TTabla &asigDepart, int &cuenta,
                                    std::vector<MarcaNoTomada> *noTomadas)
{
    // Set first, so a fault leaves the count at 0.
    cuenta = 0;
    const std::string carpeta = CarpetaDepartamentos();
    // Both tables must exist: the first missing one is returned as a fault on row 0 with no field
    // named.
    for (const EsquemaTabla &e : {EsquemaAsigDeProf(), EsquemaProfe()})
        if (!archivos::Existe(archivos::Unir(carpeta, e.archivo)))
            return revision::Fallo(e.archivo.c_str(), 0, "",
                                   revision::Motivo("SImportarNoExiste", "la tabla no existe"));
    FalloImportacion f = ComprobarTablasDepart(carpeta);
    if (f.Hay()) return f;
    // Group counts are merged before week marks; the result adds the lines matched to the teachers
    // matched.
    cuenta = FundirGruposDepart(dep, asigDepart);
    cuenta += FundirMarcasDepart(dep, noTomadas);
    return {};
}

bool HayTablasDepart(const std::string &carpeta, bool conProfe)
{
    return archivos::Existe(archivos::Unir(carpeta, "AsigDeProf.dbf")) &&
           (!conProfe || archivos::Existe(archivos::Unir(carpeta, "Profe.dbf")));
}

int FundirGruposDepart(const std::string &dep, TTabla &asigDepart)
{
    TTabla asigDeProf;
    AbrirIntercambio(asigDeProf, EsquemaAsigDeProf());
    // CargaMasiva is held at 1 by the guard for the whole merge.
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    int cuenta = 0;
    for (asigDeProf.First(); !asigDeProf.Eof(); asigDeProf.Next()) {
        const std::string prof = Leer(asigDeProf, campo::PROF);
        const int grupos = LeerEntero(asigDeProf, campo::NGRUPOSPROF);
        // A row with no teacher or a count outside 1..99 is skipped before any line is searched.
        if (prof.empty() || grupos <= 0 || grupos > 99) continue;
        const std::string asig = Leer(asigDeProf, campo::ASIG), nivel = Leer(asigDeProf, campo::NIVEL),
                          curso = Leer(asigDeProf, campo::CURSO);
        // Each row walks the whole of asigDepart; every marked line of the department with the
        // same subject, level and course adds to the count, even one with no free slot.
        Recorrer(asigDepart, [&] {
            TTabla &t = asigDepart;
            if (!t.FieldByName(campo::MARCA)->AsBoolean() || Leer(t, campo::DEPART) != dep ||
                Leer(t, campo::ASIG) != asig || Leer(t, campo::NIVEL) != nivel || Leer(t, campo::CURSO) != curso)
                return true;
            ++cuenta;
            // The slot already holding this teacher wins, so a repeated import replaces the count;
            // otherwise the first empty PRn is used: with PR1 "ANA" and PR2 empty, "LUIS" goes to
            // slot 2.
            int hueco = -1;
            for (int j = 1; j <= 10 && hueco < 0; ++j)
                if (Leer(t, campo::PR(j).c_str()) == prof) hueco = j;
            for (int j = 1; j <= 10 && hueco < 0; ++j)
                if (Leer(t, campo::PR(j).c_str()).empty()) hueco = j;
            if (hueco < 0) return true;   // ten other teachers: the next matching line
            // A line that cannot be edited ends the walk for this row.
            if (!t.Edit()) return false;
            Escribir(t, campo::PR(hueco).c_str(), prof);
            Escribir(t, campo::NGR(hueco).c_str(), std::to_string(grupos));
            t.Post();
            // Stored at once like the teachers' marks; both flags mark the data as changed and not
            // yet checked.
            GuardarRegistroAsigDepart(t, LeerEntero(t, campo::ID));
            DatosModificados = 1;
            DatosSinComprobar = 1;
            // Once one line takes the teacher the walk ends, so each row fills at most one line.
            return false;
        });
    }
    asigDeProf.Close();
    return cuenta;
}

int FundirMarcasDepart(const std::string &dep, std::vector<MarcaNoTomada> *noTomadas)
{
    TTabla *prof = Tablas().Prof;
    // Without an open teachers table nothing is merged and 0 is returned.
    if (!prof || !prof->Active()) return 0;
    TTabla profe;
    AbrirIntercambio(profe, EsquemaProfe());
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    int cuenta = 0;
    // The teachers table's index and row are saved here and restored after the loop, since FindKey
    // below needs the ABREV index.
    const std::string indice = prof->IndexName();
    TBookmark marca = prof->GetBookmark();
    prof->SetIndexName(campo::ABREV);
    {
        GuardaControles controles(prof);
        for (profe.First(); !profe.Eof(); profe.Next()) {
            if (Leer(profe, campo::DEPART) != dep) continue;
            const std::string abrev = Leer(profe, campo::ABREV);
            // Abbreviations missing from the teachers table are skipped; each one found counts
            // even when the edit below fails.
            if (!prof->FindKey({abrev})) continue;
            ++cuenta;
            const std::string cuad1 = MarcasTomadas(Leer(profe, campo::CUAD1), Leer(*prof, campo::CUAD1), 0, abrev, noTomadas);
            // CUAD2 is numbered from cell 200, so its noted cells follow on from CUAD1's.
            const std::string cuad2 =
                MarcasTomadas(Leer(profe, campo::CUAD2), Leer(*prof, campo::CUAD2), AnchoCuadro, abrev, noTomadas);
            // A teacher that cannot be edited keeps its marks, though the marks it could not take
            // are already noted.
            if (!prof->Edit()) continue;
            Escribir(*prof, campo::CUAD1, cuad1);
            Escribir(*prof, campo::CUAD2, cuad2);
            prof->Post();
            // Stored at once: a save right after the import keeps the marks.
            GuardarRegistroProf(LeerEntero(*prof, campo::ID));
            DatosModificados = 1;
            DatosSinComprobar = 1;
        }
        prof->SetIndexName(indice);
        if (!marca.Vacio() && prof->BookmarkValid(marca)) prof->GotoBookmark(marca);
    }
    prof->FreeBookmark(marca);
    profe.Close();
    return cuenta;
}

std::string TextoMarcasNoTomadas(const std::vector<MarcaNoTomada> &noTomadas, std::size_t maximo)
{
    std::string texto;
    // The day and hour words come from the message texts, with Spanish defaults in cp1252.
    const std::string dia = TextoMensaje("SDia", "D\xED" "a"), hora = TextoMensaje("SHora", "Hora");
    for (std::size_t i = 0; i < noTomadas.size() && i < maximo; ++i) {
        const MarcaNoTomada &m = noTomadas[i];
        char buf[96];
        // There are NumHoras × 2 cells per day: with NumHoras 6, cell 15 is day 15 / 12 + 1 = 2
        // and hour (15 % 12 + 2) × 0.5 = 2.5.
        std::snprintf(buf, sizeof buf, ": %d, %s: %1.1f): '%c'\n", m.celda / (NumHoras * 2) + 1, hora.c_str(),
                      (m.celda % (NumHoras * 2) + 2) * 0.5, m.marca);
        // The line is the teacher, " (", the day word, then the formatted rest, such as "ANA (Día:
        // 2, Hora: 2.5): 'q'".
        texto += m.profe + " (" + dia + buf;
    }
    // Beyond `maximo`, one more line counts the rest: 25 marks with maximo 20 add a line for 5.
    if (noTomadas.size() > maximo)
        texto += FormatearMensaje("SMarcasMas", "y %d m\xE1s", static_cast<int>(noTomadas.size() - maximo)) + "\n";
    return texto;
}
