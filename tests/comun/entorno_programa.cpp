// Every test program runs with the program's seams installed, as the program does; a test of
// what happens without one empties its slot for a while (SinServicio). Each test starts from the
// program's start state (comun/reinicio_capas.h).
#include "comun/reinicio_capas.h"
#include "programa/serviciosprograma.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EntornoPrograma : public ::testing::Environment {
public:
    void SetUp() override { servicios_ = std::make_unique<ServiciosPrograma>(); }
    void TearDown() override { servicios_.reset(); }

private:
    std::unique_ptr<ServiciosPrograma> servicios_;
};

[[maybe_unused]] ::testing::Environment *const Entorno =
    ::testing::AddGlobalTestEnvironment(new EntornoPrograma);

// Every test starts from the program's start state, in a folder of its own.
[[maybe_unused]] const bool Reinicio = (InstalarReinicioPorPrueba(), true);

} // namespace
