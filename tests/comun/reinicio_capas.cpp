/*
 * Isolates each gtest test from the others. A listener snapshots a fixed list of settings when the
 * first test starts. Before every test it moves into a fresh temporary folder, writes the
 * snapshots back and calls ReiniciarCapas. ReiniciarCapas runs the engine, main, data and
 * solutions resets, then any resets added with AnadirReinicioCapa, in the order they were added.
 * Tomar takes the snapshot of one global or array and returns a closure that writes the taken
 * value back each time it is called.
 */
#include "comun/reinicio_capas.h"

#include "comun/carpeta_temporal.h"
#include "datos/reinicio.h"
#include "motor/modelo.h"
#include "motor/reinicio.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/progreso.h"
#include "principal/archivodatos.h"
#include "principal/config.h"
#include "principal/historia.h"
#include "principal/reinicio.h"
#include "principal/ventana.h"
#include "soluciones/reinicio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// A setting and a way to put back the value it held when it was taken.
using Restaurar = std::function<void()>;

template <class T> Restaurar Tomar(T &global)
{
    // Trivially copyable values are kept as raw bytes and written back with memcpy. The shared_ptr
    // lets the closure be copied into std::function while every copy shares one snapshot.
    if constexpr (std::is_trivially_copyable_v<T>) {
        auto copia = std::make_shared<std::vector<unsigned char>>(sizeof(T));
        std::memcpy(copia->data(), static_cast<const void *>(&global), sizeof(T));
        return [&global, copia] { std::memcpy(static_cast<void *>(&global), copia->data(), sizeof(T)); };
    } else {
        auto copia = std::make_shared<T>(global);
        return [&global, copia] { global = *copia; };
    }
}

template <class T, std::size_t N> Restaurar Tomar(T (&global)[N])
{
    if constexpr (std::is_trivially_copyable_v<T>) {
        auto copia = std::make_shared<std::vector<unsigned char>>(sizeof global);
        std::memcpy(copia->data(), static_cast<const void *>(global), sizeof global);
        return [&global, copia] { std::memcpy(static_cast<void *>(global), copia->data(), sizeof global); };
    } else {
        // Elements that are not trivially copyable are copied one by one and assigned back in the
        // same order.
        auto copia = std::make_shared<std::vector<T>>(std::begin(global), std::end(global));
        return [&global, copia] { std::copy(copia->begin(), copia->end(), std::begin(global)); };
    }
}

// What the program reads from its configuration and language files, or sets once at start-up:
// not run state, so no reset of the program touches it, but a test that changes it must not
// leave it changed for the next.
std::vector<Restaurar> TomarAjustes()
{
    return {Tomar(ConfHorarios), Tomar(FuenteRejilla), Tomar(NombreRespaldo), Tomar(MinutosRespaldo),
            Tomar(PlantillaActual), Tomar(TextoHorario), Tomar(TextoProfesor), Tomar(TextoGrupo),
            Tomar(TextoAula), Tomar(FilasHoras), Tomar(PosSplitNomAsgPl), Tomar(PosSplitCursosPl),
            Tomar(AnchoVentanaPrincipal), Tomar(AltoVentanaPrincipal), Tomar(AltoPantalla),
            Tomar(Historia), Tomar(UltimaCarpetaDatos), Tomar(NombreIdioma), Tomar(AnchoPanelInfo),
            Tomar(AltoPanelSol), Tomar(AltoPanelSolSinErrores), Tomar(ReorganizarAutomat),
            Tomar(Sincronizar), Tomar(IniIdioma), Tomar(TituloAtencion), Tomar(TituloAdvertencia),
            Tomar(TituloInformacion), Tomar(NombresDias), Tomar(FirmaArchivo), Tomar(CarpetaTrabajo)};
}

std::vector<void (*)()> &Adicionales()
{
    // A function-local static, so registrations made from other globals' initialisers find the
    // vector built, whatever order files are initialised in.
    static std::vector<void (*)()> r;
    return r;
}

class ReinicioPorPrueba : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // Taken only at the first test, so every later test gets back the values held before any
        // test ran, not those a previous test left.
        if (ajustes_.empty()) ajustes_ = TomarAjustes();
        inicial_ = std::filesystem::current_path();
        carpeta_ = std::make_unique<CarpetaTemporal>();
        // The directory changes before the resets run, so any relative path used by the resets or
        // the test resolves inside the new folder.
        std::filesystem::current_path(carpeta_->Ruta());
        for (const Restaurar &r : ajustes_) r();
        ReiniciarCapas();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // The earlier directory is entered before the folder is removed, so the process never
        // stays in a deleted directory.
        std::filesystem::current_path(inicial_);
        carpeta_.reset();
    }

private:
    std::vector<Restaurar> ajustes_;
    std::filesystem::path inicial_;
    std::unique_ptr<CarpetaTemporal> carpeta_;
};

} // namespace

void ReiniciarCapas()
{
    FijarIntervaloAtencion(IntervaloAtencionMs);
    ReiniciarMotor();
    ReiniciarPrincipal();
    ReiniciarDatos();
    ReiniciarTodoSoluciones();
    for (void (*r)() : Adicionales()) r();
}

void AnadirReinicioCapa(void (*reinicio)()) { Adicionales().push_back(reinicio); }

void InstalarReinicioPorPrueba()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReinicioPorPrueba);
}
