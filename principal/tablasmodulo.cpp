/*
 * Holds the installed data module's tables in one file-local copy.
 */
#include "principal/tablasmodulo.h"

namespace {
TablasDatos Instaladas;
} // namespace

const TablasDatos &Tablas() { return Instaladas; }

void EstablecerTablasDatos(const TablasDatos &t) { Instaladas = t; }
