// The print selection dialog: what it shows of a view's record, what the paper list and the
// orientation fill in, what OK stores and hands to the print, and the refused fields.

#include "informes/gui/Selecimp.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/vista.h"

#include "comun/falsos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TConfHorario ConfPrueba()
{
    TConfHorario c{};
    c.DibujarLineas = 1;
    c.Comentarios = 1;
    c.ListaProf = 0;
    c.UnoPorHoja = 1;
    c.VerEnColor = 1;
    c.IndicePapel = 7;
    c.Orientacion = 0;
    c.AnchoPapel = 250;   // typed in an earlier print: shown whatever the row
    c.AltoPapel = 297;
    c.Columnas = 1;
    c.MargenSup = c.MargenIzq = c.MargenInf = c.MargenDer = 10;
    return c;
}

// Every field the dialog reads and writes.
bool MismoRegistro(const TConfHorario &a, const TConfHorario &b)
{
    return a.DibujarLineas == b.DibujarLineas && a.Borrador == b.Borrador && a.VerEnColor == b.VerEnColor &&
           a.ListaProf == b.ListaProf && a.Comentarios == b.Comentarios && a.UnoPorHoja == b.UnoPorHoja &&
           a.AjustarCeldas == b.AjustarCeldas && a.IndicePapel == b.IndicePapel &&
           a.Orientacion == b.Orientacion && a.AnchoPapel == b.AnchoPapel && a.AltoPapel == b.AltoPapel &&
           a.Columnas == b.Columnas && a.MargenSup == b.MargenSup && a.MargenIzq == b.MargenIzq &&
           a.MargenInf == b.MargenInf && a.MargenDer == b.MargenDer;
}

TEST(SelecImprimir, AbrirMuestraElRegistroYLasCajasDeLaVista)
{
    struct Caso {
        int tipo;
        const char *titulo;
        bool cajas, depart;
    } const casos[] = {{VistaProfe, "Selecci\xF3n de profesores", true, true},
                       {VistaGrupo, "Selecci\xF3n de grupos", true, false},
                       {VistaProfes, "Selecci\xF3n de horarios de profesores", false, true},
                       {VistaGrupos, "Selecci\xF3n de horarios de grupos", false, false},
                       {VistaAulas, "Selecci\xF3n de horarios de aulas", false, false}};
    for (const Caso &c : casos) {
        TConfHorario conf = ConfPrueba();
        TFormSelecImprimir d(c.tipo, &conf);
        EXPECT_EQ(d.windowTitle(), DeCp1252(c.titulo));
        for (QCheckBox *b : {d.CBComentarios, d.CBListaProf, d.CBHorActual, d.CBUnoSolo})
            EXPECT_EQ(!b->isHidden(), c.cajas) << c.tipo;
        EXPECT_EQ(!d.EdDepart->isHidden(), c.depart) << c.tipo;
        EXPECT_EQ(d.CBTamPapel->count(), 43);
        EXPECT_EQ(d.CBTamPapel->currentIndex(), 7);
        EXPECT_EQ(d.EditAncho->text(), QStringLiteral("250"));
        EXPECT_EQ(d.EditAlto->text(), QStringLiteral("297"));
        EXPECT_TRUE(d.CBComentarios->isChecked() && d.CBUnoSolo->isChecked() && !d.CBListaProf->isChecked());
        EXPECT_TRUE(d.EdDesde->text().isEmpty() && !d.CBHorActual->isChecked());
    }
}

TEST(SelecImprimir, PapelYOrientacionLlenanLasMedidas)
{
    TConfHorario conf = ConfPrueba();
    TFormSelecImprimir d(VistaGrupo, &conf);
    struct Paso {
        int fila, orientacion;
        const char *ancho, *alto;
    } const pasos[] = {{7, 1, "297", "210"}, {40, 0, "279", "216"}, {35, 0, "28", "40"}, {35, 1, "40", "28"}};
    for (const Paso &p : pasos) {
        d.CBTamPapel->setCurrentIndex(p.fila);
        d.BotonesOrienta->button(p.orientacion)->click();
        EXPECT_EQ(d.EditAncho->text(), QString::fromLatin1(p.ancho)) << p.fila;
        EXPECT_EQ(d.EditAlto->text(), QString::fromLatin1(p.alto)) << p.fila;
    }
    // The orientation alone swaps the fields to the row's sizes, also after typed sizes.
    d.EditAncho->setText(QStringLiteral("123"));
    d.BotonesOrienta->button(0)->click();
    EXPECT_EQ(d.EditAncho->text(), QStringLiteral("28"));
    EXPECT_EQ(d.EditAlto->text(), QStringLiteral("40"));
}

TEST(SelecImprimir, OkGuardaYEntregaLaSeleccion)
{
    TConfHorario conf = ConfPrueba();
    TFormSelecImprimir d(VistaProfe, &conf);
    d.CBTamPapel->setCurrentIndex(7);
    d.BotonesOrienta->button(1)->click();
    d.CBBorrador->setChecked(true);
    d.CBColor->setChecked(true);
    d.EditMargenIzq->setText(QStringLiteral("7"));
    d.EditColumnas->setText(QStringLiteral("2"));
    d.EdDesde->setText(QStringLiteral("  12x"));
    d.EdHasta->setText(QStringLiteral("abc"));
    d.EdAbrevHorarios->setText(QStringLiteral("A, B  "));
    d.EdDepart->setEditText(QStringLiteral("Ciencias "));
    d.CBHorActual->setChecked(true);
    ASSERT_TRUE(d.BOKClick());
    EXPECT_EQ(conf.Borrador, 1);
    EXPECT_EQ(conf.VerEnColor, 0);
    EXPECT_EQ(conf.IndicePapel, 7);
    EXPECT_EQ(conf.Orientacion, 1);
    EXPECT_EQ(conf.AnchoPapel, 297.0f);
    EXPECT_EQ(conf.AltoPapel, 210.0f);
    EXPECT_EQ(conf.Columnas, 2);
    EXPECT_EQ(conf.MargenIzq, 7.0f);
    const TSeleccionImpresion s = d.Seleccion();
    EXPECT_EQ(s.Orientacion, 1);
    EXPECT_EQ(s.Papel.Ancho, 297.0f);
    EXPECT_EQ(s.Papel.MargenIzq, 7.0f);
    EXPECT_EQ(s.HorarioDesde, 12);
    EXPECT_EQ(s.HorarioHasta, 0);
    EXPECT_EQ(s.FiltroAbrev, ",A, B,");
    EXPECT_EQ(s.FiltroDepart, "Ciencias");
    EXPECT_TRUE(s.SoloActual);

    // The department is no filter on a group page; hidden boxes store what they were loaded with.
    TConfHorario todos = ConfPrueba();
    TFormSelecImprimir g(VistaGrupos, &todos);
    g.EdDepart->setEditText(QStringLiteral("Ciencias"));
    ASSERT_TRUE(g.BOKClick());
    EXPECT_EQ(g.Seleccion().FiltroDepart, "");
    EXPECT_FALSE(g.Seleccion().SoloActual);
    EXPECT_EQ(todos.Comentarios, 1);
    EXPECT_EQ(todos.ListaProf, 0);
    EXPECT_EQ(todos.UnoPorHoja, 1);
    EXPECT_EQ(todos.AnchoPapel, 250.0f);
}

TEST(SelecImprimir, UnCampoMaloNoGuardaNadaYLoNombra)
{
    struct Caso {
        QLineEdit *TFormSelecImprimir::*campo;
        const char *texto, *nombre;
    } const casos[] = {{&TFormSelecImprimir::EditAncho, "abc", "\"Ancho\""},
                       {&TFormSelecImprimir::EditAlto, "0", "\"Alto\""},
                       {&TFormSelecImprimir::EditColumnas, "1,5", "\"Columnas\""},
                       {&TFormSelecImprimir::EditMargenSup, "-2", "\"Superior\""},
                       {&TFormSelecImprimir::EditMargenIzq, "7,5", "\"Izquierdo\""},
                       {&TFormSelecImprimir::EditMargenDer, "245", "\"Derecho\""}};
    for (const Caso &c : casos) {
        TConfHorario conf = ConfPrueba();
        const TConfHorario antes = conf;
        TFormSelecImprimir d(VistaGrupo, &conf);
        d.show();
        d.activateWindow();
        d.CBLineas->setChecked(false);   // a change before the bad field is not stored either
        (d.*c.campo)->setText(QString::fromLatin1(c.texto));
        MensajesGuionados mensajes;
        d.BOK->click();
        EXPECT_TRUE(MismoRegistro(conf, antes)) << c.texto;
        EXPECT_TRUE(d.isVisible()) << c.texto;
        EXPECT_EQ(d.result(), 0) << c.texto;
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << c.texto;
        EXPECT_TRUE(mensajes.Pregunto(c.nombre)) << mensajes.preguntas[0].texto;
        EXPECT_EQ(d.focusWidget(), d.*c.campo) << c.texto;
    }
}

TEST(SelecImprimir, IndiceFueraDeLaTablaYCancelar)
{
    for (int indice : {-1, 43, 5000}) {
        TConfHorario conf = ConfPrueba();
        conf.IndicePapel = indice;
        const TConfHorario antes = conf;
        TFormSelecImprimir d(VistaGrupo, &conf);
        EXPECT_EQ(d.CBTamPapel->currentIndex(), 0) << indice;
        EXPECT_EQ(d.EditAncho->text(), QStringLiteral("250")) << indice;
        d.BotonesOrienta->button(1)->click();
        EXPECT_EQ(d.EditAncho->text(), QStringLiteral("210"));
        d.CBLineas->setChecked(false);
        d.BCancelar->click();
        EXPECT_EQ(d.result(), static_cast<int>(QDialog::Rejected));
        EXPECT_TRUE(MismoRegistro(conf, antes)) << indice;
    }
}

} // namespace
