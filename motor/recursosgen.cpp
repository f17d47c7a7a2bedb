/*
 * Puts the generation dialog's shipped files in a working folder and builds its two condition
 * trees. InstalarRecursosGen copies each tree file the folder lacks from the program folder and
 * creates the weight-set table with the preset rows when it is missing; a file already there is
 * never replaced. The simple tree is the reference tree without its "Mostrar Cambios" node, the
 * advanced one the reference tree itself.
 */
#include "motor/recursosgen.h"

#include "motor/arbolcondiciones.h"
#include "motor/campos.h"
#include "plataforma/archivos.h"
#include "plataforma/texto.h"
#include "plataforma/tabla.h"

#include <exception>

const char *const ArchivosArbolCondiciones[2] = {"nodos1.tvw", "nodos2.tvw"};

namespace {

// One Append and Post per preset, each field set by its schema name.
void AnadirFila(TTabla &t, const TConjuntoPesos &p)
{
    t.Append();
    t.FieldByName(campo::DESCRIP)->SetAsString(p.DESCRIP);
    t.FieldByName(campo::HUECOS)->SetAsInteger(p.HUECOS);
    t.FieldByName(campo::PROHIB)->SetAsInteger(p.PROHIB);
    t.FieldByName(campo::PREFER)->SetAsInteger(p.PREFER);
    t.FieldByName(campo::ALTER)->SetAsInteger(p.ALTER);
    t.FieldByName(campo::PONDER)->SetAsInteger(p.PONDER);
    t.Post();
}

} // namespace

bool CopiarSiFalta(const std::string &origen, const std::string &destino)
{
    // An existing destination is kept whatever it holds; the read is capped at MaxArchivoNodos
    // bytes, and a failed read writes nothing.
    if (archivos::Existe(destino)) return true;
    std::string bytes;
    return archivos::LeerTodo(origen, bytes, MaxArchivoNodos) &&
           archivos::EscribirTodo(destino, bytes);
}

const EsquemaTabla &EsquemaConfGen()
{
    // Built once, on first call, and shared by every later caller.
    static const EsquemaTabla e{"confgen.DBF",
                                {{campo::DESCRIP, 'C', 200},
                                 {campo::HUECOS, 'S', 0},
                                 {campo::PROHIB, 'S', 0},
                                 {campo::PREFER, 'S', 0},
                                 {campo::ALTER, 'S', 0},
                                 {campo::PONDER, 'S', 0}},
                                {}};
    return e;
}

const std::vector<TConjuntoPesos> &ConjuntosPesosIniciales()
{
    // In the wizard's order: quick test, medium power, medium with strong conditions, high power.
    static const std::vector<TConjuntoPesos> conjuntos = {
        {"M\xEDnimo de huecos (100,0,0,0,0)", 100, 0, 0, 0, 0},
        {"M\xEDnimo de huecos y prohibiciones (100,100,0,0,0)", 100, 100, 0, 0, 0},
        {"M\xEDnimo de huecos intentando respetar las prohibiciones y teniendo en cuenta las "
         "preferencias con alternancia y ponderaci\xF3n (100,80,50,100,50)",
         100, 80, 50, 100, 50},
        {"M\xEDnimo de huecos respetando las prohibiciones, con preferencias, alternancia y "
         "ponderaci\xF3n (100,100,25,100,25)",
         100, 100, 25, 100, 25},
    };
    return conjuntos;
}

TArbolNodos ArbolCondicionesSimple()
{
    TArbolNodos arbol = ArbolCondicionesReferencia();
    // Every node whose Datos1 equals "Mostrar Cambios", ignoring case, goes; the rest keep their
    // order.
    std::erase_if(arbol, [](const TNodoArbol &n) {
        return texto::CompararSinMayusculas(n.Datos1, "Mostrar Cambios") == 0;
    });
    return arbol;
}

TArbolNodos ArbolCondicionesAvanzado() { return ArbolCondicionesReferencia(); }

bool CrearConfGenSiFalta(const std::string &carpeta)
{
    const std::string &nombre = EsquemaConfGen().archivo;
    // A table already there, with whatever rows the user saved, is left untouched.
    if (archivos::Existe(archivos::Unir(carpeta, nombre))) return true;
    try {
        TTabla t;
        PrepararTabla(t, carpeta, EsquemaConfGen());
        t.CreateTable();
        t.Open();
        for (const TConjuntoPesos &p : ConjuntosPesosIniciales()) AnadirFila(t, p);
        t.Close();
    } catch (const std::exception &) {
        // A half-made table would be taken for a good one at the next start.
        archivos::Borrar(archivos::Unir(carpeta, nombre));
        return false;
    }
    return true;
}

bool InstalarRecursosGen(const std::string &carpetaPrograma, const std::string &carpetaTrabajo)
{
    bool bien = true;
    // &= evaluates every copy and the table creation even after a failure, so each missing file is
    // still attempted.
    for (const char *nombre : ArchivosArbolCondiciones)
        bien &= CopiarSiFalta(archivos::Unir(carpetaPrograma, nombre),
                              archivos::Unir(carpetaTrabajo, nombre));
    bien &= CrearConfGenSiFalta(carpetaTrabajo);
    return bien;
}
