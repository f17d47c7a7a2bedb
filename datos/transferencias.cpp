/*
 * Moves subject names, teachers, groups and rooms between the engine arrays and their working
 * tables in both directions, and converts connection numbers, levels and week-mark cells to and
 * from table text. A load empties the table, appends one row per array entry whose ID is in range,
 * records each slot's position in a Fila* map, and holds CargaMasiva at 1 while it appends. A
 * store walks every row in table order, reads the row's ID field as the slot and rebuilds that
 * slot from the row's fields, raising the array count to cover it. Teachers, groups and rooms
 * share a single path: Entidad picks the array, count, map and tables for each Clase.
 */
#include "datos/transferencias.h"

#include "datos/Error.h"
#include "datos/mensajeserror.h"
#include "datos/tablasdatos.h"
#include "datos/transfercomun.h"
#include "motor/busquedas.h"
#include "motor/condiciones.h"
#include "motor/modelo.h"
#include "principal/campos.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace transfer;

// The week's cells are split between two fields: CUAD1 holds cells 0..199 and CUAD2 holds the
// cells from here on.
constexpr int PrimeraCeldaCuad2 = 200;

std::string TextoPref(const char *condiciones)
{
    char texto[TamTextoCondiciones] = {};
    CondicionesATexto(condiciones, texto);
    return texto;
}

// The PREF text is cut to one byte short of the buffer, so the zeroed buffer stays terminated
// before TextoACondiciones parses it.
void LeerPref(TTabla &t, char *condiciones)
{
    char texto[TamTextoCondiciones] = {};
    const std::string pref = Leer(t, campo::PREF);
    std::memcpy(texto, pref.data(), std::min(pref.size(), sizeof texto - 1));
    TextoACondiciones(condiciones, texto);
}

// Two cells per day and hour. For example, 5 days of 12 hours gives 120 cells in use. The result
// is never negative and never exceeds NumCeldasSemana.
int CeldasEnUso() { return std::clamp(NumDias * NumHoras * 2, 0, NumCeldasSemana); }

} // namespace

// --- Pure conversions --------------------------------------------------------------------------

std::string TextoConexion(int n)
{
    // Out-of-range numbers give an empty text. "%03d" pads in-range numbers, so 7 becomes "007",
    // which fits the 8-byte buffer with its terminator.
    if (n < 1 || n > 999) return {};
    char t[8];
    std::snprintf(t, sizeof t, "%03d", n);
    return t;
}

std::string TextoNivelConexion(int n)
{
    if (n < 1 || n > 9) return {};
    return std::to_string(n);
}

int ValorTexto(const std::string &texto)
{
    // strtol gives 0 when there is no leading number, and "12abc" gives 12. The clamp keeps the
    // long within int before the cast.
    const long v = std::strtol(texto.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, -1000000000L, 1000000000L));
}

short ConexionDeTexto(const std::string &texto)
{
    const int v = ValorTexto(texto);
    // Zero, negative values and anything from 1000 up (including text with no number, which reads
    // as 0) become NINGUNO.
    return static_cast<short>(v >= 1 && v <= 999 ? v : NINGUNO);
}

short NivelDeTexto(const std::string &texto)
{
    const int v = ValorTexto(texto);
    return static_cast<short>(v >= 1 && v <= 9 ? v : NINGUNO);
}

std::string TextoCuad1(const char *Cuadro)
{
    // With 120 cells in use CUAD1 takes 120 characters; with 300 it takes only the first 200.
    return std::string(Cuadro, std::min(CeldasEnUso(), PrimeraCeldaCuad2));
}

std::string TextoCuad2(const char *Cuadro)
{
    const int n = CeldasEnUso();
    // A week of 200 cells or fewer has nothing beyond CUAD1, so CUAD2 is empty.
    if (n <= PrimeraCeldaCuad2) return {};
    return std::string(Cuadro + PrimeraCeldaCuad2, n - PrimeraCeldaCuad2);
}

void TextosACuadro(char *Cuadro, const std::string &cuad1, const std::string &cuad2)
{
    const int n = CeldasEnUso();
    // Only the cells in use are touched: they become '.' before either text is copied over them.
    std::memset(Cuadro, '.', n);
    // A text shorter than its cells leaves the rest of them free ('.').
    const int en1 = std::min(n, PrimeraCeldaCuad2);
    std::memcpy(Cuadro, cuad1.data(), std::min<std::size_t>(cuad1.size(), en1));
    if (n > PrimeraCeldaCuad2)
        std::memcpy(Cuadro + PrimeraCeldaCuad2, cuad2.data(),
                    std::min<std::size_t>(cuad2.size(), n - PrimeraCeldaCuad2));
}

// --- Subject names -----------------------------------------------------------------------------

namespace {

void AcotarColores(TNomAsig &a, int posicion)
{
    // Colours are bounded in place on the record. A background of ColorBlanco or above takes the
    // position's connection colour, a style of 8 or more becomes 0, and an out-of-range font
    // colour becomes 0.
    if (a.COLORFONDO >= ColorBlanco) a.COLORFONDO = ColorConex(posicion);
    if (a.ESTILOFOND >= 8) a.ESTILOFOND = 0;
    if (a.COLORFUENT >= ColorBlanco) a.COLORFUENT = 0;
}

void EscribirNomAsig(TTabla &t, const TNomAsig &a, int n)
{
    Escribir(t, campo::N, n);
    Escribir(t, campo::ID, a.ID);
    Escribir(t, campo::NOMBRE, Texto(a.NOMBRE));
    Escribir(t, campo::ABREV, Texto(a.ABREV));
    Escribir(t, campo::ABREV8, Texto(a.ABREV8));
    Escribir(t, campo::POND, a.POND);
    Escribir(t, campo::ACTIV, a.ACTIV);
    // Colours go to the table as decimal text, so that an emptied colour field can later mean
    // "keep the previous colour".
    Escribir(t, campo::COLORFONDO, std::to_string(a.COLORFONDO));
    Escribir(t, campo::ESTILOFOND, a.ESTILOFOND);
    Escribir(t, campo::COLORFUENT, std::to_string(a.COLORFUENT));
}

void VaciarNomAsig(TNomAsig &a)
{
    std::memset(&a, 0, sizeof a);
    a.ID = NINGUNO;
}

// A colour field's value; an empty text keeps the colour the record had.
int LeerColor(TTabla &t, const char *campo, int anterior)
{
    const std::string v = Leer(t, campo);
    return v.empty() ? anterior : ValorTexto(v);
}

} // namespace

void CargarTablaNomAsg()
{
    const TablasDatos &d = Tablas();
    if (!d.NomAsg) return;
    TTabla &t = *d.NomAsg;
    Reabrir(t, d.NomAsgList);
    {
        GuardaControles controles(&t);
        {
            GuardaBandera carga(d.CargaMasiva, 1);
            int n = 0;
            for (int j = 0; j < NumNomAsig && j < MaxNomAsig; ++j) {
                TNomAsig &a = NomAsigs[j];
                // Entries whose ID is outside 0..MaxNomAsig-1 get no row and no map entry.
                if (a.ID < 0 || a.ID >= MaxNomAsig) continue;
                // The map takes the 1-based array position, while N takes the running row count.
                // If entry 2 is skipped, entry 3 gets map value 4 but N 3.
                FilaNomAsig[a.ID] = j + 1;
                AcotarColores(a, j);
                t.Append();
                EscribirNomAsig(t, a, ++n);
                t.Post();
            }
        }
        t.First();
    }
    // The list twin closed by Reabrir is reopened only once the load has finished.
    if (d.NomAsgList) d.NomAsgList->Open();
}

namespace {

// The store of one name; fondo and fuente are the colours an empty colour text keeps.
void GuardarNomAsig(TTabla &t, int hueco, int fondo, int fuente)
{
    TNomAsig &a = NomAsigs[hueco];
    // The slot is zeroed first, so a field this store does not read cannot keep a stale value.
    VaciarNomAsig(a);
    Poner(a.ABREV, Leer(t, campo::ABREV));
    a.ID = hueco;
    // Unlike a load, a store fills the map from the row's N field.
    FilaNomAsig[hueco] = LeerEntero(t, campo::N);
    Poner(a.NOMBRE, Leer(t, campo::NOMBRE));
    Poner(a.ABREV8, Leer(t, campo::ABREV8));
    a.POND = static_cast<signed char>(LeerEntero(t, campo::POND));
    a.ACTIV = LeerEntero(t, campo::ACTIV);
    // A name that any session line uses as its activity is forced active, whatever the ACTIV field
    // says.
    for (int l = 0; l < NumLineasAsig; ++l) {
        if (LineasAsig[l].IdActiv == hueco) {
            a.ACTIV = 1;
            break;
        }
    }
    a.COLORFONDO = LeerColor(t, campo::COLORFONDO, fondo);
    a.ESTILOFOND = LeerEntero(t, campo::ESTILOFOND);
    a.COLORFUENT = LeerColor(t, campo::COLORFUENT, fuente);
    AcotarColores(a, hueco);
    // The count only grows here: storing slot 9 into a count of 4 makes it 10.
    if (hueco >= NumNomAsig) NumNomAsig = hueco + 1;
}

} // namespace

void GuardarRegistroNomAsg(int hueco)
{
    TTabla *t = Tablas().NomAsg;
    if (!t || hueco < 0 || hueco >= MaxNomAsig) return;
    // The slot's current colours are passed in, so an empty colour text leaves them unchanged.
    GuardarNomAsig(*t, hueco, NomAsigs[hueco].COLORFONDO, NomAsigs[hueco].COLORFUENT);
}

void GuardarTablaNomAsg()
{
    const TablasDatos &d = Tablas();
    if (!d.NomAsg || !d.NomAsg->Active()) return;
    TTabla &t = *d.NomAsg;
    t.FlushBuffers();
    if (d.NomAsgList && d.NomAsgList->Active()) d.NomAsgList->Refresh();
    // The table is the whole truth of the names: every slot is cleared, keeping only the colours
    // that an empty colour text leaves as they were.
    std::vector<std::pair<int, int>> colores(MaxNomAsig);
    // Both colours are saved before each slot is cleared, because the clearing zeroes them.
    for (int s = 0; s < MaxNomAsig; ++s) {
        colores[s] = {NomAsigs[s].COLORFONDO, NomAsigs[s].COLORFUENT};
        VaciarNomAsig(NomAsigs[s]);
    }
    NumNomAsig = 0;
    // Rows whose ID is out of range are skipped. If two rows share an ID, the later row in table
    // order is the one left in the slot.
    RecorrerParaGuardar(t, true, [&] {
        const int hueco = LeerEntero(t, campo::ID);
        if (hueco >= 0 && hueco < MaxNomAsig)
            GuardarNomAsig(t, hueco, colores[hueco].first, colores[hueco].second);
    });
    ComprobarNombresAsig();
    AjustarPaneles();
}

// --- Teachers, groups and rooms ------------------------------------------------------------------

namespace {

enum class Clase { Prof, Grup, Aula };

// Groups, for one Clase, the record array, the count and row map it updates, and its table and
// list twin.
struct Entidad {
    Clase clase;
    TRecurso *recursos;
    int *cuenta;
    int *mapa;
    TTabla *tabla, *lista;
    const char *nombre;   // for ComprobarTabla
};

// Any value other than Prof or Grup falls through to the rooms.
Entidad DeClase(Clase c)
{
    const TablasDatos &d = Tablas();
    switch (c) {
    case Clase::Prof: return {c, Profes, &NumProfes, FilaProf, d.Prof, d.ProfList, "Prof"};
    case Clase::Grup: return {c, Grupos, &NumGrupos, FilaGrup, d.Grup, d.GrupList, "Grup"};
    case Clase::Aula: break;
    }
    return {c, Aulas, &NumAulas, FilaAula, d.Aula, d.AulaList, "Aula"};
}

// N, ID, ABREV, PREF, CUAD1 and CUAD2 are written for every class; the other fields depend on the
// class.
void EscribirRecurso(TTabla &t, Clase c, const TRecurso &r)
{
    Escribir(t, campo::N, r.N);
    Escribir(t, campo::ID, r.ID);
    Escribir(t, campo::ABREV, Texto(r.ABREV));
    switch (c) {
    case Clase::Prof:
        Escribir(t, campo::NOMBRE, Texto(r.NOMBRE));
        Escribir(t, campo::MAXHDIA, r.MAXHDIA);
        Escribir(t, campo::MINHDIA, r.MINHDIA);
        Escribir(t, campo::DEPART, Texto(r.DEPART));
        break;
    case Clase::Grup:
        Escribir(t, campo::TURNO, Texto(r.TURNO));
        Escribir(t, campo::NIVEL, Texto(r.NIVEL));
        Escribir(t, campo::CURSO, Texto(r.CURSO));
        Escribir(t, campo::GRUPO, Texto(r.GRUPO));
        Escribir(t, campo::MAXALUM, r.MAXALUM);
        Escribir(t, campo::DESCRIP, Texto(r.DESCRIP));
        break;
    case Clase::Aula:
        Escribir(t, campo::NOMBRE, Texto(r.NOMBRE));
        Escribir(t, campo::MAXALUM, r.MAXALUM);
        Escribir(t, campo::EDIFICIO, Texto(r.EDIFICIO));
        break;
    }
    Escribir(t, campo::PREF, TextoPref(r.Condiciones));
    Escribir(t, campo::CUAD1, TextoCuad1(r.Cuadro));
    Escribir(t, campo::CUAD2, TextoCuad2(r.Cuadro));
}

// The record is not cleared first, so fields this class does not read keep their old values; only
// groups zero NOMBRE. The slot's ID always becomes the slot.
void LeerRecurso(TTabla &t, Clase c, TRecurso &r, int hueco)
{
    Poner(r.ABREV, Leer(t, campo::ABREV));
    r.N = LeerEntero(t, campo::N);
    r.ID = hueco;
    switch (c) {
    case Clase::Prof:
        Poner(r.NOMBRE, Leer(t, campo::NOMBRE));
        Poner(r.DEPART, Leer(t, campo::DEPART));
        r.MAXHDIA = LeerEntero(t, campo::MAXHDIA);
        r.MINHDIA = LeerEntero(t, campo::MINHDIA);
        break;
    case Clase::Grup:
        std::memset(r.NOMBRE, 0, sizeof r.NOMBRE);
        Poner(r.TURNO, Leer(t, campo::TURNO));
        Poner(r.NIVEL, Leer(t, campo::NIVEL));
        Poner(r.CURSO, Leer(t, campo::CURSO));
        Poner(r.GRUPO, Leer(t, campo::GRUPO));
        Poner(r.DESCRIP, Leer(t, campo::DESCRIP));
        r.MAXALUM = LeerEntero(t, campo::MAXALUM);
        break;
    case Clase::Aula:
        Poner(r.NOMBRE, Leer(t, campo::NOMBRE));
        Poner(r.EDIFICIO, Leer(t, campo::EDIFICIO));
        r.MAXALUM = LeerEntero(t, campo::MAXALUM);
        break;
    }
    LeerPref(t, r.Condiciones);
    // The occupation array is created on the first read, with NumCeldasSemana cells all LIBRE. An
    // existing one is kept as it is.
    if (!r.Ocupacion) {
        r.Ocupacion = new int[NumCeldasSemana];
        std::fill(r.Ocupacion, r.Ocupacion + NumCeldasSemana, LIBRE);
    }
    TextosACuadro(r.Cuadro, Leer(t, campo::CUAD1), Leer(t, campo::CUAD2));
}

void CargarRecursos(Clase c)
{
    const Entidad e = DeClase(c);
    if (!e.tabla) return;
    TTabla &t = *e.tabla;
    Reabrir(t, e.lista);
    {
        GuardaControles controles(&t);
        {
            GuardaBandera carga(Tablas().CargaMasiva, 1);
            // All three classes are bounded by MaxProfes, both for the entries walked and for the
            // IDs accepted.
            for (int j = 0; j < *e.cuenta && j < MaxProfes; ++j) {
                const TRecurso &r = e.recursos[j];
                if (r.ID < 0 || r.ID >= MaxProfes) continue;
                e.mapa[r.ID] = j + 1;
                t.Append();
                EscribirRecurso(t, c, r);
                t.Post();
            }
        }
        t.First();
    }
    if (e.lista) e.lista->Open();
}

void GuardarRegistroRecurso(Clase c, int hueco)
{
    const Entidad e = DeClase(c);
    if (!e.tabla || hueco < 0 || hueco >= MaxProfes) return;
    LeerRecurso(*e.tabla, c, e.recursos[hueco], hueco);
    // The count grows to cover the slot stored and never shrinks here.
    if (hueco >= *e.cuenta) *e.cuenta = hueco + 1;
}

void GuardarRecursos(Clase c)
{
    const Entidad e = DeClase(c);
    if (!e.tabla || !e.tabla->Active()) return;
    TTabla &t = *e.tabla;
    // An empty group table stores nothing and runs no check.
    if (c == Clase::Grup && t.IsEmpty()) return;
    t.FlushBuffers();
    if (e.lista && e.lista->Active()) e.lista->Refresh();
    *e.cuenta = 0;
    int fila = 0;
    RecorrerParaGuardar(t, true, [&] {
        const int hueco = LeerEntero(t, campo::ID);
        if (hueco < 0 || hueco >= MaxProfes) return;
        GuardarRegistroRecurso(c, hueco);
        // The map takes the row's 1-based place in the table's current order. For example, the
        // third row stored gets 3, whatever its N field holds.
        e.mapa[hueco] = ++fila;
    });
    // The check runs under the table's name, with -1 as its second argument.
    ComprobarTabla(e.nombre, -1);
    AjustarPaneles();
}

} // namespace

// Each public entry forwards to the shared path with its class.
void CargarTablaProf() { CargarRecursos(Clase::Prof); }
void CargarTablaGrup() { CargarRecursos(Clase::Grup); }
void CargarTablaAula() { CargarRecursos(Clase::Aula); }
void GuardarTablaProf() { GuardarRecursos(Clase::Prof); }
void GuardarTablaGrup() { GuardarRecursos(Clase::Grup); }
void GuardarTablaAula() { GuardarRecursos(Clase::Aula); }
void GuardarRegistroProf(int hueco) { GuardarRegistroRecurso(Clase::Prof, hueco); }
void GuardarRegistroGrup(int hueco) { GuardarRegistroRecurso(Clase::Grup, hueco); }
void GuardarRegistroAula(int hueco) { GuardarRegistroRecurso(Clase::Aula, hueco); }
