#pragma once
// Fixture of the run tests: the tiny school in a temporary working folder (the current directory
// too, where the backup goes) with both tree files and a weight-set table, a clock moved by hand,
// scripted message boxes, and a stand-in for the ring placement driver that places a ring at the
// first cell that fits (never at the cell to avoid) and refuses the rings a test names.

#include "comun/carpeta_temporal.h"
#include "comun/escuela.h"
#include "comun/falsos.h"
#include "motor/colocacion.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

// The run settings every run test starts from: depth 2, no time limit per session, a 10-second
// pause, the simple engine, no proposed changes, no displaced or edited session.
void AjustesGenPrueba();

// The engine's placement driver with a regeneration that only answers 1 (the whole runs do not
// test the regeneration).
class MotorRealPrueba : public TMotorColocacion {
public:
    int Regenerar() override { return 1; }
};

class RelojFalso : public FuenteTiempo {
public:
    double Segundos() const override { return t; }
    double t = 1000;
};

class PruebaGeneracion : public PruebaMotor {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rings in stack layout: the lowest member links to the highest, each other to the one below.
    // Members are whole-hour units of one session of line `linea`; returns the top index.
    int Anillo(int linea, int unidades = 1);
    // Places the ring of s at base through the occupancy.
    void Poner(int s, int base);

    // Creates the dialog of a run of mode `modo` (the launch's engine part first) and makes it
    // FormGenerar.
    TControlGenerar &Dialogo(const std::string &modo);
    // Moves the clock by `segundos`, one timer tick per second.
    void Esperar(int segundos);
    bool Terminada() const;   // the dialog shows the end of the run
    int Colocadas() const;

    // The driver stand-in: refused rings fail (EstadoGen 1); before each ring `durante` runs as the
    // search's pumping would (clicks and ticks arrive there).
    std::set<int> imposibles;
    std::function<void(int r)> durante;
    int llamadas = 0;
    int llamadasRepaso = 0;

    RelojFalso reloj;
    std::unique_ptr<CarpetaTemporal> carpeta;
    std::unique_ptr<TControlGenerar> dialogo;
    MensajesGuionados mensajes;
    int regeneraciones = 0;

    // Installs the engine's own placement driver over the stand-in until TearDown, with a
    // regeneration that only answers 1.
    void UsarMotorReal();

private:
    class Suplente : public Instalada<MotorGeneracion> {
    public:
        explicit Suplente(PruebaGeneracion &p) : p_(p) {}
        int ColocarAnilloGen(int r, int evitar) override;
        void InformarNoColocable(int s) override;
        int InicioAnillo(int n) override;
        int Regenerar() override;

    private:
        PruebaGeneracion &p_;
    };
    std::string cwd_, carpetaTrabajo_;
    std::unique_ptr<Suplente> suplente_;
    std::unique_ptr<MotorRealPrueba> real_;
    int siguiente_ = 0;
};
