/*
 * Out-of-line destructor of the data frame's abstract base; the class's vtable is emitted here.
 */
#include "datos/gui/MarcoDatosBase.h"

TMarcoDatosBase::~TMarcoDatosBase() = default;
