#pragma once
// The working table "asig.dbf" for the benchmarks, made from the program's schema, and rows filled
// from a fixed random seed.

#include "plataforma/tabla.h"

#include <string>

void CrearAsig(const std::string &carpeta);
// Appends and posts `filas` rows through `t` (open on the table), with a data-change handler that
// counts field notices as the program's own handlers would; returns how many it heard.
long LlenarAsig(TTabla &t, int filas);
