#pragma once
// The main window's option commands: the general parameters, the grid font (the font dialog and
// the tool bar's combos), the language file with its editors, the templates, the help and the
// About box. Holds the language file the lookups read (IniIdioma) while the window lives.

#include "plataforma/gui/ayuda.h"
#include "programa/VentanaPrincipal.h"

#include <memory>

class ArchivoIni;
class TMarcosPrincipal;

// The three message-box titles read again from the language file; LeerTitulosYDias also the
// seven day names, which only a start or a change of language or of its texts takes from there:
// between those the day names are the data set's own (its settings file, an import).
void LeerTitulos();
void LeerTitulosYDias();

class TComandosOpciones;

// F1 in any window and the windows' "Ayuda" buttons open the program's help (the desktop's viewer
// is given no topic) while the main window lives.
class AyudaVentana : public Instalada<AyudaPrograma> {
public:
    explicit AyudaVentana(TComandosOpciones &opciones) : opciones_(opciones) {}
    void MostrarAyuda(int contexto) override;

private:
    TComandosOpciones &opciones_;
    TeclaAyuda tecla_;
};

class TComandosOpciones {
public:
    TComandosOpciones(VentanaPrincipal &ventana, const TPartesVentana &partes, TMarcosPrincipal &marcos);
    ~TComandosOpciones();

    // IniIdioma opened on the window's language file and made the one the lookups read; opened
    // again on NombreIdioma's file with Qt's own texts in that language; closed.
    void AbrirIdioma();
    void CambiarArchivoIdioma();
    void CerrarIdioma();
    // After the language file changed: the window, its frames, the titles, the day names and
    // the printed terms translated again.
    void AplicarIdioma();

    void MParametrosGeneralesClick();
    void MFuenteClick();
    // The tool-bar combos show FuenteRejilla.
    void MostrarFuenteRejilla();
    void OvcFontComboBoxChange();
    void OvcComboSizeFontBoxChange();
    void MCambioIdiomaClick();
    void MCambioTextosImpHorariosClick();
    void MConfigurarplantillas0Click();
    void HelpAbout();
    // The help file, or a box saying it is not installed, with the file it looked for.
    void AbrirAyuda();

private:
    VentanaPrincipal &v_;
    TPartesVentana p_;
    TMarcosPrincipal &m_;
    std::unique_ptr<ArchivoIni> IniIdioma;
    AyudaVentana ayuda_{*this};
};
