/*
 * Runs the three-step merge wizard. The constructor stacks three sunken panels in one place, and
 * MostrarPaso shows only the panel for PasoActual. Siguiente and Anterior move PasoActual between
 * 1 and 3. In step 1 the two chosen paths are kept as the text of LHorario11 and LHorario12, and
 * Ruta reads them back from there. Entering step 2 reads both headers, proposes a start for each
 * file and shows the merged range. Entering step 3 merges at once and closes with Tag. mostrando_
 * keeps the code's own filling of the start edits from being taken as the user's typing.
 */
#include "programa/FormAsistenteFundirHorarios.h"

#include "motor/traducir.h"
#include "plataforma/archivos.h"
#include "plataforma/gui/ayuda.h"
#include "plataforma/gui/dialogoscomunes.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/mensajes.h"
#include "plataforma/progreso.h"
#include "principal/archivodatos.h"
#include "principal/fusion.h"
#include "principal/tablastrabajo.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Word wrap lets the long explanations of each step fit the fixed width of the panels.
QLabel *Etiqueta(QWidget *padre, const char *nombre, const char *texto)
{
    auto *l = new QLabel(DeCp1252(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setWordWrap(true);
    return l;
}

QPushButton *Boton(QWidget *padre, const char *nombre, const char *texto)
{
    auto *b = new QPushButton(DeCp1252(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

QFrame *Panel(QWidget *padre, const char *nombre)
{
    auto *p = new QFrame(padre);
    p->setObjectName(QString::fromLatin1(nombre));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    return p;
}

} // namespace

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAsistenteFundirHorarios"));
    // The size is fixed, and the margins and spacings below are kept tight so the tallest step,
    // step 2, fits in 244 pixels.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(507, 244);

    Draw3D1 = Panel(this, "Draw3D1");
    LTexto11 = Etiqueta(Draw3D1, "LTexto11", "Seleccione los horarios que quiere combinar");
    LTexto12 = Etiqueta(Draw3D1, "LTexto12",
                        "Los horarios deben haber sido confeccionados con Seltavio A6 o versiones "
                        "posteriores. Si han sido realizados con alguna versi\xF3n anterior,  "
                        "pueden ser cargados y salvados de  nuevo con esta vesi\xF3n.");
    BHorario1 = Boton(Draw3D1, "BHorario1", "&Horario &1");
    BHorario2 = Boton(Draw3D1, "BHorario2", "&Horario &2");
    // The path labels start empty, so Ruta returns an empty path until a file is chosen.
    LHorario11 = Etiqueta(Draw3D1, "LHorario11", "");
    LHorario12 = Etiqueta(Draw3D1, "LHorario12", "");
    auto *r1 = new QGridLayout(Draw3D1);
    r1->addWidget(LTexto11, 0, 0, 1, 2);
    r1->addWidget(LTexto12, 1, 0, 1, 2);
    r1->addWidget(BHorario1, 2, 0);
    r1->addWidget(LHorario11, 2, 1);
    r1->addWidget(BHorario2, 3, 0);
    r1->addWidget(LHorario12, 3, 1);

    Draw3D2 = Panel(this, "Draw3D2");
    LTexto21 = Etiqueta(Draw3D2, "LTexto21",
                        "Compruebe o modifique las horas de comienzo. Tenga en cuenta que se "
                        "perder\xE1n  las horas por encima de la n\xBA 20.");
    LHorario = Etiqueta(Draw3D2, "LHorario", "Horario");
    LHoras = Etiqueta(Draw3D2, "LHoras", "Horas");
    LComienzo = Etiqueta(Draw3D2, "LComienzo", "Comienzo");
    LHorario21 = Etiqueta(Draw3D2, "LHorario21", "");
    LHorario22 = Etiqueta(Draw3D2, "LHorario22", "");
    LnHoras1 = Etiqueta(Draw3D2, "LnHoras1", "");
    LnHoras2 = Etiqueta(Draw3D2, "LnHoras2", "");
    EdCom1 = new QLineEdit(Draw3D2);
    EdCom1->setObjectName(QStringLiteral("EdCom1"));
    EdCom2 = new QLineEdit(Draw3D2);
    EdCom2->setObjectName(QStringLiteral("EdCom2"));
    LHorarioCombinado = Etiqueta(Draw3D2, "LHorarioCombinado", "Horario combinado");
    LComienzo2 = Etiqueta(Draw3D2, "LComienzo2", "Comienzo");
    LFinal = Etiqueta(Draw3D2, "LFinal", "Final");
    LComHor = Etiqueta(Draw3D2, "LComHor", "");
    LFinHor = Etiqueta(Draw3D2, "LFinHor", "");
    LTexto22 = Etiqueta(Draw3D2, "LTexto22",
                        "Si coinciden conexiones en los dos horarios, se cambiar\xE1n los n\xFAmeros "
                        "de las del segundo .");
    // The step's texts, headings, edits and results fit the wizard's height only close together.
    EdCom1->setFixedSize(60, 22);
    EdCom2->setFixedSize(60, 22);
    auto *r2 = new QGridLayout(Draw3D2);
    r2->setContentsMargins(8, 4, 8, 4);
    r2->setVerticalSpacing(2);
    r2->addWidget(LTexto21, 0, 0, 1, 3);
    r2->addWidget(LHorario, 1, 0);
    r2->addWidget(LHoras, 1, 1);
    r2->addWidget(LComienzo, 1, 2);
    r2->addWidget(LHorario21, 2, 0);
    r2->addWidget(LnHoras1, 2, 1);
    r2->addWidget(EdCom1, 2, 2);
    r2->addWidget(LHorario22, 3, 0);
    r2->addWidget(LnHoras2, 3, 1);
    r2->addWidget(EdCom2, 3, 2);
    r2->addWidget(LHorarioCombinado, 4, 0);
    r2->addWidget(LComienzo2, 4, 1);
    r2->addWidget(LFinal, 4, 2);
    r2->addWidget(LComHor, 5, 1);
    r2->addWidget(LFinHor, 5, 2);
    r2->addWidget(LTexto22, 6, 0, 1, 3);

    Draw3D3 = Panel(this, "Draw3D3");
    LTexto3 = Etiqueta(Draw3D3, "LTexto3", "Combinando horarios");
    (new QVBoxLayout(Draw3D3))->addWidget(LTexto3, 0, Qt::AlignCenter);

    LTitulo = Etiqueta(this, "LTitulo", "Asistente para combinar horarios");
    BAnterior = Boton(this, "BAnterior", "&Anterior");
    BSiguiente = Boton(this, "BSiguiente", "&Siguiente");
    BAyuda = Boton(this, "BAyuda", "A&yuda");
    BCerrar = Boton(this, "BCerrar", "&Cerrar");

    auto *pasos = new QStackedLayout;
    for (QFrame *p : {Draw3D1, Draw3D2, Draw3D3}) pasos->addWidget(p);
    // With StackAll every panel stays shown by the layout, so the visibility set in MostrarPaso
    // alone decides which step is seen.
    pasos->setStackingMode(QStackedLayout::StackAll);
    // The title has a row of its own over the buttons, so that neither cuts the other short.
    LTitulo->setAlignment(Qt::AlignCenter);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton *b : {BAnterior, BSiguiente, BAyuda, BCerrar}) {
        b->setFixedHeight(24);
        botones->addWidget(b);
    }
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(4, 4, 4, 4);
    todo->setSpacing(2);
    todo->addLayout(pasos, 1);
    todo->addWidget(LTitulo);
    todo->addLayout(botones);

    connect(BSiguiente, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BSiguienteClick);
    connect(BAnterior, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BAnteriorClick);
    connect(BCerrar, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BCerrarClick);
    connect(BAyuda, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BAyudaClick);
    connect(BHorario1, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BHorario1Click);
    connect(BHorario2, &QPushButton::clicked, this, &TFormAsistenteFundirHorarios::BHorario2Click);
    connect(EdCom1, &QLineEdit::textChanged, this, &TFormAsistenteFundirHorarios::EdComChange);
    connect(EdCom2, &QLineEdit::textChanged, this, &TFormAsistenteFundirHorarios::EdComChange);

    // PasoActual starts at 1, so the wizard opens on the file choice with the other panels hidden.
    MostrarPaso();
}

std::string TFormAsistenteFundirHorarios::Ruta(int n) const
{
    // The label's text is the only store of the chosen path.
    return ARuta((n == 1 ? LHorario11 : LHorario12)->text());
}

void TFormAsistenteFundirHorarios::BSiguienteClick()
{
    // Step 3 is never entered twice: its MostrarPaso merges and closes the dialog.
    if (PasoActual >= 3) return;
    // A timetable not chosen yet is asked for on this step: the next one would only fail to open
    // an empty path and close the wizard.
    if (PasoActual == 1)
        for (int n = 1; n <= 2; ++n)
            if (Ruta(n).empty()) {
                CajaMensaje(FormatearMensaje("SFusionFaltaHorario",
                                             "Falta el horario %d: el\xEDjalo con su bot\xF3n.", n),
                            TituloAtencion, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
    // Entering step 2 reads the headers again, and entering step 3 runs the merge.
    ++PasoActual;
    MostrarPaso();
}

void TFormAsistenteFundirHorarios::BAnteriorClick()
{
    // From step 2 back to step 1 the paths stay. Coming forward again rereads the headers and
    // resets both starts, so any start the user typed is lost.
    if (PasoActual <= 1) return;
    --PasoActual;
    MostrarPaso();
}

void TFormAsistenteFundirHorarios::BCerrarClick()
{
    // Before step 3 has run, Tag is still 0, so closing here reports no merge.
    done(Tag);
}

void TFormAsistenteFundirHorarios::BAyudaClick()
{
    // What F1 in the wizard opens.
    PedirAyuda(this);
}

void TFormAsistenteFundirHorarios::Elegir(QLabel *destino)
{
    PeticionArchivo p;
    p.titulo = QStringLiteral("Seleccionar archivo");
    p.carpeta = DeRuta(UltimaCarpetaDatos);
    p.filtros = {QStringLiteral("Archivos Dovira (*.dat)")};
    p.sufijo = QStringLiteral("dat");
    // A cancelled file dialog gives an empty path and keeps the earlier choice in the label.
    const QString ruta = PreguntarArchivo(this, p).ruta;
    if (!ruta.isEmpty()) destino->setText(ruta);
}

void TFormAsistenteFundirHorarios::BHorario1Click()
{
    Elegir(LHorario11);
}

void TFormAsistenteFundirHorarios::BHorario2Click()
{
    Elegir(LHorario12);
}

int TFormAsistenteFundirHorarios::LeerCabeceraDatos(const std::string &ruta)
{
    // The header's hours per day land in HorasLeidas. MostrarPaso takes a nonzero return as a
    // header that could be read.
    return fusion::LeerCabeceraDatos(ruta, HorasLeidas);
}

void TFormAsistenteFundirHorarios::MostrarPaso()
{
    Draw3D1->setVisible(PasoActual == 1);
    Draw3D2->setVisible(PasoActual == 2);
    Draw3D3->setVisible(PasoActual == 3);
    if (PasoActual == 2) {
        LHorario21->setText(DeRuta(archivos::NombreConExtension(Ruta(1))));
        LHorario22->setText(DeRuta(archivos::NombreConExtension(Ruta(2))));
        // Everything is cleared first, so a file whose header fails shows 0 hours and a start of
        // 0.
        HorariosLeidos = 0;
        HorasHorario1 = HorasHorario2 = ComienzoHorario1 = ComienzoHorario2 = 0;
        bool cerrar = false;
        if (LeerCabeceraDatos(Ruta(1))) {
            HorasHorario1 = HorasLeidas;
            ComienzoHorario1 = 1;
            HorariosLeidos = 1;
        } else {
            cerrar = true;
        }
        if (LeerCabeceraDatos(Ruta(2))) {
            HorasHorario2 = HorasLeidas;
            // The second timetable is placed right after the first. If the first has 6 hours, the
            // second starts at hour 7. If the first header failed, its hours are 0 and the second
            // starts at 1.
            ComienzoHorario2 = HorasHorario1 + 1;
            HorariosLeidos = 2;
        } else {
            cerrar = true;
        }
        // Both headers are tried and shown before closing, so the second file is read even when
        // the first fails. Either failure closes the wizard with Tag 0.
        MostrarHoras();
        if (cerrar) done(Tag);
    } else if (PasoActual == 3) {
        Combinar();
    }
}

void TFormAsistenteFundirHorarios::MostrarHoras()
{
    // setText on the edits fires textChanged. The flag makes EdComChange ignore those changes, so
    // the values just set are not parsed back.
    mostrando_ = true;
    LnHoras1->setText(QString::number(HorasHorario1));
    LnHoras2->setText(QString::number(HorasHorario2));
    EdCom1->setText(QString::number(ComienzoHorario1));
    EdCom2->setText(QString::number(ComienzoHorario2));
    mostrando_ = false;
    // MostrarCombinado is called here because EdComChange returned early while the edits were
    // being filled.
    MostrarCombinado();
}

void TFormAsistenteFundirHorarios::MostrarCombinado()
{
    // The merged start is the smallest start above 0, or 0 when neither start is above 0. For
    // example, starts 7 and 1 give 1, and starts 0 and 7 give 7.
    ComienzoCombinado = ComienzoHorario1 > 0 ? ComienzoHorario1 : 0;
    if (ComienzoHorario2 > 0 && (ComienzoCombinado <= 0 || ComienzoHorario2 < ComienzoCombinado))
        ComienzoCombinado = ComienzoHorario2;
    const int comienzos[2] = {ComienzoHorario1, ComienzoHorario2};
    const int horas[2] = {HorasHorario1, HorasHorario2};
    // The merged final hour comes from fusion::FinalCombinado, which takes both starts and both
    // hour counts.
    FinalCombinado = fusion::FinalCombinado(comienzos, horas);
    LComHor->setText(QString::number(ComienzoCombinado));
    LFinHor->setText(QString::number(FinalCombinado));
}

void TFormAsistenteFundirHorarios::EdComChange()
{
    if (mostrando_) return;
    // A change in either edit parses both, so the two starts are always taken from what the edits
    // show.
    for (auto [edit, comienzo] : {std::pair{EdCom1, &ComienzoHorario1}, std::pair{EdCom2, &ComienzoHorario2}}) {
        bool numero = false;
        const int v = edit->text().toInt(&numero);
        if (!numero) continue;   // a text that is no whole number changes nothing
        // Typing 0 or a negative number puts the last accepted start back in the edit. A cleared
        // edit is not a number, so it stays empty and the start is unchanged.
        if (v > 0) {
            *comienzo = v;
        } else {
            // A start of 0 or less is refused by showing the current one again.
            mostrando_ = true;
            edit->setText(QString::number(*comienzo));
            mostrando_ = false;
        }
    }
    MostrarCombinado();
}

int TFormAsistenteFundirHorarios::FundirArchivoDatos(const std::string &ruta, int f)
{
    // fusion_ exists only during Combinar; at any other time nothing is merged and 0 is returned.
    return fusion_ ? fusion_->FundirArchivoDatos(ruta, f) : 0;
}

void TFormAsistenteFundirHorarios::Combinar()
{
    CursorOcupado(true);
    // The label is repainted now because the merge holds the event loop until it ends. Without
    // this, "Combinando horarios" might never be drawn.
    LTexto3->repaint();
    // Tag is 1 unless either file's merge returns 0.
    Tag = 1;
    const int comienzos[2] = {ComienzoHorario1, ComienzoHorario2};
    fusion_ = std::make_unique<fusion::FusionHorarios>(comienzos);
    // The working tables are made anew only when the data set is replaced: a cancelled or
    // refused merge leaves them, the departments among them, as they were.
    fusion_->AntesDeCambiar(CrearTablasTrabajo);
    // The second file is read, and its faults told, even when the first failed.
    const int bien1 = FundirArchivoDatos(Ruta(1), 1);
    const int bien2 = FundirArchivoDatos(Ruta(2), 2);
    if (!bien1 || !bien2) Tag = 0;
    // The merge object is freed before the dialog closes, so it lives only during step 3.
    fusion_.reset();
    CursorOcupado(false);
    done(Tag);
}
