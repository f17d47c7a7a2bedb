#pragma once
// The checks made before a run orders and stacks the sessions. HacerComprobaciones renumbers the
// sessions table, runs every data check of the data entry into the error table, rebuilds the
// connection keys, counts the class hours of every group, teacher and room and the allowed cells
// of every line (into the work arrays of motor/pila.h, which Numerar has allocated and zeroed),
// and takes the size of every connection. In a full run it offers the warning pass: findings that
// would make the data impossible to place, listed under "ADVERTENCIAS", and the loads.

// 1 when the run may go on; 0 when a data check found errors, a warning points at a row, the key
// rebuild failed, memory ran out, or there is no subject name at all.
int HacerComprobaciones();

// Rebuilds the connection keys while listing what it meets (a connected line that finds no place
// in its grid) without deciding the run: HayErrores is kept as it was. False when it fails.
bool ReconstruirClaves();

// Lines of connection n (at most 100); 0 when it has no line list.
float NumLineasConex(int n);
