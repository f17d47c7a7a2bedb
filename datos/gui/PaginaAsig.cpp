/*
 * Builds the sessions page: a filter bar of five editable boxes above the session grid, and a
 * hidden button on the grid that reopens the filter dialog. Showing the page reopens the session
 * table in N order and makes the grid current. It then refills the boxes from the arrays, keeping
 * their texts, applies them as clauses, and sorts and renumbers the lines. The bar's clauses and
 * the dialog's conditions exclude each other: a bar clause empties condiciones_, and dialog
 * conditions unfilter the table and hide the bar. barraAplicada_ keeps the texts last applied, so
 * a box event that leaves them unchanged does nothing.
 */
#include "datos/gui/PaginaAsig.h"

#include "datos/Error.h"
#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/paginasdatos.h"
#include "datos/renumerar.h"
#include "datos/tablasdatos.h"
#include "motor/modelo.h"
#include "plataforma/gui/dialogosrejilla.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TPaginaAsig::TPaginaAsig(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    using namespace componentes;
    setObjectName(QStringLiteral("TabAsig"));
    QWidget *p = this;
    auto *l = new QVBoxLayout(p);
    Draw3D8 = Nombrar(new QFrame(p), "Draw3D8");
    Draw3D8->setFrameShape(QFrame::StyledPanel);
    auto *barra = new QHBoxLayout(Draw3D8);
    LFiltro = Etiqueta("LFiltro", "Filtro-->", Draw3D8);
    barra->addWidget(LFiltro);
    // Each entry ties a label and a box to their members and object names, so the loop creates and
    // lays out the five pairs in bar order: subject, group, teacher, room, connection.
    const struct {
        QLabel **etiqueta;
        const char *nombreEtiqueta, *texto;
        QComboBox **combo;
        const char *nombreCombo;
    } filtros[] = {
        {&LAsigFiltro, "LAsigFiltro", "Asig:", &CBAsigFiltro, "CBAsigFiltro"},
        {&LGrupoFiltro, "LGrupoFiltro", "Grupo:", &CBGrupFiltro, "CBGrupFiltro"},
        {&LProfFiltro, "LProfFiltro", "Prof:", &CBProfFiltro, "CBProfFiltro"},
        {&LAulaFiltro, "LAulaFiltro", "Aula:", &CBAulaFiltro, "CBAulaFiltro"},
        {&LConexFiltro, "LConexFiltro", "Conex:", &CBConexFiltro, "CBConexFiltro"},
    };
    for (const auto &f : filtros) {
        *f.etiqueta = Etiqueta(f.nombreEtiqueta, f.texto, Draw3D8);
        *f.combo = Nombrar(new QComboBox(Draw3D8), f.nombreCombo);
        (*f.combo)->setEditable(true);
        (*f.combo)->setInsertPolicy(QComboBox::NoInsert);
        barra->addWidget(*f.etiqueta);
        barra->addWidget(*f.combo);
    }
    barra->addStretch(1);
    l->addWidget(Draw3D8);
    DBGridAsig = marco_.NuevaRejilla("DBGridAsig", p);
    // A line is typed from its subject: a new line starts there, not on the line number.
    DBGridAsig->SetCampoInicial(campo::ASIG);
    l->addWidget(DBGridAsig, 1);

    // The button sits on the grid, hidden and disabled; RellenarBarraFiltro enables it only while
    // the dialog holds conditions, and a click reopens the dialog through Filtrar.
    DBGridAsigIButton = Nombrar(new QToolButton(DBGridAsig), "DBGridAsigIButton");
    DBGridAsigIButton->setFixedSize(24, 22);
    DBGridAsigIButton->setToolTip(QStringLiteral("Filtro desactivado"));
    DBGridAsigIButton->setEnabled(false);
    DBGridAsigIButton->hide();
    connect(DBGridAsigIButton, &QToolButton::clicked, this, &TPaginaAsig::Filtrar);

    connect(DBGridAsig, &RejillaDatos::Entrada, this, &TPaginaAsig::DBGridAsigEnter);
    connect(DBGridAsig, &RejillaDatos::Salida, this, &TPaginaAsig::DBGridAsigExit);
    // A box changes when an item is chosen or a typed text is confirmed, not at each key.
    for (QComboBox *c : {CBAsigFiltro, CBProfFiltro, CBGrupFiltro, CBAulaFiltro, CBConexFiltro}) {
        // If both signals fire for the same confirmed text, the first call records the texts in
        // barraAplicada_ and the second finds them equal and returns.
        const auto cambio = [this] {
            if (TextosBarraFiltro() == barraAplicada_) return;
            CBFiltroChange();
        };
        connect(c, &QComboBox::activated, this, cambio);
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, cambio);
    }
}

void TPaginaAsig::EnlazarTablas()
{
    if (dm_) DBGridAsig->SetTabla(&dm_->TablaAsig);
}

// --- The page ---------------------------------------------------------------------------------------

void TPaginaAsig::TabAsigShow()
{
    TDataMod &d = *dm_;
    // Saved before anything else, because RellenarBarraFiltro clears every box and then puts these
    // texts back.
    const TextosBarra barra = TextosBarraFiltro();
    d.TablaAsigEstruct.Close();
    d.TablaAsig.Close();
    marco_.Activar(marco_.RejillaActiva(), &d.TablaAsig, nullptr);
    d.TablaAsig.SetIndexName(campo::N);
    d.TablaAsig.Open();
    marco_.Activar(DBGridAsig, &d.TablaAsig, nullptr);
    marco_.Comandos().DesactivarEdicion();
    marco_.Comandos().ComandosBusqueda();
    // AplicarFiltroAsig filters marco_.TablaActiva(), so the bar is applied only after Activar has
    // made TablaAsig the current table.
    RellenarBarraFiltro(barra);
    OrdenarPor(d.TablaAsig, OrdenAsig);
    // Renumerar rewrites N in the order just set by OrdenarPor, so the numbers follow the page's
    // sort field.
    marco_.Renumerar();
    d.TablaAsigEstruct.Open();
    marco_.IrACampo(DBGridAsig, campo::EDIFICIO);
    // A data set without lines gets a line to type the first one in, after the renumbering,
    // which would drop it untouched; the grid starts it at its subject.
    if (NumLineasAsig == 0 && d.TablaAsig.RecordCount() == 0) d.TablaAsig.Append();
    marco_.OcultarFormasLaterales();
}

void TPaginaAsig::Elegida()
{
    const bool filtroPosible = HayErroresAsig == 0;
    const bool filtrada = dm_->TablaAsig.Filtered();
    marco_.Comandos().FiltroPosible(filtroPosible && !filtrada);
    // The bar shows while its clauses filter the table or while the dialog has no conditions. For
    // example, with dialog conditions and no bar clause, filtrada is false and condiciones_ is
    // non-empty, so the bar is hidden while the Filter command stays on.
    Draw3D8->setVisible(filtroPosible && (filtrada || condiciones_.empty()));
}

// The filter dialog and the filter bar are never in force together.
void TPaginaAsig::DBGridAsigEnter()
{
    bool comandos = false, barra = false;
    // With session errors neither filter is offered. An unfiltered table offers the command, and
    // the bar only without dialog conditions. A table filtered by the bar keeps the bar and leaves
    // the command off.
    if (HayErroresAsig) {
        comandos = barra = false;
    } else if (!dm_->TablaAsig.Filtered()) {
        comandos = true;
        barra = condiciones_.empty();
    } else {
        barra = true;
    }
    Draw3D8->setVisible(barra);
    marco_.Comandos().FiltroPosible(comandos);
}

void TPaginaAsig::DBGridAsigExit() { marco_.Comandos().FiltroPosible(false); }

// --- The filter bar ---------------------------------------------------------------------------------

TPaginaAsig::TextosBarra TPaginaAsig::TextosBarraFiltro() const
{
    // Field order matches TextosBarra, so == compares each box with the same box's applied text.
    return {CBAsigFiltro->currentText(), CBProfFiltro->currentText(), CBGrupFiltro->currentText(),
            CBAulaFiltro->currentText(), CBConexFiltro->currentText()};
}

std::string TPaginaAsig::TextoFiltro(FiltroSesiones combo) const
{
    const QComboBox *c = nullptr;
    switch (combo) {
    case FiltroSesiones::Asig: c = CBAsigFiltro; break;
    case FiltroSesiones::Prof: c = CBProfFiltro; break;
    case FiltroSesiones::Grup: c = CBGrupFiltro; break;
    case FiltroSesiones::Aula: c = CBAulaFiltro; break;
    case FiltroSesiones::Conex: c = CBConexFiltro; break;
    }
    // c stays null only for a value outside the five cases, which gives an empty text.
    return c ? ACp1252(c->currentText()) : std::string();
}

// The boxes refilled from the arrays, with the texts they had; the grid's filter button follows
// the dialog's conditions; the bar's filter built again.
void TPaginaAsig::RellenarBarraFiltro(const TextosBarra &textos)
{
    DBGridAsigIButton->setEnabled(!condiciones_.empty());
    // The box's own signals are blocked while it is rebuilt. The empty first item lets the user
    // choose no value, and setEditText restores the old text even when it is no longer in the
    // list.
    const auto llenar = [](QComboBox *c, const QStringList &items, const QString &texto) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItem(QString());
        c->addItems(items);
        c->setEditText(texto);
    };
    const auto abreviaturas = [](const auto *registros, int cuantos) {
        QStringList l;
        for (int i = 0; i < cuantos; ++i)
            if (registros[i].ID != NINGUNO) l << DeCp1252(registros[i].ABREV);
        return l;
    };
    llenar(CBAsigFiltro, abreviaturas(NomAsigs, NumNomAsig), textos.asig);
    llenar(CBProfFiltro, abreviaturas(Profes, NumProfes), textos.prof);
    llenar(CBGrupFiltro, abreviaturas(Grupos, NumGrupos), textos.grup);
    llenar(CBAulaFiltro, abreviaturas(Aulas, NumAulas), textos.aula);
    QStringList conexiones;
    for (int c = 0; c < MaxConex; ++c)
        if (BloquesConex[c].Lineas) conexiones << QString::asprintf("%03d", c);
    llenar(CBConexFiltro, conexiones, textos.conex);
    AplicarFiltroAsig();
}

void TPaginaAsig::AplicarFiltroAsig()
{
    TTabla *t = marco_.TablaActiva();
    // Recorded before the null check, so the same texts do not start a new filter run even when no
    // table is current.
    barraAplicada_ = TextosBarraFiltro();
    if (!t) return;
    std::vector<CondicionFiltro> clausulas;
    const std::pair<const char *, const QComboBox *> textos[] = {{campo::ASIG, CBAsigFiltro},
                                                                 {campo::PROF, CBProfFiltro},
                                                                 {campo::GRUP, CBGrupFiltro},
                                                                 {campo::AULA, CBAulaFiltro}};
    // The texts are the clauses' values, compared as data: a quote is a character like any other.
    for (const auto &[campo, combo] : textos) {
        const std::string texto = ACp1252(combo->currentText());
        // A box whose text RecortadoBarra reduces to empty adds no clause; otherwise the clause
        // keeps the text exactly as converted.
        if (!RecortadoBarra(texto).empty()) clausulas.push_back({campo, texto});
    }
    const std::string conex = ACp1252(CBConexFiltro->currentText());
    // Suppose ConexionDeBarra gives 7 for the text and BloquesConex[7].Tipo is 0. The clause then
    // compares NCON with the text; a nonzero Tipo uses NCONFLEX instead.
    if (const int n = ConexionDeBarra(conex); n > 0)
        clausulas.push_back({BloquesConex[n].Tipo != 0 ? campo::NCONFLEX : campo::NCON, conex});
    // The table is unfiltered first, so an all-empty bar leaves it unfiltered and the dialog's
    // conditions untouched.
    t->SetFiltered(false);
    if (clausulas.empty()) return;
    // A bar clause clears the dialog's conditions and turns off the Filter command before the
    // filter takes effect.
    FijarCondicionesDialogoFiltro({});
    marco_.Comandos().FiltroPosible(false);
    t->SetFilter(clausulas);
    t->SetFiltered(true);
}

void TPaginaAsig::CBFiltroChange()
{
    // The page's commit runs before the filter changes which lines the table shows.
    marco_.SalirPagina();
    if (HayErroresAsig) {
        // With session errors no filter is applied, but the texts are still recorded so the same
        // text does not retry.
        barraAplicada_ = TextosBarraFiltro();
        return;
    }
    AplicarFiltroAsig();
    if (TTabla *t = marco_.TablaActiva()) OrdenarPor(*t, OrdenAsig);
    marco_.Renumerar();
    // While the bar filters, the Filter command stays off, keeping the two filters apart.
    if (dm_->TablaAsig.Filtered()) marco_.Comandos().FiltroPosible(false);
}

// --- The filter dialog --------------------------------------------------------------------------------

void TPaginaAsig::FijarCondicionesDialogoFiltro(const std::vector<CondicionFiltro> &c)
{
    condiciones_ = c;
    // The member and the table's record filter are set together, so CondicionesDialogoFiltro
    // returns what the table holds.
    dm_->TablaAsig.SetFiltroRegistro(c);
}

void TPaginaAsig::VaciarFiltroSesiones()
{
    FijarCondicionesDialogoFiltro({});
    dm_->TablaAsig.SetFiltered(false);
    marco_.Comandos().FiltroPosible(false);
    Draw3D8->setVisible(false);
}

void TPaginaAsig::FiltroTrasComprobar(bool hayErroresAsig)
{
    Draw3D8->setVisible(true);
    marco_.Comandos().FiltroPosible(true);
    if (!hayErroresAsig) return;
    for (QComboBox *c : {CBAsigFiltro, CBProfFiltro, CBGrupFiltro, CBAulaFiltro, CBConexFiltro}) {
        const QSignalBlocker b(c);
        c->setEditText(QString());
    }
    barraAplicada_ = TextosBarraFiltro();
    Draw3D8->setVisible(false);
    TDataMod &d = *dm_;
    // If the filtered session table is current, Renumerar covers it. If the structure table is
    // current, RenumerarTabla is called on TablaAsig by name, and it is sorted only when open.
    if (marco_.TablaActiva() == &d.TablaAsig && d.TablaAsig.Filtered()) {
        VaciarFiltroSesiones();
        OrdenarPor(d.TablaAsig, OrdenAsig);
        marco_.Renumerar();
    } else if (marco_.TablaActiva() == &d.TablaAsigEstruct) {
        VaciarFiltroSesiones();
        if (d.TablaAsig.Active()) OrdenarPor(d.TablaAsig, OrdenAsig);
        marco_.RenumerarTabla(d.TablaAsig);
    }
}

void TPaginaAsig::Filtrar()
{
    // Works only while the page's grid is the current one and a data module exists.
    if (marco_.RejillaActiva() != DBGridAsig || !dm_) return;
    TTabla &t = dm_->TablaAsig;
    {
        DialogoFiltroRejilla dialogo(&t, this, DialogoFiltroRejilla::Metodo::PorFiltroRegistro);
        dialogo.setObjectName(QStringLiteral("wwFilterDialogAsig"));
        dialogo.setWindowTitle(DeCp1252(TextoMensaje("SFiltrarAsig", "Filtrar asignaturas")));
        dialogo.SetCoincidenciaPorDefecto(TTipoCoincidencia::Comienzo);
        dialogo.ElegirCampo(campo::ASIG);
        dialogo.exec();
    }
    // The conditions are read from the table's record filter after the dialog's scope has closed
    // it.
    condiciones_ = t.FiltroRegistro();
    std::string mensaje;
    if (condiciones_.empty()) {
        mensaje = TextoMensaje("SFiltDesAct", "Filtro desactivado");
        DBGridAsigIButton->setToolTip(DeCp1252(mensaje));
        DBGridAsigIButton->setEnabled(false);
        Draw3D8->setVisible(true);
    } else {
        mensaje = TextoMensaje("SFiltAct", "Filtro activado");
        DBGridAsigIButton->setToolTip(DeCp1252(mensaje));
        DBGridAsigIButton->setEnabled(true);
        // Dialog conditions in force switch the bar's filter off and hide the bar; without them
        // the bar is shown again.
        t.SetFiltered(false);
        Draw3D8->setVisible(false);
    }
    CajaMensaje(mensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    // The renumbering leaves the table in N order, where the lines a filter renumbered lie among
    // the others: the lines shown now are put back in the page's order before they are numbered.
    OrdenarPor(t, OrdenAsig);
    marco_.Renumerar();
}
