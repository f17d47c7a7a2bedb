#include "principal/sesionesleidas.h"

#include "motor/anillos.h"
#include "motor/modelo.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/servicio.h"
#include "principal/archivodatos.h"

void MediasHorasDeLasSesiones()
{
    const int semana = CeldasEnUso();
    for (int k = 0; k <= UltimaSesion; ++k) {
        const TSesion &s = Sesiones[k];
        const bool mediaHora = s.Inicio >= 0 && s.Inicio < semana && s.Inicio % 2 == 1;
        if ((s.Longitud & 0xFF) == 1 || mediaHora) UsarMediasHoras = 1;
    }
}

bool ColocarSesionLeida(int k)
{
    TSesion &s = Sesiones[k];
    if (s.Inicio == LIBRE) return true;
    const int semana = CeldasEnUso();
    const bool enLaSemana = s.Inicio >= 0 && s.Inicio + (s.Longitud & 0xFF) <= semana;
    // A record without a line (the empty solution's) is no placement: it keeps a start inside
    // the week as stored, and a start outside it reads as none, as any session's does.
    if (!LineaReal(s)) {
        if (!enLaSemana) s.Inicio = LIBRE;
        return true;
    }
    // As the engine places a ring: its base in the week, the member on the cells it covers from
    // there (none when its offset leaves the base's day).
    const int base = BaseAnillo(s);
    if (enLaSemana && base >= 0 && base < semana && ColocarMiembro(s, k, base)) return true;
    s.Inicio = LIBRE;
    return false;
}

int PonerSesionesLeidas(const std::vector<TSesion> &sesiones)
{
    const int total = static_cast<int>(sesiones.size());
    UltimaSesion = total - 1;
    for (int k = 0; k < total; ++k) Sesiones[k] = sesiones[k];
    MediasHorasDeLasSesiones();
    int sinSitio = 0, ultimoPorcentaje = -1;
    for (int k = 0; k < total; ++k) {
        if (!ColocarSesionLeida(k)) ++sinSitio;
        // After the placement, so that a session read as not placed counts no group.
        if (RecuperacionAlLeer *r = Instalado<RecuperacionAlLeer>())
            r->RecuperarIndeterminadoAlLeer(k);
        else
            RecuperarIndeterminado(k);
        int porcentaje = static_cast<int>(static_cast<long long>(k) * 100 / total);
        if (porcentaje % 2 == 0 && porcentaje != ultimoPorcentaje) {
            MedidorProgreso(porcentaje);
            ultimoPorcentaje = porcentaje;
        }
    }
    return sinSitio;
}

void AvisarSesionesSinSitio(int n)
{
    if (n == 0) return;
    CajaMensaje(FormatearMensaje("SSesionesSinSitio",
                                 "%d sesiones guardadas como colocadas no caben donde estaban y "
                                 "se leen sin colocar.",
                                 n),
                TituloAdvertencia, MB_OK | MB_ICONEXCLAMATION);
}
