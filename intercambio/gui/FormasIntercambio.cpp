#include "intercambio/gui/FormasIntercambio.h"

#include "intercambio/gui/DistriConex.h"
#include "intercambio/gui/FormColor.h"

void InstalarFormasIntercambio(std::function<void()> refrescarMarcoSoluc)
{
    TFormColorNomAsgBase::Crear = [](QWidget *owner) { return new TFormColorNomAsg(owner); };
    TFormDistriConexBase::Crear = [](QWidget *owner) { return new TFormDistriConex(owner); };
    TFormDistriConex::RefrescarMarcoSoluc = std::move(refrescarMarcoSoluc);
}
