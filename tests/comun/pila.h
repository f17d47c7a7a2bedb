#pragma once
// Fixture for the run preparation tests: the connection fixture (subject MAT, group 1A, teachers
// P0..P9, rooms R0..R9) with the rows handed to the error table recorded, message boxes answered
// by a script (Yes unless told), a run mode other than the full one (no question, no warnings)
// unless a test sets EsPonerTodas, and the run work arrays freed afterwards.

#include "comun/conexiones.h"
#include "comun/falsos.h"
#include "motor/avisos.h"
#include "motor/modelo.h"
#include "motor/pila.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

// One row handed to the error table.
struct FilaError {
    std::string texto, tabla;
    int linea;
    bool operator==(const FilaError &) const = default;
};

inline void PrintTo(const FilaError &f, std::ostream *os)
{
    *os << "{\"" << f.texto << "\", \"" << f.tabla << "\", " << f.linea << "}";
}

class PruebaPila : public PruebaConex {
protected:

    void SetUp() override
    {
        PruebaConex::SetUp();
        EsPonerTodas = 0;
        filas.clear();
        EstablecerReceptorErroresDatos([this](const std::string &t, const std::string &tabla,
                                              int linea, int) { filas.push_back({t, tabla, linea}); });
    }
    void TearDown() override
    {
        EstablecerReceptorErroresDatos({});
        LiberarArraysTrabajo();
        EsPonerTodas = 1;
    }

    static void DarSesiones(int linea, const char *sesi)
    {
        std::memset(LineasAsig[linea].SESI, 0, sizeof LineasAsig[linea].SESI);
        std::strncpy(LineasAsig[linea].SESI, sesi, sizeof LineasAsig[linea].SESI - 1);
    }

    // The texts of the rows recorded.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> v;
        for (const FilaError &f : filas) v.push_back(f.texto);
        return v;
    }

    std::vector<FilaError> filas;
    MensajesGuionados mensajes;
};

