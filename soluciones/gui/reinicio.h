#pragma once
// The reset of the solution windows' unit state: the session editor not loading a session
// (CargandoSesion false), no connection shown in its grid (ConexMostrada NINGUNO), and everything
// ReiniciarTodoSoluciones puts back. The windows set both while they show a session, so only the
// test fixtures call it.
void ReiniciarMarcoSoluc();
