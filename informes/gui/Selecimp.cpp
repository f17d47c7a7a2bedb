/*
 * Builds and runs the print selection dialog for timetables: which timetables to print, the
 * drawing options and the paper. FormCreate fills the controls from the frame's TConfHorario. The
 * paper combo and the orientation buttons refill the width and height. BOKClick checks the seven
 * numeric fields, keeps the parsed sizes and writes every option back into the configuration
 * before the dialog accepts. Seleccion combines those parsed sizes with the timetable range and
 * filters, so it reflects the paper only after an accepted OK.
 */
#include "informes/gui/Selecimp.h"

#include "informes/gui/ComunDialogos.h"
#include "informes/gui/Draw3D.h"
#include "informes/clip.h"
#include "motor/traducir.h"
#include "plataforma/campo.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "principal/Modulo.h"
#include "soluciones/vista.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Converts a cp1252 literal to a QString for the captions.
QString Q(const char *cp1252) { return DeCp1252(cp1252); }


// The decimal mark of the user's regional settings (the program's language sets Qt's default
// locale, not this).
char Separador()
{
    // With a comma in the system setting, Real passes ',' to TextoReal; any other mark gives '.'.
    const QString s = QLocale::system().decimalPoint();
    return s == QStringLiteral(",") ? ',' : '.';
}

QString Real(double v) { return QString::fromLatin1(TextoReal(v, Separador())); }

} // namespace

// FormCreate and Seleccion both use this to decide whether the department filter applies.
bool VistaConDepartamento(int tipoVista) { return tipoVista == VistaProfe || tipoVista == VistaProfes; }

TFormSelecImprimir::TFormSelecImprimir(int tipoVista, TConfHorario *conf, QWidget *owner)
    : QDialog(owner), tipoVista_(tipoVista), conf_(conf)
{
    setObjectName(QStringLiteral("FormSelecImprimir"));
    setWindowTitle(Q("Selecci\xF3n"));
    // Created before the controls, so as the earlier sibling it lies beneath them.
    Draw3D1 = new TDraw3D(this);
    auto caja = [this](const char *nombre, const char *texto) {
        return Nombrado(new QCheckBox(Q(texto), this), nombre);
    };
    auto etiqueta = [](const char *nombre, const char *texto, QWidget *padre) {
        return Nombrado(new QLabel(Q(texto), padre), nombre);
    };
    auto edicion = [](const char *nombre, QWidget *padre) { return Nombrado(new QLineEdit(padre), nombre); };

    e_.Crear(this, "Imprimir solo horario actual", "LabAbrev");
    CBLineas = caja("CBLineas", "Dibujar l\xEDneas");
    CBComentarios = caja("CBComentarios", "A\xF1" "adir comentarios");
    CBListaProf = caja("CBListaProf", "A\xF1" "adir lista de asignaturas");
    CBUnoSolo = caja("CBUnoSolo", "Un solo horario en cada hoja");
    CBBorrador = caja("CBBorrador", "Borrador");
    CBColor = caja("CBColor", "Imprimir en color");
    CBAjustarCeldas = caja("CBAjustarCeldas", "Ajustar celdas en altura");

    GBPapel = Nombrado(new QGroupBox(Q("Papel"), this), "GBPapel");
    LTamPapel = etiqueta("LTamPapel", "Tama\xF1o del papel:", GBPapel);
    CBTamPapel = Nombrado(new QComboBox(GBPapel), "CBTamPapel");
    LAncho = etiqueta("LAncho", "Ancho:", GBPapel);
    EditAncho = edicion("EditAncho", GBPapel);
    LAlto = etiqueta("LAlto", "Alto:", GBPapel);
    EditAlto = edicion("EditAlto", GBPapel);
    LColumnas = etiqueta("LColumnas", "Columnas:", GBPapel);
    EditColumnas = edicion("EditColumnas", GBPapel);
    RGOrienta = Nombrado(new QGroupBox(Q("Orientaci\xF3n"), GBPapel), "RGOrienta");
    BotonesOrienta = new QButtonGroup(RGOrienta);
    auto *orienta = new QGridLayout(RGOrienta);
    // Button ids 0 and 1 are the orientation values stored in the configuration and returned by
    // OrientacionElegida; row 1 shows the sheet drawn by HojaDibujada(true).
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(RGOrienta);
        b->setObjectName(QStringLiteral("RGOrienta%1").arg(i));
        BotonesOrienta->addButton(b, i);
        auto *dibujo = new QLabel(RGOrienta);
        dibujo->setPixmap(HojaDibujada(i == 1));
        orienta->addWidget(b, i, 0);
        orienta->addWidget(dibujo, i, 1);
    }
    GBMargenes = Nombrado(new QGroupBox(Q("M\xE1rgenes"), GBPapel), "GBMargenes");
    LMargenSup = etiqueta("LMargenSup", "Superior:", GBMargenes);
    EditMargenSup = edicion("EditMargenSup", GBMargenes);
    LMargenIzq = etiqueta("LMargenIzq", "Izquierdo:", GBMargenes);
    EditMargenIzq = edicion("EditMargenIzq", GBMargenes);
    LMargenInf = etiqueta("LMargenInf", "Inferior:", GBMargenes);
    EditMargenInf = edicion("EditMargenInf", GBMargenes);
    LMargenDer = etiqueta("LMargenDer", "Derecho:", GBMargenes);
    EditMargenDer = edicion("EditMargenDer", GBMargenes);

    botones_.Crear(this);

    auto *margenes = new QGridLayout(GBMargenes);
    margenes->addWidget(LMargenSup, 0, 0);
    margenes->addWidget(EditMargenSup, 0, 1);
    margenes->addWidget(LMargenIzq, 0, 2);
    margenes->addWidget(EditMargenIzq, 0, 3);
    margenes->addWidget(LMargenInf, 1, 0);
    margenes->addWidget(EditMargenInf, 1, 1);
    margenes->addWidget(LMargenDer, 1, 2);
    margenes->addWidget(EditMargenDer, 1, 3);
    auto *papel = new QGridLayout(GBPapel);
    papel->addWidget(LTamPapel, 0, 0);
    papel->addWidget(CBTamPapel, 0, 1, 1, 3);
    papel->addWidget(LAncho, 1, 0);
    papel->addWidget(EditAncho, 1, 1);
    papel->addWidget(LAlto, 2, 0);
    papel->addWidget(EditAlto, 2, 1);
    papel->addWidget(LColumnas, 3, 0);
    papel->addWidget(EditColumnas, 3, 1);
    papel->addWidget(RGOrienta, 1, 2, 3, 2);
    papel->addWidget(GBMargenes, 4, 0, 1, 4);

    e_.Colocar(this, [this](QVBoxLayout &todo) {
        for (QWidget *w : {CBLineas, CBComentarios, CBListaProf, CBUnoSolo, CBBorrador, CBColor, CBAjustarCeldas})
            todo.addWidget(w);
        todo.addWidget(GBPapel);
    }, botones_);
    // The fixed-size constraint keeps the dialog at its layout's size hint, so the boxes
    // FormCreate hides do not leave empty space.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A new paper row or a new orientation refills the width and height; when MedidasPapel gives
    // no sizes, the edits keep what they hold.
    connect(CBTamPapel, &QComboBox::currentIndexChanged, this, [this] { CBTamPapelChange(); });
    connect(BotonesOrienta, &QButtonGroup::idClicked, this, [this] { CBTamPapelChange(); });
    connect(botones_.BOK, &QPushButton::clicked, this, [this] {
        if (BOKClick()) accept();
    });
    connect(botones_.BCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TFormSelecImprimir::FormCreate()
{
    TituloSeleccion(*this, tipoVista_);
    e_.LAbrev->show();
    e_.EdAbrevHorarios->show();
    // The all-entity views hide comments, subject list, only-current and one-per-sheet; Seleccion
    // then counts only-current as off.
    const bool todos = tipoVista_ == VistaProfes || tipoVista_ == VistaGrupos || tipoVista_ == VistaAulas;
    for (QCheckBox *c : {CBComentarios, CBListaProf, e_.CBHorActual, CBUnoSolo}) c->setVisible(!todos);
    e_.LDepart->setVisible(VistaConDepartamento(tipoVista_));
    e_.EdDepart->setVisible(VistaConDepartamento(tipoVista_));
    // The department text is emptied each time, whatever the configuration holds.
    e_.EdDepart->setEditText(QString());
    // Without a configuration the option boxes and size fields keep their defaults, and the paper
    // combo stays empty.
    if (!conf_) return;

    const TConfHorario &c = *conf_;
    CBLineas->setChecked(c.DibujarLineas);
    CBBorrador->setChecked(c.Borrador);
    CBColor->setChecked(c.VerEnColor);
    CBComentarios->setChecked(c.Comentarios);
    CBListaProf->setChecked(c.ListaProf);
    CBUnoSolo->setChecked(c.UnoPorHoja);
    CBAjustarCeldas->setChecked(c.AjustarCeldas);

    // Blocked so that filling and selecting the row does not run CBTamPapelChange, which would
    // overwrite the stored width and height with the table's.
    const QSignalBlocker bloqueo(CBTamPapel);
    CBTamPapel->clear();
    for (int i = 0; i < NumFilasPapeles(); ++i) CBTamPapel->addItem(Q(TablaPapeles[i].Nombre));
    // A stored row outside the table (a file written elsewhere) shows as the user-defined paper
    // with the stored sizes, which the fields below show in any case.
    const int fila = c.IndicePapel >= 0 && c.IndicePapel < NumFilasPapeles() ? c.IndicePapel : 0;
    CBTamPapel->setCurrentIndex(fila);
    // Any stored orientation other than 0 checks button 1.
    BotonesOrienta->button(c.Orientacion == 0 ? 0 : 1)->setChecked(true);

    EditAncho->setText(Real(c.AnchoPapel));
    EditAlto->setText(Real(c.AltoPapel));
    EditColumnas->setText(QString::number(c.Columnas));
    EditMargenSup->setText(Real(c.MargenSup));
    EditMargenIzq->setText(Real(c.MargenIzq));
    EditMargenInf->setText(Real(c.MargenInf));
    EditMargenDer->setText(Real(c.MargenDer));
}

// Any id but 1 counts as 0, including -1 when no button is checked.
int TFormSelecImprimir::OrientacionElegida() const { return BotonesOrienta->checkedId() == 1 ? 1 : 0; }

void TFormSelecImprimir::CBTamPapelChange()
{
    float ancho = 0, alto = 0;
    if (!MedidasPapel(CBTamPapel->currentIndex(), OrientacionElegida(), ancho, alto)) return;
    EditAncho->setText(Real(ancho));
    EditAlto->setText(Real(alto));
}

bool TFormSelecImprimir::BOKClick()
{
    // The fields go in the same order as `campos` below, which the error lookup depends on.
    const TTextosPapel textos{ACp1252(EditAncho->text()),     ACp1252(EditAlto->text()),
                              ACp1252(EditColumnas->text()),  ACp1252(EditMargenSup->text()),
                              ACp1252(EditMargenIzq->text()), ACp1252(EditMargenInf->text()),
                              ACp1252(EditMargenDer->text())};
    TAjustesPapel a;
    const CampoPapel malo = LeerAjustesPapel(textos, a);
    if (malo != CampoPapel::Ninguno) {
        struct {
            QLabel *etiqueta;
            QLineEdit *campo;
        } const campos[] = {{LAncho, EditAncho},         {LAlto, EditAlto},
                            {LColumnas, EditColumnas},   {LMargenSup, EditMargenSup},
                            {LMargenIzq, EditMargenIzq}, {LMargenInf, EditMargenInf},
                            {LMargenDer, EditMargenDer}};
        // The row is the field value minus one; for example, a value of 3 picks the Columnas pair
        // and the value 1 picks Ancho.
        const auto &m = campos[static_cast<int>(malo) - 1];
        std::string nombre = ACp1252(m.etiqueta->text());
        // A trailing colon is dropped from the label, so "Alto:" is named as "Alto" in the
        // message.
        if (!nombre.empty() && nombre.back() == ':') nombre.pop_back();
        CajaMensaje(TextoMensaje("SValorPapelNoValido", "Valor no v\xE1lido en el campo") + " \"" + nombre + "\".",
                    TituloAtencion, MB_OK | MB_ICONWARNING);
        // Focus and selection go to the bad field so the user can retype it; the dialog stays open
        // because false is returned.
        m.campo->setFocus();
        m.campo->selectAll();
        return false;
    }
    // The parsed sizes are kept for Seleccion even when there is no configuration to write them
    // to.
    leidos_ = a;
    if (!conf_) return true;
    TConfHorario &c = *conf_;
    c.DibujarLineas = CBLineas->isChecked();
    c.Borrador = CBBorrador->isChecked();
    // With Borrador checked, VerEnColor is stored false whatever the colour box says.
    c.VerEnColor = CBColor->isChecked() && !c.Borrador;
    c.Comentarios = CBComentarios->isChecked();
    c.ListaProf = CBListaProf->isChecked();
    c.UnoPorHoja = CBUnoSolo->isChecked();
    c.AjustarCeldas = CBAjustarCeldas->isChecked();
    // The row and the typed sizes are stored separately; on reopening, FormCreate shows the stored
    // sizes even if they differ from the row's.
    c.IndicePapel = CBTamPapel->currentIndex();
    c.Orientacion = OrientacionElegida();
    c.AnchoPapel = a.Ancho;
    c.AltoPapel = a.Alto;
    c.Columnas = a.Columnas;
    c.MargenSup = a.MargenSup;
    c.MargenIzq = a.MargenIzq;
    c.MargenInf = a.MargenInf;
    c.MargenDer = a.MargenDer;
    return true;
}

TSeleccionImpresion TFormSelecImprimir::Seleccion() const
{
    TSeleccionImpresion s;
    s.Orientacion = OrientacionElegida();
    s.Papel = leidos_;
    // A hidden only-current box counts as off, whatever it holds.
    s.SoloActual = e_.CBHorActual->isChecked() && !e_.CBHorActual->isHidden();
    s.HorarioDesde = NumeroInicial(ACp1252(e_.EdDesde->text()));
    s.HorarioHasta = NumeroInicial(ACp1252(e_.EdHasta->text()));
    s.FiltroAbrev = FiltroAbreviaturas(ACp1252(e_.EdAbrevHorarios->text()));
    // Trailing blanks are removed from the department text; in other views FiltroDepart keeps its
    // default.
    if (VistaConDepartamento(tipoVista_)) s.FiltroDepart = SinBlancosFinales(ACp1252(e_.EdDepart->currentText()));
    return s;
}
