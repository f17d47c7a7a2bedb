// Times the document exporters on a large report: after a seeded "PonerTodas" run on a school,
// the all-groups timetable print (A4 lying, margins of 10 mm) is laid out once and saved in every
// format the preview's "Guardar" offers, printing the pages, the files and the time of each
// (none should pass 3 s).
//
// Usage: bench_exportar [S | M | L | file.dat] [seed]   (L and 2026 by default)

#include "bench/escuela_resuelta.h"
#include "bench/informe_grupos.h"
#include "plataforma/exportar.h"
#include "plataforma/gui/exportadores.h"
#include "plataforma/gui/pintorinforme.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char **argv)
{
    using Reloj = std::chrono::steady_clock;
    ArranqueEscuela arranque("bench_exportar", argc, argv);
    if (!arranque.Lista()) return 1;

    MedidorTextoQt medidor;
    TSeleccionImpresion seleccion;
    seleccion.Orientacion = 1;
    seleccion.Papel = {297, 210, 1, 10, 10, 10, 10};
    const ModeloInforme m = InformeTodosLosGrupos(medidor, seleccion);
    std::printf("  todos los grupos: %zu paginas\n", m.Paginas.size());

    int lentos = 0;
    for (const FormatoGuardado &f : FormatosDocumento()) {
        const std::string nombre = "grupos." + f.Extension.toStdString();
        const auto ruta = arranque.Escuela().Carpeta() / nombre;
        const auto t0 = Reloj::now();
        QString error;
        const bool bien = f.Guardar(m, QString::fromStdString(ruta.string()), &error);
        const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
        // Images and metafiles are one file per page.
        const bool porPagina = QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("gif"),
                                           QStringLiteral("bmp"), QStringLiteral("emf"), QStringLiteral("wmf")}
                                   .contains(f.Extension);
        std::uintmax_t bytes = 0;
        for (const std::string &r : RutasPorPagina(ruta.string(), porPagina ? m.Paginas.size() : 1)) {
            std::error_code ec;
            const auto n = std::filesystem::file_size(r, ec);
            if (!ec) bytes += n;
        }
        if (ms > 3000) ++lentos;
        std::printf("  %-38s %-4s %8.0f ms %10ju bytes%s\n", f.Nombre.toStdString().c_str(),
                    f.Extension.toStdString().c_str(), ms, bytes, ms > 3000 ? "  (pasa de 3 s)" : "");
        if (!bien) std::printf("    error: %s\n", error.toStdString().c_str());
    }
    std::printf("  %d formatos pasan de 3 s\n", lentos);
    return 0;
}
