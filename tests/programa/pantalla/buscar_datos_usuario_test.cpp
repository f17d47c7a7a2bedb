// The data frame's find dialog used as a user does on a real display, by keys and clicks only:
// opened with Ctrl+U on a column of the names grid, it works on that column until the user moves
// to another: "Reemplazar todo" replaces every match there, and searching and replacing in turn
// keep the column and the caption.
#include "comun/gui/usuario.h"

#include "../gui/programa_fixture.h"

#include "comun/escuela.h"
#include "comun/gui/componente.h"
#include "datos/gui/MarcoDatos.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/campos.h"
#include "programa/FormBuscar.h"
#include "programa/Main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>
#include <string>

namespace {

using namespace usuario;

class BuscarDatosUsuario : public ProgramaPrueba {
protected:
    // The program on the tiny school and three names about history, its names page shown with
    // the keyboard in it.
    TMarcoDatos *AbrirNombres()
    {
        HayErrores = 0;
        TMainForm &v = ArrancarPrograma();
        v.resize(1400, 850);
        v.move(0, 0);
        EXPECT_TRUE(Mostrar(&v));
        VaciarDatos();
        escuela::CrearEscuela();
        escuela::NuevaAsignatura("HIS1", "Historia");
        escuela::NuevaAsignatura("HIS2", "Historia del arte");
        escuela::NuevaAsignatura("GEO", "Geografia e historia");
        v.MostrarMarcoDatos(0);
        v.AbrirMarcoSoluc();
        EXPECT_TRUE(Asentada(ventana.get()));
        TMarcoDatos *m = MarcoDatosActual();
        EXPECT_NE(m, nullptr);
        return m;
    }

    static int Columna(RejillaDatos *r, const char *campo) { return r->Tabla()->FieldByName(campo)->Index(); }

    // Ctrl+U from the grid, the texts typed into the dialog's boxes.
    TFormBuscar *AbrirBuscar(const QString &buscado, const QString &reemplazo)
    {
        if (!Tecla(Qt::Key_U, Qt::ControlModifier)) return nullptr;
        auto *f = ventana->findChild<TFormBuscar *>();
        if (!f || !EsperarQue([f] { return Expuesta(f); })) return nullptr;
        for (const auto &[caja, texto] : {std::pair{f->TextoBuscar, buscado}, std::pair{f->TextoReemplazar, reemplazo}}) {
            Clic(caja);
            if (!Tecla(Qt::Key_A, Qt::ControlModifier) || !Teclear(texto)) return nullptr;
        }
        return f;
    }

    // The names shown in the grid's Nombre column, in order.
    static QStringList Nombres(RejillaDatos *g)
    {
        QStringList l;
        for (int f = 0; f < g->model()->rowCount(); ++f) l << TextoCelda(g, f, Columna(g, campo::NOMBRE)).trimmed();
        return l;
    }
};

// "Reemplazar todo" from the first row of the Nombre column replaces each of the three names that
// hold "Historia", in the grid and in the data, and nothing else; the grid and the caption stay on
// Nombre and no message comes.
TEST_F(BuscarDatosUsuario, ReemplazarTodoReemplazaCadaCoincidenciaEnSuColumna)
{
    TMarcoDatos *m = AbrirNombres();
    ASSERT_NE(m, nullptr);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ASSERT_EQ(g->model()->rowCount(), 7);
    const int n = Columna(g, campo::N);
    QStringList numeros;
    for (int fila = 0; fila < g->model()->rowCount(); ++fila) numeros << TextoCelda(g, fila, n);
    ClicCelda(g, 0, Columna(g, campo::NOMBRE));
    TFormBuscar *f = AbrirBuscar(QStringLiteral("Historia"), QStringLiteral("HIST"));
    ASSERT_NE(f, nullptr) << "the find dialog did not come";
    const QString titulo = f->windowTitle();
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Buscar"))) << titulo.toStdString();
    EXPECT_FALSE(titulo.contains(QStringLiteral("N\u00BA"))) << titulo.toStdString();
    Clic(f->BReemplazaTodo);
    EXPECT_TRUE(EsperarLoEncolado());
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
    EXPECT_EQ(g->currentIndex().column(), Columna(g, campo::NOMBRE));
    EXPECT_EQ(f->windowTitle(), titulo);
    int hist = 0;
    for (int i = 0; i < NumNomAsig; ++i) {
        const std::string abrev = NomAsigs[i].ABREV, nombre = NomAsigs[i].NOMBRE;
        SCOPED_TRACE(abrev);
        const bool historia = abrev == "HIS1" || abrev == "HIS2" || abrev == "GEO";
        EXPECT_EQ(nombre == "HIST", historia) << nombre;
        hist += nombre == "HIST";
    }
    EXPECT_EQ(hist, 3);
    EXPECT_EQ(Nombres(g).count(QStringLiteral("HIST")), 3);
    for (int fila = 0; fila < g->model()->rowCount(); ++fila)
        EXPECT_EQ(TextoCelda(g, fila, n), numeros.value(fila)) << "a line number was replaced";
}

// Buscar, Reemplazar, Buscar: each search finds the next name that holds the text in the Nombre
// column, the replacement goes into that column, and the caption keeps naming it.
TEST_F(BuscarDatosUsuario, BuscarYReemplazarSeQuedanEnLaColumna)
{
    TMarcoDatos *m = AbrirNombres();
    ASSERT_NE(m, nullptr);
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridNomAsg");
    ClicCelda(g, 0, Columna(g, campo::NOMBRE));
    TFormBuscar *f = AbrirBuscar(QStringLiteral("Historia"), QStringLiteral("HIST"));
    ASSERT_NE(f, nullptr) << "the find dialog did not come";
    const QString titulo = f->windowTitle();
    for (QPushButton *b : {f->BBusca, f->BReemplazar, f->BBusca, f->BReemplazar}) {
        SCOPED_TRACE(SinAcelerador(b->text()).toStdString());
        Clic(b);
        EXPECT_TRUE(EsperarLoEncolado());
        EXPECT_EQ(g->currentIndex().column(), Columna(g, campo::NOMBRE));
        EXPECT_EQ(f->windowTitle(), titulo);
    }
    ClicCelda(g, 0, Columna(g, campo::N));   // leaving the row stores it
    for (const auto &p : mensajes.preguntas) ADD_FAILURE() << "message: " << p.texto;
    EXPECT_EQ(Nombres(g).count(QStringLiteral("HIST")), 2);
    int hist = 0;
    for (int i = 0; i < NumNomAsig; ++i) hist += std::string(NomAsigs[i].NOMBRE) == "HIST";
    EXPECT_EQ(hist, 2);
}

// The caption names a two-line column title as the grid header shows it, the line break as a
// blank, on each such column of the sessions grid.
TEST_F(BuscarDatosUsuario, TituloDeColumnaEnDosLineas)
{
    TMarcoDatos *m = AbrirNombres();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(ClicPestana(Componente<QTabWidget>(*m, "PageControl"), QStringLiteral("Asignaturas")));
    RejillaDatos *g = Componente<RejillaDatos>(*m, "DBGridAsig");
    ASSERT_GT(g->model()->rowCount(), 0);
    for (const char *campo : {campo::NHORAS, campo::SESICON}) {
        SCOPED_TRACE(campo);
        const int col = Columna(g, campo);
        const QString cabecera = g->model()->headerData(col, Qt::Horizontal).toString();
        ASSERT_TRUE(cabecera.contains(QLatin1Char('\n'))) << cabecera.toStdString();
        ClicCelda(g, 0, col);
        TFormBuscar *f = AbrirBuscar(QString(), QString());
        ASSERT_NE(f, nullptr) << "the find dialog did not come";
        QString esperado = cabecera;
        esperado.replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(f->windowTitle().toStdString(), (QStringLiteral("Buscar ") + esperado).toStdString());
        f->hide();
    }
}

} // namespace
