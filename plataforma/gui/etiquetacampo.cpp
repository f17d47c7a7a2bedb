/*
 * The field link's callback shows the linked field's value, decoded from cp1252, or nothing
 * without a field.
 */
#include "plataforma/gui/etiquetacampo.h"

#include "plataforma/gui/textoqt.h"

EtiquetaCampo::EtiquetaCampo(QWidget *padre)
    : QLabel(padre), enlace_([this] {
          TCampo *c = enlace_.Campo();
          setText(c ? DeCp1252(c->AsString()) : QString());
      })
{
}
