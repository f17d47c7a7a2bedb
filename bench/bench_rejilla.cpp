// Times the data grid over a table shaped like "asig.dbf" (10,000 rows by default), offscreen:
// page down to the last row and back up with the keys, repainting after each page, then change
// the order three times (the model is reset and the grid repainted). Prints the time per page
// (median, 95th percentile, maximum); the target is a 95th percentile under 16 ms. Each figure
// is given twice: elapsed time, and the process's processor time (which a busy machine does not
// inflate by making the benchmark wait for a processor).
// Usage: bench_rejilla [rows].

#include "tabla_asig.h"

#include "plataforma/gui/rejilladatos.h"
#include "principal/camposmodulo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

double MsProceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Medida {
    double reloj, proceso;
};

void Cifras(const char *nombre, const std::vector<Medida> &medidas)
{
    if (medidas.empty()) return;
    for (const bool proceso : {false, true}) {
        std::vector<double> v;
        for (const Medida &m : medidas) v.push_back(proceso ? m.proceso : m.reloj);
        std::sort(v.begin(), v.end());
        const auto en = [&v](double p) {
            return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
        };
        std::printf("%-30s %-8s %4zu veces  mediana %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", nombre,
                    proceso ? "proceso" : "reloj", v.size(), en(0.5), en(0.95), v.back());
    }
}

// One key press on the grid and the repaint it leads to; the time of both.
Medida Tecla(RejillaDatos &rejilla, Qt::Key tecla)
{
    const auto t0 = Reloj::now();
    const double p0 = MsProceso();
    QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&rejilla, &pulsada);
    rejilla.viewport()->repaint();
    return {Ms(t0), MsProceso() - p0};
}

} // namespace

int main(int argc, char **argv)
{
    const int filas = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (filas < 1 || filas > 29000) {
        std::fprintf(stderr, "uso: bench_rejilla [filas 1..29000]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::string plantilla = (std::filesystem::temp_directory_path() / "seltavio-bench-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) return 1;
    const std::string carpeta = plantilla;
    CrearAsig(carpeta);
    {
        TTabla t;
        t.SetDatabaseName(carpeta);
        t.SetTableName("asig");
        t.SetIndexName("N");
        t.CamposPersistentes = presentacion::CamposAsig();
        t.Open();
        LlenarAsig(t, filas);
        t.First();

        RejillaDatos rejilla;
        rejilla.resize(1000, 700);
        rejilla.SetTabla(&t);
        rejilla.show();
        QApplication::processEvents();
        auto t0 = Reloj::now();
        rejilla.viewport()->repaint();
        std::printf("%d filas; primer pintado %.2f ms\n", filas, Ms(t0));

        std::vector<Medida> bajar, subir;
        while (t.RecNo() < t.RecordCount()) bajar.push_back(Tecla(rejilla, Qt::Key_PageDown));
        while (t.RecNo() > 1) subir.push_back(Tecla(rejilla, Qt::Key_PageUp));
        Cifras("pagina abajo hasta el final", bajar);
        Cifras("pagina arriba hasta el inicio", subir);
        std::vector<Medida> todas = bajar;
        todas.insert(todas.end(), subir.begin(), subir.end());
        Cifras("todas las paginas", todas);

        for (const char *indice : {"PROF", "ASIG", "N"}) {
            t0 = Reloj::now();
            const double p0 = MsProceso();
            t.SetIndexName(indice);
            rejilla.viewport()->repaint();
            std::printf("ordenar por %-5s reloj %8.2f ms  proceso %8.2f ms\n", indice, Ms(t0), MsProceso() - p0);
        }
        t0 = Reloj::now();
        t.Last();
        rejilla.viewport()->repaint();
        std::printf("ir al final (Last) %7.2f ms\n", Ms(t0));
        rejilla.SetTabla(nullptr);
        t.Close();
    }
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    return 0;
}
