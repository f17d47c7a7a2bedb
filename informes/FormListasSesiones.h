#pragma once
// The prints of the solution frame's report tabs: the eight session reports in fourteen fixed
// columns (TFormListasd) and the two teacher tables in columns built from their fields
// (TFormListasE). Both print the report table as the tab shows it, in the tab's order, and leave
// it as it was.

#include "informes/FormLista.h"
#include "plataforma/tabla.h"

#include <array>
#include <string>
#include <string_view>

class TFormListasd : public TFormLista {
public:
    static constexpr int Columnas = 14;

    // `informeActual` is the key of the report tab refilled last; `hayMarcoSoluc` whether the
    // main window shows its solution panel. Without a solution frame or a known key nothing is
    // built and Tag stays 0.
    TFormListasd(MedidorTexto &medidor, std::string_view informeActual, bool hayMarcoSoluc,
                 const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla);
    ~TFormListasd() override;

    TTabla *Tabla = nullptr;           // the report table printed
    std::array<TEtiquetaInforme *, Columnas> Titulos{};
    std::array<TTextoDato *, Columnas> Textos{};

private:
    void FormCreate(std::string_view informeActual, const PreguntaConfImp &preguntar,
                    const FuenteInforme &fuenteRejilla);
};

class TFormListasE : public TFormLista {
public:
    // `informe` is "infoprof" or "profdisp", the teacher tab shown. Any other key builds nothing.
    TFormListasE(MedidorTexto &medidor, std::string_view informe, const PreguntaConfImp &preguntar,
                 const FuenteInforme &fuenteRejilla);
    ~TFormListasE() override;

    TTabla *Tabla = nullptr;
    TBookmark Marca;
    std::vector<std::string> TitulosColumnas;   // in order
    std::vector<int> Anchos;                    // characters

private:
    void FormCreate(std::string_view informe, const PreguntaConfImp &preguntar, const FuenteInforme &fuenteRejilla);
};

// Whether a day-hour field of the availability table ("L1" .. "D20") lies inside the week in use
// (NumDias days of NumHoras hours).
bool DiaHoraEnSemana(const std::string &campo, int numDias, int numHoras);
