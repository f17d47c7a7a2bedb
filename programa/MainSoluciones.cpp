/*
 * Implements what the solution frames ask of the main window by reading and setting the globals
 * MarcoSoluc and ListaMarcoSoluc, the window's slot flags MarcoSolucUsado, and its tool bar,
 * menus, panels and status line through the copied parts p_. The current frame is chosen here and
 * its use is recorded through the window's frame commands, so that closing it hands the current
 * role back to the frame used before it. The session-information side form is made on demand,
 * docked in the side panel and kept in FormInfoSesion.
 */
#include "programa/MainSoluciones.h"

#include "programa/BarraHerramientas.h"
#include "programa/LineaEstado.h"
#include "programa/MarcosPrincipal.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"

// The loop only confirms that MarcoSoluc sits in a used slot. If it does not, slot 0's frame is
// used when that slot is taken, and null is returned otherwise. Example: slots 0 and 3 are used
// and MarcoSoluc is slot 3's frame, so slot 3's frame is returned; if MarcoSoluc is null, slot 0's
// frame is returned.
TMarcoSolucBase *TVentanaSoluciones::MarcoAInformar()
{
    // The frame the commands act on, wherever the window manager has put the keyboard.
    for (int i = 0; i < NumMarcosSoluc; ++i)
        if (v_.MarcoSolucUsado[i] && ListaMarcoSoluc[i] && ListaMarcoSoluc[i] == MarcoSoluc) return MarcoSoluc;
    return v_.MarcoSolucUsado[0] ? ListaMarcoSoluc[0].data() : nullptr;
}

// A slot out of range, unused or holding no frame is ignored. Usado moves the frame to the end of
// the use order, which is what SolucCerrado falls back on.
void TVentanaSoluciones::HacerActual(int slot)
{
    if (slot >= 0 && slot < NumMarcosSoluc && v_.MarcoSolucUsado[slot] && ListaMarcoSoluc[slot]) {
        MarcoSoluc = ListaMarcoSoluc[slot];
        v_.Comandos().marcos.Usado(MarcoSoluc);
    }
}

void TVentanaSoluciones::ModoSolucion()
{
    p_.barra.ModoSolucion();
    p_.menus.ModoSolucion();
    v_.OcultarBuscarDatos();
}

void TVentanaSoluciones::OcultarBuscarDatos() { v_.OcultarBuscarDatos(); }
void TVentanaSoluciones::ActualizarTitulo() { v_.ActualizarTitulo(); }

// The menus follow only the print flag; the tool bar takes all three flags.
void TVentanaSoluciones::BotonesPagina(bool horario, bool editarCopiar, bool imprimir)
{
    p_.barra.BotonesPagina(horario, editarCopiar, imprimir);
    p_.menus.HabilitarImprimir(imprimir);
}

void TVentanaSoluciones::EditarCopiarVisibles(bool visibles) { p_.barra.EditarCopiarVisibles(visibles); }

void TVentanaSoluciones::EntrarEnDatos()
{
    if (!MarcoDatos) return;
    MarcoDatos->setFocus();
    MarcoDatos->PageControlEnter(&v_.Ventana());
}

// These forms are hidden, not deleted, and FormInfoSesion is left as it is.
void TVentanaSoluciones::OcultarFormulariosDatos()
{
    for (QPointer<QWidget> *f : {&FormDistriConex, &FormColorNomAsg, &FormPref})
        if (*f) (*f)->hide();
}

// An existing session form is returned whatever crear says. A FormInfoSesion of another type, a
// missing factory or a failed creation gives null, and the other form is not replaced.
TFormInfoSesionBase *TVentanaSoluciones::InfoSesion(bool crear)
{
    if (auto *info = qobject_cast<TFormInfoSesionBase *>(FormInfoSesion.data())) return info;
    FabricaInfoSesion *fabrica = Instalado<FabricaInfoSesion>();
    if (!crear || FormInfoSesion || !fabrica) return nullptr;
    TFormInfoSesionBase *info = fabrica->CrearInfoSesion(&v_.Ventana());
    if (!info) return nullptr;
    p_.paneles.AlojarInfo(info);
    v_.TraducirForm(info);
    info->TitulosListas();
    FormInfoSesion = info;
    return info;
}

void TVentanaSoluciones::AsistenteGenerar(const QString &emisor) { v_.AbrirAsistenteGenerar(emisor); }

void TVentanaSoluciones::TraducirForm(QWidget *form) { v_.TraducirForm(form); }

TMarcoSolucBase *TVentanaSoluciones::MarcoActual() { return MarcoSoluc.data(); }

// The tool bar's mode decides this, not whether any frame is open.
bool TVentanaSoluciones::SolucionEnUso() { return p_.barra.EnModoSolucion(); }

void TVentanaSoluciones::PanelEstado2(const QString &texto)
{
    p_.linea.Texto2(texto);
}
