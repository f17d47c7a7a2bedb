#pragma once
// The all-groups timetable print of the school in memory, laid out: every group in order, on the
// page set-up of `seleccion`.

#include "informes/FormHorarios.h"
#include "motor/modelo.h"
#include "soluciones/vista.h"

#include <memory>

inline ModeloInforme InformeTodosLosGrupos(MedidorTexto &medidor, const TSeleccionImpresion &seleccion)
{
    auto form = std::make_unique<TFormHorarios>(medidor);
    form->Seleccion = seleccion;
    form->FormCreate();
    form->ElegirVista(VistaGrupos);
    NumFilasVista = 0;
    for (int g = 0; g < NumGrupos && NumFilasVista < MaxFilasVista; ++g)
        if (Grupos[g].ID != NINGUNO) FilasVista[NumFilasVista++] = g;
    form->Construir(*form->ConfVista);
    return form->QR.Preparar();
}
