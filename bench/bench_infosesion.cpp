// Times the session-information panel and the session editor on a generated timetable: after a
// seeded "PonerTodas" run on a school, the panel's Preparar for every cell of the first groups'
// timetables, as a cell change runs it (the target is under 5 ms: it runs on every key press),
// and the opening of the session editor on a session of the connection with the most lines,
// from creation to its first paint (the target is under 100 ms). Prints the median and the most.
//
// Usage: bench_infosesion [S | M | L | file.dat] [seed] [openings]   (L, 2026 and 20 by default)

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "datos/transferencias.h"
#include "motor/colocacion.h"
#include "motor/modelo.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "principal/gui/serviciosprograma.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/InfoSesion.h"
#include "soluciones/operaciones.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

double Percentil(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

void Informar(const char *que, const std::vector<double> &ms, double objetivo)
{
    std::printf("  %-32s %zu veces, mediana %.2f ms, max %.2f ms (objetivo < %.0f ms)\n", que, ms.size(),
                Percentil(ms, 0.5), Percentil(ms, 1.0), objetivo);
}

// A session of the connection with the most subject lines; -1 when there is none.
int SesionDeConexionMayor(int &lineas)
{
    int mejor = -1;
    lineas = 0;
    for (int n = 1; n < 1000; ++n) {
        const TBloqueConex &b = BloquesConex[n];
        if (!b.Lineas) continue;
        int k = 0;
        while (k < 100 && b.Lineas[k] >= 0) ++k;
        if (k <= lineas) continue;
        for (int i = 0; i <= UltimaSesion; ++i)
            if (Sesiones[i].NCON == n || Sesiones[i].NCONFLEX == n) {
                mejor = i;
                lineas = k;
                break;
            }
    }
    return mejor;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string datos = argc > 1 ? argv[1] : "L";
    const unsigned semilla = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2026;
    const int veces = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / ("bench_infosesion_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path origen = fs::absolute(datos);
    fs::current_path(carpeta);
    CarpetaTrabajo = carpeta.string();
    ServiciosPrograma servicios;
    if (!ReservarMemoria()) return 1;
    PonerConfigPorDefecto(2);
    TDataMod modulo;
    CrearTablasTrabajo();
    corrida::PrepararCarpeta(CarpetaTrabajo);
    TMotorColocacion motor;
    std::string ruta;
    if (!sintetica::AbrirEscuela(datos, origen, carpeta, ruta)) return 1;
    corrida::Ajustes ajustes;
    ajustes.semilla = semilla;
    corrida::Ejecutar(ajustes);
    const corrida::Colocacion col = corrida::ContarColocacion();
    std::printf("%s, semilla %u: %d de %d sesiones colocadas; %d grupos, %d profesores\n", datos.c_str(),
                semilla, col.sesionesPuestas, col.sesiones, NumGrupos, NumProfes);
    CargarTablaNomAsg();
    CargarTablaProf();
    CargarTablaGrup();
    CargarTablaAula();
    CargarTablaAsig();
    {
        TServiciosInfoSesion servicio;
        TFormInfoSesion panel;
        panel.resize(300, 700);
        panel.show();
        QApplication::processEvents();
        std::vector<double> preparar;
        for (int g = 0; g < std::min(NumGrupos, 10); ++g)
            for (int d = 0; d < NumDias; ++d)
                for (int h = 0; h < NumHoras * 2; h += 2) {
                    const auto t0 = Reloj::now();
                    panel.Recursos = Grupos;
                    panel.RecursoActual = g;
                    panel.Dia = d;
                    panel.MediaHora = h;
                    const int s = Grupos[g].Ocupacion[d * NumHoras * 2 + h];
                    SesionActual = s >= 0 ? s : -1;
                    TextoActual = BuscarTextoEnCelda(d, h, Grupos, g);
                    panel.Preparar();
                    panel.repaint();
                    preparar.push_back(Ms(t0));
                }
        Informar("Preparar tras un cambio de celda", preparar, 5);
    }
    int lineas = 0;
    const int s = SesionDeConexionMayor(lineas);
    if (s < 0) {
        std::printf("  no hay conexiones\n");
    } else {
        std::printf("  conexion %d: %d lineas\n", Sesiones[s].NCONFLEX != NINGUNO ? Sesiones[s].NCONFLEX
                                                                                  : Sesiones[s].NCON,
                    lineas);
        std::vector<double> abrir;
        for (int i = 0; i < veces; ++i) {
            const auto t0 = Reloj::now();
            SesionEditada = s;
            TextoEditado = -1;
            auto *e = new TFormEditarSesion1;
            e->Recursos = Grupos;
            e->RecursoActual = 0;
            e->show();
            e->repaint();
            abrir.push_back(Ms(t0));
            delete e;
        }
        Informar("Abrir el editor", abrir, 100);
    }
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return 0;
}
