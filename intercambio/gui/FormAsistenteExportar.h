#pragma once
// The export wizard "Asistente para exportar", run once the interchange tables are written: the
// user chooses the system the data go to, and page 2 runs its converter in its "importar"
// direction. With no item chosen page 2 waits, for the flag or Cerrar, without a converter.

#include "intercambio/gui/AsistenteTransformador.h"

class TFormAsistenteExportar : public TAsistenteTransformador {
    Q_OBJECT

public:
    explicit TFormAsistenteExportar(QWidget *owner = nullptr);
};
