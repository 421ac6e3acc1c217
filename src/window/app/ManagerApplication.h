#pragma once

#include <QApplication>

namespace kuvot {

class Prompts;

// The application object. An error that escapes an event handler is shown
// to the person and the program goes on with the next event.
class ManagerApplication final : public QApplication {
public:
    ManagerApplication(int& argc, char** argv);

    void setPrompts(Prompts* prompts) { prompts_ = prompts; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts* prompts_ = nullptr;
};

} // namespace kuvot
