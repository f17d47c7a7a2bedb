#include "motor/parametrosgen.h"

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
