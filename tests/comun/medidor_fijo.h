#pragma once
// A fixed-pitch text measure for headless report tests: every character of a font of S points is
// S * 2 / 3 pixels wide and a line S * 3 / 2 pixels high (10 points: 6 by 15).
#include "plataforma/paginasinforme.h"

class MedidorFijo : public MedidorTexto {
public:
    int Ancho(const FuenteInforme &f, const std::string &texto) override
    {
        return static_cast<int>(texto.size()) * (f.Size * 2 / 3);
    }
    int Alto(const FuenteInforme &f) override { return f.Size * 3 / 2; }
};
