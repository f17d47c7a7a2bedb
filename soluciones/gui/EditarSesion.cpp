/*
 * Edits one session of the solution, or a free text of a cell, in a two-page dialog; a second
 * dialog finds a session by its entities. The form works on shared state: SesionEditada and
 * TextoEditado pick what opens, SesionMostrada is what is shown, and DescSesionEditada holds the
 * description the labels show and the searches match on. FormActivate loads the session on the
 * first showing, and again whenever one of the program's own forms had taken the activation. The
 * buttons reassign, walk the session ring, clear, split, close and store free texts through the
 * solution layer.
 */
#include "soluciones/gui/EditarSesion.h"

#include "motor/busquedas.h"
#include "motor/comprobacion_local.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/enpantalla.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/editorsesion.h"
#include "soluciones/operaciones.h"
#include "plataforma/mensajes.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/PaginaTextoLibre.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/textos_soluciones.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// Read by DataSourceAsigEditSesDataChange, which ignores the grid's row changes while this is
// true; only CargarSesion sets it.
bool CargandoSesion = false;
// The connection whose distribution is drawn, or NINGUNO; CargarSesion sets it and the cell
// painter reads it.
int ConexMostrada = NINGUNO;

namespace {

using namespace solucion;

// The Cerrar button's dialog result, apart from QDialog's accepted (1) and rejected (0).
constexpr int ResultadoCerrar = 2;

// A value label: bold, red, and two points larger than its parent's font, for an entity of the
// session.
QLabel *Valor(QWidget *padre, const char *nombre)
{
    auto *l = Componente<QLabel>(padre, nombre);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

// Copies t into a fixed char field, truncated to N-1 bytes and always terminated: with N = 5,
// "ABCDEFG" becomes "ABCD".
template <std::size_t N> void Poner(char (&campo)[N], const std::string &t)
{
    const std::size_t n = std::min(t.size(), N - 1);
    std::memcpy(campo, t.data(), n);
    campo[n] = '\0';
}

// Keeps the first four characters, then strips blanks on both sides: " AB  X" becomes " AB " and
// then "AB".
std::string Recortado(std::string t)
{
    t = t.substr(0, 4);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

std::string TextoDe(const QLabel *l) { return ACp1252(l->text()); }

// The named field's value with blanks stripped on both sides; an absent field gives an empty
// string.
std::string Campo(TTabla &t, const char *nombre)
{
    TCampo *c = t.FindField(nombre);
    if (!c) return {};
    std::string v = c->AsString();
    while (!v.empty() && v.back() == ' ') v.pop_back();
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    return v;
}

// Empties the listed fields of the shared description by putting a terminator in each one's first
// byte.
void VaciarDescripcion()
{
    TDescSesionEditada &d = DescSesionEditada;
    d.Asig[0] = d.Prof[0] = d.Grup[0] = d.Aula[0] = d.Duracion[0] = d.Tipo[0] = '\0';
    d.Posicion[0] = d.ProfIndet[0] = d.PatronAula[0] = '\0';
}

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    return SinDefecto(Componente<QPushButton>(padre, nombre, texto));
}

// A shaped button of two lines: its caption comes by key from the messages, where "\n" breaks the
// line, since a form's key cannot hold a line break.
QPushButton *BotonDosLineas(QWidget *padre, const char *nombre, const char *clave, const char *texto)
{
    std::string titulo = Clave(clave, texto);
    // The lookup leaves a blank before each line break; a caption has no use for it.
    for (std::size_t i = titulo.find(" \n"); i != std::string::npos; i = titulo.find(" \n", i)) titulo.erase(i, 1);
    return Boton(padre, nombre, titulo.c_str());
}

// The side of a box of the sessions' distribution: 9 pixels, or a line of `w`'s text when that
// is more.
int LadoCajaConex(const QWidget *w) { return std::max(9, w->fontMetrics().height()); }

} // namespace

// --- Opening -------------------------------------------------------------------------------------

void AbrirEditorSesion(QWidget *owner, int sesion, int texto, TRecurso *recursos, int recurso, int dia,
                       int media)
{
    // The form is deleted once exec returns, so its destructor closes the edit table before the
    // caller goes on. SesionEditada and TextoEditado are set before exec because FormActivate
    // reads them on the first showing.
    auto *f = new TFormEditarSesion1(owner);
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(f);
    SesionEditada = sesion;
    TextoEditado = texto;
    f->Recursos = recursos;
    f->RecursoActual = recurso;
    f->Dia = dia;
    f->MediaHora = media;
    f->exec();
    delete f;
}

// --- Building ------------------------------------------------------------------------------------

TFormEditarSesion1::TFormEditarSesion1(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormEditarSesion1"));
    setWindowTitle(QStringLiteral("Editar"));
    // The shared lists are opened before any box is bound to them. TabTextoLibre and texto_ are
    // the same page.
    AbrirListas();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabSesion = new QWidget;
    TabSesion->setObjectName(QStringLiteral("TabSesion"));
    TabTextoLibre = texto_ = new TPaginaTextoLibre;
    PageControl->addTab(TabSesion, DeCp1252("Sesi\xF3n"));
    PageControl->addTab(TabTextoLibre, QStringLiteral("Texto libre"));
    CrearPaginaSesion();
    CrearPaginaTexto();
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl);
    // Titles are set here and again on every FormActivate, once the edit table may be active.
    TitulosColumnas();
}

void TFormEditarSesion1::CrearPaginaSesion()
{
    QWidget *p = TabSesion;
    LAsig = Componente<QLabel>(p, "LAsig", "Asig:");
    labNomAsg = Valor(p, "labNomAsg");
    LProf = Componente<QLabel>(p, "LProf", "Prof:");
    labProf = Valor(p, "labProf");
    labProfVar = Componente<QLabel>(p, "labProfVar");
    LGrupo = Componente<QLabel>(p, "LGrupo", "Grupo:");
    labGrup = Valor(p, "labGrup");
    LAula = Componente<QLabel>(p, "LAula", "Aula:");
    labAula = Valor(p, "labAula");
    labAulaVar = Componente<QLabel>(p, "labAulaVar");
    LSesion = Componente<QLabel>(p, "LSesion", "Sesi\xF3n:");
    labSesion = Componente<QLabel>(p, "labSesion");
    LTipo = Componente<QLabel>(p, "LTipo", "Tipo:");
    labTipo = Componente<QLabel>(p, "labTipo");
    Panel1 = new QWidget(p);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    LReasignar = Componente<QLabel>(Panel1, "LReasignar", "Reasignar a:");
    // Without the data module, each reassignment box is bound to one empty static table.
    TTabla *prof = DataMod ? &DataMod->TablaProfList : nullptr;
    TTabla *grup = DataMod ? &DataMod->TablaGrupList : nullptr;
    TTabla *aula = DataMod ? &DataMod->TablaAulaList : nullptr;
    static TTabla vacia;
    wwDBLookupComboDlgProfesLib = CajaLista(Panel1, "wwDBLookupComboDlgProfesLib", prof ? *prof : vacia, {campo::ABREV, campo::NOMBRE});
    wwDBLookupComboDlgGruposLib = CajaLista(Panel1, "wwDBLookupComboDlgGruposLib", grup ? *grup : vacia,
                                            {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
    wwDBLookupComboDlgAulasLib = CajaLista(Panel1, "wwDBLookupComboDlgAulasLib", aula ? *aula : vacia, {campo::ABREV, campo::NOMBRE});
    auto *fr = new QHBoxLayout(Panel1);
    fr->addWidget(LReasignar);
    fr->addWidget(wwDBLookupComboDlgProfesLib);
    fr->addWidget(wwDBLookupComboDlgGruposLib);
    fr->addWidget(wwDBLookupComboDlgAulasLib);
    labses = Componente<QLabel>(p, "labses");
    labdh = Componente<QLabel>(p, "labdh");
    DBGridAsig = new RejillaDatos(p);
    DBGridAsig->setObjectName(QStringLiteral("DBGridAsig"));
    DBGridAsig->opciones = RejillaDatos::Opciones{false, false, false, false, false};
    DBGridAsig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridAsig->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridAsig->setSelectionMode(QAbstractItemView::SingleSelection);
    // Unselected odd rows take the alternate background. The subject and connection columns may
    // then replace both colours through DBGridAsigCalcCellColors.
    DBGridAsig->ColoresCelda = [this](const QModelIndex &c, bool sel, bool, QColor &fondo, QColor &texto) {
        if (!sel && c.row() % 2) fondo = ColorWindows(8840957);
        if (!sel) DBGridAsigCalcCellColors(c, fondo, texto);
    };
    DBGridAsig->AtributosTitulo = [](const QString &, QFont &, QColor &fondo, Qt::Alignment &) {
        fondo = ColorWindows(15788221);
    };
    BOtraSesion = BotonDosLineas(p, "BOtraSesion", "SBotonOtraSesion", "&Otra\nSesi\xF3n");
    BLimpiar = BotonDosLineas(p, "BLimpiar", "SBotonLimpiarSesion", "&Limpiar\nSesi\xF3n");
    BBuscaSesion = BotonDosLineas(p, "BBuscaSesion", "SBotonBuscarSesion", "&Buscar\nSesi\xF3n");
    BCerrar = Boton(p, "BCerrar", "&Cerrar");
    BDisgregar = BotonDosLineas(p, "BDisgregar", "SBotonDisgregarSesion", "&Disgregar\nSesi\xF3nes");
    BAyuda = Boton(p, "BAyuda", "&Ayuda");
    LDistribucion = Componente<QLabel>(p, "LDistribucion", "Distribuci\xF3n de las sesiones");
    // Each box of the distribution is at least a line of text high and wide, so that the user
    // sees and can pick it on any screen.
    DGConex = new TRejillaConex(p, LadoCajaConex(LDistribucion), 2, ColorWindows(15466238));
    DGConex->setObjectName(QStringLiteral("DGConex"));
    // A first height for the header row; CargarSesion sets it again from the connection shown.
    DGConex->SetAltoFila0(3);
    DGConex->DibujarCelda = [this](QPainter &c, int col, int fila, const QRect &r) { DGConexDrawCell(c, col, fila, r); };

    auto *g = new QGridLayout(p);
    // Each row holds a title, a value and an optional extra label in columns 0 to 2; the wider
    // widgets below span four columns.
    const struct {
        QLabel *titulo, *valor, *extra;
    } filas[] = {{LAsig, labNomAsg, nullptr}, {LProf, labProf, labProfVar}, {LGrupo, labGrup, nullptr},
                 {LAula, labAula, labAulaVar}, {LSesion, labSesion, nullptr}, {LTipo, labTipo, nullptr}};
    int f = 0;
    for (const auto &x : filas) {
        g->addWidget(x.titulo, f, 0);
        g->addWidget(x.valor, f, 1);
        if (x.extra) g->addWidget(x.extra, f, 2);
        ++f;
    }
    g->addWidget(Panel1, f++, 0, 1, 4);
    g->addWidget(labses, f, 0, 1, 2);
    g->addWidget(labdh, f++, 2, 1, 2);
    g->addWidget(DBGridAsig, f++, 0, 1, 4);
    g->addWidget(LDistribucion, f++, 0, 1, 4);
    // A connection of many lines draws a distribution taller than any screen: it scrolls.
    g->addWidget(DesplazableConex(p, DGConex), f++, 0, 1, 4);
    auto *b = new QHBoxLayout;
    for (QPushButton *x : {BOtraSesion, BLimpiar, BBuscaSesion, BDisgregar, BAyuda, BCerrar}) b->addWidget(x);
    g->addLayout(b, f, 0, 1, 4);

    // Cerrar applies the pending reassignment and settles the session shown, then ends with
    // ResultadoCerrar.
    connect(BCerrar, &QPushButton::clicked, this, [this] {
        BCerrarClick();
        done(ResultadoCerrar);
    });
    connect(BOtraSesion, &QPushButton::clicked, this, &TFormEditarSesion1::BOtraSesionClick);
    // The Buscar button runs BOtraAsigClick, which goes through the find dialog.
    connect(BBuscaSesion, &QPushButton::clicked, this, &TFormEditarSesion1::BOtraAsigClick);
    connect(BLimpiar, &QPushButton::clicked, this, &TFormEditarSesion1::BLimpiarClick);
    connect(BDisgregar, &QPushButton::clicked, this, &TFormEditarSesion1::BDisgregarClick);
    connect(BAyuda, &QPushButton::clicked, this, &TFormEditarSesion1::BAyudaClick);
    // A change of current cell takes the line under it as the described session, unless a load is
    // under way.
    connect(DBGridAsig, &RejillaDatos::CeldaCambiada, this, [this] { DataSourceAsigEditSesDataChange(); });
}

void TFormEditarSesion1::CrearPaginaTexto()
{
    static TTabla vacia;
    TTabla &textos = DataMod ? DataMod->TablaTextosCelda : vacia;
    // Each of the page's five line boxes is built here over the cell texts table and named
    // wwDBLookupComboDlgTexto1 to 5. Leaving a box's edit adds its text to the cell texts.
    texto_->Construir([this, &textos](QWidget *p, int k) {
        const std::string c = "wwDBLookupComboDlgTexto" + std::to_string(k + 1);
        CombinacionBusqueda *caja = CajaTexto(p, c.c_str(), textos);
        connect(caja->lineEdit(), &QLineEdit::editingFinished, this, [this, caja] { wwDBLookupComboDlgTextoExit(caja); });
        return caja;
    });
    CombinacionBusqueda **cajas[] = {&wwDBLookupComboDlgTexto1, &wwDBLookupComboDlgTexto2,
                                     &wwDBLookupComboDlgTexto3, &wwDBLookupComboDlgTexto4,
                                     &wwDBLookupComboDlgTexto5};
    // The page's boxes are copied into the named members, so other code reaches them either way.
    for (int k = 0; k < 5; ++k) *cajas[k] = texto_->Linea(k);
    wwDBLookupComboDlgProfesTexto = texto_->CajaProfe();
    wwDBLookupComboDlgGruposTexto = texto_->CajaGrupo();
    wwDBLookupComboDlgAulasTexto = texto_->CajaAula();
    BOKTextos = Componente<QPushButton>(texto_, "BOKTextos", "&OK");
    BOKTextos->setDefault(true);
    BCancelarTextos = Boton(texto_, "BCancelarTextos", "&Cancelar");
    QHBoxLayout *b = texto_->Botones();
    b->addStretch(1);
    b->addWidget(BOKTextos);
    b->addWidget(BCancelarTextos);
    // OK tries to store the text and then closes the dialog as accepted.
    connect(BOKTextos, &QPushButton::clicked, this, [this] {
        BOKTextosClick();
        accept();
    });
    connect(BCancelarTextos, &QPushButton::clicked, this, &QDialog::reject);
}

TFormEditarSesion1::~TFormEditarSesion1()
{
    // The children hand the focus on and change as they go: nothing of theirs reaches this form.
    for (QObject *o : findChildren<QObject *>()) o->disconnect(this);
    // The grid lets go of the edit table before the table is closed. CargarSesion opens the table
    // again for the next editor.
    DBGridAsig->SetTabla(nullptr);
    if (DataMod) DataMod->TablaAsigEditSes.Close();
}

// Line k of the free-text page, 0 to 4.
CombinacionBusqueda *TFormEditarSesion1::Texto(int k) const { return texto_->Linea(k); }

void TFormEditarSesion1::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The dialog is fitted to the screen on every showing, but the session is loaded only on the
    // first.
    CaberEnPantalla(*this);
    if (!cargado_) {
        cargado_ = true;
        FormActivate();
    }
}

namespace {

// A form of the program, as the translation names forms: not a message box nor a common dialog.
bool EsFormaDelPrograma(const QWidget *w)
{
    if (!w) return false;
    // "FormBuscarSesion", "MarcoX" and "MainForm" count; a message box without such a name does
    // not.
    const QString n = w->objectName();
    return n.startsWith(QLatin1String("Form")) || n.startsWith(QLatin1String("Marco")) ||
           n == QLatin1String("MainForm");
}

} // namespace

void TFormEditarSesion1::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Until the first showing has loaded the session, activation changes are ignored.
    if (e->type() != QEvent::ActivationChange || !cargado_) return;
    if (!isActiveWindow()) {
        // The window being activated in the editor's place.
        QWidget *nueva = QApplication::activeWindow();
        // Losing the activation to one of the program's forms arms a reload; losing it to a
        // message box or a common dialog does not.
        if (nueva != this && EsFormaDelPrograma(nueva)) otraFormaActiva_ = true;
    } else if (otraFormaActiva_) {
        otraFormaActiva_ = false;
        FormActivate();
    }
}

void TFormEditarSesion1::FormActivate()
{
    // Reloads the session and re-titles the columns, whether on the first showing or on regaining
    // activation.
    CargarSesion();
    TitulosColumnas();
}

// --- Showing -------------------------------------------------------------------------------------

void TFormEditarSesion1::CargarSesion()
{
    AbrirListas();
    // While the session is loaded the grid's row changes are not the user's choice of a line;
    // that holds from the grid's first showing of the table (its first row) to every way out.
    struct Cargando {
        Cargando() { CargandoSesion = true; }
        ~Cargando() { CargandoSesion = false; }
    } cargando;
    // The edit table is opened only when its file exists. Without an active table the grid work is
    // skipped, but the labels still load.
    TTabla *t = DataMod ? &DataMod->TablaAsigEditSes : nullptr;
    if (t && !t->Active() && t->Exists()) t->Open();
    if (t && t->Active() && DBGridAsig->Tabla() != t) DBGridAsig->SetTabla(t);
    const bool tabla = t && t->Active();
    // Without flexible connections, the flexible connection columns are hidden and the columns
    // refitted.
    if (tabla && !UsarConexFlexibles) {
        for (const char *c : {campo::NCONFLEX, campo::NIVELCON})
            if (TCampo *f = t->FindField(c)) f->Visible = false;
        DBGridAsig->AjustarColumnas();
    }
    // The session shown starts as the one asked for; a text asked for opens the free-text page
    // instead.
    SesionMostrada = SesionEditada;
    if (TextoEditado >= 0) {
        PageControl->setCurrentWidget(TabTextoLibre);
        MostrarTexto();
    } else {
        // With no session asked for, the description is emptied so the labels show nothing.
        if (SesionMostrada < 0) VaciarDescripcion();
        PageControl->setCurrentWidget(TabSesion);
        MostrarSesion();
        // A text typed on the other page belongs to the view's own teacher, group or room, as
        // it does when the editor opens on that page.
        texto_->PonerEntidadDeVista(Recursos, RecursoActual);
    }
    // A negative or invalid session narrows the grid to the range of ID "-1" and opens the
    // free-text page with focus on its first line.
    if (SesionMostrada < 0 || !IndiceSesion(SesionMostrada)) {
        if (tabla) {
            t->SetIndexName(campo::ID);
            t->SetRange({"-1"}, {"-1"});
        }
        PageControl->setCurrentWidget(TabTextoLibre);
        MostrarTexto();
        wwDBLookupComboDlgTexto1->setFocus();
        return;
    }
    const TSesion &s = Sesiones[SesionMostrada];
    // The cells are written for the session's flexible connection before the table is positioned,
    // so they are filled even when the line is not found.
    ConexMostrada = s.NCONFLEX;
    EscribirCeldasConexFlex(ConexMostrada);
    DBGridAsig->show();
    DGConex->show();
    if (!tabla) return;
    t->CancelRange();
    t->SetIndexName(campo::ID);
    // The line is sought by ID; when it is absent, the grid stays unranged and ConexMostrada keeps
    // the session's value.
    if (!t->FindKey({std::to_string(s.Linea)})) return;
    const std::string id = Campo(*t, campo::ID), ncon = Campo(*t, campo::NCON), flex = Campo(*t, campo::NCONFLEX);
    // The grid shows the line's flexible connection, else its fixed one, else the line alone. For
    // example, NCONFLEX "12" narrows to 12 and draws connection 12; an empty NCONFLEX with NCON
    // "7" gives 7; with both empty, ConexMostrada is NINGUNO.
    ConexMostrada = NINGUNO;
    if (!flex.empty()) {
        t->SetIndexName(campo::NCONFLEX);
        t->SetRange({flex}, {flex});
        ConexMostrada = std::atoi(flex.c_str());
    } else if (!ncon.empty()) {
        t->SetIndexName(campo::NCON);
        t->SetRange({ncon}, {ncon});
        ConexMostrada = std::atoi(ncon.c_str());
    } else {
        t->SetIndexName(campo::ID);
        t->SetRange({id}, {id});
    }
    // The distribution is sized for this line and connection, and its header row given a height
    // from the connection and the box side.
    const TTamanoConex tam = TamanoRejillaConex(s.Linea, ConexMostrada);
    DGConex->SetAltoFila0(AltoFila0(ConexMostrada, LadoCajaConex(LDistribucion)));
    DGConex->SetTamano(tam.columnas, tam.filas);
    const TDescSesionEditada &d = DescSesionEditada;
    // Controls are disabled while the cursor walks the range. The walk stops on the first row
    // whose subject and group equal the description's and whose teacher and room either equal it
    // or hold an asterisk; with no such row it ends past the last one.
    t->DisableControls();
    t->First();
    while (!t->Eof()) {
        const std::string prof = Campo(*t, campo::PROF), aula = Campo(*t, campo::AULA);
        if (Campo(*t, campo::ASIG) == d.Asig && Campo(*t, campo::GRUP) == d.Grup &&
            (prof.find('*') != std::string::npos || prof == d.Prof) &&
            (aula.find('*') != std::string::npos || aula == d.Aula))
            break;
        t->Next();
    }
    t->EnableControls();
    DGConex->update();
}

void TFormEditarSesion1::MostrarSesion()
{
    // The description is rebuilt from the edited session, else from the edited text; with neither,
    // the description already held is shown.
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else if (TextoEditado >= 0) DescribirTexto(TextoEditado);
    const TSesion *s = IndiceSesion(SesionMostrada) ? &Sesiones[SesionMostrada] : nullptr;
    const TDescSesionEditada &d = DescSesionEditada;
    labNomAsg->setText(DeCp1252(d.Asig));
    labProf->setText(DeCp1252(d.Prof));
    labGrup->setText(DeCp1252(d.Grup));
    labAula->setText(DeCp1252(d.Aula));
    // Each reassignment box shows the session's current reassignment, and is enabled only while
    // the session is unplaced (negative Inicio).
    PonerCaja(wwDBLookupComboDlgProfesLib, s ? AbrevProfe(s->ProfeReasig) : "");
    PonerCaja(wwDBLookupComboDlgGruposLib, s ? AbrevGrupo(s->GrupoReasig) : "");
    PonerCaja(wwDBLookupComboDlgAulasLib, s ? AbrevAula(s->AulaReasig) : "");
    const bool libre = s && s->Inicio < 0;
    for (QWidget *w : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib})
        w->setEnabled(libre);
    labSesion->setText(DeCp1252(d.Duracion));
    labTipo->setText(DeCp1252(d.Tipo));
    labdh->setText(DeCp1252(d.Posicion));
    // Without a valid session, the session and position lines are blanked, even though labdh was
    // just set.
    if (s) {
        const std::string t = s->Disgregada ? Clave("SSesActDisg", "Sesi\xF3n actual disgregada - Duraci\xF3n :")
                                            : Clave("SSesAct", "Sesi\xF3n actual - Duraci\xF3n :");
        labses->setText(DeCp1252(t + " " + d.Duracion));
    } else {
        labses->clear();
        labdh->clear();
    }
    labProfVar->setText(DeCp1252(d.ProfIndet));
    labAulaVar->setText(DeCp1252(d.PatronAula));
    // Disgregar is enabled only for a valid session that PuedeDisgregar allows.
    BDisgregar->setEnabled(s && PuedeDisgregar(SesionMostrada));
}

void TFormEditarSesion1::MostrarTexto()
{
    // With no text chosen, a new slot is asked for; a negative answer means the limit is reached,
    // and the message shows MaxTextosLibres.
    if (TextoEditado < 0) TextoEditado = NuevoTextoLibre();
    if (TextoEditado < 0) {
        CajaMensaje(FormatearMensaje("SLimTextLib",
                                     "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)",
                                     MaxTextosLibres),
                    TituloAtencion, MB_OK | MB_ICONSTOP);
        return;
    }
    // Only an index inside the table is described and loaded into the page. The page's entity
    // follows the view whenever the limit was not hit.
    if (TextoEditado < MaxTextosLibres) {
        DescribirTexto(TextoEditado);
        texto_->Mostrar(TextosLibres[TextoEditado]);
    }
    texto_->PonerEntidadDeVista(Recursos, RecursoActual);
}

void TFormEditarSesion1::TitulosColumnas()
{
    // The boxes and lists are titled every time, but the grid's columns only while the edit table
    // is active.
    TitulosCajas(wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib);
    texto_->TitulosListas();
    const QString texto = DeCp1252(Clave("STexto", "Texto"));
    for (int k = 0; k < 5; ++k) Texto(k)->SetTitulo(texto);
    TTabla *t = DataMod ? &DataMod->TablaAsigEditSes : nullptr;
    if (!t || !t->Active()) return;
    const std::string con = Clave("SConex", "Conex");
    // With flexible connections off, the two flexible columns get empty titles. The ID column is
    // hidden either way.
    const bool flex = UsarConexFlexibles != 0;
    const struct {
        const char *campo;
        std::string titulo;
    } titulos[] = {
        {campo::ASIG, Clave("SAsig", "Asig.")},
        {campo::GRUP, Clave("SGrupo", "Grupo")},
        {campo::PROF, Clave("SProf", "Prof.")},
        {campo::AULA, Clave("SAula", "Aula")},
        {campo::EDIFICIO, Clave("SEdif", "Edif")},
        {campo::NALUM, Clave("SNalum", "N\xBA~" "Alum")},
        {campo::NHORAS, Clave("SNHor", "N\xBA~Hor")},
        {campo::SESI, Clave("SSesiones", "Sesiones")},
        {campo::TIPO, Clave("STipo", "Tipo")},
        {campo::NCON, con},
        {campo::SESICON, Clave("SSesiones", "Sesiones") + "~" + Clave("SConexion", "Conexi\xF3n")},
        {campo::NCONFLEX, flex ? con + "~" + Clave("SFlex", "Flex") : std::string()},
        {campo::NIVELCON, flex ? Clave("SNivel", "Nivel") + "~" + Clave("SCon", "Con") + Clave("SFlex", "Flex")
                          : std::string()},
    };
    for (const auto &x : titulos)
        if (TCampo *f = t->FindField(x.campo)) f->DisplayLabel = x.titulo;
    if (TCampo *f = t->FindField(campo::ID)) f->Visible = false;
    DBGridAsig->AjustarColumnas();
}

// --- Reassignment and closing ----------------------------------------------------------------------

void TFormEditarSesion1::AplicarReasignacion()
{
    // Only a valid unplaced session is reassigned, from the three boxes' choices and the entities
    // in the labels. The description is then adjusted with the type label in every case.
    if (IndiceSesion(SesionMostrada) && Sesiones[SesionMostrada].Inicio < 0)
        ReasignarSesion(SesionMostrada, {TextoCaja(wwDBLookupComboDlgProfesLib), TextoCaja(wwDBLookupComboDlgGruposLib),
                                         TextoCaja(wwDBLookupComboDlgAulasLib), TextoDe(labProf), TextoDe(labGrup),
                                         TextoDe(labAula)});
    const std::string tipo = TextoDe(labTipo);
    AjustarDescripcionReasignada(&tipo);
}

// Before ElegirProfesAlCerrar runs, the session matching the description, when one is found,
// replaces the one shown.
void TFormEditarSesion1::BCerrarClick()
{
    AplicarReasignacion();
    // With no subject described there is nothing to look for, and the find would only complain.
    if (DescSesionEditada.Asig[0]) {
        const int f = BuscarSesionPorCampos(SesionMostrada);
        if (f >= 0) SesionMostrada = f;
    }
    ElegirProfesAlCerrar(SesionMostrada);
}

// Moves to the next session equal to the described one, counting from the one that matches the
// description, or from the one shown when none matches. An all-empty description changes nothing,
// and a shown index of -1 starts the search at 0.
void TFormEditarSesion1::BOtraSesionClick()
{
    AplicarReasignacion();
    const TDescSesionEditada &d = DescSesionEditada;
    if (!d.Asig[0] && !d.Grup[0] && !d.Prof[0] && !d.Aula[0]) return;
    if (SesionMostrada < 0) SesionMostrada = 0;
    const int f = BuscarSesionPorCampos(SesionMostrada);
    int r;
    if (f < 0) {
        r = SiguienteSesionIgual(SesionMostrada);
    } else {
        SesionMostrada = f;
        r = SiguienteSesionIgual(f);
    }
    // With no next session, the match (or the one shown) stays and is also made the edited
    // session.
    if (r >= 0) SesionMostrada = r;
    SesionEditada = SesionMostrada;
    MostrarSesion();
}

// Each box's value is cut to four characters and trimmed before it fills the description; the
// duration edit is treated the same way.
void DescripcionDeBuscarSesion(const TFormBuscarSesion &f)
{
    TDescSesionEditada &d = DescSesionEditada;
    Poner(d.Asig, Recortado(f.wwDBLookupComboDlgNomAsg->Valor()));
    Poner(d.Prof, Recortado(f.wwDBLookupComboDlgProfes->Valor()));
    Poner(d.Grup, Recortado(f.wwDBLookupComboDlgGrupos->Valor()));
    Poner(d.Aula, Recortado(f.wwDBLookupComboDlgAulas->Valor()));
    Poner(d.Duracion, Recortado(ACp1252(f.EdSesion->text())));
}

// The find dialog is destroyed before reasignar runs. Cancel, or a description with no entity,
// gives nullopt. Otherwise the result is the search from mostrada (raised to 0 when negative),
// which is negative when nothing matches.
std::optional<int> BuscarSesionReasignando(QWidget *owner, int &mostrada,
                                           const std::function<void()> &reasignar)
{
    {
        TFormBuscarSesion f(owner);
        if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&f);
        if (f.exec() != 1) return std::nullopt;
        DescripcionDeBuscarSesion(f);
    }
    reasignar();
    const TDescSesionEditada &d = DescSesionEditada;
    if (!d.Asig[0] && !d.Grup[0] && !d.Prof[0] && !d.Aula[0]) return std::nullopt;
    if (mostrada < 0) mostrada = 0;
    return BuscarSesionPorCampos(mostrada);
}

void TFormEditarSesion1::BOtraAsigClick()
{
    const std::optional<int> f = BuscarSesionReasignando(this, SesionMostrada, [this] { AplicarReasignacion(); });
    if (!f) return;
    // The next member of the ring of the session found, or, when none is found (the search has
    // told so), of the session shown.
    if (*f >= 0) SesionMostrada = *f;
    // Only an index up to UltimaSesion moves along the ring. The search has already made the index
    // at least 0.
    if (SesionMostrada <= UltimaSesion) SesionMostrada = Sesiones[SesionMostrada].Siguiente;
    MostrarSesion();
    SesionEditada = SesionMostrada;
    // MostrarSesion shows the new session first, and CargarSesion then narrows the grid and
    // redraws its distribution.
    CargarSesion();
}

void TFormEditarSesion1::BLimpiarClick()
{
    // Clears the session to place and the one shown, and empties the entities of the description.
    // Duration, type and position are kept, and both grids stay hidden until CargarSesion shows
    // them again.
    SesionAPoner = -1;
    SesionMostrada = -1;
    TDescSesionEditada &d = DescSesionEditada;
    d.Asig[0] = d.Prof[0] = d.Grup[0] = d.Aula[0] = d.ProfIndet[0] = d.PatronAula[0] = '\0';
    MostrarSesion();
    DBGridAsig->hide();
    DGConex->hide();
}

void TFormEditarSesion1::BDisgregarClick()
{
    // With no session shown, nothing is split; afterwards the button follows whether the session
    // can still be split.
    if (SesionMostrada < 0) return;
    DisgregarSesion(SesionMostrada);
    BDisgregar->setEnabled(PuedeDisgregar(SesionMostrada));
    DGConex->update();
}

void TFormEditarSesion1::BAyudaClick()
{
    // The program's help, installed by the main window; without it the button does nothing.
    PedirAyuda(this);
}

// --- Free text -------------------------------------------------------------------------------------

void TFormEditarSesion1::BOKTextosClick()
{
    // A new text with lines but no owner would be stored nowhere: said, rather than dropped.
    const TTextoEscrito escrito = texto_->Escrito();
    // A text is new when its index is outside the table or its slot is unused (negative Inicio); a
    // field of blanks only counts as empty.
    const bool nuevo = TextoEditado < 0 || TextoEditado >= MaxTextosLibres || TextosLibres[TextoEditado].Inicio < 0;
    const auto vacio = [](const std::string &t) { return t.find_first_not_of(' ') == std::string::npos; };
    if (nuevo && vacio(escrito.prof) && vacio(escrito.grup) && vacio(escrito.aula) &&
        std::any_of(escrito.lineas.begin(), escrito.lineas.end(), [&](const std::string &l) { return !vacio(l); })) {
        CajaMensaje(TextoMensaje("STextoSinDueno", "El texto libre necesita un profesor, un grupo o un aula. "
                                                   "No se ha guardado."),
                    TituloAtencion, MB_OK | MB_ICONSTOP);
        return;
    }
    // The cell's half-hour index is Dia × NumHoras × 2 + MediaHora: day 2 and half hour 3 with
    // NumHoras 6 give 27. A negative result leaves the page as it was.
    const int t = GuardarTextoLibre(TextoEditado, Dia * NumHoras * 2 + MediaHora, texto_->Escrito());
    if (t < 0) return;
    TextoEditado = t;
    MostrarTexto();
}

void TFormEditarSesion1::wwDBLookupComboDlgTextoExit(CombinacionBusqueda *caja)
{
    // The typed text is added to the cell texts. If adding it changed the box's text, the typed
    // text is put back.
    const QString escrito = caja->currentText();
    AnadirTextoCelda(ACp1252(escrito));
    if (caja->currentText() != escrito) caja->setEditText(escrito);
}

// --- The list of lines and the grid ------------------------------------------------------------------

void TFormEditarSesion1::DataSourceAsigEditSesDataChange()
{
    // Ignored during a load, or when the table is inactive or empty. Otherwise the current line
    // fills the description, with the first character of its sessions field as the duration.
    if (CargandoSesion || !DataMod) return;
    TTabla &t = DataMod->TablaAsigEditSes;
    if (!t.Active() || t.IsEmpty()) return;
    TDescSesionEditada &d = DescSesionEditada;
    Poner(d.Asig, Campo(t, campo::ASIG));
    Poner(d.Prof, Campo(t, campo::PROF));
    Poner(d.Grup, Campo(t, campo::GRUP));
    Poner(d.Aula, Campo(t, campo::AULA));
    Poner(d.Duracion, Campo(t, campo::SESI).substr(0, 1));
    SesionMostrada = -1;
    // The first session from 0 that matches the line becomes both shown and edited; with no match,
    // SesionMostrada stays -1.
    const int f = BuscarSesionPorCampos(0);
    if (f >= 0) SesionMostrada = SesionEditada = f;
    MostrarSesion();
}

void TFormEditarSesion1::DGConexDrawCell(QPainter &canvas, int col, int fila, const QRect &rect)
{
    // Draws with the session and connection shown; the last argument is always false here.
    PintarCeldaConex(canvas, rect, SesionMostrada, ConexMostrada, col, fila, false);
}

void TFormEditarSesion1::DBGridAsigCalcCellColors(const QModelIndex &celda, QColor &fondo, QColor &texto)
{
    // Subject cells take the subject's colours when its name is found within range. Connection
    // cells take their block's colours for numbers 1 to 999. Any other cell keeps the colours it
    // was given.
    TTabla *t = DBGridAsig->Tabla();
    if (!t || !t->Active() || celda.column() >= t->FieldCount()) return;
    const std::string nombre = t->Fields(celda.column())->FieldName();
    std::string valor = t->AsStringEnFila(celda.row(), celda.column());
    while (!valor.empty() && valor.back() == ' ') valor.pop_back();
    if (nombre == campo::ASIG) {
        const int n = BuscarNomAsig(valor.c_str(), -1);
        if (n >= 0 && n < INDETERMINADO && n < MaxNomAsig) {
            fondo = ColorWindows(NomAsigs[n].COLORFONDO);
            texto = ColorWindows(NomAsigs[n].COLORFUENT);
        }
    } else if ((nombre == campo::NCON || nombre == campo::NCONFLEX) && !valor.empty()) {
        const int n = std::atoi(valor.c_str());
        if (n >= 1 && n <= 999) {
            fondo = ColorWindows(BloquesConex[n].COLORFONDO);
            texto = ColorWindows(BloquesConex[n].COLORFUENT);
        }
    }
}

// --- The find dialog ---------------------------------------------------------------------------------

TFormBuscarSesion::TFormBuscarSesion(QWidget *owner) : QDialog(owner)
{
    // Four lookup boxes over the shared lists (one empty table when there is no data module), a
    // duration edit and a type combo that starts with no choice. OK ends with 1 and Cancelar with
    // 2; BuscarSesionReasignando takes only 1 as a search.
    setObjectName(QStringLiteral("FormBuscarSesion"));
    setWindowTitle(QStringLiteral("Buscar sesion"));
    AbrirListas();
    static TTabla vacia;
    TTabla &nom = DataMod ? DataMod->TablaNomAsgList : vacia;
    TTabla &prof = DataMod ? DataMod->TablaProfList : vacia;
    TTabla &grup = DataMod ? DataMod->TablaGrupList : vacia;
    TTabla &aula = DataMod ? DataMod->TablaAulaList : vacia;
    LBuscar = Componente<QLabel>(this, "LBuscar", "Buscar una sesi\xF3n con las siguientes caracter\xEDsticas:");
    LAsig = Componente<QLabel>(this, "LAsig", "Asig:");
    wwDBLookupComboDlgNomAsg = CajaLista(this, "wwDBLookupComboDlgNomAsg", nom, {campo::ABREV, campo::NOMBRE});
    LProf = Componente<QLabel>(this, "LProf", "Prof:");
    wwDBLookupComboDlgProfes = CajaLista(this, "wwDBLookupComboDlgProfes", prof, {campo::ABREV, campo::NOMBRE});
    LGrup = Componente<QLabel>(this, "LGrup", "Grupo:");
    wwDBLookupComboDlgGrupos = CajaLista(this, "wwDBLookupComboDlgGrupos", grup, {campo::ABREV, campo::NIVEL, campo::CURSO, campo::GRUPO});
    LAula = Componente<QLabel>(this, "LAula", "Aula:");
    wwDBLookupComboDlgAulas = CajaLista(this, "wwDBLookupComboDlgAulas", aula, {campo::ABREV, campo::NOMBRE});
    LSesion = Componente<QLabel>(this, "LSesion", "Sesi\xF3n:");
    EdSesion = new QLineEdit(this);
    EdSesion->setObjectName(QStringLiteral("EdSesion"));
    LTipo = Componente<QLabel>(this, "LTipo", "Tipo:");
    wwDBComboBoxTipo = new QComboBox(this);
    wwDBComboBoxTipo->setObjectName(QStringLiteral("wwDBComboBoxTipo"));
    wwDBComboBoxTipo->addItems({QStringLiteral("G"), QStringLiteral("B")});
    wwDBComboBoxTipo->setCurrentIndex(-1);
    BOK = Componente<QPushButton>(this, "BOK", "OK");
    BOK->setDefault(true);
    BCancelar = SinDefecto(Componente<QPushButton>(this, "BCancelar", "Cancelar"));
    // One buffer serves each lookup in turn, and each title is converted before the next lookup
    // uses it.
    char buf[TamBufferMensaje];
    wwDBLookupComboDlgNomAsg->SetTitulo(DeCp1252(Traducir("SListaNomAsig", "Lista de nombres de asignaturas", buf)));
    wwDBLookupComboDlgProfes->SetTitulo(DeCp1252(Traducir("SListaProf", "Lista de profesores", buf)));
    wwDBLookupComboDlgGrupos->SetTitulo(DeCp1252(Traducir("SListaGrup", "Lista de grupos", buf)));
    wwDBLookupComboDlgAulas->SetTitulo(DeCp1252(Traducir("SListaAulas", "Lista de aulas", buf)));

    auto *g = new QGridLayout(this);
    g->addWidget(LBuscar, 0, 0, 1, 2);
    const std::pair<QLabel *, QWidget *> filas[] = {
        {LAsig, wwDBLookupComboDlgNomAsg}, {LProf, wwDBLookupComboDlgProfes}, {LGrup, wwDBLookupComboDlgGrupos},
        {LAula, wwDBLookupComboDlgAulas},  {LSesion, EdSesion},                {LTipo, wwDBComboBoxTipo}};
    int f = 1;
    for (const auto &[l, w] : filas) {
        g->addWidget(l, f, 0);
        g->addWidget(w, f++, 1);
    }
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(BOK);
    b->addWidget(BCancelar);
    g->addLayout(b, f, 0, 1, 2);
    connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BCancelar, &QPushButton::clicked, this, [this] { done(2); });
}
