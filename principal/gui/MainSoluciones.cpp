/*
 * Adapts TVentanaSoluciones to the main window, which it reaches through v_. Its methods show or
 * hide the window's panels, menus and buttons, and pass translation, title and wizard calls on to
 * it. They pick a solution frame from ListaMarcoSoluc, using only the slots that
 * v_.MarcoSolucUsado marks as used. MarcoSoluc is the shared current frame: HacerActual sets it
 * and MarcoActual reads it. The session-information form is made on request by an installed
 * factory and kept in FormInfoSesion.
 */
#include "principal/gui/MainSoluciones.h"

#include "principal/gui/Main.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

TMarcoSolucBase *TVentanaSoluciones::MarcoAInformar()
{
    // Slots are searched from the last down to 1, so the highest used frame whose window is active
    // wins; slot 0 is the fallback whenever it is used, active or not.
    for (int i = NumMarcosSoluc - 1; i >= 1; --i)
        if (v_.MarcoSolucUsado[i] && ListaMarcoSoluc[i] && ListaMarcoSoluc[i]->isActiveWindow())
            return ListaMarcoSoluc[i];
    return v_.MarcoSolucUsado[0] ? ListaMarcoSoluc[0].data() : nullptr;
}

// A slot that is out of range, unused or without a frame leaves MarcoSoluc as it was.
void TVentanaSoluciones::HacerActual(int slot)
{
    if (slot >= 0 && slot < NumMarcosSoluc && v_.MarcoSolucUsado[slot] && ListaMarcoSoluc[slot])
        MarcoSoluc = ListaMarcoSoluc[slot];
}

void TVentanaSoluciones::ModoSolucion()
{
    v_.PanelSBGuardar->show();
    v_.PanelSBDatos->hide();
    v_.PanelSBSoluc->show();
    v_.PonerMenu(v_.MenuDatos);
    v_.MEditar->menuAction()->setVisible(false);
    v_.MMover->menuAction()->setEnabled(true);
    for (QAction *a : {v_.MPonerNoColocadas, v_.MPonerEditada, v_.MMoverNoCondic, v_.MMoverMarcadas,
                       v_.MMoverEditada, v_.MReorganizarSistema, v_.MPonerActual})
        a->setEnabled(true);
    v_.OcultarBuscarDatos();
}

void TVentanaSoluciones::OcultarBuscarDatos() { v_.OcultarBuscarDatos(); }
void TVentanaSoluciones::ActualizarTitulo() { v_.ActualizarTitulo(); }

// horario shows or hides the eleven timetable buttons, while the print button and the print menu
// item follow imprimir.
void TVentanaSoluciones::BotonesPagina(bool horario, bool editarCopiar, bool imprimir)
{
    for (QToolButton *b : {v_.SpeedButtonQuitar, v_.SpeedButtonPoner, v_.SpeedButtonFijar,
                           v_.SpeedButtonfijartodo, v_.SpeedButtonFijarhorario, v_.SpeedButtonMarcar,
                           v_.SpeedButtonMarcartodo, v_.SpeedButtonPermutar, v_.SpeedButtonIntercambiar,
                           v_.SpeedButtonConfCelda, v_.SpeedButtonCopiaClip})
        b->setVisible(horario);
    EditarCopiarVisibles(editarCopiar);
    v_.SpeedButton9->setEnabled(imprimir);
    v_.MImprimir->setEnabled(imprimir);
}

void TVentanaSoluciones::EditarCopiarVisibles(bool visibles)
{
    v_.SpeedButtonEditar->setVisible(visibles);
    v_.SpeedButtonCopiar->setVisible(visibles);
}

void TVentanaSoluciones::EntrarEnDatos()
{
    if (!MarcoDatos) return;
    // The data frame takes the focus before its page control is entered with the window.
    MarcoDatos->setFocus();
    MarcoDatos->PageControlEnter(&v_);
}

void TVentanaSoluciones::OcultarFormulariosDatos()
{
    // Only forms that still exist are hidden, because a QPointer reads as null once its widget is
    // deleted.
    for (QPointer<QWidget> *f : {&FormDistriConex, &FormColorNomAsg, &FormPref})
        if (*f) (*f)->hide();
}

TFormInfoSesionBase *TVentanaSoluciones::InfoSesion(bool crear)
{
    // An existing form is returned whether crear is set or not.
    if (auto *info = qobject_cast<TFormInfoSesionBase *>(FormInfoSesion.data())) return info;
    FabricaInfoSesion *fabrica = Instalado<FabricaInfoSesion>();
    // A FormInfoSesion that holds some other kind of widget blocks creation, and null comes back.
    if (!crear || FormInfoSesion || !fabrica) return nullptr;
    TFormInfoSesionBase *info = fabrica->CrearInfoSesion(&v_);
    if (!info) return nullptr;
    // The form is embedded in PanelInfo as a plain child widget rather than as a window of its
    // own.
    info->setParent(v_.PanelInfo);
    info->setWindowFlags(Qt::Widget);
    if (v_.PanelInfo->layout()) v_.PanelInfo->layout()->addWidget(info);
    v_.TraducirForm(info);
    info->TitulosListas();
    FormInfoSesion = info;
    return info;
}

void TVentanaSoluciones::AsistenteGenerar(const QString &emisor) { v_.AsistenteGenerar(emisor); }

void TVentanaSoluciones::TraducirForm(QWidget *form) { v_.TraducirForm(form); }

TMarcoSolucBase *TVentanaSoluciones::MarcoActual() { return MarcoSoluc.data(); }

void TVentanaSoluciones::PanelEstado2(const QString &texto)
{
    v_.PanelEstado2->setText(texto);
    // repaint draws the new text at once instead of waiting for the event loop.
    v_.PanelEstado2->repaint();
}
