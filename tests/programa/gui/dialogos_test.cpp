/*
 * Checks the about, backup and saved-states dialogs on their own, without the main window. The
 * about dialog is checked for its texts, default button and background colour; the backup interval
 * spin box is checked for its bounds. The states dialog reads files named after a prefix from a
 * temporary folder, lists them in number order and deletes single files or all of them. It hands
 * the chosen number to its Recuperar callback and closes afterwards.
 */
#include "comun/carpeta_temporal.h"
#include "plataforma/gui/textoqt.h"
#include "principal/estados.h"
#include "programa/FormAcercade.h"
#include "programa/FormEstados.h"
#include "programa/FormRespaldo.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <fstream>

namespace {

// The file holds only one character; the state tests depend on the file names alone.
void Crear(const std::string &ruta)
{
    std::ofstream(ruta) << "x";
}

} // namespace

TEST(Acercade, MuestraElNombreYLaVersion)
{
    TFormAcercade f;
    EXPECT_EQ(f.objectName(), QStringLiteral("FormAcercade"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Acerca de Seltavio A-8"));
    EXPECT_EQ(f.LGenerador->text(), QStringLiteral("Generador de horarios"));
    EXPECT_EQ(f.OvcLabel1->text(), QStringLiteral("SELTAVIO Aurelo 9"));
    EXPECT_EQ(f.OvcLabel3->text(), QString::fromUtf8("Versi\u00f3n: 9.06"));
    EXPECT_TRUE(f.BOK->isDefault());
    // The background colour is 12444669, that is 0x00BBGGRR: red FD, green E3, blue BD. The
    // corner lies between the pattern's lines and outside every component.
    const QImage imagen = f.grab().toImage();
    EXPECT_EQ(QColor(imagen.pixel(5, 5)), QColor(0xFD, 0xE3, 0xBD));
    // The dialog is shown before the click, so the mouse click reaches a visible OK button and the
    // result can be read afterwards.
    f.show();
    QTest::mouseClick(f.BOK, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(Respaldo, IntervaloDeUnoACien)
{
    TFormRespaldo f;
    EXPECT_EQ(f.SpinIntervalo->value(), 10);
    // QSpinBox clamps to its range, so 500 reads back as 100 and 0 reads back as 1; the starting
    // value is 10.
    f.SpinIntervalo->setValue(500);
    EXPECT_EQ(f.SpinIntervalo->value(), 100);
    f.SpinIntervalo->setValue(0);
    EXPECT_EQ(f.SpinIntervalo->value(), 1);
}

// The states listed in number order, whatever order the folder keeps them in.
TEST(EstadosDialogo, LosEstadosSeListanPorNumero)
{
    CarpetaTemporal dir;
    // The numbers are created out of order and padded by %02d to CURSO.K01 to CURSO.K12, so a list
    // in creation order or plain name order would fail the check below.
    for (const int n : {7, 12, 1, 10, 3, 9, 2, 11, 5, 4, 8, 6}) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "CURSO.K%02d", n);
        Crear(dir / nombre);
    }
    TFormEstados f(dir.Ruta(), "CURSO");
    ASSERT_EQ(f.ListBoxEstados->count(), 12);
    QStringList numeros;
    for (int i = 0; i < f.ListBoxEstados->count(); ++i) numeros << f.ListBoxEstados->item(i)->text().left(2);
    EXPECT_EQ(numeros.join(u' ').toStdString(), "01 02 03 04 05 06 07 08 09 10 11 12");
}

TEST(EstadosDialogo, ListaBorraYEntregaElNumeroElegido)
{
    CarpetaTemporal dir;
    // Only K01 and K03 are listed: KOM is not a number and OTRO.K02 has another prefix, which
    // gives the count of 2.
    for (const char *f : {"CURSO.K01", "CURSO.K03", "CURSO.KOM", "OTRO.K02"}) Crear(dir / f);

    TFormEstados f(dir.Ruta(), "CURSO");
    ASSERT_EQ(f.ListBoxEstados->count(), 2);
    QStringList lineas;
    for (int i = 0; i < 2; ++i) lineas << f.ListBoxEstados->item(i)->text();
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("01   20")));
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("03   ")));

    int pedido = 0;
    // The callback stands in for restoring and records the number of the chosen state.
    f.Recuperar = [&](int n) { pedido = n; };
    f.show();
    // No row is current yet, so Borrar has nothing to delete and the count stays 2.
    QTest::mouseClick(f.BBorrar, Qt::LeftButton);          // nothing selected: nothing
    EXPECT_EQ(f.ListBoxEstados->count(), 2);

    auto seleccionar = [&](const QString &prefijo) {
        for (int i = 0; i < f.ListBoxEstados->count(); ++i)
            if (f.ListBoxEstados->item(i)->text().startsWith(prefijo))
                f.ListBoxEstados->setCurrentRow(i);
    };
    seleccionar(QStringLiteral("03"));
    QTest::mouseClick(f.BBorrar, Qt::LeftButton);
    EXPECT_EQ(f.ListBoxEstados->count(), 1);
    // Deleting a state removes its file from the folder as well as its row from the list.
    EXPECT_FALSE(std::filesystem::exists(dir / "CURSO.K03"));

    seleccionar(QStringLiteral("01"));
    QTest::mouseClick(f.BRecuperar, Qt::LeftButton);
    EXPECT_EQ(pedido, 1);
    EXPECT_FALSE(f.isVisible()) << "Recuperar closes the dialog";
}

// "Recuperar" and "Borrar" wait for a state to be chosen: pressed with none they neither close
// the dialog nor restore or delete anything.
TEST(EstadosDialogo, SinEstadoElegidoRecuperarYBorrarNoHacenNada)
{
    CarpetaTemporal dir;
    Crear(dir / "CURSO.K05");
    TFormEstados f(dir.Ruta(), "CURSO");
    int pedido = 0;
    f.Recuperar = [&](int n) { pedido = n; };
    f.show();
    EXPECT_FALSE(f.BRecuperar->isEnabled());
    EXPECT_FALSE(f.BBorrar->isEnabled());
    QTest::mouseClick(f.BRecuperar, Qt::LeftButton);
    QTest::mouseClick(f.BBorrar, Qt::LeftButton);
    EXPECT_EQ(pedido, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(std::filesystem::exists(dir / "CURSO.K05"));
    // Choosing a row is enough to enable both buttons; Recuperar then hands over 5, taken from
    // CURSO.K05.
    f.ListBoxEstados->setCurrentRow(0);
    EXPECT_TRUE(f.BRecuperar->isEnabled());
    EXPECT_TRUE(f.BBorrar->isEnabled());
    QTest::mouseClick(f.BRecuperar, Qt::LeftButton);
    EXPECT_EQ(pedido, 5);
    EXPECT_FALSE(f.isVisible());
}

TEST(EstadosDialogo, BorrarTodosDejaElComentario)
{
    CarpetaTemporal dir;
    for (const char *f : {"CURSO.K01", "CURSO.K02", "CURSO.KOM"}) Crear(dir / f);
    TFormEstados f(dir.Ruta(), "CURSO");
    QTest::mouseClick(f.BBorrartodos, Qt::LeftButton);
    EXPECT_EQ(f.ListBoxEstados->count(), 0);
    std::vector<TEstadoGuardado> quedan;
    // Both the list and a fresh scan of the folder must be empty, while CURSO.KOM is left in
    // place.
    ListarEstados(dir.Ruta(), "CURSO", quedan);
    EXPECT_TRUE(quedan.empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "CURSO.KOM"));
}
