#include "principal/sesionesleidas.h"

#include "motor/anillos.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"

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
    // A record without a line (the empty solution's) is no placement, whatever its start says.
    if (s.Inicio == LIBRE || !LineaReal(s)) return true;
    const int semana = CeldasEnUso();
    const int base = BaseAnillo(s);
    int desde = 0, hasta = 0;
    const bool enLaSemana = s.Inicio >= 0 && s.Inicio + (s.Longitud & 0xFF) <= semana;
    if (enLaSemana && base >= 0 && base < semana)
        CeldasMiembro(s, base, desde, hasta);
    if (desde < hasta && desde == s.Inicio && ColocarMiembro(s, k, base)) return true;
    s.Inicio = LIBRE;
    return false;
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
