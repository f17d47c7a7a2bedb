#pragma once
// The map of the program's seams (plataforma/servicio.h): a call through Instalado<I>() or
// Requerido<I>() lands on a pure virtual of I; this table says who answers it. Each row names the
// interface and the header that declares it, the layers that call it, and the class that answers
// it in the program with the file that declares that class. A seam the program leaves empty (the
// caller has its own way without one) says so; tests install fakes in every seam alike.
//
// Every interface the program's code installs or reads has its row (tests/plataforma/
// costuras_test.cpp scans the sources), and every row's headers declare what it names.

struct CosturaDelPrograma {
    const char *interfaz;
    const char *declarada;   // the header that declares the interface
    const char *llama;       // the layers whose code calls it
    const char *responde;    // the class that answers it; empty: none in the program
    const char *en;          // the file that declares that class; what happens without one
};

inline constexpr CosturaDelPrograma CosturasDelPrograma[] = {
    // --- Windows around any code -------------------------------------------------------------
    {"ProveedorMensajes", "plataforma/mensajes.h", "every layer", "MensajesQt",
     "plataforma/gui/mensajesqt.h (the main window installs its own, programa/Main.h)"},
    {"ProveedorProgreso", "plataforma/progreso.h", "every layer", "ProgresoQt",
     "plataforma/gui/progresoqt.h (the status line installs its own, programa/LineaEstado.h)"},
    {"DialogosComunes", "plataforma/gui/dialogoscomunes.h", "every gui layer", "",
     "without one, Qt's own dialogs (DialogosQt)"},
    {"AyudaPrograma", "plataforma/gui/ayuda.h", "plataforma/gui",
     "AyudaVentana", "programa/ComandosOpciones.h"},
    // --- The engine and its runs --------------------------------------------------------------
    {"MotorGeneracion", "motor/generacion.h", "motor", "TMotorColocacion", "motor/colocacion.h"},
    {"MotorAvanzado", "motor/busqueda.h", "motor", "TMotorAvanzado", "motor/avanzado.h"},
    {"ServiciosGeneracion", "motor/generacion.h", "motor, motor/gui", "TMainForm::ServiciosGen",
     "programa/Main.cpp"},
    {"DatosGeneracion", "motor/generacion.h", "motor, programa", "TMarcoDatos", "datos/gui/MarcoDatos.h"},
    {"ComprobadorDatos", "motor/avisos.h", "motor", "TServiciosDatos", "datos/serviciosdatos.h"},
    {"ServiciosDatosGen", "motor/controlgen.h", "motor", "TServiciosPrincipal",
     "principal/serviciosprincipal.h"},
    {"OperacionesSolucion", "motor/condiciones.h", "motor", "TOperacionesSolucion",
     "soluciones/operaciones.h"},
    {"ProveedorCambios", "motor/avanzado.h", "motor", "TDialogosSoluciones",
     "soluciones/gui/DialogosSoluciones.h"},
    // --- The data set, its files and the data frame -------------------------------------------
    {"LectorVersionAntigua", "principal/archivodatos.h", "principal", "TLectorVersionAntigua",
     "principal/antiguos.h"},
    {"RecuperacionAlLeer", "principal/archivodatos.h", "principal", "",
     "without one, RecuperarIndeterminado (principal/sesionesleidas.cpp)"},
    {"OyentePrincipal", "principal/oyente.h", "principal", "TMainForm::Oyentes",
     "programa/Main.cpp"},
    {"TransferenciasModulo", "principal/Modulo.h", "principal", "TServiciosDatos",
     "datos/serviciosdatos.h"},
    {"ServiciosMarcoDatos", "principal/serviciosmarco.h", "principal", "TEnlacePaginas",
     "datos/gui/EnlacePaginas.h"},
    {"TextosFiltroSesiones", "principal/serviciosmarco.h", "principal", "TPaginaAsig",
     "datos/gui/PaginaAsig.h"},
    {"EnlaceMarcoDatos", "datos/tablasdatos.h", "datos, intercambio/gui", "TMarcoDatos",
     "datos/gui/MarcoDatos.h"},
    {"EnlaceFiltroSesiones", "datos/tablasdatos.h", "datos", "TPaginaAsig", "datos/gui/PaginaAsig.h"},
    {"VentanaDatos", "datos/gui/VentanaDatos.h", "datos/gui, informes/gui, intercambio/gui",
     "VentanaDatosPrincipal", "programa/MainDatos.cpp"},
    {"FabricaDialogosAnadir", "datos/gui/DialogosAnadir.h", "datos/gui", "FabricaAnadir",
     "intercambio/gui/FormasIntercambio.cpp"},
    {"FabricaFormasLaterales", "datos/gui/FormasLaterales.h", "datos/gui", "FabricaLaterales",
     "intercambio/gui/FormasIntercambio.cpp"},
    // --- The solution and its frames ----------------------------------------------------------
    {"InformeColocacion", "soluciones/costuras.h", "soluciones", "TDialogosSoluciones",
     "soluciones/gui/DialogosSoluciones.h"},
    {"SeleccionAula", "soluciones/costuras.h", "soluciones", "TDialogosSoluciones",
     "soluciones/gui/DialogosSoluciones.h"},
    {"DescripcionEditada", "soluciones/costuras.h", "soluciones", "TServiciosInfoSesion",
     "soluciones/gui/InfoSesion.h"},
    {"EstadisticasHorarios", "soluciones/vista.h", "soluciones/gui", "",
     "without one, EstadisticasHorario (soluciones/vista.h)"},
    {"VentanaSoluciones", "soluciones/gui/VentanaSoluciones.h",
     "soluciones/gui, informes/gui, intercambio/gui", "TVentanaSoluciones",
     "programa/MainSoluciones.h"},
    {"FabricaInfoSesion", "soluciones/gui/VentanaSoluciones.h", "programa",
     "TServiciosInfoSesion", "soluciones/gui/InfoSesion.h"},
    {"InformesMarco", "soluciones/gui/InformesMarco.h", "soluciones/gui", "TDialogosInformes",
     "informes/gui/Selecclip.h"},
    // --- The main window --------------------------------------------------------------------
    {"FabricaMarcos", "programa/FabricaMarcos.h", "programa", "TFabricaMarcos",
     "programa/FabricaMarcos.h"},
    {"ReservaMemoria", "programa/Main.h", "programa", "",
     "without one, ReservarMemoria (programa/Main.cpp)"},
};
