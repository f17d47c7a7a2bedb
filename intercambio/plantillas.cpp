/*
 * Finds the `Plantillas` folder under CarpetaTrabajo, lists and validates the template names in
 * it, builds templates and checks their tables before a group's creation. The folder always comes
 * from the global CarpetaTrabajo, and PlantillaInicial reads the global PlantillaActual without
 * changing it. CrearPlantilla copies the model tables first and only then calls
 * CompletarPlantilla, so a model table always wins over an empty one made from EsquemasPlantilla.
 */
#include "intercambio/plantillas.h"

#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/mensajes.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "principal/tablastrabajo.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

CampoTrabajo C(const char *n, int t) { return {n, 'C', t}; }
CampoTrabajo S(const char *n) { return {n, 'S', 0}; }
CampoTrabajo I(const char *n) { return {n, 'I', 0}; }
IndiceTrabajo X(const char *campo) { return {campo, campo}; }

std::vector<EsquemaTabla> Construir()
{
    using namespace campo;
    return {
        {"NomAsgpl.dbf",
         {S(N), C(ABREV, 4), C(ABREV8, 8), C(NOMBRE, 40), S(POND), C(COLORFUENT, 10),
          C(COLORFONDO, 10), S(ESTILOFOND)},
         {X(NOMBRE), X(ABREV8), X(ABREV), X(N)}},
        {"NivCurPl.dbf", {C(NIVCUR, 8), C(NIVEL, 5), C(CURSO, 3)}, {X(NIVCUR)}},
        {"AsigCurPl.DBF",
         {I(N), C(NIVCUR, 8), C(ABREV, 4), C(BLOQUE, 1), C(NHORAS, 3), C(SESIONES, 28)},
         {X(NIVCUR), X(ABREV)}},
    };
}

// The translated text goes into the shared BufferMensaje, which each call overwrites, and is then
// shown in a warning box with only an OK button.
void Avisar(const char *clave, const char *defecto)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

// Both sides are compared in lower case, so ".DBF" and ".Dbf" match ".dbf". `ext` must be lower
// case and include its dot.
bool ExtensionDe(const fs::path &p, const char *ext)
{
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    return e == ext;
}

} // namespace

std::string CarpetaPlantillas() { return archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "Plantillas")); }

std::string CarpetaPlantilla(const std::string &nombre) { return archivos::Unir(CarpetaPlantillas(), nombre); }

std::vector<std::string> ListarPlantillas()
{
    std::vector<std::string> v;
    std::error_code ec;
    // With the error_code overloads, a missing or unreadable folder yields an empty list instead
    // of an exception. An error while advancing ends the list with the names found so far.
    for (fs::directory_iterator it(CarpetaPlantillas(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        // is_directory follows links, so is_symlink is tested first to keep a link to a folder out
        // of the list.
        if (it->is_symlink(ec) || !it->is_directory(ec) || !NombrePlantillaValido(nombre)) continue;
        v.push_back(nombre);
    }
    // The order is by bytes, so "Zona" sorts before "aula".
    std::sort(v.begin(), v.end());
    return v;
}

bool NombrePlantillaValido(std::string_view nombre)
{
    // For example ".oculta" is rejected, and so is any name of 41 characters; bytes of 0x80 and
    // above pass.
    if (nombre.empty() || nombre.size() > LargoMaxPlantilla || nombre.front() == '.') return false;
    for (unsigned char c : nombre)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return true;
}

std::string PlantillaInicial(const std::vector<std::string> &lista)
{
    // strnlen is bounded by the array, so a PlantillaActual that fills its storage with no
    // terminator is still read no further.
    const std::string actual(PlantillaActual, strnlen(PlantillaActual, sizeof PlantillaActual));
    if (NombrePlantillaValido(actual) && std::find(lista.begin(), lista.end(), actual) != lista.end())
        return actual;
    return lista.empty() ? std::string() : lista.front();
}

const std::vector<EsquemaTabla> &EsquemasPlantilla()
{
    // The schemas are built once on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::vector<EsquemaTabla> e = Construir();
    return e;
}

void CompletarPlantilla(const std::string &nombre)
{
    const std::string carpeta = CarpetaPlantilla(nombre);
    for (const EsquemaTabla &e : EsquemasPlantilla()) {
        // A table that already exists keeps its rows; only absent files are created.
        if (archivos::Existe(archivos::Unir(carpeta, e.archivo))) continue;
        TTabla t;
        PrepararTabla(t, carpeta, e);
        t.CreateTable();
    }
}

int CrearPlantilla(const std::string &nombre)
{
    if (!NombrePlantillaValido(nombre)) {
        Avisar("SNombrePlantillaMal", "Nombre de plantilla no v\xE1lido.");
        return 0;
    }
    const std::string modelos = CarpetaPlantillas();
    const std::string carpeta = archivos::Unir(modelos, nombre);
    std::error_code ec;
    // This also creates the templates folder. An existing folder is no error, so making an
    // existing template again only adds what it lacks.
    fs::create_directories(carpeta, ec);
    if (ec || !fs::is_directory(carpeta, ec)) {
        Avisar("SNoCreaPlantilla", "No se puede crear la carpeta de la plantilla.");
        return 0;
    }
    // Each .dbf and .mdx file found in the templates folder is copied under its own name. A
    // destination that already exists is left untouched.
    for (const char *ext : {".dbf", ".mdx"})
        for (fs::directory_iterator it(modelos, ec), fin; !ec && it != fin; it.increment(ec)) {
            if (!it->is_regular_file(ec) || !ExtensionDe(it->path(), ext)) continue;
            const std::string destino = archivos::Unir(carpeta, it->path().filename().string());
            if (!archivos::Existe(destino)) CopiarArchivo(destino, it->path().string());
        }
    CompletarPlantilla(nombre);
    return 1;
}

FalloImportacion ComprobarPlantilla(const std::string &carpeta)
{
    using revision::Clase;
    using revision::Requisito;
    using namespace campo;
    // NivCurPl.dbf is not checked. Entries giving only a field name use the remaining defaults of
    // Requisito.
    const std::pair<const char *, std::vector<Requisito>> tablas[] = {
        {"NomAsgpl.dbf",
         {{ABREV, Clase::Texto, true, 4}, {ABREV8, Clase::Texto, true, 8}, {NOMBRE, Clase::Texto, true, 40},
          {POND, Clase::Entero}}},
        {"AsigCurPl.DBF",
         {{NIVCUR},
          {ABREV, Clase::Texto, true, 4},
          {BLOQUE},
          {NHORAS, Clase::Texto, true, 3},
          {SESIONES, Clase::Texto, true, 28}}},
    };
    // The first fault ends the check. A missing table is reported with row 0 and an empty field
    // before any field is looked at.
    for (const auto &[nombre, requisitos] : tablas) {
        if (!archivos::Existe(archivos::Unir(carpeta, nombre)))
            return revision::Fallo(nombre, 0, "", revision::Motivo("SImportarNoExiste", "la tabla no existe"));
        FalloImportacion f = revision::ComprobarTabla(carpeta, nombre, requisitos);
        if (f.Hay()) return f;
    }
    return {};
}
