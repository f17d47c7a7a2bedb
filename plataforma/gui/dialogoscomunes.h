#pragma once
// The questions the program asks the user through the desktop's standard dialogs: a file to open
// or to save into, a folder, the printer and its pages, a line of text. Callers ask through the Preguntar*
// functions below. They use the installed DialogosComunes or, while none is installed, Qt's own
// dialogs (DialogosQt), so the program installs nothing; tests install a scripted fake that
// answers in turn and records every question.

#include "plataforma/servicio.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// What a file dialog asks.
struct PeticionArchivo {
    enum Modo { Abrir, Salvar };
    Modo modo = Abrir;         // Abrir: an existing file; Salvar: any name, existing or not
    QString titulo;            // the dialog's caption; empty: the desktop's own
    QString carpeta;           // the folder shown first
    QString nombre;            // the name proposed (save dialogs); empty: none
    QStringList filtros;       // "Caption (*.ext *.EXT)" each; the first is chosen at first
    QString sufijo;            // added to a name typed without an extension; empty: none
    bool confirmarSobrescribir = true;   // Salvar: the dialog asks before naming an existing file
};

// A file dialog's answer: the path (empty when cancelled) and the index in `filtros` of the
// filter chosen (0 when there is none).
struct ArchivoElegido {
    QString ruta;
    int filtro = 0;
};

class DialogosComunes {
public:
    virtual ~DialogosComunes() = default;
    // The file dialog, modal over `padre` (may be null).
    virtual ArchivoElegido Archivo(QWidget *padre, const PeticionArchivo &p) = 0;
    // An existing folder, under the caption `titulo`; empty when cancelled.
    virtual QString Carpeta(QWidget *padre, const QString &titulo) = 0;
    // The print dialog over `impresora`, offering pages `desde` to `hasta`: true when accepted,
    // with the printer, its output and the page range as the user left them; false leaves the
    // printer to be dropped.
    virtual bool Impresora(QWidget *padre, QPrinter &impresora, int desde, int hasta) = 0;
    // A line of text under `titulo` and `etiqueta`; nullopt when cancelled.
    virtual std::optional<QString> Texto(QWidget *padre, const QString &titulo, const QString &etiqueta) = 0;
};

// Qt's QFileDialog, QPrintDialog and QInputDialog.
class DialogosQt : public DialogosComunes {
public:
    ArchivoElegido Archivo(QWidget *padre, const PeticionArchivo &p) override;
    QString Carpeta(QWidget *padre, const QString &titulo) override;
    bool Impresora(QWidget *padre, QPrinter &impresora, int desde, int hasta) override;
    std::optional<QString> Texto(QWidget *padre, const QString &titulo, const QString &etiqueta) override;
};

// The installed dialogs' answers, or Qt's while none is installed.
ArchivoElegido PreguntarArchivo(QWidget *padre, const PeticionArchivo &p);
QString PreguntarCarpeta(QWidget *padre, const QString &titulo);
bool PreguntarImpresora(QWidget *padre, QPrinter &impresora, int desde, int hasta);
std::optional<QString> PreguntarTexto(QWidget *padre, const QString &titulo, const QString &etiqueta);
