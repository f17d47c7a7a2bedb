/*
 * Checks that a message box answers with its first button when no provider is installed, and that
 * a scripted provider answers its list in order, records every question and uninstalls when its
 * scope ends.
 */
#include "plataforma/mensajes.h"

#include "comun/falsos.h"

#include <gtest/gtest.h>

TEST(Mensajes, GuionResponde_YSinGuionDaElPrimerBoton)
{
    EXPECT_EQ(CajaMensaje("x", "t", MB_YESNO), IDYES);   // nobody installed
    {
        MensajesGuionados m({IDNO, IDCANCEL});
        EXPECT_EQ(CajaMensaje("uno", "T1", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
        EXPECT_EQ(CajaMensaje("dos", "T2", MB_OKCANCEL), IDCANCEL);
        // The script held two answers, so this third question falls back to Retry, the first
        // button of Retry/Cancel.
        EXPECT_EQ(CajaMensaje("tres", "T3", MB_RETRYCANCEL), IDRETRY);
        ASSERT_EQ(m.preguntas.size(), 3u);
        EXPECT_EQ(m.preguntas[0].titulo, "T1");
        EXPECT_EQ(m.preguntas[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
        EXPECT_TRUE(m.Pregunto("dos"));
    }
    EXPECT_EQ(Instalado<ProveedorMensajes>(), nullptr);
}
