// The departments page of the data frame: the lines of one department at a time, their totals,
// the marking buttons, "Crear Asignaturas" and the exchange with the departments tool. The work
// on tables and arrays is done by datos/departamentos.* and datos/intercambiodepart.*; this file
// binds it to the page's widgets and messages.
#include "datos/gui/MarcoDatos.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/intercambiodepart.h"
#include "datos/renumerar.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace {

// The failure boxes of the exchange keep this title in every language.
constexpr char TituloAtencionDepart[] = "Atenci\xF3n";

void Avisar(const std::string &texto) { CajaMensaje(texto, TituloAtencionDepart, MB_OK | MB_ICONEXCLAMATION); }

void ProcesoTerminado()
{
    CajaMensaje(TextoMensaje("SProcesoFin", "Proceso terminado"), TituloInformacion, MB_OK | MB_ICONINFORMATION);
}

// Runs a handler a widget calls: a table error is shown, never let out into the event loop.
template <typename F> void SinEscapar(F manejador)
{
    try {
        manejador();
    } catch (const ErrorBaseDatos &e) {
        CajaMensaje(e.what(), TituloAtencion, MB_OK | MB_ICONSTOP);
    }
}

} // namespace

// --- Components and links ----------------------------------------------------------------------

void TMarcoDatos::CrearDepart()
{
    // The type editor is lent to the grid's TIPO cells (the module names it); hidden until then.
    wwDBComboBoxTipoHora3 = new QComboBox(this);
    wwDBComboBoxTipoHora3->setObjectName(QStringLiteral("wwDBComboBoxTipoHora3"));
    wwDBComboBoxTipoHora3->addItems({QStringLiteral(" "), QStringLiteral("G"), QStringLiteral("B")});
    wwDBComboBoxTipoHora3->hide();
}

void TMarcoDatos::EnlazarDepart()
{
    if (!dm_) return;
    TDataMod &d = *dm_;
    // The line's total is computed from its hours and groups.
    if (ModeloTabla *m = DBGridAsigDepart->Modelo()) m->SetCampoSoloLectura(campo::THORAS, true);
    DataSourceDepart.Enlazar(&d.TablaDepart, [this](TCampo *) { DataSourceDepartDataChange(); });
    DataSourceAsigDepart.Enlazar(&d.TablaAsigDepart, [this](TCampo *) { DataSourceAsigDepartDataChange(); });
    connect(DBGridAsigDepart, &RejillaDatos::Entrada, this, &TMarcoDatos::DBGridAsigDepartEnter);
    connect(DBGridAsigDepart, &RejillaDatos::Salida, this, &TMarcoDatos::DBGridAsigDepartExit);
    const std::pair<QPushButton *, void (TMarcoDatos::*)()> botones[] = {
        {BMarcarDepart, &TMarcoDatos::BMarcarDepartClick},
        {BDesmarcarDepart, &TMarcoDatos::BDesmarcarDepartClick},
        {BCrearAsignaturas, &TMarcoDatos::BCrearAsignaturasClick},
        {BExportarDepart, &TMarcoDatos::BExportarDepartClick},
        {BImportarDepart, &TMarcoDatos::BImportarDepartClick}};
    for (const auto &[b, clic] : botones)
        connect(b, &QPushButton::clicked, this, [this, clic = clic] { SinEscapar([&] { (this->*clic)(); }); });
}

// --- Transfers -----------------------------------------------------------------------------------

void TMarcoDatos::CargarTablaAsigDepart() { ::CargarTablaAsigDepart(dm_->TablaAsigDepart); }
void TMarcoDatos::GuardarTablaAsigDepart() { ::GuardarTablaAsigDepart(dm_->TablaAsigDepart); }
void TMarcoDatos::GuardarRegistroAsigDepart(int id) { ::GuardarRegistroAsigDepart(dm_->TablaAsigDepart, id); }

// --- The page -------------------------------------------------------------------------------------

std::string TMarcoDatos::DepartActual()
{
    TTabla &dep = dm_->TablaDepart;
    if (!dep.Active() || dep.IsEmpty()) return {};
    return dep.FieldByName(campo::DEP)->AsString();
}

// The lines and the teachers of one department. Filters are clauses, so a department with an
// apostrophe in its name is matched like any other.
void TMarcoDatos::FiltrarDepart(const std::string &dep)
{
    TDataMod &d = *dm_;
    TTabla &t = d.TablaAsigDepart;
    t.SetFiltered(false);
    t.SetFilter({CondicionFiltro(campo::DEPART, dep)});
    t.SetFiltered(true);
    TTabla &p = d.TablaProfList;
    p.Close();
    p.SetFiltered(false);
    p.SetFilter({CondicionFiltro(campo::DEPART, dep)});
    p.SetFiltered(true);
    p.Open();
}

void TMarcoDatos::TabDepartShow()
{
    TDataMod &d = *dm_;
    {
        TTabla &dep = d.TablaDepart;
        if (!dep.Active()) dep.Open();
        if (dep.IsEmpty()) {
            // Teachers without a department stand under "-"; showing the page is no edit.
            GuardaControles callada(&dep);
            dep.Append();
            dep.FieldByName(campo::DEP)->SetAsString("-");
            dep.Post();
        }
    }
    DesactivarEdicion();
    OcultarFormasLaterales();
    RejillaActual = DBGridAsigDepart;
    TablaMaestra = &d.TablaDepart;

    GuardaBandera comprobacion(&d.EnComprobacion, 1);
    TTabla &t = d.TablaAsigDepart;
    if (!t.Active()) t.Open();
    TablaActualMarco = &t;
    IrACampo(DBGridAsigDepart, campo::NHORAS);
    t.First();
    TTabla &dep = d.TablaDepart;
    dep.First();
    if (dep.FieldByName(campo::DEP)->AsString() == "-" && dep.RecordCount() > 1) dep.Next();
    DBGridAsigDepart->setEnabled(true);
    FiltrarDepart(DepartActual());
    OrdenarPor(t, OrdenDepart);
    Renumerar();
    CalcularTotalesDepart();
    t.Edit();
}

void TMarcoDatos::DataSourceDepartDataChange()
{
    TDataMod &d = *dm_;
    if (d.CargaMasiva || d.EnComprobacion || RejillaActual != DBGridAsigDepart) return;
    if (!d.TablaDepart.Active() || d.TablaDepart.IsEmpty()) return;
    SinEscapar([&] {
        // Its own moves of the lines' table are not the user's edits.
        GuardaBandera comprobacion(&d.EnComprobacion, 1);
        FiltrarDepart(DepartActual());
        TablaActualMarco = &d.TablaAsigDepart;
        Renumerar();
        CalcularTotalesDepart();
    });
}

void TMarcoDatos::CalcularTotalesDepart()
{
    TTabla &t = dm_->TablaAsigDepart;
    const std::string dep = DepartActual();
    LDepartDepart2->setText(DeCp1252(dep));
    LNumProfDepart2->setText(QString::number(ProfesDeDepartamento(dep)));
    LTotalHorasDepart2->setText(DeCp1252(TextoTotalHoras(CalcularHorasDepart(t))));
    if (t.Active() && t.RecordCount() > 0) t.Edit();
}

void TMarcoDatos::DataSourceAsigDepartDataChange()
{
    TDataMod &d = *dm_;
    TTabla &t = d.TablaAsigDepart;
    if (d.CargaMasiva || d.EnComprobacion || RejillaActual != DBGridAsigDepart) return;
    if (!t.Active() || !t.Modified()) return;
    DatosModificados = 1;
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
    GuardarRegistroAsigDepart(t.FieldByName(campo::ID)->AsInteger());
    if (t.State() == dsEdit) EnfocarRejilla();
}

void TMarcoDatos::DBGridAsigDepartEnter() { DBGridAsigEstructEnter(); }
void TMarcoDatos::DBGridAsigDepartExit() { DBGridAsigEstructExit(); }

void TMarcoDatos::wwDBLookupComboDlgProfes3Enter()
{
    const QModelIndex i = DBGridAsigDepart->currentIndex();
    if (!i.isValid()) return;
    // Columns count as the user sees them, the indicator column as 0.
    int c = 1;
    for (int k = 0; k < i.column(); ++k)
        if (!DBGridAsigDepart->isColumnHidden(k)) ++c;
    const std::string campo = CampoProfesColumnaDepart(c);
    if (!campo.empty()) CampoLookupProfes3 = campo;
}

void TMarcoDatos::MarcarDepart(bool marca)
{
    TTabla &t = dm_->TablaAsigDepart;
    if (!t.Active()) return;
    // Each post is stored into its slot by the data-change handler.
    for (t.First(); !t.Eof(); t.Next()) {
        if (!t.Edit()) continue;
        t.FieldByName(campo::MARCA)->SetAsBoolean(marca);
        t.Post();
    }
}

void TMarcoDatos::BMarcarDepartClick() { MarcarDepart(true); }
void TMarcoDatos::BDesmarcarDepartClick() { MarcarDepart(false); }

// --- Subject lines from the department's lines ------------------------------------------------

void TMarcoDatos::BCrearAsignaturasClick()
{
    GuardarTablaAsigDepart();
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart(DepartActual());
    if (r.errores) gridErrores->setEnabled(true);
    AjustarPaneles();
    if (r.errores || r.lineas == 0) return;
    ::CargarTablaAsig();
    ::CargarTablaAsigProf();
    ProcesoTerminado();
}

// --- Exchange with the departments tool ---------------------------------------------------------

std::string TMarcoDatos::ElegirCarpetaDepart(const char *clave, const char *defecto)
{
    return ARuta(PreguntarCarpeta(this, DeCp1252(TextoMensaje(clave, defecto))));
}

void TMarcoDatos::BExportarDepartClick()
{
    TDataMod &d = *dm_;
    VaciarErrores();
    AjustarPaneles();
    EscribirTablasDepart(DepartActual(), d.TablaAsigDepart, d.TablaProfList, d.TablaNomAsgList);
    const std::string destino = ElegirCarpetaDepart("SSelecDestino", "Seleccione un destino");
    if (destino.empty()) return;
    if (MismaCarpeta(destino, CarpetaDepartamentos()))
        return Avisar(TextoMensaje("SNoExpCarpeta", "No se puede exportar a esta carpeta."));
    const std::string fallo = CopiarArchivosDepart(CarpetaDepartamentos(), destino, false);
    if (!fallo.empty())
        return Avisar(FormatearMensaje("SNoCopiaDepart", "No se ha podido copiar el archivo %s", fallo));
    ProcesoTerminado();
}

void TMarcoDatos::BImportarDepartClick()
{
    TDataMod &d = *dm_;
    VaciarErrores();
    AjustarPaneles();
    const std::string carpeta = CarpetaDepartamentos();
    const std::string origen = ElegirCarpetaDepart("SSelecOrigen", "Seleccione un origen");
    const std::string sinDatos = TextoMensaje("SNoDatosImport", "No hay datos para importar");
    // Without a choice the tables the working folder holds are merged; the working folder itself
    // is merged as it is, never copied onto itself.
    if (!origen.empty()) {
        if (!HayTablasDepart(origen, false)) return Avisar(sinDatos);
        if (!MismaCarpeta(origen, carpeta)) {
            // Damaged tables are refused before they replace the working ones.
            const FalloImportacion f = ComprobarTablasDepart(origen);
            if (f.Hay()) return Avisar(TextoFallo(f));
            std::error_code e;
            std::filesystem::create_directories(carpeta, e);
            const std::string fallo = CopiarArchivosDepart(origen, carpeta, true);
            if (!fallo.empty())
                return Avisar(FormatearMensaje("SNoCopiaDepart", "No se ha podido copiar el archivo %s", fallo));
        }
    }
    if (!HayTablasDepart(carpeta, true)) return Avisar(sinDatos);
    const std::string dep = ACp1252(LDepartDepart2->text());
    int cuenta = 0;
    const FalloImportacion f = FundirTablasDepart(dep, d.TablaAsigDepart, cuenta);
    if (f.Hay()) return Avisar(TextoFallo(f));
    if (cuenta > 0)
        ProcesoTerminado();
    else
        Avisar(TextoMensaje("SNoDatosDepart", "No hay datos de este departamento."));
}
