#pragma once
// The generation parameters that the placement checks read, set by the generation dialog and its
// condition trees before every ring; the values here are those at program start. The advanced
// engine switch GenAvanzada is declared with the measures (motor/mascaras.h).

// First level of the contiguity criterion (0..2).
extern unsigned char ContigIni;
// Prohibitions respected (1) or only absolute ones (0).
extern unsigned char ProhibActivas;
// Where subjects of high weighting go: '?' anywhere, 'P' start of the day, 'F' end, 'A' alternate.
extern char PonderAlta;
// A teacher changes building only at the day's cuts.
extern unsigned char CambioEdifCortes;

// The rest of the generation parameters, read from the dialog by LeerParametrosGen before every
// ring. Each criterion has the level tried first (Ini) and the level the simple engine relaxes
// down to (Fin).
extern unsigned char Potencia;          // search depth 1..6
extern unsigned char PonderIni, PonderFin;
extern unsigned char AlterIni, AlterFin;
extern unsigned char ContigFin;
extern unsigned char PreferIni, PreferFin;
extern unsigned char MostrarCambios;    // the advanced engine shows its change combinations
extern unsigned char MinSesProf;        // the fewest sessions per teacher and day respected
extern int TiempoMaxSesion;             // minutes allowed per ring, 0 no limit
extern int TiempoParada;                // seconds of pause after an unplaceable ring (Poner modes)
