#pragma once
// A plain list report for the preview and saving tests: rows of one label, laid out on A4, and
// the bytes of a file it wrote.

#include "plataforma/gui/pintorinforme.h"
#include "plataforma/informe.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace informe_prueba {

// A laid-out list of `filas` rows, 40 to an A4 page.
inline ModeloInforme ListaDeFilas(int filas)
{
    MedidorTextoQt medidor;
    TInforme inf(medidor);
    auto *det = inf.CrearBanda(TipoBanda::Detalle, "Detalle");
    det->Height = 25;
    auto *e = det->Crear<TEtiquetaInforme>("Texto");
    int fila = 0;
    det->BeforePrint = [&](TBanda &, bool &) { e->Caption = "Fila " + std::to_string(fila); };
    inf.OnNeedData = [&](TInforme &) { return ++fila <= filas; };
    return inf.Preparar();
}

// What the file at `ruta` holds; empty when it cannot be read.
inline QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace informe_prueba
