#include "plataforma/gui/controlesdatos.h"
#include "plataforma/gui/memolimitado.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A memo of the program's and a way the user pastes into it.
struct PegadoEnMemo {
    const char *nombre;
    std::function<std::unique_ptr<QPlainTextEdit>()> crear;
    std::function<void(QPlainTextEdit &)> pegar;
};

void PrintTo(const PegadoEnMemo &c, std::ostream *os) { *os << c.nombre; }

const auto kMemoTexto = [] { return std::make_unique<MemoTexto>(); };
// The memo over a text field, bound to none here: enabled as a bound one is.
const auto kMemoCampo = [] {
    auto m = std::make_unique<EdicionCampoMemo>();
    m->setEnabled(true);
    return m;
};
const auto kCtrlV = [](QPlainTextEdit &m) { QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier); };
const auto kMayusInsert = [](QPlainTextEdit &m) { QTest::keyClick(&m, Qt::Key_Insert, Qt::ShiftModifier); };
// What the Edit menu's "Pegar" and the memo's own menu call.
const auto kOrdenPegar = [](QPlainTextEdit &m) { m.paste(); };

class PegarEnMemo : public ::testing::TestWithParam<PegadoEnMemo> {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

} // namespace

// A clipboard that holds nothing at all leaves the memo as it was, and the program running.
TEST_P(PegarEnMemo, UnPortapapelesSinNadaNoCambiaElTexto)
{
    auto memo = GetParam().crear();
    memo->setPlainText(QStringLiteral("abc"));
    memo->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    GetParam().pegar(*memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abc"));
}

// A text on the clipboard is pasted where the cursor is.
TEST_P(PegarEnMemo, UnTextoSePegaDondeEstaElCursor)
{
    auto memo = GetParam().crear();
    memo->setPlainText(QStringLiteral("abc"));
    memo->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    GetParam().pegar(*memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcxyz"));
}

INSTANTIATE_TEST_SUITE_P(Caminos, PegarEnMemo,
                         ::testing::Values(PegadoEnMemo{"MemoCtrlV", kMemoTexto, kCtrlV},
                                           PegadoEnMemo{"MemoMayusInsert", kMemoTexto, kMayusInsert},
                                           PegadoEnMemo{"MemoOrden", kMemoTexto, kOrdenPegar},
                                           PegadoEnMemo{"CampoCtrlV", kMemoCampo, kCtrlV},
                                           PegadoEnMemo{"CampoMayusInsert", kMemoCampo, kMayusInsert},
                                           PegadoEnMemo{"CampoOrden", kMemoCampo, kOrdenPegar}),
                         [](const ::testing::TestParamInfo<PegadoEnMemo> &i) { return std::string(i.param.nombre); });
