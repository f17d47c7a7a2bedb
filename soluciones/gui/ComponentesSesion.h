#pragma once
// The pieces the session editor and the session-information panel share: the grid of units or
// connection columns (DGConex) and how its cells are painted, the lookup boxes over the teacher,
// group, room and predefined-line lists, and the box of the view's own kind.

#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"

#include <QWidget>

class QPainter;
class QScrollArea;
class TTabla;

// A small grid with no fixed rows or columns: square cells of `celda` pixels, `linea`-pixel grid
// lines, row 0 of its own height. Its owner paints each cell; a click chooses a cell.
class TRejillaConex : public QWidget {
    Q_OBJECT
public:
    TRejillaConex(QWidget *padre, int celda, int linea, QColor fondo);

    void SetTamano(int columnas, int filas);
    int ColCount() const { return columnas_; }
    int RowCount() const { return filas_; }
    void SetAltoFila0(int alto);
    int AltoFila0() const { return alto0_; }
    // The cell's rectangle in the widget; empty outside the grid.
    QRect CellRect(int col, int fila) const;
    bool MouseToCell(const QPoint &p, int &col, int &fila) const;

    // Answered by DGConexDrawCell of the session panel (TFormInfoSesion) and of the session
    // editor (TFormEditarSesion1), both through PintarCeldaConex.
    std::function<void(QPainter &, int col, int fila, const QRect &)> DibujarCelda;

    QSize sizeHint() const override;

signals:
    void CeldaElegida(int col, int fila);
    void DobleClic();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    int celda_, linea_, alto0_;
    int columnas_ = 1, filas_ = 1;
    QColor fondo_;
};

// The scroll area "DesplazableConex" that holds `rejilla` where a distribution can be taller or
// wider than the room left for it. Tab stops on it and the arrows scroll it; a thin frame shows
// where the keyboard is: grey, in the highlight colour while it holds the keyboard.
QScrollArea *DesplazableConex(QWidget *padre, TRejillaConex *rejilla);

// Paints cell (col, fila) of session s's grid over connection conex. With `texto`, a cell in a
// subject's colour also shows the first two characters of its abbreviation, and placed units
// carry a white strip with a red line at the top.
void PintarCeldaConex(QPainter &canvas, const QRect &rect, int s, int conex, int col, int fila, bool texto);

// A lookup box over a list (its ABREV, or the field given) that takes only a value of the list or
// nothing: a typed text that no row has is emptied when the box is left.
CombinacionBusqueda *CajaLista(QWidget *padre, const char *nombre, TTabla &lista,
                               const std::vector<std::string> &campos, const std::string &valor = "ABREV");
// A lookup box over textocel.dbf: any line may be typed (cut to 25 characters).
CombinacionBusqueda *CajaTexto(QWidget *padre, const char *nombre, TTabla &textos);

// The value shown in a box (cp1252).
std::string TextoCaja(const CombinacionBusqueda *c);
void PonerCaja(CombinacionBusqueda *c, const std::string &texto);

// The box of the view's own kind takes the view's entity.
void PonerEntidadDeVista(const TRecurso *recursos, int recurso, CombinacionBusqueda *prof,
                         CombinacionBusqueda *grup, CombinacionBusqueda *aula);

// The captions of the list windows of a teacher, group and room box, translated.
void TitulosCajas(CombinacionBusqueda *prof, CombinacionBusqueda *grup, CombinacionBusqueda *aula);

// Opens the lists the boxes show (teachers, groups, rooms, subject names, predefined lines).
void AbrirListas();
