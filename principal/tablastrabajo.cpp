/*
 * Describes every working dBASE table as data, built once, and uses those schemas to delete and
 * re-create the tables empty. Small field and index makers keep each schema short. Construir
 * assembles them in creation order, EsquemasTrabajo caches the list in a function-local static,
 * and BuscarEsquema searches it by file name. CrearTablasTrabajo closes the data module's tables,
 * runs CrearVacia over every schema, then PrepararImport fills the Import folder. CopiarArchivo
 * reads a table through the dbf layer and writes its bytes out whole.
 */
#include "principal/tablastrabajo.h"

#include "motor/incidencias.h"
#include "plataforma/archivos.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"

#include <filesystem>

#include <initializer_list>

// The schemas below name their fields through the campo:: constants.
using namespace campo;

namespace {

// Field makers: 'C' carries its width n, the other types carry 0.
CampoTrabajo C(const char *nombre, int n) { return {nombre, 'C', n}; }
CampoTrabajo S(const char *nombre) { return {nombre, 'S', 0}; }
CampoTrabajo I(const char *nombre) { return {nombre, 'I', 0}; }
CampoTrabajo F(const char *nombre) { return {nombre, 'F', 0}; }
CampoTrabajo L(const char *nombre) { return {nombre, 'L', 0}; }

// Plain ascending indexes, each named after its one key field.
std::vector<IndiceTrabajo> Indices(std::initializer_list<const char *> campos)
{
    std::vector<IndiceTrabajo> v;
    // Each entry uses the field name as both the index name and its key expression; the fourth
    // member is the descending flag, as Descendentes and ProfDisp set it.
    for (const char *c : campos) v.push_back({c, c, false, false});
    return v;
}

std::vector<IndiceTrabajo> Descendentes(std::initializer_list<const char *> campos)
{
    // Built from Indices, then every entry is turned descending, so the index names still equal
    // the field names.
    std::vector<IndiceTrabajo> v = Indices(campos);
    for (auto &i : v) i.descendente = true;
    return v;
}

void Anadir(std::vector<IndiceTrabajo> &a, const std::vector<IndiceTrabajo> &b)
{
    // Appends b after a in order; InfoProf uses it to put the descending indexes after the
    // ascending ones.
    a.insert(a.end(), b.begin(), b.end());
}

EsquemaTabla Copia(const EsquemaTabla &modelo, const char *archivo)
{
    // A scratch copy shares every field and index of its model; only the file name differs.
    EsquemaTabla e = modelo;
    e.archivo = archivo;
    return e;
}

EsquemaTabla NomAsg()
{
    return {"Nomasg.dbf",
            {S(N), S(N2), S(ID), C(ABREV, 4), C(ABREV8, 8), C(NOMBRE, 40), S(POND),
             S(ACTIV), C(COLORFUENT, 10), C(COLORFONDO, 10), S(ESTILOFOND)},
            Indices({N, N2, ABREV, ABREV8, NOMBRE, POND, ACTIV})};
}

EsquemaTabla Asig()
{
    return {"asig.dbf",
            {S(N), S(N2), S(ID), C(ASIG, 4), C(GRUP, 4), C(PROF, 4), C(AULA, 4),
             C(ACTIV, 4), C(NALUM, 4), C(NHORAS, 3), C(SESI, 28), C(TIPO, 1),
             C(NCON, 3), C(SESICON, 28), C(NCONFLEX, 3), C(NIVELCON, 2),
             C(EDIFICIO, 1), C(PREF, 80), S(PROFN), S(GRUPN), S(AULAN)},
            Indices({N, N2, ID, ASIG, GRUP, PROF, AULA, ACTIV, NCON, NCONFLEX,
                     NIVELCON, EDIFICIO, PROFN, GRUPN, AULAN})};
}

EsquemaTabla Prof()
{
    return {"prof.dbf",
            {S(N), S(ID), C(NOMBRE, 40), C(ABREV, 4), S(MAXHDIA), S(MINHDIA),
             C(DEPART, 40), C(PREF, 80), C(CUAD1, 200), C(CUAD2, 200)},
            Indices({N, NOMBRE, ABREV, DEPART})};
}

EsquemaTabla Grup()
{
    EsquemaTabla e{"grup.DBF",
                   {S(N), S(ID), C(ABREV, 4), C(TURNO, 1), C(NIVEL, 5), C(CURSO, 3),
                    C(GRUPO, 1), S(MAXALUM), C(DESCRIP, 40), C(PREF, 80),
                    C(CUAD1, 200), C(CUAD2, 200)},
                   Indices({N, ABREV})};
    // A compound index named TNCG whose key joins the four field names with '+'; it is the only
    // index here with its third flag set.
    e.indices.push_back({"TNCG", std::string(TURNO) + '+' + NIVEL + '+' + CURSO + '+' + GRUPO, true,
                         false});
    return e;
}

EsquemaTabla Aula()
{
    return {"aula.DBF",
            {S(N), S(ID), C(ABREV, 4), C(NOMBRE, 40), S(MAXALUM), C(EDIFICIO, 1),
             C(PREF, 80), C(CUAD1, 200), C(CUAD2, 200)},
            Indices({N, ABREV, NOMBRE, EDIFICIO})};
}

EsquemaTabla Conex()
{
    return {"conex.dbf",
            {C(ABREV, 4), C(COLORFUENT, 10), C(COLORFONDO, 10), S(ESTILOFOND)},
            Indices({ABREV})};
}

EsquemaTabla Errores()
{
    // No indexes, so CrearVacia leaves any .mdx beside this table in place.
    return {"errores.dbf",
            {C(TEXTO, 100), C(TABLA, 20), S(LINEA), S(ITEM)},
            {}};
}

EsquemaTabla AsigProf()
{
    EsquemaTabla e{"AsigProf.DBF",
                   {S(N), S(N2), S(ID), C(ASIG, 4), C(NIVEL, 5), C(CURSO, 3)},
                   Indices({N, N2, ASIG, NIVEL, CURSO})};
    // Ten teacher slots appended after the six fixed fields, in the order PR(1), NGR(1), PR(2),
    // NGR(2) and so on, for 26 fields in all.
    for (int k = 1; k <= 10; ++k) {
        e.campos.push_back({PR(k), 'C', 4});
        e.campos.push_back({NGR(k), 'C', 2});
    }
    return e;
}

EsquemaTabla Soluc()
{
    return {"soluc.DBF",
            {C(ASIG, 4), C(PROF, 4), C(CODGRUPO, 4), C(TURNO, 1), C(NIVEL, 5),
             C(CURSO, 3), C(GRUPO, 1), C(AULA, 4), C(TAREA, 4), S(DIA), F(HORA),
             F(SESIONES)},
            Indices({ASIG, PROF})};
}

// The layout shared by the eight report pages on sessions. DIAHORA holds a day name of up to 20
// characters with the hour (" (20.5)"), SESION a session's hours up to "63.5".
EsquemaTabla InformeSesiones(const char *archivo)
{
    // All fifteen fields are indexed. DIAHORA's width of 27 is 20 for the day name plus 7 for "
    // (20.5)".
    return {archivo,
            {S(POSICION), S(NUM), C(ASIG, 4), C(PROF, 4), C(PROFR, 4), C(GRUP, 4),
             C(GRUPR, 4), C(AULA, 4), C(AULAR, 4), C(SESION, 4), C(TIPO, 1),
             C(CON, 3), C(CONFLEX, 3), C(NIVELCON, 2), C(DIAHORA, 27)},
            Indices({POSICION, NUM, ASIG, PROF, PROFR, GRUP, GRUPR, AULA, AULAR,
                     SESION, TIPO, CON, NIVELCON, CONFLEX, DIAHORA})};
}

EsquemaTabla InfoProf()
{
    EsquemaTabla e{"infoprof.DBF",
                   {S(NUM), C(PROF, 4), C(NOMPROF, 40), F(PUESTAS), F(SINPONER),
                    F(HUECOS), F(PERMANEN), F(HDISPEXT), C(MAXMIN, 10)},
                   Indices({NUM, PROF, NOMPROF})};
    // The six figures also get descending indexes, added after the three ascending ones.
    Anadir(e.indices, Descendentes({PUESTAS, SINPONER, HUECOS, PERMANEN, HDISPEXT,
                                    MAXMIN}));
    return e;
}

// One one-character field per day letter and hour 1..20, days outer; descending indexes on the
// days L..V and hours 1..8 only.
EsquemaTabla ProfDisp()
{
    EsquemaTabla e{"profdisp.DBF", {S(NUM), C(PROF, 4), C(NOMPROF, 40)},
                   Indices({NUM, PROF, NOMPROF})};
    // 7 × 20 = 140 one-character fields follow the three fixed ones, giving 143. The 5 × 8 = 40
    // descending indexes follow the three ascending ones, giving 43.
    for (int d = 0; d < 7; ++d)
        for (int h = 1; h <= 20; ++h) e.campos.push_back({DiaHora(d, h), 'C', 1});
    for (int d = 0; d < 5; ++d)
        for (int h = 1; h <= 8; ++h) {
            std::string n = DiaHora(d, h);
            e.indices.push_back({n, n, false, true});
        }
    return e;
}

EsquemaTabla TextoCel() { return {"textocel.dbf", {C(TEXTO, 25)}, Indices({TEXTO})}; }

EsquemaTabla Depart()
{
    return {"Depart.dbf", {C(DEP, 40), S(NPROFES), F(THORAS), C(CLAVE, 20)},
            Indices({DEP})};
}

EsquemaTabla AsigDepart()
{
    EsquemaTabla e{"AsigDepart.DBF",
                   {S(N), S(N2), S(ID), C(DEPART, 40), L(MARCA), C(ASIG, 4),
                    C(NIVEL, 5), C(CURSO, 3), C(NHORAS, 3), C(SESI, 28), C(TIPO, 1),
                    S(NGRUPOS), F(THORAS), C(GRUPOS, 40), L(PROFINDET)},
                   Indices({N, N2, DEPART, ASIG, NIVEL, CURSO})};
    // Three fields per slot k from 1 to 10: PR(k) of 4, NGR(k) of 2 and GR(k) of 20 characters.
    // That adds 30 fields to the 15 fixed ones, giving 45.
    for (int k = 1; k <= 10; ++k) {
        e.campos.push_back({PR(k), 'C', 4});
        e.campos.push_back({NGR(k), 'C', 2});
        e.campos.push_back({GR(k), 'C', 20});
    }
    return e;
}

std::vector<EsquemaTabla> Construir()
{
    std::vector<EsquemaTabla> v;
    v.push_back(NomAsg());
    v.push_back(Asig());
    // Each Copia must come right after its model's push_back, because only then is v.back() that
    // model.
    v.push_back(Copia(v.back(), "asigtemp.dbf"));
    v.push_back(Prof());
    v.push_back(Copia(v.back(), "proftemp.dbf"));
    v.push_back(Grup());
    v.push_back(Copia(v.back(), "gruptemp.dbf"));
    v.push_back(Aula());
    v.push_back(Copia(v.back(), "aulatemp.dbf"));
    v.push_back(Conex());
    v.push_back(Errores());
    v.push_back(AsigProf());
    v.push_back(Soluc());
    for (const char *a : {"SinColoc.DBF", "Coloc.DBF", "Fijas.DBF", "Marcadas.DBF", "Reasig.DBF",
                          "noprohib.DBF", "noprefer.DBF", "noalter.DBF"})
        v.push_back(InformeSesiones(a));
    v.push_back(InfoProf());
    v.push_back(ProfDisp());
    v.push_back(TextoCel());
    v.push_back(Depart());
    v.push_back(AsigDepart());
    // The 27th and last schema.
    v.push_back(EsquemaIncidencias());
    return v;
}

// Replaces the table's file (and any index file a foreign program left beside it) with an empty
// table of the schema.
void CrearVacia(const std::string &carpeta, const EsquemaTabla &e)
{
    const std::string ruta = archivos::Unir(carpeta, e.archivo);
    archivos::Borrar(ruta);
    // Only schemas with indexes delete the .mdx of the same base name.
    if (!e.indices.empty()) archivos::Borrar(archivos::CambiarExtension(ruta, ".mdx"));
    TTabla t;
    // PrepararTabla sets t up from the folder and the schema before CreateTable writes the empty
    // file.
    PrepararTabla(t, carpeta, e);
    t.CreateTable();
}

// Import holds the tables the user puts there for the import from the program's own tables; a
// table found there, whatever its layout, is the user's and is never replaced. What is missing
// is made: the subject-lines table empty in its import layout, the other four data tables as
// copies of the empty working ones.
void CopiarAImport(const std::string &import)
{
    // Only four names: the fifth data table, asig.dbf, is made by PrepararImport in its import
    // layout instead.
    static const char *const nombres[] = {"nomasg.dbf", "prof.dbf", "grup.dbf", "aula.dbf"};
    for (const char *nombre : nombres) {
        std::string origen = archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, nombre));
        if (!archivos::Existe(origen)) continue;
        // The copy keeps the letter case actually found. For example, "grup.dbf" found as
        // "grup.DBF" becomes Import/grup.DBF.
        std::string destino = archivos::Unir(import, archivos::NombreConExtension(origen));
        // A copy that fails leaves Import without that table, which the import then skips.
        if (!archivos::Existe(destino)) CopiarArchivo(destino, origen);
    }
}

// Whether the table at `ruta` has every field of the schema.
bool TieneCampos(const std::string &ruta, const EsquemaTabla &e)
{
    TTabla t;
    t.SetDatabaseName(archivos::Carpeta(ruta));
    t.SetTableName(archivos::NombreConExtension(ruta));
    // Open may throw ErrorBaseDatos; PrepararImport, the caller, catches it.
    t.Open();
    bool tiene = true;
    // Fields are matched by name only; type, width and extra fields are not checked. Once one
    // field is missing, && stops further FindField calls.
    for (const CampoTrabajo &c : e.campos) tiene = tiene && t.FindField(c.nombre) != nullptr;
    t.Close();
    return tiene;
}

void PrepararImport()
{
    const std::string import = archivos::Unir(CarpetaTrabajo, CarpetaImport);
    std::error_code ec;
    // With an error_code, create_directory does not throw when the folder exists or cannot be
    // made; the later steps then work with whatever is there.
    std::filesystem::create_directory(import, ec);
    CopiarAImport(import);
    const EsquemaTabla &e = EsquemaImportAsig();
    const std::string asig = archivos::BuscarSinMayusculas(archivos::Unir(import, e.archivo));
    // When no asig.dbf exists in any letter case, an empty one in the import layout is made and
    // the rest is skipped.
    if (!archivos::Existe(asig)) {
        CrearVacia(import, e);
        return;
    }
    // A table in the import layout gets that layout's indexes; one the table layer cannot read
    // is left as it is, for the import's checks to refuse by name.
    try {
        // RegistrarIndices is reached only when all 15 fields of the import layout are present;
        // otherwise the table's indexes stay as they were.
        if (TieneCampos(asig, e)) RegistrarIndices(asig, IndicesDbf(e));
    } catch (const ErrorBaseDatos &) {
    }
}

std::string ConExtension(std::string_view archivo)
{
    std::string a(archivo);
    // Only a name with no extension gets ".dbf". For example, "prof" becomes "prof.dbf", while
    // "prof.DBF" and "prof.txt" are left as they are.
    if (archivos::Extension(a).empty()) a += ".dbf";
    return a;
}

} // namespace

const std::vector<EsquemaTabla> &EsquemasTrabajo()
{
    // Built once, on the first call. Every later call returns the same vector, so the pointers
    // BuscarEsquema returns stay valid for the rest of the run.
    static const std::vector<EsquemaTabla> esquemas = Construir();
    return esquemas;
}

const EsquemaTabla *BuscarEsquema(std::string_view archivo)
{
    const std::string buscado = ConExtension(archivo);
    // Linear search in creation order, and the first match wins. For example, "ASIG" becomes
    // "ASIG.dbf", which matches asig.dbf and never the scratch asigtemp.dbf.
    for (const auto &e : EsquemasTrabajo())
        if (texto::CompararSinMayusculas(e.archivo, buscado) == 0) return &e;
    return nullptr;
}

const EsquemaTabla &EsquemaImportAsig()
{
    // Unlike the working asig.dbf, this layout has TIPOCON and lacks N2, ID, ACTIV, NCONFLEX,
    // PROFN, GRUPN and AULAN.
    static const EsquemaTabla e{
        "asig.dbf",
        {S(N), C(ASIG, 4), C(GRUP, 4), C(PROF, 4), C(AULA, 4), C(NALUM, 4),
         C(NHORAS, 3), C(SESI, 28), C(TIPO, 1), C(NCON, 3), C(SESICON, 28),
         C(TIPOCON, 1), C(NIVELCON, 2), C(EDIFICIO, 1), C(PREF, 80)},
        Indices({N, ASIG, GRUP, PROF, AULA, NCON, EDIFICIO})};
    return e;
}

void CrearTablasTrabajo()
{
    // The data module's tables are closed first because their files are about to be deleted; with
    // no DataMod there is nothing to close.
    if (DataMod) DataMod->CerrarTablas();
    for (const auto &e : EsquemasTrabajo()) CrearVacia(CarpetaTrabajo, e);
    PrepararImport();
}

int CopiarArchivo(const std::string &destino, const std::string &origen)
{
    std::string contenido, error;
    // The whole source is read into memory and then written in one call. The error text is filled
    // but not passed on.
    if (!dbf::LeerParaCopiar(origen, contenido, error)) return 0;
    return archivos::EscribirTodo(destino, contenido) ? 1 : 0;
}
