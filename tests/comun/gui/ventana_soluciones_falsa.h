#pragma once
// The main window's side of the solution frames as a test sees it (VentanaSoluciones): what was
// asked, a session panel that keeps its text, and the frames to report on and the current one.

#include "soluciones/gui/VentanaSoluciones.h"

#include <QString>

#include <string>
#include <vector>

class PanelFalso : public TFormInfoSesionBase {
public:
    void TitulosListas() override {}
    void Preparar() override { ++preparado; }
    void PonerHoras(const QString &t) override { horas = t; }
    QString horas;
    int preparado = 0;
};

class VentanaSolucionesFalsa : public Instalada<VentanaSoluciones> {
public:
    TMarcoSolucBase *MarcoAInformar() override { return informar; }
    void HacerActual(int slot) override { llamadas.push_back("HacerActual"); }
    void ModoSolucion() override { llamadas.push_back("ModoSolucion"); }
    void OcultarBuscarDatos() override {}
    void ActualizarTitulo() override {}
    void BotonesPagina(bool horario, bool editarCopiar, bool imprimir) override
    {
        botones = {horario, editarCopiar, imprimir};
    }
    void EditarCopiarVisibles(bool) override {}
    void EntrarEnDatos() override { llamadas.push_back("EntrarEnDatos"); }
    void OcultarFormulariosDatos() override {}
    TFormInfoSesionBase *InfoSesion(bool crear) override { return crear || creado ? (creado = true, &panel) : nullptr; }
    void AsistenteGenerar(const QString &emisor) override { llamadas.push_back(emisor.toStdString()); }
    void TraducirForm(QWidget *) override {}
    TMarcoSolucBase *MarcoActual() override { return actual; }

    TMarcoSolucBase *informar = nullptr;
    TMarcoSolucBase *actual = nullptr;   // MarcoSoluc
    std::vector<std::string> llamadas;
    std::vector<bool> botones;
    PanelFalso panel;
    bool creado = false;
};
