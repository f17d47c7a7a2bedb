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
