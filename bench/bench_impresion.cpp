// Times the timetable prints on a generated timetable: after a seeded "PonerTodas" run on a
// school, prints the pages and times of
//   - every group's timetable in the all-groups report, laid out and saved as PDF (target < 2 s);
//   - every single group timetable, one per record of the groups' table, laid out and saved;
//   - the all-groups print from the selection's OK to the preview's first page painted
//     offscreen (target < 300 ms).
//
// Usage: bench_impresion [S | M | L | file.dat] [seed]   (L and 2026 by default)

#include "bench/escuela_resuelta.h"
#include "bench/informe_grupos.h"
#include "informes/FormHorario.h"
#include "informes/FormHorarios.h"
#include "informes/gui/ImprimirHorarios.h"
#include "informes/gui/Selecimp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "motor/modelo.h"
#include "plataforma/gui/pintorinforme.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/vista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

// The page set-up every print here uses: A4 lying, margins of 10 mm.
TSeleccionImpresion Apaisada()
{
    TSeleccionImpresion s;
    s.Orientacion = 1;
    s.Papel = {297, 210, 1, 10, 10, 10, 10};
    return s;
}

void Informar(const char *que, const ModeloInforme &m, double composicion, double pdf, double objetivo)
{
    std::printf("  %-28s %5zu paginas: composicion %.0f ms, PDF %.0f ms, total %.0f ms", que, m.Paginas.size(),
                composicion, pdf, composicion + pdf);
    if (objetivo > 0) std::printf(" (objetivo < %.0f ms)", objetivo);
    std::printf("\n");
}

void TodosLosGrupos(const std::filesystem::path &carpeta)
{
    MedidorTextoQt medidor;
    const auto t0 = Reloj::now();
    const ModeloInforme m = InformeTodosLosGrupos(medidor, Apaisada());
    const double composicion = Ms(t0);
    const auto t1 = Reloj::now();
    GuardarPdf(m, QString::fromStdString((carpeta / "grupos.pdf").string()));
    Informar("todos los grupos", m, composicion, Ms(t1), 2000);
}

void CadaGrupo(const std::filesystem::path &carpeta)
{
    MedidorTextoQt medidor;
    auto form = std::make_unique<TFormHorario>(medidor);
    form->Seleccion = Apaisada();
    form->Seleccion.Orientacion = 0;
    form->Seleccion.Papel = {210, 297, 1, 10, 10, 10, 10};
    ConfHorarios[0].UnoPorHoja = 1;
    const auto t0 = Reloj::now();
    form->FormCreate();
    form->ElegirVista(VistaGrupo);
    form->Tabla.SetDatabaseName(DataMod->TablaGrup.DatabaseName());
    form->Tabla.Open();
    form->Tabla.SetIndexName(DataMod->TablaGrup.IndexName());
    form->Construir(*form->ConfVista);
    const ModeloInforme m = form->QR.Preparar();
    const double composicion = Ms(t0);
    const auto t1 = Reloj::now();
    GuardarPdf(m, QString::fromStdString((carpeta / "grupo.pdf").string()));
    Informar("cada grupo, uno por hoja", m, composicion, Ms(t1), 0);
}

// The all-groups command from a frame: OK pressed on the selection, then the preview's first
// page painted.
void DelOkALaVista()
{
    TMarcoSoluc marco;
    marco.resize(1600, 1000);
    marco.show();
    marco.findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentWidget(marco.findChild<QWidget *>(QStringLiteral("TabGrupos")));
    QApplication::processEvents();
    Reloj::time_point ok{};
    std::clock_t cpuOk = 0;
    double ms = -1, cpu = -1;
    int paginas = 0;
    QTimer reloj;
    reloj.setInterval(1);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<TFormSelecImprimir *>(w)) {
            d->findChild<QAbstractButton *>(QStringLiteral("RGOrienta1"))->click();
            ok = Reloj::now();
            cpuOk = std::clock();
            d->findChild<QAbstractButton *>(QStringLiteral("BOK"))->click();
        } else if (auto *v = qobject_cast<TVistaPreviaInforme *>(w)) {
            if (v->Vista) v->Vista->grab();
            ms = Ms(ok);
            cpu = 1000.0 * double(std::clock() - cpuOk) / CLOCKS_PER_SEC;
            paginas = v->TextoCajaPagina().section(QLatin1Char('/'), 1).trimmed().toInt();
            v->reject();
        }
    });
    reloj.start();
    ImprimirPaginaHorario(&marco);
    reloj.stop();
    std::printf("  %-28s %5d paginas: del OK a la primera pagina pintada %.0f ms, CPU %.0f ms (objetivo < 300 ms)\n",
                "vista previa de los grupos", paginas, ms, cpu);
}

} // namespace

int main(int argc, char **argv)
{
    ArranqueEscuela arranque("bench_impresion", argc, argv);
    if (!arranque.Lista()) return 1;
    TodosLosGrupos(arranque.Escuela().Carpeta());
    CadaGrupo(arranque.Escuela().Carpeta());
    DelOkALaVista();
    return 0;
}
