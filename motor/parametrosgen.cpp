/*
 * Keeps the generation parameters as globals set to their program-start values;
 * ReiniciarParametrosGen writes those same values back, GenAvanzada included.
 */
#include "motor/parametrosgen.h"

#include "motor/mascaras.h"
#include "motor/reinicio.h"

unsigned char ContigIni = 0;
unsigned char ProhibActivas = 1;
char PonderAlta = '?';
unsigned char CambioEdifCortes = 1;

unsigned char Potencia = 2;
unsigned char PonderIni = 0, PonderFin = 0;
unsigned char AlterIni = 0, AlterFin = 0;
unsigned char ContigFin = 0;
unsigned char PreferIni = 0, PreferFin = 0;
unsigned char MostrarCambios = 0;
unsigned char MinSesProf = 0;
int TiempoMaxSesion = 0;
int TiempoParada = 10;

// Each value here must match its initializer above, so a reset leaves the parameters exactly as at
// program start.
void ReiniciarParametrosGen()
{
    ContigIni = ContigFin = 0;
    ProhibActivas = 1;
    PonderAlta = '?';
    CambioEdifCortes = 1;
    Potencia = 2;
    PonderIni = PonderFin = AlterIni = AlterFin = PreferIni = PreferFin = 0;
    MostrarCambios = 0;
    MinSesProf = 0;
    TiempoMaxSesion = 0;
    TiempoParada = 10;
    GenAvanzada = 0;
}
