/*
 * Sets up the export wizard on the shared transformer wizard with the export systems and the
 * "importar" direction, then fixes its size and texts. The first step is shown only after the
 * texts are set.
 */
#include "intercambio/gui/FormAsistenteExportar.h"

#include "plataforma/gui/textoqt.h"

#include <QLabel>
#include <QPushButton>

TFormAsistenteExportar::TFormAsistenteExportar(QWidget *owner)
    : TAsistenteTransformador(owner, SistemasExportar, NumSistemasExportar, "importar")
{
    setObjectName(QStringLiteral("FormAsistenteExportar"));
    setWindowTitle(QStringLiteral("Asistente para exportar"));
    setFixedSize(634, 351);
    LTexto11->setText(DeCp1252("Despu\xE9s de efectuar este proceso, es necesario que importe desde "
                               "su programa de gesti\xF3n."));
    LTitulo->setText(QStringLiteral("Asistente para exportar "));
    BCerrar->setText(QStringLiteral("&Cerrar"));
    MostrarPaso();
}
