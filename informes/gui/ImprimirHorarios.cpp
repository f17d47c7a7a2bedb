#include "informes/gui/ImprimirHorarios.h"

#include "informes/FormHorario.h"
#include "informes/FormHorarios.h"
#include "informes/cabecera.h"
#include "informes/gui/Selecimp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "informes/papeles.h"
#include "informes/traducirinforme.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "plataforma/servicio.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/vista.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace {

// Puts the noted colour flag of the view back when the command ends, however it ends.
class ColorAnotado {
public:
    explicit ColorAnotado(TConfHorario *conf) : conf_(conf), valor_(conf->VerEnColor) {}
    ~ColorAnotado() { conf_->VerEnColor = valor_; }
    ColorAnotado(const ColorAnotado &) = delete;
    ColorAnotado &operator=(const ColorAnotado &) = delete;

private:
    TConfHorario *conf_;
    unsigned char valor_;
};

// The print selection over the frame's view; false when the user did not accept it.
bool PedirSeleccion(TMarcoSoluc &marco, int tipo, TSeleccionImpresion &sel)
{
    {
        TFormSelecImprimir d(tipo, marco.ConfActiva, marco.window());
        if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&d);
        if (d.exec() != QDialog::Accepted) return false;
        sel = d.Seleccion();
    }
    // The window under the dialog repaints before the long build.
    QCoreApplication::processEvents();
    return true;
}

// A page whose margins leave less room than the timetable's heading or one of its rows: the
// print would cut it, so the user is told instead of shown a preview of cut pieces.
void AvisarNoCabe(const TSeleccionImpresion &sel)
{
    const std::string papel = TextoReal(sel.Papel.Ancho, ',') + " \xD7 " + TextoReal(sel.Papel.Alto, ',') + " mm";
    CajaMensaje(FormatearMensaje("SHorarioNoCabe",
                                 "El horario no cabe en el papel elegido (%s con sus m\xE1rgenes). Elija un papel "
                                 "mayor, m\xE1rgenes menores o menos l\xEDneas por celda.",
                                 papel),
                TituloAtencion, MB_OK | MB_ICONWARNING);
}

// The steps every timetable print takes, in order: the colour flag noted, the selection, the
// report form set up from it for the page's view and translated from its section (`nombre` is
// the form's name), `preparar` for what the form needs besides, the layout under the busy cursor,
// the preview; the colour flag put back however it ends.
template <class F, class P> void Imprimir(TMarcoSoluc &marco, int tipo, const char *nombre, P &&preparar)
{
    const ColorAnotado color(marco.ConfActiva);
    TSeleccionImpresion sel;
    if (!PedirSeleccion(marco, tipo, sel)) return;
    MedidorTextoQt medidor;
    auto form = std::make_unique<F>(medidor);
    form->Seleccion = sel;
    form->FormCreate();
    TraducirInforme(form->QR, nombre);
    form->ElegirVista(tipo);
    preparar(*form);
    {
        CursorOcupadoMientras cursor;
        form->Construir(*form->ConfVista);
    }
    const ModeloInforme modelo = PrepararInforme(form->QR);
    if (modelo.Recortada.empty()) MostrarVistaPrevia(modelo, true, marco.window());
    else AvisarNoCabe(sel);
    form->QRAfterPreview();
}

} // namespace

void ImprimirHorarios(TMarcoSoluc &marco)
{
    const int tipo = marco.TipoPagina();
    if (!VistaTodos(tipo) || !marco.ConfActiva) return;
    Imprimir<TFormHorarios>(marco, tipo, "FormHorarios", [&marco](TFormHorarios &) {
        // The rows printed are this frame's, whichever frame filled the shared rows last.
        const std::vector<int> &filas = marco.FilasDeVista();
        NumFilasVista = static_cast<int>(std::min<std::size_t>(filas.size(), MaxFilasVista));
        std::copy_n(filas.begin(), NumFilasVista, FilasVista);
    });
}

void ImprimirHorario(TMarcoSoluc &marco)
{
    const int tipo = marco.TipoPagina();
    if (tipo < VistaProfe || tipo > VistaAula || !marco.ConfActiva || !DataMod) return;
    Imprimir<TFormHorario>(marco, tipo, "FormHorario", [&marco, tipo](TFormHorario &form) {
        TTabla &propia = tipo == VistaProfe ? marco.TablaProf : tipo == VistaGrupo ? marco.TablaGrup : marco.TablaAula;
        TTabla &modulo = tipo == VistaProfe   ? DataMod->TablaProf
                         : tipo == VistaGrupo ? DataMod->TablaGrup
                                              : DataMod->TablaAula;
        if (propia.Active() && !propia.IsEmpty()) form.AbrevActual = propia.FieldByName(campo::ABREV)->AsString();
        form.Tabla.SetDatabaseName(modulo.DatabaseName());
        form.Tabla.Open();
        form.Tabla.SetIndexName(modulo.IndexName());
    });
}

bool ImprimirPaginaHorario(TMarcoSolucBase *base)
{
    auto *marco = qobject_cast<TMarcoSoluc *>(base);
    if (!marco) return false;
    const int tipo = marco->TipoPagina();
    if (tipo == 0) return false;
    if (VistaTodos(tipo)) ImprimirHorarios(*marco);
    else ImprimirHorario(*marco);
    return true;
}
