// "Sal&ir" asks "… ha sido modificado. ¿Salvar?" only after the user changed something, on a real
// display: a school opened and its pages looked at by their tabs, or saved right before, leaves
// without a question; a name typed on the names page, or a comment, brings it. A value taken back
// (Escape, or typed again as it was) leaves "Sal&ir" and "Abrir datos" without a question. A data
// set replaced in memory (a saved state recovered, a history entry, the backup opened) brings the
// question exactly when it differs from the file a save writes. A record taken away (a line, a
// name, a teacher, group or room) brings it, by the grid's Ctrl+Supr and the navigator as by the
// Edit menu.
#include "comun/gui/usuario.h"

#include "programa_en_pantalla.h"

#include "bench/escuela_sintetica.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/navegadordatos.h"
#include "principal/archivodatos.h"
#include "principal/campos.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTabWidget>

#include <filesystem>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

class SalirSinCambios : public ProgramaEnPantalla {
protected:
    // The program started with a school of its own opened from "Archivos".
    void AbrirEscuela()
    {
        Arrancar();
        const std::string ruta = carpeta / "CURSO.DAT";
        ASSERT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        ventana.reset();
        Arrancar();
        ASSERT_TRUE(AbrirDatos(ruta));
    }

    // The school as the program itself saved it (what it derives on reading is in its file),
    // opened again in a new start.
    void AbrirEscuelaGuardada()
    {
        AbrirEscuela();
        ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
        const std::string ruta = RutaDatos;
        ventana.reset();
        Arrancar();
        ASSERT_TRUE(AbrirDatos(ruta));
    }

    // Every page of the data frame, then every page of the docked solution frame, by a click on
    // its tab; the data frame's first page again at the end.
    void RecorrerPaginas()
    {
        // Each page a user can see in `paginas`, in turn, by a click on its tab.
        const auto cadaPestana = [](QTabWidget *paginas) {
            for (int i = 0; i < paginas->count(); ++i)
                if (paginas->isTabVisible(i)) {
                    ClicPestana(paginas->widget(i));
                    EXPECT_TRUE(EsperarQue([&] { return Expuesta(paginas->widget(i)); }))
                        << "the page of tab " << paginas->tabText(i).toStdString() << " did not come to the front";
                }
        };
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        auto *datos = Componente<QTabWidget>(*m, "PageControl");
        cadaPestana(datos);
        auto *s = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
        ASSERT_NE(s, nullptr);
        cadaPestana(Componente<QTabWidget>(*s, "PageControl"));
        ClicPestana(datos->widget(0));
        EXPECT_TRUE(EsperarQue([&] { return Expuesta(datos->widget(0)); }));
    }

    // "Archivos", "Sal&ir": whether the save question came.
    bool SalirPregunta()
    {
        mensajes.preguntas.clear();
        mensajes.Responder(IDNO);   // should the question come, nothing is saved
        EXPECT_TRUE(Elegir("MArchivos", "MSalir1"));
        // Asked or not, the window goes: the question is answered "No".
        EXPECT_TRUE(EsperarQue([&] { return !ventana->isVisible(); })) << "the window stayed";
        return mensajes.Pregunto("ha sido modificado");
    }

    // "Archivos", "Abrir datos..." choosing the school again: whether the save question came.
    bool AbrirPregunta()
    {
        mensajes.preguntas.clear();
        mensajes.Responder(IDNO);
        const std::string ruta = RutaDatos;
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(Elegir("MArchivos", "MAbrirDatos"));
        EXPECT_TRUE(EsperarQue([&] { return MarcoDatosActual() && RutaDatos == ruta; })) << "the school is not open";
        return mensajes.Pregunto("ha sido modificado");
    }
};

} // namespace

// Looking at every page, or saving right before, changes nothing: "Salir" asks nothing.
TEST_F(SalirSinCambios, SinCambiarNadaSalirNoPregunta)
{
    struct Caso {
        const char *nombre;
        bool salvar;
    };
    for (const Caso c : {Caso{"pages looked at", false}, Caso{"saved right before", true}}) {
        SCOPED_TRACE(c.nombre);
        AbrirEscuela();
        RecorrerPaginas();
        if (c.salvar) {
            ASSERT_TRUE(Elegir("MArchivos", "MSalvarDatos"));
        }
        EXPECT_FALSE(SalirPregunta()) << "the question came with nothing changed";
        ventana.reset();
    }
}

// A value typed brings the question, whichever page the user then walks to, and so does a
// comment written on "Coment.".
TEST_F(SalirSinCambios, UnCambioTecleadoPregunta)
{
    struct Caso {
        const char *nombre;
        std::function<void(TMarcoDatos &)> teclear;
    };
    const Caso casos[] = {
        {"a subject's name",
         [](TMarcoDatos &m) {
             RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
             const int nombre = g->Tabla()->FieldByName("NOMBRE")->Index();
             ClicCelda(g, 0, nombre);
             ASSERT_TRUE(Teclear(QStringLiteral("Lengua nueva")));
             ASSERT_TRUE(Tecla(Qt::Key_Down));
             EXPECT_TRUE(EsperarQue([&] { return TextoCelda(g, 0, nombre) == QStringLiteral("Lengua nueva"); }))
                 << TextoCelda(g, 0, nombre).toStdString();
         }},
        {"a comment",
         [](TMarcoDatos &m) {
             ClicPestana(m.PaginaDe(PaginaDatos::Coment));
             auto *memo = m.findChild<QPlainTextEdit *>(QStringLiteral("MemoComent"));
             ASSERT_NE(memo, nullptr);
             Clic(memo->viewport());
             ASSERT_TRUE(Teclear(QStringLiteral("Revisar horas")));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        AbrirEscuela();
        TMarcoDatos *m = MarcoDatosActual();
        ASSERT_NE(m, nullptr);
        c.teclear(*m);
        RecorrerPaginas();
        EXPECT_TRUE(SalirPregunta()) << "no question after a change";
        ventana.reset();
    }
}

// A value changed and taken back leaves the school as its file holds it: neither "Sal&ir" nor
// "Abrir datos" asks, whether the value was left by Escape, typed again as it was and left, or
// typed again and still in its cell when the command comes.
TEST_F(SalirSinCambios, UnCambioDeshechoNoPregunta)
{
    // The weighting of the first subject name typed as `nuevo`, then as it was; `salir` leaves
    // the cell after the second.
    const auto reescribir = [](TMarcoDatos &m, bool salir) {
        RejillaDatos *g = Componente<RejillaDatos>(m, "DBGridNomAsg");
        const int pond = g->Tabla()->FieldByName("POND")->Index();
        const QString antes = TextoCelda(g, 0, pond);
        ASSERT_FALSE(antes.isEmpty());
        const QString nuevo = antes == QStringLiteral("3") ? QStringLiteral("4") : QStringLiteral("3");
        ClicCelda(g, 0, pond);
        ASSERT_TRUE(Teclear(nuevo));
        ASSERT_TRUE(Tecla(Qt::Key_Down));
        ASSERT_TRUE(EsperarQue([&] { return TextoCelda(g, 0, pond) == nuevo; })) << TextoCelda(g, 0, pond).toStdString();
        ClicCelda(g, 0, pond);
        ASSERT_TRUE(Teclear(antes));
        if (salir) {
            ASSERT_TRUE(Tecla(Qt::Key_Down));
            EXPECT_TRUE(EsperarQue([&] { return TextoCelda(g, 0, pond) == antes; }))
                << TextoCelda(g, 0, pond).toStdString();
        }
    };
    // A value typed into a cell of a page's grid, then Escape.
    const auto escapar = [](TMarcoDatos &m, PaginaDatos pagina, const char *rejilla, const char *campo) {
        ClicPestana(m.PaginaDe(pagina));
        RejillaDatos *g = Componente<RejillaDatos>(m, rejilla);
        ASSERT_TRUE(EsperarQue([&] { return Expuesta(g) && g->model()->rowCount() > 0; }));
        const int columna = g->Tabla()->FieldByName(campo)->Index();
        const QString antes = TextoCelda(g, 0, columna);
        ClicCelda(g, 0, columna);
        ASSERT_TRUE(Teclear(QStringLiteral("7")));
        ASSERT_TRUE(Tecla(Qt::Key_Escape));
        EXPECT_TRUE(EsperarQue([&] { return TextoCelda(g, 0, columna) == antes; }))
            << TextoCelda(g, 0, columna).toStdString();
    };
    struct Caso {
        const char *nombre;
        std::function<void(TMarcoDatos &)> deshacer;
    };
    const Caso casos[] = {
        {"a subject's name typed, then Escape", [&](TMarcoDatos &m) { escapar(m, PaginaDatos::NomAsg, "DBGridNomAsg", "NOMBRE"); }},
        {"a line's pupils typed, then Escape", [&](TMarcoDatos &m) { escapar(m, PaginaDatos::Asig, "DBGridAsig", "NALUM"); }},
        {"a weighting typed again as it was", [&](TMarcoDatos &m) { reescribir(m, true); }},
        {"a weighting typed again as it was, still in its cell", [&](TMarcoDatos &m) { reescribir(m, false); }},
    };
    for (const Caso &c : casos)
        for (const bool abrir : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (abrir ? ", Abrir datos" : ", Salir"));
            AbrirEscuelaGuardada();
            TMarcoDatos *m = MarcoDatosActual();
            ASSERT_NE(m, nullptr);
            c.deshacer(*m);
            EXPECT_FALSE(abrir ? AbrirPregunta() : SalirPregunta()) << "the question came with nothing changed";
            ventana.reset();
        }
}

namespace {

// A way that replaces the data set in memory, taken on the school saved and opened again, and
// whether the data set then differs from the file a save writes.
struct Reemplazo {
    const char *nombre;
    std::function<void(SalirSinCambios &)> reemplazar;
    bool difiere;
};

class SalirTrasReemplazar : public SalirSinCambios, public ::testing::WithParamInterface<Reemplazo> {
public:
    using ProgramaEnPantalla::Elegir;
    using ProgramaEnPantalla::Asentar;
    using SalirSinCambios::AbrirEscuelaGuardada;
    using SalirSinCambios::SalirPregunta;
    using VentanaPrueba::carpeta;
    using VentanaPrueba::dialogos;
    using VentanaPrueba::mensajes;
    using VentanaPrueba::ventana;

    // "Recuperar estados anteriores" with its first state chosen and "Recuperar" clicked.
    void RecuperarPrimerEstado()
    {
        AlAbrirse dialogo([](QWidget *w) {
            auto *lista = w->findChild<QListWidget *>(QStringLiteral("ListBoxEstados"));
            ASSERT_NE(lista, nullptr) << "unexpected dialog " << w->objectName().toStdString();
            ASSERT_GT(lista->count(), 0);
            ClicCelda(lista, 0, 0);
            Clic(Boton(w, QStringLiteral("Recuperar")));
        });
        ASSERT_TRUE(Elegir("MArchivos", "MRecuperarEstadosAnteriores"));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
        ASSERT_TRUE(EsperarQue([] { return MarcoDatosActual() != nullptr; })) << "no data frame after the state";
        Asentar();
    }
};

void PrintTo(const Reemplazo &r, std::ostream *os) { *os << r.nombre; }

const Reemplazo Reemplazos[] = {
    {"EstadoDeOtraEscuela",
     [](SalirSinCambios &p) {
         auto &s = static_cast<SalirTrasReemplazar &>(p);
         ASSERT_TRUE(sintetica::EscribirEscuela(archivos::CambiarExtension(RutaDatos, ".K01"), 2027,
                                                sintetica::Tamano::S));
         s.RecuperarPrimerEstado();
     },
     true},
    {"EstadoComoElArchivo",
     [](SalirSinCambios &p) {
         auto &s = static_cast<SalirTrasReemplazar &>(p);
         ASSERT_TRUE(s.Elegir("MArchivos", "MSalvarestadoactual"));
         ASSERT_TRUE(std::filesystem::exists(archivos::CambiarExtension(RutaDatos, ".K01")));
         s.RecuperarPrimerEstado();
     },
     false},
    {"EntradaDeLaHistoria",
     [](SalirSinCambios &p) {
         auto &s = static_cast<SalirTrasReemplazar &>(p);
         const std::string curso = RutaDatos, otro = s.carpeta / "OTRO.DAT";
         ASSERT_TRUE(sintetica::EscribirEscuela(otro, 2027, sintetica::Tamano::S));
         s.dialogos.ResponderArchivo(otro);
         ASSERT_TRUE(s.Elegir("MArchivos", "MAbrirDatos"));
         ASSERT_TRUE(EsperarQue([&] { return RutaDatos == otro && MarcoDatosActual(); }));
         s.Asentar();
         TMenusPrincipal &menus = s.ventana->Partes().menus;
         QAction *entrada = nullptr;
         for (QAction *a : s.ventana->Componente<QMenu>("MHistoria")->actions())
             if (a->isVisible() && a->data().toString() == DeRuta(curso)) entrada = a;
         ASSERT_NE(entrada, nullptr) << "the history does not offer " << curso;
         ASSERT_TRUE(ElegirEnMenus(menus.Actual(),
                                   {s.ventana->Componente<QMenu>("MArchivos"), s.ventana->Componente<QMenu>("MHistoria")},
                                   entrada));
         ASSERT_TRUE(EsperarQue([&] { return RutaDatos == curso && MarcoDatosActual(); }));
         s.Asentar();
     },
     false},
    {"RespaldoAbierto",
     [](SalirSinCambios &p) {
         auto &s = static_cast<SalirTrasReemplazar &>(p);
         const std::string respaldo = RutaRespaldo();
         ASSERT_TRUE(sintetica::EscribirEscuela(respaldo, 2027, sintetica::Tamano::S));
         s.dialogos.ResponderArchivo(respaldo);
         ASSERT_TRUE(s.Elegir("MArchivos", "MAbrirDatos"));
         ASSERT_TRUE(EsperarQue([&] { return RutaDatos == respaldo && MarcoDatosActual(); }));
         s.Asentar();
     },
     false},
};

} // namespace

// The data set replaced in memory by a way the Archivos menu offers: "Sal&ir" then asks
// "… ha sido modificado. ¿Salvar?" when what a save would write differs from the file, and only
// then.
TEST_P(SalirTrasReemplazar, LaPreguntaDeSalvarDiceLaVerdad)
{
    const Reemplazo &c = GetParam();
    AbrirEscuelaGuardada();
    ASSERT_NE(MarcoDatosActual(), nullptr);
    ASSERT_NO_FATAL_FAILURE(c.reemplazar(*this));
    const bool difiere = !DatosComoEnArchivo(RutaDatos);
    ASSERT_EQ(difiere, c.difiere) << "the case does not set up what it says";
    EXPECT_EQ(SalirPregunta(), c.difiere) << (c.difiere ? "no question: what the user recovered would be lost"
                                                        : "the question came with nothing to save");
}

INSTANTIATE_TEST_SUITE_P(, SalirTrasReemplazar, ::testing::ValuesIn(Reemplazos),
                         [](const ::testing::TestParamInfo<Reemplazo> &i) { return std::string(i.param.nombre); });

namespace {

// A record taken away on its page, each question on the way answered with its first button, and
// "Sal&ir" at once: the save question comes, whichever way took it.
enum class ViaDeQuitarRegistro { CtrlSupr, MenuBorrar, Navegador };

struct RegistroQuitado {
    const char *nombre;
    PaginaDatos pagina;
    const char *control;   // the grid, or the navigator
    ViaDeQuitarRegistro via;
};

void PrintTo(const RegistroQuitado &r, std::ostream *os) { *os << r.nombre; }

const RegistroQuitado RegistrosQuitados[] = {
    {"Linea_CtrlSupr", PaginaDatos::Asig, "DBGridAsig", ViaDeQuitarRegistro::CtrlSupr},
    {"Linea_MenuBorrar", PaginaDatos::Asig, "DBGridAsig", ViaDeQuitarRegistro::MenuBorrar},
    {"Nombre_CtrlSupr", PaginaDatos::NomAsg, "DBGridNomAsg", ViaDeQuitarRegistro::CtrlSupr},
    {"Profe_Navegador", PaginaDatos::Profes, "wwDBNavigator1", ViaDeQuitarRegistro::Navegador},
    {"Grupo_Navegador", PaginaDatos::Grupos, "wwDBNavigator2", ViaDeQuitarRegistro::Navegador},
    {"Aula_Navegador", PaginaDatos::Aulas, "wwDBNavigator3", ViaDeQuitarRegistro::Navegador},
};

class SalirTrasQuitar : public SalirSinCambios, public ::testing::WithParamInterface<RegistroQuitado> {};

} // namespace

TEST_P(SalirTrasQuitar, LaPreguntaDeSalvarViene)
{
    const RegistroQuitado &c = GetParam();
    AbrirEscuelaGuardada();
    TMarcoDatos *m = MarcoDatosActual();
    ASSERT_NE(m, nullptr);
    ClicPestana(m->PaginaDe(c.pagina));
    if (c.via == ViaDeQuitarRegistro::Navegador) {
        auto *nav = Componente<NavegadorDatos>(*m, c.control);
        ASSERT_TRUE(EsperarQue([nav] { return Alcanzable(nav); }));
        Clic(nav->BotonDe(NavegadorDatos::Borrar));
    } else {
        RejillaDatos *g = Componente<RejillaDatos>(*m, c.control);
        ASSERT_TRUE(EsperarQue([g] { return Alcanzable(g) && g->model()->rowCount() > 0; }));
        const bool elegir = c.via == ViaDeQuitarRegistro::MenuBorrar;
        ClicCelda(g, 0, Columna(g, campo::N), elegir ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_TRUE(EsperarQue([g] { return g->hasFocus(); }));
        if (elegir)
            ASSERT_TRUE(Elegir("MEditar", "MBorrar"));
        else
            ASSERT_TRUE(Tecla(Qt::Key_Delete, Qt::ControlModifier));
    }
    ASSERT_TRUE(EsperarQue([] { return !QApplication::activeModalWidget(); }));
    ASSERT_FALSE(DatosComoEnArchivo(RutaDatos)) << "nothing was taken away";
    EXPECT_TRUE(SalirPregunta()) << "the program ended without asking: what was taken away is not in the file";
}

INSTANTIATE_TEST_SUITE_P(, SalirTrasQuitar, ::testing::ValuesIn(RegistrosQuitados),
                         [](const ::testing::TestParamInfo<RegistroQuitado> &i) { return std::string(i.param.nombre); });
