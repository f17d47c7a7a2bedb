/*
 * Hands tests typed references to the data frame's pages and side forms, each found under the
 * given frame by its objectName through Componente. Each helper dereferences the pointer that
 * lookup returns, so the frame must already hold a child of that type under that name when the
 * helper is called.
 */
#pragma once
// The data frame's pages as the tests reach them: by their objectName, like any component.

#include "comun/gui/componente.h"
#include "datos/gui/EdicionViva.h"
#include "datos/gui/FormasLateralesDatos.h"
#include "datos/gui/PaginaAsig.h"
#include "datos/gui/PaginaAsigProf.h"
#include "datos/gui/PaginaPGA.h"

inline TPaginaPGA &Pga(const QObject &marco) { return *Componente<TPaginaPGA>(marco, "TabPGA"); }
inline TPaginaAsig &PaginaSesiones(const QObject &marco) { return *Componente<TPaginaAsig>(marco, "TabAsig"); }
inline TPaginaAsigProf &AsigProf(const QObject &marco) { return *Componente<TPaginaAsigProf>(marco, "TabAsigProf"); }
inline TFormasLaterales &Formas(const QObject &marco) { return *Componente<TFormasLaterales>(marco, "FormasLaterales"); }
inline TEdicionViva &Edicion(const QObject &marco) { return *Componente<TEdicionViva>(marco, "EdicionViva"); }
