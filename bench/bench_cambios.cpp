// Times one browse step of the changes view: 100 teachers, 100 groups and 100 rooms touched by
// each of three proposals (100 moved sessions, each leaving a placed cell for another), so every
// step frees and rebuilds 300 grids and 300 captions, lays them out and paints the page shown.
// Prints the median and the most time per step (the target is under 100 ms).
//
// Usage: bench_cambios [steps] [picture.png]    (200 steps by default; the picture, when named,
// is the view after the last step, for a person to look at). Runs on the offscreen platform
// unless the environment names another.

#include "motor/anillos.h"
#include "motor/combinaciones.h"
#include "motor/modelo.h"
#include "soluciones/gui/FormVerCambios.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int Entidades = 100;
constexpr int Propuestas = 3;

double Ms(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void Recurso(TRecurso &r, int k, char letra)
{
    std::snprintf(r.ABREV, sizeof r.ABREV, "%c%03d", letra, k);
    std::snprintf(r.NOMBRE, sizeof r.NOMBRE, "Nombre %c%03d", letra, k);
    std::memset(r.Cuadro, '.', NumCeldasSemana);
    r.ID = k;
}

// One subject line and 100 one-hour sessions, each with a group, a teacher and a room of its
// own, placed over the week.
void Escuela()
{
    VaciarDatos();
    VaciarSolucion(1);
    NumDias = 5;
    NumHoras = 6;
    UsarMediasHoras = 0;
    NumNomAsig = 1;
    NomAsigs[0].ID = 0;
    std::strcpy(NomAsigs[0].ABREV, "MAT");
    NumLineasAsig = 1;
    LineasAsig[0].NCON = NINGUNO;
    NumGrupos = NumProfes = NumAulas = Entidades;
    for (int k = 0; k < Entidades; ++k) {
        Recurso(Grupos[k], k, 'G');
        Recurso(Profes[k], k, 'P');
        Recurso(Aulas[k], k, 'A');
        TSesion &s = Sesiones[k];
        s.Linea = 0;
        s.NomAsig = 0;
        s.Grupo = s.Profe = s.Aula = k;
        s.GrupoReasig = s.ProfeReasig = s.AulaReasig = NINGUNO;
        s.ProfeElegido = s.AulaElegida = NINGUNO;
        s.NCON = s.NCONFLEX = NINGUNO;
        s.TIPO = 'T';
        s.Longitud = 2;
        s.Posicion = s.Desplazamiento = 0;
        s.Tamano = 1;
        s.Siguiente = k;
        s.Inicio = LIBRE;
    }
    UltimaSesion = Entidades - 1;
    const int celdas = NumDias * NumHoras * 2;
    for (int k = 0; k < Entidades; ++k) ColocarAnillo(k, (k * 2) % celdas);
    LimpiarCombinaciones(0);
    for (int p = 0; p < Propuestas; ++p) {
        TCombinacion &c = Combinaciones[p];
        for (int k = 0; k < Entidades; ++k)
            c.Movimientos[c.NumMovimientos++] = {k, ((k + p + 1) * 2) % celdas, Sesiones[k].Inicio};
    }
    NumCombinaciones = Propuestas;
    CombinacionActual = 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pasos = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (!ReservarMemoria()) return 1;
    Escuela();
    std::vector<double> ms;
    {
        TFormVerCambios vista(nullptr);
        vista.Tag = 2;
        vista.resize(1280, 900);
        vista.show();
        QApplication::processEvents();
        for (int i = 0; i < pasos; ++i) {
            QPushButton *b = vista.findChild<QPushButton *>((i / (Propuestas - 1)) % 2 == 0 ? QStringLiteral("BSiguiente")
                                                                                           : QStringLiteral("BAnterior"));
            const auto t0 = std::chrono::steady_clock::now();
            b->click();
            vista.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentWidget()->grab();
            ms.push_back(Ms(t0));
        }
        if (argc > 2) vista.grab().save(QString::fromLocal8Bit(argv[2]));
        std::printf("rejillas por paso: %zu profesores, %zu grupos, %zu aulas\n",
                    vista.Profesores.rejillas.size(), vista.GruposV.rejillas.size(),
                    vista.AulasV.rejillas.size());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("paso de la vista de cambios: mediana %.2f ms, max %.2f ms (%zu pasos; objetivo < 100 ms)\n",
                ms[ms.size() / 2], ms.back(), ms.size());
    LiberarMemoria();
    return 0;
}
