#pragma once
// What the transfers and the data checks reach outside the engine arrays: the data module's
// working tables and its two flags, the data frame's part of the work (its current table, the
// layout of the error panel) and the filters of its sessions page. All are reached through this
// header only, so that the transfers and the checks run headless, in the engine's pre-run checks
// and in the tests, with or without a data frame.
//
// Also the scoped guards that put CargaMasiva, EnComprobacion and a table's disabled controls back
// on every way out of a transfer or a check.

#include "plataforma/servicio.h"
#include "plataforma/tabla.h"
#include "principal/tablasmodulo.h"

#include <functional>
#include <string>
#include <vector>

// The data module's tables and flags (TablasDatos, Tablas()) are the data module's own
// (principal/tablasmodulo.h).

// The data frame's part in the transfers and checks. The frame installs its implementation while
// it exists; without one the transfers and checks do the table and array work alone.
class EnlaceMarcoDatos {
public:
    virtual ~EnlaceMarcoDatos() = default;

    // The frame's current table (TablaActual): the one a single-line store reads.
    virtual TTabla *TablaActual() = 0;
    virtual void FijarTablaActual(TTabla *t) = 0;

    // The main window's layout of the error panel after a whole store.
    virtual void AjustarPaneles() = 0;

    // Asked before the whole sessions table is numbered in its own order or read again from the
    // arrays: what numbers the lines of the page shown again as it showed them, when it shows
    // some of them numbered 1..n on their own (a teacher's, group's, room's or connection's
    // lines); to be called once the table is numbered. Empty otherwise.
    virtual std::function<void()> NumeracionDePagina() { return {}; }

    // The field the sessions page is sorted by (its red title) while that page is shown: the
    // order the whole sessions table is numbered in for the checks of a run. Empty otherwise.
    virtual std::string OrdenDeSesiones() { return {}; }
};

// The filters of the data frame's sessions page in the transfers and checks. The page installs
// its implementation while it exists; without one the transfers and checks leave filters alone.
class EnlaceFiltroSesiones {
public:
    virtual ~EnlaceFiltroSesiones() = default;

    // The conditions of the filter dialog, taken away while the sessions are stored and given
    // back (and applied) afterwards; then the filter bar's own filter is rebuilt and applied again.
    virtual std::vector<CondicionFiltro> CondicionesDialogoFiltro() = 0;
    virtual void FijarCondicionesDialogoFiltro(const std::vector<CondicionFiltro> &c) = 0;
    virtual void AplicarBarraFiltro() = 0;

    // After the check of the session lines: the filter bar is shown and its commands enabled;
    // when the check found faults the bar's combos are emptied, the bar hidden, the filter
    // commands disabled and the sessions table unfiltered, sorted and renumbered again.
    virtual void FiltroTrasComprobar(bool hayErroresAsig) = 0;
};

// The frame's implementation derives from Instalada<EnlaceMarcoDatos>, the sessions page's from
// Instalada<EnlaceFiltroSesiones> (fakes are installed with InstaladaDurante); the transfers and
// checks read them with Instalado<...>().

// Sets an int flag for its lifetime and puts back the value it found, on every way out.
class GuardaBandera {
public:
    GuardaBandera(int *bandera, int valor) : bandera_(bandera)
    {
        if (bandera_) {
            previo_ = *bandera_;
            *bandera_ = valor;
        }
    }
    ~GuardaBandera()
    {
        if (bandera_) *bandera_ = previo_;
    }
    GuardaBandera(const GuardaBandera &) = delete;
    GuardaBandera &operator=(const GuardaBandera &) = delete;

private:
    int *bandera_;
    int previo_ = 0;
};

// Disables a table's data-aware controls for its lifetime.
class GuardaControles {
public:
    explicit GuardaControles(TTabla *t) : tabla_(t)
    {
        if (tabla_) tabla_->DisableControls();
    }
    ~GuardaControles()
    {
        if (tabla_) tabla_->EnableControls();
    }
    GuardaControles(const GuardaControles &) = delete;
    GuardaControles &operator=(const GuardaControles &) = delete;

private:
    TTabla *tabla_;
};

// Walks an open table from its first row in its current order and filter, with its controls
// disabled, and hands each row whose ID lies in 0 .. capacidad - 1 to `fila` with the running
// number from 1; then goes back to the row it was on. A closed table (or null) is not walked.
void RecorrerFilas(TTabla *t, int capacidad, const std::function<void(int id, int fila)> &fila);
// The same, writing the running number into mapa[ID].
void RecontarFilas(TTabla *t, int *mapa, int capacidad);
