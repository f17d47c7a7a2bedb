#pragma once
// The reset of the template window's unit state: no sort key of a title click (OrdenPlanti empty)
// and no template table chosen (TablaPlActual null; a template window sets it when it opens). The
// program keeps both for its whole run, so only the test fixtures call it.
void ReiniciarIntercambio();
