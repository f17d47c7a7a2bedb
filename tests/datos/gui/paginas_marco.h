#pragma once
// The data frame's pages as the tests reach them: by their objectName, like any component.

#include "comun/gui/componente.h"
#include "datos/gui/PaginaPGA.h"

inline TPaginaPGA &Pga(const QObject &marco) { return *Componente<TPaginaPGA>(marco, "TabPGA"); }
