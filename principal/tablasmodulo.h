#pragma once
// The data module's tables and flags that the transfers and the data checks (datos/) work on,
// published by the data module while it exists. Tests publish tables of their own instead. Null
// members while there is no data module (the engine run alone): every transfer and check then
// leaves the tables alone.

#include "plataforma/tabla.h"

struct TablasDatos {
    TTabla *NomAsg = nullptr, *NomAsgList = nullptr;
    TTabla *Prof = nullptr, *ProfList = nullptr;
    TTabla *Grup = nullptr, *GrupList = nullptr;
    TTabla *Aula = nullptr, *AulaList = nullptr;
    TTabla *Asig = nullptr, *AsigEstruct = nullptr;
    TTabla *AsigProf = nullptr, *Conex = nullptr, *Errores = nullptr;
    int *CargaMasiva = nullptr;
    int *EnComprobacion = nullptr;
};

// The tables of the installed data module (all null when none is installed).
const TablasDatos &Tablas();
// Installs the data module's tables (not owned); an empty TablasDatos removes them.
void EstablecerTablasDatos(const TablasDatos &t);
