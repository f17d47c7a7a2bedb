/*
 * Runs the session-information panel, which has two pages: one describes a session and lets the
 * user reassign its resources, and the other edits the five lines of a free text. The panel's
 * state is a set of indices: SesionActual, SesionEditada, SesionMostrada, TextoActual and
 * TextoEditado. Each button handler changes these indices, calls an engine operation, then calls
 * Preparar to choose the page and redraw it, and asks the current frame to refresh. A placed
 * session is reassigned through SacarYPoner, which records a journal mark and a snapshot of the
 * ring, so a refused put can go back where it stood. TServiciosInfoSesion creates the panel and
 * passes status and stored-session text to the solutions window.
 */
#include "soluciones/gui/InfoSesion.h"

#include "motor/anillos.h"
#include "motor/busquedas.h"
#include "motor/comprobacion_local.h"
#include "motor/regenerar.h"
#include "motor/traducir.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/componentes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/servicio.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/descripcion.h"
#include "soluciones/diario.h"
#include "soluciones/editorsesion.h"
#include "soluciones/gui/ComponentesSesion.h"
#include "soluciones/gui/EditarSesion.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/PaginaTextoLibre.h"
#include "soluciones/mover.h"
#include "soluciones/operaciones.h"
#include "soluciones/textos_soluciones.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

namespace {

// The distribution shown or hidden with the scroll area that holds it, which otherwise keeps its
// room in the panel.
void VerDistribucion(TRejillaConex *d, bool ver)
{
    d->setVisible(ver);
    // The grid sits in the scroll area's viewport, so the area is the viewport's parent; when that
    // parent is not a QScrollArea, only the grid is shown or hidden.
    QWidget *vista = d->parentWidget();
    if (auto *area = qobject_cast<QScrollArea *>(vista ? vista->parentWidget() : nullptr)) area->setVisible(ver);
}

using namespace solucion;

// A predefined-line box that tells its owner before it drops its list down.
class CajaDesplegable : public CombinacionBusqueda {
public:
    using CombinacionBusqueda::CombinacionBusqueda;
    // May be empty, in which case the list opens with no call.
    std::function<void()> AlDesplegar;
    void showPopup() override
    {
        // Called before the list opens. The text page uses it to save the typed lines and refill
        // the page before the user picks a line.
        if (AlDesplegar) AlDesplegar();
        CombinacionBusqueda::showPopup();
    }
};

// A shaped button with its hint, the hint translated by its key.
QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto, const char *clavePista, const char *pista)
{
    // The tooltip passes through DeCp1252, like every other text built from cp1252 strings in this
    // panel.
    auto *b = SinDefecto(Componente<QPushButton>(padre, nombre, texto));
    b->setToolTip(DeCp1252(Clave(clavePista, pista)));
    return b;
}

// Empties every field of the stored-session description by writing a terminator at its start.
// BLimpiarClick clears fewer fields and leaves Duracion, Tipo and Posicion as they are.
void VaciarDescripcion()
{
    TDescSesionEditada &d = DescSesionEditada;
    d.Asig[0] = d.Prof[0] = d.Grup[0] = d.Aula[0] = d.Duracion[0] = d.Tipo[0] = '\0';
    d.Posicion[0] = d.ProfIndet[0] = d.PatronAula[0] = '\0';
}

// An empty box gives NINGUNO without a search. PNumRecursos is set just before the search so it
// refers to the count of the array being searched. A found id that comploc::Concreto rejects also
// gives NINGUNO.
int IdDe(const std::string &texto, TRecurso *arr, int &cuenta)
{
    if (texto.empty()) return NINGUNO;
    PNumRecursos = &cuenta;
    const int id = BuscarRecurso(arr, texto.c_str(), -1);
    return comploc::Concreto(id) ? id : NINGUNO;
}

// The teacher (or room) a session is shown under: its own, or the chosen one for a '*'.
std::string AbrevPropia(TRecurso *arr, int cap, int propio, int elegido)
{
    // Ids below INDETERMINADO are concrete and shown as they are. For a '*', the chosen id is used
    // only when it is non-negative, below INDETERMINADO, and its record's ID is below NINGUNO.
    // Anything else gives an empty label.
    if (propio < INDETERMINADO) return Abrev(arr, cap, propio);
    if (propio == INDETERMINADO && elegido < INDETERMINADO && elegido >= 0 && arr[elegido].ID < NINGUNO)
        return Abrev(arr, cap, elegido);
    return {};
}

// Zero, negative numbers and anything from NINGUNO up give empty text, so an absent connection
// leaves its label blank. For example, 5 gives "5" and NINGUNO gives "".
std::string Numero(int n) { return n >= 1 && n < NINGUNO ? std::to_string(n) : std::string(); }

void AvisoLimite()
{
    // The message carries MaxTextosLibres in its %d. MB_ICONSTOP marks it as a stop, with only an
    // OK button.
    CajaMensaje(FormatearMensaje("SLimTextLib", "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)",
                                 MaxTextosLibres),
                TituloAtencion, MB_OK | MB_ICONSTOP);
}

// The reassignments and flags of the members of a ring, to put back as they were.
struct EstadoMiembro {
    // i is the session index; the other fields are copies of that member's ProfeReasig,
    // GrupoReasig, AulaReasig and Marcas.
    int i, prof, grup, aula, marcas;
};

// Takes one entry per ring member that RecorrerAnillo visits, bounded by UltimaSesion. It is taken
// before any change so callers can compare against it or restore from it.
std::vector<EstadoMiembro> EstadoDeAnillo(int s)
{
    std::vector<EstadoMiembro> v;
    RecorrerAnillo(s, [&](int k) {
        const TSesion &x = Sesiones[k];
        v.push_back({k, x.ProfeReasig, x.GrupoReasig, x.AulaReasig, x.Marcas});
    }, UltimaSesion);
    return v;
}

// Compares only the three reassignments; marks may differ and still count as the same.
bool MismasReasignaciones(const std::vector<EstadoMiembro> &v)
{
    for (const EstadoMiembro &a : v) {
        const TSesion &x = Sesiones[a.i];
        if (x.ProfeReasig != a.prof || x.GrupoReasig != a.grup || x.AulaReasig != a.aula) return false;
    }
    return true;
}

// Writes the saved reassignments straight into the sessions, without a journal entry; marks are
// left alone.
void DevolverReasignaciones(const std::vector<EstadoMiembro> &v)
{
    for (const EstadoMiembro &a : v) {
        Sesiones[a.i].ProfeReasig = a.prof;
        Sesiones[a.i].GrupoReasig = a.grup;
        Sesiones[a.i].AulaReasig = a.aula;
    }
}

// The fixed and marked flags the put cleared, given back through the journal.
void DevolverMarcas(const std::vector<EstadoMiembro> &v)
{
    // Only these two bits are restored; every other bit keeps its current value. For example, if
    // the saved marks had MarcaFija and the put cleared it, the current marks get MarcaFija back
    // and nothing else changes.
    constexpr int banderas = MarcaFija | MarcaMarcada;
    for (const EstadoMiembro &a : v) {
        const int marcas = (Sesiones[a.i].Marcas & ~banderas) | (a.marcas & banderas);
        // Members whose marks already match make no journal entry.
        if (marcas == Sesiones[a.i].Marcas) continue;
        // Saved before the write, so an undo through the journal restores the marks the put left.
        Diario.GuardarSesion(a.i);
        Sesiones[a.i].Marcas = marcas;
    }
}

// Writes line k of free text t, journalled.
void EscribirLinea(int t, int k, const std::string &linea)
{
    // An index of -1 or one past the table writes nothing, so callers can pass TextoActual even
    // when no text is current.
    if (t < 0 || t >= MaxTextosLibres) return;
    const std::string l = LineaTexto(linea);
    // An unchanged line adds no journal entry.
    if (l == TextosLibres[t].Texto[k]) return;
    // Held until the function returns, around the journal save and the write.
    TOperacionManual op;
    Diario.GuardarTexto(t);
    // Copies size + 1 bytes, so the terminator is included.
    std::memcpy(TextosLibres[t].Texto[k], l.c_str(), l.size() + 1);
}

} // namespace

// --- Building ----------------------------------------------------------------------------------------

TFormInfoSesion::TFormInfoSesion(QWidget *owner) : TFormInfoSesionBase(owner)
{
    setObjectName(QStringLiteral("FormInfoSesion"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // ColorWindows turns the numeric colour value into a QColor; Panel1 gets a second colour
    // below.
    pal.setColor(QPalette::Window, ColorWindows(14285823));
    setPalette(pal);
    AbrirListas();
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    pal.setColor(QPalette::Window, ColorWindows(13302527));
    Panel1->setPalette(pal);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    labHoras = Componente<QLabel>(Panel2, "labHoras");
    labHoras->setWordWrap(true);
    (new QVBoxLayout(Panel2))->addWidget(labHoras);
    PageControl = new QTabWidget(Panel1);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabSesion = new QWidget;
    TabSesion->setObjectName(QStringLiteral("TabSesion"));
    // texto_ keeps the typed pointer to the text page, for its own methods; TabTextoLibre holds it
    // as a plain page.
    TabTextoLibre = texto_ = new TPaginaTextoLibre;
    PageControl->addTab(TabSesion, DeCp1252("Sesi\xF3n"));
    PageControl->addTab(TabTextoLibre, QStringLiteral("Texto libre"));
    // Both pages must be built before the loop at the end of the constructor, because that loop
    // reads the buttons these calls create.
    CrearPaginaSesion();
    CrearPaginaTexto();
    Draw3D1 = new QWidget(Panel1);
    Draw3D1->setObjectName(QStringLiteral("Draw3D1"));
    LTitSesEditada = Componente<QLabel>(Draw3D1, "LTitSesEditada", "Sesi\xF3n almacenada");
    LSesEditada = Componente<QLabel>(Draw3D1, "LSesEditada", "Asig  Prof Grupo Aula Conex D\xED" "a Hora");
    BEditar = Boton(Draw3D1, "BEditar", "&Editar", "SPistaEditarSes", "Copiar a sesi\xF3n editada");
    auto *pie = new QGridLayout(Draw3D1);
    pie->addWidget(LTitSesEditada, 0, 0);
    pie->addWidget(BEditar, 0, 1);
    pie->addWidget(LSesEditada, 1, 0, 1, 2);
    auto *v = new QVBoxLayout(Panel1);
    v->addWidget(Panel2);
    v->addWidget(PageControl, 1);
    v->addWidget(Draw3D1);
    auto *fuera = new QVBoxLayout(this);
    fuera->setContentsMargins(0, 0, 0, 0);
    fuera->addWidget(Panel1);
    connect(BEditar, &QPushButton::clicked, this, &TFormInfoSesion::BEditarClick);
    // IrAPagina blocks this signal, so these enter handlers run only when the user switches tabs.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl->currentWidget() == TabSesion) TabSesionEnter();
        else TabTextoLibreEnter();
    });
    // Each button's command acts on the current frame's cell (connected above, so it runs
    // first); then the keyboard goes back to that frame, where the next arrow or key is meant.
    for (QPushButton *b : {BLimpiar, BBuscaSesion, BDisgregar, BCopiar, BQuitar, BPoner, BEditar, BCopiarTexto,
                           BQuitarTexto, BPonerTexto, BLimpiarTexto})
        connect(b, &QPushButton::clicked, this, [this] {
            // Does nothing when no solution frame is current.
            if (TMarcoSoluc *m = Marco()) m->RecibirTeclado();
        });
}

// findChildren searches recursively, so every descendant, including the combo boxes inside the
// pages, is cut off from this panel's slots.
TFormInfoSesion::~TFormInfoSesion()
{
    // The children hand the focus on and change as they go: nothing of theirs reaches this panel.
    for (QObject *o : findChildren<QObject *>()) o->disconnect(this);
}

void TFormInfoSesion::CrearPaginaSesion()
{
    QWidget *p = TabSesion;
    // Each row makes a caption in column 0 and a value label in column 1; after the loop f is 6.
    const struct {
        QLabel **titulo;
        const char *nombreTitulo, *texto;
        QLabel **valor;
        const char *nombreValor;
    } filas[] = {{&LAsig, "LAsig", "Asig:", &labNomAsg, "labNomAsg"},
                 {&LProf, "LProf", "Prof:", &labProf, "labProf"},
                 {&LGrupo, "LGrupo", "Grupo:", &labGrup, "labGrup"},
                 {&LAula, "LAula", "Aula:", &labAula, "labAula"},
                 {&LConex, "LConex", "Conex:", &labConex, "labConex"},
                 {&LConFlex, "LConFlex", "Conex. flex:", &labConexFlex, "labConexFlex"}};
    auto *g = new QGridLayout(p);
    int f = 0;
    for (const auto &x : filas) {
        *x.titulo = Componente<QLabel>(p, x.nombreTitulo, x.texto);
        *x.valor = Componente<QLabel>(p, x.nombreValor);
        g->addWidget(*x.titulo, f, 0);
        g->addWidget(*x.valor, f++, 1);
    }
    labProfVar = Componente<QLabel>(p, "labProfVar");
    labAulaVar = Componente<QLabel>(p, "labAulaVar");
    for (QLabel *l : {labProfVar, labAulaVar}) {
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        // Gives these labels a filled background in their own colour, so a '*' or a room pattern
        // stands out.
        pal.setColor(QPalette::Window, ColorWindows(11128301));
        l->setPalette(pal);
    }
    // Rows 1 and 3 are the Prof and Aula rows, so each marker sits to the right of its value.
    g->addWidget(labProfVar, 1, 2);
    g->addWidget(labAulaVar, 3, 2);
    // Used when DataMod is null, so the boxes still have a table. It is static so it outlives the
    // boxes that refer to it.
    static TTabla vacia;
    TTabla &prof = DataMod ? DataMod->TablaProfList : vacia;
    TTabla &grup = DataMod ? DataMod->TablaGrupList : vacia;
    TTabla &aula = DataMod ? DataMod->TablaAulaList : vacia;
    LReasignar = Componente<QLabel>(p, "LReasignar", "Reasignar a:");
    wwDBLookupComboDlgProfesLib = CajaLista(p, "wwDBLookupComboDlgProfesLib", prof, {campo::ABREV, campo::NOMBRE});
    wwDBLookupComboDlgGruposLib =
        CajaLista(p, "wwDBLookupComboDlgGruposLib", grup, {campo::ABREV, campo::TURNO, campo::NIVEL, campo::CURSO, campo::GRUPO});
    wwDBLookupComboDlgAulasLib = CajaLista(p, "wwDBLookupComboDlgAulasLib", aula, {campo::ABREV, campo::NOMBRE});
    // Row 6, below the six description rows.
    g->addWidget(LReasignar, f, 0);
    auto *cajas = new QHBoxLayout;
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib}) {
        cajas->addWidget(c);
        // Typing and picking both call wwDBLookupComboDlgLibChange, which stores the current
        // session as the edited one.
        connect(c->lineEdit(), &QLineEdit::textEdited, this, &TFormInfoSesion::wwDBLookupComboDlgLibChange);
        connect(c, &QComboBox::activated, this, &TFormInfoSesion::wwDBLookupComboDlgLibChange);
    }
    g->addLayout(cajas, f++, 1, 1, 2);
    labses = Componente<QLabel>(p, "labses");
    labdh = Componente<QLabel>(p, "labdh");
    // Rows 8 and 9 each span the three columns.
    g->addWidget(labses, f++, 0, 1, 3);
    g->addWidget(labdh, f++, 0, 1, 3);
    BLimpiar = Boton(p, "BLimpiar", "&Limpiar", "SPistaLimpiarSes", "Limpiar  sesiones actual y editada");
    BBuscaSesion = Boton(p, "BBuscaSesion", "&Buscar", "SPistaBuscarSes", "Buscar sesi\xF3n");
    BDisgregar = Boton(p, "BDisgregar", "&Disgregar", "SPistaDisgregarSes", "Disgregar sesi\xF3n  m\xFAltiple");
    BCopiar = Boton(p, "BCopiar", "&Copiar", "SPistaCopiarSes", "Copiar sesi\xF3n");
    BQuitar = Boton(p, "BQuitar", "&Quitar", "SPistaQuitarSes", "Quitar/Cortar sesi\xF3n actual");
    BPoner = Boton(p, "BPoner", "&Poner", "SPistaPonerSes", "Poner/Pegar sesi\xF3n actual");
    auto *b = new QGridLayout;
    QPushButton *botones[] = {BLimpiar, BBuscaSesion, BDisgregar, BCopiar, BQuitar, BPoner};
    // Two rows of three, ordered row by row; for example, k = 4 (BQuitar) goes to row 1, column 1.
    for (int k = 0; k < 6; ++k) b->addWidget(botones[k], k / 3, k % 3);
    g->addLayout(b, f++, 0, 1, 3);
    LDistribucion = Componente<QLabel>(p, "LDistribucion", "Distribuci\xF3n de las sesiones");
    DGConex = new TRejillaConex(p, 14, 2, ColorWindows(15466238));
    DGConex->setObjectName(QStringLiteral("DGConex"));
    DGConex->DibujarCelda = [this](QPainter &c, int col, int fila, const QRect &r) { DGConexDrawCell(c, col, fila, r); };
    g->addWidget(LDistribucion, f++, 0, 1, 3);
    // A connection of many lines or sessions draws a distribution taller or wider than the
    // screen: it scrolls within the panel, which would otherwise ask the main window for its
    // whole size.
    auto *desplazable = DesplazableConex(p, DGConex);
    // It takes the panel's height left below the buttons; hidden, its row keeps that room empty.
    g->addWidget(desplazable, f, 0, 1, 3);
    // Only the distribution's row grows, so the labels and buttons keep their natural heights.
    g->setRowStretch(f, 1);
    connect(BLimpiar, &QPushButton::clicked, this, &TFormInfoSesion::BLimpiarClick);
    connect(BBuscaSesion, &QPushButton::clicked, this, &TFormInfoSesion::BBuscaSesionClick);
    connect(BDisgregar, &QPushButton::clicked, this, &TFormInfoSesion::BDisgregarClick);
    connect(BCopiar, &QPushButton::clicked, this, &TFormInfoSesion::BCopiarClick);
    connect(BQuitar, &QPushButton::clicked, this, &TFormInfoSesion::BQuitarClick);
    connect(BPoner, &QPushButton::clicked, this, &TFormInfoSesion::BPonerClick);
    connect(DGConex, &TRejillaConex::CeldaElegida, this, &TFormInfoSesion::DGConexSelectCell);
    connect(DGConex, &TRejillaConex::DobleClic, this, &TFormInfoSesion::DGConexDblClick);
}

void TFormInfoSesion::CrearPaginaTexto()
{
    // The lambda keeps a reference to this table, so it must outlive the call; DataMod's table or
    // this static one does.
    static TTabla vacia;
    TTabla &textos = DataMod ? DataMod->TablaTextosCelda : vacia;
    // Construir calls the factory once per line k, and each box it returns becomes line k of the
    // page.
    texto_->Construir([this, &textos](QWidget *p, int k) {
        auto *caja = new CajaDesplegable(p);
        caja->setObjectName(QStringLiteral("DBLookupComboDlgTexto%1").arg(k + 1));
        caja->SetLista(&textos, {campo::TEXTO}, campo::TEXTO);
        caja->lineEdit()->setMaxLength(25);
        // Starts with no row chosen, so a line stays empty until the user types or picks one.
        caja->setCurrentIndex(-1);
        caja->AlDesplegar = [this] { DBLookupComboDlgTextoDropDown(); };
        // Leaving line k writes only that line of the current text.
        connect(caja->lineEdit(), &QLineEdit::editingFinished, this, [this, k] { DBLookupComboDlgTextoExit(k); });
        return caja;
    });
    CombinacionBusqueda **cajas[] = {&DBLookupComboDlgTexto1, &DBLookupComboDlgTexto2, &DBLookupComboDlgTexto3,
                                     &DBLookupComboDlgTexto4, &DBLookupComboDlgTexto5};
    // The five lines are kept in named members as well as through Texto(k).
    for (int k = 0; k < 5; ++k) *cajas[k] = texto_->Linea(k);
    wwDBLookupComboDlgProfesTexto = texto_->CajaProfe();
    wwDBLookupComboDlgGruposTexto = texto_->CajaGrupo();
    wwDBLookupComboDlgAulasTexto = texto_->CajaAula();
    BCopiarTexto = Boton(texto_, "BCopiarTexto", "&Copiar", "SPistaCopiarTexto", "Copiar sesi\xF3n");
    BQuitarTexto = Boton(texto_, "BQuitarTexto", "&Quitar", "SPistaQuitarTexto", "Quitar texto actual");
    BPonerTexto = Boton(texto_, "BPonerTexto", "&Poner", "SPistaPonerTexto", "Poner/Pegar texto");
    BLimpiarTexto = Boton(texto_, "BLimpiarTexto", "&Limpiar", "SPistaLimpiarTexto", "Limpiar textos actual y editado");
    for (QPushButton *x : {BCopiarTexto, BQuitarTexto, BPonerTexto, BLimpiarTexto}) texto_->Botones()->addWidget(x);
    texto_->AlzarFilas();
    connect(BCopiarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BCopiarTextoClick);
    connect(BQuitarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BQuitarTextoClick);
    connect(BPonerTexto, &QPushButton::clicked, this, &TFormInfoSesion::BPonerTextoClick);
    connect(BLimpiarTexto, &QPushButton::clicked, this, &TFormInfoSesion::BLimpiarTextoClick);
}

CombinacionBusqueda *TFormInfoSesion::Texto(int k) const { return texto_->Linea(k); }

bool TFormInfoSesion::focusNextPrevChild(bool next)
{
    QWidget *desde = QApplication::focusWidget();
    // When the focus is outside this panel, the usual Tab handling applies.
    if (!desde || !isAncestorOf(desde)) return TFormInfoSesionBase::focusNextPrevChild(next);
    // The window's Tab chain walked as Qt walks it, keeping to the controls of this panel.
    for (QWidget *w = next ? desde->nextInFocusChain() : desde->previousInFocusChain(); w && w != desde;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            // The first widget in the chain that is inside the panel, visible, enabled, accepts
            // Tab and has no focus proxy gets the focus.
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    // Returns true even when no such widget was found, so the focus stays where it is instead of
    // leaving the panel.
    return true;
}

void TFormInfoSesion::TitulosListas()
{
    TitulosCajas(wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib);
    texto_->TitulosListas();
}

void TFormInfoSesion::PonerHoras(const QString &texto) { labHoras->setText(texto); }

TMarcoSoluc *TFormInfoSesion::Marco() const
{
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    // Null when no solutions window is installed or its current frame is not a TMarcoSoluc;
    // callers check for this.
    return v ? qobject_cast<TMarcoSoluc *>(v->MarcoActual()) : nullptr;
}

// Each hour has two half cells, so the index is Dia * NumHoras * 2 + MediaHora. For example, Dia
// 2, NumHoras 6 and MediaHora 3 give 27. BQuitarClick computes the frame's cell the same way.
int TFormInfoSesion::CeldaPanel() const { return Dia * NumHoras * 2 + MediaHora; }

void TFormInfoSesion::IrAPagina(QWidget *pagina)
{
    // Blocks currentChanged, so choosing a page here does not run TabSesionEnter or
    // TabTextoLibreEnter.
    const QSignalBlocker b(PageControl);
    PageControl->setCurrentWidget(pagina);
}

// --- Showing -------------------------------------------------------------------------------------------

void TFormInfoSesion::Preparar()
{
    AbrirListas();
    // Shows the current session; failing that, the edited session if no text is current; failing
    // both, nothing (-1).
    SesionMostrada = SesionActual >= 0                         ? SesionActual
                     : SesionEditada >= 0 && TextoActual < 0 ? SesionEditada
                                                              : -1;
    // The session page is used when a session is shown or no text exists at all; otherwise the
    // text page opens.
    if (SesionMostrada >= 0 || (TextoActual < 0 && TextoEditado < 0)) {
        VaciarDescripcion();
        IrAPagina(TabSesion);
        MostrarSesion();
    } else {
        IrAPagina(TabTextoLibre);
        MostrarTexto();
    }
    // The grid has nothing to show without a valid current session.
    if (!IndiceSesion(SesionActual)) {
        VerDistribucion(DGConex, false);
        return;
    }
    const TSesion &s = Sesiones[SesionActual];
    // Redraws the cells of the flexible connection, then those of the fixed one.
    RefrescarCeldasConex(s.NCONFLEX, true);
    RefrescarCeldasConex(s.NCON, false);
    ConexMostrada = ConexDeSesion(SesionActual);
    // The grid's columns and rows come from the session's line and connection. The grid is shown
    // only when t.conLineas is set.
    const TTamanoConex t = TamanoRejillaConex(s.Linea, ConexMostrada);
    DGConex->SetAltoFila0(AltoFila0(ConexMostrada, 14));
    DGConex->SetTamano(t.columnas, t.filas);
    VerDistribucion(DGConex, t.conLineas);
    DGConex->update();
}

void TFormInfoSesion::DescribirAlmacenada()
{
    // An edited session takes precedence over an edited text; with neither, DescribirSesion(-1)
    // describes nothing.
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else if (TextoEditado >= 0) DescribirTexto(TextoEditado);
    else DescribirSesion(-1);
}

void TFormInfoSesion::MostrarSesion()
{
    DescribirAlmacenada();
    // Every label, box and session button is reset first, so nothing from an earlier session
    // remains when no session is current.
    for (QLabel *l : {labNomAsg, labProf, labGrup, labAula, labConex, labConexFlex, labses, labdh, labProfVar, labAulaVar})
        l->clear();
    for (CombinacionBusqueda *c : {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib})
        PonerCaja(c, "");
    for (QPushButton *b : {BLimpiar, BDisgregar, BCopiar, BQuitar, BPoner, BEditar}) b->setEnabled(false);
    const TSesion *s = IndiceSesion(SesionActual) ? &Sesiones[SesionActual] : nullptr;
    if (s) {
        // Only in-range subject indices are looked up; otherwise the label stays empty.
        if (s->NomAsig >= 0 && s->NomAsig < MaxNomAsig) labNomAsg->setText(DeCp1252(NomAsigs[s->NomAsig].ABREV));
        labProf->setText(DeCp1252(AbrevPropia(Profes, MaxProfes, s->Profe, s->ProfeElegido)));
        labGrup->setText(DeCp1252(AbrevGrupo(s->Grupo)));
        labAula->setText(DeCp1252(AbrevPropia(Aulas, MaxAulas, s->Aula, s->AulaElegida)));
        labConex->setText(QString::fromStdString(Numero(s->NCON)));
        labConexFlex->setText(QString::fromStdString(Numero(s->NCONFLEX)));
        PonerCaja(wwDBLookupComboDlgProfesLib, AbrevProfe(s->ProfeReasig));
        PonerCaja(wwDBLookupComboDlgGruposLib, AbrevGrupo(s->GrupoReasig));
        PonerCaja(wwDBLookupComboDlgAulasLib, AbrevAula(s->AulaReasig));
        std::string dh;
        if (s->Inicio >= 0) {
            char buf[64];
            // Gives ": <day>, " between the day caption and the hour caption, where the day comes
            // from DiaNum.
            std::snprintf(buf, sizeof buf, ": %d, ", DiaNum(s->Inicio));
            dh = Clave("SDia", "D\xED" "a") + buf + Clave("SHora", "Hora") + ": " + Hora(s->Inicio);
        } else {
            dh = Clave("SSinColocar", "Sin colocar");
        }
        labdh->setText(DeCp1252(dh));
        // u is the length in half-hour cells, so u / 2 gives the whole hours and an odd u adds a
        // half sign. For example, u = 5 shows "2" followed by the half sign.
        const int u = s->Tamano * CeldasUnidad();
        const std::string dur = std::to_string(u / 2) + (u % 2 ? "\xBD" : "");
        const std::string t = s->Disgregada ? Clave("SSesActDisg", "Sesi\xF3n actual disgregada - Duraci\xF3n :")
                                            : Clave("SSesAct", "Sesi\xF3n actual - Duraci\xF3n :");
        labses->setText(DeCp1252(t + " " + dur));
        if (s->Profe == INDETERMINADO) labProfVar->setText(QStringLiteral("*"));
        // An undetermined room on a real line shows the room pattern that its line carries.
        if (s->Aula == INDETERMINADO && LineaReal(*s)) labAulaVar->setText(DeCp1252(LineasAsig[s->Linea].AULA));
    }
    // Enabled by default; disabled again below when the frame is not on the timetable page.
    PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), true);
    TMarcoSoluc *m = Marco();
    if (!m) return;
    const bool editada = SesionEditada >= 0;
    // On the timetable page, a session allows every command, with Quitar only when it is placed
    // and Disgregar only when PuedeDisgregar allows it. Other pages allow only Limpiar, Copiar and
    // Editar.
    if (m->PaginaHorario()) {
        if (s) {
            BLimpiar->setEnabled(true);
            BCopiar->setEnabled(true);
            BPoner->setEnabled(true);
            BQuitar->setEnabled(s->Inicio >= 0);
            BDisgregar->setEnabled(PuedeDisgregar(SesionActual));
        }
        // An edited session enables Editar, Poner and Limpiar even when no session is current.
        if (editada) {
            BEditar->setEnabled(true);
            BPoner->setEnabled(true);
            BLimpiar->setEnabled(true);
        }
    } else {
        PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), false);
        if (s) {
            BLimpiar->setEnabled(true);
            BCopiar->setEnabled(true);
        }
        if (editada) {
            BEditar->setEnabled(true);
            BLimpiar->setEnabled(true);
        }
    }
}

void TFormInfoSesion::MostrarTexto()
{
    DescribirAlmacenada();
    texto_->Vaciar();
    for (QPushButton *b : {BLimpiarTexto, BCopiarTexto, BPonerTexto, BQuitarTexto}) b->setEnabled(false);
    texto_->PonerEntidadDeVista(Recursos, RecursoActual);
    // With neither a current nor an edited text, a new free-text slot is taken. -1 means the table
    // is full: the warning shows and every text button stays disabled.
    if (TextoActual < 0 && TextoEditado < 0) {
        TextoActual = NuevoTextoLibre();
        if (TextoActual < 0) {
            AvisoLimite();
            return;
        }
    }
    // Every slot of the table is shown: a text beyond the first slots has lines a user must see
    // before typing over them.
    if (TextoActual >= 0 && TextoActual < MaxTextosLibres) {
        texto_->Mostrar(TextosLibres[TextoActual]);
        texto_->PonerEntidadDeVista(Recursos, RecursoActual);
    }
    if (TextoActual >= 0) {
        BLimpiarTexto->setEnabled(true);
        BCopiarTexto->setEnabled(true);
        BPonerTexto->setEnabled(true);
        // Quitar needs a text that has a cell, that is, whose Inicio is not negative.
        BQuitarTexto->setEnabled(TextoActual < MaxTextosLibres && TextosLibres[TextoActual].Inicio >= 0);
    }
    if (TextoEditado >= 0) {
        BEditar->setEnabled(true);
        BPonerTexto->setEnabled(true);
        BLimpiarTexto->setEnabled(true);
    }
    update();
}

// --- Reassignment and the session's buttons ---------------------------------------------------------------

void TFormInfoSesion::AplicarReasignacion()
{
    const int s = SesionMostrada;
    bool cambiada = false;
    // An unplaced session is reassigned in place and compared with its ring's snapshot. A placed
    // one is changed only when it is also the current session. Any other session is left alone,
    // apart from the description adjusted below.
    if (IndiceSesion(s) && Sesiones[s].Inicio < 0) {
        const std::vector<EstadoMiembro> antes = EstadoDeAnillo(s);
        Reasignar(s);
        cambiada = !MismasReasignaciones(antes);
    } else if (IndiceSesion(s) && s == SesionActual) {
        // The boxes describe the current session: placed, it takes them where it stands.
        cambiada = ReasignarColocada(s);
    }
    // The session list in front shows the new resources at once.
    if (cambiada)
        if (TMarcoSoluc *m = Marco()) m->RefrescarInformeDelante();
    // Runs whether or not anything changed.
    AjustarDescripcionReasignada(nullptr);
}

void TFormInfoSesion::Reasignar(int s)
{
    // Passes the three box texts and the labels' shown resources, converted back to cp1252.
    ReasignarSesion(s, {TextoCaja(wwDBLookupComboDlgProfesLib), TextoCaja(wwDBLookupComboDlgGruposLib),
                        TextoCaja(wwDBLookupComboDlgAulasLib), ACp1252(labProf->text()), ACp1252(labGrup->text()),
                        ACp1252(labAula->text())});
}

bool TFormInfoSesion::SacarYPoner(int s, const std::function<void()> &poner)
{
    TOperacionManual op;
    // The journal position before the take-out; a refused put undoes back to it.
    const std::size_t marca = Diario.Marca();
    const std::vector<EstadoMiembro> antes = EstadoDeAnillo(s);
    // The ring's cell before it leaves, kept for a put-back the journal cannot make.
    const int base = BaseAnillo(Sesiones[s]);
    QuitarAnilloDeSesion(s);
    poner();
    // A ring placed anywhere after poner counts as success, and nothing is restored.
    if (Sesiones[s].Inicio >= 0) return true;
    // The reassignments are restored from the snapshot, then the journal is undone back to the
    // mark.
    DevolverReasignaciones(antes);
    Diario.DeshacerHasta(marca);
    // A run launched by the put forgets the journal: the ring is put back by its cell.
    if (Sesiones[s].Inicio < 0) Diario.ColocarAnillo(s, base);
    if (TMarcoSoluc *m = Marco()) m->RefrescarMarcoSoluc();
    return false;
}

bool TFormInfoSesion::ReasignarColocada(int s)
{
    const std::vector<EstadoMiembro> antes = EstadoDeAnillo(s);
    const int base = BaseAnillo(Sesiones[s]);
    // Saved so that boxes that change nothing do not leave the solution marked as modified by the
    // take-out and put-back.
    const int modificada = SolucModificada;
    bool reasignada = false;
    const bool puesta = SacarYPoner(s, [&] {
        Reasignar(s);
        // Boxes that change nothing leave the ring out, to go back as it was.
        reasignada = !MismasReasignaciones(antes);
        // Returning without a put leaves the ring unplaced, so SacarYPoner restores it and returns
        // false.
        if (!reasignada) return;
        PonerSesionEnBase(s, base);
        // Back in its own cells, it keeps its fixed or marked state.
        if (Sesiones[s].Inicio >= 0 && BaseAnillo(Sesiones[s]) == base) DevolverMarcas(antes);
    });
    // Restored only when nothing was reassigned; a real change keeps the modified flag.
    if (!reasignada) SolucModificada = modificada;
    // True only when the reassignment changed something and the ring was placed.
    if (!reasignada || !puesta) return false;
    if (TMarcoSoluc *m = Marco()) m->RefrescarMarcoSoluc();
    return true;
}

void TFormInfoSesion::BCopiarClick()
{
    // The current session becomes the stored one, and its boxes are applied before the panel is
    // rebuilt.
    SesionEditada = SesionActual;
    SesionMostrada = SesionActual;
    AplicarReasignacion();
    Preparar();
}

void TFormInfoSesion::DGConexDblClick() { BCopiarClick(); }

void TFormInfoSesion::BQuitarClick()
{
    TMarcoSoluc *m = Marco();
    int dia, franja, entidad;
    if (!m || !m->CeldaActual(dia, franja, entidad) || !m->Recursos) return;
    // The same half-cell index as CeldaPanel, built from the frame's current cell.
    const int celda = dia * NumHoras * 2 + franja;
    const int enCelda = comploc::SesionEn(m->Recursos[entidad].Ocupacion, celda);
    // The cell's session and text are recorded first, so the stored description names what was in
    // the cell.
    SesionEditada = enCelda;
    TextoEditado = BuscarTextoEnCelda(dia, franja, m->Recursos, entidad);
    // A current session is removed by its ring; failing that, whatever session occupies the cell
    // is removed from it.
    if (SesionActual >= 0) {
        SesionEditada = SesionActual;
        QuitarAnilloDeSesion(SesionActual);
    } else if (enCelda >= 0) {
        QuitarEnCelda(m->Recursos, entidad, dia, franja);
    }
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else if (TextoEditado >= 0) DescribirTexto(TextoEditado);
    Preparar();
    m->RefrescarMarcoSoluc();
}

void TFormInfoSesion::BPonerClick()
{
    // With no current session, the stored one becomes current, and Preparar refills the boxes from
    // it before they are read.
    if (SesionActual < 0 && SesionEditada >= 0) {
        SesionActual = SesionEditada;
        Preparar();
    }
    // An empty or unknown box gives NINGUNO, which counts as a change when the session had a
    // reassignment.
    const int prof = IdDe(TextoCaja(wwDBLookupComboDlgProfesLib), Profes, NumProfes);
    const int grup = IdDe(TextoCaja(wwDBLookupComboDlgGruposLib), Grupos, NumGrupos);
    const int aula = IdDe(TextoCaja(wwDBLookupComboDlgAulasLib), Aulas, NumAulas);
    if (!IndiceSesion(SesionActual)) return;
    TMarcoSoluc *m = Marco();
    const TSesion &s = Sesiones[SesionActual];
    const bool cambia = s.ProfeReasig != prof || s.GrupoReasig != grup || s.AulaReasig != aula;
    // Shows the stored session, applies the boxes to it, then lets the frame put it at its cell.
    const auto poner = [this, m] {
        SesionMostrada = SesionEditada;
        AplicarReasignacion();
        if (m) m->MPonerClick();
    };
    // The ring leaves the timetable before it takes other resources; should the put be refused,
    // it goes back where it stood under the resources it had.
    if (cambia && s.Inicio >= 0) SacarYPoner(SesionActual, poner);
    else poner();
    Preparar();
}

void TFormInfoSesion::BEditarClick()
{
    SesionActual = SesionEditada;
    TextoActual = TextoEditado;
    Preparar();
}

void TFormInfoSesion::wwDBLookupComboDlgLibChange()
{
    // Any edit of a reassignment box makes the current session the stored one.
    if (SesionActual >= 0) SesionEditada = SesionActual;
}

void TFormInfoSesion::BLimpiarClick()
{
    // Every index goes to -1, so MostrarSesion finds no session and disables the buttons.
    SesionAPoner = SesionMostrada = SesionEditada = SesionActual = -1;
    TDescSesionEditada &d = DescSesionEditada;
    d.Asig[0] = d.Prof[0] = d.Grup[0] = d.Aula[0] = d.ProfIndet[0] = d.PatronAula[0] = '\0';
    MostrarSesion();
    VerDistribucion(DGConex, false);
}

void TFormInfoSesion::BBuscaSesionClick()
{
    // The search applies the boxes through the callback before it runs. No result or a negative
    // index leaves everything as it was.
    const std::optional<int> f = BuscarSesionReasignando(this, SesionMostrada, [this] { AplicarReasignacion(); });
    if (!f || *f < 0) return;
    // The session shown becomes the found session's Siguiente, which also becomes current and
    // stored.
    SesionMostrada = Sesiones[*f].Siguiente;
    SesionActual = SesionEditada = SesionMostrada;
    Preparar();
}

void TFormInfoSesion::BDisgregarClick()
{
    SesionMostrada = SesionActual;
    // Does nothing when no session is current.
    if (SesionMostrada < 0) return;
    DisgregarSesion(SesionMostrada);
    // After the split, the button stays enabled only if PuedeDisgregar still allows it.
    BDisgregar->setEnabled(PuedeDisgregar(SesionMostrada));
    DGConex->update();
}

// --- The grid ----------------------------------------------------------------------------------------------

void TFormInfoSesion::DGConexDrawCell(QPainter &canvas, int col, int fila, const QRect &rect)
{
    PintarCeldaConex(canvas, rect, SesionMostrada, ConexMostrada, col, fila, true);
}

void TFormInfoSesion::DGConexSelectCell(int col, int fila)
{
    if (!IndiceSesion(SesionMostrada) || !LineaReal(Sesiones[SesionMostrada])) return;
    const TSesion &s = Sesiones[SesionMostrada];
    // A flexible connection takes precedence over the fixed one.
    const int conex = s.NCONFLEX != NINGUNO ? s.NCONFLEX : s.NCON;
    if (conex == NINGUNO) {
        // Without a connection, the column picks the line's session counted by SesionContada; a
        // negative result changes nothing.
        const int k = SesionContada(s.Linea, col);
        if (k >= 0) SesionActual = k;
    } else {
        // Row 0 is the caption row, so row fila of the grid is row fila - 1 of the block. For
        // example, column 2, row 3 reads block row 2, column 2.
        if (fila == 0) return;
        // Only connections numbered 1 to 999 are looked up.
        const TCeldaConex *c = conex >= 1 && conex <= 999 ? CeldaConex(conex, fila - 1, col) : nullptr;
        // The cell must lie within the block's rows, on a real line with a subject, and hold a
        // valid session.
        if (c && fila - 1 < BloquesConex[conex].NumFilas && LineaReal(c->Linea) &&
            LineasAsig[c->Linea].IdNomAsig != NINGUNO && IndiceSesion(c->NumSesion))
            SesionActual = c->NumSesion;
    }
    // A chosen session also becomes the stored one, as with Copiar.
    if (SesionActual >= 0) SesionEditada = SesionActual;
    Preparar();
}

// --- Free text ----------------------------------------------------------------------------------------------

void TFormInfoSesion::GuardarTextos()
{
    for (int k = 0; k < 5; ++k) {
        const std::string t = LineaTexto(TextoCaja(Texto(k)));
        // Empty boxes leave their stored line unchanged.
        if (t.empty()) continue;
        // A line that differs from the stored text means the page no longer shows a copy of it, so
        // TextoEditado is dropped.
        if (TextoEditado >= 0 && TextoEditado < MaxTextosLibres && t != TextosLibres[TextoEditado].Texto[k])
            TextoEditado = -1;
        // Writes to the current text, which EscribirLinea ignores when TextoActual is -1. Each
        // line also joins the cell-texts list.
        EscribirLinea(TextoActual, k, t);
        AnadirTextoCelda(t);
    }
}

void TFormInfoSesion::DBLookupComboDlgTextoExit(int linea)
{
    const QString escrito = Texto(linea)->currentText();
    AnadirTextoCelda(ACp1252(escrito));
    // If adding the line to the list changed the box, the typed text is put back.
    if (Texto(linea)->currentText() != escrito) Texto(linea)->setEditText(escrito);
    // An empty box leaves the stored line as it was.
    if (TextoActual >= 0 && !escrito.isEmpty()) EscribirLinea(TextoActual, linea, ACp1252(escrito));
}

void TFormInfoSesion::DBLookupComboDlgTextoDropDown()
{
    // The page is refilled from the current text, and the boxes are then saved back before the
    // list opens.
    TextoEditado = -1;
    MostrarTexto();
    GuardarTextos();
}

void TFormInfoSesion::BCopiarTextoClick()
{
    // Saves the typed lines into the current text before it becomes the stored one.
    GuardarTextos();
    TextoEditado = TextoActual;
    // The text copied replaces a session stored before it, as a cell's copy does: the next
    // empty cell offers the text, and "Sesión almacenada" names it.
    SesionEditada = -1;
    DescribirTexto(TextoEditado);
    Preparar();
}

void TFormInfoSesion::BQuitarTextoClick()
{
    TMarcoSoluc *m = Marco();
    int dia, franja, entidad;
    if (!m || !m->CeldaActual(dia, franja, entidad) || !m->Recursos) return;
    // The cell's session and text are recorded, so the description names them after the text is
    // removed.
    SesionEditada = comploc::SesionEn(m->Recursos[entidad].Ocupacion, dia * NumHoras * 2 + franja);
    TextoEditado = BuscarTextoEnCelda(dia, franja, m->Recursos, entidad);
    // Only the free text goes: a session beside it in the cell stays.
    QuitarTextoLibre(TextoEditado);
    if (SesionEditada >= 0) DescribirSesion(SesionEditada);
    else if (TextoEditado >= 0) DescribirTexto(TextoEditado);
    Preparar();
    m->RefrescarMarcoSoluc();
}

void TFormInfoSesion::BPonerTextoClick()
{
    // Saves the typed lines first, so they are not lost if a new slot is taken below.
    GuardarTextos();
    // With no current text, the stored one becomes current and the page is refilled from it.
    if (TextoActual == -1 && TextoEditado >= 0) {
        TextoActual = TextoEditado;
        Preparar();
    }
    // A text that belongs to another cell gets a new slot, so the original stays where it is. For
    // example, a text from cell 27 pasted at cell 30 is stored as a new text.
    const bool enOtraCelda = TextoActual >= 0 && TextoActual < MaxTextosLibres &&
                             TextosLibres[TextoActual].Inicio != CeldaPanel();
    if (TextoActual < 0 || enOtraCelda) {
        TextoActual = NuevoTextoLibre();
        if (TextoActual < 0) {
            AvisoLimite();
            return;
        }
    }
    TextoEditado = TextoActual;
    TTextoEscrito e;
    for (int k = 0; k < 5; ++k) e.lineas[k] = TextoCaja(Texto(k));
    e.prof = TextoCaja(wwDBLookupComboDlgProfesTexto);
    e.grup = TextoCaja(wwDBLookupComboDlgGruposTexto);
    e.aula = TextoCaja(wwDBLookupComboDlgAulasTexto);
    // A negative result stops here, without marking the solution modified or refreshing.
    if (GuardarTextoLibre(TextoActual, CeldaPanel(), e) < 0) return;
    SolucModificada = 1;
    MostrarTexto();
    if (TMarcoSoluc *m = Marco()) m->RefrescarMarcoSoluc();
}

void TFormInfoSesion::BLimpiarTextoClick()
{
    // With every box empty and both indices at -1, MostrarTexto then takes a new free-text slot.
    for (int k = 0; k < 5; ++k) PonerCaja(Texto(k), "");
    TextoEditado = TextoActual = -1;
    MostrarTexto();
}

// --- Services ------------------------------------------------------------------------------------------------

TFormInfoSesionBase *TServiciosInfoSesion::CrearInfoSesion(QWidget *owner)
{
    return new TFormInfoSesion(owner);
}

void TServiciosInfoSesion::PanelEstado2(const std::string &texto)
{
    // Forwards the text only when a solutions window is installed.
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->PanelEstado2(DeCp1252(texto));
}

void TServiciosInfoSesion::EtiquetaSesEditada(const std::string &texto)
{
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    // The label is set only when the window returns a panel of this class.
    if (auto *info = qobject_cast<TFormInfoSesion *>(v ? v->InfoSesion(false) : nullptr))
        info->LSesEditada->setText(DeCp1252(texto));
}
