/*
 * Builds and runs the modal report preview: a toolbar of page, zoom, print and save actions over a
 * QPrintPreviewWidget, or over a message label when the model is empty. The widget repaints the
 * given model whenever it asks for pages. Printing paints the same model on a separate
 * high-resolution printer chosen in the system dialog. Saving settles the format from the filter
 * and the typed extension, asks once about every file it would replace, and remembers the folder
 * of the last successful save. FormatosGuardado's order is the save dialog's filter order, so a
 * filter index picks its format.
 */
#include "informes/gui/VistaPreviaInforme.h"

#include "motor/traducir.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/ventana.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QScrollBar>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Looks the key up in the translations, falling back to `defecto`, through a message-sized buffer,
// and converts the cp1252 result to a QString.
QString T(const char *clave, const char *defecto)
{
    char buf[TamBufferMensaje];
    return DeCp1252(Traducir(clave, defecto, buf));
}

// A translated message with its "%s" put in; the translation is never a printf format. Its
// backslash-n pairs are line breaks, as in every message.
std::string Con(const char *clave, const char *defecto, const QString &argumento)
{
    // Only the first "%s" is replaced, so a second one or a "%" inside the argument stays as
    // typed; the argument is turned into cp1252 to match the message text.
    std::string r = TextoMensaje(clave, defecto);
    std::size_t p = r.find("%s");
    if (p != std::string::npos) r.replace(p, 2, ACp1252(argumento));
    return r;
}

// The theme icon named `tema` is used when the desktop theme has one, else the style's standard
// icon; `pista` becomes the tooltip.
QAction *Accion(QToolBar *barra, QStyle::StandardPixmap icono, const char *tema, const QString &texto,
                const QString &pista)
{
    QAction *a = barra->addAction(QIcon::fromTheme(QString::fromLatin1(tema), barra->style()->standardIcon(icono)), texto);
    a->setToolTip(pista);
    return a;
}

// The folder the last report was saved in, where the next save starts (empty: the working folder).
QString &CarpetaUltimoGuardado()
{
    // A function-local static lives for the whole run and is written only after a successful save,
    // so a failed or cancelled save leaves the next start folder unchanged.
    static QString carpeta;
    return carpeta;
}

} // namespace

std::vector<FormatoGuardado> &FormatosGuardado()
{
    // Filled once from the document formats and returned by reference on every call; the save
    // dialog's filters are built in this order and FormatoDeRuta indexes it by filter number.
    static std::vector<FormatoGuardado> formatos = FormatosDocumento();
    // The descriptions in the language in use, which may have changed since the last save.
    for (FormatoGuardado &f : formatos)
        if (*f.Clave) f.Nombre = T(f.Clave, f.Defecto);
    return formatos;
}

TVistaPreviaInforme::TVistaPreviaInforme(const ModeloInforme &modelo, QWidget *parent)
    : QDialog(parent), modelo_(modelo)
{
    setObjectName(QStringLiteral("VistaPreviaInforme"));
    setWindowTitle(modelo.Titulo.empty() ? T("SVistaPrevia", "Vista previa") : DeCp1252(modelo.Titulo));
    setModal(true);
    // Looking at the report leaves the page printed as it is.
    PrestarFoco(this);
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    capa->addWidget(barra);

    APrimera = Accion(barra, QStyle::SP_MediaSkipBackward, "go-first", T("SPrimeraPagina", "Primera"),
                      T("SPrimeraPaginaPista", "Primera p\xE1gina"));
    AAnterior = Accion(barra, QStyle::SP_MediaSeekBackward, "go-previous", T("SPaginaAnterior", "Anterior"),
                       T("SPaginaAnteriorPista", "P\xE1gina anterior"));
    CajaPagina = new QLabel(barra);
    CajaPagina->setObjectName(QStringLiteral("CajaPagina"));
    CajaPagina->setMinimumWidth(70);
    CajaPagina->setAlignment(Qt::AlignCenter);
    barra->addWidget(CajaPagina);
    ASiguiente = Accion(barra, QStyle::SP_MediaSeekForward, "go-next", T("SPaginaSiguiente", "Siguiente"),
                        T("SPaginaSiguientePista", "P\xE1gina siguiente"));
    AUltima = Accion(barra, QStyle::SP_MediaSkipForward, "go-last", T("SUltimaPagina", "\xDAltima"),
                     T("SUltimaPaginaPista", "\xDAltima p\xE1gina"));
    barra->addSeparator();
    AAcercar = Accion(barra, QStyle::SP_ArrowUp, "zoom-in", T("SAcercar", "Acercar"), T("SAcercarPista", "Aumentar el zoom"));
    AAlejar = Accion(barra, QStyle::SP_ArrowDown, "zoom-out", T("SAlejar", "Alejar"), T("SAlejarPista", "Reducir el zoom"));
    AAncho = Accion(barra, QStyle::SP_TitleBarMaxButton, "zoom-fit-width", T("SAjustarAncho", "Ancho"),
                    T("SAjustarAnchoPista", "Ajustar al ancho"));
    APagina = Accion(barra, QStyle::SP_TitleBarNormalButton, "zoom-fit-best", T("SPaginaEntera", "P\xE1gina entera"),
                     T("SPaginaEnteraPista", "Ver la p\xE1gina entera"));
    barra->addSeparator();
    AImprimir = Accion(barra, QStyle::SP_DialogOkButton, "document-print", T("SImprimir", "Imprimir"),
                       T("SImprimirPista", "Imprimir el informe"));
    AGuardar = Accion(barra, QStyle::SP_DialogSaveButton, "document-save", T("SGuardar", "Guardar"),
                      T("SGuardarPista", "Guardar el informe en un archivo"));
    QAction *cerrar = Accion(barra, QStyle::SP_DialogCloseButton, "window-close", T("SCerrar", "Cerrar"),
                             T("SCerrarPista", "Cerrar la vista previa"));
    connect(cerrar, &QAction::triggered, this, &QDialog::reject);
    connect(AImprimir, &QAction::triggered, this, &TVistaPreviaInforme::Imprimir);
    connect(AGuardar, &QAction::triggered, this, &TVistaPreviaInforme::Guardar);

    // An empty report gets no preview widget at all: Vista stays null, every action but Close is
    // disabled, and the page box shows "0 / 0".
    if (modelo.Vacio()) {
        Vacio = new QLabel(DeCp1252(TextoMensaje("SNadaQueImprimir", "No hay nada que imprimir")), this);
        Vacio->setObjectName(QStringLiteral("Vacio"));
        Vacio->setAlignment(Qt::AlignCenter);
        capa->addWidget(Vacio, 1);
        for (QAction *a : {AImprimir, AGuardar, APrimera, AAnterior, ASiguiente, AUltima, AAcercar, AAlejar,
                           AAncho, APagina})
            a->setEnabled(false);
    } else {
        // The preview's own printer, owned by the dialog and at screen resolution; Imprimir prints
        // on a separate high-resolution printer.
        impresoraVista_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        Vista = new QPrintPreviewWidget(impresoraVista_.get(), this);
        capa->addWidget(Vista, 1);
        // The widget asks for pages whenever it regenerates, and each request paints the stored
        // model on the printer it passes.
        connect(Vista, &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter *p) { ImprimirModelo(*p, modelo_); });
        connect(Vista, &QPrintPreviewWidget::previewChanged, this, &TVistaPreviaInforme::ActualizarCajaPagina);
        // Wires a navigation action: the target page is computed when the action fires, from the
        // current page at that moment, and the page box is refreshed right after the move.
        auto ir = [this](QAction *a, std::function<int()> pagina) {
            connect(a, &QAction::triggered, this, [this, pagina] {
                Vista->setCurrentPage(pagina());
                ActualizarCajaPagina();
            });
        };
        ir(APrimera, [] { return 1; });
        // On page 3 of 5, Anterior asks for 2 and Siguiente for 4; Última asks for the page count,
        // 5.
        ir(AAnterior, [this] { return Vista->currentPage() - 1; });
        ir(ASiguiente, [this] { return Vista->currentPage() + 1; });
        ir(AUltima, [this] { return Vista->pageCount(); });
        // Scrolling through the pages moves the current page too.
        if (auto *area = Vista->findChild<QAbstractScrollArea *>())
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    &TVistaPreviaInforme::ActualizarCajaPagina);
        connect(AAcercar, &QAction::triggered, Vista, [this] { Vista->zoomIn(); });
        connect(AAlejar, &QAction::triggered, Vista, [this] { Vista->zoomOut(); });
        connect(AAncho, &QAction::triggered, Vista, &QPrintPreviewWidget::fitToWidth);
        connect(APagina, &QAction::triggered, Vista, &QPrintPreviewWidget::fitInView);
        // Generating the preview emits paintRequested, so the page count is known when the box is
        // first filled.
        Vista->updatePreview();
    }
    ActualizarCajaPagina();
    resize(900, 700);
}

TVistaPreviaInforme::~TVistaPreviaInforme() = default;

QString TVistaPreviaInforme::TextoCajaPagina() const { return CajaPagina->text(); }

void TVistaPreviaInforme::ActualizarCajaPagina()
{
    int n = Vista ? Vista->currentPage() : 0;
    int total = Vista ? Vista->pageCount() : 0;
    CajaPagina->setText(QStringLiteral("%1 / %2").arg(n).arg(total));
}

void TVistaPreviaInforme::Imprimir()
{
    if (modelo_.Vacio()) return;
    // Offers every page from 1 to the model's page count, with all pages preselected.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setFromTo(1, static_cast<int>(modelo_.Paginas.size()));
    impresora.setPrintRange(QPrinter::AllPages);
    // A cancelled dialog prints nothing and shows no message.
    if (!PreguntarImpresora(this, impresora, 1, static_cast<int>(modelo_.Paginas.size()))) return;
    // An invalid printer and a failed paint give the same error; it names the output file when
    // printing to PDF, else the printer.
    if (!impresora.isValid() || !ImprimirModelo(impresora, modelo_)) {
        QString nombre = impresora.outputFormat() == QPrinter::PdfFormat ? impresora.outputFileName()
                                                                         : impresora.printerName();
        CajaMensaje(Con("SNoSeImprime", "No se ha podido imprimir en la impresora %s.", nombre),
                    TituloAtencion, MB_OK | MB_ICONERROR);
    }
}

void TVistaPreviaInforme::Guardar()
{
    if (modelo_.Vacio()) return;
    PeticionArchivo p;
    p.modo = PeticionArchivo::Salvar;
    p.titulo = T("SGuardarInforme", "Guardar el informe");
    for (const FormatoGuardado &f : FormatosGuardado())
        p.filtros << QStringLiteral("%1 (*.%2)").arg(f.Nombre, f.Extension);
    // The extension is added below and an existing file is asked about here, in our own words.
    p.confirmarSobrescribir = false;
    p.carpeta = CarpetaUltimoGuardado();
    const ArchivoElegido elegido = PreguntarArchivo(this, p);
    QString ruta = elegido.ruta;
    if (ruta.isEmpty()) return;
    // The typed extension decides the format when it names a registered one, else the chosen
    // filter does. The format's extension is appended only when the name does not already end with
    // it, compared without case, so "plan" gets it and a name already ending in it in capitals is
    // kept.
    const FormatoGuardado &f = FormatoDeRuta(ruta, elegido.filtro);
    if (QFileInfo(ruta).suffix().compare(f.Extension, Qt::CaseInsensitive) != 0)
        ruta += QLatin1Char('.') + f.Extension;
    // The files the save writes (a file per page in the image formats) that are there already:
    // one question names them all. No is the default: a key typed on without reading keeps them.
    QStringList existentes;
    // ArchivosEscritos lists every file this save would write for the model and path; only those
    // already on disk are collected.
    for (const QString &a : ArchivosEscritos(f, modelo_, ruta))
        if (QFileInfo::exists(a)) existentes << a;
    // One existing file gets a single-file question, several are listed one per line in another;
    // any answer but Yes abandons the save before anything is written.
    if (existentes.size() == 1 &&
        CajaMensaje(Con("SSobrescribir", "El archivo %s ya existe. \xBFReemplazarlo?", existentes.front()),
                    TituloAdvertencia, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    if (existentes.size() > 1 &&
        CajaMensaje(Con("SSobrescribirVarios", "Los archivos\n%s\nya existen. \xBFReemplazarlos?",
                        existentes.join(QLatin1Char('\n'))),
                    TituloAdvertencia, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    QString error;
    // On failure the exporter's error text follows the message on a new line and the remembered
    // folder is kept; on success the file's absolute folder becomes the next save's start.
    if (!f.Guardar(modelo_, ruta, &error))
        CajaMensaje(Con("SNoSeGuarda", "No se ha podido guardar el archivo %s.", ruta) + "\n" + ACp1252(error),
                    TituloAtencion, MB_OK | MB_ICONERROR);
    else
        CarpetaUltimoGuardado() = QFileInfo(ruta).absolutePath();
}

const FormatoGuardado &FormatoDeRuta(const QString &ruta, int filtro)
{
    const std::vector<FormatoGuardado> &formatos = FormatosGuardado();
    // at() throws std::out_of_range for a filter index outside the list.
    const FormatoGuardado &elegido = formatos.at(static_cast<std::size_t>(filtro));
    const QString sufijo = QFileInfo(ruta).suffix();
    // The filter's format is tried first, so it wins when several formats share the extension;
    // otherwise the first format in list order with that extension, and with none the filter's
    // format.
    if (sufijo.compare(elegido.Extension, Qt::CaseInsensitive) == 0) return elegido;
    for (const FormatoGuardado &f : formatos)
        if (sufijo.compare(f.Extension, Qt::CaseInsensitive) == 0) return f;
    return elegido;
}

void MostrarVistaPrevia(const ModeloInforme &modelo, bool maximizada, QWidget *parent)
{
    // The dialog lives on the stack and exec() blocks until it closes, so the model reference
    // outlives it.
    TVistaPreviaInforme v(modelo, parent);
    if (maximizada) v.setWindowState(v.windowState() | Qt::WindowMaximized);
    v.exec();
}
