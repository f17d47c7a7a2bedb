#pragma once
// The program as it starts: the data module before the main window, the generation and language
// files in the working folder, the placement engine installed, and the frames the program makes.

#include "ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"
#include "comun/semilla_gen_fija.h"
#include "intercambio/gui/FormasIntercambio.h"
#include "motor/colocacion.h"
#include "motor/gui/Generar.h"
#include "motor/modelo.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/idiomas.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <memory>
#include <string>

// The lines of the data set in memory, as text: which data set was read.
inline std::string LineasEnTexto()
{
    std::string r;
    for (int i = 0; i < NumLineasAsig; ++i) {
        const TLineaAsig &l = LineasAsig[i];
        r += std::string(l.ASIG) + '|' + l.GRUP + '|' + l.PROF + '|' + l.AULA + '|' + l.SESI + '\n';
    }
    return r;
}

class ProgramaPrueba : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        modulo_ = std::make_unique<TDataMod>();
        ASSERT_TRUE(InstalarRecursosGen(ARuta(QCoreApplication::applicationDirPath()), carpeta.Ruta()));
        ASSERT_TRUE(InstalarIdiomas(ARuta(QCoreApplication::applicationDirPath()), carpeta.Ruta()));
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
        marcos.Datos = [](TMainForm *duena) { return NuevoMarcoDatos(duena, duena->Tag); };
        marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
        v.resize(1600, 1000);
        v.show();
        return v;
    }
    // Triggers a generation command, then presses "Generar" whenever the dialog waits and
    // "&Salir" once it shows the end. Another modal window goes to `otra`, which says whether
    // it dealt with it.
    void GenerarHastaElFin(QAction *entrada, const std::function<bool(QWidget *)> &otra = {})
    {
        QTimer reloj;
        reloj.setInterval(5);
        bool fin = false;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            const bool hecho = EnEvento("answering the generation dialog", [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (otra && modal && otra(modal)) return;
                auto *f = qobject_cast<TFormGenerar *>(modal);
                if (!f || !f->isVisible()) return;
                if (Componente<QLabel>(*f, "labTextoGen")->text().contains(QStringLiteral("F I N"))) {
                    fin = true;
                    Componente<QPushButton>(*f, "BSalir")->click();
                } else if (Componente<QPushButton>(*f, "BGenerar")->isEnabled()) {
                    Componente<QPushButton>(*f, "BGenerar")->click();
                }
            });
            if (!hecho) reloj.stop();
        });
        reloj.start();
        entrada->trigger();
        ASSERT_TRUE(fin);
    }

private:
    // The program's runs give the same timetable on every test run: a test that acts on what a
    // run placed finds the same sessions where it looks.
    SemillaGenFija semilla_;
    std::unique_ptr<TDataMod> modulo_;
    TMotorColocacion motor_;
    // The data frame's side forms and add dialogs, as the program has them while its window lives.
    FormasIntercambio formas_;
};
