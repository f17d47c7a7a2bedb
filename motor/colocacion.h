#pragma once
// The ring placement driver: what a run does with each unplaced ring it hands over. It reads the
// generation parameters, chooses concrete teachers for the sessions of a '*' teacher line and
// places all rings of such a line as one batch, relaxes the criteria over the search (the simple
// engine) or calls the advanced engine, tries other distributions of a flexible connection whose
// ring will not go in, and shows the banner of a ring that stays out. Also the two index walks
// over the session stack and the ring comparison (AnillosGemelos, in motor/busqueda.h).

#include "motor/avanzado.h"
#include "motor/generacion.h"

// What became of a ring handed to the driver.
enum class ResultadoColocacion {
    NoColocado = 0,   // no cell at any level: EstadoGen is 1, the run shows the banner
    Colocado = 1,
    Abandonado = 2,   // the search was stopped by the user or ran out of memory: not placed,
                      // and not reported as unplaceable
};

// Places the ring of r anywhere but at base cell evitar (-1: anywhere). On NoColocado EstadoGen
// is 1. After a batch of a '*' line SesionEnCurso is moved to the bottom of the batch.
ResultadoColocacion ColocarAnilloGen(int r, int evitar);
// The advanced engine when GenAvanzada is set and one is installed, else the simple engine.
ResultadoColocacion ColocarConMotor(int r, int evitar);
// The relaxation of the criteria over the search, every depth before any criterion is relaxed.
ResultadoColocacion ColocarSimple(int r, int evitar);

// The banner of a session that cannot be placed (or moved), with the base of the pause. Nothing
// for s < 0, during the review pass, or for the ring last handed to ColocarAnilloGen when it did
// not end NoColocado: a stop by the user met during or after its search is no failure.
void InformarNoColocable(int s);

// Chooses the teachers of the '*' teacher sessions of r's line (or connection) on attempt 0: 1.
// Later attempts choose nothing: 0. With contar set (the run's way) each choice is counted
// against the teacher's groups of the subject of teachers; without it the caller keeps the
// count itself (the manual placement counts a teacher only once the ring is put).
int AsignarProfesIndeterminados(int r, int intento, bool contar = true);

// Moves a flexible connection that the ring at r belongs to to another distribution of its grid;
// 1 when the ring at index r changed.
int RedistribuirConexFlex(int r);

// The top index of the ring stored just below the ring holding n; n when n < 0.
int InicioAnillo(int n);
// The index just above the ring holding n (walking up its members); n when n < 0.
int SubirAnillo(int n);

// The engine's placement driver as the run reaches it, with the regeneration, and the advanced
// engine: both installed while the object lives (the program holds one for its whole life).
class TMotorColocacion : public Instalada<MotorGeneracion> {
public:
    int ColocarAnilloGen(int r, int evitar) override;   // ::ColocarAnilloGen, 1 when Colocado
    void InformarNoColocable(int s) override;
    int InicioAnillo(int n) override;
    int Regenerar() override;

private:
    TMotorAvanzado avanzado_;
};
