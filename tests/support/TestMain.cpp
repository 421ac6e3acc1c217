#include "window/app/ManagerApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The people at the desk read German: numbers shown with the system's
    // decimal separator are checked with the comma, whatever this machine uses.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // And they read the German texts: the language follows the locale, and a
    // list of languages would come before it. The tools the tests start inherit both.
    qunsetenv("LANGUAGE");
    // The program's own application object, so that tests see its error display.
    kuvot::ManagerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
