// The frames the main window holds and the commands it routes to them.
#include "programa/MarcosPrincipal.h"

#include "datos/gui/MarcoDatos.h"
#include "informes/gui/ImprimirHorarios.h"
#include "informes/gui/ImprimirListas.h"
#include "motor/conexiones.h"
#include "motor/generacion.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/modelo.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/rejilladibujo.h"
#include "plataforma/gui/teclasalavista.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "principal/config.h"
#include "principal/serviciosmarco.h"
#include "programa/BarraHerramientas.h"
#include "programa/FabricaMarcos.h"
#include "programa/MenusPrincipal.h"
#include "programa/PanelesPrincipal.h"
#include "programa/TraducirForm.h"
#include "principal/tablastrabajo.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The size a new floating frame is laid out at before it is fitted to its timetable.
constexpr QSize TamanoInicialFlotante(640, 480);

// Room the window manager takes around a floating frame: its title bar above, a border around.
constexpr int AltoDecoracion = 40;
constexpr int BordeDecoracion = 8;

// The screen's area where windows may go, around the main window.
QRect AreaLibre(const QMainWindow &principal)
{
    const QScreen *pantalla = principal.screen();
    return pantalla ? pantalla->availableGeometry() : principal.frameGeometry();
}

// A new floating frame opens beside the main window where the screen has room for it, else over
// its right part, never over its menu and tool bar (above `paneles`, the window's panels), and
// always inside the screen's free area.
QRect SitioMarcoFlotante(const QMainWindow &principal, const QWidget &paneles, QSize tamano, int orden)
{
    const QRect ventana = principal.frameGeometry();
    const QRect libre = AreaLibre(principal);
    tamano = tamano.boundedTo(QSize(libre.width() - 2 * BordeDecoracion, libre.height() - AltoDecoracion));
    const int paso = 30 * (orden - 1);
    QPoint p(ventana.right() + 1 + BordeDecoracion + paso, ventana.top() + paso);
    if (p.x() + tamano.width() + BordeDecoracion > libre.right())
        p.setX(ventana.right() - BordeDecoracion - tamano.width() - paso);
    p.setX(std::clamp(p.x(), libre.left() + BordeDecoracion,
                      std::max(libre.left() + BordeDecoracion, libre.right() - BordeDecoracion - tamano.width())));
    const int bajoBarras = paneles.mapToGlobal(QPoint(0, 0)).y() + AltoDecoracion;
    p.setY(std::max(p.y(), bajoBarras + paso));
    if (p.y() + tamano.height() + BordeDecoracion > libre.bottom())
        p.setY(std::max(libre.top() + AltoDecoracion, libre.bottom() - BordeDecoracion - tamano.height()));
    return QRect(p, tamano);
}

// What a new floating frame needs to show the whole timetable on its front page: the size it has
// now, grown by what its grid's columns and rows want beyond the grid's visible part. The frame
// must be laid out at its present size.
QSize TamanoParaHorario(const QWidget &marco)
{
    QSize t = marco.size();
    for (const RejillaDibujo *r : marco.findChildren<RejillaDibujo *>()) {
        if (!r->isVisible()) continue;
        int ancho = 0, alto = 0;
        for (int c = 0; c < r->ColCount(); ++c) ancho += r->ColWidth(c) + r->GrosorLinea();
        for (int f = 0; f < r->RowCount(); ++f) alto += r->RowHeight(f) + r->GrosorLinea();
        const QSize visto = r->viewport()->size();
        t += QSize(std::max(0, ancho - visto.width()), std::max(0, alto - visto.height()));
        break;
    }
    return t;
}

// The grids of the data frame and of a solution frame that show the grid font.
constexpr const char *RejillasDatos[] = {"DBGridNomAsg",    "DBGridAsigProf",  "DBGridAsigGrup",
                                         "DBGridAsigAula",  "DBGridAsig",      "DBGridAsigDeProf",
                                         "DBGridConex",     "DBGridAsigDepart", "DBGridProfesDepart"};
constexpr const char *RejillasSoluc[] = {"DBGridSinColocar", "DBGridColocadas", "DBGridFijas",
                                         "DBGridMarcadas",   "DBGridReasig",    "DBGridNoProhib",
                                         "DBGridNoPref",     "DBGridNoAlter",   "DBGridInfoProf",
                                         "DBGridProfDisp"};

// A grid takes the font for its cells and its titles, and the font's colour for its text.
void PonerFuente(QWidget *w, const TFuenteCfg &f)
{
    if (!w) return;
    const QFont q = FuenteQt(f);
    w->setFont(q);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, ColorWindows(f.Color));
    w->setPalette(p);
    if (auto *t = qobject_cast<QTableView *>(w)) t->horizontalHeader()->setFont(q);
}

} // namespace

TMarcosPrincipal::TMarcosPrincipal(VentanaPrincipal &ventana, const TPartesVentana &partes, int (&usados)[NumMarcosSoluc])
    : v_(ventana), p_(partes), usados_(usados)
{
}

void TMarcosPrincipal::MostrarDatos(int modoCarga)
{
    if (MarcoDatos) {
        MarcoDatos->showNormal();
        p_.paneles.AjustarPaneles();
        MarcoDatos->raise();
        return;
    }
    p_.barra.MostrarGuardar();
    p_.menus.Poner(p_.menus.Datos());
    const int errores = HayErrores;
    if (modoCarga == 0) AsignaClaves();
    v_.Tag = modoCarga;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoDatosBase *marco = fabrica ? fabrica->CrearMarcoDatos(&v_.Ventana(), v_.Tag) : nullptr;
    if (marco) {
        MarcarFormulario(marco);
        p_.paneles.AlojarDatos(marco);
        MarcoDatos = marco;
        AplicarFuente();
    }
    HayErrores = errores;
    p_.paneles.AjustarPaneles();
    if (marco) marco->show();
}

void TMarcosPrincipal::AbrirSoluc()
{
    if (!MarcoDatos) MostrarDatos(0);
    p_.menus.HabilitarSoluciones();

    int i = 0;
    while (i < NumMarcosSoluc && usados_[i]) ++i;
    if (i == NumMarcosSoluc) return;
    FabricaMarcos *fabrica = Instalado<FabricaMarcos>();
    TMarcoSolucBase *marco = fabrica ? fabrica->CrearMarcoSoluc(&v_.Ventana()) : nullptr;
    if (!marco) return;

    MarcarFormulario(marco);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    if (i == 0) {
        p_.paneles.AlojarSoluc(marco);
    } else {
        // A window of the main window's own stays above it, and only above it: a tool window
        // that the window manager keeps over the main window it belongs to.
        marco->setParent(&v_.Ventana(), Qt::Tool);
        const QRect &guardada = sitios_[i];
        marco->setGeometry(guardada.isValid() ? guardada : SitioMarcoFlotante(v_.Ventana(), *p_.paneles.Raiz(), TamanoInicialFlotante, i));
    }
    v_.TraducirForm(marco);
    marco->setProperty("Tag", i);
    usados_[i] = 1;
    ListaMarcoSoluc[i] = marco;
    MarcoSoluc = marco;
    Usado(marco);
    QObject::connect(marco, &TMarcoSolucBase::Cerrandose, &v_.Ventana(), [this, i](TMarcoSolucBase *m) { SolucCerrado(i, m); });
    marco->RefrescarMarcoSoluc();
    marco->show();
    if (i > 0 && marco->windowHandle() && v_.Ventana().windowHandle())
        marco->windowHandle()->setTransientParent(v_.Ventana().windowHandle());
    // Laid out now, a new floating frame takes the size that shows its timetable whole, as far
    // as the screen allows.
    if (i > 0 && !sitios_[i].isValid())
        marco->setGeometry(SitioMarcoFlotante(v_.Ventana(), *p_.paneles.Raiz(), TamanoParaHorario(*marco), i));
}

bool TMarcosPrincipal::HaySoluc() const
{
    return std::any_of(std::begin(usados_), std::end(usados_), [](int usado) { return usado != 0; });
}

void TMarcosPrincipal::SolucCerrado(int slot, QObject *marco)
{
    if (auto *w = qobject_cast<QWidget *>(marco); w && slot > 0 && w->isWindow()) sitios_[slot] = w->geometry();
    usados_[slot] = 0;
    ListaMarcoSoluc[slot] = nullptr;
    std::erase_if(orden_, [marco](const QPointer<TMarcoSolucBase> &m) { return !m || m.data() == marco; });
    if (MarcoSoluc && MarcoSoluc.data() != marco) return;
    // The frame used before the one closed is the current one again, and the statistics speak
    // of it.
    MarcoSoluc = orden_.empty() ? ListaMarcoSoluc[0] : orden_.back();
    if (const QPointer<TMarcoSolucBase> m = MarcoSoluc)
        QTimer::singleShot(0, m, [m] {
            if (m == MarcoSoluc) m->RefrescarMarcoSoluc();
        });
}

void TMarcosPrincipal::Usado(TMarcoSolucBase *marco)
{
    std::erase(orden_, marco);
    orden_.push_back(marco);
}

void TMarcosPrincipal::CerrarVistas()
{
    for (QPointer<QWidget> *f : {&FormPref, &FormInfoSesion, &FormColorNomAsg, &FormDistriConex}) {
        delete f->data();
        *f = nullptr;
    }
    // The data frame's close commits the page it shows before it goes.
    if (MarcoDatos) MarcoDatos->close();
    delete MarcoDatos.data();
    MarcoDatos = nullptr;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        if (usados_[i]) delete ListaMarcoSoluc[i].data();
        ListaMarcoSoluc[i] = nullptr;
        usados_[i] = 0;
    }
    MarcoSoluc = nullptr;
}

void TMarcosPrincipal::CerrarSoluciones()
{
    ComprobacionesActivas = 0;
    for (int i = 0; i < NumMarcosSoluc; ++i) {
        if (usados_[i]) delete ListaMarcoSoluc[i].data();
        ListaMarcoSoluc[i] = nullptr;
        usados_[i] = 0;
    }
    MarcoSoluc = nullptr;
    ComprobacionesActivas = 1;
}

void TMarcosPrincipal::CerrarTodo(bool crearTablas)
{
    ComprobacionesActivas = 0;
    CerrarVistas();
    ComprobacionesActivas = 1;
    if (crearTablas) CrearTablasTrabajo();
}

void TMarcosPrincipal::GuardarComentarios()
{
    // What is being typed in the data frame goes into the data before the data set is written.
    if (MarcoDatos) MarcoDatos->TerminarEdicion();
    for (const QPointer<TMarcoSolucBase> &m : ListaMarcoSoluc)
        if (m) m->GuardarComentariosPendientes();
}

bool TMarcosPrincipal::SolucionAlDia()
{
    GuardarComentarios();
    // Every page stored into the data, as before a run: a line typed and not yet committed by
    // leaving its page counts.
    if (DatosGeneracion *datos = Instalado<DatosGeneracion>()) {
        datos->GuardarDatos();
        OlvidarSesionesSiCambiaron();
    }
    if (SesionesActualizadas || !DatosCargados) return true;
    // Data with errors go out in no way, whether the sessions follow the data by themselves or
    // not; without that option the solution in memory goes out with the data as they are.
    if (MarcoDatos && MarcoDatos->ComprobarDatos()) return false;
    if (!ReorganizarAutomat) return true;
    ActualizarSesiones();
    if (!HayErrores) return true;
    // The rebuild found faults of its own and has listed them.
    p_.paneles.AjustarPaneles();
    return false;
}

namespace {
// A frame on the screen that shows nothing of what its commands act on: its pane dragged shut by
// a splitter or closed by a layout, or the control that last held the keyboard in it clipped
// away. The tool bar and the menus give it no command, as the keys give it none.
bool FueraDeLaVista(const QWidget *marco)
{
    if (!marco->isVisible()) return false;
    const QWidget *objetivo = marco->focusWidget();
    if (!objetivo || !objetivo->isVisible() || !marco->isAncestorOf(objetivo)) objetivo = marco;
    return !TeclasALaVista::ALaVista(objetivo);
}
} // namespace

void TMarcosPrincipal::OrdenDatos(void (TMarcoDatosBase::*orden)())
{
    if (MarcoDatos && p_.barra.DatosActivos() && !FueraDeLaVista(MarcoDatos)) (MarcoDatos.data()->*orden)();
}

void TMarcosPrincipal::OrdenSoluc(void (TMarcoSolucBase::*orden)())
{
    if (MarcoSoluc && !FueraDeLaVista(MarcoSoluc)) (MarcoSoluc.data()->*orden)();
}

void TMarcosPrincipal::EditarSoluc()
{
    if (MarcoSoluc)
        OrdenSoluc(MarcoSoluc->PaginaHorario() ? &TMarcoSolucBase::MEditarClick
                                                    : &TMarcoSolucBase::MEditar2Click);
}

void TMarcosPrincipal::CopiarSoluc()
{
    if (MarcoSoluc)
        OrdenSoluc(MarcoSoluc->PaginaHorario() ? &TMarcoSolucBase::MCopiarClick
                                                    : &TMarcoSolucBase::MCopiar1Click);
}

void TMarcosPrincipal::ConfigurarCelda()
{
    if (!MarcoSoluc) return;
    MarcoSoluc->ConfigurarCelda();
    AplicarFuente();
    EscribirConfig(2);
}

void TMarcosPrincipal::CopiarClip()
{
    if (!MarcoSoluc) return;
    const int vista = MarcoSoluc->TipoVista();
    if (vista >= 1 && vista <= 3)
        MarcoSoluc->CopiarHorariosClip();
    else if (vista >= 4 && vista <= 6)
        MarcoSoluc->CopiarListaHorariosClip();
}

void TMarcosPrincipal::Imprimir()
{
    GuardarComentarios();
    // After the incident or error list the data frame shows the side form of its page again.
    const auto MostrarFormPrefDatos = [] {
        if (TMarcoDatos *m = MarcoDatosActual()) m->MostrarFormPref();
    };
    // The incidents list while its dialog is the active window; else the frame in question: the
    // data frame while its tool-bar panel shows, else the current solution frame while its panel
    // shows. With no frame (no data set) printing does nothing.
    if (FormIncidencias && (FormIncidencias->isActiveWindow() || QApplication::activeModalWidget() == FormIncidencias)) {
        ImprimirIncidencias(&v_.Ventana());
        MostrarFormPrefDatos();
        return;
    }
    if (p_.barra.DatosActivos()) {
        if (!MarcoDatos) return;
        if (ErroresConFoco(MarcoDatos)) {
            ImprimirErrores(&v_.Ventana());
            MostrarFormPrefDatos();
            return;
        }
        ImprimirPaginaDatos(MarcoDatos, &v_.Ventana());
        return;
    }
    if (MarcoSoluc && p_.barra.SolucionActiva() && !ImprimirPaginaHorario(MarcoSoluc))
        ImprimirInformeSoluc(MarcoSoluc, &v_.Ventana());
}

void TMarcosPrincipal::SincronizarSoluc()
{
    if (!Sincronizar || !MarcoDatos || !MarcoSoluc || HayErrores || !DataMod) return;
    auto *paginas = MarcoDatos->findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QWidget *pagina = paginas ? paginas->currentWidget() : nullptr;
    if (!pagina) return;
    const std::pair<const char *, TTabla *> fuentes[] = {{"TabProfes", &DataMod->TablaProf},
                                                         {"TabGrupos", &DataMod->TablaGrup},
                                                         {"TabAulas", &DataMod->TablaAula}};
    for (const auto &[nombre, tabla] : fuentes) {
        if (pagina->objectName() != QLatin1String(nombre)) continue;
        if (!tabla->Active() || tabla->IsEmpty()) return;
        MarcoSoluc->SeguirDatos(pagina->objectName(), tabla->FieldByName(campo::ABREV)->AsString());
        return;
    }
}

void TMarcosPrincipal::AplicarFuente()
{
    if (MarcoDatos) {
        for (const char *n : RejillasDatos)
            PonerFuente(MarcoDatos->findChild<QWidget *>(QString::fromLatin1(n)), FuenteRejilla);
        if (auto *memo = MarcoDatos->findChild<QWidget *>(QStringLiteral("MemoComent")))
            memo->setFont(FuenteQt(FuenteRejilla));
    }
    if (MarcoSoluc)
        for (const char *n : RejillasSoluc)
            PonerFuente(MarcoSoluc->findChild<QWidget *>(QString::fromLatin1(n)), FuenteRejilla);
}

void TMarcosPrincipal::OcultarBuscarDatos()
{
    if (MarcoDatos) MarcoDatos->OcultarBuscar();
}
