// The data frame on a data set of 10,000 session lines (over 200 groups, 400 teachers and 200
// rooms): the frame's creation (every working table filled from the arrays), Renumerar of the
// sessions table, and the commit of the sessions page. Each is printed in milliseconds; targets:
// Renumerar under 300 ms, the commit under 2 s. Runs offscreen in a temporary folder.
#include "datos/gui/MarcoDatos.h"
#include "datos/renumerar.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/gui/serviciosprograma.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

template <std::size_t N> void Poner(char (&campo)[N], const std::string &t)
{
    std::memset(campo, 0, N);
    std::strncpy(campo, t.c_str(), N - 1);
}

void Recurso(TRecurso *r, int i, const std::string &abrev)
{
    r[i].ID = i;
    r[i].N = i + 1;
    Poner(r[i].ABREV, abrev);
    std::memset(r[i].Cuadro, '.', sizeof r[i].Cuadro);
}

// 40 subjects, 200 groups, 400 teachers, 200 rooms and 10,000 lines of two hours.
void LlenarDatos()
{
    VaciarDatos();
    for (int a = 0; a < 40; ++a) {
        NomAsigs[a].ID = a;
        Poner(NomAsigs[a].ABREV, "A" + std::to_string(a));
        Poner(NomAsigs[a].NOMBRE, "Asignatura " + std::to_string(a));
        NomAsigs[a].POND = 3;
    }
    NumNomAsig = 40;
    for (int g = 0; g < 200; ++g) Recurso(Grupos, g, "G" + std::to_string(g));
    for (int p = 0; p < 400; ++p) Recurso(Profes, p, "P" + std::to_string(p));
    for (int r = 0; r < 200; ++r) Recurso(Aulas, r, "R" + std::to_string(r));
    NumGrupos = 200;
    NumProfes = 400;
    NumAulas = 200;
    for (int l = 0; l < 10000; ++l) {
        TLineaAsig &x = LineasAsig[l];
        x.ID = l;
        const int a = (l * 7) % 40, g = l % 200, p = (l * 13) % 400, r = (l * 3) % 200;
        Poner(x.ASIG, NomAsigs[a].ABREV);
        Poner(x.GRUP, Grupos[g].ABREV);
        Poner(x.PROF, Profes[p].ABREV);
        Poner(x.AULA, Aulas[r].ABREV);
        x.IdNomAsig = a, x.IdGrupo = g, x.IdProfe = p, x.IdAula = r, x.IdActiv = NINGUNO;
        Poner(x.NHORAS, "2");
        Poner(x.SESI, "11");
        x.NCON = x.NCONFLEX = x.NIVELCON = NINGUNO;
    }
    NumLineasAsig = 10000;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ServiciosPrograma servicios;
    QTemporaryDir carpeta;
    const auto anterior = std::filesystem::current_path();
    std::filesystem::current_path(carpeta.path().toStdString());
    if (!ReservarMemoria()) return 1;
    {
        TDataMod modulo;
        CrearTablasTrabajo();
        LlenarDatos();

        auto t0 = Reloj::now();
        auto marco = std::make_unique<TMarcoDatos>(nullptr, 0);
        std::printf("creation of the frame (10,000 lines)   %8.1f ms\n", Ms(t0));

        marco->IrAPagina(PaginaDatos::Asig);
        TTabla &asig = modulo.TablaAsig;
        OrdenarPor(asig, "PROF");
        t0 = Reloj::now();
        Renumerar(asig);
        std::printf("Renumerar of the sessions table         %8.1f ms  (target < 300 ms)\n", Ms(t0));

        OrdenarPor(asig, "GRUP");
        t0 = Reloj::now();
        marco->SalirPagina();
        std::printf("commit of the sessions page             %8.1f ms  (target < 2000 ms)\n", Ms(t0));
        marco.reset();
    }
    std::filesystem::current_path(anterior);
    return 0;
}
