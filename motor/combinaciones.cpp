#include "motor/combinaciones.h"

TCombinacion Combinaciones[NumFilasCombinacion];
int NumCombinaciones = 0;
int CombinacionActual = 0;

namespace {

void LimpiarFila(TCombinacion &f)
{
    for (TMovimiento &m : f.Movimientos) m = {-1, -1, -1};
    f.NumMovimientos = 0;
    f.ValHuecos = f.ValPrefer = f.ValProhib = f.ValEspeciales = 0.0f;
    f.ValMinSes = f.ValPonder = f.ValAlter = f.ValTotal = 0.0f;
}

} // namespace

void LimpiarCombinaciones(int modo)
{
    int desde = modo == 1 ? CombManual : 0;
    for (int i = desde; i < NumFilasCombinacion; ++i) LimpiarFila(Combinaciones[i]);
    NumCombinaciones = 0;
}

namespace {

// The table starts as an emptied one (every move unused) before anything runs.
[[maybe_unused]] const bool CombinacionesVacias = (LimpiarCombinaciones(0), true);

} // namespace
