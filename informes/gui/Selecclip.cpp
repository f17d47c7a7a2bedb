/*
 * Builds the clipboard-copy selection dialog and runs a solution frame's two copy commands. The
 * dialog reuses the shared timetable-choice controls (e_) and OK/Cancel buttons, adds the copy
 * options, and reports them through Seleccion. Copiar shows the dialog and reads its selection. It
 * then turns the frame's view kind, current resource and active configuration into text through
 * informes/clip.h and puts that text on the clipboard. TDialogosInformes forwards the frame's
 * hooks to these free functions.
 */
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

// Converts a cp1252 literal to a QString; every caption in this file is written in cp1252.
QString Q(const char *cp1252) { return DeCp1252(cp1252); }


} // namespace

TFormSelecClip::TFormSelecClip(int tipoVista, QWidget *owner) : QDialog(owner), tipoVista_(tipoVista)
{
    setObjectName(QStringLiteral("FormSelecClip"));
    setWindowTitle(Q("Selecci\xF3n"));
    // Created before the other children, so as the earlier sibling it lies beneath them.
    Draw3D1 = new TDraw3D(this);
    auto caja = [this](const char *nombre, const char *texto) {
        return Nombrado(new QCheckBox(Q(texto), this), nombre);
    };
    e_.Crear(this, "Solo horario actual", "LAbrev");
    CBIdent = caja("CBIdent", "Incluir identificador de cada horario");
    CBDias = caja("CBDias", "Poner encabezamiento de d\xED" "as");
    CBHoras = caja("CBHoras", "Poner encabezamiento de horas");
    CBMarcas = caja("CBMarcas", "A\xF1" "adir marcas de principio y fin de horario (DINICIO y DFIN)");
    // Marks start checked, but setChecked emits no clicked signal, so the other boxes are not
    // cleared here.
    CBMarcas->setChecked(true);
    Panel1 = Nombrado(new QWidget(this), "Panel1");
    LTexto = Nombrado(new QLabel(Q("Se copiar\xE1n los horarios en el portapapeles de Windows. Para convertir "
                                   "en tabla, pegar en un documento.        Las celdas se separan mediante "
                                   "tabuladores."),
                                 Panel1),
                      "LTexto");
    LTexto->setWordWrap(true);
    (new QVBoxLayout(Panel1))->addWidget(LTexto);
    botones_.Crear(this);
    // The copy options go between the shared choice controls and the buttons, in the order listed.
    e_.Colocar(this, [this](QVBoxLayout &todo) {
        for (QWidget *w : {CBIdent, CBDias, CBHoras, CBMarcas}) todo.addWidget(w);
        todo.addWidget(Panel1);
    }, botones_);

    connect(CBMarcas, &QCheckBox::clicked, this, &TFormSelecClip::CBMarcasClick);
    connect(botones_.BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(botones_.BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because it needs e_'s department controls to exist already.
    FormCreate();
}

void TFormSelecClip::FormCreate()
{
    TituloSeleccion(*this, tipoVista_);
    // Only the teacher views show the department; for other kinds both controls are hidden, so
    // Seleccion leaves Departamento unset.
    const bool profes = tipoVista_ == VistaProfe || tipoVista_ == VistaProfes;
    e_.LDepart->setVisible(profes);
    e_.EdDepart->setVisible(profes);
}

// Hiding matters as much as unchecking: Seleccion counts a hidden box as off even if it is
// checked.
void TFormSelecClip::SinMarcasNiIdentificador()
{
    CBMarcas->setChecked(false);
    CBMarcas->hide();
    CBIdent->hide();
}

void TFormSelecClip::CBMarcasClick()
{
    // Only checking the marks box clears the identifier and both headings; unchecking it leaves
    // them as they are.
    if (!CBMarcas->isChecked()) return;
    for (QCheckBox *c : {CBIdent, CBDias, CBHoras}) c->setChecked(false);
}

TSeleccionClip TFormSelecClip::Seleccion() const
{
    TSeleccionClip s;
    s.SoloActual = e_.CBHorActual->isChecked();
    s.Desde = NumeroInicial(ACp1252(e_.EdDesde->text()));
    s.Hasta = NumeroInicial(ACp1252(e_.EdHasta->text()));
    s.Abreviaturas = ACp1252(e_.EdAbrevHorarios->text());
    // The department is read only while its edit is visible, which means only for the teacher
    // views.
    if (!e_.EdDepart->isHidden()) s.Departamento = ACp1252(e_.EdDepart->currentText());
    s.Identificador = CBIdent->isChecked() && !CBIdent->isHidden();
    s.Dias = CBDias->isChecked();
    s.Horas = CBHoras->isChecked();
    s.Marcas = CBMarcas->isChecked() && !CBMarcas->isHidden();
    return s;
}

void PonerEnPortapapeles(const std::string &texto)
{
    // The clipboard is cleared first, so an empty text leaves it empty instead of keeping the
    // previous contents.
    QClipboard *c = QGuiApplication::clipboard();
    c->clear();
    if (!texto.empty()) c->setText(DeCp1252(texto));
}

namespace {

void Copiar(TMarcoSoluc &marco, bool lista)
{
    TFormSelecClip d(marco.TipoVista(), &marco);
    if (lista) d.SinMarcasNiIdentificador();
    if (VentanaSoluciones *v = Instalado<VentanaSoluciones>()) v->TraducirForm(&d);
    const int resultado = d.exec();
    // The selection is read whatever the result, but it is used only after acceptance and only
    // while the frame has an active configuration.
    const TSeleccionClip sel = d.Seleccion();
    if (resultado != QDialog::Accepted || !marco.ConfActiva) return;
    // The view kind and current resource are read after the dialog closes, so they are the frame's
    // values at that moment.
    const TVistaClip vista{marco.TipoVista(), marco.RecursoActual, marco.ConfActiva};
    PonerEnPortapapeles(lista ? TextoListaHorariosClip(vista, sel) : TextoHorariosClip(vista, sel));
}

} // namespace

void CopiarHorariosClip(TMarcoSoluc &marco) { Copiar(marco, false); }
void CopiarListaHorariosClip(TMarcoSoluc &marco) { Copiar(marco, true); }

void TDialogosInformes::ConfigurarCelda(TMarcoSoluc &marco) { ConfigurarCeldaMarco(marco); }
void TDialogosInformes::CopiarHorariosClip(TMarcoSoluc &marco) { ::CopiarHorariosClip(marco); }
void TDialogosInformes::CopiarListaHorariosClip(TMarcoSoluc &marco) { ::CopiarListaHorariosClip(marco); }
