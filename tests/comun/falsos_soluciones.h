#pragma once
// Scripted stand-ins for the seams of the solution views: the manual-placement report, the room
// choice, the description and the view. Each installs itself while it lives (Instalada).

#include "soluciones/costuras.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers each report in turn from a script (2 "No poner" once it runs out) and keeps what it
// was shown. antes, when set, runs when a report is shown (a test may change the timetable
// behind the dialog's back).
class InformeGuionado : public Instalada<InformeColocacion> {
public:
    explicit InformeGuionado(std::deque<int> respuestas = {}) : respuestas_(std::move(respuestas)) {}
    void Responder(int r) { respuestas_.push_back(r); }
    int Mostrar(const TVistaInforme &informe) override
    {
        mostrados.push_back(informe);
        if (antes) antes();
        if (respuestas_.empty()) return 2;
        const int r = respuestas_.front();
        respuestas_.pop_front();
        return r;
    }
    std::vector<TVistaInforme> mostrados;
    std::function<void()> antes;

private:
    std::deque<int> respuestas_;
};

// Chooses the room given (Cancel when empty; Primera: the first offered, Cancel when none) and
// keeps every dialog it was shown.
class SelecAulaGuionada : public Instalada<SeleccionAula> {
public:
    static constexpr const char *Primera = "<primera>";
    explicit SelecAulaGuionada(std::string respuesta = "") : respuesta(std::move(respuesta)) {}
    bool Elegir(const TVistaSelecAula &dialogo, std::string &abrev) override
    {
        dialogos.push_back(dialogo);
        abrev = respuesta;
        if (respuesta == Primera) abrev = dialogo.aulas.empty() ? "" : dialogo.aulas.front();
        return !abrev.empty();
    }
    std::string respuesta;
    std::vector<TVistaSelecAula> dialogos;
};

// Keeps the last texts of status panel 2 and of LSesEditada.
class DescripcionGrabada : public Instalada<DescripcionEditada> {
public:
    void PanelEstado2(const std::string &t) override { panel = t; }
    void EtiquetaSesEditada(const std::string &t) override { etiqueta = t; }
    std::string panel = "(nada)", etiqueta = "(nada)";
};

