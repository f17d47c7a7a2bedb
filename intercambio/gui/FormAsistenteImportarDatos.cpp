/*
 * Sets up the import wizard on the shared transformer wizard. Tag records which system's item
 * reached page 2, or -1 when the wizard closes before a converter finished.
 */
#include "intercambio/gui/FormAsistenteImportarDatos.h"

#include "plataforma/gui/textoqt.h"
#include "principal/config.h"

#include <QLabel>
#include <QPushButton>

TFormAsistenteImportarDatos::TFormAsistenteImportarDatos(QWidget *owner)
    : TAsistenteTransformador(owner, SistemasImportar, NumSistemasImportar, "exportar")
{
    setObjectName(QStringLiteral("FormAsistenteImportarDatos"));
    setWindowTitle(QStringLiteral("Asistente para importar datos"));
    setFixedSize(731, 361);
    LTexto11->setText(DeCp1252("Antes de efectuar este proceso, es necesario que exporte desde su "
                               "programa de gesti\xF3n."));
    LTitulo->setText(QStringLiteral("Asistente para importar datos"));
    // The first item is selected before the first page is drawn.
    SetItemIndex(0);
    MostrarPaso();
}

void TFormAsistenteImportarDatos::EntrarPaso2(int item)
{
    Tag = item;
    // The first item keeps the catalogue; any other item deletes it from the exchange folder
    // before its converter runs.
    if (item != 0) BorrarCatalogoMatIB(CarpetaIntercambio());
}

void TFormAsistenteImportarDatos::AlCerrar()
{
    // Closed before a converter finished: nothing is to be imported, whatever the system.
    Tag = -1;
}
