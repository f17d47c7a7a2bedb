/*
 * Two dialogs over a grid's cursor. The search dialog lists a shadow cursor when one is open, else
 * the table itself, in a read-only grid; it switches the index to one starting with the chosen
 * field and, as the user types, moves to the first row whose field starts with the text. Closing
 * it restores the index, puts the row back on cancel and, for a shadow, moves the table to the row
 * picked. The filter dialog keeps one criterion per visible field, seeded from the filter in
 * force; Mostrar copies the current field's criterion into the editors and Guardar copies them
 * back, with mostrando_ keeping the two from feeding each other. Aplicar turns the criteria into
 * conditions and installs them, restoring the previous filter when no row matches.
 */
#include "plataforma/gui/dialogosrejilla.h"

#include "plataforma/entradavalores.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label's text without its shortcut mark, for a summary.
std::string SinAtajo(std::string s)
{
    // Every mark goes: "&Rango" becomes "Rango", and a doubled "&&" also leaves nothing.
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
}

// A criterion that asks nothing, for the same field.
void Vaciar(CriterioFiltro &c)
{
    CriterioFiltro vacio;
    // The name is taken before vacio replaces c, so only the field survives; value, range, match
    // type and case flag return to their defaults.
    vacio.campo = std::move(c.campo);
    c = std::move(vacio);
}

bool Empieza(std::string_view texto, std::string_view prefijo)
{
    // Only the first prefijo.size() characters are compared, upper-cased: "Garcia" starts with
    // "gar". An empty prefix matches every text; a text shorter than the prefix never matches it.
    return texto::MayusculasCp1252(texto.substr(0, prefijo.size())) == texto::MayusculasCp1252(prefijo);
}

} // namespace

// --- Search dialog ---------------------------------------------------------------------------

DialogoBuscarRejilla::DialogoBuscarRejilla(TTabla *tabla, QWidget *padre, TTabla *sombra,
                                           const std::vector<CampoListado> &listados)
    : QDialog(padre), tabla_(tabla), lista_(sombra && sombra->Active() ? sombra : tabla)
{
    setObjectName(QStringLiteral("DialogoBuscarRejilla"));
    LBuscarPor = new QLabel(this);
    CBBuscarPor = new QComboBox(this);
    LBuscarCar = new QLabel(this);
    EBuscar = new QLineEdit(this);
    Rejilla = new RejillaDatos(this);
    Botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    LBuscarPor->setBuddy(CBBuscarPor);
    LBuscarCar->setBuddy(EBuscar);
    auto *arriba = new QGridLayout;
    arriba->addWidget(LBuscarPor, 0, 0);
    arriba->addWidget(CBBuscarPor, 0, 1);
    arriba->addWidget(LBuscarCar, 1, 0);
    arriba->addWidget(EBuscar, 1, 1);
    auto *capas = new QVBoxLayout(this);
    capas->addLayout(arriba);
    capas->addWidget(Rejilla, 1);
    capas->addWidget(Botones);
    connect(Botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click on a row picks it.
    connect(Rejilla, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    if (lista_ && lista_->Active()) {
        // Noted so that done or the destructor can put back the index and, on cancel, the row.
        indiceOriginal_ = lista_->IndexName();
        inicio_ = lista_->GetBookmark();
        // A shadow opens on the table's row.
        if (lista_ != tabla_ && tabla_ && tabla_->Active()) {
            const TBookmark actual = tabla_->GetBookmark();
            // An empty bookmark means the table has no row to open on, and the shadow stays where
            // it is.
            if (!actual.Vacio()) lista_->GotoBookmark(actual);
        }
        // The fields shown, offered to search by when an index starts with them.
        std::vector<std::pair<const TCampo *, std::string>> mostrados;
        if (listados.empty()) {
            for (int i = 0; i < lista_->FieldCount(); ++i)
                if (const TCampo *c = lista_->Fields(i); c->Visible) mostrados.emplace_back(c, c->Titulo());
        } else {
            for (const CampoListado &l : listados)
                if (const TCampo *c = lista_->FindField(l.campo))
                    mostrados.emplace_back(c, l.titulo.empty() ? c->Titulo() : l.titulo);
        }
        for (const auto &[c, titulo] : mostrados) {
            // Only fields that some index starts with are offered; campos_ and the combo's items
            // are filled in the same order, so combo item i is campos_[i].
            if (lista_->IndiceQueEmpiezaPor(c->FieldName()).empty()) continue;
            campos_.push_back(c->FieldName());
            CBBuscarPor->addItem(DeCp1252(titulo));
        }
    }
    // The grid and the combo are filled before their signals are connected, so filling triggers no
    // search; the first field is chosen explicitly below.
    Listar(listados);
    connect(CBBuscarPor, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(campos_.size())) SetCampoBusqueda(campos_[static_cast<size_t>(i)]);
    });
    connect(EBuscar, &QLineEdit::textEdited, this, [this](const QString &t) { Buscar(ACp1252(t)); });
    if (!campos_.empty()) SetCampoBusqueda(campos_.front());
    connect(&wwIntl1(), &TwwIntl::TextosCambiados, this, &DialogoBuscarRejilla::Traducir);
    Traducir();
    EBuscar->setFocus();
}

// The grid: only the listed fields, given before its cursor so that its current cell is on one
// of them, shown in the listed order with the first as the current column.
void DialogoBuscarRejilla::Listar(const std::vector<CampoListado> &listados)
{
    if (!listados.empty()) {
        std::vector<RejillaDatos::Columna> columnas;
        // Each listed field becomes a column, with its listed title and a width of 0.
        for (const CampoListado &l : listados) columnas.push_back({l.campo, l.titulo, 0});
        Rejilla->SetColumnas(std::move(columnas));
    }
    Rejilla->SetTabla(lista_);
    if (Rejilla->Modelo()) Rejilla->Modelo()->SetSoloLectura(true);
    // Without listed fields the grid keeps its default columns and order.
    if (!lista_ || !lista_->Active() || listados.empty()) return;
    QHeaderView *cabecera = Rejilla->horizontalHeader();
    int lugar = 0;
    for (const CampoListado &l : listados)
        if (const TCampo *f = lista_->FindField(l.campo))
            cabecera->moveSection(cabecera->visualIndex(f->Index()), lugar++);
    if (const TCampo *primero = lista_->FindField(listados.front().campo); primero && Rejilla->currentIndex().isValid())
        Rejilla->setCurrentIndex(Rejilla->model()->index(Rejilla->currentIndex().row(), primero->Index()));
}

// Wide enough for every column shown and for the title, within the screen.
void DialogoBuscarRejilla::showEvent(QShowEvent *evento)
{
    // The sum of the column widths, plus the row header, both frame sides and a vertical scroll
    // bar.
    const int columnas = Rejilla->horizontalHeader()->length() + Rejilla->verticalHeader()->width() +
                         2 * Rejilla->frameWidth() + Rejilla->verticalScrollBar()->sizeHint().width();
    // A window manager draws the title in a bold face beside an icon and three buttons about as
    // wide as the title bar is high.
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics letra(negrita);
    // The title's bold width plus six squares each as wide as the font's height plus 6; with a
    // height of 16 that adds 132 pixels.
    const int titulo = letra.horizontalAdvance(windowTitle()) + 6 * (letra.height() + 6);
    const QScreen *pantalla = screen();
    // Capped at nine tenths of the screen's usable width; with no screen the columns' width is the
    // cap.
    const int maximo = pantalla ? pantalla->availableGeometry().width() * 9 / 10 : columnas;
    Rejilla->setMinimumWidth(std::min(columnas, maximo));
    const int margenes = layout() ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0;
    // The dialog never shrinks, and is at least 300 pixels high.
    resize(std::max({width(), std::min(titulo, maximo), Rejilla->minimumWidth() + margenes}), std::max(height(), 300));
    QDialog::showEvent(evento);
}

DialogoBuscarRejilla::~DialogoBuscarRejilla()
{
    // Covers a dialog destroyed without done: the index noted at opening is put back.
    if (!cerrado_ && lista_ && lista_->Active()) {
        try {
            lista_->SetIndexName(indiceOriginal_);
        } catch (const ErrorBaseDatos &) {
            // The index went with a reopened table; the cursor keeps the one it has.
        }
    }
}

void DialogoBuscarRejilla::Traducir()
{
    LBuscarPor->setText(DeCp1252(wwIntl1().SearchDialog.SearchByLabel));
    LBuscarCar->setText(DeCp1252(wwIntl1().SearchDialog.SearchCharLabel));
}

std::vector<std::string> DialogoBuscarRejilla::CamposBusqueda() const { return campos_; }

bool DialogoBuscarRejilla::SetCampoBusqueda(const std::string &campo)
{
    // The field is matched without regard to case against the fields offered.
    const auto it = std::find_if(campos_.begin(), campos_.end(),
                                 [&](const std::string &c) { return texto::CompararSinMayusculas(c, campo) == 0; });
    if (it == campos_.end() || !lista_ || !lista_->Active()) return false;
    const int i = static_cast<int>(it - campos_.begin());
    // Setting the index emits currentIndexChanged, which calls back here; in that call the index
    // already matches, so the calls stop there.
    if (CBBuscarPor->currentIndex() != i) CBBuscarPor->setCurrentIndex(i);   // comes back here
    try {
        // A refused index leaves the cursor's current one, shows the message and returns false.
        lista_->SetIndexName(lista_->IndiceQueEmpiezaPor(*it));
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
        return false;
    }
    // The text already typed is searched again under the new order.
    if (!EBuscar->text().isEmpty()) Buscar(ACp1252(EBuscar->text()));
    return true;
}

bool DialogoBuscarRejilla::Buscar(const std::string &texto)
{
    const int i = CBBuscarPor->currentIndex();
    if (!lista_ || !lista_->Active() || i < 0 || i >= static_cast<int>(campos_.size())) return false;
    TCampo *campo = lista_->FindField(campos_[static_cast<size_t>(i)]);
    if (!campo) return false;
    // Rows are read by place, so the cursor moves once, to the row found.
    const int filas = lista_->RecordCount();
    for (int f = 0; f < filas; ++f)
        if (Empieza(lista_->AsStringEnFila(f, campo->Index()), texto)) {
            const TBookmark b = lista_->BookmarkEnFila(f);
            // The shadow moves directly; the table itself moves through MoverCursor with the
            // entry.
            if (lista_ != tabla_) return lista_->GotoBookmark(b);
            return MoverCursor(entrada_, *lista_, [&] { return lista_->GotoBookmark(b); });
        }
    return false;
}

void DialogoBuscarRejilla::done(int resultado)
{
    if (lista_ && lista_->Active() && !cerrado_) {
        try {
            const bool sombra = lista_ != tabla_;
            // The row picked in the shadow becomes the table's.
            const TBookmark elegida = lista_->GetBookmark();
            if (resultado != QDialog::Accepted && !inicio_.Vacio())
                MoverCursor(sombra ? nullptr : entrada_, *lista_, [&] { return lista_->GotoBookmark(inicio_); });
            lista_->SetIndexName(indiceOriginal_);
            if (sombra && resultado == QDialog::Accepted && !elegida.Vacio() && tabla_ && tabla_->Active())
                MoverCursor(entrada_, *tabla_, [&] { return tabla_->GotoBookmark(elegida); });
        } catch (const ErrorBaseDatos &e) {
            MostrarMensaje(e.what());
        }
        // Set even after an error, so neither a second done nor the destructor restores again.
        cerrado_ = true;
    }
    QDialog::done(resultado);
}

// --- Filter dialog ---------------------------------------------------------------------------

DialogoFiltroRejilla::DialogoFiltroRejilla(TTabla *tabla, QWidget *padre, Metodo metodo)
    : QDialog(padre), tabla_(tabla), metodo_(metodo)
{
    setObjectName(QStringLiteral("DialogoFiltroRejilla"));
    LCampos = new QLabel(this);
    ListaCampos = new QListWidget(this);
    LCampos->setBuddy(ListaCampos);
    RBTodos = new QRadioButton(this);
    RBBuscados = new QRadioButton(this);
    GBOrden = new QGroupBox(this);
    RBAlfabetico = new QRadioButton(GBOrden);
    RBLogico = new QRadioButton(GBOrden);
    LValor = new QLabel(this);
    EValor = new QLineEdit(this);
    LValor->setBuddy(EValor);
    GBTipo = new QGroupBox(this);
    RBExacta = new QRadioButton(GBTipo);
    RBComienzo = new QRadioButton(GBTipo);
    RBCualquiera = new QRadioButton(GBTipo);
    CBMayusculas = new QCheckBox(this);
    RBPorValor = new QRadioButton(this);
    RBPorRango = new QRadioButton(this);
    LDesde = new QLabel(this);
    EDesde = new QLineEdit(this);
    BVaciarDesde = new QPushButton(this);
    LHasta = new QLabel(this);
    EHasta = new QLineEdit(this);
    BVaciarHasta = new QPushButton(this);
    LDesde->setBuddy(EDesde);
    LHasta->setBuddy(EHasta);
    BResumen = new QPushButton(this);
    BOtraBusqueda = new QPushButton(this);
    BLimpiar = new QPushButton(this);
    LResumen = new QLabel(this);
    TextoResumen = new QPlainTextEdit(this);
    TextoResumen->setReadOnly(true);
    LResumen->setBuddy(TextoResumen);
    LResumen->hide();
    TextoResumen->hide();
    Botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    const std::pair<QWidget *, const char *> nombres[] = {
        {LCampos, "LCampos"},           {ListaCampos, "ListaCampos"},     {RBTodos, "RBTodos"},
        {RBBuscados, "RBBuscados"},     {GBOrden, "GBOrden"},             {RBAlfabetico, "RBAlfabetico"},
        {RBLogico, "RBLogico"},         {LValor, "LValor"},               {EValor, "EValor"},
        {GBTipo, "GBTipo"},             {RBExacta, "RBExacta"},           {RBComienzo, "RBComienzo"},
        {RBCualquiera, "RBCualquiera"}, {CBMayusculas, "CBMayusculas"},   {RBPorValor, "RBPorValor"},
        {RBPorRango, "RBPorRango"},     {LDesde, "LDesde"},               {LHasta, "LHasta"},
        {EDesde, "EDesde"},             {EHasta, "EHasta"},               {BVaciarDesde, "BVaciarDesde"},
        {BVaciarHasta, "BVaciarHasta"}, {BResumen, "BResumen"},           {BOtraBusqueda, "BOtraBusqueda"},
        {BLimpiar, "BLimpiar"},         {LResumen, "LResumen"},           {TextoResumen, "TextoResumen"},
        {Botones, "Botones"},
    };
    // Object names are what the language file finds the controls by.
    for (const auto &[w, nombre] : nombres) w->setObjectName(QString::fromLatin1(nombre));

    // Radio groups: which fields, their order, how a value matches, value or range.
    for (auto par : {std::pair{RBTodos, RBBuscados}, std::pair{RBPorValor, RBPorRango}}) {
        auto *g = new QButtonGroup(this);
        g->addButton(par.first);
        g->addButton(par.second);
    }
    RBTodos->setChecked(true);
    RBLogico->setChecked(true);
    RBExacta->setChecked(true);
    RBPorValor->setChecked(true);

    auto *orden = new QVBoxLayout(GBOrden);
    orden->addWidget(RBAlfabetico);
    orden->addWidget(RBLogico);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(LCampos);
    izquierda->addWidget(ListaCampos, 1);
    izquierda->addWidget(RBTodos);
    izquierda->addWidget(RBBuscados);
    izquierda->addWidget(GBOrden);
    auto *tipo = new QVBoxLayout(GBTipo);
    tipo->addWidget(RBExacta);
    tipo->addWidget(RBComienzo);
    tipo->addWidget(RBCualquiera);
    tipo->addWidget(CBMayusculas);
    auto *rango = new QGridLayout;
    rango->addWidget(LDesde, 0, 0);
    rango->addWidget(EDesde, 0, 1);
    rango->addWidget(BVaciarDesde, 0, 2);
    rango->addWidget(LHasta, 1, 0);
    rango->addWidget(EHasta, 1, 1);
    rango->addWidget(BVaciarHasta, 1, 2);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(RBPorValor);
    derecha->addWidget(LValor);
    derecha->addWidget(EValor);
    derecha->addWidget(GBTipo);
    derecha->addWidget(RBPorRango);
    derecha->addLayout(rango);
    derecha->addStretch(1);
    auto *acciones = new QHBoxLayout;
    acciones->addWidget(BResumen);
    acciones->addWidget(BOtraBusqueda);
    acciones->addWidget(BLimpiar);
    acciones->addStretch(1);
    acciones->addWidget(Botones);
    auto *centro = new QHBoxLayout;
    centro->addLayout(izquierda, 1);
    centro->addLayout(derecha, 1);
    auto *capas = new QVBoxLayout(this);
    capas->addLayout(centro, 1);
    capas->addWidget(LResumen);
    capas->addWidget(TextoResumen);
    capas->addLayout(acciones);

    if (tabla_ && tabla_->Active()) {
        // The record filter is read under that method; otherwise the table's filter counts only
        // while it is on.
        const std::vector<CriterioFiltro> enVigor =
            metodo_ == Metodo::PorFiltroRegistro ? CriteriosDeCondiciones(tabla_->FiltroRegistro())
            : tabla_->Filtered()                 ? CriteriosDeCondiciones(tabla_->Filter())
                                                 : std::vector<CriterioFiltro>{};
        for (int i = 0; i < tabla_->FieldCount(); ++i) {
            const TCampo *c = tabla_->Fields(i);
            if (!c->Visible) continue;
            CriterioFiltro cr;
            cr.campo = c->FieldName();
            for (const CriterioFiltro &v : enVigor)
                if (texto::CompararSinMayusculas(v.campo, cr.campo) == 0) cr = v;
            // The name is set again, since the criterion copied may spell it in another case.
            cr.campo = c->FieldName();
            // criterios_ and etiquetas_ run in parallel over the visible fields; each list item
            // stores its index into them as user data.
            criterios_.push_back(cr);
            etiquetas_.push_back(c->Titulo());
        }
    }

    connect(ListaCampos, &QListWidget::currentRowChanged, this, [this] {
        // Skipped while LlenarLista refills the list; it sets actual_ itself afterwards.
        if (mostrando_) return;
        actual_ = Actual();
        Mostrar();
    });
    for (QRadioButton *b : {RBTodos, RBBuscados, RBAlfabetico, RBLogico})
        connect(b, &QRadioButton::toggled, this, [this](bool activo) {
            // Only the button turned on reacts, so each switch refills the list once.
            if (activo) LlenarLista();
        });
    // textEdited fires only for the user's typing, so Mostrar's setText does not save; the toggled
    // signals below rely on mostrando_ instead.
    for (QLineEdit *e : {EValor, EDesde, EHasta}) connect(e, &QLineEdit::textEdited, this, &DialogoFiltroRejilla::Guardar);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{RBExacta, RBComienzo, RBCualquiera, CBMayusculas, RBPorValor, RBPorRango})
        connect(b, &QAbstractButton::toggled, this, &DialogoFiltroRejilla::Guardar);
    connect(BVaciarDesde, &QPushButton::clicked, this, [this] {
        EDesde->clear();
        Guardar();
    });
    connect(BVaciarHasta, &QPushButton::clicked, this, [this] {
        EHasta->clear();
        Guardar();
    });
    connect(BLimpiar, &QPushButton::clicked, this, [this] {
        if (actual_ < 0) return;
        Vaciar(criterios_[static_cast<size_t>(actual_)]);
        // The cleared criterion takes the default match type rather than Exacta.
        criterios_[static_cast<size_t>(actual_)].tipo = porDefecto_;
        Mostrar();
    });
    connect(BOtraBusqueda, &QPushButton::clicked, this, [this] {
        for (CriterioFiltro &c : criterios_) {
            Vaciar(c);
            c.tipo = porDefecto_;
        }
        Mostrar();
        // With only searched fields listed, the list must now empty.
        LlenarLista();
    });
    connect(BResumen, &QPushButton::clicked, this, &DialogoFiltroRejilla::VerResumen);
    connect(Botones, &QDialogButtonBox::accepted, this, [this] {
        // The dialog stays open when the filter is refused or matches nothing.
        if (Aplicar()) accept();
    });
    connect(Botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&wwIntl1(), &TwwIntl::TextosCambiados, this, &DialogoFiltroRejilla::Traducir);
    Traducir();
    LlenarLista();
}

void DialogoFiltroRejilla::Traducir()
{
    const TwwIntl::TFilterDialog &t = wwIntl1().FilterDialog;
    LCampos->setText(DeCp1252(t.FieldsLabel));
    RBTodos->setText(DeCp1252(t.AllFieldsLabel));
    RBBuscados->setText(DeCp1252(t.SearchedFieldsLabel));
    GBOrden->setTitle(DeCp1252(t.FieldOrderLabel));
    RBAlfabetico->setText(DeCp1252(t.AlphabeticLabel));
    RBLogico->setText(DeCp1252(t.LogicalLabel));
    LValor->setText(DeCp1252(t.FieldValueLabel));
    GBTipo->setTitle(DeCp1252(t.SearchTypeLabel));
    LResumen->setText(DeCp1252(t.SummarySearchLabel));
    RBExacta->setText(DeCp1252(t.MatchExactLabel));
    RBComienzo->setText(DeCp1252(t.MatchStartLabel));
    RBCualquiera->setText(DeCp1252(t.MatchAnyLabel));
    CBMayusculas->setText(DeCp1252(t.CaseSensitiveLabel));
    RBPorValor->setText(DeCp1252(t.ByValueLabel));
    RBPorRango->setText(DeCp1252(t.ByRangeLabel));
    LDesde->setText(DeCp1252(t.StartingRangeLabel));
    LHasta->setText(DeCp1252(t.EndingRangeLabel));
    BResumen->setText(DeCp1252(t.BtnViewSummary));
    BResumen->setToolTip(DeCp1252(t.BtnViewSummaryHint));
    BOtraBusqueda->setText(DeCp1252(t.BtnNewSearch));
    BOtraBusqueda->setToolTip(DeCp1252(t.BtnNewSearchHint));
    BLimpiar->setText(DeCp1252(t.BtnClearFilterValue));
    BLimpiar->setToolTip(DeCp1252(t.BtnClearFilterValueHint));
    BVaciarDesde->setText(DeCp1252(t.BtnClearMin));
    BVaciarHasta->setText(DeCp1252(t.BtnClearMax));
    // An open summary is rewritten with the new labels.
    if (TextoResumen->isVisible()) TextoResumen->setPlainText(DeCp1252(Resumen()));
}

// The fields list: every field or only those with a criterion, in the table's order or by label.
// The field being edited stays chosen while it is listed.
void DialogoFiltroRejilla::LlenarLista()
{
    std::vector<int> orden;
    for (int i = 0; i < static_cast<int>(criterios_.size()); ++i)
        if (RBTodos->isChecked() || !criterios_[static_cast<size_t>(i)].Vacio()) orden.push_back(i);
    if (RBAlfabetico->isChecked())
        std::stable_sort(orden.begin(), orden.end(), [this](int a, int b) {
            return texto::CompararSinMayusculas(etiquetas_[static_cast<size_t>(a)], etiquetas_[static_cast<size_t>(b)]) < 0;
        });
    // Clearing and refilling emit currentRowChanged; the flag makes the handler skip them.
    mostrando_ = true;
    ListaCampos->clear();
    int fila = -1;
    for (int i : orden) {
        auto *item = new QListWidgetItem(DeCp1252(etiquetas_[static_cast<size_t>(i)]), ListaCampos);
        item->setData(Qt::UserRole, i);
        if (i == actual_) fila = ListaCampos->count() - 1;
    }
    // A current field no longer listed gives way to the first row; an empty list leaves -1, and
    // Mostrar disables the editors.
    if (fila < 0 && ListaCampos->count() > 0) fila = 0;
    ListaCampos->setCurrentRow(fila);
    mostrando_ = false;
    actual_ = Actual();
    Mostrar();
}

int DialogoFiltroRejilla::Actual() const
{
    const QListWidgetItem *item = ListaCampos->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

bool DialogoFiltroRejilla::ElegirCampo(const std::string &campo)
{
    for (int f = 0; f < ListaCampos->count(); ++f) {
        const int i = ListaCampos->item(f)->data(Qt::UserRole).toInt();
        if (texto::CompararSinMayusculas(criterios_[static_cast<size_t>(i)].campo, campo) == 0) {
            ListaCampos->setCurrentRow(f);
            return true;
        }
    }
    return false;
}

// The editors show the current field's criterion.
void DialogoFiltroRejilla::Mostrar()
{
    mostrando_ = true;
    const bool hay = actual_ >= 0;
    // With no current field the editors show an empty criterion.
    const CriterioFiltro c = hay ? criterios_[static_cast<size_t>(actual_)] : CriterioFiltro{};
    EValor->setText(DeCp1252(c.valor));
    EDesde->setText(DeCp1252(c.desde));
    EHasta->setText(DeCp1252(c.hasta));
    (c.tipo == TTipoCoincidencia::Comienzo ? RBComienzo : c.tipo == TTipoCoincidencia::Cualquiera ? RBCualquiera : RBExacta)
        ->setChecked(true);
    CBMayusculas->setChecked(c.sensibleMayusculas);
    (c.porRango ? RBPorRango : RBPorValor)->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{EValor, GBTipo, RBPorValor, RBPorRango, EDesde, EHasta,
                                                       BVaciarDesde, BVaciarHasta, BLimpiar})
        w->setEnabled(hay);
    // After the loop above enables all by hay, the value editors stay on only by value and the
    // range editors only by range.
    EValor->setEnabled(hay && !c.porRango);
    GBTipo->setEnabled(hay && !c.porRango);
    for (QWidget *w : std::initializer_list<QWidget *>{EDesde, EHasta, BVaciarDesde, BVaciarHasta})
        w->setEnabled(hay && c.porRango);
    mostrando_ = false;
}

void DialogoFiltroRejilla::SetCoincidenciaPorDefecto(TTipoCoincidencia tipo)
{
    porDefecto_ = tipo;
    for (CriterioFiltro &c : criterios_)
        if (c.Vacio()) c.tipo = tipo;
    Mostrar();
}

// The editors' state goes into the current field's criterion.
void DialogoFiltroRejilla::Guardar()
{
    // Skipped while the editors are being filled, or when no field is current.
    if (mostrando_ || actual_ < 0) return;
    CriterioFiltro &c = criterios_[static_cast<size_t>(actual_)];
    c.valor = ACp1252(EValor->text());
    c.desde = ACp1252(EDesde->text());
    c.hasta = ACp1252(EHasta->text());
    c.tipo = RBComienzo->isChecked() ? TTipoCoincidencia::Comienzo
                                     : RBCualquiera->isChecked() ? TTipoCoincidencia::Cualquiera : TTipoCoincidencia::Exacta;
    c.sensibleMayusculas = CBMayusculas->isChecked();
    const bool cambioRango = c.porRango != RBPorRango->isChecked();
    c.porRango = RBPorRango->isChecked();
    // Mostrar is needed only when the way changes, as it swaps which editors are enabled.
    if (cambioRango) Mostrar();   // enables the editors of the chosen way
    if (TextoResumen->isVisible()) TextoResumen->setPlainText(DeCp1252(Resumen()));
}

std::string DialogoFiltroRejilla::Resumen() const
{
    const TwwIntl::TFilterDialog &t = wwIntl1().FilterDialog;
    std::string r;
    for (size_t i = 0; i < criterios_.size(); ++i) {
        const CriterioFiltro &c = criterios_[i];
        // Empty criteria are skipped. Example: label Ciudad, start match on "Ma" gives "Ciudad: "
        // + the start label without its mark + " 'Ma'".
        if (c.Vacio()) continue;
        r += etiquetas_[i] + ": ";
        if (c.porRango) {
            r += SinAtajo(t.ByRangeLabel) + " '" + c.desde + "' - '" + c.hasta + "'";
        } else {
            const std::string &tipo = c.tipo == TTipoCoincidencia::Comienzo     ? t.MatchStartLabel
                                      : c.tipo == TTipoCoincidencia::Cualquiera ? t.MatchAnyLabel
                                                                                : t.MatchExactLabel;
            r += SinAtajo(tipo) + " '" + c.valor + "'";
        }
        if (c.sensibleMayusculas) r += ", " + SinAtajo(t.CaseSensitiveLabel);
        r += '\n';
    }
    return r;
}

void DialogoFiltroRejilla::VerResumen()
{
    const std::string r = Resumen();
    // With no criterion at all a message is shown and the summary stays hidden.
    if (r.empty()) {
        MostrarMensaje(wwIntl1().UserMessages.FilterDlgNoCriteria);
        return;
    }
    TextoResumen->setPlainText(DeCp1252(r));
    LResumen->show();
    TextoResumen->show();
}

bool DialogoFiltroRejilla::Aplicar()
{
    // Without an open table there is nothing to filter, and the dialog closes.
    if (!tabla_ || !tabla_->Active()) return true;
    const std::vector<CondicionFiltro> condiciones = CondicionesDeCriterios(criterios_);
    if (metodo_ == Metodo::PorFiltroRegistro) {
        const std::vector<CondicionFiltro> antes = tabla_->FiltroRegistro();
        try {
            tabla_->SetFiltroRegistro(condiciones);
            // Accepted when the conditions are none or leave rows; otherwise the previous record
            // filter is put back and the dialog stays open.
            if (condiciones.empty() || !tabla_->IsEmpty()) return true;
            tabla_->SetFiltroRegistro(antes);
            MostrarMensaje(wwIntl1().UserMessages.LocateNoMatches);
        } catch (const ErrorBaseDatos &e) {
            MostrarMensaje(e.what());
        }
        return false;
    }
    const std::vector<CondicionFiltro> antes = tabla_->Filter();
    const bool filtradaAntes = tabla_->Filtered();
    try {
        if (condiciones.empty()) {
            // No conditions turn the filter off; the conditions set before are left in place.
            tabla_->SetFiltered(false);
            return true;
        }
        tabla_->SetFilter(condiciones);
        tabla_->SetFiltered(true);
        if (!tabla_->IsEmpty()) return true;
        // A filter that leaves no rows is undone, both its conditions and whether it was on.
        tabla_->SetFilter(antes);
        tabla_->SetFiltered(filtradaAntes);
        MostrarMensaje(wwIntl1().UserMessages.LocateNoMatches);
    } catch (const ErrorBaseDatos &e) {
        MostrarMensaje(e.what());
    }
    return false;
}
