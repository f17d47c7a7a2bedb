#pragma once
// The advanced engine ready for a run on the tiny school while the object lives: one day of three
// hours with every mark free, the run's criteria and weights off, a seeded random source, the
// engine installed and "Mostrar Cambios" off. Everything is put back when it goes (the weights
// as they were, the engine uninstalled, the combinations emptied).

#include "motor/avanzado.h"
#include "motor/busqueda.h"
#include "motor/combinaciones.h"
#include "motor/controlgen.h"
#include "motor/generacion.h"
#include "motor/incidencias.h"
#include "motor/mascaras.h"
#include "motor/modelo.h"
#include "motor/parametrosgen.h"
#include "motor/reinicio.h"
#include "motor/utiles.h"

#include <array>
#include <cstring>

class MotorAvanzadoDePrueba {
public:
    MotorAvanzadoDePrueba()
    {
        for (TRecurso *arr : {Grupos, Profes, Aulas})
            for (int i = 0; i < 3; ++i) std::memset(arr[i].Cuadro, '.', NumCeldasSemana);
        NumDias = 1;
        NumHoras = 3;
        FormGenerar = nullptr;
        EstadoGen = GenCorriendo;
        SesionEnCurso = 0;
        EsModoPoner = 1;
        PasadaRepaso = 0;
        GenAvanzada = 1;
        MemoriaBusqueda = 0;
        ModoGen = ModoGeneracion::PonerTodas;
        PonderIni = PonderFin = AlterIni = AlterFin = ContigIni = ContigFin = 0;
        PreferIni = PreferFin = MinSesProf = 0;
        MostrarCambios = 0;
        ProhibActivas = 1;
        Potencia = 1;
        pesos_ = {PesoHuecos, PesoProhib, PesoPrefer, PesoPonder, PesoAlter};
        PesoHuecos = PesoProhib = PesoPrefer = PesoPonder = PesoAlter = 0;
        SembrarAzar(7);
        VaciarIncidencias();
    }
    ~MotorAvanzadoDePrueba()
    {
        ReiniciarParametrosGen();
        ReiniciarGeneracion();
        PesoHuecos = pesos_[0];
        PesoProhib = pesos_[1];
        PesoPrefer = pesos_[2];
        PesoPonder = pesos_[3];
        PesoAlter = pesos_[4];
        LimpiarCombinaciones(0);
    }
    MotorAvanzadoDePrueba(const MotorAvanzadoDePrueba &) = delete;
    MotorAvanzadoDePrueba &operator=(const MotorAvanzadoDePrueba &) = delete;

private:
    std::array<int, 5> pesos_{};
    TMotorAvanzado motor_;   // installed while the object lives
};
