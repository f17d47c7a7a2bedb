/*
 * Builds the backup settings dialog: a file-name field and a minutes spin box, each with its
 * label, over a row with OK and Cancel. It holds no logic: the two buttons only end the dialog
 * with accept or reject, so whoever shows it reads the two fields afterwards.
 */
#include "programa/FormRespaldo.h"
#include "principal/config.h"

#include "plataforma/gui/textoqt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TFormRespaldo::TFormRespaldo(QWidget *parent) : QDialog(parent)
{
    // The object names are how the language file finds each caption to translate.
    setObjectName(QStringLiteral("FormRespaldo"));
    setWindowTitle(QStringLiteral("Copia de seguridad"));

    LNomberArchivo = new QLabel(QStringLiteral("Nombre del archivo:"), this);
    LNomberArchivo->setObjectName(QStringLiteral("LNomberArchivo"));
    LIntervalo = new QLabel(QStringLiteral("Intervalo (minutos):"), this);
    LIntervalo->setObjectName(QStringLiteral("LIntervalo"));
    EdArchivo = new QLineEdit(this);
    EdArchivo->setObjectName(QStringLiteral("EdArchivo"));
    EdArchivo->setMaxLength(255);
    SpinIntervalo = new QSpinBox(this);
    SpinIntervalo->setObjectName(QStringLiteral("SpinIntervalo"));
    // The intervals the settings keep.
    SpinIntervalo->setRange(1, MinutosRespaldoMaximo);
    // A start value inside the range just set; QSpinBox would clamp one outside it.
    SpinIntervalo->setValue(10);
    LNomberArchivo->setBuddy(EdArchivo);
    LIntervalo->setBuddy(SpinIntervalo);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    // As the default button, Enter pressed in the name field accepts the dialog.
    BOK->setDefault(true);
    BCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(LNomberArchivo, 0, 0);
    rejilla->addWidget(EdArchivo, 0, 1);
    rejilla->addWidget(LIntervalo, 1, 0);
    rejilla->addWidget(SpinIntervalo, 1, 1, Qt::AlignLeft);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    // The button row spans both grid columns, and the stretch before it pushes OK and Cancel to
    // the right.
    rejilla->addLayout(botones, 2, 0, 1, 2);
}
