#pragma once
// The cell layout editor of one timetable view: which elements a cell shows, where and in which
// font, how many lines a cell has, how high a line and how wide a cell is, which hours the view
// shows and the view's print flags.
//
// The editor works on its own copy of the view's settings: "Borrar elemento" and "Volver a
// valores por defecto" change the copy, and only OK writes the record given; Cancel or closing
// the window leaves it exactly as it was.
//
// Ownership: every component is a child of the dialog; the ten sample elements are children of
// the sample cell PanelCelda; the sizing overlay SizeControl1 and its handles belong to the
// sample cell's canvas.

#include "principal/config.h"
#include "soluciones/codigoscelda.h"

#include <QDialog>
#include <QRect>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TControlTamano;
class TDraw3D;

class TFormConfCelda : public QDialog {
    Q_OBJECT

public:
    // `conf` is the view's settings record (ConfActiva); `tipoVista` the kind of page shown (1
    // one teacher, 2 one group, 3 one room, 4 to 6 all of them; 0 another page).
    TFormConfCelda(TConfHorario &conf, int tipoVista, QWidget *owner = nullptr);
    ~TFormConfCelda() override;

    // --- Handlers -------------------------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void CargarPanel(bool crear);
    void ElegirElemento(int codigo);       // the twenty element buttons
    void PanelCeldaMouseDown(QPoint p);
    void FormClick();
    bool SizeControl1TargetChanging(QWidget *nuevo);
    void SizeControl1TargetChanged(QWidget *objetivo);
    void FontComboChange();
    void FontSizeComboChange();
    void BFuente0Click();
    void BFuenteTextosClick();
    void BBorrarClick();
    void BDefectoClick();
    void BOKClick();

    // The settings the editor works on (its copy), for tests.
    const TConfHorario &Copia() const { return copia_; }

    // --- Components -----------------------------------------------------------------------------
    std::array<QPushButton *, NumCodigosElemento> Botones{};   // in the order of the code table
    TControlTamano *SizeControl1;                               // the handles of the chosen element

private:
    TDraw3D *Draw3D1;
    QLabel *LExplicacion;
    QWidget *fcButtonGroup1;
    QButtonGroup *GrupoBotones;
    QScrollArea *ScrollBox1;
    QWidget *LienzoCelda;                                       // inside ScrollBox1
    QWidget *PanelCelda;
    QWidget *Panel1;
    QLabel *LNumLineas, *LMostrar, *LHasta;
    QSpinBox *SpinNLin, *SpinDesde, *SpinHasta;
    QCheckBox *CBLineas, *CBBorrador, *CBColor, *CBListaProf, *CBComentarios, *CBUnoSolo,
        *CBAcumularGrupos, *CBRepEnCadaCelda;
    QPushButton *BFuenteTextos;
    QPushButton *BFuente;
    QFontComboBox *FontCombo;
    QComboBox *FontSizeCombo;
    QPushButton *BBorrar, *BDefecto, *BOK, *BCancelar;

public:
    // --- The editor's state ---------------------------------------------------------------------
    std::array<QLabel *, MaxElementosCelda> Elementos{};
    std::array<int, MaxElementosCelda> TagElemento{};   // code number, 0 not in use
    std::array<int, MaxElementosCelda> ColorElemento{}; // font colours, kept beside the Qt fonts
    // Where each element was put and how large it was made, before a narrower or lower sample
    // cell took it in: a cell made larger again gives it back.
    std::array<QRect, MaxElementosCelda> RectPropio{};
    int ElementoAPoner = -1;
    int TagPanel = 1;                                     // 0 while an element waits to be placed

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void CrearComponentes();
    void Conectar();
    // The slot of a sample element, -1 for another widget.
    int IndiceElemento(const QWidget *w) const;
    void ControlesFuente(bool activos);
    void MostrarFuente(const QFont &f);
    void CrecerConTexto(int i);
    void MeterElementos();
    void SepararElementos();
    void SoltarBotones();

    TConfHorario &conf_;
    TConfHorario copia_;
    int tipoVista_;
    int vista_;                // index of the record in ConfHorarios, for its defaults
    int colorTextos_ = 0;
    int anchoPanel_ = 0;       // the sample cell's width when its elements were last taken in
    bool activado_ = false;
};

// The cell command of the solution frames: the editor on the frame's view, then the grid sized
// again. Installed into the frames by InstalarConfCelda.
class TMarcoSoluc;
void ConfigurarCeldaMarco(TMarcoSoluc &marco);
