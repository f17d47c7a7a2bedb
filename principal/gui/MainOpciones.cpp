// The main window's option commands: general parameters, grid font, language files, printed
// texts and the About box. Member definitions of TMainForm.
#include "principal/gui/Main.h"

#include "motor/modelo.h"
#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/coloresqt.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "principal/config.h"
#include "soluciones/gui/fuentes.h"
#include "principal/gui/BarraHerramientas.h"
#include "principal/gui/FormAcercade.h"
#include "principal/gui/FormCambioIdioma.h"
#include "principal/gui/FormCambioIdioma2.h"
#include "principal/gui/FormParaGen.h"
#include "principal/gui/escritorio.h"
#include "principal/idiomas.h"
#include "principal/parametros.h"

#include <QFontDialog>
#include <QHeaderView>
#include <QTableView>

#include <cstdio>

namespace {

// The grids of the data frame and of a solution frame that show the grid font.
constexpr const char *RejillasDatos[] = {"DBGridNomAsg",    "DBGridAsigProf",  "DBGridAsigGrup",
                                         "DBGridAsigAula",  "DBGridAsig",      "DBGridAsigDeProf",
                                         "DBGridConex",     "DBGridAsigDepart", "DBGridProfesDepart"};
// The solution frame's grids that take the grid font; a name that finds no child gives null, which
// PonerFuente skips.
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
    // Only a table view has a horizontal header for its titles; any other widget takes the font
    // through setFont alone.
    if (auto *t = qobject_cast<QTableView *>(w)) t->horizontalHeader()->setFont(q);
}

} // namespace

// --- General parameters ---------------------------------------------------------------------------

void TMainForm::MParametrosGeneralesClick()
{
    // Only an accepted dialog closes every frame and opens the solution frame again under the new
    // parameters.
    if (EjecutarParametrosGenerales(this) != ParaGenAceptado) return;
    CerrarTodo(true);
    AbrirMarcoSoluc();
}

// --- Grid font ----------------------------------------------------------------------------------

void TMainForm::MFuenteClick()
{
    bool aceptado = false;
    // When the dialog is cancelled, Qt returns the font it was given, so the name and size below
    // are written back as they were.
    const QFont f = QFontDialog::getFont(&aceptado, FuenteQt(FuenteRejilla), this);
    // The family is stored in code page 1252, and snprintf cuts it to the size of Nombre and
    // always ends it with a null.
    std::snprintf(FuenteRejilla.Nombre, sizeof FuenteRejilla.Nombre, "%s",
                  ACp1252(f.family()).c_str());
    // A font set in pixels has no point size (pointSize gives -1), so the stored size is kept.
    if (f.pointSize() > 0) FuenteRejilla.Tamano = f.pointSize();
    MostrarFuenteRejilla();
    AplicarFuenteRejilla();
}

void TMainForm::MostrarFuenteRejilla()
{
    barra_->MostrarFuente(FuenteQt(FuenteRejilla), FuenteRejilla.Tamano);
}

// The toolbar's font box changes only the name; the stored size stays as it is.
void TMainForm::OvcFontComboBoxChange()
{
    std::snprintf(FuenteRejilla.Nombre, sizeof FuenteRejilla.Nombre, "%s",
                  ACp1252(barra_->FuenteElegida()).c_str());
    AplicarFuenteRejilla();
}

void TMainForm::OvcComboSizeFontBoxChange()
{
    // A size of zero or less from the toolbar leaves the stored size unchanged, but the font is
    // still applied again.
    const int tamano = barra_->TamanoElegido();
    if (tamano > 0) FuenteRejilla.Tamano = tamano;
    AplicarFuenteRejilla();
}

// Only the frames that are open at the call take the font.
void TMainForm::AplicarFuenteRejilla()
{
    if (MarcoDatos) {
        for (const char *n : RejillasDatos)
            PonerFuente(MarcoDatos->findChild<QWidget *>(QString::fromLatin1(n)), FuenteRejilla);
        // The comment memo takes the font but not the text colour that PonerFuente sets on the
        // grids.
        if (auto *memo = MarcoDatos->findChild<QWidget *>(QStringLiteral("MemoComent")))
            memo->setFont(FuenteQt(FuenteRejilla));
    }
    if (MarcoSoluc)
        for (const char *n : RejillasSoluc)
            PonerFuente(MarcoSoluc->findChild<QWidget *>(QString::fromLatin1(n)), FuenteRejilla);
}

// --- Languages ------------------------------------------------------------------------------------

void TMainForm::MCambioIdiomaClick()
{
    // Unlike the printed-texts dialog, nothing is applied again after this editor closes.
    TFormCambioIdioma2 editor(this);
    TraducirForm(&editor);
    editor.setWindowState(Qt::WindowMaximized);
    editor.exec();
}

void TMainForm::MCambioTextosImpHorariosClick()
{
    TFormCambioIdioma dialogo(this);
    TraducirForm(&dialogo);
    dialogo.exec();
    // After the dialog, the grid font is applied again to the frames that are still open.
    AplicarFuenteRejilla();
}

void TMainForm::CambiarArchivoIdioma()
{
    // The global pointer is cleared first when it points at the file this window owns, so it never
    // points at the file that the reset below destroys.
    if (::IniIdioma == IniIdioma.get()) ::IniIdioma = nullptr;
    IniIdioma = std::make_unique<ArchivoIni>(archivos::BuscarSinMayusculas(ArchivoIdioma()));
    ::IniIdioma = IniIdioma.get();
    // The Qt translation for NombreIdioma is loaded only once the new file is in place.
    CargarTraduccionQt(NombreIdioma);
}

void TMainForm::AplicarIdioma()
{
    // Reloading reads the language file from disk again, so the translations below see its current
    // contents.
    if (IniIdioma) IniIdioma->Recargar();
    TraducirForm(this);
    ActualizarTitulo();
    // The frames' own grid titles and report titles are theirs to translate again.
    if (MarcoDatos) {
        TraducirForm(MarcoDatos);
        // The solution frame is translated here only when a data frame exists, but its report
        // titles below are redone either way.
        if (HaySolucion && MarcoSoluc) TraducirForm(MarcoSoluc);
    }
    if (HaySolucion && MarcoSoluc) MarcoSoluc->TitulosInformes();
    LeerTitulosYDias();
    LeerTerminosImpresos();
}

// --- About ------------------------------------------------------------------------------------------

void TMainForm::HelpAbout()
{
    TFormAcercade acerca(this);
    TraducirForm(&acerca);
    acerca.exec();
}
