#pragma once
// Fixture of the transfer and check tests: the engine fixture plus the working tables the
// transfers and checks use, created empty in a temporary folder with the data module's layouts
// and installed in its place (without its table events, so that a test's own rows stay as
// written), and a scripted data frame link.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "datos/tablasdatos.h"

#include <optional>
#include <string>
#include <vector>

// The frame's part, recorded: its current table, the filter dialog's conditions, how often the
// filter bar was rebuilt and the panels laid out, and what each session-line check told it.
class MarcoFalso : public EnlaceMarcoDatos, public EnlaceFiltroSesiones {
public:
    TTabla *TablaActual() override { return actual; }
    void FijarTablaActual(TTabla *t) override { actual = t; }
    std::vector<CondicionFiltro> CondicionesDialogoFiltro() override { return dialogo; }
    void FijarCondicionesDialogoFiltro(const std::vector<CondicionFiltro> &c) override { dialogo = c; }
    void AplicarBarraFiltro() override { ++barra; }
    void FiltroTrasComprobar(bool hayErroresAsig) override { avisos.push_back(hayErroresAsig); }
    void AjustarPaneles() override { ++paneles; }

    TTabla *actual = nullptr;
    std::vector<CondicionFiltro> dialogo;
    int barra = 0, paneles = 0;
    std::vector<bool> avisos;
};

// One row of the error table.
struct FilaError {
    std::string texto, tabla;
    int linea, item;
    bool operator==(const FilaError &) const = default;
};
void PrintTo(const FilaError &f, std::ostream *os);

class PruebaDatos : public PruebaMotor {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rows of the error table in the order written (the blank row VaciarErrores starts is not
    // posted, so it is not among them).
    std::vector<FilaError> Errores();
    // The texts of one field of a table, row by row in its current order.
    static std::vector<std::string> Columna(TTabla &t, const char *campo);
    // Appends a row with the given field texts and posts it.
    static void Anadir(TTabla &t, const std::vector<std::pair<const char *, std::string>> &campos);

    CarpetaTemporal carpeta;
    TTabla nomAsg, nomAsgList, prof, profList, grup, grupList, aula, aulaList, asig, asigEstruct,
        asigProf, conex, errores;
    int cargaMasiva = 0, enComprobacion = 0;
    MarcoFalso marco;
    // Installs `marco` as the frame link until TearDown (tests without a frame leave it out).
    void InstalarMarco()
    {
        enlace_.emplace(&marco);
        filtro_.emplace(&marco);
    }

private:
    std::optional<InstaladaDurante<EnlaceMarcoDatos>> enlace_;
    std::optional<InstaladaDurante<EnlaceFiltroSesiones>> filtro_;
};
