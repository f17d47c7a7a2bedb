#include "motor/parametrosgen.h"

unsigned char ContigIni = 0;
unsigned char ProhibActivas = 1;
char PonderAlta = '?';
unsigned char CambioEdifCortes = 1;
