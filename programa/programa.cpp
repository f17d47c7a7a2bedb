// Program entry: the application, its title, the main window, the message loop.
#include "informes/gui/Selecclip.h"
#include "intercambio/gui/AsistenteTransformador.h"
#include "intercambio/gui/FormasIntercambio.h"
#include "motor/colocacion.h"
#include "motor/recursosgen.h"
#include "principal/idiomas.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/tomacarpeta.h"
#include "programa/FabricaMarcos.h"
#include "programa/Main.h"
#include "programa/serviciosprograma.h"
#include "principal/ventana.h"
#include "soluciones/gui/InfoSesion.h"

#include <QApplication>
#include <QMessageBox>

#include <clocale>

#include <exception>
#include <memory>

namespace {

// Exceptions that escape an event handler are shown and the loop goes on.
class Aplicacion : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receptor, QEvent *evento) override
    {
        try {
            return QApplication::notify(receptor, evento);
        } catch (const std::exception &e) {
            QMessageBox::critical(activeWindow(), applicationName(),
                                  DeCp1252(e.what()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    Aplicacion app(argc, argv);
    // QApplication adopts the user's locale for the C library too; the program's number texts
    // (files, tables, messages) always use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Seltavio. Generador de horarios "));
    try {
        // What the lower layers need of the upper ones, installed before anything runs.
        ServiciosPrograma servicios;
        TDataMod modulo;
        // The working folder is this copy's before anything is put there; when another copy
        // holds it, the main window says so and the program ends.
        TomaCarpeta toma(CarpetaTrabajo);
        if (toma.Tomada()) {
            // A working folder of its own receives the generation files the program ships; what
            // cannot be put there is handled when the generation dialog opens.
            InstalarRecursosGen(ARuta(QCoreApplication::applicationDirPath()), CarpetaTrabajo);
            InstalarIdiomas(ARuta(QCoreApplication::applicationDirPath()), CarpetaTrabajo);
        }
        // The generation runs place their rings with the engine's placement driver.
        TMotorColocacion motor;
        // Converters are looked for first beside the program.
        TAsistenteTransformador::CarpetaPrograma = ARuta(QCoreApplication::applicationDirPath());
        // The session-information panel of the solution views.
        TServiciosInfoSesion infoSesion;
        // The frames' cell layout command and clipboard copies.
        TDialogosInformes dialogosInformes;
        // The data frame and the solution frames the window shows.
        TFabricaMarcos marcos;
        auto ventana = std::make_unique<TMainForm>();
        if (!ventana->Iniciado()) return 0;
        // The data frame's side forms of subject-name colours and connection layout.
        FormasIntercambio formas;
        ventana->showMaximized();
        app.exec();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(),
                              DeCp1252(e.what()));
    }
    return 0;
}
