#include "datos/gui/PaginaRecurso.h"

#include "datos/Error.h"
#include "datos/gui/DialogosAnadir.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/VentanaDatos.h"
#include "datos/gui/componentes.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "datos/transferencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

// What makes one record page: its components' names and captions in creation order, its table
// and the session lines' filter and order.
struct DefPaginaRecurso {
    // One record edit and its label; a wide one takes a whole row of the record's box.
    struct Campo {
        const char *etiqueta, *texto, *edicion, *campo;
        bool entero = false, ancho = false;
        int maximo = 0; // the spin box's top, 0: its own
    };
    // A sort button and the index it sorts by.
    struct Orden {
        const char *boton, *texto, *indice;
    };
    const char *pagina, *navegador;
    // The navigator's hints, in the order of its buttons.
    const char *pistas[11];
    std::vector<Campo> campos;
    const char *etiquetaOrden;
    std::vector<Orden> orden;
    const char *botonAnadir, *textoAnadir;
    const char *lista; // the list beside the buttons; null: none
    const char *rejilla;
    // The session lines' field that names the record, and the page's sort field of them.
    const char *campoLineas;
    std::string *ordenLineas;
    TTabla TDataMod::*tabla;
};

namespace {

using B = NavegadorDatos;

const DefPaginaRecurso Profes_{
    "TabProfes",
    "wwDBNavigator1",
    {"Move to first record", "Move backward 10 records", "Move to prior record", "Move to next record",
     "Move forward 10 records", "Move to last record", "Insert new record", "Delete current record",
     "Bookmark current record", "Go back to saved bookmark", "Search the dataset"},
    {{"LNumProf", "N\xFAmero:", "wwDBEditNumProf", campo::N, true, false, 99999},
     {"LAbrevProf", "Abreviatura:", "wwDBEditAbrevProf", campo::ABREV},
     {"LNombreProf", "Nombre:", "wwDBEditNombreProf", campo::NOMBRE, false, true},
     {"LMaxHorasDiaProf", "Max. horas d\xED" "a:", "wwDBEditMaxHorasProf", campo::MAXHDIA, true},
     {"LMinHorasDiaProf", "Min. horas d\xED" "a:", "wwDBEditMinHorasProf", campo::MINHDIA, true},
     {"LDeparProf", "Departamento:", "wwDBEditDepartProf", campo::DEPART, false, true}},
    "LOrdenarProf",
    {{"BNumProf", "N\xFAmero", campo::N},
     {"BAbrevProf", "Abrev.", campo::ABREV},
     {"BNombreProf", "Nombre", campo::NOMBRE},
     {"BDepartProf", "Depart.", campo::DEPART}},
    "BAnadirProfes",
    "A\xF1" "adir profesores (desde plantilla)",
    "LBAsigProf",
    "DBGridAsigProf",
    campo::PROF,
    &OrdenProf,
    &TDataMod::TablaProf,
};

const DefPaginaRecurso Grupos_{
    "TabGrupos",
    "wwDBNavigator2",
    {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupo siguiente", "Avanzar 10 grupos",
     "\xDAltimo grupo", "Insertar nuevo grupo", "Borrar grupo", "Marcar grupo actual", "Ir a grupo marcado",
     "Buscar grupo"},
    {{"LNumGrup", "N\xFAmero:", "wwDBEditNumGrup", campo::N, true, false, 99999},
     {"LAbrevGrup", "Abreviatura:", "wwDBEditAbrevGrup", campo::ABREV},
     {"LTurnoGrup", "Turno:", "wwDBEditTurnoGrup", campo::TURNO},
     {"LNivelGrup", "Nivel:", "wwDBEditNivelGrup", campo::NIVEL},
     {"LCursoGrup", "Curso:", "wwDBEditCursoGrup", campo::CURSO},
     {"LGrupGrup", "Grupo:", "wwDBEditGrupGrup", campo::GRUPO},
     {"LNumAlumGrup", "N\xBA de alumnos:", "wwDBEditNumAlumGrup", campo::MAXALUM, true, false, 9999},
     {"LDescripGrup", "Descripci\xF3n:", "wwDBEditDescripGrup", campo::DESCRIP, false, true}},
    "LOrdenarGrup",
    {{"BNumGrup", "N\xFAmero", campo::N}, {"BAbrevGrup", "Abrev.", campo::ABREV}, {"BGrupGrup", "Grupo", "TNCG"}},
    "BAnadirGrupo",
    "A\xF1" "adir Grupo (desde plantilla)",
    nullptr,
    "DBGridAsigGrup",
    campo::GRUP,
    &OrdenGrup,
    &TDataMod::TablaGrup,
};

const DefPaginaRecurso Aulas_{
    "TabAulas",
    "wwDBNavigator3",
    {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente", "Avanzar 10 aulas", "\xDAltima aula",
     "Insertar nueva aula", "Borrar aula", "Marcar aula actual", "Ir a aula marcada", "Buscar aula"},
    {{"LNumAula", "N\xFAmero:", "wwDBEditNumAula", campo::N, true, false, 99999},
     {"LAbrevAula", "Abreviatura:", "wwDBEditAbrevAula", campo::ABREV},
     {"LNomAula", "Nombre:", "wwDBEditNomAula", campo::NOMBRE, false, true},
     {"LMaxAulmAula", "Max. alumnos", "wwDBEditMaxAlumAula", campo::MAXALUM, true, false, 9999},
     {"LEdifAula", "Edificio:", "wwDBEditEdifAula", campo::EDIFICIO}},
    "LOrdenarAula",
    {{"BNumAula", "N\xFAmero", campo::N},
     {"BNomAula", "Nombre", campo::NOMBRE},
     {"BAbrevAula", "Abrev.", campo::ABREV},
     {"BEdifAula", "Edificio", campo::EDIFICIO}},
    "BAnadirAulas",
    "A\xF1" "adir aulas (desde plantilla)",
    nullptr,
    "DBGridAsigAula",
    campo::AULA,
    &OrdenAula,
    &TDataMod::TablaAula,
};

const DefPaginaRecurso &Def(TipoRecurso tipo)
{
    return tipo == TipoRecurso::Prof ? Profes_ : tipo == TipoRecurso::Grup ? Grupos_ : Aulas_;
}

// What was typed over a record's abbreviation, written through the box's field once.
void TerminarAbreviatura(EdicionCampoMascara *e)
{
    if (!e->isModified() || !e->hasAcceptableInput() || e->Enlace().Mostrando()) return;
    e->setModified(false);
    e->Enlace().Escribir(ACp1252(e->text()));
}

} // namespace

// --- Components ----------------------------------------------------------------------------------

TPaginaRecurso::TPaginaRecurso(MarcoPaginas &marco, TDataMod *dm, TipoRecurso tipo)
    : marco_(marco), dm_(dm), def_(Def(tipo))
{
    using namespace componentes;
    setObjectName(QString::fromLatin1(def_.pagina));
    QWidget *p = this;
    navegador_ = Nombrar(new NavegadorDatos(p), def_.navegador);
    navegador_->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10, B::Ultimo,
                            B::Insertar, B::Borrar, B::Marcar, B::VolverAMarca, B::Buscar});
    for (int b = 0; b < 11; ++b) navegador_->SetPista(static_cast<B::Boton>(b), DeCp1252(def_.pistas[b]));

    // Labels first, then the edits, each in the order of the record's box.
    std::vector<QLabel *> etiquetas;
    for (const auto &c : def_.campos) etiquetas.push_back(Etiqueta(c.etiqueta, c.texto, p));
    for (const auto &c : def_.campos) {
        if (c.entero) {
            auto *e = Nombrar(new EdicionCampoEntero(p), c.edicion);
            if (c.campo == std::string(campo::N)) numero_ = e;
            ediciones_.push_back(e);
        } else {
            auto *e = Nombrar(new EdicionCampoMascara(p), c.edicion);
            if (c.campo == std::string(campo::ABREV)) abreviatura_ = e;
            ediciones_.push_back(e);
        }
    }
    for (std::size_t i = 0; i < def_.campos.size(); ++i)
        if (def_.campos[i].maximo > 0) static_cast<EdicionCampoEntero *>(ediciones_[i])->setRange(0, def_.campos[i].maximo);
    navegador_->SetCamposRegistro(ediciones_);

    QLabel *etiquetaOrden = Etiqueta(def_.etiquetaOrden, "Ordenar por:", p);
    std::vector<QPushButton *> botones;
    for (const auto &o : def_.orden) {
        QPushButton *b = Boton(o.boton, o.texto, p);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        orden_.emplace_back(b, o.indice);
        botones.push_back(b);
    }
    anadir_ = Boton(def_.botonAnadir, def_.textoAnadir, p);
    if (def_.lista) lista_ = Nombrar(new QListWidget(p), def_.lista);
    rejilla_ = marco_.NuevaRejilla(def_.rejilla, p);
    rejilla_->SetCampoInicial(campo::ASIG);   // a record's line is typed from its subject

    // The record's box: narrow pairs two to a row, a wide one alone or after a narrow pair's
    // first half; beside it the navigator over the sort buttons, two to a row, and the list; the
    // session lines below. The box keeps the height its fields need and the lines take the rest,
    // so that a small window still shows several of them; in a data panel dragged shorter still,
    // the box gives way and the grid keeps its titles and the current line in view.
    auto *ficha = new QGridLayout;
    ficha->setVerticalSpacing(1);
    int fila = 0, columna = 0;
    for (std::size_t i = 0; i < def_.campos.size(); ++i) {
        const bool ancho = def_.campos[i].ancho;
        ficha->addWidget(etiquetas[i], fila, columna);
        ficha->addWidget(ediciones_[i], fila, columna + 1, 1, ancho && columna == 0 ? 3 : 1);
        columna += ancho ? 4 - columna : 2;
        if (columna >= 4) ++fila, columna = 0;
    }
    ficha->setRowStretch(ficha->rowCount(), 1);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(3, 1, 3, 1);
    l->setSpacing(2);
    auto *arriba = new QHBoxLayout;
    auto *columnaBotones = new QGridLayout;
    columnaBotones->setVerticalSpacing(1);
    columnaBotones->addWidget(navegador_, 0, 0, 1, 3);
    columnaBotones->addWidget(etiquetaOrden, 1, 0);
    for (std::size_t i = 0; i < botones.size(); ++i)
        columnaBotones->addWidget(botones[i], 1 + static_cast<int>(i) / 2, 1 + static_cast<int>(i) % 2);
    columnaBotones->addWidget(anadir_, columnaBotones->rowCount(), 0, 1, 3);
    columnaBotones->setRowStretch(columnaBotones->rowCount(), 1);
    arriba->addLayout(ficha, 3);
    arriba->addLayout(columnaBotones, 1);
    if (lista_) {
        // The list follows the box's height; it scrolls.
        lista_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        arriba->addWidget(lista_, 2);
    }
    auto *caja = new QWidget(p);
    arriba->setContentsMargins(0, 0, 0, 0);
    caja->setLayout(arriba);
    caja->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    caja->setMinimumHeight(1);
    l->addWidget(caja);
    l->addWidget(rejilla_, 1);
    rejilla_->SetLineaALaVista(true);

    // A record's abbreviation is handed down once its edit is finished (Return, leaving the box,
    // or a click on a navigator button, which takes no focus), never half typed: the session
    // lines that name the record are found again by their text after every store, so a text on
    // the way (empty, or another record's abbreviation) would cut them loose from it.
    EdicionCampoMascara *abrev = abreviatura_;
    disconnect(abrev, &QLineEdit::textEdited, abrev, nullptr);
    connect(abrev, &QLineEdit::editingFinished, abrev, [abrev] { TerminarAbreviatura(abrev); });
    // A navigator button other than delete gives the focus to the record's number: pressed while
    // the focus is in a side form (after Copiar in the week-marks editor), it makes the frame
    // active again before the move, so that the side form follows the record.
    connect(navegador_, &NavegadorDatos::Pulsado, this, [this](NavegadorDatos::Boton b) {
        TerminarAbreviatura(abreviatura_);
        if (b != NavegadorDatos::Borrar && b != NavegadorDatos::Insertar) wwDBNavigatorClick();
    });
    if (!Instalado<FabricaDialogosAnadir>()) anadir_->setEnabled(false);
}

void TPaginaRecurso::ConectarBotones(const std::function<void(const char *)> &ordenar,
                                     const std::function<void()> &anadir, const std::function<void()> &insertar)
{
    for (const auto &[b, indice] : orden_)
        connect(b, &QPushButton::clicked, this, [ordenar, indice = indice] { ordenar(indice); });
    connect(anadir_, &QPushButton::clicked, this, [anadir] { componentes::Protegido(anadir); });
    // After the page's own handler of the navigator, which hands the abbreviation down first.
    connect(navegador_, &NavegadorDatos::Pulsado, this, [insertar](NavegadorDatos::Boton b) {
        if (b == NavegadorDatos::Insertar) insertar();
    });
}

void TPaginaRecurso::EnlazarTablas()
{
    if (!dm_) return;
    TTabla &t = dm_->*def_.tabla;
    rejilla_->SetTabla(&dm_->TablaAsigEstruct);
    navegador_->SetTabla(&t);
    for (std::size_t i = 0; i < def_.campos.size(); ++i) {
        if (def_.campos[i].entero)
            static_cast<EdicionCampoEntero *>(ediciones_[i])->SetCampo(&t, def_.campos[i].campo);
        else
            static_cast<EdicionCampoMascara *>(ediciones_[i])->SetCampo(&t, def_.campos[i].campo);
    }
}

EdicionCampoMascara *TPaginaRecurso::EdicionTexto(const char *campo) const
{
    for (std::size_t i = 0; i < def_.campos.size(); ++i)
        if (!def_.campos[i].entero && def_.campos[i].campo == std::string(campo))
            return static_cast<EdicionCampoMascara *>(ediciones_[i]);
    return nullptr;
}

QWidget *TPaginaRecurso::EdicionNumero() const { return numero_; }

QString TPaginaRecurso::AbreviaturaEscrita() const { return abreviatura_->text(); }

QWidget *TPaginaRecurso::AbreviaturaSinRegistros() const
{
    TTabla &t = dm_->*def_.tabla;
    if (!t.Active() || t.RecordCount() > 0 || t.State() == dsInsert) return nullptr;
    return abreviatura_->isVisible() && abreviatura_->isEnabled() ? abreviatura_ : nullptr;
}

void TPaginaRecurso::RepintarNavegador() { navegador_->update(); }

void TPaginaRecurso::BloquearNombres()
{
    abreviatura_->setEnabled(false);
    anadir_->setEnabled(false);
    for (NavegadorDatos::Boton b : {NavegadorDatos::Insertar, NavegadorDatos::Borrar})
        if (QToolButton *boton = navegador_->BotonDe(b)) boton->hide();
}

// --- Handlers -------------------------------------------------------------------------------------

void TPaginaRecurso::wwDBNavigatorClick() { numero_->setFocus(); }

bool TPaginaRecurso::MostrarLineas()
{
    TDataMod &d = *dm_;
    // Shown again while its grid is the current one over its lines, it does nothing; a commit
    // that renumbered the whole sessions table made that table the current one instead.
    if (marco_.RejillaActiva() == rejilla_ && marco_.TablaActiva() == &d.TablaAsigEstruct) return false;
    TTabla &maestra = d.*def_.tabla;
    marco_.Comandos().DesactivarEdicion();
    TTabla &e = d.TablaAsigEstruct;
    e.Open();
    if (TCampo *pref = e.FindField(campo::PREF)) pref->Visible = false;
    // The grid becomes the current one once its lines are filtered and renumbered.
    marco_.Activar(marco_.RejillaActiva(), &e, &maestra);
    e.SetFiltered(false);
    if (!maestra.Active()) maestra.Open();
    e.SetFilter(FiltroLineasDe(def_.campoLineas, maestra));
    e.SetFiltered(true);
    OrdenarPor(e, *def_.ordenLineas);
    marco_.Renumerar();
    marco_.Activar(rejilla_, &e, &maestra);
    // The tab gave the grid the keyboard before its lines were shown: its line commands are on.
    if (rejilla_->hasFocus()) marco_.Comandos().EntrarEnLineas();
    return true;
}

std::vector<int> TPaginaRecurso::LineasMostradas() const
{
    return dm_ ? componentes::IdsMostrados(rejilla_, dm_->TablaAsigEstruct) : std::vector<int>{};
}

void TPaginaRecurso::VolverALineas(const std::vector<int> &orden)
{
    TDataMod &d = *dm_;
    TTabla &maestra = d.*def_.tabla;
    TTabla &e = d.TablaAsigEstruct;
    if (!e.Active() || !maestra.Active()) return;
    GuardaBandera carga(&d.CargaMasiva, 1);
    const TBookmark linea = e.GetBookmark();
    e.SetFiltered(false);
    e.SetFilter(FiltroLineasDe(def_.campoLineas, maestra));
    e.SetFiltered(true);
    OrdenarPor(e, *def_.ordenLineas);
    RenumerarComo(e, orden);
    if (e.BookmarkValid(linea)) e.GotoBookmark(linea);
    marco_.Activar(rejilla_, &e, &maestra);
}

void TPaginaRecurso::Reordenado(char clase, const char *indice, void (*guardar)())
{
    if (VentanaDatos *v = Instalado<VentanaDatos>()) v->IndiceTablaSoluc(clase, indice);
    VaciarErrores();
    guardar();
    marco_.AjustarPaneles();
    marco_.MostrarFormPref();
    numero_->setFocus();
}

bool TPaginaRecurso::DialogoDesdePlantilla(DialogoAnadir tipo, const std::function<void()> &antes,
                                           const std::function<void()> &despues)
{
    FabricaDialogosAnadir *fabrica = Instalado<FabricaDialogosAnadir>();
    if (!fabrica) return false;
    TTabla &maestra = dm_->*def_.tabla;
    // The stores and the dialog's copy of the table leave it on its first record: the page comes
    // back to the record it showed.
    const std::string abrev =
        maestra.Active() && maestra.RecordCount() > 0 ? maestra.FieldByName(campo::ABREV)->AsString() : std::string();
    {
        GuardaControles controles(&maestra);
        if (antes) antes();
        std::unique_ptr<QDialog> dialogo(fabrica->CrearDialogoAnadir(tipo, this));
        if (dialogo) {
            if (VentanaDatos *v = Instalado<VentanaDatos>()) v->TraducirForm(dialogo.get());
            dialogo->exec();
        }
    }
    DatosModificados = 1;
    SesionesModificadas = 1;
    DatosSinComprobar = 1;
    if (despues) despues();
    if (abrev.empty() || !maestra.Active()) return true;
    const int columna = maestra.FieldByName(campo::ABREV)->Index();
    for (int fila = 0, filas = maestra.RecordCount(); fila < filas; ++fila)
        if (maestra.AsStringEnFila(fila, columna) == abrev) {
            maestra.GotoBookmark(maestra.BookmarkEnFila(fila));
            break;
        }
    return true;
}

// --- Teachers -------------------------------------------------------------------------------------

TPaginaProfes::TPaginaProfes(MarcoPaginas &marco, TDataMod *dm)
    : TPaginaRecurso(marco, dm, TipoRecurso::Prof)
{
    ConectarBotones([this](const char *indice) { BOrdenarProfClick(indice); }, [this] { BAnadirProfesClick(); },
                    [this] { wwDBNavigator1InsertClick(); });
}

void TPaginaProfes::TabProfesShow()
{
    if (!MostrarLineas()) return;
    marco_.RecursosMostrados(Profes);
    marco_.IrACampo(Rejilla(), campo::EDIFICIO);
}

// The lists that follow the teachers' table are sorted with it, the solution frame's too.
void TPaginaProfes::BOrdenarProfClick(const char *indice)
{
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaProf, &d.TablaProfList, &d.TablaProfTemp}) t->SetIndexName(indice);
    Reordenado('P', indice, GuardarTablaProf);
}

void TPaginaProfes::BAnadirProfesClick()
{
    DialogoDesdePlantilla(DialogoAnadir::Profes, GuardarTablaProf, GuardarTablaProf);
}

void TPaginaProfes::wwDBNavigator1InsertClick() { EdicionNumero()->setFocus(); }

void TPaginaProfes::ListarAsignaturas()
{
    QListWidget *l = Lista();
    l->clear();
    TTabla &p = dm_->TablaProf;
    if (!p.Active() || (p.RecordCount() == 0 && p.State() != dsInsert)) return;
    for (const std::string &item : ListaAsigProfesor(p.FieldByName(campo::ABREV)->AsString()))
        l->addItem(DeCp1252(item));
}

void TPaginaProfes::MostrarLista(bool visible) { Lista()->setVisible(visible); }

void TPaginaProfes::SinDepartamento() { EdicionTexto(campo::DEPART)->setText(QStringLiteral("-")); }

// --- Groups ---------------------------------------------------------------------------------------

TPaginaGrupos::TPaginaGrupos(MarcoPaginas &marco, TDataMod *dm)
    : TPaginaRecurso(marco, dm, TipoRecurso::Grup)
{
    ConectarBotones([this](const char *indice) { BOrdenarGruposClick(indice); }, [this] { BAnadirGrupoClick(); },
                    [this] { wwNavButton7Click(); });
}

void TPaginaGrupos::TabGruposShow()
{
    if (!MostrarLineas()) return;
    marco_.RecursosMostrados(Grupos);
    marco_.IrACampo(Rejilla(), campo::EDIFICIO);
}

void TPaginaGrupos::BOrdenarGruposClick(const char *indice)
{
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaGrup, &d.TablaGrupList, &d.TablaGrupTemp}) t->SetIndexName(indice);
    Reordenado('G', indice, GuardarTablaGrup);
}

// The subject names and session lines the group brings are stored in that order before the
// groups.
void TPaginaGrupos::BAnadirGrupoClick()
{
    TDataMod &d = *dm_;
    DialogoDesdePlantilla(DialogoAnadir::Grupo, nullptr, [&d] {
        GuardarTablaNomAsg();
        if (!d.TablaAsig.Active()) d.TablaAsig.Open();
        d.TablaAsig.SetIndexName(campo::N);
        GuardarTablaAsig();
        GuardarTablaGrup();
    });
}

void TPaginaGrupos::wwNavButton7Click() { EdicionNumero()->setFocus(); }

// --- Rooms ----------------------------------------------------------------------------------------

TPaginaAulas::TPaginaAulas(MarcoPaginas &marco, TDataMod *dm)
    : TPaginaRecurso(marco, dm, TipoRecurso::Aula)
{
    ConectarBotones([this](const char *indice) { BOrdenarAulasClick(indice); }, [this] { BAnadirAulasClick(); },
                    [this] { wwNavButton21Click(); });
}

void TPaginaAulas::TabAulasShow()
{
    if (!MostrarLineas()) return;
    marco_.RecursosMostrados(Aulas);
}

void TPaginaAulas::BOrdenarAulasClick(const char *indice)
{
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaAula, &d.TablaAulaList, &d.TablaAulaTemp}) t->SetIndexName(indice);
    Reordenado('A', indice, GuardarTablaAula);
}

void TPaginaAulas::BAnadirAulasClick()
{
    DialogoDesdePlantilla(DialogoAnadir::Aulas, nullptr, GuardarTablaAula);
}

void TPaginaAulas::wwNavButton21Click() { EdicionNumero()->setFocus(); }
