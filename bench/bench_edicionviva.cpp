// Live editing of the data frame, offscreen in a temporary folder:
//   - on the synthetic L school, a move to the next teacher on the teachers page (the page's
//     session lines refiltered and renumbered, the connection keys rebuilt); target under 50 ms;
//   - on a data set of 10,000 session lines (the L school's lines repeated), a rename of a
//     teacher that 100 lines use (the store, the copy into the lines and the reload of the
//     sessions table); target under 300 ms.
// Each is run 50 times and printed as median and maximum, in elapsed and processor time.
#include "datos/gui/MarcoDatos.h"
#include "escuela_sintetica.h"
#include "medida.h"
#include "motor/modelo.h"
#include "principal/tablastrabajo.h"
#include "sesion_datos.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The school's lines repeated up to 10,000 (the copies outside any connection), and 100 of them,
// spread through the table, given a teacher of their own, who is returned.
int DiezMilLineas()
{
    const int originales = NumLineasAsig;
    for (int l = originales; l < MaxLineasAsig; ++l) {
        LineasAsig[l] = LineasAsig[l % originales];
        LineasAsig[l].ID = l;
        LineasAsig[l].NCON = LineasAsig[l].NCONFLEX = LineasAsig[l].NIVELCON = NINGUNO;
    }
    NumLineasAsig = MaxLineasAsig;
    const int nuevo = NumProfes++;
    TRecurso &p = Profes[nuevo];
    p.ID = nuevo;
    p.N = nuevo + 1;
    std::strcpy(p.ABREV, "BEN");
    std::strcpy(p.NOMBRE, "Benchmark");
    std::memset(p.Cuadro, '.', sizeof p.Cuadro);
    for (int k = 0; k < 100; ++k) {
        TLineaAsig &x = LineasAsig[k * 100 + 7];
        std::memcpy(x.PROF, p.ABREV, sizeof x.PROF);
        x.IdProfe = nuevo;
    }
    return nuevo;
}

void EnPaginaDeProfesores(TMarcoDatos &marco)
{
    marco.IrAPagina(PaginaDatos::Profes);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    SesionDatos sesion(argc, argv);
    if (!sesion.Lista()) return 1;
    {
        const sintetica::Resumen r = sintetica::CrearEscuela(2026, sintetica::Tamano::L);
        std::printf("escuela L: %d grupos, %d profesores, %d lineas\n", r.grupos, r.profes, r.lineas);
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        EnPaginaDeProfesores(*marco);
        TTabla &p = sesion.Modulo().TablaProf;
        p.First();
        medida::MedirYMostrar("mover al profesor siguiente (escuela L)", 44, 50, 50, [&](int) {
            p.Next();
            if (p.Eof()) p.First();
        });
        marco.reset();

        CrearTablasTrabajo();
        sintetica::CrearEscuela(2026, sintetica::Tamano::L);
        const int renombrado = DiezMilLineas();
        marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        EnPaginaDeProfesores(*marco);
        p.SetIndexName("ABREV");
        p.FindKey({"BEN"});
        medida::MedirYMostrar("renombrar un profesor de 100 lineas (10.000)", 44, 50, 300, [&](int i) {
            p.Edit();
            p.FieldByName("ABREV")->SetAsString(i % 2 ? "ZZA" : "ZZB");
        });
        p.Post();
        std::printf("lineas con la abreviatura nueva: %d\n",
                    static_cast<int>(std::count_if(LineasAsig, LineasAsig + NumLineasAsig,
                                                   [&](const TLineaAsig &l) {
                                                       return l.IdProfe == renombrado && std::strcmp(l.PROF, "ZZA") == 0;
                                                   })));
        marco.reset();
    }
    return 0;
}
