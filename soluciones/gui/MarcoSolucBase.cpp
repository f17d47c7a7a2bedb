/*
 * Defines the base destructor, which emits Cerrandose before the frame part is destroyed.
 */
#include "soluciones/gui/MarcoSolucBase.h"

TMarcoSolucBase::~TMarcoSolucBase() { emit Cerrandose(this); }
