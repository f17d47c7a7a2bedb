/*
 * Builds and drives the dialog that makes groups from a template, with GrupoDesdePlantilla
 * (grupo_) doing the work while this code keeps the widgets in step with it. The constructor
 * builds the widgets, opens grup.DBF as TablaGrup2, binds the scratch list grupo_->ListaGrupo() to
 * the left grid and navigator, and connects the signals before calling cbPlantillasChange. From
 * there each change runs the next one: template, then course list, then course, then proposed
 * abbreviation, then the rebuilt subject lists. The cursor of DataMod->TablaNivCurPl, moved by the
 * course combo, is where the current NIVEL and CURSO are read. The flag enCambioFila_ stops these
 * rebuilds while a row change or a creation is writing to the edits and tables.
 */
#include "intercambio/gui/AnadirGrupo.h"

#include "datos/gui/editoresmodulo.h"
#include "intercambio/gui/ComillaMedia.h"
#include "intercambio/plantillas.h"
#include "motor/traducir.h"
#include "intercambio/gui/Nombrados.h"
#include "plataforma/campo.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/validadormascara.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a named tool button whose caption is the Latin-1 arrow text; the four buttons that move
// subjects between the lists are made with it.
QToolButton *Flecha(const char *texto, const char *nombre, QWidget *padre)
{
    auto *b = Nombrado(new QToolButton(padre), nombre);
    b->setText(QString::fromLatin1(texto));
    return b;
}

} // namespace

// The order of steps matters: grupo_ exists before any table hook uses it, the tables are open
// before the grids get them, and the signals are connected before the last call fills everything.
TFormAnadirGrupo::TFormAnadirGrupo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormAnadirGrupo"));
    setWindowTitle(DeCp1252("A\xF1" "adir grupo"));
    PonerContextoAyuda(this, 4003);
    TDataMod &dm = *DataMod;
    // DataMod is dereferenced at once, so the data module must exist before this dialog is built.
    grupo_ = std::make_unique<GrupoDesdePlantilla>(dm);

    LExplica = Componente<QLabel>(this, "LExplica",
                        "1-Seleccione plantilla y Nivel/Curso      2-Escriba turno(opcional) grupo y abrev. Se "
                        "mostrar\xE1n las asig optativas a la izquierda y las comunes a la derecha. Ahora puede "
                        "a\xF1" "adir las asig. optativas. 3-Pulse crear grupo");
    LExplica->setWordWrap(true);
    Label1 = Componente<QLabel>(this, "Label1", "Optativas");
    Label2 = Componente<QLabel>(this, "Label2", "Asignaturas del grupo");
    Label3 = Componente<QLabel>(this, "Label3", "Grupos creados");
    BSalir = Nombrado(new QPushButton(QStringLiteral("&Salir"), this), "BSalir");
    BCrearGrupo = Nombrado(new QPushButton(QStringLiteral("3 - Crear grupo"), this), "BCrearGrupo");
    LPlantillaActual = Componente<QLabel>(this, "LPlantillaActual", "Plantilla actual:");
    cbPlantillas = Nombrado(new QComboBox(this), "cbPlantillas");
    LNivelCurso = Componente<QLabel>(this, "LNivelCurso", "Nivel/Curso:");
    wwDBLookupComboNivCur = Nombrado(new QComboBox(this), "wwDBLookupComboNivCur");
    lnivelcur = Componente<QLabel>(this, "lnivelcur", "----");
    LTurno = Componente<QLabel>(this, "LTurno", "Turno:");
    EdTurno = Nombrado(new QLineEdit(this), "EdTurno");
    // The shift and the group letter take one character each, and the abbreviation at most four.
    EdTurno->setMaxLength(1);
    LGrupo = Componente<QLabel>(this, "LGrupo", "Grupo:");
    EdGrupo = Nombrado(new QLineEdit(this), "EdGrupo");
    EdGrupo->setMaxLength(1);
    LAbrev = Componente<QLabel>(this, "LAbrev", "Abreviatura:");
    EdAbrev = Nombrado(new QLineEdit(this), "EdAbrev");
    EdAbrev->setMaxLength(4);

    // Two read-only columns, abbreviation (40 px) and name (180 px), with one whole row selected
    // at a time; SBDerClick moves whichever row is current.
    SGOptativas = Nombrado(new QTableWidget(0, 2, this), "SGOptativas");
    SGOptativas->horizontalHeader()->hide();
    SGOptativas->verticalHeader()->hide();
    SGOptativas->setColumnWidth(0, 40);
    SGOptativas->setColumnWidth(1, 180);
    SGOptativas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGOptativas->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGOptativas->setSelectionMode(QAbstractItemView::SingleSelection);
    SBDer = Flecha(">", "SBDer", this);
    SBDerTodo = Flecha(">>", "SBDerTodo", this);
    SBIzq = Flecha("<", "SBIzq", this);
    SIzqTodo = Flecha("<<", "SIzqTodo", this);

    using N = NavegadorDatos;
    wwDBNavigator1 = Nombrado(new NavegadorDatos(this), "wwDBNavigator1");
    // Only the subject list's navigator offers Insertar. The created groups' navigator can browse
    // and delete but cannot add.
    wwDBNavigator1->SetBotones({N::Primero, N::Anterior, N::Siguiente, N::Ultimo, N::Insertar, N::Borrar});
    wwDBNavigator2 = Nombrado(new NavegadorDatos(this), "wwDBNavigator2");
    wwDBNavigator2->SetBotones({N::Primero, N::Anterior, N::Siguiente, N::Ultimo, N::Borrar});
    const std::pair<N::Boton, const char *> pistas2[] = {{N::Primero, "Move to first record"},
                                                         {N::Anterior, "Move to prior record"},
                                                         {N::Siguiente, "Move to next record"},
                                                         {N::Ultimo, "Move to last record"},
                                                         {N::Borrar, "Delete current record"}};
    for (const auto &[b, pista] : pistas2) wwDBNavigator2->SetPista(b, QString::fromLatin1(pista));
    DBGridAsigGrup = Nombrado(new RejillaDatos(this), "DBGridAsigGrup");
    wwDBGridGrupos = Nombrado(new RejillaDatos(this), "wwDBGridGrupos");
    wwDBGridGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGridGrupos->opciones = {false, true, false, false, true};
    new ComillaAMedia(DBGridAsigGrup);
    wwDBNavigator1->SetDestinoNuevo(DBGridAsigGrup);
    CrearEditoresCelda();

    auto *arriba = new QGridLayout;
    arriba->addWidget(LPlantillaActual, 0, 0);
    arriba->addWidget(cbPlantillas, 0, 1);
    arriba->addWidget(LNivelCurso, 0, 2);
    arriba->addWidget(wwDBLookupComboNivCur, 0, 3);
    arriba->addWidget(lnivelcur, 0, 4);
    arriba->addWidget(LTurno, 1, 0);
    arriba->addWidget(EdTurno, 1, 1);
    arriba->addWidget(LGrupo, 1, 2);
    arriba->addWidget(EdGrupo, 1, 3);
    arriba->addWidget(LAbrev, 1, 4);
    arriba->addWidget(EdAbrev, 1, 5);
    auto *flechas = new QVBoxLayout;
    // The arrows are stacked top to bottom, and the stretch below them keeps them at the top of
    // their column.
    for (QToolButton *b : {SBDer, SBDerTodo, SBIzq, SIzqTodo}) flechas->addWidget(b);
    flechas->addStretch();
    auto *listas = new QGridLayout;
    listas->addWidget(Label1, 0, 0);
    listas->addWidget(Label2, 0, 2);
    listas->addWidget(Label3, 0, 3);
    // The optional list fills column 0 across both rows and the arrows sit in column 1; each
    // navigator is in row 1 above its grid in row 2.
    listas->addWidget(SGOptativas, 1, 0, 2, 1);
    listas->addLayout(flechas, 1, 1, 2, 1);
    listas->addWidget(wwDBNavigator1, 1, 2);
    listas->addWidget(DBGridAsigGrup, 2, 2);
    listas->addWidget(wwDBNavigator2, 1, 3);
    listas->addWidget(wwDBGridGrupos, 2, 3);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BCrearGrupo);
    botones->addWidget(BSalir);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(LExplica);
    todo->addLayout(arriba);
    // Stretch factor 1, so any extra height goes to the lists rather than to the edits or buttons.
    todo->addLayout(listas, 1);
    todo->addLayout(botones);
    resize(1000, 600);

    // The templates, and the one to open, as the templates window chooses it.
    for (const std::string &n : ListarPlantillas()) cbPlantillas->addItem(DeCp1252(n));
    // This is set before the change signal is connected, so nothing loads here; the explicit call
    // at the end of the constructor loads the chosen template once.
    cbPlantillas->setCurrentText(DeCp1252(PlantillaInicial(ListarPlantillas())));

    // FormCreate: the tables, the column titles, the blank group and the empty lists.
    TablaGrup2.SetDatabaseName(dm.Database.Carpeta);
    TablaGrup2.SetTableName("grup.DBF");
    TablaGrup2.SetIndexName(campo::N);
    // Before a created group is deleted from TablaGrup2, grupo_ gets the row to act on.
    TablaGrup2.BeforeDelete = [this](TTabla &t) { grupo_->AntesDeBorrarGrupo(t); };
    // A group with lines: the question about them is the navigator's only one.
    TablaGrup2.BorradoConPregunta = [this](TTabla &t) { return grupo_->LineasAlBorrar(t) > 0; };
    grupo_->BorrarGrupoEnBlanco();
    TablaGrup2.Open();
    TTabla &lista = grupo_->ListaGrupo();
    DBGridAsigGrup->SetTabla(&lista);
    // Only the line being inserted is edited in the cells.
    const auto edicion = [this] {
        TTabla *t = DBGridAsigGrup->Tabla();
        DBGridAsigGrup->setEditTriggers(t && t->State() == dsInsert
                                            ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                                  QAbstractItemView::EditKeyPressed
                                            : QAbstractItemView::NoEditTriggers);
    };
    // The triggers are worked out again on every state change of the list model, for example when
    // the navigator's insert starts or when it is posted.
    connect(DBGridAsigGrup->Modelo(), &ModeloTabla::EstadoCambiado, this, edicion);
    // This is run once now, since no state change has been signalled yet for the table as it
    // opened.
    edicion();
    wwDBNavigator1->SetTabla(&lista);
    wwDBGridGrupos->SetTabla(&TablaGrup2);
    wwDBNavigator2->SetTabla(&TablaGrup2);
    // This runs after both tables are open and bound, because it needs their fields to set titles
    // and visibility.
    TraducirColumnas();
    // The scratch list keeps what the last showing left in it: it starts empty, even without a
    // template to fill it.
    grupo_->VaciarListas();

    connect(cbPlantillas, &QComboBox::currentTextChanged, this, &TFormAnadirGrupo::cbPlantillasChange);
    connect(wwDBLookupComboNivCur, &QComboBox::currentTextChanged, this, &TFormAnadirGrupo::wwDBLookupComboNivCurChange);
    // Both the shift and the group letter feed the proposed abbreviation, so either one changing
    // goes through EdGrupoChange.
    connect(EdTurno, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdGrupoChange);
    connect(EdGrupo, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdGrupoChange);
    connect(EdAbrev, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdAbrevChange);
    connect(wwDBGridGrupos, &RejillaDatos::CeldaCambiada, this, &TFormAnadirGrupo::wwDBGridGruposRowChanged);
    connect(SBDer, &QToolButton::clicked, this, &TFormAnadirGrupo::SBDerClick);
    connect(SBDerTodo, &QToolButton::clicked, this, &TFormAnadirGrupo::SBDerTodoClick);
    connect(SBIzq, &QToolButton::clicked, this, &TFormAnadirGrupo::SBIzqClick);
    connect(SIzqTodo, &QToolButton::clicked, this, &TFormAnadirGrupo::SIzqTodoClick);
    connect(BCrearGrupo, &QPushButton::clicked, this, &TFormAnadirGrupo::BCrearGrupoClick);
    // Salir closes the dialog with result code 2.
    connect(BSalir, &QPushButton::clicked, this, [this] { done(2); });
    // With the edits connected, so that the first course's common subjects show at once.
    cbPlantillasChange();
}

// The grids, navigators and lookups are detached first, so no view is still pointing at a table
// when it closes. Only the list tables this dialog itself opened are closed, so those opened
// elsewhere stay open.
TFormAnadirGrupo::~TFormAnadirGrupo()
{
    DBGridAsigGrup->SetTabla(nullptr);
    wwDBGridGrupos->SetTabla(nullptr);
    wwDBNavigator1->SetTabla(nullptr);
    wwDBNavigator2->SetTabla(nullptr);
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgNomAsg, wwDBLookupComboDlgProfes, wwDBLookupComboDlgAulas})
        c->SetLista(nullptr, {}, "");
    for (TTabla *t : listasAbiertas_) t->Close();
    TablaGrup2.Close();
}

// The editors the module names for the subject list's columns: lookups over the data set's
// subjects, teachers and rooms (their list cursors, opened here when the data frame has not),
// and the split edit under its mask. Existing lines change only through the moves: the cells
// are edited while a line inserted with the navigator is being entered.
void TFormAnadirGrupo::CrearEditoresCelda()
{
    TDataMod &dm = *DataMod;
    // A list table is opened only when it is closed and its file exists, and is then recorded for
    // the destructor to close. The lookup is keyed on ABREV and shows ABREV and NOMBRE. If the
    // file is missing, the combo is bound to a closed table.
    const auto lookup = [this](const char *nombre, TTabla &lista, const char *titulo) {
        auto *c = Nombrado(new CombinacionBusqueda(this), nombre);
        c->hide();
        if (!lista.Active() && lista.Exists()) {
            lista.Open();
            listasAbiertas_.push_back(&lista);
        }
        c->SetLista(&lista, {campo::ABREV, campo::NOMBRE}, campo::ABREV);
        c->SetTitulo(QString::fromLatin1(titulo));
        return c;
    };
    wwDBLookupComboDlgNomAsg = lookup("wwDBLookupComboDlgNomAsg", dm.TablaNomAsgList, "Nombres de asignaturas");
    wwDBLookupComboDlgProfes = lookup("wwDBLookupComboDlgProfes", dm.TablaProfList, "Profesores");
    wwDBLookupComboDlgAulas = lookup("wwDBLookupComboDlgAulas", dm.TablaAulaList, "Aulas");
    wwDBEditSesiones = Nombrado(new QLineEdit(this), "wwDBEditSesiones");
    // The sessions edit uses the input mask the module gives TablaAsigTemp's SESI field.
    wwDBEditSesiones->setValidator(
        new ValidadorMascara(MascaraEntrada(MascaraModulo("TablaAsigTemp", campo::SESI)), wwDBEditSesiones));
    wwDBEditSesiones->hide();
    AplicarEditoresModulo(*DBGridAsigGrup, "TablaAsigTemp");
    DBGridAsigGrup->opciones.insertar = false;   // lines come through the moves and the navigator
    DBGridAsigGrup->opciones.altaAlBajar = false;
}

// Field titles come from TextoTraducido by key, with the given default. The TURNO column's title
// is always the fixed "T". Fields missing from a table are skipped, because FindField returns
// null. Then only five fields per table stay visible: ASIG, PROF, AULA, NHORAS and SESI in the
// list, and ABREV, TURNO, NIVEL, CURSO and GRUPO in the groups.
void TFormAnadirGrupo::TraducirColumnas()
{
    const auto titulo = [](TTabla &t, const char *campo, const char *clave, const char *defecto) {
        if (TCampo *c = t.FindField(campo)) c->DisplayLabel = TextoTraducido(clave, defecto);
    };
    TTabla &lista = grupo_->ListaGrupo();
    titulo(lista, campo::ASIG, "SAsig", "Asig.");
    titulo(lista, campo::PROF, "SProf", "Prof.");
    titulo(lista, campo::AULA, "SAula", "Aula");
    titulo(lista, campo::NHORAS, "SNHor", "N\xBA~Hor");
    titulo(lista, campo::SESI, "SSesiones", "Sesiones");
    titulo(TablaGrup2, campo::ABREV, "SAbrev", "Abrev");
    titulo(TablaGrup2, campo::NIVEL, "SNivel", "Nivel");
    titulo(TablaGrup2, campo::CURSO, "SCurso", "Curso");
    titulo(TablaGrup2, campo::GRUPO, "SGrupo", "Grupo");
    if (TCampo *c = TablaGrup2.FindField(campo::TURNO)) c->DisplayLabel = "T";
    for (TTabla *t : {&lista, &TablaGrup2})
        for (int i = 0; i < t->FieldCount(); ++i) {
            TCampo *c = t->Fields(i);
            const std::string &n = c->FieldName();
            const bool ver = t == &lista ? (n == campo::ASIG || n == campo::PROF || n == campo::AULA ||
                                            n == campo::NHORAS || n == campo::SESI)
                                         : (n == campo::ABREV || n == campo::TURNO || n == campo::NIVEL ||
                                            n == campo::CURSO || n == campo::GRUPO);
            c->Visible = ver;
        }
    DBGridAsigGrup->AjustarColumnas();
    wwDBGridGrupos->AjustarColumnas();
}

void TFormAnadirGrupo::LlenarCursos()
{
    // Signals are blocked so that clearing and refilling the combo does not run the course change
    // once for every item; cbPlantillasChange runs it once afterwards.
    QSignalBlocker bloqueo(wwDBLookupComboNivCur);
    wwDBLookupComboNivCur->clear();
    TTabla &cursos = DataMod->TablaNivCurPl;
    if (!cursos.Active()) cursos.Open();
    for (cursos.First(); !cursos.Eof(); cursos.Next())
        wwDBLookupComboNivCur->addItem(DeCp1252(cursos.FieldByName(campo::NIVCUR)->AsString()));
    // The cursor is put back on the first course so that it matches index 0. An empty table leaves
    // the combo with no selection (-1).
    cursos.First();
    wwDBLookupComboNivCur->setCurrentIndex(cursos.IsEmpty() ? -1 : 0);
}

// Text that is not one of the listed templates (an empty combo, for instance) is ignored.
// Otherwise the template is completed, the data module is pointed at its folder, the courses are
// refilled, and the course change is run by hand, because LlenarCursos blocks its signal.
void TFormAnadirGrupo::cbPlantillasChange()
{
    const QString nombre = cbPlantillas->currentText();
    if (cbPlantillas->findText(nombre) < 0) return;
    const std::string n = ACp1252(nombre);
    CompletarPlantilla(n);
    DataMod->FijarCarpetaPlantilla(CarpetaPlantilla(n));
    LlenarCursos();
    wwDBLookupComboNivCurChange();
}

std::string TFormAnadirGrupo::NivCurActual() const { return ACp1252(wwDBLookupComboNivCur->currentText()); }

// This reads the row under TablaNivCurPl's cursor, not the combo text. For example, NIVEL "A" and
// CURSO "1" give "A1". It returns "" when the table is closed or empty.
std::string TFormAnadirGrupo::NivelCursoActual() const
{
    TTabla &cursos = DataMod->TablaNivCurPl;
    if (!cursos.Active() || cursos.IsEmpty()) return "";
    return cursos.FieldByName(campo::NIVEL)->AsString() + cursos.FieldByName(campo::CURSO)->AsString();
}

void TFormAnadirGrupo::wwDBLookupComboNivCurChange()
{
    TTabla &cursos = DataMod->TablaNivCurPl;
    // FindKey moves the shared cursor onto the chosen course, which later reads of NIVEL and CURSO
    // rely on. The label shows "NIVEL CURSO" with a space, or "----" when no course is found.
    if (cursos.Active() && cursos.FindKey({NivCurActual()}))
        lnivelcur->setText(DeCp1252(cursos.FieldByName(campo::NIVEL)->AsString() + " " +
                                    cursos.FieldByName(campo::CURSO)->AsString()));
    else
        lnivelcur->setText(QStringLiteral("----"));
    // The proposed abbreviation depends on the course, so it is worked out again here.
    EdGrupoChange();
}

void TFormAnadirGrupo::EdGrupoChange()
{
    TTabla &cursos = DataMod->TablaNivCurPl;
    const bool hay = cursos.Active() && !cursos.IsEmpty();
    const std::string nivel = hay ? cursos.FieldByName(campo::NIVEL)->AsString() : "";
    const std::string curso = hay ? cursos.FieldByName(campo::CURSO)->AsString() : "";
    // Whenever the shift, the group letter or the course changes, this proposal overwrites any
    // abbreviation typed by hand.
    const std::string abrev =
        GrupoDesdePlantilla::ProponerAbrev(ACp1252(EdTurno->text()), nivel, curso, ACp1252(EdGrupo->text()));
    // When the proposal equals the current text, setText is skipped, and the else branch rebuilds
    // the lists directly, so that they are rebuilt exactly once either way.
    if (EdAbrev->text() != DeCp1252(abrev)) EdAbrev->setText(DeCp1252(abrev));   // runs EdAbrevChange
    else EdAbrevChange();
}

void TFormAnadirGrupo::EdAbrevChange()
{
    // This is skipped while a row change or a creation is filling the edits, since those callers
    // show the lists themselves.
    if (enCambioFila_) return;
    grupo_->MostrarAsignaturas(ACp1252(EdAbrev->text()), NivelCursoActual(), NivCurActual());
    MostrarOptativas();
}

void TFormAnadirGrupo::wwDBGridGruposRowChanged()
{
    // An empty table has no row to copy, so the edits and lists are left as they are.
    if (enCambioFila_ || TablaGrup2.IsEmpty()) return;
    const auto texto = [this](const char *c) { return TablaGrup2.FieldByName(c)->AsString(); };
    const std::string abrev = texto(campo::ABREV);
    {
        // The edits follow the row without rebuilding the lists for each of them.
        enCambioFila_ = true;
        QSignalBlocker b1(EdTurno), b2(EdGrupo), b3(EdAbrev);
        EdTurno->setText(DeCp1252(texto(campo::TURNO)));
        EdGrupo->setText(DeCp1252(texto(campo::GRUPO)));
        EdAbrev->setText(DeCp1252(abrev));
        enCambioFila_ = false;
    }
    // The subjects shown are those of the group's own NIVEL and CURSO taken from its row, while
    // the key passed is still the course chosen in the combo.
    grupo_->MostrarAsignaturas(abrev, texto(campo::NIVEL) + texto(campo::CURSO), NivCurActual());
    MostrarOptativas();
}

// The grid is rebuilt from grupo_->Optativas: setRowCount drops any surplus rows, and each cell
// gets a new item. The first row is selected so that the single-move arrow has a row to work on.
void TFormAnadirGrupo::MostrarOptativas()
{
    const auto &filas = grupo_->Optativas;
    SGOptativas->setRowCount(static_cast<int>(filas.size()));
    for (int i = 0; i < SGOptativas->rowCount(); ++i) {
        SGOptativas->setItem(i, 0, new QTableWidgetItem(DeCp1252(filas[i].abrev)));
        SGOptativas->setItem(i, 1, new QTableWidgetItem(DeCp1252(filas[i].nombre)));
    }
    if (!filas.empty()) SGOptativas->setCurrentCell(0, 0);
}

void TFormAnadirGrupo::SBDerClick()
{
    const int fila = SGOptativas->currentRow();
    // This needs a current row, and it stops when grupo_ refuses the move.
    if (fila < 0 || !grupo_->MoverADerecha(static_cast<size_t>(fila))) return;
    MostrarOptativas();
    // The selection stays at the same index, limited to the last row. For example, with three
    // optional subjects, moving row 2 leaves two, and the selection becomes min(2, 1) = 1.
    SGOptativas->setCurrentCell(std::min(fila, std::max(0, static_cast<int>(grupo_->Optativas.size()) - 1)), 0);
}

void TFormAnadirGrupo::SBDerTodoClick()
{
    grupo_->MoverTodoADerecha();
    MostrarOptativas();
}

void TFormAnadirGrupo::SBIzqClick()
{
    // The optional grid is repainted only when grupo_ reports that something moved back.
    if (grupo_->MoverAIzquierda()) MostrarOptativas();
}

void TFormAnadirGrupo::SIzqTodoClick()
{
    grupo_->MoverTodoAIzquierda();
    MostrarOptativas();
}

void TFormAnadirGrupo::BCrearGrupoClick()
{
    TTabla &cursos = DataMod->TablaNivCurPl;
    const bool hay = cursos.Active() && !cursos.IsEmpty();
    // The group is built from the edits plus the NIVEL and CURSO under the course cursor. Both are
    // empty when there is no course.
    DatosGrupo g{ACp1252(EdTurno->text()), ACp1252(EdGrupo->text()), ACp1252(EdAbrev->text()),
                 hay ? cursos.FieldByName(campo::NIVEL)->AsString() : "",
                 hay ? cursos.FieldByName(campo::CURSO)->AsString() : ""};
    // The list of created groups is repainted after the creation, which leaves the lists as they
    // are: no row change of it rebuilds them meanwhile.
    enCambioFila_ = true;
    // Both views of grup.DBF stay unrepainted while CrearGrupo writes to it. Afterwards, the
    // Refresh shows the new group in the created list while the flag is still set.
    DataMod->TablaGrup.DisableControls();
    TablaGrup2.DisableControls();
    grupo_->CrearGrupo(g);
    DataMod->TablaGrup.EnableControls();
    TablaGrup2.EnableControls();
    TablaGrup2.Refresh();
    enCambioFila_ = false;
}
