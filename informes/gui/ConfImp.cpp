/*
 * Builds the paper-size and orientation dialog at fixed positions; each radio group is backed by a
 * QButtonGroup whose ids are the item numbers that Papel and Orientacion read back.
 * PreguntarConfImp creates it on the stack, translates it through whichever main window is
 * installed, selects the first item of both groups, runs it modally and returns both choices
 * together with whether it was accepted.
 */
#include "informes/gui/ConfImp.h"

#include "datos/gui/VentanaDatos.h"
#include "informes/gui/ComunDialogos.h"
#include "informes/gui/Draw3D.h"
#include "plataforma/gui/foco.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "soluciones/gui/VentanaSoluciones.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QGroupBox *GrupoRadio(QWidget *padre, const char *nombre, const char *titulo, QRect r)
{
    // A bold Arial title, placed at a fixed rectangle in the parent's coordinates.
    auto *g = Nombrado(new QGroupBox(DeCp1252(titulo), padre), nombre);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    g->setFont(f);
    g->setGeometry(r);
    return g;
}

QRadioButton *Radio(QGroupBox *g, QButtonGroup *grupo, int item, const char *texto, const char *nombre, int x)
{
    auto *b = Nombrado(new QRadioButton(DeCp1252(texto), g), nombre);
    b->setGeometry(x, 20, 80, 20);
    // The id given here is what checkedId returns, so the items 0 and 1 are the values Papel and
    // Orientacion report.
    grupo->addButton(b, item);
    return b;
}

} // namespace

TFormConfImp::TFormConfImp(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormConfImp"));
    setWindowTitle(DeCp1252("Imprimir en "));
    // The dialog stays above other windows and shows the context help button in its title bar.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowContextHelpButtonHint);
    setFixedSize(215, 180);
    // Choosing the paper leaves the page being printed as it is.
    PrestarFoco(this);
    Draw3D1 = new TDraw3D(this);

    RGPapel = GrupoRadio(this, "RGPapel", "Tama\xF1o de hoja", QRect(8, 8, 199, 50));
    BotonesPapel = new QButtonGroup(RGPapel);
    RBA4 = Radio(RGPapel, BotonesPapel, 0, "A4", "RGPapel0", 10);
    RBA3 = Radio(RGPapel, BotonesPapel, 1, "A3", "RGPapel1", 105);

    RGOrienta = GrupoRadio(this, "RGOrienta", "Orientaci\xF3n", QRect(8, 64, 199, 70));
    BotonesOrienta = new QButtonGroup(RGOrienta);
    // The orientation items have no text; the pictures beside them act as their captions, so each
    // item is narrowed to its circle.
    RBVertical = Radio(RGOrienta, BotonesOrienta, 0, "", "RGOrienta0", 10);
    RBApaisada = Radio(RGOrienta, BotonesOrienta, 1, "", "RGOrienta1", 105);
    RBVertical->setGeometry(10, 30, 20, 20);
    RBApaisada->setGeometry(105, 30, 20, 20);
    // The pictures stand beside their items; a click on one chooses its orientation.
    auto imagen = [this](const char *nombre, bool apaisada, QRect r, QRadioButton *item) {
        auto *b = Nombrado(new QToolButton(RGOrienta), nombre);
        b->setAutoRaise(true);
        // The sheet is drawn 25 pixels square, and the icon size takes the rectangle's size: 16 x
        // 25 for the upright sheet, 25 x 15 for the lying one.
        b->setIcon(QIcon(HojaDibujada(apaisada, 25)));
        b->setIconSize(r.size());
        b->setGeometry(r);
        // The radio item is the connection's context, so the link goes away with it.
        connect(b, &QToolButton::clicked, item, [item] { item->setChecked(true); });
        return b;
    };
    fcImageBtn1 = imagen("fcImageBtn1", false, QRect(34, 24, 16, 25), RBVertical);
    fcImageBtn2 = imagen("fcImageBtn2", true, QRect(129, 29, 25, 15), RBApaisada);

    BOK = Nombrado(new QPushButton(QStringLiteral("OK"), this), "BOK");
    BOK->setGeometry(24, 145, 75, 25);
    BOK->setDefault(true);
    BitBtn1 = Nombrado(new QPushButton(DeCp1252("Cancelar"), this), "BitBtn1");
    BitBtn1->setGeometry(116, 145, 75, 25);
    // OK and Cancelar only close the dialog; the choices stay readable afterwards.
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormConfImp::Papel() const { return BotonesPapel->checkedId(); }
int TFormConfImp::Orientacion() const { return BotonesOrienta->checkedId(); }
void TFormConfImp::ElegirPapel(int item) { BotonesPapel->button(item)->setChecked(true); }
void TFormConfImp::ElegirOrientacion(int item) { BotonesOrienta->button(item)->setChecked(true); }

RespuestaConfImp PreguntarConfImp(QWidget *owner)
{
    TFormConfImp d(owner);
    // The solutions window is tried first, then the data window; with neither installed the dialog
    // keeps its built-in Spanish captions.
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&d);
    else if (VentanaDatos *v = Instalado<VentanaDatos>()) v->TraducirForm(&d);
    d.ElegirOrientacion(0);
    d.ElegirPapel(0);
    RespuestaConfImp r;
    r.Aceptada = d.exec() == QDialog::Accepted;
    // Both choices are read even after Cancelar, so the caller has to check Aceptada.
    r.Papel = d.Papel();
    r.Orientacion = d.Orientacion();
    return r;
}
