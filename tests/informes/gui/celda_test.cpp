// The cell layout editor: its edge cases as one table, Cancel leaving the view's settings
// untouched whatever was pressed, the hours kept in order, the size text, the sizing overlay, and
// a screenshot for a person to look at.

#include "informes/gui/Celda.h"
#include "informes/gui/ControlTamano.h"

#include "comun/escuela.h"
#include "principal/config.h"
#include "comun/carpeta_temporal.h"
#include "comun/gui/componente.h"
#include "soluciones/vista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The view records by kind of page.
constexpr int VistaDe[7] = {0, 2, 0, 4, 3, 1, 5};

std::string Codigo(const TConfHorario &c, int i) { return std::string(TextoCodigo(c.CodigoElemento[i])); }

// A slot is empty only when every byte of its code is zero, not just the first.
bool SlotVacio(const TConfHorario &c, int i)
{
    for (char b : c.CodigoElemento[i])
        if (b) return false;
    return true;
}

// Counts the element labels that are not hidden; a hidden label is a slot the editor does not
// show.
int Visibles(const TFormConfCelda &f)
{
    int n = 0;
    for (QLabel *e : f.Elementos) n += !e->isHidden();
    return n;
}

class EditorCelda : public PruebaMotor {
protected:
    void SetUp() override
    {
        PruebaMotor::SetUp();
        // The records are global and every test writes into them, so each test starts from each
        // view's defaults.
        for (int v = 0; v < NumConfHorarios; ++v) ConfVistaPorDefecto(ConfHorarios[v], v);
    }
};

// One scenario: preparar edits the record before the dialog is built, hacer drives the shown
// dialog, and comprobar reads the record after OK with the dialog still alive.
struct Caso {
    const char *nombre;
    int tipoVista;
    std::function<void(TConfHorario &)> preparar;
    std::function<void(TFormConfCelda &)> hacer;       // then OK, unless it closed the dialog
    std::function<void(const TConfHorario &, TFormConfCelda &)> comprobar;
};

TEST_F(EditorCelda, CasosDelEditor)
{
    const std::vector<Caso> casos = {
        {"con diez elementos un undecimo no se pone", VistaGrupo,
         [](TConfHorario &c) {
             for (int i = 0; i < 10; ++i) std::strcpy(c.CodigoElemento[i], "As4");
         },
         [](TFormConfCelda &f) {
             EXPECT_EQ(Visibles(f), 10);
             // With all ten slots filled, the tool button arms nothing and does not stay pressed,
             // and a click on the cell adds nothing.
             f.Botones[4]->click();
             EXPECT_EQ(f.ElementoAPoner, -1);
             for (QPushButton *b : f.Botones) EXPECT_FALSE(b->isChecked());
             QTest::mouseClick(Componente<QWidget>(f, "PanelCelda"), Qt::LeftButton, {}, QPoint(60, 5));
             EXPECT_EQ(Visibles(f), 10);
         },
         [](const TConfHorario &c, TFormConfCelda &) {
             for (int i = 0; i < 10; ++i) EXPECT_EQ(Codigo(c, i), "As4");
         }},
        {"los valores del profesor: dos elementos en 0 y 2, guardados en 0 y 1", VistaProfe,
         [](TConfHorario &) {},
         [](TFormConfCelda &f) {
             EXPECT_FALSE(f.Elementos[0]->isHidden());
             EXPECT_TRUE(f.Elementos[1]->isHidden());
             EXPECT_FALSE(f.Elementos[2]->isHidden());
         },
         [](const TConfHorario &c, TFormConfCelda &f) {
             EXPECT_EQ(Codigo(c, 0), "As4");
             EXPECT_EQ(Codigo(c, 1), "Gr");
             // Every slot after the two packed ones stays fully zeroed.
             for (int i = 2; i < 10; ++i) EXPECT_TRUE(SlotVacio(c, i)) << i;
             // The box as the editor shows it: at least the stored 40 pixels, wider when its
             // caption GRUPO needs more in this font.
             EXPECT_EQ(c.RectElemento[1].left, 48);
             EXPECT_EQ(c.RectElemento[1].right, 48 + std::max(40, f.Elementos[2]->sizeHint().width()));
         }},
        {"borrar el primero de tres deja los otros en 0 y 1", VistaAula, [](TConfHorario &) {},
         [](TFormConfCelda &f) {
             // Making the element the sizing target is what enables the delete button.
             f.SizeControl1->PonerObjetivo(f.Elementos[0]);
             EXPECT_TRUE(Componente<QPushButton>(f, "BBorrar")->isEnabled());
             Componente<QPushButton>(f, "BBorrar")->click();
             EXPECT_TRUE(f.Elementos[0]->isHidden());
         },
         [](const TConfHorario &c, TFormConfCelda &) {
             // The two remaining elements move up to slots 0 and 1 and keep their places in the
             // cell, at 48 and 92.
             EXPECT_EQ(Codigo(c, 0), "Pr4");
             EXPECT_EQ(Codigo(c, 1), "Gr");
             EXPECT_TRUE(SlotVacio(c, 2));
             EXPECT_EQ(c.RectElemento[0].left, 48);
             EXPECT_EQ(c.RectElemento[1].left, 92);
         }},
        {"los valores por defecto de todos los grupos: (4, 4, 42, 20)", VistaGrupos,
         [](TConfHorario &c) {
             // A code, box, cell width and paper index away from the defaults, each of which the
             // defaults button must replace.
             std::strcpy(c.CodigoElemento[0], "DG");
             c.RectElemento[0] = {10, 2, 80, 22};
             c.AnchoCelda = 200;
             c.IndicePapel = 3;
         },
         [](TFormConfCelda &f) { Componente<QPushButton>(f, "BDefecto")->click(); },
         [](const TConfHorario &c, TFormConfCelda &) {
             EXPECT_EQ(Codigo(c, 0), "As4");
             EXPECT_EQ(Codigo(c, 1), "Pr4");
             EXPECT_TRUE(SlotVacio(c, 2));
             EXPECT_EQ((std::vector<int>{c.RectElemento[0].left, c.RectElemento[0].top, c.RectElemento[0].right,
                                         c.RectElemento[0].bottom}),
                       (std::vector<int>{4, 4, 42, 20}));
             EXPECT_EQ(c.AnchoCelda, 92);
             EXPECT_EQ(c.IndicePapel, 7);
         }},
        {"una celda de 5 pixeles se abre a 150 y una linea baja a 25", VistaGrupo,
         [](TConfHorario &c) {
             // Both values lie under the editor's smallest, so the sample cell opens at 150 by 25,
             // and OK stores those sizes.
             c.AnchoCelda = 5;
             c.AltoLinea = 9;
         },
         [](TFormConfCelda &f) {
             EXPECT_EQ(Componente<QWidget>(f, "PanelCelda")->width(), 150);
             EXPECT_EQ(Componente<QWidget>(f, "PanelCelda")->height(), 25);
         },
         [](const TConfHorario &c, TFormConfCelda &) {
             EXPECT_EQ(c.AnchoCelda, 150);
             EXPECT_EQ(c.AltoLinea, 25);
         }},
        {"un elemento nuevo en el punto del click y del tamano de su texto", VistaGrupo, [](TConfHorario &) {},
         [](TFormConfCelda &f) {
             // Tool buttons are indexed by element code minus one; pressing one arms slot 2, the
             // first one free after this view's two default elements.
             f.Botones[CodPr40 - 1]->click();
             EXPECT_EQ(f.ElementoAPoner, 2);
             EXPECT_TRUE(f.Botones[CodPr40 - 1]->isChecked());
             // The click places the armed element with its top-left at the click point, then
             // disarms the tool and releases its button.
             QTest::mouseClick(Componente<QWidget>(f, "PanelCelda"), Qt::LeftButton, {}, QPoint(30, 7));
             EXPECT_EQ(f.ElementoAPoner, -1);
             EXPECT_FALSE(f.Botones[CodPr40 - 1]->isChecked());
             QLabel *e = f.Elementos[2];
             EXPECT_FALSE(e->isHidden());
             EXPECT_EQ(e->pos(), QPoint(30, 7));
             EXPECT_EQ(e->size(), e->sizeHint());
             EXPECT_EQ(e->text(), QStringLiteral("NOMBRE PROFESOR"));
         },
         [](const TConfHorario &c, TFormConfCelda &f) {
             EXPECT_EQ(Codigo(c, 2), "Pr40");
             EXPECT_EQ(c.RectElemento[2].left, 30);
             EXPECT_EQ(c.RectElemento[2].top, 7);
             EXPECT_EQ(AnchoRect(c.RectElemento[2]), f.Elementos[2]->sizeHint().width());
         }},
        {"un codigo escrito de otra forma no es un elemento en el editor", VistaGrupo,
         [](TConfHorario &c) { std::strcpy(c.CodigoElemento[1], "pr4"); },
         [](TFormConfCelda &f) { EXPECT_TRUE(f.Elementos[1]->isHidden()); },
         [](const TConfHorario &c, TFormConfCelda &) {
             EXPECT_EQ(Codigo(c, 0), "As4");
             EXPECT_TRUE(SlotVacio(c, 1));
         }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // VistaDe turns the view kind into its record; the reset is needed because the previous
        // case's OK wrote into the same global records.
        TConfHorario &conf = ConfHorarios[VistaDe[k.tipoVista]];
        ConfVistaPorDefecto(conf, VistaDe[k.tipoVista]);
        k.preparar(conf);
        TFormConfCelda f(conf, k.tipoVista);
        // The dialog is shown so that clicks at panel points and visibility checks behave as on
        // screen.
        f.show();
        k.hacer(f);
        Componente<QPushButton>(f, "BOK")->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        k.comprobar(conf, f);
    }
}

TEST_F(EditorCelda, AcumularGruposSoloEnLasPaginasDeProfesores)
{
    const char *titulos[7] = {"", "de Profesor", "de Grupo", "de Aula", "de Profesores", "de Grupos", "de Aulas"};
    for (int tipo = 1; tipo <= 6; ++tipo) {
        TFormConfCelda f(ConfHorarios[VistaDe[tipo]], tipo);
        f.show();
        const bool profes = tipo == VistaProfe || tipo == VistaProfes;
        // isVisible needs the shown dialog; the grouping box appears only for the two teacher
        // kinds.
        EXPECT_EQ(Componente<QCheckBox>(f, "CBAcumularGrupos")->isVisible(), profes) << tipo;
        EXPECT_EQ(Componente<QCheckBox>(f, "CBListaProf")->isVisible(), false) << tipo;   // a print option, never shown
        // Kinds run from 1 to 6, so the empty first title is never used.
        EXPECT_TRUE(f.windowTitle().endsWith(QString::fromLatin1(titulos[tipo]))) << f.windowTitle().toStdString();
    }
}

TEST_F(EditorCelda, CancelarDejaElRegistroIgualByteAByte)
{
    const std::vector<std::pair<const char *, std::function<void(TFormConfCelda &)>>> acciones = {
        {"borrar elemento",
         [](TFormConfCelda &f) {
             f.SizeControl1->PonerObjetivo(f.Elementos[1]);
             Componente<QPushButton>(f, "BBorrar")->click();
             // The deletion shows in the editor's working copy while the record itself stays
             // untouched.
             EXPECT_TRUE(SlotVacio(f.Copia(), 1));
         }},
        {"volver a valores por defecto",
         [](TFormConfCelda &f) {
             Componente<QPushButton>(f, "BDefecto")->click();
             EXPECT_EQ(f.Copia().IndicePapel, 7);
         }},
    };
    for (const auto &[nombre, accion] : acciones) {
        for (bool cerrar : {false, true}) {
            SCOPED_TRACE(std::string(nombre) + (cerrar ? ", cerrando la ventana" : ", Cancelar"));
            TConfHorario &conf = ConfHorarios[4];
            ConfVistaPorDefecto(conf, 4);
            // Values away from the defaults, so that any write-back by the editor would change
            // some byte.
            std::strcpy(conf.CodigoElemento[3], "Con");
            conf.IndicePapel = 12;
            conf.MargenIzq = 33.5f;
            conf.Borrador = 1;
            // A raw copy of the whole record, compared byte for byte with the record once the
            // dialog is gone.
            unsigned char antes[sizeof(TConfHorario)];
            std::memcpy(antes, &conf, sizeof conf);
            {
                // The block destroys the dialog before the comparison, so a write made on
                // destruction would show too.
                TFormConfCelda f(conf, VistaAula);
                f.show();
                accion(f);
                // A spin change as well, so the rejection has more than one edit to discard.
                Componente<QSpinBox>(f, "SpinNLin")->setValue(7);
                if (cerrar) f.close();
                else Componente<QPushButton>(f, "BCancelar")->click();
                EXPECT_EQ(f.result(), QDialog::Rejected);
            }
            EXPECT_EQ(std::memcmp(antes, &conf, sizeof conf), 0);
        }
    }
}

TEST_F(EditorCelda, LaPrimeraHoraNuncaPasaDeLaUltima)
{
    NumHoras = 8;
    TConfHorario &conf = ConfHorarios[0];
    ConfVistaPorDefecto(conf, 0);
    conf.HoraDesde = 6;
    conf.HoraHasta = 3;   // stored inverted: read as the whole day
    TFormConfCelda f(conf, VistaGrupo);
    // The inverted pair is read as the whole day, 1 to NumHoras.
    EXPECT_EQ(Componente<QSpinBox>(f, "SpinDesde")->value(), 1);
    EXPECT_EQ(Componente<QSpinBox>(f, "SpinHasta")->value(), 8);
    struct Paso {
        QSpinBox *spin;
        int valor, desde, hasta;
    } pasos[] = {{Componente<QSpinBox>(f, "SpinHasta"), 3, 1, 3}, {Componente<QSpinBox>(f, "SpinDesde"), 5, 5, 5}, {Componente<QSpinBox>(f, "SpinHasta"), 2, 2, 2},
                 {Componente<QSpinBox>(f, "SpinDesde"), 1, 1, 2}, {Componente<QSpinBox>(f, "SpinHasta"), 7, 1, 7}};
    // Each spin drags the other along so that desde never passes hasta: hasta 3 gives 1..3, desde
    // 5 pushes hasta to 5, hasta 2 pulls desde to 2, desde 1 gives 1..2 and hasta 7 gives 1..7,
    // which OK stores.
    for (const Paso &p : pasos) {
        p.spin->setValue(p.valor);
        EXPECT_EQ(Componente<QSpinBox>(f, "SpinDesde")->value(), p.desde);
        EXPECT_EQ(Componente<QSpinBox>(f, "SpinHasta")->value(), p.hasta);
    }
    Componente<QPushButton>(f, "BOK")->click();
    EXPECT_EQ(conf.HoraDesde, 1);
    EXPECT_EQ(conf.HoraHasta, 7);
}

TEST_F(EditorCelda, UnTextoDeTamanoSinNumeroDejaElTamano)
{
    TConfHorario &conf = ConfHorarios[0];
    conf.FuenteElemento[0].Tamano = 10;
    TFormConfCelda f(conf, VistaGrupo);
    f.show();
    f.SizeControl1->PonerObjetivo(f.Elementos[0]);
    struct Caso {
        const char *texto;
        int tamano;
    } casos[] = {{"14", 14}, {"abc", 14}, {"", 14}, {"0", 14}, {"9 pt", 9}, {"-3", 9}, {" 22", 22}};
    // Only a text starting with a positive number changes the size, leading spaces allowed: "9 pt"
    // gives 9, while "abc", "", "0" and "-3" keep the previous size.
    for (const Caso &c : casos) {
        Componente<QComboBox>(f, "FontSizeCombo")->setEditText(QString::fromLatin1(c.texto));
        EXPECT_EQ(f.Elementos[0]->font().pointSize(), c.tamano) << c.texto;
    }
    Componente<QPushButton>(f, "BOK")->click();
    EXPECT_EQ(conf.FuenteElemento[0].Tamano, 22);
}

TEST_F(EditorCelda, MoverYRedimensionarEnUnaRejillaDeDosPixeles)
{
    TConfHorario &conf = ConfHorarios[0];
    TFormConfCelda f(conf, VistaGrupo);
    f.show();
    QLabel *e = f.Elementos[0];   // (4, 4, 44, 20)
    // Selecting the sample cell disables the font controls; an element enables them.
    f.SizeControl1->PonerObjetivo(Componente<QWidget>(f, "PanelCelda"));
    EXPECT_FALSE(Componente<QPushButton>(f, "BFuente")->isEnabled());
    QTest::mousePress(e, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(f.SizeControl1->Objetivo(), e);
    EXPECT_TRUE(Componente<QPushButton>(f, "BFuente")->isEnabled());
    struct Caso {
        int asa;
        QPoint delta;
        QRect esperado;
    } casos[] = {
        {4, QPoint(11, 3), QRect(4, 4, 52, 20)},    // bottom-right: right 55 -> 56, bottom 23 -> 24
        {0, QPoint(-3, -1), QRect(2, 4, 42, 16)},   // top-left: left 1 -> 2, top 3 -> 4
        {3, QPoint(-100, 0), QRect(4, 4, 5, 16)},   // right edge stops at five pixels
        {5, QPoint(0, -100), QRect(4, 4, 40, 5)},   // bottom edge stops at five pixels
    };
    // Every case starts from the same box, so no case's result depends on the one before.
    for (const Caso &c : casos) {
        const QRect inicial(4, 4, 40, 16);
        e->setGeometry(inicial);
        // The delta moves the edges of the given handle from the starting box; the results land on
        // the two-pixel grid, and no side goes under five pixels.
        f.SizeControl1->Redimensionar(c.asa, inicial, c.delta);
        EXPECT_EQ(e->geometry(), c.esperado) << c.asa;
    }
    // Dragging the element moves it by whole steps of two pixels.
    e->setGeometry(4, 4, 40, 16);
    // Pressing at (5, 5) and moving to (12, 8) shifts the label by (7, 3), from (4, 4) to (11, 7),
    // which the two-pixel grid turns into (12, 8).
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent mover(QEvent::MouseMove, QPointF(12, 8), e->mapToGlobal(QPointF(12, 8)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(e, &mover);
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(12, 8));
    EXPECT_EQ(e->pos(), QPoint(12, 8));
    // The sample cell resized through its handle gives the cell width and line height.
    f.SizeControl1->PonerObjetivo(Componente<QWidget>(f, "PanelCelda"));
    // The bottom-right handle of the sample cell, moved by (20, 10), sets the cell width and line
    // height that OK stores.
    f.SizeControl1->Redimensionar(4, Componente<QWidget>(f, "PanelCelda")->geometry(), QPoint(20, 10));
    Componente<QPushButton>(f, "BOK")->click();
    EXPECT_EQ(conf.AnchoCelda, 112);
    EXPECT_EQ(conf.AltoLinea, 34);
    // The earlier drag's position reaches the record on OK.
    EXPECT_EQ(conf.RectElemento[0].left, 12);
    EXPECT_EQ(conf.RectElemento[0].top, 8);
}

// The user widens the sample cell by its right handle, far past what a screen shows, and lengthens
// its line, then moves an element far out: the editor stops each at what the settings keep, so
// what OK stores comes back the same after the settings are written and read again.
TEST_F(EditorCelda, LoQueElEditorDejaHacerVuelveIgualAlLeerLosAjustes)
{
    TConfHorario &conf = ConfHorarios[0];
    TFormConfCelda f(conf, VistaGrupo);
    f.show();
    QWidget *celda = Componente<QWidget>(f, "PanelCelda");
    // A right press on the sample cell makes it the sizing target.
    QTest::mousePress(celda, Qt::RightButton, {}, QPoint(60, 2));
    ASSERT_EQ(f.SizeControl1->Objetivo(), celda);
    // A drag made of one left press, one move with the button held and one release, all in the
    // widget's own coordinates.
    const auto arrastrar = [](QWidget *w, QPoint desde, QPoint hasta) {
        QTest::mousePress(w, Qt::LeftButton, {}, desde);
        QMouseEvent mover(QEvent::MouseMove, QPointF(hasta), w->mapToGlobal(QPointF(hasta)), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &mover);
        QTest::mouseRelease(w, Qt::LeftButton, {}, hasta);
    };
    // The handle is pulled far past both limits; the cell stops at the largest width and line
    // height that the settings keep.
    arrastrar(f.SizeControl1->Asa(4), QPoint(3, 3), QPoint(3 + AnchoCeldaMaximo + 200, 3 + 400));   // bottom-right
    EXPECT_EQ(celda->width(), AnchoCeldaMaximo);
    EXPECT_EQ(celda->height(), AltoLineaMaximo);
    QLabel *e = f.Elementos[0];
    arrastrar(e, QPoint(5, 5), QPoint(5 + AnchoCeldaMaximo + 1000, 5));
    // QRect::right is the last pixel inside, so right plus one is the element's right edge, which
    // stops at the largest stored position.
    EXPECT_EQ(e->geometry().right() + 1, PosicionElementoMaxima);
    Componente<QPushButton>(f, "BOK")->click();
    EXPECT_EQ(conf.AnchoCelda, AnchoCeldaMaximo);
    EXPECT_EQ(conf.AltoLinea, AltoLineaMaximo);
    const TConfHorario guardada = conf;

    // The settings are written into a temporary working folder and read back from it, and the
    // stored values must come back unchanged.
    CarpetaTemporal carpeta;
    CarpetaTrabajo = carpeta.Ruta();
    ASSERT_TRUE(EscribirConfig(1));
    ASSERT_TRUE(LeerConfig(1));
    EXPECT_EQ(ConfHorarios[0].AnchoCelda, AnchoCeldaMaximo);
    EXPECT_EQ(ConfHorarios[0].AltoLinea, AltoLineaMaximo);
    EXPECT_EQ(ConfHorarios[0].RectElemento[0].left, guardada.RectElemento[0].left);
    EXPECT_EQ(ConfHorarios[0].RectElemento[0].right, guardada.RectElemento[0].right);
}

// A size typed past the font dialogs' largest is that largest, as the settings keep it.
TEST_F(EditorCelda, UnTamanoTecleadoNoPasaDelMayorDeLosDialogos)
{
    TConfHorario &conf = ConfHorarios[0];
    TFormConfCelda f(conf, VistaGrupo);
    f.show();
    f.SizeControl1->PonerObjetivo(f.Elementos[0]);
    QComboBox *tamano = Componente<QComboBox>(f, "FontSizeCombo");
    // Clicking into the edit, selecting all and typing makes 900 replace the size shown.
    QTest::mouseClick(tamano->lineEdit(), Qt::LeftButton);
    QTest::keyClick(tamano->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tamano->lineEdit(), QStringLiteral("900"));
    ASSERT_EQ(tamano->currentText(), QStringLiteral("900"));
    Componente<QPushButton>(f, "BOK")->click();
    // OK stores the typed size clamped to the largest that the font dialogs offer.
    EXPECT_EQ(conf.FuenteElemento[0].Tamano, TamanoFuenteMaximo);
}

TEST_F(EditorCelda, Captura)
{
    TConfHorario &conf = ConfHorarios[4];
    // A fourth element on a second line, with a taller line so that it fits, gives the picture
    // more than the defaults.
    std::strcpy(conf.CodigoElemento[3], "Hora");
    conf.RectElemento[3] = {4, 22, 70, 38};
    conf.AltoLinea = 44;
    TFormConfCelda f(conf, VistaAula);
    f.show();
    // Targeting an element puts the sizing overlay in the picture.
    f.SizeControl1->PonerObjetivo(f.Elementos[1]);
    // Pending layout and paint events run before the grab.
    QCoreApplication::processEvents();
    // The image goes to an artefactos folder beside the test program; the test checks only that
    // saving succeeds.
    const QString destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
    QDir().mkpath(destino);
    EXPECT_TRUE(f.grab().save(destino + QStringLiteral("/conf_celda.png")));
}

} // namespace
