#pragma once
// The data side's answer to what the layers below it ask: the error table and the data checks
// for the engine's pre-run checks (motor/avisos.h), and the transfers that the data module's
// table events need (principal/Modulo.h). One object, made by the program at start-up (and by
// every test program), installs both while it lives.

#include "motor/avisos.h"
#include "principal/Modulo.h"

class TServiciosDatos : public Instalada<ComprobadorDatos>, public Instalada<TransferenciasModulo> {
public:
    // --- ComprobadorDatos: the error table
    void AnadirError(const std::string &texto, const std::string &tabla, int linea,
                     int item) override;
    void AvisarError(const std::string &texto, const std::string &tabla, int linea,
                     int item) override;

    // --- ComprobadorDatos: the checks
    void VaciarErrores() override;
    bool ComprobarDatosEntrada() override;
    bool RenumerarTablaAsig() override;

    // --- TransferenciasModulo
    void CargarTablaAsig() override;
    void CargarTablaAsigProf() override;
    void GuardarRegistroProf(int hueco) override;
    void GuardarRegistroGrup(int hueco) override;
    void GuardarRegistroAula(int hueco) override;
};
