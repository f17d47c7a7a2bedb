#pragma once
// The language-file editor "Cambio de idioma": chooses the language of the program and edits the
// texts of any section of its language file, one key per row. Every change of section or of
// language, and "Salir", first writes the rows shown into the section shown (GuardarYAplicar)
// and translates the open windows again. Closing by the window frame writes nothing.

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class VentanaPrincipal;

// The path of the language file the editor works on, and the section it shows (kept from one
// opening to the next; empty until a section is chosen).
extern std::string RutaIdioma;
extern std::string SeccionActual;

class TFormCambioIdioma2 : public QDialog {
    Q_OBJECT

public:
    // Over the main window `ventana`, which translates the editor and applies each change of
    // language or of its texts; without one (null) the changes are only written.
    explicit TFormCambioIdioma2(VentanaPrincipal *ventana = nullptr);

    void GuardarYAplicar();

    QLabel *LIdiomaActual, *labIdioma, *LCambiarIdioma, *LSeccion;
    QComboBox *ComboBoxIdiomas;           // fixed list
    QComboBox *ComboBoxSecciones;         // a list that also takes a typed name
    QPushButton *BSalir;
    QPushButton *BRecuperar;
    QTableWidget *ValueListEditor1;       // "Elemento" (key) and "Texto" (value)

public slots:
    void FormCreate();
    void ComboBoxIdiomasChange();
    void ComboBoxSeccionesChange();
    void BSalirClick();
    void BRecuperarClick();

private:
    void TitulosRejilla();
    void LlenarSecciones();
    void AnchoElementos();

    static constexpr int AnchoElemento = 160;   // the keys' column before a section is read

    VentanaPrincipal *ventana_;
};
