/*
 * Implements the wizard the import and export wizards share. The constructor builds page 1 (an
 * explanation and the systems as radio buttons in two columns) above the bottom bar, and wires the
 * buttons and a polling timer. MostrarPaso switches pages; on page 2 it closes at once for an item
 * without a converter, otherwise it clears the flag, starts the converter through
 * LanzarTransformador and starts the timer. The wait ends through Sondear, TransformadorTerminado,
 * Anterior, Cerrar or a failed start. FinEspera closes the dialog, and AbandonarEspera shows a
 * message and returns to page 1. Each of these stops the timer and ends through
 * TerminarTransformador.
 */
#include "intercambio/gui/AsistenteTransformador.h"

#include "intercambio/gui/ComponentesAsistente.h"

#include "motor/traducir.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/config.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <filesystem>

std::string TAsistenteTransformador::CarpetaPrograma;
// A flag check every 100 ms by default.
int TAsistenteTransformador::IntervaloSondeo = 100;

namespace {

// Height in pixels of the bottom bar.
constexpr int AltoPanelBotones = 50;

} // namespace

TAsistenteTransformador::TAsistenteTransformador(QWidget *owner, const TSistemaGestion *sistemas,
                                                 int numSistemas, const char *verbo)
    : QDialog(owner), sistemas_(sistemas), numSistemas_(numSistemas), verbo_(verbo)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    LTexto11 = new QLabel(this);
    LTexto11->setObjectName(QStringLiteral("LTexto11"));
    LTexto11->setFont(NegritaAsistente());
    LTexto11->setStyleSheet(QStringLiteral("color: maroon"));
    LTexto11->setWordWrap(true);

    RadioGroup1 = new QGroupBox(DeCp1252("Seleccione su programa de gesti\xF3n de centros"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setProperty("grupoRadio", true);
    grupo_ = new QButtonGroup(this);
    auto *columnas = new QGridLayout(RadioGroup1);
    // Example with 5 systems: 3 per column, so item 3 goes to row 0 of column 1 and item 4 to row
    // 1. With no systems the loop never runs, so the zero divisor is never used.
    const int porColumna = (numSistemas + 1) / 2;
    for (int i = 0; i < numSistemas; ++i) {
        auto *r = new QRadioButton(DeCp1252(sistemas[i].texto), RadioGroup1);
        // Each button's id is its index in sistemas, so checkedId indexes sistemas_ directly.
        grupo_->addButton(r, i);
        columnas->addWidget(r, i % porColumna, i / porColumna);
    }

    const BarraAsistente barra = CrearBarraAsistente(this, AltoPanelBotones, "Cerrar");
    Draw3Dbajo = barra.Draw3Dbajo;
    LTitulo = barra.LTitulo;
    BAnterior = barra.BAnterior;
    BSiguiente = barra.BSiguiente;
    BAyuda = barra.BAyuda;
    BCerrar = barra.BCerrar;

    // The page keeps its room while the second step hides what it holds: the button bar stays
    // at the bottom of the dialog.
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("PaginaAsistente"));
    auto *contenido = new QVBoxLayout(pagina);
    contenido->setContentsMargins(12, 12, 12, 12);
    contenido->addWidget(LTexto11);
    contenido->addWidget(RadioGroup1, 1);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(pagina, 1);
    todo->addWidget(Draw3Dbajo);

    reloj_ = new QTimer(this);
    connect(reloj_, &QTimer::timeout, this, &TAsistenteTransformador::Sondear);
    connect(BSiguiente, &QPushButton::clicked, this, &TAsistenteTransformador::BSiguienteClick);
    connect(BAnterior, &QPushButton::clicked, this, &TAsistenteTransformador::BAnteriorClick);
    connect(BAyuda, &QPushButton::clicked, this, &TAsistenteTransformador::BAyudaClick);
    // Calls done rather than reject, which would run BCerrarClick a second time.
    connect(BCerrar, &QPushButton::clicked, this, [this] {
        BCerrarClick();
        QDialog::done(QDialog::Rejected);
    });
}

TAsistenteTransformador::~TAsistenteTransformador()
{
    // A converter still running is killed with the wizard.
    TerminarTransformador();
}

int TAsistenteTransformador::ItemIndex() const { return grupo_->checkedId(); }

void TAsistenteTransformador::SetItemIndex(int i)
{
    // An index with no button clears the choice. An exclusive group will not let its checked
    // button be unchecked, so exclusivity is switched off just for that.
    if (QAbstractButton *b = grupo_->button(i)) {
        b->setChecked(true);
    } else if (QAbstractButton *marcado = grupo_->checkedButton()) {
        grupo_->setExclusive(false);
        marcado->setChecked(false);
        grupo_->setExclusive(true);
    }
}

bool TAsistenteTransformador::Esperando() const { return reloj_->isActive(); }

void TAsistenteTransformador::MostrarPaso()
{
    RadioGroup1->hide();
    LTexto11->hide();
    if (Paso == 1) {
        BAnterior->hide();
        RadioGroup1->show();
        LTexto11->show();
        BSiguiente->show();
        // Page 1 always leaves the flag at 0.
        EscribirTransformado(0);
        return;
    }
    BSiguiente->hide();
    BAnterior->show();
    // With no item chosen, no converter is started, but the timer still waits for the flag or
    // Cerrar.
    const int item = ItemIndex();
    EntrarPaso2(item);
    if (item >= 0 && item < numSistemas_ && !sistemas_[item].transformador) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    // A flag left by an earlier converter must not end this wait.
    EscribirTransformado(0);
    if (item >= 0 && !LanzarTransformador(sistemas_[item].transformador)) {
        // An empty fallo_ (a refused folder, already explained) shows no second message.
        AbandonarEspera(fallo_);
        return;
    }
    EsperarTransformador();
}

void TAsistenteTransformador::BSiguienteClick()
{
    if (Paso >= 2) return;
    ++Paso;
    MostrarPaso();
}

void TAsistenteTransformador::BAnteriorClick()
{
    // The wait and the converter end before the page goes back.
    if (Paso <= 1) return;
    reloj_->stop();
    TerminarTransformador();
    --Paso;
    MostrarPaso();
}

void TAsistenteTransformador::BCerrarClick()
{
    AlCerrar();
    reloj_->stop();
    TerminarTransformador();
    // Sondear reads this flag and ends the wait.
    AsistenteCerrado = true;
}

void TAsistenteTransformador::BAyudaClick()
{
    // What F1 in the wizard opens.
    PedirAyuda(this);
}

void TAsistenteTransformador::reject()
{
    BCerrarClick();
    QDialog::reject();
}

void TAsistenteTransformador::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        // Goes through the clicked connection, so Escape runs exactly what Cerrar runs.
        BCerrar->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

int TAsistenteTransformador::LanzarTransformador(const char *nombre)
{
    fallo_.clear();
    // Only one converter exists at a time; any earlier one is killed first.
    TerminarTransformador();
    const std::string ruta = BuscarTransformador(nombre, CarpetaPrograma);
    if (ruta.empty()) {
        fallo_ = FormatearMensaje("STransformadorNoEncontrado",
                                  "No se encuentra el programa %s en la carpeta del programa ni en "
                                  "la carpeta de transformadores.",
                                  nombre);
        return 0;
    }
    const std::string carpeta = PrepararCarpetaIntercambio();
    if (carpeta.empty()) {
        // The user has been told why the folder is refused.
        fallo_.clear();
        return 0;
    }
    char ventana[32];
    // The window id is passed as text in the format %p gives on this platform.
    std::snprintf(ventana, sizeof ventana, "%p", reinterpret_cast<void *>(winId()));
    // The first table entry with this converter's name decides whether it runs in its own folder;
    // no entry means no.
    const bool propia = [&] {
        for (int i = 0; i < numSistemas_; ++i)
            if (sistemas_[i].transformador && std::string_view(sistemas_[i].transformador) == nombre)
                return sistemas_[i].carpetaPropia;
        return false;
    }();

    auto *p = new QProcess(this);
    p->setProgram(DeRuta(ruta));
    p->setArguments({QString::fromLatin1(verbo_), QString::fromLatin1(ventana)});
    p->setWorkingDirectory(DeRuta(propia ? archivos::Carpeta(ruta) : CarpetaTrabajo));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("SELTAVIO_DTEMP"), DeRuta(carpeta));
    entorno.insert(QStringLiteral("SELTAVIO_INI"),
                   DeRuta(std::filesystem::absolute(RutaIniPrograma()).string()));
    p->setProcessEnvironment(entorno);
    // The converter talks to the user through its own window, not through our pipes.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start();
    // A process that never started is deleted at once; it was never stored or connected.
    if (!p->waitForStarted()) {
        fallo_ = FormatearMensaje("STransformadorNoArranca", "No se puede ejecutar el programa %s.",
                                  texto::Utf8ACp1252(ruta));
        delete p;
        return 0;
    }
    ProcesoTransformador = p;
    // Connected only after a successful start, so an exit without the flag is caught.
    connect(p, &QProcess::finished, this, &TAsistenteTransformador::TransformadorTerminado);
    return 1;
}

void TAsistenteTransformador::EsperarTransformador()
{
    // The timer repeats until stopped, checking the flag every IntervaloSondeo ms.
    reloj_->start(IntervaloSondeo);
}

void TAsistenteTransformador::Sondear()
{
    // Any nonzero flag value counts as finished.
    if (AsistenteCerrado || LeerTransformado() != 0) FinEspera();
}

void TAsistenteTransformador::TransformadorTerminado()
{
    // The converter may set the flag just before it ends.
    if (LeerTransformado() != 0) {
        FinEspera();
        return;
    }
    const std::string programa = ProcesoTransformador
                                     ? ARuta(ProcesoTransformador->program())
                                     : std::string();
    AbandonarEspera(FormatearMensaje("STransformadorSinInforme",
                                     "El programa %s ha terminado sin informar de que los datos "
                                     "est\xE9n listos.",
                                     texto::Utf8ACp1252(programa)));
}

void TAsistenteTransformador::AbandonarEspera(const std::string &mensaje)
{
    reloj_->stop();
    TerminarTransformador();
    if (!mensaje.empty()) CajaMensaje(mensaje, TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
    // Page 1 resets the flag, so the next attempt starts clean.
    Paso = 1;
    MostrarPaso();
}

void TAsistenteTransformador::TerminarTransformador()
{
    QProcess *p = ProcesoTransformador.data();
    // The pointer is cleared first, so nothing reached from here sees a process being torn down.
    ProcesoTransformador = nullptr;
    if (!p) return;
    // Disconnecting first keeps the finished signal from kill reaching TransformadorTerminado.
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        // Waits at most two seconds for the killed process.
        p->waitForFinished(2000);
    }
    // Deleted later, since this may run inside one of the process's own signals.
    p->deleteLater();
}

void TAsistenteTransformador::FinEspera()
{
    reloj_->stop();
    TerminarTransformador();
    QDialog::done(QDialog::Rejected);
}
