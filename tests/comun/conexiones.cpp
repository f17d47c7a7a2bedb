/*
 * Builds the data set for the connection grid tests and reads cells of a built grid back for
 * assertions. SetUp resets the engine through PruebaMotor and then adds one subject, one group and
 * ten teachers and rooms. LineaConex adds lines that name those teachers and rooms by number. C,
 * FilaLineas and GruposColumnas read what the engine built for a connection.
 */
#include "comun/conexiones.h"

#include "motor/modelo.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

void PruebaConex::SetUp()
{
    PruebaMotor::SetUp();
    ConexRedistribuir = NINGUNO;
    for (int &e : EstadoAnalisisConex) e = 0;
    escuela::NuevaAsignatura("MAT", "Matem\xE1ticas");
    escuela::NuevoGrupo("1A", "ESO", "1", "A");
    char abrev[16];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(abrev, sizeof abrev, "P%d", i);
        escuela::NuevoProfe(abrev, abrev);
        std::snprintf(abrev, sizeof abrev, "R%d", i);
        escuela::NuevaAula(abrev, abrev);
    }
}

int PruebaConex::LineaConex(int profe, int aula, const char *sesicon, short ncon, short nconflex,
                            short nivel)
{
    char p[16] = "", a[16] = "";
    if (profe >= 0) std::snprintf(p, sizeof p, "P%d", profe);
    if (aula >= 0) std::snprintf(a, sizeof a, "R%d", aula);
    std::string sesi;
    // The split text drops dots and parentheses while SESICON keeps the whole pattern; e.g. ".1"
    // gives the split "1".
    for (const char *c = sesicon; *c; ++c)
        if (*c != '.' && *c != '(' && *c != ')') sesi += *c;
    int i = escuela::NuevaLinea("MAT", "1A", p, a, "1", sesi.c_str(), ncon);
    TLineaAsig &l = LineasAsig[i];
    std::strncpy(l.SESICON, sesicon, sizeof l.SESICON - 1);
    l.NCONFLEX = nconflex;
    l.NIVELCON = nivel;
    return i;
}

const TCeldaConex &PruebaConex::C(int n, int fila, int columna)
{
    const TCeldaConex *c = CeldaConex(n, fila, columna);
    // A missing cell fails the test but returns a zeroed static cell, so callers can go on
    // reading.
    EXPECT_NE(c, nullptr) << "connection " << n << " cell " << fila << "," << columna;
    static TCeldaConex nada{};
    return c ? *c : nada;
}

std::vector<int> PruebaConex::FilaLineas(int n, int fila)
{
    std::vector<int> r;
    for (int c = 0; c < BloquesConex[n].NumColumnas; ++c) {
        int l = C(n, fila, c).Linea;
        r.push_back(l == NINGUNO ? -1 : l);
    }
    return r;
}

std::vector<int> PruebaConex::GruposColumnas(int n)
{
    std::vector<int> r;
    for (int c = 0; c < BloquesConex[n].NumColumnas; ++c)
        r.push_back(C(n, BloquesConex[n].NumFilas, c).Longitud);
    return r;
}
