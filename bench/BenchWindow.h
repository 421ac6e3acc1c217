#pragma once

#include "SilentPrompts.h"

#include "window/MainWindow.h"

#include <QSettings>
#include <QTemporaryDir>

namespace kuvot::bench {

// Benchmarks draw offscreen unless told otherwise; call before the application exists.
inline void DrawOffscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The main window on the given driver, with throw-away preferences and
// nobody at the desk.
struct BenchWindow {
    BenchWindow(FtdiDriver& driver, Clock& clock) : window({driver, clock, prompts, settings}) {}

    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    SilentPrompts prompts;
    MainWindow window;
};

// Runs a handler as the window runs a person's click: events that arrive
// meanwhile are held until it ends.
template <class Handler>
void Click(MainWindow& window, Handler handler)
{
    EventPump::HandlerScope scope(window.pump());
    handler();
}

} // namespace kuvot::bench
