// The generation dialog as the user meets it on a real display: a synthetic school opened and
// "Todas las sesiones" chosen from the menus; in the dialog, "Generación avanzada" ticked and the
// weight sets gone through with the navigator, reading the description each one shows; the
// dialog read in both modes.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/gui/textos_enteros.h"

#include "bench/escuela_sintetica.h"
#include "motor/gui/Generar.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "principal/gui/Main.h"
#include "principal/gui/MenusPrincipal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace usuario;

class GenerarUsuario : public ProgramaPrueba {
protected:
    // The program started on a synthetic school opened through "Archivos".
    TMainForm &AbrirEscuela()
    {
        TMainForm &v = ArrancarPrograma();
        EXPECT_TRUE(Mostrar(&v));
        const std::string ruta = carpeta / "CURSO.DAT";
        EXPECT_TRUE(sintetica::EscribirEscuela(ruta, 2026, sintetica::Tamano::S));
        dialogos.ResponderArchivo(ruta);
        EXPECT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(), {v.Componente<QMenu>("MArchivos0")},
                                  v.Componente<QAction>("MAbrirDatos0")));
        EXPECT_EQ(RutaDatos, ruta);
        return v;
    }
    // Opens the generation dialog from the menus ("Generar", "Poner", "Todas las sesiones"),
    // hands it to `usar`, which leaves it, and waits until it is gone.
    void EnElDialogo(TMainForm &v, const std::function<void(TFormGenerar &)> &usar)
    {
        mensajes.Responder(IDYES);   // the checks before the run
        AlAbrirse dialogo([&](QWidget *w) {
            auto *f = qobject_cast<TFormGenerar *>(w);
            if (!f) {
                ADD_FAILURE() << "unexpected dialog " << w->objectName().toStdString();
                w->close();
                return;
            }
            usar(*f);
        });
        ASSERT_TRUE(ElegirEnMenus(v.Partes().menus.Actual(),
                                  {v.Componente<QMenu>("MGenerar"), v.Componente<QMenu>("MPoner")},
                                  v.Componente<QAction>("MPonerTodas")));
        ASSERT_TRUE(EsperarQue([&] { return dialogo.Respondido() && !QApplication::activeModalWidget(); }));
    }
};

struct DescripcionVista {
    QString texto;
    bool entera;    // the whole text in the box
    QString pista;  // the tip under the mouse, for a text the box cannot hold
};

// The short preset descriptions are read whole in the box at the dialog's own size; a longer
// one comes whole in the tip under the mouse.
TEST_F(GenerarUsuario, LaDescripcionDelConjuntoDePesosSeLeeEntera)
{
    TMainForm &v = AbrirEscuela();
    std::vector<DescripcionVista> vistas;
    EnElDialogo(v, [&](TFormGenerar &f) {
        if (!f.CBGenAvanzada->isChecked()) Clic(f.CBGenAvanzada);
        ASSERT_TRUE(EsperarQue([&f] { return Alcanzable(f.wwDBEditConfGen); }));
        Clic(f.NavPrimero);
        for (size_t i = 0; i < ConjuntosPesosIniciales().size(); ++i) {
            QLineEdit *e = f.wwDBEditConfGen;
            DescripcionVista d{e->text(), TextoEntero(e), {}};
            if (!d.entera) d.pista = PistaEnPantalla(e);
            vistas.push_back(d);
            Clic(f.NavSiguiente);
            Dejar(50);
        }
        Clic(f.BSalir);
    });

    ASSERT_EQ(vistas.size(), ConjuntosPesosIniciales().size());
    for (size_t i = 0; i < vistas.size(); ++i) {
        const QString esperado = DeCp1252(ConjuntosPesosIniciales()[i].DESCRIP);
        EXPECT_EQ(vistas[i].texto.toStdString(), esperado.toStdString()) << "weight set " << i;
        // The quick test and the medium power: their descriptions fit in the box.
        if (i < 2) EXPECT_TRUE(vistas[i].entera) << "cut: " << esperado.toStdString();
        if (!vistas[i].entera) EXPECT_EQ(vistas[i].pista.toStdString(), esperado.toStdString()) << "weight set " << i;
    }
}

// In either mode, before a run and after it, every caption of the dialog reads whole, inside the
// dialog, and no control lies over another (the weight set's row among them in advanced mode).
TEST_F(GenerarUsuario, ElDialogoSeLeeEnteroEnLosDosModos)
{
    TMainForm &v = AbrirEscuela();
    EnElDialogo(v, [&](TFormGenerar &f) {
        const auto leer = [&f](const char *cuando) {
            for (const std::string &falta : textos_enteros::Faltas(&f)) ADD_FAILURE() << cuando << ": " << falta;
        };
        if (f.CBGenAvanzada->isChecked()) Clic(f.CBGenAvanzada);
        ASSERT_TRUE(EsperarQue([&f] { return !f.wwDBEditConfGen->isVisible(); }));
        leer("normal");
        Clic(f.CBGenAvanzada);
        ASSERT_TRUE(EsperarQue([&f] { return Alcanzable(f.wwDBEditConfGen) && Alcanzable(f.NavSiguiente); }));
        leer("advanced");
        Clic(f.BGenerar);
        ASSERT_TRUE(EsperarQue([&f] { return f.labTextoGen->text().contains(QStringLiteral("F I N")); }, 60000))
            << "the run did not end";
        Dejar(100);
        leer("advanced, after the run");
        Clic(f.BSalir);
    });
}

} // namespace
