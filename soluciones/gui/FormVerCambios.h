#pragma once
// The changes view ("Cambios"): the timetables a combination of moves touches, one small week grid
// per teacher, group and room on three pages, with the cells a move leaves in lime, the cells it
// reaches in aqua and the cells where both happen in yellow. Every grid is drawn by the form's
// DrawGridDrawCell from the engine's arrays and the row CombinacionActual of Combinaciones.
//
// Tag says who opened it: 1 the placement report (no browse, "Poner desplazadas" offered),
// 2 the dialog of proposed changes (browse over the proposals). Modal results: 1 "&Poner",
// 2 "&No poner" (also Escape and the close box), 3 "&Alto", 6 "Poner desplazadas".
// Created for one use; its grids are rebuilt on every browse step and freed with it.

#include <QAbstractButton>
#include <QDialog>

#include <vector>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
struct TRecurso;

class TFormVerCambios;

// The browse over the proposals that the dialog of proposed changes and this view share:
// "&Primera", "&Anterior", "&Siguiente" and "&\xDAltima" (cp1252), children of `padre` made in
// that order, none a default button, each connected to its handler of `form`.
struct BotonesHojeo {
    QPushButton *BPrimera, *BAnterior, *BSiguiente, *BUltima;
};
BotonesHojeo CrearBotonesHojeo(QWidget *padre);
template <class Form> BotonesHojeo CrearBotonesHojeo(QWidget *padre, Form *form)
{
    const BotonesHojeo b = CrearBotonesHojeo(padre);
    QObject::connect(b.BPrimera, &QAbstractButton::clicked, form, &Form::BPrimeraClick);
    QObject::connect(b.BAnterior, &QAbstractButton::clicked, form, &Form::BAnteriorClick);
    QObject::connect(b.BSiguiente, &QAbstractButton::clicked, form, &Form::BSiguienteClick);
    QObject::connect(b.BUltima, &QAbstractButton::clicked, form, &Form::BUltimaClick);
    return b;
}

// One owner-drawn week grid: NumDias + 1 columns and NumHoras + 1 rows, painted cell by cell by
// its form. Tag: 1000 + teacher slot, 2000 + group slot, 3000 + room slot (0: the template).
class TRejillaCambio : public QWidget {
    Q_OBJECT

public:
    TRejillaCambio(TFormVerCambios *form, QWidget *padre);
    int Tag = 0;
    int ColCount = 1, RowCount = 1;
    int DefaultColWidth = 32, ColWidth0 = 18, DefaultRowHeight = 12, RowHeight0 = 16;
    // The rectangle of a cell, in the grid's own coordinates.
    QRect CellRect(int col, int row) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TFormVerCambios *form_;
};

class TFormVerCambios : public QDialog {
    Q_OBJECT

public:
    explicit TFormVerCambios(QWidget *owner);
    ~TFormVerCambios() override;

    int Tag = 0;

    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormShow();
    void DrawGridDrawCell(TRejillaCambio *grid, QPainter &p, int col, int row, const QRect &rect);
    void BAnteriorClick();
    void BSiguienteClick();
    void BPrimeraClick();
    void BUltimaClick();
    void BPonerDesplazadasClick();
    // Enables "Poner desplazadas (&Generar)" and "&Poner" (the opener offers no answer it would
    // refuse).
    void HabilitarPoner(bool desplazadas, bool poner);
    // Rebuilds the grids of the row shown.
    void Actualiza();
    // Sets up one grid and its caption.
    void PrepararRejilla(TRejillaCambio *grid, QLabel *caption);

    void reject() override;

    // The grids and captions of each kind (teachers, groups, rooms), and the slots they show.
    struct Tipo {
        QScrollArea *caja = nullptr;
        std::vector<TRejillaCambio *> rejillas;
        std::vector<QLabel *> titulos;
        std::vector<int> ids;
    };
    Tipo Profesores, GruposV, AulasV;

    // Geometry of every grid.
    int AnchoRejilla = 0, AnchoColumna = 32, AltoRejilla = 0, AltoFila = 12;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QFrame *Panel, *Shape1, *Shape2, *Shape3;
    QLabel *LDestino, *LOrigen, *LOrigenyDestino, *LCombinaciones, *LNCombinaciones, *LActual,
        *LNActual;
    QPushButton *BPonerDesplazadas, *BPoner, *BCancel, *BAlto;
    BotonesHojeo hojeo_;
    QTabWidget *PageControl1;
    QWidget *TabProfes, *TabGrupos, *TabAulas;
    QScrollArea *ScrollBoxProfes, *ScrollBoxGrupos, *ScrollBoxAulas;
    TRejillaCambio *DrawGrid1;

    void Hojear(int paso);
    void Colocar(Tipo &t, int ancho);
    void Liberar(Tipo &t);
    void DibujarMedia(TRejillaCambio *grid, QPainter &p, const QRect &r, int celda, int sesion);
    Tipo *Tipos[3];
};

extern TFormVerCambios *FormVerCambios;
