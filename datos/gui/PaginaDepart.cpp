#include "datos/gui/PaginaDepart.h"

#include "datos/Error.h"
#include "datos/departamentos.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/intercambiodepart.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/filafluida.h"
#include "plataforma/gui/modelotabla.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace {

// The failure boxes of the exchange keep this title in every language.
constexpr char TituloAtencionDepart[] = "Atenci\xF3n";

void Avisar(const std::string &texto) { CajaMensaje(texto, TituloAtencionDepart, MB_OK | MB_ICONEXCLAMATION); }

void ProcesoTerminado()
{
    CajaMensaje(TextoMensaje("SProcesoFin", "Proceso terminado"), TituloInformacion, MB_OK | MB_ICONINFORMATION);
}

} // namespace

// --- Components and links ----------------------------------------------------------------------

TPaginaDepart::TPaginaDepart(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    using namespace componentes;
    using B = NavegadorDatos;
    setObjectName(QStringLiteral("TabDepart"));
    QWidget *p = this;
    auto *l = new QVBoxLayout(p);
    Draw3D7 = Nombrar(new QFrame(p), "Draw3D7");
    Draw3D7->setFrameShape(QFrame::StyledPanel);
    auto *cabecera = new QGridLayout(Draw3D7);
    LDepartDepart = Etiqueta("LDepartDepart", "Departamento:", Draw3D7);
    LNumProfDepart = Etiqueta("LNumProfDepart", "N\xBA de profesores:", Draw3D7);
    LTotalHorasDepart = Etiqueta("LTotalHorasDepart", "Total horas:", Draw3D7);
    LDepartDepart2 = Etiqueta("LDepartDepart2", "", Draw3D7);
    LNumProfDepart2 = Etiqueta("LNumProfDepart2", "0", Draw3D7);
    LTotalHorasDepart2 = Etiqueta("LTotalHorasDepart2", "0", Draw3D7);
    cabecera->addWidget(LDepartDepart, 0, 0);
    cabecera->addWidget(LDepartDepart2, 0, 1);
    cabecera->addWidget(LNumProfDepart, 0, 2);
    cabecera->addWidget(LNumProfDepart2, 0, 3);
    cabecera->addWidget(LTotalHorasDepart, 0, 4);
    cabecera->addWidget(LTotalHorasDepart2, 0, 5);
    cabecera->setColumnStretch(1, 1);
    wwDBNavigator4 = Nombrar(new NavegadorDatos(p), "wwDBNavigator4");
    wwDBNavigator4->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10, B::Ultimo,
                                B::Marcar, B::VolverAMarca, B::Buscar});
    wwDBNavigator4->SetTituloBusqueda(DeCp1252("Buscar departamento"));
    BCrearAsignaturas = Boton("BCrearAsignaturas", "Crear Asignaturas", p);
    BExportarDepart = Boton("BExportarDepart", "Exportar hacia DoviraDep", p);
    BImportarDepart = Boton("BImportarDepart", "Importar desde DoviraDep", p);
    BMarcarDepart = Boton("BMarcarDepart", "Activar todas", p);
    BDesmarcarDepart = Boton("BDesmarcarDepart", "Desactivar todas", p);
    // In a narrow data panel the buttons go on in a second line rather than cutting their captions.
    auto *botones = new FilaFluida;
    botones->addWidget(wwDBNavigator4);
    for (QPushButton *b : {BCrearAsignaturas, BExportarDepart, BImportarDepart, BMarcarDepart, BDesmarcarDepart})
        botones->addWidget(b);
    l->addWidget(Draw3D7);
    l->addLayout(botones);
    auto *abajo = new QHBoxLayout;
    DBGridAsigDepart = marco_.NuevaRejilla("DBGridAsigDepart", p);
    DBGridAsigDepart->SetCampoInicial(campo::ASIG);   // a department line is typed from its subject
    DBGridProfesDepart = marco_.NuevaRejilla("DBGridProfesDepart", p);
    DBGridProfesDepart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridProfesDepart->opciones = {false, true, false, false, false};
    // The lines scroll sideways through their many columns anyway; the teacher list's one column
    // takes two fifths, so that a teacher's whole name (some 40 characters) reads at a grid font
    // of 12 points in a 1024-pixel window.
    abajo->addWidget(DBGridAsigDepart, 3);
    abajo->addWidget(DBGridProfesDepart, 2);
    l->addLayout(abajo, 1);

    // The type editor is lent to the grid's TIPO cells (the module names it); hidden until then.
    auto *tipo = Nombrar(new QComboBox(this), "wwDBComboBoxTipoHora3");
    tipo->addItems({QStringLiteral(" "), QStringLiteral("G"), QStringLiteral("B")});
    tipo->hide();

    const std::pair<QPushButton *, void (TPaginaDepart::*)()> clics[] = {
        {BMarcarDepart, &TPaginaDepart::BMarcarDepartClick},
        {BDesmarcarDepart, &TPaginaDepart::BDesmarcarDepartClick},
        {BCrearAsignaturas, &TPaginaDepart::BCrearAsignaturasClick},
        {BExportarDepart, &TPaginaDepart::BExportarDepartClick},
        {BImportarDepart, &TPaginaDepart::BImportarDepartClick}};
    for (const auto &[b, clic] : clics)
        connect(b, &QPushButton::clicked, this, [this, clic = clic] { componentes::Protegido([&] { (this->*clic)(); }); });
}

TPaginaDepart::~TPaginaDepart() { Soltar(); }

void TPaginaDepart::EnlazarTablas()
{
    if (!dm_) return;
    TDataMod &d = *dm_;
    DBGridAsigDepart->SetTabla(&d.TablaAsigDepart);
    // Each of the ten teachers of a line shows its columns under a band with its number.
    for (int k = 1; k <= 10; ++k) {
        const QString banda = QString::number(k);
        for (const std::string &c : {campo::PR(k), campo::NGR(k), campo::GR(k)})
            DBGridAsigDepart->SetGrupoColumna(c, banda);
    }
    DBGridProfesDepart->SetTabla(&d.TablaProfList);
    DBGridProfesDepart->Modelo()->SetSoloLectura(true);
    // The department's teacher list shows NOMBRE alone (a department chosen reopens it).
    componentes::SoloCampo(DBGridProfesDepart, campo::NOMBRE);
    wwDBNavigator4->SetTabla(&d.TablaDepart);
}

void TPaginaDepart::Escuchar()
{
    if (!dm_) return;
    TDataMod &d = *dm_;
    // The line's total is computed from its hours and groups.
    if (ModeloTabla *m = DBGridAsigDepart->Modelo()) m->SetCampoSoloLectura(campo::THORAS, true);
    DataSourceDepart.Enlazar(&d.TablaDepart, [this](TCampo *) { DataSourceDepartDataChange(); });
    DataSourceAsigDepart.Enlazar(&d.TablaAsigDepart, [this](TCampo *) { DataSourceAsigDepartDataChange(); });
}

void TPaginaDepart::TitularProfes(const std::string &titulo)
{
    DBGridProfesDepart->SetColumnas({{campo::NOMBRE, titulo, 40}});
    // The list's one column fills the list and keeps at least its own width, which fits the names
    // at the font in use; its title stands at the left, in sight however narrow the page, and the
    // list is never narrower than that title.
    QHeaderView *cabecera = DBGridProfesDepart->horizontalHeader();
    cabecera->setStretchLastSection(true);
    DBGridProfesDepart->AtributosTitulo = [](const QString &, QFont &, QColor &, Qt::Alignment &alineacion) {
        alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    };
    const int margen = 2 * DBGridProfesDepart->frameWidth() + DBGridProfesDepart->verticalHeader()->sizeHint().width() +
                       DBGridProfesDepart->verticalScrollBar()->sizeHint().width();
    DBGridProfesDepart->setMinimumWidth(cabecera->fontMetrics().horizontalAdvance(DeCp1252(titulo)) + 24 + margen);
}

void TPaginaDepart::Soltar()
{
    DataSourceDepart.Desenlazar();
    DataSourceAsigDepart.Desenlazar();
}

// --- Transfers -----------------------------------------------------------------------------------

void TPaginaDepart::Cargar() { CargarTablaAsigDepart(dm_->TablaAsigDepart); }
void TPaginaDepart::Guardar() { GuardarTablaAsigDepart(dm_->TablaAsigDepart); }
void TPaginaDepart::GuardarRegistro(int id) { GuardarRegistroAsigDepart(dm_->TablaAsigDepart, id); }

// --- The page -------------------------------------------------------------------------------------

std::string TPaginaDepart::DepartActual() const
{
    TTabla &dep = dm_->TablaDepart;
    if (!dep.Active() || dep.IsEmpty()) return {};
    return dep.FieldByName(campo::DEP)->AsString();
}

// The lines and the teachers of one department. Filters are clauses, so a department with an
// apostrophe in its name is matched like any other.
void TPaginaDepart::FiltrarDepart(const std::string &dep)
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

void TPaginaDepart::TabDepartShow()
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
    marco_.Comandos().DesactivarEdicion();
    marco_.OcultarFormasLaterales();

    GuardaBandera comprobacion(&d.EnComprobacion, 1);
    TTabla &t = d.TablaAsigDepart;
    if (!t.Active()) t.Open();
    marco_.Activar(DBGridAsigDepart, &t, &d.TablaDepart);
    marco_.IrACampo(DBGridAsigDepart, campo::NHORAS);
    t.First();
    TTabla &dep = d.TablaDepart;
    dep.First();
    if (dep.FieldByName(campo::DEP)->AsString() == "-" && dep.RecordCount() > 1) dep.Next();
    DBGridAsigDepart->setEnabled(true);
    FiltrarDepart(DepartActual());
    OrdenarPor(t, OrdenDepart);
    marco_.Renumerar();
    CalcularTotales();
    t.Edit();
}

void TPaginaDepart::DataSourceDepartDataChange()
{
    TDataMod &d = *dm_;
    if (d.CargaMasiva || d.EnComprobacion || marco_.RejillaActiva() != DBGridAsigDepart) return;
    if (!d.TablaDepart.Active() || d.TablaDepart.IsEmpty()) return;
    componentes::Protegido([&] {
        // Its own moves of the lines' table are not the user's edits.
        GuardaBandera comprobacion(&d.EnComprobacion, 1);
        FiltrarDepart(DepartActual());
        marco_.Activar(DBGridAsigDepart, &d.TablaAsigDepart, &d.TablaDepart);
        marco_.Renumerar();
        CalcularTotales();
    });
}

void TPaginaDepart::CalcularTotales()
{
    TTabla &t = dm_->TablaAsigDepart;
    const std::string dep = DepartActual();
    LDepartDepart2->setText(DeCp1252(dep));
    LNumProfDepart2->setText(QString::number(ProfesDeDepartamento(dep)));
    LTotalHorasDepart2->setText(DeCp1252(TextoTotalHoras(CalcularHorasDepart(t))));
    if (t.Active() && t.RecordCount() > 0) t.Edit();
}

void TPaginaDepart::DataSourceAsigDepartDataChange()
{
    TDataMod &d = *dm_;
    TTabla &t = d.TablaAsigDepart;
    if (d.CargaMasiva || d.EnComprobacion || marco_.RejillaActiva() != DBGridAsigDepart) return;
    if (!t.Active() || !t.Modified()) return;
    DatosModificados = 1;
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
    GuardarRegistro(t.FieldByName(campo::ID)->AsInteger());
    TotalesTrasGuardar();
    if (t.State() == dsEdit) marco_.EnfocarRejilla();
}

// A line stored changes the page's totals: they are counted once the key or click that stored it
// is handled whole (a line left by Up, Down, a click or Insert is stored as the cursor leaves
// it). While another line is being typed into, only the page's total is counted, from the lines
// as they show, so that nothing is stored or moved under the typing.
void TPaginaDepart::TotalesTrasGuardar()
{
    if (totalesEnCola_) return;
    totalesEnCola_ = true;
    QTimer::singleShot(0, this, [this] {
        totalesEnCola_ = false;
        TDataMod &d = *dm_;
        TTabla &t = d.TablaAsigDepart;
        if (!t.Active() || d.CargaMasiva || marco_.RejillaActiva() != DBGridAsigDepart) return;
        if (t.State() == dsInsert || (t.State() == dsEdit && t.Modified())) {
            LTotalHorasDepart2->setText(DeCp1252(TextoTotalHoras(SumarHorasDepart(t))));
            return;
        }
        componentes::Protegido([&] {
            // Its own stores of the lines' totals are not the user's edits.
            GuardaBandera comprobacion(&d.EnComprobacion, 1);
            CalcularTotales();
        });
    });
}

void TPaginaDepart::LookupProfesEnter()
{
    if (!DBGridAsigDepart->currentIndex().isValid()) return;
    const std::string campo = CampoProfesColumnaDepart(componentes::ColumnaVista(DBGridAsigDepart));
    if (!campo.empty()) campoLookupProfes_ = campo;
}

void TPaginaDepart::MarcarDepart(bool marca)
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


void TPaginaDepart::BMarcarDepartClick() { MarcarDepart(true); }
void TPaginaDepart::BDesmarcarDepartClick() { MarcarDepart(false); }

// --- Subject lines from the department's lines ------------------------------------------------

void TPaginaDepart::BCrearAsignaturasClick()
{
    Guardar();
    const ResultadoCrearAsignaturas r = CrearAsignaturasDepart(DepartActual());
    if (r.errores) marco_.MostrarErrores();
    marco_.AjustarPaneles();
    if (r.errores || r.lineas == 0) return;
    ::CargarTablaAsig();
    ::CargarTablaAsigProf();
    ProcesoTerminado();
}

// --- Exchange with the departments tool ---------------------------------------------------------

std::string TPaginaDepart::ElegirCarpetaDepart(const char *clave, const char *defecto)
{
    return ARuta(PreguntarCarpeta(this, DeCp1252(TextoMensaje(clave, defecto))));
}

void TPaginaDepart::BExportarDepartClick()
{
    TDataMod &d = *dm_;
    VaciarErrores();
    marco_.AjustarPaneles();
    EscribirTablasDepart(DepartActual(), d.TablaAsigDepart, d.TablaProfList, d.TablaNomAsgList);
    const std::string destino = ElegirCarpetaDepart("SSelecDestino", "Seleccione un destino");
    if (destino.empty()) return;
    if (MismaCarpeta(destino, CarpetaDepartamentos()))
        return Avisar(TextoMensaje("SNoExpCarpeta", "No se puede exportar a esta carpeta."));
    // The tool's files there (those of an earlier export, with what the department filled in)
    // are replaced only when the user says so. No is the default: a key typed on keeps them.
    const std::vector<std::string> existentes = ArchivosReemplazadosDepart(CarpetaDepartamentos(), destino);
    if (!existentes.empty()) {
        std::string nombres;
        for (const std::string &e : existentes) nombres += (nombres.empty() ? "" : "\n") + texto::Utf8ACp1252(e);
        const std::string pregunta =
            existentes.size() == 1
                ? FormatearMensaje("SSobrescribir", "El archivo %s ya existe. \xBFReemplazarlo?", nombres)
                : FormatearMensaje("SSobrescribirVarios", "Los archivos\n%s\nya existen. \xBFReemplazarlos?", nombres);
        if (CajaMensaje(pregunta, TituloAdvertencia, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    }
    const std::string fallo = CopiarArchivosDepart(CarpetaDepartamentos(), destino, false);
    if (!fallo.empty())
        return Avisar(FormatearMensaje("SNoCopiaDepart", "No se ha podido copiar el archivo %s", fallo));
    ProcesoTerminado();
}

void TPaginaDepart::BImportarDepartClick()
{
    TDataMod &d = *dm_;
    VaciarErrores();
    marco_.AjustarPaneles();
    const std::string carpeta = CarpetaDepartamentos();
    const std::string origen = ElegirCarpetaDepart("SSelecOrigen", "Seleccione un origen");
    // A cancelled choice reads nothing: the tables the working folder holds (an export's, or
    // those of an earlier import) are not the user's choice.
    if (origen.empty()) {
        CajaMensaje(TextoMensaje("SNadaImportado", "No se ha importado ning\xFAn dato."), TituloInformacion,
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Both tables the merge reads come from the chosen folder, never one of them from what the
    // working folder held before.
    const std::string sinDatos = TextoMensaje("SNoDatosImport", "No hay datos para importar");
    if (!HayTablasDepart(origen, true)) return Avisar(sinDatos);
    // The working folder itself is merged as it is, never copied onto itself.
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
    if (!HayTablasDepart(carpeta, true)) return Avisar(sinDatos);
    const std::string dep = ACp1252(LDepartDepart2->text());
    int cuenta = 0;
    std::vector<MarcaNoTomada> noTomadas;
    const FalloImportacion f = FundirTablasDepart(dep, d.TablaAsigDepart, cuenta, &noTomadas);
    // The totals count the lines as they stand now: those the merge posted, and one whose cell
    // was being typed when the import began.
    {
        GuardaBandera comprobacion(&d.EnComprobacion, 1);
        CalcularTotales();
    }
    if (f.Hay()) return Avisar(TextoFallo(f));
    if (!noTomadas.empty())
        Avisar(TextoMensaje("SMarcasNoTomadas",
                            "Estas marcas no se han importado; cada celda conserva la marca que ten\xED" "a:") +
               "\n" + TextoMarcasNoTomadas(noTomadas, 20));
    if (cuenta > 0)
        ProcesoTerminado();
    else
        Avisar(TextoMensaje("SNoDatosDepart", "No hay datos de este departamento."));
}
