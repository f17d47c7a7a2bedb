#pragma once
// Answers the common dialogs (file, folder, print, text) from a script and records every question.
// Installs itself while it lives. Each kind of dialog takes its own answers in turn; once a kind's
// answers run out, its dialogs are cancelled.

#include "plataforma/gui/dialogoscomunes.h"

#include <QPrinter>

#include <deque>
#include <optional>
#include <string>
#include <vector>

class DialogosGuionados : public Instalada<DialogosComunes> {
public:
    // The pages a print dialog offered.
    struct Paginas {
        int desde, hasta;
        bool operator==(const Paginas &) const = default;
    };

    // The next file dialog chooses `ruta` (UTF-8 when a std::string; empty cancels) with the
    // filter at index `filtro`.
    void ResponderArchivo(const QString &ruta, int filtro = 0) { archivos_.push_back({ruta, filtro}); }
    void ResponderArchivo(const std::string &ruta, int filtro = 0)
    {
        ResponderArchivo(QString::fromStdString(ruta), filtro);
    }
    // The next folder dialog chooses `ruta` (UTF-8 when a std::string); empty cancels.
    void ResponderCarpeta(const QString &ruta) { carpetas_.push_back(ruta); }
    void ResponderCarpeta(const std::string &ruta) { ResponderCarpeta(QString::fromStdString(ruta)); }
    // The next print dialog is accepted with the printer writing a PDF to `pdf`; empty cancels.
    void ResponderImpresion(const QString &pdf) { impresiones_.push_back(pdf); }
    // The next text box is accepted with `texto`; nullopt cancels.
    void ResponderTexto(std::optional<QString> texto) { textos_.push_back(std::move(texto)); }

    ArchivoElegido Archivo(QWidget *padre, const PeticionArchivo &p) override
    {
        archivos.push_back(p);
        padres.push_back(padre);
        return Siguiente(archivos_, ArchivoElegido{});
    }
    QString Carpeta(QWidget *padre, const QString &titulo) override
    {
        carpetas.push_back(titulo);
        padres.push_back(padre);
        return Siguiente(carpetas_, QString());
    }
    bool Impresora(QWidget *padre, QPrinter &impresora, int desde, int hasta) override
    {
        paginas.push_back({desde, hasta});
        padres.push_back(padre);
        const QString pdf = Siguiente(impresiones_, QString());
        if (pdf.isEmpty()) return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        return true;
    }
    std::optional<QString> Texto(QWidget *padre, const QString &titulo, const QString &etiqueta) override
    {
        textos.push_back(titulo);
        padres.push_back(padre);
        return Siguiente(textos_, std::optional<QString>());
    }

    std::vector<PeticionArchivo> archivos;   // every file dialog asked, in order
    std::vector<QString> carpetas;           // every folder dialog asked: its caption
    std::vector<Paginas> paginas;            // every print dialog asked: the pages offered
    std::vector<QString> textos;             // every text box asked: its caption
    std::vector<QWidget *> padres;           // the parent of every dialog, whatever its kind

private:
    template <class T> static T Siguiente(std::deque<T> &cola, T siNada)
    {
        if (cola.empty()) return siNada;
        T r = std::move(cola.front());
        cola.pop_front();
        return r;
    }

    std::deque<ArchivoElegido> archivos_;
    std::deque<QString> carpetas_;
    std::deque<QString> impresiones_;
    std::deque<std::optional<QString>> textos_;
};
