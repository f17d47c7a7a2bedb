#pragma once
// What the data module's table events need from the data frame's window: the refresh of the
// week-marks side form, the page shown and the caption that tells a flexible connection. The data frame installs its implementation while it
// exists; tests install a fake. With none installed (no data frame open) nothing is refreshed,
// there is no filter and no page.

#include "plataforma/servicio.h"

#include <string>

// The data frame's change flags: some table edited since the last clean check; lines, subjects
// of teachers, department lines or entity records inserted, deleted or changed since the last
// page commit. The data module sets them when a record is added or deleted.
extern int DatosSinComprobar;
extern int SesionesModificadas;

// The sessions taken as no longer matching the data (SesionesActualizadas cleared) when a table
// was edited since the last clean check, lines changed since the last page commit, or the data
// changed since they were last saved: the rule by which leaving the data frame sends the solution
// frame entered next to rebuild them.
void OlvidarSesionesSiCambiaron();

enum class PaginaMarco { Otra, Profes, Grupos, Aulas, Conex };

// The filter combos of the sessions page: CBAsigFiltro, CBProfFiltro, CBGrupFiltro,
// CBAulaFiltro, CBConexFiltro.
enum class FiltroSesiones { Asig, Prof, Grup, Aula, Conex };

class ServiciosMarcoDatos {
public:
    virtual ~ServiciosMarcoDatos() = default;

    // Reload the week-marks side form from the current row (TMarcoDatos::ActualizarPref).
    virtual void ActualizarPref() = 0;

    virtual PaginaMarco PaginaActiva() const = 0;
    virtual std::string TituloLFlex() const = 0;                       // caption of LFlex
};

// The data frame's implementation derives from Instalada<ServiciosMarcoDatos> (or is installed with
// InstaladaDurante while the frame exists); the data module reads it with
// Instalado<ServiciosMarcoDatos>().

// The texts of the sessions page's filter bar, which a new session line takes. The sessions page
// installs its implementation while it exists; with none there is no filter.
class TextosFiltroSesiones {
public:
    virtual ~TextosFiltroSesiones() = default;
    virtual std::string TextoFiltro(FiltroSesiones combo) const = 0;   // "" is no filter
};
