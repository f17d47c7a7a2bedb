#pragma once
// A generation run driven headless as a user drives the dialog, for the generation benchmark and
// the tests that pin whole runs: the working folder the run needs (both condition trees and a
// weight set), the user's settings (mode, depth, engine, seed, the answer to the pre-run checks
// question), "&Generar" pressed again at every pause, and what the run achieved (evaluations of
// start cells, pauses, time per ring, a fingerprint of the timetable).
//
// The data set must be in memory and the ring placement driver installed. A run installs its own
// progress provider (counting the search's pumps) and message-box answers for its duration and
// puts the previous ones back.

#include <cstdint>
#include <string>
#include <vector>

namespace corrida {

// Writes the tree files "nodos1.tvw" and "nodos2.tvw" and a weight-set table "confgen.DBF" with
// one row (gaps and prohibitions 100, the rest 0) into carpeta.
void PrepararCarpeta(const std::string &carpeta);

// What a user sets before pressing "&Generar".
struct Ajustes {
    std::string modo = "PonerTodas";
    int profundidad = 2;          // the depth slider, 1 to 6
    bool avanzada = false;        // "Generaci\xF3n avanzada"
    std::uint32_t semilla = 2026;
    bool comprobar = true;        // the answer to " \xBF HACER COMPROBACIONES ? "
    // "&Parar" pressed after this many evaluations, and the run left there (0: never). Runs too
    // long to wait for are compared over the same first evaluations: the events are then handled
    // at every evaluation, not on the pump's clock, so that the stop falls on the same one.
    long long maxEvaluaciones = 0;
    // "&Parar" pressed at the first handling of events after this many seconds of the run (0:
    // never): a run too long to wait for, measured over its first seconds as the user meets it.
    double maxSegundos = 0;
};

struct Resultado {
    long long evaluaciones = 0;      // start cells evaluated (EvaluacionesBusqueda)
    int pausas = 0;                  // times the run paused and "&Generar" was pressed again
    std::vector<double> msPorAnillo; // wall time of each ring handed to the driver
    double msPared = 0, msCpu = 0;   // the whole run, preparation included
    // The longest time between two pumps of the run's events, from the first "&Generar" to the
    // run's return: how long the dialog could go without its buttons and timer being served.
    double msMayorEspera = 0;
    // The same in the processor time of the run's thread: what the run's own work accounts for
    // when the machine is busy with other programs.
    double msMayorEsperaCpu = 0;
    int anillosIntentados = 0;       // rings handed to the driver
    bool terminada = false;          // the run reached its end banner ("F I N")
    bool parada = false;             // stopped at maxEvaluaciones or maxSegundos
};

// Runs the mode with these settings on the data set in memory, in the working folder
// CarpetaTrabajo, until it ends.
Resultado Ejecutar(const Ajustes &ajustes);

// Sessions and rings with a real line, and how many of them are placed.
struct Colocacion {
    int sesiones = 0, sesionesPuestas = 0, anillos = 0, anillosPuestos = 0;
};
Colocacion ContarColocacion();

// A fingerprint of the start cells of every session: equal timetables give equal fingerprints.
std::uint64_t Huella();

} // namespace corrida
