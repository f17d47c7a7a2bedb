#pragma once
// The reset of the data frame's unit state: the page sort fields back to their first values
// ("ABREV" for the names page, "ASIG" for the others), and everything ReiniciarDatos puts back.
// The program keeps the sort fields for its whole run, so only the test fixtures call it; the
// catalogue table (TablaMatIB) lives and dies with a frame and is not touched.
void ReiniciarMarcoDatos();
