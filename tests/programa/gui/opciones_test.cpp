// The grid font commands and the About box from the main window's menus.
#include "ventana_fixture.h"

#include "marcos_falsos.h"

#include "plataforma/gui/textoqt.h"
#include "principal/config.h"
#include "programa/FormAcercade.h"

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>

TEST_F(VentanaPrueba, FuenteDeRejillaDesdeLaBarra)
{
    TMainForm &v = Abrir();
    QTableView *rejilla = nullptr;
    // The fake data frame carries a table named DBGridAsig; the test expects the size and font
    // commands to reach it and its header.
    marcos.Datos = [&](TMainForm *duena) {
        auto *m = new MarcoDatosFalso(duena);
        m->setObjectName(QStringLiteral("MarcoDatos"));
        rejilla = new QTableView(m);
        rejilla->setObjectName(QStringLiteral("DBGridAsig"));
        return m;
    };
    // The frame comes from marcos.Datos, so rejilla stays null unless that factory ran.
    v.MostrarMarcoDatos(1);
    ASSERT_NE(rejilla, nullptr);

    v.Componente<QComboBox>("OvcComboSizeFontBox")->setEditText(QStringLiteral("14"));
    EXPECT_EQ(FuenteRejilla.Tamano, 14);
    EXPECT_EQ(rejilla->font().pointSize(), 14);
    EXPECT_EQ(rejilla->horizontalHeader()->font().pointSize(), 14);
    // Text that is not a number leaves the stored size at the 14 set before.
    v.Componente<QComboBox>("OvcComboSizeFontBox")->setEditText(QStringLiteral("x"));
    EXPECT_EQ(FuenteRejilla.Tamano, 14) << "not a size: kept";

    const QFont otra(QStringLiteral("DejaVu Serif"));
    v.Componente<QFontComboBox>("OvcFontComboBox")->setCurrentFont(otra);
    // Compared with the combo's current family rather than "DejaVu Serif", since the combo may not
    // offer that family on every system.
    EXPECT_EQ(DeCp1252(FuenteRejilla.Nombre), v.Componente<QFontComboBox>("OvcFontComboBox")->currentFont().family());
    EXPECT_EQ(rejilla->font().family(), v.Componente<QFontComboBox>("OvcFontComboBox")->currentFont().family());
}

TEST_F(VentanaPrueba, AcercaDeMuestraElPrograma)
{
    TMainForm &v = Abrir();
    QString titulo, version;
    // HelpAbout blocks in the box's modal loop; this zero-delay timer fires inside that loop,
    // reads the box and accepts it so HelpAbout returns.
    QTimer::singleShot(0, [&] {
        auto *a = qobject_cast<TFormAcercade *>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        titulo = a->windowTitle();
        version = a->OvcLabel3->text();
        a->accept();
    });
    v.HelpAbout();
    EXPECT_EQ(titulo, QStringLiteral("Acerca de Seltavio A-8"));
    EXPECT_EQ(version, DeCp1252("Versi\xF3n: 9.06"));
}
