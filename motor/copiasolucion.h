#pragma once
// The timetable in memory set aside while a run or a regeneration builds a new one from the data:
// when the data checks (or the memory) refuse before anything is placed, the timetable the user
// had comes back as it was, rather than an empty one that a save would put over the file.

#include "motor/modelo.h"

#include <vector>

class CopiaSolucion {
public:
    // Takes the sessions, the occupancy of every group, teacher and room, the free texts, the
    // '*' teachers' groups, the work records of the lines and the current session and text.
    CopiaSolucion();
    // Puts all of it back; the connection keys are rebuilt at their next use.
    void Devolver() const;

private:
    std::vector<TSesion> sesiones_;
    std::vector<int> ocupacion_;          // every slot's cells, groups, teachers, rooms in turn
    std::vector<TTextoLibre> textos_;
    std::vector<TAuxLineaAsig> auxiliares_;
    std::vector<unsigned char> gruposDados_;
    int ultimaSesion_, haySolucion_;
    int sesionActual_, sesionEditada_, textoActual_, textoEditado_;
};
