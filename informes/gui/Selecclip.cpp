#include "informes/gui/Selecclip.h"

#include "informes/gui/Celda.h"
#include "informes/gui/ComunDialogos.h"
#include "informes/gui/Draw3D.h"
#include "plataforma/campo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/servicio.h"
#include "principal/Modulo.h"
#include "soluciones/gui/MarcoSoluc.h"
#include "soluciones/gui/VentanaSoluciones.h"
#include "soluciones/vista.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const char *cp1252) { return DeCp1252(cp1252); }


} // namespace

TFormSelecClip::TFormSelecClip(int tipoVista, QWidget *owner) : QDialog(owner), tipoVista_(tipoVista)
{
    setObjectName(QStringLiteral("FormSelecClip"));
    setWindowTitle(Q("Selecci\xF3n"));
    Draw3D1 = new TDraw3D(this);
    auto caja = [this](const char *nombre, const char *texto) {
        return Nombrado(new QCheckBox(Q(texto), this), nombre);
    };
    CBHorActual = caja("CBHorActual", "Solo horario actual");
    LDesde = Nombrado(new QLabel(Q("Desde horario n\xBA"), this), "LDesde");
    EdDesde = Nombrado(new QLineEdit(this), "EdDesde");
    Lhasta = Nombrado(new QLabel(Q("hasta horario n\xBA"), this), "Lhasta");
    EdHasta = Nombrado(new QLineEdit(this), "EdHasta");
    LAbrev = Nombrado(new QLabel(Q("Solo los siguientes horarios (abreviaturas separadas por comas)"), this),
                      "LAbrev");
    EdAbrevHorarios = Nombrado(new QLineEdit(this), "EdAbrevHorarios");
    LDepart = Nombrado(new QLabel(Q("Departamento:"), this), "LDepart");
    EdDepart = Nombrado(new QComboBox(this), "EdDepart");
    EdDepart->setEditable(true);
    EdDepart->addItems(DepartamentosLista());
    EdDepart->setCurrentIndex(-1);
    EdDepart->setEditText(QString());
    CBIdent = caja("CBIdent", "Incluir identificador de cada horario");
    CBDias = caja("CBDias", "Poner encabezamiento de d\xED" "as");
    CBHoras = caja("CBHoras", "Poner encabezamiento de horas");
    CBMarcas = caja("CBMarcas", "A\xF1" "adir marcas de principio y fin de horario (DINICIO y DFIN)");
    CBMarcas->setChecked(true);
    Panel1 = Nombrado(new QWidget(this), "Panel1");
    LTexto = Nombrado(new QLabel(Q("Se copiar\xE1n los horarios en el portapapeles de Windows. Para convertir "
                                   "en tabla, pegar en un documento.        Las celdas se separan mediante "
                                   "tabuladores."),
                                 Panel1),
                      "LTexto");
    LTexto->setWordWrap(true);
    (new QVBoxLayout(Panel1))->addWidget(LTexto);
    BOK = Nombrado(new QPushButton(QStringLiteral("OK"), this), "BOK");
    BCancelar = Nombrado(new QPushButton(Q("Cancelar"), this), "BCancelar");
    BOK->setDefault(true);

    auto *rango = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(LDesde), static_cast<QWidget *>(EdDesde),
                       static_cast<QWidget *>(Lhasta), static_cast<QWidget *>(EdHasta)})
        rango->addWidget(w);
    auto *depart = new QHBoxLayout;
    depart->addWidget(LDepart);
    depart->addWidget(EdDepart, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(BOK);
    botones->addWidget(BCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(CBHorActual);
    todo->addLayout(rango);
    todo->addWidget(LAbrev);
    todo->addWidget(EdAbrevHorarios);
    todo->addLayout(depart);
    for (QWidget *w : {CBIdent, CBDias, CBHoras, CBMarcas}) todo->addWidget(w);
    todo->addWidget(Panel1);
    todo->addLayout(botones);

    connect(CBMarcas, &QCheckBox::clicked, this, &TFormSelecClip::CBMarcasClick);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TFormSelecClip::FormCreate()
{
    const char *sufijos[] = {"", " de profesores", " de grupos", " de horarios de aulas",
                             " de horarios de profesores", " de horarios de grupos", " de horarios de aulas"};
    if (tipoVista_ >= VistaProfe && tipoVista_ <= VistaAulas)
        setWindowTitle(windowTitle() + Q(sufijos[tipoVista_]));
    const bool profes = tipoVista_ == VistaProfe || tipoVista_ == VistaProfes;
    LDepart->setVisible(profes);
    EdDepart->setVisible(profes);
}

void TFormSelecClip::CBMarcasClick()
{
    if (!CBMarcas->isChecked()) return;
    for (QCheckBox *c : {CBIdent, CBDias, CBHoras}) c->setChecked(false);
}

TSeleccionClip TFormSelecClip::Seleccion() const
{
    TSeleccionClip s;
    s.SoloActual = CBHorActual->isChecked();
    s.Desde = NumeroInicial(ACp1252(EdDesde->text()));
    s.Hasta = NumeroInicial(ACp1252(EdHasta->text()));
    s.Abreviaturas = ACp1252(EdAbrevHorarios->text());
    if (!EdDepart->isHidden()) s.Departamento = ACp1252(EdDepart->currentText());
    s.Identificador = CBIdent->isChecked() && !CBIdent->isHidden();
    s.Dias = CBDias->isChecked();
    s.Horas = CBHoras->isChecked();
    s.Marcas = CBMarcas->isChecked() && !CBMarcas->isHidden();
    return s;
}

void PonerEnPortapapeles(const std::string &texto)
{
    QClipboard *c = QGuiApplication::clipboard();
    c->clear();
    if (!texto.empty()) c->setText(DeCp1252(texto));
}

namespace {

void Copiar(TMarcoSoluc &marco, bool lista)
{
    TFormSelecClip d(marco.TipoVista(), &marco);
    if (lista) {
        d.CBMarcas->setChecked(false);
        d.CBMarcas->hide();
        d.CBIdent->hide();
    }
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&d);
    const int resultado = d.exec();
    const TSeleccionClip sel = d.Seleccion();
    if (resultado != QDialog::Accepted || !marco.ConfActiva) return;
    const TVistaClip vista{marco.TipoVista(), marco.RecursoActual, marco.ConfActiva};
    PonerEnPortapapeles(lista ? TextoListaHorariosClip(vista, sel) : TextoHorariosClip(vista, sel));
}

} // namespace

void CopiarHorariosClip(TMarcoSoluc &marco) { Copiar(marco, false); }
void CopiarListaHorariosClip(TMarcoSoluc &marco) { Copiar(marco, true); }

void TDialogosInformes::ConfigurarCelda(TMarcoSoluc &marco) { ConfigurarCeldaMarco(marco); }
void TDialogosInformes::CopiarHorariosClip(TMarcoSoluc &marco) { ::CopiarHorariosClip(marco); }
void TDialogosInformes::CopiarListaHorariosClip(TMarcoSoluc &marco) { ::CopiarListaHorariosClip(marco); }
