/*
 * Gives the session-information panel base its destructor, defined out of line.
 */
#include "soluciones/gui/VentanaSoluciones.h"

TFormInfoSesionBase::~TFormInfoSesionBase() = default;
