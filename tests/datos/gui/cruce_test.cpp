// The data frame's cross-table page on the tiny school (comun/escuela.h): teachers ANA, LUIS, EVA
// in rows, groups 1A, 1B in columns; lines 0 MAT 1A ANA, 1 MAT 1B ANA, 2 LEN 1A LUIS, 3 LEN 1B
// LUIS, 4 ING 1A *, 5 EF 1A EVA (connection 1), 6 ING 1B LUIS (connection 1).
#include "marco_prueba.h"

#include "datos/gui/TablaCruce.h"
#include "motor/modelo.h"
#include "plataforma/gui/busquedadatos.h"
#include "plataforma/gui/textoqt.h"
#include "principal/serviciosmarco.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace escuela;

namespace {

class CruceMarco : public PruebaMarco {
protected:
    void SetUp() override
    {
        PruebaMarco::SetUp();
        UsarVistaPrGrAs = 1;
    }
    void TearDown() override
    {
        PruebaMarco::TearDown();
        UsarVistaPrGrAs = 0;
    }

    TMarcoDatos &Cruce()
    {
        EscuelaLimpia();
        TMarcoDatos &m = Crear();
        m.IrAPagina(PaginaDatos::PGA);
        QApplication::processEvents();
        SesionesModificadas = DatosSinComprobar = DatosModificados = 0;
        return m;
    }
    static QPoint Centro(TMarcoDatos &m, int fila, int col)
    {
        return Componente<TablaCruce>(m, "OvcTablePGA")->visualRect(Componente<TablaCruce>(m, "OvcTablePGA")->model()->index(fila - 1, col - 1)).center();
    }
    static void Pulsar(TMarcoDatos &m, int fila, int col)
    {
        QTest::mousePress(Componente<TablaCruce>(m, "OvcTablePGA")->viewport(), Qt::LeftButton, {}, Centro(m, fila, col));
    }
    static void Soltar(TMarcoDatos &m, int fila, int col)
    {
        QTest::mouseRelease(Componente<TablaCruce>(m, "OvcTablePGA")->viewport(), Qt::LeftButton, {}, Centro(m, fila, col));
    }
    // A click on a cell; the first after the page is shown only takes the focus.
    static void Clic(TMarcoDatos &m, int fila, int col)
    {
        Pulsar(m, fila, col);
        Soltar(m, fila, col);
    }
    static QString Celda(TMarcoDatos &m, int fila, int col)
    {
        return Componente<TablaCruce>(m, "OvcTablePGA")->model()->index(fila - 1, col - 1).data().toString();
    }
    static void Flags() { SesionesModificadas = DatosSinComprobar = DatosModificados = 0; }
};

TEST_F(CruceMarco, LaPaginaEmpiezaConProfesoresPorGrupos)
{
    TMarcoDatos &m = Cruce();
    QAbstractItemModel *t = Componente<TablaCruce>(m, "OvcTablePGA")->model();
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->headerData(0, Qt::Horizontal).toString(), QStringLiteral("1A"));
    EXPECT_EQ(t->headerData(2, Qt::Vertical).toString(), QStringLiteral("EVA"));
    EXPECT_EQ(Celda(m, 1, 1), QStringLiteral("MAT"));
    EXPECT_EQ(Celda(m, 2, 2), QStringLiteral("ING"));
    EXPECT_EQ(Celda(m, 3, 2), QString());
    EXPECT_TRUE(Componente<QPushButton>(m, "BProfFilas")->isChecked());
    EXPECT_TRUE(Componente<QPushButton>(m, "BGrupColum")->isChecked());
    // Only the third kind's combo is open to typing.
    EXPECT_TRUE(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->isEnabled());
    EXPECT_FALSE(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgProf2")->isEnabled());
    EXPECT_FALSE(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgGrup2")->isEnabled());
    // The current cell is the first, its line in the panel.
    EXPECT_EQ(Pga(m).FilaPGA, 1);
    EXPECT_EQ(Pga(m).ColPGA, 1);
    EXPECT_EQ(Componente<QLineEdit>(m, "EdSesion")->text(), QStringLiteral("211"));
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->Valor(), "MAT");
    EXPECT_EQ(m.TablaActualMarco, nullptr);
    EXPECT_EQ(m.RejillaActiva(), nullptr);
}

// Each button of an axis takes the kind unless the other axis shows it.
TEST_F(CruceMarco, LosBotonesDeLosEjesEligenLosTipos)
{
    TMarcoDatos &m = Cruce();
    struct Caso {
        const char *boton;
        char filas, columnas;
        const char *abajoFilas, *abajoColum;
        const char *celda11;
    };
    const Caso casos[] = {
        // Groups already in the columns: nothing changes, "Profes." stays down.
        {"BGrupFilas", 'P', 'G', "BProfFilas", "BGrupColum", "MAT"},
        // Subject names in their table's order (by abbreviation): EF, ING, LEN, MAT.
        {"BAsigFilas", 'A', 'G', "BAsigFilas", "BGrupColum", "EVA"},
        {"BProfColum", 'A', 'P', "BAsigFilas", "BProfColum", ""},
        {"BAsigColum", 'A', 'P', "BAsigFilas", "BProfColum", ""},
        {"BGrupFilas", 'G', 'P', "BGrupFilas", "BProfColum", "MAT"},
    };
    for (const Caso &k : casos) {
        Componente<QPushButton>(m, k.boton)->click();
        EXPECT_EQ(Pga(m).PGA.TipoFilasPGA, k.filas);
        EXPECT_EQ(Pga(m).PGA.TipoColumnasPGA, k.columnas);
        EXPECT_TRUE(Componente<QPushButton>(m, k.abajoFilas)->isChecked());
        EXPECT_TRUE(Componente<QPushButton>(m, k.abajoColum)->isChecked());
        EXPECT_EQ(Celda(m, 1, 1), QString::fromLatin1(k.celda11)) << k.filas << k.columnas;
    }
}

// Every click chooses its cell; the first after the page is shown, and the first after a detail
// control had the focus, starts no drag.
TEST_F(CruceMarco, ElPrimerClicEligeLaCeldaSinArrastrar)
{
    TMarcoDatos &m = Cruce();
    // Pressed on LUIS x 1B, released on EVA x 1B: the cell pressed is chosen, no line moves.
    Pulsar(m, 2, 2);
    Soltar(m, 3, 2);
    EXPECT_EQ(Pga(m).FilaPGA, 2);
    EXPECT_EQ(Pga(m).ColPGA, 2);
    EXPECT_EQ(Pga(m).IgnorarClicPGA, 0);
    EXPECT_EQ(Celda(m, 2, 2), QStringLiteral("ING"));
    EXPECT_EQ(Celda(m, 3, 2), QString());
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->Valor(), "ING");
    EXPECT_EQ(Componente<QLineEdit>(m, "EdNCon")->text(), QStringLiteral("1"));
    // An empty cell: its entities in their combos, the rest cleared, cut and copy off.
    Clic(m, 3, 2);
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgProf2")->Valor(), "EVA");
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgGrup2")->Valor(), "1B");
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->Valor(), "");
    EXPECT_EQ(Componente<QLineEdit>(m, "EdNHoras")->text(), QString());
    EXPECT_FALSE(Componente<QAction>(m, "MCortar")->isEnabled());
    EXPECT_FALSE(Componente<QAction>(m, "MBorrar")->isEnabled());
    // After a detail control the click chooses its cell again, and drags nothing.
    Pga(m).EditValoresPGAEnter(Componente<QLineEdit>(m, "EdNHoras"));
    Pulsar(m, 1, 1);
    Soltar(m, 3, 2);
    EXPECT_EQ(Pga(m).FilaPGA, 1);
    EXPECT_EQ(Pga(m).ColPGA, 1);
    EXPECT_EQ(Celda(m, 1, 1), QStringLiteral("MAT"));
    EXPECT_EQ(Celda(m, 3, 2), QString());
}

TEST_F(CruceMarco, LasFlechasNoMuevenLaCeldaActual)
{
    TMarcoDatos &m = Cruce();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End}) QTest::keyClick(Componente<TablaCruce>(m, "OvcTablePGA"), k);
    EXPECT_EQ(Pga(m).FilaPGA, 1);
    EXPECT_EQ(Pga(m).ColPGA, 1);
    EXPECT_EQ(Componente<TablaCruce>(m, "OvcTablePGA")->currentIndex().row(), 0);
    EXPECT_EQ(Componente<TablaCruce>(m, "OvcTablePGA")->currentIndex().column(), 0);
    EXPECT_EQ(Componente<QLineEdit>(m, "EdSesion")->text(), QStringLiteral("211"));
}

TEST_F(CruceMarco, LaConexionDeLaLineaActualSePintaEnNegro)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 3, 1);
    Clic(m, 3, 1);   // EVA x 1A: line 5, connection 1
    const QModelIndex otra = Componente<TablaCruce>(m, "OvcTablePGA")->model()->index(1, 1);   // LUIS x 1B: line 6
    EXPECT_EQ(otra.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(otra.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Two lines in the current cell: grey with yellow text.
    Clic(m, 2, 2);
    const QModelIndex actual = Componente<TablaCruce>(m, "OvcTablePGA")->model()->index(1, 1);
    EXPECT_EQ(actual.data(Qt::BackgroundRole).value<QColor>(), QColor(128, 128, 128));
    EXPECT_EQ(actual.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 0));
}

// Dragging a line changes its two entities and nothing else; it counts as a change of the
// sessions, so a clean solution is no longer current.
TEST_F(CruceMarco, ArrastrarUnaLineaLaLlevaALaOtraCelda)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 1, 1);
    Flags();
    Pulsar(m, 1, 1);   // ANA x 1A: line 0 MAT
    EXPECT_EQ(Pga(m).ArrastrandoPGA, 1);
    Soltar(m, 3, 2);   // EVA x 1B
    const TLineaAsig &l = LineasAsig[0];   // the freed slot is the first free
    EXPECT_STREQ(l.PROF, "EVA");
    EXPECT_STREQ(l.GRUP, "1B");
    EXPECT_STREQ(l.ASIG, "MAT");
    EXPECT_STREQ(l.SESI, "211");
    EXPECT_EQ(l.IdProfe, EVA);
    EXPECT_EQ(l.IdGrupo, G1B);
    EXPECT_EQ(Celda(m, 3, 2), QStringLiteral("MAT"));
    EXPECT_EQ(Celda(m, 1, 1), QString());
    EXPECT_EQ(Pga(m).FilaPGA, 3);
    EXPECT_EQ(DatosModificados, 1);
    EXPECT_EQ(SesionesModificadas, 1);
    EXPECT_EQ(DatosSinComprobar, 1);
    // A rebuilt layout shows it where it went.
    Componente<QPushButton>(m, "BAsigFilas")->click();
    Componente<QPushButton>(m, "BProfFilas")->click();
    EXPECT_EQ(Celda(m, 3, 2), QStringLiteral("MAT"));
    EXPECT_EQ(Celda(m, 1, 1), QString());
}

TEST_F(CruceMarco, AlArrastrarOtraLineaDelParOcupaElOrigen)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 1, 1);
    Pulsar(m, 2, 2);   // LUIS x 1B shows line 6; line 3 is of the same pair
    Soltar(m, 3, 2);
    EXPECT_EQ(Celda(m, 2, 2), QStringLiteral("LEN"));
    EXPECT_EQ(Celda(m, 3, 2), QStringLiteral("ING"));
}

TEST_F(CruceMarco, SoltarEnElOrigenSoloCambiaLaCeldaActual)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 1, 1);
    TLineaAsig antes;
    std::memcpy(&antes, &LineasAsig[0], sizeof antes);
    Clic(m, 1, 1);
    EXPECT_EQ(std::memcmp(&antes, &LineasAsig[0], sizeof antes), 0);
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(1, 1), 0);
    EXPECT_EQ(NumLineasAsig, 7);
}

TEST_F(CruceMarco, CambiarLaTerceraEntidadResuelveSuIndice)
{
    TMarcoDatos &m = Cruce();
    Pga(m).EditValoresPGAEnter(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2"));
    Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->SetValor("EF");
    Pga(m).wwDBLookupComboDlgPGAExit(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2"));
    EXPECT_STREQ(LineasAsig[0].ASIG, "EF");
    EXPECT_EQ(LineasAsig[0].IdNomAsig, EF);
    EXPECT_EQ(SesionesModificadas, 1);
    EXPECT_EQ(Celda(m, 1, 1), QStringLiteral("EF"));
}

TEST_F(CruceMarco, OtraYNuevaAsignatura)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 2, 2);
    Clic(m, 2, 2);   // LUIS x 1B: lines 6 and 3
    Componente<QPushButton>(m, "BOtraAsig")->click();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(2, 2), 3);
    Componente<QPushButton>(m, "BOtraAsig")->click();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(2, 2), 6);
    // One line: "Otra Asig." empties the cell, a second click brings it back.
    Clic(m, 1, 1);
    Componente<QPushButton>(m, "BOtraAsig")->click();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(1, 1), NINGUNO);
    Componente<QPushButton>(m, "BOtraAsig")->click();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(1, 1), 0);
    // "Nueva Asig.": the cell empties, the panel shows the pair only, the line stays.
    Componente<QPushButton>(m, "BNuevaAsig")->click();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(1, 1), NINGUNO);
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgProf2")->Valor(), "ANA");
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgGrup2")->Valor(), "1A");
    EXPECT_EQ(Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAsig2")->Valor(), "");
    EXPECT_EQ(Componente<QLineEdit>(m, "EdSesion")->text(), QString());
    EXPECT_EQ(LineasAsig[0].ID, 0);
}

// Opening a line and leaving each control writes it back unchanged, for values the whole width
// of their fields; '"' typed in the hours is '½'.
TEST_F(CruceMarco, SalirDeCadaControlNoRecortaLaLinea)
{
    EscuelaLimpia();
    TLineaAsig &l = LineasAsig[0];
    std::strcpy(l.SESI, "1111111111111111111111111111");
    std::strcpy(l.SESICON, "(11)(11)(11)(11)(11)(11)(11)");
    std::strcpy(l.NHORAS, "14\xBD");
    l.NALUM = 1234;
    l.NCON = 999;
    l.NIVELCON = 9;
    l.TIPO = 'B';
    l.EDIFICIO = 'A';
    TLineaAsig antes;
    std::memcpy(&antes, &l, sizeof antes);
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::PGA);
    for (QWidget *w : std::initializer_list<QWidget *>{Componente<QLineEdit>(m, "EdSesion"), Componente<QComboBox>(m, "wwDBComboTipoHora2"), Componente<QLineEdit>(m, "EdNCon"), Componente<CombinacionBusqueda>(m, "wwDBLookupComboDlgAulas2"),
                                                       Componente<QLineEdit>(m, "EdNConFlex"), Componente<QLineEdit>(m, "EdNAlum"), Componente<QComboBox>(m, "wwDBComboBoxNivelCon2"), Componente<QLineEdit>(m, "EdEdificio"),
                                                       Componente<QLineEdit>(m, "EdSesicon"), Componente<QLineEdit>(m, "EdNHoras")}) {
        Pga(m).EditValoresPGAEnter(w);
        Pga(m).EditValoresPGAExit(w);
        EXPECT_EQ(std::memcmp(&antes, &LineasAsig[0], sizeof antes), 0) << w->objectName().toStdString();
    }
    Componente<QLineEdit>(m, "EdNHoras")->clear();
    QTest::keyClicks(Componente<QLineEdit>(m, "EdNHoras"), QStringLiteral("2\""));
    EXPECT_EQ(ACp1252(Componente<QLineEdit>(m, "EdNHoras")->text()), "2\xBD");
    Pga(m).EditValoresPGAExit(Componente<QLineEdit>(m, "EdNHoras"));
    EXPECT_STREQ(LineasAsig[0].NHORAS, "2\xBD");
}

// The exits run when the focus leaves a detail control.
TEST_F(CruceMarco, ElFocoQueSaleDeUnControlEscribeLaLinea)
{
    TMarcoDatos &m = Cruce();
    QApplication::setActiveWindow(&m);
    m.activateWindow();
    Componente<QLineEdit>(m, "EdSesion")->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != Componente<QLineEdit>(m, "EdSesion")) GTEST_SKIP() << "no focus on this platform";
    // "22" typed over what the box holds, then a click on the pupils' box.
    QTest::keyClick(Componente<QLineEdit>(m, "EdSesion"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Componente<QLineEdit>(m, "EdSesion"), QStringLiteral("22"));
    ASSERT_EQ(Componente<QLineEdit>(m, "EdSesion")->text(), QStringLiteral("22"));
    QTest::mouseClick(Componente<QLineEdit>(m, "EdNAlum"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_STREQ(LineasAsig[0].SESI, "22");
    EXPECT_EQ(DatosSinComprobar, 1);
    EXPECT_EQ(Pga(m).IgnorarClicPGA, 1);
}

// --- Edit commands -----------------------------------------------------------------------------

// Cut, paste and delete change the sessions as any line change does.
TEST_F(CruceMarco, CortarPegarYBorrarMarcanLasSesionesCambiadas)
{
    struct Caso {
        const char *nombre;
        void (TMarcoDatos::*antes)();
        void (TMarcoDatos::*orden)();
    };
    const Caso casos[] = {{"cortar", nullptr, &TMarcoDatos::Cortar},
                          {"pegar", &TMarcoDatos::Copiar, &TMarcoDatos::Pegar},
                          {"borrar", nullptr, &TMarcoDatos::Borrar}};
    for (const Caso &k : casos) {
        TMarcoDatos &m = Cruce();
        if (k.antes) (m.*k.antes)();
        Flags();
        (m.*k.orden)();
        EXPECT_EQ(DatosModificados, 1) << k.nombre;
        EXPECT_EQ(SesionesModificadas, 1) << k.nombre;
        EXPECT_EQ(DatosSinComprobar, 1) << k.nombre;
        marco.reset();
        dm.reset();
        dm = std::make_unique<TDataMod>();
        CrearTablasTrabajo();
        VaciarDatos();
    }
}

TEST_F(CruceMarco, CortarMuestraOtraLineaDelParYPegarLaLlevaALaCeldaActual)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 2, 2);
    Clic(m, 2, 2);
    m.Cortar();   // line 6 ING goes; line 3 LEN takes the cell
    EXPECT_EQ(LineasAsig[6].ID, NINGUNO);
    EXPECT_STREQ(Pga(m).LineaCopiada.ASIG, "ING");
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(2, 2), 3);
    EXPECT_TRUE(Componente<QAction>(m, "MPegar")->isEnabled());
    Clic(m, 3, 2);   // EVA x 1B
    m.Pegar();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(3, 2), 6);
    EXPECT_STREQ(LineasAsig[6].PROF, "EVA");
    EXPECT_EQ(LineasAsig[6].IdProfe, EVA);
    EXPECT_EQ(LineasAsig[6].NCON, 1);
    // The clipboard stays: a second paste makes another line.
    Clic(m, 3, 1);
    m.Pegar();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(3, 1), 7);
}

TEST_F(CruceMarco, CortarUnaCeldaVaciaVaciaElPortapapeles)
{
    TMarcoDatos &m = Cruce();
    m.Copiar();
    ASSERT_STREQ(Pga(m).LineaCopiada.ASIG, "MAT");
    Clic(m, 3, 2);
    Clic(m, 3, 2);
    m.Cortar();
    EXPECT_EQ(Pga(m).LineaCopiada.ASIG[0], '\0');
    m.Pegar();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(3, 2), NINGUNO);
    EXPECT_EQ(NumLineasAsig, 7);
}

TEST_F(CruceMarco, BorrarVaciaLaCeldaYElPortapapeles)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 2, 2);
    Clic(m, 2, 2);
    m.Copiar();
    m.Borrar();
    EXPECT_EQ(LineasAsig[6].ID, NINGUNO);
    // The cell stays empty though line 3 is of the same pair.
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(2, 2), NINGUNO);
    EXPECT_EQ(Pga(m).LineaCopiada.ASIG[0], '\0');
    m.Pegar();
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(2, 2), NINGUNO);
}

TEST_F(CruceMarco, PegarConProfesoresEnColumnasTomaLasEntidadesDeLosEncabezados)
{
    TMarcoDatos &m = Cruce();
    m.Copiar();   // MAT 1A ANA
    Componente<QPushButton>(m, "BAsigFilas")->click();
    Componente<QPushButton>(m, "BProfColum")->click();
    Componente<QPushButton>(m, "BGrupFilas")->click();
    ASSERT_EQ(Pga(m).PGA.TipoFilasPGA, 'G');
    ASSERT_EQ(Pga(m).PGA.TipoColumnasPGA, 'P');
    Clic(m, 2, 3);
    Clic(m, 2, 3);   // 1B x EVA
    m.Pegar();
    const int i = Pga(m).SesionDeCeldaPGA(2, 3);
    ASSERT_NE(i, NINGUNO);
    EXPECT_STREQ(LineasAsig[i].GRUP, "1B");
    EXPECT_STREQ(LineasAsig[i].PROF, "EVA");
    EXPECT_STREQ(LineasAsig[i].ASIG, "MAT");
}

TEST_F(CruceMarco, ElMenuDeLaTablaLlevaLasCuatroOrdenes)
{
    TMarcoDatos &m = Cruce();
    ASSERT_NE(Componente<QMenu>(m, "PopupMenu2"), nullptr);
    const QList<QAction *> a = Componente<QMenu>(m, "PopupMenu2")->actions();
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0]->objectName(), QStringLiteral("MCortar0"));
    EXPECT_EQ(a[3]->text(), QStringLiteral("&Borrar"));
    a[0]->trigger();
    EXPECT_EQ(LineasAsig[0].ID, NINGUNO);
}

// Leaving the page reloads the sessions table from the lines, moved lines with their new texts.
TEST_F(CruceMarco, SalirDeLaPaginaRecargaLasSesiones)
{
    TMarcoDatos &m = Cruce();
    Clic(m, 1, 1);
    Pulsar(m, 1, 1);
    Soltar(m, 3, 2);
    m.IrAPagina(PaginaDatos::Asig);
    TTabla &t = dm->TablaAsig;
    bool visto = false;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("ASIG")->AsString() == "MAT" && t.FieldByName("PROF")->AsString() == "EVA")
            visto = t.FieldByName("GRUP")->AsString() == "1B";
    EXPECT_TRUE(visto);
}

// Subject names listed from their table whatever their slot, and a matrix sized to the kinds.
TEST_F(CruceMarco, UnaDisposicionDe300Por300SeMuestraEntera)
{
    VaciarDatos();
    char abrev[8];
    for (int i = 0; i < 300; ++i) {
        std::snprintf(abrev, sizeof abrev, "P%d", i);
        NuevoProfe(abrev, abrev);
        std::snprintf(abrev, sizeof abrev, "G%d", i);
        NuevoGrupo(abrev, "ESO", "1", "A");
    }
    NuevaAsignatura("MAT", "Matem\xE1ticas");
    const int l = NuevaLinea("MAT", "G299", "P299", "", "2", "11");
    TMarcoDatos &m = Crear();
    m.IrAPagina(PaginaDatos::PGA);
    ASSERT_EQ(Componente<TablaCruce>(m, "OvcTablePGA")->model()->rowCount(), 300);
    ASSERT_EQ(Componente<TablaCruce>(m, "OvcTablePGA")->model()->columnCount(), 300);
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(300, 300), l);
    EXPECT_EQ(Celda(m, 300, 300), QStringLiteral("MAT"));
    Componente<TablaCruce>(m, "OvcTablePGA")->scrollTo(Componente<TablaCruce>(m, "OvcTablePGA")->model()->index(299, 299));
    QApplication::processEvents();
    Pga(m).PonerCeldaPGA(l, 301, 301);
    EXPECT_EQ(Pga(m).SesionDeCeldaPGA(301, 301), NINGUNO);
}

} // namespace
