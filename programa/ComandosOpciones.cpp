// The main window's option commands: general parameters, grid font, language files, printed
// texts, templates, help and the About box.
#include "programa/ComandosOpciones.h"

#include "intercambio/gui/Planti.h"
#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "plataforma/mensajes.h"
#include "plataforma/texto.h"
#include "principal/config.h"
#include "programa/BarraHerramientas.h"
#include "programa/FormAcercade.h"
#include "programa/FormCambioIdioma.h"
#include "programa/FormCambioIdioma2.h"
#include "programa/FormParaGen.h"
#include "programa/MarcosPrincipal.h"
#include "programa/VentanaPrincipal.h"
#include "programa/escritorio.h"
#include "principal/idiomas.h"
#include "principal/parametros.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/fuentes.h"
#include "soluciones/vista.h"

#include <QDesktopServices>
#include <QFontDialog>
#include <QPointer>
#include <QRect>
#include <QTabWidget>
#include <QUrl>

#include <cstdio>
#include <string>
#include <vector>

void LeerTitulos()
{
    Traducir("SAtencion", "Atenci\xF3n", TituloAtencion);
    Traducir("SAdvertencia", "Advertencia", TituloAdvertencia);
    Traducir("SInformacion", "Informaci\xF3n", TituloInformacion);
}

void LeerTitulosYDias()
{
    LeerTitulos();
    LeerNombresDias();
}

TComandosOpciones::TComandosOpciones(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos)
    : v_(ventana), p_(partes), m_(marcos)
{
}

TComandosOpciones::~TComandosOpciones() { CerrarIdioma(); }

// --- The language file -----------------------------------------------------------------------------

void TComandosOpciones::AbrirIdioma()
{
    if (::IniIdioma == IniIdioma.get()) ::IniIdioma = nullptr;
    IniIdioma = std::make_unique<ArchivoIni>(archivos::BuscarSinMayusculas(ArchivoIdioma()));
    ::IniIdioma = IniIdioma.get();
    // A missing language file is no fault (the texts are the defaults); one that is there but
    // refused (a pipe, a device, far too large) is told, as the texts shown are not its own.
    if (const archivos::Rechazo motivo = IniIdioma->Motivo();
        motivo != archivos::Rechazo::Ninguno && motivo != archivos::Rechazo::NoExiste)
        CajaMensaje(TextoArchivoRechazado(IniIdioma->Ruta(), motivo), TituloAtencion, MB_OK | MB_ICONWARNING);
}

void TComandosOpciones::CambiarArchivoIdioma()
{
    AbrirIdioma();
    CargarTraduccionQt(NombreIdioma);
}

void TComandosOpciones::CerrarIdioma()
{
    if (::IniIdioma == IniIdioma.get()) ::IniIdioma = nullptr;
    IniIdioma.reset();
}

// --- General parameters ---------------------------------------------------------------------------

namespace {

// What a solution frame shows, to show it again once the frames are built anew: its page, the
// teacher, group or room of a single-entity page (as the data page name its kind by) and, for a
// floating frame, where it stands.
struct VistaDeMarco {
    QString pagina, tabla;
    std::string abrev;
    QRect sitio;
    bool actual = false;
};

VistaDeMarco VistaDe(TMarcoSoluc &m)
{
    VistaDeMarco v;
    if (const auto *t = m.findChild<QTabWidget *>(QStringLiteral("PageControl")); t && t->currentWidget())
        v.pagina = t->currentWidget()->objectName();
    const int tipo = m.TipoPagina();
    if (m.EntidadValida(m.RecursoActual) && tipo >= VistaProfe && tipo <= VistaAula) {
        v.tabla = tipo == VistaProfe ? QStringLiteral("TabProfes")
                  : tipo == VistaGrupo ? QStringLiteral("TabGrupos")
                                       : QStringLiteral("TabAulas");
        v.abrev = m.Recursos[m.RecursoActual].ABREV;
    }
    if (m.isWindow()) v.sitio = m.geometry();
    v.actual = MarcoSoluc.data() == &m;
    return v;
}

void MostrarVista(TMarcoSolucBase &m, const VistaDeMarco &v)
{
    if (v.sitio.isValid() && m.isWindow()) m.setGeometry(v.sitio);
    auto *t = m.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QWidget *delante = t && !v.pagina.isEmpty() ? t->findChild<QWidget *>(v.pagina) : nullptr;
    if (delante && t->indexOf(delante) >= 0) t->setCurrentWidget(delante);
    if (!v.tabla.isEmpty()) m.SeguirDatos(v.tabla, v.abrev);
}

} // namespace

void TComandosOpciones::MParametrosGeneralesClick()
{
    // The solution in use as the menu was chosen (its commands on the tool bar), or the data.
    const bool enSolucion = p_.barra.EnModoSolucion();
    const int unidad = UsarMediasHoras;
    if (EjecutarParametrosGenerales(v_) != ParaGenAceptado) return;
    // Sessions are cut in units of the time unit: in another unit the sessions in memory are
    // rebuilt from the data, keeping where they stand, whether or not the frames rebuild them on
    // their own when entered; before the frames are, so that each is built on them.
    if (UsarMediasHoras != unidad) {
        SesionesActualizadas = 0;
        if (HaySolucion) RegenerarSesiones();
    }
    // The frames are rebuilt, every one the user had open: each comes back where it stood, on
    // its page and its teacher, group or room, and the current one stays current.
    std::vector<VistaDeMarco> vistas;
    for (const QPointer<TMarcoSolucBase> &m : ListaMarcoSoluc)
        if (auto *s = qobject_cast<TMarcoSoluc *>(m.data())) vistas.push_back(VistaDe(*s));
    m_.CerrarTodo(true);
    if (vistas.empty()) vistas.emplace_back();
    TMarcoSolucBase *actual = nullptr;
    for (const VistaDeMarco &v : vistas) {
        v_.AbrirMarcoSoluc();
        if (!MarcoSoluc) return;
        TMarcoSolucBase &m = *MarcoSoluc;
        MostrarVista(m, v);
        if (v.actual) actual = &m;
    }
    if (actual) {
        MarcoSoluc = actual;
        m_.Usado(actual);
    }
    // The user goes on where they were: in the current solution frame, entered as a click
    // enters it (its commands, its session panel and statistics), or, as after opening, in the
    // data page, which takes the keys and shows its side form.
    if (enSolucion && MarcoSoluc && !HayErrores) {
        MarcoSoluc->Entrar();
    } else if (MarcoDatos) {
        MarcoDatos->EnfocarPagina();
    }
    // The statistics speak of the current frame as it now stands, not of the frame built last
    // nor of the teacher, group or room it showed before it was put back.
    if (MarcoSoluc) MarcoSoluc->RefrescarMarcoSoluc();
}

// --- Grid font ----------------------------------------------------------------------------------

void TComandosOpciones::MFuenteClick()
{
    bool aceptado = false;
    const QFont f = QFontDialog::getFont(&aceptado, FuenteQt(FuenteRejilla), &v_.Ventana());
    std::snprintf(FuenteRejilla.Nombre, sizeof FuenteRejilla.Nombre, "%s",
                  ACp1252(f.family()).c_str());
    if (f.pointSize() > 0) FuenteRejilla.Tamano = f.pointSize();
    MostrarFuenteRejilla();
    m_.AplicarFuente();
}

void TComandosOpciones::MostrarFuenteRejilla()
{
    p_.barra.MostrarFuente(FuenteQt(FuenteRejilla), FuenteRejilla.Tamano);
}

void TComandosOpciones::OvcFontComboBoxChange()
{
    std::snprintf(FuenteRejilla.Nombre, sizeof FuenteRejilla.Nombre, "%s",
                  ACp1252(p_.barra.FuenteElegida()).c_str());
    m_.AplicarFuente();
}

void TComandosOpciones::OvcComboSizeFontBoxChange()
{
    const int tamano = p_.barra.TamanoElegido();
    if (tamano > 0) FuenteRejilla.Tamano = tamano;
    m_.AplicarFuente();
}

// --- Languages ------------------------------------------------------------------------------------

void TComandosOpciones::MCambioIdiomaClick()
{
    TFormCambioIdioma2 editor(&v_);
    v_.TraducirForm(&editor);
    editor.setWindowState(Qt::WindowMaximized);
    editor.exec();
}

void TComandosOpciones::MCambioTextosImpHorariosClick()
{
    TFormCambioIdioma dialogo(&v_.Ventana());
    v_.TraducirForm(&dialogo);
    dialogo.exec();
    m_.AplicarFuente();
}

void TComandosOpciones::AplicarIdioma()
{
    if (IniIdioma) IniIdioma->Recargar();
    v_.TraducirForm(&v_.Ventana());
    v_.ActualizarTitulo();
    // The frames' own grid titles and report titles are theirs to translate again.
    if (MarcoDatos) {
        v_.TraducirForm(MarcoDatos);
        if (HaySolucion && MarcoSoluc) v_.TraducirForm(MarcoSoluc);
    }
    if (HaySolucion && MarcoSoluc) MarcoSoluc->TitulosInformes();
    LeerTitulosYDias();
    LeerTerminosImpresos();
}

// --- About ------------------------------------------------------------------------------------------

void TComandosOpciones::HelpAbout()
{
    TFormAcercade acerca(&v_.Ventana());
    v_.TraducirForm(&acerca);
    acerca.exec();
}

// --- Templates and help ----------------------------------------------------------------------

// The templates window, modal, for one showing.
void TComandosOpciones::MConfigurarplantillas0Click()
{
    std::unique_ptr<TMarcoPlanti> f = std::make_unique<TMarcoPlanti>(&v_.Ventana());
    MarcoPlanti = f.get();
    v_.TraducirForm(f.get());
    f->exec();
}

void TComandosOpciones::AbrirAyuda()
{
    const std::string ruta =
        archivos::BuscarSinMayusculas(archivos::Unir(CarpetaTrabajo, "seltavioa9.chm"));
    if (archivos::Existe(ruta)
        && QDesktopServices::openUrl(QUrl::fromLocalFile(DeRuta(ruta))))
        return;
    // The file looked for is named, so that the user knows what to put where.
    CajaMensaje(TextoMensaje("SAyudaNoInstalada", "El archivo de ayuda no est\xE1 instalado.") + "\n" +
                    texto::Utf8ACp1252(ruta),
                TituloInformacion, MB_OK | MB_ICONINFORMATION);
}

void AyudaVentana::MostrarAyuda(int)
{
    opciones_.AbrirAyuda();
}
