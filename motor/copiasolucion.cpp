/*
 * Takes a copy of the global timetable state on construction and writes it back in Devolver. Both
 * walk groups, teachers and rooms in the same order through CadaOcupacion, so ocupacion_ is filled
 * and read back in matching blocks of NumCeldasSemana cells.
 */
#include "motor/copiasolucion.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

template <typename F> void CadaOcupacion(F &&f)
{
    // A null array is skipped, and so is a record without an occupancy, in both passes.
    for (const auto &[arr, cap] : {std::pair{Grupos, MaxGrupos}, {Profes, MaxProfes}, {Aulas, MaxAulas}})
        for (int i = 0; arr && i < cap; ++i)
            if (arr[i].Ocupacion) f(arr[i].Ocupacion);
}

} // namespace

CopiaSolucion::CopiaSolucion()
    : sesiones_(Sesiones, Sesiones + UltimaSesion + 1), textos_(TextosLibres, TextosLibres + MaxTextosLibres),
      ultimaSesion_(UltimaSesion), haySolucion_(HaySolucion), sesionActual_(SesionActual),
      sesionEditada_(SesionEditada), textoActual_(TextoActual), textoEditado_(TextoEditado)
{
    CadaOcupacion([this](const int *o) { ocupacion_.insert(ocupacion_.end(), o, o + NumCeldasSemana); });
    // The line records are copied only when their array exists; otherwise auxiliares_ stays empty
    // and Devolver leaves them untouched.
    if (AuxLineasAsig) auxiliares_.assign(AuxLineasAsig, AuxLineasAsig + MaxLineasAsig);
    for (int i = 0; i < MaxAsigProf; ++i)
        gruposDados_.insert(gruposDados_.end(), std::begin(AsigProfs[i].GruposDados), std::end(AsigProfs[i].GruposDados));
}

void CopiaSolucion::Devolver() const
{
    ++EpocaSesiones;
    std::copy(sesiones_.begin(), sesiones_.end(), Sesiones);
    UltimaSesion = ultimaSesion_;
    auto o = ocupacion_.begin();
    CadaOcupacion([&o](int *celdas) {
        std::copy(o, o + NumCeldasSemana, celdas);
        o += NumCeldasSemana;
    });
    std::copy(textos_.begin(), textos_.end(), TextosLibres);
    if (AuxLineasAsig && !auxiliares_.empty()) std::copy(auxiliares_.begin(), auxiliares_.end(), AuxLineasAsig);
    // gruposDados_ holds one block of this many bytes per record, in index order: record 2 starts
    // at 2 × dados.
    constexpr std::ptrdiff_t dados = sizeof TAsigProf::GruposDados;
    for (int i = 0; i < MaxAsigProf; ++i)
        std::copy_n(gruposDados_.begin() + i * dados, dados, AsigProfs[i].GruposDados);
    HaySolucion = haySolucion_;
    SesionActual = sesionActual_;
    SesionEditada = sesionEditada_;
    TextoActual = textoActual_;
    TextoEditado = textoEditado_;
    RehacerClaves = 1;
}
