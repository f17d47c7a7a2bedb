// The Generar menu launches a run of its mode in the generation dialog, shown modally over the
// main window and closed by "&Salir".

#include "ventana_fixture.h"

#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"
#include "motor/controlgen.h"
#include "motor/colocacion.h"
#include "motor/generacion.h"
#include "motor/gui/Generar.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST_F(VentanaPrueba, CadaEntradaDeGenerarLanzaSuModoEnElDialogo)
{
    TMainForm &v = Abrir();
    struct Caso {
        QAction *accion;
        const char *modo;
    } casos[] = {
        {v.Componente<QAction>("MPonerTodas"), "PonerTodas"},       {v.Componente<QAction>("MPonerNoColocadas"), "PonerNoColocadas"},
        {v.Componente<QAction>("MPonerEditada"), "PonerEditada"},   {v.Componente<QAction>("MMoverNoCondic"), "MoverNoCondic"},
        {v.Componente<QAction>("MMoverMarcadas"), "MoverMarcadas"}, {v.Componente<QAction>("MMoverEditada"), "MoverEditada"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        bool visto = false;
        // The dialog's creation pumps events before the dialog shows: wait until it is up.
        QTimer espera;
        espera.setInterval(5);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto *f = qobject_cast<TFormGenerar *>(QApplication::activeModalWidget());
            if (!f) return;
            espera.stop();
            visto = true;
            EXPECT_EQ(f->parentWidget(), &v);
            EXPECT_EQ(FormGenerar, &f->Control());
            EXPECT_STREQ(NombreModo(ModoGen), c.modo);
            EnEvento("leaving the generation dialog",
                     [f] { QTest::mouseClick(Componente<QPushButton>(*f, "BSalir"), Qt::LeftButton); });
        });
        espera.start();
        c.accion->trigger();
        EXPECT_TRUE(visto);
        EXPECT_EQ(FormGenerar, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// "&Reorganizar sistema" rebuilds the sessions from the data in memory; with no solution it says so.
TEST_F(VentanaPrueba, ReorganizarSistemaRehaceLasSesiones)
{
    TMainForm &v = Abrir();
    HaySolucion = 0;
    v.Componente<QAction>("MReorganizarSistema")->trigger();
    EXPECT_TRUE(mensajes.Pregunto("No hay soluci\xF3n en memoria."));
    EXPECT_EQ(SesionesActualizadas, 0);

    struct Regeneracion : TMotorColocacion {
        int llamadas = 0;
        int Regenerar() override
        {
            ++llamadas;
            SesionesActualizadas = 1;
            return 1;
        }
    } motor;
    HaySolucion = 1;
    NumLineasAsig = 1;
    v.Componente<QAction>("MReorganizarSistema")->trigger();
    NumLineasAsig = 0;
    EXPECT_EQ(motor.llamadas, 1);
    EXPECT_EQ(SesionesActualizadas, 1);
}
