// The program's questions on a real display, answered from the keyboard: every button of a
// message box takes Alt and its underlined letter, as the user reads it on the button.
#include "comun/gui/usuario.h"

#include "plataforma/mensajes.h"

#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace usuario;

struct CasoAlt {
    const char *nombre;
    unsigned flags;
    Qt::Key letra;
    const char *boton;   // the caption of the button the letter answers, UTF-8
    int respuesta;
};

void PrintTo(const CasoAlt &c, std::ostream *o) { *o << c.nombre; }

const CasoAlt CasosAlt[] = {
    {"SiDeSiNoCancelar", MB_YESNOCANCEL | MB_ICONQUESTION, Qt::Key_S, "S\xC3\xAD", IDYES},
    {"NoDeSiNoCancelar", MB_YESNOCANCEL | MB_ICONQUESTION, Qt::Key_N, "No", IDNO},
    {"CancelarDeSiNoCancelar", MB_YESNOCANCEL | MB_ICONQUESTION, Qt::Key_C, "Cancelar", IDCANCEL},
    {"SiConNoPorDefecto", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_S, "S\xC3\xAD", IDYES},
    {"NoDeSiNo", MB_YESNO | MB_ICONWARNING, Qt::Key_N, "No", IDNO},
    {"AceptarDeAceptarCancelar", MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_A, "Aceptar", IDOK},
    {"CancelarDeAceptarCancelar", MB_OKCANCEL | MB_ICONQUESTION, Qt::Key_C, "Cancelar", IDCANCEL},
    {"ReintentarDeReintentarCancelar", MB_RETRYCANCEL | MB_ICONERROR, Qt::Key_R, "Reintentar", IDRETRY},
    {"OmitirDeAnularReintentarOmitir", MB_ABORTRETRYIGNORE | MB_ICONERROR, Qt::Key_O, "Omitir", IDIGNORE},
};

class PreguntaConAlt : public ::testing::TestWithParam<CasoAlt> {};

TEST_P(PreguntaConAlt, LaLetraSubrayadaContesta)
{
    const CasoAlt &c = GetParam();
    QWidget ventana;
    ASSERT_TRUE(Mostrar(&ventana, {400, 300}));
    MensajesEnPantalla mensajes(&ventana);
    QString acelerado;
    AlAbrirse respuesta([&](QWidget *caja) {
        QPointer<QWidget> abierta(caja);
        // The button shows its letter underlined: the one after the '&' of its caption.
        QAbstractButton *b = Boton(caja, QString::fromUtf8(c.boton));
        ASSERT_NE(b, nullptr) << "no button " << c.boton;
        acelerado = b->text();
        ASSERT_TRUE(Tecla(c.letra, Qt::AltModifier));
        EXPECT_TRUE(EsperarQue([&] { return !abierta || !abierta->isVisible(); }, 5000))
            << "Alt+" << QKeySequence(c.letra).toString().toStdString() << " left the question up";
    });
    const int r = CajaMensaje("\xBFSalvar los cambios?", "Advertencia", c.flags);
    ASSERT_TRUE(respuesta.Respondido());
    EXPECT_EQ(r, c.respuesta);
    EXPECT_EQ(acelerado, QLatin1Char('&') + QString::fromUtf8(c.boton));
}

INSTANTIATE_TEST_SUITE_P(Botones, PreguntaConAlt, ::testing::ValuesIn(CasosAlt),
                         [](const ::testing::TestParamInfo<CasoAlt> &i) { return std::string(i.param.nombre); });

} // namespace
