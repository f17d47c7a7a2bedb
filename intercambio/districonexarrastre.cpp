#include "intercambio/celdasconex.h"
#include "intercambio/districonex.h"
#include "motor/conexiones.h"

#include <vector>

using namespace celdasconex;

// --- Dragging -------------------------------------------------------------------------------------

bool TDistribucionConex::PulsarRaton(int filaRejilla, int columna)
{
    ColOrigenArrastre = -1;
    if (!HayConexion()) return false;
    ColsUsadas = ContarColsUsadas(*Bloque());
    SeleccionarFila(filaRejilla);
    if (!Flexible() || columna < 0 || columna > ColsUsadas - 1 || FilasConex <= 0) return false;
    const TCeldaConex *x = Celda(FilaSel, columna);
    LongArrastre = 1;
    if (!x || !LineaReal(*x) || Colocada(*x)) return false;
    if (PlanaDe(*x) != NINGUNO) return EmpezarArrastrePlana(columna);
    int inicio = columna;
    if (x->Tamano > 1) {
        while (inicio > 0 && Celda(FilaSel, inicio)->Posicion > 0) --inicio;
        LongArrastre = x->Tamano;
    }
    ColOrigenArrastre = inicio;
    return true;
}

// A line of a plain connection nested in the flexible one: the block spans every row that holds
// that plain connection, over the columns its sessions take.
bool TDistribucionConex::EmpezarArrastrePlana(int columna)
{
    const int g = PlanaDe(*Celda(FilaSel, columna));
    auto alguna = [&](int c, auto condicion) {
        for (int r = 0; r < FilasConex; ++r) {
            const TCeldaConex *x = Celda(r, c);
            if (x && x->Conexion == g && LineaReal(*x) && condicion(*x)) return true;
        }
        return false;
    };
    int primera = columna;
    while (primera > 0 && alguna(primera, [](const TCeldaConex &x) { return x.Posicion > 0; })) --primera;
    int ultima = primera;
    while (ultima < ColsUsadas - 1 &&
           alguna(ultima, [](const TCeldaConex &x) { return x.Posicion < x.Tamano - 1; }))
        ++ultima;
    for (int c = primera; c <= ultima; ++c)
        if (alguna(c, [](const TCeldaConex &x) { return Colocada(x); })) return false;
    ColOrigenArrastre = primera;
    LongArrastre = ultima - primera + 1;
    return true;
}

// The rows a drop moves: the selected one, and with a nested plain connection every row that
// holds a cell of it within the block.
std::vector<int> TDistribucionConex::FilasDelBloque(int g) const
{
    std::vector<int> filas{FilaSel};
    if (g == NINGUNO) return filas;
    for (int r = 0; r < FilasConex; ++r) {
        if (r == FilaSel) continue;
        for (int k = 0; k < LongArrastre; ++k)
            if (Mueve(g, r, *Celda(r, ColOrigenArrastre + k))) {
                filas.push_back(r);
                break;
            }
    }
    return filas;
}

// Whether a source cell of the block goes with it: every cell of the selected row, or with a
// nested plain connection the cells of that connection.
bool TDistribucionConex::Mueve(int g, int fila, const TCeldaConex &origen) const
{
    if (g == NINGUNO) return fila == FilaSel;
    return origen.Conexion == g && LineaReal(origen);
}

bool TDistribucionConex::AlgunaColocada(int g, const std::vector<int> &filas) const
{
    for (int r : filas)
        for (int k = 0; k < LongArrastre; ++k) {
            const TCeldaConex &origen = *Celda(r, ColOrigenArrastre + k);
            if (Mueve(g, r, origen) && Colocada(origen)) return true;
        }
    return false;
}

bool TDistribucionConex::PuedeSoltar(int g, const std::vector<int> &filas, int destino) const
{
    for (int r : filas)
        for (int k = 0; k < LongArrastre; ++k) {
            const TCeldaConex &origen = *Celda(r, ColOrigenArrastre + k), &meta = *Celda(r, destino + k);
            const bool mueve = Mueve(g, r, origen);
            if ((mueve || r == FilaSel) && meta.Linea != NINGUNO) return false;
            if (mueve && LineaReal(origen) && !ComprobarColumna(origen.Linea, destino + k)) return false;
        }
    return true;
}

void TDistribucionConex::MoverBloque(int g, const std::vector<int> &filas, int destino)
{
    for (int k = 0; k < LongArrastre; ++k)
        for (int r : filas) {
            TCeldaConex *origen = Celda(r, ColOrigenArrastre + k);
            if (!Mueve(g, r, *origen)) continue;
            *Celda(r, destino + k) = *origen;
            IniciarCeldaConex(origen);
        }
}

bool TDistribucionConex::SoltarRaton(int columna)
{
    bool movido = false;
    const TCeldaConex *arrastrada = CeldaArrastrada();
    if (Flexible() && arrastrada && LineaReal(*arrastrada) && columna >= 0 && columna != ColOrigenArrastre) {
        const bool comprobar = columna < ColsUsadas;
        const int destino = comprobar ? columna : ColsUsadas;
        // A block that would pass the last column of the grid has nowhere to go.
        const bool cabe = destino + LongArrastre <= Bloque()->NumColumnas &&
                          ColOrigenArrastre + LongArrastre <= Bloque()->NumColumnas;
        const int g = PlanaDe(*arrastrada);
        const std::vector<int> filas = FilasDelBloque(g);
        if (cabe && !AlgunaColocada(g, filas) && (!comprobar || PuedeSoltar(g, filas, destino))) {
            MoverBloque(g, filas, destino);
            Marcar();
            movido = true;
        }
    }
    ColOrigenArrastre = -1;
    if (HayConexion()) {
        ColsUsadas = ContarColsUsadas(*Bloque());
        AgruparColumnasConex(ConexActual);
    }
    CombinacionesPreparadas = 0;
    return movido;
}
