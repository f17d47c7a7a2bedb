#include "soluciones/cambiomultiple.h"

#include "motor/anillos.h"
#include "motor/busqueda.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "soluciones/descripcion.h"
#include "soluciones/textos_soluciones.h"

namespace {

void LimpiarMarcaEnCadena()
{
    for (int i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) Sesiones[i].Marcas &= MarcaFija | MarcaMarcada;
}

} // namespace

TCambioMultiple::TCambioMultiple() : marca_(Diario.Marca()) { LimpiarMarcaEnCadena(); }

TCambioMultiple::~TCambioMultiple() { LimpiarMarcaEnCadena(); }

void TCambioMultiple::Sacar(int s)
{
    if (solucion::IndiceSesion(s)) Diario.QuitarAnillo(s);
}

void TCambioMultiple::Comprobar(int s, int base)
{
    int desplazadas[2 * MaxConflictos];
    for (int &d : desplazadas) d = -1;
    DescSesionEditada.CeldaPosicion = base;
    SesionAPoner = s;
    ComprobarColocacionManual(informe_, base, bloqueante_, avisos_, desplazadas);
}

bool TCambioMultiple::Poner(int s, int base)
{
    if (bloqueante_) return false;
    int desplazadas[2 * MaxConflictos];
    for (int &d : desplazadas) d = -1;
    DescSesionEditada.CeldaPosicion = base;
    SesionAPoner = s;
    ComprobarColocacionManual(informe_, base, bloqueante_, avisos_, desplazadas);
    if (bloqueante_) return false;
    for (int i = 0; i < MaxConflictos; ++i)
        if (desplazadas[i] >= 0) Diario.QuitarAnillo(desplazadas[i]);
    if (Diario.ColocarAnillo(s, base) != 1) {
        // The check found room but the timetable did not: the command cannot be carried out.
        bloqueante_ = 1;
        return false;
    }
    // Rings this command put are not to be moved again by it: the checks treat the scratch bit
    // as a ring that belongs to this placement.
    RecorrerAnillo(s, [](int k) { Sesiones[k].Marcas |= MarcaEnCadena; }, UltimaSesion);
    return true;
}

int TCambioMultiple::Terminar()
{
    if (bloqueante_)
        AnadirLineaInforme(informe_, solucion::Clave("SImposibleCambios", "\xA1\xA1\xA1Imposible efectuar cambios!!!."));
    int r = 1;
    if (bloqueante_ || avisos_) {
        // The buttons follow the whole command, not its last check.
        ColocacionBloqueada = bloqueante_;
        r = MostrarInforme(informe_);
    }
    if (bloqueante_ || (r != 1 && r != 6)) {
        Diario.DeshacerHasta(marca_);
        return 2;
    }
    return r;
}
