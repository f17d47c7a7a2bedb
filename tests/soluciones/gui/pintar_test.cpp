// The timetable grids paint each cell from the occupancy arrays: the colours of free, occupied,
// fixed, marked and selected sessions, continuations, halves and free texts.

#include "prueba_marco.h"

#include <QDir>

namespace {

class Pintar : public PruebaMarco {};

TEST_F(Pintar, CapturaDeTodosLosGrupos)
{
    Puesta(MAT1A, Celda(0, 0), 2);
    Puesta(LEN1A, Celda(1, 2));
    Puesta(MAT1B, Celda(0, 3));
    TMarcoSoluc &m = Abrir(&TMarcoSoluc::TabGrupos);
    ASSERT_EQ(m.TipoVista(), VistaGrupos);
    m.grab().save(QDir::current().absoluteFilePath(QStringLiteral("todos_grupos.png")));
    const QString destino = qEnvironmentVariable("SELTAVIO_ARTEFACTOS");
    if (!destino.isEmpty()) m.grab().save(destino + QStringLiteral("/todos_los_grupos.png"));
    EXPECT_EQ(m.FilasDeVista(), (std::vector<int>{escuela::G1A, escuela::G1B}));
}

} // namespace
