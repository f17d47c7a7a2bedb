/*
 * Checks how the Qt message box provider turns Windows-style MB_ flags into a box with Spanish
 * button texts, an icon and a default button, and what CajaMensaje returns with that provider
 * installed for the test's scope. Answers are given by a zero-delay timer that fires inside the
 * modal box's event loop and acts on the active modal widget.
 */
#include "plataforma/gui/mensajesqt.h"

#include "plataforma/gui/textoqt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Texts are sorted so the check does not depend on the order in which QMessageBox lays out its
// buttons.
QStringList Botones(QMessageBox &c)
{
    QStringList r;
    for (QAbstractButton *b : c.buttons()) r << b->text();
    r.sort();
    return r;
}

} // namespace

TEST(MensajesQt, BotonesEnCastellanoEIconos)
{
    MensajesQt m;
    // Title and text go in as cp1252 bytes, so the expected values are decoded with DeCp1252
    // before comparing.
    std::unique_ptr<QMessageBox> c(m.Construir("Archivo \xBFSalvar?", "Atenci\xF3n",
                                               MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(c->windowTitle(), DeCp1252("Atenci\xF3n"));
    EXPECT_EQ(c->text(), DeCp1252("Archivo \xBFSalvar?"));
    EXPECT_EQ(c->icon(), QMessageBox::Question);
    EXPECT_EQ(Botones(*c), (QStringList{QStringLiteral("&Cancelar"), QStringLiteral("&No"),
                                        DeCp1252("&S\xED")}));

    c.reset(m.Construir("x", "t", MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(c->icon(), QMessageBox::Warning);
    EXPECT_EQ(Botones(*c), QStringList{QStringLiteral("&Aceptar")});

    c.reset(m.Construir("x", "t", MB_YESNO | MB_ICONINFORMATION | MB_DEFBUTTON2));
    EXPECT_EQ(c->icon(), QMessageBox::Information);
    ASSERT_NE(c->defaultButton(), nullptr);
    // Each button carries its Windows ID in the "idWindows" property; with MB_YESNO, MB_DEFBUTTON2
    // makes No the default.
    EXPECT_EQ(c->defaultButton()->property("idWindows").toInt(), IDNO);

    c.reset(m.Construir("x", "t", MB_OKCANCEL | MB_ICONERROR));
    EXPECT_EQ(c->icon(), QMessageBox::Critical);
}

TEST(MensajesQt, DevuelveElBotonPulsado)
{
    MensajesQt m;
    InstaladaDurante<ProveedorMensajes> instalada(&m);
    const struct {
        int boton;
        unsigned flags;
    } casos[] = {{IDNO, MB_YESNOCANCEL}, {IDCANCEL, MB_YESNOCANCEL}, {IDYES, MB_YESNO},
                 {IDOK, MB_OK}, {IDRETRY, MB_RETRYCANCEL}};
    for (const auto &c : casos) {
        // The timer only fires once CajaMensaje's modal loop is running, so the box is already the
        // active modal widget; clicking the button with the matching ID ends that loop.
        QTimer::singleShot(0, [&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            for (QAbstractButton *b : caja->buttons())
                if (b->property("idWindows").toInt() == c.boton) b->click();
        });
        EXPECT_EQ(CajaMensaje("pregunta", "t", c.flags), c.boton);
    }
}

TEST(MensajesQt, CerrarLaCajaContestaCancelar)
{
    MensajesQt m;
    InstaladaDurante<ProveedorMensajes> instalada(&m);
    // Closing from the window frame and calling reject() must both answer IDCANCEL.
    for (bool porMarco : {true, false}) {
        QTimer::singleShot(0, [porMarco] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            if (porMarco)
                caja->close();
            else
                caja->reject();
        });
        EXPECT_EQ(CajaMensaje("pregunta", "t", MB_YESNOCANCEL), IDCANCEL);
    }
}
