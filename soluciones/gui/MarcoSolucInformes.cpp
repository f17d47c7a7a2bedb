// The solution frame's side of its report and comments pages: the handlers the pages are known
// by, forwarded to the pages, and what the frame coordinates around them (the session panel and
// the data forms hidden, the row's session shown, the commands on a report row).

#include "soluciones/gui/MarcoSoluc.h"

#include "motor/generacion.h"
#include "plataforma/gui/rejilladibujo.h"
#include "soluciones/descripcion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/PaginaComentarios.h"
#include "soluciones/gui/PestanasInformes.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/informessesiones.h"
#include "plataforma/tabla.h"
#include "principal/campos.h"

#include <QMenu>
#include <QTabWidget>

namespace {

namespace ci = claveinforme;

// Pages without sessions: the session panel and the data forms go.
void OcultarPaneles()
{
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) {
        v->OcultarFormulariosDatos();
        if (TFormInfoSesionBase *info = v->InfoSesion(false)) info->hide();
    }
}

// The refill of the report page `clave`; a report of sessions shows its current row's session in
// the panel, any other hides the panels. With `sesion` (>= 0) the row of that session is made
// current first, while it is listed.
void RellenarPestana(TMarcoSoluc &marco, TPestanasInformes &informes, std::string_view clave, int sesion = -1)
{
    const bool sesiones = EsInformeSesiones(clave);
    if (!sesiones) OcultarPaneles();
    informes.Rellenar(clave);
    if (sesiones) informes.VolverAFila(sesion);
    if (sesiones) marco.DataSourceInformesDataChange();
}

} // namespace

void TMarcoSoluc::MostrarPestanaInforme(int sesion)
{
    QWidget *p = PageControl->currentWidget();
    if (p != TabComent) TabComent->Dejar(Recursos);
    if (p == TabComent) return TabComentShow();
    const std::string_view clave = informes_->ClaveDelante();
    if (!clave.empty()) RellenarPestana(*this, *informes_, clave, sesion);
}

// The row worked on (a session the side panel reassigned, or whose row the user chose before a
// run) stays the current one while it is listed, and the panel goes on with its session.
void TMarcoSoluc::RefrescarInformeDelante()
{
    if (!informes_->EsPagina(PageControl->currentWidget())) return;
    int sesion = -1;
    if (TTabla *t = informes_->TablaDelante(); t && t->Active() && !t->IsEmpty())
        if (const TCampo *p = t->FindField(campo::POSICION)) sesion = p->AsInteger();
    MostrarPestanaInforme(sesion);
}

void TMarcoSoluc::SeguirInformes() { informes_->Seguir(); }

void TMarcoSoluc::TabSinColocarShow() { RellenarPestana(*this, *informes_, ci::SinColocar); }
void TMarcoSoluc::TabColocadasShow() { RellenarPestana(*this, *informes_, ci::Colocadas); }
void TMarcoSoluc::TabFijasShow() { RellenarPestana(*this, *informes_, ci::Fijas); }
void TMarcoSoluc::TabMarcadasShow() { RellenarPestana(*this, *informes_, ci::Marcadas); }
void TMarcoSoluc::TabLibresShow() { RellenarPestana(*this, *informes_, ci::Libres); }
void TMarcoSoluc::TabNoProhibShow() { RellenarPestana(*this, *informes_, ci::NoProhib); }
void TMarcoSoluc::TabNoPreferShow() { RellenarPestana(*this, *informes_, ci::NoPref); }
void TMarcoSoluc::TabNoAlterShow() { RellenarPestana(*this, *informes_, ci::NoAlter); }
void TMarcoSoluc::TabInfHorProfShow() { RellenarPestana(*this, *informes_, ci::InfoProf); }
void TMarcoSoluc::TabProfDispShow() { RellenarPestana(*this, *informes_, ci::ProfDisp); }

void TMarcoSoluc::TitulosInformes() { informes_->Titulos(); }

std::string_view TMarcoSoluc::InformeDelante() const { return informes_->ClaveDelante(); }
const std::string &TMarcoSoluc::InformeActual() const { return informes_->Actual(); }
TTabla *TMarcoSoluc::TablaInforme(std::string_view clave) const { return informes_->Tabla(clave); }

void TMarcoSoluc::PopupMenuSinColocarPopup() { informes_->PopupMenuSinColocarPopup(); }
void TMarcoSoluc::PopupMenuOtrosInformesPopup() { informes_->PopupMenuOtrosInformesPopup(); }

void TMarcoSoluc::DBGridSinColocarTitleButtonClick(const QString &campo) { informes_->TituloPulsado(campo); }

void TMarcoSoluc::DBGridSinColocarCalcTitleAttributes(const QString &campo, QColor &color)
{
    informes_->ColorTitulo(campo, color);
}

// --- Commands on a report row -------------------------------------------------------------------

void TMarcoSoluc::MCopiar1Click()
{
    const int s = informes_->SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    TextoEditado = -1;
    DescribirSesion(s);
    informes_->RepintarActual();
}

void TMarcoSoluc::MEditar2Click()
{
    const int s = informes_->SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    TextoEditado = -1;
    AbrirEditorSesion(this, s, -1, Recursos, RecursoActual, 0, 0);
    // What the editor changed (a reassignment) shows in the list at once, on the same row.
    MostrarPestanaInforme();
    informes_->VolverAFila(s);
    MCopiar1Click();
}

void TMarcoSoluc::MPonerGenerarClick()
{
    if (informes_->ClaveDelante() != ci::SinColocar) return;
    const int s = informes_->SesionDeFila();
    if (s < 0) return;
    SesionEditada = s;
    DescribirSesion(s);
    LanzarGeneracion(ModoGeneracion::PonerEditada);
}

void TMarcoSoluc::MMoverGenerarClick()
{
    // A row of "Colocadas" moves its session as a row of the six other session lists does.
    const bool fila = informes_->TablaDelante() && informes_->ClaveDelante() != ci::SinColocar;
    int s = fila ? informes_->SesionDeFila() : -1;
    if (s < 0) {
        int dia, franja, entidad;
        if (!CeldaActual(dia, franja, entidad)) return;
        s = Recursos[entidad].Ocupacion[dia * NumHoras * 2 + franja];
        if (s < 0) s = -1;
    }
    SesionEditada = s;
    if (s < 0) return;
    DescribirSesion(s);
    LanzarGeneracion(ModoGeneracion::MoverEditada);
}

// --- The cell popup -------------------------------------------------------------------------------

void TMarcoSoluc::PopupMenuSolPopup()
{
    const bool activas = HaySolucion && !HayErrores;
    for (QAction *a : {MQuitar, MPoner, MEditar, MFijar, MFijarTodo, MFijarHorario, MMarcar, MMarcarTodo,
                       MPermutar, MIntercambiar, MConfigurarcelda, MMoverGenerar})
        a->setEnabled(activas);
    MCopiar->setEnabled(true);
    MAsistenteMoverGenerar2->setEnabled(true);
}

// --- Comments -------------------------------------------------------------------------------------

void TMarcoSoluc::TabComentShow()
{
    TabComent->Mostrar(Recursos, RecursoActual);
    OcultarPaneles();
}

void TMarcoSoluc::TabComentExit() { TabComent->Guardar(Recursos); }

void TMarcoSoluc::GuardarComentariosPendientes() { TabComentExit(); }
