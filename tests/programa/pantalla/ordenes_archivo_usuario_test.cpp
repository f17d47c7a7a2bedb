// The program's data-set commands as the window looks after them, on a real display: "Importar
// Datos" closed at its first step leaves the window as it was (at start-up with no tool bar of a
// data set's frames left to click, or on the school that was open); a save lists the errors the data have when it is made, not those
// of a line mended since, nor a page's errors twice.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "programa/BarraHerramientas.h"
#include "plataforma/archivos.h"
#include "programa/MenusPrincipal.h"

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMenu>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

class OrdenesArchivo : public ProgramaEnPantalla {
protected:
    // Clicks `entrada` in the menu `menu` of the window's menu bar.
    ::testing::AssertionResult Elegir(const char *menu, const char *entrada)
    {
        TMainForm &v = *ventana;
        return ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>(menu)}, v.Componente<QAction>(entrada));
    }

    // The S school written to a file and opened by Archivos > Abrir datos.
    ::testing::AssertionResult AbrirEscuela(const std::string &ruta)
    {
        if (!sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S)) return ::testing::AssertionFailure() << "not written";
        dialogos.ResponderArchivo(ruta);
        if (auto r = Elegir("MArchivos0", "MAbrirDatos0"); !r) return r;
        if (!EsperarQue([&] { return RutaDatos == ruta && MarcoDatosActual(); }))
            return ::testing::AssertionFailure() << "the data set did not open";
        Asentar();
        return ::testing::AssertionSuccess();
    }

    // A wizard closed by its "Cerrar".
    static void ClicCerrar(QWidget *w)
    {
        QAbstractButton *cerrar = Boton(w, QStringLiteral("Cerrar"));
        ASSERT_NE(cerrar, nullptr) << "no Cerrar in " << w->objectName().toStdString();
        Clic(cerrar);
    }

    // The texts the error grid shows, one per row.
    static QStringList Errores(TMarcoDatos &m)
    {
        auto *e = Componente<RejillaDatos>(m, "gridErrores");
        QStringList v;
        for (int f = 0; f < e->model()->rowCount(); ++f) v << TextoCelda(e, f, 0);
        return v;
    }
};

class SalvarTrasEnmendar : public OrdenesArchivo, public ::testing::WithParamInterface<const char *> {};

} // namespace

TEST_F(OrdenesArchivo, ImportarCerradoDejaLaVentanaDeInicio)
{
    TMainForm &v = Arrancar();
    AlAbrirse asistente(ClicCerrar);
    ASSERT_TRUE(Elegir("MArchivos0", "MImportarDatos0"));
    ASSERT_TRUE(EsperarQue([&] { return asistente.Respondido() && !QApplication::activeModalWidget(); }))
        << "the wizard did not come or did not close";
    ASSERT_TRUE(Asentada(&v));
    EXPECT_EQ(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
    for (const char *panel : {"PanelSBGuardar", "PanelSBDatos", "PanelSBSoluc"})
        EXPECT_FALSE(Expuesta(v.Componente<QFrame>(panel))) << panel << " is shown";
}

// Closed over an open school, the school comes back with its menus and tool bars, and "Salvar
// datos" then saves it whole, never an emptied set.
TEST_F(OrdenesArchivo, ImportarCerradoDevuelveLaEscuelaAbierta)
{
    TMainForm &v = Arrancar();
    const std::string ruta = carpeta / "CURSO.DAT";
    ASSERT_TRUE(AbrirEscuela(ruta));
    const int lineas = NumLineasAsig;
    ASSERT_GT(lineas, 0);

    AlAbrirse asistente(ClicCerrar);
    ASSERT_TRUE(Elegir("MArchivos", "MImportarDatos"));
    ASSERT_TRUE(EsperarQue([&] { return asistente.Respondido() && !QApplication::activeModalWidget(); }))
        << "the wizard did not come or did not close";
    ASSERT_TRUE(EsperarQue([&] { return RutaDatos == ruta && MarcoDatosActual(); })) << "the school did not come back";
    Asentar();
    EXPECT_NE(v.Partes().menus.Actual(), v.Partes().menus.Inicio());
    EXPECT_TRUE(Expuesta(v.Componente<QFrame>("PanelSBDatos")));
    EXPECT_EQ(NumLineasAsig, lineas);

    ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
    dialogos.ResponderArchivo(ruta);
    ASSERT_TRUE(Elegir("MArchivos", "MAbrirDatos"));
    ASSERT_TRUE(EsperarQue([&] { return RutaDatos == ruta && MarcoDatosActual(); }));
    EXPECT_EQ(NumLineasAsig, lineas) << "the save wrote another data set";
}

// A teacher nobody has typed into a line, the page left (the error is listed), the line reached
// by a double click on the error and mended with its own teacher again, then the data set saved
// from the menu: the error is gone from the
// list, and the sessions' section is listed once at most.
TEST_P(SalvarTrasEnmendar, LaListaDeErroresEsLaDeAhora)
{
    Arrancar();
    ASSERT_TRUE(AbrirEscuela(carpeta / "CURSO.DAT"));
    TMarcoDatos *m = MarcoDatosActual();
    ClicPestana(m->PaginaDe(PaginaDatos::Asig));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    const int prof = Columna(g, "PROF");
    const int fila = g->model()->rowCount() / 2;
    const QString suyo = TextoCelda(g, fila, prof);
    ASSERT_FALSE(suyo.isEmpty());
    ClicCelda(g, fila, prof);
    ASSERT_TRUE(Teclear(QStringLiteral("ZZZ")));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    ClicPestana(m->PaginaDe(PaginaDatos::NomAsg));
    ASSERT_FALSE(Errores(*m).filter(QStringLiteral("Profesor desconocido")).isEmpty()) << "no error listed";

    // A double click on the error goes to the line, as the user mends it.
    auto *e = Componente<RejillaDatos>(*m, "gridErrores");
    const int error = static_cast<int>(Errores(*m).indexOf(Errores(*m).filter(QStringLiteral("Profesor desconocido")).front()));
    DobleClicCelda(e, error, 0);
    EXPECT_TRUE(EsperarLoEncolado());
    ASSERT_TRUE(Expuesta(g)) << "the error did not lead to the sessions page";
    const int enmendada = g->currentIndex().row();
    ASSERT_EQ(TextoCelda(g, enmendada, prof).toStdString(), "ZZZ");
    ClicCelda(g, enmendada, prof);
    ASSERT_TRUE(Teclear(suyo));
    ASSERT_TRUE(Tecla(Qt::Key_Tab));
    dialogos.ResponderArchivo(carpeta / "OTRO.DAT");
    ASSERT_TRUE(Elegir("MArchivos", GetParam()));
    EXPECT_TRUE(EsperarLoEncolado());
    const QStringList errores = Errores(*m);
    EXPECT_TRUE(errores.filter(QStringLiteral("Profesor desconocido")).isEmpty()) << errores.join(QLatin1Char('|')).toStdString();
    // The sessions' section by its own header ("EN ASIGNATURAS DE PROFESORES" is another one).
    const auto secciones = std::count_if(errores.begin(), errores.end(),
                                         [](const QString &t) { return t.trimmed() == QStringLiteral("EN ASIGNATURAS"); });
    EXPECT_LE(secciones, 1) << errores.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(OrdenesArchivo, SalvarTrasEnmendar, ::testing::Values("MSalvarDatos", "MSalvarDatosComo"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

// A data set opened and left as it is, then a command that changes nothing in it: an Open
// cancelled, an Open of a file that is not a data set, an export carried to its end. The next
// Open asks no "ha sido modificado": there is nothing to save.
enum class OrdenSinCambios { AbrirCancelado, AbrirRechazado, Exportar };

std::string NombreOrden(OrdenSinCambios o)
{
    switch (o) {
    case OrdenSinCambios::AbrirCancelado: return "AbrirCancelado";
    case OrdenSinCambios::AbrirRechazado: return "AbrirRechazado";
    case OrdenSinCambios::Exportar: break;
    }
    return "Exportar";
}

class NadaQueSalvar : public OrdenesArchivo, public ::testing::WithParamInterface<OrdenSinCambios> {
protected:
    // Archivos > Abrir datos from whichever menu the window shows (with or without frames).
    ::testing::AssertionResult AbrirDatos()
    {
        TMainForm &v = *ventana;
        const bool conDatos = v.Partes().menus.Actual() != v.Partes().menus.Inicio();
        return conDatos ? Elegir("MArchivos", "MAbrirDatos") : Elegir("MArchivos0", "MAbrirDatos0");
    }
};

TEST_P(NadaQueSalvar, ElSiguienteAbrirNoPreguntaSiSalvar)
{
    Arrancar();
    ASSERT_TRUE(AbrirEscuela(carpeta / "CURSO.DAT"));
    ASSERT_EQ(DatosModificados, 0);
    switch (GetParam()) {
    case OrdenSinCambios::AbrirCancelado: ASSERT_TRUE(AbrirDatos()); break;
    case OrdenSinCambios::AbrirRechazado: {
        const std::string otro = carpeta / "notas.txt";
        ASSERT_TRUE(archivos::EscribirTodo(otro, "nada"));
        dialogos.ResponderArchivo(otro);
        ASSERT_TRUE(AbrirDatos());
        EXPECT_TRUE(mensajes.Pregunto("La extensi"));
        break;
    }
    case OrdenSinCambios::Exportar: {
        AlAbrirse asistente(ClicCerrar);
        ASSERT_TRUE(Elegir("MSoluciones", "MExportar"));
        ASSERT_TRUE(EsperarQue([&] { return asistente.Respondido() && !QApplication::activeModalWidget(); }))
            << "the export wizard did not come or did not close";
        break;
    }
    }
    ASSERT_TRUE(Asentada(ventana.get()));
    mensajes.preguntas.clear();
    ASSERT_TRUE(AbrirDatos());   // the file dialog cancelled
    EXPECT_FALSE(mensajes.Pregunto("ha sido modificado"));
}

INSTANTIATE_TEST_SUITE_P(OrdenesArchivo, NadaQueSalvar,
                         ::testing::Values(OrdenSinCambios::AbrirCancelado, OrdenSinCambios::AbrirRechazado,
                                           OrdenSinCambios::Exportar),
                         [](const ::testing::TestParamInfo<OrdenSinCambios> &i) { return NombreOrden(i.param); });

namespace {

// A replacing command that reads nothing over the school open: the way there and the message
// it gives ("" for none).
struct OrdenSinLectura {
    const char *nombre;
    std::function<void(OrdenesArchivo &, const std::string &curso)> orden;
    std::function<std::string(const std::string &curso)> mensaje;
};

void PrintTo(const OrdenSinLectura &o, std::ostream *os) { *os << o.nombre; }

class NadaLeido : public OrdenesArchivo, public ::testing::WithParamInterface<OrdenSinLectura> {
public:
    using OrdenesArchivo::Elegir;
    using VentanaPrueba::carpeta;
    using VentanaPrueba::dialogos;
    using VentanaPrueba::ventana;
};

const OrdenSinLectura OrdenesSinLectura[] = {
    {"AbrirCancelado",
     [](OrdenesArchivo &, const std::string &) {},
     [](const std::string &) { return std::string(); }},
    {"AbrirOtroArchivo",
     [](OrdenesArchivo &p, const std::string &) {
         auto &n = static_cast<NadaLeido &>(p);
         const std::string otro = n.carpeta / "OTRO.DAT";
         ASSERT_TRUE(archivos::EscribirTodo(otro, "nada"));
         n.dialogos.ResponderArchivo(otro);
     },
     [](const std::string &curso) {
         return "Archivo incompatible.\n" + archivos::Unir(archivos::Carpeta(curso), "OTRO.DAT") +
                ": no es un conjunto de datos.";
     }},
    {"RecuperarEstadoBorrado",
     [](OrdenesArchivo &, const std::string &curso) {
         ASSERT_TRUE(sintetica::EscribirEscuela(archivos::CambiarExtension(curso, ".K01"), 2027, sintetica::Tamano::S));
     },
     [](const std::string &curso) { return archivos::CambiarExtension(curso, ".K01") + ": no existe."; }},
};

} // namespace

// "Abrir datos" cancelled or given a file that is no data set, "Recuperar" of a saved state
// removed since the list showed it: the school open stays shown, its data frame and its
// solution frame on the screen and its lines whole, with a word when something was refused.
TEST_P(NadaLeido, LaEscuelaAbiertaSigueALaVista)
{
    const OrdenSinLectura &c = GetParam();
    TMainForm &v = Arrancar();
    const std::string curso = carpeta / "CURSO.DAT";
    ASSERT_TRUE(AbrirEscuela(curso));
    const int lineas = NumLineasAsig;
    ASSERT_GT(lineas, 0);
    ASSERT_NO_FATAL_FAILURE(c.orden(*this, curso));
    mensajes.preguntas.clear();

    if (std::string(c.nombre) == "RecuperarEstadoBorrado") {
        AlAbrirse dialogo([&](QWidget *w) {
            auto *lista = w->findChild<QListWidget *>(QStringLiteral("ListBoxEstados"));
            ASSERT_NE(lista, nullptr) << "unexpected dialog " << w->objectName().toStdString();
            ASSERT_EQ(lista->count(), 1);
            ASSERT_TRUE(std::filesystem::remove(archivos::CambiarExtension(curso, ".K01")));
            ClicCelda(lista, 0, 0);
            Clic(Boton(w, QStringLiteral("Recuperar")));
        });
        ASSERT_TRUE(Elegir("MArchivos", "MRecuperarEstadosAnteriores"));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    } else {
        ASSERT_TRUE(Elegir("MArchivos", "MAbrirDatos"));
    }
    // The command has ended: no dialog left, the window back in front and taking input.
    EXPECT_TRUE(EsperarQue([&] { return !QApplication::activeModalWidget() && ventana->isActiveWindow(); }));

    const std::string esperado = c.mensaje(curso);
    if (esperado.empty()) {
        EXPECT_TRUE(mensajes.preguntas.empty()) << mensajes.preguntas.front().texto;
    } else {
        EXPECT_TRUE(mensajes.Pregunto(esperado)) << "nothing said: " << esperado;
    }
    EXPECT_EQ(RutaDatos, curso);
    EXPECT_EQ(NumLineasAsig, lineas);
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr) << "the data frame was closed";
    EXPECT_TRUE(EsperarQue([&] { return Expuesta(m); })) << "the data frame is not on the screen";
    ASSERT_FALSE(MarcoSoluc.isNull()) << "the solution frame was closed";
    EXPECT_TRUE(EsperarQue([&] { return Expuesta(MarcoSoluc.data()); })) << "the solution frame is not on the screen";
    EXPECT_TRUE(v.windowTitle().contains(QStringLiteral("CURSO"), Qt::CaseInsensitive)) << v.windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(OrdenesArchivo, NadaLeido, ::testing::ValuesIn(OrdenesSinLectura),
                         [](const ::testing::TestParamInfo<OrdenSinLectura> &i) { return std::string(i.param.nombre); });
