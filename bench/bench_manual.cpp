// Times manual placement on a generated timetable: after a seeded "PonerTodas" run on a school,
// 1,000 seeded drops of a placed ring on a random cell, each through the manual-placement check
// and its report (scripted: "No poner", so the ring goes back), then 1,000 puts answered "Poner"
// and undone through the move journal. Prints, for each, the median, 95th percentile and most
// time per operation (the target is under 50 ms), how the reports answered, and at the end the
// occupancy check and whether the timetable is back to what the run left.
//
// Each drop that is made is undone untimed; each put is undone as part of its time.
//
// Then the frame's own commands, each answered "Poner" and undone untimed: 1,000 drops of a ring
// pressed in its group's timetable (the drop of a drag, target under 50 ms), 50 permutations of
// nine marked rings, and 20 exchanges of two whole days (target under 0.5 s).
//
// Usage: bench_manual [S | M | L | file.dat] [seed]    (L and 2026 by default)

#include "bench/corrida_generacion.h"
#include "bench/escuela_sintetica.h"
#include "bench/medida.h"
#include "motor/anillos.h"
#include "motor/colocacion.h"
#include "motor/combinaciones.h"
#include "motor/invariantes.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "principal/Modulo.h"
#include "principal/archivodatos.h"
#include "programa/serviciosprograma.h"
#include "principal/tablastrabajo.h"
#include "principal/ventana.h"
#include "soluciones/costuras.h"
#include "soluciones/diario.h"
#include "soluciones/intercambiar.h"
#include "soluciones/mover.h"
#include "soluciones/operaciones.h"
#include "soluciones/permutar.h"
#include "soluciones/vista.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using medida::Ms;
using medida::Percentil;
using medida::Reloj;

// The report answers as told and counts how often it was shown.
class InformeFijo : public Instalada<InformeColocacion> {
public:
    int Mostrar(const TVistaInforme &) override
    {
        ++mostrados;
        return respuesta;
    }
    int respuesta = 2;
    int mostrados = 0;
};

// The room choice takes the first room offered.
class PrimeraAula : public Instalada<SeleccionAula> {
public:
    bool Elegir(const TVistaSelecAula &d, std::string &abrev) override
    {
        if (d.aulas.empty()) return false;
        abrev = d.aulas.front();
        return true;
    }
};

std::vector<int> RingsColocados()
{
    std::vector<int> v;
    for (int i = 0; i <= UltimaSesion; ++i) {
        const TSesion &s = Sesiones[i];
        if (Colocada(s) && i == CabezaAnillo(i) &&
            GrupEfectivo(s) >= 0)
            v.push_back(i);
    }
    return v;
}

struct Medida {
    std::vector<double> ms;
    int resultados[7] = {};
};

// One drag: the ring out of its group's cell, then put at (dia, media) through the check. When it
// is not put the ring goes back. Whatever was made is undone afterwards, timed with the drag when
// conDeshacer is set (a drag that needs no report is made at once, whatever the answer).
void Arrastrar(int s, int dia, int media, bool conDeshacer, Medida &m)
{
    const auto t0 = Reloj::now();
    int r;
    {
        TOperacionManual op;
        const std::size_t marca = Diario.Marca();
        const TSesion &c = Sesiones[s];
        const int celda = c.Inicio;
        QuitarEnCelda(Grupos, GrupEfectivo(c), celda / (2 * NumHoras), celda % (2 * NumHoras));
        LimpiarCombinaciones(1);
        SesionAPoner = s;
        TextoAPoner.Inicio = LIBRE;
        r = PonerEnCelda(nullptr, -1, dia, media);
        if (r == 2 || r == 0) Diario.DeshacerHasta(marca);
        ValidarTextosLibres();
    }
    if (conDeshacer) Diario.DeshacerUltima();
    m.ms.push_back(Ms(t0));
    if (!conDeshacer) Diario.DeshacerUltima();
    if (r >= 0 && r < 7) ++m.resultados[r];
}

// Times one command of the frame, run as one manual operation, and undoes what it made.
template <typename Orden> void Medir(Orden orden, Medida &m)
{
    const auto t0 = Reloj::now();
    int r;
    {
        TOperacionManual op;
        r = orden();
    }
    m.ms.push_back(Ms(t0));
    if (r == 1 || r == 6) Diario.DeshacerUltima();
    if (r >= 0 && r < 7) ++m.resultados[r];
}

// The drop of ring s pressed at its cell in its group's timetable onto (dia, media).
int Soltar(int s, int dia, int media)
{
    const TSesion &c = Sesiones[s];
    TOrigenArrastre origen{c.Inicio / (2 * NumHoras), c.Inicio % (2 * NumHoras), GrupEfectivo(c), s, -1};
    return SoltarEnCelda(origen, Grupos, origen.EntidadOrigen, dia, media);
}

// Nine rings marked where they stand, then permuted.
int Permutar(const std::vector<int> &anillos, std::mt19937 &azar)
{
    VaciarListaPermutar();
    std::vector<int> elegidos;
    std::uniform_int_distribution<std::size_t> cual(0, anillos.size() - 1);
    for (int intentos = 0; elegidos.size() < 9 && intentos < 1000; ++intentos) {
        const int s = anillos[cual(azar)];
        bool repetido = false;
        for (int e : elegidos) repetido = repetido || MismoAnillo(e, s);
        if (repetido) continue;
        elegidos.push_back(s);
        MarcarPermutar(s, Sesiones[s].Inicio);
    }
    return PermutarSesiones();
}

// Every session starting on one day with those of another, teachers, groups and rooms all.
int IntercambiarDias(int dia1, int dia2)
{
    TDatosIntercambio &d = DatosIntercambio;
    d = TDatosIntercambio{};
    d.Dia1 = dia1;
    d.Dia2 = dia2;
    return IntercambiarBandas(Grupos, 0);
}

void Informar(const char *nombre, const Medida &m)
{
    std::printf("  %-28s mediana %.3f ms, p95 %.3f ms, max %.3f ms (%zu; puestas %d, no %d, "
                "con desplazadas %d)\n",
                nombre, Percentil(m.ms, 0.5), Percentil(m.ms, 0.95), Percentil(m.ms, 1.0), m.ms.size(),
                m.resultados[1], m.resultados[2], m.resultados[6]);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string datos = argc > 1 ? argv[1] : "L";
    const std::uint32_t semilla = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 2026;
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / ("bench_manual_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const fs::path origen = fs::absolute(datos);
    fs::current_path(carpeta);
    CarpetaTrabajo = carpeta.string();
    // The program's services, data module and working tables, as a session of the program has.
    ServiciosPrograma servicios;
    if (!ReservarMemoria()) return 1;
    TDataMod modulo;
    CrearTablasTrabajo();
    corrida::PrepararCarpeta(CarpetaTrabajo);
    TMotorColocacion motor;
    std::string ruta;
    if (!sintetica::AbrirEscuela(datos, origen, carpeta, ruta)) return 1;
    corrida::Ajustes ajustes;
    ajustes.semilla = semilla;
    corrida::Ejecutar(ajustes);
    const corrida::Colocacion col = corrida::ContarColocacion();
    const std::uint64_t huella = corrida::Huella();
    std::printf("%s, semilla %u: %d de %d sesiones colocadas tras PonerTodas\n", datos.c_str(), semilla,
                col.sesionesPuestas, col.sesiones);

    InformeFijo informe;
    PrimeraAula aulas;
    Diario.Vaciar();
    std::mt19937 azar(semilla);
    const std::vector<int> anillos = RingsColocados();
    if (anillos.empty()) return 1;
    auto aleatorio = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar); };

    Medida soltar, poner;
    informe.respuesta = 2;
    for (int i = 0; i < 1000; ++i)
        Arrastrar(anillos[aleatorio(static_cast<int>(anillos.size()))], aleatorio(NumDias),
                  aleatorio(2 * NumHoras), false, soltar);
    const int informesSoltar = informe.mostrados;
    informe.respuesta = 1;
    for (int i = 0; i < 1000; ++i)
        Arrastrar(anillos[aleatorio(static_cast<int>(anillos.size()))], aleatorio(NumDias),
                  aleatorio(2 * NumHoras), true, poner);

    std::printf("  informes mostrados: %d al soltar, %d al poner\n", informesSoltar,
                informe.mostrados - informesSoltar);
    Informar("soltar (No poner)", soltar);
    Informar("poner y deshacer", poner);

    Medida soltadas, permutaciones, intercambios;
    for (int i = 0; i < 1000; ++i) {
        const int s = anillos[aleatorio(static_cast<int>(anillos.size()))];
        const int dia = aleatorio(NumDias), media = aleatorio(2 * NumHoras);
        Medir([&] { return Soltar(s, dia, media); }, soltadas);
    }
    for (int i = 0; i < 50; ++i) Medir([&] { return Permutar(anillos, azar); }, permutaciones);
    for (int i = 0; i < 20 && NumDias > 1; ++i) {
        const int dia1 = aleatorio(NumDias);
        const int dia2 = (dia1 + 1 + aleatorio(NumDias - 1)) % NumDias;
        Medir([&] { return IntercambiarDias(dia1, dia2); }, intercambios);
    }
    Informar("soltar (arrastre)", soltadas);
    Informar("permutar nueve", permutaciones);
    Informar("intercambiar dos dias", intercambios);
    const auto fallos = ComprobarOcupacion();
    std::printf("  ocupacion            %s (%zu fallos)\n", fallos.empty() ? "correcta" : "INCORRECTA", fallos.size());
    for (std::size_t i = 0; i < fallos.size() && i < 5; ++i) std::printf("    %s\n", fallos[i].c_str());
    const bool igual = corrida::Huella() == huella;
    std::printf("  horario              %s\n", igual ? "como lo dejo la generacion" : "CAMBIADO");
    LiberarMemoria();
    fs::current_path(fs::temp_directory_path());
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return fallos.empty() && igual ? 0 : 1;
}
