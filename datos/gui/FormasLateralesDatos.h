#pragma once
// The data frame's side forms: the week-marks editor (TFormPref) on the teachers, groups, rooms,
// sessions and cross-table pages, the names' colours and the connections distribution on theirs
// (made by the installed FabricaFormasLaterales; hidden only while none is installed). Each page
// shows its own in the main window's side panel and hides the others; the session form of the
// solution side (FormInfoSesion) is hidden. Without a main window (a frame alone) the forms lie
// on the frame and are its own.

#include <QObject>
#include <QPointer>
#include <QWidget>

enum class FormaLateral;
class MarcoPaginas;
class TDataMod;
class TFormPref;
class TPaginaConex;
class TPaginaPGA;

class TFormasLaterales : public QObject {
    Q_OBJECT

public:
    // `marco` is the frame's widget; the pages named tell the cross table's line and show the
    // connection's flexible mark.
    TFormasLaterales(QWidget &marco, MarcoPaginas &paginas, TDataMod *dm, const TPaginaPGA &pga,
                     TPaginaConex &conex);
    ~TFormasLaterales() override;

    void MostrarFormPref();
    void MostrarFormColorNomAsg();
    void MostrarFormDistriConex();
    void OcultarFormasLaterales();
    // The week-marks editor, when shown, loads the record at the cursor of the page shown.
    void ActualizarPref();
    // What the week-marks editor shows is written to its record while the keyboard is still in
    // it: a click on a tab of the pages takes no focus, so the editor's exit has not run.
    void GuardarPref();
    // The side form kept for `cual`, null when none has been made.
    QWidget *FormaLateralActual(FormaLateral cual) const;
    // The side form for `cual` is shown.
    bool Mostrada(FormaLateral cual) const;
    // The forms the frame made for itself go with it.
    void LiberarFormasPropias();

private:
    void CargarPrefActual(TFormPref &forma);
    QPointer<QWidget> *GlobalFormaLateral(FormaLateral cual) const;
    QWidget *PanelFormasLaterales();
    void AcoplarFormaLateral(FormaLateral cual, QWidget *forma);
    void OcultarFormaLateral(FormaLateral cual);

    QWidget &marco_;
    MarcoPaginas &paginas_;
    TDataMod *dm_;
    const TPaginaPGA &pga_;
    TPaginaConex &conex_;
    // The side forms while no main window keeps them.
    mutable QPointer<QWidget> formasPropias_[4];
};
