/*
 * Sends each field write, cursor move, new row and deletion through the entry when one is given,
 * else straight to the field or table.
 */
#include "plataforma/entradavalores.h"

#include "plataforma/tabla.h"

void EscribirValor(EntradaValores *entrada, TTabla &tabla, TCampo &campo, const std::string &valor)
{
    if (entrada) entrada->Escribir(tabla, campo, valor);
    else campo.SetAsString(valor);
}

bool MoverCursor(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &mover)
{
    return entrada ? entrada->Mover(tabla, mover) : mover();
}

bool AbrirFila(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &abrir)
{
    return entrada ? entrada->Abrir(tabla, abrir) : abrir();
}

bool EditarParaEscribir(EntradaValores *entrada, TTabla &t)
{
    const auto editando = [&t] { return t.State() == dsEdit || t.State() == dsInsert; };
    if (editando()) return true;
    if (t.IsEmpty() && !AbrirFila(entrada, t, [&t] { return t.Edit(); })) return false;
    // When the new-record handler has already posted its row, the table is browsing again, so Edit
    // is called once more to put that row in edit.
    return editando() || (t.Edit() && editando());
}

bool QuitarFila(EntradaValores *entrada, TTabla &tabla, const std::function<bool()> &quitar)
{
    return entrada ? entrada->Quitar(tabla, quitar) : quitar();
}
