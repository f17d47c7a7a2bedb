// The two timetable print commands from a solution frame: the selection answered, the preview
// shown with the report, the PDF saved from it read back, the colour choice lasting one print,
// and Cancel or another page printing nothing.

#include "informes/gui/Celda.h"
#include "informes/gui/ImprimirHorarios.h"
#include "informes/gui/Selecclip.h"
#include "informes/gui/Selecimp.h"
#include "informes/gui/ControlTamano.h"
#include "informes/gui/VistaPreviaInforme.h"
#include "plataforma/gui/pintorinforme.h"
#include "plataforma/gui/textoqt.h"
#include "soluciones/gui/fuentes.h"

#include "comun/carpeta_temporal.h"
#include "comun/escuela_puesta.h"
#include "comun/falsos.h"
#include "comun/gui/componente.h"
#include "comun/gui/dialogos_guionados.h"
#include "comun/gui/guion_dialogos.h"
#include "comun/gui/poppler.h"
#include "datos/transferencias.h"
#include "soluciones/gui/prueba_marco.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class ImprimirDesdeMarco : public PruebaMarco {
protected:
    // The steps of a print that is accepted: the selection (after `elegir`), then the preview,
    // which saves the report as PDF and closes. What the preview saw is noted.
    GuionDialogos Aceptar(std::function<void(TFormSelecImprimir &)> elegir, TMarcoSoluc &m)
    {
        return GuionDialogos({[elegir](QWidget *w) {
                                  auto *d = qobject_cast<TFormSelecImprimir *>(w);
                                  ASSERT_NE(d, nullptr);
                                  elegir(*d);
                                  Componente<QPushButton>(*d, "BOK")->click();
                              },
                              [this, &m](QWidget *w) {
                                  auto *v = qobject_cast<TVistaPreviaInforme *>(w);
                                  ASSERT_NE(v, nullptr);
                                  colorEnVista_ = m.ConfActiva->VerEnColor;
                                  modelo_ = v->Modelo();
                                  if (!captura_.isEmpty()) {
                                      v->resize(1000, 700);
                                      QApplication::processEvents();
                                      v->grab().save(Artefacto(captura_));
                                  }
                                  dialogos_.ResponderArchivo(pdf_, 0);
                                  v->AGuardar->trigger();
                                  v->reject();
                              }});
    }

    // Where a file for a person to look at goes: beside the test program.
    static QString Artefacto(const QString &nombre)
    {
        const QString destino = QCoreApplication::applicationDirPath() + QStringLiteral("/artefactos");
        QDir().mkpath(destino);
        return destino + QLatin1Char('/') + nombre;
    }
    // A copy of the saved PDF for a person to look at.
    void GuardarArtefacto(const char *nombre) const
    {
        const QString copia = Artefacto(QString::fromLatin1(nombre));
        QFile::remove(copia);
        QFile::copy(pdf_, copia);
    }

    QString captura_;   // a picture of the preview is saved under this name when set

    CarpetaTemporal salida_;
    DialogosGuionados dialogos_;
    QString pdf_ = QString::fromStdString(salida_.Ruta() + "/horarios.pdf");
    int colorEnVista_ = -1;
    ModeloInforme modelo_;   // the report the preview showed
};

TEST_F(ImprimirDesdeMarco, TodosLosGruposAPdfEnBorradorYElColorVuelve)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabGrupos");
    ASSERT_EQ(m.ConfActiva->VerEnColor, 1);
    captura_ = QStringLiteral("vista_previa_horarios.png");
    GuionDialogos guion = Aceptar([](TFormSelecImprimir &d) { Componente<QCheckBox>(d, "CBBorrador")->setChecked(true); }, m);
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    EXPECT_EQ(guion.Hechos(), 2);
    EXPECT_EQ(colorEnVista_, 0);             // the draft prints without colour ...
    EXPECT_EQ(m.ConfActiva->VerEnColor, 1);  // ... for this print only
    EXPECT_EQ(m.ConfActiva->Borrador, 1);
    ASSERT_TRUE(QFile::exists(pdf_));
    GuardarArtefacto("horarios_grupos.pdf");
    const QString texto = TextoPdf(pdf_);
    for (const char *t : {"Seltavio A9", "HORARIO x GRUPO", "Lunes", "Viernes", "1A", "1B", "MAT", "ANA"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(t))) << t << "\n" << texto.toStdString();
}

TEST_F(ImprimirDesdeMarco, UnGrupoPorRegistroAPdf)
{
    Puesta(MAT1B, Celda(1, 2));
    TMarcoSoluc &m = Abrir("TabGrupo");
    GuionDialogos guion = Aceptar([](TFormSelecImprimir &d) { Componente<QCheckBox>(d, "CBUnoSolo")->setChecked(true); }, m);
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    EXPECT_EQ(guion.Hechos(), 2);
    EXPECT_EQ(colorEnVista_, 1);
    GuardarArtefacto("horario_grupo.pdf");
    const QString texto = TextoPdf(pdf_);
    for (const char *t : {"HORARIO - GRUPO", "Martes", "1A", "1B", "MAT", "ESO"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(Poppler("pdfinfo", {pdf_}).contains(QStringLiteral("Pages:           2")), true);
}

// A school's teachers printed one after another, plain and with their comments and subject lists:
// a timetable that would not fit in what is left of a page starts on the next one, so every page
// begins with a timetable's heading and no timetable is cut from its heading.
TEST_F(ImprimirDesdeMarco, NingunHorarioQuedaPartidoEntrePaginas)
{
    ASSERT_TRUE(PonerEscuelaSintetica(2026, sintetica::Tamano::M));
    CargarTablaProf();
    AcotarHorasVistas(true);
    for (const bool listas : {false, true}) {
        SCOPED_TRACE(listas ? "with comments and lists" : "plain");
        marcos_.clear();
        TMarcoSoluc &m = Abrir("TabProfe");
        GuionDialogos guion = Aceptar([listas](TFormSelecImprimir &d) {
            Componente<QCheckBox>(d, "CBComentarios")->setChecked(listas);
            Componente<QCheckBox>(d, "CBListaProf")->setChecked(listas);
        }, m);
        EXPECT_TRUE(ImprimirPaginaHorario(&m));
        ASSERT_EQ(guion.Hechos(), 2);
        GuardarArtefacto(listas ? "horarios_profesores_listas.pdf" : "horarios_profesores.pdf");
        const QString info = Poppler("pdfinfo", {pdf_});
        const int paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        ASSERT_GT(paginas, 1) << info.toStdString();
        int horarios = 0;
        for (int p = 1; p <= paginas; ++p) {
            std::vector<PalabraPdf> palabras = PalabrasPdf(pdf_, p);
            ASSERT_FALSE(palabras.empty()) << "page " << p << " is empty";
            const auto arriba = std::min_element(palabras.begin(), palabras.end(),
                                                 [](const PalabraPdf &a, const PalabraPdf &b) { return a.y0 < b.y0; });
            EXPECT_EQ(arriba->texto.toStdString(), "Seltavio") << "page " << p << " starts inside a timetable";
            horarios += static_cast<int>(std::count_if(palabras.begin(), palabras.end(), [](const PalabraPdf &w) {
                return w.texto == QStringLiteral("PROFESOR");
            }));
        }
        EXPECT_EQ(horarios, NumProfes);
    }
}

TEST_F(ImprimirDesdeMarco, UnPapelDondeNoCabeElHorarioLoDiceSinVistaPrevia)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabGrupos");
    MensajesGuionados mensajes;
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<TFormSelecImprimir *>(w);
        ASSERT_NE(d, nullptr);
        // The user picks the smallest paper by typing its name in the paper list.
        Componente<QComboBox>(*d, "CBTamPapel")->setFocus();
        QTest::keyClicks(Componente<QComboBox>(*d, "CBTamPapel"), QStringLiteral("A10"));
        ASSERT_TRUE(Componente<QComboBox>(*d, "CBTamPapel")->currentText().startsWith(QStringLiteral("A10"))) << Componente<QComboBox>(*d, "CBTamPapel")->currentText().toStdString();
        QTest::mouseClick(Componente<QPushButton>(*d, "BOK"), Qt::LeftButton);
    }});
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    EXPECT_EQ(guion.Hechos(), 1);   // no preview of a cut heading
    ASSERT_EQ(mensajes.preguntas.size(), 1u);
    EXPECT_TRUE(mensajes.Pregunto("no cabe en el papel elegido (26 \xD7 37 mm")) << mensajes.preguntas[0].texto;
    EXPECT_FALSE(QFile::exists(pdf_));
}

// The words of a PDF page that stand past its right edge, as "word (right edge)".
QStringList FueraDePagina(const QString &pdf, int pagina)
{
    const QString info = Poppler("pdfinfo", {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                             QString::number(pagina), pdf});
    const auto m = QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x").arg(pagina)).match(info);
    const double ancho = m.captured(1).toDouble();
    QStringList r;
    if (ancho <= 0) r << QStringLiteral("no page size in: ") + info;
    for (const PalabraPdf &p : PalabrasPdf(pdf, pagina))
        if (p.x1 > ancho) r << QStringLiteral("%1 (%2)").arg(p.texto).arg(p.x1);
    return r;
}

// Two group timetables, one to a sheet, asked for in two columns: where a page column cannot hold
// the layout each prints on a page of its own, where it can they stand side by side; never one over
// the other, never past the page's edge.
TEST_F(ImprimirDesdeMarco, DosColumnasNuncaImprimenUnHorarioSobreOtro)
{
    Puesta(MAT1A, Celda(0, 0));
    Puesta(MAT1B, Celda(4, 1));
    struct Caso {
        const char *papel;   // typed into the paper list
        bool apaisado;
        bool lado_a_lado;
    } const casos[] = {{"A4", false, false}, {"A3", true, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.papel);
        marcos_.clear();
        QFile::remove(pdf_);
        TMarcoSoluc &m = Abrir("TabGrupo");
        GuionDialogos guion = Aceptar([&c](TFormSelecImprimir &d) {
            auto *papel = Componente<QComboBox>(d, "CBTamPapel");
            papel->setFocus();
            QTest::keyClicks(papel, QString::fromLatin1(c.papel));
            ASSERT_TRUE(papel->currentText().startsWith(QString::fromLatin1(c.papel)));
            if (c.apaisado) {
                auto *lying = Componente<QRadioButton>(d, "RGOrienta1");
                QTest::mouseClick(lying, Qt::LeftButton, {}, QPoint(6, lying->height() / 2));
                ASSERT_TRUE(lying->isChecked());
            }
            auto *uno = Componente<QCheckBox>(d, "CBUnoSolo");
            if (!uno->isChecked()) QTest::mouseClick(uno, Qt::LeftButton, {}, QPoint(6, uno->height() / 2));
            ASSERT_TRUE(uno->isChecked());
            auto *columnas = Componente<QLineEdit>(d, "EditColumnas");
            QTest::mouseClick(columnas, Qt::LeftButton);
            QTest::keyClick(columnas, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(columnas, QStringLiteral("2"));
            ASSERT_EQ(columnas->text(), QStringLiteral("2"));
        }, m);
        EXPECT_TRUE(ImprimirPaginaHorario(&m));
        ASSERT_EQ(guion.Hechos(), 2);
        GuardarArtefacto(c.lado_a_lado ? "horarios_dos_columnas_a3.pdf" : "horarios_dos_columnas_a4.pdf");
        const QString info = Poppler("pdfinfo", {pdf_});
        const int paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        EXPECT_EQ(paginas, c.lado_a_lado ? 1 : 2);
        std::vector<std::pair<int, double>> titulos;   // page and height of each "HORARIO - GRUPO"
        std::map<QString, int> dias;
        for (int p = 1; p <= paginas; ++p) {
            SCOPED_TRACE(p);
            const std::vector<PalabraPdf> palabras = PalabrasPdf(pdf_, p);
            EXPECT_TRUE(PalabrasSolapadas(palabras).isEmpty()) << PalabrasSolapadas(palabras).join(u',').toStdString();
            EXPECT_TRUE(FueraDePagina(pdf_, p).isEmpty()) << FueraDePagina(pdf_, p).join(u',').toStdString();
            for (const PalabraPdf &w : palabras) {
                if (w.texto == QStringLiteral("HORARIO")) titulos.push_back({p, w.y0});
                for (const char *dia : {"Lunes", "Martes", "Mi\xC3\xA9rcoles", "Jueves", "Viernes"})
                    if (w.texto == QString::fromUtf8(dia)) ++dias[w.texto];
            }
        }
        ASSERT_EQ(titulos.size(), 2u);
        EXPECT_EQ(titulos[0].first == titulos[1].first && std::abs(titulos[0].second - titulos[1].second) < 1,
                  c.lado_a_lado);
        EXPECT_EQ(dias.size(), 5u);
        for (const auto &[dia, veces] : dias) EXPECT_EQ(veces, 2) << dia.toStdString();
    }
}

// A landscape page set-up, then "Volver a valores por defecto" in the cell layout editor and OK:
// the print selection shows the lying A4 sheet with its sides to match, and the page prints lying.
TEST_F(ImprimirDesdeMarco, TrasLosValoresPorDefectoLaHojaApaisadaSeImprimeApaisada)
{
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabGrupo");
    TDialogosInformes informes;
    m.ConfActiva->Orientacion = 1;   // as a landscape print left it
    m.ConfActiva->AnchoPapel = 297;
    m.ConfActiva->AltoPapel = 210;
    QString ancho, alto;
    bool apaisada = false;
    GuionDialogos editor({[](QWidget *w) {
        auto *f = qobject_cast<TFormConfCelda *>(w);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(Componente<QPushButton>(*f, "BDefecto"), Qt::LeftButton);
        QTest::mouseClick(Componente<QPushButton>(*f, "BOK"), Qt::LeftButton);
    }});
    Componente<QAction>(m, "MConfigurarcelda")->trigger();   // the cell popup's "Conf. celda"
    ASSERT_EQ(editor.Hechos(), 1);
    GuionDialogos guion = Aceptar([&](TFormSelecImprimir &d) {
        apaisada = Componente<QRadioButton>(d, "RGOrienta1")->isChecked();
        ancho = Componente<QLineEdit>(d, "EditAncho")->text();
        alto = Componente<QLineEdit>(d, "EditAlto")->text();
    }, m);
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    ASSERT_EQ(guion.Hechos(), 2);
    EXPECT_TRUE(apaisada);
    EXPECT_EQ(ancho, QStringLiteral("297"));
    EXPECT_EQ(alto, QStringLiteral("210"));
    const QString info = Poppler("pdfinfo", {pdf_});
    const auto medida = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(medida.hasMatch()) << info.toStdString();
    EXPECT_GT(medida.captured(1).toDouble(), medida.captured(2).toDouble()) << info.toStdString();
}

// In the cell layout editor the user sets the subject's element to 18 points and the teacher's to
// 12, each chosen by a click and its size typed: each grows to show its caption whole, the cell
// with it, and the grid on screen and the print then show the subject and "MU01" whole.
TEST_F(ImprimirDesdeMarco, UnElementoCreceConSuFuenteEnPantallaYEnPapel)
{
    std::snprintf(Profes[escuela::ANA].ABREV, sizeof Profes[escuela::ANA].ABREV, "%s", "MU01");
    Puesta(MAT1A, Celda(0, 0));
    TMarcoSoluc &m = Abrir("TabGrupo");
    TDialogosInformes informes;
    GuionDialogos editor({[](QWidget *w) {
        auto *f = qobject_cast<TFormConfCelda *>(w);
        ASSERT_NE(f, nullptr);
        QComboBox *tamano = Componente<QComboBox>(*f, "FontSizeCombo");
        for (const auto &[i, puntos] : {std::pair{0, "18"}, std::pair{1, "12"}}) {
            QLabel *e = f->Elementos[static_cast<std::size_t>(i)];
            QTest::mousePress(e, Qt::RightButton, {}, QPoint(2, 2));
            ASSERT_EQ(f->SizeControl1->Objetivo(), e);
            QTest::mouseClick(tamano->lineEdit(), Qt::LeftButton);
            QTest::keyClick(tamano->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(tamano->lineEdit(), QString::fromLatin1(puntos));
            ASSERT_EQ(e->font().pointSize(), QString::fromLatin1(puntos).toInt());
            const QFontMetrics fm(e->font());
            EXPECT_GE(e->contentsRect().width(), fm.horizontalAdvance(e->text())) << e->text().toStdString();
            EXPECT_GE(e->contentsRect().height(), fm.height()) << e->text().toStdString();
            EXPECT_GE(Componente<QWidget>(*f, "PanelCelda")->width(), e->geometry().right() + 1);
        }
        QTest::mouseClick(Componente<QPushButton>(*f, "BOK"), Qt::LeftButton);
    }});
    Componente<QAction>(m, "MConfigurarcelda")->trigger();   // the cell popup's "Conf. celda"
    ASSERT_EQ(editor.Hechos(), 1);
    // What the grid on screen draws each element in: its box, in its font.
    const TConfHorario &c = *m.ConfActiva;
    for (const auto &[i, texto] : {std::pair{0, "MAT"}, std::pair{1, "MU01"}}) {
        const QFontMetrics fm(FuenteQt(c.FuenteElemento[i]));
        EXPECT_GE(c.RectElemento[i].right - c.RectElemento[i].left, fm.horizontalAdvance(QString::fromLatin1(texto)))
            << texto;
        EXPECT_GE(c.AnchoCelda, c.RectElemento[i].right) << texto;
    }
    EXPECT_LE(c.RectElemento[0].right, c.RectElemento[1].left);   // the grown subject covers no teacher
    GuionDialogos guion = Aceptar([](TFormSelecImprimir &) {}, m);
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    ASSERT_EQ(guion.Hechos(), 2);
    GuardarArtefacto("horario_fuentes_grandes.pdf");
    QStringList palabras;
    std::vector<PalabraPdf> celda;
    for (const PalabraPdf &p : PalabrasPdf(pdf_, 1)) {
        palabras << p.texto;
        if (p.texto == QStringLiteral("MAT") || p.texto == QStringLiteral("MU01")) celda.push_back(p);
    }
    EXPECT_TRUE(palabras.contains(QStringLiteral("MAT"))) << palabras.join(u' ').toStdString();
    EXPECT_TRUE(palabras.contains(QStringLiteral("MU01"))) << palabras.join(u' ').toStdString();
    EXPECT_TRUE(PalabrasSolapadas(celda).isEmpty()) << PalabrasSolapadas(celda).join(u',').toStdString();
    // No element's text is cut at its box in the report the preview showed.
    ASSERT_FALSE(modelo_.Paginas.empty());
    MedidorTextoQt medidor;
    int textos = 0;
    for (const ElementoPagina &e : modelo_.Paginas.front().Elementos)
        for (const std::string &l : e.Lineas)
            if (l == "MAT" || l == "MU01") {
                ++textos;
                EXPECT_LE(medidor.Ancho(e.Fuente, l), e.Ancho) << l << " is cut at its box";
                EXPECT_LE(medidor.Alto(e.Fuente), e.Alto) << l << " is cut at its box";
            }
    EXPECT_EQ(textos, 2);
}

// In the cell layout editor the user sets the subject's element to 72 points (the cell grows far
// wider than a fifth of the page), then prints the timetable on screen, on an upright and on a
// lying sheet, for a group, a teacher and a room: every day's title and every lesson is on paper.
TEST_F(ImprimirDesdeMarco, UnElementoDe72PuntosNoDejaDiasFueraDelPapel)
{
    for (int d = 0; d < NumDias; ++d) Puesta(MAT1A, Celda(d, d));
    TMarcoSoluc &m = Abrir("TabGrupo");
    TDialogosInformes informes;
    for (const char *pagina : {"TabGrupo", "TabProfe", "TabAula"})
        for (const char *orientacion : {"RGOrienta0", "RGOrienta1"}) {
            SCOPED_TRACE(std::string(pagina) + " " + orientacion);
            IrA(m, pagina);
            GuionDialogos editor({[](QWidget *w) {
                auto *f = qobject_cast<TFormConfCelda *>(w);
                ASSERT_NE(f, nullptr);
                QComboBox *tamano = Componente<QComboBox>(*f, "FontSizeCombo");
                QLabel *e = f->Elementos[0];
                QTest::mousePress(e, Qt::RightButton, {}, QPoint(2, 2));
                ASSERT_EQ(f->SizeControl1->Objetivo(), e);
                QTest::mouseClick(tamano->lineEdit(), Qt::LeftButton);
                QTest::keyClick(tamano->lineEdit(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(tamano->lineEdit(), QStringLiteral("72"));
                ASSERT_EQ(e->font().pointSize(), 72);
                QTest::mouseClick(Componente<QPushButton>(*f, "BOK"), Qt::LeftButton);
            }});
            Componente<QAction>(m, "MConfigurarcelda")->trigger();   // the cell popup's "Conf. celda"
            ASSERT_EQ(editor.Hechos(), 1);
            GuionDialogos guion = Aceptar([orientacion](TFormSelecImprimir &d) {
                QTest::mouseClick(Componente<QRadioButton>(d, orientacion), Qt::LeftButton, {}, QPoint(4, 4));
            }, m);
            EXPECT_TRUE(ImprimirPaginaHorario(&m));
            ASSERT_EQ(guion.Hechos(), 2);
            const QString texto = TextoPdf(pdf_);
            for (const QString &dia : {QStringLiteral("Lunes"), QStringLiteral("Martes"), QStringLiteral("Mi\u00E9rcoles"),
                                       QStringLiteral("Jueves"), QStringLiteral("Viernes")})
                EXPECT_TRUE(texto.contains(dia)) << dia.toStdString() << "\n" << texto.toStdString();
            EXPECT_EQ(texto.count(QStringLiteral("MAT")), NumDias) << texto.toStdString();
        }
    GuardarArtefacto("horario_72_puntos.pdf");
}

TEST_F(ImprimirDesdeMarco, CancelarOtraPaginaNoImprimen)
{
    TMarcoSoluc &m = Abrir("TabProfes");
    m.ConfActiva->VerEnColor = 1;
    GuionDialogos guion({[](QWidget *w) {
        auto *d = qobject_cast<TFormSelecImprimir *>(w);
        ASSERT_NE(d, nullptr);
        Componente<QCheckBox>(*d, "CBBorrador")->setChecked(true);
        Componente<QPushButton>(*d, "BCancelar")->click();
    }});
    EXPECT_TRUE(ImprimirPaginaHorario(&m));
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_EQ(m.ConfActiva->VerEnColor, 1);
    EXPECT_EQ(m.ConfActiva->Borrador, 0);

    IrA(m, "TabSinColocar");
    EXPECT_FALSE(ImprimirPaginaHorario(&m));
    EXPECT_FALSE(ImprimirPaginaHorario(nullptr));
    EXPECT_EQ(guion.Hechos(), 1);
    EXPECT_FALSE(QFile::exists(pdf_));
}

} // namespace
