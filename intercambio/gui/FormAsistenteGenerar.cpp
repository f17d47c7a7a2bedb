#include "intercambio/gui/FormAsistenteGenerar.h"

#include "intercambio/gui/Nombrados.h"
#include "intercambio/gui/PanelDegradado.h"
#include "motor/condanillo.h"
#include "motor/modelo.h"
#include "plataforma/gui/textoqt.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QPointer<TFormAsistenteGenerar> FormAsistenteGenerar;

namespace {

constexpr int AltoBotones = 44;

QRadioButton *Radio(QWidget *padre, const char *nombre, const char *texto)
{
    auto *r = Nombrado(new QRadioButton(DeCp1252(texto), padre), nombre);
    padre->layout()->addWidget(r);
    return r;
}

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = Nombrado(new QPushButton(DeCp1252(texto), padre), nombre);
    b->setAutoDefault(false);
    return b;
}

bool Colocada(int s) { return Sesiones[s].Inicio >= 0; }

// Sessions of subject lines, placed or not.
int ContarSesiones(bool colocadas)
{
    int n = 0;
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

    Draw3D1 = Nombrado(new PanelDegradado(this), "Draw3D1");
    new QVBoxLayout(Draw3D1);
    RBPonerTodas = Radio(Draw3D1, "RBPonerTodas", "Poner todas las sesiones.");
    RBPonerNoColocadas = Radio(Draw3D1, "RBPonerNoColocadas", "Poner las sesiones no colocadas.");
    RBPonerEditada = Radio(Draw3D1, "RBPonerEditada", "Poner sesi\xF3n editada.");
    RBPonerActual = Radio(Draw3D1, "RBPonerActual", "Poner sesi\xF3n actual (de lista de no colocadas)");
    RBMoverNoCondic = Radio(Draw3D1, "RBMoverNoCondic", "Mover las sesiones que no cumplen las condiciones.");
    RBMoverMarcadas = Radio(Draw3D1, "RBMoverMarcadas", "Mover las sesiones marcadas.");
    RBMoverEditada = Radio(Draw3D1, "RBMoverEditada", "Mover sesi\xF3n editada.");
    RBMoverActual = Radio(Draw3D1, "RBMoverActual", "Mover sesi\xF3n actual.");
    RBPonerNoColocadas->setChecked(true);

    Draw3D2 = Nombrado(new PanelDegradado(this), "Draw3D2");
    new QVBoxLayout(Draw3D2);
    RBPrueba = Radio(Draw3D2, "RBPrueba", "Hacer un generaci\xF3n r\xE1pida para comprobar incompatibilidades.");
    RBMedia1 = Radio(Draw3D2, "RBMedia1", "Generar a potencia media y condiciones normales.");
    RBMedia2 = Radio(Draw3D2, "RBMedia2", "Generar a potencia media y condiciones fuertes.");
    RBAlta = Radio(Draw3D2, "RBAlta", "Generar a potencia alta y condiciones fuertes.");
    CBMostrarCambios = Nombrado(new QCheckBox(QStringLiteral("Mostrar cambios."), Draw3D2), "CBMostrarCambios");
    Draw3D2->layout()->addWidget(CBMostrarCambios);
    RBMedia1->setChecked(true);

    Draw3Dbajo = Nombrado(new PanelDegradado(this), "Draw3Dbajo");
    Draw3Dbajo->setFixedHeight(AltoBotones);
    LTitulo = Nombrado(new QLabel(QStringLiteral("Asistente para generar horarios"), Draw3Dbajo), "LTitulo");
    QFont negrita = LTitulo->font();
    negrita.setBold(true);
    LTitulo->setFont(negrita);
    LTitulo->setAlignment(Qt::AlignCenter);
    BAnterior = Boton(Draw3Dbajo, "BAnterior", "&Anterior");
    BSiguiente = Boton(Draw3Dbajo, "BSiguiente", "&Siguiente");
    BAyuda = Boton(Draw3Dbajo, "BAyuda", "A&yuda");
    BCerrar = Boton(Draw3Dbajo, "BCerrar", "&Cerrar");
    auto *barra = new QHBoxLayout(Draw3Dbajo);
    barra->addWidget(LTitulo, 1);
    for (QPushButton *b : {BAnterior, BSiguiente, BAyuda, BCerrar}) barra->addWidget(b);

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
    if (!textosTomados_) {
        QRadioButton *const conTexto[6] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual,
                                           RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
        for (int i = 0; i < 6; ++i) TextosModo[i] = conTexto[i]->text();
        textosTomados_ = true;
    }
    FormActivate();
}

void TFormAsistenteGenerar::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) FormActivate();
}

void TFormAsistenteGenerar::FormActivate()
{
    if (Tag == 2) RBPonerActual->setChecked(true);
    if (Tag == 3) RBMoverActual->setChecked(true);
    Paso = 1;
    MostrarPaso();
}

void TFormAsistenteGenerar::BSiguienteClick()
{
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
        RBPrueba->setEnabled(RBPonerTodas->isChecked());
        return;
    }
    if (Paso == 3) Lanzar();
}

void TFormAsistenteGenerar::PonerTitulo(QRadioButton *rb, const QString &anadido)
{
    QRadioButton *const conTexto[6] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual,
                                       RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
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
        if (m.actual) SesionEditada = SesionActual;
        LanzarGeneracion(m.modo);
        break;
    }
    done(QDialog::Accepted);
}

const TEleccionAsistenteGen &TFormAsistenteGenerar::PresetAsistente()
{
    eleccion_.preset = RBPrueba->isChecked()   ? PresetGen::Prueba
                       : RBMedia2->isChecked() ? PresetGen::Media2
                       : RBAlta->isChecked()   ? PresetGen::Alta
                                               : PresetGen::Media1;
    eleccion_.MostrarCambios = CBMostrarCambios->isChecked();
    eleccion_.OcultarAsistente = [this] { hide(); };
    return eleccion_;
}
