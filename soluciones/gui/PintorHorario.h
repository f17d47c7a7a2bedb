#pragma once
// The painting of the solution frame's timetable grids, cell by cell, straight from the occupancy
// arrays: headers, the colours of free, occupied, fixed, marked and selected halves, the joins of
// longer sessions, free texts, the permutation digits, the cut lines and the focus; and the text
// of each session laid out by the view's cell layout. It reads what the frame shows (the view
// state) and keeps only what one repaint needs: the day's occupancy and halves of the cell being
// painted, the marks of the entity last asked for, and an index of the free texts by cell.

#include "soluciones/gui/EstadoVista.h"

#include <QRect>

#include <vector>

class QPainter;

class TPintorHorario {
public:
    explicit TPintorHorario(const TEstadoVista &vista) : vista_(vista) {}

    // Around each repaint of a grid: the free texts indexed by cell (and the marks cache
    // emptied), then the index dropped, so that a lookup outside a repaint reads the arrays.
    void AntesDePintar();
    void DespuesDePintar() { indiceTextos_ = false; }

    // One grid cell (headers included).
    void PintarCelda(QPainter &canvas, int columna, int fila, QRect rect);
    // The layout elements of session `sesion` on one line (or the marks of an empty cell with
    // -1): 1 a line was written, -1 the session is not the view entity's, -2 stop this half.
    int PintarTextoSesion(QPainter &canvas, QRect rect, int sesion, int dia, int franja, int linea,
                          int fila);

private:
    // The content of a half (or of the whole cell): free text, session lines or marks, and the
    // permutation digit.
    void PintarContenido(QPainter &canvas, const QRect &celda, int top, int franja, int texto,
                         int lineas, int dia, int fila, int entidad, bool superior);
    // A half that continues the session above it: joined to it by a light line, with the marks.
    void PintarUnion(QPainter &canvas, QRect mitad, bool superior, int dia, int franja, int fila);
    // Background of a half holding session `s`.
    void FondoMitad(QPainter &canvas, const QRect &r, int s, int dia, int franja, bool superior);
    const char *MarcasDe(int entidad);
    int TextoEnCelda(int dia, int franja, int entidad) const;

    const TEstadoVista &vista_;
    // The cell being painted.
    int OcupacionDia[40] = {};
    int LineasArriba = 0, LineasAbajo = 0;
    int MitadSuperior = 1;
    // The marks of one entity's week, kept while a repaint runs.
    const TRecurso *marcasRecursos_ = nullptr;
    int marcasEntidad_ = -1;
    char marcas_[NumCeldasSemana] = {};
    // The free texts starting in each week cell, in slot order, while a repaint runs.
    std::vector<std::vector<int>> textosCelda_;
    bool indiceTextos_ = false;
};
