#include "soluciones/gui/MarcoSolucBase.h"

TMarcoSolucBase::~TMarcoSolucBase() = default;
