/*
 * Shows the general parameters (days, hours, six cuts, per-teacher daily limits and seven options)
 * for editing. FormCreate copies ParametrosActuales into the controls. OK gathers them into a
 * TParametrosGenerales and closes with whatever AceptarParametrosGenerales returns, while Cancel,
 * Escape and closing the window give ParaGenCancelado. EjecutarParametrosGenerales runs the
 * dialog, shows it again for as long as the result is ParaGenRepetir, and publishes it through
 * FormParaGen only during that run.
 */
#include "programa/FormParaGen.h"

#include "plataforma/gui/textoqt.h"
#include "programa/VentanaPrincipal.h"
#include "principal/parametros.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Null except while EjecutarParametrosGenerales runs the dialog.
TFormParaGen *FormParaGen = nullptr;

namespace {

QSpinBox *Numero(QWidget *padre, const QString &nombre, int desde, int hasta)
{
    auto *s = new QSpinBox(padre);
    s->setObjectName(nombre);
    // setValue keeps to the range: a stored NumDias of 9 would show as 7 and be saved as 7 on OK.
    s->setRange(desde, hasta);
    return s;
}

QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto, QWidget *amigo)
{
    auto *l = new QLabel(DeCp1252(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setBuddy(amigo);
    return l;
}

QCheckBox *Casilla(QWidget *padre, const char *nombre, const char *texto)
{
    auto *c = new QCheckBox(DeCp1252(texto), padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

} // namespace

TFormParaGen::TFormParaGen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormParaGen"));
    setWindowTitle(DeCp1252("Par\xE1metros generales"));

    EdDias = Numero(this, QStringLiteral("EdDias"), 1, 7);
    EdHoras = Numero(this, QStringLiteral("EdHoras"), 1, 20);
    for (int k = 0; k < 6; ++k)
        EdCorte[k] = Numero(this, QStringLiteral("EdCorte%1").arg(k + 1), 0, 20);
    EdMaxHoras = Numero(this, QStringLiteral("EdMaxHoras"), 0, 20);
    EdMinHoras = Numero(this, QStringLiteral("EdMinHoras"), 0, 20);
    LDias = Etiqueta(this, "LDias", "N\xFAmero de &dias (1..7):", EdDias);
    LHoras = Etiqueta(this, "LHoras", "N\xFAmero de &horas (1..20):", EdHoras);
    // The cuts' label is tied to the first cut box.
    LCortes = Etiqueta(this, "LCortes", "Co&rtes (0..20):", EdCorte[0]);
    LMaxHoras = Etiqueta(this, "LMaxHoras",
                         "N\xFAmero &m\xE1ximo de horas por profesor y d\xED" "a (0..20):", EdMaxHoras);
    LMinHoras = Etiqueta(this, "LMinHoras",
                         "N\xFAmero m\xED&nimo de horas por profesor y d\xED" "a (0..20):", EdMinHoras);

    // The option boxes are children of this group, laid out inside it by Disponer.
    PanelFacil = new QGroupBox(QStringLiteral("DOVIRA facil"), this);
    PanelFacil->setObjectName(QStringLiteral("PanelFacil"));
    CBMediasHoras = Casilla(PanelFacil, "CBMediasHoras", "Usar medias horas");
    CBPrGrAs = Casilla(PanelFacil, "CBPrGrAs", "Usar Vista Pr/Gr/As");
    CBProfIndet = Casilla(PanelFacil, "CBProfIndet", "Usar profesor indeterminado");
    CBAulaIndet = Casilla(PanelFacil, "CBAulaIndet", "Usar aula indeterminada");
    CBConexFlex = Casilla(PanelFacil, "CBConexFlex", "Usar Conexiones flexibles");
    CBMacrosPref = Casilla(PanelFacil, "CBMacrosPref", "Usar macros para definir preferencias");
    CBNoNuevosNomasgProfGrupAula = Casilla(PanelFacil, "CBNoNuevosNomasgProfGrupAula",
                                           "Impedir cambiar nombres de asigs, profes, grupos y aulas.");

    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    connect(BOK, &QPushButton::clicked, this, &TFormParaGen::BOKClick);
    // Cancel closes with ParaGenCancelado instead of the 0 a plain reject gives.
    connect(BCancelar, &QPushButton::clicked, this, [this] { done(ParaGenCancelado); });

    Disponer();
    FormCreate();
}

void TFormParaGen::Disponer()
{
    auto *rejilla = new QGridLayout;
    rejilla->addWidget(LDias, 0, 0);
    rejilla->addWidget(EdDias, 0, 1, Qt::AlignLeft);
    rejilla->addWidget(LHoras, 1, 0);
    rejilla->addWidget(EdHoras, 1, 1, Qt::AlignLeft);
    rejilla->addWidget(LCortes, 2, 0);
    auto *cortes = new QHBoxLayout;
    for (QSpinBox *c : EdCorte) cortes->addWidget(c);
    cortes->addStretch();
    rejilla->addLayout(cortes, 2, 1);
    rejilla->addWidget(LMaxHoras, 3, 0);
    rejilla->addWidget(EdMaxHoras, 3, 1, Qt::AlignLeft);
    rejilla->addWidget(LMinHoras, 4, 0);
    rejilla->addWidget(EdMinHoras, 4, 1, Qt::AlignLeft);

    auto *opciones = new QVBoxLayout(PanelFacil);
    for (QCheckBox *c : {CBMediasHoras, CBPrGrAs, CBProfIndet, CBAulaIndet, CBConexFlex,
                         CBMacrosPref, CBNoNuevosNomasgProfGrupAula})
        opciones->addWidget(c);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);

    auto *caja = new QVBoxLayout(this);
    caja->addLayout(rejilla);
    caja->addWidget(PanelFacil);
    caja->addLayout(botones);
}

void TFormParaGen::FormCreate()
{
    // The controls start from the parameters in use; any non-zero option flag checks its box.
    const TParametrosGenerales p = ParametrosActuales();
    EdDias->setValue(p.NumDias);
    EdHoras->setValue(p.NumHoras);
    for (int k = 0; k < 6; ++k) EdCorte[k]->setValue(p.Cortes[k]);
    EdMaxHoras->setValue(p.MaxHorasProfDia);
    EdMinHoras->setValue(p.MinHorasProfDia);
    CBMediasHoras->setChecked(p.UsarMediasHoras != 0);
    CBPrGrAs->setChecked(p.UsarVistaPrGrAs != 0);
    CBProfIndet->setChecked(p.UsarProfIndeterminado != 0);
    CBAulaIndet->setChecked(p.UsarAulaIndeterminada != 0);
    CBConexFlex->setChecked(p.UsarConexFlexibles != 0);
    CBMacrosPref->setChecked(p.UsarMacrosPref != 0);
    CBNoNuevosNomasgProfGrupAula->setChecked(p.ImpedirCambiarNombres != 0);
}

void TFormParaGen::BOKClick()
{
    TParametrosGenerales p;
    p.NumDias = EdDias->value();
    p.NumHoras = EdHoras->value();
    for (int k = 0; k < 6; ++k) p.Cortes[k] = EdCorte[k]->value();
    p.MaxHorasProfDia = EdMaxHoras->value();
    p.MinHorasProfDia = EdMinHoras->value();
    p.UsarMediasHoras = CBMediasHoras->isChecked();
    p.UsarVistaPrGrAs = CBPrGrAs->isChecked();
    p.UsarProfIndeterminado = CBProfIndet->isChecked();
    p.UsarAulaIndeterminada = CBAulaIndet->isChecked();
    p.UsarConexFlexibles = CBConexFlex->isChecked();
    p.UsarMacrosPref = CBMacrosPref->isChecked();
    p.ImpedirCambiarNombres = CBNoNuevosNomasgProfGrupAula->isChecked();
    // Whatever AceptarParametrosGenerales returns becomes exec's result; ParaGenRepetir makes the
    // caller show the dialog again with the user's values kept, since FormCreate is not run again.
    done(AceptarParametrosGenerales(p));
}

void TFormParaGen::reject()
{
    // Escape and closing the window come here, so they give ParaGenCancelado too.
    done(ParaGenCancelado);
}

int EjecutarParametrosGenerales(VentanaPrincipal &ventana)
{
    // The dialog lives on the stack over the main window and is translated once, before the first
    // showing.
    TFormParaGen dialogo(&ventana.Ventana());
    ventana.TraducirForm(&dialogo);
    FormParaGen = &dialogo;
    int r;
    do {
        r = dialogo.exec();
        // Shown again where the user left it: a dialog not moved by the program is centred anew
        // over the window each time it is shown.
        if (r == ParaGenRepetir) dialogo.move(dialogo.pos());
    } while (r == ParaGenRepetir);
    // Cleared before the dialog is destroyed on return, so the pointer never outlives it.
    FormParaGen = nullptr;
    return r;
}
