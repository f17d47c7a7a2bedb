#pragma once
// Fixture of the data frame's tests: the engine fixture, the data module's working tables in a
// temporary folder that is the working folder meanwhile, the scripted message seam, and the
// frame alone (no main window) made on demand.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "paginas_marco.h"
#include "comun/falsos.h"
#include "datos/Error.h"
#include "datos/gui/MarcoDatos.h"
#include "datos/gui/reinicio.h"
#include "principal/Modulo.h"
#include "principal/reinicio.h"
#include "principal/tablastrabajo.h"

#include <QApplication>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PruebaMarco : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        ReiniciarPrincipal();
        ReiniciarMarcoDatos();
        UsarProfIndeterminado = 1;
        anterior_ = std::filesystem::current_path();
        std::filesystem::current_path(carpeta.Ruta());
        dm = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
    }
    void TearDown() override
    {
        marco.reset();
        dm.reset();
        std::filesystem::current_path(anterior_);
        UsarProfIndeterminado = 0;
    }

    TMarcoDatos &Crear(int modo = 0)
    {
        marco = std::make_unique<TMarcoDatos>(nullptr, modo);
        marco->resize(900, 700);
        marco->show();
        QApplication::processEvents();
        return *marco;
    }

    // The tiny school made free of faults: every check passes on it.
    static void EscuelaLimpia()
    {
        escuela::CrearEscuela();
        for (int l = 0; l < NumLineasAsig; ++l) LineasAsig[l].TIPO = '\0';
        std::strcpy(LineasAsig[5].SESICON, "2");
        std::strcpy(LineasAsig[6].SESICON, "2");
        for (int a = 0; a < NumNomAsig; ++a) NomAsigs[a].POND = 3;
        AsigProfs[0].NGR[1] = 0;
    }

    // The texts of one field of a table, row by row in its current order.
    static std::vector<std::string> Columna(TTabla &t, const char *campo)
    {
        std::vector<std::string> v;
        for (int i = 0; i < t.RecordCount(); ++i) v.push_back(t.AsStringEnFila(i, t.FieldByName(campo)->Index()));
        return v;
    }

    CarpetaTemporal carpeta;
    MensajesGuionados mensajes;
    std::unique_ptr<TDataMod> dm;
    std::unique_ptr<TMarcoDatos> marco;

private:
    std::filesystem::path anterior_;
};
