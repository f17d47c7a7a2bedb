/*
 * Runs a three-step dialog. Step 1 picks what to place or move, step 2 picks a power preset and
 * whether to show changes, and step 3 launches generation and closes the dialog. Paso drives
 * MostrarPaso, which hides both pages and shows the one for the step. Every show and every
 * activation resets to step 1 through FormActivate and re-reads the global session tables to
 * enable options and add counts or session names to their captions. Lanzar maps the checked mode
 * button to a ModoGeneracion and passes the preset that PresetAsistente builds from the second
 * page.
 */
#include "intercambio/gui/FormAsistenteGenerar.h"

#include "intercambio/gui/Nombrados.h"
#include "intercambio/gui/ComponentesAsistente.h"
#include "motor/condanillo.h"
#include "motor/modelo.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/textoqt.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// A QPointer becomes null by itself once the dialog it points to is destroyed.
QPointer<TFormAsistenteGenerar> FormAsistenteGenerar;

namespace {

constexpr int AltoBotones = 44;

// The radio buttons of one page, in their order, with their captions in the form's defaults.
struct Opcion {
    const char *nombre, *texto;
};

// The order must match the modos array in the constructor, since button i gets caption i.
const Opcion OpcionesModo[] = {
    {"RBPonerTodas", "Poner todas las sesiones."},
    {"RBPonerNoColocadas", "Poner las sesiones no colocadas."},
    {"RBPonerEditada", "Poner sesi\xF3n editada."},
    {"RBPonerActual", "Poner sesi\xF3n actual (de lista de no colocadas)"},
    {"RBMoverNoCondic", "Mover las sesiones que no cumplen las condiciones."},
    {"RBMoverMarcadas", "Mover las sesiones marcadas."},
    {"RBMoverEditada", "Mover sesi\xF3n editada."},
    {"RBMoverActual", "Mover sesi\xF3n actual."},
};

const Opcion OpcionesPreajuste[] = {
    {"RBPrueba", "Hacer un generaci\xF3n r\xE1pida para comprobar incompatibilidades."},
    {"RBMedia1", "Generar a potencia media y condiciones normales."},
    {"RBMedia2", "Generar a potencia media y condiciones fuertes."},
    {"RBAlta", "Generar a potencia alta y condiciones fuertes."},
};

// A page holding the options, one under another; each button made goes to its place in `botones`.
template <std::size_t N>
QFrame *Pagina(QWidget &f, const char *nombre, const Opcion (&opciones)[N], QRadioButton **const (&botones)[N])
{
    QFrame *p = Nombrado(new PanelDegradado(&f), nombre);
    // Eight options one under another fit the page only close together.
    auto *columna = new QVBoxLayout(p);
    columna->setContentsMargins(10, 4, 10, 4);
    columna->setSpacing(1);
    for (std::size_t i = 0; i < N; ++i) {
        *botones[i] = Nombrado(new QRadioButton(DeCp1252(opciones[i].texto), p), opciones[i].nombre);
        columna->addWidget(*botones[i]);
    }
    return p;
}

// A session counts as placed when its Inicio is 0 or more.
bool Colocada(int s) { return Sesiones[s].Inicio >= 0; }

// Sessions of subject lines, placed or not.
int ContarSesiones(bool colocadas)
{
    int n = 0;
    // The loop stops at UltimaSesion or at the end of the array, whichever comes first.
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
        if (LineaReal(Sesiones[s].Linea) && Colocada(s) == colocadas) ++n;
    return n;
}

int ContarMarcadas()
{
    int n = 0;
    for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
        if (Sesiones[s].Marcas & 2) ++n;
    return n;
}

// Session s when it is one (0 or more) and placed or not as asked.
bool SesionQueCumple(int s, bool colocada) { return s >= 0 && s < MaxSesiones && Colocada(s) == colocada; }

QString Descripcion(int s)
{
    // Zeroed 64-byte buffer for TextoSesion; the result is trimmed before it goes into a caption.
    char texto[64] = {};
    return DeCp1252(TextoSesion(Sesiones[s], texto)).trimmed();
}

} // namespace

TFormAsistenteGenerar::TFormAsistenteGenerar(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormAsistenteGenerar"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Asistente para generar horarios"));
    setFixedSize(507, 247);

    QRadioButton **const modos[] = {&RBPonerTodas,   &RBPonerNoColocadas, &RBPonerEditada, &RBPonerActual,
                                    &RBMoverNoCondic, &RBMoverMarcadas,   &RBMoverEditada, &RBMoverActual};
    Draw3D1 = Pagina(*this, "Draw3D1", OpcionesModo, modos);
    RBPonerNoColocadas->setChecked(true);
    QRadioButton **const preajustes[] = {&RBPrueba, &RBMedia1, &RBMedia2, &RBAlta};
    Draw3D2 = Pagina(*this, "Draw3D2", OpcionesPreajuste, preajustes);
    CBMostrarCambios = Nombrado(new QCheckBox(QStringLiteral("Mostrar cambios."), Draw3D2), "CBMostrarCambios");
    // The checkbox goes into Pagina's column, below the four preset buttons.
    Draw3D2->layout()->addWidget(CBMostrarCambios);
    RBMedia1->setChecked(true);

    const BarraAsistente barra = CrearBarraAsistente(this, AltoBotones, "&Cerrar");
    Draw3Dbajo = barra.Draw3Dbajo;
    LTitulo = barra.LTitulo;
    LTitulo->setText(QStringLiteral("Asistente para generar horarios"));
    BAnterior = barra.BAnterior;
    BSiguiente = barra.BSiguiente;
    BAyuda = barra.BAyuda;
    BCerrar = barra.BCerrar;

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(Draw3D1, 1);
    todo->addWidget(Draw3D2, 1);
    todo->addWidget(Draw3Dbajo);

    connect(BSiguiente, &QPushButton::clicked, this, &TFormAsistenteGenerar::BSiguienteClick);
    connect(BAnterior, &QPushButton::clicked, this, &TFormAsistenteGenerar::BAnteriorClick);
    connect(BAyuda, &QPushButton::clicked, this, &TFormAsistenteGenerar::BAyudaClick);
    connect(BCerrar, &QPushButton::clicked, this, &TFormAsistenteGenerar::BCerrarClick);
}

void TFormAsistenteGenerar::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The original captions are taken on the first show only, so PonerTitulo always appends to
    // them. For example, a count that drops from 12 to 9 reads "(9)" rather than "(12) (9)".
    if (!textosTomados_) {
        QRadioButton *const conTexto[6] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual,
                                           RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
        // Same order as the conTexto array in PonerTitulo, which finds a button's original text by
        // this index.
        for (int i = 0; i < 6; ++i) TextosModo[i] = conTexto[i]->text();
        textosTomados_ = true;
    }
    FormActivate();
}

void TFormAsistenteGenerar::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Returning to the dialog also restarts at step 1, so the counts and captions are recomputed.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) FormActivate();
}

void TFormAsistenteGenerar::FormActivate()
{
    // A Tag of 2 or 3 preselects the placing or moving mode for the current session.
    if (Tag == 2) RBPonerActual->setChecked(true);
    if (Tag == 3) RBMoverActual->setChecked(true);
    Paso = 1;
    MostrarPaso();
}

void TFormAsistenteGenerar::BSiguienteClick()
{
    // No upper bound is needed: step 3 launches generation and ends the dialog.
    ++Paso;
    MostrarPaso();
}

void TFormAsistenteGenerar::BAnteriorClick()
{
    if (Paso <= 1) return;
    --Paso;
    MostrarPaso();
}

void TFormAsistenteGenerar::BCerrarClick() { done(QDialog::Rejected); }

void TFormAsistenteGenerar::MostrarPaso()
{
    Draw3D1->hide();
    Draw3D2->hide();
    if (Paso == 1) {
        // With no session placed, page 1 is skipped and PonerTodas is chosen, so the flow falls
        // through to step 2.
        if (ContarSesiones(true) == 0) {
            // Nothing placed: the only sensible run is a full one, chosen on the user's behalf.
            RBPonerTodas->setChecked(true);
            Paso = 2;
        } else {
            Draw3D1->show();
            MostrarModos();
            return;
        }
    }
    if (Paso == 2) {
        Draw3D2->show();
        // The quick test preset is offered only for a full run.
        RBPrueba->setEnabled(RBPonerTodas->isChecked());
        return;
    }
    if (Paso == 3) Lanzar();
}

void TFormAsistenteGenerar::PonerTitulo(QRadioButton *rb, const QString &anadido)
{
    QRadioButton *const conTexto[6] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual,
                                       RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
    // RBPonerTodas and RBMoverNoCondic are not in the list, so their captions never change.
    for (int i = 0; i < 6; ++i)
        if (conTexto[i] == rb) rb->setText(TextosModo[i] + QStringLiteral(" (") + anadido + QStringLiteral(")"));
}

void TFormAsistenteGenerar::MostrarModos()
{
    const int noColocadas = ContarSesiones(false);
    RBPonerNoColocadas->setEnabled(noColocadas > 0);
    if (noColocadas > 0) PonerTitulo(RBPonerNoColocadas, QString::number(noColocadas));
    const int marcadas = ContarMarcadas();
    RBMoverMarcadas->setEnabled(marcadas > 0);
    if (marcadas > 0) PonerTitulo(RBMoverMarcadas, QString::number(marcadas));
    // A "session" mode is offered only for a session in the state the mode needs.
    const struct {
        QRadioButton *rb;
        int sesion;
        bool colocada;
    } porSesion[] = {{RBPonerActual, SesionActual, false},
                     {RBPonerEditada, SesionEditada, false},
                     {RBMoverEditada, SesionEditada, true},
                     {RBMoverActual, SesionActual, true}};
    for (const auto &m : porSesion) {
        // For example, with SesionActual at -1, both modes for the current session are disabled
        // and keep their captions.
        const bool vale = SesionQueCumple(m.sesion, m.colocada);
        if (vale) PonerTitulo(m.rb, Descripcion(m.sesion));
        m.rb->setEnabled(vale);
    }
}

void TFormAsistenteGenerar::Lanzar()
{
    const struct {
        QRadioButton *rb;
        ModoGeneracion modo;
        bool actual;
    } modos[] = {{RBPonerTodas, ModoGeneracion::PonerTodas, false},
                 {RBPonerNoColocadas, ModoGeneracion::PonerNoColocadas, false},
                 {RBPonerEditada, ModoGeneracion::PonerEditada, false},
                 {RBPonerActual, ModoGeneracion::PonerEditada, true},
                 {RBMoverNoCondic, ModoGeneracion::MoverNoCondic, false},
                 {RBMoverMarcadas, ModoGeneracion::MoverMarcadas, false},
                 {RBMoverEditada, ModoGeneracion::MoverEditada, false},
                 {RBMoverActual, ModoGeneracion::MoverEditada, true}};
    for (const auto &m : modos) {
        if (!m.rb->isChecked()) continue;
        // Both modes for the current session reuse the edited-session mode after copying
        // SesionActual into SesionEditada.
        if (m.actual) SesionEditada = SesionActual;
        LanzarGeneracion(m.modo, &PresetAsistente());
        break;
    }
    done(QDialog::Accepted);
}

const TEleccionAsistenteGen &TFormAsistenteGenerar::PresetAsistente()
{
    // When none of the other three is checked, the chain falls back to Media1.
    eleccion_.preset = RBPrueba->isChecked()   ? PresetGen::Prueba
                       : RBMedia2->isChecked() ? PresetGen::Media2
                       : RBAlta->isChecked()   ? PresetGen::Alta
                                               : PresetGen::Media1;
    eleccion_.MostrarCambios = CBMostrarCambios->isChecked();
    // The generation can hide the dialog through this callback, which captures the dialog itself.
    eleccion_.OcultarAsistente = [this] { hide(); };
    return eleccion_;
}

void TFormAsistenteGenerar::BAyudaClick()
{
    PedirAyuda(this);
}
