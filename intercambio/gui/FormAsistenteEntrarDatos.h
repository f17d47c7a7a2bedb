#pragma once
// The data-entry wizard "Asistente para entrada de datos": a small borderless strip that stays on
// top of the main window without blocking it and leads the user through ten steps. Each step
// shows one line of advice and reduces the data frame to the one page the step is about, with the
// main window in its data-only layout, without tool bar or menu; the user works in that page
// directly. Cerrar gives back every page, the tool bar and the data menu, in the data-and-solution
// layout, and hides the wizard.
//
// The main window makes a new wizard at every opening (owner: the main window) and hands it what
// it needs of the window (VentanaEntrarDatos), which the wizard owns. With no data frame a step
// shows only its text.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QFrame;
class QPushButton;

// What the wizard asks of the main window.
class VentanaEntrarDatos {
public:
    virtual ~VentanaEntrarDatos() = default;
    virtual void VerSoloDatos() = 0;        // data-only layout, tool bar hidden, no menu
    virtual void VerDatosYSolucion() = 0;   // data-and-solution layout, tool bar, data menu
    virtual void ActualizarTitulo() = 0;
};

class TFormAsistenteEntrarDatos : public QWidget {
    Q_OBJECT

public:
    static constexpr int NumPasos = 10;

    TFormAsistenteEntrarDatos(QWidget *owner, std::unique_ptr<VentanaEntrarDatos> ventana);
    ~TFormAsistenteEntrarDatos() override;

    int Paso = 1;               // the step shown, 1 to 10
    int HelpContext = 1003;     // the help topic of the step shown

    void BSiguienteClick();
    void BAnteriorClick();
    void BCerrarClick();
    // What F1 in the wizard opens.
    void BAyudaClick();
    void Draw3D1MouseDown(const QPoint &punto);
    void Draw3D1MouseUp(const QPoint &punto);
    void OcultarPaginasDatos();
    void MostrarPaginasDatos();
    void MostrarPaso();

    QFrame *Draw3D1;
    QLabel *LTexto, *LTitulo;
    QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    // Escape presses Cerrar, as it leaves a dialog.
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::unique_ptr<VentanaEntrarDatos> ventana_;
    QPoint pulsado_;            // where a mouse button last went down, in screen coordinates
    bool arrastrando_ = false;  // a button is down on the panel or its labels
};

// The wizard made last (null when none).
extern QPointer<TFormAsistenteEntrarDatos> FormAsistenteEntrarDatos;
