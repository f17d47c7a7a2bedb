/*
 * Checks that opening the main window creates one file per work-table schema in the test folder,
 * plus Import/asig.dbf.
 */
#include "ventana_fixture.h"

#include "plataforma/archivos.h"
#include "principal/tablastrabajo.h"

TEST_F(VentanaPrueba, AlArrancarCreaLasTablasDeTrabajoYLaCarpetaImport)
{
    Abrir();
    for (const auto &e : EsquemasTrabajo())
        EXPECT_TRUE(archivos::Existe(carpeta / e.archivo)) << e.archivo;
    EXPECT_TRUE(archivos::Existe(carpeta / "Import/asig.dbf"));
}
