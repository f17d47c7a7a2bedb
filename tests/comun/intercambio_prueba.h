#pragma once
// Fixture of the import tests: the engine fixture with CarpetaTrabajo moved to a fresh folder
// that holds an interchange folder DTEMP (owner-only, as the program makes it), and helpers
// that write small dBASE tables and read their columns back.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "plataforma/dbf.h"

#include <string>
#include <vector>

using FilasTabla = std::vector<std::vector<std::string>>;

// Writes table `nombre` (".DBF" added) into `carpeta` with these fields and rows of texts.
void EscribirTabla(const std::string &carpeta, const std::string &nombre,
                   const std::vector<dbf::DefCampo> &campos, const FilasTabla &filas);
// Text fields of width 20 named as given (a short way to write interchange tables).
std::vector<dbf::DefCampo> CamposTexto(std::initializer_list<const char *> nombres, int ancho = 20);
// The texts of one field, row by row in file order.
std::vector<std::string> Columna(const std::string &carpeta, const std::string &nombre,
                                 const char *campo);

class PruebaIntercambio : public PruebaMotor {
protected:
    void SetUp() override;
    void TearDown() override;

    // A working table's column (Nomasg.dbf, asig.dbf ...).
    std::vector<std::string> Trabajo(const char *tabla, const char *campo) const
    {
        return Columna(carpeta.Ruta(), tabla, campo);
    }

    CarpetaTemporal carpeta;
    std::string dtemp;

private:
    std::string trabajoAnterior_;
};
