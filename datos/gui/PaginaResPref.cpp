/*
 * Builds the preferences summary page and fills its grid on demand. Four toggle buttons each run
 * the summary with their own tag, and four editable lookup combos hold the subject, group, teacher
 * and room patterns passed with it. Showing the page turns off line editing, hides the side forms,
 * opens the four list tables the combos look up in, and resets every pattern to "*". A click
 * passes the tag and the four patterns to CalcularResumenPref and lays its cells out in a
 * read-only table.
 */
#include "datos/gui/PaginaResPref.h"

#include "datos/gui/MarcoPaginas.h"
#include "datos/gui/componentes.h"
#include "datos/preferencias.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <string>
#include <vector>

TPaginaResPref::TPaginaResPref(MarcoPaginas &marco, TDataMod *dm)
    : marco_(marco), dm_(dm)
{
    using namespace componentes;
    setObjectName(QStringLiteral("TabResPref"));
    QWidget *p = this;
    auto *l = new QVBoxLayout(p);
    auto *arriba = new QHBoxLayout;
    LPreferde = Etiqueta("LPreferde", "Preferencias de:", p);
    BPrefAsig = Boton("BPrefAsig", "Asignaturas", p);
    BPrefProf = Boton("BPrefProf", "Profesores", p);
    BPrefGrup = Boton("BPrefGrup", "Grupos", p);
    BPrefAula = Boton("BPrefAula", "Aulas", p);
    LPrefAsig = Etiqueta("LPrefAsig", "Asig:", p);
    LPrefGrup = Etiqueta("LPrefGrup", "Grupo:", p);
    LPrefProf = Etiqueta("LPrefProf", "Profesor:", p);
    LPrefAula = Etiqueta("LPrefAula", "Aula:", p);
    Conmutables({BPrefAsig, BPrefProf, BPrefGrup, BPrefAula});

    const std::vector<std::string> abrevNombre = {campo::ABREV, campo::NOMBRE};
    // Each entry holds a reference to a member pointer, so the loop below sets the page's own
    // combo members rather than copies.
    const struct {
        CombinacionBusqueda *&combo;
        const char *nombre;
        TTabla *lista;
        std::vector<std::string> campos;
    } combos[] = {
        {wwDBLookupComboDlgNomAsg1, "wwDBLookupComboDlgNomAsg1", dm_ ? &dm_->TablaNomAsgList : nullptr, abrevNombre},
        {wwDBLookupComboDlgGrupos1, "wwDBLookupComboDlgGrupos1", dm_ ? &dm_->TablaGrupList : nullptr,
         {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO}},
        {wwDBLookupComboDlgProfes1, "wwDBLookupComboDlgProfes1", dm_ ? &dm_->TablaProfList : nullptr, abrevNombre},
        {wwDBLookupComboDlgAulas1, "wwDBLookupComboDlgAulas1", dm_ ? &dm_->TablaAulaList : nullptr, abrevNombre},
    };
    for (const auto &c : combos) {
        c.combo = Nombrar(new CombinacionBusqueda(p), c.nombre);
        c.combo->setEditable(true);
        // Without a data module a combo gets no list to look up in; it stays a plain editable box.
        if (c.lista) c.combo->SetLista(c.lista, c.campos, campo::ABREV);
    }
    // The tags follow the order subjects 1, groups 2, teachers 3, rooms 4, which is not the
    // buttons' left-to-right order of subjects, teachers, groups, rooms.
    const std::pair<QPushButton *, int> botones[] = {{BPrefAsig, 1}, {BPrefGrup, 2}, {BPrefProf, 3}, {BPrefAula, 4}};
    for (const auto &[b, tag] : botones)
        connect(b, &QPushButton::clicked, this, [this, tag = tag] { BResPrefClick(tag); });

    for (QWidget *w : std::initializer_list<QWidget *>{LPreferde, BPrefAsig, BPrefProf, BPrefGrup, BPrefAula})
        arriba->addWidget(w);
    arriba->addStretch(1);
    l->addLayout(arriba);
    auto *patrones = new QHBoxLayout;
    const std::pair<QLabel *, QWidget *> pares[] = {{LPrefAsig, wwDBLookupComboDlgNomAsg1},
                                                    {LPrefGrup, wwDBLookupComboDlgGrupos1},
                                                    {LPrefProf, wwDBLookupComboDlgProfes1},
                                                    {LPrefAula, wwDBLookupComboDlgAulas1}};
    for (const auto &[etiqueta, combo] : pares) {
        patrones->addWidget(etiqueta);
        patrones->addWidget(combo);
    }
    patrones->addStretch(1);
    l->addLayout(patrones);
    SGResPref = Nombrar(new QTableWidget(p), "SGResPref");
    l->addWidget(SGResPref, 1);
}

void TPaginaResPref::TabResPrefShow()
{
    // Line editing is switched off before the tables are touched, since this page has no record
    // grid for those commands.
    marco_.Comandos().DesactivarEdicion();
    marco_.OcultarFormasLaterales();
    TDataMod &d = *dm_;
    for (TTabla *t : {&d.TablaNomAsgList, &d.TablaProfList, &d.TablaGrupList, &d.TablaAulaList})
        if (!t->Active()) t->Open();
    for (CombinacionBusqueda *c :
         {wwDBLookupComboDlgNomAsg1, wwDBLookupComboDlgGrupos1, wwDBLookupComboDlgProfes1, wwDBLookupComboDlgAulas1})
        c->setEditText(QStringLiteral("*"));
}

void TPaginaResPref::BResPrefClick(int tag)
{
    // Each combo's shown text, typed or picked, is converted by ACp1252 before it goes into the
    // summary.
    const auto patron = [](CombinacionBusqueda *c) { return ACp1252(c->currentText()); };
    const ResumenPref r = CalcularResumenPref(tag, patron(wwDBLookupComboDlgNomAsg1), patron(wwDBLookupComboDlgGrupos1),
                                              patron(wwDBLookupComboDlgProfes1), patron(wwDBLookupComboDlgAulas1));
    // A summary with no columns leaves the grid showing whatever it held before.
    if (r.columnas == 0) return;
    QTableWidget *g = SGResPref;
    g->clear();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A zero minimum section size lets the width set below be smaller than the header's default
    // minimum.
    g->horizontalHeader()->setMinimumSectionSize(0);
    g->setColumnCount(r.columnas);
    g->setRowCount(r.filas);
    // The width of "O0000000" in the grid's font is the usual cell width, the floor for every
    // column.
    const int ancho = QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("O0000000"));
    const QBrush fijo(QColor(192, 192, 192));
    for (int f = 0; f < r.filas; ++f)
        for (int c = 0; c < r.columnas; ++c) {
            // Cells take no editing or selection, since only Qt::ItemIsEnabled is set.
            auto *item = new QTableWidgetItem(DeCp1252(r.Celda(f, c)));
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            // Three heading rows and the hours' column stay grey, as a string grid's fixed cells.
            if (f < 3 || c == 0) item->setBackground(fijo);
            g->setItem(f, c, item);
        }
    // A column is as wide as its widest text, a day's name included, and never narrower than
    // the usual cell; a half hour's column unused is hidden.
    g->resizeColumnsToContents();
    for (int c = 0; c < r.columnas; ++c) {
        g->setColumnHidden(c, r.anchoCero[c]);
        g->setColumnWidth(c, std::max(ancho, g->columnWidth(c)));
    }
}
