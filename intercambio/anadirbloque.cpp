#include "intercambio/anadirbloque.h"

#include "intercambio/huecos.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/mensajes.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <cstdio>
#include <set>
#include <vector>

namespace {

const char *ArchivoTrabajo(TipoAnadir tipo) { return tipo == TipoAnadir::Profes ? "prof.dbf" : "aula.DBF"; }
int Capacidad(TipoAnadir tipo) { return tipo == TipoAnadir::Profes ? MaxProfes : MaxAulas; }

// The fields a row carries from one table to the other; the whole-number ones are copied as
// integers.
struct CamposCopia {
    std::vector<const char *> texto, numero;
};

CamposCopia Copiados(TipoAnadir tipo)
{
    if (tipo == TipoAnadir::Profes)
        return {{campo::ABREV, campo::NOMBRE, campo::DEPART, campo::PREF, campo::CUAD1, campo::CUAD2},
                {campo::MAXHDIA, campo::MINHDIA}};
    return {{campo::ABREV, campo::NOMBRE, campo::EDIFICIO, campo::PREF, campo::CUAD1, campo::CUAD2},
            {campo::MAXALUM}};
}

void Copiar(const CamposCopia &c, TTabla &de, TTabla &a)
{
    for (const char *f : c.texto) a.FieldByName(f)->SetAsString(de.FieldByName(f)->AsString());
    for (const char *f : c.numero) a.FieldByName(f)->SetAsInteger(de.FieldByName(f)->AsInteger());
}

// A cursor of our own over `archivo` in the folder of `junto`, indexed on ABREV.
void AbrirPorAbrev(TTabla &t, const TTabla &junto, const char *archivo)
{
    t.SetDatabaseName(junto.DatabaseName());
    t.SetTableName(archivo);
    t.SetIndexName(campo::ABREV);
    t.Open();
}

// A teacher's department as stored: a blank one is the "-" every teacher without a department
// has, as the teachers page gives one.
std::string Departamento(const std::string &texto)
{
    return texto.find_first_not_of(' ') == std::string::npos ? std::string("-") : texto;
}

std::string Numerada(const std::string &prefijo, int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return prefijo + buf;
}

std::string NombreNumerado(const std::string &prefijo, int n, int ancho)
{
    // The number is what tells the new rows apart: a prefix too long for the field gives way to
    // it, never the number to the prefix.
    const std::string numero = " " + std::to_string(n);
    const std::size_t sitio = ancho > 0 && static_cast<std::size_t>(ancho) > numero.size() ? ancho - numero.size() : 0;
    std::string p = prefijo.substr(0, ancho > 0 ? sitio : prefijo.size());
    while (!p.empty() && p.back() == ' ') p.pop_back();
    return p + numero;
}

bool EnBlanco(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

} // namespace

void ValoresFilaNueva(TipoAnadir tipo, TTabla &temp)
{
    if (tipo == TipoAnadir::Profes) {
        temp.FieldByName(campo::MAXHDIA)->SetAsInteger(MaxHorasProfDia);
        temp.FieldByName(campo::MINHDIA)->SetAsInteger(MinHorasProfDia);
        temp.FieldByName(campo::DEPART)->SetAsString(Departamento(""));
    } else {
        temp.FieldByName(campo::MAXALUM)->SetAsInteger(0);
    }
    const std::string cuadro(200, '.');
    temp.FieldByName(campo::CUAD1)->SetAsString(cuadro);
    temp.FieldByName(campo::CUAD2)->SetAsString(cuadro);
}

void PrepararTablaTemp(TipoAnadir tipo, TTabla &trabajo, TTabla &temp)
{
    if (!trabajo.Active()) trabajo.Open();
    if (!temp.Active()) temp.Open();
    // A lone row with neither abbreviation nor name holds nothing the user typed: it goes. One
    // with an abbreviation is a record the user made, which lines may name: it stays.
    if (trabajo.RecordCount() == 1) {
        trabajo.First();
        const bool vacia = trabajo.FieldByName(campo::NOMBRE)->AsString().empty() &&
                           trabajo.FieldByName(campo::ABREV)->AsString().empty();
        if (vacia) trabajo.Delete();
    }
    temp.EmptyTable();
    if (!temp.Active()) temp.Open();
    const CamposCopia c = Copiados(tipo);
    const std::string indice = trabajo.IndexName();
    trabajo.SetIndexName(campo::N);
    for (trabajo.First(); !trabajo.Eof() && temp.RecordCount() < Capacidad(tipo); trabajo.Next()) {
        temp.Append();
        if (tipo == TipoAnadir::Profes)
            temp.FieldByName(campo::N)->SetAsInteger(trabajo.FieldByName(campo::N)->AsInteger());
        Copiar(c, trabajo, temp);
        temp.Post();
    }
    trabajo.SetIndexName(indice);
    trabajo.First();
    temp.First();
}

void AnadirBloque(TipoAnadir tipo, const ValoresBloque &v, TTabla &temp)
{
    if (v.cuenta < 1) return;
    if (!temp.Active()) temp.Open();
    TTabla trabajo, copia;
    AbrirPorAbrev(trabajo, temp, ArchivoTrabajo(tipo));
    AbrirPorAbrev(copia, temp, temp.TableName().c_str());
    const std::string cuadro(200, '.');
    for (int k = 0; k < v.cuenta; ++k) {
        int n = 1;
        while (trabajo.FindKey({Numerada(v.prefijoAbrev, n)})) ++n;
        while (copia.FindKey({Numerada(v.prefijoAbrev, n)})) ++n;
        temp.Append();
        temp.FieldByName(campo::ABREV)->SetAsString(Numerada(v.prefijoAbrev, n));
        temp.FieldByName(campo::NOMBRE)->SetAsString(NombreNumerado(v.prefijoNombre, n, temp.FieldByName(campo::NOMBRE)->Size()));
        if (tipo == TipoAnadir::Profes) {
            temp.FieldByName(campo::DEPART)->SetAsString(Departamento(v.departEdificio));
            temp.FieldByName(campo::MAXHDIA)->SetAsInteger(MaxHorasProfDia);
            temp.FieldByName(campo::MINHDIA)->SetAsInteger(MinHorasProfDia);
        } else {
            temp.FieldByName(campo::EDIFICIO)->SetAsString(v.departEdificio.substr(0, 1));
            temp.FieldByName(campo::MAXALUM)->SetAsInteger(v.maxAlum);
        }
        temp.FieldByName(campo::CUAD1)->SetAsString(cuadro);
        temp.FieldByName(campo::CUAD2)->SetAsString(cuadro);
        temp.Post();
    }
    trabajo.Close();
    copia.Close();
}

int EscribirTablaTemp(TipoAnadir tipo, TTabla &temp)
{
    if (!temp.Active()) temp.Open();
    // A row opened and left untouched is no record: it goes, as moving away from it would.
    if (temp.LineaNuevaIntacta()) temp.Cancel();
    else if (temp.State() != dsBrowse) temp.Post();
    const TBookmark marca = temp.GetBookmark();
    const auto vacia = [&temp] {
        return EnBlanco(temp.FieldByName(campo::ABREV)->AsString()) && EnBlanco(temp.FieldByName(campo::NOMBRE)->AsString());
    };
    // A name without an abbreviation cannot be a record, and making one up could clash with
    // another: the user is shown the row and writes it.
    int fila = 0;
    for (temp.First(); !temp.Eof(); temp.Next()) {
        ++fila;
        if (!EnBlanco(temp.FieldByName(campo::ABREV)->AsString()) || vacia()) continue;
        CajaMensaje(FormatearMensaje("SFilaSinAbrev",
                                     "La fila %d tiene nombre pero no abreviatura: escr\xED" "bala o borre la fila. "
                                     "No se ha a\xF1" "adido nada.",
                                     fila),
                    TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    TTabla trabajo;
    AbrirPorAbrev(trabajo, temp, ArchivoTrabajo(tipo));
    ReservaHuecos reserva = tipo == TipoAnadir::Profes ? ReservaDe(Profes, MaxProfes) : ReservaDe(Aulas, MaxAulas);

    // Count first: two scratch rows with one new abbreviation make one new row.
    std::set<std::string> nuevas;
    for (temp.First(); !temp.Eof(); temp.Next()) {
        std::string abrev = temp.FieldByName(campo::ABREV)->AsString();
        if (!vacia() && !trabajo.FindKey({abrev})) nuevas.insert(abrev);
    }
    const int cuantas = static_cast<int>(nuevas.size());
    if (trabajo.RecordCount() + cuantas > Capacidad(tipo) || !reserva.Caben(cuantas)) {
        trabajo.Close();
        temp.GotoBookmark(marca);
        Traducir("SNoCabenRegistros", "No caben tantos registros nuevos. No se ha a\xF1" "adido ninguno.",
                 BufferMensaje);
        CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    const CamposCopia c = Copiados(tipo);
    for (temp.First(); !temp.Eof(); temp.Next()) {
        if (vacia()) continue;
        if (trabajo.FindKey({temp.FieldByName(campo::ABREV)->AsString()})) {
            trabajo.Edit();
        } else {
            const int filas = trabajo.RecordCount();
            trabajo.Append();
            trabajo.FieldByName(campo::N)->SetAsInteger((filas + 1) * 10);
            trabajo.FieldByName(campo::ID)->SetAsInteger(reserva.Tomar());
        }
        Copiar(c, temp, trabajo);
        // A record without a name would be taken for an empty one; its abbreviation names it.
        if (EnBlanco(trabajo.FieldByName(campo::NOMBRE)->AsString()))
            trabajo.FieldByName(campo::NOMBRE)->SetAsString(trabajo.FieldByName(campo::ABREV)->AsString());
        if (tipo == TipoAnadir::Profes) {
            TCampo *depart = trabajo.FieldByName(campo::DEPART);
            depart->SetAsString(Departamento(depart->AsString()));
        }
        trabajo.Post();
    }
    trabajo.Close();
    temp.First();
    return 1;
}

void AnadirDepartamentoSiFalta(TTabla &depart, const std::string &texto)
{
    const std::string dep = Departamento(texto);
    if (depart.FindKey({dep})) return;
    depart.Append();
    depart.FieldByName(campo::DEP)->SetAsString(dep);
    depart.Post();
}
