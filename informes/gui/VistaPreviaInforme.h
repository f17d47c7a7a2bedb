#pragma once
// The modal preview of a laid-out report: zoom, fit width, whole page, page navigation with a
// page box "n / N", "Imprimir" through the system print dialog and "Guardar" in one of the
// registered formats. An empty report shows "No hay nada que imprimir" with print and save off.
// The preview reads the model it is given, which must outlive it; nothing is laid out again.

#include "plataforma/gui/exportadores.h"
#include "plataforma/paginasinforme.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

// The formats "Guardar" offers: PDF and every document exporter.
std::vector<FormatoGuardado> &FormatosGuardado();

// The format a report is saved in: the one whose extension ends the name typed (the chosen
// filter's when several share it), else the filter's (`filtro`, an index into FormatosGuardado).
const FormatoGuardado &FormatoDeRuta(const QString &ruta, int filtro);

class TVistaPreviaInforme : public QDialog {
    Q_OBJECT
public:
    TVistaPreviaInforme(const ModeloInforme &modelo, QWidget *parent = nullptr);
    ~TVistaPreviaInforme() override;

    void Imprimir();
    void Guardar();
    QString TextoCajaPagina() const;
    const ModeloInforme &Modelo() const { return modelo_; }   // the report shown

    QPrintPreviewWidget *Vista = nullptr;      // null for an empty report
    QLabel *CajaPagina = nullptr;
    QLabel *Vacio = nullptr;
    QAction *AImprimir = nullptr, *AGuardar = nullptr;
    QAction *AAcercar = nullptr, *AAlejar = nullptr, *AAncho = nullptr, *APagina = nullptr;
    QAction *APrimera = nullptr, *AAnterior = nullptr, *ASiguiente = nullptr, *AUltima = nullptr;

private:
    void ActualizarCajaPagina();

    const ModeloInforme &modelo_;
    std::unique_ptr<QPrinter> impresoraVista_;
};

// Shows the modal preview, maximised or in a normal window as the report's form says.
void MostrarVistaPrevia(const ModeloInforme &modelo, bool maximizada, QWidget *parent = nullptr);
