// A 10-column list laid out by the report layer and saved as PDF, for 1,000 and 10,000 rows (or
// the row counts given). Layout and save times should grow linearly with the rows.
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/informe.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Elapsed time since desde on the steady clock, as fractional milliseconds.
double Ms(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void Medir(int filas, const QString &ruta)
{
    // Columns 70 wide from a left edge of 5, so the tenth spans 635 to 705.
    const int columnas = 10, ancho = 70;
    MedidorTextoQt medidor;
    TInforme inf(medidor);
    inf.Page.Orientation = TOrientacion::Apaisada;
    auto *cab = inf.CrearBanda(TipoBanda::CabeceraPagina, "Cabecera");
    cab->Height = 40;
    auto *det = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
    det->Height = 16;
    std::vector<TEtiquetaInforme *> celdas;
    for (int c = 0; c < columnas; ++c) {
        auto *t = cab->Crear<TEtiquetaInforme>();
        t->Caption = "Columna " + std::to_string(c + 1);
        t->Left = 5 + c * ancho, t->Top = 20, t->Width = ancho;
        t->Font.Bold = true;
        auto *d = det->Crear<TEtiquetaInforme>();
        d->Left = 5 + c * ancho, d->Top = 1, d->Width = ancho;
        celdas.push_back(d);
    }
    // The row counter is shared by both lambdas below; they capture it by reference, so it must
    // outlive inf.Preparar().
    int fila = 0;
    det->BeforePrint = [&](TBanda &, bool &) {
        for (int c = 0; c < columnas; ++c)
            celdas[c]->Caption = "F" + std::to_string(fila) + " C" + std::to_string(c + 1);
    };
    // The counter is incremented before the test, so with filas = 3 it answers true for rows 1, 2
    // and 3 and false at 4.
    inf.OnNeedData = [&](TInforme &) { return ++fila <= filas; };

    auto t0 = std::chrono::steady_clock::now();
    ModeloInforme m = inf.Preparar();
    double composicion = Ms(t0);
    auto t1 = std::chrono::steady_clock::now();
    QString error;
    // On failure the message is printed and the process exits with 1, skipping the remaining row
    // counts and the removal of the file.
    if (!GuardarPdf(m, ruta, &error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        std::exit(1);
    }
    double guardado = Ms(t1);
    // Per-1,000 rates: 500 ms of layout for 10,000 rows prints 50.0. filas is positive here, so
    // there is no division by zero.
    std::printf("%6d rows  %4zu pages  layout %8.1f ms  PDF %8.1f ms  per 1,000 rows %6.1f + %6.1f ms\n", filas,
                m.Paginas.size(), composicion, guardado, composicion * 1000 / filas, guardado * 1000 / filas);
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is forced only when no platform is set, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> filas;
    // atoi gives 0 for non-numeric arguments; those and negative counts are skipped below.
    for (int i = 1; i < argc; ++i) filas.push_back(std::atoi(argv[i]));
    if (filas.empty()) filas = {1000, 10000};
    // Every run overwrites this one temporary file, which is removed at the end.
    const QString ruta = QDir::temp().filePath(QStringLiteral("bench_informes.pdf"));
    for (int n : filas)
        if (n > 0) Medir(n, ruta);
    QFile::remove(ruta);
    return 0;
}
