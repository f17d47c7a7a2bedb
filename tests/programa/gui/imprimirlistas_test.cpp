// The main window's print command over the list prints: what is active on screen chooses the
// list, the page set-up is answered (always offered at A4 upright), and the preview shows the
// list's title, maximised or not, only after the set-up was confirmed.

#include "programa/gui/ventana_fixture.h"

#include "comun/fuentes.h"
#include "comun/gui/componente.h"
#include "comun/escuela.h"
#include "comun/gui/guion_dialogos.h"
#include "datos/gui/MarcoDatos.h"
#include "informes/gui/ConfImp.h"
#include "informes/gui/Selecimp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "motor/gui/FormIncidencias.h"
#include "motor/incidencias.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/ini.h"
#include "principal/Modulo.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <functional>
#include <set>
#include <memory>
#include <string>

namespace {

// What one print showed: the set-up dialog's offered choices and the preview's title and state.
struct Impresion {
    int dialogos = 0;
    bool ofrecioA4Vertical = false;
    QString vista;            // the preview's title; empty when none showed
    bool maximizada = false;
};

class ImprimirListas : public VentanaPrueba {
protected:
    // Over the tiny school; `colocada`: with its four sessions placed.
    TMainForm &AbrirConDatos(bool colocada = false)
    {
        LiberarMemoria();
        TMainForm &v = Abrir();
        dm = std::make_unique<TDataMod>();
        marcos.Datos = [](TMainForm *duena) { return NuevoMarcoDatos(duena, duena->Tag); };
        marcos.Soluc = [](TMainForm *duena) { return new TMarcoSoluc(duena); };
        v.resize(1200, 900);
        v.show();
        if (colocada) escuela::CrearEscuelaColocada();
        else escuela::CrearEscuela();
        v.MostrarMarcoDatos(0);
        return v;
    }
    void TearDown() override
    {
        ventana.reset();
        dm.reset();
        VentanaPrueba::TearDown();
    }

    TMarcoDatos &Datos()
    {
        auto *m = qobject_cast<TMarcoDatos *>(MarcoDatos.data());
        EXPECT_NE(m, nullptr);
        m->FormActivate();
        return *m;
    }

    // Runs `imprimir` answering the set-up with OK (or Cancel) and closing the preview.
    static Impresion Imprimir(const std::function<void()> &imprimir, bool aceptar = true)
    {
        Impresion r;
        GuionDialogos guion({[&r, aceptar](QWidget *w) {
                                 auto *d = qobject_cast<TFormConfImp *>(w);
                                 ASSERT_NE(d, nullptr);
                                 ++r.dialogos;
                                 r.ofrecioA4Vertical = d->Papel() == 0 && d->Orientacion() == 0;
                                 (aceptar ? Componente<QPushButton>(*d, "BOK") : Componente<QPushButton>(*d, "BitBtn1"))->click();
                             },
                             [&r](QWidget *w) {
                                 auto *v = qobject_cast<TVistaPreviaInforme *>(w);
                                 ASSERT_NE(v, nullptr);
                                 r.vista = v->windowTitle();
                                 r.maximizada = v->windowState() & Qt::WindowMaximized;
                                 v->reject();
                             }});
        imprimir();
        return r;
    }

    std::unique_ptr<TDataMod> dm;
};

TEST_F(ImprimirListas, CadaPaginaDelMarcoDeDatosImprimeSuLista)
{
    TMainForm &v = AbrirConDatos();
    TMarcoDatos &m = Datos();
    ASSERT_TRUE(v.Componente<QFrame>("PanelSBDatos")->isVisibleTo(&v));
    struct Caso {
        PaginaDatos pagina;
        int respuesta;            // to "Â¿Incluir lista de asignaturas?", 0 when not asked
        const char *vista;        // nullptr: nothing printed
        bool maximizada;
    };
    const Caso casos[] = {
        {PaginaDatos::NomAsg, 0, "Lista de nombres de asignaturas", true},
        {PaginaDatos::Asig, 0, "Lista de asignaturas", true},
        {PaginaDatos::AsigProf, 0, "Lista de asignaturas de profesores", true},
        {PaginaDatos::Profes, IDNO, "Lista de profesores", true},
        {PaginaDatos::Profes, IDYES, "Lista de profesores", false},
        {PaginaDatos::Grupos, IDYES, "Lista de grupos", false},
        {PaginaDatos::Aulas, IDNO, "Lista de aulas", true},
        {PaginaDatos::Aulas, IDCANCEL, nullptr, false},   // Escape or "Cancelar": nothing printed
        {PaginaDatos::Conex, 0, "Conexi\xF3nes", false},
        {PaginaDatos::ResPref, 0, "Recuento de preferencias", true},
        {PaginaDatos::PGA, 0, "Cuadro de asignaturas por profesor y grupo", true},
        {PaginaDatos::Coment, 0, nullptr, false},
        {PaginaDatos::Depart, 0, nullptr, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.vista ? c.vista : "nada");
        m.IrAPagina(c.pagina);
        const std::size_t preguntas = mensajes.preguntas.size();
        if (c.respuesta) mensajes.Responder(c.respuesta);
        const Impresion r = Imprimir([&v] { v.Componente<QAction>("MImprimir")->trigger(); });
        EXPECT_EQ(mensajes.preguntas.size() - preguntas, c.respuesta ? 1u : 0u);
        if (c.respuesta) {
            EXPECT_EQ(mensajes.preguntas.back().texto, "\xBFIncluir lista de asignaturas?");
            EXPECT_EQ(mensajes.preguntas.back().flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
        }
        if (!c.vista) {
            EXPECT_EQ(r.dialogos, 0);
            EXPECT_TRUE(r.vista.isEmpty());
            continue;
        }
        EXPECT_EQ(r.dialogos, 1);
        EXPECT_TRUE(r.ofrecioA4Vertical);
        EXPECT_EQ(r.vista.toStdString(), DeCp1252(c.vista).toStdString());
        EXPECT_EQ(r.maximizada, c.maximizada);
    }
}

TEST_F(ImprimirListas, CancelarLaPaginaNoMuestraNada)
{
    TMainForm &v = AbrirConDatos();
    TMarcoDatos &m = Datos();
    m.IrAPagina(PaginaDatos::NomAsg);
    const int fila = 2;
    dm->TablaNomAsg.SetRecNo(fila);
    const Impresion r = Imprimir([&v] { v.Componente<QAction>("MImprimir")->trigger(); }, false);
    EXPECT_EQ(r.dialogos, 1);
    EXPECT_TRUE(r.vista.isEmpty());
    EXPECT_EQ(dm->TablaNomAsg.RecNo(), fila);
    EXPECT_FALSE(dm->TablaNomAsg.ControlsDisabled());
}

TEST_F(ImprimirListas, LaRejillaDeErroresConElFocoImprimeLosErrores)
{
    TMainForm &v = AbrirConDatos();
    TMarcoDatos &m = Datos();
    m.IrAPagina(PaginaDatos::Asig);
    QApplication::setActiveWindow(&v);
    v.activateWindow();
    Componente<RejillaDatos>(m, "gridErrores")->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Componente<RejillaDatos>(m, "gridErrores")->hasFocus());
    const Impresion r = Imprimir([&v] { v.FilePrint(); });
    EXPECT_EQ(r.vista, QStringLiteral("Errores"));
}

TEST_F(ImprimirListas, ElDialogoDeIncidenciasImprimeSuLista)
{
    TMainForm &v = AbrirConDatos();
    Datos().IrAPagina(PaginaDatos::NomAsg);
    VaciarIncidencias();
    AnotarIncidencia(1, "Una incidencia");
    EscribirIncidencias(CarpetaTrabajo);
    // The incidents dialog stays open under the set-up and the preview and may be offered to a
    // step again between them: every step acts by the dialog it finds, and there are spare ones.
    Impresion r;
    bool impreso = false;
    const auto paso = [&r, &impreso](QWidget *w) {
        if (auto *d = qobject_cast<TFormIncidencias *>(w)) {
            if (impreso) return;
            impreso = true;
            d->BImprimir->click();   // the list's own "&Imprimir"
            d->close();
        } else if (auto *d = qobject_cast<TFormConfImp *>(w)) {
            ++r.dialogos;
            Componente<QPushButton>(*d, "BOK")->click();
        } else {
            r.vista = w->windowTitle();
            w->close();
        }
    };
    GuionDialogos guion({paso, paso, paso, paso, paso, paso});
    MostrarFormIncidencias(&v, CarpetaTrabajo, nullptr);
    EXPECT_EQ(r.dialogos, 1);
    EXPECT_EQ(r.vista, QStringLiteral("Lista de incidencias"));
    VaciarIncidencias();
}

TEST_F(ImprimirListas, CadaPestanaDeInformesDelMarcoDeSolucionesImprimeSuLista)
{
    TMainForm &v = AbrirConDatos();
    v.AbrirMarcoSoluc();
    auto *s = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(s, nullptr);
    s->FormActivate();
    ASSERT_TRUE(v.Componente<QFrame>("PanelSBSoluc")->isVisibleTo(&v));
    struct Caso {
        QWidget *pagina, *otra;
        const char *vista;
    };
    const Caso casos[] = {
        {Componente<QWidget>(*s, "TabSinColocar"), nullptr, "Sesiones sin colocar"},
        {Componente<QWidget>(*s, "TabColocadas"), nullptr, "Sesiones colocadas"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabFijas"), "Sesiones fijadas"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabMarcadas"), "Sesiones marcadas"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabLibres"), "Sesiones reasignadas"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabNoProhib"), "Sesiones que no cumplen prohibiciones"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabNoPrefer"), "Sesiones que no cumplen preferencias"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabNoAlter"), "Sesiones que no cumplen alternancia"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabInfHorProf"), "Informe de horarios de profesores"},
        {Componente<QWidget>(*s, "TabOtros"), Componente<QWidget>(*s, "TabProfDisp"), "Disponibilidad de horas de profesores"},
        {Componente<QWidget>(*s, "TabComent"), nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.vista ? c.vista : "nada");
        Componente<QTabWidget>(*s, "PageControl")->setCurrentWidget(c.pagina);
        if (c.otra) Componente<QTabWidget>(*s, "PageControlOtros")->setCurrentWidget(c.otra);
        s->FormActivate();   // the preview closed gave the focus back to the data frame
        const Impresion r = Imprimir([&v] { v.FilePrint(); });
        EXPECT_EQ(r.vista.toStdString(), c.vista ? DeCp1252(c.vista).toStdString() : std::string());
        EXPECT_EQ(r.maximizada, c.vista != nullptr);
    }
}

// Each print's report form takes its captions from its own section of the language file: in a
// copy of the shipped file every key of those sections gives a text of its own, and each print,
// started from its page by the print command, shows them: the form's caption as the preview's
// title, every other key's text printed on the first page in place of the designed one.
TEST_F(ImprimirListas, CadaImpresionTomaSusTextosDeSuSeccionDelIdioma)
{
    const ArchivoIni entregado(RutaFuente("recursos/Castellano.IDI"));
    std::filesystem::copy_file(RutaFuente("recursos/Castellano.IDI"), carpeta / "Castellano.IDI");
    ArchivoIni copia(carpeta / "Castellano.IDI");
    const auto cambiado = [](const std::string &seccion, const std::string &clave) { return seccion + " " + clave; };
    const char *secciones[] = {"Listas", "EstructPr", "ConexPrint", "Listasb", "Listasc",
                               "Listasd", "ListasE", "Horario", "Horarios"};
    for (const char *seccion : secciones)
        for (const std::string &clave : entregado.Claves(seccion))
            ASSERT_TRUE(copia.EscribirCadena(seccion, clave, cambiado(seccion, clave)));

    // The hand-placed sessions of the school would not survive the regeneration the solution
    // frame runs when it is entered after the data pages; with the lists following the solution,
    // "Colocadas" would then list nothing and print no page.
    TMainForm &v = AbrirConDatos(true);
    ReorganizarAutomat = 0;
    TMarcoDatos &m = Datos();
    v.AbrirMarcoSoluc();
    auto *s = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(s, nullptr);
    struct Caso {
        const char *seccion;
        std::function<void()> ir;   // to the page the print starts from
        int respuesta = 0;          // to "¿Incluir lista de asignaturas?", 0 when not asked
    };
    const auto datos = [&m](PaginaDatos p) {
        return [&m, p] {
            m.FormActivate();
            m.IrAPagina(p);
        };
    };
    const auto soluc = [s](const char *pagina, const char *otra = nullptr) {
        return [s, pagina, otra] {
            Componente<QTabWidget>(*s, "PageControl")->setCurrentWidget(Componente<QWidget>(*s, pagina));
            if (otra) Componente<QTabWidget>(*s, "PageControlOtros")->setCurrentWidget(Componente<QWidget>(*s, otra));
            s->FormActivate();
        };
    };
    const Caso casos[] = {
        {"Listas", datos(PaginaDatos::NomAsg)},
        {"EstructPr", datos(PaginaDatos::Profes), IDYES},
        {"ConexPrint", datos(PaginaDatos::Conex)},
        {"Listasb",
         [&m, datos] {
             datos(PaginaDatos::ResPref)();
             Componente<QPushButton>(m, "BPrefGrup")->click();   // the count by groups
         }},
        {"Listasc", datos(PaginaDatos::PGA)},
        {"Listasd", soluc("TabColocadas")},
        {"ListasE", soluc("TabOtros", "TabInfHorProf")},
        {"Horario", soluc("TabProfe")},
        {"Horarios", soluc("TabProfes")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.seccion);
        const std::vector<std::string> claves = entregado.Claves(c.seccion);
        EXPECT_FALSE(claves.empty()) << "the shipped language file has no section " << c.seccion;
        c.ir();
        if (c.respuesta) mensajes.Responder(c.respuesta);
        QString titulo;
        std::set<std::string> impreso;   // the texts of the first page
        int pasos = 0;
        const auto paso = [&](QWidget *w) {
            ++pasos;
            if (auto *d = qobject_cast<TFormConfImp *>(w)) {
                Componente<QPushButton>(*d, "BOK")->click();
            } else if (auto *d = qobject_cast<TFormSelecImprimir *>(w)) {
                Componente<QPushButton>(*d, "BOK")->click();
            } else if (auto *p = qobject_cast<TVistaPreviaInforme *>(w)) {
                titulo = p->windowTitle();
                if (!p->Modelo().Paginas.empty())
                    for (const ElementoPagina &e : p->Modelo().Paginas.front().Elementos)
                        for (const std::string &l : e.Lineas) impreso.insert(l);
                p->reject();
            }
        };
        GuionDialogos guion({paso, paso});
        v.Componente<QAction>("MImprimir")->trigger();
        EXPECT_EQ(pasos, 2);
        ASSERT_FALSE(impreso.empty()) << "nothing printed";
        for (const std::string &clave : claves) {
            const std::string texto = cambiado(c.seccion, clave);
            if (clave == "Form" + std::string(c.seccion)) EXPECT_EQ(ACp1252(titulo), texto);
            else EXPECT_TRUE(impreso.count(texto)) << clave << " does not print \"" << texto << "\"";
            EXPECT_FALSE(impreso.count(entregado.LeerCadena(c.seccion, clave, ""))) << clave << " prints as designed";
        }
    }
}

TEST_F(ImprimirListas, SinMarcoNoSeImprimeNada)
{
    TMainForm &v = Abrir();
    const Impresion r = Imprimir([&v] { v.FilePrint(); });
    EXPECT_EQ(r.dialogos, 0);
}

} // namespace
