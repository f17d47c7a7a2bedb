/*
 * Builds six timetable pages in a tab widget, three for one entity and three with a row per listed
 * entity, each holding a RejillaDibujo grid that paints through a shared TPintorHorario and sends
 * its mouse and key events back here. The grid in front is activa_, sized by Dimensionar from the
 * settings ConfDeVista picks for its kind, which also sets the view state's grid sizes. Presses,
 * releases and key releases turn a grid cell into day, half-hour slot and entity, store them in
 * the active settings' Sel fields and pass them to the view state with TomarElegida, then emit
 * Refrescar and CeldaElegida and point the session panel at that cell. A left press records a drag
 * origin with EstadoArrastre 1, the release drops it through SoltarEnCelda, and -1 marks a handled
 * double click.
 */
#include "soluciones/gui/RejillasHorario.h"

#include "motor/regenerar.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/estadisticas.h"
#include "soluciones/gui/CursoresVista.h"
#include "soluciones/gui/EstadoVista.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/gui/piezasmarco.h"
#include "soluciones/mover.h"
#include "soluciones/operaciones.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

namespace {

// Index of the view settings of each kind of view.
constexpr int ConfDeVista[] = {0, 2, 0, 4, 3, 1, 5};

// The entity array of each kind of view.
TRecurso *RecursosDe(int tipo)
{
    // The default covers the room kinds and any other value, kind 0 included.
    switch (tipo) {
    case VistaProfe:
    case VistaProfes: return Profes;
    case VistaGrupo:
    case VistaGrupos: return Grupos;
    default: return Aulas;
    }
}

int SesionEn(const TRecurso *recursos, int entidad, int celda)
{
    // -1 for a negative entity, a cell outside the week or an entity without an occupancy array.
    if (entidad < 0 || celda < 0 || celda >= NumCeldasSemana) return -1;
    const int *oc = recursos[entidad].Ocupacion;
    return oc ? oc[celda] : -1;
}

// The session panel's cell: the array, entity, day and half-hour slot selected.
void PanelEnCelda(TRecurso *recursos, int entidad, int dia, int franja)
{
    // Nothing happens unless the solutions window is installed and InfoSesion gives a panel.
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    if (TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr) {
        info->Recursos = recursos;
        info->RecursoActual = entidad;
        info->Dia = dia;
        info->MediaHora = franja;
    }
}

} // namespace

TRejillasHorario::TRejillasHorario(QTabWidget *paginas, TEstadoVista &vista, TCursoresVista &cursores,
                                   QWidget *marco)
    : vista_(vista), marco_(marco), PageControl(paginas), pintor_(vista)
{
    CrearPaginas(paginas, cursores);
    for (int tipo = VistaProfe; tipo <= VistaAulas; ++tipo) {
        RejillaDibujo *g = vistas_[tipo].rejilla;
        // AntesDePintar and DespuesDePintar bracket each repaint, so the painter's free-text index
        // exists only within one and its marks cache restarts with each.
        g->DibujarCelda = [this](QPainter &p, int c, int r, const QRect &rect) { pintor_.PintarCelda(p, c, r, rect); };
        g->AntesDePintar = [this] { pintor_.AntesDePintar(); };
        g->DespuesDePintar = [this] { pintor_.DespuesDePintar(); };
        connect(g, &RejillaDibujo::RatonPulsado, this, &TRejillasHorario::RatonPulsado);
        connect(g, &RejillaDibujo::RatonSoltado, this, &TRejillasHorario::RatonSoltado);
        connect(g, &RejillaDibujo::TeclaPulsada, this, &TRejillasHorario::TeclaPulsada);
        connect(g, &RejillaDibujo::TeclaSoltada, this, &TRejillasHorario::TeclaSoltada);
        connect(g, &RejillaDibujo::DobleClic, this, &TRejillasHorario::DobleClic);
    }
}

TRejillasHorario::~TRejillasHorario()
{
    // The grids are destroyed after this object: nothing they do from now on may reach it.
    for (int tipo = VistaProfe; tipo <= VistaAulas; ++tipo) {
        RejillaDibujo *g = vistas_[tipo].rejilla;
        g->disconnect(this);
        g->DibujarCelda = nullptr;
        g->AntesDePintar = g->DespuesDePintar = nullptr;
    }
}

void TRejillasHorario::CrearPaginas(QTabWidget *paginas, TCursoresVista &cursores)
{
    using namespace piezasmarco;
    const struct {
        const char *pagina, *titulo, *rejilla;
    } nombres[] = {{"TabProfe", "Prof.", "DrawGridProf"},    {"TabGrupo", "Grupo", "DrawGridGrup"},
                   {"TabAula", "Aula", "DrawGridAula"},      {"TabProfes", "Profes.", "DrawGridProfes"},
                   {"TabGrupos", "Grupos", "DrawGridGrupos"}, {"TabAulas", "Aulas", "DrawGridAulas"}};
    // Entries of vistas_ sit at their kind's index, which TipoDe turns back into the kind; nombres
    // is read at the kind minus one, in the order Profe, Grupo, Aula and their all-entities kinds.
    for (int tipo = VistaProfe; tipo <= VistaAulas; ++tipo) {
        const auto &n = nombres[tipo - 1];
        QWidget *pagina = Pagina(paginas, n.pagina, n.titulo);
        if (!VistaTodos(tipo)) cursores.CrearCabecera(tipo, pagina);
        auto *g = Nuevo<RejillaDibujo>(pagina, n.rejilla);
        g->setContextMenuPolicy(Qt::PreventContextMenu);
        pagina->layout()->addWidget(g);
        // The keyboard given to the page (the page made current, its window brought back by
        // Alt+Tab) lands in the timetable, whose arrows and menu key act on the cell shown.
        pagina->setFocusProxy(g);
        vistas_[tipo] = {pagina, g};
    }
}

const TRejillasHorario::Vista *TRejillasHorario::VistaDe(const QWidget *pagina) const
{
    for (int tipo = VistaProfe; tipo <= VistaAulas; ++tipo)
        if (pagina && vistas_[tipo].pagina == pagina) return &vistas_[tipo];
    return nullptr;
}

int TRejillasHorario::TipoDe(const QWidget *pagina) const
{
    const Vista *v = VistaDe(pagina);
    // The entry's offset in vistas_ is its kind; 0, used by no view, means the page is not a
    // timetable.
    return v ? static_cast<int>(v - vistas_) : 0;
}

// --- Views ----------------------------------------------------------------------------------------

void TRejillasHorario::Inicial()
{
    activa_ = nullptr;
    // Each single grid is sized with the settings ConfDeVista gives its kind; Dimensionar also
    // rewrites the shared view sizes, so the teacher grid, whose page is made current, goes last.
    Dimensionar(vistas_[VistaGrupo].rejilla, &ConfHorarios[0]);
    Dimensionar(vistas_[VistaAula].rejilla, &ConfHorarios[4]);
    Dimensionar(vistas_[VistaProfe].rejilla, &ConfHorarios[2]);
    {
        // The blocker keeps the tab widget's signals from firing while the teacher page is made
        // current.
        const QSignalBlocker b(PageControl);
        PageControl->setCurrentWidget(vistas_[VistaProfe].pagina);
    }
    // Each view starts on the selection its settings keep; from then on the frame keeps its own.
    for (int tipo = VistaProfe; tipo <= VistaAulas; ++tipo) {
        vista_.TipoVistaActual = tipo;
        vista_.ConfActiva = &ConfHorarios[ConfDeVista[tipo]];
        vista_.TomarElegida();
    }
    vista_.TipoVistaActual = VistaProfe;
    vista_.ConfActiva = &ConfHorarios[2];
    activa_ = vistas_[VistaProfe].rejilla;
}

bool TRejillasHorario::Establecer(QWidget *pagina)
{
    const int tipo = TipoDe(pagina);
    if (tipo == 0) return false;
    // An all-entities page fills its rows from its table and takes its entity array; RecursoActual
    // falls back to 0 past the array's end.
    if (VistaTodos(tipo)) {
        vista_.LlenarFilasVista(vista_.Tabla(tipo));
        vista_.Recursos = RecursosDe(tipo);
        if (vista_.RecursoActual >= CuentaRecursos(vista_.Recursos)) vista_.RecursoActual = 0;
    }
    vista_.TipoVistaActual = tipo;
    vista_.ConfActiva = &ConfHorarios[ConfDeVista[tipo]];
    activa_ = vistas_[tipo].rejilla;
    Dimensionar(activa_, vista_.ConfActiva);
    if (VistaTodos(tipo)) pagina->setFocus();
    return true;
}

void TRejillasHorario::RegistroCambiado(int tipo)
{
    TRecurso *recursos = RecursosDe(tipo);
    if (!recursos) return;
    QWidget *pagina = PageControl->currentWidget();
    // tipo + 3 is the all-entities kind of the same array, in the order CrearPaginas builds.
    const int delante = TipoDe(pagina);
    // A timetable page of another kind in front keeps its entity: that table only moved to follow
    // the data frame's order.
    if (delante != 0 && delante != tipo && delante != tipo + 3) return;
    TTabla &tabla = vista_.Tabla(tipo);
    // The entity is matched by the ABREV of the table's current record; without a match it is
    // entity 0.
    const std::string abrev =
        tabla.Active() && !tabla.IsEmpty() ? tabla.FieldByName(campo::ABREV)->AsString() : std::string();
    vista_.Recursos = recursos;
    vista_.RecursoActual = 0;
    const int n = CuentaRecursos(recursos);
    for (int i = 0; i < n; ++i) {
        if (abrev == recursos[i].ABREV) {
            vista_.RecursoActual = i;
            break;
        }
    }
    emit Refrescar();
    if (DataMod && DataMod->EnSincronizacion == 1) return;
    // The focus moves only when the page in front shows this array and the frame is visible.
    if (activa_ && (delante == tipo || delante == tipo + 3) && marco_->isVisible()) pagina->setFocus();
}

void TRejillasHorario::EscribirEstadisticas()
{
    // Statistics are written only for a timetable page, and in a single view only when entities
    // exist.
    if (TipoDe(PageControl->currentWidget()) == 0) return;
    const int n = CuentaRecursos(vista_.Recursos);
    if (!VistaTodos(vista_.TipoVistaActual) && n <= 0) return;
    // repaint draws at once, before the statistics are computed, where Repintar only queues an
    // update.
    if (activa_) activa_->viewport()->repaint();
    VentanaSoluciones *v = Instalado<VentanaSoluciones>();
    TFormInfoSesionBase *info = v ? v->InfoSesion(false) : nullptr;
    if (!info) return;
    const int actual = vista_.RecursoActual;
    const bool existe = actual >= 0 && actual < n;
    TEstadisticasHorario f;
    if (existe) {
        // An installed EstadisticasHorarios computes the figures, otherwise EstadisticasHorario
        // fills them; an entity out of range leaves them default with no reassigned count.
        if (EstadisticasHorarios *calculo = Instalado<EstadisticasHorarios>())
            f = calculo->EstadisticasHorario(vista_.Recursos, actual);
        else
            EstadisticasHorario(vista_.Recursos, actual, f.permanencia, f.huecos, f.sinPoner, f.puestas);
    }
    const int reasig = existe ? ContarReasignadas(vista_.Recursos, actual) : 0;
    info->PonerHoras(DeCp1252(TextoEstadisticas(vista_.TipoVistaActual, vista_.Recursos, actual, f, reasig)));
}

void TRejillasHorario::Repintar()
{
    if (activa_) activa_->viewport()->update();
}

// --- Geometry ----------------------------------------------------------------------------------

void TRejillasHorario::Dimensionar(RejillaDibujo *rejilla, TConfHorario *conf)
{
    if (!rejilla || !conf) return;
    const QFont fuente = FuenteQt(conf->FuenteTextos);
    rejilla->setFont(fuente);
    vista_.NumHorasVista = HorasVista(*conf).Cuantas();
    // The kind is told from which grid this is, not from TipoVistaActual.
    const bool todos = rejilla == vistas_[VistaProfes].rejilla || rejilla == vistas_[VistaGrupos].rejilla ||
                       rejilla == vistas_[VistaAulas].rejilla;
    // All-entities grids have a column per shown hour of each day plus the header, so 6 hours over
    // 5 days give 31, and a row per listed entity; single grids have a column per day and a row
    // per hour.
    if (todos) {
        vista_.ColumnasRejilla = vista_.NumHorasVista * NumDias + 1;
        vista_.FilasRejilla = static_cast<int>(vista_.FilasDeVista().size()) + 1;
    } else {
        vista_.ColumnasRejilla = NumDias + 1;
        vista_.FilasRejilla = vista_.NumHorasVista + 1;
    }
    rejilla->SetColCount(vista_.ColumnasRejilla);
    rejilla->SetRowCount(vista_.FilasRejilla);
    // Data columns are AnchoCelda plus the 20 pixels PintarTextoSesion reserves for its colour
    // strips, or 100 when that sum is zero.
    const int ancho = conf->AnchoCelda + 20 ? conf->AnchoCelda + 20 : 100;
    rejilla->SetColWidth(0, 50);
    for (int c = 1; c < vista_.ColumnasRejilla; ++c) rejilla->SetColWidth(c, ancho);
    // The header's height from the font's pixel height, at 96 pixels per inch.
    const int alto = (fuente.pointSize() * 96 + 36) / 72;
    const int h = (fuente.pointSize() > 0 ? (alto * 96) / 72 : QFontMetrics(fuente).height());
    vista_.AltoCabecera = h;
    rejilla->SetRowHeight(0, h);
    // Rows hold NumLineas lines of AltoLinea, twice with half hours, matching the split
    // PintarCelda makes: AltoLinea 14 and 3 lines give 42, or 84.
    const int altoFila = conf->AltoLinea * conf->NumLineas * (UsarMediasHoras ? 2 : 1);
    for (int r = 1; r < vista_.FilasRejilla; ++r) rejilla->SetRowHeight(r, altoFila);
    if (todos) {
        // The header column is 10 header heights wide for teachers, shown by full name, and 4 for
        // others; single views fit the widest hour label, read at each hour's upper slot, plus 10.
        rejilla->SetColWidth(0, rejilla == vistas_[VistaProfes].rejilla ? 10 * h : 4 * h);
    } else {
        const QFontMetrics fm(fuente);
        int mayor = 10;
        for (int k = 1; k <= NumHoras && 2 * (k - 1) < NumFilasHoras; ++k)
            mayor = std::max(mayor, fm.horizontalAdvance(DeCp1252(FilasHoras[2 * (k - 1)].Texto)));
        rejilla->SetColWidth(0, 10 + mayor);
    }
}

// --- The cell under the mouse and the current cell --------------------------------------------

bool TRejillasHorario::CeldaEnRaton(RejillaDibujo *rejilla, TConfHorario *conf, int x, int y)
{
    if (!rejilla || !conf) return false;
    int columna, fila;
    // A cell cut by the right or bottom edge of the visible area is rejected, so a click never
    // selects a partly hidden cell.
    if (!rejilla->MouseToCell(QPoint(x, y), columna, fila)) return false;
    const QRect r = rejilla->CellRect(columna, fila);
    const QRect clip = rejilla->ClipRect();
    if (r.isEmpty() || r.left() + r.width() >= clip.left() + clip.width() ||
        r.top() + r.height() > clip.top() + clip.height())
        return false;
    // A click on a header counts as one on the first data column or row.
    columna = std::max(1, columna);
    fila = std::max(1, fila);
    const int c = columna - 1, f = fila - 1;
    const int desde = HorasVista(*conf).desde;
    const int nh = std::max(1, vista_.NumHorasVista);
    const int n = CuentaRecursos(vista_.Recursos);
    // Same mapping as PintarCelda: with nh 6 and desde 1, c 7 is day 1, slot 2 * (1 + 0) = 2; in
    // the all view the row's entity becomes the current one, clamped below the entity count.
    if (VistaTodos(vista_.TipoVistaActual)) {
        if (f >= static_cast<int>(vista_.FilasDeVista().size())) return false;
        conf->DiaSel = c / nh;
        conf->FranjaSel = 2 * (c % nh + desde - 1);
        int e = vista_.FilasDeVista()[f];
        if (e >= n) e = n - 1;
        conf->RecursoSel = vista_.RecursoActual = e;
    } else {
        conf->DiaSel = c;
        conf->FranjaSel = 2 * (f + desde - 1);
        conf->RecursoSel = vista_.RecursoActual;
    }
    // When this fails the Sel fields above are already written.
    if (vista_.RecursoActual < 0 || vista_.RecursoActual >= n) return false;
    // The lower half is chosen below the cell's middle; SesionSel reads week cell day * NumHoras *
    // 2 + slot + half.
    conf->MitadSel = y > r.top() + r.height() / 2 ? 1 : 0;
    conf->SesionSel = SesionEn(vista_.Recursos, conf->RecursoSel,
                               conf->DiaSel * NumHoras * 2 + conf->FranjaSel + conf->MitadSel);
    if (conf == vista_.ConfActiva) vista_.TomarElegida();
    return true;
}

bool TRejillasHorario::CeldaActual(int &dia, int &franja, int &entidad) const
{
    if (TipoDe(PageControl->currentWidget()) == 0 || !activa_ || !vista_.ConfActiva) return false;
    const int col = activa_->Col(), row = activa_->Row();
    const THorasVista horas = HorasVista(*vista_.ConfActiva);
    const int desde = horas.desde, hasta = horas.hasta;
    const int nh = std::max(1, vista_.NumHorasVista);
    int hora;
    if (VistaTodos(vista_.TipoVistaActual)) {
        // Hours here are 0-based: single-view row 1 with desde 2 is hour 1, so slot 2, plus the
        // selected half with half hours.
        dia = (col - 1) / nh;
        hora = (col - 1) % nh + desde - 1;
        entidad = vista_.EntidadDeFila(row);
    } else {
        dia = col - 1;
        hora = row + desde - 2;
        entidad = vista_.RecursoActual;
    }
    // An entity whose ID is NINGUNO, an hour outside desde..hasta or a day past NumDias gives no
    // cell.
    if (!vista_.EntidadValida(entidad) || vista_.Recursos[entidad].ID == NINGUNO) return false;
    if (hora < desde - 1 || hora > hasta - 1 || dia < 0 || dia >= NumDias) return false;
    franja = 2 * hora + (UsarMediasHoras ? vista_.Elegida().Mitad : 0);
    return true;
}

// --- Mouse --------------------------------------------------------------------------------------

void TRejillasHorario::RatonPulsado(Qt::MouseButton boton, const QPoint &p)
{
    // A right click selects the cell under the mouse, refreshes if it did, and asks for the menu
    // at the press point in global coordinates.
    if (boton == Qt::RightButton) {
        // The menu acts on the cell under the mouse; no drag starts.
        vista_.EstadoArrastre = 0;
        if (CeldaEnRaton(activa_, vista_.ConfActiva, p.x(), p.y())) emit Refrescar();
        if (activa_) emit MenuPedido(activa_->viewport()->mapToGlobal(p));
        return;
    }
    // A press met with EstadoArrastre -1 only resets it.
    if (vista_.EstadoArrastre == -1) {
        vista_.EstadoArrastre = 0;
        return;
    }
    if (!CeldaEnRaton(activa_, vista_.ConfActiva, p.x(), p.y())) {
        vista_.EstadoArrastre = 0;
        return;
    }
    emit Refrescar();
    TOrigenArrastre o;
    if (!CeldaActual(o.DiaOrigen, o.FranjaOrigen, o.EntidadOrigen)) return;
    // The origin records the session and free text of the pressed cell, FranjaOrigen including the
    // half.
    o.SesionOrigen = SesionEn(vista_.Recursos, o.EntidadOrigen, o.DiaOrigen * NumHoras * 2 + o.FranjaOrigen);
    o.TextoOrigen = BuscarTextoEnCelda(o.DiaOrigen, o.FranjaOrigen, vista_.Recursos, o.EntidadOrigen);
    // QApplication stacks override cursors, so one is pushed per drag and SoltarCursor pops it.
    if (!cursorArrastre_) {
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        cursorArrastre_ = true;
    }
    vista_.EstadoArrastre = 1;
    PanelEnCelda(vista_.Recursos, o.EntidadOrigen, o.DiaOrigen, o.FranjaOrigen);
    vista_.OrigenArrastre = o;
    emit CeldaElegida(o.SesionOrigen, o.TextoOrigen);
}

void TRejillasHorario::RatonSoltado(Qt::MouseButton, const QPoint &p)
{
    SoltarCursor();
    // Only a drag started on a valid cell drops (not the release after a double click).
    const bool arrastrando = vista_.EstadoArrastre == 1;
    int columna, fila, dia, franja, entidad;
    if (!arrastrando || !activa_ || !activa_->MouseToCell(p, columna, fila) || columna < 1 || fila < 1 ||
        !CeldaEnRaton(activa_, vista_.ConfActiva, p.x(), p.y())) {
        vista_.EstadoArrastre = 0;
        return;
    }
    // The current cell follows the mouse to the cell it is released on.
    activa_->SetCelda(columna, fila);
    // CeldaActual reads the grid's current cell, which SetCelda has just moved.
    if (!CeldaActual(dia, franja, entidad)) {
        vista_.EstadoArrastre = 0;
        return;
    }
    // On a result of 0 nothing is refreshed or reselected.
    const int r = SoltarEnCelda(vista_.OrigenArrastre, vista_.Recursos, entidad, dia, franja);
    vista_.EstadoArrastre = 0;
    if (r == 0) return;
    emit Refrescar();
    // The session panel follows the cell released on, which is now the current one, as a press
    // there would: after a move it shows the session standing there with its new day and hour,
    // not the cell the drag started on.
    if (TConfHorario *conf = vista_.ConfActiva) {
        conf->SesionSel = SesionEn(vista_.Recursos, conf->RecursoSel,
                                   conf->DiaSel * NumHoras * 2 + conf->FranjaSel + conf->MitadSel);
        vista_.TomarElegida();
        const int texto = BuscarTextoEnCelda(dia, franja, vista_.Recursos, entidad);
        PanelEnCelda(vista_.Recursos, entidad, dia, franja);
        emit CeldaElegida(conf->SesionSel, texto);
    }
}

void TRejillasHorario::DobleClicAtendido()
{
    SoltarCursor();
    // -1 keeps the release that follows from dropping anything.
    vista_.EstadoArrastre = -1;
}

void TRejillasHorario::SoltarCursor()
{
    // Only a cursor this object pushed is restored, keeping the override stack balanced.
    if (!cursorArrastre_) return;
    QApplication::restoreOverrideCursor();
    cursorArrastre_ = false;
}

// --- Keys ---------------------------------------------------------------------------------------

void TRejillasHorario::TeclaPulsada(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Menu && activa_) {
        const QRect r = activa_->CellRect(activa_->Col(), activa_->Row());
        // The menu opens at the centre of the current cell, or at the viewport's origin when that
        // cell has no rectangle.
        emit MenuPedido(activa_->viewport()->mapToGlobal(r.isEmpty() ? QPoint() : r.center()));
        activa_->OmitirMovimiento();
        return;
    }
    if (!UsarMediasHoras || !vista_.ConfActiva || !activa_) return;
    int &mitad = vista_.Elegida().Mitad;
    // Up in the lower half calls OmitirMovimiento and selects the upper half; Up in the upper half
    // selects the lower without that call. Down mirrors this, and the half goes into MitadSel.
    if (evento->key() == Qt::Key_Up) {
        if (mitad == 1) activa_->OmitirMovimiento();
        mitad = mitad == 1 ? 0 : 1;
    } else if (evento->key() == Qt::Key_Down) {
        if (mitad == 0) activa_->OmitirMovimiento();
        mitad = mitad == 0 ? 1 : 0;
    }
    vista_.ConfActiva->MitadSel = mitad;
}

void TRejillasHorario::TeclaSoltada(QKeyEvent *)
{
    if (!activa_ || !vista_.ConfActiva) return;
    TConfHorario &conf = *vista_.ConfActiva;
    // The settings take this frame's selection back before it moves (another frame may have
    // selected since).
    vista_.DarElegida();
    // The current cell, headers clamped to the first data column and row, gives day, slot and
    // entity as in CeldaEnRaton, but the all view takes the row's entity without clamping.
    const int columna = std::max(1, activa_->Col()), fila = std::max(1, activa_->Row());
    const int c = columna - 1;
    const int desde = HorasVista(conf).desde;
    const int nh = std::max(1, vista_.NumHorasVista);
    if (VistaTodos(vista_.TipoVistaActual)) {
        if (fila - 1 >= static_cast<int>(vista_.FilasDeVista().size())) return;
        conf.DiaSel = c / nh;
        conf.FranjaSel = 2 * (c % nh + desde - 1);
        conf.RecursoSel = vista_.RecursoActual = vista_.FilasDeVista()[fila - 1];
    } else {
        conf.DiaSel = c;
        conf.FranjaSel = 2 * (desde + fila - 2);
        conf.RecursoSel = vista_.RecursoActual;
    }
    if (!vista_.EntidadValida(vista_.RecursoActual) || vista_.Recursos[vista_.RecursoActual].ID == NINGUNO) return;
    // The free-text lookup and the panel get the half only with half hours.
    const int franja = conf.FranjaSel + (UsarMediasHoras ? conf.MitadSel : 0);
    conf.SesionSel = SesionEn(vista_.Recursos, conf.RecursoSel, conf.DiaSel * NumHoras * 2 + conf.FranjaSel + conf.MitadSel);
    vista_.TomarElegida();
    emit Refrescar();
    const int texto = BuscarTextoEnCelda(conf.DiaSel, franja, vista_.Recursos, conf.RecursoSel);
    PanelEnCelda(vista_.Recursos, conf.RecursoSel, conf.DiaSel, franja);
    emit CeldaElegida(conf.SesionSel, texto);
}
