#pragma once
// The import wizard "Asistente para importar datos": the user chooses the system the data come
// from; page 2 deletes the catalogue MATIB (every item but the first) and runs the system's
// converter in its "exportar" direction. Its result, Tag, is the item taken to page 2, or -1
// when the user closed it before a converter finished (IES 2000 included: its data are imported
// whatever its converter reported, but only once it has reported).

#include "intercambio/gui/AsistenteTransformador.h"

class TFormAsistenteImportarDatos : public TAsistenteTransformador {
    Q_OBJECT

public:
    explicit TFormAsistenteImportarDatos(QWidget *owner = nullptr);

    int Tag = 0;

protected:
    void EntrarPaso2(int item) override;
    void AlCerrar() override;
};
