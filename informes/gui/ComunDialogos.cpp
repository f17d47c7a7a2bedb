/*
 * Builds the pieces the report dialogs share: the department list read from the data module, a
 * drawn sheet picture, the timetable-choice controls with their OK and Cancelar buttons, and the
 * caption suffix of each view kind. EleccionHorarios::Crear and BotonesAceptar::Crear must both
 * run before Colocar, which puts the widgets they made into one column layout on the dialog.
 * Captions are cp1252 text turned into QString by DeCp1252.
 */
#include "informes/gui/ComunDialogos.h"

#include "plataforma/campo.h"
#include "plataforma/gui/textoqt.h"
#include "principal/Modulo.h"
#include "principal/campos.h"
#include "soluciones/vista.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QStringList DepartamentosLista()
{
    QStringList r;
    // With no data module, or with the departments table closed, the list comes back empty.
    if (!DataMod || !DataMod->TablaDepart.Active()) return r;
    TTabla &t = DataMod->TablaDepart;
    // The scan moves the table's cursor, so the row is bookmarked first and restored afterwards,
    // and bound controls are disabled meanwhile so they don't follow every row visited.
    const TBookmark marca = t.GetBookmark();
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) r << DeCp1252(t.FieldByName(campo::DEP)->AsString());
    t.GotoBookmark(marca);
    t.EnableControls();
    return r;
}

QPixmap HojaDibujada(bool apaisada, int lado)
{
    // The long side is 30/32 of lado and the short side 22/32; for lado 25 integer division gives
    // 23 and 17, so a lying sheet is 23 x 17 placed at (1, 4).
    const int largo = lado * 30 / 32, corto = lado * 22 / 32;
    const int w = apaisada ? largo : corto, h = apaisada ? corto : largo;
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    const int x = (lado - w) / 2, y = (lado - h) / 2;
    // The grey shadow is drawn first, 2 pixels down and right, so the white sheet covers all of it
    // but a strip along the right and bottom edges.
    pintor.fillRect(x + 2, y + 2, w, h, QColor(0x80, 0x80, 0x80));
    pintor.fillRect(x, y, w, h, Qt::white);
    pintor.setPen(Qt::black);
    pintor.drawRect(x, y, w - 1, h - 1);
    pintor.setPen(QColor(0xA0, 0xA0, 0xA0));
    // Grey rules every 4 pixels, 4 pixels in from each side, stand for the lines of text on the
    // page.
    for (int l = y + 5; l < y + h - 4; l += 4) pintor.drawLine(x + 4, l, x + w - 5, l);
    return p;
}

void EleccionHorarios::Crear(QDialog *dialogo, const char *textoActual, const char *nombreAbrev)
{
    CBHorActual = Nombrado(new QCheckBox(DeCp1252(textoActual), dialogo), "CBHorActual");
    LDesde = Nombrado(new QLabel(DeCp1252("Desde horario n\xBA"), dialogo), "LDesde");
    EdDesde = Nombrado(new QLineEdit(dialogo), "EdDesde");
    Lhasta = Nombrado(new QLabel(DeCp1252("hasta horario n\xBA"), dialogo), "Lhasta");
    EdHasta = Nombrado(new QLineEdit(dialogo), "EdHasta");
    LAbrev = Nombrado(new QLabel(DeCp1252("Solo los siguientes horarios (abreviaturas separadas por comas)"), dialogo),
                      nombreAbrev);
    EdAbrevHorarios = Nombrado(new QLineEdit(dialogo), "EdAbrevHorarios");
    LDepart = Nombrado(new QLabel(DeCp1252("Departamento:"), dialogo), "LDepart");
    EdDepart = Nombrado(new QComboBox(dialogo), "EdDepart");
    // Editable, so a department not in the list can be typed; index -1 and an empty edit text
    // start the box blank rather than on the first department.
    EdDepart->setEditable(true);
    EdDepart->addItems(DepartamentosLista());
    EdDepart->setCurrentIndex(-1);
    EdDepart->setEditText(QString());
}

void BotonesAceptar::Crear(QDialog *dialogo)
{
    BOK = Nombrado(new QPushButton(QStringLiteral("OK"), dialogo), "BOK");
    BCancelar = Nombrado(new QPushButton(DeCp1252("Cancelar"), dialogo), "BCancelar");
    BOK->setDefault(true);
}

QVBoxLayout *EleccionHorarios::Colocar(QDialog *dialogo, const std::function<void(QVBoxLayout &)> &medio,
                                       const BotonesAceptar &b) const
{
    auto *rango = new QHBoxLayout;
    // The casts give the initializer list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(LDesde), static_cast<QWidget *>(EdDesde),
                       static_cast<QWidget *>(Lhasta), static_cast<QWidget *>(EdHasta)})
        rango->addWidget(w);
    auto *depart = new QHBoxLayout;
    depart->addWidget(LDepart);
    depart->addWidget(EdDepart, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(b.BOK);
    botones->addWidget(b.BCancelar);
    auto *todo = new QVBoxLayout(dialogo);
    todo->addWidget(CBHorActual);
    todo->addLayout(rango);
    todo->addWidget(LAbrev);
    todo->addWidget(EdAbrevHorarios);
    todo->addLayout(depart);
    // The dialog's own controls land between the department row and the button row.
    medio(*todo);
    todo->addLayout(botones);
    return todo;
}

void TituloSeleccion(QDialog &dialogo, int tipoVista)
{
    const char *sufijos[] = {"", " de profesores", " de grupos", " de horarios de aulas",
                             " de horarios de profesores", " de horarios de grupos", " de horarios de aulas"};
    // Only kinds from VistaProfe to VistaAulas change the caption; the suffix is appended to the
    // current caption, so a second call adds it again.
    if (tipoVista >= VistaProfe && tipoVista <= VistaAulas)
        dialogo.setWindowTitle(dialogo.windowTitle() + DeCp1252(sufijos[tipoVista]));
}
