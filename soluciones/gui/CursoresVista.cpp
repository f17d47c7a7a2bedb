/*
 * Builds and drives the header of the teacher, group and room pages of a solution view.
 * CrearCabecera assembles a panel with a data navigator and field labels over the view's own
 * table, from the static Cabecera for the kind. It wires the navigator's search button to a modal
 * dialog over the matching list table. Abrir points the view's own tables at the data folder and
 * opens them along with the shared lists, and Cerrar clears their change callbacks and closes
 * them. IgualarOrden copies the data module's index names onto the view's tables, Releer refreshes
 * one table, and Seguir moves a view table to an abbreviation.
 */
#include "soluciones/gui/CursoresVista.h"

#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/navegadordatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/gui/EstadoVista.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/informessesiones.h"
#include "soluciones/vista.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using namespace piezasmarco;

// The texts in this file are cp1252 and are converted here.
QString Q(const char *cp1252) { return DeCp1252(cp1252); }

// The nine hints of a navigator: first, back ten, prior, next, forward ten, last, mark, go to the
// mark, search.
void PistasNavegador(NavegadorDatos *n, const std::array<const char *, 9> &pistas)
{
    using B = NavegadorDatos;
    // The button order of SetBotones and of the local array must match the hint array, since
    // pistas[i] goes to botones[i].
    n->SetBotones({B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10, B::Ultimo,
                   B::Marcar, B::VolverAMarca, B::Buscar});
    const B::Boton botones[] = {B::Primero, B::Retroceder10, B::Anterior, B::Siguiente, B::Avanzar10,
                         B::Ultimo, B::Marcar, B::VolverAMarca, B::Buscar};
    for (int i = 0; i < 9; ++i) n->SetPista(botones[i], Q(pistas[i]));
}

void AbrirSiCerrada(TTabla &t)
{
    if (t.Active()) return;
    try {
        t.Open();
    } catch (const ErrorBaseDatos &) {
        // A working table that does not exist yet leaves its view empty.
    }
}

QWidget *Panel(QWidget *padre, const char *nombre)
{
    auto *p = Nuevo<QWidget>(padre, nombre);
    // A horizontal layout with 2-pixel margins, which Texto and Navegador add into.
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(2, 2, 2, 2);
    return p;
}

// A data text in blue bold Arial.
void Texto(QWidget *panel, const char *nombre, TTabla *t, const char *campo)
{
    auto *e = Nuevo<EtiquetaCampo>(panel, nombre);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    e->setFont(f);
    QPalette pal = e->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    e->setPalette(pal);
    e->SetCampo(t, campo);
    panel->layout()->addWidget(e);
}

NavegadorDatos *Navegador(QWidget *panel, const char *nombre, TTabla *t)
{
    auto *n = Nuevo<NavegadorDatos>(panel, nombre);
    n->SetTabla(t);
    panel->layout()->addWidget(n);
    return n;
}

} // namespace

TCursoresVista::TCursoresVista(TEstadoVista &vista, QWidget *marco) : vista_(vista), marco_(marco) {}

TCursoresVista::~TCursoresVista() = default;

namespace {

// The header of each single-entity page: its panel, the navigator with its hints, the panel of the
// record's texts when it has its own, the texts (the search dialog lists their fields), the shadow
// list and the title of the search.
struct Cabecera {
    int tipo;
    // A null textos puts the texts straight into the header panel.
    const char *panel, *navegador, *textos;
    std::array<const char *, 9> pistas;
    std::vector<std::pair<const char *, const char *>> campos;   // data text, field
    // Member pointers, read through DataMod and TitulosBusqueda only when a search runs.
    TTabla TDataMod::*lista;
    std::string TTitulosBusqueda::*titulo;
};

const Cabecera &CabeceraDe(int tipo)
{
    // Built once and kept static, so the search lambda can keep a reference to an entry.
    static const Cabecera cabeceras[] = {
        {VistaProfe, "Panel4", "wwDBNavigatorProf", nullptr,
         {"Primer profesor", "Retroceder 10 profesores", "Profesor anterior", "Profesor siguiente",
          "Avanzar 10 profesores", "\xDAltimo profesor", "Marcar profesor", "Ir a profesor marcado",
          "Buscar profesor"},
         {{"DBTAbrevProf", campo::ABREV}, {"DBTProf", campo::NOMBRE}},
         &TDataMod::TablaProfList, &TTitulosBusqueda::profes},
        {VistaGrupo, "Panel5", "wwDBNavigatorGrup", "Panel7",
         {"Primer grupo", "Retroceder 10 grupos", "Grupo anterior", "Grupos siguiente", "Avanzar 10 grupos",
          "\xDAltimo grupo", "Marcar grupo", "Ir a grupo marcado", "Buscar grupo"},
         {{"DBTAbrevGrup", campo::ABREV}, {"DBTTurno", campo::TURNO}, {"DBTNivel", campo::NIVEL},
          {"DBTCurso", campo::CURSO}, {"DBTGrupo", campo::GRUPO}},
         &TDataMod::TablaGrupList, &TTitulosBusqueda::grupos},
        {VistaAula, "Panel2", "wwDBNavigatorAula", nullptr,
         {"Primer aula", "Retroceder 10 aulas", "Aula anterior", "Aula siguiente", "Avanzar 10 aulas",
          "\xDAlatima aula", "Marcar aula", "Ir a aula marcada", "Buscar aula"},
         {{"DBTAbrevAula", campo::ABREV}, {"DBTAula", campo::NOMBRE}},
         &TDataMod::TablaAulaList, &TTitulosBusqueda::aulas},
    };
    // Any kind other than teacher or group gets the room header.
    return cabeceras[tipo == VistaProfe ? 0 : tipo == VistaGrupo ? 1 : 2];
}

} // namespace

void TCursoresVista::CrearCabecera(int tipo, QWidget *pagina)
{
    const Cabecera &c = CabeceraDe(tipo);
    TTabla &tabla = vista_.Tabla(tipo);
    QWidget *cabecera = Panel(pagina, c.panel);
    NavegadorDatos *n = Navegador(cabecera, c.navegador, &tabla);
    QWidget *textos = cabecera;
    // The group page puts its texts in a panel of their own, with zero margins, inside the header.
    if (c.textos) {
        textos = Nuevo<QWidget>(cabecera, c.textos);
        textos->setLayout(new QHBoxLayout);
        textos->layout()->setContentsMargins(0, 0, 0, 0);
        cabecera->layout()->addWidget(textos);
    }
    for (const auto &[nombre, campoTexto] : c.campos) Texto(textos, nombre, &tabla, campoTexto);
    // The stretch keeps the navigator and the texts at the left.
    static_cast<QHBoxLayout *>(cabecera->layout())->addStretch(1);
    pagina->layout()->addWidget(cabecera);
    PistasNavegador(n, c.pistas);
    // The lambda captures this, the static Cabecera entry and the view's table by reference. The
    // search fields are the header's fields, in the same order.
    connect(n, &NavegadorDatos::BuscarPulsado, this, [this, &c, &tabla] {
        if (!DataMod) return;
        std::vector<std::string> campos;
        for (const auto &texto : c.campos) campos.emplace_back(texto.second);
        // The page table is found through the shared list of its kind, under the search title of
        // that kind.
        Buscar(tabla, DataMod->*c.lista, (TitulosBusqueda().*c.titulo).c_str(), campos);
    });
}

void TCursoresVista::Abrir()
{
    if (!DataMod) return;
    const std::string &carpeta = DataMod->Database.Carpeta;
    const std::pair<TTabla *, const char *> propias[] = {
        {&vista_.TablaProf, "prof.dbf"}, {&vista_.TablaGrup, "grup.DBF"}, {&vista_.TablaAula, "aula.DBF"}};
    for (const auto &[t, nombre] : propias) {
        // Each own table gets the data folder and its file name before opening; a file that cannot
        // be opened leaves the table closed.
        t->SetDatabaseName(carpeta);
        t->SetTableName(nombre);
        AbrirSiCerrada(*t);
    }
    // The shared lists are opened as well, since the search dialog and the boxes read them.
    for (TTabla *t : {&DataMod->TablaProfList, &DataMod->TablaGrupList, &DataMod->TablaAulaList,
                      &DataMod->TablaTextosCelda})
        AbrirSiCerrada(*t);
}

void TCursoresVista::Cerrar()
{
    for (TTabla *t : {&vista_.TablaProf, &vista_.TablaGrup, &vista_.TablaAula}) {
        // The change callback is cleared before the table is closed.
        t->OnDataChange = nullptr;
        if (t->Active()) t->Close();
    }
}

void TCursoresVista::IgualarOrden()
{
    if (!DataMod) return;
    const std::pair<TTabla *, TTabla *> pares[] = {{&DataMod->TablaProf, &vista_.TablaProf},
                                                   {&DataMod->TablaGrup, &vista_.TablaGrup},
                                                   {&DataMod->TablaAula, &vista_.TablaAula}};
    for (const auto &[datos, propia] : pares) {
        if (datos->Active()) {
            // The data module's buffers are flushed whenever it is open, even when the index names
            // already match.
            datos->FlushBuffers();
            if (propia->Active() && propia->IndexName() != datos->IndexName())
                propia->SetIndexName(datos->IndexName());
        }
    }
}

void TCursoresVista::Releer(int tipo)
{
    TTabla &t = vista_.Tabla(tipo);
    // A closed table is not reopened; its change handler is called with a null second argument
    // instead.
    if (t.Active()) t.Refresh();
    else if (t.OnDataChange) t.OnDataChange(t, nullptr);
}

void TCursoresVista::Seguir(const QString &paginaDatos, int tipo, const std::string &abrev)
{
    const struct {
        const char *datos;
        int tipo;
    } pares[] = {{"TabProfes", VistaProfe}, {"TabGrupos", VistaGrupo}, {"TabAulas", VistaAula}};
    for (const auto &p : pares) {
        // Acts only when both the data page and the kind match one of the three pairs.
        if (paginaDatos != QLatin1String(p.datos) || tipo != p.tipo) continue;
        TTabla &t = vista_.Tabla(tipo);
        if (!t.Active()) return;
        // EnSincronizacion is 1 while the index is set and the key sought. The table is left
        // indexed by ABREV.
        if (DataMod) DataMod->EnSincronizacion = 1;
        t.SetIndexName(campo::ABREV);
        t.FindKey({abrev});
        if (DataMod) DataMod->EnSincronizacion = 0;
        return;
    }
}

void TCursoresVista::Buscar(TTabla &tabla, TTabla &lista, const char *titulo,
                            const std::vector<std::string> &campos)
{
    // Both the page table and its list must be open.
    if (!tabla.Active() || !lista.Active()) return;
    QDialog d(marco_);
    d.setObjectName(QStringLiteral("wwSearchDialog"));
    d.setWindowTitle(Q(titulo));
    auto *l = new QVBoxLayout(&d);
    auto *busca = new QLineEdit(&d);
    auto *rejilla = new RejillaDatos(&d);
    rejilla->opciones = RejillaDatos::Opciones{false, false, false, false, false};
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the listed fields: given to the grid before its table, so that its current cell is
    // on one of them and not on a hidden column it would scroll to.
    std::vector<RejillaDatos::Columna> columnas;
    // Each listed field becomes a column with empty further settings.
    for (const std::string &campo : campos) columnas.push_back({campo, {}, 0});
    rejilla->SetColumnas(std::move(columnas));
    rejilla->SetTabla(&lista);
    // In the order listed, the abbreviation first.
    for (size_t k = 0; k < campos.size(); ++k)
        if (const TCampo *f = lista.FindField(campos[k])) {
            QHeaderView *cabecera = rejilla->horizontalHeader();
            cabecera->moveSection(cabecera->visualIndex(f->Index()), static_cast<int>(k));
        }
    // The abbreviation, which the typing searches, is the current column.
    if (const TCampo *abrev = lista.FindField(campo::ABREV); abrev && rejilla->currentIndex().isValid())
        rejilla->setCurrentIndex(rejilla->model()->index(rejilla->currentIndex().row(), abrev->Index()));
    // Wide enough for every listed column, within the screen.
    const int ancho = rejilla->horizontalHeader()->length() + rejilla->verticalHeader()->sizeHint().width() +
                      2 * rejilla->frameWidth() + rejilla->verticalScrollBar()->sizeHint().width();
    // The width is capped at nine tenths of the screen's available width; with no frame it is not
    // capped.
    const QScreen *pantalla = marco_ ? marco_->screen() : nullptr;
    rejilla->setMinimumWidth(pantalla ? std::min(ancho, pantalla->availableGeometry().width() * 9 / 10) : ancho);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    l->addWidget(busca);
    l->addWidget(rejilla);
    l->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    connect(rejilla, &QAbstractItemView::doubleClicked, &d, &QDialog::accept);
    // Typing goes to the first listed row whose abbreviation starts with the text.
    connect(busca, &QLineEdit::textEdited, &d, [&lista](const QString &t) {
        // Typing moves the list's current record; with no match the list goes back to its first
        // record.
        const std::string buscado = ACp1252(t);
        lista.First();
        while (!lista.Eof() && lista.FieldByName(campo::ABREV)->AsString().compare(0, buscado.size(), buscado) != 0)
            lista.Next();
        if (lista.Eof()) lista.First();
    });
    // The choice is the list's current record when the dialog is accepted; an empty list ends the
    // search.
    if (d.exec() != QDialog::Accepted || lista.IsEmpty()) return;
    const std::string abrev = lista.FieldByName(campo::ABREV)->AsString();
    // The page table is scanned from its first record with controls disabled. When the
    // abbreviation is not found, the earlier record is restored from the bookmark.
    TBookmark antes = tabla.GetBookmark();
    tabla.DisableControls();
    tabla.First();
    while (!tabla.Eof() && tabla.FieldByName(campo::ABREV)->AsString() != abrev) tabla.Next();
    if (tabla.Eof()) tabla.GotoBookmark(antes);
    // Controls are enabled again only once the final position is set.
    tabla.EnableControls();
}
