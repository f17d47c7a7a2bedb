#include "datos/deposito.h"

#include "datos/departamentos.h"

#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/archivos.h"
#include "principal/campos.h"

#include <set>
#include <vector>

namespace {

// Every field of the source's current row (or buffer) into the destination's buffer, by
// position, as far as both have fields.
void CopiarFila(TTabla &origen, TTabla &destino)
{
    const int n = std::min(origen.FieldCount(), destino.FieldCount());
    for (int i = 0; i < n; ++i) destino.Fields(i)->SetAsString(origen.Fields(i)->AsString());
}

// Drops a half-made deposit row and empties the deposit, so that no partial copy is pasted.
void VaciarTrasFallo(TTabla &deposito)
{
    try {
        if (deposito.State() == dsInsert || deposito.State() == dsEdit) deposito.Cancel();
        if (deposito.Active()) deposito.EmptyTable();
    } catch (const ErrorBaseDatos &) {
        // The deposit's file is beyond use; a later command rebuilds it.
    }
}

// Appends the current row of `tabla` to the deposit and posts it; false when it did not post.
bool AlDeposito(TTabla &tabla, TTabla &deposito)
{
    if (!deposito.Append()) return false;
    if (deposito.State() != dsInsert && deposito.State() != dsEdit) return false;
    CopiarFila(tabla, deposito);
    return deposito.Post();
}

ResultadoDeposito Fallido(TTabla &deposito, std::string detalle)
{
    VaciarTrasFallo(deposito);
    return {EstadoDeposito::DepositoFallido, 0, std::move(detalle)};
}

// The IDs the table's rows hold, read through a cursor of its own so that the table's range,
// filter and current row stay as they are.
std::set<int> IdsDeLaTabla(const TTabla &t)
{
    std::set<int> ids;
    TTabla local;
    local.SetDatabaseName(t.DatabaseName());
    local.SetTableName(t.TableName());
    local.Open();
    if (TCampo *id = local.FindField(campo::ID))
        for (local.First(); !local.Eof(); local.Next())
            if (!id->IsNull()) ids.insert(id->AsInteger());
    local.Close();
    return ids;
}

// The first `n` free slots of the array that no row of the table claims; fewer when there are
// not so many.
std::vector<int> HuecosLibres(const TTabla &tabla, const ArrayDeTabla &array, int n)
{
    std::vector<int> huecos;
    if (!array.libre || n <= 0) return huecos;
    const std::set<int> usados = IdsDeLaTabla(tabla);
    for (int i = 0; i < array.capacidad && static_cast<int>(huecos.size()) < n; ++i)
        if (array.libre(i) && !usados.count(i)) huecos.push_back(i);
    return huecos;
}

// The deposit's file as it is, to be put back when a command must leave it untouched.
struct CopiaDeposito {
    bool existia = false;
    bool abierto = false;
    std::string ruta;
    std::string bytes;
};

CopiaDeposito Fotografiar(TTabla &deposito)
{
    CopiaDeposito c;
    if (deposito.TableName().empty()) return c;
    c.abierto = deposito.Active();
    if (c.abierto) deposito.FlushBuffers();
    c.ruta = deposito.Ruta();
    c.existia = archivos::LeerTodo(c.ruta, c.bytes);
    return c;
}

void Restaurar(TTabla &deposito, const CopiaDeposito &c)
{
    try {
        if (deposito.State() == dsInsert || deposito.State() == dsEdit) deposito.Cancel();
        deposito.Close();
        if (c.ruta.empty()) return;
        if (c.existia)
            archivos::EscribirTodo(c.ruta, c.bytes);
        else
            archivos::Borrar(deposito.Ruta());
        if (c.existia && c.abierto) deposito.Open();
    } catch (const ErrorBaseDatos &) {
        // What cannot be put back stays closed; a later command rebuilds it.
    }
}

} // namespace

ArrayDeTabla ArrayDe(TTabla *tabla)
{
    const TablasDatos &d = Tablas();
    if (!tabla) return {};
    if (tabla == d.NomAsg)
        return {MaxNomAsig, [](int i) { return NomAsigs[i].ID == NINGUNO; }, [](int i) { GuardarRegistroNomAsg(i); }};
    if (tabla == d.Asig || tabla == d.AsigEstruct)
        return {MaxLineasAsig, [](int i) { return LineasAsig[i].ID == NINGUNO; },
                [tabla](int i) { GuardarRegistroAsig(*tabla, i); }};
    if (tabla == d.AsigProf)
        return {MaxAsigProf, [](int i) { return AsigProfs[i].ID == NINGUNO; }, [](int i) { GuardarRegistroAsigProf(i); }};
    return {};
}

ArrayDeTabla ArrayAsigDepart(TTabla &tabla)
{
    return {MaxAsigDepart, [](int i) { return AsigDeparts[i].ID == NINGUNO; },
            [&tabla](int i) { GuardarRegistroAsigDepart(tabla, i); }};
}

int DepositoDistinto(TTabla &deposito, TTabla &tabla)
{
    if (!deposito.Active() || !tabla.Active()) return 1;
    if (deposito.FieldCount() != tabla.FieldCount()) return 1;
    for (int i = 0; i < tabla.FieldCount(); ++i) {
        const TCampo *a = deposito.Fields(i), *b = tabla.Fields(i);
        if (a->DataType() != b->DataType() || a->DataSize() != b->DataSize()) return 1;
    }
    return 0;
}

void PrepararDeposito(TTabla &deposito, TTabla &tabla)
{
    deposito.Close();
    deposito.SetDatabaseName(tabla.DatabaseName());
    deposito.SetTableName("Deposito.dbf");
    deposito.IndexDefs.clear();
    deposito.CamposPersistentes.clear();
    bool rehacer = !deposito.Exists();
    if (!rehacer) {
        try {
            deposito.Open();
            rehacer = DepositoDistinto(deposito, tabla) != 0;
        } catch (const ErrorBaseDatos &) {
            rehacer = true;   // a damaged deposit is simply built again
        }
        deposito.Close();
    }
    if (rehacer) {
        deposito.FieldDefs = tabla.DefinicionesCampos();
        deposito.CreateTable();
    }
    deposito.EmptyTable();
    deposito.Open();
}

namespace {

// Prepares the deposit and copies the selected rows (list order) into it, noting their
// bookmarks; a row whose bookmark is dead is skipped. The table's controls are off meanwhile.
ResultadoDeposito SeleccionAlDeposito(TTabla &tabla, TListaMarcadores &seleccion, TTabla &deposito,
                                      std::vector<TBookmark> &copiadas)
{
    try {
        PrepararDeposito(deposito, tabla);
        GuardaControles controles(&tabla);
        for (int i = 0; i < seleccion.Count(); ++i) {
            if (!tabla.GotoBookmark(seleccion.Item(i))) continue;
            if (!AlDeposito(tabla, deposito)) return Fallido(deposito, "");
            copiadas.push_back(seleccion.Item(i));
        }
    } catch (const ErrorBaseDatos &e) {
        return Fallido(deposito, e.what());
    }
    return {EstadoDeposito::Hecho, static_cast<int>(copiadas.size())};
}

} // namespace

ResultadoDeposito CopiarSeleccion(TTabla &tabla, TListaMarcadores &seleccion, TTabla &deposito)
{
    TBookmark volver = tabla.GetBookmark();
    std::vector<TBookmark> copiadas;
    const ResultadoDeposito r = SeleccionAlDeposito(tabla, seleccion, deposito, copiadas);
    if (tabla.BookmarkValid(volver)) tabla.GotoBookmark(volver);
    return r;
}

ResultadoDeposito CortarSeleccion(TTabla &tabla, TListaMarcadores &seleccion, TTabla &deposito)
{
    TBookmark volver = tabla.GetBookmark();
    // Every row is in the deposit before the first one leaves the table.
    std::vector<TBookmark> copiadas;
    const ResultadoDeposito copia = SeleccionAlDeposito(tabla, seleccion, deposito, copiadas);
    if (copia.estado != EstadoDeposito::Hecho) return copia;
    ResultadoDeposito r{EstadoDeposito::Hecho};
    GuardaControles controles(&tabla);
    for (const TBookmark &b : copiadas) {
        if (!tabla.GotoBookmark(b)) continue;
        if (!tabla.Delete()) {
            r.estado = EstadoDeposito::Rechazado;
            break;
        }
        ++r.filas;
    }
    seleccion.Clear();
    if (tabla.BookmarkValid(volver))
        tabla.GotoBookmark(volver);
    else
        tabla.First();
    return r;
}

ResultadoDeposito BorrarSeleccion(TTabla &tabla, TListaMarcadores &seleccion)
{
    ResultadoDeposito r{EstadoDeposito::Hecho};
    GuardaControles controles(&tabla);
    for (int i = 0; i < seleccion.Count(); ++i) {
        if (!tabla.GotoBookmark(seleccion.Item(i))) continue;
        if (!tabla.Delete()) {
            r.estado = EstadoDeposito::Rechazado;
            break;
        }
        ++r.filas;
    }
    seleccion.Clear();
    tabla.First();
    return r;
}

ResultadoDeposito PegarDeposito(TTabla &tabla, TTabla &deposito, const ArrayDeTabla &array, bool soloPrimera)
{
    if (DepositoDistinto(deposito, tabla)) return {};
    const int n = soloPrimera ? std::min(1, deposito.RecordCount()) : deposito.RecordCount();
    if (n == 0) return {EstadoDeposito::Hecho};
    const std::vector<int> huecos = HuecosLibres(tabla, array, n);
    if (static_cast<int>(huecos.size()) < n) return {EstadoDeposito::SinHueco};
    TCampo *campoN = tabla.FindField(campo::N);
    const std::string numero = campoN && tabla.RecordCount() > 0 ? campoN->AsString() : "";
    ResultadoDeposito r{EstadoDeposito::Hecho};
    GuardaBandera carga(Tablas().CargaMasiva, 1);
    deposito.First();
    for (int i = 0; i < n && !deposito.Eof(); ++i, deposito.Next()) {
        if (TCampo *nd = deposito.FindField(campo::N); nd && deposito.Edit()) {
            nd->SetAsString(numero);
            deposito.Post();
        }
        if (!tabla.Insert()) break;
        CopiarFila(deposito, tabla);
        if (TCampo *id = tabla.FindField(campo::ID)) id->SetAsInteger(huecos[static_cast<size_t>(i)]);
        if (array.guardar) array.guardar(huecos[static_cast<size_t>(i)]);
        if (!tabla.Post()) break;
        ++r.filas;
    }
    return r;
}

ResultadoDeposito SuprimirFila(TTabla &tabla, TTabla &deposito)
{
    const CopiaDeposito antes = Fotografiar(deposito);
    try {
        PrepararDeposito(deposito, tabla);
    } catch (const ErrorBaseDatos &e) {
        Restaurar(deposito, antes);
        return {EstadoDeposito::DepositoFallido, 0, e.what()};
    }
    GuardaControles controles(&tabla);
    try {
        if (!AlDeposito(tabla, deposito)) {
            Restaurar(deposito, antes);
            return {EstadoDeposito::DepositoFallido};
        }
    } catch (const ErrorBaseDatos &e) {
        Restaurar(deposito, antes);
        return {EstadoDeposito::DepositoFallido, 0, e.what()};
    }
    bool borrada;
    {
        GuardaBandera carga(Tablas().CargaMasiva, 1);
        borrada = tabla.Delete();
    }
    if (!borrada) {
        Restaurar(deposito, antes);
        return {EstadoDeposito::Rechazado};
    }
    return {EstadoDeposito::Hecho, 1};
}
