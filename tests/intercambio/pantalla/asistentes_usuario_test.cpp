// The converter wizards on a real display: the page that waits for the converter keeps the
// button bar at the bottom of the dialog, as the first page does.
#include "comun/gui/usuario.h"

#include "comun/carpeta_datos.h"
#include "comun/falsos.h"
#include "intercambio/gui/FormAsistenteExportar.h"
#include "intercambio/gui/FormAsistenteImportarDatos.h"
#include "intercambio/transformadores.h"
#include "plataforma/ini.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace usuario;

namespace {

namespace fs = std::filesystem;

class AsistentesEnPantalla : public PruebaCarpetaDatos {
protected:
    // The project's fake converter answers for `nombre`; it waits, as a converter does while
    // the user works in it.
    void PrepararConvertidor(const char *nombre)
    {
        const fs::path trans = fs::path(CarpetaTrabajo) / "trans";
        fs::create_directories(trans);
        fs::remove(trans / nombre);
        fs::create_symlink(TRANSFORMADOR_FALSO, trans / nombre);
        ArchivoIni(fs::path(CarpetaTrabajo) / "Seltavio.ini").EscribirCadena("Transformadores", "CarpetaTransformadores", "trans");
        const fs::path dtemp = fs::path(CarpetaTrabajo) / "DTEMP";
        ::mkdir(dtemp.c_str(), 0700);
        ArchivoIni control(dtemp / "control.ini");
        control.EscribirEntero("Control", "Esperar", 1);
        control.EscribirCadena("Control", "Accion", "informar");
    }

    MensajesGuionados mensajes;
};

// Where the button bar ends, measured from the dialog's bottom edge.
int HuecoBajoLaBarra(QWidget *dialogo)
{
    auto *barra = dialogo->findChild<QWidget *>(QStringLiteral("Draw3Dbajo"));
    if (!barra || !Expuesta(barra)) return -1;
    return dialogo->height() - barra->mapTo(dialogo, QPoint(0, barra->height())).y();
}

} // namespace

// Each wizard: the first system with a converter chosen by a click and "Siguiente" clicked: the
// wizard waits for the converter with its button bar at the bottom, and "Cerrar" ends the wait.
TEST_F(AsistentesEnPantalla, LaBarraDeBotonesQuedaAbajoMientrasEsperaAlConvertidor)
{
    struct Caso {
        const char *nombre;
        std::function<std::unique_ptr<TAsistenteTransformador>()> crear;
        const TSistemaGestion *sistemas;
        int cuantos;
    };
    const Caso casos[] = {
        {"importar", [] { return std::make_unique<TFormAsistenteImportarDatos>(); }, SistemasImportar, NumSistemasImportar},
        {"exportar", [] { return std::make_unique<TFormAsistenteExportar>(); }, SistemasExportar, NumSistemasExportar},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        int item = 0;
        while (item < c.cuantos && !c.sistemas[item].transformador) ++item;
        ASSERT_LT(item, c.cuantos);
        PrepararConvertidor(c.sistemas[item].transformador);
        std::unique_ptr<TAsistenteTransformador> a = c.crear();
        ASSERT_TRUE(Mostrar(a.get()));
        EXPECT_LE(HuecoBajoLaBarra(a.get()), 1) << "first page";

        const QList<QRadioButton *> sistemas = a->RadioGroup1->findChildren<QRadioButton *>();
        ASSERT_GT(sistemas.size(), item);
        ASSERT_TRUE(Alcanzable(sistemas[item])) << "the system's button is out of reach";
        Clic(sistemas[item], QPoint(8, sistemas[item]->height() / 2));   // on its circle
        ASSERT_EQ(a->ItemIndex(), item) << "the click did not choose the system";
        Clic(a->BSiguiente);
        ASSERT_TRUE(EsperarQue([&] { return a->Esperando(); }))
            << "the converter was not started: "
            << (mensajes.preguntas.empty() ? std::string("no message") : mensajes.preguntas.back().texto)
            << "; the wizard shows page " << a->Paso << ", item " << a->ItemIndex();
        EXPECT_TRUE(EsperarLoEncolado());
        const int hueco = HuecoBajoLaBarra(a.get());
        EXPECT_GE(hueco, 0) << "no button bar";
        EXPECT_LE(hueco, 1) << "the button bar floats " << hueco << " pixels above the bottom";
        EXPECT_TRUE(Alcanzable(a->BCerrar));
        Clic(a->BCerrar);
        EXPECT_TRUE(EsperarQue([&] { return !a->isVisible(); })) << "Cerrar did not close the wizard";
    }
}
