// The grid's column editors (input masks, check boxes, a named control of the form lent to a
// cell) and the data-aware controls over one field (edit with mask, label, list box).
#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/etiquetacampo.h"
#include "plataforma/gui/rejilladatos.h"
#include "plataforma/gui/textoqt.h"
#include "plataforma/gui/textosrejilla.h"
#include "plataforma/tabla.h"

#include "comun/carpeta_temporal.h"
#include "comun/falsos.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>

namespace {

// Lines "lin.dbf": N, NALUM (mask "#[#][#]"), ACTIV ("1"/"0" check box), POND (a named spin
// box of the form), NOTA; rows 1..3, in N order. The grid lies on a form with the spin box.
class EditoresRejilla : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTabla t;
        t.SetDatabaseName(dir.Ruta());
        t.SetTableName("lin.dbf");
        t.FieldDefs = {dbf::CampoEntero16("N"), dbf::CampoTexto("NALUM", 3), dbf::CampoTexto("ACTIV", 1),
                       dbf::CampoEntero16("POND"), dbf::CampoTexto("NOTA", 10)};
        t.IndexDefs = {{"N", "N"}};
        t.CreateTable();
        tabla.SetDatabaseName(dir.Ruta());
        tabla.SetTableName("lin");
        tabla.SetIndexName("N");
        tabla.Open();
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(tabla.Append());
            tabla.FieldByName("N")->SetAsInteger(n);
            tabla.FieldByName("ACTIV")->SetAsString(n == 1 ? "1" : "0");
            tabla.FieldByName("POND")->SetAsInteger(n * 10);
            ASSERT_TRUE(tabla.Post());
        }
        tabla.First();
        pond = new QSpinBox(&form);
        pond->setObjectName(QStringLiteral("wwDBSpinEditPond"));
        pond->setRange(0, 100);
        pond->hide();
        rejilla = new RejillaDatos(&form);
        rejilla->SetMascara("nalum", "#[#][#]");
        rejilla->SetCasilla("ACTIV", "1", "0");
        rejilla->SetEditorNombrado("POND", "wwDBSpinEditPond");
        rejilla->SetTabla(&tabla);
        rejilla->setGeometry(0, 0, 500, 300);
        form.resize(500, 300);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        rejilla->setFocus();
    }

    QModelIndex Celda(int fila, const char *campo)
    {
        return rejilla->model()->index(fila, tabla.FieldByName(campo)->Index());
    }
    std::string Valor(int fila, const char *campo) { return tabla.AsStringEnFila(fila, tabla.FieldByName(campo)->Index()); }

    CarpetaTemporal dir;
    TTabla tabla;
    QWidget form;
    QSpinBox *pond = nullptr;
    RejillaDatos *rejilla = nullptr;
    MensajesGuionados mensajes;
};

} // namespace

// Typing into a masked column: a letter is not taken, digits are; a value pasted through the model
// that does not fit is refused with a message and nothing is written.
TEST_F(EditoresRejilla, LaMascaraRechazaUnaLetra)
{
    rejilla->setCurrentIndex(Celda(0, "NALUM"));
    QTest::keyClicks(rejilla, QStringLiteral("1"));
    auto *editor = rejilla->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("a2x"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    QTest::keyClicks(editor, QStringLiteral("34"));
    EXPECT_EQ(editor->text(), QStringLiteral("123"));   // no fourth digit
    QTest::keyClick(editor, Qt::Key_Return);
    tabla.Post();
    EXPECT_EQ(Valor(0, "NALUM"), "123");

    EXPECT_FALSE(rejilla->model()->setData(Celda(1, "NALUM"), QStringLiteral("7a")));
    EXPECT_TRUE(mensajes.Pregunto("'7a'"));
    EXPECT_EQ(Valor(1, "NALUM"), "");
    EXPECT_EQ(tabla.State(), dsBrowse);
    // A column without a mask takes anything.
    EXPECT_TRUE(rejilla->model()->setData(Celda(1, "NOTA"), QStringLiteral("7a")));
}

TEST_F(EditoresRejilla, LaCasillaMuestraYEscribeSusValores)
{
    const QModelIndex activ = Celda(0, "ACTIV");
    EXPECT_EQ(activ.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Celda(1, "ACTIV").data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(activ.flags() & Qt::ItemIsEditable);
    EXPECT_EQ(activ.data(Qt::DisplayRole), QVariant());   // the box alone, not "1"

    rejilla->setCurrentIndex(Celda(1, "ACTIV"));
    QTest::keyClick(rejilla, Qt::Key_Space);
    EXPECT_EQ(tabla.FieldByName("ACTIV")->AsString(), "1");
    EXPECT_EQ(tabla.State(), dsEdit);
    QTest::keyClick(rejilla, Qt::Key_Space);
    EXPECT_EQ(tabla.FieldByName("ACTIV")->AsString(), "0");
    // A read-only column is not toggled.
    tabla.Cancel();
    rejilla->Modelo()->SetCampoSoloLectura("ACTIV", true);
    QTest::keyClick(rejilla, Qt::Key_Space);
    EXPECT_EQ(tabla.State(), dsBrowse);
    EXPECT_EQ(Valor(1, "ACTIV"), "0");
}

// The form's spin box edits the POND cells, and goes back hidden to the form when the cell is left.
TEST_F(EditoresRejilla, ElEditorNombradoSePrestaALaCelda)
{
    rejilla->setCurrentIndex(Celda(1, "POND"));
    QTest::keyClick(rejilla, Qt::Key_F2);
    ASSERT_EQ(pond->parentWidget(), rejilla->viewport());
    EXPECT_TRUE(pond->isVisible());
    EXPECT_EQ(pond->value(), 20);
    pond->setValue(35);
    QTest::keyClick(pond, Qt::Key_Return);
    EXPECT_EQ(pond->parentWidget(), &form);
    EXPECT_FALSE(pond->isVisible());
    tabla.Post();
    EXPECT_EQ(Valor(1, "POND"), "35");

    // Again, then the grid goes away while the cell is open: the control survives on its form.
    rejilla->setCurrentIndex(Celda(2, "POND"));
    QTest::keyClick(rejilla, Qt::Key_F2);
    ASSERT_EQ(pond->parentWidget(), rejilla->viewport());
    delete rejilla;
    rejilla = nullptr;
    EXPECT_EQ(pond->parentWidget(), &form);
}

TEST_F(EditoresRejilla, UnNombreSinControlDejaElEditorComun)
{
    rejilla->SetEditorNombrado("NOTA", "noExiste");
    rejilla->setCurrentIndex(Celda(0, "NOTA"));
    QTest::keyClicks(rejilla, QStringLiteral("x"));
    EXPECT_NE(rejilla->viewport()->findChild<QLineEdit *>(), nullptr);
}

// The edit with mask, the label and the list box over fields of the current row.
TEST_F(EditoresRejilla, ControlesSobreUnCampo)
{
    EdicionCampoMascara edicion(&form);
    edicion.SetMascara("#[#][#]");
    edicion.SetCampo(&tabla, "NALUM");
    EtiquetaCampo etiqueta(&form);
    etiqueta.SetCampo(&tabla, "POND");
    ListaCampo lista(&form);
    lista.SetElementos({"0", "1"});
    lista.SetCampo(&tabla, "ACTIV");
    EXPECT_EQ(etiqueta.text(), QStringLiteral("10"));
    EXPECT_EQ(lista.currentRow(), 1);

    edicion.setFocus();
    QTest::keyClicks(&edicion, QStringLiteral("4b5"));
    EXPECT_EQ(edicion.text(), QStringLiteral("45"));
    EXPECT_EQ(tabla.State(), dsEdit);
    EXPECT_EQ(tabla.FieldByName("NALUM")->AsString(), "45");
    lista.setCurrentRow(0);
    EXPECT_EQ(tabla.FieldByName("ACTIV")->AsString(), "0");
    ASSERT_TRUE(tabla.Post());

    tabla.Next();
    EXPECT_EQ(edicion.text(), QString());
    EXPECT_EQ(etiqueta.text(), QStringLiteral("20"));
    EXPECT_EQ(lista.currentRow(), 0);
    tabla.First();
    EXPECT_EQ(edicion.text(), QStringLiteral("45"));
}

TEST_F(EditoresRejilla, AtributosDeTitulosYGruposDeColumnas)
{
    QAbstractItemModel *m = rejilla->model();
    EXPECT_FALSE(m->headerData(1, Qt::Horizontal, Qt::BackgroundRole).isValid());
    rejilla->AtributosTitulo = [](const QString &campo, QFont &fuente, QColor &fondo, Qt::Alignment &alineacion) {
        if (campo != QStringLiteral("NALUM")) return;
        fuente.setBold(true);
        fondo = Qt::yellow;
        alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    };
    EXPECT_TRUE(m->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // NALUM and ACTIV in group "1", POND alone in "2": the band spans the group's columns shown.
    QHeaderView *h = rejilla->horizontalHeader();
    const int alto = h->sizeHint().height();
    rejilla->SetGrupoColumna("NALUM", QStringLiteral("1"));
    rejilla->SetGrupoColumna("activ", QStringLiteral("1"));
    rejilla->SetGrupoColumna("POND", QStringLiteral("2"));
    EXPECT_GT(h->sizeHint().height(), alto);
    const QRect banda = rejilla->BandaGrupo(1);
    EXPECT_EQ(banda.width(), rejilla->columnWidth(1) + rejilla->columnWidth(2));
    EXPECT_EQ(banda.x(), h->sectionViewportPosition(1));
    EXPECT_EQ(rejilla->BandaGrupo(2), banda);
    EXPECT_EQ(rejilla->BandaGrupo(3).width(), rejilla->columnWidth(3));
    EXPECT_TRUE(rejilla->BandaGrupo(0).isEmpty());
    // The band keeps the titles below it; a grab paints both.
    const QImage imagen = h->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(banda.x() + 2, banda.height() / 2), h->palette().color(QPalette::Button));
    rejilla->setColumnHidden(2, true);
    EXPECT_EQ(rejilla->BandaGrupo(1).width(), rejilla->columnWidth(1));
    rejilla->SetGrupoColumna("NALUM", QString());
    rejilla->SetGrupoColumna("ACTIV", QString());
    rejilla->SetGrupoColumna("POND", QString());
    EXPECT_EQ(h->sizeHint().height(), alto);
}

// The delete question follows the translatable set until the form sets its own.
TEST_F(EditoresRejilla, LaPreguntaDeBorrarSigueLosTextos)
{
    RejillaDatos propia(&form);
    propia.TextoConfirmarBorrado = "Borrar la l\xEDnea?";
    const std::string antes = wwIntl1().Navigator.ConfirmDeleteMessage;
    EXPECT_EQ(rejilla->TextoConfirmarBorrado, antes);
    wwIntl1().Desconectar();
    wwIntl1().Navigator.ConfirmDeleteMessage = "Delete record?";
    wwIntl1().Conectar();
    EXPECT_EQ(rejilla->TextoConfirmarBorrado, "Delete record?");
    EXPECT_EQ(propia.TextoConfirmarBorrado, "Borrar la l\xEDnea?");
    mensajes.Responder(IDCANCEL);
    QTest::keyClick(rejilla, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(mensajes.Pregunto("Delete record?"));
    wwIntl1().Navigator.ConfirmDeleteMessage = antes;
    wwIntl1().Conectar();
    EXPECT_EQ(rejilla->TextoConfirmarBorrado, antes);
    EXPECT_EQ(tabla.RecordCount(), 3);
}
