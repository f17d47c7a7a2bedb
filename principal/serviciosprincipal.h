#pragma once
// The data module's and the data-set file's answer to what a generation run asks
// (motor/controlgen.h). Made by the program at start-up (and by every test program); installed
// while it lives.

#include "motor/controlgen.h"

class TServiciosPrincipal : public Instalado<ServiciosDatosGen> {
public:
    TTabla *TablaConfGen() override;   // DataMod's, or null without a data module
    TTabla *TablaGrup() override;
    void EscribirRespaldo() override;  // EscribirArchivoDatos(RutaRespaldo())
};
