#include "principal/parametros.h"

#include "motor/anillos.h"
#include "motor/condiciones.h"
#include "motor/conexiones.h"
#include "motor/modelo.h"
#include "motor/reinicio.h"
#include "motor/traducir.h"
#include "plataforma/mensajes.h"
#include "principal/archivodatos.h"
#include "principal/config.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

TParametrosGenerales ParametrosActuales()
{
    TParametrosGenerales p;
    p.NumDias = NumDias;
    p.NumHoras = NumHoras;
    std::memcpy(p.Cortes, Cortes, sizeof p.Cortes);
    p.MaxHorasProfDia = MaxHorasProfDia;
    p.MinHorasProfDia = MinHorasProfDia;
    p.UsarMediasHoras = UsarMediasHoras;
    p.UsarVistaPrGrAs = UsarVistaPrGrAs;
    p.UsarProfIndeterminado = UsarProfIndeterminado;
    p.UsarAulaIndeterminada = UsarAulaIndeterminada;
    p.UsarConexFlexibles = UsarConexFlexibles;
    p.UsarMacrosPref = UsarMacrosPref;
    p.ImpedirCambiarNombres = ImpedirCambiarNombres;
    return p;
}

void PonerParametrosPorDefecto()
{
    ReiniciarParametrosGenerales();
    RehacerTramos();
}

bool CortesAcumulados(const int Cortes[6])
{
    for (int k = 1; k < 6; ++k)
        if (Cortes[k] != 0 && Cortes[k - 1] == 0) return false;
    return true;
}

namespace {

// The cell of the new week that stands for old cell c, or -1 when the new week lacks its day or
// its half-hour position.
int CeldaNueva(int c, int dias, int horas)
{
    const int d = c / (NumHoras * 2);
    const int r = c % (NumHoras * 2);
    if (d >= dias || r >= horas * 2) return LIBRE;
    return d * horas * 2 + r;
}

// Moves the first dias x horas x 2 cells of a week to their new places; the new cells take
// `vacia`. Cells beyond the new week keep what they held.
template <typename T>
void RedimensionarCuadro(T *celdas, int dias, int horas, T vacia)
{
    T previas[NumCeldasSemana];
    std::memcpy(previas, celdas, sizeof previas);
    for (int d = 0; d < dias; ++d)
        for (int r = 0; r < horas * 2; ++r) {
            const bool existia = d < NumDias && r < NumHoras * 2;
            celdas[d * horas * 2 + r] = existia ? previas[d * NumHoras * 2 + r] : vacia;
        }
}

// The new start cell of a placed session, or -1 when its start or its last half-hour cell falls
// outside its day in the new week: a session never runs past the end of its day.
int InicioNuevo(const TSesion &sesion, int dias, int horas)
{
    const int c = CeldaNueva(sesion.Inicio, dias, horas);
    const int r = sesion.Inicio % (NumHoras * 2);
    return c != LIBRE && r + std::max(sesion.Longitud, 1) <= horas * 2 ? c : LIBRE;
}

// Moves the marks and occupancy of every slot; a kept cell that names a session in `quitadas`
// (unplaced although its cell stays) becomes free, and so does every cell past the new week.
void RedimensionarRecursos(TRecurso *recursos, int cuantos, int dias, int horas,
                           const std::vector<char> &quitadas)
{
    for (int i = 0; i < cuantos; ++i) {
        RedimensionarCuadro(recursos[i].Cuadro, dias, horas, '.');
        int *ocupacion = recursos[i].Ocupacion;
        if (!ocupacion) continue;
        RedimensionarCuadro(ocupacion, dias, horas, LIBRE);
        for (int c = 0; c < dias * horas * 2; ++c)
            if (ocupacion[c] >= 0 && ocupacion[c] < static_cast<int>(quitadas.size()) &&
                quitadas[ocupacion[c]])
                ocupacion[c] = LIBRE;
        for (int c = dias * horas * 2; c < NumCeldasSemana; ++c) ocupacion[c] = LIBRE;
    }
}

// The placed sessions that the week of dias x horas no longer holds whole: every member of a
// ring of which some member falls outside it (a ring is placed and taken out as a whole, so a
// connection or a session of several hours never stays in part). A member whose ring walk does
// not come back stands alone.
std::vector<char> SesionesQueNoCaben(int dias, int horas)
{
    const int sesiones = std::min(UltimaSesion + 1, MaxSesiones);
    std::vector<char> quitadas(static_cast<std::size_t>(std::max(sesiones, 0)), 0);
    for (int s = 0; s < sesiones; ++s) {
        if (quitadas[s] || Sesiones[s].Inicio < 0 || InicioNuevo(Sesiones[s], dias, horas) != LIBRE) continue;
        std::vector<int> anillo;
        if (!RecorrerAnillo(s, [&](int k) { anillo.push_back(k); }, sesiones - 1)) anillo = {s};
        for (int k : anillo)
            if (Sesiones[k].Inicio >= 0) quitadas[k] = 1;
    }
    return quitadas;
}

// Connection grid cell (fila, columna) of an array of `columnas` columns.
TCeldaConex &CeldaDe(TCeldaConex *celdas, int columnas, int fila, int columna)
{
    return celdas[fila * columnas + columna];
}

// Lays connection grid b, built on columns of `unidadAntes` cells, on as many columns as the week
// in use has units: each column keeps its place, columns past the old width come empty, and on a
// change of unit each whole-hour column is split into two half-hour ones, or two half-hour
// columns are joined into one. The next rebuild of the keys keeps a
// grid whose rows still hold the cells the data give, so an arrangement of the columns, and the
// rings placed from them, survive a change of the week or of its unit. False when the grid
// cannot be laid so (two half-hour columns that are not the halves of one hour); it is then left
// as it was, and the rebuild lays the lines out afresh.
bool RelayarRejillaConex(TBloqueConex &b, int unidadAntes)
{
    const int filas = b.NumFilas + 1, antes = b.NumColumnas;
    const int columnas = CeldasEnUso() / CeldasUnidad();
    const int u = CeldasUnidad();
    std::vector<TCeldaConex> nuevas(static_cast<std::size_t>(filas) * columnas + 1);
    for (TCeldaConex &c : nuevas) IniciarCeldaConex(&c);
    auto real = [&](const TCeldaConex &c, int fila) { return fila < b.NumFilas && c.Linea != NINGUNO; };
    for (int r = 0; r < filas; ++r)
        for (int j = 0; j < columnas; ++j) {
            TCeldaConex &d = CeldaDe(nuevas.data(), columnas, r, j);
            if (unidadAntes == u) {
                if (j < antes) d = CeldaDe(b.Celdas, antes, r, j);
            } else if (u == 1) {
                // Each half of an hour column: a block of twice the size, a lone hour a block of two.
                if (j / 2 >= antes) continue;
                const TCeldaConex &o = CeldaDe(b.Celdas, antes, r, j / 2);
                d = o;
                if (!real(o, r)) continue;
                const bool bloque = o.Tamano > 1;
                d.Longitud = 1;
                d.Tamano = static_cast<short>(2 * std::max<int>(o.Tamano, 1));
                d.Posicion = static_cast<short>((bloque ? 2 * o.Posicion : 0) + j % 2);
                // A lone hour takes a block of its own, numbered below.
                d.Bloque = static_cast<short>(bloque ? o.Bloque : -2 - j / 2);
            } else {
                if (2 * j + 1 >= antes) continue;
                const TCeldaConex &x = CeldaDe(b.Celdas, antes, r, 2 * j);
                const TCeldaConex &y = CeldaDe(b.Celdas, antes, r, 2 * j + 1);
                d = x;
                if (!real(x, r) && !real(y, r)) {
                    if (r < b.NumFilas && (x.Longitud == 1 || y.Longitud == 1)) d.Longitud = 1;
                    continue;
                }
                if (!real(x, r) || !real(y, r) || x.Linea != y.Linea || x.Bloque != y.Bloque ||
                    x.Tamano != y.Tamano || x.Tamano % 2 != 0 || x.Posicion % 2 != 0 || y.Posicion != x.Posicion + 1)
                    return false;
                d.Longitud = 2;
                d.Tamano = static_cast<short>(x.Tamano / 2);
                d.Posicion = static_cast<short>(d.Tamano > 1 ? x.Posicion / 2 : 0);
                if (d.Tamano <= 1) d.Bloque = NINGUNO;
            }
        }
    if (unidadAntes != u) {
        // Blocks numbered as a build numbers them: row by row, in the order of their columns.
        int contador = -1;
        for (int r = 0; r < b.NumFilas; ++r) {
            std::map<int, int> numeros;
            for (int j = 0; j < columnas; ++j) {
                TCeldaConex &d = CeldaDe(nuevas.data(), columnas, r, j);
                if (!real(d, r)) continue;
                if (d.Tamano <= 1) {
                    d.Bloque = NINGUNO;
                    continue;
                }
                auto [it, nuevo] = numeros.emplace(d.Bloque, contador + 1);
                if (nuevo) ++contador;
                d.Bloque = static_cast<short>(it->second);
            }
        }
    }
    auto *celdas = new (std::nothrow) TCeldaConex[nuevas.size()];
    if (!celdas) return false;
    std::copy(nuevas.begin(), nuevas.end(), celdas);
    delete[] b.Celdas;
    b.Celdas = celdas;
    b.NumColumnas = columnas;
    return true;
}

} // namespace

int ContarSesionesFueraDeSemana(int dias, int horas)
{
    const std::vector<char> quitadas = SesionesQueNoCaben(dias, horas);
    return static_cast<int>(std::count(quitadas.begin(), quitadas.end(), 1));
}

int ContarTextosFueraDeSemana(int dias, int horas)
{
    int n = 0;
    for (int t = 0; t < MaxTextosLibres; ++t) {
        const int inicio = TextosLibres[t].Inicio;
        if (inicio >= 0 && inicio < NumCeldasSemana && CeldaNueva(inicio, dias, horas) == LIBRE) ++n;
    }
    return n;
}

void RedimensionarSemana(int dias, int horas)
{
    if (dias < 1 || dias > 7 || horas < 1 || horas > 20) return;

    const std::vector<char> quitadas = SesionesQueNoCaben(dias, horas);
    RedimensionarRecursos(Grupos, NumGrupos, dias, horas, quitadas);
    RedimensionarRecursos(Profes, NumProfes, dias, horas, quitadas);
    RedimensionarRecursos(Aulas, NumAulas, dias, horas, quitadas);

    for (int t = 0; t < MaxTextosLibres; ++t) {
        TTextoLibre &texto = TextosLibres[t];
        if (texto.Inicio >= 0) texto.Inicio = static_cast<short>(CeldaNueva(texto.Inicio, dias, horas));
    }
    for (int s = 0; s < static_cast<int>(quitadas.size()); ++s) {
        TSesion &sesion = Sesiones[s];
        if (sesion.Inicio >= 0) sesion.Inicio = quitadas[s] ? LIBRE : CeldaNueva(sesion.Inicio, dias, horas);
    }
}

namespace {

// Shows a message of the dialog in an exclamation box titled "Atención".
void Avisar(const char *clave, const char *defecto)
{
    Traducir(clave, defecto, BufferMensaje);
    CajaMensaje(BufferMensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
}

// True (after its message) when the data use half hours, so the option cannot be turned off.
bool MediasHorasEnUso()
{
    switch (DetectarMediasHoras()) {
    case 1:
        Avisar("SAsigMediasHoras", "Se ha encontrado alguna asignatura que utiliza medias horas.\\n"
                                   " No se puede cambiar esta opci\xF3n.");
        return true;
    case 2:
        Avisar("SSesEnMedio", "Se han encontrado sesiones puestas en medias horas.\\n"
                              " No se puede cambiar esta opci\xF3n.");
        return true;
    case 3:
        Avisar("STextEnMedio", "Se ha encontrado textos libres puestos en medias horas.\\n"
                               " No se puede cambiar esta opci\xF3n.");
        return true;
    default: return false;
    }
}

void Aplicar(const TParametrosGenerales &p)
{
    const TParametrosGenerales antes = ParametrosActuales();
    std::memcpy(Cortes, p.Cortes, sizeof Cortes);
    MaxHorasProfDia = p.MaxHorasProfDia;
    MinHorasProfDia = p.MinHorasProfDia;
    UsarMediasHoras = p.UsarMediasHoras;
    UsarVistaPrGrAs = p.UsarVistaPrGrAs;
    UsarProfIndeterminado = p.UsarProfIndeterminado;
    UsarAulaIndeterminada = p.UsarAulaIndeterminada;
    UsarConexFlexibles = p.UsarConexFlexibles;
    UsarMacrosPref = p.UsarMacrosPref;
    ImpedirCambiarNombres = p.ImpedirCambiarNombres;
    if (p.NumDias != NumDias || p.NumHoras != NumHoras) {
        RedimensionarSemana(p.NumDias, p.NumHoras);
        NumDias = p.NumDias;
        NumHoras = p.NumHoras;
        for (TConfHorario &c : ConfHorarios) {
            c.HoraDesde = 1;
            c.HoraHasta = NumHoras;
        }
    }
    RehacerTramos();
    if (!(ParametrosActuales() == antes)) DatosModificados = 1;
    // The connection grids are as wide as the week: a new width needs new grids, laid out as the
    // old ones were.
    if (NumDias != antes.NumDias || NumHoras != antes.NumHoras ||
        UsarMediasHoras != antes.UsarMediasHoras) {
        for (int n = 0; BloquesConex && n < MaxConex; ++n) {
            TBloqueConex &b = BloquesConex[n];
            if (b.Celdas && b.NumFilas > 0 && b.NumColumnas > 0) RelayarRejillaConex(b, 2 - antes.UsarMediasHoras);
        }
        RehacerClaves = 1;
    }
}

} // namespace

int AceptarParametrosGenerales(const TParametrosGenerales &dado)
{
    // The engine's arrays are sized for 1..7 days of 1..20 hours.
    TParametrosGenerales p = dado;
    p.NumDias = std::clamp(p.NumDias, 1, 7);
    p.NumHoras = std::clamp(p.NumHoras, 1, 20);

    if (!CortesAcumulados(p.Cortes)) {
        Avisar("SCortesAcumulados", "Los cortes deben estar acumulados a la izquierda");
        return ParaGenRepetir;
    }
    if (!p.UsarMediasHoras && MediasHorasEnUso()) {
        UsarMediasHoras = 1;
        return ParaGenCancelado;
    }
    if (p.NumHoras < NumHoras || p.NumDias < NumDias) {
        // The free texts on the cells taken away go with them: they count as the sessions do.
        const int sesiones = ContarSesionesFueraDeSemana(p.NumDias, p.NumHoras);
        const int textos = ContarTextosFueraDeSemana(p.NumDias, p.NumHoras);
        std::string pregunta;
        if (sesiones > 0) pregunta = TextoMensaje("SQuitarSesiones", "Se han quitar\xE1n algunas sesiones.");
        if (textos > 0) {
            if (!pregunta.empty()) pregunta += "\n";
            pregunta += FormatearMensaje("SQuitarTextosLibres", "Se quitar\xE1n textos libres: %d.", textos);
        }
        // Cancelar is the default: a key typed on without reading keeps the sessions and texts.
        if (!pregunta.empty() &&
            CajaMensaje(pregunta, TituloAtencion, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
            return ParaGenCancelado;
    }
    Aplicar(p);
    return ParaGenAceptado;
}
