#pragma once
// The generation dialog: the window over the headless dialog TControlGenerar, which holds the
// controls' values and carries the logic of the creation, the close, the four buttons and the
// timer. This window shows what the controller holds, hands the user's input and its one-second
// timer to it, and repaints what the controller names. A run executes inside the handlers of
// "&Generar" and of the timer, pumping events, so the buttons act on it mid-run; while it does,
// the dialog cannot be closed and a second "&Generar" is refused.
//
// Ownership: every component is a child of the form; the controller belongs to the run
// (LanzarGeneracion) and outlives the form, which clears its callbacks on destruction.

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TControlGenerar;
enum class Repintado;
class TRejillaDibujo;
class TRelojGen;
class TTabla;
struct TNodoArbol;

class TFormGenerar : public QDialog {
    Q_OBJECT

public:
    TFormGenerar(TControlGenerar &control, QWidget *parent = nullptr);
    ~TFormGenerar() override;

    TControlGenerar &Control() { return c_; }
    // True while a run executes inside one of the dialog's handlers.
    bool EnEjecucion() const { return ocupado_ > 0; }

    // Translates the windows the dialog opens (the weight-set editor); empty leaves them as built.
    std::function<void(QWidget *)> TraducirVentana;

    // The one-second timer that hands its ticks to the controller.
    QTimer *Timer1;

public slots:
    void FormCreate();
    void BGenerarClick();
    void BPararClick();
    void BSigSesClick();
    void BSalirClick();
    void Timer1Timer();
    void CBGenAvanzadaClick();
    void BConfGenAvClick();
    void TreeCondicionesToggleCheckbox(QTreeWidgetItem *item);
    void RefrescarCuadritos();
    // Shows again what the controller changed: a value label, the buttons, the tree, the
    // parameters; anything else shows everything.
    void Repintar(Repintado componente);

public:
    void DGCuadritosDrawCell(QPainter &p, int columna, int fila, const QRect &rect);

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    // --- Components (each named, objectName, as its member) ---------------------------------
    QTreeWidget *TreeCondiciones;
    QSlider *TrackBarPotencia;
    QLabel *TrackBarPotenciaLabel1, *LPotencia, *labPot;
    QSpinBox *EdTiempoMaxSesion, *EdTiempoParada;
    QLabel *LTiempoLimite, *LSinLimite, *LTiempoParada;
    QCheckBox *CBGenAvanzada;
    QPushButton *BConfGenAv;
    QLineEdit *wwDBEditConfGen;
    QWidget *wwDBNavigatorConfGen;
    QToolButton *NavPrimero, *NavAnterior, *NavSiguiente, *NavUltimo;
    QLabel *LCombEncontradas, *labCombEncontradas;
    QLabel *labPond, *labAlter, *labContig, *labPrefer, *labProhib;
    QLabel *LMemoriaOcupada, *labMemDisp;
    QLabel *LSesiones, *LTotal, *labTotSes, *LActual, *labActSes, *LSinColocar, *labSinColSes;
    QLabel *labTextoGen, *fcLabel2;
    QPushButton *BGenerar, *BParar, *BSigSes, *BSalir;
    TRelojGen *OvcClockTotal, *OvcClockSesion;
    QLabel *LTiempoTotal, *LTiempoSesActual;
    TRejillaDibujo *DGCuadritos;

    // The value labels that the controller writes, each with the repaint that names it.
    struct EtiquetaValor;
    static const EtiquetaValor EtiquetasValor[];

    void CrearComponentes();
    void CrearColumnaIzquierda();
    void CrearColumnaDerecha();
    void Conectar();
    void FormClose();

    void MostrarTodo();
    void MostrarEtiquetas();
    void MostrarBotones();
    void MostrarParametros();
    void MostrarArbol();
    void MostrarConjuntoPesos();
    void MostrarCuadritos();
    void Navegar(void (*mover)(TTabla &));

    QTreeWidgetItem *ItemDeNodo(const TNodoArbol &nodo);
    TNodoArbol *NodoDeItem(QTreeWidgetItem *item);
    void MostrarNodo(QTreeWidgetItem *item, const TNodoArbol &nodo);
    void ItemCambiado(QTreeWidgetItem *item, int columna);

    TControlGenerar &c_;
    int ocupado_ = 0;
    bool sincronizando_ = false;
    QColor pincel_;
};

// Shows the dialog of a run modally over owner, translated by `traducir`; the controller has run
// its creation.
void MostrarDialogoGenerar(TControlGenerar &control, QWidget *owner,
                           const std::function<void(QWidget *)> &traducir);
