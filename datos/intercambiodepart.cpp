#include "datos/intercambiodepart.h"

#include "datos/departamentos.h"
#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transfercomun.h"
#include "datos/transferencias.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "plataforma/esquema.h"
#include "principal/config.h"
#include "principal/serviciosmarco.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace transfer;

constexpr int NumHorasIntercambio = 20;
constexpr int AnchoCuadro = 200;
// A dBASE field name keeps ten characters: NGRUPOSUSADOS and NGRUPOSPROF are stored cut.
constexpr char NGRUPOSUSADOS[] = "NGRUPOSUSA";
constexpr char NGRUPOSPROF[] = "NGRUPOSPRO";

CampoTrabajo C(const char *nombre, int n) { return {nombre, 'C', n}; }
CampoTrabajo S(const char *nombre) { return {nombre, 'S', 0}; }
CampoTrabajo F(const char *nombre) { return {nombre, 'F', 0}; }
IndiceTrabajo Indice(const char *campo) { return {campo, campo, false, false}; }

EsquemaTabla EsquemaDepart()
{
    EsquemaTabla e{"Depart.dbf", {C("DEPART", 40), S("NDIAS"), S("NHORAS"), S("USARMH")}, {}};
    for (int n = 1; n <= NumHorasIntercambio; ++n) e.campos.push_back(C(("HORA" + std::to_string(n)).c_str(), 20));
    return e;
}

EsquemaTabla EsquemaProfe()
{
    return {"Profe.dbf",
            {C("NOMBRE", 40), C("ABREV", 4), F("THORAS"), C("DEPART", 40), C("CUAD1", AnchoCuadro),
             C("CUAD2", AnchoCuadro)},
            {Indice("NOMBRE"), Indice("ABREV")}};
}

EsquemaTabla EsquemaAsigDepart()
{
    return {"asigdepart.dbf",
            {C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3), S("NGRUPOS"), F("NHORAS"),
             S(NGRUPOSUSADOS), F("THORAS")},
            {Indice("ASIGTEXT")}};
}

EsquemaTabla EsquemaAsigDeProf()
{
    return {"AsigDeProf.dbf",
            {C("PROF", 4), C("ASIG", 4), C("ASIGTEXT", 100), C("NIVEL", 5), C("CURSO", 3), S(NGRUPOSPROF),
             F("THORASPROF")},
            {Indice("PROF"), Indice("ASIGTEXT")}};
}

// Deletes the table's files (data and index) and creates it empty, open.
void Recrear(TTabla &t, const EsquemaTabla &e)
{
    const std::string carpeta = CarpetaDepartamentos();
    const std::string ruta = archivos::Unir(carpeta, e.archivo);
    archivos::Borrar(ruta);
    archivos::Borrar(archivos::CambiarExtension(ruta, ".mdx"));
    PrepararTabla(t, carpeta, e);
    t.CreateTable();
    t.Open();
}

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
        const std::string indice = nombres.IndexName();
        nombres.SetIndexName("ABREV");
        if (nombres.FindKey({asig})) nombre = Leer(nombres, "NOMBRE");
        nombres.SetIndexName(indice);
    }
    return nombre + " (" + nivel + " - " + curso + " )";
}

// Walks a table from its first row with its controls off and comes back to the row it was on.
template <typename F> void Recorrer(TTabla &t, F fila)
{
    TBookmark marca = t.GetBookmark();
    {
        GuardaControles controles(&t);
        for (t.First(); !t.Eof(); t.Next())
            if (!fila()) break;
        if (!marca.Vacio() && t.BookmarkValid(marca)) t.GotoBookmark(marca);
    }
    t.FreeBookmark(marca);
}

struct LineaMarcada {
    std::string asig, texto, nivel, curso;
    int grupos;
    double horas;
};

std::vector<LineaMarcada> LineasMarcadas(TTabla &asigDepart, TTabla &nombres)
{
    std::vector<LineaMarcada> v;
    Recorrer(asigDepart, [&] {
        if (!asigDepart.FieldByName("MARCA")->AsBoolean()) return true;
        LineaMarcada l{Leer(asigDepart, "ASIG"), {}, Leer(asigDepart, "NIVEL"), Leer(asigDepart, "CURSO"),
                       LeerEntero(asigDepart, "NGRUPOS"), HorasAMedias(Leer(asigDepart, "NHORAS").c_str()) * 0.5};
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
    Escribir(t, "DEPART", dep);
    Escribir(t, "NDIAS", NumDias);
    Escribir(t, "NHORAS", NumHoras);
    Escribir(t, "USARMH", UsarMediasHoras ? 1 : 0);
    for (int n = 0; n < NumHorasIntercambio; ++n)
        Escribir(t, ("HORA" + std::to_string(n + 1)).c_str(), Texto(FilasHoras[2 * n].Texto));
    t.Post();
    t.Close();
}

bool MarcasValidas(const std::string &cuadro)
{
    return cuadro.size() <= AnchoCuadro && cuadro.find_first_not_of(".pxzoad") == std::string::npos;
}

std::string Minusculas(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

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
    const fs::path ca = fs::weakly_canonical(a, e1), cb = fs::weakly_canonical(b, e2);
    if (e1 || e2) return false;
    return (ca / "").lexically_normal() == (cb / "").lexically_normal();
}

void EscribirTablasDepart(const std::string &dep, TTabla &asigDepart, TTabla &profList, TTabla &nomAsgList)
{
    std::error_code e;
    fs::create_directories(CarpetaDepartamentos(), e);
    const std::vector<LineaMarcada> lineas = LineasMarcadas(asigDepart, nomAsgList);

    EscribirDepart(dep);
    TTabla profe, asig, asigDeProf;
    Recrear(profe, EsquemaProfe());
    Recrear(asig, EsquemaAsigDepart());
    Recrear(asigDeProf, EsquemaAsigDeProf());
    for (const LineaMarcada &l : lineas) {
        asig.Append();
        Escribir(asig, "ASIG", l.asig);
        Escribir(asig, "ASIGTEXT", l.texto);
        Escribir(asig, "NIVEL", l.nivel);
        Escribir(asig, "CURSO", l.curso);
        Escribir(asig, "NGRUPOS", l.grupos);
        asig.FieldByName("NHORAS")->SetAsFloat(l.horas);
        Escribir(asig, NGRUPOSUSADOS, 0);
        asig.FieldByName("THORAS")->SetAsFloat(l.grupos * l.horas);
        asig.Post();
    }
    asig.Close();

    // The department's teachers: the page's teachers list, filtered to the department.
    const std::vector<CondicionFiltro> filtro = profList.Filter();
    const bool filtrada = profList.Filtered();
    profList.SetFiltered(false);
    profList.SetFilter({CondicionFiltro("DEPART", dep)});
    profList.SetFiltered(true);
    Recorrer(profList, [&] {
        // The filter ignores trailing blanks; the department must be the same text.
        if (Leer(profList, "DEPART") != dep) return true;
        const std::string abrev = Leer(profList, "ABREV");
        profe.Append();
        Escribir(profe, "NOMBRE", Leer(profList, "NOMBRE"));
        Escribir(profe, "ABREV", abrev);
        profe.FieldByName("THORAS")->SetAsFloat(0);
        Escribir(profe, "DEPART", dep);
        Escribir(profe, "CUAD1", std::string(AnchoCuadro, '.'));
        Escribir(profe, "CUAD2", "");
        profe.Post();
        for (const LineaMarcada &l : lineas) {
            asigDeProf.Append();
            Escribir(asigDeProf, "PROF", abrev);
            Escribir(asigDeProf, "ASIG", l.asig);
            Escribir(asigDeProf, "ASIGTEXT", l.texto);
            Escribir(asigDeProf, "NIVEL", l.nivel);
            Escribir(asigDeProf, "CURSO", l.curso);
            Escribir(asigDeProf, NGRUPOSPROF, 0);
            asigDeProf.FieldByName("THORASPROF")->SetAsFloat(0);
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
    for (const fs::directory_entry &d : fs::directory_iterator(origen, e))
        if (d.is_regular_file(e)) archivos.push_back(d.path());
    if (e) return origen;
    std::sort(archivos.begin(), archivos.end());
    for (const fs::path &p : archivos) {
        const std::string nombre = Minusculas(p.filename().string());
        if (soloTablas && !TerminaEn(nombre, ".dbf") && !TerminaEn(nombre, ".mdx")) continue;
        std::string contenido;
        if (!archivos::LeerTodo(p.string(), contenido) ||
            !archivos::EscribirTodo(archivos::Unir(destino, nombre), contenido))
            return nombre;
    }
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
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    int cuenta = 0;
    for (asigDeProf.First(); !asigDeProf.Eof(); asigDeProf.Next()) {
        const std::string prof = Leer(asigDeProf, "PROF");
        const int grupos = LeerEntero(asigDeProf, NGRUPOSPROF);
        if (prof.empty() || grupos <= 0 || grupos > 99) continue;
        const std::string asig = Leer(asigDeProf, "ASIG"), nivel = Leer(asigDeProf, "NIVEL"),
                          curso = Leer(asigDeProf, "CURSO");
        Recorrer(asigDepart, [&] {
            TTabla &t = asigDepart;
            if (!t.FieldByName("MARCA")->AsBoolean() || Leer(t, "DEPART") != dep || Leer(t, "ASIG") != asig ||
                Leer(t, "NIVEL") != nivel || Leer(t, "CURSO") != curso)
                return true;
            ++cuenta;
            int hueco = -1;
            for (int j = 1; j <= 10 && hueco < 0; ++j)
                if (Leer(t, ("PR" + std::to_string(j)).c_str()) == prof) hueco = j;
            for (int j = 1; j <= 10 && hueco < 0; ++j)
                if (Leer(t, ("PR" + std::to_string(j)).c_str()).empty()) hueco = j;
            if (hueco < 0) return true;   // ten other teachers: the next matching line
            if (!t.Edit()) return false;
            Escribir(t, ("PR" + std::to_string(hueco)).c_str(), prof);
            Escribir(t, ("NGR" + std::to_string(hueco)).c_str(), std::to_string(grupos));
            t.Post();
            GuardarRegistroAsigDepart(t, LeerEntero(t, "ID"));
            DatosModificados = 1;
            DatosSinComprobar = 1;
            return false;
        });
    }
    asigDeProf.Close();
    return cuenta;
}

int FundirMarcasDepart(const std::string &dep)
{
    TTabla *prof = Tablas().Prof;
    if (!prof || !prof->Active()) return 0;
    TTabla profe;
    AbrirIntercambio(profe, EsquemaProfe());
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    int cuenta = 0;
    const std::string indice = prof->IndexName();
    TBookmark marca = prof->GetBookmark();
    prof->SetIndexName("ABREV");
    {
        GuardaControles controles(prof);
        for (profe.First(); !profe.Eof(); profe.Next()) {
            if (Leer(profe, "DEPART") != dep) continue;
            const std::string cuad1 = Leer(profe, "CUAD1"), cuad2 = Leer(profe, "CUAD2");
            if (!MarcasValidas(cuad1) || !MarcasValidas(cuad2)) continue;
            if (!prof->FindKey({Leer(profe, "ABREV")})) continue;
            ++cuenta;
            if (!prof->Edit()) continue;
            Escribir(*prof, "CUAD1", cuad1);
            Escribir(*prof, "CUAD2", cuad2);
            prof->Post();
            // Stored at once: a save right after the import keeps the marks.
            GuardarRegistroProf(LeerEntero(*prof, "ID"));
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
