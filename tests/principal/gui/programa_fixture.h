#pragma once
// The program as it starts: the data module before the main window, the generation files in the
// working folder, the placement engine installed, and the frames the program makes.

#include "ventana_fixture.h"

#include "motor/colocacion.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QCoreApplication>

#include <memory>

class ProgramaPrueba : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        modulo_ = std::make_unique<TDataMod>();
        ASSERT_TRUE(InstalarRecursosGen(ARuta(QCoreApplication::applicationDirPath()), carpeta.Ruta()));
    }
    void TearDown() override
    {
        ventana.reset();
        modulo_.reset();
        VentanaPrueba::TearDown();
    }
    // The main window with the program's frames, shown at 1600 x 1000.
    TMainForm &ArrancarPrograma()
    {
        TMainForm &v = Abrir();
        marcos.Datos = NuevoMarcoDatos;
        marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
        v.resize(1600, 1000);
        v.show();
        return v;
    }

private:
    std::unique_ptr<TDataMod> modulo_;
    TMotorColocacion motor_;
};
