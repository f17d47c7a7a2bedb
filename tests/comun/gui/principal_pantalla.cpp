// Entry point of the test programs that act as a user on a real display: one QApplication on
// the X11 platform. ctest starts them through scripts/con-pantalla, which brings up Xvfb and a
// window manager; run alone without a display they refuse instead of testing nothing.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool soloLista = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) soloLista = true;
    if (!soloLista && (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") != "xcb")) {
        std::fprintf(stderr, "These tests need a real display: run them through scripts/con-pantalla.\n");
        return 2;
    }
    if (soloLista) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
