// The print selection dialog: what it shows of a view's record, what the paper list and the
// orientation fill in, what OK stores and hands to the print, and the refused fields.

#include "informes/gui/Selecimp.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/vista.h"

#include "comun/falsos.h"
#include "comun/gui/componente.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record sets every field the dialog loads: paper row 7, portrait (Orientacion 0), one column
// and 10 on every margin. It also stores 250 × 297, which are not row 7's sizes, so a test can
// tell stored sizes from a row's own.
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
    // Float sizes and margins are compared with ==. That is exact here because a refused or
    // cancelled dialog is expected to leave them as they were, not compute them again.
    return a.DibujarLineas == b.DibujarLineas && a.Borrador == b.Borrador && a.VerEnColor == b.VerEnColor &&
           a.ListaProf == b.ListaProf && a.Comentarios == b.Comentarios && a.UnoPorHoja == b.UnoPorHoja &&
           a.AjustarCeldas == b.AjustarCeldas && a.IndicePapel == b.IndicePapel &&
           a.Orientacion == b.Orientacion && a.AnchoPapel == b.AnchoPapel && a.AltoPapel == b.AltoPapel &&
           a.Columnas == b.Columnas && a.MargenSup == b.MargenSup && a.MargenIzq == b.MargenIzq &&
           a.MargenInf == b.MargenInf && a.MargenDer == b.MargenDer;
}

// For each view type the test checks the title and which boxes are visible. The paper list has 43
// rows with the stored row 7 selected. The size fields show the stored 250 × 297 rather than the
// row's sizes. The stored ticks are loaded, and the range and current-only box start empty.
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
        // The four single-timetable boxes show only on VistaProfe and VistaGrupo. isHidden tells
        // this even though the dialog is never shown.
        for (QCheckBox *b : {Componente<QCheckBox>(d, "CBComentarios"), Componente<QCheckBox>(d, "CBListaProf"), Componente<QCheckBox>(d, "CBHorActual"), Componente<QCheckBox>(d, "CBUnoSolo")})
            EXPECT_EQ(!b->isHidden(), c.cajas) << c.tipo;
        EXPECT_EQ(!Componente<QComboBox>(d, "EdDepart")->isHidden(), c.depart) << c.tipo;
        EXPECT_EQ(Componente<QComboBox>(d, "CBTamPapel")->count(), 43);
        EXPECT_EQ(Componente<QComboBox>(d, "CBTamPapel")->currentIndex(), 7);
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAncho")->text(), QStringLiteral("250"));
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAlto")->text(), QStringLiteral("297"));
        EXPECT_TRUE(Componente<QCheckBox>(d, "CBComentarios")->isChecked() && Componente<QCheckBox>(d, "CBUnoSolo")->isChecked() && !Componente<QCheckBox>(d, "CBListaProf")->isChecked());
        EXPECT_TRUE(Componente<QLineEdit>(d, "EdDesde")->text().isEmpty() && !Componente<QCheckBox>(d, "CBHorActual")->isChecked());
    }
}

// Each step picks a row and clicks an orientation, and the size fields take that row's sizes,
// swapped for orientation 1. Row 7 gives 297 × 210 in landscape, row 40 gives 279 × 216 in
// portrait, and row 35 gives 28 × 40 in portrait and 40 × 28 in landscape.
TEST(SelecImprimir, PapelYOrientacionLlenanLasMedidas)
{
    TConfHorario conf = ConfPrueba();
    TFormSelecImprimir d(VistaGrupo, &conf);
    struct Paso {
        int fila, orientacion;
        const char *ancho, *alto;
    } const pasos[] = {{7, 1, "297", "210"}, {40, 0, "279", "216"}, {35, 0, "28", "40"}, {35, 1, "40", "28"}};
    for (const Paso &p : pasos) {
        // In the fourth step the row is already 35, so the swap to 40 × 28 comes from the
        // orientation click alone.
        Componente<QComboBox>(d, "CBTamPapel")->setCurrentIndex(p.fila);
        Componente<QRadioButton>(d, p.orientacion == 0 ? "RGOrienta0" : "RGOrienta1")->click();
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAncho")->text(), QString::fromLatin1(p.ancho)) << p.fila;
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAlto")->text(), QString::fromLatin1(p.alto)) << p.fila;
    }
    // The orientation alone swaps the fields to the row's sizes, also after typed sizes.
    Componente<QLineEdit>(d, "EditAncho")->setText(QStringLiteral("123"));
    // Landscape is checked from the last step, so this click changes the orientation. The typed
    // 123 becomes 28, and the height goes back to 40.
    Componente<QRadioButton>(d, "RGOrienta0")->click();
    EXPECT_EQ(Componente<QLineEdit>(d, "EditAncho")->text(), QStringLiteral("28"));
    EXPECT_EQ(Componente<QLineEdit>(d, "EditAlto")->text(), QStringLiteral("40"));
}

// OK copies the ticks, paper row, orientation, sizes, columns and margins into the record and
// returns true. Seleccion then also gives the range and the filters, which the record does not
// hold.
TEST(SelecImprimir, OkGuardaYEntregaLaSeleccion)
{
    TConfHorario conf = ConfPrueba();
    TFormSelecImprimir d(VistaProfe, &conf);
    Componente<QComboBox>(d, "CBTamPapel")->setCurrentIndex(7);
    Componente<QRadioButton>(d, "RGOrienta1")->click();
    Componente<QCheckBox>(d, "CBBorrador")->setChecked(true);
    Componente<QCheckBox>(d, "CBColor")->setChecked(true);
    Componente<QLineEdit>(d, "EditMargenIzq")->setText(QStringLiteral("7"));
    Componente<QLineEdit>(d, "EditColumnas")->setText(QStringLiteral("2"));
    // "  12x" is read from its leading digits as 12 and "abc" as 0, as in the clipboard dialog.
    Componente<QLineEdit>(d, "EdDesde")->setText(QStringLiteral("  12x"));
    Componente<QLineEdit>(d, "EdHasta")->setText(QStringLiteral("abc"));
    // The abbreviations lose their trailing spaces and are wrapped in commas, so "A, B  " becomes
    // ",A, B,". The department "Ciencias " is trimmed to "Ciencias".
    Componente<QLineEdit>(d, "EdAbrevHorarios")->setText(QStringLiteral("A, B  "));
    Componente<QComboBox>(d, "EdDepart")->setEditText(QStringLiteral("Ciencias "));
    Componente<QCheckBox>(d, "CBHorActual")->setChecked(true);
    // BOKClick is called directly for its return value, true when every field was accepted.
    ASSERT_TRUE(d.BOKClick());
    EXPECT_EQ(conf.Borrador, 1);
    EXPECT_EQ(conf.VerEnColor, 0);
    EXPECT_EQ(conf.IndicePapel, 7);
    EXPECT_EQ(conf.Orientacion, 1);
    // 297 × 210 are row 7's sizes swapped for landscape; they replace the stored 250 × 297.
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
    // No row or orientation is chosen here, so AnchoPapel keeps the stored 250 after OK, and the
    // typed department gives an empty filter.
    TFormSelecImprimir g(VistaGrupos, &todos);
    Componente<QComboBox>(g, "EdDepart")->setEditText(QStringLiteral("Ciencias"));
    ASSERT_TRUE(g.BOKClick());
    EXPECT_EQ(g.Seleccion().FiltroDepart, "");
    EXPECT_FALSE(g.Seleccion().SoloActual);
    EXPECT_EQ(todos.Comentarios, 1);
    EXPECT_EQ(todos.ListaProf, 0);
    EXPECT_EQ(todos.UnoPorHoja, 1);
    EXPECT_EQ(todos.AnchoPapel, 250.0f);
}

// Each case puts one refused text in one field: letters, a height of 0, a decimal comma, a
// negative margin, or 245 as right margin. OK must then leave the whole record as it was and keep
// the dialog open with result 0. It must ask one message naming the field in quotes and give that
// field the focus.
TEST(SelecImprimir, UnCampoMaloNoGuardaNadaYLoNombra)
{
    struct Caso {
        const char *campo;
        const char *texto, *nombre;
    } const casos[] = {{"EditAncho", "abc", "\"Ancho\""},
                       {"EditAlto", "0", "\"Alto\""},
                       {"EditColumnas", "1,5", "\"Columnas\""},
                       {"EditMargenSup", "-2", "\"Superior\""},
                       {"EditMargenIzq", "7,5", "\"Izquierdo\""},
                       {"EditMargenDer", "245", "\"Derecho\""}};
    for (const Caso &c : casos) {
        TConfHorario conf = ConfPrueba();
        const TConfHorario antes = conf;
        TFormSelecImprimir d(VistaGrupo, &conf);
        // The dialog is shown and activated so the focus check at the end works on a live window.
        d.show();
        d.activateWindow();
        Componente<QCheckBox>(d, "CBLineas")->setChecked(false);   // a change before the bad field is not stored either
        Componente<QLineEdit>(d, c.campo)->setText(QString::fromLatin1(c.texto));
        MensajesGuionados mensajes;
        // The button is clicked here, not BOKClick called, so the test also covers the dialog
        // staying open after the refusal.
        Componente<QPushButton>(d, "BOK")->click();
        EXPECT_TRUE(MismoRegistro(conf, antes)) << c.texto;
        EXPECT_TRUE(d.isVisible()) << c.texto;
        EXPECT_EQ(d.result(), 0) << c.texto;
        ASSERT_EQ(mensajes.preguntas.size(), 1u) << c.texto;
        EXPECT_TRUE(mensajes.Pregunto(c.nombre)) << mensajes.preguntas[0].texto;
        EXPECT_EQ(d.focusWidget(), Componente<QLineEdit>(d, c.campo)) << c.texto;
    }
}

// A stored row outside the list selects row 0, for -1, for 43 (one past the last of the 43 rows)
// and for 5000. The size fields still show the stored 250. Landscape then fills 210 from row 0,
// and Cancel leaves the record unchanged, including the unticked lines box.
TEST(SelecImprimir, IndiceFueraDeLaTablaYCancelar)
{
    for (int indice : {-1, 43, 5000}) {
        TConfHorario conf = ConfPrueba();
        conf.IndicePapel = indice;
        const TConfHorario antes = conf;
        TFormSelecImprimir d(VistaGrupo, &conf);
        EXPECT_EQ(Componente<QComboBox>(d, "CBTamPapel")->currentIndex(), 0) << indice;
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAncho")->text(), QStringLiteral("250")) << indice;
        Componente<QRadioButton>(d, "RGOrienta1")->click();
        EXPECT_EQ(Componente<QLineEdit>(d, "EditAncho")->text(), QStringLiteral("210"));
        Componente<QCheckBox>(d, "CBLineas")->setChecked(false);
        Componente<QPushButton>(d, "BCancelar")->click();
        EXPECT_EQ(d.result(), static_cast<int>(QDialog::Rejected));
        EXPECT_TRUE(MismoRegistro(conf, antes)) << indice;
    }
}

} // namespace
