#include "intercambio/exportacion.h"

#include "intercambio/campos.h"
#include "intercambio/tablasintercambio.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/dbf.h"
#include "plataforma/tabla.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

using namespace intercambio;

namespace {

FalloExportacion Fallo(const std::string &archivo, const std::string &motivo) { return {archivo, motivo}; }

std::string Minusculas(std::string s)
{
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Recortar(const std::string &s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// --- Solution rows ----------------------------------------------------------------------------

void PonerGrupo(FilaSoluc &f, int g)
{
    if (!EsValido(g)) return;
    const TRecurso &r = Grupos[g];
    f.CODGRUPO = r.ABREV;
    f.TURNO = r.TURNO;
    f.NIVEL = r.NIVEL;
    f.CURSO = r.CURSO;
    f.GRUPO = r.GRUPO;
}

FilaSoluc FilaDeSesion(const TSesion &s)
{
    FilaSoluc f;
    if (s.NomAsig >= 0 && s.NomAsig < MaxNomAsig) f.ASIG = NomAsigs[s.NomAsig].ABREV;
    if (const int p = ProfeEfectivo(s); EsValido(p)) f.PROF = Profes[p].ABREV;
    PonerGrupo(f, GrupoEfectivo(s));
    if (const int a = AulaEfectivaEnUso(s); EsValido(a)) f.AULA = Aulas[a].ABREV;
    f.TAREA = LineasAsig[s.Linea].ACTIV;
    if (s.Inicio >= 0) {
        const int celdasDia = 2 * NumHoras;
        f.DIA = s.Inicio / celdasDia + 1;
        f.HORA = (s.Inicio % celdasDia + 2) / 2.0;
    }
    f.SESIONES = s.Longitud / 2.0;
    return f;
}

// --- Catalogues -------------------------------------------------------------------------------

// An interchange catalogue and the working table its missing rows come from.
struct Catalogo {
    const char *tabla;       // in the interchange folder
    const char *clave;       // its key field, compared with the working row's ABREV
    const char *trabajo;     // the working table
    std::vector<std::pair<const char *, const char *>> campos;   // interchange field := working field
};

const std::vector<Catalogo> &Catalogos()
{
    using namespace campo;
    static const std::vector<Catalogo> c = {
        {"AsigNomt", COD, "Nomasg.dbf", {{NOMBRE, NOMBRE}, {COD, ABREV}, {CODLARGO, ABREV8}}},
        {"GRUPOST", ABREV, "grup.DBF",
         {{ABREV, ABREV}, {TURNO, TURNO}, {NIVEL, NIVEL}, {CURSO, CURSO}, {GRUPO, GRUPO}}},
        {"proft", ABREV, "prof.dbf", {{ABREV, ABREV}, {NOMBRE, NOMBRE}, {DEPART, DEPART}}},
        {"aulat", ABREV, "aula.DBF", {{ABREV, ABREV}, {NOMBRE, NOMBRE}, {EDIFICIO, EDIFICIO}}},
    };
    return c;
}

// Appends to the catalogue the working rows whose abbreviation it lacks, in the working table's
// file order; a row appended counts as present for the rows after it.
void CompletarCatalogo(const std::string &carpeta, const Catalogo &c)
{
    TTabla destino, trabajo;
    AbrirTabla(destino, carpeta, c.tabla);
    AbrirTabla(trabajo, CarpetaTrabajo, c.trabajo);
    std::set<std::string> claves;
    TCampo *clave = destino.FieldByName(c.clave);
    for (destino.First(); !destino.Eof(); destino.Next()) claves.insert(Recortar(clave->AsString()));
    TCampo *abrev = trabajo.FieldByName(campo::ABREV);
    for (trabajo.First(); !trabajo.Eof(); trabajo.Next()) {
        const std::string a = Recortar(abrev->AsString());
        if (!claves.insert(a).second) continue;
        destino.Append();
        for (const auto &[campoDestino, campoTrabajo] : c.campos)
            destino.FieldByName(campoDestino)->SetAsString(trabajo.FieldByName(campoTrabajo)->AsString());
        if (!destino.Post()) throw ErrorBaseDatos("no se ha podido a\xF1" "adir una fila");
    }
}

// --- Day and hour rows --------------------------------------------------------------------------

// Seconds since midnight of a time "H:MM" or "H:MM:SS" (one or two digits each); -1 when it is
// not one.
int SegundosDelDia(const std::string &texto)
{
    const std::string t = Recortar(texto);
    int partes[3] = {0, 0, 0}, n = 0;
    std::size_t i = 0;
    while (true) {
        const std::size_t fin = std::min(t.find(':', i), t.size());
        const std::string parte = t.substr(i, fin - i);
        if (n == 3 || parte.empty() || parte.size() > 2 || parte.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        partes[n++] = std::atoi(parte.c_str());
        if (fin == t.size()) break;
        i = fin + 1;
    }
    if (n < 2 || partes[0] > 23 || partes[1] > 59 || partes[2] > 59) return -1;
    return partes[0] * 3600 + partes[1] * 60 + partes[2];
}

// A number of minutes ("45", "45.5", "45,5"); false when the whole text is no number.
bool LeerMinutos(const std::string &texto, double &minutos)
{
    std::string t = Recortar(texto);
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty() || t.find_first_not_of("+-0123456789.") != std::string::npos) return false;
    char *fin = nullptr;
    minutos = std::strtod(t.c_str(), &fin);
    return fin && *fin == 0 && std::isfinite(minutos);
}

std::string HoraMinutos(int segundos, bool dosCifras)
{
    const int h = segundos / 3600, m = segundos / 60 % 60;
    char b[8];
    std::snprintf(b, sizeof b, dosCifras ? "%02d:%02d" : "%d:%02d", h, m);
    return b;
}

void Poner(TTabla &t, const char *campo, const std::string &v) { t.FieldByName(campo)->SetAsString(v); }

void ActualizarFila(TTabla &t, int d, const TFilaHora &f, bool hayTextoHora)
{
    t.Edit();
    Poner(t, campo::TEXTODIA, NombresDias[d - 1]);
    if (hayTextoHora) Poner(t, campo::TEXTOHOR, f.Texto);
    const std::string desde = HoraDosCifras(f.Inicio);
    Poner(t, campo::HORADESDE, desde.empty() ? std::string(f.Inicio) : desde);
    if (std::string hasta; HoraHasta(f.Inicio, f.Minutos, hasta))
        Poner(t, campo::HORAHASTA, hasta.size() < 5 ? "0" + hasta : hasta);
    Poner(t, campo::MINUTOS, f.Minutos);
    if (!t.Post()) throw ErrorBaseDatos("no se ha podido escribir una fila");
}

void AnadirFila(TTabla &t, const std::string &dia, const std::string &hora, int d, const TFilaHora &f)
{
    t.Append();
    Poner(t, campo::DIA, dia);
    Poner(t, campo::HORA, hora);
    Poner(t, campo::DIHO, dia + hora);
    Poner(t, campo::TEXTODIA, NombresDias[d - 1]);
    Poner(t, campo::HORADESDE, f.Inicio);
    if (std::string hasta; HoraHasta(f.Inicio, f.Minutos, hasta)) Poner(t, campo::HORAHASTA, hasta);
    Poner(t, campo::MINUTOS, f.Minutos);
    if (!t.Post()) throw ErrorBaseDatos("no se ha podido a\xF1" "adir una fila");
}

// The fields EscribirDiasHoras writes, each with the width it gets in a table that lacks it.
std::vector<dbf::DefCampo> CamposEscritosDiasHoras()
{
    using namespace campo;
    return {dbf::CampoTexto(DIA, 2),        dbf::CampoTexto(HORA, 2),       dbf::CampoTexto(DIHO, 4),
            dbf::CampoTexto(TEXTODIA, 20),  dbf::CampoTexto(HORADESDE, 10), dbf::CampoTexto(HORAHASTA, 5),
            dbf::CampoTexto(MINUTOS, 10)};
}

// A DiasHorast written by a converter, or left by an import that read it, may lack fields the
// export writes: they are added, blank in every row, after the table's own fields, which keep
// their rows and values. The table is rewritten whole through a temporary file.
void CompletarCampos(const std::string &ruta, const std::vector<dbf::DefCampo> &campos)
{
    dbf::Tabla t;
    std::string error;
    if (!dbf::LeerArchivo(ruta, t, error)) throw ErrorBaseDatos(error);
    std::vector<dbf::DefCampo> defs = t.estructura.campos;
    for (const dbf::DefCampo &c : campos)
        if (std::none_of(defs.begin(), defs.end(), [&](const dbf::DefCampo &d) {
                return texto::CompararSinMayusculas(d.nombre, c.nombre) == 0;
            }))
            defs.push_back(c);
    if (defs.size() == t.estructura.campos.size()) return;
    dbf::Estructura e;
    if (!dbf::CrearEstructura(defs, e, error)) throw ErrorBaseDatos(error);
    for (std::string &r : t.registros) r.append(e.longitudRegistro - t.estructura.longitudRegistro, ' ');
    if (!dbf::EscribirArchivo(ruta, e, t.registros, error)) throw ErrorBaseDatos(error);
}

// Every row of the week (day 1..NumDias, hour row 1.. in steps of an hour or a half hour):
// the rows of DiasHorast whose DIA and HORA texts name it are updated, and one is added when
// none does.
void EscribirDiasHoras(const std::string &carpeta)
{
    TTabla t;
    AbrirTabla(t, carpeta, "DiasHorast");
    const bool hayTextoHora = t.FindField(campo::TEXTOHOR) != nullptr;
    TCampo *campoDia = t.FieldByName(campo::DIA), *campoHora = t.FieldByName(campo::HORA);
    const int paso = UsarMediasHoras ? 1 : 2;
    for (int d = 1; d <= NumDias; ++d) {
        for (int p = 0; p < 2 * NumHoras && p < NumFilasHoras; p += paso) {
            const std::string dia = std::to_string(d), hora = std::to_string(p / paso + 1);
            bool hallada = false;
            for (t.First(); !t.Eof(); t.Next()) {
                if (Recortar(campoDia->AsString()) != dia || Recortar(campoHora->AsString()) != hora) continue;
                ActualizarFila(t, d, FilasHoras[p], hayTextoHora);
                hallada = true;
            }
            if (!hallada) AnadirFila(t, dia, hora, d, FilasHoras[p]);
        }
    }
}

// Runs one table's step; a table-layer error becomes the step's failure, naming the file.
template <class F> FalloExportacion Paso(const std::string &ruta, F &&paso)
{
    try {
        paso();
    } catch (const ErrorBaseDatos &e) {
        return Fallo(ruta, e.what());
    }
    return {};
}

const char *const ArchivosExport[] = {"nomasg.dbf", "prof.dbf", "grup.dbf", "aula.dbf", "asig.dbf", "soluc.dbf"};

// The table layer keeps its indexes in memory and writes no index file (each .dbf it writes says
// so in its header). An index file beside a table written here would describe the rows of another
// program or of an earlier export, so it goes, whatever the case of its name.
void QuitarIndice(const std::string &rutaTabla)
{
    archivos::Borrar(archivos::CambiarExtension(rutaTabla, ".mdx"));
}

bool EsArchivoExport(const std::string &nombre)
{
    const std::string n = Minusculas(nombre);
    return std::any_of(std::begin(ArchivosExport), std::end(ArchivosExport), [&](const char *a) { return n == a; });
}

} // namespace

std::vector<FilaSoluc> FilasSoluc()
{
    std::vector<FilaSoluc> filas;
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
        if (LineaReal(Sesiones[i].Linea)) filas.push_back(FilaDeSesion(Sesiones[i]));
    return filas;
}

std::string TextoFallo(const FalloExportacion &f)
{
    return FormatearMensaje("SExportarFallo", "No se puede escribir %s: %s. La exportaci\xF3n se ha detenido.",
                            texto::Utf8ACp1252(f.archivo), f.motivo);
}

namespace {

// The bytes of the solution table EscribirSoluc writes; false (with the reason) when its layout
// cannot be made.
bool ComponerSoluc(const std::vector<FilaSoluc> &filas, bool conTarea, std::string &bytes, std::string &error)
{
    const EsquemaTabla &esquema = *BuscarEsquema("soluc.DBF");
    std::vector<dbf::DefCampo> defs;
    for (const CampoTrabajo &c : esquema.campos) defs.push_back(DefinicionDbf(c));
    dbf::Estructura e;
    if (!dbf::CrearEstructura(defs, e, error)) return false;
    auto indice = [&](const char *nombre) {
        for (std::size_t i = 0; i < e.campos.size(); ++i)
            if (e.campos[i].nombre == nombre) return static_cast<int>(i);
        return -1;
    };
    std::vector<std::string> registros;
    registros.reserve(filas.size());
    for (const FilaSoluc &f : filas) {
        std::string r = dbf::RegistroVacio(e);
        const std::pair<const char *, const std::string *> textos[] = {
            {campo::ASIG, &f.ASIG},   {campo::PROF, &f.PROF},   {campo::CODGRUPO, &f.CODGRUPO},
            {campo::TURNO, &f.TURNO}, {campo::NIVEL, &f.NIVEL}, {campo::CURSO, &f.CURSO},
            {campo::GRUPO, &f.GRUPO}, {campo::AULA, &f.AULA}};
        for (const auto &[campo, valor] : textos) dbf::PonerTexto(e, indice(campo), r, *valor);
        if (conTarea) dbf::PonerTexto(e, indice(campo::TAREA), r, f.TAREA);
        dbf::PonerNumero(e, indice(campo::DIA), r, f.DIA);
        dbf::PonerNumero(e, indice(campo::HORA), r, f.HORA);
        dbf::PonerNumero(e, indice(campo::SESIONES), r, f.SESIONES);
        registros.push_back(std::move(r));
    }
    bytes = dbf::Componer(e, registros);
    return true;
}

} // namespace

FalloExportacion EscribirSoluc(const std::string &ruta, const std::vector<FilaSoluc> &filas, bool conTarea)
{
    std::string bytes, error;
    if (!ComponerSoluc(filas, conTarea, bytes, error)) return Fallo(ruta, error);
    if (!archivos::EscribirTodo(ruta, bytes)) return Fallo(ruta, TextoCausaEscritura(errno));
    return {};
}

FalloExportacion ExportarCarpetaPropia()
{
    const std::string carpeta = archivos::Unir(CarpetaTrabajo, CarpetaExport);
    std::error_code ec;
    std::filesystem::create_directory(carpeta, ec);
    if (!std::filesystem::is_directory(carpeta, ec))
        return Fallo(carpeta, TextoMensaje("SExportarSinCarpeta", "no se puede crear la carpeta"));
    std::vector<std::string> nombres;
    for (const auto &entrada : std::filesystem::directory_iterator(CarpetaTrabajo, ec))
        if (entrada.is_regular_file(ec) && EsArchivoExport(entrada.path().filename().string()))
            nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    // Every file is read and made first, and they all take their names together: a refused
    // export leaves the folder as it was, with nothing new in it. The working solution table is
    // not copied: "Soluc.dbf", written with the sessions, takes its place.
    std::vector<std::string> rutas, contenidos;
    for (const std::string &n : nombres) {
        if (Minusculas(n) == "soluc.dbf") continue;
        std::string bytes, error;
        if (!dbf::LeerParaCopiar(archivos::Unir(CarpetaTrabajo, n), bytes, error))
            return Fallo(archivos::Unir(carpeta, n), TextoMensaje("SExportarNoCopiado", "no se ha podido copiar"));
        rutas.push_back(archivos::Unir(carpeta, n));
        contenidos.push_back(std::move(bytes));
    }
    const std::string soluc = archivos::Unir(carpeta, "Soluc.dbf");
    std::string bytes, error;
    if (!ComponerSoluc(FilasSoluc(), false, bytes, error)) return Fallo(soluc, error);
    rutas.push_back(soluc);
    contenidos.push_back(std::move(bytes));
    std::size_t fallido = 0;
    if (!archivos::EscribirJuntos(rutas, {contenidos.begin(), contenidos.end()}, archivos::Gemelos::Quitar, &fallido)) {
        if (fallido + 1 >= rutas.size()) return Fallo(soluc, TextoCausaEscritura(errno));
        return Fallo(rutas[fallido], TextoMensaje("SExportarNoCopiado", "no se ha podido copiar"));
    }
    for (const char *t : ArchivosExport) QuitarIndice(archivos::Unir(carpeta, t));
    return {};
}

FalloExportacion ExportarIntercambio(const std::string &carpeta)
{
    for (const Catalogo &c : Catalogos()) {
        if (!ExisteTabla(carpeta, c.tabla)) continue;
        const std::string ruta = archivos::BuscarSinMayusculas(archivos::Unir(carpeta, std::string(c.tabla) + ".DBF"));
        if (FalloExportacion f = Paso(ruta, [&] { CompletarCatalogo(carpeta, c); }); f.Hay()) return f;
        QuitarIndice(ruta);
    }
    const std::string soluc = archivos::Unir(carpeta, "SOLUC.DBF");
    if (FalloExportacion f = EscribirSoluc(soluc, FilasSoluc(), true); f.Hay()) return f;
    QuitarIndice(soluc);
    if (!ExisteTabla(carpeta, "DiasHorast")) return {};
    const std::string ruta = archivos::BuscarSinMayusculas(archivos::Unir(carpeta, "DiasHorast.DBF"));
    FalloExportacion f = Paso(ruta, [&] {
        CompletarCampos(ruta, CamposEscritosDiasHoras());
        EscribirDiasHoras(carpeta);
    });
    if (!f.Hay()) QuitarIndice(ruta);
    return f;
}

bool HoraHasta(const std::string &desde, const std::string &minutos, std::string &hasta)
{
    const int inicio = SegundosDelDia(desde);
    double m = 0;
    if (inicio <= 0 || !LeerMinutos(minutos, m)) return false;
    constexpr long long Dia = 24 * 3600;
    long long fin = (inicio + std::llround(m * 60)) % Dia;
    if (fin < 0) fin += Dia;
    hasta = HoraMinutos(static_cast<int>(fin), false);
    return true;
}

std::string HoraDosCifras(const std::string &hora)
{
    const int s = SegundosDelDia(hora);
    return s < 0 ? std::string() : HoraMinutos(s, true);
}
