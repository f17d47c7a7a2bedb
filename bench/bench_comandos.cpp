// The data frame's grid commands on 10,000 session lines: a click on the PROF title of the
// sessions grid (sort, renumber, store every line and check them), and the cut of 1,000 selected
// lines followed by their paste. Each is printed in milliseconds; targets: the click under 1 s,
// the cut and the paste together under 1 s. Runs offscreen in a temporary folder.
#include "datos/gui/MarcoDatos.h"
#include "datos_diez_mil.h"
#include "medida.h"
#include "motor/modelo.h"
#include "plataforma/gui/rejilladatos.h"
#include "sesion_datos.h"

#include <QApplication>

#include <cstdio>
#include <memory>

using medida::Ms;
using medida::Reloj;

int main(int argc, char **argv)
{
    SesionDatos sesion(argc, argv);
    if (!sesion.Lista()) return 1;
    {
        LlenarDiezMilLineas();
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        marco->resize(1200, 800);
        marco->show();
        marco->IrAPagina(PaginaDatos::Asig);
        QApplication::processEvents();
        TTabla &asig = sesion.Modulo().TablaAsig;
        auto *rejilla = marco->findChild<RejillaDatos *>(QStringLiteral("DBGridAsig"));

        auto t0 = Reloj::now();
        marco->DBGridTitleButtonClick(rejilla, "PROF");
        std::printf("title click on PROF (sort, renumber, store, check)  %8.1f ms  (target < 1000 ms)\n", Ms(t0));

        // Every tenth line selected, 1,000 in all.
        TListaMarcadores &sel = *rejilla->Seleccion();
        sel.Clear();
        for (int fila = 1; fila <= 10000; fila += 10) {
            asig.SetRecNo(fila);
            sel.SelectRecord();
        }
        t0 = Reloj::now();
        marco->Cortar();
        const double corte = Ms(t0);
        asig.Last();
        t0 = Reloj::now();
        marco->Pegar();
        const double pegado = Ms(t0);
        std::printf("cut of 1,000 selected lines                         %8.1f ms\n", corte);
        std::printf("paste of the 1,000 lines                            %8.1f ms\n", pegado);
        std::printf("cut and paste                                       %8.1f ms  (target < 1000 ms)\n",
                    corte + pegado);
        std::printf("lines after the paste: %d\n", asig.RecordCount());
        marco.reset();
    }
    return 0;
}
