/*
 * Runs the template configuration window: a combo of templates, a names page that edits
 * TablaNomAsgPl with a colour sample, and a courses page whose navigator walks TablaNivCurPl over
 * the TablaAsigCurPl lines filtered to that course. Opening a template detaches every control,
 * points the data module at the template's folder, reopens the five tables and rewires grids,
 * navigator and listeners. TablaPlActual is the table the commands act on. Page entries, sorting,
 * posts and deletions end in RenumerarTabla, which keeps that table's N column 1..n in row order.
 */
#include "intercambio/gui/Planti.h"

#include "datos/gui/editoresmodulo.h"
#include "intercambio/gui/ComillaMedia.h"
#include "intercambio/gui/FormColor.h"
#include "intercambio/gui/Muestra.h"
#include "intercambio/plantillas.h"
#include "motor/traducir.h"
#include "intercambio/gui/Nombrados.h"
#include "plataforma/campo.h"
#include "plataforma/gui/avisorango.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/teclasorden.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/validadormascara.h"
#include "plataforma/tabla.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/config.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

TTabla *TablaPlActual = nullptr;
std::string OrdenPlanti;
QPointer<TMarcoPlanti> MarcoPlanti;

namespace {

// Names the two template tables as they appear as prefixes of OrdenPlanti; any other table gives
// an empty prefix.
std::string NombreTabla(const TTabla *t)
{
    if (t == &DataMod->TablaNomAsgPl) return "TablaNomAsgPl";
    if (t == &DataMod->TablaAsigCurPl) return "TablaAsigCurPl";
    return "";
}

// The comparison goes through QString, so case is ignored for accented Latin-1 letters as well.
bool IgualSinMayusculas(const std::string &a, const std::string &b)
{
    return QString::fromLatin1(a.c_str()).compare(QString::fromLatin1(b.c_str()), Qt::CaseInsensitive) == 0;
}

} // namespace

TMarcoPlanti::TMarcoPlanti(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("MarcoPlanti"));
    setWindowTitle(DeCp1252("Configuraci\xF3n de plantillas"));

    LPlantillaActual = Componente<QLabel>(this, "LPlantillaActual", "Plantilla actual:");
    cbPlantillas = Nombrado(new QComboBox(this), "cbPlantillas");
    cbPlantillas->setMinimumWidth(200);
    BCrearPlantilla = Nombrado(new QPushButton(QStringLiteral("&Crear Plantilla"), this), "BCrearPlantilla");
    BSalir = Nombrado(new QPushButton(QStringLiteral("&Salir"), this), "BSalir");
    auto *banda = new QHBoxLayout;
    banda->addWidget(LPlantillaActual);
    banda->addWidget(cbPlantillas);
    banda->addWidget(BCrearPlantilla);
    banda->addStretch();
    banda->addWidget(BSalir);

    PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
    TabNomAsg = Nombrado(new QWidget, "TabNomAsg");
    TabCursos = Nombrado(new QWidget, "TabCursos");
    PageControl1->addTab(TabNomAsg, QStringLiteral("Nombres de asignaturas"));
    PageControl1->addTab(TabCursos, QStringLiteral("Cursos"));
    // The window and each page carry their own help context.
    PonerContextoAyuda(this, 4020);
    PonerContextoAyuda(TabNomAsg, 1032);
    PonerContextoAyuda(TabCursos, 1034);

    // Names page: the grid and, on its right, the colour button over the sample.
    SplitNomAsgPl = Nombrado(new QSplitter(TabNomAsg), "SplitNomAsgPl");
    DBGridNomAsgPl = Nombrado(new RejillaDatos(SplitNomAsgPl), "DBGridNomAsgPl");
    auto *derecha = new QWidget(SplitNomAsgPl);
    BColorAsig = Nombrado(new QPushButton(QStringLiteral("Color"), derecha), "BColorAsig");
    QWidget *panel = PanelMuestra(derecha, "Panel1", "ShapeMuestra", "ShapeMuestraSolido", ShapeMuestra, ShapeMuestraSolido);
    LabelMuestra = EtiquetaMuestra(ShapeMuestra, "LabelMuestra");
    LabelMuestraSolido = EtiquetaMuestra(ShapeMuestraSolido, "LabelMuestraSolido");
    auto *der = new QVBoxLayout(derecha);
    der->addWidget(BColorAsig);
    der->addWidget(panel);
    der->addStretch();
    (new QVBoxLayout(TabNomAsg))->addWidget(SplitNomAsgPl);

    // Courses page: the course's level and course with the navigator, the course's subjects below.
    LNivelGrup = Componente<QLabel>(TabCursos, "LNivelGrup", "Nivel:");
    EditNivel = Nombrado(new EdicionCampoMascara(TabCursos), "EditNivel");
    LCursoGrup = Componente<QLabel>(TabCursos, "LCursoGrup", "Curso:");
    EditCurso = Nombrado(new EdicionCampoMascara(TabCursos), "EditCurso");
    wwDBNavigator2 = Nombrado(new NavegadorDatos(TabCursos), "wwDBNavigator2");
    using N = NavegadorDatos;
    wwDBNavigator2->SetBotones({N::Primero, N::Retroceder10, N::Anterior, N::Siguiente, N::Avanzar10, N::Ultimo,
                                N::Insertar, N::Borrar, N::Marcar, N::VolverAMarca, N::Buscar});
    const std::pair<N::Boton, const char *> pistas[] = {
        {N::Primero, "Primero"},        {N::Retroceder10, "Retroceder 10 "}, {N::Anterior, "Anterior"},
        {N::Siguiente, "Siguiente"},    {N::Avanzar10, "Avanzar 10 "},       {N::Ultimo, "\xDAltimo"},
        {N::Insertar, "Insertar nuevo"}, {N::Borrar, "Borrar"},               {N::Marcar, "Marcar"},
        {N::VolverAMarca, "Ir a marca"}, {N::Buscar, "Buscar"}};
    for (const auto &[boton, pista] : pistas) wwDBNavigator2->SetPista(boton, DeCp1252(pista));
    wwDBNavigator2->SetCamposRegistro({EditNivel, EditCurso});
    auto *cabecera = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LNivelGrup, EditNivel, LCursoGrup, EditCurso, wwDBNavigator2})
        cabecera->addWidget(w);
    cabecera->addStretch();
    SplitCursosPl = Nombrado(new QSplitter(Qt::Vertical, TabCursos), "SplitCursosPl");
    DBGridAsigCurPl = Nombrado(new RejillaDatos(SplitCursosPl), "DBGridAsigCurPl");
    // Both grids' lines are typed from the abbreviation, not from the line number.
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) r->SetCampoInicial(campo::ABREV);
    // An empty widget fills the lower pane of the courses splitter.
    SplitCursosPl->addWidget(new QWidget(SplitCursosPl));
    // The splitters' positions are the first panes' sizes: resizing the window changes the others.
    for (QSplitter *d : {SplitNomAsgPl, SplitCursosPl}) {
        d->setStretchFactor(0, 0);
        d->setStretchFactor(1, 1);
    }
    auto *cursos = new QVBoxLayout(TabCursos);
    cursos->addLayout(cabecera);
    cursos->addWidget(SplitCursosPl, 1);

    PopupMenu1 = Nombrado(new QMenu(this), "PopupMenu1");
    MInsertar = PopupMenu1->addAction(DeCp1252("&Insertar l\xEDnea"));
    MInsertar->setObjectName(QStringLiteral("MInsertar"));
    MInsertar->setShortcut(QKeySequence(Qt::Key_Insert));
    OrdenDeRejilla(MInsertar);
    MSuprimirLinea = PopupMenu1->addAction(DeCp1252("&Suprimir l\xEDnea"));
    MSuprimirLinea->setObjectName(QStringLiteral("MSuprimirLinea"));
    MSuprimirLinea->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    OrdenDeRejilla(MSuprimirLinea);
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) {
        RejillaDeLineas(r);
        r->opciones.insertar = false;   // Insert is the menu's
        r->installEventFilter(this);
        // With WidgetWithChildrenShortcut on actions added to both grids, Insert and Ctrl+S act
        // only while the focus is inside one of the grids.
        r->addActions({MInsertar, MSuprimirLinea});
        for (QAction *a : {MInsertar, MSuprimirLinea}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    new ComillaAMedia(DBGridAsigCurPl);
    CrearEditoresCelda();

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(banda);
    todo->addWidget(PageControl1, 1);
    resize(960, 600);

    // The templates listed and the one to open.
    const std::vector<std::string> lista = ListarPlantillas();
    for (const std::string &n : lista) cbPlantillas->addItem(DeCp1252(n));
    // PlantillaInicial picks from the listed names; an empty result opens no tables and leaves the
    // pages and the combo disabled.
    const std::string inicial = PlantillaInicial(lista);
    if (!inicial.empty()) AbrirPlantilla(inicial);
    Usables(!inicial.empty());
    // FormCreate runs after the template is opened, so its renumbering finds the table open.
    FormCreate();

    // Connected only after the combo is filled and the first template is opened, so filling the
    // combo opens nothing by itself.
    connect(cbPlantillas, &QComboBox::currentTextChanged, this, &TMarcoPlanti::cbPlantillasChange);
    connect(BCrearPlantilla, &QPushButton::clicked, this, &TMarcoPlanti::BCrearPlantillaClick);
    connect(BSalir, &QPushButton::clicked, this, &QDialog::accept);
    connect(BColorAsig, &QPushButton::clicked, this, &TMarcoPlanti::BColorAsigClick);
    connect(MInsertar, &QAction::triggered, this, &TMarcoPlanti::MInsertarClick);
    connect(MSuprimirLinea, &QAction::triggered, this, &TMarcoPlanti::MSuprimirLineaClick);
    // A page shown is entered as well: the names page's entry follows its showing; the courses
    // page's showing enters it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // The page's line is left as any line is left (the grid hidden keeps no line open).
        TerminarEdicion();
        if (i == 0) {
            TabNomAsgShow();
            TabNomAsgEnter();
        } else {
            TabCursosShow();
        }
    });
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) {
        connect(r, &RejillaDatos::TituloPulsado, this, &TMarcoPlanti::DBGridPlTitleButtonClick);
        connect(r, &RejillaDatos::CeldaCambiada, this, &TMarcoPlanti::DBGridPlCellChanged);
        // A header title is red when its table's name followed by the field name equals
        // OrdenPlanti, ignoring case, and black otherwise.
        r->ColorTitulo = [r](const QString &campo, QColor &texto) {
            const bool rojo = IgualSinMayusculas(NombreTabla(r->Tabla()) + ACp1252(campo), OrdenPlanti);
            texto = rojo ? QColor(255, 0, 0) : QColor(0, 0, 0);
        };
    }
    // Entering the course-lines grid posts a course that is still being edited.
    connect(DBGridAsigCurPl, &RejillaDatos::Entrada, this, &TMarcoPlanti::DBGridAsigCurPlEnter);
}

// Destruction detaches controls and listeners and closes the template tables.
TMarcoPlanti::~TMarcoPlanti() { FormDestroy(); }

// The editors the module names for the template grids' columns, hidden on the window until a
// cell borrows one; the subject's name looked up beside its abbreviation.
void TMarcoPlanti::CrearEditoresCelda()
{
    wwDBSpinEditPond = Nombrado(new QSpinBox(this), "wwDBSpinEditPond");
    wwDBSpinEditPond->setRange(1, 5);
    wwDBSpinEditPond->setSingleStep(1);
    new AvisoRango(*wwDBSpinEditPond, *DBGridNomAsgPl, campo::POND);
    wwDBLookupComboDlgNomAsg = Nombrado(new CombinacionBusqueda(this), "wwDBLookupComboDlgNomAsg");
    wwDBComboTipoHora = Nombrado(new QComboBox(this), "wwDBComboTipoHora");
    // The block column takes only C or O, matching the mask set on BLOQUE below.
    wwDBComboTipoHora->addItems({QStringLiteral("C"), QStringLiteral("O")});
    wwDBEditSesiones = Nombrado(new QLineEdit(this), "wwDBEditSesiones");
    // The sessions editor takes its input mask from the module's mask for SESIONES in
    // TablaAsigCurPl.
    wwDBEditSesiones->setValidator(
        new ValidadorMascara(MascaraEntrada(MascaraModulo("TablaAsigCurPl", campo::SESIONES)), wwDBEditSesiones));
    for (QWidget *w : std::initializer_list<QWidget *>{wwDBSpinEditPond, wwDBLookupComboDlgNomAsg, wwDBComboTipoHora,
                                                        wwDBEditSesiones})
        w->hide();
    AplicarEditoresModulo(*DBGridNomAsgPl, "TablaNomAsgPl");
    AplicarEditoresModulo(*DBGridAsigCurPl, "TablaAsigCurPl");
    DBGridAsigCurPl->SetMascara(campo::BLOQUE, "{C,O}");
}

// The columns each grid shows, with their widths in characters; the rest stay hidden.
void TMarcoPlanti::ColumnasRejillas()
{
    TDataMod &dm = *DataMod;
    // Every field is hidden first, then only the listed ones are shown with their widths; a listed
    // field that the table lacks is skipped.
    const auto columnas = [](TTabla &t, std::initializer_list<std::pair<const char *, int>> vistas) {
        for (int i = 0; i < t.FieldCount(); ++i) t.Fields(i)->Visible = false;
        for (const auto &[campo, ancho] : vistas)
            if (TCampo *c = t.FindField(campo)) {
                c->Visible = true;
                c->DisplayWidth = ancho;
            }
    };
    columnas(dm.TablaNomAsgPl, {{campo::N, 3}, {campo::ABREV, 5}, {campo::ABREV8, 8}, {campo::NOMBRE, 39}, {campo::POND, 5}});
    columnas(dm.TablaAsigCurPl, {{campo::N, 4}, {campo::ABREV, 6}, {campo::BLOQUE, 5}, {campo::NHORAS, 4}, {campo::SESIONES, 28}});
}

void TMarcoPlanti::Usables(bool hay)
{
    // Without a template nothing can be chosen or edited; BCrearPlantilla stays enabled so that
    // one can be made.
    PageControl1->setEnabled(hay);
    cbPlantillas->setEnabled(hay);
}

// Points the data module at the template and opens its five tables; the combo shows the name.
void TMarcoPlanti::AbrirPlantilla(const std::string &nombre)
{
    TDataMod &dm = *DataMod;
    // Everything bound to the previous template's tables is detached before the folder changes, so
    // no grid, edit or listener stays on a table while it is redirected.
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) r->SetTabla(nullptr);
    wwDBNavigator2->SetTabla(nullptr);
    EditNivel->SetCampo(nullptr, "");
    EditCurso->SetCampo(nullptr, "");
    if (enlaceCursos_ >= 0) dm.TablaNivCurPl.QuitarEnlace(enlaceCursos_), enlaceCursos_ = -1;
    EscucharLineas(false);
    CompletarPlantilla(nombre);
    dm.FijarCarpetaPlantilla(CarpetaPlantilla(nombre));
    {
        // Signals are blocked so that setting the text does not re-enter cbPlantillasChange and
        // open the template a second time.
        QSignalBlocker b(cbPlantillas);
        cbPlantillas->setCurrentText(DeCp1252(nombre));
    }
    for (TTabla *t : {&dm.TablaNomAsgPl, &dm.TablaNomAsgPlList, &dm.TablaNivCurPl, &dm.TablaNivCurPlList, &dm.TablaAsigCurPl})
        t->Open();
    // The titles are set before the grids take their tables.
    TraducirColumnas();
    DBGridNomAsgPl->SetTabla(&dm.TablaNomAsgPl);
    DBGridAsigCurPl->SetTabla(&dm.TablaAsigCurPl);
    // The line number is the grids' fixed first column: renumbered, never typed.
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) r->Modelo()->SetCampoSoloLectura(campo::N, true);
    wwDBLookupComboDlgNomAsg->SetLista(&dm.TablaNomAsgPlList, {campo::ABREV, campo::NOMBRE}, campo::ABREV);
    wwDBNavigator2->SetTabla(&dm.TablaNivCurPl);
    wwDBNavigator2->SetTituloBusqueda(DeCp1252(TextoTraducido("SCurso", "Ccurso")));
    EditNivel->SetCampo(&dm.TablaNivCurPl, campo::NIVEL);
    EditCurso->SetCampo(&dm.TablaNivCurPl, campo::CURSO);
    // A scroll, a rebuilt view or changed data in the courses table refilters the course lines;
    // the work is deferred to the event loop so the table finishes its own work first.
    enlaceCursos_ = dm.TablaNivCurPl.AnadirEnlace([this](const TAvisoDatos &a) {
        if (a.evento == TEventoDatos::Desplazado || a.evento == TEventoDatos::VistaRehecha ||
            a.evento == TEventoDatos::DatosCambiados)
            QTimer::singleShot(0, this, &TMarcoPlanti::DatSourceNivCurPlDataChange);
    });
    // Moving through the subject names repaints the sample.
    dm.TablaNomAsgPl.AfterScroll = [this](TTabla &) { DataSourceNomAsgPlDataChange(); };
    EscucharLineas(true);
    // abierta_ lets FormCreate renumber only when a template is open.
    abierta_ = true;
    // Gives the first sample for the line the table opens on.
    DataSourceNomAsgPlDataChange();
}

void TMarcoPlanti::FormCreate()
{
    // Starts on the names page, which is the table TablaPlActual points at.
    PageControl1->setCurrentIndex(0);
    TablaPlActual = &DataMod->TablaNomAsgPl;
    // Positions below 200 pixels, including a never-set 0, take the defaults of 450 for names and
    // 540 for courses.
    if (PosSplitNomAsgPl < 200) PosSplitNomAsgPl = 450;
    if (PosSplitCursosPl < 200) PosSplitCursosPl = 540;
    // The second size only seeds the split; later growth of the window goes to the second pane
    // through the stretch factors.
    SplitNomAsgPl->setSizes({PosSplitNomAsgPl, 300});
    SplitCursosPl->setSizes({PosSplitCursosPl, 100});
    // The positions kept are where the user leaves the splitters: a page never shown, or a
    // window too small for a position, lays its splitter out elsewhere without the user.
    for (const auto &par : {std::pair{SplitNomAsgPl, &PosSplitNomAsgPl}, std::pair{SplitCursosPl, &PosSplitCursosPl}}) {
        QSplitter *d = par.first;
        int *pos = par.second;
        // Each move stores the first pane's size along the splitter into the kept position.
        connect(d, &QSplitter::splitterMoved, this, [d, pos] { *pos = d->sizes().value(0); });
    }
    if (abierta_) RenumerarTabla();
}

void TMarcoPlanti::FormDestroy()
{
    TDataMod &dm = *DataMod;
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) r->SetTabla(nullptr);
    wwDBNavigator2->SetTabla(nullptr);
    EditNivel->SetCampo(nullptr, "");
    EditCurso->SetCampo(nullptr, "");
    if (enlaceCursos_ >= 0) dm.TablaNivCurPl.QuitarEnlace(enlaceCursos_), enlaceCursos_ = -1;
    EscucharLineas(false);
    // The scroll handler captured this window, so it is cleared before the window goes.
    dm.TablaNomAsgPl.AfterScroll = nullptr;
    for (TTabla *t : {&dm.TablaNomAsgPl, &dm.TablaNomAsgPlList, &dm.TablaNivCurPl, &dm.TablaNivCurPlList, &dm.TablaAsigCurPl}) {
        // The filter is cleared before closing, so TablaAsigCurPl does not keep the course filter
        // after this window.
        t->SetFiltered(false);
        t->Close();
    }
}

void TMarcoPlanti::cbPlantillasChange()
{
    const QString texto = cbPlantillas->currentText();
    // Only a name the combo lists opens a template.
    if (cbPlantillas->findText(texto) < 0) return;
    const std::string nombre = ACp1252(texto);
    AbrirPlantilla(nombre);
    // PlantillaActual is zero-filled, then takes the name cut to fit, so it stays null-terminated;
    // for example, a name as long as the buffer keeps all but its last character.
    std::memset(PlantillaActual, 0, sizeof PlantillaActual);
    std::strncpy(PlantillaActual, nombre.c_str(), sizeof PlantillaActual - 1);
    // Back to the names page and its table, which is then renumbered.
    PageControl1->setCurrentIndex(0);
    TablaPlActual = &DataMod->TablaNomAsgPl;
    RenumerarTabla();
}

void TMarcoPlanti::BCrearPlantillaClick()
{
    // Cancelled or empty input, or a creation that fails, leaves everything as it was.
    const std::optional<QString> texto =
        PreguntarTexto(this, DeCp1252(TextoTraducido("SNombre", "Nombre")), QString());
    const std::string nombre = texto ? ACp1252(*texto) : std::string();
    if (nombre.empty() || !CrearPlantilla(nombre)) return;
    // A name listed already is chosen, not listed twice.
    if (cbPlantillas->findText(DeCp1252(nombre)) < 0) cbPlantillas->addItem(DeCp1252(nombre));
    // Enabling matters when the window started without any template.
    Usables(true);
    {
        QSignalBlocker b(cbPlantillas);
        cbPlantillas->setCurrentText(DeCp1252(nombre));
    }
    // Called directly because the blocked signal did not fire; this is what opens the new
    // template.
    cbPlantillasChange();
}

void TMarcoPlanti::TabNomAsgShow() { TraducirColumnas(); }

void TMarcoPlanti::TabCursosShow()
{
    TraducirColumnas();
    // Showing the courses page also enters it; for the names page, the tab handler calls the enter
    // itself.
    TabCursosEnter();
}

void TMarcoPlanti::TabNomAsgEnter()
{
    TablaPlActual = &DataMod->TablaNomAsgPl;
    RenumerarTabla();
}

void TMarcoPlanti::TabCursosEnter()
{
    // The names table is made current, renumbered and its line left, and its list table refreshed,
    // so the course lines' name lookup sees names just changed; only then does TablaAsigCurPl
    // become current, filtered and renumbered.
    TDataMod &dm = *DataMod;
    TablaPlActual = &dm.TablaNomAsgPl;
    RenumerarTabla();
    if (dm.TablaNomAsgPl.Active()) dm.TablaNomAsgPl.DejarLinea();
    if (dm.TablaNomAsgPlList.Active()) dm.TablaNomAsgPlList.Refresh();
    TablaPlActual = &dm.TablaAsigCurPl;
    FiltrarCurso();
    RenumerarTabla();
}

// The course subjects restricted to the current course.
void TMarcoPlanti::FiltrarCurso()
{
    TDataMod &dm = *DataMod;
    if (!dm.TablaNivCurPl.Active() || !dm.TablaAsigCurPl.Active()) return;
    // With no course, the course lines are filtered on an empty NIVCUR key.
    const std::string clave = dm.TablaNivCurPl.IsEmpty() ? "" : dm.TablaNivCurPl.FieldByName(campo::NIVCUR)->AsString();
    dm.TablaAsigCurPl.SetFilter({{campo::NIVCUR, clave}});
    dm.TablaAsigCurPl.SetFiltered(true);
}

void TMarcoPlanti::DatSourceNivCurPlDataChange()
{
    TDataMod &dm = *DataMod;
    if (!dm.TablaNivCurPl.Active() || !dm.TablaAsigCurPl.Active()) return;
    if (dm.TablaAsigCurPl.State() != dsBrowse) return;   // the user is editing a subject line
    FiltrarCurso();
    // This renumbers TablaPlActual, which is the course lines only while the courses page has been
    // entered.
    RenumerarTabla();
}

void TMarcoPlanti::DBGridPlTitleButtonClick(const QString &campo)
{
    TTabla *t = TablaPlActual;
    if (!t || !t->Active()) return;
    const std::string f = ACp1252(campo);
    // The line-number column sorts nothing, since the rows are already in N order.
    if (f == campo::N) return;
    OrdenPlanti = NombreTabla(t) + f;
    // Only these fields have an index to switch to; any other title just turns red and renumbers
    // the rows in their present order.
    const bool conIndice = t == &DataMod->TablaNomAsgPl ? (f == campo::ABREV || f == campo::ABREV8 || f == campo::NOMBRE) : f == campo::ABREV;
    if (conIndice) t->SetIndexName(f);
    // The rows are renumbered in the sorted order, then shown by N again; for example, names B, A,
    // C at N 1, 2, 3 sorted by ABREV become A=1, B=2, C=3.
    RenumerarTabla();
    // The headers repaint so the red title moves to the new column.
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl}) r->horizontalHeader()->viewport()->update();
}

// A new line takes the number of the line it is opened at (the data module gives it),
// which leaves two lines with one number once it is stored: the lines are numbered again at once,
// the new one where the user typed it.
void TMarcoPlanti::EscucharLineas(bool escuchar)
{
    TDataMod &dm = *DataMod;
    TTabla *tablas[] = {&dm.TablaNomAsgPl, &dm.TablaAsigCurPl};
    for (int i = 0; i < 2; ++i) {
        TTabla &t = *tablas[i];
        if (enlacesLineas_[i] >= 0) t.QuitarEnlace(enlacesLineas_[i]), enlacesLineas_[i] = -1;
        // Old links and AfterPost are removed first, so repeated calls leave one listener per
        // table, and a false argument leaves none.
        t.AfterPost = nullptr;
        if (!escuchar) continue;
        // InsertarLinea sets insertadaAntes_ around Insert, so nuevaAntes_ records whether the new
        // line came from the menu, which places it before its number, or from elsewhere, which
        // places it after.
        enlacesLineas_[i] = t.AnadirEnlace([this, &t](const TAvisoDatos &a) {
            if (a.evento != TEventoDatos::EstadoCambiado || t.State() != dsInsert) return;
            nuevaAntes_ = insertadaAntes_;
            insertadaAntes_ = false;
        });
        t.AfterPost = [this](TTabla &x) { LineaGuardada(x); };
    }
}

void TMarcoPlanti::LineaGuardada(TTabla &t)
{
    // nuevaAntes_ is taken and reset on every post, so it applies to one stored line only.
    const bool antes = nuevaAntes_;
    nuevaAntes_ = false;
    // Posts made by the renumbering itself, posts to a table that is not current, and empty tables
    // need nothing.
    if (renumerando_ || &t != TablaPlActual || t.IsEmpty()) return;
    const int columna = t.FieldByName(campo::N)->Index();
    const std::string numero = t.FieldByName(campo::N)->AsString();
    int iguales = 0;
    for (int f = 0, n = t.RecordCount(); f < n; ++f) iguales += t.AsStringEnFila(f, columna) == numero;
    if (iguales < 2) return;
    const TBookmark nueva = t.GetBookmark();
    // Deferred to the event loop, outside the post, and run only if the table is still current,
    // open and browsing by then.
    QTimer::singleShot(0, this, [this, tabla = &t, nueva, antes] {
        if (tabla == TablaPlActual && tabla->Active() && tabla->State() == dsBrowse) RenumerarTabla(&nueva, antes);
    });
}

void TMarcoPlanti::RenumerarTabla(const TBookmark *nueva, bool antes)
{
    TTabla *t = TablaPlActual;
    if (!t || !t->Active()) return;
    // A line that cannot be left stops the renumbering.
    if (!t->DejarLinea()) return;
    // renumerando_ stays true until return, so LineaGuardada ignores the posts made below.
    const QScopedValueRollback<bool> renumerando(renumerando_, true);
    const TBookmark marca = t->GetBookmark();
    // The controls are kept from following each row visited; EnableControls gives them back at the
    // end.
    t->DisableControls();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The rows are taken in their present order first: numbering them moves them in index N.
    std::vector<TBookmark> filas;
    std::vector<int> numeros;
    for (t->First(); !t->Eof(); t->Next()) {
        filas.push_back(t->GetBookmark());
        numeros.push_back(t->FieldByName(campo::N)->AsInteger());
    }
    // The new line is matched by its record among the rows collected.
    const auto propia = nueva ? std::find_if(filas.begin(), filas.end(),
                                             [nueva](const TBookmark &b) { return b.registro == nueva->registro; })
                              : filas.end();
    if (propia != filas.end()) {
        const std::size_t k = static_cast<std::size_t>(propia - filas.begin());
        const int numero = numeros[k];
        const TBookmark fila = filas[k];
        filas.erase(filas.begin() + static_cast<std::ptrdiff_t>(k));
        numeros.erase(numeros.begin() + static_cast<std::ptrdiff_t>(k));
        std::size_t donde = 0;
        // For example, numbers 1, 2, 3, 3, 4 where the new line is one of the 3s: removed, the
        // rest read 1, 2, 3, 4; a menu insertion goes before the old 3 (index 2) and becomes 3,
        // moving the old one to 4; otherwise it goes after it (index 3) and becomes 4.
        if (antes) {
            while (donde < numeros.size() && numeros[donde] < numero) ++donde;
        } else {
            while (donde < numeros.size() && numeros[donde] <= numero) ++donde;
        }
        filas.insert(filas.begin() + static_cast<std::ptrdiff_t>(donde), fila);
    }
    int n = 0;
    for (const TBookmark &b : filas) {
        ++n;
        if (!t->GotoBookmark(b)) continue;
        TCampo *num = t->FieldByName(campo::N);
        // Rows already holding their number are not edited, so a table already numbered 1..n posts
        // nothing.
        if (!num->IsNull() && num->AsInteger() == n) continue;
        t->Edit();
        num->SetAsInteger(n);
        t->Post();
    }
    // Back to N order, which now matches the order just numbered.
    t->SetIndexName(campo::N);
    // The row that was current before the renumbering is current again.
    if (!marca.Vacio()) t->GotoBookmark(marca);
    t->EnableControls();
    QApplication::restoreOverrideCursor();
}

void TMarcoPlanti::DBGridPlCellChanged()
{
    // A row being inserted is not a line to number after: it takes its number from this one.
    TTabla *t = TablaPlActual;
    // Only a browsed, non-empty current table sets it; otherwise the previous value stays.
    if (t && t->Active() && t->State() == dsBrowse && !t->IsEmpty())
        DataMod->NNuevaLinea = t->FieldByName(campo::N)->AsInteger();
}

// The grid that shows `t`; null for none.
RejillaDatos *TMarcoPlanti::RejillaDe(TTabla *t) const
{
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl})
        if (t && r->Tabla() == t) return r;
    return nullptr;
}

// What the open cell editor holds goes into its line, and the line is posted, before a command
// moves off it: an insertion would otherwise take the line's place with the editor still open
// on it. A refused value is told and left out.
void TMarcoPlanti::TerminarEdicion()
{
    TTabla *t = TablaPlActual;
    if (RejillaDatos *r = RejillaDe(t)) r->TerminarEdicion();
    if (t && t->Active()) t->DejarLinea();
}

void TMarcoPlanti::MInsertarClick()
{
    TerminarEdicion();
    // Read after the line is left, so the number is that of the line now current.
    DBGridPlCellChanged();
    InsertarLinea();
}

void TMarcoPlanti::InsertarLinea()
{
    // The grid takes the new line's typing at its start column.
    if (TTabla *t = TablaPlActual; t && t->Active()) {
        insertadaAntes_ = true;
        // insertadaAntes_ is true only while Insert runs, which is when the table reports its
        // change into the insert state.
        t->Insert();
        insertadaAntes_ = false;
    }
}

void TMarcoPlanti::MSuprimirLineaClick()
{
    TerminarEdicion();
    SuprimirLinea();
}

void TMarcoPlanti::SuprimirLinea()
{
    TTabla *t = TablaPlActual;
    // Nothing is deleted from a closed or empty table.
    if (!t || !t->Active() || t->IsEmpty()) return;
    // The lines left close the gap at once: every line keeps a number of its own, 1..n.
    if (t->Delete()) RenumerarTabla();
}

void TMarcoPlanti::DBGridAsigCurPlEnter()
{
    // An empty level takes the focus, then an empty course, which wins when both are empty; the
    // course being edited is posted before lines are added to it.
    if (EditNivel->text().isEmpty()) EditNivel->setFocus();
    if (EditCurso->text().isEmpty()) EditCurso->setFocus();
    TTabla &cursos = DataMod->TablaNivCurPl;
    if (cursos.Active() && cursos.State() != dsBrowse) cursos.Post();
}

void TMarcoPlanti::DataSourceNomAsgPlDataChange()
{
    TTabla &t = DataMod->TablaNomAsgPl;
    // The sample follows the names table only while it is current.
    if (TablaPlActual != &t || !t.Active() || t.IsEmpty()) return;
    AplicarTriple(aspecto_, LeerTripleColor(t));
    MuestraColor{ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido}.Mostrar(aspecto_);
}

void TMarcoPlanti::BColorAsigClick()
{
    TTabla *t = TablaPlActual;
    if (!t || !t->Active() || t->IsEmpty()) return;
    // On OK, aspecto_ already holds the new triple, and the sample repaints from it.
    if (EditarColoresFila(this, *t, "SColorAsigHor", "Color de la asignatura en el horario", aspecto_))
        MuestraColor{ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido}.Mostrar(aspecto_);
}

void TMarcoPlanti::TraducirColumnas()
{
    TDataMod &dm = *DataMod;
    const auto titulo = [](TTabla &t, const char *campo, const char *clave, const char *defecto) {
        if (TCampo *c = t.FindField(campo)) c->DisplayLabel = TextoTraducido(clave, defecto);
    };
    titulo(dm.TablaNomAsgPl, campo::N, "SNum", "N\xBA");
    titulo(dm.TablaNomAsgPl, campo::ABREV, "SAbrev", "Abrev");
    titulo(dm.TablaNomAsgPlList, campo::ABREV, "SAbrev", "Abrev");
    titulo(dm.TablaNomAsgPl, campo::ABREV8, "SAbrevLarga", "Abrev.larga");
    titulo(dm.TablaNomAsgPl, campo::NOMBRE, "SNombre", "Nombre");
    titulo(dm.TablaNomAsgPlList, campo::NOMBRE, "SNombre", "Nombre");
    titulo(dm.TablaNomAsgPl, campo::POND, "SPond", "Pond.");
    titulo(dm.TablaAsigCurPl, campo::ABREV, "SAsig", "Asig.");
    titulo(dm.TablaAsigCurPl, campo::NHORAS, "SNHor", "N\xBA~Hor");
    titulo(dm.TablaAsigCurPl, campo::SESIONES, "SSesiones", "Sesiones");
    // Titles the form gives and no key translates.
    if (TCampo *c = dm.TablaAsigCurPl.FindField(campo::N)) c->DisplayLabel = "N\xBA";
    if (TCampo *c = dm.TablaAsigCurPl.FindField(campo::BLOQUE)) c->DisplayLabel = "Com~Opt";
    // The course grid gets a lookup column of subject names, found from each line's ABREV in
    // TablaNomAsgPlList.
    DBGridAsigCurPl->SetColumnaBusqueda(
        {campo::NOMBRE, TextoTraducido("SNombre", "Nombre"), campo::ABREV,
         [](const std::string &abrev) {
             return ModeloTabla::ValorBuscado(DataMod->TablaNomAsgPlList, campo::ABREV, abrev, campo::NOMBRE);
         }},
        campo::ABREV, 36);
    wwDBNavigator2->SetTituloBusqueda(DeCp1252(TextoTraducido("SCurso", "Ccurso")));
    wwDBLookupComboDlgNomAsg->SetTitulo(DeCp1252(TextoTraducido("SListaNomAsig", "Lista de nombres de asignaturas")));
    // Columns are chosen after the titles are set, then each grid that has a table refits its
    // columns.
    ColumnasRejillas();
    for (RejillaDatos *r : {DBGridNomAsgPl, DBGridAsigCurPl})
        if (r->Tabla()) r->AjustarColumnas();
}

bool TMarcoPlanti::eventFilter(QObject *objeto, QEvent *evento)
{
    // A right-click on either grid opens the shared line menu at the pointer, and the event goes
    // no further.
    if (evento->type() == QEvent::ContextMenu && (objeto == DBGridNomAsgPl || objeto == DBGridAsigCurPl)) {
        PopupMenu1->popup(static_cast<QContextMenuEvent *>(evento)->globalPos());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
