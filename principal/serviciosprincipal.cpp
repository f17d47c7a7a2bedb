/*
 * Gives a generation run the data module's configuration and groups tables, null without a module,
 * and writes the backup file.
 */
#include "principal/serviciosprincipal.h"

#include "principal/Modulo.h"
#include "principal/archivodatos.h"

TTabla *TServiciosPrincipal::TablaConfGen() { return DataMod ? &DataMod->TablaConfGen : nullptr; }

TTabla *TServiciosPrincipal::TablaGrup() { return DataMod ? &DataMod->TablaGrup : nullptr; }

void TServiciosPrincipal::EscribirRespaldo() { EscribirArchivoDatos(RutaRespaldo().c_str()); }
