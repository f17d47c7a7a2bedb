// The clipboard copy from a solution frame: the selection dialog's controls and what they give,
// the text reaching the clipboard, and the frame's cell command opening the layout editor.

#include "informes/gui/Celda.h"
#include "informes/gui/ControlTamano.h"
#include "informes/gui/Selecclip.h"
#include "plataforma/gui/textoqt.h"

#include "soluciones/gui/prueba_marco.h"
#include "comun/gui/componente.h"
#include "comun/gui/en_evento.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each view type gives the dialog its own title, and only VistaProfe and VistaProfes show the
// department box. A type of 0 gets the bare title. Whatever the type, a fresh selection has only
// the marks option set, with no range start and no abbreviations.
TEST(SelecClip, TituloDepartamentoYMarcasAlAbrir)
{
    // One dialog per row: the view type, its expected title as cp1252 bytes passed through
    // DeCp1252, and whether the department combo is visible.
    struct Caso {
        int tipo;
        const char *titulo;
        bool depart;
    } casos[] = {{VistaProfe, "Selecci\xF3n de profesores", true},
                 {VistaGrupo, "Selecci\xF3n de grupos", false},
                 {VistaAula, "Selecci\xF3n de horarios de aulas", false},
                 {VistaProfes, "Selecci\xF3n de horarios de profesores", true},
                 {VistaGrupos, "Selecci\xF3n de horarios de grupos", false},
                 {VistaAulas, "Selecci\xF3n de horarios de aulas", false},
                 {0, "Selecci\xF3n", false}};
    for (const Caso &c : casos) {
        TFormSelecClip d(c.tipo);
        EXPECT_EQ(d.windowTitle(), DeCp1252(c.titulo));
        // isHidden is used rather than isVisible because this dialog is never shown, and isVisible
        // would then be false for every child.
        EXPECT_EQ(!Componente<QComboBox>(d, "EdDepart")->isHidden(), c.depart) << c.tipo;
        const TSeleccionClip s = d.Seleccion();
        EXPECT_TRUE(s.Marcas);
        EXPECT_FALSE(s.Identificador || s.Dias || s.Horas || s.SoloActual);
        EXPECT_EQ(s.Desde, 0);
        EXPECT_EQ(s.Abreviaturas, "");
    }
}

TEST(SelecClip, MarcarLasMarcasQuitaLosEncabezamientos)
{
    TFormSelecClip d(VistaProfe);
    d.show();
    // Marks starts ticked, so this click unticks it; only then can the three header boxes stay
    // ticked.
    Componente<QCheckBox>(d, "CBMarcas")->click();   // unticked: the others may be ticked
    for (QCheckBox *c : {Componente<QCheckBox>(d, "CBIdent"), Componente<QCheckBox>(d, "CBDias"), Componente<QCheckBox>(d, "CBHoras")}) c->click();
    EXPECT_TRUE(Componente<QCheckBox>(d, "CBIdent")->isChecked() && Componente<QCheckBox>(d, "CBDias")->isChecked() && Componente<QCheckBox>(d, "CBHoras")->isChecked());
    // Ticking marks again clears identifier, days and hours together. Days is then ticked alone,
    // and s.Marcas stays true beside it, so ticking a header does not clear marks.
    Componente<QCheckBox>(d, "CBMarcas")->click();   // ticked again: they are unticked
    EXPECT_FALSE(Componente<QCheckBox>(d, "CBIdent")->isChecked() || Componente<QCheckBox>(d, "CBDias")->isChecked() || Componente<QCheckBox>(d, "CBHoras")->isChecked());
    Componente<QCheckBox>(d, "CBDias")->click();
    // The range fields are read as numbers from their leading digits. " 3x" gives 3, and "abc"
    // gives 0 rather than being refused.
    Componente<QLineEdit>(d, "EdDesde")->setText(QStringLiteral(" 3x"));
    Componente<QLineEdit>(d, "EdHasta")->setText(QStringLiteral("abc"));
    // The abbreviations and the department come back as typed, and the byte above 127 returns as
    // the same cp1252 byte.
    Componente<QLineEdit>(d, "EdAbrevHorarios")->setText(DeCp1252("ANA,JOS\xC9"));
    Componente<QComboBox>(d, "EdDepart")->setEditText(QStringLiteral("Letras"));
    const TSeleccionClip s = d.Seleccion();
    EXPECT_TRUE(s.Dias && s.Marcas);
    EXPECT_EQ(s.Desde, 3);
    EXPECT_EQ(s.Hasta, 0);
    EXPECT_EQ(s.Abreviaturas, "ANA,JOS\xC9");
    EXPECT_EQ(s.Departamento, "Letras");
}

// The text goes in as cp1252 bytes and reaches the clipboard converted, with tabs, trailing spaces
// and newlines kept and no carriage return added.
TEST(SelecClip, ElTextoLlegaAlPortapapelesEnteroYSinRetornos)
{
    // Earlier content is put there first, so the empty case shows that an empty text overwrites
    // the clipboard instead of leaving it alone.
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    PonerEnPortapapeles("1\xBD\tMAT \n\t\n");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("1½\tMAT \n\t\n"));
    PonerEnPortapapeles("");
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

// The frame's commands with the report dialogs installed; each modal dialog is answered by a
// step run once it shows.
class MarcoConInformes : public PruebaMarco {
protected:
    TDialogosInformes informes_;
    // The step runs on a zero-delay timer. The command under test blocks in the dialog's modal
    // loop, the timer fires inside that loop, and the active modal widget is then the dialog, cast
    // to D. Call this before the command, which does not return until the dialog closes.
    template <class D> static void Responder(std::function<void(D &)> paso)
    {
        QTimer::singleShot(0, [paso] {
            auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda only leaves the lambda: a missing or wrong dialog is
            // recorded as a failure, and the test goes on.
            ASSERT_NE(d, nullptr);
            EnEvento("answering the dialog", [&] { paso(*d); });
        });
    }
};

// Cancel leaves the earlier clipboard text. OK with the current-only box copies one timetable with
// a single DINICIO header and no carriage return. On the groups view the list hides the marks and
// identifier boxes and carries no header.
TEST_F(MarcoConInformes, CopiaDeUnHorarioYDeLaListaDesdeElMarco)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabProfe");
    ASSERT_EQ(m.TipoVista(), VistaProfe);
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    Responder<TFormSelecClip>([](TFormSelecClip &d) { Componente<QPushButton>(d, "BCancelar")->click(); });
    m.CopiarHorariosClip();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));

    Responder<TFormSelecClip>([](TFormSelecClip &d) {
        // With the current-only box ticked, the copied text holds the DINICIO header exactly once.
        Componente<QCheckBox>(d, "CBHorActual")->click();
        Componente<QPushButton>(d, "BOK")->click();
    });
    m.CopiarHorariosClip();
    const QString texto = QApplication::clipboard()->text();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("DINICIO\t\t\t\t\nMAT  1A  \t"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("DINICIO")), 1);
    EXPECT_FALSE(texto.contains(QLatin1Char('\r')));

    IrA(m, "TabGrupos");
    ASSERT_EQ(m.TipoVista(), VistaGrupos);
    Responder<TFormSelecClip>([](TFormSelecClip &d) {
        EXPECT_TRUE(Componente<QCheckBox>(d, "CBMarcas")->isHidden());
        EXPECT_TRUE(Componente<QCheckBox>(d, "CBIdent")->isHidden());
        Componente<QPushButton>(d, "BOK")->click();
    });
    m.CopiarListaHorariosClip();
    const QString lista = QApplication::clipboard()->text();
    EXPECT_TRUE(lista.startsWith(QStringLiteral("1A\tMAT  ANA \t"))) << lista.toStdString();
    EXPECT_FALSE(lista.contains(QStringLiteral("DINICIO")));
}

// A 40-pixel drag to the right on the size control, then OK, stores 132 as the active
// configuration's cell width and widens grid column 1 by the same 40. Defaults followed by Cancel
// keeps 132.
TEST_F(MarcoConInformes, ConfCeldaCambiaLaRejillaTrasOK)
{
    TMarcoSoluc &m = Abrir("TabGrupo");
    ASSERT_NE(m.ConfActiva, nullptr);
    const int antes = RejillaActiva(m)->ColWidth(1);
    Responder<TFormConfCelda>([](TFormConfCelda &f) {
        // The target is set first, so Redimensionar acts on the cell panel.
        f.SizeControl1->PonerObjetivo(Componente<QWidget>(f, "PanelCelda"));
        f.SizeControl1->Redimensionar(4, Componente<QWidget>(f, "PanelCelda")->geometry(), QPoint(40, 0));
        Componente<QPushButton>(f, "BOK")->click();
    });
    m.ConfigurarCelda();
    EXPECT_EQ(m.ConfActiva->AnchoCelda, 132);
    EXPECT_EQ(RejillaActiva(m)->ColWidth(1), antes + 40);

    Responder<TFormConfCelda>([](TFormConfCelda &f) {
        // Cancel after Defaults discards the defaults, so the stored width stays 132.
        Componente<QPushButton>(f, "BDefecto")->click();
        Componente<QPushButton>(f, "BCancelar")->click();
    });
    m.ConfigurarCelda();
    EXPECT_EQ(m.ConfActiva->AnchoCelda, 132);
}

} // namespace
