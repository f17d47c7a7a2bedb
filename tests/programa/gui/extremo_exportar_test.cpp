// End to end, as a new user would: a synthetic school opened through "&Abrir datos...", every
// session placed through Generar > Poner > "&Todas las sesiones", the all-groups timetable printed
// from the solution frame's "Grupos" page and saved from the preview as PDF, which another
// program reads back.

#include "programa_fixture.h"

#include "comun/gui/componente.h"
#include "bench/escuela_sintetica.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/poppler.h"
#include "informes/gui/Selecimp.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "motor/colocacion.h"
#include "motor/gui/Generar.h"
#include "motor/recursosgen.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/config.h"
#include "soluciones/codigoscelda.h"
#include "soluciones/gui/MarcoSoluc.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ExtremoAExtremo : public ProgramaPrueba {
protected:
    TMainForm &Arrancar() { return ArrancarPrograma(); }
};

// The subject abbreviations of a group's Monday in the hours the groups' view shows, hour after
// hour, from its occupancy; a session of several hours counts once.
std::vector<std::string> LunesDe(int g)
{
    const THorasVista horas = HorasVista(ConfHorarios[1]);
    std::vector<std::string> r;
    int anterior = -1;
    for (int h = horas.desde - 1; h < horas.hasta; ++h) {
        const int s = Grupos[g].Ocupacion[2 * h];
        if (s >= 0 && s != anterior) r.push_back(NomAsigs[Sesiones[s].NomAsig].ABREV);
        anterior = s;
    }
    return r;
}

// The lines of a group's first row in the laid-out text: from the line its abbreviation begins to
// the next line that begins with anything but blanks (the next row or the next page's header).
std::vector<std::string> FilaDe(const std::string &texto, const std::string &abrev)
{
    std::size_t inicio = std::string::npos;
    for (std::size_t p = texto.find("\n" + abrev); p != std::string::npos; p = texto.find("\n" + abrev, p + 1)) {
        const std::size_t fin = p + 1 + abrev.size();
        if (fin >= texto.size() || texto[fin] == ' ' || texto[fin] == '\n') {
            inicio = p + 1;
            break;
        }
    }
    std::vector<std::string> lineas;
    if (inicio == std::string::npos) return lineas;
    std::istringstream entrada(texto.substr(inicio));
    std::string linea;
    std::getline(entrada, linea);
    while (std::getline(entrada, linea) && (linea.empty() || linea[0] == ' ')) lineas.push_back(linea);
    return lineas;
}

// True when each text is in some line of the row, each in a column right of the one before: the
// cells of a row in the order of the hours, whichever of a cell's lines holds it.
::testing::AssertionResult DeIzquierdaADerecha(const std::vector<std::string> &fila,
                                               const std::vector<std::string> &textos)
{
    std::size_t columna = 0;
    for (const std::string &t : textos) {
        std::size_t mejor = std::string::npos;
        for (const std::string &l : fila) {
            // A whole word: a subject's abbreviation may begin another's.
            for (std::size_t c = l.find(t, columna); c != std::string::npos; c = l.find(t, c + 1)) {
                const bool solo = (c == 0 || l[c - 1] == ' ') && (c + t.size() == l.size() || l[c + t.size()] == ' ');
                if (solo) {
                    mejor = std::min(mejor, c);
                    break;
                }
            }
        }
        if (mejor == std::string::npos) {
            std::string filas;
            for (const std::string &l : fila) filas += l + "\n";
            return ::testing::AssertionFailure() << "\"" << t << "\" not found right of column " << columna << " in\n"
                                                 << filas;
        }
        columna = mejor + t.size();
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ExtremoAExtremo, DeLosDatosAlPdfDeLosHorariosDeGrupos)
{
    const std::string datos = carpeta / "escuela.dat";
    TMainForm &v = Arrancar();
    // The generator fills the arrays the window allocated, then writes the file.
    ASSERT_EQ(sintetica::EscribirEscuela(datos, 2026, sintetica::Tamano::S), 1);
    dialogos.ResponderArchivo(datos);
    v.Componente<QAction>("MAbrirDatos")->trigger();
    ASSERT_EQ(RutaDatos, datos);

    GenerarHastaElFin(v.Componente<QAction>("MPonerTodas"));

    auto *marco = qobject_cast<TMarcoSoluc *>(ListaMarcoSoluc[0].data());
    ASSERT_NE(marco, nullptr);
    marco->FormActivate();
    Componente<QTabWidget>(*marco, "PageControl")->setCurrentWidget(Componente<QWidget>(*marco, "TabGrupos"));
    QApplication::processEvents();

    const QString pdf = QString::fromStdString(carpeta / "grupos.pdf");
    GuionDialogos guion({[](QWidget *w) {
                             auto *d = qobject_cast<TFormSelecImprimir *>(w);
                             ASSERT_NE(d, nullptr);
                             Componente<QPushButton>(*d, "BOK")->click();
                         },
                         [&](QWidget *w) {
                             auto *p = qobject_cast<TVistaPreviaInforme *>(w);
                             ASSERT_NE(p, nullptr);
                             dialogos.ResponderArchivo(pdf, 0);   // PDF
                             p->AGuardar->trigger();
                             p->reject();
                         }});
    v.Componente<QAction>("MImprimir")->trigger();
    ASSERT_EQ(guion.Hechos(), 2);
    ASSERT_TRUE(QFile::exists(pdf));

    const std::string texto = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).toStdString();
    std::vector<int> grupos;
    for (int g = 0; g < NumGrupos; ++g) {
        if (Grupos[g].ID == NINGUNO) continue;
        grupos.push_back(g);
        EXPECT_NE(texto.find(Grupos[g].ABREV), std::string::npos) << Grupos[g].ABREV;
    }
    ASSERT_GE(grupos.size(), 2u);
    // Two groups' Monday subjects in the order of the hours, in the group's row of the first strip.
    for (int g : {grupos.front(), grupos.back()}) {
        SCOPED_TRACE(Grupos[g].ABREV);
        const std::vector<std::string> lunes = LunesDe(g);
        ASSERT_GE(lunes.size(), 2u);
        const std::vector<std::string> fila = FilaDe(texto, Grupos[g].ABREV);
        ASSERT_FALSE(fila.empty()) << texto;
        EXPECT_TRUE(DeIzquierdaADerecha(fila, lunes));
    }
}

} // namespace
